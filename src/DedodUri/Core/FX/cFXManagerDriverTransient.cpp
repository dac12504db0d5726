// Program 31 ("Transient"): two channels, each shaping the attack and the
// sustain of its signal with a boost or a cut. Any change recomputes the
// whole coefficient set of both channels in single precision; the words the
// program image was tuned with depend on that precision, so every constant
// here is a float and every step is taken in float arithmetic.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

namespace FXTransientWords
{
constexpr float cFractionScale = 8388608.0f; // 2^23
constexpr ULONG cFlagOn = 0x7FFFFF;
constexpr ULONG cRampWordsPerChannel = 22;
constexpr ULONG cParameterWordsPerChannel = 16;

// Coefficient sets of the detector: one for a cut, one for a boost (or none).
constexpr float cCutSet[7] = {0.136f, 0.02932f, 0.993f, 0.02062f, 0.0184f, 0.010362601f, 0.00041657986f};
constexpr float cBoostSet[7] = {0.019254f, 0.001963f, 0.094f, 0.007158f, 0.05f, 0.06708804f, 0.003466201f};

// Configuration words of one channel: its parameter block and its ramp words.
constexpr ULONG Signed(SLONG word)
{
    return ULONG(word);
}
constexpr ULONG cConfigurationParameters[cParameterWordsPerChannel] = {
    0,     215633, 8733, 1577592, 8733, 42370,           Signed(-176160), 17456, Signed(-176160),
    17456, 172954, 2912, 29076,   291,  Signed(-131910), 0x7FFFFF};
constexpr ULONG cConfigurationRamp[cRampWordsPerChannel] = {
    1140850, 245953, 8329887, 172973, 419430, 86927,   5823,     7012876, 0x100000, 1140850,  245953,
    8329887, 172973, 419430,  86927,  5823,   7012876, 0x100000, 1870659, 529285,   0x100000, 0x100000};

void FillSet(float (&s)[9], const float (&first)[7])
{
    for (int i = 0; i < 7; ++i)
        s[i] = first[i];
}

// trunc(v x 2^23), the product in single precision; a negative value becomes
// a negative word, handed over sign-extended.
ULONG Word(float v)
{
    const float scaled = v * cFractionScale;
    return ULONG(SLONG(scaled));
}

// Everything one channel writes.
struct sTransientChannel
{
    float mAttack[9];
    float mSustain[9];
    float mSustainGain;
    float mSustainBase;
    float mInputGain;
    float mOutputGain;
    float mTime1;
    float mTime2;
    ULONG mTranContFlag;
};
}

void cFXManagerNetObject::ProcessTransientDesignerParameters(const sIFXCCParameter& parameter)
{
    switch (parameter.mType)
    {
    case IFX_TRANSIENT_PRE_GAIN_PARAM:
    case IFX_TRANSIENT_ATTACK_PARAM:
    case IFX_TRANSIENT_SUSTAIN_PARAM:
    case IFX_TRANSIENT_OUTPUT_GAIN_PARAM:
    case IFX_TRANSIENT_IN_PARAM:
    case IFX_TRANSIENT_TRAN_CONT_PARAM:
    case IFX_TRANSIENT_STEREO_LINK_PARAM:
        GetDriver()->TransientDesignerParamChanged();
        break;
    default:
        KV_ERR("No Transient parameters handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

void cFXManagerDriver::TransientDesignerPrePostGain(short& step, float& gain)
{
    // Linear in amplitude between -1 dB and -15 dB below the 0 dB point
    // (0.125), and between 0 dB and 0.7 above it.
    const bool cut = step < 0;
    const float x = cut ? -1.0f : 0.0f;
    const float top = cut ? 0.022387212f : 0.7f;
    const float base = cut ? 0.112201184f : 0.125f;
    const float div = cut ? -14.0f : 15.0f;
    gain = ((top - base) / div) * (float(step) - x) + base;
}

void cFXManagerDriver::TransientDesignerAttackGain(short& step, float (&s)[9])
{
    // Adding and taking away the base again quantises the product to the
    // base's resolution, as the image expects.
    if (step < 0)
    {
        FXTransientWords::FillSet(s, FXTransientWords::cCutSet);
        s[7] = (((float(step + 1) * 0.006415284f + 0.112201184f) - 0.112201184f) / 0.043f) * 0.0625f;
        s[8] = 0.112201184f;
    }
    else
    {
        FXTransientWords::FillSet(s, FXTransientWords::cBoostSet);
        s[7] = (((float(step) * 0.038333334f + 0.125f) - 0.125f) / 0.043f) * 0.03125f;
        s[8] = 0.125f;
    }
}

void cFXManagerDriver::TransientDesignerHandleSustainAttackSignal(short& step, float (&s)[9])
{
    if (step > 0)
    {
        FXTransientWords::FillSet(s, FXTransientWords::cCutSet);
        s[7] = -0.083921f;
        s[8] = 0.112201f;
    }
    else
    {
        FXTransientWords::FillSet(s, FXTransientWords::cBoostSet);
        s[7] = step < 0 ? 0.083576f : 0.0f;
        s[8] = 0.125f;
    }
}

void cFXManagerDriver::TransientDesignerSustainGain(short& step, float& gain, float& base)
{
    float g = 0.0f;
    if (step < 0)
    {
        base = 0.05570318f;
        g = (float(step + 1) * 0.0022504216f + 0.05570318f) - 0.05570318f;
    }
    else
    {
        base = 0.0625f;
        g = (float(step) * 0.0390625f + 0.0625f) - 0.0625f;
    }
    gain = (g / 0.131f) * 0.03125f;
}

void cFXManagerDriver::TransientDesignerTranConst(bool& in, float& t1, float& t2)
{
    t1 = in ? 0.003466201f : 0.0020811646f;
    t2 = in ? 3.472162e-05f : 1.736096e-05f;
}

void cFXManagerDriver::TransientDesignerParamChanged()
{
    using namespace FXTransientWords;
    constexpr eIFXDSPParamType cChannelTypes[] = {IFX_TRANSIENT_PRE_GAIN_PARAM, IFX_TRANSIENT_ATTACK_PARAM,
                                                  IFX_TRANSIENT_SUSTAIN_PARAM,  IFX_TRANSIENT_OUTPUT_GAIN_PARAM,
                                                  IFX_TRANSIENT_IN_PARAM,       IFX_TRANSIENT_TRAN_CONT_PARAM};
    constexpr eIFXDSPParamSubType cChannels[2] = {IFX_TRANSIENT_DESIGNER_CH1_SPARAM, IFX_TRANSIENT_DESIGNER_CH2_SPARAM};
    constexpr int cNumberOfChannelTypes = int(sizeof(cChannelTypes) / sizeof(cChannelTypes[0]));

    short steps[2][cNumberOfChannelTypes] = {};
    for (int k = 0; k < 2; ++k)
        for (int t = 0; t < cNumberOfChannelTypes; ++t)
            steps[k][t] = short(ParameterStep(GetFamilyParameter(cChannelTypes[t], cChannels[k])));
    const bool link = ParameterStep(GetFamilyParameter(IFX_TRANSIENT_STEREO_LINK_PARAM, IFX_NO_SPARAM)) != 0;
    for (int k = 0; k < 2; ++k)
        for (eIFXDSPParamType type : cChannelTypes)
            ClearFamilyParameter(type, cChannels[k]);
    ClearFamilyParameter(IFX_TRANSIENT_STEREO_LINK_PARAM, IFX_NO_SPARAM);

    sTransientChannel channels[2];
    for (int k = 0; k < 2; ++k)
    {
        // Linked, channel 2 takes every value of channel 1.
        short* own = steps[link ? 0 : k];
        sTransientChannel& c = channels[k];
        TransientDesignerPrePostGain(own[0], c.mInputGain);
        TransientDesignerAttackGain(own[1], c.mAttack);
        TransientDesignerHandleSustainAttackSignal(own[2], c.mSustain);
        TransientDesignerSustainGain(own[2], c.mSustainGain, c.mSustainBase);
        TransientDesignerPrePostGain(own[3], c.mOutputGain);
        bool in = own[4] != 0;
        TransientDesignerTranConst(in, c.mTime1, c.mTime2);
        c.mTranContFlag = own[5] != 0 ? cFlagOn : 0;
    }

    const ULONG linkFlag = link ? cFlagOn : 0;
    const auto writeRamp = [this](ULONG address, const sTransientChannel& c) {
        for (float v : c.mAttack)
            WriteY(address++, Word(v));
        for (float v : c.mSustain)
            WriteY(address++, Word(v));
        WriteYWords(address, {Word(c.mSustainGain), Word(c.mSustainBase), Word(c.mInputGain), Word(c.mOutputGain)});
    };
    const ULONG second = mYParamBlock + cParameterWordsPerChannel;
    writeRamp(mRampBlock, channels[0]);
    WriteY(mYParamBlock + 10, Word(channels[0].mTime1));
    WriteY(mYParamBlock + 13, Word(channels[0].mTime2));
    WriteY(mYParamBlock + 0, linkFlag);
    WriteY(mYParamBlock + 15, channels[0].mTranContFlag);
    writeRamp(mRampBlock + cRampWordsPerChannel, channels[1]);
    WriteY(second + 0, linkFlag);
    WriteY(second + 15, channels[1].mTranContFlag);
    WriteY(second + 10, Word(channels[1].mTime1));
    WriteY(second + 13, Word(channels[1].mTime2));
}

void cFXManagerDriver::TransientDesignerConstIni()
{
    using namespace FXTransientWords;
    WriteDelayXParameters({mMemArea3, mMemArea2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (ULONG k = 0; k < 2; ++k)
        for (ULONG i = 0; i < cParameterWordsPerChannel; ++i)
            WriteY(mYParamBlock + cParameterWordsPerChannel * k + i, cConfigurationParameters[i]);
    for (ULONG k = 0; k < 2; ++k)
        for (ULONG i = 0; i < cRampWordsPerChannel; ++i)
            WriteY(mRampBlock + cRampWordsPerChannel * k + i, cConfigurationRamp[i]);
}
