#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"
#include "TestSupport/WaitUntil.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

using namespace ProjectGraphicsTest;

namespace
{
// Filled by the destructors of the watched classes, which run inside UninstallProjectGraphics(),
// when the test no longer has an object to ask.
std::vector<std::string> gShutdown;

// A painter that notes, when it goes, whether the cache still held what it
// painted.
class cWatchedPainter : public cProjectGraphicsFactory
{
public:
    ~cWatchedPainter() override
    {
        // QPixmap copies share their data. While the cache keeps the copy GetPanel() returned,
        // mPainted is not detached; once that copy is gone, mPainted is the last holder and
        // isDetached() is true. GetPanel() must have run for this to tell anything.
        gShutdown.push_back(mPainted.isDetached() ? "painter after cache" : "painter before cache");
    }
    QPixmap GetPanel(QSize size, QString) override
    {
        mPainted = QPixmap(size);
        mPainted.fill(Qt::red);
        return mPainted;
    }
    QPixmap mPainted;
};

class cWatchedSet : public cSwitchImages
{
public:
    cWatchedSet()
        : cSwitchImages(1)
    {
    }
    ~cWatchedSet() override { gShutdown.push_back("switch cache"); }
};

class cWatchedSwitchFactory : public cProjectSwitchImageFactory
{
public:
    ~cWatchedSwitchFactory() override { gShutdown.push_back("switch factory"); }
    cSwitchImages* GetSwitchImages(QSize, QString) override { return new cWatchedSet; }
};

TEST(ProjectGraphicsStart, InstalledBeforeWindowsAndRemovedCacheFirst)
{
    // Starts without either cache instance, so nothing an earlier test left in them counts here.
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    InstallProjectGraphics();
    // dynamic_cast gives null for an empty global and for an object of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<cProjectGraphicsFactory*>(gProjectGraphicsFactory), nullptr);
    EXPECT_NE(dynamic_cast<cProjectSwitchImageFactory*>(gProjectSwitchImageFactory), nullptr);
    UninstallProjectGraphics();
    EXPECT_EQ(gProjectGraphicsFactory, nullptr);

    // The order, with watched stand-ins in the two globals.
    gShutdown.clear();
    gProjectGraphicsFactory = new cWatchedPainter;
    gProjectSwitchImageFactory = new cWatchedSwitchFactory;
    // The returned pictures are not looked at. The two calls make each cache hold something,
    // without which there would be no set to note its end and no shared pixmap for the painter to
    // test.
    cSwitchImageFactory::Instance()->GetSwitchImages(QSize(4, 4), QStringLiteral("MOMENTARY_GREEN"));
    cGraphicsFactory::Instance()->GetPanel(QSize(4, 4), QStringLiteral("PANEL"));
    UninstallProjectGraphics();
    const std::vector<std::string> expected = {"switch cache", "switch factory", "painter after cache"};
    EXPECT_EQ(gShutdown, expected);
}

// A painter that holds its picture until it is let go, as a slow one does
// on the QML image-loading thread.
class cHeldPainter : public cProjectGraphicsFactory
{
public:
    explicit cHeldPainter(std::vector<std::string>& steps)
        : mSteps(steps)
    {
    }
    ~cHeldPainter() override
    {
        // The steps are also written by the drawing thread, so the destructor takes the lock too.
        // The lock is released at the end of this body, before mMutex itself is destroyed.
        std::lock_guard<std::mutex> lock(mMutex);
        mSteps.push_back("painter gone");
    }
    QPixmap GetPanel(QSize size, QString) override
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mSteps.push_back("drawing");
        mChanged.notify_all();
        // Waiting gives the mutex up, which lets the test read the steps and set mLetGo. The
        // condition is tested before sleeping and after each wake-up, so an early or a spurious
        // notification does no harm.
        mChanged.wait(lock, [this] { return mLetGo; });
        mSteps.push_back("drawn");
        QPixmap picture(size);
        picture.fill(Qt::red);
        return picture;
    }
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mLetGo = false;
    std::vector<std::string>& mSteps;
};

TEST(ProjectGraphicsStart, TheFactoriesGoOnlyOnceAPictureBeingDrawnForQmlIsDone)
{
    cSwitchImageFactory::DeleteInstance();
    cGraphicsFactory::DeleteInstance();
    std::vector<std::string> steps;
    auto* painter = new cHeldPainter(steps);
    gProjectGraphicsFactory = painter;
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;

    // The async policy forces a thread of its own. A deferred call would not start before get(),
    // and the wait for the first step would run out.
    auto request = std::async(std::launch::async, [] {
        cQMLFactoryImageProvider provider;
        QSize size;
        return provider.requestPixmap(QStringLiteral("PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER"), &size, QSize(8, 6));
    });
    {
        std::unique_lock<std::mutex> lock(painter->mMutex);
        ASSERT_TRUE(painter->mChanged.wait_for(lock, std::chrono::seconds(30), [&] { return !steps.empty(); }));
    }
    // The program ends while the picture is being drawn.
    auto uninstall = std::async(std::launch::async, [] { UninstallProjectGraphics(); });
    // Here a timeout is the pass: after 300 ms the uninstall must still be held up by the
    // unfinished picture.
    EXPECT_EQ(uninstall.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the factories went while a picture was being drawn";
    {
        std::lock_guard<std::mutex> lock(painter->mMutex);
        painter->mLetGo = true;
        painter->mChanged.notify_all();
    }
    // Both results are fetched before the steps are read. By then both threads have finished and
    // the painter, with its mutex, is gone, so the list is read without a lock.
    const QPixmap drawn = request.get();
    uninstall.get();
    EXPECT_EQ(drawn.size(), QSize(8, 6));
    const std::vector<std::string> expected = {"drawing", "drawn", "painter gone"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(gProjectGraphicsFactory, nullptr);
}

class ProjectGraphicsQml : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scale is static state, so the old value is kept for TearDown() to put back.
        mScale = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cSwitchImageFactory::DeleteInstance();
        cGraphicsFactory::DeleteInstance();
        InstallProjectGraphics();
    }
    void TearDown() override
    {
        UninstallProjectGraphics();
        cScreenScaling::SetScalingFactor(mScale);
    }
    double mScale = 1.0;
};

TEST_F(ProjectGraphicsQml, ImagesThroughTheProviderShowThePaintedColours)
{
    QQmlEngine engine;
    // The engine takes ownership of the provider. The id must match the host part of the image
    // URLs below, or the requests would not reach it.
    engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Item { width: 200; height: 240\n"
                      " Image { x: 0; y: 0; source: 'image://graphicsfactory/BUTTON_MOMENTARY_GREEN *OFF*';"
                      " sourceSize.width: 80; sourceSize.height: 40 }\n"
                      " Image { x: 100; y: 0; source: 'image://graphicsfactory/METER_STYLE_DEFAULT Mono Min:**-10240** "
                      "Max:**3840** ACTIVE_LINE_SCALE'; sourceSize.width: 6; sourceSize.height: 220 }\n"
                      " Image { x: 120; y: 0; source: 'image://graphicsfactory/FADER_STYLE_DEFAULT ACTIVE KNOB';"
                      " sourceSize.width: 40; sourceSize.height: 60 }\n"
                      "}",
                      QUrl());
    QQuickWidget view(&engine, nullptr);
    QObject* root = component.create();
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    view.setContent(QUrl(), &component, root);
    view.resize(200, 240);
    view.show();
    QImage shot;
    // Grabs frames until all three images show. Point (2, 20) lies in the button, (140, 30) is
    // (20, 30) inside the knob and (103, 215) is (3, 215) inside the meter; white there means
    // nothing is painted yet.
    WaitUntil([&] {
        shot = view.grabFramebuffer();
        return !shot.isNull() && shot.pixelColor(2, 20) == QColor(0, 167, 129) &&
               shot.pixelColor(140, 30) != QColor(255, 255, 255) && shot.pixelColor(103, 215) != QColor(255, 255, 255);
    });
    ASSERT_FALSE(shot.isNull());
    const QPixmap frame = QPixmap::fromImage(shot);
    EXPECT_PIXEL(frame, 2, 20, QColor(0, 167, 129));
    EXPECT_PIXEL(frame, 40, 20, QColor(0, 0, 0));
    EXPECT_TRUE(Near(Pixel(frame, 103, 215), QColor(5, 130, 25), 12)) << Describe(Pixel(frame, 103, 215));
    EXPECT_PIXEL(frame, 140, 30, QColor(209, 211, 212));
    EXPECT_TRUE(SaveToGallery(shot, QStringLiteral("QmlThroughProvider")));
}

TEST_F(ProjectGraphicsQml, AClearedCacheRepaintsAtANewScale)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QString style = QStringLiteral("MOMENTARY_RED *OFF*");
    EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style), 3, 20, QColor(0, 0, 0));
    // The cache finds a picture by size and style, not by scale. At 1.5 the old picture with black
    // at x 3 still comes back; after ClearCache() the button is painted anew and its red reaches x
    // 3.
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style), 3, 20, QColor(0, 0, 0));
    cache->ClearCache();
    EXPECT_PIXEL(cache->GetButtonPixmap(QSize(80, 40), style), 3, 20, QColor(237, 28, 36));
}
TEST_F(ProjectGraphicsQml, PaintersAreReentrantAndDeterministic)
{
    // One painter is used by both threads directly, without a cache, so the images compared are
    // fresh paintings and not one stored picture handed out twice.
    cProjectGraphicsFactory painter;
    const QString meter = QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE");
    auto paint = [&painter, &meter] {
        std::vector<QImage> images;
        images.push_back(painter.GetScaledMeter(QSize(20, 220), meter).toImage());
        images.push_back(painter.GetButtonPixmap(QSize(80, 40), QStringLiteral("LATCHING_PRE_POST *OFF*")).toImage());
        images.push_back(painter.GetFaderKnob(QSize(40, 60), QStringLiteral("FADER_STYLE_DEFAULT INACTIVE")).toImage());
        images.push_back(painter.GetFaderSlot(QSize(40, 300), QStringLiteral("BAD_SCIENCE_FADER ACTIVE")).toImage());
        return images;
    };
    const std::vector<QImage> reference = paint();
    std::vector<QImage> first;
    std::vector<QImage> second;
    std::thread a([&] { first = paint(); });
    std::thread b([&] { second = paint(); });
    a.join();
    b.join();
    ASSERT_EQ(first.size(), reference.size());
    for (size_t i = 0; i < reference.size(); ++i)
    {
        EXPECT_FALSE(reference[i].isNull());
        EXPECT_EQ(first[i], reference[i]) << i;
        EXPECT_EQ(second[i], reference[i]) << i;
    }
}
} // namespace
