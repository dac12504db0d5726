#pragma once

// One place of a row of the custom metering editor: filled (it shows a
// channel strip) or an empty gap between or around filled strips. A channel
// is dropped on it, a strip is dragged from it to another place (the two
// swap; into a gap it moves) or out of the layout (removed). The editor's
// layout owns the places: it writes their row and position, allows drops,
// and reacts to the three signals.
//
// The signals come last in every operation, with the place already showing
// its new key, so an owner may take the place out of its layout when told.
// The drag-and-drop framework still calls the dragged place after the drop:
// owners delete places they remove with deleteLater, never at once.
//
// GUI thread only.

#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

class cColouredWidget;

class cMeterStripDropReceiver : public cChannelStripDragSource, public cDropReceiver
{
    Q_OBJECT

public:
    // Horizontal place of the highlight over the receiver.
    enum eOverlayPosition : int
    {
        OVERLAY_LEFT = 0,
        OVERLAY_RIGHT = 1,
        OVERLAY_CENTRE = 2,
    };
    static const QColor cHoverColour;
    static const QColor cNoTargetColour;

    // A filled place, its channel looked up in channels (null: none).
    cMeterStripDropReceiver(sChannelStripKey key, cChannelManager* channels, QWidget* parent);
    // An empty gap; the strip dropped into it is looked up in channels.
    cMeterStripDropReceiver(cChannelManager* channels, QWidget* parent);

    void SetupLayout();
    void SetFixedSize();
    void SetEndStrip(bool endStrip, eOverlayPosition position);
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    void ReciprocalDropAction(cMeterStripDropReceiver* target);

    cDraggableWidget* CreateDraggableWidget() const override;
    void SourceHoverEnter(cDropReceiver* receiver) override;
    void SourceHoverLeave() override;
    void DropEvent(cDropReceiver* receiver) override;
    QWidget* ReceiverWidget() override { return this; }
    void DropAction(cDragSource* source) override;
    void HoverEnter(cDragSource* source) override;
    void HoverLeave() override;
    bool AcceptsDrop(cDragSource* source) override;

    // Written by the owning layout.
    void SetIndexInRow(int index) { mIndexInRow = index; }
    void SetRowIndex(int row) { mRowIndex = row; }
    void SetDropAllowed(bool allowed) { mDropAllowed = allowed; }
    bool IsEmpty() const { return mEmpty; }
    bool IsEndStrip() const { return mEndStrip; }
    cColouredWidget* GetHighlight() const { return mHighlight; }

signals:
    void EmptyFilled();
    void StateChanged();
    void StripRemoved();

private:
    void Init(bool empty);
    // Shows the key, the picture at the place's corner.
    void Show(sChannelStripKey key);

    bool mEmpty = false;
    bool mEndStrip = false;
    eOverlayPosition mOverlayPosition = OVERLAY_CENTRE;
    cColouredWidget* mHighlight = nullptr;
    int mIndexInRow = -1;
    bool mDropAllowed = true;
    int mRowIndex = -1;
};
