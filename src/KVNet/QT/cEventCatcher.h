#pragma once

// Lives on the event-loop thread and tells the watcher when its ping arrived.

#include <QObject>

class cDiagnosticsWatcher;

class cEventCatcher : public QObject
{
    Q_OBJECT
public:
    explicit cEventCatcher(cDiagnosticsWatcher* watcher)
        : mWatcher(watcher)
    {
    }

public Q_SLOTS:
    void CatchPing();

private:
    cDiagnosticsWatcher* mWatcher;
};
