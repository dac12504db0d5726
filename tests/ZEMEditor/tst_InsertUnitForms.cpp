// The program's FX and Skarn forms behind a channel's insert pages and FX
// unit tab, on the FX panels' world: what each call makes or binds, the
// relayed signals, and units outside the rack.

#include "ZEMEditor/cInsertUnitForms.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "TouchScreen/Forms/cFXPEQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class InsertUnitForms : public cFXPanelWorldFixture
{
};

TEST_F(InsertUnitForms, FrontPanelsAndTypesComeFromTheHoldersRack_UnitsOutsideItGiveNothing)
{
    cInsertUnitForms forms;
    EXPECT_EQ(forms.UnitType(0), int(Unit(0)->GetSFXUnitType().mUnitType));
    EXPECT_EQ(forms.UnitType(16), -1);
    EXPECT_EQ(forms.UnitType(-1), -1);
    cFormBase* panel = forms.CreateFXControlUnit(QStringLiteral("Insert A"), mForm.get(), 0);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(qobject_cast<cFXControlUnitBase*>(panel));
    EXPECT_EQ(panel->parentWidget(), mForm.get());
    forms.ResetControlUnit(panel);
    EXPECT_EQ(forms.CreateFXControlUnit(QStringLiteral("Insert A"), mForm.get(), 16), nullptr);
    // A plain form is no front panel: traced, left alone.
    cFormBase plain(nullptr);
    forms.ResetControlUnit(&plain);
}

TEST_F(InsertUnitForms, AProgramChangeOfAUnitShownIsAnnouncedWithItsIndex)
{
    cInsertUnitForms forms;
    QSignalSpy programs(&forms, &iFXUnitPages::IFXDSPProgTypeChanged);
    QSignalSpy types(&forms, &iInsertUnitForms::EFXUnitTypeChanged);
    forms.UnitType(2);
    {
        cSyscallPollLocker lock;
        Unit(2)->UpdateProgramType(IFX_HALL_REVERB_PROG);
    }
    Settle();
    ASSERT_EQ(programs.count(), 1);
    EXPECT_EQ(programs.first().first().toInt(), 2);
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.first().first().toInt(), 2);
    // Asking again makes no second connection.
    forms.UnitType(2);
    {
        cSyscallPollLocker lock;
        Unit(2)->UpdateProgramType(IFX_CLASSIC_REVERB_PROG);
    }
    Settle();
    EXPECT_EQ(programs.count(), 2);
}

TEST_F(InsertUnitForms, TheLibraryInsertAndPEQFormsAreTheTouchScreensOwn)
{
    cInsertUnitForms forms;
    cFormBase* library = forms.CreateLibraryForm(QStringLiteral("Insert A"), mForm.get());
    auto* fxLibrary = qobject_cast<cFXLibraryForm*>(library);
    ASSERT_TRUE(fxLibrary);
    QSignalSpy resized(&forms, &iFXUnitPages::LibraryPopupAreaResized);
    emit fxLibrary->LibraryPopupAreaResized();
    EXPECT_EQ(resized.count(), 1);
    forms.SetLibraryUnit(library, 4);
    forms.SetLibraryPopupState(library, false);

    cFormBase* insert = forms.CreateFXInsertControlForm(QStringLiteral("Insert A"), mForm.get());
    auto* fxInsert = qobject_cast<cFXInsertControlForm*>(insert);
    ASSERT_TRUE(fxInsert);
    forms.SetInsertControlUnit(insert, 4, nullptr);
    EXPECT_EQ(fxInsert->GetFXUnit(), Unit(4));
    forms.SetPEQSwitchState(insert, true);
    EXPECT_TRUE(forms.GetPEQSwitchState(insert));
    forms.SetPEQSwitchState(insert, false);
    EXPECT_FALSE(forms.GetPEQSwitchState(insert));
    QSignalSpy peq(&forms, &iInsertUnitForms::FXUnitPEQPressed);
    emit fxInsert->FXUnitPEQPressed();
    ASSERT_EQ(peq.count(), 1);
    EXPECT_EQ(peq.first().first().value<cFormBase*>(), insert);

    cFormBase* panel = forms.CreatePEQPanel(QStringLiteral("Insert A"), mForm.get());
    ASSERT_TRUE(panel);
    auto* fxPEQ = panel->findChild<cFXPEQObject*>();
    ASSERT_TRUE(fxPEQ);
    forms.SetPEQUnit(panel, 3);
    EXPECT_EQ(fxPEQ->GetFXUnit(), 3);
    forms.SetPEQUnit(panel, 16);
    EXPECT_EQ(fxPEQ->GetFXUnit(), 3) << "a unit outside the rack is refused";
    // Shown by the page, the panel fills its place.
    mForm->show();
    panel->setGeometry(0, 0, 700, 256);
    panel->show();
    Settle();
    EXPECT_EQ(fxPEQ->geometry(), panel->rect());
    EXPECT_TRUE(fxPEQ->isVisible());
    panel->hide();
    EXPECT_FALSE(fxPEQ->GetInOutSwitch()->isVisibleTo(fxPEQ)) << "hidden with the panel, its controls let go";
}
} // namespace
