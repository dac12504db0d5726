#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class RoutingManagerTest : public cChannelModelFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // 8 mono and 2 stereo groups, 4 mono and 2 stereo FX sends, 8 mono
        // auxes, stereo LR mains, 4 mono matrices.
        mConfiguration.mMixer.mNumberOfMonoGroups = 8;
        mConfiguration.mMixer.mNumberOfStereoGroups = 2;
        mConfiguration.mMixer.mNumberOfMonoFXSends = 4;
        mConfiguration.mMixer.mNumberOfStereoFXSends = 2;
        mConfiguration.mMixer.mNumberOfMonoAuxes = 8;
        mConfiguration.mMixer.mMainMixMode = eMainMixLR;
        mConfiguration.mMixer.mMainLRStereo = true;
        mConfiguration.mMixer.mNumberOfMonoMatrices = 4;
        mConfiguration.mMixer.mNumberOfPAFLs = 1;
        BuildModel();
        mRouting.RefreshMixConfig();
        mAfterNewMixer = [this](const sMixerConfigurationSettings&) { mRouting.RefreshMixConfig(); };
    }
    cChannel* Input(int n) const { return mChannels->GetAllInputChannels()[n]; }
    cChannel* Strip(eChannelStripType type, int n) const { return mChannels->GetChannel(type, UBYTE(n)); }
    // The aux whose bus number is bus.
    cChannel* AuxOnBus(int bus) const
    {
        for (cChannel* aux : mChannels->GetChannels(eChannelStripMonoAux))
            if (aux && aux->GetBusNumber() == bus)
                return aux;
        return nullptr;
    }

    cRoutingManager mRouting;
};

template<typename tFamily>
::testing::AssertionResult IsParameter(UWORD method, tFamily family, int bus, int index)
{
    const auto decoded = ParameterFamily::Decode<tFamily>(method);
    const auto& a = decoded.mAddress;
    if (decoded && a.mFamily == family && a.mBus == bus && a.mIndex == index)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "method 0x" << std::hex << method << std::dec << " decodes to family "
                                         << int(a.mFamily) << " bus " << int(a.mBus) << " index " << int(a.mIndex);
}
} // namespace

// The parameters a pair of channels links to: the record's base plus the
// pair's offset, on the mixer object of the record's second side; each is
// the mixer's own parameter for those two channels.
TEST_F(RoutingManagerTest, SendsAndMembershipsLandOnTheMixersOwnParameters)
{
    // The auxes on the first buses (a bus is a mix number).
    sMixerConfigurationSettings auxesFirst = mConfiguration.mMixer;
    auxesFirst.mNumberOfMonoGroups = 0;
    auxesFirst.mNumberOfStereoGroups = 0;
    auxesFirst.mNumberOfMonoFXSends = 0;
    NewMixer(auxesFirst);
    cChannel* aux3 = AuxOnBus(3);
    ASSERT_NE(aux3, nullptr);
    cChannel* dca2 = mChannels->GetDCAChannels()[2];
    const auto monitors = mChannels->GetMonitorChannels();
    cChannel* wedge = monitors[0];
    cChannel* iem = monitors[1];

    struct sRow
    {
        cChannel* mFrom;
        cChannel* mTo;
        int mSlot;
        int mOffset;
        const char* mMixer;
    };
    const std::vector<sRow> rows = {
        {Input(5), aux3, 2, 5 * 64 + 3, "Input Mixer"},
        {Input(10), dca2, 18, 2 + 10 * 32, "Input Mixer"},
        {Input(7), wedge, 25, 7, "Input Mixer"},
        {Input(7), iem, 25, 135, "Input Mixer"},
    };
    for (const sRow& row : rows)
    {
        const sRoutingParams info = mRouting.GetRoutingInfo(row.mFrom, row.mTo);
        EXPECT_EQ(cRoutingManager::Slot(sRoutingParams::Translate(row.mFrom->GetChannelStripType()),
                                        sRoutingParams::Translate(row.mTo->GetChannelStripType())),
                  row.mSlot);
        std::string mixer;
        EXPECT_EQ(info.GetParamOffset(row.mFrom, row.mTo, &mixer), row.mOffset) << row.mSlot;
        // Either order gives the same offset.
        EXPECT_EQ(info.GetParamOffset(row.mTo, row.mFrom), row.mOffset) << row.mSlot;
        EXPECT_EQ(mixer, row.mMixer);
    }

    // The numbers, and what the engine's input mixer calls them.
    const sRoutingParams send = mRouting.GetRoutingInfo(Input(5), aux3);
    const int sendOffset = send.GetParamOffset(Input(5), aux3);
    EXPECT_EQ(send.mAssignBase + sendOffset, 0x5B43);
    EXPECT_TRUE(IsParameter(UWORD(send.mAssignBase + sendOffset), InputMixerProtocol::eAuxOn, 5, 3));
    EXPECT_TRUE(IsParameter(UWORD(send.mLevelBase + sendOffset), InputMixerProtocol::eSendLevel, 5, 3));
    EXPECT_TRUE(IsParameter(UWORD(send.mPrePostBase + sendOffset), InputMixerProtocol::eAuxPre, 5, 3));
    EXPECT_TRUE(IsParameter(UWORD(send.mPanBase + sendOffset), InputMixerProtocol::eAuxPan, 5, 3));

    // The same by the record's families, as the send links them.
    struct sBlock
    {
        const ParameterLink::sFamily& mFamily;
        InputMixerProtocol::eFamily mNamed;
        int mPayload;
    };
    const sBlock blocks[] = {{send.mAssign, InputMixerProtocol::eAuxOn, 1},
                             {send.mLevel, InputMixerProtocol::eSendLevel, 2},
                             {send.mPrePost, InputMixerProtocol::eAuxPre, 1},
                             {send.mPan, InputMixerProtocol::eAuxPan, 2}};
    for (const sBlock& block : blocks)
    {
        const ParameterLink::sAddress address = ParameterLink::AtOffset("Input Mixer", block.mFamily, sendOffset);
        EXPECT_EQ(address.mFamily, int(block.mNamed));
        EXPECT_EQ(address.mBus, 5);
        EXPECT_EQ(address.mIndex, 3);
        EXPECT_EQ(address.mPayload, block.mPayload);
        EXPECT_EQ(address.mMethod, ParameterFamily::Method(block.mNamed, 5, 3));
    }

    const sRoutingParams dca = mRouting.GetRoutingInfo(Input(10), dca2);
    EXPECT_EQ(dca.mAssignBase + dca.GetParamOffset(Input(10), dca2), 0xDB42);
    EXPECT_TRUE(IsParameter(UWORD(0xDB42), InputMixerProtocol::eInDCAGroup, 10, 2));
    EXPECT_EQ(dca.mLevelBase, 0);

    const sRoutingParams monitor = mRouting.GetRoutingInfo(Input(7), iem);
    EXPECT_TRUE(IsParameter(UWORD(monitor.mAssignBase + 7), InputMixerProtocol::eWedgeOn, 7, 0));
    EXPECT_TRUE(IsParameter(UWORD(monitor.mAssignBase + 135), InputMixerProtocol::eIEMOn, 7, 0));
    // The monitors' block runs from the wedge switches on into the IEM's.
    EXPECT_EQ(ParameterLink::AtOffset("Input Mixer", monitor.mAssign, 135).mFamily, int(InputMixerProtocol::eIEMOn));
    EXPECT_EQ(ParameterLink::AtOffset("Input Mixer", monitor.mAssign, 135).mBus, 7);

    // A matrix in a DCA, the wedge and the IEM over a mix, an FX send and an FX return.
    cChannel* group = Strip(eChannelStripMonoMatrix, 1);
    cChannel* fxSend = Strip(eChannelStripStereoFXSend, 1);
    cChannel* fxReturn = mChannels->GetAllFXReturnChannels()[6];
    ASSERT_TRUE(group && fxSend);
    const int unit = fxSend->GetFXUnitNumber();
    const auto method = [this](cChannel* a, cChannel* b) {
        const sRoutingParams info = mRouting.GetRoutingInfo(a, b);
        return UWORD(info.mAssignBase + info.GetParamOffset(a, b));
    };
    EXPECT_TRUE(IsParameter(method(group, dca2), MixMixerProtocol::eDCAAssign, group->GetChannelNumber(), 2));
    EXPECT_TRUE(IsParameter(method(group, iem), MixMixerProtocol::eIEM, group->GetChannelNumber(), 0));
    EXPECT_TRUE(IsParameter(method(fxSend, dca2), FXSendMixerProtocol::eDCAAssign, unit, 2));
    EXPECT_TRUE(IsParameter(method(fxSend, wedge), FXSendMixerProtocol::eWedge, unit, 0));
    EXPECT_TRUE(IsParameter(method(fxSend, iem), FXSendMixerProtocol::eIEM, unit, 0));
    EXPECT_TRUE(IsParameter(method(fxReturn, iem), FXReturnMixerProtocol::eIEMOn, 6, 0));
    EXPECT_TRUE(IsParameter(method(fxReturn, aux3), FXReturnMixerProtocol::eAuxOn, 6, 3));
}

// Pairs without a routing get the default record; a copy owns no
// alternative; the mains' alternative follows the main mix mode.
TEST_F(RoutingManagerTest, RecordsAndTheMainsAlternative)
{
    for (const auto& pair :
         {std::make_pair(Input(0), mChannels->GetMIDIStripChannels()[0]), std::make_pair(Input(0), Input(1))})
    {
        const sRoutingParams info = mRouting.GetRoutingInfo(pair.first, pair.second);
        EXPECT_EQ(info.mAssignBase + info.mLevelBase + info.mPrePostBase + info.mPanBase, 0);
        EXPECT_EQ(info.mFirstType, sRoutingParams::ROUTING_NONE);
    }
    const sRoutingParams toMain = mRouting.GetRoutingInfo(Input(3), nullptr);
    EXPECT_EQ(toMain.mAssignBase, 0x3080);
    EXPECT_EQ(toMain.mAlternative, nullptr);
    EXPECT_NE(mRouting.GetRecord(22).mAlternative, nullptr);
    // A null side stands for the main: the input's own number.
    std::string mixer;
    EXPECT_EQ(toMain.GetParamOffset(Input(3), nullptr, &mixer), 3);
    EXPECT_EQ(mixer, "Input Mixer");

    // Main mix mode 3, main-stereo flag clear: main 2 is the mono main.
    sMixerConfigurationSettings mixer3 = mConfiguration.mMixer;
    mixer3.mMainMixMode = eMainMixLRM;
    mixer3.mMainLRStereo = false;
    NewMixer(mixer3);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), Strip(eChannelStripMain, 2)).mAssignBase, 0x3100);
    EXPECT_EQ(mRouting.GetRoutingInfo(Strip(eChannelStripMain, 2), Input(3)).mAssignBase, 0x3100);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), Strip(eChannelStripMain, 0)).mAssignBase, 0x3080);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), Strip(eChannelStripMain, 1)).mAssignBase, 0x3080);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), nullptr).mAssignBase, 0x3080);
    const sRoutingParams groupToMono =
        mRouting.GetRoutingInfo(Strip(eChannelStripMonoGroup, 0), Strip(eChannelStripMain, 2));
    EXPECT_EQ(groupToMono.mAssignBase, 0x20C0);
    EXPECT_EQ(groupToMono.mLevelBase, 0);

    // With the flag set, the mono main takes the alternative, the stereo one not.
    mixer3.mMainLRStereo = true;
    NewMixer(mixer3);
    cChannel* stereoMain = nullptr;
    cChannel* monoMain = nullptr;
    for (cChannel* main : mChannels->GetChannels(eChannelStripMain))
        if (main)
            (main->IsStereo() ? stereoMain : monoMain) = main;
    ASSERT_TRUE(stereoMain && monoMain);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), monoMain).mAssignBase, 0x3100);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), stereoMain).mAssignBase, 0x3080);
    EXPECT_EQ(mRouting.GetRoutingInfo(mChannels->GetAllFXReturnChannels()[0], monoMain).mAssignBase, 0x1840);

    // Any other mode: never the alternative.
    sMixerConfigurationSettings lcr = mixer3;
    lcr.mMainMixMode = eMainMixLCR;
    lcr.mMainLRStereo = false;
    NewMixer(lcr);
    EXPECT_EQ(mRouting.GetRoutingInfo(Input(3), Strip(eChannelStripMain, 2)).mAssignBase, 0x3080);
}

// Which strip types route into, out of and under each routing type.
TEST_F(RoutingManagerTest, RelevantChannelTypes)
{
    using L = QList<eChannelStripType>;
    const L inputAndReturn{eChannelStripInput, eChannelStripFXReturn};
    const L intoBus{eChannelStripInput, eChannelStripFXReturn, eChannelStripMonoGroup, eChannelStripStereoGroup};
    const L matrices{eChannelStripMonoMatrix, eChannelStripStereoMatrix};
    const L members{eChannelStripInput,   eChannelStripFXReturn,   eChannelStripMonoGroup,   eChannelStripStereoGroup,
                    eChannelStripMonoAux, eChannelStripStereoAux,  eChannelStripMonoFXSend,  eChannelStripStereoFXSend,
                    eChannelStripMain,    eChannelStripMonoMatrix, eChannelStripStereoMatrix};
    const L outOfChannels{eChannelStripMain,       eChannelStripMonoFXSend, eChannelStripStereoFXSend,
                          eChannelStripMonoAux,    eChannelStripStereoAux,  eChannelStripMonoGroup,
                          eChannelStripStereoGroup};
    const L outOfGroup{eChannelStripMonoMatrix, eChannelStripStereoMatrix, eChannelStripMain,
                       eChannelStripMonoFXSend, eChannelStripStereoFXSend, eChannelStripMonoAux,
                       eChannelStripStereoAux};

    struct sRow
    {
        sRoutingParams::eChannelType mType;
        L mIn, mOut, mDCA;
    };
    const std::vector<sRow> rows = {
        {sRoutingParams::ROUTING_INPUT, {}, outOfChannels, {}},
        {sRoutingParams::ROUTING_FX_RETURN, {}, outOfChannels, {}},
        {sRoutingParams::ROUTING_GROUP, inputAndReturn, outOfGroup, {}},
        {sRoutingParams::ROUTING_AUX, intoBus, matrices, {}},
        {sRoutingParams::ROUTING_FX_SEND, intoBus, {}, {}},
        {sRoutingParams::ROUTING_MAIN, intoBus, matrices, {}},
        {sRoutingParams::ROUTING_MATRIX,
         {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux, eChannelStripStereoAux,
          eChannelStripMain},
         {},
         {}},
        {sRoutingParams::ROUTING_DCA, {}, {}, members},
        {sRoutingParams::ROUTING_MONITOR, {}, {}, members},
        {sRoutingParams::ROUTING_NONE, {}, {}, {}},
        {sRoutingParams::ROUTING_MIX, {}, {}, {}},
    };
    for (const sRow& row : rows)
    {
        EXPECT_EQ(mRouting.GetRelevantChannelTypesIn(row.mType), row.mIn) << row.mType;
        EXPECT_EQ(mRouting.GetRelevantChannelTypesOut(row.mType), row.mOut) << row.mType;
        EXPECT_EQ(mRouting.GetRelevantChannelTypesDCA(row.mType), row.mDCA) << row.mType;
    }
    EXPECT_EQ(mRouting.GetRelevantChannels(sRoutingParams::ROUTING_NONE), nullptr);
    EXPECT_EQ(mRouting.GetRelevantChannels(sRoutingParams::ROUTING_INPUT)[7], 18);
    EXPECT_EQ(sRoutingParams::ChannelTypeToStripType(sRoutingParams::ROUTING_MONITOR),
              (L{eChannelStripStereoIEM, eChannelStripMonoWedge}));
    EXPECT_EQ(sRoutingParams::Translate(eChannelStripMIDI), sRoutingParams::ROUTING_NONE);
    // Both matrices read the same either way round.
    for (int a = 0; a < sRoutingParams::cNumberOfRoutingTypes; ++a)
        for (int b = 0; b < sRoutingParams::cNumberOfRoutingTypes; ++b)
        {
            EXPECT_EQ(cRoutingManager::cRoutingMatrix[a][b], cRoutingManager::cRoutingMatrix[b][a]) << a << "," << b;
            EXPECT_EQ(cRoutingManager::cRoutingMatrix2[a][b], -cRoutingManager::cRoutingMatrix2[b][a]) << a << "," << b;
        }
}
