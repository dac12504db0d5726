// What the program writes when it is asked to quit, seen from outside on its
// files: every setting it stores at its end, its units' battery-backed
// stores and its event log, each written with what changed during the run,
// whether it ends at once after those writes (as the program itself does)
// or tears the whole system down first (as a sanitised build does); and a
// file it could not read at its start is kept as it was.

#include "cProgramProcess.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace ProgramExitFilesTest
{
using ProgramProcess::cProgram;

constexpr char cAudioCoreStore[] = "Audio Core SRAM";
constexpr char cSurfaceStore[] = "Surface SRAM";
constexpr char cEventLog[] = "VantorEventLog.log";
constexpr char cStoppingEntry[] = "System Stopping";

// The first file or folder of that name anywhere under the user's home;
// empty when there is none.
QString Find(const cProgram& program, const char* name)
{
    QDirIterator it(program.Home(), {QLatin1String(name)}, QDir::Files | QDir::Dirs | QDir::Hidden,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings each owner writes at the end, with values that are not their
// defaults: the touch screen enlarged, the first bank enlarged.
void LeaveChangedSettings(cProgram& program)
{
    program.SetSetting(QStringLiteral("TouchScreenState"), QStringLiteral("large"));
    program.SetSetting(QStringLiteral("SelectedBankIndex"), 0);
    program.SetSetting(QStringLiteral("SelectedBankVisible"), true);
}

// Takes those settings and the window's geometry out of the file while the
// program runs: only its writes at the end can bring them back.
void EraseExitSettings(const cProgram& program)
{
    QSettings settings(program.SettingsPath(), QSettings::IniFormat);
    for (const char* key : {"TouchScreenState", "SelectedBankIndex", "SelectedBankVisible", "MainWindowGeometry"})
        settings.remove(QLatin1String(key));
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
    ASSERT_FALSE(settings.contains(QStringLiteral("TouchScreenState")));
}

void ExpectExitSettingsWritten(const cProgram& program)
{
    const QSettings settings(program.SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("TouchScreenState")).toString(), QStringLiteral("large"));
    EXPECT_EQ(settings.value(QStringLiteral("SelectedBankIndex"), -1).toInt(), 0);
    EXPECT_TRUE(settings.value(QStringLiteral("SelectedBankVisible"), false).toBool());
    EXPECT_FALSE(settings.value(QStringLiteral("MainWindowGeometry")).toByteArray().isEmpty());
}

TEST(ProgramExitFiles, EveryExitFileIsWrittenWithWhatChanged_WhetherItEndsAtOnceOrTearsDownFirst)
{
    for (const char* endAtOnce : {"1", "0"})
    {
        SCOPED_TRACE(std::string("VANTOR_END_AT_ONCE=") + endAtOnce);
        cProgram program;
        ASSERT_TRUE(program.HasHome());
        program.SetPlatform(QStringLiteral("offscreen"));
        program.Environment().insert(QStringLiteral("VANTOR_END_AT_ONCE"), QLatin1String(endAtOnce));
        LeaveChangedSettings(program);
        ASSERT_TRUE(program.StartAndWaitUntilBuilt()) << program.ErrorOutput().toStdString();
        EraseExitSettings(program);
        const QString eventLog = Find(program, cEventLog);
        ASSERT_FALSE(eventLog.isEmpty());
        EXPECT_FALSE(Contents(eventLog).contains(cStoppingEntry));

        ASSERT_TRUE(program.Quit()) << "it had to be killed";
        EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
        EXPECT_TRUE(program.Trace().join(QLatin1Char('\n')).contains(QStringLiteral("Exit files written: ")));
        ExpectExitSettingsWritten(program);
        // The entry traced at the quit request is filed, though nothing ran
        // on after it to file it later.
        EXPECT_TRUE(Contents(eventLog).contains(cStoppingEntry));
        // The single-instance guard is let go whole: no key file is left
        // behind in the user's home or temporary folder.
        EXPECT_FALSE(QFileInfo::exists(QDir(program.Home()).filePath(QStringLiteral(".QirvoVantorRunning"))));
        EXPECT_EQ(QDir(QDir(program.Home()).filePath(QStringLiteral("tmp"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList());
        // Each store is its whole size, holding what the units keep in it.
        for (const auto& store : {std::make_pair(cAudioCoreStore, 1048576), std::make_pair(cSurfaceStore, 524288)})
        {
            SCOPED_TRACE(store.first);
            const QByteArray bytes = Contents(Find(program, store.first));
            EXPECT_EQ(bytes.size(), store.second);
            EXPECT_NE(bytes.count('\0'), bytes.size()) << "nothing written into the store";
        }
    }
}

TEST(ProgramExitFiles, AStoreItCouldNotOpenIsKeptAsItWas_EveryOtherExitFileIsStillWritten)
{
    cProgram program;
    ASSERT_TRUE(program.HasHome());
    program.SetPlatform(QStringLiteral("offscreen"));
    program.Environment().insert(QStringLiteral("VANTOR_END_AT_ONCE"), QStringLiteral("1"));
    // A first run lays its files out.
    ASSERT_TRUE(program.StartAndWaitUntilBuilt()) << program.ErrorOutput().toStdString();
    ASSERT_TRUE(program.Quit());
    const QString store = Find(program, cAudioCoreStore);
    ASSERT_FALSE(store.isEmpty());

    // A folder stands where the store was, with a file of its own in it.
    ASSERT_TRUE(QFile::remove(store) && QDir().mkpath(store));
    const QString inStore = QDir(store).filePath(QStringLiteral("kept"));
    {
        QFile file(inStore);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    }
    LeaveChangedSettings(program);
    ASSERT_TRUE(program.StartAndWaitUntilBuilt()) << program.ErrorOutput().toStdString();
    EXPECT_TRUE(program.Errors().join(QLatin1Char('\n')).contains(QStringLiteral("Could not create SRAM File")))
        << program.Errors().join(QLatin1Char('\n')).toStdString();
    EraseExitSettings(program);
    ASSERT_TRUE(program.Quit()) << "it had to be killed";
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();

    EXPECT_TRUE(QFileInfo(store).isDir());
    EXPECT_EQ(Contents(inStore), QByteArray("kept"));
    ExpectExitSettingsWritten(program);
    EXPECT_EQ(Contents(Find(program, cSurfaceStore)).size(), 524288);
    EXPECT_TRUE(Contents(Find(program, cEventLog)).contains(cStoppingEntry));
}

// A copy under another account (another home) on the same machine starts,
// and meets the ports of the copy that runs: the user is told once that
// units cannot connect to it, and no internal error is shown.
TEST(ProgramExitFiles, ASecondCopyUnderAnotherAccountIsToldOnceThatThePortIsInUse_NoInternalError)
{
    cProgram first;
    cProgram second;
    ASSERT_TRUE(first.HasHome() && second.HasHome());
    for (cProgram* program : {&first, &second})
        program->SetPlatform(QStringLiteral("offscreen"));
    ASSERT_TRUE(first.StartAndWaitUntilBuilt()) << first.ErrorOutput().toStdString();
    second.ShareNetworkOf(first);
    ASSERT_TRUE(second.StartAndWaitUntilBuilt()) << second.ErrorOutput().toStdString();
    ASSERT_TRUE(second.Quit()) << "it had to be killed";
    ASSERT_TRUE(first.Quit()) << "it had to be killed";

    const QStringList trace = second.Trace();
    EXPECT_EQ(second.Errors(), QStringList());
    EXPECT_EQ(trace.filter(QStringLiteral("TCP port 51321 is in use by another program")).size(), 1)
        << trace.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(first.Errors(), QStringList());
}
} // namespace ProgramExitFilesTest
