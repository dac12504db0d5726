/*
 * Keeps the rows in a fixed array, with mNextIndex as both the count and the next free position.
 * Inserting shifts rows up and TakeAt shifts them down, and both rewrite mListPosition in the rows
 * they shift. Every removal and move goes through TakeAt, and the callers differ only in how they
 * dispose of the row. A row's delete request is passed on as a signal, and whoever receives it
 * decides on the removal.
 */
#include "TouchScreen/Forms/Scenes/cCueListWidgetManager.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"

#include <algorithm>

cCueListWidgetManager::cCueListWidgetManager(QObject* parent)
    : QObject(parent)
{
}

cCueListWidgetManager::~cCueListWidgetManager()
{
    Empty();
}

void cCueListWidgetManager::AppendScene(UWORD SceneNumber)
{
    if (mNextIndex >= cMaxCues)
    {
        KV_ERR("Playlist is full, can't add anymore");
        return;
    }
    CreateNewSceneWidget(SceneNumber, mNextIndex);
    IncrementNextIndex();
}

void cCueListWidgetManager::InsertScene(UWORD SceneNumber, UWORD Index)
{
    if (Index >= cMaxCues)
    {
        KV_ERR("Insert Index %d out of bounds", int(Index));
        return;
    }
    // A full list keeps every cue it holds: the insert is refused, as an
    // append is.
    if (mNextIndex >= cMaxCues)
    {
        KV_ERR("Playlist is full, can't add anymore");
        return;
    }
    // Past the end a cue goes at the end: positions stay without gaps.
    Index = std::min(Index, mNextIndex);
    // Runs from the top down so that no row is overwritten before it is copied. With 3 rows and
    // Index 1, row 2 goes to 3 and row 1 to 2, which frees position 1.
    for (int i = mNextIndex; i > Index; --i)
    {
        mSceneWidgets[size_t(i)] = mSceneWidgets[size_t(i - 1)];
        if (mSceneWidgets[size_t(i)])
            mSceneWidgets[size_t(i)]->mListPosition = UWORD(i);
    }
    CreateNewSceneWidget(SceneNumber, Index);
    IncrementNextIndex();
}

// Overwrites the position without deleting what it held and leaves mNextIndex alone: the caller
// frees the position first and counts the row afterwards.
void cCueListWidgetManager::CreateNewSceneWidget(UWORD SceneNumber, UWORD Index)
{
    if (Index >= cMaxCues)
        return;
    auto* row = new cSceneListWidgetPainterWithDelete(SceneNumber, Index, this);
    connect(row, &cSceneListWidgetPainterWithDelete::RequestDeletion, this,
            &cCueListWidgetManager::CueListItemDeleteRequest);
    mSceneWidgets[Index] = row;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::TakeAt(UWORD Index)
{
    if (Index >= cMaxCues)
        return nullptr;
    cSceneListWidgetPainterWithDelete* row = mSceneWidgets[Index];
    // Capped so that i + 1 stays inside the array when the list is full: 500 rows give 499. With 3
    // rows and Index 1, row 2 moves to 1 and positions 2 and 3 end up null.
    const int last = std::min<int>(mNextIndex, cMaxCues - 1);
    for (int i = Index; i < last; ++i)
    {
        mSceneWidgets[size_t(i)] = mSceneWidgets[size_t(i + 1)];
        if (mSceneWidgets[size_t(i)])
            mSceneWidgets[size_t(i)]->mListPosition = UWORD(i);
    }
    if (last >= Index)
        mSceneWidgets[size_t(last)] = nullptr;
    // Only a cue taken out shortens the list: an empty position changes
    // nothing.
    if (row)
        DecrementNextIndex();
    return row;
}

void cCueListWidgetManager::RemoveAndDeleteScene(UWORD SceneNumber)
{
    // Takes the first match only. A scene that is not there gives 500, for which TakeAt returns
    // null and nothing changes.
    RemoveAndDeleteSceneAtIndex(GetSceneIndex(SceneNumber));
}

void cCueListWidgetManager::RemoveAndDeleteSceneAtIndex(UWORD Index)
{
    delete TakeAt(Index);
}

void cCueListWidgetManager::RemoveAndDeleteSceneLater(UWORD SceneNumber)
{
    RemoveAndDeleteSceneLaterAtIndex(GetSceneIndex(SceneNumber));
}

void cCueListWidgetManager::RemoveAndDeleteSceneLaterAtIndex(UWORD Index)
{
    if (cSceneListWidgetPainterWithDelete* row = TakeAt(Index))
        row->deleteLater();
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::RemoveAtIndex(UWORD Index)
{
    cSceneListWidgetPainterWithDelete* row = TakeAt(Index);
    // Without this the manager, as parent, would still delete the row. The row's signal connection
    // to the manager remains.
    if (row)
        row->setParent(nullptr);
    return row;
}

UWORD cCueListWidgetManager::GetSceneIndex(UWORD SceneNumber) const
{
    for (UWORD i = 0; i < cMaxCues; ++i)
        if (mSceneWidgets[i] && mSceneWidgets[i]->GetSceneIndex() == SceneNumber)
            return i;
    return cMaxCues;
}

cSceneListWidgetPainterWithDelete* cCueListWidgetManager::GetSceneListWidget(UWORD Index) const
{
    return Index < cMaxCues ? mSceneWidgets[Index] : nullptr;
}

void cCueListWidgetManager::StoreToCuelist(UWORD* Cuelist) const
{
    for (UWORD i = 0; i < cMaxCues; ++i)
        Cuelist[i] = mSceneWidgets[i] ? mSceneWidgets[i]->GetSceneIndex() : cEmptyCue;
}

void cCueListWidgetManager::MoveItem(UWORD Index, int step)
{
    if (Index >= cMaxCues)
        return;
    const int target = int(Index) + step;
    // Only a cue with a neighbour on that side moves.
    if (target < 0 || target >= int(mNextIndex) || !mSceneWidgets[Index])
        return;
    // The target counts in the shortened list. Moving position 0 of scenes 10, 20, 30 by 1 leaves
    // 20, 30 and inserts 10 at 1, giving 20, 10, 30. The scene gets a new row object, so pointers
    // to the old one must not be kept.
    cSceneListWidgetPainterWithDelete* row = TakeAt(Index);
    InsertScene(row->GetSceneIndex(), UWORD(target));
    row->deleteLater();
}

void cCueListWidgetManager::IncrementItemPosition(UWORD Index)
{
    MoveItem(Index, 1);
}

void cCueListWidgetManager::DecrementItemPosition(UWORD Index)
{
    MoveItem(Index, -1);
}

UWORD cCueListWidgetManager::IncrementNextIndex()
{
    if (mNextIndex < cMaxCues)
        ++mNextIndex;
    return mNextIndex;
}

UWORD cCueListWidgetManager::DecrementNextIndex()
{
    if (mNextIndex > 0)
        --mNextIndex;
    return mNextIndex;
}

void cCueListWidgetManager::Empty()
{
    for (cSceneListWidgetPainterWithDelete*& row : mSceneWidgets)
    {
        // Deleted at once, so this must not run from a signal of one of the rows.
        delete row;
        row = nullptr;
    }
    mNextIndex = 0;
}
