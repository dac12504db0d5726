/*
 * Builds two buttons with a Yes/No popup behind each, and turns a confirmed answer into a request
 * flag on the form's network object. Releasing a button only displays its popup; the answer comes
 * back later through ActionPopupResult, which tells the two questions apart by popup pointer.
 * Nothing is sent from here, as the network object picks the flag up on its own tick.
 */
#include "TouchScreen/Forms/Processing/Overview/cGlobalPreAmpOptions.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/cGlobablPreAmpNetObject.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace GlobalPreAmpOptionsDetail
{
constexpr char cContext[] = "cGlobalPreAmpOptions";

QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}

// The label serves twice: translated as the visible text and untranslated as the object name, so
// the name stays the same in every language. The geometry is in unscaled units.
cSwitchWidget* Button(const char* label, int y, QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("MOMENTARY_DEFAULT"));
    button->SetLabelText(Tr(label));
    button->setObjectName(QString::fromLatin1(label));
    button->setGeometry(15, y, 220, 30);
    return button;
}

std::string EnginePrefixFor(const QObject* object)
{
    // A qobject_cast of null gives null, so a parent without services and one with services of
    // another type both end in the empty prefix.
    auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(object));
    return services != nullptr ? services->GetEnginePrefix().toStdString() : std::string();
}
} // namespace GlobalPreAmpOptionsDetail

cGlobalPreAmpOptions::cGlobalPreAmpOptions(QWidget* parent)
    : cFormBase(parent)
{
    using namespace GlobalPreAmpOptionsDetail;
    setObjectName(QStringLiteral("GlobalPreAmpOptions"));
    mEnableSwitch = Button("Enable Preamp on Surface", 85, this);
    mDisableSwitch = Button("Disable Preamp on Surface", 150, this);
    // Comes after both buttons have been created and placed, since it works on the children that
    // exist by now.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mEnablePopup = MakePopup("Enable Preamp on Surface", "Enable Preamp On Surface for all Input channels.\nContinue?");
    mDisablePopup =
        MakePopup("Disable Preamp on Surface", "Disable Preamp On Surface for all Input channels.\nContinue?");
    {
        cSyscallPollLocker lock;
        mNetObject = new cGlobablPreAmpNetObject(EnginePrefixFor(parent));
    }
    connect(mEnableSwitch, &cSwitchWidget::Released, this, &cGlobalPreAmpOptions::AskEnable);
    connect(mDisableSwitch, &cSwitchWidget::Released, this, &cGlobalPreAmpOptions::AskDisable);
}

cGlobalPreAmpOptions::~cGlobalPreAmpOptions()
{
    {
        // The inner scope ends the lock before the popups are closed below.
        cSyscallPollLocker lock;
        delete mNetObject;
        mNetObject = nullptr;
    }
    for (const QPointer<cPopupMessage>& popup : {mEnablePopup, mDisablePopup})
        if (!popup.isNull() && popup->IsDisplaying())
            popup->Close();
}

cPopupMessage* cGlobalPreAmpOptions::MakePopup(const char* title, const char* text)
{
    using namespace GlobalPreAmpOptionsDetail;
    // Local to this form; the result comes back through ActionPopupResult.
    return new cPopupMessage(this, Tr(title), Tr(text), PM_YES_NO, QUESTION_ICON, true, true, this, false);
}

void cGlobalPreAmpOptions::Ask(cPopupMessage* popup)
{
    // The guarded pointer arrives here as null once its popup has been deleted.
    if (popup == nullptr)
        return;
    // The touch-screen rotary lets go while the question stands.
    cFormServices::ReleaseExternalController(this);
    popup->Display();
}

void cGlobalPreAmpOptions::AskEnable()
{
    Ask(mEnablePopup);
}

void cGlobalPreAmpOptions::AskDisable()
{
    Ask(mDisablePopup);
}

void cGlobalPreAmpOptions::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null check on popup matters for the comparisons below: a guarded pointer whose popup is
    // gone also reads as null and would match a null argument.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || popup == nullptr || mNetObject == nullptr)
        return;
    if (popup == mEnablePopup)
        mNetObject->RequestEnable();
    else if (popup == mDisablePopup)
        mNetObject->RequestDisable();
}
