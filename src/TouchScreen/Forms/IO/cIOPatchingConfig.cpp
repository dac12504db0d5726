#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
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

cIOPatchingConfig* cIOPatchingConfig::Of(const QObject* item)
{
    const QQmlContext* context = item ? qmlContext(item) : nullptr;
    return context
               ? qobject_cast<cIOPatchingConfig*>(context->contextProperty(QStringLiteral("_config")).value<QObject*>())
               : nullptr;
}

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
