// Panels (popups, side and main screen panels, sub-panels, tab panes,
// slide-outs, text entry boxes, the parametric-EQ band panels), their title
// bars, and the progress bar pieces.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

using namespace ProjectPainting;

namespace ProjectPanelPainting
{
// Turns a style string and a pixel size into the pixmaps of panels, title bars and progress bars.
// Free helpers reduce the style to a body brush, a border brush and two outlines;
// CreatePanelBackground then lets colour options inside the string override the brushes, and
// paints the border before the body. GetPanel lays a title bar over that result when the style has
// a title, while GetTabPane uses the background alone. Panel lengths follow the shared Scale(), so
// a pixmap made before a change of scale no longer fits afterwards.
const QColor cUnknownPanel(255, 105, 180);
const QColor cPaleBlue(5, 151, 192);
const QColor cPanelGrey(82, 87, 92);
constexpr const char* cConstructionStripes = ":/Textures/Red_Construction_Lines_Tilable_364x364.png";

// A rectangle whose named corners take the major radius and the others the
// minor one (0 leaves them square).
QPainterPath MajorCorners(const QRectF& rect, double major, double minor, bool topLeft, bool topRight, bool bottomRight,
                          bool bottomLeft)
{
    QPainterPath path;
    // The last four flags are negated because callers here name the corners that get the major
    // radius, while the utility takes the opposite sense.
    cDrawingUtility::DrawMajorMinorRoundedRect(path, rect, major, minor, true, true, true, true, !topLeft, !topRight,
                                               !bottomRight, !bottomLeft);
    return path;
}

QRectF Inset(const QRectF& rect, double d)
{
    return rect.adjusted(d, d, -d, -d);
}

QBrush Gradient(const sFillStyle& fill, QSize size)
{
    return fill.CreateBrush(QSizeF(size));
}

// The option block: the first run between vertical bars without white space.
QString OptionBlock(const QString& style)
{
    // The match is greedy and keeps the bars: it runs to the last bar before white space, so
    // "POPUP |-BGCOLOUR:#102030-| X" gives "|-BGCOLOUR:#102030-|".
    static const QRegularExpression block(QStringLiteral("\\|[\\S]*\\|"));
    const QRegularExpressionMatch match = block.match(style);
    return match.hasMatch() ? match.captured(0) : QString();
}

struct sPanelOptions
{
    // The flags are separate from the colours because an unparsable colour still counts as given;
    // a validity test would lose that case.
    bool mHasBackground = false;
    bool mHasForeground = false;
    QColor mBackground;
    QColor mForeground;
    QString mPattern;
};

// Every option of the block in the order written; a later one of the same
// kind wins.
sPanelOptions ReadPanelOptions(const QString& style)
{
    // An option owns both its dashes, so neighbours need two between them, as in
    // "-BGCOLOUR:#000000--FGCOLOUR:#FFFFFF-". With one shared dash the second option is not found,
    // since the first match has consumed it.
    static const QRegularExpression options(QStringLiteral("-BGCOLOUR:(?<bgcolour>#[\\S]*?)-|"
                                                           "-FGCOLOUR:(?<fgcolour>#[\\S]*?)-|"
                                                           "-BGPATTERN:(?<bgpattern>[\\S]*?)-"));
    sPanelOptions result;
    const QString block = OptionBlock(style);
    if (block.isEmpty())
        return result;
    QRegularExpressionMatchIterator it = options.globalMatch(block);
    while (it.hasNext())
    {
        const QRegularExpressionMatch match = it.next();
        const QString bg = match.captured(QStringLiteral("bgcolour"));
        const QString fg = match.captured(QStringLiteral("fgcolour"));
        const QString pattern = match.captured(QStringLiteral("bgpattern"));
        // An unparsable colour still replaces the brush, with the toolkit's
        // invalid colour.
        if (!bg.isEmpty())
        {
            result.mBackground = QColor();
            result.mBackground.setNamedColor(bg);
            result.mHasBackground = true;
        }
        if (!fg.isEmpty())
        {
            result.mForeground = QColor();
            result.mForeground.setNamedColor(fg);
            result.mHasForeground = true;
        }
        if (!pattern.isEmpty())
            result.mPattern = pattern;
    }
    return result;
}

QColor BandColour(const QColor& colour)
{
    return cDrawingUtility::TransformColour(colour, 0, 0, -60, 0);
}

// The first token that matches decides, so the order is part of the result: NORTH_WEST_MAIN
// (black) has to come before WEST_MAIN (grey), whose name it contains. A style with none of these
// tokens gets the vivid pink of cUnknownPanel.
QBrush PanelBackgroundBrush(const QString& style, QSize size)
{
    if (Has(style, "GREY_BLUE_BACKGROUND"))
        return Gradient(cProjectGradients::FS_Grey_Blue(), size);
    if (Has(style, "PEQ_BAND_1"))
        return BandColour(QColor(192, 70, 255));
    if (Has(style, "PEQ_BAND_2"))
        return BandColour(QColor(50, 190, 190));
    if (Has(style, "PEQ_BAND_3"))
        return BandColour(QColor(50, 100, 190));
    if (Has(style, "PEQ_BAND_4"))
        return BandColour(QColor(250, 60, 60));
    if (Has(style, "SOUTH"))
        return QColor(0, 0, 0, 225);
    if (Has(style, "GREY_INNER_SUB_PANEL"))
        return QColor(80, 80, 80);
    if (Has(style, "TEXT_ENTRY"))
        return QColor(255, 255, 255);
    if (Has(style, "NORTH_WEST_MAIN") || Has(style, "NORTH_EAST_MAIN"))
        return QColor(0, 0, 0);
    if (Has(style, "WEST_MAIN") || Has(style, "EAST_MAIN"))
        return cPanelGrey;
    if (Has(style, "IO_SLIDEOUT"))
        return QColor(35, 31, 32);
    if (Has(style, "CLOCK"))
        return Gradient(cProjectGradients::FS_SilverGradent(), size);
    if (Has(style, "LIST_POPUP_PANEL"))
        return QColor(0, 0, 0);
    if (Has(style, "STATUS_SLIDEOUT"))
        return QColor(42, 57, 61);
    if (Has(style, "TRANSPARENT") || Has(style, "INSET"))
        return QColor(0, 0, 0, 0);
    if (Has(style, "DEFAULT"))
        return cPanelGrey;
    return cUnknownPanel;
}

QBrush PanelBorderBrush(const QString& style, QSize size)
{
    if (Has(style, "PALE_BORDER"))
        return cPaleBlue;
    if (Has(style, "INNER_SUB"))
        return cPanelGrey;
    // Gives the same brush as the fallback but is not redundant: tested here it beats TRANSPARENT,
    // so "TRANSPARENT SILVER_BORDER" is a clear body inside a silver rim.
    if (Has(style, "SILVER_BORDER"))
        return Gradient(cProjectGradients::FS_SilverGradent(), size);
    if (Has(style, "BLUE_BORDER"))
        return QColor(0, 173, 238);
    if (Has(style, "TRANSPARENT"))
        return QColor(0, 0, 0, 0);
    return Gradient(cProjectGradients::FS_SilverGradent(), size);
}

// Finds the stripes by path in the table of loaded textures. The result is a null pixmap when the
// textures do not exist or the path is not listed, and the caller then paints no overlay.
QPixmap ConstructionStripes()
{
    cImageManager* images = cImageManager::Instance();
    if (images == nullptr || images->mTextureImages == nullptr)
        return QPixmap();
    for (int i = 0; i < cTextureImages::cImageCount; ++i)
        if (std::strcmp(gTextureImagePaths[i], cConstructionStripes) == 0)
            return QPixmap::fromImage(images->mTextureImages->Image(i));
    return QPixmap();
}

// The panel's outline and body paths; an empty outer path draws no border.
struct sPanelPaths
{
    QPainterPath mOuter;
    QPainterPath mInner;
};

sPanelPaths PanelPaths(const QString& style, int x1, int y1, int x2, int y2)
{
    const double s = Scale();
    // Two border widths are in use: v rounds the scale up, so a positive scale gives at least one
    // pixel, while s2 cuts 2s down to a whole number. At a scale of 1.5 they are 2 and 3.
    const double v = std::ceil(s);
    const int s2 = static_cast<int>(2.0 * s);
    // x2 and y2 name the last pixel inside the panel, hence the + 1: edges 0 and 99 make a
    // rectangle 100 wide.
    const auto corners = [](int left, int top, int right, int bottom) {
        return QRectF(left, top, right - left + 1, bottom - top + 1);
    };
    const QRectF r = corners(x1, y1, x2, y2);
    sPanelPaths paths;
    if (Has(style, "TITLEBAR") || Has(style, "TAB_PANE"))
    {
        bool topLeft = true, topRight = true, bottomRight = false, bottomLeft = false;
        if (Has(style, "SIDE"))
            topRight = false, bottomLeft = true;
        else if (Has(style, "POPUP"))
            bottomRight = bottomLeft = true;
        paths.mOuter = MajorCorners(r, 10.0 * s, 3.0 * s, topLeft, topRight, bottomRight, bottomLeft);
        // The inner radii shrink by the border width so that the rim keeps an even thickness round
        // the corners: at a scale of 1, 10 and 3 become 9 and 2.
        paths.mInner = MajorCorners(Inset(r, v), 10.0 * s - v, 3.0 * s - v, topLeft, topRight, bottomRight, bottomLeft);
        return paths;
    }
    struct sSide
    {
        const char* mToken;
        int mLeft, mTop, mRight; // how far each edge moves out, in units of trunc(2s)
        bool mTopLeft, mTopRight, mBottomRight, mBottomLeft;
    };
    // The search stops at the first row found, so the two NORTH rows must stay above WEST and
    // EAST, whose names they contain.
    static const sSide sides[] = {{"NORTH_WEST", 1, 1, 0, false, false, true, false},
                                  {"NORTH_EAST", 0, 1, 1, false, false, false, true},
                                  {"WEST", 1, 0, 0, false, true, true, false},
                                  {"EAST", 0, 0, 1, true, false, false, true}};
    for (const sSide& side : sides)
    {
        if (!Has(style, side.mToken))
            continue;
        // Moving an edge out by s2 and then insetting by s2 puts that side's border just outside
        // the pixmap. At a scale of 1, a NORTH_WEST panel 100 wide has its outline from -2 to 100
        // and its body from 0 to 98, so the right border shows and the left one does not.
        const QRectF moved = corners(x1 - side.mLeft * s2, y1 - side.mTop * s2, x2 + side.mRight * s2, y2);
        paths.mOuter =
            MajorCorners(moved, 10.0 * s, 0.0, side.mTopLeft, side.mTopRight, side.mBottomRight, side.mBottomLeft);
        paths.mInner = MajorCorners(Inset(moved, s2), 10.0 * s - 2.0 * s, 0.0, side.mTopLeft, side.mTopRight,
                                    side.mBottomRight, side.mBottomLeft);
        return paths;
    }
    // mOuter stays empty here and for IO_SLIDEOUT, so these two have no border and an -FGCOLOUR
    // option does not affect them.
    if (Has(style, "PEQ_BAND"))
    {
        paths.mInner = MajorCorners(r, 3.0 * s, 0.0, false, true, false, true);
        return paths;
    }
    if (Has(style, "IO_SLIDEOUT"))
    {
        paths.mInner = MajorCorners(r, 10.0 * s, 3.0 * s, false, true, false, true);
        return paths;
    }
    paths.mOuter.addRoundedRect(r, 3.0 * s, 3.0 * s);
    paths.mInner.addRoundedRect(Inset(r, v), 3.0 * s, 3.0 * s);
    return paths;
}
} // namespace ProjectPanelPainting

QPixmap cProjectGraphicsFactory::CreatePanelBackground(QSize size, QString style)
{
    using namespace ProjectPanelPainting;
    // A "QML" panel is cleared as well: the paths leave its rounded corners
    // uncovered, and a new pixmap holds whatever memory it was given.
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();

    QBrush background = PanelBackgroundBrush(style, size);
    QBrush border = PanelBorderBrush(style, size);
    // Applied after the tokens have chosen their brushes, so a colour written in the option block
    // wins over them.
    const sPanelOptions options = ReadPanelOptions(style);
    if (options.mHasBackground)
        background = QBrush(options.mBackground);
    if (options.mHasForeground)
        border = QBrush(options.mForeground);
    const QPixmap overlay =
        options.mPattern == QLatin1String("CONSTRUCTION_STRIPES") ? ConstructionStripes() : QPixmap();

    int x1 = 0, y1 = 0, x2 = size.width() - 1, y2 = size.height() - 1;
    if (Has(style, "TABBAR"))
    {
        // At a scale of 1.25 the bar takes 40 pixels, so with TOP the pane starts at y = 40 and
        // leaves the rows above it to the tabs.
        const int bar = static_cast<int>(32.0 * s);
        if (Has(style, "TOP"))
            y1 += bar;
        if (Has(style, "LEFT"))
            x1 += bar;
        if (Has(style, "RIGHT"))
            x2 += bar;
        if (Has(style, "BOTTOM"))
            y2 += bar;
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    // This fills a plain rectangle: the rounded corners go as well as the border, and the border
    // brush is unused.
    if (Has(style, "NO_BORDER"))
        painter.fillRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), background);
    else
    {
        const sPanelPaths paths = PanelPaths(style, x1, y1, x2, y2);
        if (!paths.mOuter.isEmpty())
            painter.fillPath(paths.mOuter, border);
        // The outer path fills the whole shape, not just a rim, so the body has to replace what is
        // under it. With normal blending a TRANSPARENT body would leave the border colour across
        // the entire panel, and the SOUTH body (alpha 225) would be tinted by it.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillPath(paths.mInner, background);
    }
    if (!overlay.isNull())
        painter.drawPixmap(0, 0, overlay);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreatePanelTitleBar(QSize size, QString style)
{
    using namespace ProjectPanelPainting;
    const double s = Scale();
    const double v = std::ceil(s);
    // COMPRESSED wins over TWO_LINE when both are present. The result is cut to whole pixels
    // below: 50 at a scale of 1.25 gives 62.
    const double thickness = Has(style, "COMPRESSED") ? 32.0 * s : Has(style, "TWO_LINE") ? 50.0 * s : 36.0 * s;
    const bool side = Has(style, "SIDE");
    const QSize bar =
        side ? QSize(static_cast<int>(thickness), size.height()) : QSize(size.width(), static_cast<int>(thickness));

    // The gradient is built for the full panel size, not the bar, so it lines up with the one
    // CreatePanelBackground paints beneath it.
    const QBrush background = Has(style, "GREY_BLUE_BACKGROUND") ? Gradient(cProjectGradients::FS_Grey_Blue(), size)
                                                                 : QBrush(QColor(0, 0, 0, 0));
    QBrush outer =
        Has(style, "SILVER_BORDER") ? Gradient(cProjectGradients::FS_SilverGradent(), size) : QBrush(cPaleBlue);
    const QString block = OptionBlock(style);
    if (!block.isEmpty())
    {
        // The bar reads just the foreground option; -BGCOLOUR changes the panel body but not the
        // bar. The last colour written wins.
        static const QRegularExpression foreground(QStringLiteral("-FGCOLOUR:(?<fgcolour>#[\\S]*?)-"));
        QRegularExpressionMatchIterator it = foreground.globalMatch(block);
        while (it.hasNext())
        {
            const QString colour = it.next().captured(QStringLiteral("fgcolour"));
            if (!colour.isEmpty())
            {
                QColor named;
                named.setNamedColor(colour);
                outer = QBrush(named);
            }
        }
    }

    QPixmap pixmap = Transparent(bar);
    if (pixmap.isNull())
        return pixmap;
    const bool bottomLeft = side;
    const bool topRight = !side;
    const QRectF rect(0, 0, bar.width(), bar.height());
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.fillPath(MajorCorners(rect, 10.0 * s, 3.0 * s, true, topRight, false, bottomLeft), outer);
    // Unlike the panel body, this is blended normally. The default clear background therefore
    // changes nothing and the bar stays solid in the outer colour; with GREY_BLUE_BACKGROUND the
    // outer colour remains as a rim around the gradient.
    painter.fillPath(MajorCorners(Inset(rect, v), 10.0 * s - s, 3.0 * s - s, true, topRight, false, bottomLeft),
                     background);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateProgressBarBackground(QSize size, QString)
{
    QPixmap pixmap = Transparent(size);
    if (!pixmap.isNull())
        pixmap.fill(QColor(29, 29, 29));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateProgressBarEnd(QSize size, QString)
{
    // The end piece is a clear square as high as the bar; the given width is ignored.
    return Transparent(QSize(size.height(), size.height()));
}

QPixmap cProjectGraphicsFactory::CreateProgressBar(QSize size, QString)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    // The margin is 2 pixels whatever the scale and stays transparent, so a 100 x 10 bar shows a
    // 96 x 6 block.
    painter.fillRect(QRect(0, 0, size.width(), size.height()).adjusted(2, 2, -2, -2), QColor(209, 211, 212));
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetPanel(QSize size, QString style)
{
    QPixmap pixmap = CreatePanelBackground(size, style);
    if (pixmap.isNull() || !Has(style, "TITLE"))
        return pixmap;
    const QPixmap bar = CreatePanelTitleBar(size, style);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, bar);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::GetTabPane(QSize size, QString style)
{
    // TABBAR and TAB_PANE take effect inside the shared painter; no title bar is added, even if
    // the style names one.
    return CreatePanelBackground(size, style);
}
