#pragma once

// Shared by the tests of the shared QML keys, panels, tabs, lists, lamps and
// popups: the project painter behind the "graphicsfactory" image provider
// at a chosen screen scale, one QML view with its engine, a recorder that
// fails the test on any QML warning, touches given as mouse events, and a
// picture of the window once every image in it has loaded.

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Graphics/cProjectGraphicsFactory.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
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

#define EXPECT_COLOUR_AT(image, at, colour)                                                                            \
    EXPECT_TRUE(::ColourProbe::Near(::ControlsTest::PixelAt(image, at), colour))                                       \
        << "at (" << (at).x() << ", " << (at).y() << ") "                                                              \
        << ::ColourProbe::Describe(::ControlsTest::PixelAt(image, at)) << " expected "                                 \
        << ::ColourProbe::Describe(colour)

// The window, its engine and the painter behind the pictures. Made by the
// fixtures in SetUp (after their router) and gone in TearDown.
class cControlsHarness
{
public:
    cControlsHarness()
    {
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        mScale = cScreenScaling::GetScalingFactor();
        cProjectFontManager::Init(1.0f);
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mPainter;
        mEngine.reset(new QQmlEngine);
        mEngine->addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider);
        mWarnings.reset(new cQmlWarnings(*mEngine));
        mView.reset(new QQuickWidget(mEngine.get(), nullptr));
        mView->setClearColor(Qt::black);
        mView->resize(640, 480);
        mView->show();
        mExposed = QTest::qWaitForWindowExposed(mView.get());
    }
    ~cControlsHarness()
    {
        mItems.clear();
        mView.reset();
        mEngine.reset();
        QCoreApplication::processEvents();
        const QStringList warnings = mWarnings->mWarnings;
        mWarnings.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cScreenScaling::SetScalingFactor(mScale);
    }

    // As the program does when the screen changes size: pictures are drawn again at the new scale.
    static void SetProgramScale(double s)
    {
        cScreenScaling::SetScalingFactor(s);
        cGraphicsFactory::Instance()->ClearCache();
        cSwitchImageFactory::Instance()->ClearCache();
    }

    // Creates the QML (which imports what it needs) on the window; null (and a failure) when it does not build.
    QQuickItem* Create(const QString& qml)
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
        mItems.emplace_back(item);
        return item;
    }
    // Deletes an item that Create made.
    void Destroy(QQuickItem* item)
    {
        for (std::unique_ptr<QQuickItem>& made : mItems)
            if (made.get() == item)
                made.reset();
    }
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

    // Mouse events as a single touch gives them, in window coordinates.
    void Press(QPointF at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPointF at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Release(QPointF at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Tap(QPointF at)
    {
        Press(at);
        Release(at);
    }
    // The middle of an item in the view, once positioners and lists have laid out (they do when the view draws).
    QPointF Centre(QQuickItem* item)
    {
        Layout();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    void Layout() { mView->grabFramebuffer(); }

    // The window's picture once every image in it has loaded (or failed).
    QImage Picture()
    {
        EXPECT_TRUE(WaitUntil([this] { return ImagesSettled(mView->quickWindow()->contentItem()); }, 10000))
            << "images still loading";
        QCoreApplication::processEvents();
        return mView->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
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
    void Resize(int width, int height) { mView->resize(width, height); }
    QQmlEngine* Engine() const { return mEngine.get(); }
    bool Exposed() const { return mExposed; }

private:
    void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, mView->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(mView.get(), &event);
    }
    // Image status: 1 ready, 2 loading, 3 error.
    static bool ImagesSettled(QQuickItem* item)
    {
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return false;
        for (QQuickItem* child : item->childItems())
            if (!ImagesSettled(child))
                return false;
        return true;
    }

    cProjectGraphicsFactory mPainter;
    double mScale = 1.0;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<cQmlWarnings> mWarnings;
    std::unique_ptr<QQuickWidget> mView;
    std::vector<std::unique_ptr<QQuickItem>> mItems;
    bool mExposed = false;
};
// A fixture on tBase (a router, or the default audio core) with the view.
template<typename tBase>
class cControlsFixture : public tBase
{
protected:
    void SetUp() override
    {
        tBase::SetUp();
        mUI.reset(new cControlsHarness);
        ASSERT_TRUE(mUI->Exposed());
    }
    void TearDown() override
    {
        mUI.reset();
        tBase::TearDown();
    }

    std::unique_ptr<cControlsHarness> mUI;
};
} // namespace ControlsTest
