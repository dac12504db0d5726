/*
 * Lets the user pick scenes, a scope and a mode, then has the scene client update those scenes and
 * waits for its completion signal under a timeout. The picked scenes live in the client's
 * ScenesToUpdate list: the selection handlers work out a new list and end in WriteBack, which
 * stores it, refreshes the rows and recomputes the buttons. UpdateButtonStates derives what is
 * enabled from that list, the rows and the scope switches, so it has to follow a change to them.
 * Completion, Cancel and timeout all end in ResetSwitches. The form owns the row painters, which
 * must leave the list widget before they are deleted.
 */
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cSceneUpdateSelectRangeForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ScenesUpdateFormDetail
{
using namespace ScenesScreen;
constexpr char cContext[] = "cScenesUpdateForm";
constexpr char cCommon[] = "cUICommonTr";
constexpr int cLabelStyle = 1;
constexpr int cTitleStyle = 2;

QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}

QString Common(const char* source, const char* comment = "Button label")
{
    return QCoreApplication::translate(cCommon, source, comment);
}

// Makes a panel with a vertical title strip and hands its layout back through row, overwriting
// what row held. The strip is 32 units times the scaling factor, so 48 at a factor of 1.5; the
// UBYTE holds at most 255, which a factor of 8 would exceed.
cStyledPanel* TitledPanel(QWidget* parent, const char* name, const QString& title, QRect geometry, QMargins margins,
                          int spacing, QBoxLayout*& row, bool vertical = false)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    panel->SetFont(Font(cTitleStyle), false);
    panel->SetTitle(title, UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Vertical, Qt::AlignHCenter);
    panel->setGeometry(geometry);
    // The cast gives both branches a common type; QVBoxLayout* and QHBoxLayout* do not convert to
    // each other.
    row = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(panel)) : new QHBoxLayout(panel);
    row->setContentsMargins(margins);
    row->setSpacing(spacing);
    return panel;
}
} // namespace ScenesUpdateFormDetail

// The order of the calls matters. CreateUI makes the widgets that ConnectSignals and FillList use,
// the rows must exist before FillList adds them, and the popups are made after the scaling calls,
// so those calls do not reach them.
cScenesUpdateForm::cScenesUpdateForm(const cTouchScreenServices& services, eTouchScreenType type,
                                     cSceneManagerIntermediateClient* client, QWidget* parent, sScenesScreenParts parts)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
    , mSceneClient(client)
    , mParts(parts)
{
    setObjectName(QString::fromLatin1(cObjectName));
    mHelpSubKey = QStringLiteral("UpdateSceneSafes");
    // Counts a recall made before this page was built; later ones arrive through
    // LastSceneRecalledChanged. RelativeAllowed depends on it.
    mSceneRecalled = mSceneClient && mSceneClient->GetLastSceneRecalled() != ScenesScreen::cNoScene;
    for (UWORD scene = 0; scene < ScenesScreen::cSceneCount; ++scene)
        mAllScenesItems[scene] = ScenesScreen::MakeSceneRow(scene, this, ScenesScreen::eSceneRows::eUpdate);
    UpdateCueListWidgetsToPlaylist();
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignals();
    FillList();
    new cPermissionBlockingWidget(this, eUserPermissionSceneStore);
}

cScenesUpdateForm::~cScenesUpdateForm()
{
    // Emptied first, so the list widget holds no painter that the next two lines delete.
    mSceneList->RemoveAllItems();
    qDeleteAll(mAllScenesItems);
    qDeleteAll(mCueListItems);
    // Stays in scope to the end of the body, so the driver is deleted and its pointer cleared
    // while the locker is held.
    cSyscallPollLocker lock;
    delete mSceneListDriver;
    mSceneListDriver = nullptr;
}

void cScenesUpdateForm::CreateUI()
{
    using namespace ScenesUpdateFormDetail;
    resize(788, 550);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 3, 0, 0);
    auto* base = new cStyledPanel(this);
    base->setObjectName(QStringLiteral("mBasePlatePanel"));
    base->SetStyle(QStringLiteral("TRANSPARENT"), false);
    outer->addWidget(base);
    auto* row = new QHBoxLayout(base);
    row->setContentsMargins(10, 10, 10, 10);
    mListPanel = new cStyledPanel(base);
    mListPanel->setObjectName(QStringLiteral("mListPanel"));
    mListPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mListPanel->setMinimumWidth(340);
    mListPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mControlsPanel = new cStyledPanel(base);
    mControlsPanel->setObjectName(QStringLiteral("mControlsPanel"));
    mControlsPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    row->addWidget(mListPanel);
    row->addWidget(mControlsPanel, 1);

    mSceneList = new cZEMListboxWidget(mListPanel);
    mSceneList->setObjectName(QStringLiteral("mSceneList"));
    mSceneList->setGeometry(10, 49, 320, 481);
    SetListFonts(mSceneList);
    mSceneList->SetDisableOverlay(true);
    const sSceneListChoice choice = MakeSceneListChoice(mListPanel, mSceneList, this, cContext);
    mAllScenesButton = choice.mAllScenes;
    mCurrentPlaylistButton = choice.mCueList;
    mListRadioContainer = choice.mRadio;
    mEmptySceneListInfo = choice.mEmptyHint;
    mEditCueListButton = choice.mEdit;

    // Reused for the panels below: each TitledPanel call points it at the new panel's layout, so a
    // panel's buttons must be added before the next call.
    QBoxLayout* layout = nullptr;
    auto* select = TitledPanel(mControlsPanel, "mSelectScenesPanel", Tr("Select Scenes"), QRect(10, 10, 404, 220),
                               QMargins(36, 5, 5, 5), 5, layout, true);
    auto* first = new QHBoxLayout();
    mSelectScenesAllButton = MakeSwitch(select, "mSelectScenesAllButton", "MOMENTARY_YELLOW", Common("All"), 150, 30);
    mSelectScenesNoneButton =
        MakeSwitch(select, "mSelectScenesNoneButton", "MOMENTARY_YELLOW", Common("None"), 150, 30);
    first->addWidget(mSelectScenesAllButton);
    first->addWidget(mSelectScenesNoneButton);
    auto* second = new QHBoxLayout();
    mSelectScenesRangeModeButton =
        MakeSwitch(select, "mSelectScenesRangeModeButton", "MOMENTARY_YELLOW", Common("Range"), 150, 30);
    second->addWidget(mSelectScenesRangeModeButton);
    second->addStretch(1);
    layout->addLayout(first);
    layout->addLayout(second);
    layout->addStretch(1);

    // Lies over the lower edge of the Select Scenes panel, which spans 10 to 230 while the label
    // starts at 200. Being a later sibling, it is stacked above the panel.
    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(QString(), Font(cLabelStyle), mControlsPanel);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->setGeometry(50, 200, 361, 31);

    TitledPanel(mControlsPanel, "mScopePanel", Tr("Scope"), QRect(10, 245, 404, 80), QMargins(36, 0, 0, 0), 0, layout);
    // parentWidget() of the fresh layout is the panel just made, so the buttons become children of
    // that panel.
    mManualScopeButton =
        MakeSwitch(layout->parentWidget(), "mManualScopeButton", "LATCHING_GREY_GREEN", Common("Manual"), 150, 30);
    mAutoScopeButton =
        MakeSwitch(layout->parentWidget(), "mAutoScopeButton", "LATCHING_GREY_GREEN", Common("Auto Tracking"), 150, 30);
    layout->addWidget(mManualScopeButton, 1);
    layout->addWidget(mAutoScopeButton, 1);

    TitledPanel(mControlsPanel, "mModePanel", Tr("Mode"), QRect(10, 340, 404, 80), QMargins(36, 0, 1, 0), 0, layout);
    mAbsoluteModeButton =
        MakeSwitch(layout->parentWidget(), "mAbsoluteModeButton", "LATCHING_GREY_GREEN", Common("Absolute"), 150, 30);
    mRelativeModeButton =
        MakeSwitch(layout->parentWidget(), "mRelativeModeButton", "LATCHING_GREY_GREEN", Common("Relative"), 150, 30);
    layout->addWidget(mAbsoluteModeButton);
    layout->addWidget(mRelativeModeButton);

    TitledPanel(mControlsPanel, "mUpdatePanel", Tr("Update"), QRect(10, 440, 404, 85), QMargins(36, 0, 1, 0), 0,
                layout);
    mApplyButton = MakeSwitch(layout->parentWidget(), "mApplyButton", "MOMENTARY_DEFAULT", Common("Apply"), 150, 30);
    mCancelButton = MakeSwitch(layout->parentWidget(), "mCancelButton", "MOMENTARY_DEFAULT", Common("Cancel"), 150, 30);
    layout->addWidget(mApplyButton);
    layout->addWidget(mCancelButton);

    // Shares its top edge, 440, with the Update panel and is made after it, so it shows on top.
    // UpdateButtonStates shows it only while Apply is allowed.
    mApplyChangesLabel =
        new cTextDisplay(QStringLiteral("Press Apply to Perform Update"), Font(cLabelStyle), mControlsPanel);
    mApplyChangesLabel->setObjectName(QStringLiteral("mApplyChangesLabel"));
    mApplyChangesLabel->setGeometry(50, 440, 361, 31);
    mApplyChangesLabel->hide();

    for (cSwitchWidget* button : {mRelativeModeButton, mAbsoluteModeButton, mManualScopeButton, mAutoScopeButton})
        button->SetPressActivated(false);

    mSceneListDriver = MakeListDriver(mServices, mSceneList, cListDriverName);
    mSelectRangeForm = new cSceneUpdateSelectRangeForm(mServices, this, mSceneClient);
    // Fills two pointers to one popup: the interface and its form base. Both may stay null when
    // the screen's parts have no such form, so later uses test them first.
    mManualScopeSafesPopup = SceneSafesForms::Make<iUpdateScopePopup>(mParts.mForms, SceneSafesForms::cUpdateScopePopup,
                                                                      this, mManualScopeSafesPopupBase);
    if (mManualScopeSafesPopupBase)
    {
        // In unscaled units the popup reaches from -9 to 799 across and from -9 to 569 down, more
        // than the page's own 788 by 550, so it covers the page.
        mManualScopeSafesPopupBase->setGeometry(-9, -9, 808, 578);
        AddChildForm(mManualScopeSafesPopupBase);
        mManualScopeSafesPopupBase->hide();
        // The popup asks to be closed and this form does the hiding, because closing also restores
        // the help key and picks a mode.
        mManualScopeSafesPopup->mRequestToClose = [this] { ManualScopeSafesPopupClosed(); };
    }
    new cSceneUpdateBlockingWidget(this);
}

// The popups are made once and displayed again as needed. The waiting popup has no buttons, so the
// user cannot dismiss it with one: EndUpdating closes it.
void cScenesUpdateForm::CreatePopups()
{
    using namespace ScenesUpdateFormDetail;
    mAutoScopePopup = new cPopupMessage(this, Tr("Auto Scope Update"), QStringLiteral("Start Tracking Changes?"),
                                        BUTTONS_YES_NO, QUESTION_ICON, true, true, nullptr, false);
    mAutoScopePopup->setObjectName(QStringLiteral("AutoScopeUpdatePopup"));
    mUpdatingScenesPopup = new cPopupMessage(this, Tr("Updating Scenes"),
                                             QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                             BUTTONS_NONE, INFORMATION_ICON, true, true, nullptr, false);
    mUpdatingScenesPopup->setObjectName(QStringLiteral("UpdatingScenesPopup"));
    mRelativeUnavailablePopup = new cPopupMessage(this, Tr("Relative Update Unavailable"),
                                                  Tr("Scene Recall is Required\nBefore Relative Scene Update"),
                                                  BUTTONS_OK, WARNING_ICON, true, true, nullptr, false);
    mRelativeUnavailablePopup->setObjectName(QStringLiteral("RelativeUpdateUnavailablePopup"));
    mUpdateWait = new QTimer(this);
    mUpdateWait->setSingleShot(true);
    connect(mUpdateWait, &QTimer::timeout, this, &cScenesUpdateForm::UpdateTimedOut);
}

void cScenesUpdateForm::ConnectSignals()
{
    // Queued, so the toggle runs from the event loop, after the list has finished handling the
    // click.
    connect(mSceneList, &cListboxWidget::ItemClicked, this, &cScenesUpdateForm::SceneListItemClicked,
            Qt::QueuedConnection);
    connect(mSelectScenesAllButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::SelectScenesAllButtonPressed);
    connect(mSelectScenesNoneButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::SelectScenesNoneButtonPressed);
    connect(mSelectScenesRangeModeButton, &cSwitchWidget::Released, this,
            &cScenesUpdateForm::SelectScenesRangeModePressed);
    connect(mRelativeModeButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::RelativeModeButtonPressed);
    connect(mAbsoluteModeButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::AbsoluteModeButtonPressed);
    connect(mManualScopeButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::ManualScopeButtonPressed);
    connect(mAutoScopeButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::AutoScopeButtonPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::CancelButtonPressed);
    connect(mEditCueListButton, &cSwitchWidget::Released, this, &cScenesUpdateForm::SwitchToCueListEditor);
    connect(mListRadioContainer, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesUpdateForm::SelectedListChanged);
    connect(mSelectRangeForm, &cSceneUpdateSelectRangeForm::DisplayingState, this,
            &cScenesUpdateForm::SceneUpdateSelectRangeFormDisplayStateChange);
    // Without a client the page still works as a set of widgets, but the handlers send and select
    // nothing.
    if (!mSceneClient)
        return;
    using C = cSceneManagerIntermediateClient;
    connect(mSceneClient, qOverload<UWORD>(&C::SceneHeaderChanged), this, &cScenesUpdateForm::SceneHeaderChanged,
            Qt::QueuedConnection);
    connect(mSceneClient, &C::CuelistChanged, this, &cScenesUpdateForm::CuelistChanged, Qt::QueuedConnection);
    // With the default connection type the slot runs directly if the signal is emitted on this
    // form's thread, possibly before the client call that caused it has returned.
    // ApplyButtonPressed therefore shows the wait before it calls the client.
    connect(mSceneClient, &C::ScenesUpdateCompleteSignal, this, &cScenesUpdateForm::SceneUpdateCompleteSlot);
    connect(mSceneClient, &C::SelectedSceneListChanged, this, &cScenesUpdateForm::SelectedSceneListChangedSlot);
    connect(mSceneClient, qOverload<UWORD>(&C::LastRecalledSceneNumberChanged), this,
            &cScenesUpdateForm::LastSceneRecalledChanged, Qt::QueuedConnection);
    connect(mSceneClient, &C::AutoUpdateStatusChangedSignal, this, &cScenesUpdateForm::AutoUpdateStatusChangedSlot);
}

// ---- the rows ----

void cScenesUpdateForm::UpdateCueListWidgetsToPlaylist()
{
    // Rebuilds one painter per cue position. Entries 4, 9, 4 give three rows for two scenes, and a
    // position whose entry is not a valid scene number gets null. The old painters are deleted
    // here, so a caller must first take them out of the list widget if it shows them.
    const ScenesScreen::tCueList entries = ScenesScreen::CopyCueList(mSceneClient);
    for (UWORD position = 0; position < ScenesScreen::cSceneCount; ++position)
    {
        delete mCueListItems[position];
        mCueListItems[position] =
            entries[position] < ScenesScreen::cSceneCount
                ? ScenesScreen::MakeSceneRow(entries[position], this, ScenesScreen::eSceneRows::eUpdate)
                : nullptr;
    }
}

// The radio selection is the form's only record of which list is shown.
bool cScenesUpdateForm::ShowsCueList() const
{
    return mListRadioContainer->GetSelectedButton() == mCurrentPlaylistButton;
}

// Swaps the shown rows without making or deleting painters. Unused cue positions are skipped, so a
// row number is not always a cue position. The buttons come last because they depend on whether
// the list has rows.
void cScenesUpdateForm::FillList()
{
    mSceneList->RemoveAllItems();
    if (ShowsCueList())
    {
        for (cSceneListWidgetPainter* item : mCueListItems)
            if (item)
                mSceneList->AddItemLater(item);
    }
    else
        for (cSceneListWidgetPainter* item : mAllScenesItems)
            mSceneList->AddItemLater(item);
    mSceneList->UpdateList();
    UpdateButtonStates();
}

void cScenesUpdateForm::SelectedListChanged(cSwitchWidget* Button)
{
    if (Button == mAllScenesButton || Button == mCurrentPlaylistButton)
        FillList();
}

void cScenesUpdateForm::SelectedSceneListChangedSlot(bool UseCueList)
{
    // Moves only the radio selection; refilling the list is left to SelectedListChanged, which
    // listens to the radio container.
    ScenesScreen::SelectListButton(mListRadioContainer, mCurrentPlaylistButton, mAllScenesButton, UseCueList);
}

void cScenesUpdateForm::CuelistChanged()
{
    // While all scenes are shown, no cue painter is in the list widget, so the painters can be
    // replaced without touching the list.
    if (!ShowsCueList())
    {
        UpdateCueListWidgetsToPlaylist();
        return;
    }
    // The cue painters are on show here, so they leave the list before the rebuild deletes them;
    // FillList then adds the new ones.
    mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    FillList();
}

void cScenesUpdateForm::SceneHeaderChanged(UWORD)
{
    mSceneList->UpdateList();
}

void cScenesUpdateForm::LastSceneRecalledChanged(UWORD)
{
    mSceneRecalled = true;
}

// Translates a row into a scene number, which differ in the cue list: row 2 may hold scene 40. A
// negative row, a row out of bounds or one without a scene painter gives cNoScene, which
// IsEligible refuses.
UWORD cScenesUpdateForm::SceneOfRow(int row) const
{
    if (row < 0 || !mSceneList->IndexIsInBounds(row))
        return ScenesScreen::cNoScene;
    auto* item = dynamic_cast<cSceneListWidgetPainter*>(mSceneList->GetItems().value(row));
    return item ? item->GetSceneIndex() : ScenesScreen::cNoScene;
}

// A scene can be picked when it is unlocked and at least one of the two data objects holds data
// for it. Data on the surface side alone is enough; a lock rules the scene out whatever it holds.
bool cScenesUpdateForm::IsEligible(UWORD scene) const
{
    if (!mSceneClient || scene >= ScenesScreen::cSceneCount)
        return false;
    return !mSceneClient->DedodUriData().GetSceneLocked(scene) &&
           (mSceneClient->DedodUriData().GetSceneExistsWithData(scene) ||
            mSceneClient->SurfaceData().GetSceneExistsWithData(scene));
}

// Replaces the client's whole list, so callers pass the complete selection and not just the
// additions. Rows and buttons are refreshed after the store because the button states are worked
// out from the stored list.
void cScenesUpdateForm::WriteBack(const QList<int>& scenes)
{
    if (mSceneClient)
        mSceneClient->ScenesToUpdate() = scenes;
    mSceneList->UpdateList();
    UpdateButtonStates();
}

// ---- selecting scenes ----

void cScenesUpdateForm::SceneListItemClicked()
{
    const UWORD scene = SceneOfRow(mSceneList->GetSelectedIndex());
    if (!mSceneClient || scene == ScenesScreen::cNoScene)
        return;
    // A copy is changed and written back whole. Removal is tested first and needs no eligibility,
    // so a scene that was locked after being picked can still be taken out.
    QList<int> scenes = mSceneClient->ScenesToUpdate();
    if (scenes.contains(scene))
        scenes.removeAll(scene);
    else if (IsEligible(scene))
        scenes.append(scene);
    WriteBack(scenes);
}

// Replaces the selection with the eligible scenes of the shown list. With the cue list on show,
// scenes picked earlier that are not in it drop out.
void cScenesUpdateForm::SelectScenesAllButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    QList<int> scenes;
    // A scene at two cue positions is updated once.
    for (int row = 0; row < mSceneList->GetItems().size(); ++row)
    {
        const UWORD scene = SceneOfRow(row);
        if (IsEligible(scene) && !scenes.contains(scene))
            scenes.append(scene);
    }
    WriteBack(scenes);
}

void cScenesUpdateForm::SelectScenesNoneButtonPressed()
{
    mSceneList->SetNoSelectedItem();
    WriteBack({});
}

void cScenesUpdateForm::SelectScenesRangeModePressed()
{
    // The controller is released before the range form opens. The chosen range comes back through
    // the form's DisplayingState signal, not from this call.
    cFormServices::ReleaseExternalController(this);
    mSelectRangeForm->Display();
}

void cScenesUpdateForm::SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges)
{
    // The signal also reports the form opening and a close without applying; only a close with
    // changes goes on.
    if (Display || !ApplyChanges || !mSceneClient)
        return;
    const UWORD from = mSelectRangeForm->GetStartScene();
    const UWORD to = mSelectRangeForm->GetEndScene();
    // Unlike All, a range adds to what is already picked. With 3 and 5 picked, scene 4 locked and
    // the others eligible, a range of 3 to 6 gives 3, 5, 6. Both ends are included, and a start
    // above the end adds nothing.
    QList<int> scenes = mSceneClient->ScenesToUpdate();
    const auto add = [&](UWORD scene) {
        if (scene >= from && scene <= to && IsEligible(scene) && !scenes.contains(scene))
            scenes.append(scene);
    };
    if (ShowsCueList())
    {
        // Walks the rows and not the numbers, so in the cue list only scenes that have a cue are
        // added, in cue order.
        for (int row = 0; row < mSceneList->GetItems().size(); ++row)
            add(SceneOfRow(row));
    }
    else
        for (UWORD scene = from; scene <= to && scene < ScenesScreen::cSceneCount; ++scene)
            add(scene);
    mSceneList->SetNoSelectedItem();
    WriteBack(scenes);
    mSceneList->EnsureIndexIsVisible(from);
}

// ---- button states ----

void cScenesUpdateForm::UpdateButtonStates()
{
    int count = 0;
    bool allLocked = true;
    bool noneWithData = true;
    if (mSceneClient)
        for (int entry : mSceneClient->ScenesToUpdate())
        {
            const auto scene = UWORD(entry);
            const bool locked = mSceneClient->DedodUriData().GetSceneLocked(scene);
            const bool data = mSceneClient->DedodUriData().GetSceneExistsWithData(scene) ||
                              mSceneClient->SurfaceData().GetSceneExistsWithData(scene);
            count += !locked && data ? 1 : 0;
            allLocked = allLocked && locked;
            noneWithData = noneWithData && !data;
        }
    mNumberOfSelectedScenesTextDisplay->SetText(count > 0 ? QStringLiteral("%1 Scenes Selected").arg(count)
                                                          : QStringLiteral("Select Scenes to Update"));
    const bool scopeChosen = IsOn(mManualScopeButton) || IsOn(mAutoScopeButton);
    const bool listed = mSceneClient && !mSceneClient->ScenesToUpdate().isEmpty();
    // No mode is tested here: confirming Auto Tracking or closing the manual scope popup turns
    // Absolute on.
    const bool applyAllowed = scopeChosen && listed && !allLocked && !noneWithData;
    // Selecting depends on rows being shown, not on scenes being picked; an empty list disables
    // All, None and Range and shows the hint instead.
    const bool rows = !mSceneList->GetItems().isEmpty();
    SetButtonsEnabled(rows, scopeChosen, applyAllowed, scopeChosen);
    mEmptySceneListInfo->setVisible(!rows);
    mApplyChangesLabel->setVisible(applyAllowed);
}

void cScenesUpdateForm::SetButtonsEnabled(bool selection, bool modes, bool apply, bool cancel)
{
    for (cSwitchWidget* button : {mSelectScenesAllButton, mSelectScenesNoneButton, mSelectScenesRangeModeButton})
        button->setEnabled(selection);
    // Each scope switch is disabled while the other is on, so changing scope means going through
    // Cancel or a finished update first.
    mManualScopeButton->setEnabled(!IsOn(mAutoScopeButton));
    mAutoScopeButton->setEnabled(!IsOn(mManualScopeButton));
    mRelativeModeButton->setEnabled(modes);
    mAbsoluteModeButton->setEnabled(modes);
    mApplyButton->setEnabled(apply);
    mCancelButton->setEnabled(cancel);
}

void cScenesUpdateForm::SetOn(cSwitchWidget* button, bool on)
{
    button->SetState(on ? 1 : 0);
}

bool cScenesUpdateForm::IsOn(const cSwitchWidget* button) const
{
    return button->GetIsOn();
}

// ---- scope ----

void cScenesUpdateForm::ManualScopeButtonPressed()
{
    // Forced on because the press may have switched the latching button off; pressing a lit Manual
    // thus reopens the popup and keeps the scope.
    SetOn(mManualScopeButton, true);
    if (mSceneClient)
        mSceneClient->SetSceneUpdateManualScope(1);
    // Help is hidden before the key changes, so text for the old key does not stay up.
    // ManualScopeSafesPopupClosed puts the key back.
    cFormServices::HideHelp(this);
    mHelpSubKey = QStringLiteral("ManualScope");
    if (mManualScopeSafesPopupBase)
    {
        mManualScopeSafesPopupBase->show();
        mManualScopeSafesPopupBase->raise();
    }
    UpdateButtonStates();
}

void cScenesUpdateForm::ManualScopeSafesPopupClosed()
{
    cFormServices::HideHelp(this);
    mHelpSubKey = QStringLiteral("UpdateSceneSafes");
    if (mManualScopeSafesPopupBase)
        mManualScopeSafesPopupBase->hide();
    // Must be set before the call, because the handler acts on the switch's state: with Absolute
    // off it would go for Relative instead.
    SetOn(mAbsoluteModeButton, true);
    AbsoluteModeButtonPressed();
}

void cScenesUpdateForm::AutoScopeButtonPressed()
{
    // While tracking runs, a press only relights the switch; it neither asks again nor stops the
    // tracking.
    if (mAutoScopeTracking)
    {
        SetOn(mAutoScopeButton, true);
        return;
    }
    SetOn(mAutoScopeButton, true);
    // The switch is lit while the question stands, but the client hears nothing until
    // ActionPopupResult receives a yes.
    mAutoScopePopup->Display();
}

void cScenesUpdateForm::ActionPopupResult(cPopupMessage* Source, eMessageResult Result)
{
    // The other popups only inform, so their results are ignored.
    if (Source == mAutoScopePopup)
    {
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        {
            // Set before the client call, because AutoUpdateStatusChangedSlot ignores status
            // changes while this is false.
            mAutoScopeTracking = true;
            if (mSceneClient)
                mSceneClient->SetSceneUpdateAutoScope(1);
            mApplyChangesLabel->show();
            // As after the manual popup, Absolute is switched on first so that the handler takes
            // its Absolute branch and tells the client.
            SetOn(mAbsoluteModeButton, true);
            AbsoluteModeButtonPressed();
        }
        else
        {
            // Nothing was started, so only the switch is undone and the client is not called.
            // Manual becomes available again through UpdateButtonStates.
            SetOn(mAutoScopeButton, false);
            mAutoScopeTracking = false;
            UpdateButtonStates();
        }
    }
}

// ---- mode ----

bool cScenesUpdateForm::RelativeAllowed() const
{
    // Only manual scope needs an earlier recall for Relative. With Auto Tracking on, Relative is
    // allowed even if no scene was recalled.
    return mSceneRecalled || !IsOn(mManualScopeButton);
}

// Shows why and puts the pair back to Absolute. The client is sent nothing, so it keeps the mode
// it was last given.
void cScenesUpdateForm::RefuseRelative()
{
    mRelativeUnavailablePopup->Display();
    SetOn(mAbsoluteModeButton, true);
    SetOn(mRelativeModeButton, false);
}

// Reads the switch as the press left it. Pressing an unlit Absolute selects it; pressing a lit one
// turns it off, which counts as choosing Relative, so the pair does not end up with both off. Code
// that calls this directly must set the switch first.
void cScenesUpdateForm::AbsoluteModeButtonPressed()
{
    if (IsOn(mAbsoluteModeButton))
    {
        SetOn(mRelativeModeButton, false);
        if (mSceneClient)
            mSceneClient->SetSceneUpdateAbsoluteMode(1);
    }
    else if (RelativeAllowed())
    {
        SetOn(mRelativeModeButton, true);
        if (mSceneClient)
            mSceneClient->SetSceneUpdateRelativeMode(1);
    }
    else
        RefuseRelative();
    UpdateButtonStates();
}

// The mirror of AbsoluteModeButtonPressed, except that lighting Relative may be refused, while
// turning it off falls back to Absolute without a condition.
void cScenesUpdateForm::RelativeModeButtonPressed()
{
    if (IsOn(mRelativeModeButton))
    {
        // Turned off before the check; if Relative is refused, RefuseRelative turns it on again.
        SetOn(mAbsoluteModeButton, false);
        if (RelativeAllowed())
        {
            if (mSceneClient)
                mSceneClient->SetSceneUpdateRelativeMode(1);
        }
        else
            RefuseRelative();
    }
    else
    {
        SetOn(mAbsoluteModeButton, true);
        if (mSceneClient)
            mSceneClient->SetSceneUpdateAbsoluteMode(1);
    }
    UpdateButtonStates();
}

// ---- apply, completion, cancel ----

void cScenesUpdateForm::ShowUpdating()
{
    mUpdatingScenesPopup->Display();
    const int scenes = mSceneClient ? mSceneClient->ScenesToUpdate().size() : 0;
    // The allowance grows with the selection: ten scenes get the base plus ten times the per-scene
    // time, and no client gives the base alone. Starting a running timer restarts it.
    mUpdateWait->start(cUpdateWaitBaseMs + cUpdateWaitPerSceneMs * scenes);
}

// Stops the timer along with the popup, so a finished update cannot time out afterwards.
void cScenesUpdateForm::EndUpdating()
{
    mUpdateWait->stop();
    mUpdatingScenesPopup->Close();
}

int cScenesUpdateForm::GetUpdateWaitMs() const
{
    // Gives the whole length of the current wait, not the time left, and 0 when no update is
    // pending.
    return mUpdateWait->isActive() ? mUpdateWait->interval() : 0;
}

void cScenesUpdateForm::ApplyButtonPressed()
{
    if (!mSceneClient)
        return;
    // With Auto Tracking the client is given no filters; the null pointers are what sets this call
    // apart from a manual update with a popup.
    if (IsOn(mAutoScopeButton))
    {
        ShowUpdating();
        mSceneClient->ApplySceneUpdate(nullptr, nullptr);
        return;
    }
    mApplyChangesLabel->hide();
    // Comes before the client call, so that a completion signalled during the call finds the popup
    // and timer to end. In the other order the wait would start after the completion and run into
    // its timeout.
    ShowUpdating();
    // The filters stay the popup's; the form only passes the pointers on, and passes null if there
    // is no popup.
    const cDedodUriSceneSafesOrRecallFilter* engine =
        mManualScopeSafesPopup ? mManualScopeSafesPopup->GetDedodUriSceneSafesOrRecallFilter() : nullptr;
    const cSurfaceSceneSafesOrRecallFilter* surface =
        mManualScopeSafesPopup ? mManualScopeSafesPopup->GetSurfaceSceneSafesOrRecallFilter() : nullptr;
    mSceneClient->ApplySceneUpdate(engine, surface);
}

// Returns scope and mode to nothing chosen, which disables Apply, Cancel and the modes. It neither
// calls the client's setters nor clears ScenesToUpdate, so the picked scenes stay picked for
// another update.
void cScenesUpdateForm::ResetSwitches()
{
    for (cSwitchWidget* button : {mRelativeModeButton, mAbsoluteModeButton, mManualScopeButton, mAutoScopeButton})
        SetOn(button, false);
    mAutoScopeTracking = false;
    mApplyChangesLabel->hide();
    UpdateButtonStates();
}

void cScenesUpdateForm::SceneUpdateCompleteSlot()
{
    // The wait ends before the notice appears, so the two popups do not overlap.
    EndUpdating();
    ScenesScreen::TimedPopup(mServices, mParts.mPopup, ScenesUpdateFormDetail::Tr("Scenes Updated"), cScenesUpdatedMs);
    ResetSwitches();
}

// Gives up on the completion signal and then does what Cancel does: both scopes are cleared at the
// client and the switches reset. The timer's interval is still readable after it has fired, so the
// trace shows the real limit.
void cScenesUpdateForm::UpdateTimedOut()
{
    KV_ERR("No scene update completion within %d ms: the update is given up", mUpdateWait->interval());
    EndUpdating();
    CancelButtonPressed();
}

// Takes the timeout path at once while an update is pending and does nothing otherwise.
void cScenesUpdateForm::ExpireUpdateWait()
{
    if (mUpdateWait->isActive())
        UpdateTimedOut();
}

void cScenesUpdateForm::CancelButtonPressed()
{
    if (mSceneClient)
    {
        // Both scopes are cleared whichever was on. If the client reports the end of tracking
        // during the second call, the switches are reset twice, with the same result.
        mSceneClient->SetSceneUpdateManualScope(0);
        mSceneClient->SetSceneUpdateAutoScope(0);
    }
    ResetSwitches();
}

void cScenesUpdateForm::AutoUpdateStatusChangedSlot(bool AutoUpdateActive)
{
    // Only an end of tracking that this form believes is still running matters. After the form's
    // own reset the flag is already false, so a late report changes nothing.
    if (!mAutoScopeTracking || AutoUpdateActive)
        return;
    ResetSwitches();
}

// ---- show, cue-list editor ----

void cScenesUpdateForm::AboutToShowForm()
{
    // Highlights the go row each time the page is shown. This does not pick the scene for update,
    // since picking hangs on the list's ItemClicked signal.
    if (mSceneClient)
        mSceneList->SetSelectedIndex(mSceneClient->GetGoSceneIndex());
    mSceneList->UpdateList();
    cFormBaseTouchScreenTypeAware::AboutToShowForm();
}

void cScenesUpdateForm::SwitchToCueListEditor()
{
    // Asks for the screen state rather than the tab, which this form does not know;
    // cScenesTabForm::SetScreenState turns such a state into a tab change.
    ScenesScreen::RequestScreenState(ScenesScreen::cCueListEditorState);
}

cSwitchWidget* cScenesUpdateForm::GetButton(const char* objectName) const
{
    // Widgets keep their names without the member prefix.
    QString name = QString::fromLatin1(objectName);
    // So "mApplyButton" and "ApplyButton" both look for "ApplyButton". findChild returns null when
    // no switch has that name.
    if (name.startsWith(QLatin1Char('m')))
        name.remove(0, 1);
    return findChild<cSwitchWidget*>(name);
}
