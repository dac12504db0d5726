/*
 * Turns a meter driver's readings into pixel heights and paints the bar from them. Data runs one
 * way: ReadDriver takes positions from the driver, UpdateHeights rounds them to rows of the item,
 * and paint works from the stored heights. ReadDriver and UpdateHeights stop when their results
 * are unchanged, so a driver tick that moves the level by less than a row costs no repaint. A
 * change of size enters at UpdateHeights and, when the size in whole pixels differs, at
 * UpdatePicture too.
 */
#include "QtGUIComponents/KVNetDrivers/cMeterBarQmlItem.h"

#include "Common/Qt/MethodConnections.h"
#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include <QPainter>
#include <QQuickWindow>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace MeterBarQmlItemDetail
{
// As QML's Math.round.
double RoundedHeight(double position, double height)
{
    // Halves go up: position 0.5 on a height of 101 gives 50.5, which becomes 51 rows.
    return std::floor(position * height + 0.5);
}

QMetaProperty PropertyOf(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    const int index = meta->indexOfProperty(name);
    // An invalid property stands for a missing one; NumberOf turns it into NaN.
    return index < 0 ? QMetaProperty() : meta->property(index);
}

// The property's value as a number, NaN for what is none.
double NumberOf(const QObject& object, const QMetaProperty& property)
{
    if (!property.isValid())
        return std::nan("");
    bool ok = false;
    const double number = property.read(&object).toDouble(&ok);
    return ok ? number : std::nan("");
}

// A driver's value or peak as the meter shows it: within 0..1, and 0 for
// what is not a number.
double KeptInRange(double position)
{
    // The NaN test comes first because std::min(1.0, NaN) gives 1.0, which would show a missing
    // value as a full bar.
    return std::isnan(position) ? 0 : std::max(0.0, std::min(1.0, position));
}
} // namespace MeterBarQmlItemDetail

cMeterBarQmlItem::cMeterBarQmlItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // The appearance properties are written straight into their members without a setter, so this
    // signal is the one place to react to them.
    connect(this, &cMeterBarQmlItem::appearanceChanged, this, [this] {
        UpdateOpaque();
        update();
    });
    UpdateOpaque();
}

void cMeterBarQmlItem::UpdateOpaque()
{
    // The background filled whole, of a colour that hides what lies under
    // it, covers each pixel of the picture where the picture's pixels are
    // the item's own.
    const bool wholePixels = window() == nullptr || window()->effectiveDevicePixelRatio() == 1;
    setOpaquePainting(mRadius <= 0 && mBorder <= 0 && mBackgroundColour.alpha() == 255 && wholePixels);
}

void cMeterBarQmlItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Opaque painting depends on the window's pixel ratio, which can differ after a move to
    // another window or screen.
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        UpdateOpaque();
}

void cMeterBarQmlItem::setSource(const QUrl& source)
{
    if (source == mSource)
        return;
    mSource = source;
    UpdatePicture();
}

void cMeterBarQmlItem::setDriver(QObject* driver)
{
    if (driver == mDriver)
        return;
    // The old driver's connections, the one to destroyed included, are cut while mDriver still
    // points to it. Left in place, its later deletion would run the lambda below and forget the
    // new driver.
    if (mDriver)
        disconnect(mDriver, nullptr, this, nullptr);
    ForgetDriver();
    mDriver = driver;
    if (auto* meterDriver = qobject_cast<cQtSignalSlotMeterDriver*>(driver))
    {
        mMeterDriver = meterDriver;
        // By method (see MethodConnections): the screens hold hundreds of meters.
        using tDriver = cQtSignalSlotMeterDriver;
        static const QMetaMethod read = staticMetaObject.method(staticMetaObject.indexOfSlot("ReadDriver()"));
        static const std::array<MethodConnections::sLink, 4> reads{{
            {QMetaMethod::fromSignal(qOverload<>(&tDriver::ValueChanged)), read},
            {QMetaMethod::fromSignal(&tDriver::PeakChanged), read},
            {QMetaMethod::fromSignal(&tDriver::BottomOfMeterChanged), read},
            {QMetaMethod::fromSignal(&tDriver::TopOfMeterChanged), read},
        }};
        MethodConnections::Connect(meterDriver, reads, this);
    }
    else if (driver)
    {
        using MeterBarQmlItemDetail::PropertyOf;
        mValueProperty = PropertyOf(*driver, "value");
        mPeakProperty = PropertyOf(*driver, "peak");
        mBottomProperty = PropertyOf(*driver, "bottomOfMeter");
        mTopProperty = PropertyOf(*driver, "topOfMeter");
        const int readDriver = metaObject()->indexOfSlot("ReadDriver()");
        // Properties may share one notify signal; the unique connection then makes ReadDriver run
        // once per emission, not once per property. A property without a notify signal is read
        // only when something else triggers ReadDriver.
        for (const QMetaProperty& property : {mValueProperty, mPeakProperty, mBottomProperty, mTopProperty})
            if (property.hasNotifySignal())
                QMetaObject::connect(driver, property.notifySignalIndex(), this, readDriver, Qt::UniqueConnection);
    }
    if (driver)
        connect(driver, &QObject::destroyed, this, [this] {
            // When destroyed is emitted the derived part of the driver is already gone, so the raw
            // mMeterDriver has to be cleared before ReadDriver, which then brings level and peak
            // back to 0.
            ForgetDriver();
            ReadDriver();
            emit driverChanged();
        });
    // Read before the signal, so that handlers of driverChanged find the new driver's levels.
    ReadDriver();
    emit driverChanged();
}

void cMeterBarQmlItem::ForgetDriver()
{
    mDriver = nullptr;
    mMeterDriver = nullptr;
    mValueProperty = mPeakProperty = mBottomProperty = mTopProperty = QMetaProperty();
}

void cMeterBarQmlItem::ReadDriver()
{
    bool ranged = false;
    double value = 0;
    double peak = 0;
    if (mMeterDriver)
    {
        ranged = mMeterDriver->GetTopOfMeter() > mMeterDriver->GetBottomOfMeter();
        value = mMeterDriver->GetValuePosition();
        peak = mMeterDriver->GetPeakPosition();
    }
    else if (mDriver)
    {
        using MeterBarQmlItemDetail::NumberOf;
        // Comparing with NaN is false, so an object lacking topOfMeter or bottomOfMeter counts as
        // unranged and shows 0.
        ranged = NumberOf(*mDriver, mTopProperty) > NumberOf(*mDriver, mBottomProperty);
        value = NumberOf(*mDriver, mValueProperty);
        peak = NumberOf(*mDriver, mPeakProperty);
    }
    using MeterBarQmlItemDetail::KeptInRange;
    const double level = ranged ? KeptInRange(value) : 0;
    const double peakLevel = ranged ? std::max(level, KeptInRange(peak)) : 0;
    if (ranged != mRanged)
    {
        // A handler of rangedChanged that reads level still gets the previous one, as the levels
        // are stored further down.
        mRanged = ranged;
        emit rangedChanged();
    }
    if (level == mLevel && peakLevel == mPeakLevel)
        return;
    mLevel = level;
    mPeakLevel = peakLevel;
    emit positionsChanged();
    UpdateHeights();
}

void cMeterBarQmlItem::UpdateHeights()
{
    using MeterBarQmlItemDetail::RoundedHeight;
    const double lit = RoundedHeight(mLevel, height());
    const double peak = RoundedHeight(mPeakLevel, height());
    // On a height of 100, levels 0.501 and 0.504 both round to 50 rows, so positionsChanged goes
    // out but nothing is repainted.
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
    // Until QML has set the initial properties, source and size may still change, so the first
    // fetch waits for componentComplete.
    if (isComponentComplete())
        mPicture = ControlPictures::FromSource(this, mSource, mPictureSize);
    // Sent after a mere resize too, since ready depends on the picture just fetched.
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
    // Compared in whole pixels: a width going from 20.2 to 20.4 stays 20 and keeps the picture.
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
    // The pen is centred on the outline, so the rectangle shrinks by half the border to keep the
    // stroke inside. With border 2 and radius 6 it is inset by 1 and rounded by 5, which leaves
    // the outer edge at radius 6.
    const double half = border > 0 ? border / 2 : 0;
    const double rounding = std::max(0.0, std::min(radius, std::min(whole.width(), whole.height()) / 2) - half);
    painter.drawRoundedRect(whole.adjusted(half, half, -half, -half), rounding, rounding);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

cMeterBarQmlItem::sBarParts cMeterBarQmlItem::BarParts(QSizeF size, QSizeF pictureSize, double litHeight,
                                                       double peakHeight, bool inverted, double peakThickness)
{
    sBarParts parts;
    const double w = size.width();
    const double h = size.height();
    const double pictureWidth = pictureSize.width();
    const double pictureHeight = pictureSize.height();
    if (pictureSize.isEmpty())
        return parts;
    // Inverted (a gain-reduction meter), the bar lights down from the top
    // what the level lies below its top: nothing at the top, all of it at
    // the bottom; in whole rows of the picture, as the level's own height.
    const double rows = std::min(h, pictureHeight);
    // With item and picture both 100 high and litHeight 30, the upright bar shows the picture's
    // lowest 30 rows at y 70, the inverted one its top 70 rows at y 0.
    const double lit = inverted ? std::max(0.0, rows - litHeight) : std::min(litHeight, pictureHeight);
    if (lit > 0)
    {
        const double x = (w - pictureWidth) / 2;
        parts.mLitTarget = inverted ? QRectF(x, 0, pictureWidth, lit) : QRectF(x, h - lit, pictureWidth, lit);
        parts.mLitSource =
            inverted ? QRectF(0, 0, pictureWidth, lit) : QRectF(0, pictureHeight - lit, pictureWidth, lit);
    }
    if (peakHeight > litHeight && peakThickness > 0 && h > 0)
    {
        // A peak of 1 row with a thickness of 2 draws 1 row, so the line never reaches past the
        // item's edge.
        const double thickness = std::min(peakThickness, peakHeight);
        // For height 100, peak 60 and thickness 2 the line covers y 40 to 42 upright and 58 to 60
        // inverted. A picture 200 high has two rows per unit, so the upright line is taken from
        // its rows 80 to 84.
        const double top = inverted ? peakHeight - thickness : h - peakHeight;
        const double rowsPerUnit = pictureHeight / h;
        parts.mPeakTarget = QRectF(0, top, w, thickness);
        parts.mPeakSource = QRectF(0, top * rowsPerUnit, pictureWidth, thickness * rowsPerUnit);
    }
    return parts;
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
    // Without a picture the meter still shows its background and the held band.
    if (mPicture.isNull())
        return;

    const sBarParts parts = BarParts(QSizeF(w, h), mPicture.size(), mLitHeight, mPeakHeight, mInverted, mPeakThickness);
    if (!parts.mLitTarget.isEmpty())
        painter->drawPixmap(parts.mLitTarget, mPicture, parts.mLitSource);
    // Drawn last because an upright line may overlap the lit part: with lit 59, peak 60 and
    // thickness 2 they share one row.
    if (!parts.mPeakTarget.isEmpty())
        painter->drawPixmap(parts.mPeakTarget, mPicture, parts.mPeakSource);
}
