/*
 * Builds the touch-screen dialog behind the iTouchScreenDialog interface and wires it to the
 * application and the on-screen surface. CreateTouchScreenDialog sets the dialog up fully before
 * registering it with cTouchScreenStates and handing it out; ConnectTouchScreen takes the
 * interface pointer and finds the concrete window again by a cast.
 */
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Forms/cShowRecallSplashScreen.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/iTouchScreenParts.h"

iTouchScreenDialog* iTouchScreenParts::CreateTouchScreenDialog(QWidget* parent)
{
    auto* dialog = new cUserInterfaceDialog(TOUCH_SCREEN_TYPE_UNIFIED, parent);
    dialog->SetShowRecallSplash(new cShowRecallSplashScreen(nullptr));
    // Handed over as a function, so the prefix is looked up at each call. The lock is held until
    // the prefix has been copied into the returned string, which is empty when there is no
    // discovery or no surface object.
    const auto surfacePrefix = []() {
        cSyscallPollLocker lock;
        const cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        return surface ? std::string(surface->GetHostPrefix()) : std::string();
    };
    const auto enginePrefix = []() {
        cSyscallPollLocker lock;
        const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
        return engine ? std::string(engine->GetHostPrefix()) : std::string();
    };
    dialog->EnableScreenSelectKeys(cUIManagerHolder::GetApplicationType(), surfacePrefix);
    dialog->SetUnitPrefixes(enginePrefix, surfacePrefix);
    dialog->SetProgramStartTime(gApplicationStartTime);
    dialog->SetBuildScreensAhead(true);
    cTouchScreenStates::Set(dialog);
    return dialog;
}

void iTouchScreenParts::ConnectTouchScreen(iTouchScreenDialog* dialog, QObject* surfaceQmlBackEnd,
                                           cApplication* application)
{
    auto* window = dynamic_cast<cUserInterfaceDialog*>(dialog);
    // The cast gives null for a null dialog as well as for one of another type.
    if (!window || !application)
        return;
    // Qt::UniqueConnection lets this method run again for the same objects: a pair already
    // connected is not connected twice, so one signal still runs its slot once.
    QObject::connect(window, &cUserInterfaceDialog::TopLevelFocusRequested, application,
                     &cApplication::SetTopLevelFocus, Qt::UniqueConnection);
    QObject::connect(application, &cApplicationBase::VgaHotPlugStartSignal, window,
                     &cUserInterfaceDialog::VgaHotPlugStart, Qt::UniqueConnection);
    QObject::connect(application, &cApplicationBase::VgaHotPlugCompleteSignal, window,
                     &cUserInterfaceDialog::VgaHotPlugComplete, Qt::UniqueConnection);
    // Tab keys typed in the touch screen move the on-screen strip selection too.
    if (auto* backEnd = qobject_cast<cSurfaceQmlBackEnd*>(surfaceQmlBackEnd))
    {
        // Made only for a cSurfaceQmlBackEnd; with null or another object the window keeps just
        // the connections above.
        QObject::connect(window, &cUserInterfaceDialog::TabPressed, backEnd, &cSurfaceQmlBackEnd::tabPressed,
                         Qt::UniqueConnection);
        QObject::connect(window, &cUserInterfaceDialog::BacktabPressed, backEnd, &cSurfaceQmlBackEnd::backTabPressed,
                         Qt::UniqueConnection);
    }
}
