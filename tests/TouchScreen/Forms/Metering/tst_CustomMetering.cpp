// Custom meter layouts: the strip layout's rows (2n + 1 places, end flags,
// the 48-place rule, the row signals) built from lists and edited by mouse
// drags through the real drag-and-drop framework; the editor over the real
// custom metering client (Apply, the echo, Discard, the unsaved-changes
// prompt, the empty-layout equivalences, the source tabs); the user meter
// view built from stored layouts.

#include "cMeteringWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "TestSupport/GalleryImages.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "TestSupport/cTraceCapture.h"
#include "Surface/Core/UserFiles/cCustomMeteringManager.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringEditMenu.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "TouchScreen/Forms/Metering/cStripLayoutWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TestSupport/PopupTexts.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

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
        mWidget = new cStripLayoutWidget(mFramework.get(), mHolder->GetChannelManager(), mBase.get());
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
        auto* source = new cChannelStripDragSource(key, mHolder->GetChannelManager(), 27, mSources);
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

TEST_P(StripLayoutWidgetTest, EndFlagsOverlayPositionsAndGapWidths_TheTable)
{
    EXPECT_EQ(int(cMeterStripDropReceiver::OVERLAY_LEFT), 0);
    EXPECT_EQ(int(cMeterStripDropReceiver::OVERLAY_RIGHT), 1);
    EXPECT_EQ(int(cMeterStripDropReceiver::OVERLAY_CENTRE), 2);

    enum eAt
    {
        Left,
        Right,
        Centre
    };
    struct sPlace
    {
        int mRow;
        int mIndex;
        bool mEnd;
        eAt mAt;
    };
    // Two strips over an empty row: first and last places are end places
    // with their highlight towards the strips, the rest centred; the only
    // place of an empty row is a centred end.
    mWidget->SetStrips(Layout{Row{In(0), In(1)}, Row{}});
    cChannelStripDragSource* outside = Source(In(40), 10);
    Settle();
    const std::vector<sPlace> table = {
        {0, 0, true, Right},   {0, 1, false, Centre}, {0, 2, false, Centre},
        {0, 3, false, Centre}, {0, 4, true, Left},    {1, 0, true, Centre},
    };
    ASSERT_EQ(mWidget->RowReceivers(0).size(), 5);
    ASSERT_EQ(mWidget->RowReceivers(1).size(), 1);
    for (const sPlace& p : table)
    {
        cMeterStripDropReceiver* place = Place(p.mRow, p.mIndex);
        SCOPED_TRACE(testing::Message() << "row " << p.mRow << " place " << p.mIndex);
        EXPECT_EQ(place->IsEndStrip(), p.mEnd);
        // The highlight is placed as a strip hovers over the place.
        place->HoverEnter(outside);
        const int free = place->width() - place->GetHighlight()->width();
        const int x = p.mAt == Left ? 0 : p.mAt == Right ? free : free / 2;
        EXPECT_EQ(place->GetHighlight()->x(), x);
        place->HoverLeave();
        if (place->IsEmpty())
        {
            // An end gap stretches to fill the row; every other gap is 10 to 20 wide.
            EXPECT_EQ(place->minimumWidth(), 10);
            EXPECT_EQ(place->maximumWidth(), p.mEnd ? QWIDGETSIZE_MAX : 20);
        }
    }
    // The end gaps stretch apart: the highlight sides are told apart.
    EXPECT_GT(Place(0, 0)->width(), Place(0, 0)->GetHighlight()->width());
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
    // Every place filled, from a source or from another place, shows its
    // channel's strip, not the striped "INVALID" of a channel unknown.
    for (int index : {1, 3, 5})
    {
        cMeterStripDropReceiver* place = Place(0, index);
        const cChannel* channel = mHolder->GetChannelManager()->GetChannel(place->GetKey());
        ASSERT_TRUE(channel);
        ASSERT_TRUE(place->GetStripWidget()->GetNameText());
        EXPECT_EQ(place->GetStripWidget()->GetNameText()->GetText().toStdString(), channel->GetName().toStdString())
            << "place " << index;
    }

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

// The editor and the user meter view over the holder's real custom metering
// client; with no surface in this world, a stand-in for the surface's echo
// stores each layout the editor applies and reports it back.
class CustomMeteringTest : public cMeteringWorldFixture
{
protected:
    // The surface's layouts, which the editor's Apply stores and which tell
    // the client (and so the views) of them, as in the program.
    void MakeServersBeforeTheHolder() override { mServer = std::make_unique<cCustomMeteringManager>(); }
    void SetUp() override
    {
        cMeteringWorldFixture::SetUp();
        ASSERT_TRUE(mServer);
        mBeforeHolderGoes = [this, before = mBeforeHolderGoes] {
            before();
            mServer.reset();
            Pump();
        };
    }
    cCustomMeteringManagerClient* Client() const { return mHolder->GetCustomMeteringManagerClient(); }
    void Store(const Layout& layout, UBYTE index)
    {
        Client()->NewCustomMeteringSet(layout, index);
        Settle();
        ASSERT_TRUE(BuilderIdle());
    }
    static cChannelStripDragSource* SourceOf(const cStripDragSourcesFrame* frame, int i)
    {
        return frame->GetStrips().value(i);
    }
    static bool On(cSwitchWidget* button) { return button->isEnabled(); }
    static QStringList TabLabels(cTabWidget* tabs)
    {
        QStringList labels;
        if (cTabGroup* group = tabs->GetShownTabGroup())
            for (cTab* tab : group->GetTabs())
                labels << tab->GetLabel();
        return labels;
    }
    static QList<cChannelStripWidget*> RowItems(cStripLayoutManager* manager, int row)
    {
        QList<cChannelStripWidget*> items;
        cStripLayoutRow* layoutRow = manager->GetRows().value(row);
        for (int i = 0; layoutRow != nullptr && i < layoutRow->StripCount(); ++i)
            items << layoutRow->GetStripAtIndex(UBYTE(i));
        return items;
    }
    static QMargins Margins(cCustomMeteringForm* form) { return form->GetPanel()->layout()->contentsMargins(); }

    std::unique_ptr<cCustomMeteringManager> mServer;
};

TEST_P(CustomMeteringTest, EmptyLayoutEquivalences)
{
    struct sCase
    {
        Layout mStored;
        Layout mWorking;
        bool mSame;
    };
    const std::vector<sCase> cases = {
        {Layout{}, Layout{Row{}}, true},
        {Layout{Row{}}, Layout{}, true},
        {Layout{}, Layout{}, true},
        {Layout{Row{}}, Layout{Row{}, Row{}}, false},
        {Layout{Row{In(0)}}, Layout{Row{In(0)}}, true},
        {Layout{Row{In(0), In(1)}}, Layout{Row{In(1), In(0)}}, false},
        {Layout{Row{In(0)}}, Layout{Row{In(0)}, Row{}}, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cCustomMeteringEditMenu::SameLayout(c.mStored, c.mWorking), c.mSame)
            << c.mStored.size() << " stored rows, " << c.mWorking.size() << " working rows";
}

TEST_P(CustomMeteringTest, Editor_ClickAndDragOut_ApplyRoundTripToTheView)
{
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 1, false, false, nullptr));
    cCustomMeteringEditMenu* editor = form->GetEditMenu();
    EXPECT_EQ(editor->objectName(), QStringLiteral("CustomMeteringEditMenu1"));
    // Stored empty: one empty row, the hint, the buttons off.
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), (Layout{Row{}}));
    EXPECT_FALSE(editor->GetDragHereHint()->isHidden());
    EXPECT_FALSE(On(editor->GetApplyButton()));
    EXPECT_FALSE(On(editor->GetResetButton()));
    EXPECT_FALSE(On(editor->GetRemoveRowButton()));
    EXPECT_FALSE(form->GetEmptyHint()->isHidden());

    // A click appends the source strip, the blank strip a blank.
    cMouse mouse(editor);
    cChannelStripDragSource* first = SourceOf(editor->GetInputFrames().value(0), 0);
    ASSERT_TRUE(first);
    editor->GetSourceTabWidget()->show();
    mouse.Click(first);
    mouse.Click(SourceOf(editor->GetExtrasWidget(), 0));
    Settle();
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(),
              (Layout{Row{first->GetKey(), sChannelStripKey()}}));
    EXPECT_TRUE(On(editor->GetApplyButton()));
    EXPECT_TRUE(On(editor->GetResetButton()));
    EXPECT_TRUE(editor->GetDragHereHint()->isHidden());

    // Apply: nothing changes until the stored layout comes back.
    editor->Apply();
    EXPECT_TRUE(On(editor->GetApplyButton()));
    ASSERT_TRUE(PumpUntil([&] { return !On(editor->GetApplyButton()); }));
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending() && form->GetEmptyHint()->isHidden(); }));
    const QList<cChannelStripWidget*> row = RowItems(form->GetStripLayoutManager(), 0);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0]->objectName(), QStringLiteral("ChannelStripRow0Column0"));
    EXPECT_TRUE(row[1]->IsFixedWidthSpacer());
    EXPECT_EQ(Margins(form), QMargins(3, 70, 3, 70));

    // Dragged out again: the working copy differs from the stored one.
    QList<cMeterStripDropReceiver*> places = editor->GetStripLayoutWidget()->RowReceivers(0);
    editor->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
    Settle();
    mouse.Drag(places[1], QPoint(5, 5), 20);
    Settle();
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), (Layout{Row{sChannelStripKey()}}));
    EXPECT_TRUE(On(editor->GetApplyButton()));
    editor->Reset();
    EXPECT_FALSE(On(editor->GetApplyButton()));
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels().value(0).size(), 2);
}

// The setup panel opened over an empty layout: whole, and the "Drag here"
// hint in the middle of the layout's panel below the sources, not over them.
TEST_P(CustomMeteringTest, Editor_OpenedOverAnEmptyLayout_WholeWithTheHintOnTheLayoutPanel)
{
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 0, false, false, nullptr));
    form->GetSetupPanel()->RequestOpen();
    ASSERT_TRUE(form->GetSetupPanel()->IsOpen());
    Settle();
    cCustomMeteringEditMenu* editor = form->GetEditMenu();
    QWidget* destination = editor->GetDestinationPanel();
    cLabeledComponent* hint = editor->GetDragHereHint();
    ASSERT_TRUE(hint->isVisible());
    const QRect layoutPanel(destination->mapTo(editor, QPoint(0, 0)), destination->size());
    const QRect hintRect(hint->mapTo(editor, QPoint(0, 0)), hint->size());
    EXPECT_TRUE(layoutPanel.contains(hintRect)) << "hint at y " << hintRect.y() << ", the layout's panel from y "
                                                << layoutPanel.y() << " to " << layoutPanel.bottom();
    EXPECT_LE(std::abs(hintRect.center().y() - layoutPanel.center().y()), 1);
    EXPECT_LE(std::abs(hintRect.center().x() - editor->width() / 2), 1);
    // The panel is larger than the main area: none of its buttons is cut.
    for (cSwitchWidget* button : {editor->GetCloseButton(), editor->GetApplyButton(), editor->GetResetButton(),
                                  editor->GetAddRowButton(), editor->GetRemoveRowButton()})
        EXPECT_EQ(button->visibleRegion(), QRegion(button->rect())) << button->objectName().toStdString();
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab().toImage(), QStringLiteral("MeteringGallery"),
                              QStringLiteral("CustomMeterSetupEmpty%1").arg(Suffix())));
    form->GetSetupPanel()->ForceClose();
}

// Over an empty layout, "Enter Setup to add meters" gives way once setup is
// entered: the translucent tab (with its own text and icon) and the open
// panel would show it through; leaving setup brings it back.
TEST_P(CustomMeteringTest, View_EmptyHintGivesWayToTheSetupTabAndPanel_AndComesBackAfter)
{
    // Made inside the window, as the metering screen makes it inside itself:
    // its setup panel finds the surface's setup switch there.
    auto* form = Show(
        new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 0, false, false, &mWindowLayer.mWindow));
    cFormContextMenu* setup = form->GetSetupPanel();
    QWidget* tab = setup->GetSetupColouredWidget();
    ASSERT_TRUE(tab);
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    EXPECT_TRUE(form->GetEmptyHint()->isVisible());
    EXPECT_FALSE(tab->isVisible());

    cUISetupSwitchManager* surfaceSetup = mHolder->GetUISetupSwitchManager();
    ASSERT_TRUE(surfaceSetup);
    surfaceSetup->SwitchState(true);
    Settle();
    ASSERT_TRUE(tab->isVisible());
    EXPECT_FALSE(form->GetEmptyHint()->isVisible()) << "seen through the setup tab";

    setup->RequestOpen();
    ASSERT_TRUE(setup->IsOpen());
    Settle();
    EXPECT_FALSE(form->GetEmptyHint()->isVisible()) << "seen under the open panel";
    // A rebuild while in setup keeps it away.
    Store(Layout{Row{}}, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    EXPECT_FALSE(form->GetEmptyHint()->isVisible());

    setup->ForceClose();
    surfaceSetup->SwitchState(false);
    Settle();
    EXPECT_FALSE(tab->isVisible());
    EXPECT_TRUE(form->GetEmptyHint()->isVisible());
}

TEST_P(CustomMeteringTest, Editor_UnsavedChangesPrompt_CancelApplyDiscard_AndTheVeto)
{
    // On its own: no panel takes the close requests.
    auto* editor = Show(new cCustomMeteringEditMenu(mServices, 0, nullptr), QSize(920, 595));
    QSignalSpy closes(editor, &cCustomMeteringEditMenu::RequestClose);
    // No changes: Close asks nothing, a touch outside closes.
    editor->Close();
    EXPECT_EQ(closes.size(), 1);
    EXPECT_TRUE(editor->CheckClose());

    const Layout edited{Row{In(3)}};
    auto edit = [&] {
        editor->GetStripLayoutWidget()->SetStrips(edited);
        editor->ValidateState();
    };
    edit();
    editor->Close();
    EXPECT_TRUE(editor->GetUnsavedChangesPopup()->IsDisplaying());
    EXPECT_EQ(PopupTexts::Title(editor->GetUnsavedChangesPopup()), QStringLiteral("Unsaved Changes"));
    EXPECT_EQ(PopupTexts::Lines(editor->GetUnsavedChangesPopup()),
              QStringList{"Apply/Discard alterations or press Cancel to return."});
    EXPECT_EQ(PopupTexts::ButtonLabels(editor->GetUnsavedChangesPopup()), (QStringList{"Apply", "Discard", "Cancel"}));
    EXPECT_EQ(closes.size(), 1);
    // Cancel: the edits stay, the panel stays.
    editor->ActionPopupResult(editor->GetUnsavedChangesPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), edited);
    EXPECT_EQ(closes.size(), 1);
    // A touch outside with changes: the prompt, the panel stays.
    EXPECT_FALSE(editor->CheckClose());
    // Discard: the stored layout back, then the close passes once.
    editor->ActionPopupResult(editor->GetUnsavedChangesPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), (Layout{Row{}}));
    EXPECT_EQ(closes.size(), 2);
    edit();
    EXPECT_TRUE(editor->CheckClose()) << "Discard confirmed the close";
    EXPECT_FALSE(editor->CheckClose());
    // Apply: stored through the client, closed before the echo.
    editor->ActionPopupResult(editor->GetUnsavedChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(closes.size(), 3);
    ASSERT_TRUE(PumpUntil([&] { return Client()->GetLayout(0) == edited; }));
    editor->HasBeenClosed();

    // Another popup's answer, another view's layout: nothing.
    cTraceCapture trace;
    editor->ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(trace.Contains("Unknown popup"));
    editor->CustomMeteringChanged(Layout{Row{In(9)}}, 2);
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), edited);
}

TEST_P(CustomMeteringTest, Editor_SourceTabs_ConfigurationChangesPutTheStoredLayoutBackAndRefresh)
{
    auto* editor = Show(new cCustomMeteringEditMenu(mServices, 0, nullptr), QSize(920, 595));
    // Inputs 5 and 6 are a pair: the first tab ends at the 32nd visible
    // input, channel 33; tabs of mixes and monitors count positions.
    const QStringList inputs = TabLabels(editor->GetInputTabWidget());
    ASSERT_EQ(inputs.size(), 4);
    EXPECT_EQ(inputs.first(), QStringLiteral("1-33"));
    EXPECT_EQ(inputs.last(), QStringLiteral("98-128"));
    QList<cChannel*> mixes = mHolder->GetChannelManager()->GetVisibleMixOutputChannels();
    mHolder->GetChannelManager()->FilterChannelsByType(mixes, eChannelStripMonoFXSend);
    mHolder->GetChannelManager()->FilterChannelsByType(mixes, eChannelStripStereoFXSend);
    const int n = mixes.size() + mHolder->GetChannelManager()->GetVisibleMonitorChannels().size();
    const QStringList mixTabs = TabLabels(editor->GetMixTabWidget());
    ASSERT_EQ(mixTabs.size(), (n + 31) / 32);
    EXPECT_EQ(mixTabs.last(), QStringLiteral("%1-%2").arg(32 * (mixTabs.size() - 1) + 1).arg(n));
    EXPECT_EQ(editor->GetFXFrame()->GetStrips().size(),
              mHolder->GetChannelManager()->GetVisibleFXSendChannels().size() +
                  mHolder->GetChannelManager()->GetVisibleFXReturnChannels().size());

    // Unsaved edits go with a configuration change, and the buttons say so.
    editor->GetStripLayoutWidget()->SetStrips(Layout{Row{In(0)}});
    editor->ValidateState();
    ASSERT_TRUE(On(editor->GetApplyButton()));
    editor->MixerConfigurationChanged();
    EXPECT_EQ(editor->GetStripLayoutWidget()->GetAllRepresentedChannels(), (Layout{Row{}}));
    EXPECT_FALSE(On(editor->GetApplyButton()));
    EXPECT_FALSE(editor->GetDragHereHint()->isHidden());
    editor->GetStripLayoutWidget()->SetStrips(Layout{Row{In(0)}});
    editor->ValidateState();
    editor->InputConfigurationChanged();
    EXPECT_FALSE(On(editor->GetApplyButton()));
    EXPECT_EQ(TabLabels(editor->GetInputTabWidget()).size(), 4);
}

TEST_P(CustomMeteringTest, View_KeysToStripsAndSpacers_MarginsHintNames)
{
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 1, false, false, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("CustomMeteringForm 1"));
    EXPECT_EQ(cCustomMeteringForm::GetName(0), QStringLiteral("User") + QChar(0x00A0) + QStringLiteral("1"));
    EXPECT_EQ(form->GetFullParentName(2, 0),
              QStringLiteral("Metering Screen, User") + QChar(0x00A0) + QStringLiteral("2 x2y0"));
    auto build = [&](const Layout& layout) {
        Store(layout, 1);
        EXPECT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    };
    // Empty list, one empty row, all rows empty: the hint, wide margins.
    for (const Layout& empty : {Layout{}, Layout{Row{}}, Layout{Row{}, Row{}}})
    {
        build(empty);
        EXPECT_FALSE(form->GetEmptyHint()->isHidden());
        EXPECT_TRUE(form->GetStripLayoutManager()->isHidden());
    }
    EXPECT_EQ(Margins(form), QMargins(3, 10, 3, 10)) << "two rows, though empty";
    build(Layout{});
    EXPECT_EQ(Margins(form), QMargins(3, 70, 3, 70));

    // Input 1, a blank, input 2; an FX send past the configured ones; an FX
    // return past the rack's units.
    sMixerConfigurationSettings mixer = mCore->GetMixerConfiguration();
    const sChannelStripKey lateSend(eChannelStripMonoFXSend, UBYTE(mixer.mNumberOfMonoFXSends + 3));
    const sChannelStripKey lateReturn(eChannelStripFXReturn, 16);
    {
        // The editor's copy of the layout asks for that return, which no
        // channel is: traced, and nothing else.
        cTraceCapture trace;
        build(Layout{Row{In(0), sChannelStripKey(), In(1), lateSend, lateReturn}, Row{In(2)}});
        EXPECT_TRUE(trace.Contains("Channel 16 of type 12 asked for")) << trace.Printed();
        EXPECT_EQ(trace.CountPrinted("ERROR"), trace.CountPrinted("Channel 16 of type 12 asked for"))
            << trace.Printed();
    }
    EXPECT_EQ(Margins(form), QMargins(3, 10, 3, 10));
    const QList<cChannelStripWidget*> row = RowItems(form->GetStripLayoutManager(), 0);
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0]->objectName(), QStringLiteral("ChannelStripRow0Column0"));
    EXPECT_TRUE(row[1]->IsFixedWidthSpacer());
    EXPECT_EQ(row[1]->width(), Rounded(27));
    EXPECT_EQ(row[2]->objectName(), QStringLiteral("ChannelStripRow0Column2"));
    EXPECT_TRUE(row[3]->IsFixedWidthSpacer());
    EXPECT_TRUE(row[4]->IsFixedWidthSpacer());
    EXPECT_EQ(RowItems(form->GetStripLayoutManager(), 1).value(0)->objectName(),
              QStringLiteral("ChannelStripRow1Column0"));
    auto* strip = dynamic_cast<cChannelStripWithMeters*>(row[2]);
    ASSERT_TRUE(strip && strip->GetMainMeterDriver());
    const QByteArray meter = (form->GetFullParentName(2, 0) + QStringLiteral(" 1 2 Main Meter L-M Ch")).toLocal8Bit();
    EXPECT_NE(gRegistryRouter->LookupHandle(meter.constData()), KVNet::cNoHandle) << meter.constData();

    // Another view's layout changes nothing here.
    Store(Layout{Row{In(7)}}, 2);
    EXPECT_FALSE(form->RebuildPending());
    EXPECT_EQ(RowItems(form->GetStripLayoutManager(), 0).size(), 5);
}

TEST_P(CustomMeteringTest, View_FXStripsFollowTheirUnits_StereoSendsAfterTheMonoOnes)
{
    sMixerConfigurationSettings mixer = mCore->GetMixerConfiguration();
    mixer.mNumberOfStereoFXSends = 2;
    UseEngineMixer(mixer);
    mConfiguration.mMixer = mixer = mCore->GetMixerConfiguration();
    mHolder->NewMixerConfiguration();
    ASSERT_TRUE(BuilderIdle());
    Settle();
    ASSERT_EQ(mixer.mNumberOfStereoFXSends, 2);
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 0, false, false, nullptr));
    Store(Layout{Row{sChannelStripKey(eChannelStripStereoFXSend, 1), sChannelStripKey(eChannelStripFXReturn, 0)}}, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    const QList<cChannelStripWidget*> row = RowItems(form->GetStripLayoutManager(), 0);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0]->objectName(), QStringLiteral("StereoFXChannelStripRow0Column0"));
    auto* rack = dynamic_cast<const cFXRack*>(mHolder->GetFXRack());
    ASSERT_TRUE(rack);
    cFXUnit* unit = rack->GetFXUnit(UBYTE(1 + mixer.mNumberOfMonoFXSends));
    emit unit->FXSendIsShort(true);
    EXPECT_TRUE(row[0]->isVisibleTo(form));
    emit unit->FXSendIsShort(false);
    EXPECT_FALSE(row[0]->isVisibleTo(form));
    emit rack->GetFXUnit(1)->FXSendIsShort(true);
    EXPECT_FALSE(row[0]->isVisibleTo(form)) << "unit 1 is not this send's";
    emit rack->GetFXUnit(0)->FXReturnIsShort(false);
    EXPECT_FALSE(row[1]->isVisibleTo(form));
    emit rack->GetFXUnit(0)->FXReturnIsShort(true);
    EXPECT_TRUE(row[1]->isVisibleTo(form));
}

TEST_P(CustomMeteringTest, View_MeterNamesPastTheLimitAreTracedNotLinked)
{
    // 63 bytes: the no-break space counts two in the 8-bit encoding.
    const QString parent(40, QLatin1Char('P'));
    cTraceCapture trace;
    auto* form = Show(new cCustomMeteringForm(mServices, parent, 0, false, false, nullptr));
    Store(Layout{Row{In(0)}}, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    auto* strip = dynamic_cast<cChannelStripWithMeters*>(RowItems(form->GetStripLayoutManager(), 0).value(0));
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetMainMeterDriver(), nullptr);
    EXPECT_TRUE(trace.Contains("is longer than 63 characters: no driver"));
}

TEST_P(CustomMeteringTest, View_LayoutsArrivingWhileTheBuilderIsBusy_TheLatestIsBuilt)
{
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 0, false, false, nullptr));
    {
        cSyscallPollLocker lock;
        CreateAssignmentsUtility("Metering World Nowhere", PARAMETER_BASE, "Metering World Elsewhere", PARAMETER_BASE,
                                 false, 0, 0);
    }
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    form->CustomMeteringChanged(Layout{Row{In(0)}}, 0);
    form->CustomMeteringChanged(Layout{Row{In(1), In(2)}}, 0);
    EXPECT_TRUE(form->RebuildPending());
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    const QList<cChannelStripWidget*> row = RowItems(form->GetStripLayoutManager(), 0);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0]->GetKey(), In(1));
}

// A view taken down while the system builder still works through queued
// links goes at once, its strips with it, and the rebuild it had waiting
// never runs (on a form that is gone).
TEST_P(CustomMeteringTest, View_DestroyedWhileTheBuilderIsBusy_GoesAtOnce_ItsWaitingRebuildNeverRuns)
{
    auto* form = Show(new cCustomMeteringForm(mServices, QStringLiteral("Metering Screen"), 0, false, false, nullptr));
    Store(Layout{Row{In(0), In(1)}}, 0);
    ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
    QPointer<cChannelStripWidget> strip(RowItems(form->GetStripLayoutManager(), 0).value(0));
    ASSERT_TRUE(strip);
    {
        cSyscallPollLocker lock;
        CreateAssignmentsUtility("Metering World Nowhere", PARAMETER_BASE, "Metering World Elsewhere", PARAMETER_BASE,
                                 false, 0, 0);
    }
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    form->CustomMeteringChanged(Layout{Row{In(2)}}, 0);
    ASSERT_TRUE(form->RebuildPending());

    cTraceCapture trace;
    QElapsedTimer taken;
    taken.start();
    delete form;
    EXPECT_LT(taken.elapsed(), qint64(MeteringFormParts::cBuilderIdleLimitMs))
        << "the destructor waited for the builder";
    EXPECT_FALSE(trace.Contains("the system builder is still busy"));
    EXPECT_FALSE(strip) << "the strips outlived their form";
    // The builder finishes; nothing of the form is left to run.
    ASSERT_TRUE(BuilderIdle());
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Scale1, CustomMeteringTest, ::testing::Values(1.0));
} // namespace
