#include "QtGUIComponents/KVNetDrivers/QmlControlsHarness.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"
#include "ZEMEditor/OnScreenSurface/iTouchScreenHost.h"
#include "SceneFrames.h"
#include "TouchScreenHostStandIn.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
// A dialog that paints itself in one colour.
class cPaintedDialog : public QWidget
{
public:
    explicit cPaintedDialog(QWidget* parent)
        : QWidget(parent)
    {
    }
    // As a widget does whose look changes: it paints again.
    void SetColour(const QColor& colour)
    {
        mColour = colour;
        update();
    }

protected:
    QColor mColour = Qt::darkCyan;

    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), mColour); }
};

class TouchScreenItems : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mData.IsValid());
        static const bool registered =
            (cTouchScreenImageCopy::RegisterQmlType(), cUserInterfaceDialogWrapper::RegisterQmlType(), true);
        (void)registered;
        mHarness.reset(new ControlsTest::cControlsHarness);
        mMainWindow.reset(new QWidget);
        mMainWindow->resize(800, 600);
        mDialog = new cPaintedDialog(mMainWindow.get());
        mDialog->resize(256, 192);
        mMainWindow->show();
        mHost.mMainWindow = mMainWindow.get();
        mHost.mDialog = mDialog;
        iTouchScreenHost::Install(&mHost);
    }
    void TearDown() override
    {
        mHarness.reset();
        iTouchScreenHost::Install(nullptr);
        mWindow.reset();
        mMainWindow.reset();
        cRouterFixture::TearDown();
    }
    template<typename T>
    T* Make(const char* type, const char* body = "")
    {
        return qobject_cast<T*>(mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport KVQml 1.0\n%1 { %2 }\n")
                                                     .arg(QLatin1String(type), QLatin1String(body))));
    }
    // An opaque view over the whole main window, as the main window's QML view.
    void CoverWithView(QWidget* view)
    {
        view->setAttribute(Qt::WA_OpaquePaintEvent);
        view->setGeometry(mMainWindow->rect());
        view->show();
    }
    // The placeholder hidden (the thumbnail small): the dialog lowered under
    // the main window's QML view; null members when they could not be made.
    struct sLowered
    {
        cUserInterfaceDialogWrapper* mWrapper = nullptr;
        cTouchScreenImageCopy* mThumbnail = nullptr;
    };
    sLowered LowerUnderTheView()
    {
        CoverWithView(new QQuickWidget(mMainWindow.get()));
        sLowered lowered{Make<cUserInterfaceDialogWrapper>("UserInterfaceDialogWrapper", "width: 256; height: 192"),
                         Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96")};
        if (lowered.mWrapper)
            lowered.mWrapper->setVisible(false);
        return lowered;
    }
    QString StoredState() const { return QSettings().value(QStringLiteral("TouchScreenState")).toString(); }
    // The view as it is on screen: its scene with the widgets over it.
    QImage OnScreen() const { return mHarness->View()->grab().toImage(); }

    cTemporaryDataRoot mData;
    std::unique_ptr<ControlsTest::cControlsHarness> mHarness;
    cTouchScreenHostStandIn mHost;
    std::unique_ptr<QWidget> mMainWindow;
    cPaintedDialog* mDialog = nullptr;
    std::unique_ptr<QWidget> mWindow;
};
} // namespace

TEST_F(TouchScreenItems, TheThumbnailStateIsKeptAcrossRuns_AWindowedTouchScreenStartsSmall)
{
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->state(), QStringLiteral("small")); // nothing stored
    thumbnail->setState(QStringLiteral("large"));
    mHarness->DestroyAll();
    EXPECT_EQ(StoredState(), QStringLiteral("large"));

    thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy");
    EXPECT_EQ(thumbnail->state(), QStringLiteral("large"));
    mHarness->DestroyAll();

    mHost.mWindowed = true;
    thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy");
    EXPECT_EQ(thumbnail->state(), QStringLiteral("small"));
}

TEST_F(TouchScreenItems, TheThumbnailPaintsTheScaledDialog_AndKeepsTheLastPictureWhileItIsHidden)
{
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    thumbnail->setPosition(QPointF(10, 10));
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Picture().size() == QSize(128, 96); }));
    QImage picture = OnScreen();
    EXPECT_COLOUR_AT(picture, QPointF(70, 60), QColor(Qt::darkCyan));
    EXPECT_TRUE(Gallery::Save(picture.copy(0, 0, 148, 116), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("Thumbnail_small")));

    // Hidden dialog: no new grab, the old picture stays.
    mDialog->SetColour(Qt::darkMagenta);
    mDialog->hide();
    thumbnail->UpdateImage();
    picture = OnScreen();
    EXPECT_COLOUR_AT(picture, QPointF(70, 60), QColor(Qt::darkCyan));

    // Shown again: the next visibility change grabs at once.
    mDialog->show();
    thumbnail->setVisible(false);
    thumbnail->setVisible(true);
    picture = OnScreen();
    EXPECT_COLOUR_AT(picture, QPointF(70, 60), QColor(Qt::darkMagenta));

    // Without a program nothing is grabbed either.
    iTouchScreenHost::Install(nullptr);
    mDialog->SetColour(Qt::darkYellow);
    thumbnail->UpdateImage();
    picture = OnScreen();
    EXPECT_COLOUR_AT(picture, QPointF(70, 60), QColor(Qt::darkMagenta));
}

// The thumbnail refreshes once a second while it is visible, and not at all while it is hidden.
TEST_F(TouchScreenItems, TheThumbnailsRefreshStopsWhileItIsHidden)
{
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    const QList<QTimer*> timers = thumbnail->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    const QTimer* refresh = timers.first();
    EXPECT_TRUE(refresh->isActive());
    EXPECT_EQ(refresh->interval(), 1000);
    thumbnail->setVisible(false);
    EXPECT_FALSE(refresh->isActive());
    thumbnail->setVisible(true);
    EXPECT_TRUE(refresh->isActive());
}

// On OpenGL a frame-buffer target would paint the thumbnail with the
// driver's painting engine, which compiles and keeps its own set of shaders
// for the view's context: megabytes for a picture redrawn at most once a
// second. The thumbnail paints into a picture, and keeps one copy of it.
TEST_F(TouchScreenItems, TheThumbnailPaintsIntoAPicture_NotWithTheGraphicsDriversPaintingEngine)
{
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->renderTarget(), QQuickPaintedItem::Image);
}

TEST_F(TouchScreenItems, AnUnchangedDialogDrawsNoFrame_AChangedOneIsOnScreenWithinTheSecond)
{
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Picture().size() == QSize(128, 96); }, 20000));
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);

    mDialog->SetColour(Qt::darkMagenta);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return thumbnail->Picture().pixelColor(64, 48) == QColor(Qt::darkMagenta) &&
                   OnScreen().pixelColor(64, 48) == QColor(Qt::darkMagenta);
        },
        20000));

    // A widget on the dialog that paints anew is in the next picture too.
    auto* patch = new cPaintedDialog(mDialog);
    patch->setGeometry(0, 0, mDialog->width() / 2, mDialog->height() / 2);
    patch->show();
    patch->SetColour(Qt::darkRed);
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Picture().pixelColor(10, 10) == QColor(Qt::darkRed); }, 20000));
}

// In the main window the dialog lies under the view, which paints all of
// its area: Qt paints nothing of the dialog there, and the thumbnail still
// follows what the dialog shows, refreshed within its second.
TEST_F(TouchScreenItems, ACoveredDialogsChangeIsInTheThumbnailWithinTheSecond)
{
    CoverWithView(new QWidget(mMainWindow.get()));
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Picture().size() == QSize(128, 96); }, 20000));
    ASSERT_EQ(thumbnail->Picture().pixelColor(64, 48), QColor(Qt::darkCyan));

    mDialog->SetColour(Qt::darkMagenta);
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Picture().pixelColor(64, 48) == QColor(Qt::darkMagenta); }, 20000));
    // Unchanged, it costs the scene no frame.
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);
}

namespace
{
// A QML view filled with one colour, as a screen's page is; it counts the
// frames its scene draws.
class cColouredView : public QQuickWidget
{
public:
    cColouredView(const QTemporaryDir& folder, const char* colour, QWidget* parent)
        : QQuickWidget(parent)
    {
        const QString path = folder.filePath(QStringLiteral("%1.qml").arg(QLatin1String(colour)));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("import QtQuick 2.12\nRectangle { color: \"") + colour + "\" }\n");
        file.close();
        setResizeMode(QQuickWidget::SizeRootObjectToView);
        QObject::connect(
            quickWindow(), &QQuickWindow::afterRendering, this, [this] { ++mFrames; }, Qt::DirectConnection);
        setSource(QUrl::fromLocalFile(path));
    }
    std::atomic<int> mFrames{0};
};
} // namespace

// The copy of the dialog costs only what the dialog shows: the QML views of a
// screen built ahead, hidden in the dialog, and a hidden view elsewhere in the
// main window get no size, no frame buffer and no frame from it; once the dialog shows
// the screen, the screen is sized and drawn as any, and the copy shows it.
TEST_F(TouchScreenItems, TheCopyLeavesHiddenScreensUndrawn_AndShowsWhatTheDialogShows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // As QML names them.
    const QColor pageRed(QStringLiteral("darkred"));
    const QColor pageGreen(QStringLiteral("darkgreen"));
    // The dialog's shown page over its top-left quarter, its own paint elsewhere.
    auto* shown = new cColouredView(folder, "darkred", mDialog);
    shown->setGeometry(0, 0, 128, 96);
    shown->show();
    // A screen built ahead: a form with its page in a holder, hidden in the dialog.
    auto* form = new cFormBase(nullptr);
    auto* page = new cColouredView(folder, "darkgreen", form);
    page->setGeometry(0, 0, 256, 192);
    QPointer<cFormHolder> holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(256, 192));
    cScreensAhead ahead(
        nullptr, {TFT_STATE_ROUTING}, [](eTFTSwitchStates) { return false; },
        [&](eTFTSwitchStates) { return holder.data(); }, mDialog, [] { return false; });
    ahead.SetQuietMs(0);
    ahead.Start();
    ASSERT_TRUE(WaitUntil([&] { return ahead.IsDone(); }));
    ASSERT_EQ(holder->parentWidget(), mDialog);
    ASSERT_TRUE(holder->isHidden());
    // A hidden view of the main window's own, outside the dialog.
    auto* elsewhere = new cColouredView(folder, "darkblue", mMainWindow.get());
    elsewhere->setGeometry(300, 0, 100, 100);
    elsewhere->hide();
    QCoreApplication::processEvents();

    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    const auto copyAt = [&](int x, int y) { return thumbnail->Picture().pixelColor(x, y); };
    ASSERT_TRUE(WaitUntil([&] { return !thumbnail->Picture().isNull() && copyAt(20, 20) == pageRed; }, 20000));
    EXPECT_EQ(copyAt(100, 70), QColor(Qt::darkCyan));
    // A change makes a copy again.
    mDialog->SetColour(Qt::darkMagenta);
    ASSERT_TRUE(WaitUntil([&] { return copyAt(100, 70) == QColor(Qt::darkMagenta); }, 20000));
    EXPECT_EQ(copyAt(20, 20), pageRed);

    for (cColouredView* hidden : {page, elsewhere})
    {
        EXPECT_EQ(hidden->mFrames, 0) << hidden->source().fileName().toStdString();
        EXPECT_TRUE(hidden->testAttribute(Qt::WA_PendingResizeEvent)) << hidden->source().fileName().toStdString();
    }
    // The screen's own widgets are laid out and sized ahead, so that its first
    // showing only draws; its QML views wait above, unsized, as sizing one
    // makes it draw.
    EXPECT_FALSE(holder->testAttribute(Qt::WA_PendingResizeEvent));

    // The dialog shows the screen: it is sized and drawn, and the copy shows it.
    holder->show();
    holder->raise();
    EXPECT_TRUE(WaitUntil([&] { return page->mFrames > 0 && page->size() == QSize(256, 192); }, 20000));
    EXPECT_TRUE(WaitUntil([&] { return copyAt(20, 20) == pageGreen && copyAt(100, 70) == pageGreen; }, 20000));
    EXPECT_EQ(elsewhere->mFrames, 0);
}

TEST_F(TouchScreenItems, TheDialogFollowsThePlaceholder_IsRaisedWhileItShows_AndIsLeftAloneWhenWindowed)
{
    QWidget* overlay = new QWidget(mMainWindow.get()); // stands for the QML view
    overlay->show();
    mDialog->lower();
    auto* wrapper = Make<cUserInterfaceDialogWrapper>("UserInterfaceDialogWrapper", "width: 200.9; height: 150");
    ASSERT_TRUE(wrapper);
    wrapper->setPosition(QPointF(30.7, 40.2));
    const auto onTop = [&] { return mMainWindow->children().last() == mDialog; };
    EXPECT_TRUE(onTop()); // raised at construction while visible
    wrapper->setX(50.6);  // moving follows
    EXPECT_EQ(mDialog->geometry(), QRect(50, 40, 200, 150));

    wrapper->setVisible(false);
    EXPECT_EQ(mMainWindow->children().first(), mDialog);
    wrapper->setVisible(true);
    EXPECT_TRUE(onTop());

    // A new dialog takes the placeholder's place when the program announces it.
    auto* replacement = new cPaintedDialog(mMainWindow.get());
    mHost.mDialog = replacement;
    emit mHost.UserInterfaceDialogChanged();
    EXPECT_EQ(replacement->geometry(), QRect(50, 40, 200, 150));

    mHost.mWindowed = true;
    wrapper->setY(90);
    wrapper->setVisible(false);
    EXPECT_EQ(replacement->geometry(), QRect(50, 40, 200, 150));
    EXPECT_EQ(mMainWindow->children().last(), replacement);
}

// The dialog over the view reaches the screen by its own paints, which the
// window shows over the scene's last frame: the scene is not drawn for it,
// neither while it rests nor while it changes (its clock's seconds).
TEST_F(TouchScreenItems, TheDialogOverThePlaceholderCostsTheSceneNoFrame)
{
    auto* wrapper = Make<cUserInterfaceDialogWrapper>("UserInterfaceDialogWrapper", "width: 256; height: 192");
    ASSERT_TRUE(wrapper);
    auto* label = new QLabel(QStringLiteral("0"), mDialog);
    label->show();
    QTimer seconds;
    int second = 0;
    QObject::connect(&seconds, &QTimer::timeout, label, [&] { label->setText(QString::number(++second % 60)); });
    cEventCounter painted(label, QEvent::Paint);
    seconds.start(1000);
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);
    EXPECT_GE(painted.mCount, 1) << "the dialog did not paint its changes";
}

// Lowered under the view (the thumbnail small, or another tab shown), the
// dialog lies wholly under an opaque scene: its changes reach no pixel of its
// window, so they ask the window for no repaint, each of which would have the
// whole window composed again with the scene. The thumbnail's picture still
// follows them; raised again, the dialog's changes reach the window at once.
TEST_F(TouchScreenItems, ALoweredDialogsChangesAskItsWindowForNoRepaint_TheThumbnailStillFollowsThem)
{
    const sLowered lowered = LowerUnderTheView();
    cUserInterfaceDialogWrapper* wrapper = lowered.mWrapper;
    cTouchScreenImageCopy* thumbnail = lowered.mThumbnail;
    ASSERT_TRUE(wrapper && thumbnail);
    ASSERT_EQ(mMainWindow->children().first(), mDialog);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    cEventCounter repaints(mMainWindow.get(), QEvent::UpdateRequest);
    mDialog->SetColour(Qt::darkMagenta);
    auto* label = new QLabel(QStringLiteral("12:00:00"), mDialog);
    label->show();
    label->setText(QStringLiteral("12:00:01"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints.mCount, 0);
    auto* child = new cPaintedDialog(mDialog);
    child->setGeometry(0, 0, 64, 48);
    child->show();
    child->SetColour(Qt::darkBlue);
    thumbnail->UpdateImage();
    EXPECT_EQ(repaints.mCount, 0);
    EXPECT_EQ(thumbnail->Picture().pixelColor(120, 90), QColor(Qt::darkMagenta));
    EXPECT_EQ(thumbnail->Picture().pixelColor(10, 10), QColor(Qt::darkBlue));
    // The grab let the dialog's widgets paint for the picture alone.
    child->SetColour(Qt::darkRed);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints.mCount, 0);
    thumbnail->UpdateImage();
    EXPECT_EQ(thumbnail->Picture().pixelColor(10, 10), QColor(Qt::darkRed));

    // A dialog the program makes anew while the placeholder is hidden lies
    // under the view in the same way.
    auto* replacement = new cPaintedDialog(mMainWindow.get());
    replacement->resize(256, 192);
    replacement->show();
    mHost.mDialog = replacement;
    emit mHost.UserInterfaceDialogChanged();
    replacement->lower();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    repaints.mCount = 0;
    replacement->SetColour(Qt::darkYellow);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints.mCount, 0);

    wrapper->setVisible(true);
    ASSERT_EQ(mMainWindow->children().last(), replacement);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    repaints.mCount = 0;
    replacement->SetColour(Qt::darkGreen);
    EXPECT_TRUE(WaitUntil([&] { return repaints.mCount > 0; }, 20000));
    const QPoint middle = replacement->geometry().center();
    EXPECT_EQ(mMainWindow->grab().toImage().pixelColor(middle), QColor(Qt::darkGreen));
}

// The placeholder inside a page that a layout moves (a tab's page placed
// under its tab bar): the dialog follows the page's moves, and those of a
// new page the placeholder is put in.
TEST_F(TouchScreenItems, TheDialogFollowsThePlaceholderWhenAnItemItLiesInMoves)
{
    auto* page = qobject_cast<QQuickItem*>(
        mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport KVQml 1.0\n"
                                        "Item { Item { objectName: \"inner\"; x: 5; UserInterfaceDialogWrapper {"
                                        " objectName: \"wrapper\"; x: 20; y: 10; width: 200; height: 150 } } }\n")));
    ASSERT_TRUE(page);
    auto* inner = page->findChild<QQuickItem*>(QStringLiteral("inner"));
    auto* wrapper = page->findChild<QQuickItem*>(QStringLiteral("wrapper"));
    ASSERT_TRUE(inner && wrapper);
    const QPoint start = mDialog->pos();

    page->setY(43);
    EXPECT_EQ(mDialog->geometry(), QRect(start.x(), 53, 200, 150));
    inner->setX(15);
    EXPECT_EQ(mDialog->geometry(), QRect(page->x() + 35, 53, 200, 150));

    // Moved into another item: it follows that one, no longer the old.
    QQuickItem other(page);
    other.setPosition(QPointF(100, 200));
    wrapper->setParentItem(&other);
    EXPECT_EQ(mDialog->pos(), QPoint(int(page->x()) + 120, 253));
    inner->setX(60);
    EXPECT_EQ(mDialog->pos(), QPoint(int(page->x()) + 120, 253));
    other.setY(300);
    EXPECT_EQ(mDialog->pos(), QPoint(int(page->x()) + 120, 353));
    wrapper->setParentItem(inner);
}

TEST_F(TouchScreenItems, TheWindowedTouchScreenComesForward)
{
    auto* wrapper = Make<cUserInterfaceDialogWrapper>("UserInterfaceDialogWrapper");
    ASSERT_TRUE(wrapper);
    mWindow.reset(new QWidget);
    mHost.mWindow = mWindow.get();

    wrapper->showWindowedTouchScreen(); // not windowed: nothing
    EXPECT_FALSE(mWindow->isVisible());

    mHost.mWindowed = true;
    mMainWindow->showFullScreen();
    wrapper->showWindowedTouchScreen();
    EXPECT_TRUE(mWindow->isVisible());
    EXPECT_TRUE(mWindow->windowState() & Qt::WindowFullScreen);
    wrapper->showWindowedTouchScreen(); // already shown full screen: stays so
    EXPECT_TRUE(mWindow->windowState() & Qt::WindowFullScreen);

    mWindow->hide();
    mMainWindow->showNormal();
    mWindow->setWindowState(Qt::WindowNoState);
    wrapper->showWindowedTouchScreen();
    EXPECT_TRUE(mWindow->isVisible());
    EXPECT_FALSE(mWindow->windowState() & Qt::WindowFullScreen);
}

// A touch screen in its own window changes (its clock's seconds): the
// thumbnail's new pictures reach the screen over the view without a frame
// of the view's scene, and clicks on it still go to the view. Once
// something of the scene lies over the thumbnail, or the touch screen is
// back in the main window, the scene draws the latest picture itself.
TEST_F(TouchScreenItems, AWindowedTouchScreensChangesCostTheSceneNoFrame_UntilTheSceneCoversTheThumbnail)
{
    mHost.mWindowed = true;
    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    thumbnail->setPosition(QPointF(10, 10));
    int second = 0;
    QTimer seconds;
    QObject::connect(&seconds, &QTimer::timeout, mDialog,
                     [&] { mDialog->SetColour(++second % 2 ? Qt::darkMagenta : Qt::darkYellow); });
    seconds.start(1000);
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Picture().size() == QSize(128, 96) && second > 0; }, 20000));
    EXPECT_EQ(FramesWhileIdle(mHarness->Window(), 3000), 0);
    EXPECT_GE(second, 3) << "the dialog did not change";
    seconds.stop();
    ASSERT_TRUE(thumbnail->Pane());
    EXPECT_EQ(thumbnail->Pane()->geometry(), QRect(10, 10, 128, 96));
    EXPECT_EQ(mHarness->View()->childAt(74, 58), nullptr) << "the pane takes the view's clicks";

    // What the dialog shows next is on screen within the second.
    const auto onScreenAt = [&](int x, int y) { return mHarness->View()->grab().toImage().pixelColor(x, y); };
    mDialog->SetColour(Qt::darkRed);
    EXPECT_TRUE(WaitUntil([&] { return onScreenAt(74, 58) == QColor(Qt::darkRed); }, 20000));

    // Covered in part by the scene: the scene draws the latest picture.
    QQuickItem* cover = Make<QQuickItem>("Rectangle", "width: 60; height: 60; color: \"black\"");
    ASSERT_TRUE(cover);
    cover->setPosition(QPointF(100, 80));
    EXPECT_TRUE(WaitUntil([&] { return !thumbnail->Pane(); }, 20000));
    QImage picture = mHarness->Picture();
    EXPECT_COLOUR_AT(picture, QPointF(40, 40), QColor(Qt::darkRed));
    EXPECT_COLOUR_AT(picture, QPointF(120, 100), QColor(Qt::black));
    mDialog->SetColour(Qt::darkGreen);
    EXPECT_TRUE(WaitUntil([&] { return mHarness->Picture().pixelColor(40, 40) == QColor(Qt::darkGreen); }, 20000));

    // Uncovered, the pane shows again, and so it does with the touch screen
    // back in the main window.
    cover->setVisible(false);
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr; }, 20000));
    mDialog->SetColour(Qt::darkBlue);
    EXPECT_TRUE(WaitUntil([&] { return onScreenAt(74, 58) == QColor(Qt::darkBlue); }, 20000));
    mHost.mWindowed = false;
    mDialog->SetColour(Qt::darkGray);
    EXPECT_TRUE(WaitUntil([&] { return onScreenAt(74, 58) == QColor(Qt::darkGray); }, 20000));
    EXPECT_TRUE(thumbnail->Pane());
}

// Where the scene does not draw the thumbnail whole, opaque and one to one
// at whole pixels, or a widget lies over it, the pane steps aside at once
// and the scene draws the latest picture; where nothing stands in the way
// the pane shows. The same in the main window and windowed.
TEST_F(TouchScreenItems, ThePaneStepsAsideWhereTheSceneDrawsTheThumbnailOtherwise_OrAWidgetCoversIt)
{
    struct sCase
    {
        const char* mName;
        // The item holding the thumbnail (named "thumbnail"), at (10, 10).
        const char* mHolder;
        bool mPaneShows;
    };
    const sCase cases[] = {
        {"plain", "Item { width: 200; height: 200; %1 }", true},
        {"in a clip it fits", "Item { clip: true; width: 200; height: 200; %1 }", true},
        {"clipped", "Item { clip: true; width: 100; height: 200; %1 }", false},
        {"in a Flickable", "Flickable { clip: true; width: 128; height: 60; contentHeight: 96; %1 }", false},
        {"scaled", "Item { width: 200; height: 200; scale: 1.5; %1 }", false},
        {"turned", "Item { width: 200; height: 200; rotation: 90; %1 }", false},
        {"faded", "Item { width: 200; height: 200; opacity: 0.99; %1 }", false},
        {"between pixels", "Item { width: 200; height: 200; Item { x: 0.5; %1 } }", false},
        {"under a child", "Item { width: 200; height: 200; %1 Rectangle { x: 120; width: 20; height: 20 } }", false},
    };
    const QString thumbnailQml =
        QStringLiteral("TouchScreenImageCopy { objectName: \"thumbnail\"; width: 128; height: 96 }");
    for (const bool windowed : {false, true})
    {
        mHost.mWindowed = windowed;
        for (const sCase& test : cases)
        {
            SCOPED_TRACE(std::string(test.mName) + (windowed ? ", windowed" : ""));
            mDialog->SetColour(Qt::darkCyan);
            QQuickItem* holder = mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport KVQml 1.0\n") +
                                                      QString::fromLatin1(test.mHolder).arg(thumbnailQml),
                                                  QPointF(10, 10));
            ASSERT_TRUE(holder);
            auto* thumbnail = holder->findChild<cTouchScreenImageCopy*>(QStringLiteral("thumbnail"));
            ASSERT_TRUE(thumbnail);
            // The waits look at the dialog as the thumbnail's once-a-second
            // look does, rather than wait for it.
            ASSERT_TRUE(WaitUntil(
                [&] {
                    thumbnail->UpdateImage();
                    return thumbnail->Picture().size() == QSize(128, 96);
                },
                20000));
            mDialog->SetColour(Qt::darkRed);
            const QPoint inside = thumbnail->mapToScene(QPointF(64, 48)).toPoint();
            EXPECT_TRUE(WaitUntil(
                [&] {
                    thumbnail->UpdateImage();
                    return bool(ControlsTest::ColourAt(mHarness->View()->grab().toImage(), inside, Qt::darkRed));
                },
                20000));
            EXPECT_EQ(thumbnail->Pane() != nullptr, test.mPaneShows);
            if (test.mPaneShows)
            {
                // A widget on the view over it: the scene draws it again.
                QWidget cover(mHarness->View());
                cover.setGeometry(100, 80, 30, 30);
                cover.show();
                EXPECT_FALSE(thumbnail->Pane());
                mDialog->SetColour(Qt::darkGreen);
                EXPECT_TRUE(WaitUntil(
                    [&] {
                        thumbnail->UpdateImage();
                        return mHarness->Picture().pixelColor(inside) == QColor(Qt::darkGreen);
                    },
                    20000));
                cover.hide();
                EXPECT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr; }, 20000));
            }
            mHarness->DestroyAll();
        }
    }
}

// In the main window the touch-screen dialog lies beside the view: lowered
// under it, the thumbnail's pane shows; raised over it (as while the touch
// screen is enlarged), or with any other widget stacked over the view in the
// thumbnail's place, the pane steps aside.
TEST_F(TouchScreenItems, ThePaneStepsAsideForAWidgetStackedOverTheView)
{
    QWidget window;
    window.resize(400, 300);
    auto* view = new QQuickWidget(&window);
    view->setGeometry(0, 0, 400, 300);
    auto* dialog = new cPaintedDialog(&window);
    dialog->setGeometry(0, 0, 256, 192);
    struct sDialogBack
    {
        cTouchScreenHostStandIn& mHost;
        QWidget* mDialog;
        ~sDialogBack() { mHost.mDialog = mDialog; }
    } dialogBack{mHost, mDialog};
    mHost.mDialog = dialog;
    QQmlComponent component(view->engine());
    component.setData("import KVQml 1.0\nTouchScreenImageCopy { x: 10; y: 10; width: 128; height: 96 }\n", QUrl());
    std::unique_ptr<QObject> created(component.create());
    auto* thumbnail = qobject_cast<cTouchScreenImageCopy*>(created.get());
    ASSERT_TRUE(thumbnail) << component.errorString().toStdString();
    thumbnail->setParentItem(view->quickWindow()->contentItem());
    dialog->lower();
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr; }, 20000));

    dialog->raise();
    EXPECT_FALSE(thumbnail->Pane());
    dialog->lower();
    EXPECT_TRUE(thumbnail->Pane());

    QWidget above(&window);
    above.setGeometry(130, 100, 40, 40);
    above.show();
    EXPECT_FALSE(thumbnail->Pane());
    above.move(200, 200); // beside it
    EXPECT_TRUE(thumbnail->Pane());
}

namespace
{
// Counts the moves and resizes sent to one widget, before any other filter
// of the application sees them.
class cMoveResizeCounter : public QObject
{
public:
    explicit cMoveResizeCounter(QWidget* watched)
        : mWatched(watched)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int mCount = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == mWatched && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            ++mCount;
        return false;
    }

private:
    QWidget* mWatched;
};
} // namespace

// The touch screen in a window of its own shows in that window's pixels: the
// refresh reads them there instead of painting the dialog again, which would
// first send every widget of the window its pending move and resize (the
// screens built ahead are many). A widget of the window over the dialog is
// no part of the dialog's picture.
TEST_F(TouchScreenItems, AWindowedDialogsRefreshReadsItsWindow_WithoutSendingItsWidgetsAnyMove)
{
    mWindow.reset(new QWidget);
    mWindow->resize(336, 192);
    auto* dialog = new cPaintedDialog(mWindow.get());
    dialog->setGeometry(40, 0, 256, 192);
    auto* ahead = new QWidget(dialog);
    ahead->hide();
    ahead->setGeometry(0, 0, 64, 64);
    ASSERT_TRUE(ahead->testAttribute(Qt::WA_PendingResizeEvent));
    mHost.mWindowed = true;
    mHost.mDialog = dialog;
    mHost.mWindow = mWindow.get();
    mWindow->show();
    ASSERT_TRUE(WaitUntil([&] { return mWindow->windowHandle() && mWindow->windowHandle()->isExposed(); }, 20000));

    cTouchScreenImageCopy* thumbnail = Make<cTouchScreenImageCopy>("TouchScreenImageCopy", "width: 128; height: 96");
    ASSERT_TRUE(thumbnail);
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Picture().size() == QSize(128, 96); }, 20000));
    const cMoveResizeCounter counter(ahead);
    const auto copyAt = [&](int x, int y) { return thumbnail->Picture().pixelColor(x, y); };
    for (const QColor& colour : {QColor(Qt::darkMagenta), QColor(Qt::darkYellow)})
    {
        dialog->SetColour(colour);
        EXPECT_TRUE(WaitUntil([&] { return copyAt(64, 48) == colour; }, 20000)) << colour.name().toStdString();
    }
    EXPECT_EQ(counter.mCount, 0);
    EXPECT_TRUE(ahead->testAttribute(Qt::WA_PendingResizeEvent));

    auto* over = new cPaintedDialog(mWindow.get());
    over->setGeometry(40, 0, 64, 48);
    over->SetColour(Qt::darkRed);
    over->show();
    dialog->SetColour(Qt::darkGreen);
    EXPECT_TRUE(WaitUntil([&] { return copyAt(64, 48) == QColor(Qt::darkGreen); }, 20000));
    EXPECT_EQ(copyAt(8, 8), QColor(Qt::darkGreen));
}

// Lowered under the view, the dialog is grabbed at each refresh. A hidden
// widget in it (a screen built ahead) keeps the move and resize it has
// pending: the first grab holds them back, the later ones send it nothing
// again; shown, it gets them.
TEST_F(TouchScreenItems, ALoweredDialogsGrabsSendAHiddenWidgetItsPendingMoveAndResizeOnceAtMost)
{
    const sLowered lowered = LowerUnderTheView();
    cUserInterfaceDialogWrapper* wrapper = lowered.mWrapper;
    cTouchScreenImageCopy* thumbnail = lowered.mThumbnail;
    ASSERT_TRUE(wrapper && thumbnail);
    auto* ahead = new QWidget(mDialog);
    ahead->hide();
    ahead->setGeometry(10, 10, 64, 64);
    ASSERT_TRUE(ahead->testAttribute(Qt::WA_PendingResizeEvent));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    const cMoveResizeCounter counter(ahead);
    const QColor colours[] = {Qt::darkMagenta, Qt::darkYellow, Qt::darkGreen};
    int afterFirst = -1;
    for (const QColor& colour : colours)
    {
        mDialog->SetColour(colour);
        thumbnail->UpdateImage();
        EXPECT_EQ(thumbnail->Picture().pixelColor(120, 90), colour) << colour.name().toStdString();
        if (afterFirst < 0)
            afterFirst = counter.mCount;
    }
    EXPECT_LE(afterFirst, 2);
    EXPECT_EQ(counter.mCount, afterFirst) << "sent again by the later grabs";
    EXPECT_TRUE(ahead->testAttribute(Qt::WA_PendingResizeEvent));
    EXPECT_TRUE(ahead->testAttribute(Qt::WA_PendingMoveEvent));
    ahead->show();
    EXPECT_FALSE(ahead->testAttribute(Qt::WA_PendingResizeEvent));
}
