#pragma once

// One soft page: what a bank of the east zone's soft rotaries controls. The
// surface keeps the pages and passes them on; only the touch screen's east
// zone, which builds them, knows what the block types, follow modes and
// further values mean.
//
// The record is also the battery-backed form: fourteen 4-byte slots in the
// machine's byte order, a one-byte field in the first byte of its slot with
// the other three bytes zero.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

class cKVNetMessage;

struct sSoftPage
{
    // The message form: the low byte of each field, in field order.
    static constexpr UWORD cMessageLength = 14;

    SLONG mRotaryBlockType = 0;
    SLONG mFollowMode = 0;
    eChannelStripType mChannelType = eChannelStripNone;
    SLONG mChannelNumber = 0;
    UBYTE mFXUnit = 0;
    UBYTE mFXUnitSlot[3] = {};
    eChannelStripType mSecondChannelType = eChannelStripNone;
    UBYTE mSecondChannelNumber = 0;
    UBYTE mSecondChannelSlot[3] = {};
    eChannelStripType mThirdChannelType = eChannelStripNone;
    UBYTE mThirdChannelNumber = 0;
    UBYTE mThirdChannelSlot[3] = {};
    eChannelStripType mFourthChannelType = eChannelStripNone;
    UBYTE mFourthChannelNumber = 0;
    UBYTE mFourthChannelSlot[3] = {};
    SLONG mFurtherValue1 = 0;
    SLONG mFurtherValue2 = 0;
    SLONG mFurtherValue3 = 0;

    bool operator==(const sSoftPage& other) const;
    bool operator!=(const sSoftPage& other) const { return !(*this == other); }
};
static_assert(sizeof(sSoftPage) == 56, "a soft page is a stored record of fourteen 4-byte slots");

// Writes the page's 14 bytes at position, which advances past them. The
// caller sizes the message.
void AddSoftPageToKVNetMessage(cKVNetMessage& message, UWORD& position, const sSoftPage& page);
// Reads a page from the 14 bytes at position, which advances past them; a
// channel type of 9 is read as the main (8). The caller checks the length.
sSoftPage GetSoftPageFromKVNetMessage(const cKVNetMessage& message, UWORD& position);
