// The insert page's view of FX inserts made on the program's own FX rack: a
// dual-mono insert (two mono channels in one unit) is unchanged on either
// channel's page; a mono insert whose unit also takes a stereo source, and a
// stereo insert whose unit is fed out of pair, are shown half made.

#include "cInsertFormFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"

#include <array>
#include <functional>

namespace
{
class InsertFXRules : public cInsertFormFixture
{
};

TEST_P(InsertFXRules, DualMonoAndStereoFeedsOfAnFXUnit)
{
    InstallFXRack();
    if (HasFatalFailure())
        return;
    cInsertForm* form = Make();
    // Unit 4: inputs and outputs 6 and 7.
    cAudioReceivePoint* in0 = Points()->GetReceivePoint(eAudioTargetFXUnitInput, 6);
    cAudioReceivePoint* in1 = Points()->GetReceivePoint(eAudioTargetFXUnitInput, 7);
    cAudioSendPoint* out0 = Points()->GetSendPoint(eAudioSourceFXUnitOutput, 6);
    cAudioSendPoint* out1 = Points()->GetSendPoint(eAudioSourceFXUnitOutput, 7);
    cFXUnit* unit = mHolder->GetFXRack()->FXUnitOf(in0->GetParent());
    ASSERT_NE(unit, nullptr);
    // Inputs 1 and 2 mono, 3/4 a stereo pair.
    std::array<cChannel*, 4> inputs{};
    for (UBYTE n = 0; n < inputs.size(); ++n)
    {
        inputs[n] = Channel(eChannelStripInput, n);
        ASSERT_NE(inputs[n], nullptr);
    }
    ASSERT_TRUE(inputs[2]->IsStereo());
    const auto send = [&inputs](int n) { return inputs[size_t(n)]->GetInsertSendPoint(cChannel::INSERT_POINT_A); };
    ASSERT_TRUE(cFXUnit::TreatSourceAsStereo(send(2)->GetSource()));
    ASSERT_FALSE(cFXUnit::TreatSourceAsStereo(send(1)->GetSource()));
    const auto dualMono = [&] {
        Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(inputs[0], inputs[1], cChannel::INSERT_POINT_A));
        BuildLinks();
    };

    struct sCase
    {
        const char* mWhat;
        std::function<void()> mPatch;
        // The channels whose sends feed the unit's inputs, as the patch leaves them.
        int mFeeds[2];
        UBYTE mShown;
        bool mDualMono;
        bool mHalfMade;
    };
    const sCase cases[] = {
        {"dual mono, the channel on the unit's first input", dualMono, {0, 1}, 0, true, false},
        {"dual mono, the channel on the unit's second input", dualMono, {0, 1}, 1, true, false},
        {"mono insert, the other input from a stereo channel",
         [&] {
             dualMono();
             Points()->PerformTasks({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, in1, send(2)}});
             BuildLinks();
         },
         {0, 2},
         0,
         false,
         true},
        {"stereo insert in pair", [&] { Patch(inputs[2], in0, out0, in1, out1); }, {2, 3}, 2, false, false},
        {"stereo insert out of pair", [&] { Patch(inputs[2], in1, out0, in0, out1); }, {3, 2}, 2, false, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The page away on input 5 while the patch is made, then opened on
        // the channel: it reads the settled patch (a change of the paired
        // channel's send alone does not refresh it).
        Select(eChannelStripInput, 4);
        // Every insert of inputs 1 to 4 out.
        for (int n : {0, 1, 2})
            Patch(inputs[size_t(n)], Points()->GetInvalidTargetPoint(), Points()->GetMutedSourcePoint());
        c.mPatch();
        Select(eChannelStripInput, c.mShown);
        // The patch as the model holds it after its own checks.
        ASSERT_EQ(in0->GetSendPoint(), send(c.mFeeds[0]));
        ASSERT_EQ(in1->GetSendPoint(), send(c.mFeeds[1]));
        ASSERT_EQ(unit->CheckIfFXIsDualMonoInsert(), c.mDualMono);
        ASSERT_EQ(form->GetMode(), cInsertForm::MODE_FX);
        ASSERT_EQ(form->GetShownFXUnit(), 3);

        // The page proposes the insert it shows: nothing to apply.
        EXPECT_FALSE(form->mApplyButton->isEnabled());
        EXPECT_EQ(!form->mCancelCross->isHidden(), c.mHalfMade);
        EXPECT_FALSE(form->mCancelButton->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, InsertFXRules, ::testing::Values(1.0));
} // namespace
