#include "cEastQmlWorld.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cPageControl.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupForm.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastComponentForm.h"
#include "TouchScreen/Forms/East/cEastComponentPage.h"

#include <QPointer>
#include <QPropertyAnimation>

#include <cmath>

namespace EastPageTest
{
class EastZone : public cEastQmlWorld
{
protected:
    void TearDown() override
    {
        delete mZone.data();
        cEastQmlWorld::TearDown();
    }
    cEastComponentForm* Make()
    {
        mZone = new cEastComponentForm(mServices, TOUCH_SCREEN_TYPE_PROCESSING, mForm);
        // In the world's holder, as the screen's own east zone is.
        mZone->SetFormHolder(mFormHolder.get());
        mZone->setGeometry(0, 0, At(112), At(541));
        mZone->show();
        Settle();
        return mZone;
    }
    // The surface's page switch moves to a page; the form hears it queued.
    void SurfaceTo(UBYTE page)
    {
        mManager->SetCurrentPage(page);
        Pump();
        Settle();
    }
    void Build(int index, const sEastSoftPage& soft)
    {
        cEastComponentPage* page = mZone->GetPage(index);
        Arrive(page->GetPageNetObject(), soft);
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return page->WaitingRebuilds() == 0 && page->GetTopBlock() != nullptr;
        }));
    }
    std::vector<int> Xs() const { return {mZone->GetPage(0)->x(), mZone->GetPage(1)->x(), mZone->GetPage(2)->x()}; }
    std::vector<bool> Shown() const
    {
        return {mZone->GetPage(0)->IsPageVisible(), mZone->GetPage(1)->IsPageVisible(),
                mZone->GetPage(2)->IsPageVisible()};
    }
    QImage Render() const
    {
        QImage image(mZone->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        mZone->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    int P() const { return At(112); }

    QPointer<cEastComponentForm> mZone;
};

// The cases of EastZone whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class EastZoneBehaviour : public EastZone
{
};

TEST_P(EastZone, StartsOnTheManagersPageWithPipsAndOverlay)
{
    SurfaceTo(2);
    cEastComponentForm* zone = Make();
    EXPECT_EQ(zone->GetCurrentPage(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(zone->GetPage(2)->IsActive());
    EXPECT_FALSE(zone->GetPage(0)->IsActive());
    EXPECT_EQ(zone->GetPageControl()->GetActivePage(), 2);
    EXPECT_EQ(zone->GetPageControl()->geometry(), QRect(At(64), At(10), At(48), At(12)));
    EXPECT_EQ(zone->GetFormRect(), QRect(0, 0, At(112), At(541)));
    EXPECT_TRUE(zone->GetSetupOverlay()->isHidden());

    // The overlay, (255, 50, 50) at alpha 190 darkened to half its value,
    // over the whole zone, its "Setup" label 200 by 30 above the middle and
    // the options icon 240 by 40 five below it; it follows the setup switch
    // and a press opens the setup screen.
    cColouredWidget* overlay = zone->GetSetupOverlay();
    EXPECT_EQ(overlay->GetColour(), QColor(255, 50, 50, 190).darker(200));
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, At(112), At(541)));
    auto* label = overlay->findChild<cTextDisplay*>(QStringLiteral("SetupLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), QStringLiteral("Setup"));
    EXPECT_EQ(label->geometry(), QRect((At(112) - At(200)) / 2, At(541) / 2 - At(30), At(200), At(30)));
    auto* icon = overlay->findChild<QWidget*>(QStringLiteral("SetupIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->y(), label->geometry().bottom() + 1 + At(5));
    Build(2, MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1));
    const QColor under = QColor(Render().pixel(At(56), At(100)));
    zone->SetupSwitchState(true);
    EXPECT_FALSE(overlay->isHidden());
    const QImage picture = Render();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("EastGallery"), QStringLiteral("EastZone_SetupOverlay") + Suffix()));
    // The overlay's colour laid at its alpha over what lies under it.
    const QColor red = QColor(255, 50, 50).darker(200);
    const double alpha = 190 / 255.0;
    const auto over = [&](int top, int bottom) { return int(std::lround(top * alpha + bottom * (1 - alpha))); };
    const QColor blended(over(red.red(), under.red()), over(red.green(), under.green()),
                         over(red.blue(), under.blue()));
    const QColor shown = QColor(picture.pixel(At(56), At(100)));
    EXPECT_TRUE(ColourProbe::Near(shown, blended, 2))
        << ColourProbe::Describe(shown) << " for " << ColourProbe::Describe(blended);
    zone->SetupRequested();
    Settle();
    EXPECT_TRUE(zone->GetSetupForm()->IsDisplayed());
    zone->SetupSwitchState(false);
    EXPECT_TRUE(zone->GetSetupOverlay()->isHidden());

    // A configuration change closes the setup and rebuilds the pages; a show
    // being restored does neither.
    cEastComponentBlock* before = zone->GetPage(2)->GetTopBlock();
    zone->MixerConfigurationChanged(true);
    Settle();
    EXPECT_TRUE(zone->GetSetupForm()->IsDisplayed());
    EXPECT_EQ(zone->GetPage(2)->GetTopBlock(), before);
    QPointer<cEastComponentBlock> old(before);
    zone->MixerConfigurationChanged(false);
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return zone->GetPage(2)->WaitingRebuilds() == 0 && old.isNull();
    }));
    EXPECT_FALSE(zone->GetSetupForm()->IsDisplayed());
    ASSERT_NE(zone->GetPage(2)->GetTopBlock(), nullptr);
    EXPECT_EQ(EastBlock::TypeOf(zone->GetPage(2)->GetTopBlock()->GetBlock()), eSoftRotaryBlockGate1);
}

// A reset (a user's login, a configuration change) rebuilds the shown page
// at once and the other two in the turns of the event loop after it; a page
// asked to show while its reset waits is rebuilt before it slides in.
TEST_P(EastZoneBehaviour, AResetRebuildsTheShownPageNow_TheOthersAfter_APageAboutToShowFirst)
{
    cEastComponentForm* zone = Make();
    for (int index = 0; index < cEastComponentForm::cPages; ++index)
        Build(index, MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1));
    std::vector<QPointer<cEastComponentBlock>> before;
    for (int index = 0; index < cEastComponentForm::cPages; ++index)
        before.emplace_back(zone->GetPage(index)->GetTopBlock());
    // Gone at once, or waiting for the builder to go idle.
    const auto rebuilding = [&](int index) {
        return before[size_t(index)].isNull() || zone->GetPage(index)->WaitingRebuilds() == 1;
    };

    zone->CurrentUserChanged(0);
    EXPECT_TRUE(rebuilding(0));
    for (int index : {1, 2})
    {
        EXPECT_TRUE(zone->IsResetWaiting(index)) << index;
        EXPECT_FALSE(rebuilding(index)) << index;
    }
    zone->SetCurrentPage(2);
    EXPECT_FALSE(zone->IsResetWaiting(2));
    EXPECT_TRUE(rebuilding(2));
    EXPECT_TRUE(zone->IsResetWaiting(1));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        for (int index = 0; index < cEastComponentForm::cPages; ++index)
            if (zone->IsResetWaiting(index) || zone->GetPage(index)->WaitingRebuilds() != 0 ||
                !before[size_t(index)].isNull())
                return false;
        return true;
    }));
    for (int index = 0; index < cEastComponentForm::cPages; ++index)
    {
        ASSERT_NE(zone->GetPage(index)->GetTopBlock(), nullptr) << index;
        EXPECT_EQ(EastBlock::TypeOf(zone->GetPage(index)->GetTopBlock()->GetBlock()), eSoftRotaryBlockGate1) << index;
    }
}

// Help has a bubble for each row of the shown page that shows a block (its
// title shown): a mix's page, whose gate row is empty, has none there.
TEST_P(EastZoneBehaviour, EachRowOfTheShownPageGivesItsHelpTagWhileItShowsABlock)
{
    cEastComponentForm* zone = Make();
    for (int index = 0; index < cEastComponentForm::cPages; ++index)
        Build(index, MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1));
    const cEastComponentPage* page = zone->GetPage(zone->GetCurrentPage());
    ASSERT_TRUE(page->GetTopBlock() && page->GetBottomBlock());
    const struct
    {
        bool mTop;
        bool mBottom;
        QStringList mTags;
    } cases[] = {
        {true, true, {"BankEastTop", "BankEastBottom"}},
        {false, true, {"BankEastBottom"}},
        {true, false, {"BankEastTop"}},
        {false, false, {}},
    };
    for (const auto& c : cases)
    {
        page->GetTopBlock()->GetTitleDisplay()->setVisible(c.mTop);
        page->GetBottomBlock()->GetTitleDisplay()->setVisible(c.mBottom);
        QStringList tags;
        zone->AppendHelpKeys(tags);
        EXPECT_EQ(tags, c.mTags) << "top " << c.mTop << ", bottom " << c.mBottom;
    }
}

TEST_P(EastZone, PagesSlideInFromTheRightAndOutToIt)
{
    cEastComponentForm* zone = Make();
    // Pages 1 and 2 slide by their position, 400 ms, easing out cubically.
    for (QPropertyAnimation* slide : {zone->GetMiddlePageAnimation(), zone->GetRightPageAnimation()})
    {
        EXPECT_EQ(slide->propertyName(), QByteArray("pos"));
        EXPECT_EQ(slide->duration(), 400);
        EXPECT_EQ(slide->easingCurve().type(), QEasingCurve::OutCubic);
    }
    EXPECT_EQ(zone->GetMiddlePageAnimation()->targetObject(), zone->GetPage(1));
    EXPECT_EQ(zone->GetRightPageAnimation()->targetObject(), zone->GetPage(2));
    SurfaceTo(2);
    QPropertyAnimation* right = zone->GetRightPageAnimation();
    ASSERT_EQ(right->state(), QAbstractAnimation::Running);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, true})) << "page 1 stays hidden";
    EXPECT_TRUE(zone->GetPage(2)->IsForced());
    EXPECT_FALSE(zone->GetPage(2)->IsActive()) << "active only at the end";
    right->setCurrentTime(200);
    EXPECT_GT(zone->GetPage(2)->x(), 0);
    EXPECT_LT(zone->GetPage(2)->x(), P());
    EXPECT_EQ(zone->GetPage(0)->x(), 0) << "page 0 never moves";
    right->setCurrentTime(cEastComponentForm::cSlideMs);
    Settle();
    EXPECT_EQ(Xs(), (std::vector<int>{P(), P(), 0}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(zone->GetPage(2)->IsActive());
    EXPECT_FALSE(zone->GetPage(2)->IsForced());

    // 2 → 0: page 2 slides out uncovering page 0.
    SurfaceTo(0);
    ASSERT_EQ(right->state(), QAbstractAnimation::Running);
    EXPECT_EQ(zone->GetPage(0)->x(), 0);
    EXPECT_EQ(zone->GetPage(2)->x(), 0);
    right->setCurrentTime(cEastComponentForm::cSlideMs);
    Settle();
    EXPECT_EQ(Xs(), (std::vector<int>{0, P(), P()}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(zone->GetPage(0)->IsActive());
    EXPECT_FALSE(zone->GetPage(2)->IsActive());
}

TEST_P(EastZone, AChangeMidSlideSettlesTheSlideFirstAndSwipesAskTheManager)
{
    cEastComponentForm* zone = Make();
    SurfaceTo(1);
    ASSERT_EQ(zone->GetMiddlePageAnimation()->state(), QAbstractAnimation::Running);
    zone->GetMiddlePageAnimation()->setCurrentTime(100);
    SurfaceTo(2);
    EXPECT_EQ(zone->GetMiddlePageAnimation()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(zone->GetPreviousPage(), 1);
    EXPECT_FALSE(zone->GetPage(0)->IsPageVisible()) << "the first slide ended";
    EXPECT_EQ(zone->GetPage(1)->x(), 0);
    EXPECT_EQ(zone->GetRightPageAnimation()->state(), QAbstractAnimation::Running);
    EXPECT_FALSE(zone->GetPage(1)->IsActive());
    zone->AboutToHideForm();
    EXPECT_EQ(zone->GetRightPageAnimation()->state(), QAbstractAnimation::Stopped) << "hiding ends a slide";
    EXPECT_TRUE(zone->GetPage(2)->IsActive());

    // Swipes ask the manager, never past the ends.
    zone->PageRight();
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 2);
    zone->PageLeft();
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 1);
    Settle();
    zone->GetMiddlePageAnimation()->setCurrentTime(cEastComponentForm::cSlideMs);
    zone->AboutToHideForm();
    SurfaceTo(0);
    zone->AboutToHideForm();
    zone->PageLeft();
    Pump();
    EXPECT_EQ(mManager->GetCurrentPage(), 0);

    // A page the zone does not have is ignored.
    cTraceCapture traces;
    zone->SetCurrentPage(3);
    EXPECT_EQ(zone->GetCurrentPage(), 0);
    EXPECT_TRUE(traces.Contains("East page 3 ignored"));
}

// In the program no shell stands in: the zone works the window's own
// soft-rotary manager, and is built in a holder that the window takes in
// only afterwards.
TEST_P(EastZoneBehaviour, BuiltInAHolderOutsideTheWindow_ItsPagesFollowAndTurnTheWindowsSoftRotaryPage)
{
    cUserInterfaceDialog window(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
    window.SetUnitPrefixes([]() { return std::string(); }, []() { return std::string(); });
    window.CreateCommonNetObjects();
    cTFTSoftRotaryManager* rotaries = window.GetSoftRotaryManager();
    ASSERT_NE(rotaries, nullptr);
    rotaries->SetCurrentPage(1);
    Pump();
    ASSERT_EQ(rotaries->GetCurrentPage(), 1);
    EastZoneShell::Install(nullptr);
    mServices.SetGlobalLayer(&window);

    QPointer<QWidget> holder = new QWidget;
    mZone = new cEastComponentForm(mServices, TOUCH_SCREEN_TYPE_PROCESSING, holder);
    holder->setParent(mForm);
    holder->show();
    Settle();
    EXPECT_EQ(mZone->GetCurrentPage(), 1) << "starts on the surface's page";

    // A swipe asks the window's manager, and the page it reports shows.
    mZone->PageRight();
    Pump();
    Settle();
    EXPECT_EQ(rotaries->GetCurrentPage(), 2);
    EXPECT_EQ(mZone->GetCurrentPage(), 2);
    mZone->PageLeft();
    Pump();
    Settle();
    EXPECT_EQ(rotaries->GetCurrentPage(), 1);
    EXPECT_EQ(mZone->GetCurrentPage(), 1);

    delete holder.data();
    mServices.SetGlobalLayer(&mWindowLayer);
    EastZoneShell::Install(&mShell);
}

TEST_P(EastZone, RendersBlocksAndDivider)
{
    Select(eChannelStripInput, 0);
    cEastComponentForm* zone = Make();
    Build(0, MakePage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1));
    // As while sliding: the controls shown whether linked or not.
    zone->GetPage(0)->ForceControls(true);
    Settle();
    const QImage picture = Render();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("EastGallery"), QStringLiteral("EastZone_GateAndComp") + Suffix()));
    const QRect divider = zone->GetPage(0)->GetDividerRect();
    const QColor band = QColor(picture.pixel(divider.x() + divider.width() / 2, divider.y()));
    EXPECT_TRUE(ColourProbe::Near(band, cEastComponentPage::DividerColour(), 3)) << ColourProbe::Describe(band);
}

TEST_P(EastZone, RendersTheScenePageAndTheSetupScreen)
{
    cEastComponentForm* zone = Make();
    cEastComponentPage* page = zone->GetPage(0);
    Arrive(page->GetPageNetObject(), MakePage(eSoftRotaryBlockScene, eSoftRotaryBlockScene));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return page->GetSceneList() != nullptr;
    }));
    Settle();
    EXPECT_TRUE(Gallery::Save(Render(), QStringLiteral("EastGallery"), QStringLiteral("EastZone_Scenes") + Suffix()));

    zone->SetupRequested();
    Settle();
    cEastSetupForm* setup = zone->GetSetupForm();
    ASSERT_TRUE(setup->IsDisplayed());
    QImage screen(setup->size(), QImage::Format_ARGB32);
    screen.fill(Qt::black);
    setup->render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_TRUE(Gallery::Save(screen, QStringLiteral("EastGallery"), QStringLiteral("EastSetup_Screen") + Suffix()));
}

INSTANTIATE_TEST_SUITE_P(AtScales, EastZone, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, EastZoneBehaviour, ::testing::Values(1.0));
} // namespace EastPageTest
