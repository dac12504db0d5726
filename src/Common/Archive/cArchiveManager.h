#pragma once

// Packs a folder tree or a single file into a tar archive (uncompressed,
// bzip2 or gzip) and unpacks such archives into a folder. Every operation is
// static and keeps no state between calls, so it may run on several threads
// at once.

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

class cArchiveProgressListener;

class cArchiveManager
{
public:
    // Fixed underlying type: any int converted to it is a valid value, which
    // the functions below refuse when it names no compression.
    enum eCompressionType : int
    {
        eCompressionNone = 0,
        eCompressionBzip2 = 1,
        eCompressionGzip = 2,
    };

    // Bounds on what an extraction may write; an entry or a whole archive
    // beyond them is refused.
    struct sExtractLimits
    {
        long long mMaxEntryBytes = 1024LL * 1024 * 1024;
        long long mMaxTotalBytes = 4LL * 1024 * 1024 * 1024;
        // Entries of any kind, folders included.
        long long mMaxEntries = 1000000;
    };

    // Longest path, in its local 8-bit form, handed to libarchive.
    static constexpr int cMaxPathBytes = 1023;
    // File data is read and written in pieces of at most this size.
    static constexpr int cDataPieceBytes = 8192;
    static constexpr int cReadBlockBytes = 10240;

    cArchiveManager() = delete;

    // A file archived as if it lay in the folder being archived, though only
    // its bytes are held: its head then its data, and when it was made. It is
    // archived as a file made then by this program in its folder would be.
    struct sHeldFile
    {
        QByteArray mHead;
        QByteArray mData;
        qint64 mModified = 0;
    };
    // By absolute path; the folder the file would lie in must exist.
    using tHeldFiles = std::map<QString, sHeldFile>;

    static bool ArchiveDirectory(const QString& sourceFolder, const QString& archivePath, eCompressionType compression,
                                 cArchiveProgressListener* listener, const tHeldFiles& held = tHeldFiles());
    // Packs one file beside itself, its suffix replaced by the archive's.
    static void ArchiveFile(const QString& filePath, eCompressionType compression);
    static bool Extract(const QString& archivePath, const QString& outputFolder);
    static bool Extract(const QString& archivePath, const QString& outputFolder, const sExtractLimits& limits);
    static QStringList GetFileList(const QString& archivePath);

    static QString GetCompleteSuffix(eCompressionType compression);
    static UWORD GetFileType(const QString& path);
    static UWORD GetFilePermissions(const QString& path);
    // The archive path with its complete suffix replaced by the kind's.
    static QString ArchivePathWithSuffix(const QString& archivePath, eCompressionType compression);

    static QStringList GetRecursiveFilePathList(const QString& folder, long long& totalSize);
    static QStringList GetArchiveFilePathList(const QStringList& paths, QString base);
    // A path of paths that held names is archived from what it holds.
    static bool Archive(const QStringList& paths, long long totalSize, const QStringList& entryNames,
                        const QString& archivePath, eCompressionType compression, cArchiveProgressListener* listener,
                        const tHeldFiles& held = tHeldFiles());
};
