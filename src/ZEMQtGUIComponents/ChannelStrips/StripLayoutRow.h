#pragma once

// One row of a strip layout: at most its capacity of channel strips side by
// side, with meter-scale labels at both ends while it holds strips. The rows
// of one layout form a chain: a strip pushed out of a full row passes to the
// front of the next row, which is made when there is none. The layout
// manager is every row's parent and keeps the list of rows.
//
// A strip is occupied when it shows a channel's key or is a fixed-width
// spacer; any other strip is a blank place holder.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class cChannelStripWidget;
class cStripLayoutManager;
class cTextDisplay;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// The column of meter-scale labels at one end of a row.
class cStripLayoutRowLabels : public QWidget
{
public:
    explicit cStripLayoutRowLabels(QWidget* parent);

    // 15 design units, or as wide as the widest label needs where the
    // labels' font was raised to the readable size (a small screen's scale).
    static int Width();
    void UpdatePositions();
    void SetAlignment(QFlags<Qt::AlignmentFlag> alignment);
    cTextDisplay* GetLabel(int index) const { return mLabels[index]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* mLabels[4];
};

class cStripLayoutRow : public QWidget
{
public:
    // A capacity of 0 is refused (traced): the row holds 1.
    cStripLayoutRow(bool fixedSlots, UBYTE stripsPerRow, bool showLabels, cStripLayoutManager* manager);
    ~cStripLayoutRow() override;

    // Inserts at a slot; a strip pushed out of a full row goes on to the
    // next row when occupied, and is deleted when blank.
    void InsertStrip(UBYTE index, cChannelStripWidget* strip);
    // Behind the last occupied slot of the first row with room.
    void AddStrip(cChannelStripWidget* strip);
    void InstallStrip(UBYTE index, cChannelStripWidget* strip);
    void AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget* strip);
    void RemoveStripFromLayout(cChannelStripWidget* strip);
    // The caller owns the strip returned (null for a slot the row lacks).
    cChannelStripWidget* TakeStripAt(UBYTE index, bool replaceWithBlank);
    // Slots count on across the chain; past its end the new strip is
    // deleted and null returned. The caller owns the strip returned.
    cChannelStripWidget* ExchangeStrip(UBYTE index, cChannelStripWidget* strip);
    void DeleteStrip(cChannelStripWidget* strip);
    // Takes the strip out of the row of the chain holding it, leaving its
    // deletion to the caller; the row, or null (traced) when none holds it.
    cStripLayoutRow* TakeStrip(cChannelStripWidget* strip);
    cChannelStripWidget* GetStripAtIndex(UBYTE index) const;
    int IndexOf(cChannelStripWidget* strip) const { return mStrips.indexOf(strip); }
    int StripCount() const { return mStrips.size(); }
    bool IsEmpty() const { return mStrips.isEmpty(); }
    bool LastSlotIsOccupied() const;
    SBYTE GetIndexOfLastNonBlank() const;
    SBYTE GetIndexOfNextAvailableSlot() const;
    // The slot under x, in row coordinates, at most the capacity - 1.
    int GetIndexAtCoordinates(QPoint point) const;
    void AddNextRow();
    cStripLayoutRow* GetNextAvailableRow();
    // True when the row deleted was this one.
    bool DeleteLastRow();

    cStripLayoutRow* GetNextRow() const { return mNextRow; }
    UBYTE GetStripsPerRow() const { return mStripsPerRow; }
    bool LabelsShown() const;
    cStripLayoutRowLabels* GetLeftLabels() const { return mLeftMeterLabels; }
    cStripLayoutRowLabels* GetRightLabels() const { return mRightMeterLabels; }

private:
    cChannelStripWidget* NewBlank(bool drawFrame) const;
    void ShowLabels(bool show);
    void HideLabelsIfEmpty();

    cStripLayoutManager* mManager;
    cStripLayoutRow* mNextRow = nullptr;
    bool mFixedSlots;
    UBYTE mStripsPerRow;
    bool mShowLabels;
    QList<cChannelStripWidget*> mStrips;
    QHBoxLayout* mHorizontalLayout = nullptr;
    cStripLayoutRowLabels* mLeftMeterLabels = nullptr;
    QVBoxLayout* mParentLayout = nullptr;
    QHBoxLayout* mStripLayout = nullptr;
    cStripLayoutRowLabels* mRightMeterLabels = nullptr;
};
