/*
 * Asks the QML image provider for pictures by id and checks what comes back against the graphics
 * cache behind it. An id travels from the provider to the cache as a size and a style, and the
 * cache has it painted when it holds no such entry; tests then look the entry up by that same key.
 * Requests are made on the calling thread, on worker threads and through a QML engine. Waits for
 * threads and for QML loading are bounded, so that a blocked request shows as a failure.
 */
#include "ProjectGraphicsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "TestSupport/WaitUntil.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QQuickTextureFactory>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace ProjectImageProviderTest
{
using namespace ProjectGraphicsTest;

namespace
{
// Adds nothing of its own; all set-up comes from cProjectPainterTest.
class ProjectImageProvider : public cProjectPainterTest
{
};

// One request and the cache entry it must lead to. The two sides differ where the provider changes
// the request: a vertical slider asked for at 40 by 40 is held at 40 by 20, and the button id
// loses its BUTTON_ prefix in the style.
struct sProviderCase
{
    const char* mId;
    QSize mRequested;
    // What the cache is asked for: the element's size and the style.
    QSize mElementSize;
    const char* mStyle;
    // Whether the painter of this family draws something visible for it.
    bool mVisible;
};

TEST_F(ProjectImageProvider, ServesOneNameOfEveryPrefixFamilyThroughTheCache)
{
    const QSize square(40, 40);
    const QSize bar(20, 220);
    const sProviderCase cases[] = {
        {"ICON_TICK", square, square, "ICON_TICK", false},
        {"CELL_STEREO", QSize(120, 40), QSize(120, 40), "CELL_STEREO", false},
        {"SLIDER Vertical", square, QSize(40, 20), "SLIDER Vertical", true},
        {"GR_METER Mono Min:**-5120** Max:**0** ", bar, bar, "GR_METER Mono Min:**-5120** Max:**0** ", true},
        {"DEFAULT_TINY_METER Mono Min:**-10240** Max:**3840** ", bar, bar,
         "DEFAULT_TINY_METER Mono Min:**-10240** Max:**3840** ", true},
        {"METER_STYLE_DEFAULT Mono Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE", bar, bar,
         "METER_STYLE_DEFAULT Mono Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE", true},
        {"METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE", bar, bar,
         "METER_STEREO_STYLE_DEFAULT LEFT Min:**-10240** Max:**3840** ACTIVE_NUMERICAL_SCALE", true},
        {"METER_SCALE LEFT Mono Min:**-10240** Max:**3840** ", bar, bar,
         "METER_SCALE LEFT Mono Min:**-10240** Max:**3840** ", true},
        {"BUTTON_MOMENTARY_RED *OFF*", QSize(80, 40), QSize(80, 40), "MOMENTARY_RED *OFF*", true},
        {"TAB_TITLE", QSize(120, 36), QSize(120, 36), "TAB_TITLE", true},
        {"ROTARY_DIAL", QSize(60, 60), QSize(60, 60), "ROTARY_DIAL", true},
        {"ROTARY_YELLOW*ON*", QSize(60, 60), QSize(60, 60), "ROTARY_YELLOW*ON*", true},
        {"VALUE_ACTIVE", QSize(120, 36), QSize(120, 36), "VALUE_ACTIVE", true},
        {"PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER", QSize(120, 80), QSize(120, 80),
         "PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER", true},
        {"PAN_ACTIVE", QSize(80, 40), QSize(80, 40), "PAN_ACTIVE", true},
        {"LIST_SELECTION_HANDLE", QSize(36, 36), QSize(36, 36), "LIST_SELECTION_HANDLE", true},
        {"LIST_SELECTION", QSize(160, 36), QSize(160, 36), "LIST_SELECTION", true},
        {"LIST_ITEM SELECTED", QSize(200, 30), QSize(200, 30), "LIST_ITEM SELECTED", true},
        {"LIST_BOX_BACKGROUND", QSize(100, 60), QSize(100, 60), "LIST_BOX_BACKGROUND", true},
        {"FX_BUTTON_LOGO_OFF", square, square, "FX_BUTTON_LOGO_OFF", false},
        {"COPY_INDICATOR_ICON", square, square, "COPY_INDICATOR_ICON", false},
        {"PASTE_INDICATOR_ICON", square, square, "PASTE_INDICATOR_ICON", false},
        {"RESET_INDICATOR_ICON", square, square, "RESET_INDICATOR_ICON", false},
        {"WHITE_LOCK", square, square, "WHITE_LOCK", false},
        {"LISTEN_INDICATOR_ICON", square, square, "LISTEN_INDICATOR_ICON", false},
        {"FADER_STYLE_DEFAULT ACTIVE KNOB", QSize(40, 60), QSize(40, 60), "FADER_STYLE_DEFAULT ACTIVE KNOB", true},
        {"FADER_STYLE_EDITOR_FADER BACKGROUND SCALE **1** **60**", QSize(60, 300), QSize(60, 300),
         "FADER_STYLE_EDITOR_FADER BACKGROUND SCALE **1** **60**", true},
        {"EDITOR_ARROW_UP ENABLED", QSize(20, 12), QSize(20, 12), "EDITOR_ARROW_UP ENABLED", true},
        {"GLOW_EFFECT ROTARY", QSize(80, 80), QSize(80, 80), "GLOW_EFFECT ROTARY", true},
        {"LED GREEN*ON*", QSize(20, 20), QSize(20, 20), "LED GREEN*ON*", true},
        {"RADIO_BUTTON *OFF*", QSize(20, 20), QSize(20, 20), "RADIO_BUTTON *OFF*", true},
    };
    cQMLFactoryImageProvider provider;
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (const sProviderCase& c : cases)
    {
        SCOPED_TRACE(c.mId);
        QSize size;
        // The second argument is an output: the provider writes the size of the picture it serves
        // there, which is compared with the pixmap's own size below.
        const QPixmap pixmap = provider.requestPixmap(QString::fromLatin1(c.mId), &size, c.mRequested);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), c.mElementSize);
        EXPECT_EQ(size, c.mElementSize);
        // Served from the cache: the stored entry is the very pixmap.
        const QPixmap stored = cache->GetPixmapByKey(c.mElementSize, QString::fromLatin1(c.mStyle));
        ASSERT_FALSE(stored.isNull());
        // Equal cache keys mean that both pixmaps share the same data. A second painting of the
        // same picture would look alike but have another key.
        EXPECT_EQ(stored.cacheKey(), pixmap.cacheKey());
        // False makes no claim that the picture is empty; the check is just left out for that row.
        if (c.mVisible)
            EXPECT_FALSE(IsFullyTransparent(pixmap));
    }
}

// A face derived from the up face asks the cache again from inside its own
// painting; the cache paints outside its lock, so neither the calling
// thread nor the QML image-loading thread blocks.
TEST_F(ProjectImageProvider, DerivedFacesAskTheCacheAgainWithoutDeadlock)
{
    const QSize size(60, 30);
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cQMLFactoryImageProvider provider;
    QSize served;
    const QPixmap onGui =
        provider.requestPixmap(QStringLiteral("BUTTON_GREEN_RECT_BUTTON *OFF*DISABLED*"), &served, size);
    ASSERT_EQ(onGui.size(), size);
    // The disabled face was asked for, yet the up face must be stored as well, under the name
    // without the DISABLED* token: "*OFF*DISABLED*" leaves "*OFF*".
    EXPECT_FALSE(cache->GetPixmapByKey(size, QStringLiteral("GREEN_RECT_BUTTON *OFF*")).isNull());

    // From a thread of its own, bounded: a deadlock fails the test instead
    // of hanging it.
    auto done = std::make_shared<std::promise<QImage>>();
    std::future<QImage> result = done->get_future();
    // The worker holds the promise through its own shared pointer, so a worker that is given up
    // and detached can still set its result after the test has returned.
    std::thread worker([done] {
        cQMLFactoryImageProvider threadProvider;
        QSize ignored;
        done->set_value(
            threadProvider
                .requestPixmap(QStringLiteral("BUTTON_RED_OVAL_BUTTON *State:1*DOWN*"), &ignored, QSize(60, 30))
                .toImage());
    });
    const bool finished = result.wait_for(std::chrono::milliseconds(cWaitBoundMs)) == std::future_status::ready;
    if (!finished)
    {
        // FAIL() leaves the function, and destroying a std::thread that is still joinable ends the
        // program, so the thread is detached first.
        worker.detach();
        FAIL() << "a derived face did not come back from the worker thread";
    }
    worker.join();
    const QImage down = result.get();
    ASSERT_EQ(down.size(), size);
    // The pressed face's token goes whole, its opening asterisk too.
    const QPixmap up = cache->GetPixmapByKey(size, QStringLiteral("RED_OVAL_BUTTON *State:1"));
    // "RED_OVAL_BUTTON *State:1*DOWN*" leaves "*State:1" with no asterisk at its end, unlike the
    // disabled case above, which keeps "*OFF*". A lookup with the wrong ending would find nothing.
    ASSERT_FALSE(up.isNull());
    // The pressed face must equal the stored up face put through CreateDownFromUp() with 0.95.
    // Both are brought to one format first, because images of different formats can compare
    // unequal with the same picture in them.
    EXPECT_EQ(cPictureWork::Converted(down, QImage::Format_ARGB32),
              cPictureWork::Converted(cProjectUIUtility::CreateDownFromUp(up, 0.95f).toImage(), QImage::Format_ARGB32));

    // Through QML, whose provider runs on the image-loading thread.
    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Image { source: 'image://graphicsfactory/BUTTON_EDITOR_RED_RECT_BUTTON *OFF*DISABLED*';"
                      " sourceSize.width: 60; sourceSize.height: 30; asynchronous: true }",
                      QUrl());
    // Declared after the engine and the component, so the image is destroyed before them.
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    // Loading is asynchronous, so the status has to be waited for. Running out of time is reported
    // by the check that follows.
    WaitUntil([&] { return image->property("status").toInt() == 1; });
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(image->property("implicitWidth").toInt(), 60);
    EXPECT_FALSE(cache->GetPixmapByKey(size, QStringLiteral("EDITOR_RED_RECT_BUTTON *OFF*")).isNull());
    EXPECT_FALSE(cache->GetPixmapByKey(size, QStringLiteral("EDITOR_RED_RECT_BUTTON *OFF*DISABLED*")).isNull());
}

// An Image that gives no source size (the I/O rows' tick, the safes' lock)
// has its icon at the icon's natural size, or at that size scaled to the one
// side it gives; an element with no size of its own (a meter scale) comes
// back empty and says so.
TEST_F(ProjectImageProvider, AnIconAskedForWithoutASizeComesAtItsNaturalSize)
{
    cQMLFactoryImageProvider provider;
    for (const char* id : {"ICON_TICK", "ICON_WHITE_LOCK"})
    {
        SCOPED_TRACE(id);
        QSize size;
        // A default QSize is -1 by -1, which stands for no size given on either side.
        const QPixmap natural = provider.requestPixmap(QString::fromLatin1(id), &size, QSize());
        ASSERT_FALSE(natural.isNull());
        EXPECT_EQ(size, natural.size());
        EXPECT_FALSE(IsFullyTransparent(natural));
        // With the width alone given, the height follows by the same factor: twice the natural
        // width must give twice the height.
        const QPixmap wide = provider.requestPixmap(QString::fromLatin1(id), &size, QSize(2 * natural.width(), -1));
        EXPECT_EQ(wide.size(), 2 * natural.size());
        // A side of 0 counts as not given, just like -1. The height asked for is the natural one,
        // so the factor is 1 and the natural size comes back.
        const QPixmap tall = provider.requestPixmap(QString::fromLatin1(id), &size, QSize(0, natural.height()));
        EXPECT_EQ(tall.size(), natural.size());
    }
    {
        // Capturing starts before the request, so that the message about the lacking size is
        // caught.
        cTraceCapture trace;
        QSize size(7, 7);
        EXPECT_TRUE(
            provider.requestPixmap(QStringLiteral("METER_SCALE LEFT Min:**-7680** Max:**4608**_ACTIVE"), &size, QSize())
                .isNull());
        EXPECT_TRUE(trace.Contains("asked for without a size"));
    }

    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Image { source: 'image://graphicsfactory/ICON_TICK'; asynchronous: true }",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    QElapsedTimer guard;
    guard.start();
    // The finished picture is reported to the GUI thread through its event loop, so events are
    // processed here in turns of up to 20 ms. After 30 seconds the loop gives up and the status
    // check fails.
    while (image->property("status").toInt() != 1 && guard.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_GT(image->property("implicitWidth").toInt(), 0);
}

// Qt Quick asks for textures on its image-loading thread while the GUI thread
// draws the same pictures, gives back what only the cache holds and clears
// it; a window later makes each texture on the GUI thread. Every texture
// comes at its picture's size with the GUI thread's own pixels, the unknown
// id's stand-in too, and nothing the threads share goes from under the other
// (the sanitised build watches the memory).
TEST_F(ProjectImageProvider, TexturesAskedForOnAnotherThreadWhileTheGuiThreadDrawsAndClears_ComeWithItsPixels)
{
    const struct
    {
        const char* mId;
        QSize mRequested;
    } cases[] = {
        {"PANEL_GREY_BLUE_BACKGROUND_SILVER_BORDER", QSize(120, 80)},
        {"BUTTON_MOMENTARY_RED *OFF*", QSize(80, 40)},
        {"BUTTON_RED_OVAL_BUTTON *State:1*DOWN*", QSize(60, 30)},
        {"ROTARY_YELLOW*ON*", QSize(60, 60)},
        {"LIST_ITEM SELECTED", QSize(200, 30)},
        {"ICON_TICK", QSize(40, 40)},
        {"LED GREEN*ON*", QSize(20, 20)},
        {"NO_SUCH_ELEMENT", QSize(16, 12)},
    };
    cTraceCapture trace;
    cQMLFactoryImageProvider provider;
    std::vector<QImage> expected;
    for (const auto& c : cases)
    {
        QSize size;
        // The reference pictures are made before the reader thread starts, so no clearing or
        // drawing on another thread can affect them.
        expected.push_back(cPictureWork::Converted(
            provider.requestPixmap(QString::fromLatin1(c.mId), &size, c.mRequested).toImage(), QImage::Format_ARGB32));
        ASSERT_FALSE(expected.back().isNull()) << c.mId;
    }

    using tFactories = std::vector<std::unique_ptr<QQuickTextureFactory>>;
    std::atomic<bool> stop{false};
    auto done = std::make_shared<std::promise<tFactories>>();
    std::future<tFactories> result = done->get_future();
    // The reader repeats all requests for up to 200 rounds, or until told to stop, and hands over
    // the factories of its last round. A round in progress is finished first, so the result has
    // one factory for each case.
    std::thread reader([&cases, &stop, done] {
        cQMLFactoryImageProvider readerProvider;
        tFactories last;
        for (int round = 0; round < 200 && !stop.load(); ++round)
        {
            // Dropping the previous round's factories here lets go of their pictures on this
            // thread while the GUI thread draws, gives back and clears.
            last.clear();
            for (const auto& c : cases)
            {
                QSize size;
                // The caller owns the factory that requestTexture() returns; the unique pointer
                // takes it over at once.
                last.emplace_back(readerProvider.requestTexture(QString::fromLatin1(c.mId), &size, c.mRequested));
            }
        }
        done->set_value(std::move(last));
    });
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    QElapsedTimer since;
    since.start();
    // Keeps drawing as long as the reader is busy, within the time bound. The zero wait only asks
    // whether the result is there. Even turns give back what is unheld, odd turns clear
    // everything, so the reader meets both.
    for (int turn = 0;
         result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && since.elapsed() < cWaitBoundMs;
         ++turn)
    {
        for (const auto& c : cases)
        {
            QSize size;
            provider.requestPixmap(QString::fromLatin1(c.mId), &size, c.mRequested);
        }
        if (turn % 2 == 0)
            cGraphicsFactory::GiveBackUnheld();
        else
            cache->ClearCache();
    }
    stop = true;
    const bool finished = result.wait_for(std::chrono::milliseconds(cWaitBoundMs)) == std::future_status::ready;
    if (!finished)
    {
        reader.detach();
        FAIL() << "the reader thread did not come back";
    }
    reader.join();
    const tFactories factories = result.get();
    ASSERT_EQ(factories.size(), std::size(cases));
    for (std::size_t i = 0; i < factories.size(); ++i)
    {
        SCOPED_TRACE(cases[i].mId);
        ASSERT_NE(factories[i], nullptr);
        EXPECT_EQ(factories[i]->textureSize(), expected[i].size());
        // The pixels are read after the clearing above, so a factory must still have its picture
        // when the cache has dropped the entry.
        EXPECT_EQ(cPictureWork::Converted(factories[i]->image(), QImage::Format_ARGB32), expected[i]);
    }
    EXPECT_TRUE(trace.Contains("Unhandled style in cQMLFactoryImageProvider: NO_SUCH_ELEMENT"));
}
} // namespace
} // namespace ProjectImageProviderTest
