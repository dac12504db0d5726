#pragma once

// A widget driven by one finger: the first finger that touches it while no
// gesture is under way becomes BeginGesture / UpdateGesture / EndGesture;
// fingers that arrive meanwhile are ignored until each lifts. Controls call
// the same three from their mouse handlers.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QList>

class QTouchEvent;

class cSingleTouchWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cSingleTouchWidget(QWidget* parent);

    virtual void BeginGesture(QPoint point) = 0;
    virtual void UpdateGesture(QPoint point) = 0;
    virtual void EndGesture(QPoint point) = 0;

    bool event(QEvent* event) override;

protected:
    bool touchEvent(QTouchEvent* event);

    bool mGestureActive = false;
    int mTouchPointId = -2;
    QList<int> mIgnoredTouchPointIds;
};
