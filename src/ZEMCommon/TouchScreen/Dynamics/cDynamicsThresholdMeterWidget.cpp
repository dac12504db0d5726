/*
 * Converts levels and the threshold to pixel rows and paints the bar from two ready-made pictures,
 * one lit and one unlit. A new level is stored, turned into a fill height, and its changed rows go
 * through the UpdateThisRect signal to a repaint. SetScale supplies the pixels per unit that these
 * conversions use, so it runs before UpdateMeter both at construction and after a resize.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QString>

#include <algorithm>
#include <cstdlib>

cDynamicsThresholdMeterWidget::cDynamicsThresholdMeterWidget(short minimum, short maximum, cGraphicsFactory* graphics,
                                                             QWidget* parent)
    : cMeterWidgetBase(parent)
    , mGraphics(graphics)
    , mMinimumLevel(minimum)
    , mMaximumLevel(maximum)
{
    resize(cDefaultWidth, cDefaultHeight);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The automatic connection queues the call when the signal comes from a thread other than the
    // widget's, which moves update() onto the GUI thread.
    connect(this, &cDynamicsThresholdMeterWidget::UpdateThisRect, this, &cDynamicsThresholdMeterWidget::UpdateRect);
    SetScale();
    UpdateMeter();
    mSetupDone = true;
}

cDynamicsThresholdMeterWidget::~cDynamicsThresholdMeterWidget()
{
    SignalDeletion();
}

QString cDynamicsThresholdMeterWidget::Style() const
{
    // The limits are written on the threshold scale: a minimum of -4608 appears as 0.
    return QStringLiteral("SQUARE_THREE_COLOUR_METER Min:**%1** Max:**%2** ")
        .arg(short(mMinimumLevel + cThresholdOffset))
        .arg(short(mMaximumLevel + cThresholdOffset));
}

void cDynamicsThresholdMeterWidget::SetScale()
{
    const int w = width();
    // With limits of -18432 and 0 and a height of 73, one unit is about 0.004 pixel.
    mPixelsPerUnit = float(height()) / float(std::abs(int(mMaximumLevel) - int(mMinimumLevel)));
    mThresholdRow = int((int(mMaximumLevel) - int(mThresholdLevel)) * mPixelsPerUnit.load());
    // At the default width of 15 the edges are 5 and 9. Their sum, 14, is the last column, and
    // paintEvent uses it to mirror the left pointer.
    mPointerLeftEdge = w < 4 ? 0 : w / 2 - 2;
    mPointerRightEdge = std::min(w / 2 + 2, w);
    GetPixmapsFromGraphicsFactory();
}

void cDynamicsThresholdMeterWidget::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    SetScale();
    UpdateMeter();
}

void cDynamicsThresholdMeterWidget::GetPixmapsFromGraphicsFactory()
{
    const QString style = Style();
    cGraphicsFactory* factory = mGraphics;
    mInactivePixmap = factory->GetThreeColourMeter(size(), style + QStringLiteral("INACTIVE"));
    mActivePixmap = factory->GetThreeColourMeter(size(), style + QStringLiteral("ACTIVE"));
    AddBorder(mInactivePixmap);
    AddBorder(mActivePixmap);
    CallUpdateRect(rect());
}

void cDynamicsThresholdMeterWidget::AddBorder(QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    const int r = pixmap.width() - 1;
    const int b = pixmap.height() - 1;
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 100, 110));
    // Two coloured rings and a black one take three pixels on each side. UpdateMeter leaves those
    // columns out of its repaints, so a different ring count means changing its margins too.
    for (int ring = 0; ring < 3; ++ring)
    {
        if (ring == 2)
            painter.setPen(Qt::black);
        const int i = ring;
        painter.drawLine(i, i, r - i, i);
        painter.drawLine(i, i + 1, i, b - i - 1);
        painter.drawLine(r - i, i + 1, r - i, b - i - 1);
        painter.drawLine(i, b - i, r - i, b - i);
    }
}

void cDynamicsThresholdMeterWidget::NewMeterValueLog(GAIN value, GAIN /*peak*/)
{
    mMeterLevel = short(value);
    UpdateMeter();
}

void cDynamicsThresholdMeterWidget::UpdateMeter()
{
    const int h = height();
    const short level = mMeterLevel.load();
    int fill;
    if (level <= mMinimumLevel)
        fill = 0;
    else if (level >= mMaximumLevel)
        fill = h;
    else
        fill = std::clamp(int((int(level) - int(mMinimumLevel)) * mPixelsPerUnit.load()), 0, h);
    // The exchange yields the previous height in the same step that stores the new one. Going from
    // 36 to 40 in a height of 73 repaints rows 33 to 37. Below a width of 7 no column is left
    // between the borders.
    const int old = mFillHeight.exchange(fill);
    if (old == fill || width() < 7)
        return;
    CallUpdateRect(QRect(QPoint(3, h - std::max(old, fill)), QPoint(width() - 4, h - std::min(old, fill))));
}

void cDynamicsThresholdMeterWidget::SetThreshold(short threshold)
{
    // Parameter value 4608 becomes meter level 0.
    const short t = short(threshold - cThresholdOffset);
    if (t == mThresholdLevel)
        return;
    mThresholdLevel = t;
    const int old = mThresholdRow;
    mThresholdRow = int((int(mMaximumLevel) - int(t)) * mPixelsPerUnit.load());
    // The pointers reach four rows above and below their row; covering the old and the new
    // position erases the old pointers.
    CallUpdateRect(
        QRect(QPoint(0, std::min(old, mThresholdRow) - 4), QPoint(width() - 1, std::max(old, mThresholdRow) + 4)));
}

void cDynamicsThresholdMeterWidget::SetConnected(bool connected)
{
    mDisconnected = !connected;
    CallUpdateRect(rect());
}

void cDynamicsThresholdMeterWidget::CallUpdateRect(QRect rect)
{
    // While the widget is hidden nothing is emitted, but the new state is already stored, and
    // showing the widget paints it.
    if (isVisible() && updatesEnabled() && rect.left() <= rect.right() && rect.top() <= rect.bottom())
        Q_EMIT UpdateThisRect(rect);
}

void cDynamicsThresholdMeterWidget::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cDynamicsThresholdMeterWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int f = mFillHeight.load();
    if (mDisconnected.load())
        painter.drawPixmap(0, 0, mInactivePixmap);
    else
    {
        // The pictures are copied row for row, not scaled, so a colour stays at its level while
        // the lit part grows from the bottom.
        painter.drawPixmap(QRect(0, 0, w, h - f), mInactivePixmap, QRect(0, 0, w, h - f));
        painter.drawPixmap(QRect(0, h - f, w, f), mActivePixmap, QRect(0, h - f, w, f));
    }
    const int t = mThresholdRow;
    const int lp = mPointerLeftEdge;
    const int mirror = mPointerLeftEdge + mPointerRightEdge;
    // A span of the left pointer on row y, and its mirror image.
    auto span = [&](int y, int from, int to) {
        if (to < from)
            return;
        painter.drawLine(from, y, to, y);
        painter.drawLine(mirror - to, y, mirror - from, y);
    };
    // Black forms the outline and white the body. With a left edge of 5, row t is white in columns
    // 0 to 3 and black in 4 and 5; three rows away white is only column 0 and black 1 and 2; the
    // fourth row closes the shape with black 0 and 1.
    painter.setPen(Qt::black);
    span(t, lp - 1, lp);
    for (int d = 1; d <= 3; ++d)
    {
        span(t - d, lp - 1 - d, lp - d);
        span(t + d, lp - 1 - d, lp - d);
    }
    span(t - 4, 0, lp - 4);
    span(t + 4, 0, lp - 4);
    painter.setPen(Qt::white);
    span(t, 0, lp - 2);
    for (int d = 1; d <= 3; ++d)
    {
        span(t - d, 0, lp - 2 - d);
        span(t + d, 0, lp - 2 - d);
    }
}
