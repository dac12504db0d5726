// Program 38 ("Tape Delay"): a stereo tape delay with three heads a side,
// each with its own time in milliseconds or as a note of a tempo. A time
// change glides: every tap moves towards its new time with the smoothing
// coefficient of "Ramp Speed", like a tape machine changing speed. Every
// change recomputes every word at once.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <cmath>

namespace FXTapeDelayWords
{
constexpr ULONG cUnity = 0x7FFFFF;
constexpr int cNumberOfHeads = 3;

// Gains of taps 1, 2 and 3 by "Tap Mode" 1 to 7.
constexpr bool cTapsOn[7][cNumberOfHeads] = {
    {true, false, false}, {false, true, false}, {false, false, true}, {false, true, true},
    {true, true, false},  {true, false, true},  {true, true, true},
};

// "Ramp Speed" in milliseconds.
constexpr int cNumberOfRampSteps = 2000;
constexpr double cSampleRate = 48000.0;
constexpr double cRampScale = 8388608.0;
// "WOW" steps 0 to 10: a depth of a tenth each.
constexpr int cNumberOfWowSteps = 11;
// The input level is scaled to 2^23.
constexpr float cInputFullScale = 8388608.0f;

// Return-EQ bands the program drives.
constexpr UBYTE cInputHPFBand = 0;
constexpr UBYTE cInputLPFBand = 1;
constexpr UBYTE cHighDampingBand = 2;
constexpr UBYTE cLowDampingBand = 3;

// Configuration words.
constexpr ULONG cTapStart = 16385;
// Smoothing of the 10 ms ramp speed.
constexpr ULONG cStartSmoothing = 17458;
constexpr ULONG cFilterWord = 112440;
constexpr ULONG cFilterStep = 896;

// Each tap owns three words (time, smoothing, memory pointer): taps 1, 2, 3
// left, then 1, 2, 3 right.
constexpr ULONG cWordsPerTap = 3;
constexpr ULONG TimeWord(int side, int head)
{
    return cWordsPerTap * ULONG(cNumberOfHeads * side + head);
}
}

void cFXManagerNetObject::ProcessTapeDelayParameters(const sIFXCCParameter& parameter)
{
    if (parameter.mType >= IFX_TAPE_INPUT_GAIN_PARAM && parameter.mType <= IFX_TAPE_BPM_MODE_PARAM)
        GetDriver()->TapeDelayParamChanged();
    else
    {
        KV_ERR("No Tape Delay parameters handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
    }
}

ULONG cFXManagerDriver::GetTapeRampCoeff(int ms)
{
    using namespace FXTapeDelayWords;
    const float t = float((StepTableIndex(ms, 1, cNumberOfRampSteps, "Ramp Speed") + 1) * 0.001);
    const double k = std::exp(-1.0 / (double(t) * cSampleRate));
    return ULONG(float((1.0 - k) * cRampScale));
}

void cFXManagerDriver::TapeDelayParamChanged()
{
    using namespace FXTapeDelayWords;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    const auto read = [this](eIFXDSPParamType type, eIFXDSPParamSubType subType = IFX_NO_SPARAM) {
        return GetFamilyParameter(type, subType);
    };
    const auto step = [&](eIFXDSPParamType type) { return ParameterStep(read(type)); };

    net->SetPEQFreq(cInputHPFBand, read(IFX_TAPE_IN_HPF_PARAM));
    net->SetPEQFreq(cInputLPFBand, read(IFX_TAPE_IN_LPF_PARAM));
    net->SetPEQFreq(cHighDampingBand, read(IFX_TAPE_HF_DAMP_FREQ_PARAM));
    net->SetPEQGain(cHighDampingBand, GainToUWORD(GAIN(-256 * step(IFX_TAPE_HF_DAMP_SLOPE_PARAM))));
    net->SetPEQFreq(cLowDampingBand, read(IFX_TAPE_LF_DAMP_FREQ_PARAM));
    net->SetPEQGain(cLowDampingBand, GainToUWORD(GAIN(-256 * step(IFX_TAPE_LF_DAMP_SLOPE_PARAM))));

    SLONG widthFirst = 0;
    SLONG widthSecond = 0;
    GetDelayWidthCoeffs(step(IFX_TAPE_WIDTH_PARAM), widthFirst, widthSecond);
    const ULONG smoothing = GetTapeRampCoeff(step(IFX_TAPE_RAMP_SPEED_PARAM));
    const SLONG regen = GetDelayRegenCoeff(step(IFX_TAPE_REGEN_PARAM));

    // Times of the six taps: each its own milliseconds, or its own note of
    // the tempo of the left first tap; linked, the right taps follow the left.
    static constexpr eIFXDSPParamType cTimes[cNumberOfHeads] = {IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_V2_PARAM,
                                                                IFX_TAPE_DELAY_V3_PARAM};
    static constexpr eIFXDSPParamType cNotes[cNumberOfHeads] = {IFX_TAPE_NOTE_V1_PARAM, IFX_TAPE_NOTE_V2_PARAM,
                                                                IFX_TAPE_NOTE_V3_PARAM};
    static constexpr eIFXDSPParamSubType cSides[2] = {IFX_TAPE_DELAY_LEFT_SPARAM, IFX_TAPE_DELAY_RIGHT_SPARAM};
    static constexpr const char* cTapNames[2][cNumberOfHeads] = {{"left tap 1", "left tap 2", "left tap 3"},
                                                                 {"right tap 1", "right tap 2", "right tap 3"}};
    const bool tempoMode = step(IFX_TAPE_BPM_MODE_PARAM) != 0;
    const bool linked = step(IFX_TAPE_LINK_PARAM) != 0;
    const UWORD bpm =
        tempoMode ? cFXTapUtility::MsToBPMQuaterNote(read(IFX_TAPE_DELAY_V1_PARAM, IFX_TAPE_DELAY_LEFT_SPARAM)) : 0;
    ULONG samples[2][cNumberOfHeads] = {};
    for (int side = 0; side < 2; ++side)
        for (int head = 0; head < cNumberOfHeads; ++head)
            samples[side][head] = side == 1 && linked
                                      ? samples[0][head]
                                      : TapDelaySamples(tempoMode, bpm, read(cTimes[head], cSides[side]),
                                                        read(cNotes[head], cSides[side]));

    for (int side = 0; side < 2; ++side)
        for (int head = 0; head < cNumberOfHeads; ++head)
            if (IsTapWithinDelayMemory(samples[side][head], "tape delay", cTapNames[side][head]))
                WriteY(mYParamBlock + TimeWord(side, head), samples[side][head]);
    for (int side = 0; side < 2; ++side)
        for (int head = 0; head < cNumberOfHeads; ++head)
            WriteY(mYParamBlock + TimeWord(side, head) + 1, smoothing);

    // Tap gains, the same for both sides; outside 1 to 7 every tap is off.
    const int tapMode = step(IFX_TAPE_TAP_MODE_PARAM);
    const bool knownMode = tapMode >= 1 && tapMode <= 7;
    if (!knownMode)
        KV_ERR("FX %d tape delay: Tap Mode %d outside 1 to 7: every tap off", int(mFXNum), tapMode);
    for (ULONG side = 0; side < 2; ++side)
        for (int head = 0; head < cNumberOfHeads; ++head)
            WriteY(mRampBlock + cNumberOfHeads * side + ULONG(head),
                   knownMode && cTapsOn[tapMode - 1][head] ? cUnity : 0);
    WriteYWords(mRampBlock + 6, {0, 0});
    const bool leftFirst = step(IFX_TAPE_MODE_PARAM) == 0 && samples[0][0] > samples[1][0];
    WriteY(mRampBlock + (leftFirst ? 6 : 7), cUnity);

    WriteYWords(mRampBlock + 8, {ULONG(regen), ULONG(widthFirst), ULONG(widthSecond)});
    WriteY(mRampBlock + 11, GetEchoLevelWord(step(IFX_TAPE_INPUT_GAIN_PARAM), cInputFullScale));
    const int wow = StepTableIndex(step(IFX_TAPE_WOW_PARAM), 0, cNumberOfWowSteps, "WOW");
    WriteY(mRampBlock + 19, ULONG(float(wow * 0.1) * 8388607.0f));

    // Every word of the program has been read.
    ClearFamilyProgramParameters(IFX_TAPE_DELAY_PROG, {});
}

void cFXManagerDriver::TapeDelayConstIni()
{
    using namespace FXTapeDelayWords;
    WriteDelayXParameters({mMemArea2, mMemArea3, 0, mMemArea4, mMemArea5, 0, 0, 0, 0, 0, 0});
    for (int side = 0; side < 2; ++side)
        for (int head = 0; head < cNumberOfHeads; ++head)
            WriteYWords(mYParamBlock + TimeWord(side, head),
                        {cTapStart, cStartSmoothing, side == 0 ? mSDRAMStart : mSDRAMEnd});
    WriteYWords(mYParamBlock + 18, {mSDRAMStart, mSDRAMEnd, cFilterWord, cFilterStep, cFilterWord, 0, cUnity});
    WriteYWords(mRampBlock, {cUnity, 0, 0, cUnity, 0, 0, 0, 0, 0, 0, 0, 0, 0, 629145, 52428, ULONG(-471859), 0});
    // The filter pair is read from both memories.
    WriteYWords(mRampBlock + 17, {0x200000, cFilterWord});
    WriteXWords(mRampBlock + 17, {0x200000, cFilterWord});
    WriteY(mRampBlock + 19, 0);
}
