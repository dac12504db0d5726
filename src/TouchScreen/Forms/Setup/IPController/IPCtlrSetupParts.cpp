#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QString>

namespace IPCtlrSetupParts
{
namespace
{
// The touch screen's panel title style.
constexpr int cTitleFontStyle = 2;
constexpr int cTitleHeight = 32;
} // namespace

void StylePanel(cStyledPanel* panel, bool repaint)
{
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), repaint);
    panel->SetFont(cTouchScreenFontManager::Instance()->Style(cTitleFontStyle), false);
}

void SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetTitle(title, UBYTE(cTitleHeight * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignCenter);
}
} // namespace IPCtlrSetupParts
