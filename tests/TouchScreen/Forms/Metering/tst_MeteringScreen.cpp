// The "Meters" screen: its tab row, each view built once when its tab is
// first chosen, the help path through the active view; the RTA tab's peak
// band switch on the surface's own "Bank Switcher Manager"; the views'
// options tabs following the surface's setup key; every tab pictured at
// both scales; the clear tab pane drawing no picture.

#include "cMeteringWorldFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "cStriplessBankSwitcher.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cMoveRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "TouchScreen/Forms/Metering/cChannelMeteringForms.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringEditMenu.h"
#include "TouchScreen/Forms/Metering/cCustomMeteringForm.h"
#include "TouchScreen/Forms/Metering/cFXMeteringForm.h"
#include "TouchScreen/Forms/Metering/cMeteringSourceSelectMenu.h"
#include "TouchScreen/Forms/Metering/cParentMeteringForm.h"
#include "TouchScreen/Forms/Metering/cRTAForm.h"
#include "TouchScreen/Forms/Metering/MeteringForms.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cPeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidget.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>

#include <gtest/gtest.h>

namespace
{
// The signal generator's group as the program's maker builds it, standing
// in: it remembers its prefix and owner.
class cStandInSigGenGroup : public QWidget
{
public:
    cStandInSigGenGroup(QWidget* parent, QString prefix, cFormBase* owner)
        : QWidget(parent)
        , mPrefix(std::move(prefix))
        , mOwner(owner)
    {
        setObjectName(QStringLiteral("StandInSigGenGroup"));
        resize(400, 161);
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(40, 90, 40));
        setPalette(palette);
    }
    QString mPrefix;
    cFormBase* mOwner;
};

class MeteringScreenTest : public cMeteringWorldFixture
{
protected:
    void SetUp() override
    {
        cMeteringWorldFixture::SetUp();
        mServices.SetSigGenGroupMaker([](QWidget* parent, const QString& prefix, cFormBase* owner) {
            return new cStandInSigGenGroup(parent, prefix, owner);
        });
    }
    void TearDown() override
    {
        cMeteringWorldFixture::TearDown();
        mServices.SetSigGenGroupMaker({});
    }
    // The surface's own manager on a fresh store; it goes after the form.
    void MakeBankSwitcherManager()
    {
        mBankSwitcher = std::make_unique<cStriplessBankSwitcher>(mDir.filePath("Surface.sram"));
        Pump();
        mBeforeHolderGoes = [this] {
            delete mShownForm.data();
            delete mFormHolder.data();
            mProbe.reset();
            mBankSwitcher.reset();
            Pump();
        };
    }
    cParentMeteringForm* ShowScreen() { return Show(new cParentMeteringForm(mServices, nullptr), QSize(790, 600)); }
    void Choose(cParentMeteringForm* screen, cTab* tab)
    {
        screen->GetTabWidget()->RequestTabChange(tab);
        Settle();
        ASSERT_TRUE(BuilderIdle());
    }
    QTemporaryDir mDir;
    std::unique_ptr<cStriplessBankSwitcher> mBankSwitcher;

    // A view's options tab covers the view: it stands there only while the
    // surface's setup key is on. Key off, the view's control takes the
    // touch; key on, a touch on the tab opens the panel with its content,
    // taking the touch screen's setup access, and a touch outside closes
    // it and gives the access back; key off again, the tab goes.
    void ExpectTheOptionsTabFollowsTheSetupKey(cFormBase* view, cFormContextMenu* menu, QWidget* control,
                                               QWidget* content)
    {
        cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
        ASSERT_NE(setup, nullptr);
        QWidget* tab = menu->GetSetupColouredWidget();
        ASSERT_NE(tab, nullptr);
        const QPoint at = control->mapTo(view, control->rect().center());
        const auto tabTakes = [&] {
            QWidget* hit = view->childAt(at);
            return hit == tab || tab->isAncestorOf(hit);
        };
        EXPECT_FALSE(tab->isVisible()) << "setup key off";
        EXPECT_FALSE(tabTakes()) << "the view's own control takes the touch";

        setup->SwitchState(true);
        ASSERT_TRUE(PumpUntil([&] { return tab->isVisible(); })) << "setup key on";
        EXPECT_TRUE(tabTakes());
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        ASSERT_TRUE(menu->IsOpen());
        EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::FORM_CONTEXT_MENU_SETUP_MODE);
        EXPECT_TRUE(content->isVisible());
        menu->ExternalCloseRequest(QPoint(1, 1));
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_EQ(setup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);

        setup->SwitchState(true);
        ASSERT_TRUE(PumpUntil([&] { return tab->isVisible(); }));
        setup->SwitchState(false);
        EXPECT_TRUE(PumpUntil([&] { return !tab->isVisible(); })) << "setup key off again";
        EXPECT_FALSE(tabTakes());
    }

    static QStringList Labels(cParentMeteringForm* screen)
    {
        QStringList labels;
        for (cTab* tab : screen->GetTabGroup()->GetTabs())
            labels << tab->GetLabel();
        return labels;
    }
};

// What the screen does whatever the scale (the order its views are built
// in, where it makes them): at the design scale only.
class MeteringScreenTestAtDesignScale : public MeteringScreenTest
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, MeteringScreenTestAtDesignScale, ::testing::Values(1.0));

TEST_P(MeteringScreenTestAtDesignScale, TabsInOrder_EachViewBuiltOnceOnFirstChoice_HelpFollowsTheView)
{
    cParentMeteringForm* screen = ShowScreen();
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(Labels(screen), (QStringList{"Inputs", "FX", "Mix", "User" + nbsp + "1", "User" + nbsp + "2",
                                           "User" + nbsp + "3", "User" + nbsp + "4", "RTA"}));
    // Only the input view exists at first.
    EXPECT_NE(screen->GetInputMeteringForm(), nullptr);
    EXPECT_EQ(screen->GetFXMeteringForm(), nullptr);
    EXPECT_EQ(screen->GetMixMeteringForm(), nullptr);
    EXPECT_EQ(screen->GetRTAForm(), nullptr);
    for (int i = 0; i < cParentMeteringForm::cCustomViews; ++i)
        EXPECT_EQ(screen->GetCustomMeteringForm(i), nullptr);
    EXPECT_EQ(screen->GetActiveChildForm(), screen->GetInputMeteringForm());

    Choose(screen, screen->GetFXTab());
    cFXMeteringForm* fx = screen->GetFXMeteringForm();
    ASSERT_NE(fx, nullptr);
    Choose(screen, screen->GetInputsTab());
    Choose(screen, screen->GetFXTab());
    EXPECT_EQ(screen->GetFXMeteringForm(), fx);
    EXPECT_EQ(std::count(screen->GetChildForms().begin(), screen->GetChildForms().end(), fx), 1);
    EXPECT_EQ(screen->GetActiveChildForm(), fx);

    Choose(screen, screen->GetCustomTab(2));
    cCustomMeteringForm* user3 = screen->GetCustomMeteringForm(2);
    ASSERT_NE(user3, nullptr);
    EXPECT_EQ(user3->GetCustomViewIndex(), 2);
    EXPECT_EQ(user3->GetFullParentName(0, 0).left(17), QStringLiteral("Metering Screen, "));
    EXPECT_EQ(user3->findChildren<cCustomMeteringEditMenu*>().size() +
                      (user3->GetEditMenu() && user3->GetEditMenu()->parent() != user3 ? 1 : 0) >=
                  1,
              true);

    // Help: the screen's tag, then the view's.
    Choose(screen, screen->GetMixTab());
    EXPECT_EQ(screen->mHelpKey, QStringLiteral("Meters"));
    ASSERT_NE(screen->GetLinkedChild(), nullptr);
    EXPECT_EQ(screen->GetLinkedChild()->mHelpKey, QStringLiteral("MixMeters"));

    // Taken down while shown, its user views with it.
    delete screen;
    Settle();
    EXPECT_TRUE(mShownForm.isNull());
}

TEST_P(MeteringScreenTest, RTAForm_PeakBandSwitchOnTheSurfacesFlag_SigGenGroupPlaced)
{
    MakeBankSwitcherManager();
    auto* rta = Show(new cRTAForm(mServices, nullptr));
    // A fresh store shows the peak band.
    ASSERT_TRUE(PumpUntil([&] { return rta->GetPeakBandSwitch()->GetStateProperty() == 1; }));
    EXPECT_EQ(rta->GetRTAWidget()->Bands(), 31);
    auto* group = dynamic_cast<cStandInSigGenGroup*>(rta->GetSigGenSettings());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->mPrefix, QStringLiteral("MeteringScreen"));
    EXPECT_EQ(group->mOwner, rta);
    EXPECT_EQ(group->x(), Rounded(190));
    // The options panel's tab in its own colour, the peak band switch under
    // its label in its place.
    EXPECT_EQ(rta->GetOptionsPanel()->GetSetupColouredWidget()->GetColour(), QColor(0, 0, 255, 190).darker(200));
    EXPECT_EQ(rta->GetOptionsPanel()->GetMenuPanel()->size(), QSize(Rounded(150), Rounded(150)));
    EXPECT_EQ(rta->GetPeakBandSwitch()->size(), QSize(Rounded(55), Rounded(30)));
    auto* label = qobject_cast<cLabeledComponent*>(rta->GetPeakBandSwitch()->parentWidget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), cZEMScreenScaling::GetScaledGeometry(30, 52, 90, 90));
    QStringList texts;
    for (const cTextDisplay* text : label->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        texts << text->GetText();
    EXPECT_EQ(texts, QStringList{"Show\nPeak Band"});

    // Off here: the surface's flag goes off, and back on from elsewhere.
    const UWORD method = UWORD(PARAMETER_BASE + BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND);
    cProbeObject& probe = Listen(BankSwitcherManagerProtocol::cName, {method});
    rta->GetPeakBandSwitch()->SetState(0);
    ASSERT_TRUE(PumpUntil([&] { return !Heard(probe, method).empty(); }));
    EXPECT_EQ(Heard(probe, method).back(), 0);
    PostByte(BankSwitcherManagerProtocol::cName, method, 1);
    ASSERT_TRUE(PumpUntil([&] { return rta->GetPeakBandSwitch()->GetStateProperty() == 1; }));
}

// The input and mix views' "Metering Source Options" hold the source lists.
TEST_P(MeteringScreenTest, TheMeteringSourceOptionsTabStandsWhileTheSetupKeyIsOn_AndATouchOpensTheSourceLists)
{
    cParentMeteringForm* screen = ShowScreen();
    for (cTab* tab : {screen->GetInputsTab(), screen->GetMixTab()})
    {
        SCOPED_TRACE(tab->GetLabel().toStdString());
        Choose(screen, tab);
        auto* view = dynamic_cast<cChannelMeteringFormBase*>(screen->GetActiveChildForm());
        ASSERT_NE(view, nullptr);
        ExpectTheOptionsTabFollowsTheSetupKey(view, view->GetSetupPanel(), view->GetScrollArea(),
                                              view->GetSourceSelectMenu());
    }
}

// The RTA view's "RTA Options" hold the peak band switch; the signal
// generator's settings take the touches while the key is off.
TEST_P(MeteringScreenTest, TheRTAOptionsTabStandsWhileTheSetupKeyIsOn_AndATouchOpensThePeakBandSwitch)
{
    cParentMeteringForm* screen = ShowScreen();
    Choose(screen, screen->GetRTATab());
    cRTAForm* rta = screen->GetRTAForm();
    ASSERT_NE(rta, nullptr);
    ExpectTheOptionsTabFollowsTheSetupKey(rta, rta->GetOptionsPanel(), rta->GetSigGenSettings(),
                                          rta->GetPeakBandSwitch());
}

// The analyser keeps its own scaled size on the RTA view, so its panel
// shows every band up to "20k", left and right.
TEST_P(MeteringScreenTest, TheRTAViewShowsTheAnalyserAtItsSizeWithEveryBandInsideItsPanel)
{
    cParentMeteringForm* screen = ShowScreen();
    Choose(screen, screen->GetRTATab());
    cRTAForm* rta = screen->GetRTAForm();
    ASSERT_NE(rta, nullptr);
    cRTAWidget* analyser = rta->GetRTAWidget();
    const double scale = GetParam();
    EXPECT_EQ(analyser->Panel()->size(), QSize(int(701 * scale), int(235 * scale)));
    QWidget* panel = analyser->parentWidget();
    const QRect inside = panel->rect();
    for (int band = 0; band < analyser->Bands(); ++band)
        for (QWidget* meter :
             {static_cast<QWidget*>(analyser->LeftMeter(band)), static_cast<QWidget*>(analyser->RightMeter(band))})
        {
            const QRect at(meter->mapTo(panel, QPoint(0, 0)), meter->size());
            EXPECT_TRUE(inside.contains(at)) << "band " << band << " at " << at.x() << ", " << at.y();
        }
}

TEST_P(MeteringScreenTest, EveryTabPictured)
{
    cParentMeteringForm* screen = ShowScreen();

    mHolder->GetCustomMeteringManagerClient()->NewCustomMeteringSet(
        {{sChannelStripKey(eChannelStripInput, 0), sChannelStripKey(), sChannelStripKey(eChannelStripInput, 1)},
         {sChannelStripKey(eChannelStripMonoAux, 0)}},
        0);
    Settle();
    const std::vector<std::pair<cTab*, QString>> tabs = {
        {screen->GetInputsTab(), "Inputs"}, {screen->GetFXTab(), "FX"},         {screen->GetMixTab(), "Mix"},
        {screen->GetCustomTab(0), "User1"}, {screen->GetCustomTab(1), "User2"}, {screen->GetRTATab(), "RTA"},
    };
    for (const auto& tab : tabs)
    {
        Choose(screen, tab.first);
        ASSERT_TRUE(PumpUntil([&] {
            auto* user = dynamic_cast<cCustomMeteringForm*>(screen->GetActiveChildForm());
            return user == nullptr || !user->RebuildPending();
        }));
        Settle();
        const QImage picture = screen->grab().toImage();
        EXPECT_EQ(picture.size(), QSize(At(790), At(600)));
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("MeteringGallery"),
                                  QStringLiteral("Meters%1%2").arg(tab.second, Suffix())));
        // The view fills the pane below the title and tab row.
        QWidget* view = screen->GetActiveChildForm();
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->isVisible()) << tab.second.toStdString();
        EXPECT_GE(view->mapTo(screen, QPoint(0, 0)).y(), At(36)) << tab.second.toStdString();
    }
}

// Each view is made in the pane's page stack and stays there: moved into
// it after it was built, the view had every widget under the screen's
// style sheet styled again (the input meters' strips some 100 ms, all of
// it holding the GUI thread while the screen was built ahead).
TEST_P(MeteringScreenTestAtDesignScale, EachViewIsMadeWhereThePaneKeepsItsPages_NeverMovedThere)
{
    cParentMeteringForm* screen = nullptr;
    {
        const cMoveRecorder moves(
            {"cInputMeteringForm", "cFXMeteringForm", "cMixMeteringForm", "cCustomMeteringForm", "cRTAForm"});
        screen = ShowScreen();
        for (cTab* tab : {screen->GetFXTab(), screen->GetMixTab(), screen->GetCustomTab(0), screen->GetRTATab()})
            Choose(screen, tab);
        EXPECT_TRUE(moves.mMoved.isEmpty()) << "moved after they were built: " << moves.Moved();
    }
    QWidget* const pages = screen->GetTabWidget()->GetPageStack();
    ASSERT_NE(pages, nullptr);
    for (QWidget* view : std::initializer_list<QWidget*>{screen->GetInputMeteringForm(), screen->GetFXMeteringForm(),
                                                         screen->GetMixMeteringForm(), screen->GetCustomMeteringForm(0),
                                                         screen->GetRTAForm()})
    {
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->parentWidget(), pages) << view->metaObject()->className();
    }
}

// Built ahead, the input view makes a row of strips at the step that builds
// the screen and the rows in view at later steps, or all of those that are
// left before its screen shows, and looks as the screen built at once does;
// the rows below the view come once it has shown: then it holds the same
// strips, in the same order, and still looks the same.
TEST_P(MeteringScreenTest, BuiltAhead_TheInputViewMakesARowOfStripsAStep_TheRowsInViewBeforeItShows_LookingTheSame)
{
    const auto stripNames = [](cParentMeteringForm* screen) {
        QStringList names;
        for (const QWidget* strip : screen->GetInputMeteringForm()->findChildren<cChannelStripWithMeters*>())
            names << strip->objectName();
        return names;
    };
    cParentMeteringForm* atOnce = ShowScreen();
    const QStringList names = stripNames(atOnce);
    ASSERT_GT(names.size(), cInputMeteringForm::cStripsPerStep);
    const QImage atOncePicture = atOnce->grab().toImage();
    delete mFormHolder.data();
    Settle();

    cParentMeteringForm* ahead = nullptr;
    int afterItsStep = -1;
    cScreensAhead steps(
        nullptr, {TFT_STATE_METERS},
        [&](eTFTSwitchStates) {
            if (ahead)
                return false;
            ahead = new cParentMeteringForm(mServices, nullptr);
            afterItsStep = stripNames(ahead).size();
            return true;
        },
        [](eTFTSwitchStates) -> cFormHolder* { return nullptr; }, &mWindowLayer.mWindow, []() { return false; });
    steps.SetQuietMs(0);
    steps.Start();
    ASSERT_TRUE(PumpUntil([&] { return ahead != nullptr; }));
    EXPECT_EQ(afterItsStep, cInputMeteringForm::cStripsPerStep);
    cScreensAhead::FinishInside(ahead);
    const int inView = cInputMeteringForm::cRowsInView * cInputMeteringForm::cStripsPerStep;
    ASSERT_GT(names.size(), inView) << "the test world's inputs fill more rows than the view";
    EXPECT_EQ(stripNames(ahead), names.mid(0, inView));
    Show(ahead);
    EXPECT_EQ(ahead->grab().toImage(), atOncePicture);
    EXPECT_TRUE(PumpUntil([&] { return stripNames(ahead).size() == names.size(); }));
    EXPECT_EQ(stripNames(ahead), names);
    EXPECT_EQ(ahead->GetInputMeteringForm()->GetStripsMade(), ahead->GetInputMeteringForm()->GetStripCount());
    EXPECT_EQ(ahead->grab().toImage(), atOncePicture);
    EXPECT_TRUE(PumpUntil([&] { return steps.IsDone(); }));
}

// The screen as the program's forms maker builds it: a mono input's strip
// holds its one meter, a pair's both, the right one shown and named.
TEST_P(MeteringScreenTest, MadeByTheFormsMaker_AMonoStripHoldsOneMeter_APairTwo)
{
    cTouchScreenForms forms(mServices);
    RegisterMeteringForms(forms);
    auto* screen =
        qobject_cast<cParentMeteringForm*>(forms.Make(QString::fromLatin1(ShellForms::cParentMeteringForm), nullptr));
    ASSERT_NE(screen, nullptr);
    Show(screen);
    const QList<cChannelStripWithMeters*> strips =
        screen->GetInputMeteringForm()->findChildren<cChannelStripWithMeters*>();
    int mono = 0;
    int pairs = 0;
    for (int i = 0; i < strips.size(); ++i)
    {
        cStereoReadyMeterContainer* meter = strips[i]->GetMainMeter();
        ASSERT_NE(meter, nullptr);
        const QList<cMeterWidget*> meters = meter->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const bool stereo = strips[i]->GetShownChannel()->IsStereo();
        EXPECT_EQ(meter->mStereo, stereo) << i;
        if (!stereo)
        {
            ++mono;
            EXPECT_EQ(meters.size(), 1) << i;
            EXPECT_EQ(meter->mSecondMeter, nullptr) << i;
            continue;
        }
        ++pairs;
        ASSERT_EQ(meters.size(), 2) << i;
        ASSERT_NE(meter->mSecondMeter, nullptr) << i;
        EXPECT_TRUE(meter->mSecondMeter->isVisible()) << i;
        EXPECT_TRUE(meter->mSecondMeter->objectName().startsWith(QLatin1String("ChannelStripRightMeter"))) << i;
        EXPECT_EQ(meter->mSecondMeter->geometry().right(), meter->width() - 1) << i;
    }
    EXPECT_GT(mono, 0);
    EXPECT_GT(pairs, 0);

    // A mono strip whose channel becomes a pair makes its right meter then,
    // named as the strip names its meters, with its driver.
    for (cChannelStripWithMeters* strip : strips)
    {
        if (strip->GetMainMeter()->mStereo)
            continue;
        strip->GetMainMeterDriver()->SetStereo(true);
        cMeterWidget* right = strip->GetMainMeter()->mSecondMeter;
        ASSERT_NE(right, nullptr);
        EXPECT_TRUE(right->isVisible());
        EXPECT_TRUE(right->objectName().startsWith(QLatin1String("ChannelStripRightMeter")))
            << right->objectName().toStdString();
        ASSERT_NE(strip->GetMainMeterDriver()->GetRightDriver(), nullptr);
        EXPECT_EQ(QString::fromLatin1(strip->GetMainMeterDriver()->GetRightDriver()->GetObjectName()).right(4),
                  QStringLiteral("R Ch"));
        break;
    }
}

// The screen's tab pane is clear (its tab style's pane has neither body nor
// border): shown and drawn, it asks for no picture, the size of the whole
// pane, that the graphics cache would keep; the picture it would have had
// is clear to the last pixel, so the screen looks the same.
TEST_P(MeteringScreenTest, ItsClearTabPaneDrawsNoPicture)
{
    cGraphicsFactory* graphics = cGraphicsFactory::Instance();
    graphics->ClearCache();
    cParentMeteringForm* screen = ShowScreen();
    cTabPane* pane = screen->GetTabWidget()->GetPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_TRUE(Gallery::HasContent(screen->grab().toImage()));
    EXPECT_TRUE(pane->GetBackgroundPicture().isNull());
    for (const char* orientation : {" Horizontal", " Vertical"})
    {
        const QString style = QStringLiteral("TRANSPARENT") + QLatin1String(orientation);
        EXPECT_TRUE(graphics->GetPixmapByKey(pane->size(), style).isNull()) << orientation;
        const QImage clear = graphics->GetTabPane(pane->size(), style).toImage();
        ASSERT_EQ(clear.size(), pane->size());
        bool anyShown = false;
        for (int y = 0; y < clear.height() && !anyShown; ++y)
            for (int x = 0; x < clear.width() && !anyShown; ++x)
                anyShown = qAlpha(clear.pixel(x, y)) != 0;
        EXPECT_FALSE(anyShown) << orientation;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, MeteringScreenTest, ::testing::Values(1.0, 1.5));
} // namespace
