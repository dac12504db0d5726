#pragma once

// The base of a strip layout: the queue of strips selected for dragging and
// the block-select switch mode. Counts of queued strips are bytes (at most
// 255 strips).
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QWidget>

class cChannelStripWidget;
class cSwitchWidget;

class cStripDragProducer : public QWidget
{
    Q_OBJECT

public:
    cStripDragProducer(bool editable, QWidget* parent);

    void SetDragAndDropSuspended(bool suspended) { mDragAndDropSuspended = suspended; }
    void InstallBlockSelectSwitch(cSwitchWidget* blockSelect);
    void DeselectDragQueue();
    void ClearDragQueue() { mDragQueue.clear(); }
    QList<sChannelStripKey> GetDraggedStrips() const;
    // The strips from first to last; this base has none to offer (traced).
    virtual QList<cChannelStripWidget*> GetBlock(cChannelStripWidget* first, cChannelStripWidget* last);

    bool IsEditable() const { return mEditable; }
    bool IsBlockSelectAvailable() const { return mBlockSelectAvailable; }
    // Not owned; strips in selection order.
    void QueueForDrag(cChannelStripWidget* strip) { mDragQueue.append(strip); }

public slots:
    void BlockSelectModeChanged(UBYTE Mode);

signals:
    void DragSelectionChanged(UBYTE ObjectCount);
    void ReportDragOperationAboutToStart(Qt::DropAction RequestedAction, UBYTE ObjectCount);
    void ReportDragOperationCompleted(Qt::DropAction RequestedAction, Qt::DropAction ResultingAction);

protected:
    bool mEditable;
    bool mDragAndDropSuspended = false;
    QList<cChannelStripWidget*> mDragQueue;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    bool mBlockSelectAvailable = false;
};
