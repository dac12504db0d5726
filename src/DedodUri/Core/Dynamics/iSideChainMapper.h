#pragma once

// What a side-chain source select needs of the channel mapper: the patch of a
// gate's or compressor's key signal. The channel mapper provides it; until it
// is built a select has none and every channel stays self-keyed.

#include "KVNet/Core/KVTypes.h"

enum eAudioChannelType : UBYTE;

class iSideChainMapper
{
public:
    virtual ~iSideChainMapper() = default;
    // Patches the key of the gate (compressor false) or compressor of an own
    // input (channel type 0) or mix (2) from an input or mix source.
    virtual void SetSideChainSelect(bool compressor, eAudioChannelType ownType, UBYTE ownNumber, bool sourceStereo,
                                    eAudioChannelType sourceType, UBYTE sourceNumber) = 0;
};
