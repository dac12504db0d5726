#pragma once

// What the side-chain source popups share: the channel types a key may come
// from, in the order of their type lists, and the one-line description of a
// source channel. GUI thread.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QString>
#include <QStringList>

class cChannel;
class cChannelManager;
class cUIManagerHolder;
class iUIChannels;

namespace SideChainSources
{
// The type-list entries past "Self Keyed" (index 0), by the strip type each lists.
constexpr eChannelStripType cListedTypes[] = {
    eChannelStripInput,     eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
    eChannelStripStereoAux, eChannelStripMain,      eChannelStripMonoMatrix,  eChannelStripStereoMatrix,
};
constexpr int cNumberOfTypeEntries = 1 + int(sizeof cListedTypes / sizeof cListedTypes[0]);

// The type-list entry of a strip type: 0 for none, -1 for a type not offered.
int TypeListIndex(eChannelStripType type);
QString SelfKeyedText();
// The list's entries: "Self Keyed", then each listed type's full name.
QStringList TypeListEntries();
// Whether the engine's current mixer configuration has the mix channel.
bool MixChannelExists(sChannelStripKey key);
// A mix or main source that the current mixer configuration lacks.
bool MixSourceMissing(sChannelStripKey key);
// "name - type" for a channel of a described type; otherwise "Unhandled:
// type, number" with handled false.
QString Describe(const cChannel* channel, eChannelStripType type, UBYTE number, bool& handled);
// The holder's channel model; null without a holder.
cChannelManager* Channels(const iUIChannels* channels);
// An input's left channel when it is the right one of a stereo pair (of
// the channel model given; none: the key as it is).
sChannelStripKey LeftOfPair(cChannelManager* channels, sChannelStripKey key);
} // namespace SideChainSources
