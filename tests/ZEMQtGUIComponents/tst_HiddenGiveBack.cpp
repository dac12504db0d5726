#include "ProjectGraphicsTestSupport.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QElapsedTimer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>
#include <memory>

// A named namespace keeps the using-directive out of the unity batch.
namespace HiddenGiveBackTests
{
using namespace ProjectGraphicsTest;

// Waits far longer than any give-back delay a test sets.
constexpr int cWaitMs = 20000;

// A shown window whose stack has the page under test and another page; the
// holders of factory pictures are made on the page.
class HiddenGiveBack : public cProjectPainterTest
{
protected:
    void SetUp() override
    {
        cProjectPainterTest::SetUp();
        gProjectSwitchImageFactory = &mSwitches;
        const cFontManager* fonts = cFontManager::Instance();
        mTabStyle = sTabWidgetStyle{QStringLiteral("MAIN"),
                                    QStringLiteral("FIRST_TAB"),
                                    QStringLiteral("LAST_TAB"),
                                    fonts->mWhite12,
                                    fonts->mBlack12,
                                    fonts->mYellow12,
                                    130,
                                    6,
                                    4,
                                    0,
                                    1,
                                    QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_SILVER_BORDER"),
                                    2};
        mWindow.reset(new QWidget);
        mWindow->resize(420, 320);
        mStack = new QStackedWidget(mWindow.get());
        auto* layout = new QVBoxLayout(mWindow.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mStack);
        mPage = new QWidget;
        mOther = new QWidget;
        mStack->addWidget(mPage);
        mStack->addWidget(mOther);
    }
    void TearDown() override
    {
        cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs);
        cHiddenGiveBack::SetHeapTrim(nullptr);
        mWindow.reset();
        cProjectPainterTest::TearDown();
        gProjectSwitchImageFactory = nullptr;
    }

    void ShowWindow()
    {
        mStack->setCurrentWidget(mPage);
        mWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWindow.get()));
    }

    struct sHolder
    {
        const char* mName;
        QWidget* mWidget;
        std::function<QPixmap()> mPicture;
        // Whether a give-back waits for its delay.
        std::function<bool()> mPending;
    };
    static std::function<bool()> PendingOf(QWidget* widget)
    {
        return [widget] {
            const auto* giveBack = widget->findChild<cHiddenGiveBack*>(QString(), Qt::FindDirectChildrenOnly);
            return giveBack != nullptr && giveBack->IsPending();
        };
    }

    static cSwitchWidget* MakeSwitch(QWidget* page, QPoint at)
    {
        auto* button = new cSwitchWidget(page);
        button->setGeometry(QRect(at, QSize(110, 30)));
        button->SetStyle(QStringLiteral("LATCHING_GREY_BLUE"), false);
        return button;
    }
    // The switch's up picture while its set holds its pictures.
    static QPixmap SwitchPicture(const cSwitchWidget* button)
    {
        const cSwitchImages* images = button->GetSwitchImages();
        return images == nullptr || images->IsGivenBack() ? QPixmap() : images->GetUpPixmap(0);
    }

    // A panel, a tab pane, a list box, a switch and a label, each as the
    // program builds it.
    std::vector<sHolder> MakeHolders()
    {
        auto* panel = new cStyledPanel(mPage);
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
        panel->setGeometry(0, 0, 200, 150);

        auto* tabs = new cTabWidget(mPage);
        tabs->setGeometry(200, 0, 220, 200);
        tabs->Init(QRect(0, 0, 220, 40), QRect(0, 40, 220, 160), &mTabStyle);
        cTabPane* pane = tabs->GetPane();

        auto* list = new cListboxWidget(mPage);
        list->setGeometry(0, 150, 200, 160);
        for (int i = 0; i < 4; ++i)
            list->AddItem(QStringLiteral("Row %1").arg(i));

        cSwitchWidget* button = MakeSwitch(mPage, QPoint(250, 250));

        auto* label = new cTextDisplay(QStringLiteral("Input 12"), cFontManager::Instance()->mWhite12, mPage);
        label->SetBackground(QColor(40, 60, 90));
        label->setGeometry(250, 200, 120, 40);

        return {
            {"panel", panel, [panel] { return panel->GetBackgroundPicture(); }, PendingOf(panel)},
            {"tab pane", pane, [pane] { return pane->GetBackgroundPicture(); }, PendingOf(pane)},
            {"list box", list, [list] { return list->GetBackgroundPicture(); }, PendingOf(list)},
            {"switch", button, [button] { return SwitchPicture(button); }, PendingOf(button)},
            {"label", label, [label] { return label->GetPicture(); }, [label] { return label->IsGiveBackPending(); }}};
    }

    static bool AllGivenBack(const std::vector<sHolder>& holders)
    {
        for (const sHolder& holder : holders)
            if (!holder.mPicture().isNull())
                return false;
        return true;
    }

    cProjectSwitchImageFactory mSwitches;
    sTabWidgetStyle mTabStyle;
    std::unique_ptr<QWidget> mWindow;
    QStackedWidget* mStack = nullptr;
    QWidget* mPage = nullptr;
    QWidget* mOther = nullptr;
};

// Hidden by its page leaving the stack's top or by its window, each holder
// lets its picture go after the delay; a moment after the last, the caches
// let go of the pictures no widget holds any more and the heap is trimmed,
// once. Shown again, each holder draws the same pixels in a picture drawn
// anew.
TEST_F(HiddenGiveBack, AHolderHiddenLongerThanTheDelay_HoldsNoPicture_AndDrawsTheSameWhenShownAgain)
{
    const std::vector<sHolder> holders = MakeHolders();
    ShowWindow();
    cHiddenGiveBack::SetGiveBackDelay(50);
    int trims = 0;
    cHiddenGiveBack::SetHeapTrim([&trims] { ++trims; });

    const struct
    {
        const char* mHow;
        std::function<void()> mHide;
        std::function<void()> mShow;
    } ways[] = {
        {"page not current", [this] { mStack->setCurrentWidget(mOther); }, [this] { mStack->setCurrentWidget(mPage); }},
        {"window hidden", [this] { mWindow->hide(); }, [this] { ShowWindow(); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.mHow);
        std::vector<QImage> shown;
        std::vector<qint64> keys;
        for (const sHolder& holder : holders)
        {
            shown.push_back(holder.mWidget->grab().toImage());
            keys.push_back(holder.mPicture().cacheKey());
            EXPECT_FALSE(holder.mPicture().isNull()) << holder.mName;
        }
        const qint64 heldBefore = cGraphicsFactory::Instance()->HeldElsewhereBytes();
        ASSERT_GT(heldBefore, 0);

        const int trimsBefore = trims;
        way.mHide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return AllGivenBack(holders); }, cWaitMs));
        // The heap is trimmed once, after the last of them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return trims > trimsBefore; }, cWaitMs));
        EXPECT_EQ(trims, trimsBefore + 1);
        // The panel, the pane and the list box's two backgrounds at least.
        const qint64 released = 4 * 150 * 160 * 4;
        EXPECT_LE(cGraphicsFactory::Instance()->HeldElsewhereBytes(), heldBefore - released);
        // Nothing is kept that no widget holds.
        EXPECT_EQ(cGraphicsFactory::Instance()->CachedBytes(), cGraphicsFactory::Instance()->HeldElsewhereBytes());

        way.mShow();
        for (std::size_t i = 0; i < holders.size(); ++i)
        {
            SCOPED_TRACE(holders[i].mName);
            EXPECT_EQ(ColourProbe::FirstDifference(holders[i].mWidget->grab().toImage(), shown[i]), "");
            ASSERT_FALSE(holders[i].mPicture().isNull());
            EXPECT_NE(holders[i].mPicture().cacheKey(), keys[i]);
        }
        EXPECT_EQ(cGraphicsFactory::Instance()->HeldElsewhereBytes(), heldBefore);
    }
}

// Screens left one after another, each give-back coming well within the trim
// delay of the one before: the heap is trimmed while they keep coming, a
// moment after the first, not only once they stop.
TEST_F(HiddenGiveBack, GiveBacksThatKeepComing_TrimTheHeapWhileTheyCome)
{
    auto* holder = new QWidget(mPage);
    int giveBacks = 0;
    new cHiddenGiveBack(holder, [&giveBacks] { ++giveBacks; });
    ShowWindow();
    cHiddenGiveBack::SetGiveBackDelay(20);
    int trims = 0;
    cHiddenGiveBack::SetHeapTrim([&trims] { ++trims; });

    // Bounded far past the trim delay; each round lasts a give-back delay.
    QElapsedTimer clock;
    clock.start();
    while (trims == 0 && clock.elapsed() < 8 * cHiddenGiveBack::cHeapTrimDelayMs)
    {
        const int before = giveBacks;
        mStack->setCurrentWidget(mOther);
        ASSERT_TRUE(QTest::qWaitFor([&] { return giveBacks > before; }, cWaitMs));
        mStack->setCurrentWidget(mPage);
    }
    EXPECT_GT(trims, 0) << giveBacks << " give-backs in " << clock.elapsed() << " ms and no trim";
}

// A tab switched away and back at once keeps every picture: nothing waits to
// be given back, and the pictures are the ones it had.
TEST_F(HiddenGiveBack, AHolderShownAgainWithinTheDelay_KeepsItsPicture)
{
    cHiddenGiveBack::SetGiveBackDelay(60 * 60 * 1000);
    const std::vector<sHolder> holders = MakeHolders();
    ShowWindow();
    std::vector<qint64> keys;
    for (const sHolder& holder : holders)
    {
        (void)holder.mWidget->grab();
        keys.push_back(holder.mPicture().cacheKey());
    }

    mStack->setCurrentWidget(mOther);
    for (const sHolder& holder : holders)
        EXPECT_TRUE(holder.mPending()) << holder.mName;
    mStack->setCurrentWidget(mPage);
    for (std::size_t i = 0; i < holders.size(); ++i)
    {
        SCOPED_TRACE(holders[i].mName);
        EXPECT_FALSE(holders[i].mPending());
        EXPECT_EQ(holders[i].mPicture().cacheKey(), keys[i]);
    }
}
// The switches of one size and style share one set: it keeps its pictures
// while any of them is on screen, and lets them go once none is.
TEST_F(HiddenGiveBack, ASwitchSetShownByAnotherSwitch_KeepsItsPictures)
{
    cSwitchWidget* onPage = MakeSwitch(mPage, QPoint(0, 0));
    cSwitchWidget* onOther = MakeSwitch(mOther, QPoint(0, 0));
    ShowWindow();
    (void)onPage->grab();
    const cSwitchImages* images = onPage->GetSwitchImages();
    ASSERT_NE(images, nullptr);
    ASSERT_EQ(onOther->GetSwitchImages(), images);
    cHiddenGiveBack::SetGiveBackDelay(50);

    mStack->setCurrentWidget(mOther);
    const auto* giveBack = onPage->findChild<cHiddenGiveBack*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(giveBack, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !giveBack->IsPending(); }, cWaitMs));
    EXPECT_FALSE(images->IsGivenBack());

    mWindow->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return images->IsGivenBack(); }, cWaitMs));
}

// A switch on a page not shown draws no pictures: its set has them drawn
// when first read or painted, the same as one made on screen.
TEST_F(HiddenGiveBack, ASwitchNotShown_HasNoPictures_UntilItsSetIsRead)
{
    cSwitchWidget* onOther = MakeSwitch(mOther, QPoint(0, 0));
    ShowWindow();
    const cSwitchImages* images = onOther->GetSwitchImages();
    ASSERT_NE(images, nullptr);
    EXPECT_TRUE(images->IsGivenBack());

    const std::unique_ptr<cSwitchImages> made(
        mSwitches.GetSwitchImages(onOther->size(), QStringLiteral("LATCHING_GREY_BLUE")));
    ASSERT_EQ(made->mNumberOfStates, images->mNumberOfStates);
    for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
    {
        EXPECT_EQ(images->GetUpPixmap(state).toImage(), made->GetUpPixmap(state).toImage()) << int(state);
        EXPECT_EQ(images->GetDownPixmap(state).toImage(), made->GetDownPixmap(state).toImage()) << int(state);
        EXPECT_EQ(images->GetDisabledPixmap(state).toImage(), made->GetDisabledPixmap(state).toImage()) << int(state);
    }
    EXPECT_FALSE(images->IsGivenBack());
}
} // namespace HiddenGiveBackTests
