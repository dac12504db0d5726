#pragma once

// What the dynamics graph tests share: the fixture (the router, the font
// manager, scale 1 and a shown parent window), a touch event sent straight to a
// widget, with its points in order (true when the widget took it), a mouse move with the button held, and the angular frequency of a graph
// column written out from the axis definition (10 Hz to 20 kHz over the
// given number of columns).

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/WaitUntil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>
#include <QWidget>

#include <cmath>
#include <utility>
#include <vector>

namespace DynamicsGraphTest
{
// DropGraph deletes the graph before the router goes.
class cDynamicsGraphFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        mParent.resize(1400, 800);
        mParent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mParent, cWaitBoundMs));
    }
    void TearDown() override
    {
        DropGraph();
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    virtual void DropGraph() = 0;

    QWidget mParent;
};

inline bool SendTouch(QWidget* widget, QTouchDevice* device, QEvent::Type type,
                      const std::vector<std::pair<int, QPointF>>& points)
{
    const Qt::TouchPointState state = type == QEvent::TouchBegin    ? Qt::TouchPointPressed
                                      : type == QEvent::TouchUpdate ? Qt::TouchPointMoved
                                                                    : Qt::TouchPointReleased;
    QList<QTouchEvent::TouchPoint> list;
    for (const auto& [id, position] : points)
    {
        QTouchEvent::TouchPoint point(id);
        point.setPos(position);
        point.setState(state);
        list.append(point);
    }
    QTouchEvent event(type, device, Qt::NoModifier, state, list);
    return QApplication::sendEvent(widget, &event);
}

// A mouse move with the left button held.
inline void MouseDrag(QWidget* widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline double ColumnOmega(int column, int columns)
{
    const int word = 6091 + (56621 - 6091) * column / columns;
    return 2.0 * (4.0 * std::pow(2.0, word / 4608.0)) * 3.141592654;
}
} // namespace DynamicsGraphTest
