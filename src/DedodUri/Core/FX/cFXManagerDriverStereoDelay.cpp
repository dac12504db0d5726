// Stereo delays of up to 2.7 s a side in the unit's external delay memory:
// program 20 ("StereoDelay", times as time words) and program 35 ("Delay",
// the beat delay: milliseconds, or a tempo with a note value per side).

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

namespace FXStereoDelayWords
{
// Largest positive 24-bit fraction word, a step of 2^-23 below 1.0.
constexpr ULONG cUnity = 0x7FFFFF;
// Tap words the configuration starts the program with.
constexpr ULONG cFirstLeftTap = 768;
// Serves both as word 2 of the parameter block and as the start value of the left pair in words 8
// and 9; cThirdTap does the same for word 5 and the right pair in words 10 and 11.
constexpr ULONG cSecondTap = 4096;
constexpr ULONG cFirstRightTap = 2816;
constexpr ULONG cThirdTap = 0x6000;
// Return-EQ bands the beat delay drives itself.
constexpr UBYTE cInputHPFBand = 0;
constexpr UBYTE cInputLPFBand = 1;
constexpr UBYTE cDampingBand = 2;
}

// ---------------------------------------------------------------------------
// Dispatchers.

void cFXManagerNetObject::ProcessStereoDelayParameters(const sIFXCCParameter& parameter)
{
    switch (parameter.mType)
    {
    // Four types share one handler because they depend on each other: the link decides where the
    // right time comes from, and the tap order takes the mode together with both times.
    case IFX_DLY_MODE_PARAM:
    case IFX_DLY_LINK_PARAM:
    case IFX_STEREO_DLY_LEFT_PARAM:
    case IFX_STEREO_DLY_RIGHT_PARAM:
        GetDriver()->StereoDelayTime();
        break;
    case IFX_DLY_REGEN_PARAM:
        GetDriver()->StereoDelayRegen();
        break;
    case IFX_DLY_WIDTH_PARAM:
        GetDriver()->StereoDelayOutputWidth();
        break;
    default:
        // The filters are return-EQ bands and never reach here.
        KV_ERR("no stereo delay params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

void cFXManagerNetObject::ProcessStereoBeatDelayParameters(const sIFXCCParameter& parameter)
{
    // Relies on the order of the enumerators: a type placed between these two triggers the full
    // recompute, and the branches below see only types outside the range.
    if (parameter.mType >= IFX_BEAT_DLY_DELAY_PARAM && parameter.mType <= IFX_BEAT_DLY_BPM_MODE_PARAM)
        GetDriver()->StereoBeatDelayParamChanged();
    else if (parameter.mType == IFX_LOCK_GLOBAL_PARAM || parameter.mType == IFX_BEAT_DLY_NOTE_MODE_PARAM)
        // Read by the tap tempo and the user interface; the DSP has no word for them.
        ClearParameterChanged(parameter.mType, parameter.mSubType);
    else
    {
        KV_ERR("no beat delay params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
    }
}

// ---------------------------------------------------------------------------
// Program 20, and the configuration of both.

void cFXManagerDriver::StereoDelayRegen()
{
    // The same types and words as the two-tap delay.
    StdDelayRegen();
}

void cFXManagerDriver::StereoDelayOutputWidth()
{
    StdDelayOutputWidth();
}

void cFXManagerDriver::StereoDelayTime()
{
    // Leaves before anything is written or cleared when there is no net object.
    if (!GetFamilyNetObject())
        return;
    const eRampState s = NewOffsetRampState();
    const ULONG left = TimeWordSamples(GetFamilyParameter(IFX_STEREO_DLY_LEFT_PARAM, IFX_NO_SPARAM));
    // Linked, the right side takes the left sample count and its own time word is not read.
    const ULONG right = ParameterStep(GetFamilyParameter(IFX_DLY_LINK_PARAM, IFX_NO_SPARAM)) != 0
                            ? left
                            : TimeWordSamples(GetFamilyParameter(IFX_STEREO_DLY_RIGHT_PARAM, IFX_NO_SPARAM));
    // A false result leaves before the clears at the end, so the four parameters stay uncleared
    // until a call in which the tap sets return true.
    if (!WriteDelayTapSets(s, cStereoDelayTapSets, left, right))
        return;
    // Words 8 and 9 belong to the left side, 10 and 11 to the right; they replace the start values
    // written by StereoDelayConstIni.
    WriteYWords(mYParamBlock + 8, {left, left, right, right});
    WriteDelayTapOrder(4, 5, left, right, GetFamilyParameter(IFX_DLY_MODE_PARAM, IFX_NO_SPARAM));
    // One pass covers all four types, so they are cleared together, including a right time that
    // the link left unread.
    for (eIFXDSPParamType type :
         {IFX_STEREO_DLY_LEFT_PARAM, IFX_STEREO_DLY_RIGHT_PARAM, IFX_DLY_MODE_PARAM, IFX_DLY_LINK_PARAM})
        ClearFamilyParameter(type, IFX_NO_SPARAM);
}

void cFXManagerDriver::StereoDelayConstIni()
{
    using namespace FXStereoDelayWords;
    WriteDelayXParameters({0, 0, 0, mMemArea4, mMemArea5, 0, 0, 0, 0, 0, 0});
    // Twelve words, so the last four are the left and right pairs at offsets 8 to 11 that the time
    // routines rewrite later. Changing the length or order here would shift them away from those
    // offsets.
    WriteYWords(mYParamBlock, {mSDRAMStart, cFirstLeftTap, cSecondTap, mSDRAMEnd, cFirstRightTap, cThirdTap,
                               mSDRAMStart, mSDRAMEnd, cSecondTap, cSecondTap, cThirdTap, cThirdTap});
    WriteYWords(mRampBlock, {0, 0, cUnity, 0, 0, 0, 0});
}

void cFXManagerDriver::StereoBeatDelayConstIni()
{
    // Both programs take the same configuration.
    StereoDelayConstIni();
}

void cFXManagerDriver::GetTapDelayPair(UWORD bpmModeWord, UWORD linkWord, sTapDelayWords leftWords,
                                       sTapDelayWords rightWords, ULONG& left, ULONG& right)
{
    // Milliseconds per side, or each side's note of the left time's tempo.
    const bool tempoMode = ParameterStep(bpmModeWord) != 0;
    // Only the left milliseconds set the tempo, for both sides. A quarter note of 500 ms, for
    // instance, is 60000 / 500 = 120 BPM, and the right side then applies its own note to that
    // tempo. In millisecond mode the tempo is passed as 0.
    const UWORD bpm = tempoMode ? cFXTapUtility::MsToBPMQuaterNote(leftWords.mMs) : 0;
    left = TapDelaySamples(tempoMode, bpm, leftWords.mMs, leftWords.mNote);
    // The link takes precedence in both modes: right milliseconds and right note are then ignored.
    right = ParameterStep(linkWord) != 0 ? left : TapDelaySamples(tempoMode, bpm, rightWords.mMs, rightWords.mNote);
}

// ---------------------------------------------------------------------------
// Program 35.

void cFXManagerDriver::StereoBeatDelayParamChanged()
{
    using namespace FXStereoDelayWords;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    // Every word the routine reads; "LockGlobal" and "NoteMode" are not among them.
    struct sBeatDelayParameter
    {
        eIFXDSPParamType mType;
        eIFXDSPParamSubType mSubType;
    };
    // Drives the clearing loop at the end. A parameter newly read below needs an entry here too,
    // or this routine will not clear it.
    static constexpr sBeatDelayParameter cRead[] = {
        {IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM}, {IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_RIGHT_SPARAM},
        {IFX_BEAT_DLY_MODE_PARAM, IFX_NO_SPARAM},          {IFX_BEAT_DLY_REGEN_PARAM, IFX_NO_SPARAM},
        {IFX_BEAT_DLY_WIDTH_PARAM, IFX_NO_SPARAM},         {IFX_BEAT_DLY_IN_HPF_PARAM, IFX_NO_SPARAM},
        {IFX_BEAT_DLY_IN_LPF_PARAM, IFX_NO_SPARAM},        {IFX_BEAT_DLY_DAMP_FREQ_PARAM, IFX_NO_SPARAM},
        {IFX_BEAT_DLY_DAMP_SLOPE_PARAM, IFX_NO_SPARAM},    {IFX_BEAT_DLY_LINK_PARAM, IFX_NO_SPARAM},
        {IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_LEFT_SPARAM},  {IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_RIGHT_SPARAM},
        {IFX_BEAT_DLY_BPM_MODE_PARAM, IFX_NO_SPARAM},
    };
    const auto read = [this](eIFXDSPParamType type, eIFXDSPParamSubType subType = IFX_NO_SPARAM) {
        return GetFamilyParameter(type, subType);
    };

    // The filters, width and regeneration do not wait for the tap ramp: they are set on every
    // call, even one that returns early below.
    net->SetPEQFreq(cInputHPFBand, read(IFX_BEAT_DLY_IN_HPF_PARAM));
    net->SetPEQFreq(cInputLPFBand, read(IFX_BEAT_DLY_IN_LPF_PARAM));
    net->SetPEQFreq(cDampingBand, read(IFX_BEAT_DLY_DAMP_FREQ_PARAM));
    // The step counts whole decibels of cut, in units of 1/256 dB: step 6 gives -1536, which is -6
    // dB, and step 0 leaves the band flat.
    net->SetPEQGain(cDampingBand, GainToUWORD(GAIN(-256 * ParameterStep(read(IFX_BEAT_DLY_DAMP_SLOPE_PARAM)))));

    WriteDelayWidth(2, read(IFX_BEAT_DLY_WIDTH_PARAM));
    WriteDelayRegen(6, read(IFX_BEAT_DLY_REGEN_PARAM));

    ULONG left = 0;
    ULONG right = 0;
    GetTapDelayPair(
        read(IFX_BEAT_DLY_BPM_MODE_PARAM), read(IFX_BEAT_DLY_LINK_PARAM),
        {read(IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM), read(IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_LEFT_SPARAM)},
        {read(IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_RIGHT_SPARAM), read(IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_RIGHT_SPARAM)},
        left, right);

    const eRampState s = NewOffsetRampState();
    // In the two waiting states no tap word is written and no parameter is cleared, so the change
    // is still pending for a later call.
    if (s == RAMP_FIRST_WAIT || s == RAMP_SECOND_WAIT)
        return;
    // A side beyond the delay memory keeps the words it has (traced once a change).
    const bool traced = s == RAMP_FIRST_STEP || s == RAMP_NONE;
    // In the other ramp states the limit is compared silently, which keeps one change from tracing
    // the same message several times. A count equal to the maximum is still accepted.
    const auto within = [&](ULONG samples, const char* side) {
        return traced ? IsTapWithinDelayMemory(samples, "beat delay", side) : samples <= cMaximumStereoDelaySamples;
    };
    const bool writeLeft = within(left, "left");
    const bool writeRight = within(right, "right");
    if (!WriteDelayTapSets(s, cStereoDelayTapSets, left, right, writeLeft, writeRight))
        return;
    // Each pair is written separately, so a refused left time does not hold back a valid right
    // one.
    if (writeLeft)
        WriteYWords(mYParamBlock + 8, {left, left});
    if (writeRight)
        WriteYWords(mYParamBlock + 10, {right, right});
    WriteDelayTapOrder(4, 5, left, right, read(IFX_BEAT_DLY_MODE_PARAM));
    // Reached only after the tap sets return true. A time that was refused is cleared as well, so
    // it does not stay pending.
    for (const sBeatDelayParameter& parameter : cRead)
        ClearFamilyParameter(parameter.mType, parameter.mSubType);
}
