#pragma once

// The kind of channel a listen point of a channel belongs to, as the active
// monitor source message carries it: the engine's monitor manager and the
// user interface's listen manager read and write the same values.

#include "KVNet/Core/KVTypes.h"

enum eAudioChannelType : UBYTE
{
    eAudioChannelInput = 0,
    eAudioChannelFXReturn = 1,
    // Groups, auxes, mains and matrices.
    eAudioChannelMix = 2,
    // Wedges and IEMs.
    eAudioChannelMonitor = 3,
    eAudioChannelNone = 4,
};
