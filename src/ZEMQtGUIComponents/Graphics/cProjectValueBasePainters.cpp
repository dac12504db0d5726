// The static bases of the value controls: the frame of a value box (with or
// without its slider bar), the body and handle of a drop-down list
// selector, and the pan arc with its centre tick and side labels. What
// moves with the value is drawn over them by the widgets.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace ProjectPainting;

namespace ProjectValueBasePainting
{
const QColor cBlueRim(0, 174, 239);
const QColor cDisabledRim(82, 87, 92);
const QColor cActiveOrange(247, 173, 52);
const QColor cHandleTriangle(35, 31, 32);
const QColor cPanBody(35, 31, 32);
const QColor cPanGrey(147, 149, 152);
// cos 60° as the arc's radius is worked out from it.
constexpr double cCos60 = 0.49999990566243624;

struct sTokenColour
{
    const char* mToken;
    QColor mColour;
};

// The first token of the table found in the name, else the fallback.
template<size_t N>
QColor FirstTokenColour(const QString& style, const sTokenColour (&table)[N], QColor fallback)
{
    // The order of the table is the order of precedence when a name holds several of its tokens.
    for (const sTokenColour& entry : table)
        if (Has(style, entry.mToken))
            return entry.mColour;
    return fallback;
}

QColor ValueLineColour(const QString& style)
{
    // Built once, on the first call. The band names stand before GREEN and RED, so a name holding
    // both kinds takes the band's colour.
    static const sTokenColour bands[] = {
        {"PEQ_BAND_1", QColor(192, 70, 255)}, {"PEQ_BAND_2", QColor(50, 190, 190)},
        {"PEQ_BAND_3", QColor(50, 100, 190)}, {"PEQ_BAND_4", QColor(250, 60, 60)},
        {"HPF_BAND", QColor(60, 230, 60)},    {"LPF_BAND", QColor(230, 230, 25)},
        {"GREEN", QColor(141, 198, 63)},      {"RED", QColor(237, 28, 36)},
    };
    return FirstTokenColour(style, bands, cBlueRim);
}

// Shared by the selector's base and its handle, so their rounded corners coincide when both have
// the same size.
QPainterPath SelectorOutline(QSize size)
{
    const double s = Scale();
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 10 * s, 10 * s);
    return outer;
}

QColor SelectorRim(const QString& style)
{
    return Has(style, "DISABLED") ? cDisabledRim : cBlueRim;
}
} // namespace ProjectValueBasePainting

using namespace ProjectValueBasePainting;

QPixmap cProjectGraphicsFactory::GetValueWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    // The line width in whole pixels. A pen is centred on its path, so the paths are inset by half
    // of it to keep the line inside the pixmap.
    const double p = std::ceil(1.5 * s);
    const double half = 0.5 * p;
    const double r = 0.225 * h;

    QPainterPath body;
    QPainterPath bar;
    if (!Has(style, "SLIDER"))
    {
        // Top-right and bottom-left rounded, the other two square.
        cDrawingUtility::DrawMajorMinorRoundedRect(body, QRectF(half, half, w - p, h - p), r, 0, true, false, true,
                                                   false);
    }
    else
    {
        // Leaves a gap of one line width between the two frames. With h = 40 and scale 1, p is 2,
        // half is 1 and r is 9: the body ends at 26 and the bar begins at 30, and with a pixel of
        // line on either side the gap runs from 27 to 29.
        const double barTop = h - r - 2 * p - half;
        body.moveTo(half, half);
        body.lineTo(w - r - half, half);
        // Qt counts angles anticlockwise from three o'clock, so 90 with a sweep of -90 runs
        // clockwise from the top to the right, the body's one round corner.
        body.arcTo(QRectF(w - 2 * r - half, half, 2 * r, 2 * r), 90, -90);
        body.lineTo(w - half, barTop);
        body.lineTo(half, barTop);
        body.closeSubpath();

        bar.moveTo(half, h - r - half);
        bar.lineTo(w - half, h - r - half);
        bar.lineTo(w - half, h - half);
        bar.lineTo(r + half, h - half);
        // Runs clockwise from the bottom to the left and ends where the bar began, so closing the
        // path adds no visible edge.
        bar.arcTo(QRectF(half, h - 2 * r - half, 2 * r, 2 * r), 270, -90);
        bar.closeSubpath();
        if (Has(style, "WIDTH"))
        {
            // A centre mark, added as a separate open line. It encloses no area, so it changes the
            // outline but not the fill.
            const int middle = size.width() / 2;
            bar.moveTo(middle, h - r);
            bar.lineTo(middle, h - half);
        }
    }

    // Both stay unset when the style holds none of the state words. The fills then paint nothing,
    // the pen becomes NoPen, and the result is a transparent pixmap.
    QColor line;
    QBrush fill;
    // Tested before ACTIVE, which is contained in the word; the later gradient test excludes
    // INACTIVE for the same reason.
    if (Has(style, "INACTIVE"))
    {
        line = ValueLineColour(style);
        fill = QBrush(Qt::black);
    }
    else if (Has(style, "ACTIVE"))
    {
        line = cActiveOrange;
        fill = QBrush(Qt::black);
    }
    else if (Has(style, "DISABLED"))
    {
        line = cDisabledRim;
        fill = QBrush(QColor(0, 0, 0, 120));
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(body, fill);
    // Without SLIDER the bar path is empty, so this and the later drawPath of it leave no trace.
    painter.fillPath(bar, fill);

    const QPen pen =
        line.isValid() ? QPen(QBrush(line), p, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Drawn while the brush is still off; the tint set below is meant for the body alone.
    painter.drawPath(bar);

    if (Has(style, "DISABLED"))
    {
        painter.setBrush(QColor(64, 64, 64, 128));
    }
    else if (Has(style, "ACTIVE") && !Has(style, "INACTIVE"))
    {
        const int middle = size.width() / 2;
        // Ends at the body's lower edge in the slider layout, 26 in the example of 40 high. In a
        // box without a slider, what lies below keeps the last colour, as Qt pads gradients by
        // default. The tint is translucent over the black fill.
        QLinearGradient gradient(middle, 0, middle, std::trunc(h - r - 2 * p - 0.5 * p));
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        painter.setBrush(gradient);
    }
    painter.drawPath(body);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(SelectorOutline(size), SelectorRim(style));
    QPainterPath inner;
    // Inset and radius shrink by the same 1.5 * s, so the rim is even round the corners: at scale
    // 2 the inset is 3 and the radii are 20 outside and 17 inside.
    inner.addRoundedRect(QRectF(1.5 * s, 1.5 * s, size.width() - 3 * s, size.height() - 3 * s), 10 * s - 1.5 * s,
                         10 * s - 1.5 * s);
    painter.fillPath(inner, Qt::black);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListSelectionWidgetHandle(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The whole shape takes the rim colour here, with no black body, and the dark triangle on it
    // points down.
    painter.fillPath(SelectorOutline(size), SelectorRim(style));
    QPainterPath triangle;
    triangle.moveTo(0.2 * w, 0.35 * h);
    triangle.lineTo(0.5 * w, 0.8 * h);
    triangle.lineTo(0.8 * w, 0.35 * h);
    triangle.closeSubpath();
    painter.fillPath(triangle, cHandleTriangle);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetPanWidgetBase(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const bool noLabels = Has(style, "NO_LR");
    // t is the thickness of the arc and k that of the tick. k is also what the body stroke is
    // narrower by, so the rim shows 1.5 * s on either side.
    const double t = 8 * s;
    const double k = 3 * s;
    // The labels need a strip above the arc; without them the arc starts at the top edge.
    const double y0 = noLabels ? 0 : 10 * s;
    const int middle = size.width() / 2;
    // The arc spans 60 degrees, so half its chord is the radius times cos 60. For a width of 96 at
    // scale 1 the radius is (48 - 8) / 0.5 = 80, the ends lie at x = 8 and x = 88, and the round
    // caps still fit in the pixmap.
    const double radius = (middle - t) / cCos60;

    QColor rim;
    QColor labelColour;
    if (Has(style, "INACTIVE"))
    {
        // Filled on each call, so the AUX and MTX colours are asked for anew. YELLOW, GREEN and
        // RED win over them.
        const sTokenColour sides[] = {
            {"YELLOW", QColor(255, 255, 0)},
            {"GREEN", QColor(0, 255, 0)},
            {"RED", QColor(255, 0, 0)},
            {"AUX", cProjectUIUtility::GetQColour(6)},
            {"MTX", cProjectUIUtility::GetQColour(5)},
        };
        rim = FirstTokenColour(style, sides, cPanGrey);
        // Names with AUX or MTX keep grey labels whatever colour the rim takes.
        labelColour = (Has(style, "AUX") || Has(style, "MTX")) ? cPanGrey : rim;
    }
    else if (Has(style, "ACTIVE"))
        rim = cActiveOrange;
    else if (Has(style, "DISABLED"))
        rim = QColor(160, 160, 160);
    // No state word was found, so the pixmap stays transparent.
    if (!rim.isValid())
        return pixmap;
    if (!labelColour.isValid())
        labelColour = rim;

    // Lowered by half the thickness, so the top of the stroke touches y0.
    const QRectF circle(middle - radius, y0 + 0.5 * t, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(circle, 120);
    // Clockwise from 120 to 60 degrees, over the top of the circle and symmetrical about the
    // middle.
    arc.arcTo(circle, 120, -60);

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), t, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.drawPath(arc);
    // Must follow the wider rim stroke on the same arc, since it covers the middle of it.
    painter.setPen(QPen(QBrush(cPanBody), t - k, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    // NO_LR also leaves out the centre tick, not just the two labels.
    if (noLabels)
        return pixmap;

    QPainterPath tick;
    // The square caps add half of k at each end, so the tick crosses the full thickness: at scale
    // 1 with y0 = 10 it runs from 11.5 to 16.5 and covers 10 to 18.
    tick.moveTo(middle, y0 + 0.5 * k);
    tick.lineTo(middle, y0 + t - 0.5 * k);
    painter.setPen(QPen(QBrush(rim), k, Qt::SolidLine, Qt::SquareCap));
    painter.drawPath(tick);

    const int boxWidth = int(6 * s);
    const int boxHeight = int(8 * s);
    const QRect left(int(4 * s), int(4 * s), boxWidth, boxHeight);
    // Mirrors the left box: both keep 4 * s from their edge. At a width of 96 and scale 1 they
    // cover x from 4 to 10 and from 86 to 92.
    const QRect right(int(size.width() - 10 * s), int(4 * s), boxWidth, boxHeight);
    painter.setPen(QPen(labelColour, 1));
    painter.setFont(cFontManager::Instance()->mScaledFont7Bold.mFont);
    PaintedTexts::Draw(painter, left, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, true));
    PaintedTexts::Draw(painter, right, Qt::AlignCenter, cProjectUIUtility::GetStereoSideShortSuffix(true, false));
    return pixmap;
}
