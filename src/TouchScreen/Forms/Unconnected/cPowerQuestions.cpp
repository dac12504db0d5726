#include "TouchScreen/Forms/Unconnected/cPowerQuestions.h"

#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"

#include <QCoreApplication>

namespace PowerQuestions
{
constexpr char cPopupMessages[] = "Common Popup Messages";

cPopupMessage* Make(cFormBase* form, const char* title, const char* message)
{
    // On the global layer (the whole screen), blocking what lies beneath; the
    // form base lets go of the external controller as a blocking popup shows.
    return new cPopupMessage(form, QCoreApplication::translate(UITr::cCommon, title),
                             QCoreApplication::translate(cPopupMessages, message), PM_YES_NO, POWER_ICON, false, true,
                             form, false);
}
} // namespace PowerQuestions

cPowerQuestions::cPowerQuestions(cFormBase* form)
    : mShutDownPopup(PowerQuestions::Make(form, QT_TRANSLATE_NOOP("cUICommonTr", "Power Down?"),
                                          QT_TRANSLATE_NOOP("Common Popup Messages", "Shut down the desk.\nContinue?")))
    , mRestartPopup(
          PowerQuestions::Make(form, QT_TRANSLATE_NOOP("cUICommonTr", "Restart?"),
                               QT_TRANSLATE_NOOP("Common Popup Messages", "This will restart the desk.\nContinue?")))
{
}

cPowerQuestions::~cPowerQuestions()
{
    for (cPopupMessage* popup : {mShutDownPopup, mRestartPopup})
    {
        if (popup->IsDisplaying())
            popup->Close();
        delete popup;
    }
}

void cPowerQuestions::Ask(cPopupMessage* popup, bool& pending)
{
    if (pending)
        return;
    pending = true;
    popup->Display();
}

void cPowerQuestions::AskShutDown()
{
    Ask(mShutDownPopup, mShutDownPopupPending);
}

void cPowerQuestions::AskRestart()
{
    Ask(mRestartPopup, mRestartPopupPending);
}

cPowerQuestions::eAnswer cPowerQuestions::Answer(cPopupMessage* popup, eMessageResult result)
{
    const bool shutDown = popup == mShutDownPopup;
    if (!shutDown && popup != mRestartPopup)
        return eNotAQuestion;
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        (shutDown ? mShutDownPopupPending : mRestartPopupPending) = false;
        return eDeclined;
    }
    return shutDown ? eShutDown : eRestart;
}
