/*
 * Runs the same tests over the mixer and the input configuration connection, taking each twin's
 * particulars from one table. A test makes a connection from its row, gives it a host and a
 * direction through SetRemoteHost, and checks the link commands, Qt signals or listener calls that
 * result. Spies and recorders have to be in place before SetRemoteHost, because links and signals
 * can come out of that very call. Router messages are driven by the fixture's Post, Pump and Tick,
 * and listener calls by sending Qt's posted events.
 */
#include "ZEMEditor/RemoteConnection/cConfigurationRemoteConnections.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMEditor/RemoteConnection/iRemoteConfigurationListener.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Keeps one word per call in order, so a single vector comparison catches a missing call, a
// repeated one and one of the wrong kind.
class cRecordingConfigurationListener : public iRemoteConfigurationListener
{
public:
    void MixerConfigurationChanged() override { mCalls.push_back("mixer"); }
    void InputConfigurationChanged() override { mCalls.push_back("input"); }
    std::vector<std::string> mCalls;
};

// Drives both twins through one table: what differs is the name, the
// identification parameter, the signals and the listener call.
struct sTwin
{
    const char* mName;
    UWORD mParameter;
    const char* mListenerCall;
    // Hands a new connection to the caller, who owns it. The lambdas in the table capture nothing,
    // which lets them convert to plain function pointers.
    std::unique_ptr<cConfigurationRemoteConnection> (*mMake)();
    // Signals are held as SIGNAL() text and looked up at run time: a misspelt one still compiles,
    // and its spy then counts nothing.
    const char* mInitialSignal;
    const char* mChangeSignal;
    // Casts down to the row's own class without a check, so pass only an object made by the same
    // row's mMake.
    void (*mReceived)(cConfigurationRemoteConnection&);
};

const sTwin cConfigurationTwins[] = {
    {"Mixer Configuration Remote Connection", YKIdentificationProtocol::P_MIXER_CONFIGURATION, "mixer",
     [] { return std::unique_ptr<cConfigurationRemoteConnection>(new cMixerConfigurationRemoteConnection); },
     SIGNAL(InitialMixerConfigurationSynchronised()), SIGNAL(MixerConfigurationChanged()),
     [](cConfigurationRemoteConnection& c) {
         static_cast<cMixerConfigurationRemoteConnection&>(c).MixerConfigurationReceived();
     }},
    {"Input Configuration Remote Connection", YKIdentificationProtocol::P_INPUT_STEREO_CONFIGURATION, "input",
     [] { return std::unique_ptr<cConfigurationRemoteConnection>(new cInputConfigurationRemoteConnection); },
     SIGNAL(InitialInputConfigurationSynchronised()), SIGNAL(InputConfigurationChanged()),
     [](cConfigurationRemoteConnection& c) {
         static_cast<cInputConfigurationRemoteConnection&>(c).LocalInputConfigurationReceived();
     }},
};

// The text must match the recorder's format exactly. "remove 0" is fixed, so a command that
// removes a link never matches. The first mixer link, for instance, ends in "-> Mixer
// Configuration Remote Connection 0x1000 sync 0 remove 0 bidirectional 0".
std::string ConfigurationTestLine(const char* source, UWORD sourceMethod, const char* destination,
                                  UWORD destinationMethod, int sync, int bidirectional)
{
    char line[256];
    std::snprintf(line, sizeof line, "%s 0x%X -> %s 0x%X sync %d remove 0 bidirectional %d", source, sourceMethod,
                  destination, destinationMethod, sync, bidirectional);
    return line;
}

using ConfigurationRemoteConnectionTest = cRouterFixture;
} // namespace

TEST_F(ConfigurationRemoteConnectionTest, LinksFollowWhoIsMaster)
{
    for (const sTwin& twin : cConfigurationTwins)
        for (bool pushing : {false, true})
        {
            // A fresh recorder for each pass, made before the connection, holds that pass's
            // commands alone.
            cLinkCommandRecorder recorder;
            std::unique_ptr<cConfigurationRemoteConnection> connection = twin.mMake();
            EXPECT_STREQ(connection->GetName(), twin.mName);
            connection->SetRemoteHost("rack", pushing);
            const char* local = "YK Box Identification";
            const char* remote = "rack/YK Box Identification";
            // Order counts. The first link feeds the connection's own 0x1000 and is the same in
            // both directions; the second joins the two identifications, with the master as
            // source: the local one when pushing, the rack's when pulling.
            const std::vector<std::string> expected = {
                ConfigurationTestLine(local, twin.mParameter, twin.mName, 0x1000, 0, 0),
                pushing ? ConfigurationTestLine(local, twin.mParameter, remote, twin.mParameter, 1, 1)
                        : ConfigurationTestLine(remote, twin.mParameter, local, twin.mParameter, 1, 1),
            };
            EXPECT_EQ(recorder.Lines(), expected) << twin.mName << " pushing " << pushing;
        }
}

TEST_F(ConfigurationRemoteConnectionTest, PushingIsSynchronisedAtOnce_PullingWaitsForTheFirstArrival)
{
    for (const sTwin& twin : cConfigurationTwins)
    {
        std::unique_ptr<cConfigurationRemoteConnection> pushing = twin.mMake();
        QSignalSpy pushedInitial(pushing.get(), twin.mInitialSignal);
        pushing->SetRemoteHost("rack", true);
        // Nothing has been pumped yet, so the signal must come from within SetRemoteHost.
        EXPECT_EQ(pushedInitial.count(), 1) << twin.mName;
        EXPECT_TRUE(pushing->GetInitialConfigurationReceived());
        // Ends this connection before another of the same name is made.
        pushing.reset();

        cRecordingConfigurationListener listener;
        std::unique_ptr<cConfigurationRemoteConnection> pulling = twin.mMake();
        pulling->SetConfigurationListener(&listener);
        QSignalSpy initial(pulling.get(), twin.mInitialSignal);
        QSignalSpy changed(pulling.get(), twin.mChangeSignal);
        pulling->SetRemoteHost("rack", false);
        EXPECT_EQ(initial.count(), 0) << twin.mName;

        // Stands in for the first value arriving: it counts as the initial configuration, not as a
        // change.
        Post(pulling->GetHandle(), 0x1000);
        Pump();
        EXPECT_EQ(initial.count(), 1) << twin.mName;
        EXPECT_EQ(changed.count(), 0) << twin.mName;

        twin.mReceived(*pulling);
        EXPECT_EQ(initial.count(), 1) << twin.mName;
        EXPECT_EQ(changed.count(), 1) << twin.mName;
        // The listener hears of the change on the GUI thread's next turn.
        EXPECT_TRUE(listener.mCalls.empty());
        // Delivers the queued call without an event loop. The single entry expected next also
        // shows that the first arrival did not reach the listener.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(listener.mCalls, std::vector<std::string>{twin.mListenerCall}) << twin.mName;
    }
}

TEST_F(ConfigurationRemoteConnectionTest, EveryValueOfTheLocalIdentificationArrives_OtherMethodsGoToTheBase)
{
    for (const sTwin& twin : cConfigurationTwins)
    {
        cProbeObject identification("YK Box Identification", YKIdentificationProtocol::cNumberOfParameters);
        std::unique_ptr<cConfigurationRemoteConnection> connection = twin.mMake();
        QSignalSpy initial(connection.get(), twin.mInitialSignal);
        QSignalSpy changed(connection.get(), twin.mChangeSignal);
        // No unit here: its end waits aside while the local link is made.
        connection->SetRemoteHost("", false);
        // Gives the local link time to be made; linking alone, without a sync, must not count as
        // an arrival.
        for (int tick = 0; tick < 5; ++tick)
            Tick();
        EXPECT_EQ(initial.count(), 0) << twin.mName;
        // SetOwnValue takes an index counted from PARAMETER_BASE, the table a method number, hence
        // the subtraction. Pumping after each value keeps the arrivals apart: 1 gives the initial
        // signal, 2 the change.
        identification.SetOwnValue(UWORD(twin.mParameter - PARAMETER_BASE), 1);
        Pump();
        identification.SetOwnValue(UWORD(twin.mParameter - PARAMETER_BASE), 2);
        Pump();
        EXPECT_EQ(initial.count(), 1) << twin.mName;
        EXPECT_EQ(changed.count(), 1) << twin.mName;

        // A subscription to its parameter is the base's business, not a configuration.
        cProbeObject listener("Configuration Listener", 1);
        // Uses the same 0x1000 at which configurations arrive, so a subscription mistaken for a
        // value would raise the change count to 2.
        Subscribe(*connection, listener, 0x1000, 0x1000);
        EXPECT_EQ(connection->GetNumberOfInformListItems(0x1000), 1) << twin.mName;
        EXPECT_EQ(changed.count(), 1) << twin.mName;
        QCoreApplication::sendPostedEvents();
    }
}
