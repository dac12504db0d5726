#pragma once

// Base of the mixers whose channels are inputs ("Input Mixer", "FX Return
// Mixer"). For every input it keeps the sends to the 64 mix buses, the fader,
// mute, routing, image controls and DCA memberships; it folds in the DCA
// levels and mutes pushed by "DCA Levels and Mutes" and hands every changed
// level of an input into a mix bus (a raw gain) to its driver, which writes
// the coefficient. The concrete mixer gives the table that numbers the
// parameters and dispatches the messages; the base keeps the state, applies,
// values and reports the parameters by kind, and keeps the gain arithmetic,
// the status record with its recalls and scene updates, and the cross-fade ramps.

#include "DedodUri/Core/AudioCore/eMixType.h"
#include "DedodUri/Core/Mixers/cImageControlLaw.h"
#include "DedodUri/Core/Mixers/cPanLookup.h"
#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Core/Mixers/sCrossFade.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <memory>

class cDedodUriSceneSafesOrRecallFilter;
class cNonVolatileStorageManager;
struct sInputSceneSafeRecallFilterBase;

class cMixer;

// Writes the coefficients of one mixer.
class cMixerDriver : public cAudioDriver
{
public:
    // One input into one mix bus; the mixer always passes polarity 0.
    virtual void SetMatrixGain(UBYTE input, UBYTE mix, GAIN gain, UBYTE polarity) = 0;
    // Hands the current mixer configuration to the mixer.
    virtual void NewMixerConfiguration() = 0;
};

class cMixer : public cNetObject, public iDCAInputSideMixer
{
public:
    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfDCAs = 32;
    static constexpr int cNumberOfPAFLBuses = 10;
    static constexpr GAIN cMonoSumOffset = -1536; // -6 dB
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cFirstSentinel = 0xBFBC;
    static constexpr UWORD cSecondSentinel = 0xC0B0;

    // One input's settings, kept in battery-backed storage in this field order.
    struct sInputAttributes
    {
        bool mStereo;
        bool mLeft; // the even member of a stereo pair
        bool mGroupOn[cNumberOfMixes];
        bool mAuxOn[cNumberOfMixes];
        bool mAuxPre[cNumberOfMixes];
        sGainXFade mSendLevel[cNumberOfMixes];
        // Held at the left and the right mix's numbers of a stereo send.
        GAIN mAuxPanGainLeft[cNumberOfMixes];
        GAIN mAuxPanGainRight[cNumberOfMixes];
        sPanXFade mAuxPan[cNumberOfMixes];
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        sGainXFade mMainGain;
        GAIN mMainPanGainLeft;
        GAIN mMainPanGainRight;
        GAIN mCentreGain;
        GAIN mSurroundGainLeft;
        GAIN mSurroundGainRight;
        sPanXFade mImageControl1; // pan, or balance of a pair
        sPanXFade mImageControl2; // front to rear in 5.1
        eLCRMode mLCRMode;
        UWORD mDivergence;
        GAIN mLFESend;
        GAIN mNonLFELevel;
        bool mPAFLOn[cNumberOfPAFLBuses];
        bool mWedgeOn;
        bool mIEMOn;
        GAIN mPAFLPanGainLeft;
        GAIN mPAFLPanGainRight;
        GAIN mGroupPanGainLeft;
        GAIN mGroupPanGainRight;
        bool mDCAAssign[cNumberOfDCAs];

        void Reset();
        // Reset, then what the main mix mode changes: in "L C R" the pan
        // feeds the centre; with no mains (or an unknown mode) main on is off.
        void Reset(UBYTE mainMixMode);
        // Reset(mainMixMode) for a newly paired input: full-level pans (its
        // balance at the centre), no centre feed and "L R" mode.
        void ResetAsStereo(UBYTE mainMixMode);
        bool IsRightMember() const { return mStereo && !mLeft; }
        bool IsLeftMember() const { return mStereo && mLeft; }
    };

    // The kinds of channel parameter, in method order; "Input Mixer" and "FX
    // Return Mixer" number them each with their own table of ranges.
    enum eChannelParameter : int
    {
        eRawGain,
        eMainGain,
        eMainOn,
        eMainMonoOn,
        eMute,
        eImageControl1,
        eImageControl2,
        eLCRModeSetting,
        eDivergence,
        eLFESend,
        eNonLFELevel,
        ePAFLOn,
        eGroupOn,
        eAuxOn,
        eAuxPre,
        eSendLevel,
        eAuxPan,
        eInDCAGroup,
        eMutedByDCA,
        eWedgeOn,
        eIEMOn,
        eAllGroupOn,
        eAllAuxOn,
        eAllAuxPre,
        cNumberOfParameterKinds,
        eNoParameter = cNumberOfParameterKinds,
    };
    // One parameter: its kind, the input (0 for the all-input switches) and
    // the mix, PAFL bus or DCA (0 where there is none).
    struct sChannelParameter
    {
        eChannelParameter mKind = eNoParameter;
        UBYTE mInput = 0;
        UBYTE mIndex = 0;
    };
    // The methods of one kind: base + input x stride + index for the inputs below the count.
    struct sParameterRange
    {
        UWORD mBase;
        UWORD mStride;
        UBYTE mInputs;
    };
    using tParameterRanges = sParameterRange[cNumberOfParameterKinds];
    // The ranges of a protocol whose parameter families are the kinds, in
    // kind order ("Input Mixer"'s and "FX Return Mixer"'s).
    struct sFamilyRanges
    {
        template<typename tFamily>
        constexpr explicit sFamilyRanges(const ParameterFamily::sRow<tFamily> (&families)[cNumberOfParameterKinds])
        {
            for (int kind = 0; kind < cNumberOfParameterKinds; ++kind)
            {
                const ParameterFamily::sRow<tFamily>& row = families[kind];
                mRanges[kind] = {row.mBase, row.mSplit.mStride, UBYTE(row.mCount / row.mSplit.mStride)};
            }
        }
        tParameterRanges mRanges = {};
    };
    static sChannelParameter DecodeChannelParameter(const tParameterRanges& ranges, UWORD method);
    static UWORD ChannelParameterMethod(const tParameterRanges& ranges, const sChannelParameter& parameter);
    // Gains and positions travel as a word, everything else as a byte.
    static bool IsWordParameter(eChannelParameter kind);
    static bool IsAllChannelsSwitch(eChannelParameter kind)
    {
        return kind == eAllGroupOn || kind == eAllAuxOn || kind == eAllAuxPre;
    }

    cMixer(const char* name, UWORD parameterCount, cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas,
           const cDedodUriSceneSafesOrRecallFilter& recallFilter,
           const cDedodUriSceneSafesOrRecallFilter& updateFilter);
    ~cMixer() override;

    // Methods 15, 18 and 19; everything else goes to cNetObject.
    void EntrypointMessage(cKVNetMessage& message) override;
    // The ramp engine.
    void ActionTick() override;
    // The current value of a channel parameter; any other method goes to cNetObject.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    const sInputAttributes& GetInputAttributes(UBYTE input) const { return mAttributes[input]; }
    eMixType GetMixType(UBYTE mix) const { return mMixTypes[mix]; }
    UBYTE GetFirstMainMix() const { return mFirstMainMix; }
    UBYTE GetFirstPAFLMix() const { return mFirstPAFLMix; }
    GAIN GetRawGain(UBYTE input, UBYTE mix) const { return mRawGains[input * cNumberOfMixes + mix]; }

    // Setters. Each marks its tracking flag and, on the left member of a
    // stereo pair, copies the value to the right member.
    void SetMainGain(UBYTE input, GAIN gain);
    void SetMainMute(UBYTE input, bool mute);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, GAIN gain);
    void SetMainNonLFELevel(UBYTE input, GAIN gain);
    // These four leave SetThisInputsGains to the caller.
    void SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate);
    void SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate);
    void SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode);
    void SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate);
    void SetGroupSwitch(UBYTE input, UBYTE mix, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE mix, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE mix, bool pre);
    void SetAuxGain(UBYTE input, UBYTE mix, GAIN gain);
    void SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE mix, UWORD position, bool immediate,
                   bool noRecalculation);
    void SetAuxPanGains(sInputAttributes* attributes, UBYTE input, UBYTE mix, bool stereo, bool recalculate);
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);

    // The pan gains of an input (and of its right member) from its positions.
    void SetImageControlGains(sInputAttributes* attributes, UBYTE input);
    void Calculate5P1Surround(sInputAttributes* attributes, UBYTE input);

    // Raw gains: store and write when changed; the same and report; always
    // store, write and report.
    void SetRawGain(UBYTE input, UBYTE mix, GAIN gain);
    void SetRawGainAndInform(UBYTE input, UBYTE mix, GAIN gain);
    void SetRawGainAlwaysAndInform(UBYTE input, UBYTE mix, GAIN gain);
    // Every raw gain recomputed; what is not off is written and reported.
    void RefreshMixer();
    // All 64 raw gains of the input (and of its right member, with the same total).
    void SetThisInputsGains(UBYTE input);
    // One send changed: the one or two raw gains it can affect.
    void CalculateAndSetGains(UBYTE input, UBYTE mix, bool stereoInput, bool stereoMix);

    bool GetInputMute(UBYTE input) const { return mAttributes[input].mMute; }
    bool IsChannelMuted(UBYTE input) const { return GetInputMute(input) || IsChannelMutedByDCA(input); }
    bool IsChannelMutedByDCA(UBYTE input) const;
    // Fader plus the assigned DCA levels; off when one of them is off or muted.
    GAIN CalculateTotalMainGain(UBYTE input) const;
    GAIN CalculateGain(UBYTE input, UBYTE mix, GAIN total) const;

    // Every input back to its defaults and every raw gain off, then the
    // mix types rebuilt and every setting reported.
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);

    // DCA and PAFL state pushed by the DCA object.
    void SetDCAGroupGain(UBYTE dca, GAIN gain) override;
    void SetDCAGroupMute(UBYTE dca, bool mute) override;
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on) override;
    void CancelPAFLs(UBYTE bus, bool force) override;
    bool GetGlobalPAFLActive(UBYTE bus) const override;
    void SetAFLMode(bool afl, UBYTE bus) override;
    bool AreAnyInputsInDCAGroup(UBYTE dca) const override;
    void SetAFLTrim(GAIN trim, UBYTE bus);
    void MutePAFLBuss(bool mute, UBYTE bus);
    // From the concrete mixer (network, MIDI, ganging).
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    void SetPAFLState(UBYTE input, UBYTE bus, bool on);
    bool IsPAFLActive(UBYTE input, UBYTE bus) const;

    // Status record: 7 bytes, then per input the sends in configuration
    // order and the 47-byte main part.
    int GetStatusLength() const;
    // Sends the record of the given attributes to the asker with method 2.
    void GetStatus(const sInputAttributes* attributes, const cKVNetMessage& request);
    // Applies the record at offset; returns the offset after it, 0 when refused.
    int SetStatus(sInputAttributes* attributes, const cKVNetMessage& message, bool silent, bool force, int offset);
    void UpdateAbsoluteStatus(const cKVNetMessage& message);
    void UpdateRelativeStatus(const cKVNetMessage& message);
    void PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* scene,
                                    sInputAttributes* result);
    static GAIN AddRelativeGain(GAIN reference, GAIN scene, int live);
    void SetTrackingChanges(bool on);
    bool GetDirty() const;
    static bool IsSafe(bool a, bool b, bool recallFilter) { return recallFilter ? a && b : a || b; }
    const sInputSceneSafeRecallFilterBase& GetInputSceneSafeRecallFilterBase(bool recallFilter, UBYTE input) const;

protected:
    // The concrete mixer's reports and numbering.
    virtual void ConfigureInputStereoStatus() = 0;
    // The method ranges of every parameter kind.
    virtual const tParameterRanges& GetParameterRanges() const = 0;
    virtual void InformObjectsOfNewSettings() = 0;
    virtual const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(
        const cDedodUriSceneSafesOrRecallFilter& filter, UBYTE input) const = 0;

    // The level a send or the fader goes to, to every subscriber: a ramp is
    // reported with its target (InformChannelParameter reports the current level).
    void InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE mix);
    void InformObjectsOfNewMainGainSetting(UBYTE input);

    // ---- Channel parameters by kind (cMixerParameters.cpp) ----
    // A message of the concrete mixer: the status record, or a channel
    // parameter read, applied through ApplyReceivedParameter (an all-input
    // switch here) and relayed to the other subscribers; anything else goes
    // to cMixer::EntrypointMessage. what names the payload in traces.
    void HandleChannelMessage(cKVNetMessage& message, const char* what);
    // Applies a received value (and what follows it: ganging, MIDI echo);
    // false when it was not taken and is not to be relayed.
    virtual bool ApplyReceivedParameter(const sChannelParameter& parameter, UWORD value)
    {
        return ApplyChannelParameter(parameter, value);
    }
    sChannelParameter DecodeMethod(UWORD method) const { return DecodeChannelParameter(GetParameterRanges(), method); }
    UWORD MethodOf(const sChannelParameter& parameter) const
    {
        return ChannelParameterMethod(GetParameterRanges(), parameter);
    }
    // Applies a received value to one input with the setters: false (traced)
    // for a position or LCR mode out of range, or a kind that is not set so.
    bool ApplyChannelParameter(const sChannelParameter& parameter, UWORD value);
    // The value to every input whose switch differs, each change reported.
    void ApplyAllChannelsSwitch(const sChannelParameter& parameter, bool on);
    // The parameter's current value in its report encoding.
    UWORD ChannelParameterValue(const sChannelParameter& parameter) const;
    void InformChannelParameter(const sChannelParameter& parameter);
    void InformChannelParameter(const sChannelParameter& parameter, UWORD value);
    // Reports an input's PAFL, group, send and DCA settings, as a new
    // configuration does after its main settings.
    void InformChannelRoutingSettings(UBYTE input);
    void MuteChanged(UBYTE input) { InformChannelParameter({eMute, input, 0}); }
    void MutedByDCAChanged(UBYTE input, bool muted) { InformChannelParameter({eMutedByDCA, input, 0}, muted); }
    // After the channel's own mute came off: tells it (and its right member)
    // muted by a DCA where one still mutes it.
    void TellStillMutedByDCA(UBYTE input);
    void InformObjectsOfNewRawGain(UBYTE input, UBYTE mix) { InformChannelParameter({eRawGain, input, mix}); }

    sInputAttributes& Attributes(UBYTE input) { return mAttributes[input]; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mConfiguration; }
    cMixerDriver* GetDriver() const { return mDriver; }
    iPAFLArbiter* GetPAFLArbiter() const { return mDCAs; }
    const cPanLookup& GetPanLookup() const { return mPanLookup; }
    sInputSceneSafeRecallFilterBase& TrackingRecord(UBYTE input);
    bool IsTracking() const { return mTracking; }

private:
    // ---- Construction, setters, gains, reports, configuration (cMixer.cpp) ----
    void BuildMixTypes();
    // Both mixes of a stereo bus whose left mix is given (or the one mix).
    bool IsStereoLeftMix(UBYTE mix) const;
    void WriteRawGainIfChanged(UBYTE input, UBYTE mix, GAIN gain);
    // Stores, writes and reports off unless the raw gain is already off.
    void WriteRawGainOff(UBYTE input, UBYTE mix);
    // CalculateGain without the range checks.
    GAIN ComputeGain(UBYTE input, UBYTE mix, GAIN total) const;
    // The left member of a pair whose right member exists.
    bool HasRightMember(UBYTE input) const { return mAttributes[input].IsLeftMember() && input + 1 < mNumberOfInputs; }
    // Applies change to the input and, for a left member, to its right member.
    template<class Change>
    void ChangeInputAndRightMember(sInputAttributes* attributes, UBYTE input, Change change)
    {
        change(attributes[input]);
        if (attributes[input].IsLeftMember() && input + 1 < mNumberOfInputs)
            change(attributes[input + 1]);
    }
    // Range checks of numbers that come from messages: false (traced) when out of range.
    bool CheckInput(UBYTE input, const char* operation) const;
    bool CheckMix(UBYTE mix, const char* operation) const;
    bool CheckInputAndMix(UBYTE input, UBYTE mix, const char* operation) const;
    bool CheckPosition(UWORD position, const char* operation) const;
    // Starts the ramp of a pan position, or sets it at once without a cross-fade time.
    void StartPanRamp(sPanXFade& pan);
    // SetImageControl1 and 2: control of the input (and its right member) moves to position.
    void SetImageControl(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate,
                         sPanXFade sInputAttributes::*control, const char* operation);
    void InformGain(UWORD method, GAIN gain) { InformSubscribersUWORD(method, GainToUWORD(gain)); }
    // Checks the input, marks its tracking flag, applies change to it (and
    // its right member) and recomputes its raw gains.
    template<class Change>
    void ChangeChannelSetting(UBYTE input, const char* operation, bool sInputSceneSafeRecallFilterBase::*tracked,
                              Change change);
    // Applies change(attributes, mix) to the send of the mix (both mixes of a
    // stereo bus whose left mix has stereoLeftType) and recomputes its gains.
    template<class Change>
    void ChangeSendAndGains(UBYTE input, UBYTE mix, eMixType stereoLeftType, Change change);

    // ---- DCA and PAFL receiving side (cMixerDCA.cpp) ----
    // All raw gains of an input, or only the two mixes of a PAFL bus, each
    // with the input's own total.
    void RecalculateInput(UBYTE input);
    void RecalculatePAFLBus(UBYTE input, UBYTE bus);
    // The two mixes of a PAFL bus of one input with the given total.
    void WritePAFLBusGains(UBYTE input, UBYTE bus, GAIN total);
    // A bus of the current configuration (below the PAFL count and the 10 kept).
    bool IsPAFLBusInUse(UBYTE bus) const;
    bool CheckDCA(UBYTE dca, const char* operation) const;
    // False (traced) for a bus beyond the 10 kept; the caller then ignores it.
    bool CheckPAFLBus(UBYTE bus, const char* operation) const;
    // The PAFL bus of a PAFL mix, or cNumberOfPAFLBuses for one beyond them.
    UBYTE PAFLBusOfMix(UBYTE mix) const;
    GAIN ComputePAFLGain(UBYTE input, UBYTE mix, GAIN total) const;
    bool IsListenedToThroughDCA(UBYTE input, UBYTE bus) const;
    void MarkDCATracked(UBYTE input, UBYTE dca);

    // ---- Status, recall, scene updates and ramps (cMixerStatus.cpp) ----
protected:
    // Methods 10 (set status), 11 (get status) and 14 (recall through the
    // effective recall filter) for the concrete mixer's dispatch; false for
    // any other method.
    bool HandleStatusMessage(cKVNetMessage& message);

private:
    // What one input's recall works with; defined where it is used.
    struct sRecall;

    const sInputSceneSafeRecallFilterBase& FilterRecordFor(bool silent, UBYTE input) const;
    void RecallGroupOn(const sRecall& recall, UBYTE mix, bool stereo, bool on);
    void RecallAuxSend(const sRecall& recall, UBYTE mix, bool stereo, bool on, bool pre, GAIN level);
    void RecallAuxPan(const sRecall& recall, UBYTE mix, UBYTE position);
    void RecallMainPart(const sRecall& recall, cKVNetReader& reader);
    bool RecallImageControl(const sRecall& recall, sPanXFade sInputAttributes::*control, UBYTE position);
    void RecallDCAAssignments(const sRecall& recall, const bool (&assigned)[cNumberOfDCAs]);
    // One ramp step of an input; true when something moved.
    bool RampInput(UBYTE input);
    // The status record of attributes as the payload of mOutMessage; false
    // (traced) when it would not fit in one message.
    bool BuildStatusRecord(const sInputAttributes* attributes);
    // Live attributes for a scene update to work on.
    std::unique_ptr<sInputAttributes[]> CopyOfLiveAttributes() const;
    std::unique_ptr<sInputAttributes[]> DefaultAttributes() const;

    UBYTE mNumberOfInputs;
    cMixerDriver* mDriver;
    // The mixer's own copy; NewMixerConfiguration replaces it.
    sMixerConfigurationSettings mConfiguration;
    iPAFLArbiter* mDCAs;
    const cDedodUriSceneSafesOrRecallFilter& mRecallFilter;
    const cDedodUriSceneSafesOrRecallFilter& mUpdateFilter;
    cPanLookup mPanLookup;

    eMixType mMixTypes[cNumberOfMixes] = {};
    UBYTE mFirstMainMix = 0;
    UBYTE mFirstPAFLMix = 0;

    // In battery-backed storage: sentinel, the attributes, sentinel.
    UWORD* mFirstGuard = nullptr;
    sInputAttributes* mAttributes = nullptr;
    UWORD* mSecondGuard = nullptr;

    std::unique_ptr<sInputSceneSafeRecallFilterBase[]> mTrackingRecords;
    bool mTracking = false;

    GAIN mDCAGain[cNumberOfDCAs];
    bool mDCAMute[cNumberOfDCAs] = {};
    bool mDCAPAFL[cNumberOfDCAs][cNumberOfPAFLBuses] = {};
    bool mPAFLBusMuted[cNumberOfPAFLBuses] = {};
    bool mAFLMode[cNumberOfPAFLBuses] = {};
    GAIN mAFLTrim[cNumberOfPAFLBuses] = {};

    // numberOfInputs x 64, by input then mix.
    std::unique_ptr<GAIN[]> mRawGains;

    bool mRamping = false;
    int mTickCountdown = cRampStepTicks;
};
