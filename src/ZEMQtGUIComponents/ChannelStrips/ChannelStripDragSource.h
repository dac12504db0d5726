#pragma once

// What is dragged when channels are assigned by dragging: a strip drag
// source showing one channel, the picture that follows the finger while one
// strip is dragged, the block source lying over a run of strip sources
// chosen in block-select mode, and the picture of a dragged block, which
// tells whether the block fits. The drag itself (tracking, hovering, the
// drop's calling order) is the drag-and-drop framework's.
//
// GUI thread only.

#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripLayer.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class cChannelManager;
class cChannelStripWidget;
class cImageWidget;
class cOutlinedTextDisplay;
class QSpacerItem;

class cChannelStripDragSource : public cDragSource
{
    Q_OBJECT

public:
    // width: the strip picture's minimum width; channels: where the key's
    // channel is looked up (null: none), borrowed, outlives the source.
    cChannelStripDragSource(sChannelStripKey key, cChannelManager* channels, int width, QWidget* parent);

    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override;
    // The strip grown 18 pixels up and left, room for the icon.
    QRect DraggableGeometry() const override;
    bool IsDraggable() const override { return mIsDraggableAlone; }
    virtual void RecreateStripWidget(sChannelStripKey key);

    // False while the source is a member of a block.
    void SetDraggableAlone(bool alone) { mIsDraggableAlone = alone; }
    sChannelStripKey GetKey() const { return mKey; }
    cChannelManager* GetChannels() const { return mChannels; }
    cChannelStripWidget* GetStripWidget() const { return mStripWidget; }

signals:
    // A release that reached the source: a click (a drag's release is the
    // framework's).
    void MouseClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The picture of a place that is itself a receiver: trash outside every
    // receiver, swap over another one.
    cDraggableWidget* CreatePlaceDraggable(const cDropReceiver* self) const;

    sChannelStripKey mKey;
    cChannelManager* mChannels;
    cChannelStripWidget* mStripWidget = nullptr;
    bool mIsDraggableAlone = true;
};

class cChannelStripDraggable : public cDraggableWidget
{
    Q_OBJECT

public:
    // The icon margin around the strip.
    static constexpr int cIconMargin = 18;

    cChannelStripDraggable(sChannelStripKey key, cChannelManager* channels, int width, QWidget* parent);

    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() override;

    void SetTrashIfNoTarget(bool trash) { mTrashIfNoTarget = trash; }
    void SetSwapping(bool swapping) { mSwapping = swapping; }
    // The receiver the drag started from, when the source is a receiver.
    void SetDragSource(const cDropReceiver* receiver) { mDragSource = receiver; }

    // The icon shown ("TICK_LIST", "SWAP", "DELETE_LIST"), empty while hidden.
    QString GetShownIcon() const;
    cChannelStripWidget* GetStripWidget() const { return mStripWidget; }

private:
    void ShowIcon(const QString& name);

    cChannelStripWidget* mStripWidget = nullptr;
    cImageWidget* mIcon = nullptr;
    QString mIconName;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
    const cDropReceiver* mDragSource = nullptr;
};

class cChannelBlockDragSource : public cDragSource
{
    Q_OBJECT

public:
    static const QColor cBlockColour;

    explicit cChannelBlockDragSource(QWidget* parent);

    // Members are ordered by their channel's index within its kind (FX
    // returns after 64), equal order keys by the order given; a source is a
    // member once; sources without a channel are left out.
    void AddBlockMembers(const QList<cChannelStripDragSource*>& sources);
    void ClearBlockMembers();

    cDraggableWidget* CreateDraggableWidget() const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override { return mBlockGeometry; }
    void DropEvent(cDropReceiver* receiver) override;

    QList<cChannelStripDragSource*> GetMembers() const;
    QRect GetBlockGeometry() const { return mBlockGeometry; }
    bool IsMultiRow() const { return mMultiRow; }
    // Block selection kept for the sources frame: 0 none, 1 first chosen, 2 complete.
    int GetBlockState() const { return mBlockState; }
    void SetBlockState(int state) { mBlockState = state; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct sMember
    {
        int mOrderKey;
        cChannelStripDragSource* mSource;
    };

    int mBlockState = 0;
    QList<sMember> mMembers;
    QRect mBlockGeometry;
    bool mMultiRow = false;
};

class cDraggableBlock : public cDraggableWidget
{
public:
    cDraggableBlock(int stripCount, int memberWidth, QWidget* parent);
    ~cDraggableBlock() override;

    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() override;
    void UpdateHoverState();

    iChannelStripLayer::eLayersHaveSpace GetHoverState() const { return mHoverState; }
    QString GetShownIcon() const { return mIconName; }
    cOutlinedTextDisplay* GetMessage() const { return mMessage; }
    cImageWidget* GetIcon() const { return mIcon; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int mStripCount;
    cImageWidget* mIcon;
    QString mIconName;
    cOutlinedTextDisplay* mMessage;
    iChannelStripLayer::eLayersHaveSpace mHoverState = iChannelStripLayer::LAYER_HAS_SPACE;
    int mMemberWidth;
    int mExtraWidth = 0;
    QSpacerItem* mExtraSpacer;
    bool mExtraSpacerAdded = false;
};
