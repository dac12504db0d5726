#pragma once

// Writer of the FPGA dynamics processor: 64 insertable dynamics units of 256
// coefficient addresses each, with their 143-entry address lists.

#include "DedodUri/Core/Processors/cFPGAAudioProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"

#include <vector>

class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr int cNumberOfUnits = 64;

    explicit cFPGADynProc(cUSBDriverFDSP* driver);
    ~cFPGADynProc() override;

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * 256u); }
    // The unit's list; null (traced) for a unit beyond the processor.
    sOctiveParamAddressList* GetOctiveParameterList(UBYTE n);

    // Constant numbers of the listen-point and listen-unit selectors of listen path n.
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 24); }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 28); }

    // The dynamics units have no attenuation coefficient.
    void SetAttenuationCoefficient(UWORD address, ULONG coefficient) override;
    void WriteMathsLookupTable() override;
    void USBStart();

private:
    std::vector<sOctiveParamAddressList> mOctiveLists;
};
