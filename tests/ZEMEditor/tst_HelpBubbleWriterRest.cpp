#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include "TestSupport/WaitUntil.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QFile>
#include <QImage>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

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

namespace
{
// A Qt Quick view of that scene in the window, at the place given; false
// when the scene could not be written or made.
bool ShowScene(QWidget& window, const QTemporaryDir& folder, const char* scene, const QRect& place)
{
    const QString path = folder.filePath(QStringLiteral("Scene.qml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scene) < 0)
        return false;
    file.close();
    auto* view = new QQuickWidget(&window);
    view->setGeometry(place);
    view->setSource(QUrl::fromLocalFile(path));
    window.show();
    return view->rootObject() != nullptr;
}
} // namespace

// A control in a Qt Quick view is found where it is drawn: a turned item
// (a meter strip's name on its side) covers its box turned about its middle,
// a scaled one its box scaled; the design units are the window's pixels at
// scaling 1.
TEST(HelpBubbleWriterRest, AQtQuickControlIsFoundWhereItIsDrawn_TurnedOrScaled)
{
    if (cScreenScaling::GetScalingFactor() != 1.0)
        GTEST_SKIP() << "design units are not pixels here";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.resize(400, 300);
    ASSERT_TRUE(ShowScene(window, folder, R"(
            import QtQuick 2.0
            Item {
                width: 300; height: 200
                Item { objectName: "Plain"; x: 10; y: 10; width: 40; height: 20 }
                Item { objectName: "Turned"; x: 50; y: 40; width: 80; height: 20; rotation: 90 }
                Item { x: 150; y: 100
                    Item { objectName: "Scaled"; width: 40; height: 20; scale: 2 } }
            }
        )",
                          QRect(20, 30, 300, 200)));
    const struct
    {
        const char* mName;
        QRect mDrawn;
    } cases[] = {
        {"Plain", QRect(30, 40, 40, 20)},
        // About its middle (90, 50): 20 wide, 80 high.
        {"Turned", QRect(100, 40, 20, 80)},
        // About its middle (170, 110): twice its size.
        {"Scaled", QRect(150, 120, 80, 40)},
    };
    for (const auto& c : cases)
    {
        const std::vector<QRect> places = cHelpBubbleWriter::ControlPlaces(&window, &window, c.mName);
        ASSERT_EQ(places.size(), 1u) << c.mName;
        const auto text = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                   std::to_string(r.height());
        };
        EXPECT_EQ(text(places.front()), text(c.mDrawn)) << c.mName;
    }
}

// A row of a Qt Quick list scrolled out of its viewport shows nowhere: its
// controls are not found there (the rows of a list of sends below its end,
// under the area beside it). One half in view, or in a list that does not
// clip, is found as before.
TEST(HelpBubbleWriterRest, AQtQuickControlOutsideItsClippingViewportIsNotFound)
{
    if (cScreenScaling::GetScalingFactor() != 1.0)
        GTEST_SKIP() << "design units are not pixels here";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    window.resize(400, 500);
    ASSERT_TRUE(ShowScene(window, folder, R"(
            import QtQuick 2.0
            Item {
                width: 300; height: 400
                Flickable {
                    width: 100; height: 150; clip: true; contentHeight: 400
                    Column {
                        Repeater { model: 4
                            Item { width: 100; height: 100
                                Item { objectName: "Knob"; y: 20; width: 40; height: 40 } } }
                    }
                }
                Flickable {
                    x: 150; width: 100; height: 150; contentHeight: 400
                    Column {
                        Repeater { model: 4
                            Item { width: 100; height: 100
                                Item { objectName: "Open"; y: 20; width: 40; height: 40 } } }
                    }
                }
            }
        )",
                          QRect(0, 0, 300, 400)));
    // The first row whole, the second's knob (at 120..160) half in view; the
    // third's and fourth's below the viewport's end.
    const std::vector<QRect> clipped = cHelpBubbleWriter::ControlPlaces(&window, &window, "Knob");
    ASSERT_EQ(clipped.size(), 2u);
    EXPECT_EQ(clipped[0], QRect(0, 20, 40, 40));
    EXPECT_EQ(clipped[1], QRect(0, 120, 40, 40));
    EXPECT_EQ(cHelpBubbleWriter::ControlPlaces(&window, &window, "Open").size(), 4u);
}
