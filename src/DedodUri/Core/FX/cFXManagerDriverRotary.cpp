// Rotary speaker: program 27 "Rotator" (DSP code 20, configuration 20). A
// motor-driven rotor with a speed and a stop switch, mains hum, balance and
// width between the two sides, back panel and deflectors colouring the
// cabinet, a choice of microphones and an optional drive stage.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cBiquadFunctions.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace FXRotaryWords
{
constexpr ULONG cUnity = 0x7FFFFF;
constexpr ULONG cQuarter = 0x200000;
constexpr int cNumberOfSpeeds = 20;
constexpr float cFullScale = 8388608.0f;
// 2 pi / 48000, with 2 pi taken as 6.283185308.
constexpr double cRadiansPerSampleHz = 0.00013089969391666666;
constexpr double cSamplePeriod = 1.0 / 48000.0;

// Rotor speeds in Hz by "Speed" step 1 to 20.
constexpr float cRotorHz[cNumberOfSpeeds] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f,
                                             1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 6.66f};
// The speed word of the slowest rotor: the running motor's second and fifth words.
constexpr int cSlowestSpeedStep = 1;

// Balance: the quieter side's gain by distance from the centre (0.01, then 0.05 to 0.95).
constexpr int cBalanceCentre = 20;
constexpr ULONG cBalance[cBalanceCentre] = {83886,   419430,  838860,  1258291, 1677721, 2097152, 2516582,
                                            2936012, 3355443, 3774873, 4194304, 4613734, 5033164, 5452595,
                                            5872025, 6291456, 6710886, 7130316, 7549747, 7969177};

// Mains depth by "Mains Depth" step 1 and 2; every other step is off.
constexpr ULONG cMainsDepth[2] = {66270, 20971};
constexpr float cMainsHz[2] = {50.0f, 60.0f};

// Return-EQ band the back panel lifts, and its two gains (0 dB, +6 dB).
constexpr UBYTE cBackPanelBand = 3;
constexpr UWORD cBackPanelGains[2] = {0x8000, 0x8600};

// The drive stage bypassed: a plain gain of 0.09375.
constexpr ULONG cDriveBypassWord = 0xC0000;
constexpr double cDriveScale = 0.125 * 8388608.0;

// Word offsets (P in Y from mYParamBlock, R in Y from mRampBlock).
constexpr ULONG cMotorWord = 0;
constexpr ULONG cSpeedWord = 1;
constexpr ULONG cMicSeparationWord = 14;
constexpr ULONG cMicrophonesWord = 15;
constexpr ULONG cBackPanelWord = 17;
constexpr ULONG cDeflectorWord = 18;
constexpr ULONG cMainsWord = 6;
constexpr ULONG cDeflectorRampWord = 17;
constexpr ULONG cBalanceWord = 26;
constexpr ULONG cWidthWord = 28;
constexpr ULONG cDriveWord = 30;
constexpr ULONG cMainsDepthWord = 37;
constexpr ULONG cFiltersWord = 119;

constexpr ULONG cInitialParameters[29] = {0, 2048,   2048, 896,    2048, 2048,   128, 2048,   0, cUnity,
                                          0, cUnity, 0,    cUnity, 0,    cUnity, 0,   cUnity, 0, 256,
                                          0, 256,    0,    448,    0,    48,     0,   0,      0};
// R+7 to R+29; 2936012 is 0.35, 2516582 0.3 and 5931584 about 0.7071.
constexpr ULONG cInitialRamp[23] = {2936012, 2516582, cUnity, 0, 0,      0, 0,       0,      cUnity, 0,      29, 29,
                                    0,       cUnity,  0,      0, cUnity, 0, 5931584, cUnity, cUnity, cUnity, 0};

// A drive value as a word: out of the 32-bit range it becomes the most negative word.
SLONG DriveWord(double value)
{
    const double scaled = std::trunc(value * cDriveScale);
    if (!(scaled >= double(std::numeric_limits<std::int32_t>::min()) &&
          scaled <= double(std::numeric_limits<std::int32_t>::max())))
        return std::numeric_limits<std::int32_t>::min();
    return SLONG(scaled);
}
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessRotarySpeakerParameters(const sIFXCCParameter& parameter)
{
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_ROTARY_SPEED_PARAM:
    case IFX_ROTARY_MOTOR_STOP_PARAM:
        driver->RotarySpeakerSpeedControl();
        break;
    case IFX_ROTARY_MAINS_FREQ_PARAM:
        driver->RotarySpeakerMainsChange();
        break;
    case IFX_ROTARY_MAINS_DEPTH_PARAM:
        driver->RotarySpeakerMainsWeightChange();
        break;
    case IFX_ROTARY_BALANCE_PARAM:
        driver->RotarySpeakerBalanceChange();
        break;
    case IFX_ROTARY_BACK_PANEL_PARAM:
        driver->RotarySpeakerBackPanelChange();
        break;
    case IFX_ROTARY_WIDTH_PARAM:
        driver->RotarySpeakerWidthChange();
        break;
    case IFX_ROTARY_DEFLECTORS_PARAM:
        driver->RotarySpeakerDiffuserChange();
        break;
    case IFX_ROTARY_MICROPHONES_PARAM:
        driver->RotarySpeakerMicrophonesChange();
        break;
    case IFX_ROTARY_MIC_SEPARATION_PARAM:
        driver->RotarySpeakerMicrophoneSeparationChange();
        break;
    case IFX_ROTARY_DRIVE_PARAM:
    case IFX_ROTARY_DRIVE_BY_PARAM:
        driver->RotarySpeakerDriveChange();
        break;
    default:
        KV_ERR("No Rotary parameters handled: param type 0x%X", unsigned(parameter.mType));
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Words of the tables.

SLONG cFXManagerDriver::GetRotarySpeedWord(int step)
{
    using namespace FXRotaryWords;
    const float hz = cRotorHz[StepTableIndex(step, 1, cNumberOfSpeeds, "Speed")];
    const float sine = float(std::sin(double(hz) * cRadiansPerSampleHz));
    return SLONG(sine * 1024.0f * cFullScale) - 1;
}

void cFXManagerDriver::GetRotaryBalanceWords(int step, ULONG& first, ULONG& second)
{
    using namespace FXRotaryWords;
    // Beyond 40 the table was read below its start.
    const int n = StepTableIndex(step, 0, 2 * cBalanceCentre + 1, "Balance");
    first = n < cBalanceCentre ? cBalance[n] : cUnity;
    second = n > cBalanceCentre ? cBalance[2 * cBalanceCentre - n] : cUnity;
}

void cFXManagerDriver::GetRotaryDriveWords(int driveStep, bool driveOn, SLONG (&words)[7])
{
    using namespace FXRotaryWords;
    if (!driveOn)
    {
        words[0] = SLONG(cDriveBypassWord);
        for (int i = 1; i < 7; ++i)
            words[i] = 0;
        return;
    }
    const double h = double(driveStep) / 100.0;
    const double a = std::pow(2.0, 4 * h - 42);
    const double m = std::pow(2.0, 2 * h - 22);
    const double c = std::pow(2.0, 6 * h - 62);
    const double q = std::pow(2.0, 2 * h - 23);
    const double values[7] = {1 - 3 * m + 5 * q, 2 * a - 8 * c, 4 * m - 20 * q, 8 * c, 16 * q, 0, a - c};
    for (int i = 0; i < 7; ++i)
        words[i] = DriveWord(values[i]);
}

// ---------------------------------------------------------------------------
// Parameter routines.

void cFXManagerDriver::RotarySpeakerSpeedControl()
{
    using namespace FXRotaryWords;
    const int speed = ParameterStep(TakeFamilyParameter(IFX_ROTARY_SPEED_PARAM).mWord);
    const bool running = ParameterStep(TakeFamilyParameter(IFX_ROTARY_MOTOR_STOP_PARAM).mWord) == 0;
    WriteY(mYParamBlock + cSpeedWord, ULONG(GetRotarySpeedWord(speed)));
    WriteY(mYParamBlock + cMotorWord, running ? 1 : 0);
    if (!running)
        return;
    const ULONG slowest = ULONG(GetRotarySpeedWord(cSlowestSpeedStep));
    WriteY(mYParamBlock + 2, slowest);
    WriteY(mYParamBlock + 5, slowest);
}

void cFXManagerDriver::RotarySpeakerMainsChange()
{
    using namespace FXRotaryWords;
    const bool sixty = ParameterStep(TakeFamilyParameter(IFX_ROTARY_MAINS_FREQ_PARAM).mWord) != 0;
    WriteY(mRampBlock + cMainsWord, ULONG(GetModSineForm(cMainsHz[sixty ? 1 : 0])));
}

void cFXManagerDriver::RotarySpeakerMainsWeightChange()
{
    using namespace FXRotaryWords;
    const int depth = ParameterStep(TakeFamilyParameter(IFX_ROTARY_MAINS_DEPTH_PARAM).mWord);
    WriteY(mRampBlock + cMainsDepthWord, depth == 1 || depth == 2 ? cMainsDepth[depth - 1] : 0);
}

void cFXManagerDriver::RotarySpeakerBalanceChange()
{
    ULONG first = 0;
    ULONG second = 0;
    GetRotaryBalanceWords(ParameterStep(TakeFamilyParameter(IFX_ROTARY_BALANCE_PARAM).mWord), first, second);
    WriteYWords(mRampBlock + FXRotaryWords::cBalanceWord, {first, second});
}

void cFXManagerDriver::RotarySpeakerWidthChange()
{
    // The two sides' gains are those of the delays' width table.
    SLONG first = 0;
    SLONG second = 0;
    GetDelayWidthCoeffs(ParameterStep(TakeFamilyParameter(IFX_ROTARY_WIDTH_PARAM).mWord), first, second);
    WriteYWords(mRampBlock + FXRotaryWords::cWidthWord, {ULONG(first), ULONG(second)});
}

void cFXManagerDriver::RotarySpeakerBackPanelChange()
{
    using namespace FXRotaryWords;
    const bool on = ParameterStep(TakeFamilyParameter(IFX_ROTARY_BACK_PANEL_PARAM).mWord) != 0;
    // The return EQ keeps the band's gain even without a DSP core.
    if (mNetObject)
        mNetObject->SetPEQGain(cBackPanelBand, cBackPanelGains[on ? 1 : 0]);
    WriteY(mYParamBlock + cBackPanelWord, on ? cUnity : 0);
}

void cFXManagerDriver::RotarySpeakerDiffuserChange()
{
    using namespace FXRotaryWords;
    const bool deflected = ParameterStep(TakeFamilyParameter(IFX_ROTARY_DEFLECTORS_PARAM).mWord) != 0;
    WriteY(mYParamBlock + cDeflectorWord, deflected ? 0 : cUnity);
    WriteY(mRampBlock + cDeflectorRampWord, deflected ? 29 : 19);
}

void cFXManagerDriver::RotarySpeakerMicrophonesChange()
{
    using namespace FXRotaryWords;
    switch (ParameterStep(TakeFamilyParameter(IFX_ROTARY_MICROPHONES_PARAM).mWord))
    {
    case 1:
        WriteYWords(mYParamBlock + cMicrophonesWord, {cUnity, 0});
        break;
    case 2:
        WriteYWords(mYParamBlock + cMicrophonesWord, {cUnity, cUnity});
        break;
    case 3:
        WriteYWords(mYParamBlock + cMicrophonesWord, {0, cUnity});
        break;
    default:
        // No other choice: the selection keeps its words.
        break;
    }
}

void cFXManagerDriver::RotarySpeakerMicrophoneSeparationChange()
{
    const int separation = ParameterStep(TakeFamilyParameter(IFX_ROTARY_MIC_SEPARATION_PARAM).mWord);
    WriteY(mYParamBlock + FXRotaryWords::cMicSeparationWord, ULONG(separation));
}

void cFXManagerDriver::RotarySpeakerDriveChange()
{
    const int drive = ParameterStep(TakeFamilyParameter(IFX_ROTARY_DRIVE_PARAM).mWord);
    const bool on = ParameterStep(TakeFamilyParameter(IFX_ROTARY_DRIVE_BY_PARAM).mWord) == 1;
    SLONG words[7];
    GetRotaryDriveWords(drive, on, words);
    for (ULONG i = 0; i < 7; ++i)
        WriteY(mRampBlock + FXRotaryWords::cDriveWord + i, ULONG(words[i]));
}

// ---------------------------------------------------------------------------
// Configuration.

void cFXManagerDriver::RotarySpeakerConstIni()
{
    using namespace FXRotaryWords;
    WriteDelayXParameters({mRampBlock + cFiltersWord, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6,
                           mMemArea3 + 8192, mMemArea3 + 8256, mMemArea7, mMemArea7 + 2048, mYParamBlock + 29});
    for (ULONG i = 0; i < 29; ++i)
        WriteY(mYParamBlock + i, cInitialParameters[i]);
    // Three word pairs the program keeps in both memories.
    for (ULONG first : {0u, 2u})
    {
        WriteYWords(mRampBlock + first, {cQuarter, 2048});
        WriteXWords(mRampBlock + first, {cQuarter, 2048});
    }
    WriteY(mRampBlock + 4, cUnity);
    WriteYWords(mRampBlock + 5, {cQuarter, 2048});
    WriteXWords(mRampBlock + 5, {cQuarter, 2048});
    for (ULONG i = 0; i < 23; ++i)
        WriteY(mRampBlock + 7 + i, cInitialRamp[i]);
    WriteY(mRampBlock + cMainsDepthWord, 0);

    // Three all-pass band-passes, an all-pass high-pass and a high shelf,
    // each as b0, b1, b2, c1, c2.
    double out[5][5];
    const double centres[3] = {1500.0, 2000.0, 3000.0};
    for (int s = 0; s < 3; ++s)
        cBiquadFunctions::AllpassBPF(9.0, centres[s], 2.0, cSamplePeriod, out[s][0], out[s][1], out[s][2], out[s][3],
                                     out[s][4]);
    cBiquadFunctions::AllpassHPF(3500.0, 2.0, cSamplePeriod, out[3][0], out[3][1], out[3][2], out[3][3], out[3][4]);
    cBiquadFunctions::HFShelf(-15.0, 5500.0, 8.0, cSamplePeriod, out[4][0], out[4][1], out[4][2], out[4][3], out[4][4]);
    for (ULONG s = 0; s < 5; ++s)
    {
        // Last output first; each word to Y, then to X at the same address.
        for (ULONG k = 0; k < 5; ++k)
        {
            const ULONG address = mRampBlock + cFiltersWord + 5 * s + k;
            const ULONG word = ULONG(SLONG(out[s][4 - k] * double(cFullScale)));
            WriteY(address, word);
            WriteX(address, word);
        }
    }
}
