/*
 * Describes the control surface's setup tabs as a table and hands it to the shared page base,
 * which builds the tab bars and makes the forms. Afterwards this code mostly deals in tab
 * positions: a screen state becomes a meta tab and sub tab for ShowTabs, and the brightness
 * request becomes a lookup of the Dimmer form. The table and the enums in the header describe the
 * same order, so they have to change together.
 */
#include "TouchScreen/Forms/Setup/Pages/cSurfaceSetupForm.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>

namespace
{
constexpr char cSurfacePageTrace[] = "TouchScreen/Forms/Setup/Pages/SurfaceSetupForm";

QVector<cSetupPage::sMetaTab> SurfaceTabs()
{
    using F = eSetupForm;
    // Row and entry order must match eMetaTab, eControlTab, eAudioTab and eConfigTab, whose values
    // serve as indexes. USB Audio, fifth entry of the second row, is reached as ShowTabs(1, 4); an
    // entry inserted before it without a matching enum value would open the wrong form.
    return {
        {"Control",
         "ControlSetup",
         {{"Strip Assign", F::StripAssign},
          {"SoftKeys", F::SoftKeys},
          {"Surface Prefs", F::SurfacePreferences},
          {"Dimmer", F::Dimmer},
          {"DCA Spills", F::DCASpills, nullptr, false}}},
        {"Audio",
         "AudioSetup",
         {{"PAFL", F::PAFL},
          {"I/O Port", F::SurfaceOptionCards},
          {"Audio Sync", F::SurfaceAudioSync},
          {"Metering Ballistics", F::MeteringBallistics},
          {"USB Audio", F::USBAudio}}},
        {"Config", "ConfigSetup", {{"Network", F::Network}, {"External Screen", F::ExternalScreen}}},
        {"IP Controller",
         "IPControllerSetup",
         {{"Device Manager", F::SurfaceIPControllerSelect},
          {"Quick Setup", F::SurfaceIPControllerStripAssign},
          {"Advanced", F::SurfaceIPControllerCustomise},
          {"Simulator", F::SurfaceIPControllerSimulator}}},
    };
}
}

cSurfaceSetupForm::cSurfaceSetupForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent,
                                     tSetupFormMaker maker)
    : cSetupPage(services, type, std::move(maker), parent)
{
    // Build runs in this constructor's body, not in the base's, so the virtual calls it leads to
    // already reach this class's FormMade and NetworkOfSurface.
    Build("SurfaceSetup", "SurfaceSetupForm", QCoreApplication::translate("cSurfaceSetupForm", "Surface", "Page title"),
          SurfaceTabs(), "No active tab during call to change tab");
}

void cSurfaceSetupForm::SetScreenState(eScreenState state)
{
    switch (state)
    {
    case SCREEN_STATE_SURFACE_USB_AUDIO:
        ShowTabs(AUDIO_TAB, USB_AUDIO_TAB);
        break;
    case SCREEN_STATE_SURFACE_DIMMER:
        ShowTabs(CONTROL_TAB, DIMMER_TAB);
        break;
    case SCREEN_STATE_SURFACE_STRIP_ASSIGN:
        ShowTabs(CONTROL_TAB, STRIP_ASSIGN_TAB);
        break;
    case SCREEN_STATE_SURFACE_AUDIO_SYNC:
        ShowTabs(AUDIO_TAB, AUDIO_SYNC_TAB);
        break;
    case SCREEN_STATE_SURFACE_SOFT_KEYS:
        ShowTabs(CONTROL_TAB, SOFT_KEYS_TAB);
        break;
    // An unmapped state is only traced; the tabs stay as they were.
    default:
        DebugErrTrace(cSurfacePageTrace, __LINE__, __PRETTY_FUNCTION__, "Unknown screen state %d", int(state));
        break;
    }
}

// The cast gives null when there is no form or when the form lacks the brightness interface, and
// the request then does nothing.
void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    // Made and stored in the pane if need be, but not shown.
    if (auto* brightness = dynamic_cast<iTFTBrightnessForm*>(EnsureTabForm(CONTROL_TAB, DIMMER_TAB, false)))
        brightness->ConnectTFTBrightnessControl();
}

void cSurfaceSetupForm::FormMade(eSetupForm form, cFormBase* made)
{
    // The surface's network page has help of its own, apart from the
    // Tarvex's; the page keeps its own tag for every tab.
    if (form == eSetupForm::Network && made)
        made->mHelpKey = QStringLiteral("SurfaceNetwork");
}
