/*
 * Exercises cArchiveManager and cArchiveExtractor on real files in temporary folders. Small
 * helpers write and read files, flatten a folder into a sorted list that can be compared, build
 * archives directly with libarchive, and read archive headers back without the classes under test.
 * The earlier tests pack folders and check names, order, permissions and progress. The later ones
 * unpack damaged, oversized or link-ridden archives and then compare what lies inside and outside
 * the target. Each test that uses the fixture gets its own root folder, so paths may repeat
 * between tests.
 */
#include "Common/Archive/cArchiveExtractor.h"
#include "Common/Archive/cArchiveManager.h"
#include "Common/Archive/cArchiveProgressListener.h"
#include "TestSupport/cTraceCapture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace
{
class cRecordingProgress : public cArchiveProgressListener
{
public:
    void ProgressUpdate(long long done, long long total) override { mUpdates.emplace_back(done, total); }
    void Finished() override { ++mFinished; }

    std::vector<std::pair<long long, long long>> mUpdates;
    int mFinished = 0;
};

// The ASSERT macros return from this function alone, so after a failed write the calling test is
// marked as failed but runs on. The parent folders are made first because QFile does not create
// them.
void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

// A missing file and an empty one both give an empty array, so a comparison with non-empty text
// also proves that the file exists.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below root, by relative path, with its contents.
std::vector<std::pair<QString, QByteArray>> TreeContents(const QString& root)
{
    std::vector<std::pair<QString, QByteArray>> files;
    QDirIterator walk(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
    {
        const QString path = walk.next();
        // Folders are listed with a marker in place of contents, so an empty folder lost in a
        // round trip changes the list too.
        files.emplace_back(QDir(root).relativeFilePath(path),
                           walk.fileInfo().isDir() ? QByteArray("<dir>") : ReadFile(path));
    }
    // The walk gives no fixed order; sorting makes two trees comparable with ==.
    std::sort(files.begin(), files.end());
    return files;
}

// One archive entry for a hand-made hostile archive.
struct sRawEntry
{
    std::string mName;
    mode_t mType;
    std::string mData;
    // The target of a link, empty for other entries. mHardLink chooses between a hard and a
    // symbolic link and has no effect while this is empty.
    std::string mLink = {};
    bool mHardLink = false;
};

void WriteRawArchive(const QString& path, const std::vector<sRawEntry>& entries,
                     int (*filter)(archive*) = archive_write_add_filter_gzip)
{
    // The order matters to libarchive: filter and format are set before the archive is opened, and
    // an entry's header, which carries its size, is written before its data.
    archive* writer = archive_write_new();
    filter(writer);
    archive_write_set_format_pax_restricted(writer);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const sRawEntry& raw : entries)
    {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.mName.c_str());
        archive_entry_set_filetype(entry, raw.mType);
        // Folders get 0644 as well, with no execute bit. A test that reads a file inside such a
        // folder as an ordinary user therefore also needs the extraction to leave the folder open
        // to its owner.
        archive_entry_set_perm(entry, 0644);
        if (!raw.mLink.empty() && raw.mHardLink)
            archive_entry_set_hardlink(entry, raw.mLink.c_str());
        else if (!raw.mLink.empty())
            archive_entry_set_symlink(entry, raw.mLink.c_str());
        archive_entry_set_size(entry, static_cast<la_int64_t>(raw.mData.size()));
        archive_write_header(writer, entry);
        if (!raw.mData.empty())
            archive_write_data(writer, raw.mData.data(), raw.mData.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

// A one-entry ustar archive whose header declares the size given in octal
// digits, with no data behind it.
QByteArray UstarHeaderOnly(const char* name, const char* octalSize)
{
    // One tar header block of 512 bytes. The zero fill supplies the terminators: seven digits go
    // into each eight-byte number field and its last byte stays null.
    QByteArray header(512, '\0');
    std::memcpy(header.data(), name, std::strlen(name));
    std::memcpy(header.data() + 100, "0000644", 7);
    std::memcpy(header.data() + 108, "0000000", 7);
    std::memcpy(header.data() + 116, "0000000", 7);
    // Eleven octal digits fill the size: 77777777777 is 8^11 - 1 bytes, one short of 8 GiB, and
    // 00010000000 is 8^7, or 2 MiB.
    std::memcpy(header.data() + 124, octalSize, std::strlen(octalSize));
    std::memcpy(header.data() + 136, "00000000000", 11);
    header[156] = '0';
    // The literal is split after the null because the zeros that follow would otherwise join the
    // octal escape and make one byte out of three.
    std::memcpy(header.data() + 257,
                "ustar\0"
                "00",
                8);
    // The checksum counts its own eight bytes as spaces, so they are blanked before the sum and
    // filled in after it. A field changed after this point would no longer match the sum.
    std::memset(header.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (char c : header)
        sum += static_cast<unsigned char>(c);
    // Six digits and the terminator take bytes 148 to 154, which leaves byte 155 for the closing
    // space.
    std::snprintf(header.data() + 148, 8, "%06o", sum);
    header[155] = ' ';
    return header + QByteArray(1024, '\0');
}
}

class ArchiveManagerTest : public ::testing::Test
{
protected:
    QString Path(const QString& relative) const { return mRoot.filePath(relative); }

    // A show-like tree: a version file, nested section folders, an empty
    // file, an empty folder and a file of several data pieces.
    void MakeShowTree()
    {
        WriteFile(Path("src/Show/Version.dat"), "8");
        WriteFile(Path("src/Show/Scenes/Scene001.dat"), QByteArray(20000, 'x') + "end");
        WriteFile(Path("src/Show/Scenes/Empty.dat"), QByteArray());
        WriteFile(Path("src/Show/Settings/Nested/Deep.txt"), "\xC3\xA9t\xC3\xA9");
        QDir().mkpath(Path("src/Show/EmptyFolder"));
    }

    QTemporaryDir mRoot;
};

TEST_F(ArchiveManagerTest, RoundTrip_EveryCompression_RestoresTreeAndReportsProgress)
{
    MakeShowTree();
    // Indexed by the numeric value of eCompressionType, so the order must follow the enum: none,
    // bzip2, gzip.
    const QString expectedSuffix[] = {"tar", "tar.bz2", "tar.gz"};
    for (int kind = 0; kind < 3; ++kind)
    {
        SCOPED_TRACE(kind);
        const auto compression = static_cast<cArchiveManager::eCompressionType>(kind);
        cRecordingProgress progress;
        // The out folder does not exist before the first round and the path has no suffix;
        // archiving has to create the one and add the other.
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Show"), Path("out/Show"), compression, &progress));
        const QString archivePath = Path("out/Show.") + expectedSuffix[kind];
        ASSERT_TRUE(QFileInfo::exists(archivePath));

        // Version.dat has 1 byte, Scene001.dat 20000 + 3, Empty.dat none, and Deep.txt 5, since
        // each accented letter takes two bytes in UTF-8. Folders add nothing, so the total is
        // 20009.
        const long long total = 1 + 20003 + 5;
        ASSERT_FALSE(progress.mUpdates.empty());
        EXPECT_EQ(progress.mUpdates.front(), std::make_pair(0LL, total));
        EXPECT_EQ(progress.mUpdates.back(), std::make_pair(total, total));
        EXPECT_EQ(progress.mFinished, 1);

        for (const QString& name : cArchiveManager::GetFileList(archivePath))
            EXPECT_TRUE(name.startsWith("Show/")) << name.toStdString();

        // A new target for each kind, several levels deep and not yet there, so what one kind
        // unpacked cannot stand in for the result of another.
        const QString target = Path(QString("unpacked%1/new/folder").arg(kind));
        ASSERT_TRUE(cArchiveManager::Extract(archivePath, target));
        EXPECT_EQ(TreeContents(target + "/Show"), TreeContents(Path("src/Show")));
    }
}

// Each entry of a plain tar archive as its header gives it, in order: name,
// type and permissions, owner, size and data (the time apart).
struct sListedEntry
{
    std::string mName;
    int mMode;
    long long mOwner;
    long long mGroup;
    std::string mOwnerName;
    std::string mGroupName;
    std::string mData;
    long long mModified;
    // Leaves out mModified, because a file on disk and its held twin can be stamped seconds apart;
    // the test compares that field with a tolerance.
    bool operator==(const sListedEntry& o) const
    {
        return std::tie(mName, mMode, mOwner, mGroup, mOwnerName, mGroupName, mData) ==
               std::tie(o.mName, o.mMode, o.mOwner, o.mGroup, o.mOwnerName, o.mGroupName, o.mData);
    }
};

std::vector<sListedEntry> ListedEntries(const QString& path)
{
    std::vector<sListedEntry> entries;
    archive* reader = archive_read_new();
    archive_read_support_format_tar(reader);
    archive_read_support_filter_all(reader);
    if (archive_read_open_filename(reader, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK)
    {
        archive_entry* entry = nullptr;
        // Stops at the first result other than ARCHIVE_OK, end of archive and errors alike, so an
        // archive that cannot be read to its end shows up as a short list.
        while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
        {
            std::string data(size_t(archive_entry_size(entry)), '\0');
            if (!data.empty())
                archive_read_data(reader, data.data(), data.size());
            // libarchive returns null for an absent name, and a std::string must not be built from
            // null.
            const char* owner = archive_entry_uname(entry);
            const char* group = archive_entry_gname(entry);
            entries.push_back({archive_entry_pathname(entry), int(archive_entry_mode(entry)),
                               (long long)archive_entry_uid(entry), (long long)archive_entry_gid(entry),
                               owner ? owner : "", group ? group : "", data, (long long)archive_entry_mtime(entry)});
        }
    }
    archive_read_free(reader);
    return entries;
}

// A file held in memory is archived as the same file made on disk in its
// folder would be: the same header and data, right after its folder's entry.
TEST_F(ArchiveManagerTest, HeldFiles_ArchiveAsTheSameFilesOnDisk)
{
    WriteFile(Path("disk/Show/Version.dat"), "8");
    WriteFile(Path("disk/Show/Scenes/Plain.dat"), "plain");
    WriteFile(Path("held/Show/Version.dat"), "8");
    WriteFile(Path("held/Show/Scenes/Plain.dat"), "plain");
    // A held file comes in two pieces that are archived one after the other: 700 bytes of head,
    // then 9003 of data, the same bytes the disk copy gets as one.
    const QByteArray head(700, 'h');
    const QByteArray data = QByteArray(9000, 'd') + "end";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    cArchiveManager::tHeldFiles held;
    for (const char* name : {"A.tar.gz", "B.tar.gz"})
    {
        WriteFile(Path("disk/Show/Scenes/") + name, head + data);
        held[Path("held/Show/Scenes/") + name] = {head, data, now};
    }
    held[Path("held/Show/Top.dat")] = {QByteArray("top"), QByteArray(), now};
    WriteFile(Path("disk/Show/Top.dat"), "top");

    cRecordingProgress progress;
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("disk/Show"), Path("disk.tar"),
                                                  cArchiveManager::eCompressionNone, nullptr));
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("held/Show"), Path("held.tar"),
                                                  cArchiveManager::eCompressionNone, &progress, held));
    // Version.dat has 1 byte, Plain.dat 5, the two held archives 9703 each and Top.dat 3, which
    // makes 19415. Held bytes count towards the progress just like bytes on disk.
    const long long total = 1 + 5 + 2 * (700 + 9003) + 3;
    ASSERT_FALSE(progress.mUpdates.empty());
    EXPECT_EQ(progress.mUpdates.back(), std::make_pair(total, total));

    const std::vector<sListedEntry> fromHeld = ListedEntries(Path("held.tar"));
    std::vector<sListedEntry> fromDisk = ListedEntries(Path("disk.tar"));
    // Version.dat, Scenes/, Plain.dat, A.tar.gz, B.tar.gz and Top.dat. The archived folder itself
    // has no entry, which is also why Top.dat, held directly in it, comes first.
    ASSERT_EQ(fromHeld.size(), 6u);
    auto at = [&fromHeld](const std::string& name) {
        return std::find_if(fromHeld.begin(), fromHeld.end(),
                            [&name](const sListedEntry& e) { return e.mName == name; }) -
               fromHeld.begin();
    };
    EXPECT_EQ(at("Show/Scenes/A.tar.gz"), at("Show/Scenes/") + 1);
    EXPECT_EQ(at("Show/Scenes/B.tar.gz"), at("Show/Scenes/") + 2);
    EXPECT_EQ(at("Show/Top.dat"), 0);
    for (const sListedEntry& entry : fromHeld)
    {
        SCOPED_TRACE(entry.mName);
        // Matched by name, since files found on disk need not come in the order that held ones do.
        auto same = std::find_if(fromDisk.begin(), fromDisk.end(),
                                 [&entry](const sListedEntry& e) { return e.mName == entry.mName; });
        ASSERT_NE(same, fromDisk.end());
        EXPECT_TRUE(*same == entry) << std::oct << same->mMode << " on disk, " << entry.mMode << " held";
        EXPECT_LE(std::abs(entry.mModified - same->mModified), 5);
    }

    // A held file whose folder is missing, or that lies on disk too, fails
    // the archive.
    for (const char* path : {"held/Show/Missing/X.dat", "held/Show/Scenes/Plain.dat"})
    {
        SCOPED_TRACE(path);
        cTraceCapture capture;
        EXPECT_FALSE(cArchiveManager::ArchiveDirectory(Path("held/Show"), Path("bad.tar"),
                                                       cArchiveManager::eCompressionNone, nullptr,
                                                       {{Path(path), {QByteArray("x"), QByteArray(), now}}}));
        // The failure must not leave a partial archive under the requested name.
        EXPECT_FALSE(QFileInfo::exists(Path("bad.tar")));
    }
}

// Each group and other permission bit alone, as the permission query gives
// it and as the archive's entry records it (the owner's three bits are what
// the current user may do, which differs for the superuser).
TEST_F(ArchiveManagerTest, EachGroupAndOtherPermissionBitIsKeptByItself)
{
    const struct
    {
        const char* mName;
        QFile::Permission mPermission;
        int mBit;
    } bits[] = {
        {"group-read", QFile::ReadGroup, 0040},   {"group-write", QFile::WriteGroup, 0020},
        {"group-exec", QFile::ExeGroup, 0010},    {"other-read", QFile::ReadOther, 0004},
        {"other-write", QFile::WriteOther, 0002}, {"other-exec", QFile::ExeOther, 0001},
    };
    for (const auto& bit : bits)
    {
        const QString path = Path(QStringLiteral("perm/Show/") + QLatin1String(bit.mName));
        WriteFile(path, "x");
        // The owner keeps read and write so that the archiving can open the file, and the mask
        // 0077 takes those bits out of the comparison. Setting the mode explicitly also makes the
        // result independent of the umask.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | bit.mPermission));
        EXPECT_EQ(cArchiveManager::GetFilePermissions(path) & 0077, bit.mBit) << bit.mName;
    }
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("perm/Show"), Path("perm.tar"),
                                                  cArchiveManager::eCompressionNone, nullptr));
    const std::vector<sListedEntry> entries = ListedEntries(Path("perm.tar"));
    for (const auto& bit : bits)
    {
        const std::string name = std::string("Show/") + bit.mName;
        auto entry =
            std::find_if(entries.begin(), entries.end(), [&name](const sListedEntry& e) { return e.mName == name; });
        ASSERT_NE(entry, entries.end()) << name;
        EXPECT_EQ(entry->mMode & 0077, bit.mBit) << name;
    }
}

TEST_F(ArchiveManagerTest, ArchiveDirectory_EmptyFolder_WritesEmptyArchive)
{
    QDir().mkpath(Path("empty"));
    cRecordingProgress progress;
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("empty"), Path("e.tar.gz"), cArchiveManager::eCompressionGzip,
                                                  &progress));
    // With no bytes to pack, the first and the last report are the same one, (0, 0), and it is
    // sent once. The list below is empty because the archived folder gets no entry of its own.
    ASSERT_EQ(progress.mUpdates.size(), 1u);
    EXPECT_EQ(progress.mUpdates[0], std::make_pair(0LL, 0LL));
    EXPECT_EQ(progress.mFinished, 1);
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("e.tar.gz")).isEmpty());
}

TEST_F(ArchiveManagerTest, ArchiveDirectory_MissingSource_FailsWithTrace)
{
    cTraceCapture capture;
    EXPECT_FALSE(
        cArchiveManager::ArchiveDirectory(Path("nowhere"), Path("x"), cArchiveManager::eCompressionGzip, nullptr));
    EXPECT_TRUE(capture.Contains("does not exist"));
    // The suffix comes from the compression, so this is the name an archive would have been
    // written under.
    EXPECT_FALSE(QFileInfo::exists(Path("x.tar.gz")));
}

TEST(ArchiveManager, SuffixReplacement)
{
    struct sCase
    {
        const char* mIn;
        cArchiveManager::eCompressionType mKind;
        const char* mOut;
    };
    // Both parts of a double suffix are replaced: dropping just .gz from Show.tar.gz would lead to
    // Show.tar.tar for no compression. A dot in a folder name does not count as a suffix, and
    // backslashes come out as slashes.
    const sCase cases[] = {
        {"/a/Show.tar.gz", cArchiveManager::eCompressionGzip, "/a/Show.tar.gz"},
        {"/a/Show", cArchiveManager::eCompressionGzip, "/a/Show.tar.gz"},
        {"/a/Show.tar", cArchiveManager::eCompressionGzip, "/a/Show.tar.gz"},
        {"/a/Scene001.dat", cArchiveManager::eCompressionGzip, "/a/Scene001.tar.gz"},
        {"/a/Show.tar.gz", cArchiveManager::eCompressionNone, "/a/Show.tar"},
        {"/a/Show", cArchiveManager::eCompressionBzip2, "/a/Show.tar.bz2"},
        {"/my.dir/Show", cArchiveManager::eCompressionNone, "/my.dir/Show.tar"},
        {"C:\\x\\Show", cArchiveManager::eCompressionNone, "C:/x/Show.tar"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cArchiveManager::ArchivePathWithSuffix(c.mIn, c.mKind).toStdString(), c.mOut) << c.mIn;
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(static_cast<cArchiveManager::eCompressionType>(7)), QString());
}

TEST_F(ArchiveManagerTest, Archive_FileThatCannotBeOpened_FailsButKeepsTheOthers)
{
    WriteFile(Path("src/Show/a.txt"), "A");
    WriteFile(Path("src/Show/c.txt"), "C");
    // No gone.txt is created. It stands between two good files to show that the failure does not
    // end the run.
    const QStringList paths = {Path("src/Show"), Path("src/Show/a.txt"), Path("src/Show/gone.txt"),
                               Path("src/Show/c.txt")};
    // The names are relative to src. The folder is listed explicitly here, so it gets the entry
    // Show/, which ArchiveDirectory leaves out for the folder it is given.
    const QStringList names = cArchiveManager::GetArchiveFilePathList(paths, Path("src"));
    cTraceCapture capture;
    EXPECT_FALSE(cArchiveManager::Archive(paths, 2, names, Path("p.tar"), cArchiveManager::eCompressionNone, nullptr));
    EXPECT_TRUE(capture.Contains("Could not open file"));
    // The unreadable file leaves no entry behind that would unpack as zeros.
    EXPECT_EQ(cArchiveManager::GetFileList(Path("p.tar")), QStringList({"Show/", "Show/a.txt", "Show/c.txt"}));
    ASSERT_TRUE(cArchiveManager::Extract(Path("p.tar"), Path("out")));
    EXPECT_EQ(ReadFile(Path("out/Show/c.txt")), "C");
}

TEST_F(ArchiveManagerTest, ArchiveFile_PacksOneFileBesideItself)
{
    WriteFile(Path("Scenes/Scene001.dat"), "scene");
    // No target is passed: the archive lands in the file's own folder under its base name, and the
    // entry inside is the bare file name.
    cArchiveManager::ArchiveFile(Path("Scenes/Scene001.dat"), cArchiveManager::eCompressionGzip);
    EXPECT_EQ(cArchiveManager::GetFileList(Path("Scenes/Scene001.tar.gz")), QStringList({"Scene001.dat"}));
    ASSERT_TRUE(cArchiveManager::Extract(Path("Scenes/Scene001.tar.gz"), Path("restored")));
    EXPECT_EQ(ReadFile(Path("restored/Scene001.dat")), "scene");
}

TEST_F(ArchiveManagerTest, Extract_HostileEntries_RefusedWithoutLosingTheOthers)
{
    // "@" stands for the absolute path of a folder beside the target.
    struct sCase
    {
        const char* mWhat;
        std::vector<sRawEntry> mEntries;
    };
    // In the case of links that lead out together, a/b/.. is by its text just a, but on disk a/b
    // points to the target itself, so a/b/.. is the folder above it. A check of the text alone
    // would let c pass. The alias case would write to a place inside the target and is refused all
    // the same.
    const std::vector<sCase> cases = {
        {"absolute path", {{"@/abs.txt", AE_IFREG, "evil"}}},
        {"dot-dot", {{"../outside/dotdot.txt", AE_IFREG, "evil"}, {"a/../../outside/x.txt", AE_IFREG, "evil"}}},
        {"symlink out, then a write through it",
         {{"link", AE_IFLNK, "", "../outside"}, {"link/through.txt", AE_IFREG, "evil"}}},
        {"absolute symlink", {{"abslink", AE_IFLNK, "", "@"}}},
        {"symlink inside, then a write through it",
         {{"inner", AE_IFDIR, ""}, {"alias", AE_IFLNK, "", "inner"}, {"alias/x.txt", AE_IFREG, "evil"}}},
        {"links that each stay inside but lead out together",
         {{"a", AE_IFDIR, ""},
          {"a/b", AE_IFLNK, "", ".."},
          {"c", AE_IFLNK, "", "a/b/.."},
          {"c/x.txt", AE_IFREG, "evil"}}},
        {"hard link out", {{"hard", AE_IFREG, "", "../outside/victim.txt", true}}},
        {"fifo", {{"fifo", AE_IFIFO, ""}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QTemporaryDir root;
        WriteFile(root.filePath("outside/victim.txt"), "victim");
        const std::string outside = QFile::encodeName(root.filePath("outside")).toStdString();
        // Harmless entries go first and last: a refused entry must make Extract return false, yet
        // the ones around it still have to be unpacked.
        std::vector<sRawEntry> entries = {{"good/first.txt", AE_IFREG, "first"}};
        for (sRawEntry e : c.mEntries)
        {
            for (std::string* field : {&e.mName, &e.mLink})
                if (!field->empty() && (*field)[0] == '@')
                    field->replace(0, 1, outside);
            entries.push_back(e);
        }
        entries.push_back({"good/last.txt", AE_IFREG, "last"});
        const QString archivePath = root.filePath("hostile.tar.gz");
        WriteRawArchive(archivePath, entries);

        cTraceCapture capture;
        EXPECT_FALSE(cArchiveManager::Extract(archivePath, root.filePath("target")));
        EXPECT_TRUE(capture.Contains("ERROR: "));
        EXPECT_EQ(TreeContents(root.filePath("outside")),
                  (std::vector<std::pair<QString, QByteArray>>{{"victim.txt", "victim"}}));
        // Looks at the folder above the target too, where a path with a single step up would land.
        // The System flag adds special files and links that lead nowhere to the listing.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList({"hostile.tar.gz", "outside", "target"}));
        EXPECT_EQ(ReadFile(root.filePath("target/good/first.txt")), "first");
        EXPECT_EQ(ReadFile(root.filePath("target/good/last.txt")), "last");
        EXPECT_FALSE(QFileInfo::exists(root.filePath("target/inner/x.txt")));
    }
}

TEST_F(ArchiveManagerTest, Extract_OversizedEntryOrArchive_Refused)
{
    // A header that declares an 8 GiB entry with nothing behind it.
    WriteFile(Path("huge.tar"), UstarHeaderOnly("huge.bin", "77777777777"));
    {
        cTraceCapture capture;
        EXPECT_FALSE(cArchiveManager::Extract(Path("huge.tar"), Path("out1")));
        // No limits are passed above, so this refusal comes from the default ones.
        EXPECT_TRUE(capture.Contains("larger than allowed"));
        EXPECT_FALSE(QFileInfo::exists(Path("out1/huge.bin")));
    }

    WriteRawArchive(Path("three.tar.gz"),
                    {{"a.txt", AE_IFREG, "0123456789"}, {"b.txt", AE_IFREG, "0123456789"}, {"c.txt", AE_IFREG, "01"}});
    struct sCase
    {
        long long mEntry;
        long long mTotal;
        bool mOk;
        bool mHasB;
    };
    // The entries hold 10, 10 and 2 bytes. The first case passes with a.txt and b.txt exactly at
    // the entry limit. An entry limit of 9 refuses a.txt, and a total of 15 is exceeded by b.txt,
    // at 10 + 10 = 20.
    const sCase cases[] = {{10, 30, true, true}, {9, 30, false, false}, {10, 15, false, false}};
    int n = 0;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(n);
        cArchiveManager::sExtractLimits limits;
        limits.mMaxEntryBytes = c.mEntry;
        limits.mMaxTotalBytes = c.mTotal;
        cTraceCapture capture;
        const QString target = Path(QString("lim%1").arg(n++));
        EXPECT_EQ(cArchiveManager::Extract(Path("three.tar.gz"), target, limits), c.mOk);
        EXPECT_EQ(QFileInfo::exists(target + "/b.txt"), c.mHasB);
        // Unlike a refused path, an exceeded limit stops later entries as well: with an entry
        // limit of 9 the two bytes of c.txt would fit, yet it must not appear.
        EXPECT_FALSE(QFileInfo::exists(target + "/c.txt") && !c.mOk);
    }
}

// An archive that would unpack beyond its limits is refused from its headers
// alone, before any data is read or unpacked: too many entries, an entry or
// a sum of entries announced larger than allowed.
TEST_F(ArchiveManagerTest, ListEntriesWithinLimits_RefusesFromTheHeadersAlone)
{
    WriteRawArchive(Path("four.tar.gz"), {{"a.txt", AE_IFREG, "0123456789"},
                                          {"b.txt", AE_IFREG, "0123456789"},
                                          {"c/", AE_IFDIR, ""},
                                          {"c/d.txt", AE_IFREG, "01"}});
    // Nothing behind the header: a refusal from the listing never reads data.
    WriteFile(Path("huge.tar"), UstarHeaderOnly("huge.bin", "00010000000"));
    struct sCase
    {
        const char* mName;
        const char* mArchive;
        long long mEntries;
        long long mEntry;
        long long mTotal;
        bool mWithin;
        const char* mTrace;
    };
    // The archive has four entries, the folder included, and 10 + 10 + 0 + 2 = 22 bytes. The first
    // case sits exactly on the limits for count, size and sum; the next three lower one of them by
    // 1. In the last case huge.tar announces 2 MiB against limits of 1 MiB.
    const sCase cases[] = {
        {"within", "four.tar.gz", 4, 10, 22, true, nullptr},
        {"one entry too many", "four.tar.gz", 3, 10, 22, false, "holds more than 3 entries"},
        {"an entry too large", "four.tar.gz", 4, 9, 22, false, "would unpack to more than its limits"},
        {"the sum too large", "four.tar.gz", 4, 10, 21, false, "would unpack to more than its limits"},
        {"announced, no data", "huge.tar", 10, 1024 * 1024, 1024 * 1024, false, "would unpack to more than its limits"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cArchiveManager::sExtractLimits limits;
        limits.mMaxEntries = c.mEntries;
        limits.mMaxEntryBytes = c.mEntry;
        limits.mMaxTotalBytes = c.mTotal;
        cTraceCapture capture;
        QStringList names;
        EXPECT_EQ(cArchiveExtractor::ListEntries(Path(c.mArchive), limits, names), c.mWithin);
        if (c.mWithin)
            EXPECT_EQ(names, QStringList({"a.txt", "b.txt", "c/", "c/d.txt"}));
        else
            EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
    }

    // The extraction keeps to the entry count as well.
    cArchiveManager::sExtractLimits three;
    three.mMaxEntries = 3;
    cTraceCapture capture;
    EXPECT_FALSE(cArchiveManager::Extract(Path("four.tar.gz"), Path("three"), three));
    EXPECT_TRUE(capture.Contains("holds more than 3 entries"));
    // This is the fourth entry, the first one past the limit.
    EXPECT_FALSE(QFileInfo::exists(Path("three/c/d.txt")));
}

TEST_F(ArchiveManagerTest, Extract_CorruptOrForeignFiles_FailCleanly)
{
    MakeShowTree();
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Show"), Path("s.tar.gz"), cArchiveManager::eCompressionGzip,
                                                  nullptr));
    const QByteArray whole = ReadFile(Path("s.tar.gz"));
    WriteFile(Path("truncated.tar.gz"), whole.left(whole.size() / 2));
    // Cut inside an entry's data, which stays compressed: the reading stops
    // within the entry, not at a header.
    QByteArray noise;
    // The fixed seed gives the same bytes on each run. The multiplication wraps at 32 bits, and
    // the top byte is used because the low bits of such a generator repeat quickly. Bytes like
    // these hardly compress, so half of the archive ends well inside the entry's data.
    quint32 seed = 1;
    for (int i = 0; i < 200000; ++i)
        noise.append(char((seed = seed * 1664525u + 1013904223u) >> 24));
    WriteFile(Path("noise/Show/Noise.dat"), noise);
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("noise/Show"), Path("n.tar.gz"),
                                                  cArchiveManager::eCompressionGzip, nullptr));
    const QByteArray wholeNoise = ReadFile(Path("n.tar.gz"));
    WriteFile(Path("cut.tar.gz"), wholeNoise.left(wholeNoise.size() / 2));
    WriteFile(Path("text.tar"), "this is not an archive at all\n");
    WriteFile(Path("empty.tar"), QByteArray());
    // The xz archive below carries the same name with other contents, so an extraction that
    // accepted it would show up as a change to this file.
    WriteFile(Path("kept/existing.txt"), "kept");
    // A compression outside none, gzip and bzip2 is foreign here.
    WriteRawArchive(Path("other.tar.xz"), {{"existing.txt", AE_IFREG, "overwritten"}}, archive_write_add_filter_xz);
    for (const char* name : {"truncated.tar.gz", "cut.tar.gz", "text.tar", "empty.tar", "missing.tar", "other.tar.xz"})
    {
        SCOPED_TRACE(name);
        cTraceCapture capture;
        EXPECT_FALSE(cArchiveManager::Extract(Path(name), Path("kept")));
        // The result is dropped; the call is made so that its traces fall under the check for
        // unknown errors as well.
        cArchiveManager::GetFileList(Path(name));
        EXPECT_TRUE(capture.Contains("ERROR: "));
        // Each error says what is wrong with the file.
        EXPECT_FALSE(capture.Contains("unknown error")) << capture.Printed();
        EXPECT_EQ(ReadFile(Path("kept/existing.txt")), "kept");
    }
    cTraceCapture capture;
    EXPECT_TRUE(cArchiveManager::GetFileList(Path("text.tar")).isEmpty());
}

namespace
{
// Entries of the target (not followed into links) whose real location is
// outside it.
QStringList EntriesResolvingOutside(const QString& target)
{
    // Both sides are compared in canonical form, because the path of the temporary folder may
    // itself contain links.
    const QString real = QFileInfo(target).canonicalFilePath();
    QStringList outside;
    QDirIterator walk(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
    {
        const QString path = walk.next();
        const QString resolved = QFileInfo(path).canonicalFilePath();
        // A link that leads nowhere has an empty canonical path and is passed over. The added
        // slash keeps a sibling whose name merely begins with the target's, such as target2 beside
        // target, from counting as inside.
        if (!resolved.isEmpty() && resolved != real && !resolved.startsWith(real + QLatin1Char('/')))
            outside.append(QDir(target).relativeFilePath(path));
    }
    return outside;
}
}

TEST_F(ArchiveManagerTest, Extract_PathsThroughLinks_RefusedWhereverTheLinkCameFrom)
{
    // "pre" is a link to the outside folder that the target held before.
    struct sCase
    {
        const char* mWhat;
        bool mPreExistingLink;
        std::vector<sRawEntry> mEntries;
        const char* mAbsent;
    };
    // The case of l2 shows why the folder of a link matters: read from a, ../outside is a path
    // inside the target, but the same link placed at the top of the target would lead to the
    // outside folder beside it.
    const std::vector<sCase> cases = {
        {"folder made by the archive, replaced by its own link, then a write through it",
         false,
         {{"inner", AE_IFDIR, ""}, {"x", AE_IFDIR, ""}, {"x", AE_IFLNK, "", "inner"}, {"x/f.txt", AE_IFREG, "evil"}},
         "inner/f.txt"},
        {"link leading out that was there before, then writes through it",
         true,
         {{"pre/x.txt", AE_IFREG, "evil"}, {"pre/sub/y.txt", AE_IFREG, "evil"}},
         "pre/x.txt"},
        {"hard link through a link that was there before", true, {{"h", AE_IFREG, "", "pre/victim.txt", true}}, "h"},
        {"hard link through a link of the archive",
         false,
         {{"inner/f.txt", AE_IFREG, "in"}, {"alias", AE_IFLNK, "", "inner"}, {"h", AE_IFREG, "", "alias/f.txt", true}},
         "h"},
        {"hard link to a link that stays inside only from its own folder",
         false,
         {{"a", AE_IFDIR, ""}, {"a/l", AE_IFLNK, "", "../outside"}, {"l2", AE_IFREG, "", "a/l", true}},
         "l2"},
        {"link whose target passes through a link of the archive",
         false,
         {{"a", AE_IFDIR, ""}, {"a/b", AE_IFLNK, "", ".."}, {"c", AE_IFLNK, "", "a/b/.."}},
         "c"},
        {"link whose target passes through a link that was there before",
         true,
         {{"d", AE_IFLNK, "", "pre/victim.txt"}},
         "d"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QTemporaryDir root;
        WriteFile(root.filePath("outside/victim.txt"), "victim");
        const QString target = root.filePath("target");
        QDir().mkpath(target);
        if (c.mPreExistingLink)
        {
            ASSERT_TRUE(QFile::link("../outside", target + "/pre"));
        }
        std::vector<sRawEntry> entries = {{"good/first.txt", AE_IFREG, "first"}};
        entries.insert(entries.end(), c.mEntries.begin(), c.mEntries.end());
        entries.push_back({"good/last.txt", AE_IFREG, "last"});
        WriteRawArchive(root.filePath("hostile.tar.gz"), entries);

        cTraceCapture capture;
        EXPECT_FALSE(cArchiveManager::Extract(root.filePath("hostile.tar.gz"), target));
        EXPECT_TRUE(capture.Contains("ERROR: "));
        EXPECT_EQ(TreeContents(root.filePath("outside")),
                  (std::vector<std::pair<QString, QByteArray>>{{"victim.txt", "victim"}}));
        // Refused entries leave an earlier link as it was, so pre is still there and still leads
        // out.
        QStringList expectedOutside;
        if (c.mPreExistingLink)
            expectedOutside.append("pre");
        EXPECT_EQ(EntriesResolvingOutside(target), expectedOutside);
        // The exists check follows links and gives false for one that leads nowhere, so isSymLink
        // has to be asked as well.
        EXPECT_FALSE(QFileInfo(target + "/" + c.mAbsent).isSymLink() || QFileInfo::exists(target + "/" + c.mAbsent));
        EXPECT_EQ(ReadFile(target + "/good/first.txt"), "first");
        EXPECT_EQ(ReadFile(target + "/good/last.txt"), "last");
    }
}

// An entry with the very name of the link takes the place of the link itself. Nothing is followed,
// so the extraction succeeds, unlike one whose path passes through such a link.
TEST_F(ArchiveManagerTest, Extract_EntryOverALinkThatWasThereBefore_ReplacesOnlyTheLink)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<sRawEntry> mEntries;
        bool mFolder;
    };
    const std::vector<sCase> cases = {
        {"folder, then a file in it", {{"pre", AE_IFDIR, ""}, {"pre/x.txt", AE_IFREG, "x"}}, true},
        {"file", {{"pre", AE_IFREG, "x"}}, false},
        {"link", {{"pre", AE_IFLNK, "", "good"}}, false},
        {"hard link", {{"pre", AE_IFREG, "", "good/first.txt", true}}, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        QTemporaryDir root;
        WriteFile(root.filePath("outside/victim.txt"), "victim");
        // These owner rights include execute and so differ from the 0644 of the entries. A mode
        // applied through the link would change the outside folder and show up in the comparison
        // with before.
        QFile::setPermissions(root.filePath("outside"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QFile::Permissions before = QFileInfo(root.filePath("outside")).permissions();
        const QString target = root.filePath("target");
        QDir().mkpath(target);
        ASSERT_TRUE(QFile::link("../outside", target + "/pre"));
        // Entries with other permissions than the outside folder's.
        std::vector<sRawEntry> entries = {{"good/first.txt", AE_IFREG, "first"}};
        entries.insert(entries.end(), c.mEntries.begin(), c.mEntries.end());
        WriteRawArchive(root.filePath("a.tar.gz"), entries);

        EXPECT_TRUE(cArchiveManager::Extract(root.filePath("a.tar.gz"), target));
        EXPECT_EQ(EntriesResolvingOutside(target), QStringList());
        const QFileInfo pre(target + "/pre");
        // The isDir check follows links: in the link case pre points to the folder good and would
        // count as a folder without the second test.
        EXPECT_EQ(pre.isDir() && !pre.isSymLink(), c.mFolder);
        if (c.mFolder)
        {
            EXPECT_EQ(ReadFile(target + "/pre/x.txt"), "x");
        }
        EXPECT_EQ(QFileInfo(root.filePath("outside")).permissions(), before);
        EXPECT_EQ(TreeContents(root.filePath("outside")),
                  (std::vector<std::pair<QString, QByteArray>>{{"victim.txt", "victim"}}));
    }
}
