#pragma once

// "Show Recall Activation Manager"'s wire contract as its clients address it:
// the touch screens' show-recall clients follow the pending announcement
// (and answer on it that they are ready) and the completion.

#include "KVNet/Core/cKVNetMessage.h"

namespace ShowRecallActivationProtocol
{
// inline: the manager's class constant points at it.
inline constexpr char cName[] = "Show Recall Activation Manager";
// UBYTE bool, true while a recall is pending; an empty message back says
// that its sender is ready for it.
constexpr UWORD P_SHOW_RECALL_PENDING = PARAMETER_BASE + 2;
// UBYTE bool, true once the recall is complete.
constexpr UWORD P_SHOW_RECALL_COMPLETE = PARAMETER_BASE + 4;
}
