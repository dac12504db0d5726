/*
 * Links the processing-order select to one flag word in the processor. Settings come down from the
 * select through SetPEQComp, while Reset, SetRecallFilter and SetOffline are passed up to it.
 */
#include "DedodUri/Core/Channels/cProcessingOrderingSelectDriver.h"

#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage,
                                                                 cFPGAAudioProc* processor, UWORD flagAddress)
    : mProcessor(processor)
    , mFlagAddress(flagAddress)
{
    // The select writes through this driver while it is built.
    mSelect = new cProcessingOrderingSelect(name, this, storage);
    // SetPEQComp uses only the processor and the address, both set before the select is built, so
    // it works while mSelect is still null.
    SetAudioObject(mSelect);
}

cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver()
{
    // Cleared before the object is destroyed, so GetSelect gives null from here on.
    mSelect = nullptr;
    DestroyAudioObject();
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool peqBeforeCompressor)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(mFlagAddress, peqBeforeCompressor ? cFlagOn : 0);
}

void cProcessingOrderingSelectDriver::Reset()
{
    mSelect->Reset();
}

void cProcessingOrderingSelectDriver::SetRecallFilter(bool safe)
{
    mSelect->SetRecallFilter(safe);
}

void cProcessingOrderingSelectDriver::SetOffline(bool offline)
{
    mSelect->SetOffline(offline);
}
