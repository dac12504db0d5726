/*
 * Draws a scroll bar from a groove strip and a handle picture made for the current orientation and
 * size. BuildPixmaps runs at construction and again after each resize, and painting combines its
 * cached pictures with the handle position that GetScrollerRect works out from the scroll value.
 */
#include "QtGUIComponents/Widgets/Lists/cCustomScrollBar.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPainter>

cCustomScrollBar::cCustomScrollBar(QWidget* parent, bool horizontal, unsigned char length, unsigned char thickness,
                                   unsigned char)
    : QScrollBar(parent)
    , mSliderLength(length)
    , mThickness(thickness)
{
    // Must come before BuildPixmaps, which picks its pictures by orientation.
    setOrientation(horizontal ? Qt::Horizontal : Qt::Vertical);
    if (horizontal)
        setMinimumWidth(thickness);
    else
        setMinimumHeight(thickness);
    BuildPixmaps();
}

void cCustomScrollBar::BuildPixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const int w = width();
    const int h = height();
    if (orientation() == Qt::Horizontal)
    {
        mHandlePixmap =
            factory->GetListboxSlider(QSize(mSliderLength, mThickness), QStringLiteral("CustomScrollBar Horizontal"));
        // Corner points are inclusive: a height of 20 and a thickness of 14 give rows 6 to 19.
        mGrooveRect = QRect(QPoint(0, h - mThickness), QPoint(w - 1, h - 1));
        mGroovePixmap = factory->GetListboxSliderGroove(mGrooveRect.size(), QStringLiteral("DEFAULT Horizontal"));
    }
    else
    {
        mHandlePixmap =
            factory->GetListboxSlider(QSize(mThickness, mSliderLength), QStringLiteral("CustomScrollBar Vertical"));
        mGrooveRect = QRect(QPoint(w - mThickness, 0), QPoint(w - 1, h - 1));
        mGroovePixmap = factory->GetListboxSliderGroove(mGrooveRect.size(), QStringLiteral("DEFAULT"));
    }
}

QRect cCustomScrollBar::GetScrollerRect() const
{
    const int range = maximum() - minimum();
    // With nothing to scroll, the null rect makes paintEvent leave out the handle, and the
    // division below never sees zero.
    if (range == 0)
        return QRect();
    const QSize handle = mHandlePixmap.size();
    // 64 bits keep the product from overflowing an int. For value 50 in a range of 0 to 100, a bar
    // 300 high and a handle 60 high, the top is 50 * 240 / 100 = 120.
    const qint64 v = value();
    if (orientation() == Qt::Vertical)
        return QRect(QPoint(width() - handle.width(), static_cast<int>(v * (height() - handle.height()) / range)),
                     handle);
    return QRect(QPoint(static_cast<int>(v * (width() - handle.width()) / range), height() - handle.height()), handle);
}

void cCustomScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // Source mode overwrites the old pixels with transparency; blending a transparent colour would
    // leave them unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor(0, 0, 0, 0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(mGrooveRect, mGroovePixmap);
    const QRect handle = GetScrollerRect();
    if (!handle.isNull())
        painter.drawPixmap(handle, mHandlePixmap);
}

void cCustomScrollBar::resizeEvent(QResizeEvent* event)
{
    QScrollBar::resizeEvent(event);
    BuildPixmaps();
}
