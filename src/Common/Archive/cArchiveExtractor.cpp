/*
 * Unpacks a tar archive, plain or compressed, below one target folder and refuses entries whose
 * name, link or path would lead out of it. Extract resets the state of the run and passes each
 * header to ExtractEntry, which makes its checks, writes through libarchive and reports the
 * outcome to EntryWritten. Three sets of paths relative to the target carry knowledge from entry
 * to entry: links written, folders found free of links, and folders that accepted link targets
 * pass through. Listing needs no target and leaves those sets alone.
 */
#include "cArchiveExtractor.h"

#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace
{
// Permissions and times only. Absolute names are refused before libarchive
// sees them, because each entry is given the target's absolute path as its
// prefix. Links in the paths are checked here rather than by libarchive,
// which would look at every folder of every entry's full path again.
constexpr int cExtractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT;

// libarchive returns null when no error text is set, and null must not reach a %s.
const char* ExtractorErrorText(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}

enum eExtractorPathKind
{
    eExtractorPathMissing,
    eExtractorPathFolder,
    eExtractorPathLink,
    eExtractorPathOther,
    // lstat failed for a reason other than absence, so what lies there is unknown;
    // FolderPassesNoLink treats it like a link.
    eExtractorPathUnreadable,
};

eExtractorPathKind ExtractorPathKind(const QString& path)
{
    // lstat describes a link itself, where stat would follow it and report what it points to.
    struct stat info;
    // ENOTDIR means that something above the path is not a folder, so nothing can exist at the
    // path itself.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? eExtractorPathMissing : eExtractorPathUnreadable;
    if (S_ISLNK(info.st_mode))
        return eExtractorPathLink;
    return S_ISDIR(info.st_mode) ? eExtractorPathFolder : eExtractorPathOther;
}

// "a/b/c" gives "a/b". A name without a slash gives an empty string, which stands for the target
// folder and is accepted by FolderPassesNoLink.
QString ExtractorParentFolder(const QString& relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}
}

cArchiveExtractor::cArchiveExtractor(const cArchiveManager::sExtractLimits& limits)
    : mLimits(limits)
{
}

// Brings a name to one spelling, because the path sets compare plain strings: "./a//b/." becomes
// "a/b". A ".." is refused wherever it stands, even in "a/../b". An empty result means either a
// refusal or the target folder itself; ExtractEntry tells the two apart.
QString cArchiveExtractor::SafeRelativeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')))
        return QString();
    QStringList kept;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
    {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            kept.append(part);
    }
    return kept.join(QLatin1Char('/'));
}

// Tests a folder one prefix at a time, for "a/b/c" first "a", then "a/b", then the whole. A link
// written in this run, a link on disk or an unreadable prefix makes it false. Accepted prefixes
// are remembered, so many entries in one folder cost few lstat calls.
bool cArchiveExtractor::FolderPassesNoLink(const QString& folder)
{
    if (folder.isEmpty() || mRealFolders.contains(folder))
        return true;
    // Below a folder that does not exist yet nothing exists either: libarchive
    // makes them all as real folders.
    bool missing = false;
    // The loop has no condition of its own: when no slash is left, end is -1, the prefix is the
    // whole folder, and that round returns.
    for (int end = folder.indexOf(QLatin1Char('/'));; end = folder.indexOf(QLatin1Char('/'), end + 1))
    {
        const QString prefix = end < 0 ? folder : folder.left(end);
        if (mLinks.contains(prefix))
            return false;
        if (!missing && !mRealFolders.contains(prefix))
        {
            switch (ExtractorPathKind(mTarget + QLatin1Char('/') + prefix))
            {
            case eExtractorPathLink:
            case eExtractorPathUnreadable:
                return false;
            case eExtractorPathMissing:
                missing = true;
                break;
            case eExtractorPathOther:
                // libarchive replaces a file in the way by a real folder.
                missing = true;
                if (end < 0)
                    return true;
                // Skips the insert below, as this prefix still holds a file; the longer prefixes
                // count as missing.
                continue;
            case eExtractorPathFolder:
                break;
            }
        }
        // Missing folders are recorded as well. Should a link be written at one later,
        // EntryWritten takes it out again.
        mRealFolders.insert(prefix);
        if (end < 0)
            return true;
    }
}

// The set answers for links of this run without touching the disk; lstat finds those that were
// there before. A path that cannot be examined counts as no link here.
bool cArchiveExtractor::IsLink(const QString& relative) const
{
    return mLinks.contains(relative) || ExtractorPathKind(mTarget + QLatin1Char('/') + relative) == eExtractorPathLink;
}

// Follows the link's text from the folder that holds the link. For "a/b/l" with the text "../c/d"
// the path goes from a/b to a, then a/c, which is checked as a folder passed through, then a/c/d.
// The caller must have checked the link's own parent folder already.
bool cArchiveExtractor::LinkTargetStaysInside(const QString& relativeName, const QString& linkTarget)
{
    if (linkTarget.isEmpty() || linkTarget.startsWith(QLatin1Char('/')))
        return false;
    QStringList path = relativeName.split(QLatin1Char('/'));
    path.removeLast();
    QStringList parts = linkTarget.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    QStringList traversed;
    for (int i = 0; i < parts.size(); ++i)
    {
        if (parts[i] == QLatin1String(".."))
        {
            // An empty path is the target itself, so one more ".." would leave it: "../x" is
            // refused for a link at the top level.
            if (path.isEmpty())
                return false;
            // Dropping the last name equals ".." on disk only because that name is no link: the
            // starting folders were checked by the caller, the appended ones below. Through a
            // link, ".." would lead to the parent of the link's destination.
            path.removeLast();
            continue;
        }
        path.append(parts[i]);
        const QString current = path.join(QLatin1Char('/'));
        if (i + 1 < parts.size())
        {
            // Passed through on the way: it must be a real folder or nothing.
            if (!FolderPassesNoLink(current))
                return false;
            traversed.append(current);
        }
        else if (!mLinks.contains(current) && IsLink(current))
        {
            // A link of the target's own has not been checked.
            return false;
        }
    }
    // Recorded only once the whole text is accepted, so a refused link leaves no trace.
    // ExtractEntry then refuses to put a link at these folders: a link to "d/../x" would lead
    // elsewhere if d became a link afterwards.
    for (const QString& folder : qAsConst(traversed))
        mLinkTraversed.insert(folder);
    return true;
}

// Keeps the path sets in step with the disk, so that the checks on the next entry see what this
// one changed. isLink means a symbolic link; hard links come in with both flags false.
void cArchiveExtractor::EntryWritten(const QString& relative, bool isLink, bool isFolder)
{
    if (!isLink)
    {
        // A file or folder written here has taken the place of any earlier link.
        mLinks.remove(relative);
        if (isFolder)
            mRealFolders.insert(relative);
        return;
    }
    mLinks.insert(relative);
    // What was a folder here is a link now.
    const QString below = relative + QLatin1Char('/');
    for (auto it = mRealFolders.begin(); it != mRealFolders.end();)
    {
        // With "a" now a link, "a" and "a/b" are dropped but "ab" stays, thanks to the slash in
        // below.
        if (*it == relative || it->startsWith(below))
            it = mRealFolders.erase(it);
        else
            ++it;
    }
}

// The caller owns the returned reader and must free it with archive_read_free. On failure the
// reader is freed here and null is returned.
archive* cArchiveExtractor::OpenReader(const QString& archivePath)
{
    archive* reader = archive_read_new();
    if (!reader)
        return nullptr;
    // A libarchive that would decompress through an external program answers
    // ARCHIVE_WARN here; that is refused.
    if (archive_read_support_format_tar(reader) != ARCHIVE_OK ||
        archive_read_support_filter_gzip(reader) != ARCHIVE_OK ||
        archive_read_support_filter_bzip2(reader) != ARCHIVE_OK)
    {
        KV_ERR("In-process tar, gzip and bzip2 reading is not available: %s", ExtractorErrorText(reader));
        archive_read_free(reader);
        return nullptr;
    }
    const QByteArray encoded = QFile::encodeName(archivePath);
    if (encoded.size() > cArchiveManager::cMaxPathBytes ||
        archive_read_open_filename(reader, encoded.constData(), cArchiveManager::cReadBlockBytes) != ARCHIVE_OK)
    {
        // The reason: a file that holds no tar archive (a gzip of something
        // else, say) is refused here, as an unrecognised format.
        KV_ERR("Could not open tar file %s: %s", encoded.constData(), ExtractorErrorText(reader));
        archive_read_free(reader);
        return nullptr;
    }
    return reader;
}

// Uses the default limits and drops the success flag: an archive that fails midway gives the names
// read up to then.
QStringList cArchiveExtractor::ListEntries(const QString& archivePath)
{
    QStringList names;
    ListEntries(archivePath, cArchiveManager::sExtractLimits(), names);
    return names;
}

// Gives the names as stored, not brought to the form SafeRelativeName makes. False means that a
// limit was passed or the archive could not be read to its end; names then keeps what was gathered
// so far.
bool cArchiveExtractor::ListEntries(const QString& archivePath, const cArchiveManager::sExtractLimits& limits,
                                    QStringList& names)
{
    names.clear();
    archive* reader = OpenReader(archivePath);
    if (!reader)
        return false;
    bool within = true;
    long long announced = 0;
    archive_entry* entry = nullptr;
    int header = ARCHIVE_OK;
    // A header that comes with a mere warning also ends this loop and counts as an error below,
    // whereas Extract carries on after one.
    while ((header = archive_read_next_header(reader, &entry)) == ARCHIVE_OK)
    {
        if (names.size() >= limits.mMaxEntries)
        {
            KV_ERR("Archive %s holds more than %lld entries: refused", qPrintable(archivePath), limits.mMaxEntries);
            within = false;
            break;
        }
        const long long size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        // Subtracting from the limit avoids an overflow in the sum. With 100 bytes allowed and 70
        // announced, an entry of 40 is refused because 40 > 30.
        if (size > limits.mMaxEntryBytes || size > limits.mMaxTotalBytes - announced)
        {
            KV_ERR("Archive %s would unpack to more than its limits (%lld bytes an entry, %lld in all): refused",
                   qPrintable(archivePath), limits.mMaxEntryBytes, limits.mMaxTotalBytes);
            within = false;
            break;
        }
        announced += size;
        const char* name = archive_entry_pathname(entry);
        names.append(QFile::decodeName(name ? name : ""));
        // A file cut short ends inside an entry: its reason is known here,
        // and gone by the next header.
        if (archive_read_data_skip(reader) != ARCHIVE_OK)
        {
            KV_ERR("Error reading %s of %s: %s", qPrintable(names.last()), qPrintable(archivePath),
                   ExtractorErrorText(reader));
            within = false;
            break;
        }
    }
    // within comes first so that a stop already reported above is not reported again as a header
    // error.
    if (within && header != ARCHIVE_EOF)
    {
        KV_ERR("Error reading header of %s: %s", qPrintable(archivePath), ExtractorErrorText(reader));
        within = false;
    }
    if (archive_read_free(reader) != ARCHIVE_OK)
        KV_ERR("Could not release tar file %s", qPrintable(archivePath));
    return within;
}

// True only if no step failed. A refused entry makes the result false but the following ones are
// still extracted; a stop ends the run. What was written before a failure stays on disk.
bool cArchiveExtractor::Extract(const QString& archivePath, const QString& outputFolder)
{
    mTotalBytes = 0;
    if (!QDir().mkpath(outputFolder))
    {
        KV_ERR("Could not make output directory %s", qPrintable(QFileInfo(outputFolder).absoluteFilePath()));
        return false;
    }
    // The target without any link in its path: links above the target are
    // the user's, and only what lies below it is checked.
    mTarget = QFileInfo(outputFolder).canonicalFilePath();
    // The sets hold paths relative to the previous target and mean nothing for this one.
    mLinks.clear();
    mRealFolders.clear();
    mLinkTraversed.clear();
    // canonicalFilePath gives an empty string for a path that does not exist.
    if (mTarget.isEmpty())
    {
        KV_ERR("Could not make output directory %s", qPrintable(QFileInfo(outputFolder).absoluteFilePath()));
        return false;
    }
    archive* reader = OpenReader(archivePath);
    if (!reader)
        return false;
    archive* writer = archive_write_disk_new();
    archive_write_disk_set_options(writer, cExtractFlags);

    bool success = true;
    for (long long entries = 0;; ++entries)
    {
        archive_entry* entry = nullptr;
        const int headerResult = archive_read_next_header(reader, &entry);
        // Tested before the entry limit, so an archive with exactly the allowed number of entries
        // passes.
        if (headerResult == ARCHIVE_EOF)
            break;
        if (entries >= mLimits.mMaxEntries)
        {
            KV_ERR("Archive %s holds more than %lld entries: extraction stopped", qPrintable(archivePath),
                   mLimits.mMaxEntries);
            success = false;
            break;
        }
        if (headerResult != ARCHIVE_OK)
            KV_ERR("Error reading header: %s", ExtractorErrorText(reader));
        // libarchive's codes are negative and fall with severity: below ARCHIVE_WARN lie failed
        // and fatal. After a warning the entry is still extracted.
        if (headerResult < ARCHIVE_WARN)
        {
            KV_ERR("Fatal error");
            success = false;
            break;
        }
        const eEntryResult result = ExtractEntry(reader, writer, entry);
        if (result != eEntryWritten)
            success = false;
        if (result == eEntryStop)
            break;
    }
    // Closing the disk writer applies folder permissions and times that were put off until the
    // contents were in place, so an error can still appear after the last entry.
    if (archive_write_close(writer) != ARCHIVE_OK)
    {
        KV_ERR("Error finishing extraction: %s", ExtractorErrorText(writer));
        success = false;
    }
    archive_write_free(writer);
    archive_read_free(reader);
    return success;
}

// Makes its checks before it changes anything on disk. Refused skips this entry alone; Stop tells
// Extract to give up the rest.
cArchiveExtractor::eEntryResult cArchiveExtractor::ExtractEntry(archive* reader, archive* writer, archive_entry* entry)
{
    const char* rawName = archive_entry_pathname(entry);
    const QString name = QFile::decodeName(rawName ? rawName : "");
    const QString relative = SafeRelativeName(name);
    if (relative.isEmpty())
    {
        // "." itself names the target, which exists already.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !name.contains(QLatin1String("..")))
            return eEntryWritten;
        KV_ERR("Refused archive entry outside the target folder: %s", qPrintable(name));
        return eEntryRefused;
    }

    // Asked before the type, because libarchive marks a hard link by this name and not by a file
    // type of its own.
    const char* hardLink = archive_entry_hardlink(entry);
    const mode_t type = archive_entry_filetype(entry);
    if (hardLink)
    {
        // A hard link names its target from the root of the archive, not from the entry's folder
        // as a symbolic link does, so it is checked like an entry name.
        const QString linkRelative = SafeRelativeName(QFile::decodeName(hardLink));
        // A second name for a link would read the link's text from another
        // folder, so hard links to links are refused as well.
        if (linkRelative.isEmpty() || !FolderPassesNoLink(ExtractorParentFolder(linkRelative)) || IsLink(linkRelative))
        {
            KV_ERR("Refused archive link leading outside the target folder: %s", qPrintable(name));
            return eEntryRefused;
        }
        // Made absolute like the entry's own path; a relative name would be looked up from the
        // working directory.
        archive_entry_set_hardlink(entry, QFile::encodeName(mTarget + QLatin1Char('/') + linkRelative).constData());
    }
    else if (type == AE_IFLNK)
    {
        const char* linkTarget = archive_entry_symlink(entry);
        // The order matters: LinkTargetStaysInside relies on the parent folder having been checked
        // just before it.
        if (mLinkTraversed.contains(relative) || !FolderPassesNoLink(ExtractorParentFolder(relative)) ||
            !LinkTargetStaysInside(relative, QFile::decodeName(linkTarget ? linkTarget : "")))
        {
            KV_ERR("Refused archive link leading outside the target folder: %s", qPrintable(name));
            return eEntryRefused;
        }
    }
    else if (type != AE_IFREG && type != AE_IFDIR)
    {
        KV_ERR("Refused archive entry that is not a file, folder or link: %s", qPrintable(name));
        return eEntryRefused;
    }

    const long long size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
    // Refuses on the announced size before a byte is written; CopyData counts again as the data
    // arrives.
    if (size > mLimits.mMaxEntryBytes || size > mLimits.mMaxTotalBytes - mTotalBytes)
    {
        KV_ERR("Refused archive entry larger than allowed (%lld bytes): %s", size, qPrintable(name));
        return eEntryStop;
    }

    const QByteArray fullPath = QFile::encodeName(mTarget + QLatin1Char('/') + relative);
    // Measured after encoding, since a single character can take several bytes.
    if (fullPath.size() > cArchiveManager::cMaxPathBytes)
    {
        KV_ERR("Path too long '%s'", fullPath.constData());
        return eEntryRefused;
    }
    // Has to come before the IsLink and unlink calls below, which would otherwise reach the entry
    // through a link in its path.
    if (!FolderPassesNoLink(ExtractorParentFolder(relative)))
    {
        KV_ERR("Refused archive entry that passes through a link or an unreadable folder: %s", qPrintable(name));
        return eEntryRefused;
    }
    // libarchive would take over a folder that a link there leads to; other
    // kinds of entry replace a link in their way by themselves.
    if (type == AE_IFDIR && !hardLink && IsLink(relative) && ::unlink(fullPath.constData()) != 0)
    {
        KV_ERR("Could not replace the link %s", qPrintable(name));
        return eEntryRefused;
    }
    archive_entry_set_pathname(entry, fullPath.constData());
    // Drops the set-user-ID, set-group-ID and sticky bits: 04755 becomes 0755.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);

    const int headerResult = archive_write_header(writer, entry);
    if (headerResult != ARCHIVE_OK)
        KV_ERR("Error extracting %s: %s", qPrintable(name), ExtractorErrorText(writer));
    if (headerResult == ARCHIVE_FATAL)
    {
        KV_ERR("Fatal error");
        return eEntryStop;
    }
    // The writer could not make this entry, but later ones may still work. A warning falls through
    // and counts as written.
    if (headerResult == ARCHIVE_FAILED)
        return eEntryRefused;
    // Waits for the header to succeed, as a refused entry must not be recorded. The disk has
    // changed from here on, even if copying the data fails.
    EntryWritten(relative, type == AE_IFLNK && !hardLink, type == AE_IFDIR && !hardLink);

    eEntryResult result = eEntryWritten;
    // A hard link shares the contents of the file it names, so there is nothing to copy.
    if (size > 0 && !hardLink)
        result = CopyData(reader, writer, name);
    // Runs after a failed copy too, to close the file; the failure in result is kept.
    const int finishResult = archive_write_finish_entry(writer);
    if (finishResult < ARCHIVE_WARN)
    {
        KV_ERR("Error extracting %s: %s", qPrintable(name), ExtractorErrorText(writer));
        KV_ERR("Fatal error");
        return eEntryStop;
    }
    return result;
}

// Copies block by block until the reader reports the end of the entry. Each block carries its
// offset, so gaps in a sparse file are passed on as gaps.
cArchiveExtractor::eEntryResult cArchiveExtractor::CopyData(archive* reader, archive* writer, const QString& name)
{
    long long entryBytes = 0;
    for (;;)
    {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int readResult = archive_read_data_block(reader, &block, &size, &offset);
        if (readResult == ARCHIVE_EOF)
            return eEntryWritten;
        if (readResult < ARCHIVE_WARN)
        {
            KV_ERR("Error reading %s: %s", qPrintable(name), ExtractorErrorText(reader));
            KV_ERR("Fatal error");
            return eEntryStop;
        }
        entryBytes += static_cast<long long>(size);
        mTotalBytes += static_cast<long long>(size);
        // Tested before the write, so the block that passes a limit does not reach the disk,
        // though earlier blocks of the file remain. mTotalBytes runs on across entries, entryBytes
        // starts anew.
        if (entryBytes > mLimits.mMaxEntryBytes || mTotalBytes > mLimits.mMaxTotalBytes)
        {
            KV_ERR("Refused archive entry larger than allowed: %s", qPrintable(name));
            return eEntryStop;
        }
        if (archive_write_data_block(writer, block, size, offset) < ARCHIVE_WARN)
        {
            KV_ERR("Error extracting %s: %s", qPrintable(name), ExtractorErrorText(writer));
            KV_ERR("Fatal error");
            return eEntryStop;
        }
    }
}
