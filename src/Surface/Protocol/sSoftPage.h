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
#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <array>
#include <type_traits>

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

namespace SoftPageCodec
{
constexpr int cNumberOfFields = sSoftPage::cMessageLength;
// Pages written by older touch screens name the main by this retired type.
constexpr UBYTE cRetiredMainType = 9;

// Every field of a page, in message order. The channel types are the fields
// of type eChannelStripType.
template<class tPage, class tVisit>
void VisitFields(tPage& page, tVisit&& visit)
{
    visit(page.mRotaryBlockType);
    visit(page.mFollowMode);
    visit(page.mChannelType);
    visit(page.mChannelNumber);
    visit(page.mFXUnit);
    visit(page.mSecondChannelType);
    visit(page.mSecondChannelNumber);
    visit(page.mThirdChannelType);
    visit(page.mThirdChannelNumber);
    visit(page.mFourthChannelType);
    visit(page.mFourthChannelNumber);
    visit(page.mFurtherValue1);
    visit(page.mFurtherValue2);
    visit(page.mFurtherValue3);
}

// The fields without the spare bytes of their slots.
inline std::array<SLONG, cNumberOfFields> FieldValues(const sSoftPage& page)
{
    std::array<SLONG, cNumberOfFields> values{};
    int index = 0;
    VisitFields(page, [&](const auto& field) { values[index++] = static_cast<SLONG>(field); });
    return values;
}
} // namespace SoftPageCodec

inline bool sSoftPage::operator==(const sSoftPage& other) const
{
    return SoftPageCodec::FieldValues(*this) == SoftPageCodec::FieldValues(other);
}

// Writes the page's 14 bytes at position, which advances past them. The
// caller sizes the message.
inline void AddSoftPageToKVNetMessage(cKVNetMessage& message, UWORD& position, const sSoftPage& page)
{
    SoftPageCodec::VisitFields(page, [&](const auto& field) {
        message.SetDataBufferUBYTE(position, static_cast<UBYTE>(static_cast<SLONG>(field) & 0xFF));
        ++position;
    });
}

// Reads a page from the 14 bytes at position, which advances past them; a
// channel type of 9 is read as the main (8). The caller checks the length.
inline sSoftPage GetSoftPageFromKVNetMessage(const cKVNetMessage& message, UWORD& position)
{
    sSoftPage page;
    SoftPageCodec::VisitFields(page, [&](auto& field) {
        using tField = std::decay_t<decltype(field)>;
        UBYTE byte = message.GetDataBufferUBYTE(position);
        ++position;
        if (std::is_same<tField, eChannelStripType>::value && byte == SoftPageCodec::cRetiredMainType)
            byte = UBYTE(eChannelStripMain);
        field = static_cast<tField>(byte);
    });
    return page;
}
