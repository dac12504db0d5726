// Program 13 ("Sub Harmonic Synth"): two generated sub-harmonic levels and
// their phase. The input bell and the harmonic frequency are plain return-EQ
// settings (bands 0 and 6); the phase also moves the high-pass of band 5, so
// the generated bass keeps its shape with either polarity.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

namespace FXSubHarmonicWords
{
// "SubHarmLev" steps 1 to 20 in 1/256 dB: off, then -50 dB to 0 dB.
constexpr int cNumberOfLevelSteps = 20;
constexpr SWORD cLevels[cNumberOfLevelSteps] = {-32767, -12800, -11520, -10240, -8960, -7680, -6400,
                                                -5632,  -5120,  -4608,  -4096,  -3584, -3072, -2560,
                                                -2048,  -1536,  -1024,  -512,   -256,  0};

// The program image takes the phase as a sign: -1.0 or just below +1.0.
constexpr ULONG cPhaseNormal = 0x800000;
constexpr ULONG cPhaseInverted = 0x7FFFFF;
// Band 5 (high-pass) follows the phase: 38 Hz normal, 70 Hz inverted.
constexpr UBYTE cPhaseBand = 5;
constexpr UWORD cPhaseNormalFrequency = 0x3A76;
constexpr UWORD cPhaseInvertedFrequency = 0x4A54;
// Configuration word of R+1, program data of the image.
constexpr ULONG cRampWord1 = 0xC50000;
}

void cFXManagerNetObject::ProcessSubHarmonicSynthParameters(const sIFXCCParameter& parameter)
{
    switch (parameter.mType)
    {
    case IFX_SUB_HARM_LEVEL_PARAM:
    case IFX_SUB_HARM_PHASE_PARAM:
        GetDriver()->SubHarmonicLevelsPhaseType();
        break;
    default:
        KV_ERR("no sub harmonic params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

SLONG cFXManagerDriver::GetSubHarmonicLevelCoeff(int step)
{
    using namespace FXSubHarmonicWords;
    const int index = StepTableIndex(step, 1, cNumberOfLevelSteps, "SubHarmLev");
    return COEFF_LOOKUP.GetCoeffSd23(cLevels[index], 0, 0);
}

void cFXManagerDriver::SubHarmonicLevelsPhaseType()
{
    using namespace FXSubHarmonicWords;
    const UWORD first = GetFamilyParameter(IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_INFRA_LEVEL_SPARAM);
    const UWORD second = GetFamilyParameter(IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_SUB_LEVEL_SPARAM);
    const UWORD phase = GetFamilyParameter(IFX_SUB_HARM_PHASE_PARAM, IFX_NO_SPARAM);
    ClearFamilyParameter(IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_INFRA_LEVEL_SPARAM);
    ClearFamilyParameter(IFX_SUB_HARM_LEVEL_PARAM, IFX_SUB_HARM_SUB_LEVEL_SPARAM);
    ClearFamilyParameter(IFX_SUB_HARM_PHASE_PARAM, IFX_NO_SPARAM);

    SLONG c1 = GetSubHarmonicLevelCoeff(ParameterStep(first));
    const SLONG c2 = GetSubHarmonicLevelCoeff(ParameterStep(second));
    switch (ParameterStep(phase))
    {
    case 0:
        WriteY(mRampBlock, cPhaseNormal);
        if (mNetObject)
            mNetObject->SetPEQFreq(cPhaseBand, cPhaseNormalFrequency);
        break;
    case 1:
        // Inverted, the first level would cancel against the input: it is silenced.
        WriteY(mRampBlock, cPhaseInverted);
        if (mNetObject)
            mNetObject->SetPEQFreq(cPhaseBand, cPhaseInvertedFrequency);
        c1 = 0;
        break;
    default:
        KV_ERR("phase type not selectable type 0x%X", unsigned(ParameterStep(phase)));
        break;
    }
    WriteYWords(mRampBlock + 2, {ULONG(c1), ULONG(c2)});
}

void cFXManagerDriver::SubHarmonicSynthConstIni()
{
    WriteDelayXParameters({0, 0, mMemArea4, mMemArea5, 0, 0});
    WriteYWords(mYParamBlock, {0, 0, 0, 0});
    WriteYWords(mRampBlock, {FXSubHarmonicWords::cPhaseNormal, FXSubHarmonicWords::cRampWord1, 0, 0});
}
