#pragma once

// The network object through which the dynamic-EQ graph hears its four
// bands' present dynamic gains: the metering repeater's points of the unit's
// four dynamic-EQ bands are linked to methods 256 to 259. The object keeps
// the four values and asks the graph to repaint on every fourth meter
// message, and only when a value changed since its last request.
//
// Threads: messages arrive on the message pump; the graph reads the words
// on the GUI thread (single 16-bit atomics); the repaint request is queued
// to the GUI thread.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMeterDecimator.h"

#include <atomic>

class QWidget;

class cDynamicsDynEQMeterNetObject : public cNetObject
{
public:
    static constexpr char cNamePattern[] = "%s DynEQ Meter Netobject";
    static constexpr UWORD cFirstMeterMethod = 256;
    static constexpr int cNumberOfBands = 4;
    // A received value v stands for (v + 4608) / 256 dB.
    static constexpr int cValueOffset = 4608;

    // graph: the widget to repaint (not owned); null repaints nothing.
    cDynamicsDynEQMeterNetObject(const char* name, QWidget* graph);
    ~cDynamicsDynEQMeterNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void MeterValue(const cKVNetMessage& message, UBYTE band);
    // The stored word of the band (0 for a band beyond 3).
    UWORD GetMeterValue(UBYTE band) const;

private:
    QWidget* mGraph;
    std::atomic<UWORD> mMeterValues[cNumberOfBands] = {};
    cDynamicsMeterDecimator mDecimator;
};
