// The drop target slot's fill for each state of a drag over a strip layout,
// as it reports it and as it paints it on black.

#include "cStripFixture.h"

#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include <QLayout>

#include <memory>

using namespace StripTest;

// Starts a drag over a ten-strip layout in five combinations of drag direction, destination and
// slot mode, and checks the colour the drop target slot reports as well as the colour it paints.
// Make builds and lays out a manager, DragEnter brings up the slot with its mode, and the test
// then sets the destination itself before reading the fill. The fixture owns the manager, so it
// can still be released through the hook when a test stops early.
class StripTargetColours : public cStripFixture
{
protected:
    // A unique_ptr member would otherwise last until the fixture object is destroyed, which is
    // after TearDown has run.
    void BeforeModelGoes() override { mManager.reset(); }

    // A layout of one row of 24 holding ten inputs, laid out.
    cStripLayoutManager* Make(bool fixedSlots)
    {
        mManager =
            std::make_unique<cStripLayoutManager>(fixedSlots, 24, 0, true, true, false, false, Channels(), nullptr);
        mManager->resize(At(1000), At(600));
        for (UBYTE n = 0; n < 10; ++n)
            mManager->AddStrip(mManager->NewStrip(sChannelStripKey(eChannelStripInput, n), false));
        mManager->show();
        for (cStripLayoutRow* row : mManager->GetRows())
            row->layout()->activate();
        // Rows first, then the manager: activate() applies a pending layout at once, so the strip
        // geometry the drag is aimed at is up to date.
        mManager->layout()->activate();
        Settle();
        return mManager.get();
    }

    std::unique_ptr<cStripLayoutManager> mManager;
};

TEST_F(StripTargetColours, EachConditionFillsTheSlotInItsColour)
{
    const QColor red(255, 50, 50, 150), green(50, 255, 50, 150), clear(0, 0, 0, 0);
    struct sCondition
    {
        const char* mCondition;
        bool mFixedSlots; // fixed slots: an external drag lies over the strips
        eDragObjectDirection mDirection;
        eDragObjectDirection mDestination;
        cStripLayoutTargetSlot::eTargetMode mMode;
        QColor mFill;
    };
    // The first and third rows differ in direction alone, the second and third in destination
    // alone, and so do the last two.
    const sCondition conditions[] = {
        {"direction internal and destination external", false, DRAG_OBJECT_INTERNAL, DRAG_OBJECT_EXTERNAL,
         cStripLayoutTargetSlot::TARGET_INSERTED, red},
        {"mode inserted and destination internal", false, DRAG_OBJECT_EXTERNAL, DRAG_OBJECT_INTERNAL,
         cStripLayoutTargetSlot::TARGET_INSERTED, green},
        {"mode inserted, destination external", false, DRAG_OBJECT_EXTERNAL, DRAG_OBJECT_EXTERNAL,
         cStripLayoutTargetSlot::TARGET_INSERTED, clear},
        {"mode overlay and destination internal", true, DRAG_OBJECT_EXTERNAL, DRAG_OBJECT_INTERNAL,
         cStripLayoutTargetSlot::TARGET_OVERLAY, red},
        {"any other: overlay, destination external", true, DRAG_OBJECT_EXTERNAL, DRAG_OBJECT_EXTERNAL,
         cStripLayoutTargetSlot::TARGET_OVERLAY, clear},
    };
    for (const sCondition& condition : conditions)
    {
        SCOPED_TRACE(condition.mCondition);
        Make(condition.mFixedSlots);
        cStripLayoutRow* row = mManager->GetRows().at(0);
        mManager->DragEnter(row, row->GetStripAtIndex(2)->geometry().center(), condition.mDirection, 1);
        cStripLayoutTargetSlot* slot = mManager->GetTargetSlot();
        ASSERT_EQ(slot->GetTargetMode(), condition.mMode);
        // Replaces the destination DragEnter left, so that it can be combined freely with the
        // direction.
        slot->SetTargetDestination(condition.mDestination);
        EXPECT_EQ(slot->FillColour(), condition.mFill);
        for (cStripLayoutRow* laid : mManager->GetRows())
            laid->layout()->activate();
        Settle();
        // Inside the black pen, the fill over black.
        EXPECT_TRUE(PixelNear(Render(slot), QPoint(3, 3), OverBlack(condition.mFill)));
        EXPECT_TRUE(PixelNear(Render(slot), QPoint(0, 0), QColor(0, 0, 0))) << "the pen";
        // Released before the next Make, where make_unique would build the new manager while the
        // old one still existed.
        mManager.reset();
    }
}
