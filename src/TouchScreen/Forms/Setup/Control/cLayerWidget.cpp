/*
 * Holds a row of channel strip drop receivers by position and spreads a dropped block of channels
 * over them. Layers form a chain through mNext: whatever does not fit in one layer continues at
 * position 0 of the next, both when hovering and when assigning. The row owns its receivers and
 * deletes those it replaces or removes. The base class does this work, and cLayerWidget adds the
 * handling of bank changes.
 */
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <iterator>

cLayerWidgetBase::cLayerWidgetBase(cLayerWidgetBase* next, QWidget* parent)
    : QWidget(parent)
    , mNext(next)
    , mLayout(new QHBoxLayout(this))
{
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, int(200 * cScreenScaling::GetScalingFactor()), 0);
    // Two expanding spacers, one on each side, keep the strips together in the middle of the space
    // left by the right margin. AddStrip relies on the first one being item 0.
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    mLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
}

cLayerWidgetBase::~cLayerWidgetBase() = default;

// Takes ownership of the receiver. Null is ignored, and adding the receiver already held at this
// position does not delete it.
void cLayerWidgetBase::AddStrip(UBYTE position, cChannelStripDropReceiverBase* receiver)
{
    if (!receiver)
        return;
    auto held = mReceivers.find(position);
    if (held != mReceivers.end() && held->second != receiver)
    {
        // The old receiver would otherwise stay in the row, unreachable.
        cChannelStripDropReceiverBase* old = held->second;
        mLayout->removeWidget(old->ReceiverWidget());
        mReceivers.erase(held);
        delete old;
    }
    mReceivers[position] = receiver;
    // In position order, after the leading spacer, whatever order they come in.
    const auto placed = mReceivers.find(position);
    // The index comes from the rank among the held positions, not from the position itself, since
    // there may be gaps. With 2 and 5 held, adding 4 gives rank 1 and layout index 2, between the
    // two.
    mLayout->insertWidget(1 + int(std::distance(mReceivers.begin(), placed)), receiver->ReceiverWidget(), 0);
}

// The spacers stay in the layout, so the row can be filled again with AddStrip.
void cLayerWidgetBase::RemoveStrips()
{
    for (auto& [position, receiver] : mReceivers)
        delete receiver;
    mReceivers.clear();
}

cChannelStripDropReceiverBase* cLayerWidgetBase::GetReceiver(UBYTE position) const
{
    const auto held = mReceivers.find(position);
    return held == mReceivers.end() ? nullptr : held->second;
}

// Keys go out by rank: with receivers at 0 and 3, the second key goes to position 3. When keys run
// short the remaining strips keep their channel; surplus keys are ignored.
void cLayerWidgetBase::UpdateStrips(const QList<sChannelStripKey>& keys)
{
    if (keys.size() < GetStripCount())
        KV_ERR("Layer \"%s\" given %d channels for %d strips", qPrintable(objectName()), int(keys.size()),
               GetStripCount());
    int index = 0;
    for (auto& [position, receiver] : mReceivers)
    {
        if (index >= keys.size())
            break;
        receiver->InputOrMixConfigChanged(keys.at(index++));
    }
}

UBYTE cLayerWidgetBase::IndexOf(cChannelStripDropReceiverBase* receiver) const
{
    for (const auto& [position, held] : mReceivers)
        if (held == receiver)
            return position;
    // A receiver not held here gives 0, the same value as the first position.
    return 0;
}

eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(cChannelStripDropReceiverBase* receiver, int count) const
{
    return DoLayersHaveSpace(int(IndexOf(receiver)), count);
}

// Besides answering, this moves the highlight: it clears every strip of the layer, then marks
// those the block would cover. With positions 0 to 7 held, 4 channels at position 6 mark 6 and 7,
// and the next layer is asked for 2 from position 0.
eLayersHaveSpace cLayerWidgetBase::DoLayersHaveSpace(int position, int count) const
{
    for (const auto& [at, receiver] : mReceivers)
        receiver->HoverLeave();
    // The range is tested before the cast, as 256 would otherwise wrap to 0. A position that is
    // not held starts at the end, so the whole count passes to the next layer.
    auto from = position >= 0 && position <= 0xFF ? mReceivers.find(UBYTE(position)) : mReceivers.end();
    if (count < 1)
        return LAYER_HAS_SPACE;
    for (; from != mReceivers.end(); ++from)
    {
        from->second->HoverEnterSecondary(nullptr);
        if (--count == 0)
            return LAYER_HAS_SPACE;
    }
    if (!mNext)
        return LAYER_NO_SPACE;
    // Whatever the next layer answers is returned as a wrapped result, so the caller can tell that
    // the block left this layer, however many layers it crosses.
    switch (mNext->DoLayersHaveSpace(0, count))
    {
    case LAYER_HAS_SPACE:
    case LAYERS_HAVE_SPACE_WRAPPED:
        return LAYERS_HAVE_SPACE_WRAPPED;
    case LAYERS_NO_SPACE_WRAPPED:
    case LAYER_NO_SPACE:
        return LAYERS_NO_SPACE_WRAPPED;
    }
    KV_ERR("Unhandled case");
    return LAYER_NO_SPACE;
}

void cLayerWidgetBase::AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block)
{
    if (block)
        AssignMultiple(receiver, block->GetMembers());
}

void cLayerWidgetBase::AssignMultiple(cChannelStripDropReceiverBase* receiver,
                                      QList<cChannelStripDragSource*> sources) const
{
    AssignMultiple(int(IndexOf(receiver)), std::move(sources));
}

// Works on its own copy of the list and takes sources from the front. Five sources at position 6
// of 8 fill 6 and 7, and the other three go to the next layer from position 0; on the last layer
// the rest is dropped.
void cLayerWidgetBase::AssignMultiple(int position, QList<cChannelStripDragSource*> sources) const
{
    for (; position < GetStripCount() && !sources.isEmpty(); ++position)
    {
        cChannelStripDragSource* source = sources.takeFirst();
        if (cChannelStripDropReceiverBase* receiver = GetReceiver(UBYTE(position)))
            receiver->DropAction(source);
    }
    if (!sources.isEmpty() && mNext)
        mNext->AssignMultiple(0, std::move(sources));
}

cLayerWidget::cLayerWidget(cLayerWidget* next, QWidget* parent)
    : cLayerWidgetBase(next, parent)
{
}

void cLayerWidget::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event)
{
    // The cast gives null both for an empty position and for another kind of receiver; the event
    // is ignored in either case.
    if (auto* receiver = qobject_cast<cChannelStripDropReceiver*>(GetReceiver(event.mStrip)))
        receiver->BankConfigChanged(event);
}
