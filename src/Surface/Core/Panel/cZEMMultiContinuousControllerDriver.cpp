/*
 * Ties one encoder of the rotary board to a set of child parameters, created and enabled at
 * construction; the board is borrowed, not owned.
 */
#include "Surface/Core/Panel/cZEMMultiContinuousControllerDriver.h"

#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "Surface/Core/Panel/cRotaryUSBDriver.h"

#include <cstdio>

cZEMMultiContinuousControllerDriver::cZEMMultiContinuousControllerDriver(const char* name, UBYTE childCount,
                                                                         const char* selectorName,
                                                                         cRotaryUSBDriver* board, UBYTE encoder)
    : cMultiContinuousControllerDriverBase(name, childCount, selectorName)
    , mBoard(board)
    , mEncoder(encoder)
{
    for (UBYTE child = 0; child < childCount; ++child)
    {
        // The suffix takes 11 characters up to child 99, so a name of up to 68 fits whole;
        // snprintf cuts anything longer.
        char childName[80];
        std::snprintf(childName, sizeof(childName), "%s - Child %02d", name, child + 1);
        CreateChild(child, childName);
        SetEnabled(child, true);
    }
}

cZEMMultiContinuousControllerDriver::~cZEMMultiContinuousControllerDriver()
{
    // Done here because GetRotaryDelta no longer dispatches to this class once the base destructor
    // runs.
    Unregister();
}

SBYTE cZEMMultiContinuousControllerDriver::GetRotaryDelta()
{
    // Without a board the encoder reads as unmoved.
    return mBoard ? mBoard->GetRotaryDelta(mEncoder) : SBYTE(0);
}

void cZEMMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count)
{
    if (cMultiCCDriverChild* driver = GetChild(child))
        driver->SetNumberOfLEDBarLEDs(count);
}
