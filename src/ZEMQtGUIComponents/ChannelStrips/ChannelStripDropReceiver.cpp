/*
 * Turns a strip source into a place that also accepts drops. DropAction hands a block to the layer
 * and handles a single strip itself, swapping keys when the strip comes from another place. New
 * keys from a drop go through AssignStrip, which redraws the place and reports it to the bank
 * switcher manager. InputOrMixConfigChanged and BankConfigChanged only redraw, so a change that
 * arrives from outside is not reported again.
 */
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QThread>

const QColor cChannelStripDropReceiverBase::cHighlightColour(255, 0, 0, 130);

cChannelStripDropReceiverBase::cChannelStripDropReceiverBase(UBYTE layer, UBYTE strip, sChannelStripKey key,
                                                             cChannelManager* channels, int width, QWidget* parent)
    : cChannelStripDragSource(key, channels, width, parent)
    , mLayer(layer)
    , mStripIndex(strip)
    , mHighlight(new cColouredWidget(this, QColor(0, 0, 0, 0)))
{
    const double s = cScreenScaling::GetScalingFactor();
    mHighlight->SetRoundedCornerFlags(15);
    mHighlight->SetCornerRadius(int(4 * s), int(4 * s));
    // Covers the strip exactly where RecreateStripWidget puts it, 4 scaled pixels in. The base
    // constructor has already made the strip, so its size is known.
    mHighlight->setGeometry(QRect(QPoint(int(4 * s), 0), mStripWidget->size()));
    mHighlight->raise();
    mHighlight->hide();
}

cDraggableWidget* cChannelStripDropReceiverBase::CreateDraggableWidget() const
{
    return CreatePlaceDraggable(this);
}

void cChannelStripDropReceiverBase::HoverEnter(cDragSource*)
{
    mHighlight->SetColour(cHighlightColour);
    mHighlight->show();
}

void cChannelStripDropReceiverBase::HoverEnterSecondary(cDragSource* source)
{
    HoverEnter(source);
}

void cChannelStripDropReceiverBase::HoverLeave()
{
    mHighlight->hide();
}

// Gives this place the key of the other one. It has to run while the other still holds its old
// key. Equal keys change nothing and send no report.
void cChannelStripDropReceiverBase::ReciprocalDropAction(cChannelStripDropReceiverBase* other)
{
    if (other->GetKey() != mKey)
        AssignStrip(other->GetKey());
}

void cChannelStripDropReceiverBase::InputOrMixConfigChanged(sChannelStripKey key)
{
    RecreateStripWidget(key);
}

int cChannelStripDropReceiverBase::GetGlobalXCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripDropReceiverBase::GetGlobalYCoordinate()
{
    return mapToGlobal(QPoint(0, 0)).y();
}

// Gives null after a trace when the parent is no layer, so callers have to check the result.
iChannelStripLayer* cChannelStripDropReceiverBase::Layer() const
{
    auto* layer = dynamic_cast<iChannelStripLayer*>(parentWidget());
    if (!layer)
        KV_ERR("Strip receiver %d of layer %d is not on a layer widget", int(mStripIndex), int(mLayer));
    return layer;
}

cChannelStripDropReceiver::cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, sChannelStripKey key,
                                                     cChannelManager* channels, int width, QWidget* parent,
                                                     cUIBankSwitcherManager* manager)
    : cChannelStripDropReceiverBase(layer, strip, key, channels, width, parent)
    , mBank(bank)
    , mManager(manager)
{
}

cUIBankSwitcherManager* cChannelStripDropReceiver::Manager() const
{
    return mManager;
}

void cChannelStripDropReceiver::DropAction(cDragSource* source)
{
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(source))
    {
        if (iChannelStripLayer* layer = Layer())
            layer->AssignFromBlockSource(this, block);
        return;
    }
    auto* strip = qobject_cast<cChannelStripDragSource*>(source);
    if (!strip)
        return;
    // Copied before the swap, which changes the source's own key. With A holding 1 dropped on B
    // holding 2, A takes 2 first and B then takes the saved 1; reading A again at that point would
    // leave 2 in both.
    const sChannelStripKey key = strip->GetKey();
    // Only a strip that comes from another place is swapped. A plain source keeps its key and is
    // merely copied, and a place dropped on itself finds equal keys and does nothing.
    if (auto* other = qobject_cast<cChannelStripDropReceiver*>(source))
        other->ReciprocalDropAction(this);
    if (mKey != key)
        AssignStrip(key);
}

void cChannelStripDropReceiver::DropEvent(cDropReceiver* receiver)
{
    // Here the place is the source of the drag, and null means it was let go outside every
    // receiver. An empty place is skipped, so clearing it is not reported again.
    if (!receiver && mKey.mType != eChannelStripNone)
        AssignStrip(sChannelStripKey());
}

void cChannelStripDropReceiver::AssignStrip(sChannelStripKey key)
{
    // Comes first, so the place shows the new key even when there is no manager to report to.
    RecreateStripWidget(key);
    cUIBankSwitcherManager* manager = Manager();
    if (!manager)
    {
        KV_ERR("No bank switcher manager: bank %d layer %d strip %d not reported", int(mBank), int(mLayer),
               int(mStripIndex));
        return;
    }
    cUIBankSwitcherManager::sUIStripAssignmentEvent event;
    event.mBank = mBank;
    event.mLayer = mLayer;
    event.mStrip = mStripIndex;
    event.mKey = key;
    manager->PerformStripAssignTasks({event}, nullptr);
}

void cChannelStripDropReceiver::RecreateStripWidget(sChannelStripKey key)
{
    cChannelStripDragSource::RecreateStripWidget(key);
}

void cChannelStripDropReceiver::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event)
{
    // Rebuilding child widgets is allowed only on the thread they live in; debug builds stop here
    // on a call from another one.
    Q_ASSERT(QThread::currentThread() == thread());
    RecreateStripWidget(event.mKey);
}
