#pragma once

// What the channel mapper asks of the audio core and of the channel selector
// manager when a patch changes. The audio core implements the first; tests
// hand the mapper a recording stand-in instead.

#include "KVNet/Core/KVTypes.h"

class iChannelMapperAudioCore
{
public:
    virtual ~iChannelMapperAudioCore() = default;

    // Whether an input's insert A (B), or a mix's insert, is patched and
    // whether it is an FX or dynamics-unit insert.
    virtual void AssignInputInsert1(UBYTE input, bool assigned, bool isFX) = 0;
    virtual void AssignInputInsert2(UBYTE input, bool assigned, bool isFX) = 0;
    virtual void AssignMixInsert(UBYTE mix, bool assigned, bool isFX) = 0;
    // Mute mix n's external input with a level word and unmute it again.
    virtual void MuteExternalInput(UBYTE mix, SWORD level) = 0;
    virtual void UnMuteExternalInput(UBYTE mix) = 0;
    // The FX unit flags the mapper derives from what feeds each unit.
    virtual void FXHasShortReturn(UBYTE unit, bool on) = 0;
    virtual void FXHasShortSend(UBYTE unit, bool on) = 0;
    virtual void FXIsInserted(UBYTE unit, bool inserted) = 0;
};

// The channel selectors' links that follow the patch of an input channel and
// of a mix's external input (remove 1 drops the links of the old source,
// remove 0 makes those of the new one).
class iChannelMapperSelectorLinks
{
public:
    virtual ~iChannelMapperSelectorLinks() = default;
    virtual void LinkInputMicPre(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, UBYTE remove) = 0;
};
