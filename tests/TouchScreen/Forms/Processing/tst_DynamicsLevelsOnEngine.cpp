// The gate and compressor tabs' meters in one process with the engine's audio
// core, the surface's channel selector lite, the holder and the program's own
// "Metering Repeater": meter pages as the engine's metering sources send them
// reach the repeater, which picks out the channel selected on the surface,
// and its selected-channel meters move the tabs' meters, LED strips and
// needles; another channel's levels never show.

#include "cEngineProcessingWorld.h"

#include "TestSupport/MeterPages.h"
#include "TestSupport/WaitUntil.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Dynamics/cCompressorIntermediate.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompMeterWidgets.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
const cProcessStyles cStyles{};

// The program's repeater reading the engine's configurations from the core
// in this process, as it reads them from the engine's discovery object.
class cRepeaterOnEngine : public cEditorMeteringRepeater
{
public:
    cRepeaterOnEngine(cNonVolatileStorageManager* storage, const cAudioCoreQZ& core)
        : cEditorMeteringRepeater(MeteringRepeaterProtocol::cName, storage, cStyles)
        , mCore(core)
    {
    }

protected:
    void ReadEngineConfiguration(sMixerConfigurationSettings& mixer, sInputConfigurationSettings& inputs) const override
    {
        mixer = mCore.GetMixerConfiguration();
        inputs = mCore.GetInputConfiguration();
    }

private:
    const cAudioCoreQZ& mCore;
};

// The six meter pages, every value at the floor until a channel's is set
// (byte offsets of the records as the engine lays them out).
struct sPages
{
    std::vector<UBYTE> mPage[cMeteringRepeaterBase::cNumberOfPages];

    sPages()
    {
        for (int page = 0; page < cMeteringRepeaterBase::cNumberOfPages; ++page)
            mPage[page] = MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[page]);
    }
    void Input(int input, SWORD gateKey, SWORD gateReduction, SWORD compKey, SWORD compReduction, SWORD postComp)
    {
        MeterPages::SetValue(mPage[1], 8 * input + 0, gateKey);
        MeterPages::SetValue(mPage[1], 8 * input + 2, compKey);
        MeterPages::SetValue(mPage[1], 8 * input + 4, gateReduction);
        MeterPages::SetValue(mPage[1], 8 * input + 6, compReduction);
        MeterPages::SetValue(mPage[0], 10 * input + 6, postComp);
    }
    void Mix(int mix, SWORD compKey, SWORD compReduction, SWORD postComp)
    {
        MeterPages::SetValue(mPage[2], 18 * mix + 8, postComp);
        MeterPages::SetValue(mPage[2], 18 * mix + 14, compKey);
        MeterPages::SetValue(mPage[2], 18 * mix + 16, compReduction);
    }
};

constexpr SWORD dB(int value)
{
    return SWORD(value * 256);
}

class DynamicsLevelsOnEngine : public cEngineProcessingWorld
{
protected:
    void SetUp() override
    {
        cEngineProcessingWorld::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(mStoreDirectory.isValid());
        mStorage =
            std::make_unique<cNonVolatileStorageManager>(mStoreDirectory.filePath("Surface.sram"), 0x1000, false, true);
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cRepeaterOnEngine>(mStorage.get(), *mCore);
        }
        // The surface relays the lite's selection to the repeater (the bank
        // switcher does, which this world does not hold).
        CreateAssignmentsUtility(ChannelSelectorLiteProtocol::cName, ChannelSelectorLiteProtocol::P_CHANNEL_SELECT,
                                 MeteringRepeaterProtocol::cName, MeteringRepeaterProtocol::P_CHANNEL_SELECT_SWITCH,
                                 false, 0, 0);
        // Levels rise at once, so that each page's value is the meter's.
        const UWORD immediate = GainToUWORD(cMeteringRepeaterBase::cImmediateAttack);
        const UBYTE attack[2] = {UBYTE(immediate >> 8), UBYTE(immediate)};
        Post(mRepeater->GetHandle(), MeteringRepeaterProtocol::P_ATTACK, attack, 2);
        BuildLinks();
        ASSERT_EQ(mRepeater->GetAttack(), cMeteringRepeaterBase::cImmediateAttack);
    }
    // The page and its links go first, then the repeater, then the world.
    void TearDown() override
    {
        delete mPage.data();
        Settle();
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
        }
        mStorage.reset();
        cEngineProcessingWorld::TearDown();
    }
    template<typename tForm>
    tForm* Show()
    {
        auto* form = new tForm(mServices, nullptr);
        mPage = form;
        form->show();
        form->AboutToShowForm();
        BuildLinks();
        return form;
    }
    // The pages of one metering round, in the engine's order, as the link
    // from its metering sources delivers them to the repeater.
    void SendPages()
    {
        for (int page = 0; page < cMeteringRepeaterBase::cNumberOfPages; ++page)
            Post(mRepeater->GetHandle(), UWORD(cMeteringRepeaterBase::P_PAGE_INPUT_1 + page), mPages.mPage[page].data(),
                 int(mPages.mPage[page].size()));
        Pump();
        QCoreApplication::processEvents();
    }
    // Rounds of pages until the condition holds (the displays have their own
    // ballistics), bounded in time.
    bool ShownAfterPages(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            SendPages();
            return condition();
        });
    }
    // The channel selected on the surface, as the repeater follows it.
    void SelectOnSurface(cChannel* channel)
    {
        ASSERT_NE(channel, nullptr);
        Select(channel);
        ASSERT_EQ(int(mRepeater->GetSelectedNumber()), channel->GetChannelNumber());
        ASSERT_EQ(mRepeater->GetSelectedStripType(), int(channel->GetChannelStripType()));
    }
    void SetCompressorType(const cChannel& channel, UBYTE type)
    {
        const bool input = channel.GetChannelStripType() == eChannelStripInput;
        auto* comp = Block<cCompressorIntermediate>(input ? CompressorProtocol::cInputChannelIntermediatePattern
                                                          : CompressorProtocol::cMixChannelIntermediatePattern,
                                                    channel.GetChannelNumber());
        ASSERT_NE(comp, nullptr);
        SetInEngine(*comp, cCompressorIntermediate::P_TYPE, {type});
    }

    QTemporaryDir mStoreDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRepeaterOnEngine> mRepeater;
    sPages mPages;
    QPointer<QWidget> mPage;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, DynamicsLevelsOnEngine, ::testing::Values(1.0));

TEST_P(DynamicsLevelsOnEngine, Gate_TheSelectedInputsKeyAndGainReductionReachTheMeters_AnotherInputsDoNot)
{
    auto* gate = Show<cGateForm>();
    // Inputs 3 and 4 (2 and 3 from 0), each with levels of its own.
    mPages.Input(2, dB(-6), dB(-3), dB(-40), dB(-40), dB(-40));
    mPages.Input(3, dB(-1), dB(-12), dB(-40), dB(-40), dB(-40));
    const struct
    {
        int mInput;
        SWORD mKey;
        SWORD mReduction;
    } cases[] = {{2, dB(-6), dB(-3)}, {3, dB(-1), dB(-12)}, {2, dB(-6), dB(-3)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mInput);
        SelectOnSurface(Channel(eChannelStripInput, UBYTE(c.mInput)));
        ASSERT_EQ(gate->GetChannel(), Channel(eChannelStripInput, UBYTE(c.mInput)));
        EXPECT_TRUE(ShownAfterPages([&] {
            return gate->GetSideChainMeter()->GetMeterLevelProperty() == c.mKey &&
                   gate->GetGainReductionMeter()->GetMeterLevelProperty() == c.mReduction;
        })) << gate->GetSideChainMeter()->GetMeterLevelProperty()
            << " " << gate->GetGainReductionMeter()->GetMeterLevelProperty();
    }
}

TEST_P(DynamicsLevelsOnEngine, Compressor_TheSelectedChannelsKeyGainReductionAndOutputReachTheStandardMeters)
{
    auto* form = Show<cCompressorForm>();
    const cCompressorForm::sStandard& standard = form->Standard();
    cChannel* aux = FirstOf(eChannelStripMonoAux);
    cChannel* main = FirstOf(eChannelStripMain);
    ASSERT_TRUE(aux && main);
    ASSERT_TRUE(mCore->GetMixerConfiguration().IsMixChannelStereo(UBYTE(main->GetChannelNumber())));
    // Each channel beside a louder neighbour; the main's right half is the
    // next mix's record.
    mPages.Input(2, dB(-40), dB(-40), dB(-18), dB(-5), dB(-9));
    mPages.Input(3, dB(-40), dB(-40), dB(-2), dB(-15), dB(-1));
    mPages.Mix(aux->GetChannelNumber(), dB(-21), dB(-4), dB(-11));
    mPages.Mix(aux->GetChannelNumber() + 1, dB(-3), dB(-14), dB(-2));
    mPages.Mix(main->GetChannelNumber(), dB(-24), dB(-7), dB(-13));
    mPages.Mix(main->GetChannelNumber() + 1, dB(-30), dB(-7), dB(-8));
    const struct
    {
        cChannel* mChannel;
        SWORD mKey, mReduction, mLeft;
        bool mStereo;
        SWORD mRight;
    } cases[] = {
        {Channel(eChannelStripInput, 2), dB(-18), dB(-5), dB(-9), false, 0},
        {aux, dB(-21), dB(-4), dB(-11), false, 0},
        {main, dB(-24), dB(-7), dB(-13), true, dB(-8)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mChannel->GetChannelNumber());
        SetCompressorType(*c.mChannel, 0);
        SelectOnSurface(c.mChannel);
        ASSERT_EQ(form->GetChannel(), c.mChannel);
        EXPECT_TRUE(ShownAfterPages([&] {
            return standard.mSideChainMeter->GetMeterLevelProperty() == c.mKey &&
                   standard.mGainReductionMeter->GetMeterLevelProperty() == c.mReduction &&
                   standard.mOutputMeter->mFirstMeter->GetMeterLevelProperty() == c.mLeft &&
                   (!c.mStereo || standard.mOutputMeter->mSecondMeter->GetMeterLevelProperty() == c.mRight);
        })) << standard.mSideChainMeter->GetMeterLevelProperty()
            << " " << standard.mGainReductionMeter->GetMeterLevelProperty() << " "
            << standard.mOutputMeter->mFirstMeter->GetMeterLevelProperty() << " "
            << standard.mOutputMeter->mSecondMeter->GetMeterLevelProperty();
        EXPECT_EQ(standard.mOutputMeter->mStereo, c.mStereo);
    }
}

TEST_P(DynamicsLevelsOnEngine, Compressor_ModelPanelsLEDsAndNeedlesFollowTheSelectedInputOnly)
{
    auto* form = Show<cCompressorForm>();
    cChannel* input = Channel(eChannelStripInput, 2);
    // The selected input under the threshold less 18 dB and compressing; its
    // neighbour near full scale, which would light every LED.
    mPages.Input(2, dB(-40), dB(-40), dB(-20), dB(-6), dB(-10));
    mPages.Input(3, dB(-40), dB(-40), dB(-1), dB(-18), dB(0));
    SelectOnSurface(input);

    // 16T: the level strip on the key, then on the output; the gain-reduction
    // strip and the threshold LEDs.
    SetCompressorType(*input, 3);
    ASSERT_EQ(form->GetCompressorType(), 3);
    const cCompressorForm::s16T& t16 = form->Panel16T();
    EXPECT_TRUE(ShownAfterPages([&] {
        return t16.mLevelStrip->GetLevel() == dB(-20) && t16.mGainReductionStrip->GetLevel() == dB(-6) &&
               t16.mThresholdMeter->GetLevel() == dB(-20);
    })) << t16.mLevelStrip->GetLevel()
        << " " << t16.mGainReductionStrip->GetLevel();
    EXPECT_EQ(t16.mLevelStrip->GetLEDIndex(), 11);
    t16.mInputOutputSwitch->SetState(1);
    Settle();
    EXPECT_TRUE(ShownAfterPages([&] { return t16.mLevelStrip->GetLevel() == dB(-10); })) << t16.mLevelStrip->GetLevel();
    EXPECT_LT(t16.mLevelStrip->GetLEDIndex(), cCompressorForm::c16TLevelLEDs) << "not the neighbour's full scale";

    // 16 VU and Opto: input and output needles on a scale 18 dB above the
    // level, the gain-reduction needle on the level itself.
    constexpr SWORD cNeedleOffset = dB(18);
    for (UBYTE type : {UBYTE(4), UBYTE(2)})
    {
        SCOPED_TRACE(int(type));
        SetCompressorType(*input, type);
        ASSERT_EQ(form->GetCompressorType(), type);
        const bool vu = type == 4;
        cVUMeterWidget* in = vu ? form->Panel16VU().mInputNeedle : form->PanelOpto().mInputNeedle;
        cVUMeterWidget* out = vu ? form->Panel16VU().mOutputNeedle : form->PanelOpto().mOutputNeedle;
        cVUMeterWidget* reduction =
            vu ? form->Panel16VU().mGainReductionNeedle : form->PanelOpto().mGainReductionNeedle;
        EXPECT_TRUE(ShownAfterPages([&] {
            return in->GetMeterLevelProperty() == dB(-20) + cNeedleOffset &&
                   out->GetMeterLevelProperty() == dB(-10) + cNeedleOffset &&
                   reduction->GetMeterLevelProperty() == dB(-6);
        })) << in->GetMeterLevelProperty()
            << " " << out->GetMeterLevelProperty() << " " << reduction->GetMeterLevelProperty();
        EXPECT_GT(reduction->GetFrame(), 0);
    }

    // 76: the output needle on the same scale; the gain-reduction needle on its
    // expanded scale, lower for the neighbour's deeper reduction.
    SetCompressorType(*input, 6);
    ASSERT_EQ(form->GetCompressorType(), 6);
    const cCompressorForm::s76& a76 = form->Panel76();
    EXPECT_TRUE(ShownAfterPages([&] { return a76.mOutputNeedle->GetMeterLevelProperty() == dB(-10) + cNeedleOffset; }))
        << a76.mOutputNeedle->GetMeterLevelProperty();
    // Until the needle has settled on the selected input's reduction.
    int reduction = a76.mGainReductionNeedle->GetMeterLevelProperty();
    EXPECT_TRUE(ShownAfterPages([&] {
        const int now = a76.mGainReductionNeedle->GetMeterLevelProperty();
        const bool settled = now == reduction;
        reduction = now;
        return settled;
    }));

    // The neighbour selected: its levels now, on the panel in view.
    cChannel* neighbour = Channel(eChannelStripInput, 3);
    SetCompressorType(*neighbour, 6);
    SelectOnSurface(neighbour);
    EXPECT_TRUE(ShownAfterPages([&] {
        return a76.mGainReductionNeedle->GetMeterLevelProperty() < reduction &&
               a76.mOutputNeedle->GetMeterLevelProperty() == dB(0) + cNeedleOffset;
    })) << a76.mGainReductionNeedle->GetMeterLevelProperty()
        << " " << a76.mOutputNeedle->GetMeterLevelProperty();
}
