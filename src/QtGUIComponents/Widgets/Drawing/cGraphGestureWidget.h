#pragma once

// The base of the graphs whose points the user drags with the mouse or a
// finger: touch events go to the graph's own touchEvent; a left-button press
// begins a gesture, a move with the button held continues it, a release ends
// it, each at the position taken to the nearest whole pixel. The graph says
// what a gesture does and which finger it follows. GUI thread only.

#include <QPoint>
#include <QWidget>

class QPointF;
class QTouchEvent;

class cGraphGestureWidget : public QWidget
{
public:
    explicit cGraphGestureWidget(QWidget* parent);
    ~cGraphGestureWidget() override = default;

    // Halves upwards.
    static QPoint Rounded(const QPointF& position);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Touch begin, update, end and cancel; by default QWidget's handling.
    virtual bool touchEvent(QTouchEvent* event);
    virtual void BeginGesture(QPoint position) = 0;
    virtual void UpdateGesture(QPoint position) = 0;
    // The left button went up.
    virtual void EndMouseGesture() = 0;
};
