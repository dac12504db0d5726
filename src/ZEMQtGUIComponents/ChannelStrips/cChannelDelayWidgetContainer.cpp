/*
 * Builds a scrollable grid with one delay tile per channel and keeps it in step with the selected
 * channel, the user's permission and the display settings. ConfigurationChanged drops the old
 * scroll area and lists and has CreateUI fill new ones; mChannels and mDelayWidgets are filled in
 * the same order, so one index leads from a channel to its tile. A selection change goes through
 * ChangeChannel, which scrolls to the tile and, when the form is shown and the permission granted,
 * hands the tile's value box to the external control through ConnectUnitField.
 */
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidgetContainer.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// No user holds it: a list of a type without delays stays blocked.
constexpr int cNoDelayPermission = cNumberOfUserPermissions;

int DelayListScaled(double designPixels)
{
    return int(designPixels * cScreenScaling::GetScalingFactor());
}
} // namespace

cChannelDelayWidgetContainer::cChannelDelayWidgetContainer(QRect Geometry, QList<eChannelStripType> Types,
                                                           QSize EditorSize, UBYTE Columns,
                                                           sChannelDelayListServices Services, cFormBase* Form)
    : QWidget(Form)
    , mServices(std::move(Services))
    , mParentForm(Form)
    , mColumns(Columns)
    , mWidgetSize(EditorSize)
    , mChannelStripTypes(Types)
    , mHorizontalSpacing(UBYTE(DelayListScaled(8)))
    , mVerticalSpacing(UBYTE(DelayListScaled(5)))
{
    // The geometry comes first: ConfigurationChanged sizes the scroll area from rect(), and
    // CreateUI weighs the tiles against width() and height().
    setGeometry(Geometry);
    ConfigurationChanged();
    if (iUIChannels* channels = mServices.mChannels)
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cChannelDelayWidgetContainer::ChangeChannel);
        // The signal reports later changes, so the selection that already exists is applied by
        // hand.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
        if (cUIUserProfileManager* profiles = Profiles())
            connect(profiles, &cUIUserProfileManager::PermissionChanged, this,
                    &cChannelDelayWidgetContainer::PermissionChanged);
    }
}

cUIUserProfileManager* cChannelDelayWidgetContainer::Profiles() const
{
    return mServices.mProfiles ? mServices.mProfiles->GetUIUserProfileManager() : nullptr;
}

cChannel* cChannelDelayWidgetContainer::CurrentChannel() const
{
    return mServices.mChannels ? mServices.mChannels->GetCurrentlySelectedChannel() : nullptr;
}

cChannelDelayWidgetContainer::~cChannelDelayWidgetContainer() = default;

eUserPermissions cChannelDelayWidgetContainer::GetUserPermission() const
{
    if (mChannelStripTypes.isEmpty())
        return eUserPermissions(cNoDelayPermission);
    switch (mChannelStripTypes.first())
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        return eUserPermissionInputDelay;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return eUserPermissionMixDelay;
    default:
        return eUserPermissions(cNoDelayPermission);
    }
}

bool cChannelDelayWidgetContainer::SelectedChannelIsValid(cChannel* Channel) const
{
    return Channel != nullptr && mChannels.contains(Channel);
}

void cChannelDelayWidgetContainer::ConfigurationChanged()
{
    // Emptied before CreateUI, which appends to both lists; the old tile pointers would otherwise
    // outlive their tiles.
    mDelayWidgets.clear();
    mChannels.clear();
    if (mScrollArea)
    {
        // The tiles go with it once the event loop runs; the content now.
        delete mContentWidget;
        // CreateUI deletes mContentWidget again, so a pointer left here would be freed twice.
        mContentWidget = nullptr;
        mPermissionOverlay = nullptr;
        mScrollArea->deleteLater();
    }
    mScrollArea = new cFlickableScrollArea(this);
    mScrollArea->setGeometry(rect());
    mScrollArea->SetVerticalFlick(true, DelayListScaled(60));
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CreateUI();
}

int cChannelDelayWidgetContainer::GetHorizontalSpacing() const
{
    if (!mContentWidget)
        return 0;
    auto* grid = mContentWidget->findChild<QGridLayout*>();
    return grid ? grid->horizontalSpacing() : 0;
}

void cChannelDelayWidgetContainer::CreateUI()
{
    delete mContentWidget;
    mContentWidget = new QWidget;
    auto* outer = new QVBoxLayout(mContentWidget);
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    for (QLayout* layout : std::initializer_list<QLayout*>{outer, row, grid})
        layout->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    // The two expanding spacers take the spare width and height, so a few tiles stay together at
    // the top left instead of spreading out.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(row);
    outer->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    if (iUIChannels* model = mServices.mChannels)
        if (cChannelManager* channels = model->GetChannelManager())
            for (eChannelStripType type : mChannelStripTypes)
                mChannels.append(channels->GetChannels(type));
    // Clearing the list keeps the loop below from dividing by a column count of 0.
    if (mColumns == 0)
    {
        KV_ERR("A delay list of 0 columns shows no tiles");
        mChannels.clear();
    }

    for (int k = 0; k < mChannels.size(); ++k)
    {
        // The stored unit and temperature go into each new tile, so a rebuild does not lose them.
        auto* tile = new cChannelDelayWidget(mDelayUnits, mTemperature, mWidgetSize, mChannels[k],
                                             mServices.mControllers ? mServices.mControllers() : nullptr, nullptr);
        mDelayWidgets.append(tile);
        connect(tile->GetValueWidget(), &cUserControl::DraggingChanged, mScrollArea,
                &cFlickableScrollArea::SetSurpressScrolling);
        // Tiles fill row by row: with 3 columns, k = 7 lands in row 2, column 1.
        grid->addWidget(tile, k / mColumns, k % mColumns, 1, 1);
        grid->setRowMinimumHeight(k / mColumns, mWidgetSize.height());
    }

    grid->setVerticalSpacing(mVerticalSpacing);
    // Rounded up, so a part-filled row counts: 7 channels in 3 columns make 3 rows.
    const int rows = mColumns ? (mChannels.size() + mColumns - 1) / mColumns : 0;
    // If the rows fit, the list needs no scrolling and the fixed gap will do: 3 rows of 100 with
    // gaps of 5 need 310 pixels. An empty list comes here too, as rows is then 0.
    if (rows * mWidgetSize.height() + (rows - 1) * mVerticalSpacing < height())
        grid->setHorizontalSpacing(mHorizontalSpacing);
    else
    {
        // Room for the scroll bar; a gap that would be negative (the tiles
        // wider than the list) is none, not a wrapped byte.
        const int gap =
            mColumns
                ? int((width() - 20 * cScreenScaling::GetScalingFactor() - double(mColumns) * mWidgetSize.width()) /
                      mColumns)
                : 0;
        // For a width of 800 at scale 1 with 3 columns of 240, the gap is (800 - 20 - 720) / 3 =
        // 20.
        grid->setHorizontalSpacing(std::clamp(gap, 0, 255));
    }

    mPermissionOverlay = new cPermissionBlockingWidget(mContentWidget, mParentForm, GetUserPermission());
    mScrollArea->setWidget(mContentWidget);
    mContentWidget->adjustSize();
    connect(mPermissionOverlay, &cBlockingWidget::PermissionBlocked, this,
            &cChannelDelayWidgetContainer::PermissionBlocked);
    mScrollArea->show();
}

// Relies on both lists sharing one order; an unlisted selection gives index -1 and so null.
cChannelDelayWidget* cChannelDelayWidgetContainer::SelectedTile() const
{
    const int index = mChannels.indexOf(mSelectedChannel);
    return index >= 0 && index < mDelayWidgets.size() ? mDelayWidgets[index] : nullptr;
}

void cChannelDelayWidgetContainer::ChangeChannel(cChannel* Channel)
{
    // A channel this list does not show, or null, leaves the earlier selection and scroll position
    // as they are.
    if (!SelectedChannelIsValid(Channel))
        return;
    mSelectedChannel = Channel;
    ScrollToChannel();
    cUIUserProfileManager* profiles = Profiles();
    const bool granted = profiles && profiles->GetCurrentUserPermission(GetUserPermission());
    // The tile is scrolled into view in any case; the external control is taken over just when the
    // form and this list are showing and the user may edit.
    if (mParentForm && mParentForm->IsFormShown() && mCurrentlyShowing && granted)
        ConnectUnitField();
}

void cChannelDelayWidgetContainer::ScrollToChannel()
{
    cChannelDelayWidget* tile = SelectedTile();
    if (!tile)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    // The visible span is taken as 545 design pixels. At scale 1 with the bar at 0, a tile at y =
    // 500 of height 100 ends at 600, past 545, so the bar moves to 500; a tile already in the span
    // leaves the bar alone.
    const int window = int(600 * s - 55 * s);
    QScrollBar* bar = mScrollArea->verticalScrollBar();
    const int top = bar->value();
    if (tile->y() + tile->height() > top + window || tile->y() < top)
        bar->setValue(tile->y());
}

void cChannelDelayWidgetContainer::ConnectUnitField()
{
    cChannelDelayWidget* tile = SelectedTile();
    if (!tile)
        return;
    if (gExternalControlSuspendMouseControl)
    {
        tile->GetValueWidget()->PublicRequestConnection();
        return;
    }
    // Releases every tile, the selected one included, before connecting, so that one value box of
    // this list at most is left holding the control.
    for (cChannelDelayWidget* other : mDelayWidgets)
        other->GetValueWidget()->DisconnectedFromExternalControl();
    tile->GetValueWidget()->ConnectedToExternalControl();
}

void cChannelDelayWidgetContainer::PermissionChanged()
{
    // Released first: ChangeChannel connects again just when the new permission allows it, so a
    // lost permission leaves no tile connected.
    for (cChannelDelayWidget* tile : mDelayWidgets)
        tile->GetValueWidget()->DisconnectedFromExternalControl();
    if (mServices.mChannels)
        ChangeChannel(CurrentChannel());
}

void cChannelDelayWidgetContainer::PermissionBlocked()
{
    mScrollArea->StopScroll();
}

void cChannelDelayWidgetContainer::CurrentlyShowing(bool Showing)
{
    // Just stored: nothing is connected or released until the next ChangeChannel reads it.
    mCurrentlyShowing = Showing;
}

void cChannelDelayWidgetContainer::DelayUnitsChanged(UBYTE Index)
{
    if (Index >= cDelayUnitCount)
    {
        KV_ERR("Delay unit %d out of range, unit kept", Index);
        return;
    }
    mDelayUnits = Index;
    for (cChannelDelayWidget* tile : mDelayWidgets)
        tile->DelayUnitsChanged(Index);
}

void cChannelDelayWidgetContainer::SetTemperature(float Temperature)
{
    mTemperature = Temperature;
    for (cChannelDelayWidget* tile : mDelayWidgets)
        tile->SetTemperature(Temperature);
}
