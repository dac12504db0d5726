#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"
#include "TestSupport/WaitUntil.h"

#include <QQmlComponent>
#include <QQmlEngine>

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
        const char* mId;
        QSize mRequested;
        const char* mOperation;
        QSize mAskedSize;
        const char* mStyle;
    };
    const QSize s(30, 12);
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
    EXPECT_EQ(provider.imageType(), QQmlImageProviderBase::Pixmap);
    EXPECT_TRUE(provider.flags() & QQmlImageProviderBase::ForceAsynchronousImageLoading);
    for (const sCase& c : cases)
    {
        cGraphicsFactory::Instance()->ClearCache();
        const size_t before = mProject.Requests().size();
        QSize size(7, 7);
        const QPixmap pixmap = provider.requestPixmap(QString::fromLatin1(c.mId), &size, c.mRequested);
        const std::vector<WidgetTest::sGraphicsRequest> requests = mProject.Requests();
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
    EXPECT_TRUE(provider.requestPixmap(QStringLiteral("PANEL_X"), &size, QSize(0, 0)).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    EXPECT_TRUE(mProject.Requests().empty());

    EXPECT_TRUE(provider.requestPixmap(QStringLiteral("FADER_STYLE_X"), &size, QSize(10, 10)).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_TRUE(mProject.Requests().empty());

    const QPixmap slider = provider.requestPixmap(QStringLiteral("SLIDER_A"), &size, QSize(3, 3));
    EXPECT_EQ(size, QSize(40, 20));

    cTraceCapture trace;
    const QPixmap magenta = provider.requestPixmap(QStringLiteral("icon_tick"), &size, QSize(12, 6));
    EXPECT_TRUE(trace.Contains("Unhandled style in cQMLFactoryImageProvider: icon_tick"));
    EXPECT_EQ(size, QSize(12, 6));
    EXPECT_EQ(magenta.toImage().pixelColor(3, 3), QColor(255, 0, 255, 255));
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
    WaitUntil([&] { return image->property("status").toInt() == 1; });
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(image->property("implicitWidth").toInt(), 24);
    ASSERT_FALSE(mProject.Requests().empty());
    EXPECT_EQ(mProject.Requests().back().mOperation, "GetPanel");
}
} // namespace
