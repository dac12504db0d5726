#pragma once

// The option cards of the I/O port slots: the card ids that the slot lists
// carry, the card type and display name of each, the slot list message of
// the discovery objects and the parameters of the VOQ card's status object.
// The units' slot managers and the user interfaces' card objects share them.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/ParameterFamily.h"

namespace OptionCardProtocol
{
constexpr char cTarvexDiscoveryName[] = "Dedoduri Option Card Discovery";
constexpr char cSurfaceDiscoveryName[] = "Surface Option Card Discovery";

// Card ids, one byte per slot.
constexpr UBYTE cIdEthersound = 2;
constexpr UBYTE cIdVOQ = 3;
constexpr UBYTE cIdMADI = 4;
constexpr UBYTE cIdRUX = 6;
constexpr UBYTE cIdEthersoundB = 8;
constexpr UBYTE cIdDante = 11;
constexpr UBYTE cIdWaves = 14;
constexpr UBYTE cIdWavesB = 15;
constexpr UBYTE cIdGigaVOQ = 17;
constexpr UBYTE cIdWavesV3 = 18;
constexpr UBYTE cIdFibreVOQ = 25;
constexpr UBYTE cIdQuorl = 26;
constexpr UBYTE cIdAesXlr0In5Out = 28;
constexpr UBYTE cIdAesXlr3In2Out = 31;
// What a slot manager keeps for a card behind the first-generation adapter.
constexpr UBYTE cIdBehindAdapter = 24;
constexpr UBYTE cFirstAdapterId = 2;
constexpr UBYTE cLastAdapterId = 15;

// Card types of the user interfaces (eOptionCardType).
enum eOptionCardType : UBYTE
{
    eNoOptionCard = 0,
    eEthersound = 1,
    eVOQ = 2,
    eMADI = 3,
    eRUX = 4,
    eDante = 5,
    eWaves = 6,
    eGigaVOQ = 7,
    eWavesV3 = 8,
    eFibreVOQ = 9,
    eAesXlr0In5Out = 10,
    eAesXlr1In4Out = 11,
    eAesXlr2In3Out = 12,
    eAesXlr3In2Out = 13,
    eQuorl = 14,
    eLastOptionCardType = 14,
};

constexpr const char* cTypeNames[eLastOptionCardType + 1] = {
    "No I/O Port Card Fitted",
    "Ethersound",
    "VOQ",
    "MADI",
    "RUX",
    "Dante",
    "Waves",
    "gigaVOQ",
    "Waves V3",
    "fibreVOQ",
    "AES XLR 0 In 5 Out",
    "AES XLR 1 In 4 Out",
    "AES XLR 2 In 3 Out",
    "AES XLR 3 In 2 Out",
    "Quorl",
};

// The card type of a card id; ids not in the table are no card.
constexpr eOptionCardType CardTypeOfId(UBYTE id)
{
    switch (id)
    {
    case cIdEthersound:
    case cIdEthersoundB:
        return eEthersound;
    case cIdVOQ:
        return eVOQ;
    case cIdMADI:
        return eMADI;
    case cIdRUX:
        return eRUX;
    case cIdDante:
        return eDante;
    case cIdWaves:
    case cIdWavesB:
        return eWaves;
    case cIdGigaVOQ:
        return eGigaVOQ;
    case cIdWavesV3:
        return eWavesV3;
    case cIdFibreVOQ:
        return eFibreVOQ;
    case cIdQuorl:
        return eQuorl;
    default:
        if (id >= cIdAesXlr0In5Out && id <= cIdAesXlr3In2Out)
            return eOptionCardType(eAesXlr0In5Out + (id - cIdAesXlr0In5Out));
        return eNoOptionCard;
    }
}

// The slot list (method 4096 of the discovery objects): the slot count n,
// then per slot the port number and the real card id.
constexpr UWORD P_SLOT_LIST = PARAMETER_BASE;
constexpr int SlotListLength(int slotCount)
{
    return 1 + 2 * slotCount;
}

// The VOQ card's status object, "VOQ Option Card Status. Option Card, %02d"
// (port number plus one).
namespace VOQStatus
{
constexpr char cNameFormat[] = "VOQ Option Card Status. Option Card, %02d";
constexpr UWORD cNumberOfParameters = 5;
constexpr UWORD P_DEFAULT_RX_PORT = PARAMETER_BASE;
constexpr UWORD P_CARD_STATUS = PARAMETER_BASE + 1;
constexpr UWORD P_MAC_ADDRESS = PARAMETER_BASE + 2;
constexpr UWORD P_ENABLE_REDUNDANT = PARAMETER_BASE + 3;
constexpr UWORD P_INPUT_ROUTING_MODE = PARAMETER_BASE + 4;
constexpr UBYTE cStatusVersion = 1;
constexpr int cStatusLength = 4;
constexpr int cCardStatusLength = 15;
constexpr int cMACLength = 6;
} // namespace VOQStatus

// The AES XLR card's settings object, one per port (port number plus one):
// its families below (AESXLRCardProtocol); the first method of each.
constexpr char cAESXLRNameFormat[] = "Port B Plus AES Option Card, %02d";
constexpr UWORD P_AES_XLR_OUTPUT_SAMPLE_RATE = PARAMETER_BASE;
constexpr UWORD P_AES_XLR_FIRST_SRC_BYPASS = PARAMETER_BASE + 1;

// eVoqInputRoutingMode.
enum eVoqInputRoutingMode : UBYTE
{
    eVoqAllInputsFromLink1 = 0,
    eVoqSplitInputs = 1,
    eVoqLastRoutingMode = 1,
};
} // namespace OptionCardProtocol

// The AES XLR card's settings object, "Port B Plus AES Option Card, %02d"
// (port number plus one): the output sample rate of its outputs, and the
// sample-rate converter bypass of each input pair (bus: the pair, 0 to 2;
// socket s of the card is in pair s / 2). One byte each.
namespace AESXLRCardProtocol
{
constexpr const char* cNameFormat = OptionCardProtocol::cAESXLRNameFormat;
constexpr int cNumberOfInputPairs = 3;

enum eFamily : int
{
    eOutputSampleRate, // 0 44.1 kHz, 1 48 kHz, 2 88.2 kHz, 3 96 kHz
    eSRCBypass,        // bool; bus: input pair
    cNumberOfFamilies
};

using sRow = ParameterFamily::sRow<eFamily>;
using ParameterFamily::cBus;

// clang-format off
constexpr sRow cFamilies[] = {
    {eOutputSampleRate, 0x1000, 1,                   1, cBus},
    {eSRCBypass,        0x1001, cNumberOfInputPairs, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[0].mBase == PARAMETER_BASE, "the parameters begin at the first parameter method");
static_assert(cFamilies[eOutputSampleRate].mBase == OptionCardProtocol::P_AES_XLR_OUTPUT_SAMPLE_RATE &&
                  cFamilies[eSRCBypass].mBase == OptionCardProtocol::P_AES_XLR_FIRST_SRC_BYPASS,
              "the first methods are the families'");

constexpr UWORD cNumberOfParameters = UWORD(ParameterFamily::End(cFamilies) - PARAMETER_BASE);

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
} // namespace AESXLRCardProtocol

// The MADI card's set-up object, "MADI Set-up Option Card, %02d" (port
// number plus one).
namespace MADIProtocol
{
constexpr char cNameFormat[] = "MADI Set-up Option Card, %02d";
constexpr UWORD cNumberOfParameters = 7;
constexpr UWORD P_CARD_STATUS = PARAMETER_BASE;
constexpr UWORD P_SYNC_SOURCE = PARAMETER_BASE + 1;
constexpr UWORD P_ENABLE_REDUNDANT = PARAMETER_BASE + 2;
constexpr UWORD P_AUX_BNC_MODE = PARAMETER_BASE + 3;
constexpr UWORD P_RETIRED = PARAMETER_BASE + 4;
constexpr UWORD P_INPUT_ROUTING = PARAMETER_BASE + 5;
constexpr UWORD P_RX_CONFIGS = PARAMETER_BASE + 6;
// Per link the four receive flags and the rate byte.
constexpr int cRxConfigLength = 5;
constexpr int cRxConfigsLength = 2 * cRxConfigLength;
constexpr UBYTE cStatusVersion = 2;
constexpr int cStatusLength = 15;
constexpr UBYTE cOldStatusVersion = 1;
constexpr int cOldStatusLength = 6;
} // namespace MADIProtocol

// The MADI Mk2 card's object, "Port B MADI Mk2 Status - Port %d" (port
// number plus one).
namespace QuorlProtocol
{
constexpr char cNameFormat[] = "Port B MADI Mk2 Status - Port %d";
constexpr UWORD cNumberOfParameters = 3;
constexpr UWORD P_CARD_STATUS = PARAMETER_BASE;
constexpr UWORD P_SYNC_SOURCE_LINK = PARAMETER_BASE + 1;
constexpr UWORD P_CONFIGURATION = PARAMETER_BASE + 2;
constexpr UBYTE cStatusVersion = 1;
// The configuration message: redundant flags of pairs 0 to 3, input block
// sources 0 to 3, output banks of links 0 to 7, then per link its four
// receive flags and its value.
constexpr int cRedundantOffset = 0;
constexpr int cInputRoutingOffset = 4;
constexpr int cOutputRoutingOffset = 8;
constexpr int cRxConfigOffset = 16;
constexpr int cConfigLength = 56;
// Version, sync source link, the configuration message.
constexpr int cStatusLength = 2 + cConfigLength;
// The card's eight links in four pairs (pair p: links 2p and 2p + 1), its
// four input and four output blocks of 32 channels.
constexpr int cLinks = 8;
constexpr int cLinkPairs = 4;
constexpr int cBlocks = 4;
// Per link in the configuration message: ignore parity, valid, active and
// symbol errors, then the rate mode.
constexpr int cRxConfigLength = 5;
// The link status the card reports on P_CARD_STATUS: one byte the object
// does not read, then per link its channel count and eleven flags.
constexpr int cLinkStatusLength = 97;
constexpr int cLinkStatusStride = 12;
} // namespace QuorlProtocol
