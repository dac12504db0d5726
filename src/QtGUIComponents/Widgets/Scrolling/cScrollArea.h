#pragma once

// A scroll area whose content follows a dragging mouse or one finger pixel
// for pixel, without momentum. A press and release without movement reach
// the parent as a tap; other fingers are ignored until they are lifted.

#include <QList>
#include <QPoint>
#include <QScrollArea>

class QTouchEvent;

class cScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit cScrollArea(QWidget* parent);

    void BeginGesture(QPoint point);
    void UpdateGesture(QPoint point);
    void EndGesture(QPoint point);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool TouchEvent(QTouchEvent* event);

    QPoint mGesturePosition;
    bool mMoved = false;
    bool mGestureActive = false;
    bool mTracking = false;
    int mTrackedId = -2;
    QList<int> mIgnoredIds;
};
