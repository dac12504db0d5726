// The link base's path rules and the families' finer rules: configuration
// changes, stereo pairs and mains, option cards by card id.

#include "KVNet/Core/cSystemBuilder.h"
#include "RemoteLinkTestSupport.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cIORemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cMixerRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cProcessingRemoteParameterLinks.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLinkManager.h"

#include <algorithm>
#include <set>
#include <tuple>

using RemoteLinkTest::cStandInCardIds;
using RemoteLinkTest::cStandInEnvironment;
using RemoteLinkTest::StartsWith;

namespace
{
// Opens the base's path helpers to the test.
class cProbeLink : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override { ++mStaticCalls; }
    // Stays false if this runs before the static assignments or after more than one round of them,
    // so a true value proves the order inside CreateAssignments.
    void CreateInitialInputAndMixerConfigAssignments() override { mInitialAfterStatic = mStaticCalls == 1; }
    using cRemoteParameterLink::CreateSourceAndDestForLinkParam;
    using cRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam;
    using cRemoteParameterLink::Queue;

    int mStaticCalls = 0;
    bool mInitialAfterStatic = false;
};

using tLinkKey = std::tuple<std::string, std::string, UWORD, UBYTE>;
// Leaves out mRemove and mSync, so a link's removal has the same key as its creation and the two
// can be compared.
tLinkKey LinkKey(const sParameterLinkingCommand& command)
{
    return {command.mSourcePath, command.mDestinationPath, command.mSourceMethod, command.mBidirectional};
}

std::vector<std::string> LocalNames(const cLinkCommandRecorder& recorder)
{
    std::vector<std::string> names;
    // Picks the end without the unit's prefix. The slash matters: the local name "Tarvex PSU
    // Status" begins with the same word but isn't a unit path. A "Desk/" source would be taken as
    // local, so this suits recordings made without a surface.
    for (const sParameterLinkingCommand& command : recorder.Commands())
        names.emplace_back(StartsWith(command.mSourcePath, "Tarvex/") ? command.mDestinationPath : command.mSourcePath);
    return names;
}

bool IsMixProcessing(const std::string& local)
{
    if (local.rfind("Send Source Select, ", 0) == 0)
        return true;
    // The blanks around each bus name make it match as whole words, so "Digital Attenuator, Mono
    // Group Channel 08 " counts while "Gate, Input Channel 01" does not.
    for (const char* bus :
         {" Mono Group Channel ", " Stereo Group Channel ", " Mono Aux Channel ", " Stereo Aux Channel ",
          " Main Channel ", " Mono Matrix Channel ", " Stereo Matrix Channel "})
        if (local.find(bus) != std::string::npos)
            return true;
    return false;
}

int CountNamed(const std::vector<std::string>& names, const std::string& name)
{
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

class RemoteParameterLinkFamilies : public cRouterFixture
{
protected:
    cStandInEnvironment mEnvironment;
    cStandInCardIds mCards;
};
}

TEST_F(RemoteParameterLinkFamilies, Paths_FollowTheMasterSide_AndTheSurfacePrefix)
{
    struct sCase
    {
        const char* mSurfacePrefix;
        bool mLocalIsMaster;
        bool mOnDedodUri;
        const char* mSource;
        const char* mDestination;
        bool mTraced;
    };
    // The last row asks for a surface object with no surface: no prefix is put in front, both ends
    // come out as the same local name and a trace is written.
    const sCase cases[] = {
        {"Desk/", false, true, "Tarvex/Input Mixer", "Input Mixer", false},
        {"Desk/", true, true, "Input Mixer", "Tarvex/Input Mixer", false},
        {"Desk/", false, false, "Desk/Input Mixer", "Input Mixer", false},
        {"/", false, false, "Input Mixer", "Input Mixer", true},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        cProbeLink link;
        link.CreateAssignments("Tarvex/", c.mSurfacePrefix, c.mLocalIsMaster);
        EXPECT_EQ(link.mStaticCalls, 1);
        EXPECT_TRUE(link.mInitialAfterStatic);
        sParameterLinkingCommand command;
        link.CreateSourceAndDestForLinkParam("Input Mixer", command, c.mOnDedodUri);
        EXPECT_STREQ(command.mSourcePath, c.mSource);
        EXPECT_STREQ(command.mDestinationPath, c.mDestination);
        EXPECT_EQ(trace.Contains("Remote surface not specified"), c.mTraced);
    }

    // A fixed-direction link keeps the unit as the source.
    cProbeLink link;
    link.CreateAssignments("Tarvex/", "Desk/", true);
    sParameterLinkingCommand command;
    // The local side is master here, yet the unit's path is the source. The next call on the same
    // link has the local name as source again, so the fixed direction lasts for one call.
    link.MakeSlaveLinkCreateSourceAndDestForLinkParam("Tarvex PSU Status", command, true);
    EXPECT_STREQ(command.mSourcePath, "Tarvex/Tarvex PSU Status");
    // "%02d" is a minimum width: index 127 gives 128.
    link.CreateSourceAndDestForLinkParam("Delay, Input Channel %02d", command, 127, true);
    EXPECT_STREQ(command.mSourcePath, "Delay, Input Channel 128");
    EXPECT_EQ(cRemoteParameterLink::NumberedName("Gate, Input Channel %02d", 0), "Gate, Input Channel 01");
}

TEST_F(RemoteParameterLinkFamilies, LongPaths_AreCutAt127Characters_AndTraced)
{
    for (size_t length : {126u, 127u, 130u})
    {
        cTraceCapture trace;
        cProbeLink link;
        link.CreateAssignments("T/", "/", false);
        // The prefix "T/" takes two characters, so the full source path is exactly length
        // characters long.
        const std::string name(length - 2, 'x');
        sParameterLinkingCommand command;
        link.CreateSourceAndDestForLinkParam(name.c_str(), command, true);
        EXPECT_EQ(std::string(command.mSourcePath), ("T/" + name).substr(0, 127));
        // A path of 127 characters is kept whole but traced all the same. At 130 the source loses
        // its last three characters, and the 128-character destination is traced too.
        EXPECT_EQ(trace.Contains("Source Path name truncated due to a possible buffer overflow"), length >= 127);
        // The local name is two characters shorter.
        EXPECT_EQ(trace.Contains("Destination Path name truncated due to a possible buffer overflow"), length >= 129);
    }
}

TEST_F(RemoteParameterLinkFamilies, ALinkOfAnObjectToItself_IsNotQueued)
{
    cTraceCapture trace;
    cLinkCommandRecorder recorder;
    cProbeLink link;
    link.CreateAssignments("Tarvex/", "/", false);
    sParameterLinkingCommand command;
    // With a surface object and no surface, source and destination are both "Surface PSU Status";
    // Queue drops such a command and writes a trace.
    link.CreateSourceAndDestForLinkParam("Surface PSU Status", command, false);
    link.Queue(command, 0x1000);
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_TRUE(trace.Contains("to itself not queued"));
}

TEST_F(RemoteParameterLinkFamilies, MixerConfigurationChange_RemovesUnderTheOldConfigurationFirst)
{
    sMixerConfigurationSettings before = sMixerConfigurationSettings::Default();
    before.mNumberOfMonoGroups = 8;
    mEnvironment.mMixer = before;
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    cLinkCommandRecorder initial;
    manager.CreateAssignments("Tarvex/", "/", false);

    const std::vector<sParameterLinkingCommand> made = initial.Commands();
    sMixerConfigurationSettings after = before;
    after.mNumberOfMonoGroups = 4;
    // The environment reports four groups before the removal runs, so the links of groups 5 to 8
    // can be taken back just from the configuration remembered when they were made.
    mEnvironment.mMixer = after;
    cLinkCommandRecorder change;
    manager.RemoveMixerConfigDependentAssignments();
    manager.CreateMixerConfigDependentAssignments();

    const std::vector<sParameterLinkingCommand>& commands = change.Commands();
    // Removals carry either 1 or 255 in mRemove depending on the family, so a creation is
    // recognised by 0.
    const auto firstCreate = std::find_if(commands.begin(), commands.end(),
                                          [](const sParameterLinkingCommand& c) { return c.mRemove == 0; });
    ASSERT_NE(firstCreate, commands.begin());
    EXPECT_TRUE(
        std::all_of(firstCreate, commands.end(), [](const sParameterLinkingCommand& c) { return c.mRemove == 0; }));

    // Exactly the configuration-dependent links made before are taken back.
    std::multiset<tLinkKey> removed;
    // A multiset keeps duplicates, so a link queued twice has to be removed twice for the
    // comparison to hold.
    for (auto it = commands.begin(); it != firstCreate; ++it)
        removed.insert(LinkKey(*it));
    std::multiset<tLinkKey> dependent;
    for (const sParameterLinkingCommand& c : made)
    {
        // The unit was made the master above, so the mixer and processing links have their local
        // object as destination.
        const std::string local = c.mDestinationPath;
        // The FX return mixer's static links carry sync 255, its dependent ones 1.
        const bool dependentMixer = local == "Input Mixer" || local == "Mix Mixer" || local == "Main PAFL Gains" ||
                                    (local == "FX Return Mixer" && c.mSync == 1);
        if (dependentMixer || IsMixProcessing(local))
            dependent.insert(LinkKey(c));
    }
    EXPECT_EQ(removed, dependent);

    // Group 8's mix processing goes and does not come back.
    const auto has = [](const std::vector<sParameterLinkingCommand>& list, const char* local, UBYTE remove) {
        return std::any_of(list.begin(), list.end(), [&](const sParameterLinkingCommand& c) {
            return std::string(c.mDestinationPath) == local && c.mRemove == remove;
        });
    };
    EXPECT_TRUE(has(commands, "Digital Attenuator, Mono Group Channel 08 ", 1));
    EXPECT_FALSE(has(commands, "Digital Attenuator, Mono Group Channel 08 ", 0));
    // Group 4 exists in both configurations and is still removed and made again: the change takes
    // links down and rebuilds them rather than working out the difference.
    EXPECT_TRUE(has(commands, "Digital Attenuator, Mono Group Channel 04 ", 0));
    // The input mixer's group-on links of groups 5 to 8 are removed, not remade.
    const auto inputGroupOn = [&](UBYTE remove) {
        return std::count_if(commands.begin(), commands.end(), [&](const sParameterLinkingCommand& c) {
            return std::string(c.mDestinationPath) == "Input Mixer" && c.mSourceMethod >= 0x3A00 &&
                   c.mSourceMethod < 0x3A40 && c.mRemove == remove;
        });
    };
    // Within methods 0x3A00 to 0x3A3F, eight removals match the eight old groups and four
    // creations the four new ones. This family marks removal with 255, where mix processing uses
    // 1.
    EXPECT_EQ(inputGroupOn(255), 8);
    EXPECT_EQ(inputGroupOn(0), 4);
}

TEST_F(RemoteParameterLinkFamilies, InputConfigurationChange_ReachesTheInputMixerOnly)
{
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    manager.CreateAssignments("Tarvex/", "/", false);
    // Made stereo after the links exist, so removal still works on two mono channels and creation
    // on one pair.
    mEnvironment.mInput.mPairIsStereo[0] = 1;
    cLinkCommandRecorder change;
    manager.RemoveInputConfigDependentAssignments();
    manager.CreateInputConfigDependentAssignments();
    for (const sParameterLinkingCommand& c : change.Commands())
        ASSERT_STREQ(c.mDestinationPath, "Input Mixer");
    // Channel index 1 is the right member of stereo pair 0 now.
    const auto channelLinks = [&](UWORD gain, UBYTE remove) {
        return std::count_if(
            change.Commands().begin(), change.Commands().end(),
            [&](const sParameterLinkingCommand& c) { return c.mSourceMethod == gain && c.mRemove == remove; });
    };
    // The right member's link at 0x3001 is removed once and not remade, while the left member's at
    // 0x3000 is made again.
    EXPECT_EQ(channelLinks(0x3001, 255), 1);
    EXPECT_EQ(channelLinks(0x3001, 0), 0);
    EXPECT_EQ(channelLinks(0x3000, 0), 1);
}

TEST_F(RemoteParameterLinkFamilies, SurroundAndStereoMains_ShapeTheMixerAndProcessingLinks)
{
    sMixerConfigurationSettings c;
    c.mNumberOfStereoGroups = 1;
    c.mMainMixMode = eMainMix51Surround;
    c.mMainLRStereo = true;
    mEnvironment.mMixer = c;
    cLinkCommandRecorder recorder;
    cInputMixerRemoteParameterLink input(mEnvironment);
    input.CreateAssignments("Tarvex/", "/", false);
    // Per channel: 8 + 1 stereo group + 4 surround + 0 PAFL + 32 DCAs.
    EXPECT_EQ(recorder.Commands().size(), 128u * 45u);

    recorder.Clear();
    cMixProcessingRemoteParameterLink processing(mEnvironment);
    processing.CreateAssignments("Tarvex/", "/", false);
    const std::vector<std::string> names = LocalNames(recorder);
    EXPECT_EQ(CountNamed(names, "Send Source Select, Stereo Group 01 Left"), 1);
    EXPECT_EQ(CountNamed(names, "Send Source Select, Stereo Group 01 Right"), 1);
    // A stereo group keeps a send source for each side, but its channel processing is linked once,
    // under the left name.
    EXPECT_EQ(CountNamed(names, "Compressor, Stereo Group Channel 01 Left"), 27);
    EXPECT_EQ(CountNamed(names, "Compressor, Stereo Group Channel 01 Right"), 0);
    // Mains 1 and 5 (0-based) are right members: a send source under the left partner's number.
    EXPECT_EQ(CountNamed(names, "Send Source Select, Main 01 Right"), 1);
    EXPECT_EQ(CountNamed(names, "Send Source Select, Main 05 Right"), 1);
    // Main index 4 is a left member and takes number 05; index 5 gets no channel processing of its
    // own, so number 06 is absent. Index 2 stands alone and appears as 03 with a trailing blank,
    // which the exact match in CountNamed requires.
    EXPECT_EQ(CountNamed(names, "Digital Attenuator, Main Channel 05 Left"), 3);
    EXPECT_EQ(CountNamed(names, "Digital Attenuator, Main Channel 02 "), 0);
    EXPECT_EQ(CountNamed(names, "Digital Attenuator, Main Channel 03 "), 3);
    EXPECT_EQ(CountNamed(names, "Digital Attenuator, Main Channel 06 "), 0);
}

TEST_F(RemoteParameterLinkFamilies, OptionCards_LinkByCardId_WithTheCardsStateFromTheUnit)
{
    struct sCase
    {
        UBYTE mId;
        const char* mLocal;
        int mLinks;
    };
    const sCase cases[] = {
        {4, "MADI Set-up Option Card, 02", 5},
        {3, "VOQ Option Card Status. Option Card, 02", 2},
        {26, "Port B MADI Mk2 Status - Port 2", 3},
        {30, "Port B Plus AES Option Card, 02", 4},
        {17, "", 0},
        {27, "", 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mId);
        cLinkCommandRecorder recorder;
        cStandInCardIds cards;
        // Slot index 1 appears as 02 or Port 2 in the names. The card with id 3 in the next slot
        // adds two links, which is the + 2 below: id 4 gives 5 + 2 = 7.
        cards.mIds[1] = c.mId;
        cards.mIds[2] = 3;
        cOptionCardRemoteParameterLink link(&cards);
        link.CreateAssignments("Tarvex/", "/", true);
        const std::vector<sParameterLinkingCommand>& commands = recorder.Commands();
        ASSERT_EQ(static_cast<int>(commands.size()), c.mLinks + 2);
        for (int i = 0; i < c.mLinks; ++i)
        {
            // Method 0x1000 comes one way from the unit although the local side is master; the
            // rest start locally and go both ways. Card id 30 is the exception, where 0x1000 is
            // treated like the rest.
            const bool stateWord = commands[i].mSourceMethod == 0x1000 && c.mId != 30;
            EXPECT_STREQ(stateWord ? commands[i].mDestinationPath : commands[i].mSourcePath, c.mLocal);
            EXPECT_EQ(commands[i].mBidirectional, stateWord ? 0 : 1);
        }
        // The next slot starts again with the local side as master.
        EXPECT_STREQ(commands.back().mSourcePath, "VOQ Option Card Status. Option Card, 03");
        // The unit-to-local links must not leave the master side switched, or the following slots
        // would be linked the wrong way round.
        EXPECT_TRUE(link.GetLocalIsMaster());
    }

    cTraceCapture trace;
    cLinkCommandRecorder recorder;
    // A null card-id source makes no links and is traced instead of being dereferenced.
    cOptionCardRemoteParameterLink none(nullptr);
    none.CreateAssignments("Tarvex/", "/", false);
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_TRUE(trace.Contains("Null RemoteOptionCardManager"));
}

TEST_F(RemoteParameterLinkFamilies, FibreVOQInThePort5Slot_IsLinkedOnlyWithASurface)
{
    // Slot index 4 is port 5. Its type reads 9 in both passes, so the link has to be held back by
    // the absent surface and not by the card type.
    mEnvironment.mCardTypes[4] = 9;
    for (bool surface : {false, true})
    {
        cLinkCommandRecorder recorder;
        cGigaVOQStatusRemoteParameterLink link(mEnvironment);
        link.CreateAssignments("Tarvex/", surface ? "Desk/" : "/", false);
        const bool linked =
            std::any_of(recorder.Commands().begin(), recorder.Commands().end(), [](const sParameterLinkingCommand& c) {
                return std::string(c.mSourcePath) == "Desk/Port B Giga VOQ Status - Port 5";
            });
        EXPECT_EQ(linked, surface);
        // The surface raises the total from one command to three, the port 5 link among them.
        EXPECT_EQ(recorder.Commands().size(), surface ? 3u : 1u);
    }
}
