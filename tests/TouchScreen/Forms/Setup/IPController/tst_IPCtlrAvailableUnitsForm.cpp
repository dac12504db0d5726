/*
 * Drives the popup that lists units and assigns one to a controller slot, from a chosen row or a
 * typed address through Apply to that slot's manager. Targets set on the holder side reach the
 * status manager after some ticks, and the fixture copies the shown name from there, so they must
 * be in place before the popup opens. An assignment travels the other way and is read back from
 * the slot's manager after a Pump. A unit that already has a slot goes through a question first,
 * whose answers the cases hand straight to the form.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrAvailableUnitsForm.h"

#include "cIPCtlrPagesWorld.h"

#include "../DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QHostAddress>

namespace
{
sUnit Unit(const char* name, const char* address)
{
    sUnit unit;
    unit.mAddress = QHostAddress(QLatin1String(address));
    unit.mUnitName = QLatin1String(name);
    // The same find string goes into each unit, so the cases tell units apart by name and address
    // alone.
    unit.mFindString = QStringLiteral("Lumbra");
    return unit;
}

class IPCtlrAvailableUnitsFormTest : public cIPCtlrPagesWorld
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 600); }
    // The form goes first because it was built on the status manager, which may be
    // mRefusingStatus, and on the world's services. A case that never made a form deletes a null
    // pointer, which does nothing.
    void TearDown() override
    {
        delete mUnitsForm;
        mRefusingStatus.reset();
        cIPCtlrPagesWorld::TearDown();
    }
    // The Tarvex side's Lumbra popup for slot 3, listing three units, shown
    // with the slot's current target.
    void MakeForm(cIPCtlrStatusManager* status = nullptr)
    {
        mUnitsForm = new cIPCtlrAvailableUnitsForm(mServices, "Test Lumbra Units List", eIPControllerLumbra,
                                                   status ? status : StatusManager(), mForm, nullptr);
        // Rows 0, 1 and 2 are Desk-A, Desk-B and Desk-C, which the cases rely on when they choose
        // by row. The list is filled before Open, since a refresh empties the target text.
        mUnitsForm->UpdateItems(
            {Unit("Desk-A", "192.0.2.21"), Unit("Desk-B", "192.0.2.22"), Unit("Desk-C", "192.0.2.23")});
        Settle();
        mFormHolder->AboutToShowForm();
        Open(3);
    }
    void Open(UBYTE slot)
    {
        // The name always comes from the world's own status manager, even when the form was built
        // with the refusing one. The text is set before the slot is displayed, so the popup opens
        // on the current target.
        mUnitsForm->SetNameEditText(StatusManager()->GetIPStatus(eIPControllerLumbra, slot).mTargetHostName);
        mUnitsForm->SetTargetSlotAndDisplay(slot);
        Settle();
    }
    // Holder-side targets, until both status managers have them.
    void SetTargets(std::initializer_list<std::tuple<bool, eIPControllerManagerType, UBYTE, const char*>> targets)
    {
        // The first member of each tuple picks the side: true takes the world's Tarvex manager,
        // false the surface holder's manager of the same kind and slot. An empty list sets nothing
        // and just lets the ticks run.
        for (const auto& [tarvex, kind, slot, name] : targets)
        {
            cIPCtlrManagerBase* manager = tarvex ? &Manager(kind, slot) : mSurfaceHolder->GetIPCtlrManager(kind, slot);
            manager->SetTargetHostName(name);
        }
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        Settle();
    }
    void Choose(int row) { mUnitsForm->UnitsList()->SetIndex(row, false); }
    // The method is found by its name at run time, so a rename in the widget would still compile
    // and the press would then do nothing. Within one thread the call is direct, so its effects
    // are there on return.
    static void Press(cSwitchWidget* button) { QMetaObject::invokeMethod(button, "Released"); }
    QString Target() const { return mUnitsForm->TargetNameEdit()->GetLabelText(); }
    bool IsShown() const { return mUnitsForm->isVisible(); }

    // Set by the refusal case alone. It has to outlive the form that was given its raw pointer.
    std::unique_ptr<cIPCtlrStatusManager> mRefusingStatus;
    cIPCtlrAvailableUnitsForm* mUnitsForm = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrAvailableUnitsFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrAvailableUnitsFormBehaviour : public IPCtlrAvailableUnitsFormTest
{
};
} // namespace

TEST_P(IPCtlrAvailableUnitsFormTest, AChosenUnitGoesToTheSlot_AndTheListRefreshClearsTheChoice)
{
    // Set before MakeForm, because opening reads the slot's name from the status manager and would
    // otherwise find it empty.
    SetTargets({{true, eIPControllerLumbra, 3, "Old-Desk"}});
    MakeForm();
    EXPECT_EQ(mUnitsForm->objectName(), QStringLiteral("LumbraAvailableUnitsForm"));
    EXPECT_EQ(Target(), QStringLiteral("Old-Desk"));
    // Showing the slot's present target is not a choice, so there is nothing to apply yet.
    EXPECT_FALSE(mUnitsForm->ApplyButton()->isEnabled());
    // The corner is that of a 303 by 350 popup centred on the 790 by 600 page: (790 - 303) / 2 =
    // 243.5 and (600 - 350) / 2 = 125. At 1.5 it is 365.25 and 187.5. Scaling 244 by 1.5 would
    // give 366, hence a literal for each scale.
    EXPECT_EQ(mUnitsForm->FormRect().topLeft(), Scale() == 1.0 ? QPoint(244, 125) : QPoint(365, 188));
    EXPECT_EQ(mUnitsForm->size(), QSize(At(303), At(350)));

    Choose(1);
    EXPECT_EQ(Target(), QStringLiteral("Desk-B"));
    EXPECT_TRUE(mUnitsForm->ApplyButton()->isEnabled());
    Settle();
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("AvailableUnits") + Suffix()));

    // A unit found or lost while open: no choice, no target, no Apply.
    mUnitsForm->UpdateItems({Unit("Desk-B", "192.0.2.22")});
    EXPECT_EQ(mUnitsForm->UnitsList()->GetNumberOfItems(), 1);
    EXPECT_EQ(Target(), QString());
    EXPECT_FALSE(mUnitsForm->ApplyButton()->isEnabled());

    // After the refresh row 0 is Desk-B, no longer Desk-A. No slot holds Desk-B, so Apply assigns
    // it without a question.
    Choose(0);
    Press(mUnitsForm->ApplyButton());
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 3).GetTargetHostName(), "Desk-B");
    EXPECT_FALSE(IsShown());

    // Cancel and a press outside close without assigning.
    Open(5);
    Choose(0);
    // The centre of the form's own rectangle counts as inside and must leave it open. The point
    // (1, 1) used next lies outside at both scales, as the form starts at (244, 125) or further
    // in.
    QMetaObject::invokeMethod(mUnitsForm, "ExternalCloseRequest", Q_ARG(QPoint, mUnitsForm->FormRect().center()));
    EXPECT_TRUE(IsShown());
    QMetaObject::invokeMethod(mUnitsForm, "ExternalCloseRequest", Q_ARG(QPoint, QPoint(1, 1)));
    EXPECT_FALSE(IsShown());
    Open(5);
    Press(mUnitsForm->CancelButton());
    EXPECT_FALSE(IsShown());
    // Pumped before the check, so that an assignment sent by mistake would have arrived and be
    // seen.
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 5).GetTargetHostName(), "");
}

TEST_P(IPCtlrAvailableUnitsFormTest, ATypedAddressIsTheTarget_OnAKeyboardCentredOnThePopup)
{
    MakeForm();
    // The rectangle is shared by the whole class, so an earlier case may have fixed it already.
    // Reading it before the press lets the case pass in whatever order the cases run.
    const QRect before = cIPCtlrAvailableUnitsForm::KeyboardRect();
    Press(mUnitsForm->TargetNameEdit());
    ASSERT_TRUE(mUnitsForm->Keyboard()->isVisible());
    const QRect form = mUnitsForm->FormRect();
    const QSize keyboard = mUnitsForm->Keyboard()->size();
    // Each half is cut to a whole number by itself, so an odd width of 303 counts as 151. Halving
    // the difference of the widths instead could come out one pixel off.
    const QRect centred(form.left() + form.width() / 2 - keyboard.width() / 2,
                        form.top() + form.height() / 2 - keyboard.height() / 2, keyboard.width(), keyboard.height());
    // Fixed by the first opening in the program, whichever popup it was.
    EXPECT_EQ(cIPCtlrAvailableUnitsForm::KeyboardRect(), before.isNull() ? centred : before);

    mUnitsForm->Keyboard()->SetAddress(QHostAddress(QStringLiteral("10.0.0.7")));
    // The answer is handed to the form directly. With no action the address on the keyboard is
    // dropped, and Apply stays disabled.
    mUnitsForm->KeyboardResult(mUnitsForm->Keyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mUnitsForm->Keyboard()->isVisible());
    EXPECT_FALSE(mUnitsForm->ApplyButton()->isEnabled());
    Press(mUnitsForm->TargetNameEdit());
    mUnitsForm->KeyboardResult(mUnitsForm->Keyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mUnitsForm->Keyboard()->isVisible());
    EXPECT_EQ(Target(), QStringLiteral("10.0.0.7"));
    ASSERT_TRUE(mUnitsForm->ApplyButton()->isEnabled());
    Press(mUnitsForm->ApplyButton());
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 3).GetTargetHostName(), "10.0.0.7");
}

// Where the unit already is decides the message and which slot is freed; the
// Tarvex side is looked at before the surface, Lumbra before Fennix.
TEST_P(IPCtlrAvailableUnitsFormTest, AUnitAssignedElsewhereMovesOnlyAfterOK_ItsOldSlotFreedFirst)
{
    struct sCase
    {
        // The side, kind and slot say where the unit is now; mSide is that side's name in the
        // message, and mTarget the Lumbra slot the popup is opened for.
        bool mTarvex;
        eIPControllerManagerType mKind;
        UBYTE mSlot;
        const char* mSide;
        UBYTE mTarget;
    };
    // Desk-B is put in two places, surface Lumbra 2 and Tarvex Fennix 9, so that its case shows
    // which is found first: the Tarvex one.
    SetTargets({{false, eIPControllerFennix, 7, "Desk-A"},
                {false, eIPControllerLumbra, 2, "Desk-B"},
                {true, eIPControllerFennix, 9, "Desk-B"},
                {true, eIPControllerLumbra, 3, "Desk-C"}});
    MakeForm();
    const sCase cases[] = {{false, eIPControllerFennix, 7, "Surface", 4},
                           {true, eIPControllerFennix, 9, "Tarvex", 5},
                           // The target slot itself is found too.
                           {true, eIPControllerLumbra, 3, "Tarvex", 3}};
    // The index serves twice, as the case and as the row in the list: case 0 chooses Desk-A, case
    // 1 Desk-B and case 2 Desk-C.
    for (int row = 0; row < 3; ++row)
    {
        const sCase& c = cases[row];
        SCOPED_TRACE(row);
        Open(c.mTarget);
        Choose(row);
        const QString name = Target();
        Press(mUnitsForm->ApplyButton());
        cPopupMessage* popup = mUnitsForm->AlreadyAssignedPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying());
        EXPECT_EQ(popup->objectName(), QStringLiteral("LumbraAvailableUnitsFormUnitAlreadyAssignedPopup"));
        QStringList lines;
        for (int line = 1; line <= 4; ++line)
        {
            auto* text = popup->findChild<cTextDisplay*>(QStringLiteral("Message Label Line %1").arg(line));
            ASSERT_NE(text, nullptr);
            lines << text->GetText();
        }
        // The leading word is the popup's kind, not the kind of the slot found. Desk-A sits on a
        // Fennix slot, yet its first line reads: Lumbra "Desk-A" is already. The third of the four
        // labels is blank.
        EXPECT_EQ(lines.join(QLatin1Char('\n')),
                  QStringLiteral("Lumbra \"%1\" is already\nassigned to the %2.\n\nPress OK to move this Device.")
                      .arg(name, QLatin1String(c.mSide)));
        if (row == 0)
            EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                                      QStringLiteral("AvailableUnitsAlreadyAssigned") + Suffix()));

        // Cancel: nothing sent, the popup keeps its choice.
        mUnitsForm->PopupResult(popup, MESSAGE_RESULT_NO_ACTION);
        Pump();
        cIPCtlrManagerBase* old =
            c.mTarvex ? &Manager(c.mKind, c.mSlot) : mSurfaceHolder->GetIPCtlrManager(c.mKind, c.mSlot);
        EXPECT_EQ(QString::fromLatin1(old->GetTargetHostName()), name);
        EXPECT_TRUE(IsShown());
        EXPECT_EQ(Target(), name);

        // Apply is not pressed again after the cancelled question, so the form must still hold the
        // choice and the slot to free.
        mUnitsForm->PopupResult(popup, MESSAGE_RESULT_POSITIVE_ACTION);
        Pump();
        EXPECT_FALSE(IsShown());
        EXPECT_EQ(QString::fromLatin1(Manager(eIPControllerLumbra, c.mTarget).GetTargetHostName()), name);
        // In the last case old and new are the same manager, Tarvex Lumbra 3, which must end up
        // holding the name and not emptied.
        if (c.mSlot != c.mTarget || c.mKind != eIPControllerLumbra)
            EXPECT_STREQ(old->GetTargetHostName(), "");
        // Sets no target; its ticks bring the move to both status managers before the next case
        // looks a unit up.
        SetTargets({});
    }
}

// Apply (and OK) used to close the popup although nothing was assigned.
TEST_P(IPCtlrAvailableUnitsFormBehaviour, AnAssignmentTheStatusManagerRefusesKeepsThePopupOpen)
{
    // The missing holder is sought in vain, as the case means it to be.
    cTraceCapture trace;
    // Made after the trace capture starts, so that the message about the holder is caught.
    mRefusingStatus = std::make_unique<cIPCtlrStatusManager>("Test Refusing Status Manager", "No Such Holder");
    Pump();
    EXPECT_TRUE(trace.Contains("\"No Such Holder\" not found"));
    MakeForm(mRefusingStatus.get());
    Choose(2);
    Press(mUnitsForm->ApplyButton());
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Target(), QStringLiteral("Desk-C"));
    // The choice survives the refusal, so the user can press Apply again or cancel.
    EXPECT_TRUE(mUnitsForm->ApplyButton()->isEnabled());
    EXPECT_TRUE(trace.Contains("not assigned"));
}

// Each kind's popup as designed.
TEST_P(IPCtlrAvailableUnitsFormTest, LayoutAsDesigned)
{
    MakeForm();
    EXPECT_EQ(mUnitsForm->objectName(), QStringLiteral("LumbraAvailableUnitsForm"));
    EXPECT_TRUE(WidgetMatchesDesign(
        OwnPanel(mUnitsForm),
        {"mMainPanel", 7, 7, 291, 336, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Lumbra Units"},
        Scale()));
    const sDesignedWidget designed[] = {
        {"mTargetNameEdit", 45, 50, 200, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mUnitsListbox", 20, 100, 250, 171, nullptr, nullptr},
        {"mApplySwitch", 30, 290, 100, 30, "MOMENTARY_GREEN", "Apply"},
        {"mCloseSwitch", 160, 290, 100, 30, "MOMENTARY_RED", "Cancel"},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mUnitsForm, widget, Scale()));
    EXPECT_EQ(mUnitsForm->TargetNameEdit()->GetNumberOfStates(), 1);

    // A local form, destroyed at the end of the case and so before TearDown takes the world apart.
    cIPCtlrAvailableUnitsForm fennix(mServices, "Test Fennix Units List", eIPControllerFennix, StatusManager(), mForm,
                                     nullptr);
    EXPECT_EQ(fennix.objectName(), QStringLiteral("FennixAvailableUnitsForm"));
    EXPECT_TRUE(WidgetMatchesDesign(
        OwnPanel(&fennix),
        {"mMainPanel", 7, 7, 291, 336, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Fennix Units"},
        Scale()));
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrAvailableUnitsFormTest, ::testing::Values(1.0, 1.5));
// Cases belong to the fixture they name and are not inherited, so the derived fixture needs its
// own instantiation and does not repeat the base's cases.
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrAvailableUnitsFormBehaviour, ::testing::Values(1.0));
