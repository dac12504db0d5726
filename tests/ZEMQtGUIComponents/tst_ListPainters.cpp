/*
 * Paints single list rows into transparent images and checks the pixels, the descriptions and the
 * signals that come back. The tests set scene state in mScenes, paint a row through Paint, and
 * look at fixed positions that Slot or the comments beside them derive. Icons are recognised by
 * colour: ColourFor gives the colour expected for a style name, and mGraphics records the
 * requests, so a test can also prove that an icon was never asked for. State set in mScenes has to
 * be in place before Paint, while the rectangle of the last icon is only meaningful after it.
 */
#include "ListTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace ListPaintersTest
{
using namespace ListTest;

// The row every painter test paints into: 600 x 40 at the origin.
const QRect cRow(0, 0, 600, 40);

// The image has the size of the row but the row's own position is passed to CustomPaint, so a row
// that doesn't start at the origin would be painted partly or wholly outside the image.
QImage Paint(cAbstractListItem& item, QRect row = cRow)
{
    QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from full transparency lets a test tell an unpainted pixel, equal to cNothing, from
    // one painted in any visible colour.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(209, 211, 212));
    item.CustomPaint(painter, row);
    painter.end();
    return cPictureWork::Converted(image, QImage::Format_ARGB32);
}

// Slot k of the status icons in cRow at scale 1: the text rectangle is
// (10, 8) to (591, 31), 24 high, so a slot is 25 wide.
QRect Slot(int k)
{
    // Slots count from the right, and both corners are inclusive. Slot 1 runs from x 566 to 590
    // and slot 6 from 441 to 465, so neighbours touch without sharing a column.
    return QRect(QPoint(591 - k * 25, 8), QPoint(591 - (k - 1) * 25 - 1, 31));
}

const QColor cNothing(0, 0, 0, 0);

class ListPainters : public cListTest
{
};

// Scene indexes count from 0 and the numbers shown count from 1. The east/west row puts one space
// after the bracket where the other scene rows put two. For the cue row the number comes from its
// first argument: (0, 3) reads "1)", not "4)".
TEST_F(ListPainters, DescriptionsOfEveryRowKind)
{
    mScenes.mScenes[0].mName = "Intro";
    mScenes.mScenes[499].mName = "Last";
    cSceneHeader header;
    // The two escaped bytes are one UTF-8 character, so the expected description below must be
    // decoded with fromUtf8 to compare equal.
    header.SetName("Caf\xc3\xa9");
    cSceneListWidgetPainter scene(0, &mRoot, true, true, true, true, true, true, true, false);
    cSceneListWidgetPainter last(499, &mRoot, true, true, true, true, true, true, true, false);
    cSceneListWidgetPainterWithDelete cue(0, 3, &mRoot);
    cEastWestSceneListWidgetPainter eastWest(0, &mRoot);
    cSceneHeaderListWidgetPainter copied(6, header, &mRoot);
    cLibraryListWidgetPainter library(sLibraryKey("Vocal", eLibraryLocationUser, eLibraryTypeGate), true);
    cShowListWidgetPainter show(sShowKey("Matinee", eShowLocationUSB, 12, "today"));

    EXPECT_EQ(scene.GetDescription(), "1)  Intro");
    EXPECT_EQ(last.GetDescription(), "500)  Last");
    EXPECT_EQ(cue.GetDescription(), "1)  Intro");
    EXPECT_EQ(eastWest.GetDescription(), "1) Intro");
    EXPECT_EQ(copied.GetDescription(), QString::fromUtf8("7)  Caf\xc3\xa9"));
    EXPECT_EQ(library.GetDescription(), "Vocal");
    EXPECT_EQ(show.GetDescription(), "Matinee");
}

TEST_F(ListPainters, AChangedHeaderOfItsOwnSceneChangesTheDescription)
{
    cSceneListWidgetPainter scene(4, &mRoot, true, true, true, true, true, true, true, false);
    cEastWestSceneListWidgetPainter eastWest(4, &mRoot);
    QSignalSpy sceneChanges(&scene, &cAbstractListItem::DescriptionChanged);
    QSignalSpy eastWestChanges(&eastWest, &cAbstractListItem::DescriptionChanged);

    // The scene painter hears the client, queued; the east/west one is told
    // by its list.
    emit mScenes.SceneHeaderChanged(3);
    // The count is still 0 straight after this because the change is delivered by the event loop.
    // When both queued changes have arrived the count is 1, which shows that index 3 was ignored.
    emit mScenes.SceneHeaderChanged(4);
    EXPECT_EQ(sceneChanges.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sceneChanges.count(), 1);
    // This is a direct call, so its effect is counted without running the event loop.
    eastWest.SceneHeaderChanged(5);
    eastWest.SceneHeaderChanged(4);
    EXPECT_EQ(eastWestChanges.count(), 1);

    // An item gone before the change is delivered is no longer told.
    auto* gone = new cSceneListWidgetPainter(4, &mRoot, true, true, true, true, true, true, true, false);
    emit mScenes.SceneHeaderChanged(4);
    // The delete comes while the change is still queued, so the event loop must drop the delivery
    // to this item instead of calling into freed memory.
    delete gone;
    QCoreApplication::processEvents();
    // The count rises from 1 to 2 because the first scene painter also listens for scene 4. That
    // proves the change was really delivered after the deletion.
    EXPECT_EQ(sceneChanges.count(), 2);
}

TEST_F(ListPainters, LongNamesEndInAnEllipsisThatFits)
{
    QFont font("Arial", 12);
    const QFontMetrics metrics(font);
    const QString name = "1) A rather long scene name for a narrow east zone list";
    // Half the full width forces a cut well inside the name, whatever font the machine substitutes
    // for Arial.
    const int width = metrics.horizontalAdvance(name) / 2;

    // If the result keeps n characters of the name its size is n + 3. The expression cut.size() -
    // 2 further down is therefore n + 1, the next longer candidate.
    const QString cut = cEastWestSceneListWidgetPainter::ElideToWidth(name, metrics, width);
    EXPECT_TRUE(cut.endsWith("..."));
    EXPECT_TRUE(name.startsWith(cut.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(cut), width);
    // One more character would not have fitted.
    EXPECT_GT(metrics.horizontalAdvance(name.left(cut.size() - 2) + "..."), width);

    // A name exactly as wide as the limit counts as fitting and comes back unchanged.
    EXPECT_EQ(cEastWestSceneListWidgetPainter::ElideToWidth(name, metrics, metrics.horizontalAdvance(name)), name);
    // When not even the dots fit, they are returned all the same, so for very small or negative
    // widths the result can be wider than the limit.
    EXPECT_EQ(cEastWestSceneListWidgetPainter::ElideToWidth(name, metrics, 2), "...");
    EXPECT_EQ(cEastWestSceneListWidgetPainter::ElideToWidth(name, metrics, -5), "...");
}

// The fraction is the elapsed share, (total - remaining) / total: 100 with 25 remaining gives
// 0.75. A negative remainder means a full bar and is capped, so -99 gives 1.0 and not 1.99.
TEST_F(ListPainters, CrossFadeShares)
{
    struct sCase
    {
        int mTotal;
        int mRemaining;
        double mFraction;
    };
    const sCase cases[] = {
        {100, 25, 0.75},
        {100, -1, 1.0},
        {100, -99, 1.0},
        {100, 0, 0.0},
        {100, 100, 0.0},
        // A total of 0 (or one below what remains) draws nothing rather
        // than dividing by 0 or drawing backwards.
        {0, 5, 0.0},
        {-3, 5, 0.0},
        {100, 150, 0.0},
    };
    for (const sCase& c : cases)
        EXPECT_DOUBLE_EQ(SceneCrossFadeFraction(c.mTotal, c.mRemaining), c.mFraction)
            << c.mTotal << " " << c.mRemaining;
}

TEST_F(ListPainters, TheBarCoversTheShareOfTheInnerWidth)
{
    // A cross-fade time other than 0 is a condition for the bar, besides the progress; the end of
    // this test takes it away again.
    mScenes.mScenes[2].mCrossFadeTime = 256;
    mScenes.mScenes[2].mProgress = {100, 25};
    cSceneListWidgetPainter scene(2, &mRoot, true, false, false, false, false, false, false, false);
    cEastWestSceneListWidgetPainter eastWest(2, &mRoot);

    // Scene painter: outer (4, 4) to (593, 35), inner 588 wide from x 5.
    // East/west: outer (4, 4) to (595, 35), inner 590 wide from x 5.
    struct sBar
    {
        cAbstractListItem* mItem;
        int mInnerWidth;
    };
    for (const sBar& bar : {sBar{&scene, 588}, sBar{&eastWest, 590}})
    {
        const QImage image = Paint(*bar.mItem);
        // With 25 of 100 remaining, three quarters are filled. The scene row gives 5 + 441 = 446
        // and the east/west row 5 + 442 = 447, as 442.5 is cut to a whole pixel. The fill's last
        // column is end - 1, and end itself already shows the track.
        const int end = 5 + bar.mInnerWidth * 3 / 4;
        EXPECT_LIST_COLOUR(image, 4, 5, QColor(85, 85, 85, 175));
        EXPECT_LIST_COLOUR(image, 3, 5, cNothing);
        EXPECT_LIST_COLOUR(image, end, 5, QColor(85, 85, 85, 175));
        const QColor fill = image.pixelColor(end - 1, 5);
        // The fill is only required to be clearly green, so its exact shade can change. The check
        // at x 5 then demands the same colour at the left end of the fill.
        EXPECT_GT(fill.green(), fill.red() + 60) << Describe(fill);
        EXPECT_LIST_COLOUR(image, 5, 5, fill);
    }

    // No cross-fade time, or a fade with a total of 0: no bar.
    mScenes.mScenes[2].mProgress = {0, 25};
    // Column 100 lies inside the outer rectangle, so a track drawn without any fill would show
    // here too. Clear pixels mean that the whole bar is left out.
    EXPECT_LIST_COLOUR(Paint(scene), 100, 5, cNothing);
    // The bar has to come back first; otherwise the next checks could not show that the cross-fade
    // time of 0 alone removes it.
    mScenes.mScenes[2].mProgress = {100, -1};
    EXPECT_NE(Paint(scene).pixelColor(100, 5), cNothing);
    mScenes.mScenes[2].mCrossFadeTime = 0;
    EXPECT_LIST_COLOUR(Paint(scene), 100, 5, cNothing);
    EXPECT_LIST_COLOUR(Paint(eastWest), 100, 5, cNothing);
}

TEST_F(ListPainters, StatusIconsTakeTheirFixedSlots)
{
    // Data, lock, filter and embedded recall are each set on one side only, surface or engine, and
    // that is enough for the icon to show.
    cStandInSceneClient::sScene& all = mScenes.mScenes[1];
    all.mData[iUISceneClient::SIDE_SURFACE] = true;
    all.mLocked[iUISceneClient::SIDE_ENGINE] = true;
    all.mFilters[iUISceneClient::SIDE_SURFACE] = true;
    all.mCrossFadeTime = 100;
    all.mEmbedded[iUISceneClient::SIDE_ENGINE] = true;
    mScenes.mLastRecalled = 1;
    // The first flag is off here. A bar would reach x 593 and colour the pixel right of slot 1
    // that is expected to be clear.
    cSceneListWidgetPainter scene(1, &mRoot, false, true, true, true, true, true, true, false);
    const QImage image = Paint(scene);

    const char* styles[] = {"TICK_LIST",    "LOCK_LIST", "FILTER_LIST", "CROSSFADE", "EMBEDDED_RECALL_LIST",
                            "LAST_RECALLED"};
    for (int k = 1; k <= 6; ++k)
    {
        const QColor colour = cStyleColourGraphics::ColourFor("GetIcon", styles[k - 1]);
        // Two opposite corners in the icon's colour show that it fills its slot; the pixels
        // checked after the loop show that it doesn't spill past the outermost ones.
        EXPECT_LIST_COLOUR(image, Slot(k).left(), Slot(k).top(), colour) << styles[k - 1];
        EXPECT_LIST_COLOUR(image, Slot(k).right(), Slot(k).bottom(), colour) << styles[k - 1];
        EXPECT_EQ(mGraphics.Count("GetIcon", styles[k - 1]), 1);
    }
    EXPECT_LIST_COLOUR(image, Slot(1).right() + 1, 20, cNothing);
    EXPECT_LIST_COLOUR(image, Slot(6).left() - 1, 9, cNothing);
    EXPECT_EQ(mGraphics.mRequests.back().mSize, QSize(25, 24));
    // Icons are requested from right to left, so the last rectangle is the leftmost one.
    EXPECT_EQ(scene.GetLastIconRect(), Slot(6));

    // Locked without data: slot 2 shows the lock, slot 1 stays empty.
    cStandInSceneClient::sScene& locked = mScenes.mScenes[2];
    // An icon that doesn't apply leaves a gap, and the others don't move up to close it.
    locked.mLocked[iUISceneClient::SIDE_ENGINE] = true;
    cSceneListWidgetPainter lockedRow(2, &mRoot, false, true, true, true, true, true, true, false);
    const QImage lockedImage = Paint(lockedRow);
    EXPECT_LIST_COLOUR(lockedImage, Slot(2).center().x(), 9, cStyleColourGraphics::ColourFor("GetIcon", "LOCK_LIST"));
    EXPECT_LIST_COLOUR(lockedImage, Slot(1).center().x(), 9, cNothing);
}

TEST_F(ListPainters, TheUpdateListMarksSlotThreeAndNeverTheFilter)
{
    cStandInSceneClient::sScene& chosen = mScenes.mScenes[8];
    // The scene does have a recall filter, so the missing FILTER_LIST request below comes from the
    // kind of list and not from the scene's state. Counting requests also rules out a filter icon
    // hidden under the UPDATING one.
    chosen.mFilters[iUISceneClient::SIDE_ENGINE] = true;
    mScenes.mChosenForUpdate = {8};
    cSceneListWidgetPainter scene(8, &mRoot, false, true, true, false, false, false, true, true);
    const QImage image = Paint(scene);
    EXPECT_LIST_COLOUR(image, Slot(3).center().x(), 9, cStyleColourGraphics::ColourFor("GetIcon", "UPDATING"));
    EXPECT_EQ(mGraphics.Count("GetIcon", "FILTER_LIST"), 0);
}

TEST_F(ListPainters, CopiedHeadersShowTheirOwnFlags)
{
    // The flags are set on the copied header alone and not on scene 0 of the client, so the icons
    // found can only come from the copy.
    cSceneHeader header;
    header.SetName("Copied");
    header.mHasData = true;
    header.mHasRecallFilters = true;
    header.mCrossFadeTime = 3;
    cSceneHeaderListWidgetPainter copied(0, header, &mRoot);
    // Switched off after construction, this still takes effect at the paint, even though the
    // header has a cross-fade time of 3.
    copied.mShowCrossFade = false;
    const QImage image = Paint(copied);
    EXPECT_LIST_COLOUR(image, Slot(1).center().x(), 9, cStyleColourGraphics::ColourFor("GetIcon", "TICK_LIST"));
    EXPECT_LIST_COLOUR(image, Slot(2).center().x(), 9, cNothing);
    EXPECT_LIST_COLOUR(image, Slot(3).center().x(), 9, cStyleColourGraphics::ColourFor("GetIcon", "FILTER_LIST"));
    EXPECT_EQ(mGraphics.Count("GetIcon", "CROSSFADE"), 0);
    EXPECT_EQ(copied.GetLastIconRect(), Slot(3));
}

TEST_F(ListPainters, TheDeleteSquareTakesPressesBetweenItsEdges)
{
    cSceneListWidgetPainterWithDelete cue(0, 0, &mRoot);
    QSignalSpy deletions(&cue, &cSceneListWidgetPainterWithDelete::RequestDeletion);
    // Nothing to hit before the first paint.
    EXPECT_FALSE(cue.MousePressed(580));

    const QImage image = Paint(cue);
    // Right edge 599 - 8 - 1 = 590, 24 wide.
    EXPECT_EQ(cue.GetLastIconRect(), QRect(QPoint(567, 8), QPoint(590, 31)));
    EXPECT_LIST_COLOUR(image, 567, 8, cStyleColourGraphics::ColourFor("GetIcon", "DELETE_BUTTON"));
    // 566 and 591 are one pixel outside the inclusive edges 567 and 590. MousePressed is given
    // only an x, so the height of the press plays no part in its answer.
    for (int x : {566, 591, 10})
        EXPECT_FALSE(cue.MousePressed(x)) << x;
    EXPECT_EQ(deletions.count(), 0);
    for (int x : {567, 578, 590})
        EXPECT_TRUE(cue.MousePressed(x)) << x;
    // This must stop the test on failure, because the next line reads the first recorded signal
    // and there might be none.
    ASSERT_EQ(deletions.count(), 3);
    EXPECT_EQ(deletions.at(0).at(0).value<cSceneListWidgetPainterWithDelete*>(), &cue);
}

TEST_F(ListPainters, APressOnTheDeleteSquareSelectsNoRow)
{
    cZEMListboxWidget list(nullptr);
    list.resize(400, 300);
    std::vector<cSceneListWidgetPainterWithDelete*> cues;
    for (UWORD i = 0; i < 3; ++i)
    {
        cues.push_back(new cSceneListWidgetPainterWithDelete(i, i, &list));
        list.AddItem(cues.back());
    }
    list.show();
    QCoreApplication::processEvents();
    QImage image(list.size(), QImage::Format_ARGB32);
    // Rendering makes the rows paint now. The squares get their rectangles only when painted, and
    // the click positions below depend on them.
    list.render(&image);
    const QRect square = cues[1]->GetLastIconRect();
    ASSERT_FALSE(square.isNull());
    QSignalSpy deletions(cues[1], &cSceneListWidgetPainterWithDelete::RequestDeletion);

    // Row 1 in list coordinates: the painted area sits 4 in; rows are a
    // pitch apart.
    const int y = 4 + list.GetItemHeight() + list.GetItemHeight() / 2;
    // The square's x is relative to the painted area, hence the 4 added. For y, a pitch of 40
    // would give 4 + 40 + 20 = 64, the middle of row 1.
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(4 + square.center().x(), y));
    EXPECT_EQ(deletions.count(), 1);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    // A click 20 pixels left of the square, at the same height, does select row 1. That shows the
    // earlier click hit this row too and that the delete square kept the selection at -1.
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(4 + square.left() - 20, y));
    EXPECT_EQ(deletions.count(), 1);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
}

TEST_F(ListPainters, LibrariesAndShowsSortByNameIgnoringCase)
{
    auto library = [](const char* name) {
        return std::make_unique<cLibraryListWidgetPainter>(sLibraryKey(name, eLibraryLocationUser, eLibraryTypeGate),
                                                           false);
    };
    std::vector<std::unique_ptr<cLibraryListWidgetPainter>> owned;
    // A comparison that respects case would put "ABD" and "Zed" before both lower-case names, so
    // this mix tells the two orders apart.
    for (const char* name : {"Zed", "ABD", "alpha", "abc"})
        owned.push_back(library(name));
    // The comparison takes plain pointers. Sorting this second vector leaves ownership, and the
    // order in the first, untouched.
    std::vector<cLibraryListWidgetPainter*> items;
    for (auto& item : owned)
        items.push_back(item.get());
    std::sort(items.begin(), items.end(), cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    QStringList order;
    for (cLibraryListWidgetPainter* item : items)
        order << item->GetDescription();
    EXPECT_EQ(order, QStringList({"abc", "ABD", "alpha", "Zed"}));

    auto upper = library("Abc");
    auto lower = library("abc");
    // Names that differ only in case must be less in neither direction, since std::sort requires a
    // strict weak ordering.
    EXPECT_FALSE(cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(upper.get(), lower.get()));
    EXPECT_FALSE(cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(lower.get(), upper.get()));

    cShowListWidgetPainter first(sShowKey("abc", eShowLocationUser, 1, ""));
    cShowListWidgetPainter second(sShowKey("ABD", eShowLocationUser, 1, ""));
    EXPECT_TRUE(cShowListWidgetPainter::CaseInsensitiveShowCompare(&first, &second));
    EXPECT_FALSE(cShowListWidgetPainter::CaseInsensitiveShowCompare(&second, &first));
}

TEST_F(ListPainters, LocationIconsAndTheLibraryType)
{
    struct sCase
    {
        int mLocation;
        const char* mStyle;
    };
    const sCase cases[] = {{0, "FACTORY"}, {1, "USER"}, {2, "USB"}, {3, nullptr}, {4, nullptr}};
    for (const sCase& c : cases)
    {
        // Cleared for each location, so that the number of requests at the end of the round
        // belongs to this location alone.
        mGraphics.mRequests.clear();
        cLibraryListWidgetPainter library(
            sLibraryKey("Lib", static_cast<eLibraryLocation>(c.mLocation), eLibraryTypePreampModel), false);
        cShowListWidgetPainter show(sShowKey("Show", static_cast<eShowLocation>(c.mLocation), 1, ""));
        // The casts give both elements the common base type, which the braced list needs to have a
        // single element type.
        for (cAbstractListItem* item :
             {static_cast<cAbstractListItem*>(&library), static_cast<cAbstractListItem*>(&show)})
        {
            const QImage image = Paint(*item);
            // A 20-pixel icon at (7, 7).
            const QColor icon = c.mStyle ? cStyleColourGraphics::ColourFor("GetIcon", c.mStyle) : cNothing;
            // The icon covers 7 to 26 in both directions, which is 20 pixels, so (27, 27) is the
            // first diagonal pixel that must be clear.
            EXPECT_LIST_COLOUR(image, 7, 7, icon) << c.mLocation;
            EXPECT_LIST_COLOUR(image, 26, 26, icon) << c.mLocation;
            EXPECT_LIST_COLOUR(image, 27, 27, cNothing) << c.mLocation;
        }
        // Both ask for the same 20-pixel icon at scale 1: painted once.
        EXPECT_EQ(mGraphics.mRequests.size(), c.mStyle ? 1u : 0u) << c.mLocation;
    }

    // The short alias of the type at the right of the row: ink only there.
    cLibraryListWidgetPainter typed(sLibraryKey("Lib", eLibraryLocationUser, eLibraryTypePreampModel), true);
    EXPECT_EQ(sLibraryKey("Lib", eLibraryLocationUser, eLibraryTypePreampModel).GetTypeAlias(true), "PreModel");
    cLibraryListWidgetPainter plain(sLibraryKey("Lib", eLibraryLocationUser, eLibraryTypePreampModel), false);
    // Looks for any visible pixel in the last 76 columns, x 524 to 599. The short name "Lib" at
    // the left doesn't reach them.
    auto inkRight = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 600 - 76; x < 600; ++x)
                if (image.pixelColor(x, y).alpha() != 0)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkRight(Paint(typed)));
    EXPECT_FALSE(inkRight(Paint(plain)));
}

TEST_F(ListPainters, SceneIndexesPastTheLastSceneAreNeverLookedUp)
{
    cTraceCapture traces;
    // Index 500 is the first one past the end. Its entry gets a cross-fade time so that a lookup
    // made by mistake would have something to draw.
    mScenes.mScenes[500].mCrossFadeTime = 10;
    cSceneListWidgetPainter beyond(500, &mRoot, true, true, true, true, true, true, true, true);
    cEastWestSceneListWidgetPainter eastWest(600, &mRoot);
    // Both messages are expected before anything is painted or described, so the range is checked
    // on construction.
    EXPECT_TRUE(traces.Contains("Scene index 500 is out of range"));
    EXPECT_TRUE(traces.Contains("Scene index 600 is out of range"));

    // The number still follows the index, 500 + 1, and only the name stays empty.
    EXPECT_EQ(beyond.GetDescription(), "501)  ");
    Paint(beyond);
    Paint(eastWest);
    EXPECT_EQ(mScenes.mOutOfRange, 0);
    EXPECT_EQ(mGraphics.mRequests.size(), 0u);
}

TEST_F(ListPainters, WithoutASceneClientRowsShowTheirNumbersOnly)
{
    // The client is removed before the row is created, so construction, description and painting
    // all have to cope without one.
    mUI.SetSceneClient(nullptr);
    cSceneListWidgetPainter scene(3, &mRoot, true, true, true, true, true, true, true, false);
    EXPECT_EQ(scene.GetDescription(), "4)  ");
    Paint(scene);
    EXPECT_EQ(mGraphics.mRequests.size(), 0u);
}
} // namespace ListPaintersTest
