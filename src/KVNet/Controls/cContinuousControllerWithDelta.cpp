/*
 * Each working tick reads the encoder movement from the driver, sends any non-zero movement to the
 * subscribers as a delta, then lets the base handle the absolute value. Deltas from the network go
 * the other way, to the driver and then on to the subscribers.
 */
#include "KVNet/Controls/cContinuousControllerWithDelta.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters)
    , mDeltaDriver(driver)
{
}

cContinuousControllerWithDelta::~cContinuousControllerWithDelta()
{
    Unregister();
}

void cContinuousControllerWithDelta::ActionTick()
{
    // A stored first half must not be left behind, so the object may not rest until the second
    // tick of the pair has been read.
    if (!mDeltaPending && MayRestThisTick())
    {
        RestFromTicks();
        return;
    }
    int delta = mDeltaDriver->ReadControllerDelta();
    if (mSlowDelta)
    {
        // Movements of 3 and 4 on successive ticks send nothing, then 7; 3 and -3 cancel out and
        // send nothing. A second tick without movement still releases the stored half.
        if (!mDeltaPending && delta != 0)
        {
            mStoredDelta = static_cast<SWORD>(delta);
            mDeltaPending = true;
            delta = 0;
        }
        else if (mDeltaPending)
        {
            delta += mStoredDelta;
            mDeltaPending = false;
        }
    }
    if (delta != 0)
    {
        // Two ticks' worth of movement saturates rather than turning round.
        const SWORD sent = static_cast<SWORD>(delta > 32767 ? 32767 : (delta < -32768 ? -32768 : delta));
        // High byte first: -2 travels as 0xFF, 0xFE.
        const UBYTE bytes[2] = {UBYTE(UWORD(sent) >> 8), UBYTE(sent)};
        InformOwnChange(M_CONTINUOUS_CONTROLLER_DELTA, bytes, 2);
    }
    ReadDriver();
    if (delta != 0)
        ReadNextTick();
}

void cContinuousControllerWithDelta::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_CONTINUOUS_CONTROLLER_DELTA)
        ContinuousControllerDelta(message);
    else
        cContinuousController::EntrypointMessage(message);
}

void cContinuousControllerWithDelta::ContinuousControllerDelta(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, "Continuous controller delta"))
        return;
    mDeltaDriver->WriteControllerDelta(message.GetDataBufferSWORD(0));
    InformOtherObjects(message);
}
