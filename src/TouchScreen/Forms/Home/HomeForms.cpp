/*
 * Registers the makers of the home area's forms and holds small helpers those forms share. Each
 * maker is a lambda stored under a ShellForms name; it builds its form from the request's
 * services, arguments and parent, then passes it through Attached, which ties the request's
 * services to it before it is returned. The helpers fetch managers from the services and give null
 * or a default when one is absent, set the surface lock, and turn design units into pixels.
 */
#include "TouchScreen/Forms/Home/HomeForms.h"

#include "Common/Qt/cSettingsDefaults.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/cCornerForms.h"
#include "TouchScreen/Forms/Home/cHomeScreen.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "TouchScreen/Forms/Home/cSurfaceLockForm.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <cmath>

namespace
{
// A request without the type argument yields the enum value 0, because an invalid QVariant
// converts to 0; nothing here checks that the number is a known type.
eTouchScreenType TypeOf(const cTouchScreenForms::sRequest& request)
{
    return eTouchScreenType(request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument)).toInt());
}

// A template, so that Attach receives the concrete form type rather than cFormBase. It runs once
// the constructor has finished, so a form's constructor cannot count on the attachment yet.
template<class tForm>
cFormBase* Attached(tForm* form, const cTouchScreenForms::sRequest& request)
{
    cUIServices::Attach(form, &request.mServices);
    return form;
}
}

void RegisterHomeForms(cTouchScreenForms& forms)
{
    using tRequest = cTouchScreenForms::sRequest;
    forms.Add(QString::fromLatin1(ShellForms::cLoginForm), [](const tRequest& request) -> cFormBase* {
        const QVariantHash& arguments = request.mArguments;
        // Built with a null parent, unlike the other forms here, which take request.mParent; no Qt
        // parent will therefore delete it. Missing flags read as false and a missing name as an
        // empty string.
        return Attached(new cLoginForm(request.mServices,
                                       arguments.value(QString::fromLatin1(ShellForms::cFirstFlagArgument)).toBool(),
                                       arguments.value(QString::fromLatin1(ShellForms::cSecondFlagArgument)).toBool(),
                                       arguments.value(QString::fromLatin1(ShellForms::cNameArgument)).toString(),
                                       nullptr),
                        request);
    });
    forms.Add(QString::fromLatin1(ShellForms::cHomeScreen), [](const tRequest& request) -> cFormBase* {
        return Attached(new cHomeScreen(request.mServices, request.mParent), request);
    });
    forms.Add(QString::fromLatin1(ShellForms::cNoSelectionSplash), [](const tRequest& request) -> cFormBase* {
        return Attached(new cNoSelectionSplash(request.mParent), request);
    });
    forms.Add(QString::fromLatin1(ShellForms::cImageForm),
              [](const tRequest& request) -> cFormBase* { return Attached(new cImageForm(request.mParent), request); });
    forms.Add(QString::fromLatin1(ShellForms::cSurfaceLockForm), [](const tRequest& request) -> cFormBase* {
        return Attached(new cSurfaceLockForm(request.mServices, TypeOf(request), request.mParent), request);
    });
    forms.Add(QString::fromLatin1(ShellForms::cNorthWestCornerForm), [](const tRequest& request) -> cFormBase* {
        return Attached(new cNorthWestCornerForm(request.mServices, TypeOf(request), request.mParent), request);
    });
    forms.Add(QString::fromLatin1(ShellForms::cNorthEastCornerForm), [](const tRequest& request) -> cFormBase* {
        return Attached(new cNorthEastCornerForm(request.mServices, TypeOf(request), request.mParent), request);
    });
}

cUIUserProfileManager* HomeForms::UserProfiles(const cTouchScreenServices& services)
{
    const iUIUserProfiles* profiles = services.GetUserProfiles();
    return profiles ? profiles->GetUIUserProfileManager() : nullptr;
}

cSceneManagerIntermediateClient* HomeForms::SceneClient(const cTouchScreenServices& services)
{
    const iUIMemory* memory = services.GetMemory();
    return memory ? memory->GetSceneManagerIntermediateClient() : nullptr;
}

ULONG HomeForms::BlankPassword()
{
    return cSettingsDefaults::BlankPasswordValue();
}

const sButtonDetail* HomeForms::PasswordKeyboardButtons()
{
    // Static, so the returned pointer stays valid after the call and is the same one each time.
    static const sButtonDetail buttons[BUTTON_SET_SIZE] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE, BUTTON_NONE};
    return buttons;
}

bool HomeForms::CurrentUserHasNoPassword(const cTouchScreenServices& services)
{
    cUIUserProfileManager* users = UserProfiles(services);
    // The null test must stay on the left: || stops there, so users is not dereferenced when there
    // is no manager.
    return !users || users->GetCurrentUserProfile().mPassword == BlankPassword();
}

void HomeForms::SetSurfaceLock(const iUIStyles& styles, bool locked)
{
    cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    // Null covers both cases: no discovery, or a discovery without a surface object.
    if (!surface)
    {
        KV_ERR("No surface to %s", locked ? "lock" : "unlock");
        return;
    }
    surface->SetSurfaceLock(locked);
}

// The process styles must already have their touch screen fonts and font manager when this is
// called, as both pointers are dereferenced here.
cFontManager& HomeForms::Fonts()
{
    return *cTouchScreenServices::ProcessStyles().TouchScreenFonts()->mFontManager;
}

// Cuts towards zero: at a scaling of 1.5, 55 becomes 82.5 and then 82, and -55 becomes -82.
int HomeForms::Truncated(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Halves go away from zero: at 1.5, 55 becomes 82.5 and then 83, one pixel more than Truncated
// gives. Mixing the two for neighbouring edges can leave them a pixel apart.
int HomeForms::Rounded(double value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}
