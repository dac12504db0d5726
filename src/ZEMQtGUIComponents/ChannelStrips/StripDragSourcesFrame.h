#pragma once

// The grid of strip drag sources on the screens where channels are
// assigned by dragging: one frame per group of channels. The owning screen
// makes the sources, registers them with the drag-and-drop framework and
// places them with AddStrip. In block-select mode two presses on strips of
// the frame choose the run between them, which the frame's block source
// then covers so that the run is dragged as one.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <QList>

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
    // Takes every source out of the list and deletes it later; the spacers
    // stay.
    void Clear();
    void InstallBlockSelectSwitch(cSwitchWidget* blockSwitch);

    // The sources from the earlier to the later of a and b, both included,
    // in list order; empty when either is not in the list.
    virtual QList<cChannelStripDragSource*> GetBlock(cChannelStripDragSource* a, cChannelStripDragSource* b);

    const QList<cChannelStripDragSource*>& GetStrips() const { return mStrips; }
    cChannelBlockDragSource* GetBlockDragSource() const { return mBlockDragSource; }
    QGridLayout* GetGrid() const { return mGrid; }
    bool IsBlockSelectMode() const { return mBlockSelectMode; }

public slots:
    void BlockSelectModeChanged(UBYTE Value);
    void TabChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeBlockDragSource();

    QList<cChannelStripDragSource*> mStrips;
    cChannelStripDragSource* mBlockStart = nullptr;
    bool mBlockSelectMode = false;
    QGridLayout* mGrid = nullptr;
    cChannelBlockDragSource* mBlockDragSource = nullptr;
};
