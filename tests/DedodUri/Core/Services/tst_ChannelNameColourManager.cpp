/*
 * Drives a four-channel cNameColourManager by direct calls and by messages, and checks what it
 * stores, announces, refuses and answers; the last tests do the same with managers of the audio
 * core. Channel names occupy the first parameters and colours the ones after them. A watcher
 * records what subscribers hear, while a sender posts messages and receives the replies. Destroy
 * followed by Build acts as a restart on the same storage file. A status record, used for
 * questions, recalls and scene updates alike, is a version byte, the name slots and then the
 * colours.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "ZEMCommon/cNameColourManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

constexpr UBYTE cManagerChannels = 4;
constexpr UBYTE cManagerDefaultColour = 6;
// Names use PARAMETER_BASE + 0 to 3 and colours + 4 to 7, so the colour of channel 2 is parameter
// 6.
constexpr UWORD cColourBase = PARAMETER_BASE + cManagerChannels;

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// A name as it travels: 9 bytes, NUL-padded.
tBytes NameSlot(const std::string& name)
{
    tBytes slot(cNameColourManager::cNameSlot, 0);
    // Copies nine bytes at most. A shorter name keeps its NUL padding, but one of nine or more
    // fills the slot and leaves no terminator, as "ABCDEFGHZ" does in the recall test.
    std::memcpy(slot.data(), name.data(), std::min<std::size_t>(name.size(), slot.size()));
    return slot;
}

// A name as a user interface sends it: the whole text and one NUL, neither cut nor padded.
// "Overheads" makes ten bytes, one more than a slot.
tBytes Text(const std::string& text)
{
    tBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Builds a status record: the version, nine bytes for each name, one byte for each colour. Four
// channels give 1 + 36 + 4 = 41 bytes.
tBytes Record(const std::vector<std::string>& names, const tBytes& colours, UBYTE version = 1)
{
    tBytes record{version};
    for (const std::string& name : names)
    {
        const tBytes slot = NameSlot(name);
        record.insert(record.end(), slot.begin(), slot.end());
    }
    record.insert(record.end(), colours.begin(), colours.end());
    return record;
}

// A filter record that marks the channels it is given.
class cMarkedChannels : public iNameColourFilter
{
public:
    explicit cMarkedChannels(std::vector<UBYTE> channels)
        : mChannels(std::move(channels))
    {
    }
    // The tests pass filters of this type as temporaries, so the manager has to take over the
    // marks during the call.
    bool IsNameColourMarked(UBYTE channel) const override
    {
        return std::find(mChannels.begin(), mChannels.end(), channel) != mChannels.end();
    }

private:
    std::vector<UBYTE> mChannels;
};
}

// A 4-channel manager on a storage file that survives rebuilds, a user
// interface that subscribes to every parameter and another one that sends.
class NameColourManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mWatcher.reset(new cProbeObject("Name colour watcher", 2 * cManagerChannels));
        mSender.reset(new cProbeObject("Name colour sender", 2 * cManagerChannels));
        Build();
    }
    void TearDown() override
    {
        Destroy();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Expects Destroy to have run if there was a manager before: the manager refers to the
    // storage, and replacing the storage first would pull it away from under a living manager.
    void Build(const char* prefix = "", UBYTE firstNumber = 1)
    {
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x10000, false, true));
        mManager.reset(new cNameColourManager("Test Name Colour Manager", cManagerChannels, cManagerDefaultColour,
                                              prefix, *mStorage, firstNumber));
        // Both probes subscribe to each name and colour without asking for the present value, and
        // their records are cleared afterwards, so a test starts from silence.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + 2 * cManagerChannels; ++method)
        {
            Subscribe(*mWatcher, method, false);
            Subscribe(*mSender, method, false);
        }
        mWatcher->ClearReceived();
        mSender->ClearReceived();
    }
    // Undoes Build in reverse order, because the manager works on memory that the storage owns.
    void Destroy()
    {
        mManager.reset();
        mStorage.reset();
        Pump();
    }
    // Posts the subscription as raw bytes: the probe's handle, the method number twice and the
    // sync flag last, each number high byte first. The same number serves for the probe's method
    // and the manager's parameter, so a probe hears parameter 5 as its own method 5.
    void Subscribe(cProbeObject& probe, UWORD method, bool sync)
    {
        const UBYTE payload[10] = {0,
                                   0,
                                   UBYTE(probe.GetHandle() >> 8),
                                   UBYTE(probe.GetHandle()),
                                   UBYTE(method >> 8),
                                   UBYTE(method),
                                   UBYTE(method >> 8),
                                   UBYTE(method),
                                   0,
                                   UBYTE(sync)};
        Post(mManager->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, payload, 10, probe.GetHandle());
        Pump();
    }
    // Sends from the sending user interface.
    void Send(UWORD method, const tBytes& payload)
    {
        // Carries the sender's handle as source, which lets the manager leave it out when it
        // passes the value on.
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mSender->GetHandle());
        Pump();
    }
    // The reply to a system method, from the sender's view.
    cKVNetMessage Ask(UWORD method, const tBytes& payload = {})
    {
        // An older reply would otherwise be found first and taken for the answer to this question.
        mSender->ClearReceived();
        Send(method, payload);
        for (const cKVNetMessage& message : mSender->Received())
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                return message;
        // No reply came: the caller gets a default-constructed message and sees that from its
        // method number.
        return cKVNetMessage();
    }
    // The complete stored contents as one record. Tests take it before and after a refused message
    // to show that nothing changed.
    tBytes Status() { return Payload(Ask(M_ALL_GET_CURRENT_STORE)); }
    // Every parameter message the watcher heard, as "method:payload-as-text-or-byte".
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> heard;
        for (const cKVNetMessage& message : mWatcher->Received())
        {
            // Leaves out system messages, whose method numbers lie below the parameters.
            if (message.mMethod < PARAMETER_BASE)
                continue;
            const int parameter = message.mMethod - PARAMETER_BASE;
            // A name is read up to its NUL, a colour is written as a number, and the payload
            // length follows the slash: "6:5/1" is colour 5 for channel 2 in one byte.
            std::string value = parameter < cManagerChannels
                                    ? std::string(reinterpret_cast<const char*>(message.Data()))
                                    : std::to_string(message.GetDataBufferUBYTE(0));
            heard.push_back(std::to_string(parameter) + ":" + value + "/" + std::to_string(message.mLength));
        }
        return heard;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (UBYTE channel = 0; channel < cManagerChannels; ++channel)
            names.push_back(mManager->GetChannelName(channel));
        return names;
    }
    tBytes Colours() const
    {
        tBytes colours;
        for (UBYTE channel = 0; channel < cManagerChannels; ++channel)
            colours.push_back(mManager->GetChannelColour(channel));
        return colours;
    }

    // Listens throughout the test, so each refused case has to look for a text of its own.
    cTraceCapture mTrace;
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNameColourManager> mManager;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

TEST_F(NameColourManager, FreshStorage_NumbersTheChannelsInTheDefaultColour_AndARestartKeepsWhatWasStored)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Colours(), tBytes(4, cManagerDefaultColour));
    EXPECT_EQ(mManager->GetNumberOfParameters(), UWORD(2 * cManagerChannels));

    mManager->SetChannelName(2, "Vox");
    mManager->SetChannelColour(3, 1);
    // Both steps are needed: the first closes the storage file, the second reads it back in a new
    // manager.
    Destroy();
    Build();
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "Vox", "4"}));
    EXPECT_EQ(Colours(), (tBytes{6, 6, 6, 1}));
    // Only the stored contents survive: the flags start cleared.
    EXPECT_FALSE(mManager->GetDirty());
}

TEST_F(NameColourManager, BrokenSentinel_GivesTheDefaultsBack)
{
    mManager->SetChannelName(0, "Kick");
    Destroy();
    {
        // Opened only after Destroy has released the file, and closed at the end of this block so
        // that the change is in the file when Build opens it again.
        cNonVolatileStorageManager storage(mRoot.filePath("Engine.sram"), 0x10000, false, true);
        // The first allocation from a freshly opened storage gives the start of the area, where
        // the manager keeps its first sentinel. Overwriting that makes the stored contents count
        // as unusable.
        auto* first = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        ASSERT_EQ(*first, cNameColourManager::cFirstSentinel);
        *first = 0;
    }
    Build();
    EXPECT_EQ(mManager->GetChannelName(0), std::string("1"));
}

TEST_F(NameColourManager, DefaultNames_TakeThePrefixAndFirstNumber_CutTo8Characters)
{
    cNonVolatileStorageManager storage(mRoot.filePath("Prefixed.sram"), 0x1000, false, true);
    // The number is joined to the prefix before the cut. "Strip 9" and 99 make "Strip 999", cut to
    // "Strip 99"; the next channel has "Strip 9100", cut to "Strip 91".
    cNameColourManager manager("Prefixed Name Colour Manager", 2, 2, "Strip 9", storage, 99);
    EXPECT_STREQ(manager.GetChannelName(0), "Strip 99");
    EXPECT_STREQ(manager.GetChannelName(1), "Strip 91");
    EXPECT_EQ(manager.GetChannelColour(1), 2);
}

TEST_F(NameColourManager, SetChannelNameAndColour_InformOnlyARealChange_ComparingNamesOn8Characters)
{
    mManager->SetChannelName(0, "ABCDEFGHIJ");
    // Differs from the stored name only after the eighth character, so it counts as the same name
    // and nobody is told.
    mManager->SetChannelName(0, "ABCDEFGHXY");
    // The colour the channel already has, so this is silent too.
    mManager->SetChannelColour(1, cManagerDefaultColour);
    mManager->SetChannelColour(1, 3);
    Pump();
    // Names are announced as the full nine-byte slot whatever their length. The colour of channel
    // 1 is parameter 4 + 1 = 5.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"0:ABCDEFGH/9", "5:3/1"}));
    EXPECT_STREQ(mManager->GetChannelName(0), "ABCDEFGH");
    // The manager's own reports reach every subscriber.
    EXPECT_EQ(mSender->ReceivedWith(PARAMETER_BASE).size(), 1u);

    // Stored without a word, and told later.
    mWatcher->ClearReceived();
    mManager->StoreChannelName(3, "Quiet");
    mManager->StoreChannelColour(3, 0);
    Pump();
    EXPECT_TRUE(Heard().empty());
    mManager->InformOtherObjectsOfNewName(3);
    mManager->InformOtherObjectsOfNewColour(3);
    Pump();
    // Parameter 7 is the colour of channel 3. Colour 0 is a value like the others and does not
    // mean that none is set.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"3:Quiet/9", "7:0/1"}));
}

TEST_F(NameColourManager, NameAndColourFromAUserInterface_AreStoredAndPassedOnAsStored)
{
    Send(PARAMETER_BASE + 1, Text("Overheads"));
    Send(PARAMETER_BASE + 1, Text("Overheads"));
    Send(cColourBase + 2, {5});

    // Every message is passed on, even an unchanged one; the others hear the
    // name cut to what is stored, and the sender hears nothing back.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"1:Overhead/9", "1:Overhead/9", "6:5/1"}));
    EXPECT_TRUE(mSender->ReceivedWith(PARAMETER_BASE + 1).empty());
    EXPECT_TRUE(mSender->ReceivedWith(cColourBase + 2).empty());
    EXPECT_STREQ(mManager->GetChannelName(1), "Overhead");
    EXPECT_EQ(mManager->GetChannelColour(2), 5);
    // A change that comes by message marks the contents as changed, just as a direct call would.
    EXPECT_TRUE(mManager->GetDirty());
    // A reply after a relay still names the manager as its source.
    EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE).mSource, mManager->GetHandle());
}

TEST_F(NameColourManager, AStatusQuestionFromAnotherConnection_IsAnsweredThereToTheAsker)
{
    Send(PARAMETER_BASE + 1, Text("Overheads"));
    // Taken before the recording network is installed, as the contents to compare the remote
    // answer with.
    const tBytes local = Status();
    cInstalledRecordingNetwork network(8);
    // Asks as object 0x1234 on connection 7, which is no local probe. The answer has to go out
    // through the network, addressed to that same pair.
    Post(mManager->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, 0x1234, 7);
    Pump();
    ASSERT_EQ(network.mSent.size(), 1u);
    EXPECT_EQ(network.mSent[0].mConnectionId, 7);
    EXPECT_EQ(network.mSent[0].mDestination, 0x1234);
    EXPECT_EQ(network.mSent[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(Payload(network.mSent[0]), local);
}

TEST_F(NameColourManager, BadNameOrColour_IsRefusedWithATrace_AndNothingChanges)
{
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        tBytes mPayload;
        const char* mTrace;
    };
    // A name needs its NUL within the payload, a colour needs its one byte. Colour 8 is refused,
    // while the audio core test further down stores a 7.
    const sCase cases[] = {
        {"name without terminator", PARAMETER_BASE, {'A', 'B', 'C'}, "Channel name: payload of 3 bytes"},
        {"empty name", PARAMETER_BASE, {}, "Channel name: payload of 0 bytes"},
        {"empty colour", cColourBase, {}, "Channel colour: payload of 0 bytes"},
        {"colour out of range", cColourBase, {8}, "colour 8 of channel 0 is not a backlight colour"},
    };
    const tBytes before = Status();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Send(c.mMethod, c.mPayload);
        EXPECT_TRUE(mTrace.Contains(c.mTrace));
    }
    EXPECT_EQ(Status(), before);
    EXPECT_TRUE(Heard().empty());
    // A refused message does not mark the contents as changed either.
    EXPECT_FALSE(mManager->GetDirty());
}

TEST_F(NameColourManager, StatusRecord_HoldsVersionNamesThenColours)
{
    mManager->SetChannelName(1, "Bass");
    EXPECT_EQ(Status(), Record({"1", "Bass", "3", "4"}, tBytes(4, cManagerDefaultColour)));
    // 1 version byte, 4 slots of 9 bytes and 4 colours.
    EXPECT_EQ(mManager->GetStatusLength(), 41);
}

TEST_F(NameColourManager, Recall_ChangesWhatDiffers_AndOnlyTheFilteredOneLeavesSafeChannelsAlone)
{
    struct sCase
    {
        UWORD mMethod;
        std::vector<std::string> mNames;
        tBytes mColours;
        std::vector<std::string> mHeard;
    };
    // Channel 2 is safe; channel 0 differs only after its eighth character.
    const sCase cases[] = {
        {M_ALL_SET_CURRENT_STORE, {"ABCDEFGH", "Bass", "Keys", "4"}, {6, 6, 2, 6}, {"1:Bass/9", "2:Keys/9", "6:2/1"}},
        {M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {"ABCDEFGH", "Bass", "3", "4"}, {6, 6, 6, 6}, {"1:Bass/9"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        // Gives each case the same starting contents. In the second round the filter of the first
        // is still set, but the unfiltered recall takes no notice of it, so channel 2 is reset as
        // well.
        Send(M_ALL_SET_CURRENT_STORE, Record({"ABCDEFGH", "2", "3", "4"}, tBytes(4, cManagerDefaultColour)));
        mManager->SetRecallFilters(cMarkedChannels({2}));
        mWatcher->ClearReceived();

        // Channel 0 stays silent in both cases, being equal on eight characters. Channel 2 changes
        // name and colour in the unfiltered recall and keeps both in the filtered one.
        Send(c.mMethod, Record({"ABCDEFGHZ", "Bass", "Keys", "4"}, {6, 6, 2, 6}));
        EXPECT_EQ(Names(), c.mNames);
        EXPECT_EQ(Colours(), c.mColours);
        EXPECT_EQ(Heard(), c.mHeard);
    }
    // The marks can be read back: channel 2 is marked, channel 1 is not.
    EXPECT_TRUE(mManager->GetChannelNameFilter(0, 2));
    EXPECT_FALSE(mManager->GetChannelColourFilter(0, 1));
}

TEST_F(NameColourManager, UnreadableRecord_IsRefusedWithATrace_AndNothingChanges)
{
    struct sCase
    {
        const char* mWhat;
        tBytes mRecord;
        const char* mTrace;
    };
    tBytes shortRecord = Record({"a", "b", "c", "d"}, {1, 1, 1, 1});
    // 40 bytes instead of 41. A record that lacks only its last colour is refused whole and not
    // applied as far as it goes.
    shortRecord.pop_back();
    const sCase cases[] = {
        {"wrong version", Record({"a", "b", "c", "d"}, {1, 1, 1, 1}, 2),
         "Bad version number in NameColourManager message, Version = 2"},
        {"one byte short", shortRecord, "Name colour status: payload of 40 bytes is shorter than 41"},
        {"empty", {}, "Name colour status: payload of 0 bytes"},
    };
    const tBytes before = Status();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The plain and the filtered recall have to refuse the record alike.
        for (UWORD method : {M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED})
            Send(method, c.mRecord);
        EXPECT_TRUE(mTrace.Contains(c.mTrace));
        // A scene update of it answers with the live contents.
        const cKVNetMessage reply = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, c.mRecord);
        EXPECT_EQ(reply.mMethod, M_REPLY_OK);
        EXPECT_EQ(Payload(reply), before);
    }
    EXPECT_EQ(Status(), before);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(NameColourManager, SceneUpdateWithTracking_KeepsTheSceneExceptWhatChangedSince)
{
    const tBytes scene = Record({"S1", "S2", "S3", "S4"}, {2, 2, 2, 2});
    // Starts tracking. From here on a scene update keeps the scene's values except those changed
    // after this message.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const cKVNetMessage nothing = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    // With no change since, there is nothing to update: the reply is a failure without payload,
    // which tells the asker to keep its scene.
    EXPECT_EQ(nothing.mMethod, M_REPLY_FAIL);
    EXPECT_EQ(nothing.mLength, 0);

    mManager->SetChannelColour(3, 1);
    Pump();
    mWatcher->ClearReceived();
    const cKVNetMessage updated = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    EXPECT_EQ(updated.mMethod, M_REPLY_OK);
    // Only the colour of channel 3 comes from the live contents. Its name stays "S4", so names and
    // colours are tracked separately.
    EXPECT_EQ(Payload(updated), Record({"S1", "S2", "S3", "S4"}, {2, 2, 2, 1}));
    // The live contents stay and nobody hears of the update.
    EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_TRUE(Heard().empty());

    // Starting to track again forgets the changes.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // The flag that the colour change had set is cleared by starting again, so the same question
    // fails once more.
    EXPECT_FALSE(mManager->GetDirty());
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene).mMethod, M_REPLY_FAIL);
}

TEST_F(NameColourManager, SceneUpdateWithoutTracking_KeepsTheLiveValuesOfTheChannelsInScope)
{
    mManager->SetChannelName(0, "Live");
    // Tracking was never started here, so the filter decides: the marked channels give their live
    // name and colour, the others keep the scene's.
    mManager->SetUpdateFilters(cMarkedChannels({0, 2}));
    const tBytes scene = Record({"S1", "S2", "S3", "S4"}, {2, 2, 2, 2});
    // Channel 2 gives its live "3" and colour 6 although it was never changed. Being in scope is
    // enough.
    EXPECT_EQ(Payload(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene)),
              Record({"Live", "S2", "3", "S4"}, {6, 2, 6, 2}));

    // Clears the marks of channels 0 and 2, so the next answer takes live values from channel 3
    // alone.
    mManager->ResetUpdateFilters();
    mManager->SetSceneUpdateFilter(3, true);
    EXPECT_EQ(Payload(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene)), Record({"S1", "S2", "S3", "4"}, {2, 2, 2, 6}));

    // Channels run from 0 to 3, so 4 is the first invalid one; it is traced and not marked.
    mManager->SetSceneUpdateFilter(cManagerChannels, true);
    EXPECT_TRUE(mTrace.Contains("Invalid Channel Number 4"));
}

TEST_F(NameColourManager, NewSubscriberAskingToSync_GetsTheStoredNameOrColour)
{
    mManager->SetChannelName(2, "Gtr");
    cProbeObject late("Name colour late subscriber", 2);
    Subscribe(late, PARAMETER_BASE + 2, true);
    Subscribe(late, cColourBase + 2, true);
    const auto name = late.ReceivedWith(PARAMETER_BASE + 2);
    const auto colour = late.ReceivedWith(cColourBase + 2);
    ASSERT_EQ(name.size(), 1u);
    ASSERT_EQ(colour.size(), 1u);
    // The sync answer is the whole slot, padded to nine bytes, and not just the text.
    EXPECT_EQ(Payload(name[0]), NameSlot("Gtr"));
    EXPECT_EQ(Payload(colour[0]), tBytes{cManagerDefaultColour});
}

// The audio core with its default parts: the real managers.
class NameColourManagersOfTheAudioCore : public cDefaultAudioCoreFixture
{
protected:
    // What the monitor channels' manager answers to a status request.
    tBytes MonitorStatus()
    {
        // Looked up by name at each call, because a Stop and Start in between replaces the manager
        // behind the handle.
        const UWORD monitors = gRegistryRouter->LookupHandle("Monitor Channel Name Colour Manager");
        EXPECT_NE(monitors, KVNet::cNoHandle);
        cProbeObject asker("Monitor name asker", 1);
        Post(monitors, M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
        Pump();
        const auto replies = asker.ReceivedWith(M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        // The size check above does not end the function, and a fatal assertion cannot be used in
        // one that returns a value. An empty result makes the caller's own size check fail.
        return replies.empty() ? tBytes() : Payload(replies[0]);
    }

    cTraceCapture mTrace;
};

TEST_F(NameColourManagersOfTheAudioCore, MonitorManager_AnswersItsStatusWithWedgeAndIEM)
{
    tBytes expected{1};
    for (const char* name : {"Wedge", "IEM"})
    {
        const tBytes slot = NameSlot(name);
        expected.insert(expected.end(), slot.begin(), slot.end());
    }
    expected.insert(expected.end(), {1, 1});
    EXPECT_EQ(MonitorStatus(), expected);
    // 1 version byte, 2 slots of 9 bytes and 2 colours.
    EXPECT_EQ(expected.size(), 21u);
}

TEST_F(NameColourManagersOfTheAudioCore, EveryChannelTypeHasItsManager_AndARestartKeepsNamesButRenamesTheMonitors)
{
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mChannel;
        UBYTE mColour;
    };
    const sCase cases[] = {
        {eChannelStripInput, 127, 2},       {eChannelStripMonoGroup, 63, 4}, {eChannelStripStereoGroup, 31, 4},
        {eChannelStripMonoAux, 63, 6},      {eChannelStripStereoAux, 31, 6}, {eChannelStripMonoFXSend, 15, 6},
        {eChannelStripStereoFXSend, 15, 6}, {eChannelStripMain, 4, 3},       {eChannelStripMonoMatrix, 63, 5},
        {eChannelStripStereoMatrix, 31, 5}, {eChannelStripFXReturn, 15, 2},  {eChannelStripDCA, 23, 1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        // Fatal, because the comparison that follows would build a string from the null pointer.
        ASSERT_NE(mCore->GetChannelName(c.mType, c.mChannel), nullptr);
        // Default names count from 1 while channels count from 0: input channel 127 is named
        // "128".
        EXPECT_EQ(mCore->GetChannelName(c.mType, c.mChannel), std::to_string(c.mChannel + 1));
        EXPECT_EQ(mCore->GetChannelColour(c.mType, c.mChannel), c.mColour);
    }

    mCore->SetChannelName(eChannelStripInput, 0, "Kick");
    mCore->SetChannelColour(eChannelStripDCA, 3, 7);
    const UWORD monitors = gRegistryRouter->LookupHandle("Monitor Channel Name Colour Manager");
    const tBytes floor = Text("Floor");
    // The monitor channel is renamed by message to the manager's handle, where the input and the
    // DCA above go through the core.
    Post(monitors, PARAMETER_BASE, floor.data(), int(floor.size()));
    Pump();
    const tBytes renamed = MonitorStatus();
    // Also fatal, since the next line reads the name in place, just after the version byte.
    ASSERT_EQ(renamed.size(), 21u);
    ASSERT_STREQ(reinterpret_cast<const char*>(renamed.data() + 1), "Floor");
    // Restarts the core, which has to bring back the stored input name and DCA colour.
    Stop();
    Start();
    EXPECT_STREQ(mCore->GetChannelName(eChannelStripInput, 0), "Kick");
    EXPECT_EQ(mCore->GetChannelColour(eChannelStripDCA, 3), 7);
    const tBytes status = MonitorStatus();
    ASSERT_EQ(status.size(), 21u);
    // The new name "Floor" is gone: the monitor names are set again at each start, unlike the
    // names of the input channels.
    EXPECT_STREQ(reinterpret_cast<const char*>(status.data() + 1), "Wedge");
}
