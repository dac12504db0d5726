#pragma once

// The surface model description held by a surface discovery object: the bank
// switcher names are those of the discovered surface, behind its host prefix.

#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <string>

class cRemoteSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int cMaxNameLength = 127;

    explicit cRemoteSurfaceHardwareDiscovery(const char* hostPrefix);
    ~cRemoteSurfaceHardwareDiscovery() override;

    void SetSurfaceUnitType(eUnitType type) { SetUnitType(type); }
    const char* GetBankSwitcherName(eBank bank) const override;

private:
    std::string mBankSwitcherNames[cNumberOfBankPositions];
};
