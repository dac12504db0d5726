// Link families as a whole: how many commands each configuration queues,
// computed here from the families' own rules, and which side is the source.

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "RemoteLinkCountFormulas.h"
#include "RemoteLinkTestSupport.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLinkManager.h"

#include <map>

using RemoteLinkTest::ConfigurationCase;
using RemoteLinkTest::cStandInCardIds;
using RemoteLinkTest::cStandInEnvironment;
using RemoteLinkTest::StartsWith;

namespace
{
const std::string cTarvex = "Tarvex-1/";
const std::string cDesk = "Desk-1/";

using RemoteLinkCounts::CardLinks;
using RemoteLinkCounts::ConfigurationLinks;
using RemoteLinkCounts::cStaticTarvexAlone;
using RemoteLinkCounts::cStaticWithSurface;

// The local end of a command: the path without a host.
std::string LocalName(const sParameterLinkingCommand& command)
{
    for (const char* path : {command.mSourcePath, command.mDestinationPath})
        if (!StartsWith(path, cTarvex) && !StartsWith(path, cDesk))
            return path;
    return {};
}

bool IsOnAUnit(const char* path)
{
    return StartsWith(path, cTarvex) || StartsWith(path, cDesk);
}

class RemoteParameterLinkCounts : public cRouterFixture
{
protected:
    cStandInEnvironment mEnvironment;
    cStandInCardIds mCards;
};
}

TEST_F(RemoteParameterLinkCounts, EveryConfiguration_QueuesTheFamiliesFormulas_WithAndWithoutSurface)
{
    const std::vector<std::string> banks = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                            "Channel Right Bank Switcher"};
    const UBYTE cards[5] = {4, 3, 28, 26, 3};
    // Types 7 and 9 each earn one extra link, so slot 0 adds one in each pass and slot 3 adds one
    // when there is a surface.
    const UBYTE cardTypes[5] = {7, 0, 0, 9, 0};
    for (int configuration = 0; configuration < 4; ++configuration)
    {
        for (bool surface : {false, true})
        {
            SCOPED_TRACE("configuration " + std::to_string(configuration) + (surface ? " with surface" : ""));
            mEnvironment.mMixer = ConfigurationCase(configuration);
            // Drops the stereo pairs marked by the previous pass. Without this, configuration 2
            // would still carry the ten pairs of configuration 1 while the formula is given zero.
            mEnvironment.mInput = sIPStereoConfigurationData();
            const int stereoPairs = configuration == 1 ? 10 : 0;
            for (int pair = 0; pair < stereoPairs; ++pair)
                mEnvironment.mInput.mPairIsStereo[3 * pair] = 1;
            mEnvironment.mBanks = surface ? banks : std::vector<std::string>();
            for (int slot = 0; slot < 5; ++slot)
            {
                // The condition groups as (slot < 3 || surface), so without a surface slots 3 and
                // 4 report id 0.
                mCards.mIds[slot] = slot < 3 || surface ? cards[slot] : 0;
                mEnvironment.mCardTypes[slot] = cardTypes[slot];
            }

            int expected = cStaticTarvexAlone + ConfigurationLinks(mEnvironment.mMixer, stereoPairs);
            if (surface)
                expected += cStaticWithSurface + static_cast<int>(banks.size());
            for (int slot = 0; slot < 5; ++slot)
            {
                expected += CardLinks(mCards.mIds[slot]);
                if ((slot < 3 || surface) && (cardTypes[slot] == 7 || cardTypes[slot] == 9))
                    ++expected;
            }

            cLinkCommandRecorder recorder;
            // The builder's counter runs on across passes, so the difference to this starting
            // value is what one manager requested. Holding it and the recorder to the same
            // expected number also shows that the recorder missed nothing.
            const ULONG requestedBefore = gSystemBuilder->GetRequestedCount();
            cRemoteParameterLinkManager manager(&mCards, mEnvironment);
            // The prefix "/" stands for no surface. Odd configurations make the local side the
            // master, which swaps directions but must leave the count as it is.
            manager.CreateAssignments(cTarvex, surface ? cDesk : "/", configuration % 2 == 1);
            EXPECT_EQ(static_cast<int>(gSystemBuilder->GetRequestedCount() - requestedBefore), expected);
            ASSERT_EQ(static_cast<int>(recorder.Commands().size()), expected);

            std::map<std::string, int> perObject;
            int preamps = 0;
            int eventLog = 0;
            for (const sParameterLinkingCommand& command : recorder.Commands())
            {
                const std::string local = LocalName(command);
                ++perObject[local];
                preamps += local.find("Analogue Input, Number") != std::string::npos;
                eventLog += local.find("Event Log Client") != std::string::npos;
                // Every link joins a local object and one on a unit.
                EXPECT_NE(IsOnAUnit(command.mSourcePath), IsOnAUnit(command.mDestinationPath)) << local;
                if (!surface)
                    ASSERT_FALSE(StartsWith(command.mSourcePath, cDesk) || StartsWith(command.mDestinationPath, cDesk))
                        << local;
            }
            EXPECT_EQ(perObject["DedodUri Lumbra Manager 01"], 308);
            EXPECT_EQ(perObject["DedodUri Fennix Manager 16"], 332);
            // Indexing the map with a name that no command used inserts a zero, which is how the
            // surface objects read 0 when there is no surface.
            EXPECT_EQ(perObject["Surface Lumbra Manager 03"], surface ? 308 : 0);
            EXPECT_EQ(perObject["Surface Fennix Manager 09"], surface ? 332 : 0);
            EXPECT_EQ(preamps, surface ? 504 : 384);
            EXPECT_EQ(eventLog, surface ? 60 : 12);
            EXPECT_EQ(perObject["Channel Mapper"], 294);
            EXPECT_EQ(perObject["Bank Switcher Manager"], surface ? 16 : 0);
        }
    }
}

// Metering queues no command here; the manager passes it to the environment in one call, with
// "Metering Sources" put behind the unit's prefix.
TEST_F(RemoteParameterLinkCounts, MeteringLinksComeApart_ThroughTheLocalRepeater)
{
    cLinkCommandRecorder recorder;
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    manager.CreateMeteringAssignments(cTarvex, "/", true);
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_EQ(mEnvironment.mCalls, std::vector<std::string>({"Metering(Tarvex-1/Metering Sources,0,1)"}));
}

// With a surface, each screen's event-log clients, one per server of the
// units, each fed by its own server first (0x1001, server to client).
TEST_F(RemoteParameterLinkCounts, EveryEventLogClientIsFedByItsOwnServer)
{
    // Each row gives a server's path and the part of the client's name that belongs to it. Two
    // screens with five servers make ten clients, for instance "Home Screen Surface Event Log
    // Client" fed by "Desk-1/Event Log Server".
    const std::pair<const char*, const char*> pairs[] = {
        {"Tarvex-1/Event Log Server", "Tarvex"},
        {"Desk-1/Event Log Server", "Surface"},
        {"Desk-1/Surface Processing Event Log Echo", "Processing TouchScreen"},
        {"Desk-1/Surface Settings Event Log Echo", "Settings TouchScreen"},
        {"Desk-1/Surface External App Event Log Echo", "External Screen"},
    };
    cLinkCommandRecorder recorder;
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    manager.CreateAssignments(cTarvex, cDesk, false);
    for (const char* screen : {"Home Screen", "Event Log Form"})
        for (const auto& pair : pairs)
        {
            const std::string client = std::string(screen) + " " + pair.second + " Event Log Client";
            std::vector<std::string> sources;
            for (const sParameterLinkingCommand& command : recorder.Commands())
                if (client == command.mDestinationPath && command.mSourceMethod == 0x1001)
                    sources.push_back(command.mSourcePath);
            // Comparing against a list of one catches a client with no feed, with two feeds, or
            // with the feed of another server.
            EXPECT_EQ(sources, std::vector<std::string>({pair.first})) << client;
        }
}

// Each row is looked up twice, once with either side as master. Rows that follow the master turn
// round between the two passes; the others keep the unit as source in both.
TEST_F(RemoteParameterLinkCounts, Directions_FollowTheMasterSide_ExceptWhatOnlyTheUnitKnows)
{
    for (bool localIsMaster : {false, true})
    {
        SCOPED_TRACE(localIsMaster ? "local is master" : "unit is master");
        cLinkCommandRecorder recorder;
        cRemoteParameterLinkManager manager(&mCards, mEnvironment);
        manager.CreateAssignments(cTarvex, cDesk, localIsMaster);
        // The first command queued for the object and parameter.
        const auto find = [&](const std::string& local, UWORD parameter) -> const sParameterLinkingCommand* {
            for (const sParameterLinkingCommand& command : recorder.Commands())
                if (LocalName(command) == local && command.mSourceMethod == parameter)
                    return &command;
            return nullptr;
        };
        const auto unitIsSource = [&](const std::string& local, UWORD parameter) {
            const sParameterLinkingCommand* command = find(local, parameter);
            // A lambda returning a value can't use a fatal ASSERT, so a missing command is
            // reported here and the null check below keeps it from being dereferenced.
            EXPECT_NE(command, nullptr) << local;
            return command && IsOnAUnit(command->mSourcePath);
        };
        struct sRow
        {
            const char* mLocal;
            UWORD mParameter;
            bool mFollowsMaster;
        };
        const sRow rows[] = {
            {"Input Mixer", 0x3000, true},
            {"Surface Soft Controls", 0x1034, true},
            {"DedodUri Analogue Input, Number 64", 0x1001, true},
            {"User Profile Manager", 0x1000, false},
            {"Date Time Manager", 0x1000, false},
            {"DedodUri Lumbra Manager 01", 0x1004, false},
            {"Surface Fennix Manager 16", 0x1007, false},
            {"Dedoduri Dravex Status Manager", 0x1002, false},
            {"Tarvex PSU Status", 0x1001, false},
            {"Home Screen Tarvex Event Log Client", 0x1001, false},
        };
        for (const sRow& row : rows)
            EXPECT_EQ(unitIsSource(row.mLocal, row.mParameter), row.mFollowsMaster ? !localIsMaster : true)
                << row.mLocal;
        // The program's blank user 0 is never pushed to the unit.
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if (LocalName(command) == "User Profile Manager")
            {
                EXPECT_STREQ(command.mSourcePath, "Tarvex-1/User Profile Manager");
                EXPECT_EQ(command.mBidirectional, 0);
            }
        // This parameter runs the other way from 0x1001 of the event-log clients: the local client
        // is the source and the unit receives, whichever side is master.
        const sParameterLinkingCommand* feed = find("Event Log Form Surface Event Log Client", 0x1006);
        ASSERT_NE(feed, nullptr);
        EXPECT_STREQ(feed->mSourcePath, "Event Log Form Surface Event Log Client");
        EXPECT_EQ(feed->mBidirectional, 0);
        // Direction belongs to the parameter, not the object: for one manager 0x1004 comes one way
        // from the unit while 0x1006 goes both ways.
        EXPECT_STREQ(find("Surface Lumbra Manager 01", 0x1004)->mSourcePath, "Desk-1/Surface Lumbra Manager 01");
        EXPECT_EQ(find("Surface Lumbra Manager 01", 0x1004)->mBidirectional, 0);
        EXPECT_EQ(find("Surface Lumbra Manager 01", 0x1006)->mBidirectional, 1);
    }
}

TEST_F(RemoteParameterLinkCounts, NoSurface_LeavesTheSurfacesHoldersAlone_AndReEnablingRestoresBoth)
{
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    manager.CreateAssignments(cTarvex, "/", false);
    // With "/" as the surface prefix no SurfaceIP(0) is logged. The gangs are unlinked before
    // further linking is prevented.
    EXPECT_EQ(mEnvironment.mCalls, std::vector<std::string>({"UnlinkGangs", "Prevent(1)", "EngineIP(0)"}));
    mEnvironment.mCalls.clear();
    manager.ReEnableSurpressedLocalLinks();
    // Restoring lifts the prevention before the gangs are linked again, and calls SurfaceIP(1)
    // although creation did not turn it off.
    EXPECT_EQ(mEnvironment.mCalls,
              std::vector<std::string>({"Prevent(0)", "LinkGangs", "EngineIP(1)", "SurfaceIP(1)"}));
}

TEST_F(RemoteParameterLinkCounts, GangsAlreadyPrevented_AreNeitherUnlinkedNorFlagged_ButRelinkedAfterwards)
{
    // Plays the case where gang linking was prevented before the manager ran, so neither
    // UnlinkGangs nor Prevent(1) appears below.
    mEnvironment.mPrevent = true;
    cRemoteParameterLinkManager manager(&mCards, mEnvironment);
    manager.CreateAssignments(cTarvex, cDesk, false);
    EXPECT_EQ(mEnvironment.mCalls, std::vector<std::string>({"EngineIP(0)", "SurfaceIP(0)"}));
    mEnvironment.mCalls.clear();
    manager.ReEnableSurpressedLocalLinks();
    // The prevention found at the start isn't kept: it is lifted and the gangs are linked just as
    // if the manager had set it.
    EXPECT_EQ(mEnvironment.mCalls,
              std::vector<std::string>({"Prevent(0)", "LinkGangs", "EngineIP(1)", "SurfaceIP(1)"}));

    // A manager whose ganging link never ran leaves the gangs alone.
    cRemoteParameterLinkManager unused(&mCards, mEnvironment);
    mEnvironment.mCalls.clear();
    unused.ReEnableSurpressedLocalLinks();
    EXPECT_EQ(mEnvironment.mCalls, std::vector<std::string>({"EngineIP(1)", "SurfaceIP(1)"}));
}
