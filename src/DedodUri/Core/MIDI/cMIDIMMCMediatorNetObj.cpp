/*
 * Turns transport switch messages into six-byte MMC system exclusive messages and passes them to
 * the objects linked to its output method. A switch method is an index into the command table, so
 * the method order and the table order must agree. The stored channel goes into each message as
 * the device identifier, and setting it affects only commands sent afterwards. Switch and channel
 * messages are also passed on to subscribers.
 */
#include "DedodUri/Core/MIDI/cMIDIMMCMediatorNetObj.h"

#include "KVNet/Core/cTrace.h"

#include <cstring>

namespace MMCMediator
{
// The published MMC command of each transport switch, in method order from Play.
constexpr UBYTE cCommands[] = {
    0x02, // Play
    0x09, // Pause
    0x01, // Stop
    0x04, // Fast Forward
    0x05, // Rewind
    0x06, // Record Strobe
};
constexpr UBYTE cSysexStart = 0xF0;
constexpr UBYTE cRealTimeUniversal = 0x7F;
constexpr UBYTE cMMCCommandSubId = 0x06;
constexpr UBYTE cSysexEnd = 0xF7;
}

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj()
    : cNetObject(cName, cNumberOfParameters, false, false)
{
    // Catches a method added or removed without its table entry; the index in EntrypointMessage
    // relies on this match.
    static_assert(sizeof(MMCMediator::cCommands) == M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE - M_MIDI_MMC_MEDIATOR_PLAY,
                  "one command per transport switch");
}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= M_MIDI_MMC_MEDIATOR_PLAY && method < M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE)
    {
        if (!RequirePayload(message, 1, "MMC transport switch"))
            return;
        // A zero sends no command but is still passed on below, so subscribers see the switch go
        // both ways.
        if (message.GetDataBufferUBYTE(0) != 0)
            SendOffNodeMIDIMessage(MMCMediator::cCommands[method - M_MIDI_MMC_MEDIATOR_PLAY]);
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    // This method is an output only, so an arriving message is traced and goes no further.
    case M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE:
        KV_ERR("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
        return;
    case M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL:
        if (!RequirePayload(message, 1, "MMC MIDI channel"))
            return;
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        // Subscribers are told the channel in use, also when an invalid one was replaced.
        message.SetDataBufferUBYTE(0, mMIDIChannel);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cMIDIMMCMediatorNetObj::SendOffNodeMIDIMessage(UBYTE command)
{
    // The message object is reused for each command, so its address, method and length are set
    // afresh before the bytes are copied in.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE;
    mOutMessage.SetLength(cMMCMessageLength);
    const UBYTE bytes[cMMCMessageLength] = {
        MMCMediator::cSysexStart, MMCMediator::cRealTimeUniversal, mMIDIChannel, MMCMediator::cMMCCommandSubId, command,
        MMCMediator::cSysexEnd};
    std::memcpy(mOutMessage.Data(), bytes, sizeof(bytes));
    InformOtherObjects(mOutMessage);
}

void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE channel)
{
    // Keeps the stored channel within 0 to 15: 15 is kept, while 16 is traced and becomes 0.
    if (channel > cMaxMIDIChannel)
    {
        KV_ERR("MIDI Channel Out of range");
        channel = 0;
    }
    mMIDIChannel = channel;
}
