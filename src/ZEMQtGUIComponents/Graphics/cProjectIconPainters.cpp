// Icons, rendered from the program's vector drawings at exactly the size
// asked for, and the cells of the I/O patching matrix.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/ProjectPainting.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

using namespace ProjectPainting;

namespace ProjectIconPainting
{
// Tested in this order, the first token the name contains wins: a token
// that contains another stands before it.
const struct
{
    const char* mToken;
    // A Qt resource path, which opens only once the resources are registered; both users of the
    // table call InitProjectResources first.
    const char* mDrawing;
} cIcons[] = {
    {"POWER", ":/Icons/Power.svg"},
    {"WHITE_LOCK", ":/Icons/Padlock.svg"},
    {"WHITE_USER", ":/Icons/User_white.svg"},
    {"TYPE_SWITCH_LF_SHELF", ":/Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_LF_BELL", ":/Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_LF_LPASS", ":/Switches/EQ_LF_Type_Switch_State_2_Up.svg"},
    {"TYPE_SWITCH_HF_SHELF", ":/Switches/EQ_HF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_HF_BELL", ":/Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_HF_HPASS", ":/Switches/EQ_HF_Type_Switch_State_2_Up.svg"},
    {"BELL", ":/Icons/Bell.svg"},
    {"LF_SHELF", ":/Icons/LF_shelf.svg"},
    {"LPASS", ":/Icons/LPass.svg"},
    {"HF_SHELF", ":/Icons/HF_shelf.svg"},
    {"HPASS", ":/Icons/HPass.svg"},
    {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
    {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
    {"HELP_EDIT_RELOAD", ":/Icons/HelpEditReload.svg"},
    {"EDIT", ":/Icons/Edit.svg"},
    {"DOT_SCENE_SAFE", ":/Icons/Scene_safe.svg"},
    {"DOT_FILTER", ":/Icons/Dot_filter.svg"},
    {"DELETE_BUTTON", ":/Icons/Delete_button.svg"},
    {"YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
    {"LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
    {"FILTER_BUTTON", ":/Icons/Filter_button.svg"},
    {"EMBEDDED_RECALL_BUTTON", ":/Icons/Embedded_recall_button.svg"},
    {"RECALL_BUTTON", ":/Icons/Recall_button.svg"},
    {"LOCK_LIST", ":/Icons/Padlock_list.svg"},
    {"TICK_LIST", ":/Icons/Tick_list.svg"},
    {"FILTER_LIST", ":/Icons/Filter_list.svg"},
    {"EMBEDDED_RECALL_LIST", ":/Icons/Embedded_recall_list.svg"},
    {"DELETE_LIST", ":/Icons/Delete_list.svg"},
    {"SWAP", ":/Icons/Swap_list.svg"},
    {"DELETE", ":/Icons/Delete.svg"},
    {"LOCK", ":/Icons/Padlock.svg"},
    {"FILTER", ":/Icons/Filter.svg"},
    {"CROSSFADE", ":/Icons/Stopwatch.svg"},
    {"EMBEDDED_RECALL", ":/Icons/Embedded_recall.svg"},
    {"STORE", ":/Icons/Store_button.svg"},
    {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
    {"RECALL", ":/Icons/Recall.svg"},
    {"SCENE", ":/Icons/Scene.svg"},
    {"TICK", ":/Icons/Green_tick.svg"},
    {"CROSS", ":/Icons/Red_cross.svg"},
    {"USER", ":/Icons/User.svg"},
    {"INFORMATION", ":/Icons/Information.svg"},
    {"WARNING", ":/Icons/Warning.svg"},
    {"ERROR", ":/Icons/Error.svg"},
    {"UPDATING", ":/Icons/Blue_arrow.svg"},
    {"IP_CONNECTING", ":/Icons/IP_Connecting.svg"},
    {"IP_CONNECTED", ":/Icons/IP_Connected.svg"},
    {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
    {"QUESTION", ":/Icons/Question.svg"},
    {"LANGUAGES", ":/Icons/Languages.svg"},
    {"FACTORY", ":/Icons/Factory.svg"},
    {"USB", ":/Icons/USB.svg"},
    {"SOCKET_IN", ":/Icons/Socket_in.svg"},
    {"SOCKET_OUT", ":/Icons/Socket_out.svg"},
    {"OPTIONS_INDICATOR_ICON", ":/Icons/Options_Indicator.svg"},
    {"COPY_INDICATOR_ICON", ":/Icons/Copy_Indicator.svg"},
    {"PASTE_INDICATOR_ICON", ":/Icons/Paste_Indicator.svg"},
    {"RESET_INDICATOR_ICON", ":/Icons/Reset_Indicator.svg"},
    {"LISTEN_INDICATOR_ICON", ":/Icons/Listen_Indicator.svg"},
    {"DROP_HERE", ":/Icons/Drag_drop.svg"},
    {"BACKSPACE", ":/Icons/Backspace.svg"},
    {"PLUS", ":/Icons/Plus.svg"},
    {"MINUS", ":/Icons/Minus.svg"},
    {"RETURN", ":/Icons/KeyB_Return.svg"},
    {"QIRVO_LOGO", ":/Logos/QirvoLogo.svg"},
};
// Stands in for a name without a known token, so that a missing entry is visible on the screen
// instead of leaving a gap.
constexpr const char* cPlaceholderIcon = ":/Icons/Banana.svg";

// Never returns null: either a drawing from the table or the placeholder. The pointers are to
// string literals, so callers need not copy or free them.
const char* IconDrawing(const QString& name)
{
    // "EMBEDDED_RECALL_BUTTON" also contains "RECALL_BUTTON", "EMBEDDED_RECALL" and "RECALL"; it
    // gets its own drawing only because its row is reached before theirs. Check a new token
    // against the rows on both sides of it in the same way.
    for (const auto& icon : cIcons)
        if (Has(name, icon.mToken))
            return icon.mDrawing;
    return cPlaceholderIcon;
}

const QColor cCellRim(200, 200, 200);
const QColor cCellBody(163, 185, 195);
const QColor cCellLabel(35, 31, 32);

// The stripe image stretched over the cell, or over each half of a stereo
// cell on its own; an image that cannot be loaded draws nothing.
void DrawCellStripes(QPainter& painter, const char* path, const QSize& size, bool stereo)
{
    const QImage stripes(QString::fromLatin1(path));
    if (stripes.isNull())
        return;
    if (!stereo)
    {
        painter.drawImage(QRect(QPoint(0, 0), size), stripes);
        return;
    }
    // Rounded up so that an odd width leaves no uncovered column at the right: 41 gives 21, and
    // the halves cover 0 to 20 and 21 to 41, the last column falling outside the pixmap.
    const int half = static_cast<int>(std::ceil(size.width() / 2.0));
    painter.drawImage(QRect(0, 0, half, size.height()), stripes);
    painter.drawImage(QRect(half, 0, half, size.height()), stripes);
}
} // namespace ProjectIconPainting

using namespace ProjectIconPainting;

// Fits the drawing into the size without distorting it. The result has the full size asked for,
// with transparent margins where the proportions differ.
QPixmap cProjectGraphicsFactory::GetIcon(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    // Must come before the renderer is built, since the renderer opens the resource path in its
    // constructor.
    InitProjectResources();
    QSvgRenderer renderer(QLatin1String(IconDrawing(style)));
    // A drawing that fails to load gives an empty transparent pixmap, not a null one, so a caller
    // testing for null goes on and draws nothing visible.
    if (!renderer.isValid())
        return pixmap;
    // A 32 by 16 drawing asked for at 20 by 20 becomes 20 by 10, and centring then moves it down
    // by 5. The fractions are kept, since the renderer accepts a target that is not on whole
    // pixels.
    QRectF target(QPointF(0, 0), QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio));
    cDrawingUtility::CentreRectInRect(target, QRectF(QPointF(0, 0), QSizeF(size)));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    renderer.render(&painter, target);
    return pixmap;
}

// Uses the same lookup as GetIcon, so the size belongs to the drawing that GetIcon would paint for
// this name. An unloadable drawing gives an invalid QSize, which callers must tell apart from a
// real one.
QSize cProjectGraphicsFactory::GetIconNaturalSize(QString style)
{
    InitProjectResources();
    QSvgRenderer renderer(QLatin1String(IconDrawing(style)));
    if (!renderer.isValid())
        return QSize();
    const QSizeF size = QSizeF(renderer.defaultSize()) * Scale();
    // A 24 by 24 drawing at scale 1.5 gives 36 by 36. The lower limit of 1 keeps a very thin
    // drawing from rounding to an empty size.
    return QSize(std::max(1, int(std::lround(size.width()))), std::max(1, int(std::lround(size.height()))));
}

// Builds the cell from the back to the front: rim, body, stripes, then the letters of a stereo
// cell. Each layer covers the one before, so the order cannot be changed freely.
QPixmap cProjectGraphicsFactory::GetCell(QSize size, QString style)
{
    QPixmap pixmap = Transparent(size);
    if (pixmap.isNull())
        return pixmap;
    InitProjectResources();
    const double s = Scale();
    const double w = size.width();
    const double h = size.height();
    const double b = 2.0 * s;
    const double r = 4.0 * s;
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);

    QPainterPath rim;
    rim.addRoundedRect(QRectF(0, 0, w, h), r, r);
    painter.fillPath(rim, cCellRim);
    // The rim is what remains visible around the body. At scale 1 a 40 by 20 cell gets a 36 by 16
    // body at (2, 2), its corner radius reduced from 4 to 2 so that the rim stays even round the
    // corners.
    QPainterPath body;
    body.addRoundedRect(QRectF(b, b, w - 2.0 * b, h - 2.0 * b), r - b, r - b);
    painter.fillPath(body, cCellBody);
    // Set only after both fills: from here on, stripes and letters are cut off at the rounded edge
    // of the body, so the stripes can be stretched over the whole cell without covering the rim.
    painter.setClipPath(body);

    const bool stereo = Has(style, "STEREO");
    // Independent of the test below, so a cell can carry both kinds of stripes, the invalid ones
    // underneath.
    if (Has(style, "INVALID"))
        DrawCellStripes(painter, ":/IOScreen/IO/InvalidStripes.png", size, stereo);
    // These tokens count only at the very end of the style; anything appended after them switches
    // the stripes off. A name ending in "VSRECORD" does not end in "VS", so the two cases cannot
    // be confused.
    if (style.endsWith(QLatin1String("VS")))
        DrawCellStripes(painter, ":/IOScreen/IO/VSStripes.png", size, stereo);
    else if (style.endsWith(QLatin1String("VSRECORD")))
        DrawCellStripes(painter, ":/IOScreen/IO/VSRecordStripes.png", size, stereo);

    if (stereo)
    {
        // A copy, so resizing it leaves the font manager's shared font as it was.
        QFont font = cFontManager::Instance()->mScaledFont24.mFont;
        // The letters grow with the cell: a height of 20 pixels gives 0.6 times the font's point
        // size, and 40 gives 1.2 times.
        font.setPointSizeF(font.pointSizeF() * 0.03 * h);
        painter.setFont(font);
        painter.setPen(cCellLabel);
        // Halves the body, not the cell: with a width of 40 and a border of 2 each half is 18
        // wide, "L" from 2 to 20 and "R" from 20 to 38.
        const double half = (w - 2.0 * b) / 2.0;
        PaintedTexts::Draw(painter, QRectF(b, b, half, h - 2.0 * b), Qt::AlignCenter, QStringLiteral("L"));
        PaintedTexts::Draw(painter, QRectF(b + half, b, half, h - 2.0 * b), Qt::AlignCenter, QStringLiteral("R"));
    }
    return pixmap;
}
