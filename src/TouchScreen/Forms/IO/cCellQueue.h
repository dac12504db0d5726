#pragma once

// Makes the patch grids' header cells a few at a time between events: the
// cells of the margin around a strip's view, made after the frame that
// shows the view, so that showing or scrolling a grid never holds the GUI
// thread for long: each pass of the event loop makes cells for at most
// cSliceMs, those of shown strips first, in the order they were queued. A
// strip's queued cells go when it drops them or when it is deleted. One
// queue for the process, so that the grids of every page share one slice.
// GUI thread.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QQuickItem;

class cCellQueue : public QObject
{
public:
    // The longest a pass goes on making cells.
    static constexpr qint64 cSliceMs = 8;
    using tJob = std::function<void()>;

    // The process's queue, made on first use and owned by the application.
    static cCellQueue& Instance();
    // The queue if it has been made; null otherwise.
    static cCellQueue* IfMade();

    // Runs job in a later pass while owner lives.
    void Add(QQuickItem* owner, tJob job);
    void Drop(const QQuickItem* owner);
    int Queued(const QQuickItem* owner) const;
    bool IsEmpty() const;

private:
    explicit cCellQueue(QObject* parent);
    struct sOwner
    {
        QPointer<QQuickItem> mOwner;
        std::deque<tJob> mJobs;
    };
    void Run();
    // The next owner to serve: a shown one first; -1 when none is left.
    int Next();

    std::vector<sOwner> mOwners;
    QTimer mTimer;
};
