#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"

#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace MeterBarQmlItemDetail
{
// As QML's Math.round.
double RoundedHeight(double position, double height)
{
    return std::floor(position * height + 0.5);
}
} // namespace MeterBarQmlItemDetail

cMeterBarQmlItem::cMeterBarQmlItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &cMeterBarQmlItem::appearanceChanged, this, [this] { update(); });
}

void cMeterBarQmlItem::setSource(const QUrl& source)
{
    if (source == mSource)
        return;
    mSource = source;
    UpdatePicture();
}

void cMeterBarQmlItem::setLevel(double level)
{
    if (level == mLevel)
        return;
    mLevel = level;
    UpdateHeights();
}

void cMeterBarQmlItem::setPeakLevel(double peakLevel)
{
    if (peakLevel == mPeakLevel)
        return;
    mPeakLevel = peakLevel;
    UpdateHeights();
}

void cMeterBarQmlItem::UpdateHeights()
{
    using MeterBarQmlItemDetail::RoundedHeight;
    const double lit = RoundedHeight(mLevel, height());
    const double peak = RoundedHeight(mPeakLevel, height());
    if (lit == mLitHeight && peak == mPeakHeight)
        return;
    mLitHeight = lit;
    mPeakHeight = peak;
    emit levelsChanged();
    update();
}

void cMeterBarQmlItem::UpdatePicture()
{
    // The bar's picture at the meter's size in whole pixels, as Image's
    // sourceSize would ask for it.
    mPictureSize = QSize(std::max(1, qRound(width())), std::max(1, qRound(height())));
    if (isComponentComplete())
        mPicture = ControlPictures::FromSource(this, mSource, mPictureSize);
    emit sourceChanged();
    update();
}

void cMeterBarQmlItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    UpdatePicture();
}

void cMeterBarQmlItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    UpdateHeights();
    if (QSize(std::max(1, qRound(width())), std::max(1, qRound(height()))) != mPictureSize)
        UpdatePicture();
    update();
}

void cMeterBarQmlItem::PaintBackground(QPainter& painter, const QRectF& whole, const QColor& colour, double border,
                                       const QColor& borderColour, double radius)
{
    if (radius <= 0 && border <= 0)
    {
        painter.fillRect(whole, colour);
        return;
    }
    // As a rectangle with a border drawn inside its edge.
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    painter.setPen(border > 0 ? QPen(borderColour, border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen));
    painter.setBrush(colour);
    const double half = border > 0 ? border / 2 : 0;
    const double rounding = std::max(0.0, std::min(radius, std::min(whole.width(), whole.height()) / 2) - half);
    painter.drawRoundedRect(whole.adjusted(half, half, -half, -half), rounding, rounding);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void cMeterBarQmlItem::paint(QPainter* painter)
{
    const double w = width();
    const double h = height();
    PaintBackground(*painter, QRectF(0, 0, w, h), mBackgroundColour, mBorder, mBorderColour, mRadius);

    // What the peak holds above the value.
    if (mPeakHeight > mLitHeight && mBackgroundPeakColour.alpha() > 0)
        painter->fillRect(
            QRectF(mBorder, mInverted ? mLitHeight : h - mPeakHeight, w - 2 * mBorder, mPeakHeight - mLitHeight),
            mBackgroundPeakColour);
    if (mPicture.isNull())
        return;

    // The lit part: the picture unscaled, centred across, cut to the lit
    // height from the bottom (the top when inverted).
    const double pictureWidth = mPicture.width();
    const double pictureHeight = mPicture.height();
    const double lit = std::min(mLitHeight, pictureHeight);
    if (lit > 0)
    {
        const double x = (w - pictureWidth) / 2;
        if (mInverted)
            painter->drawPixmap(QRectF(x, 0, pictureWidth, lit), mPicture, QRectF(0, 0, pictureWidth, lit));
        else
            painter->drawPixmap(QRectF(x, h - lit, pictureWidth, lit), mPicture,
                                QRectF(0, pictureHeight - lit, pictureWidth, lit));
    }

    // The peak: the picture's rows at the peak, stretched to the meter,
    // peakThickness high.
    if (mPeakHeight > mLitHeight && mPeakThickness > 0 && h > 0)
    {
        const double thickness = std::min(mPeakThickness, mPeakHeight);
        const double top = mInverted ? mPeakHeight - thickness : h - mPeakHeight;
        const double rowsPerUnit = pictureHeight / h;
        painter->drawPixmap(QRectF(0, top, w, thickness), mPicture,
                            QRectF(0, top * rowsPerUnit, pictureWidth, thickness * rowsPerUnit));
    }
}
