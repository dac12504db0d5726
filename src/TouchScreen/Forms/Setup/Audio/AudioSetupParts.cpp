/*
 * Supplies the Audio setup forms with object names, manager lookups, fonts and scaled geometry as
 * free functions. Names are formatted by UnitObjectName, managers come through the services passed
 * in, and fonts come from the process-wide styles. Missing services give an empty prefix or a null
 * manager, so a form can be built without them.
 */
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

namespace AudioSetupParts
{
std::string PortObjectName(const cTouchScreenServices* services, UBYTE port, const char* pattern)
{
    if (port > cLastPort)
    {
        KV_ERR("Unexpected port number %d", int(port));
        return std::string();
    }
    // Ports count from 0 and object names from 1: port 2 takes the engine's prefix and number 3,
    // port 3 the surface's prefix and number 4.
    const QString prefix = !services                   ? QString()
                           : port >= cFirstSurfacePort ? services->GetSurfacePrefix()
                                                       : services->GetEnginePrefix();
    return UnitObjectName::Make(prefix.toStdString().c_str(), pattern, port + 1);
}

std::string LocalName(const char* pattern, int number)
{
    // The number is passed on as given, so a caller that counts from 0 and wants names from 1 adds
    // the one itself.
    return UnitObjectName::Make("", pattern, number);
}

std::string LocalName(const char* pattern, int first, int second)
{
    return UnitObjectName::Make("", pattern, first, second);
}

cExternalControllerManagerBase* Controllers(const cTouchScreenServices* services)
{
    return services ? services->GetControllers() : nullptr;
}

cUIOptionCardManager* OptionCards(const cTouchScreenServices* services)
{
    const iUISystemStatus* status = services ? services->GetSystemStatus() : nullptr;
    return status ? status->GetUIOptionCardManager() : nullptr;
}

const sFontStyle& Font(int style)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(style);
}

QRect Place(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}

void InitList(cListSelectionWidget* list, cFormBase* form)
{
    // A style nobody set: no font, in red.
    static const sFontStyle unset;
    cTouchScreenFontManager* fonts = cTouchScreenServices::ProcessStyles().TouchScreenFonts();
    // The label font comes from Font, the three item styles straight from the font manager.
    list->Init(form, form, Font(cLabelStyle), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), unset);
}

QSize Sized(int width, int height)
{
    // Only the size is wanted, so the position is left at 0, 0.
    return Place(0, 0, width, height).size();
}
} // namespace AudioSetupParts
