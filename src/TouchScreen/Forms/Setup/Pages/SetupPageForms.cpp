/*
 * Turns an eSetupForm value into a newly built form and registers the setup pages under their
 * shell names. RealForms packs the services and the screen type into a maker; a page calls it with
 * a form kind and a parent widget, and MakeRealForm picks the class. IP-controller kinds that need
 * managers are checked first and get a plain notice page while those are absent. Forms that take
 * their services through cUIServices are passed through Attached after construction; the others
 * get them from their constructor alone. A null result means that this maker has no form for the
 * kind.
 */
#include "TouchScreen/Forms/Setup/Pages/SetupPageForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/cMeteringBallisticsForm.h"
#include "TouchScreen/Forms/Metering/cTarvexSigGenSettingsForm.h"
#include "TouchScreen/Forms/Setup/Audio/cAudioSyncForms.h"
#include "TouchScreen/Forms/Setup/Audio/cOptionCardForms.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cPAFLForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackSourceSelectForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioManagerForm.h"
#include "TouchScreen/Forms/Setup/Config/cExternalScreenForm.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/cNameAndColourForm.h"
#include "TouchScreen/Forms/Setup/Config/cStereoConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/cUserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/cBrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/cMIDIForm.h"
#include "TouchScreen/Forms/Setup/Control/cSpillsSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/cStripAssignmentsForm.h"
#include "TouchScreen/Forms/Setup/Control/cSurfacePreferencesForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/Memory/cLibraryManagerForm.h"
#include "TouchScreen/Forms/Setup/Memory/cShowManagerForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/Pages/cSurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/Pages/cTarvexSetupForm.h"
#include "TouchScreen/Forms/Setup/Pages/cUtilitySetupForm.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace
{
// The text style of a page that is not there.
constexpr int cUnavailableTextStyle = 14;

// The mute groups form as the page asks for it.
class cPagedMuteGroupsForm : public cMuteGroupsForm, public iMuteGroupSelectForm
{
public:
    using cMuteGroupsForm::cMuteGroupsForm;
    // Implements the interface method by forwarding to the form. The qualified name is needed: an
    // unqualified call would find this override again and recurse without end.
    void SetMuteGroupNumber(UBYTE group) override { cMuteGroupsForm::SetMuteGroupNumber(group); }
};

// The Dimmer form as the surface page asks for it.
class cPagedBrightnessForm : public cBrightnessSetupForm, public iTFTBrightnessForm
{
public:
    using cBrightnessSetupForm::cBrightnessSetupForm;
    // Forwards in the same way, so the page can reach the brightness form through
    // iTFTBrightnessForm without knowing its class. The qualified name again prevents endless
    // recursion.
    void ConnectTFTBrightnessControl() override { cBrightnessSetupForm::ConnectTFTBrightnessControl(); }
};

// Attaches the services to a finished form and hands it back as a cFormBase pointer, so a case in
// the switch can build, attach and return in one expression. Attaching happens after the
// constructor has run, so a form passed through here cannot count on attached services while it is
// being constructed.
template<class tForm>
cFormBase* Attached(tForm* form, cTouchScreenServices& services)
{
    cUIServices::Attach(form, &services);
    return form;
}

// The IP-controller pages work on their side's managers, which the holder
// makes once the units have answered its enquiry.
bool IPControllerManagersExist(const cTouchScreenServices& services, bool tarvexSide)
{
    const iUIIPControllers* ipControllers = services.GetIPControllers();
    if (!ipControllers)
        return false;
    // Each side needs both its UI manager and its status manager; having just one still counts as
    // not existing. The other side's managers play no part, so a Tarvex page can be built while
    // the surface's managers are still absent.
    return tarvexSide ? ipControllers->GetIPCtlrDedodUriUIManager() && ipControllers->GetIPCtlrDedodUriStatusManager()
                      : ipControllers->GetIPCtlrSurfaceUIManager() && ipControllers->GetIPCtlrSurfaceStatusManager();
}

// Until then an IP-controller page only says that it is not there.
cFormBase* UnavailableIPControllerPage(const iUIStyles& styles, bool tarvexSide, QWidget* parent)
{
    KV_ERR("The %s IP-controller managers do not exist yet: the page shows as unavailable",
           tarvexSide ? "Tarvex" : "surface");
    // The notice is an ordinary form, so the calling page can keep it and show it like a real one.
    // The text is a child of the form and is deleted with it.
    auto* page = new cFormBase(parent);
    page->setObjectName(QStringLiteral("IPControllerUnavailable"));
    auto* text = new cTextDisplay(QCoreApplication::translate("SetupPageForms", "IP controllers unavailable"),
                                  styles.TouchScreenFonts()->Style(cUnavailableTextStyle), page);
    text->setObjectName(QStringLiteral("IPControllerUnavailableText"));
    text->SetAlignment(Qt::AlignCenter);
    // The rectangle is given in unscaled units and scaled here; with the centred alignment, the
    // message sits in the middle of a 790 by 500 area.
    text->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 790, 500));
    return page;
}

// The compact Tarvex models (unit types 4 to 6) have a BNC word-clock socket
// that works either way; the unit type is the one discovered when the page is made.
bool IsCompactTarvex()
{
    // The false argument asks for the Tarvex unit's type; IsCompactSurface passes true for the
    // surface's.
    return IsCompactTarvexUnitType(cOptionCardParentForm::DiscoveredUnitType(false));
}

// The compact surfaces (unit types 11 to 13) likewise, from the surface's
// hardware type discovered when the page is made.
bool IsCompactSurface()
{
    return IsCompactSurfaceUnitType(cOptionCardParentForm::DiscoveredUnitType(true));
}

// Builds one form per call and keeps no record of it, so asking twice gives two forms. The
// caller's parent widget is passed to each constructor.
cFormBase* MakeRealForm(cTouchScreenServices& services, eTouchScreenType type, eSetupForm form, QWidget* parent)
{
    using F = eSetupForm;
    // tarvexSide also selects which managers are checked. For SurfaceIPControllerSelect it is
    // false and surfaceSide is true, so the test below runs and looks at the surface's pair. For
    // MixerConfig both are false and the managers are not looked at.
    const bool tarvexSide = form == F::TarvexIPControllerSelect || form == F::TarvexIPControllerSimulator ||
                            form == F::TarvexIPControllerStripAssign;
    const bool surfaceSide = form == F::SurfaceIPControllerSelect || form == F::SurfaceIPControllerSimulator ||
                             form == F::SurfaceIPControllerStripAssign;
    // This has to come before the switch, because the cases below build their IP-controller forms
    // without testing for managers again.
    if ((tarvexSide || surfaceSide) && !IPControllerManagersExist(services, tarvexSide))
        return Attached(UnavailableIPControllerPage(services.GetStyles(), tarvexSide, parent), services);
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new eSetupForm value that has no form here.
    switch (form)
    {
    case F::MixerConfig:
        return new cMixerConfigForm(services, parent);
    case F::StereoConfig:
        return new cStereoConfigForm(services, parent);
    case F::NameAndColour:
        return new cNameAndColourForm(services, parent);
    case F::UserProfiles:
        return new cUserProfilesForm(services, parent);
    case F::TarvexOptionCards:
        return new cOptionCardParentForm(false, &services, parent);
    case F::SurfaceOptionCards:
        return new cOptionCardParentForm(true, &services, parent);
    case F::TarvexAudioSync:
        return new cAudioSyncForm(&services, IsCompactTarvex(), parent);
    case F::SurfaceAudioSync:
        return new cSurfaceAudioSyncForm(&services, IsCompactSurface(), parent);
    // This constructor takes only the channels interface and a flag; Attached supplies the full
    // services afterwards.
    case F::TalkbackAssign:
        return Attached(new cTalkbackAssignmentForm(services.GetChannels(), true, parent), services);
    case F::TalkbackSettings:
        return Attached(new cTalkbackSourceSelectForm(services, parent), services);
    // The paged subclass is built so that the form behind the returned pointer also implements
    // iMuteGroupSelectForm, through which the page passes on the group number. A plain
    // cMuteGroupsForm has the method but not the interface.
    case F::MuteGroups:
        return new cPagedMuteGroupsForm(services, parent);
    case F::SigGenAssign:
        return Attached(new cSigGenAssignmentForm(services.GetChannels(), parent), services);
    case F::SigGenSettings:
        return Attached(new cTarvexSigGenSettingsForm(services, parent), services);
    case F::StripAssign:
        return new cStripAssignmentsForm(services, parent);
    case F::SoftKeys:
        return new cSoftkeySetupForm(services, parent);
    // The surface type is worked out from the styles at this moment and handed over as a fixed
    // constructor argument.
    case F::SurfacePreferences:
        return new cSurfacePreferencesForm(services, parent,
                                           cSurfacePreferencesForm::CurrentSurfaceType(services.GetStyles()));
    // The paged subclass adds the iTFTBrightnessForm interface for the page.
    case F::Dimmer:
        return new cPagedBrightnessForm(services, parent);
    case F::DCASpills:
        return new cSpillsSetupForm(services, parent);
    case F::PAFL:
        return Attached(new cPAFLForm(services, parent), services);
    case F::MeteringBallistics:
        return Attached(new cMeteringBallisticsForm(services, parent), services);
    case F::USBAudio:
        return Attached(new cUSBAudioManagerForm(services, parent), services);
    // The one form here that depends on the touch-screen type given to RealForms.
    case F::ExternalScreen:
        return new cExternalScreenForm(services, type, parent);
    case F::ShowManager:
        return new cShowManagerForm(services, parent);
    case F::LibraryManager:
        return new cLibraryManagerForm(services, parent);
    case F::MIDI:
        return new cMIDIForm(services, parent);
    // cSetupPage::Build fills event-log tabs from HeldForm first, so EnsureTabForm asks for this
    // form only when that gave null.
    case F::EventLog:
        return new cEventLogForm(services, parent);
    // From here on, the boolean tells a shared IP-controller class which side it serves: true for
    // the Tarvex, false for the surface. Swapping it would put a page on the other side's
    // controllers.
    case F::TarvexIPControllerSelect:
        return Attached(new cIPCtlrSelectForm(services, true, parent), services);
    case F::SurfaceIPControllerSelect:
        return Attached(new cIPCtlrSelectForm(services, false, parent), services);
    case F::TarvexIPControllerCustomise:
        return Attached(new cIPCtlrCustomiseForm(services, true, parent), services);
    case F::SurfaceIPControllerCustomise:
        return Attached(new cIPCtlrCustomiseForm(services, false, parent), services);
    case F::TarvexIPControllerSimulator:
        return Attached(new cIPCtlrSimulatorForm(services, true, parent), services);
    case F::SurfaceIPControllerSimulator:
        return Attached(new cIPCtlrSimulatorForm(services, false, parent), services);
    case F::TarvexIPControllerStripAssign:
        return Attached(new cIPCtlrStripAssignForm(services, true, parent), services);
    case F::SurfaceIPControllerStripAssign:
        return Attached(new cIPCtlrStripAssignForm(services, false, parent), services);
    // cSetupPage::MakeForm builds the network form itself and does not call the maker for it. This
    // case keeps the switch complete.
    case F::Network:
        return nullptr;
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. The page
    // treats the null as an empty form.
    return nullptr;
}
}

// No form is made here; that happens each time the returned function is called. The services are
// captured by reference and so must outlive the function, while the type is copied because the
// parameter ends with this call.
tSetupFormMaker SetupPageForms::RealForms(cTouchScreenServices& services, eTouchScreenType type)
{
    return [&services, type](eSetupForm form, QWidget* parent) { return MakeRealForm(services, type, form, parent); };
}

// Each entry is a function that runs when its name is requested, so registering builds no page.
// Everything a page needs comes from the request, which is why the lambdas capture nothing. The
// explicit return type turns the different page classes into the one pointer type.
void RegisterSetupPages(cTouchScreenForms& forms)
{
    using tRequest = cTouchScreenForms::sRequest;
    forms.Add(QString::fromLatin1(ShellForms::cTarvexSetupForm), [](const tRequest& request) -> cFormBase* {
        return new cTarvexSetupForm(request.mServices, request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cSurfaceSetupForm), [](const tRequest& request) -> cFormBase* {
        // The type travels as an integer in the request's arguments. If the argument is absent,
        // toInt gives 0 and the page is built for the enumerator with that value.
        const auto type =
            eTouchScreenType(request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument)).toInt());
        return new cSurfaceSetupForm(request.mServices, type, request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cUtilitySetupForm), [](const tRequest& request) -> cFormBase* {
        // An absent argument gives a null object, and qobject_cast also gives null for an object
        // of another class, so the utility page receives either a real event-log form or null.
        QObject* given =
            request.mArguments.value(QString::fromLatin1(ShellForms::cEventLogFormArgument)).value<QObject*>();
        return new cUtilitySetupForm(request.mServices, qobject_cast<cEventLogForm*>(given), request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cEventLogForm), [](const tRequest& request) -> cFormBase* {
        return new cEventLogForm(request.mServices, request.mParent);
    });
}
