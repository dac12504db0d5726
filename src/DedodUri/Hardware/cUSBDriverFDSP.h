#pragma once

// Command driver of the FPGA signal processors: one command ring per
// processor, which the FPGA mixer and processors append to. Without a device
// nothing is sent and the rings keep the latest commands.

#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverCommandBase.h"

#include <memory>

class cUSBDriverFDSP : public cUSBDriverCommandBase
{
public:
    static constexpr UBYTE cBusPort = 16;
    // A transaction stops once its running size has passed this many bytes.
    static constexpr int cTransactionLimit = 482;
    static constexpr int cProgramBlockWords = 84;

    explicit cUSBDriverFDSP(cUSBManager* manager);
    ~cUSBDriverFDSP() override;

    // Appends one entry of up to six words while online (dropped offline).
    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count);

    bool USBSetup() override;
    void USBReturn() override;
    void USBStart();

    void WriteMixerMicroCode();
    void WriteAudioProcessorMicroCode(eFPGAProcessors processor);
    void LoadDSPProgramCode(eFPGAProcessors processor, const unsigned long long* program);
    bool CheckDSPProgramCode(eFPGAProcessors processor, const unsigned long long* program);

    // Takes a batch from every non-empty ring; true when any had commands.
    bool CheckDSPCommandBuffers();
    // Takes one batch from the processor's ring.
    void SendAtomicTransaction(eFPGAProcessors processor);

    // The processor's ring, for read-back; null for an unknown processor.
    cFDSPCommandBuffer* GetCommandBuffer(eFPGAProcessors processor);
    const cFDSPCommandBuffer* GetCommandBuffer(eFPGAProcessors processor) const;

private:
    std::unique_ptr<cFDSPCommandBuffer> mBuffers[FPGAProcessors::cNumberOfProcessors];
};
