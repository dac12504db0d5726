/*
 * Drives South forms made by the fixture for several screen types and checks what each one shows,
 * sends and stores. Most cases take one path: edit the list in the setup form's model, call
 * ApplyConfigChanges, let the event loop run until IsApplyPending is false, then read the view
 * stack. Others hand a list straight to a form's client, as a message, or edit in one window and
 * look at a second one that shares the list. Applying and loading finish after the call that
 * starts them, so a result read without the wait may still be the old stack.
 */
#include "cSouthWorldFixture.h"

#include "TestSupport/QmlWarnings.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigClient.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"
#include "TouchScreen/Forms/South/cSouthSetupForm.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"

#include <QSignalSpy>

namespace SouthTest
{
class SouthForm : public cSouthWorld
{
protected:
    // The model belongs to the setup form, so a case can edit the list without opening the setup
    // window. An edit is only recorded there until ApplyConfigChanges is called.
    static cSouthConfigModel* Model(cSouthForm* form)
    {
        return form->GetSetupHolder()->GetSetupForm()->GetConfigModel();
    }
    static cSouthConfigClient* Client(cSouthForm* form) { return form->GetSetupHolder()->GetSetupForm()->GetClient(); }
    // One number per page of the stack, in order: 0 separate graphs, 1 unified graphs, 2 values
    // only, 3 meters. A page with no configuration gives -1, so it shows up in a comparison
    // instead of shortening the list.
    static QList<int> StackTypes(cSouthForm* form)
    {
        QList<int> types;
        QStackedWidget* stack = form->GetViewStack();
        for (int i = 0; i < stack->count(); ++i)
        {
            QWidget* view = stack->widget(i);
            auto* configurable = dynamic_cast<cSouthConfigurable*>(view);
            // A meter display sits inside a container page, so the cast of the page itself gives
            // null and the display has to be looked up among its children.
            if (!configurable)
                configurable = view->findChild<cSouthMeterDisplay*>();
            types << (configurable && configurable->GetConfig() ? int(configurable->GetConfig()->GetViewType()) : -1);
        }
        return types;
    }
};

// The cases of SouthForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SouthFormBehaviour : public SouthForm
{
};

TEST_P(SouthForm, ShowsTheStoredListAtTheSouthSlot_WithItsGeometry)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    SelectChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(StackTypes(form), (QList<int>{0, 1, 2}));
    EXPECT_EQ(form->geometry(), QRect(0, 0, At(1024), At(163)));
    EXPECT_EQ(form->objectName(), QStringLiteral("SouthForm"));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("South"));
    EXPECT_EQ(form->GetSetupHolder()->GetLocation(), QRect(At(112), At(84), At(800), At(600)));
    EXPECT_TRUE(
        Gallery::Save(Grab(form), QStringLiteral("TouchScreenGallery"), QStringLiteral("SouthForm") + Suffix()));
}

// The channel views show nothing with no channel selected (the home
// screen's): the area's help is offered only while it shows something.
TEST_P(SouthFormBehaviour, PutsItsHelpTagOnThePathOnlyWhileItShowsSomething)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    SelectChannel(nullptr);
    EXPECT_TRUE(form->mHelpKey.isEmpty()) << form->mHelpKey.toStdString();
    SelectChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("South"));
    SelectChannel(nullptr);
    EXPECT_TRUE(form->mHelpKey.isEmpty()) << form->mHelpKey.toStdString();
    // A MIDI strip has no equaliser for the views to show.
    ASSERT_NE(Channel(eChannelStripMIDI, 0), nullptr);
    SelectChannel(Channel(eChannelStripMIDI, 0));
    EXPECT_TRUE(form->mHelpKey.isEmpty()) << form->mHelpKey.toStdString();
    SelectChannel(Channel(eChannelStripInput, 0));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("South"));
    // The meters show without a channel too.
    cSouthForm* meters = MakeSouthForm(TOUCH_SCREEN_TYPE_SETTINGS);
    SelectChannel(nullptr);
    EXPECT_EQ(meters->mHelpSubKey, QStringLiteral("SouthMeters"));
    EXPECT_EQ(meters->mHelpKey, QStringLiteral("South"));
}

TEST_P(SouthFormBehaviour, ViewIdsOfAWindowStepByFourFromItsType)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_SETTINGS);
    // Ids start at 1 for this window and go up by 4: the views took 1 and 5, so 9 is next. Windows
    // that start from different numbers less than four apart can then never share an id.
    EXPECT_EQ(form->GetNextFreeUID(), 9) << "the two stored meter views took 1 and 5";
    auto* display = form->GetViewStack()->widget(0)->findChild<cSouthMeterDisplay*>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->ViewIndex(), 1);
}

TEST_P(SouthFormBehaviour, TheViewModeKeyStepsRound_TheHomeKeyGoesToTheFirst)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    QStackedWidget* stack = form->GetViewStack();
    // Only a call with true steps. From index 0 the three calls give 1, 1, 2; had the false one
    // stepped too, the result would be 0 going forwards or 1 going back.
    form->SwitchToNextViewMode(true);
    form->SwitchToNextViewMode(false);
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(stack->currentIndex(), 2);
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(stack->currentIndex(), 0);
    form->SwitchToNextViewMode(true);
    // The home key also acts on true only: with false the index stays at the 1 reached by the step
    // before.
    form->HomeSwitchPressed(false);
    EXPECT_EQ(stack->currentIndex(), 1);
    form->HomeSwitchPressed(true);
    EXPECT_EQ(stack->currentIndex(), 0);
}

TEST_P(SouthFormBehaviour, TheHelpSubNameFollowsAMeterView)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    Model(form)->insertView(1, eSouthViewMeters);
    form->ApplyConfigChanges(true);
    // The apply may still be pending when the call returns, so each turn of the wait runs Settle
    // before asking again.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !form->IsApplyPending();
    }));
    EXPECT_EQ(StackTypes(form), (QList<int>{0, 3, 1, 2}));
    // The meters now stand in row 1, so one step from row 0 shows them and sets the sub name; the
    // next step shows a graph view and must clear it.
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(form->mHelpSubKey, QStringLiteral("SouthMeters"));
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(form->mHelpSubKey, QString());
}

TEST_P(SouthFormBehaviour, AppliedEditsCompact_AreSentOnce_AndAnotherWindowOfTheListRebuildsWithoutEcho)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    cSouthForm* other = MakeSouthForm(TOUCH_SCREEN_TYPE_UNIFIED);
    QWidget* firstView = form->GetViewStack()->widget(0);
    // Read after both windows are made, so the difference checked later counts only the ids taken
    // by the apply.
    const int idsBefore = form->GetNextFreeUID();

    cSouthConfigModel* model = Model(form);
    // An insert and the removal of the same row cancel out, and of the three settings of one
    // property only the last, true, has to reach the views.
    model->insertView(1, eSouthViewMeters);
    model->removeView(1);
    auto* graphs = qobject_cast<cSeparateGraphsConfig*>(model->at(0));
    graphs->setShowValuesOnChannelSelect(true);
    graphs->setShowValuesOnChannelSelect(false);
    graphs->setShowValuesOnChannelSelect(true);
    // Both spies must exist before the apply, or a message sent during it would go uncounted.
    QSignalSpy otherReceived(Client(other), &cSouthConfigClient::NewConfigMessage);
    QSignalSpy echo(Client(form), &cSouthConfigClient::NewConfigMessage);
    form->ApplyConfigChanges(true);
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return otherReceived.count() == 1 && !other->IsApplyPending();
    }));
    // One more turn after the first message arrived, so that a second one would have time to show
    // up in the count.
    Settle();
    EXPECT_EQ(otherReceived.count(), 1) << "sent once";
    EXPECT_EQ(echo.count(), 0);
    EXPECT_EQ(form->GetNextFreeUID(), idsBefore + 4) << "the added and removed meter view was never built";
    EXPECT_EQ(form->GetViewStack()->widget(0), firstView) << "a change reconfigures the view in place";
    const auto* shown =
        dynamic_cast<const cGraphsConfigData*>(dynamic_cast<cSouthConfigurable*>(firstView)->GetConfig());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetShowValuesOnChannelSelect());
    EXPECT_TRUE(Model(form)->GetChanges().isEmpty());

    EXPECT_EQ(StackTypes(other), (QList<int>{0, 1, 2}));
    const auto* otherShown = dynamic_cast<const cGraphsConfigData*>(
        dynamic_cast<cSouthConfigurable*>(other->GetViewStack()->widget(0))->GetConfig());
    ASSERT_NE(otherShown, nullptr);
    EXPECT_TRUE(otherShown->GetShowValuesOnChannelSelect());
    // A list taken from a message must not count as edits of this window, or it would have
    // something to send back.
    EXPECT_TRUE(Model(other)->GetChanges().isEmpty());
    ASSERT_EQ(mProcessingManager->GetViews().size(), 3u);
}

TEST_P(SouthFormBehaviour, AChangedMeterBankReachesTheDisplayInsideItsContainer)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_SETTINGS);
    auto* meter = qobject_cast<cSouthMeterConfig*>(Model(form)->at(0));
    meter->setBank(eSouthMeterBankFX);
    form->ApplyConfigChanges(true);
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !form->IsApplyPending();
    }));
    auto* display = form->GetViewStack()->widget(0)->findChild<cSouthMeterDisplay*>();
    ASSERT_NE(display, nullptr);
    // The display builds its meters on its own after the apply has finished, so this is a second
    // wait.
    ASSERT_TRUE(WaitUntil([&] { return !display->IsBuilding(); }));
    EXPECT_EQ(dynamic_cast<const cSouthMeterConfigData*>(display->GetConfig())->GetBank(), eSouthMeterBankFX);
    EXPECT_EQ(mSettingsManager->GetViews().size(), 2u);
}

TEST_P(SouthFormBehaviour, AReceivedListReplacesTheStack_AndDropsEditsNotApplied)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    cSouthForm* other = MakeSouthForm(TOUCH_SCREEN_TYPE_UNIFIED);
    Model(form)->insertView(0, eSouthViewMeters);
    ASSERT_EQ(Model(form)->GetChanges().size(), 1);

    // Rows move up after a removal, so removing row 0 twice takes {0, 1, 2} to {1, 2} and then to
    // {2}.
    Model(other)->removeView(0);
    Model(other)->removeView(0);
    other->ApplyConfigChanges(true);
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        // The count is needed as well: this form has no apply pending before the message arrives,
        // and its model still holds four rows, three stored and one inserted.
        return !form->IsApplyPending() && Model(form)->count() == 1;
    }));
    EXPECT_TRUE(Model(form)->GetChanges().isEmpty());
    EXPECT_EQ(StackTypes(form), (QList<int>{2})) << "one view per row, nothing left of the old list";
    EXPECT_EQ(StackTypes(other), (QList<int>{2}));
}

// A list arriving (as the surface's does at start) is loaded in a pass of
// the event loop of its own, which makes the shown view, and the others are
// made in the passes after it, in the list's order; a key that steps through
// the views finds them all.
TEST_P(SouthFormBehaviour, AReceivedListMakesTheShownViewAtOnce_TheOthersInTheTurnsAfter)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    // Three things have to come to rest: the system builder, the apply, and the views still
    // waiting to be made.
    const auto settled = [&] {
        return WaitUntil([&] {
            Settle();
            return !cBuilderIdleWait::SystemBuilderBusy() && !form->IsApplyPending() && form->WaitingViewCount() == 0;
        });
    };
    cSouthSetupForm* setup = form->GetSetupHolder()->GetSetupForm();
    // A list is loaded in a later pass of the event loop, not within the
    // call; waited for a pass at a time.
    const auto receive = [&](const QList<cSouthConfigBase*>& views) {
        const QList<int> before = StackTypes(form);
        cKVNetMessage message;
        cSouthConfigClient::WriteViewList(views, message);
        Client(form)->SetConfigMessage(message);
        EXPECT_TRUE(setup->IsLoadWaiting());
        EXPECT_EQ(StackTypes(form), before);
        // Waits for the load alone, without Settle, so that the caller can still see the views
        // that are left for later passes.
        return WaitUntil([&] { return !setup->IsLoadWaiting(); });
    };
    cValuesOnlyConfig values;
    cUnifiedGraphsConfig unified;
    cSeparateGraphsConfig separate;
    cSouthMeterConfig meters(&mServices, eSouthMeterBankFX, nullptr);

    ASSERT_TRUE(settled());
    // Records without meters link nothing: the builder stays idle and the
    // list is applied in the pass that loads it.
    ASSERT_TRUE(receive({&values, &unified, &separate}));
    EXPECT_EQ(StackTypes(form), (QList<int>{2})) << "the shown view only";
    EXPECT_EQ(form->WaitingViewCount(), 2);
    EXPECT_EQ(form->GetViewStack()->currentIndex(), 0);
    form->SwitchToNextViewMode(true);
    EXPECT_EQ(StackTypes(form), (QList<int>{2, 1, 0})) << "the key made the views still waiting";
    EXPECT_EQ(form->GetViewStack()->currentIndex(), 1);

    // The second view shown: the next list's first two are made with it,
    // the third follows.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(receive({&meters, &values, &separate}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(StackTypes(form), (QList<int>{3, 2, 0}));
    EXPECT_EQ(form->GetViewStack()->currentIndex(), 1);
    // The meters are in row 0 but row 1 is shown, so the sub name stays empty.
    EXPECT_EQ(form->mHelpSubKey, QString());
    auto* display = form->GetViewStack()->widget(0)->findChild<cSouthMeterDisplay*>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(dynamic_cast<const cSouthMeterConfigData*>(display->GetConfig())->GetBank(), eSouthMeterBankFX);
}

TEST_P(SouthFormBehaviour, AnApplyWaitsForTheBuilderWithoutBlockingTheScreen)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    Model(form)->removeView(0);
    {
        // A link still to be made keeps the builder busy until the pump runs.
        cSyscallPollLocker lock;
        // The lock is held only for this block and is released before the apply is asked for; the
        // link made under it is still outstanding then.
        CreateAssignmentsUtility(ChannelSelectorProtocol::cLiteName, PARAMETER_BASE, MeteringRepeaterProtocol::cName,
                                 PARAMETER_BASE, false, 0, 0);
    }
    ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
    form->ApplyConfigChanges(true);
    EXPECT_TRUE(form->IsApplyPending()) << "the call returned with the builder busy";
    // Until the builder is idle the old stack stays whole, though the model has already lost its
    // first row.
    EXPECT_EQ(form->GetViewStack()->count(), 3);
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return !form->IsApplyPending();
    }));
    EXPECT_EQ(form->GetViewStack()->count(), 2);
}

TEST_P(SouthForm, TheSetupOverlayFollowsSetupMode_AndOpensTheSetupWindow)
{
    cSouthForm* form = MakeSouthForm(TOUCH_SCREEN_TYPE_PROCESSING);
    cColouredWidget* overlay = form->GetSetupOverlay();
    EXPECT_FALSE(overlay->isVisible());
    // Qt's darker(200) halves the brightness and keeps the alpha: 180, 0, 255 becomes about 90, 0,
    // 127, still at 190.
    EXPECT_EQ(overlay->GetColour(), QColor(180, 0, 255, 190).darker(200));
    form->SetupSwitchState(true);
    Settle();
    EXPECT_TRUE(overlay->isVisible());
    // The label keeps its 200 by 30 pixels at each scale and only its place follows the form:
    // centred across, with its lower edge at half height. At scale 1.0 that is x = 412, y = 51.
    EXPECT_EQ(form->GetSetupLabel()->geometry(), QRect((At(1024) - 200) / 2, At(163) / 2 - 30, 200, 30));
    EXPECT_TRUE(Gallery::Save(Grab(form), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("SouthFormSetupOverlay") + Suffix()));
    // The dark purple over the views: red and blue over green.
    const QColor probe = Grab(form).pixelColor(At(20), At(20));
    EXPECT_GT(probe.blue(), probe.green() + 20) << qPrintable(probe.name());
    EXPECT_GT(probe.red(), probe.green()) << qPrintable(probe.name());

    form->SetupRequested();
    Settle();
    EXPECT_TRUE(form->GetSetupHolder()->IsOpen());
    form->SetupSwitchState(false);
    Settle();
    EXPECT_FALSE(overlay->isVisible());
}

// The scale is the test parameter: each SouthForm case runs twice, at 1.0 and 1.5, and each
// SouthFormBehaviour case once. A new case that checks sizes or pictures belongs to SouthForm, or
// it will not be tried at 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, SouthForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SouthFormBehaviour, ::testing::Values(1.0));
}
