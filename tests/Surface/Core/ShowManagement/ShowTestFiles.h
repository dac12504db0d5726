#pragma once

// Small file helpers of the show tests: a file written whole (its folder
// made first), a file read whole, a fixture with an empty show folder, and
// failing steps of a store put in for a while.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ShowTestFiles
{
inline void WriteFile(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// "<missing>" when the file cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A fixture over tBase with an empty show folder "Show" in a temporary folder.
template<typename tBase = ::testing::Test>
class cShowFolderFixture : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        mShow = QDir(mFolder.path() + "/Show");
        ASSERT_TRUE(QDir().mkpath(mShow.absolutePath()));
    }

    QTemporaryDir mFolder;
    QDir mShow;
};

// Puts one of the store's file steps in (through its setter) for the guard's
// lifetime, then the previous one back.
template<typename tStep>
class cStepGuard
{
public:
    cStepGuard(tStep (*set)(tStep), tStep step)
        : mSet(set)
        , mPrevious(set(step))
    {
    }
    ~cStepGuard() { mSet(mPrevious); }
    cStepGuard(const cStepGuard&) = delete;
    cStepGuard& operator=(const cStepGuard&) = delete;

private:
    tStep (*mSet)(tStep);
    tStep mPrevious;
};

// Flush steps that fail for files, or for folders, as a failing disk does;
// the others are reported done.
inline bool FailFileFlush(const QString& /*path*/, bool folder)
{
    return folder;
}
inline bool FailFolderFlush(const QString& /*path*/, bool folder)
{
    return !folder;
}
} // namespace ShowTestFiles
