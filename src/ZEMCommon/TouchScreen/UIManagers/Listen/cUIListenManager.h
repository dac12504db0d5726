#pragma once

// "TouchScreen Listen Manager": the touch screen's side of listening. It
// follows the surface's listen switch, the PAFL bus the surface uses and the
// active monitor source of both PAFL buses on the engine's "Monitor
// Manager"; it tells every listen highlight which source to light, shows a
// notification naming what is heard (touching it cancels listening), and a
// touch on a highlight makes that point the active source.
//
// Threads: messages on the message pump, where the stored sources change and
// most signals are emitted (queued to GUI-thread receivers). Touches arrive
// on the GUI thread and only queue a message to the manager itself, which
// the pump handles like one from the engine. The state lock guards the
// buses' sources and the current source; switch state, PAFL number and hint
// flag are atomics.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/eAudioChannelType.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Popups/cNotificationPopupWidget.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <string>

class cChannel;
class cNotificationPopupProxy;

// The FX rack as the listen manager reads it: the effect of each of its
// units, and a signal when a unit's effect changes.
class iListenFXRack : public QObject
{
    Q_OBJECT
public:
    static constexpr int cNumberOfUnits = 16;
    using QObject::QObject;
    // The text of the unit's current effect type; unit below cNumberOfUnits.
    virtual QString EffectName(UBYTE unit) const = 0;

Q_SIGNALS:
    void EffectChanged(UBYTE Unit);
};

class cUIListenManager : public cListenSignals, public cNetObject, public iUIListenManager
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "TouchScreen Listen Manager";
    static constexpr UWORD cNumberOfParameters = 5;
    // Own methods: the active source of PAFL bus 0 and 1, the listen switch,
    // the surface's cancel, the PAFL number.
    static constexpr UWORD cSourceMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cListenSwitchMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cCancelMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cPAFLNumberMethod = PARAMETER_BASE + 4;
    static constexpr UBYTE cNumberOfBuses = 2;

    // A channel as a touch needs it.
    struct sListenChannel
    {
        bool mExists = false;
        UBYTE mNumber = 0;
        bool mStereo = false;
    };

    struct sServices
    {
        std::string mEnginePrefix;
        std::string mSurfacePrefix;
        // The surface discovery object's PAFL number.
        UBYTE mPAFLNumber = 0;
        // Borrowed; null: no notifications.
        cNotificationPopupProxy* mPopups = nullptr;
        // The channel model's channel of a key; unset: touches find none.
        std::function<sListenChannel(sChannelStripKey)> mChannels;
        // The engine's mixer configuration; unset: the UI utilities' source.
        std::function<sMixerConfigurationSettings()> mMixer;
        // Borrowed; null until the FX rack exists: FX points name no effect.
        iListenFXRack* mFXRack = nullptr;
    };

    // One PAFL bus's active source.
    struct sSource
    {
        eMonitorSourcePoint mPoint = MONITOR_OFF;
        eAudioChannelType mType = eAudioChannelNone;
        UBYTE mNumber = 0;
        UBYTE mPartner = 0;
        UBYTE mFXUnit = 0;
        sChannelStripKey mKey;
    };

    explicit cUIListenManager(sServices services, const char* name = cObjectName);
    ~cUIListenManager() override;

    // The FX rack once it exists (null before it goes); GUI thread, under
    // the dispatch lock: the message pump reads it for the texts.
    void SetFXRack(iListenFXRack* rack);
    iListenFXRack* GetFXRack() const { return mServices.mFXRack; }

    void ConnectListenHighlightWidget(cListenHighlightWidget* widget) override;
    void ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd) override;

    // Queues the source to the manager itself; nothing while the PAFL number
    // is above 1 or for an FX point (traced).
    void SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number, bool stereo);
    // Informs the surface's listen switch, from any thread.
    void SendToListenSwitch(bool on);
    // Switches listening off and clears the active source.
    void Reset() override;
    void ListenSwitchStateChanged(bool on);

    static QString GetMonitorSourcePointName(eMonitorSourcePoint point);
    static eAudioChannelType GetAudioChannelType(sChannelStripKey key);

    bool GetListenSwitchState() const override { return mListenSwitch.load(); }
    cListenSignals* ListenSignals() override { return this; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber.load(); }
    sSource GetSource(UBYTE bus) const;
    QString GetNotificationText() const;

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    void HighlightSourcePoint();
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber, bool DynamicsStereo);
    void ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void ChannelChanged(cChannel* Channel);
    void NotificationPopupManagerReady() override;
    void HighlightWidgetIsVisible();

Q_SIGNALS:
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel, UBYTE DynamicsUnit);
    void ChangeChannel(cChannel* Channel);

private:
    void CreateStaticAssignments();
    // Stores bus's source (stored tells); false, not to be relayed, for a
    // payload shorter than its point's layout (nothing stored) or an FX
    // unit the rack does not have (stored as no source); both traced.
    bool MonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE bus, bool& stored);
    void StorePAFLNumber(UBYTE number);
    QString BuildNotificationText(const sSource& source);
    void EffectChanged(UBYTE unit);
    void ShowNotification(const QString& text);
    void HideNotification();

    sServices mServices;
    sNotificationLookAndFeel mLook;
    mutable QMutex mStateLock;
    sSource mSources[cNumberOfBuses];
    sSource mCurrent;
    QString mNotificationText;
    // The FX unit whose effect the text names; -1 for none.
    int mWatchedFXUnit = -1;
    std::atomic<UBYTE> mPAFLNumber{0};
    std::atomic<bool> mListenSwitch{false};
    std::atomic<bool> mHintShown{false};
};
