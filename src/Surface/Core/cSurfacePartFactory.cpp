#include "Surface/Core/cSurfacePartFactory.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "Surface/Core/cExternalScreenNetObject.h"
#include "Surface/Core/cMIDIStripMatcher.h"
#include "Surface/Core/cPreferencesManager.h"
#include "Surface/Core/cQuickNameManager.h"
#include "Surface/Core/cSoftRotaryControlManager.h"
#include "Surface/Core/cSurface.h"
#include "Surface/Core/cSurfaceHardwareDiscovery.h"
#include "Surface/Core/cSurfaceMIDIManager.h"
#include "Surface/Core/cSurfacePanelSettings.h"
#include "Surface/Core/cZEMSurfaceSceneManager.h"

#include <QSettings>

iSurfaceHardwareDiscoveryPart* cSurfacePartFactory::CreateHardwareDiscovery(cUSBManager& processingBoard)
{
    return new cSurfaceHardwareDiscovery(&processingBoard);
}

const cSurfaceHardwareDiscoveryBase& cSurfacePartFactory::SurfaceModelOf(iSurfaceHardwareDiscoveryPart* discovery,
                                                                         cSurfaceHardwareDiscoveryBase& own)
{
    if (const auto* model = dynamic_cast<const cSurfaceHardwareDiscoveryBase*>(discovery))
        return *model;
    own.SetUnitType(static_cast<eUnitType>(discovery ? discovery->GetUnitType() : GetUnitType()));
    return own;
}

int cSurfacePartFactory::GetUnitType()
{
    const QSettings settings;
    return cSettingsDefaults::Read(settings, QLatin1String(gSettingsKeyConsoleID)).toInt();
}

iSurfaceSoftRotaryPart* cSurfacePartFactory::CreateSoftRotaryManager(cNonVolatileStorageManager& storage,
                                                                     cZEMSurfaceSceneManager* sceneManager)
{
    // Without scene updates nothing is ever in an update's scope.
    static const cSurfaceSceneSafesOrRecallFilter noScope;
    return new cSoftRotaryControlManager(storage, sceneManager ? sceneManager->UpdateFilter() : noScope);
}

iSurfacePart* cSurfacePartFactory::CreateSurfaceMIDIManager()
{
    return new cSurfaceMIDIManager(std::make_unique<cMasterMIDIStripMatcher>());
}

iSurfacePart* cSurfacePartFactory::CreateScreenStateEcho()
{
    return new cScreenStateEcho();
}

iSurfacePart* cSurfacePartFactory::CreateExternalScreen(cSurface* root)
{
    return new cExternalScreenNetObject("External Screen Settings", root);
}

iSurfacePart* cSurfacePartFactory::CreateSwitchManager()
{
    return new cSurfaceSwitchManager();
}

iSurfacePart* cSurfacePartFactory::CreateFaderCalibrationManager(cSurface* root)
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

iSurfacePreferencesPart* cSurfacePartFactory::CreatePreferencesManager()
{
    return new cPreferencesManager();
}

iSurfacePart* cSurfacePartFactory::CreateQuickNameManager()
{
    return new cQuickNameManager();
}
