#pragma once

// The network object through which the dynamic-EQ graph hears its bands'
// present gains: the metering repeater's points of the unit's bands are
// linked to the object commands 256 + band. A cycle is as many messages as
// there are bands; the first 100 cycles after creation are ignored (the
// graph reads 0 dB meanwhile), and after them the graph is asked to repaint
// at the end of each cycle in which a value changed.
//
// Threads: messages arrive on the message pump; the graph reads the values
// on the GUI thread. Values and counters are atomics.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXGraphMeterCycle.h"

#include <atomic>

class cDynEQWidget;

class cDynEQMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD cFirstMeterMethod = 256;
    static constexpr int cMaxNumberOfMeters = 4;
    static constexpr UBYTE cHoldOffCycles = 100;
    // A received word w stands for a gain of (w + 4608) / 256 dB.
    static constexpr int cMeterOffset = 4608;

    // widget: the graph to repaint (not owned); null repaints nothing.
    cDynEQMeterNetObject(const char* name, UBYTE numberOfMeters, cDynEQWidget* widget);
    ~cDynEQMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The meter of the band index (0 to 3): a payload shorter than one word
    // is traced and not counted.
    void MeterValue(cKVNetMessage& message, UBYTE index);
    // The band's gain in 1/256 dB; 0 during the hold-off and for an index above 3.
    short GetMeterValue(UBYTE index) const;

private:
    cDynEQWidget* const mWidget;
    std::atomic<short> mMeterValues[cMaxNumberOfMeters] = {};
    cFXGraphMeterCycle mCycle;
};
