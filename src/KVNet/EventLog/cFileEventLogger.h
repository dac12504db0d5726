#pragma once

// The event logger with its log files: the current file and ten older
// generations (".1" the newest to ".10" the oldest), one UTF-8 text line per
// entry. New entries are written once a second; the current file rotates
// when it grows past cRotateBytes.

#include "KVNet/EventLog/cBaseEventLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <atomic>

class QFile;
class QTimerEvent;

class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    static constexpr qint64 cRotateBytes = 25000;
    static constexpr short cGenerations = 10;

    cFileEventLogger(const QDir& logFolder, const QString& logFileName, const QDir& exportFolder);
    ~cFileEventLogger() override;

    // Asks the logger's thread to write out and close the file for good, and
    // waits until it has.
    void PublicReleaseFiles();
    // Writes every entry taken so far to the file (which stays open for
    // more), on the logger's thread, and waits until it has.
    void WriteOut() override;

    // One period of the one-second timer.
    void TimerTick();

    // Copies a folder tree; an existing target file is replaced. On failure
    // the text says which file or folder failed.
    static bool CopyTree(const QString& source, const QString& target, QString& error);

Q_SIGNALS:
    void RequestingReleaseFiles();

public Q_SLOTS:
    void InitOnThread() override;
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString EventLogArchiveFilePath) override;
    void ReleaseFile();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool Rotate();
    QString RotateFile(short depth, short limit);
    void ReadLogFiles();
    void ReadLogFile(const QString& path);
    QStringList ListLogFiles() const;
    void Flush();
    void CleanUpDumpFiles();
    bool OpenForAppending();

    QDir mLogFolder;
    QString mLogFileName;
    QDir mExportFolder;
    QFileInfo mLogFilePath;
    QFile* mLogFile = nullptr;
    int mWrittenCount = 0;
    std::atomic<bool> mReleased{false};
};
