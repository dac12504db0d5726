#pragma once

// Writer of the FPGA mix processor: 64 mix channels of 256 coefficient
// addresses each, with their compressor address lists.

#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"

#include <vector>

class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr int cNumberOfChannels = 64;
    static constexpr int cNumberOfMixSendTaps = 4;

    explicit cFPGAMixProc(cUSBDriverFDSP* driver);
    ~cFPGAMixProc() override;

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * 256u); }

    static UWORD GetExternalInputTrimCoefficientAddress(UBYTE n) { return Address(n, 0); }
    static UWORD GetInsertReturnParameterAddress(UBYTE n) { return Address(n, 1); }
    static UWORD GetInsertBypassParameterAddress(UBYTE n) { return Address(n, 2); }
    static UWORD GetPEQCoeffBase(UBYTE n) { return Address(n, 3); }
    static UWORD GetGEQCoeffBase(UBYTE n) { return Address(n, 23); }
    static UWORD GetGEQDryBypassParamAddress(UBYTE n) { return Address(n, 163); }
    static UWORD GetGEQWetBypassParamAddress(UBYTE n) { return Address(n, 164); }
    static UWORD GetCompSideChainStereoSelfKeyedFlagAddress(UBYTE n) { return Address(n, 165); }
    // Two side-chain biquads, ten words.
    static UWORD GetCompSideChainPEQAddress(UBYTE n) { return Address(n, 167); }
    static UWORD GetInsertSendParameterAddress(UBYTE n) { return Address(n, 201); }

    void SetMixDirectOutCoefficient(UBYTE n, ULONG value);
    // The mix's compressor list; null (traced) for a mix beyond the processor.
    sCompressorParamAddressList* GetCompParameterBase(UBYTE n);

    // Constant numbers of the listen-point and listen-unit selectors of listen path n.
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 25); }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 29); }

    void SetAttenuationCoefficient(UWORD address, ULONG coefficient) override;
    void WriteMathsLookupTable() override;

    // Which pick-off point feeds mix-send tap `send` (0..3).
    void SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point);
    void USBStart();

private:
    static UWORD Address(UBYTE n, UWORD offset) { return static_cast<UWORD>(n * 256u + offset); }

    std::vector<sCompressorParamAddressList> mCompressorLists;
};
