#pragma once

// Turns raw MIDI bytes, from a transport or from other managers over the
// network (off-node MIDI), into one virtual call per kind of message. What a
// derived class does not handle is passed on: bytes from the transport go to
// the subscribers of 0x1001, off-node bytes go out on the transport.

#include "KVNet/Core/cNetObject.h"

#include <atomic>

class cAbstractMIDISendReceiver;

class cMIDIManager : public cNetObject
{
public:
    static constexpr UWORD cChannelMethod = 0x1000;
    static constexpr UWORD cOffNodeMethod = 0x1001;
    static constexpr UWORD cSecondOffNodeMethod = 0x1002;
    static constexpr int cBufferSize = 1024;
    // Passed-on bytes are sent before the batch would reach this size.
    static constexpr int cOffNodeBatchLimit = 40000;

    cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD numberOfParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The received-byte parser; state survives between calls.
    virtual void ProcessMessage(UBYTE byte);

    virtual bool ProcessNoteOff(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity);
    virtual bool ProcessPolyphonicKeyPressure(UBYTE channel, UBYTE note, UBYTE pressure);
    virtual bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOtherNode);
    virtual bool ProcessProgramChange(UBYTE program);
    virtual bool ProcessChannelPressure(UBYTE channel, UBYTE pressure);
    virtual bool ProcessPitchChange(UBYTE channel, UBYTE first, UBYTE second);
    virtual bool ProcessMTCQFrame(UBYTE data);
    virtual bool ProcessSongPositionPointer(UBYTE first, UBYTE second);
    virtual bool ProcessSongSelect(UBYTE song);
    virtual bool TuneRequest();
    virtual bool SystemRealtime(UBYTE byte);
    // Reads the system-exclusive buffer (byte 0 is 0xF0).
    virtual bool ProcessSysex();
    // Reads the message buffer.
    virtual bool ProcessSysCommon();
    // Hands bytes to the transport; nothing without one.
    virtual void TxMIDIData(const UBYTE* data, UWORD length);
    virtual void OffNodeMessage(cKVNetMessage& message);
    virtual bool MIDIChannelIsValid(UBYTE status) const;

    // Informs the subscribers of 0x1001 of the bytes at once.
    void SendOffNodeMessage(const UBYTE* data, UWORD length);
    // Appends the collected message to the batch of passed-on bytes.
    void EchoOffNodeMessage();

    static UBYTE GetMIDIChannel(UBYTE status) { return UBYTE(status & 0x0F); }
    bool MIDIChannelIsBaseChannel(UBYTE status) const { return GetMIDIChannel(status) == mMIDIChannel; }
    static UBYTE GetExpectedSysCommonLength(UBYTE status);

    UBYTE GetMIDIChannelNumber() const { return mMIDIChannel; }
    // Set by the transport's thread when it ends; never cleared.
    void SetDisconnected() { mDisconnected.store(true, std::memory_order_relaxed); }
    bool IsDisconnected() const { return mDisconnected.load(std::memory_order_relaxed); }

protected:
    // Copies off-node bytes from position into the system-exclusive buffer
    // behind count, up to the next status byte. At 0xF7 steps past it and
    // gives ProcessSysex(); another status byte gives true; the end of the
    // message gives false. A message longer than the buffer is dropped with a
    // trace (result true, count 0) and the position is left at the status
    // byte that ends it, or past its 0xF7.
    bool ProcessSystemExclusive(const cKVNetMessage& message, int& position, int& count);

    UBYTE mMIDIChannel = 0;
    UBYTE mMessageBuffer[cBufferSize] = {};
    UBYTE mSysexBuffer[cBufferSize] = {};

private:
    void ReceiveStatus(UBYTE byte);
    void ReceiveData(UBYTE byte);
    // Forgets the current status: data bytes are ignored until the next one.
    void ClearStatus();
    // Offers a complete channel message; true when it was handled.
    bool DispatchChannelMessage(const UBYTE* bytes, bool fromOtherNode);
    void InformOffNodeBatch();
    void SendRealtimeAtOnce(UBYTE byte);
    void GrowOffNodeMessage(int needed);

    cAbstractMIDISendReceiver* mTransport;
    bool mInSysex = false;
    bool mInSysCommon = false;
    UBYTE mExpectedSysCommonLength = 0;
    UWORD mCollectedLength = 0;
    cKVNetMessage mOffNodeMessage;
    UWORD mOffNodeCount = 0;
    std::atomic<bool> mDisconnected{false};
    UBYTE mReceiveBuffer[cBufferSize] = {};
};
