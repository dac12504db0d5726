#pragma once

// "DCA Levels and Mutes": the engine's 32 DCA levels, mutes, force-to-0 dB
// locks and PAFL selections, and the PAFL bus rules (exclusive or additive
// selection, stash and restore of output PAFLs, default main PAFL, the
// PAFL-active indication). It touches no signal: every value is pushed into
// the mixers that apply it, and the mixers call back whenever one of their
// channels selects a PAFL.

#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Core/Mixers/sCrossFade.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cDedodUriSceneSafesOrRecallFilter;
class cNonVolatileStorageManager;
struct sDCASceneSafeRecallFilter;
struct sMixerConfigurationSettings;

class cDCALevelsAndMutes : public cNetObject, public iPAFLArbiter, public iAudioCoreDCAs
{
public:
    static constexpr int cNumberOfDCAs = DCALevelsAndMutesProtocol::cNumberOfDCAs;
    // The DCAs the system names; the slots beyond them are locked at 0 dB on a cold start.
    static constexpr int cNumberOfNamedDCAs = 24;
    static constexpr int cNumberOfPAFLBuses = DCALevelsAndMutesProtocol::cNumberOfPAFLBuses;
    static constexpr UBYTE cStatusVersion = 1;
    // Version byte, then mute, force to 0 dB and the current gain of every DCA.
    static constexpr int cStatusDCALength = 4;
    static constexpr int cStatusLength = 1 + cNumberOfDCAs * cStatusDCALength;
    static constexpr UWORD cFirstSentinel = 6500;
    static constexpr UWORD cSecondSentinel = 25617;

    // Parameters, counted from PARAMETER_BASE.
    static constexpr UWORD cGainMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eGain);
    static constexpr UWORD cMuteMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eMute);
    // DCA n on bus b is cPAFLMethodBase + 10 n + b.
    static constexpr UWORD cPAFLMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::ePAFL);
    static constexpr UWORD cAddModeMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eAddMode);
    static constexpr UWORD cPAFLActiveMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::ePAFLActive);
    static constexpr UWORD cClearPAFLsMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eClearPAFLs);
    static constexpr UWORD cInputAFLModeMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eInputAFLMode);
    static constexpr UWORD cOutputAFLModeMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eOutputAFLMode);
    static constexpr UWORD cForceTo0dBMethodBase = ParameterFamily::Base(DCALevelsAndMutesProtocol::eForceTo0dB);
    static constexpr UWORD cNumberOfParameters = DCALevelsAndMutesProtocol::cNumberOfParameters;

    // One DCA slot, kept in battery-backed storage in this field order.
    struct sDCAAttributes
    {
        sGainXFade mGain;
        bool mMute;
        bool mPAFL[cNumberOfPAFLBuses];
        bool mForceTo0dB;
    };

    cDCALevelsAndMutes(cNonVolatileStorageManager& storage, const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                       const cDedodUriSceneSafesOrRecallFilter& updateFilter,
                       const sMixerConfigurationSettings& configuration);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The cross-fade ramps of recalled levels.
    void ActionTick() override;

    // Each mixer attaches itself while it is built; a missing one is skipped.
    void AttachInputMixer(iDCAInputSideMixer* mixer) { mInputMixer = mixer; }
    void AttachFXReturnMixer(iDCAInputSideMixer* mixer) { mFXReturnMixer = mixer; }
    void AttachFXSendMixer(iDCAFXSendMixer* mixer) { mFXSendMixer = mixer; }
    void AttachMixMixer(iDCAMixMixer* mixer) { mMixMixer = mixer; }
    void AttachMonitorMixer(iDCAMonitorMixer* mixer) { mMonitorMixer = mixer; }
    void AttachMIDIManager(iDCAMIDIFeedback* midi) { mMIDI = midi; }

    // The audio core's calls.
    cDCALevelsAndMutes* GetDCALevelsAndMutes() override { return this; }
    void TellMixersOfSettings() override;
    // Entering scene preview (true) and leaving it (false): leaving clears
    // every PAFL selection when a PAFL was used meanwhile.
    void SetOffline(bool offline) override;

    // The mixers' calls.
    void CancelPAFLs(bool stash, UBYTE bus) override;
    void CancelPAFLOverride(UBYTE bus) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    void SetPAFLActiveLEDS(UBYTE bus) override;
    void SetPAFLActiveLEDS() override;
    // The monitor mixer's: whether the bus listens pre-fader now.
    bool IsPFLTrimActive(UBYTE bus) const;

    // The MIDI manager's: neither marks a change nor sends MIDI feedback;
    // a level is refused while the DCA is forced to 0 dB.
    void MIDISetDCAGroupGain(UBYTE dca, UWORD word);
    void MIDISetDCAGroupMute(UBYTE dca, bool mute);

    const sDCAAttributes& GetDCA(UBYTE dca) const { return mDCAs[dca]; }
    bool GetAddMode(UBYTE bus) const { return mAddMode[bus]; }
    bool GetInputAFLMode(UBYTE bus) const { return mInputAFLMode[bus]; }
    bool GetOutputAFLMode(UBYTE bus) const { return mOutputAFLMode[bus]; }
    bool IsPAFLActive(UBYTE bus) const { return mInputPAFLActive[bus] || mOutputPAFLActive[bus]; }
    bool IsPAFLOverridden(UBYTE bus) const { return mPAFLOverride[bus]; }
    bool IsRamping() const { return mRamping; }
    bool GetDirty() const;

    // Applies the status record at offset to records: live (the stored
    // records, reported and pushed) or scratch (a scene update's copy,
    // silent, taken at once). Returns the offset after the record, or 0
    // (traced, nothing changed) for a wrong version or a short record.
    int SetStatus(sDCAAttributes* records, const cKVNetMessage& message, bool scratch, bool ignoreFilter, int offset);
    // live + scene - reference for every DCA whose level the scene update keeps live.
    void PerformRelativeSceneUpdate(const sDCAAttributes* reference, const sDCAAttributes* scene,
                                    sDCAAttributes* result) const;
    static GAIN AddRelativeGain(GAIN reference, GAIN scene, int live);

private:
    bool IsPAFLBusInUse(UBYTE bus) const;
    // What guards DCA dca's fields: the effective recall filter live, the
    // change record (tracking) or the scene-update filter in scratch mode.
    const sDCASceneSafeRecallFilter& GuardFor(bool scratch, UBYTE dca) const;
    void LoadDefaults();

    // Handlers of the parameter messages; index counts from the method range's base.
    using tHandler = void (cDCALevelsAndMutes::*)(const cKVNetMessage& message, int index);
    bool DispatchParameter(const cKVNetMessage& message);
    void HandleGain(const cKVNetMessage& message, int dca);
    void HandleMute(const cKVNetMessage& message, int dca);
    void HandlePAFL(const cKVNetMessage& message, int index);
    void HandleAddMode(const cKVNetMessage& message, int bus);
    void HandleClearPAFLs(const cKVNetMessage& message, int bus);
    void HandleInputAFLMode(const cKVNetMessage& message, int bus);
    void HandleOutputAFLMode(const cKVNetMessage& message, int bus);
    void HandleAFLMode(const cKVNetMessage& message, UBYTE bus, const char* what, bool* modes,
                       void (cDCALevelsAndMutes::*push)(UBYTE bus));
    void HandleForceTo0dB(const cKVNetMessage& message, int dca);
    // The one-byte switch of a parameter message; false (traced) when absent.
    bool ReadSwitch(const cKVNetMessage& message, const char* what, bool& value) const;

    void SetTrackingChanges(const cKVNetMessage& message);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    // Whether a scene update may go on; replies M_REPLY_FAIL when nothing changed while tracking.
    bool MayUpdate(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request, const sDCAAttributes* records);

    // The PAFL rules.
    bool HasMembers(UBYTE dca) const;
    void StashOutputPAFLs(UBYTE bus);
    void ClearPAFLs(UBYTE bus);
    bool IsAnyDCASelected(UBYTE bus) const;

    // Pushes to the input, FX return, FX send and mix mixer, in that order.
    void PushGain(UBYTE dca);
    void PushMute(UBYTE dca);
    void PushPAFLState(UBYTE dca, UBYTE bus);
    void PushCancelPAFLs(UBYTE bus, bool force);
    void PushInputAFLMode(UBYTE bus);
    void PushOutputAFLMode(UBYTE bus);
    template<typename tFunction>
    void ForEachMixer(tFunction function);

    void InformGain(UBYTE dca, UWORD word) { InformSubscribersUWORD(UWORD(cGainMethodBase + dca), word); }
    UWORD PAFLMethod(UBYTE dca, UBYTE bus) const { return UWORD(cPAFLMethodBase + cNumberOfPAFLBuses * dca + bus); }

    const cDedodUriSceneSafesOrRecallFilter& mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter& mUpdateFilter;
    // The audio core's copy, changed in place by a new mixer configuration.
    const sMixerConfigurationSettings& mConfiguration;

    iDCAInputSideMixer* mInputMixer = nullptr;
    iDCAInputSideMixer* mFXReturnMixer = nullptr;
    iDCAFXSendMixer* mFXSendMixer = nullptr;
    iDCAMixMixer* mMixMixer = nullptr;
    iDCAMonitorMixer* mMonitorMixer = nullptr;
    iDCAMIDIFeedback* mMIDI = nullptr;

    // In battery-backed storage, in this order.
    UWORD* mFirstGuard = nullptr;
    sDCAAttributes* mDCAs = nullptr;
    bool* mAddMode = nullptr;      // additive (true) or exclusive
    bool* mInputAFLMode = nullptr; // AFL (true) or PFL
    bool* mOutputAFLMode = nullptr;
    UWORD* mSecondGuard = nullptr;

    bool mPAFLOverride[cNumberOfPAFLBuses] = {};
    bool mInputPAFLActive[cNumberOfPAFLBuses] = {};
    bool mOutputPAFLActive[cNumberOfPAFLBuses] = {};
    bool mRamping = false;
    int mTickCountdown = cRampStepTicks;
    bool mTracking = false;
    // Flag mGain: the level changed; flag mMute: the mute changed.
    std::unique_ptr<sDCASceneSafeRecallFilter[]> mChanges;
    bool mPAFLUsed = false;
};

static_assert(sizeof(cDCALevelsAndMutes::sDCAAttributes) == 18, "stored DCA record");
static_assert(cDCALevelsAndMutes::cNumberOfParameters == 466, "parameter count");
