/*
 * Lays out strip drag sources in a grid and, in block-select mode, turns two presses into a run of
 * them. FillWhenShown stores a function that makes the sources; setVisible, showEvent or GetStrips
 * runs it, whichever comes first. AddStrip puts a source in the list, in the grid and under the
 * frame's event filter. The list order, not the grid position, decides what lies between two
 * presses.
 */
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QEvent>
#include <QGridLayout>
#include <QSpacerItem>

#include <algorithm>
#include <cstdlib>

cStripDragSourcesFrame::cStripDragSourcesFrame(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing,
                                               QWidget* parent)
    : cTabLinkedWidget(parent)
    , mGrid(cUIUtility::NewLayout<QGridLayout>(this))
{
    mGrid->setContentsMargins(0, topMargin, 0, 0);
    mGrid->setHorizontalSpacing(horizontalSpacing);
    mGrid->setVerticalSpacing(int(10 * cScreenScaling::GetScalingFactor()));
    MakeBlockDragSource();
    if (framework)
        framework->RegisterSource(mBlockDragSource);
}

cStripDragSourcesFrame::cStripDragSourcesFrame(QWidget* parent)
    : cTabLinkedWidget(parent)
    , mGrid(cUIUtility::NewLayout<QGridLayout>(this))
{
    mGrid->setContentsMargins(0, 0, 0, 0);
    mGrid->setSpacing(0);
    MakeBlockDragSource();
}

void cStripDragSourcesFrame::MakeBlockDragSource()
{
    // Its strips are made at the screen scale: a page scaling its children
    // afterwards must leave the frame alone.
    cZEMScreenScaling::AddExcludedClass(&staticMetaObject);
    mBlockDragSource = new cChannelBlockDragSource(this);
    mBlockDragSource->lower();
    mBlockDragSource->hide();
}

void cStripDragSourcesFrame::AddStrip(int listIndex, cChannelStripDragSource* source, int row, int column)
{
    if (!source)
        return;
    // Out-of-range indexes are clamped: with three strips, 9 appends at 3 and -1 inserts at 0.
    mStrips.insert(qBound(0, listIndex, mStrips.size()), source);
    mGrid->addWidget(source, row, column);
    source->installEventFilter(this);
}

void cStripDragSourcesFrame::FillRemainingSpace(int row, int column)
{
    // Each spacer goes one column past the last, so the count grows by one a pass: from 2 columns,
    // column 4 adds spacers at 2, 3 and 4.
    while (column >= mGrid->columnCount())
    {
        const int last = std::max(0, mGrid->rowCount() - 1);
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding), last,
                       mGrid->columnCount());
    }
    while (row >= mGrid->rowCount())
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), mGrid->rowCount(),
                       0);
}

void cStripDragSourcesFrame::Clear()
{
    // Tested while the list is still full, so that no block starts from a source about to be
    // deleted.
    if (mStrips.contains(mBlockStart))
        mBlockStart = nullptr;
    // The block source must not keep members that are going.
    mBlockDragSource->ClearBlockMembers();
    // deleteLater keeps a source alive until control returns to the event loop, so Clear may be
    // reached from one of its own handlers.
    while (!mStrips.isEmpty())
        mStrips.takeFirst()->deleteLater();
    mFill = nullptr;
}

void cStripDragSourcesFrame::FillWhenShown(std::function<void()> fill)
{
    mFill = std::move(fill);
    if (isVisible())
    {
        RunFill();
        ShowFilled();
    }
}

const QList<cChannelStripDragSource*>& cStripDragSourcesFrame::GetStrips() const
{
    if (mFill)
        const_cast<cStripDragSourcesFrame*>(this)->RunFill();
    return mStrips;
}

void cStripDragSourcesFrame::RunFill()
{
    // Taken out of mFill before it runs: a fill that calls GetStrips does not start itself again,
    // and one that calls FillWhenShown does not have its successor wiped. A moved-from function
    // has no specified content, hence the explicit null.
    const std::function<void()> fill = std::move(mFill);
    mFill = nullptr;
    if (fill)
        fill();
}

// A source the fill has shown or hidden itself keeps that state.
void cStripDragSourcesFrame::ShowFilled()
{
    // Made into a frame that already shows: shown and placed at once, so
    // that the frame is never drawn half made.
    for (cChannelStripDragSource* source : mStrips)
        if (!source->testAttribute(Qt::WA_WState_ExplicitShowHide))
            source->show();
    mGrid->activate();
}

void cStripDragSourcesFrame::setVisible(bool visible)
{
    // Shown into a parent that shows: made before it shows, and the parent
    // lays it out at its filled size before any of it is drawn. Shown while
    // an ancestor is still hidden, it is made when it really shows.
    const bool showsNow = isWindow() || (parentWidget() && parentWidget()->isVisible());
    if (visible && mFill && showsNow)
    {
        RunFill();
        // Drops the cached size hint, so that the parent asks for the filled size.
        mGrid->invalidate();
    }
    cTabLinkedWidget::setVisible(visible);
}

void cStripDragSourcesFrame::showEvent(QShowEvent* event)
{
    // Still waiting when an ancestor was hidden at setVisible: Qt shows children with their parent
    // without calling setVisible on them.
    if (mFill)
    {
        RunFill();
        ShowFilled();
    }
    cTabLinkedWidget::showEvent(event);
}

void cStripDragSourcesFrame::InstallBlockSelectSwitch(cSwitchWidget* blockSwitch)
{
    if (blockSwitch)
        connect(blockSwitch, &cSwitchWidget::StateChangedSignal, this, &cStripDragSourcesFrame::BlockSelectModeChanged);
}

void cStripDragSourcesFrame::BlockSelectModeChanged(UBYTE Value)
{
    mBlockSelectMode = Value != 0;
    if (Value == 0)
        mBlockDragSource->ClearBlockMembers();
}

void cStripDragSourcesFrame::TabChanged()
{
    mBlockDragSource->ClearBlockMembers();
}

QList<cChannelStripDragSource*> cStripDragSourcesFrame::GetBlock(cChannelStripDragSource* a, cChannelStripDragSource* b)
{
    // For a list A B C D, the ends D and B are at 3 and 1, so mid(1, 3) gives B C D.
    const int first = mStrips.indexOf(a);
    const int second = mStrips.indexOf(b);
    if (first < 0 || second < 0)
        return {};
    return mStrips.mid(std::min(first, second), std::abs(second - first) + 1);
}

bool cStripDragSourcesFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!mBlockSelectMode)
        return false;
    auto* pressed = qobject_cast<cChannelStripDragSource*>(watched);
    if (!pressed)
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // The first press marks the start, the second adds the run between the two, and a press in
        // any other state clears the members.
        switch (mBlockDragSource->GetBlockState())
        {
        case 0:
            mBlockStart = pressed;
            mBlockDragSource->AddBlockMembers({pressed});
            mBlockDragSource->SetBlockState(1);
            break;
        case 1:
            mBlockDragSource->AddBlockMembers(GetBlock(mBlockStart, pressed));
            mBlockDragSource->SetBlockState(2);
            break;
        default:
            mBlockDragSource->ClearBlockMembers();
            break;
        }
        // Swallowed, so that the source does not start a drag of its own; the moves and releases
        // that follow are swallowed too.
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
