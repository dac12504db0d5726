// The button families beside the momentary and latching switches: the
// glossy buttons of the simulated hardware panels, the flat editor buttons,
// the on-screen keyboard keys, the text edit box and the quick-name buttons.
// Pressed and disabled faces of some families are derived from their own up
// face, which they fetch through the cache (so it is painted once per size).

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

using namespace ProjectPainting;

namespace ProjectButtonFacePainting
{
// The family picks the painter in GetFaceButtonPixmap. The switch there has no default label, so a
// family added here also needs a case, or its styles are reported as handled and come back as a
// null pixmap.
enum eFaceFamily
{
    SIMULATION,
    EDITOR,
    EDITOR_NUMBERED,
    KEYBOARD_KEY,
    TEXT_EDIT_BOX,
    TEXT_BASED
};

// One style prefix with its painter and colours. Which colours are read depends on the family: the
// simulation painter makes its own off colour by darkening mOn, and the keyboard key and text edit
// box read neither, which is why those rows leave them as {}.
struct sFaceRow
{
    const char* mPrefix;
    eFaceFamily mFamily;
    // For the quick-name button this is only the lower end of the lit gradient. The numbered
    // editor row leaves it empty, because its on colour comes from the style text.
    QColor mOn;
    // Read for the two editor families only.
    QColor mOff;
};

// The table rows copy these colours, so they have to stay defined above it.
const QColor cEditorGrey(139, 139, 139);
const QColor cEditorLight(216, 216, 216);
const QColor cEditorWhite(239, 239, 239);

// Prefix tests, first match wins.
const sFaceRow cFaceRows[] = {
    {"GREEN_RECT_BUTTON", SIMULATION, {0, 255, 0}, {}},
    {"GREEN_RECT_NO_BORDER_BUTTON", SIMULATION, {0, 255, 0}, {}},
    {"GREEN_OVAL_BUTTON", SIMULATION, {0, 255, 0}, {}},
    {"BLUE_RECT_BUTTON", SIMULATION, {0, 40, 255}, {}},
    {"BLUE_OVAL_BUTTON", SIMULATION, {0, 40, 255}, {}},
    {"RED_RECT_BUTTON", SIMULATION, {255, 0, 0}, {}},
    {"RED_OVAL_BUTTON", SIMULATION, {255, 0, 0}, {}},
    {"YELLOW_RECT_BUTTON", SIMULATION, {255, 255, 0}, {}},
    {"GREY_OVAL_BUTTON", SIMULATION, {128, 128, 128}, {}},
    {"EDITOR_RED_RECT_BUTTON", EDITOR, {255, 54, 73}, cEditorGrey},
    {"EDITOR_BLUE_RECT_BUTTON", EDITOR, {0, 180, 229}, cEditorGrey},
    {"EDITOR_GREEN_RECT_BUTTON", EDITOR, {88, 206, 94}, cEditorGrey},
    {"EDITOR_GREEN_WHITE_RECT_BUTTON", EDITOR, {88, 206, 94}, cEditorLight},
    {"EDITOR_BLUE_WHITE_RECT_BUTTON", EDITOR, {3, 172, 238}, cEditorLight},
    {"EDITOR_RGB_RECT_BUTTON", EDITOR_NUMBERED, {}, cEditorGrey},
    {"EDITOR_GREEN_OVAL_BUTTON", EDITOR, {17, 203, 160}, cEditorGrey},
    {"EDITOR_WHITE_OVAL_BUTTON", EDITOR, cEditorWhite, cEditorGrey},
    {"EDITOR_RED_OVAL_BUTTON", EDITOR, {255, 54, 73}, cEditorGrey},
    {"EDITOR_BLUE_OVAL_BUTTON", EDITOR, {0, 180, 229}, cEditorGrey},
    {"EDITOR_ORANGE_OVAL_BUTTON", EDITOR, {241, 143, 41}, cEditorGrey},
    {"EDITOR_GRAY_WHITE_OVAL_BUTTON", EDITOR, cEditorGrey, cEditorWhite},
    {"EDITOR_WHITE_ROUND_BUTTON", EDITOR, {252, 252, 252}, cEditorGrey},
    {"EDITOR_ORANGE_ROUND_BUTTON", EDITOR, {245, 195, 80}, cEditorGrey},
    {"TEXT_ENTRY_BUTTON", KEYBOARD_KEY, {}, {}},
    {"TEXT_EDIT_BUTTON", TEXT_EDIT_BOX, {}, {}},
    {"QUICK_NAME_BUTTON", TEXT_BASED, {159, 255, 255}, {}},
};

// The editor colours an "EDITOR_RGB_RECT_BUTTON" picks by the number it
// carries between "**" markers.
const QColor cNumberedColours[] = {{139, 139, 139}, {255, 54, 73}, {88, 206, 94}, {230, 230, 25},
                                   {0, 180, 229},   {255, 0, 255}, {0, 255, 255}, {239, 239, 239}};

// No prefix in the table is the beginning of another, so the row order does not decide a match
// today. A new prefix that begins a longer one has to go below it. Null means that no row claims
// the style.
const sFaceRow* FaceRow(const QString& style)
{
    for (const sFaceRow& row : cFaceRows)
        if (Starts(style, row.mPrefix))
            return &row;
    return nullptr;
}

// The style of the up face: every occurrence of the state token taken out.
// Where the token's opening asterisk also closes the state before it (the
// switch images append "DISABLED*" to " *OFF*"), that asterisk stays, so a
// disabled off switch is derived from its off face.
QString WithoutToken(QString style, const QString& token, bool keepSharedAsterisk)
{
    int at = style.indexOf(token);
    while (at != -1)
    {
        // An odd number of asterisks before the token means one pair is still open, so the token's
        // first asterisk closes it. In "X *OFF*DISABLED*" one asterisk precedes the token, so only
        // "DISABLED*" goes and "X *OFF*" remains. In "X*DISABLED*" none precedes it and the whole
        // token goes. A number between "**" markers adds four, which leaves the parity alone.
        const bool shared = keepSharedAsterisk && style.leftRef(at).count(QLatin1Char('*')) % 2 == 1;
        style.remove(shared ? at + 1 : at, shared ? token.size() - 1 : token.size());
        // The search resumes behind a kept asterisk, so that it cannot serve as the start of
        // another token.
        at = style.indexOf(token, shared ? at + 1 : at);
    }
    return style;
}

// This goes back through the factory and may re-enter the painter that called it. The recursion
// ends because the caller has taken its state token out, so every round works on a shorter style.
QPixmap UpFace(QSize size, const QString& style)
{
    return cGraphicsFactory::Instance()->GetButtonPixmap(size, style);
}

// Used by the simulation buttons alone; the other families paint their pressed look directly. Any
// other token stays in the style, so the face fetched here can itself be a derived one.
QPixmap DerivedDown(QSize size, const QString& style)
{
    return cProjectUIUtility::CreateDownFromUp(UpFace(size, WithoutToken(style, QStringLiteral("*DOWN*"), false)),
                                               0.95f);
}

// The on or off state stays in the style, so a disabled button still shows which of the two it is
// in.
QPixmap DerivedDisabled(QSize size, const QString& style)
{
    return cProjectUIUtility::CreateDisabledFromUp(
        UpFace(size, WithoutToken(style, QStringLiteral("*DISABLED*"), true)));
}

// The shape of the simulation and editor buttons: a rounded rectangle
// ("_RECT_"), an ellipse ("_OVAL_"), or (editor only) a circle in the top
// left corner ("_ROUND_"); empty for none of them. The dimensions are whole
// numbers and a fifth of the height is an integer division.
QPainterPath FaceShape(QSize size, const QString& style, bool round)
{
    const double s = Scale();
    const int w = static_cast<UWORD>(size.width());
    const int h = static_cast<UWORD>(size.height());
    // Inset by half the scale, so that an outline as wide as the scale ends exactly at the
    // pixmap's edge: at scale 2 a 100 by 40 button gets the rectangle 1, 1, 98, 38, and a pen 2
    // wide reaches from 0 to 100.
    const QRectF rect(s / 2, s / 2, w - s, h - s);
    // A height of 44 gives a radius of 8, not 8.8.
    const double radius = h / 5;
    QPainterPath path;
    if (Has(style, "_RECT_"))
        path.addRoundedRect(rect, radius, radius);
    else if (Has(style, "_OVAL_"))
        path.addEllipse(rect);
    else if (round && Has(style, "_ROUND_"))
    {
        // The smaller side is the diameter, so a 60 by 40 button has its circle in the left 40
        // columns and the rest stays clear.
        const int m = std::min(w, h);
        path.addEllipse(QRectF(s / 2, s / 2, m - s, m - s));
    }
    return path;
}

// Takes a brush rather than a colour, so that an outline can carry the same gradient as the body
// it surrounds.
QPen FacePen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPainterPath RoundedFace(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
} // namespace ProjectButtonFacePainting

// handled says only that a row claims the style, not that painting worked: a null pixmap can come
// back with handled true, for instance when the pixmap could not be created.
QPixmap cProjectGraphicsFactory::GetFaceButtonPixmap(QSize size, const QString& style, bool& handled)
{
    using namespace ProjectButtonFacePainting;
    const sFaceRow* row = FaceRow(style);
    handled = row != nullptr;
    if (row == nullptr)
        return QPixmap();
    switch (row->mFamily)
    {
    case SIMULATION:
        return CreateSimStyleButtonPixmap(size, style, row->mOn);
    case EDITOR:
        return CreateEditorStyleButtonPixmap(size, style, row->mOn, row->mOff);
    case EDITOR_NUMBERED:
        // Only the off colour is passed on; the painter reads the on colour from the number in the
        // style.
        return CreateEditorStyleRGBButtonPixmap(size, style, row->mOff);
    case KEYBOARD_KEY:
        return CreateKeyboardKeyPixmap(size, style);
    case TEXT_EDIT_BOX:
        return CreateTextEditBoxPixmap(size, style);
    case TEXT_BASED:
        return CreateTextBasedButtonPixmap(size, style, row->mOn);
    }
    return QPixmap();
}

// The layers go on from the bottom up: backing, body with its outline, then the gloss. The colour
// is a copy, because it is forced opaque before the gradients are built from it.
QPixmap cProjectGraphicsFactory::CreateSimStyleButtonPixmap(QSize size, QString style, QColor colour)
{
    using namespace ProjectButtonFacePainting;
    // Down is tested before disabled, so a style with both is built in steps: the down face from
    // the disabled one, and that from the plain up face.
    if (Has(style, "*DOWN*"))
        return DerivedDown(size, style);
    if (Has(style, "*DISABLED*"))
        return DerivedDisabled(size, style);
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const int w = static_cast<UWORD>(size.width());
    const int h = static_cast<UWORD>(size.height());

    colour.setAlpha(255);
    QColor backing(255, 255, 255, 190);
    // A lit button shades from corner to corner; the off branch replaces this with a vertical
    // gradient.
    QLinearGradient body(0, 0, w, h);
    if (Has(style, "*OFF*"))
    {
        // A factor of 450 divides the brightness by 4.5, so 255 drops to about 56, and the second
        // stop divides that by 5 again. Both stops keep the alpha of 128.
        QColor dim = colour.darker(450);
        dim.setAlpha(128);
        // The off body is half transparent, so it needs an opaque backing; otherwise whatever lies
        // behind the button would show through.
        backing = QColor(0, 0, 0);
        body = QLinearGradient(w / 2, 0, w / 2, h);
        body.setColorAt(0, dim);
        body.setColorAt(1, dim.darker(500));
    }
    else
    {
        body.setColorAt(0, colour);
        body.setColorAt(1, colour.darker(200));
    }
    // The gradient ends at half the height and pads from there on, so the lower half keeps an even
    // alpha of 90.
    QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
    gloss.setColorAt(0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1, QColor(255, 255, 255, 90));

    const QPainterPath shape = FaceShape(size, style, false);
    // The result here is a transparent pixmap, not a null one.
    if (shape.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, backing);
    // Without a border the outline takes the body's own gradient and blends into it, one unit wide
    // at any scale. The black border is as wide as the scale and fills the inset that FaceShape
    // leaves.
    painter.setPen(Has(style, "_NO_BORDER_") ? FacePen(QBrush(body), 1) : FacePen(QBrush(Qt::black), s));
    painter.setBrush(body);
    painter.drawPath(shape);
    painter.fillPath(shape, gloss);
    return pixmap;
}

// Flat faces: one colour and no outline, so the half-scale inset of the shape stays clear. The
// numbered buttons end up here too, once their on colour is known.
QPixmap cProjectGraphicsFactory::CreateEditorStyleButtonPixmap(QSize size, QString style, QColor onColour,
                                                               QColor offColour)
{
    using namespace ProjectButtonFacePainting;
    // The down token survives in the derived style, so a button both pressed and disabled is
    // greyed from its pressed face.
    if (Has(style, "*DISABLED*"))
        return DerivedDisabled(size, style);
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    // A pressed switch shows its on colour whatever its state.
    const QColor colour = Has(style, "*OFF*") && !Has(style, "*DOWN*") ? offColour : onColour;
    const QPainterPath shape = FaceShape(size, style, true);
    if (shape.isEmpty())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, colour);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateEditorStyleRGBButtonPixmap(QSize size, QString style, QColor offColour)
{
    using namespace ProjectButtonFacePainting;
    // Takes the text between the first two markers: "EDITOR_RGB_RECT_BUTTON**4**" gives 4, the
    // colour 0, 180, 229. Missing or unreadable text converts to 0, which is the grey entry and
    // leaves no trace.
    const int number = style.section(QStringLiteral("**"), 1, 1).toInt();
    const int count = static_cast<int>(sizeof(cNumberedColours) / sizeof(cNumberedColours[0]));
    QColor onColour = cNumberedColours[0];
    // Only numbers outside the table, such as -1 or 8, are traced; they keep the grey set above.
    // The bound follows the array, so a colour added at its end is picked up by itself.
    if (number >= 0 && number < count)
        onColour = cNumberedColours[number];
    else
        DebugErrTrace(cFactorySource, __LINE__, __PRETTY_FUNCTION__, "Unhandled RGB colour in style '%s'",
                      style.toLocal8Bit().constData());
    return CreateEditorStyleButtonPixmap(size, style, onColour, offColour);
}

// A key is three rounded rectangles, each painted over the one before and smaller by one step on
// every side: inset, ring and body. Every state is painted directly, without fetching another
// face.
QPixmap cProjectGraphicsFactory::CreateKeyboardKeyPixmap(QSize size, QString style)
{
    using namespace ProjectButtonFacePainting;
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const int w = size.width();
    const int h = size.height();
    // The inset and the ring step in whole pixels, one at the least: below
    // scale 1 a key keeps its ring.
    const int a = std::max(1, static_cast<int>(s));
    const double radius = 3 * s;
    // All gradients are laid out over the whole key, although the ring and body are smaller, so
    // that the layers share one set of coordinates.
    const QSizeF whole(w, h);

    // Also the ring of a pressed key, so changing it alters both states.
    const QColor disabled(88, 89, 91);
    const QColor face(114, 117, 122);
    const bool down = Has(style, "*DOWN*");
    const bool off = Has(style, "*OFF*");
    QBrush ring;
    QBrush body;
    // Disabled outranks down and off. Ring and body get the same colour, so the ring vanishes and
    // only the inset edge is left.
    if (Has(style, "*DISABLED*"))
    {
        ring = QBrush(disabled);
        body = QBrush(disabled);
    }
    else if (!down)
    {
        ring = cProjectGradients::FS_ButtonGreyOutline().CreateBrush(whole);
        body = off ? cProjectGradients::FS_KeyboardButton().CreateBrush(whole) : QBrush(face);
    }
    else
    {
        ring = QBrush(disabled);
        body = off ? QBrush(QColor(128, 128, 128)) : QBrush(face);
    }

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(RoundedFace(QRectF(0, 0, w, h), radius), cProjectGradients::FS_Inset().CreateBrush(whole));
    painter.fillPath(RoundedFace(QRectF(a, a, w - 2 * a, h - 2 * a), radius), ring);
    // At scale 2 the step is 2, so a 40 by 40 key has a body of 32 by 32 that starts at 4, 4.
    painter.fillPath(RoundedFace(QRectF(2 * a, 2 * a, w - 4 * a, h - 4 * a), radius), body);
    return pixmap;
}

QPixmap cProjectGraphicsFactory::CreateTextEditBoxPixmap(QSize size, QString style)
{
    using namespace ProjectButtonFacePainting;
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const QColor edge(185, 223, 249);
    {
        // This block ends the painter before the pixmap is handed on or painted again below, since
        // a pixmap can have only one active painter.
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(RoundedFace(QRectF(0, 0, w, h), 6 * s), edge);
        // The inner radius is smaller by the border's width, which keeps the corners concentric:
        // 12 outside and 10 inside at scale 2.
        painter.fillPath(RoundedFace(QRectF(s, s, w - 2 * s, h - 2 * s), 6 * s - s), edge.darker(300));
    }
    // Returned before the icon is drawn, so a disabled box has none.
    if (Has(style, "*DISABLED*"))
        return cProjectUIUtility::CreateDisabledFromUp(pixmap);

    // The fraction is dropped: 25 at scale 1, 37 at scale 1.5. With a side of zero the box is
    // returned without its icon.
    const int n = static_cast<UBYTE>(static_cast<int>(25 * s));
    if (n == 0)
        return pixmap;
    const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(n, n), QStringLiteral("EDIT"));
    if (icon.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setOpacity(0.3);
    // The margin of 2 pixels at the top and right does not scale: in a box 200 wide, an icon of 25
    // covers 173 to 198.
    painter.drawPixmap(QRect(size.width() - 2 - n, 2, n, n), icon);
    return pixmap;
}

// The down token is read for the off state only, so a lit button looks the same pressed or not.
QPixmap cProjectGraphicsFactory::CreateTextBasedButtonPixmap(QSize size, QString style, QColor colour)
{
    using namespace ProjectButtonFacePainting;
    if (Has(style, "*DISABLED*"))
        return DerivedDisabled(size, style);
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    const double w = size.width();
    const double h = size.height();
    QLinearGradient fill(0, 0, 0, h);
    const QColor light(246, 247, 250);
    const QColor shade(218, 219, 222);
    if (!Has(style, "*OFF*"))
    {
        fill.setColorAt(0, QColor(255, 255, 255));
        fill.setColorAt(1, colour);
    }
    else
    {
        // Pressing an off button swaps the two ends of the gradient, so the light seems to come
        // from below.
        const bool down = Has(style, "*DOWN*");
        fill.setColorAt(0, down ? shade : light);
        fill.setColorAt(1, down ? light : shade);
    }
    // The inset of 1 is half the pen width of 2 used below, so the outline just reaches the
    // pixmap's edge. These sizes are fixed and do not follow the scale.
    const QPainterPath shape = RoundedFace(QRectF(1, 1, w - 2, h - 2), 5);
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillPath(shape, fill);
    painter.strokePath(shape, FacePen(QBrush(Qt::black), 2));
    return pixmap;
}
