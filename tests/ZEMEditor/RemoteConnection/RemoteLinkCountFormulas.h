#pragma once

// The link families' counts from their own rules: the static links, the
// links that follow the mixer configuration, and the links of option cards.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

namespace RemoteLinkCounts
{
constexpr int cStaticTarvexAlone = 27874;
constexpr int cStaticWithSurface = 11530;

inline int LinkedMains(const sMixerConfigurationSettings& c)
{
    int mains = 0;
    for (int i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i)
        mains += c.mMainLRStereo && (i == 1 || i == 5) ? 0 : 1;
    return mains;
}

// Input mixer, FX return, mix mixer, main PAFL gains and mix processing.
inline int ConfigurationLinks(const sMixerConfigurationSettings& c, int stereoPairs)
{
    const int mg = c.mNumberOfMonoGroups, sg = c.mNumberOfStereoGroups, mfx = c.mNumberOfMonoFXSends,
              sfx = c.mNumberOfStereoFXSends, ma = c.mNumberOfMonoAuxes, sa = c.mNumberOfStereoAuxes,
              mm = c.mNumberOfMonoMatrices, sm = c.mNumberOfStereoMatrices;
    const int surround = c.mMainMixMode == eMainMix51Surround ? 4 : 0;
    const int active = c.GetNumberOfActiveMainMixChannels();
    const int mains = LinkedMains(c);
    const int input =
        (128 - stereoPairs) * (8 + mg + sg + 3 * (ma + mfx) + 4 * (sa + sfx) + surround + c.mNumberOfPAFLs + 32);
    const int fxReturn = 16 * (mg + sg + 3 * (mfx + ma) + 4 * (sfx + sa) + surround);
    const int outputs = mg + sg + ma + sa + mains + mm + sm;
    const int mix = outputs * (51 + surround) + 4 * (ma + sa) * (mg + sg) + 4 * (mfx + sfx) * (mg + sg) +
                    4 * (mm + sm) * (mg + sg + ma + sa + mains);
    const int paflGains = 20 * active;
    const int processing = 69 * outputs + (mg + 2 * sg + mfx + ma + 2 * sfx + 2 * sa + active);
    return input + fxReturn + mix + paflGains + processing;
}

inline int CardLinks(UBYTE id)
{
    switch (id)
    {
    case 3:
        return 2;
    case 4:
        return 5;
    case 26:
        return 3;
    case 28:
    case 29:
    case 30:
    case 31:
        return 4;
    default:
        return 0;
    }
}
} // namespace RemoteLinkCounts
