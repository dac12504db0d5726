#pragma once

// Discovery of the engine rack: finds "YK Box Identification" (retrying a
// failed find), asks the common questions and the DSP version, decides
// whether the rack is acceptable and, once the rack's audio core exists,
// links itself to the rack's mixer and input configuration, talkback and
// signal-generator assignments, MIDI channel and channel selector. The whole
// engine side of the program reaches the engine's objects behind its host
// prefix.

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"

#include <atomic>

class cDedodUriDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    // Requests to the rack's identification object (YKIdentificationProtocol).
    enum eMethod : UWORD
    {
        M_GET_DSP_VERSION = YKIdentificationProtocol::M_GET_DSP_VERSION,
        M_SET_MIXER_CONFIGURATION = YKIdentificationProtocol::M_SET_MIXER_CONFIGURATION,
        M_SET_INPUT_CONFIGURATION = YKIdentificationProtocol::M_SET_INPUT_STEREO_CONFIGURATION,
        M_SYNC_FS = YKIdentificationProtocol::M_SYNC_FS,
        M_LOAD_VIRTUAL_DRAVEX_DEVICE = YKIdentificationProtocol::M_LOAD_OFFLINE_DRAVEX_DEVICE,
    };
    // This object's own parameters.
    enum eParameter : UWORD
    {
        P_MIXER_CONFIGURATION = PARAMETER_BASE + 1,
        P_INPUT_CONFIGURATION = PARAMETER_BASE + 2,
        P_CORE_READY = PARAMETER_BASE + 3,
        P_FIRST_TALKBACK_ASSIGN = PARAMETER_BASE + 4,
        P_FIRST_SIG_GEN_ASSIGN = PARAMETER_BASE + 68,
        P_CHANNEL_SELECTOR_INSTANCE = PARAMETER_BASE + 132,
    };
    // The rack's own states, after the common ones.
    enum eState
    {
        eWaitingForDSPVersion = eFirstOwnState,
        eWaitingForBootStatus,
        eDone,
        eNumberOfStates
    };

    static constexpr const char* cIdentificationName = YKIdentificationProtocol::cObjectName;
    static constexpr UWORD cNumberOfParameters = 133;
    static constexpr int cNumberOfMixes = 64;
    static constexpr UWORD cRetryTicks = 125;

    cDedodUriDiscoveryObjectBase(const char* name, const char* hostPrefix, bool wantChannelSelector,
                                 unsigned attemptsAllowed, bool findNow);
    ~cDedodUriDiscoveryObjectBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // A cancelled enquiry ends with a time-out on the next tick.
    void ActionTick() override;

    // Requests to the rack; call under the dispatch lock from other threads.
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings& settings, bool flag);
    void SendInputConfigurationSetMessage(const sInputConfigurationSettings& settings);
    void SendSyncFSMessage();
    void LoadVirtualDravexDevice(UBYTE device);
    void SetTalkBackAssign(UBYTE mix, bool assigned);
    void SetSigGenAssign(UBYTE mix, bool assigned);
    // Ends the enquiry with a time-out on the next tick; safe from any thread.
    void ConnectionCanceled() { mCancelled.store(true); }

    // The version rule the enquiry applies, on the version held.
    bool CheckFirmwareVersion() const { return IsFirmwareVersionAccepted(); }

    const char* GetDSPVersion() const { return mDSPVersion.c_str(); }
    bool GetTalkBackAssign(UBYTE mix) const { return mix < cNumberOfMixes && mTalkBackAssigns[mix]; }
    bool GetSigGenAssign(UBYTE mix) const { return mix < cNumberOfMixes && mSigGenAssigns[mix]; }
    UBYTE GetChannelSelectorInstanceNumber() const;
    bool GetMixerConfigurationFlag() const { return mMixerConfigurationFlag; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    int GetNumberOfInputSockets() const;
    int GetNumberOfOutputSockets() const;

protected:
    virtual void SendNewMixerConfigurationMessage(bool changed) = 0;
    virtual void SendNewInputConfigurationMessage() = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;
    // A new mixer or input configuration has been stored, before anyone is
    // told of it.
    virtual void ConfigurationStored() {}

private:
    enum eAction : UBYTE
    {
        eActionAskUnitType = eFirstOwnAction,
        eActionStoreUnitTypeCheckUnit,
        eActionStoreNetworkSettingsAskDSPVersion,
        eActionStoreDSPVersionAskBootStatus,
        eActionStoreBootStatusFinish,
    };
    // Next state and action per state and event.
    static const sTransition FSM[eNumberOfStates][eNumberOfEvents];

    void ProcessEvent(eEvent event, const cKVNetMessage* answer) override;
    bool ReasksOnRefusal() const override;
    void CheckUnit();
    void Finish();
    void CreateAssignmentsAfterAudioCoreCreated();
    void HandleMixerConfiguration(const cKVNetMessage& message);
    void HandleInputConfiguration(const cKVNetMessage& message);
    void HandleCoreReady(const cKVNetMessage& message);
    bool AcceptConfigurationMessage(const cKVNetMessage& message, const char* what) const;

    std::atomic<bool> mCancelled{false};
    std::string mDSPVersion;
    bool mTalkBackAssigns[cNumberOfMixes] = {};
    bool mSigGenAssigns[cNumberOfMixes] = {};
    bool mFirstConfigurationPending = true;
    bool mWantChannelSelector;
    UBYTE mChannelSelectorInstance = 0;
    bool mMixerConfigurationFlag = false;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    // Set when this object's own enquiry asked for the core-ready link: what
    // arrives on the configuration parameters before then is not for it.
    bool mWaitingForAudioCore = false;
    bool mAudioCoreLinksMade = false;
};
