// The fader parts that are painted rather than loaded: the knob, the slot
// the knob travels in and the background behind the fader.

#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

using namespace ProjectPainting;

namespace ProjectFaderPainting
{
// The square cap lengthens an open line by half the pen's width at each end.
QPen SlotPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The width of a slot of style factor k.
float SlotWidth(float k)
{
    // The width is not rounded: a factor of 6 at scale 1.5 gives 9 pixels, a factor of 3 gives
    // 4.5.
    return k * static_cast<float>(Scale());
}
} // namespace ProjectFaderPainting

using namespace ProjectFaderPainting;

// The editor fader's knob is rendered from an SVG resource, and any other style is painted here. A
// failure after the pixmap exists returns it transparent, not null.
QPixmap cProjectGraphicsFactory::GetFaderKnob(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    if (Starts(style, "FADER_STYLE_EDITOR_FADER"))
    {
        cDrawingUtility::SetHighQuality(painter);
        // Has to come before the renderer, which opens the resource path in its constructor.
        InitProjectResources();
        QSvgRenderer renderer(QStringLiteral(":/Faders/Editor_Fader_knob.svg"));
        if (!renderer.isValid())
            return pixmap;
        // The file's default size supplies only the proportions: a 30 by 60 drawing in a 40 by 60
        // knob stays 30 by 60, and the spare width stays clear.
        QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio));
        cDrawingUtility::CentreRectInRect(target, QRectF(0, 0, w, h));
        renderer.render(&painter, target);
        return pixmap;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = Scale();
    // The outline's width. The body is inset by half of it, so the stroke ends at the pixmap's
    // edge: at scale 1 a 40 by 80 knob has the body 1, 1, 38, 78.
    const double b = 2.0 * s;
    const double r = 5.0 * s;
    QPainterPath body;
    body.addRoundedRect(QRectF(b / 2.0, b / 2.0, w - b, h - b), r, r);
    painter.fillPath(body, QColor(35, 31, 32));
    // The wide black line goes first and the narrow light one on top of it, which leaves a black
    // band of 3 units on either side of the mark.
    painter.setPen(SlotPen(QColor(0, 0, 0), 9.0 * s));
    painter.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
    painter.setPen(SlotPen(QColor(209, 211, 212), 3.0 * s));
    painter.drawLine(QPointF(0, h / 2.0), QPointF(w, h / 2.0));
    // The outline comes last and so covers the ends of the centre mark, which run across the full
    // width. Inactive wins over highlighted; a style with neither word gets no outline.
    if (Has(style, "INACTIVE"))
        painter.strokePath(body, QPen(cProjectGradients::FS_Outset().CreateBrush(QSizeF(size)), b, Qt::SolidLine,
                                      Qt::SquareCap, Qt::BevelJoin));
    else if (Has(style, "HIGHLIGHTED"))
        painter.strokePath(body, SlotPen(QColor(247, 173, 52), b));
    return pixmap;
}

// The style's prefix picks one of the shapes below. Each branch leaves the path of the slot proper
// in the shared variable slot, because the orange wash at the end fills that path. A new branch
// that leaves it empty would show no wash.
QPixmap cProjectGraphicsFactory::GetFaderSlot(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    const double cx = 0.5 * w;
    const double s = Scale();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath slot;
    // Centred across the width, with half a pixel free at the top and bottom for a stroke 1 wide.
    // In a pixmap 30 wide, factor 6 at scale 1 covers 12 to 18.
    auto rect = [&](float k) { return QRectF(cx - SlotWidth(k) / 2.0, 0.5, SlotWidth(k), h - 1.0); };
    auto rounded = [&](float k) {
        QPainterPath path;
        path.addRoundedRect(rect(k), SlotWidth(k) / 2.0, SlotWidth(k) / 2.0);
        return path;
    };
    // A slot filled with a texture. The offset cuts that many columns off the texture's left side,
    // so that the slot shows another part of it. Without the image manager or the image, only the
    // outline and centre line are drawn.
    auto blackSlot = [&](float k, int offset) {
        slot = rounded(k);
        painter.setClipPath(slot);
        if (cImageManager* images = cImageManager::Instance())
        {
            const QImage& foam = images->mTextureImages->Image(4);
            if (!foam.isNull())
                painter.drawImage(QPointF(0, 0), foam, QRectF(offset, 0, foam.width() - offset, foam.height()));
        }
        // Clipping has to end before the outline is stroked, or the outer half of the line would
        // be cut away.
        painter.setClipping(false);
        painter.strokePath(slot, SlotPen(QColor(255, 255, 255, 60), 1.0));
        painter.setPen(SlotPen(QColor(0, 0, 0), 1.0));
        // The line starts and stops half a slot width from the ends, where the round caps meet the
        // straight sides.
        painter.drawLine(QPointF(w / 2.0, SlotWidth(k) / 2.0), QPointF(w / 2.0, h - SlotWidth(k) / 2.0));
    };
    auto outlinedSlot = [&](float k, const QColor& outline) {
        slot = rounded(k);
        painter.fillPath(slot, QColor(0, 0, 0));
        painter.strokePath(slot, SlotPen(outline, 1.0));
    };
    // A wide sunken frame with a narrow slot inside it. Only the narrow one goes into slot, so the
    // orange wash leaves the frame alone.
    auto scienceSlot = [&](float k) {
        const float f = SlotWidth(k);
        const float r = f / 2.0f;
        const double x0 = cx - r;
        // The quarter arcs take a whole-number radius. The lineTo between two quarters brings the
        // path to its intended middle point, whatever fraction was dropped here.
        const int q = static_cast<int>(std::floor(r));
        QPainterPath frame;
        frame.addRoundedRect(QRectF(x0, 0.5, f, h - 2.0), r, r);
        painter.strokePath(frame, SlotPen(QColor(0, 0, 0, 100), 2.0));
        QPainterPath top;
        top.moveTo(x0, 0.5 + r);
        cDrawingUtility::DrawClockwiseQuarterEllipse(top, cDrawingUtility::eEllipseSector(0), q);
        top.lineTo(cx, 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(top, cDrawingUtility::eEllipseSector(1), q);
        painter.strokePath(top, SlotPen(QColor(0, 0, 0, 150), 1.0));
        QPainterPath bottom;
        bottom.moveTo(cx + r + 1.0, h - 0.5 - r);
        cDrawingUtility::DrawClockwiseQuarterEllipse(bottom, cDrawingUtility::eEllipseSector(2), q);
        bottom.lineTo(cx - 1.0, h - 0.5);
        cDrawingUtility::DrawClockwiseQuarterEllipse(bottom, cDrawingUtility::eEllipseSector(3), q);
        painter.strokePath(bottom, SlotPen(QColor(255, 255, 255, 50), 1.0));
        const float g = 4.0f * static_cast<float>(s);
        // At scale 1 in a pixmap 200 high, the inner slot is 4 wide and runs from 7.5 to 192.5.
        slot.addRoundedRect(QRectF(cx - g / 2.0, 7.5 * s, g, h - 15.0 * s), g / 2.0, g / 2.0);
        painter.fillPath(slot, QColor(0, 0, 0, 190));
        painter.strokePath(slot, SlotPen(QColor(255, 255, 255, 50), 1.0));
    };
    // Draws an outline without a filling. The editor fader passes a fully transparent colour, so
    // its slot shows only when the wash fills it.
    auto minoritySlot = [&](float k, const QColor& colour) {
        slot.addRect(QRectF(cx - SlotWidth(k) / 2.0 + 0.5, 0.5, SlotWidth(k) - 1.0, h - 1.0));
        painter.strokePath(slot, SlotPen(colour, 1.0));
    };
    auto defaultSlot = [&]() {
        slot = rounded(6);
        painter.fillPath(slot, QColor(0, 0, 0));
    };

    if (Starts(style, "FADER_STYLE_DEFAULT"))
        defaultSlot();
    else if (Starts(style, "SIMPLE_OVERVIEW_FADER"))
    {
        slot = rounded(1);
        painter.fillPath(slot, QColor(0, 0, 0, 150));
    }
    else if (Starts(style, "BACK_IN_BLACK_EDITOR_FADER"))
        blackSlot(4, 2);
    else if (Starts(style, "BACK_IN_BLACK_FADER"))
        blackSlot(6, 5);
    else if (Starts(style, "BACK_IN_BLACK_OVERVIEW_FADER"))
    {
        slot = rounded(3);
        painter.setPen(SlotPen(QColor(255, 255, 255, 60), 1.0));
        painter.setBrush(QColor(0, 0, 0));
        painter.drawPath(slot);
    }
    else if (Starts(style, "BRUSHED_ALU_FADER"))
        outlinedSlot(6, QColor(255, 255, 255, 150));
    else if (Starts(style, "BRUSHED_ALU_EDITOR_FADER"))
        outlinedSlot(4, QColor(255, 255, 255, 150));
    else if (Starts(style, "BRUSHED_ALU_OVERVIEW_FADER"))
        outlinedSlot(2, QColor(0, 0, 0, 150));
    else if (Starts(style, "PLASTIC_ALIEN_FADER"))
    {
        // The outer frame and its dark top and light bottom edges are stroked as paths of their
        // own; slot gets only the inner rectangle, 8 units wide.
        const double x0 = cx - SlotWidth(18) / 2.0;
        QPainterPath frame;
        frame.addRect(QRectF(x0, 0.5, SlotWidth(18), h - 2.0));
        painter.strokePath(frame, SlotPen(QColor(0, 0, 0, 128), 2.0));
        QPainterPath topEdge;
        topEdge.addRect(QRectF(x0, 0.5, SlotWidth(18), 1.0));
        painter.strokePath(topEdge, SlotPen(QColor(0, 0, 0), 1.0));
        QPainterPath bottomEdge;
        bottomEdge.addRect(QRectF(x0, h - 1.0, SlotWidth(18), 1.0));
        painter.strokePath(bottomEdge, SlotPen(QColor(255, 255, 255, 100), 1.0));
        const float g = 8.0f * static_cast<float>(s);
        slot.addRect(QRectF(cx - g / 2.0, 5.5 * s, g, h - 11.0 * s));
        painter.fillPath(slot, QColor(0, 0, 0, 200));
        painter.strokePath(slot, SlotPen(QColor(255, 255, 255, 50), 1.0));
    }
    else if (Starts(style, "BAD_SCIENCE_FADER"))
        scienceSlot(18);
    else if (Starts(style, "BAD_SCIENCE_EDITOR_FADER"))
        scienceSlot(10);
    else if (Starts(style, "PLASTIC_ALIEN_OVERVIEW_FADER") || Starts(style, "BAD_SCIENCE_OVERVIEW_FADER"))
    {
        // The frame stays out of slot here too, so the wash covers just the strip 2 units wide.
        QPainterPath frame;
        frame.addRect(rect(6));
        painter.strokePath(frame, SlotPen(QColor(0, 0, 0, 128), 1.0));
        const float g = 2.0f * static_cast<float>(s);
        slot.addRect(QRectF(cx - g / 2.0, 2.0 * s, g, h - 4.0 * s));
        painter.fillPath(slot, QColor(0, 0, 0, 200));
    }
    else if (Starts(style, "MINORITY_REPORT_FADER"))
        minoritySlot(5, QColor(15, 15, 15));
    else if (Starts(style, "MINORITY_REPORT_EDITOR_FADER") || Starts(style, "MINORITY_REPORT_OVERVIEW_FADER"))
        minoritySlot(3, QColor(15, 15, 15));
    else if (Starts(style, "FADER_STYLE_EDITOR_FADER"))
        minoritySlot(3, QColor(0, 0, 0, 0));
    else
    {
        // An unknown style is traced and then drawn like the default one, so the fader still has a
        // visible slot.
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unhandled Fader Style: %s",
                      style.toLocal8Bit().constData());
        defaultSlot();
    }
    // A fader under the external controller is washed orange.
    if (!Has(style, "INACTIVE"))
        painter.fillPath(slot, QColor(255, 165, 0, 170));
    return pixmap;
}

// The editor fader's background stays transparent and may carry a scale with the marks 10 and 0;
// the others start from solid black.
QPixmap cProjectGraphicsFactory::GetFaderBackground(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const bool editor = Starts(style, "FADER_STYLE_EDITOR_FADER");
    if (!editor)
        pixmap.fill(QColor(0, 0, 0));
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (Starts(style, "FADER_STYLE_DEFAULT"))
    {
        const float f = SlotWidth(6);
        QPainterPath path;
        path.addRoundedRect(QRectF(0.5 * w - f / 2.0, 0.5, f, h - 1.0), f / 2.0, f / 2.0);
        painter.fillPath(path, QColor(0, 0, 0));
        return pixmap;
    }
    // Beyond this point the style is an editor fader with a scale.
    if (!editor || !Has(style, "SCALE"))
        return pixmap;

    const QString marker = QStringLiteral("**");
    // The numbers sit between "**" markers, the first in section 1 and the second in section 3: a
    // style ending in "**1.5**x**40**" gives c = 1.5 and t = 40. Missing or unreadable text reads
    // as 0.
    const float c = style.section(marker, 1, 1).toFloat();
    const float t = style.section(marker, 3, 3).toFloat();
    // The text height in pixels, 48 for c = 1.5. A font needs a pixel size above zero, hence the
    // fallback to 10.
    int p = static_cast<int>(c * 32.0f);
    if (p <= 0)
        p = 10;
    // A copy, so the new pixel size does not reach the font manager's own font.
    QFont font = cFontManager::Instance()->mScaledFont24.mFont;
    font.setPixelSize(p);
    painter.setFont(font);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    const QFontMetrics metrics(font);
    const int w10 = metrics.horizontalAdvance(QStringLiteral("10"));
    const int w0 = metrics.horizontalAdvance(QStringLiteral("0"));
    // Both marks are heights of the centre of a part t high, which can travel h - t. With h = 240
    // and t = 40, the 10 sits at 20 and the 0 at 200 * 0.231 + 20 = 66.2.
    const double y10 = t / 2.0;
    const double y0 = (h - t) * 0.231 + t / 2.0;
    // The box reaches p above and below the mark, so centring the text puts its middle level with
    // the line. Both labels use the width of "10", which centres the 0 beneath it.
    PaintedTexts::Draw(painter, QRectF(0, y10 - p, w10, 2.0 * p), Qt::AlignCenter, QStringLiteral("10"));
    PaintedTexts::Draw(painter, QRectF(0, y0 - p, w10, 2.0 * p), Qt::AlignCenter, QStringLiteral("0"));
    painter.drawLine(QPointF(w10 + 5.0 * c, y10), QPointF(55.0 * c, y10));
    // (w10 + w0) / 2 is the right edge of the centred 0: with widths of 36 and 18 it covers 9 to
    // 27. Both lines thus keep the same gap to their text and end at the same x.
    painter.drawLine(QPointF(5.0 * c + (w10 + w0) / 2, y0), QPointF(55.0 * c, y0));
    return pixmap;
}
