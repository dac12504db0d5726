#include "cArchiveExtractor.h"

#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

namespace
{
// Permissions and times only; every path is checked against symbolic links
// and "..". Absolute names are refused before libarchive sees them, because
// each entry is given the target's absolute path as its prefix.
constexpr int cExtractFlags =
    ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT;

const char* ExtractorErrorText(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "unknown error";
}
}

cArchiveExtractor::cArchiveExtractor(const cArchiveManager::sExtractLimits& limits)
    : mLimits(limits)
{
}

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

bool cArchiveExtractor::LinkTargetStaysInside(const QString& relativeName, const QString& target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    const int slash = relativeName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : relativeName.left(slash + 1);
    const QString resolved = QDir::cleanPath(folder + target);
    return resolved != QLatin1String("..") && !resolved.startsWith(QLatin1String("../")) &&
           !resolved.startsWith(QLatin1Char('/'));
}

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
        KV_ERR("Could not open tar file %s", encoded.constData());
        archive_read_free(reader);
        return nullptr;
    }
    return reader;
}

QStringList cArchiveExtractor::ListEntries(const QString& archivePath)
{
    QStringList names;
    archive* reader = OpenReader(archivePath);
    if (!reader)
        return names;
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
    {
        const char* name = archive_entry_pathname(entry);
        names.append(QFile::decodeName(name ? name : ""));
        archive_read_data_skip(reader);
    }
    if (archive_read_free(reader) != ARCHIVE_OK)
        KV_ERR("Could not release tar file %s", qPrintable(archivePath));
    return names;
}

bool cArchiveExtractor::Extract(const QString& archivePath, const QString& outputFolder)
{
    mTotalBytes = 0;
    if (!QDir().mkpath(outputFolder))
    {
        KV_ERR("Could not make output directory %s", qPrintable(QFileInfo(outputFolder).absoluteFilePath()));
        return false;
    }
    // The target without any link in its path, so the link checks of every
    // entry's full path do not trip over the target's own location.
    const QString target = QFileInfo(outputFolder).canonicalFilePath();
    if (target.isEmpty())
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
    for (;;)
    {
        archive_entry* entry = nullptr;
        const int headerResult = archive_read_next_header(reader, &entry);
        if (headerResult == ARCHIVE_EOF)
            break;
        if (headerResult != ARCHIVE_OK)
            KV_ERR("Error reading header: %s", ExtractorErrorText(reader));
        if (headerResult < ARCHIVE_WARN)
        {
            KV_ERR("Fatal error");
            success = false;
            break;
        }
        const eEntryResult result = ExtractEntry(reader, writer, entry, target);
        if (result != eEntryWritten)
            success = false;
        if (result == eEntryStop)
            break;
    }
    if (archive_write_close(writer) != ARCHIVE_OK)
    {
        KV_ERR("Error finishing extraction: %s", ExtractorErrorText(writer));
        success = false;
    }
    archive_write_free(writer);
    archive_read_free(reader);
    return success;
}

cArchiveExtractor::eEntryResult cArchiveExtractor::ExtractEntry(archive* reader, archive* writer, archive_entry* entry,
                                                                const QString& target)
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

    const char* hardLink = archive_entry_hardlink(entry);
    const mode_t type = archive_entry_filetype(entry);
    if (hardLink)
    {
        const QString linkRelative = SafeRelativeName(QFile::decodeName(hardLink));
        if (linkRelative.isEmpty())
        {
            KV_ERR("Refused archive link leading outside the target folder: %s", qPrintable(name));
            return eEntryRefused;
        }
        archive_entry_set_hardlink(entry, QFile::encodeName(target + QLatin1Char('/') + linkRelative).constData());
    }
    else if (type == AE_IFLNK)
    {
        const char* linkTarget = archive_entry_symlink(entry);
        if (!LinkTargetStaysInside(relative, QFile::decodeName(linkTarget ? linkTarget : "")))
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
    if (size > mLimits.mMaxEntryBytes || size > mLimits.mMaxTotalBytes - mTotalBytes)
    {
        KV_ERR("Refused archive entry larger than allowed (%lld bytes): %s", size, qPrintable(name));
        return eEntryStop;
    }

    const QByteArray fullPath = QFile::encodeName(target + QLatin1Char('/') + relative);
    if (fullPath.size() > cArchiveManager::cMaxPathBytes)
    {
        KV_ERR("Path too long '%s'", fullPath.constData());
        return eEntryRefused;
    }
    archive_entry_set_pathname(entry, fullPath.constData());
    archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);

    const int headerResult = archive_write_header(writer, entry);
    if (headerResult != ARCHIVE_OK)
        KV_ERR("Error extracting %s: %s", qPrintable(name), ExtractorErrorText(writer));
    if (headerResult == ARCHIVE_FATAL)
    {
        KV_ERR("Fatal error");
        return eEntryStop;
    }
    if (headerResult == ARCHIVE_FAILED)
        return eEntryRefused;

    eEntryResult result = eEntryWritten;
    if (size > 0 && !hardLink)
        result = CopyData(reader, writer, name);
    const int finishResult = archive_write_finish_entry(writer);
    if (finishResult < ARCHIVE_WARN)
    {
        KV_ERR("Error extracting %s: %s", qPrintable(name), ExtractorErrorText(writer));
        KV_ERR("Fatal error");
        return eEntryStop;
    }
    return result;
}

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
