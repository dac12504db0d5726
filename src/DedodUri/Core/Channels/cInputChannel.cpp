/*
 * Builds and owns the processing blocks of one input channel and passes channel-wide events on to
 * them. Each block is a driver created by BuildBlock with its name, the shared storage and, for
 * most of them, addresses in the input FPGA processor worked out from the input number. After
 * construction the methods only fan calls out: resets, pairing and mixer changes, scene-safe
 * flags, insert assignments and the offline state. They use the block pointers without checking
 * them, so every block has to be built first.
 */
#include "DedodUri/Core/Channels/cInputChannel.h"

#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Channels/cDelay.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Channels/cDigitalAttenuatorDriver.h"
#include "DedodUri/Core/Channels/cDirectOutputDriver.h"
#include "DedodUri/Core/Channels/cPreampModelDriver.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Channels/cFPGALineDelayDriver.h"
#include "DedodUri/Core/Dynamics/cGate.h"
#include "DedodUri/Core/Dynamics/cGateDriver.h"
#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "DedodUri/Core/EQ/cHighPassFilterDriver.h"
#include "DedodUri/Core/Channels/cInsertDriver.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "DedodUri/Core/EQ/cParametricEQDriver.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelectDriver.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Dynamics/cSideChainSelectDriver.h"
#include "DedodUri/Core/EQ/cStereoImageDriver.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Patching/iAudioCorePatchingParts.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/ProcessingOrderingProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

namespace
{
// Indexed by eBlock, so the entries must stay in the order of that enumeration; a swapped pair
// would give two blocks each other's names.
constexpr const char* cInputChannelBlockNames[cInputChannel::cNumberOfBlocks] = {
    PreampModelProtocol::cInputChannelNamePattern,
    StereoImageProtocol::cInputChannelNamePattern,
    DigitalAttenuatorProtocol::cInputChannelNamePattern,
    EqualiserProtocol::cHPFNamePattern,
    EqualiserProtocol::cLPFNamePattern,
    GateProtocol::cSideChainFilterNamePattern,
    GateProtocol::cInputChannelNamePattern,
    EqualiserProtocol::cInputPEQNamePattern,
    CompressorProtocol::cInputChannelNamePattern,
    DirectOutputProtocol::cInputChannelNamePattern,
    InsertProtocol::cInput1NamePattern,
    InsertProtocol::cInput2NamePattern,
    GateProtocol::cSideChainSourceNamePattern,
    CompressorProtocol::cSideChainSourceInputPattern,
    ProcessingOrderingProtocol::cInputChannelNamePattern,
    DelayProtocol::cInputChannelNamePattern,
};
}

// Lets other code form the same names as the channel does, as the global direct outputs do for
// their links. A value outside the table gives null.
const char* cInputChannel::BlockNameFormat(eBlock block)
{
    return block >= 0 && block < cNumberOfBlocks ? cInputChannelBlockNames[block] : nullptr;
}

// The processor, delay unit and mapper are borrowed and are not deleted here. The members are set
// before the loop because BuildBlock reads them. Without a mapper the side-chain sources get a
// null side-chain mapper.
cInputChannel::cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* inputProcessor,
                             cFPGADelayUnit* delayUnit, iAudioCoreChannelMapper* mapper)
    : mInput(input)
    , mInputProcessor(inputProcessor)
    , mDelayUnit(delayUnit)
    , mSideChainMapper(mapper ? mapper->GetSideChainMapper() : nullptr)
{
    // Blocks are built in eBlock order, which is therefore also the order in which they are handed
    // the storage manager.
    for (int block = 0; block < cNumberOfBlocks; ++block)
        BuildBlock(static_cast<eBlock>(block), storage);
    // Runs after the last block is built, once for each channel object that has a processor.
    if (mInputProcessor)
        mInputProcessor->USBStart();
}

void cInputChannel::BuildBlock(eBlock block, cNonVolatileStorageManager& storage)
{
    // Names count from 1 while mInput counts from 0, so input 0 becomes "Input Channel 01".
    const cAudioCoreName name(cInputChannelBlockNames[block], mInput + 1);
    cFPGAInputProc* processor = mInputProcessor;
    switch (block)
    {
    // The coefficient addresses come from static functions and can be worked out without a
    // processor. The parameter lists of the preamp model, gate and compressor come from the
    // processor object itself, so those three cases test for null and pass a null list instead.
    case ePreampModel:
        mPreampModel = new cPreampModelDriver(name, storage, processor,
                                              processor ? processor->GetPreAmpModelParameterList(mInput) : nullptr);
        break;
    // The third argument marks the left member of a pair: true for input 4, false for input 5.
    case eStereoImage:
        // The even channel of a pair is its left member.
        mStereoImage = new cStereoImageDriver(
            name, mInput, mInput % 2 == 0, storage, processor, cFPGAInputProc::GetStereoImageInputCoeffAddress(mInput),
            cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(mInput), gYKIdentification);
        break;
    case eTrim:
        mTrim = new cDigitalAttenuatorDriver(name, nullptr, 0, storage, processor,
                                             cFPGAInputProc::GetInputTrimCoefficientAddress(mInput), false);
        break;
    // No configuration is passed, so the direct output reads the input pairing from the engine
    // identification.
    case eDirectOutput:
        mDirectOutput =
            new cDirectOutputDriver(name, mInput, storage, processor, cFPGAInputProc::GetDirectOutTrimAddress(mInput));
        break;
    case eHighPassFilter:
        mHighPassFilter = new cHighPassFilterDriver(name, storage, processor, cFPGAInputProc::GetHPFCoeffBase(mInput),
                                                    cFPGAInputProc::GetHPFBypassCoeffAddress(mInput));
        break;
    // The low-pass filter is a parametric EQ with a single band. Its bypass has a coefficient of
    // its own, which must be announced in the setup as well as given by address.
    case eLowPassFilter:
    {
        sParametricEQSetup setup;
        setup.mBands = 1;
        setup.mHasLPFBypass = true;
        mLowPassFilter =
            new cParametricEQDriver(name, setup, storage, processor, cFPGAInputProc::GetLPFCoeffBase(mInput),
                                    cFPGAInputProc::GetLPFBypassCoeffAddress(mInput));
        break;
    }
    // Also a parametric EQ, here with two bands and no bypass address.
    case eGateSideChainFilter:
    {
        sParametricEQSetup setup;
        setup.mBands = 2;
        mGateSideChainFilter = new cParametricEQDriver(name, setup, storage, processor,
                                                       cFPGAInputProc::GetGateSideChainPEQAddress(mInput));
        break;
    }
    // The default setup is used here, unlike the two filters above that set their own number of
    // bands.
    case eParametricEQ:
        mParametricEQ = new cParametricEQDriver(name, sParametricEQSetup(), storage, processor,
                                                cFPGAInputProc::GetPEQCoeffBase(mInput));
        break;
    case eGate:
        mGate =
            new cGateDriver(name, storage, processor, processor ? processor->GetGateParameterList(mInput) : nullptr);
        break;
    // Besides its parameter list the compressor gets the address of its side-chain EQ, which has
    // no block of its own in this channel. The gate's side-chain filter, by contrast, is a
    // separate block.
    case eCompressor:
        mCompressor = new cCompressorDriver(name, storage, processor,
                                            processor ? processor->GetCompParameterList(mInput) : nullptr,
                                            cFPGAInputProc::GetCompSideChainPEQAddress(mInput), false);
        break;
    // The gate and compressor sources are built alike from the same mapper and identification.
    // They differ in the flag after the input number, false for the gate and true for the
    // compressor, and in the address of their self-keyed flag. A change to one case usually
    // belongs in the other too.
    case eGateSideChainSource:
        mGateSideChainSource = new cSideChainSelectDriver(
            name, mSideChainMapper, gYKIdentification, eAudioChannelInput, mInput, false, storage, false, processor,
            cFPGAInputProc::GetGateSideChainStereoSelfKeyedFlagAddress(mInput));
        break;
    case eCompressorSideChainSource:
        mCompressorSideChainSource = new cSideChainSelectDriver(
            name, mSideChainMapper, gYKIdentification, eAudioChannelInput, mInput, true, storage, false, processor,
            cFPGAInputProc::GetCompSideChainStereoSelfKeyedFlagAddress(mInput));
        break;
    // The delay runs on the separate delay unit, not on the input processor. The unit may be null;
    // the delay block then still exists but writes nothing.
    case eDelay:
        mDelay = new cInputDelayDriver(name, mInput, storage, mDelayUnit);
        break;
    // Both inserts use the same driver with their own send, return and bypass addresses, so mixing
    // up the two address sets would make one insert control the other.
    case eInsert1:
        mInsert1 = new cInsertDriver(name, storage, processor, cFPGAInputProc::GetInsertSend1ParamaterAddress(mInput),
                                     cFPGAInputProc::GetInsertReturn1ParameterAddress(mInput),
                                     cFPGAInputProc::GetInsertBypass1ParameterAddress(mInput), false);
        break;
    case eInsert2:
        mInsert2 = new cInsertDriver(name, storage, processor, cFPGAInputProc::GetInsertSend2ParamaterAddress(mInput),
                                     cFPGAInputProc::GetInsertReturn2ParameterAddress(mInput),
                                     cFPGAInputProc::GetInsertBypass2ParameterAddress(mInput), false);
        break;
    case eProcessingOrder:
        mProcessingOrder = new cProcessingOrderingSelectDriver(
            name, storage, processor, cFPGAInputProc::GetCompSideChainPostPEQFlagAddress(mInput));
        break;
    default:
        break;
    }
}

// Deletes the sixteen drivers, one for each block name in the table. A block added to BuildBlock
// needs its own delete here.
cInputChannel::~cInputChannel()
{
    delete mPreampModel;
    delete mStereoImage;
    delete mHighPassFilter;
    delete mLowPassFilter;
    delete mGateSideChainFilter;
    delete mGate;
    delete mParametricEQ;
    delete mCompressor;
    delete mTrim;
    delete mDirectOutput;
    delete mGateSideChainSource;
    delete mCompressorSideChainSource;
    delete mProcessingOrder;
    delete mInsert1;
    delete mInsert2;
    delete mDelay;
}

// Goes through each driver to its audio object, because the switch belongs to the object. The
// preamp model, stereo image, direct output, inserts, side-chain sources and processing order are
// not touched and keep the setting they have.
void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    // The switchable objects: trim, filters, gate side-chain filter, gate,
    // parametric EQ, compressor and delay.
    mHighPassFilter->GetHighPassFilter()->SetAllowInformOtherObjects(allow);
    mLowPassFilter->GetParametricEQ()->SetAllowInformOtherObjects(allow);
    mGateSideChainFilter->GetParametricEQ()->SetAllowInformOtherObjects(allow);
    mGate->GetGate()->SetAllowInformOtherObjects(allow);
    mParametricEQ->GetParametricEQ()->SetAllowInformOtherObjects(allow);
    mCompressor->GetCompressor()->SetAllowInformOtherObjects(allow);
    mTrim->GetAttenuator()->SetAllowInformOtherObjects(allow);
    mDelay->GetDelay()->SetAllowInformOtherObjects(allow);
}

// A change resets both sources; otherwise they only identify and refresh themselves. Since the
// channel's Reset leaves the side-chain sources out, a caller that wants them reset has to come
// here with true.
void cInputChannel::UpdateSidecChainSources(bool changed)
{
    if (changed)
    {
        mGateSideChainSource->Reset();
        mCompressorSideChainSource->Reset();
    }
    else
    {
        mCompressorSideChainSource->IdentifyAndRefresh();
        mGateSideChainSource->IdentifyAndRefresh();
    }
}

void cInputChannel::Reset()
{
    // Order: preamp model, parametric EQ, trim, stereo image, filters, gate
    // side-chain filter, gate, compressor, direct output, inserts, delay,
    // processing order; the side-chain sources are left alone.
    mPreampModel->Reset();
    mParametricEQ->Reset();
    mTrim->Reset();
    mStereoImage->Reset();
    mHighPassFilter->Reset();
    mLowPassFilter->Reset();
    mGateSideChainFilter->Reset();
    mGate->Reset();
    mCompressor->Reset();
    // This also ends the direct output's scene-safe state before setting its trim to 0 dB, so
    // protection from recall has to be set again through RecallFilterChanged.
    mDirectOutput->Reset();
    mInsert1->Reset();
    mInsert2->Reset();
    mDelay->Reset();
    mProcessingOrder->Reset();
}

// Called when inputs are paired or separated. With inputs 4 and 5 paired, the direct output of
// input 5 follows the mixer fader and mute of input 4; once they are separated it follows its own
// again.
void cInputChannel::NewInputStereoConfiguration()
{
    mDirectOutput->NewInputStereoConfiguration();
    mStereoImage->NewInputStereoConfiguration();
}

// Of the blocks in this channel only the side-chain sources are told about a new mixer
// configuration. They are refreshed here, not reset.
void cInputChannel::NewMixerConfiguration()
{
    mCompressorSideChainSource->RefreshSource();
    mGateSideChainSource->RefreshSource();
}

// Hands each block its flag from the channel's scene-safe settings. Several blocks share a flag,
// so they can only be made safe together. The processing order is given none.
void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter& filter)
{
    // The gate flag also guards the gate side-chain filter and source, the
    // compressor flag the compressor side-chain source.
    mPreampModel->SetRecallFilter(filter.mPreampModel);
    mHighPassFilter->SetRecallFilter(filter.mHPF);
    // The low-pass filter shares the high-pass flag, so making one filter safe also covers the
    // other.
    mLowPassFilter->SetRecallFilter(filter.mHPF);
    mGateSideChainFilter->SetRecallFilter(filter.mGate);
    mGate->SetRecallFilter(filter.mGate);
    mParametricEQ->SetRecallFilter(filter.mPEQ);
    mCompressor->SetRecallFilter(filter.mComp);
    mTrim->SetRecallFilter(filter.mTrim);
    mDirectOutput->SetRecallFilter(filter.mDirectOut);
    mStereoImage->SetRecallFilter(filter.mStereoImage);
    mGateSideChainSource->SetRecallFilter(filter.mGate);
    mCompressorSideChainSource->SetRecallFilter(filter.mComp);
    mDelay->SetRecallFilter(filter.mDelay);
    // One flag covers both inserts, although they are assigned separately.
    mInsert1->SetRecallFilter(filter.mInsert);
    mInsert2->SetRecallFilter(filter.mInsert);
}

void cInputChannel::AssignInsert1(bool assigned, bool isFX)
{
    mInsert1->AssignInsert(assigned, isFX);
}

void cInputChannel::AssignInsert2(bool assigned, bool isFX)
{
    mInsert2->AssignInsert(assigned, isFX);
}

// Only the processing order is told; the other blocks are not informed when the channel goes
// offline or comes back.
void cInputChannel::SetOffline(bool offline)
{
    mProcessingOrder->SetOffline(offline);
}
