/*
 * Makes the widgets of the memory forms at fixed design coordinates and hands back raw pointers.
 * The widgets belong to their Qt parents, while a list driver has to be given back through
 * DeleteDriver. Panels, buttons and icons are left unscaled, so a form scales itself after
 * building them; keyboards are scaled when made and again placed by scaled coordinates when
 * opened. Making and deleting a driver both happen under the syscall poll lock.
 */
#include "TouchScreen/Forms/Setup/Memory/MemoryFormParts.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace
{
constexpr char cPanelStyle[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr char cCommonPopups[] = "Common Popup Messages";
constexpr int cTitleFontStyle = 2;
} // namespace

unsigned char MemoryFormParts::TitleHeight()
{
    // The cast cuts off the fraction: a factor of 1.25 gives 45, and 1.1 gives 39 from 39.6. The
    // value fits the return type while 36 times the factor stays below 256.
    return static_cast<unsigned char>(36 * cScreenScaling::GetScalingFactor());
}

MemoryFormParts::sListPanel MemoryFormParts::MakeListPanel(const cTouchScreenServices& services, QWidget* form,
                                                           const char* name, int x, const char* listName,
                                                           const QString& driverName)
{
    sListPanel made;
    made.mPanel = new cStyledPanel(form);
    made.mPanel->setObjectName(QLatin1String(name));
    made.mPanel->SetStyle(QLatin1String(cPanelStyle), false);
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    made.mPanel->SetFont(fonts->Style(cTitleFontStyle), false);
    made.mPanel->setGeometry(x, 7, 292, 488);
    made.mList = new cZEMListboxWidget(made.mPanel);
    made.mList->setObjectName(QLatin1String(listName));
    // The list leaves 10 on both sides of the 292 wide panel and ends at y 356 (45 + 311), so the
    // space below it is free for the form's own buttons.
    made.mList->setGeometry(10, 45, 272, 311);
    made.mList->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    if (cExternalControllerManager* controller = services.GetControllers())
    {
        // Held while the driver is constructed, so that polling doesn't meet a driver that is only
        // half built.
        cSyscallPollLocker lock;
        made.mDriver = new cListboxControlDriverWrapper(made.mList, driverName.toLatin1().constData(), controller,
                                                        cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    return made;
}

void MemoryFormParts::SetPanelTitle(cStyledPanel* panel, const QString& title)
{
    // The height is worked out again for each title, so a changed title gets the same bar as the
    // first one under the same scaling.
    panel->SetTitle(title, TitleHeight(), Qt::Horizontal, Qt::AlignHCenter);
}

cStyledPanel* MemoryFormParts::MakeMiddlePanel(QWidget* form, const char* name, cSwitchWidget*& toDesk,
                                               cSwitchWidget*& toUSB, const char* context)
{
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QLatin1String(name));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    panel->setGeometry(305, 38, 160, 325);
    panel->setMinimumWidth(160);
    // The label is looked up in the caller's translation context, so each form can have its own
    // translation. A width of 140 at x 10 leaves 10 on both sides of the 160 wide panel.
    toDesk = MakeButton(panel, "mCopyToSBCButton", "MOMENTARY_DEFAULT",
                        QCoreApplication::translate(context, "<< Copy To Qirvo"), 10, 190, 140);
    toUSB = MakeButton(panel, "mCopyToUSBButton", "MOMENTARY_DEFAULT",
                       QCoreApplication::translate(context, "Copy To USB >>"), 10, 250, 140);
    return panel;
}

cSwitchWidget* MemoryFormParts::MakeButton(QWidget* parent, const char* name, const char* style, const QString& label,
                                           int x, int y, int width, int height)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    button->SetMomentary(true);
    button->setGeometry(x, y, width, height);
    return button;
}

cImageWidget* MemoryFormParts::MakeIcon(QWidget* parent, const char* name, const char* icon, int x, int y, int width,
                                        int height)
{
    auto* image = new cImageWidget(parent);
    image->setObjectName(QLatin1String(name));
    image->setGeometry(x, y, width, height);
    // The press goes to the button beneath.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a null name the holder stays without an icon; otherwise the picture is stretched to the
    // given width and height.
    if (icon)
        image->SetIcon(QLatin1String(icon), cImageWidget::SCALE_MODE_STRETCH);
    return image;
}

QString MemoryFormParts::Common(const char* text)
{
    // The last argument is Qt's disambiguation text and part of the lookup, so it has to match the
    // translation entry; when no entry is found, the source text itself comes back.
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cPopupMessage* MemoryFormParts::MakePopup(cFormBase* form, const char* name, const QString& title, const QString& text,
                                          const sButtonDetail* buttons, eMessageIcon icon, bool progress)
{
    auto* popup = new cPopupMessage(form, title, text, buttons, icon, true, true, nullptr, progress);
    // A popup without a name can still be told apart, because the form compares popup pointers
    // when an answer arrives.
    if (name)
        popup->setObjectName(QLatin1String(name));
    return popup;
}

cPopupMessage* MemoryFormParts::MakeEmptyNamePopup(cFormBase* form, const char* name)
{
    return MakePopup(form, name, QCoreApplication::translate(cCommonPopups, "Empty Name"),
                     QCoreApplication::translate(cCommonPopups, "Please enter a name"), PM_OK_ONLY, WARNING_ICON);
}

cKeyboardForm* MemoryFormParts::MakeKeyboard(cFormBase* form, const QString& text, int maxLength)
{
    auto* keyboard = new cKeyboardForm(text, BUTTONS_APPLY_CANCEL, eCharSetAlphaNumeric, maxLength, form);
    // A keyboard may be made on first use, long after the form scaled its children, so it is
    // scaled here, first itself and then its contents.
    cZEMScreenScaling::ScaleWidget(keyboard);
    cZEMScreenScaling::ScaleWidgetUIChildren(keyboard);
    return keyboard;
}

void MemoryFormParts::OpenKeyboard(cKeyboardForm* keyboard, cFormBase* form)
{
    // Design coordinates, scaled at each opening: the keyboard spans x 28 to 762 and y 155 to 482,
    // which lies inside a form of 780 x 510.
    keyboard->Open(cZEMScreenScaling::GetScaledGeometry(28, 155, 734, 327), form, false);
}

void MemoryFormParts::DeleteDriver(cListboxControlDriverWrapper*& driver)
{
    // The pump must not deliver to the driver while it goes.
    cSyscallPollLocker lock;
    // Deleting null does nothing, so a list made without a controller manager needs no check.
    // Clearing the caller's pointer makes a second call harmless.
    delete driver;
    driver = nullptr;
}

void MemoryFormParts::DisableScreenTransition(bool disable)
{
    if (iTouchScreenStates* window = cTouchScreenStates::Get())
        window->DisableScreenTransition(disable);
}
