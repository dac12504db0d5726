#include "ZEMEditor/TouchScreenFormAreas.h"

#include "TouchScreen/Forms/East/EastForms.h"
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Ganging/GangingForms.h"
#include "TouchScreen/Forms/FXForm/FXFormForms.h"
#include "TouchScreen/Forms/Metering/MeteringForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringForms.h"
#include "TouchScreen/Forms/Setup/Pages/SetupPageForms.h"
#include "TouchScreen/Forms/SigGen/cSigGenSettingsForm.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "TouchScreen/Forms/Routing/RoutingForms.h"
#include "TouchScreen/Forms/South/SouthForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/cInsertUnitForms.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrCustomiseForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"

#include <QPointer>

#include <memory>

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms)
{
    // The name editors type on the on-screen keyboard.
    forms.Services().SetNameKeyboardMaker(cOnScreenNameKeyboard::Maker());
    RegisterUnconnectedForms(forms);
    RegisterProcessingForms(forms);
    // The insert pages and the FX unit tab carry the rack's and the Skarn
    // units' own forms, on the racks the services hand out; they go with
    // the services.
    auto* unitForms = new cInsertUnitForms(forms.Services(), &forms.Services());
    forms.Services().SetInsertUnitForms(unitForms);
    forms.Services().SetFXUnitPages(unitForms);
    RegisterIOForms(forms);
    RegisterScenesForms(forms);
    RegisterRoutingForms(forms);
    RegisterGangingForms(forms);
    RegisterFXFormForms(forms);
    RegisterMeteringForms(forms);
    RegisterAudioMonitoringForms(forms);
    RegisterSetupPages(forms);
    // The metering and setup screens place the signal generator's own group.
    // The maker is kept by the services it makes the group with.
    cTouchScreenServices& sigGenServices = forms.Services();
    sigGenServices.SetSigGenGroupMaker(
        [&sigGenServices](QWidget* parent, const QString& prefix, cFormBase* owner) -> QWidget* {
            auto* group = new cSigGenSettingsForm(sigGenServices, parent);
            group->Init(prefix, owner);
            return group;
        });
    RegisterSouthForms(forms);
    RegisterHomeForms(forms);
    RegisterEastForms(forms);
    // The IP-controller pages: the titled panel naming the selected
    // controller, and the simulated controllers on the simulator page.
    cTouchScreenServices& services = forms.Services();
    services.SetIPCtlrTitlePanelMaker(
        [&services](cIPCtlrUIManager* manager, cIPCtlrStatusManager* status, QWidget* parent) -> QWidget* {
            return new cIPCtlrMainBackgroundForm(services.GetStyles(), manager, status, parent);
        });
    forms.Services().SetIPCtlrSimulatorMaker(MakeIPCtlrSimulator);
}

QWidget* MakeIPCtlrSimulator(int model, QSize design, const QString& prefix, QWidget* parent)
{
    // No external controller: the simulated knobs and faders answer the
    // mouse, and a touch never hands one to the surface's rotary.
    auto* simulator =
        new cIPCtlrSimWidget(model == cIPCtlrSimulatorForm::cFennixModel ? eIPCtlrSimFennix : eIPCtlrSimLumbra, design,
                             float(cScreenScaling::GetScalingFactor()), prefix, nullptr, parent);
    simulator->setObjectName(prefix + QStringLiteral("Simulator"));
    return simulator;
}

namespace
{
static_assert(int(cRemoteConnectionManager::eConnecting) == iConnectionState::cConnecting &&
                  int(cRemoteConnectionManager::eConnected) == iConnectionState::cConnected,
              "the forms read the connection's states by number");

class cRemoteConnectionState : public iConnectionState
{
public:
    explicit cRemoteConnectionState(cRemoteConnectionManager* connection)
        : mConnection(connection)
    {
        if (connection)
            QObject::connect(connection, &cRemoteConnectionManager::ConnectionStateChanged, &mSignals,
                             &cConnectionStateSignals::ConnectionStateChanged);
    }
    int GetConnectionState() const override { return mConnection ? int(mConnection->GetConnectionState()) : 0; }
    int GetConnectionType() const override { return mConnection ? mConnection->GetConnectionType() : 0; }
    cConnectionStateSignals* GetNotifier() override { return mConnection ? &mSignals : nullptr; }

private:
    QPointer<cRemoteConnectionManager> mConnection;
    cConnectionStateSignals mSignals;
};

std::unique_ptr<cRemoteConnectionState> gHomeConnection;
}

void UseRemoteConnectionForForms(cTouchScreenServices& services, cRemoteConnectionManager* connection)
{
    services.SetConnectionState(nullptr);
    gHomeConnection.reset(connection ? new cRemoteConnectionState(connection) : nullptr);
    services.SetConnectionState(gHomeConnection.get());
}
