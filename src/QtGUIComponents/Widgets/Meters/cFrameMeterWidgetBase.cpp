/*
 * Holds the level and repaint logic shared by picture-based meters. A new level is stored first,
 * then the derived class picks a picture for it, and a repaint is asked for only when that pick
 * changed. Painting stretches whatever ShownPixmap() returns over the whole widget.
 */
#include "QtGUIComponents/Widgets/Meters/cFrameMeterWidgetBase.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>

cFrameMeterWidgetBase::cFrameMeterWidgetBase(QWidget* parent)
    : cMeterWidgetBase(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void cFrameMeterWidgetBase::SetConnected(bool connected)
{
    mDisconnected = !connected;
    cDrawingUtility::Update(this);
}

// Accepts every level; an override that returns false stops NewMeterValueLog() before a new
// picture is chosen.
bool cFrameMeterWidgetBase::StoreLevel(GAIN level)
{
    mLevel = level;
    return true;
}

void cFrameMeterWidgetBase::NewMeterValueLog(GAIN level, GAIN)
{
    if (StoreLevel(level) && SelectFrame())
        cDrawingUtility::Update(this);
}

void cFrameMeterWidgetBase::UpdateMeter(bool force)
{
    // SelectFrame() stands first so that it runs even when forced; swapped, the short circuit
    // would repaint the old choice.
    if (SelectFrame() || force)
        cDrawingUtility::Update(this);
}

void cFrameMeterWidgetBase::MakeRigid(int width, int height)
{
    FixSize(QSize(width, height));
}

void cFrameMeterWidgetBase::FixSize(QSize size)
{
    setFixedSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cFrameMeterWidgetBase::paintEvent(QPaintEvent*)
{
    const QPixmap* pixmap = ShownPixmap();
    if (pixmap == nullptr || pixmap->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), *pixmap, QRectF(pixmap->rect()));
    PaintedTexts::NotePicture(painter, QRectF(rect()), QSizeF(pixmap->size()), ShownWords());
}

void cFrameMeterWidgetBase::resizeEvent(QResizeEvent*)
{
    SelectFrame();
    cDrawingUtility::Update(this);
}
