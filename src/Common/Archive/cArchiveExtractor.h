#pragma once

// Unpacks one tar archive (uncompressed, gzip or bzip2) below a target folder
// and nowhere else: entries that are absolute, climb out with "..", lead out
// through a link or are not plain files, folders or links are refused, and
// an entry or archive beyond the size limits stops the extraction. Only
// permission bits and times are restored; never owners, ACLs, extended
// attributes or file flags.

#include "Common/Archive/cArchiveManager.h"

#include <QString>
#include <QStringList>

struct archive;
struct archive_entry;

class cArchiveExtractor
{
public:
    explicit cArchiveExtractor(const cArchiveManager::sExtractLimits& limits);

    bool Extract(const QString& archivePath, const QString& outputFolder);
    static QStringList ListEntries(const QString& archivePath);

    // The entry name relative to the target with "." parts removed, or empty
    // when the name is absolute, empty or climbs out of the target.
    static QString SafeRelativeName(const QString& name);
    // True when a link at relativeName pointing at target stays inside.
    static bool LinkTargetStaysInside(const QString& relativeName, const QString& target);

private:
    enum eEntryResult
    {
        eEntryWritten,
        eEntryRefused,
        eEntryStop,
    };

    // A reader that understands tar with no, gzip or bzip2 compression, all
    // in-process; null (traced) when the file cannot be opened as such.
    static archive* OpenReader(const QString& archivePath);
    eEntryResult ExtractEntry(archive* reader, archive* writer, archive_entry* entry, const QString& target);
    eEntryResult CopyData(archive* reader, archive* writer, const QString& name);

    cArchiveManager::sExtractLimits mLimits;
    long long mTotalBytes = 0;
};
