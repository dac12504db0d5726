/*
 * Free functions that build and style the widgets of the IP controller setup pages. Panels,
 * buttons, edits and page frames take their places in unscaled units, so their caller has to scale
 * them, while title heights, popup screen dimensions and centring apply the screen scale here.
 * Nothing is kept between calls, and new widgets belong to the parent they are given.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace IPCtlrSetupParts
{
namespace
{
// The touch screen's panel title style.
constexpr int cTitleFontStyle = 2;
constexpr int cTitleHeight = 32;
constexpr int cEditFontStyle = 14;
constexpr int cEditDisabledFontStyle = 7;
} // namespace

// The repaint choice applies to the style alone; the font is always set with false.
void StylePanel(const iUIStyles& styles, cStyledPanel* panel, bool repaint)
{
    panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), repaint);
    panel->SetFont(styles.TouchScreenFonts()->Style(cTitleFontStyle), false);
}

// The height is truncated to a byte: a scale of 1.5 gives 48.
void SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetTitle(title, UBYTE(cTitleHeight * cScreenScaling::GetScalingFactor()), Qt::Horizontal, Qt::AlignCenter);
}

cSwitchWidget* Button(QWidget* parent, const char* name, QRect place, const char* style, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    // Overrides the height in place: a rectangle of 100 by 50 gives a button of 100 by 30.
    button->setFixedHeight(30);
    button->SetLabelText(label);
    return button;
}

cSwitchWidget* TextEdit(const iUIStyles& styles, QWidget* parent, const char* name, QRect place)
{
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    auto* edit = new cSwitchWidget(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    // A single state, so a press has no other state to latch into.
    edit->SetNumberOfStates(1);
    edit->SetFonts(fonts->Style(cEditFontStyle), fonts->Style(cEditFontStyle), fonts->Style(cEditDisabledFontStyle));
    return edit;
}

cPopupMessage* MakePopup(cLayeredParent* owner, const QString& title, const QString& text, const sButtonDetail* buttons,
                         int icon, QWidget* receiver)
{
    // The icon arrives as a plain int and is cast unchecked, so it must be a valid eMessageIcon
    // value.
    auto* popup = new cPopupMessage(owner, title, text, buttons, eMessageIcon(icon), true, true, receiver, false);
    const double scale = cScreenScaling::GetScalingFactor();
    popup->SetScreenDimensions(int(cAreaWidth * scale), int(cAreaHeight * scale));
    return popup;
}

// The size must already be in screen pixels, as only the area is scaled. A size larger than the
// area gives a negative left or top.
QRect CentredInArea(QSize size)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(scale * cAreaWidth / 2 - size.width() / 2);
    const int top = int(scale * cAreaHeight / 2 - size.height() / 2);
    return QRect(QPoint(left, top), size);
}

// The fixed disambiguation means the text must be listed as a button label in cUICommonTr;
// otherwise it is shown untranslated.
QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// A plain child widget inset by 7 from the page's top left corner. Its size is fixed here and does
// not follow the page's.
QWidget* PageFrame(QWidget* page, const char* name)
{
    auto* frame = new QWidget(page);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(7, 7, 758, 488);
    return frame;
}
} // namespace IPCtlrSetupParts
