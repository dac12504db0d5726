#pragma once

// Strip places filled by dragging a channel onto them: the common receiver
// (a red highlight while something hovers; itself a drag source, so that a
// strip is dragged to another place, where the two swap, or out of the
// layout, which clears the place) and the surface bank-layer receiver, which
// reports every change at once to the bank switcher manager. The layer
// widget holding one layer of receivers (iChannelStripLayer) registers them
// with the drag-and-drop framework and takes block drops.
//
// GUI thread only. The bank manager tells its listeners on the message
// pump: the layer widget queues those changes to BankConfigChanged.
// Receivers check no permission: the forms cover them with overlays.

#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cColouredWidget;

class cChannelStripDropReceiverBase : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    static const QColor cHighlightColour;

    cChannelStripDropReceiverBase(UBYTE layer, UBYTE strip, sChannelStripKey key, cChannelManager* channels, int width,
                                  QWidget* parent);

    // Any move of a press starts a drag; an empty place is not dragged.
    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override { return 0; }
    bool IsDraggable() const override { return mKey.mType != eChannelStripNone; }

    QWidget* ReceiverWidget() override { return this; }
    void HoverEnter(cDragSource* source) override;
    void HoverEnterSecondary(cDragSource* source) override;
    void HoverLeave() override;
    bool AcceptsDrop(cDragSource*) override { return true; }
    // The second half of a swap: this place takes the other's channel.
    virtual void ReciprocalDropAction(cChannelStripDropReceiverBase* other);
    void DropAction(cDragSource*) override {}
    virtual void AssignStrip(sChannelStripKey) {}

    // Shows a new assignment without reporting it.
    void InputOrMixConfigChanged(sChannelStripKey key);

    UBYTE GetLayer() const { return mLayer; }
    UBYTE GetStripIndex() const { return mStripIndex; }
    cColouredWidget* GetHighlight() const { return mHighlight; }

public slots:
    int GetGlobalXCoordinate();
    int GetGlobalYCoordinate();

protected:
    // The layer widget this receiver belongs to, or null (traced).
    iChannelStripLayer* Layer() const;

    UBYTE mLayer;
    UBYTE mStripIndex;
    cColouredWidget* mHighlight;
};

class cChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    // manager: what the strip reports its assignments to, borrowed (the
    // form's, from its services); null: reported nowhere, traced.
    cChannelStripDropReceiver(eBank bank, UBYTE layer, UBYTE strip, sChannelStripKey key, cChannelManager* channels,
                              int width, QWidget* parent, cUIBankSwitcherManager* manager = nullptr);

    void DropEvent(cDropReceiver* receiver) override;
    void RecreateStripWidget(sChannelStripKey key) override;
    void DropAction(cDragSource* source) override;
    // Shows the channel and reports it to the bank switcher manager.
    void AssignStrip(sChannelStripKey key) override;
    // A change told by the bank switcher manager: shown, not reported.
    void BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event);

    eBank GetBank() const { return mBank; }

private:
    cUIBankSwitcherManager* Manager() const;

    eBank mBank;
    cUIBankSwitcherManager* mManager;
};
