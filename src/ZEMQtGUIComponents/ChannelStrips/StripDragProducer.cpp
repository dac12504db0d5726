/*
 * Keeps the queue of strips chosen for dragging and reports its size when the block-select switch
 * changes. The queue only borrows its strips, so emptying it deletes none of them;
 * GetDraggedStrips turns them into keys in queue order.
 */
#include "ZEMQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

cStripDragProducer::cStripDragProducer(bool editable, QWidget* parent)
    : QWidget(parent)
    , mEditable(editable)
{
    setFocusPolicy(Qt::ClickFocus);
}

void cStripDragProducer::InstallBlockSelectSwitch(cSwitchWidget* blockSelect)
{
    mBlockSelectSwitch = blockSelect;
    if (blockSelect)
        connect(blockSelect, &cSwitchWidget::StateChangedSignal, this, &cStripDragProducer::BlockSelectModeChanged);
}

void cStripDragProducer::BlockSelectModeChanged(UBYTE Mode)
{
    if (Mode == 0)
    {
        // Deselect first: it walks the queue, which the next line empties. The signal below then
        // reports 0.
        DeselectDragQueue();
        mDragQueue.clear();
    }
    emit DragSelectionChanged(UBYTE(mDragQueue.size()));
}

void cStripDragProducer::DeselectDragQueue()
{
    for (cChannelStripWidget* strip : qAsConst(mDragQueue))
        strip->SetSelected(false);
}

QList<sChannelStripKey> cStripDragProducer::GetDraggedStrips() const
{
    QList<sChannelStripKey> keys;
    for (cChannelStripWidget* strip : mDragQueue)
        keys.append(strip->GetKey());
    return keys;
}

QList<cChannelStripWidget*> cStripDragProducer::GetBlock(cChannelStripWidget* first, cChannelStripWidget* last)
{
    KV_ERR("Must subclass cStripDragProducer to define block select functionality. Check with "
           "mBlockSelectAvailable.");
    // Just the two ends, in the order given; equal arguments give one strip twice.
    return {first, last};
}
