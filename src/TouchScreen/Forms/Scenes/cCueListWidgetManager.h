#pragma once

// The rows of the cue list being edited: up to 500 cues in order, each a
// scene row with a delete control. The cue-list editor appends, inserts,
// moves and removes cues through it, rebuilds its list box from it and
// writes it out as the 500-word cue list it sends to the surface. The rows
// fill positions 0 to GetNextIndex() - 1 without gaps and each knows its
// position; the manager owns them.
//
// GUI thread.

#include "KVNet/Core/KVTypes.h"

#include <QObject>

#include <array>

class cSceneListWidgetPainterWithDelete;

class cCueListWidgetManager : public QObject
{
    Q_OBJECT

public:
    static constexpr UWORD cMaxCues = 500;
    static constexpr UWORD cEmptyCue = 0xFFFF;

    // The rows are made with parent as their parent, so that they find the
    // scene client of its services.
    explicit cCueListWidgetManager(QObject* parent = nullptr);
    ~cCueListWidgetManager() override;

    void AppendScene(UWORD SceneNumber);
    void InsertScene(UWORD SceneNumber, UWORD Index);
    void CreateNewSceneWidget(UWORD SceneNumber, UWORD Index);
    void RemoveAndDeleteScene(UWORD SceneNumber);
    void RemoveAndDeleteSceneAtIndex(UWORD Index);
    void RemoveAndDeleteSceneLater(UWORD SceneNumber);
    void RemoveAndDeleteSceneLaterAtIndex(UWORD Index);
    // The caller owns the row; null past the end.
    cSceneListWidgetPainterWithDelete* RemoveAtIndex(UWORD Index);
    // 500 when no row has the scene.
    UWORD GetSceneIndex(UWORD SceneNumber) const;
    cSceneListWidgetPainterWithDelete* GetSceneListWidget(UWORD Index) const;
    // 500 words: each position's scene, 0xFFFF where there is none.
    void StoreToCuelist(UWORD* Cuelist) const;
    void IncrementItemPosition(UWORD Index);
    void DecrementItemPosition(UWORD Index);
    UWORD IncrementNextIndex();
    UWORD DecrementNextIndex();
    UWORD GetNextIndex() const { return mNextIndex; }
    void Empty();

signals:
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item);

private:
    // Takes the row at the position out, closing the gap; the caller
    // disposes of it.
    cSceneListWidgetPainterWithDelete* TakeAt(UWORD Index);
    void MoveItem(UWORD Index, int step);

    UWORD mNextIndex = 0;
    std::array<cSceneListWidgetPainterWithDelete*, cMaxCues> mSceneWidgets{};
};
