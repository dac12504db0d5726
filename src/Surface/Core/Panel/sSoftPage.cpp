#include "Surface/Core/Panel/sSoftPage.h"

#include "KVNet/Core/cKVNetMessage.h"

#include <array>
#include <type_traits>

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
std::array<SLONG, cNumberOfFields> FieldValues(const sSoftPage& page)
{
    std::array<SLONG, cNumberOfFields> values{};
    int index = 0;
    VisitFields(page, [&](const auto& field) { values[index++] = static_cast<SLONG>(field); });
    return values;
}
} // namespace SoftPageCodec

bool sSoftPage::operator==(const sSoftPage& other) const
{
    return SoftPageCodec::FieldValues(*this) == SoftPageCodec::FieldValues(other);
}

void AddSoftPageToKVNetMessage(cKVNetMessage& message, UWORD& position, const sSoftPage& page)
{
    SoftPageCodec::VisitFields(page, [&](const auto& field) {
        message.SetDataBufferUBYTE(position, static_cast<UBYTE>(static_cast<SLONG>(field) & 0xFF));
        ++position;
    });
}

sSoftPage GetSoftPageFromKVNetMessage(const cKVNetMessage& message, UWORD& position)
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
