/*
 * Turns error and notification events from the event logs into calls on the home form's
 * system-information panel. The aggregator's two signals arrive queued; the batch slot feeds its
 * events one at a time to the single-event slot, which looks the panel up afresh for each event.
 * On a processing screen the constructor stops before making an aggregator, so the slots are
 * connected to nothing here.
 */
#include "TouchScreen/Core/MenuHandlers/cHomeMenuHandler.h"

#include "KVNet/Core/cEventLogger.h"
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cScreenMenuHandler(
          parent, type, forms,
          {type == TOUCH_SCREEN_TYPE_PROCESSING ? ShellForms::cNoSelectionSplash : ShellForms::cHomeScreen,
           {},
           QSize(790, 600),
           "HomeFormHolder"},
          BUILD_WITH_HANDLER)
{
    // A queued connection stores copies of its arguments by registered type, so the types are
    // registered before the connects below.
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    if (type == TOUCH_SCREEN_TYPE_PROCESSING)
        return;
    mEventLogs = new cEventLogAggregator("Home Screen");
    connect(mEventLogs, &cEventLogAggregator::EventOccurred, this, &cHomeMenuHandler::EventOccurred,
            Qt::QueuedConnection);
    connect(mEventLogs, &cEventLogAggregator::RecentEventsOccurred, this, &cHomeMenuHandler::RecentEventsOccurred,
            Qt::QueuedConnection);
    // Linked after both connects, so that nothing emitted from here on is missed.
    mEventLogs->Link(false, false);
}

cHomeMenuHandler::~cHomeMenuHandler()
{
    // Still null on a processing screen, where the delete does nothing.
    delete mEventLogs;
}

void cHomeMenuHandler::EventOccurred(const sTraceEvent& event, eEventLogSources source)
{
    GetCurrentForm();
    iHomeScreenForm* home = MenuHandlerHolders::As<iHomeScreenForm>(GetForm());
    iSystemInfoPanel* panel = home ? home->GetSystemInfoPanel() : nullptr;
    if (!panel)
        return;
    switch (event.mLevel)
    {
    case EventLogger::eError:
    case EventLogger::eExplicitError:
        panel->ErrorReported(source);
        break;
    case EventLogger::eNotification:
    {
        // As unsigned, -1 becomes 4294967295, so the one test against SCREEN_STATE_COUNT turns
        // away negative and too large values alike.
        const unsigned value = static_cast<unsigned>(event.mValue);
        const eScreenState state =
            value < SCREEN_STATE_COUNT ? static_cast<eScreenState>(value) : SCREEN_STATE_EVENT_LOG;
        panel->NotificationReported(source, QString::fromUtf8(event.mText), state);
        break;
    }
    default:
        break;
    }
}

void cHomeMenuHandler::RecentEventsOccurred(const QList<sTraceEvent>& events, bool /*historic*/,
                                            eEventLogSources source)
{
    for (const sTraceEvent& event : events)
        EventOccurred(event, source);
}
