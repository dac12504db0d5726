#pragma once

// The "Power Down?" and "Restart?" questions of the screens shown while the
// touch screen is not connected: on the global layer, Yes or No, each asked
// at most once at a time, and a Yes kept for the rest of the screen's life
// (the question is not asked again). GUI thread only.

#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

class cFormBase;
class cPopupMessage;

class cPowerQuestions
{
public:
    enum eAnswer
    {
        eNotAQuestion,
        eDeclined,
        eShutDown,
        eRestart,
    };

    // The questions go to form, on whose layers they show.
    explicit cPowerQuestions(cFormBase* form);
    // Closes a question still up.
    ~cPowerQuestions();
    cPowerQuestions(const cPowerQuestions&) = delete;
    cPowerQuestions& operator=(const cPowerQuestions&) = delete;

    void AskShutDown();
    void AskRestart();
    // What an answer of popup means; a No lets the question be asked again.
    eAnswer Answer(cPopupMessage* popup, eMessageResult result);

    cPopupMessage* GetShutDownPopup() const { return mShutDownPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }

private:
    static void Ask(cPopupMessage* popup, bool& pending);

    cPopupMessage* mShutDownPopup;
    bool mShutDownPopupPending = false;
    cPopupMessage* mRestartPopup;
    bool mRestartPopupPending = false;
};
