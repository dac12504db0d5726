#pragma once

// Sends the diagnostics watcher's ping towards the event-loop thread.

#include <QObject>

class cEventThrower : public QObject
{
    Q_OBJECT
public:
    void FireEventPing() { Q_EMIT EventPing(); }

Q_SIGNALS:
    void EventPing();
};
