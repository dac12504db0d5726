#pragma once

// One fader bank of the on-screen surface: its strips, its six layer keys
// and their peak LEDs. The strips show the channels of the layer that the
// bank switcher manager last announced for the bank.
//
// GUI thread; strips and drivers are deleted under the message-pump lock.

#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <QList>
#include <QObject>

template<class tItem>
class QQmlObjectListModel;
class cQtSignalSlotSwitchDriver;
class cSurfaceQmlBackEnd;
class cUIManagerHolder;
class cSurfaceQmlStrip;
struct sChannelStripKey;

class cSurfaceQmlBank : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* channelStripList READ channelStripList NOTIFY channelStripListChanged)
    Q_PROPERTY(QObject* layerSwitchDrivers READ layerSwitchDrivers NOTIFY layerSwitchDriversChanged)
    Q_PROPERTY(QObject* peakLEDDrivers READ peakLEDDrivers NOTIFY peakLEDDriversChanged)

public:
    static constexpr int cNumberOfLayers = 6;

    cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd* backEnd, QObject* parent);
    ~cSurfaceQmlBank() override;

    eBank GetBank() const { return mBank; }
    int GetBankNumber() const { return mBankNumber; }
    // The layer whose channels the strips show (last announced).
    int GetCurrentLayer() const { return mCurrentLayer; }
    // The first lit layer key, 0 to 5; -1 when none is lit.
    int GetCurrentLayerIndex() const;
    // Lights the layer key before (up) or after the lit one, wrapping
    // between A and F; nothing when none is lit.
    Q_INVOKABLE void changeCurrentLayerToNext(bool Up);

    QQmlObjectListModel<cSurfaceQmlStrip>* GetStrips() const { return mStrips; }
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* GetLayerSwitchDrivers() const { return mLayerSwitches; }
    QObject* channelStripList() const;
    QObject* layerSwitchDrivers() const;
    QObject* peakLEDDrivers() const;

    // Strip i shows the channel of key i, for min(keys, strips) strips; the
    // strips beyond a shorter list show none ("Size mismatch" is traced).
    void ShowChannelStripKeys(const QList<sChannelStripKey>& keys);

public slots:
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSpillConfigurationChangedSlot(eBank Bank);

signals:
    void channelStripListChanged();
    void layerSwitchDriversChanged();
    void peakLEDDriversChanged();

private:
    // The back end's holder; null without a back end or a holder.
    cUIManagerHolder* Holder() const;
    void UpdateChannelStripList();
    void UpdateLayerSwitchDrivers();
    void UpdatePeakLEDDrivers();
    void UpdateChannelStripListContents();
    void DeleteChannelStripList();
    static void DeleteSwitchDrivers(QQmlObjectListModel<cQtSignalSlotSwitchDriver>* list);

    cSurfaceQmlBackEnd* mBackEnd;
    eBank mBank;
    int mBankNumber;
    int mCurrentLayer = 0;
    QQmlObjectListModel<cSurfaceQmlStrip>* mStrips;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mLayerSwitches;
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>* mPeakLEDs;
};
