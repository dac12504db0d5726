/*
 * Makes parts for the overview's panels: titled backgrounds, highlights, icon sizes and object
 * names. The highlight makers wrap those of ProcessingPageParts and add the overview's object name
 * and icon size. SelectorName and EngineObjectName find the services through the widget they are
 * given and join a unit prefix to the name. No state is kept between calls.
 */
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QColor>

#include <QWidget>

namespace OverviewPanels
{
namespace
{
constexpr int cTitleFontStyle = 1;
// The highlights draw only their border and icon over the panel.
const QColor cNoColour(0, 0, 0, 0);

const cTouchScreenServices* ServicesOf(const QWidget* object)
{
    // qobject_cast turns services of another kind, or none, into null, which is why the callers
    // test the result before asking for a prefix.
    return qobject_cast<const cTouchScreenServices*>(cUIServices::Of(object));
}
} // namespace

unsigned char TitleBarHeight()
{
    // The cast to int drops the fraction: a factor of 1.2 gives 38.4 and so 38. The result fits an
    // unsigned char while the factor stays below 8.
    return static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor()));
}

cStyledPanel* MakeTitledPanel(const iUIStyles& styles, QWidget* owner, const QString& title, int width, int height)
{
    // The owner is the Qt parent and so deletes the panel. Width and height are used as given,
    // while the title bar height is scaled here.
    auto* panel = new cStyledPanel(owner);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setGeometry(0, 0, width, height);
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    panel->SetFont(styles.TouchScreenFonts()->Style(cTitleFontStyle), false);
    panel->SetTitle(title, TitleBarHeight(), Qt::Horizontal, Qt::AlignCenter);
    return panel;
}

std::string SelectorName(const QWidget* object)
{
    const cTouchScreenServices* services = ServicesOf(object);
    const std::string prefix = services != nullptr ? services->GetSurfacePrefix().toStdString() : std::string();
    return UnitObjectName::Join(prefix, ChannelSelectorProtocol::cLiteName);
}

std::string EngineObjectName(const QWidget* object, const char* name)
{
    const cTouchScreenServices* services = ServicesOf(object);
    const std::string prefix = services != nullptr ? services->GetEnginePrefix().toStdString() : std::string();
    return UnitObjectName::Join(prefix, name);
}

void LetTouchesThrough(QWidget* widget)
{
    // The attribute also covers the widget's children, so mouse events over the whole subtree go
    // to what lies beneath.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::string DriverName(const QString& prefix, const char* what)
{
    // The temporary byte array from toUtf8() lives until the full expression ends, which keeps
    // constData() valid during the call.
    return UnitObjectName::Make("", "%s %s", prefix.toUtf8().constData(), what);
}
cCPRHighlightWidget* MakeCPRHighlight(QWidget* over, eCopyPasteResetTarget target, const QRect& geometry, QSize icon)
{
    cCPRHighlightWidget* highlight =
        ProcessingPageParts::MakeCPRHighlight(over, target, "OverviewCPRHighlightWidget", geometry);
    highlight->UpdateColour(cNoColour);
    highlight->SetIndicatorIconSize(icon);
    return highlight;
}

cListenHighlightWidget* MakeListenHighlight(QWidget* over, eMonitorSourcePoint point, const QRect& geometry, QSize icon)
{
    cListenHighlightWidget* highlight = ProcessingPageParts::MakeListenHighlight(over, point, geometry);
    highlight->setObjectName(QStringLiteral("OverviewListenHighlightWidget"));
    highlight->SetIndicatorIconSize(icon);
    return highlight;
}

QSize PreampHighlightIcon()
{
    // Half the block icon in each direction before scaling: 120 by 20 against 240 by 40.
    return QSize(cZEMScreenScaling::ScaleRounded(120), cZEMScreenScaling::ScaleRounded(20));
}

QSize BlockHighlightIcon()
{
    return QSize(cZEMScreenScaling::ScaleRounded(240), cZEMScreenScaling::ScaleRounded(40));
}
} // namespace OverviewPanels
