// The Advanced page on the engine's real Lumbra and Fennix managers: one
// drawing shown and listening for the selected model, the layer buttons in
// both directions, touches that open the function forms on the current
// layer, and popup results routed to the form that owns the popup.

#include "cIPCtlrAdvancedWorld.h"

#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrStripBackend.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "TestSupport/WaitUntil.h"

#include <QQuickItem>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace IPCtlrCustomiseFormTest
{
// The maker is handed over as a plain function pointer, so it has no fixture to write to and
// records into globals. They describe the last page built, and the widget pointer is good only
// while the parent that owns the panel lives.
QWidget* gMadeTitlePanel = nullptr;
cIPCtlrUIManager* gTitleManager = nullptr;
// The title panel's stand-in: records what the page gives it.
QWidget* MakeTitlePanel(cIPCtlrUIManager* manager, cIPCtlrStatusManager*, QWidget* parent)
{
    gTitleManager = manager;
    gMadeTitlePanel = new QWidget(parent);
    return gMadeTitlePanel;
}

class IPCtlrCustomiseForm : public cIPCtlrQmlWorld
{
protected:
    void SetUp() override
    {
        cIPCtlrQmlWorld::SetUp();
        // The maker has to be in place before the page is constructed, because the first test
        // compares the panel with the page's background form straight after SetUp.
        mServices.SetIPCtlrTitlePanelMaker(&MakeTitlePanel);
        mPage = new cIPCtlrCustomiseForm(mServices, true, mForm.data());
        mPage->setGeometry(0, 0, At(798), At(518));
    }
    void TearDown() override
    {
        // The page goes before the base teardown, since it was given the world's services and
        // mForm as parent. Deleting a child widget first also takes it off its parent's list, so
        // it is not deleted twice.
        delete mPage;
        mServices.SetIPCtlrTitlePanelMaker(nullptr);
        cIPCtlrQmlWorld::TearDown();
    }
    // Runs Pump and then the Qt event queue before each look at the condition, so that queued
    // signals reach the page while the test waits. Callers wrap it in ASSERT_TRUE, which ends the
    // test if the condition is never met.
    bool Await(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return condition();
        });
    }

    cIPCtlrCustomiseForm* mPage = nullptr;
};

TEST_P(IPCtlrCustomiseForm, OnlyTheSelectedModelsDrawingIsShownAndListening)
{
    EXPECT_EQ(gMadeTitlePanel, mPage->GetMainBackgroundForm());
    EXPECT_EQ(gTitleManager, UI());
    cIPCtlrAdvancedSetupWidget* lumbra = mPage->GetLumbraSetupWidget();
    cIPCtlrAdvancedSetupWidget* fennix = mPage->GetFennixSetupWidget();
    EXPECT_EQ(mPage->GetUnitType(), int(eIPControllerLumbra));
    EXPECT_FALSE(lumbra->isHidden());
    EXPECT_TRUE(lumbra->IsListening());
    EXPECT_TRUE(fennix->isHidden());
    EXPECT_FALSE(fennix->IsListening());

    // The page learns of the new model through events, so the test waits for the unit type before
    // it looks at the two drawings.
    Linked(eIPControllerFennix);
    ASSERT_TRUE(Await([&] { return mPage->GetUnitType() == int(eIPControllerFennix); }));
    EXPECT_TRUE(lumbra->isHidden());
    EXPECT_FALSE(lumbra->IsListening());
    EXPECT_FALSE(fennix->isHidden());
    EXPECT_TRUE(fennix->IsListening());
    // The same model again refreshes nothing.
    QSignalSpy refreshed(fennix->KeyObject(0), &cColourAndTextObject::ColourChanged);
    // The spy is made after the switch to Fennix, so the refresh that belongs to that switch is
    // not counted. The slot is called with the unit type unchanged.
    mPage->SelectedUnitChangedSlot();
    EXPECT_EQ(refreshed.count(), 0);
}

// The function forms' Apply, Cancel and Close come with their style and
// fonts, on either side, before their labels are set.
TEST_P(IPCtlrCustomiseForm, TheFunctionFormsButtonsAreLabelledWithTheirOwnFonts)
{
    // The capture starts before the pages are built, because the trace it looks for would be
    // written during construction.
    cTraceCapture traces;
    const std::unique_ptr<cIPCtlrCustomiseForm> surfaceSide(new cIPCtlrCustomiseForm(mServices, false, mForm.data()));
    const std::unique_ptr<cIPCtlrCustomiseForm> tarvexSide(new cIPCtlrCustomiseForm(mServices, true, mForm.data()));
    EXPECT_FALSE(traces.Contains("unconstructed label"));
}

TEST_P(IPCtlrCustomiseForm, LayerButtonsFollowTheCountAndTheManagersLayer)
{
    // The slot is called directly, so the count goes to the page and not through the manager. With
    // 3, buttons 0 to 2 are enabled and 3 to 5 are not.
    mPage->NumberOfLayersUpdatedSlot(3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mPage->GetLayerButton(i)->isEnabled(), i < 3) << i;
    {
        cTraceCapture traces;
        // There are six buttons, so 7 is refused with a trace and the earlier count of 3 stands,
        // which is why button 3 is still disabled below.
        mPage->NumberOfLayersUpdatedSlot(7);
        EXPECT_TRUE(traces.Contains("NumLayers 7 out of range"));
    }
    EXPECT_FALSE(mPage->GetLayerButton(3)->isEnabled());

    mPage->NumberOfLayersUpdatedSlot(6);
    // Page to manager: the button's index is the layer, and the manager has it as soon as the call
    // returns, so nothing is waited for.
    mPage->GetLayerButtons()->SetSelectedButton(mPage->GetLayerButton(3));
    EXPECT_EQ(UI()->GetUILayer(), 3);
    EXPECT_EQ(mPage->GetCurrentLayer(), 3);
    // Manager to page: this direction needs events. Moving the selected button must not send some
    // other layer back, so the manager is checked to be still at 2.
    UI()->UILayerChange(2);
    ASSERT_TRUE(Await([&] { return mPage->GetCurrentLayer() == 2; }));
    EXPECT_EQ(mPage->GetLayerButtons()->GetSelectedIndex(), 2);
    EXPECT_EQ(UI()->GetUILayer(), 2);
}

// Strip 2's lower key is key 7 and its shift rotary controller 7 of the
// current layer.
TEST_P(IPCtlrCustomiseForm, TouchesOpenTheFunctionFormOnTheCurrentLayer)
{
    mPage->NumberOfLayersUpdatedSlot(6);
    mPage->GetLayerButtons()->SetSelectedButton(mPage->GetLayerButton(1));
    ASSERT_EQ(mPage->GetCurrentLayer(), 1);
    // The clicks are real mouse events into the QML scene, so the window must be exposed and the
    // root object loaded before items are looked up and their positions read.
    mForm->show();
    cIPCtlrAdvancedSetupWidget* lumbra = mPage->GetLumbraSetupWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lumbra, cWaitBoundMs));
    ASSERT_NE(lumbra->rootObject(), nullptr);
    // Strip names count from 0, so strip1 is the second strip. Six upper keys come first, which
    // makes its lower key 6 + 1 = 7.
    QQuickItem* strip = Find(lumbra->rootObject(), QStringLiteral("strip1"));
    ASSERT_NE(strip, nullptr);
    QQuickItem* lowerKey = Find(strip, QStringLiteral("lowerKey"));
    QQuickItem* shiftRotary = Find(strip, QStringLiteral("shiftRotary"));
    ASSERT_TRUE(lowerKey && shiftRotary);
    const auto centre = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    QTest::mouseClick(lumbra, Qt::LeftButton, Qt::NoModifier, centre(lowerKey));
    ASSERT_TRUE(Await([&] { return mPage->GetSoftKeyForm()->IsShown(); }));
    EXPECT_EQ(mPage->GetSoftKeyForm()->GetIndex(), 7);
    EXPECT_EQ(mPage->GetSoftKeyForm()->GetLayer(), 1);
    mPage->GetSoftKeyForm()->Close();
    QTest::mouseClick(lumbra, Qt::LeftButton, Qt::NoModifier, centre(shiftRotary));
    ASSERT_TRUE(Await([&] { return mPage->GetCCForm()->IsShown(); }));
    EXPECT_EQ(mPage->GetCCForm()->GetIndex(), 7);
    EXPECT_EQ(mPage->GetCCForm()->GetLayer(), 1);
}

TEST_P(IPCtlrCustomiseForm, PopupResultsGoToTheFormThatOwnsThePopup)
{
    cIPCtlrSoftKeyAdvancedSetupForm* keys = mPage->GetSoftKeyForm();
    mPage->SwitchWidgetPressedSlot(4);
    // Choosing another function leaves an unapplied change. A negative result from the form's own
    // popup then discards it and closes the form, so a result sent to the wrong form would show up
    // as a closed key form.
    keys->SelectFunctionInList(eSoftFunctionIPCtlrLCDView);
    ASSERT_TRUE(keys->IsDirty());
    // Another page's popup, or the knob form's, leaves the key form open.
    const sButtonDetail none[] = {BUTTON_NONE, BUTTON_NONE, BUTTON_NONE, BUTTON_NONE};
    cPopupMessage foreign(mPage, QStringLiteral("Other"), QStringLiteral("Other"), none, eMessageIcon(-1), true, true,
                          nullptr, false);
    mPage->ActionPopupResult(&foreign, MESSAGE_RESULT_NEGATIVE_ACTION);
    mPage->ActionPopupResult(mPage->GetCCForm()->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_TRUE(keys->IsShown());
    mPage->ActionPopupResult(keys->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(keys->IsShown());
}

// The page's names, instruction line and layer keys, from its layout table.
TEST_P(IPCtlrCustomiseForm, TheNamesInstructionAndLayerKeys_AreTheirTables)
{
    EXPECT_EQ(mPage->objectName(), QStringLiteral("IPCtlrCustomiseForm"));
    EXPECT_EQ(mPage->mHelpKey, QStringLiteral("IPCtrlrAdvanced"));
    cTextDisplay* instructions = mPage->GetInstructionsLabel();
    EXPECT_EQ(instructions->GetText(),
              QStringLiteral("Touch strip header to expand, or touch any control to modify its current setting"));
    EXPECT_EQ(instructions->Alignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    // Expected positions are design coordinates put through the same scaling as the page, so the
    // check is not tied to one scale.
    EXPECT_EQ(instructions->geometry(), cZEMScreenScaling::GetScaledGeometry(80, 35, 600, 20));
    const char* const labels[] = {"1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 6; ++i)
    {
        cSwitchWidget* key = mPage->GetLayerButton(i);
        EXPECT_EQ(key->GetLabelText(), QLatin1String(labels[i])) << i;
        EXPECT_EQ(key->minimumSize(), QSize(At(60), At(30))) << i;
        EXPECT_EQ(key->parentWidget()->geometry(), cZEMScreenScaling::GetScaledGeometry(670, 160, 70, 231)) << i;
        // Top to bottom in the vertical layout.
        ASSERT_NE(key->parentWidget()->layout(), nullptr);
        // indexOf gives -1 for a widget that is not in the layout, so this proves both membership
        // and order.
        EXPECT_EQ(key->parentWidget()->layout()->indexOf(key), i);
        EXPECT_NE(qobject_cast<QVBoxLayout*>(key->parentWidget()->layout()), nullptr);
    }
}

// Each test above runs once for every value listed here; another scale is added by extending the
// list.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrCustomiseForm, ::testing::Values(1.0));
} // namespace IPCtlrCustomiseFormTest
