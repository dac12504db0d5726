/*
 * Builds the utility page around an event log form that exists before the tabs do, unlike the
 * page's other forms, which are made when first shown. The constructor adopts or creates that
 * form, and HeldForm passes it to the base while the tabs are built. The form's type decides the
 * label of its tab, both at construction and when FormTypeChanged arrives later. Screen states
 * lead to the event log tab, and the error states also move the log to the latest error of one
 * source.
 */
#include "TouchScreen/Forms/Setup/Pages/cUtilitySetupForm.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"

#include <QCoreApplication>

namespace
{
constexpr char cUtilityPageTrace[] = "TouchScreen/Forms/Setup/Pages/UtilitySetupForm";

// Any type other than detailed gives "History", so an unrecognised type still yields a usable
// label.
const char* EventLogLabel(eEventFormType type)
{
    return type == EVENT_FORM_TYPE_DETAILED ? "Event Logs" : "History";
}
}

cUtilitySetupForm::cUtilitySetupForm(cTouchScreenServices& services, cEventLogForm* eventLog, QWidget* parent,
                                     tSetupFormMaker maker)
    : cSetupPage(services, TOUCH_SCREEN_TYPE_UNIFIED, std::move(maker), parent)
    , mEventLog(eventLog)
{
    // The page's own log is created without a parent; the AddChildForm call below takes in either
    // form the same way. mEventLog must be set before Build, which asks for it through HeldForm.
    if (!mEventLog)
        mEventLog = new cEventLogForm(services, nullptr);
    AddChildForm(mEventLog);

    const eEventFormType type = mEventLog->GetFormType();
    // An unrecognised type is traced but does not stop construction; the tab is then labelled
    // "History".
    if (type != EVENT_FORM_TYPE_HISTORY && type != EVENT_FORM_TYPE_DETAILED)
        DebugErrTrace(cUtilityPageTrace, __LINE__, __PRETTY_FUNCTION__, "Unrecognised event log type");
    using F = eSetupForm;
    const QVector<sMetaTab> tabs = {
        {"Memory", "MemorySetup", {{"Show Manager", F::ShowManager}, {"Library Manager", F::LibraryManager}}},
        {"Utility", "UtilitySetup", {{EventLogLabel(type), F::EventLog, nullptr, false}}},
        {"Control", "ControlSetup", {{"MIDI", F::MIDI}}},
    };
    Build("UtilitySetup", "UtilitySetupForm", QCoreApplication::translate("cUtilitySetupForm", "Utility", "Page title"),
          tabs, "Tab change requested with no active tab group", PLAIN_META_NAME);
    // The table marks this label as not translated, so the translated text is set here, once Build
    // has created the tab.
    GetSubTab(UTILITY_TAB, 0)
        ->SetLabel(QCoreApplication::translate("cUtilitySetupForm", EventLogLabel(type), "Tab Label"));
    // Connected after Build because the slot uses the sub tab, and GetSubTab returns null until
    // the tabs exist.
    connect(mEventLog, &cEventLogForm::FormTypeChanged, this, &cUtilitySetupForm::EventLogFormChanged);
}

void cUtilitySetupForm::SetScreenState(eScreenState state)
{
    switch (state)
    {
    // The four states open the same tab; the three error states go on to the centring below.
    case SCREEN_STATE_EVENT_LOG:
    case SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR:
    case SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR:
    case SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR:
        ShowTabs(UTILITY_TAB, 0);
        break;
    default:
        DebugErrTrace(cUtilityPageTrace, __LINE__, __PRETTY_FUNCTION__, "Unknown screen state %d", int(state));
        // Returning here keeps an unknown state from reaching the event log.
        return;
    }
    // The tab is asked for first, then the log is moved. A plain SCREEN_STATE_EVENT_LOG matches
    // none of these branches and leaves the log's position alone.
    if (state == SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR)
        mEventLog->CentreOnMostRecentError(EVENT_LOG_SOURCE_TARVEX_LOCAL);
    else if (state == SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR)
        mEventLog->CentreOnMostRecentError(EVENT_LOG_SOURCE_SURFACE_LOCAL);
    else if (state == SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR)
        mEventLog->CentreOnMostRecentError(EVENT_LOG_SOURCE_PROGRAM);
}

void cUtilitySetupForm::EventLogFormChanged(eEventFormType FormType)
{
    // An unknown type leaves the present label in place, where EventLogLabel would have turned it
    // into "History".
    if (FormType != EVENT_FORM_TYPE_HISTORY && FormType != EVENT_FORM_TYPE_DETAILED)
    {
        DebugErrTrace(cUtilityPageTrace, __LINE__, __PRETTY_FUNCTION__, "Unrecognised event log form type");
        return;
    }
    GetSubTab(UTILITY_TAB, 0)->SetLabel(QString::fromLatin1(EventLogLabel(FormType)));
}

cFormBase* cUtilitySetupForm::HeldForm(eSetupForm form)
{
    // Null for the other kinds tells the base that the page holds no such form, so it is made on
    // first showing.
    return form == eSetupForm::EventLog ? mEventLog : nullptr;
}
