#pragma once

// The menu handler of the home screen: the home screen (on a processing
// screen, the no-selection splash) in a 790 x 600 holder named
// "HomeFormHolder", built with the handler. It reports the units' errors
// and notifications, as the event logs tell them, to the home screen's
// system-information panel. GUI thread; the events arrive queued.

#include "KVNet/Core/sTraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/MenuHandlers/cScreenMenuHandler.h"

#include <QList>

class cEventLogAggregator;

class cHomeMenuHandler : public cScreenMenuHandler
{
    Q_OBJECT

public:
    // forms: borrowed, may be null (no form is made).
    cHomeMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cHomeMenuHandler() override;

public slots:
    // Errors (levels 2 and 4) and notifications (level 1) reach the panel;
    // a notification's value opens its screen state, 2 (the event log) when
    // the value names none. Other levels are ignored.
    void EventOccurred(const sTraceEvent& event, eEventLogSources source);
    // Each in list order, as EventOccurred; historic is not used.
    void RecentEventsOccurred(const QList<sTraceEvent>& events, bool historic, eEventLogSources source);

private:
    // "Home Screen": every unit's events, queued to the slots above; null
    // for a processing screen.
    cEventLogAggregator* mEventLogs = nullptr;
};
