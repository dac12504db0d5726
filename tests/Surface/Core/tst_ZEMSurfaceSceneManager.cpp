/*
 * Drives a surface scene manager with command messages and checks the stored scenes, its action
 * queue, the trace and what the surface root is handed. A test stores scenes with PutScene, adds
 * the objects that shall take part with AddObject, then sends commands built from Word, Joined and
 * packed filters. The objects write their name and the method they receive into one log shared
 * through the fixture, so the log shows the order in which the manager served them. In that log 14
 * is a recall and 15 an absolute update.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/iSurfaceSceneRoot.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "SurfaceSafesTestBytes.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cSceneManagerFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceSceneManagerTesting
{
using namespace SurfaceSafesTestBytes;
using tFilter = cSurfaceSceneSafesOrRecallFilter;
using tManager = cZEMSurfaceSceneManager;

// High byte first, as the commands carry scene numbers: Word(300) gives {0x01, 0x2C}.
tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// Takes the first part by value, so the caller's bytes stay as they are and a command can be put
// together inside a Send call.
tBytes Joined(tBytes first, const tBytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The surface root as the manager sees it: it records what it is handed.
class cFakeSurfaceRoot : public iSurfaceSceneRoot
{
public:
    // The filter arrives by reference and is copied, so a test compares its value at the time of
    // the call. One entry is kept per call, which lets the vector sizes count the calls.
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) override { mRecallFilters.push_back(filter); }
    void SetUpdateFilters(cSurfaceSceneSafesOrRecallFilter& filter) override { mUpdateFilters.push_back(filter); }
    void SetScenePreviewMode(bool preview) override { mPreview.push_back(preview); }
    std::string GetOptionCardStatusObjectName(int slot) const override
    {
        // Slots count from 0 here but from 1 in the object names: mOptionCards[1] is filled with
        // "Option Card Slot 2 Status". An unfilled slot gives an empty name, the same answer as a
        // slot out of range.
        return slot >= 0 && slot < 2 ? mOptionCards[slot] : std::string();
    }

    std::vector<tFilter> mRecallFilters;
    std::vector<tFilter> mUpdateFilters;
    std::vector<bool> mPreview;
    std::string mOptionCards[2];
};

// The manager with its action queue open to inspection.
class cInspectableManager : public cZEMSurfaceSceneManager
{
public:
    using cSceneManager::mActionQueue;
    using cZEMSurfaceSceneManager::cZEMSurfaceSceneManager;
};

// A surface object: answers method 11 with its status and logs the statuses
// and updates it is given.
class cSurfaceObject : public cProbeObject
{
public:
    cSurfaceObject(const char* name, std::vector<std::string>& log)
        : cProbeObject(name)
        , mLog(log)
    {
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        const UWORD method = message.mMethod;
        // These three methods are answered with a status; the two updates are log entries as well.
        if (method == M_ALL_GET_CURRENT_STORE || method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ||
            method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE)
        {
            // Status requests are only counted. Logging them would mix captures into the recall
            // and update sequences that the tests compare as a whole.
            if (method == M_ALL_GET_CURRENT_STORE)
                ++mStatusRequests;
            else
                mLog.push_back(std::string(GetName()) + " " + std::to_string(method));
            const UBYTE status[] = {1, 2, 3};
            // The reply is prepared with its length first, because the status is then copied
            // straight into its data.
            PrepareReply(message, sizeof(status));
            std::memcpy(mOutMessage.Data(), status, sizeof(status));
            SyscallSendMessage(mOutMessage);
            return;
        }
        // A set is logged and gets no reply from here; a recall is still expected to run through
        // its records and end in IDLE.
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        {
            mLog.push_back(std::string(GetName()) + " " + std::to_string(method));
            return;
        }
        cProbeObject::EntrypointMessage(message);
    }

    int mStatusRequests = 0;

private:
    // Borrowed from the fixture, so the log has to outlive the object.
    std::vector<std::string>& mLog;
};

class SurfaceSceneManagerTest : public cSceneManagerFixture<cInspectableManager, cSurfaceScene>
{
protected:
    SurfaceSceneManagerTest()
        : cSceneManagerFixture("Surface Scene Client", false)
    {
    }
    cInspectableManager* MakeManager(cZEMSceneStorageManager& storage) override
    {
        // The manager gets the address of the fixture's own root, so its calls land in the vectors
        // that the tests read.
        return new cInspectableManager(&mRoot, &storage);
    }
    void TearDown() override
    {
        // The objects go first, while what the base fixture has set up still stands.
        mObjects.clear();
        cSceneManagerFixture::TearDown();
    }

    cSurfaceObject& AddObject(const char* name)
    {
        // The vector holds pointers, so a reference returned earlier stays valid when it grows. It
        // ends with the clear in TearDown.
        mObjects.emplace_back(new cSurfaceObject(name, mLog));
        return *mObjects.back();
    }
    // A stored scene holding one record per name.
    void PutScene(UWORD scene, const std::vector<std::string>& names, const char* sceneName = "",
                  const tFilter& filter = tFilter())
    {
        cSurfaceScene value = SceneHolding(names, sceneName);
        value.mRecallFilter = filter;
        // The header flag has to agree with the filter: a default filter leaves it false, one set
        // member makes it true. The filter command is tested for keeping the same rule.
        value.mHeader.mHasRecallFilters = filter.AreAnyFiltersSet();
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(mStorage->SaveScene(scene, value));
    }

    cFakeSurfaceRoot mRoot;
    std::vector<std::unique_ptr<cSurfaceObject>> mObjects;
    std::vector<std::string> mLog;
};

TEST_F(SurfaceSceneManagerTest, StoreList_OptionCardsFromTheRootThenTheTableInOrder)
{
    EXPECT_STREQ(mManager->GetName(), "Surface Scene Manager");
    // Only the second slot is filled. The empty first one must add no entry, so this card is
    // expected at index 0 of the queue.
    mRoot.mOptionCards[1] = "Option Card Slot 2 Status";
    cSceneManager::sSceneObjectInfo entry;
    entry.mSceneNumber = 3;
    // Set so that the two sources can be told apart: the option card shows true because it copies
    // the entry, while the bank switcher at index 1 shows the false of its own row.
    entry.mSendStoredStatus = true;
    mManager->AddAllObjectsToSceneQueue(entry);
    const auto& queue = mManager->mActionQueue;

    int tableInstances = 0;
    for (const auto& row : tManager::mSystemObjects)
        tableInstances += row.mCount;
    // A row can stand for several numbered objects, so the instances are summed, not the rows.
    // With the one option card the queue holds 147 entries, index 0 to 146.
    ASSERT_EQ(tableInstances, 146);
    ASSERT_EQ(int(queue.size()), 1 + tableInstances);

    // Making a std::string lets EXPECT_EQ compare the characters and not addresses.
    auto at = [&](int i) { return std::string(queue[size_t(i)].mObjectName); };
    // The option card keeps the entry's flags; table rows take their own.
    EXPECT_EQ(at(0), "Option Card Slot 2 Status");
    EXPECT_TRUE(queue[0].mSendStoredStatus);
    EXPECT_EQ(at(1), "Channel Left Bank Switcher");
    EXPECT_FALSE(queue[1].mSendStoredStatus);
    // The 32 strips fill index 6 to 37 (6 + 31), numbered from 01 with two digits.
    EXPECT_EQ(at(6), "Surface Strip, MIDI 01");
    EXPECT_EQ(at(37), "Surface Strip, MIDI 32");
    EXPECT_EQ(at(38), "Surface Soft Controls");
    EXPECT_TRUE(queue[38].mSendStoredStatus);
    EXPECT_EQ(at(40), "Surface Analogue Input, Number 01");
    // Relative update also comes from the row: the analogue inputs have it, the digital inputs do
    // not.
    EXPECT_TRUE(queue[40].mRelativeUpdate);
    EXPECT_EQ(at(48), "Surface Digital Input, Number 01");
    EXPECT_FALSE(queue[48].mRelativeUpdate);
    EXPECT_EQ(at(int(queue.size()) - 1), "Surface Fennix Manager 16");
    // Unlike the flags, the scene number is taken from the entry for table rows too.
    for (const auto& object : queue)
        EXPECT_EQ(object.mSceneNumber, 3);
}

TEST_F(SurfaceSceneManagerTest, Recall_StartsAtTheFirstRecordAndHandsTheSceneFilterToTheRoot)
{
    AddObject("Channel Left Bank Switcher");
    AddObject("Channel Ganging");
    AddObject("LED Brightness");
    tFilter filter;
    // The illumination filter is set, yet LED Brightness is still expected to get its record: the
    // manager passes the filter to the root and does not leave out records by it.
    filter.mOther.mSurfaceIllumination = true;
    PutScene(4, {"Channel Left Bank Switcher", "Channel Ganging", "LED Brightness"}, "", filter);

    cTraceCapture trace;
    // Send returns once the messages have been worked through, so the whole recall is over when
    // the log is checked.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    // No ganging step: the records go in their stored order.
    EXPECT_EQ(mLog,
              std::vector<std::string>({"Channel Left Bank Switcher 14", "Channel Ganging 14", "LED Brightness 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
    ASSERT_EQ(mRoot.mRecallFilters.size(), 1u);
    EXPECT_EQ(mRoot.mRecallFilters[0], filter);
    // The trace counts scenes from 1, so scene 4 is printed as 5.
    EXPECT_TRUE(trace.Contains("Surface Scene Recall: 5"));
}

TEST_F(SurfaceSceneManagerTest, HeaderEdits_AreAnsweredAndAnnouncedButChangeNothing)
{
    PutScene(7, {"LED Brightness"}, "Old");
    struct sCase
    {
        UWORD mMethod;
        tBytes mArgument;
        const char* mTrace;
        // True for the name and description commands, which get one OK; the lock and crossfade
        // commands are expected to send none.
        bool mAnswered;
    };
    const sCase cases[] = {
        {cSceneManager::SET_NAME_COMMAND, {'N', 'e', 'w', 0}, "Scene names are not set on surface", true},
        {cSceneManager::SET_DESCRIPTION_COMMAND, {'D', 0}, "Scene descriptions are not set on surface", true},
        {cSceneManager::SET_LOCKED_COMMAND, {1}, "Scene locks are not set on surface", false},
        {cSceneManager::SET_CROSS_FADE_TIME_COMMAND, {0x02, 0x80}, "Scene crossfades are not set on surface", false},
    };
    // Taken before the first edit, so each round is compared with the untouched header and a
    // change by an earlier command would show in the later rounds too.
    const cSceneHeader before = Stored(7).mHeader;
    for (const sCase& edit : cases)
    {
        // Without this the announcements and replies of earlier rounds would be counted again.
        mClient->ClearReceived();
        cTraceCapture trace;
        // The scene number comes first, then the value: the name command is {0, 7, 'N', 'e', 'w',
        // 0}.
        Send(edit.mMethod, Joined(Word(7), edit.mArgument));
        EXPECT_TRUE(trace.Contains(edit.mTrace)) << edit.mTrace;
        EXPECT_EQ(Stored(7).mHeader, before) << edit.mTrace;
        EXPECT_EQ(Announced(), std::vector<UWORD>({7})) << edit.mTrace;
        EXPECT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), edit.mAnswered ? 1u : 0u) << edit.mTrace;
    }
    EXPECT_STREQ(Stored(7).mHeader.mName, "Old");
}

TEST_F(SurfaceSceneManagerTest, Paste_GivesTheTargetTheCopysNameAndContentsAndReloadsTheWorkingScene)
{
    AddObject("LED Brightness");
    tFilter filter;
    filter.mMIDIStrips[4].mMIDI = true;
    PutScene(3, {"LED Brightness", cEmbeddedSceneRecallObjectName, "Surface Soft Controls"}, "Verse", filter);
    PutScene(9, {"LED Brightness"}, "Nine");
    // Scene 9 has to be the working scene before the paste, or the reload of the working copy
    // could not be seen.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(9));
    ASSERT_EQ(mManager->SceneSceneNumber(), 9);

    Send(cSceneManager::COPY_COMMAND, Word(3));
    Send(cSceneManager::PASTE_COMMAND, Word(9));
    const cSurfaceScene three = Stored(3);
    const cSurfaceScene nine = Stored(9);
    EXPECT_STREQ(nine.mHeader.mName, "Verse");
    // The whole header is compared, so the recall filter flag must come over along with the name.
    EXPECT_EQ(nine.mHeader, three.mHeader);
    EXPECT_EQ(nine.mData, three.mData);
    EXPECT_EQ(nine.mRecallFilter, filter);
    EXPECT_STREQ(mManager->WorkingScene().mHeader.mName, "Verse");
    EXPECT_EQ(mManager->WorkingScene().mData, three.mData);
    EXPECT_EQ(Announced(), std::vector<UWORD>({9}));

    // Without a copy nothing is pasted.
    QFile::remove(mStorage->ScenePath(COPY_BUFFER_SCENE));
    cTraceCapture trace;
    // The copy is kept in the file of its own scene number. With that file gone the paste must
    // leave scene 12 without data and say so in the trace.
    Send(cSceneManager::PASTE_COMMAND, Word(12));
    EXPECT_FALSE(Stored(12).mHeader.mHasData);
    EXPECT_TRUE(trace.Contains("no copied scene"));
}

// A paste onto the scene a recall is walking lands in its file at once; the
// recall goes on with the records it started with, and the next recall
// sends the pasted ones.
TEST_F(SurfaceSceneManagerTest, Paste_OntoTheSceneBeingRecalledWaitsForTheRecallToEnd)
{
    for (const char* name :
         {"LED Brightness", "Channel Ganging", "Surface Soft Controls", "Channel Left Bank Switcher"})
        AddObject(name);
    // The two scenes share no record name, so the log tells which version of scene 4 was sent.
    PutScene(4, {"LED Brightness", "Channel Ganging", "Surface Soft Controls"}, "Four");
    PutScene(3, {"Channel Left Bank Switcher"}, "Three");
    Send(cSceneManager::COPY_COMMAND, Word(3));

    // The paste arrives while the recall waits for its first object.
    const tBytes four = Word(4);
    // Both commands are posted before the pump runs. With Send the recall would be finished before
    // the paste was even queued.
    Post(mManager->GetHandle(), cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, four.data(), 2, mClient->GetHandle());
    Post(mManager->GetHandle(), cSceneManager::PASTE_COMMAND, four.data(), 2, mClient->GetHandle());
    Pump();
    EXPECT_EQ(mLog, std::vector<std::string>({"LED Brightness 14", "Channel Ganging 14", "Surface Soft Controls 14"}));
    EXPECT_EQ(mManager->State(), cSceneManager::IDLE);
    // The file already holds the pasted scene, although the log above shows the old three records.
    EXPECT_STREQ(Stored(4).mHeader.mName, "Three");
    EXPECT_EQ(Announced(), std::vector<UWORD>({4}));

    mLog.clear();
    // The same command as before now reads the pasted contents, which are a single record.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, four);
    EXPECT_EQ(mLog, std::vector<std::string>({"Channel Left Bank Switcher 14"}));
    EXPECT_EQ(mManager->WorkingScene().mData, Stored(3).mData);
}

TEST_F(SurfaceSceneManagerTest, ManualUpdate_LeftBankOnlyQueuesItsSwitcherAndTheAlwaysUpdatedManagers)
{
    const std::vector<std::string> names = {
        "Channel Left Bank Switcher",    "Channel Middle Bank Switcher",   "LED Brightness",
        "Surface Soft Controls",         "MIDI Strip Name Colour Manager", "Surface Strip, MIDI 01",
        "Soft Rotaries Control Manager",
    };
    for (const std::string& name : names)
        AddObject(name.c_str());
    PutScene(2, names);
    PutScene(5, names);
    PutScene(6, {}); // no data: not updated

    tFilter scope;
    // Index 0 selects the left bank switcher; index 2 selects the right one in the next test.
    scope.mOther.mStripAssigns[0] = true;
    // Scope and mode are set ahead of the apply command, which carries only the scenes and the
    // filter.
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    // The layout is a count, that many scene numbers, then the packed filter: 3 scenes (2, 5 and
    // 6) and 176 filter bytes make 2 + 6 + 176 = 184 bytes.
    Send(cSceneManager::APPLY_UPDATE_COMMAND, Joined({0, 3, 0, 2, 0, 5, 0, 6}, Packed(scope)));

    // Only the first entry comes from the scope. The other two are updated although none of their
    // flags is set, while the remaining four names have records and objects but must stay silent.
    const std::vector<std::string> perScene = {"Channel Left Bank Switcher 15", "Surface Soft Controls 15",
                                               "MIDI Strip Name Colour Manager 15"};
    std::vector<std::string> expected = perScene;
    // Scenes 2 and 5 each give the three updates, one scene after the other; scene 6 adds nothing.
    expected.insert(expected.end(), perScene.begin(), perScene.end());
    EXPECT_EQ(mLog, expected);
    // The root gets the filter once for the command, not once for each scene.
    ASSERT_EQ(mRoot.mUpdateFilters.size(), 1u);
    EXPECT_EQ(mRoot.mUpdateFilters[0], scope);
    // The manual scope lasts for one apply and has to be set again for the next.
    EXPECT_EQ(mManager->UpdateScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);
}

TEST_F(SurfaceSceneManagerTest, ManualUpdate_SendsEveryObjectItsFlagsSelectInTheTableOrder)
{
    tFilter scope;
    scope.mOther.mStripAssigns[2] = true;
    scope.mSoftRotaries.mProcessingPage[1] = true;
    scope.mOther.mSurfaceIllumination = true;
    scope.mOther.mOutputPolarity = true;
    // Array index 1 is socket number 02. An even number brings its analogue input only.
    scope.mOwnSockets[1].mSafe = true;
    // Index 2 is socket 03, and the pair 03 and 04 shares digital input 02. Index 3 below is
    // socket 04 and adds just its analogue input, after the digital one.
    scope.mExpanderSockets[2].mSafe = true; // socket 3: odd, so its digital input 2 too
    scope.mExpanderSockets[3].mSafe = true;
    scope.mMIDIStrips[31].mMIDI = true;
    scope.mMIDIStrips[0].mNameColour = true; // the strip object follows mMIDI only
    // One array serves two kinds of manager: index 0 is Lumbra Manager 01 and index 31 is Fennix
    // Manager 16.
    scope.mIPControllers.mController[0] = true;
    scope.mIPControllers.mController[31] = true;
    scope.mOther.mIOPort[0] = true;
    scope.mOther.mIOPort[1] = true; // slot 2 holds no card
    mRoot.mOptionCards[0] = "Option Card Slot 1 Status";

    // The option card comes last in an update, whereas the full store list puts it first. Surface
    // Soft Controls needs no flag here.
    const std::vector<std::string> expected = {
        "Channel Right Bank Switcher",
        "Soft Rotaries Control Manager",
        "Surface Soft Controls",
        "LED Brightness",
        "Surface Output Socket Polarity",
        "Surface Analogue Input, Number 02",
        "Surface Dravex Analogue Input, Number 03",
        "Surface Dravex Digital Input, Number 02",
        "Surface Dravex Analogue Input, Number 04",
        "Surface Strip, MIDI 32",
        "MIDI Strip Name Colour Manager",
        "Surface Lumbra Manager 01",
        "Surface Fennix Manager 16",
        "Option Card Slot 1 Status",
    };
    // The decoys get records and objects like the rest, so only their unset flags can keep them
    // out of the log.
    std::vector<std::string> present = expected;
    for (const char* decoy :
         {"Channel Left Bank Switcher", "Surface Strip, MIDI 01", "Surface Analogue Input, Number 01",
          "Surface Dravex Digital Output, Number 01", "Surface Lumbra Manager 02"})
        present.push_back(decoy);
    for (const std::string& name : present)
        AddObject(name.c_str());
    PutScene(2, present);

    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    Send(cSceneManager::APPLY_UPDATE_COMMAND, Joined({0, 1, 0, 2}, Packed(scope)));
    std::vector<std::string> sent;
    for (const std::string& name : expected)
        sent.push_back(name + " 15");
    EXPECT_EQ(mLog, sent);
}

TEST_F(SurfaceSceneManagerTest, ManualUpdate_WithoutAWholeFilterIsRefused)
{
    AddObject("Surface Soft Controls");
    PutScene(2, {"Surface Soft Controls"});
    Send(cSceneManager::SET_MANUAL_UPDATE_SCOPE_COMMAND, {1});
    Send(cSceneManager::SET_ABSOLUTE_UPDATE_MODE_COMMAND, {1});
    cTraceCapture trace;
    const tBytes filter = Packed(tFilter());
    // The last filter byte is cut off, leaving 4 + 175 = 179 bytes. The count and scene number are
    // good, so the refusal can only come from the filter.
    Send(cSceneManager::APPLY_UPDATE_COMMAND, Joined({0, 1, 0, 2}, tBytes(filter.begin(), filter.end() - 1)));
    EXPECT_TRUE(trace.Contains("no whole surface filter"));
    // The refusal has to come before any effect: no object is updated, the root is not called, and
    // the sender gets one FAIL.
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mRoot.mUpdateFilters.empty());
    EXPECT_EQ(mClient->ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mClient->ReceivedWith(M_REPLY_OK).empty());
}

TEST_F(SurfaceSceneManagerTest, RecallFilterCommands_CarryTheWholeFilterAndCheckTheirLengths)
{
    AddObject("LED Brightness");
    PutScene(4, {"LED Brightness"}, "Four");
    // Makes scene 4 the working scene, since the command must change both the stored file and the
    // working copy.
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(4));
    ASSERT_EQ(mManager->SceneSceneNumber(), 4);

    tFilter filter;
    filter.mOther.mIOPort[1] = true;
    filter.mMIDIStrips[3].mMIDI = true;
    filter.mSoftRotaries.mSettingsPage[2] = true;
    const tBytes command = Joined(Word(4), Packed(filter));
    // Two bytes of scene number and 176 bytes of filter.
    ASSERT_EQ(command.size(), 178u);
    Send(cSceneManager::SET_RECALL_FILTER_COMMAND, command);
    EXPECT_EQ(Stored(4).mRecallFilter, filter);
    EXPECT_TRUE(Stored(4).mHeader.mHasRecallFilters);
    EXPECT_EQ(mManager->WorkingScene().mRecallFilter, filter);
    EXPECT_TRUE(mManager->WorkingScene().mHeader.mHasRecallFilters);
    EXPECT_EQ(Announced(), std::vector<UWORD>({4}));

    // Command 271 answers with the one 176-byte filter message.
    Send(tManager::GET_RECALL_FILTERS_COMMAND, Word(4));
    const auto replies = mClient->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Payload(replies[0]), Packed(filter));
    // Scene numbers start at 0, so MAX_SCENES is the first one past the end and the request must
    // fail.
    Send(tManager::GET_RECALL_FILTERS_COMMAND, Word(MAX_SCENES));
    EXPECT_EQ(mClient->ReceivedWith(M_REPLY_FAIL).size(), 1u);

    // Anything but exactly 178 bytes is refused.
    mClient->ClearReceived();
    // One byte short and one byte over, 177 and 179, to test the length on both sides.
    for (const tBytes& bad : {tBytes(command.begin(), command.end() - 1), Joined(command, {0})})
    {
        cTraceCapture trace;
        Send(cSceneManager::SET_RECALL_FILTER_COMMAND, bad);
        EXPECT_TRUE(trace.Contains("bytes refused (178 expected)"));
    }
    EXPECT_EQ(Stored(4).mRecallFilter, filter);
    // The received messages were cleared before the two bad commands, so an announcement here
    // could only come from them.
    EXPECT_TRUE(Announced().empty());

    // A clear filter clears the header's flag.
    Send(cSceneManager::SET_RECALL_FILTER_COMMAND, Joined(Word(4), Packed(tFilter())));
    // The flag is worked out anew with each accepted filter, in the file and in the working copy,
    // so it does not stay set from the filter before.
    EXPECT_FALSE(Stored(4).mHeader.mHasRecallFilters);
    EXPECT_FALSE(mManager->WorkingScene().mHeader.mHasRecallFilters);
}

TEST_F(SurfaceSceneManagerTest, DownloadAndUpload_CarryOneFilterMessage)
{
    tFilter filter;
    filter.mExpanderSockets[30].mSafe = true;
    PutScene(2, {"LED Brightness", "Surface Soft Controls"}, "Intro", filter);
    const cSurfaceScene two = Stored(2);

    Send(cSceneManager::DOWNLOAD_COMMAND, Word(2));
    const auto replies = mClient->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u + 1u + 2u); // header, filter, length, one slice
    // The filter is the second message, between the header and the data length; the upload below
    // depends on that order.
    EXPECT_EQ(replies[1].mLength, tFilter::cMessageLength);

    // An upload is opened with the target scene number, then takes the parts in the order the
    // download gave them. The payloads are replayed unchanged, so scene 7 must end up equal to
    // scene 2.
    Send(cSceneManager::UPLOAD_START_COMMAND, Word(7));
    for (const cKVNetMessage& reply : replies)
        Send(cSceneManager::UPLOAD_COMMAND, Payload(reply));
    const cSurfaceScene seven = Stored(7);
    EXPECT_EQ(seven.mHeader, two.mHeader);
    EXPECT_EQ(seven.mData, two.mData);
    EXPECT_EQ(seven.mRecallFilter, filter);

    // A filter message of the wrong length gives the upload up: the stored
    // scene keeps its filter.
    PutScene(8, {"LED Brightness"}, "Eight", filter);
    cTraceCapture trace;
    Send(cSceneManager::UPLOAD_START_COMMAND, Word(8));
    // A good header named "Intro" goes first, so the check on the name "Eight" shows that nothing
    // of a broken upload is stored.
    Send(cSceneManager::UPLOAD_COMMAND, Payload(replies[0]));
    const tBytes packed = Packed(tFilter());
    Send(cSceneManager::UPLOAD_COMMAND, tBytes(packed.begin(), packed.end() - 1));
    // The sender carries on with the length and the slice after the refusal. These late parts must
    // neither revive the upload nor reach scene 8.
    for (size_t i = 2; i < replies.size(); ++i)
        Send(cSceneManager::UPLOAD_COMMAND, Payload(replies[i]));
    EXPECT_TRUE(trace.Contains("recall filter message of 175 bytes refused"));
    EXPECT_FALSE(mManager->IsUploadInProgress());
    EXPECT_STREQ(Stored(8).mHeader.mName, "Eight");
    EXPECT_EQ(Stored(8).mRecallFilter, filter);
}

// A received scene the store already holds as it is (an empty scene where
// no file is, or the same file again) is not written and not announced, as
// going online takes over all 500 scenes of a show that is mostly empty; a
// scene that differs is written and announced as before.
TEST_F(SurfaceSceneManagerTest, AnUploadTheStoreAlreadyHolds_IsNeitherWrittenNorAnnounced)
{
    // Gives the inode number of the scene's file, or -1 when stat fails, as it does with no file.
    // A save that puts a new file in the place of the old one shows as another number.
    const auto fileIdentity = [this](UWORD scene) {
        // The keyword struct is needed because stat is also the name of the function.
        struct stat info
        {
        };
        return ::stat(QFile::encodeName(mStorage->ScenePath(scene)).constData(), &info) == 0 ? long(info.st_ino) : -1L;
    };
    // Uploads all parts and returns how many change announcements the client got for it: 0 when
    // the store already held the scene, 1 when it was written.
    const auto upload = [this](UWORD scene, const std::vector<cKVNetMessage>& parts) {
        mClient->ClearReceived();
        Send(cSceneManager::UPLOAD_START_COMMAND, Word(scene));
        for (const cKVNetMessage& part : parts)
            Send(cSceneManager::UPLOAD_COMMAND, Payload(part));
        EXPECT_FALSE(mManager->IsUploadInProgress());
        // The sender is answered as for any upload.
        EXPECT_EQ(mClient->ReceivedWith(M_REPLY_OK).size(), 1u) << scene;
        return mClient->ReceivedWith(cSceneManager::SCENE_CHANGED_PARAMETER).size();
    };
    const auto download = [this](UWORD scene) {
        mClient->ClearReceived();
        Send(cSceneManager::DOWNLOAD_COMMAND, Word(scene));
        return mClient->ReceivedWith(M_REPLY_OK);
    };

    // Scene 4 has no file: its empty scene uploaded onto scene 6, which has none either.
    cTraceCapture trace;
    // A scene without a file can still be downloaded. It comes as three messages, as a data length
    // of 0 is followed by no slice.
    const std::vector<cKVNetMessage> empty = download(4);
    ASSERT_EQ(empty.size(), 3u); // header, filter, length 0
    // Neither an announcement nor a file may result, as an absent file already counts as the empty
    // scene.
    EXPECT_EQ(upload(6, empty), 0u);
    EXPECT_EQ(fileIdentity(6), -1L);

    // A scene with records: written and announced once, then the same again
    // leaves the file as it is and tells nobody.
    PutScene(2, {"LED Brightness", "Surface Soft Controls"}, "Intro");
    const std::vector<cKVNetMessage> two = download(2);
    EXPECT_EQ(upload(7, two), 1u);
    const long written = fileIdentity(7);
    // Must hold before going on: with -1 here the later comparison would also pass if there were
    // no file at all.
    ASSERT_NE(written, -1L);
    // The file number checked next must be the one from the first upload, which shows that the
    // second left the file in place.
    EXPECT_EQ(upload(7, two), 0u);
    EXPECT_EQ(fileIdentity(7), written);
    EXPECT_EQ(Stored(7).mData, Stored(2).mData);

    // The empty scene onto scene 7 empties it: that is a change.
    EXPECT_EQ(upload(7, empty), 1u);
    // What counts is the difference from the stored scene, not whether the upload is empty: the
    // same parts that were skipped for scene 6 are written here.
    EXPECT_FALSE(Stored(7).mHeader.mHasData);
    // The capture has run since before the first download, so this covers each upload above.
    EXPECT_FALSE(trace.Contains("ERROR")) << trace.Printed();
}

TEST_F(SurfaceSceneManagerTest, Preview_SwitchesTheRootAndCapturesOnExitUnlessTheSecondByteIsSet)
{
    struct sCase
    {
        tBytes mExit;
        int mStatusRequests;
    };
    // Entering preview asks the object for its status once, and leaving asks again, which makes 2.
    // With {0, 1} the second byte turns off the capture on exit and only the first request
    // remains.
    const sCase cases[] = {{{0}, 2}, {{0, 0}, 2}, {{0, 1}, 1}};
    cSurfaceObject& object = AddObject("LED Brightness");
    for (const sCase& preview : cases)
    {
        // One object and one root serve all three rounds, so their records start afresh in each.
        object.mStatusRequests = 0;
        mRoot.mPreview.clear();
        Send(cSceneManager::PREVIEW_MODE_PARAMETER, {1});
        ASSERT_TRUE(mManager->PreviewMode());
        // FindRecord gives an index, so 0 or more means that the capture on entry has put the
        // object's record into the preview scene.
        EXPECT_GE(mManager->PreviewScene().mData.FindRecord("LED Brightness"), 0);
        Send(cSceneManager::PREVIEW_MODE_PARAMETER, preview.mExit);
        EXPECT_FALSE(mManager->PreviewMode());
        EXPECT_EQ(mRoot.mPreview, std::vector<bool>({true, false}));
        EXPECT_EQ(object.mStatusRequests, preview.mStatusRequests) << preview.mExit.size();
    }
}

TEST_F(SurfaceSceneManagerTest, WithoutARoot_NothingIsCalledAndNoOptionCardIsListed)
{
    // The fixture's manager goes first and the pump deals with what is pending, so the new one is
    // not created beside another of the same name.
    mManager.reset();
    Pump();
    mManager.reset(new cInspectableManager(nullptr, mStorage.get()));
    cSceneManager::sSceneObjectInfo entry;
    mManager->AddAllObjectsToSceneQueue(entry);
    // The table's 146 instances alone, with no option card in front.
    EXPECT_EQ(mManager->mActionQueue.size(), 146u);
    // The direct call above has left its list in the queue. It is emptied so that the recall
    // starts with its own entries only.
    mManager->mActionQueue.clear();
    AddObject("LED Brightness");
    PutScene(1, {"LED Brightness"});
    Send(cSceneManager::RECALL_WITHOUT_CURRENT_PARAMETER, Word(1));
    // The recall has no root to hand its filter to and must still send the record.
    EXPECT_EQ(mLog, std::vector<std::string>({"LED Brightness 14"}));
}
}
