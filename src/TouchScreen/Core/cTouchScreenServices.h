#pragma once

// The one object through which the touch screen's forms and their back ends
// receive their services: the program makes it, fills it in and hands it to
// every area's forms (see cTouchScreenForms). It carries the UI manager
// holder, the engine's and the surface's name prefixes, the fonts, graphics
// and discovery (iUIStyles), the shell's own actions, and, as a cUIServices,
// what the overlays, highlights, list rows and form holders inside a form
// reach (the global layer among them). A form attaches it to itself first
// thing (cUIServices::Attach), so that everything it holds finds it through
// its parents.
//
// GUI thread only. Every entry is borrowed and may be absent (in tests, and
// before the parts exist); each user says what it does then.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class cSystemBuilder;
class cChannelSelectionView;
class cExternalControllerManager;
class cFormBase;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class iFXUnitPages;
class iInsertUnitForms;
class cLibraryFormIntermediate;
class cMultiUnitFinder;
class cNameKeyboard;
class cSystemBusyStatusClient;
class cSceneClientView;
class cSceneManagerIntermediateClient;
class cTouchScreenForms;
class cUIManagerHolder;
class cUIUserProfileManager;
class cUSBHotPlugFileManager;
class QWidget;
struct sNameEditorServices;
struct sNameKeyboardSettings;

// What the shell itself does when a form asks: end the program's run and
// power down, start the application again, or restart the unit's computer
// (where the program cannot, the application starts again); and the host
// name of the surface the program connects to, which a new name replaces in
// its file before the program's run ends.
class iTouchScreenShell
{
public:
    virtual ~iTouchScreenShell() = default;
    virtual void ShutDown() = 0;
    virtual void RestartApplication() = 0;
    virtual void RestartSBC() { RestartApplication(); }
    virtual QByteArray GetTargetSurfaceHostName() const { return QByteArray(); }
    virtual void SetTargetSurfaceHostName(const QByteArray& /*name*/) {}
};

// That the state of the program's connection to a real unit changed.
class cConnectionStateSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void ConnectionStateChanged();
};

// Whether the program is connected to a real unit, and to what: the
// program's remote connection gives it. Without it the home screen takes the
// system as online, and no unit is being connected to.
class iConnectionState
{
public:
    static constexpr int cConnecting = 1;
    static constexpr int cConnected = 2;
    static constexpr int cTarvexOnly = 0;
    virtual ~iConnectionState() = default;
    virtual int GetConnectionState() const = 0;
    virtual int GetConnectionType() const = 0;
    virtual cConnectionStateSignals* GetNotifier() = 0;
};

class cTouchScreenServices : public cUIServices
{
    Q_OBJECT
public:
    using cUIServices::cUIServices;
    ~cTouchScreenServices() override;

    // The touch screen's services an object inside a form reaches; null when
    // it reaches none, or services of another kind.
    static const cTouchScreenServices* Of(const QObject* object);

    // The holder, handed over once by the program: the channels and the
    // other narrow entries below are its, unless set otherwise afterwards.
    // It is not handed out again: a form takes the narrow entries.
    void SetUIManagerHolder(cUIManagerHolder* holder);
    // The holder's external-controller manager, through which the forms'
    // controls are linked; null without a holder or before it is made.
    cExternalControllerManager* GetControllers() const;
    // The channels of the client channel model; null without them.
    void SetChannels(iUIChannels* channels) { mChannels = channels; }
    iUIChannels* GetChannels() const { return mChannels; }
    // The socket model, the FX rack and the bank switcher; null without them.
    void SetSockets(iUISockets* sockets) { mSockets = sockets; }
    iUISockets* GetSockets() const { return mSockets; }
    void SetFXRackSource(iUIFXRackSource* source) { mFXRackSource = source; }
    iUIFXRackSource* GetFXRackSource() const { return mFXRackSource; }
    void SetBankSwitcher(iUIBankSwitcher* banks) { mBankSwitcher = banks; }
    iUIBankSwitcher* GetBankSwitcher() const { return mBankSwitcher; }
    // The IP controllers' managers; null without them.
    void SetIPControllers(iUIIPControllers* controllers) { mIPControllers = controllers; }
    iUIIPControllers* GetIPControllers() const { return mIPControllers; }
    // The holder's other managers, each through its narrow entry; null
    // without them.
    void SetUserProfiles(iUIUserProfiles* profiles) { mUserProfiles = profiles; }
    iUIUserProfiles* GetUserProfiles() const { return mUserProfiles; }
    void SetPreferences(iUIPreferences* preferences) { mPreferences = preferences; }
    iUIPreferences* GetPreferences() const { return mPreferences; }
    void SetNamesAndColours(iUINamesAndColours* names) { mNamesAndColours = names; }
    iUINamesAndColours* GetNamesAndColours() const { return mNamesAndColours; }
    void SetSendReceivePoints(iUISendReceivePoints* points) { mSendReceivePoints = points; }
    iUISendReceivePoints* GetSendReceivePoints() const { return mSendReceivePoints; }
    void SetImages(iUIImages* images) { mImages = images; }
    iUIImages* GetImages() const { return mImages; }
    void SetNotifications(iUINotifications* notifications) { mNotifications = notifications; }
    iUINotifications* GetNotifications() const { return mNotifications; }
    void SetMemory(iUIMemory* memory) { mMemory = memory; }
    iUIMemory* GetMemory() const { return mMemory; }
    void SetSurfaceControls(iUISurfaceControls* controls) { mSurfaceControls = controls; }
    iUISurfaceControls* GetSurfaceControls() const { return mSurfaceControls; }
    void SetSystemStatus(iUISystemStatus* status) { mSystemStatus = status; }
    iUISystemStatus* GetSystemStatus() const { return mSystemStatus; }
    void SetMixModel(iUIMixModel* model) { mMixModel = model; }
    iUIMixModel* GetMixModel() const { return mMixModel; }
    void SetShellForms(iUIShellForms* forms) { mShellForms = forms; }
    iUIShellForms* GetShellForms() const { return mShellForms; }
    void SetDialogHost(iUIDialogHost* host) { mDialogHost = host; }
    iUIDialogHost* GetDialogHost() const { return mDialogHost; }
    // The units' discovery-object name prefixes: empty for the program's own
    // system, a remote unit's host name and a slash otherwise.
    void SetPrefixes(const QString& engine, const QString& surface);
    const QString& GetEnginePrefix() const { return mEnginePrefix; }
    const QString& GetSurfacePrefix() const { return mSurfacePrefix; }
    // The system builder this user interface's links are queued on: the one
    // set here, else the process's (null before it is made).
    void SetSystemBuilder(cSystemBuilder* builder) { mSystemBuilder = builder; }
    cSystemBuilder* GetSystemBuilder() const;
    // The shell's list of form makers made on these services (it sets itself
    // here while it lives): the forms that make forms of their own, the
    // processing screen's pages, make them through it. Null without one.
    void SetForms(const cTouchScreenForms* forms) { mForms = forms; }
    const cTouchScreenForms* GetForms() const { return mForms; }
    // The fonts, graphics and discovery the forms draw and name with: the
    // ones set here, else the process's own.
    void SetStyles(const iUIStyles* styles) { mStyles = styles; }
    const iUIStyles& GetStyles() const;
    // Those of the touch screen's services an object inside a form reaches;
    // the process's own when it reaches none.
    static const iUIStyles& StylesFor(const QObject* object);
    // The process's own font managers, graphics and discovery.
    static const iUIStyles& ProcessStyles();
    // The application's USB drive watcher, which the show pickers follow.
    void SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager) { mUSBHotPlug = manager; }
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() const { return mUSBHotPlug; }
    void SetShell(iTouchScreenShell* shell) { mShell = shell; }
    iTouchScreenShell* GetShell() const { return mShell; }
    // The one link to the surface's library key, which every form's library
    // popup follows: the one set here, else the holder's once it is built.
    void SetLibraryFormIntermediate(cLibraryFormIntermediate* intermediate) { mLibraryIntermediate = intermediate; }
    cLibraryFormIntermediate* GetLibraryFormIntermediate() const;

    // What makes the name editors' keyboard; none: the plain edit field.
    using tNameKeyboardMaker = std::function<cNameKeyboard*(const sNameKeyboardSettings& settings, QWidget* parent)>;
    void SetNameKeyboardMaker(tNameKeyboardMaker maker) { mNameKeyboardMaker = std::move(maker); }
    // What a name editor of a form works with: the holder and that keyboard.
    sNameEditorServices GetNameEditorServices() const;

    // What makes the signal generator's settings group that the metering
    // and setup screens place (see SigGenSettingsGroup.h): the parent, the
    // prefix its names go under and the owner form. None: a placeholder.
    using tSigGenGroupMaker = std::function<QWidget*(QWidget* parent, const QString& prefix, cFormBase* owner)>;
    void SetSigGenGroupMaker(tSigGenGroupMaker maker) { mSigGenGroupMaker = std::move(maker); }
    const tSigGenGroupMaker& GetSigGenGroupMaker() const { return mSigGenGroupMaker; }

    // What makes the IP-controller pages' title panel naming the selected
    // controller, in the frame given. None: the page has no title panel.
    using tIPCtlrTitlePanelMaker =
        std::function<QWidget*(cIPCtlrUIManager* manager, cIPCtlrStatusManager* status, QWidget* parent)>;
    void SetIPCtlrTitlePanelMaker(tIPCtlrTitlePanelMaker maker) { mIPCtlrTitlePanelMaker = std::move(maker); }
    const tIPCtlrTitlePanelMaker& GetIPCtlrTitlePanelMaker() const { return mIPCtlrTitlePanelMaker; }
    // What makes a simulated IP controller for the simulator page: the model,
    // its design size, the prefix of its objects' names and the parent.
    // None: a stand-in that only holds the simulator's place.
    using tIPCtlrSimulatorMaker =
        std::function<QWidget*(int model, QSize design, const QString& prefix, QWidget* parent)>;
    void SetIPCtlrSimulatorMaker(tIPCtlrSimulatorMaker maker) { mIPCtlrSimulatorMaker = std::move(maker); }
    const tIPCtlrSimulatorMaker& GetIPCtlrSimulatorMaker() const { return mIPCtlrSimulatorMaker; }

    // The FX and dynamics units' own forms, which the processing screen's
    // insert pages carry, and the FX unit tab's front panels; none: pages
    // without unit controls or front panels.
    void SetInsertUnitForms(iInsertUnitForms* forms) { mInsertUnitForms = forms; }
    iInsertUnitForms* GetInsertUnitForms() const { return mInsertUnitForms; }
    void SetFXUnitPages(iFXUnitPages* pages) { mFXUnitPages = pages; }
    iFXUnitPages* GetFXUnitPages() const { return mFXUnitPages; }

    // The finder of the units on the network, whose units the target forms
    // list; none: no units found.
    void SetUnitFinder(cMultiUnitFinder* finder) { mUnitFinder = finder; }
    cMultiUnitFinder* GetUnitFinder() const { return mUnitFinder; }
    // The program's connection to a unit; none: online, never connecting.
    void SetConnectionState(iConnectionState* state) { mConnectionState = state; }
    iConnectionState* GetConnectionState() const { return mConnectionState; }
    // Whether the program is connecting to a unit now.
    bool IsConnectingToUnit() const;

    // The touch screen's view of the system busy state: the dialog's client.
    void SetBusyStatusClient(cSystemBusyStatusClient* client) { mBusyStatusClient = client; }
    cSystemBusyStatusClient* GetBusyStatusClient() const { return mBusyStatusClient; }

    // The permissions set with SetUserPermissions; while none is set, the
    // holder's user-profile manager once it exists; else null.
    iUIUserPermissions* GetUserPermissions() const override;
    // The scene client set with SetSceneClient; while none is set, the
    // holder's scene client once it exists; else null.
    iUISceneClient* GetSceneClient() const override;
    // The release set with SetControllerRelease; while none is set, the
    // holder's external-controller manager once it exists; else null.
    iFormControllerRelease* GetControllerRelease() const override;
    // The manager set with SetCopyPasteResetManager; while none is set, the
    // holder's copy/paste/reset manager once it exists; else null.
    iUICopyPasteResetManager* GetCopyPasteResetManager() const override;
    // The listen manager set with SetListenManager; while none is set, the
    // holder's once it exists; else null. The forms connect their listen
    // highlights to it, and the highlights inside them that look for it by
    // themselves (ListenManagerFor) find the same.
    iUIListenManager* GetListenManager() const override;
    // The selection set with SetChannelSelection; while none is set, the
    // holder's selected channel and channel manager; else null.
    iUIChannelSelection* GetChannelSelection() const override;

private:
    // The holder's user-profile manager behind the narrow view.
    class cHolderUserPermissions : public iUIUserPermissions
    {
    public:
        explicit cHolderUserPermissions(cUIUserProfileManager* manager)
            : mManager(manager)
        {
        }
        cUserPermissionSignals* SignalSource() override;
        bool GetCurrentUserPermission(eUserPermissions permission) override;
        cUIUserProfileManager* Manager() const { return mManager; }

    private:
        cUIUserProfileManager* mManager;
    };

    class cHolderControllerRelease;

    cUIManagerHolder* mHolder = nullptr;
    iUIChannels* mChannels = nullptr;
    iUISockets* mSockets = nullptr;
    iUIFXRackSource* mFXRackSource = nullptr;
    iUIBankSwitcher* mBankSwitcher = nullptr;
    iUIIPControllers* mIPControllers = nullptr;
    iUIUserProfiles* mUserProfiles = nullptr;
    iUIPreferences* mPreferences = nullptr;
    iUINamesAndColours* mNamesAndColours = nullptr;
    iUISendReceivePoints* mSendReceivePoints = nullptr;
    iUIImages* mImages = nullptr;
    iUINotifications* mNotifications = nullptr;
    iUIMemory* mMemory = nullptr;
    iUISurfaceControls* mSurfaceControls = nullptr;
    iUISystemStatus* mSystemStatus = nullptr;
    iUIMixModel* mMixModel = nullptr;
    iUIShellForms* mShellForms = nullptr;
    iUIDialogHost* mDialogHost = nullptr;
    const cTouchScreenForms* mForms = nullptr;
    cSystemBuilder* mSystemBuilder = nullptr;
    QString mEnginePrefix;
    QString mSurfacePrefix;
    const iUIStyles* mStyles = nullptr;
    iTouchScreenShell* mShell = nullptr;
    cUSBHotPlugFileManager* mUSBHotPlug = nullptr;
    cLibraryFormIntermediate* mLibraryIntermediate = nullptr;
    cSystemBusyStatusClient* mBusyStatusClient = nullptr;
    iInsertUnitForms* mInsertUnitForms = nullptr;
    iFXUnitPages* mFXUnitPages = nullptr;
    cMultiUnitFinder* mUnitFinder = nullptr;
    iConnectionState* mConnectionState = nullptr;
    tNameKeyboardMaker mNameKeyboardMaker;
    tSigGenGroupMaker mSigGenGroupMaker;
    tIPCtlrTitlePanelMaker mIPCtlrTitlePanelMaker;
    tIPCtlrSimulatorMaker mIPCtlrSimulatorMaker;
    // One view per manager; made when first asked for.
    mutable cHolderUserPermissions* mHolderPermissions = nullptr;
    mutable cSceneClientView* mHolderScenes = nullptr;
    mutable cHolderControllerRelease* mHolderRelease = nullptr;
    mutable cChannelSelectionView* mHolderChannels = nullptr;
};
