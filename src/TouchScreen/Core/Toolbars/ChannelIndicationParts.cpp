/*
 * Scales toolbar units to pixels and builds the panel, underlays and labels that both toolbars lay
 * out. The size helpers chain: UnderlayWidth measures a text, and UnderlayRect turns that width
 * into a position. The scaling factor is read again on each call, so a change of it reaches only
 * geometry computed afterwards.
 */
#include "TouchScreen/Core/Toolbars/ChannelIndicationParts.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

namespace ChannelIndication
{
constexpr int cUnderlayAlpha = 64;
constexpr int cUnderlayRadius = 6;
constexpr int cTitleFontSize = 40;

// Truncates instead of rounding: 55 units at a factor of 1.5 are 82.5 and give 82 pixels.
int ToolbarUnits(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

cStyledPanel* MakePanel(QWidget* parent, const QString& style)
{
    auto* panel = new cStyledPanel(parent);
    panel->SetStyle(style, false);
    panel->SetTitle(QString(), cTitleFontSize, Qt::Horizontal, Qt::AlignHCenter);
    panel->setGeometry(0, 0, ToolbarUnits(cToolbarWidth), ToolbarUnits(cToolbarHeight));
    return panel;
}

cColouredWidget* MakeUnderlay(QWidget* parent)
{
    auto* underlay = new cColouredWidget(parent, QColor(0, 0, 0, cUnderlayAlpha));
    underlay->SetCornerRadius(ToolbarUnits(cUnderlayRadius), 0);
    underlay->SetRoundedCornerFlags(cAllCorners);
    underlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    return underlay;
}

cTextDisplay* MakeLabel(QWidget* parent, const sFontStyle& style, QRect rect)
{
    auto* label = new cTextDisplay(QString(), style, parent);
    label->setGeometry(rect);
    return label;
}

// The measured advance is in pixels already, so only the padding is scaled. At factor 1 a text of
// 50 pixels gives max(54, 73.92), cut to 73, and one of 80 gives 84. A style without a font counts
// as a text of no width and gets the least width.
int UnderlayWidth(const sFontStyle& style, const QString& text)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The text as it stands, never read as markup.
    const int advance = style.mFont ? QFontMetrics(style.mFont->mFont).horizontalAdvance(text) : 0;
    return int(std::max(advance + 4 * s, cToolbarWidth * s * cLeastUnderlayShare));
}

// All arguments are pixels that are scaled already. At factor 1 a width of 84 starts at (112 - 2 -
// 84) / 2 = 13 plus xOffset; a width above 110 makes the first term negative.
QRect UnderlayRect(int width, int xOffset, int y, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(int((cToolbarWidth * s - 2 * s - width) * 0.5) + xOffset, y, width, height);
}

// Both values go into one arg call, so a percent sign in the number text is not taken for a place
// marker.
QString TypeText(const char* context, eChannelStripType type, const QString& numberString)
{
    return QCoreApplication::translate(context, "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(type, true), numberString);
}

void SetPanelColour(cStyledPanel* panel, const cChannel* channel)
{
    panel->SetBackground(channel ? channel->GetQColour() : QColor(cNoChannelGrey, cNoChannelGrey, cNoChannelGrey));
}

std::optional<eUserPermissions> NameAndColourPermission(eChannelStripType type)
{
    const eUserPermissions permission = ChannelTypes::PermissionsOf(type).mNameAndColour;
    if (permission == ChannelTypes::cNoPermission)
        return std::nullopt;
    return permission;
}

// Disconnecting an empty or already broken connection does nothing in Qt, so this may run before
// the first Connect or twice in a row.
void cChannelSignals::Disconnect()
{
    for (QMetaObject::Connection& connection : mConnections)
        QObject::disconnect(connection);
    mConnections = {};
}
} // namespace ChannelIndication
