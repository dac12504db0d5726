#include "DedodUri/Core/Processors/cFPGAMixProc.h"

#include "DedodUri/Core/Processors/FPGAMicroCode.h"
#include "DedodUri/Core/Processors/FPGAProcTables.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "KVNet/Core/cTrace.h"

#include <iterator>

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, eFPGAMixProcessor)
{
    mCompressorLists.reserve(cNumberOfChannels);
    for (int n = 0; n < cNumberOfChannels; ++n)
        mCompressorLists.emplace_back(GetChannelBaseAddress(static_cast<UBYTE>(n)),
                                      FPGAProcTables::cMixCompressorOffsets);
    LoadMicroCodeAndConstants(MIX_FDSP_CODE, FPGAProcTables::cMixInitialConstants,
                              static_cast<int>(std::size(FPGAProcTables::cMixInitialConstants)));
}

cFPGAMixProc::~cFPGAMixProc() = default;

void cFPGAMixProc::SetMixDirectOutCoefficient(UBYTE n, ULONG value)
{
    // Beyond the 64 mixes the address would run into other channels or the constants memory.
    if (n >= cNumberOfChannels)
    {
        KV_ERR("Mix direct output - Mix channel %d out of range", n);
        return;
    }
    WriteCoefficientMemory(Address(n, 202), value);
}

sCompressorParamAddressList* cFPGAMixProc::GetCompParameterBase(UBYTE n)
{
    if (n < cNumberOfChannels)
        return &mCompressorLists[n];
    KV_ERR("Compressor list - Mix channel %d out of range", n);
    return nullptr;
}

void cFPGAMixProc::SetAttenuationCoefficient(UWORD address, ULONG coefficient)
{
    WriteCoefficientMemory(address, coefficient);
}

void cFPGAMixProc::WriteMathsLookupTable()
{
    WriteMathsLookupTableWords();
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, eMixChannelSourcePoint point)
{
    // A send beyond the four taps would overwrite the maths and listen selectors.
    if (send >= cNumberOfMixSendTaps)
    {
        KV_ERR("Mix Send %d out of range", send);
        return;
    }
    ULONG tap = 0;
    if (static_cast<unsigned>(point) < std::size(FPGAProcTables::cMixTapAddresses))
        tap = FPGAProcTables::cMixTapAddresses[point];
    else
        KV_ERR("Unknown Mix Send Source - SendPoint %d", send);
    WriteConstantsMemoryAsULONG(static_cast<UWORD>(FPGAProcTables::cMixMixSendTapConstant + send), tap);
}

void cFPGAMixProc::USBStart()
{
    if (GetDriver())
        GetDriver()->USBStart();
}
