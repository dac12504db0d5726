/*
 * Copies cue-list files between the live scenes folder and a folder inside a show, and records
 * which cue list was loaded. Archive writes the record, then copies. Restore copies the show's
 * files to a staging folder, puts them in place of the live ones and then passes the record to a
 * callback. Both directions take only plain files whose names match the patterns built in the
 * constructor.
 */
#include "Surface/Core/ShowManagement/cSceneMiscArchiverRestorer.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SceneMiscArchiverRestorerFiles
{
// A line of the record file is read no further than this.
constexpr qint64 cMaxRecordLineBytes = 4096;

QRegularExpression WholeName(const QString& pattern)
{
    // Without the anchors, a name that merely contains the cue-list extension, with more text
    // after it, would match as well.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

QStringList PlainFiles(const QString& folder)
{
    QStringList files;
    // Hidden files are left out of a listing unless asked for. The wider filter also brings in
    // links and special files, which the test below drops again.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!entry.isSymLink() && entry.isFile())
            files << entry.fileName();
    return files;
}
} // namespace SceneMiscArchiverRestorerFiles

cSceneMiscArchiverRestorer::cSceneMiscArchiverRestorer(tGetLoadedCueList getLoadedCueList,
                                                       tCuelistFilesRestored cuelistFilesRestored)
    : mGetLoadedCueList(std::move(getLoadedCueList))
    , mCuelistFilesRestored(std::move(cuelistFilesRestored))
{
    using SceneMiscArchiverRestorerFiles::WholeName;
    // Escaped, so that a dot in the extension matches only a dot. The fixed names below are
    // treated the same way.
    mPatterns.push_back(WholeName(QStringLiteral(".*") + QRegularExpression::escape(cCueListExtension)));
    for (const char* name : {cLiveCueListFileName, cLastLoadedFileName, cUpdateFiltersFileName})
        mPatterns.push_back(WholeName(QRegularExpression::escape(name)));
}

QString cSceneMiscArchiverRestorer::GetArchiveDirectory(const QDir& showFolder)
{
    return showFolder.absolutePath() + QDir::separator() + QLatin1String(cFolderName) + QDir::separator();
}

bool cSceneMiscArchiverRestorer::IsCueListFile(const QString& fileName) const
{
    for (const QRegularExpression& pattern : mPatterns)
        if (pattern.match(fileName).hasMatch())
            return true;
    return false;
}

bool cSceneMiscArchiverRestorer::CopyFiles(const QString& source, const QString& target) const
{
    // A folder that already exists counts as success.
    if (!QDir().mkpath(target))
    {
        KV_ERR("Could not create target scene directory");
        return false;
    }
    // One failed copy does not stop the rest; it only makes the final result false.
    bool copied = true;
    for (const QString& name : SceneMiscArchiverRestorerFiles::PlainFiles(source))
    {
        if (!IsCueListFile(name))
            continue;
        const QString from = QDir(source).absoluteFilePath(name);
        // QFile::copy does not overwrite, so a file of that name already in the target counts as a
        // failure.
        if (!QFile::copy(from, QDir(target).absoluteFilePath(name)))
        {
            KV_ERR("Error Copying %s", qPrintable(from));
            copied = false;
        }
    }
    return copied;
}

void cSceneMiscArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    // Comes before the copy, so that the record is up to date by then. If it cannot be written,
    // that is traced and the copy goes on.
    WriteLastLoadedCuelistNameToFile();
    if (!CopyFiles(cFileLocations::ScenesDirectory(), GetArchiveDirectory(showFolder)))
        ArchiveFailed(eSectionFailure::eNotWritten);
}

void cSceneMiscArchiverRestorer::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    const QString scenes = cFileLocations::ScenesDirectory();
    // Inside the scenes folder, so that the renames below need not cross to another volume.
    // PlainFiles lists no folders, so the staging folder is not taken for a live file.
    const QString staging = QDir(scenes).absoluteFilePath(cStagingFolderName);
    // Files left by an interrupted restore would make the copies fail, or be put in place as if
    // they came from this show.
    QDir(staging).removeRecursively();
    // Nothing live is touched until every file of the show is copied.
    if (!CopyFiles(GetArchiveDirectory(showFolder), staging))
    {
        KV_ERR("The cue-list files of the show were not recalled; the current ones are kept");
        QDir(staging).removeRecursively();
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Every live cue-list file goes, even one the show has no counterpart for, so that old and
    // recalled lists do not mix. Other files in the folder are kept.
    for (const QString& name : SceneMiscArchiverRestorerFiles::PlainFiles(scenes))
    {
        const QString live = QDir(scenes).absoluteFilePath(name);
        if (IsCueListFile(name) && !QFile::remove(live))
            KV_ERR("Error removing file %s", qPrintable(live));
    }
    for (const QString& name : SceneMiscArchiverRestorerFiles::PlainFiles(staging))
    {
        const QString staged = QDir(staging).absoluteFilePath(name);
        // QFile::rename does not replace an existing file. A live file that could not be removed
        // above therefore fails here if the show has one of the same name.
        if (!QFile::rename(staged, QDir(scenes).absoluteFilePath(name)))
        {
            KV_ERR("Error Copying %s", qPrintable(staged));
            RestoreFailed(eSectionFailure::eNotWritten);
        }
    }
    QDir(staging).removeRecursively();
    // Last, because it announces the recalled files, which must be in place by then.
    ReadLastLoadedCuelistNameFromFile();
}

void cSceneMiscArchiverRestorer::WriteLastLoadedCuelistNameToFile()
{
    QString name;
    bool flag = false;
    // Without a callback, or when it returns false, the record on disk is left as it is.
    if (!mGetLoadedCueList || !mGetLoadedCueList(name, flag))
    {
        KV_ERR("Could not get SceneManagerIntermediate: the last loaded cue list is not recorded");
        return;
    }
    // The record is two lines: a list named Act1 with the flag set is stored as "Act1" and then
    // "true". The name is cut to cMaxNameBytes here and again on reading.
    const QString path = cFileLocations::LastLoadedCuelistFilePath();
    // Whole or not at all: a full disk leaves the record stored before.
    if (!StoredFileNames::SaveWhole(path,
                                    name.toLocal8Bit().left(cMaxNameBytes) + '\n' + (flag ? "true\n" : "false\n")))
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return;
    }
    SyncFS();
}

void cSceneMiscArchiverRestorer::ReadLastLoadedCuelistNameFromFile()
{
    const QString path = cFileLocations::LastLoadedCuelistFilePath();
    QFile file(path);
    // Text mode turns a carriage return and newline into a plain newline, so the exact comparison
    // with "true" holds for either line ending.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return;
    }
    using SceneMiscArchiverRestorerFiles::cMaxRecordLineBytes;
    const QByteArray nameLine = file.readLine(cMaxRecordLineBytes);
    const QByteArray flagLine = file.readLine(cMaxRecordLineBytes);
    file.close();
    // The line is cut at its newline. If there is none, indexOf gives -1 and left(-1) is empty, so
    // a record broken off in its first line gives an empty name.
    const QString name = QString::fromLocal8Bit(nameLine.left(nameLine.indexOf('\n')).left(cMaxNameBytes));
    // Anything but exactly "true", including a missing second line, reads as false.
    const bool flag = flagLine.left(flagLine.indexOf('\n')) == "true";
    // A missing callback is treated like one that returns false: the files stay in place, but the
    // restore is reported as failed.
    if (!mCuelistFilesRestored || !mCuelistFilesRestored(name, flag))
    {
        KV_ERR("Could not get SceneManagerIntermediate: the recalled cue lists are not announced");
        RestoreFailed(eSectionFailure::eObjectUnfound);
    }
}
