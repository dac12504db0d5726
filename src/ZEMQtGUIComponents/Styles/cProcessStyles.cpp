/*
 * Answers every request by asking the matching singleton at the moment of the call. The object
 * keeps no pointer of its own, so what it hands out follows the singletons' own creation and
 * clean-up, and nothing returned here belongs to the caller.
 */
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

cFontManager* cProcessStyles::Fonts() const
{
    return cFontManager::Instance();
}

// Ends the program through qFatal while the project fonts do not exist, before Init or after
// Cleanup, so null never comes back.
cProjectFontManager* cProcessStyles::ProjectFonts() const
{
    return cProjectFontManager::Instance();
}

cTouchScreenFontManager* cProcessStyles::TouchScreenFonts() const
{
    return cTouchScreenFontManager::Instance();
}

cGraphicsFactory* cProcessStyles::Graphics() const
{
    return cGraphicsFactory::Instance();
}

cDiscovery* cProcessStyles::EngineDiscovery() const
{
    return cDiscovery::Instance();
}

cSurfaceDiscovery* cProcessStyles::SurfaceDiscovery() const
{
    return cSurfaceDiscovery::Instance();
}

cDiscovery* cProcessStyles::EngineDiscoveryIfMade() const
{
    return cDiscovery::InstanceIfCreated();
}

cSurfaceDiscovery* cProcessStyles::SurfaceDiscoveryIfMade() const
{
    return cSurfaceDiscovery::InstanceIfCreated();
}
