#pragma once

// "Surface MIDI Manager": the surface's MIDI manager, which the engine's
// MIDI manager, the strips' MIDI controllers and the IP controllers link
// to. It answers the methods of MIDIManagerProtocol. Beside it, the MIDI
// strips' name and colour manager, numbered as the engine's managers are
// (NameColourProtocol::NameMethod and ColourMethod).

#include "Common/Names/NameColourManagerNames.h"

namespace SurfaceMIDIProtocol
{
// Inline: one object wherever the header is included, so that the owner's
// class constant may point at it.
inline constexpr char cManagerName[] = "Surface MIDI Manager";
// The names and colours of the surface's MIDI strips, one channel a strip
// (as many as the channel-type table gives MIDI strips).
inline constexpr auto& cStripNameColourManagerName = NameColourManagerNames::cMIDIStripManagerName;
}
