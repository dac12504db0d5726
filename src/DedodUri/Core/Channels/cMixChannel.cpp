/*
 * Builds and owns the processing blocks of one mix channel, then hands each later call to the
 * blocks it concerns. BuildBlock ties every block to the mix processor or the delay unit and to
 * battery-backed storage. Two numbers run through the code: the mix number picks the hardware
 * addresses, while the type number goes into the audio object names and the name and colour entry.
 * The later calls use the block pointers without a check, so they rely on the constructor having
 * built the full set.
 */
#include "DedodUri/Core/Channels/cMixChannel.h"

#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"
#include "DedodUri/Core/Channels/cFPGALineDelayDriver.h"
#include "DedodUri/Core/Channels/cInsertDriver.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Dynamics/cSideChainSelectDriver.h"
#include "DedodUri/Core/EQ/cGraphicEQDriver.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/EQ/cParametricEQDriver.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

namespace
{
// Indexed by eBlock, so an entry must move together with its enumerator; otherwise a block would
// be registered under another block's name.
constexpr const char* cMixChannelBlockNames[cMixChannel::cNumberOfBlocks] = {
    DigitalAttenuatorProtocol::cMixChannelNamePattern,
    EqualiserProtocol::cMixPEQNamePattern,
    EqualiserProtocol::cMixGEQNamePattern,
    CompressorProtocol::cMixChannelNamePattern,
    CompressorProtocol::cSideChainSourceMixPattern,
    InsertProtocol::cMixChannelNamePattern,
    DelayProtocol::cMixChannelNamePattern,
};
}

const char* cMixChannel::BlockNameFormat(eBlock block)
{
    // The count itself, or any other value outside the table, gives null rather than a name.
    return block >= 0 && block < cNumberOfBlocks ? cMixChannelBlockNames[block] : nullptr;
}

// Mixes from the first reset mix upwards start from defaults. With a first reset mix of 40, mix 39
// may keep its stored state while mix 40 is forced to defaults.
cMixChannel::cMixChannel(const sAudioCoreMixChannelArguments& arguments, cNonVolatileStorageManager& storage)
    : mMixNumber(arguments.mMixNumber)
    , mTypeNumber(arguments.mTypeNumber)
    , mForceDefaults(arguments.mMixNumber >= arguments.mFirstResetMix)
    , mNameColour(arguments.mNameColour)
    , mMixProcessor(arguments.mMixProcessor)
{
    // The enum order decides the build order, not the order of the cases in BuildBlock. Blocks
    // claim their storage as they are constructed, as the insert does, so reordering the enum
    // would shift the stored state of the blocks after it.
    for (int block = 0; block < cNumberOfBlocks; ++block)
        BuildBlock(static_cast<eBlock>(block), arguments, storage);
    if (mMixProcessor)
        mMixProcessor->USBStart();
}

void cMixChannel::BuildBlock(eBlock block, const sAudioCoreMixChannelArguments& arguments,
                             cNonVolatileStorageManager& storage)
{
    // The type number counts from 0 and the names count from 1, so type number 4 appears as 5. A
    // missing type name or side becomes an empty string, since the pattern is still given both.
    const cAudioCoreName name(cMixChannelBlockNames[block], arguments.mTypeName ? arguments.mTypeName : "",
                              mTypeNumber + 1, arguments.mSide ? arguments.mSide : "");
    switch (block)
    {
    case eExternalInputTrim:
        mExternalInputTrim = new cDigitalAttenuatorDriver(
            name, nullptr, 0, storage, mMixProcessor, cFPGAMixProc::GetExternalInputTrimCoefficientAddress(mMixNumber),
            mForceDefaults);
        break;
    case eParametricEQ:
    {
        sParametricEQSetup setup;
        setup.mForceDefaults = mForceDefaults;
        mParametricEQ =
            new cParametricEQDriver(name, setup, storage, mMixProcessor, cFPGAMixProc::GetPEQCoeffBase(mMixNumber));
        break;
    }
    case eGraphicEQ:
        mGraphicEQ = new cGraphicEQDriver(name, storage, mMixProcessor, cFPGAMixProc::GetGEQCoeffBase(mMixNumber),
                                          cFPGAMixProc::GetGEQDryBypassParamAddress(mMixNumber),
                                          cFPGAMixProc::GetGEQWetBypassParamAddress(mMixNumber), mForceDefaults);
        break;
    case eCompressor:
        // The parameter base is asked of the processor object itself, hence the null test. The
        // other addresses come from static functions of the mix number and can be worked out
        // without a processor.
        mCompressor = new cCompressorDriver(name, storage, mMixProcessor,
                                            mMixProcessor ? mMixProcessor->GetCompParameterBase(mMixNumber) : nullptr,
                                            cFPGAMixProc::GetCompSideChainPEQAddress(mMixNumber), mForceDefaults);
        break;
    case eCompressorSideChainSource:
        // Without a channel mapper the side-chain source is built with a null side-chain mapper.
        mCompressorSideChainSource = new cSideChainSelectDriver(
            name, arguments.mChannelMapper ? arguments.mChannelMapper->GetSideChainMapper() : nullptr,
            gYKIdentification, eAudioChannelMix, mMixNumber, true, storage, mForceDefaults, mMixProcessor,
            cFPGAMixProc::GetCompSideChainStereoSelfKeyedFlagAddress(mMixNumber));
        break;
    case eDelay:
        // The delay works on the delay unit, so it is the one block here that is not given the mix
        // processor.
        mDelay = new cMixDelayDriver(name, mMixNumber, storage, arguments.mDelayUnit, mForceDefaults);
        break;
    case eInsert:
        mInsert =
            new cInsertDriver(name, storage, mMixProcessor, cFPGAMixProc::GetInsertSendParameterAddress(mMixNumber),
                              cFPGAMixProc::GetInsertReturnParameterAddress(mMixNumber),
                              cFPGAMixProc::GetInsertBypassParameterAddress(mMixNumber), mForceDefaults);
        break;
    default:
        break;
    }
}

cMixChannel::~cMixChannel()
{
    // Only the blocks belong to the channel. The mix processor and the name and colour object came
    // in through the arguments and are left alone. A new block needs a line here as well as in
    // Reset.
    delete mParametricEQ;
    delete mGraphicEQ;
    delete mCompressor;
    delete mCompressorSideChainSource;
    delete mInsert;
    delete mExternalInputTrim;
    delete mDelay;
}

void cMixChannel::Reset()
{
    // Order: external-input trim, parametric EQ, graphic EQ, compressor,
    // side-chain source, insert, delay.
    mExternalInputTrim->Reset();
    mParametricEQ->Reset();
    mGraphicEQ->Reset();
    mCompressor->Reset();
    mCompressorSideChainSource->Reset();
    // This also clears the insert's safe flag, which stays clear until RecallFilterChanged passes
    // the filter on again.
    mInsert->Reset();
    mDelay->Reset();
}

void cMixChannel::NewInputStereoConfiguration()
{
    mCompressorSideChainSource->RefreshSource();
}

void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter& filter)
{
    // The compressor flag also guards the side-chain source.
    mCompressor->SetRecallFilter(filter.mComp);
    mCompressorSideChainSource->SetRecallFilter(filter.mComp);
    mDelay->SetRecallFilter(filter.mDelay);
    mInsert->SetRecallFilter(filter.mInsert);
    mExternalInputTrim->SetRecallFilter(filter.mExternalInputTrim);
    mParametricEQ->SetRecallFilter(filter.mPEQ);
    mGraphicEQ->SetRecallFilter(filter.mGEQ);
    // Names and colours are held outside the channel and found by type number, not mix number.
    // Without that object this flag is dropped and the block flags above still apply.
    if (mNameColour)
        mNameColour->SetChannelRecallFilter(mTypeNumber, filter.mNameColour);
}

void cMixChannel::AssignInsert(bool assigned, bool isFX)
{
    // This is the insert's only source of assignment, as it refuses the same parameter from the
    // network. The hardware follows after the insert's settling ticks, not during this call.
    mInsert->AssignInsert(assigned, isFX);
}

void cMixChannel::MuteExternalInput(SWORD level)
{
    // Muting, the temporary 0 dB setting and unmuting all go to the same trim driver; the channel
    // keeps no mute state of its own.
    mExternalInputTrim->Mute(level);
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    mExternalInputTrim->TemporarilySetToZerodB();
}

void cMixChannel::UnMuteExternalInput()
{
    mExternalInputTrim->UnMute();
}

void cMixChannel::SetOffline(bool offline)
{
    // Of all the blocks, only the graphic EQ is told about going offline.
    mGraphicEQ->SetOffline(offline);
}
