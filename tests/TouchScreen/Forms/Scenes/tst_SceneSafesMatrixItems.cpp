// The scene-safes matrix's Qt Quick items on a fixture category: the state
// squares' pictures and taps, the fades and positions, the content size and
// the two instantiators' reuse of their items across reloads.

#include "TestSupport/ColourProbes.h"
#include "TestSupport/QmlProperties.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQml.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cCellInstantiator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneSafesContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cTreeInstantiator.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "TestSupport/QuickFrames.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace SafesTypes;
using tMixModel = cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>;

// These three equal the fills in the scene below, #c81e1e, #e6c828 and #283cc8 (200 is c8, 30 is
// 1e), so that a probed pixel tells which texture a square has drawn. A colour changed here has to
// change there too.
const QColor cOnColour(200, 30, 30);
const QColor cPartialColour(230, 200, 40);
const QColor cOffColour(40, 60, 200);

// The three textures stay visible: a hidden item draws no layer.
const char* const cScene = R"(
import QtQuick 2.12
import DURizad 1.0
Item {
    width: 600; height: 400
    Rectangle { objectName: "on"; x: 0; y: 350; width: 50; height: 50; color: "#c81e1e"; layer.enabled: true }
    Rectangle { objectName: "partial"; x: 50; y: 350; width: 50; height: 50; color: "#e6c828"; layer.enabled: true }
    Rectangle { objectName: "off"; x: 100; y: 350; width: 50; height: 50; color: "#283cc8"; layer.enabled: true }
    PinchZoom { objectName: "zoom"; width: 10; height: 10; zoom: 1.0 }
    Item { objectName: "surface"; x: 100; y: 100; width: 400; height: 300 }
    Item { objectName: "allParent"; x: 0; y: 0; width: 50; height: 50 }
}
)";

// The delegate the header trees load. backend starts as null, so a header read back from it shows
// that the instantiator has written it. The component draws nothing itself; the state square is a
// cSceneHeaderIndicator found among its children.
const char* const cHeaderComponent = R"(
import QtQuick 2.12
Item {
    property int depth: 0
    property var backend: null
    property var zoomController: null
    width: 50; height: 200
}
)";

// Each test gets a fresh manager, a model of two columns by three rows and an exposed 600 by 400
// window. The items under test are made by hand or by an instantiator and hang below the surface
// item at (100, 100), so a local position is not yet a scene position.
class SceneSafesMatrix : public ::testing::Test
{
protected:
    // Runs once, ahead of the first SetUp: the scene's DURizad import and its PinchZoom type have
    // to be known before a view loads it.
    static void SetUpTestSuite() { SceneSafesQml::RegisterTypes(); }

    void SetUp() override
    {
        // The cell size is a static shared by the whole process. It is set before any item is
        // made, because the positions, margins and content sizes expected below all count in cells
        // of 50.
        cIOScreenCellSize::mIOScreenCellSize = 50;
        mManager.MixerConfigChanged(SafesFixture::FixtureMixer());
        // Two columns by three rows give six leaf cells, the 2 * 3 in the counts below. The tests
        // that shrink the model do it by popping from these same lists and rebuilding.
        mModel = std::make_unique<tMixModel>(&mManager,
                                             std::vector<std::pair<eMixSafeColumnType, int>>{
                                                 {eMixSafeColumnType::Level, 0}, {eMixSafeColumnType::MainOn, 0}},
                                             std::vector<std::pair<eMixSafeRowType, int>>{{eMixSafeRowType::Aux, 0},
                                                                                          {eMixSafeRowType::Aux, 1},
                                                                                          {eMixSafeRowType::Aux, 2}});
        SettleSafes();

        mView = std::make_unique<QQuickView>();
        mView->setColor(Qt::black);
        mView->resize(600, 400);
        // The scene travels inside the URL itself. It has to be percent-encoded, because the bare
        // # of a colour would otherwise start the URL's fragment and cut the QML off there.
        mView->setSource(
            QUrl(QStringLiteral("data:text/plain,") + QString::fromLatin1(QUrl::toPercentEncoding(cScene))));
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so a
        // scene that fails to load shows its first QML error and not a crash on a null root.
        ASSERT_TRUE(mView->rootObject()) << mView->errors().value(0).toString().toStdString();
        QObject* root = mView->rootObject();
        mView->show();
        // The window must be exposed before frames are drawn, and the pixel probes and frame waits
        // depend on them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get(), cWaitBoundMs));
        mOn = Find("on");
        mPartial = Find("partial");
        mOff = Find("off");
        mSurface = Find("surface");
        mAllParent = Find("allParent");
        mZoom = root->findChild<cQuickPinchZoom*>("zoom");
    }

    void TearDown() override
    {
        // The view goes first and takes the scene's items with it while the cells and headers they
        // show still exist. A test that has already dropped the model is fine here, as resetting
        // an empty unique_ptr does nothing.
        mView.reset();
        mModel.reset();
        SettleSafes();
    }

    // Searches the whole scene by objectName and gives null for a name that is not there, so the
    // names have to match those in the scene text.
    QQuickItem* Find(const char* name) const { return mView->rootObject()->findChild<QQuickItem*>(name); }
    // Read from the model at each call and not kept, so a call after a rebuild gives the model's
    // present root. The cast is unchecked and relies on the fixture model's roots being scene-safe
    // headers.
    cSceneSafeHeader* RootColumn() const { return static_cast<cSceneSafeHeader*>(mModel->columns()); }
    cSceneSafeHeader* RootRow() const { return static_cast<cSceneSafeHeader*>(mModel->rows()); }
    // Finds the first leaf cell. The model's list also holds the All cell and cells whose column
    // or row header is a root, known by having no parent header; these are passed over. Gives null
    // when there is no leaf cell, hence the asserts in the callers.
    cSceneSafeCell* FirstCell() const
    {
        for (QObject* object : mModel->cells())
        {
            auto* cell = qobject_cast<cSceneSafeCell*>(object);
            if (cell && !cell->IsAll() && cell->GetColumnHeader()->parentHeader() &&
                cell->GetRowHeader()->parentHeader())
                return cell;
        }
        return nullptr;
    }
    // Everything a row tree needs, the root last.
    void FeedRows(cTreeInstantiator& tree, QQmlComponent& component) const
    {
        // Callers read ItemCount straight after this without turning the event loop: the tree
        // loads inside the setter that completes its inputs.
        tree.setComponent(&component);
        tree.setParentItem(mSurface);
        tree.setZoomController(mZoom);
        tree.setOnTextureItem(mOn);
        tree.setPartialTextureItem(mPartial);
        tree.setOffTextureItem(mOff);
        tree.setRootNode(RootRow());
    }
    void Feed(cCellInstantiator& cells) const
    {
        cells.setModel(mModel->cells());
        cells.setAllCell(mModel->allNode());
        cells.setRootColumnNode(RootColumn());
        cells.setParentItem(mSurface);
        cells.setAllParentItem(mAllParent);
        cells.setOnTextureItem(mOn);
        cells.setPartialTextureItem(mPartial);
        cells.setOffTextureItem(mOff);
        // Lets work the setters have queued run, so that callers can read IsLoaded and the item
        // counts as soon as Feed returns.
        QCoreApplication::processEvents();
    }
    // The window's content as drawn (the offscreen window grabs nothing
    // itself).
    QImage Grab() const { return GrabItem(mView->rootObject()); }
    // Grabs anew on each call, so a wait that polls it sees later pictures. The grab is of the
    // root item, whose coordinates are the scene's, so a mapToScene result can be used as it is.
    QColor PixelAt(QPointF scenePoint) const { return Grab().pixelColor(scenePoint.toPoint()); }
    static QTouchDevice* Device()
    {
        // One device for all calls: the press, move and release of a touch are sent by separate
        // statements and have to come from the same device to form one touch.
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }

    // Declared ahead of the model, which is built on its address, so that it is also destroyed
    // after it.
    cUISceneSafeManager mManager;
    std::unique_ptr<tMixModel> mModel;
    std::unique_ptr<QQuickView> mView;
    // Borrowed from the view's scene: SetUp looks them up and they dangle once TearDown has reset
    // the view.
    QQuickItem* mOn = nullptr;
    QQuickItem* mPartial = nullptr;
    QQuickItem* mOff = nullptr;
    QQuickItem* mSurface = nullptr;
    QQuickItem* mAllParent = nullptr;
    cQuickPinchZoom* mZoom = nullptr;
};

TEST_F(SceneSafesMatrix, ACellDrawsItsStateTextureAndRedrawsOnAChange)
{
    cSceneSafeCell* cell = FirstCell();
    ASSERT_TRUE(cell);
    cell->setOnGS(cSceneSafeNode::Off);
    auto* item = new cSceneCell(mOn, mPartial, mOff, cell, cSceneSafeNode::GlobalSafe, mSurface, false);
    // Puts the centre at scene x 100 + 200 + 25 = 325, clear of the three source squares, which
    // end at x 150. Otherwise the probe could hit a source and not the cell.
    item->setX(200);
    const QPointF centre = item->mapToScene(QPointF(25, 25));
    EXPECT_TRUE(WaitUntil([&] { return ColourProbe::Near(PixelAt(centre), cOffColour); }))
        << ColourProbe::Describe(PixelAt(centre));
    cell->setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(WaitUntil([&] { return ColourProbe::Near(PixelAt(centre), cOnColour); }))
        << ColourProbe::Describe(PixelAt(centre));
    // Another aspect's change leaves the picture alone.
    cell->setOnRF(cSceneSafeNode::Partial);
    // A wait for the colour would succeed at once on the old picture, so a whole frame is let
    // through before checking that nothing has changed.
    ASSERT_TRUE(NextFrame(mView.get()));
    EXPECT_TRUE(ColourProbe::Near(PixelAt(centre), cOnColour));
}

// A model that goes takes its squares with it at once: thousands of squares
// each left to a deferred delete would make each one's own deletion search
// all the others' (the program's quit took seconds so).
TEST_F(SceneSafesMatrix, TheSquaresGoAtOnceWithTheirModel)
{
    // A QPointer turns null when its object is deleted, so the squares can be checked after they
    // are gone without touching them.
    std::vector<QPointer<cSceneCell>> items;
    for (QObject* object : mModel->cells())
        if (auto* cell = qobject_cast<cSceneSafeCell*>(object))
            items.emplace_back(new cSceneCell(mOn, mPartial, mOff, cell, cSceneSafeNode::GlobalSafe, mSurface, false));
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GT(items.size(), 1u);
    // The event loop is not turned between this and the checks, so a square merely queued for
    // deletion would still be there and fail the test.
    mModel.reset();
    for (const QPointer<cSceneCell>& item : items)
        EXPECT_TRUE(item.isNull());
}

TEST_F(SceneSafesMatrix, AMouseReleaseTogglesBelowATenPixelSlideAndATouchEndAlways)
{
    cSceneSafeCell* cell = FirstCell();
    ASSERT_TRUE(cell);
    auto* item = new cSceneCell(mOn, mPartial, mOff, cell, cSceneSafeNode::RecallFilter, mSurface, false);
    item->setX(0);
    item->setY(0);
    item->setSize(QSizeF(100, 100)); // room for the slides
    // The slide is measured as |x| + |y|. (6, 4) makes 10 and does not toggle, though its straight
    // length is only about 7.2; (-5, -4) makes 9 and does. The limit itself, as in (0, -10),
    // already counts as a slide.
    struct sSlide
    {
        QPoint mBy;
        bool mToggles;
    } const slides[] = {{{9, 0}, true}, {{6, 4}, false}, {{0, 0}, true}, {{-5, -4}, true}, {{0, -10}, false}};
    const QPoint press = item->mapToScene(QPointF(40, 40)).toPoint();
    for (const sSlide& slide : slides)
    {
        // Each pass starts from Off, so On can only come from this pass's release and not from the
        // slide before.
        cell->setOnRF(cSceneSafeNode::Off);
        QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, press + slide.mBy);
        EXPECT_EQ(cell->onRF(), slide.mToggles ? cSceneSafeNode::On : cSceneSafeNode::Off)
            << slide.mBy.x() << ", " << slide.mBy.y();
        EXPECT_EQ(cell->onGS(), cSceneSafeNode::Off) << "only the item's own aspect";
    }
    cell->setOnRF(cSceneSafeNode::Off);
    // Each touchEvent temporary sends its event when the statement ends, so these are three
    // events. The typed null picks the QWindow overload, and the point is then taken relative to
    // the view given as the first argument.
    QTest::touchEvent(mView.get(), Device()).press(0, press, static_cast<QWindow*>(nullptr));
    QTest::touchEvent(mView.get(), Device()).move(0, press + QPoint(30, 0), static_cast<QWindow*>(nullptr));
    // The move alone toggles nothing. The release does, although 30 pixels is three times the
    // slide that stops a mouse release.
    EXPECT_EQ(cell->onRF(), cSceneSafeNode::Off);
    QTest::touchEvent(mView.get(), Device()).release(0, press + QPoint(30, 0), static_cast<QWindow*>(nullptr));
    EXPECT_EQ(cell->onRF(), cSceneSafeNode::On);
}

TEST_F(SceneSafesMatrix, AHiddenCellFadesOutBeforeItIsHiddenAndShowsAtOnceToFadeIn)
{
    cSceneSafeCell* cell = FirstCell();
    ASSERT_TRUE(cell);
    auto* item = new cSceneCell(mOn, mPartial, mOff, cell, cSceneSafeNode::GlobalSafe, mSurface, false);
    ASSERT_TRUE(item->isVisible());
    // Of thousands of cells few ever fade: a cell at rest holds no animation.
    EXPECT_TRUE(item->findChildren<QPropertyAnimation*>().isEmpty());
    cell->setExists(false);
    // The model side is already hidden here while the item still shows: the item's visibility lags
    // behind its cell by the length of the fade.
    ASSERT_FALSE(cell->rowVisible());
    EXPECT_TRUE(item->isVisible()) << "still fading";
    // The wait is on visibility and the opacity is read only afterwards, which proves the order:
    // the item is hidden once the fade has come down to exactly 0.
    EXPECT_TRUE(WaitUntil([&] { return !item->isVisible(); }));
    EXPECT_DOUBLE_EQ(item->opacity(), 0.0);
    cell->setExists(true);
    EXPECT_TRUE(item->isVisible()) << "at once, so that the fade-in shows";
    // Below 1 directly after the change, so the item is shown at the start of its fade-in and does
    // not jump to full opacity.
    EXPECT_LT(item->opacity(), 1.0);
    // An exact comparison works because a finished animation writes its end value.
    EXPECT_TRUE(WaitUntil([&] { return item->opacity() == 1.0; }));
    EXPECT_TRUE(item->isVisible());
}

TEST_F(SceneSafesMatrix, IndicatorsSitInTheBandsLastCellScaledByTheZoom)
{
    cSceneSafeHeader* header = RootColumn()->GetChildHeaders().value(0);
    ASSERT_TRUE(header);
    // The number after the header is the depth. The same column header also serves the row
    // indicator, as orientation is an argument of its own and the position follows from depth,
    // zoom and cell size.
    auto* top = new cSceneHeaderIndicator(mOn, mPartial, mOff, header, 0, cSceneSafeNode::Column,
                                          cSceneSafeNode::GlobalSafe, mZoom, mSurface);
    auto* deeper = new cSceneHeaderIndicator(mOn, mPartial, mOff, header, 1, cSceneSafeNode::Column,
                                             cSceneSafeNode::GlobalSafe, mZoom, mSurface);
    auto* row = new cSceneHeaderIndicator(mOn, mPartial, mOff, header, 1, cSceneSafeNode::Row,
                                          cSceneSafeNode::GlobalSafe, mZoom, mSurface);
    EXPECT_DOUBLE_EQ(top->y(), 150);
    EXPECT_DOUBLE_EQ(deeper->y(), 100);
    mZoom->setZoom(0.5);
    EXPECT_DOUBLE_EQ(top->y(), 150);
    // The square is one scaled cell before the band's last one: 150 - 1 * 50 * 0.5 = 125. At depth
    // 0 nothing is subtracted, so the zoom leaves y at 150.
    EXPECT_DOUBLE_EQ(deeper->y(), 125);
    EXPECT_DOUBLE_EQ(deeper->scale(), 0.5);
    EXPECT_DOUBLE_EQ(row->x(), 125);
    // Scaling keeps the edge next to the matrix in place. The deeper square at y 125 has its
    // bottom at 175 and, at scale 0.5, is drawn from 150 to 175. A row indicator does the same
    // sideways, about its right edge.
    EXPECT_EQ(deeper->transformOriginPoint(), QPointF(0, 50));
    EXPECT_EQ(row->transformOriginPoint(), QPointF(50, 0));

    // A header's tap toggles its own aspect for all its cells.
    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, top->mapToScene(QPointF(20, 20)).toPoint());
    EXPECT_EQ(header->onGS(), cSceneSafeNode::On);

    // The indicator of a destroyed header goes with it.
    auto* lone = new cSceneSafeColumnHeader(QStringLiteral("Lone"), QStringLiteral("Lone"), 1, 1);
    lone->setExists(true);
    QPointer<cSceneHeaderIndicator> loneItem = new cSceneHeaderIndicator(
        mOn, mPartial, mOff, lone, 0, cSceneSafeNode::Column, cSceneSafeNode::GlobalSafe, mZoom, mSurface);
    EXPECT_TRUE(loneItem->isVisible()) << "exists and folded";
    delete lone;
    // The indicator may go through a deferred delete, unlike the cells, which go at once with
    // their model. Each poll delivers such deletes by hand, so the check does not rest on an event
    // loop coming round to them.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !loneItem;
    }));
}

TEST_F(SceneSafesMatrix, ContentSizeCountsTheBandAndOneCellMoreThanTheLines)
{
    cSceneSafesContentObject content;
    // Without a root the size is 0 and not the bare band, whatever the zoom.
    EXPECT_DOUBLE_EQ(content.contentWidth(1.0), 0) << "no root: empty";
    EXPECT_DOUBLE_EQ(content.contentHeight(0.5), 0);
    QSignalSpy widths(&content, &cZoomedContentObject::contentWidthChanged);
    content.setRootColumn(RootColumn());
    content.setRootRow(RootRow());
    // One signal for two setters: setting the row root does not announce a new width.
    EXPECT_EQ(widths.count(), 1);
    const int columns = RootColumn()->rowCount();
    const int rows = RootRow()->rowCount();
    // The width counts 8 cells beside the columns and the height 4 above the rows, plus one spare
    // cell each. With two columns at zoom 0.5 that is 25 * 11 = 275, and with three rows at zoom 1
    // the height is 50 * 8 = 400.
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 0.5 * 50 * (8 + columns + 1));
    EXPECT_DOUBLE_EQ(content.contentHeight(1.0), 50.0 * (4 + rows + 1));
    content.setRootColumn(RootColumn());
    EXPECT_EQ(widths.count(), 1) << "the same root again changes nothing";

    // 20 lines at zoom 0.5 and cell 50: 725.
    std::vector<std::pair<eMixSafeColumnType, int>> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.emplace_back(eMixSafeColumnType::Level, i);
    tMixModel wide(&mManager, twenty, {{eMixSafeRowType::Aux, 0}});
    SettleSafes();
    content.setRootColumn(static_cast<cSceneSafeHeader*>(wide.columns()));
    ASSERT_EQ(static_cast<cSceneSafeHeader*>(wide.columns())->rowCount(), 20);
    // 0.5 * 50 * (8 + 20 + 1) = 25 * 29.
    EXPECT_DOUBLE_EQ(content.contentWidth(0.5), 725);
}

TEST_F(SceneSafesMatrix, TheCellInstantiatorWaitsForItsInputsAndCanDrawTheAllCellAlone)
{
    cCellInstantiator cells(mSurface);
    cells.setModel(mModel->cells());
    cells.setAllCell(mModel->allNode());
    cells.setRootColumnNode(RootColumn());
    cells.setParentItem(mSurface);
    cells.setAllParentItem(mAllParent);
    cells.setOnTextureItem(mOn);
    // The off texture is left out on purpose: one missing input is enough to hold back the whole
    // load, the All cell included.
    cells.setPartialTextureItem(mPartial);
    QCoreApplication::processEvents();
    EXPECT_FALSE(cells.IsLoaded()) << "a texture missing";
    EXPECT_EQ(cells.CellItemCount(), 0);

    cCellInstantiator empty(mSurface);
    Feed(empty);
    // Takes the model away from an instantiator that has been fed. Nothing is read back; the
    // reload on an empty list only has to run through.
    empty.setModel({});
    QCoreApplication::processEvents();
    cCellInstantiator alone(mSurface);
    // In this mode the All cell is the one item made. It goes into its own parent, so the surface,
    // the root column and the column items are not needed.
    alone.setAllCellOnly(true);
    alone.setModel(mModel->cells());
    alone.setAllCell(mModel->allNode());
    alone.setAllParentItem(mAllParent);
    alone.setOnTextureItem(mOn);
    alone.setPartialTextureItem(mPartial);
    alone.setOffTextureItem(mOff);
    QCoreApplication::processEvents();
    ASSERT_TRUE(alone.IsLoaded()) << "no parent item nor root needed";
    EXPECT_EQ(alone.CellItemCount(), 1);
    EXPECT_EQ(alone.ColumnItemCount(), 0);
    cSceneCell* all = alone.CellItem(mModel->allNode());
    ASSERT_TRUE(all);
    EXPECT_EQ(all->parentItem(), mAllParent);
    EXPECT_DOUBLE_EQ(all->y(), 0) << "no y of a row header";
    EXPECT_EQ(all->isVisible(), mModel->allNode()->exists());
}

TEST_F(SceneSafesMatrix, AReloadKeepsTheSurvivingCellItemsAndDropsTheRest)
{
    cCellInstantiator cells(mSurface);
    Feed(cells);
    ASSERT_TRUE(cells.IsLoaded());
    cSceneSafeCell* cell = FirstCell();
    QPointer<cSceneCell> kept = cells.CellItem(cell);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(cells.GetCellColumn(cell));
    EXPECT_EQ(kept->parentItem(), cells.GetCellColumn(cell));
    EXPECT_DOUBLE_EQ(kept->y(), 50.0 * cell->GetRowHeader()->offset());
    const int before = cells.CellItemCount();
    // Cells that belong to a root header get no item, so the count is the All cell plus two
    // columns of three rows.
    EXPECT_EQ(before, 1 + 2 * 3) << "the All cell and the leaf cells";

    // The model loses its second column.
    QPointer<cSceneCell> dropped;
    // Looks for a leaf cell of the other column that has an item, as a witness for the column
    // about to go. The last match wins; any would do.
    for (QObject* object : mModel->cells())
    {
        auto* other = qobject_cast<cSceneSafeCell*>(object);
        if (other && !other->IsAll() && other->GetColumnHeader() != cell->GetColumnHeader() &&
            other->GetColumnHeader()->parentHeader() && cells.CellItem(other))
            dropped = cells.CellItem(other);
    }
    ASSERT_TRUE(dropped);
    // This is the column that stays. Its item is replaced by the reload all the same, and the
    // surviving cells are moved across to the new one.
    QPointer<cSceneCellColumn> oldColumn = cells.GetCellColumn(cell);
    mModel->mColumns.pop_back();
    mModel->Rebuild(cChannelProxyManager(nullptr, SafesFixture::FixtureMixer()), cSurfaceHardwareDiscoveryBase());
    SettleSafes();
    // Only the cell list and the All cell are handed over again; the parents and textures from
    // Feed still stand.
    cells.setModel(mModel->cells());
    cells.setAllCell(mModel->allNode());
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !dropped && !oldColumn;
    }));
    ASSERT_TRUE(kept) << "a cell that stayed keeps its item";
    // Looked up again in the rebuilt model, as the check is that this cell leads to the very item
    // made before the reload.
    cSceneSafeCell* same = FirstCell();
    EXPECT_EQ(cells.CellItem(same), kept.data());
    EXPECT_EQ(kept->parentItem(), cells.GetCellColumn(same)) << "moved into the new column item";
    EXPECT_EQ(cells.CellItemCount(), 1 + 3);
    EXPECT_EQ(cells.ColumnItemCount(), 1) << "the lost column's item is gone";
}

// Cells are made only while the matrix is shown and only near its view: a
// view area more than the margin away from every line makes none but the
// All cell; one over the lines makes them all, in their states.
TEST_F(SceneSafesMatrix, TheCellInstantiatorMakesCellsOnlyWhileShownAndNearItsView)
{
    cSceneSafeCell* cell = FirstCell();
    ASSERT_TRUE(cell);
    cCellInstantiator cells(mSurface);
    // Set before the inputs, so that the load completes while hidden. Column items are made even
    // then; cell items are left waiting.
    cells.setActive(false);
    Feed(cells);
    ASSERT_TRUE(cells.IsLoaded());
    EXPECT_EQ(cells.CellItemCount(), 0) << "not even the All cell";
    // Six, not seven: the All cell has no item here either but is not counted among the waiting
    // cells.
    EXPECT_EQ(cells.WaitingCellCount(), 2 * 3);
    EXPECT_EQ(cells.ColumnItemCount(), 2);
    cell->setOnGS(cSceneSafeNode::Partial);

    // The lines lie within x 0..100 and y 0..150; the margin is four cells.
    const double size = 50;
    struct sView
    {
        QRectF mArea;
        int mItems;
    } const views[] = {
        {QRectF(2 * size + 4 * size + 1, 0, size, size), 1},
        {QRectF(0, 3 * size + 4 * size + 1, size, size), 1},
        {QRectF(2 * size + 4 * size - 1, 0, size, size), 1 + 3}, // the second column's
    };
    for (const sView& view : views)
    {
        cCellInstantiator viewed(mSurface);
        viewed.setActive(false);
        viewed.setViewArea(view.mArea);
        Feed(viewed);
        // Showing makes the cells within this call. No event loop turn comes before the count.
        viewed.setActive(true);
        EXPECT_EQ(viewed.CellItemCount(), view.mItems)
            << view.mArea.x() << ", " << view.mArea.y() << ": made at once when shown";
    }

    // The view covers a single cell, yet all six are made, as the others lie within the four-cell
    // margin.
    cells.setViewArea(QRectF(0, 0, size, size));
    cells.setActive(true);
    EXPECT_EQ(cells.CellItemCount(), 1 + 2 * 3);
    EXPECT_EQ(cells.WaitingCellCount(), 0);
    cSceneCell* item = cells.CellItem(cell);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->StateTextureItem(), mPartial) << "a change made while hidden";
    EXPECT_EQ(item->parentItem(), cells.GetCellColumn(cell));
    EXPECT_DOUBLE_EQ(item->y(), size * cell->GetRowHeader()->offset());
}

// Cell items made stay while the view is near them; once it has moved more
// than the keeping margin (sixteen cells) away from their squares they are
// given back, and made again, in the state their cell has then, when the
// view comes back. The All cell's item stays.
TEST_F(SceneSafesMatrix, CellItemsFarOutOfViewAreGivenBackAndMadeAgainWhenTheViewReturns)
{
    cSceneSafeCell* cell = FirstCell();
    ASSERT_TRUE(cell);
    cCellInstantiator cells(mSurface);
    cells.setViewArea(QRectF(0, 0, 50, 50));
    Feed(cells);
    ASSERT_TRUE(cells.IsLoaded());
    ASSERT_EQ(cells.CellItemCount(), 1 + 2 * 3);
    QPointer<cSceneCell> first = cells.CellItem(cell);
    ASSERT_TRUE(first);

    // The lines lie within x 0..100 and y 0..150, cells of 50.
    const double size = 50;
    // The keeping margin is 16 * 50 = 800. A view at x 899 is 799 from the second column, which
    // stays, and 849 from the first, which goes. At y 949 only the last row is near enough, one
    // cell in each of the two columns. At x 901 both columns go.
    struct sView
    {
        QRectF mArea;
        int mItems;
    } const views[] = {
        {QRectF(2 * size + 16 * size - 1, 0, size, size), 1 + 3}, // the second column's kept
        {QRectF(0, 3 * size + 16 * size - 1, size, size), 1 + 2}, // the last row's kept
        {QRectF(2 * size + 16 * size + 1, 0, size, size), 1},
    };
    for (const sView& view : views)
    {
        // Each pass first brings everything back. Items are made within four cells but dropped
        // only beyond sixteen, and between the two a cell keeps what it has, so without this step
        // a pass would depend on the one before.
        cells.setViewArea(QRectF(0, 0, size, size));
        EXPECT_TRUE(WaitUntil([&] { return cells.CellItemCount() == 1 + 2 * 3; }));
        cells.setViewArea(view.mArea);
        EXPECT_TRUE(WaitUntil([&] { return cells.CellItemCount() == view.mItems; }))
            << view.mArea.x() << ", " << view.mArea.y() << ": " << cells.CellItemCount() << " items";
        // Every cell without an item is waiting: 7 - 4 = 3 for the first view. The All cell never
        // adds to this, as its item stays.
        EXPECT_EQ(cells.WaitingCellCount(), 1 + 2 * 3 - view.mItems);
    }
    EXPECT_TRUE(WaitUntil([&] { return first.isNull(); })) << "the item given back is deleted";
    ASSERT_TRUE(cells.CellItem(cells.allCell()));

    // Changed while it had no item, and back in view.
    cell->setOnGS(cSceneSafeNode::Partial);
    cells.setViewArea(QRectF(0, 0, size, size));
    EXPECT_TRUE(WaitUntil([&] { return cells.CellItemCount() == 1 + 2 * 3; }));
    EXPECT_EQ(cells.WaitingCellCount(), 0);
    cSceneCell* item = cells.CellItem(cell);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->StateTextureItem(), mPartial);
    EXPECT_EQ(item->parentItem(), cells.GetCellColumn(cell));
    EXPECT_DOUBLE_EQ(item->y(), size * cell->GetRowHeader()->offset());
}

// The tree instantiator's properties as its table gives them, each with its
// notify signal, and their defaults.
TEST_F(SceneSafesMatrix, TheTreeInstantiatorsPropertiesAndDefaults)
{
    // QML finds these by name at run time, so the compiler would not notice a renamed property or
    // signal. The signatures are written as the meta-object spells them; rootNodeChanged is the
    // one that carries no argument.
    ExpectQmlProperties(
        cTreeInstantiator::staticMetaObject,
        {{"rootNode", "cSceneSafeHeader*", true, "rootNodeChanged()"},
         {"parentItem", "QQuickItem*", true, "parentItemChanged(QQuickItem*)"},
         {"component", "QQmlComponent*", true, "componentChanged(QQmlComponent*)"},
         {"nodeType", "cSceneSafeNode::eNodeType", true, "nodeTypeChanged(cSceneSafeNode::eNodeType)"},
         {"zoomController", "cQuickPinchZoom*", true, "zoomControllerChanged(cQuickPinchZoom*)"},
         {"orientation", "cSceneSafeNode::eOrientation", true, "orientationChanged(cSceneSafeNode::eOrientation)"},
         {"onTextureItem", "QQuickItem*", true, "onTextureItemChanged(QQuickItem*)"},
         {"partialTextureItem", "QQuickItem*", true, "partialTextureItemChanged(QQuickItem*)"},
         {"offTextureItem", "QQuickItem*", true, "offTextureItemChanged(QQuickItem*)"}});
    cTreeInstantiator tree;
    EXPECT_EQ(tree.rootNode(), nullptr);
    EXPECT_EQ(tree.parentItem(), nullptr);
    EXPECT_EQ(tree.component(), nullptr);
    EXPECT_EQ(tree.nodeType(), cSceneSafeNode::GlobalSafe);
    EXPECT_EQ(tree.zoomController(), nullptr);
    // A tree of rows therefore has to set Row itself, as the test of the far header items does.
    EXPECT_EQ(tree.orientation(), cSceneSafeNode::Column);
    EXPECT_EQ(tree.onTextureItem(), nullptr);
    EXPECT_EQ(tree.partialTextureItem(), nullptr);
    EXPECT_EQ(tree.offTextureItem(), nullptr);
}

TEST_F(SceneSafesMatrix, TheTreeInstantiatorKeepsItemsOfHeadersThatStayAndDropsTheOthers)
{
    // Made on the view's own engine, so that its items can join the view's scene. The inline data
    // needs no loading from elsewhere, so errors can be read right after setData.
    QQmlComponent component(mView->engine());
    component.setData(cHeaderComponent, QUrl());
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    cTreeInstantiator tree(mSurface);
    tree.setComponent(&component);
    tree.setParentItem(mSurface);
    tree.setZoomController(mZoom);
    tree.setOnTextureItem(mOn);
    tree.setPartialTextureItem(mPartial);
    tree.setRootNode(RootRow());
    EXPECT_EQ(tree.ItemCount(), 0) << "a texture missing";
    // The last missing input, whichever it is, starts the load. It is not tied to setting the
    // root.
    tree.setOffTextureItem(mOff);
    const QList<cSceneSafeHeader*> rows = RootRow()->GetChildHeaders();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(tree.ItemCount(), 3);
    QPointer<QQuickItem> first = tree.Item(rows[0]);
    QPointer<QQuickItem> last = tree.Item(rows[2]);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->property("depth").toInt(), 0);
    EXPECT_DOUBLE_EQ(first->z(), 1);
    EXPECT_EQ(first->property("backend").value<cSceneSafeHeader*>(), rows[0]);
    EXPECT_EQ(first->parentItem(), mSurface);
    QPointer<cSceneHeaderIndicator> indicator = first->findChild<cSceneHeaderIndicator*>();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->Header(), rows[0]);

    // The same root again, or a node type alone, loads nothing.
    QSignalSpy roots(&tree, &cTreeInstantiator::rootNodeChanged);
    tree.setRootNode(RootRow());
    // The new type is kept for the next load. The indicators already made stay as they are, which
    // the check on the same pointer below shows.
    tree.setNodeType(cSceneSafeNode::UpdateFilter);
    EXPECT_EQ(roots.count(), 0);
    EXPECT_EQ(first->findChild<cSceneHeaderIndicator*>(), indicator.data());

    // The tree loses its last row.
    mModel->mRows.pop_back();
    mModel->Rebuild(cChannelProxyManager(nullptr, SafesFixture::FixtureMixer()), cSurfaceHardwareDiscoveryBase());
    SettleSafes();
    // Setting the root it already has loads nothing, so the root is cleared first. The next call
    // then reloads even if the rebuilt model has kept its root object.
    tree.setRootNode(nullptr);
    tree.setRootNode(static_cast<cSceneSafeHeader*>(mModel->rows()));
    // Two things have to go: the lost row's item, and the old indicator of a row that stayed. A
    // reload keeps the header item but gives it a new indicator.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !last && !indicator;
    }));
    ASSERT_TRUE(first) << "a header that stayed keeps its item";
    EXPECT_EQ(tree.ItemCount(), 2);
    cSceneHeaderIndicator* fresh = first->findChild<cSceneHeaderIndicator*>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->NodeType(), cSceneSafeNode::UpdateFilter) << "the new node type reaches the fresh indicator";
}

// Header items too are given back once the view has moved more than the
// keeping margin away from their lines (a row tree reads the view's
// vertical extent only), and made again, on their headers, when it returns.
TEST_F(SceneSafesMatrix, HeaderItemsFarOutOfViewAreGivenBackAndMadeAgainWhenTheViewReturns)
{
    QQmlComponent component(mView->engine());
    component.setData(cHeaderComponent, QUrl());
    ASSERT_FALSE(component.isError()) << component.errorString().toStdString();
    const double size = 50;
    cTreeInstantiator tree(mSurface);
    tree.setViewArea(QRectF(0, 0, size, size));
    // Makes the tree measure distance from the view vertically. It has to be set before the load
    // for the rows to be judged by their y.
    tree.setOrientation(cSceneSafeNode::Row);
    FeedRows(tree, component);
    const QList<cSceneSafeHeader*> rows = RootRow()->GetChildHeaders();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_EQ(tree.ItemCount(), 3);
    QPointer<QQuickItem> first = tree.Item(rows[0]);
    ASSERT_TRUE(first);

    // The rows' lines lie within y 0..150.
    struct sView
    {
        QRectF mArea;
        int mItems;
    } const views[] = {
        {QRectF(0, 3 * size + 16 * size - 1, size, size), 1}, // the last row's kept
        {QRectF(0, 3 * size + 16 * size + 1, size, size), 0},
        {QRectF(3 * size + 16 * size + 1, 0, size, size), 3},
    };
    for (const sView& view : views)
    {
        tree.setViewArea(QRectF(0, 0, size, size));
        EXPECT_TRUE(WaitUntil([&] { return tree.ItemCount() == 3; }));
        tree.setViewArea(view.mArea);
        EXPECT_TRUE(WaitUntil([&] { return tree.ItemCount() == view.mItems; }))
            << view.mArea.x() << ", " << view.mArea.y() << ": " << tree.ItemCount() << " items";
        EXPECT_EQ(tree.WaitingCount(), 3 - view.mItems);
    }
    // The loop's last view kept all three rows, so the view has to be moved away once more before
    // the return is tested.
    tree.setViewArea(QRectF(0, 3 * size + 16 * size + 1, size, size));
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return first.isNull();
    })) << "the item given back is deleted";

    tree.setViewArea(QRectF(0, 0, size, size));
    EXPECT_TRUE(WaitUntil([&] { return tree.ItemCount() == 3; }));
    EXPECT_EQ(tree.WaitingCount(), 0);
    // The items are new ones, so each is checked again for its header, parent and indicator: a
    // remade item must not end up on another row's header.
    for (int row = 0; row < rows.size(); ++row)
    {
        QQuickItem* item = tree.Item(rows[row]);
        ASSERT_TRUE(item) << row;
        EXPECT_EQ(item->property("backend").value<cSceneSafeHeader*>(), rows[row]);
        EXPECT_EQ(item->property("depth").toInt(), 0);
        EXPECT_EQ(item->parentItem(), mSurface);
        auto* indicator = item->findChild<cSceneHeaderIndicator*>();
        ASSERT_TRUE(indicator) << row;
        EXPECT_EQ(indicator->Header(), rows[row]);
    }
}

TEST_F(SceneSafesMatrix, AHeaderComponentThatMakesNoItemIsSkipped)
{
    QQmlComponent component(mView->engine());
    // The component is valid QML, but its object is no QQuickItem and cannot be placed in the
    // scene. The tree has to pass over it for every header and count no items.
    component.setData("import QtQuick 2.12\nQtObject {}\n", QUrl());
    cTreeInstantiator tree(mSurface);
    FeedRows(tree, component);
    EXPECT_EQ(tree.ItemCount(), 0);
}
} // namespace
