// The reconfiguration show in the headless program with the whole engine:
// stored through the synchronising program into the internal location with
// every scene, the program restarted with the setup, the show recalled and
// then deleted.

#include "TestSupport/cTraceCapture.h"
#include "cApplicationTestSupport.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/RemoteConnection/iRemoteSynchronisingProgram.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cApplicationLauncher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace ReconfigurationShowTest
{
// The stand-in parts of the other program tests, but the engine root builds
// with its own defaults: the whole engine.
class cWholeEngineShowParts : public cStandInApplicationParts
{
public:
    cYKBoxPartFactory* EngineParts() override { return nullptr; }
};

QString ShowFile()
{
    return QDir(cFileLocations::InternalShowDirectory())
        .filePath(QLatin1String(cRemoteConnectionManager::cReconfigurationShowName) + QLatin1String(".tar.gz"));
}

// The program is ready for show requests: connected offline, its user
// interface built and the show manager client linked to the show file manager.
iRemoteSynchronisingProgram* ReadyProgram(cApplication& application)
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cShowManagerClient* client = holder ? holder->GetShowManagerClient() : nullptr;
    if (application.GetTouchscreenApplicationState() != TSAS_CONNECTED_OK || !application.IsUserInterfaceBuilt() ||
        !client || !client->HasFoundShowFileManager())
        return nullptr;
    return application.GetRemoteSynchronisingProgram();
}

// How long the recalled show is left alone before it is deleted.
constexpr int cQuietAfterRecallMs = 5000;

// The error lines of what was printed. A builder wait's time-out is one of
// them: a wait's bound counts from the builder's last link made, so a whole
// engine rebuilt after the restart, however slowly, is waited for.
QStringList ErrorLines(const std::string& printed)
{
    QStringList errors;
    for (const QString& line : QString::fromStdString(printed).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("ERROR: ")))
            errors.append(line);
    return errors;
}

// The first few, and how many there were.
std::string FirstOf(const QStringList& lines)
{
    constexpr int cShown = 8;
    return lines.mid(0, cShown).join(QLatin1Char('\n')).toStdString() + "\n" + std::to_string(lines.size()) +
           " error lines in all";
}
} // namespace ReconfigurationShowTest

class ReconfigurationShow : public cProgramFixture
{
};

// The store is asked for as soon as the program can (its scene proxies
// still fetching their headers, its links still being made); the recall, as
// the connection does, once the restarted system's links are made.
TEST_F(ReconfigurationShow, WholeEngine_StoredWithEveryScene_RestartedRecalledDeleted)
{
    using namespace ReconfigurationShowTest;
    cWholeEngineShowParts parts;
    cApplicationPartFactory::Install(&parts);
    // What is printed is kept; reports go to the program's own event logger,
    // started as the program starts it.
    cTraceCapture capture(false);
    auto* launcher = new cApplicationLauncher(nullptr);
    launcher->SetEventLoggerController(cEventLoggerController::InitEventLogger());
    std::vector<int> turns;
    QObject::connect(launcher, &cApplicationLauncher::TurnStarted, [&turns](int turn) { turns.push_back(turn); });

    const QString name = QLatin1String(cRemoteConnectionManager::cReconfigurationShowName);
    std::vector<std::string> results;
    QStringList storedEntries;
    bool existsAfterRecall = false;
    QStringList errorsBeforeDelete{QStringLiteral("the show was not deleted")};
    bool stored = false;
    bool requested = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = cApplication::Instance();
        iRemoteSynchronisingProgram* program = application ? ReadyProgram(*application) : nullptr;
        // The recall waits for the restarted program: until its turn ends, the
        // program that stored is still the one answering, and a request made
        // to it goes down with it.
        const bool restarted = turns.size() >= 2;
        if (!program || requested || (stored && (!restarted || SystemBuilderBusy())))
            return;
        requested = true;
        const auto close = [application]() { application->GetMainWindow()->close(); };
        if (!stored)
        {
            const bool asked = program->StoreShow(name, [&, program, close](bool ok) {
                results.push_back(ok ? "store ok" : "store failed");
                storedEntries = cArchiveManager::GetFileList(ShowFile());
                if (!ok)
                    return close();
                stored = true;
                requested = false;
                // The unit's setup: the program starts again with it.
                program->ApplyOfflineSetup(program->GetOfflineSetup());
            });
            if (!asked)
                close();
            return;
        }
        const bool asked = program->RecallShow(name, [&, program, close](bool ok) {
            results.push_back(ok ? "recall ok" : "recall failed");
            existsAfterRecall = QFile::exists(ShowFile());
            if (!ok)
                return close();
            // The recall left alone for a while first: a recall that set off
            // more recalls keeps the program busy and writes its errors
            // meanwhile.
            QTimer::singleShot(cQuietAfterRecallMs, [&, program, close]() {
                errorsBeforeDelete = ErrorLines(capture.Printed());
                const bool deleting = program->DeleteShow(name, [&, close](bool deleted) {
                    results.push_back(deleted ? "delete ok" : "delete failed");
                    close();
                });
                if (!deleting)
                    close();
            });
        });
        if (!asked)
            close();
    });
    poll.start(10);
    // Every wait above is bounded: an answer that never comes ends the run
    // (a stalled store or recall is given up after 60 s); the bound covers
    // both runs of the program, the storing one and the restarted one.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, []() { QCoreApplication::quit(); });
    limit.start(2 * cWholeEngineRunLimitMs);
    const int result = launcher->exec(*qApp);
    delete launcher;

    EXPECT_EQ(result, 0);
    EXPECT_EQ(turns, (std::vector<int>{1, 2}));
    EXPECT_EQ(results, (std::vector<std::string>{"store ok", "recall ok", "delete ok"}));
    // Both sides' 500 scenes and current settings, each packed.
    const QRegularExpression sceneFile(QStringLiteral("^Show/Scenes/(DedodUri|Surface)Scene\\d+\\.tar\\.gz$"));
    EXPECT_EQ(storedEntries.filter(sceneFile).size(), 1002);
    EXPECT_TRUE(existsAfterRecall);
    EXPECT_FALSE(QFile::exists(ShowFile()));
    EXPECT_EQ(capture.CountPrinted("made no progress"), 0);
    // Neither run reported an error, the recall's included.
    EXPECT_TRUE(errorsBeforeDelete.isEmpty()) << FirstOf(errorsBeforeDelete);
    const QStringList errors = ErrorLines(capture.Printed());
    EXPECT_TRUE(errors.isEmpty()) << FirstOf(errors);
    EXPECT_EQ(capture.CountPrinted("scanned with no ActionTick"), 0);
}
