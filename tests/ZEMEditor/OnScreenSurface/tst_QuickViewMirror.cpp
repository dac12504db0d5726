#include "ZEMEditor/OnScreenSurface/cQuickViewMirror.h"

#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/qml/iQmlEngineSource.h"

#include "SceneFrames.h"
#include "TestSupport/GalleryImages.h"

#include <QFile>
#include <QOpenGLContext>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class cMirrorEngineSource : public iQmlEngineSource
{
public:
    QQmlEngine* GetEngine() const override { return mEngine.get(); }
    void ReloadScreenScaling() override {}

    std::unique_ptr<QQmlEngine> mEngine = std::make_unique<QQmlEngine>();
};

// Two halves, each taking clicks: the left red, the right a blue band over
// a green one, its top band turning orange when pressed.
constexpr char cHalvesQml[] = "import QtQuick 2.12\n"
                              "Item {\n"
                              "    property int leftClicks: 0\n"
                              "    property int rightClicks: 0\n"
                              "    property alias topColour: top.color\n"
                              "    Rectangle { width: 60; height: 60; color: \"red\"\n"
                              "        MouseArea { anchors.fill: parent; onClicked: ++leftClicks } }\n"
                              "    Rectangle { id: top; x: 60; width: 60; height: 30; color: \"#2040c0\" }\n"
                              "    Rectangle { x: 60; y: 30; width: 60; height: 30; color: \"#20c040\" }\n"
                              "    MouseArea { x: 60; width: 60; height: 60\n"
                              "        onPressed: top.color = \"orange\"; onClicked: ++rightClicks }\n"
                              "}\n";
} // namespace

class QuickViewMirror : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(&mSource);
    }
    void TearDown() override
    {
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
        cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs);
    }

    // Whether the copy comes to show the top band in that colour over the
    // green one, within the bound.
    static bool Shows(const cQuickViewMirror& mirror, const QColor& top)
    {
        return QTest::qWaitFor(
            [&] {
                const QImage& picture = mirror.Picture();
                return !picture.isNull() && picture.pixelColor(10, 10) == top &&
                       picture.pixelColor(10, 45) == QColor("#20c040");
            },
            20000);
    }

    QTemporaryDir mFolder;
    cMirrorEngineSource mSource;
};

// The copy shows the view's right half the right way up, follows each frame
// the view draws and makes none of its own while nothing changes (taking the
// picture of a view drawn by software draws a frame, which must not ask for
// another picture), hands its presses to the right half (not the left the
// view shows), and after the view, hidden for a while, gave back its context and
// scene graph, follows its frames again once shown.
TEST_F(QuickViewMirror, ShowsTheViewsPart_FollowsItsFrames_AndHandsItsPressesToThatPart)
{
    QFile file(mFolder.filePath(QStringLiteral("Halves.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cHalvesQml);
    file.close();

    QWidget host;
    host.resize(160, 60);
    auto* clip = new QWidget(&host);
    clip->setFixedSize(60, 60);
    auto* view = new cQQuickWidgetWithOwnContext(clip);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setFixedSize(120, 60);
    view->setSource(QUrl::fromLocalFile(file.fileName()));
    QQuickItem* root = view->rootObject();
    ASSERT_TRUE(root);
    cQuickViewMirror mirror(view, QRect(60, 0, 60, 60), &host);
    mirror.move(100, 0);
    host.show();

    EXPECT_TRUE(Shows(mirror, QColor("#2040c0")));
    QQuickWindow* window = view->quickWindow();
    const bool openGL = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    // Rerun on an X server (tst_GalleryOnOpenGL), it copies an OpenGL frame.
    EXPECT_EQ(openGL, !qEnvironmentVariableIsEmpty(Gallery::cOpenGLVariable));
    EXPECT_EQ(FramesWhileIdle(window), 0);

    QTest::mouseClick(&mirror, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(root->property("rightClicks").toInt(), 1);
    EXPECT_EQ(root->property("leftClicks").toInt(), 0);
    EXPECT_TRUE(Shows(mirror, QColor("orange")));

    QPointer<QOpenGLContext> context = window->openglContext();
    cHiddenGiveBack::SetGiveBackDelay(20);
    host.hide();
    if (openGL)
        EXPECT_TRUE(QTest::qWaitFor([&] { return context.isNull(); }, 20000)) << "the view gives back its context";
    root->setProperty("topColour", QColor("purple"));
    host.show();
    EXPECT_TRUE(Shows(mirror, QColor("purple")));
}
