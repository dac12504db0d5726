// The program's start with a settings file it cannot read: the file is kept
// whole beside the new one and the trace says why; and a termination signal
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
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cProgram program;
        ASSERT_TRUE(program.HasHome());
        program.SetPlatform(QStringLiteral("offscreen"));
        ASSERT_TRUE(c.mDamage(program.SettingsPath()));
        ASSERT_TRUE(program.StartAndWaitFor("Start-up dialog shown")) << program.ErrorOutput().toStdString();
        const QString trace = program.Trace().join(QLatin1Char('\n'));
        EXPECT_TRUE(trace.contains(QStringLiteral("refused: %1").arg(QLatin1String(c.mWhy)))) << trace.toStdString();
        EXPECT_TRUE(trace.contains(QStringLiteral("kept whole as"))) << trace.toStdString();
        EXPECT_TRUE(QFileInfo::exists(program.SettingsPath() + QStringLiteral(".refused")));
        EXPECT_TRUE(program.Quit()) << "it had to be killed";
        EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
    }
}
} // namespace ProgramSettingsFileTest
