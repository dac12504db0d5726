/*
 * Turns the screen scaling factor into one shared cell size in whole pixels.
 */
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

int cIOScreenCellSize::mIOScreenCellSize = 50;

void cIOScreenCellSize::SetForScalingFactor(double factor)
{
    // A factor of 1.51 gives 75.5, cut to 75 fiftieths, and so a cell of 75.
    const double fiftieths = static_cast<int>(factor * 50) / 50.0;
    mIOScreenCellSize = static_cast<int>(fiftieths * 50);
}
