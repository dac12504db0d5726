/*
 * Frames outgoing messages and util payloads, and recovers them from a received byte stream.
 * MessageReceived is a state machine: it hunts for a start byte, then gives the bytes to
 * StoringKVNetMessage or StoringUtilMessage until the frame is complete or found damaged. State,
 * position and announced length live in members, so a frame may arrive over several calls, which
 * must come in stream order and one at a time. Complete frames go to the endpoint's virtual
 * methods; the packaging methods fill buffers for the endpoint to send.
 */
#include "KVNet/QT/cConnectionBase.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "KVNet/QT/KVNetTransport.h"

#include <cstring>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase() = default;

bool cConnectionBase::FitsOneFrame(const cKVNetMessage& message)
{
    // A payload of 65523 bytes makes a frame of 65535, the most a UWORD can count; with 65524 the
    // returned frame length would wrap to 0.
    if (message.mLength <= KVNetTransport::cMaxMessagePayload)
        return true;
    KV_ERR("Message of %d bytes is too long for one frame (method %d, destination %d) - not sent", message.mLength,
           message.mMethod, message.mDestination);
    return false;
}

// Header words go out high byte first, at offsets 1 to 10. A payload of 300 bytes (0x012C) puts
// 0x01 at 9 and 0x2C at 10, fills 11 to 310, has its end byte at 311 and returns 312. The length
// is not checked here: it must have passed FitsOneFrame.
UWORD cConnectionBase::WriteMessageFrame(const cKVNetMessage& message, UBYTE* out)
{
    const int payload = message.mLength;
    out[0] = KVNetTransport::cMessageStart;
    const UWORD header[5] = {message.mConnectionId, message.mDestination, message.mSource, message.mMethod,
                             message.mLength};
    for (int i = 0; i < 5; ++i)
    {
        out[1 + 2 * i] = static_cast<UBYTE>(header[i] >> 8);
        out[2 + 2 * i] = static_cast<UBYTE>(header[i] & 0xFF);
    }
    if (payload > 0)
        std::memcpy(out + 11, message.Data(), payload);
    out[11 + payload] = KVNetTransport::cMessageEnd;
    return static_cast<UWORD>(payload + KVNetTransport::cMessageFrameOverhead);
}

// The buffer is reused and replaced when it must grow, so a frame lasts until the next call and
// MessageTransmitBuffer must be asked again after each one. A return of 0 is unambiguous, as an
// empty message still takes 12 bytes.
UWORD cConnectionBase::PackageMessage(const cKVNetMessage& message)
{
    if (!FitsOneFrame(message))
        return 0;
    const int frameLength = message.mLength + KVNetTransport::cMessageFrameOverhead;
    if (frameLength > mMessageTransmitCapacity)
    {
        mMessageTransmitBuffer.reset(new UBYTE[frameLength]);
        mMessageTransmitCapacity = static_cast<UWORD>(frameLength);
    }
    return WriteMessageFrame(message, mMessageTransmitBuffer.get());
}

void cConnectionBase::PostReceivedMessage(cKVNetMessage& message, bool wake)
{
    // The length test below keeps the two id bytes inside the payload when a subscription message
    // is too short to hold them.
    message.mConnectionId = mConnectionId;
    // A subscription names its subscriber's connection as the peer knows it; here it is this one.
    if ((message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) &&
        message.mLength >= sSubscribeRecord::cConnectionIdOffset + 2)
        message.SetDataBufferUWORD(sSubscribeRecord::cConnectionIdOffset, mConnectionId);
    // Without a router the message is dropped silently.
    if (!gRegistryRouter)
        return;
    if (wake)
        gRegistryRouter->PostLocalMessage(message);
    else
        gRegistryRouter->AddMessageToMessageBuffer(message);
}

// BYE shows the layout: E0 00 03 'B' 'Y' 'E' E7, with the length high byte first, returns 3 + 4 =
// 7. An empty payload makes a frame of 4 bytes, and data is then not read.
UWORD cConnectionBase::WriteUtilFrame(const UBYTE* data, UWORD length, UBYTE* out)
{
    out[0] = KVNetTransport::cUtilStart;
    out[1] = static_cast<UBYTE>(length >> 8);
    out[2] = static_cast<UBYTE>(length & 0xFF);
    if (length > 0)
        std::memcpy(out + 3, data, length);
    out[3 + length] = KVNetTransport::cUtilEnd;
    return static_cast<UWORD>(length + KVNetTransport::cUtilFrameOverhead);
}

// Uses a buffer of its own, so that packing a util frame leaves a packed message frame untouched.
UWORD cConnectionBase::PackageUtilMessage(const UBYTE* data, UWORD length)
{
    if (length > KVNetTransport::cMaxUtilPayload)
    {
        KV_ERR("Util message of %d bytes is too long for one frame - not sent", length);
        return 0;
    }
    const int frameLength = length + KVNetTransport::cUtilFrameOverhead;
    if (frameLength > mUtilTransmitCapacity)
    {
        mUtilTransmitBuffer.reset(new UBYTE[frameLength]);
        mUtilTransmitCapacity = static_cast<UWORD>(frameLength);
    }
    return WriteUtilFrame(data, length, mUtilTransmitBuffer.get());
}

// Must run once the length is known and before the payload is copied. A length of 0 still gets one
// byte, so that the endpoint is handed a real pointer.
void cConnectionBase::CreateSpaceForUtilMessData()
{
    if (mUtilReceiveBuffer && mUtilReceiveCapacity >= mAnnouncedUtilLength)
        return;
    mUtilReceiveBuffer.reset(new UBYTE[mAnnouncedUtilLength ? mAnnouncedUtilLength : 1]);
    mUtilReceiveCapacity = mAnnouncedUtilLength;
}

// A storing method may consume nothing, when a wrong end byte comes first in the chunk. The loop
// still moves on, because the state is then eHunting again and the next pass takes that byte.
void cConnectionBase::MessageReceived(const UBYTE* data, ULONG length)
{
    ULONG index = 0;
    while (index < length)
    {
        switch (mReceivingMessageType)
        {
        case eHunting:
        {
            const UBYTE byte = data[index++];
            if (byte == KVNetTransport::cMessageStart)
            {
                mReceivingMessageType = eStoringMessage;
                // Positions count from the byte after the start byte: header 0 to 9, payload from
                // 10.
                mReceivePosition = 0;
            }
            else if (byte == KVNetTransport::cUtilStart)
            {
                mReceivingMessageType = eStoringUtil;
                mReceivePosition = 0;
            }
            else
                ForeignDataReceived();
            break;
        }
        case eStoringMessage:
            index += StoringKVNetMessage(data + index, length - index);
            break;
        case eStoringUtil:
            index += StoringUtilMessage(data + index, length - index);
            break;
        default:
            KV_ERR("Invalid mReceivingMessageType");
            mReceivingMessageType = eHunting;
            ++index;
            break;
        }
    }
}

ULONG cConnectionBase::StoringKVNetMessage(const UBYTE* data, ULONG length)
{
    ULONG index = 0;
    while (index < length)
    {
        const UBYTE byte = data[index];
        const UWORD p = mReceivePosition;
        if (p < 10)
        {
            ++index;
            ++mReceivePosition;
            // Even positions carry the high byte, which replaces the whole field and so clears the
            // previous frame's value; odd ones add the low byte. For 300, 0x01 gives 0x0100 and
            // 0x2C makes it 0x012C.
            const bool high = (p % 2) == 0;
            UWORD* field = nullptr;
            switch (p / 2)
            {
            case 0:
                field = &mReceivedMessage.mConnectionId;
                break;
            case 1:
                field = &mReceivedMessage.mDestination;
                break;
            case 2:
                field = &mReceivedMessage.mSource;
                break;
            case 3:
                field = &mReceivedMessage.mMethod;
                break;
            default:
                field = &mAnnouncedMessageLength;
                break;
            }
            *field = high ? static_cast<UWORD>(byte << 8) : static_cast<UWORD>(*field | byte);
            // The length is complete only here, and it is checked before the message is sized and
            // any payload copied.
            if (p == 9)
            {
                if (mAnnouncedMessageLength > KVNetTransport::cMaxMessagePayload)
                {
                    // No sender can frame this: the start byte was not a start. Hunt on.
                    KV_UNIT_FAULT("ERROR - Invalid KVNetMessage Data Packet! - Length %d too long mConnectionId = %d",
                                  mAnnouncedMessageLength, mConnectionId);
                    mReceivingMessageType = eHunting;
                    ForeignDataReceived();
                    return index;
                }
                mReceivedMessage.SetLength(mAnnouncedMessageLength);
            }
            continue;
        }
        // Fits in 16 bits, being at most 10 + 65523 = 65533. An empty payload gives 10, so the
        // next byte is at once taken as the end byte.
        const UWORD payloadEnd = static_cast<UWORD>(10 + mAnnouncedMessageLength);
        if (p < payloadEnd)
        {
            // Takes what the chunk holds, but nothing past the payload: with 300 bytes announced,
            // 100 stored and 500 at hand, 200 are copied and the end byte is looked at next.
            const ULONG take = std::min<ULONG>(length - index, static_cast<ULONG>(payloadEnd - p));
            std::memcpy(mReceivedMessage.Data() + (p - 10), data + index, take);
            index += take;
            mReceivePosition = static_cast<UWORD>(p + take);
            continue;
        }
        // The end byte.
        mReceivingMessageType = eHunting;
        if (byte == KVNetTransport::cMessageEnd)
        {
            ++index;
            KVNetMessageReceived(mReceivedMessage);
        }
        else
        {
            // Leave the byte to the hunt: it may start the next frame.
            KV_UNIT_FAULT("ERROR - Invalid KVNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                          mConnectionId);
            ForeignDataReceived();
        }
        return index;
    }
    return index;
}

// Works like StoringKVNetMessage with a shorter header: positions 0 and 1 hold the length and the
// payload starts at 2, so BYE has its end byte at position 5.
ULONG cConnectionBase::StoringUtilMessage(const UBYTE* data, ULONG length)
{
    ULONG index = 0;
    while (index < length)
    {
        const UBYTE byte = data[index];
        const UWORD p = mReceivePosition;
        if (p < 2)
        {
            ++index;
            ++mReceivePosition;
            if (p == 0)
            {
                mAnnouncedUtilLength = static_cast<UWORD>(byte << 8);
                continue;
            }
            mAnnouncedUtilLength = static_cast<UWORD>(mAnnouncedUtilLength | byte);
            if (mAnnouncedUtilLength > KVNetTransport::cMaxUtilPayload)
            {
                KV_UNIT_FAULT("ERROR - Invalid Util Data Packet! - Length %d too long, mConnectionId = %d",
                              mAnnouncedUtilLength, mConnectionId);
                mReceivingMessageType = eHunting;
                ForeignDataReceived();
                return index;
            }
            CreateSpaceForUtilMessData();
            continue;
        }
        const ULONG payloadEnd = 2UL + mAnnouncedUtilLength;
        if (p < payloadEnd)
        {
            const ULONG take = std::min<ULONG>(length - index, payloadEnd - p);
            std::memcpy(mUtilReceiveBuffer.get() + (p - 2), data + index, take);
            index += take;
            mReceivePosition = static_cast<UWORD>(p + take);
            continue;
        }
        mReceivingMessageType = eHunting;
        if (byte == KVNetTransport::cUtilEnd)
        {
            ++index;
            // Util payloads leave the codec through this call, which lets the endpoint pick out
            // BYE. The next util frame overwrites the buffer: copy what is kept.
            CheckDisconnectMessage(mUtilReceiveBuffer.get(), mAnnouncedUtilLength);
        }
        else
        {
            KV_UNIT_FAULT("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d",
                          mConnectionId);
            ForeignDataReceived();
        }
        return index;
    }
    return index;
}
