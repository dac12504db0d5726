#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/qml/iQmlEngineSource.h"

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class cTestQmlEngineSource : public iQmlEngineSource
{
public:
    QQmlEngine* GetEngine() const override { return mEngine.get(); }
    void ReloadScreenScaling() override { ++mReloads; }

    std::unique_ptr<QQmlEngine> mEngine = std::make_unique<QQmlEngine>();
    int mReloads = 0;
};

class QQuickWidgetWithOwnContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(&mSource);
        sMessages().clear();
        mPreviousHandler = qInstallMessageHandler(&QQuickWidgetWithOwnContextTest::Record);
    }
    void TearDown() override
    {
        qInstallMessageHandler(mPreviousHandler);
        cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
        cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(nullptr);
        cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs);
    }

    QUrl WriteQml(const QString& name, const QByteArray& text)
    {
        QFile file(mFolder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // The page's frame once it shows the orange rectangle at (30, 25).
    static QImage DrawnFrame(QQuickWidget* page)
    {
        QImage frame;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                frame = page->grabFramebuffer();
                return !frame.isNull() && frame.pixelColor(30, 25) == QColor("orange");
            },
            10000));
        return frame;
    }

    static QStringList& sMessages()
    {
        static QStringList messages;
        return messages;
    }
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg)
            sMessages().append(text);
    }

    QTemporaryDir mFolder;
    cTestQmlEngineSource mSource;
    QtMessageHandler mPreviousHandler = nullptr;
};

TEST_F(QQuickWidgetWithOwnContextTest, Pages_RunOnTheSharedEngine_EachWithItsOwnContextProperties)
{
    const QUrl url =
        WriteQml("Page.qml", "import QtQuick 2.12\nItem { width: 10; height: 10; property var seen: pageValue }\n");
    QWidget host;
    cQQuickWidgetWithOwnContext first(&host);
    cQQuickWidgetWithOwnContext second(&host);
    EXPECT_EQ(first.engine(), mSource.mEngine.get());
    EXPECT_EQ(second.engine(), mSource.mEngine.get());
    EXPECT_TRUE(first.testAttribute(Qt::WA_AcceptTouchEvents));

    first.GetPageContext()->setContextProperty("pageValue", 1);
    second.GetPageContext()->setContextProperty("pageValue", 2);
    first.setSource(url);
    second.setSource(url);

    ASSERT_TRUE(first.rootObject());
    ASSERT_TRUE(second.rootObject());
    EXPECT_EQ(first.rootObject()->property("seen").toInt(), 1);
    EXPECT_EQ(second.rootObject()->property("seen").toInt(), 2);
    EXPECT_EQ(first.rootObject()->parent(), &first);
}

TEST_F(QQuickWidgetWithOwnContextTest, GivenContext_IsTheCreatorsAndIsNotOwned)
{
    const QUrl url = WriteQml("Shared.qml", "import QtQuick 2.12\nItem { property string seen: creatorValue }\n");
    auto context = std::make_unique<QQmlContext>(mSource.mEngine->rootContext());
    context->setContextProperty("creatorValue", "from creator");
    {
        cQQuickWidgetWithOwnContext widget(context.get(), nullptr);
        EXPECT_EQ(widget.GetPageContext(), context.get());
        EXPECT_FALSE(widget.testAttribute(Qt::WA_AcceptTouchEvents));
        widget.setSource(url);
        ASSERT_TRUE(widget.rootObject());
        EXPECT_EQ(widget.rootObject()->property("seen").toString(), "from creator");
    }
    EXPECT_TRUE(context->isValid());
}

TEST_F(QQuickWidgetWithOwnContextTest, PageWithErrors_IsReportedAndLeavesTheWidgetEmpty)
{
    const QUrl url = WriteQml("Broken.qml", "import QtQuick 2.12\nItem { width: \n");
    cQQuickWidgetWithOwnContext widget(nullptr);
    widget.setSource(url);
    EXPECT_EQ(widget.rootObject(), nullptr);
    ASSERT_FALSE(sMessages().isEmpty());
    EXPECT_TRUE(sMessages().join('\n').contains("Broken.qml"));
}

TEST_F(QQuickWidgetWithOwnContextTest, Engine_IsCreatedOnFirstUseThroughTheInitialiser)
{
    cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
    static cTestQmlEngineSource* sCreated = nullptr;
    cTestQmlEngineSource lateSource;
    sCreated = &lateSource;
    cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(
        [] { cQQuickWidgetWithOwnContext::SetQmlEngineSource(sCreated); });

    EXPECT_EQ(cQQuickWidgetWithOwnContext::GetQmlEngine(), lateSource.mEngine.get());
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
    EXPECT_EQ(lateSource.mReloads, 1);

    // Without any source the widget still works, on an engine of its own.
    cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
    cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(nullptr);
    cTraceCapture trace;
    cQQuickWidgetWithOwnContext widget(nullptr);
    EXPECT_TRUE(trace.Contains("No shared QML engine"));
    widget.setSource(WriteQml("Alone.qml", "import QtQuick 2.12\nItem {}\n"));
    EXPECT_TRUE(widget.rootObject());
}

// A page that follows the view is laid out once at the view's size when the
// view asks for it; otherwise (or when the view has no size yet) its
// bindings first run at the page's own size, and it is resized after.
TEST_F(QQuickWidgetWithOwnContextTest, BuildAtViewSize_PageBindingsFirstRunAtTheViewsSize)
{
    const QUrl url = WriteQml("Scaled.qml", "import QtQuick 2.12\n"
                                            "Item {\n"
                                            "    implicitWidth: 400; implicitHeight: 300\n"
                                            "    property int layouts: 0\n"
                                            "    property real firstFactor: -1\n"
                                            "    readonly property real factor: width / 400\n"
                                            "    onFactorChanged: layouts++\n"
                                            "    Component.onCompleted: firstFactor = factor\n"
                                            "}\n");
    struct sCase
    {
        bool mAtViewSize;
        QSize mViewSize;
        double mFirstFactor;
        // Times the scale changed, its first value included.
        int mLayouts;
    };
    const sCase cases[] = {
        {true, QSize(200, 150), 0.5, 1},
        {false, QSize(200, 150), 1.0, 2},
        {true, QSize(0, 0), 1.0, 2},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at view size " << c.mAtViewSize << ", view " << c.mViewSize.width());
        cQQuickWidgetWithOwnContext widget(nullptr);
        widget.setResizeMode(QQuickWidget::SizeRootObjectToView);
        widget.SetBuildAtViewSize(c.mAtViewSize);
        widget.resize(c.mViewSize);
        widget.setSource(url);
        ASSERT_TRUE(widget.rootObject());
        EXPECT_DOUBLE_EQ(widget.rootObject()->property("firstFactor").toDouble(), c.mFirstFactor);
        EXPECT_EQ(widget.rootObject()->property("layouts").toInt(), c.mLayouts);
        EXPECT_EQ(widget.rootObject()->width(), c.mViewSize.isEmpty() ? 0.0 : c.mViewSize.width());
    }
}

// A page hidden behind another tab keeps what it draws with for a while (a
// tab switched to and fro shows at once), then gives it back (on OpenGL its
// scene graph, render target and context) and builds it again when shown,
// drawing what it drew before; a page made but never shown builds none.
TEST_F(QQuickWidgetWithOwnContextTest, HiddenPage_HoldsNoSceneGraph_AndDrawsTheSameWhenShownAgain)
{
    const QUrl url = WriteQml("Drawn.qml", "import QtQuick 2.12\n"
                                           "Rectangle {\n"
                                           "    color: \"#203040\"\n"
                                           "    Rectangle { x: 10; y: 12; width: 50; height: 30; color: \"orange\" }\n"
                                           "    Text { x: 70; y: 10; text: \"Page\"; color: \"white\" }\n"
                                           "}\n");
    QWidget host;
    host.resize(160, 80);
    auto* page = new cQQuickWidgetWithOwnContext(&host);
    page->setResizeMode(QQuickWidget::SizeRootObjectToView);
    page->resize(host.size());
    page->setSource(url);
    ASSERT_TRUE(page->rootObject());
    QQuickWindow* window = page->quickWindow();

    // Built ahead in a hidden holder: no context, nothing drawn.
    page->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->openglContext(), nullptr);

    const auto shown = [&] {
        host.show();
        return cPictureWork::Converted(DrawnFrame(page), QImage::Format_ARGB32_Premultiplied);
    };
    const QImage first = shown();
    const bool openGL = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    // Rerun on an X server (tst_GalleryOnOpenGL), it draws with OpenGL.
    EXPECT_EQ(openGL, !qEnvironmentVariableIsEmpty(Gallery::cOpenGLVariable));
    QPointer<QOpenGLContext> context = window->openglContext();
    EXPECT_EQ(bool(context), openGL);

    // Hidden for less than the delay, and shown again: nothing rebuilt.
    host.hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isSceneGraphInitialized());
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(window->openglContext(), context.data());

    cHiddenGiveBack::SetGiveBackDelay(20);
    host.hide();
    if (openGL)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return context.isNull(); }, 10000)) << "the context goes";
        EXPECT_FALSE(window->isSceneGraphInitialized());
        EXPECT_EQ(window->openglContext(), nullptr);
    }
    EXPECT_EQ(page->rootObject()->childItems().size(), 2);

    EXPECT_EQ(shown(), first);
    EXPECT_TRUE(window->isSceneGraphInitialized());
}

// A page on a tab that was never shown is laid out, not drawn, when a picture
// is taken of the tab's holder (a drop shadow around the holder draws it so,
// and sends the pending resizes of every widget in the window): on OpenGL it
// makes no context, frame buffer or frame for it. It draws at its size when
// its tab is shown, and at a size given while it was hidden again.
TEST_F(QQuickWidgetWithOwnContextTest, HiddenPage_LaidOutForAPictureOfItsHolder_MakesNoContextUntilShown)
{
    const QUrl url = WriteQml("Laid.qml", "import QtQuick 2.12\n"
                                          "Rectangle {\n"
                                          "    color: \"#203040\"\n"
                                          "    Rectangle { x: 10; y: 12; width: 50; height: 30; color: \"orange\" }\n"
                                          "}\n");
    cHiddenGiveBack::SetGiveBackDelay(20);
    QWidget host;
    host.resize(160, 80);
    auto* holder = new QWidget(&host);
    holder->resize(host.size());
    auto* tab = new QWidget(holder);
    tab->hide();
    auto* page = new cQQuickWidgetWithOwnContext(tab);
    page->setResizeMode(QQuickWidget::SizeRootObjectToView);
    page->setSource(url);
    ASSERT_TRUE(page->rootObject());
    QQuickWindow* window = page->quickWindow();
    const auto* giveBack = page->findChild<cHiddenGiveBack*>();
    ASSERT_NE(giveBack, nullptr);
    host.show();
    tab->resize(host.size());
    page->resize(host.size());
    EXPECT_FALSE(giveBack->IsPending());

    const QPixmap picture = holder->grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(page->rootObject()->width(), 160.0) << "the page is laid out at its size";
    EXPECT_TRUE(giveBack->IsPending()) << "what the picture made is given back later";
    const bool openGL = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    EXPECT_EQ(openGL, !qEnvironmentVariableIsEmpty(Gallery::cOpenGLVariable));
    if (openGL)
    {
        EXPECT_EQ(window->openglContext(), nullptr) << "a hidden page makes no context for its layout";
        EXPECT_FALSE(window->isSceneGraphInitialized());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !giveBack->IsPending(); }, 10000));

    tab->show();
    EXPECT_EQ(DrawnFrame(page).size(), QSize(160, 80));
    EXPECT_FALSE(giveBack->IsPending()) << "shown, it keeps what it draws with";

    tab->hide();
    page->resize(120, 60);
    EXPECT_FALSE(holder->grab().isNull());
    EXPECT_EQ(page->rootObject()->width(), 120.0) << "laid out at its new size while hidden";
    tab->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->grabFramebuffer().size() == QSize(120, 60); }, 10000))
        << "drawn at its new size when shown";
    EXPECT_EQ(DrawnFrame(page).size(), QSize(120, 60));
}

// What hidden pages let go of is garbage of the engine's script heap: a
// moment after a run of give-backs the engine collects it, unless a page was
// shown within that moment (a screen being shown is not held up); the
// garbage then waits for the next run.
TEST_F(QQuickWidgetWithOwnContextTest, AfterARunOfGiveBacks_TheEngineCollectsItsGarbage_NotRightAfterAPageIsShown)
{
    const QUrl url = WriteQml("Collected.qml", "import QtQuick 2.12\n"
                                               "Rectangle { color: \"orange\" }\n");
    cHiddenGiveBack::SetGiveBackDelay(20);
    int trims = 0;
    cHiddenGiveBack::SetHeapTrim([&trims] { ++trims; });
    QWidget host;
    host.resize(160, 80);
    const auto makePage = [&] {
        auto* page = new cQQuickWidgetWithOwnContext(&host);
        page->setResizeMode(QQuickWidget::SizeRootObjectToView);
        page->resize(host.size());
        page->setSource(url);
        return page;
    };
    cQQuickWidgetWithOwnContext* first = makePage();
    cQQuickWidgetWithOwnContext* second = makePage();
    second->hide();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // An object only the script heap holds.
    const auto garbage = [this] {
        QPointer<QObject> object = new QObject;
        mSource.mEngine->newQObject(object);
        return object;
    };
    const auto trimmed = [&](int count) { return QTest::qWaitFor([&] { return trims >= count; }, 10000); };

    // The first page hidden, the second shown right after it gave back:
    // the run's trim comes within a moment of that showing.
    QPointer<QObject> kept = garbage();
    first->hide();
    const auto* firstGiveBack = first->findChild<cHiddenGiveBack*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firstGiveBack->IsPending(); }, 10000));
    second->show();
    ASSERT_TRUE(trimmed(1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(kept) << "not collected right after a page was shown";

    // The second hidden too, nothing shown since: collected once its run
    // is over.
    second->hide();
    ASSERT_TRUE(trimmed(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept.isNull(); }, 10000)) << "collected after the next run";
    cHiddenGiveBack::SetHeapTrim(nullptr);
}
