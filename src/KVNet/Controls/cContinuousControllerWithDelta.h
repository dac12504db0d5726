#pragma once

// A continuous controller that also informs its subscribers of the encoder
// movement (4100) on each tick and passes received deltas to its driver.

#include "KVNet/Controls/cContinuousController.h"

class cContinuousControllerWithDeltaDriver;

class cContinuousControllerWithDelta : public cContinuousController
{
public:
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters);
    ~cContinuousControllerWithDelta() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;

    void SetSlowDelta(bool slow) { mSlowDelta = slow; }
    bool IsSlowDelta() const { return mSlowDelta; }

protected:
    void ContinuousControllerDelta(cKVNetMessage& message);

private:
    cContinuousControllerWithDeltaDriver* mDeltaDriver;
    bool mSlowDelta = false;
    SWORD mStoredDelta = 0;
    bool mDeltaPending = false;
};
