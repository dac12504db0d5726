/*
 * Drives the scene import manager through posted messages and checks what a subscribed client
 * receives and what a fake host is asked to store. One sample show is built on disk for the whole
 * suite; each test packs altered copies of it into archives and registers them with the host. A
 * load is posted first and answered later, so tests pump messages until no load is unanswered
 * before reading the answers. Imports draw on the show loaded last, which is why load order and
 * failed loads matter throughout.
 */
#include "Surface/Core/ShowManagement/cSceneImportManager.h"

#include "ShowTestFiles.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SceneImportManagerTests
{
// Stands in for the application behind the manager. Shows are looked up by name in a map, locks
// come from a set, and accepted imports are recorded for the tests to inspect.
class cFakeImportHost : public iSceneImportHost
{
public:
    QString GetShowFilePath(const sShowKey& key) override
    {
        auto it = mShows.find(key.mName);
        // A show that was never registered, or a key outside the user location, gives a null path.
        // The "Not Listed" case relies on this to get a disk error.
        return it == mShows.end() || key.mLocation != eShowLocationUser ? QString() : it->second;
    }
    bool GetSceneLocked(UWORD scene) const override { return mLocked.count(scene) != 0; }
    bool ImportScene(UWORD scene, const cDedodUriScene& dedodUriScene, const cSurfaceScene& surfaceScene) override
    {
        mImported.push_back(scene);
        // The scene contents are overwritten by every import, so they show the latest one, while
        // mImported keeps the whole sequence of destinations.
        mEngine.Copy(dedodUriScene);
        mSurface.Copy(surfaceScene);
        return true;
    }

    std::map<QString, QString> mShows;
    std::set<UWORD> mLocked;
    std::vector<UWORD> mImported;
    cDedodUriScene mEngine;
    cSurfaceScene mSurface;
};

using ShowTestFiles::WriteFile;

// A scene file packed as the scene section packs it.
void WritePackedScene(const QString& scenes, const char* prefix, UWORD number, const cScene& scene)
{
    // The asserts need a function returning void, and a failure leaves this helper without
    // stopping its caller. The plain file is written just to be packed and is then removed, so
    // that the folder holds the archive alone.
    QByteArray bytes;
    ASSERT_TRUE(SceneFile::WriteScene(scene, bytes));
    const QString path = scenes + "/" + cSceneArchiverRestorer::SceneFileName(prefix, number);
    WriteFile(path, bytes);
    cArchiveManager::ArchiveFile(path, cArchiveManager::eCompressionGzip);
    ASSERT_TRUE(QFile::remove(path));
}

class SceneImport : public cRouterFixture
{
protected:
    // A show folder with all 500 engine scenes and surface scenes 0 to 2 and
    // the last, 499, made once.
    static void SetUpTestSuite()
    {
        // Packing over 500 scenes is slow enough to do once per suite. Tests must not change this
        // folder; AddShow gives them a copy to alter.
        sShow = new QTemporaryDir;
        const QString scenes = sShow->filePath("Show/Scenes");
        WriteFile(sShow->filePath("Show/Version.dat"), "8\n");
        for (UWORD number = 0; number < 500; ++number)
        {
            cDedodUriScene scene;
            scene.mHeader.SetName(("E" + std::to_string(number)).c_str());
            // The number is cut to a byte, so scene 300 stores 44. That does no harm, because the
            // tests look records up by name and tell scenes apart by header name.
            const UBYTE status[2] = {UBYTE(number), 1};
            scene.mData.AddRecord("Probe", status, sizeof(status));
            // Scene 1 alone carries an embedded recall record, which lets the import of scene 1
            // prove that the record is stripped while "Probe" survives.
            if (number == 1)
                scene.mData.AddRecord(cEmbeddedSceneRecallObjectName, status, sizeof(status));
            WritePackedScene(scenes, cSceneArchiverRestorer::cDedodUriPrefix, number, scene);
        }
        // The gap from 3 to 498 is deliberate: importing scene 3 finds an engine scene but no
        // surface scene and must fail.
        for (UWORD number : {UWORD(0), UWORD(1), UWORD(2), UWORD(499)})
        {
            cSurfaceScene scene;
            scene.mHeader.SetName(("S" + std::to_string(number)).c_str());
            WritePackedScene(scenes, cSceneArchiverRestorer::cSurfacePrefix, number, scene);
        }
    }
    static void TearDownTestSuite()
    {
        delete sShow;
        sShow = nullptr;
    }

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        mManager = std::make_unique<cSceneImportManager>(nullptr, mHost);
        mClient = std::make_unique<cProbeObject>("Import Client", 0);
        // Subscribes the client to the manager's outgoing methods under their own numbers, so
        // received messages can be matched against the manager's enum. The two skipped methods are
        // ones the manager receives: the import command and its own load-finished notice.
        for (UWORD method = cSceneImportManager::eLoadResult;
             method < PARAMETER_BASE + cSceneImportManager::cNumberOfParameters; ++method)
            if (method != cSceneImportManager::eLoadFinished && method != cSceneImportManager::eImport)
                Subscribe(*mManager, *mClient, method, method);
    }
    void TearDown() override
    {
        // The manager and client go before the router fixture they were set up on. If SetUp
        // stopped at its assert, both pointers are still null and reset does nothing.
        mManager.reset();
        mClient.reset();
        cRouterFixture::TearDown();
    }

    // The stored show packed under name, with changes made to a copy first.
    QString AddShow(const QString& name, const std::function<void(const QString& show)>& change = nullptr)
    {
        // The working copy is deleted on return, so just the packed archive outlives this call.
        QTemporaryDir copy;
        const QString source = sShow->filePath("Show");
        // QFile::copy does not create folders, so the target tree has to exist first.
        QDir().mkpath(copy.filePath("Show/Scenes"));
        QFile::copy(source + "/Version.dat", copy.filePath("Show/Version.dat"));
        for (const QString& file : QDir(source + "/Scenes").entryList(QDir::Files))
            QFile::copy(source + "/Scenes/" + file, copy.filePath("Show/Scenes/" + file));
        if (change)
            change(copy.filePath("Show"));
        const QString archive = QDir(cFileLocations::UserShowDirectory()).absoluteFilePath(name + ".tar.gz");
        QDir().mkpath(cFileLocations::UserShowDirectory());
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(cArchiveManager::ArchiveDirectory(copy.filePath("Show"), archive, cArchiveManager::eCompressionGzip,
                                                      nullptr));
        // Without this entry the host would report the show as unknown, however good the archive
        // is.
        mHost.mShows[name] = archive;
        return archive;
    }
    // Posts the request and pumps once, without waiting for the outcome. Call FinishLoads before
    // reading the answers. The default connection 0 is accepted as the unit; other values test
    // refusal.
    void Load(const QString& name, UWORD connection = 0)
    {
        cKVNetMessage key;
        sShowKey(name, eShowLocationUser, 0, QString()).PutShowKeyInMessage(key, 0);
        Post(mManager->GetHandle(), cSceneImportManager::eLoadShow, key.Data(), key.mLength, mClient->GetHandle(),
             connection);
        Pump();
    }
    // Waits, bounded, until every load asked for is answered.
    void FinishLoads()
    {
        // Pumping inside the condition matters: the messages that complete a load are delivered
        // there, so waiting without it could run to the time limit.
        EXPECT_TRUE(WaitUntil([this] {
            Pump();
            return mManager->LoadsUnanswered() == 0;
        })) << "a load was not answered";
    }
    // Returns the result byte of the newest answer, or -1 if this request brought none. A byte is
    // never negative, so -1 cannot be mistaken for a result. The answer has to arrive within the
    // single Pump.
    int Import(UWORD source, UWORD destination)
    {
        cKVNetMessage probe(4);
        probe.SetDataBufferUWORD(0, source);
        probe.SetDataBufferUWORD(2, destination);
        // Counting earlier answers first keeps an old result from being taken for the reply to
        // this request.
        const size_t before = mClient->ReceivedWith(cSceneImportManager::eImportResult).size();
        Post(mManager->GetHandle(), cSceneImportManager::eImport, probe.Data(), 4, mClient->GetHandle());
        Pump();
        const auto results = mClient->ReceivedWith(cSceneImportManager::eImportResult);
        return results.size() == before ? -1 : results.back().GetDataBufferUBYTE(0);
    }
    // The load results and header numbers in the order they came.
    std::vector<int> Answers() const
    {
        // Headers and results share one list so that their relative order can be compared. A
        // header becomes its scene number, 0 or more, and a result r becomes -1 - r, always
        // negative: result 0 gives -1 and result 2 gives -3.
        std::vector<int> answers;
        for (const cKVNetMessage& message : mClient->Received())
            if (message.mMethod == cSceneImportManager::eLoadResult)
                answers.push_back(-1 - message.GetDataBufferUBYTE(0));
            else if (message.mMethod >= cSceneImportManager::eFirstHeader)
                answers.push_back(message.mMethod - cSceneImportManager::eFirstHeader);
        return answers;
    }
    // The full answer to a good load in the coding of Answers: 0 to 499, then the coded OK, 501
    // entries in all.
    static std::vector<int> HeadersThenOK()
    {
        std::vector<int> answers;
        for (int scene = 0; scene < 500; ++scene)
            answers.push_back(scene);
        answers.push_back(-1 - eLoadShowOK);
        return answers;
    }

    static QTemporaryDir* sShow;
    cTemporaryDataRoot mRoot;
    cFakeImportHost mHost;
    std::unique_ptr<cSceneImportManager> mManager;
    std::unique_ptr<cProbeObject> mClient;
};

QTemporaryDir* SceneImport::sShow = nullptr;

TEST_F(SceneImport, Load_SendsTheHeadersInOrderThenTheResult_ThenImports)
{
    AddShow("Other Show");
    // Nothing opened yet.
    EXPECT_EQ(Import(0, 0), eImportSceneDiskError);
    Load("Other Show");
    EXPECT_TRUE(Answers().empty()) << "the answer comes after the show is opened";
    FinishLoads();
    EXPECT_EQ(Answers(), HeadersThenOK());
    // Each scene's header has its own method number, so the last scene arrives under the first
    // header's number plus 499, and exactly once.
    const auto headers = mClient->ReceivedWith(cSceneImportManager::eFirstHeader + 499);
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers[0].mLength, cSceneHeader::cMessageLength);
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackKVNetMessage(headers[0]));
    EXPECT_STREQ(header.mName, "E499");

    // Source and destination differ so that a mix-up would show: the host must be given number 7
    // but the contents of scene 1.
    EXPECT_EQ(Import(1, 7), eImportSceneOK);
    EXPECT_EQ(mHost.mImported, std::vector<UWORD>({7}));
    EXPECT_STREQ(mHost.mEngine.mHeader.mName, "E1");
    EXPECT_STREQ(mHost.mSurface.mHeader.mName, "S1");
    EXPECT_EQ(mHost.mEngine.mData.FindRecord(cEmbeddedSceneRecallObjectName), -1) << "embedded recalls removed";
    EXPECT_GE(mHost.mEngine.mData.FindRecord("Probe"), 0);
    // The packed scenes stay: the same scene imports again.
    EXPECT_EQ(Import(1, 8), eImportSceneOK);
    // The last scene of the show, into the last and the first scene.
    EXPECT_EQ(Import(499, 499), eImportSceneOK);
    EXPECT_STREQ(mHost.mEngine.mHeader.mName, "E499");
    EXPECT_STREQ(mHost.mSurface.mHeader.mName, "S499");
    EXPECT_EQ(Import(499, 0), eImportSceneOK);

    const struct
    {
        UWORD mSource;
        UWORD mDestination;
        int mResult;
    } cases[] = {
        {3, 9, eImportSceneDiskError},      // no surface scene 3 in the show
        {500, 9, eImportSceneDiskError},    // beyond the scenes
        {0, 500, eImportSceneDiskError},    // beyond the scenes
        {0xFFFE, 9, eImportSceneDiskError}, // the current settings
        {0, 0xFFFE, eImportSceneDiskError}, // the current settings
        {0, 12, eImportSceneLocked},        // locked destination
    };
    // Locked after the successful imports. Source 0 is valid, so in the last case the lock alone
    // decides the result; the other cases use unlocked destinations.
    mHost.mLocked = {12};
    cTraceCapture trace;
    for (const auto& c : cases)
        EXPECT_EQ(Import(c.mSource, c.mDestination), c.mResult) << c.mSource << " to " << c.mDestination;
    // The list still ends with the four good imports, so none of the failing cases reached the
    // host.
    EXPECT_EQ(mHost.mImported, std::vector<UWORD>({7, 8, 499, 0}));
}

TEST_F(SceneImport, FailedLoads_AnswerWithoutHeadersAndBlockImports)
{
    AddShow("Good");
    AddShow("Version Nine", [](const QString& show) { WriteFile(show + "/Version.dat", "9\n"); });
    AddShow("No Version", [](const QString& show) { QFile::remove(show + "/Version.dat"); });
    // With scenes 0 to 249 intact, this also shows that no header goes out before a later scene is
    // found missing.
    AddShow("Missing Scene", [](const QString& show) { QFile::remove(show + "/Scenes/DedodUriScene250.tar.gz"); });
    AddShow("Crowded Scene", [](const QString& show) {
        const QString packed = show + "/Scenes/DedodUriScene003.tar.gz";
        QFile::remove(packed);
        QTemporaryDir source;
        WriteFile(source.filePath("a"), "x");
        WriteFile(source.filePath("b"), "y");
        // Each file is stored under the name at the same position in the second list, so the
        // archive holds the expected scene plus an entry that climbs out of its folder.
        EXPECT_TRUE(cArchiveManager::Archive({source.filePath("a"), source.filePath("b")}, 2,
                                             {"DedodUriScene003.dat", "../escape.dat"}, packed,
                                             cArchiveManager::eCompressionGzip, nullptr));
    });
    // A show whose archive has an entry outside "Show".
    const QString outside = QDir(cFileLocations::UserShowDirectory()).absoluteFilePath("Outside.tar.gz");
    {
        // Built by hand because AddShow packs a single "Show" folder. The same file is stored
        // under two names, and the show is registered with the host directly.
        QTemporaryDir source;
        WriteFile(source.filePath("v"), "8\n");
        ASSERT_TRUE(cArchiveManager::Archive({source.filePath("v"), source.filePath("v")}, 4,
                                             {"Show/Version.dat", "Elsewhere/Version.dat"}, outside,
                                             cArchiveManager::eCompressionGzip, nullptr));
        mHost.mShows["Outside"] = outside;
    }

    const struct
    {
        const char* mName;
        int mResult;
    } cases[] = {
        {"Not Listed", eLoadShowDiskError},    {"Version Nine", eLoadShowInvalidVersion},
        {"No Version", eLoadShowDiskError},    {"Missing Scene", eLoadShowDiskError},
        {"Crowded Scene", eLoadShowDiskError}, {"Outside", eLoadShowDiskError},
    };
    cTraceCapture trace;
    // A good load first, so that a failure cannot pass for stale state.
    Load("Good");
    FinishLoads();
    ASSERT_EQ(Import(0, 5), eImportSceneOK);
    // Drops the import just made, so the check after the loop sees imports from failed loads
    // alone.
    mHost.mImported.clear();
    mClient->ClearReceived();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Load(c.mName);
        FinishLoads();
        // Exactly one entry is expected: the coded result, with no header before or after it.
        EXPECT_EQ(Answers(), std::vector<int>({-1 - c.mResult}));
        EXPECT_EQ(Import(0, 5), eImportSceneDiskError) << "no import after a failed load";
        // The stray entries must not have been unpacked: "Elsewhere" would land beside the show
        // folder, and "../escape.dat" one level above the scenes.
        EXPECT_FALSE(QFileInfo::exists(cFileLocations::TempSceneImportDirectory() + "Elsewhere"));
        EXPECT_FALSE(QFileInfo::exists(cFileLocations::SceneImportShowDirectory() + "escape.dat"));
        mClient->ClearReceived();
    }
    EXPECT_TRUE(mHost.mImported.empty());
}

TEST_F(SceneImport, LoadsAreSerialised_AndCommandsAreChecked)
{
    AddShow("Good");
    // Two loads asked at once are answered one after the other, each whole;
    // an import while one is under way answers 1.
    Load("Not Listed");
    Load("Good");
    // Neither load has been answered yet, so the import is turned down at once instead of waiting
    // for the good show.
    EXPECT_EQ(Import(0, 5), eImportSceneDiskError);
    FinishLoads();
    // The failed load comes first and does not stop the queued one, whose 500 headers and OK
    // follow complete.
    std::vector<int> expected = {-1 - eLoadShowDiskError};
    const std::vector<int> good = HeadersThenOK();
    expected.insert(expected.end(), good.begin(), good.end());
    EXPECT_EQ(Answers(), expected);
    EXPECT_EQ(Import(0, 5), eImportSceneOK);

    // From a connection that is not the unit, or cut short: dropped.
    cTraceCapture trace;
    mClient->ClearReceived();
    Load("Good", 9);
    FinishLoads();
    EXPECT_TRUE(Answers().empty());
    Post(mManager->GetHandle(), cSceneImportManager::eImport, nullptr, 0, mClient->GetHandle(), 9);
    // An import needs four bytes, two for each scene number; three leave the destination
    // incomplete.
    const UBYTE cut[3] = {0, 0, 0};
    Post(mManager->GetHandle(), cSceneImportManager::eImport, cut, 3, mClient->GetHandle());
    // The load-finished method from anyone but the manager itself.
    Post(mManager->GetHandle(), cSceneImportManager::eLoadFinished, nullptr, 0, mClient->GetHandle());
    Pump();
    // Dropped means silent: not even an error result goes back to the sender.
    EXPECT_TRUE(mClient->Received().empty());
    // The two are the load and the import sent from connection 9. The short import and the forged
    // load-finished message came over the default connection and do not add to this count.
    EXPECT_EQ(trace.CountPrinted("from connection 9 refused"), 2);
    // The stranger's refusals are its fault, not an error of this program.
    EXPECT_TRUE(trace.Logged("from connection 9 refused", EventLogger::eEvent));
    EXPECT_FALSE(trace.Logged("from connection 9 refused", EventLogger::eError));
}
} // namespace SceneImportManagerTests
