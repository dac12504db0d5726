#pragma once

// List boxes bound to a remote parameter: either the selected row number
// on a switch object (index driver) or a value 0..65535 spread over the
// rows on a continuous controller with delta (delta driver). Both take the
// hardware rotary's deltas, so a list box can be attached to it and
// scrolled with the knob. The wrapper, a child of the list box, owns the
// driver and deletes it under the message-pump lock when the list box
// announces its end.
//
// Threads: Read*/Write* run on the message-pump thread and call the list
// box's thread-safe setters; ListSelectionIndexChanged runs on the GUI
// thread and only stores atomics the pump reads on its next tick. The index
// driver's object rests from ticks until its selected row changes.

#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"
#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTickWatchedValue.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QObject>

#include <atomic>

class cExternalControllerManagerBase;
class cListboxWidget;

namespace ListboxDrivers
{
// The external-control slots both drivers share.
void ToggleConnection(cListboxWidget* list, cExternalControllerManagerBase* manager, const char* name, UWORD method);
void RequestConnection(cListboxWidget* list, cExternalControllerManagerBase* manager, const char* name, UWORD method);
void RequestDisconnection(cListboxWidget* list, cExternalControllerManagerBase* manager);
} // namespace ListboxDrivers

class cListboxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    // The caller holds the message-pump lock.
    cListboxSwitchDriverQObject(cListboxWidget* list, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override { return mSelectedIndex.load(); }
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;
    // Selects a row without moving the delta position.
    void SetValue(UBYTE value);
    UWORD GetPosition() const { return mPosition.load(); }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private slots:
    void ListSelectionIndexChanged();

private:
    // Steps 1 and 2 of a written row: clamp to the list, select on a change.
    void SelectRow(UBYTE value);
    const char* OwnName() const;

    cListboxWidget* mList;
    cExternalControllerManagerBase* mManager;
    // What the object reads: every change wakes it.
    cTickWatchedValue<UBYTE> mSelectedIndex{0};
    std::atomic<UWORD> mPosition{0};
    // The row shown for a written value beyond the list (-1: none).
    std::atomic<int> mHeldRow{-1};
};

class cListboxCCDeltaDriverQObject : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT

public:
    // The caller holds the message-pump lock.
    cListboxCCDeltaDriverQObject(cListboxWidget* list, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxCCDeltaDriverQObject() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    // The value of the position the write gives the list box (which keeps
    // the position it is given), not a read: the user may pick a row on the
    // GUI thread between the write and this read, and that row must go out.
    UWORD ReadBackWrittenValue(UWORD value) override;
    void WriteControllerDelta(SWORD delta) override;
    SWORD GetAccumulator() const { return mDeltaAccumulator; }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    UWORD ValueForPosition(float position) const;
    void ApplyDeltaForSmallRange(int rows, SWORD delta);
    void ApplyDeltaForLargeRange(int rows, SWORD delta);
    // Moves the value by steps of 65535 / rows, clamped, and nudges it by
    // one unit when the list box did not move.
    void ApplyRawSteps(int steps, int rows);
    const char* OwnName() const;

    cListboxWidget* mList;
    cExternalControllerManagerBase* mManager;
    UWORD mLargeListThreshold = 256;
    UBYTE mMostUnitsPerRow = 10;
    SWORD mDeltaAccumulator = 0;
};

class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    enum eListboxType : int
    {
        INDEX_DRIVER = 0,
        DELTA_DRIVER = 1
    };

    cListboxControlDriverWrapper(cListboxWidget* list, const char* name, cExternalControllerManagerBase* manager,
                                 eListboxType type);
    ~cListboxControlDriverWrapper() override;

    void Link(const ParameterLink::sAddress& remote, UBYTE remove);
    void PostValue(int value);
    cListboxSwitchDriverQObject* GetIndexDriver() const { return mIndexDriver; }
    cListboxCCDeltaDriverQObject* GetDeltaDriver() const { return mDeltaDriver; }

private slots:
    void UserControlAboutToBeDeleted();

private:
    cListboxSwitchDriverQObject* mIndexDriver = nullptr;
    cListboxCCDeltaDriverQObject* mDeltaDriver = nullptr;
    eListboxType mType;
};
