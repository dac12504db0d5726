/*
 * Checks the stored host name against a real file: its length limit, its reading and writing, and
 * what happens when the file is missing, blocked or replaced. The fixture points the program's
 * root folders at a temporary folder and takes the file's path from there, so no test touches the
 * user's own data. Store and Stored go to that path directly, which lets a test set or look at the
 * bytes without the class under test.
 */
#include "Common/Qt/cFileLocations.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMEditor/cTargetSurfaceHostName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TargetSurfaceHostName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        // The roots move before the path is asked for, otherwise mPath would lie in the real
        // folders.
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mPath = cFileLocations::SurfaceHostNameFilePath(APP_TYPE_VANTOR);
        // Makes the parent folder but not the file, so each test starts with no stored name.
        QDir().mkpath(QFileInfo(mPath).absolutePath());
    }
    void TearDown() override { cFileLocations::ResetRootFolders(); }

    void Store(const QByteArray& content) const
    {
        QFile file(mPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    QByteArray Stored() const
    {
        QFile file(mPath);
        // The marker tells a missing or unreadable file from an empty one, which gives an empty
        // array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir mRoot;
    QString mPath;
    cTargetSurfaceHostName mName{APP_TYPE_VANTOR};
};

TEST_F(TargetSurfaceHostName, KeepsAtMostSixteenCharacters_AndStoresThemWithoutLineEnd)
{
    struct sCase
    {
        const char* mGiven;
        const char* mKept;
    };
    const sCase cases[] = {
        {"surface-1", "surface-1"},
        {"exactly-16-chars", "exactly-16-chars"},
        {"a-host-name-that-is-far-too-long", "a-host-name-that"},
        {"", ""},
        {nullptr, ""},
    };
    for (const sCase& c : cases)
    {
        // A name is there beforehand, so the empty and null cases show that Set clears it rather
        // than leaving it alone.
        mName.Set("previous");
        mName.Set(c.mGiven);
        EXPECT_STREQ(mName.Get(), c.mKept) << (c.mGiven ? c.mGiven : "null");
        mName.WriteToFile();
        EXPECT_EQ(Stored(), QByteArray(c.mKept));
    }
}

TEST_F(TargetSurfaceHostName, ReadsTheFirstLineOfTheFile)
{
    struct sCase
    {
        QByteArray mStored;
        const char* mKept;
    };
    const sCase cases[] = {
        {"desk-a", "desk-a"},
        {"desk-b\r\nsecond line\n", "desk-b"},
        {"a-stored-name-longer-than-sixteen\n", "a-stored-name-lo"},
        {"", ""},
    };
    for (const sCase& c : cases)
    {
        Store(c.mStored);
        // Differs from what is stored, so an empty file has to replace the name with an empty one.
        mName.Set("previous");
        mName.ReadFromFile();
        EXPECT_STREQ(mName.Get(), c.mKept) << c.mStored.constData();
    }
}

TEST_F(TargetSurfaceHostName, LoadWritesAnEmptyFileWhenThereIsNone_AndReadsItWhenThereIs)
{
    ASSERT_FALSE(QFileInfo::exists(mPath));
    mName.Set("before");
    mName.Load();
    EXPECT_STREQ(mName.Get(), "");
    EXPECT_EQ(Stored(), QByteArray());

    Store("stored-desk\n");
    mName.Load();
    EXPECT_STREQ(mName.Get(), "stored-desk");
}

TEST_F(TargetSurfaceHostName, FileThatCannotBeOpened_IsTracedAndTheNameKept)
{
    // A folder where the file should be: neither read nor written.
    ASSERT_TRUE(QDir().mkpath(mPath));
    mName.Set("kept");
    cTraceCapture capture;
    mName.ReadFromFile();
    mName.WriteToFile();
    EXPECT_STREQ(mName.Get(), "kept");
    EXPECT_EQ(capture.CountPrinted("Could not open file " + mPath.toStdString()) +
                  capture.CountPrinted("Could not write file " + mPath.toStdString()),
              2);
}

TEST_F(TargetSurfaceHostName, ANewNameReplacesTheFileWhole_TheOldFileIsNeverCut)
{
    Store("old-desk");
    QFile before(mPath);
    // Opened before the write and read after it: this handle stays with the old file, while
    // Stored() opens whatever the path names by then.
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    mName.Set("new-desk");
    mName.WriteToFile();
    // The open file is the old one, untouched: the name went to a new file
    // that took its place, not into the old one cut to nothing.
    EXPECT_EQ(before.readAll(), QByteArray("old-desk"));
    EXPECT_EQ(Stored(), QByteArray("new-desk"));
}
