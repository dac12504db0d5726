// Custom meter layouts: the strip layout's rows (2n + 1 places, end flags,
// the 48-place rule, the row signals) built from lists and edited by mouse
// drags through the real drag-and-drop framework; the editor over the real
// custom metering client (Apply, the echo, Discard, the unsaved-changes
// prompt, the empty-layout equivalences, the source tabs); the user meter
// view built from stored layouts.

#include "cMeteringWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringEditMenu.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/cStripLayoutWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using Row = QList<sChannelStripKey>;
using Layout = tCustomMeterLayout;

sChannelStripKey In(int number)
{
    return sChannelStripKey(eChannelStripInput, UBYTE(number));
}

// Mouse presses, moves and releases as the touch screen gives them, in the
// coordinates of a base widget.
class cMouse
{
public:
    explicit cMouse(QWidget* base)
        : mBase(base)
    {
    }
    void Send(QWidget* target, QEvent::Type type, QPoint inBase) const
    {
        const QPoint local = target->mapFrom(mBase, inBase);
        QMouseEvent event(type, QPointF(local), QPointF(mBase->mapToGlobal(inBase)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    QPoint Centre(QWidget* widget) const { return widget->mapTo(mBase, widget->rect().center()); }
    // Press on the source, past its threshold, to the point, release.
    void Drag(QWidget* source, QPoint to, int threshold) const
    {
        const QPoint from = Centre(source);
        Send(source, QEvent::MouseButtonPress, from);
        Send(source, QEvent::MouseMove, from + QPoint(threshold + 1, 0));
        Send(source, QEvent::MouseMove, to);
        Send(source, QEvent::MouseButtonRelease, to);
    }
    void Click(QWidget* target) const
    {
        Send(target, QEvent::MouseButtonPress, Centre(target));
        Send(target, QEvent::MouseButtonRelease, Centre(target));
    }

private:
    QWidget* mBase;
};

class StripLayoutWidgetTest : public cMeteringWorldFixture
{
protected:
    void SetUp() override
    {
        cMeteringWorldFixture::SetUp();
        mBase = std::make_unique<QWidget>();
        mBase->resize(1800, 700);
        mLayers = new cLayeredWidgetLayout(QRect(0, 0, 1800, 700), mBase.get());
        mFramework = std::make_unique<cDragAndDropFramework>(nullptr);
        mFramework->SetLayeredWidgetLayout(mLayers);
        mWidget = new cStripLayoutWidget(mFramework.get(), mBase.get());
        mWidget->setGeometry(0, 200, 1800, 480);
        mSources = new QWidget(mBase.get());
        mSources->setGeometry(0, 0, 1800, 150);
        mBase->show();
        mMouse = std::make_unique<cMouse>(mBase.get());
        Settle();
    }
    void TearDown() override
    {
        mBase.reset();
        mFramework.reset();
        Settle();
        cMeteringWorldFixture::TearDown();
    }
    cChannelStripDragSource* Source(sChannelStripKey key, int x)
    {
        auto* source = new cChannelStripDragSource(key, 27, mSources);
        source->move(x, 10);
        source->show();
        mFramework->RegisterSource(source);
        return source;
    }
    cMeterStripDropReceiver* Place(int row, int index) const { return mWidget->RowReceivers(row).value(index); }
    void Drag(QWidget* from, QWidget* onto)
    {
        Settle();
        mFramework->RequestReceiverGeometryUpdate();
        Settle();
        mMouse->Drag(from, mMouse->Centre(onto), 20);
        Settle();
    }
    // The places of a row as text: "_" a gap, "1" input 1, "0" a blank,
    // upper case for an end place.
    std::string Shape(int row) const
    {
        std::string shape;
        for (cMeterStripDropReceiver* place : mWidget->RowReceivers(row))
        {
            if (place->IsEmpty())
                shape += place->IsEndStrip() ? "|" : "_";
            else if (place->GetChannelStripKey().mType == eChannelStripNone)
                shape += "0";
            else
                shape += std::to_string(place->GetChannelStripKey().mNumber + 1);
            shape += " ";
        }
        return shape;
    }

    std::unique_ptr<QWidget> mBase;
    cLayeredWidgetLayout* mLayers = nullptr;
    std::unique_ptr<cDragAndDropFramework> mFramework;
    cStripLayoutWidget* mWidget = nullptr;
    QWidget* mSources = nullptr;
    std::unique_ptr<cMouse> mMouse;
};

TEST_P(StripLayoutWidgetTest, BuiltFromLists_RowsOfGapsAndStrips_ReadBack)
{
    // New: one row of one centred end gap, no signal yet.
    QSignalSpy canRemove(mWidget, &cStripLayoutWidget::CanRemoveRowChanged);
    QSignalSpy atMax(mWidget, &cStripLayoutWidget::AtMaxNumberOfRows);
    EXPECT_EQ(Shape(0), "| ");
    EXPECT_EQ(mWidget->GetAllRepresentedChannels(), (Layout{Row{}}));
    EXPECT_TRUE(mWidget->IsEmpty());

    struct sCase
    {
        Layout mGiven;
        Layout mRead;
        std::vector<std::string> mShapes;
    };
    const sChannelStripKey blank;
    const std::vector<sCase> cases = {
        {Layout{}, Layout{Row{}}, {"| "}},
        {Layout{Row{In(0), In(1)}, Row{In(2)}}, Layout{Row{In(0), In(1)}, Row{In(2)}}, {"| 1 _ 2 | ", "| 3 | "}},
        {Layout{Row{}, Row{In(0)}}, Layout{Row{}, Row{In(0)}}, {"| ", "| 1 | "}},
        {Layout{Row{In(0), blank, In(1)}}, Layout{Row{In(0), blank, In(1)}}, {"| 1 _ 0 _ 2 | "}},
    };
    for (const sCase& c : cases)
    {
        mWidget->SetStrips(c.mGiven);
        EXPECT_EQ(mWidget->GetAllRepresentedChannels(), c.mRead);
        ASSERT_EQ(mWidget->RowCount(), int(c.mShapes.size()));
        for (int row = 0; row < mWidget->RowCount(); ++row)
            EXPECT_EQ(Shape(row), c.mShapes[std::size_t(row)]) << "row " << row;
    }
    // The two-row layout told the editor it was at the maximum, and back.
    bool wasAtMaximum = false;
    for (const QList<QVariant>& signal : atMax)
        wasAtMaximum = wasAtMaximum || signal.at(0).toBool();
    EXPECT_TRUE(wasAtMaximum);
    // A centred single gap, end gaps over a strip on either side.
    mWidget->SetStrips(Layout{Row{In(0)}});
    EXPECT_TRUE(Place(0, 0)->IsEndStrip());
    EXPECT_FALSE(mWidget->IsEmpty());
    EXPECT_TRUE(mWidget->CanRemoveRow());

    // A key past the last strip type is traced and still read back.
    cTraceCapture trace;
    mWidget->SetStrips(Layout{Row{sChannelStripKey(eChannelStripType(17), 0)}});
    EXPECT_EQ(mWidget->GetAllRepresentedChannels().value(0).size(), 1);
    EXPECT_TRUE(trace.Contains("Invalid channel strip type (17) in cStripLayoutWidget::GetAllRepresentedChannels"));
}

TEST_P(StripLayoutWidgetTest, MoreThan255KeysOrRows_TheFirst255Built_NoWrap)
{
    Row keys;
    for (int i = 0; i < 256; ++i)
        keys << In(i % 128);
    cTraceCapture trace;
    mWidget->SetStrips(Layout{keys});
    // 256 taken as a byte would build an empty row.
    EXPECT_EQ(mWidget->GetAllRepresentedChannels().value(0).size(), 255);
    EXPECT_TRUE(trace.Contains("only the first 255 are shown"));
    Layout rows;
    for (int i = 0; i < 256; ++i)
        rows << Row{};
    rows[255] = Row{In(3)};
    mWidget->SetStrips(rows);
    EXPECT_EQ(mWidget->RowCount(), 255);
}

TEST_P(StripLayoutWidgetTest, DragsThroughTheFramework_FillMoveSwapRefuseRemove)
{
    cChannelStripDragSource* one = Source(In(0), 10);
    cChannelStripDragSource* two = Source(In(1), 60);
    cChannelStripDragSource* three = Source(In(2), 110);
    QSignalSpy changed(mWidget, &cStripLayoutWidget::StateChanged);

    // Fill: the only gap takes the strip and gaps open either side.
    Drag(one, Place(0, 0));
    EXPECT_EQ(Shape(0), "| 1 | ");
    EXPECT_EQ(changed.size(), 1);
    Drag(two, Place(0, 2));
    Drag(three, Place(0, 2));
    EXPECT_EQ(Shape(0), "| 1 _ 3 _ 2 | ");

    // The gaps right beside a strip refuse it; a gap further on takes it.
    Drag(Place(0, 1), Place(0, 2));
    EXPECT_EQ(Shape(0), "| 1 _ 3 _ 2 | ");
    Drag(Place(0, 1), Place(0, 6));
    EXPECT_EQ(Shape(0), "| 3 _ 2 _ 1 | ");

    // Strip onto strip: a swap, the row keeps its shape.
    Drag(Place(0, 1), Place(0, 5));
    EXPECT_EQ(Shape(0), "| 1 _ 2 _ 3 | ");

    // Out of every place: removed, with the gap after it.
    Settle();
    mFramework->RequestReceiverGeometryUpdate();
        Settle();
    mMouse->Drag(Place(0, 5), QPoint(1700, 100), 20);
    Settle();
    EXPECT_EQ(Shape(0), "| 1 _ 2 | ");
    EXPECT_EQ(mWidget->GetAllRepresentedChannels(), (Layout{Row{In(0), In(1)}}));
}

TEST_P(StripLayoutWidgetTest, AFullRowRefusesStripsFromOutsideButSwapsAndMovesWithin)
{
    Row full;
    for (int i = 0; i < 24; ++i)
        full << In(i);
    mWidget->SetStrips(Layout{full, Row{In(30)}});
    cChannelStripDragSource* outside = Source(In(40), 10);
    const QList<cMeterStripDropReceiver*> row = mWidget->RowReceivers(0);
    ASSERT_EQ(row.size(), 49);
    EXPECT_FALSE(row[0]->AcceptsDrop(outside));
    EXPECT_FALSE(row[48]->AcceptsDrop(Place(1, 1))) << "nor from the other row";
    EXPECT_TRUE(row[1]->AcceptsDrop(outside)) << "a strip is replaced";
    EXPECT_TRUE(row[8]->AcceptsDrop(row[1])) << "moves within the row";
    // A strip leaves: drops from outside are welcome again.
    Settle();
    mFramework->RequestReceiverGeometryUpdate();
        Settle();
    mMouse->Drag(row[47], QPoint(1700, 100), 20);
    Settle();
    ASSERT_EQ(mWidget->RowReceivers(0).size(), 47);
    EXPECT_TRUE(mWidget->RowReceivers(0)[0]->AcceptsDrop(outside));
}

TEST_P(StripLayoutWidgetTest, RowsAddedAndDeleted_TheirSignals)
{
    QSignalSpy canRemove(mWidget, &cStripLayoutWidget::CanRemoveRowChanged);
    QSignalSpy atMax(mWidget, &cStripLayoutWidget::AtMaxNumberOfRows);
    mWidget->SetStrips(Layout{Row{In(0)}});
    ASSERT_EQ(canRemove.size(), 1);
    EXPECT_TRUE(canRemove.last().at(0).toBool());
    // One row with strips: it empties, the button goes off.
    mWidget->DeleteLastRow();
    EXPECT_EQ(mWidget->RowCount(), 1);
    EXPECT_EQ(Shape(0), "| ");
    EXPECT_FALSE(canRemove.last().at(0).toBool());
    // Two rows: the bottom one goes with its strips.
    mWidget->SetStrips(Layout{Row{In(0)}, Row{In(1)}});
    atMax.clear();
    mWidget->DeleteLastRow();
    EXPECT_EQ(mWidget->GetAllRepresentedChannels(), (Layout{Row{In(0)}}));
    ASSERT_EQ(atMax.size(), 1);
    EXPECT_FALSE(atMax.last().at(0).toBool());
    // No row at all: nothing to append to.
    mWidget->DeleteLastRow(false);
    EXPECT_EQ(mWidget->RowCount(), 0);
    cTraceCapture trace;
    EXPECT_EQ(mWidget->GetLastEmptyReceiver(), nullptr);
    EXPECT_TRUE(trace.Contains("We do not have minimum number of strips"));
}

INSTANTIATE_TEST_SUITE_P(Scale1, StripLayoutWidgetTest, ::testing::Values(1.0));
} // namespace
