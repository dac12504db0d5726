#pragma once

// What a patch grid needs of the screen that holds it, published in the
// grid's QML context as "_config": the screen's options (warn before a
// reassignment, one tab at a time, the assignment mode), the virtual sound
// check's mode, the patching model and the user profiles, and the
// configuration changes the grids rebuild on. The I/O screen's widget
// provides it; tests make one of their own.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/IOPatchModel.h"

#include <QObject>

class cQtSignalSlotSwitchDriver;
class cUIUserProfileManager;

// The virtual sound check as the cells see it: its mode driver (0 off,
// 1 record, 2 on).
class cIOSoundCheckMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotSwitchDriver* modeDriver READ modeDriver CONSTANT)
public:
    // driver (may be null) outlives this object.
    explicit cIOSoundCheckMode(cQtSignalSlotSwitchDriver* driver, QObject* parent = nullptr);
    cQtSignalSlotSwitchDriver* modeDriver() const { return mDriver; }

private:
    cQtSignalSlotSwitchDriver* mDriver;
};

class cIOPatchingConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool WarnReassign READ WarnReassign WRITE SetWarnReassign NOTIFY WarnReassignChanged)
    Q_PROPERTY(bool RadioMode READ RadioMode WRITE SetRadioMode NOTIFY radioModeChanged)
    Q_PROPERTY(bool AssignMode READ AssignMode WRITE SetAssignMode NOTIFY AssignModeChanged)
    Q_PROPERTY(QObject* soundCheckBackend READ soundCheckBackend CONSTANT)

public:
    // The model's parts and profiles (null: every permission) outlive this object.
    cIOPatchingConfig(const sIOPatchModel& model, cUIUserProfileManager* profiles,
                      cQtSignalSlotSwitchDriver* soundCheckMode, QObject* parent = nullptr);

    const sIOPatchModel& Model() const { return mModel; }
    cUIUserProfileManager* Profiles() const { return mProfiles; }
    cQtSignalSlotSwitchDriver* SoundCheckModeDriver() const;
    bool WarnReassign() const { return mWarnReassign; }
    bool RadioMode() const { return mRadioMode; }
    bool AssignMode() const { return mAssignMode; }
    QObject* soundCheckBackend() const { return mSoundCheck; }

    // The config in an item's QML context ("_config"); null without one.
    static cIOPatchingConfig* Of(const QObject* item);

public slots:
    void SetWarnReassign(bool warn);
    void SetRadioMode(bool radio);
    void SetAssignMode(bool assign);

signals:
    void WarnReassignChanged(bool warn);
    void radioModeChanged(bool radio);
    void AssignModeChanged(bool assign);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();

private:
    const sIOPatchModel mModel;
    cUIUserProfileManager* mProfiles;
    cIOSoundCheckMode* mSoundCheck;
    bool mWarnReassign = true;
    bool mRadioMode = false;
    bool mAssignMode = false;
};
