#pragma once

// The side of one cell of the I/O and scene-safes matrices in screen pixels.
// A pinch-zoom item takes it as its default cell size when it is made. GUI
// thread only.

class cIOScreenCellSize
{
public:
    // 50 until the application sets the screen scaling.
    static int mIOScreenCellSize;

    // The factor cut to whole fiftieths, times 50, truncated.
    static void SetForScalingFactor(double factor);
};
