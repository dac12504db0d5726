#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include "TestSupport/WaitUntil.h"

#include <QImage>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Gives its picture only once the case lets it go: an image asked of it
// stays loading until then.
class cHeldImageProvider : public QQuickImageProvider
{
public:
    cHeldImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        mRelease.acquire();
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        if (size)
            *size = image.size();
        return image;
    }

    QSemaphore mRelease;
};
} // namespace

// The help file's writer looks at a screen once nothing of the screen's own
// is still to come: a popup sliding in, a timer of one of its forms due to
// fire once, an image loading; each until it has ended. What never ends (an
// animation that loops, a timer that repeats) or lies far off does not
// count, nor does anything of a view that is not shown.
TEST(HelpBubbleWriterRest, AScreenHasWorkToComeUntilItsSlidesTimersAndImagesHaveEnded)
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 100, 100);
    window.show();
    const auto workToCome = [&window] { return cHelpBubbleWriter::WorkToCome(&window); };
    EXPECT_FALSE(workToCome());

    auto* slide = new QPropertyAnimation(panel, "pos", panel);
    slide->setDuration(300);
    slide->setEndValue(QPoint(200, 100));
    slide->start();
    EXPECT_TRUE(workToCome());
    ASSERT_TRUE(WaitUntil([&] { return !workToCome(); }));
    EXPECT_EQ(panel->pos(), QPoint(200, 100));
    auto* pulse = new QPropertyAnimation(panel, "pos", panel);
    pulse->setDuration(300);
    pulse->setEndValue(QPoint(0, 0));
    pulse->setLoopCount(-1);
    pulse->start();
    EXPECT_FALSE(workToCome());
    pulse->stop();

    auto* late = new QTimer(panel);
    late->setSingleShot(true);
    late->start(300);
    EXPECT_TRUE(workToCome());
    ASSERT_TRUE(WaitUntil([&] { return !workToCome(); }));
    EXPECT_FALSE(late->isActive());
    auto* repeating = new QTimer(panel);
    repeating->start(50);
    auto* farOff = new QTimer(panel);
    farOff->setSingleShot(true);
    farOff->start(60000);
    EXPECT_FALSE(workToCome());

    auto* view = new QQuickWidget(&window);
    view->setGeometry(0, 150, 200, 100);
    auto* provider = new cHeldImageProvider;
    view->engine()->addImageProvider(QStringLiteral("held"), provider);
    // Its reader is let go, whatever the case found, before the view goes.
    struct sLetGo
    {
        ~sLetGo() { mProvider->mRelease.release(); }
        cHeldImageProvider* mProvider;
    } letGo{provider};
    QQmlComponent component(view->engine());
    component.setData(R"(
        import QtQuick 2.0
        Item { Item { Image { asynchronous: true; source: "image://held/picture" } } }
    )",
                      QUrl());
    std::unique_ptr<QObject> made(component.create(view->rootContext()));
    auto* root = qobject_cast<QQuickItem*>(made.get());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    root->setParentItem(view->quickWindow()->contentItem());
    view->show();
    EXPECT_TRUE(workToCome());
    view->hide();
    EXPECT_FALSE(workToCome());
    view->show();
    provider->mRelease.release();
    ASSERT_TRUE(WaitUntil([&] { return !workToCome(); }));
    auto* image = root->childItems().value(0) ? root->childItems()[0]->childItems().value(0) : nullptr;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->property("status").toInt(), 1);
    made.reset();
}
