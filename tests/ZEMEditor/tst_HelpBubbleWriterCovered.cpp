#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QFile>
#include <QFontMetrics>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace
{
using Covered = std::vector<cHelpBubbleWriter::sCovered>;

// The places a bubble's box was found on, texts apart from controls.
std::vector<QRect> Places(const Covered& covered, bool texts)
{
    std::vector<QRect> places;
    for (const cHelpBubbleWriter::sCovered& place : covered)
        if (place.mText == texts)
            places.push_back(place.mPlace);
    return places;
}

// The south area's band headings of its first band, as the equaliser views
// show them.
const QRect cLowHeading(117, 612, 23, 25);
const QRect cLowWidthHeading(185, 610, 44, 28);
// The program's fonts at scale 1, made afresh (a case before may have left
// them at another scale), and gone again at the end.
struct sFontsAtScaleOne
{
    sFontsAtScaleOne()
    {
        ProgramFonts::Stop();
        cApplicationUtility::RegisterFonts();
        cFontManager::Init(static_cast<float>(1.0 / cScreenScaling::GetPlatformDpiFontScale()));
        cScreenScaling::SetScalingFactor(1.0);
    }
    ~sFontsAtScaleOne() { ProgramFonts::Stop(); }
};
} // namespace

// The equaliser page's In/Out bubble as it lay, under its key and over the
// south area's band headings; and the width bubble over the next band's
// width box, whose value is a text inside another control. Each is told,
// whatever its tip points at; the key's own legend and a text in the
// control its tip enters are its own.
TEST(HelpBubbleWriterCovered, ABoxOnAHeadingOrAnotherControlsTextIsToldButNotOnItsOwnControlsText)
{
    const QRect inOut(141, 550, 55, 30);
    const QRect inOutLegend(143, 551, 51, 28);
    const QRect southArea(0, 605, 1024, 163);
    const std::vector<QRect> texts{inOutLegend, cLowHeading, cLowWidthHeading};
    const Covered underTheKey =
        cHelpBubbleWriter::CoveredPlaces(QRect(72, 592, 170, 30), QPoint(166, 562), {inOut}, {southArea}, texts);
    EXPECT_EQ(Places(underTheKey, true), (std::vector<QRect>{cLowHeading, cLowWidthHeading}));
    // The south area fills a fifth of the screen: only its middle counts.
    EXPECT_TRUE(Places(underTheKey, false).empty());

    const QRect lowWidth(267, 470, 80, 40);
    const QRect midWidth(397, 470, 80, 40);
    const QRect midWidthValue(425, 473, 27, 25);
    const Covered width = cHelpBubbleWriter::CoveredPlaces(QRect(360, 468, 150, 40), QPoint(345, 489), {lowWidth},
                                                           {midWidth}, {midWidthValue});
    EXPECT_EQ(Places(width, false), (std::vector<QRect>{midWidth}));
    EXPECT_EQ(Places(width, true), (std::vector<QRect>{midWidthValue}));

    // Moved clear of both, it lies on nothing; on its own control's legend
    // (a bubble over its block's caption) nothing either.
    EXPECT_TRUE(cHelpBubbleWriter::CoveredPlaces(QRect(12, 516, 110, 30), QPoint(166, 562), {inOut}, {southArea}, texts)
                    .empty());
    EXPECT_TRUE(cHelpBubbleWriter::CoveredPlaces(QRect(142, 552, 40, 20), QPoint(166, 562), {inOut}, {southArea}, texts)
                    .empty());
}

// A control its tip enters (a tab in its bar: the bar holds the target) and
// every control of its own name (one bubble speaks for a row of tiles) are
// what it speaks for, and so are the texts inside them; a neighbouring
// control of another name, and its text, are not.
TEST(HelpBubbleWriterCovered, WhatItsTipEntersAndTheControlsOfItsNameAreItsOwn)
{
    const QRect bar(100, 10, 600, 30);
    const QRect tab(100, 10, 80, 30);
    const QRect otherTabLabel(200, 15, 60, 20);
    EXPECT_TRUE(
        cHelpBubbleWriter::CoveredPlaces(QRect(150, 12, 200, 26), QPoint(140, 25), {tab}, {bar}, {otherTabLabel})
            .empty());

    const std::vector<QRect> tiles{QRect(140, 160, 90, 56), QRect(235, 160, 90, 56), QRect(330, 160, 90, 56)};
    const QRect tileName(250, 175, 60, 20);
    const QRect neighbour(430, 160, 90, 56);
    const QRect neighbourName(440, 175, 60, 20);
    const Covered covered = cHelpBubbleWriter::CoveredPlaces(QRect(200, 170, 260, 40), QPoint(185, 188), tiles,
                                                             {neighbour}, {tileName, neighbourName});
    EXPECT_EQ(Places(covered, false), (std::vector<QRect>{neighbour}));
    EXPECT_EQ(Places(covered, true), (std::vector<QRect>{neighbourName}));
}

// A tall list (the FX library's class list, 430 high) reads where a user
// chooses: its selected row and the rows either side of it, or its first
// two rows while none is selected; the rest of its rows are not told. A
// list no higher than a third of the screen is not a tall one.
TEST(HelpBubbleWriterCovered, ATallListReadsAtItsSelectedRowAndTheRowsBesideIt)
{
    const sFontsAtScaleOne fonts;
    QWidget window;
    window.resize(1024, 768);
    QWidget form(&window);
    form.setGeometry(0, 0, 1024, 768);
    const auto makeList = [&form](const char* name, int height) {
        auto* list = new cListboxWidget(&form);
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(264, 155, 199, height);
        for (int i = 0; i < 12; ++i)
            list->AddItem(QStringLiteral("Row %1").arg(i));
        return list;
    };
    cListboxWidget* tall = makeList("Tall", 430);
    makeList("Short", 250);
    window.show();
    const int pitch = tall->GetItemHeight();
    ASSERT_GT(pitch, 0);
    const QWidget* rows = tall->GetListboxBoxWidget();
    const QPoint origin = rows->mapTo(&window, QPoint(0, 0));
    // The rows from the first given to the last, as the list shows them.
    const auto band = [&](int first, int last) {
        const int top = origin.y() + first * pitch - tall->GetPixelsOffset();
        return QRect(origin.x(), top, rows->width(), (last - first + 1) * pitch) & QRect(origin, rows->size());
    };
    const struct
    {
        int mSelected;
        int mFirst;
        int mLast;
    } cases[] = {{-1, 0, 1}, {0, 0, 1}, {5, 4, 6}, {11, 10, 12}};
    for (const auto& c : cases)
    {
        if (c.mSelected < 0)
            tall->SetNoSelectedItem();
        else
            tall->SetIndex(c.mSelected, true);
        EXPECT_EQ(cHelpBubbleWriter::TallListsRead(&window, &form, "Tall"), std::vector<QRect>{band(c.mFirst, c.mLast)})
            << "selected " << c.mSelected;
    }
    EXPECT_TRUE(cHelpBubbleWriter::TallListsRead(&window, &form, "Short").empty());
}

// The south area's own bubble, placed by the area alone, lies across the
// area's middle: off the equaliser's band headings along its top and off
// the meters' strip names along its foot, which a user reads on those views;
// and off the bubbles of the keys just above the area, which lie under
// those headings (the Show Manager's Delete and Rename, the Scenes screen's
// Copy, one line high), and on its right half lower still (the Scenes
// screen's Paste and the Show Manager's USB Delete, two lines high).
TEST(HelpBubbleWriterCovered, TheSouthAreasBubbleLiesOffItsHeadingsAndItsStripsNames)
{
    const QRect southArea(0, 605, 1024, 160);
    const QRect deleteKeysBubble(36, 644, 229, 31);
    const QRect renameKeysBubble(272, 644, 172, 31);
    const QRect copyKeysBubble(536, 644, 161, 31);
    const QRect pasteKeysBubble(704, 644, 149, 44);
    const QRect usbDeleteKeysBubble(656, 648, 188, 44);
    const cHelpBubbleWriter::sPlacement placed = cHelpBubbleWriter::PlaceAreaBubble(southArea, QSize(405, 44));
    ASSERT_TRUE(placed.mTipsClear);
    EXPECT_TRUE(southArea.contains(placed.mBox)) << "the box leaves the area";
    EXPECT_TRUE(southArea.contains(placed.mTarget));
    for (const QRect& other : {cLowHeading, cLowWidthHeading, deleteKeysBubble, renameKeysBubble, copyKeysBubble,
                               pasteKeysBubble, usbDeleteKeysBubble})
        EXPECT_FALSE(placed.mBox.intersects(other)) << "on the heading or bubble at " << other.x();
    // Every strip's name, 32 units apart along the foot.
    for (int x = 29; x < 1024; x += 32)
        EXPECT_FALSE(placed.mBox.intersects(QRect(x, 739, 14, 13))) << "on the strip name at " << x;
}

// An area's bubble (the meters of the south area) speaks for the meters the
// area holds, as for its texts; a control outside it, or one beside a small
// control, is another's.
TEST(HelpBubbleWriterCovered, AnAreasBubbleSpeaksForTheControlsTheAreaHolds)
{
    const QRect meters(20, 605, 980, 160);
    const QRect firstMeter(24, 609, 11, 96);
    const QRect otherMeter(344, 609, 11, 96);
    const QRect gainReduction(359, 698, 7, 7);
    const QRect above(300, 560, 100, 30);
    const QRect acrossItsEdge(990, 700, 40, 20);
    EXPECT_EQ(
        cHelpBubbleWriter::OutsideOwnAreas({meters}, {firstMeter, otherMeter, gainReduction, above, acrossItsEdge}),
        (std::vector<QRect>{above, acrossItsEdge}));
    // A small control of its own holds nothing for it.
    EXPECT_EQ(cHelpBubbleWriter::OutsideOwnAreas({firstMeter}, {otherMeter, gainReduction}),
              (std::vector<QRect>{otherMeter, gainReduction}));
}

// A bubble left of a key whose tip runs over a caption between them: the
// caption is told as crossed by the tip, whatever its box lies on is the
// box's, the key's own legend is its own, and a text beside the tip's
// path is not crossed.
TEST(HelpBubbleWriterCovered, ATipAcrossAnotherControlsCaptionIsToldApartFromWhatItsBoxLiesOn)
{
    const QRect key(300, 100, 60, 30);
    const QRect legend(305, 105, 50, 20);
    const QRect caption(250, 110, 20, 10);
    const QRect aside(250, 60, 20, 10);
    const QRect underTheBox(150, 110, 20, 10);
    const QRect neighbour(240, 104, 40, 22);
    const QRect box(100, 100, 120, 30);
    const QPoint target(330, 115);
    const Covered crossed =
        cHelpBubbleWriter::TipCoveredPlaces(box, target, {key}, {neighbour}, {legend, caption, aside, underTheBox});
    EXPECT_EQ(Places(crossed, true), (std::vector<QRect>{caption}));
    EXPECT_EQ(Places(crossed, false), (std::vector<QRect>{neighbour}));
    for (const cHelpBubbleWriter::sCovered& place : crossed)
        EXPECT_TRUE(place.mTip);
    // The box's own places are not the tip's.
    const Covered boxOn =
        cHelpBubbleWriter::CoveredPlaces(box, target, {key}, {neighbour}, {legend, caption, aside, underTheBox});
    EXPECT_EQ(Places(boxOn, true), (std::vector<QRect>{underTheBox}));
    // Its tip clear of them, below the caption and its control: nothing.
    EXPECT_TRUE(cHelpBubbleWriter::TipCoveredPlaces(QRect(200, 140, 120, 30), QPoint(330, 125), {key}, {neighbour},
                                                    {legend, caption, aside})
                    .empty());
}

// Where the nearest place's tip runs over a word of the view, a place a
// little farther whose tip keeps off it is taken; with nothing to keep off,
// the nearest, as before.
TEST(HelpBubbleWriterCovered, OfThePlacesWhoseTipsCrossNoControlOneWhoseTipKeepsOffTheWordsIsTaken)
{
    const QRect key(440, 300, 60, 30);
    const QSize size(150, 30);
    const cHelpBubbleWriter::sPlacement nearest = cHelpBubbleWriter::PlaceBox(key, size, {}, {}, {});
    ASSERT_TRUE(nearest.mTipsClear);
    // A word under that tip, halfway along it: of small words all around,
    // the middle one it crosses.
    std::vector<QRect> around;
    for (int y = 200; y < 400; y += 8)
        for (int x = 340; x < 600; x += 8)
            around.emplace_back(x, y, 6, 6);
    const Covered under = cHelpBubbleWriter::TipCoveredPlaces(nearest.mBox, nearest.mTarget, {key}, {}, around);
    ASSERT_FALSE(under.empty());
    const QRect word = under[under.size() / 2].mPlace;
    const cHelpBubbleWriter::sPlacement offWord =
        cHelpBubbleWriter::PlaceBox(key, size, {}, {}, {}, cHelpBubbleWriter::ePlace::Beside, {}, QRect(), {}, {word});
    ASSERT_TRUE(offWord.mTipsClear);
    EXPECT_EQ(offWord.mTipCrossings, 0);
    EXPECT_TRUE(cHelpBubbleWriter::TipCoveredPlaces(offWord.mBox, offWord.mTarget, {key}, {}, {word}).empty());
    // Not far: within a tip's reach of the nearest place.
    EXPECT_LE((offWord.mBox.center() - nearest.mBox.center()).manhattanLength(), 2 * 96);
}

// A bubble left of a key whose tip runs across another key's caption on
// its way fails the layout's check (but on the FX rack's views whose tips
// still cross words, where it is traced and counted for now: the rack
// itself and the faces whose tips keep off them are checked); a box on
// that caption fails it everywhere, and a tip on the key's own legend is
// the key's own.
TEST(HelpBubbleWriterCovered, ATipAcrossAWordItDoesNotPointAtFailsTheCheck)
{
    const QRect key(300, 100, 60, 30);
    const QRect legend(305, 105, 50, 20);
    const QRect caption(250, 110, 20, 10);
    const QRect box(100, 100, 120, 30);
    const QPoint target(330, 115);
    const Covered crossed = cHelpBubbleWriter::TipCoveredPlaces(box, target, {key}, {}, {legend, caption});
    ASSERT_EQ(Places(crossed, true), (std::vector<QRect>{caption}));
    const Covered onCaption =
        cHelpBubbleWriter::CoveredPlaces(QRect(240, 90, 60, 30), target, {key}, {}, {legend, caption});
    ASSERT_EQ(Places(onCaption, true), (std::vector<QRect>{caption}));
    using Is = cHelpBubbleWriter::eCoveredIs;
    const struct
    {
        int mView;
        Is mTip;
    } views[] = {
        {TFT_STATE_IO, Is::Fault},
        {TFT_STATE_METERS, Is::Fault},
        {HelpBubbleTable::cHomeScreen, Is::Fault},
        {HelpBubbleTable::cSouthMetersView, Is::Fault},
        {HelpBubbleTable::cViewPermissionsPanel, Is::Fault},
        {HelpBubbleTable::cSetPermissionsPanel, Is::Fault},
        {TFT_STATE_SETUP_UTILITY, Is::Fault},
        {HelpBubbleTable::cSurfaceIOPortPage, Is::Fault},
        {HelpBubbleTable::cIOInputsFullScreen, Is::Fault},
        {HelpBubbleTable::cIOTieLinesFullScreen, Is::Fault},
        {HelpBubbleTable::cPreampOptions, Is::Fault},
        {HelpBubbleTable::cInputMetersOptions, Is::Fault},
        {HelpBubbleTable::cFXMetersPage, Is::Fault},
        {TFT_STATE_FX, Is::Fault},
        {HelpBubbleTable::cFXFlangerView, Is::Fault},
        {HelpBubbleTable::cFXEchoView, Is::Fault},
        {HelpBubbleTable::cFXTransientView, Is::Fault},
        {HelpBubbleTable::cFXStereoTapDelayView, Is::Fault},
        {HelpBubbleTable::cFXParameterPagesView, Is::Fault},
        {HelpBubbleTable::cFXChorusView, Is::TracedTip},
        {HelpBubbleTable::cFXReverbView, Is::Fault},
        {HelpBubbleTable::cFXFourBandView, Is::TracedTip},
        {HelpBubbleTable::cFXThreeBandView, Is::TracedTip},
        {HelpBubbleTable::cFXLibraryView, Is::Fault},
        {HelpBubbleTable::cFXDeEsserView, Is::Fault},
        {HelpBubbleTable::cFXBackPanelView, Is::Fault},
        {HelpBubbleTable::cFXFedView, Is::Fault},
        {HelpBubbleTable::cFXBucketBrigadeView, Is::TracedTip},
    };
    for (const auto& view : views)
    {
        EXPECT_EQ(cHelpBubbleWriter::Judged(view.mView, crossed.front()), view.mTip) << "on view " << view.mView;
        EXPECT_EQ(cHelpBubbleWriter::Judged(view.mView, onCaption.front()), Is::Fault) << "on view " << view.mView;
        EXPECT_EQ(cHelpBubbleWriter::Judged(view.mView, {legend, true, true}), Is::OwnText) << "on view " << view.mView;
    }
}

// A bubble moved for its tip's sake is kept where its tip crosses fewer
// places and its box lies on no more of others'; its tip on its own
// control's text weighs half a place crossed. So the home screen's Current
// User, whose tip from above crossed the Firmware line at two scales on
// both views that show it (eight places, its own text touched at two
// more), moves beside its line, its tip touching its own text at three.
TEST(HelpBubbleWriterCovered, ABubbleMovedOffTheWordsLiesOnFewerOfOthersTheTipOnItsOwnTextWeighingHalf)
{
    using LiesOn = cHelpBubbleWriter::sLiesOn;
    const struct
    {
        LiesOn mWas;
        LiesOn mMoved;
        bool mBetter;
    } cases[] = {
        // Current User's, off the Firmware line.
        {{0, 8, 4}, {0, 0, 6}, true},
        // A tip across one place fewer, its own text touched as before.
        {{0, 2, 1}, {0, 1, 1}, true},
        // Its tip clear, but its box on another's place.
        {{0, 4, 0}, {1, 0, 0}, false},
        // Its tip across as many.
        {{0, 2, 0}, {0, 2, 0}, false},
        // One crossing fewer, its own text touched at three scales more.
        {{0, 1, 0}, {0, 0, 3}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cHelpBubbleWriter::LiesBetter(c.mMoved, c.mWas), c.mBetter)
            << "from " << c.mWas.mBox << "/" << c.mWas.mTip << "/" << c.mWas.mOwn << " to " << c.mMoved.mBox << "/"
            << c.mMoved.mTip << "/" << c.mMoved.mOwn;
}

namespace
{
// A side list of source tabs down a page's left edge (as Strip Assign's
// Ip, FX, Mix ... MIDI), a bar of page tabs across the top of another (as a
// channel's processing pages'), and a Qt Quick bar of tabs (as an option
// card's), built as the forms build them at scale 1.
class HelpBubbleWriterTabNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mScale = cScreenScaling::GetScalingFactor();
        ProgramFonts::Stop();
        cScreenScaling::SetScalingFactor(1.0);
        ProgramFonts::Start();
        mWindow.resize(1024, 768);
        mForm = new QWidget(&mWindow);
        mForm->setGeometry(0, 0, 1024, 768);
    }
    void TearDown() override
    {
        mTabWidgets.clear();
        delete mForm;
        ProgramFonts::Stop();
        cScreenScaling::SetScalingFactor(mScale);
    }
    cTabWidget* AddTabs(const QRect& place, const sTabWidgetStyle* style, const QStringList& names)
    {
        auto* tabs = new cTabWidget(mForm);
        tabs->setGeometry(place);
        auto* group = new cTabGroup();
        for (const QString& name : names)
            group->AddTab(new cTab(name, new cTabLinkedWidget(tabs)));
        tabs->Init(UWORD(32), UWORD(0), style);
        tabs->AddTabGroup(group);
        tabs->ShowTabGroup(group);
        mTabWidgets.push_back(tabs);
        return tabs;
    }
    QWidget mWindow;
    QWidget* mForm = nullptr;
    std::vector<cTabWidget*> mTabWidgets;
    double mScale = 1.0;
};

bool Holds(const std::vector<QRect>& names, const QRect& tab)
{
    return std::count_if(names.begin(), names.end(), [&tab](const QRect& name) { return tab.contains(name); }) == 1;
}
} // namespace

// Every shown tab's name is a place the writer knows, where it is drawn: a
// side tab's up the tab (taller than wide, as long as its word), a bar's
// along it; a hidden tab has none.
TEST_F(HelpBubbleWriterTabNames, ASideListsAndABarsTabNamesAreFoundWhereTheyAreDrawn)
{
    cTabWidget* side = AddTabs(QRect(40, 100, 560, 300), cTabWidgetStyles::GetLeftEdgeTabWidgetStyle(),
                               {QStringLiteral("Ip"), QStringLiteral("FX"), QStringLiteral("Mix"),
                                QStringLiteral("Mon"), QStringLiteral("DCA"), QStringLiteral("MIDI")});
    cTabWidget* bar = AddTabs(QRect(117, 0, 790, 300), cTabWidgetStyles::GetTitleTabWidgetStyle(),
                              {QStringLiteral("Preamp"), QStringLiteral("Filters"), QStringLiteral("Gate")});
    bar->move(117, 420);
    bar->GetTabBar()->GetShownTabs().back()->GetTab()->SetVisibility(false);
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    const std::vector<QRect> names = cHelpBubbleWriter::TabNamePlaces(&mWindow, mForm);
    ASSERT_EQ(names.size(), 8u);
    for (cStyledTab* tab : side->GetTabBar()->GetShownTabs())
    {
        SCOPED_TRACE(tab->GetTab()->GetLabel().toStdString());
        const QFontMetrics metrics(tab->ShownFont());
        const QRect place(tab->mapTo(&mWindow, QPoint(0, 0)), tab->size());
        ASSERT_TRUE(Holds(names, place));
        const QRect name = *std::find_if(names.begin(), names.end(), [&](const QRect& n) { return place.contains(n); });
        // Its word runs up the tab, its line across it.
        EXPECT_NEAR(name.height(), metrics.horizontalAdvance(tab->GetTab()->GetLabel()), 3);
        EXPECT_NEAR(name.width(), metrics.height(), 3);
        EXPECT_NEAR(name.center().y(), place.center().y(), 2);
        EXPECT_NEAR(name.center().x(), place.center().x(), 2);
    }
    for (cStyledTab* tab : bar->GetTabBar()->GetShownTabs())
    {
        SCOPED_TRACE(tab->GetTab()->GetLabel().toStdString());
        const QRect place(tab->mapTo(&mWindow, QPoint(0, 0)), tab->size());
        if (!tab->isVisibleTo(&mWindow))
        {
            EXPECT_FALSE(std::any_of(names.begin(), names.end(), [&](const QRect& n) { return place.contains(n); }));
            continue;
        }
        ASSERT_TRUE(Holds(names, place));
        const QRect name = *std::find_if(names.begin(), names.end(), [&](const QRect& n) { return place.contains(n); });
        EXPECT_GT(name.width(), name.height());
    }
}

// The Qt Quick bar's tabs: each name, on its tab.
TEST_F(HelpBubbleWriterTabNames, AQtQuickBarsTabNamesAreFoundOnTheirTabs)
{
    auto* view = new QQuickWidget(mForm);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->setGeometry(200, 300, 600, 60);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/controls/TabBar.qml")));
    ASSERT_TRUE(view->rootObject()) << "the bar did not load";
    view->rootObject()->setProperty("tabNameList",
                                    QStringList{QStringLiteral("Routing"), QStringLiteral("BNC Status")});
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    std::vector<QRect> tabs;
    std::function<void(QQuickItem*)> findTabs = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems())
        {
            if (!child->property("tabName").toString().isEmpty())
                tabs.push_back(QRect(view->mapTo(&mWindow, child->mapToScene(QPointF(0, 0)).toPoint()),
                                     QSize(int(child->width()), int(child->height()))));
            findTabs(child);
        }
    };
    findTabs(view->rootObject());
    ASSERT_EQ(tabs.size(), 2u);
    const std::vector<QRect> names = cHelpBubbleWriter::TabNamePlaces(&mWindow, mForm);
    ASSERT_EQ(names.size(), 2u);
    for (const QRect& tab : tabs)
        EXPECT_TRUE(Holds(names, tab)) << "no name on the tab at " << tab.x();
}

// A bubble lies on no tab's name, box or tip, its own bar's neither: a box
// on a side tab's name, a tip across a bar's names to its middle, are
// faults; below the bar, its tip at the bar's foot between two names, it
// lies on none.
TEST(HelpBubbleWriterCovered, ABoxOrTipOnATabsNameIsAFault)
{
    const QRect preamp(279, 9, 56, 20);
    const QRect filters(370, 9, 48, 20);
    const QRect gate(450, 9, 34, 20);
    const QRect fxSideTab(52, 180, 20, 18);
    const std::vector<QRect> names{preamp, filters, gate, fxSideTab};
    const auto tabNames = [](const Covered& covered) {
        std::vector<QRect> on;
        for (const cHelpBubbleWriter::sCovered& place : covered)
            if (place.mTabName && place.mText && !place.mOwn && !place.mTip)
                on.push_back(place.mPlace);
        return on;
    };
    EXPECT_EQ(tabNames(cHelpBubbleWriter::OnTabNames(QRect(60, 170, 200, 30), QPoint(300, 185), names)),
              (std::vector<QRect>{fxSideTab}));
    EXPECT_EQ(tabNames(cHelpBubbleWriter::OnTabNames(QRect(330, 60, 200, 30), QPoint(394, 19), names)),
              (std::vector<QRect>{filters}));
    EXPECT_TRUE(cHelpBubbleWriter::OnTabNames(QRect(330, 60, 200, 30), QPoint(355, 34), names).empty());
}

namespace
{
// A Qt Quick view of a bank of meters as the south area's draws one: a
// short name over each strip, a name turned up its label, the strips in a
// flickable scrolled so that the third shows only in part; a strip's
// hidden name and an empty text draw nothing.
constexpr char cQuickStrips[] = R"(
import QtQuick 2.12
Item {
    width: 300; height: 120
    Flickable {
        objectName: "flick"
        x: 20; width: 76; height: 120
        clip: true
        contentWidth: 96; contentHeight: 120
        Repeater {
            model: 3
            Item {
                x: index * 32; width: 32; height: 120
                Text { objectName: "short" + index; x: 4; y: 60; font.pixelSize: 10; text: "Ip " + (index + 1) }
                Text { objectName: "turned" + index; x: 4; y: 90; font.pixelSize: 12; rotation: 90; text: "Vox" }
            }
        }
    }
    Text { objectName: "hidden"; x: 150; y: 10; visible: false; text: "Hidden" }
    Text { objectName: "empty"; x: 150; y: 40; text: " " }
    Text { objectName: "centred"; x: 150; y: 70; width: 120; horizontalAlignment: Text.AlignHCenter; text: "Main" }
}
)";
} // namespace

// Every word a Qt Quick view shows is a place the writer knows: where its
// letters lie (a centred text's in the middle of its box, a turned one's
// up its side), cut to what the flickable shows; none of a hidden or an
// empty text.
TEST_F(HelpBubbleWriterTabNames, AQtQuickViewsTextsAreFoundWhereTheirWordsAreDrawn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Strips.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cQuickStrips);
    file.close();
    auto* view = new QQuickWidget(mForm);
    view->setGeometry(200, 300, 300, 120);
    view->setSource(QUrl::fromLocalFile(file.fileName()));
    ASSERT_TRUE(view->rootObject()) << "the strips did not load";
    mWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    const QRect viewPlace(view->mapTo(&mWindow, QPoint(0, 0)), view->size());
    const QRect flickPlace = QRect(20, 0, 76, 120).translated(viewPlace.topLeft());
    // A repeater's items are the flickable's in the scene alone.
    std::function<QQuickItem*(QQuickItem*, const QString&)> itemNamed = [&](QQuickItem* item, const QString& name) {
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* named = child->objectName() == name ? child : itemNamed(child, name))
                return named;
        return static_cast<QQuickItem*>(nullptr);
    };
    const auto placeOf = [&](const char* name) {
        QQuickItem* item = itemNamed(view->rootObject(), QString::fromLatin1(name));
        if (!item)
        {
            ADD_FAILURE() << "no " << name;
            return QRect();
        }
        const QRectF words(0, 0, item->property("contentWidth").toDouble(), item->property("contentHeight").toDouble());
        return item->mapRectToScene(words).toRect().translated(viewPlace.topLeft());
    };
    const std::vector<QRect> texts = cHelpBubbleWriter::QtQuickTextPlaces(&mWindow, mForm);
    const auto found = [&](const QRect& expected) {
        return std::any_of(texts.begin(), texts.end(), [&](const QRect& text) {
            return std::abs(text.left() - expected.left()) <= 1 && std::abs(text.top() - expected.top()) <= 1 &&
                   std::abs(text.right() - expected.right()) <= 1 && std::abs(text.bottom() - expected.bottom()) <= 1;
        });
    };
    // The first two strips whole, the third's cut at the flickable's edge.
    for (const char* name : {"short0", "short1", "turned0", "turned1"})
        EXPECT_TRUE(found(placeOf(name))) << name << " not found";
    const QRect turned = placeOf("turned1");
    EXPECT_GT(turned.height(), turned.width()) << "a turned name runs up its strip";
    for (const char* name : {"short2", "turned2"})
    {
        const QRect whole = placeOf(name);
        ASSERT_FALSE(flickPlace.contains(whole)) << name << " shows whole";
        ASSERT_FALSE((whole & flickPlace).isEmpty()) << name << " shows nowhere";
        EXPECT_TRUE(found(whole & flickPlace)) << name << " not cut to the flickable";
    }
    // The centred word in the middle of its box, not the box.
    QQuickItem* centred = itemNamed(view->rootObject(), QStringLiteral("centred"));
    ASSERT_TRUE(centred);
    const double width = centred->property("contentWidth").toDouble();
    ASSERT_LT(width, 100.0);
    EXPECT_TRUE(found(QRect(viewPlace.left() + 150 + int((120 - width) / 2), viewPlace.top() + 70, int(width),
                            int(centred->property("contentHeight").toDouble()))));
    EXPECT_EQ(texts.size(), 7u) << "a hidden or empty text found";
}

// A wide caption that paints only its words is read where its letters lie: a
// tip across its empty right part crosses no word, one across its letters
// does. A caption that paints a box behind its words is read all over.
TEST(HelpBubbleWriterCovered, AWideCaptionIsReadWhereItsLettersLieUnlessItPaintsABox)
{
    const sFontsAtScaleOne fonts;
    QWidget window;
    window.resize(1024, 768);
    QWidget form(&window);
    form.setGeometry(0, 0, 1024, 768);
    auto* caption = new cTextDisplay(QStringLiteral("Description"), cFontManager::Instance()->mWhite12, &form);
    caption->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect wide(100, 200, 404, 30);
    caption->setGeometry(wide);
    window.show();

    const std::vector<QRect> words = cHelpBubbleWriter::CaptionWordPlaces(&window, &form);
    ASSERT_EQ(words.size(), 1u);
    const QRect letters = words.front();
    // The words start at the caption's left and end well short of its right.
    EXPECT_TRUE(wide.contains(letters)) << letters.x() << "," << letters.y() << " " << letters.width();
    EXPECT_LE(letters.left(), wide.left() + 2);
    EXPECT_GT(letters.width(), 20);
    EXPECT_LT(letters.right(), wide.left() + 200);

    // A key under the caption's right end, its bubble above the caption: the
    // tip runs down across the caption.
    const QRect box(380, 140, 120, 30);
    const struct
    {
        const char* mCase;
        QPoint mTarget;
        bool mCrosses;
    } cases[] = {
        {"across the empty right part", QPoint(450, 275), false},
        {"across the letters", QPoint(letters.center().x(), 275), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        const QRect bubble = c.mCrosses ? QRect(letters.center().x() - 60, 140, 120, 30) : box;
        const QRect under(c.mTarget.x() - 30, 260, 60, 30);
        const Covered crossed = cHelpBubbleWriter::TipCoveredPlaces(bubble, c.mTarget, {under}, {}, words);
        EXPECT_EQ(!Places(crossed, true).empty(), c.mCrosses);
        if (c.mCrosses)
            EXPECT_EQ(cHelpBubbleWriter::Judged(TFT_STATE_IO, crossed.front()), cHelpBubbleWriter::eCoveredIs::Fault);
    }

    // Painting a box behind its words, it is read all over: the tip across
    // its right part crosses it.
    caption->SetBackground(QColor(40, 40, 40));
    const std::vector<QRect> boxed = cHelpBubbleWriter::CaptionWordPlaces(&window, &form);
    EXPECT_EQ(boxed, (std::vector<QRect>{wide}));
    EXPECT_FALSE(
        Places(cHelpBubbleWriter::TipCoveredPlaces(box, QPoint(450, 275), {QRect(420, 260, 60, 30)}, {}, boxed), true)
            .empty());
}

// A page's captions under a panel opened over it, as the permissions lie
// over the user profiles' Set Permissions key: where the panel paints over
// a caption, the caption shows nowhere and is no word a tip keeps off;
// where the panel lies under the page, or paints nothing there, it is.
TEST(HelpBubbleWriterCovered, ACaptionUnderAPanelOpenedOverItsPageShowsNowhere)
{
    const sFontsAtScaleOne fonts;
    UIWorld::UseGraphics();
    QWidget window;
    window.resize(1024, 768);
    QWidget page(&window);
    page.setGeometry(0, 0, 1024, 768);
    const auto caption = [&page](const char* text, const QRect& place) {
        auto* made = new cTextDisplay(QString::fromLatin1(text), cFontManager::Instance()->mWhite12, &page);
        made->SetAlignment(Qt::AlignCenter);
        made->setGeometry(place);
        return place;
    };
    const QRect under = caption("Set Permissions", QRect(520, 430, 140, 30));
    const QRect beside = caption("User Name", QRect(20, 100, 100, 30));
    // Made after the page, so stacked above it; its frame paints nothing.
    QWidget over(&window);
    over.setGeometry(130, 80, 770, 440);
    auto* panel = new cStyledPanel(&over);
    panel->setGeometry(10, 50, 750, 380);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct
    {
        const char* mCase;
        const char* mStyle;
        bool mLowered;
        bool mUnderShows;
    } cases[] = {
        {"a panel over the page", "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", false, false},
        {"the same panel under the page", "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", true, true},
        {"a transparent panel over the page", "TRANSPARENT", false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        panel->SetStyle(QString::fromLatin1(c.mStyle), true);
        if (c.mLowered)
            over.lower();
        else
            over.raise();
        const std::vector<QRect> words = cHelpBubbleWriter::CaptionWordPlaces(&window, &page);
        const auto in = [&words](const QRect& place) {
            return std::count_if(words.begin(), words.end(), [&place](const QRect& w) { return place.contains(w); });
        };
        EXPECT_EQ(in(beside), 1);
        EXPECT_EQ(in(under), c.mUnderShows ? 1 : 0);
    }
}

// The dynamic equaliser's face as its bubbles lay over its graph: the four
// bands' above their knobs, the face's, its program's and the rack key's
// across the top. Together they hid more than half of the curve, which the
// writer fails; a box beside the graph hides none of it, and where two boxes
// lie on the same part it is counted once.
TEST(HelpBubbleWriterCovered, BubblesTogetherOnMostOfAFacesGraphAreAFault)
{
    const QRect graph(254, 157, 515, 140);
    const std::vector<QRect> bands{QRect(280, 240, 131, 44), QRect(416, 240, 131, 44), QRect(552, 240, 131, 44),
                                   QRect(648, 188, 131, 44)};
    std::vector<QRect> asTheyLay = bands;
    asTheyLay.insert(asTheyLay.end(), {QRect(248, 152, 137, 44), QRect(392, 188, 173, 44), QRect(460, 136, 243, 44)});
    const struct
    {
        const char* mCase;
        std::vector<QRect> mBoxes;
        double mShare;
        bool mFault;
    } cases[] = {
        {"a box beside it", {QRect(100, 157, 140, 140)}, 0.0, false},
        {"a box on its left half", {QRect(254, 157, 257, 140)}, 257.0 / 515.0, false},
        {"the same box twice", {QRect(254, 157, 257, 140), QRect(254, 157, 257, 140)}, 257.0 / 515.0, false},
        {"two halves overlapping", {QRect(254, 157, 300, 140), QRect(469, 157, 300, 140)}, 1.0, true},
        {"over all of it", {QRect(200, 100, 700, 300)}, 1.0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        const double share = cHelpBubbleWriter::ShareCovered(graph, c.mBoxes);
        EXPECT_NEAR(share, c.mShare, 1e-3);
        EXPECT_EQ(share > cHelpBubbleWriter::cMostOfAGraph, c.mFault);
    }
    const double hidden = cHelpBubbleWriter::ShareCovered(graph, asTheyLay);
    EXPECT_GT(hidden, cHelpBubbleWriter::cMostOfAGraph);
    // A fault on a face that is checked; traced on one whose layout is still
    // being mended.
    EXPECT_TRUE(cHelpBubbleWriter::HidesTheGraph(HelpBubbleTable::cFXGatedVerbView, hidden));
    EXPECT_FALSE(cHelpBubbleWriter::HidesTheGraph(HelpBubbleTable::cFXFourBandView, hidden));
    // The bands' bubbles alone leave most of the curve to be read.
    const double bandsHide = cHelpBubbleWriter::ShareCovered(graph, bands);
    EXPECT_LT(bandsHide, cHelpBubbleWriter::cMostOfAGraph);
    EXPECT_FALSE(cHelpBubbleWriter::HidesTheGraph(HelpBubbleTable::cFXGatedVerbView, bandsHide));
}
