/*
 * Moves user files between their live places and the show folder, one subfolder per section. Each
 * Archive hands the live paths to CopyIntoSection with a size limit; each Restore finds the copies
 * and passes them on. The passing on differs: the library goes to its owner as an open file, the
 * meter layouts as a folder, and the external screen files are written back over the live ones
 * before the owner is told to reload. Problems on recall are recorded through RestoreFailed.
 */
#include "cFileCopyArchiverRestorers.h"

#include "Common/Qt/SharedFileNames.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileCopySections
{
// Far beyond any library set, meter layout or external-screen setting.
constexpr qint64 cMaxLibraryFileBytes = 256ll * 1024 * 1024;
// The limit holds for each layout file by itself, so four layouts may together take up to 16 MiB.
constexpr qint64 cMaxLayoutFileBytes = 4 * 1024 * 1024;
constexpr qint64 cMaxScreenFileBytes = 4 * 1024;

// Lets the constructors take an empty path to mean the standard place. The fallback is an ordinary
// argument, so the file location is looked up even when a path was given.
QString OrDefault(const QString& path, const QString& fallback)
{
    return path.isEmpty() ? fallback : path;
}
} // namespace FileCopySections

// ---------------------------------------------------------------------------
// Libraries

cLibraryArchiverRestorer::cLibraryArchiverRestorer(tLoadUserLibraries loadUserLibraries, const QString& userLibraryPath)
    : mLoadUserLibraries(std::move(loadUserLibraries))
    , mUserLibraryPath(FileCopySections::OrDefault(userLibraryPath, cFileLocations::UserLibraryFilePath()))
{
}

void cLibraryArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    CopyIntoSection(showFolder, cFolderName, mUserLibraryPath, cFileName, FileCopySections::cMaxLibraryFileBytes);
}

void cLibraryArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    // The path is built in two steps, and an empty result from either one ends the recall as not
    // read.
    const QString folder = PathInFolder(showFolder.absolutePath(), cFolderName);
    const QString path = folder.isEmpty() ? QString() : PathInFolder(folder, cFileName);
    if (path.isEmpty())
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // A show without a library copy is no failure: the owner is not called and nothing is
    // recorded. This comes before the owner check, so a missing owner is reported only when there
    // is something to load.
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Calling an empty std::function throws, so a missing owner is caught here and recorded
    // instead.
    if (!mLoadUserLibraries)
    {
        KV_ERR("No library file manager: the show's libraries are not loaded");
        RestoreFailed(eSectionFailure::eObjectUnfound);
        return;
    }
    if (!mLoadUserLibraries(file))
        RestoreFailed(eSectionFailure::eNotRead);
}

// ---------------------------------------------------------------------------
// Custom metering

cCustomMeteringArchiverRestorer::cCustomMeteringArchiverRestorer(tLoadLayouts loadLayouts, const QString& metersFolder)
    : mLoadLayouts(std::move(loadLayouts))
    , mMetersFolder(FileCopySections::OrDefault(metersFolder, cFileLocations::CustomMetersDirectory()))
{
}

void cCustomMeteringArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    for (int number = 1; number <= cLayouts; ++number)
    {
        // The number replaces the place marker in the file name. The byte array must stay a named
        // local, because name.constData() points into it during the copy.
        const QByteArray name = QString::fromLatin1(gCustomMeterFileName).arg(number).toLatin1();
        // Folder and name are joined with no separator between them, so a folder given without its
        // closing separator would yield a wrong path.
        CopyIntoSection(showFolder, cFolderName, mMetersFolder + QString::fromLatin1(name), name.constData(),
                        FileCopySections::cMaxLayoutFileBytes);
    }
}

void cCustomMeteringArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    const QString folder = PathInFolder(showFolder.absolutePath(), cFolderName);
    if (folder.isEmpty())
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    if (!mLoadLayouts)
    {
        KV_ERR("No custom metering manager: the show's meter layouts are not loaded");
        RestoreFailed(eSectionFailure::eObjectUnfound);
        return;
    }
    // The call returns nothing, so the section records no failure from the loading itself. Whether
    // the folder exists is not tested here.
    mLoadLayouts(QDir(folder));
}

// ---------------------------------------------------------------------------
// External screen

cExternalScreenArchiverRestorer::cExternalScreenArchiverRestorer(tReload reload, const QString& appTypePath,
                                                                 const QString& vgaOffsetPath)
    : mReload(std::move(reload))
    , mAppTypePath(FileCopySections::OrDefault(appTypePath, cFileLocations::ExternalAppTypePath()))
    , mVGAOffsetPath(FileCopySections::OrDefault(vgaOffsetPath, cFileLocations::VGAViewportPositionPath()))
{
}

void cExternalScreenArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    CopyIntoSection(showFolder, cFolderName, mAppTypePath, cAppTypeFileName, FileCopySections::cMaxScreenFileBytes);
    CopyIntoSection(showFolder, cFolderName, mVGAOffsetPath, cVGAOffsetFileName, FileCopySections::cMaxScreenFileBytes);
}

void cExternalScreenArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    struct sScreenFile
    {
        const char* mShowName;
        // A reference to the section's own path member, good for as long as the section lives; the
        // table using it is local to Restore.
        const QString& mLivePath;
        const char* mCopyMessage;
    };
    const sScreenFile files[] = {
        {cAppTypeFileName, mAppTypePath, "Unable to copy External App Type file"},
        {cVGAOffsetFileName, mVGAOffsetPath, "Unable to copy External VGA Offset file"},
    };
    // The files are handled independently. If the application type is refused, for example, the
    // failure is recorded and the VGA offset is still put back.
    for (const sScreenFile& file : files)
    {
        QByteArray content;
        const eReadResult result =
            ReadSectionFile(showFolder, cFolderName, file.mShowName, FileCopySections::cMaxScreenFileBytes,
                            "Could not open file", content);
        // A file the show does not carry leaves the live one untouched.
        if (result == eReadResult::eMissing)
            continue;
        if (result == eReadResult::eRefused)
        {
            RestoreFailed(eSectionFailure::eNotRead);
            continue;
        }
        // Written beside the live file and renamed over it: a failure leaves the old one whole.
        QDir().mkpath(QFileInfo(file.mLivePath).absolutePath());
        if (!StoredFileNames::SaveWhole(file.mLivePath, content))
        {
            KV_ERR("%s", file.mCopyMessage);
            RestoreFailed(eSectionFailure::eNotWritten);
        }
    }
    // Reloading must follow the loop, since the owner reads the live files. It also runs after a
    // failure, so the owner follows whatever is now on disk.
    if (mReload)
        mReload();
    else
        RestoreFailed(eSectionFailure::eObjectUnfound);
}
