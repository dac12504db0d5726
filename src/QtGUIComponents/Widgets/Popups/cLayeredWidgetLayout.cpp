/*
 * Keeps widgets in numbered layers, each with two parallel lists: the layout items placed under
 * the parent, and the widgets that callers handed in. For a plain entry both refer to the same
 * widget; for a blocking entry the item holds a full-size blocker and the caller's widget is its
 * child. AddToLayer appends to both lists and RemoveFromLayer takes from both at one position, so
 * their indexes must stay in step. After either change ValidateStack rebuilds the stacking order
 * from the items.
 */
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"

#include <QMetaMethod>
#include <QWidget>

cLayeredWidgetLayout::cLayeredWidgetLayout(QRect geometry, QWidget* parent)
    : QLayout(parent)
    , mGeometry(geometry)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    for (int layer = 0; layer < NUMBER_OF_UI_LAYERS; ++layer)
    {
        mLayerItems.append(QList<QLayoutItem*>());
        mLayerWidgets.append(QList<QWidget*>());
    }
}

cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    // Deleting a widget item does not delete its widget, which stays with its parent.
    for (QList<QLayoutItem*>& items : mLayerItems)
        qDeleteAll(items);
}

void cLayeredWidgetLayout::addItem(QLayoutItem*) {}

Qt::Orientations cLayeredWidgetLayout::expandingDirections() const
{
    return Qt::Orientations();
}

QSize cLayeredWidgetLayout::minimumSize() const
{
    return mGeometry.size();
}

QSize cLayeredWidgetLayout::sizeHint() const
{
    return mGeometry.size();
}

// Turns the flat index that QLayout uses into a layer and a position. With layer sizes 1, 0 and 2,
// index 2 becomes 1 after the first layer, stays 1 after the second and gives layer 2, position 1.
// The outputs are meaningful only when the result is true.
bool cLayeredWidgetLayout::Locate(int index, int& layer, int& position) const
{
    if (index < 0)
        return false;
    for (layer = 0; layer < NUMBER_OF_UI_LAYERS; ++layer)
    {
        const int size = mLayerItems.at(layer).size();
        if (index < size)
        {
            position = index;
            return true;
        }
        index -= size;
    }
    return false;
}

QLayoutItem* cLayeredWidgetLayout::itemAt(int index) const
{
    int layer = 0;
    int position = 0;
    return Locate(index, layer, position) ? mLayerItems.at(layer).at(position) : nullptr;
}

QLayoutItem* cLayeredWidgetLayout::takeAt(int index)
{
    int layer = 0;
    int position = 0;
    if (!Locate(index, layer, position))
        return nullptr;
    // Both lists lose the same position, which keeps them parallel. The returned item passes to
    // the caller.
    mLayerWidgets[layer].removeAt(position);
    return mLayerItems[layer].takeAt(position);
}

int cLayeredWidgetLayout::count() const
{
    int total = 0;
    for (const QList<QLayoutItem*>& items : mLayerItems)
        total += items.size();
    return total;
}

void cLayeredWidgetLayout::SetBaseWidget(QWidget* widget)
{
    // The former base widget is hidden, not deleted.
    if (!mLayerWidgets.at(0).isEmpty())
        RemoveFromLayer(mLayerWidgets.at(0).first());
    AddToLayer({widget, mGeometry, UI_LAYER_0, false});
}

void cLayeredWidgetLayout::AddToLayer(sLayeredWidgetDetail detail)
{
    const int layer = detail.mLayer;
    if (layer < 0 || layer >= NUMBER_OF_UI_LAYERS)
    {
        KV_ERR("Layer %d is outside 0 to %d", layer, NUMBER_OF_UI_LAYERS - 1);
        return;
    }
    if (detail.mWidget == nullptr)
    {
        KV_ERR("No widget to add to layer %d", layer);
        return;
    }
    QWidget* widget = detail.mWidget;
    QWidget* parent = parentWidget();
    if (detail.mBlocking)
    {
        auto* blocker = new cColouredWidget(parent, QColor(25, 25, 25, 170));
        blocker->setObjectName(QStringLiteral("BlockingLayerWidget for %1").arg(widget->objectName()));
        blocker->SetMouseReportingEnabled(true);
        blocker->setGeometry(mGeometry);
        // As a child of the blocker, the widget has its geometry read relative to the blocker's
        // top left corner, not the parent's.
        widget->setParent(blocker);
        mLayerItems[layer].append(new QWidgetItem(blocker));
        ValidateStack();
        const QMetaObject* meta = widget->metaObject();
        // The slot is looked up by its text at run time, so renaming it or changing its parameter
        // breaks the connection without a compile error. The widget is still shown then, but a
        // press on the blocker does not reach it.
        const int slot = meta->indexOfSlot("ExternalCloseRequest(QPoint)");
        if (slot >= 0)
            connect(blocker, QMetaMethod::fromSignal(&cColouredWidget::Pressed), widget, meta->method(slot));
        else
            KV_ERR("%s offers no ExternalCloseRequest(QPoint)", qPrintable(widget->objectName()));
        blocker->SetAlpha(170);
        blocker->show();
    }
    else
    {
        // Reparenting restyles the whole subtree: a widget made in its
        // place keeps its parent.
        if (widget->parentWidget() != parent)
            widget->setParent(parent);
        mLayerItems[layer].append(new QWidgetItem(widget));
        ValidateStack();
    }
    mLayerWidgets[layer].append(widget);
    widget->setGeometry(detail.mGeometry);
    // Changing the parent hides a widget, so showing it has to come after that step.
    widget->show();
}

void cLayeredWidgetLayout::RemoveFromLayer(QWidget* widget)
{
    for (int layer = 0; layer < NUMBER_OF_UI_LAYERS; ++layer)
    {
        const int position = mLayerWidgets.at(layer).indexOf(widget);
        if (position < 0)
            continue;
        mLayerWidgets[layer].removeAt(position);
        QLayoutItem* item = mLayerItems[layer].takeAt(position);
        // A differing item widget means the entry was blocking and the item holds its blocker.
        if (item->widget() == widget)
        {
            widget->hide();
        }
        else
        {
            // The widget must leave the blocker first, or it would be destroyed along with it.
            widget->setParent(parentWidget());
            QWidget* blocker = item->widget();
            blocker->hide();
            blocker->disconnect(widget);
            // The press on the blocker may be what closes the popup: it goes
            // once its own event is over.
            blocker->deleteLater();
        }
        delete item;
        ValidateStack();
    }
}

void cLayeredWidgetLayout::ValidateStack()
{
    QWidget* above = nullptr;
    // Works from the top down: the last item of the highest occupied layer is raised and each
    // following one goes directly under its predecessor. With A in layer 0 and B then C in layer
    // 14, C is raised, B goes under C and A under B. Within a layer, later additions therefore lie
    // above earlier ones.
    for (int layer = NUMBER_OF_UI_LAYERS - 1; layer >= 0; --layer)
    {
        const QList<QLayoutItem*>& items = mLayerItems.at(layer);
        for (int i = items.size() - 1; i >= 0; --i)
        {
            QWidget* widget = items.at(i)->widget();
            if (widget == nullptr)
                continue;
            if (above == nullptr)
                widget->raise();
            else
                widget->stackUnder(above);
            above = widget;
        }
    }
}
