#pragma once

// The network objects of a parametric EQ graph. The PEQ driver numbers its
// parameters as a PEQ object's front end does (the whole-EQ bypass, then
// per block one parameter per band), so that a form links parameter n to
// parameter n; the pass-filter drivers carry a filter's frequency, bypass
// and (high-pass) slope. Values that arrive are stored, then set on the
// graph, so they are never sent back; what the user drags is noticed on
// the next tick and sent to every subscriber. Every change of a band's
// values wakes its driver, which rests from ticks between changes.
// Message-pump thread only.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cNetObject.h"

#include <vector>

class cParametricWidget;

class cParametricWidgetDriver : public cNetObject
{
public:
    cParametricWidgetDriver(const char* name, UBYTE bands, cParametricWidget* graph);
    ~cParametricWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Sends every band's gain, frequency, width and frequency range from the cache.
    void ReSend();
    // Has the graph's bands wake this driver on every change, and reads them
    // on the next tick; a band another object watches is read on every tick.
    void WatchBands();
    void SendGainMessage(UBYTE band);
    void SendFreqMessage(UBYTE band);
    void SendQMessage(UBYTE band);
    void SendEQTypeMessage(UBYTE band);
    void SendFreqRangeMessage(UBYTE band);

private:
    // The block and band of a method, or false when it is in none.
    bool FindBlock(UWORD method, int& block, UBYTE& band) const;

    void DropBandWatches();

    cParametricWidget* mGraph;
    const UBYTE mBands;
    bool mWatchesEveryBand = false;
    std::vector<GAIN> mGain;
    std::vector<UWORD> mFrequency;
    std::vector<UWORD> mWidth;
    std::vector<UBYTE> mType;
    std::vector<UWORD> mRangeMinimum;
    std::vector<UWORD> mRangeMaximum;
    std::vector<UBYTE> mBandBypass;
};

class cHPFWidgetDriver : public cNetObject
{
public:
    cHPFWidgetDriver(const char* name, cParametricWidget* graph);
    ~cHPFWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ReSend();
    void SendFreqMessage();
    void SendHPFTypeMessage();

private:
    cParametricWidget* mGraph;
    bool mWatchesBand = false;
    UWORD mFrequency = 0;
    SLONG mType = 0;
};

class cLPFWidgetDriver : public cNetObject
{
public:
    cLPFWidgetDriver(const char* name, cParametricWidget* graph);
    ~cLPFWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ReSend();
    void SendFreqMessage();

private:
    cParametricWidget* mGraph;
    bool mWatchesBand = false;
    UWORD mFrequency = 0;
};
