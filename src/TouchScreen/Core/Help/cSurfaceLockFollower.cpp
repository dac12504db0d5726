/*
 * Turns a network switch's value into the window's lock state. LinkSurfaceLock replaces the switch
 * and links it, its ValueChanged reaches SurfaceLockChanged, and that moves the channel, the
 * full-screen form and the banner together. The switch is created and destroyed only while a
 * cSyscallPollLocker is held.
 */
#include "TouchScreen/Core/Help/cSurfaceLockFollower.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Popups/cVirtualSoundCheckNotification.h"

QString cSurfaceLockFollower::SwitchName(eTouchScreenType type)
{
    return QStringLiteral("System Info %1 Surface Lock Name")
        .arg(type == TOUCH_SCREEN_TYPE_PROCESSING ? QStringLiteral("Processing") : QStringLiteral("Other"));
}

cSurfaceLockFollower::cSurfaceLockFollower(cUserInterfaceDialog& dialog, cVirtualSoundCheckNotification* banner)
    : QObject(&dialog)
    , mDialog(dialog)
    , mBanner(banner)
{
    setObjectName(QStringLiteral("SurfaceLockFollower"));
}

cSurfaceLockFollower::~cSurfaceLockFollower()
{
    cSyscallPollLocker dispatch;
    // Reset by hand while the locker is held; left to member destruction, it would happen after
    // the locker is gone.
    mSwitch.reset();
}

void cSurfaceLockFollower::LinkSurfaceLock(const std::string& surfacePrefix)
{
    const std::string identification = UnitObjectName::Join(surfacePrefix, SurfaceIdentificationProtocol::cObjectName);
    cSyscallPollLocker dispatch;
    // The old switch goes even when no new name results; the window then keeps its last lock
    // state.
    mSwitch.reset();
    if (identification.empty())
        return;
    mSwitch =
        std::make_unique<cQtSignalSlotSwitchDriver>(SwitchName(mDialog.GetTouchScreenType()).toLatin1().constData());
    // Connected before linking, so a value the link brings is not missed.
    connect(mSwitch.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSurfaceLockFollower::SurfaceLockChanged);
    mSwitch->Link(identification.c_str(), SurfaceIdentificationProtocol::P_SURFACE_LOCK, 0, 1);
}

void cSurfaceLockFollower::SurfaceLockChanged(bool Locked)
{
    // Relinking can repeat a known value; without this test the banner would be suspended or
    // resumed again.
    if (Locked == mDialog.IsSurfaceLocked())
        return;
    // Set before either ChangeChannel call, since the window treats selections differently while
    // locked.
    mDialog.SetSurfaceLocked(Locked);
    if (Locked)
    {
        // While locked the window only records selections: the channel now
        // shown is the one to come back to unless another is chosen.
        mDialog.ChangeChannel(mDialog.GetCurrentChannel());
        // Without a handler or form no cover appears, but the lock still holds.
        if (cMenuHandlerBase* handler = mDialog.GetMenuHandler(MENU_HANDLER_SURFACE_LOCK))
            if (cFormHolder* holder = handler->GetCurrentForm())
                mDialog.ShowForm(holder, FORM_POSITION_FULL_SCREEN);
        if (mBanner)
            mBanner->Suspend();
        return;
    }
    mDialog.HideForm(FORM_POSITION_FULL_SCREEN);
    if (mBanner)
    {
        mBanner->SetFullScreenPosition(false);
        mBanner->Resume();
    }
    // Locked on channel 3 with 5 chosen meanwhile, the window now moves to 5; with no choice it
    // stays on 3.
    mDialog.ChangeChannel(mDialog.GetRequestedChannel());
}
