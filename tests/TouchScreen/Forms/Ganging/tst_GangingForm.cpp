// The ganging screen on the engine's own "Channel Ganging": strips picked by
// touch within the gang limits, the channel-type restriction, the pages, the
// attribute cells per gang type, Apply and Cancel, the unsaved-changes
// prompt, records received from the gang master, the rival-gang refusal and
// the permission overlay.

#include "TouchScreen/Forms/Ganging/cGangingForm.h"

#include "DedodUri/Protocol/ChannelGangingProtocol.h"
#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Forms/Routing/cRoutingWorldFixture.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include <QGridLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Keys = QList<sChannelStripKey>;

class GangingFormTest : public cRoutingWorldFixture
{
protected:
    void SetUp() override
    {
        cRoutingWorldFixture::SetUp();
        mForm = new cGangingForm(nullptr, mServices);
        mFormHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(At(811), At(598)));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder);
        mFormHolder->AboutToShowForm();
        mFormHolder->show();
        mBeforeHolderGoes = [this] {
            delete mForm;
            delete mFormHolder;
        };
        ASSERT_TRUE(BuilderIdle());
        Settle();
    }
    cGangMemberAssignmentForm* Members() const { return mForm->GetMemberForm(); }
    cGangAttributeAssignmentForm* Attributes() const { return mForm->GetAttributeForm(); }
    cChannelStripWidget* Strip(eChannelStripType type, int number) const
    {
        return Members()->GetStrip(sChannelStripKey(type, UBYTE(number)));
    }
    static void Touch(cChannelStripWidget* strip)
    {
        ASSERT_TRUE(strip);
        QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, strip->rect().center());
    }
    static Keys Inputs(std::initializer_list<int> numbers)
    {
        Keys keys;
        for (int n : numbers)
            keys << sChannelStripKey(eChannelStripInput, UBYTE(n));
        return keys;
    }
    // A record the gang master sends for a gang.
    void Receive(UBYTE gang, eChannelStripType type, std::initializer_list<int> members)
    {
        sChannelGang record;
        record.mChannelStripType = type;
        int slot = 0;
        for (int member : members)
            record.mMembers[slot++] = UBYTE(member);
        cKVNetMessage message;
        cGangDriverQObject::WriteRecord(record, message);
        Post(mForm->GetDriver(gang)->GetHandle(), PARAMETER_BASE, message.Data(), message.mLength);
        Pump();
        Settle();
    }
    void Flush()
    {
        for (int i = 0; i < 5; ++i)
            Tick();
        Settle();
    }

    cGangingForm* mForm = nullptr;
    cFormHolder* mFormHolder = nullptr;
};
} // namespace

namespace
{
// The cases of GangingFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class GangingFormBehaviour : public GangingFormTest
{
};
} // namespace

// 811 x 598 design pixels; strips 34 wide in 16 columns; one input page per
// 32 visible inputs, labelled by channel numbers, its strips made when it is
// first chosen.
TEST_P(GangingFormTest, LayoutPagesAndStrips)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("GangingForm"));
    EXPECT_EQ(mForm->size(), QSize(int(811 * Scale()), int(598 * Scale())));
    const int inputs = mHolder->GetChannelManager()->GetVisibleInputChannels().size();
    EXPECT_EQ(Members()->GetInputPages().size(), int(std::ceil(inputs / 32.0)));
    const QList<cChannel*> visible = mHolder->GetChannelManager()->GetVisibleInputChannels();
    ASSERT_GT(visible.size(), 16);
    cChannelStripWidget* first = Strip(eChannelStripInput, visible[0]->GetChannelStripTypeNumber());
    cChannelStripWidget* seventeenth = Strip(eChannelStripInput, visible[16]->GetChannelStripTypeNumber());
    ASSERT_TRUE(first && seventeenth);
    EXPECT_GE(first->width(), int(34 * Scale()));
    EXPECT_EQ(seventeenth->x(), first->x()) << "16 columns";
    EXPECT_GT(seventeenth->y(), first->y());
    // The strips are made at the screen's scale: the form's own scaling
    // leaves them as they are, so both rows of 16 fit on their page.
    EXPECT_LT(first->width(), int(2 * 34 * Scale()));
    QWidget* firstPage = Members()->GetInputPages().first();
    for (cChannelStripWidget* strip : firstPage->findChildren<cChannelStripWidget*>())
        EXPECT_TRUE(firstPage->rect().contains(strip->geometry()))
            << strip->geometry().x() << "," << strip->geometry().y() << " " << strip->width() << "x" << strip->height()
            << " on a page of " << firstPage->width() << "x" << firstPage->height();
    EXPECT_EQ(mForm->GetTabBar()->GetShownTabs().size(), 16);
    // Page tabs name the channel numbers of their first and last strip; the
    // last page holds what is left over.
    const QList<QWidget*>& pages = Members()->GetInputPages();
    ASSERT_EQ(Members()->GetInputTabBar()->GetShownTabs().size(), pages.size());
    for (int p = 0; p < pages.size(); ++p)
    {
        const int last = std::min(32 * p + 31, int(visible.size()) - 1);
        EXPECT_EQ(Members()->GetInputTabBar()->GetShownTabs()[p]->GetTab()->GetLabel(),
                  QStringLiteral("%1-%2")
                      .arg(visible[32 * p]->GetChannelNumber() + 1)
                      .arg(visible[last]->GetChannelNumber() + 1));
        // A page's strips are made when it is first chosen, and shown then.
        if (p > 0)
        {
            EXPECT_TRUE(pages[p]->findChildren<cChannelStripWidget*>().isEmpty()) << "page " << p;
            cStyledTab* tab = Members()->GetInputTabBar()->GetShownTabs()[p];
            emit tab->TabSelected(tab);
            ASSERT_TRUE(pages[p]->isVisible()) << "page " << p;
        }
        const QList<cChannelStripWidget*> strips = pages[p]->findChildren<cChannelStripWidget*>();
        EXPECT_EQ(strips.size(), last - 32 * p + 1) << "page " << p;
        for (const cChannelStripWidget* strip : strips)
            EXPECT_TRUE(strip->isVisible()) << "page " << p;
    }
    EXPECT_TRUE(
        Gallery::Save(mForm->grab(), QStringLiteral("GangingGallery"), QStringLiteral("Ganging%1").arg(Suffix())));
}

// Built ahead of its first opening, the screen has the strips of the page it
// opens on before it shows; the other pages still wait for their first show.
TEST_P(GangingFormBehaviour, BuiltAheadThePageItOpensOnHasItsStrips)
{
    // The program has one ganging form: the world's goes first.
    mBeforeHolderGoes();
    mBeforeHolderGoes = nullptr;
    Settle();
    cGangingForm* form = nullptr;
    cFormHolder* holder = nullptr;
    cScreensAhead ahead(
        nullptr, {TFT_STATE_GANGING},
        [&](eTFTSwitchStates) {
            if (holder)
                return false;
            form = new cGangingForm(nullptr, mServices);
            holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(At(811), At(598)));
            return true;
        },
        [&](eTFTSwitchStates) { return holder; }, &mWindowLayer.mWindow, [] { return false; });
    ahead.SetQuietMs(0);
    ahead.Start();
    ASSERT_TRUE(WaitUntil([&] { return ahead.IsDone(); }));
    ASSERT_TRUE(holder && holder->isHidden());
    const QList<QWidget*> pages = form->GetMemberForm()->GetInputPages();
    ASSERT_GT(pages.size(), 1);
    const int made = pages.first()->findChildren<cChannelStripWidget*>().size();
    EXPECT_EQ(made, 32);
    EXPECT_TRUE(pages[1]->findChildren<cChannelStripWidget*>().isEmpty());
    EXPECT_TRUE(form->GetMemberForm()->GetMixPages().isEmpty() ||
                form->GetMemberForm()->GetMixPages().first()->findChildren<cChannelStripWidget*>().isEmpty());
    holder->show();
    Settle();
    EXPECT_EQ(pages.first()->findChildren<cChannelStripWidget*>().size(), made);
    for (const cChannelStripWidget* strip : pages.first()->findChildren<cChannelStripWidget*>())
        EXPECT_TRUE(strip->isVisible());
    delete form;
    delete holder;
}

// Touching 17 inputs selects 16 and shows "Gang is full"; removing one hides
// it; the first member hides the other types, the last shows them again.
TEST_P(GangingFormBehaviour, SixteenMembersAtMostAndTheTypeRestriction)
{
    Members()->DisableClicks(true);
    Touch(Strip(eChannelStripInput, 0));
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty()) << "touches ignored";
    Members()->DisableClicks(false);
    Touch(Strip(eChannelStripInput, 0));
    EXPECT_EQ(Members()->GetGangChannelStripType(), eChannelStripInput);
    EXPECT_FALSE(Members()->IsMixTabShown());
    cChannelStripWidget* aux = Strip(eChannelStripMonoAux, 0);
    ASSERT_TRUE(aux);
    EXPECT_TRUE(aux->isHidden());
    for (int n = 1; n < 17; ++n)
        Touch(Strip(eChannelStripInput, n + (n >= 4 ? 2 : 0))); // past the pair 4/5
    EXPECT_EQ(Members()->GetGangMembers().size(), 16);
    EXPECT_FALSE(mForm->GetGangFullFrame()->isHidden());
    Touch(Strip(eChannelStripInput, 0));
    EXPECT_EQ(Members()->GetGangMembers().size(), 15);
    EXPECT_TRUE(mForm->GetGangFullFrame()->isHidden());
    for (const sChannelStripKey& key : Members()->GetGangMembers())
        Touch(Members()->GetStrip(key));
    EXPECT_EQ(Members()->GetGangChannelStripType(), eChannelStripNone);
    EXPECT_TRUE(Members()->IsMixTabShown());
    EXPECT_FALSE(aux->isHidden());
}

// Apply sends what changed: attributes alone, or members and attributes in
// one record; the reference order follows the selection; Apply and Cancel
// only with a difference.
TEST_P(GangingFormBehaviour, ApplySendsWhatChanged_TheOrderCounts)
{
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    Touch(Strip(eChannelStripInput, 2));
    Touch(Strip(eChannelStripInput, 8));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());
    Attributes()->GetSwitch(4)->SetState(1); // PEQ
    mForm->ApplyButtonPressed();
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_EQ(mForm->GetDriver(0)->GetGangMembers(), Inputs({2, 8}));
    EXPECT_TRUE(mForm->GetDriver(0)->GetAttributes().mPEQ);
    EXPECT_TRUE(mForm->IsTabHighlighted(0));

    // Deselecting and reselecting the first member reverses the order.
    Touch(Strip(eChannelStripInput, 2));
    Touch(Strip(eChannelStripInput, 2));
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({8, 2}));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    mForm->ApplyButtonPressed();
    EXPECT_EQ(mForm->GetDriver(0)->GetGangMembers(), Inputs({8, 2}));

    // Attributes alone; the members stay.
    Attributes()->GetSwitch(10)->SetState(0); // Mute
    mForm->ApplyButtonPressed();
    EXPECT_FALSE(mForm->GetDriver(0)->GetAttributes().mMute);
    EXPECT_EQ(mForm->GetDriver(0)->GetGangMembers(), Inputs({8, 2}));
    // The last attribute alone is a change too.
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    Attributes()->GetSwitch(12)->SetState(1); // Routing
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    mForm->ApplyButtonPressed();
    EXPECT_TRUE(mForm->GetDriver(0)->GetAttributes().mRouting);
    Flush();

    // Cancel goes back to the last applied state.
    Touch(Strip(eChannelStripInput, 9));
    mForm->ResetButtonPressed();
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({8, 2}));
}

// "Unsaved Changes": Apply applies and switches, Discard drops and
// switches, Cancel stays with the edits.
TEST_P(GangingFormBehaviour, UnsavedChangesAnswers)
{
    struct sCase
    {
        eMessageResult mAnswer;
        UBYTE mGangAfter;
        bool mApplied;
    };
    const sCase cases[] = {
        {MESSAGE_RESULT_NO_ACTION, 0, false},
        {MESSAGE_RESULT_NEGATIVE_ACTION, 3, false},
        {MESSAGE_RESULT_POSITIVE_ACTION, 3, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mAnswer));
        mForm->GangTabSelected(0);
        mForm->GetDriver(0)->SetGangMembers({});
        mForm->LoadGang(0);
        Touch(Strip(eChannelStripInput, 11));
        mForm->GangTabSelected(3);
        EXPECT_EQ(mForm->GetBlockedTab(), 3);
        EXPECT_TRUE(mForm->GetUnsavedPopup()->IsDisplaying());
        mForm->ActionPopupResult(mForm->GetUnsavedPopup(), c.mAnswer);
        mForm->GetUnsavedPopup()->Close();
        EXPECT_EQ(mForm->GetCurrentGang(), c.mGangAfter);
        EXPECT_EQ(mForm->GetBlockedTab(), cGangingForm::cNoTab);
        EXPECT_EQ(mForm->GetDriver(0)->GetGangMembers(), c.mApplied ? Inputs({11}) : Keys());
        if (c.mAnswer == MESSAGE_RESULT_NO_ACTION)
            EXPECT_EQ(Members()->GetGangMembers(), Inputs({11})) << "the edits stay";
        mForm->GetDriver(0)->SetGangMembers({});
        mForm->GangTabSelected(0);
    }
}

// A record for the current gang replaces its unapplied edits; one for
// another gang only changes that tab's highlight. A channel of gang 5 is
// refused on gang 3 with a popup naming gang 5, one of gang 16 likewise.
TEST_P(GangingFormBehaviour, ReceivedRecordsAndTheRivalGang)
{
    Touch(Strip(eChannelStripInput, 12));
    Receive(0, eChannelStripInput, {20, 21});
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({20, 21}));
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    Receive(4, eChannelStripInput, {10});
    EXPECT_TRUE(mForm->IsTabHighlighted(4));
    EXPECT_EQ(mForm->GetCurrentGang(), 0);

    mForm->GangTabSelected(2);
    ASSERT_EQ(mForm->GetCurrentGang(), 2);
    Touch(Strip(eChannelStripInput, 10));
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty());
    ASSERT_TRUE(mForm->GetRivalPopup());
    EXPECT_EQ(mForm->GetRivalText(), QStringLiteral("This channel is already part of gang 5"));
    mForm->GetRivalPopup()->Close();
    // The last gang is looked through too.
    Receive(15, eChannelStripInput, {11});
    Touch(Strip(eChannelStripInput, 11));
    EXPECT_TRUE(Members()->GetGangMembers().isEmpty());
    ASSERT_TRUE(mForm->GetRivalPopup());
    EXPECT_EQ(mForm->GetRivalText(), QStringLiteral("This channel is already part of gang 16"));
    mForm->GetRivalPopup()->Close();
    Touch(Strip(eChannelStripInput, 30));
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({30})) << "a free channel joins";
    // A member of the edited gang itself is never a rival: taken out and
    // touched again before Apply, it joins again without a popup.
    mForm->ApplyButtonPressed();
    cPopupMessage* rival = mForm->GetRivalPopup();
    Touch(Strip(eChannelStripInput, 30));
    Touch(Strip(eChannelStripInput, 30));
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({30}));
    EXPECT_EQ(mForm->GetRivalPopup(), rival) << "no new rival popup";
}

// A gang member the mixer configuration lacks is not shown and raises the
// notice; Apply (enabled, Cancel not) sends the visible members and hides it.
TEST_P(GangingFormTest, HiddenMembersEnableApplyAlone)
{
    const int monoAuxes = mConfiguration.mMixer.mNumberOfMonoAuxes;
    Receive(0, eChannelStripMonoAux, {0, monoAuxes + 3});
    EXPECT_TRUE(Members()->HasHiddenMembers());
    EXPECT_FALSE(mForm->GetHiddenMembersFrame()->isHidden());
    // Its two lines, in the notices' 10-point style, stand whole in the
    // notice's box.
    Settle();
    for (const sTextMisfit& misfit : cTextFitCheck::Check({mForm->window()}, {}))
        ADD_FAILURE() << misfit.Describe().toStdString();
    EXPECT_TRUE(Gallery::Save(mForm->grab(), QStringLiteral("GangingGallery"),
                              QStringLiteral("GangingHiddenMembers%1").arg(Suffix())));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
    mForm->ApplyButtonPressed();
    EXPECT_EQ(mForm->GetDriver(0)->GetGangMembers(), Keys({sChannelStripKey(eChannelStripMonoAux, 0)}));
    EXPECT_TRUE(mForm->GetHiddenMembersFrame()->isHidden());
}

// Without "Mix Ganging" an aux gang's attribute form is blocked and Apply
// and Cancel are off; an input gang depends on "Input Ganging" only; an empty
// gang is never blocked.
TEST_P(GangingFormBehaviour, PermissionOverlay)
{
    mPermissions.Withhold(eUserPermissionMixGanging);
    Settle();
    Receive(0, eChannelStripMonoAux, {1});
    EXPECT_TRUE(mForm->GetPermissionOverlay()->GetBlockingEnabled());
    Attributes()->GetSwitch(4)->SetState(1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetResetButton()->isEnabled());
    Receive(0, eChannelStripInput, {1});
    EXPECT_FALSE(mForm->GetPermissionOverlay()->GetBlockingEnabled());
    mPermissions.Withhold(eUserPermissionInputGanging);
    Settle();
    EXPECT_TRUE(mForm->GetPermissionOverlay()->GetBlockingEnabled());
    Receive(0, eChannelStripNone, {});
    EXPECT_FALSE(mForm->GetPermissionOverlay()->GetBlockingEnabled());
}

// The attribute form shows the cells of the loaded gang's type.
TEST_P(GangingFormBehaviour, AttributeCellsFollowTheGangType)
{
    const int attributes[] = {0, 2, 3, 4, 6, 5, 8, 9, 10, 11, 12};
    // From inputs to mixes and back, and to no type: the channel-type bar
    // always has its one tab to show.
    cTraceCapture capture;
    for (eChannelStripType type :
         {eChannelStripMonoMatrix, eChannelStripInput, eChannelStripMonoAux, eChannelStripInput, eChannelStripNone})
    {
        SCOPED_TRACE(int(type));
        if (type == eChannelStripNone)
            Receive(0, type, {});
        else
            Receive(0, type, {0});
        for (int attribute : attributes)
            EXPECT_EQ(Attributes()->GetCell(attribute)->isVisibleTo(Attributes()),
                      cGangAttributeAssignmentForm::CellShownFor(attribute, type))
                << "attribute " << attribute;
    }
    EXPECT_TRUE(capture.LoggedAt(EventLogger::eError).empty()) << capture.Printed();
}

// The attribute form's cells as their table gives them: each attribute's
// cell in its row and column, named after it, with its label.
TEST_P(GangingFormBehaviour, AttributeCellsFollowTheirTable)
{
    const struct
    {
        int mRow, mColumn;
        const char* mName;
        const char* mLabel;
        int mAttribute;
    } cells[] = {
        {0, 0, "Trim", "Trim", 0},   {0, 1, "Filter", "Filter", 2},    {0, 2, "Gate", "Gate", 3},
        {0, 3, "PEQ", "PEQ", 4},     {0, 4, "GEQ", "GEQ", 6},          {0, 5, "Comp", "Compressor", 5},
        {1, 0, "Delay", "Delay", 8}, {1, 1, "Fader", "Fader", 9},      {1, 2, "Mute", "Mute", 10},
        {1, 3, "Pan", "Pans", 11},   {1, 4, "Routing", "Routing", 12},
    };
    const auto* grid = qobject_cast<QGridLayout*>(Attributes()->layout());
    ASSERT_NE(grid, nullptr);
    for (const auto& cell : cells)
    {
        SCOPED_TRACE(cell.mName);
        const cStyledPanel* panel = Attributes()->GetCell(cell.mAttribute);
        ASSERT_NE(panel, nullptr);
        // The widgets keep their names without the leading "m".
        EXPECT_EQ(panel->objectName(), QString(cell.mName) + "Panel");
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(const_cast<cStyledPanel*>(panel)), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, cell.mRow);
        EXPECT_EQ(column, cell.mColumn);
        const auto* label = panel->findChild<cTextDisplay*>(QString(cell.mName) + "Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), QString(cell.mLabel));
        ASSERT_NE(Attributes()->GetSwitch(cell.mAttribute), nullptr);
        EXPECT_EQ(Attributes()->GetSwitch(cell.mAttribute)->objectName(), QString(cell.mName) + "InOutButton");
        EXPECT_EQ(Attributes()->GetSwitch(cell.mAttribute)->parentWidget(), panel);
    }
    EXPECT_EQ(Attributes()->GetSwitch(1), nullptr);
    EXPECT_EQ(Attributes()->GetSwitch(7), nullptr);
}

// The engine's gang master takes the right-hand input of a stereo pair out
// of an input gang and sends the record back: the screen shows the gang
// without it, and the gap left in the record still claims the member after it.
TEST_P(GangingFormBehaviour, ARightHandMemberRemovedByTheMasterIsShown)
{
    // The engine told of the new pairing as the unit's identification tells it.
    mIdentification->SetACQZ(mCore.get());
    struct sDetach
    {
        cYKIdentification* mIdentification;
        ~sDetach() { mIdentification->SetACQZ(nullptr); }
    } detach{mIdentification.get()};
    sInputConfigurationSettings stereo;
    stereo.mPairIsStereo[2] = 1; // inputs 4 and 5 (0-based)
    Post(mIdentification->GetHandle(), YKIdentificationProtocol::P_INPUT_STEREO_CONFIGURATION, stereo.mPairIsStereo,
         sInputConfigurationSettings::cWireLength);
    Pump();
    ASSERT_TRUE(mCore->GetInputConfiguration().IsInputStereo(4));
    ASSERT_TRUE(BuilderIdle());
    mForm->GetDriver(0)->SetGangMembersAndInform(Inputs({4, 5, 8}));
    ASSERT_TRUE(PumpUntil([&] { return mForm->GetDriver(0)->GetGangMembers() == Inputs({4, 8}); }));
    Settle();
    EXPECT_EQ(Members()->GetGangMembers(), Inputs({4, 8}));
    EXPECT_TRUE(Strip(eChannelStripInput, 8)->IsSelected());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled()) << "the received record is the applied state";
    EXPECT_TRUE(mForm->GetDriver(0)->Contains(sChannelStripKey(eChannelStripInput, 8)));
    EXPECT_FALSE(mForm->GetDriver(0)->Contains(sChannelStripKey(eChannelStripInput, 5)));
}

// The touch screen built again at 1.5: the old screen goes before the shared
// tab looks are reset, and the new one takes the looks rebuilt at the new
// scale (the ganging values stay plain pixels).
TEST_P(GangingFormTest, RecreatedAtAnotherScaleAfterTheTabLooksAreReset)
{
    delete mForm;
    delete mFormHolder;
    mForm = nullptr;
    mFormHolder = nullptr;
    cScreenScaling::SetScalingFactor(1.5);
    ProgramFonts::Rescale(); // resets the shared tab looks
    mForm = new cGangingForm(nullptr, mServices);
    mFormHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(int(811 * 1.5), int(598 * 1.5)));
    mFormHolder->setParent(&mWindowLayer.mWindow);
    mWindowLayer.mLayout->SetBaseWidget(mFormHolder);
    mFormHolder->AboutToShowForm();
    mFormHolder->show();
    Settle();
    const sTabWidgetStyle* title = mForm->GetTabBar()->GetStyle();
    EXPECT_EQ(title, cTabWidgetStyles::GetGangingTitleTabWidgetStyle());
    EXPECT_EQ(title->mTabLength, 35);
    EXPECT_EQ(title->mTabSpacing, 4);
    const auto* channelTypes = Members()->findChild<cTabBar*>(QStringLiteral("ChannelTypes"));
    ASSERT_TRUE(channelTypes);
    EXPECT_EQ(channelTypes->GetStyle()->mTabLength, 46);
    EXPECT_EQ(channelTypes->GetStyle()->mTabSpacing, 9);
    EXPECT_EQ(mForm->size(), QSize(int(811 * 1.5), int(598 * 1.5)));
    EXPECT_TRUE(
        Gallery::Save(mForm->grab(), QStringLiteral("GangingGallery"), QStringLiteral("GangingRecreated_s1.5")));
}

// The attribute cells per gang type.
TEST(GangAttributeCells, ShownPerGangType)
{
    const auto shown = [](eChannelStripType type) {
        QList<int> cells;
        for (int attribute : {0, 2, 3, 4, 6, 5, 8, 9, 10, 11, 12})
            if (cGangAttributeAssignmentForm::CellShownFor(attribute, type))
                cells << attribute;
        return cells;
    };
    EXPECT_EQ(shown(eChannelStripMonoMatrix), QList<int>({0, 4, 6, 5, 8, 9, 10, 12}));
    EXPECT_EQ(shown(eChannelStripInput), QList<int>({0, 2, 3, 4, 5, 8, 9, 10, 11, 12}));
    EXPECT_EQ(shown(eChannelStripNone), QList<int>());
    EXPECT_EQ(shown(eChannelStripMonoAux), QList<int>({0, 4, 6, 5, 8, 9, 10, 11, 12}));
}

INSTANTIATE_TEST_SUITE_P(Scales, GangingFormTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, GangingFormBehaviour, ::testing::Values(1.0));

// The shared tab looks the ganging screen builds on, at scale 1: the three
// base records and the two ganging copies, field by field.
TEST(GangingTabLooks, EachRecordFollowsItsTable)
{
    cTabWidgetStyles::Reset();
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    const struct
    {
        const char* mGetter;
        const sTabWidgetStyle* mStyle;
        const char* mKind;
        int mLength, mSpacing, mMargin, mFixed, mOrientation;
        const char* mPane;
        int mPaneMargin;
    } rows[] = {
        {"free fixed width", cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle(), "FREE", 70, 6, 3, 0, 1, "TRANSPARENT",
         0},
        {"left edge", cTabWidgetStyles::GetLeftEdgeTabWidgetStyle(), "LEFT_EDGE", 0, 6, 0, 0, 2,
         "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5},
        {"title", cTabWidgetStyles::GetTitleTabWidgetStyle(), "MAIN", 0, 6, 0, 1, 1, "TRANSPARENT", 0},
        {"ganging left edge", cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle(), "LEFT_EDGE", 46, 6, 0, 0, 2,
         "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5},
        {"ganging title", cTabWidgetStyles::GetGangingTitleTabWidgetStyle(), "MAIN", 35, 4, 0, 0, 1, "TRANSPARENT", 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mGetter);
        ASSERT_NE(row.mStyle, nullptr);
        EXPECT_EQ(row.mStyle->mTabKind, QString(row.mKind));
        EXPECT_EQ(int(row.mStyle->mTabLength), row.mLength);
        EXPECT_EQ(int(row.mStyle->mTabSpacing), row.mSpacing);
        EXPECT_EQ(int(row.mStyle->mBarMargin), row.mMargin);
        EXPECT_EQ(int(row.mStyle->mFreeLength), row.mFixed);
        EXPECT_EQ(int(row.mStyle->mOrientation), row.mOrientation);
        EXPECT_EQ(row.mStyle->mPaneStyle, QString(row.mPane));
        EXPECT_EQ(int(row.mStyle->mPaneMargin), row.mPaneMargin);
    }
    cTabWidgetStyles::Reset();
    cTouchScreenFontManager::Cleanup();
}
