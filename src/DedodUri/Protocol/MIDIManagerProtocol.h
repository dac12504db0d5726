#pragma once

// The engine's "MIDI Manager" and the methods every MIDI manager answers
// (the surface's too): the MIDI channel it listens on, the system's MIDI
// bytes in both directions, and the engine's tempo and scene messages.

#include "KVNet/Core/cKVNetMessage.h"

namespace MIDIManagerProtocol
{
// Inline: one object wherever the header is included, so that class
// constants may point at it.
inline constexpr char cName[] = "MIDI Manager";

// byte: the MIDI channel.
constexpr UWORD P_CHANNEL = PARAMETER_BASE + 0;
// The off-node MIDI bytes, and the second way in that the surface uses.
constexpr UWORD P_OFF_NODE = PARAMETER_BASE + 1;
constexpr UWORD P_SECOND_OFF_NODE = PARAMETER_BASE + 2;
// The engine's own: the tempo clock and the scene to recall.
constexpr UWORD P_TEMPO = PARAMETER_BASE + 3;
constexpr UWORD P_SCENE = PARAMETER_BASE + 4;
constexpr UWORD cNumberOfEngineParameters = 5;
}

// The engine's "MIDI MMC Mediator": six transport switches (a byte each; not
// 0 sends the MIDI Machine Control command).
namespace MIDIMMCMediatorProtocol
{
inline constexpr char cName[] = "MIDI MMC Mediator";
constexpr UWORD P_PLAY = PARAMETER_BASE + 0;
constexpr UWORD P_PAUSE = PARAMETER_BASE + 1;
constexpr UWORD P_STOP = PARAMETER_BASE + 2;
constexpr UWORD P_FAST_FORWARD = PARAMETER_BASE + 3;
constexpr UWORD P_REWIND = PARAMETER_BASE + 4;
constexpr UWORD P_RECORD_STROBE = PARAMETER_BASE + 5;
}
