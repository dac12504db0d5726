#pragma once

// The user interface's mirror of the surface's "Preferences Manager": one
// flag per preference, linked both ways (synced) to the manager's parameter
// of the same number. Forms and QML change a preference through a setter and
// hear of every change through a signal; the manager's report of a surface
// scene switch refused by a preference shows the "Control Disabled" popup.
//
// Threads: setters on the GUI thread, which take the dispatch lock only
// around the inform; messages on the message pump. Signals come from
// either, so receivers connect queued or automatic. Flags are read by forms
// without a lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"

#include <QObject>

#include <atomic>
#include <string>

class iTimedNotificationPopup;

class cPreferencesManagerClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    using ePreference = PreferencesManagerProtocol::ePreference;
    static constexpr char cObjectName[] = "Preferences Manager Client";
    static constexpr int cControlBlockedMilliseconds = 2000;

    // surfacePrefix: the surface discovery object's name prefix; popup: where
    // "Control Disabled" shows (none: traced only).
    cPreferencesManagerClient(const std::string& surfacePrefix, iTimedNotificationPopup* popup);
    ~cPreferencesManagerClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    bool GetPreference(ePreference preference) const;

    void SetAutoPlayNextUSBAudioTrack(bool value);
    void SetAutoRepeatCurrentUSBAudioTrack(bool value);
    void SetDisplayAllUSBAudioTracks(bool value);
    void SetDisplayPlaybackUSBAudioTracks(bool value);
    void SetDisplayRecordUSBAudioTracks(bool value);

    // The preferences manager's report of a refused control, and the scene
    // client's own: the timed "Control Disabled" popup.
    void ControlBlocked();

public Q_SLOTS:
    void SetFillPEQGraphSeparateCurves(UBYTE State);
    void SetSyncStripAssignsLayersWithSurface(UBYTE State);
    void SetSceneStoreConifmration(UBYTE State);
    void SetSceneRecallConifmration(UBYTE State);
    void SetSceneDisplayLastRecalled(UBYTE State);
    void SetSceneAutoUpdate(UBYTE State);
    void SetSceneAutoIncrement(UBYTE State);
    void SetSceneMoveCurrentWithEmbedded(UBYTE State);
    void SetSceneGoOnTouch(UBYTE State);
    void SetSceneDisableSurfaceControls(UBYTE State);
    void SetSceneImportConfirmation(UBYTE State);
    void SetIOConfirmReassign(UBYTE State);
    void SetIOAssignMode(UBYTE State);
    void SetIOFullscreen(UBYTE State);
    void SetIORadioMode(UBYTE State);

Q_SIGNALS:
    void USBAudioTrackPrefChange();
    void FillPEQGraphSeparateCurvesPrefChange(bool FillCurves);
    void SyncStripAssignsLayersWithSurfacePrefChange(bool SyncLayers);
    void SceneStoreConifmrationChange(bool State);
    void SceneRecallConifmrationChange(bool State);
    void SceneDisplayLastRecalledChange(bool State);
    void SceneAutoUpdateChange(bool Value);
    void SceneAutoIncrementChange(bool Value);
    void SceneMoveCurrentWithEmbeddedChange(bool Value);
    void SceneGoOnTouchChange(bool Value);
    void SceneDisableSurfaceControlsChange(bool Value);
    void SceneImportConfirmationChange(bool Value);
    void IOConfirmReassignChanged(bool NewValue);
    void IOAssignModeChanged(bool NewValue);
    void IOFullscreenChanged(bool NewValue);
    void IORadioModeChanged(bool NewValue);

private:
    void CreateAssignments();
    // Stores the value and tells the forms and the manager when it changed.
    void SetFromUser(ePreference preference, UBYTE byte);
    void SendPreference(UBYTE value, UWORD parameter);
    // Stores the value; true when it changed.
    bool SetPreference(ePreference preference, bool value);
    void EmitChange(ePreference preference, bool value);

    std::string mManagerName;
    iTimedNotificationPopup* mPopup;
    std::atomic<bool> mPreferences[PreferencesManagerProtocol::cNumberOfPreferences];
};
