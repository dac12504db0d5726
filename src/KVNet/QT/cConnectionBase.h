#pragma once

// The byte codec of every KVNet endpoint: packs messages and util payloads
// into frames, and turns received bytes, split in any way, back into messages
// and util payloads, resynchronising after damage. The endpoint says how
// bytes go out and what happens to what comes in.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cKVNetMessage.h"

#include <memory>

class cConnectionBase
{
public:
    cConnectionBase();
    virtual ~cConnectionBase();
    cConnectionBase(const cConnectionBase&) = delete;
    cConnectionBase& operator=(const cConnectionBase&) = delete;

    virtual void SendMessage(const cKVNetMessage& message) = 0;
    // Sends the bytes as a util frame.
    virtual void SendMessage(const UBYTE* data, UWORD length) = 0;
    // The message is reused for the next frame: copy what is kept.
    virtual void KVNetMessageReceived(cKVNetMessage& message) = 0;
    virtual void UtilMessageReceived(UBYTE* data, UWORD length) = 0;
    virtual void CheckDisconnectMessage(UBYTE* data, UWORD length) = 0;
    // Bytes that no KVNet sender writes arrived: a byte outside any frame, a
    // length no frame can have, or a frame without its end byte. They are
    // dropped all the same; an endpoint whose transport never damages bytes
    // may take it as a peer that does not speak KVNet.
    virtual void ForeignDataReceived() {}

    // Writes the message frame into the transmit buffer and returns its length;
    // 0 (with a trace) for a payload too long for one frame.
    UWORD PackageMessage(const cKVNetMessage& message);
    const UBYTE* MessageTransmitBuffer() const { return mMessageTransmitBuffer.get(); }

    // Writes a util frame into the util transmit buffer and returns its length;
    // 0 (with a trace) for a payload too long for one frame.
    UWORD PackageUtilMessage(const UBYTE* data, UWORD length);
    const UBYTE* UtilTransmitBuffer() const { return mUtilTransmitBuffer.get(); }

    // Feeds received bytes, split in any way, to the receive state machine.
    void MessageReceived(const UBYTE* data, ULONG length);

    // False, with a trace, for a message whose payload is too long for one frame.
    static bool FitsOneFrame(const cKVNetMessage& message);
    // Writes the message frame into out (which holds payload + 12 bytes) and returns its length.
    static UWORD WriteMessageFrame(const cKVNetMessage& message, UBYTE* out);
    // Writes a util frame of the payload into out (which holds payload + 4 bytes).
    static UWORD WriteUtilFrame(const UBYTE* data, UWORD length, UBYTE* out);

    UWORD GetConnectionId() const { return mConnectionId; }

    enum eReceiveState : UBYTE
    {
        eHunting = 0,
        eStoringMessage = 1,
        eStoringUtil = 2,
    };
    UBYTE ReceiveState() const { return mReceivingMessageType; }

protected:
    // What an endpoint does with a received message: it takes this endpoint's
    // connection id (and so does a subscription's subscriber) and goes to the
    // router. Without wake, the endpoint wakes the pump itself after a run.
    void PostReceivedMessage(cKVNetMessage& message, bool wake = true);

    // Each returns how many bytes it consumed.
    ULONG StoringKVNetMessage(const UBYTE* data, ULONG length);
    ULONG StoringUtilMessage(const UBYTE* data, ULONG length);
    void CreateSpaceForUtilMessData();

    UBYTE mReceivingMessageType = eHunting;
    UWORD mReceivePosition = 0;
    UWORD mAnnouncedMessageLength = 0;
    cKVNetMessage mReceivedMessage;
    std::unique_ptr<UBYTE[]> mMessageTransmitBuffer;
    UWORD mMessageTransmitCapacity = 0;
    std::unique_ptr<UBYTE[]> mUtilReceiveBuffer;
    UWORD mUtilReceiveCapacity = 0;
    UWORD mAnnouncedUtilLength = 0;
    std::unique_ptr<UBYTE[]> mUtilTransmitBuffer;
    UWORD mUtilTransmitCapacity = 0;
    bool mDisconnected = false;
    bool mDisconnectBegun = false;
    bool mLastDisconnectRequest = false;
    UWORD mConnectionId = KVNet::cNoConnection;
};
