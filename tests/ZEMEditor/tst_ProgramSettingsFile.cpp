// The program's start with a settings file it cannot read (empty, a folder,
// cut short or garbled): the file is kept whole beside the new one and the
// trace says why; and a termination signal
// while the start-up dialog waits ends the program in order.

#include "cProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace ProgramSettingsFileTest
{
using ProgramProcess::cProgram;

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProgramSettingsFile, AnUnreadableFileIsKeptAndSaid_ATerminationAtTheStartUpDialogEndsInOrder)
{
    struct sCase
    {
        const char* mName;
        std::function<bool(const QString& path)> mDamage;
        const char* mWhy;
    };
    const sCase cases[] = {
        {"empty",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         "it is empty"},
        {"a folder", [](const QString& path) { return QFile::remove(path) && QDir().mkpath(path); },
         "a folder stands in its place"},
        // What parses of these would still be read, the rest dropped: a
        // window's place cut inside its bytes, a section or a key cut
        // before its value.
        {"cut in its last value",
         [](const QString& path) {
             return Write(path, "[Setup]\nShowInitialSetup=false\nMainWindowGeometry=@ByteArray(\\x1\\xd9");
         },
         "it is cut short"},
        {"cut in its last section", [](const QString& path) { return Write(path, "[General]\nA=1\n[Set"); },
         "it is not in the settings format"},
        {"cut in its last key", [](const QString& path) { return Write(path, "[Setup]\nShowInitialSe"); },
         "it holds a line that is not a setting"},
        {"garbled bytes",
         [](const QString& path) { return Write(path, QByteArray("[Set\x01p]\nShowInitialSetup=false\n\x00\n", 33)); },
         "it holds bytes that are not text"},
        {"a garbled line",
         [](const QString& path) {
             return Write(path, "[Setup]\nShowInitialSetup\xb7"
                                "false\n");
         },
         "it holds a line that is not a setting"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cProgram program;
        ASSERT_TRUE(program.HasHome());
        program.SetPlatform(QStringLiteral("offscreen"));
        ASSERT_TRUE(c.mDamage(program.SettingsPath()));
        const QByteArray written =
            QFileInfo(program.SettingsPath()).isFile() ? Contents(program.SettingsPath()) : QByteArray();
        ASSERT_TRUE(program.StartAndWaitFor("Start-up dialog shown")) << program.ErrorOutput().toStdString();
        const QString trace = program.Trace().join(QLatin1Char('\n'));
        EXPECT_TRUE(trace.contains(QStringLiteral("refused: %1").arg(QLatin1String(c.mWhy)))) << trace.toStdString();
        EXPECT_TRUE(trace.contains(QStringLiteral("kept whole as"))) << trace.toStdString();
        EXPECT_TRUE(QFileInfo::exists(program.SettingsPath() + QStringLiteral(".refused")));
        if (!written.isNull())
            EXPECT_EQ(Contents(program.SettingsPath() + QStringLiteral(".refused")), written);
        EXPECT_TRUE(program.Quit()) << "it had to be killed";
        EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
    }
}
// A file finished by hand in an editor that adds no line end after its last
// line is whole: it is read as it stands, and nothing is set aside beside it.
TEST(ProgramSettingsFile, AFileWithoutItsLastLineEndIsRead_NothingSetAside)
{
    cProgram program;
    ASSERT_TRUE(program.HasHome());
    program.SetPlatform(QStringLiteral("offscreen"));
    ASSERT_TRUE(Write(program.SettingsPath(), "[Setup]\nShowInitialSetup=false"));
    // Without the dialog: the setting was read.
    ASSERT_TRUE(program.StartAndWaitFor("User interface built")) << program.ErrorOutput().toStdString();
    const QString trace = program.Trace().join(QLatin1Char('\n'));
    EXPECT_FALSE(trace.contains(QStringLiteral("Start-up dialog shown"))) << trace.toStdString();
    EXPECT_FALSE(trace.contains(QStringLiteral("refused"))) << trace.toStdString();
    EXPECT_FALSE(QFileInfo::exists(program.SettingsPath() + QStringLiteral(".refused")));
    EXPECT_TRUE(program.Quit()) << "it had to be killed";
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
}
} // namespace ProgramSettingsFileTest
