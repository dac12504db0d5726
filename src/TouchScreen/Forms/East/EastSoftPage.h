#pragma once

// The east zone's page model on the surface's soft-page records. The surface
// keeps a soft page per block of three soft rotaries (sSoftPage, its
// "page"); here that record is a block, and an east page is two of them:
// the Top block over the upper row of soft rotaries, the Bottom block over
// the lower. This file names what the block's fields mean to the east zone:
// its block type, its behaviour, the locked channel, the FX unit, the three
// send destinations and the three rotary colours.

#include "Surface/Protocol/sSoftPage.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <string>

using sSoftControlBlock = sSoftPage;

enum eSoftRotaryBlockType : int
{
    eSoftRotaryBlockNone = 0,
    eSoftRotaryBlockGate1 = 1,
    eSoftRotaryBlockGate2 = 2,
    eSoftRotaryBlockComp1 = 3,
    eSoftRotaryBlockComp2 = 4,
    eSoftRotaryBlockFX1 = 5,
    eSoftRotaryBlockFX2 = 6,
    eSoftRotaryBlockSendLevels = 7,
    eSoftRotaryBlockScene = 8,
};

enum eSoftRotaryBlockBehaviour : int
{
    eSoftRotaryChannelLocked = 0,
    eSoftRotaryFollowSel = 1,
    eSoftRotaryFollowMix = 2,
};

// One east page: the two blocks in message order.
struct sEastSoftPage
{
    // The message form: Top at 0, Bottom at 14.
    static constexpr UWORD cMessageLength = 2 * sSoftPage::cMessageLength;

    sSoftControlBlock mTop;
    sSoftControlBlock mBottom;

    bool operator==(const sEastSoftPage& other) const { return mTop == other.mTop && mBottom == other.mBottom; }
    bool operator!=(const sEastSoftPage& other) const { return !(*this == other); }
};

namespace EastBlock
{
constexpr int cControls = 3;

inline eSoftRotaryBlockType TypeOf(const sSoftControlBlock& block)
{
    return eSoftRotaryBlockType(block.mRotaryBlockType);
}
inline eSoftRotaryBlockBehaviour BehaviourOf(const sSoftControlBlock& block)
{
    return eSoftRotaryBlockBehaviour(block.mFollowMode);
}
inline sChannelStripKey LockedKeyOf(const sSoftControlBlock& block)
{
    return sChannelStripKey(block.mChannelType, UBYTE(block.mChannelNumber));
}
// Send destination 0..2 (the surface record's second to fourth channel).
sChannelStripKey SendKeyOf(const sSoftControlBlock& block, int index);
// Rotary colour 0..2 as stored (any value; a caller maps what it knows).
int ColourOf(const sSoftControlBlock& block, int index);

bool IsGate(eSoftRotaryBlockType type);
bool IsCompressor(eSoftRotaryBlockType type);
bool IsFX(eSoftRotaryBlockType type);
bool IsFirstPart(eSoftRotaryBlockType type);

// "Top" or "Bottom".
const char* Position(bool top);
}

// The names of the east zone's own network objects and the paths it links.
namespace EastNames
{
// Bytes of an object's own name and of a link path, without the NUL.
constexpr int cMaximumObjectName = 63;
constexpr int cMaximumPath = 127;

// "East Page %d %s" with the page index + 1 and the position or screen
// string, followed by suffix (" In Switch", ...); the empty name, after an
// error trace, when it would not fit an object name.
std::string PageObject(int pageIndex, const char* position, const char* suffix);
// Whether a path fits a link command; traced when it does not (what names
// the link in the trace). An empty path is refused without a trace: the
// name builder that made it has traced already.
bool FitsLink(const std::string& path, const char* what);
}
