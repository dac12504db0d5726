#pragma once

// What a stored show is on disk: one gzip-compressed ustar archive, named
// after the show with ".tar.gz" appended, of a folder "Show" that holds
// "Version.dat" and one sub-folder or file per show section; the sections in
// the order in which the show file manager builds and drives them; and the
// checks that keep show names, archive entries and show folders where they
// belong.
//
// Stores never write the archive in place: the archive is written to a
// temporary file in the destination folder, flushed and renamed over the
// show's file, so an interrupted store leaves the previous show whole.

#include "Common/Archive/cArchiveManager.h"
#include "KVNet/Core/KVTypes.h"

#include <QFileInfoList>
#include <QString>
#include <QStringList>

namespace ShowArchiveLayout
{
constexpr UBYTE cCurrentShowVersion = 8;
constexpr UBYTE cOldestShowVersion = 2;
// The show key's name field holds 16 bytes and a terminator.
constexpr int cMaxShowNameBytes = 16;
// How deep below a location's folder shows are looked for.
constexpr int cMaxListingDepth = 4;

constexpr const char* cShowFolderName = "Show";
constexpr const char* cVersionFileName = "Version.dat";
constexpr const char* cArchiveSuffix = ".tar.gz";
// Temporary archives of stores and copies in progress start with this; no
// valid show name is that long, so none can clash with a show.
constexpr const char* cTemporaryArchivePrefix = "ShowStoreInProgress_";

inline UBYTE CurrentShowVersion()
{
    return cCurrentShowVersion;
}
inline bool IsValidShowVersion(UBYTE version)
{
    return version >= cOldestShowVersion && version <= cCurrentShowVersion;
}
inline bool IsCurrentShowVersion(UBYTE version)
{
    return version == cCurrentShowVersion;
}

// One show section: where it writes inside "Show" and how many progress steps
// it reports.
struct sShowSection
{
    const char* mClassName;
    const char* mFolder;
    const char* mFiles;
    UWORD mProgressSteps;
};

// The mixer configuration section and the input configuration section,
// driven apart from the list.
const sShowSection& MixConfigurationSection();
const sShowSection& InputConfigurationSection();
// The sections of the list, in the order in which they store and restore.
const sShowSection* SectionList();
int SectionListCount();
// Progress steps of a store (list, mixer and input configuration) and of a
// recall (list and input configuration).
UWORD ArchiveStepTotal();
UWORD RestoreStepTotal();

// "Version.dat": the version in decimal and a line end.
bool WriteVersionFile(const QString& showFolder);
enum class eVersionFileRead : UBYTE
{
    eRead,
    eMissing,
    eUnreadable,
};
// The first line read as a decimal number (anything else reads as 0), its
// low 8 bits kept.
UBYTE ParseVersionLine(const QString& line);
eVersionFileRead ReadVersionFile(const QString& showFolder, UBYTE& version);

// A name under which a new show may be stored: the shared stored-name check
// and at most 16 bytes.
bool IsValidNewShowName(const QString& name);
// The archive path of a new show in folder, or "" (traced) when the name is
// refused or the path would leave the folder.
QString NewShowArchivePath(const QString& folder, const QString& name);
// A fresh temporary archive path in folder, with no dot other than the
// suffix's.
QString TemporaryArchivePath(const QString& folder);
bool IsTemporaryArchiveName(const QString& fileName);
// The show name of an archive file name (the suffix removed).
QString ShowNameOfArchive(const QString& fileName);

// Moves a written temporary file over target: flushes it, renames it in one
// step and flushes the folder. A temporary file that cannot be flushed, or
// renamed (onto an existing target when replace is false), is removed and
// target is left as it was. A folder that cannot be flushed after the rename
// also gives false: the file is in place but may not outlive a power cut.
// Every false is traced.
bool CommitTemporaryFile(const QString& temporaryPath, const QString& targetPath, bool replace = true);
// Copies source to target through a temporary file in target's folder; a
// file already at target is replaced (in one step, once the copy is whole)
// only with replace.
bool CopyFileSafely(const QString& sourcePath, const QString& targetPath, bool replace = false);

// The flush of a written file, or of a folder after a rename in it. Tests put
// in one that fails; returns the one replaced, and null puts the real one back.
using tFlushStep = bool (*)(const QString& path, bool folder);
tFlushStep SetFlushStep(tFlushStep step);

// The show archives below folder, a folder's entries sorted by name ignoring
// case; sub-folders are searched up to the depth cap, links are never
// followed, and temporary archives are never listed: those of a process that
// is gone are removed, those of a running one (this one too) are its stores
// and copies in progress and stay.
QFileInfoList ListShowArchives(const QString& folder);

// True when every entry of an archive lies in "Show" and none climbs out.
bool EntriesStayInShowFolder(const QStringList& entryNames);
// The entries no show holds: anything in "Show" but "Version.dat", the
// sections' folders and, in each, the files its section writes; below one of
// extraFolders (folders of sections the caller adds) any file one level down.
// Names are taken as an extraction would write them.
QStringList EntriesNoShowHolds(const QStringList& entryNames, const QStringList& extraFolders = {});
// The entries named more than once (as an extraction would write them): the
// later would silently replace the earlier.
QStringList RepeatedEntries(const QStringList& entryNames);

// What a show archive may hold: far more than the largest show (a few
// thousand entries, tens of MiB), far less than what would stall the
// program while it unpacks.
cArchiveManager::sExtractLimits ShowExtractLimits();
// What a scene's own archive inside a show may hold.
cArchiveManager::sExtractLimits SceneExtractLimits();
// Unpacks a show archive into folder when its headers keep within the show
// limits, every entry lies in "Show", is one that a show holds (see
// EntriesNoShowHolds) and is there once; false, traced ("Show archive …
// refused" with the reason and the entries that are why), before anything is
// unpacked otherwise.
bool ExtractShowArchive(const QString& archivePath, const QString& folder, const QStringList& extraFolders = {});
} // namespace ShowArchiveLayout
