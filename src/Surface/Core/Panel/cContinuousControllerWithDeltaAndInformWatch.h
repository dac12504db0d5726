#pragma once

// A rotary's object that also publishes whether anybody listens to it
// (parameter 5, "watched": 1 while at least one object subscribes to the
// value or the delta), so that the surface can show which rotaries are in
// use; and the driver base whose object it is.
//
// Threads: message pump only (ticks and messages).

#include "KVNet/Controls/cContinuousControllerWithDelta.h"
#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"

class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD cWatchedMethod = PARAMETER_BASE + 5;
    static constexpr UWORD cNumberOfParameters = 6;

    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDeltaAndInformWatch() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsWatched() const { return mSubscriberCount > 0; }

private:
    UWORD mSubscriberCount = 0;
};

class cContinuousControllerWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cContinuousControllerWithDeltaAndInformWatchDriver(const char* name, UWORD lower, UWORD upper, bool levelType);
};
