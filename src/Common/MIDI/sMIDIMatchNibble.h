#pragma once

// The pattern types of the MIDI byte-pattern matcher: a pattern is a list of
// nibbles (two per byte, high first), any of which may be a wildcard.

#include "KVNet/Core/KVTypes.h"

#include <vector>

struct sMIDIMatchNibble
{
    UBYTE mValue = 0; // 0..15; not used for matching when a wildcard
    bool mWildcard = false;
};

struct sMIDIMatchByteListIdentifier
{
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mNibbles;
};

// Told of every completed match, with the bytes that matched.
class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) = 0;
};
