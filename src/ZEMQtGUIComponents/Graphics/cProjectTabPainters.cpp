// The chrome of tabbed screens, list boxes and page controls: tabs, list
// box bodies, scroll handles and grooves, list items and their overlays,
// page pips.

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace ProjectPainting;

namespace ProjectTabPainting
{
const QColor cTabBlue(0, 173, 238);
const QColor cItemRim(185, 223, 249);
const QColor cNextGreen(57, 181, 74);
const QColor cSpecialOrange(241, 148, 41);
const QColor cStoreYellow(249, 237, 50);

// The gradient is laid out for the size given here. Callers pass the full pixmap size, even where
// the shape filled with it is larger or mostly covered.
QBrush Silver(QSize size)
{
    return cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(size));
}

// Corners: 0 square, 1 the minor radius, 2 the major radius.
QPainterPath TabPath(const QRectF& rect, double major, double minor, const int (&corners)[4])
{
    // The first four flags say which corners are rounded and the last four which of them take the
    // minor radius. So {1, 2, 0, 0} rounds the first two, the first with the minor and the second
    // with the major radius.
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, rect, major, minor, corners[0] != 0, corners[1] != 0,
                                               corners[2] != 0, corners[3] != 0, corners[0] == 1, corners[1] == 1,
                                               corners[2] == 1, corners[3] == 1);
    return path;
}

QPainterPath Rounded(const QRectF& rect, double radius)
{
    // Callers subtract the rim from the radius, which can go below zero. A wide-rimmed list item
    // at a scale of 0.5 has a radius of 1.5 and a rim of 2, giving -0.5, which is drawn as a
    // square corner.
    QPainterPath path;
    path.addRoundedRect(rect, qMax(0.0, radius), qMax(0.0, radius));
    return path;
}

// A rounded rim of the full size round a body inset by the rim's width.
QPixmap RimAndBody(QSize size, double radius, double rim, double bodyRadius, const QBrush& rimBrush,
                   const QBrush& bodyBrush)
{
    // A null pixmap is handed back as it is, since a QPainter cannot be opened on one.
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const QRectF rect(0, 0, size.width(), size.height());
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // The rim colour fills the whole shape and the body is painted over it, so the rim is what
    // stays uncovered. The order of the two fills matters.
    painter.fillPath(Rounded(rect, radius), rimBrush);
    painter.fillPath(Rounded(cDrawingUtility::ShrunkRectF(rect, rim), bodyRadius), bodyBrush);
    return pixmap;
}

struct sItemLook
{
    QColor mBody;
    QColor mRim;
    // Chooses a rim of 3 scaled pixels instead of 1 in GetListboxItemBackground.
    bool mWideRim;
};

// Combinations are tested before the single words they contain, and the first match decides.
// "SELECTED NEXT STORE" therefore gives a yellow body with a wide green rim and never reaches the
// STORE test. SPECIAL and STORE have no effect on an item that is not selected.
sItemLook ItemLook(const QString& style)
{
    const bool selected = Has(style, "SELECTED") || Has(style, "TFTACTIVE");
    const bool next = Has(style, "NEXT");
    const bool special = Has(style, "SPECIAL");
    if (selected && next && special)
        return {cSpecialOrange, cNextGreen, true};
    if (selected && next)
        return {cStoreYellow, cNextGreen, true};
    if (selected && special)
        return {cSpecialOrange, cItemRim, false};
    if (selected && Has(style, "STORE"))
        return {cStoreYellow, cItemRim, false};
    // One step away from cTabBlue in green and in blue, so the two are not the same colour.
    if (selected)
        return {QColor(0, 174, 239), cItemRim, false};
    if (next)
        return {cNextGreen, cItemRim, false};
    if (Has(style, "TOUCHED"))
        return {QColor(10, 90, 120), cItemRim, false};
    if (Has(style, "INACTIVE"))
        return {QColor(60, 60, 60), cItemRim, false};
    // darker(130) divides the brightness by 1.3, taking the red from 255 to about 196.
    if (Has(style, "OVERWRITE"))
        return {QColor(255, 0, 0).darker(130), cItemRim, false};
    return {QColor(0, 0, 0), cItemRim, false};
}
} // namespace ProjectTabPainting

QPixmap cProjectGraphicsFactory::GetTabBackground(QSize size, QString style)
{
    using namespace ProjectTabPainting;
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const int w = size.width();

    // TITLE is tested first and so overrides both activity words. INACTIVE must come before
    // ACTIVE, because the shorter word is contained in the longer one.
    QBrush outerBrush;
    QBrush innerBrush;
    if (Has(style, "TITLE"))
        outerBrush = innerBrush = Silver(size);
    else if (Has(style, "INACTIVE"))
        outerBrush = Silver(size), innerBrush = QColor(45, 45, 45);
    else if (Has(style, "ACTIVE"))
        outerBrush = innerBrush = cTabBlue;
    else
    {
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Tab type not recognised! %s",
                      style.toLocal8Bit().constData());
        // A null pixmap, unlike the transparent one made above, lets a caller tell an unknown
        // style from an empty picture.
        return QPixmap();
    }

    // Open at the bottom (the tab sits on its pane) or at the top.
    int top = 0;
    // The last row, counted inclusively, hence the + 1 in the height. With a pixmap 30 high at
    // scale 1, TOP_EDGE moves it from 29 to 39: the shape is 40 high, its lower rim falls outside
    // the pixmap and is cut off, and the tab looks open below. RIGHT_EDGE does the same upwards
    // with a top of -10. Without an edge word, MAIN or TITLE, the rim is closed all round.
    int bottom = size.height() - 1;
    if (Has(style, "TOP_EDGE") || Has(style, "LEFT_EDGE") || Has(style, "MAIN"))
        bottom += static_cast<int>(10.0 * s);
    else if (Has(style, "RIGHT_EDGE") || Has(style, "BOTTOM_EDGE") || Has(style, "TITLE"))
        top = -static_cast<int>(10.0 * s);
    // Rounded up, so the rim is a whole number of pixels and at least one for a positive scale.
    const int t = static_cast<int>(std::ceil(s));
    const int height = bottom - top + 1;
    const QRectF outer(0, top, w, height);
    const QRectF inner(t, top + t, w - 2 * t, height - 2 * t);

    // The minor and the major radius. Inner paths mostly use radii smaller by t, which keeps the
    // rim even round the corners: at scale 1 the radii are 3 and 10 outside, 2 and 9 inside.
    const double a = 3.0 * s;
    const double b = 10.0 * s;
    QPainterPath outerPath;
    QPainterPath innerPath;
    if (Has(style, "FREE"))
    {
        // A free tab touches no pane, so its four corners are rounded.
        const int corners[4] = {1, 2, 1, 2};
        outerPath = TabPath(outer, b, a, corners);
        innerPath = TabPath(inner, b - t, a - t, corners);
    }
    else if (Has(style, "TITLE"))
    {
        // The two square corners belong to the edge that TITLE pushes out of the pixmap. Outer and
        // inner share one brush here, so the inner path shows no rim and needs no smaller radii.
        const int corners[4] = {0, 0, 1, 2};
        outerPath = TabPath(outer, b, a, corners);
        innerPath = TabPath(inner, b, a, corners);
    }
    else
    {
        const int corners[4] = {1, 2, 0, 0};
        outerPath = TabPath(outer, b, a, corners);
        innerPath = TabPath(inner, b - t, a - t, corners);
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(outerPath, outerBrush);
    painter.fillPath(innerPath, innerBrush);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetTabBar(QSize size, QString)
{
    // Nothing is drawn, whatever the style, so what lies behind the tab bar shows through.
    return Transparent(size);
}

QPixmap cProjectGraphicsFactory::GetListboxBackground(QSize size, QString style)
{
    using namespace ProjectTabPainting;
    const double s = Scale();
    const bool tft = Has(style, "TFTACTIVE");
    const QBrush rim = tft ? QBrush(QColor(247, 173, 52)) : Silver(size);
    // At scale 1 the orange rim is 2 pixels wide and the silver one 1. Passing r - t as the body
    // radius keeps the rim's width even in the corners.
    const double t = tft ? std::ceil(2.0 * s) : std::ceil(s);
    const double r = 5.0 * s;
    return RimAndBody(size, r, t, r - t, rim, QColor(0, 0, 0));
}

QPixmap cProjectGraphicsFactory::GetListboxSlider(QSize size, QString style)
{
    using namespace ProjectTabPainting;
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QSize shape = size;
    if (Has(style, "Horizontal"))
    {
        // Drawn upright, then laid on its side.
        shape = size.transposed();
        // Painter transforms apply to the points last one first: the shape is turned, then
        // shifted. A 40 by 10 handle is drawn as 10 by 40; the turn puts it at x from -40 to 0,
        // and the shift brings it back to 0 to 40.
        painter.translate(size.width(), 0);
        painter.rotate(90);
    }
    // Half the short side, giving round ends; an odd width rounds down, so 11 gives 5.
    const int radius = shape.width() / 2;
    const QColor colour = Has(style, "Indicator") ? QColor(128, 130, 133) : QColor(209, 211, 212);
    painter.fillPath(Rounded(QRectF(0, 0, shape.width(), shape.height()), radius), colour);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetListboxSliderGroove(QSize size, QString style)
{
    using namespace ProjectTabPainting;
    // The body is given the rim's full radius although it is narrower. addRoundedRect limits a
    // radius to half the side, so its ends stay round: a groove 12 wide at scale 1 has r = 6, and
    // its 10 wide body is drawn with 5.
    const double r = Has(style, "Horizontal") ? size.height() / 2.0 : size.width() / 2.0;
    return RimAndBody(size, r, std::ceil(Scale()), r, QColor(128, 130, 133), QColor(29, 29, 29));
}

QPixmap cProjectGraphicsFactory::GetListboxItemBackground(QSize size, QString style)
{
    using namespace ProjectTabPainting;
    const double s = Scale();
    const sItemLook look = ItemLook(style);
    // At scale 1 a wide rim uses up the whole corner radius of 3, leaving a square-cornered body,
    // while the narrow rim leaves a radius of 2.
    const double t = look.mWideRim ? std::ceil(3.0 * s) : std::ceil(s);
    return RimAndBody(size, 3.0 * s, t, 3.0 * s - t, look.mRim, look.mBody);
}

QPixmap cProjectGraphicsFactory::GetListboxItemOverlay(QSize size, QString style)
{
    // The order of the tests carries meaning: INACTIVE goes before the ACTIVE it contains, and the
    // special GO styles go before the plain GO prefix, which would otherwise take them. The alpha
    // values let the item show through.
    QColor fill;
    if (Has(style, "INACTIVE"))
        fill = QColor(100, 100, 255, 128);
    else if (Has(style, "ACTIVE"))
        fill = QColor(255, 165, 0, 128);
    else if (Has(style, "HIGHLIGHTED"))
        fill = QColor(255, 255, 0, 128);
    else if (Starts(style, "GO OUTLINE"))
    {
        QPixmap pixmap = Transparent(size);
        if (pixmap.isNull())
            return pixmap;
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        // The pen is centred on the pixmap's edge, so about 3 of its 6 pixels are visible. Pen
        // width and corner radius are not scaled.
        painter.setPen(QPen(QColor(0, 255, 0, 190), 6));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 12, 12);
        return pixmap;
    }
    else if (style == QLatin1String("GO ON TOUCH"))
        fill = QColor(255, 0, 0, 130);
    else if (style == QLatin1String("GO ON TOUCH LIGHT"))
        fill = QColor(200, 50, 50, 128);
    else if (Starts(style, "GO"))
        fill = QColor(0, 255, 0, 80);
    else
    {
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unhandled GraphicsType: %s",
                      style.toLocal8Bit().constData());
        return QPixmap();
    }
    // The overlay covers the whole item.
    QPixmap pixmap = Transparent(size);
    if (!pixmap.isNull())
        pixmap.fill(fill);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetPageControlBackground(QSize size, QString)
{
    return Transparent(size);
}

QPixmap cProjectGraphicsFactory::GetPageControlPip(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    const QColor light(230, 230, 230);
    const QColor brush = Has(style, "OFF") ? QColor(82, 87, 92) : light;
    QPainterPath path;
    path.addEllipse(QRectF(0.5, 0.5, w - 1.0, h - 1.0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // This fill must precede the second ellipse. Two overlapping ellipses in one path leave their
    // common area empty under the default odd-even rule, so the later drawPath does not fill the
    // middle; this call has already done so.
    painter.fillPath(path, brush);
    // A light double rim around the dot.
    path.addEllipse(QRectF(1.0, 1.0, w - 1.5, h - 1.5));
    // The two outlines meet at the right and bottom: for a pip 12 wide they run from 0.5 and from
    // 1.0, both to 11.5.
    painter.setPen(QPen(light, 1));
    painter.setBrush(brush);
    painter.drawPath(path);
    return pixmap;
}
