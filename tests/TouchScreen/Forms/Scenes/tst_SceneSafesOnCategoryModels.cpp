// The scene-safes page on the thirteen real category models of the default
// mixer, over the channel model's proxies: a picture per visible tab at two
// scales, the folded root's header lines, folding a group against panning,
// an unfolded group kept over an unchanged rebuild, and the trees given back
// while the page is hidden and made again as they were at its next showing.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cCellInstantiator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cTreeInstantiator.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "TestSupport/cSteppedAnimationDriver.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QAbstractAnimation>
#include <QJSEngine>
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
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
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
    // A tab's matrix, of the fixture's page or of the page under a root item.
    cQuickPinchZoom* Matrix(int tab, QQuickItem* under = nullptr) const
    {
        QQuickItem* loader = Find(QStringLiteral("matrixLoader%1").arg(tab), under);
        return loader ? qobject_cast<cQuickPinchZoom*>(loader->property("item").value<QObject*>()) : nullptr;
    }
    // A page of its own in a window not shown, as one built ahead; the
    // window owns it. Its root item.
    QQuickItem* HiddenPage(QWidget& window) const
    {
        window.resize(mWindow->size());
        auto* page = new cQuickScenesWidget(mModels->GetSceneSafeManager(), mModels->GetModels(),
                                            cSceneSafeNode::GlobalSafe, false, &window);
        page->setGeometry(0, 0, window.width(), window.height());
        return page->rootObject();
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

// The cases one scale is enough for: at the design scale only.
class SceneSafesOnCategoryModelsAtDesignScale : public SceneSafesOnCategoryModels
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, SceneSafesOnCategoryModelsAtDesignScale, ::testing::Values(1.0));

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
        // The panel's and the tabs' pictures come from a loading thread.
        EXPECT_TRUE(WaitForQuickImages(mWidget->rootObject()))
            << QuickImages(mWidget->rootObject()).mLoading.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QuickImages(mWidget->rootObject()).mFailed.isEmpty())
            << QuickImages(mWidget->rootObject()).mFailed.join(QLatin1Char(' ')).toStdString();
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

TEST_P(SceneSafesOnCategoryModelsAtDesignScale, AGroupHeaderFoldsOnlyForATouchThatDidNotMove)
{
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

// The cell items in an item tree (a repeater's items are not its QObject
// children).
QList<cSceneCell*> CellItemsIn(QQuickItem* item)
{
    QList<cSceneCell*> found;
    for (QQuickItem* child : item->childItems())
    {
        if (auto* cell = qobject_cast<cSceneCell*>(child))
            found << cell;
        found << CellItemsIn(child);
    }
    return found;
}

// Whether a header is drawn as a line of its band.
bool LineDrawn(const cSceneSafeHeader* header)
{
    return header && header->parentHeader() && header->parentHeader()->allUnfoldedOrRoot() && header->folded();
}

// The depth of a header below its tree's root (the root's children are 0).
int DepthOf(const cSceneSafeHeader* header)
{
    int depth = -1;
    for (const cSceneSafeHeader* up = header->parentHeader(); up; up = up->parentHeader())
        ++depth;
    return depth;
}

// Every header below root, parents first.
QList<cSceneSafeHeader*> HeadersUnder(cSceneSafeHeader* root)
{
    QList<cSceneSafeHeader*> headers;
    for (cSceneSafeHeader* child : root->GetChildHeaders())
        headers << child << HeadersUnder(child);
    return headers;
}

// Every header of a band's tree that is drawn and whose lines show in the
// matrix area has its item, for that header, at its depth, on the band's
// surface, with its indicator; none has one under a folded header and,
// with noneFar, none far outside the view (items made stay).
::testing::AssertionResult HeaderItemsInView(const cTreeInstantiator& tree, cSceneSafeHeader* root,
                                             const QQuickItem* surface, const QQuickItem* grid, const QQuickItem* area,
                                             bool noneFar)
{
    const bool row = tree.orientation() == cSceneSafeNode::Row;
    const double size = cIOScreenCellSize::mIOScreenCellSize;
    const QRectF view = tree.viewArea();
    const double far = 5 * size;
    int shown = 0;
    for (cSceneSafeHeader* header : HeadersUnder(root))
    {
        const double from = size * header->offset();
        const double to = from + size * header->rowCount();
        QQuickItem* item = tree.Item(header);
        const std::string name = header->displayName().toStdString();
        if (item && !header->visible())
            return ::testing::AssertionFailure() << name << " made under a folded header";
        if (noneFar && item &&
            (row ? to < view.top() - far || from > view.bottom() + far
                 : to < view.left() - far || from > view.right() + far))
            return ::testing::AssertionFailure() << name << " made far out of view";
        const QRectF lines = row ? QRectF(view.x(), from, 1, to - from) : QRectF(from, view.y(), to - from, 1);
        const QRectF drawn = grid->mapRectToItem(area, lines);
        const bool showing = header->visible() && (row ? drawn.bottom() > 0 && drawn.top() < area->height()
                                                       : drawn.right() > 0 && drawn.left() < area->width());
        if (!showing)
            continue;
        ++shown;
        if (!item)
            return ::testing::AssertionFailure() << name << " in view has no item";
        if (item->property("backend").value<cSceneSafeHeader*>() != header ||
            item->property("depth").toInt() != DepthOf(header) || item->parentItem() != surface)
            return ::testing::AssertionFailure() << name << " has another header's item or place";
        if (!item->findChild<cSceneHeaderIndicator*>())
            return ::testing::AssertionFailure() << name << " has no indicator";
    }
    if (shown == 0)
        return ::testing::AssertionFailure() << "no header in view";
    return ::testing::AssertionSuccess();
}

// The page built ahead and hidden holds its matrix but no cell item and no
// header item. Shown, it has at once an item for every cell of the lines
// drawn in its view, in the state the cell was given meanwhile, and for
// every header drawn in view; none for a cell whose lines are not drawn, a
// header under a folded one, nor for either far outside its view.
// Unfolding a group brings up the cells of its lines and its children's
// headers, fading in, and panning those that come near.
TEST_P(SceneSafesOnCategoryModelsAtDesignScale, AHiddenPageMakesNoCellsOrHeadersAndShownOnlyThoseInView)
{
    QWidget window;
    QQuickItem* root = HiddenPage(window);
    ASSERT_TRUE(root);
    cQuickPinchZoom* matrix = nullptr;
    cCellInstantiator* cells = nullptr;
    cTreeInstantiator* rowTree = nullptr;
    cTreeInstantiator* columnTree = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        matrix = Matrix(0, root);
        cells = matrix ? matrix->findChild<cCellInstantiator*>() : nullptr;
        rowTree = matrix ? qobject_cast<cTreeInstantiator*>(Find(QStringLiteral("rowTree"), matrix)) : nullptr;
        columnTree = matrix ? qobject_cast<cTreeInstantiator*>(Find(QStringLiteral("columnTree"), matrix)) : nullptr;
        return cells && cells->IsLoaded() && rowTree && rowTree->WaitingCount() > 0 && columnTree &&
               columnTree->WaitingCount() > 0;
    })) << "the current tab's matrix loads while hidden";
    EXPECT_TRUE(CellItemsIn(root).isEmpty());
    EXPECT_GT(cells->WaitingCellCount(), 100);
    QQuickItem* rowSurface = Find(QStringLiteral("rowSurface"), matrix);
    QQuickItem* columnSurface = Find(QStringLiteral("columnSurface"), matrix);
    ASSERT_TRUE(rowSurface && columnSurface);
    EXPECT_EQ(rowTree->ItemCount(), 0);
    EXPECT_EQ(columnTree->ItemCount(), 0);
    EXPECT_TRUE(rowSurface->childItems().isEmpty() && columnSurface->childItems().isEmpty()) << "no header item";

    // The model's cells on the lines drawn, and one of them changed meanwhile.
    cSafesModel* model = Model(0);
    QList<cSceneSafeCell*> drawn;
    int notDrawn = 0;
    for (QObject* object : model->cells())
    {
        auto* cell = qobject_cast<cSceneSafeCell*>(object);
        if (!cell || cell->IsAll())
            continue;
        if (LineDrawn(cell->GetColumnHeader()) && LineDrawn(cell->GetRowHeader()))
            drawn << cell;
        else
            ++notDrawn;
    }
    ASSERT_FALSE(drawn.isEmpty());
    ASSERT_GT(notDrawn, drawn.size());
    cSceneSafeCell* changed = drawn.first();
    changed->SetOn(cSceneSafeNode::GlobalSafe, cSceneSafeNode::On);
    SettleSafes();

    window.show();
    EXPECT_TRUE(cells->active()) << "told in the show event itself";
    QQuickItem* area = Find(QStringLiteral("matrixArea"), matrix);
    ASSERT_TRUE(area);
    QQuickItem* const textures[] = {Find(QStringLiteral("onTexture"), root),
                                    Find(QStringLiteral("partialTexture"), root),
                                    Find(QStringLiteral("offTexture"), root)};
    const double size = cIOScreenCellSize::mIOScreenCellSize;
    // Every cell of a line drawn whose square shows in the matrix area has
    // its item in the state of its node; until the view or the lines move
    // (items made stay), none lies far outside it.
    const auto inView = [&](bool noneFar) -> ::testing::AssertionResult {
        const QRectF far = cells->viewArea().adjusted(-5 * size, -5 * size, 5 * size, 5 * size);
        int shown = 0;
        for (QObject* object : model->cells())
        {
            auto* cell = qobject_cast<cSceneSafeCell*>(object);
            if (!cell || cell->IsAll())
                continue;
            const QRectF square(size * cell->GetColumnHeader()->offset(), size * cell->GetRowHeader()->offset(), size,
                                size);
            cSceneCell* item = cells->CellItem(cell);
            const bool lines = LineDrawn(cell->GetColumnHeader()) && LineDrawn(cell->GetRowHeader());
            if (noneFar && item && !far.intersects(square))
                return ::testing::AssertionFailure() << cell->name().toStdString() << " made far out of view";
            if (!lines)
                continue;
            QQuickItem* grid = cells->parentItem();
            const bool showing = area->boundingRect().intersects(grid->mapRectToItem(area, square));
            if (!showing)
                continue;
            ++shown;
            if (!item)
                return ::testing::AssertionFailure() << cell->name().toStdString() << " in view has no item";
            if (item->StateTextureItem() != textures[cell->GetOn(cSceneSafeNode::GlobalSafe)])
                return ::testing::AssertionFailure() << cell->name().toStdString() << " in another state";
        }
        if (shown == 0)
            return ::testing::AssertionFailure() << "no cell in view";
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(inView(true)) << "at once when shown";
    auto* rows = static_cast<cSceneSafeHeader*>(model->rows());
    auto* columns = static_cast<cSceneSafeHeader*>(model->columns());
    QQuickItem* grid = cells->parentItem();
    const auto rowsInView = [&](bool noneFar) {
        return HeaderItemsInView(*rowTree, rows, rowSurface, grid, area, noneFar);
    };
    EXPECT_TRUE(rowTree->active() && columnTree->active());
    EXPECT_TRUE(rowsInView(true)) << "at once when shown";
    EXPECT_TRUE(HeaderItemsInView(*columnTree, columns, columnSurface, grid, area, true)) << "at once when shown";
    EXPECT_LT(rowTree->ItemCount(), HeadersUnder(rows).size());
    ASSERT_TRUE(cells->CellItem(changed));
    EXPECT_EQ(cells->CellItem(changed)->StateTextureItem(), textures[0]);
    const QList<cSceneCell*> made = CellItemsIn(root);
    EXPECT_EQ(made.size(), cells->CellItemCount());
    for (cSceneCell* item : made)
    {
        if (item->IsAllCell())
            continue;
        EXPECT_TRUE(LineDrawn(item->Cell()->GetColumnHeader()) && LineDrawn(item->Cell()->GetRowHeader()))
            << item->Cell()->name().toStdString() << ": no item for a cell whose lines are not drawn";
    }
    EXPECT_LT(cells->CellItemCount(), drawn.size() + notDrawn);

    // Unfolding the first row group: its children's cells come up and fade in.
    cSceneSafeHeader* group = nullptr;
    for (cSceneSafeHeader* header : static_cast<cSceneSafeHeader*>(model->rows())->GetChildHeaders())
    {
        if (header->hasChildren() && header->GetChildHeaders().size() > 1)
        {
            group = header;
            break;
        }
    }
    ASSERT_TRUE(group);
    // A cell of the group's last line under the first column drawn.
    cSceneSafeCell* child = nullptr;
    for (QObject* object : model->cells())
    {
        auto* cell = qobject_cast<cSceneSafeCell*>(object);
        if (cell && cell->GetRowHeader() == group->GetChildHeaders().constLast() &&
            cell->GetColumnHeader() == changed->GetColumnHeader())
            child = cell;
    }
    ASSERT_TRUE(child);
    ASSERT_FALSE(cells->CellItem(child));
    group->toggleFolded();
    cSceneCell* opened = cells->CellItem(child);
    ASSERT_TRUE(opened) << "made with the fold, to move and fade with the others";
    EXPECT_LT(opened->opacity(), 1.0);
    QQuickItem* risen = rowTree->Item(group->GetChildHeaders().constLast());
    ASSERT_TRUE(risen) << "the group's child header made with the fold, to fade in";
    EXPECT_LT(risen->opacity(), 1.0);
    EXPECT_TRUE(WaitUntil([&] { return opened->opacity() == 1.0 && opened->isVisible(); }));
    EXPECT_TRUE(WaitUntil([&] { return risen->opacity() == 1.0 && risen->isVisible(); }));
    EXPECT_TRUE(WaitUntil([&] { return bool(inView(false)); })) << inView(false).message();
    EXPECT_TRUE(WaitUntil([&] { return bool(rowsInView(false)); })) << rowsInView(false).message();

    // Panned so that the last line shows in the middle of the matrix area.
    const double lastLine = size * (rows->rowCount() - 1);
    const double origin = matrix->origin().y();
    ASSERT_GT(lastLine * matrix->zoom(), 2 * area->height()) << "lines beyond the first view";
    const double top = matrix->offset().y();
    matrix->setOffset(
        QPointF(matrix->offset().x(), area->height() / 2 - origin - (lastLine - origin) * matrix->zoom()));
    EXPECT_TRUE(WaitUntil([&] { return bool(inView(false)); })) << inView(false).message();
    EXPECT_TRUE(WaitUntil([&] { return bool(rowsInView(false)); })) << rowsInView(false).message();

    // No item is kept for a line drawn more than sixteen cells from the view.
    const auto keptOnly = [&]() -> ::testing::AssertionResult {
        const QRectF kept = cells->viewArea().adjusted(-16 * size, -16 * size, 16 * size, 16 * size);
        for (cSceneCell* item : CellItemsIn(root))
        {
            const cSceneSafeCell* cell = item->Cell();
            if (item->IsAllCell() || !cell || !LineDrawn(cell->GetColumnHeader()) || !LineDrawn(cell->GetRowHeader()))
                continue;
            const QRectF square(size * cell->GetColumnHeader()->offset(), size * cell->GetRowHeader()->offset(), size,
                                size);
            if (!kept.intersects(square) && cells->CellItem(cell) == item)
                return ::testing::AssertionFailure() << cell->name().toStdString() << " kept far out of view";
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(WaitUntil([&] { return bool(keptOnly()); })) << keptOnly().message();
    // Panned back: the first view's items, in the state of their nodes.
    matrix->setOffset(QPointF(matrix->offset().x(), top));
    EXPECT_TRUE(WaitUntil([&] { return bool(inView(false)); })) << inView(false).message();
    ASSERT_TRUE(cells->CellItem(changed));
    EXPECT_EQ(cells->CellItem(changed)->StateTextureItem(), textures[0]);
    EXPECT_TRUE(WaitUntil([&] { return bool(keptOnly()); })) << keptOnly().message();
}

// Over models built on first use, a page built ahead and hidden loads its
// matrix over no header or cell; its first showing builds them, and the
// matrix draws the cells in view.
TEST_P(SceneSafesOnCategoryModelsAtDesignScale, ModelsBuiltOnFirstUseAreBuiltByTheFirstShowingOfAPage)
{
    cSafesModelManager::sSources sources;
    sources.mMixer = [this] { return mConfiguration.mMixer; };
    sources.mProxies = [this]() -> const cChannelProxyManager* { return mProxies.get(); };
    sources.mSurfaceType = [] { return eUnitTypeZEM168Surface; };
    cSafesModelManager lazy(sources, nullptr, cSafesModelManager::eBuild::OnFirstUse);
    QWidget window;
    window.resize(mWindow->size());
    auto* page = new cQuickScenesWidget(lazy.GetSceneSafeManager(), lazy.GetModels(), cSceneSafeNode::GlobalSafe, false,
                                        &window);
    page->setGeometry(0, 0, window.width(), window.height());
    QQuickItem* root = page->rootObject();
    ASSERT_TRUE(root);
    ASSERT_TRUE(WaitUntil([&] { return Matrix(0, root) != nullptr; })) << "the current tab's matrix loads while hidden";
    EXPECT_TRUE(lazy.findChildren<cSceneSafeNode*>().isEmpty());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, cWaitBoundMs));
    EXPECT_TRUE(lazy.IsBuilt());
    EXPECT_EQ(lazy.findChildren<cSceneSafeNode*>().size(), mModels->findChildren<cSceneSafeNode*>().size());
    EXPECT_TRUE(WaitUntil([&] { return CellItemsIn(root).size() > 10; })) << "the cells in view are drawn";
    window.hide();
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A page shown loads the matrices of every tab; they take their cells from
// the category models without the script engine: a cell no matrix draws is
// never wrapped for it (each wrapper and the arrays holding them cost, over
// the tens of thousands of cells, some ten megabytes), and the cells drawn
// follow a rebuild of their category.
TEST_P(SceneSafesOnCategoryModelsAtDesignScale, EveryTabsMatrixTakesItsCellsWithoutWrappingThemForTheScriptEngine)
{
    QList<cCellInstantiator*> instantiators;
    ASSERT_TRUE(WaitUntil([&] {
        instantiators.clear();
        for (int tab = 0; tab < mModels->GetModels()->count(); ++tab)
        {
            if (!Model(tab)->shouldShow())
                continue;
            cQuickPinchZoom* matrix = Matrix(tab);
            auto* cells = matrix ? matrix->findChild<cCellInstantiator*>() : nullptr;
            if (!cells || !cells->IsLoaded())
                return false;
            instantiators << cells;
        }
        return true;
    })) << "every tab's matrix loads while the page is shown";
    ASSERT_TRUE(WaitUntil([&] { return !CellItemsIn(mWidget->rootObject()).isEmpty(); }));

    int cells = 0;
    int wrapped = 0;
    QString firstWrapped;
    for (int tab = 0; tab < mModels->GetModels()->count(); ++tab)
    {
        for (QObject* object : Model(tab)->cells())
        {
            auto* cell = qobject_cast<cSceneSafeCell*>(object);
            if (!cell || cell->IsAll())
                continue;
            ++cells;
            if (qjsEngine(cell))
            {
                if (wrapped++ == 0)
                    firstWrapped = Model(tab)->name() + ": " + cell->name();
            }
        }
    }
    ASSERT_GT(cells, 1000);
    EXPECT_EQ(wrapped, 0) << "of " << cells << " cells, the first wrapped " << firstWrapped.toStdString();

    // Two more auxes bring new send cells: the inputs' matrix takes them.
    cSafesModel* inputs = Model(0);
    cCellInstantiator* first = instantiators.first();
    const auto sameCells = [&] { return first->model() == inputs->cells(); };
    EXPECT_TRUE(sameCells());
    const int before = inputs->cells().size();
    sMixerConfigurationSettings more = mConfiguration.mMixer;
    more.mNumberOfMonoAuxes += 2;
    NewMixer(more);
    Settle();
    EXPECT_GT(inputs->cells().size(), before);
    EXPECT_TRUE(WaitUntil([&] { return sameCells(); })) << "the matrix follows its category's new cells";
}

// Hidden past the give-back delay, the page's trees and cells go, keeping
// what they held; its next showing builds them again as they were, with the
// global safes the engine sent meanwhile, and draws the same picture.
TEST_P(SceneSafesOnCategoryModelsAtDesignScale, TreesHiddenPastTheDelayGoAndComeBackAsTheyWereAtTheNextShowing)
{
    using namespace SafesTypes;
    cHiddenGiveBack::SetGiveBackDelay(50);
    struct sRestoreDelay
    {
        ~sRestoreDelay() { cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs); }
    } restoreDelay;
    cUISceneSafeManager* manager = mModels->GetSceneSafeManager();
    const cProcessStyles styles{};
    cUISceneSafeNetObject net(cUISceneSafeNetObject::cObjectName, manager, styles, gSystemBuilder);
    const auto mainOn = [&](int n) {
        return manager->GetCell(eInputSafeColumnType::MainOn, 0,
                                eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n))), n);
    };
    // The engine's global safes, as its manager sends them.
    cDedodUriSceneSafesOrRecallFilter engine;
    engine.FitFilterToMixerConfig(sMixerConfigurationSettings());
    const auto send = [&] {
        for (UWORD part = 0; part <= cUISceneSafeNetObject::P_OTHER_PART - cUISceneSafeNetObject::P_INPUT_PART; ++part)
        {
            cKVNetMessage message;
            engine.AddAreaToKVNetMessage(part, message);
            Post(net.GetHandle(), UWORD(cUISceneSafeNetObject::P_INPUT_PART + part), message.Data(), message.mLength);
        }
        Pump();
        QCoreApplication::processEvents();
        Settle();
    };
    engine.mInputs[5].mMainOn = true;
    send();
    ASSERT_TRUE(mainOn(5));
    ASSERT_EQ(mainOn(5)->onGS(), cSceneSafeNode::On);
    // What the user set: a recall filter's and an update scope's cell, the
    // Routing group unfolded, the matrix panned.
    mainOn(2)->SetOn(cSceneSafeNode::RecallFilter, cSceneSafeNode::On);
    mainOn(3)->SetOn(cSceneSafeNode::UpdateFilter, cSceneSafeNode::On);
    cQuickPinchZoom* matrix = Matrix(0);
    ASSERT_TRUE(matrix);
    matrix->setOffset(QPointF(-150, -200));
    // Unfolded, the band grows and the matrix comes to rest on a cell.
    QQuickItem* routing = ColumnHeader(0, QStringLiteral("Routing"));
    ASSERT_TRUE(routing);
    routing->property("backend").value<cSceneSafeHeader*>()->setFolded(false);
    Settle();
    ASSERT_TRUE(WaitUntil([&] { return !matrix->moving(); }));
    const QPointF offset = matrix->offset();
    EXPECT_NE(offset, QPointF()) << "panned";
    const int nodes = mModels->findChildren<cSceneSafeNode*>().size();
    ASSERT_TRUE(WaitForQuickImages(mWidget->rootObject()));
    QImage shown;
    ASSERT_TRUE(WaitUntil([&] {
        const QImage again = mWidget->grabFramebuffer();
        const bool still = again == shown;
        shown = again;
        return still;
    })) << "the page settles";

    const auto hideUntilGivenBack = [&]() -> ::testing::AssertionResult {
        mWindow->hide();
        if (!WaitUntil([&] { return !mModels->IsBuilt(); }))
            return ::testing::AssertionFailure() << "the trees are kept while the page is hidden";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!mModels->findChildren<cSceneSafeNode*>().isEmpty() || Model(0)->columns() || Model(0)->allNode())
            return ::testing::AssertionFailure() << "nodes are left";
        return ::testing::AssertionSuccess();
    };
    const auto showAgain = [&] {
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get(), cWaitBoundMs));
        EXPECT_TRUE(mModels->IsBuilt()) << "built again by the showing";
        Settle();
    };

    ASSERT_TRUE(hideUntilGivenBack());
    EXPECT_TRUE(manager->AreCellsDue());
    showAgain();
    EXPECT_EQ(mModels->findChildren<cSceneSafeNode*>().size(), nodes);
    ASSERT_TRUE(mainOn(5));
    EXPECT_EQ(mainOn(5)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mainOn(2)->onRF(), cSceneSafeNode::On);
    EXPECT_EQ(mainOn(3)->onUF(), cSceneSafeNode::On);
    EXPECT_EQ(mainOn(2)->onGS(), cSceneSafeNode::Off);
    ASSERT_TRUE(WaitUntil([&] { return (routing = ColumnHeader(0, QStringLiteral("Routing"))) != nullptr; }));
    EXPECT_FALSE(routing->property("backend").value<cSceneSafeHeader*>()->folded());
    ASSERT_EQ(Matrix(0), matrix) << "the same matrix";
    ASSERT_TRUE(WaitUntil([&] { return !matrix->moving(); }));
    EXPECT_EQ(matrix->offset(), offset) << "where it was left";
    ASSERT_TRUE(WaitForQuickImages(mWidget->rootObject()));
    EXPECT_TRUE(WaitUntil([&] { return mWidget->grabFramebuffer() == shown; })) << "the same picture";

    // The engine's safes change while the trees are given back: the cells
    // show the change when they are made again.
    ASSERT_TRUE(hideUntilGivenBack());
    engine.mInputs[5].mMainOn = false;
    engine.mInputs[7].mMainOn = true;
    send();
    EXPECT_TRUE(manager->AreCellsDue()) << "what arrives waits for the cells";
    showAgain();
    EXPECT_EQ(mainOn(5)->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(mainOn(7)->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mainOn(2)->onRF(), cSceneSafeNode::On);
    EXPECT_FALSE(net.IsDirty());
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneSafesOnCategoryModels, ::testing::Values(1.0, 1.5));
} // namespace
