#include "Common/MIDI/cMIDIManager.h"

#include "Common/MIDI/cAbstractMIDISendReceiver.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>
#include <cstring>

namespace MIDIManagerBytes
{
constexpr UBYTE cStatusBit = 0x80;
constexpr UBYTE cSysexStart = 0xF0;
constexpr UBYTE cSysexEnd = 0xF7;
constexpr UBYTE cFirstRealtime = 0xF8;
constexpr UBYTE cProgramChange = 0xC0;
constexpr UWORD cInitialOffNodeLength = 2048;

bool IsStatus(UBYTE byte)
{
    return (byte & cStatusBit) != 0;
}

// The data bytes a channel message of this status takes.
int ChannelDataLength(UBYTE status)
{
    const UBYTE kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// The data bytes an off-node system-common status takes; -1 for an invalid status.
int OffNodeSystemDataLength(UBYTE status)
{
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 1;
    case 0xF2:
        return 2;
    case 0xF6:
    case 0xF7:
    case 0xF8:
    case 0xFA:
    case 0xFB:
    case 0xFC:
    case 0xFE:
    case 0xFF:
        return 0;
    default:
        return -1;
    }
}
}

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mTransport(transport)
    , mOffNodeMessage(MIDIManagerBytes::cInitialOffNodeLength)
{
    mOffNodeMessage.mConnectionId = KVNet::cNoConnection;
    mOffNodeMessage.mDestination = KVNet::cNoHandle;
    mOffNodeMessage.mMethod = cOffNodeMethod;
}

cMIDIManager::~cMIDIManager()
{
    Unregister();
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF6:
        return 1;
    default:
        return 0;
    }
}

void cMIDIManager::ActionTick()
{
    if (IsDisconnected())
        return;
    if (mTransport)
    {
        int received = mTransport->GetData(mReceiveBuffer);
        if (received > cBufferSize)
        {
            KV_ERR("MIDI transport of \"%s\" gave %d bytes for a buffer of %d", GetName(), received, cBufferSize);
            received = cBufferSize;
        }
        for (int i = 0; i < received; ++i)
            ProcessMessage(mReceiveBuffer[i]);
    }
    if (mOffNodeCount != 0)
        InformOffNodeBatch();
}

void cMIDIManager::ProcessMessage(UBYTE byte)
{
    if (MIDIManagerBytes::IsStatus(byte))
        ReceiveStatus(byte);
    else
        ReceiveData(byte);
}

void cMIDIManager::ClearStatus()
{
    mMessageBuffer[0] = 0;
    mCollectedLength = 0;
    mInSysex = false;
    mInSysCommon = false;
}

void cMIDIManager::ReceiveStatus(UBYTE byte)
{
    if (byte >= MIDIManagerBytes::cFirstRealtime)
    {
        // Real time may come between any two bytes and leaves the message being collected alone.
        if (!SystemRealtime(byte))
            SendRealtimeAtOnce(byte);
        return;
    }
    if (byte < MIDIManagerBytes::cSysexStart || byte == MIDIManagerBytes::cSysexStart)
    {
        mMessageBuffer[0] = byte;
        mCollectedLength = 1;
        mInSysex = byte == MIDIManagerBytes::cSysexStart;
        mInSysCommon = false;
        return;
    }
    if (byte == MIDIManagerBytes::cSysexEnd)
    {
        // An end with no message open (never begun, or abandoned at the
        // buffer's end) belongs to nothing.
        if (!mInSysex || mCollectedLength >= cBufferSize)
        {
            ClearStatus();
            return;
        }
        mMessageBuffer[mCollectedLength++] = byte;
        std::memcpy(mSysexBuffer, mMessageBuffer, mCollectedLength);
        if (!ProcessSysex())
            EchoOffNodeMessage();
        ClearStatus();
        return;
    }
    // System common, 0xF1 to 0xF6.
    mMessageBuffer[0] = byte;
    mCollectedLength = 1;
    mInSysex = false;
    mInSysCommon = true;
    mExpectedSysCommonLength = GetExpectedSysCommonLength(byte);
    if (mExpectedSysCommonLength <= 1)
    {
        EchoOffNodeMessage();
        ClearStatus();
    }
}

void cMIDIManager::ReceiveData(UBYTE byte)
{
    // No status, or the message it began is over: the byte belongs to nothing.
    if (mMessageBuffer[0] == 0 || mCollectedLength == 0 || mCollectedLength >= cBufferSize)
        return;
    mMessageBuffer[mCollectedLength++] = byte;
    if (mInSysex)
    {
        if (mCollectedLength >= cBufferSize)
        {
            KV_NOTIF("System exclusive message to \"%s\" reached %d bytes without its end and is abandoned", GetName(),
                     cBufferSize);
            ClearStatus();
        }
        return;
    }
    if (mInSysCommon)
    {
        if (mCollectedLength == mExpectedSysCommonLength)
        {
            if (!ProcessSysCommon())
                EchoOffNodeMessage();
            ClearStatus();
        }
        return;
    }
    if (mCollectedLength < 1 + MIDIManagerBytes::ChannelDataLength(mMessageBuffer[0]))
        return;
    if (!DispatchChannelMessage(mMessageBuffer, false))
        EchoOffNodeMessage();
    // The status stays as running status.
    mCollectedLength = 1;
}

bool cMIDIManager::DispatchChannelMessage(const UBYTE* bytes, bool fromOtherNode)
{
    const UBYTE status = bytes[0];
    const UBYTE kind = status & 0xF0;
    const UBYTE channel = GetMIDIChannel(status);
    if (kind == MIDIManagerBytes::cProgramChange)
        return MIDIChannelIsBaseChannel(status) && ProcessProgramChange(bytes[1]);
    if (!MIDIChannelIsValid(status))
        return false;
    switch (kind)
    {
    case 0x80:
        return ProcessNoteOff(channel, bytes[1], bytes[2]);
    case 0x90:
        return ProcessNoteOn(channel, bytes[1], bytes[2]);
    case 0xA0:
        return ProcessPolyphonicKeyPressure(channel, bytes[1], bytes[2]);
    case 0xB0:
        return ProcessControlChange(channel, bytes[1], bytes[2], fromOtherNode);
    case 0xD0:
        return ProcessChannelPressure(channel, bytes[1]);
    case 0xE0:
        return ProcessPitchChange(channel, bytes[1], bytes[2]);
    default:
        return false;
    }
}

void cMIDIManager::EchoOffNodeMessage()
{
    if (mCollectedLength == 0)
        return;
    if (mOffNodeCount + mCollectedLength >= cOffNodeBatchLimit)
        InformOffNodeBatch();
    GrowOffNodeMessage(mOffNodeCount + mCollectedLength);
    std::memcpy(mOffNodeMessage.Data() + mOffNodeCount, mMessageBuffer, mCollectedLength);
    mOffNodeCount = UWORD(mOffNodeCount + mCollectedLength);
}

void cMIDIManager::GrowOffNodeMessage(int needed)
{
    if (needed <= mOffNodeMessage.mAllocatedLength)
        return;
    // SetLength loses the bytes when it grows: keep the collected ones aside.
    cKVNetMessage kept(mOffNodeMessage);
    kept.mLength = 0;
    kept.SetLength(mOffNodeCount);
    std::memcpy(kept.Data(), mOffNodeMessage.Data(), mOffNodeCount);
    const int grown = needed * 2 > cOffNodeBatchLimit + cBufferSize ? cOffNodeBatchLimit + cBufferSize : needed * 2;
    mOffNodeMessage.SetLength(UWORD(grown));
    std::memcpy(mOffNodeMessage.Data(), kept.Data(), mOffNodeCount);
}

void cMIDIManager::InformOffNodeBatch()
{
    mOffNodeMessage.mLength = mOffNodeCount;
    mOffNodeMessage.mConnectionId = KVNet::cNoConnection;
    mOffNodeMessage.mDestination = KVNet::cNoHandle;
    mOffNodeMessage.mMethod = cOffNodeMethod;
    mOffNodeMessage.mSource = GetHandle();
    InformOtherObjects(mOffNodeMessage);
    mOffNodeCount = 0;
}

void cMIDIManager::SendRealtimeAtOnce(UBYTE byte)
{
    SendOffNodeMessage(&byte, 1);
}

void cMIDIManager::SendOffNodeMessage(const UBYTE* data, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = cOffNodeMethod;
    mOutMessage.mSource = GetHandle();
    mOutMessage.SetLength(length);
    if (length)
        std::memcpy(mOutMessage.Data(), data, length);
    InformOtherObjects(mOutMessage);
}

void cMIDIManager::TxMIDIData(const UBYTE* data, UWORD length)
{
    if (mTransport && length)
        mTransport->SendData(const_cast<UBYTE*>(data), length);
}

void cMIDIManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cOffNodeMethod:
        OffNodeMessage(message);
        InformOtherObjects(message);
        return;
    case cSecondOffNodeMethod:
        cMIDIManager::OffNodeMessage(message);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == cChannelMethod)
    {
        SendUBYTE(connectionId, handle, destinationMethod, mMIDIChannel);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

bool cMIDIManager::ProcessSystemExclusive(const cKVNetMessage& message, int& position, int& count)
{
    const UBYTE* bytes = message.Data();
    const int length = message.mLength;
    bool overlong = false;
    while (position < length)
    {
        const UBYTE byte = bytes[position];
        if (MIDIManagerBytes::IsStatus(byte))
        {
            const bool ended = byte == MIDIManagerBytes::cSysexEnd;
            if (overlong)
            {
                KV_ERR("Off-node system exclusive message to \"%s\" longer than %d bytes dropped", GetName(),
                       cBufferSize);
                count = 0;
                if (ended)
                    ++position;
                return true;
            }
            if (!ended)
                return true;
            mSysexBuffer[count++] = byte;
            ++position;
            return ProcessSysex();
        }
        // One place is kept for the closing 0xF7.
        if (count < cBufferSize - 1)
            mSysexBuffer[count++] = byte;
        else
            overlong = true;
        ++position;
    }
    if (overlong)
    {
        KV_ERR("Off-node system exclusive message to \"%s\" longer than %d bytes dropped", GetName(), cBufferSize);
        count = 0;
    }
    return false;
}

void cMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    if (IsDisconnected())
        return;
    const UBYTE* bytes = message.Data();
    const int length = message.mLength;
    UBYTE runningStatus = 0;
    int position = 0;
    while (position < length)
    {
        const int start = position;
        UBYTE status = bytes[position];
        if (MIDIManagerBytes::IsStatus(status))
            ++position;
        else if (runningStatus != 0)
            status = runningStatus;
        else
            return;

        if (status < MIDIManagerBytes::cSysexStart)
        {
            runningStatus = status;
            const int dataLength = MIDIManagerBytes::ChannelDataLength(status);
            if (position + dataLength > length)
                return;
            UBYTE complete[3] = {status, bytes[position], dataLength > 1 ? bytes[position + 1] : UBYTE(0)};
            position += dataLength;
            if (!DispatchChannelMessage(complete, true))
                TxMIDIData(bytes + start, UWORD(position - start));
            continue;
        }
        if (status == MIDIManagerBytes::cSysexStart)
        {
            runningStatus = 0;
            int count = 1;
            mSysexBuffer[0] = MIDIManagerBytes::cSysexStart;
            const bool handled = ProcessSystemExclusive(message, position, count);
            const bool ended = position > start && bytes[position - 1] == MIDIManagerBytes::cSysexEnd;
            if (ended && count > 0 && !handled)
                TxMIDIData(bytes + start, UWORD(position - start));
            else if (position >= length && !ended && count > 0)
                TxMIDIData(bytes + start, UWORD(position - start));
            continue;
        }
        const int dataLength = MIDIManagerBytes::OffNodeSystemDataLength(status);
        if (dataLength < 0)
        {
            char text[64];
            std::snprintf(text, sizeof text, "Invalid MIDI status byte: 0x%X", status);
            // Bytes from outside, reported once and with their value: a plain
            // error as well would show the operator an "Internal Error".
            KV_TRACE("%s", text);
            cEventLogger::Report(EventLogger::eExplicitError, text);
            return;
        }
        if (status >= MIDIManagerBytes::cFirstRealtime)
        {
            if (!SystemRealtime(status))
                TxMIDIData(bytes + start, 1);
            continue;
        }
        // System common ends running status.
        runningStatus = 0;
        if (position + dataLength > length)
            return;
        bool handled = false;
        switch (status)
        {
        case 0xF1:
            handled = ProcessMTCQFrame(bytes[position]);
            break;
        case 0xF2:
            handled = ProcessSongPositionPointer(bytes[position], bytes[position + 1]);
            break;
        case 0xF3:
            handled = ProcessSongSelect(bytes[position]);
            break;
        case 0xF6:
            handled = TuneRequest();
            break;
        default:
            // A lone 0xF7 is ignored.
            handled = true;
            break;
        }
        position += dataLength;
        if (!handled)
            TxMIDIData(bytes + start, UWORD(position - start));
    }
}

bool cMIDIManager::ProcessSysCommon()
{
    switch (mMessageBuffer[0])
    {
    case 0xF1:
        return ProcessMTCQFrame(mMessageBuffer[1]);
    case 0xF2:
        return ProcessSongPositionPointer(mMessageBuffer[1], mMessageBuffer[2]);
    case 0xF3:
        return ProcessSongSelect(mMessageBuffer[1]);
    case 0xF6:
        return TuneRequest();
    default:
        return false;
    }
}

bool cMIDIManager::MIDIChannelIsValid(UBYTE status) const
{
    return MIDIChannelIsBaseChannel(status);
}

bool cMIDIManager::ProcessNoteOff(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessNoteOn(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessControlChange(UBYTE, UBYTE, UBYTE, bool)
{
    return false;
}

bool cMIDIManager::ProcessProgramChange(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessChannelPressure(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessPitchChange(UBYTE, UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessMTCQFrame(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSongPositionPointer(UBYTE, UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSongSelect(UBYTE)
{
    return false;
}

bool cMIDIManager::TuneRequest()
{
    return false;
}

bool cMIDIManager::SystemRealtime(UBYTE)
{
    return false;
}

bool cMIDIManager::ProcessSysex()
{
    return false;
}
