/*
 * Holds the screen's options for the patch grids and turns calls from QML into signals for the
 * screen. Option setters store a value and notify only on a real change, while permission getters
 * ask the profile manager each time and keep no copy. Grid items find the object with Of, through
 * their QML context.
 */
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QQmlContext>
#include <QQmlEngine>

cIOSoundCheckMode::cIOSoundCheckMode(cQtSignalSlotSwitchDriver* driver, QObject* parent)
    : QObject(parent)
    , mDriver(driver)
{
}

cIOPatchingConfig::cIOPatchingConfig(const sIOPatchModel& model, cUIUserProfileManager* profiles,
                                     cQtSignalSlotSwitchDriver* soundCheckMode, QObject* parent)
    : QObject(parent)
    , mModel(model)
    , mProfiles(profiles)
    , mSoundCheck(new cIOSoundCheckMode(soundCheckMode, this))
{
}

cQtSignalSlotSwitchDriver* cIOPatchingConfig::SoundCheckModeDriver() const
{
    return mSoundCheck->modeDriver();
}

// Gives null at whichever step fails: no item, an item outside any QML context, or a "_config"
// that is missing or of another type.
cIOPatchingConfig* cIOPatchingConfig::Of(const QObject* item)
{
    const QQmlContext* context = item ? qmlContext(item) : nullptr;
    return context
               ? qobject_cast<cIOPatchingConfig*>(context->contextProperty(QStringLiteral("_config")).value<QObject*>())
               : nullptr;
}

// The unchanged test lets a two-way binding settle instead of notifying for ever. The field is set
// before the signal, so a handler reads the new value; the other option setters work alike.
void cIOPatchingConfig::SetWarnReassign(bool warn)
{
    if (warn == mWarnReassign)
        return;
    mWarnReassign = warn;
    emit WarnReassignChanged(warn);
}

void cIOPatchingConfig::SetRadioMode(bool radio)
{
    if (radio == mRadioMode)
        return;
    mRadioMode = radio;
    emit radioModeChanged(radio);
}

void cIOPatchingConfig::SetAssignMode(bool assign)
{
    if (assign == mAssignMode)
        return;
    mAssignMode = assign;
    emit AssignModeChanged(assign);
}

void cIOPatchingConfig::SetFullScreen(bool fullScreen)
{
    if (fullScreen == mFullScreen)
        return;
    mFullScreen = fullScreen;
    emit FullScreenChanged(fullScreen);
}

// Falls back to the plain mode holder until SetScreenParts has supplied a back end, and again if
// it is given null.
QObject* cIOPatchingConfig::soundCheckBackend() const
{
    return mBackend ? mBackend : static_cast<QObject*>(mSoundCheck);
}

// Both properties are declared CONSTANT, so QML gets no notice of a change here; the parts must be
// set before the first binding reads them.
void cIOPatchingConfig::SetScreenParts(QObject* soundCheckBackend, QObject* micPre)
{
    mBackend = soundCheckBackend;
    mMicPre = micPre;
}

bool cIOPatchingConfig::Permitted(eUserPermissions permission) const
{
    return !mProfiles || mProfiles->GetCurrentUserPermission(permission);
}

bool cIOPatchingConfig::haveInputPreAmpPermission() const
{
    return Permitted(eUserPermissionPreamp);
}

bool cIOPatchingConfig::haveOutputInsertFXRoutingPermission() const
{
    return Permitted(eUserPermissionOutputAndFXPatchbay);
}

bool cIOPatchingConfig::haveAudioPermission() const
{
    return Permitted(eUserPermissionAudioSettings);
}

// Lets QML bindings read the permission again when the user or their rights change.
void cIOPatchingConfig::PermissionChanged(bool granted, eUserPermissions permission)
{
    switch (permission)
    {
    case eUserPermissionAudioSettings:
        emit haveAudioPermissionChanged(granted);
        break;
    case eUserPermissionPreamp:
        emit haveInputPreAmpPermissionChanged(granted);
        break;
    case eUserPermissionOutputAndFXPatchbay:
        emit haveOutputInsertFXRoutingPermissionChanged(granted);
        break;
    default:
        break;
    }
}

// The number comes from QML unchecked, so -1 or 4 is logged and goes no further.
void cIOPatchingConfig::inputOutputTabChanged(int tabId)
{
    if (tabId < 0 || tabId > 3)
    {
        KV_ERR("Unknown tab id %d", tabId);
        return;
    }
    emit InputOutputTabChanged(tabId);
}

void cIOPatchingConfig::showNameAndColourPopup(QObject* row)
{
    if (!row)
        return;
    if (auto* channel = qobject_cast<cChannel*>(row))
    {
        emit nameAndColourRequested(channel);
        return;
    }
    KV_TRACE("No name and colour popup for a %s row; ignored", row->metaObject()->className());
}
