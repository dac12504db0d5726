#pragma once

// Stores small files off the thread that asks (the message pump above all),
// on a file worker of its own, one store at a time: each store writes the
// whole file beside its path and waits for the disk, which takes hundreds
// of milliseconds on a busy one. For each path only the newest bytes waiting
// are written, and bytes the file is known to hold already (as read, as the
// last store wrote them, or as the store under way writes them) are not
// written again. A store that fails is
// traced as an error and forgets what the file held, so the next one for it
// writes again. What still waits when the store goes is written then.
// Any thread may call any of it.

#include "Common/Qt/cFileWorker.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>

class cFileStoreBehind
{
public:
    cFileStoreBehind() = default;
    ~cFileStoreBehind();
    cFileStoreBehind(const cFileStoreBehind&) = delete;
    cFileStoreBehind& operator=(const cFileStoreBehind&) = delete;

    // Queues the bytes for the path (its folder made as it is written) and
    // returns at once.
    void Store(const QString& path, const QByteArray& bytes);
    // The file at path holds these bytes, as just read.
    void Holds(const QString& path, const QByteArray& bytes);
    // Nothing is known of the file at path any more (it was removed or
    // changed by other means); a store waiting for it is dropped.
    void Forget(const QString& path);
    // Writes what waits on the calling thread, after the store under way.
    void Flush();

private:
    void StoreWaiting();
    static bool Write(const QString& path, const QByteArray& bytes);

    // One store at a time, so that older bytes never overwrite newer.
    std::mutex mStoring;
    std::mutex mLock;
    std::map<QString, QByteArray> mWaiting;
    std::map<QString, QByteArray> mInFile;
    // The store under way: its path and bytes, and whether they were asked
    // for again meanwhile (then a failed store is tried once more).
    QString mUnderWayPath;
    QByteArray mUnderWayBytes;
    bool mUnderWayAskedAgain = false;
    bool mJobQueued = false;
    // Last: it goes (waiting for a store under way) before what its job uses.
    cFileWorker mWorker;
};
