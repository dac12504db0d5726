/*
 * Keeps a ready-made picture of the polygon and copies it to the screen. The setters and a resize
 * only mark that picture out of date and call cDrawingUtility::Update. The next paintEvent redraws
 * it once, however many changes came before.
 */
#include "QtGUIComponents/Widgets/Drawing/cPolygonPanel.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

cPolygonPanel::cPolygonPanel(QWidget* parent)
    : QWidget(parent)
{
}

void cPolygonPanel::SetPolygon(QPolygon polygon)
{
    mPolygon = polygon;
    setMask(QRegion(polygon, Qt::OddEvenFill));
    // The box counts both end pixels: x from 0 to 99 gives a width of 100. Mask and outline use
    // the points unshifted, so the polygon is given in widget coordinates.
    const QRect box = polygon.boundingRect();
    setFixedSize(box.width(), box.height());
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::SetBorderRadius(unsigned int radius)
{
    mBorderRadius = radius;
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::CreatePixmap()
{
    // Cleared even when nothing can be drawn, so that an empty polygon is not tried again at each
    // paint.
    mPixmapDirty = false;
    // Without a polygon there is no first point to start from.
    if (mPolygon.isEmpty() || size().isEmpty())
    {
        mPixmap = QPixmap();
        return;
    }
    mPixmap = QPixmap(size());
    mPixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path(mPolygon.first());
    for (const QPoint& point : qAsConst(mPolygon))
        path.lineTo(point);
    QLinearGradient gradient(width() * 0.5, 0, width() * 0.5, height());
    gradient.setColorAt(0, QColor(90, 90, 90));
    gradient.setColorAt(1, QColor(37, 37, 37));
    painter.fillPath(path, gradient);
    painter.strokePath(path, QPen(QColor(0, 0, 0), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cPolygonPanel::paintEvent(QPaintEvent*)
{
    if (mPixmapDirty)
        CreatePixmap();
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cPolygonPanel::resizeEvent(QResizeEvent*)
{
    mPixmapDirty = true;
    cDrawingUtility::Update(this);
}
