// The gate tab in the processing world: its layout at both scales, the gate
// and ducker layouts (a change while hidden applied at the next show), values
// both ways between its boxes and the selector lite, the graph and the meters
// following the selector and the repeater, channel changes and permissions.

#include "cDynamicsWorld.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "../TableChecks.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cChannelSelectionView.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"
#include "TouchScreen/Forms/Processing/cSideChainSelectPopup.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace ColourProbe;
// Each test gets a fresh form on the world's services. The tests play the surface through
// mSelector and mRepeater, let the events run with Settle, and then read what the form shows.
class GateForm : public cDynamicsWorldFixture
{
protected:
    void SetUp() override
    {
        cDynamicsWorldFixture::SetUp();
        // The base SetUp has to come first, because the form is built on mServices. It gets no
        // parent, so TearDown has to delete it.
        mGate = new cGateForm(mServices, nullptr);
        mGate->show();
        Settle();
    }
    void TearDown() override
    {
        // The form goes before the base takes down the services it was built on. If a test has
        // already destroyed it, the QPointer reads null and the delete does nothing.
        delete mGate.data();
        cDynamicsWorldFixture::TearDown();
    }
    // Edges scaled, as the layout scales them.
    QRect Scaled(int x, int y, int w, int h) const
    {
        // QRect takes its bottom right corner as the last pixel inside, hence the -1. At scale
        // 1.5, x 10 and width 280 give edges 15 and 435, so the last column is 434 and the width
        // 420. Scaling edges instead of sizes keeps neighbours that share an edge from rounding
        // apart.
        return QRect(QPoint(At(x), At(y)), QPoint(At(x + w) - 1, At(y + h) - 1));
    }
    QPoint ScaledAt(int x, int y) const { return QPoint(At(x), At(y)); }
    void SetType(UBYTE type)
    {
        // The type arrives as it would from the surface, through the selector. Without the Settle
        // a test would read the form before the change had reached it.
        mSelector->SetByte(GateSelector::cType, type);
        Settle();
    }

    QPointer<cGateForm> mGate;
};
} // namespace

namespace
{
// The cases of GateForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class GateFormBehaviour : public GateForm
{
};
} // namespace

// Every GateForm case runs twice, at 1.0 and at 1.5, so the numbers in the cases are design units
// that have to go through At, Scaled or ScaledAt.
INSTANTIATE_TEST_SUITE_P(Scales, GateForm, ::testing::Values(1.0, 1.5));
// The derived fixture is a test suite of its own and needs its own instantiation; the one above
// does not cover its cases.
INSTANTIATE_TEST_SUITE_P(DesignScale, GateFormBehaviour, ::testing::Values(1.0));

TEST_P(GateForm, PanelsAndControlsStandWhereTheLayoutSays)
{
    EXPECT_EQ(mGate->objectName(), QString("GateForm"));
    EXPECT_EQ(mGate->mHelpKey, QString("Gate"));
    EXPECT_EQ(mGate->size(), QSize(At(790), At(560)));
    // The panels keep a margin of 10 and a gap of 6: this one ends at 10 + 280 = 290 and the gate
    // panel starts at 296; it ends below at 395 and the bottom panel starts at 401. Changing one
    // size means moving its neighbours too.
    EXPECT_EQ(mGate->GetSideChainPanel()->geometry(), Scaled(10, 10, 280, 385));
    EXPECT_EQ(mGate->GetGatePanel()->geometry(), Scaled(296, 10, 484, 385));
    EXPECT_EQ(mGate->GetBottomPanel()->geometry(), Scaled(10, 401, 770, 149));
    EXPECT_EQ(mGate->GetSideChainGraph()->geometry(), Scaled(10, 130, 262, 180));
    // pos() is relative to the parent widget, so the numbers of two controls can be compared only
    // when both stand in the same panel.
    EXPECT_EQ(mGate->GetHPFBox()->pos(), ScaledAt(30, 325));
    EXPECT_EQ(mGate->GetLPFBox()->pos(), ScaledAt(170, 325));
    EXPECT_EQ(mGate->GetHistogram()->geometry(), Scaled(320, 30, 305, 60));
    // The histogram runs from 320 to 625, so its middle is 472.5. Half of the button's 110 taken
    // off gives 417.5, kept as 417.
    EXPECT_EQ(mGate->GetLibraryButton()->pos(), ScaledAt(417, 104)) << "centred under the histogram";
    EXPECT_EQ(mGate->GetGateGraph()->geometry(), Scaled(53, 110, 260, 260));
    EXPECT_EQ(mGate->GetThresholdComponent()->pos(), ScaledAt(380, 207));
    EXPECT_EQ(mGate->GetAttackComponent()->pos(), ScaledAt(33, 20));
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QString("Gate"));
    // The rest of the layout, entry by entry, with its captions and looks.
    const char* grey = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
    // The source button and both switches sit inside a labelled component. That component carries
    // the place, the object name and the caption, so the table checks their parentWidget(); their
    // own sizes are checked below.
    ExpectPlacedAsDesigned(
        {
            {mGate->GetSideChainPanel(), {"SideChainFilterPanel", 10, 10, 280, 385, grey, nullptr}},
            {mGate->GetGatePanel(), {"GatePanel", 296, 10, 484, 385, grey, nullptr}},
            {mGate->GetBottomPanel(), {"BottomPanel", 10, 401, 770, 149, grey, nullptr}},
            {mGate->GetSourceButton()->parentWidget(),
             {"SideChainSourceCombo", 30, 5, 220, 55, nullptr, "Side Chain Source"}},
            {mGate->GetSideChainInOutSwitch()->parentWidget(),
             {"SCInOutLabeledComponent", 105, 70, 70, 60, nullptr, "Filter"}},
            {mGate->GetHPFBox(), {"SCFHPTextField", 30, 325, 80, 40, nullptr, nullptr}},
            {mGate->GetLPFBox(), {"SCFLPTextField", 170, 325, 80, 40, nullptr, nullptr}},
            {mGate->GetDuckerLogo(), {"ducker logo", 30, 20, 200, 40, nullptr, nullptr}},
            {mGate->GetThresholdComponent(), {"GateThresholdLabeledComponent", 380, 207, 82, 62, nullptr, "Threshold"}},
            {mGate->GetDepthComponent(), {"GateDepthLabeledComponent", 380, 300, 82, 62, nullptr, "Depth"}},
            {mGate->GetGainReductionMeter(), {"GainReductionMeter", 320, 110, 16, 260, nullptr, nullptr}},
            {mGate->GetSideChainMeter(), {"SideChainOutputMeter", 30, 110, 16, 260, nullptr, nullptr}},
            {mGate->GetAttackComponent(), {"GateAttackLabeledComponent", 33, 20, 82, 62, nullptr, "Attack"}},
            {mGate->GetHoldComponent(), {"GateHoldLabeledComponent", 143, 20, 82, 62, nullptr, "Hold"}},
            {mGate->GetReleaseComponent(), {"GateReleaseLabeledComponent", 253, 20, 82, 62, nullptr, "Release"}},
            {mGate->GetInOutSwitch()->parentWidget(), {"GateInOutLabeledComponent", 670, 30, 70, 60, nullptr, "Gate"}},
            {mGate->GetLibraryButton(), {"library button", 417, 104, 110, 30, "MOMENTARY_GREEN", "Library"}},
        },
        Scale());
    // The width of 55 becomes 82.5 at scale 1.5, so here the way of rounding decides the pixel.
    // The expectation therefore uses ScaleRounded for it, while 30 comes out as a whole 45.
    const QSize switchSize(cZEMScreenScaling::ScaleRounded(55), At(30));
    EXPECT_EQ(mGate->GetSideChainInOutSwitch()->size(), switchSize);
    EXPECT_EQ(mGate->GetInOutSwitch()->size(), switchSize);
    EXPECT_EQ(mGate->GetSourceButton()->size(), QSize(At(200), At(30)));
    EXPECT_EQ(mGate->GetHPFBox()->size(), QSize(At(80), At(40)));
    EXPECT_TRUE(HasSwitchLook(mGate->GetSourceButton(), QStringLiteral("MOMENTARY_DEFAULT")));
    EXPECT_TRUE(HasSwitchLook(mGate->GetSideChainInOutSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(mGate->GetInOutSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));
    // The value boxes' ranges, in words.
    ExpectDriverRanges(mGate, {{"Gate Side Chain HPF TFT Edit Box", 10699, 47406},
                               {"Gate Side Chain LPF TFT Edit Box", 22611, 56622},
                               {"Gate Attack Edit Box", 10123, 32633},
                               {"Gate Release Edit Box", 23832, 35747},
                               {"Gate Threshold Gain Edit Box", 14336, 35840},
                               {"Gate Gain Edit Box", 32768, 48128},
                               {"Gate Hold Edit Box", 23832, 39912}});
    // The form starts as a gate, so the ducker logo exists and has its place in the table above
    // but stays hidden until the type changes.
    EXPECT_FALSE(mGate->GetDuckerLogo()->isVisible());
    EXPECT_FALSE(mGate->GetSideChainPopup()->isVisible());
    EXPECT_EQ(mGate->GetSelectorName(), std::string("Control Surface Channel Selector Lite"))
        << "no discovery object here: the name without prefix";
    // The picture is taken after the call that brings the form up to date for showing, so it holds
    // what a user would see.
    mGate->AboutToShowForm();
    EXPECT_TRUE(Gallery::Save(Grab(mGate), "TouchScreenGallery", "GateForm" + Suffix()));
}

TEST_P(GateForm, TheDuckerLayoutComesAtOnceWhenShown_AndAtTheNextShowWhenHidden)
{
    // Hidden: the watcher hears, the panel waits.
    SetType(1);
    // SetUp has already called show(), yet the form still counts as hidden: AboutToShowForm is
    // what makes it take over the type. Until then the watcher holds 1 while the form keeps 0 and
    // its gate layout.
    EXPECT_EQ(mGate->GetTypeWatcher()->GetGateTypeValue(), 1);
    EXPECT_EQ(mGate->GetGateType(), 0);
    EXPECT_EQ(mGate->GetThresholdComponent()->pos(), ScaledAt(380, 207));
    mGate->AboutToShowForm();
    EXPECT_EQ(mGate->GetGateType(), 1);
    // A control and its place in the ducker layout, in design units; ScaledAt turns the place into
    // pixels in the loop. The object name is printed on a mismatch, since all entries share one
    // expectation.
    struct sPlace
    {
        QWidget* mWidget;
        QPoint mAt;
    } const places[] = {
        {mGate->GetThresholdComponent(), {60, 315}}, {mGate->GetDepthComponent(), {180, 315}},
        {mGate->GetAttackComponent(), {350, 70}},    {mGate->GetHoldComponent(), {350, 160}},
        {mGate->GetReleaseComponent(), {350, 250}},
    };
    for (const sPlace& p : places)
        EXPECT_EQ(p.mWidget->pos(), ScaledAt(p.mAt.x(), p.mAt.y())) << p.mWidget->objectName().toStdString();
    // The graph shrinks from 260 to 220 and moves up from 110 to 85, and both meters take the same
    // top and height. The gain reduction meter stays 7 to the right of the graph: 53 + 220 + 7 =
    // 280 here, 53 + 260 + 7 = 320 in the gate layout.
    EXPECT_EQ(mGate->GetGateGraph()->geometry(), Scaled(53, 85, 220, 220));
    EXPECT_EQ(mGate->GetGainReductionMeter()->geometry(), Scaled(280, 85, 16, 220));
    EXPECT_EQ(mGate->GetSideChainMeter()->geometry(), Scaled(30, 85, 16, 220));
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QString("Ducker"));
    EXPECT_TRUE(mGate->GetDuckerLogo()->isVisible());
    EXPECT_TRUE(Gallery::Save(Grab(mGate), "TouchScreenGallery", "GateFormDucker" + Suffix()));

    // Shown: at once; an unknown type is traced and changes nothing.
    cTraceCapture traces;
    // The capture has to exist before the type is sent, or the trace would be missed. The label
    // still reading Ducker shows that the last known layout stays.
    SetType(2);
    EXPECT_TRUE(traces.Contains("Unhandled eGateType 2"));
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QString("Ducker"));
    // No AboutToShowForm follows this time: the form is already shown, so the way back to the gate
    // layout has to happen on the type change alone.
    SetType(0);
    EXPECT_EQ(mGate->GetInOutLabel()->GetText(), QString("Gate"));
    EXPECT_EQ(mGate->GetGateGraph()->geometry(), Scaled(53, 110, 260, 260));
    EXPECT_FALSE(mGate->GetDuckerLogo()->isVisible());
}

TEST_P(GateForm, ABoxMovedSetsTheSelector_ASelectorValueMovesBoxAndGraph)
{
    mGate->AboutToShowForm();
    // The selected channel's threshold arrives: box and graph follow.
    const UWORD minus20 = GainToUWORD(-20 * 256);
    mSelector->SetWord(GateSelector::cThreshold, minus20);
    mSelector->SetWord(GateSelector::cDepth, GainToUWORD(40 * 256));
    Settle();
    // The box may take its new text later than the Settle, so the test polls for it. The text
    // itself is printed if it never comes.
    EXPECT_TRUE(WaitUntil([&]() { return mGate->GetThresholdBox()->GetText().contains("-20.0"); }))
        << mGate->GetThresholdBox()->GetText().toStdString();
    // The graph holds floats in dB, so the comparison allows 0.1 around the value sent.
    EXPECT_NEAR(mGate->GetGateGraph()->Graph()->GetThreshold(), -20.0f, 0.1f);
    EXPECT_NEAR(mGate->GetGateGraph()->Graph()->GetDepth(), 40.0f, 0.1f);

    // A drag on the box sends the new value to the selector.
    cValueWidget* box = mGate->GetThresholdBox();
    DragUp(box);
    Settle();
    // The test asks for a strictly greater word, so a mere echo of the value that arrived would
    // not pass. How far the drag goes is left open, as it depends on the widget's pixels.
    const int sent = mSelector->LastWord(GateSelector::cThreshold);
    EXPECT_GT(sent, int(minus20)) << "dragged up, a higher threshold";

    // The switches: gate out draws the graph bypassed and greys the meter.
    mSelector->SetByte(GateSelector::cIn, 1);
    Settle();
    EXPECT_TRUE(mGate->GetInOutSwitch()->GetIsOn());
    // The byte is taken as it comes: a 1 in cSideChainBypass shows the filter switch on, without
    // inversion.
    mSelector->SetByte(GateSelector::cSideChainBypass, 1);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return mGate->GetSideChainInOutSwitch()->GetIsOn(); }));
}

TEST_P(GateFormBehaviour, MetersShowTheRepeatersLevels)
{
    mRepeater->SetLevel(DynamicsMeters::cGateSideChain, -6 * 256);
    // The gain reduction is written as raw bytes, high byte first: -3 * 256 is -768, or 0xFD00 as
    // a word, so the bytes are 0xFD and 0x00, followed by a third byte of 0.
    mRepeater->Set(DynamicsMeters::cGateGainReduction, {UBYTE(UWORD(-3 * 256) >> 8), UBYTE(-3 * 256), 0});
    Settle();
    // The side chain meter is only asked to rise above -32767, not to show exactly -1536. The gain
    // reduction below has to match to the step, which also proves that the two bytes are joined
    // with the right sign.
    EXPECT_TRUE(WaitUntil([&]() { return mGate->GetSideChainMeter()->GetMeterLevelProperty() > -32767; }));
    EXPECT_TRUE(WaitUntil([&]() { return mGate->GetGainReductionMeter()->GetMeterLevelProperty() == -3 * 256; }))
        << mGate->GetGainReductionMeter()->GetMeterLevelProperty();
}

TEST_P(GateFormBehaviour, OnlyInputChannelsAreFollowed_AndTheirDynamicsPermissionBlocks)
{
    EXPECT_FALSE(mGate->GetPermissionBlock()->GetBlockingEnabled()) << "no channel yet";
    // Channel numbers count from 0, so this is the third input.
    cChannel* input = Channel(eChannelStripInput, 2);
    ASSERT_NE(input, nullptr);
    mGate->ChangeChannel(input);
    EXPECT_EQ(mGate->GetChannel(), input);
    EXPECT_EQ(mGate->GetPermissionBlock()->GetPermission(), eUserPermissionInputDynamics);
    EXPECT_FALSE(mGate->GetPermissionBlock()->GetBlockingEnabled());
    // The block follows a withdrawn permission directly, with no channel change and no Settle
    // between.
    mPermissions.Set(eUserPermissionInputDynamics, false);
    EXPECT_TRUE(mGate->GetPermissionBlock()->GetBlockingEnabled());
    // The right is given back first, so that the channels refused below are refused for their type
    // and not for a missing permission.
    mPermissions.Set(eUserPermissionInputDynamics, true);
    // An aux, a DCA and no channel at all are each ignored: the form stays on the last input
    // instead of becoming empty.
    for (cChannel* other :
         {Channel(eChannelStripMonoAux, 0), Channel(eChannelStripDCA, 0), static_cast<cChannel*>(nullptr)})
    {
        mGate->ChangeChannel(other);
        EXPECT_EQ(mGate->GetChannel(), input);
    }
}

// With the holder's channels in the services, as the program gives them, a
// copy the surface has pending marks the gate of the selected input, and not
// on an aux, which has none.
TEST_P(GateFormBehaviour, ACopyPendingMarksTheSelectedInputsGate_ThroughTheHoldersChannels)
{
    // The view lives on this test's stack, while the form lives until TearDown. The services
    // therefore have to let go of it at the end of the test.
    cChannelSelectionView channels(mHolder);
    mServices.SetChannelSelection(&channels);
    auto* highlight = mGate->findChild<cCPRHighlightWidget*>(QStringLiteral("CPRGateHighlightWidget"));
    ASSERT_NE(highlight, nullptr);
    cUICopyPasteResetManager* cpr = mHolder->GetCopyPasteResetManager();
    ASSERT_NE(cpr, nullptr);
    // Plays the surface announcing its pending task: one byte posted to the manager's own handle,
    // then time for the highlight to follow.
    const auto pending = [&](eCopyPasteResetTask task) {
        const UBYTE byte = UBYTE(task);
        Post(cpr->GetHandle(), cUICopyPasteResetManager::cPendingTaskMethod, &byte, 1);
        Settle();
    };

    // The highlight depends on two things, the selected channel and the pending task. The
    // selection is settled and checked first, so a failure further down points to the task.
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 2));
    Settle();
    ASSERT_NE(channels.GetSelectedChannel(), nullptr);
    EXPECT_EQ(channels.GetSelectedChannel()->GetStripKey(), sChannelStripKey(eChannelStripInput, 2));
    pending(COPY_TASK);
    EXPECT_TRUE(highlight->isVisible()) << "copy pending on an input";
    pending(NO_TASK);
    EXPECT_FALSE(highlight->isVisible());

    // The task was cleared before the aux is selected, so the COPY_TASK below is a new
    // announcement and not a leftover from the input.
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripMonoAux, 0));
    Settle();
    EXPECT_EQ(channels.GetSelectedChannel()->GetChannelType(), iUIChannel::MIX_CHANNEL);
    pending(COPY_TASK);
    EXPECT_FALSE(highlight->isVisible()) << "an aux has no gate";
    pending(NO_TASK);
    // Withdrawn before the view goes out of scope; TearDown deletes the form only after that.
    mServices.SetChannelSelection(nullptr);
}

TEST_P(GateFormBehaviour, GraphPointsAndBoxesHandTheRotaryOver)
{
    mGate->AboutToShowForm();
    // A box the rotary took highlights its point; losing it does nothing.
    qRegisterMetaType<cGateGraph::eGateDragPoint>();
    QSignalSpy requests(mGate.data(), &cGateForm::RequestGraphDragPointSelection);
    emit mGate->GetThresholdBox()->ConnectionChanged(true);
    // An assertion and not an expectation, because back() on an empty spy is undefined.
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.back()[0].value<cGateGraph::eGateDragPoint>(), cGateGraph::eGateDragPoint(1));
    // The count staying at 1 shows that a lost rotary sends no request, so the highlighted point
    // is not taken over by a box that was just released.
    emit mGate->GetDepthBox()->ConnectionChanged(false);
    EXPECT_EQ(requests.count(), 1);
    emit mGate->GetDepthBox()->ConnectionChanged(true);
    EXPECT_EQ(requests.back()[0].value<cGateGraph::eGateDragPoint>(), cGateGraph::eGateDragPoint(0));
    QSignalSpy bands(mGate.data(), &cGateForm::RequestSideChainGraphBandSelection);
    // The side chain graph numbers its bands: 0 belongs to the high pass box, and 1, used below,
    // to the low pass box.
    emit mGate->GetHPFBox()->ConnectionChanged(true);
    ASSERT_EQ(bands.count(), 1);
    EXPECT_EQ(bands.back()[0].toInt(), 0);

    // A graph point asks the rotary for its box.
    QSignalSpy threshold(mGate->GetThresholdBox(), &cUserControl::ConnectionRequested);
    QSignalSpy depth(mGate->GetDepthBox(), &cUserControl::ConnectionRequested);
    QSignalSpy lowPass(mGate->GetLPFBox(), &cUserControl::ConnectionRequested);
    // The same numbers hold in both directions: point 1 is the threshold and point 0 the depth, as
    // in the requests above.
    mGate->GraphDragPointSelected(cGateGraph::eGateDragPoint(1));
    EXPECT_EQ(threshold.count(), 1);
    mGate->GraphDragPointSelected(cGateGraph::eGateDragPoint(0));
    EXPECT_EQ(depth.count(), 1);
    mGate->SideChainGraphBandSelected(1);
    EXPECT_EQ(lowPass.count(), 1);
    // Numbers outside the known ones have to be harmless, including a band of -1. The sum of 3 is
    // one request from each of the three valid calls, so any extra request would show.
    mGate->GraphDragPointSelected(cGateGraph::eGateDragPoint(2));
    mGate->SideChainGraphBandSelected(-1);
    EXPECT_EQ(threshold.count() + depth.count() + lowPass.count(), 3) << "other points are ignored";
}

TEST_P(GateFormBehaviour, ABlockedUserLosesTheRotaryOnChannelPermissionAndUserChange)
{
    mGate->ChangeChannel(Channel(eChannelStripInput, 0));
    // The box stays the same object through all the cases below; each case differs only in what
    // happens while the rotary is on it.
    cValueWidget* box = mGate->GetThresholdBox();
    const char* driver = "Gate Threshold Gain Edit Box";
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] { mPermissions.Set(eUserPermissionInputDynamics, false); }))
        << "a permission withdrawn while the box is held";
    mPermissions.Set(eUserPermissionInputDynamics, true);
    // The list given to LogIn names the rights the user lacks, so an empty list is a user who may
    // do everything here. The second argument is the user, now 2 instead of 1.
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] { mPermissions.LogIn({eUserPermissionInputDynamics}, 2); }))
        << "another user without the right";
    // Back to a permitted user before the next case, or the box would be blocked before it could
    // take the rotary.
    mPermissions.LogIn({}, 1);
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] {
        // Taken away unannounced: the next channel change finds it.
        mPermissions.LogIn({eUserPermissionInputDynamics}, 1);
        mGate->ChangeChannel(Channel(eChannelStripInput, 1));
    }));
    mPermissions.LogIn({}, 1);
    // The counterpart to the cases above: a channel change alone does not release the rotary, so
    // the earlier release came from the missing right.
    EXPECT_FALSE(RotaryReleasedWhen(box, driver, [&] { mGate->ChangeChannel(Channel(eChannelStripInput, 0)); }))
        << "a permitted user keeps it";
}
