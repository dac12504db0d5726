#pragma once

// The compressor graph's network object: eleven parameters mirroring the
// compressor's values that the graph shows, which the form links both ways
// to the compressor it shows. Values that arrive are stored and set on the
// graph; a value the user has dragged is sent on the next tick when it
// differs from the stored one, so a value from the network never goes back.
// Message-pump thread only.

#include "KVNet/Core/cNetObject.h"
#include "ZEMQtGUIComponents/Graphs/CompressorCurve.h"

class cCompressorGraphWidget;

class cCompressorGraphDriver : public cNetObject
{
public:
    cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget);
    ~cCompressorGraphDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Hands every stored value to the widget again (after a resize).
    void FlushGraphDataToDisplayWin();

private:
    void SendGain(UWORD method, float dB);

    cCompressorGraphWidget* mWidget;
    float mGain = 0.0f;
    float mThreshold = 0.0f;
    UWORD mRatio = 0;
    bool mSoftKnee = false;
    SLONG mType = 0;
    float mDepth = 0.0f;
    SLONG mA76Ratio = eAmplifier76Ratio4;
    bool mA76ABState = false;
    float mA76InGain = 0.0f;
    float mA76OutGain = 0.0f;
};
