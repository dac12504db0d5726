#pragma once

// How the FX graphs' meter objects limit their repaints: a cycle is as many
// meter messages as the graph has bands, whichever bands they carry; the
// first cycles after creation are a hold-off in which the graph reads no
// meter and is not repainted; after it, a repaint is due at the end of each
// cycle in which a stored value changed (changes made during the hold-off
// included). Messages arrive on the message pump; the graph asks from the
// GUI thread whether the hold-off is over, so the counts are atomics.

#include "KVNet/Core/KVTypes.h"

#include <atomic>

class cFXGraphMeterCycle
{
public:
    cFXGraphMeterCycle(UBYTE messagesPerCycle, UBYTE holdOffCycles)
        : mMessagesPerCycle(messagesPerCycle)
        , mHoldOffCycles(holdOffCycles)
    {
    }

    // One message taken, which changed a stored value or not: true when a repaint is due.
    bool Note(bool changed)
    {
        if (changed)
            mChanged = true;
        if (mReceived.fetch_add(1) + 1 < mMessagesPerCycle)
            return false;
        mReceived = 0;
        if (mHoldOffCycles.load() > 0)
        {
            mHoldOffCycles.fetch_sub(1);
            return false;
        }
        return mChanged.exchange(false);
    }

    bool HoldingOff() const { return mHoldOffCycles.load() > 0; }

private:
    const UBYTE mMessagesPerCycle;
    std::atomic<UBYTE> mHoldOffCycles;
    std::atomic<UBYTE> mReceived{0};
    std::atomic<bool> mChanged{false};
};
