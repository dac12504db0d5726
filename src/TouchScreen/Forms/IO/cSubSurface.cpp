/*
 * Slides, fades and hides the blocks of a patch grid, and works out the zoomed size of a grid with
 * its headers. Moves and fades go through AnimatePropertyTo, which cancels a running animation of
 * the same property before starting the next. mFadingOut holds from FadeOut until Hide or a new
 * FadeIn, and MoveTo obeys it. The content object passes on changes of the matrix's implicit size
 * as changes of its own.
 */
#include "TouchScreen/Forms/IO/cSubSurface.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cQuickMatrix.h"

#include <QPropertyAnimation>

cSubSurface::cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem* parent)
    : QQuickItem(parent)
    , mCellSize(cellSize)
    , mType(type)
{
    setVisible(false);
}

QPropertyAnimation* cSubSurface::AnimatePropertyTo(QObject* target, QByteArray property, QVariant endValue)
{
    CancelAnimations(target, property);
    // Parented to the target, so that CancelAnimations finds it among the children; with no start
    // value set, it runs from the property's current value.
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setEndValue(endValue);
    animation->setDuration(cAnimationMs);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void cSubSurface::CancelAnimations(QObject* target, QByteArray property)
{
    for (QPropertyAnimation* animation : target->findChildren<QPropertyAnimation*>())
    {
        if (animation->propertyName() != property)
            continue;
        // Stopped first, so that it deletes itself no more; then deleted here.
        animation->setParent(nullptr);
        // Drops the finished connection to Hide, so a fade-out cancelled by FadeIn cannot hide the
        // block later.
        animation->disconnect();
        animation->stop();
        animation->deleteLater();
    }
}

void cSubSurface::FadeIn()
{
    if (!isVisible())
    {
        setOpacity(0.0);
        setVisible(true);
    }
    // A block caught fading out at opacity 0.4 climbs from there to 1.0, without a jump to 0.
    AnimatePropertyTo(this, "opacity", 1.0);
    mFadingOut = false;
}

void cSubSurface::FadeOut()
{
    if (!isVisible())
        return;
    mFadingOut = true;
    CancelAnimations(this, "x");
    CancelAnimations(this, "y");
    QPropertyAnimation* animation = AnimatePropertyTo(this, "opacity", 0.0);
    connect(animation, &QAbstractAnimation::finished, this, &cSubSurface::Hide);
}

void cSubSurface::MoveTo(const QByteArray& property, double value)
{
    if (mFadingOut)
        return;
    // Right after FadeIn a block is visible but still at opacity 0, so it takes its place at once
    // and fades in there.
    if (opacity() == 0.0 || !isVisible())
    {
        CancelAnimations(this, property);
        setProperty(property.constData(), value);
        return;
    }
    AnimatePropertyTo(this, property, value);
}

void cSubSurface::MoveToX(double x)
{
    MoveTo("x", x);
}

void cSubSurface::MoveToY(double y)
{
    MoveTo("y", y);
}

void cSubSurface::Show()
{
    setVisible(true);
}

void cSubSurface::Hide()
{
    mFadingOut = false;
    setVisible(false);
}

// Content size.

cIOPatchingContentObject::cIOPatchingContentObject(QObject* parent)
    : cZoomedContentObject(parent)
{
}

cQuickMatrix* cIOPatchingContentObject::contentMatrix() const
{
    return static_cast<cQuickMatrix*>(mMatrix.data());
}

double cIOPatchingContentObject::contentWidth(double zoom) const
{
    const double width = mMatrix ? mMatrix->implicitWidth() : 0.0;
    // The header band is counted in cells and scales too: a matrix 1000 wide, 4 header cells of 20
    // and zoom 0.5 give (1000 + 80) * 0.5 = 540.
    return (width + cIOScreenCellSize::mIOScreenCellSize * mRowHeaderWidth) * zoom;
}

double cIOPatchingContentObject::contentHeight(double zoom) const
{
    const double height = mMatrix ? mMatrix->implicitHeight() : 0.0;
    return (height + cIOScreenCellSize::mIOScreenCellSize * mColumnHeaderHeight) * zoom;
}

void cIOPatchingContentObject::setContentMatrix(cQuickMatrix* matrix)
{
    if (matrix == mMatrix.data())
        return;
    // Otherwise the former matrix would still announce size changes for content it no longer
    // defines.
    if (mMatrix)
        disconnect(mMatrix, nullptr, this, nullptr);
    mMatrix = matrix;
    if (matrix)
    {
        connect(matrix, &QQuickItem::implicitWidthChanged, this, &cZoomedContentObject::contentWidthChanged);
        connect(matrix, &QQuickItem::implicitHeightChanged, this, &cZoomedContentObject::contentHeightChanged);
    }
    emit contentMatrixChanged(matrix);
}

void cIOPatchingContentObject::setColumnHeaderHeight(int cells)
{
    if (cells == mColumnHeaderHeight)
        return;
    mColumnHeaderHeight = cells;
    emit columnHeaderHeightChanged(cells);
    emit contentHeightChanged();
}

void cIOPatchingContentObject::setRowHeaderWidth(int cells)
{
    if (cells == mRowHeaderWidth)
        return;
    mRowHeaderWidth = cells;
    emit rowHeaderWidthChanged(cells);
    emit contentWidthChanged();
}
