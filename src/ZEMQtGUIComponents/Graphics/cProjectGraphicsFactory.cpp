/*
 * Paints push buttons from a pixel size and a style name. GetButtonPixmap picks a painter from the
 * start of the name; for momentary and latching buttons the rest of the name is searched for state
 * and colour tokens, which become three colours that PaintRings fills. Tokens may occur together,
 * so the order of the tests decides which one counts. No state is kept between calls: everything a
 * painter needs comes in through the size and the style.
 */
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"

#include <QPainter>
#include <QPainterPath>

using namespace ProjectPainting;

namespace ProjectButtonPainting
{
// Starting value of the face, so that a style whose colour no test recognises still gets painted
// but stands out in pink.
const QColor cUnsetColour(255, 105, 180);

// Neither name is a prefix of the other, so both must be listed for the two kinds of button to
// reach the same painter.
const char* const cSystemPanelButtonFamilies[] = {"SYSTEM_STATUS_PANEL_BUTTON", "SYSTEM_STATUS_PANEL_FIRST_BUTTON"};

// N is deduced from the array, so a list can grow without a count to keep in step; a bare pointer
// does not bind here.
template<size_t N>
bool StartsWithAny(const QString& style, const char* const (&prefixes)[N])
{
    for (const char* prefix : prefixes)
        if (Starts(style, prefix))
            return true;
    return false;
}

struct sRingColours
{
    // Momentary buttons set only ring and face, so their rim stays black.
    QColor mRim{0, 0, 0};
    QColor mRing{185, 223, 249};
    QColor mFace{cUnsetColour};
};

// Rim, ring and face: three rounded rectangles (or ellipses) inset by 0, s
// and 3s, filled in that order.
QPixmap PaintRings(QSize size, const QString& style, const sRingColours& colours)
{
    QPixmap pixmap = Transparent(size);
    // A painter cannot work on a null pixmap, so it is handed back before one is opened; callers
    // test for it or pass it on.
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const double r = h * 0.25;
    const bool oval = Has(style, "OVAL");
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    // The order matters: each shape covers the middle of the one before, leaving only a band of it
    // visible. At scale 1 the rim shows 1 pixel wide and the ring 2 pixels.
    const struct
    {
        double inset;
        QColor colour;
    } rings[] = {{0.0, colours.mRim}, {s, colours.mRing}, {3.0 * s, colours.mFace}};
    for (const auto& ring : rings)
    {
        const QRectF rect(ring.inset, ring.inset, w - 2.0 * ring.inset, h - 2.0 * ring.inset);
        // Small buttons lose the inner shapes first: at scale 1 a height of 6 leaves 6 - 2 * 3 = 0
        // for the face, which is skipped.
        if (rect.width() <= 0.0 || rect.height() <= 0.0)
            continue;
        QPainterPath path;
        if (oval)
            path.addEllipse(rect);
        else
        {
            // Reducing the radius by the inset keeps the corners concentric: a height of 20 at
            // scale 1 gives radii 5, 4 and 2. Once the inset exceeds r, the corners are square.
            const double radius = qMax(0.0, r - ring.inset);
            path.addRoundedRect(rect, radius, radius);
        }
        painter.fillPath(path, ring.colour);
    }
    return pixmap;
}

QColor Darkened(const QColor& colour)
{
    return cDrawingUtility::TransformColour(colour, 0, -20, -100, 0);
}
} // namespace ProjectButtonPainting

QPixmap cProjectGraphicsFactory::GetButtonPixmap(QSize size, QString style)
{
    using namespace ProjectButtonPainting;
    // The flag, not the pixmap, tells whether the style was taken: a null pixmap from a handled
    // style is returned as it is and must not fall through to the tests below.
    bool handled = false;
    QPixmap face = GetFaceButtonPixmap(size, style, handled);
    if (handled)
        return face;
    if (Starts(style, "MOMENTARY"))
        return CreateMomentaryButtonPixmap(size, style);
    if (Starts(style, "LATCHING"))
        return CreateLatchingButtonPixmap(size, style);
    if (Starts(style, "ROUND_ICON"))
        return CreateRoundIconButtonPixmap(size, style);
    if (StartsWithAny(style, cSystemPanelButtonFamilies))
        return CreateSystemPanelButtonPixmap(size, style);
    if (Starts(style, "INDICATOR_ONLY"))
        return Transparent(size);
    if (Starts(style, "MAIN_LR_GANGED_BUTTON"))
        return CreateMainLRGangedPixmap(size, style);
    if (Starts(style, "MAIN_LR_INDIVIDUAL_BUTTON"))
        return CreateMainLRIndividualPixmap(size, style);
    // An unknown family is traced and yields a null pixmap, unlike an unknown colour within a
    // known family, which is painted in pink.
    DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unhandled Switch Style: %s",
                  style.toLocal8Bit().constData());
    return QPixmap();
}

// Disabled wins over any colour token. Otherwise the ring keeps its colour in both states, and
// only the face tells pressed from released: black when up, a dark shade of the ring when down.
QPixmap cProjectGraphicsFactory::CreateMomentaryButtonPixmap(QSize size, QString style)
{
    using namespace ProjectButtonPainting;
    sRingColours colours;
    if (Has(style, "*DISABLED*"))
    {
        colours.mFace = QColor(47, 46, 48);
        colours.mRing = QColor(88, 89, 91);
    }
    else
    {
        const bool down = Has(style, "*DOWN*");
        const struct
        {
            const char* token;
            QColor ring;
            QColor downFace;
        } table[] = {{"RED", {237, 28, 36}, {101, 18, 20}},
                     {"GREEN", {0, 167, 129}, {0, 67, 53}},
                     {"BLUE", {28, 117, 188}, {11, 46, 74}},
                     {"YELLOW", {255, 242, 0}, {100, 97, 0}},
                     {"DEFAULT", {188, 190, 192}, {82, 84, 83}}};
        colours.mFace = cUnsetColour;
        colours.mRing = cUnsetColour;
        // The first row whose token occurs in the style wins, so a style with both "RED" and
        // "DEFAULT" is red.
        for (const auto& row : table)
        {
            if (!Has(style, row.token))
                continue;
            colours.mRing = row.ring;
            colours.mFace = down ? row.downFace : QColor(0, 0, 0);
            break;
        }
    }
    QPixmap pixmap = PaintRings(size, style, colours);
    if (pixmap.isNull() || !Has(style, "ICON"))
        return pixmap;

    const int w = size.width();
    const int h = size.height();
    const QRectF shrunk = cDrawingUtility::ShrunkRectF(QRectF(0, 0, w, h), 4.0);
    const int n = static_cast<int>(shrunk.height());
    if (n <= 0)
        return pixmap;
    // The whole style is passed on, so the icon is chosen by the tokens in the button's own name.
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(n, n), style);
    if (icon.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Works out as w - h + 3, which places the icon at the right end: a 60 by 20 button gives 43.
    int left = static_cast<int>(4.0 + (w - 8.0) - (h - 8.0) - 1.0);
    int top = 4;
    // A pressed icon is dimmed and drops by one pixel. A disabled one is not drawn but cut out:
    // DestinationOut removes the button's pixels where the icon is opaque, so whatever lies behind
    // shows through.
    if (Has(style, "*DOWN*"))
    {
        painter.setOpacity(0.5);
        top += 1;
    }
    else if (Has(style, "*DISABLED*"))
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawPixmap(QRect(left, top, n, n), icon);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateLatchingButtonPixmap(QSize size, QString style)
{
    using namespace ProjectButtonPainting;
    sRingColours colours;
    bool matched = false;
    const bool down = Has(style, "*DOWN*");
    // Each branch must set its colours through this helper, because it also sets matched, which
    // keeps the trace at the end quiet.
    auto apply = [&](const QColor& face, const QColor& ring, const QColor& rim) {
        colours.mFace = face;
        colours.mRing = ring;
        colours.mRim = rim;
        matched = true;
    };
    const QColor black(0, 0, 0);
    if (Has(style, "*DISABLED*"))
    {
        // With the same colour three times the rings merge into one plain shape.
        if (Has(style, "ASSIGN_LED"))
            apply(QColor(88, 89, 91), QColor(88, 89, 91), QColor(88, 89, 91));
        else
            apply(QColor(47, 46, 48), QColor(88, 89, 91), black);
    }
    else if (!Has(style, "*OFF*"))
    {
        // A style without "*OFF*" counts as lit. Plain colours are tested before the named
        // functions, so "RED PRE_POST" is red. "BLACK" applies only while released; when pressed,
        // the search goes on, and "BLACK DEFAULT *DOWN*" takes the "DEFAULT" colours.
        if (Has(style, "GREEN"))
            apply(QColor(0, 67, 53), QColor(0, 167, 129), black);
        else if (Has(style, "RED"))
            apply(QColor(101, 18, 20), QColor(237, 28, 36), black);
        else if (Has(style, "YELLOW"))
            apply(QColor(100, 97, 0), QColor(255, 242, 0), black);
        else if (Has(style, "BLUE"))
            apply(QColor(11, 46, 74), QColor(28, 117, 188), black);
        else if (!down && Has(style, "BLACK"))
            apply(black, QColor(40, 40, 40), black);
        else if (Has(style, "VIRTUAL_SOUND_CHECK"))
            apply(Darkened(QColor(255, 90, 0)), QColor(255, 90, 0), black);
        else if (Has(style, "VS_RECORD_SEND"))
            apply(Darkened(QColor(93, 30, 247)), QColor(93, 30, 247), black);
        else if (Has(style, "ASSIGN_LED"))
            apply(QColor(0, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0));
        else if (Has(style, "PRE_POST"))
            apply(Darkened(QColor(30, 240, 30)), QColor(30, 240, 30), black);
        else if (Has(style, "DEFAULT"))
            apply(down ? QColor(0, 107, 148) : QColor(185, 223, 249), QColor(185, 223, 249), black);
    }
    else
    {
        if (Has(style, "GREY"))
            apply(down ? QColor(80, 80, 80) : QColor(128, 128, 128),
                  down ? QColor(128, 128, 128) : QColor(190, 190, 190), black);
        else if (Has(style, "PRE_POST"))
            apply(Darkened(QColor(180, 17, 204)), QColor(180, 17, 204), black);
        else if (Has(style, "ASSIGN_LED"))
            apply(QColor(50, 50, 50), QColor(50, 50, 50), QColor(50, 50, 50));
        else if (Has(style, "DEFAULT"))
            apply(down ? QColor(95, 114, 128) : QColor(138, 167, 186), QColor(185, 223, 249), black);
    }
    QPixmap pixmap = PaintRings(size, style, colours);
    // The trace does not stop the painting: the caller still receives the pixmap, with its pink
    // face.
    if (!matched)
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unimplemented style: %s",
                      style.toLocal8Bit().constData());
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateTableHeaderButtonPixmap(QSize size)
{
    // The bare name has neither "*DISABLED*", "*OFF*" nor "*DOWN*", so it takes the lit, released
    // "BLACK" colours: a black face in a dark grey ring.
    return CreateLatchingButtonPixmap(size, QStringLiteral("BLACK"));
}
