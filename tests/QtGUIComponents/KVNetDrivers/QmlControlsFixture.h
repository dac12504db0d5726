#pragma once

// The shared QML controls in a window of their own on a fresh engine with
// the graphics factory's image provider, the project's painter behind it
// at a chosen screen scale, mouse events with modifiers, and every QML
// warning collected: a test that leaves one fails.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class cStandInRotaryManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Hardware Rotary"; }
};

class QmlControlsFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        UseScale(1.0);
        mEngine.reset(new QQmlEngine);
        mEngine->setOutputWarningsToStandardError(false);
        mWarnings.reset(new cQmlWarnings(*mEngine));
        mEngine->addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        mWindow.reset(new QQuickWindow);
        mWindow->setColor(QColor(96, 96, 96));
    }
    void TearDown() override
    {
        mItems.clear();
        mWindow.reset();
        mEngine.reset();
        const QStringList warnings = mWarnings->mWarnings;
        mWarnings.reset();
        UninstallProjectGraphics();
        cScreenScaling::SetScalingFactor(1.0);
        cFontManager::Init(1.0f);
        Settle();
        cRouterFixture::TearDown();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }

    // Lets queued calls, picture loads and repaints run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Delivers the router's queue, then the queued Qt calls.
    static void Deliver()
    {
        Pump();
        Settle();
    }
    static bool NameRegistered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }

    // The program's scaling, with a fresh cache that draws at it.
    static void UseScale(double scale)
    {
        cScreenScaling::SetScalingFactor(scale);
        cFontManager::Init(static_cast<float>(scale));
        UninstallProjectGraphics();
        InstallProjectGraphics();
    }

    // A control made from QML text, placed at a point of the window.
    QQuickItem* Make(const QByteArray& body, QPointF at = QPointF())
    {
        QQmlComponent component(mEngine.get());
        component.setData("import QtQuick 2.12\nimport KVDrivers 1.0\nimport \"qrc:/qml/controls\"\n"
                          "import \"qrc:/qml/controls/KVNet\"\n" +
                              body,
                          QUrl(QStringLiteral("qrc:/test/Control.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (item == nullptr)
        {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        item->setParentItem(mWindow->contentItem());
        item->setPosition(at);
        mItems.emplace_back(item);
        return item;
    }
    void Show(QSize size)
    {
        mWindow->resize(size);
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
    }
    // Until the control's pictures have come from the image provider.
    static bool Ready(QQuickItem* item)
    {
        return item != nullptr && WaitUntil([item] { return item->property("ready").toBool(); });
    }
    QImage Grab()
    {
        // The offscreen platform keeps what was last drawn: draw a frame first.
        Settle();
        int frames = 0;
        const QMetaObject::Connection counting =
            QObject::connect(mWindow.get(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        mWindow->update();
        const bool drawn = WaitUntil([&frames] { return frames > 0; });
        QObject::disconnect(counting);
        EXPECT_TRUE(drawn) << "no frame was drawn";
        return mWindow->screen()->grabWindow(mWindow->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QColor PixelAt(int x, int y) { return Grab().pixelColor(x, y); }

    void Mouse(QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, mWindow->mapToGlobal(at.toPoint()), button, held, modifiers);
        QCoreApplication::sendEvent(mWindow.get(), &event);
    }
    // Pressed at from, moved there in three steps, released.
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, from, modifiers);
        for (int step = 1; step <= 3; ++step)
            Mouse(QEvent::MouseMove, from + (to - from) * step / 3.0, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, modifiers);
        Settle();
    }
    void Tap(QPointF at) { Drag(at, at); }

    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QQuickWindow> mWindow;
    std::vector<std::unique_ptr<QQuickItem>> mItems;
    std::unique_ptr<cQmlWarnings> mWarnings;
};

#define EXPECT_COLOUR_AT(image, x, y, colour)                                                                          \
    EXPECT_TRUE(::ColourProbe::Near((image).pixelColor(x, y), colour, 6))                                              \
        << "at (" << (x) << ", " << (y) << ") " << ::ColourProbe::Describe((image).pixelColor(x, y)) << " expected "   \
        << ::ColourProbe::Describe(colour)
