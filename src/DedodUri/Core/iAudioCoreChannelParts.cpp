/*
 * Default channel hooks: each allocates a concrete channel, keeps no pointer to it and returns it
 * through its interface.
 */
#include "DedodUri/Core/iAudioCoreChannelParts.h"

#include "DedodUri/Core/cAudioCoreInputChannel.h"
#include "DedodUri/Core/cAudioCoreMixChannel.h"

// The delay unit and channel mapper stay unnamed because the default channel takes neither; an
// override still receives both.
iAudioCoreInputChannel* iAudioCoreChannelParts::CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                                                   cFPGAInputProc* inputProcessor, cFPGADelayUnit*,
                                                                   iAudioCoreChannelMapper*)
{
    return new cAudioCoreInputChannel(input, storage, inputProcessor);
}

iAudioCoreMixChannel* iAudioCoreChannelParts::CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                                               cNonVolatileStorageManager& storage)
{
    return new cAudioCoreMixChannel(arguments, storage);
}
