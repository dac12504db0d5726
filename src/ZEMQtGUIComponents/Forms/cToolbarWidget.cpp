/*
 * Paints a title bar in layers: the derived class's background, the centred title, then the
 * subtitle if there is one. Setters and resizes only store state and ask for a repaint. A change
 * that affects the background also sets mPixmapsDirty, and the next paintEvent then has the
 * derived class make its pixmaps again.
 */
#include "ZEMQtGUIComponents/Forms/cToolbarWidget.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QFontMetrics>
#include <QPainter>

cToolbarWidget::cToolbarWidget(QWidget* parent)
    : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

void cToolbarWidget::SetTitle(QString title)
{
    mTitle = std::move(title);
    // Texts are drawn afresh at each paint, so the background pixmap stays valid.
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetSubTitle(QString subTitle)
{
    mSubTitle = std::move(subTitle);
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetForegroundColour(QColor colour)
{
    mForegroundColour = colour;
    // A derived bar may work the colour into its background, so a repaint alone would not be
    // enough.
    mPixmapsDirty = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::RequestPixmapUpdate()
{
    mPixmapsDirty = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mPixmapsDirty = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::FontSizeAdjusterChanged()
{
    // paintEvent asks the font manager for its fonts each time, so new sizes need no new pixmaps.
    cDrawingUtility::Update(this);
}

QPoint cToolbarWidget::SubTitleOrigin(int titleWidth, int titleAscent, int height)
{
    // Placed as if the title started at the left edge, although it is centred.
    const int x = static_cast<int>(titleWidth * 1.35 + 8 + 3);
    // For a title 100 wide with ascent 20 in a bar 40 high, x is 135 + 11 = 146 and y is 20 + 10 =
    // 30, a baseline that roughly centres the text vertically.
    const UWORD y = static_cast<UWORD>(static_cast<int>(height * 0.5 + titleAscent * 0.5));
    return QPoint(x, y);
}

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mPixmapsDirty)
    {
        // Cleared before the call, so that a RequestPixmapUpdate made from within CreatePixmaps
        // still counts for the next paint.
        mPixmapsDirty = false;
        CreatePixmaps();
    }
    const QPixmap background = GetBackgroundPixmap();
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);

    cFontManager* fonts = cFontManager::Instance();
    const QFont titleFont = fonts->mScaledFont20.mFont;
    painter.setFont(titleFont);
    painter.setPen(mForegroundColour);
    PaintedTexts::Draw(painter, QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::AlignVCenter, mTitle);

    if (mSubTitle.isEmpty())
        return;
    const QFontMetrics titleMetrics(titleFont);
    const QPoint origin = SubTitleOrigin(titleMetrics.horizontalAdvance(mTitle), titleMetrics.ascent(), height());
    painter.setFont(fonts->mScaledFont12.mFont);
    painter.setPen(mForegroundColour);
    // The subtitle is led by a right-pointing double angle mark and a space; GetSubTitle returns
    // it without them.
    PaintedTexts::Draw(painter, origin, QString(QChar(0x00BB)) + QLatin1Char(' ') + mSubTitle);
}
