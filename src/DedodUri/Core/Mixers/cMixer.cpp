/*
 * Turns the stored settings of each input into one raw gain per input and mix bus, and hands
 * changed gains to the driver and to listening objects. The configuration first gives each bus a
 * type; that type later decides which settings ComputeGain reads for it. A typical setter checks
 * its ranges, marks the tracking record, changes the input together with its right member and
 * recalculates the gains concerned. Pan setters work in two stages: positions become pan gains
 * inside the attributes, and those enter the raw gains when these are next calculated. The
 * settings live in battery-backed storage between two guard words, so they outlast the mixer,
 * while the raw gains are a plain cache that can be rebuilt from them.
 */
#include "DedodUri/Core/Mixers/cMixer.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/GainSum.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

#include <algorithm>
#include <type_traits>

// The attributes are kept in battery-backed storage as their bytes: a change
// of their layout would turn every user's stored settings into garbage.
static_assert(sizeof(cMixer::sInputAttributes) == 1316, "layout of the stored input attributes changed");
static_assert(std::is_trivially_copyable<cMixer::sInputAttributes>::value, "the stored attributes are plain bytes");

namespace MixerBaseDetail
{
// The mains of each main mix mode, in mix order.
constexpr int cMaxMains = 6;
// mCount is the number of buses taken, including places that hold eMixTypeNone. A mode with left,
// right, mono and one empty place takes 4 buses, so the PAFL buses start 4 after the first main,
// not 3.
struct sMainMixTypes
{
    int mCount;
    eMixType mTypes[cMaxMains];
};
// Indexed directly by mMainMixMode, so the rows have to stay in the order of the mode values. The
// first row has no mains and takes no bus.
constexpr sMainMixTypes cMainMixTypes[] = {
    {0, {}},
    {2, {eMixTypeMainLeft, eMixTypeMainRight}},
    {4, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeMonoSum, eMixTypeNone}},
    {4, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeMono, eMixTypeNone}},
    {4, {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeCentre, eMixTypeNone}},
    {6,
     {eMixTypeMainLeft, eMixTypeMainRight, eMixTypeCentre, eMixTypeLFE, eMixTypeLeftSurround, eMixTypeRightSurround}},
};
// Follows the table by itself, 6 for the rows above; BuildMixTypes uses it to keep an unknown mode
// from reading past the end.
constexpr int cNumberOfMainMixModes = sizeof cMainMixTypes / sizeof cMainMixTypes[0];

// The positions and pan gains of one input in the pan law's terms.
sImageControlPositions PositionsOf(const cMixer::sInputAttributes& attributes)
{
    sImageControlPositions positions;
    // The current positions are taken, not the targets, so gains calculated during a ramp belong
    // to the place the pan has reached so far.
    positions.mImageControl1 = attributes.mImageControl1.mCurrent;
    positions.mImageControl2 = attributes.mImageControl2.mCurrent;
    positions.mDivergence = attributes.mDivergence;
    positions.mLCRMode = attributes.mLCRMode;
    positions.mNonLFELevel = attributes.mNonLFELevel;
    return positions;
}

// The pan law starts from copies of the stored gains. A field it leaves alone therefore returns
// through StoreGains with its old value instead of an undefined one.
sImageControlGains GainsOf(const cMixer::sInputAttributes& attributes)
{
    sImageControlGains gains;
    gains.mMainLeft = attributes.mMainPanGainLeft;
    gains.mMainRight = attributes.mMainPanGainRight;
    gains.mCentre = attributes.mCentreGain;
    gains.mSurroundLeft = attributes.mSurroundGainLeft;
    gains.mSurroundRight = attributes.mSurroundGainRight;
    gains.mPAFLLeft = attributes.mPAFLPanGainLeft;
    gains.mPAFLRight = attributes.mPAFLPanGainRight;
    gains.mGroupLeft = attributes.mGroupPanGainLeft;
    gains.mGroupRight = attributes.mGroupPanGainRight;
    return gains;
}

// Mirror image of GainsOf: a gain added to one has to be added to the other, or the result of the
// pan law is lost on the way back.
void StoreGains(cMixer::sInputAttributes& attributes, const sImageControlGains& gains)
{
    attributes.mMainPanGainLeft = gains.mMainLeft;
    attributes.mMainPanGainRight = gains.mMainRight;
    attributes.mCentreGain = gains.mCentre;
    attributes.mSurroundGainLeft = gains.mSurroundLeft;
    attributes.mSurroundGainRight = gains.mSurroundRight;
    attributes.mPAFLPanGainLeft = gains.mPAFLLeft;
    attributes.mPAFLPanGainRight = gains.mPAFLRight;
    attributes.mGroupPanGainLeft = gains.mGroupLeft;
    attributes.mGroupPanGainRight = gains.mGroupRight;
}

// Gains from outside never go below off.
GAIN NotBelowOff(GAIN gain)
{
    return gain < GAIN_OFF ? GAIN_OFF : gain;
}
}

// ---------------------------------------------------------------------------
// Construction

cMixer::cMixer(const char* name, UWORD parameterCount, cNonVolatileStorageManager& storage, UBYTE numberOfInputs,
               cMixerDriver* driver, const sMixerConfigurationSettings& configuration, iPAFLArbiter* dcas,
               const cDedodUriSceneSafesOrRecallFilter& recallFilter,
               const cDedodUriSceneSafesOrRecallFilter& updateFilter)
    : cNetObject(name, parameterCount, true, false)
    , mNumberOfInputs(numberOfInputs)
    , mDriver(driver)
    , mConfiguration(configuration)
    , mDCAs(dcas)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mTrackingRecords(new sInputSceneSafeRecallFilterBase[numberOfInputs])
    , mRawGains(new GAIN[numberOfInputs * cNumberOfMixes])
{
    // The cache starts at off, the value against which WriteRawGainIfChanged compares the first
    // gain calculated for each crosspoint.
    std::fill(mRawGains.get(), mRawGains.get() + numberOfInputs * cNumberOfMixes, GAIN_OFF);
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), GAIN_OFF);

    // The settings are enclosed by a guard word on each side. No constructor runs on these blocks:
    // the casts take the bytes as they lie there, which is how the settings of the previous run
    // come back.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttributes = static_cast<sInputAttributes*>(storage.AllocateBBSRAM(sizeof(sInputAttributes) * numberOfInputs));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // With a wrong guard the contents may be anything, so each input gets its defaults. The guards
    // are written after the settings: if power fails during the reset, they are still wrong at the
    // next start and the reset is repeated.
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, name))
    {
        for (UBYTE input = 0; input < mNumberOfInputs; ++input)
            mAttributes[input].Reset(mConfiguration.mMainMixMode);
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
    // Needs mConfiguration, which the initializer list has already set. Until this call mMixTypes
    // has no usable contents, and the gain calculation depends on it.
    BuildMixTypes();
}

// The stored attributes are not released here, because they belong to the non-volatile storage and
// have to survive the mixer.
cMixer::~cMixer() = default;

// Defaults that do not depend on the main mix mode. The pan gains are written as finished results,
// without asking the pan law, so whoever changes a default position here has to change the gains
// belonging to it as well.
void cMixer::sInputAttributes::Reset()
{
    mStereo = false;
    mLeft = false;
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        // A group has no level of its own and therefore starts switched off. An aux send starts
        // switched on but with its level at off, so raising the level is enough to make it heard.
        mGroupOn[mix] = false;
        mAuxOn[mix] = true;
        mAuxPre[mix] = false;
        mSendLevel[mix].Set(GAIN_OFF);
        mAuxPanGainLeft[mix] = -1024;
        mAuxPanGainRight[mix] = -1024;
        mAuxPan[mix].Set(sPanXFade::cCentre);
    }
    mMainOn = true;
    mMainMonoOn = true;
    mMute = false;
    mMainGain.Set(GAIN_OFF);
    mMainPanGainLeft = -1024;
    mMainPanGainRight = -1024;
    mCentreGain = GAIN_OFF;
    mSurroundGainLeft = GAIN_OFF;
    mSurroundGainRight = GAIN_OFF;
    mImageControl1.Set(sPanXFade::cCentre);
    mImageControl2.Set(0);
    mLCRMode = eLCRModeLCR;
    mDivergence = 0x4AFF;
    mLFESend = GAIN_OFF;
    mNonLFELevel = 0;
    std::fill(std::begin(mPAFLOn), std::end(mPAFLOn), false);
    mWedgeOn = false;
    mIEMOn = false;
    mPAFLPanGainLeft = -1024;
    mPAFLPanGainRight = -1024;
    mGroupPanGainLeft = -1024;
    mGroupPanGainRight = -1024;
    std::fill(std::begin(mDCAAssign), std::end(mDCAAssign), false);
}

void cMixer::sInputAttributes::Reset(UBYTE mainMixMode)
{
    // The general defaults come first, since the lines below only correct what differs in some
    // modes; run afterwards, they would undo the corrections.
    Reset();
    if (mainMixMode == eMainMixLCR)
    {
        // An LCR pan at its centre feeds only the centre.
        mMainPanGainLeft = GAIN_OFF;
        mMainPanGainRight = GAIN_OFF;
        mCentreGain = 0;
    }
    else if (mainMixMode == eMainMixNone || mainMixMode > eMainMix51Surround)
    {
        // Without mains there is nothing to feed. A mode value above 5.1 surround is treated the
        // same way.
        mMainOn = false;
    }
}

void cMixer::sInputAttributes::ResetAsStereo(UBYTE mainMixMode)
{
    // A pair is balanced, not panned: each member feeds its own side at gain 0, where a single
    // input in the centre feeds both sides at -1024. mStereo and mLeft are still false afterwards,
    // so joining the pair is not done here.
    Reset(mainMixMode);
    mMainPanGainLeft = 0;
    mMainPanGainRight = 0;
    mCentreGain = GAIN_OFF;
    mGroupPanGainLeft = 0;
    mGroupPanGainRight = 0;
    // Goes with the centre gain set to off above: the pair feeds left and right and leaves the
    // centre empty.
    mLCRMode = eLCRModeLR;
    std::fill(std::begin(mAuxPanGainLeft), std::end(mAuxPanGainLeft), GAIN(0));
    std::fill(std::begin(mAuxPanGainRight), std::end(mAuxPanGainRight), GAIN(0));
}

// Numbers the buses in a fixed order: mono groups, stereo groups, mono sends, stereo sends, mains,
// PAFLs. With 2 mono groups, 1 stereo group, 2 mono auxes, 1 stereo aux, left and right mains and
// 1 PAFL, these take mixes 0-1, 2-3, 4-5, 6-7, 8-9 and 10-11; mFirstMainMix becomes 8 and
// mFirstPAFLMix 10. Stored sends are indexed by these numbers, so another layout gives them
// another meaning.
void cMixer::BuildMixTypes()
{
    std::fill(std::begin(mMixTypes), std::end(mMixTypes), eMixTypeNone);
    int next = 0;
    // Counts on even when the array is full, dropping the type. The total then shows both that the
    // configuration does not fit and how many buses it would need.
    const auto add = [this, &next](eMixType type) {
        if (next < cNumberOfMixes)
            mMixTypes[next] = type;
        ++next;
    };
    const auto addPairs = [&add](int pairs, eMixType left, eMixType right) {
        for (int pair = 0; pair < pairs; ++pair)
        {
            add(left);
            add(right);
        }
    };
    const sMixerConfigurationSettings& configuration = mConfiguration;
    for (int group = 0; group < configuration.mNumberOfMonoGroups; ++group)
        add(eMixTypeMonoGroup);
    addPairs(configuration.mNumberOfStereoGroups, eMixTypeStereoGroupLeft, eMixTypeStereoGroupRight);
    for (int aux = 0; aux < configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes; ++aux)
        add(eMixTypeMonoAux);
    addPairs(configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes, eMixTypeStereoAuxLeft,
             eMixTypeStereoAuxRight);

    // Limited to cNumberOfMixes, one past the last bus, when the groups and auxes have used up the
    // buses. A loop from this value then finds no mix.
    mFirstMainMix = UBYTE(std::min(next, cNumberOfMixes));
    // An unknown mode adds no mains, so the PAFL buses directly follow the auxes.
    if (configuration.mMainMixMode < MixerBaseDetail::cNumberOfMainMixModes)
    {
        const MixerBaseDetail::sMainMixTypes& mains = MixerBaseDetail::cMainMixTypes[configuration.mMainMixMode];
        for (int main = 0; main < mains.mCount; ++main)
            add(mains.mTypes[main]);
    }
    else
    {
        KV_ERR("Unknown Main Mix Mode");
    }

    mFirstPAFLMix = UBYTE(std::min(next, cNumberOfMixes));
    addPairs(configuration.mNumberOfPAFLs, eMixTypePAFLLeft, eMixTypePAFLRight);
    if (next > cNumberOfMixes)
        KV_ERR("%s: the mixer configuration needs %d mix buses, only %d exist", GetName(), next, cNumberOfMixes);
}

bool cMixer::IsStereoLeftMix(UBYTE mix) const
{
    // When the layout has been cut off, the last bus can be a left half without its right one.
    // Refusing it lets callers use mix + 1 without a test of their own.
    if (mix + 1 >= cNumberOfMixes)
        return false;
    // Only groups and auxes count here; the left main and left PAFL buses give false.
    return mMixTypes[mix] == eMixTypeStereoGroupLeft || mMixTypes[mix] == eMixTypeStereoAuxLeft;
}

// ---------------------------------------------------------------------------
// Range checks

bool cMixer::CheckInput(UBYTE input, const char* operation) const
{
    if (input < mNumberOfInputs)
        return true;
    KV_ERR("%s: %s for input %d ignored, the mixer has %d inputs", GetName(), operation, input, mNumberOfInputs);
    return false;
}

bool cMixer::CheckMix(UBYTE mix, const char* operation) const
{
    if (mix < cNumberOfMixes)
        return true;
    KV_ERR("%s: %s for mix %d ignored, there are %d mixes", GetName(), operation, mix, cNumberOfMixes);
    return false;
}

bool cMixer::CheckInputAndMix(UBYTE input, UBYTE mix, const char* operation) const
{
    // The mix is not tested when the input is already wrong, so a bad call is logged once.
    return CheckInput(input, operation) && CheckMix(mix, operation);
}

bool cMixer::CheckPosition(UWORD position, const char* operation) const
{
    // Only the high byte is compared, the low byte may hold anything: 0x4AFF counts as position
    // 74.
    if ((position >> 8) <= cPanLookup::cMaxPosition)
        return true;
    KV_ERR("%s: %s to position %d ignored, the last one is %d", GetName(), operation, position >> 8,
           cPanLookup::cMaxPosition);
    return false;
}

// ---------------------------------------------------------------------------
// Setters

template<class Change>
void cMixer::ChangeChannelSetting(UBYTE input, const char* operation, bool sInputSceneSafeRecallFilterBase::*tracked,
                                  Change change)
{
    // Has to come first, as the steps below use input as an index without testing it again.
    if (!CheckInput(input, operation))
        return;
    // The mark goes to the addressed input alone, although the change also reaches its right
    // member. It is set even if the new value equals the old one.
    TrackingRecord(input).*tracked = true;
    ChangeInputAndRightMember(mAttributes, input, change);
    SetThisInputsGains(input);
}

void cMixer::SetMainGain(UBYTE input, GAIN gain)
{
    ChangeChannelSetting(input, "main gain", &sInputSceneSafeRecallFilterBase::mGain,
                         [gain](sInputAttributes& a) { a.mMainGain.Set(MixerBaseDetail::NotBelowOff(gain)); });
}

void cMixer::SetMainMute(UBYTE input, bool mute)
{
    ChangeChannelSetting(input, "mute", &sInputSceneSafeRecallFilterBase::mMute,
                         [mute](sInputAttributes& a) { a.mMute = mute; });
    // ChangeChannelSetting does not tell whether it refused the input. The range is compared
    // directly here, because CheckInput would log the same error a second time.
    if (!mute && input < mNumberOfInputs)
        TellStillMutedByDCA(input);
}

// A new-settings report tells a channel muted by itself as not muted by a
// DCA; once its own mute is off, a muted DCA (or mute group) it belongs to is
// what still silences it, and its strip is told so.
void cMixer::TellStillMutedByDCA(UBYTE input)
{
    if (IsChannelMutedByDCA(input))
        MutedByDCAChanged(input, true);
    // May lie one past the last input; it is used only after HasRightMember has confirmed the
    // pair. Both members are asked separately, since each has its own DCA assignments.
    const UBYTE right = UBYTE(input + 1);
    if (HasRightMember(input) && IsChannelMutedByDCA(right))
        MutedByDCAChanged(right, true);
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    ChangeChannelSetting(input, "main on", &sInputSceneSafeRecallFilterBase::mMainOn,
                         [on](sInputAttributes& a) { a.mMainOn = on; });
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    // Marks mMainOn, the same mark SetMainOnSwitch uses, so the tracking record does not tell the
    // two switches apart.
    ChangeChannelSetting(input, "main mono on", &sInputSceneSafeRecallFilterBase::mMainOn,
                         [on](sInputAttributes& a) { a.mMainMonoOn = on; });
}

void cMixer::SetMainLFESend(UBYTE input, GAIN gain)
{
    ChangeChannelSetting(input, "LFE send", &sInputSceneSafeRecallFilterBase::mGain,
                         [gain](sInputAttributes& a) { a.mLFESend = MixerBaseDetail::NotBelowOff(gain); });
}

void cMixer::SetMainNonLFELevel(UBYTE input, GAIN gain)
{
    // Written out instead of using ChangeChannelSetting because a step has to fit in between:
    // Calculate5P1Surround turns the new level into surround gains, and SetThisInputsGains then
    // reads those. In the other order the matrix would get the gains of the old level.
    if (!CheckInput(input, "non-LFE level"))
        return;
    TrackingRecord(input).mGain = true;
    ChangeInputAndRightMember(mAttributes, input,
                              [gain](sInputAttributes& a) { a.mNonLFELevel = MixerBaseDetail::NotBelowOff(gain); });
    Calculate5P1Surround(mAttributes, input);
    SetThisInputsGains(input);
}

void cMixer::StartPanRamp(sPanXFade& pan)
{
    // Without a cross-fade time CalculateFrameDelta jumps straight to the target.
    pan.CalculateFrameDelta();
    // mRamping is only raised here, never cleared: a pan that is already at its target says
    // nothing about ramps still running elsewhere.
    if (pan.IsRamping())
        mRamping = true;
}

void cMixer::SetImageControl(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate,
                             sPanXFade sInputAttributes::*control, const char* operation)
{
    // Shared by both image controls, with the member pointer choosing which one moves. It renews
    // the pan gains inside attributes but writes no raw gain, so the matrix follows only when the
    // gains are calculated afterwards, for example by SetThisInputsGains.
    if (!CheckInput(input, operation) || !CheckPosition(position, operation))
        return;
    // A pair is panned through its left member.
    if (attributes[input].IsRightMember())
        return;
    // Comes after the refusals above, so an ignored call leaves no mark.
    TrackingRecord(input).mImageControls = true;
    ChangeInputAndRightMember(attributes, input, [this, position, immediate, control](sInputAttributes& a) {
        sPanXFade& pan = a.*control;
        // Has to be in place before StartPanRamp, which works out the step towards it.
        pan.mTarget = position;
        if (immediate)
            pan.Set(position);
        else
            StartPanRamp(pan);
    });
    // If a ramp has just started, this still gives the gains of the current position; the target's
    // gains need further calculations as the pan moves.
    SetImageControlGains(attributes, input);
}

void cMixer::SetImageControl1(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate)
{
    SetImageControl(attributes, input, position, immediate, &sInputAttributes::mImageControl1, "image control 1");
}

void cMixer::SetImageControl2(sInputAttributes* attributes, UBYTE input, UWORD position, bool immediate)
{
    SetImageControl(attributes, input, position, immediate, &sInputAttributes::mImageControl2, "image control 2");
}

void cMixer::SetLCRMode(sInputAttributes* attributes, UBYTE input, eLCRMode mode)
{
    if (!CheckInput(input, "LCR mode"))
        return;
    // An enum parameter can carry a value outside its enumerators, for instance one cast from a
    // received number, so both ends are tested.
    if (mode < eLCRModeLR || mode > eLCRModeLCRPlus)
    {
        KV_ERR("%s: unknown LCR mode %d for input %d ignored", GetName(), int(mode), input);
        return;
    }
    TrackingRecord(input).mImageControls = true;
    ChangeInputAndRightMember(attributes, input, [mode](sInputAttributes& a) { a.mLCRMode = mode; });
    SetImageControlGains(attributes, input);
}

void cMixer::SetMainDivergence(sInputAttributes* attributes, UBYTE input, UWORD position, bool /*immediate*/)
{
    if (!CheckInput(input, "divergence") || !CheckPosition(position, "divergence"))
        return;
    TrackingRecord(input).mImageControls = true;
    // Divergence is a plain value without a cross-fade, so it takes effect at once whatever the
    // caller asks for.
    ChangeInputAndRightMember(attributes, input, [position](sInputAttributes& a) { a.mDivergence = position; });
    SetImageControlGains(attributes, input);
}

// Callers have to check input and mix first, as mMixTypes is indexed straight away. stereoLeftType
// keeps a group switch from spreading over an aux pair and the reverse. If mixes 6 and 7 are a
// stereo aux, a level set on 6 is written to 6 and 7, for the input and its right member; a level
// set on 7 is written to 7 alone.
template<class Change>
void cMixer::ChangeSendAndGains(UBYTE input, UBYTE mix, eMixType stereoLeftType, Change change)
{
    // Both mixes of a stereo bus hold the send's settings.
    const bool stereoMix = mMixTypes[mix] == stereoLeftType && IsStereoLeftMix(mix);
    ChangeInputAndRightMember(mAttributes, input, [mix, stereoMix, &change](sInputAttributes& a) {
        change(a, mix);
        if (stereoMix)
            change(a, UBYTE(mix + 1));
    });
    CalculateAndSetGains(input, mix, HasRightMember(input), stereoMix);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE mix, bool on)
{
    if (!CheckInputAndMix(input, mix, "group on"))
        return;
    // For a stereo bus only the addressed mix is marked, although both halves change.
    TrackingRecord(input).mGroupRouting[mix] = true;
    ChangeSendAndGains(input, mix, eMixTypeStereoGroupLeft, [on](sInputAttributes& a, UBYTE m) { a.mGroupOn[m] = on; });
}

void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE mix, bool on)
{
    if (!CheckInputAndMix(input, mix, "aux on"))
        return;
    TrackingRecord(input).mSendOn[mix] = true;
    ChangeSendAndGains(input, mix, eMixTypeStereoAuxLeft, [on](sInputAttributes& a, UBYTE m) { a.mAuxOn[m] = on; });
}

void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE mix, bool pre)
{
    if (!CheckInputAndMix(input, mix, "aux pre"))
        return;
    // The pre switch has no mark of its own in use here: it counts as a change of the send level.
    TrackingRecord(input).mSendLevel[mix] = true;
    ChangeSendAndGains(input, mix, eMixTypeStereoAuxLeft, [pre](sInputAttributes& a, UBYTE m) { a.mAuxPre[m] = pre; });
}

void cMixer::SetAuxGain(UBYTE input, UBYTE mix, GAIN gain)
{
    if (!CheckInputAndMix(input, mix, "send level"))
        return;
    TrackingRecord(input).mSendLevel[mix] = true;
    const GAIN level = MixerBaseDetail::NotBelowOff(gain);
    ChangeSendAndGains(input, mix, eMixTypeStereoAuxLeft,
                       [level](sInputAttributes& a, UBYTE m) { a.mSendLevel[m].Set(level); });
}

void cMixer::SetAuxPan(sInputAttributes* attributes, UBYTE input, UBYTE mix, UWORD position, bool immediate,
                       bool noRecalculation)
{
    if (!CheckInputAndMix(input, mix, "aux pan") || !CheckPosition(position, "aux pan"))
        return;
    TrackingRecord(input).mSendPan[mix] = true;
    // Only this input's pan of this mix moves. A right member's position stays as it is; it
    // receives the resulting gains in SetAuxPanGains.
    sPanXFade& pan = attributes[input].mAuxPan[mix];
    pan.mTarget = position;
    if (immediate)
    {
        pan.Set(position);
        SetAuxPanGains(attributes, input, mix, attributes[input].mStereo, !noRecalculation);
    }
    else
    {
        StartPanRamp(pan);
        // Without a cross-fade time the pan is already at its target and no ramp follows that
        // could renew the gains, so they are calculated right here. A pan that does ramp keeps its
        // old gains for now.
        if (!pan.IsRamping())
            SetAuxPanGains(attributes, input, mix, attributes[input].mStereo, !noRecalculation);
    }
}

void cMixer::SetAuxPanGains(sInputAttributes* attributes, UBYTE input, UBYTE mix, bool stereo, bool recalculate)
{
    if (!CheckInputAndMix(input, mix, "aux pan gains"))
        return;
    // The right gain is stored under the next mix, because ComputeGain reads mAuxPanGainRight at
    // the index of the right bus. For mixes 6 and 7 the left gain goes to entry 6 and the right
    // gain to entry 7.
    if (mix + 1 >= cNumberOfMixes)
    {
        KV_ERR("%s: aux pan of input %d on the last mix %d has no right mix", GetName(), input, mix);
        return;
    }
    sInputAttributes& a = attributes[input];
    GAIN left = a.mAuxPanGainLeft[mix];
    GAIN right = a.mAuxPanGainRight[mix + 1];
    const UBYTE position = a.mAuxPan[mix].Position();
    // A pair uses the balance table, a single input the pan table. If the lookup refuses the
    // position, the stored gains and the matrix stay as they were.
    if (!(stereo ? mPanLookup.GetBalanceGains(left, right, position) : mPanLookup.GetPanGains(left, right, position)))
        return;
    a.mAuxPanGainLeft[mix] = left;
    a.mAuxPanGainRight[mix + 1] = right;
    if (stereo)
    {
        // A pair's right member sends with the left member's balance.
        if (a.IsLeftMember() && input + 1 < mNumberOfInputs)
        {
            attributes[input + 1].mAuxPanGainLeft[mix] = left;
            attributes[input + 1].mAuxPanGainRight[mix + 1] = right;
        }
    }
    // CalculateAndSetGains reads mAttributes, so recalculating picks up the new gains only if
    // attributes is that same array. Callers that renew the raw gains later in one go can pass
    // false.
    if (recalculate)
        CalculateAndSetGains(input, mix, stereo && HasRightMember(input), mMixTypes[mix] == eMixTypeStereoAuxLeft);
}

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    // Stores the switch for the pair and marks it, but starts no gain calculation, unlike the
    // channel settings above.
    if (!CheckInput(input, "wedge on"))
        return;
    TrackingRecord(input).mIEMWedge = true;
    ChangeInputAndRightMember(mAttributes, input, [on](sInputAttributes& a) { a.mWedgeOn = on; });
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input, "IEM on"))
        return;
    TrackingRecord(input).mIEMWedge = true;
    ChangeInputAndRightMember(mAttributes, input, [on](sInputAttributes& a) { a.mIEMOn = on; });
}

void cMixer::SetImageControlGains(sInputAttributes* attributes, UBYTE input)
{
    if (!CheckInput(input, "pan gains"))
        return;
    // A right member's gains come from its pair, through the left member.
    if (attributes[input].IsRightMember() && input > 0 && attributes[input - 1].IsLeftMember())
        --input;
    // A right member whose neighbour is not a left member has not been redirected, and is
    // calculated as a single input from here on.
    sInputAttributes& a = attributes[input];
    const sImageControlPositions positions = MixerBaseDetail::PositionsOf(a);
    sImageControlGains gains = MixerBaseDetail::GainsOf(a);
    if (a.IsLeftMember() && input + 1 < mNumberOfInputs)
    {
        sInputAttributes& right = attributes[input + 1];
        const sImageControlPositions rightPositions = MixerBaseDetail::PositionsOf(right);
        sImageControlGains rightGains = MixerBaseDetail::GainsOf(right);
        // The law gets both members' positions and works on copies of both sets of gains, which
        // are then stored together so that the pair stays consistent.
        ImageControlLaw::SetImageControlGains(mPanLookup, mConfiguration.mMainMixMode, positions, gains,
                                              &rightPositions, &rightGains);
        MixerBaseDetail::StoreGains(right, rightGains);
    }
    else
    {
        ImageControlLaw::SetImageControlGains(mPanLookup, mConfiguration.mMainMixMode, positions, gains);
    }
    MixerBaseDetail::StoreGains(a, gains);
}

void cMixer::Calculate5P1Surround(sInputAttributes* attributes, UBYTE input)
{
    if (!CheckInput(input, "surround gains"))
        return;
    // Outside 5.1 the non-LFE level and the front-to-rear position feed
    // nothing: the 5.1 law must not replace the pan gains of the other modes.
    if (mConfiguration.mMainMixMode != eMainMix51Surround)
        return;
    if (attributes[input].IsRightMember() && input > 0 && attributes[input - 1].IsLeftMember())
        --input;
    sInputAttributes& a = attributes[input];
    sImageControlGains gains = MixerBaseDetail::GainsOf(a);
    if (a.IsLeftMember() && input + 1 < mNumberOfInputs)
    {
        sImageControlGains rightGains = MixerBaseDetail::GainsOf(attributes[input + 1]);
        // The pair is placed by the left member's positions alone; the right member contributes
        // only its gains to be updated.
        ImageControlLaw::Calculate5P1Surround(mPanLookup, MixerBaseDetail::PositionsOf(a), gains, &rightGains);
        MixerBaseDetail::StoreGains(attributes[input + 1], rightGains);
    }
    else
    {
        ImageControlLaw::Calculate5P1Surround(mPanLookup, MixerBaseDetail::PositionsOf(a), gains);
    }
    MixerBaseDetail::StoreGains(a, gains);
}

// ---------------------------------------------------------------------------
// Raw gains

void cMixer::WriteRawGainIfChanged(UBYTE input, UBYTE mix, GAIN gain)
{
    // One row of cNumberOfMixes gains per input: input 2, mix 5 is entry 2 * cNumberOfMixes + 5.
    // Nothing is range-checked here, since a mix too high would silently hit the next input's row;
    // callers guarantee both indices.
    GAIN& stored = mRawGains[input * cNumberOfMixes + mix];
    if (stored == gain)
        return;
    // Stored before the report goes out, because the report carries only input and mix and not the
    // gain itself.
    stored = gain;
    // A mixer without a driver still keeps and reports its gains.
    if (mDriver)
        mDriver->SetMatrixGain(input, mix, gain, 0);
    InformObjectsOfNewRawGain(input, mix);
}

void cMixer::WriteRawGainOff(UBYTE input, UBYTE mix)
{
    WriteRawGainIfChanged(input, mix, GAIN_OFF);
}

void cMixer::SetRawGain(UBYTE input, UBYTE mix, GAIN gain)
{
    if (!CheckInputAndMix(input, mix, "raw gain"))
        return;
    // Same comparison and write as WriteRawGainIfChanged, but without a report to other objects.
    GAIN& stored = mRawGains[input * cNumberOfMixes + mix];
    if (stored == gain)
        return;
    stored = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, mix, gain, 0);
}

void cMixer::SetRawGainAndInform(UBYTE input, UBYTE mix, GAIN gain)
{
    if (!CheckInputAndMix(input, mix, "raw gain"))
        return;
    WriteRawGainIfChanged(input, mix, gain);
}

void cMixer::SetRawGainAlwaysAndInform(UBYTE input, UBYTE mix, GAIN gain)
{
    if (!CheckInputAndMix(input, mix, "raw gain"))
        return;
    // No comparison with the cache: the driver is written even if the gain seems unchanged.
    // NewMixerConfiguration relies on this to switch each crosspoint off for certain.
    mRawGains[input * cNumberOfMixes + mix] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, mix, gain, 0);
    InformObjectsOfNewRawGain(input, mix);
}

void cMixer::RefreshMixer()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        // Does not depend on the mix, so it is calculated once per input instead of once per
        // crosspoint.
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
        {
            // Forgets the cached gain, so that a crosspoint with a gain other than off counts as
            // changed and is sent and reported again.
            mRawGains[input * cNumberOfMixes + mix] = GAIN_OFF;
            WriteRawGainIfChanged(input, mix, ComputeGain(input, mix, total));
        }
    }
}

void cMixer::SetThisInputsGains(UBYTE input)
{
    if (!CheckInput(input, "gains"))
        return;
    // One total serves both members of a pair, taken from the fader and DCAs of the addressed
    // input. Called for a right member, only that member's row is renewed.
    const GAIN total = CalculateTotalMainGain(input);
    const bool pair = HasRightMember(input);
    for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
    {
        WriteRawGainIfChanged(input, mix, ComputeGain(input, mix, total));
        if (pair)
            WriteRawGainIfChanged(UBYTE(input + 1), mix, ComputeGain(UBYTE(input + 1), mix, total));
    }
}

// Renews only the crosspoints one send can affect. For pair 4/5 on stereo mix 6/7 it calculates 4
// to 6 and 5 to 7, and switches off the crossed ones, 5 to 6 and 4 to 7. A single input 4 feeds
// both 6 and 7. On a mono mix both members of a pair are calculated.
void cMixer::CalculateAndSetGains(UBYTE input, UBYTE mix, bool stereoInput, bool stereoMix)
{
    if (!CheckInputAndMix(input, mix, "send gains"))
        return;
    const GAIN total = CalculateTotalMainGain(input);
    // Only a left member has a right member to look after.
    const bool pair = stereoInput && HasRightMember(input);
    const UBYTE right = UBYTE(input + 1);
    WriteRawGainIfChanged(input, mix, ComputeGain(input, mix, total));
    if (stereoMix && mix + 1 < cNumberOfMixes)
    {
        const UBYTE rightMix = UBYTE(mix + 1);
        if (pair)
        {
            WriteRawGainIfChanged(right, rightMix, ComputeGain(right, rightMix, total));
            WriteRawGainOff(right, mix);
            WriteRawGainOff(input, rightMix);
        }
        else
        {
            WriteRawGainIfChanged(input, rightMix, ComputeGain(input, rightMix, total));
        }
    }
    else if (pair)
    {
        WriteRawGainIfChanged(right, mix, ComputeGain(right, mix, total));
    }
}

// ---------------------------------------------------------------------------
// Gain arithmetic

bool cMixer::IsChannelMutedByDCA(UBYTE input) const
{
    if (!CheckInput(input, "muted by DCA"))
        return false;
    const sInputAttributes& a = mAttributes[input];
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        if (a.mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return false;
}

GAIN cMixer::CalculateTotalMainGain(UBYTE input) const
{
    if (!CheckInput(input, "total gain"))
        return GAIN_OFF;
    const sInputAttributes& a = mAttributes[input];
    // Uses the fader's current value, so a moving fader is heard on its way and not only at its
    // target.
    return GainSum::AddDCAs(a.mMainGain.mCurrent, a.mDCAAssign, mDCAGain, mDCAMute);
}

GAIN cMixer::CalculateGain(UBYTE input, UBYTE mix, GAIN total) const
{
    // The checked way in for callers with untested numbers; ComputeGain indexes without looking.
    if (!CheckInputAndMix(input, mix, "gain"))
        return GAIN_OFF;
    return ComputeGain(input, mix, total);
}

// Works out one crosspoint from the settings without changing anything, so it can be called at any
// time and in any order. The bus type selects the switches that can silence it and the gains that
// are added to the total.
GAIN cMixer::ComputeGain(UBYTE input, UBYTE mix, GAIN total) const
{
    const sInputAttributes& a = mAttributes[input];
    // Both members of a pair reach a mono bus and are summed there, so each gets this offset. A
    // single input gets none.
    const int stereoOffset = a.mStereo ? cMonoSumOffset : 0;
    const eMixType type = mMixTypes[mix];
    switch (type)
    {
    case eMixTypeMonoGroup:
        if (!a.mGroupOn[mix] || a.mMute)
            return GAIN_OFF;
        return GainSum::Add(total, stereoOffset);
    case eMixTypeStereoGroupLeft:
    case eMixTypeStereoGroupRight:
    {
        const bool left = type == eMixTypeStereoGroupLeft;
        // A left member never feeds a right bus, nor a right member a left one; an input outside a
        // pair passes both tests and feeds both sides.
        if ((left ? a.IsRightMember() : a.IsLeftMember()) || !a.mGroupOn[mix] || a.mMute)
            return GAIN_OFF;
        return GainSum::Add(total, left ? a.mGroupPanGainLeft : a.mGroupPanGainRight);
    }
    case eMixTypeMonoAux:
    case eMixTypeStereoAuxLeft:
    case eMixTypeStereoAuxRight:
    {
        // DCA mutes are tested explicitly because a pre-fader send does not use the total, so a
        // mute contained in it would not reach the send.
        if (!a.mAuxOn[mix] || a.mMute || IsChannelMutedByDCA(input))
            return GAIN_OFF;
        // A pre-fader send ignores the fader and the DCA levels.
        const int fader = a.mAuxPre[mix] ? 0 : total;
        // With total -600 and send level -300, a post-fader send adds -600 and -300, a pre-fader
        // send 0 and -300, each with the mono offset on top if the input is stereo.
        if (type == eMixTypeMonoAux)
            return GainSum::Add(fader, a.mSendLevel[mix].mCurrent, stereoOffset);
        const bool left = type == eMixTypeStereoAuxLeft;
        if (left ? a.IsRightMember() : a.IsLeftMember())
            return GAIN_OFF;
        return GainSum::Add(fader, a.mSendLevel[mix].mCurrent, left ? a.mAuxPanGainLeft[mix] : a.mAuxPanGainRight[mix]);
    }
    case eMixTypeMainLeft:
    case eMixTypeMainRight:
    {
        const bool left = type == eMixTypeMainLeft;
        if ((left ? a.IsRightMember() : a.IsLeftMember()) || a.mMute || !a.mMainOn)
            return GAIN_OFF;
        return GainSum::Add(total, left ? a.mMainPanGainLeft : a.mMainPanGainRight);
    }
    case eMixTypeCentre:
        if (a.mMute || !a.mMainOn)
            return GAIN_OFF;
        // Both members of a pair feed the centre, each with its own centre gain from the pan law,
        // so the mono offset is not added.
        return GainSum::Add(total, a.mCentreGain);
    // The mono bus has its own on switch and can play while the mains are off. The mono sum
    // further down follows mMainOn instead.
    case eMixTypeMono:
        if (a.mMute || !a.mMainMonoOn)
            return GAIN_OFF;
        return GainSum::Add(total, stereoOffset);
    case eMixTypeMonoSum:
        if (a.mMute || !a.mMainOn)
            return GAIN_OFF;
        return GainSum::Add(total, stereoOffset);
    case eMixTypeLFE:
        if (a.mMute || !a.mMainOn)
            return GAIN_OFF;
        return GainSum::Add(total, a.mLFESend, stereoOffset);
    case eMixTypeLeftSurround:
    case eMixTypeRightSurround:
    {
        const bool left = type == eMixTypeLeftSurround;
        if ((left ? a.IsRightMember() : a.IsLeftMember()) || a.mMute || !a.mMainOn)
            return GAIN_OFF;
        return GainSum::Add(total, left ? a.mSurroundGainLeft : a.mSurroundGainRight);
    }
    case eMixTypePAFLLeft:
    case eMixTypePAFLRight:
        return ComputePAFLGain(input, mix, total);
    // Reserved places and unused buses have eMixTypeNone and stay silent.
    default:
        return GAIN_OFF;
    }
}

// ---------------------------------------------------------------------------
// Configuration

void cMixer::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    // Tested before anything is touched, so a refused configuration leaves the mixer running with
    // the old one.
    if (!configuration.IsValid())
    {
        KV_ERR("%s: a mixer configuration of more than 64 buses or 16 FX sends is refused", GetName());
        return;
    }
    mConfiguration = configuration;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        // The stored settings of each input are lost on purpose of the new layout: a mix number
        // may now stand for a different kind of bus, so old sends would go to the wrong place.
        mAttributes[input].Reset(mConfiguration.mMainMixMode);
        for (UBYTE mix = 0; mix < cNumberOfMixes; ++mix)
            SetRawGainAlwaysAndInform(input, mix, GAIN_OFF);
    }
    // The new bus types have to exist before the stereo status is set up, and the report comes
    // last so that listeners find the finished configuration.
    BuildMixTypes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

// ---------------------------------------------------------------------------
// Reports

void cMixer::InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE mix)
{
    // A ramp is reported with the level it goes to.
    InformGain(MethodOf({eSendLevel, input, mix}), mAttributes[input].mSendLevel[mix].mTarget);
}

void cMixer::InformObjectsOfNewMainGainSetting(UBYTE input)
{
    // The target is reported here too. The main gain belongs to no mix, so the last number is 0.
    InformGain(MethodOf({eMainGain, input, 0}), mAttributes[input].mMainGain.mTarget);
}

sInputSceneSafeRecallFilterBase& cMixer::TrackingRecord(UBYTE input)
{
    // Not range-checked: there is exactly one record per input, and the setters call this after
    // CheckInput has passed.
    return mTrackingRecords[input];
}
