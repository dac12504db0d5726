// Strip layouts: the chain of rows (overflow, appending into blanks,
// exchanging across rows, deleting rows, the slot under a point), the row
// labels, the manager (rows up to a maximum, acceptance, the hint, the
// channels listed, row spacing) and the drop targeting (insertion and
// overlay, wrap and crop reports, drops, picking a strip up).

#include "cStripFixture.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <memory>

using namespace StripTest;

// Fixture for the layout manager, its rows and its target slot. Tests build a manager with Make,
// fill it with Input and Blank strips and compare the result with Rows(). Row() and Slot() hand
// out pointers owned by the current manager, so they are worthless after the next Make.
class StripLayout : public cStripFixture
{
protected:
    // The strips are built on the channels of the model, so the manager that holds them has to go
    // first.
    void BeforeModelGoes() override { mManager.reset(); }

    // Can be called repeatedly within a test. The new manager is constructed before the old one is
    // deleted, and that deletion takes the old rows and strips along. A maxRows of 0 sets no
    // limit.
    cStripLayoutManager* Make(bool fixedSlots, UBYTE perRow, UBYTE maxRows = 0, bool editable = false,
                              bool acceptUnassigned = true)
    {
        mManager = std::make_unique<cStripLayoutManager>(fixedSlots, perRow, maxRows, true, acceptUnassigned, editable,
                                                         false, Channels(), nullptr);
        mManager->resize(At(1000), At(600));
        return mManager.get();
    }
    // Needed before a test reads a geometry or aims at a point. It activates the layouts of the
    // rows first and then the manager's, so that strips have their places without waiting for
    // layout events.
    void ShowLaidOut()
    {
        mManager->show();
        for (cStripLayoutRow* row : mManager->GetRows())
            row->layout()->activate();
        mManager->layout()->activate();
        Settle();
    }
    // Returns a strip that is in no row yet; the row or manager it is handed to takes it over, and
    // deletes it if it has no place for it. Numbers count from zero.
    cChannelStripWidget* Input(UBYTE number)
    {
        return mManager->NewStrip(sChannelStripKey(eChannelStripInput, number), false);
    }
    // A strip with an empty key and no channels, which Rows() lists as -1.
    cChannelStripWidget* Blank()
    {
        return new cChannelStripWidget(sChannelStripKey(), nullptr, false, true, true, true, Qt::Horizontal, At(27),
                                       nullptr, false);
    }
    // Each row's strips as input numbers, -1 for a blank.
    std::vector<std::vector<int>> Rows() const
    {
        std::vector<std::vector<int>> rows;
        for (const QList<sChannelStripKey>& keys : mManager->GetAllRepresentedChannels())
        {
            // Added before the keys are looked at, so an empty row still has its entry and the
            // indexes match those of the manager's rows.
            rows.emplace_back();
            for (const sChannelStripKey& key : keys)
                rows.back().push_back(key.mType == eChannelStripNone ? -1 : int(key.mNumber));
        }
        return rows;
    }
    cStripLayoutRow* Row(int index) const { return mManager->GetRows().at(index); }
    cStripLayoutTargetSlot* Slot() const { return mManager->GetTargetSlot(); }

    std::unique_ptr<cStripLayoutManager> mManager;
};

using tRows = std::vector<std::vector<int>>;

// Rows form a chain: a strip pushed out of a full row moves on to the next one, which is made when
// needed.
TEST_F(StripLayout, RowChain_InsertOverflows_AddFillsBlanks_ExchangeCountsAcrossRows)
{
    Make(false, 4);
    for (UBYTE n = 0; n < 4; ++n)
        mManager->AddStrip(Input(n));
    EXPECT_EQ(Rows(), (tRows{{0, 1, 2, 3}}));
    Row(0)->InsertStrip(1, Input(9));
    EXPECT_EQ(Rows(), (tRows{{0, 9, 1, 2}, {3}})) << "the pushed-out strip starts the next row";
    Row(0)->InsertStrip(0, Input(8));
    // Overflow enters the next row at its front, which keeps the reading order: 8 pushes out 2,
    // and 2 lands before 3.
    EXPECT_EQ(Rows(), (tRows{{8, 0, 9, 1}, {2, 3}}));

    // Exchange: slot 5 of the first row is slot 1 of the second; past the
    // chain the new strip is deleted.
    QPointer<cChannelStripWidget> old = Row(0)->ExchangeStrip(5, Input(7));
    ASSERT_FALSE(old.isNull());
    EXPECT_EQ(old->GetKey().mNumber, 3);
    // The exchange passes the replaced strip to the caller, who has to delete it.
    delete old.data();
    EXPECT_EQ(Rows(), (tRows{{8, 0, 9, 1}, {2, 7}}));
    QPointer<cChannelStripWidget> past = Input(6);
    // Slot 6 would be index 2 of the second row, which holds only two strips. The null result
    // means that nothing was replaced and that the strip passed in must not be used again.
    EXPECT_EQ(Row(0)->ExchangeStrip(6, past), nullptr);
    EXPECT_TRUE(past.isNull());

    // Blanks: appending takes the first blank and deletes the one pushed out.
    Make(false, 4);
    mManager->AddStrip(Input(0));
    mManager->AddStrip(Input(1));
    QPointer<cChannelStripWidget> blank2 = Blank();
    QPointer<cChannelStripWidget> blank3 = Blank();
    Row(0)->InsertStrip(2, blank2);
    Row(0)->InsertStrip(3, blank3);
    mManager->AddStrip(Input(5));
    // Strip 5 goes in at index 2, where the first blank stood. That blank moves to index 3 and the
    // second one falls off the end; it does not overflow into a new row as a real strip would.
    EXPECT_EQ(Rows(), (tRows{{0, 1, 5, -1}}));
    EXPECT_TRUE(blank3.isNull()) << "the blank pushed out of slot 4 is deleted";
    // The row is full, so no slot counts as available although index 3 holds a blank. A new row of
    // fixed slots, all blank, answers 0 instead.
    EXPECT_EQ(Row(0)->GetIndexOfNextAvailableSlot(), -1);
    EXPECT_EQ(Row(0)->GetIndexOfLastNonBlank(), 2);

    // A chain of full rows: a new row takes the strip in slot 0.
    Make(false, 2);
    for (UBYTE n = 0; n < 5; ++n)
        mManager->AddStrip(Input(n));
    EXPECT_EQ(Rows(), (tRows{{0, 1}, {2, 3}, {4}}));
}

// Covers shortening the chain from its head, turning a point into a slot, and deleting a strip the
// row does not hold.
TEST_F(StripLayout, DeleteLastRow_SlotUnderAPoint_DeleteStripTraced)
{
    Make(false, 4);
    mManager->AddNextRow();
    mManager->AddNextRow();
    ASSERT_EQ(mManager->GetRows().size(), 3);
    // The result does not tell whether a row went: it is false here although the last of three
    // rows has been deleted.
    EXPECT_FALSE(Row(0)->DeleteLastRow());
    EXPECT_EQ(mManager->GetRows().size(), 2);
    EXPECT_EQ(Row(0)->GetNextRow(), Row(1));
    // The new last row must have no successor, or overflow would be passed on to a deleted row.
    EXPECT_EQ(Row(1)->GetNextRow(), nullptr);

    Make(false, 4);
    for (UBYTE n = 0; n < 3; ++n)
        mManager->AddStrip(Input(n));
    ShowLaidOut();
    cStripLayoutRow* row = Row(0);
    const QRect first = row->GetStripAtIndex(0)->geometry();
    const QRect last = row->GetStripAtIndex(2)->geometry();
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(first.left() - 1, 5)), 0);
    // Behind the last strip the answer is the place to append at, possible here because three of
    // four slots are taken.
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(last.right() + 5, 5)), 3) << "the strip count";
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(row->GetStripAtIndex(1)->geometry().center().x(), 5)), 1);
    mManager->AddStrip(Input(3));
    ShowLaidOut();
    // With four of four taken, appending would mean index 4, which the row does not have.
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(row->width() - 1, 5)), 3) << "limited to the capacity - 1";

    cTraceCapture capture;
    // Stays owned by the test: a strip that is not in the row is only traced, not deleted.
    std::unique_ptr<cChannelStripWidget> stranger(Blank());
    row->DeleteStrip(stranger.get());
    EXPECT_TRUE(capture.Contains("Trying to RemoveStrip() where Strip does not exist"));
}

// The labels stay hidden until a row has a real strip; the blanks that fill a fixed-slot row do
// not bring them up.
TEST_F(StripLayout, LabelsShowWithTheFirstStrip_AtTheirMeterPositions)
{
    Make(true, 24);
    cStripLayoutRow* row = Row(0);
    // A row of fixed slots is filled with blanks from the start, and they count as strips.
    EXPECT_EQ(row->StripCount(), 24);
    EXPECT_EQ(row->GetIndexOfNextAvailableSlot(), 0);
    EXPECT_FALSE(row->LabelsShown()) << "hidden at the end of the constructor";
    mManager->InsertStrip(sChannelStripKey(eChannelStripInput, 0), 0, 0);
    EXPECT_TRUE(row->LabelsShown());
    EXPECT_EQ(row->StripCount(), 24) << "the blank pushed out is gone";

    // Meter positions of "+10", "0", "-10", "-20" (single precision).
    struct sHeight
    {
        int mHeight;
        int mY[4];
    };
    // The gaps are uneven, 42, 41 and 42 pixels at height 298 and 84, 83 and 83 at 498, because
    // fractional positions end on whole pixels. A change of precision or rounding would show here.
    for (const sHeight& h : {sHeight{298, {29, 71, 112, 154}}, sHeight{498, {62, 146, 229, 312}}})
    {
        cStripLayoutRowLabels labels(nullptr);
        labels.resize(15, h.mHeight);
        // Called by hand because Qt holds back the resize event of a widget that has not been
        // shown.
        labels.UpdatePositions();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(labels.GetLabel(i)->y(), h.mY[i]) << h.mHeight << " label " << i;
    }
    EXPECT_EQ(cStripLayoutRowLabels(nullptr).GetLabel(2)->GetText(), QStringLiteral("-10"));
}

// The maximum binds only rows asked for with AddNextRow. A new manager already has one row, which
// counts towards it.
TEST_F(StripLayout, RowsUpToTheMaximum_CapacityZeroRefused)
{
    Make(false, 4, 2);
    QSignalSpy atMax(mManager.get(), &cStripLayoutManager::AtMaxNumberOfRows);
    mManager->AddNextRow();
    // One row plus one reaches the maximum of 2, so the signal carries true.
    ASSERT_EQ(atMax.count(), 1);
    EXPECT_TRUE(atMax.last().at(0).toBool());
    {
        cTraceCapture capture;
        mManager->AddNextRow();
        EXPECT_TRUE(capture.Contains("Can't add rows past maximum"));
    }
    EXPECT_EQ(mManager->GetRows().size(), 2);
    // A refused request leaves a trace but sends no further signal.
    EXPECT_EQ(atMax.count(), 1);
    // Overflow is not bounded by the maximum.
    for (UBYTE n = 0; n < 9; ++n)
        mManager->AddStrip(Input(n));
    // Nine strips at four a row need 4 + 4 + 1, so a third row appears in spite of the maximum of
    // 2.
    EXPECT_EQ(mManager->GetRows().size(), 3);

    // The row made at construction already uses up a maximum of 1, so the very first request is
    // refused.
    Make(false, 4, 1);
    {
        cTraceCapture capture;
        mManager->AddNextRow();
        EXPECT_TRUE(capture.Contains("Can't add rows past maximum"));
    }
    // Without a maximum the signal still comes for each added row, but with false.
    Make(false, 4, 0);
    QSignalSpy unlimited(mManager.get(), &cStripLayoutManager::AtMaxNumberOfRows);
    mManager->AddNextRow();
    mManager->AddNextRow();
    ASSERT_EQ(unlimited.count(), 2);
    EXPECT_FALSE(unlimited.at(0).at(0).toBool());
    EXPECT_FALSE(unlimited.at(1).at(0).toBool());
    mManager->Clear();
    EXPECT_EQ(mManager->GetRows().size(), 1);
    EXPECT_TRUE(Row(0)->IsEmpty());
    mManager->DeleteLastRow();
    EXPECT_EQ(mManager->GetRows().size(), 1) << "a layout always has a row";

    // Set up before Make, because the refusal is traced while the manager is being constructed.
    cTraceCapture capture;
    Make(false, 0);
    EXPECT_TRUE(capture.Contains("is refused"));
    // A capacity of zero is replaced by one, so a strip can still be placed and each further one
    // starts a new row.
    EXPECT_EQ(Row(0)->GetStripsPerRow(), 1);
    mManager->AddStrip(Input(0));
    mManager->AddStrip(Input(1));
    EXPECT_EQ(Rows(), (tRows{{0}, {1}}));
}

TEST_F(StripLayout, NoStripsARowOrStripsOfNoPitchAreRefusedWithATrace)
{
    {
        cTraceCapture capture;
        Make(false, 0);
        EXPECT_TRUE(capture.Contains("A strip layout of no strips a row is refused"));
    }
    mManager->AddStrip(Input(0));
    mManager->AddStrip(Input(1));
    EXPECT_EQ(Rows(), (tRows{{0}, {1}})) << "its rows hold one strip each";
    {
        cTraceCapture capture;
        // A local row with the manager as its parent: it is destroyed at the end of this block and
        // leaves the manager before Make replaces it.
        cStripLayoutRow row(false, 0, false, mManager.get());
        EXPECT_TRUE(capture.Contains("A strip row of no strips is refused"));
    }

    // Strips of no width at one place: no slot can be told apart.
    Make(false, 4);
    mManager->AddStrip(Input(0));
    mManager->AddStrip(Input(1));
    cStripLayoutRow* row = Row(0);
    // Both strips get the same place and no width, so the distance from one to the next is zero.
    // No events run between this and the query, as a layout pass would overwrite these geometries.
    for (int i = 0; i < 2; ++i)
        row->GetStripAtIndex(i)->setGeometry(10, 0, 0, 50);
    cTraceCapture capture;
    EXPECT_EQ(row->GetIndexAtCoordinates(QPoint(10, 5)), 0);
    EXPECT_TRUE(capture.Contains("Strips of no pitch"));
}

// Several behaviours of the manager on one path: the hint, the refusal of a strip, the listing of
// channels and the spacing that follows the height.
TEST_F(StripLayout, HintWhileEmpty_RefusedStripsDeleted_ChannelsListed_RowSpacing)
{
    Make(false, 24, 0, true, false);
    EXPECT_TRUE(mManager->ShowsHint());
    QImage picture(mManager->size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents. White also ensures that a dark pixel found below was
    // painted by the manager.
    picture.fill(Qt::white);
    mManager->render(&picture);
    bool dark = false;
    // Walks along the middle line and stops at the first pixel close to dark grey, so the test
    // does not depend on the exact text or font.
    for (int x = 0; x < picture.width() && !dark; ++x)
        dark = ColourProbe::Near(picture.pixelColor(x, picture.height() / 2), QColor(30, 30, 30), 40);
    EXPECT_TRUE(dark) << "the hint text crosses the middle";
    EXPECT_TRUE(SaveToGallery(picture, QStringLiteral("LayoutHint_s1")));

    QPointer<cChannelStripWidget> refused = mManager->NewStrip(sChannelStripKey(eChannelStripInput, 200), true);
    mManager->AddStrip(refused);
    // Refusing a strip means deleting it, so a caller must not touch the pointer after AddStrip.
    EXPECT_TRUE(refused.isNull());
    EXPECT_TRUE(mManager->IsEmpty());
    mManager->AddStrip(Input(3));
    EXPECT_FALSE(mManager->ShowsHint());

    Make(true, 24, 0, true);
    // Blanks count as content: with fixed slots the manager is neither empty nor in need of a
    // hint, even when editable.
    EXPECT_FALSE(mManager->ShowsHint());
    EXPECT_FALSE(mManager->IsEmpty());
    mManager->AddStrip(Input(0));
    mManager->AddStrip(mManager->NewStrip(sChannelStripKey(eChannelStripMonoAux, 1), true));
    const QList<QList<sChannelStripKey>> keys = mManager->GetAllRepresentedChannels();
    ASSERT_EQ(keys.size(), 1);
    // The list covers blanks too, so an index in it is the slot number. The two added strips took
    // the first two blanks.
    ASSERT_EQ(keys[0].size(), 24);
    EXPECT_EQ(keys[0][0], sChannelStripKey(eChannelStripInput, 0));
    EXPECT_EQ(keys[0][1], sChannelStripKey(eChannelStripMonoAux, 1));
    for (int i = 2; i < 24; ++i)
        EXPECT_EQ(keys[0][i].mType, eChannelStripNone);

    // A visible widget handles a resize at once, so each spacing below can be read right after it.
    ShowLaidOut();
    for (auto heightAndSpacing : {std::pair<int, int>{300, 6}, {50, 2}, {1000, 10}})
    {
        mManager->resize(500, heightAndSpacing.first);
        // The spacing is not in plain proportion to the height: the 6 pixels at 300 would make it
        // 1 at 50 and 20 at 1000, where 2 and 10 are expected.
        EXPECT_EQ(mManager->GetRowLayout()->spacing(), heightAndSpacing.second) << heightAndSpacing.first;
    }
}

// An external drag of 3 over slot 2 of a row of 24 holding 10 strips: the
// slot is inserted there, green; no wrap, no crop.
TEST_F(StripLayout, Targeting_InsertedGreen_MovesOnlyBetweenSlots)
{
    Make(false, 24);
    for (UBYTE n = 0; n < 10; ++n)
        mManager->AddStrip(Input(n));
    ShowLaidOut();
    QSignalSpy wrap(mManager.get(), &cStripLayoutManager::ReportDropWillWrap);
    QSignalSpy crop(mManager.get(), &cStripLayoutManager::ReportDropWillCrop);
    // Taken before the drag enters, because the inserted slot pushes strip 2 and those after it to
    // the right.
    const QPoint overSlot2 = Row(0)->GetStripAtIndex(2)->geometry().center();
    mManager->DragEnter(Row(0), overSlot2, DRAG_OBJECT_EXTERNAL, 3);
    EXPECT_EQ(Slot()->GetTargetMode(), cStripLayoutTargetSlot::TARGET_INSERTED);
    // An inserted target takes a place in the row like a strip, so strip indexes and the strip
    // count include it.
    EXPECT_EQ(Row(0)->GetStripAtIndex(2), Slot());
    EXPECT_EQ(Slot()->FillColour(), QColor(50, 255, 50, 150));
    ASSERT_EQ(wrap.count(), 1);
    // Ten strips and three more make 13 of 24, so nothing has to wrap or be cropped.
    EXPECT_FALSE(wrap.last().at(0).toBool());
    EXPECT_FALSE(crop.last().at(0).toBool());
    // The slot has only just joined the row and needs a layout pass to get a size that can be
    // drawn.
    ShowLaidOut();
    EXPECT_TRUE(PixelNear(Render(Slot()), QPoint(3, 3), OverBlack(QColor(50, 255, 50, 150))));

    mManager->DragMove(Row(0), Slot()->geometry().center(), DRAG_OBJECT_EXTERNAL, 3);
    EXPECT_EQ(wrap.count(), 1) << "the same slot: not targeted again";
    const QPoint overSlot6 = Row(0)->GetStripAtIndex(6)->geometry().center();
    mManager->DragMove(Row(0), overSlot6, DRAG_OBJECT_EXTERNAL, 3);
    EXPECT_EQ(Row(0)->IndexOf(Slot()), Slot()->GetTargetIndex());
    // Ten strips and one slot; a target left behind at index 2 would make it 12.
    EXPECT_EQ(Row(0)->StripCount(), 11) << "the old target was withdrawn first";

    mManager->DropEventReceived({sChannelStripKey(eChannelStripMonoAux, 0), sChannelStripKey(eChannelStripMonoAux, 1)});
    const QList<sChannelStripKey> keys = mManager->GetAllRepresentedChannels().at(0);
    // Folds a check into the lookup: unless the target index reads 255 after the drop, at becomes
    // -1 and the next assertion fails.
    const int at = Slot()->GetTargetIndex() == 255 ? keys.indexOf(sChannelStripKey(eChannelStripMonoAux, 0)) : -1;
    ASSERT_GE(at, 0);
    EXPECT_EQ(keys.at(at + 1), sChannelStripKey(eChannelStripMonoAux, 1));
    // The drop decides the number of strips, not the count announced by the drag: two keys came
    // although three were announced, so 10 + 2.
    EXPECT_EQ(keys.size(), 12);
    EXPECT_EQ(Row(0)->IndexOf(Slot()), -1);
    // After a drop the slot leaves the row and returns to the manager, which keeps it for the next
    // drag.
    EXPECT_EQ(Slot()->parentWidget(), mManager.get());
    EXPECT_FALSE(wrap.last().at(0).toBool());
}

// An external drag of 3 over slot 22 of a fixed-slot row of 24: an overlay
// of slots 22 and 23, red; with no row below the drop is cropped, with one
// it wraps.
TEST_F(StripLayout, Targeting_OverlayRed_CropOrWrap)
{
    // Three strips from slot 22 on need slots 22, 23 and 24, and the row ends at 23. Whether a
    // second row exists decides what becomes of the third.
    for (bool secondRow : {false, true})
    {
        Make(true, 24);
        if (secondRow)
            mManager->AddNextRow();
        ShowLaidOut();
        QSignalSpy wrap(mManager.get(), &cStripLayoutManager::ReportDropWillWrap);
        QSignalSpy crop(mManager.get(), &cStripLayoutManager::ReportDropWillCrop);
        const QRect slot22 = Row(0)->GetStripAtIndex(22)->geometry();
        mManager->DragEnter(Row(0), slot22.center(), DRAG_OBJECT_EXTERNAL, 3);
        EXPECT_EQ(Slot()->GetTargetMode(), cStripLayoutTargetSlot::TARGET_OVERLAY);
        // An overlay lies on top of the strips without moving them, so the rectangles taken from
        // the layout stay valid. They are in the row's coordinates, which is why the slot must be
        // a child of the row.
        EXPECT_EQ(Slot()->geometry(), QRect(slot22.topLeft(), Row(0)->GetStripAtIndex(23)->geometry().bottomRight()));
        EXPECT_EQ(Slot()->parentWidget(), Row(0));
        EXPECT_EQ(Slot()->FillColour(), QColor(255, 50, 50, 150));
        EXPECT_EQ(wrap.last().at(0).toBool(), secondRow);
        EXPECT_EQ(crop.last().at(0).toBool(), !secondRow);
        EXPECT_TRUE(SaveToGallery(Render(Row(0)), secondRow ? "OverlayWrap_s1" : "OverlayCrop_s1"));

        mManager->DropEventReceived({sChannelStripKey(eChannelStripInput, 0), sChannelStripKey(eChannelStripInput, 1),
                                     sChannelStripKey(eChannelStripInput, 2)});
        const tRows rows = Rows();
        EXPECT_EQ(rows[0][22], 0);
        EXPECT_EQ(rows[0][23], 1);
        // In fixed slots the dropped strips replace what was there, and the row keeps its size.
        EXPECT_EQ(rows[0].size(), 24u);
        if (secondRow)
            EXPECT_EQ(rows[1][0], 2) << "the third wraps into the next row";
        else
            EXPECT_EQ(rows.size(), 1u) << "the third is cropped";
        EXPECT_FALSE(wrap.last().at(0).toBool()) << "a drop ends with both reports false";
        EXPECT_FALSE(crop.last().at(0).toBool());
    }
}

// After an external drag has left, the slot is still there but invisible, and it no longer accepts
// strips.
TEST_F(StripLayout, Targeting_LeavingTurnsTransparent_ADropThenAddsNothing_DropWithoutTargetTraced)
{
    Make(false, 24);
    mManager->AddStrip(Input(0));
    ShowLaidOut();
    mManager->DragEnter(Row(0), QPoint(1, 5), DRAG_OBJECT_EXTERNAL, 1);
    mManager->DragLeave(Row(0));
    EXPECT_EQ(Slot()->FillColour().alpha(), 0);
    // Created after the drag entered, so it counts only the report sent by the drop.
    QSignalSpy wrap(mManager.get(), &cStripLayoutManager::ReportDropWillWrap);
    mManager->DropEventReceived({sChannelStripKey(eChannelStripInput, 5)});
    EXPECT_EQ(Rows(), (tRows{{0}}));
    ASSERT_EQ(wrap.count(), 1);
    EXPECT_FALSE(wrap.last().at(0).toBool());

    cTraceCapture capture;
    // Calls the slot directly, bypassing the manager, to reach its own check for a missing target.
    Slot()->AddStripsAtTarget(QList<sChannelStripKey>{sChannelStripKey(eChannelStripInput, 5)});
    EXPECT_TRUE(capture.Contains("Drop target has become invalid"));
    EXPECT_EQ(Rows(), (tRows{{0}}));
}

// A strip picked up is taken out at once and deleted after its own event;
// dropped outside it is gone, and in fixed slots a blank takes its place.
TEST_F(StripLayout, PickingUpAStrip_TakenOutAtOnceDeletedLater_DroppedOutside)
{
    // Both kinds of row go through the same steps; they differ only in what is left in the gap.
    for (bool fixedSlots : {false, true})
    {
        Make(fixedSlots, 24, 0, true);
        for (UBYTE n = 0; n < 4; ++n)
            mManager->AddStrip(Input(n));
        ShowLaidOut();
        QPointer<cChannelStripWidget> picked = Row(0)->GetStripAtIndex(1);
        // The pick-up call passes a strip but no position, so the cursor is put where the strip is
        // first.
        QCursor::setPos(Row(0)->mapToGlobal(picked->geometry().center()));
        mManager->InternalObjectPickedUp(picked);
        ASSERT_FALSE(picked.isNull()) << "not deleted inside its own event";
        EXPECT_EQ(Row(0)->IndexOf(picked), -1);
        // An internal drag inserts its target even in fixed slots, where an external one lays an
        // overlay.
        EXPECT_EQ(Slot()->GetTargetMode(), cStripLayoutTargetSlot::TARGET_INSERTED);
        EXPECT_EQ(Slot()->GetDirection(), DRAG_OBJECT_INTERNAL);
        Settle();
        EXPECT_TRUE(picked.isNull());

        mManager->DragLeave(Row(0));
        // Unlike an external drag, which turns the slot transparent, because letting go here
        // removes a strip from the layout.
        EXPECT_EQ(Slot()->FillColour(), QColor(255, 50, 50, 150)) << "an internal strip leaving: red";
        QSignalSpy changed(mManager.get(), &cStripLayoutManager::DropOperationChangedInternalState);
        mManager->InternalObjectDroppedOutside();
        EXPECT_EQ(changed.count(), 1);
        // What is left, in order; fixed slots keep all 24 places.
        std::vector<int> occupied;
        // Kept in a variable because the loop refers into it: looping over Rows().at(0) directly
        // would leave the temporary destroyed while in use.
        const tRows rows = Rows();
        for (int number : rows.at(0))
            if (number >= 0)
                occupied.push_back(number);
        EXPECT_EQ(occupied, (std::vector<int>{0, 2, 3}));
        // Three strips remain of four. With fixed slots a blank fills the gap, so all 24 places
        // are still there.
        EXPECT_EQ(Row(0)->StripCount(), fixedSlots ? 24 : 3);
        EXPECT_EQ(Slot()->parentWidget(), mManager.get());
    }
}

// The manager keeps the strips chosen for a drag in a queue, and each change of the block-select
// mode reports the queue's length.
TEST_F(StripLayout, TheDragQueue_BlockSelectOffDeselectsAndEmptiesIt)
{
    Make(false, 24);
    cChannelStripWidget* first = Input(0);
    cChannelStripWidget* second = Input(1);
    mManager->AddStrip(first);
    mManager->AddStrip(second);
    QSignalSpy selection(mManager.get(), &cStripDragProducer::DragSelectionChanged);
    // Queued against their order in the row, to show that the dragged strips come in queue order:
    // input 1 before input 0.
    for (cChannelStripWidget* strip : {second, first})
    {
        strip->SetSelected(true);
        mManager->QueueForDrag(strip);
    }
    EXPECT_EQ(mManager->GetDraggedStrips(), (QList<sChannelStripKey>{sChannelStripKey(eChannelStripInput, 1),
                                                                     sChannelStripKey(eChannelStripInput, 0)}));
    mManager->BlockSelectModeChanged(1);
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.last().at(0).toInt(), 2);
    EXPECT_TRUE(first->IsSelected()) << "block select on keeps the queue";
    mManager->BlockSelectModeChanged(0);
    EXPECT_EQ(selection.last().at(0).toInt(), 0);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_TRUE(mManager->GetDraggedStrips().isEmpty());

    cTraceCapture capture;
    // The manager brings no block selection of its own: the inherited version traces that and
    // gives back just the two end strips.
    EXPECT_EQ(mManager->GetBlock(first, second), (QList<cChannelStripWidget*>{first, second}));
    EXPECT_TRUE(capture.Contains("Must subclass cStripDragProducer to define block select functionality"));
    EXPECT_FALSE(mManager->IsBlockSelectAvailable());
}

// A row as designed (at scale 1): its name and first size, the layouts by
// name with their spacing, margins and stretch, the two spacers, the label
// columns and their four texts; the manager's own layout.
TEST_F(StripLayout, TheRowAsDesigned)
{
    // The manager is neither shown nor laid out here, so the sizes read below are those set at
    // construction.
    Make(false, 24);
    cStripLayoutRow* row = Row(0);
    EXPECT_EQ(row->objectName(), QStringLiteral("cStripLayoutRow"));
    EXPECT_EQ(row->size(), QSize(726, 211));
    // The lookup by name searches nested layouts too, so renaming one of these objects breaks this
    // test.
    auto* outer = row->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    auto* parentLayout = row->findChild<QVBoxLayout*>(QStringLiteral("mParentLayout"));
    auto* strips = row->findChild<QHBoxLayout*>(QStringLiteral("mStripLayout"));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(parentLayout, nullptr);
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(row->layout(), outer);
    EXPECT_EQ(outer->spacing(), 3);
    EXPECT_EQ(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    // From left to right: spacer, labels, strips, labels, spacer. The equal spacers at both ends
    // keep the row centred.
    ASSERT_EQ(outer->count(), 5);
    for (int spacer : {0, 4})
    {
        SCOPED_TRACE(spacer);
        QSpacerItem* item = outer->itemAt(spacer)->spacerItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->sizeHint(), QSize(0, 0));
        EXPECT_EQ(item->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        EXPECT_EQ(item->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }
    EXPECT_EQ(outer->itemAt(1)->widget(), row->GetLeftLabels());
    EXPECT_EQ(outer->itemAt(2)->layout(), parentLayout);
    EXPECT_EQ(outer->itemAt(3)->widget(), row->GetRightLabels());
    EXPECT_EQ(outer->stretch(2), 1);
    EXPECT_EQ(parentLayout->spacing(), 20);
    EXPECT_EQ(parentLayout->indexOf(strips), 0);
    EXPECT_EQ(strips->spacing(), 2);
    for (cStripLayoutRowLabels* labels : {row->GetLeftLabels(), row->GetRightLabels()})
    {
        EXPECT_EQ(labels->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        EXPECT_EQ(labels->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        EXPECT_EQ(labels->minimumHeight(), 0);
        // Equal minimum and maximum pin the width, while the height stays free to follow the row.
        EXPECT_EQ(labels->minimumWidth(), 15);
        EXPECT_EQ(labels->maximumWidth(), 15);
        const char* texts[] = {"+10", "0", "-10", "-20"};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(labels->GetLabel(i)->GetText(), QString::fromLatin1(texts[i])) << i;
            EXPECT_EQ(labels->GetLabel(i)->size(), QSize(15, 20)) << i;
        }
    }
    ASSERT_NE(mManager->layout(), nullptr);
    EXPECT_EQ(mManager->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
}
