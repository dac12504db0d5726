// Program 16 "Phaser": two chains of all-pass stages of their own lengths,
// swept by the modulation family's LFO (cFXManagerDriverModulation.cpp), with
// a depth and offset pair, a fixed distortion gain pair and band limits that
// are bands of the return EQ.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cmath>

namespace FXPhaserTables
{
constexpr int cNumberOfChainSteps = 6;
// Depth plus twice the offset's size may reach this; beyond it the pair is pulled back.
constexpr float cDepthOffsetRange = 512.0f;
constexpr float cOffsetCentre = 256.0f;
constexpr float cDepthScale = 16384.0f;
constexpr float cOffsetScale = 32768.0f;
constexpr ULONG cLargestWord = 0x7FFFFF;
}

void cFXManagerDriver::PhaserModFiltersAB()
{
    const auto stages = [this](eIFXDSPParamSubType chain) {
        const int step = ParameterStep(GetFamilyParameter(IFX_PHASER_FILTERS_PARAM, chain));
        ClearFamilyParameter(IFX_PHASER_FILTERS_PARAM, chain);
        // Steps 1 to 6 give 1 to 11 stages.
        return ULONG(2 * (StepTableIndex(step, 1, FXPhaserTables::cNumberOfChainSteps, "PhaserFltrs") + 1) - 1);
    };
    const ULONG chainA = stages(IFX_PHASER_FILTERS_A_SPARAM);
    const ULONG chainB = stages(IFX_PHASER_FILTERS_B_SPARAM);
    WriteYWords(mYParamBlock + 11, {chainA, chainB});
}

void cFXManagerDriver::GetPhaserDepthOffsetWords(int depthStep, int offsetStep, ULONG& depthWord, SLONG& offsetWord)
{
    using namespace FXPhaserTables;
    float depth = float(depthStep);
    float offset = cOffsetCentre - float(offsetStep);
    const float total = 2.0f * std::fabs(offset) + depth;
    if (total > cDepthOffsetRange)
    {
        const float excess = total - cDepthOffsetRange;
        depth -= float(UWORD(excess / 2.0f));
        offset += offset >= 0.0f ? -excess / 4.0f : excess / 4.0f;
    }
    // Full depth at offset 0 is exactly 1.0, which the program would read as
    // -1.0: it takes the largest word instead.
    const float depthScaled = depth * cDepthScale;
    depthWord = depthScaled >= float(cLargestWord) ? cLargestWord : ULONG(SLONG(depthScaled));
    offsetWord = SLONG(offset * cOffsetScale);
}

void cFXManagerDriver::PhaserDepthOffset()
{
    const int depth = ParameterStep(GetFamilyParameter(IFX_PHASER_DEPTH_PARAM, IFX_NO_SPARAM));
    const int offset = ParameterStep(GetFamilyParameter(IFX_PHASER_OFFSET_PARAM, IFX_NO_SPARAM));
    ULONG depthWord = 0;
    SLONG offsetWord = 0;
    GetPhaserDepthOffsetWords(depth, offset, depthWord, offsetWord);
    WriteY(mRampBlock + 13, depthWord);
    WriteY(mRampBlock + 14, ULONG(offsetWord));
    ClearFamilyParameter(IFX_PHASER_DEPTH_PARAM, IFX_NO_SPARAM);
    ClearFamilyParameter(IFX_PHASER_OFFSET_PARAM, IFX_NO_SPARAM);
}

void cFXManagerDriver::PhaserDistortionGain()
{
    for (eIFXDSPParamSubType side : {IFX_PHASER_DIST_POSITIVE_SPARAM, IFX_PHASER_DIST_NEGATIVE_SPARAM})
    {
        const GAIN gain = UWORDToGain(GetFamilyParameter(IFX_PHASER_DISTORT_GAIN_PARAM, side));
        ClearFamilyParameter(IFX_PHASER_DISTORT_GAIN_PARAM, side);
        WriteY(mYParamBlock + (side == IFX_PHASER_DIST_POSITIVE_SPARAM ? 9 : 10),
               ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)));
    }
}

void cFXManagerDriver::PhaserModConstIni()
{
    using FXPhaserTables::cLargestWord;
    WriteModulationXParameters();
    WriteYWords(mYParamBlock, {0, cLargestWord, 0, cLargestWord, 512, 0x400000, 512, 0, 512, 0x100000, cLargestWord, 16,
                               16, 0, 0, 0, 0, 0, 0});
    WriteModulationOscillators();
    WriteYWords(mRampBlock + 4,
                {0x10000, 0, 0, 0, cLargestWord, 0, 0, 0, cLargestWord, 0, 0, 0x7D8000, 0, 0x400000, 0, 0, 0, 0, 0, 0});
}
