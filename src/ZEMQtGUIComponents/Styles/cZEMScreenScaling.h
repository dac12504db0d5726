#pragma once

// Turns geometry drawn in 1024 x 768 design units (Designer layouts and
// hand-placed rectangles) into screen pixels by the global scaling factor.
// Fonts and pixmaps are not touched here. GUI thread.

#include <QRect>

QT_BEGIN_NAMESPACE
class QLayout;
class QSpacerItem;
class QWidget;
struct QMetaObject;
QT_END_NAMESPACE

class cZEMScreenScaling
{
public:
    cZEMScreenScaling() = delete;

    // Far edges are scaled as edges, so rectangles that meet still meet.
    static QRect GetScaledGeometry(int x, int y, int width, int height);
    static QRect GetScaledGeometry(const QRect& rect);
    static void ScaleWidget(QWidget* widget);
    static void ScaleLayout(QLayout* layout);
    static void ScaleSpacer(QSpacerItem* spacer);
    // Every descendant, each after its own descendants; not the widget.
    static void ScaleWidgetUIChildren(QWidget* widget);

    // Widgets of these classes (and derived ones) keep their design-unit
    // geometry, and so does everything inside them. The flickable scroll
    // area is excluded from the start; the strip source frames and the bank
    // widgets, made at the screen scale, register themselves when built.
    static void AddExcludedClass(const QMetaObject* metaObject);
    static bool IsExcluded(const QWidget* widget);

    // The three conversions: edges, plain lengths, rounded lengths.
    static int ScaleEdge(int edge);
    static int ScalePlain(int value);
    static int ScaleRounded(int value);
};
