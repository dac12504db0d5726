#pragma once

// A thread owned by a controller, with a worker moved onto it that sets
// itself up there when the thread starts and is deleted there when it ends.

#include <QObject>
#include <QThread>

class cThreadWorker : public QObject
{
    Q_OBJECT
public:
    cThreadWorker() = default;

public Q_SLOTS:
    virtual void InitOnThread() {}
};

class cThreadController : public QObject
{
    Q_OBJECT
public:
    explicit cThreadController(QThread::Priority priority);
    ~cThreadController() override;

    void SetThreadWorkerAndStartThread(cThreadWorker* worker);
    QThread* Thread() { return &mThread; }

private:
    QThread mThread;
    QThread::Priority mPriority;
};
