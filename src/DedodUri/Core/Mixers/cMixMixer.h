#pragma once

// The mix mixer: routes the 64 mix buses into each other. For every bus it
// keeps the bus's own controls (fader, mute, main routing, image controls,
// surround settings, output balance, DCA memberships, PAFL selects, monitor
// memberships) and its sends to the other buses; from them it computes the
// bus-to-bus gains and the output gain of every bus, which its driver writes
// into the FPGA mix engine. It follows the conventions of the input-side
// mixers without deriving from them.

#include "DedodUri/Core/AudioCore/eMixType.h"
#include "DedodUri/Core/Mixers/cImageControlLaw.h"
#include "DedodUri/Core/Mixers/cPanLookup.h"
#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Core/Mixers/sCrossFade.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cDedodUriSceneSafesOrRecallFilter;
class cKVNetReader;
class cMixMixerDriver;
class cNonVolatileStorageManager;
class iMixGanging;
class iMixMixerMIDIFeedback;
struct sChannelGang;
struct sMixSceneSafeRecallFilter;
struct sMixerConfigurationSettings;

class cMixMixer : public cNetObject, public iDCAMixMixer
{
public:
    static constexpr const char* cName = MixMixerProtocol::cName;
    static constexpr int cNumberOfMixes = MixMixerProtocol::cNumberOfMixes;
    static constexpr int cNumberOfDCAs = MixMixerProtocol::cNumberOfDCAs;
    static constexpr int cNumberOfPAFLBuses = MixMixerProtocol::cNumberOfPAFLBuses;
    static constexpr int cNumberOfMains = MixMixerProtocol::cNumberOfMains;
    static constexpr UWORD cNumberOfParameters = MixMixerProtocol::cNumberOfParameters;
    static constexpr GAIN cStereoToMonoOffset = -1536; // -6 dB
    static constexpr UWORD cFirstSentinel = 0x7FEF;
    static constexpr UWORD cSecondSentinel = 0xBFBE;
    static constexpr UBYTE cStatusVersion = 2;

    // The bytes of a bus's change record (and of its scene filter records)
    // that each edit flags; the send and DCA flags add the destination or DCA.
    static constexpr int cFlagLevels = 5;
    static constexpr int cFlagMute = 6;
    static constexpr int cFlagImage = 7;
    static constexpr int cFlagAuxLevel = 8;
    static constexpr int cFlagAuxOn = 72;
    static constexpr int cFlagAuxPan = 136;
    static constexpr int cFlagMatrixLevel = 200;
    static constexpr int cFlagMatrixOn = 264;
    static constexpr int cFlagMatrixPan = 328;
    static constexpr int cFlagRouting = 392;
    static constexpr int cFlagMonitor = 393;
    static constexpr int cFlagDCA = 394;

    // Methods. Bus-to-bus gains put the destination in the high part
    // (cRawGainBase + 64 d + s), sends the source (base + 64 s + d).
    static constexpr UWORD cRawGainBase = ParameterFamily::Base(MixMixerProtocol::eRawGain);
    static constexpr UWORD cFaderBase = ParameterFamily::Base(MixMixerProtocol::eFader);
    static constexpr UWORD cMuteBase = ParameterFamily::Base(MixMixerProtocol::eMute);
    static constexpr UWORD cMainOnBase = ParameterFamily::Base(MixMixerProtocol::eMainOn);
    static constexpr UWORD cMainMonoOnBase = ParameterFamily::Base(MixMixerProtocol::eMainMonoOn);
    static constexpr UWORD cImageControl1Base = ParameterFamily::Base(MixMixerProtocol::eImageControl1);
    static constexpr UWORD cImageControl2Base = ParameterFamily::Base(MixMixerProtocol::eImageControl2);
    static constexpr UWORD cLCRModeBase = ParameterFamily::Base(MixMixerProtocol::eLCRModeSetting);
    static constexpr UWORD cDivergenceBase = ParameterFamily::Base(MixMixerProtocol::eDivergence);
    static constexpr UWORD cLFESendBase = ParameterFamily::Base(MixMixerProtocol::eLFESend);
    static constexpr UWORD cNonLFELevelBase = ParameterFamily::Base(MixMixerProtocol::eNonLFELevel);
    static constexpr UWORD cAuxOnBase = ParameterFamily::Base(MixMixerProtocol::eAuxOn);
    static constexpr UWORD cAuxPreBase = ParameterFamily::Base(MixMixerProtocol::eAuxPre);
    static constexpr UWORD cAuxGainBase = ParameterFamily::Base(MixMixerProtocol::eAuxGain);
    static constexpr UWORD cAuxPanBase = ParameterFamily::Base(MixMixerProtocol::eAuxPan);
    static constexpr UWORD cMatrixOnBase = ParameterFamily::Base(MixMixerProtocol::eMatrixOn);
    static constexpr UWORD cMatrixPreBase = ParameterFamily::Base(MixMixerProtocol::eMatrixPre);
    static constexpr UWORD cMatrixGainBase = ParameterFamily::Base(MixMixerProtocol::eMatrixGain);
    static constexpr UWORD cMatrixPanBase = ParameterFamily::Base(MixMixerProtocol::eMatrixPan);
    static constexpr UWORD cPAFLBase = ParameterFamily::Base(MixMixerProtocol::ePAFL);
    static constexpr UWORD cDCAAssignBase = ParameterFamily::Base(MixMixerProtocol::eDCAAssign);
    static constexpr UWORD cMainPAFLLeftBase = ParameterFamily::Base(MixMixerProtocol::eMainPAFLLeft);
    static constexpr UWORD cMainPAFLRightBase = ParameterFamily::Base(MixMixerProtocol::eMainPAFLRight);
    static constexpr UWORD cMutedByDCABase = ParameterFamily::Base(MixMixerProtocol::eMutedByDCA);
    static constexpr UWORD cWedgeBase = ParameterFamily::Base(MixMixerProtocol::eWedge);
    static constexpr UWORD cIEMBase = ParameterFamily::Base(MixMixerProtocol::eIEM);
    static constexpr UWORD cAllAuxOnBase = ParameterFamily::Base(MixMixerProtocol::eAllAuxOn);
    static constexpr UWORD cAllMatrixOnBase = ParameterFamily::Base(MixMixerProtocol::eAllMatrixOn);
    static constexpr UWORD cAllAuxPreBase = ParameterFamily::Base(MixMixerProtocol::eAllAuxPre);
    static constexpr UWORD cAllMatrixPreBase = ParameterFamily::Base(MixMixerProtocol::eAllMatrixPre);
    static constexpr UWORD cOutputBalanceBase = ParameterFamily::Base(MixMixerProtocol::eOutputBalance);

    // One bus, kept in battery-backed storage in this exact layout (2408
    // bytes). The arrays indexed by a destination bus d hold the send of this
    // bus to d; a stereo destination's right pan gain sits at d + 1.
    struct sMixAttributes
    {
        eMixType mMixType;
        UBYTE mTypeNumber;
        bool mStereo;
        bool mStereoLHS;
        bool mAuxOn[cNumberOfMixes];
        bool mAuxPre[cNumberOfMixes];
        UBYTE mReserved1;
        sGainXFade mAuxGain[cNumberOfMixes];
        GAIN mAuxPanGainL[cNumberOfMixes];
        GAIN mAuxPanGainR[cNumberOfMixes];
        sPanXFade mAuxPan[cNumberOfMixes];
        bool mMatrixOn[cNumberOfMixes];
        bool mMatrixPre[cNumberOfMixes];
        sGainXFade mMatrixGain[cNumberOfMixes];
        GAIN mMatrixPanGainL[cNumberOfMixes];
        GAIN mMatrixPanGainR[cNumberOfMixes];
        sPanXFade mMatrixPan[cNumberOfMixes];
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        UBYTE mReserved2;
        sGainXFade mMainGain;
        GAIN mMainGainL;
        GAIN mMainGainR;
        GAIN mMainGainC;
        GAIN mMainGainLs;
        GAIN mMainGainRs;
        sPanXFade mImageControl1;
        sPanXFade mImageControl2;
        eLCRMode mLCRMode;
        UWORD mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        bool mPAFL[cNumberOfPAFLBuses];
        bool mWedgeMember;
        bool mIEMMember;
        GAIN mPAFLGainL;
        GAIN mPAFLGainR;
        bool mDCAGroupAssign[cNumberOfDCAs];
        GAIN mOutputBalanceGainL;
        GAIN mOutputBalanceGainR;
        UBYTE mOutputBalance;
        UBYTE mReserved3;

        // Every field to its default (the layout fields to a spare bus).
        void Reset();
        bool IsStereoLeft() const { return mStereo && mStereoLHS; }
        bool IsStereoRight() const { return mStereo && !mStereoLHS; }
    };

    cMixMixer(cNonVolatileStorageManager& storage, cMixMixerDriver* driver,
              const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas, iMixGanging* ganging,
              const cDedodUriSceneSafesOrRecallFilter* recallFilter,
              const cDedodUriSceneSafesOrRecallFilter* updateFilter);
    ~cMixMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // One cross-fade step every cRampStepTicks ticks.
    void ActionTick() override;

    // The configuration record (held by reference) has changed.
    void NewMixerConfiguration();
    void AttachMIDIManager(iMixMixerMIDIFeedback* midi) { mMIDIManager = midi; }

    // ---- Read-back ----
    const sMixAttributes& GetMixAttributes(UBYTE bus) const { return mRecords[bus]; }
    GAIN GetRawGain(UBYTE source, UBYTE destination) const { return mRawGain[source][destination]; }
    UBYTE GetFirstMonoFXSend() const { return mFirstMonoFXSend; }
    UBYTE GetFirstMonoAux() const { return mFirstMonoAux; }
    UBYTE GetFirstStereoFXSend() const { return mFirstStereoFXSend; }
    UBYTE GetFirstStereoAux() const { return mFirstStereoAux; }
    UBYTE GetFirstMain() const { return mFirstMain; }
    UBYTE GetFirstPAFL() const { return mFirstPAFL; }
    UBYTE GetFirstMatrix() const { return mFirstMatrix; }
    bool IsCrossFadeActive() const { return mCrossFadeActive; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    const sMixSceneSafeRecallFilter& GetChangeRecord(UBYTE bus) const;

    // ---- Setters of the live records (the parameter stores) ----
    void SetMainGain(UBYTE bus, GAIN gain);
    void SetMainMute(UBYTE bus, bool mute);
    void SetMainOnSwitch(UBYTE bus, bool on);
    void SetMainMonoOnSwitch(UBYTE bus, bool on);
    // position 0..74
    void SetImageControl(int control, UBYTE bus, UWORD position);
    void SetLCRMode(UBYTE bus, eLCRMode mode);
    void SetDivergence(UBYTE bus, UWORD position);
    void SetLFESend(UBYTE bus, GAIN gain);
    void SetNonLFELevel(UBYTE bus, GAIN gain);
    void SetAuxOnSwitch(UBYTE source, UBYTE destination, bool on);
    void SetAuxPreSwitch(UBYTE source, UBYTE destination, bool pre);
    void SetAuxGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetMatrixOnSwitch(UBYTE source, UBYTE destination, bool on);
    void SetMatrixPreSwitch(UBYTE source, UBYTE destination, bool pre);
    void SetMatrixGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetWedgeMember(UBYTE bus, bool on);
    void SetIEMMember(UBYTE bus, bool on);
    void SetOutputBalance(UBYTE bus, UWORD word);
    void SetMainPAFLGain(bool right, UBYTE main, UBYTE paflBus, GAIN gain);
    void SetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on);
    void SetPAFLState(UBYTE bus, UBYTE paflBus, bool on);

    // Send pans of the given records; word is an 8.8 position. Immediate
    // sets the current position and the pan gains, otherwise a cross-fade
    // towards it starts.
    void SetAuxPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, bool immediate);
    void SetMatrixPan(sMixAttributes* records, UBYTE source, UBYTE destination, UWORD word, bool immediate);
    void SetAuxPanGains(sMixAttributes* records, UBYTE source, UBYTE destination, bool stereo);
    void SetMatrixPanGains(sMixAttributes* records, UBYTE source, UBYTE destination, bool stereo);

    // ---- Gains ----
    // Fader plus the assigned DCA levels; off when one of them is off or muted.
    GAIN CalculateTotalMainGain(UBYTE bus) const;
    // The gain of the send from source into destination, with total the
    // source's total gain (a matrix destination included).
    GAIN CalculateGain(UBYTE source, UBYTE destination, GAIN total) const;
    void SetThisMixsGains(UBYTE bus);
    void SetMixGain(UBYTE bus);
    void SetRawGain(UBYTE source, UBYTE destination, GAIN gain);
    void SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain);
    void InformObjectsOfNewRawGain(UBYTE source, UBYTE destination);
    // The image gains of a bus in the given records (and of its partner when stereo).
    void SetImageControlGains(sMixAttributes* records, UBYTE bus, bool stereo);
    void Calculate5P1Surround(sMixAttributes* records, UBYTE bus);

    // ---- PAFL and DCAs (the DCA object's and the monitor manager's calls) ----
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE paflBus, bool on) override;
    void CancelPAFLs(UBYTE paflBus, bool force) override;
    bool GetGlobalPAFLActive(UBYTE paflBus) const override;
    void StashAndClearMixPAFLS(UBYTE paflBus) override;
    void RestoreMixPAFLS(UBYTE paflBus) override;
    void SetInputAFLMode(bool afl, UBYTE paflBus) override;
    void SetOutputAFLMode(bool afl, UBYTE paflBus) override;
    bool AreAnyGroupsInDCAGroup(UBYTE dca) const override;
    bool GetGroupPAFLActive(UBYTE paflBus) const override;
    void SetDefaultMainPAFL(UBYTE paflBus, bool on) override;
    void SetRestoreDefaultMainPAFL() override { mRestoreDefaultMainPAFL = true; }
    void MutePAFLBuss(bool mute, UBYTE paflBus);
    bool AreAnyMixesInDCAGroup(UBYTE dca) const;
    bool IsChannelMutedByDCA(UBYTE bus) const;
    bool IsPAFLActive(UBYTE bus, UBYTE paflBus) const;

    // ---- Gang copies from master a to member b (the ganging object's calls) ----
    void SyncMainGain(UBYTE a, UBYTE b);
    void SyncMainMute(UBYTE a, UBYTE b);
    void SyncImageControl1(UBYTE a, UBYTE b);
    void SyncImageControl2(UBYTE a, UBYTE b);
    void SyncMainDivergence(UBYTE a, UBYTE b);
    void SyncMainRouting(UBYTE a, UBYTE b);
    void SyncAuxPans(UBYTE a, UBYTE b);
    void SyncMatrix(UBYTE a, UBYTE b);
    void SyncMatrixPans(UBYTE a, UBYTE b);

    // ---- The MIDI manager's calls (no gang spreading, no feedback) ----
    void MIDISetMixGain(UBYTE bus, UWORD word);
    void MIDISetMixMute(UBYTE bus, bool mute);
    void MIDISetMainOnSwitch(UBYTE bus, bool on);
    void MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD word);
    void MIDISetMatrixGain(UBYTE source, UBYTE destination, UWORD word);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE bus, bool on);

    // ---- Status records ----
    // Length of the record the current configuration writes.
    int GetStatusLength() const;
    // Sends the record of the given records to the asker with M_REPLY_OK.
    void GetStatus(const sMixAttributes* records, const cKVNetMessage& request);
    // Applies the record at offset; the offset after it, or 0 when the
    // record is refused (unknown version, or shorter than its header says).
    int SetStatus(sMixAttributes* records, const cKVNetMessage& message, bool ignoreFilter, int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void SetTrackingChanges(bool on);

private:
    struct sStatusCounts;
    struct sStatusApply;
    struct sStatusSend;
    using eParameter = MixMixerProtocol::eFamily;

    // ---- Construction, layout, storage, informs (cMixMixer.cpp) ----
    void TakeStorage(cNonVolatileStorageManager& storage);
    void ResetRecords();
    void SetUpMixAttributes();
    void SetUpPanBalanceLevels();
    void InformObjectsOfNewSettings();
    void QueueMainPAFLLinks();
    bool IsLive(const sMixAttributes* records) const { return records == mRecords; }
    bool IsStereoGroupLeft(UBYTE bus) const;
    bool IsGroup(UBYTE bus) const;
    bool IsMain(UBYTE bus) const;
    bool IsInputSide(UBYTE bus) const { return bus < mFirstMonoAux; }
    UBYTE GetNumberOfMainBuses() const;
    // The partner of a matrix send's source: the right bus of a stereo group
    // or aux, or of main L or Ls with stereo mains; 0 when none.
    bool HasMatrixPartner(const sMixAttributes* records, UBYTE bus) const;
    void Flag(UBYTE bus, int byte);
    void InformGain(UWORD method, GAIN gain) { InformSubscribersUWORD(method, GainToUWORD(gain)); }
    void InformPosition(UWORD method, UWORD word) { InformSubscribersUWORD(method, UWORD(word >> 8)); }
    void InformMutedByDCA(UBYTE bus);

    // ---- Messages (cMixMixerMessages.cpp; gang copies and MIDI in cMixMixerGang.cpp) ----
    void HandleParameter(cKVNetMessage& message);
    // The store of one parameter; false when the write is not accepted.
    void ApplyParameter(eParameter family, UBYTE bus, UBYTE index, cKVNetReader& reader);
    void SpreadToGang(eParameter family, UBYTE bus, UBYTE index, const cKVNetMessage& message);
    void SendMIDIFeedback(eParameter family, UBYTE bus, UBYTE index, const cKVNetMessage& message);
    void SetAllSwitches(eParameter family, UBYTE destination, bool on);
    bool AnswerValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD method);
    // Whether gangs spread this family, and the flag of the gang that does.
    bool GangFlag(eParameter family, const sChannelGang& gang) const;
    void StoreFader(UBYTE bus, GAIN gain);
    void StoreMute(UBYTE bus, bool mute, bool track);
    void StoreMainOn(UBYTE bus, bool on, bool track);
    void StoreSendSwitch(bool matrix, bool pre, UBYTE source, UBYTE destination, bool on);
    void StoreSendGain(bool matrix, UBYTE source, UBYTE destination, GAIN gain);

    // ---- Gains (cMixMixerGains.cpp) ----
    GAIN CalculateSendGain(UBYTE source, UBYTE destination, GAIN total) const;
    GAIN CalculateMatrixGain(UBYTE source, UBYTE matrix, GAIN total) const;
    GAIN CalculatePAFLGain(UBYTE source, UBYTE destination, GAIN total) const;
    void SetSourceGains(UBYTE source, UBYTE destination, GAIN total);
    void SetPanGains(bool stereo, UBYTE position, GAIN& left, GAIN& right) const;
    void SetSendPanGains(bool matrix, sMixAttributes* records, UBYTE source, UBYTE destination, bool stereo);

    // ---- PAFL, DCA and ramps (cMixMixerPAFL.cpp) ----
    void RefreshPAFLFeeds(UBYTE bus, UBYTE paflBus);
    bool IsAFL(UBYTE bus, UBYTE paflBus) const;
    bool StepBus(UBYTE bus);
    bool StepSend(bool matrix, UBYTE bus, UBYTE destination);

    // ---- Status (cMixMixerStatus.cpp) ----
    bool ReadStatusCounts(cKVNetReader& reader, sStatusCounts& counts) const;
    void ApplyStrip(sStatusApply& apply, int strip);
    void StoreSendBlock(sStatusApply& apply, bool matrix, UBYTE source, bool stereoSource, int destination,
                        bool stereoDestination, const sStatusSend& send);
    // bus -1: a strip without a counterpart, read and dropped.
    void StoreChannelBlock(sStatusApply& apply, int bus, bool stereo);
    const sMixSceneSafeRecallFilter& GetMixSceneSafeRecallFilter(UBYTE bus, bool ignoreFilter) const;
    SBYTE TranslateMainMixTypeNumber(const sStatusCounts& counts, int strip) const;
    UBYTE GetNumberOfGetSetStatusMainsChannels(bool recall) const;
    void PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* scene,
                                    sMixAttributes* result) const;
    void RecomputeAfterRecall();

    cMixMixerDriver* mDriver;
    const sMixerConfigurationSettings& mConfiguration;
    iPAFLArbiter* mDCAs;
    iMixGanging* mGanging;
    const cDedodUriSceneSafesOrRecallFilter* mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter* mUpdateFilter;
    iMixMixerMIDIFeedback* mMIDIManager = nullptr;
    cPanLookup mPanLookup;

    // In battery-backed storage: sentinel, the 64 records, sentinel.
    UWORD* mFirstGuard = nullptr;
    sMixAttributes* mRecords = nullptr;
    UWORD* mSecondGuard = nullptr;
    // Stands in for storage that cannot hold the records aligned.
    std::unique_ptr<sMixAttributes[]> mOwnRecords;

    UBYTE mFirstMonoFXSend = 0;
    UBYTE mFirstMonoAux = 0;
    UBYTE mFirstStereoFXSend = 0;
    UBYTE mFirstStereoAux = 0;
    UBYTE mFirstMain = 0;
    UBYTE mFirstPAFL = 0;
    UBYTE mFirstMatrix = 0;

    GAIN mRawGain[cNumberOfMixes][cNumberOfMixes];
    GAIN mDCAGroupGain[cNumberOfDCAs];
    bool mDCAGroupMute[cNumberOfDCAs] = {};
    bool mDCAGroupPAFL[cNumberOfDCAs][cNumberOfPAFLBuses] = {};
    bool mOutputAFLMode[cNumberOfPAFLBuses];
    bool mInputAFLMode[cNumberOfPAFLBuses] = {};
    bool mPAFLBussMuted[cNumberOfPAFLBuses] = {};
    bool mDefaultMainPAFL[cNumberOfPAFLBuses] = {};
    GAIN mMainPAFLLeftGain[cNumberOfMains][cNumberOfPAFLBuses];
    GAIN mMainPAFLRightGain[cNumberOfMains][cNumberOfPAFLBuses];
    bool mStashedMixPAFL[cNumberOfMixes][cNumberOfPAFLBuses] = {};

    std::unique_ptr<sMixSceneSafeRecallFilter[]> mChangeRecord;
    bool mTrackingChanges = false;
    bool mUpdatingScene = false;
    bool mRestoreDefaultMainPAFL = false;
    bool mCrossFadeActive = false;
    int mTickCountdown = cRampStepTicks;
};
