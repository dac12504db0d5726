/*
 * Gives an input channel its compressor driver, which the channel creates in its constructor, owns
 * and deletes. Later calls go straight to that driver without a null check, relying on the
 * constructor having set it.
 */
#include "DedodUri/Core/cAudioCoreInputChannel.h"

#include "DedodUri/Core/cCompressor.h"
#include "DedodUri/Core/cCompressorDriver.h"
#include "DedodUri/Core/cFPGAInputProc.h"

#include <cstdio>

cAudioCoreInputChannel::cAudioCoreInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                               cFPGAInputProc* inputProcessor)
{
    char name[64];
    std::snprintf(name, sizeof name, "Compressor, Input Channel %02d", input + 1);
    // Without an input processor the driver is still built, with a null parameter list.
    sCompressorParamAddressList* list = inputProcessor ? inputProcessor->GetCompParameterList(input) : nullptr;
    mCompressor = new cCompressorDriver(name, storage, inputProcessor, list,
                                        cFPGAInputProc::GetCompSideChainPEQAddress(input), false);
}

cAudioCoreInputChannel::~cAudioCoreInputChannel()
{
    delete mCompressor;
}

void cAudioCoreInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    mCompressor->GetCompressor()->SetAllowInformOtherObjects(allow);
}

void cAudioCoreInputChannel::Reset()
{
    mCompressor->Reset();
}
