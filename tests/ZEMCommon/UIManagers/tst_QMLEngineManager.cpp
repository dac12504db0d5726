/*
 * Exercises the one shared QML engine manager: how it is created, what it publishes to the QML
 * widgets and the root context, and what goes away with it. The manager, its scaling getters, its
 * image makers and the widgets' engine initialiser are static state that outlives a test, so the
 * fixture puts them back after each one. Tests that need getters or makers set them while no
 * manager exists, then call Instance to build an engine that uses them.
 */
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMCommon/UIManagers/cQMLIncubationController.h"
#include "TestSupport/WaitUntil.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickImageProvider>

#include <gtest/gtest.h>

#include <memory>

class QMLEngineManagerTest : public ::testing::Test
{
protected:
    // Runs after the test's own locals are gone, so components and items held there are destroyed
    // before their engine. The manager goes first, so none is alive while its getters and makers
    // are cleared.
    void TearDown() override
    {
        cQMLEngineManager::DeleteInstance();
        cQMLEngineManager::SetScalingFactorGetters(nullptr, nullptr);
        cQMLEngineManager::SetImageProviderMakers(nullptr, nullptr);
        // If the initialiser stayed installed, a later test asking the widgets for their engine
        // would create a manager instead of getting null.
        cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(nullptr);
    }

    // Static, so that lambdas without captures can read it. TearDown doesn't reset it, so a test
    // that uses it has to set its starting value.
    static double sScreenScaling;
};

double QMLEngineManagerTest::sScreenScaling = 1.0;

TEST_F(QMLEngineManagerTest, Instance_BuildsOneEngine_PublishedToTheQmlWidgets)
{
    cQMLEngineManager* first = cQMLEngineManager::Instance();
    cQMLEngineManager* second = cQMLEngineManager::Instance();
    ASSERT_EQ(first, second);
    QQmlEngine* engine = first->GetEngine();
    ASSERT_TRUE(engine);
    EXPECT_EQ(cQQuickWidgetWithOwnContext::GetQmlEngine(), engine);
    // Without a controller on the engine, Qt would make asynchronous objects synchronously.
    EXPECT_EQ(engine->incubationController(), first->GetIncubationController());
    EXPECT_TRUE(engine->imageProvider(QStringLiteral("graphicsfactory")));

    QQmlContext* root = engine->rootContext();
    EXPECT_TRUE(root->contextProperty("_editor").toBool());
    // No getters are set in this test, so both factors fall back to 1.
    EXPECT_DOUBLE_EQ(root->contextProperty("_screenScalingFactor").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(root->contextProperty("_fontScalingFactor").toDouble(), 1.0);
    // The fourth number is the alpha: 170 of 255 lets a third of what lies beneath show through,
    // while the other two colours are opaque.
    EXPECT_EQ(root->contextProperty("_blockingLayerColour").value<QColor>(), QColor(25, 25, 25, 170));
    EXPECT_EQ(root->contextProperty("_tftActiveColour").value<QColor>(), QColor(247, 173, 52, 255));
    EXPECT_EQ(root->contextProperty("_virtualSoundCheckColour").value<QColor>(), QColor(255, 90, 0, 255));
}

TEST_F(QMLEngineManagerTest, DeleteInstance_TwiceIsHarmless_AndWithdrawsTheEngine)
{
    cQMLEngineManager::Instance();
    cQMLEngineManager::DeleteInstance();
    // TearDown relies on this too, as it deletes again after a test that has already deleted the
    // manager.
    cQMLEngineManager::DeleteInstance();
    EXPECT_EQ(cQQuickWidgetWithOwnContext::GetQmlEngine(), nullptr);

    // With the initialiser installed, the first QML widget creates the manager again.
    cQMLEngineManager::InstallAsQmlEngineInitialiser();
    // Nothing has called Instance since the deletion, so this request itself must create the
    // manager; the Instance call below then finds that same one.
    QQmlEngine* engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine, cQMLEngineManager::Instance()->GetEngine());
}

TEST_F(QMLEngineManagerTest, ReloadScreenScaling_UpdatesBoundItems)
{
    sScreenScaling = 1.0;
    // The font getter gives twice the screen factor, so mixing up the two would show: at 1.5 the
    // font factor must be 3.
    cQMLEngineManager::SetScalingFactorGetters([] { return sScreenScaling; }, [] { return sScreenScaling * 2; });
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData(
        "import QtQuick 2.12\nItem { width: 100 * _screenScalingFactor; property real font: _fontScalingFactor }\n",
        QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_DOUBLE_EQ(item->property("width").toDouble(), 100.0);

    sScreenScaling = 1.5;
    // Changing the variable alone notifies nobody. The reload is asked of the widget class, must
    // reach the manager, and has to update the bindings of an item that already exists: 100 * 1.5
    // is 150.
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
    EXPECT_DOUBLE_EQ(item->property("width").toDouble(), 150.0);
    EXPECT_DOUBLE_EQ(item->property("font").toDouble(), 3.0);
}

TEST_F(QMLEngineManagerTest, IncubationController_RunsOnlyWhileObjectsIncubate)
{
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    cQMLIncubationController* controller = manager->GetIncubationController();
    EXPECT_FALSE(controller->IsTimerRunning());

    QQmlComponent component(manager->GetEngine());
    component.setData("import QtQuick 2.12\nItem { Repeater { model: 50; Item {} } }\n", QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    // Had the objects been finished at once, the timer checks would prove nothing, so the test
    // stops here in that case.
    ASSERT_TRUE(incubator.isLoading());
    EXPECT_TRUE(controller->IsTimerRunning());

    // Each event-loop pass gives incubation a slice; bounded by a time-out.
    ASSERT_TRUE(WaitUntil([&] { return !incubator.isLoading(); }));
    ASSERT_TRUE(incubator.isReady());
    EXPECT_FALSE(controller->IsTimerRunning());
    // The incubator doesn't own the object it made, so the test deletes it while the engine still
    // exists.
    delete incubator.object();
}

namespace
{
// A provider that paints every image in one colour.
class cOneColourProvider : public QQuickImageProvider
{
public:
    // The Image type makes Qt ask this provider through requestImage rather than for a pixmap or a
    // texture.
    explicit cOneColourProvider(QColor colour)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , mColour(colour)
    {
    }
    // Ignores the name and the requested size and always gives 4 by 4 pixels. The size pointer may
    // be null, as it is in the test below.
    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(mColour);
        if (size)
            *size = image.size();
        return image;
    }

private:
    QColor mColour;
};

// Gives a new provider at each call, since a QQmlEngine takes ownership of the providers added to
// it.
QQmlImageProviderBase* MakeFXImages()
{
    return new cOneColourProvider(Qt::red);
}
// A maker that is set but makes nothing; the null must not end up as a provider on the engine.
QQmlImageProviderBase* MakeNoProcessingImages()
{
    return nullptr;
}
}

// The FX and processing images come through makers set from above; without
// one (or when it makes nothing) the engine has no such provider.
TEST_F(QMLEngineManagerTest, FXAndProcessingImagesThroughTheirMakers)
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    EXPECT_FALSE(engine->imageProvider(QStringLiteral("fximages")));
    EXPECT_FALSE(engine->imageProvider(QStringLiteral("processingimages")));
    // The existing engine was built without makers, so it has to go before a new one can pick them
    // up. The old engine pointer is invalid from here until it is assigned again.
    cQMLEngineManager::DeleteInstance();

    cQMLEngineManager::SetImageProviderMakers(&MakeFXImages, &MakeNoProcessingImages);
    engine = cQMLEngineManager::Instance()->GetEngine();
    auto* fx = dynamic_cast<QQuickImageProvider*>(engine->imageProvider(QStringLiteral("fximages")));
    ASSERT_TRUE(fx);
    // A red pixel shows that the provider is the one from the maker, and not just something
    // registered under the same name.
    EXPECT_EQ(fx->requestImage(QStringLiteral("Reverb"), nullptr, QSize()).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(engine->imageProvider(QStringLiteral("processingimages")));
    EXPECT_TRUE(engine->imageProvider(QStringLiteral("graphicsfactory")));
}

// Once the program's event loop has ended, an item view that lets a delegate
// go hands it to the application to be deleted later, which no loop does any
// more; a Loader among them may still be making its item in the background.
// They go with their engine: left to the application's end, the Loader's
// unfinished item reports through the engine already gone, and the program
// crashes as it quits.
TEST_F(QMLEngineManagerTest, ItemsLeftToTheApplicationForALaterDelete_GoWithTheEngine)
{
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\n"
                      "Loader {\n"
                      "  asynchronous: true\n"
                      "  sourceComponent: Component { Column { Repeater { model: 50; Text { text: index } } } }\n"
                      "}\n",
                      QUrl());
    QObject* loader = component.create();
    ASSERT_TRUE(loader) << component.errorString().toStdString();
    ASSERT_EQ(loader->property("status").toInt(), 2) << "the loader's item is still being made (Loader.Loading)";
    // Becomes null by itself when the loader is destroyed, which is how the test sees that it has
    // gone.
    QPointer<QObject> left(loader);
    // Puts the loader where an item view would leave it: owned by the application, with a deferred
    // delete pending. Nothing in the test runs the event loop after this, so only DeleteInstance
    // can carry the delete out.
    loader->setParent(QCoreApplication::instance());
    loader->deleteLater();

    cQMLEngineManager::DeleteInstance();
    EXPECT_TRUE(left.isNull());
    // Does nothing when the loader has gone as expected; after a failure it keeps the loader from
    // lingering until the application ends.
    delete left.data();
}
