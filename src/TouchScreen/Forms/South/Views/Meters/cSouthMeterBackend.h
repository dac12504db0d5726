#pragma once

// One strip of the South meter bank: a channel with its meter drivers (the
// main meter, one bar or two for a stereo pair, and the compressor's and
// gate's gain reduction and in switches), linked to the surface's metering
// repeater and the channel's dynamics; or an empty place of a custom layout.
// The proxy passes a strip only while it is not hidden (an FX send or
// return whose FX unit is in its short form).
//
// GUI thread only; the drivers make and destroy their network objects under
// the dispatch lock.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"

#include <QObject>
#include <QSortFilterProxyModel>

#include <string>

class cChannel;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;
class cSouthMeterDisplay;

// An empty place one strip wide in a custom meter layout.
class cChannelSpacerObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool IsValid READ IsValid CONSTANT)
    Q_PROPERTY(double Width READ Width CONSTANT)

public:
    explicit cChannelSpacerObject(double width = 1.0, QObject* parent = nullptr)
        : QObject(parent)
        , mWidth(width)
    {
    }
    bool IsValid() const { return false; }
    double Width() const { return mWidth; }

private:
    double mWidth;
};

class cSouthMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* leftMeterBackend READ leftMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* rightMeterBackend READ rightMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterBackend READ compGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterBackend READ gateGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compInBackend READ compInBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateInBackend READ gateInBackend CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)

public:
    // A channel's strip at position in the display's list; makes and links its drivers.
    cSouthMeterBackend(cChannel* channel, int position, cSouthMeterDisplay* display);
    // An empty place; takes the spacer as its child.
    cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent);
    ~cSouthMeterBackend() override;

    QObject* unwrap() const;
    cQtSignalSlotMeterDriver* leftMeterBackend() const { return mLeftMeter; }
    cQtSignalSlotMeterDriver* rightMeterBackend() const { return mRightMeter; }
    cQtSignalSlotMeterDriver* compGRMeterBackend() const { return mCompGRMeter; }
    cQtSignalSlotMeterDriver* gateGRMeterBackend() const { return mGateGRMeter; }
    cQtSignalSlotSwitchDriver* compInBackend() const { return mCompIn; }
    cQtSignalSlotSwitchDriver* gateInBackend() const { return mGateIn; }
    bool hidden() const;
    cChannel* GetMeteredChannel() const { return mMetered; }

    void Link(UBYTE remove);
    void LinkLeftMeter(UBYTE remove);
    void LinkRightMeter(UBYTE remove);
    void LinkComp(UBYTE remove);
    void LinkGate(UBYTE remove);
    // Destroys the drivers' network objects; the drivers stay.
    void Unregister();

Q_SIGNALS:
    void hiddenChanged(bool hidden);

private:
    cChannel* mChannel = nullptr;
    cChannel* mMetered = nullptr;
    cChannelSpacerObject* mSpacer = nullptr;
    cSouthMeterDisplay* mDisplay = nullptr;
    cQtSignalSlotMeterDriver* mLeftMeter = nullptr;
    cQtSignalSlotMeterDriver* mRightMeter = nullptr;
    cQtSignalSlotMeterDriver* mCompGRMeter = nullptr;
    cQtSignalSlotSwitchDriver* mCompIn = nullptr;
    cQtSignalSlotMeterDriver* mGateGRMeter = nullptr;
    cQtSignalSlotSwitchDriver* mGateIn = nullptr;
};

// The strips the bank shows: those of its list that are not hidden.
class cSouthFXProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    explicit cSouthFXProxy(QObject* parent = nullptr);

    int count() const { return rowCount(); }

Q_SIGNALS:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
