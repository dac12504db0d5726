#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"
#include "TestSupport/WaitUntil.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class QMLFactoryImageProviderTest : public WidgetTest::cStandInGraphicsTest
{
};

TEST_F(QMLFactoryImageProviderTest, RuleTable)
{
    struct sCase
    {
        // The id as it stands in the image URL after the provider's name.
        const char* mId;
        QSize mRequested;
        const char* mOperation;
        // The size the factory is asked for, which need not be the requested one: a slider
        // requested at 30x12 is asked for at 40x20.
        QSize mAskedSize;
        // The style left once the provider has taken off a prefix: BI_ICON_TICK asks for ICON_TICK
        // and BUTTON_GREEN_ON for GREEN_ON, while the other ids pass whole.
        const char* mStyle;
    };
    // Unequal sides, so that a swapped width and height would show.
    const QSize s(30, 12);
    // Several ids share a beginning but go to different operations, so the order of the provider's
    // rules matters. METER_STYLE_GR_METER is a gradient though METER_STYLE_DEFAULT is a scaled
    // meter, ROTARY_DIAL*DEFAULT is not a plain rotary, LIST_SELECTION_HANDLE is not a selection
    // base, and PANEL_BLUE also begins with PAN. A new rule needs a row here, and one beside any
    // id it overlaps.
    const sCase cases[] = {
        {"ICON_TICK", s, "GetIcon", s, "ICON_TICK"},
        {"BI_ICON_TICK", QSize(-1, -1), "GetIcon", QSize(-1, -1), "ICON_TICK"},
        {"CELL_STEREO", s, "GetCell", s, "CELL_STEREO"},
        {"SLIDER_X", s, "GetListboxSlider", QSize(40, 20), "SLIDER_X"},
        {"METER_STYLE_GR_METER", s, "GetMeterGradient", s, "METER_STYLE_GR_METER"},
        {"X_TINY_METER", s, "GetMeterGradient", s, "X_TINY_METER"},
        {"METER_STYLE_DEFAULT", s, "GetScaledMeter", s, "METER_STYLE_DEFAULT"},
        {"METER_STEREO_STYLE_DEFAULT", s, "GetScaledStereoMeter", s, "METER_STEREO_STYLE_DEFAULT"},
        {"METER_SCALE_A", s, "GetSeparateMeterScale", s, "METER_SCALE_A"},
        {"BUTTON_GREEN_ON", s, "GetButtonPixmap", s, "GREEN_ON"},
        {"TAB_A", s, "GetTabBackground", s, "TAB_A"},
        {"ROTARY_DIAL*DEFAULT", s, "GetRotaryDial", s, "ROTARY_DIAL*DEFAULT"},
        {"ROTARY_A", s, "GetRotary", s, "ROTARY_A"},
        {"VALUE_A", s, "GetValueWidgetBase", s, "VALUE_A"},
        {"PANEL_BLUE", s, "GetPanel", s, "PANEL_BLUE"},
        {"PAN_INACTIVE", s, "GetPanWidgetBase", s, "PAN_INACTIVE"},
        {"LIST_SELECTION_HANDLE", s, "GetListSelectionWidgetHandle", s, "LIST_SELECTION_HANDLE"},
        {"LIST_SELECTION_A", s, "GetListSelectionWidgetBase", s, "LIST_SELECTION_A"},
        {"LIST_ITEM_SELECTED", s, "GetListboxItemBackground", s, "LIST_ITEM_SELECTED"},
        {"LIST_BOX_BACKGROUND", s, "GetListboxBackground", s, "LIST_BOX_BACKGROUND"},
        {"FX_BUTTON_LOGO_OFF", s, "GetIcon", s, "FX_BUTTON_LOGO_OFF"},
        {"COPY_INDICATOR_ICON", s, "GetIcon", s, "COPY_INDICATOR_ICON"},
        {"PASTE_INDICATOR_ICON", s, "GetIcon", s, "PASTE_INDICATOR_ICON"},
        {"RESET_INDICATOR_ICON", s, "GetIcon", s, "RESET_INDICATOR_ICON"},
        {"WHITE_LOCK", s, "GetIcon", s, "WHITE_LOCK"},
        {"LISTEN_INDICATOR_ICON", s, "GetIcon", s, "LISTEN_INDICATOR_ICON"},
        {"FADER_STYLE_A_KNOB", s, "GetFaderKnob", s, "FADER_STYLE_A_KNOB"},
        {"FADER_STYLE_A_BACKGROUND", s, "GetFaderBackground", s, "FADER_STYLE_A_BACKGROUND"},
        {"EDITOR_ARROW_L", s, "GetCustomWidget", s, "EDITOR_ARROW_L"},
        {"LED_GREEN", s, "GetCustomWidget", s, "LED_GREEN"},
        {"RADIO_BUTTON_ON", s, "GetCustomWidget", s, "RADIO_BUTTON_ON"},
    };
    cQMLFactoryImageProvider provider;
    EXPECT_EQ(provider.imageType(), QQmlImageProviderBase::Texture);
    // With this flag Qt loads off the GUI thread even for an Image that does not set asynchronous,
    // which is why the page test below also waits.
    EXPECT_TRUE(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    for (const sCase& c : cases)
    {
        // A picture still in the cache would be returned without a request, and the count below
        // would not rise.
        cGraphicsFactory::Instance()->ClearCache();
        // The record grows from row to row, so a row is judged by the one request it adds.
        const size_t before = mProject.Requests().size();
        QSize size(7, 7);
        const QPixmap pixmap = provider.requestPixmap(QString::fromLatin1(c.mId), &size, c.mRequested);
        const std::vector<WidgetTest::sGraphicsRequest> requests = mProject.Requests();
        // Stops the test here on a miss, since back() on an empty record is undefined.
        ASSERT_EQ(requests.size(), before + 1) << c.mId;
        EXPECT_EQ(requests.back().mOperation, c.mOperation) << c.mId;
        EXPECT_EQ(requests.back().mSize, c.mAskedSize) << c.mId;
        EXPECT_EQ(requests.back().mStyle, QString::fromLatin1(c.mStyle)) << c.mId;
        EXPECT_EQ(size, pixmap.size()) << c.mId;
    }
}

TEST_F(QMLFactoryImageProviderTest, NullAndUnhandledIds)
{
    cQMLFactoryImageProvider provider;
    QSize size(7, 7);
    // A zero size ends the request early: a null pixmap, the caller's size left at 7x7, and
    // nothing asked of the factory.
    EXPECT_TRUE(provider.requestPixmap(QStringLiteral("PANEL_X"), &size, QSize(0, 0)).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    EXPECT_TRUE(mProject.Requests().empty());

    // A fader id ending in neither _KNOB nor _BACKGROUND has no picture. Unlike the zero size
    // above, this path does write the size, as 0x0.
    EXPECT_TRUE(provider.requestPixmap(QStringLiteral("FADER_STYLE_X"), &size, QSize(10, 10)).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_TRUE(mProject.Requests().empty());

    const QPixmap slider = provider.requestPixmap(QStringLiteral("SLIDER_A"), &size, QSize(3, 3));
    EXPECT_EQ(size, QSize(40, 20));

    cTraceCapture trace;
    // Ids are matched by case, so the lower-case form of a known id is unknown. It yields a
    // magenta picture of the requested size and an error in the trace.
    const QPixmap magenta = provider.requestPixmap(QStringLiteral("icon_tick"), &size, QSize(12, 6));
    EXPECT_TRUE(trace.Contains("Unhandled style in cQMLFactoryImageProvider: icon_tick"));
    EXPECT_EQ(size, QSize(12, 6));
    EXPECT_EQ(magenta.toImage().pixelColor(3, 3), QColor(255, 0, 255, 255));

    // What an Image is handed: none where there is no picture, the stand-in
    // for an unknown id (its error told once), the factory's picture.
    EXPECT_EQ(provider.requestTexture(QStringLiteral("PANEL_X"), &size, QSize(0, 0)), nullptr);
    EXPECT_EQ(provider.requestTexture(QStringLiteral("FADER_STYLE_X"), &size, QSize(10, 10)), nullptr);
    // A second capture, so that the message from requestPixmap above is not counted with the one
    // expected from requestTexture.
    cTraceCapture unknown;
    // The caller owns the texture factory that requestTexture returns.
    std::unique_ptr<QQuickTextureFactory> stand(
        provider.requestTexture(QStringLiteral("icon_tick"), &size, QSize(12, 6)));
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->textureSize(), QSize(12, 6));
    EXPECT_EQ(stand->image().pixelColor(3, 3), QColor(255, 0, 255, 255));
    EXPECT_EQ(unknown.CountPrinted("Unhandled style in cQMLFactoryImageProvider: icon_tick"), 1);
    std::unique_ptr<QQuickTextureFactory> panel(
        provider.requestTexture(QStringLiteral("PANEL_GREEN"), &size, QSize(9, 4)));
    ASSERT_TRUE(panel);
    EXPECT_EQ(size, QSize(9, 4));
    EXPECT_EQ(panel->textureSize(), QSize(9, 4));
    EXPECT_EQ(panel->image().size(), QSize(9, 4));
    // (8, 3) is the last pixel of a 9x4 picture, so the fill reaches the far corner.
    EXPECT_EQ(panel->image().pixelColor(8, 3), QColor(0, 255, 0));
}

TEST_F(QMLFactoryImageProviderTest, QmlImageLoadsAsynchronously)
{
    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Image { source: \"image://graphicsfactory/PANEL_BLUE\"; sourceSize.width: 24;"
                      " sourceSize.height: 10; asynchronous: true }",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    // The result of the wait is not used; a load that never finishes fails on the status check
    // that follows.
    WaitUntil([&] { return image->property("status").toInt() == 1; });
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(image->property("implicitWidth").toInt(), 24);
    ASSERT_FALSE(mProject.Requests().empty());
    EXPECT_EQ(mProject.Requests().back().mOperation, "GetPanel");
}

// A page's Image holds no copy of its picture: built but not shown, the
// graphics cache's is the one there is, and once the cache lets it go
// nothing keeps it. Shown, the page draws the factory's picture, asked for
// again.
TEST_F(QMLFactoryImageProviderTest, APagesImage_HoldsNoCopyOfItsPicture_AndDrawsItWhenShown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile qml(folder.filePath(QStringLiteral("Page.qml")));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    // Qt Quick keeps the pictures of every engine by address for a while: an
    // id of this run's own is asked of the provider.
    static int run = 0;
    // Repeated in one process, the test asks for PANEL_BLUE_PAGE_1, then PANEL_BLUE_PAGE_2, so no
    // run meets the picture of the one before.
    const QString style = QStringLiteral("PANEL_BLUE_PAGE_%1").arg(++run);
    qml.write(QStringLiteral("import QtQuick 2.12\n"
                             "Rectangle {\n"
                             "    width: 40; height: 20; color: \"black\"\n"
                             "    property alias status: picture.status\n"
                             "    Image { id: picture; x: 4; y: 5; source: \"image://graphicsfactory/%1\";\n"
                             "            sourceSize.width: 24; sourceSize.height: 10 }\n"
                             "}\n")
                  .arg(style)
                  .toUtf8());
    // Closing flushes the text to disk before the engine reads the file by its URL.
    qml.close();
    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    // The engine is declared first and so outlives the page that uses it.
    QQuickWidget page(&engine, nullptr);
    page.setSource(QUrl::fromLocalFile(qml.fileName()));
    ASSERT_TRUE(page.rootObject());
    // Built, not shown: the picture loads all the same.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.rootObject()->property("status").toInt() == 1; }, 10000));

    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // Tells whether anyone besides the cache holds the picture. The image shares its pixels with
    // the cached pixmap; once the cache is cleared, isDetached() is true if this image is the last
    // holder, and false if another one remains.
    const auto pictureHeldElsewhere = [&] {
        QImage picture = cache->GetPixmapByKey(QSize(24, 10), style).toImage();
        EXPECT_EQ(picture.size(), QSize(24, 10));
        cache->ClearCache();
        return !picture.isDetached();
    };
    // The check also leaves the cache empty, so the page shown next cannot draw from it.
    EXPECT_FALSE(pictureHeldElsewhere()) << "the unshown page keeps a copy";

    page.show();
    QImage frame;
    const QColor blue(0, 0, 255);
    // (4, 5) is the picture's top left corner in the page. Frames are grabbed until it turns blue,
    // because the picture may arrive after the first ones.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            frame = page.grabFramebuffer();
            return !frame.isNull() && frame.pixelColor(4, 5) == blue;
        },
        10000));
    // The picture covers x 4 to 27 and y 5 to 14; a pixel outside, such as (28, 5), must show the
    // black page.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            ASSERT_EQ(frame.pixelColor(x, y), QRect(4, 5, 24, 10).contains(x, y) ? blue : QColor(Qt::black))
                << x << "," << y;
    page.hide();
}
} // namespace
