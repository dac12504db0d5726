// The delay tabs on the engine's audio core: the input and mix pages, their
// options popups, the units and temperature of "Delay Settings" in the
// editors' texts across rebuilds, the mix pages following the selected mix,
// and a configuration change waiting for the builder without blocking.

#include "cDelaysFixture.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "TouchScreen/Forms/Processing/Delays/cChannelDelayForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "TouchScreen/Forms/Delays/cDelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/Delays/cInputDelayForm.h"
#include "TouchScreen/Forms/Processing/Delays/cMixDelayForm.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidgetContainer.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
using P = cMixDelayForm;

class DelayTabs : public cDelaysFixture
{
protected:
    void SetUp() override
    {
        cDelaysFixture::SetUp();
        mBeforeHolderGoes = [this] {
            mInput.reset();
            mMix.reset();
        };
    }
    cInputDelayForm* MakeInput()
    {
        mInput.reset(new cInputDelayForm(mServices, nullptr));
        BuildLinks();
        return mInput.get();
    }
    cMixDelayForm* MakeMix()
    {
        mMix.reset(new cMixDelayForm(mServices, nullptr));
        BuildLinks();
        return mMix.get();
    }
    static void Show(cFormBase* form)
    {
        form->show();
        form->AboutToShowForm();
        Settle();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        cChannel* channel = Channel(type, number);
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        Settle();
    }
    // The text of a channel's editor after its delay word comes from the engine.
    static QString TextWith(cChannelDelayWidget* tile, UWORD word)
    {
        tile->GetValueDriverWrapper()->PostContinuousControllerValue(word);
        BuildLinks();
        return tile->GetValueWidget()->GetText().simplified();
    }
    static cChannelDelayWidget* TileOf(cChannelDelayForm* page, eChannelStripType type, int number)
    {
        for (cChannelDelayWidget* tile : page->GetContainer()->GetDelayWidgets())
            if (tile->GetChannel() && tile->GetChannel()->GetChannelStripType() == type &&
                tile->GetChannel()->GetChannelStripTypeNumber() == number)
                return tile;
        return nullptr;
    }
    static P::ePage ShownPage(cMixDelayForm* mix)
    {
        for (int page = 0; page < P::PAGE_COUNT; ++page)
            if (mix->GetTabWidget()->GetActiveTab() == mix->GetTab(P::ePage(page)))
                return P::ePage(page);
        return P::PAGE_COUNT;
    }

    std::unique_ptr<cInputDelayForm> mInput;
    std::unique_ptr<cMixDelayForm> mMix;
};

// What the tabs do whatever the scale (units, texts, permissions, the
// builder and the Setup key): at the design scale only. Sizes, places and
// pictures are checked at each scale by the tabs' own cases.
class DelayTabBehaviour : public DelayTabs
{
};

TEST_P(DelayTabs, InputTabLaysOutItsEditorsAndOptions)
{
    cInputDelayForm* form = MakeInput();
    Show(form);
    EXPECT_EQ(form->objectName(), QStringLiteral("InputDelayForm"));
    EXPECT_EQ(form->size(), QSize(At(790), At(560)));
    cChannelDelayForm* page = form->GetChannelDelayForm();
    EXPECT_EQ(page->objectName(), QStringLiteral("DelayForm"));
    EXPECT_EQ(page->geometry(), QRect(0, 0, At(790), At(560)));
    EXPECT_EQ(form->GetActiveChildForm(), page);
    const int W = page->width();
    const int H = page->height();
    EXPECT_EQ(page->GetBackgroundPanel()->geometry(), QRect(At(7), At(7), W - At(14), H - At(14)));
    EXPECT_EQ(page->GetContainer()->geometry(), QRect(At(17), At(17), W - At(34), H - At(34)));

    // Eight editors a row, each 85 x 135 scaled.
    const QList<cChannelDelayWidget*>& tiles = page->GetContainer()->GetDelayWidgets();
    ASSERT_GE(tiles.size(), 16);
    for (cChannelDelayWidget* tile : tiles)
        EXPECT_EQ(tile->size(), QSize(At(85), At(135)));
    EXPECT_EQ(tiles[8]->x(), tiles[0]->x());
    EXPECT_GT(tiles[8]->y(), tiles[7]->y());
    EXPECT_EQ(tiles[7]->y(), tiles[0]->y());

    // The options: the form's context menu, the units form a child of the page.
    cFormContextMenu* popup = form->GetOptionsPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(form->GetContextMenu(), popup);
    EXPECT_EQ(popup->mHelpKey, QStringLiteral("InputDelayOptions"));
    EXPECT_TRUE(page->GetChildForms().contains(form->GetUnitsForm()));
    EXPECT_EQ(form->GetUnitsForm()->GetInputUnitsList()->isEnabled(), true);

    const QImage picture = Render(form);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("InputDelayTab") + Suffix()));
    // The panel's frame shows, and no design-time colours.
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(158, 165, 255)));
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(194, 194, 194)));
}

TEST_P(DelayTabBehaviour, StoredUnitsAndTemperatureReachTheEditorsAndSurviveARebuild)
{
    SetOnSettings([](cDelaySettings& s) {
        s.SetInputUnits(eDelayUnitsMetres);
        s.SetMixUnits(eDelayUnitsFeet);
        s.SetTemperature(0x9400);
    });
    cInputDelayForm* form = MakeInput();
    Show(form);
    cChannelDelayForm* page = form->GetChannelDelayForm();
    EXPECT_EQ(page->GetContainer()->GetDelayUnits(), 1);
    EXPECT_EQ(page->GetContainer()->GetTemperature(), 20.0f);
    cChannelDelayWidget* first = TileOf(page, eChannelStripInput, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextWith(first, 9600), QStringLiteral("34.34 m"));
    EXPECT_TRUE(form->GetUnitsForm()->GetTemperatureField()->isEnabled());

    // Another screen chooses feet for the inputs.
    SetOnSettings([](cDelaySettings& s) { s.SetInputUnits(eDelayUnitsFeet); });
    EXPECT_EQ(TextWith(first, 4800), QStringLiteral("56.32 ft"));

    // A new input configuration: new editors, the units kept.
    mConfiguration.mInput.mPairIsStereo[0] = 1;
    mHolder->NewInputConfiguration();
    BuildLinks();
    cChannelDelayWidget* rebuilt = TileOf(page, eChannelStripInput, 0);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(page->GetContainer()->GetDelayUnits(), 2);
    EXPECT_EQ(TextWith(rebuilt, 9600), QStringLiteral("112.64 ft"));

    // Milliseconds: the temperature field is off, the mix list shows the mixes' units.
    SetOnSettings([](cDelaySettings& s) { s.SetInputUnits(eDelayUnitsMilliseconds); });
    EXPECT_FALSE(form->GetUnitsForm()->GetTemperatureField()->isEnabled());
    EXPECT_EQ(TextWith(rebuilt, 96), QStringLiteral("1.00 ms"));
    EXPECT_EQ(form->GetUnitsForm()->GetMixUnitsList()->GetSelectedItemText(), QStringLiteral("Feet (ft)"));
}

TEST_P(DelayTabs, MixPagesFollowTheSelectedMix)
{
    Select(eChannelStripMonoMatrix, 0);
    cMixDelayForm* mix = MakeMix();
    EXPECT_EQ(mix->objectName(), QStringLiteral("MixDelayForm"));
    EXPECT_EQ(mix->size(), QSize(At(790), At(560)));
    EXPECT_EQ(mix->GetTabWidget()->geometry(), QRect(At(10), At(10), At(790) - At(20), At(560) - At(20)));
    EXPECT_EQ(ShownPage(mix), P::PAGE_MATRIX) << "built while a matrix is selected";

    const char* names[] = {"GroupDelayForm", "AuxDelayForm", "MainsDelayForm", "MatrixDelayForm"};
    const char* labels[] = {"Group Delays", "Aux Delays", "Main Delays", "Matrix Delays"};
    for (int page = 0; page < P::PAGE_COUNT; ++page)
    {
        cChannelDelayForm* form = mix->GetPage(P::ePage(page));
        EXPECT_EQ(form->objectName(), QString::fromLatin1(names[page]));
        EXPECT_EQ(form->size(), QSize(At(790) - At(20), At(560) - At(60)));
        EXPECT_EQ(mix->GetTab(P::ePage(page))->GetLabel(), QString::fromLatin1(labels[page]));
        EXPECT_TRUE(form->GetChildForms().contains(mix->GetUnitsForm()));
    }
    EXPECT_EQ(mix->GetOptionsPopup()->mHelpKey, QStringLiteral("MixDelayOptions"));

    Show(mix);
    Select(eChannelStripStereoAux, 2);
    EXPECT_EQ(ShownPage(mix), P::PAGE_AUX);
    EXPECT_EQ(mix->GetActiveChildForm(), mix->GetPage(P::PAGE_AUX));
    cChannel* aux = Channel(eChannelStripStereoAux, 2);
    EXPECT_EQ(mix->GetCurrentChannel(), aux);

    // An FX send (no delays) and an input leave the page.
    Select(eChannelStripMonoFXSend, 0);
    Select(eChannelStripInput, 3);
    EXPECT_EQ(ShownPage(mix), P::PAGE_AUX);
    EXPECT_EQ(mix->GetCurrentChannel(), aux);

    // A main selected while the tab is hidden: shown next time.
    mix->AboutToHideForm();
    mix->hide();
    Select(eChannelStripMain, 0);
    EXPECT_EQ(ShownPage(mix), P::PAGE_MAIN);
    Show(mix);
    EXPECT_EQ(mix->GetActiveChildForm(), mix->GetPage(P::PAGE_MAIN));
    EXPECT_TRUE(mix->GetPage(P::PAGE_MAIN)->isVisible());

    // The options follow the shown page's permission.
    const QImage picture = Render(mix);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("MixDelayTab") + Suffix()));
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(158, 165, 255)));
    EXPECT_FALSE(DelaysWorld::HasColour(picture, QColor(194, 194, 194)));

    // The fixed-width look: one for both uses until reset.
    const sTabWidgetStyle* style = cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle();
    EXPECT_EQ(cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle(), style);
    // Every field of the look, in design units scaled.
    EXPECT_EQ(style->mTabKind, QStringLiteral("MAIN"));
    EXPECT_EQ(style->mFirstTabWord, QStringLiteral("NORMAL_TAB"));
    EXPECT_EQ(style->mLastTabWord, QStringLiteral("NORMAL_TAB"));
    EXPECT_EQ(style->mTabLength, At(130));
    EXPECT_EQ(style->mTabSpacing, At(6));
    EXPECT_EQ(style->mBarMargin, 0);
    EXPECT_EQ(style->mFreeLength, 0);
    EXPECT_EQ(style->mOrientation, 1);
    EXPECT_EQ(style->mPaneStyle, QStringLiteral("TAB_PANE_TRANSPARENT_BLUE_BORDER"));
    EXPECT_EQ(style->mPaneMargin, 0);
    // A new scale reaches the look only through a reset (the tab goes first).
    mMix.reset();
    cScreenScaling::SetScalingFactor(2.0);
    EXPECT_EQ(cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()->mTabLength, At(130));
    cTabWidgetStyles::Reset();
    EXPECT_EQ(cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()->mTabLength, 260);
    cScreenScaling::SetScalingFactor(Scale());
    cTabWidgetStyles::Reset();
}

TEST_P(DelayTabBehaviour, MixUnitsReachEveryPage)
{
    cMixDelayForm* mix = MakeMix();
    SetOnSettings([](cDelaySettings& s) {
        s.SetMixUnits(eDelayUnitsFeet);
        s.SetTemperature(27648);
    });
    for (int page = 0; page < P::PAGE_COUNT; ++page)
    {
        EXPECT_EQ(mix->GetPage(P::ePage(page))->GetContainer()->GetDelayUnits(), 2) << page;
        EXPECT_EQ(mix->GetPage(P::ePage(page))->GetContainer()->GetTemperature(), -20.0f) << page;
    }
    cChannelDelayWidget* main = TileOf(mix->GetPage(P::PAGE_MAIN), eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    // 9600 samples at -20 degrees: 0.1 s x 319.18 m/s x 3.28.
    EXPECT_EQ(TextWith(main, 9600), QStringLiteral("104.69 ft"));
}

// A link to an object nobody registers keeps the builder busy: the pages wait
// for it without blocking the GUI thread, and are rebuilt at the bound.
TEST_P(DelayTabBehaviour, ConfigurationChangeWaitsForTheBuilderWithoutBlocking)
{
    cMixDelayForm* mix = MakeMix();
    const QList<cChannelDelayWidget*> before = mix->GetPage(P::PAGE_AUX)->GetContainer()->GetDelayWidgets();
    ASSERT_FALSE(before.isEmpty());
    sParameterLinkingCommand link;
    std::strcpy(link.mSourcePath, "127.0.0.1/Never Registered Object");
    std::strcpy(link.mDestinationPath, cDelaySettings::cName);
    link.mSourceMethod = 4096;
    link.mDestinationMethod = 4096;
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AddLinkCommandToList(link, false);
    }
    ASSERT_TRUE(gSystemBuilder->IsBusy());

    cTraceCapture traces;
    QElapsedTimer timer;
    timer.start();
    mHolder->NewMixerConfiguration();
    // Short of the builder's idle limit, which a GUI thread that waited for it would sit out.
    EXPECT_LT(timer.elapsed(), cMixDelayForm::cBuilderIdleLimitMs) << "the GUI thread returned at once";
    Settle();
    EXPECT_EQ(mix->GetPage(P::PAGE_AUX)->GetContainer()->GetDelayWidgets(), before) << "not rebuilt while busy";
    // The bound passes with the builder still busy: rebuilt with a trace.
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return mix->GetPage(P::PAGE_AUX)->GetContainer()->GetDelayWidgets() != before;
        },
        int(cMixDelayForm::cBuilderIdleLimitMs) + cWaitBoundMs));
    EXPECT_TRUE(traces.Contains("mix delay pages timed out"));
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
}

// The options popup open on the input tab: its colour, its size and the
// units form drawn in it.
TEST_P(DelayTabs, TheOptionsPopupOpensInTheProcessingBlue)
{
    cInputDelayForm* form = MakeInput();
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(At(790), At(600)));
    holder.show();
    holder.AboutToShowForm();
    Settle();
    cFormContextMenu* menu = form->GetOptionsPopup();
    EXPECT_EQ(menu->GetSetupColouredWidget()->GetColour(), QColor(0, 0, 255, 190).darker(200));
    menu->Open();
    Settle();
    ASSERT_TRUE(menu->IsOpen());
    const QSize panel(int(std::lround(300 * Scale())), int(std::lround(300 * Scale())));
    EXPECT_EQ(menu->GetMenuPanel()->size(), panel);
    const QImage picture = holder.grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("InputDelayOptions") + Suffix()));
    const QRect area(menu->GetMenuPanel()->mapTo(&holder, QPoint(0, 0)), panel);
    EXPECT_TRUE(Gallery::HasContent(picture.copy(area)));
    // The form goes before its holder.
    holder.hide();
    mInput.reset();
}

// Where 300 design units do not come to a whole pixel, the input tab's
// options cut each side and the mix tab's take the nearest pixel. The
// factor is the one a stored size fraction gives: a float, 1.14 falling just
// below it, so that 300 units are 341.99... pixels.
class DelayPopupSizes : public DelayTabs
{
};

TEST_P(DelayPopupSizes, TheInputOptionsCutTheirSidesAndTheMixOptionsRoundThem)
{
    ASSERT_LT(300 * Scale(), 342.0);
    ASSERT_GT(300 * Scale(), 341.5);
    struct sCase
    {
        const char* mTab;
        std::function<cFormContextMenu*()> mPopup;
        QSize mPanel;
    };
    const sCase cases[] = {
        {"input", [this] { return MakeInput()->GetOptionsPopup(); }, QSize(341, 341)},
        {"mix", [this] { return MakeMix()->GetOptionsPopup(); }, QSize(342, 342)},
    };
    for (const sCase& c : cases)
    {
        cFormContextMenu* popup = c.mPopup();
        ASSERT_NE(popup, nullptr) << c.mTab;
        EXPECT_EQ(popup->GetMenuPanel()->size(), c.mPanel) << c.mTab;
    }
}

// The options need the delay permission of what they set: the input tab's
// the inputs' (14); the mix tab's that of the page shown (14 for the groups,
// 21 for the auxes, mains and matrices).
TEST_P(DelayTabBehaviour, OptionsAskForThePermissionOfTheShownDelays)
{
    DelaysWorld::cPermissions permissions;
    cUIServices services;
    services.SetUserPermissions(&permissions);
    auto host = std::make_unique<QWidget>();
    cUIServices::Attach(host.get(), &services);
    auto* input = new cInputDelayForm(mServices, host.get());
    auto* mix = new cMixDelayForm(mServices, host.get());
    BuildLinks();
    const auto blocked = [](cFormContextMenu* menu) { return !menu->GetNoPermissionText()->isHidden(); };

    permissions.Set(eUserPermissionMixDelay, false);
    EXPECT_FALSE(blocked(input->GetOptionsPopup()));
    EXPECT_FALSE(blocked(mix->GetOptionsPopup())) << "the group page";
    for (P::ePage page : {P::PAGE_AUX, P::PAGE_MAIN, P::PAGE_MATRIX})
    {
        mix->GetTabWidget()->RequestTabChange(mix->GetTab(page));
        Settle();
        EXPECT_TRUE(blocked(mix->GetOptionsPopup())) << page;
    }
    permissions.Set(eUserPermissionMixDelay, true);
    permissions.Set(eUserPermissionInputDelay, false);
    EXPECT_TRUE(blocked(input->GetOptionsPopup()));
    EXPECT_FALSE(blocked(mix->GetOptionsPopup())) << "the matrix page";
    mix->GetTabWidget()->RequestTabChange(mix->GetTab(P::PAGE_GROUP));
    Settle();
    EXPECT_TRUE(blocked(mix->GetOptionsPopup()));
    host.reset();
}

// On the processing screen, as the shell makes it, each delay tab's options
// tab follows the surface's Setup key: the pages are built where they find
// the screen's services.
TEST_P(DelayTabBehaviour, OnTheProcessingScreenTheOptionsTabFollowsTheSetupKey)
{
    using namespace ProcessingPages;
    cTouchScreenForms forms(mServices);
    std::unique_ptr<cProcessingForm> screen = ProcessingScreen(forms, {ePageInputDelay, ePageMixDelay});
    ASSERT_NE(screen, nullptr);
    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    struct sCase
    {
        eChannelStripType mType;
        cProcessingForm::eTab mTab;
        ePage mPage;
    };
    for (const sCase& c : {sCase{eChannelStripInput, cProcessingForm::eTabInputDelay, ePageInputDelay},
                           sCase{eChannelStripMonoAux, cProcessingForm::eTabMixDelay, ePageMixDelay}})
    {
        SCOPED_TRACE(Name(c.mPage).toStdString());
        screen->ChangeChannel(Channel(c.mType, 0));
        screen->GetTabWidget()->RequestTabChange(screen->GetTab(c.mTab));
        BuildLinks();
        Settle();
        cFormBase* page = screen->GetPage(c.mPage);
        ASSERT_NE(page, nullptr);
        auto* input = qobject_cast<cInputDelayForm*>(page);
        auto* mix = qobject_cast<cMixDelayForm*>(page);
        ASSERT_TRUE(input || mix);
        QWidget* tab = (input ? input->GetOptionsPopup() : mix->GetOptionsPopup())->GetSetupColouredWidget();
        EXPECT_FALSE(tab->isVisible()) << "setup key off";
        setup->SwitchState(true);
        EXPECT_TRUE(Until([&] { return tab->isVisible(); })) << "setup key on";
        setup->SwitchState(false);
        EXPECT_TRUE(Until([&] { return !tab->isVisible(); })) << "setup key off again";
    }
    screen.reset();
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Scales, DelayTabs, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, DelayTabBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(CutScale, DelayPopupSizes, ::testing::Values(double(1.14f)));
} // namespace
