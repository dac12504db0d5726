#pragma once

// The virtual sound-check intermediates' wire contract: one per input
// channel, each presenting that input's live-or-recorded switch.

#include "KVNet/Core/KVTypes.h"

namespace VirtualSoundCheckProtocol
{
// %02d: the input channel's number counted from 1 (the left input of a stereo pair).
constexpr char cIntermediatePattern[] = "Virtual Sound Check Input Channel %02d - Intermediate";
// The input's switch, one bool byte.
constexpr UWORD cSwitch = 4096;
} // namespace VirtualSoundCheckProtocol
