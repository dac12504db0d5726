#pragma once

// The look-ups and pieces the send and receive points word their texts
// with: the strip's name, the input pairs' stereo flags, the side words, the
// "channel - type" pairs and the texts every point kind shares.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QString>

class cUINameColourManager;

namespace AudioPointWords
{
// The current name of the strip; empty without a name manager.
QString Name(const cUINameColourManager* names, sChannelStripKey key);
// Whether the input pair of input (taken as one byte) runs as a stereo
// channel now; false while no engine configuration is known.
bool IsInputPairStereo(unsigned input);
// "Left" or "Right" (by left) when the input's pair is stereo, else empty.
QString InputSide(unsigned input, bool left);
// "Left"/"Right" and "L"/"R" of one half of a pair.
QString Side(bool left);
QString ShortSide(bool left);
QString Number(unsigned number);
// The strip type's full and short names without prefix, the short stereo
// prefix ("St") and main n's audio text.
QString Full(eChannelStripType type);
QString Short(eChannelStripType type);
QString St();
QString MainAudio(unsigned main);
// "Unassigned", the text of the muted source and the invalid target.
QString Unassigned();
// "Bus Unavailable" (translated in context) without a strip, else pair
// filled with the strip's name and its short type with its stereo prefix.
QString StripPair(const char* context, const QString& pair, const cUINameColourManager* names, sChannelStripKey key);
// The same with a main's name and type text.
QString MainPair(const char* context, const cUINameColourManager* names, sChannelStripKey key);
// The strip's short type with its stereo prefix ("StGrp").
QString KeyShort(sChannelStripKey key);
// A kind with no form of its own: format filled with its type and number.
QString Unhandled(const char* format, int type, unsigned number);
} // namespace AudioPointWords
