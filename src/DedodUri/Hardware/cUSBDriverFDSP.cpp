#include "DedodUri/Hardware/cUSBDriverFDSP.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

cUSBDriverFDSP::cUSBDriverFDSP(cUSBManager* manager)
    : cUSBDriverCommandBase(manager)
{
    // Without a device nothing drains the rings: each keeps its latest
    // commands, and dropping the oldest is how it does so, not a fault. With
    // one, a full ring is commands lost on their way: reported.
    for (int p = 0; p < FPGAProcessors::cNumberOfProcessors; ++p)
    {
        mBuffers[p].reset(new cFDSPCommandBuffer(static_cast<eFPGAProcessors>(p), FPGAProcessors::cRingEntries[p]));
        mBuffers[p]->SetOverrunsReported(mDevice != nullptr);
    }
    AddDriver(cBusPort, 0);
}

cUSBDriverFDSP::~cUSBDriverFDSP()
{
    RemoveDriver();
}

void cUSBDriverFDSP::SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count)
{
    if (processor >= FPGAProcessors::cNumberOfProcessors)
    {
        KV_ERR("Unhandled FPGAProcessor = %d", processor);
        return;
    }
    QMutexLocker lock(&mMutex);
    if (!mOnline)
        return;
    mBuffers[processor]->SetFDSPCommand(address, words, count);
}

bool cUSBDriverFDSP::USBSetup()
{
    return false;
}

void cUSBDriverFDSP::USBReturn() {}

void cUSBDriverFDSP::USBStart()
{
    cUSBDriverBase::USBStart();
}

void cUSBDriverFDSP::WriteMixerMicroCode() {}

void cUSBDriverFDSP::WriteAudioProcessorMicroCode(eFPGAProcessors processor)
{
    if (processor < eFPGAInputProcessor || processor > eFPGADynamicsProcessor)
        KV_ERR("Unhandled Audio FPGAProcessor = %d", processor);
}

void cUSBDriverFDSP::LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* program)
{
    if (!program)
    {
        KV_ERR("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode");
        return;
    }
    if (processor >= FPGAProcessors::cNumberOfProcessors)
    {
        KV_ERR("Unhandled FPGAProcessor = %d", processor);
        return;
    }
    // The image stays opaque. A bus transport would send it in blocks of at
    // most cProgramBlockWords words, under the bus mutex; with no device
    // nothing is transferred.
    QRecursiveMutex* busMutex = mManager ? &mManager->Mutex() : nullptr;
    QMutexLocker lock(busMutex);
}

bool cUSBDriverFDSP::CheckDSPProgramCode(eFPGAProcessors processor, const unsigned long long* /*program*/)
{
    if (processor <= eFPGADynamicsProcessor)
        KV_ERR("Selected FPGAProcessor %d does not support read back", processor);
    else if (processor >= FPGAProcessors::cNumberOfProcessors)
        KV_ERR("Unhandled FPGAProcessor = %d", processor);
    return false;
}

void cUSBDriverFDSP::SendAtomicTransaction(eFPGAProcessors processor)
{
    if (processor > eFPGADelayUnit)
        return;
    QMutexLocker lock(&mMutex);
    cFDSPCommandBuffer& buffer = *mBuffers[processor];
    int size = 0;
    while (buffer.BufferNotEmpty() && size <= cTransactionLimit)
    {
        // Six bytes (address and data) for every data word of the entry.
        size += 6 * buffer.GetOutFDSPCommandNumSequentialDataWrites();
        // A bus transport sends the entry here.
        buffer.OutFDSPCommandSent();
    }
}

bool cUSBDriverFDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mMutex);
    bool any = false;
    for (int p = 0; p <= eFPGADelayUnit; ++p)
    {
        if (mBuffers[p]->BufferNotEmpty())
        {
            any = true;
            SendAtomicTransaction(static_cast<eFPGAProcessors>(p));
        }
    }
    if (mBuffers[eFPGASpareProcessor]->BufferNotEmpty())
        KV_ERR("Unhandled command buffer, FPGAProcessor =  %d", eFPGASpareProcessor);
    if (!any && !mOnline)
        mOffline = true;
    return any;
}

cFDSPCommandBuffer* cUSBDriverFDSP::GetCommandBuffer(eFPGAProcessors processor)
{
    return processor < FPGAProcessors::cNumberOfProcessors ? mBuffers[processor].get() : nullptr;
}

const cFDSPCommandBuffer* cUSBDriverFDSP::GetCommandBuffer(eFPGAProcessors processor) const
{
    return processor < FPGAProcessors::cNumberOfProcessors ? mBuffers[processor].get() : nullptr;
}
