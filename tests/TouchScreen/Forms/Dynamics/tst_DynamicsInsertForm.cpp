// The Skarn insert tab's frame on real unit clients: one control form per
// unit shown, the insert state reaching them all, a show restore, the
// library and options bindings, one finger at a time, and the tab's
// permission overlay over every control form.

#include "cDynamicsFormsWorldFixture.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"
#include "TouchScreen/Forms/Dynamics/cDynamicsSetupOptionsForm.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QCoreApplication>
#include <QTest>
#include <QTouchEvent>
#include <QTouchDevice>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>

namespace
{
class DynamicsInsertForm : public cDynamicsFormsWorldFixture
{
protected:
    void TearDown() override
    {
        mInsert.reset();
        cDynamicsFormsWorldFixture::TearDown();
    }
    QSize FormDesignSize() const override { return QSize(790, 560); }
    cDynamicsInsertForm* Make(int unit, const char* name = "Insert A")
    {
        mInsert = std::make_unique<cDynamicsInsertForm>(mServices, mForm.data());
        mInsert->setGeometry(0, 0, At(790), At(560));
        mInsert->CreateComponents(cChannel::INSERT_POINT_A, name, Client(unit), Channel(eChannelStripInput, 0));
        mInsert->show();
        mForm->AddChildForm(mInsert.get());
        mInsert->AboutToShowForm();
        Settle();
        return mInsert.get();
    }
    // Made as the insert tab makes it: made first, then placed and sized.
    bool MadeAsTheTabMakesIt(int unit)
    {
        mInsert.reset(qobject_cast<cDynamicsInsertForm*>(
            DynamicsInsertForms::Create(mServices, QStringLiteral("Insert A"), mForm.data(), cChannel::INSERT_POINT_A,
                                        unit, Channel(eChannelStripInput, 0))));
        if (!mInsert)
            return false;
        mInsert->setGeometry(0, 0, At(790), At(560));
        mInsert->show();
        Settle();
        return true;
    }
    int LibraryUnit() const { return mInsert->GetDynamicsLibraryForm()->GetDynamicsUnit(); }
    QString OptionsCaption() const { return mInsert->GetSetupOptionsForm()->GetUnitLabel()->GetText(); }

    std::unique_ptr<cDynamicsInsertForm> mInsert;
};
} // namespace

// The popups and layout of the shared parts are scaled and tested elsewhere.
INSTANTIATE_TEST_SUITE_P(Scale, DynamicsInsertForm, ::testing::Values(1.0));

TEST_P(DynamicsInsertForm, ItKeepsOneControlFormPerUnitShown)
{
    cDynamicsInsertForm* insert = Make(5);
    EXPECT_EQ(insert->objectName(), QString("DynamicsInsertForm: Insert A"));
    cOctiveControlForm* five = insert->GetCurrentOctiveControlForm();
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->GetUnitIndex(), 5);
    EXPECT_STREQ(five->GetName(), "Insert A: Unit: 6");
    EXPECT_EQ(LibraryUnit(), 5);
    EXPECT_EQ(OptionsCaption(), QString("Skarn: 6"));
    EXPECT_EQ(insert->GetCPRHighlightWidget()->objectName(), QString("CPRDynamicInsertAHighlightWidget"));

    insert->SetDynamicsUnit(Client(9), Channel(eChannelStripInput, 1));
    cOctiveControlForm* nine = insert->GetCurrentOctiveControlForm();
    EXPECT_NE(nine, five);
    EXPECT_TRUE(five->isHidden());
    EXPECT_FALSE(nine->isHidden());
    EXPECT_EQ(LibraryUnit(), 9);
    // The insert state reaches every form, shown or not.
    insert->SetInsertIn(true);
    EXPECT_EQ(five->GetInsertBypassedLabel()->GetText(), QString("Insert Bypassed"));
    EXPECT_EQ(nine->GetInsertBypassedLabel()->GetText(), QString("Insert Bypassed"));
    insert->SetDynamicsUnit(Client(5), Channel(eChannelStripInput, 0));
    EXPECT_EQ(insert->GetCurrentOctiveControlForm(), five);
    EXPECT_EQ(insert->GetNumberOfOctiveControlForms(), 2);

    // No unit: the form goes, the bindings stay.
    insert->SetDynamicsUnit(nullptr, nullptr);
    EXPECT_TRUE(five->isHidden());
    EXPECT_EQ(LibraryUnit(), 5);
    EXPECT_EQ(OptionsCaption(), QString("Skarn: 6"));

    // A show restore deletes them all; the next unit gets a new form.
    insert->MixerConfigurationChanged(true);
    EXPECT_EQ(insert->GetNumberOfOctiveControlForms(), 0);
    EXPECT_EQ(insert->GetCurrentOctiveControlForm(), nullptr);
    EXPECT_EQ(LibraryUnit(), -1);
    insert->SetDynamicsUnit(Client(9), Channel(eChannelStripInput, 1));
    EXPECT_EQ(insert->GetNumberOfOctiveControlForms(), 1);
    EXPECT_EQ(insert->GetCurrentOctiveControlForm()->GetUnitIndex(), 9);
    EXPECT_EQ(insert->GetCurrentOctiveControlForm()->GetInsertBypassedLabel()->GetText(), QString("Insert Bypassed"));
}

// The copy/paste/reset highlight covers the whole form, built as the insert
// tab builds it (made first, then placed and sized), and follows a later
// resize; it lies hidden while no copy, paste or reset waits.
TEST_P(DynamicsInsertForm, ItsCopyPasteResetHighlightCoversTheWholeFormHiddenWhileNoTaskWaits)
{
    ASSERT_TRUE(MadeAsTheTabMakesIt(5));
    cCPRHighlightWidget* highlight = mInsert->GetCPRHighlightWidget();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->geometry(), mInsert->rect());
    EXPECT_FALSE(highlight->isVisibleTo(mInsert.get()));
    mInsert->resize(At(700), At(500));
    EXPECT_EQ(highlight->geometry(), mInsert->rect());
}

// Built as the insert tab builds it (made first, then sized), the library
// slides out of the middle of the form's bottom edge, not of the edge of
// the size the form had when it was made.
TEST_P(DynamicsInsertForm, TheLibrarySlidesOutOfTheBottomOfTheFormAsSized)
{
    ASSERT_TRUE(MadeAsTheTabMakesIt(0));
    cDynamicsLibraryForm* library = mInsert->GetDynamicsLibraryForm();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->geometry(), QRect(At(225), At(260), At(340), At(300)));
}

TEST_P(DynamicsInsertForm, TheLibraryAndOptionsAreBoundOnlyWhileThePanelMayShow)
{
    cDynamicsInsertForm* insert = Make(2);
    insert->SetDynamicsLibraryPanelMustHide();
    EXPECT_EQ(LibraryUnit(), -1);
    EXPECT_FALSE(insert->GetCurrentOctiveControlForm()->IsDynamicsLibraryPanelCanShow());
    // A unit shown meanwhile is not bound either.
    insert->SetDynamicsUnit(Client(4), Channel(eChannelStripInput, 0));
    EXPECT_EQ(LibraryUnit(), -1);
    insert->SetDynamicsLibraryPanelCanShow();
    EXPECT_EQ(LibraryUnit(), 4);
    EXPECT_EQ(OptionsCaption(), QString("Skarn: 5"));
    EXPECT_TRUE(insert->GetCurrentOctiveControlForm()->IsDynamicsLibraryPanelCanShow());
}

// The "Skarn Options" tab follows the Setup key only while the form may
// show; it goes with the form, and when the form comes back it stands as the
// key stands now, whatever the key did meanwhile.
TEST_P(DynamicsInsertForm, TheOptionsTabGoesWithTheFormAndComesBackAsTheSetupKeyStands)
{
    cDynamicsInsertForm* insert = Make(3);
    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    const auto key = [&](bool on) {
        setup->SwitchState(on);
        Settle();
    };
    QWidget* tab = insert->GetSetupMenu()->GetSetupColouredWidget();
    ASSERT_NE(tab, nullptr);
    key(true);
    ASSERT_TRUE(tab->isVisible());

    insert->SetDynamicsLibraryPanelMustHide();
    EXPECT_TRUE(tab->isHidden()) << "gone with the form";
    key(false);
    insert->SetDynamicsLibraryPanelCanShow();
    EXPECT_TRUE(tab->isHidden()) << "the key went off meanwhile: no tab over the controls";
    key(true);
    EXPECT_TRUE(tab->isVisible()) << "follows the key again";

    insert->SetDynamicsLibraryPanelMustHide();
    key(false);
    key(true);
    EXPECT_TRUE(tab->isHidden()) << "a form that may not show keeps no tab";
    insert->SetDynamicsLibraryPanelCanShow();
    EXPECT_TRUE(tab->isVisible()) << "the key is on";
    key(false);
    EXPECT_TRUE(tab->isHidden());
}

TEST_P(DynamicsInsertForm, ALongNameIsTracedNotCutSilently)
{
    const std::string name(80, 'n');
    cTraceCapture trace;
    cDynamicsInsertForm* insert = Make(0, name.c_str());
    EXPECT_TRUE(trace.Contains("longer than 63 characters"));
    EXPECT_EQ(std::strlen(insert->GetName()), size_t(cDynamicsInsertForm::cNameLength));
    // The control form's names built from it are traced too.
    EXPECT_TRUE(trace.Contains("too long"));
}

TEST_P(DynamicsInsertForm, ASecondFingerIsIgnoredUntilItLifts)
{
    cDynamicsInsertForm* insert = Make(0);
    QTouchDevice* device = QTest::createTouchDevice();
    // The form's own events, as they reach it past its children.
    const auto touch = [&](QEvent::Type type, std::initializer_list<std::pair<int, Qt::TouchPointState>> points) {
        QList<QTouchEvent::TouchPoint> list;
        Qt::TouchPointStates states;
        for (const auto& p : points)
        {
            QTouchEvent::TouchPoint point(p.first);
            point.setState(p.second);
            list.append(point);
            states |= p.second;
        }
        QTouchEvent event(type, device, Qt::NoModifier, states, list);
        EXPECT_TRUE(QCoreApplication::sendEvent(insert, &event));
    };
    touch(QEvent::TouchBegin, {{0, Qt::TouchPointPressed}});
    EXPECT_TRUE(insert->IsTouchTracking());
    touch(QEvent::TouchUpdate, {{0, Qt::TouchPointStationary}, {1, Qt::TouchPointPressed}});
    EXPECT_EQ(insert->GetIgnoredTouchIds(), QList<int>{1});
    // The second finger lifts while the first stays: its id is free again.
    touch(QEvent::TouchUpdate, {{0, Qt::TouchPointStationary}, {1, Qt::TouchPointReleased}});
    EXPECT_TRUE(insert->GetIgnoredTouchIds().isEmpty());
    EXPECT_TRUE(insert->IsTouchTracking());
    // Another second finger; the sequence ends with it still on the list.
    touch(QEvent::TouchUpdate, {{0, Qt::TouchPointStationary}, {2, Qt::TouchPointPressed}});
    EXPECT_EQ(insert->GetIgnoredTouchIds(), QList<int>{2});
    touch(QEvent::TouchEnd, {{0, Qt::TouchPointReleased}, {2, Qt::TouchPointStationary}});
    EXPECT_FALSE(insert->IsTouchTracking());
    EXPECT_TRUE(insert->GetIgnoredTouchIds().isEmpty());
    // Qt gives id 2 out again: it is a first finger now.
    touch(QEvent::TouchBegin, {{2, Qt::TouchPointPressed}});
    EXPECT_TRUE(insert->IsTouchTracking());
    touch(QEvent::TouchCancel, {{2, Qt::TouchPointStationary}});
    EXPECT_FALSE(insert->IsTouchTracking());
    // Disabled, the form leaves touches alone.
    insert->setEnabled(false);
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {QTouchEvent::TouchPoint(3)});
    QCoreApplication::sendEvent(insert, &begin);
    EXPECT_FALSE(insert->IsTouchTracking());
}

TEST_P(DynamicsInsertForm, TheTabsPermissionCoversEveryControlForm)
{
    cDynamicsInsertForm* insert = Make(0);
    insert->SetDynamicsUnit(Client(3), Channel(eChannelStripInput, 1));
    mPermissions.Withhold(eUserPermissions(31));
    Settle();
    cPermissionBlockingWidget* overlay = insert->GetPermissionOverlay();
    EXPECT_EQ(overlay->GetPermission(), eUserPermissions(31));
    ASSERT_TRUE(overlay->isVisible());
    // A press on Unassign lands on the overlay, not on the control form.
    QWidget* unassign = insert->GetCurrentOctiveControlForm()->GetUnassignSwitch();
    const QPoint where = unassign->mapTo(insert, unassign->rect().center());
    QWidget* hit = insert->childAt(where);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == overlay || overlay->isAncestorOf(hit)) << hit->metaObject()->className();
}
