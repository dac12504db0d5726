// Program 39 "Dimension Chorus": a stereo chorus with fixed modes, each a
// fixed set of words, and a switch that passes or removes the direct signal.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/cFXProgramDefine.h"

namespace FXDimensionTables
{
constexpr ULONG cUnity = 0x7FFFFF;

// A 24-bit word as the DSP write takes it: negative ones sign-extended to 32 bits.
constexpr ULONG Word24(ULONG word)
{
    return (word & 0x800000u) != 0 ? (word | 0xFF000000u) : word;
}

// The words of one mode: R+0, Y+0, Y+5 and Y+7 (one value, not written by
// mode 0), R+4 and R+5.
struct sDimensionMode
{
    ULONG mRate;
    ULONG mDelay;
    ULONG mSpread;
    ULONG mLeftMix;
    ULONG mRightMix;
};
constexpr int cNumberOfModes = 6;
constexpr sDimensionMode cModes[cNumberOfModes] = {
    {163, 104, 0, 0, 0},
    {1200, 122, 320, Word24(0xC00001), 0x399999}, // -0.5, 0.45
    {1680, 157, 181, Word24(0xC00001), 0x399999},
    {1440, 244, 181, Word24(0xC00001), 0x399999},
    {960, 279, 197, Word24(0xB33334), 0x4CCCCC},  // -0.6, 0.6
    {1440, 286, 320, Word24(0x99999B), 0x666665}, // -0.8, 0.8
};

// Y+0 to Y+18 of the configuration.
constexpr ULONG cParameterBlock[] = {
    279,
    0,
    279,
    0x800000,
    279,
    384,
    17,
    384,
    17,
    0x259DB2,
    Word24(0xFFFFF8),
    8,
    Word24(0xD730E8),
    0x100000,
    0x071C71,
    0x2CE147,
    Word24(0xFFFFF8),
    8,
    0x3D1062,
};
// R+0 to R+7.
constexpr ULONG cRampBlock[] = {240, 0x299999, 0x299999, cUnity, Word24(0xC66667), 0x399999, 0, 0};

// Step 0 of the direct-signal switch: words 0x7FF1 to 0x800F.
constexpr UWORD cFirstInsertWord = 0x7FF1;
constexpr UWORD cLastInsertWord = 0x800F;
}

void cFXManagerNetObject::ProcessDimensionParameters(const sIFXCCParameter& parameter)
{
    switch (parameter.mType)
    {
    case IFX_DIMENSION_MODE_PARAM:
        GetDriver()->DimensionModeChanged();
        break;
    case IFX_DIMENSION_INS_SEND_RETURN_PARAM:
        GetDriver()->DimensionDirectSignalChanged();
        break;
    default:
        KV_ERR("No Dimension parameters handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

void cFXManagerDriver::DimensionModeChanged()
{
    using namespace FXDimensionTables;
    const UWORD word = GetFamilyParameter(IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM);
    ClearFamilyParameter(IFX_DIMENSION_MODE_PARAM, IFX_NO_SPARAM);
    const UBYTE mode = UBYTE(ParameterStep(word));
    // Modes 6 to 8 are within the parameter's range but have no words in the
    // program image: the previous mode's words stay.
    if (mode >= cNumberOfModes)
        return;
    const sDimensionMode& words = cModes[mode];
    WriteY(mRampBlock + 0, words.mRate);
    WriteY(mYParamBlock + 0, words.mDelay);
    if (mode != 0)
    {
        WriteY(mYParamBlock + 5, words.mSpread);
        WriteY(mYParamBlock + 7, words.mSpread);
    }
    WriteYWords(mRampBlock + 4, {words.mLeftMix, words.mRightMix});
}

void cFXManagerDriver::DimensionDirectSignalChanged()
{
    using namespace FXDimensionTables;
    const UWORD word = GetFamilyParameter(IFX_DIMENSION_INS_SEND_RETURN_PARAM, IFX_NO_SPARAM);
    ClearFamilyParameter(IFX_DIMENSION_INS_SEND_RETURN_PARAM, IFX_NO_SPARAM);
    const bool insert = word >= cFirstInsertWord && word <= cLastInsertWord;
    WriteY(mRampBlock + 3, insert ? cUnity : 0);
}

void cFXManagerDriver::DimensionConstIni()
{
    using namespace FXDimensionTables;
    WriteDelayXParameters({mMemArea7, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, 0, 0, 0, 0, 0});
    ULONG address = mYParamBlock;
    for (ULONG word : cParameterBlock)
        WriteY(address++, word);
    address = mRampBlock;
    for (ULONG word : cRampBlock)
        WriteY(address++, word);
}
