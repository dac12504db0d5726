#pragma once

// "Surface MIDI Manager": the surface's MIDI manager, which the engine's
// MIDI manager, the strips' MIDI controllers and the IP controllers link
// to. It answers the methods of MIDIManagerProtocol.

namespace SurfaceMIDIProtocol
{
// Inline: one object wherever the header is included, so that the owner's
// class constant may point at it.
inline constexpr char cManagerName[] = "Surface MIDI Manager";
// The names and colours of the surface's MIDI strips.
inline constexpr char cStripNameColourManagerName[] = "MIDI Strip Name Colour Manager";
}
