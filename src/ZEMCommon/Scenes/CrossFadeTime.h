#pragma once

// The cross-fade length of the scene recall in progress, shared by the scene
// manager that sets it and every engine object that ramps its recalled
// levels. Written and read only on the message-pump thread.

#include "KVNet/Core/KVTypes.h"

// A count of 20 ms frames; 0 means the recall applies at once.
extern UWORD gCrossFadeTimeInFrames;

// A scene's cross-fade time (1/256 second) as whole 20 ms frames, truncated.
constexpr UWORD CrossFadeTimeToFrames(UWORD crossFadeTime)
{
    return static_cast<UWORD>(ULONG(crossFadeTime) * 50 / 256);
}
