#pragma once

// Hardware side of an input's processing-order select: owns the select and
// writes its setting as the channel's compressor-side-chain-post-PEQ flag
// word of the FPGA input processor (unity for PEQ before compressor, 0
// otherwise). Without a processor nothing is written.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cProcessingOrderingSelect;

class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    static constexpr ULONG cFlagOn = 0x10000000;

    cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                                    UWORD flagAddress);
    ~cProcessingOrderingSelectDriver() override;

    void SetPEQComp(bool peqBeforeCompressor);
    void Reset();
    void SetRecallFilter(bool safe);
    void SetOffline(bool offline);

    cProcessingOrderingSelect* GetSelect() const { return mSelect; }

private:
    cFPGAAudioProc* mProcessor;
    UWORD mFlagAddress;
    cProcessingOrderingSelect* mSelect = nullptr;
};
