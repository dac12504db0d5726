#pragma once

// Drags of channel strips and blocks onto drop receivers of one form, with
// the mouse or one finger, without Qt's drag and drop: while a drag lasts a
// draggable made by the source floats on a layer of the form's layered
// layout and follows the pointer; every move picks the target and tells the
// draggable, the source and the receivers; a release delivers the drop.
// Rectangles are in the coordinates of the base, the layout's parent widget;
// pointer positions are screen positions rounded to whole pixels.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

class cDragAndDropFramework;
class cDraggableWidget;
class cDropReceiver;
class cLayeredWidgetLayout;

class cDragSource : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cDragSource(QWidget* parent);

    // The framework takes the new widget over.
    virtual cDraggableWidget* CreateDraggableWidget() const = 0;
    // Horizontal plus vertical distance that must be exceeded.
    virtual int DragThreshold() const { return 10; }
    virtual QString DragText() const { return QString(); }
    virtual QRect DraggableGeometry() const { return geometry(); }
    virtual void SourceHoverEnter(cDropReceiver*) {}
    virtual void SourceHoverLeave() {}
    // With the target, or null when dropped on nothing.
    virtual void DropEvent(cDropReceiver*) {}
    virtual bool IsDraggable() const { return true; }
};

class cDropReceiver
{
public:
    virtual ~cDropReceiver() {}
    virtual QWidget* ReceiverWidget() = 0;
    virtual void DropAction(cDragSource* source) = 0;
    virtual void HoverEnter(cDragSource* source) = 0;
    // Called on every move away from this receiver: cheap and repeatable.
    virtual void HoverLeave() = 0;
    virtual void HoverEnterSecondary(cDragSource*) {}
    virtual QRect ReceiverArea() { return ReceiverWidget() != nullptr ? ReceiverWidget()->rect() : QRect(); }
    virtual bool AcceptsDrop(cDragSource* source) = 0;
};

class cDraggableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cDraggableWidget(QWidget* parent = nullptr);

    virtual void HoverEnter(cDropReceiver* receiver) = 0;
    virtual void HoverLeave() = 0;
    // What counts for overlap, in the base's coordinates.
    virtual QRect ActiveGeometry() { return geometry(); }
};

// Watches the receivers and the base for moves and resizes.
class cReceiverLayoutListener : public QObject
{
public:
    explicit cReceiverLayoutListener(cDragAndDropFramework* framework);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cDragAndDropFramework* mFramework;
};

class cDragAndDropFramework : public QObject
{
    Q_OBJECT

public:
    explicit cDragAndDropFramework(QObject* parent);

    void SetLayeredWidgetLayout(cLayeredWidgetLayout* layout);
    void SetUsePointerPosition(bool use) { mUsePointerPosition = use; }
    void RegisterSource(cDragSource* source);
    void UnRegisterSource(cDragSource* source);
    void RegisterReceiver(cDropReceiver* receiver);
    void UnRegisterReceiver(cDropReceiver* receiver);
    void ClearReceivers();
    void RequestReceiverGeometryUpdate();
    QRect MapRectToBase(QWidget* widget) const;
    // Ends a running drag without a drop, before its source may go: the
    // draggable leaves, the receivers drop their highlights and nothing is
    // delivered. Without a drag nothing happens.
    void CancelDrag();

    QRect ReceiversBounds() const { return mReceiversBounds; }
    cDraggableWidget* Draggable() const { return mDraggable; }
    cDropReceiver* HoveredReceiver() const { return mHoveredReceiver; }

signals:
    // A drag begins, before anything of it is picked or made: receivers
    // registered now take part in it.
    void DragBeginning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_INVOKABLE void UpdateReceiverGeometry();
    void BeginDrag(cDragSource* source, QPoint position);
    void CheckHover(QPoint position);
    void EnterLeave();
    void Drop();
    // A move of the mouse or of the first finger, at a screen position.
    bool PointerMoved(cDragSource* source, QPointF position);
    QWidget* Base() const;

    cReceiverLayoutListener* mLayoutListener;
    QList<cDropReceiver*> mReceivers;
    cDraggableWidget* mDraggable = nullptr;
    cDragSource* mSource = nullptr;
    QPoint mDragOffset;
    QPoint mPressPosition;
    QRect mReceiversBounds;
    bool mGeometryDirty = false;
    bool mHovering = false;
    cDropReceiver* mHoveredReceiver = nullptr;
    bool mUsePointerPosition = true;
    cLayeredWidgetLayout* mLayout = nullptr;
};
