#pragma once

// The utility setup page: shows and libraries, the event logs (the window's
// event-log form, or one of its own) and MIDI.

#include "TouchScreen/Forms/Setup/Utility/cHistoryFormOptions.h"
#include "TouchScreen/Forms/Setup/Pages/cSetupPage.h"

class cEventLogForm;

class cUtilitySetupForm : public cSetupPage
{
    Q_OBJECT

public:
    enum eMetaTab
    {
        MEMORY_TAB,
        UTILITY_TAB,
        CONTROL_TAB
    };

    // eventLog: shown on the Utility tab and kept as a child form; null has
    // the page make one.
    cUtilitySetupForm(cTouchScreenServices& services, cEventLogForm* eventLog, QWidget* parent,
                      tSetupFormMaker maker = {});

    void SetScreenState(eScreenState state) override;
    cEventLogForm* GetEventLogForm() const { return mEventLog; }

public slots:
    void EventLogFormChanged(eEventFormType FormType);

protected:
    cFormBase* HeldForm(eSetupForm form) override;

private:
    cEventLogForm* mEventLog = nullptr;
};
