// The gain-reduction histograms: which histories are linked to which meters
// and enable switches under a configuration, and how widgets move between
// histories, also when a new configuration builds the drivers afresh.

#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"

#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
class HistogramManagerTest : public cChannelModelFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mConfiguration.mInput.mPairIsStereo[0] = 1;
        BuildModel();
        mRecorder = std::make_unique<cLinkCommandRecorder>();
        mManager = std::make_unique<cHistogramManager>();
        mWidget->Init(-10240, 0, cHistogramManager::cHistoryLength);
        mBeforeModelGoes = [this] {
            mWidget.reset();
            mManager.reset();
            mRecorder.reset();
        };
    }
    // Whether a link from source's method to the named histogram was queued.
    bool Linked(const std::string& source, UWORD method, const std::string& histogram) const
    {
        const auto& commands = mRecorder->Commands();
        return std::any_of(commands.begin(), commands.end(), [&](const sParameterLinkingCommand& c) {
            return source == c.mSourcePath && c.mSourceMethod == method && histogram == c.mDestinationPath;
        });
    }
    bool AnyLinkTo(const std::string& histogram) const
    {
        const auto& commands = mRecorder->Commands();
        return std::any_of(commands.begin(), commands.end(),
                           [&](const sParameterLinkingCommand& c) { return histogram == c.mDestinationPath; });
    }
    cChannel* Input(int n) const { return mChannels->GetAllInputChannels()[n]; }
    // A value from the network on a history's driver, delivered.
    static void Feed(cHistogramDriverQObject* driver)
    {
        driver->NewMeterValueLog(-2560, 0);
        QCoreApplication::processEvents();
    }
    std::size_t Columns() const { return mWidget->GetInnerHistogram()->Cache().size(); }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
    std::unique_ptr<cHistogramManager> mManager;
    std::unique_ptr<cHistogramWidget> mWidget = std::make_unique<cHistogramWidget>(nullptr);
};
} // namespace

// Inputs 1 and 2 are a stereo pair: only the left one's histories are linked,
// to the repeater's gain-reduction meters and the processors' enable switches.
TEST_F(HistogramManagerTest, AStereoPairIsLinkedOnce)
{
    EXPECT_TRUE(Linked("Metering Repeater", 5126, "Input 1 Comp GR Histogram Meter"));
    EXPECT_TRUE(Linked("Metering Repeater", 4998, "Input 1 Gate GR Histogram Meter"));
    EXPECT_TRUE(Linked("Compressor, Input Channel 01", 0x1007, "Input 1 Comp GR Histogram Meter"));
    EXPECT_TRUE(Linked("Gate, Input Channel 01 - Intermediate", 0x1006, "Input 1 Gate GR Histogram Meter"));
    EXPECT_FALSE(AnyLinkTo("Input 2 Comp GR Histogram Meter"));
    EXPECT_FALSE(AnyLinkTo("Input 2 Gate GR Histogram Meter"));
    ASSERT_TRUE(mManager->GetInputCompressorHistogram(1));
    EXPECT_EQ(mManager->GetInputCompressorHistogram(1)->GetHistoryLength(), 500);
    // A mono input is linked.
    EXPECT_TRUE(Linked("Metering Repeater", 5126 + 3, "Input 4 Comp GR Histogram Meter"));
    EXPECT_EQ(mManager->GetInputCompressorHistogram(128), nullptr);
}

// Four stereo groups: their left mix numbers 0, 2, 4, 6 and the first mono
// aux's 8 are linked; the FX sends between are skipped.
TEST_F(HistogramManagerTest, MixHistogramsFollowTheBusOrder)
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfStereoGroups = 4;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoFXSends = 1;
    mixer.mNumberOfStereoAuxes = 1;
    mConfiguration.mMixer = mixer;
    mRecorder->Clear();
    mManager->NewMixerConfiguration(false);

    const auto linked = [&](int mix) {
        const std::string histogram = "Mix " + std::to_string(mix + 1) + " Comp GR Histogram Meter";
        char intermediate[64];
        std::snprintf(intermediate, sizeof intermediate, "Compressor, Mix Channel %02d - Intermediate", mix + 1);
        const bool meter = Linked("Metering Repeater", UWORD(5766 + mix), histogram);
        EXPECT_EQ(meter, Linked(intermediate, 0x1007, histogram)) << mix;
        return meter;
    };
    for (int mix : {0, 2, 4, 6, 8, 9, 12})
        EXPECT_TRUE(linked(mix)) << mix;
    // Right halves, the stereo FX send (10, 11), the stereo aux's right half.
    for (int mix : {1, 3, 5, 7, 10, 11, 13})
        EXPECT_FALSE(linked(mix)) << mix;
    EXPECT_EQ(mManager->LinkMixOutputHistogram(3), "Compressor, Mix Channel 04 - Intermediate");
    EXPECT_EQ(mManager->LinkMixOutputHistogram(64), "");
}

// The last input's histories are linked like the first mono one's, and the
// walk goes on past the auxes: the mains (only the valid main strips), the
// PAFL buses (two a bus, never linked) and the mono and stereo matrices, the
// last block of the bus order.
TEST_F(HistogramManagerTest, TheLastInputAndTheBusesAfterTheAuxesFollowTheBusOrder)
{
    EXPECT_TRUE(Linked("Metering Repeater", UWORD(5126 + 127), "Input 128 Comp GR Histogram Meter"));
    EXPECT_TRUE(Linked("Metering Repeater", UWORD(4998 + 127), "Input 128 Gate GR Histogram Meter"));
    EXPECT_TRUE(Linked("Compressor, Input Channel 128", 0x1007, "Input 128 Comp GR Histogram Meter"));
    EXPECT_TRUE(Linked("Gate, Input Channel 128 - Intermediate", 0x1006, "Input 128 Gate GR Histogram Meter"));

    // 0, 1 mono groups; 2 a mono FX send; 3 a mono aux; 4, 5 the L/R mains
    // as one stereo strip; 6 to 9 two PAFL buses; 10 a mono matrix; 11/12
    // and 13/14 two stereo matrices.
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfMonoFXSends = 1;
    mixer.mNumberOfMonoAuxes = 1;
    mixer.mMainMixMode = eMainMixLR;
    mixer.mMainLRStereo = true;
    mixer.mNumberOfPAFLs = 2;
    mixer.mNumberOfMonoMatrices = 1;
    mixer.mNumberOfStereoMatrices = 2;
    mConfiguration.mMixer = mixer;
    mRecorder->Clear();
    mManager->NewMixerConfiguration(false);
    QCoreApplication::processEvents();
    for (int mix = 0; mix < 16; ++mix)
    {
        const bool expected = mix == 0 || mix == 1 || mix == 3 || mix == 4 || mix == 10 || mix == 11 || mix == 13;
        EXPECT_EQ(Linked("Metering Repeater", UWORD(5766 + mix),
                         "Mix " + std::to_string(mix + 1) + " Comp GR Histogram Meter"),
                  expected)
            << mix;
    }
}

// A widget moves with its channel; a rebuild moves it to the new driver of
// the same history (without that it would hear nothing more); a channel
// without such a history only takes it off the old one.
TEST_F(HistogramManagerTest, WidgetsFollowTheirHistoryAcrossRebuilds)
{
    mManager->ConnectCompWidget(mWidget.get(), nullptr, Input(3));
    Feed(mManager->GetInputCompressorHistogram(3));
    EXPECT_EQ(Columns(), 1u);

    mManager->NewInputConfiguration();
    Feed(mManager->GetInputCompressorHistogram(3));
    EXPECT_EQ(Columns(), 1u) << "the new driver's empty history, then its value";
    Feed(mManager->GetInputCompressorHistogram(3));
    EXPECT_EQ(Columns(), 2u);

    // An FX return has no compressor history here.
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels()[0];
    mManager->ConnectCompWidget(mWidget.get(), Input(3), fxReturn);
    Feed(mManager->GetInputCompressorHistogram(3));
    mManager->NewInputConfiguration();
    Feed(mManager->GetInputCompressorHistogram(3));
    EXPECT_EQ(Columns(), 2u);

    // Gates: inputs only; a mix channel as the old one leaves the widget be.
    mManager->ConnectGateWidget(mWidget.get(), nullptr, Input(5));
    Feed(mManager->GetInputGateHistogram(5));
    EXPECT_EQ(Columns(), 1u);
    cChannel* mix = mChannels->GetAllMixOutputChannels()[0];
    mManager->ConnectGateWidget(mWidget.get(), mix, nullptr);
    Feed(mManager->GetInputGateHistogram(5));
    EXPECT_EQ(Columns(), 2u);
    mManager->ConnectGateWidget(mWidget.get(), Input(5), nullptr);
    Feed(mManager->GetInputGateHistogram(5));
    EXPECT_EQ(Columns(), 2u);

    // A widget that goes is forgotten: the next rebuild does not touch it.
    mManager->ConnectCompWidget(mWidget.get(), nullptr, Input(7));
    mWidget.reset();
    mManager->NewInputConfiguration();
}
