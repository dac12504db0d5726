/*
 * Builds the compressor driver of a mix channel from the argument struct and owns it until
 * destruction. The name comes from the type fields, the hardware addresses from the mix number.
 */
#include "DedodUri/Core/cAudioCoreMixChannel.h"

#include "DedodUri/Core/cCompressorDriver.h"
#include "DedodUri/Core/cFPGAMixProc.h"
#include "DedodUri/Protocol/CompressorProtocol.h"

#include <cstdio>

cAudioCoreMixChannel::cAudioCoreMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                           cNonVolatileStorageManager& storage)
{
    char name[96];
    // Null texts become empty strings because %s must not get null; type number 0 is shown as 01.
    std::snprintf(name, sizeof name, CompressorProtocol::cMixChannelNamePattern,
                  arguments.mTypeName ? arguments.mTypeName : "", arguments.mTypeNumber + 1,
                  arguments.mSide ? arguments.mSide : "");
    const UBYTE mix = arguments.mMixNumber;
    sCompressorParamAddressList* list =
        arguments.mMixProcessor ? arguments.mMixProcessor->GetCompParameterBase(mix) : nullptr;
    mCompressor = new cCompressorDriver(name, storage, arguments.mMixProcessor, list,
                                        cFPGAMixProc::GetCompSideChainPEQAddress(mix), mix >= arguments.mFirstResetMix);
}

cAudioCoreMixChannel::~cAudioCoreMixChannel()
{
    delete mCompressor;
}
