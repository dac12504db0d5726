#pragma once

// The names of the channel name and colour managers: the engine's, one per
// channel type (the mono wedges and stereo IEMs share the monitors'), and
// the surface's for its MIDI strips. The channel-type table names them
// beside each type; NameColourProtocol and SurfaceMIDIProtocol, the
// managers' contracts, re-export them.

namespace NameColourManagerNames
{
// Inline: one object wherever the header is included, so that class
// constants may point at them.
inline constexpr char cInputManagerName[] = "Input Channel Name Colour Manager";
inline constexpr char cMonoGroupManagerName[] = "Mono Group Channel Name Colour Manager";
inline constexpr char cStereoGroupManagerName[] = "Stereo Group Channel Name Colour Manager";
inline constexpr char cMonoAuxManagerName[] = "Mono Aux Channel Name Colour Manager";
inline constexpr char cStereoAuxManagerName[] = "Stereo Aux Channel Name Colour Manager";
inline constexpr char cMonoFXSendManagerName[] = "Mono FX Send Channel Name Colour Manager";
inline constexpr char cStereoFXSendManagerName[] = "Stereo FX Send Channel Name Colour Manager";
inline constexpr char cMainManagerName[] = "Main Channel Name Colour Manager";
inline constexpr char cMonoMatrixManagerName[] = "Mono Matrix Channel Name Colour Manager";
inline constexpr char cStereoMatrixManagerName[] = "Stereo Matrix Channel Name Colour Manager";
inline constexpr char cFXReturnManagerName[] = "FX Return Channel Name Colour Manager";
inline constexpr char cDCAManagerName[] = "DCA Channel Name Colour Manager";
inline constexpr char cMonitorManagerName[] = "Monitor Channel Name Colour Manager";
// The surface's.
inline constexpr char cMIDIStripManagerName[] = "MIDI Strip Name Colour Manager";
}
