#pragma once

// The gate graph's network object: gate in, depth, threshold and type,
// which the form links to the gate it shows. Values that arrive are stored
// and set on the graph; dragged values go out on the next tick when they
// differ from the stored ones. Message-pump thread only.

#include "KVNet/Core/cNetObject.h"

class cGateGraph;

class cGateGraphDriver : public cNetObject
{
public:
    cGateGraphDriver(const char* name, cGateGraph* graph);
    ~cGateGraphDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    // Hands the stored depth and threshold to the graph again (after a resize).
    void FlushGraphDataToDisplayWin();

private:
    cGateGraph* mGraph;
    UBYTE mType = 0;
    float mDepth = 0.0f;
    float mThreshold = 0.0f;
};
