#pragma once

// What the forms, overlays and highlights reach of the user interface's
// managers and of the client channel model, through narrow interfaces carried
// by the services object a form is given: the selected channel and the
// channel manager, the user-profile manager's permissions, the scene client,
// and the copy/paste/reset and listen managers; the channels, sockets, FX
// rack, bank switcher and IP controllers; the user profiles, preferences,
// names and colours, send and receive points, pictures, notifications, the
// memory's clients, the surface's controls, the units' status, the mix's
// routing, the shell's own forms and what the touch-screen dialog hands it,
// which the UI manager holder implements; and the typed signals of the
// mixer's configuration, of the channels, of the units' connections, of the
// dialog and of the current user.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

// For a value a manager reported: one outside is traced as
// ignored, under the caller's source file, line and signature.
bool AcceptReportedTarget(int target, const char* source, int line, const char* signature);
bool AcceptReportedTask(int task, const char* source, int line, const char* signature);
bool AcceptReportedPoint(int point, const char* source, int line, const char* signature);

// Stores a property's new value; true when it changed.
template<typename T, typename U>
bool AssignChanged(T& member, const U& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

inline bool IsChannelMonitorSourcePoint(eMonitorSourcePoint point)
{
    return point >= MONITOR_HPF && point <= MONITOR_COMP;
}

inline bool IsDynamicsMonitorSourcePoint(eMonitorSourcePoint point)
{
    return point >= MONITOR_MBC_BAND_1 && point <= MONITOR_DYNEQ_BAND_4;
}

// One channel of the client channel model as the highlights read it.
class iUIChannel : public QObject
{
    Q_OBJECT
public:
    // The channel's kind.
    enum eChannelType : qint32
    {
        INPUT_PROCESSING_CHANNEL = 0,
        MIX_CHANNEL = 1,
        FX_CHANNEL = 2,
        OTHER_CHANNEL = 3
    };
    // The owner kind of an input source whose parent is a physical socket.
    static constexpr int cSocketParentType = 3;

    using QObject::QObject;

    virtual eChannelType GetChannelType() const = 0;
    virtual sChannelStripKey GetStripKey() const = 0;
    virtual bool HasChannelTypeGotPreamp() const = 0;
    virtual bool HasStereoImage() const = 0;
    virtual bool HasPreampModel() const = 0;
    virtual bool HasHPF() const = 0;
    virtual bool HasLPF() const = 0;
    virtual bool HasGate() const = 0;
    virtual bool HasPEQ() const = 0;
    virtual bool HasComp() const = 0;
    virtual bool HasFXUnitPEQ() const = 0;
    virtual bool HasValidDynamicsInsertA() const = 0;
    virtual bool HasValidDynamicsInsertB() const = 0;
    // The owner kind of the channel's input source; -1 without one.
    virtual int GetInputSourceParentType() const = 0;
    // Whether the socket that owns the input source has a preamp.
    virtual bool InputSourceSocketHasPreamp() const = 0;

    // Has a preamp kind, and its input source is a socket with a preamp.
    bool HasSocketPreamp() const
    {
        return HasChannelTypeGotPreamp() && GetInputSourceParentType() == cSocketParentType &&
               InputSourceSocketHasPreamp();
    }
};

// The selected channel and the channel manager.
class iUIChannelSelection
{
public:
    virtual ~iUIChannelSelection() = default;
    // Null when none is selected.
    virtual iUIChannel* GetSelectedChannel() const = 0;
    // Null when the key names no channel.
    virtual iUIChannel* GetChannel(sChannelStripKey key) const = 0;
};

// What the UI manager holder announces of the mixer's configuration: a new
// configuration (ShowRestore when a show's restore brought it), and a change
// of the inputs' configuration alone.
class cMixerConfigurationSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
};

class cChannel;
class cChannelManager;
class cUIChannelSelectListener;
enum eBank : int;

// What the UI manager holder announces of its channels: beside the mixer's
// configuration, the selected, mix and spill channels changed (null for
// none), the channel manager is about to change with a new configuration,
// and a strip of the surface was selected (told at every selection, the
// same strip again too).
class cUIChannelSignals : public cMixerConfigurationSignals
{
    Q_OBJECT
public:
    using cMixerConfigurationSignals::cMixerConfigurationSignals;

Q_SIGNALS:
    void ChannelChanged(cChannel* Channel);
    void MixChannelChanged(cChannel* Channel);
    void SpillChannelChanged(cChannel* Channel);
    void ChannelManagerAboutToChange();
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
};

// What the UI manager holder announces of the real units the program
// connects to: beside its channels, a unit's connection counter or network
// settings manager came or went.
class cUIUnitSignals : public cUIChannelSignals
{
    Q_OBJECT
public:
    using cUIChannelSignals::cUIChannelSignals;

Q_SIGNALS:
    void TarvexNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();
    void TarvexNetworkSettingsManagerChanged();
    void SurfaceNetworkSettingsManagerChanged();
};

// What the UI manager holder announces for the touch-screen dialog: beside
// the units, that the dialog made its user interface.
class cUIDialogSignals : public cUIUnitSignals
{
    Q_OBJECT
public:
    using cUIUnitSignals::cUIUnitSignals;

Q_SIGNALS:
    void UserInterfaceDialogCreated();
};

// The channels of the client channel model as the forms use them: the
// channel manager (null until the initial enquiry is complete), the
// selected, mix and spill channels (null for none), the bank and layer of
// the surface's selected strip, and the object that announces their
// changes.
class iUIChannels
{
public:
    virtual ~iUIChannels() = default;
    virtual cUIChannelSignals* ChannelSignals() = 0;
    virtual cChannelManager* GetChannelManager() const = 0;
    virtual cChannel* GetCurrentlySelectedChannel() const = 0;
    virtual cChannel* GetCurrentMixChannel() const = 0;
    virtual cChannel* GetCurrentSpillChannel() const = 0;
    virtual eBank GetCurrentlySelectedBank() const = 0;
    virtual UBYTE GetCurrentlySelectedLayer() const = 0;
    // Selects a channel from the user interface: the surface is told, and
    // the selection follows. Traced where there is nothing to tell.
    virtual void SelectChannel(sChannelStripKey key) = 0;
    // The surface's selection, through which a view announces the selected
    // channel again; null without one.
    virtual cUIChannelSelectListener* GetChannelSelectListener() const { return nullptr; }
};

class cSocketModel;
class cUIBankSwitcherManager;
class iUIFXRack;

// The socket model, whose socket manager holds the units' sockets (each
// announces its own changes); null until the initial enquiry is complete.
class iUISockets
{
public:
    virtual ~iUISockets() = default;
    virtual cSocketModel* GetSocketModel() const = 0;
};

// The FX rack; null until the initial enquiry is complete and without an FX
// model.
class iUIFXRackSource
{
public:
    virtual ~iUIFXRackSource() = default;
    virtual iUIFXRack* GetFXRack() const = 0;
};

// The bank switcher, which announces the surface's banks and layers; null
// until the initial enquiry is complete.
class iUIBankSwitcher
{
public:
    virtual ~iUIBankSwitcher() = default;
    virtual cUIBankSwitcherManager* GetUIBankSwitcherManager() const = 0;
};

class cIPCtlrStatusManager;
class cIPCtlrUIManager;

// The IP controllers' managers of each side, the Tarvex's and the surface's:
// the UI managers, which hold what the controllers show, and the status
// managers, which hold the units found and their slots; null until the
// initial enquiry is complete.
class iUIIPControllers
{
public:
    virtual ~iUIIPControllers() = default;
    virtual cIPCtlrUIManager* GetIPCtlrDedodUriUIManager() const = 0;
    virtual cIPCtlrUIManager* GetIPCtlrSurfaceUIManager() const = 0;
    virtual cIPCtlrStatusManager* GetIPCtlrDedodUriStatusManager() const = 0;
    virtual cIPCtlrStatusManager* GetIPCtlrSurfaceStatusManager() const = 0;
};

class cUIUserProfileManager;

// The user-profile manager, which holds the users' profiles, the current
// user and its password, and logs users in and out; null until the initial
// enquiry is complete.
class iUIUserProfiles
{
public:
    virtual ~iUIUserProfiles() = default;
    virtual cUIUserProfileManager* GetUIUserProfileManager() const = 0;
};

class cDateTimeNTPClient;
class cPreferencesManagerClient;

// The unit's preferences, and its date, time and time server; null until
// the initial enquiry is complete.
class iUIPreferences
{
public:
    virtual ~iUIPreferences() = default;
    virtual cPreferencesManagerClient* GetPreferencesManagerClient() const = 0;
    virtual cDateTimeNTPClient* GetDateTimeNTPClient() const = 0;
};

class cAudioSendReceivePointManager;
class cUINameColourManager;

// The channels' names and colours; null until the initial enquiry is
// complete.
class iUINamesAndColours
{
public:
    virtual ~iUINamesAndColours() = default;
    virtual cUINameColourManager* GetUINameColourManager() const = 0;
};

// The audio send and receive points (sockets, inserts, talkback, the
// signal generator); null until the initial enquiry is complete.
class iUISendReceivePoints
{
public:
    virtual ~iUISendReceivePoints() = default;
    virtual cAudioSendReceivePointManager* GetAudioSendReceivePointManager() const = 0;
};

class cCompImages;
class cDynamicsImages;
class cFXImages;
class cPreampModelImages;
class cRotaryImages;

// The processing panels' pictures; null before the holder's Init. The FX
// panels' catalogue is made afresh at every rebuild: ask for it each time.
class iUIImages
{
public:
    virtual ~iUIImages() = default;
    virtual cRotaryImages* GetRotaryImages() const = 0;
    virtual cCompImages* GetCompImages() const = 0;
    virtual cDynamicsImages* GetDynamicsImages() const = 0;
    virtual cPreampModelImages* GetPreampModelImages() const = 0;
    virtual cFXImages* GetFXImages() const = 0;
};

class cNotificationPopupProxy;
class cNotificationWidgetState;

// Whether notifications and errors wait to be read (null before the
// holder's Init), and the proxy that pops notifications up (null until the
// initial enquiry is complete).
class iUINotifications
{
public:
    virtual ~iUINotifications() = default;
    virtual cNotificationWidgetState* GetNotificationWidgetState() const = 0;
    virtual cNotificationPopupProxy* GetNotificationPopupProxy() const = 0;
};

class cLibraryManagerClient;
class cSafesModelManager;
class cSceneImportManagerClient;
class cSceneManagerIntermediateClient;
class cShowManagerClient;

// The clients of the unit's memory: shows, libraries, scenes and the scene
// import, and the scene-safes models (made when first asked for); null until
// the initial enquiry is complete.
class iUIMemory
{
public:
    virtual ~iUIMemory() = default;
    virtual cShowManagerClient* GetShowManagerClient() const = 0;
    virtual cLibraryManagerClient* GetLibraryManagerClient() const = 0;
    virtual cSceneManagerIntermediateClient* GetSceneManagerIntermediateClient() const = 0;
    virtual cSceneImportManagerClient* GetSceneImportManagerClient() const = 0;
    virtual cSafesModelManager* GetSafesModelManager() = 0;
};

class cUICustomRotaryManager;
class cUISetupSwitchManager;
class cUISoftControlManager;

// The surface's setup keys, custom rotaries and soft keys; null until the
// initial enquiry is complete.
class iUISurfaceControls
{
public:
    virtual ~iUISurfaceControls() = default;
    virtual cUISetupSwitchManager* GetUISetupSwitchManager() const = 0;
    virtual cUICustomRotaryManager* GetUICustomRotaryManager() const = 0;
    virtual cUISoftControlManager* GetUISoftControlManager() const = 0;
};

class cNetworkConnectionCounter;
class cUIOptionCardManager;

// What the system's pages show of the units: the option cards (null until
// the initial enquiry is complete), and each real unit's connection counter
// and network settings manager (null while the program is connected to
// none), whose changes the object given announces.
class iUISystemStatus
{
public:
    virtual ~iUISystemStatus() = default;
    virtual cUIUnitSignals* UnitSignals() = 0;
    virtual cUIOptionCardManager* GetUIOptionCardManager() const = 0;
    virtual cNetworkConnectionCounter* GetTarvexNetworkConnectionCounter() const = 0;
    virtual cNetworkConnectionCounter* GetSurfaceNetworkConnectionCounter() const = 0;
    virtual QObject* GetTarvexNetworkSettingsManager() const = 0;
    virtual QObject* GetSurfaceNetworkSettingsManager() const = 0;
};

class cCustomMeteringManagerClient;
class cMultiChannelDCADriverHolder;
class cPAFLManager;
class cRoutingManager;
class iUIDynamicsRack;

// The mix's routing (null before the holder's Init), and its listen buses,
// the custom meter views, the dynamics rack and the channels' DCA
// memberships (null until the initial enquiry is complete, the rack also
// without a dynamics model).
class iUIMixModel
{
public:
    virtual ~iUIMixModel() = default;
    virtual cRoutingManager* GetRoutingManager() const = 0;
    virtual cPAFLManager* GetPAFLManager() const = 0;
    virtual cCustomMeteringManagerClient* GetCustomMeteringManagerClient() const = 0;
    virtual iUIDynamicsRack* GetDynamicsRack() const = 0;
    virtual cMultiChannelDCADriverHolder* GetMultiChannelDCADriverHolder() const = 0;
};

class QWidget;

// The shell's own forms that others find: the home screen (set by itself)
// and the north-west corner (set by the touch-screen dialog); null while
// none is shown.
class iUIShellForms
{
public:
    virtual ~iUIShellForms() = default;
    virtual QWidget* GetHomeScreen() const = 0;
    virtual void SetHomeScreen(QWidget* homeScreen) = 0;
    virtual QWidget* GetNorthWestCornerForm() const = 0;
};

// What the touch-screen dialog hands the holder: the object through which
// it announces that its user interface was made, and the north-west corner
// form it shows (null: none), which the shell's forms find.
class iUIDialogHost
{
public:
    virtual ~iUIDialogHost() = default;
    virtual cUIDialogSignals* DialogSignals() = 0;
    virtual QWidget* GetNorthWestCornerForm() const = 0;
    virtual void SetNorthWestCornerForm(QWidget* form) = 0;
};

// What the user-profile manager announces of the current user: the user
// changed, a permission was given or taken.
class cUserPermissionSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void CurrentUserChanged(UWORD UserID);
    void PermissionChanged(bool Permitted, eUserPermissions Permission);
};

// The user-profile manager as the overlays read it: the object that emits
// its signals and the current user's permissions.
class iUIUserPermissions
{
public:
    virtual ~iUIUserPermissions() = default;
    virtual cUserPermissionSignals* SignalSource() = 0;
    virtual bool GetCurrentUserPermission(eUserPermissions permission) = 0;
};

// The scene client: scene preview and the remote scene update.
class iUISceneClient : public QObject
{
    Q_OBJECT
public:
    // The remote scene-update status while no update runs (also before any
    // status was received).
    static constexpr UBYTE cNoRemoteSceneUpdate = 2;

    using QObject::QObject;

    virtual bool GetPreviewModeStatus() const = 0;
    virtual UBYTE GetRemoteSceneUpdateStatus() const = 0;

    // What the scene rows read, by 0-based scene index; an index of no
    // scene gives the defaults (empty name, false, 0).
    // Which scene manager's cached headers a question is about.
    enum eSide : UBYTE
    {
        SIDE_ENGINE = 0,
        SIDE_SURFACE = 1,
    };
    // One scene's cross-fade in action ticks: above 0 remaining while
    // fading, below 0 for a while after the fade ended, 0 when idle.
    struct sCrossFadeProgress
    {
        int mTotal = 0;
        int mRemaining = 0;
    };
    // The engine-side name.
    virtual QString GetSceneName(UWORD /*scene*/) const { return QString(); }
    // The engine-side cross-fade time, 0 for none.
    virtual UWORD GetCrossFadeTime(UWORD /*scene*/) const { return 0; }
    virtual bool GetSceneExistsWithData(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneLocked(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneHasFilters(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual bool GetSceneHasEmbeddedRecalls(eSide /*side*/, UWORD /*scene*/) const { return false; }
    virtual sCrossFadeProgress GetCrossFadeProgress(UWORD /*scene*/) const { return {}; }
    // 0xFFFF for none.
    virtual UWORD GetLastSceneRecalled() const { return 0xFFFF; }
    virtual QSet<UWORD> GetScenesChosenForUpdate() const { return {}; }

Q_SIGNALS:
    void PreviewModeStatusChangedSignal(bool Status);
    void RemoteAutoUpdateStatusChangedSignal();
    // A scene's header changed.
    void SceneHeaderChanged(UWORD SceneNumber);
};

class cDiscovery;
class cFontManager;
class cFXGUIFontManager;
class cGraphicsFactory;
class cProjectFontManager;
class cSurfaceDiscovery;
class cTouchScreenFontManager;

// What a form draws and names with: the font managers, the graphics and the
// engine's and the surface's discovery, whose objects give the host prefixes
// of remote units' object names. The program's own are the process's; a test
// may hand out others.
class iUIStyles
{
public:
    virtual ~iUIStyles() = default;
    virtual cFontManager* Fonts() const = 0;
    virtual cProjectFontManager* ProjectFonts() const = 0;
    virtual cTouchScreenFontManager* TouchScreenFonts() const = 0;
    virtual cFXGUIFontManager* FXFonts() const = 0;
    virtual cGraphicsFactory* Graphics() const = 0;
    // The discovery, made when first asked for.
    virtual cDiscovery* EngineDiscovery() const = 0;
    virtual cSurfaceDiscovery* SurfaceDiscovery() const = 0;
    // The discovery once made; null before.
    virtual cDiscovery* EngineDiscoveryIfMade() const = 0;
    virtual cSurfaceDiscovery* SurfaceDiscoveryIfMade() const = 0;
};

class cCPRHighlightWidget;
class cListenHighlightWidget;
class iFormControllerRelease;
class iFormGlobalLayer;
class cTargetHighlightBackEnd;
class cListenHighlightBackEnd;

// What the copy/paste/reset manager announces to a view of many targets:
// the target last copied, and that the targets' highlights show or hide
// (with the task that waits for its target).
class cCopyPasteResetSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask PendingTask);
};

// The copy/paste/reset manager: connects its signals to a highlight and the
// highlight's press to itself, then brings the highlight up to date.
class iUICopyPasteResetManager
{
public:
    virtual ~iUICopyPasteResetManager() = default;
    virtual void ConnectCPRHighlightWidget(cCPRHighlightWidget* widget) = 0;
    virtual void ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd) = 0;
    // The task that waits for its target; NO_TASK for none.
    virtual eCopyPasteResetTask GetPendingTask() const { return NO_TASK; }
    // The object that announces the manager's signals above; null: none.
    virtual cCopyPasteResetSignals* CopyPasteResetSignals() { return nullptr; }
};

// What the listen manager announces to a view of many sources: that the
// listen key was pressed or let go.
class cListenSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void ListenSwitchStatusChanged(bool On);
};

// The listen manager, likewise.
class iUIListenManager
{
public:
    virtual ~iUIListenManager() = default;
    // The object that announces the manager's signals above; null: none.
    virtual cListenSignals* ListenSignals() { return nullptr; }
    virtual void ConnectListenHighlightWidget(cListenHighlightWidget* widget) = 0;
    virtual void ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd) = 0;
    // Whether the listen key is held.
    virtual bool GetListenSwitchState() const { return false; }
    // Switches listening off and clears the active source.
    virtual void Reset() {}
    // The notification popups run: what is heard already is shown.
    virtual void NotificationPopupManagerReady() {}
};

// The services of one user interface: one object, made by the program and
// handed to every form it builds. A form attaches it to itself (Attach), and
// every overlay, highlight, list row and QML back end inside the form finds
// it through its parents (Of). Nothing is process-wide: two forms given two
// services objects see each their own. Any entry may be absent (in tests,
// and before the managers exist); each caller says what it does then.
//
// GUI thread only; every entry is borrowed, and the object outlives the
// forms it was attached to.
class cUIServices : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes the services reachable from root and everything beneath it: its
    // QObject children; for a QQmlContext (a QML view's own context) every
    // QML object made in it, from the moment it is made; for a QQuickWindow
    // (a QML view's window) every QML item shown in it. Null takes them away
    // again.
    static void Attach(QObject* root, cUIServices* services);
    // The services of the nearest object, from the object itself up through
    // its parents (a QML item through its parent items to its window, and
    // through the contexts it was made in); null when none has any.
    static cUIServices* Of(const QObject* object);

    void SetChannelSelection(iUIChannelSelection* selection) { mChannelSelection = selection; }
    // The selection set here; a services object may answer otherwise while
    // none is set.
    virtual iUIChannelSelection* GetChannelSelection() const { return mChannelSelection; }
    void SetUserPermissions(iUIUserPermissions* permissions) { mUserPermissions = permissions; }
    // The permissions set here; a services object may answer otherwise while
    // none is set.
    virtual iUIUserPermissions* GetUserPermissions() const { return mUserPermissions; }
    void SetSceneClient(iUISceneClient* client) { mSceneClient = client; }
    virtual iUISceneClient* GetSceneClient() const { return mSceneClient; }
    void SetCopyPasteResetManager(iUICopyPasteResetManager* manager) { mCopyPasteResetManager = manager; }
    // The manager set here; a services object may answer otherwise while
    // none is set.
    virtual iUICopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteResetManager; }
    void SetListenManager(iUIListenManager* manager) { mListenManager = manager; }
    // The manager set here; a services object may answer otherwise while
    // none is set.
    virtual iUIListenManager* GetListenManager() const { return mListenManager; }
    // The shell's dialog that owns the global layer, and the external
    // controller manager that forms make let go of its control.
    void SetGlobalLayer(iFormGlobalLayer* layer) { mGlobalLayer = layer; }
    iFormGlobalLayer* GetGlobalLayer() const { return mGlobalLayer; }
    void SetControllerRelease(iFormControllerRelease* release) { mControllerRelease = release; }
    // The release set here; a services object may answer otherwise while
    // none is set.
    virtual iFormControllerRelease* GetControllerRelease() const { return mControllerRelease; }

    // What an object inside a form reaches: null when it has no services or
    // they lack the entry.
    static iUIChannel* SelectedChannelFor(const QObject* object);
    static iUIChannel* ChannelFor(const QObject* object, sChannelStripKey key);
    static iUIUserPermissions* UserPermissionsFor(const QObject* object);
    static iUISceneClient* SceneClientFor(const QObject* object);
    static iUICopyPasteResetManager* CopyPasteResetManagerFor(const QObject* object);
    static iUIListenManager* ListenManagerFor(const QObject* object);
    static iFormGlobalLayer* GlobalLayerFor(const QObject* object);
    static iFormControllerRelease* ControllerReleaseFor(const QObject* object);

    // The meta types that cross queued connections.
    static void RegisterMetaTypes();

private:
    iUIChannelSelection* mChannelSelection = nullptr;
    iUIUserPermissions* mUserPermissions = nullptr;
    iUISceneClient* mSceneClient = nullptr;
    iUICopyPasteResetManager* mCopyPasteResetManager = nullptr;
    iUIListenManager* mListenManager = nullptr;
    iFormGlobalLayer* mGlobalLayer = nullptr;
    iFormControllerRelease* mControllerRelease = nullptr;
};

Q_DECLARE_METATYPE(eCopyPasteResetTarget)
Q_DECLARE_METATYPE(eCopyPasteResetTask)
Q_DECLARE_METATYPE(eMonitorSourcePoint)
