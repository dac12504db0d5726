#pragma once

// The show's scenes, or the loaded cue list, as a scrolling list with the
// current and go marks, for the east zone's scene pages and the west area.
// Selecting a row makes its scene current and go; with the go-on-touch
// preference a tap also fires Go. Both need the scene-recall right.
//
// In cue-list mode the rows close up over empty cue entries: row r stands
// for cue position mRowPositions[r], and the client's marks, which are cue
// positions there, are shown on the row of that position (none for an empty
// one). In scene-list mode rows and scene indexes are the same.
//
// GUI thread only; the scene client's signals arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

class cEastWestSceneListWidgetPainter;
class cListboxControlDriverWrapper;
class cSceneManagerIntermediateClient;
class cScenesListboxWidget;
class cStyledPanel;
class cTextDisplay;
class cTouchScreenServices;

class cEastWestSettingsSceneList : public cFormBase
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    static constexpr int cEntries = 500;
    static constexpr UWORD cNone = 0xFFFF;

    cEastWestSettingsSceneList(const cTouchScreenServices& services, bool ShowTitle, bool DetectSwipes, QRect Geometry,
                               QString PanelStyle, const char* DriverName, QWidget* parent);
    ~cEastWestSettingsSceneList() override;

    void CueListSelected();
    // The scene of the selected row; 0xFFFF (traced) without one.
    UWORD GetSelectedSceneNumber() const;
    // Asks the surface's controller to let go of the list.
    void RequestDisconnection();

    bool IsCueListUsed() const { return mUseCueList; }
    cScenesListboxWidget* GetListBox() const { return mListBox; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cListboxControlDriverWrapper* GetListDriver() const { return mListDriver; }
    cEastWestSceneListWidgetPainter* GetCueRow(int entry) const { return mCueRows[size_t(entry)]; }
    // The cue position each visible row stands for (cue-list mode).
    const std::vector<UWORD>& GetRowPositions() const { return mRowPositions; }

signals:
    void SwipeLeft();
    void SwipeRight();

public slots:
    void SelectedSceneChanged(bool IndexChanged);
    void SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD, UWORD GoSceneIndex, UWORD);
    void SelectedListChanged(bool UseCueList);
    void UpdateCueListWidgetsToPlaylist();
    void DedodUriSceneRecalCrossFadeUpdated();
    void SceneListItemClicked();
    void SceneHeaderChanged(UWORD SceneIndex);
    void ScenesListSelected();

private:
    void CreateInterface(bool showTitle, bool detectSwipes, const QRect& geometry, const QString& panelStyle,
                         const char* driverName);
    void ConnectSignals();
    bool MayRecall() const;
    // A client index (scene, or cue position in cue-list mode) as a row.
    int RowOf(UWORD index) const;
    // The index a row stands for: the scene, or the row's cue position.
    UWORD IndexOfRow(int row) const;
    void ShowMarks(UWORD current, UWORD go);

    cSceneManagerIntermediateClient* mClient = nullptr;
    bool mUseCueList = false;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cScenesListboxWidget* mListBox = nullptr;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    std::array<cEastWestSceneListWidgetPainter*, cEntries> mSceneRows{};
    std::array<cEastWestSceneListWidgetPainter*, cEntries> mCueRows{};
    std::vector<UWORD> mRowPositions;
    UWORD mCurrentIndex = cNone;
    UWORD mGoIndex = cNone;
};
