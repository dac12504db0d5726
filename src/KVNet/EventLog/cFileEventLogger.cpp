/*
 * Keeps the event entries in mEvents and mirrors them into a text file that rotates through
 * numbered generations. Entries before mWrittenCount are in a file, those from it on are pending.
 * Once a second TimerTick has Flush write the pending ones and Rotate move a file grown too large;
 * after a rotation ReadLogFiles rebuilds mEvents from the newest files. The slots work on the same
 * files, so they belong on the logger's thread.
 */
#include "cFileEventLogger.h"

#include "Common/Archive/cArchiveManager.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>

cFileEventLogger::cFileEventLogger(const QDir& logFolder, const QString& logFileName, const QDir& exportFolder)
    : mLogFolder(logFolder)
    , mLogFileName(logFileName)
    , mExportFolder(exportFolder)
    , mLogFilePath(logFolder, logFileName)
{
}

cFileEventLogger::~cFileEventLogger()
{
    if (!mReleased)
        ReleaseFile();
    delete mLogFile;
}

// Rotate precedes ReadLogFiles, so a file left too large by the previous run is already ".1" when
// it is read.
void cFileEventLogger::InitOnThread()
{
    mLogFile = new QFile(mLogFilePath.absoluteFilePath());
    mTimerId = startTimer(1000, Qt::CoarseTimer);
    if (!mLogFolder.exists() && !QDir().mkpath(mLogFolder.absolutePath()))
        KV_ERR("Could not create event log folder %s", qPrintable(mLogFolder.absolutePath()));
    Rotate();
    ReadLogFiles();
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::ReleaseFile,
            Qt::QueuedConnection);
    SetInitComplete();
}

void cFileEventLogger::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
        TimerTick();
    else
        cBaseEventLogger::timerEvent(event);
}

void cFileEventLogger::TimerTick()
{
    Q_ASSERT(QThread::currentThread() == thread());
    EnterDueCounts();
    // The counts just entered are queued to this thread.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!mDirty)
        return;
    Flush();
    if (Rotate())
        ReadLogFiles();
}

// Returns true once mLogFile is closed and the generations are shifted; the caller must then
// reopen it or be done with it. A file of exactly 25000 bytes stays, one of 25001 rotates.
bool cFileEventLogger::Rotate()
{
    if (!mLogFile)
        return false;
    if (!mLogFile->isOpen())
        mLogFile->open(QIODevice::ReadOnly);
    if (mLogFile->size() <= cRotateBytes)
        return false;
    mLogFile->close();
    RotateFile(0, cGenerations);
    return true;
}

// Frees the name at this depth by first freeing the next, since QFile::rename does not replace an
// existing file. With the current file, ".1" and ".2" present, the calls reach depth 3, find ".3"
// unused, and on the way back rename ".2" to ".3", ".1" to ".2" and the current file to ".1". A
// gap in the numbers ends the shift.
QString cFileEventLogger::RotateFile(short depth, short limit)
{
    QString name = mLogFilePath.absoluteFilePath();
    if (depth > 0)
        name += QLatin1Char('.') + QString::number(depth);
    if (!QFile::exists(name))
        return name;
    if (depth < limit)
    {
        const QString next = RotateFile(static_cast<short>(depth + 1), limit);
        if (!QFile::rename(name, next))
            KV_ERR("Failed to move file while rotating event logs");
    }
    else
    {
        QFile::remove(name);
    }
    return name;
}

QStringList cFileEventLogger::ListLogFiles() const
{
    QStringList files = mLogFolder.entryList({mLogFileName + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    // Plain string order, newest-named last: ".10" sorts between ".2" and ".1".
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a > b; });
    return files;
}

void cFileEventLogger::ReadLogFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int unreadable = 0;
    while (!in.atEnd())
    {
        sTraceEvent event;
        event.mLevel = 0;
        event.mValue = 0;
        in >> event;
        if (!event.mTime.isValid())
            ++unreadable;
        mEvents.append(event);
    }
    if (unreadable)
        KV_ERR("Event log %s holds %d unreadable lines", qPrintable(path), unreadable);
}

void cFileEventLogger::ReadLogFiles()
{
    if (mLogFile && mLogFile->isOpen())
        mLogFile->close();
    // Entries not yet in a file (only when the file could not be written) are
    // kept behind those read back.
    const QList<sTraceEvent> pending = mEvents.mid(mWrittenCount);
    // Pending entries are treated as part of the recent ones, so they are taken off here and added
    // back below. With 12 recent and 2 pending, 10 remain; if the files give back only 4 entries,
    // the new count is 4 + 2 = 6.
    const int recentWritten = qMax(0, mRecentCount - pending.size());

    // The newest older generation, then the current file: the last two of the
    // listing when the current file exists. Right after a rotation it does
    // not yet, and ".2" must not be taken in its place.
    const QStringList files = ListLogFiles();
    mEvents.clear();
    for (const QString& name : {mLogFileName + QStringLiteral(".1"), mLogFileName})
        if (files.contains(name))
            ReadLogFile(mLogFolder.filePath(name));
    // Taken before the pending entries are appended, so that they still count as unwritten.
    mWrittenCount = mEvents.size();
    mRecentCount = qMin(recentWritten, mEvents.size()) + pending.size();
    mEvents += pending;
    OpenForAppending();
}

bool cFileEventLogger::OpenForAppending()
{
    if (!mLogFile)
        return false;
    if (!mLogFile->open(QIODevice::ReadWrite | QIODevice::Text))
    {
        KV_ERR("Failed to open log file: %s\n%s", qPrintable(mLogFile->errorString()),
               qPrintable(mLogFile->fileName()));
        return false;
    }
    // ReadWrite neither truncates the file nor starts at its end; without the seek new entries
    // would overwrite the oldest.
    mLogFile->seek(mLogFile->size());
    return true;
}

void cFileEventLogger::Flush()
{
    if (!mLogFile || !(mLogFile->openMode() & QIODevice::WriteOnly))
        return;
    QTextStream out(mLogFile);
    out.setCodec("UTF-8");
    bool rotated = false;
    while (mWrittenCount < mEvents.size())
    {
        const int index = mWrittenCount;
        out << mEvents[index];
        ++mWrittenCount;
        // The size is checked at positions in mEvents divisible by ten, not after every ten
        // writes: 25 pending entries from position 7 on give checks after 10, 20 and 30. The
        // stream is flushed first, since text in its buffer is not yet part of the file's size.
        if (index % 10 != 0)
            continue;
        out.flush();
        if (!Rotate())
            continue;
        rotated = true;
        // Reopened here and not through ReadLogFiles, which would rebuild mEvents and shift the
        // positions this loop runs on. If the open fails, the remaining entries stay pending.
        if (!mLogFile->open(QIODevice::ReadWrite | QIODevice::Text))
        {
            KV_ERR("Failed to open log file");
            break;
        }
        mLogFile->seek(mLogFile->size());
        out.setDevice(mLogFile);
    }
    out.flush();
    mDirty = mWrittenCount < mEvents.size();
    if (rotated)
        ReadLogFiles();
    if (mLogFile->isOpen())
        mLogFile->flush();
}

void cFileEventLogger::CleanUpDumpFiles()
{
    const QStringList dumps = mLogFolder.entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::Hidden);
    for (const QString& dump : dumps)
        QFile::remove(mLogFolder.filePath(dump));
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mLogFile && mLogFile->isOpen())
        mLogFile->close();
    for (const QString& file : ListLogFiles())
        QFile::remove(mLogFolder.filePath(file));
    CleanUpDumpFiles();
    ClearEvents();
    mWrittenCount = 0;
    // Runs after the removal, or it would read the old entries back; with no files left it only
    // opens a new, empty one.
    ReadLogFiles();
}

// Descends into the subfolders before copying the files of its own level, and stops at the first
// failure, leaving the copies made so far. Linked folders are skipped, so a link back up the tree
// causes no endless descent.
bool cFileEventLogger::CopyTree(const QString& source, const QString& target, QString& error)
{
    const QDir sourceFolder(source);
    const QStringList folders = sourceFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& folder : folders)
        if (!CopyTree(sourceFolder.filePath(folder), QDir(target).filePath(folder), error))
            return false;
    if (!QDir(target).exists() && !QDir().mkpath(target))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(target);
        return false;
    }
    const QStringList files = sourceFolder.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& name : files)
    {
        const QString from = sourceFolder.filePath(name);
        const QString to = QDir(target).filePath(name);
        // A previous export leaves its copies behind; they are replaced.
        if (QFileInfo(to).isFile())
            QFile::remove(to);
        QFile file(from);
        if (!file.copy(to))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3").arg(from, to, file.errorString());
            return false;
        }
    }
    return true;
}

void cFileEventLogger::CopyEventLogsSlot()
{
    if (mDirty)
        Flush();
    QString error;
    if (!CopyTree(mLogFolder.absolutePath(), mExportFolder.absolutePath(), error))
        KV_ERR("%s", qPrintable(error));
    CleanUpDumpFiles();
    Q_EMIT EventLogsCopied();
}

// Packs the parent of the export folder and then deletes that parent: for an export folder
// /a/b/logs, all of /a/b. An archive written inside it would go too, and the check at the end
// would report failure.
void cFileEventLogger::ArchiveEventLogsSlot(QString EventLogArchiveFilePath)
{
    const QString exportParent = QFileInfo(mExportFolder.absolutePath()).absolutePath();
    const bool archived = cArchiveManager::ArchiveDirectory(exportParent, EventLogArchiveFilePath,
                                                            cArchiveManager::eCompressionGzip, nullptr);
    // The clean-up removes the export folder and nothing that holds the logs
    // themselves.
    const QString logFolder = mLogFolder.absolutePath();
    // The added slash keeps a log folder /a/bc from matching the parent /a/b. The root needs its
    // own test, since no absolute path here starts with "//".
    if (QDir(exportParent).isRoot() || logFolder == exportParent ||
        logFolder.startsWith(exportParent + QLatin1Char('/')))
    {
        KV_ERR("Failed to remove export directory");
    }
    else
    {
        RecursivelyRemoveDirectory(exportParent);
        if (QFileInfo::exists(exportParent))
            KV_ERR("Failed to remove export directory");
    }
    Q_EMIT EventLogsArchived(archived && QFileInfo::exists(EventLogArchiveFilePath));
}

// The destructor may call this from another thread, where neither delivering this object's queued
// events nor killing its timer is allowed; hence the thread check.
void cFileEventLogger::ReleaseFile()
{
    if (QThread::currentThread() == thread())
    {
        // The counts of runs cut short by the end, then the entries reported
        // just before it, still queued to this thread.
        EnterHeldCounts();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (mTimerId)
            killTimer(mTimerId);
    }
    mTimerId = 0;
    if (mDirty)
    {
        Flush();
        Rotate();
    }
    if (mLogFile && mLogFile->isOpen())
        mLogFile->close();
    // Set last, because PublicReleaseFiles on another thread takes it as the sign that the file is
    // closed.
    mReleased = true;
}

void cFileEventLogger::WriteOut()
{
    // A blocking call queued to the current thread would deadlock, and one to a thread that is not
    // running would never be served; in both cases the entries are written directly.
    if (QThread::currentThread() != thread() && thread()->isRunning())
    {
        // Queued behind the entries reported before it.
        QMetaObject::invokeMethod(
            this, [this] { WriteOut(); }, Qt::BlockingQueuedConnection);
        return;
    }
    // Entries reported just before are still queued to this object.
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!mDirty)
        return;
    Flush();
    if (Rotate())
        ReadLogFiles();
}

void cFileEventLogger::PublicReleaseFiles()
{
    if (QThread::currentThread() == thread())
    {
        ReleaseFile();
        return;
    }
    Q_EMIT RequestingReleaseFiles();
    // The logger's thread must be running its event loop, or the queued release is never delivered
    // and this wait does not end.
    while (!mReleased)
        QThread::msleep(1);
}
