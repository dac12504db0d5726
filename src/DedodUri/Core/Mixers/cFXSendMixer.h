#pragma once

// "FX Send Mixer": the master level, mute, DCA assignments and PAFL
// selections of the 16 FX send buses. Each FX send feeds the FX unit of the
// same number, whose DSP program applies the send's level and its two PAFL
// taps; this object folds the DCA levels and mutes pushed by "DCA Levels and
// Mutes" into those levels and has its driver write them. It also takes part
// in the PAFL bus rules as an output-side mixer.

#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Core/Mixers/sCrossFade.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cDedodUriSceneSafesOrRecallFilter;
class cFXSendMixerDriver;
class cNonVolatileStorageManager;
struct sFXSendSceneSafeRecallFilter;
struct sMixerConfigurationSettings;

// MIDI feedback of FX send levels, mutes and DCA assignments.
class iFXSendMixerMIDIFeedback
{
public:
    virtual ~iFXSendMixerMIDIFeedback() = default;
    virtual void SendFXSendGain(UBYTE send, UWORD word) = 0;
    virtual void SendFXSendMute(UBYTE send, bool mute) = 0;
    virtual void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) = 0;
};

class cFXSendMixer : public cNetObject, public iDCAFXSendMixer
{
public:
    static constexpr int cNumberOfFXSends = FXSendMixerProtocol::cNumberOfFXSends;
    static constexpr int cNumberOfDCAs = FXSendMixerProtocol::cNumberOfDCAs;
    static constexpr int cNumberOfPAFLBuses = FXSendMixerProtocol::cNumberOfPAFLBuses;
    // Only PAFL buses 0 and 1 have taps in the FX units.
    static constexpr int cNumberOfPAFLTaps = 2;
    static constexpr UBYTE cStatusVersion = 1;
    // Per send: gain, mute, wedge, IEM and the 32 DCA assignments.
    static constexpr int cSendStatusLength = 5 + cNumberOfDCAs;
    static constexpr int cStatusLength = 1 + cNumberOfFXSends * cSendStatusLength;
    static constexpr UWORD cFirstSentinel = 26404;
    static constexpr UWORD cSecondSentinel = 29747;

    // Parameters: level, mute, PAFL (10 s + bus), DCA assignment (16 dca +
    // s), muted by a DCA (reported only), wedge and IEM switches.
    static constexpr UWORD cGainMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eGain);
    static constexpr UWORD cMuteMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eMute);
    static constexpr UWORD cPAFLMethodBase = ParameterFamily::Base(FXSendMixerProtocol::ePAFL);
    static constexpr UWORD cDCAAssignMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eDCAAssign);
    static constexpr UWORD cMutedByDCAMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eMutedByDCA);
    static constexpr UWORD cWedgeMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eWedge);
    static constexpr UWORD cIEMMethodBase = ParameterFamily::Base(FXSendMixerProtocol::eIEM);
    static constexpr UWORD cNumberOfParameters = FXSendMixerProtocol::cNumberOfParameters;
    static_assert(cDCAAssignMethodBase == 4288 && cNumberOfParameters == 752, "the parameters peers link to");

    // Flags of a change or guard record (sFXSendSceneSafeRecallFilter, one
    // byte each): the gain, the mute, wedge and IEM, then DCA 0..31.
    static constexpr int cGainFlag = 0;
    static constexpr int cMuteFlag = 1;
    static constexpr int cWedgeIEMFlag = 2;
    static constexpr int cFirstDCAFlag = 3;

    // One send's settings, kept in battery-backed storage in this field order.
    struct sFXSendAttributes
    {
        sGainXFade mGain;
        bool mMute;
        bool mPAFL[cNumberOfPAFLBuses];
        bool mDCAAssign[cNumberOfDCAs];
        // Passed to the monitor mixes when the send is listened to on bus 0.
        bool mWedge;
        bool mIEM;
        UBYTE mReserved;

        // Off, unmuted, unassigned, not listened to.
        void Reset();
    };
    // Users' stored settings depend on this layout.
    static_assert(sizeof(sFXSendAttributes) == 52, "stored layout of an FX send");

    // Takes its stored block and writes every send's words through the
    // driver. The driver must outlive the mixer (it owns it); dcas may be null.
    cFXSendMixer(cNonVolatileStorageManager& storage, cFXSendMixerDriver* driver, iPAFLArbiter* dcas,
                 const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                 const cDedodUriSceneSafesOrRecallFilter& updateFilter,
                 const sMixerConfigurationSettings& configuration);
    ~cFXSendMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The cross-fade ramps.
    void ActionTick() override;

    void SetMIDIManager(iFXSendMixerMIDIFeedback* midi) { mMIDI = midi; }
    const sFXSendAttributes& GetAttributes(UBYTE send) const { return mAttributes[send]; }

    // The send's level with its DCAs folded in: off when muted, off or in an
    // off or muted DCA; never beyond the 16-bit range.
    GAIN CalculateTotalGain(UBYTE send) const;
    // What the send's tap on PAFL bus 0 or 1 hears.
    GAIN CalculatePAFLGain(UBYTE send, UBYTE bus) const;
    bool IsMutedByDCA(UBYTE send) const;

    // From the DCA object.
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on) override;
    void SetAFLMode(bool afl, UBYTE bus) override;
    void CancelPAFLs(UBYTE bus, bool force) override;
    void StashAndClearMixPAFLS(UBYTE bus) override;
    void RestoreMixPAFLS(UBYTE bus) override;
    bool GetGlobalPAFLActive(UBYTE bus) const override;
    // From the monitor manager: the bus listens to a listen point.
    void MutePAFLBuss(bool mute, UBYTE bus);

    // From the MIDI manager.
    void MIDISetMainGain(UBYTE send, UWORD word);
    void MIDISetMainMute(UBYTE send, bool mute);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);

    // Writes the send word and both PAFL taps of the send.
    void WriteSendWords(UBYTE send);
    // Every send back to its defaults in storage, its stash cleared and its
    // words written; nothing is reported.
    void NewMixerConfiguration();

    // Status record: version, then per send the current gain, mute, wedge,
    // IEM and the DCA assignments.
    void GetStatus(const sFXSendAttributes* attributes, const cKVNetMessage& request);
    // Applies the record at offset to attributes (the live ones unless
    // scratch); returns the offset after it, 0 when refused (traced).
    int SetStatus(sFXSendAttributes* attributes, const cKVNetMessage& message, bool scratch, bool ignoreFilter,
                  int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(bool on);
    // Some change record has a flag set.
    bool GetDirty() const;

private:
    // ---- Messages, setters, levels and PAFL (cFXSendMixer.cpp) ----
    bool IsPAFLBus(UBYTE bus) const;
    void HandleGain(const cKVNetMessage& message, UBYTE send);
    // Mute, PAFL, DCA assignment, wedge and IEM messages.
    void HandleSwitch(UWORD method, bool on);
    void SetMainGain(UBYTE send, GAIN gain);
    void SetMainMute(UBYTE send, bool mute);
    void SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on);
    void SetPAFLState(UBYTE send, UBYTE bus, bool on);
    void WriteSendWord(UBYTE send);
    void WritePAFL(UBYTE send, UBYTE bus);
    // The PAFL taps whose bus listens after the fader.
    void WritePAFLOnAFLBuses(UBYTE send);
    void WritePAFLOfEverySend(UBYTE bus);
    // The words of every send assigned to the DCA, after its level or mute changed.
    void RefreshSendsOfDCA(UBYTE dca, bool muteChanged);
    void InformMutedByDCA(UBYTE send);
    void MarkChange(UBYTE send, int flag);

    // ---- Status, scene updates and ramps (cFXSendMixerStatus.cpp) ----
    // The guard record of a send: the effective recall filter live, the
    // change record (tracking) or the scene-update filter in scratch mode.
    const sFXSendSceneSafeRecallFilter& GuardRecord(bool scratch, UBYTE send) const;
    bool ApplySendRecord(sFXSendAttributes& attributes, const UBYTE* record, bool live, bool ignoreFilter, UBYTE send);
    // Replies M_REPLY_FAIL when tracking is on and nothing changed since.
    bool RefusedForNoChange(const cKVNetMessage& message);

    cFXSendMixerDriver* mDriver;
    iPAFLArbiter* mDCAs;
    iFXSendMixerMIDIFeedback* mMIDI = nullptr;
    const cDedodUriSceneSafesOrRecallFilter& mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter& mUpdateFilter;
    // The audio core's own copy, updated in place.
    const sMixerConfigurationSettings& mConfiguration;

    // In battery-backed storage: sentinel, the attributes, sentinel.
    UWORD* mFirstGuard = nullptr;
    sFXSendAttributes* mAttributes = nullptr;
    UWORD* mSecondGuard = nullptr;

    GAIN mDCAGain[cNumberOfDCAs];
    bool mDCAMute[cNumberOfDCAs] = {};
    bool mDCAPAFL[cNumberOfDCAs][cNumberOfPAFLBuses] = {};
    bool mAFLMode[cNumberOfPAFLBuses] = {};
    bool mPAFLBusMuted[cNumberOfPAFLBuses] = {};
    bool mStash[cNumberOfFXSends][cNumberOfPAFLBuses] = {};

    bool mRamping = false;
    int mTickCountdown = cRampStepTicks;
    bool mTracking = false;
    std::unique_ptr<sFXSendSceneSafeRecallFilter[]> mChanges;
};
