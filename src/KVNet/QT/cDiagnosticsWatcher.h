#pragma once

// A developer's tool: a thread that pings the event-loop thread through a
// queued connection every 20 seconds and reports answers that took 250 ms or
// more. Nothing in the program creates one.

#include <QMutex>
#include <QString>
#include <QThread>
#include <QTime>

#include <atomic>

class cEventCatcher;
class cEventThrower;

class cDiagnosticsWatcher : public QThread
{
    Q_OBJECT
public:
    static constexpr int cPingPeriodMs = 20000;
    static constexpr int cSlowPingMs = 250;

    explicit cDiagnosticsWatcher(bool logToFile);
    ~cDiagnosticsWatcher() override;

    void EventThreadPing();
    void LogEventThreadPing();
    void LogEvent(const QString& text);
    QString GetEventThreadHealth();
    static QString GetLinkPerformance();
    void CatchPing();

    static QString CreateTimeString(const QTime& time);
    static QString CreateCurrentTimeString();
    static QString ConvertLongTimeToString(long ms);
    static void ResetBuffer(char* buffer) { buffer[0] = '\0'; }
    // A ping is reported when its answer took this long or longer.
    static bool IsSlowPing(int milliseconds) { return milliseconds >= cSlowPingMs; }

    void StartLoggingMessageUsage();
    void StopLoggingMessageUsage() {}
    QString GetLogFileName() const { return mLogFileName; }

protected:
    void run() override;

private:
    bool mLogToFile;
    // The times and flags are shared by the watcher thread and the event-loop thread.
    QMutex mMutex;
    QTime mPingSent;
    QTime mPingCaught;
    bool mPingOutstanding = false;
    bool mPingCaughtFlag = false;
    std::atomic<bool> mRunning{true};
    std::atomic<bool> mFinished{false};
    QString mLogFileName;
    cEventThrower* mThrower = nullptr;
    cEventCatcher* mCatcher = nullptr;
};
