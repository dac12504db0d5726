#pragma once

// Writer of the FPGA input processor: 128 input channels of 128 coefficient
// addresses each, with their compressor, gate and preamp-model address lists.

#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"

#include <vector>

class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr int cNumberOfChannels = 128;
    static constexpr int cNumberOfMixSendTaps = 4;

    explicit cFPGAInputProc(cUSBDriverFDSP* driver);
    ~cFPGAInputProc() override;

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * 128u); }

    static UWORD GetStereoImageInputCoeffAddress(UBYTE n) { return Address(n, 0); }
    static UWORD GetStereoImageStereoContributionCoeffAddress(UBYTE n) { return Address(n, 1); }
    static UWORD GetInputTrimCoefficientAddress(UBYTE n) { return Address(n, 2); }
    static UWORD GetHPFCoeffBase(UBYTE n) { return Address(n, 19); }
    static UWORD GetHPFBypassCoeffAddress(UBYTE n) { return Address(n, 29); }
    static UWORD GetLPFCoeffBase(UBYTE n) { return Address(n, 30); }
    static UWORD GetLPFBypassCoeffAddress(UBYTE n) { return Address(n, 35); }
    static UWORD GetGateSideChainStereoSelfKeyedFlagAddress(UBYTE n) { return Address(n, 36); }
    static UWORD GetGateSideChainPEQAddress(UBYTE n) { return Address(n, 37); }
    static UWORD GetInsertReturn1ParameterAddress(UBYTE n) { return Address(n, 55); }
    static UWORD GetInsertBypass1ParameterAddress(UBYTE n) { return Address(n, 56); }
    static UWORD GetCompSideChainStereoSelfKeyedFlagAddress(UBYTE n) { return Address(n, 57); }
    static UWORD GetCompSideChainPostPEQFlagAddress(UBYTE n) { return Address(n, 58); }
    // Two side-chain biquads, ten words.
    static UWORD GetCompSideChainPEQAddress(UBYTE n) { return Address(n, 60); }
    static UWORD GetPEQCoeffBase(UBYTE n) { return Address(n, 94); }
    static UWORD GetInsertReturn2ParameterAddress(UBYTE n) { return Address(n, 114); }
    static UWORD GetInsertBypass2ParameterAddress(UBYTE n) { return Address(n, 115); }
    static UWORD GetInsertSend1ParamaterAddress(UBYTE n) { return Address(n, 116); }
    static UWORD GetInsertSend2ParamaterAddress(UBYTE n) { return Address(n, 117); }
    static UWORD GetDirectOutTrimAddress(UBYTE n) { return Address(n, 118); }

    // The channel's lists; null (traced) for a channel beyond the processor.
    sCompressorParamAddressList* GetCompParameterList(UBYTE n);
    sGateParamAddressList* GetGateParameterList(UBYTE n);
    sPreAmpModelAddressList* GetPreAmpModelParameterList(UBYTE n);

    // Constant numbers of the listen-point and listen-unit selectors of listen path n.
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 36); }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 40); }

    void SetAttenuationCoefficient(UWORD address, ULONG coefficient) override;
    void WriteMathsLookupTable() override;

    // Which pick-off point feeds mix-send tap `send` (0..3).
    void SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point);
    // One pick-off point shared by the direct outputs of every input.
    void SetDirectOutSourcePoint(eInputChannelSourcePoint point);
    void USBStart();

private:
    static UWORD Address(UBYTE n, UWORD offset) { return static_cast<UWORD>(n * 128u + offset); }
    bool IsChannel(UBYTE n, const char* what) const;

    std::vector<sCompressorParamAddressList> mCompressorLists;
    std::vector<sGateParamAddressList> mGateLists;
    std::vector<sPreAmpModelAddressList> mPreAmpModelLists;
};
