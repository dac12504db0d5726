// The last button faces: round buttons that carry an icon, the buttons of
// the system-status panel, and the two buttons that set the main L/R mix up
// as one combined fader or as two individual ones.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace ProjectPainting;

namespace ProjectRoundIconPainting
{
// Paints button faces in layers on a clear pixmap, with state and colour read from words in the
// style string. The round button stacks three circles and asks the graphics factory for an icon to
// put on top. The two main L/R buttons share their outline, fader image and caption placement
// through helpers, and differ in pen width, in the number of faders and in the texts. The outline
// helper creates the pixmap, so it has to run before the fader and captions are drawn.
const QColor cMainLRBlue(0, 174, 239);
constexpr const char* cMainLRFaderImage = "://Buttons/MainLRConfigFader.png";
// Font style 29: the scaled 12-point caption in 209, 211, 212.
constexpr int cMainLRCaptionStyle = 29;

// Takes a brush so that the same pen serves both plain colours and the silver gradient.
QPen SolidPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPainterPath Circle(double x, double y, double side)
{
    QPainterPath path;
    // On a very small button the inner circles have no size left: a side of 5 at a scale of 1
    // gives 5 - 6 = -1 for the face. The empty path then paints nothing.
    if (side > 0.0)
        path.addEllipse(QRectF(x, y, side, side));
    return path;
}

// Face and ring of a round icon button in its state.
void RoundIconColours(const QString& style, QColor& face, QColor& ring)
{
    // Disabled is tested first and hides both the colour word and "*DOWN*".
    if (Has(style, "*DISABLED*"))
    {
        face = QColor(47, 46, 48);
        ring = QColor(88, 89, 91);
        return;
    }
    const bool down = Has(style, "*DOWN*");
    const struct
    {
        const char* mToken;
        QColor mUpRing;
        QColor mDownFace;
        QColor mDownRing;
    } colours[] = {
        {"RED", {237, 28, 36}, {101, 18, 20}, {237, 28, 36}},
        {"GREEN", {0, 167, 129}, {0, 67, 53}, {0, 167, 129}},
        {"BLUE", {28, 117, 188}, {11, 46, 74}, {28, 117, 188}},
        {"YELLOW", {255, 242, 0}, {100, 97, 0}, {255, 242, 0}},
        {"DEFAULT", {88, 89, 91}, {82, 84, 83}, {188, 190, 192}},
    };
    // The first colour word found wins. "RED" has a black face in a red ring when up and a dark
    // red face when down; DEFAULT is the one row whose ring changes too.
    for (const auto& row : colours)
    {
        if (!Has(style, row.mToken))
            continue;
        face = down ? row.mDownFace : QColor(0, 0, 0);
        ring = down ? row.mDownRing : row.mUpRing;
        return;
    }
    // No colour word was found, not even DEFAULT: face and ring both turn pink.
    face = QColor(255, 105, 180);
    ring = face;
}

// The outline both main L/R buttons share, drawn with a pen p wide: lit
// (a pale blue fill inside a blue pen) unless "*OFF*", then only a silver
// pen.
QPixmap MainLROutline(QSize size, const QString& style, float p)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    QPainterPath outline;
    // A pen is centred on its path, so the path is inset by half the pen width. With p = 2 it runs
    // from 1 to w - 1 and the stroke just reaches the edges of the pixmap.
    outline.addRoundedRect(QRectF(p / 2.0, p / 2.0, w - p, h - p), 6.0 * s, 6.0 * s);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QBrush pen;
    if (Has(style, "*OFF*"))
        pen = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
    else
    {
        QColor fill = cMainLRBlue;
        // 51 of 255 is one fifth opaque, so the background shows through the lit button.
        fill.setAlpha(51);
        painter.fillPath(outline, fill);
        pen = QBrush(cMainLRBlue);
    }
    painter.setPen(SolidPen(pen, p));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return pixmap;
}

// The small fader, scaled by s, each side truncated; null when the image
// cannot be loaded.
QImage MainLRFader()
{
    InitProjectResources();
    const QImage image(QString::fromLatin1(cMainLRFaderImage));
    if (image.isNull())
        return image;
    const double s = Scale();
    return image.scaled(static_cast<int>(image.width() * s), static_cast<int>(image.height() * s),
                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Where the captions stand: one line of the caption font centred in the
// margin above the fader(s) (y2) and in the margin below (y1).
struct sMainLRCaptions
{
    int mLine = 0;
    int mBelow = 0;
    int mAbove = 0;
};

sMainLRCaptions SetCaptionFont(QPainter& painter, int height, int faderHeight)
{
    // Styles are numbered from 1 but stored from 0, hence the - 1.
    const sFontStyle& caption = cProjectFontManager::Instance()->mStyles[cMainLRCaptionStyle - 1];
    painter.setFont(caption.mFont->mFont);
    painter.setPen(*caption.mColour);
    sMainLRCaptions captions;
    captions.mLine = QFontMetrics(caption.mFont->mFont).height();
    // g is the margin above and below a centred fader. For a height of 100, a fader of 40 and a
    // line of 14, g is 30, the lower caption starts at 45 + 40 - 7 = 78 and the upper one at 15 -
    // 7 = 8. A missing image counts as height 0, so the captions are still placed.
    const float g = static_cast<float>(height - faderHeight) * 0.5f;
    captions.mBelow =
        static_cast<int>(1.5f * g + static_cast<float>(faderHeight) - static_cast<float>(captions.mLine / 2));
    captions.mAbove = static_cast<int>(0.5f * g - static_cast<float>(captions.mLine / 2));
    return captions;
}
} // namespace ProjectRoundIconPainting

using namespace ProjectRoundIconPainting;

QPixmap cProjectGraphicsFactory::CreateRoundIconButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const QRectF square = CentredSquare(size);
    const double x0 = square.x();
    const double y0 = square.y();
    const double m = square.width();

    QColor face;
    QColor ring;
    RoundIconColours(style, face, ring);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Each circle covers the middle of the one before, leaving a black edge s wide and a coloured
    // ring 2s wide. For a side of 40 at a scale of 1 the diameters are 40, 38 and 34.
    painter.fillPath(Circle(x0, y0, m), QColor(0, 0, 0));
    painter.fillPath(Circle(x0 + s, y0 + s, m - 2.0 * s), ring);
    painter.fillPath(Circle(x0 + 3.0 * s, y0 + 3.0 * s, m - 6.0 * s), face);

    const QRect inner(static_cast<int>(std::lround(x0 + s)), static_cast<int>(std::lround(y0 + s)),
                      static_cast<int>(std::lround(m - 2.0 * s)), static_cast<int>(std::lround(m - 2.0 * s)));
    // The icon keeps one pixel clear inside the ring's outer square. When that leaves no room, the
    // button is returned without an icon.
    const QSize iconSize(inner.width() - 2, inner.height() - 2);
    if (iconSize.width() <= 0 || iconSize.height() <= 0)
        return pixmap;
    // The whole style string is passed on, so it carries the icon choice as well as the button's
    // colour and state.
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(iconSize, style);
    if (!icon.isNull())
        painter.drawPixmap(QRect(inner.topLeft() + QPoint(1, 1), iconSize), icon);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateSystemPanelButtonPixmap(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    if (Has(style, "*ON*"))
        pixmap.fill(QColor(0, 173, 238));
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(SolidPen(QColor(5, 151, 192), s));
    // The line is pulled in by half its width on three sides, and the square caps add that half
    // back at the ends. With s = 2 and a height of 30 it covers the rows from 28 to 30 across the
    // full width.
    painter.drawLine(QPointF(s / 2.0, h - s / 2.0), QPointF(w - s / 2.0, h - s / 2.0));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateMainLRGangedPixmap(QSize size, QString style)
{
    const float p = 1.2f * static_cast<float>(Scale());
    QPixmap pixmap = MainLROutline(size, style, p);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    const QImage fader = MainLRFader();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    if (!fader.isNull())
        painter.drawImage(QPoint((w - fader.width()) / 2, (h - fader.height()) / 2), fader);
    // This also sets the painter's font and pen, so it must come before the texts are drawn.
    const sMainLRCaptions captions = SetCaptionFont(painter, h, fader.height());
    PaintedTexts::Draw(painter, QRect(0, captions.mBelow, w, captions.mLine), Qt::AlignCenter,
                       QStringLiteral("Combined"));
    PaintedTexts::Draw(painter, QRect(0, captions.mAbove, w, captions.mLine), Qt::AlignCenter, QStringLiteral("LR"));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateMainLRIndividualPixmap(QSize size, QString style)
{
    // The pen is rounded up here, unlike in the combined button: at a scale of 1 it is 2 wide
    // instead of 1.2.
    const float p = std::ceil(1.2f * static_cast<float>(Scale()));
    QPixmap pixmap = MainLROutline(size, style, p);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    const QImage fader = MainLRFader();
    const int iw = fader.width();
    // The space left beside two faders is split into three equal gaps, in whole pixels. A width of
    // 100 with faders of 20 gives q = 20, so they start at 20 and 60; a remainder from the
    // division ends up at the right.
    const float q = static_cast<float>((w - 2 * iw) / 3);
    const int left = static_cast<int>(q);
    const int right = static_cast<int>(static_cast<float>(iw) + 2.0f * q);
    const int top = (h - fader.height()) / 2;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    if (!fader.isNull())
    {
        painter.drawImage(QPoint(left, top), fader);
        painter.drawImage(QPoint(right, top), fader);
    }
    const sMainLRCaptions captions = SetCaptionFont(painter, h, fader.height());
    PaintedTexts::Draw(painter, QRect(0, captions.mBelow, w, captions.mLine), Qt::AlignCenter,
                       QStringLiteral("Individual"));
    // L and R reuse the left edge and width of their faders, which keeps them centred above the
    // images.
    PaintedTexts::Draw(painter, QRect(left, captions.mAbove, iw, captions.mLine), Qt::AlignCenter, QStringLiteral("L"));
    PaintedTexts::Draw(painter, QRect(right, captions.mAbove, iw, captions.mLine), Qt::AlignCenter,
                       QStringLiteral("R"));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateBlankPixmap(QSize size)
{
    // The pixmap is cleared, not just allocated, so it can be shown or painted over as it is.
    return Transparent(size);
}
