/*
 * Holds a VOQ card's mode together with the two settings behind it, redundancy and input routing,
 * and keeps them agreeing in both directions. A mode message is looked up in the mode table and
 * sent on as two settings. A setting message is stored, then the table is searched backwards for
 * the mode that has this pair. The constructor's links carry the settings to and from the card's
 * status object, while the mode itself exists only on this side.
 */
#include "ZEMCommon/TouchScreen/OptionCards/cVOQOptionCard.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <cstdio>
#include <string>

namespace
{
namespace VOQ = OptionCardProtocol::VOQStatus;

// Indexed directly by mode value, so the rows must stay in the order of eVOQMode. FollowSettings
// takes the first row that matches a pair of settings, so no two rows may share the same pair.
constexpr sVOQModeInfo cVOQModes[eLastVOQMode + 1] = {
    {eVOQRedundancyOn, true, OptionCardProtocol::eVoqAllInputsFromLink1, "1- Redundancy On",
     "Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\nLink 1&2 (inputs 1-64) "
     "Example:\n- 64 channel split (e.g. FOH/Monitor)"},
    {eVOQRedundancyOffLink1, false, OptionCardProtocol::eVoqAllInputsFromLink1, "2- Redundancy Off: In1-64 from Link1",
     "Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\nLink 2 (no inputs) Example:\n- Daisy "
     "chain 64 outputs to another VOQ card"},
    {eVOQRedundancyOffSplit, false, OptionCardProtocol::eVoqSplitInputs, "3- Redundancy Off: In1-32 Link1, 33-64 Link2",
     "Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\nLink 2 (inputs 33-64):\n- 32 input "
     "channels\nPlus 64 output channels (same as Link 1)"},
};
} // namespace

// The settings start from the split row, the same mode that mMode defaults to in the header, so
// the three members agree before any message arrives.
cVOQOptionCard::cVOQOptionCard(UBYTE portNumber, const char* name, QObject* parent, const char* unitPrefix)
    : QObject(parent)
    , cOptionCard(OptionCardProtocol::eVOQ, name, cNumberOfParameters, false)
    , mPortNumber(portNumber)
    , mEnableRedundant(cVOQModes[eVOQRedundancyOffSplit].mEnableRedundant)
    , mInputRoutingMode(cVOQModes[eVOQRedundancyOffSplit].mInputRoutingMode)
{
    qRegisterMetaType<eVOQMode>("eVOQMode");
    char status[96];
    std::snprintf(status, sizeof status, VOQ::cNameFormat, portNumber + 1);
    // A null prefix has to become an empty text first, because std::string cannot be built from a
    // null pointer.
    const std::string statusPath = std::string(unitPrefix ? unitPrefix : "") + status;
    // Both ways, and the card's status object, which keeps the settings the
    // card runs with, sends them at once: the mode shown is the card's own
    // from the start, after a restart too, not the default.
    ParameterLink::Make(
        {{ParameterLink::AtMethod(statusPath, VOQ::P_ENABLE_REDUNDANT),
          ParameterLink::AtMethod(GetName(), M_VOQ_OPTION_CARD_ENABLE_REDUNDANT), true, ParameterLink::cSync}},
        ParameterLink::cLink);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(statusPath, VOQ::P_INPUT_ROUTING_MODE),
          ParameterLink::AtMethod(GetName(), M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE), true, ParameterLink::cSync}},
        ParameterLink::cLink);
}

cVOQOptionCard::~cVOQOptionCard() = default;

std::string cVOQOptionCard::NameOf(UBYTE portNumber)
{
    char name[48];
    std::snprintf(name, sizeof name, cNameFormat, portNumber + 1);
    return name;
}

const sVOQModeInfo& cVOQOptionCard::GetModeInfo(eVOQMode mode)
{
    // A mode past the last one falls back to the split row, so the returned reference is valid for
    // every value.
    return cVOQModes[mode <= eLastVOQMode ? mode : eVOQRedundancyOffSplit];
}

void cVOQOptionCard::InformOthersOfNewMode()
{
    InformSubscribersUBYTE(M_VOQ_OPTION_CARD_MODE, mMode);
    emit ModeChanged(mMode);
}

void cVOQOptionCard::FollowSettings()
{
    // The settings arrive in separate messages, so a pair may match no row for a moment. Going
    // from split to redundancy on, the flag alone gives true with split inputs, which is no mode,
    // and mMode stays put until the routing follows. If the routing comes first, the pair is
    // briefly that of mode 2 in the display names.
    for (const sVOQModeInfo& info : cVOQModes)
        if (info.mEnableRedundant == mEnableRedundant && info.mInputRoutingMode == mInputRoutingMode)
        {
            mMode = info.mMode;
            InformOthersOfNewMode();
            return;
        }
}

void cVOQOptionCard::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_VOQ_OPTION_CARD_MODE:
    {
        if (!RequirePayload(message, 1, GetName()))
            return;
        const UBYTE mode = message.GetDataBufferUBYTE(0);
        // Must come before the table look-ups below, which use the byte as an index.
        if (mode > eLastVOQMode)
        {
            KV_ERR("%s: invalid VOQ mode %d", GetName(), int(mode));
            return;
        }
        // All three members are set before anything is sent, so whoever reads them during the
        // sends finds a mode and settings that match.
        mMode = eVOQMode(mode);
        mEnableRedundant = cVOQModes[mode].mEnableRedundant;
        mInputRoutingMode = cVOQModes[mode].mInputRoutingMode;
        InformSubscribersUBYTE(M_VOQ_OPTION_CARD_ENABLE_REDUNDANT, mEnableRedundant);
        InformSubscribersUBYTE(M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE, mInputRoutingMode);
        emit ModeChanged(mMode);
        return;
    }
    case M_VOQ_OPTION_CARD_ENABLE_REDUNDANT:
        if (!RequirePayload(message, 1, GetName()))
            return;
        mEnableRedundant = message.GetDataBufferUBYTE(0) != 0;
        FollowSettings();
        return;
    case M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE:
        if (!RequirePayload(message, 1, GetName()))
            return;
        // Stored unchecked as a byte; a value that no row knows leaves the mode as it was.
        mInputRoutingMode = message.GetDataBufferUBYTE(0);
        FollowSettings();
        return;
    default:
        cOptionCard::EntrypointMessage(message);
        return;
    }
}

void cVOQOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_VOQ_OPTION_CARD_MODE:
        SendUBYTE(connectionId, handle, destinationMethod, mMode);
        return;
    case M_VOQ_OPTION_CARD_ENABLE_REDUNDANT:
        KV_ERR("Cannot sync to source on M_VOQ_OPTION_CARD_ENABLE_REDUNDANT");
        return;
    case M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE:
        KV_ERR("Cannot sync to source on M_VOQ_OPTION_CARD_INPUT_ROUTING_MODE");
        return;
    default:
        cOptionCard::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
