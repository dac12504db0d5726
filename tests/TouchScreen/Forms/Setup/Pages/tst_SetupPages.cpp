// The Tarvex, surface and utility setup pages over stand-in forms: which
// forms are made and when, the active child, the help path, the tab labels,
// the screen states, the one mute groups form behind eight tabs, a shown
// form that refuses to close, the Network tab, and the pictures.

#include "../../cFormsWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorldHolder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cUnitTypeAnswer.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Setup/Audio/cAudioSyncForms.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Pages/cSurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/Pages/cTarvexSetupForm.h"
#include "TouchScreen/Forms/Setup/Pages/cUtilitySetupForm.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace SetupPagesTest
{
// A form that says which tab it stands for, counts its showings and takes
// what the pages ask of the mute groups and Dimmer forms.
class cStandIn : public cFormBase, public iMuteGroupSelectForm, public iTFTBrightnessForm
{
public:
    explicit cStandIn(eSetupForm kind, QWidget* parent = nullptr)
        : cFormBase(parent)
        , mKind(kind)
    {
    }
    // Counts the calls, not whether the form is visible. A form that was made but never brought to
    // the front therefore stays at 0.
    void AboutToShowForm() override
    {
        ++mShown;
        cFormBase::AboutToShowForm();
    }
    // Keeps the whole sequence, repeats included, so a test can tell a form that was told its
    // group again from one that was not. The numbers are stored as int to compare and print as
    // plain numbers.
    void SetMuteGroupNumber(UBYTE group) override { mGroups.push_back(group); }
    // Counted apart from the showings, because the surface page may connect the brightness control
    // while the Dimmer stays hidden.
    void ConnectTFTBrightnessControl() override { ++mBrightnessConnections; }
    // When false, the page has to stay on this form's tab.
    bool TabCanClose() const override { return mCanClose; }

    eSetupForm mKind;
    int mShown = 0;
    std::vector<int> mGroups;
    int mBrightnessConnections = 0;
    bool mCanClose = true;

protected:
    // The flat fill is what the Pictures test looks for, by the same colour (40, 40, 60), at a
    // point away from the centred text. Change the two together.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(4, 4, -4, -4), QColor(40, 40, 60));
        painter.setPen(QColor(230, 230, 230));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("form %1").arg(int(mKind)));
    }
};

// Hosts one setup page at a time in the fixture's form. The page gets its forms from Maker(),
// which hands out cStandIn objects and notes each one in mMade and mForms, so a test clicks tabs
// or sets a screen state and then reads what was made, shown and active. A test that builds
// several pages deletes the current one through mPage before hosting the next.
class SetupPages : public cFormsWorldFixture
{
protected:
    // Host() gives the page this same size, scaled.
    QSize FormDesignSize() const override { return QSize(800, 598); }
    // The page goes first, while the services it was built with still exist, and Pump() lets
    // pending deletions run before the base takes its world down. If the test has deleted the page
    // already, mPage is null and the delete does nothing.
    void TearDown() override
    {
        delete mPage.data();
        Pump();
        cFormsWorldFixture::TearDown();
    }
    // The function captures the fixture, so a page that holds it must not outlive the test. The
    // parent passed in owns the new form. A kind made twice appears twice in mMade, while mForms
    // keeps the latest one.
    tSetupFormMaker Maker()
    {
        return [this](eSetupForm kind, QWidget* parent) -> cFormBase* {
            auto* form = new cStandIn(kind, parent);
            mMade.push_back(kind);
            mForms[kind] = form;
            return form;
        };
    }
    // Returns the page under its own type, so a test can call the members of that page without a
    // cast. The type must derive from cSetupPage, as mPage holds it.
    template<class tPage>
    tPage* Host(tPage* page)
    {
        mPage = page;
        // Giving a widget a new parent hides it, which is why show() comes after this and not
        // before.
        page->setParent(mForm);
        page->setGeometry(0, 0, At(800), At(598));
        mForm->AddChildForm(page);
        // The page is entered as a child form and made the active one before it is shown, and it
        // is told of the showing by hand. The page must be on the active path of its parent form
        // before anything on it is made or asked for.
        mForm->UpdateActiveChildAndInform(page);
        page->show();
        page->AboutToShowForm();
        Settle();
        return page;
    }
    // Made without a parent; Host() gives it one.
    cTarvexSetupForm* Tarvex() { return Host(new cTarvexSetupForm(mServices, nullptr, Maker())); }
    cSurfaceSetupForm* Surface()
    {
        return Host(new cSurfaceSetupForm(mServices, TOUCH_SCREEN_TYPE_UNIFIED, nullptr, Maker()));
    }
    // Follows the sub tab widget, so the answer is for the meta tab showing now. Empty when no tab
    // is active.
    static QString ActiveSubLabel(cSetupPage* page)
    {
        cTab* tab = page->GetSubTabWidget()->GetActiveTab();
        return tab ? tab->GetLabel() : QString();
    }
    static QString ActiveMetaLabel(cSetupPage* page)
    {
        cTab* tab = page->GetMetaTabWidget()->GetActiveTab();
        return tab ? tab->GetLabel() : QString();
    }
    // Labels in tab order, so comparing the list checks the order too.
    static QStringList Labels(const cTabGroup* group)
    {
        QStringList labels;
        for (const cTab* tab : group->GetTabs())
            labels << tab->GetLabel();
        return labels;
    }
    // The content of a meta tab is itself a group of sub tabs, so these labels can be read without
    // showing that tab. The index must name an existing meta tab that holds such a group.
    static QStringList SubLabels(cSetupPage* page, int meta)
    {
        return Labels(dynamic_cast<cTabGroup*>(page->GetMetaGroup()->TabAt(UBYTE(meta))->GetPage()));
    }
    // Asks for the tab through the controller instead of sending a mouse event, so it does not
    // depend on where the tab is drawn. The index counts from 0.
    static void ClickTab(cTabControllerAbstract* widget, int index) { widget->RequestTabChange(UBYTE(index)); }

    // Turns null by itself when the page is deleted, so deleting it inside a test and again in
    // TearDown is harmless. It follows the latest page only: delete the old one before hosting
    // another.
    QPointer<cSetupPage> mPage;
    std::vector<eSetupForm> mMade;
    // Plain pointers to forms their pages own, valid while the page lives. Reading a kind that was
    // not made with [] enters a null for it, so absence is checked with count().
    std::map<eSetupForm, cStandIn*> mForms;
};

// The cases of SetupPages whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SetupPagesBehaviour : public SetupPages
{
};

TEST_P(SetupPagesBehaviour, TheTarvexPageHasItsTabsAndMakesOnlyTheFirstFormWithIt)
{
    cTarvexSetupForm* page = Tarvex();
    EXPECT_EQ(page->objectName(), QStringLiteral("TarvexSetupForm"));
    EXPECT_EQ(Labels(page->GetMetaGroup()),
              QStringList({"Config", "Audio", "Talkback", "Mute Groups", "SigGen", "IP Controller"}));
    EXPECT_EQ(SubLabels(page, 0),
              QStringList({"Mixer Config", "Input Stereos", "Name & Colour", "Network", "User Profiles"}));
    EXPECT_EQ(SubLabels(page, 1), QStringList({"I/O Port", "Audio Sync"}));
    EXPECT_EQ(SubLabels(page, 2), QStringList({"Assign", "Settings"}));
    EXPECT_EQ(SubLabels(page, 3), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(SubLabels(page, 4), QStringList({"Assign", "Settings"}));
    EXPECT_EQ(SubLabels(page, 5), QStringList({"Device Manager", "Quick Setup", "Advanced", "Simulator"}));
    // The tab objects have names of their own, apart from their labels. GetSubTab takes the meta
    // index first, then the sub index.
    EXPECT_EQ(page->GetSubTab(2, 0)->objectName(), QStringLiteral("TalkbackAssignTab"));
    EXPECT_EQ(page->GetSubTab(4, 1)->objectName(), QStringLiteral("SigGenSettingsTab"));
    EXPECT_EQ(page->GetMetaTabWidget()->objectName(), QStringLiteral("MainTabWidget"));
    EXPECT_EQ(page->GetSubTabWidget()->objectName(), QStringLiteral("SubTabWidget"));

    // Filling in the whole tab structure made one form, the one on show. The other tabs have
    // labels but no form yet.
    ASSERT_EQ(mMade, std::vector<eSetupForm>{eSetupForm::MixerConfig});
    EXPECT_EQ(page->GetActiveChildForm(), mForms[eSetupForm::MixerConfig]);
    // The first two tags are the page's and the meta tab's. Anything after them depends on the
    // form on show and is cut off here.
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"TarvexSetup", "ConfigSetup"}));
}

TEST_P(SetupPagesBehaviour, AFormIsMadeOnItsFirstShowingAndKeptAsTheActiveChild)
{
    cTarvexSetupForm* page = Tarvex();
    // Leaves the first tab, returns and leaves again. Name & Colour is thus shown twice but made
    // once, and Mixer Config is not made again on the way back.
    ClickTab(page->GetSubTabWidget(), 2);
    ClickTab(page->GetSubTabWidget(), 0);
    ClickTab(page->GetSubTabWidget(), 2);
    EXPECT_EQ(mMade, (std::vector<eSetupForm>{eSetupForm::MixerConfig, eSetupForm::NameAndColour}));
    cStandIn* names = mForms[eSetupForm::NameAndColour];
    EXPECT_EQ(page->GetActiveChildForm(), names);
    EXPECT_EQ(page->GetTabForm(0, 2), names);
    EXPECT_EQ(names->mShown, 2) << "told it is shown each time its tab comes back";
    // Made in the sub tabs' stack, where it is shown from.
    EXPECT_EQ(names->parentWidget(), static_cast<QWidget*>(page->GetSubTabWidget()->GetPane()->GetStack()));
    EXPECT_TRUE(names->isVisible());
    EXPECT_FALSE(mForms[eSetupForm::MixerConfig]->isVisible());

    // The meta tab shows its group's active tab and sets the second help tag.
    ClickTab(page->GetMetaTabWidget(), 4);
    EXPECT_EQ(mMade.back(), eSetupForm::SigGenAssign);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"TarvexSetup", "SigGenSetup"}));
}

TEST_P(SetupPagesBehaviour, OneMuteGroupsFormIsToldItsGroupOnEveryShowing)
{
    cTarvexSetupForm* page = Tarvex();
    ClickTab(page->GetMetaTabWidget(), 1); // Audio
    ClickTab(page->GetMetaTabWidget(), 3); // Mute Groups, tab "1"
    // The clicks tell the form 0 on entering, then 2, then 7. Leaving for Config and coming back
    // tells it 7 again: the group of tabs remembers its choice, and the form is told on each
    // showing even when the number has not changed.
    ClickTab(page->GetSubTabWidget(), 2);
    ClickTab(page->GetSubTabWidget(), 7);
    ClickTab(page->GetMetaTabWidget(), 0);
    ClickTab(page->GetMetaTabWidget(), 3);

    EXPECT_EQ(std::count(mMade.begin(), mMade.end(), eSetupForm::MuteGroups), 1);
    cStandIn* groups = mForms[eSetupForm::MuteGroups];
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->mGroups, (std::vector<int>{0, 2, 7, 7}));
    // Tabs that were never clicked give the same form as well, so the sharing does not depend on a
    // tab having been shown.
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(page->GetTabForm(3, tab), groups);
    EXPECT_EQ(page->GetActiveChildForm(), groups);
    EXPECT_TRUE(groups->isVisible());
    // Mute Groups has no help tag of its own: the one before stays.
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"TarvexSetup", "ConfigSetup"}));
    // This time Audio is the tab visited just before, so its tag is the one left standing. The
    // help path of Mute Groups depends on where the user came from.
    ClickTab(page->GetMetaTabWidget(), 1);
    ClickTab(page->GetMetaTabWidget(), 3);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"TarvexSetup", "AudioSetup"}));
}

// Each page's screen states: the tabs they show and the form made on the way.
struct sScreenStateCase
{
    int mPage; // 0 Tarvex, 1 surface
    eScreenState mState;
    const char* mMeta;
    const char* mSub;
    eSetupForm mForm;
};

TEST_P(SetupPagesBehaviour, ScreenStatesShowTheirTabsAndMakeTheirForms)
{
    const sScreenStateCase cases[] = {
        {0, SCREEN_STATE_TARVEX_AUDIO_SYNC, "Audio", "Audio Sync", eSetupForm::TarvexAudioSync},
        {1, SCREEN_STATE_SURFACE_DIMMER, "Control", "Dimmer", eSetupForm::Dimmer},
        {1, SCREEN_STATE_SURFACE_STRIP_ASSIGN, "Control", "Strip Assign", eSetupForm::StripAssign},
        {1, SCREEN_STATE_SURFACE_AUDIO_SYNC, "Audio", "Audio Sync", eSetupForm::SurfaceAudioSync},
        {1, SCREEN_STATE_SURFACE_SOFT_KEYS, "Control", "SoftKeys", eSetupForm::SoftKeys},
        {1, SCREEN_STATE_SURFACE_USB_AUDIO, "Audio", "USB Audio", eSetupForm::USBAudio},
    };
    for (const sScreenStateCase& c : cases)
    {
        SCOPED_TRACE(int(c.mState));
        // A fresh page for each case, so that no form is left from the case before. The two
        // records are emptied with it because their pointers died with the page. In the first
        // round there is no page yet, and deleting null does nothing.
        delete mPage.data();
        mMade.clear();
        mForms.clear();
        cSetupPage* page = c.mPage == 0 ? static_cast<cSetupPage*>(Tarvex()) : Surface();
        // The surface page opens on Control with Strip Assign showing. Without this step the Strip
        // Assign case would pass even if the state did nothing.
        if (c.mPage == 1)
            ClickTab(page->GetMetaTabWidget(), 3); // start elsewhere
        page->SetScreenState(c.mState);
        EXPECT_EQ(ActiveMetaLabel(page), QString::fromLatin1(c.mMeta));
        EXPECT_EQ(ActiveSubLabel(page), QString::fromLatin1(c.mSub));
        // Asserted with count() first: [] on a missing kind would give a null, and the visibility
        // check below would read through it.
        ASSERT_TRUE(mForms.count(c.mForm));
        EXPECT_EQ(page->GetActiveChildForm(), mForms[c.mForm]);
        EXPECT_TRUE(mForms[c.mForm]->isVisible());
    }
}

TEST_P(SetupPagesBehaviour, UnhandledScreenStatesAreTracedAndChangeNothing)
{
    cSurfaceSetupForm* surface = Surface();
    // Moves off the starting tab, so that a page which stayed put can be told from one that fell
    // back to its first tab.
    ClickTab(surface->GetMetaTabWidget(), 1);
    {
        cTraceCapture trace(false);
        // A state can be valid and still unknown here: this one is handled by the utility page,
        // and the surface's audio sync state below is just as foreign to the Tarvex page. The
        // trace gives the state as its number.
        surface->SetScreenState(SCREEN_STATE_EVENT_LOG);
        EXPECT_TRUE(trace.Contains("Unknown screen state 2"));
    }
    EXPECT_EQ(ActiveMetaLabel(surface), QStringLiteral("Audio"));
    EXPECT_EQ(ActiveSubLabel(surface), QStringLiteral("PAFL"));

    // The surface page has to go before Tarvex() points mPage at the new page, or TearDown would
    // no longer reach it.
    delete mPage.data();
    cTarvexSetupForm* tarvex = Tarvex();
    cTraceCapture trace(false);
    tarvex->SetScreenState(SCREEN_STATE_SURFACE_AUDIO_SYNC);
    EXPECT_TRUE(trace.Contains("Unknown screen state 13"));
    EXPECT_EQ(ActiveMetaLabel(tarvex), QStringLiteral("Config"));
}

TEST_P(SetupPagesBehaviour, AShownFormThatMayNotCloseHoldsAScreenStateBack)
{
    cSurfaceSetupForm* page = Surface();
    cStandIn* strips = mForms[eSetupForm::StripAssign];
    ASSERT_NE(strips, nullptr);
    // Strip Assign is the form the surface page opens with, so it is on show when it refuses to
    // close.
    strips->mCanClose = false;
    page->SetScreenState(SCREEN_STATE_SURFACE_AUDIO_SYNC);
    EXPECT_EQ(ActiveSubLabel(page), QStringLiteral("Strip Assign"));
    EXPECT_EQ(page->GetActiveChildForm(), strips);
    // The refusal comes before the new form is made, not only before it is shown.
    EXPECT_EQ(mForms.count(eSetupForm::SurfaceAudioSync), 0u);
}

TEST_P(SetupPagesBehaviour, TheBrightnessControlIsConnectedWithoutShowingTheDimmer)
{
    cSurfaceSetupForm* page = Surface();
    // The first call has to make the Dimmer form, the second finds it. Both are passed on to the
    // form, hence one form made and two connections counted.
    page->ConnectTFTBrightnessControl();
    page->ConnectTFTBrightnessControl();
    EXPECT_EQ(std::count(mMade.begin(), mMade.end(), eSetupForm::Dimmer), 1);
    cStandIn* dimmer = mForms[eSetupForm::Dimmer];
    EXPECT_EQ(dimmer->mBrightnessConnections, 2);
    // Never told it is about to show: the form was made behind the tab that stays in front.
    EXPECT_EQ(dimmer->mShown, 0);
    EXPECT_EQ(page->GetActiveChildForm(), mForms[eSetupForm::StripAssign]);
    EXPECT_EQ(ActiveSubLabel(page), QStringLiteral("Strip Assign"));

    // Its tab then shows the same form.
    page->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    EXPECT_EQ(page->GetActiveChildForm(), dimmer);
    EXPECT_TRUE(dimmer->isVisible());
    EXPECT_EQ(std::count(mMade.begin(), mMade.end(), eSetupForm::Dimmer), 1);
}

TEST_P(SetupPagesBehaviour, TheNetworkTabShowsTheUnitsObjectsOnceShown)
{
    cSurfaceSetupForm* page = Surface();
    EXPECT_EQ(page->GetNetworkForm(), nullptr);
    // The page must put up with this signal while it has no network form, and must not make one in
    // answer to it.
    emit mHolder->SurfaceNetworkSettingsManagerChanged(); // before the tab: nothing
    EXPECT_EQ(page->GetNetworkForm(), nullptr);
    ClickTab(page->GetMetaTabWidget(), 2);
    cNetworkFormParent* network = page->GetNetworkForm();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(page->GetActiveChildForm(), network);
    // The network page is told apart from the Tarvex's by its own tag; the
    // page keeps its tag, here and on its other tabs afterwards.
    EXPECT_EQ(network->mHelpKey, QStringLiteral("SurfaceNetwork"));
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 3),
              QStringList({"SurfaceSetup", "ConfigSetup", "SurfaceNetwork"}));
    // The offline holder has no network objects: the report keeps the same parent.
    emit mHolder->SurfaceNetworkConnectionCounterChanged();
    // The same pointer as before: the report neither replaces nor drops the form.
    EXPECT_EQ(page->GetNetworkForm(), network);
    ClickTab(page->GetMetaTabWidget(), 0);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"SurfaceSetup", "ControlSetup"}));
}

TEST_P(SetupPagesBehaviour, TheUtilityPageShowsTheEventLogFormItIsGiven)
{
    // Made without a parent and handed to the page, which takes it in as a child form on its
    // History tab.
    auto* logs = new cEventLogForm(mServices, nullptr);
    cUtilitySetupForm* page = Host(new cUtilitySetupForm(mServices, logs, nullptr, Maker()));
    EXPECT_EQ(page->GetMetaTabWidget()->objectName(), QStringLiteral("Main"));
    EXPECT_EQ(Labels(page->GetMetaGroup()), QStringList({"Memory", "Utility", "Control"}));
    EXPECT_EQ(SubLabels(page, 1), QStringList({"History"}));
    EXPECT_EQ(mMade, std::vector<eSetupForm>{eSetupForm::ShowManager});
    // The tab has its form before it was ever shown, unlike the tabs whose forms come from the
    // maker.
    EXPECT_EQ(page->GetTabForm(1, 0), logs);
    EXPECT_TRUE(page->GetChildForms().contains(logs));
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"UtilitySetup", "MemorySetup"}));

    // The change is made on the form, and the page's tab label follows it from "History" to "Event
    // Logs".
    logs->ChangeFormType(EVENT_FORM_TYPE_DETAILED);
    EXPECT_EQ(SubLabels(page, 1), QStringList({"Event Logs"}));
    {
        cTraceCapture trace(false);
        // A value outside the known types is traced, and the label from the last valid change
        // stays.
        page->EventLogFormChanged(eEventFormType(7));
        EXPECT_TRUE(trace.Contains("Unrecognised event log form type"));
    }
    EXPECT_EQ(SubLabels(page, 1), QStringList({"Event Logs"}));

    for (eScreenState state : {SCREEN_STATE_EVENT_LOG, SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR,
                               SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR, SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR})
    {
        // Goes to Control before each state, so that each of the four has to bring Utility back by
        // itself.
        ClickTab(page->GetMetaTabWidget(), 2);
        page->SetScreenState(state);
        EXPECT_EQ(ActiveMetaLabel(page), QStringLiteral("Utility"));
        EXPECT_EQ(page->GetActiveChildForm(), logs);
        EXPECT_TRUE(logs->isVisible());
    }
    // The maker was never asked for an event log, neither when the page was built nor by the
    // states.
    EXPECT_EQ(std::count(mMade.begin(), mMade.end(), eSetupForm::EventLog), 0);
    // The two equal tags have different sources: the first is the page's, the second its Utility
    // tab's.
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).mid(0, 2), QStringList({"UtilitySetup", "UtilitySetup"}));
}

TEST_P(SetupPagesBehaviour, TheUtilityPageMakesItsOwnEventLogFormWhenGivenNone)
{
    cUtilitySetupForm* page = Host(new cUtilitySetupForm(mServices, nullptr, nullptr, Maker()));
    // With no form given, the page still has one from the start, before its tab is opened.
    ASSERT_NE(page->GetEventLogForm(), nullptr);
    EXPECT_EQ(page->GetTabForm(1, 0), page->GetEventLogForm());
    page->SetScreenState(SCREEN_STATE_EVENT_LOG);
    EXPECT_EQ(page->GetActiveChildForm(), page->GetEventLogForm());
}

// The three pages at the scale: the title, the meta tab bar and the sub tab
// bar over the first form, each where the layout puts it.
TEST_P(SetupPages, Pictures)
{
    for (int which = 0; which < 3; ++which)
    {
        // Each page is deleted before the next is built. Otherwise mPage would move on, and the
        // earlier page would stay in the same form under the new one.
        delete mPage.data();
        cSetupPage* page = which == 0   ? static_cast<cSetupPage*>(Tarvex())
                           : which == 1 ? static_cast<cSetupPage*>(Surface())
                                        : Host(new cUtilitySetupForm(mServices, nullptr, nullptr, Maker()));
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_EQ(page->GetSubTabWidget()->geometry(), QRect(At(10), At(48), At(770), At(542)));
        const QImage picture = page->grab().toImage();
        ASSERT_TRUE(Gallery::Save(picture, QStringLiteral("SetupPages"), page->objectName() + Suffix()));
        // The form pane: the stand-in's fill below the sub tab bar.
        const QPoint inPane = page->GetSubTabWidget()->geometry().center() + QPoint(0, At(60));
        EXPECT_EQ(QColor(picture.pixel(inPane)), QColor(40, 40, 60));
        // The title and the meta bar are painted, not the plain form under them.
        const QRect title = page->findChild<QWidget*>(QStringLiteral("mTitleToolbar"))->geometry();
        EXPECT_TRUE(Gallery::HasContent(picture.copy(title)));
        // Exact at scale 1; a scaled width may round either way.
        EXPECT_NEAR(title.width(), 115 * Scale(), Scale() == 1.0 ? 0.0 : 1.0);
        // Taking 500 off the height of 542 leaves the top 42 design units, the strip with the sub
        // tab bar.
        EXPECT_TRUE(Gallery::HasContent(picture.copy(page->GetSubTabWidget()->geometry().adjusted(0, 0, 0, -At(500)))));
    }
}

}

namespace SetupPagesTest
{
// The pages by their shell names, on the real forms: each is built with the
// first form of its first tab.
// Before the units have answered, the holder has no IP-controller managers:
// each IP-controller page of either side says it is unavailable (traced)
// instead of stopping the program.
TEST_P(SetupPagesBehaviour, AnIPControllerPageWithoutItsManagersShowsAsUnavailable)
{
    // The fixture's holder is replaced by a new one that no unit has answered. The services still
    // point at the old holder after the drop, so they must be given the new one before a form is
    // made.
    UIWorld::DropHolder();
    Pump();
    mHolder = UIWorld::MakeHolder();
    mServices.SetUIManagerHolder(mHolder);
    ASSERT_EQ(mHolder->GetIPCtlrDedodUriUIManager(), nullptr);
    // The real maker, not the recording one: the placeholder page comes from there.
    const tSetupFormMaker make = SetupPageForms::RealForms(mServices, TOUCH_SCREEN_TYPE_UNIFIED);
    for (eSetupForm kind : {eSetupForm::TarvexIPControllerSelect, eSetupForm::SurfaceIPControllerSelect,
                            eSetupForm::TarvexIPControllerSimulator, eSetupForm::SurfaceIPControllerSimulator,
                            eSetupForm::TarvexIPControllerStripAssign, eSetupForm::SurfaceIPControllerStripAssign})
    {
        SCOPED_TRACE(int(kind));
        // One capture for each kind, so each page has to trace the message itself and cannot pass
        // on an earlier one.
        cTraceCapture trace;
        // Made without a parent, so the pointer owns the page and deletes it at the end of the
        // round.
        std::unique_ptr<cFormBase> page(make(kind, nullptr));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QStringLiteral("IPControllerUnavailable"));
        auto* text = page->findChild<cTextDisplay*>(QStringLiteral("IPControllerUnavailableText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), QStringLiteral("IP controllers unavailable"));
        EXPECT_TRUE(trace.Contains("IP-controller managers do not exist yet")) << trace.Printed();
    }
}

TEST_P(SetupPagesBehaviour, TheShellMakesThePagesByNameOnTheRealForms)
{
    cTouchScreenForms forms(mServices);
    RegisterSetupPages(forms);
    ASSERT_TRUE(forms.Has(QString::fromLatin1(ShellForms::cEventLogForm)));
    const struct
    {
        const char* mName;
        const char* mFirstForm;
    } pages[] = {
        {ShellForms::cTarvexSetupForm, "cMixerConfigForm"},
        {ShellForms::cSurfaceSetupForm, "cStripAssignmentsForm"},
        {ShellForms::cUtilitySetupForm, "cShowManagerForm"},
    };
    for (const auto& expected : pages)
    {
        SCOPED_TRACE(expected.mName);
        auto* page = qobject_cast<cSetupPage*>(
            forms.Make(QString::fromLatin1(expected.mName), nullptr,
                       {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}}));
        ASSERT_NE(page, nullptr);
        // Lets TearDown delete the page if an assertion ends the test early.
        mPage = page;
        EXPECT_EQ(page->objectName(), QString::fromLatin1(expected.mName));
        ASSERT_NE(page->GetTabForm(0, 0), nullptr);
        EXPECT_STREQ(page->GetTabForm(0, 0)->metaObject()->className(), expected.mFirstForm);
        EXPECT_EQ(page->GetActiveChildForm(), page->GetTabForm(0, 0));
        // A cross-cast from the common base, as code holding only a cFormBase would need to reach
        // the screen state interface.
        EXPECT_NE(dynamic_cast<iScreenStateForm*>(static_cast<cFormBase*>(page)), nullptr);
        // The IP controller tabs open on the device manager.
        if (expected.mName != ShellForms::cUtilitySetupForm)
        {
            // IP Controller is the last meta tab on both pages, at index 5 of six on the Tarvex
            // page and 3 of four on the surface page.
            const int ipControllers = page->GetMetaGroup()->GetTabs().size() - 1;
            ClickTab(page->GetMetaTabWidget(), ipControllers);
            ASSERT_NE(page->GetTabForm(ipControllers, 0), nullptr);
            EXPECT_STREQ(page->GetTabForm(ipControllers, 0)->metaObject()->className(), "cIPCtlrSelectForm");
            EXPECT_EQ(page->GetActiveChildForm(), page->GetTabForm(ipControllers, 0));
            // Quick Setup: the strip assignment page of the page's side.
            ClickTab(page->GetSubTabWidget(), 1);
            ASSERT_NE(page->GetTabForm(ipControllers, 1), nullptr);
            EXPECT_STREQ(page->GetTabForm(ipControllers, 1)->metaObject()->className(), "cIPCtlrStripAssignForm");
        }
        // The page and its real forms are gone before the next page is built.
        delete mPage.data();
        Pump();
    }
}

// The Tarvex's BNC word-clock socket can be switched between in and out on
// the compact models only: the real Audio Sync page asks the discovered unit
// type when it is made.
TEST_P(SetupPagesBehaviour, TheTarvexAudioSyncPageHasTheSocketSwitchOnACompactUnitOnly)
{
    const tSetupFormMaker real = SetupPageForms::RealForms(mServices, TOUCH_SCREEN_TYPE_UNIFIED);
    // Builds a new page on each call, because the unit type is read while the page is made and an
    // older page would not show a later discovery. isVisibleTo() gives what would be visible if
    // the page were shown, so the page need not be put on screen.
    const auto socketShown = [&real] {
        std::unique_ptr<cFormBase> form(real(eSetupForm::TarvexAudioSync, nullptr));
        auto* page = dynamic_cast<cAudioSyncForm*>(form.get());
        // An expectation, because a gtest assertion returns without a value and cannot be used in
        // a function that returns bool. The null case is caught in the next statement.
        EXPECT_NE(page, nullptr);
        const bool shown =
            page != nullptr && page->GetBNCSwitch()->isVisibleTo(page) && page->GetBNCText()->isVisibleTo(page);
        form.reset();
        Pump();
        return shown;
    };
    // A discovery of this test's own, which has found no unit yet.
    cDiscovery::DeleteInstance();
    // Deletes the discovery however the test ends, also after a failed assertion, so that no later
    // test meets the unit found here. Declared before the answering unit, it runs after that has
    // gone.
    struct sDiscovery
    {
        ~sDiscovery() { cDiscovery::DeleteInstance(); }
    } discovery;
    EXPECT_FALSE(socketShown()) << "no unit found yet";

    // The type text comes from the protocol's own table, with a version part behind it. The string
    // is declared before the unit that is given its characters, so it outlives it.
    const std::string zolbin = std::string(YKIdentificationProtocol::cBoxTypeTexts[3]) + " V1.52 - Rev. 35214";
    cUnitTypeAnswer engine("YK Box Identification", zolbin.c_str());
    // Connect() below is given no application interface, which is traced. This object must exist
    // before that call so that the trace counts as expected.
    const cExpectedTraces noApplication({"created without an application interface: its results go nowhere"});
    cDiscovery::Instance()->Connect("", nullptr, false);
    // Tick() sits inside the condition, so the exchange with the unit moves on each time the
    // condition is tested.
    ASSERT_TRUE(WaitUntil([] {
        Tick();
        return cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetUnitType() == eUnitTypeZolbinTarvex;
    }));
    // The new page sees the compact type that the first one could not, with nothing else changed
    // between the two calls.
    EXPECT_TRUE(socketShown());
}

// Each list of the two Audio Sync pages opens with the help name of its own,
// so that help over an open list shows that list's bubble.
TEST_P(SetupPagesBehaviour, TheAudioSyncPagesListsOpenWithTheirOwnHelpNames)
{
    const tSetupFormMaker real = SetupPageForms::RealForms(mServices, TOUCH_SCREEN_TYPE_UNIFIED);
    std::unique_ptr<cFormBase> tarvex(real(eSetupForm::TarvexAudioSync, nullptr));
    std::unique_ptr<cFormBase> surface(real(eSetupForm::SurfaceAudioSync, nullptr));
    auto* rack = dynamic_cast<cAudioSyncForm*>(tarvex.get());
    auto* own = dynamic_cast<cSurfaceAudioSyncForm*>(surface.get());
    // Checked before the table below, which reads through both pointers.
    ASSERT_TRUE(rack && own);
    // The two word-clock lists have different help names on the two pages, also in the capital C,
    // so the names cannot be shared between them.
    const std::pair<const cListSelectionWidget*, const char*> lists[] = {
        {rack->GetClockSourceSelect(), "ClockSourceSelect"},
        {rack->GetWordClock()->GetList(), "BNCWordclockOut"},
        {own->GetAESRateSelect(), "AESSampleRateSelect"},
        {own->GetWordClock()->GetList(), "BNCWordClockSelect"},
    };
    for (const auto& list : lists)
    {
        ASSERT_NE(list.first->GetPopup(), nullptr) << list.second;
        // The name is checked on the popup, not on the list widget that opens it.
        EXPECT_EQ(list.first->GetPopup()->mHelpKey, QLatin1String(list.second));
    }
    // Both pages are deleted, and their pending deletions pumped, while the services they were
    // made with are still there.
    tarvex.reset();
    surface.reset();
    Pump();
}

// The compact surfaces have one converter row (AES 9/10) and a BNC
// word-clock socket that switches between in and out; the other surfaces
// have both converter rows and no socket switch. The real Audio Sync page
// asks the surface's discovered hardware type when it is made.
TEST_P(SetupPagesBehaviour, TheSurfaceAudioSyncPageHasTheCompactControlsOnACompactSurfaceOnly)
{
    const tSetupFormMaker real = SetupPageForms::RealForms(mServices, TOUCH_SCREEN_TYPE_UNIFIED);
    struct sShown
    {
        bool mSocket;
        bool mSecondConverter;
        QString mRateLabel;
    };
    // Builds one new page and reads the three results from it, since the hardware type is read
    // when the page is made. Without a page it returns the starting values after the expectation
    // has failed.
    const auto shown = [&real] {
        std::unique_ptr<cFormBase> form(real(eSetupForm::SurfaceAudioSync, nullptr));
        auto* page = dynamic_cast<cSurfaceAudioSyncForm*>(form.get());
        EXPECT_NE(page, nullptr);
        sShown seen{false, false, QString()};
        if (page)
            seen = {page->GetBNCSwitch()->isVisibleTo(page),
                    page->GetSRCSwitch(1)->isVisibleTo(page) && page->GetSRCLabel(1)->isVisibleTo(page),
                    page->GetAESRateLabel()};
        form.reset();
        Pump();
        return seen;
    };
    // A discovery of this test's own, which has found no surface yet.
    cSurfaceDiscovery::DeleteInstance();
    // The same guard as for the Tarvex's discovery: it clears the surface discovery on each way
    // out of the test.
    struct sDiscovery
    {
        ~sDiscovery() { cSurfaceDiscovery::DeleteInstance(); }
    } discovery;
    // Until a surface has answered, the page takes the form of the larger surfaces: both converter
    // rows, no socket switch and the long rate label.
    const sShown unknown = shown();
    EXPECT_FALSE(unknown.mSocket) << "no surface found yet";
    EXPECT_TRUE(unknown.mSecondConverter) << "no surface found yet";
    EXPECT_EQ(unknown.mRateLabel, QStringLiteral("AES 9/10, 11/12, 13/14 Out Sample Rate"));

    cUnitTypeAnswer surface("Surface Identification", "BrevixSurface V1.52 - Rev. 35214");
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    ASSERT_TRUE(WaitUntil([] {
        Tick();
        // The hardware object may be null while nothing has been found, so it is tested before its
        // type is read.
        const cSurfaceHardwareDiscoveryBase* hardware =
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery();
        return hardware && hardware->GetUnitType() == eUnitTypeBrevixSurface;
    }));
    const sShown compact = shown();
    EXPECT_TRUE(compact.mSocket);
    EXPECT_FALSE(compact.mSecondConverter);
    EXPECT_EQ(compact.mRateLabel, QStringLiteral("AES 9/10 Out Sample Rate"));
}

// The surface page gives the USB audio manager its tab under Audio and the
// external screen form its tab under Config, each made on its first showing
// as the real form (the external screen for the page's touch-screen type).
TEST_P(SetupPagesBehaviour, TheSurfacePageHoldsTheUSBAudioAndExternalScreenForms)
{
    cTouchScreenForms forms(mServices);
    RegisterSetupPages(forms);
    auto* page = qobject_cast<cSurfaceSetupForm*>(
        forms.Make(QString::fromLatin1(ShellForms::cSurfaceSetupForm), nullptr,
                   {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}}));
    ASSERT_NE(page, nullptr);
    mPage = page;
    EXPECT_EQ(SubLabels(page, cSurfaceSetupForm::AUDIO_TAB),
              QStringList({"PAFL", "I/O Port", "Audio Sync", "Metering Ballistics", "USB Audio"}));
    EXPECT_EQ(SubLabels(page, cSurfaceSetupForm::CONFIG_TAB), QStringList({"Network", "External Screen"}));
    EXPECT_EQ(Labels(page->GetMetaGroup()), QStringList({"Control", "Audio", "Config", "IP Controller"}));
    EXPECT_EQ(SubLabels(page, cSurfaceSetupForm::CONTROL_TAB),
              QStringList({"Strip Assign", "SoftKeys", "Surface Prefs", "Dimmer", "DCA Spills"}));
    EXPECT_EQ(SubLabels(page, 3), QStringList({"Device Manager", "Quick Setup", "Advanced", "Simulator"}));
    // One row for each tab: where it is, the class and object name of its form, and the second
    // help tag, which belongs to the meta tab above it.
    const struct
    {
        int mMeta;
        int mSub;
        const char* mClass;
        const char* mName;
        const char* mHelpTag;
    } tabs[] = {
        {cSurfaceSetupForm::AUDIO_TAB, cSurfaceSetupForm::USB_AUDIO_TAB, "cUSBAudioManagerForm", "USBAudioManagerForm",
         "AudioSetup"},
        {cSurfaceSetupForm::CONFIG_TAB, cSurfaceSetupForm::EXTERNAL_SCREEN_TAB, "cExternalScreenForm",
         "ExternalScreenForm", "ConfigSetup"},
    };
    for (const auto& tab : tabs)
    {
        SCOPED_TRACE(tab.mClass);
        // Checked before the clicks, so a form made together with the page would fail here.
        EXPECT_EQ(page->GetTabForm(tab.mMeta, tab.mSub), nullptr);
        // The meta tab has to come first: the sub tab widget then holds the tabs of that group,
        // and the sub index counts among them.
        ClickTab(page->GetMetaTabWidget(), tab.mMeta);
        ClickTab(page->GetSubTabWidget(), tab.mSub);
        cFormBase* made = page->GetTabForm(tab.mMeta, tab.mSub);
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->metaObject()->className(), tab.mClass);
        EXPECT_EQ(made->objectName(), QLatin1String(tab.mName));
        EXPECT_EQ(page->GetActiveChildForm(), made);
        // value(1) gives an empty string for a path that is too short, so a missing tag fails the
        // comparison instead of stopping the test.
        EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(page).value(1), QLatin1String(tab.mHelpTag));
    }
    auto* screen = dynamic_cast<cFormBaseTouchScreenTypeAware*>(
        page->GetTabForm(cSurfaceSetupForm::CONFIG_TAB, cSurfaceSetupForm::EXTERNAL_SCREEN_TAB));
    ASSERT_NE(screen, nullptr);
    // The type given to the registry by name has passed through the page and its maker to this
    // form.
    EXPECT_EQ(screen->GetTouchScreenType(), TOUCH_SCREEN_TYPE_UNIFIED);
    // Deleted here and not left to TearDown, because the registry that made the page is local and
    // goes at the end of the test.
    delete mPage.data();
    Pump();
}
}

namespace SetupPagesTest
{
// Runs the tests written on SetupPages itself, here Pictures, at both scales.
INSTANTIATE_TEST_SUITE_P(Scales, SetupPages, ::testing::Values(1.0, 1.5));
// The behaviour cases form a suite of their own, so the line above does not run them at 1.5.
INSTANTIATE_TEST_SUITE_P(DesignScale, SetupPagesBehaviour, ::testing::Values(1.0));
}
