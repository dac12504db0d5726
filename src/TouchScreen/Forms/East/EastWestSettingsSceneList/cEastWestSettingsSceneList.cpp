/*
 * Fills one list box from either of two sets of row objects, scenes or cue entries, and keeps its
 * current and go marks in step with the scene client. Client signals lead to new marks, refreshed
 * rows or a refilled list; the user's selections and taps go back to the client once the recall
 * right is checked. mUseCueList and mRowPositions together translate between rows and client
 * indexes, so both must be up to date before marks are drawn. The row objects belong to this
 * widget and have to leave the list box before they are deleted.
 */
#include "TouchScreen/Forms/East/EastWestSettingsSceneList/cEastWestSettingsSceneList.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

namespace
{
constexpr int cTitleStyle = 4;
constexpr int cNoRow = -1;

// Scales a design length and drops the fraction: at a factor of 1.5, 5 becomes 7.
int Truncated(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace

cEastWestSettingsSceneList::cEastWestSettingsSceneList(const cTouchScreenServices& services, bool ShowTitle,
                                                       bool DetectSwipes, QRect Geometry, QString PanelStyle,
                                                       const char* DriverName, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("EastWestSettingsSceneList"));
    iUIMemory* memory = mServices.GetMemory();
    mClient = memory ? memory->GetSceneManagerIntermediateClient() : nullptr;
    // Read before CreateInterface, whose cue row update already consults the mode. Without a
    // client the widget starts in scene-list mode.
    mUseCueList = mClient && mClient->IsCueListSelected();
    CreateInterface(ShowTitle, DetectSwipes, Geometry, PanelStyle, DriverName);
    ConnectSignals();
    if (mUseCueList)
        CueListSelected();
    else
        ScenesListSelected();
    // The signals report later changes only, so the first marks are fetched here. The list is
    // filled beforehand because RowOf needs mRowPositions in cue-list mode.
    if (mClient)
        ShowMarks(mClient->GetCurrentSceneIndex(), mClient->GetGoSceneIndex());
}

// Takes things down in order of use: the list box lets go of the rows, the driver that works on
// the list box goes next, and the rows last. The list box is a child widget, so it is still alive
// throughout and is destroyed later by the base class.
cEastWestSettingsSceneList::~cEastWestSettingsSceneList()
{
    mListBox->RemoveAllItems();
    {
        cSyscallPollLocker lock;
        delete mListDriver;
        mListDriver = nullptr;
    }
    for (cEastWestSceneListWidgetPainter*& row : mSceneRows)
    {
        delete row;
        row = nullptr;
    }
    for (cEastWestSceneListWidgetPainter*& row : mCueRows)
    {
        delete row;
        row = nullptr;
    }
}

void cEastWestSettingsSceneList::CreateInterface(bool showTitle, bool detectSwipes, const QRect& geometry,
                                                 const QString& panelStyle, const char* driverName)
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("SceneListPanel"));
    mPanel->setGeometry(geometry);
    mListBox = new cScenesListboxWidget(mPanel);
    mListBox->setObjectName(QStringLiteral("SceneListBox"));
    const int five = Truncated(5);
    const int ten = Truncated(10);
    if (showTitle)
    {
        mTitle = new cTextDisplay(QStringLiteral("Scenes"), mServices.GetStyles().ProjectFonts()->mStyles[cTitleStyle],
                                  mPanel);
        mTitle->setObjectName(QStringLiteral("ScenesTitle"));
        mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mTitle->setGeometry(cZEMScreenScaling::GetScaledGeometry(7, 3, 95, 24));
        const int top = Truncated(27);
        // The list starts below the title and keeps the bottom margin. Unscaled, in a panel 200 by
        // 300, it sits at 5, 27 with size 190 by 268 and so ends at 295.
        mListBox->setGeometry(five, top, geometry.width() - ten, geometry.height() - five - top);
    }
    else
        mListBox->setGeometry(five, five, geometry.width() - ten, geometry.height() - ten);
    mPanel->SetStyle(panelStyle, false);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);

    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    if (fonts)
        mListBox->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                                fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    mListBox->SetScrollBarOff(true);

    if (cExternalControllerManager* controller = mServices.GetControllers())
    {
        // The driver is made under the same poll lock that the destructor holds to delete it.
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mListBox, driverName, controller,
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    // Scene rows are made once and reused at each switch of list, since row n always stands for
    // scene n. Cue rows depend on the loaded cue list and are made anew whenever it changes.
    for (int scene = 0; scene < cEntries; ++scene)
        mSceneRows[size_t(scene)] = new cEastWestSceneListWidgetPainter(UWORD(scene), this);
    UpdateCueListWidgetsToPlaylist();
    if (detectSwipes)
    {
        mListBox->SetDetectHorizontalSwipes(true);
        connect(mListBox, &cListboxWidget::SwipeLeft, this, &cEastWestSettingsSceneList::SwipeLeft);
        connect(mListBox, &cListboxWidget::SwipeRight, this, &cEastWestSettingsSceneList::SwipeRight);
    }
}

void cEastWestSettingsSceneList::ConnectSignals()
{
    connect(mListBox, &cListboxWidget::SelectedItemChanged, this, &cEastWestSettingsSceneList::SelectedSceneChanged);
    // Queued, while the selection change above is delivered directly. When one touch raises both,
    // the new go index is therefore set before SceneListItemClicked fires Go.
    connect(mListBox, &cListboxWidget::ItemClicked, this, &cEastWestSettingsSceneList::SceneListItemClicked,
            Qt::QueuedConnection);
    if (!mClient)
        return;
    using C = cSceneManagerIntermediateClient;
    const auto queued = Qt::QueuedConnection;
    connect(mClient, &C::SceneIndexesChanged, this, &cEastWestSettingsSceneList::SceneIndexesChanged, queued);
    connect(mClient, &C::SelectedSceneListChanged, this, &cEastWestSettingsSceneList::SelectedListChanged, queued);
    connect(mClient, &C::CuelistChanged, this, &cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist, queued);
    connect(mClient, &C::DedodUriSceneRecalCrossFadeUpdated, this,
            &cEastWestSettingsSceneList::DedodUriSceneRecalCrossFadeUpdated, queued);
    // The signal is overloaded, so the UWORD form has to be picked by hand.
    connect(mClient, qOverload<UWORD>(&C::SceneHeaderChanged), this, &cEastWestSettingsSceneList::SceneHeaderChanged,
            queued);
}

bool cEastWestSettingsSceneList::MayRecall() const
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    // With no permission service present, recall is allowed.
    return !permissions || permissions->GetCurrentUserPermission(eUserPermissionSceneRecall);
}

// With cue entries 0, 2 and 5 filled, mRowPositions is {0, 2, 5}: position 5 is row 2, and
// position 3 has no row, so it returns -1 and shows no mark.
int cEastWestSettingsSceneList::RowOf(UWORD index) const
{
    if (index == cNone)
        return cNoRow;
    if (!mUseCueList)
        return int(index);
    for (size_t row = 0; row < mRowPositions.size(); ++row)
        if (mRowPositions[row] == index)
            return int(row);
    return cNoRow;
}

// The inverse of RowOf: with positions {0, 2, 5}, row 1 gives 2 and row 3 gives cNone.
UWORD cEastWestSettingsSceneList::IndexOfRow(int row) const
{
    if (row < 0)
        return cNone;
    if (!mUseCueList)
        return UWORD(row);
    return size_t(row) < mRowPositions.size() ? mRowPositions[size_t(row)] : cNone;
}

void cEastWestSettingsSceneList::ShowMarks(UWORD current, UWORD go)
{
    // The client's indexes are kept, not the rows, because a row number loses its meaning when the
    // list is refilled or the mode changes. Both list builders pass these values back in to place
    // the marks again.
    mCurrentIndex = current;
    mGoIndex = go;
    mListBox->SetCurrentAndGoIndex(RowOf(current), RowOf(go));
}

void cEastWestSettingsSceneList::UpdateCueListWidgetsToPlaylist()
{
    // The list box must drop the cue rows before they are deleted below. In scene-list mode it
    // holds none of them.
    if (mUseCueList)
        mListBox->RemoveAllItems();
    std::array<UWORD, cEntries> entries;
    entries.fill(cNone);
    if (mClient)
    {
        // All entries are copied first so that the lock covers only the reading, not the making of
        // rows. Without a client they stay at cNone and every cue row ends up null.
        cSyscallPollLocker lock;
        for (int i = 0; i < cEntries; ++i)
            entries[size_t(i)] = mClient->GetCueListEntry(UWORD(i));
    }
    for (int i = 0; i < cEntries; ++i)
    {
        delete mCueRows[size_t(i)];
        mCueRows[size_t(i)] = nullptr;
        if (entries[size_t(i)] != cNone)
            mCueRows[size_t(i)] = new cEastWestSceneListWidgetPainter(entries[size_t(i)], this);
    }
    // In scene-list mode the new rows simply wait in mCueRows until the cue list is selected.
    if (mUseCueList)
        CueListSelected();
}

void cEastWestSettingsSceneList::ScenesListSelected()
{
    mUseCueList = false;
    mRowPositions.clear();
    mListBox->RemoveAllItems();
    for (cEastWestSceneListWidgetPainter* row : mSceneRows)
        mListBox->AddItemLater(row);
    mListBox->UpdateList();
    ShowMarks(mCurrentIndex, mGoIndex);
}

// Lists the filled cue entries in order of position and notes each one's position. The row and its
// position are added together, so the index into mRowPositions equals the row number in the list
// box.
void cEastWestSettingsSceneList::CueListSelected()
{
    mUseCueList = true;
    mRowPositions.clear();
    mListBox->RemoveAllItems();
    for (int position = 0; position < cEntries; ++position)
        if (cEastWestSceneListWidgetPainter* row = mCueRows[size_t(position)])
        {
            mListBox->AddItemLater(row);
            mRowPositions.push_back(UWORD(position));
        }
    mListBox->UpdateList();
    ShowMarks(mCurrentIndex, mGoIndex);
}

void cEastWestSettingsSceneList::SelectedListChanged(bool UseCueList)
{
    mUseCueList = UseCueList;
    if (UseCueList)
        CueListSelected();
    else
        ScenesListSelected();
}

void cEastWestSettingsSceneList::SelectedSceneChanged(bool IndexChanged)
{
    const int row = mListBox->GetSelectedIndex();
    // The go index here is a row, as ShowMarks set it. Selecting the same row again is ignored if
    // it already carries the go mark, but is sent if the mark has moved elsewhere. Both sides are
    // cast to UWORD, so -1 on each counts as equal.
    if (!IndexChanged && UWORD(row) == UWORD(mListBox->GetGoIndex()))
        return;
    if (!mClient)
        return;
    if (!MayRecall())
    {
        KV_ERR("Scene selection not sent: the user may not recall scenes");
        return;
    }
    // In cue-list mode this is the cue position, not the number of the scene in that entry.
    const UWORD index = IndexOfRow(row);
    mClient->SetCurrentAndGoSceneIndex(index, index);
}

void cEastWestSettingsSceneList::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD, UWORD GoSceneIndex, UWORD)
{
    ShowMarks(CurrentSceneIndex, GoSceneIndex);
}

void cEastWestSettingsSceneList::DedodUriSceneRecalCrossFadeUpdated()
{
    // Neither rows nor marks change, so refreshing the list is enough.
    mListBox->UpdateList();
}

void cEastWestSettingsSceneList::SceneListItemClicked()
{
    const iUIPreferences* settings = mServices.GetPreferences();
    const cPreferencesManagerClient* preferences = settings ? settings->GetPreferencesManagerClient() : nullptr;
    // Without the preferences client a tap selects but never fires Go.
    if (!mClient || !preferences || !preferences->GetPreference(cPreferencesManagerClient::ePreference::SceneGoOnTouch))
        return;
    if (!MayRecall())
    {
        KV_ERR("Go on touch not sent: the user may not recall scenes");
        return;
    }
    mClient->PerformGo();
}

void cEastWestSettingsSceneList::SceneHeaderChanged(UWORD SceneIndex)
{
    // One scene can stand in several cue entries, so the index is passed to every row instead of
    // looking one up. Empty cue entries are null and are skipped.
    for (cEastWestSceneListWidgetPainter* row : mSceneRows)
        row->SceneHeaderChanged(SceneIndex);
    for (cEastWestSceneListWidgetPainter* row : mCueRows)
        if (row)
            row->SceneHeaderChanged(SceneIndex);
}

UWORD cEastWestSettingsSceneList::GetSelectedSceneNumber() const
{
    const int row = mListBox->GetSelectedIndex();
    // Asks the row object itself, so in cue-list mode the result is the scene stored in the entry,
    // unlike IndexOfRow, which gives the cue position. The row is checked against the list's
    // bounds before it is used.
    const auto* item = row >= 0 && mListBox->IndexIsInBounds(row)
                           ? dynamic_cast<const cEastWestSceneListWidgetPainter*>(mListBox->GetItems().value(row))
                           : nullptr;
    if (!item)
    {
        KV_ERR("No Scene Selected");
        return cNone;
    }
    return item->GetSceneIndex();
}

void cEastWestSettingsSceneList::RequestDisconnection()
{
    mListBox->PublicRequestDisconnection();
}
