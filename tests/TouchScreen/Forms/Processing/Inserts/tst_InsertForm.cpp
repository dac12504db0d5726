// The insert pages over the real client patching model and the engine: the
// layout and its names, the selectors and socket ranges, the two sides kept
// of one kind, the proposal applied and unassigned through the channel, the
// dirty test's buttons, and the page following model changes.

#include "../Delays/cDelaysFixture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// Records what the page asks of its unit controls.
class cRecordingUnitControls : public iInsertUnitControls
{
public:
    void FXUnitChanged(int rackIndex) override { mCalls.push_back("fx " + std::to_string(rackIndex)); }
    void DynamicsUnitChanged(int unit) override { mCalls.push_back("skarn " + std::to_string(unit)); }
    void SwitchMode(bool complete, bool assigned) override
    {
        mCalls.push_back(std::string("mode ") + (complete ? "complete" : "-") + (assigned ? " assigned" : ""));
    }
    std::vector<std::string> mCalls;
};

class InsertForm : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] { mForms.clear(); };
    }
    cInsertForm* Make(cChannel::eInsertPoint point = cChannel::INSERT_POINT_A)
    {
        mForms.emplace_back(new cInsertForm(nullptr, point));
        mForms.back()->SetUnitControls(&mUnits);
        BuildLinks();
        return mForms.back().get();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        BuildLinks();
    }
    static void Choose(cListSelectionWidget* selector, int selection)
    {
        cInsertForm::SetSelection(selector, selection);
        Settle();
    }
    // The model's work reaches the engine and comes back.
    void Apply(cInsertForm* form)
    {
        ASSERT_TRUE(form->mApplyButton->isEnabled());
        emit form->mApplyButton->Released();
        BuildLinks();
    }
    cAudioSendReceivePointManager* Points() const { return mHolder->GetAudioSendReceivePointManager(); }

    cRecordingUnitControls mUnits;
    std::vector<std::unique_ptr<cInsertForm>> mForms;
};

TEST_P(InsertForm, LaysOutItsPanelsWithNamesOfItsOwn)
{
    Select(eChannelStripInput, 0);
    cInsertForm* a = Make(cChannel::INSERT_POINT_A);
    cInsertForm* b = Make(cChannel::INSERT_POINT_B);
    EXPECT_TRUE(a->objectName().endsWith(QStringLiteral("InsertForm - A - NULL"))) << a->objectName().toStdString();
    EXPECT_EQ(a->size(), QSize(At(790), At(560)));
    // Each side scaled to a whole pixel.
    const auto near = [this](QRect actual, QRect design) {
        const QRect expected(At(design.x()), At(design.y()), At(design.width()), At(design.height()));
        return std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1 &&
               std::abs(actual.width() - expected.width()) <= 1 && std::abs(actual.height() - expected.height()) <= 1;
    };
    EXPECT_TRUE(near(a->mControlPanel->geometry(), QRect(10, 10, 770, 94)));
    EXPECT_TRUE(near(a->mSendPanel->geometry(), QRect(10, 110, 770, 217)));
    EXPECT_TRUE(near(a->mReturnPanel->geometry(), QRect(10, 333, 770, 217)));
    EXPECT_EQ(a->mInsertLabel->GetText(), QStringLiteral("Insert A"));
    EXPECT_EQ(b->mInsertLabel->GetText(), QStringLiteral("Insert B"));
    for (const char* format :
         {"Insert %1 In Switch", "Insert %1 Level Mode", "Insert %1 Send Left Target Select Driver",
          "Insert %1 Send Right Target Select Driver", "Insert %1 Return Source Select Driver",
          "Insert %1 Send Left Socket Driver", "Insert %1 Send Right Socket Driver", "Insert %1 Return Socket Driver"})
        for (const char* letter : {"A", "B"})
        {
            const QByteArray name = QString::fromLatin1(format).arg(QLatin1String(letter)).toLatin1();
            EXPECT_NE(gRegistryRouter->LookupHandle(name.constData()), KVNet::cNoHandle) << name.constData();
        }
    // Nothing to apply or cancel on an unpatched insert.
    EXPECT_FALSE(a->mApplyButton->isEnabled());
    EXPECT_FALSE(a->mCancelButton->isEnabled());
    EXPECT_TRUE(a->mCancelCross->isHidden());
    EXPECT_EQ(a->mSendLeftTargetSelect->Count(), 13);
    EXPECT_EQ(a->mSendRightTargetSelect->Count(), 10);
    EXPECT_EQ(a->mReturnSourceSelect->Count(), 13);

    a->show();
    Settle();
    const QImage picture = Render(a);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("InsertPage_Sockets") + Suffix()));
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(158, 165, 255)));
}

TEST_P(InsertForm, MonoAndStereoSendsAndReturns)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    EXPECT_EQ(form->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current:"));
    EXPECT_TRUE(form->mCurrentSendRightLabel->isHidden());
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    EXPECT_EQ(form->mSendLeftSocketLabel->GetText(), QStringLiteral("Socket"));
    EXPECT_TRUE(form->mSendRightTargetSelect->isHidden());

    // Stereo: left socket 3 gives right socket 4 at the same location.
    Select(eChannelStripInput, 2);
    EXPECT_EQ(form->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current Left:"));
    EXPECT_FALSE(form->mCurrentSendRightLabel->isHidden());
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    EXPECT_EQ(form->mSendLeftSocketLabel->GetText(), QStringLiteral("Left Socket"));
    EXPECT_EQ(form->mSendRightSocketLabel->GetText(), QStringLiteral("Right Socket"));
    BuildLinks();
    EXPECT_EQ(cInsertForm::SelectionOf(form->mSendRightTargetSelect), int(eSourceTarvexSockets));
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 0);
    EXPECT_EQ(form->SendRightSocketDriver()->GetSelectedData(), 1);

    // A stereo return offers pairs up to the last two sockets.
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    const int sockets = form->ReturnSockets().size();
    ASSERT_GE(sockets, 2);
    form->ReturnSocketDriver()->SetSelectedDataToMax();
    BuildLinks();
    EXPECT_EQ(form->ReturnSocketDriver()->GetSelectedData(), sockets - 2);
    EXPECT_EQ(form->ReturnSocketDriver()->GetText(), QStringLiteral("%1/%2").arg(sockets - 1).arg(sockets));
    const sChannelInsertTargetAndSourcePoints p = form->CreateChannelInsertTargetAndSourcePoints();
    EXPECT_EQ(p.mReturnSourceLeft, form->ReturnSockets()[sockets - 2]->GetSendPoint());
    EXPECT_EQ(p.mReturnSourceRight, form->ReturnSockets()[sockets - 1]->GetSendPoint());
    // The socket status column follows the chosen socket.
    EXPECT_EQ(form->mReturnSocketStatus->GetSocket(), form->ReturnSockets()[sockets - 2]);
}

TEST_P(InsertForm, BothSidesKeepOneKind)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    struct sStep
    {
        cListSelectionWidget* cInsertForm::*mSide;
        int mSelection;
        int mSend;
        int mReturn;
    };
    const sStep steps[] = {
        {&cInsertForm::mSendLeftTargetSelect, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {&cInsertForm::mSendLeftTargetSelect, eSourceUnassigned, eSourceUnassigned, eSourceUnassigned},
        {&cInsertForm::mReturnSourceSelect, eSourceSkarn, eSourceSkarn, eSourceSkarn},
        {&cInsertForm::mReturnSourceSelect, eSourceSurfaceSockets, eSourceUnassigned, eSourceSurfaceSockets},
        {&cInsertForm::mSendLeftTargetSelect, eSourceTarvexSockets, eSourceTarvexSockets, eSourceSurfaceSockets},
        {&cInsertForm::mReturnSourceSelect, eSourceRackFX, eSourceRackFX, eSourceRackFX},
        {&cInsertForm::mSendLeftTargetSelect, eSourceSurfaceSockets, eSourceSurfaceSockets, eSourceUnassigned},
    };
    for (const sStep& step : steps)
    {
        Choose(form->*step.mSide, step.mSelection);
        EXPECT_EQ(cInsertForm::SelectionOf(form->mSendLeftTargetSelect), step.mSend) << step.mSelection;
        EXPECT_EQ(cInsertForm::SelectionOf(form->mReturnSourceSelect), step.mReturn) << step.mSelection;
    }
    // Skarn on a free rack starts at unit 0.
    Choose(form->mSendLeftTargetSelect, eSourceSkarn);
    BuildLinks();
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 0);
    EXPECT_EQ(form->SendLeftSocketDriver()->GetText(), QStringLiteral("1"));
}

TEST_P(InsertForm, ApplyPatchesTheChannelAndTheButtonsFollowTheModel)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    mUnits.mCalls.clear();
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    BuildLinks();
    form->SendLeftSocketDriver()->SetSelectedData(1);
    Choose(form->mReturnSourceSelect, eSourceTarvexSockets);
    BuildLinks();
    form->ReturnSocketDriver()->SetSelectedData(1);
    BuildLinks();
    EXPECT_TRUE(form->mCancelButton->isEnabled());
    // The mode follows the assignment, not the proposal.
    for (const std::string& call : mUnits.mCalls)
        EXPECT_EQ(call.find("mode complete"), std::string::npos) << call;
    form->mInSwitch->SetState(1);
    Apply(form);

    cAudioReceivePoint* target = input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetFirstReceivePoint();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, form->SendLeftSockets()[1]->GetReceivePoint());
    EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint(),
              form->ReturnSockets()[1]->GetSendPoint());
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 0u);
    EXPECT_FALSE(form->mApplyButton->isEnabled());
    EXPECT_FALSE(form->mCancelButton->isEnabled());
    EXPECT_TRUE(form->mUnassignSwitch->isEnabled());
    EXPECT_FALSE(form->mInSwitch->isHidden());
    EXPECT_EQ(mUnits.mCalls.back(), "mode complete assigned");
    EXPECT_EQ(form->mCurrentSendLeftDescription->GetText(), target->GetDescription());
    // Sockets keep the socket mode: panels shown, the level with them.
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
    EXPECT_FALSE(form->mSendPanel->isHidden());
    EXPECT_FALSE(form->mOperatingLevelModeSelect->isHidden());
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InsertSocketAssign"));

    // An edit, then a change made elsewhere: the edit is dropped.
    form->SendLeftSocketDriver()->SetSelectedData(3);
    BuildLinks();
    EXPECT_TRUE(form->mApplyButton->isEnabled());
    sChannelInsertTargetAndSourcePoints elsewhere = form->CreateChannelInsertTargetAndSourcePoints();
    elsewhere.mSendTargetLeft = form->SendLeftSockets()[2]->GetReceivePoint();
    input->SetInserts(elsewhere, cChannel::INSERT_POINT_A);
    BuildLinks();
    EXPECT_EQ(form->SendLeftSocketDriver()->GetSelectedData(), 2);
    EXPECT_FALSE(form->mApplyButton->isEnabled());

    // Confirmed unassign: both sides unpatched, the switch out.
    form->ActionPopupResult(form->mUnassignPopup, eMessageResult(0));
    BuildLinks();
    cAudioReceivePoint* none = input->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetFirstReceivePoint();
    EXPECT_TRUE(!none || none->GetTarget().mTargetType == eAudioTargetInvalid);
    EXPECT_EQ(form->mInSwitch->GetStateProperty(), 1u);
    EXPECT_EQ(form->mInsertBypassedLabel->GetText(), QStringLiteral("Insert Bypassed"));
    EXPECT_FALSE(form->mUnassignSwitch->isEnabled());
    EXPECT_EQ(mUnits.mCalls.back(), "mode -");
}

TEST_P(InsertForm, AHalfMadeAssignmentShowsTheCrossAndCannotBeCancelled)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    cChannel* input = Channel(eChannelStripInput, 0);
    Choose(form->mSendLeftTargetSelect, eSourceTarvexSockets);
    Choose(form->mReturnSourceSelect, eSourceUnassigned);
    BuildLinks();
    sChannelInsertTargetAndSourcePoints half = form->CreateChannelInsertTargetAndSourcePoints();
    ASSERT_NE(half.mSendTargetLeft, Points()->GetInvalidTargetPoint());
    input->SetInserts(half, cChannel::INSERT_POINT_A);
    BuildLinks();
    EXPECT_FALSE(form->mCancelCross->isHidden());
    EXPECT_FALSE(form->mCancelButton->isEnabled());
    EXPECT_EQ(mUnits.mCalls.back(), "mode - assigned");
    // Send unassigned while nothing returns: nothing valid to apply but the clearing.
    Choose(form->mSendLeftTargetSelect, eSourceUnassigned);
    BuildLinks();
    EXPECT_TRUE(form->mApplyButton->isEnabled());
    Apply(form);
    EXPECT_TRUE(form->mCancelCross->isHidden());
}

TEST_P(InsertForm, InsertBIgnoresMixesAndTheStereoPairRefreshes)
{
    Select(eChannelStripInput, 2);
    cInsertForm* b = Make(cChannel::INSERT_POINT_B);
    const QString before = b->mCurrentSendRightDescription->GetText();
    Select(eChannelStripMonoAux, 0);
    EXPECT_EQ(b->mCurrentSendLeftLabel->GetText(), QStringLiteral("Current Left:")) << "still the stereo input's";

    // Back on the stereo input: a report of the right-hand channel's send
    // alone refreshes the page (a pending edit is dropped).
    Select(eChannelStripInput, 2);
    cChannel* right = Channel(eChannelStripInput, 3);
    ASSERT_NE(right, nullptr);
    Choose(b->mSendLeftTargetSelect, eSourceRackFX);
    BuildLinks();
    ASSERT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceRackFX));
    emit right->InsertSendPointUpdated(right);
    Settle();
    EXPECT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceUnassigned));
    EXPECT_EQ(cInsertForm::SelectionOf(b->mReturnSourceSelect), int(eSourceUnassigned));
    // Another channel's report changes nothing.
    Choose(b->mSendLeftTargetSelect, eSourceRackFX);
    cChannel* other = Channel(eChannelStripInput, 0);
    emit other->InsertSendPointUpdated(other);
    Settle();
    EXPECT_EQ(cInsertForm::SelectionOf(b->mSendLeftTargetSelect), int(eSourceRackFX));
}

// A complete Skarn insert gives the page to the unit's controls; a complete
// FX insert keeps the control panel; anything else shows the patch panels.
TEST_P(InsertForm, TheModeFollowsTheCurrentAssignment)
{
    Select(eChannelStripInput, 0);
    cInsertForm* form = Make();
    struct sCase
    {
        bool mComplete;
        bool mAssigned;
        int mKind;
        cInsertForm::eMode mMode;
        bool mControl, mPatch, mLevel;
        const char* mHelp;
    };
    const sCase cases[] = {
        {true, true, 5, cInsertForm::MODE_SKARN, false, false, false, "InsertDynamics"},
        {true, true, 2, cInsertForm::MODE_FX, true, false, false, "InsertFX"},
        {true, true, 3, cInsertForm::MODE_SOCKETS, true, true, true, "InsertSocketAssign"},
        {false, true, 2, cInsertForm::MODE_SOCKETS, true, true, true, "InsertSocketAssign"},
        {false, false, 0, cInsertForm::MODE_SOCKETS, true, true, false, "InsertSocketAssign"},
    };
    for (const sCase& c : cases)
    {
        mUnits.mCalls.clear();
        form->SwitchMode(c.mComplete, c.mAssigned, c.mKind);
        EXPECT_EQ(form->GetMode(), c.mMode) << c.mKind;
        EXPECT_EQ(!form->mControlPanel->isHidden(), c.mControl) << c.mKind;
        EXPECT_EQ(!form->mSendPanel->isHidden(), c.mPatch) << c.mKind;
        EXPECT_EQ(!form->mReturnPanel->isHidden(), c.mPatch) << c.mKind;
        EXPECT_EQ(!form->mOperatingLevelModeSelect->isHidden(), c.mLevel) << c.mKind;
        EXPECT_EQ(form->mHelpKey, QString::fromLatin1(c.mHelp));
        ASSERT_EQ(mUnits.mCalls.size(), 1u);
    }
    // A proposal alone never switches: the Skarn choice keeps the sockets' mode.
    Choose(form->mSendLeftTargetSelect, eSourceSkarn);
    BuildLinks();
    EXPECT_EQ(form->GetMode(), cInsertForm::MODE_SOCKETS);
}

INSTANTIATE_TEST_SUITE_P(Scales, InsertForm, ::testing::Values(1.0, 1.5));
} // namespace
