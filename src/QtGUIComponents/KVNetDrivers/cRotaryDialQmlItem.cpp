/*
 * Draws a knob from two pictures and some computed geometry. Property changes arrive over two
 * signals: appearanceChanged only repaints, while geometryValuesChanged runs UpdatePictures, which
 * fetches the pictures whose pixel size has changed and then repaints. The sizes come from Side
 * and KnobSide, which paint uses again, so pictures and drawing follow the same measures.
 */
#include "QtGUIComponents/KVNetDrivers/cRotaryDialQmlItem.h"

#include "QtGUIComponents/KVNetDrivers/ControlPictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

cRotaryDialQmlItem::cRotaryDialQmlItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // The MEMBER properties have no setter to put code in, so their notify signals start the work.
    connect(this, &cRotaryDialQmlItem::appearanceChanged, this, [this] { update(); });
    connect(this, &cRotaryDialQmlItem::geometryValuesChanged, this, &cRotaryDialQmlItem::UpdatePictures);
    // The pointer is drawn only while the item is enabled.
    connect(this, &QQuickItem::enabledChanged, this, [this] { update(); });
}

void cRotaryDialQmlItem::setBodySource(const QUrl& source)
{
    if (source == mBodySource)
        return;
    mBodySource = source;
    // An invalid size never equals a computed one, which is at least 1 by 1, so the new source is
    // fetched even when the knob keeps its size.
    mBodySize = QSize();
    UpdatePictures();
}

void cRotaryDialQmlItem::setDialSource(const QUrl& source)
{
    if (source == mDialSource)
        return;
    mDialSource = source;
    mDialSize = QSize();
    UpdatePictures();
}

void cRotaryDialQmlItem::setIndicatorStyle(int style)
{
    RotaryDialGeometry::SetArcStyle(mArc, style, cSweep);
    mIndicatorStyle = style;
    emit appearanceChanged();
}

double cRotaryDialQmlItem::Side() const
{
    return std::max(1.0, std::min(width(), height()));
}

double cRotaryDialQmlItem::KnobSide() const
{
    // An item of 100 by 80 with an inset of 10 has a side of 80 and a knob of 60. The floor of 1
    // keeps the size positive when the inset eats up the whole side.
    return std::max(1.0, Side() - 2 * mGlowInset);
}

void cRotaryDialQmlItem::UpdatePictures()
{
    // While QML is still setting the properties one by one no picture is fetched;
    // componentComplete makes up for it.
    if (!isComponentComplete())
        return;
    // Each picture at its size in whole pixels, asked for again only when
    // that size or its source changes.
    const QSize body(qRound(Side()), qRound(Side()));
    const QSize dial(qRound(KnobSide()), qRound(KnobSide()));
    bool changed = false;
    if (body != mBodySize)
    {
        mBodySize = body;
        mBody = ControlPictures::FromSource(this, mBodySource, body);
        changed = true;
    }
    if (dial != mDialSize)
    {
        mDialSize = dial;
        mDial = ControlPictures::FromSource(this, mDialSource, dial);
        changed = true;
    }
    if (changed)
        emit picturesChanged();
    // Also without new pictures: a changed mScaleFactor alters pen and strip widths but neither
    // size.
    update();
}

void cRotaryDialQmlItem::componentComplete()
{
    // The base comes first, as it sets the flag that UpdatePictures tests.
    QQuickPaintedItem::componentComplete();
    UpdatePictures();
}

void cRotaryDialQmlItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        UpdatePictures();
}

// A zero position of 0.5 gives 135 + 270 * 0.5 = 270 degrees, straight up; positions outside 0 to
// 1 are clamped to the ends of the travel.
QLineF cRotaryDialQmlItem::zeroTick() const
{
    // Clockwise from three o'clock: the start of the travel is at 135.
    return RotaryDialGeometry::ZeroTick(135 + cSweep * std::clamp(mZeroPosition, 0.0, 1.0),
                                        static_cast<float>(KnobSide() / 2), size());
}

QRectF cRotaryDialQmlItem::arcRect() const
{
    const double knob = KnobSide();
    return RotaryDialGeometry::ArcRect(QRectF((width() - knob) / 2, (height() - knob) / 2, knob, knob),
                                       mRadialInset * mScaleFactor);
}

// With mAngle at -135 the turn passed on is 0, at 0 it is 135 and at +135 the full 270.
double cRotaryDialQmlItem::arcSpan() const
{
    // The pointer's turn from the start of the travel, 0 to the sweep.
    return RotaryDialGeometry::ArcSpan(mArc, 0, mAngle + cSweep / 2.0);
}

void cRotaryDialQmlItem::paint(QPainter* painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double w = width();
    const double h = height();
    if (mZeroShown)
        RotaryDialGeometry::PaintZeroTick(*painter, zeroTick(), mZeroPointColour,
                                          RotaryDialGeometry::cZeroTickPenWidth * mScaleFactor);

    const double side = Side();
    if (!mBody.isNull())
        painter->drawPixmap(QRectF((w - side) / 2, (h - side) / 2, side, side), mBody, QRectF(mBody.rect()));

    // The pointer: the dial picture's middle strip, from its top to the
    // centre, turned about the knob's centre.
    if (isEnabled() && !mDial.isNull())
    {
        const double knob = KnobSide();
        // With a scale of 1 and a knob of 60 the strip is 4 wide and 30 long: it is cut from x 28
        // to 32 of a dial picture 60 wide and drawn from y -30 to 0, so its lower end lies on the
        // turning point.
        const double strip = std::max(2.0, std::round(4 * mScaleFactor));
        const double length = std::round(knob / 2);
        painter->save();
        painter->translate(w / 2, h / 2);
        painter->rotate(mAngle);
        painter->drawPixmap(QRectF(-strip / 2, -knob / 2, strip, length), mDial,
                            QRectF((mDial.width() - strip) / 2, 0, strip, length));
        painter->restore();
    }

    if (mArc.mShown)
        RotaryDialGeometry::PaintArc(*painter, arcRect(), mIndicatorColour,
                                     RotaryDialGeometry::cArcPenWidth * mScaleFactor, mArc.mStart, arcSpan());
}
