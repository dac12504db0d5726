#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent)
    : cSquishableWidget(parent, false, false)
{
    setMinimumSize(1, 1);
}

void cImageWidget::SetPixmap(QPixmap pixmap, eScaleMode mode)
{
    if (pixmap.isNull())
        return;
    mPixmap = pixmap;
    mWords.clear();
    mScaleMode = mode;
    if (mode == SCALE_MODE_FIT_WIDGET_TO_IMAGE)
    {
        setMinimumSize(pixmap.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    cDrawingUtility::Update(this);
}

void cImageWidget::SetImage(QImage image, eScaleMode mode)
{
    SetPixmap(QPixmap::fromImage(image), mode);
    if (!image.isNull())
        mWords = PictureWords::Of(image);
}

void cImageWidget::SetIcon(const QString& style, eScaleMode mode)
{
    mIconStyle = style;
    mIsIcon = true;
    SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), style), mode);
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleMode == SCALE_MODE_STRETCH)
        painter.drawPixmap(QRectF(0, 0, width(), height()), mPixmap, QRectF(mPixmap.rect()));
    else
        painter.drawPixmap(0, 0, mPixmap);
    if (mWords.isEmpty())
        return;
    const QSizeF own = QSizeF(mPixmap.size()) / mPixmap.devicePixelRatio();
    PaintedTexts::NotePicture(
        painter, mScaleMode == SCALE_MODE_STRETCH ? QRectF(0, 0, width(), height()) : QRectF(QPointF(), own),
        QSizeF(mPixmap.size()), mWords);
}

void cImageWidget::resizeEvent(QResizeEvent*)
{
    if (mIsIcon)
        SetPixmap(cGraphicsFactory::Instance()->GetIcon(size(), mIconStyle), SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    cDrawingUtility::Update(this);
}
