/*
 * Supplies the strip sources, the block source laid over several of them, and the pictures that
 * follow a drag. A picture gets new strip widgets made from the source's key and width, so the
 * source keeps its own strip in place. AddBlockMembers takes dragging and mouse input away from
 * the member sources, and ClearBlockMembers gives both back, also after a drop on a receiver.
 * While a drag hovers, HoverEnter and HoverLeave on the picture choose its icon, and for a block
 * also its message.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QtMath>

#include <algorithm>

const QColor cChannelBlockDragSource::cBlockColour(255, 255, 0, 180);

namespace
{
constexpr int cHighestKeyType = 16;
// The touch screen's 12-point grey (209, 211, 212).
constexpr int cBlockTextStyle = 4;
constexpr int cBlockIconSide = 29;
const QPoint cBlockMessagePosition(32, -10);
constexpr int cBlockMessageWidth = 400;

// Sources and pictures both build their strips here, so a dragged strip has the same flags and
// orientation as the one it was taken from.
cChannelStripWidget* NewDraggedStrip(sChannelStripKey key, cChannelManager* channels, int width, QWidget* parent)
{
    return new cChannelStripWidget(key, channels, true, true, true, true, Qt::Vertical, width, parent, false);
}

// Gives null when the source has no channel manager, which AddBlockMembers treats like a key
// without a channel.
cChannel* ChannelOf(const cChannelStripDragSource* source)
{
    cChannelManager* channels = source->GetChannels();
    return channels ? channels->GetChannel(source->GetKey()) : nullptr;
}
}

cChannelStripDragSource::cChannelStripDragSource(sChannelStripKey key, cChannelManager* channels, int width,
                                                 QWidget* parent)
    : cDragSource(parent)
    , mKey(key)
    , mChannels(channels)
{
    const double s = cScreenScaling::GetScalingFactor();
    setAttribute(Qt::WA_AcceptTouchEvents);
    mStripWidget = NewDraggedStrip(key, mChannels, width, this);
    // The strip must exist by now, because its size sets the size of the source. The extra 8
    // scaled pixels are the room for the spacers at its sides.
    setFixedSize(mStripWidget->size() + QSize(qRound(8 * s), 0));
    auto* layout = cUIUtility::NewLayout<QHBoxLayout>(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(int(3 * s), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    layout->addWidget(mStripWidget);
    layout->addItem(new QSpacerItem(int(3 * s), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
}

int cChannelStripDragSource::DragThreshold() const
{
    return int(5 * cScreenScaling::GetScalingFactor());
}

// Moving only the top left corner keeps the bottom right one, so the rectangle grows. A strip at
// (4, 0) sized 100 by 200 gives (-14, -18) sized 118 by 218. The margin matches the offset of the
// strip inside cChannelStripDraggable, so the picture's strip starts out exactly over the
// original.
QRect cChannelStripDragSource::DraggableGeometry() const
{
    QRect geometry = mStripWidget->geometry();
    geometry.setTopLeft(geometry.topLeft() -
                        QPoint(cChannelStripDraggable::cIconMargin, cChannelStripDraggable::cIconMargin));
    return geometry;
}

// The picture is a child of the source's parent, not of the source, since a child widget is
// clipped to its parent and could not leave it.
cDraggableWidget* cChannelStripDragSource::CreateDraggableWidget() const
{
    auto* draggable = new cChannelStripDraggable(mKey, mChannels, mStripWidget->width(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

cDraggableWidget* cChannelStripDragSource::CreatePlaceDraggable(const cDropReceiver* self) const
{
    auto* draggable = new cChannelStripDraggable(mKey, mChannels, mStripWidget->width(), parentWidget());
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    // Lets HoverEnter recognise the place the drag began at, where a swap would mean nothing and
    // no icon is shown.
    draggable->SetDragSource(self);
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

void cChannelStripDragSource::RecreateStripWidget(sChannelStripKey key)
{
    // A type above 16 is only traced; the strip is still rebuilt with that key.
    if (key.mType > cHighestKeyType)
        KV_ERR("Recreating invalid strip (%d)", int(key.mType));
    mKey = key;
    // Read before the old strip is replaced, so the new one keeps its width.
    const int width = mStripWidget->width();
    // Gone from view at once: until its deferred deletion it would still be
    // drawn over the new strip (an empty place's "Spacer" over a channel).
    mStripWidget->hide();
    mStripWidget->deleteLater();
    mStripWidget = NewDraggedStrip(key, mChannels, width, this);
    // The new strip is not added to the layout, so it is placed by hand, at half of the 8 scaled
    // pixels by which the source is wider.
    mStripWidget->move(int(4 * cScreenScaling::GetScalingFactor()), 0);
    // A new child starts on top of its siblings. Lowering it keeps it under the others, such as
    // the highlight a drop receiver lays over its strip.
    mStripWidget->lower();
    // A child created after its parent became visible stays hidden until it is shown.
    mStripWidget->show();
}

void cChannelStripDragSource::mouseReleaseEvent(QMouseEvent*)
{
    emit MouseClicked();
}

cChannelStripDraggable::cChannelStripDraggable(sChannelStripKey key, cChannelManager* channels, int width,
                                               QWidget* parent)
    : cDraggableWidget(parent)
{
    mStripWidget = NewDraggedStrip(key, channels, width, this);
    mStripWidget->move(cIconMargin, cIconMargin);
    mIcon = new cImageWidget(this);
    mIcon->hide();
}

void cChannelStripDraggable::ShowIcon(const QString& name)
{
    mIconName = name;
    mIcon->SetIcon(name, cImageWidget::SCALE_MODE_STRETCH);
    mIcon->show();
}

// An ordinary picture shows the tick over a receiver. A swapping one shows the swap icon, but none
// over its own place or when that place is not known. The icon is a square as wide as the strip,
// set at the picture's corner, so it sticks out 18 pixels above and to the left of the strip.
void cChannelStripDraggable::HoverEnter(cDropReceiver* receiver)
{
    const int side = mStripWidget->width();
    mIcon->setGeometry(0, 0, side, side);
    if (mSwapping)
    {
        if (!mDragSource || receiver == mDragSource)
        {
            mIcon->hide();
            return;
        }
        ShowIcon(QStringLiteral("SWAP"));
        return;
    }
    ShowIcon(QStringLiteral("TICK_LIST"));
}

void cChannelStripDraggable::HoverLeave()
{
    // Away from every receiver, a picture from an assigned place warns that letting go clears the
    // place, which cChannelStripDropReceiver::DropEvent then does.
    if (mTrashIfNoTarget)
        ShowIcon(QStringLiteral("DELETE_LIST"));
    else
        mIcon->hide();
}

QRect cChannelStripDraggable::ActiveGeometry()
{
    // The strip without the icon margin, in the coordinates of the picture's parent: a picture at
    // (200, 50) has its active area start at (218, 68).
    return mStripWidget->geometry().translated(pos());
}

QString cChannelStripDraggable::GetShownIcon() const
{
    // isVisibleTo asks whether the icon would show if the picture did, so the answer holds even
    // before the picture itself is shown.
    return mIcon->isVisibleTo(this) ? mIconName : QString();
}

cChannelBlockDragSource::cChannelBlockDragSource(QWidget* parent)
    : cDragSource(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    hide();
    setGeometry(mBlockGeometry);
}

// Adds to the members already there, then works out order and geometry again for the whole list.
// The sources are borrowed and have to stay alive until ClearBlockMembers has run, since it writes
// to each of them.
void cChannelBlockDragSource::AddBlockMembers(const QList<cChannelStripDragSource*>& sources)
{
    for (cChannelStripDragSource* source : sources)
    {
        cChannel* channel = ChannelOf(source);
        if (!channel)
            continue;
        const bool known = std::any_of(mMembers.begin(), mMembers.end(),
                                       [source](const sMember& member) { return member.mSource == source; });
        if (known)
            continue;
        // FX return number 3 gets the key 3 + 64 = 67 and so sorts behind input 40.
        const int offset = channel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN ? 64 : 0;
        mMembers.append({UBYTE(channel->GetChannelNumber() + offset), source});
    }
    // Equal keys (an FX return and a high input, a mix and an input) keep
    // the order given: none replaces another.
    std::stable_sort(mMembers.begin(), mMembers.end(),
                     [](const sMember& a, const sMember& b) { return a.mOrderKey < b.mOrderKey; });
    if (mMembers.isEmpty())
    {
        hide();
        mBlockGeometry = QRect();
        setGeometry(mBlockGeometry);
        return;
    }
    mMultiRow = false;
    mBlockGeometry = QRect();
    // Member rectangles are used without conversion here and in paintEvent, so the members and
    // this widget have to share one parent.
    for (const sMember& member : qAsConst(mMembers))
    {
        const QRect geometry = member.mSource->geometry();
        if (mBlockGeometry.isNull())
            mBlockGeometry = geometry;
        else
        {
            // Sources side by side only widen the union. With the first at (0, 0) sized 100 by
            // 200, one at (100, 0) leaves the height at 200, while one at (0, 210) raises it to
            // 410 and marks a second row.
            const QRect united = mBlockGeometry.united(geometry);
            if (united.height() != mBlockGeometry.height())
                mMultiRow = true;
            mBlockGeometry = united;
        }
        // The block now stands for its members: none of them can be dragged alone, and the mouse
        // passes them by.
        member.mSource->SetDraggableAlone(false);
        member.mSource->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }
    const int grow = int(4 * cScreenScaling::GetScalingFactor());
    // The widget reaches a little above and below the strips, while mBlockGeometry, which
    // DraggableGeometry returns, stays at their exact bounds.
    setGeometry(QRect(QPoint(mBlockGeometry.left(), mBlockGeometry.top() - grow),
                      QPoint(mBlockGeometry.right(), mBlockGeometry.bottom() + grow)));
    show();
    update();
}

void cChannelBlockDragSource::ClearBlockMembers()
{
    hide();
    // The members are released before the list is emptied; afterwards there would be no way to
    // reach them and they would stay dead to the mouse.
    for (const sMember& member : qAsConst(mMembers))
    {
        member.mSource->SetDraggableAlone(true);
        member.mSource->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    mBlockGeometry = QRect();
    setGeometry(mBlockGeometry);
    mMembers.clear();
    mBlockState = 0;
}

QList<cChannelStripDragSource*> cChannelBlockDragSource::GetMembers() const
{
    QList<cChannelStripDragSource*> members;
    for (const sMember& member : mMembers)
        members.append(member.mSource);
    return members;
}

void cChannelBlockDragSource::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(cBlockColour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(cBlockColour);
    for (const sMember& member : qAsConst(mMembers))
        painter.drawRect(member.mSource->geometry().translated(-pos()));
}

int cChannelBlockDragSource::DragThreshold() const
{
    return int(5 * cScreenScaling::GetScalingFactor());
}

void cChannelBlockDragSource::DropEvent(cDropReceiver* receiver)
{
    // A drop on no receiver keeps the selection, so the same block can be dragged again.
    if (receiver)
        ClearBlockMembers();
}

// Gives null for an empty block. Otherwise new strips are laid out in one row in member order,
// even when the sources stand in several rows.
cDraggableWidget* cChannelBlockDragSource::CreateDraggableWidget() const
{
    if (mMembers.isEmpty())
        return nullptr;
    const double s = cScreenScaling::GetScalingFactor();
    const int count = mMembers.size();
    cChannelStripDragSource* first = mMembers.first().mSource;
    auto* block = new cDraggableBlock(count, first->width(), parentWidget());
    auto* layout = new QHBoxLayout(block);
    layout->setContentsMargins(int(18 * s), int(18 * s), 0, 0);
    layout->setSpacing(int(6 * s));
    layout->setSizeConstraint(QLayout::SetMaximumSize);
    int memberWidth = 0;
    for (const sMember& member : mMembers)
    {
        layout->addWidget(NewDraggedStrip(member.mSource->GetKey(), member.mSource->GetChannels(),
                                          member.mSource->GetStripWidget()->width(), block));
        memberWidth = member.mSource->width();
    }
    const QRect g = first->DraggableGeometry();
    int x = g.left();
    int y = g.top();
    int y2 = g.bottom();
    if (mMultiRow)
    {
        x += first->x() + qRound(-2 * s);
        y += first->y() + qRound(4 * s);
        y2 += first->y() + qRound(4 * s);
    }
    // The last member's width is used for all: three members 108 wide at scale 1 give 3 * 108 + 18
    // = 342. The 1 is added because bottom() is the last row inside the rectangle, so -18 to 199
    // is 218 high.
    block->setFixedSize(int(memberWidth * count + 18 * s), y2 - y + 1);
    block->move(x, y);
    return block;
}

cDraggableBlock::cDraggableBlock(int stripCount, int memberWidth, QWidget* parent)
    : cDraggableWidget(parent)
    , mStripCount(stripCount)
    , mIcon(new cImageWidget(this))
    , mMessage(new cOutlinedTextDisplay(QString(), cTouchScreenFontManager::Instance()->Style(cBlockTextStyle), this))
    , mMemberWidth(memberWidth)
    , mExtraSpacer(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed))
{
    mMessage->setFixedWidth(cBlockMessageWidth);
    mMessage->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    mMessage->move(cBlockMessagePosition);
    mIcon->hide();
    mMessage->hide();
}

cDraggableBlock::~cDraggableBlock()
{
    // Once added, the spacer belongs to the layout, which deletes it. Only one that was never
    // added is deleted here.
    if (!mExtraSpacerAdded)
        delete mExtraSpacer;
}

// The layer is asked whether the whole block fits from this receiver on. If the receiver is not a
// strip receiver whose widget sits directly on a layer, the last known state stays and is shown
// again.
void cDraggableBlock::HoverEnter(cDropReceiver* receiver)
{
    if (receiver)
    {
        auto* strip = dynamic_cast<cChannelStripDropReceiverBase*>(receiver);
        QWidget* widget = receiver->ReceiverWidget();
        auto* layer = widget ? dynamic_cast<iChannelStripLayer*>(widget->parentWidget()) : nullptr;
        if (strip && layer)
            mHoverState = layer->DoLayersHaveSpace(strip, mStripCount);
    }
    UpdateHoverState();
}

void cDraggableBlock::UpdateHoverState()
{
    mIcon->setGeometry(0, 0, cBlockIconSide, cBlockIconSide);
    struct sLook
    {
        const char* mIcon;
        const char* mText;
    };
    // The hover state is the index into this table, so its rows must keep the order of
    // eLayersHaveSpace. A value outside the table leaves the previous icon and text in place. The
    // texts are only marked for translation here and are looked up below under the same context
    // name.
    static const sLook cLooks[] = {
        {"TICK_LIST", ""},
        {"INFORMATION", QT_TRANSLATE_NOOP("cDraggableBlock", "Will wrap to next layer!")},
        {"WARNING", QT_TRANSLATE_NOOP("cDraggableBlock", "Will wrap to next layer! Not enough space for all strips.")},
        {"WARNING", QT_TRANSLATE_NOOP("cDraggableBlock", "Not enough space for all strips.")},
    };
    const int state = int(mHoverState);
    if (state >= 0 && state < int(sizeof cLooks / sizeof cLooks[0]))
    {
        mIconName = QString::fromLatin1(cLooks[state].mIcon);
        mIcon->SetIcon(mIconName, cImageWidget::SCALE_MODE_STRETCH);
        mMessage->SetText(QCoreApplication::translate("cDraggableBlock", cLooks[state].mText));
    }
    mMessage->show();
    mIcon->show();
    // The strips are added after the icon was created and would otherwise cover it.
    mIcon->raise();
}

void cDraggableBlock::HoverLeave()
{
    mIcon->hide();
    mMessage->hide();
}

// Takes off the 18 pixel margin, moves the left edge out by half a member and leaves out the part
// added for the message. A picture at x = 100 that is 342 wide, with spacing 6, ends at 441 - 6 =
// 435; widened by 90 it still ends at 531 - 96 = 435.
QRect cDraggableBlock::ActiveGeometry()
{
    const QRect g = geometry();
    const int spacing = layout() ? layout()->spacing() : 0;
    return QRect(QPoint(g.left() - mMemberWidth / 2 + 18, g.top() + 18),
                 QPoint(g.right() - (mExtraWidth + spacing), g.bottom()));
}

// Widens a short block once so that the message is not clipped. The message ends at 32 + 400 - 1 =
// 431, so a block 342 wide lacks 431 - 341 = 90 and becomes 432 wide. The spacer takes up the
// added width, so the strips are not stretched.
void cDraggableBlock::resizeEvent(QResizeEvent* event)
{
    cDraggableWidget::resizeEvent(event);
    const int right = mMessage->geometry().right();
    if (right <= width() - 1 || mExtraSpacerAdded || !layout())
        return;
    mExtraWidth = right - (width() - 1);
    mExtraSpacer->changeSize(mExtraWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout()->addItem(mExtraSpacer);
    // Set before the width changes, because setFixedWidth can bring control back into this method
    // and the spacer must not be added twice.
    mExtraSpacerAdded = true;
    setFixedWidth(width() + mExtraWidth);
}
