/*
 * Copies two user files into a show and has the show's copies loaded again on a recall. Archive
 * works alike in both sections, taking the file at mLivePath. Restore refuses links, non-files and
 * files above cMaxFileBytes, then leaves the reading to the load function given to the
 * constructor.
 */
#include "Surface/Core/ShowManagement/cUserFileArchiverRestorers.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

cPreferencesArchiverRestorer::cPreferencesArchiverRestorer(tLoadFromShowFile loadFromShowFile, const QString& livePath)
    : mLoadFromShowFile(std::move(loadFromShowFile))
    , mLivePath(livePath.isEmpty() ? cFileLocations::PreferencesFilePath() : livePath)
{
}

void cPreferencesArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    CopyIntoSection(showFolder, cFolderName, mLivePath, cFileName, cMaxFileBytes);
}

void cPreferencesArchiverRestorer::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    const QString folder = PathInFolder(showFolder.absolutePath(), cFolderName);
    if (folder.isEmpty())
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    const QFileInfo info(QDir(folder).absoluteFilePath(cFileName));
    // A show without preferences leaves the live ones as they are.
    if (!info.exists() && !info.isSymLink())
        return;
    // exists() is false for a link whose target is gone, which is why the test above also asks for
    // a link: such a link ends as a failure here, not as a show without preferences. Opening comes
    // last, after the other checks have passed.
    QFile file(info.absoluteFilePath());
    if (info.isSymLink() || !info.isFile() || info.size() > cMaxFileBytes ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(info.absoluteFilePath()));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Calling an empty std::function would throw, so a section without a load function is caught
    // first.
    if (!mLoadFromShowFile || !mLoadFromShowFile(file))
        RestoreFailed(eSectionFailure::eObjectUnfound);
}

cQuickNameArchiverRestorer::cQuickNameArchiverRestorer(tLoadFromShowFolder loadFromShowFolder, const QString& livePath)
    : mLoadFromShowFolder(std::move(loadFromShowFolder))
    , mLivePath(livePath.isEmpty() ? cFileLocations::QuickNameDirectory() + QLatin1String(cFileName) : livePath)
{
}

void cQuickNameArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    CopyIntoSection(showFolder, cFolderName, mLivePath, cFileName, cMaxFileBytes);
}

// Unlike with the preferences, a missing file does not end the recall here: the load function is
// still called with the folder and has to deal with the absence itself.
void cQuickNameArchiverRestorer::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    const QString folder = PathInFolder(showFolder.absolutePath(), cFolderName);
    if (folder.isEmpty())
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // A link in the show's place of the file is not read.
    const QFileInfo file(QDir(folder).absoluteFilePath(cFileName));
    if (file.isSymLink() || (file.exists() && (!file.isFile() || file.size() > cMaxFileBytes)))
    {
        KV_ERR("Could not open file %s", qPrintable(file.absoluteFilePath()));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    if (!mLoadFromShowFolder || !mLoadFromShowFolder(QDir(folder)))
        RestoreFailed(eSectionFailure::eObjectUnfound);
}
