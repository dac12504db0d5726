#pragma once

// What the dynamics units need of the channel mapper: the patch of each
// unit's input (which insert send feeds it) and the patch of a unit's key
// signal. Until the channel mapper is built there is none: every unit reads
// an unpatched input, so every pair runs mono and no key is patched.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"

enum eAudioChannelType : UBYTE;

class iDynamicsPatching
{
public:
    virtual ~iDynamicsPatching() = default;
    // The source patched to dynamics unit n's input (0..63).
    virtual sAudioSource GetDynamicsInputSource(UBYTE unit) const = 0;
    // Keys dynamics unit n from an input (channel type 0) or mix (2) channel.
    virtual void SetDynamicsSideChainSelect(UBYTE unit, bool sourceStereo, eAudioChannelType sourceType,
                                            UBYTE sourceNumber) = 0;
};
