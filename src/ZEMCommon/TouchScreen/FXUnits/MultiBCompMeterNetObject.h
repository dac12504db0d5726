#pragma once

// The network object through which the multiband graph's overall view hears
// its bands' gain reductions: the metering repeater's points of the unit's
// bands are linked to the object commands 256 + band, one signed word of
// 1/256 dB each (0 no reduction, -1536 is -6 dB). A cycle is as many
// messages as there are bands, whichever bands they carry; the first 100
// cycles are ignored (every meter gain reads 1 meanwhile), and after them
// the view is asked to repaint at the end of each cycle in which a value
// changed.
//
// Threads: messages arrive on the message pump; the view reads the gains on
// the GUI thread. Values and counters are atomics.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXGraphMeterCycle.h"

#include <atomic>

class cMultiBCompOverallGainCurveWidget;

class cMultiBCompMeterNetObject : public cNetObject
{
public:
    static constexpr UWORD cFirstMeterMethod = 256;
    static constexpr int cMaxNumberOfBands = 4;
    static constexpr UBYTE cSettleCycles = 100;

    // view: the view to repaint (not owned); null repaints nothing.
    cMultiBCompMeterNetObject(const char* name, UBYTE numberOfBands, cMultiBCompOverallGainCurveWidget* view);
    ~cMultiBCompMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The meter of band 0 to 3: a payload shorter than one word is traced and not counted.
    void MeterValue(cKVNetMessage& message, UBYTE band);
    // The band's linear gain, 10^(value / 5120); 1 while settling and for a band above 3.
    double GetMeterGain(UBYTE band) const;

private:
    cMultiBCompOverallGainCurveWidget* const mOverallGainCurveWidget;
    std::atomic<SWORD> mMeterValues[cMaxNumberOfBands] = {};
    cFXGraphMeterCycle mCycle;
};
