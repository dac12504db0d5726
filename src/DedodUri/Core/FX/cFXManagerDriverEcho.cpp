// Program 36 ("Echo"): a tape echo with three playback heads. "Repeat Rate"
// moves the three head delays together and shapes the repeat filters, "Mode
// Select" chooses the heads that sound, "Intensity" sets the feedback and
// "Bass" and "Treble" are shelving bands of the return EQ. Every change
// recomputes every word at once. The arithmetic is single precision.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>

namespace FXEchoWords
{
constexpr ULONG cUnity = 0x7FFFFF;
constexpr float cFullScale = 8388607.0f;

// "Input Gain" and "Echo Volume": 0.125 to 0.7 over steps 0 to 15, and
// -19 dB to -33 dB over steps -1 to -15.
constexpr int cLowestLevelStep = -15;
constexpr int cNumberOfLevelSteps = 31;
constexpr float cLevelAtZero = 0.125f;
constexpr float cLevelAtTop = 0.7f;
constexpr float cLevelBelowZero = 0.112201184f;
constexpr float cLevelAtBottom = 0.022387212f;

// Gains of heads 1, 2 and 3 by "Mode Select" 1 to 7.
constexpr ULONG cBlend = 0x666665;
constexpr ULONG cHeadGains[7][3] = {
    {cUnity, 0, 0},      {0, cUnity, 0},      {0, 0, cUnity},           {cBlend, cBlend, 0},
    {0, cBlend, cBlend}, {cBlend, 0, cBlend}, {cBlend, cBlend, cBlend},
};

// Feedback in dB by "Intensity" 1 to 32, against +12 dB as unity.
constexpr int cNumberOfIntensitySteps = 32;
constexpr float cIntensityDB[cNumberOfIntensitySteps] = {-90.0f, -30.0f, -25.0f, -20.0f, -15.0f, -12.0f, -10.0f, -8.0f,
                                                         -7.0f,  -6.0f,  -5.0f,  -4.5f,  -4.0f,  -3.5f,  -3.0f,  -2.5f,
                                                         -2.0f,  -1.75f, -1.5f,  -1.0f,  -0.5f,  0.0f,   0.5f,   1.0f,
                                                         1.5f,   2.0f,   2.5f,   3.0f,   3.5f,   4.0f,   4.5f,   5.0f};
constexpr float cIntensityUnity = 3.9810717f;

// Shelf gain words of "Bass" and "Treble" 0 to 10: -10 dB to +10 dB.
constexpr int cNumberOfToneSteps = 11;
constexpr UWORD cTone[cNumberOfToneSteps] = {0x7600, 0x7800, 0x7B00, 0x7D00, 0x7F00, 0x8000,
                                             0x8100, 0x8300, 0x8500, 0x8800, 0x8A00};

// Boost of the repeat bells by "Repeat Rate" / 10.
constexpr int cNumberOfRates = 101;
constexpr UWORD cRateBoost[11] = {0x8000, 0x8000, 0x8000, 0x8100, 0x8100, 0x8100,
                                  0x8100, 0x8200, 0x8200, 0x8300, 0x8300};

// Head delays trunc(k A + c) ms, A = rate - 100.
struct sHead
{
    float mK;
    float mC;
};
constexpr sHead cHeads[3] = {{-1.05f, 60.0f}, {-2.07f, 117.0f}, {-3.11f, 176.0f}};
constexpr float cSamplesPerMs = 48.0f;

// Smoothing of a 10 ms time constant at 48 kHz: trunc((1 - e^(-1/480)) (2^23 - 1)).
constexpr ULONG cSmoothing = 17458;
// R+15, written by every change.
constexpr ULONG cRampWord15 = 54901;

// Return-EQ bands the routine drives.
constexpr UBYTE cTrebleBand = 0;
constexpr UBYTE cBassBand = 1;
constexpr UBYTE cRepeatHighPassBand = 2;
constexpr UBYTE cRepeatLowPassBand = 3;
constexpr UBYTE cRepeatBoostBands[2] = {4, 6};
constexpr double cRepeatHighPassHz = 200.0;

// Configuration words.
constexpr ULONG cHeadStart = 16385;
constexpr ULONG cHeadStep = 116;
// P+10: ten seconds at 48 kHz. The routine leaves it as configured.
constexpr ULONG cRepeatSpan = 480000;
constexpr ULONG cFilterWord = 11243;
constexpr ULONG cFilterStep = 896;
}

void cFXManagerNetObject::ProcessEchoParameters(const sIFXCCParameter& parameter)
{
    if (parameter.mType >= IFX_ECHO_INPUT_GAIN_PARAM && parameter.mType <= IFX_ECHO_VOLUME_PARAM)
        GetDriver()->EchoParamChanged();
    else
    {
        KV_ERR("No Echo parameters handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
    }
}

ULONG cFXManagerDriver::GetEchoLevelWord(int step, float fullScale)
{
    using namespace FXEchoWords;
    const int n = StepTableIndex(step, cLowestLevelStep, cNumberOfLevelSteps, "Level") + cLowestLevelStep;
    const float level = n >= 0 ? cLevelAtZero + (cLevelAtTop - cLevelAtZero) / 15.0f * float(n)
                               : cLevelBelowZero + (cLevelAtBottom - cLevelBelowZero) / -14.0f * float(n + 1);
    return ULONG(level * fullScale);
}

ULONG cFXManagerDriver::GetEchoIntensityCoeff(int step)
{
    using namespace FXEchoWords;
    const float dB = cIntensityDB[StepTableIndex(step, 1, cNumberOfIntensitySteps, "Intensity")];
    return ULONG(std::pow(10.0f, 0.05f * dB) / cIntensityUnity * cFullScale);
}

ULONG cFXManagerDriver::GetEchoHeadSamples(int rate, int head)
{
    using namespace FXEchoWords;
    const sHead& h = cHeads[head < 0 ? 0 : head > 2 ? 2 : head];
    const float a = float(rate - 100);
    const UWORD ms = UWORD(SLONG(h.mK * a + h.mC));
    return ULONG(float(ms) * cSamplesPerMs);
}

ULONG cFXManagerDriver::GetEchoRateWord(int rate)
{
    const float a = float(rate - 100);
    return ULONG((0.5f - 0.003f * a) * FXEchoWords::cFullScale);
}

void cFXManagerDriver::EchoParamChanged()
{
    using namespace FXEchoWords;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    const auto step = [this](eIFXDSPParamType type) { return ParameterStep(GetFamilyParameter(type, IFX_NO_SPARAM)); };
    const int rate = StepTableIndex(step(IFX_ECHO_REPEAT_RATE_PARAM), 0, cNumberOfRates, "Repeat Rate");

    // Return EQ: the repeat filters follow the rate; the shelves are the tone controls.
    net->SetPEQFreq(cRepeatLowPassBand, FreqToUWORD(1500.0 + 55.0 * rate));
    net->SetPEQFreq(cRepeatHighPassBand, FreqToUWORD(cRepeatHighPassHz));
    for (UBYTE band : cRepeatBoostBands)
        net->SetPEQGain(band, cRateBoost[rate / 10]);
    net->SetPEQGain(cTrebleBand, cTone[StepTableIndex(step(IFX_ECHO_TREBLE_PARAM), 0, cNumberOfToneSteps, "Treble")]);
    net->SetPEQGain(cBassBand, cTone[StepTableIndex(step(IFX_ECHO_BASS_PARAM), 0, cNumberOfToneSteps, "Bass")]);

    WriteY(mYParamBlock + 0, GetEchoHeadSamples(rate, 0));
    WriteY(mYParamBlock + 3, GetEchoHeadSamples(rate, 1));
    WriteY(mYParamBlock + 6, GetEchoHeadSamples(rate, 2));
    // P+10 keeps the configuration's span: the rate-dependent value once
    // derived for it fits no 24-bit word for any rate above 0.
    WriteYWords(mYParamBlock + 11, {cSmoothing, cSmoothing, 0});

    // Heads that sound; outside 1 to 7 none does.
    const int mode = step(IFX_ECHO_MODE_SELECT_PARAM);
    const bool knownMode = mode >= 1 && mode <= 7;
    if (!knownMode)
        KV_ERR("FX %d echo: Mode Select %d outside 1 to 7: every head off", int(mFXNum), mode);
    for (ULONG head = 0; head < 3; ++head)
        WriteY(mRampBlock + head, knownMode ? cHeadGains[mode - 1][head] : 0);

    WriteY(mRampBlock + 3, GetEchoIntensityCoeff(step(IFX_ECHO_INTENSITY_PARAM)));
    WriteY(mRampBlock + 4, GetEchoLevelWord(step(IFX_ECHO_INPUT_GAIN_PARAM), cFullScale));
    WriteY(mRampBlock + 5, GetEchoLevelWord(step(IFX_ECHO_VOLUME_PARAM), cFullScale));
    WriteY(mRampBlock + 13, GetEchoRateWord(rate));
    WriteY(mRampBlock + 15, cRampWord15);

    ClearFamilyProgramParameters(IFX_ECHO_PROG, {});
}

void cFXManagerDriver::EchoConstIni()
{
    using namespace FXEchoWords;
    WriteDelayXParameters({0, mMemArea3, 0, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {cHeadStart, cHeadStep, mSDRAMStart, cHeadStart, cHeadStep, mSDRAMStart, cHeadStart,
                               cHeadStep, mSDRAMStart, mSDRAMStart, cRepeatSpan});
    WriteYWords(mYParamBlock + 11,
                {cSmoothing, cSmoothing, cUnity, cFilterWord, cFilterStep, cFilterWord, 0, cUnity, 0, cUnity});
    WriteYWords(mRampBlock, {cUnity, 0, 0, 0, 0, 0, 0, 629145, 52428, ULONG(-471859), 0});
    // The filter pairs are read from both memories.
    WriteYWords(mRampBlock + 11, {0x200000, cFilterWord});
    WriteXWords(mRampBlock + 11, {0x200000, cFilterWord});
    WriteY(mRampBlock + 13, cUnity);
    WriteYWords(mRampBlock + 14, {0x200000, 2048});
    WriteXWords(mRampBlock + 14, {0x200000, 2048});
}
