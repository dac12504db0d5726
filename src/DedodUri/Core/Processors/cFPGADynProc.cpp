#include "DedodUri/Core/Processors/cFPGADynProc.h"

#include "DedodUri/Core/Processors/FPGAMicroCode.h"
#include "DedodUri/Core/Processors/FPGAProcTables.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "KVNet/Core/cTrace.h"

#include <iterator>

cFPGADynProc::cFPGADynProc(cUSBDriverFDSP* driver)
    : cFPGAAudioProc(driver, eFPGADynamicsProcessor)
{
    mOctiveLists.reserve(cNumberOfUnits);
    for (int n = 0; n < cNumberOfUnits; ++n)
        mOctiveLists.emplace_back(GetChannelBaseAddress(static_cast<UBYTE>(n)), FPGAProcTables::cOctiveOffsets);
    LoadMicroCodeAndConstants(DYN_FDSP_CODE, FPGAProcTables::cDynInitialConstants,
                              static_cast<int>(std::size(FPGAProcTables::cDynInitialConstants)));
}

cFPGADynProc::~cFPGADynProc() = default;

sOctiveParamAddressList* cFPGADynProc::GetOctiveParameterList(UBYTE n)
{
    if (n < cNumberOfUnits)
        return &mOctiveLists[n];
    KV_ERR("Octive list - Dynamics unit %d out of range", n);
    return nullptr;
}

void cFPGADynProc::SetAttenuationCoefficient(UWORD address, ULONG coefficient) {}

void cFPGADynProc::WriteMathsLookupTable()
{
    WriteMathsLookupTableWords();
}

void cFPGADynProc::USBStart()
{
    if (GetDriver())
        GetDriver()->USBStart();
}
