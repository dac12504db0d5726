// The QML views' resource pictures (the screens' background) come through
// the "pictures" provider: the picture the widgets draw, held once.

#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/qml/cQMLPictureFileImageProvider.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWidget>
#include <QTest>

#include <memory>

namespace PictureFileImageProviderTest
{
using namespace ProjectGraphicsTest;

namespace
{
class PictureFileImageProvider : public cProjectPainterTest
{
protected:
    void SetUp() override
    {
        cProjectPainterTest::SetUp();
        InitProjectResources();
    }

    static QColor Ground() { return ProjectStandIns::StandInColour("Backgrounds/Background01.png").toRgb(); }
};

// The size an Image asks for decides the picture's: none its own, one side
// the other in proportion, both as given.
TEST_F(PictureFileImageProvider, GivesThePictureAtTheSizeTheImageAsksFor)
{
    const struct
    {
        QSize mRequested;
        QSize mGiven;
    } cases[] = {
        {QSize(-1, -1), QSize(1024, 768)},
        {QSize(512, -1), QSize(512, 384)},
        {QSize(-1, 384), QSize(512, 384)},
        {QSize(300, 200), QSize(300, 200)},
    };
    cQMLPictureFileImageProvider provider;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mRequested.width() << "x" << c.mRequested.height());
        QSize size;
        std::unique_ptr<QQuickTextureFactory> factory(
            provider.requestTexture(QStringLiteral("Backgrounds/Background01.png"), &size, c.mRequested));
        ASSERT_TRUE(factory);
        EXPECT_EQ(size, c.mGiven);
        EXPECT_EQ(factory->textureSize(), c.mGiven);
        const QImage picture = factory->image();
        ASSERT_EQ(picture.size(), c.mGiven);
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2).rgb(), Ground().rgb());
    }
}

TEST_F(PictureFileImageProvider, APathWithoutAPicture_GivesNone_WithAnError)
{
    cTraceCapture trace;
    cQMLPictureFileImageProvider provider;
    QSize size(-7, -7);
    std::unique_ptr<QQuickTextureFactory> factory(
        provider.requestTexture(QStringLiteral("Backgrounds/Nowhere.png"), &size, QSize()));
    EXPECT_FALSE(factory);
    EXPECT_EQ(size, QSize(-7, -7));
    EXPECT_TRUE(trace.Contains("No picture at :/Backgrounds/Nowhere.png")) << trace.Printed();
}

// The Image keeps no picture of its own: the one it draws is the widgets'
// (the pixmap cache's), and the page shows it.
TEST_F(PictureFileImageProvider, ABackgroundDrawnByAPage_IsTheWidgetsPicture_AndShows)
{
    const QPixmap widgets(BACKGROUND_IMAGE);
    ASSERT_FALSE(widgets.isNull());
    cQMLPictureFileImageProvider provider;
    QSize size;
    std::unique_ptr<QQuickTextureFactory> factory(
        provider.requestTexture(QStringLiteral("Backgrounds/Background01.png"), &size, QSize()));
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->image().constBits(), widgets.toImage().constBits());

    QQmlEngine engine;
    engine.addImageProvider(QLatin1String(cQMLPictureFileImageProvider::cProviderId),
                            new cQMLPictureFileImageProvider());
    QQuickWidget page(&engine, nullptr);
    page.resize(64, 48);
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Rectangle { width: 64; height: 48; color: \"white\"\n"
                      "    property alias status: ground.status\n"
                      "    Image { id: ground; x: 8; y: 6; width: 32; height: 24;\n"
                      "            source: \"image://pictures/Backgrounds/Background01.png\" } }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("status").toInt(), 1); // Image.Ready, at once
    item->setParentItem(page.quickWindow()->contentItem());
    page.show();
    QImage frame;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            frame = page.grabFramebuffer();
            return !frame.isNull() && frame.pixelColor(20, 15).rgb() == Ground().rgb();
        },
        20000));
    EXPECT_EQ(frame.pixelColor(4, 3).rgb(), QColor(Qt::white).rgb());
    page.hide();
}
} // namespace
} // namespace PictureFileImageProviderTest
