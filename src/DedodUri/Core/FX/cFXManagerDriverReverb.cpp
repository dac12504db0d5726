// Programs 2 "Classic", 3 "Hall", 4 "EMT" and 5 "Room": the reverb family's
// parameter step, the wait that lets the return fall silent before a
// reflection model is rewritten, the tank coefficients and the fixed words
// of configuration 2. The reflection models are in cFXManagerDriverReverbModels.cpp.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <algorithm>
#include <cmath>

namespace FXReverbWords
{
// Row count of the three tables below and upper limit of the step check. Changing it means
// changing every table.
constexpr int cNumberOfSteps = 20; // "Shape", "Mod Speed" and "Mod Depth" run 1 to 20

// "Shape" rows 1 to 20: three gains (1/256 dB) for R+15/16, R+27/28 and R+35/36.
constexpr SWORD cShapeGains[cNumberOfSteps][3] = {
    {0, -2560, -32767},   {-179, -1152, -32767}, {-332, -1024, -5632}, {-512, -947, -4608},  {-768, -768, -3072},
    {-1280, -384, -2560}, {-2048, -512, -1536},  {-2304, -768, -768},  {-2304, -1024, -512}, {-2048, -1536, -256},
    {-1792, -1792, -512}, {-1536, -2304, -512},  {-1024, -3072, -640}, {-768, -4096, -768},  {-640, -4352, -819},
    {-512, -4608, -896},  {-435, -5120, -972},   {-384, -5632, -1024}, {-307, -6400, -1152}, {-256, -7168, -1280},
};
// "Mod Speed" rows in Hz and "Mod Depth" rows.
constexpr float cSpeedHz[cNumberOfSteps] = {0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 1.0f,
                                            1.2f,  1.4f, 1.6f,  1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.9f, 3.2f};
// The steps widen toward the top, from 2 between the first rows to 40 between the last.
constexpr ULONG cDepth[cNumberOfSteps] = {3,  5,  7,  10, 14, 18,  22,  27,  32,  40,
                                          50, 60, 70, 80, 90, 110, 130, 150, 180, 220};
constexpr double cRadiansPerSampleHz = 0.00013089969391666666; // 2 pi / 48000
constexpr double cFractionScale = 8388608.0;                   // 2^23

// Configuration 2: P+40 to P+81, then R+51 to R+57 and R+59 to R+65.
constexpr ULONG cFixedP40 = 40;
constexpr ULONG cFixedRamp51 = 51;
// The fixed words leave out R+58 because Levels writes the decay level there.
constexpr ULONG cFixedRamp59 = 59;
}

// ---------------------------------------------------------------------------
// Dispatcher.

void cFXManagerNetObject::ProcessRevParameters(const sIFXCCParameter& parameter)
{
    // Each handler fetches and clears its own parameters, so nothing but the type and sub-type is
    // taken from the argument. A handler that serves several parameters rewrites all their words
    // when one of them changes.
    cFXManagerDriver* driver = GetDriver();
    switch (parameter.mType)
    {
    case IFX_REV_PREDELAY_PARAM:
    case IFX_REV_SIZE_PARAM:
        switch (parameter.mSubType)
        {
        // The sub-type tells which program's model to rebuild. Pre-delay and size lead to the same
        // call, since the model is rebuilt as a whole.
        case IFX_CLASSIC_PREDELAY_SPARAM:
        case IFX_CLASSIC_SIZE_SPARAM:
            driver->ReflectionModelPlate();
            break;
        case IFX_HALL_PREDELAY_SPARAM:
        case IFX_HALL_SIZE_SPARAM:
            driver->ReflectionModelHall();
            break;
        case IFX_EMT_PREDELAY_SPARAM:
            driver->ReflectionModelEMT();
            break;
        case IFX_ROOM_PREDELAY_SPARAM:
        case IFX_ROOM_SIZE_SPARAM:
            driver->ReflectionModelRoom();
            break;
        default:
            // Left to the generic step, which clears it with its own trace.
            break;
        }
        break;
    case IFX_REV_DECAY_DELAY_PARAM:
        // Goes to the EMT model without looking at the sub-type.
        driver->ReflectionModelEMT();
        break;
    case IFX_REV_DECAY_TIME_PARAM:
    case IFX_REV_EMT_DECAY_TIME_PARAM:
    case IFX_REV_LF_DECAY_PARAM:
    case IFX_REV_COLOUR_PARAM:
        // LF decay and colour belong here with the decay times because the boost they may apply is
        // limited by the loss that the decay time gives.
        driver->Decay();
        break;
    case IFX_REV_DIFFUSION_PARAM:
        driver->SourceDiffusion();
        break;
    case IFX_REV_SHAPE_PARAM:
        driver->Shape();
        break;
    case IFX_REV_REF_DETAIL_PARAM:
        driver->RefDetail();
        break;
    case IFX_REV_TANK_DIFFUSION_PARAM:
        driver->DecayDiffusion();
        break;
    case IFX_REV_LEVEL_PARAM:
        driver->Levels();
        break;
    case IFX_REV_ECHO_TIME_PARAM:
        driver->EchoTimes();
        break;
    case IFX_REV_MOD_DEPTH_PARAM:
    case IFX_REV_MOD_SPEED_PARAM:
        driver->RevModulation();
        break;
    default:
        KV_ERR("no reverb params handled: param type 0x%X", unsigned(parameter.mType));
        // An unknown type is still cleared, so that it doesn't remain pending.
        driver->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// Hands over a parameter only if the active program has it and it is marked as changed.
void cFXManagerNetObject::HandOverIfChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    // Asked first, so that an index is looked up only for a pair the program type has. The result
    // indexes mParameterChanged directly.
    if (!cFXProgramDefine::HasParameterIndex(mActiveProgramTypeIndex, type, subType))
        return;
    const UBYTE index = cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
    // The index comes from the active program type, while the hand-over is made for the requested
    // program.
    if (mParameterChanged[index])
        HandOverParameter(index, mRequestedProgramType);
}

// ---------------------------------------------------------------------------
// Update wait.

bool cFXManagerDriver::ParameterStateMachineIsWaiting()
{
    const cFXManagerNetObject* net = GetFamilyNetObject();
    // The start stamp and the later readings must come from the same clock for their difference to
    // mean anything. The system clock serves when there is no family object.
    const std::int64_t now = net ? net->GetNowMs() : cFXManagerNetObject::SystemClock().NowMs();
    switch (mNetObject->GetIFXProgramState())
    {
    case PROGRAM_IDLE:
        mNetObject->EnableParameterLoadingIfIdle();
        // The wait is measured from here. Were the state still idle at the next call, the stamp
        // would be renewed and the wait would begin again.
        mParameterStateTime = now;
        MuteDSPFXReturn();
        return true;
    case PROGRAM_LOADING:
        return false;
    case PROGRAM_PARAMETER_LOADING:
        // The comparison is strict, so the wait is over once exactly cReverbUpdateWaitMs has
        // passed.
        return now - mParameterStateTime < cReverbUpdateWaitMs;
    }
    KV_ERR("Unknown State");
    // An unknown state doesn't hold the caller back, so it can't wait forever.
    return false;
}

// ---------------------------------------------------------------------------
// Coefficients.

SLONG cFXManagerDriver::GetReverbFraction(double x)
{
    const float fraction = float(x);
    // Zero stays zero: one step below it (-1) is a negative word where none is meant.
    if (fraction == 0.0f)
        return 0;
    // 0.5 becomes 4194303 and -0.5 becomes -4194305. The step down also lets +1.0 fit, as 8388607.
    return SLONG(fraction * float(FXReverbWords::cFractionScale)) - 1;
}

SLONG cFXManagerDriver::GetReverbSpeedWord(int step)
{
    const float hz = FXReverbWords::cSpeedHz[StepTableIndex(step, 1, FXReverbWords::cNumberOfSteps, "Mod Speed")];
    // The word is the sine of the angle advanced per sample. At 1 Hz that is 0.0001309 x 2^23,
    // about 1098.07, which gives 1097.
    return GetReverbFraction(std::sin(double(hz) * FXReverbWords::cRadiansPerSampleHz));
}

ULONG cFXManagerDriver::GetReverbDepthWord(int step)
{
    return FXReverbWords::cDepth[StepTableIndex(step, 1, FXReverbWords::cNumberOfSteps, "Mod Depth")];
}

void cFXManagerDriver::GetReverbShapeGains(int step, SWORD (&gains)[3])
{
    // The array references fix the row length at three, so an array of another size doesn't
    // compile.
    const SWORD(&row)[3] = FXReverbWords::cShapeGains[StepTableIndex(step, 1, FXReverbWords::cNumberOfSteps, "Shape")];
    for (int i = 0; i < 3; ++i)
        gains[i] = row[i];
}

// The read must come before the clear, and the step is worked out from the value as it was then.
int cFXManagerDriver::TakeReverbStep(eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    const int step = ParameterStep(GetFamilyParameter(type, subType));
    ClearFamilyParameter(type, subType);
    return step;
}

// Derives the tank coefficient and the gains of return-EQ bands 0 and 1 from one decay time. All
// three belong together, so any of their parameters leads here.
void cFXManagerDriver::Decay()
{
    cFXManagerNetObject* net = GetFamilyNetObject();
    // The EMT program keeps its decay time under a type of its own. Without a net object the
    // common type is used.
    const eIFXDSPParamType timeType =
        net && net->GetProgType() == IFX_EMT_REVERB_PROG ? IFX_REV_EMT_DECAY_TIME_PARAM : IFX_REV_DECAY_TIME_PARAM;
    const UWORD timeWord = GetFamilyParameter(timeType, IFX_NO_SPARAM);
    ClearFamilyParameter(timeType, IFX_NO_SPARAM);
    const double seconds = UWORDToTime(timeWord);
    // The loss comes to 27.66 dB divided by the time: 27.66 dB at 1 s and 13.83 dB at 2 s. The
    // fourth root below splits it into four equal factors, about 3.46 dB each at 2 s.
    const double g = std::pow(10.0, -1.383 / seconds);
    const double a = std::pow(g, 0.25);
    const double loss = -20.0 * std::log10(g);

    // A boost is held to a quarter of the loss per pass of the tank.
    struct sBand
    {
        eIFXDSPParamType mType;
        UBYTE mBand;
    };
    for (const sBand band : {sBand{IFX_REV_LF_DECAY_PARAM, 0}, sBand{IFX_REV_COLOUR_PARAM, 1}})
    {
        // 0x8000 is neutral and 16 counts make 1 dB, so 0x8040 asks for +4 dB.
        const double v = double(int(GetFamilyParameter(band.mType, IFX_NO_SPARAM)) - 0x8000) / 16.0;
        ClearFamilyParameter(band.mType, IFX_NO_SPARAM);
        // With +4 dB asked for, a 2 s decay loses 13.83 dB, which is not above 16, so the boost
        // drops to 3.46 dB. At 1 s the loss is 27.66 dB and the full 4 dB stays. Cuts pass
        // unchanged.
        const double gain = v > 0.0 && loss <= 4.0 * v ? loss / 4.0 : v;
        // A word from beyond the type's range must not wrap the 16-bit gain (or land on off).
        const double limited = std::clamp(gain * 256.0, double(GAIN_OFF + 1), 32767.0);
        // Recomputes and sends the band, where the gain is limited once more to 15 dB either way.
        mNetObject->SetPEQGain(band.mBand, GainToUWORD(GAIN(limited)));
    }

    const SLONG coefficient = SLONG(a * FXReverbWords::cFractionScale);
    // R+49 and R+50 take the same size with opposite signs. Taking off one step keeps the first
    // within 24 bits even if the factor rounds to 1.0.
    WriteYWords(mRampBlock + 49, {ULONG(coefficient - 1), ULONG(1 - coefficient)});
}

void cFXManagerDriver::Levels()
{
    // Sub-type 1 to R+40, 2 to R+1, 3 to R+2, 4 to R+58.
    struct sLevel
    {
        eIFXDSPParamSubType mSubType;
        ULONG mRampWord;
    };
    // The target words are not adjacent, so each level is written by itself.
    const sLevel levels[] = {{IFX_REV_REFLECTIONS_LEVEL_SPARAM, 40},
                             {IFX_REV_ECHO_1_LEVEL_SPARAM, 1},
                             {IFX_REV_ECHO_2_LEVEL_SPARAM, 2},
                             {IFX_REV_DECAY_LEVEL_SPARAM, 58}};
    for (const sLevel& level : levels)
    {
        const UWORD word = GetFamilyParameter(IFX_REV_LEVEL_PARAM, level.mSubType);
        ClearFamilyParameter(IFX_REV_LEVEL_PARAM, level.mSubType);
        const GAIN gain = UWORDToGain(word);
        // Off is written as a plain 0 and does not go through the coefficient table.
        WriteY(mRampBlock + level.mRampWord, gain == GAIN_OFF ? 0 : ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
    }
}

void cFXManagerDriver::EchoTimes()
{
    const int first = TakeReverbStep(IFX_REV_ECHO_TIME_PARAM, IFX_REV_ECHO_1_TIME_SPARAM);
    const int second = TakeReverbStep(IFX_REV_ECHO_TIME_PARAM, IFX_REV_ECHO_2_TIME_SPARAM);
    // 48 samples per step, which is 1 ms at 48 kHz: a step of 100 gives 4800. The two words
    // replace the starting values 256 and 512 from RevConstIni.
    WriteYWords(mYParamBlock + 5, {ULONG(SLONG(float(first) * 48.0f)), ULONG(SLONG(float(second) * 48.0f))});
}

void cFXManagerDriver::Shape()
{
    SWORD gains[3];
    GetReverbShapeGains(TakeReverbStep(IFX_REV_SHAPE_PARAM, IFX_NO_SPARAM), gains);
    // First word of each pair. The outer loop writes the same three gains again one address
    // higher, so both words of a pair end up equal.
    const ULONG pairs[3] = {15, 27, 35};
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < 3; ++i)
            WriteY(mRampBlock + pairs[i] + ULONG(copy), ULONG(COEFF_LOOKUP.GetCoeffSd23(gains[i], 0, 0)));
}

void cFXManagerDriver::RefDetail()
{
    const int n = TakeReverbStep(IFX_REV_REF_DETAIL_PARAM, IFX_NO_SPARAM);
    // Step 10 gives -0.3 and 0.2. Step 0 gives two true zeros, thanks to the zero case in
    // GetReverbFraction.
    WriteYWords(mRampBlock + 38, {ULONG(GetReverbFraction(-0.03 * n)), ULONG(GetReverbFraction(0.02 * n))});
}

void cFXManagerDriver::DecayDiffusion()
{
    const int a = TakeReverbStep(IFX_REV_TANK_DIFFUSION_PARAM, IFX_REV_BODY_DIFFUSION_SPARAM);
    const int b = TakeReverbStep(IFX_REV_TANK_DIFFUSION_PARAM, IFX_REV_TAIL_DIFFUSION_SPARAM);
    // The body step sets R+44 to R+46 and the tail step R+47 and R+48. With both at 10 the
    // fractions are -0.35, 0.35, 0.25, -0.3 and 0.3. The factors must keep the largest step below
    // 1.0 in size.
    WriteYWords(mRampBlock + 44, {ULONG(GetReverbFraction(-0.035 * a)), ULONG(GetReverbFraction(0.035 * a)),
                                  ULONG(GetReverbFraction(0.025 * a)), ULONG(GetReverbFraction(-0.03 * b)),
                                  ULONG(GetReverbFraction(0.03 * b))});
}

void cFXManagerDriver::SourceDiffusion()
{
    const int n = TakeReverbStep(IFX_REV_DIFFUSION_PARAM, IFX_NO_SPARAM);
    // Step 10 gives 0.28. This word starts at 0 in RevConstIni.
    WriteY(mRampBlock + 0, ULONG(GetReverbFraction(0.028 * n)));
}

void cFXManagerDriver::RevModulation()
{
    const int speed = TakeReverbStep(IFX_REV_MOD_SPEED_PARAM, IFX_NO_SPARAM);
    const int depth = TakeReverbStep(IFX_REV_MOD_DEPTH_PARAM, IFX_NO_SPARAM);
    // Speed goes to R+42 and depth to R+43. They are sent as a pair, so changing one also rewrites
    // the other.
    WriteYWords(mRampBlock + 42, {ULONG(GetReverbSpeedWord(speed)), GetReverbDepthWord(depth)});
}

// ---------------------------------------------------------------------------
// Configuration 2.

void cFXManagerDriver::RevConstIni()
{
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    WriteYWords(mYParamBlock + 5, {256, 512});
    // 42 consecutive words, placed by position alone. Adding or removing one shifts all that
    // follow.
    WriteYWords(mYParamBlock + FXReverbWords::cFixedP40,
                {0,    0x7FFFFF, 0x400000, 8046, 0x7FFFFF, 2012,  0,    673,   0,    1801,  0,    909,  0,    86,
                 183,  252,      324,      528,  638,      672,   1800, 908,   2656, 15552, 4453, 3720, 4217, 3163,
                 2673, 11664,    1856,     8464, 3266,     15504, 5760, 12389, 2863, 9416,  4296, 6134, 6707, 13157});
    // R+0 is the source diffusion and R+1 and R+2 are the echo levels, all at zero until
    // SourceDiffusion and Levels set them.
    WriteYWords(mRampBlock + 0, {0, 0, 0});
    WriteYWords(mRampBlock + 15, {cReturnOpenWord, 0});
    WriteYWords(mRampBlock + 27, {cReturnOpenWord, cReturnOpenWord});
    // Covers R+35 to R+39 and stops before R+40, which Levels writes. R+43 to R+50 are likewise
    // left to RevModulation, DecayDiffusion and Decay.
    WriteYWords(mRampBlock + 35, {cReturnOpenWord, 0, 0, 0, 0});
    WriteY(mRampBlock + 41, 0x200000);
    WriteX(mRampBlock + 41, 0x200000);
    WriteY(mRampBlock + 42, 2048);
    // R+41 and R+42 are set in both X and Y memory. RevModulation later replaces the Y word of
    // R+42 and leaves this X word as it is.
    WriteX(mRampBlock + 42, 2048);
    WriteYWords(mRampBlock + FXReverbWords::cFixedRamp51,
                {0x400000, 0xC10000, 0x3E0000, 0xC40000, 0xBF0000, 0x3F0000, 0x3D0000});
    WriteYWords(mRampBlock + FXReverbWords::cFixedRamp59,
                {0xC00000, 0xC30000, 0x390000, 0xBC0000, 0x410000, 0x3D0000, 0xC80000});
}
