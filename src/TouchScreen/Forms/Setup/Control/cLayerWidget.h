#pragma once

// One layer of strip receivers in a row: the slots of a surface bank layer
// or of an IP controller layer, into which channels are dragged. It tests
// whether a dragged block fits from a slot on, lighting the slots it would
// fill, and assigns a dropped block slot by slot. What does not fit spills
// into the next layer of the chain, if there is one.
//
// The receivers are the widget's children and are laid out between two
// expanding spacers. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripLayer.h"

#include <QList>
#include <QWidget>

#include <map>

class cChannelStripDragSource;
class QHBoxLayout;

using eLayersHaveSpace = iChannelStripLayer::eLayersHaveSpace;

class cLayerWidgetBase : public QWidget, public iChannelStripLayer
{
    Q_OBJECT

public:
    // next: the layer a block spills into; not owned; null ends the chain.
    cLayerWidgetBase(cLayerWidgetBase* next, QWidget* parent);
    ~cLayerWidgetBase() override;

    // A receiver already at the position is deleted first.
    void AddStrip(UBYTE position, cChannelStripDropReceiverBase* receiver);
    void RemoveStrips();
    cChannelStripDropReceiverBase* GetReceiver(UBYTE position) const;
    int GetStripCount() const { return int(mReceivers.size()); }
    cLayerWidgetBase* GetNextLayer() const { return mNext; }
    // Shows each receiver's new channel, in position order.
    void UpdateStrips(const QList<sChannelStripKey>& keys);
    // 0 for a receiver not in this layer.
    UBYTE IndexOf(cChannelStripDropReceiverBase* receiver) const;

    eLayersHaveSpace DoLayersHaveSpace(cChannelStripDropReceiverBase* receiver, int count) const override;
    eLayersHaveSpace DoLayersHaveSpace(int position, int count) const;
    void AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block) override;
    void AssignMultiple(cChannelStripDropReceiverBase* receiver, QList<cChannelStripDragSource*> sources) const;
    void AssignMultiple(int position, QList<cChannelStripDragSource*> sources) const;

private:
    cLayerWidgetBase* mNext;
    std::map<UBYTE, cChannelStripDropReceiverBase*> mReceivers;
    QHBoxLayout* mLayout;
};

class cLayerWidget : public cLayerWidgetBase
{
    Q_OBJECT

public:
    cLayerWidget(cLayerWidget* next, QWidget* parent);

    // A change the bank switcher reports, shown on the strip it names.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event);
};
