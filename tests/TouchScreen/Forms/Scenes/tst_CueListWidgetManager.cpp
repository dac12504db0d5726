// The cue-list rows: order, positions, the 500-cue limit and the words
// written out, as the cue-list editor uses them.

#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Scenes/cCueListWidgetManager.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// The scenes by position, and whether every row knows its own position.
std::vector<int> Scenes(const cCueListWidgetManager& manager)
{
    std::vector<int> scenes;
    for (UWORD i = 0; i < manager.GetNextIndex(); ++i)
    {
        // A missing row is noted as -1, so a gap shows up as a wrong number in the comparison and
        // is not dereferenced.
        cSceneListWidgetPainterWithDelete* row = manager.GetSceneListWidget(i);
        scenes.push_back(row ? row->GetSceneIndex() : -1);
        EXPECT_TRUE(row == nullptr || row->mListPosition == i) << "position " << i;
    }
    // The unused positions up to the limit are checked as well, so a row left behind by an edit
    // fails whichever test calls this.
    for (UWORD i = manager.GetNextIndex(); i < cCueListWidgetManager::cMaxCues; ++i)
        EXPECT_EQ(manager.GetSceneListWidget(i), nullptr) << "past the end at " << i;
    return scenes;
}

void Fill(cCueListWidgetManager& manager, std::vector<UWORD> scenes)
{
    for (UWORD scene : scenes)
        manager.AppendScene(scene);
}
} // namespace

TEST(CueListWidgetManager, EditsKeepTheRowsInOrderWithoutGaps)
{
    cCueListWidgetManager manager;
    Fill(manager, {10, 20, 30});
    manager.RemoveAndDeleteSceneAtIndex(0);
    EXPECT_EQ(Scenes(manager), (std::vector<int>{20, 30}));
    EXPECT_EQ(manager.GetNextIndex(), 2);

    // Inserting at 1 pushes 30 back, giving 20, 40, 30. Position 3 then equals the next index,
    // which is still allowed and works as an append.
    manager.InsertScene(40, 1);
    manager.InsertScene(50, 3); // at the end
    EXPECT_EQ(Scenes(manager), (std::vector<int>{20, 40, 30, 50}));

    manager.AppendScene(40);
    manager.RemoveAndDeleteScene(40); // only the first
    EXPECT_EQ(Scenes(manager), (std::vector<int>{20, 30, 50, 40}));
    EXPECT_EQ(manager.GetSceneIndex(50), 2);
    // A scene that is not in the list gives 500, one more than the last position, 499, so callers
    // must compare before using it as an index.
    EXPECT_EQ(manager.GetSceneIndex(99), 500);

    // An empty position or one past the limit changes nothing.
    manager.RemoveAndDeleteSceneAtIndex(7);
    manager.RemoveAndDeleteSceneAtIndex(600);
    manager.RemoveAndDeleteScene(99);
    EXPECT_EQ(Scenes(manager), (std::vector<int>{20, 30, 50, 40}));
    EXPECT_EQ(manager.RemoveAtIndex(500), nullptr);

    cSceneListWidgetPainterWithDelete* taken = manager.RemoveAtIndex(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSceneIndex(), 20);
    // RemoveAtIndex gives the row away: it has no parent any more, so whoever takes it has to
    // delete it.
    EXPECT_EQ(taken->parent(), nullptr);
    delete taken;
    EXPECT_EQ(Scenes(manager), (std::vector<int>{30, 50, 40}));
}

TEST(CueListWidgetManager, MovesMakeNewRowsAndReleaseTheOldLater)
{
    cCueListWidgetManager manager;
    Fill(manager, {1, 2, 3});
    // The QPointer becomes null when the row is deleted, which shows that the move has replaced
    // the row but not yet destroyed it.
    QPointer<cSceneListWidgetPainterWithDelete> old = manager.GetSceneListWidget(1);
    manager.DecrementItemPosition(1);
    EXPECT_EQ(Scenes(manager), (std::vector<int>{2, 1, 3}));
    EXPECT_NE(manager.GetSceneListWidget(0), old.data());
    EXPECT_FALSE(old.isNull());
    // No event loop runs in this test, so the deferred deletion is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    manager.IncrementItemPosition(1);
    EXPECT_EQ(Scenes(manager), (std::vector<int>{2, 3, 1}));
    // No neighbour on that side: nothing moves.
    manager.IncrementItemPosition(2);
    manager.DecrementItemPosition(0);
    EXPECT_EQ(Scenes(manager), (std::vector<int>{2, 3, 1}));
}

TEST(CueListWidgetManager, FiveHundredCues_FullListRefusesAppendsAndInsertsKeepingEveryCue)
{
    cTraceCapture traces;
    cCueListWidgetManager manager;
    // Each cue's scene number equals its position, so a shifted or lost cue is easy to spot.
    for (UWORD i = 0; i < 500; ++i)
        manager.AppendScene(i);
    const std::vector<int> full = Scenes(manager);
    manager.AppendScene(777);
    EXPECT_EQ(traces.CountPrinted("Playlist is full, can't add anymore"), 1);
    EXPECT_EQ(manager.GetNextIndex(), 500);
    EXPECT_EQ(manager.GetSceneIndex(777), 500);

    // An insert anywhere is refused the same way: the cue at 499 stays.
    cSceneListWidgetPainterWithDelete* last = manager.GetSceneListWidget(499);
    for (UWORD at : {UWORD(10), UWORD(0), UWORD(499)})
        manager.InsertScene(900, at);
    // One refusal from the append and three from the inserts.
    EXPECT_EQ(traces.CountPrinted("Playlist is full, can't add anymore"), 4);
    EXPECT_EQ(Scenes(manager), full);
    EXPECT_EQ(manager.GetSceneListWidget(499), last);
    EXPECT_EQ(manager.GetSceneIndex(900), 500);

    // Position 500 is outside the list and is reported as such, although the list is full too.
    manager.InsertScene(901, 500);
    EXPECT_TRUE(traces.Contains("Insert Index 500 out of bounds"));
    EXPECT_EQ(Scenes(manager), full);

    // Moves in a full list still work: the cue comes out before it goes back.
    manager.IncrementItemPosition(10);
    std::vector<int> moved = full;
    std::swap(moved[10], moved[11]);
    EXPECT_EQ(Scenes(manager), moved);
    manager.DecrementItemPosition(499);
    std::swap(moved[498], moved[499]);
    EXPECT_EQ(Scenes(manager), moved);

    // One cue out, and an insert fits again.
    manager.RemoveAndDeleteSceneAtIndex(0);
    manager.InsertScene(902, 5);
    EXPECT_EQ(manager.GetNextIndex(), 500);
    EXPECT_EQ(manager.GetSceneIndex(902), 5);
}

TEST(CueListWidgetManager, WritesFiveHundredWords_RelaysDeleteRequests_Empties)
{
    cCueListWidgetManager manager;
    Fill(manager, {5, 0});
    // Filled with 1 so that a word left unwritten would show. The buffer must have room for all
    // 500 words however short the list is.
    std::vector<UWORD> words(500, 1);
    manager.StoreToCuelist(words.data());
    EXPECT_EQ(words[0], 5);
    // 0 is a real scene number, so the free positions are marked with 0xFFFF.
    EXPECT_EQ(words[1], 0);
    for (size_t i = 2; i < words.size(); ++i)
        ASSERT_EQ(words[i], 0xFFFF) << i;

    std::vector<cSceneListWidgetPainterWithDelete*> requests;
    // Context of the connection and declared after the vector, so it is destroyed first and the
    // lambda cannot run on a vector that is gone.
    QObject listening;
    QObject::connect(&manager, &cCueListWidgetManager::CueListItemDeleteRequest, &listening,
                     [&requests](cSceneListWidgetPainterWithDelete* item) { requests.push_back(item); });
    cSceneListWidgetPainterWithDelete* row = manager.GetSceneListWidget(1);
    emit row->RequestDeletion(row);
    EXPECT_EQ(requests, (std::vector<cSceneListWidgetPainterWithDelete*>{row}));

    QPointer<cSceneListWidgetPainterWithDelete> first = manager.GetSceneListWidget(0);
    manager.Empty();
    // Null without any events sent: Empty deletes its rows at once, where a move leaves that for
    // later.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(manager.GetNextIndex(), 0);
    // Both calls change just the count and return its new value; at 0 the decrement stays at 0.
    EXPECT_EQ(manager.IncrementNextIndex(), 1);
    EXPECT_EQ(manager.DecrementNextIndex(), 0);
    EXPECT_EQ(manager.DecrementNextIndex(), 0);
}
