/*
 * Draws the scene-safes matrix as Qt Quick items and turns taps into toggles of its nodes. A
 * node's change signal marks its square dirty, and the next scene graph sync builds an image node
 * from the texture of the current state. A tap only calls ToggleOn on the node; the new picture
 * comes back through that same signal. Cells, columns and header indicators also follow the
 * signals of their headers: to appear, an item is made visible and then faded in, and to vanish it
 * is faded out and hidden when the animation finishes.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTextureProvider>
#include <QTouchEvent>

namespace
{
constexpr int cAnimationMs = 200;

// The target is also the parent, so the animation dies with its item and the raw pointers kept in
// the items need no cleanup. It is started without a deletion policy and can be run again and
// again.
QPropertyAnimation* MakeAnimation(QObject* target, const char* property)
{
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setDuration(cAnimationMs);
    return animation;
}

// Callers pass the present value as the start, so an interrupted move goes on from where the item
// stands: a fade-in stopped at 0.4 fades out from 0.4. Calling stop does not emit finished, so a
// broken-off fade-out does not hide the item.
void RunAnimation(QPropertyAnimation* animation, QVariant from, double to)
{
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

// The change signal of a node's aspect.
void FollowAspect(cSceneSafeNode* node, cSceneSafeNode::eNodeType aspect, cSceneStateSquare* square)
{
    // Only the signal of the square's own aspect is connected, so changes of the other aspects
    // cost it no redraw.
    switch (aspect)
    {
    case cSceneSafeNode::GlobalSafe:
        QObject::connect(node, &cSceneSafeNode::onGSChanged, square, &cSceneStateSquare::UpdateOnState);
        break;
    case cSceneSafeNode::RecallFilter:
        QObject::connect(node, &cSceneSafeNode::onRFChanged, square, &cSceneStateSquare::UpdateOnState);
        break;
    case cSceneSafeNode::UpdateFilter:
        QObject::connect(node, &cSceneSafeNode::onUFChanged, square, &cSceneStateSquare::UpdateOnState);
        break;
    }
}

int RoundedCoordinate(qreal value)
{
    return qRound(value);
}
} // namespace

// The state square.

cSceneStateSquare::cSceneStateSquare(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture,
                                     cSceneSafeNode* node, cSceneSafeNode::eNodeType nodeType, QQuickItem* parent)
    : QQuickItem(parent)
    , mTextures{onTexture, partialTexture, offTexture}
    , mNode(node)
    , mNodeType(nodeType)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Without this flag Qt Quick would not call updatePaintNode.
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    setWidth(CellSize());
    setHeight(CellSize());
    if (node)
    {
        // The square goes with its node at once: a deferred delete for each
        // of thousands of squares, when a whole model goes, would make each
        // square's own deletion search the posted events for its own.
        connect(node, &QObject::destroyed, this, [this] { delete this; });
        FollowAspect(node, nodeType, this);
    }
}

int cSceneStateSquare::CellSize()
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

// The state is used as an index in the constructor's order of on, partial and off, so 1 picks the
// partial texture. A state outside 0 to 2, or a texture item that is gone, gives null and nothing
// is drawn.
QQuickItem* cSceneStateSquare::StateTextureItem() const
{
    if (!mNode)
        return nullptr;
    const int state = mNode->GetOn(mNodeType);
    return state >= 0 && state < 3 ? mTextures[state].data() : nullptr;
}

// The signal's value is ignored, because the state is read from the node when painting. Several
// changes before one frame thus cost one rebuild and show the latest state.
void cSceneStateSquare::UpdateOnState(cSceneSafeNode::eSceneSafeOn)
{
    mDirty = true;
    update();
}

void cSceneStateSquare::Toggle()
{
    if (mNode)
        mNode->ToggleOn(mNodeType);
}

void cSceneStateSquare::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this item the mouse grabber; the release would not arrive here
    // otherwise.
    event->accept();
    mPress = QPoint(RoundedCoordinate(event->localPos().x()), RoundedCoordinate(event->localPos().y()));
}

void cSceneStateSquare::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint release(RoundedCoordinate(event->localPos().x()), RoundedCoordinate(event->localPos().y()));
    // The sum of both distances counts: 6 across and 3 down is 9 and toggles, 6 and 4 is 10 and
    // does not.
    if ((release - mPress).manhattanLength() < cTapDistance)
        Toggle();
}

// The base class would ignore the event; leaving it accepted keeps the touch with this square
// until TouchEnd. A cancelled touch comes as TouchCancel and toggles nothing.
void cSceneStateSquare::touchEvent(QTouchEvent* event)
{
    // A finger's tap toggles however far it slid: the zoom item takes pans.
    if (event->type() == QEvent::TouchEnd)
        Toggle();
}

QSGNode* cSceneStateSquare::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The old picture is kept only while the node lives and nothing has changed. When the node is
    // gone, the code below deletes the picture and returns null.
    if (old && !mDirty && mNode)
        return old;
    // A function that returns something other than the old node must delete that node itself. On
    // the first paint it is null and the delete does nothing.
    delete old;
    mDirty = false;
    QQuickItem* source = StateTextureItem();
    QSGTextureProvider* provider = source && source->isTextureProvider() ? source->textureProvider() : nullptr;
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture)
    {
        // Asked again once the texture item has drawn its layer.
        if (mNode && source)
            mDirty = true;
        return nullptr;
    }
    // An image node rather than a plain texture node: the software
    // renderer draws a layer's texture only through the image node.
    QSGImageNode* node = window()->createImageNode();
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    // The image node does not own the texture by default, so deleting the node leaves the
    // provider's texture alive for other squares.
    node->setTexture(texture);
    return node;
}

// The cell.

cSceneCell::cSceneCell(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture, cSceneSafeCell* cell,
                       cSceneSafeNode::eNodeType nodeType, QQuickItem* parent, bool allCell)
    : cSceneStateSquare(onTexture, partialTexture, offTexture, cell, nodeType, parent)
    , mAllCell(allCell)
{
    // An all cell follows neither a row header's offset nor the visibility signals; it is shown or
    // hidden once, below, by whether its node exists.
    if (!allCell && cell)
    {
        if (cSceneSafeRowHeader* row = cell->GetRowHeader())
        {
            connect(row, &cSceneSafeHeader::offsetChanged, this, &cSceneCell::UpdateYOffset);
            // The first position is set without animation: offset 3 with cells of 40 gives y 120.
            // Later offsets go through UpdateYOffset and slide.
            setY(CellSize() * row->offset());
        }
        connect(cell, &cSceneSafeCell::rowVisibleChanged, this, &cSceneCell::UpdateOpacity);
        connect(cell, &cSceneSafeNode::existsChanged, this, &cSceneCell::UpdateOpacity);
    }
    update();
    if (allCell)
        setVisible(cell && cell->exists());
    else
    {
        setVisible(Shown());
        // Opacity starts in step with visibility, so that a hidden cell's first fade-in runs from
        // 0.
        setOpacity(Shown() ? 1.0 : 0.0);
    }
}

cSceneSafeCell* cSceneCell::Cell() const
{
    // The constructor accepts only a cSceneSafeCell as the node, which is what makes this static
    // cast valid; null stays null.
    return static_cast<cSceneSafeCell*>(Node());
}

bool cSceneCell::Shown() const
{
    const cSceneSafeCell* cell = Cell();
    return cell && cell->rowVisible();
}

void cSceneCell::AnimateY(double y)
{
    // A matrix holds thousands of cells and few of them ever move: each
    // makes its animations when it first moves or fades.
    if (!mYAnimation)
        mYAnimation = MakeAnimation(this, "y");
    RunAnimation(mYAnimation, this->y(), y);
}

void cSceneCell::AnimateOpacity(double opacity)
{
    if (!mOpacityAnimation)
    {
        mOpacityAnimation = MakeAnimation(this, "opacity");
        // Connected once, together with the creation, because the animation is reused; connecting
        // at every fade would pile up calls.
        connect(mOpacityAnimation, &QAbstractAnimation::finished, this, &cSceneCell::UpdateVisible);
    }
    RunAnimation(mOpacityAnimation, this->opacity(), opacity);
}

void cSceneCell::UpdateYOffset(int offset)
{
    AnimateY(double(offset) * CellSize());
}

// A cell must be visible before it fades in, or the fade would not be seen. Hiding waits for
// UpdateVisible at the end of the fade-out.
void cSceneCell::UpdateOpacity()
{
    if (!Cell())
    {
        setVisible(false);
        return;
    }
    const bool shown = Shown();
    if (shown)
        setVisible(true);
    AnimateOpacity(shown ? 1.0 : 0.0);
}

void cSceneCell::UpdateVisible()
{
    // Asks for the present state instead of assuming a fade-out, since this also runs after a
    // fade-in.
    setVisible(Shown());
}

// The column.

cSceneCellColumn::cSceneCellColumn(cSceneSafeColumnHeader* header, QQuickItem* parent)
    : QQuickItem(parent)
    , mHeader(header)
{
    setWidth(cIOScreenCellSize::mIOScreenCellSize);
    // The height can stay 0, because an item does not clip its children unless told to; the cells
    // place themselves by their own y.
    setHeight(0);
    if (header)
    {
        connect(header, &cSceneSafeHeader::offsetChanged, this, &cSceneCellColumn::UpdateXOffset);
        connect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, this, &cSceneCellColumn::UpdateOpacity);
        connect(header, &cSceneSafeNode::existsChanged, this, &cSceneCellColumn::UpdateOpacity);
        setX(cIOScreenCellSize::mIOScreenCellSize * header->offset());
    }
    setVisible(Shown());
    setOpacity(Shown() ? 1.0 : 0.0);
    setFlag(ItemHasContents, true);
}

cSceneSafeColumnHeader* cSceneCellColumn::Header() const
{
    return static_cast<cSceneSafeColumnHeader*>(mHeader.data());
}

bool cSceneCellColumn::Shown() const
{
    return LineDrawn(mHeader);
}

// A header without a parent, such as the root, is not drawn as a line. Unfolding a drawn header
// takes its line away, and its own folded children can then be drawn instead.
bool cSceneCellColumn::LineDrawn(const cSceneSafeHeader* header)
{
    const cSceneSafeHeader* parent = header ? header->parentHeader() : nullptr;
    return parent && parent->allUnfoldedOrRoot() && header->folded();
}

void cSceneCellColumn::AnimateX(double x)
{
    // Every column header of every category has a column item, and few of
    // them ever move: each makes its animations when it first moves or fades.
    if (!mXAnimation)
        mXAnimation = MakeAnimation(this, "x");
    RunAnimation(mXAnimation, this->x(), x);
}

void cSceneCellColumn::AnimateOpacity(double opacity)
{
    if (!mOpacityAnimation)
    {
        mOpacityAnimation = MakeAnimation(this, "opacity");
        connect(mOpacityAnimation, &QAbstractAnimation::finished, this, &cSceneCellColumn::UpdateVisible);
    }
    RunAnimation(mOpacityAnimation, this->opacity(), opacity);
}

void cSceneCellColumn::UpdateXOffset(int offset)
{
    AnimateX(double(offset) * cIOScreenCellSize::mIOScreenCellSize);
}

void cSceneCellColumn::UpdateOpacity()
{
    // A destroyed header makes Shown false, so the column fades out without a null check here.
    const bool shown = Shown();
    if (shown)
        setVisible(true);
    AnimateOpacity(shown ? 1.0 : 0.0);
}

void cSceneCellColumn::UpdateVisible()
{
    setVisible(Shown());
}

// The header indicator.

cSceneHeaderIndicator::cSceneHeaderIndicator(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture,
                                             cSceneSafeHeader* header, int depth,
                                             cSceneSafeNode::eOrientation orientation,
                                             cSceneSafeNode::eNodeType nodeType, cQuickPinchZoom* zoom,
                                             QQuickItem* parent)
    : cSceneStateSquare(onTexture, partialTexture, offTexture, header, nodeType, parent)
    , mDepth(quint8(depth))
{
    const double currentZoom = zoom ? zoom->zoom() : 1.0;
    setScale(currentZoom);
    if (orientation == cSceneSafeNode::Column)
    {
        // The origin is the lower left corner, so scaling leaves the edge towards the matrix in
        // place. A row's indicator uses its upper right corner for the same reason.
        setTransformOriginPoint(QPointF(0, CellSize()));
        if (zoom)
            connect(zoom, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::ColumnZoomChanged);
        setY(BandPosition(currentZoom));
    }
    else
    {
        setTransformOriginPoint(QPointF(CellSize(), 0));
        if (zoom)
            connect(zoom, &cQuickPinchZoom::zoomChanged, this, &cSceneHeaderIndicator::RowZoomChanged);
        setX(BandPosition(currentZoom));
    }
    if (header)
    {
        connect(header, &cSceneSafeHeader::allUnfoldedOrRootChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
        connect(header, &cSceneSafeNode::existsChanged, this, &cSceneHeaderIndicator::UpdateOpacity);
    }
    update();
    setVisible(Shown());
    setOpacity(Shown() ? 1.0 : 0.0);
}

cSceneSafeHeader* cSceneHeaderIndicator::Header() const
{
    return static_cast<cSceneSafeHeader*>(Node());
}

bool cSceneHeaderIndicator::Shown() const
{
    const cSceneSafeHeader* header = Header();
    return header && header->exists() && header->folded();
}

// Gives the unscaled position along the band, with depth steps that shrink or grow with the zoom.
// With cells of 40 and zoom 0.5, depth 0 gives 120 and depth 1 gives 100. Scaled by half about the
// far edge, the squares cover 140 to 160 and 120 to 140, so they meet without a gap. Large depths
// and zooms give negative values: depth 3 at zoom 2 gives -120.
double cSceneHeaderIndicator::BandPosition(double zoom) const
{
    return CellSize() * (3.0 - mDepth * zoom);
}

// Scale and position must change together, or neighbouring depths would overlap or drift apart.
// Only the handler for the indicator's own orientation is connected.
void cSceneHeaderIndicator::ColumnZoomChanged(double zoom)
{
    setScale(zoom);
    setY(BandPosition(zoom));
}

void cSceneHeaderIndicator::RowZoomChanged(double zoom)
{
    setScale(zoom);
    setX(BandPosition(zoom));
}

void cSceneHeaderIndicator::AnimateOpacity(double opacity)
{
    if (!mOpacityAnimation)
    {
        mOpacityAnimation = MakeAnimation(this, "opacity");
        connect(mOpacityAnimation, &QAbstractAnimation::finished, this, &cSceneHeaderIndicator::UpdateVisible);
    }
    RunAnimation(mOpacityAnimation, this->opacity(), opacity);
}

// Follows the same order as the cells: visible first, then the fade. A missing header counts as
// not shown and fades out.
void cSceneHeaderIndicator::UpdateOpacity()
{
    const bool shown = Shown();
    if (shown)
        setVisible(true);
    AnimateOpacity(shown ? 1.0 : 0.0);
}

void cSceneHeaderIndicator::UpdateVisible()
{
    setVisible(Shown());
}
