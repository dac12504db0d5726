// The application hooks' defaults for what the widget library keeps
// process-wide: the screen scaling factor (the one source the QML engine
// manager reads too), the widget font manager, the repaint switch and the
// skinned-pixmap cache; the program's own font files. Later providers (the
// touch screen's font manager, the project graphics) override them and keep
// these steps.

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/iTouchScreenParts.h"
#include "ZEMEditor/iUIUtilityParts.h"
#include "ZEMEditor/iWidgetLibraryParts.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

void iUIUtilityParts::SetScalingFactor(double factor)
{
    cScreenScaling::SetScalingFactor(factor);
    cIOScreenCellSize::SetForScalingFactor(factor);
    cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                               &cScreenScaling::GetQMLFontScalingFactor);
}

// The touch screen's font styles, on the project and widget font managers
// beneath them.
void iTouchScreenParts::InitFonts(float fontScale)
{
    cTouchScreenFontManager::Init(fontScale);
}

void iTouchScreenParts::CleanupFonts()
{
    cTouchScreenFontManager::Cleanup();
}

namespace
{
// Whether the fonts registered are yet to be checked (GUI thread only).
bool& FontsToCheck()
{
    static bool toCheck = false;
    return toCheck;
}
}

void iTouchScreenParts::RegisterFonts()
{
    cApplicationUtility::RegisterFonts();
    FontsToCheck() = true;
}

void iTouchScreenParts::CheckFonts()
{
    if (!FontsToCheck())
        return;
    FontsToCheck() = false;
    cApplicationUtility::CheckShippedFaces();
}

void iTouchScreenParts::UnRegisterFonts()
{
    FontsToCheck() = false;
    cApplicationUtility::UnRegisterFonts();
}

void iWidgetLibraryParts::SetAllowUpdates(bool allow)
{
    cDrawingUtility::mAllowUpdates = allow;
    cBasicMeterWidget::mAllowUpdates = allow;
}

void iWidgetLibraryParts::RegisterQmlTypes()
{
    cKVCCFormat::RegisterQmlTypes();
    RegisterKVNetDriversQmlTypes();
}

void iWidgetLibraryParts::ClearGraphicsCaches()
{
    cGraphicsFactory::Instance()->ClearCache();
    cSwitchImageFactory::Instance()->ClearCache();
}
