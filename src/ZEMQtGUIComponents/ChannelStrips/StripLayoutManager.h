#pragma once

// The widget owning the rows of a strip layout, and what the forms talk to:
// it makes the first row, adds and removes rows (at most a maximum through
// AddNextRow; overflow always finds room), adds, inserts and replaces
// strips, lists the channels row by row, draws a hint while an editable
// layout is empty, and, while strips are dragged over it, shows where they
// would land (a target slot inserted into the row or laid over the strips
// that would be replaced), reports wrapping and cropping, and places the
// dropped channels.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include <QList>
#include <QPoint>

class cStripLayoutManager;
class cStripLayoutRow;
class QVBoxLayout;

enum eDragObjectDirection : int
{
    // A strip of this layout; as a destination, into the layout.
    DRAG_OBJECT_INTERNAL = 0,
    // Objects from outside; as a destination, out of the layout.
    DRAG_OBJECT_EXTERNAL = 1,
};

// Where a drag over a strip layout would land.
class cStripLayoutTargetSlot : public cChannelStripWidget
{
    Q_OBJECT

public:
    enum eTargetMode : int
    {
        TARGET_NONE = 0,
        TARGET_OVERLAY = 1,
        TARGET_INSERTED = 2,
    };
    static const QColor cTargetGreen;
    static const QColor cTargetRed;

    explicit cStripLayoutTargetSlot(cStripLayoutManager* manager);

    void Target(cStripLayoutRow* row, UBYTE index, eDragObjectDirection direction, UBYTE count);
    void SetTargetDestination(eDragObjectDirection destination);
    void StopTargeting();
    void AddStripsAtTarget(const QList<sChannelStripKey>& keys);
    void AddStripsAtTarget(const QList<cChannelStripWidget*>& strips);
    void ReplaceTargetWithBlank();
    void ResetTarget();

    cStripLayoutRow* GetTargetRow() const { return mTargetRow; }
    UBYTE GetTargetIndex() const { return mTargetIndex; }
    eTargetMode GetTargetMode() const { return mTargetMode; }
    eDragObjectDirection GetDirection() const { return mDirection; }
    eDragObjectDirection GetDestination() const { return mDestination; }
    // The fill the slot paints now.
    QColor FillColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BackToManager();

    cStripLayoutManager* mManager;
    cStripLayoutRow* mTargetRow = nullptr;
    UBYTE mTargetIndex = 255;
    eTargetMode mTargetMode = TARGET_NONE;
    eDragObjectDirection mDirection = DRAG_OBJECT_INTERNAL;
    eDragObjectDirection mDestination = DRAG_OBJECT_INTERNAL;
    UBYTE mObjectCount = 0;
};

class cStripLayoutManager : public cStripDragProducer
{
    Q_OBJECT

public:
    // maxRows 0: no maximum. A capacity of 0 is refused (traced): rows hold 1.
    // channels: where the strips' channels are looked up (null: none).
    cStripLayoutManager(bool fixedSlots, UBYTE stripsPerRow, UBYTE maxRows, bool showRowLabels,
                        bool acceptUnassignedStrips, bool editable, bool ignoreDropDestination,
                        cChannelManager* channels, QWidget* parent);
    ~cStripLayoutManager() override;

    cChannelManager* GetChannels() const { return mChannels; }

    void AddRow(cStripLayoutRow* row);
    void DeleteRow(cStripLayoutRow* row);
    void ValidateNumberOfRows();
    void Clear();
    bool IsEmpty() const;
    void SetFontStyle(const sFontStyle& style);
    // A strip refused (no channel, unless accepted; not a spacer) is deleted.
    void AddStrip(cChannelStripWidget* strip);
    void InsertStrip(cChannelStripWidget* strip, UBYTE row, UBYTE slot);
    void InsertStrip(sChannelStripKey key, UBYTE row, UBYTE slot);
    void ReplaceStrip(cChannelStripWidget* strip, UBYTE row, UBYTE slot);
    void ReplaceStrip(sChannelStripKey key, UBYTE row, UBYTE slot);
    QList<QList<sChannelStripKey>> GetAllRepresentedChannels() const;
    void TargetNextAvailableSlot(eDragObjectDirection, UBYTE) {}
    void FocusOnRow(signed char) {}
    void ValidateSelectionSize(UBYTE) {}
    SBYTE GetFocussedRowIndex() const { return -1; }

    virtual void ExternalSelectionChanged(UBYTE) {}
    virtual void ExternalObjectsPickedUp(UBYTE) {}
    // Drop targeting; row: the cStripLayoutRow under the pointer, pos in its coordinates.
    virtual void InternalObjectPickedUp(cChannelStripWidget* strip);
    virtual void DragEnter(QObject* row, QPoint pos, eDragObjectDirection direction, UBYTE count);
    virtual void DragMove(QObject* row, QPoint pos, eDragObjectDirection direction, UBYTE count);
    virtual void DragLeave(QObject* row);
    virtual void DropEventReceived(QList<sChannelStripKey> keys);
    virtual void InternalObjectDroppedOutside();
    void SetDragDestination(eDragObjectDirection destination);
    void ValidateTargetPosition(cStripLayoutRow* row, UBYTE index, UBYTE count);

    const QList<cStripLayoutRow*>& GetRows() const { return mRows; }
    cStripLayoutTargetSlot* GetTargetSlot() const { return mTargetSlot; }
    bool HasFixedSlots() const { return mFixedSlots; }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    bool AllRowsEmpty() const;
    // The hint shows: editable, no fixed slots, every row empty.
    bool ShowsHint() const;
    QVBoxLayout* GetRowLayout() const { return mLayout; }
    cChannelStripWidget* NewStrip(sChannelStripKey key, bool drawFrame);

public slots:
    void AddNextRow();
    void DeleteLastRow();
    void UpdateLabel();

signals:
    void DropOperationChangedInternalState();
    void AtMaxNumberOfRows(bool AtMaximum);
    void ReportDropWillWrap(bool WillWrap);
    void ReportDropWillCrop(bool WillCrop);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Accepts(cChannelStripWidget* strip) const;
    void AddFirstRow();

    cChannelManager* mChannels;
    bool mFixedSlots;
    UBYTE mStripsPerRow;
    UBYTE mMaxRows;
    bool mRowsLimited;
    bool mShowRowLabels;
    bool mAcceptUnassignedStrips;
    QVBoxLayout* mLayout;
    QList<cStripLayoutRow*> mRows;
    cStripLayoutTargetSlot* mTargetSlot = nullptr;
    bool mIgnoreDropDestination;
    sFontStyle mFontStyle;
};
