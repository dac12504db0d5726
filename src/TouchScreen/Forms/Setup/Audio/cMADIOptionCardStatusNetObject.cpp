/*
 * Splits a MADI card's two packed messages into one parameter per value, and packs the receive
 * values together again. The constructor links both bulk methods to the set-up object.
 * EntrypointMessage then sorts what arrives: a report or a whole configuration is stored and
 * passed on value by value, while a single changed value is stored and the whole configuration
 * goes out. UpdateNewObject answers a late subscriber from the same two arrays. The two links'
 * values sit on neighbouring methods, and the arithmetic relies on each pair starting at an even
 * offset from P_IGNORE_PARITY.
 */
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <vector>

static_assert(cMADIOptionCardStatusNetObject::cRxConfigLength == MADIProtocol::cRxConfigsLength,
              "the set-up object's receive configuration is both links' five bytes");
// Counted from PARAMETER_BASE: 14 + 2 * 10 + 1 = 35, and P_LAST is 36 - 1. UpdateNewObject uses
// P_LAST as its upper bound, so a flag added without raising cNumberOfParameters would get no
// start value.
static_assert(cMADIOptionCardStatusNetObject::StatusFlagMethod(cMADIOptionCardStatusNetObject::eActiveInverted, 1) ==
                  cMADIOptionCardStatusNetObject::P_LAST,
              "the last flag of link 2 is the last parameter");

cMADIOptionCardStatusNetObject::cMADIOptionCardStatusNetObject(const char* name, const char* setupObjectName)
    : cNetObject(name, cNumberOfParameters, false, false)
{
    CreateAssignments(setupObjectName);
}

cMADIOptionCardStatusNetObject::~cMADIOptionCardStatusNetObject()
{
    Unregister();
}

// With a null or empty name the object still exists but is linked to nothing, so no card data
// reaches it and its arrays keep their zeros.
void cMADIOptionCardStatusNetObject::CreateAssignments(const char* setupObjectName)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    if (!setupObjectName || !*setupObjectName)
    {
        KV_ERR("MADI status \"%s\" not linked: no set-up object name", GetName());
        return;
    }
    links.push_back({AtMethod(setupObjectName, MADIProtocol::P_CARD_STATUS), AtMethod(GetName(), P_STATUS_REPORT),
                     false, ParameterLink::cNoSync});
    links.push_back({AtMethod(setupObjectName, MADIProtocol::P_RX_CONFIGS), AtMethod(GetName(), P_RX_CONFIG), true,
                     ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cMADIOptionCardStatusNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Only the receive values may be set one by one. The channel count and the lamps, from
    // P_CHANNEL_COUNT up, are outputs, so a message to them goes to the base class.
    const UWORD method = message.mMethod;
    if (method == P_STATUS_REPORT)
        ApplyReport(message);
    else if (method == P_RX_CONFIG)
        ApplyRxConfig(message);
    else if (method >= P_IGNORE_PARITY && method < P_CHANNEL_COUNT)
        ApplyValue(message);
    else
        cNetObject::EntrypointMessage(message);
}

// A report shorter than its 25 bytes is dropped whole: nothing is read past
// its end and nothing already shown changes.
void cMADIOptionCardStatusNetObject::ApplyReport(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    if (!in.Require(cReportLength))
    {
        KV_ERR("Unexpected message length %d for the MADI status report", int(message.mLength));
        return;
    }
    // With byte 0 passed over, link 1 takes bytes 1 to 12 and link 2 bytes 13 to 24, each a
    // channel count and eleven flags.
    in.Skip(1);
    for (int link = 0; link < cLinks; ++link)
    {
        sStatus& status = mStatus[size_t(link)];
        status.mChannelCount = in.Byte();
        InformSubscribersUWORD(UWORD(P_CHANNEL_COUNT + link), status.mChannelCount);
        for (int flag = 0; flag < cStatusFlags; ++flag)
        {
            const UBYTE byte = in.Byte();
            status.mFlags[size_t(flag)] = UBYTEToBool(byte);
            InformSubscribersUBYTE(StatusFlagMethod(flag, link), byte);
        }
    }
}

// Informs the per-value subscribers but does not publish P_RX_CONFIG, so a configuration from the
// card is not echoed back to it.
void cMADIOptionCardStatusNetObject::ApplyRxConfig(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    if (!in.Require(cRxConfigLength))
    {
        KV_ERR("Unexpected message length %d for the MADI receive configuration", int(message.mLength));
        return;
    }
    for (int link = 0; link < cLinks; ++link)
    {
        sRxConfig& config = mRxConfig[size_t(link)];
        for (int flag = 0; flag < cRxFlags; ++flag)
        {
            const UBYTE byte = in.Byte();
            config.mFlags[size_t(flag)] = byte != 0;
            InformSubscribersUBYTE(UWORD(P_IGNORE_PARITY + 2 * flag + link), byte);
        }
        const UBYTE mode = in.Byte();
        config.mRateMode = mode;
        InformSubscribersUBYTE(UWORD(P_RATE_MODE + link), mode);
    }
}

void cMADIOptionCardStatusNetObject::ApplyValue(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    const UBYTE byte = in.Byte();
    if (!in.Complete("MADI receive value"))
        return;
    // Example: P_IGNORE_VALID + 1 gives offset 3, so field 1 (valid) of link index 1. P_RATE_MODE
    // + 1 gives offset 9, field 4, which is past the four flags and so the rate mode.
    const int offset = message.mMethod - P_IGNORE_PARITY;
    const int field = offset / 2;
    const int link = offset - 2 * field;
    sRxConfig& config = mRxConfig[size_t(link)];
    if (field < cRxFlags)
        config.mFlags[size_t(field)] = UBYTEToBool(byte);
    else
        config.mRateMode = byte;
    PackAndSendRXConfigMessage();
}

// Link 1's four flags and rate mode go first, then link 2's: the same ten bytes in the order
// ApplyRxConfig reads them.
void cMADIOptionCardStatusNetObject::PackAndSendRXConfigMessage()
{
    std::vector<UBYTE> bytes;
    bytes.reserve(cRxConfigLength);
    for (const sRxConfig& config : mRxConfig)
    {
        for (bool flag : config.mFlags)
            bytes.push_back(BoolToUBYTE(flag));
        bytes.push_back(UBYTE(config.mRateMode & 0xFF));
    }
    InformSubscribersBytes(P_RX_CONFIG, bytes);
}

// The caller must keep method within P_IGNORE_PARITY to P_LAST, as the array indices are not
// checked here. Example: PARAMETER_BASE + 19 has offset 17, so link index 1, and flag (19 - 14) /
// 2 = 2, the clock lamp of link 2.
UWORD cMADIOptionCardStatusNetObject::ValueOf(UWORD method, bool& word) const
{
    word = false;
    const int offset = method - P_IGNORE_PARITY;
    const int field = offset / 2;
    const int link = offset - 2 * field;
    if (method < P_RATE_MODE)
        return BoolToUBYTE(mRxConfig[size_t(link)].mFlags[size_t(field)]);
    if (method < P_CHANNEL_COUNT)
        return UWORD(mRxConfig[size_t(link)].mRateMode & 0xFF);
    if (method < P_FIRST_STATUS_FLAG)
    {
        word = true;
        return mStatus[size_t(link)].mChannelCount;
    }
    const int flag = (method - P_FIRST_STATUS_FLAG) / 2;
    return BoolToUBYTE(mStatus[size_t(link)].mFlags[size_t(flag)]);
}

void cMADIOptionCardStatusNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod < P_IGNORE_PARITY || sourceMethod > P_LAST)
        return cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    bool word = false;
    const UWORD value = ValueOf(sourceMethod, word);
    if (word)
        SendUWORD(connectionId, handle, destinationMethod, value);
    else
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(value));
}
