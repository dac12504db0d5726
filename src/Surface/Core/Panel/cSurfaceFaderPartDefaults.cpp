// The motor faders' defaults: one board driver per bank with a fader board,
// and the fader calibration.

#include "Surface/Core/Panel/iSurfaceFaderParts.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Panel/cMotorFaderUSBDriver.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

namespace SurfaceFaderPartDefaults
{
// Whether a model has the fader board of a bank: the left board always, the
// middle one on the two largest models, the right one on all but the smallest.
bool HasFaderBoard(int unitType, UBYTE bank)
{
    switch (bank)
    {
    case eBankLeft:
        return true;
    case eBankMiddle:
        return unitType == 9 || unitType == 10;
    case eBankRight:
        return (unitType >= 8 && unitType <= 10) || unitType == 12 || unitType == 13;
    default:
        return false;
    }
}
}

iSurfaceLockablePart* iSurfaceFaderParts::CreateMotorFaderDriver(iSurfaceHardwareDiscoveryPart* discovery,
                                                                 cUSBManager& board,
                                                                 cNonVolatileStorageManager& storage, UBYTE bank)
{
    cSurfaceHardwareDiscoveryBase chosen;
    const cSurfaceHardwareDiscoveryBase* model = &SurfaceModelOf(discovery, chosen);
    if (!SurfaceFaderPartDefaults::HasFaderBoard(model->GetUnitType(), bank))
    {
        KV_ERR("Unit type %d has no motor-fader board in bank %d", int(model->GetUnitType()), bank);
        return nullptr;
    }
    return new cMotorFaderUSBDriver(*model, &board, storage, eBank(bank));
}

iSurfacePart* iSurfaceFaderParts::CreateFaderCalibrationManager(cSurface* root)
{
    // Only the drivers that can calibrate take part.
    return new cFaderCalibrationManager([root] {
        std::vector<iFaderCalibrationDriver*> drivers;
        for (iSurfaceLockablePart* driver : root->GetMotorFaderUSBDrivers())
        {
            if (auto* calibrating = dynamic_cast<iFaderCalibrationDriver*>(driver))
                drivers.push_back(calibrating);
        }
        return drivers;
    });
}
