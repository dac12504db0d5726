/*
 * Draws a bar with a peak line by showing parts of a lit and an unlit pixmap. The level setters
 * store pixel counts, work out the band between old and new values and send it through
 * UpdateThisRect to UpdateRect, which schedules the repaint; paintEvent then draws from the stored
 * values. A separate base class announces a meter's deletion by signal.
 */
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"

#include <QPainter>

#include <algorithm>
#include <array>

cMeterWidgetBase::cMeterWidgetBase(QWidget* parent)
    : cSquishableWidget(parent, true, false)
{
}

cMeterWidgetBase::~cMeterWidgetBase()
{
    // Derived members are already destroyed here, so a directly connected slot must not use them.
    emit AboutToBeDeleted();
}

void cMeterWidgetBase::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
}

// Announces the deletion while the object is still whole; the destructor emits again, so receivers
// must accept the signal twice.
void cMeterWidgetBase::SignalDeletion()
{
    emit AboutToBeDeleted();
}

// Shared by all meters: while false, level changes are stored but request no repaint.
std::atomic<bool> cBasicMeterWidget::mAllowUpdates{true};

cBasicMeterWidget::cBasicMeterWidget(QWidget* parent)
    : QWidget(parent)
{
    // The slot is looked up by its text signature, which must match the declaration exactly, or
    // the lookup yields an invalid method.
    resize(3, 123);
    // By method (see MethodConnections): a program holds hundreds of meters.
    static const std::array<MethodConnections::sLink, 1> own{{
        {QMetaMethod::fromSignal(&cBasicMeterWidget::UpdateThisRect),
         staticMetaObject.method(staticMetaObject.indexOfSlot("UpdateRect(QRect)"))},
    }};
    MethodConnections::Connect(this, own, this);
}

int cBasicMeterWidget::GetMaxPixels() const
{
    switch (mAlignment)
    {
    case HORIZONTAL:
        return width();
    case VERTICAL:
        return height();
    default:
        KV_ERR("Unhandled Alignment: %d", mAlignment);
        return height();
    }
}

// QRect's corner points are inclusive, so the band is one pixel longer than the change. With
// height 123, going from 40 to 50 gives rows 73 to 83; row 83 is where a peak line at 40 sits when
// filling from the start.
QRect cBasicMeterWidget::ChangedBand(int lo, int hi) const
{
    const int w = width();
    const int h = height();
    switch (mAlignment)
    {
    case VERTICAL:
        return QRect(QPoint(0, h - hi), QPoint(w - 1, h - lo));
    case HORIZONTAL:
        return QRect(QPoint(lo, 0), QPoint(hi, h - 1));
    default:
        KV_ERR("Unhandled Alignment: %d", mAlignment);
        return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    }
}

void cBasicMeterWidget::SetLevelInPixels(int level)
{
    const int old = mLevel;
    if (level == old)
        return;
    const QRect band = ChangedBand(std::min(old, level), std::max(old, level));
    mLevel = level;
    CallUpdateRect(band);
}

void cBasicMeterWidget::SetLevelAndPeakInPixels(int level, int peak)
{
    const int oldLevel = mLevel;
    const int oldPeak = mPeak;
    if (level == oldLevel && peak == oldPeak)
        return;
    // One band spans all four values: level 40 to 50 with the peak staying at 60 repaints 40 to
    // 60.
    const int lo = std::min({oldLevel, level, oldPeak, peak});
    const int hi = std::max({oldLevel, level, oldPeak, peak});
    const QRect band = ChangedBand(lo, hi);
    mLevel = level;
    mPeak = peak;
    CallUpdateRect(band);
}

void cBasicMeterWidget::CallUpdateRect(QRect rect)
{
    if (mAllowUpdates && isVisible() && updatesEnabled() && rect.left() <= rect.right() && rect.top() <= rect.bottom())
        emit UpdateThisRect(rect);
}

void cBasicMeterWidget::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cBasicMeterWidget::MakeOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Qt no longer clears the background first, so paintEvent has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cBasicMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mDisconnected)
    {
        painter.drawPixmap(0, 0, mUnlitPixmap);
        return;
    }
    const int w = width();
    const int h = height();
    const int l = mLevel;
    const int p = mPeak;
    QRect unlit;
    QRect lit;
    QRect peak;
    bool alongWidth = false;
    if (mAlignment == HORIZONTAL)
    {
        alongWidth = true;
        if (mFillFromStart)
        {
            unlit = QRect(l, 0, w - l, h);
            lit = QRect(0, 0, l, h);
            peak = QRect(p, 0, 1, h);
        }
        else
        {
            unlit = QRect(0, 0, l, h);
            lit = QRect(l, 0, w - l, h);
            peak = QRect(w - p, 0, 1, h);
        }
    }
    else
    {
        if (mAlignment != VERTICAL)
            KV_ERR("Unhandled Alignment: %d", mAlignment);
        if (mFillFromStart || mAlignment != VERTICAL)
        {
            // With height 123, level 40 and peak 60, unlit takes rows 0 to 82, lit rows 83 to 122
            // and the peak row 63.
            unlit = QRect(0, 0, w, h - l);
            lit = QRect(0, h - l, w, l);
            peak = QRect(0, h - p, w, 1);
        }
        else
        {
            unlit = QRect(0, h - l, w, l);
            lit = QRect(0, 0, w, h - l);
            peak = QRect(0, p, w, 1);
        }
    }
    auto extent = [alongWidth](const QRect& r) { return static_cast<quint16>(alongWidth ? r.width() : r.height()); };
    if (extent(unlit) != 0)
        painter.drawPixmap(unlit, mUnlitPixmap, unlit);
    // Source and target are the same rectangle, so the picture stays in place and is uncovered,
    // not scaled.
    if (extent(lit) != 0)
        painter.drawPixmap(lit, mLitPixmap, lit);
    if (p != l && (mAlignment == VERTICAL || mAlignment == HORIZONTAL))
        painter.drawPixmap(peak, mLitPixmap, peak);
}
