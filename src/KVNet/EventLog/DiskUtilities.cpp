#include "DiskUtilities.h"

#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

void RecursivelyRemoveDirectory(const QString& path)
{
    const QFileInfo folderInfo(path);
    if (folderInfo.isSymLink())
    {
        if (!QFile::remove(path))
            KV_ERR("Unable to remove file: %s", qPrintable(folderInfo.absoluteFilePath()));
        return;
    }
    QDir folder(path);
    if (!folder.exists())
        return;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries)
    {
        if (entry.isDir() && !entry.isSymLink())
            RecursivelyRemoveDirectory(entry.absoluteFilePath());
        else if (!QFile::remove(entry.absoluteFilePath()))
            KV_ERR("Unable to remove file: %s", qPrintable(entry.absoluteFilePath()));
    }
    if (folder.exists() && !QDir().rmdir(folder.absolutePath()))
        KV_ERR("Unable to remove directory: %s", qPrintable(path));
}

qint64 DetermineFreeDiskSpace(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid())
        return -1;
    return storage.bytesAvailable();
}

void SyncFS() {}
