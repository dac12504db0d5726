#include "ZEMEditor/TouchScreenFormAreas.h"

#include "TouchScreen/Forms/East/EastForms.h"
#include "TouchScreen/Forms/Keyboards/cOnScreenNameKeyboard.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Ganging/GangingForms.h"
#include "TouchScreen/Forms/Metering/MeteringForms.h"
#include "TouchScreen/Forms/Metering/SigGenSettingsGroup.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringForms.h"
#include "TouchScreen/Forms/Setup/Pages/SetupPageForms.h"
#include "TouchScreen/Forms/SigGen/cSigGenSettingsForm.h"
#include "TouchScreen/Forms/Home/HomeForms.h"
#include "TouchScreen/Forms/Home/cSystemInfoPanel.h"
#include "TouchScreen/Forms/Routing/RoutingForms.h"
#include "TouchScreen/Forms/South/SouthForms.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include <QPointer>

#include <memory>

void RegisterTouchScreenFormAreas(cTouchScreenForms& forms)
{
    // The name editors type on the on-screen keyboard.
    cOnScreenNameKeyboard::Install();
    RegisterUnconnectedForms(forms);
    RegisterProcessingForms(forms);
    RegisterIOForms(forms);
    RegisterScenesForms(forms);
    RegisterRoutingForms(forms);
    RegisterGangingForms(forms);
    RegisterMeteringForms(forms);
    RegisterAudioMonitoringForms(forms);
    RegisterSetupPages(forms);
    // The metering and setup screens place the signal generator's own group.
    SigGenSettingsGroup::SetMaker([](QWidget* parent, const QString& prefix, cFormBase* owner) -> QWidget* {
        auto* group = new cSigGenSettingsForm(parent);
        group->Init(prefix, owner);
        return group;
    });
    RegisterSouthForms(forms);
    RegisterHomeForms(forms);
    RegisterEastForms(forms);
}

namespace
{
class cRemoteConnectionState : public iConnectionState
{
public:
    explicit cRemoteConnectionState(cRemoteConnectionManager* connection)
        : mConnection(connection)
    {
    }
    int GetConnectionState() const override { return mConnection ? int(mConnection->GetConnectionState()) : 0; }
    int GetConnectionType() const override { return mConnection ? mConnection->GetConnectionType() : 0; }
    QObject* GetNotifier() override { return mConnection; }

private:
    QPointer<cRemoteConnectionManager> mConnection;
};

std::unique_ptr<cRemoteConnectionState> gHomeConnection;
}

void UseRemoteConnectionForHomeForms(cRemoteConnectionManager* connection)
{
    cSystemInfoPanel::SetConnectionState(nullptr);
    gHomeConnection.reset(connection ? new cRemoteConnectionState(connection) : nullptr);
    cSystemInfoPanel::SetConnectionState(gHomeConnection.get());
}
