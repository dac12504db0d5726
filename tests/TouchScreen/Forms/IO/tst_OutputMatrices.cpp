// The Outputs and Tie Lines grids in a test page over the patching model:
// tabs, a tap patched through the engine's channel mapper, the script
// entries, the tie-line rows, radio mode and the rebuilds.
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickInputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"

#include "TouchScreen/Forms/IO/cIOFXRackUnits.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace OutputMatricesTest
{
// Shared helpers for the grid tests. Tests act through Tap() or a script entry, then check two
// ends: the model, by the send point that feeds a socket, and the page, by the cell that shows it.
// Helpers that fetch sockets may return null, so the tests assert on the result before using it.
class OutputMatrices : public cIOGridFixture
{
protected:
    void SetUp() override
    {
        // Two stereo groups after the mono ones.
        mConfiguration.mMixer.mNumberOfStereoGroups = 2;
        // The group count is written first so that it is in place when the base set-up runs. The
        // script-entry test asks for stereo group index 1, which exists only with two groups.
        cIOGridFixture::SetUp();
    }
    // Adding 0.5 aims at the middle of the cell. With cells of 50, row 3 and column 0 give (25,
    // 175) in the matrix, which is then mapped to scene coordinates for the mouse event. Rows and
    // columns count from the matrix's own corner over what is shown now, so tests that need a
    // certain tab's cells first close the tabs before it.
    QPoint At(cQuickMatrix* matrix, int row, int column) const
    {
        const double cell = matrix->cellSize();
        return matrix->mapToScene(QPointF((column + 0.5) * cell, (row + 0.5) * cell)).toPoint();
    }
    // Sends a real click through the view rather than calling the matrix, so hit testing is
    // covered too. Events are processed before it returns, so work queued by the click has run
    // when the caller checks the result.
    void Tap(cQuickMatrix* matrix, int row, int column)
    {
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, row, column));
        QCoreApplication::processEvents();
    }
    cSocket* Output(cSocket::eSocketLocation location, int index) const
    {
        // value() gives null for an index outside the list instead of reading past its end.
        return mModel.mSockets->GetOutputSockets(location).value(index);
    }
    cSocket* InputSocket(cSocket::eSocketLocation location, int index) const
    {
        return mModel.mSockets->GetInputSockets(location).value(index);
    }
    // Follows an output socket back to the send point that feeds it. The socket must not be null,
    // and neither must its receive point.
    const cAudioSendPoint* SourceOf(const cSocket* socket) const { return socket->GetReceivePoint()->GetSendPoint(); }
    // An unpatched socket is not left without a source: it is fed from this send point. Tests for
    // "unassigned" therefore compare with it and not with null.
    cAudioSendPoint* Muted() const { return mPoints->GetMutedSourcePoint(); }
};

// The same with the program's FX rack owning the units' outputs.
class OutputMatricesWithRack : public OutputMatrices
{
protected:
    // The order matters. The rack takes the points made by the base set-up, the units take the
    // rack, and the config is built again last, so that the model handed to it already points to
    // the units.
    void SetUp() override
    {
        OutputMatrices::SetUp();
        mRack = std::make_unique<cFXRack>(mPoints.get());
        mUnits = std::make_unique<cIOFXRackUnits>(*mRack);
        mModel.mFXUnits = mUnits.get();
        mConfig = std::make_unique<cIOPatchingConfig>(mModel, nullptr, mModeDriver.get());
    }
    void TearDown() override
    {
        // Users go before what they use: the view first, then the engine and the config, then the
        // units that were built on the rack, then the rack. The base tear-down comes last because
        // the rack was built with the fixture's points.
        mView.reset();
        mEngine.reset();
        mConfig.reset();
        mUnits.reset();
        mRack.reset();
        OutputMatrices::TearDown();
    }
    // The header items the row-header surface holds, by QML type name.
    QList<QQuickItem*> RowHeaderItems(const char* type) const
    {
        QList<QQuickItem*> items;
        // The search starts at one item and takes from the front of the list while children join
        // at the back, so results come level by level. If the page has no such surface, the null
        // entry is skipped below and the list returned is empty.
        QList<QQuickItem*> open = {mRootItem->findChild<QQuickItem*>(QStringLiteral("rowHeaders"))};
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            // A hidden item is dropped with everything under it, so headers of closed tabs are not
            // returned.
            if (!item || !item->isVisible())
                continue;
            // Qt gives a type defined in QML a class name with a generated ending after the type's
            // own name, so only the start of the name can be compared.
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String(type)))
                items.append(item);
            open.append(item->childItems());
        }
        return items;
    }
    // The Rack FX row tab alone, once the mix rows have faded out.
    void ShowRackFXAlone(cQuickOutputMatrix* matrix)
    {
        matrix->channelTypeTabActivated(0, false);
        matrix->channelTypeTabActivated(2, true);
        // The fade takes time, and a tap on "row 6" means Rack FX row 6 only once the mix rows are
        // gone from above it. A failed ASSERT leaves this helper only; the calling test carries
        // on.
        ASSERT_TRUE(WaitUntil([matrix] {
            QCoreApplication::processEvents();
            return !matrix->RowHeader(ePatchGroupingMixOut)->isVisible();
        }));
    }
    void Click(QQuickItem* item)
    {
        // The click lands a quarter of the way in from the top left corner: for an item 40 by 20
        // that is the point (10, 5).
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 4, item->height() / 4)).toPoint());
        QCoreApplication::processEvents();
    }
    std::unique_ptr<cFXRack> mRack;
    std::unique_ptr<cIOFXRackUnits> mUnits;
};

// Reads how many connections a signal has (a protected count of QObject).
struct cReceivers : QObject
{
    using QObject::receivers;
};
int ReceiversOf(const QObject* object, const char* signal)
{
    // The using-declaration makes the name public, yet the pointer taken through it is still of
    // type member of QObject, so it can be called on any QObject. The signal has to be given in
    // the SIGNAL() form, which is the text receivers() compares.
    return (object->*(&cReceivers::receivers))(signal);
}
} // namespace OutputMatricesTest

using namespace OutputMatricesTest;

TEST_F(OutputMatrices, TheOutputsGridBuildsItsTabs)
{
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), "QuickOutputMatrix");
    EXPECT_EQ(matrix->type(), 1);
    EXPECT_EQ(matrix->channelTypes(), QStringList({"Mix Out", "Ip Direct Out", "Rack FX", "PAFL"}));
    EXPECT_EQ(matrix->socketLocationsData(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // A tab id is a place in the tab table and not a socket location. Id 3 carries the text of the
    // QO location, and the table in the last test pairs that tab with location number 7.
    EXPECT_EQ(matrix->socketLocations().value(3), cSocket::GetShortLocationName(cSocket::LOC_TARVEX_QO));
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_TRUE(matrix->RowHeader(ePatchGroupingMixOut)->Active());
    EXPECT_FALSE(matrix->RowHeader(ePatchGroupingInputDirectOut)->Active());
    // In the starting state both lookups answer null, for a row that feeds no socket and for a
    // channel without one.
    EXPECT_EQ(matrix->lookupRowAssignment(matrix->RowToChannel(0)), nullptr);
    EXPECT_EQ(matrix->lookupChannelAssignment(Input(0)), nullptr);
}

// A tap patches the first mix row to the first local output and the
// engine's channel mapper carries it; a second tap feeds the socket from the
// muted source and hides the dot.
TEST_F(OutputMatrices, AnOutputsTapPatchesThroughTheChannelMapper)
{
    BuildMapper();
    // With the warning on, touching a socket that already has a source opens a popup first, as the
    // rack test shows. These taps have to act at once.
    mConfig->SetWarnReassign(false);
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    cSocket* socket = Output(cSocket::LOC_TARVEX_LOCAL, 0);
    ASSERT_NE(socket, nullptr);
    // Unassigning first fixes the starting point: a tap on the dot of a row that already feeds the
    // socket would unpatch it, as the second tap below does.
    matrix->AssignForSquish(1, 0, cSocket::LOC_TARVEX_LOCAL, 0, false);
    QCoreApplication::processEvents();
    cIORow* row = matrix->RowToChannel(0);
    ASSERT_NE(row, nullptr);
    Tap(matrix, 0, 0);
    QCoreApplication::processEvents();
    // raw() is the object behind the row: a channel here, an FX unit or an input socket in other
    // tests. Both sides are compared as QObject pointers, so this checks identity and not equal
    // content.
    EXPECT_EQ(static_cast<QObject*>(socket->GetChannel()), row->raw());
    EXPECT_EQ(matrix->lookupSocketAssignment(socket), row);
    cIOCell* cell = matrix->CellOf(socket);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->Region(cSocket::LOC_TARVEX_LOCAL, ePatchGroupingMixOut));
    Tick();
    cProbeObject reader("Output table reader", ChannelMapperProtocol::cNumberOfParameters);
    Subscribe(*mMapper->GetChannelMapper(), reader, ChannelMapperProtocol::P_LOCAL_OUTPUTS,
              ChannelMapperProtocol::P_LOCAL_OUTPUTS, true);
    const std::vector<cKVNetMessage> received = reader.ReceivedWith(ChannelMapperProtocol::P_LOCAL_OUTPUTS);
    ASSERT_FALSE(received.empty());
    // More than one message may have arrived, so the newest one is read.
    const cKVNetMessage& table = received.back();
    // The first output's entry takes three bytes, so the length is checked before they are read.
    ASSERT_GE(table.mLength, 3);
    // An entry is one byte of source type followed by a 16-bit source number, high byte first:
    // number bytes 1 and 2 would mean 1 * 256 + 2 = 258. The first entry belongs to output 0, the
    // socket that was tapped.
    EXPECT_EQ(sAudioSource(eAudioSourceType(table.Data()[0]), UWORD((table.Data()[1] << 8) | table.Data()[2])),
              SourceOf(socket)->GetSource());
    EXPECT_EQ(int(table.Data()[0]), row->SourceType());

    Tap(matrix, 0, 0);
    EXPECT_EQ(SourceOf(socket), Muted());
    // Unpatching hides the cell and does not delete it, which is why the pointer taken before the
    // second tap can still be used.
    EXPECT_FALSE(cell->isVisible());
}

// The script entries: refused numbers change nothing; a stereo bus is
// patched by its row's source number (the second stereo group is source 2,
// not the first group's right half).
TEST_F(OutputMatrices, TheOutputsScriptEntriesUseTheRowsNumbers)
{
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    const uint local = cSocket::LOC_TARVEX_LOCAL;
    // The size is the first index that is not valid: with N sockets the last one is N - 1.
    const uint past = uint(mModel.mSockets->GetOutputSockets(cSocket::LOC_TARVEX_LOCAL).size());
    // The calls are plain function pointers, so the lambdas cannot capture anything. The location
    // and the past-the-end index are passed in as arguments instead, and a case that has no use
    // for the second one leaves it unnamed.
    struct sCase
    {
        const char* mWhat;
        bool mResult;
        bool (*mCall)(cQuickOutputMatrix*, uint, uint);
    };
    const sCase cases[] = {
        {"input 128", false,
         [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(1, 128, l, 1, true); }},
        {"FX send", false, [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(6, 0, l, 1, true); }},
        {"FX return", false, [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(12, 0, l, 1, true); }},
        {"DCA", false, [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(13, 0, l, 1, true); }},
        {"no strip", false, [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(0, 0, l, 1, true); }},
        {"missing group", false,
         [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignForSquish(3, 7, l, 1, true); }},
        {"socket past end", false,
         [](cQuickOutputMatrix* m, uint l, uint p) { return m->AssignForSquish(1, 0, l, p, true); }},
        {"PAFL 2", false, [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignPAFLOutForSquish(2, l, 1, true); }},
        {"rack FX 32", false,
         [](cQuickOutputMatrix* m, uint l, uint) { return m->AssignRackFXForSquish(32, l, 1, true); }},
        {"rack FX past end", false,
         [](cQuickOutputMatrix* m, uint l, uint p) { return m->AssignRackFXForSquish(3, l, p, true); }},
    };
    cSocket* socket = Output(cSocket::LOC_TARVEX_LOCAL, 1);
    ASSERT_NE(socket, nullptr);
    // The socket first gets a real source. Had it been muted, a refused call that wrongly cleared
    // it would go unnoticed in the loop below.
    ASSERT_TRUE(matrix->AssignForSquish(1, 5, local, 1, true));
    const cAudioSendPoint* before = SourceOf(socket);
    for (const sCase& c : cases)
    {
        EXPECT_EQ(c.mCall(matrix, local, past), c.mResult) << c.mWhat;
        EXPECT_EQ(SourceOf(socket), before) << c.mWhat;
    }

    // The second stereo group: source type 13, number 2 (its left half).
    cChannel* second = mChannels->GetChannel(eChannelStripStereoGroup, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(matrix->AssignForSquish(3, 1, local, 1, true));
    // This 13 is an audio source type. It has nothing to do with the strip number 13 that the
    // table above refuses, nor with the strip number 3 used in the call.
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceType, eAudioSourceType(13));
    // Each stereo group takes two source numbers, left then right. Group 0 has 0 and 1, so group 1
    // starts at 2 * 1 = 2. Using the group index as the source number would give 1, the right half
    // of the first group.
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceNumber, 2);
    EXPECT_EQ(socket->GetChannel(), second);
    // The listen bus and a rack FX output by number; unassigning mutes.
    EXPECT_TRUE(matrix->AssignPAFLOutForSquish(0, local, 1, true));
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceType, eAudioSourceType(19));
    EXPECT_TRUE(matrix->AssignRackFXForSquish(7, local, 1, true));
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceType, eAudioSourceType(28));
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceNumber, 7);
    EXPECT_TRUE(matrix->AssignRackFXForSquish(7, local, 1, false));
    EXPECT_EQ(SourceOf(socket), Muted());
}

// The drag directions of both grids never run down a column.
TEST_F(OutputMatrices, DragsNeverRunDownAColumn)
{
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    // The arguments are start row, start column, end row, end column. A straight run down (row 0
    // to 5, column 0) is turned into down-left, and a straight run up into up-right. A column is
    // one output socket, which has one source at a time, so a vertical run has nothing useful to
    // patch.
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 0, 5, 0), cQuickMatrix::eDownLeft);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 0, 5, 1), cQuickMatrix::eDownRight);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 0, 0, 5), cQuickMatrix::eRight);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(0, 5, 0, 0), cQuickMatrix::eLeft);
    EXPECT_EQ(matrix->GetDirectionFromEndPoints(5, 0, 0, 0), cQuickMatrix::eUpRight);
    // The loop tries 65 angles. A step of 0.25 is exact in binary, so no rounding builds up and 8
    // itself is tested.
    for (double angle = -8; angle <= 8; angle += 0.25)
    {
        EXPECT_NE(matrix->GetDirectionFromAngle(angle), cQuickMatrix::eDown) << angle;
        EXPECT_NE(matrix->GetDirectionFromAngle(angle), cQuickMatrix::eUp) << angle;
    }
}

// A tie line: Tarvex local input 3 to surface local output 0 puts a dot at
// row 3 of the Tarvex "Local" input tab, column 0 of the surface's "Local";
// the same input may feed several outputs; a second tap unties.
TEST_F(OutputMatrices, TieLinesTieInputSocketsToOutputSockets)
{
    mConfig->SetWarnReassign(false);
    auto* matrix = ShowGrid<cQuickTieLineMatrix>("TieLineMatrix");
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), "QuickTieLineMatrix");
    EXPECT_EQ(matrix->channelTypesData(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(matrix->channelTypes().value(6), cSocket::GetShortLocationName(cSocket::LOC_SURFACE_LOCAL));
    EXPECT_TRUE(matrix->InputHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_FALSE(matrix->InputHeader(cSocket::LOC_SURFACE_LOCAL)->Active());

    cSocket* input = InputSocket(cSocket::LOC_TARVEX_LOCAL, 3);
    cSocket* output = Output(cSocket::LOC_SURFACE_LOCAL, 0);
    cSocket* output2 = Output(cSocket::LOC_SURFACE_LOCAL, 1);
    ASSERT_TRUE(input && output && output2);
    // Shown on the surface's local outputs alone.
    matrix->socketLocationTabActivated(0, false);
    // Column tab 7 is the surface's "Local", while the same place is row tab 6. The output table
    // has one tab more, "QO" at id 3, which moves every later tab up by one.
    matrix->socketLocationTabActivated(7, true);
    // Until the old columns have gone, column 0 on the screen is not the surface's first output,
    // and the tap further down would hit another socket.
    ASSERT_TRUE(WaitUntil([matrix] {
        QCoreApplication::processEvents();
        return !matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->isVisible();
    }));
    ASSERT_TRUE(matrix->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 3, cSocket::LOC_SURFACE_LOCAL, 0, true));
    ASSERT_TRUE(matrix->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 3, cSocket::LOC_SURFACE_LOCAL, 1, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(SourceOf(output), input->GetSendPoint());
    for (cSocket* tied : {output, output2})
    {
        cIOCell* cell = matrix->CellOf(tied);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        // A cell's position is relative to its region. Both dots lie on input row 3, so y is 3 *
        // 50 = 150 for each, and only x tells them apart: 0 for output 0 and 50 for output 1.
        EXPECT_DOUBLE_EQ(cell->y(), 150);
        EXPECT_EQ(cell->socket2(), input);
        EXPECT_EQ(cell->parentItem(), matrix->TieRegion(cSocket::LOC_TARVEX_LOCAL, cSocket::LOC_SURFACE_LOCAL));
    }
    EXPECT_DOUBLE_EQ(matrix->CellOf(output)->x(), 0);
    EXPECT_DOUBLE_EQ(matrix->CellOf(output2)->x(), 50);
    EXPECT_EQ(matrix->lookupSocketAssignment(output)->raw(), input);

    // A tap on the dot unties it.
    Tap(matrix, 3, 0);
    // Untying works on one output. The other output keeps its dot although both came from the same
    // input.
    EXPECT_EQ(SourceOf(output), Muted());
    EXPECT_FALSE(matrix->CellOf(output)->isVisible());
    EXPECT_TRUE(matrix->CellOf(output2)->isVisible());
    // An output fed by a channel has no row here.
    EXPECT_EQ(matrix->lookupSocketAssignment(Output(cSocket::LOC_TARVEX_LOCAL, 0)), nullptr);

    // Out of range refused; a mixer change leaves the cells where they were.
    EXPECT_FALSE(matrix->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 9999, cSocket::LOC_SURFACE_LOCAL, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 0, cSocket::LOC_SURFACE_LOCAL, 9999, true));
    cIOCell* kept = matrix->CellOf(output2);
    matrix->mixerConfigurationChanged();
    // The same pointer is expected, so a mixer change must not replace the cells of this grid.
    EXPECT_EQ(matrix->CellOf(output2), kept);
    EXPECT_TRUE(kept->isVisible());
}

// Radio mode on the tie-line rows, and a row tab drops a drag in progress.
TEST_F(OutputMatrices, TieLineRowTabsFollowRadioModeAndDropADrag)
{
    auto* matrix = ShowGrid<cQuickTieLineMatrix>("TieLineMatrix");
    ASSERT_NE(matrix, nullptr);
    matrix->channelTypeTabActivated(2, true);
    EXPECT_TRUE(matrix->InputHeader(cSocket::LOC_TARVEX_DRAVEX_34)->Active());
    // Two row tabs are open at this point, 0 and 2. Switching radio mode on leaves tab 0 open and
    // closes the other.
    matrix->radioModeChanged(true);
    EXPECT_TRUE(matrix->InputHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_FALSE(matrix->InputHeader(cSocket::LOC_TARVEX_DRAVEX_34)->Active());
    matrix->channelTypeTabActivated(0, false);
    // Radio mode is applied again with tab 0 closed. This covers the case where the current tab is
    // not open, and opening tab 4 must still work from there.
    matrix->radioModeChanged(true);
    matrix->channelTypeTabActivated(4, true);
    EXPECT_TRUE(matrix->InputHeader(cSocket::LOC_TARVEX_IO_PORT_B)->Active());
    // Row tab 0 was made current: opening tab 4 closed it (it was shut already).
    EXPECT_FALSE(matrix->InputHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    matrix->channelTypeTabActivated(5, true);
    EXPECT_FALSE(matrix->InputHeader(cSocket::LOC_TARVEX_IO_PORT_B)->Active());

    // A drag in progress is dropped by a row tab.
    matrix->radioModeChanged(false);
    // Tab 0 is opened again with radio mode off, so that there are rows under the press at row 0
    // that follows.
    matrix->channelTypeTabActivated(0, true);
    QCoreApplication::processEvents();
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 0, 0));
    QTest::mouseMove(mView.get(), At(matrix, 0, 3));
    QCoreApplication::processEvents();
    // The drag has to have crosspoints pending here; otherwise the empty list after the tab change
    // would prove nothing.
    EXPECT_FALSE(matrix->PendingCrosspoints().isEmpty());
    matrix->channelTypeTabActivated(6, true);
    EXPECT_TRUE(matrix->PendingCrosspoints().isEmpty());
    // The button is let go only after the drag was dropped, so the view is not left with a pressed
    // button.
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 0, 3));
}

// The units' outputs: unit 3's second output puts the dot on Rack FX row 7;
// touching row 6 in that column asks first (the socket has a source) and
// then patches the unit's first output instead of unpatching.
TEST_F(OutputMatricesWithRack, RackFXRowsAreTheUnitsOutputs)
{
    mConfig->SetWarnReassign(true);
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    ShowRackFXAlone(matrix);
    cSocket* socket = Output(cSocket::LOC_TARVEX_LOCAL, 2);
    ASSERT_NE(socket, nullptr);
    // Each unit has two outputs in a row, so the number is unit * 2 + output: 3 * 2 + 1 = 7 is the
    // second output of unit 3, and 6 is its first.
    ASSERT_TRUE(matrix->AssignRackFXForSquish(7, cSocket::LOC_TARVEX_LOCAL, 2, true));
    QCoreApplication::processEvents();
    ASSERT_EQ(socket->GetAudioPointParentType(), AUDIO_POINT_PARENT_FX_UNIT);
    cPatchingMatrixRowHeaderRegion* header = matrix->RowHeader(ePatchGroupingRackFX);
    ASSERT_NE(header, nullptr);
    cIORow* seventh = header->RowFromRowNumber(7);
    cIORow* sixth = header->RowFromRowNumber(6);
    ASSERT_TRUE(seventh && sixth);
    EXPECT_EQ(seventh->raw(), static_cast<QObject*>(mRack->GetFXUnit(3)));
    EXPECT_EQ(matrix->lookupSocketAssignment(socket), seventh);
    // Rows 6 and 7 stand for the same unit, so comparing the unit alone would mark both as
    // assigned. The output number has to count as well.
    EXPECT_TRUE(matrix->CrosspointAssigned(seventh, socket));
    EXPECT_FALSE(matrix->CrosspointAssigned(sixth, socket));
    cIOCell* cell = matrix->CellOf(socket);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->Region(cSocket::LOC_TARVEX_LOCAL, ePatchGroupingRackFX));
    EXPECT_DOUBLE_EQ(cell->y(), 7 * 50);

    Tap(matrix, 6, 2);
    ASSERT_EQ(Popup()->property("singles").toStringList().size(), 1);
    // The tap has only asked so far: the source stays at 7 until the popup is answered.
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceNumber, 7);
    // Stands in for the user's "yes" by calling the popup's function by name.
    QMetaObject::invokeMethod(Popup(), "reassign");
    QCoreApplication::processEvents();
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceType, eAudioSourceType(28));
    EXPECT_EQ(SourceOf(socket)->GetSource().mSourceNumber, 6);
    EXPECT_EQ(matrix->lookupSocketAssignment(socket), sixth);
    EXPECT_TRUE(cell->isVisible());
    // The dot is the same cell, moved up one row from 350 to 300.
    EXPECT_DOUBLE_EQ(cell->y(), 6 * 50);
}

// A touched row header asks for a name-and-colour popup only for a channel:
// an FX unit's header is traced and ignored.
TEST_F(OutputMatricesWithRack, OnlyChannelHeadersAskForTheirNameAndColour)
{
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    QList<cChannel*> asked;
    // Used as the context of the connection. It is declared after the list, so it is destroyed
    // first and takes the connection with it before the list the lambda writes to goes away.
    QObject listening;
    QObject::connect(mConfig.get(), &cIOPatchingConfig::nameAndColourRequested, &listening,
                     [&asked](cChannel* channel) { asked.append(channel); });
    const QList<QQuickItem*> channels = RowHeaderItems("RowHeaderCell");
    ASSERT_FALSE(channels.isEmpty());
    Click(channels.first());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(static_cast<QObject*>(asked[0]), matrix->RowHeader(ePatchGroupingMixOut)->RowFromRowNumber(0)->raw());

    ShowRackFXAlone(matrix);
    const QList<QQuickItem*> units = RowHeaderItems("RackFXHeader");
    ASSERT_FALSE(units.isEmpty());
    cTraceCapture traces;
    Click(units.first());
    // The count is still the one from the channel header. The trace checked next shows that the
    // click did reach the header and was turned down there, and did not simply miss it.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(traces.Contains("No name and colour popup for a cFXUnitIORow row")) << traces.Printed();
}

// The script entries of both grids keep to the grid's permission.
TEST_F(OutputMatrices, ScriptEntriesNeedThePermission)
{
    auto* outputs = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(outputs, nullptr);
    const uint local = cSocket::LOC_TARVEX_LOCAL;
    cSocket* socket = Output(cSocket::LOC_TARVEX_LOCAL, 1);
    ASSERT_NE(socket, nullptr);
    const cAudioSendPoint* before = SourceOf(socket);
    outputs->setHavePermission(false);
    EXPECT_FALSE(outputs->AssignForSquish(1, 5, local, 1, true));
    EXPECT_FALSE(outputs->AssignPAFLOutForSquish(0, local, 1, true));
    EXPECT_FALSE(outputs->AssignRackFXForSquish(3, local, 1, true));
    // Taking a patch away needs the permission too, not only making one.
    EXPECT_FALSE(outputs->AssignForSquish(1, 5, local, 1, false));
    EXPECT_EQ(SourceOf(socket), before);

    auto* ties = ShowGrid<cQuickTieLineMatrix>("TieLineMatrix");
    ASSERT_NE(ties, nullptr);
    ties->setHavePermission(false);
    EXPECT_FALSE(ties->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 3, local, 1, true));
    EXPECT_EQ(SourceOf(socket), before);
    ties->setHavePermission(true);
    // The same call that was refused above now succeeds, so the refusal came from the permission
    // and not from the arguments.
    EXPECT_TRUE(ties->AssignForSquish(cSocket::LOC_TARVEX_LOCAL, 3, local, 1, true));
    EXPECT_EQ(SourceOf(socket), InputSocket(cSocket::LOC_TARVEX_LOCAL, 3)->GetSendPoint());
}

// A rebuild connects each socket to its cell once, never once more per rebuild.
TEST_F(OutputMatrices, RebuildsConnectEachSocketOnce)
{
    auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
    ASSERT_NE(matrix, nullptr);
    cSocket* socket = Output(cSocket::LOC_TARVEX_LOCAL, 0);
    ASSERT_NE(socket, nullptr);
    // The count after the first build is the measure, since its exact value does not matter. The
    // loop below then makes six configuration changes, and one connection left over from any of
    // them would raise the count.
    const int connected = ReceiversOf(socket, SIGNAL(SocketAudioChanged()));
    EXPECT_GE(connected, 1);
    for (int rebuild = 0; rebuild < 3; ++rebuild)
    {
        matrix->mixerConfigurationChanged();
        matrix->inputConfigurationChanged();
    }
    EXPECT_EQ(ReceiversOf(socket, SIGNAL(SocketAudioChanged())), connected);
}

namespace
{
using tLocations = std::vector<int>;

// A grid's column tabs, entry by entry: the tab ids 0 up, their texts, and
// the socket location each tab opens (its column header turns active when
// the tab is opened and inactive when it is closed).
void ExpectColumnTabs(cQuickMatrix* matrix, const tLocations& locations, const QStringList& texts)
{
    QList<int> ids;
    for (int tab = 0; tab < int(locations.size()); ++tab)
        ids.append(tab);
    EXPECT_EQ(matrix->socketLocationsData(), ids);
    EXPECT_EQ(matrix->socketLocations(), texts);
    for (int tab = 0; tab < int(locations.size()); ++tab)
    {
        matrix->socketLocationTabActivated(tab, true, true);
        const auto* header = matrix->ColumnHeader(cSocket::eSocketLocation(locations[size_t(tab)]));
        ASSERT_NE(header, nullptr) << "tab " << tab;
        EXPECT_TRUE(header->Active()) << "tab " << tab;
    }
    // Closed again, all but the last.
    for (int tab = 0; tab + 1 < int(locations.size()); ++tab)
    {
        matrix->socketLocationTabActivated(tab, false, true);
        EXPECT_FALSE(matrix->ColumnHeader(cSocket::eSocketLocation(locations[size_t(tab)]))->Active()) << "tab " << tab;
    }
}

// Each region and header strip under the page makes its items from the
// components its class names (a group header only where its class has one).
void ExpectComponents(const QQuickItem* page)
{
    const std::map<std::string, std::pair<QString, QString>> components = {
        {"cPatchingMatrixRegion", {"qrc:/IO/CellRegion.qml", QString()}},
        {"cPatchingMatrixColumnHeaderRegion", {"qrc:/IO/ColumnHeaderCell.qml", "qrc:/IO/GroupHeader.qml"}},
        {"cPatchingMatrixChannelRowHeaderRegion", {"qrc:/IO/RowHeaderCell.qml", "qrc:/IO/ChannelGroupHeader.qml"}},
        {"cPatchingMatrixSocketRowHeaderRegion", {"qrc:/IO/ColumnHeaderCell.qml", "qrc:/IO/ChannelGroupHeader.qml"}},
        {"cPatchingMatrixRackFXRowHeaderRegion", {"qrc:/IO/RackFXHeader.qml", QString()}},
    };
    for (const cSubSurface* region : page->findChildren<cSubSurface*>())
    {
        const std::string kind = region->metaObject()->className();
        // The class name has to match exactly. Surfaces of other classes are not in the table and
        // are passed over.
        const auto found = components.find(kind);
        if (found == components.end())
            continue;
        bool cells = false;
        for (const QQuickItem* item : region->findChildren<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly))
        {
            // Items created from C++ have no QML context and say nothing about components, so they
            // are skipped.
            const QQmlContext* context = qmlContext(item);
            if (!context)
                continue;
            const QString url = context->baseUrl().toString();
            cells |= url == found->second.first;
            // The base URL is the QML file the item was made from. The test for an empty second
            // entry keeps an item with an empty URL from matching a class that has no group
            // header.
            EXPECT_TRUE(url == found->second.first || (!found->second.second.isEmpty() && url == found->second.second))
                << kind << " made an item of " << url.toStdString();
        }
        // A hidden region may be without cells; a visible one must have at least one. An item from
        // the wrong file fails above in either case.
        if (region->isVisible())
            EXPECT_TRUE(cells) << kind << " shows no cell";
    }
}

// The grid's own permission takes editing away and gives it back; the
// other grids' permissions leave it.
void ExpectGuardedBy(cQuickMatrix* matrix, int permission)
{
    // For permission 31, taking 30 or 41 away must leave editing on and only 31 may turn it off.
    // Each permission is given back before the next is tried, so every step starts from the same
    // state.
    for (int other : {30, 31, 41})
    {
        matrix->PermissionChanged(false, eUserPermissions(other));
        EXPECT_EQ(matrix->havePermission(), other != permission) << "permission " << other;
        matrix->PermissionChanged(true, eUserPermissions(other));
        EXPECT_TRUE(matrix->havePermission());
    }
}
} // namespace

// The four grids' tab tables, names, types and permissions, as their
// descriptions give them.
TEST_F(OutputMatrices, EveryGridsTabsFollowTheirTables)
{
    const QStringList inputTexts = {"Local", "Exo 1/2", "Exo 3/4",    "I/O Port 1", "I/O Port 2", "I/O Port 3",
                                    "Local", "Exo 5/6", "I/O Port 4", "I/O Port 5", "USB"};
    // Runs in step with the texts above: the tab at index i shows text i and opens location i.
    // "Local" occurs twice, for locations 4 and 0, so the text alone does not identify a tab.
    const tLocations inputLocations = {4, 5, 6, 8, 9, 10, 0, 1, 2, 3, 11};
    const QStringList outputTexts = {"Local",      "Exo 1/2", "Exo 3/4", "QO",         "I/O Port 1", "I/O Port 2",
                                     "I/O Port 3", "Local",   "Exo 5/6", "I/O Port 4", "I/O Port 5", "USB"};
    const tLocations outputLocations = {4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 11};

    {
        auto* matrix = ShowGrid<cQuickInputMatrix>("InputMatrix");
        ASSERT_NE(matrix, nullptr);
        EXPECT_EQ(matrix->objectName(), "QuickInputMatrix");
        EXPECT_EQ(int(matrix->type()), 0);
        EXPECT_EQ(matrix->channelTypes(), QStringList({"Input Channels", "Mix Ext In"}));
        EXPECT_EQ(matrix->channelTypesData(), QList<int>({0, 1}));
        EXPECT_EQ(matrix->RowTabHeader(0), matrix->RowHeader(ePatchScreenGroupings(0)));
        EXPECT_EQ(matrix->RowTabHeader(1), matrix->RowHeader(ePatchScreenGroupings(1)));
        // The components are checked on the page as first shown, before the column tabs are opened
        // and closed.
        ExpectComponents(mRootItem);
        ExpectColumnTabs(matrix, inputLocations, inputTexts);
        ExpectGuardedBy(matrix, 30);
    }
    {
        auto* matrix = ShowGrid<cQuickOutputMatrix>("OutputMatrix");
        ASSERT_NE(matrix, nullptr);
        EXPECT_EQ(int(matrix->type()), 1);
        EXPECT_EQ(matrix->channelTypes(), QStringList({"Mix Out", "Ip Direct Out", "Rack FX", "PAFL"}));
        EXPECT_EQ(matrix->channelTypesData(), QList<int>({0, 1, 2, 3}));
        // Row tabs are not in the order of their grouping numbers: tab 1, "Ip Direct Out", is
        // grouping 7, while tabs 2 and 3 are 5 and 6.
        const int groupings[] = {4, 7, 5, 6};
        for (int tab = 0; tab < 4; ++tab)
        {
            ASSERT_NE(matrix->RowTabHeader(tab), nullptr) << tab;
            EXPECT_EQ(matrix->RowTabHeader(tab), matrix->RowHeader(ePatchScreenGroupings(groupings[tab]))) << tab;
        }
        ExpectComponents(mRootItem);
        ExpectColumnTabs(matrix, outputLocations, outputTexts);
        ExpectGuardedBy(matrix, 31);
    }
    {
        auto* matrix = ShowGrid<cQuickTieLineMatrix>("TieLineMatrix");
        ASSERT_NE(matrix, nullptr);
        EXPECT_EQ(int(matrix->type()), 2);
        // Rows by input location, columns by output location.
        EXPECT_EQ(matrix->channelTypes(), inputTexts);
        EXPECT_EQ(matrix->channelTypesData(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        for (int tab = 0; tab < int(inputLocations.size()); ++tab)
        {
            const auto location = cSocket::eSocketLocation(inputLocations[size_t(tab)]);
            ASSERT_NE(matrix->InputHeader(location), nullptr) << tab;
            EXPECT_EQ(matrix->RowTabHeader(tab), matrix->InputHeader(location)) << tab;
        }
        ExpectComponents(mRootItem);
        ExpectColumnTabs(matrix, outputLocations, outputTexts);
        // The tie lines answer to the same permission number as the outputs grid.
        ExpectGuardedBy(matrix, 31);
    }
    {
        // One row tab and one column tab.
        cQuickVirtualSoundCheckMatrix matrix;
        EXPECT_EQ(matrix.objectName(), "cQuickVirtualSoundCheckMatrix");
        EXPECT_EQ(int(matrix.type()), 3);
        EXPECT_EQ(matrix.channelTypes(), QStringList({"Input Channels"}));
        EXPECT_EQ(matrix.channelTypesData(), QList<int>({0}));
        EXPECT_EQ(matrix.socketLocations(), QStringList({"Rozodid AvoviRuved"}));
        EXPECT_EQ(matrix.socketLocationsData(), QList<int>({0}));
        // This matrix is built directly and not shown in a page, so only its tables, name, type
        // and permission are checked, not the headers or components.
        ExpectGuardedBy(&matrix, 41);
    }
}
