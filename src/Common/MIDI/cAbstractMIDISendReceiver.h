#pragma once

// A MIDI byte transport as a MIDI manager sees it. The transport runs on a
// thread of its own and protects its buffers; the manager calls both
// operations from the message-pump thread.

#include "KVNet/Core/KVTypes.h"

class cAbstractMIDISendReceiver
{
public:
    // The most bytes one GetData hands over.
    static constexpr int cMaxReceiveLength = 1024;

    virtual ~cAbstractMIDISendReceiver() = default;

    // Moves at most cMaxReceiveLength received bytes into buffer; 0 when
    // nothing is waiting.
    virtual UWORD GetData(UBYTE* buffer) = 0;
    // Queues bytes for transmission.
    virtual void SendData(UBYTE* data, UWORD length) = 0;
};
