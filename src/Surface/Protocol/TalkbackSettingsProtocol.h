#pragma once

// The surface's "Talkback Settings" wire contract: its name and its one
// parameter, whether the panel's talkback key latches (one byte).

#include "KVNet/Core/cKVNetMessage.h"

namespace TalkbackSettingsProtocol
{
constexpr char cName[] = "Talkback Settings";
constexpr UWORD P_LATCHING = PARAMETER_BASE;
}
