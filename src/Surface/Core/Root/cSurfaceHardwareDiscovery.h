#pragma once

// Which surface model this is. The processing board is asked once; the model
// itself comes from the "Setup/ConsoleID" setting, and every board driver
// takes its banks and strips from it.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase,
                                  public cUSBDriverBase,
                                  public iSurfaceHardwareDiscoveryPart
{
public:
    // manager may be null (no board to ask).
    explicit cSurfaceHardwareDiscovery(cUSBManager* manager);
    ~cSurfaceHardwareDiscovery() override;

    // True until the board has answered once.
    bool USBSetup() override;
    void USBReturn() override;

    // The model's identification character ('6' for unit type 8).
    UBYTE GetIdentificationCharacter() const { return mIdentificationCharacter; }

    int GetUnitType() const override { return cSurfaceHardwareDiscoveryBase::GetUnitType(); }
    bool IsKeltSurface() const override { return cSurfaceHardwareDiscoveryBase::IsKeltSurface(); }

    // The model of a console id: 9 to 13 name their own type, anything else
    // is type 8.
    static eUnitType UnitTypeForConsoleId(int consoleId);
    static UBYTE IdentificationCharacterForUnitType(eUnitType type);

private:
    UBYTE mIdentificationCharacter = '6';
    bool mReturnDone = false;
};
