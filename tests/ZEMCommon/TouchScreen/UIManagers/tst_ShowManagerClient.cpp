/*
 * Drives the show manager client from both sides: calls on it must come out as messages to the
 * show file manager, and messages posted to it must come out as Qt signals and per-location show
 * lists. Most tests put a recording probe in the file manager's place and post its answers by
 * hand; a second fixture runs the client against the real file manager. Time moves by hand: Tick
 * lets the client search and send what it has queued, Pump delivers what has been posted. A check
 * on a queued request therefore needs a Tick first, while one on a posted answer needs just the
 * Pump.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The probe registers under the show file manager's object name, so the client finds it as it
// would the real one. It records what reaches it, and the tests play the manager's part by posting
// to the client's handle.
class ShowManagerClientTest : public cRouterFixture
{
protected:
    // The router fixture comes up first because the probe and the client are both objects on it.
    // The probe is made before the client, so the search can succeed within the ticks below; tests
    // that need a missing manager reset both and rebuild them in the other order.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mFileManager =
            std::make_unique<cProbeObject>(cShowFileManager::cObjectName, cShowFileManager::cNumberOfParameters);
        mClient = std::make_unique<cShowManagerClient>();
        for (int tick = 0; tick < 5; ++tick)
            Tick();
    }
    // Takes things down in the reverse of SetUp, so the client goes while its peer and the router
    // still exist. A test may have reset either pointer already, as resetting an empty one does
    // nothing.
    void TearDown() override
    {
        mClient.reset();
        mFileManager.reset();
        cRouterFixture::TearDown();
    }

    // The key is laid out by sShowKey itself, so these messages are well formed whatever the
    // layout is. Pump runs before the return, so the caller can check lists and signals straight
    // away.
    void Announce(UWORD method, const sShowKey& key)
    {
        cKVNetMessage message;
        key.PutShowKeyInMessage(message, method);
        Post(mClient->GetHandle(), method, message.Data(), message.mLength);
        Pump();
    }
    // Posts the bytes exactly as given, with nothing checked or added, which is what lets tests
    // send payloads that are empty, too short or without a closing 0.
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(mClient->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    // The last two values are the same for each key because the tests read back just the name and
    // the location.
    static sShowKey Key(const char* name, eShowLocation location = eShowLocationUser)
    {
        return sShowKey(QString::fromLatin1(name), location, 12, QStringLiteral("today"));
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static QStringList Names(const QList<sShowKey>& keys)
    {
        QStringList names;
        for (const sShowKey& key : keys)
            names << key.mName;
        return names;
    }

    std::unique_ptr<cProbeObject> mFileManager;
    std::unique_ptr<cShowManagerClient> mClient;
};
} // namespace

// The count must be exactly one after the five ticks of SetUp: finding the manager asks for the
// lists, and later ticks don't ask again.
TEST_F(ShowManagerClientTest, FindingTheShowFileManagerAsksForTheLists)
{
    EXPECT_TRUE(mClient->HasFoundShowFileManager());
    EXPECT_EQ(mFileManager->ReceivedWith(cShowFileManager::eSync).size(), 1u);
}

TEST_F(ShowManagerClientTest, AnnouncedShowsAreListedOnceSortedWithoutCase)
{
    // Made after SetUp, so it counts just the changes caused by the announcements below.
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    Announce(cShowFileManager::eShowAdded, Key("bravo"));
    Announce(cShowFileManager::eShowAdded, Key("Alpha"));
    Announce(cShowFileManager::eShowAdded, Key("golf"));
    // The same name and location a second time adds no entry and gives no signal: five
    // announcements, four changes.
    Announce(cShowFileManager::eShowAdded, Key("golf"));
    Announce(cShowFileManager::eShowAdded, Key("Stick", eShowLocationUSB));
    EXPECT_EQ(changed.count(), 4);
    // They arrived as bravo, Alpha, golf, so this order comes from the client. Stick is absent
    // because it went to the USB list.
    EXPECT_EQ(Names(*mClient->GetShowsList(eShowLocationUser)),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("bravo"), QStringLiteral("golf")}));

    // GetShows appends to the caller's list instead of replacing it: x and y stay in front and the
    // user shows follow. A caller that wants a fresh list must pass an empty one.
    QList<sShowKey> shows{Key("x"), Key("y")};
    mClient->GetShows(shows, eShowLocationUser);
    EXPECT_EQ(Names(shows).mid(0, 3), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("Alpha")}));

    // Removing a show that isn't listed still signals a change, taking the count from 4 to 5,
    // unlike a repeated add. Listeners can't take the signal as proof that the list differs.
    Announce(cShowFileManager::eShowRemoved, Key("nowhere"));
    EXPECT_EQ(changed.count(), 5);
    Announce(cShowFileManager::eShowRemoved, Key("bravo"));
    EXPECT_EQ(mClient->GetShowsList(eShowLocationUser)->size(), 2);

    // The payload is a single byte, the location. Forgetting USB empties that list and leaves
    // Alpha and golf in the user list.
    Send(cShowFileManager::eForgetLocation, {eShowLocationUSB});
    EXPECT_TRUE(mClient->GetShowsList(eShowLocationUSB)->isEmpty());
    EXPECT_EQ(mClient->GetShowsList(eShowLocationUser)->size(), 2);
    // A location without a list gives a null pointer, whereas an emptied one gives a valid pointer
    // to an empty list. Callers must tell the two apart before dereferencing.
    EXPECT_EQ(mClient->GetShowsList(eShowLocationInvalid), nullptr);
}

// The show has the same name in the four locations, so a list of size 1 holding its own location
// shows that nothing was merged or filed under a neighbour.
TEST_F(ShowManagerClientTest, FactoryUserUSBAndInternalEachKeepTheirOwnList_TheLocationsBesideNone)
{
    const eShowLocation listed[] = {eShowLocationFactory, eShowLocationUser, eShowLocationUSB, eShowLocationInternal};
    for (eShowLocation location : listed)
        Announce(cShowFileManager::eShowAdded, Key("Show", location));
    for (eShowLocation location : listed)
    {
        SCOPED_TRACE(int(location));
        // These two are ASSERTs because the lines after them dereference the pointer and read
        // element 0.
        ASSERT_NE(mClient->GetShowsList(location), nullptr);
        ASSERT_EQ(mClient->GetShowsList(location)->size(), 1);
        EXPECT_EQ(mClient->GetShowsList(location)->at(0).mLocation, location);
        QList<sShowKey> shows;
        mClient->GetShows(shows, location);
        EXPECT_EQ(Names(shows), QStringList{QStringLiteral("Show")});
    }
    // The invalid key's location and the one past the internal have none.
    for (int location : {int(eShowLocationInvalid), int(eShowLocationInternal) + 1})
    {
        SCOPED_TRACE(location);
        // An announcement for a location without a list must be dropped quietly: no list appears,
        // and GetShows leaves the caller's list as it was.
        Announce(cShowFileManager::eShowAdded, Key("Nowhere", eShowLocation(location)));
        EXPECT_EQ(mClient->GetShowsList(eShowLocation(location)), nullptr);
        QList<sShowKey> shows;
        mClient->GetShows(shows, eShowLocation(location));
        EXPECT_TRUE(shows.isEmpty());
    }
    // Checked again after the two dropped announcements, which must not have landed in one of the
    // real lists.
    for (eShowLocation location : listed)
        EXPECT_EQ(mClient->GetShowsList(location)->size(), 1) << int(location);
}

// The request methods queue; one Tick then sends the whole queue in the order of the calls. The
// order matters to callers, for instance when a rename is followed by a recall.
TEST_F(ShowManagerClientTest, RequestsLeaveInOrderOnTheNextTick)
{
    mClient->RenameShow(Key("Old"), QStringLiteral("New"));
    mClient->RecallShow(Key("Other"), true);
    mClient->CreateShow(Key("Vantor Reconf", eShowLocationInternal));
    mClient->DeleteShow(Key("Vantor Reconf", eShowLocationInternal));
    EXPECT_TRUE(mFileManager->ReceivedWith(cShowFileManager::eRename).empty());
    Tick();
    std::vector<UWORD> methods;
    // Keeps the range from eStore to eCopy, so the list request from SetUp (eSync) stays out of
    // the comparison. This relies on the operations having consecutive numbers, 257 to 261, as
    // RequestMethodNumbers checks.
    for (const cKVNetMessage& message : mFileManager->Received())
        if (message.mMethod >= cShowFileManager::eStore && message.mMethod <= cShowFileManager::eCopy)
            methods.push_back(message.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{cShowFileManager::eRename, cShowFileManager::eRecall,
                                           cShowFileManager::eStore, cShowFileManager::eDelete}));
    // A rename carries the key under its old name plus the new name; a recall carries its key and
    // the flag given to RecallShow.
    const cKVNetMessage rename = mFileManager->ReceivedWith(cShowFileManager::eRename)[0];
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(rename).mName, QStringLiteral("Old"));
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(rename), QStringLiteral("New"));
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(mFileManager->ReceivedWith(cShowFileManager::eRecall)[0]));
}

TEST_F(ShowManagerClientTest, RequestsWaitUntilTheShowFileManagerIsFound)
{
    // Drops the pair SetUp made, so that the next client starts with no manager to find.
    mClient.reset();
    mFileManager.reset();
    cTraceCapture capture(false);
    mClient = std::make_unique<cShowManagerClient>();
    Pump();
    mClient->CreateShow(Key("Early"));
    Tick();
    EXPECT_FALSE(mClient->HasFoundShowFileManager());
    mFileManager = std::make_unique<cProbeObject>(cShowFileManager::cObjectName, cShowFileManager::cNumberOfParameters);
    // The manager appears late. The loop stops at the tick on which the kept request arrives, and
    // the count of 1 below shows it was neither lost nor sent once per tick of waiting.
    for (int tick = 0; tick < 5 && mFileManager->ReceivedWith(cShowFileManager::eStore).empty(); ++tick)
        Tick();
    ASSERT_EQ(mFileManager->ReceivedWith(cShowFileManager::eStore).size(), 1u);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(mFileManager->ReceivedWith(cShowFileManager::eStore)[0]).mName,
              QStringLiteral("Early"));
}

// A request waiting for a missing manager has it sought again every tick:
// the log says once that it is missing and once that it is found.
TEST_F(ShowManagerClientTest, AManagerSoughtAgainWhileMissing_IsToldMissingOnceAndFoundOnce)
{
    mClient.reset();
    mFileManager.reset();
    // Starts before the client is made, so that the very first message about the missing manager
    // is captured too.
    cTraceCapture capture;
    mClient = std::make_unique<cShowManagerClient>();
    Pump();
    mClient->CreateShow(Key("Early"));
    // Fifty ticks, so a message repeated on each search would give a count far above the expected
    // 1.
    for (int tick = 0; tick < 50; ++tick)
        Tick();
    const std::vector<std::string> errors = capture.LoggedAt(EventLogger::eError);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.find("Show File Manager not found") != std::string::npos;
                            }),
              1)
        << capture.Printed();
    mFileManager = std::make_unique<cProbeObject>(cShowFileManager::cObjectName, cShowFileManager::cNumberOfParameters);
    for (int tick = 0; tick < 5 && mFileManager->ReceivedWith(cShowFileManager::eStore).empty(); ++tick)
        Tick();
    ASSERT_EQ(mFileManager->ReceivedWith(cShowFileManager::eStore).size(), 1u);
    EXPECT_EQ(capture.CountPrinted("Show File Manager found"), 1);
}

TEST_F(ShowManagerClientTest, ResultsAndEndsArePassedOn)
{
    std::vector<std::string> heard;
    cShowManagerClient* client = mClient.get();
    // The context object for the connections. It is declared after heard and so destroyed before
    // it, which cuts the connections before the list they write to goes; the client itself lives
    // on until TearDown.
    QObject listening;
    QObject::connect(client, &cShowManagerClient::ShowArchived, &listening,
                     [&](eShowArchiveCompleteResult r) { heard.push_back("archived " + std::to_string(r)); });
    QObject::connect(client, &cShowManagerClient::ShowDeleteResultRecieved, &listening,
                     [&](eShowDeleteResult r) { heard.push_back("deleted " + std::to_string(r)); });
    QObject::connect(client, &cShowManagerClient::QueryShowSpaceResponseReceived, &listening,
                     [&](bool enough) { heard.push_back(enough ? "space" : "no space"); });
    QObject::connect(client, &cShowManagerClient::ShowRecalled, &listening,
                     [&](const QString& name) { heard.push_back("recalled " + name.toStdString()); });
    QObject::connect(client, &cShowManagerClient::ShowRecallComplete, &listening,
                     [&](eShowRecallCompleteResult r) { heard.push_back("complete " + std::to_string(r)); });

    Send(cShowFileManager::eStoreFinished, {eShowArchiveFailed});
    Send(cShowFileManager::eDeleteReply, {eShowDeleteNoSuchShow});
    Send(cShowFileManager::eFreeSpaceReply, {1});
    // The first byte is the result and the rest a name closed by 0. One message gives two signals,
    // the name first and then the result, and the name is also kept for GetLastRecalledShowName.
    Send(cShowFileManager::eRecallFinished, {eShowRecallComplete, 'S', 'h', 'o', 'w', '1', 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"archived 1", "deleted 2", "space", "recalled Show1", "complete 0"}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("Show1"));

    // Malformed ones are refused with a trace; an ended recall is still told.
    heard.clear();
    QSignalSpy changed(client, &cShowManagerClient::ShowsChanged);
    cTraceCapture capture(false);
    // Six bytes are too few for a show key, so no list changes and the trace names the length.
    Send(cShowFileManager::eShowAdded, {'s', 'h', 'o', 'r', 't', 0});
    Send(cShowFileManager::eStoreFinished, {});
    // The result byte is readable but the name has no closing 0. So "complete 1" is still told,
    // ShowRecalled is not, and the kept name stays Show1. A listener waiting for the recall to end
    // is thus not left hanging by a bad name.
    Send(cShowFileManager::eRecallFinished, {1, 'N', 'o', 'E', 'n', 'd'});
    Send(cShowFileManager::eCurrentShowName, {'N', 'o', 'E', 'n', 'd'});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"complete 1"}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("Show1"));
    EXPECT_TRUE(capture.Contains("Show key message of 6 bytes"));
    EXPECT_TRUE(capture.Contains("shorter than 1"));
    EXPECT_TRUE(capture.Contains("name refused"));
    EXPECT_TRUE(capture.Contains("Last recalled show name not terminated within 5 bytes"));
}

// The show file manager keeps names of at most 16 characters; a longer
// recalled name is cut to that, both where it is told and where it is kept.
TEST_F(ShowManagerClientTest, ARecalledShowNameIsCutTo16Characters)
{
    QSignalSpy recalled(mClient.get(), &cShowManagerClient::ShowRecalled);
    // The payload is 28 bytes: the result, 26 letters and the closing 0. The cut leaves A to P, 16
    // characters.
    std::vector<UBYTE> payload{eShowRecallComplete};
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        payload.push_back(UBYTE(c));
    payload.push_back(0);
    Send(cShowFileManager::eRecallFinished, payload);
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled[0][0].toString(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // A shorter name after a long one must replace it whole, with no letters of the earlier name
    // left behind.
    Send(cShowFileManager::eRecallFinished, {eShowRecallComplete, 'S', 'h', 'o', 'r', 't', 0});
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("Short"));
}

namespace
{
// The surface's own show file manager, with no shows stored and free space
// as the test says.
class cSpaceHost : public iShowFileManagerHost
{
public:
    qint64 FreeDiskSpace() const override { return mFreeSpace; }
    QString GetUSBFolder() const override { return QString(); }
    // 2 to the power 40 bytes, 1 TiB, which the manager answers as enough. The cast comes before
    // the shift because an int of 32 bits can't be shifted by 40.
    qint64 mFreeSpace = qint64(1) << 40;
};

// Here the real show file manager answers, so these tests cover the round trip: the client's
// request, the manager's reply and the client's signal.
class ShowManagerClientOnTheFileManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
        mManager = std::make_unique<cShowFileManager>(&mHost, nullptr, false);
        mClient = std::make_unique<cShowManagerClient>();
        // Stops as soon as the manager is found; the ASSERT below makes a failed search fail here,
        // not later as a puzzling missing answer.
        for (int tick = 0; tick < 5 && !mClient->HasFoundShowFileManager(); ++tick)
            Tick();
        ASSERT_TRUE(mClient->HasFoundShowFileManager());
    }
    void TearDown() override
    {
        mClient.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }

    cTemporaryDataRoot mRoot;
    // Declared before mManager, which holds a pointer to it, so that it is destroyed after the
    // manager.
    cSpaceHost mHost;
    std::unique_ptr<cShowFileManager> mManager;
    std::unique_ptr<cShowManagerClient> mClient;
};
} // namespace

// A rename and a recall asked before a tick leave together on it, rename
// first: their answers come back in that order from the one tick.
TEST_F(ShowManagerClientOnTheFileManager, RenameThenRecallLeaveInOneTickInOrder)
{
    std::vector<std::string> answers;
    QObject listening;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRenameResultRecieved, &listening,
                     [&](eShowReNameResult r) { answers.push_back("rename " + std::to_string(r)); });
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecallResultRecieved, &listening,
                     [&](eShowRecallRequestResult r) { answers.push_back("recall " + std::to_string(r)); });
    // A show that doesn't exist is enough here: both requests are answered with their own "no such
    // show" result, and no show has to be stored first.
    const sShowKey missing(QStringLiteral("Nowhere"), eShowLocationUser, 0, QString());
    mClient->RenameShow(missing, QStringLiteral("New"));
    mClient->RecallShow(missing, true);
    // Pump without Tick: messages already posted would be delivered and answered here, so an empty
    // list shows that the requests are still queued in the client.
    Pump();
    EXPECT_TRUE(answers.empty());
    Tick();
    EXPECT_EQ(answers, (std::vector<std::string>{"rename " + std::to_string(eShowReNameNoSuchShow),
                                                 "recall " + std::to_string(eShowRecallNoSuchShow)}));
}

// The free-space question leaves at once, without waiting for a tick.
TEST_F(ShowManagerClientOnTheFileManager, TheFreeSpaceQuestionLeavesAtOnce)
{
    QSignalSpy answers(mClient.get(), &cShowManagerClient::QueryShowSpaceResponseReceived);
    for (const auto& [free, enough] : {std::pair<qint64, bool>{qint64(1) << 40, true}, {0, false}})
    {
        // The manager has a pointer to this host, so the new value is in place before the question
        // is asked.
        mHost.mFreeSpace = free;
        {
            cSyscallPollLocker dispatch;
            mClient->SendDiskSpaceQuery();
        }
        Pump();
        ASSERT_EQ(answers.count(), 1);
        // takeFirst removes the answer from the spy, which is why the count of 1 holds again on
        // the second round.
        EXPECT_EQ(answers.takeFirst()[0].toBool(), enough) << free;
    }
}

// The requests to the show file manager by their method numbers: the lists
// asked for once it is found, then one request per operation.
TEST_F(ShowManagerClientTest, RequestMethodNumbers)
{
    // Plain numbers are used on purpose in this test, not the enumerators: if an enumerator's
    // value moved, tests that use its name would still pass, but this one fails. 256 is the
    // request for the lists.
    EXPECT_EQ(mFileManager->ReceivedWith(256).size(), 1u);
    mClient->CreateShow(Key("Stored"));
    mClient->RecallShow(Key("Recalled"), false);
    mClient->DeleteShow(Key("Deleted"));
    mClient->RenameShow(Key("Renamed"), QStringLiteral("New"));
    mClient->CopyShow(Key("Copied"));
    Tick();
    // Sent after the Tick and followed by Pump alone, since this question doesn't go through the
    // queue.
    mClient->SendDiskSpaceQuery();
    Pump();
    const std::pair<UWORD, const char*> requests[] = {
        {257, "Stored"}, {258, "Recalled"}, {259, "Deleted"}, {260, "Renamed"}, {261, "Copied"},
    };
    for (const auto& request : requests)
    {
        const auto sent = mFileManager->ReceivedWith(request.first);
        ASSERT_EQ(sent.size(), 1u) << request.first;
        EXPECT_EQ(sShowKey::GetShowKeyFromMessage(sent[0]).mName, QString::fromLatin1(request.second)) << request.first;
    }
    EXPECT_EQ(mFileManager->ReceivedWith(262).size(), 1u);
}

// The show file manager's answers and linked parameters by their method
// numbers, each with the signal it gives and the value it carries; and the
// links that bring the parameters, one way and not synchronised.
TEST_F(ShowManagerClientTest, AnswerAndParameterMethodNumbers)
{
    std::vector<std::string> heard;
    QObject listening;
    cShowManagerClient* client = mClient.get();
    // Turns a signal into one line of text, such as "archived 1", so that signals of different
    // types can be compared in one ordered list.
    const auto hear = [&](const char* what, int value) {
        heard.push_back(what + std::string(" ") + std::to_string(value));
    };
    QObject::connect(client, &cShowManagerClient::ShowsChanged, &listening,
                     [&](eShowLocation l) { hear("changed", l); });
    QObject::connect(client, &cShowManagerClient::ShowArchived, &listening,
                     [&](eShowArchiveCompleteResult r) { hear("archived", r); });
    QObject::connect(client, &cShowManagerClient::ShowRecalled, &listening,
                     [&](const QString& name) { heard.push_back("recalled " + name.toStdString()); });
    QObject::connect(client, &cShowManagerClient::ShowRecallComplete, &listening,
                     [&](eShowRecallCompleteResult r) { hear("recall complete", r); });
    QObject::connect(client, &cShowManagerClient::ShowArchiveResultRecieved, &listening,
                     [&](eShowArchiveRequestResult r) { hear("archive result", r); });
    QObject::connect(client, &cShowManagerClient::ShowRecallResultRecieved, &listening,
                     [&](eShowRecallRequestResult r) { hear("recall result", r); });
    QObject::connect(client, &cShowManagerClient::ShowDeleteResultRecieved, &listening,
                     [&](eShowDeleteResult r) { hear("delete result", r); });
    QObject::connect(client, &cShowManagerClient::ShowRenameResultRecieved, &listening,
                     [&](eShowReNameResult r) { hear("rename result", r); });
    QObject::connect(client, &cShowManagerClient::ShowCopyResultRecieved, &listening,
                     [&](eShowCopyResult r) { hear("copy result", r); });
    QObject::connect(client, &cShowManagerClient::QueryShowSpaceResponseReceived, &listening,
                     [&](bool enough) { hear("space", enough); });
    QObject::connect(client, &cShowManagerClient::ArchiveProgressUpdated, &listening,
                     [&](UBYTE p) { hear("archive progress", p); });
    QObject::connect(client, &cShowManagerClient::RestoreProgressUpdated, &listening,
                     [&](UBYTE p) { hear("restore progress", p); });

    // One message and the complete list of signals it must give, in order; an extra signal fails
    // the row as much as a missing one.
    struct sAnswer
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        std::vector<std::string> mHeard;
    };
    const sAnswer answers[] = {
        {263, {3}, {"archive result 3"}},
        {265, {2}, {"recall result 2"}},
        {266, {1}, {"delete result 1"}},
        {267, {4}, {"rename result 4"}},
        {268, {2}, {"copy result 2"}},
        {269, {1}, {"space 1"}},
        {269, {0}, {"space 0"}},
        {4096, {2}, {"changed 2"}},
        {4099, {1}, {"archived 1"}},
        {4100, {1, 'S', 'h', 'o', 'w', '1', 0}, {"recalled Show1", "recall complete 1"}},
        {4103, {40}, {"archive progress 40"}},
        {4104, {60}, {"restore progress 60"}},
    };
    for (const sAnswer& answer : answers)
    {
        heard.clear();
        Send(answer.mMethod, answer.mPayload);
        EXPECT_EQ(heard, answer.mHeard) << answer.mMethod;
    }
    // 4097 adds and 4098 removes a show of the key's location.
    heard.clear();
    // The list shows the effect and heard shows the signals: one "changed 2" for the add and one
    // for the removal, 2 being the value of eShowLocationUSB.
    Announce(4097, Key("Added", eShowLocationUSB));
    EXPECT_EQ(Names(*mClient->GetShowsList(eShowLocationUSB)), QStringList{QStringLiteral("Added")});
    Announce(4098, Key("Added", eShowLocationUSB));
    EXPECT_TRUE(mClient->GetShowsList(eShowLocationUSB)->isEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"changed 2", "changed 2"}));

    // The first client goes before the recorder starts, and the recorder starts before the new
    // client is made, so the recorded links are the new client's.
    mClient.reset();
    cLinkCommandRecorder links;
    mClient = std::make_unique<cShowManagerClient>("far/");
    std::vector<std::string> toTheFileManager;
    // rfind with position 0 matches only at the start of the line, so this keeps the links whose
    // source is the file manager behind the "far/" prefix.
    for (const std::string& line : links.Lines())
        if (line.rfind("far/Show File Manager ", 0) == 0)
            toTheFileManager.push_back(line);
    // The numbers are the hexadecimal form of those in the table above: 4096 is 0x1000, 4099 is
    // 0x1003 and 4104 is 0x1008. The prefix stands before the manager's name but not before the
    // client's, which is local. The comparison also fixes the order in which the links are made.
    const std::vector<std::string> expected = {
        "far/Show File Manager 0x1000 -> Show Manager Client 0x1000 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1001 -> Show Manager Client 0x1001 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1002 -> Show Manager Client 0x1002 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1003 -> Show Manager Client 0x1003 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1004 -> Show Manager Client 0x1004 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1007 -> Show Manager Client 0x1007 sync 0 remove 0 bidirectional 0",
        "far/Show File Manager 0x1008 -> Show Manager Client 0x1008 sync 0 remove 0 bidirectional 0",
    };
    EXPECT_EQ(toTheFileManager, expected);
}
