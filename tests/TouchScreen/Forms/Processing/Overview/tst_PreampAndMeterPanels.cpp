// The overview's preamp panel and output meters on the holder's channel
// model and the engine: 48V and gain only for a socket with a preamp (the
// virtual sound-check notice in the gain's place), the valve logo for inputs
// only, and the output meters following mono and stereo channels.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/cNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"
#include "TouchScreen/Forms/Processing/Overview/cPreampOverviewForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <vector>

namespace
{
class PreampAndMeterPanels : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] {
            for (QWidget* panel : mPanels)
                delete panel;
            mPanels.clear();
        };
    }
    template<typename tPanel>
    tPanel* Keep(tPanel* panel)
    {
        mPanels.push_back(panel);
        return panel;
    }
    void Select(cChannel* channel)
    {
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    void Feed(cChannel* channel, cAudioSendPoint* source)
    {
        ASSERT_NE(source, nullptr);
        channel->SetInputSource(source, nullptr);
        BuildLinks();
    }
    // A preamp model type as the selector lite reports it.
    static void ReportModel(cPreampModelTypeWatcher* watcher, UBYTE model)
    {
        Post(watcher->GetHandle(), cTypeWatcherObject::cTypeMethod, &model, 1);
        BuildLinks();
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }
    cChannel* StereoAux() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->IsStereo() && channel->HasGEQ())
                return channel;
        return nullptr;
    }
    cChannel* MonoMixWithGEQ() const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (!channel->IsStereo() && channel->HasGEQ())
                return channel;
        return nullptr;
    }
    std::vector<QWidget*> mPanels;
};
} // namespace

namespace
{
// The cases of PreampAndMeterPanels whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class PreampAndMeterPanelsBehaviour : public PreampAndMeterPanels
{
};
} // namespace

TEST_P(PreampAndMeterPanels, GainAnd48VOnlyForAPreampSocket)
{
    cPreampOverviewForm* preamp = Keep(new cPreampOverviewForm(mServices, true, nullptr));
    preamp->Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    cChannel* input = Channel(eChannelStripInput, 0);
    Select(input);
    const QList<cSocket*> sockets =
        mHolder->GetSocketModel()->GetSocketManager()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    cSocket* withPreamp = nullptr;
    for (cSocket* socket : sockets)
        if (socket->HasPreamp())
        {
            withPreamp = socket;
            break;
        }
    ASSERT_NE(withPreamp, nullptr);
    Feed(input, withPreamp->GetSendPoint());
    preamp->show();
    const auto shown = [preamp](QWidget* widget) { return widget->isVisibleTo(preamp); };
    EXPECT_TRUE(shown(preamp->Get48VSwitch()));
    EXPECT_TRUE(shown(preamp->GetGain()));
    EXPECT_FALSE(shown(preamp->GetVirtualSoundCheckIndicator()));

    // Virtual sound-check playing (mode 2): the input's virtual input is on
    // and its virtual sound-check socket lies in the holder's range, so the
    // notice takes the gain's place; with its virtual input off the gain
    // comes back.
    preamp->GetVirtualSoundCheckMode()->WriteSwitch(2);
    BuildLinks();
    EXPECT_TRUE(input->virtualInputActive());
    EXPECT_FALSE(shown(preamp->GetGain()));
    EXPECT_TRUE(shown(preamp->GetVirtualSoundCheckIndicator()));
    input->setVirtualInputActive(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(input->virtualInputActive());
    EXPECT_TRUE(shown(preamp->GetGain()));
    EXPECT_FALSE(shown(preamp->GetVirtualSoundCheckIndicator()));
    preamp->resize(preamp->size());
    EXPECT_TRUE(Gallery::Save(Render(preamp), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("PreampOverview_Socket") + Suffix()));

    // Fed by a group's output, not a socket: neither 48V nor the gain.
    Feed(input, Points()->GetSendPoint(eAudioSourceMonoGroupOutput, 0));
    ASSERT_NE(input->GetInputSource()->GetParentType(), AUDIO_POINT_PARENT_SOCKET);
    EXPECT_FALSE(shown(preamp->Get48VSwitch()));
    EXPECT_FALSE(shown(preamp->GetGain()));
}

TEST(PreampOverviewShown, VirtualSoundCheckSwapsTheGainForTheNotice_48VStays)
{
    const struct
    {
        bool mPreamp;
        int mMode;
        bool mActive;
        bool m48V, mGain, mNotice;
    } rows[] = {
        {true, 2, true, true, false, true},    // playing on the active virtual input
        {true, 2, false, true, true, false},   // the channel's virtual input off
        {true, 1, true, true, true, false},    // another mode
        {false, 2, true, false, false, true},  // no preamp socket: the notice alone
        {false, 0, false, false, false, false} // not a socket
    };
    for (const auto& row : rows)
    {
        const cPreampOverviewForm::sShown shown = cPreampOverviewForm::Shown(row.mPreamp, row.mMode, row.mActive);
        EXPECT_EQ(shown.m48V, row.m48V) << row.mPreamp << row.mMode << row.mActive;
        EXPECT_EQ(shown.mGain, row.mGain) << row.mPreamp << row.mMode << row.mActive;
        EXPECT_EQ(shown.mNotice, row.mNotice) << row.mPreamp << row.mMode << row.mActive;
    }
}

TEST_P(PreampAndMeterPanels, TheValveLogoShowsForAnInputsDualStageModelOnly_HighlightsMoveForAMix)
{
    cPreampOverviewForm* preamp = Keep(new cPreampOverviewForm(mServices, true, nullptr));
    preamp->Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    preamp->show();
    cPreampModelTypeWatcher* watcher = preamp->GetModelTypeWatcher();
    const struct
    {
        bool mInput;
        UBYTE mModel;
        bool mLogo;
    } cases[] = {
        {true, 1, true}, {true, 0, false}, {true, 2, false}, {false, 1, false}, {true, 1, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.mInput ? "input" : "mix") + " model " + std::to_string(c.mModel));
        Select(c.mInput ? Channel(eChannelStripInput, 0) : MonoMixWithGEQ());
        ReportModel(watcher, c.mModel);
        EXPECT_EQ(preamp->GetModelLogo()->isVisibleTo(preamp), c.mLogo);
        // The gain and trim areas' highlights sit 100 further right for a mix.
        const int x = c.mInput ? 20 : 120;
        EXPECT_EQ(preamp->GetGainCPRHighlight()->geometry(),
                  cZEMScreenScaling::GetScaledGeometry(QRect(x, 105, 79, 52)));
        EXPECT_EQ(preamp->GetTrimListenHighlight()->geometry(),
                  cZEMScreenScaling::GetScaledGeometry(QRect(x, 197, 79, 52)));
    }
}

TEST_P(PreampAndMeterPanelsBehaviour, OutputMetersShowOneOrTwoBarsByTheChannel)
{
    auto* peq = Keep(new cPEQOverviewForm(mServices, nullptr));
    peq->Init(QStringLiteral("Input"));
    auto* comp = Keep(new cCompressorOverviewForm(mServices, nullptr));
    comp->Init(QStringLiteral("Input"));
    auto* geq = Keep(new cGEQOverviewForm(mServices, nullptr));
    ASSERT_NE(StereoAux(), nullptr);
    ASSERT_NE(MonoMixWithGEQ(), nullptr);
    const struct
    {
        const char* mName;
        cChannel* mChannel;
        bool mPEQ, mComp, mGEQ;
    } steps[] = {
        {"stereo input", Channel(eChannelStripInput, 2), true, true, false},
        {"mono input", Channel(eChannelStripInput, 0), false, false, false},
        {"stereo aux", StereoAux(), true, true, true},
        // An input has no GEQ: its meter keeps the aux's two bars.
        {"mono input again", Channel(eChannelStripInput, 0), false, false, true},
        {"mono mix", MonoMixWithGEQ(), false, false, false},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.mName);
        Select(step.mChannel);
        EXPECT_EQ(peq->GetOutputMeterWrapper()->IsStereo(), step.mPEQ);
        EXPECT_EQ(comp->GetOutputMeterWrapper()->IsStereo(), step.mComp);
        EXPECT_EQ(geq->GetOutputMeterWrapper()->IsStereo(), step.mGEQ);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PreampAndMeterPanels, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, PreampAndMeterPanelsBehaviour, ::testing::Values(1.0));

// The input variant's controls where the panel's table puts them, in their
// styles and with their texts.
TEST_P(PreampAndMeterPanels, TheInputPanelsControlsAsDesigned)
{
    cPreampOverviewForm* preamp = Keep(new cPreampOverviewForm(mServices, true, nullptr));
    preamp->Init(QStringLiteral("Input"), QStringLiteral("Preamp"));
    EXPECT_EQ(preamp->GetPanel()->GetBaseStyle(),
              QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(preamp->GetPanel()->GetTitleText(), QStringLiteral("Preamp"));
    ExpectPlacedAsDesigned(
        {
            {preamp->GetSourceDescription(), {"SourceDescription", 14, 37, 92, 35, nullptr, nullptr}},
            {preamp->Get48VSwitch(), {"48VSwitch", 14, 76, 92, 20, "INDICATOR_ONLY", nullptr}},
            {preamp->GetGain(), {"GainValue", 14, 100, 92, 50, nullptr, "Gain"}},
            {preamp->GetVirtualSoundCheckIndicator(),
             {"Overview Rozodid AvoviRuved Indicator", 14, 100, 92, 50, nullptr, "Virtual\nSoundCheck"}},
            {preamp->GetPolaritySwitch(), {"PolaritySwitch", 14, 164, 92, 20, "INDICATOR_ONLY", nullptr}},
            {preamp->GetTrim(), {"TrimValue", 14, 188, 92, 50, nullptr, "Trim"}},
        },
        1.0);
    EXPECT_EQ(preamp->GetGainValue()->size(), QSize(75, 25));
}
