// Small controls without an element of their own: progress bars, the scroll
// arrows of the soft-key list, LEDs, radio buttons and the selection glows.
// QML names them by prefix through the image provider; the progress bar
// widget asks for its three parts by name.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>

using namespace ProjectPainting;

namespace ProjectCustomWidgetPainting
{
const QColor cArrowBlue(40, 170, 225);
const QColor cLedRed(206, 68, 79);
const QColor cLedGreen(125, 186, 93);
const QColor cLedYellow(211, 171, 83);
const QColor cRadioOn(0, 174, 239);
const QColor cRadioOff(141, 143, 144);

QColor WithHalfAlpha(QColor colour)
{
    colour.setAlpha(colour.alpha() / 2);
    return colour;
}

// The disc shared by the LED and the radio button: outlined in black,
// filled with the colour, then glossed from just below the bottom-left
// corner.
QPixmap GlossyDisc(QSize size, const QColor& colour)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const int w = size.width();
    const int h = size.height();
    const int d = std::min(w, h) - 2;
    if (d <= 0)
        return pixmap;
    const QRectF disc(w / 2 - d / 2, h / 2 - d / 2, d, d);
    QPainterPath path;
    path.addEllipse(disc);

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(colour);
    painter.drawPath(path);

    QRadialGradient gloss(QPointF(3, h + 3), d);
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 50));
    painter.fillPath(path, gloss);
    return pixmap;
}
} // namespace ProjectCustomWidgetPainting

QPixmap cProjectGraphicsFactory::GetCustomWidget(QSize size, QString style)
{
    // "PROGRESS_BAR" is also inside the names of the bar's background and
    // end: those come first.
    if (Has(style, "PROGRESS_BAR_BACKGROUND"))
        return CreateProgressBarBackground(size, style);
    if (Has(style, "PROGRESS_BAR_END"))
        return CreateProgressBarEnd(size, style);
    if (Has(style, "PROGRESS_BAR"))
        return CreateProgressBar(size, style);
    if (Starts(style, "EDITOR_ARROW"))
        return CreateEditorArrow(size, style);
    if (Starts(style, "GLOW_EFFECT"))
        return CreateSelectionGlow(size, style);
    if (Starts(style, "LED"))
        return CreateLED(size, style);
    if (Starts(style, "RADIO_BUTTON"))
        return CreateRadioButton(size, style);
    DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unhandled style in GetCustomWIdget");
    return QPixmap();
}

QPixmap cProjectGraphicsFactory::CreateEditorArrow(QSize size, QString style)
{
    using namespace ProjectCustomWidgetPainting;
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    const double tip = size.width() / 2;
    QPainterPath triangle;
    if (Has(style, "UP"))
    {
        triangle.moveTo(1.5, h - 1.5);
        triangle.lineTo(w - 1.5, h - 1.5);
        triangle.lineTo(tip, 1.5);
        triangle.lineTo(1.5, h - 1.5);
    }
    else
    {
        triangle.moveTo(1.5, 1.5);
        triangle.lineTo(w - 1.5, 1.5);
        triangle.lineTo(tip, h - 1.5);
        triangle.lineTo(1.5, 1.5);
    }
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "ENABLED"))
        painter.fillPath(triangle, cArrowBlue);
    painter.setPen(QPen(QBrush(cArrowBlue), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(triangle);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateLED(QSize size, QString style)
{
    using namespace ProjectCustomWidgetPainting;
    QColor colour = cLedRed;
    if (Has(style, "GREEN"))
        colour = cLedGreen;
    else if (Has(style, "YELLOW"))
        colour = cLedYellow;
    if (!Has(style, "*ON*"))
        colour = WithHalfAlpha(colour.darker(200));
    return GlossyDisc(size, colour);
}

QPixmap cProjectGraphicsFactory::CreateRadioButton(QSize size, QString style)
{
    using namespace ProjectCustomWidgetPainting;
    return GlossyDisc(size, Has(style, "*OFF*") ? WithHalfAlpha(cRadioOff) : cRadioOn);
}
