/*
 * Shows a scrollable list of notifications that can be dragged, flung and clicked. The outer
 * widget takes the mouse and holds the items and the scroll offset; the inner box paints the
 * visible rows and the scroller from that state. The offset counts pixels from the top of the
 * content, and when items change, content height, scroll range and offset are recomputed in that
 * order. Releasing a moving drag starts a timer that keeps scrolling at a falling speed.
 */
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace NotificationListboxDetail
{
// Distances are pixels and times milliseconds: the sample limit is in pixels per millisecond, the
// tick limit in pixels per timer tick, and the deceleration is taken off once per tick.
constexpr int cDragThreshold = 10;
constexpr double cMaximumSampleVelocity = 12.0;
constexpr qint64 cSampleGapMs = 200;
constexpr double cMaximumTickVelocity = 40.0;
constexpr double cDeceleration = 3.0;

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}
QPoint Rounded(const QPointF& point)
{
    return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}
// One clock shared by the list boxes and started on first use, so its readings are only useful as
// differences.
qint64 SteadyNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}
} // namespace NotificationListboxDetail

// ---- Box -------------------------------------------------------------------

cNotificationListboxBoxWidget::cNotificationListboxBoxWidget(cNotificationListboxWidget* owner)
    : QWidget(owner)
    , mOwner(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Presses go to the list box beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int cNotificationListboxBoxWidget::GetScrollerWidth() const
{
    return int(6 * NotificationListboxDetail::Scale()) % 256;
}

int cNotificationListboxBoxWidget::GetScrollerHeight() const
{
    return int(26 * NotificationListboxDetail::Scale()) % 256;
}

// Reads the box's current height, so the geometry has to be set first, as resizeEvent does.
void cNotificationListboxBoxWidget::CreatePixmaps()
{
    const double s = NotificationListboxDetail::Scale();
    cGraphicsFactory* graphics = cTouchScreenServices::StylesFor(this).Graphics();
    mGroove =
        graphics->GetListboxSliderGroove(QSize(int(8 * s), height() - 2 * int(2 * s)), QStringLiteral("Vertical"));
    mScroller = graphics->GetListboxSlider(QSize(int(std::lround(6 * s)), int(std::lround(26 * s))),
                                           QStringLiteral("Indicator"));
}

// Reverses SetScrollerStep: offset divided by step is the scroller's top, so offset 100 with a
// step of 2 puts it at 50. An empty rectangle means there is nothing to scroll.
QRect cNotificationListboxBoxWidget::GetScrollerRect() const
{
    const double s = NotificationListboxDetail::Scale();
    const int range = mOwner->GetScrollRange();
    const float step = mOwner->GetScrollerStep();
    if (range == 0)
        return QRect();
    int y = step > 0.0f ? int(UWORD(int(mOwner->GetPixelsOffset() / step))) : 0;
    y = std::min(y, int(height() - 26 * s));
    return QRect(QPoint(int(width() - 7 * s), y), mScroller.size());
}

void cNotificationListboxBoxWidget::paintEvent(QPaintEvent*)
{
    const double s = NotificationListboxDetail::Scale();
    QPainter painter(this);
    // WA_OpaquePaintEvent tells Qt not to clear the background, so the whole box has to be filled
    // here, even for an empty list.
    painter.fillRect(rect(), QColor(0, 0, 0));
    if (mScrollBarVisible)
        painter.drawPixmap(int(width() - 8 * s), int(s), mGroove);
    const QList<cDeviceStatusNotification*>& items = mOwner->GetItems();
    if (items.isEmpty())
        return;
    if (mOwner->GetScrollRange() != 0 && mScrollBarVisible)
        painter.drawPixmap(GetScrollerRect().topLeft(), mScroller);
    const QColor grey(189, 189, 189);
    painter.setPen(grey);
    painter.setBrush(QBrush(grey, Qt::SolidPattern));
    const sFontStyle& font = mOwner->GetListFont();
    if (font.mFont)
        painter.setFont(font.mFont->mFont);
    if (font.mColour)
        painter.setPen(*font.mColour);
    const int itemHeight = std::max(1, mOwner->GetItemHeight());
    const int offset = mOwner->GetPixelsOffset();
    // Starts at the first row that is at least partly visible. Offset 100 with 42-pixel rows gives
    // index 2 and a top of -16, so that row is cut at the upper edge; rows below the box are not
    // painted.
    int index = int(UWORD(offset / itemHeight));
    QRect row(0, -(offset % itemHeight), int(width() - 6 * s), itemHeight);
    while (row.top() < height() && index < items.size())
    {
        items[index]->CustomPaint(painter, row);
        row.translate(0, itemHeight);
        ++index;
    }
}

// ---- List box --------------------------------------------------------------

cNotificationListboxWidget::cNotificationListboxWidget(QWidget* parent)
    : QWidget(parent)
    , mBox(new cNotificationListboxBoxWidget(this))
    , mListFont(
          cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL))
    , mDecelerationTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("mTemporaryNotificationsListbox"));
    // Lets the pointer type travel through queued connections to signals such as ItemClicked.
    qRegisterMetaType<cDeviceStatusNotification*>("cDeviceStatusNotification*");
    cUIUtility::SetTransparent(this);
    mDecelerationTimer->setInterval(cTickMs);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cNotificationListboxWidget::DecelerationTimeout);
    // Item height comes first, because the content height is computed from it.
    SetItemHeight();
    SetMaxListHeight();
}

cNotificationListboxWidget::~cNotificationListboxWidget() = default;

qint64 cNotificationListboxWidget::Now() const
{
    return mClock ? mClock() : NotificationListboxDetail::SteadyNow();
}

bool cNotificationListboxWidget::IsDecelerating() const
{
    return mDecelerationTimer->isActive();
}

void cNotificationListboxWidget::RepaintBox()
{
    cDrawingUtility::Update(mBox);
}

void cNotificationListboxWidget::SetItemHeight()
{
    const QFontMetrics metrics(mListFont.mFont ? mListFont.mFont->mFont : font());
    mItemHeight = metrics.ascent() + metrics.descent() + 1 + 20;
}

void cNotificationListboxWidget::SetMaxListHeight()
{
    // With an ascent of 16 and a descent of 5 a row is 42 pixels, and 15 rows give 626. An empty
    // list gives -4, which the range and offset code clamps to 0.
    mContentHeight = mItems.size() * mItemHeight - 4;
}

void cNotificationListboxWidget::SetScrollerStep()
{
    // The step is content pixels per scroller pixel. Content 626, a box of 226 and a scroller of
    // 26 give a range of 400, a travel of 200 and a step of 2.
    mScrollRange = std::max(0, mContentHeight - mBox->height());
    // A box no taller than its scroller has no travel to divide by.
    const int travel = mBox->height() - mBox->GetScrollerHeight();
    mScrollerStep = travel > 0 ? float(mScrollRange) / float(travel) : 0.0f;
}

int cNotificationListboxWidget::ValidateThisOffset(int offset) const
{
    // The upper bound is applied before zero, because a list shorter than its box has a negative
    // bound: content 122 in a box of 226 gives -104, which the last line turns into 0.
    const int bound = mContentHeight - mBox->height();
    if (offset > bound)
        offset = bound;
    return offset < 0 ? 0 : offset;
}

void cNotificationListboxWidget::ValidateOffset()
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset);
}

void cNotificationListboxWidget::Recompute()
{
    // Range and offset both depend on the content height. Removing one of 15 rows while scrolled
    // to 400 brings the content from 626 to 584, and the offset falls to 358.
    SetMaxListHeight();
    SetScrollerStep();
    ValidateOffset();
    mBox->SetScrollBarVisible(mContentHeight >= height());
    RepaintBox();
}

void cNotificationListboxWidget::AddItem(cDeviceStatusNotification* item)
{
    // Only the pointer is kept, and painting and clicks use it, so an item has to leave the list
    // before it is deleted elsewhere. RemoveItem does not delete it.
    mItems.append(item);
    Recompute();
}

void cNotificationListboxWidget::RemoveItem(cDeviceStatusNotification* item)
{
    mItems.removeOne(item);
    Recompute();
}

void cNotificationListboxWidget::RemoveAndDeleteAllItems()
{
    // Each item leaves the list before its destructor runs, so the list holds no dangling pointer
    // even if that destructor calls back into RemoveItem.
    while (!mItems.isEmpty())
        delete mItems.takeFirst();
    Recompute();
}

void cNotificationListboxWidget::SetFontStyle(const sFontStyle& style)
{
    mListFont = style;
    SetItemHeight();
    SetMaxListHeight();
}

// At offset 100 with 42-pixel rows, y 30 gives 128 / 42 = 3. Outside the items noneOutside gives
// -1; without it the index is clamped, and past the end lessOne picks the last item instead of the
// item count. An empty list gives -1 in either case.
int cNotificationListboxWidget::GetIndexOfItemAtLocation(int y, bool noneOutside, bool lessOne) const
{
    if (mItems.isEmpty() || mItemHeight <= 0)
        return -1;
    const int index = (y + mPixelsOffset - 2) / mItemHeight;
    if (index < 0)
        return noneOutside ? -1 : 0;
    if (index >= mItems.size())
        return noneOutside ? -1 : mItems.size() - (lessOne ? 1 : 0);
    return index;
}

QString cNotificationListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    return IndexIsInBounds(index) ? mItems[index]->GetDescription() : QString();
}

void cNotificationListboxWidget::PrivateItemClicked(int index)
{
    if (IndexIsInBounds(index))
        emit ItemClicked(mItems[index]);
}

void cNotificationListboxWidget::SetPixelsOffset(int offset)
{
    // Stored without clamping, so the caller passes an offset between 0 and the scroll range.
    mPixelsOffset = offset;
    RepaintBox();
}

void cNotificationListboxWidget::UpdateList()
{
    RepaintBox();
}

void cNotificationListboxWidget::ListItemDescriptionChanged()
{
    RepaintBox();
}

void cNotificationListboxWidget::ReleaseTouchedIndex()
{
    RepaintBox();
}

void cNotificationListboxWidget::ListModified()
{
    Recompute();
}

void cNotificationListboxWidget::AdjustVelocityCache(QPoint position)
{
    using namespace NotificationListboxDetail;
    const qint64 now = Now();
    const qint64 dt = now - mLastSampleTime;
    // After a gap of more than 200 ms the older samples no longer describe the movement. Two
    // events in the same millisecond give no sample, which avoids a division by zero.
    if (dt > cSampleGapMs)
        mVelocityCache.clear();
    else if (dt != 0)
    {
        // Positive when the pointer moves up, the direction in which the offset grows: 120 to 100
        // in 10 ms is 2. Samples beyond 12 either way are dropped, not capped.
        const double velocity = double(mLastSamplePosition.y() - position.y()) / double(dt);
        if (velocity <= cMaximumSampleVelocity && velocity >= -cMaximumSampleVelocity)
        {
            mVelocityCache.prepend(velocity);
            if (mVelocityCache.size() > cMaximumSamples)
                mVelocityCache.removeLast();
        }
    }
    mLastSampleTime = now;
    mLastSamplePosition = position;
}

double cNotificationListboxWidget::WeightedAverageMouseVelocity() const
{
    double sum = 0.0;
    double weights = 0.0;
    for (int i = 0; i < mVelocityCache.size(); ++i)
    {
        // The cache is newest first, so the latest five samples count fully and older ones half:
        // five of 2 and one of 1 give 10.5 / 5.5, about 1.91.
        const double weight = i < 5 ? 1.0 : 0.5;
        sum += weight * mVelocityCache[i];
        weights += weight;
    }
    return weights > 0.0 ? sum / weights : 0.0;
}

void cNotificationListboxWidget::StopDeceleration()
{
    if (mDecelerationTimer->isActive())
    {
        mDecelerationTimer->stop();
        mVelocity = 0.0;
    }
}

void cNotificationListboxWidget::DecelerationTimeout()
{
    using namespace NotificationListboxDetail;
    const double before = mVelocity;
    if (before > 0)
        mVelocity -= cDeceleration;
    else if (before < 0)
        mVelocity += cDeceleration;
    // Stops when the velocity reaches zero or changes sign. From 40 the ticks move 37, 34 and so
    // on down to 1, 247 pixels in 13 ticks, and the fourteenth stops the timer.
    if (before == 0.0 || (before > 0) != (mVelocity > 0) || mVelocity == 0.0)
    {
        mVelocity = 0.0;
        mDecelerationTimer->stop();
        return;
    }
    mPixelsOffset = ValidateThisOffset(int(mVelocity + mPixelsOffset));
    RepaintBox();
}

void cNotificationListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    const double s = NotificationListboxDetail::Scale();
    mDragging = false;
    const QPoint position = NotificationListboxDetail::Rounded(event->localPos());
    mLastPosition = position;
    mDragStartPosition = position;
    if (mItemHeight > 0)
    {
        const int index = (int(position.y() - 2 * s) + mPixelsOffset - 2) / mItemHeight;
        if (IndexIsInBounds(index))
            mItems[index]->MousePressed(int(position.x() - 4 * s));
    }
    RepaintBox();
}

void cNotificationListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    using namespace NotificationListboxDetail;
    if (!(event->buttons() & Qt::LeftButton) || mItems.isEmpty())
        return;
    const QPoint position = Rounded(event->localPos());
    if (mDragging)
    {
        // Moving down lowers the offset, so the content follows the pointer. Clamping on each move
        // lets the list respond at once when the pointer turns back at an end.
        mPixelsOffset -= position.y() - mLastPosition.y();
        AdjustVelocityCache(position);
        mPixelsOffset = ValidateThisOffset(mPixelsOffset);
        mLastPosition = position;
        RepaintBox();
        return;
    }
    const int x = position.x();
    const int y = position.y();
    const bool inside = x >= 0 && x <= width() && y >= 0 && y <= height();
    const bool farOutside =
        x <= -cDragThreshold || y <= -cDragThreshold || x >= width() + cDragThreshold || y >= height() + cDragThreshold;
    const bool movedEnough = std::abs(y - mDragStartPosition.y()) > cDragThreshold;
    // A drag starts after more than 10 pixels of vertical movement inside the widget, or at once
    // in the narrow band just outside it. Farther out, or with sideways movement inside, none
    // starts.
    if (farOutside || !((inside && movedEnough) || !inside))
        return;
    mDragging = true;
    // Movement before the drag began is not scrolled: a press at 100 that becomes a drag at 115
    // leaves the offset alone, and going on to 125 lowers it by 10.
    mLastPosition = position;
    mVelocityCache.clear();
    mDragStartPosition = position;
    mLastSamplePosition = position;
    mDragStartTime = Now();
    mLastSampleTime = mDragStartTime;
    RepaintBox();
}

void cNotificationListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    using namespace NotificationListboxDetail;
    if (event->button() != Qt::LeftButton || mItems.isEmpty())
        return;
    const QPoint position = Rounded(event->localPos());
    if (mDragging)
    {
        AdjustVelocityCache(position);
        // The distance counts from where the drag began, not from the press. If the last sample is
        // more than 200 ms old, the call above has just emptied the cache, so a pause before
        // release ends the drag without a fling.
        if (std::abs(position.y() - mDragStartPosition.y()) < cDragThreshold || mVelocityCache.isEmpty())
        {
            StopDeceleration();
            mPixelsOffset = ValidateThisOffset(mPixelsOffset + mLastPosition.y() - position.y());
            mLastPosition = position;
        }
        else
        {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            // Turns pixels per millisecond into pixels per tick. The result replaces any earlier
            // velocity, so repeated flings do not add up.
            mVelocity = std::max(-cMaximumTickVelocity,
                                 std::min(cMaximumTickVelocity, WeightedAverageMouseVelocity() * cTickMs));
        }
    }
    else
    {
        // A release without a drag is a click. It also ends a running fling, and below the last
        // item it emits nothing.
        StopDeceleration();
        if (rect().contains(position) && mItemHeight > 0)
        {
            const int index = std::max(0, (position.y() + mPixelsOffset - 2) / mItemHeight);
            if (IndexIsInBounds(index))
                emit ItemClicked(mItems[index]);
        }
    }
    mDragging = false;
    RepaintBox();
}

void cNotificationListboxWidget::resizeEvent(QResizeEvent*)
{
    const double s = NotificationListboxDetail::Scale();
    // The geometry comes first, since the pixmaps and the scroller step read the box's size. At
    // scale 1 a height of 234 gives a box of 226.
    mBox->setGeometry(int(4 * s), int(4 * s), int(width() - 8 * s), int(height() - 8 * s));
    mBox->SetScrollBarVisible(mContentHeight >= height());
    CreateBasePixmaps();
    SetScrollerStep();
    ValidateOffset();
}

void cNotificationListboxWidget::CreateBasePixmaps()
{
    mBackground =
        cTouchScreenServices::StylesFor(this).Graphics()->GetListboxBackground(size(), QStringLiteral("DEFAULT"));
    mBox->CreatePixmaps();
}

void cNotificationListboxWidget::paintEvent(QPaintEvent*)
{
    // Null until the first resize has created the pixmaps.
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, width(), height(), mBackground);
}

void cNotificationListboxWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
