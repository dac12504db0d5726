#pragma once

// The I/O patching screen as a touch-screen form: the patching matrix
// widget, a name-and-colour popup for touched channel headers and the
// "Setup" options panel. It switches between the form slot (790 x 600) and
// the whole screen (1024 x 768), keeps the help tags of the current tab and
// tells the window when the I/O screen is shown full screen.
//
// Help: the override help tag ("<tab tag>-FullScreen") is on the window's
// shared stack only while this form is shown in full screen; the form pops
// only a tag it pushed itself.
//
// Threads: GUI thread.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/NamePopups/cNameKeyboard.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixWidget.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

#include <memory>

class cChannel;
class cFormContextMenu;
class cIOOptionsForm;
class cNameAndColourPopup;
class cPreferencesManagerClient;
class cTouchScreenServices;
class cUIServices;
class iIOFXUnits;

// What the form asks of the touch-screen window.
class iIOFormWindow
{
public:
    virtual ~iIOFormWindow() = default;
    virtual void HideHelp() = 0;
    virtual void PushOverrideHelpTag(const QString& tag) = 0;
    virtual void PopOverrideHelpTag() = 0;
    // TFT state 3 (the I/O screen) shown full screen, or only recorded.
    virtual void ShowFullscreen(bool on) = 0;
    virtual void SetFullscreen(bool on) = 0;
};

struct sIOFormServices
{
    sIOScreenServices mScreen;
    cPreferencesManagerClient* mPreferences = nullptr;
    // Null: the window is found through the form's services (traced when none).
    iIOFormWindow* mWindow = nullptr;
    // The name and colour popup's channels, quick names and keyboard.
    sNameEditorServices mNameEditor;
    // Owned: the FX rack as the grids' units (may be null).
    std::shared_ptr<const iIOFXUnits> mFXUnits;
    // The touch screen's services, attached to the form before its options
    // panel is made: the panel's "Setup" area follows their setup switch and
    // its help goes to their window. Null: none attached.
    cUIServices* mUI = nullptr;
};

class cIOForm : public cFormBase, public iScreenStateForm, public iFullScreenForm
{
    Q_OBJECT

public:
    cIOForm(const sIOFormServices& services, QWidget* parent);
    ~cIOForm() override;

    // What the form links with, from the touch screen's services: their
    // holder's model, cards, controllers, preferences and FX rack (as
    // units), and their engine prefix; the services themselves, to attach.
    static sIOFormServices ServicesOf(cTouchScreenServices& services);

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    QRect GetContextMenuSetupGeometry() override;
    void SetScreenState(eScreenState state) override;
    void InitFullScreen() override;

    static eUserPermissions NameAndColourPermissionForChannel(cChannel* channel);

    cPatchingMatrixWidget* Widget() const { return mWidget; }
    cIOOptionsForm* Options() const { return mOptions; }
    cNameAndColourPopup* NameAndColourPopup() const { return mNameAndColour; }
    cFormContextMenu* ContextMenu() const { return mMenu; }
    const QString& TabHelpTag() const { return mHelpSubKey; }
    bool IsFullScreen() const { return mFullScreen; }

public slots:
    void showNameAndColourPopup(cChannel* channel);
    void ShowFullScreen(bool on);
    void UpdateHelpForTab(cPatchingMatrixWidget::eTabType tab);
    void UserPermissionChanged(bool granted, eUserPermissions permission);

private:
    void CreateUI();
    void CreateMatrix();
    void CreateSetupMenuPopup();
    void ApplyFullScreen(bool on);
    iIOFormWindow* Window();
    void PushOverride();
    void PopOverride();

    sIOFormServices mServices;
    bool mFullScreen = false;
    bool mShown = false;
    bool mOverridePushed = false;
    bool mFollowingPermissions = false;
    cNameAndColourPopup* mNameAndColour = nullptr;
    QPointer<cChannel> mPopupChannel;
    cPatchingMatrixWidget* mWidget = nullptr;
    cFormContextMenu* mMenu = nullptr;
    cIOOptionsForm* mOptions = nullptr;
    std::unique_ptr<iIOFormWindow> mOwnWindow;
};
