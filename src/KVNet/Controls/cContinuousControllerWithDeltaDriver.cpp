/*
 * Replaces the plain controller object of the base driver with one that also handles deltas, and
 * passes the slow mode on to it.
 */
#include "KVNet/Controls/cContinuousControllerWithDeltaDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousControllerWithDelta.h"
#include "KVNet/Core/cTrace.h"

// The base is told not to create an object, because the one needed here is of another class and is
// made in the body.
cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD lower, UWORD upper,
                                                                           bool levelType, bool createObject)
    : cContinuousControllerDriver(name, lower, upper, levelType, false)
{
    if (name && createObject)
        SetAudioObject(new cContinuousControllerWithDelta(name, this, cContinuousControllerWithDeltaParameters));
}

cContinuousControllerWithDeltaDriver::~cContinuousControllerWithDeltaDriver()
{
    DestroyAudioObject();
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    if (!GetAudioObject())
    {
        KV_ERR("Audio object not created!");
        return;
    }
    // The cast relies on the audio object being of the class the constructor creates.
    static_cast<cContinuousControllerWithDelta*>(GetAudioObject())->SetSlowDelta(true);
}
