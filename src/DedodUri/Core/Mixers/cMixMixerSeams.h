#pragma once

// What the mix mixer asks of two subsystems that are built later: the channel
// ganging (which mix buses move together) and the engine's MIDI manager (the
// feedback of mix edits). Both are optional: without a ganging object every
// bus is ungrouped, without a MIDI manager no feedback is sent.

#include "DedodUri/Core/Mixers/iInputGanging.h"
#include "KVNet/Core/KVTypes.h"

class cMixMixer;

// The mix side of the channel ganging; a mix gang's members are strip
// numbers within its strip type. One ganging object serves both sides with
// one gang table (GetGang is the input side's).
class iMixGanging
{
public:
    virtual ~iMixGanging() = default;

    // The mix mixer registers itself while it is built (and null when it
    // goes); the ganging object then calls its Sync operations when it links a gang.
    virtual void SetMixMixer(cMixMixer* mixer) = 0;
    // Whether the bus is a member of a linked gang of its strip type.
    virtual bool IsMixInGang(UBYTE mix) const = 0;
    virtual UBYTE GetMixGangNumber(UBYTE mix) const = 0;
    // Gangs 0..15; null for another number.
    virtual const sChannelGang* GetGang(UBYTE gang) const = 0;
};

// Feedback of mix edits to the MIDI manager.
class iMixMixerMIDIFeedback
{
public:
    virtual ~iMixMixerMIDIFeedback() = default;

    virtual void SendMixMainGain(UBYTE mix, UWORD word) = 0;
    virtual void SendMixMute(UBYTE mix, bool mute) = 0;
    virtual void SendMixMainOn(UBYTE mix, bool on) = 0;
    // Aux, FX send and matrix send levels alike.
    virtual void SendMixSendGain(UBYTE source, UBYTE destination, UWORD word) = 0;
    virtual void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) = 0;
};
