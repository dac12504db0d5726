// The scene-safes page on the thirteen real category models of the default
// mixer, over the channel model's proxies: a picture per visible tab at two
// scales, the folded root's header lines, folding a group against panning,
// and an unfolded group kept over an unchanged rebuild.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TestSupport/cSteppedAnimationDriver.h"

#include <QAbstractAnimation>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTouchDevice>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The channel model's router, parameterised by the screen scale.
class cScaledRouterFixture : public cRouterFixture, public ::testing::WithParamInterface<double>
{
};

class SceneSafesOnCategoryModels : public cChannelModelFixture<cScaledRouterFixture>
{
protected:
    double Scale() const { return GetParam(); }

    void SetUp() override
    {
        cRouterFixture::SetUp();
        cScreenScaling::SetScalingFactor(Scale());
        cIOScreenCellSize::SetForScalingFactor(Scale());
        cTouchScreenFontManager::Init(1.0f);
        cGraphicsFactory::DeleteInstance();
        InstallProjectGraphics();
        cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                                   &cScreenScaling::GetQMLFontScalingFactor);
        cQMLEngineManager::Instance();

        BuildModel();
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mConfiguration.mMixer);
        cSafesModelManager::sSources sources;
        sources.mMixer = [this] { return mConfiguration.mMixer; };
        sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
        sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
        mModels = std::make_unique<cSafesModelManager>(sources);
        mAfterNewMixer = [this](const sMixerConfigurationSettings& mixer) {
            mProxies->NewMixerConfiguration(mixer);
            mModels->MixerConfigChanged(false);
        };
        mBeforeModelGoes = [this] {
            mWindow.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            mModels.reset();
            Settle();
            mProxies.reset();
        };
        Settle();

        mWindow = std::make_unique<QWidget>();
        mWindow->resize(int(808 * Scale()), int(578 * Scale()));
        mWidget = new cQuickScenesWidget(mModels->GetSceneSafeManager(), mModels->GetModels(),
                                         cSceneSafeNode::GlobalSafe, false, mWindow.get());
        mWidget->setGeometry(0, 0, mWindow->width(), mWindow->height());
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get(), cWaitBoundMs));
        ASSERT_TRUE(mWidget->rootObject());
        ASSERT_TRUE(WaitUntil([this] { return Matrix(0) != nullptr; }));
    }

    void TearDown() override
    {
        cChannelModelFixture::TearDown();
        cQMLEngineManager::DeleteInstance();
        UninstallProjectGraphics();
        cIOScreenCellSize::mIOScreenCellSize = 50;
        cScreenScaling::SetScalingFactor(1.0);
    }

    static void Settle()
    {
        SettleSafes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // By the item tree: a repeater's items are not its QObject children.
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        for (QQuickItem* child : item->childItems())
        {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* Find(const QString& name, QQuickItem* under = nullptr) const
    {
        QQuickItem* root = under ? under : mWidget->rootObject();
        return root ? FindIn(root, name) : nullptr;
    }
    cQuickPinchZoom* Matrix(int tab) const
    {
        QQuickItem* loader = Find(QStringLiteral("matrixLoader%1").arg(tab));
        return loader ? qobject_cast<cQuickPinchZoom*>(loader->property("item").value<QObject*>()) : nullptr;
    }
    cSafesModel* Model(int tab) const { return mModels->GetModels()->at(tab); }
    // The header items of the column band that are shown.
    QList<QQuickItem*> ShownColumnHeaders(int tab) const
    {
        QList<QQuickItem*> headers;
        QQuickItem* surface = Find(QStringLiteral("columnSurface"), Matrix(tab));
        for (QQuickItem* item : surface ? surface->childItems() : QList<QQuickItem*>())
        {
            auto* backend = item->property("backend").value<cSceneSafeHeader*>();
            if (backend && backend->visible())
                headers << item;
        }
        return headers;
    }
    QQuickItem* ColumnHeader(int tab, const QString& name) const
    {
        for (QQuickItem* item : ShownColumnHeaders(tab))
        {
            if (item->property("backend").value<cSceneSafeHeader*>()->displayName() == name)
                return item;
        }
        return nullptr;
    }
    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    static QTouchDevice* Device()
    {
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }
    std::unique_ptr<cChannelProxyManager> mProxies;
    std::unique_ptr<cSafesModelManager> mModels;
    std::unique_ptr<QWidget> mWindow;
    cQuickScenesWidget* mWidget = nullptr;
};

TEST_P(SceneSafesOnCategoryModels, EveryVisibleTabDrawsItsFoldedRootAndPreampsHasNoTab)
{
    const int count = mModels->GetModels()->count();
    ASSERT_EQ(count, 13);
    QQuickItem* bar = Find(QStringLiteral("tabBar"));
    ASSERT_TRUE(bar);
    QStringList shown;
    for (int tab = 0; tab < count; ++tab)
    {
        cSafesModel* model = Model(tab);
        QQuickItem* tabItem = Find(QStringLiteral("tab_") + model->name(), bar);
        ASSERT_TRUE(tabItem) << model->name().toStdString();
        EXPECT_EQ(tabItem->isVisible(), model->shouldShow()) << model->name().toStdString();
        if (!model->shouldShow())
            continue;
        shown << model->name();
        QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(tabItem));
        ASSERT_TRUE(WaitUntil([&] { return bar->property("currentIndex").toInt() == tab && Matrix(tab); }))
            << model->name().toStdString();
        const QString name = QStringLiteral("SceneSafes_Category_%1_%2")
                                 .arg(Scale() * 10)
                                 .arg(model->name().remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]"))));
        EXPECT_TRUE(Gallery::Save(mWidget->grabFramebuffer(), QStringLiteral("Scenes"), name)) << name.toStdString();

        // Folded, the root's children are the lines of the column band.
        const auto* columns = static_cast<cSceneSafeHeader*>(model->columns());
        if (columns->rowCount() <= 1)
            continue;
        const QList<QQuickItem*> headers = ShownColumnHeaders(tab);
        EXPECT_EQ(headers.size(), columns->GetChildHeaders().size()) << model->name().toStdString();
        EXPECT_EQ(columns->rowCount(), columns->GetChildHeaders().size()) << model->name().toStdString();
        int lines = 0;
        for (QQuickItem* header : headers)
            lines += header->property("lines").toInt();
        EXPECT_EQ(lines, columns->rowCount()) << model->name().toStdString();
    }
    EXPECT_EQ(shown.size(), 12);
    EXPECT_FALSE(shown.contains(QStringLiteral("Preamps")));
}

TEST_P(SceneSafesOnCategoryModels, AGroupHeaderFoldsOnlyForATouchThatDidNotMove)
{
    if (Scale() != 1.0)
        GTEST_SKIP() << "one scale is enough";
    QQuickItem* routing = ColumnHeader(0, QStringLiteral("Routing"));
    ASSERT_TRUE(routing);
    auto* backend = routing->property("backend").value<cSceneSafeHeader*>();
    ASSERT_TRUE(backend->hasChildren());
    ASSERT_TRUE(backend->folded());

    const QPoint at = Centre(routing);
    QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, at + QPoint(1, 0));
    EXPECT_TRUE(backend->folded()) << "a release one pixel away is a pan";

    QTest::mousePress(mWidget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(mWidget, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(backend->folded()) << "a still touch unfolds";

    // Unfolded, it survives a rebuild that changes nothing.
    mModels->MixerConfigChanged(false);
    Settle();
    routing = ColumnHeader(0, QStringLiteral("Routing"));
    ASSERT_TRUE(routing);
    EXPECT_EQ(routing->property("backend").value<cSceneSafeHeader*>(), backend);
    EXPECT_FALSE(routing->property("folded").toBool());
    EXPECT_TRUE(WaitUntil([&] { return ColumnHeader(0, QStringLiteral("Aux 1-10")) != nullptr; }))
        << "its children are shown";

    // Two more auxes: a new "Routing", folded again.
    sMixerConfigurationSettings more = mConfiguration.mMixer;
    more.mNumberOfMonoAuxes += 2;
    NewMixer(more);
    Settle();
    ASSERT_TRUE(WaitUntil([&] {
        QQuickItem* item = ColumnHeader(0, QStringLiteral("Routing"));
        return item && item->property("folded").toBool();
    }));
    EXPECT_NE(ColumnHeader(0, QStringLiteral("Routing"))->property("backend").value<cSceneSafeHeader*>(), backend);
    EXPECT_EQ(ColumnHeader(0, QStringLiteral("Aux 1-12")), nullptr);
}

// One finger on the column band: a group header folds or unfolds for a
// touch that lifts where it came down, never for one that panned the
// matrix, whether the pan started on it, came back to it or crossed it.
TEST_P(SceneSafesOnCategoryModels, ATouchThatPansAcrossAGroupHeaderDoesNotFoldIt)
{
    const double s = Scale();
    cQuickPinchZoom* matrix = Matrix(0);
    ASSERT_TRUE(matrix);
    // The matrix's motion after a touch runs on a clock the test steps, so
    // that it ends after the same motion however loaded the machine.
    cSteppedAnimationDriver clock;
    clock.install();
    const auto stopped = [&]() -> ::testing::AssertionResult {
        if (WaitUntil([&] {
                clock.Advance(16);
                return !matrix->moving();
            }))
            return ::testing::AssertionSuccess();
        int running = 0;
        for (const QAbstractAnimation* animation : matrix->findChildren<QAbstractAnimation*>())
            running += animation->state() == QAbstractAnimation::Running;
        // Moving with no animation running is a gesture that never ended.
        return ::testing::AssertionFailure() << "still moving, with " << running << " animations running"
                                             << (running ? "" : " (its gesture never ended)") << ", at offset "
                                             << matrix->offset().x() << ", " << matrix->offset().y();
    };
    ASSERT_TRUE(stopped());
    const QString routing = QStringLiteral("Routing");
    const QString dca = QStringLiteral("DCA & Mute Grp");
    cSceneSafeHeader* backends[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        QQuickItem* header = ColumnHeader(0, i ? dca : routing);
        ASSERT_TRUE(header);
        backends[i] = header->property("backend").value<cSceneSafeHeader*>();
        ASSERT_TRUE(backends[i]->hasChildren());
        ASSERT_TRUE(backends[i]->folded());
    }
    // The middle of a header's own top line: below it an unfolded header
    // shows its children.
    const auto topLine = [&](const QString& name) {
        QQuickItem* header = ColumnHeader(0, name);
        return header ? header
                            ->mapToScene(
                                QPointF(header->width() / 2, header->property("cell").toDouble() * matrix->zoom() / 2))
                            .toPoint()
                      : QPoint();
    };

    // Straight to the page's own Quick window, as the widget hands touches on.
    QQuickWindow* window = mWidget->quickWindow();
    struct sCase
    {
        const char* mName;
        bool mFromDca;             // else from Routing
        std::vector<QPoint> mPath; // past the press point, in unscaled pixels
        bool mEndsOnRouting;       // a last move onto Routing as it is then
        bool mTogglesRouting;
    };
    const sCase cases[] = {
        {"a one-pixel slide", false, {{1, 0}}, false, false},
        {"a pan started on it", false, {{-30, 0}, {-60, 0}, {-90, 0}}, false, false},
        {"a pan back to where it came down", false, {{-40, 0}, {-80, 0}, {-40, 0}, {0, 0}}, false, false},
        {"a vertical pan", false, {{0, 30}, {0, 60}}, false, false},
        {"a still touch", false, {}, false, true},
        {"a drag from another group across it", true, {{-40, 0}, {-80, 0}}, true, false},
        {"a still touch again", false, {}, false, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(stopped());
        const bool folded = backends[0]->folded();
        const QPoint down = topLine(c.mFromDca ? dca : routing);
        ASSERT_FALSE(down.isNull());
        const bool pans = c.mPath.size() > 1;
        const QPointF offsetBefore = matrix->offset();
        QTest::touchEvent(window, Device()).press(0, down, window);
        QPoint at = down;
        const auto moveTo = [&](const QPoint& to) {
            at = to;
            QTest::touchEvent(window, Device()).move(0, at, window);
            // Touch moves are delivered with the next frame.
            if (pans)
                ASSERT_TRUE(WaitUntil([&] { return matrix->moving(); }));
        };
        for (const QPoint& step : c.mPath)
            moveTo(down + step * s);
        if (c.mEndsOnRouting)
            moveTo(topLine(routing));
        if (pans)
            EXPECT_TRUE(WaitUntil([&] { return matrix->offset() != offsetBefore; })) << "the touch pans the matrix";
        QTest::touchEvent(window, Device()).release(0, at, window);
        ASSERT_TRUE(stopped());
        QCoreApplication::processEvents();
        EXPECT_EQ(backends[0]->folded(), folded != c.mTogglesRouting);
        EXPECT_TRUE(backends[1]->folded());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneSafesOnCategoryModels, ::testing::Values(1.0, 1.5));
} // namespace
