#pragma once

// The east pages' world with the program's shared QML engine: the shared
// controls registered, the scaling getters and the engine made on first use,
// and deleted again before the holder goes.

#include "cEastPageWorld.h"
#include "TestSupport/UIWorldQml.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

namespace EastPageTest
{
class cEastQmlWorld : public cEastPageWorld
{
protected:
    void SetUp() override
    {
        cEastPageWorld::SetUp();
        RegisterKVNetDriversQmlTypes();
        UIWorld::UseQmlEngine();
    }
    // What holds QML items goes first (the test deletes it), then the engine.
    void TearDown() override
    {
        Settle();
        UIWorld::LeaveQml();
        cEastPageWorld::TearDown();
    }
    static QQuickItem* Find(QQuickWidget* widget, const QString& name)
    {
        QList<QQuickItem*> open{widget->rootObject()};
        while (!open.isEmpty())
        {
            QQuickItem* item = open.takeFirst();
            if (!item)
                continue;
            if (item->objectName() == name)
                return item;
            open << item->childItems();
        }
        return nullptr;
    }
    static QPoint Centre(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A press on from, moves with the button held to to, and a release there.
    static void DragTo(QQuickWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        Settle();
        for (int step = 1; step <= 8; ++step)
        {
            const QPoint at = from + (to - from) * step / 8;
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
            Settle();
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    static void Tap(QQuickWidget* widget, QQuickItem* item)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, Centre(item));
        Settle();
    }
};
} // namespace EastPageTest
