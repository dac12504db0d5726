/*
 * Tests the strips for in-ear and wedge monitor outputs and the strip for an unused channel: which
 * socket text they show, which links they make and which actions get through. The mapper here is
 * filled by hand with an output patch, from which a monitor strip works out its socket text. For
 * the actions, a probe collects every base parameter a strip sends while the recording bank keeps
 * what the listener showed, so a test can check both that something was sent and that nothing was.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripMonitorChannel.h"
#include "Surface/Core/Strips/cStripUnusedChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StripMonitorChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

// A mapper without its collaborators, whose sound check notices do nothing, so that a test can set
// the output patch directly.
class cTestMapper : public cChannelMapperDiscovery
{
public:
    cTestMapper()
        : cChannelMapperDiscovery("Test Channel Mapper", nullptr, nullptr, nullptr)
    {
    }
    void VirtualSoundCheckUpdated() override {}
    void VirtualSoundCheckUpdated(UBYTE) override {}
    // Patches source to entry of the GVOQ link outputs, every other entry unpatched.
    void PatchGVOQ(int entry, const sAudioSource& source)
    {
        // An entry is a type byte followed by the source number as a word. The whole table is sent
        // every time, so a second call also removes what the first one patched.
        cKVNetMessage message(UWORD(cNumberOfGVOQOutputs * cSourceBytes));
        for (int i = 0; i < cNumberOfGVOQOutputs; ++i)
        {
            const sAudioSource patched = i == entry ? source : sAudioSource();
            message.SetDataBufferUBYTE(i * cSourceBytes, static_cast<UBYTE>(patched.mSourceType));
            message.SetDataBufferUWORD(i * cSourceBytes + 1, patched.mSourceNumber);
        }
        NewGVOQOutputPatch(message);
    }
};

class StripMonitorChannel : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // The listener goes before the strips, and these before the probe subscribed to them; the
        // mapper, a plain member, outlives them all.
        mA.reset();
        mStrips.clear();
        mProbe.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    template<typename tStrip, typename... tArgs>
    tStrip& Make(tArgs&&... args)
    {
        auto strip = std::make_unique<tStrip>(std::forward<tArgs>(args)...);
        // The reference stays good when the vector grows, because only the owning pointers move
        // and not the strips.
        tStrip& made = *strip;
        mStrips.push_back(std::move(strip));
        return made;
    }
    // Every parameter the strip sends reaches the probe.
    void Watch(cChannelStripControl& strip)
    {
        // All parameters are sent on to one method, so the probe shows the values that came but
        // not which parameter they belong to.
        mProbe = std::make_unique<cProbeObject>("Monitor Probe", 4);
        for (UWORD p = 0; p < cChannelStripControl::cNumberOfBaseParameters; ++p)
            Subscribe(strip, *mProbe, PARAMETER_BASE, cChannelStripControl::Method(p));
    }

    cFakeStripManager mManager;
    cFakeEngineView mEngine;
    cRecordingBank mBank;
    cOfflineStripDisplayDriver mDisplay;
    cOfflineStripLEDDriver mLEDs{12, false};
    cTestMapper mMapper;
    std::vector<std::unique_ptr<cChannelStripControl>> mStrips;
    std::unique_ptr<cChannelListener> mA;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(StripMonitorChannel, SocketText_InEarOnTheThirdGVOQOutputIsS3Slash_AnUnpatchedWedgeBlank)
{
    // Entries count from zero, so 2 is the third output. It is patched before the strips are built
    // because they take their socket text at construction.
    mMapper.PatchGVOQ(2, sAudioSource(eAudioSourceStereoIEMOutput, 0));
    mManager.mView = eSurfaceViewSockets;
    auto& iem = Make<cStripMonitorChannel>("Surface Strip, Mix Channel Stereo IEM 01",
                                           Config(eChannelStripStereoIEM, 0), &mManager, &mEngine, &mMapper);
    auto& wedge = Make<cStripMonitorChannel>("Surface Strip, Mix Channel Mono Wedge 01",
                                             Config(eChannelStripMonoWedge, 0), &mManager, &mEngine, &mMapper);
    EXPECT_STREQ(iem.GetSocketText(), "S-3/");
    EXPECT_STREQ(wedge.GetSocketText(), "      ");

    mMapper.PatchGVOQ(20, sAudioSource(eAudioSourceMonoWedgeOutput, 0));
    // The patch alone does not change the strip's text; this call makes it look again. As the
    // sockets view is on, the text on display follows.
    wedge.NewOutputPatch();
    EXPECT_STREQ(wedge.GetSocketText(), "Ku5-5");
    EXPECT_STREQ(wedge.GetCurrentTextDisplay(), "Ku5-5");
}

TEST_F(StripMonitorChannel, InEarLinks_LevelMuteColourNameAndBothMeters)
{
    mEngine.mPrefix = "Rack/";
    // Has to exist before the strip, whose constructor makes the links. The rack prefix goes
    // before the mixer and the name manager but not the metering repeater, and only level and mute
    // are linked both ways.
    cLinkCommandRecorder recorder;
    Make<cStripMonitorChannel>("IEM", Config(eChannelStripStereoIEM, 0), &mManager, &mEngine, &mMapper);
    const std::string tail = " sync 1 remove 0 bidirectional ";
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{
                                    "Rack/Monitor Mixer 0x1002 -> IEM 0x1000" + tail + "1",
                                    "Rack/Monitor Mixer 0x1003 -> IEM 0x1003" + tail + "1",
                                    "Rack/Monitor Channel Name Colour Manager 0x1003 -> IEM 0x1031" + tail + "0",
                                    "Rack/Monitor Channel Name Colour Manager 0x1001 -> IEM 0x1030" + tail + "0",
                                    "Metering Repeater 0x16C6 -> IEM 0x100A sync 0 remove 0 bidirectional 0",
                                    "Metering Repeater 0x1D99 -> IEM 0x1010 sync 0 remove 0 bidirectional 0",
                                    "Metering Repeater 0x16C7 -> IEM 0x100B sync 0 remove 0 bidirectional 0",
                                    "Metering Repeater 0x1D9A -> IEM 0x1011 sync 0 remove 0 bidirectional 0",
                                }));
}

TEST_F(StripMonitorChannel, Monitor_FaderDrivesItsLevel_PAFLAndSafeKeysSendNothingAndStayDark)
{
    auto& wedge = Make<cStripMonitorChannel>("Wedge", Config(eChannelStripMonoWedge, 0), &mManager, &mEngine, &mMapper);
    Watch(wedge);
    mA = std::make_unique<cChannelListener>(&mBank, 0, 0, &mDisplay, 0, &mLEDs);
    wedge.Connect(mA.get());
    // Selecting an aux must not turn the fader into a send: the single 0x7000 that arrives is the
    // monitor's own level, and either key sending anything would lengthen the list.
    wedge.SelectMixChannel(eChannelStripStereoAux, 0, 12);
    wedge.SurfaceFader(0x7000, mA.get());
    wedge.SurfacePAFL(true, mA.get());
    wedge.SurfaceSceneSafe(true, mA.get());
    Pump();
    EXPECT_EQ(Values(*mProbe, PARAMETER_BASE), std::vector<UWORD>{0x7000});
    EXPECT_EQ(mBank.Calls("PAFL(0,").back(), "PAFL(0,0)");
    EXPECT_EQ(mBank.Calls("Mix(0,").back(), "Mix(0,0)");
}

TEST_F(StripMonitorChannel, Unused_NoActionSendsAParameterOrLightsAKey)
{
    auto& unused =
        Make<cStripUnusedChannel>("Surface Strip, Unused Channel", Config(eChannelStripNone, 0), &mManager, &mEngine);
    Watch(unused);
    // Gives the first custom rotary a level to control, so that its silence below comes from the
    // strip and not from an unassigned rotary.
    mManager.mModes[0] = eCustomRotaryModeChannelLevel;
    mA = std::make_unique<cChannelListener>(&mBank, 0, 0, &mDisplay, 0, &mLEDs);
    unused.Connect(mA.get());
    unused.SurfaceFader(0x7000, mA.get());
    unused.SurfaceMute(true, mA.get());
    unused.SurfacePAFL(true, mA.get());
    unused.SurfaceSceneSafe(true, mA.get());
    unused.SurfaceCustomRotaryValue(eCustomRotary0, 0x7000, mA.get());
    unused.SurfaceGainRotary(3, mA.get());
    unused.ToggleOn(mA.get());
    unused.TogglePre();
    unused.SelectMixChannel(eChannelStripMonoAux, 0, 4);
    Pump();
    // The bank checks that follow look at the last call for each control, so a key that lit
    // briefly but ended dark would still pass.
    EXPECT_TRUE(mProbe->ReceivedWith(PARAMETER_BASE).empty());
    EXPECT_EQ(mBank.Calls("Mute(0,").back(), "Mute(0,0)");
    EXPECT_EQ(mBank.Calls("PAFL(0,").back(), "PAFL(0,0)");
    EXPECT_EQ(mBank.Calls("Mix(0,").back(), "Mix(0,0)");
    EXPECT_EQ(mBank.Calls("Fader(0,").back(), "Fader(0,0)");
    EXPECT_EQ(mBank.Calls("Text(0,").back(), "Text(0,\"\")");
}
} // namespace StripMonitorChannelTest
