#include "cEastBlockWorld.h"

#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/cEastIntermediates.h"
#include "TouchScreen/Forms/East/cEastSpecialBlock.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMQtGUIComponents/Graphs/PanWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdio>

namespace EastBlockTest
{
using tBlock = cEastComponentBlock;
const std::string cLite = "Control Surface Channel Selector Lite";
const std::string cGate01 = "Gate, Input Channel 01 - Intermediate";
const std::string cComp01 = "Compressor, Input Channel 01 - Intermediate";

std::string Control(int index, const char* position = "Top")
{
    return "East Page 1 " + std::string(position) + " ParamControl " + std::to_string(index);
}

class EastBlocks : public cEastBlockWorld
{
protected:
    // The model a compressor block's watcher reports, as the network brings it.
    void ReportModel(tBlock& block, UBYTE model)
    {
        Post(block.GetCompressorTypeWatcher()->GetHandle(), cTypeWatcherObject::cTypeMethod, &model, 1);
        Settle();
    }
    // The rebuilds done: the builder's queue worked off and the waits run.
    static bool Rebuilt(tBlock& block)
    {
        return WaitUntil([&] {
            Pump();
            return block.WaitingRebuilds() == 0;
        });
    }
    // A block that follows the selection, rebuilt for a compressor model
    // (none for a negative one); null when the rebuild does not come.
    tBlock* MakeFollowing(eSoftRotaryBlockType type, int model)
    {
        tBlock* block = Make(Block(type, eSoftRotaryFollowSel));
        if (model < 0)
            return block;
        ReportModel(*block, UBYTE(model));
        return Rebuilt(*block) ? block : nullptr;
    }
    void Drag(QWidget* widget, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
};

// Each control's driver linked to what it edits: the selector lite under
// FollowSel, the locked input's gate or compressor front end under
// ChannelLocked; the make-up gain's range before its value.
TEST_P(EastBlocks, ControlsLinkTheParameterOfTheirTypeByBehaviour)
{
    struct sCase
    {
        eSoftRotaryBlockType mType;
        eSoftRotaryBlockBehaviour mBehaviour;
        std::string mObject;
        std::vector<std::pair<int, UWORD>> mLinks; // control (1 on), parameter
    };
    const sChannelStripKey input1(eChannelStripInput, 0);
    const sCase cases[] = {
        {eSoftRotaryBlockGate1, eSoftRotaryFollowSel, cLite, {{2, 4125}, {3, 4126}}},
        {eSoftRotaryBlockGate2, eSoftRotaryFollowSel, cLite, {{1, 4127}, {2, 4123}, {3, 4124}}},
        {eSoftRotaryBlockComp1, eSoftRotaryFollowSel, cLite, {{1, 4167}, {2, 4165}, {3, 4169}}},
        {eSoftRotaryBlockComp2, eSoftRotaryFollowSel, cLite, {{2, 4162}, {3, 4163}}},
        {eSoftRotaryBlockGate1, eSoftRotaryChannelLocked, cGate01, {{2, 4097}, {3, 4100}}},
        {eSoftRotaryBlockGate2, eSoftRotaryChannelLocked, cGate01, {{1, 4099}, {2, 4098}, {3, 4101}}},
        {eSoftRotaryBlockComp1, eSoftRotaryChannelLocked, cComp01, {{1, 4098}, {2, 4096}, {3, 4102}}},
        {eSoftRotaryBlockComp2, eSoftRotaryChannelLocked, cComp01, {{2, 4099}, {3, 4100}}},
    };
    Select(eChannelStripInput, 0);
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType << " behaviour " << test.mBehaviour);
        cLinkCommandRecorder recorder;
        tBlock* block = Make(Block(test.mType, test.mBehaviour, input1));
        const std::vector<std::string> lines = recorder.Lines();
        for (const auto& [control, parameter] : test.mLinks)
        {
            EXPECT_TRUE(Has(lines, Line(test.mObject, parameter, Control(control), 4096, true, 0, 1)))
                << control << " " << parameter;
            EXPECT_TRUE(block->IsControlLinked(control - 1));
        }
        // Links only where a control has a type.
        EXPECT_EQ(Naming(Naming(lines, "ParamControl"), test.mObject).size(),
                  test.mLinks.size() + (test.mType == eSoftRotaryBlockComp1 ? 1u : 0u));
        if (test.mType == eSoftRotaryBlockComp1)
        {
            const UWORD range = test.mBehaviour == eSoftRotaryFollowSel ? 4168 : 4101;
            const int rangeAt = IndexOf(lines, Line(test.mObject, range, Control(3), 4098, false, 0, 1));
            ASSERT_GE(rangeAt, 0);
            EXPECT_LT(rangeAt, IndexOf(lines, Line(test.mObject, test.mLinks[2].second, Control(3), 4096, true, 0, 1)));
        }
        delete block;
        Settle();
    }
}

// The type watcher, the in switch and the peak LED of a compressor block.
TEST_P(EastBlocks, CompressorBlockLinksItsWatcherInSwitchAndPeak)
{
    Select(eChannelStripInput, 0);
    {
        cLinkCommandRecorder recorder;
        tBlock* block = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel));
        const auto lines = recorder.Lines();
        EXPECT_TRUE(Has(lines, Line(cLite, 4171, "East Page 1 Top Comp Type Watcher", 4096, false, 0, 1)));
        EXPECT_TRUE(Has(lines, Line(cLite, 4170, "East Page 1 Top In Switch", 4096, true, 0, 255)));
        EXPECT_TRUE(Has(lines, Line("Metering Repeater", 7576, "East Page 1 Top Peak LED", 4098, false, 0, 0)));
        EXPECT_TRUE(block->IsInSwitchLinked());
        EXPECT_TRUE(block->IsPeakLinked());
        delete block;
        Settle();
    }
    // A stereo input: the flag first, its first half on 4097, its second on 4096.
    cChannel* stereo = nullptr;
    for (UBYTE number = 0; number < 16 && stereo == nullptr; ++number)
        if (cChannel* channel = Channel(eChannelStripInput, number); channel != nullptr && channel->IsStereo())
            stereo = channel;
    ASSERT_NE(stereo, nullptr);
    cLinkCommandRecorder recorder;
    tBlock* block = Make(Block(eSoftRotaryBlockComp2, eSoftRotaryChannelLocked, stereo->GetChannelStripKey()), false);
    ASSERT_NE(block->GetPeak(), nullptr);
    EXPECT_TRUE(block->GetPeak()->mStereo);
    const sMeterPoint point = stereo->GetPostCompMeterPoint();
    const auto lines = Naming(recorder.Lines(), "Peak LED");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Line("Metering Repeater", cMeteringUtility::GetParamPoint(point), "East Page 1 Bottom Peak LED",
                             4097, false, 0, 0));
    EXPECT_EQ(lines[1], Line("Metering Repeater", cMeteringUtility::GetParamPoint(point.GetRHSMeterPoint()),
                             "East Page 1 Bottom Peak LED", 4096, false, 0, 0));
}

// What cannot be linked is traced and left dark: a following-mix gate block
// and a compressor block locked to a channel without a compressor.
TEST_P(EastBlocks, BlocksThatCannotLinkTraceAndLinkNothing)
{
    Select(eChannelStripInput, 0);
    {
        cTraceCapture traces;
        cLinkCommandRecorder recorder;
        tBlock* block = Make(Block(eSoftRotaryBlockGate2, eSoftRotaryFollowMix));
        EXPECT_TRUE(Naming(recorder.Lines(), "ParamControl").empty());
        EXPECT_EQ(traces.CountPrinted("FollowMixLink is NYI/Invalid"), 3);
        EXPECT_TRUE(traces.Contains("Failed to link Gate Type Watcher: \"East Page 1 Top Gate Type Watcher\""));
        EXPECT_FALSE(block->IsInSwitchLinked());
        block->Link();
        EXPECT_EQ(mManager->GetRotaryLEDColour(true, 1), eRGBLEDOff);
    }
    cTraceCapture traces;
    cLinkCommandRecorder recorder;
    tBlock* block =
        Make(Block(eSoftRotaryBlockComp1, eSoftRotaryChannelLocked, sChannelStripKey(eChannelStripFXReturn, 0)), false);
    EXPECT_TRUE(Naming(recorder.Lines(), "ParamControl").empty());
    EXPECT_FALSE(block->IsInSwitchLinked());
    EXPECT_FALSE(block->IsPeakLinked());
    EXPECT_TRUE(traces.Contains("Failed to link Compressor Type Watcher: \"East Page 1 Bottom Comp Type Watcher\""));
    EXPECT_TRUE(traces.Contains("for ChannelStripType: 12 cant be linked"));
}

// The row: each control's range and value to the soft-rotary manager, the
// in switch both ways, the peak LED, the LED colours; Unlink removes exactly
// what was made (even after the rights went), and Link makes it again.
TEST_P(EastBlocks, RowLinksAreRemovedAsMadeAndMadeAgain)
{
    Select(eChannelStripInput, 0);
    tBlock* block = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel));
    Settle();
    const std::string row = ManagerName();
    cLinkCommandRecorder recorder;
    block->Link();
    const auto made = recorder.Lines();
    EXPECT_TRUE(Has(made, Line(Control(2), 4098, row, 4101, false, 0, 1)));
    EXPECT_TRUE(Has(made, Line(Control(2), 4096, row, 4104, true, 0, 1)));
    EXPECT_TRUE(Has(made, Line(row, 4106, Control(1), 4100, false, 0, 0))) << "the ratio steps by relative moves";
    EXPECT_TRUE(Has(made, Line(row, 4113, "East Page 1 Top In Switch", 4097, false, 0, 0)));
    EXPECT_TRUE(Has(made, Line("East Page 1 Top In Switch", 4096, row, 4114, false, 0, 255)));
    EXPECT_TRUE(Has(made, Line("East Page 1 Top Peak LED", 4098, row, 4112, false, 0, 255)));
    const eRGBLEDColours colours[] = {eRGBLEDCyan, eRGBLEDGreen, eRGBLEDRed};
    for (UBYTE n = 0; n < 3; ++n)
        EXPECT_EQ(mManager->GetRotaryLEDColour(true, n), colours[n]);

    // The rights go while the row is lent: what was made still goes.
    mPermissions.Set(eUserPermissionInputDynamics, false);
    recorder.Clear();
    block->Unlink();
    auto removed = recorder.Lines();
    ASSERT_EQ(removed.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i)
    {
        std::string expected = made[i];
        expected.replace(expected.find("remove 0"), 8, "remove 255");
        EXPECT_EQ(removed[i], expected);
    }
    for (UBYTE n = 0; n < 3; ++n)
        EXPECT_EQ(mManager->GetRotaryLEDColour(true, n), eRGBLEDOff);

    mPermissions.Set(eUserPermissionInputDynamics, true);
    recorder.Clear();
    block->Link();
    EXPECT_EQ(recorder.Lines(), made);
    for (UBYTE n = 0; n < 3; ++n)
        EXPECT_EQ(mManager->GetRotaryLEDColour(true, n), colours[n]);
}

// The soft-rotary row's parameters of the upper and the lower row: a
// compressor block's delta ratio, its absolute controls, its in switch and
// peak LED, and its rotaries' LED colours.
TEST_P(EastBlocks, EachRowLinksItsOwnSoftRotaryParameters)
{
    Select(eChannelStripInput, 0);
    const std::string row = ManagerName();
    struct sRow
    {
        bool mTop;
        const char* mPosition;
        UWORD mRange;
        UWORD mValue;
        UWORD mMove;
        UWORD mPeak;
        UWORD mPress;
        UWORD mLED;
    };
    const sRow rows[] = {{true, "Top", 4100, 4103, 4106, 4112, 4113, 4114},
                         {false, "Bottom", 4115, 4118, 4121, 4127, 4128, 4129}};
    for (const sRow& r : rows)
    {
        SCOPED_TRACE(r.mPosition);
        tBlock* block = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel), r.mTop);
        Settle();
        cLinkCommandRecorder recorder;
        block->Link();
        const auto made = recorder.Lines();
        const std::string prefix = std::string("East Page 1 ") + r.mPosition;
        EXPECT_TRUE(Has(made, Line(row, r.mMove, Control(1, r.mPosition), 4100, false, 0, 0)));
        for (int n = 1; n < 3; ++n)
        {
            EXPECT_TRUE(Has(made, Line(Control(n + 1, r.mPosition), 4098, row, UWORD(r.mRange + n), false, 0, 1))) << n;
            EXPECT_TRUE(Has(made, Line(Control(n + 1, r.mPosition), 4096, row, UWORD(r.mValue + n), true, 0, 1))) << n;
        }
        EXPECT_TRUE(Has(made, Line(row, r.mPress, prefix + " In Switch", 4097, false, 0, 0)));
        EXPECT_TRUE(Has(made, Line(prefix + " In Switch", 4096, row, r.mLED, false, 0, 255)));
        EXPECT_TRUE(Has(made, Line(prefix + " Peak LED", 4098, row, r.mPeak, false, 0, 255)));
        const eRGBLEDColours colours[] = {eRGBLEDCyan, eRGBLEDGreen, eRGBLEDRed};
        for (UBYTE n = 0; n < 3; ++n)
            EXPECT_EQ(mManager->GetRotaryLEDColour(r.mTop, n), colours[n]) << int(n);
        block->Unlink();
    }
}

// Without the block's right the row is not lent and the knobs ignore the finger.
TEST_P(EastBlocks, KnobsNeedTheBlocksRight)
{
    const bool suspended = gExternalControlSuspendMouseControl;
    gExternalControlSuspendMouseControl = false;
    Select(eChannelStripInput, 0);
    mPermissions.Set(eUserPermissionInputDynamics, false);
    tBlock* block = Make(Block(eSoftRotaryBlockGate2, eSoftRotaryFollowSel));
    block->ForceControls(true);
    cRotaryWidget* knob = block->GetRotary(1);
    ASSERT_TRUE(knob->isVisibleTo(block));
    QTest::mousePress(knob, Qt::LeftButton, {}, knob->rect().center());
    EXPECT_FALSE(knob->IsDragging());
    QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->rect().center());
    block->Link();
    EXPECT_EQ(mManager->GetRotaryLEDColour(true, 1), eRGBLEDOff);
    mPermissions.Set(eUserPermissionInputDynamics, true);
    Settle();
    QTest::mousePress(knob, Qt::LeftButton, {}, knob->rect().center());
    EXPECT_TRUE(knob->IsDragging());
    QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->rect().center());
    gExternalControlSuspendMouseControl = suspended;
}

// An FX page's unit beyond the rack gives a block without controls or links.
TEST_P(EastBlocks, FXUnitBeyondTheRackGivesNoControls)
{
    sSoftControlBlock fx = Block(eSoftRotaryBlockFX1, eSoftRotaryChannelLocked);
    fx.mFXUnit = 16;
    cLinkCommandRecorder recorder;
    tBlock* block = Make(fx);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(block->GetDriver(i), nullptr);
        EXPECT_TRUE(block->GetControlLabel(UBYTE(i)).isEmpty());
    }
    EXPECT_TRUE(Naming(recorder.Lines(), "ParamControl").empty());
    EXPECT_EQ(block->GetTitle(), QStringLiteral("FX: 17"));
}

// The Ducker model reshapes a first compressor block once the builder is
// idle: control 0 goes, the threshold turns yellow, depth takes the gain's
// place and the gate layout's positions; model 0 brings the ratio back. An
// unknown model keeps the controls.
TEST_P(EastBlocks, CompressorModelRebuildsTheControls)
{
    Select(eChannelStripInput, 0);
    tBlock* block = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel));
    block->ForceControls(true);
    EXPECT_EQ(block->GetControlLabel(0), QStringLiteral("Ratio"));
    ReportModel(*block, 5);
    ASSERT_TRUE(Rebuilt(*block));
    EXPECT_EQ(block->GetControlType(eSoftRotaryBlockComp1, 0), tBlock::NoControl);
    EXPECT_FALSE(block->GetRotary(0)->isVisible());
    EXPECT_EQ(block->GetControlLabel(2), QStringLiteral("Depth"));
    EXPECT_EQ(block->GetValueColour(1), QColor(249, 237, 50));
    EXPECT_EQ(block->GetRotary(1)->pos(), QPoint(At(77), At(150)));
    EXPECT_EQ(block->GetRotaryLEDColour(1), eRGBLEDYellow);
    ReportModel(*block, 0);
    ASSERT_TRUE(Rebuilt(*block));
    EXPECT_EQ(block->GetControlLabel(0), QStringLiteral("Ratio"));
    EXPECT_EQ(block->GetRotary(1)->pos(), QPoint(At(77), At(180)));
    EXPECT_EQ(block->GetValueColour(1), QColor(140, 197, 64));
    // 16T swaps the threshold's and the gain's colours.
    ReportModel(*block, 3);
    ASSERT_TRUE(Rebuilt(*block));
    EXPECT_EQ(block->GetValueColour(1), QColor(245, 135, 139));
    EXPECT_EQ(block->GetValueColour(2), QColor(140, 197, 64));
    cTraceCapture traces;
    ReportModel(*block, 7);
    EXPECT_TRUE(traces.Contains("Unhandled CompressType: 7"));
    EXPECT_EQ(block->GetCompressorType(), eCompressType(3));
}

// While the builder is busy the old drivers stay; a newer model replaces a
// waiting one, so the controls are rebuilt once, for the newer model.
TEST_P(EastBlocks, ModelRebuildWaitsForTheBuilderAndTheNewestWins)
{
    Select(eChannelStripInput, 0);
    tBlock* block = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel));
    Settle();
    cUserControlDriverWrapper* before = block->GetDriver(1);
    // A link to another unit's object keeps the builder seeking.
    CreateAssignmentsUtility("Elsewhere/Nothing", 4096, "Elsewhere/Nobody", 4096, false, 0, 0);
    ASSERT_TRUE(gSystemBuilder->IsBusy());
    cLinkCommandRecorder recorder;
    ReportModel(*block, 5);
    ReportModel(*block, 6);
    EXPECT_EQ(block->GetDriver(1), before) << "nothing deleted while links may name it";
    gSystemBuilder->AbortAllLinksAndExitbusy();
    ASSERT_TRUE(Rebuilt(*block));
    EXPECT_EQ(block->GetControlLabel(1), QStringLiteral("Input"));
    EXPECT_EQ(Naming(recorder.Lines(), Control(2)).size(), 1u) << "one rebuild";
}

// A locked mono first compressor block hides its right output meter; a
// following one shows it for a stereo selection only.
TEST_P(EastBlocks, RightOutputMeterOnlyForStereo)
{
    tBlock* locked =
        Make(Block(eSoftRotaryBlockComp1, eSoftRotaryChannelLocked, sChannelStripKey(eChannelStripInput, 0)));
    locked->ForceControls(true);
    locked->Link();
    ASSERT_NE(locked->GetSpecialBlock(), nullptr);
    EXPECT_FALSE(locked->GetSpecialBlock()->GetRightOutputMeter()->isVisibleTo(locked));
    EXPECT_TRUE(locked->GetSpecialBlock()->GetLeftOutputMeter()->isVisibleTo(locked));
    Select(eChannelStripInput, 0);
    tBlock* following = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel), false);
    EXPECT_FALSE(following->GetSpecialBlock()->GetRightOutputMeter()->isVisibleTo(following));
    for (UBYTE number = 0; number < 16; ++number)
        if (cChannel* channel = Channel(eChannelStripInput, number); channel != nullptr && channel->IsStereo())
        {
            Select(eChannelStripInput, number);
            break;
        }
    EXPECT_TRUE(following->GetSpecialBlock()->GetRightOutputMeter()->isVisibleTo(following));
}

// Swipes turn the page once per press: a move inside beyond the threshold,
// or out through an edge by less than it; further out nothing. A tap on a
// following gate or compressor block asks for its processing tab; a swipe
// never does.
TEST_P(EastBlocks, SwipesTurnThePageAndTapsOpenTheProcessingTab)
{
    Select(eChannelStripInput, 0);
    tBlock* block = Make(Block(eSoftRotaryBlockComp2, eSoftRotaryFollowSel));
    block->show();
    const int t = block->GetSwipeThreshold();
    const QPoint start(block->width() / 2, block->height() / 2);
    struct sCase
    {
        const char* mWhat;
        std::vector<QPoint> mMoves;
        int mLeft;
        int mRight;
    };
    const int w = block->width();
    const sCase cases[] = {
        {"right beyond the threshold", {start + QPoint(t + 1, 0), start + QPoint(2 * t + 4, 0)}, 1, 0},
        {"left beyond the threshold", {start - QPoint(t + 1, 0)}, 0, 1},
        {"only to the threshold", {start + QPoint(t, 0)}, 0, 0},
        {"out through the top", {QPoint(start.x(), -(t - 1))}, 0, 1},
        {"out through the right edge", {QPoint(w + t - 1, start.y())}, 1, 0},
        {"too far out", {QPoint(start.x(), -t), QPoint(w + t, start.y())}, 0, 0},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mWhat);
        QSignalSpy left(block, &tBlock::PageLeft);
        QSignalSpy right(block, &tBlock::PageRight);
        mShell.mTabs.clear();
        QTest::mousePress(block, Qt::LeftButton, {}, start);
        for (const QPoint& move : test.mMoves)
            Drag(block, move);
        QTest::mouseRelease(block, Qt::LeftButton, {}, start);
        EXPECT_EQ(left.count(), test.mLeft);
        EXPECT_EQ(right.count(), test.mRight);
        const bool turned = test.mLeft + test.mRight > 0;
        EXPECT_EQ(mShell.mTabs, turned ? std::vector<int>{} : std::vector<int>{EastZoneShell::cCompressorTab});
    }
    mShell.mTabs.clear();
    tBlock* gate = Make(Block(eSoftRotaryBlockGate1, eSoftRotaryFollowSel), false);
    QTest::mouseClick(gate, Qt::LeftButton, {}, QPoint(5, 5));
    // One block in a place at a time, as on a page.
    delete gate;
    tBlock* locked =
        Make(Block(eSoftRotaryBlockGate1, eSoftRotaryChannelLocked, sChannelStripKey(eChannelStripInput, 0)), false);
    QTest::mouseClick(locked, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(mShell.mTabs, std::vector<int>{EastZoneShell::cGateTab});
}

// The side-chain panel names the source: itself, a channel with its type,
// a stereo input with the stereo prefix, a main by its description, and what
// it cannot describe; the text follows renames of the current source only.
TEST_P(EastBlocks, SideChainSourceTextFollowsTheSourceAndItsName)
{
    Select(eChannelStripInput, 0);
    tBlock* block = Make(Block(eSoftRotaryBlockGate2, eSoftRotaryFollowSel));
    cEastSpecialBlock* special = block->GetSpecialBlock();
    ASSERT_NE(special, nullptr);
    const auto text = [&] { return special->GetSourceText()->GetText(); };
    special->SetTargetChannelStripKey(sChannelStripKey(eChannelStripInput, 0));
    EXPECT_EQ(text(), QStringLiteral("Self Keyed"));
    special->SetTargetChannelStripKey(sChannelStripKey(eChannelStripNone, 0));
    EXPECT_EQ(text(), QStringLiteral("Unhandled: 0, 0"));
    special->SetTargetChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 200));
    EXPECT_EQ(text(), QStringLiteral("Unknown: 4, 200"));
    cChannel* second = Channel(eChannelStripInput, 1);
    ASSERT_NE(second, nullptr);
    special->SetTargetChannelStripKey(second->GetChannelStripKey());
    EXPECT_EQ(text(), QStringLiteral("%1 - %2").arg(
                          second->GetName(), cProjectUIUtility::GetChannelTypeShortName(eChannelStripInput, true)));
    second->SetName(QStringLiteral("Kick"));
    Settle();
    EXPECT_TRUE(text().startsWith(QStringLiteral("Kick - "))) << text().toStdString();
    for (UBYTE number = 0; number < 16; ++number)
        if (cChannel* stereo = Channel(eChannelStripInput, number); stereo != nullptr && stereo->IsStereo())
        {
            special->SetTargetChannelStripKey(stereo->GetChannelStripKey());
            EXPECT_TRUE(text().contains(cProjectUIUtility::GetChannelTypeShortStereoPrefix())) << text().toStdString();
            break;
        }
    second->SetName(QStringLiteral("Snare"));
    Settle();
    EXPECT_FALSE(text().startsWith(QStringLiteral("Snare"))) << "the old source's rename";
    if (cChannel* main = Channel(eChannelStripMain, 0))
    {
        special->SetTargetChannelStripKey(main->GetChannelStripKey());
        EXPECT_TRUE(text().endsWith(cProjectUIUtility::GetMainChannelTypeDescription(0))) << text().toStdString();
    }
}

// The compressor block's graph follows every value it draws, both ways with
// sync: from the locked input's compressor front end, or from the selector
// lite.
TEST_P(EastBlocks, TheCompressorGraphFollowsWhatItDraws)
{
    struct sRow
    {
        UWORD mGraph;
        UWORD mFrontEnd;
        UWORD mLite;
    };
    // clang-format off
    const sRow rows[] = {
        {4096, 4103, 4170}, // in
        {4097, 4104, 4171}, // model
        {4098, 4102, 4169}, // make-up gain
        {4099, 4096, 4165}, // threshold
        {4100, 4098, 4167}, // ratio
        {4101, 4097, 4166}, // soft knee
        {4102, 4109, 4176}, // ducker depth
        {4103, 4111, 4178}, // 76 ratio
        {4104, 4114, 4181}, // 76 A/B
        {4105, 4115, 4182}, // 76 input gain
        {4106, 4116, 4183}, // 76 output gain
    };
    // clang-format on
    const std::string graph = "East Page 1 Top CompressorGraph";
    Select(eChannelStripInput, 0);
    for (const eSoftRotaryBlockBehaviour behaviour : {eSoftRotaryChannelLocked, eSoftRotaryFollowSel})
    {
        SCOPED_TRACE(testing::Message() << "behaviour " << behaviour);
        const bool locked = behaviour == eSoftRotaryChannelLocked;
        cLinkCommandRecorder recorder;
        tBlock* block = Make(Block(eSoftRotaryBlockComp1, behaviour, sChannelStripKey(eChannelStripInput, 0)));
        const std::vector<std::string> lines = recorder.Lines();
        EXPECT_EQ(Naming(lines, graph).size(), std::size(rows));
        for (const sRow& row : rows)
            EXPECT_TRUE(Has(lines, Line(locked ? cComp01 : cLite, locked ? row.mFrontEnd : row.mLite, graph, row.mGraph,
                                        true, 0, 1)))
                << row.mGraph;
        delete block;
        Settle();
    }
}

// Every control type of every block kind and compressor model: its label,
// whether its value box shows, its controller kind and range in parameter
// words, as the control-type tables give them.
TEST_P(EastBlocks, EachControlTakesTheLabelValueBoxAndRangeOfItsType)
{
    using tKind = cUserControl::eContinuousControllerType;
    struct sControl
    {
        const char* mLabel;
        bool mValueBox;
        int mKind; // -1: no driver
        UWORD mLower;
        UWORD mUpper;
    };
    const sControl none = {"", true, -1, 0, 0};
    const sControl ratio = {"Ratio", true, cUserControl::DELTA, 0, 0};
    const sControl gateAttack = {"Attack", true, cUserControl::ABSOLUTE, 10123, 32633};
    const sControl gateRelease = {"Release", true, cUserControl::ABSOLUTE, 23832, 35747};
    const sControl gateHold = {"Hold", true, cUserControl::ABSOLUTE, 23832, 39912};
    const sControl gateThreshold = {"Thres", true, cUserControl::ABSOLUTE, 0x3800, 0x8C00};
    const sControl gateDepth = {"Depth", true, cUserControl::ABSOLUTE, 0x8000, 0xBC00};
    const sControl compAttack = {"Attack", true, cUserControl::ABSOLUTE, 8801, 32633};
    const sControl compRelease = {"Release", true, cUserControl::ABSOLUTE, 27996, 37541};
    const sControl compThreshold = {"Thres", true, cUserControl::ABSOLUTE, 0x5200, 0x9200};
    const sControl compGain = {"Gain", true, cUserControl::ABSOLUTE, 0x6E00, 0x9200};
    const sControl duckerHold = {"Hold", true, cUserControl::ABSOLUTE, 23832, 39912};
    const sControl duckerDepth = {"Depth", true, cUserControl::ABSOLUTE, 0x8000, 0xBC00};
    const sControl limiterInput = {"Input", false, cUserControl::NON_LINEAR, 0, 0};
    const sControl limiterOutput = {"Output", false, cUserControl::NON_LINEAR, 0, 0};
    const sControl limiterAttack = {"Attack", false, cUserControl::ABSOLUTE, 44651, 52098};
    const sControl limiterRelease = {"Release", false, cUserControl::ABSOLUTE, 28992, 37539};
    const sControl send = {"", false, cUserControl::ABSOLUTE, 0x5800, 0x8A00};
    struct sCase
    {
        eSoftRotaryBlockType mType;
        int mModel; // -1: the watcher's first model
        sControl mControls[3];
    };
    const sCase cases[] = {
        {eSoftRotaryBlockNone, -1, {none, none, none}},
        {eSoftRotaryBlockGate1, -1, {none, gateThreshold, gateDepth}},
        {eSoftRotaryBlockGate2, -1, {gateHold, gateAttack, gateRelease}},
        {eSoftRotaryBlockComp1, -1, {ratio, compThreshold, compGain}},
        {eSoftRotaryBlockComp1, 5, {none, compThreshold, duckerDepth}},
        {eSoftRotaryBlockComp1, 6, {none, limiterInput, limiterOutput}},
        {eSoftRotaryBlockComp2, -1, {none, compAttack, compRelease}},
        {eSoftRotaryBlockComp2, 5, {duckerHold, compAttack, compRelease}},
        {eSoftRotaryBlockComp2, 6, {none, limiterAttack, limiterRelease}},
        {eSoftRotaryBlockSendLevels, -1, {send, send, send}},
    };
    Select(eChannelStripInput, 0);
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType << " model " << test.mModel);
        // Read before the network brings the compressor's own make-up range.
        tBlock* block = MakeFollowing(test.mType, test.mModel);
        ASSERT_NE(block, nullptr);
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(testing::Message() << "control " << i);
            const sControl& expected = test.mControls[i];
            EXPECT_EQ(block->GetLabel(i)->GetText(), QString::fromUtf8(expected.mLabel));
            cUserControlDriverWrapper* driver = block->GetDriver(i);
            if (expected.mKind < 0)
            {
                EXPECT_EQ(driver, nullptr);
                continue;
            }
            EXPECT_EQ(block->IsValueWidgetVisible(UBYTE(i)), expected.mValueBox);
            ASSERT_NE(driver, nullptr);
            EXPECT_EQ(driver->GetKind(), tKind(expected.mKind));
            if (expected.mKind == cUserControl::ABSOLUTE)
            {
                EXPECT_EQ(driver->GetControllerRangeLower(), expected.mLower);
                EXPECT_EQ(driver->GetControllerRangeUpper(), expected.mUpper);
            }
        }
        delete block;
        Settle();
    }
}

// Where a block puts its texts, its special block and each control's label,
// value box (a send's second label) and knob, by layout, in design units.
TEST_P(EastBlocks, BlocksLayOutTheirTextsAndControlsByKind)
{
    const auto scaled = [](int x, int y, int width, int height) {
        return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
    };
    struct sPlace
    {
        QSize mLabel;
        QPoint mLabelAt, mValueAt, mKnobAt;
    };
    using tPlaces = std::array<sPlace, 3>;
    const tPlaces high = {{{{70, 20}, {40, 120}, {40, 140}, {10, 130}},
                           {{68, 20}, {10, 140}, {10, 160}, {77, 150}},
                           {{70, 20}, {40, 200}, {40, 220}, {10, 210}}}};
    const tPlaces low = {{{{70, 20}, {40, 120}, {40, 140}, {10, 130}},
                          {{68, 20}, {10, 170}, {10, 190}, {77, 180}},
                          {{70, 20}, {40, 220}, {40, 240}, {10, 230}}}};
    const tPlaces fx = {{{{70, 30}, {40, 60}, {40, 90}, {1, 70}},
                         {{70, 30}, {3, 135}, {3, 165}, {69, 145}},
                         {{70, 30}, {40, 210}, {40, 240}, {1, 220}}}};
    const tPlaces sends = {{{{70, 20}, {48, 60}, {48, 80}, {3, 70}},
                            {{70, 20}, {48, 135}, {48, 155}, {3, 145}},
                            {{70, 20}, {48, 210}, {48, 230}, {3, 220}}}};
    const QRect firstPart = scaled(4, 51, 101, 65);
    const QRect secondPart = scaled(4, 10, 101, 100);
    struct sCase
    {
        eSoftRotaryBlockType mType;
        int mModel; // -1: the watcher's first model
        const tPlaces* mPlaces;
        QRect mSpecial; // null: no special block
    };
    const sCase cases[] = {
        {eSoftRotaryBlockGate1, -1, &high, firstPart},     {eSoftRotaryBlockGate2, -1, &low, secondPart},
        {eSoftRotaryBlockComp1, -1, &low, firstPart},      {eSoftRotaryBlockComp1, 5, &high, firstPart},
        {eSoftRotaryBlockComp1, 6, &high, firstPart},      {eSoftRotaryBlockComp2, -1, &high, secondPart},
        {eSoftRotaryBlockComp2, 5, &low, secondPart},      {eSoftRotaryBlockFX1, -1, &fx, QRect()},
        {eSoftRotaryBlockSendLevels, -1, &sends, QRect()},
    };
    const auto at = [this](QPoint p) { return QPoint(At(p.x()), At(p.y())); };
    Select(eChannelStripInput, 0);
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType << " model " << test.mModel);
        tBlock* block = MakeFollowing(test.mType, test.mModel);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetTitleDisplay()->geometry(), scaled(5, 1, 95, 24));
        EXPECT_EQ(block->GetChannelNameDisplay()->geometry(), scaled(5, 26, 45, 20));
        EXPECT_EQ(block->GetChannelTypeDisplay()->geometry(), scaled(50, 26, 60, 20));
        EXPECT_EQ(block->GetFXProgramNameDisplay()->geometry(), scaled(5, 26, 100, 20));
        if (test.mSpecial.isNull())
            EXPECT_EQ(block->GetSpecialBlock(), nullptr);
        else
        {
            ASSERT_NE(block->GetSpecialBlock(), nullptr);
            EXPECT_EQ(block->GetSpecialBlock()->geometry(), test.mSpecial);
        }
        const bool send = test.mType == eSoftRotaryBlockSendLevels;
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(testing::Message() << "control " << i);
            const sPlace& place = (*test.mPlaces)[size_t(i)];
            EXPECT_EQ(block->GetLabel(i)->size(), QSize(At(place.mLabel.width()), At(place.mLabel.height())));
            EXPECT_EQ(block->GetLabel(i)->pos(), at(place.mLabelAt));
            EXPECT_EQ(block->GetValueWidget(i)->pos(), at(place.mValueAt));
            EXPECT_EQ(block->GetSecondLabel(i)->pos(), at(place.mValueAt));
            EXPECT_EQ(block->GetRotary(i)->pos(), at(place.mKnobAt));
            if (send)
            {
                EXPECT_EQ(block->GetSecondLabel(i)->size(), QSize(At(70), At(20)));
                ASSERT_NE(block->GetPanWidget(i), nullptr);
                EXPECT_EQ(block->GetPanWidget(i)->pos(), at(QPoint(0, 45 + 75 * i)));
                EXPECT_EQ(block->GetPanWidget(i)->size(), QSize(At(47), At(36)));
            }
        }
        delete block;
        Settle();
    }
}
// A two-word channel name stays on the one line of its box, as does the
// channel type beside it: broken onto a second line it ran over the graph
// below.
TEST_P(EastBlocks, ChannelNameAndTypeStayOnOneLine)
{
    Select(eChannelStripInput, 0);
    cChannel* channel = Channel(eChannelStripInput, 0);
    ASSERT_NE(channel, nullptr);
    tBlock* block = MakeFollowing(eSoftRotaryBlockGate1, -1);
    channel->SetName(QStringLiteral("Voc Lead"));
    Settle();
    ASSERT_EQ(block->GetChannelNameDisplay()->GetText(), QStringLiteral("Voc Lead"));
    for (cTextDisplay* display : {block->GetChannelNameDisplay(), block->GetChannelTypeDisplay()})
    {
        SCOPED_TRACE(display->objectName().toStdString());
        QString text;
        QRect area;
        QRect needed;
        display->ShownText(&text, &area, &needed);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_LT(needed.height(), 2 * display->ShownLineHeight()) << text.toStdString();
    }
}

// The special block of each dynamics part: where its meters, graph,
// histogram and side-chain panel stand, which meter point of the metering
// repeater each of a following block's meters shows under its driver's
// name, and each meter's range: -90 to +2 dB for levels, -25 to 0 dB for
// gain reduction.
TEST_P(EastBlocks, SpecialBlocksPlaceAndLinkTheirMetersByPart)
{
    const auto scaled = [](int x, int y, int width, int height) {
        return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
    };
    // The metering repeater's point a meter's driver is linked from.
    const auto source = [](const std::vector<std::string>& lines, const std::string& driver) {
        for (const std::string& line : lines)
            if (const size_t at = line.find(" -> " + driver + " "); at != std::string::npos)
                return line.substr(0, at);
        return std::string();
    };
    const auto repeater = [](UWORD point) {
        char text[48];
        std::snprintf(text, sizeof text, "Metering Repeater 0x%X", point);
        return std::string(text);
    };
    struct sMeter
    {
        cMeterWidget* (cEastSpecialBlock::*mGet)() const;
        const char* mDriver;
        QRect mPlace; // design units
        UWORD mPoint;
        GAIN mMinimum, mMaximum;
    };
    using S = cEastSpecialBlock;
    const GAIN levelLow = -23040, levelHigh = 512, reductionLow = -6400;
    const std::vector<sMeter> gate1 = {
        {&S::GetSideChainOutputMeter, "SideChainOutputMeter", {0, 0, 7, 65}, 7368, levelLow, levelHigh},
        {&S::GetGainReductionMeter, "GainReductionMeter", {78, 0, 7, 65}, 7367, reductionLow, 0}};
    const std::vector<sMeter> comp1 = {
        {&S::GetSideChainOutputMeter, "SideChainOutputMeter", {0, 0, 7, 65}, 7370, levelLow, levelHigh},
        {&S::GetGainReductionMeter, "GainReductionMeter", {78, 0, 7, 65}, 7369, reductionLow, 0},
        {&S::GetLeftOutputMeter, "LeftProcessingOutputMeter", {88, 0, 7, 65}, 7371, levelLow, levelHigh},
        {&S::GetRightOutputMeter, "RightProcessingOutputMeter", {94, 0, 7, 65}, 7372, levelLow, levelHigh}};
    struct sCase
    {
        eSoftRotaryBlockType mType;
        const std::vector<sMeter>* mMeters; // null: a second part
    };
    const sCase cases[] = {{eSoftRotaryBlockGate1, &gate1},
                           {eSoftRotaryBlockComp1, &comp1},
                           {eSoftRotaryBlockGate2, nullptr},
                           {eSoftRotaryBlockComp2, nullptr}};
    Select(eChannelStripInput, 1); // a mono input
    ASSERT_FALSE(Channel(eChannelStripInput, 1)->IsStereo());
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType);
        cLinkCommandRecorder recorder;
        tBlock* block = Make(Block(test.mType, eSoftRotaryFollowSel));
        const std::vector<std::string> lines = recorder.Lines();
        block->ForceControls(true);
        block->show();
        cEastSpecialBlock* special = block->GetSpecialBlock();
        ASSERT_NE(special, nullptr);
        if (test.mMeters == nullptr)
        {
            EXPECT_EQ(special->GetHistogram()->geometry(), scaled(0, 56, 101, 40));
            EXPECT_EQ(special->GetHistogram()->objectName(),
                      test.mType == eSoftRotaryBlockGate2 ? "GateHistogramMeter" : "CompHistogramMeter");
            cImageWidget* panel = special->GetSideChainPanel();
            EXPECT_EQ(panel->geometry(), QRect(0, 0, qRound(101 * Scale()), qRound(46 * Scale())));
            auto* label = panel->findChild<cTextDisplay*>(QStringLiteral("SideChainSourceLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetText(), QStringLiteral("SC Src"));
            EXPECT_EQ(label->geometry(), scaled(0, 0, 50, 13));
            EXPECT_EQ(special->GetSourceText()->geometry(), scaled(0, 13, 52, 30));
            EXPECT_EQ(special->GetSideChainGraph()->geometry(), scaled(53, 4, 44, 38));
            delete block;
            Settle();
            continue;
        }
        const QWidget* graph = test.mType == eSoftRotaryBlockGate1 ? static_cast<QWidget*>(special->GetGateGraph())
                                                                   : special->GetCompressorGraph();
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->geometry(), scaled(10, 0, 65, 65));
        for (const sMeter& expected : *test.mMeters)
        {
            SCOPED_TRACE(expected.mDriver);
            cMeterWidget* meter = (special->*expected.mGet)();
            ASSERT_NE(meter, nullptr);
            EXPECT_EQ(meter->geometry(), scaled(expected.mPlace.x(), expected.mPlace.y(), expected.mPlace.width(),
                                                expected.mPlace.height()));
            EXPECT_EQ(source(lines, std::string("East Page 1 Top ") + expected.mDriver), repeater(expected.mPoint));
            // The range's ends: full from the top, one pixel less just under
            // it, dark from the bottom, the first pixel about one pixel's
            // worth above it.
            const int pixels = meter->GetMaxPixels();
            ASSERT_GT(pixels, 4);
            const int perPixel = (expected.mMaximum - expected.mMinimum) / pixels;
            const auto lit = [&](GAIN level) {
                meter->NewMeterValueLog(level, level);
                return meter->GetInnerMeter()->GetLevel();
            };
            EXPECT_EQ(lit(expected.mMaximum), pixels);
            EXPECT_EQ(lit(GAIN(expected.mMaximum - 1)), pixels - 1);
            EXPECT_EQ(lit(expected.mMinimum), 0);
            EXPECT_EQ(lit(GAIN(expected.mMinimum + perPixel - 1)), 0);
            EXPECT_EQ(lit(GAIN(expected.mMinimum + perPixel + 2)), 1);
        }
        delete block;
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(AtScale1, EastBlocks, ::testing::Values(1.0));
} // namespace EastBlockTest

namespace EastBlockTest
{
// The blocks on a 5.1 configuration: six mains.
class EastSurroundBlocks : public EastBlocks
{
protected:
    EastSurroundBlocks() { mConfiguration.mMixer.mMainMixMode = eMainMix51Surround; }
};

// Send levels of a selected input: each destination's send parameter on the
// routing record's owner; a main by its number (0 and 1 the record's base, 3
// the fixed input base, 2 none); a pan slider only for a stereo destination.
TEST_P(EastSurroundBlocks, SendLevelsFollowTheRoutingRulesOfTheirDestinations)
{
    Select(eChannelStripInput, 0);
    cChannel* input = Channel(eChannelStripInput, 0);
    cRoutingManager* routing = mHolder->GetRoutingManager();
    ASSERT_TRUE(input && routing);
    struct sCase
    {
        sChannelStripKey mDestination;
        bool mLinked;
    };
    const sCase cases[] = {{sChannelStripKey(eChannelStripMain, 0), true},
                           {sChannelStripKey(eChannelStripMain, 2), false},
                           {sChannelStripKey(eChannelStripMain, 3), true},
                           {sChannelStripKey(eChannelStripMonoAux, 0), true}};
    for (const sCase& test : cases)
    {
        cChannel* destination = Channel(test.mDestination.mType, test.mDestination.mNumber);
        ASSERT_NE(destination, nullptr) << test.mDestination.mType << " " << int(test.mDestination.mNumber);
        SCOPED_TRACE(testing::Message() << "type " << test.mDestination.mType << " number "
                                        << int(test.mDestination.mNumber));
        sSoftControlBlock send = Block(eSoftRotaryBlockSendLevels, eSoftRotaryFollowSel);
        send.mSecondChannelType = test.mDestination.mType;
        send.mSecondChannelNumber = test.mDestination.mNumber;
        cLinkCommandRecorder recorder;
        tBlock* block = Make(send);
        EXPECT_EQ(block->IsControlLinked(0), test.mLinked);
        const sRoutingParams record = routing->GetRoutingInfo(destination, input);
        std::string owner;
        const int offset = record.GetParamOffset(destination, input, &owner);
        if (test.mLinked)
        {
            const bool main3 = destination->IsMain() && destination->GetChannelStripTypeNumber() == 3;
            const UWORD parameter = UWORD(offset + (main3 ? 0x3400 : record.mLevelBase));
            EXPECT_TRUE(Has(recorder.Lines(), Line(owner, parameter, Control(1), 4096, true, 0, 1)));
        }
        const bool stereo =
            destination->IsMain() ? destination->GetChannelStripTypeNumber() <= 1 : destination->IsStereo();
        EXPECT_EQ(block->IsPanLinked(0), stereo && record.mPanBase != 0);
        block->ForceControls(true);
        EXPECT_EQ(block->GetPanWidget(0)->isVisibleTo(block), block->IsPanLinked(0) && test.mLinked);
        delete block;
        Settle();
    }
}
INSTANTIATE_TEST_SUITE_P(AtScale1, EastSurroundBlocks, ::testing::Values(1.0));
} // namespace EastBlockTest

namespace EastBlockTest
{
// The model's own controls after a rebuild: the Ducker's depth and hold,
// the peak limiter's input, output, attack and release, on the selector
// lite's parameters or the locked input's compressor front end; the
// limiter's input and output lend their linear position to the row.
TEST_P(EastBlocks, ModelControlsLinkTheirOwnParameters)
{
    Select(eChannelStripInput, 0);
    struct sCase
    {
        eSoftRotaryBlockType mType;
        eSoftRotaryBlockBehaviour mBehaviour;
        UBYTE mModel;
        std::vector<std::pair<int, UWORD>> mLinks;
    };
    const sCase cases[] = {
        {eSoftRotaryBlockComp1, eSoftRotaryFollowSel, 5, {{2, 4165}, {3, 4176}}},
        {eSoftRotaryBlockComp1, eSoftRotaryFollowSel, 6, {{2, 4182}, {3, 4183}}},
        {eSoftRotaryBlockComp2, eSoftRotaryFollowSel, 5, {{1, 4177}, {2, 4162}, {3, 4163}}},
        {eSoftRotaryBlockComp2, eSoftRotaryFollowSel, 6, {{2, 4179}, {3, 4180}}},
        {eSoftRotaryBlockComp1, eSoftRotaryChannelLocked, 5, {{2, 4096}, {3, 4109}}},
        {eSoftRotaryBlockComp1, eSoftRotaryChannelLocked, 6, {{2, 4115}, {3, 4116}}},
        {eSoftRotaryBlockComp2, eSoftRotaryChannelLocked, 5, {{1, 4110}, {2, 4099}, {3, 4100}}},
        {eSoftRotaryBlockComp2, eSoftRotaryChannelLocked, 6, {{2, 4112}, {3, 4113}}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType << " behaviour " << test.mBehaviour << " model "
                                        << int(test.mModel));
        const bool locked = test.mBehaviour == eSoftRotaryChannelLocked;
        tBlock* block = Make(Block(test.mType, test.mBehaviour, sChannelStripKey(eChannelStripInput, 0)));
        Settle();
        cLinkCommandRecorder recorder;
        ReportModel(*block, test.mModel);
        ASSERT_TRUE(Rebuilt(*block));
        const auto lines = recorder.Lines();
        for (const auto& [control, parameter] : test.mLinks)
            EXPECT_TRUE(Has(lines, Line(locked ? cComp01 : cLite, parameter, Control(control), 4096, true, 0, 1)))
                << control;
        if (test.mType == eSoftRotaryBlockComp1 && test.mModel == 6 && !locked)
        {
            recorder.Clear();
            block->Link();
            const auto row = recorder.Lines();
            EXPECT_TRUE(Has(row, Line(Control(2), 4101, ManagerName(), 4101, false, 0, 1)));
            EXPECT_TRUE(Has(row, Line(Control(2), 4100, ManagerName(), 4104, true, 0, 1)));
        }
        delete block;
        Settle();
    }
}
} // namespace EastBlockTest

namespace EastBlockTest
{
// The blocks with the program's FX rack on the holder.
class EastFXBlocks : public EastBlocks
{
protected:
    void SetUp() override
    {
        cUIManagerHolder::SetUIFXModel(&cFXModel::Instance());
        EastBlocks::SetUp();
    }
    void TearDown() override
    {
        EastBlocks::TearDown();
        cUIManagerHolder::SetUIFXModel(nullptr);
    }
    cFXUnit* Unit(UBYTE index) const
    {
        auto* rack = dynamic_cast<cFXRack*>(mHolder->GetFXRack());
        return rack != nullptr ? rack->GetFXUnit(index) : nullptr;
    }
};

// An FX block shows the soft-rotary parameters of its unit's program: a
// control with a parameter has its name, a driver and its links to the unit's
// parameter object; one without has none. A new program rebuilds them.
TEST_P(EastFXBlocks, ControlsFollowTheUnitsProgram)
{
    cFXUnit* unit = Unit(1);
    ASSERT_NE(unit, nullptr);
    unit->UpdateProgramType(IFX_CLASSIC_REVERB_PROG);
    Settle();
    sSoftControlBlock fx = Block(eSoftRotaryBlockFX1, eSoftRotaryChannelLocked);
    fx.mFXUnit = 1;
    cLinkCommandRecorder recorder;
    tBlock* block = Make(fx);
    EXPECT_EQ(block->GetTitle(), QStringLiteral("FX: 2"));
    int withParameter = 0;
    for (int i = 0; i < 3; ++i)
    {
        const bool has = block->GetDriver(i) != nullptr;
        withParameter += has ? 1 : 0;
        EXPECT_EQ(block->GetControlLabel(UBYTE(i)).isEmpty(), !has) << i;
        EXPECT_EQ(block->IsControlLinked(i), has) << i;
        EXPECT_EQ(Naming(recorder.Lines(), Control(i + 1)).size(), has ? 2u : 0u) << "range and value";
    }
    EXPECT_GT(withParameter, 0);
    unit->UpdateProgramType(IFX_EMPTY_RACK_PROG);
    ASSERT_TRUE(Rebuilt(*block));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(block->GetDriver(i), nullptr);
        EXPECT_TRUE(block->GetControlLabel(UBYTE(i)).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(AtScale1, EastFXBlocks, ::testing::Values(1.0));
} // namespace EastBlockTest

namespace EastBlockTest
{
// A new selection moves a following send block's links: the old channel's
// send is unlinked, the new one's linked, the row lent again; a model change
// among the plain models rebuilds nothing.
TEST_P(EastSurroundBlocks, SelectionMovesTheSendLinksAndPlainModelsKeepTheDrivers)
{
    Select(eChannelStripInput, 0);
    sSoftControlBlock send = Block(eSoftRotaryBlockSendLevels, eSoftRotaryFollowSel);
    send.mSecondChannelType = eChannelStripMonoAux;
    send.mSecondChannelNumber = 0;
    tBlock* block = Make(send);
    block->Link();
    cChannel* aux = Channel(eChannelStripMonoAux, 0);
    cRoutingManager* routing = mHolder->GetRoutingManager();
    ASSERT_TRUE(aux && routing);
    const auto sendLine = [&](cChannel* input, UBYTE remove) {
        const sRoutingParams record = routing->GetRoutingInfo(aux, input);
        std::string owner;
        const int offset = record.GetParamOffset(aux, input, &owner);
        return Line(owner, UWORD(offset + record.mLevelBase), Control(1), 4096, true, remove, 1);
    };
    cLinkCommandRecorder recorder;
    Select(eChannelStripInput, 1);
    const auto lines = recorder.Lines();
    const int removed = IndexOf(lines, sendLine(Channel(eChannelStripInput, 0), 255));
    const int made = IndexOf(lines, sendLine(Channel(eChannelStripInput, 1), 0));
    ASSERT_GE(removed, 0);
    EXPECT_GT(made, removed);
    EXPECT_TRUE(block->IsControlLinked(0));
    EXPECT_EQ(mManager->GetRotaryLEDColour(true, 0), eRGBLEDCyan);

    tBlock* comp = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel), false);
    Settle();
    cUserControlDriverWrapper* ratio = comp->GetDriver(0);
    ReportModel(*comp, 2);
    EXPECT_EQ(comp->WaitingRebuilds(), 0);
    EXPECT_EQ(comp->GetDriver(0), ratio) << "0 to 2 keeps the controls";
    EXPECT_EQ(comp->GetCompressorType(), eCompressType(2));
}
} // namespace EastBlockTest

namespace EastBlockTest
{
// What a block cannot link is traced with its own text and left unlinked.
TEST_P(EastBlocks, UnlinkableControlsAreTracedByKind)
{
    Select(eChannelStripInput, 0);
    struct sCase
    {
        eSoftRotaryBlockType mType;
        int mBehaviour;
        std::vector<const char*> mTraces;
    };
    const sCase cases[] = {
        {eSoftRotaryBlockGate2, 3, {"AttemptToLink Unknown behaviour: 3", "SetChannelNameInfo Unknown behaviour: 3"}},
        {eSoftRotaryBlockSendLevels, 3, {"AttemptToLinkSendPan Unknown behaviour: 3"}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << test.mType << " behaviour " << test.mBehaviour);
        sSoftControlBlock block = Block(test.mType, eSoftRotaryBlockBehaviour(test.mBehaviour));
        block.mSecondChannelType = eChannelStripMonoAux;
        cTraceCapture traces;
        tBlock* made = Make(block);
        for (const char* trace : test.mTraces)
            EXPECT_TRUE(traces.Contains(trace)) << trace;
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(made->IsControlLinked(i));
        delete made;
        Settle();
    }
}
} // namespace EastBlockTest

namespace EastBlockTest
{
// A gate block locked to a pair's second half links the first half's gate.
TEST_P(EastBlocks, LockedToASecondHalfLinksTheFirstHalf)
{
    cChannel* second = nullptr;
    for (UBYTE number = 0; number < 16 && second == nullptr; ++number)
        if (cChannel* channel = Channel(eChannelStripInput, number); channel != nullptr && channel->IsStereo())
            second = channel->GetPairedChannel();
    ASSERT_TRUE(second != nullptr && !second->IsLeftHandSide());
    cChannel* first = second->GetPairedChannel();
    const std::string gate =
        "Gate, Input Channel " +
        QString::number(first->GetChannelNumber() + 1).rightJustified(2, QLatin1Char('0')).toStdString() +
        " - Intermediate";
    cLinkCommandRecorder recorder;
    Make(Block(eSoftRotaryBlockGate2, eSoftRotaryChannelLocked, second->GetChannelStripKey()));
    const auto lines = recorder.Lines();
    EXPECT_TRUE(Has(lines, Line(gate, 4098, Control(2), 4096, true, 0, 1)));
    EXPECT_TRUE(Has(lines, Line(gate, 4102, "East Page 1 Top In Switch", 4096, true, 0, 255)));
    EXPECT_TRUE(Has(lines, Line(gate, 4096, "East Page 1 Top Gate Type Watcher", 4096, false, 0, 1)));
}
} // namespace EastBlockTest

namespace EastBlockTest
{
// A following second-part histogram moves with the selection to a channel
// that has its processing and stays where it was otherwise.
TEST_P(EastBlocks, HistogramStaysOnTheLastChannelWithItsProcessing)
{
    Select(eChannelStripInput, 0);
    tBlock* gate = Make(Block(eSoftRotaryBlockGate2, eSoftRotaryFollowSel));
    EXPECT_EQ(gate->GetSpecialBlock()->GetHistogramChannel(), Channel(eChannelStripInput, 0));
    cChannel* mix = Channel(eChannelStripMonoAux, 0);
    ASSERT_NE(mix, nullptr);
    mHolder->SetCurrentlySelectedChannel(mix);
    Settle();
    EXPECT_EQ(gate->GetSpecialBlock()->GetHistogramChannel(), Channel(eChannelStripInput, 0)) << "a mix has no gate";
    tBlock* comp = Make(Block(eSoftRotaryBlockComp2, eSoftRotaryFollowSel), false);
    EXPECT_EQ(comp->GetSpecialBlock()->GetHistogramChannel(), mix) << "a mix has a compressor";
}

// The text colours of a control by its rotary colour entry: 0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, anything else
// transparent. On a block's value texts, over the block's slate (82, 87,
// 92), the colours that read there at 3 : 1 as they are; black, red, blue
// and magenta mixed with white, the least hundredths of the way that reach
// it (black 66, red 47, blue 61, magenta 34).
TEST_P(EastBlocks, ControlTextsTakeTheColourOfTheirRotaryColourEntry)
{
    const QColor table[] = {QColor(0, 0, 0),      QColor(237, 28, 36),   QColor(140, 197, 64),
                            QColor(249, 237, 50), QColor(15, 15, 200),   QColor(200, 80, 200),
                            QColor(0, 255, 255),  QColor(255, 255, 255), QColor(0, 0, 0, 0)};
    for (int entry = 0; entry < 9; ++entry)
        EXPECT_EQ(tBlock::EnumToColour(entry), table[entry]) << entry;
    const QColor colours[] = {QColor(168, 168, 168), QColor(245, 135, 139), QColor(140, 197, 64),
                              QColor(249, 237, 50),  QColor(161, 161, 234), QColor(219, 140, 219),
                              QColor(0, 255, 255),   QColor(255, 255, 255), QColor(0, 0, 0, 0)};
    EXPECT_EQ(tBlock::EnumToColour(-1), QColor(0, 0, 0, 0));
    EXPECT_EQ(tBlock::EnumToColour(255), QColor(0, 0, 0, 0));

    Select(eChannelStripInput, 0);
    for (int first = 0; first < 9; first += 3)
    {
        sSoftControlBlock settings = Block(eSoftRotaryBlockGate1, eSoftRotaryFollowSel);
        settings.mFurtherValue1 = eRGBLEDColours(first);
        settings.mFurtherValue2 = eRGBLEDColours(first + 1);
        settings.mFurtherValue3 = eRGBLEDColours(first + 2);
        tBlock* block = Make(settings);
        block->ForceControls(true);
        for (int control = 0; control < 3; ++control)
            EXPECT_EQ(block->GetValueColour(control), colours[first + control]) << "entry " << first + control;
        // One block in a place at a time, as on a page.
        delete block;
    }

    // The compressor models that recolour one control: yellow and green.
    tBlock* first = Make(Block(eSoftRotaryBlockComp1, eSoftRotaryFollowSel));
    first->ForceControls(true);
    ReportModel(*first, 5);
    ASSERT_TRUE(Rebuilt(*first));
    EXPECT_EQ(first->GetValueColour(1), QColor(249, 237, 50));
    tBlock* second = Make(Block(eSoftRotaryBlockComp2, eSoftRotaryFollowSel), false);
    second->ForceControls(true);
    ReportModel(*second, 5);
    ASSERT_TRUE(Rebuilt(*second));
    EXPECT_EQ(second->GetValueColour(2), QColor(140, 197, 64));
}
} // namespace EastBlockTest
