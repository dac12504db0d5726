// The I/O screen's form as the shell makes it: through the touch screen's
// list of forms, in a holder of its own without a parent, on the touch
// screen's services with the UI manager holder's setup switch.

#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/IO/cIOForm.h"
#include "TouchScreen/Forms/IO/cIOOptionsForm.h"

#include "TestSupport/UIWorldQml.h"
#include "../cFormsWorldFixture.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace IOFormInTheShellTest
{
class IOFormInTheShell : public cFormsWorldFixture
{
protected:
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        cIOScreenCellSize::mIOScreenCellSize = At(50);
        RegisterKVNetDriversQmlTypes();
        cQuickPinchZoom::RegisterQmlTypes();
        UIWorld::UseQmlEngine();
        cQMLEngineManager::Instance();
        RegisterIOForms(mForms);
    }
    void TearDown() override
    {
        mIOHolder.reset();
        Settle();
        UIWorld::LeaveQml();
        cIOScreenCellSize::mIOScreenCellSize = 50;
        cFormsWorldFixture::TearDown();
    }
    // The form in its holder, made as the outputs menu handler makes it,
    // then shown in the window as the shell shows it.
    cIOForm* MakeForm()
    {
        cFormBase* made = nullptr;
        mIOHolder.reset(MenuHandlerHolders::MakeHolderWithForm(TOUCH_SCREEN_TYPE_UNIFIED, &mForms, ShellForms::cIOForm,
                                                               {}, QSize(At(1024), At(768)), "OutputsFormHolder",
                                                               &made));
        auto* form = qobject_cast<cIOForm*>(made);
        if (!form)
            return nullptr;
        mIOHolder->setParent(&mWindowLayer.mWindow);
        mIOHolder->show();
        form->AboutToShowForm();
        Settle();
        return form;
    }

    cTouchScreenForms mForms{mServices};
    std::unique_ptr<cFormHolder> mIOHolder;
};
} // namespace IOFormInTheShellTest

using namespace IOFormInTheShellTest;

// With the surface's setup switch on, the options' "Setup" area covers the
// screen below its tabs, over the matrix; off, it goes; a touch on it opens
// "IO Patching Options", its switches inside the panel.
TEST_P(IOFormInTheShell, TheSetupSwitchShowsTheOptionsAreaAndATouchOpensThem)
{
    cIOForm* form = MakeForm();
    ASSERT_NE(form, nullptr);
    auto* area = form->findChild<cColouredWidget*>(QStringLiteral("IOPatchingOptionsSetupTab"));
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->isVisible());
    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    setup->SwitchState(true);
    Settle();
    ASSERT_TRUE(area->isVisible()) << "setup switch on";
    EXPECT_EQ(area->geometry(), form->GetContextMenuSetupGeometry());
    // Over the patching matrix: the touch lands on the area.
    const QPoint centre = area->geometry().center();
    QWidget* hit = form->childAt(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == area || area->isAncestorOf(hit)) << hit->metaObject()->className();
    setup->SwitchState(false);
    Settle();
    EXPECT_FALSE(area->isVisible()) << "setup switch off";
    setup->SwitchState(true);
    Settle();
    ASSERT_TRUE(area->isVisible()) << "setup switch on again";
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, area->rect().center());
    Settle();
    EXPECT_TRUE(form->ContextMenu()->IsOpen());
    // The last option's switch inside the panel, clear of its frame.
    const cStyledPanel* panel = form->ContextMenu()->GetMenuPanel();
    const QWidget* last = form->Options()->Switch(3);
    const QRect lastInPanel(last->mapTo(panel, QPoint(0, 0)), last->size());
    EXPECT_LE(lastInPanel.bottom(), panel->height() - 1 - At(4)) << "panel height " << panel->height();
    form->ContextMenu()->ForceClose();
}

INSTANTIATE_TEST_SUITE_P(Scales, IOFormInTheShell, ::testing::Values(1.0, 1.5));
