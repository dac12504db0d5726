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

#include "ZEMCommon/Services/eUserPermissions.h"

#include <QObject>

class cChannel;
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
    Q_PROPERTY(bool fullScreen READ fullScreen WRITE SetFullScreen NOTIFY FullScreenChanged)
    Q_PROPERTY(QObject* soundCheckBackend READ soundCheckBackend CONSTANT)
    Q_PROPERTY(QObject* micPreController READ micPreController CONSTANT)
    Q_PROPERTY(bool haveInputPreAmpPermission READ haveInputPreAmpPermission NOTIFY haveInputPreAmpPermissionChanged)
    Q_PROPERTY(bool haveOutputInsertFXRoutingPermission READ haveOutputInsertFXRoutingPermission NOTIFY
                   haveOutputInsertFXRoutingPermissionChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission NOTIFY haveAudioPermissionChanged)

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
    bool fullScreen() const { return mFullScreen; }
    QObject* soundCheckBackend() const;
    QObject* micPreController() const { return mMicPre; }
    bool haveInputPreAmpPermission() const;
    bool haveOutputInsertFXRoutingPermission() const;
    bool haveAudioPermission() const;
    // The screen's own parts (they outlive this object); the back end
    // replaces the plain mode holder as "soundCheckBackend".
    void SetScreenParts(QObject* soundCheckBackend, QObject* micPre);

    // The main tab the screen's QML reports: 0 to 3, anything else traced.
    Q_INVOKABLE void inputOutputTabChanged(int tabId);
    // A row header touched (the object its row stands for, or the row): a
    // channel asks for its name-and-colour popup; anything else (an FX unit
    // row, a socket) has none and is traced and ignored.
    Q_INVOKABLE void showNameAndColourPopup(QObject* row);

    // The config in an item's QML context ("_config"); null without one.
    static cIOPatchingConfig* Of(const QObject* item);

public slots:
    void SetWarnReassign(bool warn);
    void SetRadioMode(bool radio);
    void SetAssignMode(bool assign);
    void SetFullScreen(bool fullScreen);
    // For permissions 0, 10 and 31 the matching notify; others ignored.
    void PermissionChanged(bool granted, eUserPermissions permission);

signals:
    void WarnReassignChanged(bool warn);
    void radioModeChanged(bool radio);
    void AssignModeChanged(bool assign);
    void inputConfigurationChanged();
    void mixerConfigurationChanged();
    void FullScreenChanged(bool fullScreen);
    void haveInputPreAmpPermissionChanged(bool permission);
    void haveOutputInsertFXRoutingPermissionChanged(bool permission);
    void haveAudioPermissionChanged(bool permission);
    void nameAndColourRequested(cChannel* channel);
    void InputOutputTabChanged(int tabId);
    void usbOutputStateRequested();
    void usbInputStateRequested();
    void virtualSoundCheckStateRequested();

private:
    bool Permitted(eUserPermissions permission) const;

    const sIOPatchModel mModel;
    cUIUserProfileManager* mProfiles;
    cIOSoundCheckMode* mSoundCheck;
    bool mWarnReassign = true;
    bool mRadioMode = false;
    bool mAssignMode = false;
    bool mFullScreen = false;
    QObject* mBackend = nullptr;
    QObject* mMicPre = nullptr;
};
