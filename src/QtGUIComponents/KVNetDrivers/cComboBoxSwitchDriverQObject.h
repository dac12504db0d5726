#pragma once

// A combo box as a switch: the state is the index of the current entry. The
// user's choice goes out on the next tick, a received state selects the
// entry, and while the popup is open the surface's rotary walks through the
// entries in deltas (256 fine steps per entry). The visibility driver shows
// or hides controls for a remote switch state.
//
// Threads: WriteSwitch and WriteSwitchDelta run on the message-pump thread
// and reach the combo box through a queued call; the index and the fine
// position they share with the GUI thread are atomics. Both drivers take
// the dispatch lock to delete their object.

#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTickWatchedValue.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QObject>

#include <atomic>

class cComboBoxWidget;
class cExternalControllerManagerBase;
class cUserControlVisibilityManagerInterface;

class cComboBoxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    static constexpr int cFineStepsPerEntry = 256;

    cComboBoxSwitchDriverQObject(cComboBoxWidget* combo, const char* netObjectName,
                                 cExternalControllerManagerBase* manager);
    ~cComboBoxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override { return mCurrentIndex; }
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD delta) override;
    // Selects an entry for the owner, leaving the fine position.
    void SetValue(UBYTE state);

    UWORD GetFinePosition() const { return mFinePosition; }

public slots:
    void UserControl(bool Value);

private slots:
    void ComboIndexChanged(int index);

private:
    // The last entry the index may take; -1 for an empty list.
    int LastEntry() const;
    void Select(int index);

    // Every change wakes the switch object, which rests from ticks between them.
    cTickWatchedValue<UBYTE> mCurrentIndex{0};
    std::atomic<UWORD> mFinePosition{0};
    cComboBoxWidget* mCombo;
    cExternalControllerManagerBase* mManager;
};

class cUserControlVisibilityDriver : public cSwitchBaseDriver
{
public:
    cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager, const char* netObjectName);
    ~cUserControlVisibilityDriver() override;

    // Always 0: the state is only received, never reported.
    UBYTE ReadSwitch() override { return 0; }
    void WriteSwitch(UBYTE state) override;
    // One way, with sync: the remote switch shows or hides at once, and the
    // 0 this driver reads back reaches no subscriber.
    void Link(const ParameterLink::sAddress& remote, UBYTE remove);

private:
    cUserControlVisibilityManagerInterface* mManager;
};
