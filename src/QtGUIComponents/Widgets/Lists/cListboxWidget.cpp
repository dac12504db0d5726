/*
 * Holds the rows of a list and turns selection changes, finger drags, slider drags and the wheel
 * into a pixel offset, from which the inner box paints. Changes to the rows recompute the list
 * height, the largest offset and the slider step together. Selecting a row does not scroll at
 * once: it sets two flags, and the box's next paint calls UpdateLocation, which jumps or animates
 * to the row. A gesture runs from BeginGesture through UpdateGesture to EndGesture and ends as a
 * tap, a drag with or without a glide, a slider move or a swipe. Offsets are clamped by
 * ValidateThisOffset.
 */
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"

#include "Common/Qt/MethodConnections.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace ListboxWidgetDetail
{
double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

QPoint RoundedPoint(const QPointF& p)
{
    return QPoint(RoundHalfAwayFromZero(p.x()), RoundHalfAwayFromZero(p.y()));
}

// Drops the list from a row's list boxes (null: the ones gone).
void Forget(cAbstractListItem::tListboxes& lists, const cListboxWidget* list)
{
    // Walks backwards, so that removing an entry does not shift the ones still to be looked at.
    for (int i = lists.size() - 1; i >= 0; --i)
        if (lists.at(i).data() == list)
            lists.remove(i);
}
} // namespace ListboxWidgetDetail

cListboxWidget::cListboxWidget(QWidget* parent)
    : cUserControl(parent)
    , mMaxListHeight(static_cast<int>(-4 * ListboxWidgetDetail::Scale()))
    , mSelectedFontStyle(cFontManager::Instance()->mWhite12)
    , mNormalFontStyle(cFontManager::Instance()->mGrey12)
    , mTouchedFontStyle(cFontManager::Instance()->mBlack12)
{
    // The inner box must exist before PlaceListboxBoxWidget and the event filter below, which both
    // use it.
    mListboxBoxWidget = new cListboxBoxWidget(this);
    // The property is found by its name at run time, so a rename has to be repeated in this
    // string.
    mOffsetAnimation = new QPropertyAnimation(this, "mPixelsOffset", this);
    mOffsetAnimation->setDuration(350);
    mDecelerationTimer = new QTimer(this);
    // WeightedAverageMouseVelocity multiplies by the same 40 to get pixels per tick; change both
    // together.
    mDecelerationTimer->setInterval(40);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cListboxWidget::DecelerationTimeout);

    SetItemHeight();
    cUIUtility::SetTransparent(this);
    PlaceListboxBoxWidget();
    mListboxBoxWidget->installEventFilter(this);
    // Off screen for a while, the list box lets its two backgrounds go (the
    // rows' pictures are small and stay).
    new cHiddenGiveBack(this, [this] {
        mBackground = QPixmap();
        mActiveBackground = QPixmap();
    });
    mExternalControlEffectEnabled = true;
    // By method (see MethodConnections): the screens hold hundreds of lists.
    static const std::array<MethodConnections::sLink, 1> own{{
        {QMetaMethod::fromSignal(&cListboxWidget::NetworkItemChanged),
         QMetaMethod::fromSignal(&cListboxWidget::SelectedItemChanged), Qt::QueuedConnection},
    }};
    // The link is queued, so SelectedItemChanged follows from the event loop after UpdateToPos has
    // returned, not from within it.
    MethodConnections::Connect(this, own, this);
}

cListboxWidget::~cListboxWidget()
{
    // The animation is a child object and outlives this body, so it is stopped while the offset it
    // drives still exists.
    mOffsetAnimation->stop();
    SignalDeletion();
}

// ---- rows

void cListboxWidget::AddItemLater(cAbstractListItem* item)
{
    // In an inverted list each new row goes to the top, so adding A, B and C shows C, B, A.
    if (mInverted)
        mItems.prepend(item);
    else
        mItems.append(item);
    ++mNumberOfItems;
    // The geometry is brought up to date here, but the repaint and ListModified are left to the
    // caller, as AddItem and AddItems show.
    RecalculateGeometry();
    ConnectAbstractListItem(item);
}

void cListboxWidget::AddItemLater(QString text)
{
    AddItemLater(new cTextListItem(text, this));
}

void cListboxWidget::AddItem(cAbstractListItem* item)
{
    AddItemLater(item);
    RepaintBox();
    emit ListModified();
}

void cListboxWidget::AddItem(QString text)
{
    AddItem(new cTextListItem(text, this));
}

// However many rows come in, the box is repainted once and ListModified is sent once, at the end.
void cListboxWidget::AddItems(QList<cAbstractListItem*> items)
{
    mItems.reserve(mItems.size() + items.size());
    for (cAbstractListItem* item : items)
        AddItemLater(item);
    RepaintBox();
    emit ListModified();
}

void cListboxWidget::AddAndAllocateItems(QList<QString> texts)
{
    QList<cAbstractListItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new cTextListItem(text, this));
    AddItems(items);
}

// Removes and deletes only the first row with this text. ListModified is sent even when no row
// matches.
void cListboxWidget::RemoveItem(QString text)
{
    for (int i = 0; i < mItems.size(); ++i)
    {
        if (mItems.at(i)->GetDescription() == text)
        {
            cAbstractListItem* item = mItems.takeAt(i);
            --mNumberOfItems;
            // An item held twice keeps its other entries.
            if (!mItems.contains(item))
                delete item;
            break;
        }
    }
    ListHasModified();
}

// Takes out every entry of the item but does not delete it: the caller gets the pointer back and
// has to dispose of it. The result is null for an item the list does not hold, though ListModified
// is sent in that case too.
cAbstractListItem* cListboxWidget::RemoveItem(cAbstractListItem* item)
{
    cAbstractListItem* removed = nullptr;
    if (item != nullptr && mItems.contains(item))
    {
        RemoveItemLater(item);
        removed = item;
    }
    ListHasModified();
    return removed;
}

// Neither deletes the item nor updates geometry or picture; RemoveItem does the latter afterwards
// through ListHasModified.
void cListboxWidget::RemoveItemLater(cAbstractListItem* item)
{
    if (item == nullptr || !mItems.contains(item))
        return;
    DisconnectAbstractListItem(item);
    // The row count follows the entries, also for an item added twice.
    mNumberOfItems -= mItems.removeAll(item);
}

// Empties the list but leaves the rows alive for whoever holds them; RemoveAndDeleteAllItems is
// the variant that destroys them. The selection is cleared without SelectedItemChanged, and the
// geometry update brings the offset back to 0.
void cListboxWidget::RemoveAllItems()
{
    while (!mItems.isEmpty())
        DisconnectAbstractListItem(mItems.takeFirst());
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mNumberOfItems = 0;
    ListHasModified();
}

void cListboxWidget::RemoveAndDeleteAllItems()
{
    // The copy is needed because RemoveAllItems empties mItems. That call also disconnects the
    // rows before they are deleted.
    QList<cAbstractListItem*> items = mItems;
    RemoveAllItems();
    // An item held twice is deleted once.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    qDeleteAll(items);
}

void cListboxWidget::ConnectAbstractListItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    // The connection names its item, so the slot needs no sender() (a walk
    // over every connection to this list, hundreds of rows long). Made once
    // per item, as a unique connection would be.
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, nullptr);
    connect(item, &cAbstractListItem::DescriptionChanged, this, [this, item] { ListItemDescriptionChanged(item); });
    // Qt can detect a duplicate of this member function connection by itself; for the lambda above
    // it cannot, hence the disconnect first.
    connect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList, Qt::UniqueConnection);
    // Clears out entries of list boxes that have since been destroyed, then the list is entered
    // once, even for an item added twice.
    ListboxWidgetDetail::Forget(item->mListboxes, nullptr);
    if (item->mListboxes.indexOf(this) < 0)
        item->mListboxes.append(this);
}

void cListboxWidget::DisconnectAbstractListItem(cAbstractListItem* item)
{
    if (item == nullptr)
        return;
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, nullptr);
    disconnect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
    ListboxWidgetDetail::Forget(item->mListboxes, this);
}

// The geometry comes first, so that slots on ListModified already see the new height and a valid
// offset.
void cListboxWidget::ListHasModified()
{
    RecalculateGeometry();
    RepaintBox();
    emit ListModified();
}

// ---- queries

bool cListboxWidget::ContainsItem(QString text) const
{
    for (cAbstractListItem* item : mItems)
        if (item->GetDescription() == text)
            return true;
    return false;
}

bool cListboxWidget::ContainsItem(cAbstractListItem* item) const
{
    return mItems.contains(item);
}

cAbstractListItem* cListboxWidget::GetSelectedItem() const
{
    // The index is checked rather than trusted to fit: it is -1 with no selection and may lie past
    // the end after rows were removed. Both give null.
    const int index = mSelectedIndex;
    return IndexIsInBounds(index) ? mItems.at(index) : nullptr;
}

bool cListboxWidget::IndexIsInBounds(int index) const
{
    return index >= 0 && index < mItems.size();
}

QString cListboxWidget::GetSelectedItemDescription() const
{
    return GetItemDescriptionAtIndex(mSelectedIndex);
}

QString cListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    return IndexIsInBounds(index) ? mItems.at(index)->GetDescription() : QString();
}

// Finds the row under a y position, counting in the scroll offset: y = 50 with an offset of 100
// and a row height of 40 gives 148 / 40, row 3. Below the last of 5 rows the result is -1 with
// noneOutside, else 4 with lastBelow, else 5, which is one past the end and no valid index. An
// empty list gives -1 whatever the flags.
int cListboxWidget::GetIndexOfItemAtLoaction(int y, bool noneOutside, bool lastBelow) const
{
    if (mItems.isEmpty() || mItemHeight <= 0)
        return -1;
    const int row = (y + mPixelsOffset - 2) / mItemHeight;
    if (row < 0)
        return noneOutside ? -1 : 0;
    if (row < mNumberOfItems)
        return row;
    if (noneOutside)
        return -1;
    return lastBelow ? mNumberOfItems - 1 : mNumberOfItems;
}

int cListboxWidget::GetListItemMargin()
{
    return static_cast<int>(4 * ListboxWidgetDetail::Scale());
}

// The room for a row's content, inside its background. At scale 1, a list 300 wide with rows 42
// high gives 274 by 30 with the scroll bar and 282 by 30 without it.
QRect cListboxWidget::GetListItemInnerRect() const
{
    const double s = ListboxWidgetDetail::Scale();
    if (mListboxBoxWidget->mScrollBarOn)
        return QRect(static_cast<int>(4 * s), 4,
                     static_cast<int>(width() - 10 - cListboxBoxWidget::GetScrollerWidth() - 8 * s),
                     static_cast<int>(mItemHeight - 12 * s));
    return QRect(static_cast<int>(4 * s), static_cast<int>(4 * s), static_cast<int>(width() - 18 * s),
                 static_cast<int>(mItemHeight - 12 * s));
}

// ---- selection

float cListboxWidget::PositionOfIndex(int index) const
{
    // No row (an empty list) is position 0, never below it.
    return static_cast<float>(std::max(index, 0)) / static_cast<float>(std::max(mNumberOfItems - 1, 1));
}

// A negative index clears the selection and sends no signal; one past the end selects the last
// row, so 9 in a list of 5 becomes 4. Otherwise SelectedItemChanged is sent even when nothing
// changed, with false as its argument.
void cListboxWidget::SetSelectedIndex(int Index)
{
    if (Index < 0)
    {
        SetNoSelectedItem();
        return;
    }
    if (Index > mNumberOfItems - 1)
        Index = mNumberOfItems - 1;
    const bool changed = Index != mSelectedIndex;
    if (changed)
    {
        mSelectedIndex = Index;
        mTouchedIndex = Index;
        // The two flags work as a pair: mUpdateLocation makes the next paint bring the row into
        // view, and mJumpToSelection makes it do so without animation.
        mJumpToSelection = true;
        mUpdateLocation = true;
        mCurrentPos = PositionOfIndex(Index);
        RepaintBox();
    }
    emit SelectedItemChanged(changed);
}

// No scrolling is requested, so the list stays where it is, and no signal is sent.
void cListboxWidget::SetNoSelectedItem()
{
    if (mSelectedIndex == -1)
        return;
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mJumpToSelection = false;
    mCurrentPos = 0.0f;
    RepaintBox();
}

// An item that is not in the list gives index -1 and so clears the selection, as null does.
void cListboxWidget::SetSelectedItem(cAbstractListItem* Item)
{
    SetSelectedIndex(Item != nullptr ? mItems.indexOf(Item) : -1);
}

// Unlike SetSelectedIndex, a negative index selects the first row instead of clearing: with 5
// rows, -3 becomes 0 and 9 becomes 4. An empty list gives -1. The caller chooses between a jump
// and an animated scroll.
void cListboxWidget::SetIndex(int index, bool jump)
{
    index = mItems.isEmpty() ? -1 : std::clamp(index, 0, mNumberOfItems - 1);
    const bool changed = index != mSelectedIndex;
    if (changed)
    {
        mSelectedIndex = index;
        mTouchedIndex = index;
        mJumpToSelection = jump;
        mUpdateLocation = true;
        mCurrentPos = PositionOfIndex(index);
        RepaintBox();
    }
    emit SelectedItemChanged(changed);
}

void cListboxWidget::UpdateToPos(float position)
{
    mCurrentPos = position;
    const float span = static_cast<float>(std::max(mNumberOfItems - 1, 1));
    // A position far outside 0 to 1 (or not a number) still gives a row.
    const float wanted = std::ceil(span * position);
    int index = 0;
    if (wanted > static_cast<float>(mNumberOfItems - 1))
        index = mNumberOfItems - 1;
    else if (wanted > 0.0f)
        index = static_cast<int>(wanted);
    // An empty list arrives here with -1 from the upper limit.
    if (index < 0)
        index = 0;
    if (index == mSelectedIndex)
        return;
    mSelectedIndex = index;
    mTouchedIndex = index;
    mJumpToSelection = true;
    mUpdateLocation = true;
    RepaintBox();
    emit NetworkItemChanged(true);
}

void cListboxWidget::SetCurrentPos(float) {}

// Affects only the row's look: a tap still selects it. The mark belongs to the index, not to the
// item, and no repaint is requested here.
void cListboxWidget::SetItemAppearsActive(int index, bool active)
{
    if (active)
        mInactiveIndexes.removeAll(index);
    else if (!mInactiveIndexes.contains(index))
        mInactiveIndexes.append(index);
}

void cListboxWidget::ReleaseTouchedIndex()
{
    mTouchedIndex = -1;
    RepaintBox();
}

// ---- look and geometry

void cListboxWidget::SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
                                   const sFontStyle& inactive)
{
    mSelectedFontStyle = selected;
    mNormalFontStyle = normal;
    mTouchedFontStyle = touched;
    mInactiveFontStyle = inactive;
    // Only the selected style's font sets the row height, for rows in the other styles too.
    SetItemHeight();
    // With another row height the old offset would show different rows, so the next paint goes
    // back to the selection.
    mJumpToSelection = true;
    mUpdateLocation = true;
}

// CreatePixmaps takes the row width from this flag, so the pixmaps match it only when it is set
// before they are built.
void cListboxWidget::SetScrollBarOff(bool off)
{
    mListboxBoxWidget->mScrollBarOn = !off;
}

void cListboxWidget::SetListboxBoxWidget(cListboxBoxWidget* box)
{
    if (box == nullptr || box == mListboxBoxWidget)
        return;
    // Deleted later from the event loop, so that a call made during one of the old box's own
    // events does not destroy it midway.
    if (mListboxBoxWidget != nullptr)
        mListboxBoxWidget->deleteLater();
    mListboxBoxWidget = box;
    if (box->parentWidget() != this)
        box->setParent(this);
    PlaceListboxBoxWidget();
    // Without the filter the new box would paint directly and bypass ListboxBoxPaintEvent.
    box->installEventFilter(this);
}

void cListboxWidget::PlaceListboxBoxWidget()
{
    const double s = ListboxWidgetDetail::Scale();
    mListboxBoxWidget->setGeometry(static_cast<int>(4 * s), static_cast<int>(4 * s), static_cast<int>(width() - 8 * s),
                                   static_cast<int>(height() - 8 * s));
}

int cListboxWidget::PainterAreaHeight() const
{
    return mListboxBoxWidget->height();
}

// A font height of 22 at scale 1 gives rows 42 apart. Without a font only the 20 scaled pixels
// remain.
void cListboxWidget::SetItemHeight()
{
    int fontHeight = 0;
    if (mSelectedFontStyle.mFont != nullptr)
    {
        CalculateFontMetrics(*mSelectedFontStyle.mFont);
        fontHeight = mSelectedFontStyle.mFont->mHeight;
    }
    mItemHeight = static_cast<int>(fontHeight + 20 * ListboxWidgetDetail::Scale());
    SetMaxListHeight();
}

// The 4 scaled pixels taken off are the gap after the last row: 5 rows of 42 make 206, not 210.
void cListboxWidget::SetMaxListHeight()
{
    mMaxListHeight = static_cast<int>(mNumberOfItems * mItemHeight - 4 * ListboxWidgetDetail::Scale());
}

// Computes how many list pixels one slider pixel stands for. With 20 rows of 42 at scale 1 the
// list is 836 high; a box of 292 leaves a largest offset of 544 and a slider travel of 264, so the
// step is about 2.06. The list height must be current before this runs. The offset is clamped
// last, as it may now lie past the end of a shortened list.
void cListboxWidget::SetScrollerStep()
{
    const int boxHeight = PainterAreaHeight();
    mMaxPixelsOffset = std::max(0, mMaxListHeight - boxHeight);
    mScrollerStep = static_cast<float>(mMaxPixelsOffset) /
                    static_cast<float>(boxHeight - static_cast<int>(cListboxBoxWidget::GetScrollerHeight()));
    ValidateOffset();
}

void cListboxWidget::ValidateOffset()
{
    mPixelsOffset = ValidateThisOffset(mPixelsOffset);
}

int cListboxWidget::ValidateThisOffset(int offset) const
{
    // The limit is negative when the list is shorter than the box (206 - 292 = -86); taking the
    // maximum with 0 last turns that into 0.
    return std::max(std::min(offset, mMaxListHeight - PainterAreaHeight()), 0);
}

void cListboxWidget::RecalculateGeometry()
{
    SetMaxListHeight();
    SetScrollerStep();
}

// The offset is stored unchecked, so it should come from the range ValidateThisOffset allows.
void cListboxWidget::SetPixelsOffset(int offset)
{
    mPixelsOffset = offset;
    RepaintBox();
}

void cListboxWidget::UpdateList()
{
    RepaintBox();
}

void cListboxWidget::RepaintBox()
{
    cDrawingUtility::Update(mListboxBoxWidget);
}

// Called from the box's paint, so several selection or size changes in a row lead to a single
// scroll, worked out from the latest geometry. With nothing selected the index -1 gives a negative
// target, which is clamped to the top.
void cListboxWidget::UpdateLocation()
{
    if (!mUpdateLocation)
        return;
    mUpdateLocation = false;
    EnsureIndexIsVisible(mSelectedIndex);
}

// Centres the row in the box as far as the ends of the list allow: row 10 at a height of 42 in a
// box of 292 gives 420 + 21 - 146 = 295.
void cListboxWidget::EnsureIndexIsVisible(int index)
{
    // A running animation would overwrite the new offset at its next step.
    mOffsetAnimation->stop();
    const int target = ValidateThisOffset(index * mItemHeight + mItemHeight / 2 - PainterAreaHeight() / 2);
    if (mJumpToSelection)
    {
        mJumpToSelection = false;
        // No repaint is requested, because the paint that led here through UpdateLocation reads
        // the offset right afterwards.
        mPixelsOffset = target;
    }
    else if (target != mPixelsOffset)
    {
        mOffsetAnimation->setStartValue(mPixelsOffset);
        mOffsetAnimation->setEndValue(target);
        mOffsetAnimation->start();
    }
}

void cListboxWidget::ListboxBoxPaintEvent(QPaintEvent* event)
{
    mListboxBoxWidget->paintEvent(event);
}

void cListboxWidget::CreateBasePixmaps()
{
    CreateBackgrounds();
    mListboxBoxWidget->CreatePixmaps();
}

void cListboxWidget::CreateBackgrounds()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetListboxBackground(size(), QStringLiteral("DEFAULT"));
    mActiveBackground = factory->GetListboxBackground(size(), QStringLiteral("TFTACTIVE"));
}

void cListboxWidget::setObjectName(const QString& name)
{
    cSquishableWidget::setObjectName(name);
    // The inner box gets a name derived from the list's: "Menu" gives "MenuListboxBoxWidget".
    mListboxBoxWidget->setObjectName(QStringLiteral("%1ListboxBoxWidget").arg(name));
}

void cListboxWidget::ListItemDescriptionChanged(cAbstractListItem* item)
{
    RepaintBox();
    cAbstractListItem* selected = GetSelectedItem();
    // Any row's new text needs a repaint, but only the selected one's is passed on.
    if (selected != nullptr && item == selected)
        emit SelectedItemDescriptionChanged(selected->GetDescription());
}

void cListboxWidget::FontSizeAdjusterChanged()
{
    // The row height comes first: the row pixmaps are built to it, and the slider step needs the
    // list height that SetItemHeight also renews. The list's own backgrounds depend on its size
    // alone and stay.
    SetItemHeight();
    mListboxBoxWidget->CreatePixmaps();
    SetScrollerStep();
    mJumpToSelection = true;
    mUpdateLocation = true;
    RepaintBox();
    emit ListModified();
}

void cListboxWidget::VisualUpdate()
{
    cUserControl::VisualUpdate();
    cDrawingUtility::Update(this);
    RepaintBox();
}

bool cListboxWidget::IsDecelerating() const
{
    return mDecelerationTimer->isActive();
}

// ---- events

bool cListboxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListboxBoxWidget && event->type() == QEvent::Paint)
    {
        ListboxBoxPaintEvent(static_cast<QPaintEvent*>(event));
        // Returning true stops Qt from delivering the event to the box as well, which would paint
        // the rows a second time.
        return true;
    }
    return cUserControl::eventFilter(watched, event);
}

void cListboxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(ListboxWidgetDetail::RoundedPoint(event->localPos()));
}

void cListboxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(ListboxWidgetDetail::RoundedPoint(event->localPos()));
}

void cListboxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // For a move event button() names no button, so the held ones are tested through buttons().
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(ListboxWidgetDetail::RoundedPoint(event->localPos()));
}

void cListboxWidget::wheelEvent(QWheelEvent* event)
{
    // Only a vertical wheel scrolls; its eighths of a degree count as pixels.
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y()))
        return;
    // A wheel notch of 120 units moves the list by 120 pixels; positive values scroll towards the
    // top.
    mPixelsOffset = ValidateThisOffset(mPixelsOffset - delta.y());
    RepaintBox();
}

void cListboxWidget::paintEvent(QPaintEvent*)
{
    // Given back while hidden: the cache answers at once while it has them.
    if (mBackground.isNull() && mActiveBackground.isNull())
        CreateBackgrounds();
    const QPixmap& background = mDisplayAsConnected ? mActiveBackground : mBackground;
    if (background.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(0, 0), size()), background);
}

void cListboxWidget::resizeEvent(QResizeEvent*)
{
    // The box has to take its new size first, since the pixmaps and the slider step are computed
    // from it.
    PlaceListboxBoxWidget();
    CreateBasePixmaps();
    SetScrollerStep();
    mJumpToSelection = true;
    mUpdateLocation = true;
}

void cListboxWidget::hideEvent(QHideEvent*)
{
    // When the list is shown again it stands at the selection at once, without a visible scroll.
    mJumpToSelection = true;
    mUpdateLocation = true;
}

// Converting a double outside the int range is undefined in C++, so such values, infinities and
// NaN become INT_MIN. The callers clamp the result to a range starting at 0, which turns it into
// the top of the list or groove.
int cListboxWidget::TruncateOrIntMinimum(double value)
{
    if (!std::isfinite(value) || value >= 2147483648.0 || value < -2147483648.0)
        return INT_MIN;
    return static_cast<int>(value);
}

qint64 cListboxWidget::Now() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

// ---- gestures

void cListboxWidget::BeginGesture(QPoint point)
{
    if (mItems.isEmpty())
        return;
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    mSwipeDetected = false;
    mLastGesturePoint = point;
    // A list that cannot be selected from still records the point above, so UpdateGesture can drag
    // it; the slider, the touched row and ConnectionRequested are skipped.
    if (mNonSelectable)
        return;
    // The slider's rect is in the box's coordinates and the point in the list's, hence the shift.
    // Without anything to scroll the rect is null and contains no point.
    if (mListboxBoxWidget->GetScrollerRect().translated(mListboxBoxWidget->pos()).contains(point))
    {
        mScrollerDragRemainder = 0.0f;
        mScrollerDragging = true;
        return;
    }
    const double s = ListboxWidgetDetail::Scale();
    // At scale 1, y = 60 with an offset of 100 and rows of 42 gives 156 / 42, row 3. A point below
    // the last row ends up as -1, meaning no row.
    int row = mItemHeight > 0 ? (mPixelsOffset + static_cast<int>(point.y() - 2 * s) - 2) / mItemHeight : -1;
    if (!IndexIsInBounds(row))
        row = -1;
    // A row that handles the press itself does not become the touched row and triggers no
    // ConnectionRequested. Its x is counted from the box's left edge.
    if (row >= 0 && mItems.at(row)->MousePressed(static_cast<int>(point.x() - 4 * s)))
    {
        RepaintBox();
        return;
    }
    mTouchedIndex = row;
    emit ConnectionRequested();
    RepaintBox();
}

void cListboxWidget::UpdateGesture(QPoint point)
{
    if (mItems.isEmpty() || mSwipeDetected)
        return;
    // Until a drag starts, mLastGesturePoint stays at the press, so these are total distances;
    // afterwards they are the steps between two moves.
    const int dy = point.y() - mLastGesturePoint.y();
    const int dx = point.x() - mLastGesturePoint.x();
    const int boxHeight = PainterAreaHeight();
    if (mScrollerDragging)
    {
        const int old = mPixelsOffset;
        // The remainder keeps slider movement too small to change the whole-pixel offset. At a
        // step of 0.25 three moves of 1 leave the offset at 0, and the fourth makes it 1 and uses
        // the remainder up. Without it slow drags would be lost.
        mScrollerDragRemainder += static_cast<float>(dy);
        const float top = static_cast<float>(old) / mScrollerStep + mScrollerDragRemainder;
        mPixelsOffset = ValidateThisOffset(TruncateOrIntMinimum(static_cast<double>(mScrollerStep * top)));
        const int travel = boxHeight - static_cast<int>(cListboxBoxWidget::GetScrollerHeight());
        // Past either end of the travel the surplus is dropped, so the slider follows at once when
        // the finger turns back.
        if (top < 0.0f || top > static_cast<float>(travel))
            mScrollerDragRemainder = 0.0f;
        else if (mPixelsOffset != old)
            mScrollerDragRemainder -=
                static_cast<float>(mPixelsOffset) / mScrollerStep - static_cast<float>(old) / mScrollerStep;
        mLastGesturePoint = point;
        RepaintBox();
        return;
    }
    if (mDragging)
    {
        mTouchedIndex = -1;
        // The content follows the finger: moving down lowers the offset. ValidateOffset then stops
        // it at the ends.
        mPixelsOffset -= dy;
        AdjustVelocityCache(point);
        ValidateOffset();
        mLastGesturePoint = point;
        RepaintBox();
        return;
    }

    const int w = width();
    const int h = height();
    const int x = point.x();
    const int y = point.y();
    if (x <= -10 || x >= w + 10 || y <= -10 || y >= h + 10)
        return;
    // Within a band of 9 pixels around the list a drag starts at once, as at x = -5; inside it
    // takes more than 10 pixels of movement. Points farther out were ignored above.
    const bool outsideNear =
        (x >= -9 && x <= -1) || (x >= w + 1 && x <= w + 9) || (y >= -9 && y <= -1) || (y >= h + 1 && y <= h + 9);
    const bool starts = outsideNear || std::abs(dy) > 10 || (std::abs(dx) > 10 && mDetectHorizontalSwipes);
    if (!starts)
        return;
    // A mostly horizontal movement is a swipe: dx = -30 with dy = 5 sends SwipeLeft. The flag
    // makes the rest of the gesture's moves do nothing, so one gesture sends one swipe.
    if (mDetectHorizontalSwipes && std::abs(dx) > std::abs(dy))
    {
        mSwipeDetected = true;
        if (dx <= 0)
            emit SwipeLeft();
        else
            emit SwipeRight();
        return;
    }
    mDragging = true;
    emit DraggingChanged(true);
    mTouchedIndex = -1;
    // Counting from here leaves the distance that triggered the drag out of the offset, so the
    // rows do not jump as it begins.
    mLastGesturePoint = point;
    mDragStartPoint = point;
    mLastSamplePoint = point;
    mVelocityCache.clear();
    mDragStartTime = Now();
    mLastSampleTime = mDragStartTime;
    RepaintBox();
}

void cListboxWidget::EndGesture(QPoint point)
{
    if (mItems.isEmpty())
        return;
    if (mScrollerDragging)
    {
        mScrollerDragging = false;
    }
    else if (mSwipeDetected)
    {
        // No row was chosen, so the touch mark goes back to the selected row.
        mTouchedIndex = mSelectedIndex.load();
        RepaintBox();
    }
    else if (mDragging)
    {
        AdjustVelocityCache(point);
        // A drag that ends within 10 pixels of its start, or has no speed samples, stops without a
        // glide; only the last bit of movement is applied.
        if (std::abs(mDragStartPoint.y() - point.y()) < 10 || mVelocityCache.isEmpty())
        {
            mDecelerationTimer->stop();
            mVelocity = 0.0;
            mPixelsOffset += mLastGesturePoint.y() - point.y();
            mLastGesturePoint = point;
            ValidateOffset();
            RepaintBox();
        }
        else
        {
            if (!mDecelerationTimer->isActive())
                mDecelerationTimer->start();
            mVelocity = WeightedAverageMouseVelocity();
        }
    }
    else
    {
        // A tap also ends a glide still running from an earlier drag. Released inside the list it
        // selects the touched row; released outside it selects nothing and the mark returns to the
        // selection.
        mDecelerationTimer->stop();
        mVelocity = 0.0;
        if (rect().contains(point))
        {
            PrivateItemClicked(mTouchedIndex);
        }
        else
        {
            mTouchedIndex = mSelectedIndex.load();
            RepaintBox();
        }
    }
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    mSwipeDetected = false;
}

// Selects the tapped row; -1, for a tap beside the rows, is ignored without a signal. Tapping the
// selected row again still sends both signals, SelectedItemChanged with false and then
// ItemClicked.
void cListboxWidget::PrivateItemClicked(int index)
{
    if (mItems.isEmpty() || index < 0 || index >= mItems.size())
        return;
    if (index >= mNumberOfItems)
        index = mNumberOfItems - 1;
    const bool changed = index != mSelectedIndex;
    if (changed)
    {
        mSelectedIndex = index;
        mTouchedIndex = index;
        // The tapped row is already in view, so the list glides to centre it instead of jumping.
        mJumpToSelection = false;
        mUpdateLocation = true;
        mCurrentPos = PositionOfIndex(index);
        RepaintBox();
    }
    emit SelectedItemChanged(changed);
    emit ItemClicked();
}

void cListboxWidget::AdjustVelocityCache(QPoint point)
{
    const qint64 dt = Now() - mLastSampleTime;
    // After a pause of more than 200 ms the earlier speeds no longer describe the movement and are
    // dropped.
    if (dt > 200)
    {
        mVelocityCache.clear();
    }
    else if (dt != 0)
    {
        // Pixels per millisecond, positive when the finger moves up and the offset grows: 20
        // pixels up in 10 ms give 2.0. Samples above 12 in size are left out, and a time
        // difference of 0 never reaches this division.
        const double v = static_cast<float>(mLastSamplePoint.y() - point.y()) / static_cast<float>(dt);
        if (std::abs(v) <= 12.0)
        {
            // The newest sample goes to the front; the weighting relies on that order.
            mVelocityCache.prepend(v);
            if (mVelocityCache.size() > 10)
                mVelocityCache.removeLast();
        }
    }
    mLastSampleTime = Now();
    mLastSamplePoint = point;
}

double cListboxWidget::WeightedAverageMouseVelocity() const
{
    double sum = 0.0;
    double weights = 0.0;
    for (int i = 0; i < mVelocityCache.size(); ++i)
    {
        // The five newest samples count fully and older ones half, so the glide follows the speed
        // at release.
        const double weight = i < 5 ? 1.0 : 0.5;
        sum += weight * mVelocityCache.at(i);
        weights += weight;
    }
    if (weights == 0.0)
        return 0.0;
    // The average per millisecond becomes pixels per 40 ms tick: 0.5 gives 20, while 2.0 would
    // give 80 and is cut to 40.
    return std::clamp(sum / weights * 40.0, -40.0, 40.0);
}

// Each tick takes 3 off the speed towards 0 and moves by what is left. Starting at 20 the steps
// are 17, 14, 11, 8, 5 and 2, 57 pixels together, and the seventh tick stops the timer. Setting
// the speed to exactly 0 when it would change sign keeps the list from running backwards.
void cListboxWidget::DecelerationTimeout()
{
    if (mVelocity > 0.0)
    {
        mVelocity -= 3.0;
        if (mVelocity < 0.0)
            mVelocity = 0.0;
    }
    else if (mVelocity < 0.0)
    {
        mVelocity += 3.0;
        if (mVelocity > 0.0)
            mVelocity = 0.0;
    }
    if (mVelocity == 0.0)
    {
        mDecelerationTimer->stop();
        return;
    }
    mPixelsOffset = ValidateThisOffset(TruncateOrIntMinimum(mPixelsOffset + mVelocity));
    RepaintBox();
}
