// The Control tabs' spills and surface preferences forms: the link tables
// they ask for, then on the surface's real bank switcher manager (a two-bank
// model) with a touch-screen bank model of its own: the controls following
// the manager both ways, bank switches only in "Manual", layer links sent on
// the next tick and a pump-thread report moving a switch without a send.

#include "../cFormsWorldFixture.h"
#include "DesignedLayout.h"

#include "Surface/Core/BankManagerTestSupport.h"
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Forms/Setup/Control/cCustomRotarySelectWidget.h"
#include "TouchScreen/Forms/Setup/Control/cSpillsSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/cSurfacePreferencesForm.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

#include <thread>

namespace SpillsAndPreferencesTest
{
namespace BSMP = BankSwitcherManagerProtocol;

// The surface's side: a bank switcher manager on offline boards, built
// without a router of its own (the world's serves).
class cSurfaceBanks : public cBankManagerFixture
{
public:
    // GoogleTest leaves TestBody pure virtual, so this empty body lets the fixture be built as an
    // ordinary member of another fixture instead of being run as a test.
    void TestBody() override {}
    cBankSwitcherManager& Make(const cSurfaceHardwareDiscoveryBase& hardware)
    {
        MakeStripBoards(5);
        cBankSwitcherManager::sBankLayout banks[cBankSwitcherManager::cNumberOfBanks];
        // The layout comes from the same hardware description that the touch-screen model is
        // given, so both sides agree on bank names, strip counts and offsets. Every bank index
        // gets a row, including one that the model leaves out.
        for (int bank = 0; bank < cBankSwitcherManager::cNumberOfBanks; ++bank)
        {
            banks[bank].mName = hardware.GetBankSwitcherName(eBank(bank));
            banks[bank].mStrips = hardware.GetNumberOfStripsForBank(eBank(bank));
            banks[bank].mOffset = hardware.GetStripOffsetForBank(eBank(bank));
        }
        MakeManager(banks, 0x4000);
        // The enquiry is completed by hand, with a null channel mapper discovery, since no real
        // discovery runs in this world.
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        return *mManager;
    }
    // Makes the teardown step callable from outside, because ControlForms has to choose the moment
    // at which the manager goes.
    void Drop() { DropManager(); }
};

// Holds both ends of the link. A test that only looks at the forms makes mUI alone; one that
// checks what reaches the surface calls BuildSurface first. mManager stays null until then.
class ControlForms : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(770, 502); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // The value lists the program makes at its start (the boxes' texts).
        cProjectUIUtility::Init();
        // Must be set before BuildSurface or a cUIBankSwitcherManager reads mHardware, as the
        // banks of both are taken from it.
        mHardware.SetUnitType(eUnitTypeZEM120Surface);
    }
    void TearDown() override
    {
        // The forms go first because they were given the raw pointer held by mUI. A form that a
        // test has already deleted, or never made, leaves its QPointer null, and deleting null
        // does nothing. The surface's manager goes only after the touch-screen model is gone and
        // its last messages are pumped.
        delete mSpills.data();
        delete mPrefs.data();
        mUI.reset();
        Pump();
        mSurface.Drop();
        cProjectUIUtility::CleanUp();
        cFormsWorldFixture::TearDown();
    }
    // The surface's manager and the touch screen's bank model, linked.
    void BuildSurface()
    {
        // mSurface keeps the manager; mManager is only a borrowed pointer to it. The manager is
        // made, pumped and ticked before the touch-screen model appears, so the model finds a
        // running partner to link to.
        mManager = &mSurface.Make(mHardware);
        Pump();
        Tick();
        mUI = std::make_unique<cUIBankSwitcherManager>("Forms UI Bank Switcher Manager", &mHardware, "");
        Pump();
        Tick();
    }
    // Being a template, it hands back the concrete form type, which MakeSpills and MakePrefs store
    // in their QPointers. Pumping after show lets the links asked for in the form's constructor be
    // answered before the test looks at any control.
    template<typename Form>
    Form* Host(Form* form)
    {
        form->setParent(mForm);
        mForm->AddChildForm(form);
        form->show();
        Pump();
        Settle();
        return form;
    }
    // mUI must already exist, otherwise the form is handed a null model. Each test therefore makes
    // mUI, directly or through BuildSurface, before its first form.
    cSpillsSetupForm* MakeSpills() { return mSpills = Host(new cSpillsSetupForm(mServices, nullptr, mUI.get())); }
    cSurfacePreferencesForm* MakePrefs(eUnitType type)
    {
        return mPrefs = Host(new cSurfacePreferencesForm(mServices, nullptr, type, mUI.get()));
    }
    // Sets a manager parameter as another of its subscribers would.
    void SetOnManager(UWORD method, UBYTE value)
    {
        // The message goes to the manager's own handle and not through the form, so whatever the
        // form shows afterwards has come back over its links. The value is one byte, for example 1
        // for "Manual" with the spill layout method.
        Post(mManager->GetHandle(), method, &value, 1);
        Pump();
        Settle();
    }
    // Each poll pumps messages, ticks the timers and runs Qt's events before it evaluates the
    // condition. At least one full round has therefore passed even when the condition holds at
    // once, which the checks that nothing was sent rely on.
    bool Until(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            Tick();
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // Sends a real press and release to the middle of the widget. It calls no Tick itself, so a
    // test can still look at the state between a click and the send that waits for the next tick.
    static void Click(QWidget* widget)
    {
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
        Pump();
        Settle();
    }
    // The recorded links, as "driver method -> manager method".
    static QStringList Links(const cLinkCommandRecorder& recorder)
    {
        // The order of recording is kept, so comparing the result with an expected list also
        // catches a missing, repeated or reordered link.
        QStringList links;
        for (const std::string& line : recorder.Lines())
            links << QString::fromStdString(line);
        return links;
    }

    // Declared before mUI, which holds a pointer to it: members are destroyed in reverse order, so
    // the description outlives the model.
    cSurfaceHardwareDiscoveryBase mHardware;
    cSurfaceBanks mSurface;
    cBankSwitcherManager* mManager = nullptr;
    std::unique_ptr<cUIBankSwitcherManager> mUI;
    // QPointers turn null when the form is deleted elsewhere, so TearDown cannot delete one twice.
    QPointer<cSpillsSetupForm> mSpills;
    QPointer<cSurfacePreferencesForm> mPrefs;
};

TEST_P(ControlForms, TheFormsAskForTheirLinksToTheBankSwitcherManager)
{
    // No surface is built here: the link commands are recorded as they are asked for, and nobody
    // needs to answer them.
    mUI = std::make_unique<cUIBankSwitcherManager>("Forms UI Bank Switcher Manager", &mHardware, "");
    {
        // The recorder has to be in place before the form is made, because the links are asked for
        // while the form is being set up. Its own scope keeps the second form's links out of this
        // list.
        cLinkCommandRecorder recorder;
        MakeSpills();
        // The two-bank model's second bank is bank 2: 4123 + 2.
        const char* const tail = " 0x1000 sync 1 remove 0 bidirectional 1";
        // Bank 0 uses 4123, which is 0x101B, and bank 2 uses 4125, which is 0x101D. The switch
        // called Bank2 must therefore skip 0x101C, the method of the middle bank that this model
        // lacks.
        QStringList expected;
        for (const char* link :
             {"0x1019 -> Spills Setup Form Spill Order Select", "0x101A -> Spills Setup Form Spill Layout Select",
              "0x101B -> Spills Setup Form Bank1 Switch", "0x101D -> Spills Setup Form Bank2 Switch",
              "0x1018 -> Spills Setup Form Spill Active Switch"})
            expected << QStringLiteral("Bank Switcher Manager %1%2").arg(QLatin1String(link), QLatin1String(tail));
        EXPECT_EQ(Links(recorder), expected);
    }
    // Bank indices run to 2 although only two banks exist, so the count cannot be taken from the
    // highest index.
    EXPECT_EQ(mSpills->GetNumberOfBanks(), 2);
    {
        cLinkCommandRecorder recorder;
        MakePrefs(eUnitTypeZEM120Surface);
        EXPECT_EQ(Links(recorder),
                  (QStringList{"Bank Switcher Manager 0x1011 -> Surface Prefs Display Parameter On LCD Switch 0x1000 "
                               "sync 1 remove 0 bidirectional 1",
                               "Bank Switcher Manager 0x1013 -> Surface Prefs No Sends On Faders Switch 0x1000 sync 1 "
                               "remove 0 bidirectional 1"}));
    }
}

TEST_P(ControlForms, SpillControlsFollowTheManagerAndBankSwitchesShowOnlyInManual)
{
    BuildSurface();
    MakeSpills();
    // Index 0 is "Auto", in which no bank switch shows. isVisibleTo asks whether a switch would
    // show if the form did, so the result does not depend on the windows around the form.
    EXPECT_EQ(mSpills->GetLayoutList()->CurrentIndex(), 0);
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_FALSE(mSpills->GetBankSwitch(bank)->isVisibleTo(mSpills)) << bank;

    // Another form sets "Manual": the banks of the model appear.
    SetOnManager(BSMP::Method(BSMP::P_SPILL_LAYOUT), 1);
    // The message travels from the manager through the link to the form's list, so the index is
    // waited for. The visibility checks below would mean nothing without it, hence the ASSERT.
    ASSERT_TRUE(Until([&] { return mSpills->GetLayoutList()->CurrentIndex() == 1; }));
    EXPECT_TRUE(mSpills->GetBankSwitch(0)->isVisibleTo(mSpills));
    EXPECT_TRUE(mSpills->GetBankSwitch(1)->isVisibleTo(mSpills));
    EXPECT_FALSE(mSpills->GetBankSwitch(2)->isVisibleTo(mSpills));

    // "Bank 2" is the model's second bank, bank 2; the switch shows its flag.
    const auto& settings = mManager->GetSettings();
    // settings is a reference and keeps following the manager, while these two copies hold the
    // values from before the click. Comparing with them keeps the test free of the manager's
    // starting values.
    const bool bank1 = settings.GetSpillBank(1);
    const bool bank2 = settings.GetSpillBank(2);
    EXPECT_EQ(mSpills->GetBankSwitch(1)->GetStateProperty(), bank2 ? 1u : 0u);
    Click(mSpills->GetBankSwitch(1));
    EXPECT_TRUE(Until([&] { return settings.GetSpillBank(2) != bank2; }));
    // Bank 1 must not have moved. A form that used the switch's index as the bank number would
    // flip bank 1 here instead of bank 2.
    EXPECT_EQ(settings.GetSpillBank(1), bank1);
    const bool active = settings.GetSpillMode();
    Click(mSpills->GetActiveSwitch());
    EXPECT_TRUE(Until([&] { return settings.GetSpillMode() != active; }));

    // The order the other way: the form's list sets the manager.
    mSpills->GetOrderList()->SetCurrentIndex(1);
    // Index 1 of the order list arrives in the manager as order 1, with no conversion in between.
    EXPECT_TRUE(Until([&] { return int(mManager->GetSettings().GetSpillOrder()) == 1; }));
    SetOnManager(BSMP::Method(BSMP::P_SPILL_LAYOUT), 0);
    ASSERT_TRUE(Until([&] { return mSpills->GetLayoutList()->CurrentIndex() == 0; }));
    EXPECT_FALSE(mSpills->GetBankSwitch(0)->isVisibleTo(mSpills));
}

TEST_P(ControlForms, TheBankLinkSwitchesFollowTheSurfaceModel)
{
    mUI = std::make_unique<cUIBankSwitcherManager>("Forms UI Bank Switcher Manager", &mHardware, "");
    // One row per surface model: whether the layer link panel shows, whether the middle switch
    // does, and the text of the right switch. With two banks the middle switch is hidden and the
    // right one, still index 2, reads "Bank 2"; with three it reads "Bank 3".
    struct sCase
    {
        eUnitType mType;
        bool mPanel, mMiddle;
        const char* mRight;
    } const cases[] = {{eUnitType(8), true, false, "Bank 2"},  {eUnitType(9), true, true, "Bank 3"},
                       {eUnitType(10), true, true, "Bank 3"},  {eUnitType(11), false, false, ""},
                       {eUnitType(12), true, false, "Bank 2"}, {eUnitType(13), true, false, "Bank 2"}};
    for (const sCase& c : cases)
    {
        // Adds the unit type to each failure message, since all rows share the same checks.
        SCOPED_TRACE(int(c.mType));
        MakePrefs(c.mType);
        EXPECT_EQ(mPrefs->GetLayerLinkPanel()->isVisibleTo(mPrefs), c.mPanel);
        // Type 11 has no panel, so the switches inside it are not looked at.
        if (c.mPanel)
        {
            EXPECT_EQ(mPrefs->GetBankLinkSwitch(1)->isVisibleTo(mPrefs), c.mMiddle);
            EXPECT_EQ(mPrefs->GetBankLinkSwitch(0)->GetLabelText(), "Bank 1");
            if (c.mMiddle)
                EXPECT_EQ(mPrefs->GetBankLinkSwitch(1)->GetLabelText(), "Bank 2");
            EXPECT_EQ(mPrefs->GetBankLinkSwitch(2)->GetLabelText(), QLatin1String(c.mRight));
        }
        // Deleted before the next round, because MakePrefs overwrites mPrefs and the old form
        // would then stay in mForm beyond the reach of TearDown.
        delete mPrefs.data();
    }
    cTraceCapture trace;
    // A unit type that the form has no case for is traced, and the form still comes up with its
    // middle switch visible.
    MakePrefs(eUnitTypeGristoTarvex);
    EXPECT_TRUE(trace.Contains("Unhandled unit type"));
    EXPECT_TRUE(mPrefs->GetBankLinkSwitch(1)->isVisibleTo(mPrefs));
    // The switches cover banks 0 to 2, so 3 is the first number past the end. It has to be traced
    // and must not reach a switch.
    mPrefs->LayerLinkChanged(3, true);
    EXPECT_TRUE(trace.Contains("Unknown bank 3"));
}

TEST_P(ControlForms, PreferencesShowTheSurfaceAndLayerLinksGoOutOnTheNextTick)
{
    BuildSurface();
    // Set before the form exists, so the switch can only learn the value from the first report
    // over its new link.
    SetOnManager(BSMP::Method(BSMP::P_DISPLAY_VALUES), 1);
    ASSERT_TRUE(mManager->GetSettings().GetDisplayParameterValues());
    MakePrefs(eUnitTypeZEM120Surface);
    // Shown at once, without a press.
    EXPECT_TRUE(Until([&] { return mPrefs->GetParameterOnLCDSwitch()->GetStateProperty() == 1; }));
    EXPECT_EQ(mPrefs->GetNoSendsOnFadersSwitch()->GetStateProperty(), 0u);
    Click(mPrefs->GetNoSendsOnFadersSwitch());
    EXPECT_TRUE(Until([&] { return mManager->GetSettings().GetNoSendsOnFaders(); }));

    // The right switch links bank 2, sent on the model's next tick.
    Click(mPrefs->GetBankLinkSwitch(2));
    // The touch-screen model takes the link at once, while the manager still has the old state.
    // Only a tick, which Until supplies, carries it over.
    EXPECT_TRUE(mUI->GetBankLayerLinked(2));
    EXPECT_FALSE(mManager->LayerLinked(2, false));
    EXPECT_TRUE(Until([&] { return mManager->LayerLinked(2, false); }));

    // A state equal to the model's asks for nothing.
    QSignalSpy reports(mUI.get(), &cUIBankSwitcherManager::LayerLinkChanged);
    mPrefs->RightBankLinkSwitchStateChanged(1);
    EXPECT_EQ(reports.count(), 0);

    // The surface links bank 0: the report, on the pump thread, moves the
    // left switch and the form sends nothing back.
    const UBYTE links[3] = {1, 0, 1};
    // The model reports on this thread, not on the one that owns the widgets, so the switch may
    // only move once the main thread runs its events. Joining before the checks also keeps the
    // captured references valid.
    std::thread pump([&] {
        Post(mUI->GetHandle(), cUIBankSwitcherManager::cLayerLinkMethod, links, 3);
        Pump();
    });
    pump.join();
    EXPECT_TRUE(Until([&] { return mPrefs->GetBankLinkSwitch(0)->GetStateProperty() == 1; }));
    EXPECT_EQ(reports.count(), 1);
    // The wait above has ticked at least once, so a link that the form had queued for sending
    // would have reached the manager by now.
    EXPECT_FALSE(mManager->LayerLinked(0, false)) << "the form sent the surface's own change back";
}

// A suite name of its own, so that these tests can be run at more scales than the behaviour tests
// they share a fixture with.
class ControlFormsPictures : public ControlForms
{
};

TEST_P(ControlFormsPictures, TheFormsPaintTheirControlsWhereTheDesignPutsThem)
{
    BuildSurface();
    MakeSpills();
    // "Manual" is set first so that the saved picture includes the bank switches.
    SetOnManager(BSMP::Method(BSMP::P_SPILL_LAYOUT), 1);
    ASSERT_TRUE(Until([&] { return mSpills->GetBankSwitch(0)->isVisibleTo(mSpills); }));
    QImage spills = mSpills->grab().toImage();
    for (cLabeledComponent* combo : {mSpills->GetOrderCombo(), mSpills->GetLayoutCombo()})
    {
        // geometry() is relative to the combo's parent, whereas the picture is of the whole form.
        // Adding the parent's position on the form makes the two comparable.
        const QRect place = combo->geometry().translated(combo->parentWidget()->mapTo(mSpills, QPoint()));
        EXPECT_EQ(place.size(), QSize(At(180), At(70)));
        // Sampled two pixels inside the corner, so the colour checked is that of the combo's own
        // background at its designed place.
        EXPECT_EQ(QColor(spills.pixel(place.topLeft() + QPoint(2, 2))), QColor(139, 0, 0)) << place.y();
    }
    EXPECT_TRUE(Gallery::Save(spills, QStringLiteral("SetupGallery"), QStringLiteral("SpillsSetup%1").arg(Suffix())));

    MakePrefs(eUnitTypeZEM120Surface);
    EXPECT_EQ(mPrefs->GetParameterOnLCDSwitch()->size(), QSize(At(40), At(30)));
    EXPECT_TRUE(Gallery::Save(mPrefs->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("SurfacePreferences%1").arg(Suffix())));
}

// Both forms as designed: the spills page's panel, lists with their items
// and switches in their places; the preferences page's panels, titles,
// labels, the display switches' two labels and the custom rotary rows.
TEST_P(ControlFormsPictures, TheFormsPanelsLabelsAndLooksAreAsDesigned)
{
    // The model alone is enough here, as places, styles and texts are checked without a manager
    // behind them.
    mUI = std::make_unique<cUIBankSwitcherManager>("Forms UI Bank Switcher Manager", &mHardware, "");
    MakeSpills();
    EXPECT_TRUE(MatchesDesign(
        mSpills, {"mBackgroundPanel", 7, 7, 744, 494, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}, Scale()));
    // Places and sizes are in design units and are multiplied by Scale() in the comparison, so a
    // width of 180 is 270 at scale 1.5. The third bank switch is checked too, although a two-bank
    // model does not show it.
    const struct
    {
        const QWidget* mWidget;
        sDesignedWidget mDesign;
    } spills[] = {
        {mSpills->GetOrderCombo(), {"mOrderCombo", 242, 120, 180, 70, nullptr, "Order"}},
        {mSpills->GetLayoutCombo(), {"mLayoutCombo", 242, 220, 180, 70, nullptr, "Layout"}},
        {mSpills->GetBankSwitch(0), {"mBank1", 450, 250, 80, 30, "LATCHING_GREY_GREEN", "Bank 1"}},
        {mSpills->GetBankSwitch(1), {"mBank2", 540, 250, 80, 30, "LATCHING_GREY_GREEN", "Bank 2"}},
        {mSpills->GetBankSwitch(2), {"mBank3", 630, 250, 80, 30, "LATCHING_GREY_GREEN", "Bank 3"}},
        {mSpills->GetActiveSwitch(), {"mActive", 282, 340, 100, 30, "LATCHING_GREY_GREEN", "Spill Active"}},
    };
    for (const auto& widget : spills)
        EXPECT_TRUE(WidgetMatchesDesign(widget.mWidget, widget.mDesign, Scale()));
    // The item order gives the indices their meaning: 1 is "Strip" in the order list and "Manual"
    // in the layout list, and these are the values exchanged with the manager.
    EXPECT_EQ(QStringList({QStringLiteral("Numerical"), QStringLiteral("Strip")}), ItemTexts(mSpills->GetOrderList()));
    EXPECT_EQ(QStringList({QStringLiteral("Auto"), QStringLiteral("Manual")}), ItemTexts(mSpills->GetLayoutList()));

    MakePrefs(eUnitTypeZEM216Surface);
    const struct
    {
        const char* mName;
        QSize mSize;
        const char* mStyle;
        const char* mTitle;
    } panels[] = {
        {"mCustomRotaryPanel",
         {549, 490},
         "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER",
         "Custom Rotary Functions"},
        {"mSettingsPanel", {204, 243}, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
        {"mLayerLinkPanel", {204, 243}, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Layer Link"},
    };
    // A titled panel is named by its title: the three are told by place,
    // the rotaries' on the left, the settings above the layer links.
    QList<cStyledPanel*> found = mPrefs->findChildren<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    // An ASSERT, because the loop below indexes three entries. Only direct children are searched,
    // so panels nested deeper do not count.
    ASSERT_EQ(3, found.size());
    // Sorts by x and then by y, which gives the order of the table above. It relies on the
    // settings and layer link panels sharing the same left edge.
    std::sort(found.begin(), found.end(),
              [](auto* a, auto* b) { return std::make_pair(a->x(), a->y()) < std::make_pair(b->x(), b->y()); });
    for (size_t index = 0; index < std::size(panels); ++index)
    {
        const auto& panel = panels[index];
        const cStyledPanel* at = found[int(index)];
        // Scaling can give half pixels, 549 at 1.5 being 823.5, so the size is compared with a
        // slack and not exactly.
        EXPECT_NEAR(panel.mSize.width() * Scale(), at->width(), DesignedPlaceSlack(Scale())) << panel.mName;
        EXPECT_NEAR(panel.mSize.height() * Scale(), at->height(), DesignedPlaceSlack(Scale())) << panel.mName;
        EXPECT_EQ(QLatin1String(panel.mStyle), at->GetBaseStyle()) << panel.mName;
        if (panel.mTitle)
            EXPECT_EQ(QLatin1String(panel.mTitle), at->GetTitleText()) << panel.mName;
    }
    const struct
    {
        const char* mLabel;
        const char* mText;
        cSwitchWidget* mSwitch;
    } settings[] = {
        {"mParameterOnLCDLabel", "Display Parameter Values On LCD", mPrefs->GetParameterOnLCDSwitch()},
        {"mNoSendsOnFadersLabel", "No Sends On Faders", mPrefs->GetNoSendsOnFadersSwitch()},
    };
    for (const auto& setting : settings)
    {
        // Skipping the first character turns "mParameterOnLCDLabel" into "ParameterOnLCDLabel",
        // the object name to search for.
        const auto* label = mPrefs->findChild<cTextDisplay*>(QLatin1String(setting.mLabel + 1));
        ASSERT_NE(nullptr, label) << setting.mLabel;
        EXPECT_EQ(QLatin1String(setting.mText), label->GetText());
        // Checked before the state is changed, since the expected text "OFF" belongs to state 0.
        EXPECT_TRUE(WidgetMatchesDesign(setting.mSwitch, {setting.mLabel, 0, 5, 40, 30, "LATCHING_GREY_GREEN", "OFF"},
                                        Scale()));
        setting.mSwitch->SetState(1);
        EXPECT_TRUE(Until([&] { return setting.mSwitch->GetLabelText() == QLatin1String("ON"); })) << setting.mLabel;
        setting.mSwitch->SetState(0);
    }
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_TRUE(HasSwitchLook(mPrefs->GetBankLinkSwitch(bank), QStringLiteral("LATCHING_GREY_GREEN"))) << bank;
    for (int id = 0; id < 4; ++id)
    {
        ASSERT_NE(nullptr, mPrefs->GetCustomRotary(id));
        EXPECT_EQ(QStringLiteral("CustomRotarySelectWidget%1").arg(id), mPrefs->GetCustomRotary(id)->objectName());
    }
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, ControlForms, ::testing::Values(1.0));
// Deriving from ControlForms brings in its helpers but not its tests, so the behaviour tests are
// not repeated at 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, ControlFormsPictures, ::testing::Values(1.0, 1.5));
} // namespace SpillsAndPreferencesTest
