#pragma once

// A panel encoder that serves several parameters in turn: the selector object
// picks the child whose value the encoder moves (a channel strip rotary's
// function, or a compact surface's frequency/width rotary).
//
// Threads: message pump only; no lock of its own.

#include "KVNet/Controls/cMultiContinuousControllerDriverBase.h"

class cRotaryUSBDriver;

class cZEMMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    // Children are named "<name> - Child 01" onwards and start enabled.
    cZEMMultiContinuousControllerDriver(const char* name, UBYTE childCount, const char* selectorName,
                                        cRotaryUSBDriver* board, UBYTE encoder);
    ~cZEMMultiContinuousControllerDriver() override;

    // The encoder's pending movement, taken from the board.
    SBYTE GetRotaryDelta() override;

    // A child number at or beyond the child count is ignored.
    void SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count);

    UBYTE GetEncoder() const { return mEncoder; }

private:
    cRotaryUSBDriver* mBoard;
    UBYTE mEncoder;
};
