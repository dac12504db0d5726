/*
 * Builds the patching screen and keeps its size, its help tag and its setup panel in step. Three
 * options run from the setup panel's signals straight to the matrix widget; the fourth goes to
 * ShowFullScreen, which settles the help tag and then has ApplyFullScreen resize everything. A tab
 * change rewrites mHelpSubKey, from which the override tag is made. mShown, mFullScreen and
 * mOverridePushed together decide when that tag is pushed or popped, so they must change in the
 * order the methods use. Whatever concerns the surrounding window goes through Window(), which may
 * return null.
 */
#include "TouchScreen/Forms/IO/cIOForm.h"

#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Forms/IO/cIOFXRackUnits.h"
#include "TouchScreen/Forms/IO/cIOOptionsForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QMetaObject>

#include <cmath>
#include <vector>

namespace IOForm
{
// Rounds to the nearest pixel: at a factor of 1.25, 790 units give 987.5 and so 988.
int Scaled(double units)
{
    return int(std::lround(units * cScreenScaling::GetScalingFactor()));
}

// Drops the fraction instead: at a factor of 1.25, 790 units give 987, one less than Scaled.
// GetContextMenuSetupGeometry relies on it, so the two are not interchangeable.
int Truncated(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}

// The index is the widget's tab number; one outside 0 to 3 gets the outputs tag instead of reading
// past the array.
const char* TabTag(int tab)
{
    static const char* tags[] = {"IO-Outputs", "IO-Inputs", "IO-TieLines", "IO-VirtualSoundcheck"};
    return tab >= 0 && tab < 4 ? tags[tab] : tags[0];
}

// The touch-screen window as the form needs it.
class cDialogWindow : public iIOFormWindow
{
public:
    cDialogWindow(cUserInterfaceDialog& dialog, iOverrideHelpTags* help)
        : mDialog(dialog)
        , mHelp(help)
    {
    }
    void HideHelp() override { mDialog.HideHelp(); }
    void PushOverrideHelpTag(const QString& tag) override
    {
        if (mHelp)
            mHelp->PushOverrideHelpTag(tag);
    }
    void PopOverrideHelpTag() override
    {
        if (mHelp)
            mHelp->PopOverrideHelpTag();
    }
    void ShowFullscreen(bool on) override { mDialog.ShowFullscreen(TFT_STATE_IO, on); }
    void SetFullscreen(bool on) override { mDialog.SetFullscreen(TFT_STATE_IO, on); }

private:
    // Borrowed, so the dialog must outlive this adapter.
    cUserInterfaceDialog& mDialog;
    // May be null. It is fixed at construction, so a push and its later pop either both reach the
    // help stack or are both dropped.
    iOverrideHelpTags* mHelp;
};
} // namespace IOForm

cIOForm::cIOForm(const sIOFormServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    mHelpKey = QStringLiteral("IO");
    mHelpSubKey = QStringLiteral("IO-Outputs");
    setObjectName(QStringLiteral("IOForm"));
    // Before the options: their panel finds the setup switch through them.
    if (services.mUI)
        cUIServices::Attach(this, services.mUI);
    // Built ahead, the form is made in parts, each in a step of its own: the
    // name and colour popup, the patching matrix, then the options panel.
    std::vector<cScreensAhead::tPart> parts;
    // The order matters: the options part connects to mWidget and sets its modes, so the matrix
    // must exist by then.
    parts.emplace_back([this] { CreateUI(); });
    parts.emplace_back([this] { CreateMatrix(); });
    parts.emplace_back([this] { CreateSetupMenuPopup(); });
    cScreensAhead::BuildInParts(this, std::move(parts));
}

// Closes a popup that is still open. The null test covers a form destroyed before CreateUI has
// run.
cIOForm::~cIOForm()
{
    if (mNameAndColour && mNameAndColour->isVisible())
        mNameAndColour->Close();
}

// Each source is asked for separately, and one that is absent leaves its fields as they were
// created. mWindow is not filled in here, so Window() looks the window up on first use.
sIOFormServices cIOForm::ServicesOf(cTouchScreenServices& touchScreen)
{
    sIOFormServices services;
    services.mUI = &touchScreen;
    services.mScreen.mEnginePrefix = touchScreen.GetEnginePrefix().toStdString();
    services.mNameEditor = touchScreen.GetNameEditorServices();
    sIOPatchModel& model = services.mScreen.mModel;
    if (const iUISendReceivePoints* points = touchScreen.GetSendReceivePoints())
        model.mPoints = points->GetAudioSendReceivePointManager();
    if (iUIChannels* channels = touchScreen.GetChannels())
    {
        model.mChannels = channels->GetChannelManager();
        services.mScreen.mConfigurationSource = channels->ChannelSignals();
    }
    if (const iUISockets* sockets = touchScreen.GetSockets())
        model.mSockets = sockets->GetSocketModel() ? sockets->GetSocketModel()->GetSocketManager() : nullptr;
    if (const iUIMixModel* mix = touchScreen.GetMixModel())
        model.mPAFL = mix->GetPAFLManager();
    // The grids' FX units are the rack's.
    const iUIFXRackSource* source = touchScreen.GetFXRackSource();
    // A missing source, a missing rack and a rack of another type all end as null, and the grids
    // then get no FX units.
    if (const auto* rack = source ? dynamic_cast<const cFXRack*>(source->GetFXRack()) : nullptr)
    {
        // The model holds only a raw pointer, and the shared pointer beside it owns the units.
        // Copies of the services share that owner, so the copy in the form keeps the pointer
        // valid; a copy of the model alone would not.
        services.mFXUnits = std::make_shared<cIOFXRackUnits>(*rack);
        model.mFXUnits = services.mFXUnits.get();
    }
    if (const iUIUserProfiles* profiles = touchScreen.GetUserProfiles())
        services.mScreen.mProfiles = profiles->GetUIUserProfileManager();
    if (const iUISystemStatus* status = touchScreen.GetSystemStatus())
        services.mScreen.mCards = status->GetUIOptionCardManager();
    services.mScreen.mControllers = touchScreen.GetControllers();
    if (const iUIPreferences* preferences = touchScreen.GetPreferences())
        services.mPreferences = preferences->GetPreferencesManagerClient();
    return services;
}

void cIOForm::CreateUI()
{
    using namespace IOForm;
    mFullScreen = false;
    setFixedSize(Scaled(790), Scaled(600));
    mNameAndColour = new cNameAndColourPopup(this, mServices.mNameEditor, true);
    mNameAndColour->setObjectName(QStringLiteral("IONameandColourPopup"));
    mNameAndColour->SetFormBase(this);
    mNameAndColour->hide();
}

void cIOForm::CreateMatrix()
{
    mWidget = new cPatchingMatrixWidget(mServices.mScreen, this);
    connect(mWidget, &cPatchingMatrixWidget::showNameAndColourPopup, this, &cIOForm::showNameAndColourPopup);
    connect(mWidget, &cPatchingMatrixWidget::InputOutputTabChanged, this, &cIOForm::UpdateHelpForTab);
}

// Needs mWidget, so it runs after CreateMatrix. The options form emits its signals while it is
// being constructed, before the connections below exist, which is why the starting values are read
// through its getters.
void cIOForm::CreateSetupMenuPopup()
{
    using namespace IOForm;
    const QString title = tr("IO Patching Options");
    mMenu = new cFormContextMenu(QSize(Scaled(400), Scaled(350)), this, title, Qt::Vertical,
                                 QColor(0, 0, 255, 190).darker(200), false);
    mMenu->SetMenuPanelTitle(title);
    mMenu->mHelpKey = QStringLiteral("IOPatchOptions");
    SetContextMenu(mMenu);
    mOptions = new cIOOptionsForm(mServices.mPreferences, mMenu->GetMenuPanel());
    AddChildForm(mOptions);
    mOptions->setGeometry(0, 0, Scaled(400), Scaled(350));
    mOptions->show();
    connect(mOptions, &cIOOptionsForm::WarnReassignChanged, mWidget, &cPatchingMatrixWidget::setWarnReassign);
    connect(mOptions, &cIOOptionsForm::AssignModeChanged, mWidget, &cPatchingMatrixWidget::setAssignMode);
    connect(mOptions, &cIOOptionsForm::RadioModeChanged, mWidget, &cPatchingMatrixWidget::setRadioMode);
    connect(mOptions, &cIOOptionsForm::FullScreenChanged, this, &cIOForm::ShowFullScreen);
    mWidget->setWarnReassign(mOptions->GetWarnReassign());
    mWidget->setAssignMode(mOptions->GetAssignMode());
    mWidget->setRadioMode(mOptions->GetRadioMode());
    const bool fullScreen = mOptions->GetFullScreen();
    // Queued because the switch hides, resizes and shows this form and its parent, which has to
    // wait until construction has returned to the event loop. With the form as context, the call
    // is dropped if the form is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, fullScreen] { ShowFullScreen(fullScreen); }, Qt::QueuedConnection);
}

// A window given in the services wins; otherwise the adapter is made once and kept for the life of
// the form. A failed search is not remembered, so the next call searches again and logs again.
// Callers must test for null.
iIOFormWindow* cIOForm::Window()
{
    if (mServices.mWindow)
        return mServices.mWindow;
    if (!mOwnWindow)
        if (auto* dialog = dynamic_cast<cUserInterfaceDialog*>(cUIServices::GlobalLayerFor(this)))
            mOwnWindow = std::make_unique<IOForm::cDialogWindow>(*dialog, cFormContextMenu::ServicesOf(this).mHelp);
    if (!mOwnWindow)
        KV_ERR("cIOForm: no touch-screen window; help and full screen are left alone");
    return mOwnWindow.get();
}

// The tag follows the current tab, for example "IO-Inputs-FullScreen". The flag is set only if
// there was a window to push to, so a later pop cannot take a tag that was never pushed.
void cIOForm::PushOverride()
{
    if (iIOFormWindow* window = Window())
    {
        window->PushOverrideHelpTag(mHelpSubKey + QStringLiteral("-FullScreen"));
        mOverridePushed = true;
    }
}

void cIOForm::PopOverride()
{
    // Only the tag this form pushed: another form's stays.
    if (!mOverridePushed)
        return;
    if (iIOFormWindow* window = Window())
        window->PopOverrideHelpTag();
    mOverridePushed = false;
}

// Needs the matrix to be built. A state without a case here is logged and changes nothing.
void cIOForm::SetScreenState(eScreenState state)
{
    switch (int(state))
    {
    case 7:
        mWidget->RequestUSBOutputState();
        break;
    case 8:
        mWidget->RequestUSBInputState();
        break;
    case 15:
        mWidget->RequestVirtualSoundCheckState();
        break;
    default:
        KV_ERR("SetScreenState(%d) called on cIOForm. Inappropriate state for this form.", int(state));
        break;
    }
}

// Resizes from the inside out while the form is hidden: the widget, the form, its holder, and then
// the menu, which must see the final size. The caller sets mFullScreen first, because
// GetContextMenuSetupGeometry reads that field and not the argument.
void cIOForm::ApplyFullScreen(bool on)
{
    using namespace IOForm;
    hide();
    mWidget->setFullScreen(on);
    const QSize size = on ? QSize(Scaled(1024), Scaled(768)) : QSize(Scaled(790), Scaled(600));
    mWidget->setFixedSize(size);
    setFixedSize(size);
    if (QWidget* holder = parentWidget())
        holder->setFixedSize(size);
    mMenu->ParentWidgetResized();
    // While the form is hidden the window only records the mode, so another screen is not
    // switched.
    if (iIOFormWindow* window = Window())
        mShown ? window->ShowFullscreen(on) : window->SetFullscreen(on);
    show();
}

// Applies the stored mode again, without the unchanged test in ShowFullScreen and without touching
// the help tags.
void cIOForm::InitFullScreen()
{
    ApplyFullScreen(mFullScreen);
}

// An unchanged value stops here, as the queued start-up call does when the preference is off.
// While the form is hidden no tag is pushed; AboutToShowForm does that later from mFullScreen.
void cIOForm::ShowFullScreen(bool on)
{
    if (on == mFullScreen)
        return;
    mFullScreen = on;
    // Turned from inside the open options panel: the screen's tag goes
    // under the panel's, which keeps its place until the panel closes.
    if (mShown)
        mMenu->KeepHelpTagOnTop([this, on] {
            if (on)
            {
                PushOverride();
                mMenu->mHelpKey = QStringLiteral("IOPatchOptions-FullScreen");
            }
            else
            {
                PopOverride();
                mMenu->mHelpKey = QStringLiteral("IOPatchOptions");
            }
        });
    ApplyFullScreen(on);
}

// mHelpSubKey changes first, since PushOverride builds the new tag from it. The pop names no tag,
// so it must come before the push or it would take the new one. Outside full screen there is no
// tag to replace, and the new key simply waits for the next push.
void cIOForm::UpdateHelpForTab(cPatchingMatrixWidget::eTabType tab)
{
    if (iIOFormWindow* window = Window())
        window->HideHelp();
    mHelpSubKey = QLatin1String(IOForm::TabTag(int(tab)));
    if (mFullScreen && mShown)
        mMenu->KeepHelpTagOnTop([this] {
            PopOverride();
            PushOverride();
        });
}

void cIOForm::AboutToShowForm()
{
    mShown = true;
    // Shown again without a hide: the tag is on the stack already.
    if (mFullScreen && !mOverridePushed)
        PushOverride();
    cFormBase::AboutToShowForm();
}

// mFullScreen keeps its value here, so the tag popped at the end is pushed again when the form is
// next shown.
void cIOForm::AboutToHideForm()
{
    mShown = false;
    if (mNameAndColour->isVisible())
        mNameAndColour->Close();
    cFormBase::AboutToHideForm();
    if (mFullScreen)
        PopOverride();
}

// QRect takes its bottom right corner as inclusive, hence the -1. At a factor of 1 the slot gives
// (0, 40) to (789, 639), which is 790 x 600, and full screen gives (0, 40) to (1023, 767), which
// is 1024 x 728.
QRect cIOForm::GetContextMenuSetupGeometry()
{
    using namespace IOForm;
    const int top = Truncated(40);
    if (mFullScreen)
        return QRect(QPoint(0, top), QPoint(Scaled(1024) - 1, Scaled(768) - 1));
    return QRect(QPoint(0, top), QPoint(Truncated(790) - 1, top + Truncated(600) - 1));
}

// cNumberOfUserPermissions stands for "no permission applies"; callers must test for it before
// asking a profile.
eUserPermissions cIOForm::NameAndColourPermissionForChannel(cChannel* channel)
{
    if (!channel)
        return eUserPermissions(cNumberOfUserPermissions);
    // Tested before the type, so an FX send needs the FX permission whatever channel type it
    // reports.
    if (channel->IsFXSend())
        return eUserPermissionFXNameAndColour;
    switch (channel->GetChannelType())
    {
    case cChannel::CHANNEL_TYPE_INPUT:
        return eUserPermissionInputNameAndColour;
    case cChannel::CHANNEL_TYPE_MIX:
        return eUserPermissionMixNameAndColour;
    case cChannel::CHANNEL_TYPE_FX_RETURN:
        return eUserPermissionFXNameAndColour;
    case cChannel::CHANNEL_TYPE_DCA:
        return eUserPermissionDCANameAndColour;
    case cChannel::CHANNEL_TYPE_MONITOR:
        return eUserPermissionAudioSettings;
    case cChannel::CHANNEL_TYPE_MIDI:
        return eUserPermissionMIDINameAndColour;
    default:
        KV_ERR("No name and colour permission for this channel type (%s)", qPrintable(channel->GetChannelTypeName()));
        return eUserPermissions(cNumberOfUserPermissions);
    }
}

void cIOForm::showNameAndColourPopup(cChannel* channel)
{
    if (!channel)
        return;
    cUIUserProfileManager* profiles = mServices.mScreen.mProfiles;
    const eUserPermissions permission = NameAndColourPermissionForChannel(channel);
    // Without a profile manager every channel that has a permission of its own may be edited.
    if (permission >= eUserPermissions(cNumberOfUserPermissions) ||
        (profiles && !profiles->GetCurrentUserPermission(permission)))
        return;
    // Connected once, at the first popup allowed; a second connection would run the slot twice for
    // each change.
    if (profiles && !mFollowingPermissions)
    {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cIOForm::UserPermissionChanged);
        mFollowingPermissions = true;
    }
    // The right-hand side of a pair opens the popup on its partner. A channel without a partner is
    // kept as it is.
    if (!channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    // A QPointer, so it turns null if the channel is deleted while the popup is open.
    mPopupChannel = channel;
    mNameAndColour->ChangeChannel(channel);
    mNameAndColour->Display();
}

// Closes the popup only when the permission withdrawn is the one its channel needs: with an input
// channel open, losing the mix permission leaves it alone.
void cIOForm::UserPermissionChanged(bool granted, eUserPermissions permission)
{
    if (!granted && mPopupChannel && mNameAndColour->isVisible() &&
        permission == NameAndColourPermissionForChannel(mPopupChannel))
        mNameAndColour->Close();
}
