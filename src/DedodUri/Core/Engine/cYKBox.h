#pragma once

// The root of the mix engine: builds, in a fixed order, everything the engine
// owns (storage, hardware bus, identification, clock, DSP manager, scenes,
// audio core, MIDI, word clock, users) and tears it down again. It is not a
// network object; what it builds registers itself by name. A failing build
// step stops the build there and becomes the boot status, which the
// identification reports.
//
// Threads: built and deleted on the GUI thread; the constructor runs before
// the message pump starts, the destructor under the message-pump lock.

#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"
#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QThread;
QT_END_NAMESPACE

class ciMX6GPIO;
class cApplicationBase;
class cAudioCoreQZ;
class cClockSourceSelectorDriver;
class cDSPManager;
class cDateTimeManager;
class cDravexStatusManager;
class cDedodUriSceneSafesOrRecallFilter;
class cFindMe;
class cNonVolatileStorageManager;
class cUSBManager;
class cYKBoxPartFactory;
class cYKIdentification;
class iYKBoxAudioCore;
class iYKBoxExpanderStatus;
class iYKBoxHardwareDiscovery;
class iYKBoxMacAddressManager;
class iYKBoxPart;
class iYKBoxSceneManager;

class cYKBox : public iYKIdentificationRoot
{
public:
    enum eBootStatus : ULONG
    {
        eBootOK = 0,
        eBootBusFailure = 1,
        // Any other value is the DSP manager's error code.
    };

    // application: the expander status manager's parent (none when null).
    // parts: what other subsystems provide; null builds the defaults.
    explicit cYKBox(cApplicationBase* application, cYKBoxPartFactory* parts = nullptr);
    ~cYKBox() override;
    cYKBox(const cYKBox&) = delete;
    cYKBox& operator=(const cYKBox&) = delete;

    // Quits the MIDI-over-TCP thread and waits for it, at most the stop bound;
    // before deleting the root the application calls this with the
    // message-pump lock released.
    void DestroyTCPMIDIServerThread();
    static constexpr unsigned long cTCPMidiStopTimeoutMs = 5000;
    void SetTCPMidiStopTimeoutMs(unsigned long timeoutMs) { mTCPMidiStopTimeoutMs = timeoutMs; }

    // Called by the engine's scene manager.
    void SetRecallFilters(cDedodUriSceneSafesOrRecallFilter& filter);
    void SetUpdateFilters(cDedodUriSceneSafesOrRecallFilter& filter);
    // Drivers stop writing to the hardware while a scene is previewed.
    void SetScenePreviewMode(bool preview);

    // From the application, around a change of an expander's presence or
    // cards: a change of the engine's own expander link reaches the audio
    // core; those of other status managers (the surface's, the user
    // interfaces' views of the engine) do not concern it.
    void DravexDeviceStatusChanging(cDravexStatusManager* manager, UBYTE device);
    void DravexDeviceStatusChanged(cDravexStatusManager* manager, UBYTE device);

    // Queues the links between the MIDI manager and its MMC mediator again.
    void CreateAssignments();
    // Answers "ZEM Find" broadcasts with the unit name; replaces an earlier one.
    void CreateFindMe();
    void TickEvent();

    // The whole boot status: 0, eBootBusFailure or the DSP manager's error code.
    ULONG GetBootStatusCode() const { return mBootStatus; }

    // iYKIdentificationRoot. The byte form keeps any failure non-zero.
    UBYTE GetBootStatus() const override;
    void SceneManagerNewMixerConfiguration(bool skipSceneRescan) override;
    void SyncFS() override;

    cNonVolatileStorageManager* GetStorage() const { return mStorage; }
    cUSBManager* GetBusManager() const { return mBusManager; }
    cYKIdentification* GetIdentification() const { return mIdentification; }
    cDateTimeManager* GetDateTimeManager() const { return mDateTimeManager; }
    cDSPManager* GetDSPManager() const { return mDSPManager; }
    cClockSourceSelectorDriver* GetClockSourceSelectorDriver() const { return mClockSourceSelectorDriver; }
    iYKBoxSceneManager* GetSceneManager() const { return mSceneManager; }
    iYKBoxAudioCore* GetAudioCore() const { return mAudioCore; }
    QThread* GetTCPMidiServerThread() const { return mTCPMidiServerThread; }
    cFindMe* GetFindMe() const { return mFindMe; }

private:
    // The build steps after the bus; false when a step failed and the build stops.
    bool Build(cApplicationBase* application, cYKBoxPartFactory& parts);
    void PrintBanner();
    void QueueMIDILinks();
    // The audio core, when manager is the engine's own expander status manager.
    cAudioCoreQZ* ExpanderStatusAudioCore(const cDravexStatusManager* manager) const;

    ULONG mBootStatus = eBootOK;
    cUSBManager* mBusManager = nullptr;
    iYKBoxHardwareDiscovery* mHardwareDiscovery = nullptr;
    cNonVolatileStorageManager* mStorage = nullptr;
    cDSPManager* mDSPManager = nullptr;
    iYKBoxMacAddressManager* mMacAddressManager = nullptr;
    iYKBoxPart* mMIDIManager = nullptr;
    iYKBoxPart* mMMCMediator = nullptr;
    iYKBoxAudioCore* mAudioCore = nullptr;
    iYKBoxExpanderStatus* mExpanderStatusManager = nullptr;
    cClockSourceSelectorDriver* mClockSourceSelectorDriver = nullptr;
    iYKBoxPart* mWordClockOutSelectorDriver = nullptr;
    iYKBoxPart* mWordClockBNCController = nullptr;
    QThread* mTCPMidiServerThread = nullptr;
    unsigned long mTCPMidiStopTimeoutMs = cTCPMidiStopTimeoutMs;
    iYKBoxPart* mUserProfileManager = nullptr;
    cFindMe* mFindMe = nullptr;
    iYKBoxPart* mEmbeddedPatchRecall = nullptr;
    iYKBoxPart* mSceneStorage = nullptr;
    iYKBoxSceneManager* mSceneManager = nullptr;
    cDateTimeManager* mDateTimeManager = nullptr;
    ciMX6GPIO* mPinReader = nullptr;
    iYKBoxPart* mGigaVOQDriver = nullptr;
    iYKBoxPart* mLastShowRecalledManager = nullptr;
    iYKBoxPart* mPSUStatusMonitorDriver = nullptr;
    cYKIdentification* mIdentification = nullptr;
    // The default parts, when the box was given none.
    cYKBoxPartFactory* mOwnParts = nullptr;
};
