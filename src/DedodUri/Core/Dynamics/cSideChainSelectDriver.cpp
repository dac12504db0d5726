/*
 * Keeps a side-chain select and the processor's flag word in step: the methods below pass requests
 * on to the select, and SetSource takes its stereo and self-keyed state and turns it into one of
 * three words in coefficient memory.
 */
#include "DedodUri/Core/Dynamics/cSideChainSelectDriver.h"

#include "DedodUri/Core/Dynamics/cSideChainSelect.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

// The processor and address are set in the initialiser list because SetSource needs both while the
// body is still building the select. During that callback mSelect is still null.
cSideChainSelectDriver::cSideChainSelectDriver(const char* name, iSideChainMapper* mapper,
                                               const iMixerConfigurationSource* configuration,
                                               eAudioChannelType ownType, UBYTE ownNumber, bool keysCompressor,
                                               cNonVolatileStorageManager& storage, bool forceDefaults,
                                               cFPGAAudioProc* processor, UWORD flagAddress)
    : mProcessor(processor)
    , mFlagAddress(flagAddress)
{
    // The select writes the flag word through this driver while it is built.
    mSelect = new cSideChainSelect(name, this, mapper, configuration, ownType, ownNumber, keysCompressor, storage,
                                   forceDefaults);
    SetAudioObject(mSelect);
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    mSelect = nullptr;
    DestroyAudioObject();
}

void cSideChainSelectDriver::Reset()
{
    mSelect->Reset();
}

void cSideChainSelectDriver::IdentifyAndRefresh()
{
    mSelect->Identify();
    mSelect->RefreshSource();
}

void cSideChainSelectDriver::RefreshSource()
{
    mSelect->RefreshSource();
}

void cSideChainSelectDriver::SetRecallFilter(bool safe)
{
    mSelect->SetRecallFilter(safe);
}

void cSideChainSelectDriver::SetSource(bool stereo, bool selfKeyed)
{
    if (!mProcessor)
        return;
    // selfKeyed is tested first, so stereo only matters when it is true: stereo with selfKeyed
    // false still gives 0x10000000.
    const ULONG word = !selfKeyed ? cKeyedByOther : stereo ? cSelfKeyedStereo : cSelfKeyedMono;
    mProcessor->WriteCoefficientMemory(mFlagAddress, word);
}
