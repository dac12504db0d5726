#pragma once

// One mix channel with the processing blocks that exist so far: its
// compressor ("Compressor, %s Channel %02d %s") on the FPGA mix processor,
// starting from its defaults when the mix is at or above the first mix to
// reset. The channel container of the processing blocks replaces it through
// the audio core's part factory.

#include "DedodUri/Core/iAudioCoreChannelParts.h"

class cCompressorDriver;

class cAudioCoreMixChannel : public iAudioCoreMixChannel
{
public:
    cAudioCoreMixChannel(const sAudioCoreMixChannelArguments& arguments, cNonVolatileStorageManager& storage);
    ~cAudioCoreMixChannel() override;
    cAudioCoreMixChannel(const cAudioCoreMixChannel&) = delete;
    cAudioCoreMixChannel& operator=(const cAudioCoreMixChannel&) = delete;

    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }

private:
    cCompressorDriver* mCompressor = nullptr;
};
