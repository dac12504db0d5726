#pragma once

// The configurations the FX units' routing reads, as the touch screen sees
// them (the project configuration source).

#include "KVNet/Core/KVTypes.h"

struct sMixerConfigurationSettings;

namespace FXUnitRouting
{
sMixerConfigurationSettings Mixer();
// Whether the input's stereo pair is linked.
bool IsInputStereo(UWORD number);
} // namespace FXUnitRouting
