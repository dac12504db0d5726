#pragma once

// The touch screen's copy of what each of the surface's 26 soft keys does
// (its switch setting) and what drives its LED (its LED setting), kept in
// step with "Surface Soft Controls", which stores and applies them. The
// soft-key setup screens read a setting and hand a changed one back; it
// reaches the surface on the next tick, each key once with its latest
// setting, switches before LEDs. Settings made on the surface arrive as
// messages and are relayed.
//
// Threads: get and set on the GUI thread, messages and the tick on the
// message pump. A stored setting is replaced (and deleted) only under the
// settings lock; the tick packs settings holding it, and the getters hand
// out copies, so no reader ever holds a setting that is being replaced.
// Lock order: settings, then send; the tick only tries them, in that order,
// and leaves its work to a later tick when either is busy.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SoftKeysProtocol.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <memory>
#include <string>

class cKVNetMessage;
class cSoftSetting;
class cSurfaceSoftSettingFactory;

class cUISoftControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "UI Surface Soft Control Manager";
    static constexpr UWORD cNumberOfSoftKeys = SoftKeysProtocol::cNumberOfSoftKeys;
    static constexpr UWORD cNumberOfParameters = 2 * cNumberOfSoftKeys;
    // Own methods: key n's switch setting, then its LED setting.
    static constexpr UWORD SwitchMethod(UWORD index) { return UWORD(PARAMETER_BASE + index); }
    static constexpr UWORD LEDMethod(UWORD index) { return UWORD(PARAMETER_BASE + cNumberOfSoftKeys + index); }

    // surfacePrefix: the surface's object name prefix (empty in this process).
    cUISoftControlManager(const char* name, const std::string& surfacePrefix);
    ~cUISoftControlManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // A copy of the stored setting, owned by the caller; null (traced) for an
    // index of 26 or more.
    std::unique_ptr<cSoftSetting> GetSoftSwitchSetting(UWORD index) const;
    std::unique_ptr<cSoftSetting> GetSoftLEDSetting(UWORD index) const;
    // Stores a copy (the caller keeps its setting) when it differs from the
    // stored one, and sends it on the next tick. An index of 26 or more is
    // refused with a trace.
    void SetSoftSwitchSetting(UWORD index, const cSoftSetting* setting);
    void SetSoftLEDSetting(UWORD index, const cSoftSetting* setting);
    void SignalSwitchSettingChangesToNetwork(UWORD index);
    void SignalLEDSettingChangesToNetwork(UWORD index);

Q_SIGNALS:
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD SwitchIndex);

private:
    using tSettings = std::array<std::unique_ptr<cSoftSetting>, cNumberOfSoftKeys>;
    // One of the two kinds: its table, its send queue and its methods.
    struct sKind
    {
        tSettings mSettings;
        QList<UWORD> mQueue;
        bool mLED = false;
        UWORD (*mMethod)(UWORD) = nullptr;
    };

    static bool InRange(const sKind& kind, UWORD index);
    std::unique_ptr<cSoftSetting> Get(const sKind& kind, UWORD index) const;
    // True when the setting was stored (it differed).
    bool Set(sKind& kind, UWORD index, const cSoftSetting* setting);
    void Signal(sKind& kind, UWORD index);
    // True when the message's setting replaced the stored one.
    bool NewSetting(sKind& kind, UWORD index, cKVNetMessage& message);
    // Sends the queued settings of kind; the caller holds both locks.
    void SendQueued(sKind& kind);

    std::unique_ptr<cSurfaceSoftSettingFactory> mFactory;
    sKind mSwitches;
    sKind mLEDs;
    std::atomic<bool> mSendPending{false};
    // The two queues and the send-pending flag.
    QMutex mSendLock;
    // The two tables of settings.
    mutable QMutex mSettingsLock;
};
