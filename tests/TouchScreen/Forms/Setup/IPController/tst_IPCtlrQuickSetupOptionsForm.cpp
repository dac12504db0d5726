/*
 * Drives the options page on which each side, Tarvex or surface, sets its mix, its default key
 * functions, its rotary shift function and the PAFL number. The lists store a choice in that
 * side's UI manager at once, while a mix waits in the picker until Apply stores it or Cancel drops
 * it. Leaving with an unapplied mix goes through CheckClose, which raises a question, and the
 * answer decides whether the page asks to be closed. The picker and the number box work through
 * the message pump, so the helpers exchange messages before a result is read.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrQuickSetupOptionsForm.h"

#include "cIPCtlrPagesWorld.h"

#include "../DesignedLayout.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <set>

namespace
{

class IPCtlrQuickSetupOptionsFormTest : public cIPCtlrPagesWorld
{
protected:
    // The picker's channel lists need the project's tables.
    void SetUp() override
    {
        // Comes before the world is set up, and CleanUp comes after the world is torn down, so the
        // tables exist for as long as a page may use them.
        cProjectUIUtility::Init();
        cIPCtlrPagesWorld::SetUp();
        // The services are given a pointer to a member of the fixture, which outlives TearDown.
        mServices.SetUserPermissions(&mPermissions);
    }
    void TearDown() override
    {
        cIPCtlrPagesWorld::TearDown();
        cProjectUIUtility::CleanUp();
    }
    // Builds a page for one side and makes it the current one. The pointers a case took from an
    // earlier page do not follow along.
    cIPCtlrQuickSetupOptionsForm* MakeOptions(bool tarvex = true)
    {
        // Built inside the window, as in the program, so that its overlay
        // hears the permissions from the start.
        mOptions = Host(new cIPCtlrQuickSetupOptionsForm(mServices, tarvex, &mWindowLayer.mWindow));
        return mOptions;
    }
    // True gives the Tarvex side's manager, false the surface's. A case must ask with the same
    // value it passed to MakeOptions, or it would look at the other side's settings.
    cIPCtlrUIManager* SideManager(bool tarvex) const
    {
        return tarvex ? mHolder->GetIPCtlrDedodUriUIManager() : mHolder->GetIPCtlrSurfaceUIManager();
    }
    void Pick(sChannelStripKey key)
    {
        mOptions->ChannelSelect()->SetSelectedChannelStripKey(key);
        Exchange();
        // The switches are brought up to date by hand once the key has gone through the pump, so
        // Apply and Cancel match the new selection when Pick returns.
        mOptions->UpdateMixPanelSwitches();
    }
    // The picker's number box takes a number through the message pump.
    static void Exchange()
    {
        // One round can leave messages that the next has to deliver, so pumping and settling
        // alternate three times.
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            Settle();
        }
    }
    static void Press(cSwitchWidget* button)
    {
        QMetaObject::invokeMethod(button, "Released");
        // The messages are exchanged here, so a case can read the stored mix straight after a
        // press.
        Exchange();
    }
    static void Choose(cListSelectionWidget* list, int row) { list->SetCurrentIndex(row); }
    // For the Tarvex side alone: the surface page has no PAFL number driver, and this would go
    // through a null pointer.
    UWORD PAFLShown() const
    {
        Pump();
        Settle();
        return mOptions->PAFLNumberDriver()->GetValueInterpreter()->GetValue();
    }

    UIWorld::cStandInPermissions mPermissions;
    cIPCtlrQuickSetupOptionsForm* mOptions = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrQuickSetupOptionsFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrQuickSetupOptionsFormBehaviour : public IPCtlrQuickSetupOptionsFormTest
{
};
} // namespace

TEST_P(IPCtlrQuickSetupOptionsFormTest, MainIsTheEmptyKey_AndAMixIsStoredOnlyByApply)
{
    MakeOptions();
    cIPCtlrUIManager* manager = SideManager(true);
    // Nothing stored means Main: the manager holds an empty key while the picker shows Main with
    // index 0. The page translates between the two both ways.
    ASSERT_EQ(manager->GetMixChannelKey(), sChannelStripKey());
    EXPECT_EQ(mOptions->ChannelSelect()->mSelectedChannelStripKey, sChannelStripKey(eChannelStripMain, 0));
    EXPECT_FALSE(mOptions->MixApplyButton()->isEnabled());
    EXPECT_FALSE(mOptions->MixCancelButton()->isEnabled());
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("QuickSetupOptions") + Suffix()));

    const sChannelStripKey aux2(eChannelStripMonoAux, 2);
    Pick(aux2);
    EXPECT_TRUE(mOptions->IsUnsaved());
    // Both switches follow the difference between the picker and the stored mix: off at first, on
    // after the pick, and Apply off again once the mix is stored.
    EXPECT_TRUE(mOptions->MixApplyButton()->isEnabled());
    EXPECT_TRUE(mOptions->MixCancelButton()->isEnabled());
    EXPECT_EQ(manager->GetMixChannelKey(), sChannelStripKey()); // not yet
    Press(mOptions->MixApplyButton());
    EXPECT_EQ(manager->GetMixChannelKey(), aux2);
    Settle();
    EXPECT_FALSE(mOptions->MixApplyButton()->isEnabled());

    // Main goes back as the empty key; Cancel restores the stored mix.
    Pick(sChannelStripKey(eChannelStripMain, 0));
    // Main chosen on purpose is stored as the empty key too, not as a key of type Main.
    Press(mOptions->MixApplyButton());
    EXPECT_EQ(manager->GetMixChannelKey(), sChannelStripKey());
    Pick(aux2);
    // The stored mix is Main again by now, so Cancel takes the picker from aux 2 back to Main.
    Press(mOptions->MixCancelButton());
    EXPECT_EQ(mOptions->ChannelSelect()->mSelectedChannelStripKey, sChannelStripKey(eChannelStripMain, 0));
    EXPECT_FALSE(mOptions->IsUnsaved());
}

TEST_P(IPCtlrQuickSetupOptionsFormTest, LeavingWithAnUnappliedMixAsks)
{
    MakeOptions();
    cIPCtlrUIManager* manager = SideManager(true);
    // Counts the requests to close. CheckClose itself sends none, as the count is still 0 after
    // two calls; the requests come from the answers.
    QSignalSpy close(mOptions, &cIPCtlrQuickSetupOptionsForm::RequestClose);
    EXPECT_TRUE(mOptions->CheckClose());

    const sChannelStripKey aux2(eChannelStripMonoAux, 2);
    Pick(aux2);
    EXPECT_FALSE(mOptions->CheckClose());
    ASSERT_TRUE(mOptions->UnsavedChangesPopup()->IsDisplaying());
    // No action is Cancel: the page stays, and the picked mix is still waiting.
    mOptions->ActionPopupResult(mOptions->UnsavedChangesPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(close.count(), 0);
    EXPECT_TRUE(mOptions->IsUnsaved());

    // The positive answer both stores the mix and asks for the close, which raises the count to 1.
    // With nothing left unapplied CheckClose then agrees.
    mOptions->ActionPopupResult(mOptions->UnsavedChangesPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(manager->GetMixChannelKey(), aux2);
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(mOptions->CheckClose());

    Pick(sChannelStripKey(eChannelStripMonoAux, 1));
    EXPECT_FALSE(mOptions->CheckClose());
    EXPECT_TRUE(mOptions->UnsavedChangesPopup()->IsDisplaying());
    // Discarding asks for the close as well, so the count reaches 2, but the manager keeps aux 2
    // from the answer before.
    mOptions->ActionPopupResult(mOptions->UnsavedChangesPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(close.count(), 2);
    // The picker's number returns through the pump, so it is read after an exchange.
    Exchange();
    EXPECT_EQ(mOptions->ChannelSelect()->mSelectedChannelStripKey, aux2);
    EXPECT_EQ(manager->GetMixChannelKey(), aux2);
    EXPECT_TRUE(mOptions->CheckClose());

    // A mix this configuration lacks can only be discarded.
    Pick(sChannelStripKey(eChannelStripStereoAux, 0));
    // The case needs a mix that the world's configuration does not have. Should the configuration
    // gain a stereo aux, it stops here and does not go on to test something else.
    ASSERT_FALSE(mOptions->ChannelSelect()->IsSelectionValid());
    EXPECT_FALSE(mOptions->MixApplyButton()->isEnabled());
    EXPECT_TRUE(mOptions->MixCancelButton()->isEnabled());
    // An invalid mix cannot be stored, so a different question comes up, one without Apply.
    EXPECT_FALSE(mOptions->CheckClose());
    EXPECT_TRUE(mOptions->InvalidUnsavedChangesPopup()->IsDisplaying());
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("QuickSetupOptionsInvalidMix") + Suffix()));
}

// The mix picker offers the seven mix types in their order, on either side.
TEST_P(IPCtlrQuickSetupOptionsFormBehaviour, TheMixPickerOffersTheSevenMixTypesInOrder)
{
    const eChannelStripType mixes[] = {eChannelStripMain,        eChannelStripMonoAux,      eChannelStripStereoAux,
                                       eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripMonoMatrix,
                                       eChannelStripStereoMatrix};
    // The expected texts come from the same utility that names the types, so this fixes the order
    // and number of entries, not their wording.
    QStringList expected;
    for (eChannelStripType type : mixes)
        expected << cProjectUIUtility::GetChannelTypeFullName(type, true);
    for (bool tarvex : {true, false})
    {
        const cChannelSelectForm* picker = MakeOptions(tarvex)->ChannelSelect();
        Exchange();
        EXPECT_EQ(ItemTexts(picker->GetTypeSelect()), expected) << tarvex;
        EXPECT_EQ(picker->GetTypeLabel()->GetText(), QStringLiteral("Mix Channel Type")) << tarvex;
    }
}

TEST_P(IPCtlrQuickSetupOptionsFormBehaviour, KeyListsPerSide_ThePAFLRowAndItsNumber)
{
    struct sSide
    {
        bool mTarvex;
        int mFunctions;
        bool mHasSelAndMix;
    };
    // The surface has the eight functions of the Tarvex side plus Sel and Mix, which makes ten.
    for (const sSide side : {sSide{true, 8, false}, sSide{false, 10, true}})
    {
        SCOPED_TRACE(side.mTarvex);
        MakeOptions(side.mTarvex);
        const QList<eSoftFunction>& functions = mOptions->SoftKeyFunctions();
        EXPECT_EQ(functions.size(), side.mFunctions);
        EXPECT_EQ(mOptions->UpperKeySelect()->GetUserControl()->GetNumberOfItems(), side.mFunctions);
        EXPECT_EQ(functions.contains(eSoftFunctionSel), side.mHasSelAndMix);
        EXPECT_EQ(functions.contains(eSoftFunctionMix), side.mHasSelAndMix);
        EXPECT_EQ(mOptions->PAFLNumberDriver() != nullptr, side.mTarvex);

        // The function list and the list box have the same order, so an index in one is the row in
        // the other. The same function has another row on the other side.
        const int pafl = functions.indexOf(eSoftFunctionPAFL);
        Choose(mOptions->LowerKeySelect(), pafl);
        EXPECT_EQ(SideManager(side.mTarvex)->GetDefaultLowerSoftKeyFunction(), eSoftFunctionPAFL);
        // isVisibleTo asks whether the row would show if the page did, so the answer does not
        // depend on the page being on screen. The row appears on both sides, though the number
        // driver exists on the Tarvex side alone.
        EXPECT_EQ(mOptions->PAFLRow()->isVisibleTo(mOptions), true);
        Choose(mOptions->LowerKeySelect(), functions.indexOf(eSoftFunctionMute));
        EXPECT_EQ(SideManager(side.mTarvex)->GetDefaultLowerSoftKeyFunction(), eSoftFunctionMute);
        EXPECT_FALSE(mOptions->PAFLRow()->isVisibleTo(mOptions));
        // The page goes before the next side's is built. mOptions keeps the old pointer until
        // MakeOptions sets it again, so nothing may use it in between.
        delete mPage.data();
        mPageHolder.reset();
    }

    // The box shows the stored number + 1 and stores its value - 1.
    MakeOptions(true);
    cIPCtlrUIManager* manager = SideManager(true);
    manager->SetPAFLNumber(3);
    // Choosing PAFL for the upper key this time. The stored 3 then shows as 4.
    Choose(mOptions->UpperKeySelect(), mOptions->SoftKeyFunctions().indexOf(eSoftFunctionPAFL));
    EXPECT_EQ(PAFLShown(), 4);
    {
        // The lock is held just for posting the value. The braces release it before PAFLShown
        // pumps the messages.
        cSyscallPollLocker lock;
        mOptions->PAFLNumberDriver()->PostContinuousControllerValue(10);
    }
    EXPECT_EQ(PAFLShown(), 10);
    // A 10 in the box is stored as 9, the reverse of the 3 shown as 4.
    EXPECT_EQ(manager->GetPAFLNumber(), 9);
}

TEST_P(IPCtlrQuickSetupOptionsFormBehaviour, TheShiftRowFollowsTheModel_ALumbraEnablesItsList)
{
    UIManager()->SelectedSlotChanged(eIPControllerFennix, 0);
    // The manager takes a selection over during its ticks, not at the call. The loop counts from 0
    // up to cRebuildTicks + 1, which makes cRebuildTicks + 2 ticks.
    for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks + 1; ++tick)
        Tick();
    ASSERT_EQ(UIManager()->GetCurrentType(), eIPControllerFennix);
    MakeOptions();
    // The Fennix was selected before the page was built: the row is there, but its list is
    // disabled. A Fennix slot selected with the page open hides the row.
    EXPECT_TRUE(mOptions->CCShiftRow()->isVisibleTo(mOptions));
    EXPECT_FALSE(mOptions->CCShiftSelect()->isEnabled());
    Select(eIPControllerFennix, 1);
    EXPECT_FALSE(mOptions->CCShiftRow()->isVisibleTo(mOptions));
    // Left disabled, a Lumbra's shift function could never be chosen again.
    Select(eIPControllerLumbra, 0);
    EXPECT_TRUE(mOptions->CCShiftRow()->isVisibleTo(mOptions));
    EXPECT_TRUE(mOptions->CCShiftSelect()->isEnabled());
    // Row 1 is Pan; row 0 is Unused.
    Choose(mOptions->CCShiftSelect(), 1);
    EXPECT_EQ(UIManager()->GetDefaultCCShiftFunction(), eIPCtlrCCShiftPan);
}

// The page's overlay does not cover the panel, and a hardware controller
// drives the lists past any overlay: the form checks the permission itself.
TEST_P(IPCtlrQuickSetupOptionsFormBehaviour, WithoutTheSetupPermissionNothingIsStored)
{
    MakeOptions();
    cIPCtlrUIManager* manager = SideManager(true);
    // The values and the row are noted while the permission is still there, so that later checks
    // compare with what was really stored.
    const eSoftFunction upper = manager->GetDefaultUpperSoftKeyFunction();
    const int upperRow = mOptions->UpperKeySelect()->CurrentIndex();
    const eIPControllerCCShiftFunction shift = manager->GetDefaultCCShiftFunction();
    mPermissions.Withhold(eUserPermissionIPControllerSetup);
    Settle();
    EXPECT_TRUE(mOptions->PermissionOverlay()->ShouldShow());
    cTraceCapture trace;
    // As a hardware controller's list driver would choose them.
    const int other = upper == eSoftFunctionMute ? 0 : mOptions->SoftKeyFunctions().indexOf(eSoftFunctionMute);
    // The row tried always differs from the stored function: Mute in general, or row 0 if Mute is
    // already set. Choosing the same one would prove nothing.
    Choose(mOptions->UpperKeySelect(), other);
    EXPECT_EQ(manager->GetDefaultUpperSoftKeyFunction(), upper);
    // The list must not keep showing a function that was refused, so it goes back to its old row.
    EXPECT_EQ(mOptions->UpperKeySelect()->CurrentIndex(), upperRow);
    // The two shift functions are 0 and 1, so 1 - shift is the other one: 0 gives 1 and 1 gives 0.
    Choose(mOptions->CCShiftSelect(), 1 - int(shift));
    EXPECT_EQ(manager->GetDefaultCCShiftFunction(), shift);
    // Picking is still possible without the permission; it is the store on Apply that is refused.
    Pick(sChannelStripKey(eChannelStripMonoAux, 2));
    Press(mOptions->MixApplyButton());
    EXPECT_EQ(manager->GetMixChannelKey(), sChannelStripKey());
    EXPECT_TRUE(trace.Contains("lacks the IP-controller setup permission"));
}

// Each side's key functions in list order, the shift functions, the layout
// and the two questions as designed.
TEST_P(IPCtlrQuickSetupOptionsFormTest, ListsLayoutAndQuestionsAsDesigned)
{
    struct sSide
    {
        bool mTarvex;
        QList<eSoftFunction> mFunctions;
        QStringList mTexts;
    };
    // The surface comes first and Tarvex last on purpose: the loop stops at Tarvex with its page
    // still alive, and the layout checks below need that page and its PAFL number row.
    const sSide sides[] = {
        {false,
         {eSoftFunction(0), eSoftFunction(2), eSoftFunction(3), eSoftFunction(4), eSoftFunction(5), eSoftFunction(11),
          eSoftFunction(7), eSoftFunction(8), eSoftFunction(9), eSoftFunction(10)},
         {"Unused", "Mute", "Sel", "Mix", "PAFL", "Talkback Assign", "Level Up", "Level Down", "Send Level Up",
          "Send Level Down"}},
        {true,
         {eSoftFunction(0), eSoftFunction(2), eSoftFunction(5), eSoftFunction(11), eSoftFunction(7), eSoftFunction(8),
          eSoftFunction(9), eSoftFunction(10)},
         {"Unused", "Mute", "PAFL", "Talkback Assign", "Level Up", "Level Down", "Send Level Up", "Send Level Down"}},
    };
    for (const sSide& side : sides)
    {
        SCOPED_TRACE(side.mTarvex);
        MakeOptions(side.mTarvex);
        EXPECT_EQ(mOptions->SoftKeyFunctions(), side.mFunctions);
        EXPECT_EQ(ItemTexts(mOptions->UpperKeySelect()), side.mTexts);
        EXPECT_EQ(ItemTexts(mOptions->LowerKeySelect()), side.mTexts);
        EXPECT_EQ(ItemTexts(mOptions->CCShiftSelect()), (QStringList{"Unused", "Pan"}));
        if (side.mTarvex)
            break;
        // Reached for the surface alone. Its page is removed here so that the Tarvex page can be
        // hosted.
        delete mPage.data();
        mPageHolder.reset();
    }
    EXPECT_EQ(mOptions->objectName(), QStringLiteral("IPCtlrQuickSetupOptionsForm"));
    const sDesignedWidget designed[] = {
        {"mMixPanel", 20, 50, 521, 151, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
        {"mChannelSelectFrame", 30, 20, 478, 65, nullptr, nullptr},
        {"mMixApplySwitch", 140, 100, 100, 30, "MOMENTARY_GREEN", "Apply"},
        {"mMixCancelSwitch", 280, 100, 100, 30, "MOMENTARY_RED", "Cancel"},
        {"mSoftControlsPanel", 20, 210, 521, 251, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mOptions, widget, Scale()));
    // The rows, each its list under its label.
    const sDesignedWidget rows[] = {
        {"mUpperKeysLabeledComponent", 170, 20, 180, 60, nullptr, "Upper Strip Key Function"},
        {"mLowerKeysLabeledComponent", 170, 100, 180, 60, nullptr, "Lower Strip Key Function"},
        {"mCCLabeledComponent", 170, 180, 180, 60, nullptr, "Rotary Shift Function"},
        {"mPAFLNumberComponent", 380, 60, 100, 65, nullptr, "PAFL Number"},
    };
    // The order must match the table of rows, as the two are paired by index. The upper and lower
    // accessors give the list itself, so the parent is taken to reach the labelled row around it.
    const QWidget* rowWidgets[] = {mOptions->UpperKeySelect()->parentWidget(),
                                   mOptions->LowerKeySelect()->parentWidget(), mOptions->CCShiftRow(),
                                   mOptions->PAFLRow()};
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(WidgetMatchesDesign(rowWidgets[row], rows[row], Scale()));
    EXPECT_TRUE(WidgetMatchesDesign(mOptions->CloseButton(), {"mCloseSwitch", 507, 1, 55, 30, "MOMENTARY_RED", "Close"},
                                    Scale()));

    EXPECT_TRUE(
        ReadsAsDesigned(Showing(mOptions->UnsavedChangesPopup()), "Unsaved Changes",
                        "Apply/Discard alterations or press Cancel to return.",
                        {{"Apply", "MOMENTARY_GREEN"}, {"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    // Closed before the next question is shown, so that each is checked by itself.
    mOptions->UnsavedChangesPopup()->Close();
    EXPECT_TRUE(ReadsAsDesigned(Showing(mOptions->InvalidUnsavedChangesPopup()), "Invalid Unsaved Changes",
                                "Discard alterations or press Cancel to return.",
                                {{"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    mOptions->InvalidUnsavedChangesPopup()->Close();
}

// The layout and picture cases run twice, at 1.0 and 1.5; the behaviour cases below once, as their
// outcome does not depend on the scale.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrQuickSetupOptionsFormTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrQuickSetupOptionsFormBehaviour, ::testing::Values(1.0));
