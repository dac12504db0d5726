/*
 * Counts on every tick how many inform-list entries the value and the delta have, and tells the
 * subscribers of cWatchedMethod when the total leaves or returns to zero. A new subscriber to that
 * method gets the present state from UpdateNewObject(), so it need not wait for a change; requests
 * for other methods go to the base class.
 */
#include "Surface/Core/Panel/cContinuousControllerWithDeltaAndInformWatch.h"

#include "KVNet/Controls/ControlMethods.h"

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, cNumberOfParameters)
{
}

cContinuousControllerWithDeltaAndInformWatch::~cContinuousControllerWithDeltaAndInformWatch()
{
    Unregister();
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    const UWORD count = UWORD(GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_VALUE) +
                              GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA));
    // Subscribers hear only whether the rotary is watched, so a count that
    // changes while it stays watched sends nothing.
    const bool wasWatched = IsWatched();
    // IsWatched() reads this field, so the old state has to be taken before: 0 to 1 sends 1, 1 to
    // 3 sends nothing, 2 to 0 sends 0.
    mSubscriberCount = count;
    if (IsWatched() != wasWatched)
        InformSubscribersUBYTE(cWatchedMethod, IsWatched() ? 1 : 0);
}

void cContinuousControllerWithDeltaAndInformWatch::UpdateNewObject(UWORD connectionId, UWORD handle,
                                                                   UWORD destinationMethod, UWORD sourceMethod)
{
    // The answer is as old as the last tick, which is when the count was taken.
    if (sourceMethod == cWatchedMethod)
        SendUBYTE(connectionId, handle, destinationMethod, IsWatched() ? 1 : 0);
    else
        cContinuousControllerWithDelta::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

cContinuousControllerWithDeltaAndInformWatchDriver::cContinuousControllerWithDeltaAndInformWatchDriver(const char* name,
                                                                                                       UWORD lower,
                                                                                                       UWORD upper,
                                                                                                       bool levelType)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, levelType, false)
{
    // With a null name no object is made here.
    if (name)
        SetAudioObject(new cContinuousControllerWithDeltaAndInformWatch(name, this));
}
