/*
 * Drives a scenes list, and the touch screen list fonts, through public calls, mouse events and
 * signals, then checks row backgrounds, scroll offsets, repaint counts and rendered pixels. A list
 * is attached to the fixture's services, filled with one painter per scene, shown, and then given
 * a current row and a go row. Repaints and coalesced header changes arrive only when the event
 * loop runs, so tests take a count first, act, process events and compare. Expected colours come
 * from a lookup by style name, so a pixel tells which style a row was drawn with.
 */
#include "ListTestSupport.h"
#include "TestSupport/WaitUntil.h"

#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace ScenesListboxTest
{
using namespace ListTest;

// Counts the scrolls and the repaints of its painted area; can be given a
// fixed row height.
class cCountingScenesList : public cScenesListboxWidget
{
public:
    cCountingScenesList()
        : cScenesListboxWidget(nullptr)
    {
        // Rows are painted on the inner box widget, so its paint events never reach the list's own
        // handlers. Filtering them is how the list sees them.
        GetListboxBoxWidget()->installEventFilter(this);
    }
    void EnsureIndexIsVisible(int index) override
    {
        // Counts requests, including those that end up moving nothing.
        ++mScrolls;
        cScenesListboxWidget::EnsureIndexIsVisible(index);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == GetListboxBoxWidget() && event->type() == QEvent::Paint)
            ++mPaints;
        // The event is passed on after counting, so the box still paints and the base class keeps
        // any filtering of its own.
        return cScenesListboxWidget::eventFilter(watched, event);
    }
    // Sets the index without a mouse event, so a test can have a touched row without a press or
    // the selection that follows.
    void SetTouched(int row) { mTouchedIndex = row; }
    void SetRowHeight(int height)
    {
        // The list height and scroller step are worked out again after the change, so that
        // scrolling limits match the new row height.
        mItemHeight = height;
        SetMaxListHeight();
        SetScrollerStep();
    }
    // Where the list is heading: the animation's end while it runs.
    int TargetOffset() const
    {
        // During a scroll the current offset is only a point on the way. Reading the end value
        // lets a test check the destination without waiting for the animation.
        const QPropertyAnimation* animation = GetOffsetAnimation();
        return animation->state() == QAbstractAnimation::Running ? animation->endValue().toInt() : GetPixelsOffset();
    }
    // Neither counter is ever reset. Adding rows and showing the list may already have raised
    // them, so tests compare against a value taken just before the action.
    int mScrolls = 0;
    int mPaints = 0;
};

// Row i shows scene i, so a row index can also be used as a scene index as long as the rows are
// not moved.
void AddScenes(cScenesListboxWidget& list, int count)
{
    for (int i = 0; i < count; ++i)
        list.AddItem(
            new cSceneListWidgetPainter(static_cast<UWORD>(i), &list, true, true, true, true, true, true, true, false));
}

// Placed and painted once, so that the painted area has its size.
void Show(QWidget& widget)
{
    widget.show();
    QCoreApplication::processEvents();
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The fill gives whatever the widget leaves unpainted a
    // known colour.
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

QColor Background(const char* style)
{
    // The same lookup serves every style, so a comparison tells two styles apart only where their
    // colours differ.
    return cStyleColourGraphics::ColourFor("GetListboxItemBackground", style);
}

class ScenesListbox : public cListTest
{
};

TEST_F(ScenesListbox, TouchScreenListFonts)
{
    cZEMListboxWidget list(nullptr);
    sFont* font = &cFontManager::Instance()->mScaledFont12;
    // The order here must match the colours below: selected, normal, touched, inactive. All four
    // share one font object, checked by address, and differ in colour; selected and touched are
    // alike.
    const sFontStyle* styles[] = {&list.GetSelectedFontStyle(), &list.GetNormalFontStyle(), &list.GetTouchedFontStyle(),
                                  &list.GetInactiveFontStyle()};
    const QColor colours[] = {QColor(29, 29, 29), QColor(209, 211, 212), QColor(29, 29, 29), QColor(0, 0, 0)};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(styles[i]->mFont, font) << i;
        EXPECT_EQ(*styles[i]->mColour, colours[i]) << i;
    }
}

TEST_F(ScenesListbox, TheTouchScreenFontsAreMadeOnce)
{
    cTouchScreenFontManager* first = cTouchScreenFontManager::Instance();
    const float started = cTouchScreenFontManager::GetRunTimePointSizeAdjust();
    // If the adjustment were already 2, the check that a second Init changes nothing would prove
    // nothing.
    ASSERT_NE(started, 2.0f);
    cTouchScreenFontManager::Init(2.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance(), first);
    EXPECT_FLOAT_EQ(cTouchScreenFontManager::GetRunTimePointSizeAdjust(), started);
    EXPECT_EQ(first->Style(22).mFont, &cFontManager::Instance()->mScaledFont16);
    EXPECT_EQ(*first->Style(56).mColour, QColor(120, 120, 120));
    for (const sFontStyle& style : first->mStyles)
        EXPECT_NE(style.mFont, nullptr);

    cTouchScreenFontManager::Cleanup();
    // The death check runs its statement in a child process, so this process carries on after the
    // abort, still without a touch screen font set.
    EXPECT_DEATH(cTouchScreenFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
    // Without a set, Cleanup leaves the fonts beneath alone.
    cProjectFontManager::Init(1.0f);
    cProjectFontManager* project = cProjectFontManager::Instance();
    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cProjectFontManager::Instance(), project);
    // Puts a touch screen font set back, since tests that run later in this process need one.
    cTouchScreenFontManager::Init(1.0f);
}

TEST_F(ScenesListbox, APressIsReportedBeforeItSelects)
{
    cZEMListboxWidget list(nullptr);
    list.resize(300, 300);
    list.AddAndAllocateItems({"one", "two", "three"});
    // -2 is neither a row nor the -1 of "no row touched", so a signal that never came cannot pass
    // for the expected -1.
    int touchedWhenReported = -2;
    QObject listening;
    QObject::connect(&list, &cZEMListboxWidget::MousePressed, &listening,
                     [&] { touchedWhenReported = list.GetTouchedIndex(); });
    // The y skips the 4 pixel margin and the whole of row 0, then goes 5 pixels into row 1.
    QTest::mousePress(&list, Qt::LeftButton, Qt::NoModifier, QPoint(50, 4 + list.GetItemHeight() + 5));
    EXPECT_EQ(touchedWhenReported, -1);
    EXPECT_EQ(list.GetTouchedIndex(), 1);
    // The press only touches the row; the selection is checked after the release.
    QTest::mouseRelease(&list, Qt::LeftButton, Qt::NoModifier, QPoint(50, 4 + list.GetItemHeight() + 5));
    EXPECT_EQ(list.GetSelectedIndex(), 1);
}

// Row classes against the rotary (R) and recall on touch (S).
TEST_F(ScenesListbox, RowBackgroundsAndFontsOverRotaryAndRecallOnTouch)
{
    cCountingScenesList list;
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 400);
    AddScenes(list, 12);
    Show(list);
    list.SetItemAppearsActive(9, false);
    // Row 2 is the current row throughout the table, so making it inactive too shows that the
    // current look wins over the inactive one.
    list.SetItemAppearsActive(2, false);
    auto* box = static_cast<cScenesListboxBoxWidget*>(list.GetListboxBoxWidget());
    // The test asks the box for row pixmaps directly instead of waiting for a paint, so it has
    // them created first.
    box->CreatePixmaps();

    // Says which of the three output flags must be set. NORMAL stands for none of them.
    enum eFont
    {
        NORMAL,
        SELECTED,
        TOUCHED,
        INACTIVE
    };
    struct sCase
    {
        int mCurrent;
        int mGo;
        int mRow;
        bool mRotary;
        bool mRecallOnTouch;
        const char* mStyle;
        eFont mFont;
    };
    // With the rotary but no recall on touch, the current row depends on the go row: go on row 2
    // gives "TFTACTIVE NEXT", go on row 5 gives "SELECTED STORE". Under the same two settings
    // inactive row 9 is drawn as "DEFAULT" with the normal font, while without the rotary it stays
    // "INACTIVE". A go row that is not current is "NEXT" with or without both settings.
    const sCase cases[] = {
        {2, 2, 2, true, true, "NEXT SPECIAL TFTACTIVE", SELECTED},
        {2, 5, 2, true, true, "TFTACTIVE SPECIAL", SELECTED},
        {2, 2, 2, true, false, "TFTACTIVE NEXT", SELECTED},
        {2, 2, 2, false, true, "SELECTED NEXT SPECIAL", SELECTED},
        {2, 5, 2, false, true, "SELECTED SPECIAL", SELECTED},
        {2, 2, 2, false, false, "SELECTED NEXT", SELECTED},
        {2, 5, 2, false, false, "SELECTED STORE", SELECTED},
        {2, 5, 2, true, false, "SELECTED STORE", SELECTED},
        {2, 5, 5, false, false, "NEXT", SELECTED},
        {2, 5, 5, true, true, "NEXT", SELECTED},
        {2, 5, 9, false, false, "INACTIVE", INACTIVE},
        {2, 5, 9, false, true, "INACTIVE", INACTIVE},
        {2, 5, 9, true, false, "DEFAULT", NORMAL},
        {2, 5, 7, false, false, "DEFAULT", NORMAL},
        {2, 5, 7, true, true, "DEFAULT", NORMAL},
    };
    for (const sCase& c : cases)
    {
        list.SetCurrentAndGoIndex(c.mCurrent, c.mGo);
        list.SetDisplayAsConnectedToExternalControl(c.mRotary);
        mPreferences.mGoOnTouch = c.mRecallOnTouch;
        // The flags start out true, so one that the call fails to clear is caught.
        bool selected = true, touched = true, inactive = true;
        const QPixmap* background =
            box->GetPixmapForItem(static_cast<unsigned short>(c.mRow), nullptr, selected, touched, inactive);
        const std::string label = std::to_string(c.mRow) + (c.mRotary ? " R" : "") + (c.mRecallOnTouch ? " S" : "");
        ASSERT_NE(background, nullptr) << label;
        EXPECT_EQ(background->toImage().pixelColor(0, 0), Background(c.mStyle)) << label << " " << c.mStyle;
        EXPECT_EQ(selected, c.mFont == SELECTED) << label;
        EXPECT_EQ(touched, c.mFont == TOUCHED) << label;
        EXPECT_EQ(inactive, c.mFont == INACTIVE) << label;
    }

    // The touched row, neither current nor go, also over an inactive one.
    for (int row : {7, 9})
    {
        list.SetTouched(row);
        for (bool rotary : {false, true})
        {
            list.SetDisplayAsConnectedToExternalControl(rotary);
            // Each flag starts at the opposite of what is expected, so all three must be written
            // by the call.
            bool selected = true, touched = false, inactive = true;
            EXPECT_EQ(box->GetPixmapForItem(static_cast<unsigned short>(row), nullptr, selected, touched, inactive)
                          ->toImage()
                          .pixelColor(0, 0),
                      Background("TOUCHED"));
            EXPECT_TRUE(touched && !selected && !inactive);
        }
    }
}

TEST_F(ScenesListbox, IndexesPastTheEndBecomeTheLastRow)
{
    cScenesListboxWidget list(nullptr);
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 400);
    AddScenes(list, 5);
    Show(list);
    // With five rows the last index is 4, so 10 and 12 both land there and the row becomes current
    // and go at once, hence "SELECTED NEXT" below.
    list.SetCurrentAndGoIndex(10, 12);
    EXPECT_EQ(list.GetCurrentIndex(), 4);
    EXPECT_EQ(list.GetGoIndex(), 4);
    list.GetListboxBoxWidget()->CreatePixmaps();
    bool selected, touched, inactive;
    auto* box = static_cast<cScenesListboxBoxWidget*>(list.GetListboxBoxWidget());
    EXPECT_EQ(box->GetPixmapForItem(4, nullptr, selected, touched, inactive)->toImage().pixelColor(0, 0),
              Background("SELECTED NEXT"));

    cScenesListboxWidget empty(nullptr);
    // In an empty list even index 0 is past the end, and the last row is -1, the value for no row.
    empty.SetCurrentAndGoIndex(3, 0);
    EXPECT_EQ(empty.GetCurrentIndex(), -1);
    EXPECT_EQ(empty.GetGoIndex(), -1);
}

TEST_F(ScenesListbox, TheSamePairScrollsAndRepaintsOnce)
{
    cCountingScenesList list;
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 408);
    AddScenes(list, 20);
    Show(list);
    const int paints = list.mPaints;
    const int scrolls = list.mScrolls;

    list.SetCurrentAndGoIndex(2, 8);
    // This repeat comes before any repaint has been delivered, the one further down after it.
    // Neither may scroll again, and the later one may not repaint either.
    list.SetCurrentAndGoIndex(2, 8);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.mScrolls - scrolls, 1);
    EXPECT_GE(list.mPaints - paints, 1);
    const int afterFirst = list.mPaints;
    list.SetCurrentAndGoIndex(2, 8);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.mScrolls - scrolls, 1);
    EXPECT_EQ(list.mPaints, afterFirst);
}

// Header changes reach the rows of their scenes once per pass of the event
// loop: the list repaints and reports the selected row's new text once, with
// the last name, also for changes told from another thread; a row held by two
// lists has both repaint, and a row no list holds signals its change itself.
TEST_F(ScenesListbox, HeaderChangesRepaintTheirRowsAndReportTheSelectedTextOncePerPass)
{
    cCountingScenesList list;
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 408);
    AddScenes(list, 20);
    list.SetIndex(3, true);
    Show(list);
    cCountingScenesList other;
    cUIServices::Attach(&other, &mUI);
    other.resize(300, 408);
    // One painter is now row 5 of the first list and the selected row 0 of the second. Its text
    // follows its scene, not its row, so both lists show it as number 6.
    auto* shared = static_cast<cSceneListWidgetPainter*>(list.GetItems().at(5));
    other.AddItem(shared);
    other.SetIndex(0, true);
    Show(other);
    QSignalSpy selected(&list, &cListboxWidget::SelectedItemDescriptionChanged);
    QSignalSpy otherSelected(&other, &cListboxWidget::SelectedItemDescriptionChanged);
    const int paints = list.mPaints;
    const int otherPaints = other.mPaints;

    mScenes.mScenes[3].mName = "Verse";
    Q_EMIT mScenes.SceneHeaderChanged(3);
    mScenes.mScenes[3].mName = "Chorus";
    Q_EMIT mScenes.SceneHeaderChanged(3);
    // Joining at once means the emission is over before the names are touched again, while it
    // still comes from a foreign thread.
    std::thread([this] { Q_EMIT mScenes.SceneHeaderChanged(3); }).join();
    mScenes.mScenes[5].mName = "Bridge";
    Q_EMIT mScenes.SceneHeaderChanged(5);
    // Nothing may be reported from inside the emissions; the reports wait for the event loop.
    EXPECT_EQ(selected.count(), 0);
    QCoreApplication::processEvents();

    // Three changes to scene 3 become one report carrying the last name. The change to scene 5
    // adds none here, because row 5 is not this list's selected row.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toString(), "4)  Chorus");
    EXPECT_EQ(list.GetItemDescriptionAtIndex(5), "6)  Bridge");
    ASSERT_EQ(otherSelected.count(), 1);
    EXPECT_EQ(otherSelected.at(0).at(0).toString(), "6)  Bridge");
    // The repaints follow on the next pass.
    EXPECT_TRUE(WaitUntil([&] { return list.mPaints > paints && other.mPaints > otherPaints; }));

    // Out of both lists, the row tells its own listeners again.
    list.RemoveItem(shared);
    other.RemoveItem(shared);
    QSignalSpy sharedChanges(shared, &cAbstractListItem::DescriptionChanged);
    // Scene 5 now reaches only the painter's own listeners, so the second list's count stays at 1.
    // Scene 3 is still the first list's selected row, which brings that count to 2.
    Q_EMIT mScenes.SceneHeaderChanged(5);
    Q_EMIT mScenes.SceneHeaderChanged(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(sharedChanges.count(), 1);
    EXPECT_EQ(otherSelected.count(), 1);
    EXPECT_EQ(selected.count(), 2);
    // The painter was taken out of both lists, so the test frees it.
    delete shared;
}

TEST_F(ScenesListbox, CurrentAndGoRowsAreScrolledIntoView)
{
    // Rows 40 high in an area 400 high.
    cCountingScenesList list;
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 408);
    // Thirty rows of 40 make 1200 pixels, far more than the largest target of 380 needs, so only
    // the lower limit of 0 comes into play.
    AddScenes(list, 30);
    Show(list);
    list.SetRowHeight(40);
    ASSERT_EQ(list.GetListboxBoxWidget()->height(), 400);

    struct sCase
    {
        int mCurrent;
        int mGo;
        int mOffset;
    };
    // Offsets follow from the row height. Current row 10 ends at 440, and 440 - 400 = 40 puts it
    // at the bottom. Centring go row 14 gives 14 * 40 + 20 - 200 = 380, and go row 3 gives 120 +
    // 20 - 200 = -60, which becomes 0.
    const sCase cases[] = {
        {2, 8, 80},   // 240 apart: the current row at the top
        {10, 2, 40},  // 320 apart: the current row at the bottom
        {2, 3, 0},    // 40 apart: the go row centred, -60 clamped
        {12, 2, 0},   // 400 apart: the go row centred, -100 clamped
        {5, 10, 200}, // 200 apart, half the area and not less: the current row at the top
        {5, 14, 380}, // 360 apart, the area less a row: the go row centred
        {14, 5, 20},  // the same below: the go row centred
    };
    for (const sCase& c : cases)
    {
        list.SetPixelsOffset(200);
        // Clearing the pair first makes each case a real change, since setting the same pair again
        // does not scroll.
        list.SetCurrentAndGoIndex(-1, -1);
        list.SetCurrentAndGoIndex(c.mCurrent, c.mGo);
        EXPECT_EQ(list.TargetOffset(), c.mOffset) << c.mCurrent << " " << c.mGo;
        // A scroll left running would go on moving the offset after the next case has set it to
        // 200.
        list.GetOffsetAnimation()->stop();
    }

    // Without a go row, a new current row does not scroll.
    list.SetPixelsOffset(200);
    list.SetCurrentAndGoIndex(25, -1);
    EXPECT_EQ(list.TargetOffset(), 200);
    list.SetSelectedIndex(27);
    // Asking for the location again must not scroll either while there is no go row.
    list.UpdateLocation();
    EXPECT_EQ(list.TargetOffset(), 200);
}

TEST_F(ScenesListbox, TurningRecallOnTouchOnRepaintsWithTheSpecialRows)
{
    cCountingScenesList list;
    cUIServices::Attach(&list, &mUI);
    list.resize(300, 300);
    AddScenes(list, 6);
    Show(list);
    list.SetCurrentAndGoIndex(1, 3);
    QCoreApplication::processEvents();
    const int paints = list.mPaints;
    // Two pixels into row 1, the current row, past the 4 pixel margin and row 0.
    const int y = 4 + list.GetItemHeight() + 2;
    EXPECT_LIST_COLOUR(Render(list), 5, y, Background("SELECTED STORE"));

    mPreferences.Set(true);
    QCoreApplication::processEvents();
    EXPECT_GT(list.mPaints, paints);
    EXPECT_LIST_COLOUR(Render(list), 5, y, Background("SELECTED SPECIAL"));
}

TEST_F(ScenesListbox, ConvertSetMapsNoSceneToMinusOne)
{
    // Simply widened, 0xFFFF would become row 65535; it has to become -1, the index the list uses
    // for no row.
    EXPECT_EQ(cScenesListboxWidget::ConvertSet({0, 7, 0xFFFF}), QSet<int>({0, 7, -1}));
    EXPECT_TRUE(cScenesListboxWidget::ConvertSet({}).isEmpty());
}

TEST_F(ScenesListbox, ScreenshotOfAScenesListWithAFadeIconsAndTheCurrentAndGoRows)
{
    for (UWORD i = 0; i < 15; ++i)
        mScenes.mScenes[i].mName = QStringLiteral("Scene %1").arg(i + 1);
    cStandInSceneClient::sScene& fading = mScenes.mScenes[2];
    fading.mCrossFadeTime = 256;
    // The bar shows the part that is done: 25 of 100 remain, so (100 - 25) / 100 of its 572 inner
    // pixels, 429, are filled.
    fading.mProgress = {100, 25};
    fading.mData[iUISceneClient::SIDE_ENGINE] = true;
    fading.mLocked[iUISceneClient::SIDE_ENGINE] = true;
    fading.mFilters[iUISceneClient::SIDE_ENGINE] = true;
    // This flag is set for the other side than the three above; an icon is expected for each, so
    // one side is enough.
    fading.mEmbedded[iUISceneClient::SIDE_SURFACE] = true;
    mScenes.mLastRecalled = 2;

    cScenesListboxWidget list(nullptr);
    cUIServices::Attach(&list, &mUI);
    const int pitch = list.GetItemHeight();
    // Tall enough for all 15 rows plus the margins, so the list need not scroll. The row positions
    // below hold only at offset 0.
    list.resize(600, 15 * pitch + 12);
    AddScenes(list, 15);
    Show(list);
    list.SetCurrentAndGoIndex(2, 5);
    QCoreApplication::processEvents();
    ASSERT_EQ(list.GetPixelsOffset(), 0);
    const QImage image = Render(list);
    ASSERT_TRUE(SaveToGallery(image, "ScenesList"));

    // Rows in list coordinates: the painted area is 4 in, a row is 584 wide
    // and pitch - 4 high.
    auto top = [&](int row) { return 4 + row * pitch; };
    const int left = 4;
    const QColor current = Background("SELECTED STORE");
    EXPECT_LIST_COLOUR(image, left + 1, top(2) + 1, current);
    EXPECT_LIST_COLOUR(image, left + 1, top(5) + 1, Background("NEXT"));
    EXPECT_LIST_COLOUR(image, left + 1, top(7) + 1, Background("DEFAULT"));

    // The bar: outer (4, 4) to (577, pitch - 9) of the row, inner 572 wide,
    // three quarters filled; probed above the text.
    const QColor outer = Over(QColor(85, 85, 85, 175), current);
    const QColor filled = Over(QColor(100, 200, 100, 180), outer);
    const int y = top(2) + 6;
    EXPECT_LIST_COLOUR(image, left + 4, y, outer);
    // The fill covers 429 columns, from 5 to 5 + 428; the next column shows the outer bar again.
    // The bar's last column is 577, and 578 is plain row.
    EXPECT_LIST_COLOUR(image, left + 5, y, filled);
    EXPECT_LIST_COLOUR(image, left + 5 + 428, y, filled);
    EXPECT_LIST_COLOUR(image, left + 5 + 429, y, outer);
    EXPECT_LIST_COLOUR(image, left + 577, y, outer);
    EXPECT_LIST_COLOUR(image, left + 578, y, current);
    EXPECT_LIST_COLOUR(image, left + 200, top(5) + 6, Background("NEXT"));

    // The six icons of the fading scene in their slots.
    const int h = pitch - 4 - 16;
    // An icon is as high as the row less 8 pixels above and below, and its slot is one pixel
    // wider. At a pitch of 40, for example, h is 20 and the slot 21.
    const int slot = h + 1;
    // Listed from right to left: the first name belongs to the slot nearest the right edge.
    const char* styles[] = {"TICK_LIST",    "LOCK_LIST", "FILTER_LIST", "CROSSFADE", "EMBEDDED_RECALL_LIST",
                            "LAST_RECALLED"};
    for (int k = 1; k <= 6; ++k)
    {
        // Slots are counted leftwards from 575 and probed in the middle. With a slot of 21 the
        // first is probed at 575 - 21 + 10 = 564 and the second at 543.
        const int x = left + 575 - k * slot + slot / 2;
        EXPECT_LIST_COLOUR(image, x, top(2) + 8 + h / 2, cStyleColourGraphics::ColourFor("GetIcon", styles[k - 1]))
            << styles[k - 1];
    }
    // Nothing is painted beside the painted area (the list's first area,
    // replaced, stays hidden).
    EXPECT_NE(image.pixelColor(598, top(2) + 8 + h / 2), cStyleColourGraphics::ColourFor("GetIcon", "TICK_LIST"));
    // The go row has no icons.
    EXPECT_LIST_COLOUR(image, left + 575 - slot / 2, top(5) + 8 + h / 2, Background("NEXT"));
}
} // namespace ScenesListboxTest
