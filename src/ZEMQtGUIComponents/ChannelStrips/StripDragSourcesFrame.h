#pragma once

// The grid of strip drag sources on the screens where channels are
// assigned by dragging: one frame per group of channels. The owning screen
// makes the sources, registers them with the drag-and-drop framework and
// places them with AddStrip. In block-select mode two presses on strips of
// the frame choose the run between them, which the frame's block source
// then covers so that the run is dragged as one. A screen may leave the
// making of the sources to the frame's first showing: a frame on a tab
// never chosen then holds none.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <QList>

#include <functional>

class cChannelBlockDragSource;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cSwitchWidget;
class QGridLayout;

class cStripDragSourcesFrame : public cTabLinkedWidget
{
    Q_OBJECT

public:
    // Top margin and horizontal spacing as given (screen pixels), vertical
    // spacing 10 at the screen scale; the block source is registered with
    // the framework. A form scaling its children leaves frames alone.
    cStripDragSourcesFrame(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing, QWidget* parent);
    // No margins, no spacing; the block source is not registered.
    explicit cStripDragSourcesFrame(QWidget* parent);

    // Inserts the source at listIndex of the list (past the end appends) and
    // at (row, column) of the grid.
    void AddStrip(int listIndex, cChannelStripDragSource* source, int row, int column);
    // Pads the grid with spacers to at least row + 1 rows and column + 1
    // columns, so that the sources stay packed at the top left.
    void FillRemainingSpace(int row, int column);
    // Takes every source out of the list and deletes it later, and drops a
    // fill still waiting; the spacers stay.
    void Clear();
    // fill makes and adds the sources just before the frame first shows, or
    // when they are first asked for; at once when the frame already shows.
    // A later fill or Clear replaces one still waiting.
    void FillWhenShown(std::function<void()> fill);
    bool IsFillPending() const { return bool(mFill); }
    void InstallBlockSelectSwitch(cSwitchWidget* blockSwitch);

    // The sources from the earlier to the later of a and b, both included,
    // in list order; empty when either is not in the list.
    virtual QList<cChannelStripDragSource*> GetBlock(cChannelStripDragSource* a, cChannelStripDragSource* b);

    // The sources, made first when their fill still waits.
    const QList<cChannelStripDragSource*>& GetStrips() const;
    // The sources made so far, without making those still waiting.
    const QList<cChannelStripDragSource*>& GetMadeStrips() const { return mStrips; }
    cChannelBlockDragSource* GetBlockDragSource() const { return mBlockDragSource; }
    QGridLayout* GetGrid() const { return mGrid; }
    bool IsBlockSelectMode() const { return mBlockSelectMode; }

    void setVisible(bool visible) override;

public slots:
    void BlockSelectModeChanged(UBYTE Value);
    void TabChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeBlockDragSource();
    void RunFill();
    void ShowFilled();

    std::function<void()> mFill;
    QList<cChannelStripDragSource*> mStrips;
    cChannelStripDragSource* mBlockStart = nullptr;
    bool mBlockSelectMode = false;
    QGridLayout* mGrid = nullptr;
    cChannelBlockDragSource* mBlockDragSource = nullptr;
};
