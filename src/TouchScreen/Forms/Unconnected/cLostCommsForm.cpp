#include "TouchScreen/Forms/Unconnected/cLostCommsForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace LostCommsFormDetail
{
// The texts' font: an entry of the touch-screen set.
constexpr int cTextStyle = 32;
// Where the texts' tops lie above the panel's centre; the size of each text.
constexpr int cTextTops[] = {105, 75, 45, 15};
constexpr int cTextWidth = 200;
constexpr int cTextHeight = 30;
// The buttons, placed from the panel's centre.
constexpr int cButtonTop = 285;
constexpr int cButtonWidth = 180;
constexpr int cButtonHeight = 30;
constexpr int cPowerDownLeft = -275;
constexpr int cRestartLeft = 95;
constexpr const char* cPopupMessages = "Common Popup Messages";
} // namespace LostCommsFormDetail

using namespace LostCommsFormDetail;

cLostCommsForm::cLostCommsForm(cTouchScreenServices& services, bool surfaceReportsLostComms, bool lostCommsToSurface,
                               bool lostCommsToTarvex, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("LostCommsForm"));

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    resize(mPanel->size());
    const int cx = mPanel->width() / 2;
    const int cy = mPanel->height() / 2;

    const char* const lines[cLines] = {
        QT_TR_NOOP("Lost Communications"), QT_TR_NOOP("Surface reports lost communications"),
        QT_TR_NOOP("Lost communications to Surface"), QT_TR_NOOP("Lost communications to Tarvex")};
    const bool shown[cLines] = {true, surfaceReportsLostComms, lostCommsToSurface, lostCommsToTarvex};
    const sFontStyle& font = cTouchScreenFontManager::Instance()->Style(cTextStyle);
    for (int line = 0; line < cLines; ++line)
    {
        if (!shown[line])
            continue;
        cTextDisplay* text = new cTextDisplay(this);
        text->SetFontStyle(font);
        text->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        text->setGeometry(cx - cTextWidth / 2, cy - cTextTops[line], cTextWidth, cTextHeight);
        text->SetText(tr(lines[line]));
        mTexts[line] = text;
    }

    auto button = [&](const QString& label, int left) {
        cSwitchWidget* made = new cSwitchWidget(mPanel);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("MOMENTARY_DEFAULT"));
        made->SetLabelText(label);
        made->setGeometry(cx + left, cy + cButtonTop, cButtonWidth, cButtonHeight);
        return made;
    };
    mPowerDownButton = button(QCoreApplication::translate(UITr::cCommon, "Power Down", "Button label"), cPowerDownLeft);
    mRestartButton = button(QCoreApplication::translate(UITr::cCommon, "Restart", "Button label"), cRestartLeft);
    connect(mPowerDownButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::ShutDownPressed);
    connect(mRestartButton, &cSwitchWidget::Pressed, this, &cLostCommsForm::RestartPressed);

    mShutDownPopup = MakeQuestion(QT_TRANSLATE_NOOP("cUICommonTr", "Power Down?"),
                                  QT_TRANSLATE_NOOP("Common Popup Messages", "Shut down the desk.\nContinue?"));
    mRestartPopup = MakeQuestion(QT_TRANSLATE_NOOP("cUICommonTr", "Restart?"),
                                 QT_TRANSLATE_NOOP("Common Popup Messages", "This will restart the desk.\nContinue?"));
}

cLostCommsForm::~cLostCommsForm()
{
    for (cPopupMessage* popup : {mShutDownPopup, mRestartPopup})
    {
        if (popup->IsDisplaying())
            popup->Close();
        delete popup;
    }
}

cPopupMessage* cLostCommsForm::MakeQuestion(const char* title, const char* message)
{
    // On the global layer (the whole screen), blocking what lies beneath; the
    // form base lets go of the external controller as a blocking popup shows.
    return new cPopupMessage(this, QCoreApplication::translate(UITr::cCommon, title),
                             QCoreApplication::translate(cPopupMessages, message), PM_YES_NO, POWER_ICON, false, true,
                             this, false);
}

void cLostCommsForm::Ask(cPopupMessage* popup, bool& pending)
{
    if (pending)
        return;
    pending = true;
    popup->Display();
}

void cLostCommsForm::ShutDownPressed()
{
    Ask(mShutDownPopup, mShutDownPopupPending);
}

void cLostCommsForm::RestartPressed()
{
    Ask(mRestartPopup, mRestartPopupPending);
}

void cLostCommsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    const bool shutDown = popup == mShutDownPopup;
    if (!shutDown && popup != mRestartPopup)
        return;
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        (shutDown ? mShutDownPopupPending : mRestartPopupPending) = false;
        return;
    }
    mPowerDownButton->setEnabled(false);
    mRestartButton->setEnabled(false);
    iTouchScreenShell* shell = mServices.GetShell();
    if (!shell)
    {
        KV_ERR("No touch-screen shell to %s", shutDown ? "shut down" : "restart the application");
        return;
    }
    if (shutDown)
        shell->ShutDown();
    else
        shell->RestartApplication();
}
