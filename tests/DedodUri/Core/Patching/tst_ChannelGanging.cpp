/*
 * Sends gang records and status records to the ganging master and checks what it stores, tells
 * subscribers, links between processing blocks and copies through the mixers. The probes write the
 * subscriptions they receive into one shared log, which tests compare with lists computed from the
 * link tables. A watcher object is both the sender of the messages and a subscriber to the gang
 * parameters, so it hears corrections and replies but not its own message passed on. Tests set the
 * configuration first, then build the ganging master, then the mixers that point to it. The last
 * fixture repeats storage and scene-safe checks on a whole audio core.
 */
#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Patching/cChannelGangingBase.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sSubscribeRecord.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "DedodUri/Core/Mixers/cMixMixerFixture.h"
#include "DedodUri/Core/Mixers/cMixerFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ChannelGangingTest
{
using tGangBytes = std::vector<UBYTE>;
using eAttribute = cChannelGangingBase::eAttribute;

// Gang n is the parameter cGangMethod + n, with n counted from 0 to 15.
constexpr UWORD cGangMethod = PARAMETER_BASE;

// One subscription change seen by a processing block: the informer's name,
// the subscriber's, the methods, and whether the current value was asked for.
struct sLinkEvent
{
    std::string mInformer;
    std::string mSubscriber;
    UWORD mMethod;
    bool mSync;
    bool mAdd;

    bool operator==(const sLinkEvent& other) const
    {
        // The sync flag takes part in the comparison, so a link made with the right method but the
        // wrong flag fails a test.
        return mInformer == other.mInformer && mSubscriber == other.mSubscriber && mMethod == other.mMethod &&
               mSync == other.mSync && mAdd == other.mAdd;
    }
    // GoogleTest finds this function by its name and argument types and uses it to print events
    // when a comparison fails; without it the failure would show raw bytes.
    friend void PrintTo(const sLinkEvent& event, std::ostream* os)
    {
        *os << (event.mAdd ? "add " : "remove ") << event.mInformer << " -> " << event.mSubscriber << " "
            << event.mMethod << (event.mSync ? " sync" : "");
    }
};
using tLinkEvents = std::vector<sLinkEvent>;

// A processing block that logs every subscription made or removed on it.
class cGangBlockProbe : public cProbeObject
{
public:
    cGangBlockProbe(const std::string& name, std::vector<cGangBlockProbe*>& all, tLinkEvents& log)
        : cProbeObject(name.c_str(), 32)
        , mAll(all)
        , mLog(log)
    {
        // NameOf() searches this shared list, so a probe can name a block that was built after it.
        mAll.push_back(this);
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        // Both directions are logged, and other messages go straight to the base class.
        const bool add = message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST;
        if (add || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        {
            cKVNetReader reader(message);
            sSubscribeRecord record;
            // A removal has its own record layout and must be read with ReadRemoval(). A record
            // that cannot be read leaves no entry in the log.
            if (add ? record.Read(reader) : record.ReadRemoval(reader))
            {
                EXPECT_EQ(record.mSourceMethod, record.mDestinationMethod) << "a gang links a method to the same one";
                // A removal is logged with the sync flag false whatever the record holds, so
                // expected removals are written with false too.
                mLog.push_back(
                    {GetName(), NameOf(record.mHandle), record.mSourceMethod, add && record.mSync != 0, add});
            }
        }
        // The base class still gets the message, so logging does not change how the probe handles
        // a subscription.
        cProbeObject::EntrypointMessage(message);
    }

private:
    std::string NameOf(UWORD handle) const
    {
        for (const cGangBlockProbe* probe : mAll)
            if (probe->GetHandle() == handle)
                return probe->GetName();
        // A subscriber that is not a probe, such as the watcher, shows up in the log under this
        // name instead of being dropped.
        return "?";
    }

    // Both refer to the fixture's members. As the probes share one log, it also shows the order of
    // links between different blocks.
    std::vector<cGangBlockProbe*>& mAll;
    tLinkEvents& mLog;
};

// A linked run of methods in the order linked; sync-now unless marked.
struct sMethodRun
{
    // Both ends are included: 4096 to 4103 stands for eight methods, and a single method has the
    // same number twice.
    UWORD mFirst;
    UWORD mLast;
    bool mSync;
};

// One row of the link tables: the block's name format and its methods.
struct sLinkRow
{
    // One attribute may have several rows, as the filter has for its highpass and lowpass blocks,
    // and one block may serve two attributes, as the attenuator does for trim and polarity.
    eAttribute mAttribute;
    const char* mFormat;
    std::vector<sMethodRun> mRuns;
};

// The order matters, since whole event lists are compared. The runs add up to 1 + 8 + 3 + 12 + 1 +
// 1 + 1 = 27 methods, and 4122 is the one linked without a sync.
const std::vector<sMethodRun> cCompressorRuns = {{4104, 4104, true}, {4096, 4103, true},  {4117, 4119, true},
                                                 {4105, 4116, true}, {4122, 4122, false}, {4121, 4121, true},
                                                 {4120, 4120, true}};

// The input gangs' links, in the order they are made.
const std::vector<sLinkRow> cInputLinkTable = {
    {eAttribute::eTrim, "Digital Attenuator Input Channel %02d", {{4096, 4096, true}}},
    {eAttribute::ePolarity, "Digital Attenuator Input Channel %02d", {{4097, 4097, true}}},
    {eAttribute::eFilter, "Highpass Filter Input Channel %02d", {{4096, 4096, true}}},
    {eAttribute::eFilter, "Lowpass Filter Input Channel %02d", {{4096, 4096, false}, {4097, 4098, true}}},
    {eAttribute::eGate, "SCF Gate, Input Channel %02d", {{4096, 4096, false}, {4097, 4098, true}}},
    {eAttribute::eGate,
     "Gate, Input Channel %02d",
     {{4096, 4097, true},
      {4100, 4100, true},
      {4098, 4098, true},
      {4101, 4101, true},
      {4099, 4099, true},
      {4102, 4102, true}}},
    {eAttribute::ePEQ, "Parametric EQ, Input Channel %02d", {{4096, 4096, false}, {4097, 4098, true}}},
    {eAttribute::eCompressor, "Compressor, Input Channel %02d", cCompressorRuns},
    {eAttribute::eDelay, "Delay, Input Channel %02d", {{4096, 4097, true}}},
};

// The mix gangs' links; "%s Channel %02d %s" is type name, number and side.
const std::vector<sLinkRow> cMixLinkTable = {
    {eAttribute::eTrim, "Digital Attenuator, %s Channel %02d %s", {{4096, 4096, true}}},
    {eAttribute::ePolarity, "Digital Attenuator, %s Channel %02d %s", {{4097, 4097, true}}},
    {eAttribute::ePEQ, "Parametric EQ, %s Channel %02d %s", {{4096, 4096, false}, {4097, 4098, true}}},
    {eAttribute::eCompressor, "Compressor, %s Channel %02d %s", cCompressorRuns},
    {eAttribute::eGEQ,
     "Graphic EQ, %s Channel %02d %s",
     {{4100, 4127, false}, {4096, 4096, false}, {4098, 4098, false}, {4097, 4097, true}}},
    {eAttribute::eDelay, "Mix Delay, %s Channel %02d %s", {{4096, 4097, true}}},
};

// The formats are the name patterns of the table above, never a text from outside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string InputName(const char* format, int input)
{
    // Inputs are counted from 0 in the tests and from 1 in block names: input 4 gives "Channel
    // 05".
    char text[128];
    std::snprintf(text, sizeof text, format, input + 1);
    return text;
}

// For a mono type the side is an empty text, but the space before it stays: number 2 of "Mono Aux"
// ends in "Channel 03 ". Names and filters for mono blocks have to allow for that trailing space.
std::string MixName(const char* format, const char* type, int number, const char* side)
{
    char text[128];
    std::snprintf(text, sizeof text, format, type, number + 1, side);
    return text;
}
#pragma GCC diagnostic pop

// The forward subscriptions linking master to member for the attributes set.
tLinkEvents ExpectedLinks(const std::vector<sLinkRow>& table, const std::vector<eAttribute>& attributes,
                          const std::function<std::string(const char*)>& master,
                          const std::function<std::string(const char*)>& member, bool add = true)
{
    // The outer loop runs over the table and not over the attributes, so the events come in link
    // order however the caller lists the attributes. An attribute without a row in the table adds
    // nothing.
    tLinkEvents events;
    for (const sLinkRow& row : table)
    {
        bool set = false;
        for (eAttribute attribute : attributes)
            set = set || attribute == row.mAttribute;
        if (!set)
            continue;
        // Without add, the same methods come out as removals, and their sync flag is forced to
        // false to match what the probe logs.
        for (const sMethodRun& run : row.mRuns)
            for (int method = run.mFirst; method <= run.mLast; ++method)
                events.push_back({master(row.mFormat), member(row.mFormat), UWORD(method), add && run.mSync, add});
    }
    return events;
}

sChannelGang Gang(eChannelStripType type, std::initializer_list<UBYTE> members,
                  std::initializer_list<eAttribute> attributes)
{
    // Slots and link flags that are not given keep the values a new sChannelGang starts with.
    sChannelGang gang;
    gang.mStripType = ULONG(type);
    int slot = 0;
    // Members fill the slots from the first one on, and their order counts because the master is
    // looked for from the front. The caller must not give more members than the record has slots.
    for (UBYTE member : members)
        gang.mMembers[slot++] = member;
    for (eAttribute attribute : attributes)
        gang.mLinks[attribute] = true;
    return gang;
}

tGangBytes GangBytes(const sChannelGang& gang)
{
    // The record is written by the ganging code's own WriteGang(), so comparing bytes compares all
    // that goes into a gang message, not just the fields a test names.
    tGangBytes bytes(cChannelGangingBase::cGangMessageLength);
    cKVNetWriter writer(bytes.data(), int(bytes.size()));
    cChannelGangingBase::WriteGang(gang, writer);
    return bytes;
}

tGangBytes StatusBytes(const std::vector<sChannelGang>& gangs, UBYTE version = 1)
{
    // The version byte comes first and the sixteen gangs of 30 bytes follow, 481 bytes in all.
    // Gangs the caller leaves out are filled with new records, so a status has its full length
    // even for an empty list.
    tGangBytes bytes{version};
    for (int n = 0; n < cChannelGangingBase::cNumberOfGangs; ++n)
    {
        const tGangBytes gang = GangBytes(n < int(gangs.size()) ? gangs[n] : sChannelGang());
        bytes.insert(bytes.end(), gang.begin(), gang.end());
    }
    return bytes;
}

// This holds attributes that one channel kind lacks: the graphic EQ has no row for inputs, and
// filter and gate have none for mixes. Those must simply add no links.
const std::vector<eAttribute> cAllProcessing = {eAttribute::eTrim, eAttribute::ePolarity, eAttribute::eFilter,
                                                eAttribute::eGate, eAttribute::ePEQ,      eAttribute::eCompressor,
                                                eAttribute::eGEQ,  eAttribute::eDelay};
} // namespace ChannelGangingTest

using namespace ChannelGangingTest;

// "Channel Ganging" on a storage file that survives rebuilds, with a
// watcher on every gang parameter and probes standing in for the channels'
// processing blocks.
class ChannelGanging : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The watcher has to exist before Build(), which subscribes it to the gangs.
        mWatcher.reset(new cProbeObject("Gang screen", cChannelGangingBase::cNumberOfGangs));
        // The number of auxes is set before the ganging master is built. Tests that need other
        // buses change the configuration and call Build() again.
        mMixerConfiguration.mNumberOfMonoAuxes = 8;
        Build();
    }

    void TearDown() override
    {
        // The mixers hold a plain pointer to the ganging master, and the mixers and the master use
        // the storage, so the users go before what they use. The last Pump() handles what the
        // destructors have posted while the router still exists.
        mMixMixer.reset();
        mInputMixer.reset();
        mGanging.reset();
        mProbes.clear();
        mWatcher.reset();
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    void Build()
    {
        // The old master goes before the storage it was built on. Mixers built earlier would be
        // left with a pointer to it, so call this before BuildInputMixer() or BuildMixMixer().
        mGanging.reset();
        // The path is the same on each call, so a second Build() within a test reads back what the
        // first storage wrote, as after a restart.
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Engine.sram"), 0x100000, false, true));
        mGanging.reset(new cChannelGangingMaster(*mStorage, mMixerConfiguration, mInputConfiguration));
        Pump();
        // These subscriptions do not ask for the current value. The log is cleared afterwards as
        // well, so a test starts with a watcher that has heard nothing.
        for (UWORD n = 0; n < cChannelGangingBase::cNumberOfGangs; ++n)
            Subscribe(*mGanging, *mWatcher, UWORD(cGangMethod + n), UWORD(cGangMethod + n));
        mWatcher->ClearReceived();
    }

    // Pair n is made of inputs 2n and 2n + 1. The ganging master works on the fixture's own
    // settings, so it sees the change without a rebuild, but existing gangs are corrected only
    // once NewInputStereoConfiguration() is called.
    void SetStereoPair(UBYTE pair) { mInputConfiguration.mPairIsStereo[pair] = 1; }

    // Probes for the input blocks of the given inputs.
    void MakeInputBlocks(std::initializer_list<int> inputs)
    {
        // Each input gets eight probes, the blocks named in the input link table. The attenuator
        // is made once although trim and polarity both use it.
        for (int input : inputs)
            for (const char* format :
                 {"Digital Attenuator Input Channel %02d", "Highpass Filter Input Channel %02d",
                  "Lowpass Filter Input Channel %02d", "SCF Gate, Input Channel %02d", "Gate, Input Channel %02d",
                  "Parametric EQ, Input Channel %02d", "Compressor, Input Channel %02d", "Delay, Input Channel %02d"})
                MakeBlock(InputName(format, input));
    }

    void MakeMixBlocks(const char* type, std::initializer_list<int> numbers, const char* side)
    {
        // The polarity row is skipped because it names the same attenuator block as the trim row,
        // and a second probe of that name would be registered. This leaves five blocks for a mix
        // channel.
        for (int number : numbers)
            for (const sLinkRow& row : cMixLinkTable)
                if (row.mAttribute != eAttribute::ePolarity)
                    MakeBlock(MixName(row.mFormat, type, number, side));
    }

    void MakeBlock(const std::string& name)
    {
        // Pumping after each probe handles whatever its construction posted before the test goes
        // on.
        mProbes.emplace_back(new cGangBlockProbe(name, mAllProbes, mLinks));
        Pump();
    }

    void SendGang(UBYTE gang, const tGangBytes& bytes, UWORD connection = 0)
    {
        // The watcher is given as the source, so the ganging master leaves it out when it passes
        // the message on. Connection 0 means a local sender.
        Post(mGanging->GetHandle(), UWORD(cGangMethod + gang), bytes.data(), int(bytes.size()), mWatcher->GetHandle(),
             connection);
        Pump();
    }
    void SendGang(UBYTE gang, const sChannelGang& record) { SendGang(gang, GangBytes(record)); }

    void Send(UWORD method, const tGangBytes& bytes, UWORD connection = 0)
    {
        Post(mGanging->GetHandle(), method, bytes.data(), int(bytes.size()), mWatcher->GetHandle(), connection);
        Pump();
    }

    tLinkEvents TakeLinks()
    {
        // Swapping empties the log, so each call returns what was logged since the one before.
        tLinkEvents links;
        links.swap(mLinks);
        return links;
    }
    // Only the subscriptions of masters to members (each link also makes the reverse one).
    tLinkEvents TakeForwardLinks(const std::vector<std::string>& masters)
    {
        // The whole log is taken, so links of other informers are gone after this call too. The
        // reverse links have the member as informer and drop out as long as no text in masters
        // matches a member's name.
        tLinkEvents forward;
        for (const sLinkEvent& event : TakeLinks())
            for (const std::string& master : masters)
                if (event.mInformer.find(master) != std::string::npos)
                    forward.push_back(event);
        return forward;
    }

    // This counter also rises for links to blocks that have no probe, which the log could not
    // show. Tests read it before and after a step to prove that no link was asked for.
    ULONG LinkRequests() const { return gSystemBuilder->GetRequestedCount(); }

    // The gang messages the watcher was told of, as bytes.
    std::vector<tGangBytes> Informs(UBYTE gang) const
    {
        std::vector<tGangBytes> informs;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(UWORD(cGangMethod + gang)))
            informs.emplace_back(message.Data(), message.Data() + message.mLength);
        return informs;
    }

    // The gang must be below 16, as GetGang() answers null beyond that and the result is
    // dereferenced here.
    tGangBytes Stored(UBYTE gang) const { return GangBytes(*mGanging->GetGang(gang)); }

    void BuildInputMixer()
    {
        // The mixer gets the ganging master as it is now, so no Build() may follow within the
        // test.
        mInputMixer.reset(new cInputMixer(*mStorage, &mInputDriver, mMixerConfiguration, mInputConfiguration, nullptr,
                                          mGanging.get(), mRecallFilter, mUpdateFilter));
        Pump();
    }

    void BuildMixMixer()
    {
        mMixMixer.reset(new cMixMixer(*mStorage, &mMixDriver, mMixerConfiguration, &mArbiter, mGanging.get(),
                                      &mRecallFilter, &mUpdateFilter));
        Pump();
    }

    void PostWord(const cNetObject& to, UWORD method, UWORD word)
    {
        // Words travel with the high byte first: 20 is sent as 0 and 20.
        const UBYTE bytes[2] = {UBYTE(word >> 8), UBYTE(word)};
        Post(to.GetHandle(), method, bytes, 2);
        Pump();
    }

    // The words the watcher heard on a method of another object it watches.
    std::vector<UWORD> HeardWords(UWORD method)
    {
        // The words are in the order heard, so comparing with a list of one also proves that
        // nothing came twice.
        std::vector<UWORD> words;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(method))
            words.push_back(message.GetDataBufferUWORD(0));
        return words;
    }

    // The directory is removed with the fixture, so gangs stored by one test do not reach the
    // next.
    QTemporaryDir mRoot;
    sMixerConfigurationSettings mMixerConfiguration = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInputConfiguration;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cProbeObject> mWatcher;
    std::vector<cGangBlockProbe*> mAllProbes;
    std::vector<std::unique_ptr<cGangBlockProbe>> mProbes;
    tLinkEvents mLinks;

    cDedodUriSceneSafesOrRecallFilter mRecallFilter;
    cDedodUriSceneSafesOrRecallFilter mUpdateFilter;
    cRecordingMixerDriver mInputDriver;
    cMixRecordingDriver mMixDriver;
    cMixArbiterStandIn mArbiter;
    std::unique_ptr<cInputMixer> mInputMixer;
    std::unique_ptr<cMixMixer> mMixMixer;
};

// ---- Input gangs ----

TEST_F(ChannelGanging, InputGang_DropsTheRightHandOfAPair_AndLinksEveryBlockToTheMaster)
{
    SetStereoPair(2); // inputs 4 and 5
    MakeInputBlocks({4, 5, 9});
    std::vector<eAttribute> attributes = cAllProcessing;
    // The graphic EQ is set although inputs have none, to show that it is stored but links
    // nothing.
    const sChannelGang sent = Gang(eChannelStripInput, {4, 5, 9},
                                   {eAttribute::eTrim, eAttribute::ePolarity, eAttribute::eFilter, eAttribute::eGate,
                                    eAttribute::ePEQ, eAttribute::eCompressor, eAttribute::eGEQ, eAttribute::eDelay});
    SendGang(3, sent);

    // The dropped member leaves 255 in its slot and the others do not move up: 9 stays in the
    // third slot.
    const sChannelGang corrected =
        Gang(eChannelStripInput, {4, 255, 9},
             {eAttribute::eTrim, eAttribute::ePolarity, eAttribute::eFilter, eAttribute::eGate, eAttribute::ePEQ,
              eAttribute::eCompressor, eAttribute::eGEQ, eAttribute::eDelay});
    EXPECT_EQ(Stored(3), GangBytes(corrected));
    // The corrected record to everybody, then the message as it came, passed on.
    EXPECT_EQ(Informs(3), (std::vector<tGangBytes>{GangBytes(corrected)}))
        << "the sender is skipped for the passed-on message";
    auto master = [](const char* format) { return InputName(format, 4); };
    auto member = [](const char* format) { return InputName(format, 9); };
    const tLinkEvents expected = ExpectedLinks(cInputLinkTable, attributes, master, member);
    // The input table gives 1 trim, 1 polarity, 4 filter, 10 gate, 3 parametric EQ, 27 compressor
    // and 2 delay methods, 48 together for the single member left. This guards against a helper
    // that returns too few.
    EXPECT_EQ(expected.size(), 48u);
    EXPECT_EQ(TakeForwardLinks({"Channel 05"}), expected);
    EXPECT_TRUE(mGanging->IsInputInGang(9));
    // Input 5 was in the message, but as the right hand of its pair it is no longer a member.
    EXPECT_FALSE(mGanging->IsInputInGang(5));
    EXPECT_EQ(mGanging->GetInputGangNumber(4), 3);
}

TEST_F(ChannelGanging, InputGang_PassesTheMessageOnToOtherSubscribers)
{
    cProbeObject other("Other gang screen", cChannelGangingBase::cNumberOfGangs);
    Subscribe(*mGanging, other, cGangMethod + 1, cGangMethod + 1);
    // No pair is stereo here, so nothing is corrected and the other subscriber hears one message,
    // byte for byte the one sent.
    const tGangBytes sent = GangBytes(Gang(eChannelStripInput, {10, 11}, {eAttribute::eFader}));
    SendGang(1, sent);
    const std::vector<cKVNetMessage> heard = other.ReceivedWith(cGangMethod + 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(tGangBytes(heard[0].Data(), heard[0].Data() + heard[0].mLength), sent);
}

// A subscriber on another connection gets a gang's record there, the last
// gang's too, as a subscriber here gets it.
TEST_F(ChannelGanging, ASubscriberOnAnotherConnection_GetsTheGangThere)
{
    SendGang(15, GangBytes(Gang(eChannelStripInput, {10, 12}, {eAttribute::eFader})));
    cProbeObject here("Gang screen here", cChannelGangingBase::cNumberOfGangs);
    // The last argument asks for the current value, so the record sent before this subscription
    // arrives as one message.
    Subscribe(*mGanging, here, cGangMethod + 15, cGangMethod + 15, true);
    ASSERT_EQ(here.ReceivedWith(cGangMethod + 15).size(), 1u);
    const cKVNetMessage local = here.ReceivedWith(cGangMethod + 15)[0];

    cInstalledRecordingNetwork network(8);
    const std::vector<cKVNetMessage> gangs =
        SubscribeFromAnotherConnection(network.mSent, mGanging->GetHandle(), cGangMethod + 15, cGangMethod + 15);
    ASSERT_EQ(gangs.size(), 1u);
    const cKVNetMessage& sent = gangs[0];
    // The local answer is the reference, so the test demands equality of both routes and does not
    // depend on the layout of the record.
    EXPECT_EQ(tGangBytes(sent.Data(), sent.Data() + sent.mLength),
              tGangBytes(local.Data(), local.Data() + local.mLength));
}

TEST_F(ChannelGanging, InputGang_ChangeRemovesTheOldLinksBeforeMakingTheNew)
{
    MakeInputBlocks({0, 1, 2});
    SendGang(0, Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim}));
    // The links of the first record are thrown away so that the list below holds the change alone.
    TakeLinks();
    SendGang(0, Gang(eChannelStripInput, {0, 2}, {eAttribute::eTrim}));
    // The old member is unlinked even though the master and the attribute stay the same. If the
    // order were turned round, a removal could take away a link just made.
    const tLinkEvents expected = {
        {InputName("Digital Attenuator Input Channel %02d", 0), InputName("Digital Attenuator Input Channel %02d", 1),
         4096, false, false},
        {InputName("Digital Attenuator Input Channel %02d", 0), InputName("Digital Attenuator Input Channel %02d", 2),
         4096, true, true},
    };
    EXPECT_EQ(TakeForwardLinks({"Channel 01"}), expected);
}

TEST_F(ChannelGanging, InputGang_MemberAbove127_IsNotLinkedAndNotCountedAsGanged)
{
    // Input 2 gets blocks because 130 without its top bit is 2. A link made to it by mistake would
    // then appear in the log.
    MakeInputBlocks({2, 4, 9});
    cTraceCapture trace;
    SendGang(0, Gang(eChannelStripInput, {130, 4, 9}, {eAttribute::eTrim}));

    EXPECT_TRUE(trace.Contains("member 130 of input gang 0 is not an input"));
    // Input 4 is the master; nothing reaches input 2 (130's low seven bits).
    const tLinkEvents expected = {{InputName("Digital Attenuator Input Channel %02d", 4),
                                   InputName("Digital Attenuator Input Channel %02d", 9), 4096, true, true}};
    EXPECT_EQ(TakeForwardLinks({"Channel 03", "Channel 05"}), expected);
    EXPECT_FALSE(mGanging->IsInputInGang(2));
    // Zero is also the number of a real gang, so the answer alone does not tell the two apart.
    // IsInputInGang() above and the trace below do.
    EXPECT_EQ(mGanging->GetInputGangNumber(2), 0);
    EXPECT_TRUE(trace.Contains("Channel is not in an input gang"));
    // Stored and answered as sent.
    EXPECT_EQ(mGanging->GetGang(0)->mMembers[0], 130);
}

TEST_F(ChannelGanging, InputStereoChange_DropsNewRightHandMembers_AndTellsSubscribers)
{
    MakeInputBlocks({6, 7, 8});
    // At this point the pair is still mono, so input 7 is linked as an ordinary member.
    SendGang(2, Gang(eChannelStripInput, {6, 7, 8}, {eAttribute::eTrim}));
    mWatcher->ClearReceived();
    TakeLinks();

    SetStereoPair(3); // inputs 6 and 7
    // Changing the settings is not enough: this call makes the ganging master check its stored
    // gangs again.
    mGanging->NewInputStereoConfiguration();
    Pump();

    const sChannelGang corrected = Gang(eChannelStripInput, {6, 255, 8}, {eAttribute::eTrim});
    EXPECT_EQ(Informs(2), (std::vector<tGangBytes>{GangBytes(corrected)}));
    const std::string master = InputName("Digital Attenuator Input Channel %02d", 6);
    // Both old members are unlinked first, the dropped one included, and then input 8 alone is
    // linked again. Unlinking by the corrected record would leave input 7 tied to the master.
    const tLinkEvents expected = {
        {master, InputName("Digital Attenuator Input Channel %02d", 7), 4096, false, false},
        {master, InputName("Digital Attenuator Input Channel %02d", 8), 4096, false, false},
        {master, InputName("Digital Attenuator Input Channel %02d", 8), 4096, true, true},
    };
    EXPECT_EQ(TakeForwardLinks({"Channel 07"}), expected);
}

// ---- Mix gangs ----

TEST_F(ChannelGanging, MonoAuxGang_FirstExistingMemberIsTheMaster_AndAuxBeyondTheConfigurationGetsNothing)
{
    // 8 mono auxes: aux 12 does not exist.
    MakeMixBlocks("Mono Aux", {2, 3, 12}, "");
    // Aux 12 stands first and has probes, so a master chosen by position alone would show up as
    // "Channel 13 ". The master must be aux 2 instead.
    SendGang(5, Gang(eChannelStripMonoAux, {12, 2, 3},
                     {eAttribute::eTrim, eAttribute::ePolarity, eAttribute::eFilter, eAttribute::eGate,
                      eAttribute::ePEQ, eAttribute::eCompressor, eAttribute::eGEQ, eAttribute::eDelay}));

    auto master = [](const char* format) { return MixName(format, "Mono Aux", 2, ""); };
    auto member = [](const char* format) { return MixName(format, "Mono Aux", 3, ""); };
    const tLinkEvents expected = ExpectedLinks(cMixLinkTable, cAllProcessing, master, member);
    // The mix table gives 1 trim, 1 polarity, 3 parametric EQ, 27 compressor, 31 graphic EQ and 2
    // delay methods, 65 together for one member.
    EXPECT_EQ(expected.size(), 65u);
    // Filter and gate are input attributes only.
    EXPECT_EQ(TakeForwardLinks({"Channel 03 ", "Channel 13 "}), expected);
}

TEST_F(ChannelGanging, StereoMains_ZeroAndFourLinkTheirLeftSides_OneAndFiveOnlySync)
{
    mMixerConfiguration.mMainMixMode = eMainMix51Surround;
    mMixerConfiguration.mMainLRStereo = true;
    // The bus layout has changed, so the ganging master is built anew, and the mixer after it.
    Build();
    MakeMixBlocks("Main", {0, 4}, "Left");
    BuildMixMixer();

    // This gang has trim alone, so the fader set on main 0 further down does not reach another
    // main through it.
    SendGang(0, Gang(eChannelStripMain, {0, 4}, {eAttribute::eTrim}));
    const tLinkEvents expected = {
        {"Digital Attenuator, Main Channel 01 Left", "Digital Attenuator, Main Channel 05 Left", 4096, true, true}};
    EXPECT_EQ(TakeForwardLinks({"Channel 01"}), expected);

    // Main 1 and main 5 get no processing links, but the fader still follows.
    const UBYTE main0 = mMixerConfiguration.GetNumberOfMixChannel(eChannelStripMain, 0);
    // The mixer numbers its faders over all bus types, so the channel is taken from the
    // configuration instead of using 1 directly.
    const UBYTE main1 = mMixerConfiguration.GetNumberOfMixChannel(eChannelStripMain, 1);
    Subscribe(*mMixMixer, *mWatcher, UWORD(cMixMixer::cFaderBase + main1), UWORD(cMixMixer::cFaderBase + main1));
    PostWord(*mMixMixer, UWORD(cMixMixer::cFaderBase + main0), GainToUWORD(-1024));
    // From here on the watcher hears just what the next gang causes.
    mWatcher->ClearReceived();
    const ULONG requests = LinkRequests();
    // Trim is set here as well, so an unchanged request count shows that mains 1 and 5 are left
    // out of the processing links, and not that the attribute was missing.
    SendGang(1, Gang(eChannelStripMain, {0, 1, 5}, {eAttribute::eTrim, eAttribute::eFader}));
    EXPECT_EQ(LinkRequests(), requests);
    EXPECT_EQ(HeardWords(UWORD(cMixMixer::cFaderBase + main1)), (std::vector<UWORD>{GainToUWORD(-1024)}));
}

TEST_F(ChannelGanging, StereoAuxGang_LinksTheLeftSides)
{
    mMixerConfiguration.mNumberOfStereoAuxes = 4;
    Build();
    // Only left blocks are made, since the link is expected between the left sides.
    MakeMixBlocks("Stereo Aux", {0, 3}, "Left");
    SendGang(7, Gang(eChannelStripStereoAux, {0, 3}, {eAttribute::eDelay}));
    auto master = [](const char* format) { return MixName(format, "Stereo Aux", 0, "Left"); };
    auto member = [](const char* format) { return MixName(format, "Stereo Aux", 3, "Left"); };
    EXPECT_EQ(TakeForwardLinks({"Channel 01 "}), ExpectedLinks(cMixLinkTable, {eAttribute::eDelay}, master, member));
}

TEST_F(ChannelGanging, TypesThatCannotBeGanged_AreStoredButLinkNothing)
{
    struct
    {
        ULONG mType;
        // A null text means that the test makes no demand on the trace for this type.
        const char* mTrace;
    } const cases[] = {
        {eChannelStripMonoFXSend, "Unknown mChannelStripType = 6"},
        {eChannelStripMonoWedge, nullptr},
        {eChannelStripFXReturn, nullptr},
    };
    // With four sends configured, members 0 and 1 exist, so the refusal comes from the type and
    // not from a missing channel.
    mMixerConfiguration.mNumberOfMonoFXSends = 4;
    Build();
    for (const auto& test : cases)
    {
        cTraceCapture trace;
        // No probes exist in this test, so the request count has to prove that nothing was linked.
        const ULONG requests = LinkRequests();
        sChannelGang gang = Gang(eChannelStripType(test.mType), {0, 1}, {eAttribute::eTrim});
        SendGang(4, gang);
        EXPECT_EQ(LinkRequests(), requests) << test.mType;
        EXPECT_EQ(Stored(4), GangBytes(gang)) << test.mType;
        if (test.mTrace)
            EXPECT_TRUE(trace.Contains(test.mTrace)) << trace.Printed();
    }
}

// ---- Mixer syncs ----

TEST_F(ChannelGanging, Linking_CopiesTheMastersFaderAndMuteThroughTheInputMixer)
{
    BuildInputMixer();
    // The two faders are set apart, so that the copied value cannot be mistaken for the one input
    // 9 already had.
    PostWord(*mInputMixer, UWORD(cInputMixer::cMainGainBase + 4), GainToUWORD(-2560));
    PostWord(*mInputMixer, UWORD(cInputMixer::cMainGainBase + 9), GainToUWORD(-512));
    // Subscribing after the faders are set, and clearing afterwards, leaves the copies made by the
    // gang as the only messages counted.
    for (UWORD method : {UWORD(cInputMixer::cMainGainBase + 9), UWORD(cInputMixer::cMuteBase + 9),
                         UWORD(cInputMixer::cMainGainBase + 11)})
        Subscribe(*mInputMixer, *mWatcher, method, method);
    mWatcher->ClearReceived();

    // Input 11's fader is not linked by this gang.
    SendGang(0, Gang(eChannelStripInput, {4, 9}, {eAttribute::eFader, eAttribute::eMute}));
    EXPECT_EQ(HeardWords(UWORD(cInputMixer::cMainGainBase + 9)), (std::vector<UWORD>{GainToUWORD(-2560)}));
    // Just the arrival of one mute message is checked here, not its value.
    EXPECT_EQ(mWatcher->ReceivedWith(UWORD(cInputMixer::cMuteBase + 9)).size(), 1u);
    EXPECT_TRUE(HeardWords(UWORD(cInputMixer::cMainGainBase + 11)).empty());

    // Without the fader attribute the fader is left alone.
    PostWord(*mInputMixer, UWORD(cInputMixer::cMainGainBase + 11), GainToUWORD(-512));
    // Setting input 11's fader is itself told to the watcher, so it is cleared before the gang is
    // sent.
    mWatcher->ClearReceived();
    SendGang(1, Gang(eChannelStripInput, {4, 11}, {eAttribute::eMute}));
    EXPECT_TRUE(HeardWords(UWORD(cInputMixer::cMainGainBase + 11)).empty());
}

TEST_F(ChannelGanging, Linking_CopiesAGroupMastersFaderAndPanThroughTheMixMixer)
{
    BuildMixMixer();
    const UWORD fader1 = UWORD(cMixMixer::cFaderBase + 1);
    const UWORD pan0 = cMixMixer::cImageControl1Base;
    const UWORD pan1 = UWORD(cMixMixer::cImageControl1Base + 1);
    // The subscription comes before the pan is set, because the test needs to hear what the mixer
    // makes of the 20.
    Subscribe(*mMixMixer, *mWatcher, pan0, pan0);
    PostWord(*mMixMixer, cMixMixer::cFaderBase, GainToUWORD(-768));
    PostWord(*mMixMixer, pan0, 20);
    // The word the mixer reports is kept as the expected value for the member, so the test does
    // not assume that 20 is passed on unchanged.
    const std::vector<UWORD> masterPan = HeardWords(pan0);
    ASSERT_EQ(masterPan.size(), 1u);
    Subscribe(*mMixMixer, *mWatcher, fader1, fader1);
    Subscribe(*mMixMixer, *mWatcher, pan1, pan1);
    mWatcher->ClearReceived();

    SendGang(0, Gang(eChannelStripMonoGroup, {0, 1}, {eAttribute::eFader, eAttribute::ePans}));
    EXPECT_EQ(HeardWords(fader1), (std::vector<UWORD>{GainToUWORD(-768)}));
    EXPECT_EQ(HeardWords(pan1), masterPan);
    // With the default configuration, mono group 1 is also mix channel 1, the number these lookups
    // take.
    EXPECT_TRUE(mGanging->IsMixInGang(1));
    EXPECT_EQ(mGanging->GetMixGangNumber(1), 0);
    EXPECT_FALSE(mGanging->IsMixInGang(2));
}

// ---- Prevented linking ----

TEST_F(ChannelGanging, PreventedLinking_StoresAndPassesOnButLinksAndSyncsNothingUntilLinkGangs)
{
    MakeInputBlocks({0, 1});
    BuildInputMixer();
    PostWord(*mInputMixer, cInputMixer::cMainGainBase, GainToUWORD(-2560));
    Subscribe(*mInputMixer, *mWatcher, cInputMixer::cMainGainBase + 1, cInputMixer::cMainGainBase + 1);
    mWatcher->ClearReceived();

    // The flag is set before the gang is sent, so the record arrives while linking is held back.
    mGanging->SetPreventGangLinking(true);
    const ULONG requests = LinkRequests();
    const sChannelGang gang = Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim, eAttribute::eFader});
    SendGang(0, gang);
    EXPECT_EQ(Stored(0), GangBytes(gang));
    EXPECT_EQ(LinkRequests(), requests);
    EXPECT_TRUE(HeardWords(cInputMixer::cMainGainBase + 1).empty());
    // Membership follows the links and not the stored record: input 1 is in the stored gang but
    // does not count as ganged yet.
    EXPECT_FALSE(mGanging->IsInputInGang(1));

    mGanging->SetPreventGangLinking(false);
    // Clearing the flag is followed by an explicit LinkGangs(), which makes the link and the fader
    // copy that were held back.
    mGanging->LinkGangs();
    Pump();
    // One link is expected, since trim has a single method and the fader is copied by the mixer
    // and not through a block.
    EXPECT_EQ(TakeForwardLinks({"Channel 01"}).size(), 1u);
    EXPECT_EQ(HeardWords(cInputMixer::cMainGainBase + 1), (std::vector<UWORD>{GainToUWORD(-2560)}));
    EXPECT_TRUE(mGanging->IsInputInGang(1));

    // Unlinking takes the subscription away again, which the probe logs as a removal.
    mGanging->UnlinkGangs();
    Pump();
    const tLinkEvents removed = TakeForwardLinks({"Channel 01"});
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_FALSE(removed[0].mAdd);
}

// ---- Status, recall and scene update ----

TEST_F(ChannelGanging, Status_AnswersEveryGangWithVersion1)
{
    SendGang(2, Gang(eChannelStripInput, {1, 2}, {eAttribute::eMute}));
    Send(M_ALL_GET_CURRENT_STORE, {});
    const std::vector<cKVNetMessage> replies = mWatcher->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs);
    // Gangs that were not touched answer with the fader and mute attributes that fresh storage
    // gives them.
    for (sChannelGang& gang : gangs)
        gang.mLinks[eAttribute::eFader] = gang.mLinks[eAttribute::eMute] = true;
    // The whole record is replaced, so the fader flag set in the loop is off again for gang 2.
    gangs[2] = Gang(eChannelStripInput, {1, 2}, {eAttribute::eMute});
    EXPECT_EQ(tGangBytes(replies[0].Data(), replies[0].Data() + replies[0].mLength), StatusBytes(gangs));
}

TEST_F(ChannelGanging, Recall_RelinksOnlyChangedGangs_AndAnUnchangedStatusTouchesNothing)
{
    MakeInputBlocks({0, 1, 2, 3});
    // These records have no attribute set and so differ from fresh storage, where fader and mute
    // are on. The first recall therefore changes the unused gangs as well, but gives them no
    // links.
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs, Gang(eChannelStripNone, {}, {}));
    gangs[0] = Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim});
    gangs[1] = Gang(eChannelStripInput, {2, 3}, {eAttribute::eTrim});
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    EXPECT_EQ(TakeForwardLinks({"Channel 01", "Channel 03"}).size(), 2u);
    mWatcher->ClearReceived();

    const ULONG requests = LinkRequests();
    // The same bytes again: neither a link request nor a message to the watcher may follow.
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    EXPECT_EQ(LinkRequests(), requests);
    EXPECT_TRUE(mWatcher->Received().empty());

    // One more attribute makes gang 1 differ while gang 0 stays equal, so gang 0 must keep its
    // links untouched.
    gangs[1].mLinks[eAttribute::ePolarity] = true;
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    const std::string master = InputName("Digital Attenuator Input Channel %02d", 2);
    const std::string member = InputName("Digital Attenuator Input Channel %02d", 3);
    // The gang is unlinked completely and linked again, so the trim link is removed and remade
    // although the change concerns polarity alone.
    const tLinkEvents expected = {
        {master, member, 4096, false, false}, {master, member, 4096, true, true}, {master, member, 4097, true, true}};
    EXPECT_EQ(TakeForwardLinks({"Channel 01", "Channel 03"}), expected);
    EXPECT_TRUE(Informs(0).empty());
    EXPECT_EQ(Informs(1), (std::vector<tGangBytes>{GangBytes(gangs[1])}));
}

TEST_F(ChannelGanging, Recall_DropsRightHandInputsOfTheRecord)
{
    SetStereoPair(0);
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs);
    // Input 1 is the right hand of pair 0, and a recalled record is corrected just as a gang
    // message is, with 255 left in the slot.
    gangs[0] = Gang(eChannelStripInput, {0, 1, 2}, {eAttribute::eTrim});
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    EXPECT_EQ(Stored(0), GangBytes(Gang(eChannelStripInput, {0, 255, 2}, {eAttribute::eTrim})));
}

TEST_F(ChannelGanging, Recall_OfAnotherVersionOrShortRecord_ChangesNothing)
{
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs);
    gangs[0] = Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim});
    const tGangBytes before = Stored(0);
    {
        cTraceCapture trace;
        // The record is complete and holds a changed gang, so the version byte 2 is the sole
        // ground for refusing it.
        Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs, 2));
        EXPECT_TRUE(trace.Contains("Mismatched version numbers, V: 2 != CHANNEL_GANGING_VERSION: 1"));
    }
    // The lengths cover a record without a version byte, one with nothing after it, and one a
    // single byte short of the full 481.
    for (int length : {0, 1, 480})
    {
        cTraceCapture trace;
        tGangBytes status = StatusBytes(gangs);
        status.resize(length);
        Send(M_ALL_SET_CURRENT_STORE, status);
        EXPECT_TRUE(trace.Contains("Channel Ganging status")) << length << trace.Printed();
    }
    EXPECT_EQ(Stored(0), before);
    // Nobody may be told of a gang that did not change, so the watcher has heard nothing for gang
    // 0.
    EXPECT_TRUE(mWatcher->ReceivedWith(cGangMethod).empty());
}

TEST_F(ChannelGanging, SceneSafe_Method14ChangesNothing_Method10StillApplies)
{
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs);
    gangs[6] = Gang(eChannelStripInput, {20, 21}, {eAttribute::eMute});
    const tGangBytes before = Stored(6);
    mGanging->SetSceneSafe(true);
    // This is the recall that respects the scene-safe flag, and with the flag set gang 6 must stay
    // as it was.
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusBytes(gangs));
    EXPECT_EQ(Stored(6), before);
    // The other recall ignores the flag, so the same bytes now take effect.
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    EXPECT_EQ(Stored(6), GangBytes(gangs[6]));

    mGanging->SetSceneSafe(false);
    // Gang 6 already holds 20 and 21, so other members are needed to show that the recall is
    // applied again.
    gangs[6] = Gang(eChannelStripInput, {22, 23}, {eAttribute::eMute});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusBytes(gangs));
    EXPECT_EQ(Stored(6), GangBytes(gangs[6]));
}

TEST_F(ChannelGanging, Recall_OverANetworkConnection_IsTracedWithItsConnectionAndApplied)
{
    std::vector<sChannelGang> gangs(cChannelGangingBase::cNumberOfGangs);
    gangs[0] = Gang(eChannelStripInput, {0, 1}, {eAttribute::eMute});
    cTraceCapture trace;
    // A local recall leaves no line about a connection. The same trace is kept for the second
    // half, which checks that the line then appears.
    Send(M_ALL_SET_CURRENT_STORE, StatusBytes(gangs));
    EXPECT_FALSE(trace.Contains("over network connection"));
    // Another member makes this a real change, so the stored record proves that the recall was
    // applied and not just traced.
    gangs[0] = Gang(eChannelStripInput, {0, 2}, {eAttribute::eMute});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusBytes(gangs), 7);
    EXPECT_EQ(Stored(0), GangBytes(gangs[0]));
    EXPECT_TRUE(trace.Contains("gang recall (method 14) over network connection 7")) << trace.Printed();
}

TEST_F(ChannelGanging, Tracking_Method15AnswersNoUpdateUntilAGangChanges)
{
    // The one byte switches tracking on, and the 0 sent later switches it off.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(mGanging->IsTrackingChanges());
    // With tracking on and no change so far, the answer is an empty fail reply, which here means
    // that there is nothing new.
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    std::vector<cKVNetMessage> fails = mWatcher->ReceivedWith(M_REPLY_FAIL);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(fails[0].mLength, 0);
    EXPECT_TRUE(mWatcher->ReceivedWith(M_REPLY_OK).empty());

    SendGang(9, Gang(eChannelStripInput, {30, 31}, {eAttribute::eFader}));
    // The earlier fail reply has to go, or the check for no fail reply below would find it.
    mWatcher->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    const std::vector<cKVNetMessage> replies = mWatcher->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mLength, cChannelGangingBase::cStatusLength);
    EXPECT_TRUE(mWatcher->ReceivedWith(M_REPLY_FAIL).empty());

    // Switched off: every update gets the full record.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    // No gang has changed since the last update, so with tracking still on this would be answered
    // with a fail reply.
    mWatcher->ClearReceived();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mWatcher->ReceivedWith(M_REPLY_OK).size(), 1u);
}

// ---- Bad input ----

TEST_F(ChannelGanging, GangMessageOfAnotherLength_IsRefused_NothingStoredOrPassedOn)
{
    cProbeObject other("Other gang screen", cChannelGangingBase::cNumberOfGangs);
    Subscribe(*mGanging, other, cGangMethod, cGangMethod);
    const tGangBytes before = Stored(0);
    const ULONG requests = LinkRequests();
    // The lengths are none at all and one byte either side of the 30 a gang message has. The
    // longer one is padded with a zero.
    for (int length : {0, 29, 31})
    {
        cTraceCapture trace;
        // The gang itself is valid and differs from the stored one, so taking it by mistake would
        // show up in the checks after the loop.
        tGangBytes bytes = GangBytes(Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim}));
        bytes.resize(length, 0);
        SendGang(0, bytes);
        EXPECT_TRUE(trace.Contains("a gang message has 30")) << length;
    }
    EXPECT_EQ(Stored(0), before);
    EXPECT_EQ(LinkRequests(), requests);
    // The second subscriber is needed because the watcher, as the sender, would not hear the
    // message passed on in any case.
    EXPECT_TRUE(other.ReceivedWith(cGangMethod).empty());
    EXPECT_TRUE(mWatcher->ReceivedWith(cGangMethod).empty());
}

TEST_F(ChannelGanging, Lookups_OfChannelsInNoGang_AnswerZeroOrNullWithATrace)
{
    cTraceCapture trace;
    EXPECT_FALSE(mGanging->IsInputInGang(3));
    // Zero is returned for a channel in no gang, the same as for a member of gang 0. The trace
    // texts below are what mark the difference.
    EXPECT_EQ(mGanging->GetInputGangNumber(3), 0);
    EXPECT_EQ(mGanging->GetMixGangNumber(3), 0);
    // Gangs run from 0 to 15, so 16 is the first number out of bounds.
    EXPECT_EQ(mGanging->GetGang(16), nullptr);
    EXPECT_TRUE(trace.Contains("Channel is not in an input gang"));
    EXPECT_TRUE(trace.Contains("Channel is not in an Mix gang"));
    EXPECT_TRUE(trace.Contains("GangNumber - out-of-bounds"));
}

// ---- Storage and sync ----

TEST_F(ChannelGanging, Storage_StartsWithFaderAndMuteGangsAndKeepsChangesAcrossARestart)
{
    // A fresh gang has no type and no members, but its fader and mute attributes are already on.
    const tGangBytes fresh = GangBytes(Gang(eChannelStripNone, {}, {eAttribute::eFader, eAttribute::eMute}));
    for (UBYTE gang = 0; gang < cChannelGangingBase::cNumberOfGangs; ++gang)
        EXPECT_EQ(Stored(gang), fresh);
    const sChannelGang gang = Gang(eChannelStripMonoGroup, {1, 3}, {eAttribute::eCompressor, eAttribute::eSpare});
    // The last gang is used, so a store that loses the end of the record would fail here.
    SendGang(15, gang);
    // The ganging master and its storage are both rebuilt on the same file, so the record can come
    // from nowhere else.
    Build();
    EXPECT_EQ(Stored(15), GangBytes(gang));
}

TEST_F(ChannelGanging, Sync_AnswersANewSubscriberWithTheGang)
{
    SendGang(4, Gang(eChannelStripInput, {8, 9}, {eAttribute::eRouting}));
    cProbeObject late("Late gang screen", cChannelGangingBase::cNumberOfGangs);
    // The last argument asks for the current value; without it the late subscriber would hear
    // nothing until the next change.
    Subscribe(*mGanging, late, cGangMethod + 4, cGangMethod + 4, true);
    const std::vector<cKVNetMessage> heard = late.ReceivedWith(cGangMethod + 4);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(tGangBytes(heard[0].Data(), heard[0].Data() + heard[0].mLength), Stored(4));
}

TEST_F(ChannelGanging, NewMixerConfiguration_RelinksMixGangsWithTheNewBuses)
{
    mMixerConfiguration.mNumberOfMonoAuxes = 2;
    Build();
    // Aux 3 gets its blocks before the configuration has it, so a link made too early would be
    // logged.
    MakeMixBlocks("Mono Aux", {0, 3}, "");
    SendGang(0, Gang(eChannelStripMonoAux, {0, 3}, {eAttribute::eDelay}));
    EXPECT_TRUE(TakeLinks().empty()) << "aux 3 does not exist yet";

    mMixerConfiguration.mNumberOfMonoAuxes = 4;
    // The stored gang is not sent again: this call alone has to relink it with the larger number
    // of auxes.
    mGanging->NewMixerConfiguration();
    Pump();
    auto master = [](const char* format) { return MixName(format, "Mono Aux", 0, ""); };
    auto member = [](const char* format) { return MixName(format, "Mono Aux", 3, ""); };
    EXPECT_EQ(TakeForwardLinks({"Channel 01 "}), ExpectedLinks(cMixLinkTable, {eAttribute::eDelay}, master, member));
}

// ---- In the engine ----

// The audio core with its default parts: "Channel Ganging" is built through
// the patching hook and takes its storage and scene-safe flag from the core.
class ChannelGangingInTheEngine : public cDefaultAudioCoreFixture
{
protected:
    // The handle is looked up for each use because Stop() and Start() replace the ganging object
    // between two calls.
    UWORD GangingHandle() const { return gRegistryRouter->LookupHandle("Channel Ganging"); }

    // Gang 0 as the status record answers it.
    tGangBytes StoredGangZero(cProbeObject& asker)
    {
        // Older replies are dropped first, so the count below concerns this request alone.
        asker.ClearReceived();
        Post(GangingHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
        Pump();
        const std::vector<cKVNetMessage> replies = asker.ReceivedWith(M_REPLY_OK);
        // A missing, doubled or wrongly sized reply gives an empty result, which cannot equal the
        // 30 bytes of a gang and so fails the caller's comparison.
        if (replies.size() != 1 || replies[0].mLength != cChannelGangingBase::cStatusLength)
            return {};
        // The first byte is the version, so gang 0 is bytes 1 to 30.
        return tGangBytes(replies[0].Data() + 1, replies[0].Data() + 1 + cChannelGangingBase::cGangMessageLength);
    }
};

TEST_F(ChannelGangingInTheEngine, KeepsItsGangsAcrossARestart_AndFollowsTheGangSceneSafeFlag)
{
    // A missing handle would mean that the core did not build the ganging object, and the messages
    // below would have no receiver.
    ASSERT_NE(GangingHandle(), KVNet::cNoHandle);
    cProbeObject asker("Gang asker");
    const tGangBytes gang = GangBytes(Gang(eChannelStripInput, {0, 1}, {eAttribute::eTrim}));
    Post(GangingHandle(), cGangMethod, gang.data(), int(gang.size()), asker.GetHandle());
    Pump();
    // The core is stopped and started between sending and asking, so the answer has to come from
    // the stored gang.
    Stop();
    Start();
    ASSERT_EQ(StoredGangZero(asker), gang);

    cDedodUriSceneSafesOrRecallFilter filter;
    filter.mOther.mGanging = true;
    // The test sets the flag through the core's recall filter and not on the ganging object, which
    // checks the path between them.
    mCore->SetRecallFilters(filter);
    // An empty list gives a status of sixteen new records, so applying it would wipe gang 0.
    const tGangBytes status = StatusBytes({});
    Post(GangingHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status.data(), int(status.size()), asker.GetHandle());
    Pump();
    EXPECT_EQ(StoredGangZero(asker), gang);

    cDedodUriSceneSafesOrRecallFilter cleared;
    // A fresh filter lifts the protection, and the same bytes that were ignored before now replace
    // the gang.
    mCore->SetRecallFilters(cleared);
    Post(GangingHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status.data(), int(status.size()), asker.GetHandle());
    Pump();
    EXPECT_EQ(StoredGangZero(asker), GangBytes(sChannelGang()));
}
