/*
 * Defines the one shared cross-fade length, which starts at 0.
 */
#include "ZEMCommon/Scenes/CrossFadeTime.h"

UWORD gCrossFadeTimeInFrames = 0;
