#include "DedodUri/Core/Processors/cFPGAInputProc.h"

#include "DedodUri/Core/Processors/FPGAMicroCode.h"
#include "DedodUri/Core/Processors/FPGAProcTables.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "KVNet/Core/cTrace.h"

#include <iterator>

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, eFPGAInputProcessor)
{
    mCompressorLists.reserve(cNumberOfChannels);
    mGateLists.reserve(cNumberOfChannels);
    mPreAmpModelLists.reserve(cNumberOfChannels);
    for (int n = 0; n < cNumberOfChannels; ++n)
    {
        const UWORD base = GetChannelBaseAddress(static_cast<UBYTE>(n));
        mCompressorLists.emplace_back(base, FPGAProcTables::cInputCompressorOffsets);
        mGateLists.emplace_back(base, FPGAProcTables::cGateOffsets);
        mPreAmpModelLists.emplace_back(base, FPGAProcTables::cPreAmpModelOffsets);
    }
    LoadMicroCodeAndConstants(INPUT_FDSP_CODE, FPGAProcTables::cInputInitialConstants,
                              static_cast<int>(std::size(FPGAProcTables::cInputInitialConstants)));
}

cFPGAInputProc::~cFPGAInputProc() = default;

bool cFPGAInputProc::IsChannel(UBYTE n, const char* what) const
{
    if (n < cNumberOfChannels)
        return true;
    KV_ERR("%s - Input channel %d out of range", what, n);
    return false;
}

sCompressorParamAddressList* cFPGAInputProc::GetCompParameterList(UBYTE n)
{
    return IsChannel(n, "Compressor list") ? &mCompressorLists[n] : nullptr;
}

sGateParamAddressList* cFPGAInputProc::GetGateParameterList(UBYTE n)
{
    return IsChannel(n, "Gate list") ? &mGateLists[n] : nullptr;
}

sPreAmpModelAddressList* cFPGAInputProc::GetPreAmpModelParameterList(UBYTE n)
{
    return IsChannel(n, "PreAmp model list") ? &mPreAmpModelLists[n] : nullptr;
}

void cFPGAInputProc::SetAttenuationCoefficient(UWORD address, ULONG coefficient)
{
    WriteCoefficientMemory(address, coefficient);
}

void cFPGAInputProc::WriteMathsLookupTable()
{
    WriteMathsLookupTableWords();
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, eInputChannelSourcePoint point)
{
    // A send beyond the four taps would overwrite the direct-output and listen selectors.
    if (send >= cNumberOfMixSendTaps)
    {
        KV_ERR("Mix Send %d out of range", send);
        return;
    }
    ULONG tap = 0;
    if (static_cast<unsigned>(point) < std::size(FPGAProcTables::cInputTapAddresses))
        tap = FPGAProcTables::cInputTapAddresses[point];
    else
        KV_ERR("Unknown Mix Send Source - Send %d", send);
    WriteConstantsMemoryAsULONG(static_cast<UWORD>(FPGAProcTables::cInputMixSendTapConstant + send), tap);
}

void cFPGAInputProc::SetDirectOutSourcePoint(eInputChannelSourcePoint point)
{
    ULONG tap = 0;
    if (static_cast<unsigned>(point) < std::size(FPGAProcTables::cInputTapAddresses))
        tap = FPGAProcTables::cInputTapAddresses[point];
    else
        KV_ERR("Unknown Direct Output Source");
    WriteConstantsMemoryAsULONG(FPGAProcTables::cInputDirectOutTapConstant, tap);
}

void cFPGAInputProc::USBStart()
{
    if (GetDriver())
        GetDriver()->USBStart();
}
