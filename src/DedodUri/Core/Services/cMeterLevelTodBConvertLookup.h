#pragma once

// Linear meter level to dB (1/256 dB steps, -32767 for no signal) through a
// 16384-entry table computed once for the whole engine; every instance reads
// the same table.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cMeterLevelTodBConvertLookup : public iAudioCorePart
{
public:
    static constexpr int cEntries = 16384;
    static constexpr ULONG cMaxLevel = 0x7FFF;

    cMeterLevelTodBConvertLookup();

    // 0 dB above the largest level; otherwise the entry of level / 2.
    static SWORD GetdBFromMeter(ULONG level) { return level > cMaxLevel ? SWORD(0) : Table()[level / 2]; }
    static SWORD Entry(int index) { return Table()[index]; }

private:
    static const SWORD* Table();
};
