#pragma once

// Unpacks one tar archive (uncompressed, gzip or bzip2) below a target folder
// and nowhere else: entries that are absolute, climb out with "..", pass
// through a link (the archive's own or one already in the target) or are not
// plain files, folders or links are refused, and so are links that lead out;
// an entry or archive beyond the size limits stops the extraction. Only
// permission bits and times are restored; never owners, ACLs, extended
// attributes or file flags.

#include "Common/Archive/cArchiveManager.h"

#include <QSet>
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
    // The names of the entries, read from their headers alone; false, traced,
    // as soon as the archive holds more entries, or its headers announce more
    // bytes, than the limits allow, or it cannot be read: an archive that
    // would unpack beyond them is refused before any of it is unpacked.
    static bool ListEntries(const QString& archivePath, const cArchiveManager::sExtractLimits& limits,
                            QStringList& names);

    // The entry name relative to the target with "." parts removed, or empty
    // when the name is absolute, empty or climbs out of the target.
    static QString SafeRelativeName(const QString& name);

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
    eEntryResult ExtractEntry(archive* reader, archive* writer, archive_entry* entry);
    eEntryResult CopyData(archive* reader, archive* writer, const QString& name);

    // True when every folder of the relative path is a real folder or does
    // not exist yet; what this extraction has not seen is looked at once.
    bool FolderPassesNoLink(const QString& folder);
    // True when the relative path is a link of this archive or of the target.
    bool IsLink(const QString& relative) const;
    // True when a link at relativeName pointing at linkTarget resolves
    // inside the target without passing through any link.
    bool LinkTargetStaysInside(const QString& relativeName, const QString& linkTarget);
    // Bookkeeping once an entry has been written at relative.
    void EntryWritten(const QString& relative, bool isLink, bool isFolder);

    cArchiveManager::sExtractLimits mLimits;
    long long mTotalBytes = 0;
    // The target's real path, without links.
    QString mTarget;
    // Relative paths of the links this archive has made.
    QSet<QString> mLinks;
    // Relative folders known to be real folders or made by this extraction.
    QSet<QString> mRealFolders;
    // Relative folders that the targets of this archive's links pass through:
    // a link made there later would redirect those links.
    QSet<QString> mLinkTraversed;
};
