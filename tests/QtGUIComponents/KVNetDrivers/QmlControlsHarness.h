#pragma once

// Shared by the tests of the shared QML controls (keys, panels, tabs, lists,
// lamps, popups, knobs, faders, meters, gate graph): the project painter
// behind the "graphicsfactory" image provider at a chosen screen scale, one
// QML view with its engine, a recorder that fails the test on any QML
// warning, touches and drags given as mouse events (with the keys held), a
// picture of the view once its images have loaded, and colour probes on it.

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ControlsTest
{
inline QColor PixelAt(const QImage& image, QPointF at)
{
    return image.pixelColor(at.toPoint());
}

// The colour at a point of a picture, within a tolerance on every channel.
inline testing::AssertionResult ColourAt(const QImage& image, QPointF at, QColor expected, int tolerance = 3)
{
    const QColor actual = PixelAt(image, at);
    if (::ColourProbe::Near(actual, expected, tolerance))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at (" << at.x() << ", " << at.y() << ") " << ::ColourProbe::Describe(actual)
                                       << " expected " << ::ColourProbe::Describe(expected) << " within " << tolerance;
}

// EXPECT_COLOUR_AT(image, point, colour[, tolerance])
#define EXPECT_COLOUR_AT(image, ...) EXPECT_TRUE(::ControlsTest::ColourAt(image, __VA_ARGS__))

// The view, its engine and the painter behind the pictures. Made by the
// fixtures in SetUp (after their router) and gone in TearDown.
class cControlsHarness
{
public:
    cControlsHarness()
    {
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        mScale = cScreenScaling::GetScalingFactor();
        // Fonts keep the scale of their first set-up.
        cProjectFontManager::Init(1.0f);
        UIWorld::UninstallGraphics();
        UIWorld::InstallGraphics();
        mEngine.reset(new QQmlEngine);
        mEngine->setOutputWarningsToStandardError(false);
        mWarnings.reset(new cQmlWarnings(*mEngine));
        mEngine->addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        mView.reset(new QQuickWidget(mEngine.get(), nullptr));
        mView->setClearColor(Qt::black);
        mView->resize(640, 480);
        mView->show();
        mExposed = QTest::qWaitForWindowExposed(mView.get(), cWaitBoundMs);
    }
    ~cControlsHarness()
    {
        mItems.clear();
        mView.reset();
        mEngine.reset();
        Settle();
        const QStringList warnings = mWarnings->mWarnings;
        mWarnings.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        UIWorld::UninstallGraphics();
        cScreenScaling::SetScalingFactor(mScale);
    }
    cControlsHarness(const cControlsHarness&) = delete;
    cControlsHarness& operator=(const cControlsHarness&) = delete;

    // As the program does when the screen changes size: pictures are drawn again at the new scale.
    static void SetProgramScale(double s)
    {
        cScreenScaling::SetScalingFactor(s);
        cGraphicsFactory::Instance()->ClearCache();
        cSwitchImageFactory::Instance()->ClearCache();
    }

    // Lets queued calls, picture loads and repaints run.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static bool NameRegistered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }

    // Creates the QML (which imports what it needs) on the view; null (and a failure) when it does not build.
    QQuickItem* Create(const QString& qml, QPointF at = QPointF())
    {
        QQmlComponent component(mEngine.get());
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/Controls.qml")));
        QObject* object = component.create();
        if (!object)
        {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        QQuickItem* item = qobject_cast<QQuickItem*>(object);
        if (!item)
        {
            ADD_FAILURE() << "not an item";
            delete object;
            return nullptr;
        }
        item->setParentItem(mView->quickWindow()->contentItem());
        item->setPosition(at);
        mItems.emplace_back(item);
        return item;
    }
    // A control from the text of one QML object, with the controls' imports.
    QQuickItem* Make(const QByteArray& body, QPointF at = QPointF())
    {
        return Create(QStringLiteral("import QtQuick 2.12\nimport KVDrivers 1.0\nimport \"qrc:/qml/controls\"\n"
                                     "import \"qrc:/qml/controls/KVNet\"\n") +
                          QString::fromUtf8(body),
                      at);
    }
    // Deletes an item that Create made.
    void Destroy(QQuickItem* item)
    {
        for (std::unique_ptr<QQuickItem>& made : mItems)
            if (made.get() == item)
                made.reset();
    }
    // Deletes every item that Create made.
    void DestroyAll() { mItems.clear(); }
    // The item of that name under root, through the item tree (which holds what repeaters and loaders make).
    static QQuickItem* Find(QQuickItem* root, const char* name)
    {
        QQuickItem* found =
            FindItem(root, [name](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
        EXPECT_TRUE(found) << name;
        return found;
    }
    template<typename F>
    static QQuickItem* FindItem(QQuickItem* root, F matches)
    {
        for (QQuickItem* child : root->childItems())
        {
            if (matches(child))
                return child;
            if (QQuickItem* found = FindItem(child, matches))
                return found;
        }
        return nullptr;
    }
    template<typename F>
    static std::vector<QQuickItem*> FindItems(QQuickItem* root, F matches)
    {
        std::vector<QQuickItem*> found;
        for (QQuickItem* child : root->childItems())
        {
            if (matches(child))
                found.push_back(child);
            const std::vector<QQuickItem*> below = FindItems(child, matches);
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    // Mouse events as a single touch gives them, in view coordinates, with the keys held.
    void Press(QPointF at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, keys);
    }
    void Move(QPointF at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, keys);
    }
    void Release(QPointF at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, keys);
    }
    void Tap(QPointF at)
    {
        Press(at);
        Release(at);
    }
    // Pressed at from, moved there in three steps, released; then what it started has run.
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Press(from, keys);
        for (int step = 1; step <= 3; ++step)
            Move(from + (to - from) * step / 3.0, keys);
        Release(to, keys);
        Settle();
    }
    // The middle of an item in the view, once positioners and lists have laid out (they do when the view draws).
    QPointF Centre(QQuickItem* item)
    {
        Layout();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    void Layout() { mView->grabFramebuffer(); }

    // Until the control says its pictures have come from the image provider.
    static bool Ready(QQuickItem* item)
    {
        return item != nullptr && WaitUntil([item] { return item->property("ready").toBool(); });
    }
    // The view's picture once every image in it has loaded (or failed).
    QImage Picture()
    {
        EXPECT_TRUE(WaitForQuickImages(mView->quickWindow()->contentItem())) << "images still loading";
        Settle();
        return cPictureWork::Converted(mView->grabFramebuffer(), QImage::Format_ARGB32);
    }
    // What deleteLater and QML's destroy() left, deleted now (no event loop runs in the tests).
    static void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The item of that name anywhere in the view, what was destroyed left out; null when none.
    QQuickItem* FindInView(const char* name) const
    {
        DeleteDeferred();
        return FindItem(mView->quickWindow()->contentItem(),
                        [name](QQuickItem* item) { return item->objectName() == QLatin1String(name); });
    }
    // A row of an open list selection popup, laid out.
    static QQuickItem* ListRow(QQuickItem* popup, int index)
    {
        QQuickItem* list = popup->property("listView").value<QQuickItem*>();
        QMetaObject::invokeMethod(list, "forceLayout");
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        EXPECT_TRUE(row) << "row " << index;
        return row;
    }

    QQuickWindow* Window() const { return mView->quickWindow(); }
    // The widget the keys and mouse go to, as in the program.
    QQuickWidget* View() const { return mView.get(); }
    void Resize(int width, int height) { mView->resize(width, height); }
    // What shows where no control draws.
    void SetBackground(QColor colour) { mView->setClearColor(colour); }
    QQmlEngine* Engine() const { return mEngine.get(); }
    bool Exposed() const { return mExposed; }

private:
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers keys)
    {
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), button, buttons, keys);
        QCoreApplication::sendEvent(mView.get(), &event);
    }

    double mScale = 1.0;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<cQmlWarnings> mWarnings;
    std::unique_ptr<QQuickWidget> mView;
    std::vector<std::unique_ptr<QQuickItem>> mItems;
    bool mExposed = false;
};

// A fixture on tBase (a router, or the default audio core) with the view,
// tBackground (0xRRGGBB) where no control draws.
template<typename tBase, unsigned tBackground = 0x000000>
class cControlsFixture : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        mUI.reset(new cControlsHarness);
        ASSERT_TRUE(mUI->Exposed());
        mUI->SetBackground(QColor(QRgb(tBackground)));
    }
    void TearDown() override
    {
        mUI.reset();
        tBase::TearDown();
    }

    std::unique_ptr<cControlsHarness> mUI;
};
} // namespace ControlsTest
