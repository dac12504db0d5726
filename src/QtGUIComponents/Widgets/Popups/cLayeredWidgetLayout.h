#pragma once

// Popups, menus and overlays stacked on numbered layers above the base
// widget (the form) of one area. A blocking entry gets a dimming widget over
// the whole area behind it; a press on the dimming widget asks the popup to
// close through its ExternalCloseRequest(QPoint) slot.

#include <QLayout>
#include <QList>
#include <QRect>

class QWidget;

// The layer of an entry: 0 holds the base widget, a higher layer lies above
// a lower one. Which layer each kind of popup uses is the caller's choice.
enum eUILayer : qint32
{
    UI_LAYER_0 = 0,
    UI_LAYER_1,
    UI_LAYER_2,
    UI_LAYER_3,
    UI_LAYER_4,
    UI_LAYER_5,
    UI_LAYER_6,
    UI_LAYER_7,
    UI_LAYER_8,
    UI_LAYER_9,
    UI_LAYER_10,
    UI_LAYER_11,
    UI_LAYER_12,
    UI_LAYER_13,
    UI_LAYER_14,
    UI_LAYER_15,
    UI_LAYER_16
};

constexpr int NUMBER_OF_UI_LAYERS = 17;

struct sLayeredWidgetDetail
{
    QWidget* mWidget;
    QRect mGeometry;
    eUILayer mLayer;
    bool mBlocking;
};

// An owner of layered areas: local layers cover its own area, global layers
// the whole screen. The form framework implements it.
class cLayeredParent
{
public:
    virtual ~cLayeredParent() {}
    virtual void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromLocalLayer(QWidget* widget) = 0;
    virtual void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromGlobalLayer(QWidget* widget) = 0;
};

class cLayeredWidgetLayout : public QLayout
{
    Q_OBJECT

public:
    cLayeredWidgetLayout(QRect geometry, QWidget* parent);
    ~cLayeredWidgetLayout() override;

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

    void SetBaseWidget(QWidget* widget);
    // A layer outside 0 to 16 is refused with an error trace.
    void AddToLayer(sLayeredWidgetDetail detail);
    void RemoveFromLayer(QWidget* widget);
    void ValidateStack();

private:
    // Layer and index of a flat index over all layers; false beyond the end.
    bool Locate(int index, int& layer, int& position) const;

    QRect mGeometry;
    QList<QList<QLayoutItem*>> mLayerItems;
    QList<QList<QWidget*>> mLayerWidgets;
};
