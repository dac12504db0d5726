// The grid of strip drag sources: block selection by two presses, what
// block-select mode lets through, the spacers and the clearing of the grid,
// and sources made only when the frame first shows.

#include "cStripFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>

#include <memory>
#include <vector>

namespace StripDragSourcesFrameTests
{
// Fixture for the strip grid. A test picks its scale by calling Make, or Begin when it builds its
// own frame, and nothing exists before that. The base widget owns the frame and the frame parents
// the strips, so mFrame and the pointers from Strip() are good only until mBase is reset.
class StripDragSourcesFrame : public cStripFixture
{
protected:
    static constexpr int cStrips = 8;

    // Runs the base set-up and records it, so that TearDown undoes it exactly once.
    void Begin(double scale)
    {
        SetUpAt(scale);
        mIsSetUp = true;
    }
    // Lays eight sources out in two rows of four and shows them. Source 5, for example, has key
    // number 15 and sits at row 1, column 5 % 4 = 1.
    void Make(double scale)
    {
        Begin(scale);
        mBase = std::make_unique<QWidget>();
        mBase->resize(At(900), At(400));
        mFramework = std::make_unique<cDragAndDropFramework>(nullptr);
        mFrame = new cStripDragSourcesFrame(mFramework.get(), At(5), At(4), mBase.get());
        mFrame->setGeometry(mBase->rect());
        // Inputs 11 to 18, four to a row.
        for (int i = 0; i < cStrips; ++i)
        {
            // Key numbers count from zero while the inputs are named from one, so number 10 is
            // input 11.
            auto* source = new cChannelStripDragSource(sChannelStripKey(eChannelStripInput, UBYTE(10 + i)), Channels(),
                                                       At(34), mFrame);
            mFramework->RegisterSource(source);
            mFrame->AddStrip(i, source, i / 4, i % 4);
        }
        mFrame->FillRemainingSpace(2, 4);
        mBase->show();
        StripTest::Settle();
    }
    // Left empty on purpose: the framework calls it before each test body, when no scale has been
    // chosen yet.
    void SetUp() override {}
    // May run twice for one test: once from a test that goes through several scales and again from
    // the test framework. The flag turns the second call into a no-op.
    void TearDown() override
    {
        if (mIsSetUp)
            cStripFixture::TearDown();
        mIsSetUp = false;
    }
    // The base widget goes first, taking the frame and its sources along, because those sources
    // are registered with the drag framework. After a bare Begin both pointers are null and the
    // resets do nothing.
    void BeforeModelGoes() override
    {
        mBase.reset();
        mFramework.reset();
    }

    cChannelStripDragSource* Strip(int i) const { return mFrame->GetStrips().at(i); }
    // Delivers a left-button event to the centre of the target synchronously, so its effects can
    // be checked on the next line.
    static bool Send(QWidget* target, QEvent::Type type)
    {
        const QPoint at = target->rect().center();
        // Qt tells the button that changed from the buttons held. A move changes none but holds
        // the left one; a release changes the left one and holds none.
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        return QCoreApplication::sendEvent(target, &event);
    }
    // Sends no release: block selection reacts to the press alone.
    void Press(int i) { Send(Strip(i), QEvent::MouseButtonPress); }
    // Gives the block's members as positions in the frame's strip list, in the block's own order.
    // A member missing from that list would show as -1.
    std::vector<int> Members() const
    {
        std::vector<int> members;
        for (cChannelStripDragSource* member : mFrame->GetBlockDragSource()->GetMembers())
            members.push_back(mFrame->GetStrips().indexOf(member));
        return members;
    }

    bool mIsSetUp = false;
    std::unique_ptr<QWidget> mBase;
    std::unique_ptr<cDragAndDropFramework> mFramework;
    cStripDragSourcesFrame* mFrame = nullptr;
};

// The block state counts the presses: 1 after the first, 2 once the run is closed, and 0 again
// after the third.
TEST_F(StripDragSourcesFrame, TwoPressesChooseTheRunBetween_AThirdClears_AFourthStartsAgain)
{
    Make(1.0);
    // A local with a parent: it is destroyed at the end of the test body and leaves mBase then,
    // before TearDown deletes the base and its remaining children.
    cSwitchWidget blockSwitch(mBase.get());
    mFrame->InstallBlockSelectSwitch(&blockSwitch);
    blockSwitch.SetState(1);
    ASSERT_TRUE(mFrame->IsBlockSelectMode());
    cChannelBlockDragSource* block = mFrame->GetBlockDragSource();

    struct sCase
    {
        int first;
        int second;
        std::vector<int> members;
    };
    // The order of the two presses does not matter, 5 then 2 giving the same run as 2 then 5, and
    // pressing one strip twice makes a block of one.
    const sCase cases[] = {{5, 2, {2, 3, 4, 5}}, {2, 5, {2, 3, 4, 5}}, {3, 3, {3}}, {1, 6, {1, 2, 3, 4, 5, 6}}};
    for (const sCase& c : cases)
    {
        Press(c.first);
        EXPECT_EQ(block->GetBlockState(), 1);
        EXPECT_EQ(Members(), std::vector<int>{c.first});
        Press(c.second);
        EXPECT_EQ(block->GetBlockState(), 2);
        EXPECT_EQ(Members(), c.members) << c.first << " then " << c.second;
        // The third press clears the block.
        Press(7);
        // Strip 7 lies outside each run above and still does not become a new first strip. The
        // state is back at 0, so the next case starts fresh.
        EXPECT_EQ(block->GetBlockState(), 0);
        EXPECT_TRUE(Members().empty());
    }
    // A fourth starts a new one.
    Press(0);
    EXPECT_EQ(Members(), std::vector<int>{0});

    // A tab change clears it; so does switching the mode off.
    mFrame->TabChanged();
    // Here the block was half chosen, with one press made. The mode switch below is tried on a
    // completed block of two.
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(block->GetBlockState(), 0);
    Press(0);
    Press(1);
    blockSwitch.SetState(0);
    EXPECT_FALSE(mFrame->IsBlockSelectMode());
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(block->GetBlockState(), 0);
}

// Sends the same press, move and release in and out of the mode. The click count shows what
// reached the strip, the members what reached the block.
TEST_F(StripDragSourcesFrame, InBlockSelectMode_StripsTakeNothing_OtherwiseEverything)
{
    Make(1.0);
    QSignalSpy clicks(Strip(2), &cChannelStripDragSource::MouseClicked);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
        Send(Strip(2), type);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(Members().empty());

    mFrame->BlockSelectModeChanged(1);
    Send(Strip(2), QEvent::MouseButtonPress);
    Send(Strip(2), QEvent::MouseMove);
    Send(Strip(2), QEvent::MouseButtonRelease);
    // The press was diverted: strip 2 is in the block, yet it reported no click.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(Members(), std::vector<int>{2});

    mFrame->BlockSelectModeChanged(0);
    Send(Strip(2), QEvent::MouseButtonPress);
    Send(Strip(2), QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks.count(), 2);
}

// Uses a frame of its own without a drag framework. Its base is a local, so frame and strips are
// gone before the fixture tears the model down.
TEST_F(StripDragSourcesFrame, Spacers_PadTheGrid_AndStayWhenTheStripsAreCleared)
{
    Begin(1.0);
    QWidget base;
    auto* frame = new cStripDragSourcesFrame(&base);
    // Guarded pointers, so that the deletion of the strips can be observed after the clear.
    std::vector<QPointer<cChannelStripDragSource>> sources;
    for (int i = 0; i < 16; ++i)
    {
        sources.emplace_back(new cChannelStripDragSource(sChannelStripKey(eChannelStripInput, UBYTE(10 + i)),
                                                         Channels(), At(34), frame));
        // Each new source goes to the front of the list.
        frame->AddStrip(0, sources.back(), 0, i);
    }
    // List order and grid order differ here: strip i stands in column i but ends up at list index
    // 15 - i.
    EXPECT_EQ(frame->GetStrips().front(), sources.back());
    EXPECT_EQ(frame->GetStrips().back(), sources.front());
    QGridLayout* grid = frame->GetGrid();
    ASSERT_EQ(grid->rowCount(), 1);
    ASSERT_EQ(grid->columnCount(), 16);
    frame->FillRemainingSpace(2, 16);
    EXPECT_EQ(grid->columnCount(), 17);
    EXPECT_EQ(grid->rowCount(), 3);
    // Sixteen strips, one spacer in the new column 16 and one in each of the new rows 1 and 2.
    EXPECT_EQ(grid->count(), 16 + 3);
    // The column spacer grows both ways, the row spacers only downward.
    const auto spacerAt = [grid](int row, int column) -> QSpacerItem* {
        // An empty cell gives a null item and a cell with a widget a null spacer, so both end as
        // null.
        QLayoutItem* item = grid->itemAtPosition(row, column);
        return item ? item->spacerItem() : nullptr;
    };
    const struct
    {
        int mRow, mColumn;
        QSizePolicy::Policy mHorizontal, mVertical;
    } spacers[] = {{0, 16, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding},
                   {1, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding},
                   {2, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding}};
    for (const auto& spacer : spacers)
    {
        SCOPED_TRACE(spacer.mRow * 100 + spacer.mColumn);
        QSpacerItem* item = spacerAt(spacer.mRow, spacer.mColumn);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->sizeHint(), QSize(0, 0));
        EXPECT_EQ(item->sizePolicy().horizontalPolicy(), spacer.mHorizontal);
        EXPECT_EQ(item->sizePolicy().verticalPolicy(), spacer.mVertical);
    }
    EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(grid->verticalSpacing(), 0);

    // A block's members go with the strips: the block keeps none.
    frame->BlockSelectModeChanged(1);
    // Strips 3 and 1 are at list indexes 12 and 14, so the run between them has three members.
    Send(sources[3], QEvent::MouseButtonPress);
    Send(sources[1], QEvent::MouseButtonPress);
    EXPECT_EQ(frame->GetBlockDragSource()->GetMembers().size(), 3);
    frame->Clear();
    EXPECT_TRUE(frame->GetStrips().isEmpty());
    EXPECT_TRUE(frame->GetBlockDragSource()->GetMembers().isEmpty());
    // The strips are checked only after the event loop has settled, which allows for a deletion
    // that is put off.
    StripTest::Settle();
    for (const QPointer<cChannelStripDragSource>& source : sources)
        EXPECT_TRUE(source.isNull());
    // Of the 19 items the 16 strips are gone; the spacers stay for the next fill.
    EXPECT_EQ(grid->count(), 3);
    // A press-free mode change after the clear touches no strip.
    frame->BlockSelectModeChanged(0);
}

TEST_F(StripDragSourcesFrame, Spacing_AtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        Make(s);
        QGridLayout* grid = mFrame->GetGrid();
        // The vertical spacing is not among the sizes Make passes: it comes out as 10 at scale 1
        // and 15 at 1.5. Of the two that are passed, the first is the top margin and the second
        // the horizontal spacing.
        EXPECT_EQ(grid->verticalSpacing(), int(10 * s)) << s;
        EXPECT_EQ(grid->horizontalSpacing(), At(4)) << s;
        EXPECT_EQ(grid->contentsMargins(), QMargins(0, At(5), 0, 0)) << s;
        // Packed at the top left: the second column right of the first by its
        // spacing, the second row below the first at least by its own.
        EXPECT_EQ(Strip(0)->geometry().topLeft(), QPoint(0, At(5))) << s;
        // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1 to reach
        // the first one below it.
        EXPECT_GE(Strip(4)->y(), Strip(0)->geometry().bottom() + 1 + int(10 * s)) << s;
        // The spacers take the rest: the rows stay in the upper half.
        EXPECT_LT(Strip(4)->geometry().bottom(), mBase->height() * 2 / 3) << s;
        EXPECT_EQ(Strip(1)->x(), Strip(0)->geometry().right() + 1 + At(4)) << s;
        const QImage picture = StripTest::Render(mBase.get());
        EXPECT_TRUE(
            StripTest::SaveToGallery(picture, QStringLiteral("StripDragSourcesFrame_%1").arg(s == 1.0 ? "1" : "1_5")));
        // Each scale needs a set-up of its own, so this one is undone before the next Make.
        TearDown();
    }
}
// A fill waits for the frame's first showing: shown with its parent, into a
// parent already shown, or at once when the frame already shows; asking for
// the strips makes them too; a Clear drops a fill still waiting. The strips
// made late show and sit on the grid as strips made at once.
TEST_F(StripDragSourcesFrame, AFillWaitsForTheFirstShowing_ItsStripsShowPlacedAsIfMadeAtOnce)
{
    // This frame is filled without waiting, and its strip positions are the reference for all the
    // ways below.
    Make(1.0);
    std::vector<QRect> madeAtOnce;
    for (int i = 0; i < cStrips; ++i)
        madeAtOnce.push_back(Strip(i)->geometry());

    enum eWay
    {
        eWithItsParent,
        eIntoAShownParent,
        eAlreadyShown,
        eAskedFor,
        eClearedFirst
    };
    for (eWay way : {eWithItsParent, eIntoAShownParent, eAlreadyShown, eAskedFor, eClearedFirst})
    {
        SCOPED_TRACE(int(way));
        QWidget base;
        base.resize(mBase->size());
        auto* frame = new cStripDragSourcesFrame(mFramework.get(), At(5), At(4), &base);
        frame->setGeometry(base.rect());
        // A child hidden explicitly stays hidden when its parent shows, so the frame's own show()
        // further down is its first showing.
        if (way == eIntoAShownParent)
            frame->hide();
        if (way == eIntoAShownParent || way == eAlreadyShown)
        {
            base.show();
            StripTest::Settle();
        }
        int fills = 0;
        // Captures this pass's locals by reference, so it must have run or been dropped before the
        // pass ends. The counter catches a fill that runs twice.
        const auto fill = [&] {
            ++fills;
            for (int i = 0; i < cStrips; ++i)
                frame->AddStrip(i,
                                new cChannelStripDragSource(sChannelStripKey(eChannelStripInput, UBYTE(10 + i)),
                                                            Channels(), At(34), frame),
                                i / 4, i % 4);
            frame->FillRemainingSpace(2, 4);
        };
        frame->FillWhenShown(fill);
        const bool atOnce = way == eAlreadyShown;
        EXPECT_EQ(fills, atOnce ? 1 : 0);
        EXPECT_EQ(frame->IsFillPending(), !atOnce);
        if (way == eAskedFor)
        {
            // GetStrips() is more than a getter: with a fill waiting it runs that fill first, even
            // though nothing is shown yet.
            EXPECT_EQ(frame->GetStrips().size(), cStrips);
            EXPECT_EQ(fills, 1);
        }
        if (way == eClearedFirst)
            frame->Clear();
        if (way == eIntoAShownParent)
            frame->show();
        else
            base.show();
        StripTest::Settle();
        if (way == eClearedFirst)
        {
            EXPECT_EQ(fills, 0);
            EXPECT_TRUE(frame->GetStrips().isEmpty());
            continue;
        }
        // For the strips that were asked for, this proves that the later showing does not fill a
        // second time.
        EXPECT_EQ(fills, 1);
        EXPECT_FALSE(frame->IsFillPending());
        ASSERT_EQ(frame->GetMadeStrips().size(), cStrips);
        for (int i = 0; i < cStrips; ++i)
        {
            // A child made after its parent is shown starts out hidden, so late strips could sit
            // on the grid and still not be seen.
            EXPECT_TRUE(frame->GetMadeStrips().at(i)->isVisible()) << i;
            EXPECT_EQ(frame->GetMadeStrips().at(i)->geometry(), madeAtOnce[std::size_t(i)]) << i;
        }
    }
}
} // namespace StripDragSourcesFrameTests
