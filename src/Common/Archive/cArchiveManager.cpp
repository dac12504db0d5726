/*
 * Packs folders or single files into ustar archives through libarchive, and passes extraction and
 * listing on to cArchiveExtractor. ArchiveDirectory walks the source, merges in held files, whose
 * content is in memory, derives the entry names and gives Archive two lists that match index by
 * index. Archive then writes one entry at a time: attributes are gathered first, then the header
 * goes out, then as many data bytes as the header announced. ArchiveFile takes the same steps for
 * one file. The writer has to be closed before an archive counts as complete, since closing writes
 * its end.
 */
#include "cArchiveManager.h"

#include "Common/Archive/cArchiveExtractor.h"
#include "Common/Archive/cArchiveProgressListener.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace
{
// The three values are the file type bits of st_mode, so archive_entry_set_filetype takes them
// without conversion.
constexpr UWORD cArchiveRegularEntry = 0x8000;
constexpr UWORD cArchiveLinkEntry = 0xA000;
constexpr UWORD cArchiveFolderEntry = 0x4000;

// Frees the writer on every early return. The result of archive_write_free is dropped here, so a
// run that must know whether its last bytes were written goes through CloseArchiveWriter first.
struct sArchiveWriteFree
{
    void operator()(archive* a) const { archive_write_free(a); }
};
struct sArchiveEntryFree
{
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};
using tArchiveWriter = std::unique_ptr<archive, sArchiveWriteFree>;
using tArchiveEntry = std::unique_ptr<archive_entry, sArchiveEntryFree>;

// libarchive returns null when it has recorded no error. The text belongs to the archive, so it
// has to be used before the writer is freed.
const char* ArchiveErrorText(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

// The limit counts encoded bytes, not characters: in UTF-8 a name of 10 umlauts counts as 20. A
// path of exactly cMaxPathBytes still passes.
bool ArchivePathTooLong(const QByteArray& path)
{
    return path.size() > cArchiveManager::cMaxPathBytes;
}

// A writer for a new archive with the kind's compression. Compression runs
// only in-process: a libarchive that would fall back to an external program
// is refused.
tArchiveWriter OpenArchiveWriter(const QByteArray& archivePath, cArchiveManager::eCompressionType compression)
{
    tArchiveWriter writer(archive_write_new());
    if (!writer)
        return nullptr;
    int result = ARCHIVE_OK;
    switch (compression)
    {
    case cArchiveManager::eCompressionBzip2:
        result = archive_write_add_filter_bzip2(writer.get());
        break;
    case cArchiveManager::eCompressionGzip:
        result = archive_write_add_filter_gzip(writer.get());
        break;
    default:
        result = archive_write_add_filter_none(writer.get());
        break;
    }
    // libarchive answers ARCHIVE_WARN, not a failure, when a filter would run an external program,
    // so anything but ARCHIVE_OK has to count as refused.
    if (result != ARCHIVE_OK)
    {
        KV_ERR("Compression is not available in this build: %s", ArchiveErrorText(writer.get()));
        return nullptr;
    }
    // Filter and format must be set before the open, and the open creates the file or empties an
    // existing one. From here on the old content at archivePath is gone.
    if (archive_write_set_format_ustar(writer.get()) != ARCHIVE_OK ||
        archive_write_open_filename(writer.get(), archivePath.constData()) != ARCHIVE_OK)
    {
        KV_ERR("Could not create archive %s: %s", archivePath.constData(), ArchiveErrorText(writer.get()));
        return nullptr;
    }
    return writer;
}

// What one source path gives its entry, from one or two statx calls: the
// same answers as GetFileType and GetFilePermissions, without a stat for
// every question asked.
struct sArchiveSourceInfo
{
    // Stays false when the path itself cannot be read; the other fields then hold only their
    // defaults.
    bool mValid = false;
    UWORD mType = cArchiveRegularEntry;
    UWORD mPermissions = 0;
    long long mSize = 0;
    uid_t mOwner = 0;
    gid_t mGroup = 0;
    time_t mAccessTime = 0;
    time_t mCreationTime = 0;
    time_t mModificationTime = 0;
};

// Looks at the path itself first and, if that is a link, at what it points to. A link to a regular
// file is described as that file, a link to a folder as a link, and a dangling link is still
// valid, but with no permission bits.
sArchiveSourceInfo ReadArchiveSourceInfo(const QByteArray& path)
{
    sArchiveSourceInfo info;
    struct statx own = {};
    if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &own) != 0)
        return info;
    // Starts as a copy of the path's own data, so a dangling link keeps the link's own owner and
    // times.
    struct statx target = own;
    const bool isLink = S_ISLNK(own.stx_mode);
    const bool targetKnown =
        !isLink || ::statx(AT_FDCWD, path.constData(), 0, STATX_BASIC_STATS | STATX_BTIME, &target) == 0;
    info.mValid = true;
    // The order decides the case: a link to a 120-byte file becomes a regular entry of size 120,
    // while a link to a folder fails this test and becomes a link entry of size 0. What is neither
    // file, link nor folder keeps the regular default, as in GetFileType.
    if (targetKnown && S_ISREG(target.stx_mode))
        info.mType = cArchiveRegularEntry;
    else if (isLink)
        info.mType = cArchiveLinkEntry;
    else if (S_ISDIR(own.stx_mode))
        info.mType = cArchiveFolderEntry;
    // Links and folders have no data behind their header, so their size must be 0.
    info.mSize = info.mType == cArchiveRegularEntry ? static_cast<long long>(target.stx_size) : 0;
    info.mOwner = target.stx_uid;
    info.mGroup = target.stx_gid;
    info.mAccessTime = target.stx_atime.tv_sec;
    // Not every file system records a birth time; the mask tells whether it was filled in, and the
    // change time stands in otherwise.
    info.mCreationTime = (target.stx_mask & STATX_BTIME) ? target.stx_btime.tv_sec : target.stx_ctime.tv_sec;
    info.mModificationTime = target.stx_mtime.tv_sec;
    if (!targetKnown)
        return info;
    const mode_t mode = target.stx_mode;
    UWORD user = 0;
    if (::geteuid() == target.stx_uid)
    {
        user = static_cast<UWORD>(mode & 0700);
    }
    else
    {
        // What the current user may do, as the system answers it.
        user |= ::access(path.constData(), R_OK) == 0 ? 0400 : 0;
        user |= ::access(path.constData(), W_OK) == 0 ? 0200 : 0;
        user |= ::access(path.constData(), X_OK) == 0 ? 0100 : 0;
    }
    // The masks drop the setuid, setgid and sticky bits. Example: another user's file with mode
    // 0644 that this user may only read gets 0400 from the access calls and 0044 from the mode, so
    // 0444 in all.
    info.mPermissions = static_cast<UWORD>(user | (mode & 0077));
    return info;
}

// Owner and group names are looked up once per id for a whole archive.
class cArchiveOwnerNames
{
public:
    // The reference points into the hash and may go stale with the next insertion, so a caller has
    // to use or copy the name at once, as BuildArchiveEntry does.
    const QByteArray& Owner(uid_t id)
    {
        auto it = mOwners.find(id);
        if (it == mOwners.end())
        {
            struct passwd entry = {};
            struct passwd* found = nullptr;
            char buffer[4096];
            QByteArray name;
            // An unknown id gives 0 with a null result. The empty name is cached as well, so an id
            // without a name is not looked up again for each file.
            if (::getpwuid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found)
                name = found->pw_name;
            it = mOwners.insert(id, name);
        }
        return it.value();
    }
    const QByteArray& Group(gid_t id)
    {
        auto it = mGroups.find(id);
        if (it == mGroups.end())
        {
            struct group entry = {};
            struct group* found = nullptr;
            char buffer[4096];
            QByteArray name;
            if (::getgrgid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found)
                name = found->gr_name;
            it = mGroups.insert(id, name);
        }
        return it.value();
    }

private:
    // Users and groups have separate tables because the same number can be both a user id and a
    // group id.
    QHash<uint, QByteArray> mOwners;
    QHash<uint, QByteArray> mGroups;
};

// readlink adds no terminator and cuts a long target without an error. A result that fills the
// whole buffer may therefore be cut and gives an empty array; the longest target accepted is 4095
// bytes.
QByteArray ReadSymLinkTarget(const QByteArray& path)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
    if (length < 0 || length >= target.size())
        return QByteArray();
    target.truncate(static_cast<int>(length));
    return target;
}

// Fills in the header fields only and writes nothing. The path is read just for a link's target,
// so a held file, which is always a regular entry, needs nothing on disk at that path. libarchive
// copies the strings, so the temporaries may go.
tArchiveEntry BuildArchiveEntry(const QByteArray& path, const sArchiveSourceInfo& info, const QByteArray& entryName,
                                cArchiveOwnerNames& names)
{
    tArchiveEntry entry(archive_entry_new());
    archive_entry_set_pathname(entry.get(), entryName.constData());
    archive_entry_set_size(entry.get(), info.mSize);
    archive_entry_set_uname(entry.get(), names.Owner(info.mOwner).constData());
    archive_entry_set_gname(entry.get(), names.Group(info.mGroup).constData());
    archive_entry_set_atime(entry.get(), info.mAccessTime, 0);
    archive_entry_set_birthtime(entry.get(), info.mCreationTime, 0);
    archive_entry_set_ctime(entry.get(), info.mCreationTime, 0);
    archive_entry_set_mtime(entry.get(), info.mModificationTime, 0);
    archive_entry_set_filetype(entry.get(), info.mType);
    // Replaces the permission bits alone and leaves the type set just before untouched.
    archive_entry_set_perm(entry.get(), info.mPermissions);
    if (info.mType == cArchiveLinkEntry)
        archive_entry_set_symlink(entry.get(), ReadSymLinkTarget(path).constData());
    return entry;
}

// Writes the opened file's data behind its header; false when the file could
// not be read in full.
bool WriteArchiveFileData(archive* writer, QFile& file, long long size, const std::function<void(long long)>& onPiece)
{
    // Never writes more than size bytes, the number the header announced: a file that grows
    // meanwhile is cut there, and one that shrinks makes the result false. A failed write gives
    // false too.
    char buffer[cArchiveManager::cDataPieceBytes];
    long long written = 0;
    while (written < size)
    {
        const qint64 wanted = qMin<long long>(sizeof buffer, size - written);
        const qint64 got = file.read(buffer, wanted);
        // 0 is an end of file before size was reached, a negative value a read error; both leave
        // the entry short.
        if (got <= 0)
        {
            KV_ERR("Could not read file %s", qPrintable(file.fileName()));
            return false;
        }
        if (archive_write_data(writer, buffer, static_cast<size_t>(got)) != got)
        {
            KV_ERR("Error writing archive data: %s", ArchiveErrorText(writer));
            return false;
        }
        written += got;
        // The callback may be empty, as when ArchiveFile passes nullptr.
        if (onPiece)
            onPiece(got);
    }
    return true;
}

// A held file as a file made by this program in its folder: the permissions
// its folder gives a new file, this program's owner, the folder's group
// where the folder passes its group on.
bool WriteHeldFile(archive* writer, const QByteArray& path, const QByteArray& entryName,
                   const cArchiveManager::sHeldFile& file, cArchiveOwnerNames& names,
                   const std::function<void(long long)>& onPiece)
{
    // The held file has no file of its own to ask, so its folder, which must exist on disk,
    // supplies the attributes.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    struct statx parent = {};
    if (::statx(AT_FDCWD, folder.constData(), 0, STATX_BASIC_STATS, &parent) != 0 || !S_ISDIR(parent.stx_mode))
    {
        KV_ERR("Could not read folder %s", folder.constData());
        return false;
    }
    sArchiveSourceInfo info;
    info.mValid = true;
    // Head and data are one file's content in two pieces, so the header announces their sum and
    // the loop below must write both, head first.
    info.mSize = file.mHead.size() + file.mData.size();
    info.mOwner = ::geteuid();
    info.mGroup = (parent.stx_mode & S_ISGID) ? parent.stx_gid : ::getegid();
    info.mAccessTime = info.mCreationTime = info.mModificationTime = time_t(file.mModified);
    // A new file gets no execute bits: a folder with 0755 gives 0644, one with 0700 gives 0600.
    info.mPermissions = static_cast<UWORD>(parent.stx_mode & 0666);
    tArchiveEntry entry = BuildArchiveEntry(path, info, entryName, names);
    const int headerResult = archive_write_header(writer, entry.get());
    if (headerResult != ARCHIVE_OK)
    {
        KV_ERR("Error %d writing archive header", headerResult);
        return false;
    }
    for (const QByteArray* piece : {&file.mHead, &file.mData})
    {
        if (piece->isEmpty())
            continue;
        if (archive_write_data(writer, piece->constData(), size_t(piece->size())) != piece->size())
        {
            KV_ERR("Error writing archive data: %s", ArchiveErrorText(writer));
            return false;
        }
        if (onPiece)
            onPiece(piece->size());
    }
    return true;
}

// Closing flushes the compressor and writes the end of the archive, so a full disk may show only
// here. The error text is read before the reset, which frees it; the writer is null afterwards.
bool CloseArchiveWriter(tArchiveWriter& writer)
{
    const bool closed = archive_write_close(writer.get()) == ARCHIVE_OK;
    if (!closed)
        KV_ERR("Error closing archive: %s", ArchiveErrorText(writer.get()));
    writer.reset();
    return closed;
}
}

// The suffix has no leading dot; ArchivePathWithSuffix adds it where needed.
QString cArchiveManager::GetCompleteSuffix(eCompressionType compression)
{
    switch (compression)
    {
    case eCompressionNone:
        return QStringLiteral("tar");
    case eCompressionBzip2:
        return QStringLiteral("tar") + QLatin1Char('.') + QStringLiteral("bz2");
    case eCompressionGzip:
        return QStringLiteral("tar") + QLatin1Char('.') + QStringLiteral("gz");
    }
    return QString();
}

// QFileInfo follows links, so the order matters: a link to a file answers isFile, and a link to a
// folder would also answer isDir, which is why isSymLink is asked before it. A path that does not
// exist ends as a regular entry.
UWORD cArchiveManager::GetFileType(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return cArchiveRegularEntry;
    if (info.isSymLink())
        return cArchiveLinkEntry;
    if (info.isDir())
        return cArchiveFolderEntry;
    return cArchiveRegularEntry;
}

UWORD cArchiveManager::GetFilePermissions(const QString& path)
{
    struct sPermissionBit
    {
        QFile::Permission mPermission;
        UWORD mBit;
    };
    // Qt writes its flags as hexadecimal digits (ReadUser is 0x0400) while a mode is octal, so a
    // cast would give wrong bits. ReadUser, WriteUser and ReadGroup together become 0640.
    static constexpr sPermissionBit cBits[] = {
        {QFile::ReadUser, 0400},  {QFile::WriteUser, 0200},  {QFile::ExeUser, 0100},
        {QFile::ReadGroup, 0040}, {QFile::WriteGroup, 0020}, {QFile::ExeGroup, 0010},
        {QFile::ReadOther, 0004}, {QFile::WriteOther, 0002}, {QFile::ExeOther, 0001},
    };
    const QFile::Permissions permissions = QFile::permissions(path);
    UWORD bits = 0;
    for (const sPermissionBit& bit : cBits)
        if (permissions & bit.mPermission)
            bits |= bit.mBit;
    return bits;
}

// The complete suffix is everything after the first dot of the file name, and all of it is
// replaced. With gzip, "backup.tar" loses "tar" and becomes "backup.tar.gz", and "data.v1.txt"
// becomes "data.tar.gz".
QString cArchiveManager::ArchivePathWithSuffix(const QString& archivePath, eCompressionType compression)
{
    QString path = archivePath;
    const QString current = QFileInfo(archivePath).completeSuffix();
    const QString wanted = GetCompleteSuffix(compression);
    if (current != wanted)
    {
        path.chop(current.size());
        // Chopping leaves the dot in place; a name without a suffix has none, so "notes" gets one
        // here before "tar.gz".
        if (!path.endsWith(QLatin1Char('.')))
            path += QLatin1Char('.');
        path += wanted;
    }
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The folder itself is not in the list, which is why ArchiveDirectory treats files directly below
// the root as a case of their own. Any earlier value of totalSize is overwritten.
QStringList cArchiveManager::GetRecursiveFilePathList(const QString& folder, long long& totalSize)
{
    QStringList paths;
    totalSize = 0;
    // No FollowSymlinks: a link to a folder is an entry of its own, never walked into.
    QDirIterator walk(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext())
    {
        walk.next();
        const QFileInfo info = walk.fileInfo();
        paths.append(info.absoluteFilePath());
        // Regular files and links to them carry data; see GetFileType.
        if (info.isFile())
            totalSize += info.size();
    }
    return paths;
}

// Gives one name per path in the same order, as Archive requires. A path outside base keeps its
// full form.
QStringList cArchiveManager::GetArchiveFilePathList(const QStringList& paths, QString base)
{
    // Without the slash, base "/data/app" would also match "/data/app2/x".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths)
        names.append(path.startsWith(base) ? path.mid(base.size()) : path);
    return names;
}

bool cArchiveManager::ArchiveDirectory(const QString& sourceFolder, const QString& archivePath,
                                       eCompressionType compression, cArchiveProgressListener* listener,
                                       const tHeldFiles& held)
{
    const QFileInfo source(sourceFolder);
    if (!source.isDir())
    {
        KV_ERR("Input directory %s does not exist", qPrintable(source.absoluteFilePath()));
        return false;
    }
    long long totalSize = 0;
    QStringList paths = GetRecursiveFilePathList(source.absoluteFilePath(), totalSize);
    // Each held file follows its folder's entry, in the order of its name.
    const QString root = source.absoluteFilePath();
    // The walk lists folders too, so a held file is also refused when a folder has its path. Two
    // entries with one name would otherwise end up in the archive.
    const QSet<QString> onDisk(paths.begin(), paths.end());
    QString lastFolder;
    int lastAt = -1;
    for (const auto& file : held)
    {
        if (onDisk.contains(file.first))
        {
            KV_ERR("A file to archive, %s, is both held and on disk", qPrintable(file.first));
            return false;
        }
        const QString folder = QFileInfo(file.first).absolutePath();
        if (folder != lastFolder)
        {
            lastFolder = folder;
            // The root has no entry, so -1 makes its first held file land at index 0. Any other
            // folder must be in the list, or the file would have no folder entry to follow.
            lastAt = folder == root ? -1 : paths.indexOf(folder);
            if (folder != root && lastAt < 0)
            {
                KV_ERR("No folder %s for a file to archive", qPrintable(folder));
                return false;
            }
        }
        // With "/r/b" at index 0 and "/r/b/z" at 1, the held files "/r/b/x" and "/r/b/y" go in at
        // 1 and 2, and "/r/b/z" moves to 3.
        paths.insert(++lastAt, file.first);
        // Held bytes are reported as progress like those from disk, so the total has to include
        // them.
        totalSize += file.second.mHead.size() + file.second.mData.size();
    }
    // The base is the source's parent, so names start with the source folder's own name:
    // "/data/app/a.txt" from source "/data/app" becomes "app/a.txt".
    const QStringList names = GetArchiveFilePathList(paths, QFileInfo(source.absoluteFilePath()).absolutePath());

    const QFileInfo archiveInfo(archivePath);
    // Comes after the walk and the checks on held files, so a refused call creates no folder.
    if (!QDir().mkpath(archiveInfo.absolutePath()))
    {
        KV_ERR("Archive destination doesn't exist. Failed to created it");
        return false;
    }
    return Archive(paths, totalSize, names, ArchivePathWithSuffix(archivePath, compression), compression, listener,
                   held);
}

// Returns true only if every entry and the final close succeeded. A source that cannot be read is
// skipped and the rest still archived, so false can come with a usable but incomplete archive,
// which stays on disk. The listener may be null; it gets Finished only if the writer could be
// opened.
bool cArchiveManager::Archive(const QStringList& paths, long long totalSize, const QStringList& entryNames,
                              const QString& archivePath, eCompressionType compression,
                              cArchiveProgressListener* listener, const tHeldFiles& held)
{
    if (paths.size() != entryNames.size())
    {
        KV_ERR("InputFilePathList count %d does not match ArchiveFilePathList count %d", int(paths.size()),
               int(entryNames.size()));
        return false;
    }
    const QByteArray encodedArchivePath = QFile::encodeName(archivePath);
    if (ArchivePathTooLong(encodedArchivePath))
    {
        KV_ERR("Path too long '%s'", encodedArchivePath.constData());
        return false;
    }
    tArchiveWriter writer = OpenArchiveWriter(encodedArchivePath, compression);
    if (!writer)
        return false;
    if (listener)
        listener->ProgressUpdate(0, totalSize);

    cArchiveOwnerNames ownerNames;
    long long done = 0;
    // Counts data bytes actually written. Skipped files add nothing, so done can end below
    // totalSize.
    const auto onPiece = [&](long long bytes) {
        done += bytes;
        if (listener)
            listener->ProgressUpdate(done, totalSize);
    };
    bool success = true;
    for (int i = 0; i < paths.size(); ++i)
    {
        const QString& path = paths[i];
        const QByteArray encodedPath = QFile::encodeName(path);
        const QByteArray entryName = QFile::encodeName(entryNames[i]);
        if (ArchivePathTooLong(encodedPath) || ArchivePathTooLong(entryName))
        {
            KV_ERR("Path too long '%s'", encodedPath.constData());
            success = false;
            continue;
        }
        // Asked before any look at the disk, where a held file does not exist and would count as
        // unreadable.
        const auto heldFile = held.find(path);
        if (heldFile != held.end())
        {
            // Unlike an unreadable file on disk, a held file that fails ends the whole run.
            if (!WriteHeldFile(writer.get(), encodedPath, entryName, heldFile->second, ownerNames, onPiece))
            {
                success = false;
                break;
            }
            continue;
        }
        const sArchiveSourceInfo info = ReadArchiveSourceInfo(encodedPath);
        const bool isFile = info.mType == cArchiveRegularEntry;
        // The file is opened before its header goes out: a header without its
        // data would unpack as a file of zeros.
        QFile file(path);
        // Links and folders are never opened. For a link to a regular file the open follows the
        // link, which matches the size and type ReadArchiveSourceInfo took from its target.
        if (!info.mValid || (isFile && !file.open(QIODevice::ReadOnly)))
        {
            KV_ERR("Could not open file %s", encodedPath.constData());
            success = false;
            continue;
        }
        tArchiveEntry entry = BuildArchiveEntry(encodedPath, info, entryName, ownerNames);
        const int headerResult = archive_write_header(writer.get(), entry.get());
        if (headerResult != ARCHIVE_OK)
        {
            KV_ERR("Error %d writing archive header", headerResult);
            success = false;
            // After ARCHIVE_FATAL the writer can take no more entries; after other results the
            // next one is tried.
            if (headerResult == ARCHIVE_FATAL)
                break;
            continue;
        }
        // The size is read back from the entry, so data and header agree. If the data falls short
        // the loop goes on, because libarchive fills up the unfinished entry before the next
        // header.
        if (isFile && !WriteArchiveFileData(writer.get(), file, archive_entry_size(entry.get()), onPiece))
            success = false;
    }
    if (!CloseArchiveWriter(writer))
        success = false;
    if (listener)
        listener->Finished();
    return success;
}

// Puts the archive beside the source: "/data/log.txt" with gzip gives "/data/log.tar.gz" holding
// "log.txt". Failures are only traced, as there is no result.
void cArchiveManager::ArchiveFile(const QString& filePath, eCompressionType compression)
{
    const QString archivePath = ArchivePathWithSuffix(filePath, compression);
    const QByteArray encodedArchivePath = QFile::encodeName(archivePath);
    const QByteArray encodedPath = QFile::encodeName(filePath);
    if (ArchivePathTooLong(encodedArchivePath) || ArchivePathTooLong(encodedPath))
    {
        KV_ERR("Path too long '%s'", encodedPath.constData());
        return;
    }
    const sArchiveSourceInfo info = ReadArchiveSourceInfo(encodedPath);
    // Opened before the writer, so an unreadable source neither creates an archive nor empties an
    // existing one.
    QFile file(filePath);
    if (!info.mValid || !file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", encodedPath.constData());
        return;
    }
    tArchiveWriter writer = OpenArchiveWriter(encodedArchivePath, compression);
    if (!writer)
        return;
    cArchiveOwnerNames ownerNames;
    tArchiveEntry entry =
        BuildArchiveEntry(encodedPath, info, QFile::encodeName(QFileInfo(filePath).fileName()), ownerNames);
    const int headerResult = archive_write_header(writer.get(), entry.get());
    if (headerResult != ARCHIVE_OK)
        KV_ERR("Error %d writing archive header", headerResult);
    else
        WriteArchiveFileData(writer.get(), file, archive_entry_size(entry.get()), nullptr);
    CloseArchiveWriter(writer);
}

bool cArchiveManager::Extract(const QString& archivePath, const QString& outputFolder)
{
    return Extract(archivePath, outputFolder, sExtractLimits());
}

bool cArchiveManager::Extract(const QString& archivePath, const QString& outputFolder, const sExtractLimits& limits)
{
    // Each call gets a fresh extractor, because its byte count and its record of links and folders
    // belong to one archive and one target.
    return cArchiveExtractor(limits).Extract(archivePath, outputFolder);
}

QStringList cArchiveManager::GetFileList(const QString& archivePath)
{
    return cArchiveExtractor::ListEntries(archivePath);
}
