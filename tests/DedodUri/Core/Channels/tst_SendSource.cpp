/*
 * Checks how a tap point number sent to the select becomes one of four send sources of the input
 * mixer for a given bus. The select stores the byte, informs subscribers and calls the mixer;
 * mTaps stands in for the mixer and logs those calls. Tests clear the log and the probes before
 * the step they measure, since both keep growing. Building again on the same storage plays a
 * restart, and the last test replaces the recorder with a real cInputMixerDriver.
 */
#include "DedodUri/Core/Channels/cSendSourceSelect.h"
#include "DedodUri/Core/Channels/cSendSourceSelectDriver.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

namespace SendSourceTest
{
// Records what the select asks of the input mixer.
class cSendSourceTapsRecorder : public iAudioCoreMixerDriver
{
public:
    void SetSendSourcePoint(UBYTE mix, eInputMixSendSourceIndex index) override { mCalls.emplace_back(mix, index); }
    // Kept in call order. Tests compare the complete list, so an extra call fails as surely as a
    // missing one.
    std::vector<std::pair<UBYTE, eInputMixSendSourceIndex>> mCalls;
};
}

class SendSource : public cPlainBlockFixture
{
protected:
    // Handed to the driver at construction and expected back as the first half of each recorded
    // pair.
    static constexpr UBYTE cBus = 9;
    static constexpr UWORD P_TAP = cSendSourceSelect::P_TAP_POINT;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        cPlainBlockFixture::TearDown();
    }
    void Build(bool storeOnly = false)
    {
        // Released before the storage is reopened, so the next driver reads the same record from
        // the start. Tests that want a first start call RemoveStorage beforehand.
        mDriver.reset();
        OpenStorage();
        mDriver.reset(
            new cSendSourceSelectDriver("Send Source Select, Mono Aux 03 ", cBus, *mStorage, &mTaps, storeOnly));
        Pump();
    }
    cSendSourceSelect& Select() { return *mDriver->GetSelect(); }
    void Subscribe()
    {
        SubscribeAll(Select(), *mSender, 1);
        SubscribeAll(Select(), *mOther, 1);
        ClearProbes();
        // Building the driver has already applied the stored point once, so that call is dropped
        // along with the probes' messages.
        mTaps.mCalls.clear();
    }
    using tCalls = std::vector<std::pair<UBYTE, eInputMixSendSourceIndex>>;

    SendSourceTest::cSendSourceTapsRecorder mTaps;
    std::unique_ptr<cSendSourceSelectDriver> mDriver;
};

TEST_F(SendSource, TapPoints_MapToTheInputMixersFourTaps)
{
    // Points 0, 3, 4 and 7 have a tap of their own. The numbers between them fall back with a
    // trace, 1 and 2 to post preamp, 5 and 6 to post PEQ, and those above 7 go to post delay under
    // a different trace text.
    const struct
    {
        UBYTE mPoint;
        eInputMixSendSourceIndex mIndex;
        const char* mTrace; // null: none
    } cases[] = {
        {0, eInputMixSendPostPreamp, nullptr},
        {1, eInputMixSendPostPreamp, "Invalid Mix Send Source - Source: 1. Setting to PostPreamp"},
        {2, eInputMixSendPostPreamp, "Invalid Mix Send Source - Source: 2. Setting to PostPreamp"},
        {3, eInputMixSendPostInsertAReturn, nullptr},
        {4, eInputMixSendPostPEQ, nullptr},
        {5, eInputMixSendPostPEQ, "Invalid Mix Send Source - Source: 5. Setting to PostPEQ"},
        {6, eInputMixSendPostPEQ, "Invalid Mix Send Source - Source: 6. Setting to PostPEQ"},
        {7, eInputMixSendPostDelay, nullptr},
        {8, eInputMixSendPostDelay, "Unhandled Mix Send Source - Source: 8"},
        {255, eInputMixSendPostDelay, "Unhandled Mix Send Source - Source: 255"},
    };
    Subscribe();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mPoint));
        cTraceCapture capture;
        mTaps.mCalls.clear();
        ClearProbes();
        Send(Select(), P_TAP, {c.mPoint});
        EXPECT_EQ(mTaps.mCalls, (tCalls{{cBus, c.mIndex}}));
        // Both trace texts contain this phrase, so the line also proves that the four regular
        // points trace nothing.
        EXPECT_EQ(capture.Contains("Mix Send Source"), c.mTrace != nullptr);
        if (c.mTrace)
            EXPECT_TRUE(capture.Contains(c.mTrace));
        // Stored as sent, relayed to the others.
        EXPECT_EQ(Select().GetTapPoint(), c.mPoint);
        EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_TAP, {c.mPoint}}}));
        EXPECT_TRUE(Heard(*mSender).empty());
    }
}

TEST_F(SendSource, FirstStartAppliesPostDelay_RestartAppliesTheStoredPoint)
{
    mDriver.reset();
    RemoveStorage();
    mTaps.mCalls.clear();
    Build();
    EXPECT_EQ(mTaps.mCalls, (tCalls{{cBus, eInputMixSendPostDelay}}));
    // Version 1 and point 7, the default, which maps to the post delay call seen above.
    EXPECT_EQ(Ask(Select(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 7}}));
    // Applying a point at start does not count as a change.
    EXPECT_FALSE(Select().IsChanged());

    Send(Select(), P_TAP, {4});
    mTaps.mCalls.clear();
    // The storage is kept this time, so the new driver must pick up point 4 and not the default 7.
    Build();
    EXPECT_EQ(mTaps.mCalls, (tCalls{{cBus, eInputMixSendPostPEQ}}));
    EXPECT_EQ(Select().GetTapPoint(), 4);
    EXPECT_FALSE(Select().IsChanged());
    cProbeObject late("Late send source subscriber", 1);
    SubscribeAll(Select(), late, 1, true);
    EXPECT_EQ(Heard(late), (std::vector<sHeard>{{P_TAP, {4}}}));
}

TEST_F(SendSource, StoreOnlySelect_StoresAndInformsButNeverCallsTheInputMixer)
{
    mDriver.reset();
    RemoveStorage();
    mTaps.mCalls.clear();
    Build(true);
    Subscribe();
    Send(Select(), P_TAP, {3});
    // Differs from the 3 just sent, since a record with the same point would not be told to
    // subscribers.
    Send(Select(), M_ALL_SET_CURRENT_STORE, {1, 0});
    Send(Select(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    mDriver->Reset();
    EXPECT_TRUE(mTaps.mCalls.empty());
    // Three messages for four actions: Reset adds none.
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_TAP, {3}}, {P_TAP, {0}}, {P_TAP, {7}}}));
    EXPECT_EQ(Select().GetTapPoint(), 7);
}

TEST_F(SendSource, StatusAndDefaults_ApplyInformAndMarkChanged)
{
    Subscribe();
    // A different point is applied and told to everyone; the same one only marks the change.
    Send(Select(), M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_EQ(mTaps.mCalls, (tCalls{{cBus, eInputMixSendPostInsertAReturn}}));
    EXPECT_EQ(Heard(*mSender), (std::vector<sHeard>{{P_TAP, {3}}}));
    EXPECT_TRUE(Select().IsChanged());
    EXPECT_EQ(Ask(Select(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 3}}));
    // This message clears the changed mark. IsChanged can then become true again only through the
    // record sent below.
    Send(Select(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    ClearProbes();
    mTaps.mCalls.clear();
    Send(Select(), M_ALL_SET_CURRENT_STORE, {1, 3});
    EXPECT_TRUE(mTaps.mCalls.empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(Select().IsChanged());
    {
        cTraceCapture capture;
        Send(Select(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
        // The mark was cleared just before, so a refused record must leave both the point at 3 and
        // the mark unset.
        Send(Select(), M_ALL_SET_CURRENT_STORE, {2, 0});
        EXPECT_TRUE(capture.Contains("SetStatus - version mismatch"));
        EXPECT_EQ(Select().GetTapPoint(), 3);
        EXPECT_FALSE(Select().IsChanged());
    }
    // Defaults: post delay, applied and told.
    Send(Select(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mTaps.mCalls, (tCalls{{cBus, eInputMixSendPostDelay}}));
    EXPECT_EQ(Heard(*mOther).back(), (sHeard{P_TAP, {7}}));
    EXPECT_TRUE(Select().IsChanged());
}

TEST_F(SendSource, SafesAndTracking)
{
    Subscribe();
    mDriver->SetRecallFilter(true);
    // The point is still the default 7. Point 0 would map to another tap, so a record that got
    // past the safe would show in the calls, the messages and the reply.
    Send(Select(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0});
    EXPECT_TRUE(mTaps.mCalls.empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_EQ(Ask(Select(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 7}}));
    // Reset clears the safe and loads the default without telling anyone.
    Send(Select(), P_TAP, {0});
    // Clears the relay of the 0 sent above. That 0 also makes the return to 7 visible after Reset.
    ClearProbes();
    mDriver->Reset();
    Pump();
    EXPECT_FALSE(Select().GetRecallFilter());
    EXPECT_EQ(Select().GetTapPoint(), 7);
    EXPECT_TRUE(Heard(*mOther).empty());

    Send(Select(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // With nothing changed since tracking began, the update is refused with an empty payload.
    EXPECT_EQ(Ask(Select(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (sHeard{M_REPLY_FAIL, {}}));
    Send(Select(), P_TAP, {4});
    EXPECT_EQ(Ask(Select(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 4}}));
    Send(Select(), M_CURRENT_STORE_TRACKING_CHANGES, {0});
    // Neither the update already fetched nor the tracking message with 0 clears the mark, so the
    // complete record is returned again.
    EXPECT_EQ(Ask(Select(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 4}}));
}

TEST_F(SendSource, BusBeyondTheMixes_IsTracedAndKept)
{
    // Must exist before the driver, because the trace comes from its construction.
    cTraceCapture capture;
    OpenStorage();
    cSendSourceSelectDriver driver("Send Source Select, Unused 65 ", 64, *mStorage, &mTaps, false);
    EXPECT_TRUE(capture.Contains("MixNumber out of range: 64"));
    EXPECT_EQ(driver.GetBus(), 64);
}

// The audio core's hook hands the tap to the input mixer driver itself.
TEST_F(SendSource, AudioCoreHook_SetsTheInputMixersSendSource)
{
    mDriver.reset();
    RemoveStorage();
    OpenStorage();
    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings inputs;
    cDedodUriSceneSafesOrRecallFilter filter;
    // Declared before the part that is given its address. Locals are destroyed in reverse order,
    // so the mixer outlives the select that calls it.
    cInputMixerDriver inputMixer(*mStorage, nullptr, nullptr, filter, filter, nullptr, configuration, inputs);
    iAudioCoreChannelParts parts;
    std::unique_ptr<iAudioCoreSendSourceSelect> part(
        parts.CreateSendSourceSelect("Send Source Select, Mono Group 01 ", 5, *mStorage, &inputMixer, false));
    // The factory returns an interface, so the cast confirms the concrete type and gives access to
    // the select for sending messages.
    auto* driver = dynamic_cast<cSendSourceSelectDriver*>(part.get());
    ASSERT_NE(driver, nullptr);
    Pump();
    // Fresh storage gives the default point 7, and the mixer already has it before any message is
    // sent.
    EXPECT_EQ(inputMixer.GetSendSourcePoint(5), eInputMixSendPostDelay);
    Send(*driver->GetSelect(), P_TAP, {3});
    EXPECT_EQ(inputMixer.GetSendSourcePoint(5), eInputMixSendPostInsertAReturn);
    Send(*driver->GetSelect(), P_TAP, {0});
    EXPECT_EQ(inputMixer.GetSendSourcePoint(5), eInputMixSendPostPreamp);
    // Set through the interface and read back on the select, which shows that the part forwards
    // it.
    part->SetRecallFilter(true);
    EXPECT_TRUE(driver->GetSelect()->GetRecallFilter());
}
