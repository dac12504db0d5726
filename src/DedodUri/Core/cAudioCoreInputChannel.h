#pragma once

// One input channel with the processing blocks that exist so far: its
// compressor ("Compressor, Input Channel %02d") on the FPGA input processor.
// The channel container of the processing blocks replaces it through the
// audio core's part factory.

#include "DedodUri/Core/iAudioCoreChannelParts.h"

class cCompressorDriver;

class cAudioCoreInputChannel : public iAudioCoreInputChannel
{
public:
    cAudioCoreInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* inputProcessor);
    ~cAudioCoreInputChannel() override;
    cAudioCoreInputChannel(const cAudioCoreInputChannel&) = delete;
    cAudioCoreInputChannel& operator=(const cAudioCoreInputChannel&) = delete;

    void SetAudioObjectsAllowInformOtherObjects(bool allow) override;
    void Reset() override;

    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }

private:
    cCompressorDriver* mCompressor = nullptr;
};
