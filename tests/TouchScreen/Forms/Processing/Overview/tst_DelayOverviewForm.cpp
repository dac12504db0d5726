// The overview's delay panel on the engine's real "Delay Settings": the
// speed of sound from the temperature word, the units from the settings,
// the links that move with the selection (and go before a configuration
// change forgets the channel), the "Bypassed" notice, and bad payloads.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "TestSupport/cRouterFixture.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"
#include "TouchScreen/Forms/Processing/Overview/cDelayOverviewForm.h"

#include <string>
#include <vector>

namespace
{

class DelayOverviewForm : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] { delete mPanel; };
    }
    cDelayOverviewForm* Make(bool isInput)
    {
        mPanel = new cDelayOverviewForm(mServices, isInput, nullptr);
        mPanel->Init(isInput ? QStringLiteral("Input") : QStringLiteral("Mix"));
        QObject::connect(mPanel->GetDelayWrapper()->GetValueInterpreter(),
                         &cKVCCValueInterpreterQObject::RequestExponentChange,
                         [this](double exponent) { mExponents.push_back(exponent); });
        QObject::connect(mPanel->GetDelayWrapper()->GetValueInterpreter(),
                         &cKVCCValueInterpreterQObject::RequestFormatChange,
                         [this](const cKVCCFormat* format) { mFormats.push_back(format); });
        BuildLinks();
        return mPanel;
    }
    void Send(UWORD method, std::vector<UBYTE> payload)
    {
        Post(mPanel->GetDriver()->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    // The mix whose delay is numbered 12.
    cChannel* Mix12() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX && !channel->IsFXSend() &&
                channel->GetMixOutputNumber() == 11)
                return channel;
        return nullptr;
    }
    // Sets the bypass of input 3's delay on the engine's own front end, as the
    // surface would.
    static void SetInput3Bypass(UBYTE bypass)
    {
        const UWORD handle = gRegistryRouter->LookupHandle("Delay, Input Channel 03 - Intermediate");
        ASSERT_NE(handle, KVNet::cNoHandle);
        Post(handle, PARAMETER_BASE + 1, &bypass, 1);
        Pump();
    }
    cDelayOverviewForm* mPanel = nullptr;
    std::vector<double> mExponents;
    std::vector<const cKVCCFormat*> mFormats;
};

// What the panel's driver and links do whatever the scale: at the design
// scale only. The notice's picture is checked at each scale.
class DelayOverviewBehaviour : public DelayOverviewForm
{
};
} // namespace

TEST_P(DelayOverviewBehaviour, TemperatureGivesTheSpeedOfSound_UnitsTheFormat_BadPayloadsRefused)
{
    Make(true);
    mExponents.clear();
    Send(cDelayOverviewFormDriver::P_TEMPERATURE, {0x80, 0x00});
    Send(cDelayOverviewFormDriver::P_TEMPERATURE, {0x94, 0x00});
    ASSERT_EQ(mExponents.size(), 2u);
    EXPECT_NEAR(mExponents[0], 331.3, 1e-4);
    EXPECT_NEAR(mExponents[1], 343.42, 1e-4);

    mFormats.clear();
    for (UBYTE units = 0; units < 4; ++units)
        Send(cDelayOverviewFormDriver::P_UNITS, {units});
    ASSERT_EQ(mFormats.size(), 4u);
    for (int units = 0; units < 4; ++units)
        EXPECT_EQ(mFormats[size_t(units)], gDelayUnitsTable[units].mFormat);

    cTraceCapture traces;
    mFormats.clear();
    mExponents.clear();
    Send(cDelayOverviewFormDriver::P_UNITS, {4});
    Send(cDelayOverviewFormDriver::P_TEMPERATURE, {0x94});
    Send(cDelayOverviewFormDriver::P_UNITS, {});
    EXPECT_TRUE(mFormats.empty());
    EXPECT_TRUE(mExponents.empty());
    EXPECT_TRUE(traces.Contains("Delay units 4 outside the table"));
    EXPECT_TRUE(traces.Contains("delay overview temperature: payload of 1 bytes is shorter than 2"));
    EXPECT_TRUE(traces.Contains("delay overview units: payload of 0 bytes is shorter than 1"));

    // The settings' own temperature arrives over the link.
    SetOnSettings([](cDelaySettings& settings) {
        cKVNetMessage message(2);
        message.mMethod = DelayUnits::cTemperatureParameter;
        message.SetDataBufferUWORD(0, 0x8000);
        settings.EntrypointMessage(message);
    });
    ASSERT_FALSE(mExponents.empty());
    EXPECT_NEAR(mExponents.back(), 331.3, 1e-4);
}

TEST_P(DelayOverviewBehaviour, LinksMoveWithTheSelection_AConfigurationChangeRemovesThemFirst)
{
    Make(true);
    cLinkCommandRecorder links;
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 2));
    Settle();
    const std::vector<std::string> input3 = {
        "Delay, Input Channel 03 - Intermediate 0x1000 -> Input Delay TextField 0x1000 sync 1 remove 0 bidirectional 1",
        "Delay, Input Channel 03 - Intermediate 0x1001 -> Input Delay Bypass 0x1000 sync 1 remove 0 bidirectional 1",
        "Delay Settings 0x1000 -> Input Delay Overview Form Driver 0x1001 sync 1 remove 0 bidirectional 0",
    };
    EXPECT_EQ(links.Lines(), input3);

    // The same channel twice links nothing.
    links.Clear();
    mPanel->ChangeChannel(Channel(eChannelStripInput, 2));
    EXPECT_TRUE(links.Lines().empty());

    ASSERT_NE(Mix12(), nullptr);
    // Mix 12: input 3's links go first, then the mix's with the mix units.
    mHolder->SetCurrentlySelectedChannel(Mix12());
    Settle();
    std::vector<std::string> lines = links.Lines();
    ASSERT_EQ(lines.size(), 6u);
    for (int i = 0; i < 3; ++i)
    {
        std::string removed = input3[size_t(i)];
        removed.replace(removed.find("remove 0"), 8, "remove 1");
        EXPECT_EQ(lines[size_t(i)], removed);
    }
    EXPECT_EQ(lines[3].rfind("Delay, Mix Channel ", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(" - Intermediate 0x1000 -> Input Delay TextField"), std::string::npos) << lines[3];
    EXPECT_EQ(lines[5],
              "Delay Settings 0x1002 -> Input Delay Overview Form Driver 0x1001 sync 1 remove 0 bidirectional 0");

    // A new mixer configuration removes the mix's links before forgetting it;
    // selecting it again links it anew.
    links.Clear();
    mPanel->MixerConfigurationChanged();
    lines = links.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("remove 1"), std::string::npos) << line;
    EXPECT_EQ(mPanel->GetChannel(), nullptr);
    links.Clear();
    mPanel->ChangeChannel(Mix12());
    EXPECT_EQ(links.Lines().size(), 3u);
    // An input configuration change leaves a mix alone.
    links.Clear();
    mPanel->InputConfigurationChanged();
    EXPECT_TRUE(links.Lines().empty());
    BuildLinks();
}

TEST_P(DelayOverviewForm, BypassedNoticeFollowsTheDelay_TheSwitchIsNeverSeen)
{
    Make(false);
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 2));
    BuildLinks();
    EXPECT_FALSE(mPanel->GetBypassedText()->isVisibleTo(mPanel));
    SetInput3Bypass(1);
    BuildLinks();
    EXPECT_TRUE(mPanel->GetBypassedText()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetBypassSwitch()->isVisibleTo(mPanel));
    mPanel->resize(mPanel->size());
    EXPECT_TRUE(Gallery::Save(Render(mPanel), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("DelayOverviewBypassed") + Suffix()));
    SetInput3Bypass(0);
    BuildLinks();
    EXPECT_FALSE(mPanel->GetBypassedText()->isVisibleTo(mPanel));
    delete mPanel;
    mPanel = nullptr;
    Pump();
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayOverviewForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, DelayOverviewBehaviour, ::testing::Values(1.0));
