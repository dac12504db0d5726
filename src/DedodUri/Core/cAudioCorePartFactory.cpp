/*
 * Builds the two kinds of channel that the factory provides by default, which keeps the concrete
 * channel classes out of its header. The caller owns the new objects. The delay unit and channel
 * mapper stay unnamed because this input channel takes neither.
 */
#include "DedodUri/Core/cAudioCorePartFactory.h"

#include "DedodUri/Core/cAudioCoreInputChannel.h"
#include "DedodUri/Core/cAudioCoreMixChannel.h"

cAudioCorePartFactory::~cAudioCorePartFactory() = default;

iAudioCoreInputChannel* cAudioCorePartFactory::CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                                                  cFPGAInputProc* inputProcessor, cFPGADelayUnit*,
                                                                  iAudioCoreChannelMapper*)
{
    return new cAudioCoreInputChannel(input, storage, inputProcessor);
}

iAudioCoreMixChannel* cAudioCorePartFactory::CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                                              cNonVolatileStorageManager& storage)
{
    return new cAudioCoreMixChannel(arguments, storage);
}
