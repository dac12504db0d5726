#pragma once

// The world of the setup pages' Audio forms: the forms' world at a scale
// with the shared QML engine as the program sets it up, and helpers that
// reach QML items by name and wait on the pump.

#include "../../cFormsWorldFixture.h"
#include "TestSupport/UIWorldQml.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QQuickItem>
#include <QQuickWidget>

#include <functional>

class cAudioFormsWorld : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        RegisterKVNetDriversQmlTypes();
        UIWorld::UseQmlEngine();
    }
    // A test deletes its forms in mBeforeWorldGoes; the QML engine goes next.
    void TearDown() override
    {
        BuilderIdle();
        if (mBeforeWorldGoes)
            mBeforeWorldGoes();
        Settle();
        UIWorld::LeaveQml();
        cFormsWorldFixture::TearDown();
    }

    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    static bool BuilderIdle()
    {
        return PumpUntil([] { return !cBuilderIdleWait::SystemBuilderBusy(); });
    }
    // The item of that name under the view's root, through the visual tree.
    static QQuickItem* Find(QQuickWidget* view, const QString& name) { return Find(view->rootObject(), name); }
    static QQuickItem* Find(QQuickItem* root, const QString& name)
    {
        QList<QQuickItem*> open{root};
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
    static bool Shown(QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible())
                return false;
        return true;
    }
    // The centre of an item in the view's coordinates.
    static QPoint Centre(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    std::function<void()> mBeforeWorldGoes;
};
