/*
 * Draws a gate's curve with its two handles and turns touches into new threshold and depth words.
 * Each setter stores a driver and has Watch connect its signals to DriverChanged, which announces
 * new values and asks for a repaint; paint then reads the levels back through the clamped getters.
 * A press picks the handle and records the starting levels, moves work out new levels and write
 * them to the drivers, and the release settles which handle stays marked. Press must come before
 * move, since the drag fields are set there.
 */
#include "QtGUIComponents/KVNetDrivers/cGateGraphQmlItem.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/GateGraphGeometry.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace GateGraphQmlItemDetail
{
// The word becomes a gain in steps of 1/256 dB, so a gain of -5120 gives -20.0. Without a driver
// the level reads 0 dB, which the getters still clamp.
float Decibels(const cQtSignalSlotContinuousControllerDriver* driver)
{
    return driver != nullptr ? UWORDToGain(static_cast<UWORD>(driver->GetNetworkValue())) / 256.0f : 0.0f;
}

// The way back from Decibels, cut toward zero: -20.3 dB is -5196.8 steps and becomes -5196.
// Nothing is clamped here, so the caller must pass a level that GAIN can hold.
int Word(float decibels)
{
    return GainToUWORD(static_cast<GAIN>(std::trunc(decibels * 256.0f)));
}
} // namespace GateGraphQmlItemDetail

cGateGraphQmlItem::cGateGraphQmlItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    // A QQuickItem accepts no mouse buttons by default; without this the three mouse handlers
    // would not be called.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    // The appearance properties are plain members without a setter, so their notify signal is the
    // place to ask for the repaint.
    connect(this, &cGateGraphQmlItem::appearanceChanged, this, [this] { update(); });
    // paint leaves out the scale's numbers and the handles while the item is disabled.
    connect(this, &QQuickItem::enabledChanged, this, [this] { update(); });
}

QObject* cGateGraphQmlItem::thresholdDriver() const
{
    return mThreshold.data();
}

QObject* cGateGraphQmlItem::depthDriver() const
{
    return mDepth.data();
}

QObject* cGateGraphQmlItem::bypassDriver() const
{
    return mBypass.data();
}

QObject* cGateGraphQmlItem::typeDriver() const
{
    return mType.data();
}

// An object of another class is stored as null by the cast, just like a null driver, and the graph
// then counts as inactive.
void cGateGraphQmlItem::setThresholdDriver(QObject* driver)
{
    mThreshold = qobject_cast<cQtSignalSlotContinuousControllerDriver*>(driver);
    Watch(driver);
}

void cGateGraphQmlItem::setDepthDriver(QObject* driver)
{
    mDepth = qobject_cast<cQtSignalSlotContinuousControllerDriver*>(driver);
    Watch(driver);
}

void cGateGraphQmlItem::setBypassDriver(QObject* driver)
{
    mBypass = qobject_cast<cQtSignalSlotSwitchDriver*>(driver);
    Watch(driver);
}

void cGateGraphQmlItem::setTypeDriver(QObject* driver)
{
    mType = qobject_cast<cQtSignalSlotSwitchDriver*>(driver);
    Watch(driver);
}

// Values written by the network arrive from the pump thread: the
// connections queue them to this item's thread.
void cGateGraphQmlItem::Watch(QObject* driver)
{
    // The name is watched as well as the value because active() depends on it: the graph must wake
    // up when the network object gets its name. Unique connections keep a driver that is set twice
    // from reporting each change twice.
    if (auto* controller = qobject_cast<cQtSignalSlotContinuousControllerDriver*>(driver))
    {
        connect(controller, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, this,
                &cGateGraphQmlItem::DriverChanged, Qt::UniqueConnection);
        connect(controller, &cQtSignalSlotContinuousControllerDriver::NetObjectNameChanged, this,
                &cGateGraphQmlItem::DriverChanged, Qt::UniqueConnection);
    }
    else if (auto* toggle = qobject_cast<cQtSignalSlotSwitchDriver*>(driver))
    {
        connect(toggle, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
                &cGateGraphQmlItem::DriverChanged, Qt::UniqueConnection);
    }
    // Sent for a null driver too, so that taking a driver away also refreshes the bindings and the
    // picture.
    emit driversChanged();
    DriverChanged();
}

void cGateGraphQmlItem::DriverChanged()
{
    emit valuesChanged();
    update();
}

bool cGateGraphQmlItem::active() const
{
    return mThreshold && mDepth && !mThreshold->netObjectName().isEmpty() && !mDepth->netObjectName().isEmpty();
}

double cGateGraphQmlItem::threshold() const
{
    return GateGraphGeometry::ClampThreshold(GateGraphQmlItemDetail::Decibels(mThreshold.data()));
}

double cGateGraphQmlItem::depth() const
{
    return GateGraphGeometry::ClampDepth(GateGraphQmlItemDetail::Decibels(mDepth.data()));
}

// The switch carries "gate in": working while 1.
bool cGateGraphQmlItem::bypassed() const
{
    return mBypass && !mBypass->GetValue();
}

int cGateGraphQmlItem::type() const
{
    return mType ? mType->GetIntegerValue() : GateGraphGeometry::GATE;
}

// Handles takes the depth first and the threshold second. Both are floats, so swapping them would
// compile and exchange the two levels unnoticed.
QPoint cGateGraphQmlItem::thresholdHandle() const
{
    return GateGraphGeometry::Handles(size(), float(depth()), float(threshold())).mThreshold;
}

QPoint cGateGraphQmlItem::depthHandle() const
{
    return GateGraphGeometry::Handles(size(), float(depth()), float(threshold())).mDepth;
}

void cGateGraphQmlItem::paint(QPainter* painter)
{
    using namespace GateGraphGeometry;
    const QSizeF area = size();
    const double s = mScaleFactor;
    const int w = static_cast<int>(area.width());
    const int h = static_cast<int>(area.height());
    const sScale scale = ScaleFor(area);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(QRectF(QPointF(0, 0), area), QColor(11, 11, 11));

    if (mDrawScale)
    {
        painter->setPen(QPen(QColor(29, 29, 29), s));
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPointSizeF(8.0 * s);
        for (int level : {0, -20, -40, -60})
        {
            // The scale runs from +20 dB at the right and top edges. At 2 pixels per dB, the -20
            // line lies 2 * 40 = 80 pixels in from the right and 80 down from the top.
            const int gx = static_cast<quint16>(static_cast<int>(scale.mKx * (20 - level)));
            const int gy = static_cast<quint16>(static_cast<int>(scale.mKy * (20 - level)));
            // Half a pen width is added so that the stroke covers whole pixels: at scale factor 1
            // it is centred on x + 0.5 and fills one column.
            painter->drawLine(QPointF(w - gx + s / 2, 0), QPointF(w - gx + s / 2, h));
            painter->drawLine(QPointF(0, gy + s / 2), QPointF(w, gy + s / 2));
        }
        if (isEnabled())
        {
            painter->setFont(font);
            painter->setPen(Qt::white);
            for (int level : {0, -20, -40, -60})
            {
                const int gx = static_cast<quint16>(static_cast<int>(scale.mKx * (20 - level)));
                const int gy = static_cast<quint16>(static_cast<int>(scale.mKy * (20 - level)));
                // The boxes are 19 by 15, and half of that is taken off to centre each number on
                // its grid line.
                PaintedTexts::Draw(*painter, QRect(1, static_cast<int>(gy - 7.5), 19, 15),
                                   Qt::AlignRight | Qt::AlignVCenter, QString::number(level));
                PaintedTexts::Draw(*painter, QRect(static_cast<int>(w - gx - 9.5), h - 15, 19, 15), Qt::AlignCenter,
                                   QString::number(level));
            }
        }
    }
    if (!active())
        return;

    const bool east = mStyle.contains(QLatin1String("East"));
    const double penWidth = east ? s : 2.0 * s;
    painter->setClipRect(QRectF(QPointF(0, 0), area));
    const QPolygonF curve = Curve(area, float(depth()), float(threshold()), type(), float(penWidth));
    const bool shaded = bypassed();
    painter->setBrush(shaded ? QColor(82, 87, 92, 150) : QColor(0, 174, 239, 102));
    // Bypass decides first: a bypassed gate is grey in either style, and the style matters only
    // for a working one.
    painter->setPen(QPen(shaded ? QColor(82, 87, 92) : east ? QColor(107, 198, 255) : QColor(0, 174, 239), penWidth));
    painter->drawPolygon(curve);

    if (!isEnabled())
        return;
    const sHandles handles = Handles(area, float(depth()), float(threshold()));
    const QColor colours[2] = {QColor(237, 28, 36), QColor(255, 242, 0)};
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colours[THRESHOLD_POINT], 2.0 * s));
    const int py = handles.mThreshold.y();
    // A small triangle at the left edge, pointing left at the threshold's height. At scale factor
    // 1 its tip is at x = 1 and its corners at x = 6, 5 pixels above and below.
    const QPointF tip(s, py), top(6.0 * s, py - 5.0 * s), bottom(6.0 * s, py + 5.0 * s);
    painter->drawLine(top, tip);
    painter->drawLine(top, bottom);
    painter->drawLine(bottom, tip);
    const int radius = static_cast<int>(8.0 * s);
    // Indexed by drag point, as the colours are, so the order here must match the values of
    // DEPTH_POINT and THRESHOLD_POINT.
    const QPoint places[2] = {handles.mDepth, handles.mThreshold};
    for (int point : {DEPTH_POINT, THRESHOLD_POINT})
    {
        QColor fill = Qt::transparent;
        // Dragging both points fills both circles. A single point stays the drag point after the
        // release, so its circle remains filled.
        if (mDragPoint == point || mDragPoint == BOTH_POINTS)
        {
            fill = colours[point].lighter(150);
            fill.setAlpha(150);
        }
        painter->setPen(QPen(colours[point], 2.0 * s));
        painter->setBrush(fill);
        painter->drawEllipse(QRect(places[point].x() - radius, places[point].y() - radius, 2 * radius, 2 * radius));
    }
}

void cGateGraphQmlItem::mousePressEvent(QMouseEvent* event)
{
    using namespace GateGraphGeometry;
    // Ignoring the press lets it go on to an item below instead of starting a drag that has no
    // levels to move.
    if (!active() || !isEnabled())
    {
        event->ignore();
        return;
    }
    const QPoint at = event->localPos().toPoint();
    const sHandles handles = Handles(size(), float(depth()), float(threshold()));
    mDepthAtStart = float(depth());
    mDragDepth = mDepthAtStart;
    mDragThreshold = float(threshold());
    mDragPoint = NearestDragPoint(handles, at, mScaleFactor);
    const QPoint handle = mDragPoint == DEPTH_POINT ? handles.mDepth : handles.mThreshold;
    // Keeps the handle from jumping to the finger. With the handle at (100, 60) and a press at
    // (104, 58) the offset is (-4, 2); a move to (110, 58) then counts as (106, 60), 6 pixels to
    // the right.
    mOffset = handle - at;
    mLast = handle;
    // No driver has changed yet, but currentDragPoint has, and it shares the notify signal and the
    // repaint.
    DriverChanged();
}

void cGateGraphQmlItem::mouseMoveEvent(QMouseEvent* event)
{
    using namespace GateGraphGeometry;
    if (!active() || mDragPoint == NO_POINT)
        return;
    const QPoint q = event->localPos().toPoint() + mOffset;
    if (mDragPoint == DEPTH_POINT)
        mDragDepth = DepthAfterDrag(size(), mDragDepth, q.y() - mLast.y());
    else
    {
        mDragThreshold = ThresholdAfterDrag(size(), mDragThreshold, q.x() - mLast.x());
        // Here the depth is worked out from its level at the press and the present position, not
        // step by step like the threshold.
        if (mDragPoint == BOTH_POINTS)
            mDragDepth = DepthBelowDiagonal(size(), mDepthAtStart, q);
    }
    // Moved on only after the differences above are taken, as the next move measures from here.
    mLast = q;
    if (mDragPoint != DEPTH_POINT)
        WriteThreshold(mDragThreshold);
    if (mDragPoint != THRESHOLD_POINT)
        WriteDepth(mDragDepth);
}

void cGateGraphQmlItem::mouseReleaseEvent(QMouseEvent* event)
{
    using namespace GateGraphGeometry;
    // A drag of both points ends with the one nearest the finger, judged by the handles' places
    // after the last write.
    if (mDragPoint == BOTH_POINTS)
        mDragPoint = NearestDragPoint(Handles(size(), float(depth()), float(threshold())), event->localPos().toPoint(),
                                      mScaleFactor);
    DriverChanged();
}

void cGateGraphQmlItem::WriteThreshold(float threshold)
{
    if (mThreshold)
        mThreshold->SetNetworkValue(GateGraphQmlItemDetail::Word(threshold));
}

void cGateGraphQmlItem::WriteDepth(float depth)
{
    if (mDepth)
        mDepth->SetNetworkValue(GateGraphQmlItemDetail::Word(depth));
}
