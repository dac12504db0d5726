#pragma once

// The full-screen form shown while the touch screen has lost its
// connections: it says which were lost and offers Power Down and Restart,
// each behind a Yes/No question. A Yes asks the shell (through the services
// the form was made with) to shut down or restart, and leaves both buttons
// disabled for the rest of the form's life.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>

class cPopupMessage;
class cPowerQuestions;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

class cLostCommsForm : public cFormBase
{
    Q_OBJECT

public:
    // The flags: the surface reports lost communications; the touch screen
    // lost its connection to the surface; and to the Tarvex.
    cLostCommsForm(cTouchScreenServices& services, bool surfaceReportsLostComms, bool lostCommsToSurface,
                   bool lostCommsToTarvex, QWidget* parent);
    ~cLostCommsForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // For the area's tests: the parts as they were built.
    cStyledPanel* GetPanel() const { return mPanel; }
    // The texts in their places (title, then the three flags); null where a
    // flag is not set.
    cTextDisplay* GetText(int line) const { return line >= 0 && line < cLines ? mTexts[line] : nullptr; }
    cSwitchWidget* GetPowerDownButton() const { return mPowerDownButton; }
    cSwitchWidget* GetRestartButton() const { return mRestartButton; }
    cPopupMessage* GetShutDownPopup() const;
    cPopupMessage* GetRestartPopup() const;

public slots:
    void ShutDownPressed();
    void RestartPressed();

private:
    static constexpr int cLines = 4;

    cTouchScreenServices& mServices;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTexts[cLines] = {};
    cSwitchWidget* mPowerDownButton = nullptr;
    cSwitchWidget* mRestartButton = nullptr;
    std::unique_ptr<cPowerQuestions> mQuestions;
};
