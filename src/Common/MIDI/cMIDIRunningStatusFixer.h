#pragma once

// Expands MIDI running status so that every channel message carries its
// status byte. The state carries over from one call to the next.

#include "KVNet/Core/KVTypes.h"

#include <vector>

struct cMIDIRunningStatusFixer
{
    UBYTE mStatus = 0; // 0: no running status
    int mExpectedDataBytes = -1;
    int mDataBytesSinceStatus = 0;
    bool mInSystemExclusive = false;

    void FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);
    static bool IsSystemRealTime(UBYTE byte) { return byte >= 0xF8; }
};
