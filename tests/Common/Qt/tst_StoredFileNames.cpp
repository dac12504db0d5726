/*
 * Checks the two guards on stored file names: IsValidName judges a bare name, and ResolveInFolder
 * turns a file name into a path or returns an empty string when it would leave the folder.
 */
#include "Common/Qt/StoredFileNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StoredFileNames, NameCheck_AcceptsOnlyShortPlainNames)
{
    // The length limit lies between the 20 and 21 character entries. A dot is refused here, so
    // extensions are not part of such a name. The last entry is four characters once decoded, so
    // it fails for its accented letter, not its length.
    const struct
    {
        const char* mName;
        bool mValid;
    } cases[] = {
        {"Act 1", true},
        {"a", true},
        {"Show_2-final", true},
        {"12345678901234567890", true},
        {"", false},
        {"123456789012345678901", false},
        {"..", false},
        {".", false},
        {"a/b", false},
        {"a\\b", false},
        {"x.cue", false},
        {"Cuelist.dat", false},
        {"tab\there", false},
        {"caf\xc3\xa9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredFileNames::IsValidName(QString::fromUtf8(c.mName)), c.mValid) << c.mName;
}

TEST(StoredFileNames, Resolve_StaysInsideTheFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The folder is not created, so resolving must work for a path that does not exist yet.
    const QString folder = root.filePath("Scenes/");
    const QString inside = StoredFileNames::ResolveInFolder(folder, "Act 1.cue");
    EXPECT_EQ(inside, QDir::cleanPath(root.filePath("Scenes/Act 1.cue")));

    for (const char* bad : {"", ".", "..", "../x.cue", "a/b.cue", "a\\b.cue", "/etc/passwd"})
        EXPECT_TRUE(StoredFileNames::ResolveInFolder(folder, bad).isEmpty()) << bad;
    EXPECT_TRUE(StoredFileNames::ResolveInFolder(QString(), "a.cue").isEmpty());
}

TEST(StoredFileNames, Resolve_RefusesALinkThatLeadsOutOfTheFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("Scenes"));
    const QString outside = root.filePath("outside.cue");
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(outside, root.filePath("Scenes/Escape.cue")));
    // This link is made before its target; Real.cue is created below, so both links lead to
    // existing files when they are resolved.
    ASSERT_TRUE(QFile::link(root.filePath("Scenes/Real.cue"), root.filePath("Scenes/Inner.cue")));
    QFile real(root.filePath("Scenes/Real.cue"));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.close();

    EXPECT_TRUE(StoredFileNames::ResolveInFolder(root.filePath("Scenes"), "Escape.cue").isEmpty());
    EXPECT_FALSE(StoredFileNames::ResolveInFolder(root.filePath("Scenes"), "Inner.cue").isEmpty());
}
