/*
 * Shows a full-screen panel with up to four lines telling which communications are lost, and
 * buttons to power down or restart. A press opens a question through cPowerQuestions; the answer
 * comes back to ActionPopupResult, which passes a confirmed choice to the touch-screen shell. The
 * lines are fixed at construction from the three flags.
 */
#include "TouchScreen/Forms/Unconnected/cLostCommsForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Unconnected/cPowerQuestions.h"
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
// The tops are 30 apart, the same as the text height, so the lines touch without overlapping. On a
// panel 768 high the centre is 384 and the tops lie at 279, 309, 339 and 369.
constexpr int cTextWidth = 200;
constexpr int cTextHeight = 30;
// The buttons, placed from the panel's centre.
constexpr int cButtonTop = 285;
constexpr int cButtonWidth = 180;
constexpr int cButtonHeight = 30;
// Left edges relative to the centre. On a panel 1024 wide the centre is 512, so the buttons span
// 237 to 417 and 607 to 787.
constexpr int cPowerDownLeft = -275;
constexpr int cRestartLeft = 95;
} // namespace LostCommsFormDetail

using namespace LostCommsFormDetail;

cLostCommsForm::cLostCommsForm(cTouchScreenServices& services, bool surfaceReportsLostComms, bool lostCommsToSurface,
                               bool lostCommsToTarvex, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    // Must come before StylesFor(this) below, which looks the styles up through the form.
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("LostCommsForm"));

    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    resize(mPanel->size());
    const int cx = mPanel->width() / 2;
    const int cy = mPanel->height() / 2;

    // The entries of lines, shown and cTextTops belong together by index. QT_TR_NOOP marks the
    // texts for translation, and tr() translates them when they are set.
    const char* const lines[cLines] = {
        QT_TR_NOOP("Lost Communications"), QT_TR_NOOP("Surface reports lost communications"),
        QT_TR_NOOP("Lost communications to Surface"), QT_TR_NOOP("Lost communications to Tarvex")};
    const bool shown[cLines] = {true, surfaceReportsLostComms, lostCommsToSurface, lostCommsToTarvex};
    const sFontStyle& font = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTextStyle);
    for (int line = 0; line < cLines; ++line)
    {
        // A hidden line keeps its place empty and the others do not move up.
        if (!shown[line])
            continue;
        // A child of the form and not of the panel; it is drawn above the panel because it is
        // created later.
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

    mQuestions = std::make_unique<cPowerQuestions>(this);
}

// Defined here, where cPowerQuestions is a complete type, as deleting it through mQuestions
// requires.
cLostCommsForm::~cLostCommsForm() = default;

cPopupMessage* cLostCommsForm::GetShutDownPopup() const
{
    return mQuestions->GetShutDownPopup();
}

cPopupMessage* cLostCommsForm::GetRestartPopup() const
{
    return mQuestions->GetRestartPopup();
}

void cLostCommsForm::ShutDownPressed()
{
    mQuestions->AskShutDown();
}

void cLostCommsForm::RestartPressed()
{
    mQuestions->AskRestart();
}

void cLostCommsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Answer turns the popup and its result into a decision; everything but a confirmed shutdown
    // or restart ends here and leaves both buttons usable.
    const cPowerQuestions::eAnswer answer = mQuestions->Answer(popup, result);
    if (answer != cPowerQuestions::eShutDown && answer != cPowerQuestions::eRestart)
        return;
    const bool shutDown = answer == cPowerQuestions::eShutDown;
    // Both buttons are disabled before the shell is called, so a second press cannot ask for
    // another action while the first is under way.
    mPowerDownButton->setEnabled(false);
    mRestartButton->setEnabled(false);
    iTouchScreenShell* shell = mServices.GetShell();
    // Without a shell the choice cannot be carried out, so it is traced and the form stays up.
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
