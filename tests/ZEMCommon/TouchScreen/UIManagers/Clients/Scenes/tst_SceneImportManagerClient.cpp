// The scene import client against the surface's real "Scene Import Manager"
// and a temporary stored show: the show key and import bytes, the 502
// links, the 500 headers of a loaded show, the results, and the client that
// found no manager.

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/WaitUntil.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneImportManager.h"
#include "Surface/Protocol/SceneImportProtocol.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SceneImportClientTest
{
namespace SIP = SceneImportProtocol;

// Answers the import manager in place of a surface: it knows the path of one show, reports no
// scene as locked and notes the number of each scene it is told to import.
class cImportHost : public iSceneImportHost
{
public:
    QString GetShowFilePath(const sShowKey& key) override
    {
        // Name and location decide, size and date do not. Any other key gets an empty path, which
        // is how the tests bring about a failed load.
        return key.mName == mShowName && key.mLocation == eShowLocationUser ? mArchive : QString();
    }
    bool GetSceneLocked(UWORD) const override { return false; }
    bool ImportScene(UWORD scene, const cDedodUriScene&, const cSurfaceScene&) override
    {
        // Only the target number is kept, in call order, so a test can tell that an import arrived
        // and how often.
        mImported.push_back(scene);
        return true;
    }

    QString mShowName;
    QString mArchive;
    std::vector<UWORD> mImported;
};

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this function; the
// caller goes on.
void WriteShowFile(const QString& path, const QByteArray& content)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// A scene file packed as the show's scene section packs it.
void PackScene(const QString& scenes, const char* prefix, UWORD number, const cScene& scene)
{
    QByteArray bytes;
    ASSERT_TRUE(SceneFile::WriteScene(scene, bytes));
    const QString path = scenes + "/" + cSceneArchiverRestorer::SceneFileName(prefix, number);
    WriteShowFile(path, bytes);
    // Packing leaves the plain file in place, so it is removed afterwards and only the packed
    // scene ends up in the show.
    cArchiveManager::ArchiveFile(path, cArchiveManager::eCompressionGzip);
    ASSERT_TRUE(QFile::remove(path));
}

// A stored show "Other Show": 500 engine scenes named "E<n>", surface scenes 0 to 2.
QString StoreShow(cImportHost& host)
{
    // This folder vanishes on return. The finished archive is written to the user show directory
    // instead and outlives it.
    QTemporaryDir folder;
    const QString scenes = folder.filePath("Show/Scenes");
    WriteShowFile(folder.filePath("Show/Version.dat"), "8\n");
    for (UWORD number = 0; number < SIP::cNumberOfScenes; ++number)
    {
        cDedodUriScene scene;
        // The name carries the number, so a header that lands at the wrong scene shows: scene 499
        // must read "E499".
        scene.mHeader.SetName(("E" + std::to_string(number)).c_str());
        const UBYTE status[] = {1};
        scene.mData.AddRecord("Probe", status, 1);
        PackScene(scenes, cSceneArchiverRestorer::cDedodUriPrefix, number, scene);
    }
    // Only scenes 0 to 2 get a surface part, so a test that imports has to take its source from
    // these.
    for (UWORD number = 0; number < 3; ++number)
        PackScene(scenes, cSceneArchiverRestorer::cSurfacePrefix, number, cSurfaceScene());
    QDir().mkpath(cFileLocations::UserShowDirectory());
    const QString archive = QDir(cFileLocations::UserShowDirectory()).absoluteFilePath("Other Show.tar.gz");
    // EXPECT and not ASSERT, since this function returns a value.
    EXPECT_TRUE(cArchiveManager::ArchiveDirectory(folder.filePath("Show"), archive, cArchiveManager::eCompressionGzip,
                                                  nullptr));
    host.mShowName = "Other Show";
    host.mArchive = archive;
    return archive;
}

// Size 12 and "Today" play no part in finding the show; they are there to be recognised when the
// key is read back.
sShowKey Key(const char* name)
{
    return sShowKey(QString::fromLatin1(name), eShowLocationUser, 12, QStringLiteral("Today"));
}
} // namespace SceneImportClientTest

using namespace SceneImportClientTest;

// Tests the client against either the real manager or a probe registered under the manager's name.
// Whichever is used must exist before MakeClient, because the client does not pick up a manager
// that appears later. Settle then moves the messages along, while Answered waits for results that
// take the manager longer.
class SceneImportClient : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
    }
    void TearDown() override
    {
        // The client goes first, then the manager or the probe, all while the router is still up.
        // Resetting an empty pointer does nothing, so each test fills only what it needs.
        mClient.reset();
        mManager.reset();
        mProbeManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void MakeClient()
    {
        mClient = std::make_unique<cSceneImportManagerClient>("");
        // Lets the client's search finish, so that IsServerFound can be asked as soon as this
        // returns.
        Settle();
    }
    void Settle()
    {
        // Router messages and Qt events can each give rise to the other, hence several rounds of
        // both.
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // The manager opens a show on this thread's event loop: waits, bounded,
    // until the spy holds count answers.
    static bool Answered(QSignalSpy& spy, int count)
    {
        return WaitUntil([&] {
            Pump();
            // The count is the total since the spy was made, not since the last call, so
            // successive waits ask for 1, 2, 3. It must match exactly: one answer too many also
            // fails.
            return spy.count() == count;
        });
    }
    std::vector<cKVNetMessage> SentToManager() const
    {
        std::vector<cKVNetMessage> sent;
        // Keeps what this client sent from PARAMETER_BASE upwards and drops other senders and
        // lower method numbers. The probe's list is not cleared, so the result grows through a
        // test. Needs both the probe and the client.
        for (const cKVNetMessage& message : mProbeManager->Received())
            if (message.mSource == mClient->GetHandle() && message.mMethod >= PARAMETER_BASE)
                sent.push_back(message);
        return sent;
    }

    cTemporaryDataRoot mRoot;
    // Declared before the manager that is handed it, and so destroyed after it.
    cImportHost mHost;
    std::unique_ptr<cSceneImportManager> mManager;
    std::unique_ptr<cProbeObject> mProbeManager;
    std::unique_ptr<cSceneImportManagerClient> mClient;
};

TEST_F(SceneImportClient, LinksTheResultsAndTheHeaders_AndSendsTheKeyAndTheImport)
{
    mProbeManager = std::make_unique<cProbeObject>(SIP::cName, SIP::cNumberOfParameters);
    // The recorder has to be there before the client, which asks for its links while MakeClient
    // runs.
    cLinkCommandRecorder links;
    MakeClient();
    ASSERT_TRUE(mClient->IsServerFound());
    std::vector<std::string> lines;
    for (const std::string& line : links.Lines())
        if (line.find(cSceneImportManagerClient::cObjectName) != std::string::npos)
            lines.push_back(line);
    // Two results and 500 headers. The header of scene i stands at index i + 2, so index 501 is
    // scene 499: 0x1005 + 0x1F3 = 0x11F8.
    ASSERT_EQ(lines.size(), 502u);
    const std::string tail = " sync 0 remove 0 bidirectional 0";
    EXPECT_EQ(lines[0], "Scene Import Manager 0x1001 -> Scene Import Manager Client 0x1001" + tail);
    EXPECT_EQ(lines[1], "Scene Import Manager 0x1004 -> Scene Import Manager Client 0x1004" + tail);
    EXPECT_EQ(lines[2], "Scene Import Manager 0x1005 -> Scene Import Manager Client 0x1005" + tail);
    EXPECT_EQ(lines[501], "Scene Import Manager 0x11F8 -> Scene Import Manager Client 0x11F8" + tail);

    mClient->ImportScene(3, 10);
    mClient->LoadShow(Key("Other Show"));
    Settle();
    const auto sent = SentToManager();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 0x1003);
    // Two 16-bit numbers, high byte first: source scene 3, then target scene 10.
    EXPECT_EQ(std::vector<UBYTE>(sent[0].Data(), sent[0].Data() + sent[0].mLength),
              (std::vector<UBYTE>{0x00, 0x03, 0x00, 0x0A}));
    EXPECT_EQ(sent[1].mMethod, 0x1000);
    ASSERT_EQ(sent[1].mLength, sShowKey::cKeyLength);
    // The literal pins the length itself; the check above would still pass if the constant and the
    // sender changed together.
    ASSERT_EQ(sShowKey::cKeyLength, 41);
    sShowKey key;
    ASSERT_TRUE(sShowKey::ReadShowKeyFromMessage(sent[1], key));
    EXPECT_EQ(key.mName, "Other Show");
    EXPECT_EQ(key.mLocation, eShowLocationUser);
    EXPECT_EQ(key.mSize, 12);
    EXPECT_EQ(key.mLastModified, "Today");

    // A name the stored files refuse is not asked for.
    cTraceCapture capture;
    mClient->LoadShow(Key("../Other"));
    Settle();
    EXPECT_TRUE(capture.Contains("refused"));
    // Still the two messages from before: the refusal happens in the client, before anything is
    // sent.
    EXPECT_EQ(SentToManager().size(), 2u);
}

TEST_F(SceneImportClient, LoadsTheHeadersOfAStoredShow_KeepsThemOnAFailedLoad_AndImports)
{
    StoreShow(mHost);
    mManager = std::make_unique<cSceneImportManager>(nullptr, mHost);
    MakeClient();
    ASSERT_TRUE(mClient->IsServerFound());
    // The spies must be connected before the first request, or an answer could be missed.
    QSignalSpy loaded(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived);
    QSignalSpy imported(mClient.get(), &cSceneImportManagerClient::ImportSceneResultReceived);

    mClient->LoadShow(Key("Other Show"));
    ASSERT_TRUE(Answered(loaded, 1));
    EXPECT_EQ(loaded.at(0).at(0).value<eLoadShowResult>(), eLoadShowOK);
    // The headers must already be in place when the result arrives; nothing more is waited for
    // here.
    EXPECT_STREQ(mClient->GetSceneHeader(0).mName, "E0");
    EXPECT_STREQ(mClient->GetSceneHeader(499).mName, "E499");
    // One past the last scene: the answer is an empty name.
    EXPECT_STREQ(mClient->GetSceneHeader(500).mName, "");

    // A show that is not there: only the result, the headers stay.
    mClient->LoadShow(Key("Missing"));
    ASSERT_TRUE(Answered(loaded, 2));
    EXPECT_NE(loaded.at(1).at(0).value<eLoadShowResult>(), eLoadShowOK);
    EXPECT_STREQ(mClient->GetSceneHeader(499).mName, "E499");

    mClient->ImportScene(1, 7);
    ASSERT_TRUE(Answered(imported, 1));
    // The failed load above leaves nothing opened to import from.
    EXPECT_EQ(imported.at(0).at(0).value<eImportSceneResult>(), eImportSceneDiskError);
    // Loading again opens the show anew, after which the same import succeeds.
    mClient->LoadShow(Key("Other Show"));
    ASSERT_TRUE(Answered(loaded, 3));
    mClient->ImportScene(1, 7);
    ASSERT_TRUE(Answered(imported, 2));
    EXPECT_EQ(imported.at(1).at(0).value<eImportSceneResult>(), eImportSceneOK);
    // A single 7: the import that failed never reached the host, and the number handed over is the
    // target, not the source.
    EXPECT_EQ(mHost.mImported, std::vector<UWORD>({7}));
}

TEST_F(SceneImportClient, HeaderMessages_FillTheirScene_TheLastIs499)
{
    // No manager is needed, as the messages are posted straight to the client's handle.
    MakeClient();
    cSceneHeader header;
    header.SetName("Last");
    cKVNetMessage message;
    // Used only to get the header's bytes and their length; the posts below carry them under a
    // method number of their own.
    header.CreateKVNetMessage(message);
    Post(mClient->GetHandle(), SIP::HeaderMethod(499), message.Data(), message.mLength);
    Settle();
    EXPECT_STREQ(mClient->GetSceneHeader(499).mName, "Last");
    // A short header is refused and leaves the one held.
    cTraceCapture capture;
    Post(mClient->GetHandle(), SIP::HeaderMethod(499), message.Data(), message.mLength - 1);
    // A load result without its byte, posted right after the short header. Neither may disturb the
    // name held.
    Post(mClient->GetHandle(), SIP::sNumbers::eLoadResult);
    Settle();
    EXPECT_STREQ(mClient->GetSceneHeader(499).mName, "Last");
    EXPECT_TRUE(capture.Contains("Scene import result"));
}

TEST_F(SceneImportClient, ASeekThatFindsNothing_LeavesTheClientUnfound_AndNothingIsSent)
{
    // Nothing is registered under the manager's name yet, so the search comes back empty.
    MakeClient();
    ASSERT_FALSE(mClient->IsServerFound());
    // Found later, the manager still hears nothing from the client.
    mProbeManager = std::make_unique<cProbeObject>(SIP::cName, SIP::cNumberOfParameters);
    Settle();
    cTraceCapture capture;
    mClient->ImportScene(3, 10);
    mClient->LoadShow(Key("Other Show"));
    Settle();
    EXPECT_FALSE(mClient->IsServerFound());
    EXPECT_TRUE(capture.Contains("no import manager found, scene not imported"));
    EXPECT_TRUE(capture.Contains("no import manager found, show not loaded"));
    // The probe is listening under the right name by now, so an empty list means that the client
    // sent nothing, not that nobody was there to hear it.
    EXPECT_TRUE(SentToManager().empty());
}

// The messages from the import manager by their method numbers: the two
// results and the header of scene i on 0x1005 + i; and every link, in order.
TEST_F(SceneImportClient, MethodsFromTheImportManager_AndTheWholeLinkList)
{
    cLinkCommandRecorder links;
    // No manager exists in this test, yet the full list is expected: the links are asked for
    // whether or not one is found.
    MakeClient();
    std::vector<std::string> lines;
    for (const std::string& line : links.Lines())
        if (line.find("Scene Import Manager Client") != std::string::npos)
            lines.push_back(line);
    std::vector<std::string> expected;
    const auto link = [](int method) {
        // With four-digit methods a line has 97 characters, so it fits with its closing null.
        char text[120];
        std::snprintf(text, sizeof text,
                      "Scene Import Manager 0x%X -> Scene Import Manager Client 0x%X sync 0 remove 0 bidirectional 0",
                      method, method);
        return std::string(text);
    };
    expected.push_back(link(0x1001));
    expected.push_back(link(0x1004));
    // Both ends count: 0x11F8 - 0x1005 + 1 = 500 headers, which with the two results makes 502
    // links.
    for (int method = 0x1005; method <= 0x11F8; ++method)
        expected.push_back(link(method));
    // Comparing whole lists also catches a wrong order, a duplicate or an extra link.
    EXPECT_EQ(lines, expected);

    QSignalSpy loaded(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived);
    QSignalSpy imported(mClient.get(), &cSceneImportManagerClient::ImportSceneResultReceived);
    const UBYTE two = 2;
    Post(mClient->GetHandle(), 0x1001, &two, 1);
    Settle();
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(int(loaded.at(0).at(0).value<eLoadShowResult>()), 2);
    // Each result number may raise only its own signal; the load count is checked again after the
    // import result for the same reason.
    EXPECT_EQ(imported.count(), 0);
    Post(mClient->GetHandle(), 0x1004, &two, 1);
    Settle();
    ASSERT_EQ(imported.count(), 1);
    EXPECT_EQ(int(imported.at(0).at(0).value<eImportSceneResult>()), 2);
    EXPECT_EQ(loaded.count(), 1);

    // First, second, a middle and the last scene; 0x10FF - 0x1005 = 0xFA = 250.
    const std::pair<UWORD, int> headers[] = {{0x1005, 0}, {0x1006, 1}, {0x10FF, 250}, {0x11F8, 499}};
    for (const auto& [method, scene] : headers)
    {
        cSceneHeader header;
        header.SetName(("S" + std::to_string(scene)).c_str());
        cKVNetMessage message;
        header.CreateKVNetMessage(message);
        Post(mClient->GetHandle(), method, message.Data(), message.mLength);
        Settle();
        EXPECT_STREQ(mClient->GetSceneHeader(UWORD(scene)).mName, ("S" + std::to_string(scene)).c_str()) << method;
    }
    // The neighbours of 250 were never sent and must stay empty, which would show a header stored
    // one place off.
    EXPECT_STREQ(mClient->GetSceneHeader(249).mName, "");
    EXPECT_STREQ(mClient->GetSceneHeader(251).mName, "");
}
