// The Inputs grid in a test page over the patching model: taps, drags,
// the confirmations, the stereo rules, the permission and the rebuilds.
#include "TouchScreen/Forms/IO/cIORow.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class InputMatrix : public cIOGridFixture
{
protected:
    // The first inputs start unpatched (the default patch feeds each input
    // from its own socket).
    void SetUp() override
    {
        cIOGridFixture::SetUp();
        for (int input = 0; input < 16; ++input)
            Input(input)->SetInputSource(Muted(), Muted());
    }
    cQuickInputMatrix* Build()
    {
        cQuickInputMatrix* matrix = ShowPage();
        if (matrix)
            QCoreApplication::processEvents();
        return matrix;
    }
    // The window position of a grid cell's centre.
    QPoint At(cQuickInputMatrix* matrix, int row, int column) const
    {
        const double cell = matrix->cellSize();
        return matrix->mapToScene(QPointF((column + 0.5) * cell, (row + 0.5) * cell)).toPoint();
    }
    void Tap(cQuickInputMatrix* matrix, int row, int column)
    {
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, row, column));
        QCoreApplication::processEvents();
    }
    void Drag(cQuickInputMatrix* matrix, int row, int column, int endRow, int endColumn, bool release = true)
    {
        QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, row, column));
        QTest::mouseMove(mView.get(), At(matrix, endRow, endColumn));
        if (release)
            QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, endRow, endColumn));
        QCoreApplication::processEvents();
    }
    cAudioSendPoint* SourceOf(int input) const { return Input(input)->GetInputSource(); }
    cAudioSendPoint* Muted() const { return mPoints->GetMutedSourcePoint(); }
};
} // namespace

// Built: the first column and row tabs open, the tab texts, a row's dot
// in the right place.
TEST_F(InputMatrix, BuildsItsTabsAndHeaders)
{
    Input(1)->SetInputSource(Local(3)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), "QuickInputMatrix");
    EXPECT_EQ(matrix->channelTypes(), QStringList({"Input Channels", "Mix Ext In"}));
    EXPECT_EQ(matrix->socketLocations().size(), 11);
    EXPECT_EQ(matrix->socketLocations().value(10), cSocket::GetShortLocationName(cSocket::LOC_SURFACE_USB));
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    EXPECT_FALSE(matrix->ColumnHeader(cSocket::LOC_SURFACE_LOCAL)->Active());
    EXPECT_TRUE(matrix->RowHeader(ePatchGroupingInputChannels)->Active());
    const int sockets = mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).size();
    EXPECT_DOUBLE_EQ(matrix->implicitWidth(), 50.0 * (sockets + 1));
    EXPECT_EQ(matrix->ColumnToSocket(3), Local(3));
    EXPECT_EQ(matrix->ColumnToSocket(sockets), nullptr);
    EXPECT_EQ(matrix->ColumnToSocket(-1), nullptr);
    EXPECT_EQ(matrix->RowToChannel(1)->raw(), Input(1));
    // Built once: a second call makes nothing more.
    const int blocks = matrix->findChildren<cPatchingMatrixRegion*>().size();
    EXPECT_EQ(blocks, 22);
    matrix->updateChildren();
    EXPECT_EQ(matrix->findChildren<cPatchingMatrixRegion*>().size(), blocks);

    cIORow* row = matrix->RowToChannel(1);
    ASSERT_NE(row, nullptr);
    cIOCell* cell = matrix->CellOf(Input(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(), matrix->Region(cSocket::LOC_TARVEX_LOCAL, ePatchGroupingInputChannels));
    EXPECT_DOUBLE_EQ(cell->x(), 150);
    EXPECT_DOUBLE_EQ(cell->y(), 50);

    // Radio mode: opening a second column tab closes the first.
    mConfig->SetRadioMode(true);
    matrix->radioModeChanged(true);
    QSignalSpy responses(matrix, &cQuickMatrix::socketTabChangeResponse);
    matrix->socketLocationTabActivated(6, true);
    EXPECT_TRUE(matrix->ColumnHeader(cSocket::LOC_SURFACE_LOCAL)->Active());
    EXPECT_FALSE(matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL)->Active());
    ASSERT_EQ(responses.count(), 2);
    EXPECT_EQ(responses[1][0].toInt(), 0);
    EXPECT_FALSE(responses[1][1].toBool());
}

// A tap patches a socket to input 1, and the engine's channel mapper
// carries it; a second tap unpatches.
TEST_F(InputMatrix, ATapPatchesASocketAndTheChannelMapperCarriesIt)
{
    BuildMapper();
    mConfig->SetWarnReassign(false);
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    Tap(matrix, 0, 4);
    EXPECT_EQ(SourceOf(0), Local(4)->GetSendPoint());
    EXPECT_TRUE(matrix->RowToChannel(0)->Assigned());
    Tick();
    cProbeObject reader("Input table reader", ChannelMapperProtocol::cNumberOfParameters);
    Subscribe(*mMapper->GetChannelMapper(), reader, ChannelMapperProtocol::P_INPUT_CHANNELS,
              ChannelMapperProtocol::P_INPUT_CHANNELS, true);
    ASSERT_FALSE(reader.ReceivedWith(ChannelMapperProtocol::P_INPUT_CHANNELS).empty());
    const std::vector<cKVNetMessage> received = reader.ReceivedWith(ChannelMapperProtocol::P_INPUT_CHANNELS);
    const cKVNetMessage& table = received.back();
    ASSERT_GE(table.mLength, 3);
    EXPECT_EQ(sAudioSource(eAudioSourceType(table.Data()[0]), UWORD((table.Data()[1] << 8) | table.Data()[2])),
              Local(4)->GetSendPoint()->GetSource());

    Tap(matrix, 0, 4);
    EXPECT_EQ(SourceOf(0), Muted());
    EXPECT_FALSE(matrix->RowToChannel(0)->Assigned());
}

// The stereo cases: mono or stereo row, even or odd socket, patched there or
// not, assign or unassign; through the script entry, a tap and a direct call.
TEST_F(InputMatrix, StereoCasesFollowThePairRules)
{
    SetStereoPair(0, true);
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    struct sCase
    {
        int mInput;       // 0: the stereo pair's left half, 2: a mono channel
        int mSocket;      // the socket asked for
        int mPatchedFrom; // -1: unpatched before
        bool mAssign;
        int mResult; // the socket after, -1 unpatched
    };
    const sCase cases[] = {
        {2, 4, -1, true, 4},   {2, 5, -1, true, 5}, {2, 4, 4, true, 4},   {2, 4, 4, false, -1},
        {2, 5, -1, false, -1}, {2, 6, 4, false, 4}, {0, 4, -1, true, 4},  {0, 5, -1, true, 4},
        {0, 4, 4, true, 4},    {0, 5, 4, true, 4},  {0, 5, 4, false, -1}, {0, 4, 4, false, -1},
        {0, 6, 4, true, 6},    {0, 7, 4, false, 4}, {1, 5, 4, true, 4},   {1, 4, 4, false, -1},
    };
    const auto reset = [&](const sCase& c) {
        const int left = c.mInput == 1 ? 0 : c.mInput;
        Input(left)->SetInputSource(c.mPatchedFrom < 0 ? Muted() : Local(c.mPatchedFrom)->GetSendPoint(), Muted());
    };
    const auto check = [&](const sCase& c, const char* how) {
        const int left = c.mInput == 1 ? 0 : c.mInput;
        EXPECT_EQ(SourceOf(left), c.mResult < 0 ? Muted() : Local(c.mResult)->GetSendPoint())
            << how << " input " << c.mInput << " socket " << c.mSocket << " from " << c.mPatchedFrom << " assign "
            << c.mAssign;
        if (left == 0 && c.mResult >= 0)
            EXPECT_EQ(SourceOf(1), Local(c.mResult + 1)->GetSendPoint()) << how;
    };
    for (const sCase& c : cases)
    {
        reset(c);
        EXPECT_TRUE(matrix->AssignForSquish(1, uint(c.mInput), cSocket::LOC_TARVEX_LOCAL, uint(c.mSocket), c.mAssign));
        check(c, "script");
        if (c.mInput == 1)
            continue;
        reset(c);
        cChannelIORow row(Input(c.mInput), ePatchingMatrixInputs);
        matrix->assign(&row, Local(c.mSocket), c.mAssign);
        check(c, "assign");
    }

    // A tap on the pair's odd column acts on the even one: patches it, and
    // a second tap unpatches it.
    Input(0)->SetInputSource(Muted(), Muted());
    Tap(matrix, 0, 5);
    EXPECT_EQ(SourceOf(0), Local(4)->GetSendPoint());
    EXPECT_EQ(SourceOf(1), Local(5)->GetSendPoint());
    cIOCell* cell = matrix->CellOf(Input(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsStereo());
    EXPECT_DOUBLE_EQ(cell->width(), 100);
    EXPECT_DOUBLE_EQ(cell->x(), 200);
    EXPECT_EQ(matrix->lookupAssignmentString(Input(0)),
              QStringLiteral("Left: %1\nRight: %2")
                  .arg(Local(4)->GetSendPoint()->GetDescription(), Local(5)->GetSendPoint()->GetDescription()));
    Tap(matrix, 0, 5);
    EXPECT_EQ(SourceOf(0), Muted());

    // Refusals.
    EXPECT_FALSE(matrix->AssignForSquish(17, 0, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 128, 4, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(1, 0, cSocket::LOC_TARVEX_QO, 0, true));
    EXPECT_FALSE(matrix->AssignForSquish(
        1, 0, 4, uint(mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).size()), true));
    EXPECT_FALSE(matrix->AssignForSquish(13, 0, 4, 0, true));
}

TEST_F(InputMatrix, DirectionsNeverRunAlongARow)
{
    cQuickInputMatrix matrix;
    struct sCase
    {
        double mAngle;
        int mDirection;
    };
    const sCase cases[] = {{-8, 1}, {-7, 1},  {-6.9, 0}, {-4, 0},  {-3.9, 6}, {-1, 6},  {-0.9, 5}, {0, 5},
                           {1, 5},  {1.1, 4}, {4, 4},    {4.1, 2}, {7, 2},    {7.1, 1}, {8, 1}};
    for (const sCase& c : cases)
        EXPECT_EQ(matrix.GetDirectionFromAngle(c.mAngle), c.mDirection) << c.mAngle;
    EXPECT_EQ(matrix.GetDirectionFromEndPoints(2, 3, 5, 3), cQuickMatrix::eDown);
    EXPECT_EQ(matrix.GetDirectionFromEndPoints(5, 3, 2, 3), cQuickMatrix::eUp);
    EXPECT_EQ(matrix.GetDirectionFromEndPoints(2, 3, 2, 6), cQuickMatrix::eDownRight);
    // Exactly left measures a hair above -4 with the angle's constant: down-left.
    EXPECT_EQ(matrix.GetDirectionFromEndPoints(2, 6, 2, 3), cQuickMatrix::eDownLeft);
}

// Drags with the assignment mode held: green highlighters over the rows
// from the start up to the one before the finger; all assigned: red, and
// the release unassigns them all.
TEST_F(InputMatrix, DragsProposeLinesAndAssignThemOnRelease)
{
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    Drag(matrix, 2, 3, 5, 3, false);
    ASSERT_EQ(matrix->PendingCrosspoints().size(), 3);
    EXPECT_EQ(matrix->PendingCrosspoints().last(), cQuickMatrix::tCrosspoint(4, 3));
    ASSERT_EQ(matrix->HighlighterCount(), 3);
    QQuickItem* highlighter = matrix->Highlighter(0);
    EXPECT_EQ(highlighter->property("color").value<QColor>(), QColor(QStringLiteral("#6000ff00")));
    EXPECT_DOUBLE_EQ(highlighter->property("radius").toDouble(), 4);
    // Each over its crosspoint, one cell; a stereo one two cells wide, red to unassign.
    const double cell = matrix->cellSize();
    for (int i = 0; i < 3; ++i)
    {
        QQuickItem* shown = matrix->Highlighter(i);
        EXPECT_EQ(shown->property("row").toInt(), 2 + i) << i;
        EXPECT_EQ(shown->property("column").toInt(), 3) << i;
        EXPECT_FALSE(shown->property("stereo").toBool()) << i;
        EXPECT_TRUE(shown->property("assign").toBool()) << i;
        EXPECT_DOUBLE_EQ(shown->property("cellSize").toDouble(), cell) << i;
        EXPECT_EQ(QRectF(shown->x(), shown->y(), shown->width(), shown->height()),
                  QRectF(3 * cell, (2 + i) * cell, cell, cell))
            << i;
    }
    highlighter->setProperty("stereo", true);
    highlighter->setProperty("assign", false);
    EXPECT_DOUBLE_EQ(highlighter->width(), 2 * cell);
    EXPECT_EQ(highlighter->property("color").value<QColor>(), QColor(QStringLiteral("#60ff0000")));
    highlighter->setProperty("stereo", false);
    highlighter->setProperty("assign", true);
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 5, 3));
    for (int input = 2; input < 5; ++input)
        EXPECT_EQ(SourceOf(input), Local(3)->GetSendPoint()) << input;
    EXPECT_NE(SourceOf(5), Local(3)->GetSendPoint());
    EXPECT_EQ(matrix->HighlighterCount(), 0);

    // A diagonal down-right: consecutive sockets to consecutive channels.
    Drag(matrix, 6, 0, 9, 3);
    EXPECT_EQ(SourceOf(6), Local(0)->GetSendPoint());
    EXPECT_EQ(SourceOf(7), Local(1)->GetSendPoint());
    EXPECT_EQ(SourceOf(8), Local(2)->GetSendPoint());

    // Over assigned crosspoints only: red, and unassigned; along a row: nothing.
    Drag(matrix, 2, 3, 4, 3, false);
    ASSERT_EQ(matrix->HighlighterCount(), 2);
    EXPECT_EQ(matrix->Highlighter(1)->property("color").value<QColor>(), QColor(QStringLiteral("#60ff0000")));
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 4, 3));
    EXPECT_EQ(SourceOf(2), Muted());
    EXPECT_EQ(SourceOf(3), Muted());
    EXPECT_EQ(SourceOf(4), Local(3)->GetSendPoint());

    // Direct mode: a drag toggles its start cell only, with no highlighter.
    matrix->setDragAssignActive(false);
    Drag(matrix, 10, 1, 13, 1, false);
    EXPECT_EQ(matrix->HighlighterCount(), 0);
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 13, 1));
    EXPECT_EQ(SourceOf(10), Local(1)->GetSendPoint());
    EXPECT_EQ(SourceOf(11), Muted());
}

// Two fingers: the lower id leads, the gesture ends with the last finger;
// a cancel drops it.
TEST_F(InputMatrix, TouchesFollowTheLowestFinger)
{
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    QTouchDevice* device = QTest::createTouchDevice();
    QWindow* window = mView.get();
    QTest::touchEvent(window, device).press(1, At(matrix, 2, 1), window).press(0, At(matrix, 6, 2), window);
    QTest::touchEvent(window, device).move(1, At(matrix, 5, 1), window).move(0, At(matrix, 8, 2), window);
    // The window passes touch moves on with its next frame.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return matrix->PendingCrosspoints().size() == 2;
    }));
    ASSERT_EQ(matrix->PendingCrosspoints().size(), 2);
    EXPECT_EQ(matrix->PendingCrosspoints().first(), cQuickMatrix::tCrosspoint(6, 2));
    QTest::touchEvent(window, device).release(0, At(matrix, 8, 2), window).move(1, At(matrix, 5, 1), window);
    QCoreApplication::processEvents();
    EXPECT_EQ(SourceOf(6), Muted());
    QTest::touchEvent(window, device).release(1, At(matrix, 5, 1), window);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return SourceOf(2) == Local(1)->GetSendPoint();
    }));
    EXPECT_EQ(SourceOf(4), Local(1)->GetSendPoint());
    EXPECT_EQ(SourceOf(6), Muted());
}

// With the warning on, patching a channel that has an input asks first; a
// drag over such channels asks once with the multiple-reassign text.
TEST_F(InputMatrix, ReassignmentsAskFirst)
{
    Input(3)->SetInputSource(Local(0)->GetSendPoint(), Muted());
    Input(4)->SetInputSource(Local(1)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    Tap(matrix, 3, 6);
    EXPECT_EQ(SourceOf(3), Local(0)->GetSendPoint());
    EXPECT_EQ(Popup()->property("singles").toStringList().size(), 1);
    QMetaObject::invokeMethod(Popup(), "reassign");
    EXPECT_EQ(SourceOf(3), Local(6)->GetSendPoint());

    matrix->setDragAssignActive(true);
    Drag(matrix, 3, 7, 6, 7);
    const QString text = Popup()->property("multipleText").toString();
    EXPECT_TRUE(text.startsWith("Some of these channels are already assigned to something.\nDo you want to reassign "
                                "them?\nExisting Assignments:\n"));
    EXPECT_TRUE(text.contains(Input(4)->ShortName() + " is assigned to " + Local(1)->GetSendPoint()->GetDescription()));
    EXPECT_EQ(SourceOf(5), Muted());
    EXPECT_EQ(matrix->PendingMultipleCount(), 3);
    matrix->assignMultiple();
    for (int input = 3; input < 6; ++input)
        EXPECT_EQ(SourceOf(input), Local(7)->GetSendPoint()) << input;

    // Without the warning nothing waits.
    mConfig->SetWarnReassign(false);
    Drag(matrix, 3, 8, 5, 8);
    EXPECT_EQ(SourceOf(3), Local(8)->GetSendPoint());
    EXPECT_EQ(matrix->PendingMultipleCount(), 0);
}

// Without the permission nothing changes: not a tap, not a script call, not
// a confirmation given after the permission went.
TEST_F(InputMatrix, NothingChangesWithoutThePermission)
{
    Input(3)->SetInputSource(Local(0)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    Tap(matrix, 3, 6);
    matrix->setDragAssignActive(true);
    Drag(matrix, 3, 7, 5, 7);
    ASSERT_EQ(matrix->PendingMultipleCount(), 2);
    matrix->PermissionChanged(false, eUserPermissionOutputAndFXPatchbay);
    EXPECT_TRUE(matrix->havePermission());
    matrix->PermissionChanged(false, eUserPermissionInputPatchbay);
    EXPECT_FALSE(matrix->havePermission());

    QMetaObject::invokeMethod(Popup(), "reassign");
    matrix->assignMultiple();
    EXPECT_FALSE(matrix->AssignForSquish(1, 1, 4, 1, true));
    Tap(matrix, 1, 1);
    EXPECT_EQ(SourceOf(3), Local(0)->GetSendPoint());
    EXPECT_EQ(SourceOf(4), Muted());
    EXPECT_EQ(SourceOf(1), Muted());
}

// A rebuild drops the gesture, the pairs waiting for a confirmation and the
// confirmation; a late confirmation changes nothing.
TEST_F(InputMatrix, ARebuildDropsWhatWaits)
{
    Input(3)->SetInputSource(Local(0)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    matrix->setDragAssignActive(true);
    Drag(matrix, 3, 7, 5, 7);
    ASSERT_EQ(matrix->PendingMultipleCount(), 2);
    Drag(matrix, 8, 1, 10, 1, false);
    ASSERT_EQ(matrix->HighlighterCount(), 2);
    const int hides = Popup()->property("hides").toInt();

    SetStereoPair(10, true);
    matrix->inputConfigurationChanged();
    EXPECT_EQ(matrix->PendingMultipleCount(), 0);
    EXPECT_EQ(matrix->HighlighterCount(), 0);
    EXPECT_GT(Popup()->property("hides").toInt(), hides);
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, At(matrix, 10, 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    matrix->assignMultiple();
    EXPECT_EQ(SourceOf(3), Local(0)->GetSendPoint());
    EXPECT_EQ(SourceOf(4), Muted());
    EXPECT_EQ(SourceOf(8), Muted());
    // The rebuilt grid still patches.
    Tap(matrix, 1, 2);
    EXPECT_EQ(SourceOf(1), Local(2)->GetSendPoint());
}

// The header cells: made for the places in view before the frame that
// shows them, those of a margin around the view between events, none on a
// closed tab; moved out of view they go back to the pool and the places
// moved in get cells showing their own sockets, also a tab opened later.
// A rebuild while cells are still queued leaves no cell of the old rows.
TEST_F(InputMatrix, HeaderCellsAreMadeForTheViewAndFollowIt)
{
    mWaitForCells = false;
    cQuickInputMatrix* matrix = ShowPage();
    ASSERT_NE(matrix, nullptr);
    ASSERT_TRUE(NextFrame(mView.get()));
    const QList<int> tabs = matrix->socketLocationsData();
    ASSERT_GT(tabs.size(), 1);
    cPatchingMatrixColumnHeaderRegion* shown = matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL);
    cPatchingMatrixColumnHeaderRegion* hidden = matrix->ColumnHeader(cSocket::LOC_SURFACE_LOCAL);
    ASSERT_TRUE(shown && hidden);
    ASSERT_TRUE(shown->Active());
    ASSERT_FALSE(hidden->Active());
    // The first frame has the view's cells; the closed tab has none.
    EXPECT_EQ(shown->MissingInView(), 0);
    EXPECT_FALSE(shown->MadeCells().isEmpty());
    EXPECT_TRUE(hidden->MadeCells().isEmpty());
    EXPECT_EQ(hidden->QueuedCells(), 0);
    WaitForCells();

    const double cell = matrix->cellSize();
    // Each cell made shows its own socket at its column; places far out of
    // view have none.
    const auto columnsRight = [cell](const cPatchingMatrixColumnHeaderRegion* header) {
        const QRectF view = header->View();
        int made = 0;
        for (int column = 0; column < header->SocketCount(); ++column)
        {
            cSocket* socket = header->Sockets().value(column);
            QQuickItem* item = header->headerItem(socket);
            const QRectF place(column * cell, cell, cell, cell);
            if (place.intersects(view))
                EXPECT_NE(item, nullptr) << "column " << column << " in view";
            if (!place.intersects(view.adjusted(-view.width(), 0, view.width(), 0)))
                EXPECT_EQ(item, nullptr) << "column " << column << " far out of view";
            if (!item)
                continue;
            ++made;
            EXPECT_EQ(item->parentItem(), header);
            EXPECT_TRUE(item->isVisible());
            EXPECT_EQ(qvariant_cast<QObject*>(item->property("backend")), socket);
            EXPECT_EQ(item->property("column").toInt(), column);
            EXPECT_DOUBLE_EQ(item->x(), column * cell);
        }
        return made;
    };
    EXPECT_GT(columnsRight(shown), 0);
    ASSERT_GT(shown->SocketCount() * cell, 3 * shown->View().width()) << "the test needs sockets far out of view";
    EXPECT_LT(shown->MadeCells().size(), shown->SocketCount());

    // Scrolled to the last sockets: the first ones are pooled, the last made.
    QQuickItem* surface = mRootItem->findChild<QQuickItem*>(QStringLiteral("columnHeaders"));
    ASSERT_NE(surface, nullptr);
    const QRectF first = shown->View();
    cSocket* firstSocket = shown->Sockets().value(0);
    QQuickItem* firstCell = shown->headerItem(firstSocket);
    ASSERT_NE(firstCell, nullptr);
    surface->setX(first.right() - shown->width());
    ASSERT_TRUE(NextFrame(mView.get()));
    EXPECT_EQ(shown->MissingInView(), 0);
    EXPECT_GT(columnsRight(shown), 0);
    EXPECT_EQ(shown->headerItem(firstSocket), nullptr);
    EXPECT_NE(shown->headerItem(shown->Sockets().last()), nullptr);
    // The first socket's cell was pooled: waiting, or showing another socket.
    EXPECT_TRUE(!firstCell->parentItem() || qvariant_cast<QObject*>(firstCell->property("backend")) != firstSocket);
    surface->setX(0);
    ASSERT_TRUE(NextFrame(mView.get()));
    EXPECT_GT(columnsRight(shown), 0);
    // Scrolled to the end and back before the margin's queued cells are
    // made: those of the end's margin are not made once the view has left.
    surface->setX(first.right() - shown->width());
    shown->UpdateCells();
    ASSERT_GT(shown->QueuedCells(), 0) << "the test needs queued cells at the end";
    surface->setX(0);
    shown->UpdateCells();
    WaitForCells();
    EXPECT_GT(columnsRight(shown), 0);

    // Opened alone, the later tab shows the cells of its sockets in view.
    int opened = -1;
    for (int tab = 0; tab < tabs.size() && !hidden->Active(); ++tab)
    {
        matrix->socketLocationTabActivated(tabs.value(tab), true);
        opened = tabs.value(tab);
    }
    ASSERT_TRUE(hidden->Active());
    for (const int tab : tabs)
        if (tab != opened)
            matrix->socketLocationTabActivated(tab, false);
    ASSERT_TRUE(WaitUntil([hidden] {
        QCoreApplication::processEvents();
        return hidden->x() == 0;
    }));
    WaitForCells();
    EXPECT_GT(columnsRight(hidden), 0);

    // Two mixer configuration rebuilds in a row: the mix rows' cells are
    // made again for the new rows, none left of the first rebuild's.
    cPatchingMatrixRowHeaderRegion* mixes = matrix->RowHeader(ePatchGroupingMixExtIn);
    ASSERT_NE(mixes, nullptr);
    matrix->channelTypeTabActivated(1, true);
    matrix->channelTypeTabActivated(0, false);
    ASSERT_TRUE(WaitUntil([mixes] {
        QCoreApplication::processEvents();
        return mixes->y() == 0;
    }));
    WaitForCells();
    ASSERT_FALSE(mixes->Cells().isEmpty());
    matrix->mixerConfigurationChanged();
    matrix->mixerConfigurationChanged();
    WaitForCells();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(mixes->Rows().isEmpty());
    const QList<QQuickItem*> cells = mixes->Cells();
    ASSERT_FALSE(cells.isEmpty());
    for (QQuickItem* item : cells)
        EXPECT_TRUE(mixes->Rows().contains(qobject_cast<cIORow*>(qvariant_cast<QObject*>(item->property("backend")))));
}

// Row lookups: a miss is no row (row 0 stays untouched).
TEST_F(InputMatrix, RowLookupsMissToNothing)
{
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixRowHeaderRegion* header = matrix->RowHeader(ePatchGroupingInputChannels);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->RowFromData(Input(2))->raw(), Input(2));
    EXPECT_EQ(header->RowFromData(Local(0)), nullptr);
    EXPECT_EQ(header->RowFromData(nullptr), nullptr);
    EXPECT_EQ(header->RowFromRowNumber(-1), nullptr);
    EXPECT_EQ(header->RowFromRowNumber(header->RowCount()), nullptr);
}

// The cells' pictures: the style by the three conditions; the pictures are
// the window's and its cell size's, and a screen made again at another
// scale draws pictures of its own size.
TEST_F(InputMatrix, CellsPaintTheirStylePerWindowAndSize)
{
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    cIOCell cell(mModeDriver.get());
    EXPECT_EQ(cell.Style(), "CELL");
    cell.SetStereo(true);
    EXPECT_DOUBLE_EQ(cell.width(), 100);
    cell.setSocket(Local(1));
    Local(1)->setExists(false);
    EXPECT_EQ(cell.Style(), "CELL_STEREO_INVALID");
    Local(1)->setExists(true);
    Local(1)->setVirtualRecordSendActive(true);
    mModeDriver->SetValue(1);
    EXPECT_EQ(cell.Style(), "CELL_STEREO_VSRECORD");
    cell.setChannel(Input(0));
    Input(0)->setVirtualInputActive(true);
    mModeDriver->SetValue(2);
    EXPECT_EQ(cell.Style(), Input(0)->virtualInputActive() ? "CELL_STEREO_VS" : "CELL_STEREO");
    cell.SetStereo(false);
    EXPECT_DOUBLE_EQ(cell.width(), 50);

    Input(0)->SetInputSource(Local(2)->GetSendPoint(), Muted());
    QCoreApplication::processEvents();
    QImage first = Grab();
    EXPECT_GT(cIOCell::TextureCount(mView.get()), 0);
    const QPointF dot = matrix->mapToScene(QPointF(2 * 50 + 25, 25));
    EXPECT_NE(first.pixelColor(dot.toPoint()), first.pixelColor(matrix->mapToScene(QPointF(25, 25)).toPoint()));
    QQuickWindow* old = mView.get();
    mView.reset();
    EXPECT_EQ(cIOCell::TextureCount(old), 0);

    mScale = 1.5;
    cIOScreenCellSize::mIOScreenCellSize = 75;
    cScreenScaling::SetScalingFactor(1.5);
    matrix = ShowPage();
    ASSERT_NE(matrix, nullptr);
    QCoreApplication::processEvents();
    const QImage second = Grab();
    cIOCell* scaled = matrix->CellOf(Input(0));
    ASSERT_NE(scaled, nullptr);
    EXPECT_DOUBLE_EQ(scaled->width(), 75);
    const QPoint inside = matrix->mapToScene(QPointF(2 * 75 + 70, 37)).toPoint();
    const QPoint emptyCell = matrix->mapToScene(QPointF(70, 37)).toPoint();
    // The dot covers its whole 75-pixel cell, not a 50-pixel picture of the first window.
    EXPECT_NE(second.pixelColor(inside), second.pixelColor(emptyCell));
}

// The gallery: the grid with its headers at both scales, and the twelve cell
// styles.
TEST_F(InputMatrix, Gallery)
{
    SetStereoPair(2, true);
    Input(0)->SetInputSource(Local(1)->GetSendPoint(), Muted());
    Input(4)->SetInputSource(Local(2)->GetSendPoint(), Muted());
    Local(3)->setExists(false);
    for (const double scale : {1.0, 1.5})
    {
        mView.reset();
        mScale = scale;
        cIOScreenCellSize::mIOScreenCellSize = int(50 * scale);
        cScreenScaling::SetScalingFactor(scale);
        cQuickInputMatrix* matrix = ShowPage();
        ASSERT_NE(matrix, nullptr);
        QCoreApplication::processEvents();
        const QImage picture = Grab();
        const QString name = QStringLiteral("InputMatrix_s%1").arg(scale == 1.0 ? "1" : "1.5");
        EXPECT_TRUE(Gallery::HasContent(picture));
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("IOGallery"), name));
        // Row header: "#333333" inside the row colour's frame.
        QQuickItem* rowHeaders = mRootItem->findChild<QQuickItem*>(QStringLiteral("rowHeaders"));
        ASSERT_NE(rowHeaders, nullptr);
        const double cell = cIOScreenCellSize::mIOScreenCellSize;
        const QPoint fill = rowHeaders->mapToScene(QPointF(cell * 1.0 + 20 * scale, cell * 0.5)).toPoint();
        EXPECT_EQ(picture.pixelColor(fill), QColor(QStringLiteral("#333333")));
        // A missing socket's header is black.
        cPatchingMatrixColumnHeaderRegion* header = matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL);
        QQuickItem* missing = header->headerItem(Local(3));
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->property("color").value<QColor>(), QColor(Qt::black));
        EXPECT_DOUBLE_EQ(missing->property("radius").toDouble(), 6 * scale);
        EXPECT_EQ(header->headerItem(mModel.mSockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL).value(0)), nullptr);
    }
}

// A patched socket's number reads on its darkened cell, as the program's
// text check measures it, and stays dimmer than a free socket's, which
// stands out.
TEST_F(InputMatrix, APatchedSocketsNumberReadsOnItsCell_DimmerThanAFreeSockets)
{
    Input(0)->SetInputSource(Local(1)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    const QImage picture = Grab();
    cPatchingMatrixColumnHeaderRegion* header = matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL);
    const auto contrast = [&](cSocket* socket) {
        QQuickItem* cell = header->headerItem(socket);
        EXPECT_NE(cell, nullptr);
        QQuickItem* number = cell ? cell->findChild<QQuickItem*>(QStringLiteral("socketNumber")) : nullptr;
        EXPECT_NE(number, nullptr);
        if (number == nullptr)
            return 0.0;
        const QColor colour = number->property("color").value<QColor>();
        const QRect letters = number->mapRectToScene(QRectF(0, 0, number->width(), number->height())).toAlignedRect();
        return TextLegibility::ContrastRatio(colour, TextLegibility::GroundOf(picture, letters, colour));
    };
    const double patched = contrast(Local(1));
    const double free = contrast(Local(2));
    EXPECT_GE(patched, TextLegibility::cLeastContrast);
    EXPECT_LT(patched, free) << "patched " << patched << " : 1, free " << free << " : 1";
}

// A row header's tick follows its channel's patch, also once the header is
// made: a square inset 4 at the right edge while patched, nothing otherwise.
TEST_F(InputMatrix, RowHeaderTickFollowsThePatch)
{
    Input(0)->SetInputSource(Local(1)->GetSendPoint(), Muted());
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    auto header = [matrix](cChannel* channel) -> QQuickItem* {
        for (QQuickItem* cell : matrix->RowHeader(ePatchGroupingInputChannels)->Cells())
        {
            auto* row = qobject_cast<cIORow*>(qvariant_cast<QObject*>(cell->property("backend")));
            if (row && row->raw() == channel)
                return cell;
        }
        return nullptr;
    };
    auto tick = [](QQuickItem* cell) -> QQuickItem* {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem* found = cell->findChild<QQuickItem*>(QStringLiteral("tick"));
        return found && found->isVisible() && found->parentItem() ? found : nullptr;
    };
    QQuickItem* first = header(Input(0));
    QQuickItem* second = header(Input(1));
    ASSERT_TRUE(first && second);
    QQuickItem* shown = tick(first);
    ASSERT_NE(shown, nullptr);
    const QRectF drawn = shown->mapRectToItem(first, QRectF(0, 0, shown->width(), shown->height()));
    EXPECT_DOUBLE_EQ(drawn.right(), first->width() - 4);
    EXPECT_DOUBLE_EQ(drawn.top(), 4);
    EXPECT_DOUBLE_EQ(drawn.bottom(), first->height() - 4);
    EXPECT_DOUBLE_EQ(drawn.width(), drawn.height());
    EXPECT_EQ(tick(second), nullptr);

    Input(1)->SetInputSource(Local(2)->GetSendPoint(), Muted());
    Input(0)->SetInputSource(Muted(), Muted());
    QCoreApplication::processEvents();
    EXPECT_NE(tick(second), nullptr);
    EXPECT_EQ(tick(first), nullptr);
}

// The twelve cell styles at both scales, and the group headers' two shades.
TEST_F(InputMatrix, CellStylesAndGroupHeaders)
{
    const QStringList styles = {"CELL",
                                "CELL_VSRECORD",
                                "CELL_VS",
                                "CELL_INVALID",
                                "CELL_INVALID_VSRECORD",
                                "CELL_INVALID_VS",
                                "CELL_STEREO",
                                "CELL_STEREO_VSRECORD",
                                "CELL_STEREO_VS",
                                "CELL_STEREO_INVALID",
                                "CELL_STEREO_INVALID_VSRECORD",
                                "CELL_STEREO_INVALID_VS"};
    for (const double scale : {1.0, 1.5})
    {
        const int side = int(50 * scale);
        QImage strip(QSize(side * 2 * styles.size(), side), QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        for (int i = 0; i < styles.size(); ++i)
        {
            const QSize size(styles[i].contains("STEREO") ? 2 * side : side, side);
            const QPixmap cell = cGraphicsFactory::Instance()->GetCell(size, styles[i]);
            EXPECT_TRUE(Gallery::HasContent(cell.toImage())) << styles[i].toStdString();
            painter.drawPixmap(i * 2 * side, 0, cell);
        }
        painter.end();
        EXPECT_TRUE(Gallery::Save(strip, QStringLiteral("IOGallery"),
                                  QStringLiteral("CellStyles_s%1").arg(scale == 1.0 ? "1" : "1.5")));
    }

    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    cPatchingMatrixColumnHeaderRegion* header = matrix->ColumnHeader(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_NE(header->GroupHeader(), nullptr);
    EXPECT_EQ(header->GroupHeader()->property("titleText").toString(),
              cSocket::GetLocationName(cSocket::LOC_TARVEX_LOCAL) + " Inputs");
    EXPECT_EQ(header->GroupHeader()->property("color").value<QColor>(), QColor(QStringLiteral("#20000000")));
    header->setAlternateColour(true);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return header->GroupHeader()->property("color").value<QColor>() == QColor(QStringLiteral("#20ffffff"));
    }));
    cPatchingMatrixColumnHeaderRegion* usb = matrix->ColumnHeader(cSocket::LOC_SURFACE_USB);
    EXPECT_EQ(usb->GroupHeader()->property("titleText").toString(), cSocket::GetLocationName(cSocket::LOC_SURFACE_USB));
}

// The line a drag proposes over stereo rows: from an odd socket one column
// back and three on, from an even one two on (four on, the first one two
// further, for a leftward line that starts below or above a mono row);
// mono rows one on. Pairs 1 to 3 (inputs 2 to 7) are stereo: rows 2 to 4.
TEST_F(InputMatrix, ADragOverStereoRowsStepsByThePairs)
{
    SetStereoPair(1, true);
    SetStereoPair(2, true);
    SetStereoPair(3, true);
    cQuickInputMatrix* matrix = Build();
    ASSERT_NE(matrix, nullptr);
    ASSERT_NE(matrix->ColumnToSocket(15), nullptr) << "sixteen local sockets";
    for (int row = 0; row < 6; ++row)
        ASSERT_EQ(matrix->RowToChannel(row)->Stereo(), row >= 2 && row <= 4) << row;
    using tLine = QList<cQuickMatrix::tCrosspoint>;
    using tPoint = cQuickMatrix::tCrosspoint;
    struct sCase
    {
        int mStartRow, mStartColumn, mEndRow, mEndColumn;
        cQuickMatrix::eDragDirection mDirection;
        tLine mLine;
    };
    const sCase cases[] = {
        {2, 0, 6, 8, cQuickMatrix::eDownRight, {tPoint(2, 0), tPoint(3, 2), tPoint(4, 4), tPoint(5, 6)}},
        {2, 1, 5, 8, cQuickMatrix::eDownRight, {tPoint(2, 1), tPoint(3, 4), tPoint(4, 6)}},
        {2, 12, 6, 8, cQuickMatrix::eDownLeft, {tPoint(2, 10), tPoint(3, 8), tPoint(4, 6), tPoint(5, 4)}},
        {0, 3, 5, 3, cQuickMatrix::eDown, {tPoint(0, 3), tPoint(1, 3), tPoint(2, 2), tPoint(3, 2), tPoint(4, 2)}},
        {4, 14, 0, 10, cQuickMatrix::eUpLeft, {tPoint(4, 12), tPoint(3, 10), tPoint(2, 8), tPoint(1, 6)}},
        {4, 1, 1, 6, cQuickMatrix::eUpRight, {tPoint(4, 1), tPoint(3, 4), tPoint(2, 6)}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.mStartRow << ", " << c.mStartColumn << ") to (" << c.mEndRow << ", "
                                        << c.mEndColumn << ")");
        ASSERT_EQ(matrix->GetDirectionFromEndPoints(c.mStartRow, c.mStartColumn, c.mEndRow, c.mEndColumn),
                  c.mDirection);
        const tLine line = matrix->ConstructDiagonal(c.mStartRow, c.mStartColumn, c.mEndRow, c.mEndColumn);
        std::vector<std::pair<int, int>> got, expected;
        for (const tPoint& p : line)
            got.emplace_back(p.first, p.second);
        for (const tPoint& p : c.mLine)
            expected.emplace_back(p.first, p.second);
        EXPECT_EQ(got, expected);
    }
}

// The drag directions' row and column steps and loop ends, and how the
// output, tie-line and virtual sound-check grids map a drag's angle (in
// units of 22.5 degrees) to a direction, at both sides of every bound.
TEST_F(InputMatrix, DragDirectionTablesOfEveryGrid)
{
    using eDirection = cQuickMatrix::eDragDirection;
    struct sStep
    {
        eDirection mDirection;
        int mRowStep;
        int mColumnStep;
    };
    const sStep steps[] = {{cQuickMatrix::eUpLeft, -1, -1},  {cQuickMatrix::eUp, -1, 0},
                           {cQuickMatrix::eUpRight, -1, 1},  {cQuickMatrix::eRight, 0, 1},
                           {cQuickMatrix::eDownRight, 1, 1}, {cQuickMatrix::eDown, 1, 0},
                           {cQuickMatrix::eDownLeft, 1, -1}, {cQuickMatrix::eLeft, 0, -1}};
    for (const sStep& s : steps)
    {
        EXPECT_EQ(int(s.mDirection), int(&s - steps)) << "codes in order";
        EXPECT_EQ(cQuickMatrix::RowStep(s.mDirection), s.mRowStep) << s.mDirection;
        EXPECT_EQ(cQuickMatrix::ColumnStep(s.mDirection), s.mColumnStep) << s.mDirection;
        // The end index is never reached; a step of 0 runs while the ends differ.
        const bool columnsDown = s.mColumnStep < 0;
        const bool columnsUp = s.mColumnStep > 0;
        EXPECT_EQ(cQuickMatrix::ColumnInRange(5, 3, s.mDirection), !columnsUp) << s.mDirection;
        EXPECT_EQ(cQuickMatrix::ColumnInRange(3, 5, s.mDirection), !columnsDown) << s.mDirection;
        EXPECT_FALSE(cQuickMatrix::ColumnInRange(4, 4, s.mDirection)) << s.mDirection;
        const bool rowsDown = s.mRowStep < 0;
        const bool rowsUp = s.mRowStep > 0;
        EXPECT_EQ(cQuickMatrix::RowInRange(5, 3, s.mDirection), !rowsUp) << s.mDirection;
        EXPECT_EQ(cQuickMatrix::RowInRange(3, 5, s.mDirection), !rowsDown) << s.mDirection;
        EXPECT_FALSE(cQuickMatrix::RowInRange(4, 4, s.mDirection)) << s.mDirection;
    }

    struct sAngle
    {
        double mAngle;
        eDirection mDirection;
    };
    const sAngle outputs[] = {
        {-8, cQuickMatrix::eUpLeft},     {-5, cQuickMatrix::eUpLeft},     {-4.9, cQuickMatrix::eLeft},
        {-3, cQuickMatrix::eLeft},       {-2.9, cQuickMatrix::eDownLeft}, {0, cQuickMatrix::eDownLeft},
        {0.1, cQuickMatrix::eDownRight}, {3, cQuickMatrix::eDownRight},   {3.1, cQuickMatrix::eRight},
        {5, cQuickMatrix::eRight},       {5.1, cQuickMatrix::eUpRight},   {8, cQuickMatrix::eUpRight}};
    cQuickOutputMatrix output;
    cQuickTieLineMatrix tieLines;
    for (const sAngle& a : outputs)
    {
        EXPECT_EQ(output.GetDirectionFromAngle(a.mAngle), a.mDirection) << "output " << a.mAngle;
        EXPECT_EQ(tieLines.GetDirectionFromAngle(a.mAngle), a.mDirection) << "tie lines " << a.mAngle;
    }
    const sAngle virtualInputs[] = {{-8, cQuickMatrix::eUpLeft},     {-4, cQuickMatrix::eUpLeft},
                                    {-3.9, cQuickMatrix::eDownLeft}, {0, cQuickMatrix::eDownLeft},
                                    {0.1, cQuickMatrix::eDownRight}, {4, cQuickMatrix::eDownRight},
                                    {4.1, cQuickMatrix::eUpRight},   {8, cQuickMatrix::eUpRight}};
    cQuickVirtualSoundCheckMatrix soundCheck;
    for (const sAngle& a : virtualInputs)
        EXPECT_EQ(soundCheck.GetDirectionFromAngle(a.mAngle), a.mDirection) << a.mAngle;
}
