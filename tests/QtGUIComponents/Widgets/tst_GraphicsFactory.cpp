/*
 * Checks the pixmap cache that stands between the widgets and the project's drawing factory. A
 * request is looked up by size and style, and on a miss it is passed to gProjectGraphicsFactory
 * and the result is stored. The fixture puts a recording factory there, so the number of requests
 * shows whether the cache answered by itself. Equal cacheKey() values show that two pixmaps share
 * the same pixels, since QPixmap copies are implicitly shared. Memory use is checked against the
 * cache's budget, with pixmaps held by callers treated differently from the rest.
 */
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
using WidgetTest::cStandInGraphicsFactory;

// Gives each test an empty cache and a fresh recorder. Both the cache instance and the factory
// pointer are global, so they are reset on the way in and on the way out.
class GraphicsFactory : public testing::Test
{
protected:
    void SetUp() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mProject;
    }
    void TearDown() override
    {
        // Runs before mProject is destroyed, so neither the cache nor the global pointer outlives
        // the factory it refers to.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }

    // Counts the drawings asked of the project, which is the number of requests the cache could
    // not answer.
    size_t Requests() const { return mProject.Requests().size(); }

    cStandInGraphicsFactory mProject;
};
} // namespace

TEST_F(GraphicsFactory, EachSizeAndStyleIsDrawnOnce)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap small = cache->GetFaderKnob(QSize(10, 20), QStringLiteral("RED"));
    const QPixmap large = cache->GetFaderKnob(QSize(20, 40), QStringLiteral("RED"));
    EXPECT_EQ(Requests(), 2u);
    // The temporary pixmap shares its data with the cached one, so equal keys mean the stored
    // picture was handed out and not an identical redrawing.
    EXPECT_EQ(cache->GetFaderKnob(QSize(10, 20), QStringLiteral("RED")).cacheKey(), small.cacheKey());
    EXPECT_EQ(cache->GetFaderKnob(QSize(20, 40), QStringLiteral("RED")).cacheKey(), large.cacheKey());
    EXPECT_EQ(Requests(), 2u);
    const auto requests = mProject.Requests();
    EXPECT_EQ(requests[0].mOperation, "GetFaderKnob");
    EXPECT_EQ(requests[1].mSize, QSize(20, 40));
    EXPECT_EQ(requests[1].mStyle, QStringLiteral("RED"));
    // The recording factory paints the colour named in the style, which ties the returned picture
    // to its request.
    EXPECT_EQ(small.toImage().pixelColor(0, 0), QColor(255, 0, 0));
}

TEST_F(GraphicsFactory, KeysAreCaseSensitive)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    cache->GetIcon(QSize(8, 8), QStringLiteral("Blue"));
    cache->GetIcon(QSize(8, 8), QStringLiteral("BLUE"));
    // Two requests show that the styles were kept apart by case alone, the size being the same.
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(GraphicsFactory, OperationsShareAnEntryForTheSameSizeAndStyle)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap panel = cache->GetPanel(QSize(30, 30), QStringLiteral("GREEN TITLE"));
    const QPixmap icon = cache->GetIcon(QSize(30, 30), QStringLiteral("GREEN TITLE"));
    // The operation is not part of the key, so GetIcon gets the picture drawn for GetPanel.
    // Different drawings of the same size therefore need different style strings.
    EXPECT_EQ(icon.cacheKey(), panel.cacheKey());
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(mProject.Requests()[0].mOperation, "GetPanel");
}

TEST_F(GraphicsFactory, NullDrawingsAreAskedForAgain)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    EXPECT_TRUE(cache->GetCell(QSize(5, 5), QStringLiteral("NULL")).isNull());
    EXPECT_TRUE(cache->GetCell(QSize(5, 5), QStringLiteral("NULL")).isNull());
    // A null result is not stored, so a drawing that fails once can still succeed on a later
    // request.
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(GraphicsFactory, ClearCacheRedrawsAndEarlierPixmapsStay)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap before = cache->GetRotary(QSize(12, 12), QStringLiteral("BLUE"));
    cache->ClearCache();
    // GetPixmapByKey just looks up and does not draw, which is why the request count below is 2
    // and not 3.
    EXPECT_TRUE(cache->GetPixmapByKey(QSize(12, 12), QStringLiteral("BLUE")).isNull());
    cache->GetRotary(QSize(12, 12), QStringLiteral("BLUE"));
    EXPECT_EQ(Requests(), 2u);
    // The caller's copy keeps its pixels alive after the cache has dropped its own reference.
    EXPECT_EQ(before.toImage().pixelColor(3, 3), QColor(0, 0, 255));
}

TEST_F(GraphicsFactory, DeleteInstanceThenInstanceStartsEmpty)
{
    cGraphicsFactory::DeleteInstance();
    // Deleting when there is no instance must be harmless, as SetUp and TearDown both delete
    // without checking.
    cGraphicsFactory::DeleteInstance();
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // Puts an entry in directly, without a drawing request, so there is something that must be
    // gone from the next instance.
    cache->SetPixmapByKey(QSize(1, 1), QStringLiteral("X"), QPixmap(1, 1));
    cGraphicsFactory::DeleteInstance();
    EXPECT_TRUE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(1, 1), QStringLiteral("X")).isNull());
}

TEST_F(GraphicsFactory, WithoutProjectGraphicsATransparentPixmapOfTheSizeUncached)
{
    gProjectGraphicsFactory = nullptr;
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    const QPixmap pixmap = cache->GetPanel(QSize(40, 20), QStringLiteral("DEFAULT"));
    EXPECT_EQ(pixmap.size(), QSize(40, 20));
    EXPECT_EQ(pixmap.toImage().pixelColor(5, 5).alpha(), 0);
    // The substitute is not stored. Otherwise it would go on hiding the real drawing after a
    // project factory is set.
    EXPECT_TRUE(cache->GetPixmapByKey(QSize(40, 20), QStringLiteral("DEFAULT")).isNull());
}

TEST_F(GraphicsFactory, TwoThreadsOnTheSameKeys)
{
    // The first use of the instance happens in the threads themselves.
    cGraphicsFactory::DeleteInstance();
    // The widths run from 4 to 8 as i % 5 goes from 0 to 4, so both threads compete for the same
    // five keys.
    const auto work = []() {
        for (int i = 0; i < 300; ++i)
        {
            const QSize size(4 + i % 5, 4);
            const QPixmap pixmap = cGraphicsFactory::Instance()->GetButtonPixmap(size, QStringLiteral("GREEN"));
            // ASSERT_EQ returns from the enclosing function, so here it ends just the work of its
            // own thread.
            ASSERT_EQ(pixmap.size(), size);
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    // Each key is drawn at most once per thread that missed it.
    EXPECT_GE(Requests(), 5u);
    // Both threads may miss the same key before either has stored it, hence up to 2 x 5 = 10
    // drawings.
    EXPECT_LE(Requests(), 10u);
    for (int w = 4; w < 9; ++w)
        EXPECT_FALSE(cGraphicsFactory::Instance()->GetPixmapByKey(QSize(w, 4), QStringLiteral("GREEN")).isNull());
}

TEST_F(GraphicsFactory, PicturesNobodyHoldsAreGivenBackWithinTheBudget_HeldOnesStayShared)
{
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // 256 x 256 pixels of 32 bits: 256 KiB each, the budget's worth many times over.
    const auto sizeOf = [](int i) { return QSize(256, 256 + i); };
    std::vector<QPixmap> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(cache->GetPanel(sizeOf(i), QStringLiteral("BLUE")));
    // Uses the real depth of the pixmaps, which depends on the platform. At 32 bits this is 256 x
    // 256 x 4 = 262144 bytes.
    const qint64 pictureBytes = qint64(256) * 256 * held[0].depth() / 8;
    // Enough pictures to fill the budget three times: a budget of 8 MiB, for instance, would give
    // 96 pictures of 256 KiB.
    const int drawn = int(3 * cache->BudgetBytes() / pictureBytes);
    for (int i = 4; i < drawn; ++i)
    {
        cache->GetPanel(sizeOf(i), QStringLiteral("BLUE"));
        // Checked after each picture, so the limit has to hold all the way and not just at the
        // end. Each index adds a row, 1 KiB at 32 bits, so later pictures are somewhat larger than
        // pictureBytes.
        ASSERT_LE(cache->CachedBytes(), cache->BudgetBytes() + 2 * pictureBytes) << "after " << i;
    }
    // Making room must not empty the cache: at least half the budget stays in use.
    EXPECT_GE(cache->CachedBytes(), cache->BudgetBytes() / 2);
    ASSERT_EQ(Requests(), size_t(drawn));

    // The pictures still held elsewhere were kept: the same pixels, not drawn again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cache->GetPanel(sizeOf(i), QStringLiteral("BLUE")).cacheKey(), held[i].cacheKey());
    EXPECT_EQ(Requests(), size_t(drawn));
    // The latest is still there; the oldest not held is drawn again when asked for.
    cache->GetPanel(sizeOf(drawn - 1), QStringLiteral("BLUE"));
    EXPECT_EQ(Requests(), size_t(drawn));
    // Index 4 is the first picture that nobody kept, so it is drawn anew. Holding it from here on
    // makes it the fifth picture in use elsewhere.
    const QPixmap again = cache->GetPanel(sizeOf(4), QStringLiteral("BLUE"));
    EXPECT_EQ(Requests(), size_t(drawn + 1));
    EXPECT_EQ(again.toImage().pixelColor(3, 3), QColor(0, 0, 255));

    // Given back with the screens left, whatever the budget: only what is
    // held elsewhere stays, still shared.
    cGraphicsFactory::GiveBackUnheld();
    // Sums the exact sizes, because the heights differ: the picture of index 4 has 260 rows, or
    // 266240 bytes at 32 bits.
    qint64 heldBytes = qint64(256) * sizeOf(4).height() * again.depth() / 8;
    for (int i = 0; i < 4; ++i)
        heldBytes += qint64(256) * sizeOf(i).height() * held[i].depth() / 8;
    EXPECT_EQ(cache->CachedBytes(), heldBytes);
    // Both totals agree when nothing remains that the cache alone was keeping.
    EXPECT_EQ(cache->HeldElsewhereBytes(), heldBytes);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cache->GetPanel(sizeOf(i), QStringLiteral("BLUE")).cacheKey(), held[i].cacheKey());
    EXPECT_EQ(cache->GetPanel(sizeOf(4), QStringLiteral("BLUE")).cacheKey(), again.cacheKey());
    EXPECT_EQ(Requests(), size_t(drawn + 1));
    cache->GetPanel(sizeOf(drawn - 1), QStringLiteral("BLUE"));
    // The latest picture was fetched earlier without being kept, so it was given back and costs
    // one more drawing.
    EXPECT_EQ(Requests(), size_t(drawn + 2));

    cache->ClearCache();
    // ClearCache lets go of held pictures as well, unlike GiveBackUnheld, so nothing is counted
    // any more.
    EXPECT_EQ(cache->CachedBytes(), 0);
}

// The interface's 32 operations in their declared order, each of which the
// cache passes on to the same operation of the drawing factory.
TEST_F(GraphicsFactory, TheThirtyTwoOperationsInOrder_EachAsksItsOwnDrawing)
{
    using tOperation = QPixmap (cGraphicsFactory::*)(QSize, QString);
    const struct
    {
        const char* name;
        // One member pointer type fits the whole table, so an operation with another signature
        // would not compile here.
        tOperation operation;
    } table[] = {
        {"GetMeterBorderedBackground", &cGraphicsFactory::GetMeterBorderedBackground},
        {"GetStereoMeterBorderedBackground", &cGraphicsFactory::GetStereoMeterBorderedBackground},
        {"GetMeterGradient", &cGraphicsFactory::GetMeterGradient},
        {"GetStereoMeterGradient", &cGraphicsFactory::GetStereoMeterGradient},
        {"GetScaledMeter", &cGraphicsFactory::GetScaledMeter},
        {"GetScaledStereoMeter", &cGraphicsFactory::GetScaledStereoMeter},
        {"GetSeparateMeterScale", &cGraphicsFactory::GetSeparateMeterScale},
        {"GetThreeColourMeter", &cGraphicsFactory::GetThreeColourMeter},
        {"GetValueWidgetBase", &cGraphicsFactory::GetValueWidgetBase},
        {"GetListSelectionWidgetBase", &cGraphicsFactory::GetListSelectionWidgetBase},
        {"GetListSelectionWidgetHandle", &cGraphicsFactory::GetListSelectionWidgetHandle},
        {"GetPanWidgetBase", &cGraphicsFactory::GetPanWidgetBase},
        {"GetFaderKnob", &cGraphicsFactory::GetFaderKnob},
        {"GetFaderSlot", &cGraphicsFactory::GetFaderSlot},
        {"GetFaderBackground", &cGraphicsFactory::GetFaderBackground},
        {"GetTabBackground", &cGraphicsFactory::GetTabBackground},
        {"GetTabPane", &cGraphicsFactory::GetTabPane},
        {"GetTabBar", &cGraphicsFactory::GetTabBar},
        {"GetListboxBackground", &cGraphicsFactory::GetListboxBackground},
        {"GetListboxSlider", &cGraphicsFactory::GetListboxSlider},
        {"GetListboxSliderGroove", &cGraphicsFactory::GetListboxSliderGroove},
        {"GetListboxItemBackground", &cGraphicsFactory::GetListboxItemBackground},
        {"GetListboxItemOverlay", &cGraphicsFactory::GetListboxItemOverlay},
        {"GetButtonPixmap", &cGraphicsFactory::GetButtonPixmap},
        {"GetPageControlBackground", &cGraphicsFactory::GetPageControlBackground},
        {"GetPageControlPip", &cGraphicsFactory::GetPageControlPip},
        {"GetPanel", &cGraphicsFactory::GetPanel},
        {"GetRotary", &cGraphicsFactory::GetRotary},
        {"GetRotaryDial", &cGraphicsFactory::GetRotaryDial},
        {"GetIcon", &cGraphicsFactory::GetIcon},
        {"GetCell", &cGraphicsFactory::GetCell},
        {"GetCustomWidget", &cGraphicsFactory::GetCustomWidget},
    };
    ASSERT_EQ(std::size(table), 32u);

    // The declared order is the order the interface's list gives.
    std::vector<std::string> declared;
// The interface's list applies the macro it is given to each operation name, and #name turns that
// name into a string. An operation added to the list therefore shows up here without being typed
// in.
#define GRAPHICS_FACTORY_TABLE_NAME(name) declared.push_back(#name);
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(GRAPHICS_FACTORY_TABLE_NAME)
#undef GRAPHICS_FACTORY_TABLE_NAME
    ASSERT_EQ(declared.size(), std::size(table));
    for (size_t i = 0; i < declared.size(); ++i)
        EXPECT_EQ(declared[i], table[i].name) << "order " << i + 1;

    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    for (size_t i = 0; i < std::size(table); ++i)
    {
        // Each row has its own width and style. With a shared key the cache would answer from an
        // earlier row and the operation would not be asked.
        const QSize size(int(i) + 1, 3);
        const QString style = QStringLiteral("STYLE %1").arg(i);
        const QPixmap drawn = (cache->*table[i].operation)(size, style);
        EXPECT_EQ(drawn.size(), size) << table[i].name;
        const std::vector<WidgetTest::sGraphicsRequest> asked = mProject.Requests();
        // Exactly one new request per row, and a list that is not empty, which back() below relies
        // on.
        ASSERT_EQ(asked.size(), i + 1) << table[i].name;
        EXPECT_EQ(asked.back().mOperation, table[i].name);
        EXPECT_EQ(asked.back().mSize, size) << table[i].name;
        EXPECT_EQ(asked.back().mStyle, style) << table[i].name;
        // The second call must come from the cache, with the same pixels and, as the next line
        // checks, no further request.
        EXPECT_EQ((cache->*table[i].operation)(size, style).cacheKey(), drawn.cacheKey()) << table[i].name;
        EXPECT_EQ(mProject.Requests().size(), i + 1) << table[i].name;
    }
}
