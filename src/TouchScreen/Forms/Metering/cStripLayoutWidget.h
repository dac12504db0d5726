#pragma once

// The rows of one custom meter layout as the editor builds them: each row
// is a run of places, gap, strip, gap, ..., strip, gap (a row of n strips
// holds 2n + 1 places; an empty row one gap). A strip dropped on a gap is
// inserted there, on a strip it replaces or swaps it, and a strip dragged
// out of every place is removed; the drag itself is the editor's
// drag-and-drop framework's. The rows read back as the layout list the
// custom metering client stores, and are built from one.
//
// GUI thread only. Places that leave are taken out of the rows, the lists
// and the framework first and deleted later: the framework still calls the
// place that reported the change.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QMap>
#include <QWidget>

class cChannelManager;
class cDragAndDropFramework;
class cMeterStripDropReceiver;
class QHBoxLayout;
class QVBoxLayout;

// A custom meter layout: rows top to bottom, keys left to right; a key of
// strip type none is a blank spacer.
using tCustomMeterLayout = QList<QList<sChannelStripKey>>;

class cStripLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    // A row takes at most this many strips dropped in from outside it.
    static constexpr int cMaximumReceiversForDrops = 48;
    // Rows and keys of a row built from a layout.
    static constexpr int cMaximumCount = 255;

    // channels: where the strips' channels are looked up (null: none).
    cStripLayoutWidget(cDragAndDropFramework* framework, cChannelManager* channels, QWidget* parent);
    ~cStripLayoutWidget() override;

    void SetStrips(const tCustomMeterLayout& layout);
    tCustomMeterLayout GetAllRepresentedChannels() const;
    bool IsEmpty() const;
    // The last place of the bottom row (always a gap), or null (traced).
    cMeterStripDropReceiver* GetLastEmptyReceiver() const;
    void Clear();

    int RowCount() const { return mRows.size(); }
    QList<cMeterStripDropReceiver*> RowReceivers(int row) const { return mRowReceivers.value(row); }
    bool CanRemoveRow() const { return mCanRemoveRow; }

signals:
    void StateChanged();
    void AtMaxNumberOfRows(bool AtMaximum);
    void CanRemoveRowChanged(bool CanRemove);

public slots:
    void AddRow(QList<sChannelStripKey> Strips);
    void AddRow();
    void DeleteLastRow(bool LeaveFirstRow);
    void DeleteLastRow();
    void EmptySlotFilled();
    void RemoveStrip();
    void ReIndexStrips();

private:
    void AddStrip(sChannelStripKey key);
    void AddStrip();
    void AddStrip(cMeterStripDropReceiver* receiver);
    void ConnectGap(cMeterStripDropReceiver* gap);
    void UpdateDropAllowed(int row);
    void UpdateCanRemoveRow();
    void Retire(cMeterStripDropReceiver* receiver);

    cDragAndDropFramework* mDragAndDropFramework;
    cChannelManager* mChannels;
    QVBoxLayout* mMainLayout = nullptr;
    QList<QHBoxLayout*> mRows;
    QMap<int, QList<cMeterStripDropReceiver*>> mRowReceivers;
    bool mCanRemoveRow = false;
};
