#pragma once

// The channel selector's two tables, as data: the links it makes to every
// channel's front ends (one row per linked parameter, in queue order), and its
// 131 selected-channel parameters with the per-channel parameter behind each
// for an input, an FX return and a mix. Internal to the selector's files.

#include "KVNet/Core/KVTypes.h"

#include <array>

namespace ChannelSelectorTables
{
// ---- Link table ----

enum eLinkFlags : UBYTE
{
    eObjectToSelector = 0, // the object informs the selector only
    eBidirectional = 1,
    eSyncNow = 2,
    eDefaultLink = eBidirectional | eSyncNow,
};

// One linked parameter: the front end's name format ("%s" the prefix, then
// "%02d" the channel plus one, or for a mix attenuator type name, number and
// side), its method, and the selector's method for channel n: base + stride n.
struct sLinkRow
{
    const char* mFormat;
    UWORD mObjectMethod;
    UWORD mSelectorBase;
    UWORD mStride;
    UBYTE mFlags;
};

// The blocks, each queued as one run of rows.
enum eLinkBlock : int
{
    eVirtualSoundCheckBlock,
    eStereoImageBlock,
    eInputAttenuatorBlock,
    ePreampModelBlock,
    eHighPassBlock,
    eLowPassBlock,
    eGateBlock,
    eInputInsertBlock,
    eInputPEQBlock,
    eInputCompressorBlock,
    eFXReturnPEQBlock,
    eMixAttenuatorBlock,
    eMixPEQBlock,
    eMixCompressorBlock,
    eGEQBlock,
    eMixInsertBlock,
    cNumberOfLinkBlocks
};

struct sLinkBlock
{
    const sLinkRow* mRows;
    int mCount;
};

// The block's rows; an empty block for a number out of range.
sLinkBlock GetLinkBlock(int block);

// ---- Selected-channel parameters ----

enum ePayload : UBYTE
{
    eNoPayload,
    eByte,   // B: 1 byte
    eWord,   // W: UWORD
    eKey,    // K: channel-strip type byte, number byte
    eRange,  // R: UWORD, UWORD, a zero byte (stored as the two words)
    eGraph,  // a 21-byte GEQ graph record per band
    eRedraw, // one byte 0
};

// What a message from the surface does.
enum eSurfaceRule : UBYTE
{
    eInputOnly,               // relayed with an input selected, else dropped
    ePreampRule,              // relayed with an input or mix selected; always re-broadcast
    eInputOrMixElseBroadcast, // relayed with an input or mix; else only re-broadcast
    eInputOrMixElseDrop,      // relayed with an input or mix; else dropped
    eAnyElseBroadcast,        // relayed with any channel; else only re-broadcast
    eAnyElseDrop,             // relayed with any channel; else dropped
    eMixOnly,                 // relayed with a mix selected, else dropped
    eIgnoredRule,             // read and ignored
    eNotFromSurface,          // the framework's default handler traces it
    eSelectRule,              // the channel-select message
    ePAFLNumberRule,
    ePAFLClearRule,
};

constexpr UWORD cNoBase = 0;

// One selected-channel parameter: the per-channel method for channel c of a
// type is base + stride c + offset; cNoBase where the type has no such value.
struct sSelectedRow
{
    ePayload mPayload;
    eSurfaceRule mRule;
    UWORD mBase[3]; // input, FX return, mix
    UBYTE mStride;
    UBYTE mOffset;
    bool mZeroWhenAbsent; // a sync answer of 0 when no input is selected
};

constexpr int cNumberOfSelectedRows = 131;
// Row of method 4096 + index; null outside 4096..4226.
const sSelectedRow* GetSelectedRow(UWORD method);

// What a per-channel method is: its selected-channel parameter and channel.
struct sChannelMethod
{
    UWORD mSelectedMethod; // 0 for a method that is none
    UBYTE mChannelType;
    UBYTE mChannel;
};
sChannelMethod DecodeChannelMethod(UWORD method);

// Bytes stored per per-channel value of a payload.
constexpr int StoredWidth(ePayload payload)
{
    switch (payload)
    {
    case eByte:
    case eRedraw:
        return 1;
    case eWord:
    case eKey:
        return 2;
    case eRange:
        return 4;
    default:
        return 0;
    }
}
} // namespace ChannelSelectorTables
