/*
 * Lets the user open another show and copy its scenes into the local scenes by dragging rows from
 * the show list to the local list. Opening a show runs from ShowSelected through the client to
 * LoadShowResponse, which fills the show list. An import runs from ItemDropped to ImportScene,
 * which may stop for a locked scene or an overwrite question before the client is called, and ends
 * in ImportSceneResponse. mOpeningShow marks the first wait and the pending source and destination
 * mark the second. Both waits share one answer timer, so whichever ends first must leave the timer
 * running for the other.
 */
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace SceneImportFormDetail
{
constexpr char cContext[] = "cSceneImportForm";
// The button label is looked up under a context of its own, separate from the form's other texts.
constexpr char cButtons[] = "cUICommonTr";
constexpr int cLabelStyle = 1;
constexpr int cListWidth = 314;
constexpr int cLabelHeight = 30;

QString Tr(const char* source, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, source, comment);
}

// Rounds to the nearest pixel instead of cutting off: 55 at a factor of 1.25 is 68.75 and becomes
// 69.
int Scaled(int value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}

const sFontStyle& Font(const iUIStyles& styles, int style)
{
    return styles.TouchScreenFonts()->Style(style);
}

// SetFontStyles takes its fonts by position, in the order selected, normal, touched, inactive.
void SetListFonts(const iUIStyles& styles, cListboxWidget* list)
{
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    list->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    list->SetDisableOverlay(false);
}

cTextDisplay* Label(const iUIStyles& styles, const QString& text, const char* name, QWidget* parent)
{
    auto* label = new cTextDisplay(text, Font(styles, cLabelStyle), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumHeight(cLabelHeight);
    return label;
}
} // namespace SceneImportFormDetail

// The creation steps depend on each other. The drivers and rows need the lists from CreateUI, and
// ConnectSignalSlots needs both the load button and the confirmation switch from the options menu.
// The timer can come last because the client's answers arrive queued and so cannot reach a slot
// before the constructor has returned.
cSceneImportForm::cSceneImportForm(const cTouchScreenServices& services, cSceneImportManagerClient* Client,
                                   QWidget* Parent, std::unique_ptr<iSceneImportShowChooser> chooser)
    : cFormBase(Parent)
    , mServices(services)
    , mClient(Client)
    , mChooser(std::move(chooser))
{
    setObjectName(QStringLiteral("SceneImportForm"));
    mHelpKey = QStringLiteral("SceneImportForm");
    resize(808, 559);
    CreateUI();
    // Scales what CreateUI laid out in unscaled sizes. The options menu is built after this pass
    // and therefore applies Scaled to its own sizes.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateSetupMenuPopup();
    CreateDrivers();
    CreateAllScenesList();
    ConnectSignalSlots();
    CreatePermissionBlockingWidgets();
    mAnswerTimer = new QTimer(this);
    mAnswerTimer->setSingleShot(true);
    mAnswerTimer->setInterval(cAnswerTimeoutMs);
    connect(mAnswerTimer, &QTimer::timeout, this, &cSceneImportForm::AnswerTimedOut);
}

cSceneImportForm::~cSceneImportForm()
{
    // The options panel watches this form's events: it goes first.
    delete mOptions;
    mOptions = nullptr;
    // The two lists are emptied differently because their rows have different owners. The local
    // rows belong to mLocalRows, so they are only detached here and deleted just below; the show
    // rows belong to their list, which deletes them itself. Detaching first keeps the local list
    // from holding pointers to deleted rows.
    mLocalList->RemoveAllItems();
    mShowList->RemoveAndDeleteAllItems();
    qDeleteAll(mLocalRows);
    // The drivers leave the network under the dispatch lock.
    cSyscallPollLocker lock;
    // The drivers wrap the two list boxes, so they are deleted here while the lists still exist;
    // the lists are child widgets and go later, in the base class destructor.
    delete mLocalDriver;
    delete mShowDriver;
}

void cSceneImportForm::CreateUI()
{
    using namespace SceneImportFormDetail;
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(10, 13, 10, 10);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    outer->addWidget(mMainPanel);
    auto* columns = new QHBoxLayout(mMainPanel);
    columns->setSpacing(6);
    columns->setContentsMargins(10, 10, 10, 10);

    auto* local = new QVBoxLayout();
    local->setObjectName(QStringLiteral("mLocalScenesLayout"));
    mLocalScenesLabel = Label(mServices.GetStyles(), Tr("Local Scenes"), "mLocalScenesLabel", mMainPanel);
    mLocalList = new cDragAndDropListboxWidget(mMainPanel);
    mLocalList->setObjectName(QStringLiteral("mLocalScenesListBox"));
    mLocalList->setMinimumWidth(cListWidth);
    local->addWidget(mLocalScenesLabel);
    local->addWidget(mLocalList, 1);
    columns->addLayout(local);

    auto* buttons = new QVBoxLayout();
    buttons->setObjectName(QStringLiteral("mButtonsLayout"));
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 35, 0, 0);
    mLoadShowButton = new cSwitchWidget(mMainPanel);
    mLoadShowButton->setObjectName(QStringLiteral("mLoadShowButton"));
    mLoadShowButton->setFixedSize(110, 30);
    SetSwitchWidgetStyleAndFonts(mLoadShowButton, QStringLiteral("MOMENTARY_YELLOW"));
    mLoadShowButton->SetLabelText(QCoreApplication::translate(cButtons, "Select Show", "Button label"));
    // Equal expanding spacers above and below keep the button in the middle of its column, under
    // the 35 pixel top margin.
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttons->addWidget(mLoadShowButton);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(buttons);

    auto* show = new QVBoxLayout();
    show->setObjectName(QStringLiteral("mShowScenesLayout"));
    mShowScenesLabel = Label(mServices.GetStyles(), Tr("No Show Selected"), "mShowScenesLabel", mMainPanel);
    mShowList = new cDragAndDropListboxWidget(mMainPanel);
    mShowList->setObjectName(QStringLiteral("mShowScenesListbox"));
    mShowList->setMinimumWidth(cListWidth);
    show->addWidget(mShowScenesLabel);
    show->addWidget(mShowList, 1);
    columns->addLayout(show);
    // A child of the show list itself, so it lies over the empty list area. ResetShowSceneList and
    // LoadHeaderList show it just when the list has no rows.
    mLoadShowLabel =
        new cTextDisplay(QStringLiteral("No Show Selected"), Font(mServices.GetStyles(), cLabelStyle), mShowList);
    mLoadShowLabel->setObjectName(QStringLiteral("mLoadShowLabel"));
    mLoadShowLabel->setGeometry(0, 227, cListWidth, cLabelHeight);

    SetListFonts(mServices.GetStyles(), mLocalList);
    SetListFonts(mServices.GetStyles(), mShowList);
    // Dragging goes one way: the show list is the source, and drops on the local list are reported
    // to this form's ItemDropped. The show list stays disabled until a show has filled it.
    mLocalList->mListener = this;
    mShowList->mDragEnabled = true;
    mShowList->setEnabled(false);
}

// Passes this form as the popup's first argument, and ActionPopupResult handles the results. yesNo
// chooses between a Yes/No question and a plain OK notice.
cPopupMessage* cSceneImportForm::MakePopup(const char* name, const QString& title, const QString& message, bool yesNo)
{
    auto* popup = new cPopupMessage(this, title, message, yesNo ? PM_YES_NO : PM_OK_ONLY, WARNING_ICON, true, true,
                                    nullptr, false);
    popup->setObjectName(QString::fromLatin1(name));
    return popup;
}

void cSceneImportForm::CreatePopups()
{
    using namespace SceneImportFormDetail;
    // These four texts never change, so the popups are built once and shown again when needed. The
    // locked and overwrite popups name a scene and are built afresh each time instead.
    mPermissionBlockedPopup = MakePopup("PermissionBlockedPopup", Tr("User Permissions"),
                                        Tr("Current user does not have permission to modify these settings"), false);
    mLoadShowDiskErrorPopup =
        MakePopup("LoadShowDiskErrorPopup", Tr("Error Opening"), Tr("Unable to open show due to a disk error"), false);
    mLoadShowInvalidVersionPopup =
        MakePopup("LoadShowInvalidVersionPopup", Tr("Error Opening"), Tr("Invalid show version"), false);
    mImportSceneDiskErrorPopup = MakePopup("ImportSceneDiskErrorPopup", Tr("Error Importing"),
                                           Tr("Unable to import scene due to a disk error"), false);
}

void cSceneImportForm::CreateSetupMenuPopup()
{
    using namespace SceneImportFormDetail;
    // The tab in the options' own blue, as on every other form: it covers
    // the form while the surface's Setup key is on.
    mOptions = new cFormContextMenu(QSize(Scaled(220), Scaled(140)), this, Tr("Scene Import Options"), Qt::Vertical,
                                    QColor(0, 0, 255, 190).darker(200), false);
    mOptions->SetMenuPanelTitle(Tr("Scene Import Options"));
    mOptions->SetPermission(eUserPermissionSceneEdit);
    mOptions->mHelpKey = QStringLiteral("SceneImportSetup");
    QWidget* panel = mOptions->GetMenuPanel();
    mConfirmationSwitch = new cSwitchWidget(panel);
    mConfirmationSwitch->setObjectName(QStringLiteral("SceneImportConfirmationSwitch"));
    SetSwitchWidgetStyleAndFonts(mConfirmationSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mConfirmationSwitch->setFixedSize(Scaled(55), Scaled(30));
    auto* holder = new cLabeledComponent(panel);
    holder->Init(Tr("Scene Overwrite\nConfirmation"), Font(mServices.GetStyles(), cLabelStyle), mConfirmationSwitch, 2,
                 LABEL_ABOVE);
    holder->setGeometry(Scaled(40), Scaled(48), Scaled(140), Scaled(80));
    // The switch takes the stored preference before ConnectSignalSlots ties it to the preferences
    // client, so this first setting is not written back as a user's change.
    if (cPreferencesManagerClient* preferences = Preferences())
        mConfirmationSwitch->SetState(
            preferences->GetPreference(PreferencesManagerProtocol::sPreference::SceneImportConfirmation) ? 1 : 0);
}

void cSceneImportForm::CreateDrivers()
{
    // Without a controller manager no drivers are made, and the lists work by touch alone.
    cExternalControllerManager* controller = mServices.GetControllers();
    if (!controller)
        return;
    // Creating the drivers needs the dispatch lock just as deleting them does in the destructor.
    cSyscallPollLocker lock;
    mLocalDriver = new cListboxControlDriverWrapper(mLocalList, "Scene Import Local List", controller,
                                                    cListboxControlDriverWrapper::DELTA_DRIVER);
    mShowDriver = new cListboxControlDriverWrapper(mShowList, "Scene Import Show List", controller,
                                                   cListboxControlDriverWrapper::DELTA_DRIVER);
}

// Creates one row per scene in scene order, so a row's index in mLocalRows is its scene number.
// The rows are added with AddItemLater and the list is refreshed once at the end, not once per
// row.
void cSceneImportForm::CreateAllScenesList()
{
    for (int scene = 0; scene < cSceneCount; ++scene)
    {
        mLocalRows[size_t(scene)] =
            ScenesScreen::MakeSceneRow(UWORD(scene), this, ScenesScreen::eSceneRows::eAllScenes);
        mLocalList->AddItemLater(mLocalRows[size_t(scene)]);
    }
    mLocalList->UpdateList();
}

void cSceneImportForm::ConnectSignalSlots()
{
    if (mClient)
    {
        // Queued, so an answer is handled from the event loop after the call that asked for it has
        // returned and set its state.
        connect(mClient, &cSceneImportManagerClient::LoadShowResultReceived, this, &cSceneImportForm::LoadShowResponse,
                Qt::QueuedConnection);
        connect(mClient, &cSceneImportManagerClient::ImportSceneResultReceived, this,
                &cSceneImportForm::ImportSceneResponse, Qt::QueuedConnection);
    }
    connect(mLoadShowButton, &cSwitchWidget::Released, this, &cSceneImportForm::LoadShowButtonPressed);
    if (cPreferencesManagerClient* preferences = Preferences())
    {
        // The switch and the preference follow each other: a change made elsewhere arrives here
        // and moves the switch, and moving the switch stores the preference through the next
        // connection.
        connect(preferences, &cPreferencesManagerClient::SceneImportConfirmationChange, this,
                &cSceneImportForm::SceneImportConfirmationChange, Qt::QueuedConnection);
        connect(mConfirmationSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetSceneImportConfirmation);
    }
}

void cSceneImportForm::CreatePermissionBlockingWidgets()
{
    // Covers only the load button. Drops do not pass through it, so ItemDropped checks the same
    // permission itself.
    mLoadShowBlocker = new cPermissionBlockingWidget(mLoadShowButton, this, eUserPermissionSceneEdit);
}

cPreferencesManagerClient* cSceneImportForm::Preferences() const
{
    return ScenesScreen::Preferences(mServices, nullptr);
}

// Applies to both opening a show and importing a scene, as they share the timer. If a wait is
// running, Qt starts it again with the new interval.
void cSceneImportForm::SetAnswerTimeoutMs(int milliseconds)
{
    mAnswerTimer->setInterval(milliseconds);
}

// Returns the first popup on display in the order listed, or null when none is. The null tests
// matter because the locked and overwrite popups do not exist until first needed.
cPopupMessage* cSceneImportForm::GetShownPopup() const
{
    for (cPopupMessage* popup :
         {mPermissionBlockedPopup.data(), mLoadShowDiskErrorPopup.data(), mLoadShowInvalidVersionPopup.data(),
          mImportSceneDiskErrorPopup.data(), mSceneLockedPopup.data(), mOverwriteConfirmationPopup.data()})
        if (popup && popup->IsDisplaying())
            return popup;
    return nullptr;
}

void cSceneImportForm::ShowPopup(cPopupMessage* popup)
{
    if (popup)
        popup->Display();
}

void cSceneImportForm::LoadShowButtonPressed()
{
    if (mChooser)
        mChooser->Display();
}

// Starts the wait for a show. The button is disabled so that no second show can be chosen
// meanwhile; LoadShowResponse or AnswerTimedOut enables it again. With no client nothing is sent,
// and the timeout ends the wait.
void cSceneImportForm::ShowSelected(sShowKey ShowKey)
{
    mShowScenesLabel->SetText(QStringLiteral("Selected Show: %1").arg(ShowKey.mName));
    // Clears the previous show's rows straight away, so scenes of the old show cannot be dragged
    // while the new one is loading.
    ResetShowSceneList();
    mLoadShowLabel->SetText(QStringLiteral("Opening Show..."));
    mLoadShowButton->setEnabled(false);
    // Has to be set before the request, because LoadShowResponse discards any result that arrives
    // while this is false.
    mOpeningShow = true;
    mAnswerTimer->start();
    if (mClient)
        mClient->LoadShow(ShowKey);
}

// Leaves the list and its overlay label consistent: an empty list is disabled and shows the label,
// a filled one is enabled and hides it.
void cSceneImportForm::ResetShowSceneList()
{
    mShowList->RemoveAndDeleteAllItems();
    mShowList->UpdateList();
    const bool empty = mShowList->GetNumberOfItems() == 0;
    mShowList->setEnabled(!empty);
    mLoadShowLabel->setVisible(empty);
}

// Returns the show side to its starting state. It leaves mOpeningShow alone, so both callers clear
// that flag first.
void cSceneImportForm::NoShow()
{
    using namespace SceneImportFormDetail;
    mShowScenesLabel->SetText(Tr("No Show Selected"));
    mLoadShowLabel->SetText(QStringLiteral("No Show Selected"));
    mLoadShowButton->setEnabled(true);
    ResetShowSceneList();
}

void cSceneImportForm::LoadShowResponse(eLoadShowResult Result)
{
    if (!mOpeningShow)
    {
        // Given up on, or never asked for: the show side stays as it is.
        KV_TRACE("Load show result %d without a show being opened", int(Result));
        return;
    }
    // Switching on the raw byte lets a value outside the known results reach the default branch.
    switch (UBYTE(Result))
    {
    case 0:
        mOpeningShow = false;
        // An import may still be waiting on the same timer, so it is stopped only when none is
        // pending.
        if (!IsImportPending())
            mAnswerTimer->stop();
        mLoadShowButton->setEnabled(true);
        LoadHeaderList();
        return;
    case 1:
    case 2:
        mOpeningShow = false;
        if (!IsImportPending())
            mAnswerTimer->stop();
        // The texts and list are reset before the popup appears, so the form already reads as
        // having no show behind it.
        NoShow();
        ShowPopup(UBYTE(Result) == 1 ? mLoadShowDiskErrorPopup : mLoadShowInvalidVersionPopup);
        return;
    default:
        // The flag and the timer are left as they are, so an unknown result does not end the wait;
        // AnswerTimedOut does that later.
        KV_ERR("Unhandled load show response.");
        return;
    }
}

// Adds a row per scene in scene order, so the row index that ItemDropped reads from a drag can be
// used directly as the source scene number.
void cSceneImportForm::LoadHeaderList()
{
    ResetShowSceneList();
    if (mClient)
        for (int scene = 0; scene < cSceneCount; ++scene)
            mShowList->AddItemLater(
                new cSceneHeaderListWidgetPainter(UWORD(scene), mClient->GetSceneHeader(UWORD(scene)), nullptr));
    mShowList->UpdateList();
    const bool empty = mShowList->GetNumberOfItems() == 0;
    if (empty)
        KV_ERR("Scene list is empty.");
    mShowList->setEnabled(!empty);
    mLoadShowLabel->setVisible(empty);
}

// Turns a drop into a source and destination pair and starts the import. A drop of show row 3 on
// local row 7 sets source 3 and destination 7, and that pair stays set until the import is
// answered, refused or timed out.
void cSceneImportForm::ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event)
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    if (permissions && !permissions->GetCurrentUserPermission(eUserPermissionSceneEdit))
    {
        ShowPopup(mPermissionBlockedPopup);
        return;
    }
    // One import at a time: a second drop would take the first one's answer.
    if (IsImportPending())
    {
        KV_TRACE("Scene import drop ignored while scene %d is being imported", int(mPendingDestination));
        return;
    }
    const int source = cDragAndDropListboxWidget::DroppedRow(event);
    // A negative row means that the drop gave no usable source row.
    if (source < 0)
        return;
    // Half a row height is added before the lookup: with rows 40 high, a drop at 100.4 rounds to
    // 100 and is looked up at 120.
    const int y = int(std::lround(event->posF().y())) + list->GetItemHeight() / 2;
    const int destination = list->GetIndexOfItemAtLoaction(y, false, false);
    // Both ends are checked before the casts below, as a negative index would turn into a large
    // scene number in a UWORD.
    if (destination < 0 || destination >= cSceneCount || source >= cSceneCount)
        return;
    mPendingSource = UWORD(source);
    mPendingDestination = UWORD(destination);
    ImportScene();
}

// Reads the pending destination, so it must be called before ClearPendingImport. Without a scene
// client the name is empty.
QString cSceneImportForm::DestinationName() const
{
    iUISceneClient* scenes = cUIServices::SceneClientFor(this);
    return scenes ? scenes->GetSceneName(mPendingDestination) : QString();
}

// Checks the pair in order: range, lock, then overwrite question. The locked and overwrite
// branches return with the pair still set, which keeps further drops out while the popup is open;
// ActionPopupResult then clears the pair or sends the import.
void cSceneImportForm::ImportScene()
{
    if (mPendingSource >= cSceneCount || mPendingDestination >= cSceneCount)
    {
        KV_ERR("Invalid Scene Import Number. From: %d To: %d", int(mPendingSource), int(mPendingDestination));
        ClearPendingImport();
        return;
    }
    iUISceneClient* scenes = cUIServices::SceneClientFor(this);
    if (scenes && scenes->GetSceneLocked(iUISceneClient::SIDE_ENGINE, mPendingDestination))
    {
        DisplaySceneLockedPopup();
        return;
    }
    // The stored preference decides whether to ask; the switch on the form stands in only when
    // there is no preferences client.
    cPreferencesManagerClient* preferences = Preferences();
    const bool confirm =
        preferences ? preferences->GetPreference(PreferencesManagerProtocol::sPreference::SceneImportConfirmation)
                    : mConfirmationSwitch->GetStateProperty() != 0;
    // Data on either the engine or the surface side is enough to ask, since the import replaces
    // the scene as a whole.
    const bool holdsData =
        scenes && (scenes->GetSceneExistsWithData(iUISceneClient::SIDE_ENGINE, mPendingDestination) ||
                   scenes->GetSceneExistsWithData(iUISceneClient::SIDE_SURFACE, mPendingDestination));
    if (holdsData && confirm)
    {
        DisplayOverwriteConfirmationPopup();
        return;
    }
    // The wait starts when the request is sent, not at the drop, so time spent on the overwrite
    // question does not count against it.
    mAnswerTimer->start();
    if (mClient)
        mClient->ImportScene(mPendingSource, mPendingDestination);
}

// Closes a displayed popup before deleting it, so that it is not destroyed while still on screen.
// The replacement has already been built by the caller, which means both popups exist for a
// moment.
void cSceneImportForm::ReplacePopup(QPointer<cPopupMessage>& popup, cPopupMessage* replacement)
{
    if (popup)
    {
        if (popup->IsDisplaying())
            popup->Close();
        delete popup.data();
    }
    popup = replacement;
}

void cSceneImportForm::DisplayOverwriteConfirmationPopup()
{
    using namespace SceneImportFormDetail;
    ReplacePopup(mOverwriteConfirmationPopup,
                 MakePopup("OverwriteConfirmationPopup", Tr("Overwrite Scene?"),
                           QStringLiteral("This will overwrite scene \"%1\".\nContinue?").arg(DestinationName()),
                           true));
    ShowPopup(mOverwriteConfirmationPopup);
}

void cSceneImportForm::DisplaySceneLockedPopup()
{
    using namespace SceneImportFormDetail;
    // The name is read while the popup is being built, so the pending destination must still be
    // set at this point. Both ImportScene and ImportSceneResponse rely on that.
    ReplacePopup(
        mSceneLockedPopup,
        MakePopup("ImportSceneScenelockedPopup", Tr("Scene Locked"),
                  QStringLiteral("Unable to import scene because\nscene \"%1\" is locked").arg(DestinationName()),
                  false));
    ShowPopup(mSceneLockedPopup);
}

void cSceneImportForm::ClearPendingImport()
{
    mPendingSource = cNoScene;
    mPendingDestination = cNoScene;
    // A show being opened may still need the shared timer, so it keeps running in that case.
    if (!mOpeningShow)
        mAnswerTimer->stop();
}

void cSceneImportForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == nullptr)
        return;
    // Only the overwrite and locked popups have anything to follow up. The other popups are
    // notices, and closing them changes nothing here.
    if (popup == mOverwriteConfirmationPopup)
    {
        // The pair is checked again: it may have been cleared meanwhile.
        if (result == MESSAGE_RESULT_POSITIVE_ACTION && mPendingSource < cSceneCount &&
            mPendingDestination < cSceneCount)
        {
            // Yes continues where ImportScene stopped to ask, with the same start of the timer and
            // the same request.
            mAnswerTimer->start();
            if (mClient)
                mClient->ImportScene(mPendingSource, mPendingDestination);
        }
        else
        {
            ClearPendingImport();
        }
    }
    else if (popup == mSceneLockedPopup)
    {
        // Closing the notice, with whatever result, gives up the pair and lets the next drop in.
        ClearPendingImport();
    }
}

void cSceneImportForm::ImportSceneResponse(eImportSceneResult Result)
{
    switch (UBYTE(Result))
    {
    case 0:
        break;
    case 1:
        ShowPopup(mImportSceneDiskErrorPopup);
        break;
    case 2:
        // Must come before the clearing below, because the popup text names the pending
        // destination.
        DisplaySceneLockedPopup();
        break;
    default:
        KV_ERR("Unhandled import scene response.");
        break;
    }
    // Runs for unknown results too, so an unexpected answer cannot leave the form refusing drops.
    ClearPendingImport();
}

void cSceneImportForm::SceneImportConfirmationChange(bool State)
{
    mConfirmationSwitch->SetState(State ? 1 : 0);
}

// One expiry ends whichever waits are open, and that can be both. Giving up on a show is reported
// to the user with the disk error popup, while giving up on an import is only logged.
void cSceneImportForm::AnswerTimedOut()
{
    if (mOpeningShow)
    {
        KV_ERR("No answer from the scene import service while opening a show");
        // Cleared first, so a show result that arrives late is ignored by LoadShowResponse and
        // does not fill the list after the user has been told that opening failed.
        mOpeningShow = false;
        NoShow();
        ShowPopup(mLoadShowDiskErrorPopup);
    }
    if (IsImportPending())
    {
        KV_ERR("No answer from the scene import service for the import of scene %d to scene %d", int(mPendingSource),
               int(mPendingDestination));
        ClearPendingImport();
    }
}
