/*
 * Fixes how a show is laid out on disk and guards the way in and out of that layout. One table of
 * sections feeds both the progress totals and the patterns of file names an archive may hold.
 * Archives being written get a temporary name that carries the process id; CommitTemporaryFile
 * flushes and renames them into place, and the listing uses the id to tell a store in progress
 * from a leftover. ExtractShowArchive lists an archive's entries and runs the name checks before
 * it unpacks. The flush hook and the temporary-name counter are the only changeable state, and
 * both are atomic.
 */
#include "Surface/Core/ShowManagement/ShowArchiveLayout.h"

#include "Common/Archive/cArchiveExtractor.h"
#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace ShowArchiveLayout
{
namespace
{
// This section and the next stay out of kShowLayoutSections, so the step totals and the file
// patterns name them explicitly. Moving one into the list as well would count its step twice.
const sShowSection kShowLayoutMixConfiguration = {"cMixConfigurationArchiverRestorer", "MixConfig", "MixConfig.dat", 1};
const sShowSection kShowLayoutInputConfiguration = {"cInputConfigurationArchiverRestorer", "InputConfig",
                                                    "InputConfig.dat", 1};

// The order here is the order of storing and restoring. A class name or folder may occur in
// several rows with different files, so neither works as a unique key. An empty file name means
// that the section's files are spelled out in ShowLayoutFilePatterns; "%1" stands for a varying
// part of the name.
const sShowSection kShowLayoutSections[] = {
    {"cLibraryArchiverRestorer", "Libraries", "", 1},
    {"cCustomMeteringArchiverRestorer", "CustomMetering", "Custom%1.dat", 1},
    {"cQuickNameArchiverRestorer", "QuickName", "ChannelQuickName.dat", 1},
    {"cPreferencesArchiverRestorer", "Preferences", "Preferences.dat", 1},
    {"cSignalGeneratorArchiverRestorer", "SignalGenerator", "SignalGenerator.dat", 1},
    {"cTalkbackArchiverRestorer", "Talkback", "Talkback.dat", 1},
    {"cPEQAttributesArchiverRestorer", "PEQAttributes", "Input Type PEQ Attributes.dat", 1},
    {"cPEQAttributesArchiverRestorer", "PEQAttributes", "Mix Type PEQ Attributes.dat", 1},
    {"cAudioClockSourceArchiverRestorer", "AudioClockSource", "AudioClockSource.dat", 1},
    {"cWordClockOutArchiverRestorer", "WordClockOut", "WordClockOut.dat", 1},
    {"cMeteringSourcesGlobalArchiverRestorer", "MeteringSourcesGlobal", "MeteringSourcesGlobal.dat", 1},
    {"cSurfaceAESSampleRateArchiverRestorer", "SurfaceAESSampleRate", "SurfaceAESSampleRate.dat", 1},
    {"cMIDISettingsArchiverRestorer", "MIDI", "MIDISettings.dat", 1},
    {"cWordClockBNCControllerArchiverRestorer", "WordClockBNCController", "SurfaceWordClockBNCController.dat", 1},
    {"cWordClockBNCControllerArchiverRestorer", "WordClockBNCController", "DedodUriWordClockBNCController.dat", 1},
    {"cDedodUriSceneSafesArchiverRestorer", "SceneSafes", "DedodUriSceneSafes.dat", 1},
    {"cSurfaceSceneSafesArchiverRestorer", "SceneSafes", "SurfaceSceneSafes.dat", 1},
    {"cBankSwitcherManagerArchiverRestorer", "BankSwitcher", "BankSwitcher.dat", 1},
    {"cPAFLSettingsArchiverRestorer", "PAFLSettings", "PAFLSettings.dat", 1},
    {"cPreAmpOptionArchiverRestorer", "PreAmpOption", "PreAmpOption.dat", 1},
    // Two steps per scene of 500 engine and 500 surface scenes, and two more.
    {"cSceneArchiverRestorer", "Scenes", "", 1002},
    {"cSceneMiscArchiverRestorer", "Scenes", "Cuelist.dat", 1},
    {"cProcessingOrderingArchiverRestorer", "ProcessingOrdering", "InputProcessingOrdering.dat", 1},
    {"cMeteringRepeaterArchiverRestorer", "MeteringRepeater", "MeteringRepeater.dat", 1},
    {"cIPCtlrArchiverRestorer", "IPController", "Surface_IPControllers.dat", 1},
    {"cIPCtlrArchiverRestorer", "IPController", "Dedoduri_IPControllers.dat", 1},
    {"cExternalScreenArchiverRestorer", "ExternalScreen", "ExternalScreenAppType.dat", 1},
    {"cVirtualSoundCheckArchiverRestorer", "VirtualSoundCheck", "VirtualSoundCheck.dat", 1},
};

// The list has 27 sections of one step and the scenes with 1002, which gives 1029. The two
// configuration sections are added by the callers.
UWORD ShowLayoutListSteps()
{
    UWORD total = 0;
    for (const sShowSection& section : kShowLayoutSections)
        total = UWORD(total + section.mProgressSteps);
    return total;
}

bool ShowLayoutFsync(const QString& path, bool folder)
{
    const QByteArray local = QFile::encodeName(path);
    // O_DIRECTORY makes the open fail when a path given as a folder is something else. A read-only
    // descriptor is enough for fsync, which flushes the file and not just what was written through
    // this descriptor.
    const int descriptor = ::open(local.constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

// Null selects the real fsync. It is atomic because a flush may read it while SetFlushStep
// exchanges it.
std::atomic<tFlushStep> gShowLayoutFlushStep{nullptr};

bool ShowLayoutFlush(const QString& path, bool folder)
{
    // Loaded once into a local, so the pointer tested is also the pointer called even if the hook
    // is exchanged in between.
    const tFlushStep step = gShowLayoutFlushStep.load();
    return step ? step(path, folder) : ShowLayoutFsync(path, folder);
}

// The process that wrote a temporary archive still runs: its name's process
// id is that of a live process. A name without one tells nothing: it is
// taken as running.
bool ShowLayoutWriterRuns(const QString& fileName)
{
    // "ShowStoreInProgress_1234_7.tar.gz" leaves "1234_7.tar.gz" after the prefix, which splits
    // into "1234" and "7.tar.gz"; the process id is 1234. Any other number of parts counts as no
    // id.
    const QStringList parts = fileName.mid(int(qstrlen(cTemporaryArchivePrefix))).split(QLatin1Char('_'));
    bool isNumber = false;
    const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&isNumber) : 0;
    // Zero and negative ids must not reach kill, which takes them as process groups and would
    // answer for something other than one process. The upper bound keeps the cast to pid_t from
    // changing the number.
    if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return true;
    // Signal 0 sends nothing and only asks whether the process exists. EPERM also means that it
    // exists, but belongs to another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Renames without replacing: the kernel refuses an existing target in the same
// step; a file system that cannot do that is asked first.
bool ShowLayoutRenameNew(const QByteArray& from, const QByteArray& to)
{
    // On success the old name is gone and the target is new. With RENAME_NOREPLACE an existing
    // target fails with EEXIST, which leaves through the next test as a plain refusal.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors say that the flag itself is not supported, by the file system or by
    // the kernel. Every other error is a real failure and must not fall through to the plain
    // rename, which would replace an existing target.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    struct stat existing;
    // lstat looks at the entry itself, so even a link that points nowhere counts as an existing
    // target. Only ENOENT proves the name free; an error such as a denied folder is taken as a
    // refusal.
    if (::lstat(to.constData(), &existing) == 0 || errno != ENOENT)
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

QString ShowLayoutOwnTemporaryPrefix()
{
    return QLatin1String(cTemporaryArchivePrefix) + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('_');
}

// Appends to shows and never clears it, so the results of nested calls add up in one list. Listing
// also has a side effect: it deletes temporary archives whose writer is gone.
void ShowLayoutListFolder(const QString& folder, int depth, QFileInfoList& shows)
{
    QDir dir(folder);
    dir.setNameFilters(QStringList() << QStringLiteral("*") + QLatin1String(cArchiveSuffix));
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QFileInfoList entries = dir.entryInfoList();
    for (const QFileInfo& entry : entries)
    {
        // This test has to come before isDir and isFile, because both look through a link and
        // would report on its target.
        if (entry.isSymLink())
        {
            KV_TRACE("Show listing skips the link %s", qPrintable(entry.absoluteFilePath()));
            continue;
        }
        if (entry.isDir())
        {
            if (depth < cMaxListingDepth)
                ShowLayoutListFolder(entry.absoluteFilePath(), depth + 1, shows);
            else
                KV_TRACE("Show listing stops at the depth cap: %s", qPrintable(entry.absoluteFilePath()));
            continue;
        }
        if (!entry.isFile())
            continue;
        // Tested before the append, so a temporary archive is never offered as a show, whether it
        // is deleted, kept for its writer or cannot be removed.
        if (IsTemporaryArchiveName(entry.fileName()))
        {
            // A running process's may be a store being written right now.
            if (ShowLayoutWriterRuns(entry.fileName()))
                continue;
            // The writer is gone, so nobody will rename this file into place any more. A failed
            // removal is only traced, and the next listing tries again.
            if (!QFile::remove(entry.absoluteFilePath()))
                KV_ERR("Unable to remove the unfinished show %s", qPrintable(entry.absoluteFilePath()));
            continue;
        }
        shows.append(entry);
    }
}
} // namespace

const sShowSection& MixConfigurationSection()
{
    return kShowLayoutMixConfiguration;
}
const sShowSection& InputConfigurationSection()
{
    return kShowLayoutInputConfiguration;
}
const sShowSection* SectionList()
{
    return kShowLayoutSections;
}
// Derived from the table's size, so a section added to the table is counted without a change here.
int SectionListCount()
{
    return int(sizeof(kShowLayoutSections) / sizeof(kShowLayoutSections[0]));
}

// 1029 steps of the list plus one for each of the two configurations make 1031.
UWORD ArchiveStepTotal()
{
    return UWORD(ShowLayoutListSteps() + kShowLayoutMixConfiguration.mProgressSteps +
                 kShowLayoutInputConfiguration.mProgressSteps);
}

// Leaves out the mixer configuration, so a recall counts 1030 steps, one fewer than a store.
UWORD RestoreStepTotal()
{
    return UWORD(ShowLayoutListSteps() + kShowLayoutInputConfiguration.mProgressSteps);
}

// Truncates an existing file and writes it in place, without the temporary file that archives go
// through. The folder must already exist, as nothing here creates it.
bool WriteVersionFile(const QString& showFolder)
{
    QFile file(QDir(showFolder).filePath(QLatin1String(cVersionFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    const QByteArray text = QByteArray::number(cCurrentShowVersion) + '\n';
    const bool written = file.write(text) == text.size();
    // Writes are buffered, so a full disk may show up only when the file is closed. The error is
    // therefore read after the close, and the count returned by write is not taken as proof on its
    // own.
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
    {
        KV_ERR("Unable to write to file %s", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

UBYTE ParseVersionLine(const QString& line)
{
    bool ok = false;
    // Surrounding blanks and the line end are dropped first. "8" gives 8, "264" gives 8 because
    // 264 & 0xFF is 8, and "8a" or an empty line gives 0, which IsValidShowVersion refuses.
    const qlonglong value = line.trimmed().toLongLong(&ok, 10);
    return ok ? UBYTE(value & 0xFF) : UBYTE(0);
}

// version is set only when the result is eRead. An empty or garbled file still counts as read and
// gives version 0, so the caller has to check the number as well as the result.
eVersionFileRead ReadVersionFile(const QString& showFolder, UBYTE& version)
{
    QFile file(QDir(showFolder).filePath(QLatin1String(cVersionFileName)));
    const QFileInfo info(file.fileName());
    // exists looks through links and is false for one that points nowhere. Asking isSymLink too
    // makes such a link unreadable instead of missing, since something does stand at that name.
    if (!info.exists() && !info.isSymLink())
        return eVersionFileRead::eMissing;
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return eVersionFileRead::eUnreadable;
    }
    // A version line is a few characters; read no more than a short line.
    version = ParseVersionLine(QString::fromLatin1(file.readLine(64)));
    return eVersionFileRead::eRead;
}

bool IsValidNewShowName(const QString& name)
{
    // The length is counted in bytes of the local encoding, not in characters: ten letters of two
    // bytes each make 20 bytes and are refused, although the name has only ten letters.
    return StoredFileNames::IsValidName(name) && name.toLocal8Bit().size() <= cMaxShowNameBytes;
}

QString NewShowArchivePath(const QString& folder, const QString& name)
{
    if (!IsValidNewShowName(name))
    {
        KV_ERR("Refused show name \"%s\": 1 to %d letters, digits, blanks, '-' or '_'", qPrintable(name),
               cMaxShowNameBytes);
        return QString();
    }
    // The name has already passed the character check; resolving it in the folder is a second,
    // separate barrier. The suffix is added before resolving, so the check covers the complete
    // file name.
    const QString path = StoredFileNames::ResolveInFolder(folder, name + QLatin1String(cArchiveSuffix));
    if (path.isEmpty())
        KV_ERR("Refused show path for \"%s\": it would leave %s", qPrintable(name), qPrintable(folder));
    return path;
}

// Only makes up a name and creates nothing. The process id keeps processes running at the same
// time apart and the counter keeps calls within one process apart: process 1234 gets
// "ShowStoreInProgress_1234_1.tar.gz" first, then "..._2.tar.gz". ShowLayoutWriterRuns relies on
// exactly this form, so change both together.
QString TemporaryArchivePath(const QString& folder)
{
    static std::atomic<unsigned> counter{0};
    const QString name = ShowLayoutOwnTemporaryPrefix() + QString::number(++counter) + QLatin1String(cArchiveSuffix);
    return QDir(folder).absoluteFilePath(name);
}

bool IsTemporaryArchiveName(const QString& fileName)
{
    return fileName.startsWith(QLatin1String(cTemporaryArchivePrefix)) &&
           fileName.endsWith(QLatin1String(cArchiveSuffix));
}

// Cuts by length and does not check that the suffix is there, so the caller must pass an archive's
// name. "Monday.tar.gz" has 13 characters and keeps 6, "Monday".
QString ShowNameOfArchive(const QString& fileName)
{
    return fileName.left(fileName.size() - int(qstrlen(cArchiveSuffix)));
}

// Exchanges in one step, so the caller can hand the returned hook back later to restore what was
// in place.
tFlushStep SetFlushStep(tFlushStep step)
{
    return gShowLayoutFlushStep.exchange(step);
}

bool CommitTemporaryFile(const QString& temporaryPath, const QString& targetPath, bool replace)
{
    // A file renamed into place before it is on the disk could be empty or
    // cut after a power cut, with the previous one gone.
    if (!ShowLayoutFlush(temporaryPath, false))
    {
        KV_ERR("Unable to flush %s: %s is left as it was", qPrintable(temporaryPath), qPrintable(targetPath));
        QFile::remove(temporaryPath);
        return false;
    }
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(targetPath);
    // The temporary file must lie in the same file system as the target, or the rename fails.
    // std::rename swaps an existing file in one step and returns 0 on success, while
    // ShowLayoutRenameNew returns true on success, hence the opposite tests.
    if (replace ? std::rename(from.constData(), to.constData()) != 0 : !ShowLayoutRenameNew(from, to))
    {
        KV_ERR("Unable to rename file %s to %s", qPrintable(temporaryPath), qPrintable(targetPath));
        QFile::remove(temporaryPath);
        return false;
    }
    const QString folder = QFileInfo(targetPath).absolutePath();
    // The rename changes the folder, not the file, so the folder needs its own flush. If that
    // fails there is no temporary file left to remove and the target already holds the new
    // content: false does not mean unchanged here.
    if (!ShowLayoutFlush(folder, true))
    {
        KV_ERR("Unable to flush the folder %s: %s may not outlive a power cut", qPrintable(folder),
               qPrintable(targetPath));
        return false;
    }
    return true;
}

bool CopyFileSafely(const QString& sourcePath, const QString& targetPath, bool replace)
{
    // Placing the copy beside the target keeps the later rename within one file system.
    const QString temporary = TemporaryArchivePath(QFileInfo(targetPath).absolutePath());
    // Without replace, an existing target is noticed only in CommitTemporaryFile, after the whole
    // copy has been made.
    if (!QFile::copy(sourcePath, temporary))
    {
        KV_ERR("Unable to copy file %s to %s", qPrintable(sourcePath), qPrintable(temporary));
        QFile::remove(temporary);
        return false;
    }
    return CommitTemporaryFile(temporary, targetPath, replace);
}

QFileInfoList ListShowArchives(const QString& folder)
{
    QFileInfoList shows;
    const QFileInfo root(folder);
    // A folder that does not exist gives an empty list, not an error. isDir looks through links,
    // so the starting folder may itself be a link; only links found below it are skipped.
    if (root.isDir())
        ShowLayoutListFolder(root.absoluteFilePath(), 0, shows);
    return shows;
}

bool EntriesStayInShowFolder(const QStringList& entryNames)
{
    // The slash is part of the prefix, so "Show/Scenes" passes and "Showroom/Scenes" does not. The
    // bare folder name is allowed separately below.
    const QString prefix = QLatin1String(cShowFolderName) + QLatin1Char('/');
    for (const QString& name : entryNames)
    {
        const QString safe = cArchiveExtractor::SafeRelativeName(name);
        // An absolute path is looked for in the name as the archive spells it, independently of
        // the cleaned form. An empty cleaned name is refused too. One bad entry refuses the whole
        // list, while an empty list passes, which ExtractShowArchive handles itself.
        if (safe.isEmpty() || name.startsWith(QLatin1Char('/')) ||
            (safe != QLatin1String(cShowFolderName) && !safe.startsWith(prefix)))
        {
            KV_ERR("Show archive entry outside \"%s\": %s", cShowFolderName, qPrintable(name));
            return false;
        }
    }
    return true;
}

namespace
{
// All three parameters have the same type, so a mix-up would compile: number of entries, bytes of
// one entry, then bytes of all entries together.
cArchiveManager::sExtractLimits ExtractLimits(long long entries, long long entryBytes, long long totalBytes)
{
    cArchiveManager::sExtractLimits limits;
    limits.mMaxEntries = entries;
    limits.mMaxEntryBytes = entryBytes;
    limits.mMaxTotalBytes = totalBytes;
    return limits;
}
} // namespace

cArchiveManager::sExtractLimits ShowExtractLimits()
{
    // At most 20000 entries, 64 MiB for one entry and 256 MiB in total, so four entries of the
    // largest size use up the whole allowance.
    return ExtractLimits(20000, 64LL * 1024 * 1024, 256LL * 1024 * 1024);
}

cArchiveManager::sExtractLimits SceneExtractLimits()
{
    // The limit for one entry equals the total, so a single entry may use all 16 MiB.
    return ExtractLimits(4, 16LL * 1024 * 1024, 16LL * 1024 * 1024);
}

namespace
{
// The files each section folder holds, as whole-name patterns; "%1" in a
// section's file name stands for any text.
QList<QPair<QString, QRegularExpression>> ShowLayoutFilePatterns()
{
    // A section with an empty file name contributes nothing through the table. If it gets no
    // pattern of its own here either, EntriesNoShowHolds reports its files and ExtractShowArchive
    // refuses the show.
    QList<QPair<QString, QRegularExpression>> patterns;
    auto add = [&patterns](const char* folder, const QString& pattern) {
        patterns.append({QLatin1String(folder), QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
    };
    auto addFile = [&add](const sShowSection& section) {
        if (!*section.mFiles)
            return;
        // "Custom%1.dat" splits into "Custom" and ".dat", which join to "Custom.*\.dat". That
        // matches "Custom3.dat" but not "MyCustom3.dat", as the pattern is anchored at both ends.
        // Escaping has to come before the join, or the ".*" would be escaped as well.
        QStringList parts = QString::fromLatin1(section.mFiles).split(QLatin1String("%1"));
        for (QString& part : parts)
            part = QRegularExpression::escape(part);
        add(section.mFolder, parts.join(QLatin1String(".*")));
    };
    addFile(kShowLayoutMixConfiguration);
    addFile(kShowLayoutInputConfiguration);
    for (const sShowSection& section : kShowLayoutSections)
        addFile(section);
    // The files of the sections that write more than their table entry names.
    add("Libraries", QStringLiteral("Library\\.dat"));
    // The number is required: "SurfaceScene12.dat" and "DedodUriScene3.tar.gz" match,
    // "SurfaceScene.dat" does not.
    add("Scenes", QStringLiteral("(DedodUri|Surface)Scene[0-9]+\\.(dat|tar\\.gz)"));
    add("Scenes", QStringLiteral(".*\\.cue"));
    add("Scenes", QStringLiteral("LastLoadedCuelist\\.dat"));
    add("Scenes", QStringLiteral("SceneUpdateFilters\\.dat"));
    add("ExternalScreen", QStringLiteral("ExternalScreenVGAOffset\\.dat"));
    return patterns;
}

// The names listed, with the count of those left out past the first few.
QString ShowLayoutNamed(const QStringList& names)
{
    // Keeps a trace short when an archive has thousands of bad entries: seven names print the
    // first five and "and 2 more".
    constexpr int cNamed = 5;
    QString text = QStringList(names.mid(0, cNamed)).join(QStringLiteral(", "));
    if (names.size() > cNamed)
        text += QStringLiteral(" and %1 more").arg(names.size() - cNamed);
    return text;
}
} // namespace

QStringList EntriesNoShowHolds(const QStringList& entryNames, const QStringList& extraFolders)
{
    // Built once, on the first call, and kept, since compiling the expressions for every archive
    // would be wasted work on a table that never changes.
    static const QList<QPair<QString, QRegularExpression>> patterns = ShowLayoutFilePatterns();
    const QString show = QLatin1String(cShowFolderName);
    QStringList foreign;
    for (const QString& name : entryNames)
    {
        // The number of parts gives the depth: one is "Show" itself, two is the version file or a
        // section folder, three is a file in such a folder. Anything deeper stays unheld, below an
        // extra folder too.
        const QStringList parts = cArchiveExtractor::SafeRelativeName(name).split(QLatin1Char('/'));
        bool held = false;
        if (parts.value(0) == show)
        {
            if (parts.size() == 1)
                held = true;
            else if (parts.size() == 2)
                held =
                    parts[1] == QLatin1String(cVersionFileName) || extraFolders.contains(parts[1]) ||
                    std::any_of(patterns.begin(), patterns.end(),
                                [&parts](const QPair<QString, QRegularExpression>& p) { return p.first == parts[1]; });
            else if (parts.size() == 3)
                held = extraFolders.contains(parts[1]) ||
                       std::any_of(patterns.begin(), patterns.end(),
                                   [&parts](const QPair<QString, QRegularExpression>& p) {
                                       // Folder and file name must fit the same pattern, so a file
                                       // name that is right for one section is refused in another
                                       // section's folder.
                                       return p.first == parts[1] && p.second.match(parts[2]).hasMatch();
                                   });
        }
        if (!held)
            foreign.append(name);
    }
    return foreign;
}

QStringList RepeatedEntries(const QStringList& entryNames)
{
    QSet<QString> seen;
    QStringList repeated;
    for (const QString& name : entryNames)
    {
        // Compares cleaned names, so two spellings that would be written to the same place count
        // as a repeat. A name that occurs three times is reported once.
        const QString written = cArchiveExtractor::SafeRelativeName(name);
        if (seen.contains(written))
        {
            if (!repeated.contains(written))
                repeated.append(written);
        }
        else
        {
            seen.insert(written);
        }
    }
    return repeated;
}

bool ExtractShowArchive(const QString& archivePath, const QString& folder, const QStringList& extraFolders)
{
    QStringList entries;
    // Listing applies the same limits as unpacking, so an oversized archive is turned away before
    // the name checks see it.
    if (!cArchiveExtractor::ListEntries(archivePath, ShowExtractLimits(), entries) || !EntriesStayInShowFolder(entries))
    {
        KV_ERR("Show archive %s refused", qPrintable(archivePath));
        return false;
    }
    // An empty list would pass every other check here, so it needs its own refusal.
    if (entries.isEmpty())
    {
        // A compressed file that holds no tar archive reads as one without
        // entries.
        KV_ERR("Show archive %s refused: it holds no entries (not a tar archive of a show)", qPrintable(archivePath));
        return false;
    }
    const QStringList repeated = RepeatedEntries(entries);
    if (!repeated.isEmpty())
    {
        KV_ERR("Show archive %s refused: it holds %s more than once", qPrintable(archivePath),
               qPrintable(ShowLayoutNamed(repeated)));
        return false;
    }
    const QStringList foreign = EntriesNoShowHolds(entries, extraFolders);
    if (!foreign.isEmpty())
    {
        KV_ERR("Show archive %s refused: it holds files no show holds: %s", qPrintable(archivePath),
               qPrintable(ShowLayoutNamed(foreign)));
        return false;
    }
    // The limits are passed again because unpacking reads the archive anew. Its result is returned
    // as it is.
    return cArchiveManager::Extract(archivePath, folder, ShowExtractLimits());
}
} // namespace ShowArchiveLayout
