/*
 * Reads the east zone's values out of a surface soft-page record and builds the names of the
 * zone's network objects. The functions keep no state and work on their arguments alone. The two
 * name helpers share one failure path: PageObject traces a bad name and returns it empty, and
 * FitsLink then refuses the empty path silently, so one fault gives one trace.
 */
#include "TouchScreen/Forms/East/EastSoftPage.h"

#include "KVNet/Core/cTrace.h"

#include <cstdio>

namespace EastBlock
{
sChannelStripKey SendKeyOf(const sSoftControlBlock& block, int index)
{
    // The record's first channel is the one LockedKeyOf reads, so send 0 starts at the second. An
    // index outside 0 to 2 gives a default key.
    switch (index)
    {
    case 0:
        return sChannelStripKey(block.mSecondChannelType, block.mSecondChannelNumber);
    case 1:
        return sChannelStripKey(block.mThirdChannelType, block.mThirdChannelNumber);
    case 2:
        return sChannelStripKey(block.mFourthChannelType, block.mFourthChannelNumber);
    default:
        return sChannelStripKey();
    }
}

int ColourOf(const sSoftControlBlock& block, int index)
{
    switch (index)
    {
    case 0:
        return int(block.mFurtherValue1);
    case 1:
        return int(block.mFurtherValue2);
    case 2:
        return int(block.mFurtherValue3);
    default:
        return eRGBLEDOff;
    }
}

bool IsGate(eSoftRotaryBlockType type)
{
    return type == eSoftRotaryBlockGate1 || type == eSoftRotaryBlockGate2;
}

bool IsCompressor(eSoftRotaryBlockType type)
{
    return type == eSoftRotaryBlockComp1 || type == eSoftRotaryBlockComp2;
}

bool IsFX(eSoftRotaryBlockType type)
{
    return type == eSoftRotaryBlockFX1 || type == eSoftRotaryBlockFX2;
}

bool IsFirstPart(eSoftRotaryBlockType type)
{
    return type == eSoftRotaryBlockGate1 || type == eSoftRotaryBlockComp1;
}

const char* Position(bool top)
{
    return top ? "Top" : "Bottom";
}
} // namespace EastBlock

namespace EastNames
{
std::string PageObject(int pageIndex, const char* position, const char* suffix)
{
    char name[cMaximumObjectName + 1];
    const int length = std::snprintf(name, sizeof name, "East Page %d %s%s", pageIndex + 1, position, suffix);
    // snprintf returns the length the whole text needs, even when it was cut, so 63 bytes pass and
    // 64 are refused.
    if (length < 0 || length > cMaximumObjectName)
    {
        KV_ERR("East object name for page %d %s%s does not fit %d bytes: not made", pageIndex + 1, position, suffix,
               cMaximumObjectName);
        return std::string();
    }
    return std::string(name, std::size_t(length));
}

bool FitsLink(const std::string& path, const char* what)
{
    if (path.empty())
        return false;
    if (int(path.size()) > cMaximumPath)
    {
        KV_ERR("%s: the path of %d bytes does not fit a link (%d at most): not linked", what, int(path.size()),
               cMaximumPath);
        return false;
    }
    return true;
}
} // namespace EastNames
