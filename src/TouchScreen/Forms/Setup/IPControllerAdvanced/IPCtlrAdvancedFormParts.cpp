/*
 * Stateless helpers for building, showing and closing the function forms. The two button tables
 * and AskBeforeClosing belong together: the latter picks the popup by whether the edit can be
 * applied, and the tables give the matching choices, with Apply missing for an invalid edit.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/IPCtlrAdvancedFormParts.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QWidget>

namespace IPCtlrAdvancedFormParts
{
namespace
{
QString ButtonText(const char* text)
{
    return QCoreApplication::translate("IPCtlrAdvancedFormParts", text);
}
} // namespace

cIPCtlrUIManager* SideManager(const cTouchScreenServices& services, bool dedodUri)
{
    iUIIPControllers* ipControllers = services.GetIPControllers();
    if (!ipControllers)
        return nullptr;
    return dedodUri ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
}

bool UserMaySetUp(const cTouchScreenServices& services)
{
    iUIUserPermissions* permissions = services.GetUserPermissions();
    return permissions == nullptr || permissions->GetCurrentUserPermission(eUserPermissionIPControllerSetup);
}

const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// The rectangle is used as given, without scaling, and the parent owns the new switch.
cSwitchWidget* MakeSwitch(QWidget* parent, const char* name, const QString& label, const char* style, QRect rect)
{
    auto* sw = new cSwitchWidget(parent);
    sw->setObjectName(QString::fromLatin1(name));
    sw->setGeometry(rect);
    SetSwitchWidgetStyleAndFonts(sw, QString::fromLatin1(style));
    sw->SetLabelText(label, label);
    sw->SetMomentary(true);
    return sw;
}

QWidget* MakeFrame(QWidget* parent, const char* name, QRect rect)
{
    auto* frame = new QWidget(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(rect);
    return frame;
}

// The table is built on the first call and lives until the program ends, so callers must not free
// it. The labels are translated at that moment and keep that language afterwards. A form tells the
// buttons apart by result: positive applies, negative discards, no action returns to the form.
const sButtonDetail* UnsavedButtons()
{
    static const sButtonDetail buttons[] = {
        {ButtonText("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")},
        {ButtonText("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        {ButtonText("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_NONE};
    return buttons;
}

// Holds four entries like the table above, the second BUTTON_NONE filling the place of the missing
// button.
const sButtonDetail* InvalidUnsavedButtons()
{
    static const sButtonDetail buttons[] = {
        {ButtonText("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        {ButtonText("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")},
        BUTTON_NONE,
        BUTTON_NONE};
    return buttons;
}
// Only the 790 x 600 area is multiplied by the scaling factor, so the form must already have its
// final size. At factor 1 a 300 x 201 form lands at x = 395 - 150 = 245 and y = 300 - 100 = 200,
// the halves being integer divisions. With a null owner the rectangle is still returned but
// nothing is shown.
QRect ShowCentred(cFormBase* owner, QWidget* form)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = form->width();
    const int h = form->height();
    const QRect rect(int(s * 790 * 0.5 - w / 2), int(s * 600 * 0.5 - h / 2), w, h);
    if (owner)
        owner->AddToLocalLayer(form, rect, eUILayer(2), true);
    return rect;
}

// True means the question is on screen and the caller must hold off closing until the popup's
// result arrives; false means it can close at once. A user without the permission is therefore not
// asked, even with an edit pending.
bool AskBeforeClosing(const cTouchScreenServices& services, bool dirty, bool valid, cPopupMessage* unsaved,
                      cPopupMessage* invalid)
{
    if (!dirty || !UserMaySetUp(services))
        return false;
    // An invalid edit cannot be applied, whether or not it can be reverted.
    cPopupMessage* popup = valid ? unsaved : invalid;
    // A missing popup is not replaced by the other one, which would offer the wrong choices for
    // this edit.
    if (!popup)
        return false;
    popup->Display();
    return true;
}
} // namespace IPCtlrAdvancedFormParts
