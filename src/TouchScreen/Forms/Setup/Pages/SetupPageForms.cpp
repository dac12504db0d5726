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
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace
{
// The mute groups form as the page asks for it.
class cPagedMuteGroupsForm : public cMuteGroupsForm, public iMuteGroupSelectForm
{
public:
    using cMuteGroupsForm::cMuteGroupsForm;
    void SetMuteGroupNumber(UBYTE group) override { cMuteGroupsForm::SetMuteGroupNumber(group); }
};

// The Dimmer form as the surface page asks for it.
class cPagedBrightnessForm : public cBrightnessSetupForm, public iTFTBrightnessForm
{
public:
    using cBrightnessSetupForm::cBrightnessSetupForm;
    void ConnectTFTBrightnessControl() override { cBrightnessSetupForm::ConnectTFTBrightnessControl(); }
};

template<class tForm>
cFormBase* Attached(tForm* form, cTouchScreenServices& services)
{
    cUIServices::Attach(form, &services);
    return form;
}

cFormBase* MakeRealForm(cTouchScreenServices& services, eSetupForm form)
{
    using F = eSetupForm;
    switch (form)
    {
    case F::MixerConfig:
        return new cMixerConfigForm(services, nullptr);
    case F::StereoConfig:
        return new cStereoConfigForm(services, nullptr);
    case F::NameAndColour:
        return new cNameAndColourForm(services, nullptr);
    case F::UserProfiles:
        return new cUserProfilesForm(services, nullptr);
    case F::TarvexOptionCards:
        return new cOptionCardParentForm(false, &services, nullptr);
    case F::SurfaceOptionCards:
        return new cOptionCardParentForm(true, &services, nullptr);
    case F::TarvexAudioSync:
        return new cAudioSyncForm(&services, false, nullptr);
    case F::SurfaceAudioSync:
        return new cSurfaceAudioSyncForm(&services, false, nullptr);
    case F::TalkbackAssign:
        return Attached(new cTalkbackAssignmentForm(true, nullptr), services);
    case F::TalkbackSettings:
        return Attached(new cTalkbackSourceSelectForm(nullptr), services);
    case F::MuteGroups:
        return new cPagedMuteGroupsForm(services, nullptr);
    case F::SigGenAssign:
        return Attached(new cSigGenAssignmentForm(nullptr), services);
    case F::SigGenSettings:
        return Attached(new cTarvexSigGenSettingsForm(nullptr), services);
    case F::StripAssign:
        return new cStripAssignmentsForm(services, nullptr);
    case F::SoftKeys:
        return new cSoftkeySetupForm(services, nullptr);
    case F::SurfacePreferences:
        return new cSurfacePreferencesForm(services, nullptr, cSurfacePreferencesForm::CurrentSurfaceType());
    case F::Dimmer:
        return new cPagedBrightnessForm(services, nullptr);
    case F::DCASpills:
        return new cSpillsSetupForm(services, nullptr);
    case F::PAFL:
        return Attached(new cPAFLForm(nullptr), services);
    case F::MeteringBallistics:
        return Attached(new cMeteringBallisticsForm(nullptr), services);
    case F::ShowManager:
        return new cShowManagerForm(services, nullptr);
    case F::LibraryManager:
        return new cLibraryManagerForm(services, nullptr);
    case F::MIDI:
        return new cMIDIForm(services, nullptr);
    case F::EventLog:
        return new cEventLogForm(services, nullptr);
    case F::TarvexIPControllerSelect:
        return Attached(new cIPCtlrSelectForm(true, nullptr), services);
    case F::SurfaceIPControllerSelect:
        return Attached(new cIPCtlrSelectForm(false, nullptr), services);
    case F::TarvexIPControllerCustomise:
        return Attached(new cIPCtlrCustomiseForm(true, nullptr), services);
    case F::SurfaceIPControllerCustomise:
        return Attached(new cIPCtlrCustomiseForm(false, nullptr), services);
    case F::TarvexIPControllerSimulator:
        return Attached(new cIPCtlrSimulatorForm(true, nullptr), services);
    case F::SurfaceIPControllerSimulator:
        return Attached(new cIPCtlrSimulatorForm(false, nullptr), services);
    case F::TarvexIPControllerStripAssign:
        return Attached(new cIPCtlrStripAssignForm(true, nullptr), services);
    case F::SurfaceIPControllerStripAssign:
        return Attached(new cIPCtlrStripAssignForm(false, nullptr), services);
    case F::Network:
        return nullptr;
    }
    return nullptr;
}
}

tSetupFormMaker SetupPageForms::RealForms(cTouchScreenServices& services)
{
    return [&services](eSetupForm form) { return MakeRealForm(services, form); };
}

void RegisterSetupPages(cTouchScreenForms& forms)
{
    using tRequest = cTouchScreenForms::sRequest;
    forms.Add(QString::fromLatin1(ShellForms::cTarvexSetupForm), [](const tRequest& request) -> cFormBase* {
        return new cTarvexSetupForm(request.mServices, request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cSurfaceSetupForm), [](const tRequest& request) -> cFormBase* {
        const auto type =
            eTouchScreenType(request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument)).toInt());
        return new cSurfaceSetupForm(request.mServices, type, request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cUtilitySetupForm), [](const tRequest& request) -> cFormBase* {
        QObject* given =
            request.mArguments.value(QString::fromLatin1(ShellForms::cEventLogFormArgument)).value<QObject*>();
        return new cUtilitySetupForm(request.mServices, qobject_cast<cEventLogForm*>(given), request.mParent);
    });
    forms.Add(QString::fromLatin1(ShellForms::cEventLogForm), [](const tRequest& request) -> cFormBase* {
        return new cEventLogForm(request.mServices, request.mParent);
    });
}
