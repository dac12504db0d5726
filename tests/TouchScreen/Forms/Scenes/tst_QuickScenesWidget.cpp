// The scene-safes page on fixture categories at two scales and in the three
// aspects: its buttons, tabs, lock, cells and headers as drawn, and what
// touches and the all buttons change in the tree.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cCellInstantiator.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cSceneMatrixItems.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QRectF>
#include <QTest>
#include <QTouchDevice>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace
{
using namespace SafesTypes;
using tMixModel = cFixtureSafesModel<eMixSafeColumnType, eMixSafeRowType>;
using tMuteModel = cFixtureSafesModel<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>;

// Shows the page in a real window over a fixture mixer and checks it from three sides: pixels of
// the rendered picture, properties of the QML items, and states in the safes tree. SetUp builds
// two categories, a mix matrix of three columns by three rows and a mute matrix with a single
// column, then the widget over both. The finders reach items by object name, and Cells() leads
// from a tree cell to the item that draws it. Tree changes go through SettleSafes() before they
// are read, while drawing and touch effects are polled with WaitUntil.
class QuickScenesWidget : public ::testing::TestWithParam<std::tuple<double, cSceneSafeNode::eNodeType>>
{
protected:
    double Scale() const { return std::get<0>(GetParam()); }
    cSceneSafeNode::eNodeType Type() const { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        // The scale is process-wide state, so it is set before the fonts, graphics, engine and
        // widget that are sized by it.
        cScreenScaling::SetScalingFactor(Scale());
        cIOScreenCellSize::SetForScalingFactor(Scale());
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
        // The engine manager gets the scaling getters ahead of Instance(), so that they are in
        // place for whatever the engine loads.
        cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                                   &cScreenScaling::GetQMLFontScalingFactor);
        cQMLEngineManager::Instance();

        mManager.MixerConfigChanged(SafesFixture::FixtureMixer());
        // Three columns and three rows give the matrix real leaf cells with headers above them;
        // LeafCell() and the header count of 3 rely on this.
        mMixes = std::make_unique<tMixModel>(
            &mManager,
            std::vector<std::pair<eMixSafeColumnType, int>>{
                {eMixSafeColumnType::Level, 0}, {eMixSafeColumnType::MainOn, 0}, {eMixSafeColumnType::Mute, 0}},
            std::vector<std::pair<eMixSafeRowType, int>>{
                {eMixSafeRowType::Aux, 0}, {eMixSafeRowType::Aux, 1}, {eMixSafeRowType::Aux, 2}});
        // One column only: this is the category that shows no grid and just its All cell.
        mMutes = std::make_unique<tMuteModel>(
            &mManager, std::vector<std::pair<eMuteGroupSafeColumnType, int>>{{eMuteGroupSafeColumnType::Mute, 0}},
            std::vector<std::pair<eMuteGroupSafeRowType, int>>{{eMuteGroupSafeRowType::MuteGroup, 0},
                                                               {eMuteGroupSafeRowType::MuteGroup, 1}});
        SettleSafes();
        mModels.append(mMixes.get());
        mModels.append(mMutes.get());

        mWindow = std::make_unique<QWidget>();
        // Both sizes stay whole at the larger scale: 808 * 1.5 is 1212 and 578 * 1.5 is 867, so
        // the int casts cut nothing off.
        mWindow->resize(int(808 * Scale()), int(578 * Scale()));
        mWidget = new cQuickScenesWidget(&mManager, &mModels, Type(), false, mWindow.get());
        mWidget->setGeometry(0, 0, mWindow->width(), mWindow->height());
        mWindow->show();
        // A fatal failure here ends SetUp and googletest then skips the test body, so the tests
        // may use the window, the root object and both matrices without checking them again.
        // TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get(), cWaitBoundMs));
        ASSERT_TRUE(mWidget->rootObject());
        // Both tabs are awaited, not just the one in view, since tests also reach into tab 1.
        // Cells() is null until the loader has its item, which is why the pointer is tested before
        // IsLoaded() on every poll.
        ASSERT_TRUE(WaitUntil([this] { return Cells(0) && Cells(0)->IsLoaded() && Cells(1) && Cells(1)->IsLoaded(); }));
        // The panel's picture comes from the graphics factory on a loading
        // thread: the page is drawn whole once it (and every other) is in.
        ASSERT_TRUE(WaitForQuickImages(mWidget->rootObject()))
            << QuickImages(mWidget->rootObject()).mLoading.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QuickImages(mWidget->rootObject()).mFailed.isEmpty())
            << QuickImages(mWidget->rootObject()).mFailed.join(QLatin1Char(' ')).toStdString();
    }

    void TearDown() override
    {
        // The order matters. The widget goes first because it was given the manager and the
        // models. Deferred deletes are then flushed while those still exist, and the list is
        // emptied before the models it points to are freed.
        mWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mModels.clear();
        mMixes.reset();
        mMutes.reset();
        SettleSafes();
        cQMLEngineManager::DeleteInstance();
        // These statics outlive the fixture; without the reset a run at 1.5 would leave its sizes
        // to whatever test comes next in the process.
        cIOScreenCellSize::mIOScreenCellSize = 50;
        cScreenScaling::SetScalingFactor(1.0);
    }

    // By the item tree: a repeater's items are not its QObject children.
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        // Depth first: a child is compared before its own descendants, and those before the next
        // sibling, so the first match in that order wins when a name occurs twice. The starting
        // item itself is not compared.
        for (QQuickItem* child : item->childItems())
        {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = FindIn(child, name))
                return found;
        }
        return nullptr;
    }
    // With under left out or null the search covers the whole page. Names that occur once per tab,
    // such as "grid" or "rowBand", therefore need the tab's matrix passed in.
    QQuickItem* Find(const char* name, QQuickItem* under = nullptr) const
    {
        QQuickItem* root = under ? under : mWidget->rootObject();
        return root ? FindIn(root, QString::fromLatin1(name)) : nullptr;
    }
    cQuickPinchZoom* Matrix(int tab) const
    {
        // Loaders are named by tab index, matrixLoader0 and matrixLoader1. The temporary byte
        // array lives until the end of the full expression, long enough for Find() to copy the
        // name.
        QQuickItem* loader = Find(QStringLiteral("matrixLoader%1").arg(tab).toLatin1().constData());
        // The matrix is the loader's item, read through its property; the result is null as long
        // as the loader has produced nothing.
        return loader ? qobject_cast<cQuickPinchZoom*>(loader->property("item").value<QObject*>()) : nullptr;
    }
    // Gives the tabs in the bar's child order, which the tests take as the tab index: 0 for the
    // mixes, 1 for the mutes. Children of the bar with other names are passed over.
    QList<QQuickItem*> Tabs() const
    {
        QList<QQuickItem*> tabs;
        for (QQuickItem* item : Find("tabBar")->childItems())
        {
            if (item->objectName().startsWith(QLatin1String("tab_")))
                tabs << item;
        }
        return tabs;
    }
    // grabFramebuffer() renders a frame before it reads it, so polling with Picture() needs no
    // paint event in between. It does not wait for images still loading; PictureWhole() does.
    QImage Picture() const { return mWidget->grabFramebuffer(); }
    // The page once every picture on it has come (a tab's or the panel's
    // comes from a loading thread).
    QImage PictureWhole() const
    {
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void. After a timeout the picture is still taken, and the message lists what
        // was loading.
        EXPECT_TRUE(WaitForQuickImages(mWidget->rootObject()))
            << QuickImages(mWidget->rootObject()).mLoading.join(QLatin1Char(' ')).toStdString();
        return Picture();
    }
    // The result serves both as a pixel position in Picture() and as a mouse or touch position on
    // the widget. That holds while the page fills the widget and one scene unit is one pixel.
    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    QString Name(const char* what) const
    {
        const char* type = Type() == cSceneSafeNode::GlobalSafe     ? "GlobalSafe"
                           : Type() == cSceneSafeNode::RecallFilter ? "RecallFilter"
                                                                    : "UpdateFilter";
        // The scale is multiplied by 10 to keep a dot out of the name: RecallFilter at 1.5 gives
        // SceneSafes_RecallFilter_15_Locked.
        return QStringLiteral("SceneSafes_%1_%2_%3")
            .arg(QLatin1String(type))
            .arg(Scale() * 10)
            .arg(QLatin1String(what));
    }
    // Unlike FindIn() this goes by QObject children, so the instantiator has to stay a QObject
    // descendant of the matrix item. Null while the matrix is not loaded.
    cCellInstantiator* Cells(int tab) const
    {
        cQuickPinchZoom* matrix = Matrix(tab);
        return matrix ? matrix->findChild<cCellInstantiator*>() : nullptr;
    }
    // Finds the first mix cell whose column and row headers both have a parent header. Setting
    // such a cell also affects the headers and the All cell above it, which a cell on a top-level
    // header would not show.
    cSceneSafeCell* LeafCell() const
    {
        for (QObject* object : mMixes->cells())
        {
            auto* cell = qobject_cast<cSceneSafeCell*>(object);
            if (cell && !cell->IsAll() && cell->GetColumnHeader()->parentHeader() &&
                cell->GetRowHeader()->parentHeader())
                return cell;
        }
        return nullptr;
    }
    static QTouchDevice* Device()
    {
        // Created once per process and shared by all tests, because each createTouchDevice() call
        // registers another device with Qt.
        static QTouchDevice* device = QTest::createTouchDevice();
        return device;
    }

    // Declared first and so destroyed last: both models were built with its address.
    cUISceneSafeManager mManager;
    std::unique_ptr<tMixModel> mMixes;
    std::unique_ptr<tMuteModel> mMutes;
    // Lists the models without owning them here; the two unique_ptrs above do, and TearDown clears
    // the list before resetting them.
    QQmlObjectListModel<cSafesModel> mModels;
    std::unique_ptr<QWidget> mWindow;
    // Owned by mWindow as its child, so it must not be deleted separately and is invalid once
    // TearDown has reset the window.
    cQuickScenesWidget* mWidget = nullptr;
};

// The steps share one page and build on each other: the cell is switched on and off again before
// the layout is read, and the lock comes last because it disables buttons checked earlier.
TEST_P(QuickScenesWidget, DrawsTheMatrixOfItsAspectWithTabsCornerAndButtons)
{
    const double s = Scale();
    EXPECT_TRUE(Gallery::Save(PictureWhole(), QStringLiteral("Scenes"), Name("Matrix")));

    // A cell shows its state texture's centre colour.
    cSceneSafeCell* cell = LeafCell();
    ASSERT_TRUE(cell);
    cell->SetOn(Type(), cSceneSafeNode::On);
    SettleSafes();
    cSceneCell* item = Cells(0)->CellItem(cell);
    ASSERT_TRUE(item);
    const char* onTexture = Type() == cSceneSafeNode::GlobalSafe     ? "Textures/GlobalSafeOn.png"
                            : Type() == cSceneSafeNode::RecallFilter ? "Textures/RecallFilterOn.png"
                                                                     : "Textures/UpdateFilterOn.png";
    // Every try grabs a new frame, as the texture may show up some time after the tree has
    // settled. The message is only evaluated on failure and then describes a further grab.
    EXPECT_TRUE(WaitUntil([&] {
        return ColourProbe::Near(Picture().pixelColor(Centre(item)), ProjectStandIns::StandInColour(onTexture), 8);
    })) << ColourProbe::Describe(Picture().pixelColor(Centre(item)));
    // Off again, and so the headers and the All cell above it once the tree
    // has settled.
    cell->SetOn(Type(), cSceneSafeNode::Off);
    SettleSafes();
    cSceneCell* allItem = Cells(0)->CellItem(mMixes->allNode());
    ASSERT_TRUE(allItem);
    // The leaf was the only cell switched on, so the All cell has to fall back to Off together
    // with it.
    for (cSceneCell* shown : {item, allItem})
    {
        EXPECT_TRUE(WaitUntil([&] {
            return ColourProbe::Near(Picture().pixelColor(Centre(shown)),
                                     ProjectStandIns::StandInColour("Textures/Off.png"), 8);
        })) << ColourProbe::Describe(Picture().pixelColor(Centre(shown)));
    }

    // The corner and the tabs.
    QQuickItem* corner = Find("allCorner", Matrix(0));
    ASSERT_TRUE(corner);
    EXPECT_DOUBLE_EQ(corner->width(), 70 * s);
    EXPECT_DOUBLE_EQ(corner->height(), 70 * s);
    const QList<QQuickItem*> tabs = Tabs();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0]->width(), 140 * s);
    EXPECT_DOUBLE_EQ(tabs[0]->height(), 37 * s);
    QQuickItem* bar = Find("tabBar");
    EXPECT_EQ(bar->position(), QPointF(8 * s, 43 * s));
    // Tabs are stacked with a gap of 4 below their height of 37: a pitch of 41 at scale 1.0 and
    // 61.5 at 1.5.
    EXPECT_DOUBLE_EQ(tabs[1]->y() - tabs[0]->y(), (37 + 4) * s);
    // Tab 0 is the selected one after SetUp, hence its black text against the light grey of tab 1.
    EXPECT_EQ(Find("tabText", tabs[1])->property("color").value<QColor>(), QColor("#d1d3d4"));
    EXPECT_EQ(Find("tabText", tabs[0])->property("color").value<QColor>(), QColor(Qt::black));

    // Neighbouring column headers alternate their folded image: "Alt" at an even offset.
    QQuickItem* columns = Find("columnSurface", Matrix(0));
    ASSERT_TRUE(columns);
    int headers = 0;
    for (QQuickItem* header : columns->childItems())
    {
        // The surface can hold children that are no headers, or headers without a folded image;
        // both are skipped, and the count after the loop shows that the check was not passed by
        // skipping everything.
        auto* backend = header->property("backend").value<cSceneSafeHeader*>();
        QQuickItem* folded = backend ? FindIn(header, QStringLiteral("foldedImage")) : nullptr;
        if (!folded)
            continue;
        ++headers;
        const bool alternate = folded->property("source").toUrl().toString().contains(QLatin1String("AltColumn"));
        // Offsets 0 and 2 must use the AltColumn image, offset 1 must not.
        EXPECT_EQ(alternate, backend->offset() % 2 == 0) << backend->offset();
    }
    EXPECT_EQ(headers, 3);

    // The buttons of the aspect.
    QQuickItem* cancel = Find("cancelButton");
    ASSERT_TRUE(cancel);
    const char* applyName = Type() == cSceneSafeNode::GlobalSafe     ? "Global Safe Apply"
                            : Type() == cSceneSafeNode::RecallFilter ? "Recall Filter Apply"
                                                                     : "Update Filter Apply";
    // The button's object name depends on the aspect and is not its label: "Update Filter Apply"
    // is the button that reads "Close".
    QQuickItem* apply = Find(applyName);
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->property("text").toString(),
              Type() == cSceneSafeNode::UpdateFilter ? QStringLiteral("Close") : QStringLiteral("Apply"));
    EXPECT_EQ(cancel->isVisible(), Type() != cSceneSafeNode::UpdateFilter);
    const auto allTexts = [](cSceneSafeNode::eNodeType type) -> std::pair<const char*, const char*> {
        switch (type)
        {
        case cSceneSafeNode::GlobalSafe:
            return {"Safe All", "Safe None"};
        case cSceneSafeNode::RecallFilter:
            return {"Block All", "Allow All"};
        default:
            return {"Update All", "Update None"};
        }
    };
    // The first text belongs to On and the second to Off. In the recall filter On means blocked,
    // so the button that sets everything On reads "Block All".
    for (auto [name, text] : {std::make_pair("allOnButton", allTexts(Type()).first),
                              std::make_pair("allOffButton", allTexts(Type()).second)})
    {
        QQuickItem* button = Find(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->property("text").toString(), QLatin1String(text)) << name;
        EXPECT_DOUBLE_EQ(button->width(), 130 * s) << name;
        EXPECT_EQ(button->property("style").toString(), QStringLiteral("MOMENTARY_DEFAULT")) << name;
    }
    EXPECT_FALSE(apply->isEnabled()) << "nothing to apply";
    mWidget->setDirty(true);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());

    // Locked: the lock 8 inside the content, the all buttons and Apply off, Cancel on.
    mWidget->SetLocked(true);
    QQuickItem* lock = Find("lockIcon");
    EXPECT_TRUE(lock->isVisible());
    EXPECT_EQ(lock->size(), QSizeF(40 * s, 40 * s));
    EXPECT_EQ(lock->position(), QPointF(8 * s, 8 * s));
    EXPECT_FALSE(Find("allOnButton")->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(Gallery::Save(PictureWhole(), QStringLiteral("Scenes"), Name("Locked")));
}

TEST_P(QuickScenesWidget, ASingleColumnCategoryShowsNoGridAndOnlyItsAllCell)
{
    // value(1) yields null when there is no second tab, where an index operator would assert
    // inside Qt.
    QQuickItem* tab = Tabs().value(1);
    ASSERT_TRUE(tab);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(tab));
    // The loader's visibility follows the selected tab, so this also confirms that the click
    // landed.
    ASSERT_TRUE(WaitUntil([&] { return Find("matrixLoader1")->isVisible(); }));
    cQuickPinchZoom* matrix = Matrix(1);
    EXPECT_FALSE(Find("grid", matrix)->isVisible());
    EXPECT_FALSE(Find("columnBand", matrix)->isVisible());
    // Measured in the cell size that SetUp fitted to the scale, so the same two cells hold at 1.0
    // and 1.5.
    EXPECT_DOUBLE_EQ(Find("rowBand", matrix)->y(), 2.0 * cIOScreenCellSize::mIOScreenCellSize);
    EXPECT_TRUE(Cells(1)->allCellOnly());
    // The category has two mute groups as rows, yet one item only: the leaf cells are left out,
    // not merely hidden.
    EXPECT_EQ(Cells(1)->CellItemCount(), 1);
    EXPECT_TRUE(Gallery::Save(PictureWhole(), QStringLiteral("Scenes"), Name("SingleColumn")));
}

// The corner's label is drawn in the part of its picture that the All cell
// leaves free, and shows on the page.
TEST_P(QuickScenesWidget, TheCornerLabelStandsClearOfTheAllCell)
{
    QQuickItem* corner = Find("allCorner", Matrix(0));
    QQuickItem* container = Find("allContainer", Matrix(0));
    ASSERT_TRUE(corner && container);
    // Dropping three characters turns a resource URL into the path QImage opens: "qrc:/a.png"
    // becomes ":/a.png".
    const QImage label(corner->property("source").toUrl().toString().mid(3));
    ASSERT_FALSE(label.isNull());
    // The label's ink: light strokes on the corner's dark face.
    const auto ink = [](QColor colour) { return colour.lightness() > 180; };
    // Picture pixels per item unit: a picture 140 wide on a corner 70 wide gives 2. The one factor
    // serves both axes, which takes the picture to be as square as the corner.
    const qreal toPixels = label.width() / corner->width();
    // toAlignedRect() rounds outwards, so a pixel the All cell covers only partly counts as
    // covered: an edge at 20.4 starts the rectangle at 20.
    const QRect covered = QRectF(container->x() * toPixels, container->y() * toPixels, container->width() * toPixels,
                                 container->height() * toPixels)
                              .toAlignedRect();
    int hidden = 0;
    int clear = 0;
    for (int y = 0; y < label.height(); ++y)
    {
        for (int x = 0; x < label.width(); ++x)
        {
            if (ink(label.pixelColor(x, y)))
                ++(covered.contains(x, y) ? hidden : clear);
        }
    }
    EXPECT_EQ(hidden, 0) << "label ink under the All cell " << covered.x() << "," << covered.y();
    // Without this a picture with no label at all would pass the check above.
    EXPECT_GT(clear, 0);

    const QRect shown = corner->mapRectToScene(QRectF(0, 0, corner->width(), corner->height())).toAlignedRect();
    const QRect cell = container->mapRectToScene(QRectF(0, 0, container->width(), container->height())).toAlignedRect();
    EXPECT_TRUE(WaitUntil([&] {
        const QImage picture = Picture();
        // Only the strip above the All cell is searched, so that light pixels of the cell itself
        // cannot pass for the label. QRect::right() is the last column inside the rectangle, hence
        // the <= in the inner loop.
        for (int y = shown.top(); y < cell.top(); ++y)
        {
            for (int x = shown.left(); x <= shown.right(); ++x)
            {
                if (ink(picture.pixelColor(x, y)))
                    return true;
            }
        }
        return false;
    })) << "no label above the All cell";
}

TEST_P(QuickScenesWidget, TheAllButtonsSetEveryExistingCategoryAndTheZoomFollowsTheTabs)
{
    if (Type() != cSceneSafeNode::GlobalSafe || Scale() != 1.0)
        GTEST_SKIP() << "one aspect and scale is enough";
    cSceneSafeCell* leaf = LeafCell();
    ASSERT_TRUE(leaf);
    QTest::mouseClick(mWidget, Qt::LeftButton, Qt::NoModifier, Centre(Find("allOnButton")));
    SettleSafes();
    EXPECT_EQ(mMixes->allNode()->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(mMutes->allNode()->onGS(), cSceneSafeNode::On) << "a tab not in view as well";
    EXPECT_EQ(leaf->onGS(), cSceneSafeNode::On);
    // A cell keeps a separate state for each aspect, and the button may only touch the one the
    // page was built for.
    EXPECT_EQ(leaf->onRF(), cSceneSafeNode::Off) << "only the shown aspect";
    mMutes->allNode()->setExists(false);
    // Both All nodes are On at this point, so the mute node staying On shows that it was skipped.
    // They are read without settling: setAll() has to reach them before it returns.
    mWidget->setAll(cSceneSafeNode::Off);
    EXPECT_EQ(mMixes->allNode()->onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(mMutes->allNode()->onGS(), cSceneSafeNode::On) << "a category that does not exist is left alone";
    // Put back before the tab steps below, which expect two tabs.
    mMutes->allNode()->setExists(true);

    // A release reporting two touch points does not change the tab.
    const QList<QQuickItem*> tabs = Tabs();
    ASSERT_EQ(tabs.size(), 2);
    QQuickItem* bar = Find("tabBar");
    const QPoint second = Centre(tabs[1]);
    // Each statement sends one event when its temporary sequence is destroyed, so both points
    // travel together. The second finger, 30 to the right of the centre, is still on the tab,
    // which is 140 wide.
    QTest::touchEvent(mWidget, Device()).press(0, second, mWidget).press(1, second + QPoint(30, 0), mWidget);
    QTest::touchEvent(mWidget, Device()).release(0, second, mWidget).release(1, second + QPoint(30, 0), mWidget);
    EXPECT_EQ(bar->property("currentIndex").toInt(), 0);

    // The zoom of the tab left goes to the tab shown.
    Matrix(0)->setZoom(0.4);
    // The same place with one finger does switch, so it was the second point that held the tab
    // change back above.
    QTest::touchEvent(mWidget, Device()).press(0, second, mWidget);
    QTest::touchEvent(mWidget, Device()).release(0, second, mWidget);
    EXPECT_EQ(bar->property("currentIndex").toInt(), 1);
    // 0.4 lies inside the zoom limits of 0.3 and 1.0, so it can arrive unclamped.
    EXPECT_DOUBLE_EQ(Matrix(1)->zoom(), 0.4);
}

// Two fingers on the shown matrix zoom it; past its limits the pinch is
// damped, and once the fingers lift the zoom comes back within them.
TEST_P(QuickScenesWidget, ATwoFingerPinchZoomsTheMatrixWithinItsLimits)
{
    if (Type() != cSceneSafeNode::GlobalSafe)
        GTEST_SKIP() << "one aspect is enough";
    const double s = Scale();
    cQuickPinchZoom* matrix = Matrix(0);
    ASSERT_TRUE(matrix);
    EXPECT_DOUBLE_EQ(matrix->minZoom(), 0.3);
    EXPECT_DOUBLE_EQ(matrix->maxZoom(), 1.0);
    // A matrix still in motion would change the zoom by itself and blur what the pinch does.
    ASSERT_TRUE(WaitUntil([&] { return !matrix->moving(); }));
    const QPoint centre = Centre(Find("matrixArea", matrix));
    // Straight to the page's own Quick window, as the widget hands touches on.
    QQuickWindow* window = mWidget->quickWindow();
    // half is half the distance between the fingers: finger 0 sits that far left of the centre and
    // finger 1 that far right.
    const auto at = [&](int half, int finger) { return centre + QPoint(finger ? half : -half, 0); };
    // The fingers spread (or close) in steps about the centre.
    const auto pinch = [&](int from, int to) {
        const int start = int(from * s);
        const int end = int(to * s);
        QTest::touchEvent(window, Device()).press(0, at(start, 0), window).press(1, at(start, 1), window);
        for (int step = 1; step <= 4; ++step)
        {
            // Multiplying before dividing makes the fourth step land exactly on end. For 40 to 160
            // at scale 1.0 the halves are 70, 100, 130 and 160. The fingers stay down afterwards
            // until lift() is called.
            const int half = start + (end - start) * step / 4;
            QTest::touchEvent(window, Device()).move(0, at(half, 0), window).move(1, at(half, 1), window);
        }
    };
    // Takes the same value the pinch ended on, so that the release adds no movement of its own.
    const auto lift = [&](int to) {
        const int end = int(to * s);
        QTest::touchEvent(window, Device()).release(0, at(end, 0), window).release(1, at(end, 1), window);
    };

    const auto states = [&] {
        QList<int> on;
        for (QObject* object : mMixes->cells())
            if (auto* cell = qobject_cast<cSceneSafeCell*>(object))
                on << int(cell->onGS());
        return on;
    };
    // Taken before any touch, in the model's cell order, and compared once both pinches are over.
    const QList<int> statesBefore = states();
    pinch(40, 160);
    // Touch moves are delivered with the next frame.
    EXPECT_TRUE(WaitUntil([&] { return matrix->zoom() > 1.0; })) << "the touches reach the zoom item";
    EXPECT_TRUE(matrix->moving());
    // The spread asks for four times the starting zoom; damping has to hold it under the overshoot
    // bound, which lies beyond maxZoom().
    EXPECT_LE(matrix->zoom(), matrix->maxZoomOvershoot());
    lift(160);
    // moving() stays true until the zoom has returned to its limit, so only after this wait is the
    // exact value below due.
    ASSERT_TRUE(WaitUntil([&] { return !matrix->moving(); }));
    EXPECT_DOUBLE_EQ(matrix->zoom(), 1.0);

    // The fingers close to an eighth of their distance. From 1.0 that asks for 0.125, well past
    // the minimum of 0.3.
    pinch(160, 20);
    EXPECT_TRUE(WaitUntil([&] { return matrix->zoom() < 1.0; }));
    EXPECT_GE(matrix->zoom(), matrix->minZoomOvershoot());
    lift(20);
    ASSERT_TRUE(WaitUntil([&] { return !matrix->moving(); }));
    EXPECT_DOUBLE_EQ(matrix->zoom(), 0.3);
    // A toggle made by the touches could still be pending in the tree; settling first makes it
    // visible to the comparison.
    SettleSafes();
    EXPECT_EQ(states(), statesBefore) << "a pinch toggles no cell";
}

// Each test runs six times, two scales by three aspects; tests that do not depend on a combination
// skip it themselves.
INSTANTIATE_TEST_SUITE_P(ScalesAndAspects, QuickScenesWidget,
                         ::testing::Combine(::testing::Values(1.0, 1.5),
                                            ::testing::Values(cSceneSafeNode::GlobalSafe, cSceneSafeNode::RecallFilter,
                                                              cSceneSafeNode::UpdateFilter)));
} // namespace
