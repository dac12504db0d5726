/*
 * Renames an IP controller unit through its form and checks the result at the controller managers.
 * A typed name first stays in the form as an unapplied edit; a press on Apply sends it through the
 * net object, and after Pump() the tests read it back from the selected slot's manager. Names set
 * at a manager travel the other way and show in the form once the reports have been pumped. The
 * tests therefore pump, and where needed tick and settle, between an action and the check that
 * depends on it. Cases about size and place run at two scales, the others at one.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrUnitNameForm.h"

#include "cIPCtlrPagesWorld.h"

#include "../DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

namespace
{
// Owns the form and its net object, neither of which exists until a test calls MakeForm(). Tests
// that need a name in place from the start set it at the manager before that call.
class IPCtlrUnitNameFormTest : public cIPCtlrPagesWorld
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 600); }
    void TearDown() override
    {
        // The form was handed a raw pointer to the net object, so it goes first, and both go
        // before the base class takes down the services and window they were built on. Deleting a
        // null form is harmless if MakeForm() was not reached.
        delete mUnitNameForm;
        mNetObject.reset();
        cIPCtlrPagesWorld::TearDown();
    }
    // The Tarvex side's form addressing Lumbra slot 4, shown.
    void MakeForm(const char* holder = IPControllerProtocol::cHolderName)
    {
        // The holder is looked up by name, so a test can pass an unknown one to get an object that
        // cannot send.
        mNetObject = std::make_unique<cIPCtlrUnitNameNetObject>(cIPCtlrUnitNameNetObject::cDedodUriObjectName, holder);
        Pump();
        mUnitNameForm = new cIPCtlrUnitNameForm(mServices, mForm, mNetObject.get(), nullptr);
        // The slot is chosen and its reports pumped before the form is displayed, so it opens with
        // the stored name already in it.
        mUnitNameForm->SelectedManagerSlotChanged(eIPControllerLumbra, 4);
        Pump();
        Settle();
        mFormHolder->AboutToShowForm();
        mUnitNameForm->Display();
        Settle();
    }
    // Invokes the member by name instead of sending mouse events, so no position is needed and Qt
    // does not check whether the button is enabled. On the same thread the call is direct: its
    // effects are there when Press() returns.
    static void Press(cSwitchWidget* button) { QMetaObject::invokeMethod(button, "Released"); }
    // Types the name on the keyboard and accepts it.
    void Type(const QString& name)
    {
        // An ASSERT that fails in here leaves only this helper; the calling test carries on.
        Press(mUnitNameForm->UnitNameEdit());
        ASSERT_TRUE(mUnitNameForm->Keyboard()->IsOpen());
        mUnitNameForm->Keyboard()->SetText(name);
        // Hands the result straight to the form's handler, as if the keyboard had been accepted. A
        // blank name goes the same way, and then the keyboard stays open.
        mUnitNameForm->UnitNameKeyboardResult(mUnitNameForm->Keyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    bool IsShown() const { return mUnitNameForm->isVisible(); }

    std::unique_ptr<cIPCtlrUnitNameNetObject> mNetObject;
    cIPCtlrUnitNameForm* mUnitNameForm = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrUnitNameFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrUnitNameFormBehaviour : public IPCtlrUnitNameFormTest
{
};
} // namespace

TEST_P(IPCtlrUnitNameFormTest, ANewNameGoesToTheSelectedSlotWhole_AndTheFormCloses)
{
    Manager(eIPControllerLumbra, 4).SetUnitName("Drums");
    MakeForm();
    EXPECT_EQ(mUnitNameForm->ShownName(), QStringLiteral("Drums"));
    EXPECT_FALSE(mUnitNameForm->ApplyButton()->isEnabled());
    EXPECT_TRUE(IsShown());
    // The expected corner is that of a form centred in the 790 x 600 design size: (790 - 300) / 2
    // = 245 across and (600 - 201) / 2 = 199.5, taken as 200, down. At scale 1.5 the 367.5 across
    // is expected as 367, hence the literals for each scale.
    EXPECT_EQ(mUnitNameForm->FormRect().topLeft(), Scale() == 1.0 ? QPoint(245, 200) : QPoint(367, 300));
    EXPECT_EQ(mUnitNameForm->size(), QSize(At(300), At(201)));
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("UnitName") + Suffix()));

    // A change of case alone is an edit.
    Type(QStringLiteral("drums"));
    EXPECT_FALSE(mUnitNameForm->Keyboard()->IsOpen());
    EXPECT_TRUE(mUnitNameForm->IsFormDirty());
    EXPECT_TRUE(mUnitNameForm->ApplyButton()->isEnabled());
    EXPECT_STREQ(Manager(eIPControllerLumbra, 4).GetUnitName(), "Drums"); // nothing sent yet

    // Sixteen characters mixing case, digits and punctuation, so a name cut short or altered on
    // its way fails the comparison.
    const QString sixteen = QStringLiteral("FOH-Left_Wing+16");
    Type(sixteen);
    Press(mUnitNameForm->ApplyButton());
    Pump();
    EXPECT_EQ(QString::fromLatin1(Manager(eIPControllerLumbra, 4).GetUnitName()), sixteen);
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(mUnitNameForm->IsFormDirty());
}

TEST_P(IPCtlrUnitNameFormBehaviour, ABlankNameKeepsTheKeyboardOpen_AndCancelRestoresTheCurrentName)
{
    Manager(eIPControllerLumbra, 4).SetUnitName("Drums");
    MakeForm();
    Type(QString());
    EXPECT_TRUE(mUnitNameForm->BlankNamePopup()->IsDisplaying());
    EXPECT_TRUE(mUnitNameForm->Keyboard()->IsOpen());
    EXPECT_EQ(mUnitNameForm->Keyboard()->GetText(), QString());
    EXPECT_EQ(mUnitNameForm->ShownName(), QStringLiteral("Drums"));
    // No action closes the keyboard without taking its text, which lets the next Type() open it
    // afresh.
    mUnitNameForm->UnitNameKeyboardResult(mUnitNameForm->Keyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(mUnitNameForm->Keyboard()->IsOpen());

    Type(QStringLiteral("Keys"));
    // Cancel drops the edit but leaves the form open, unlike Close.
    Press(mUnitNameForm->CancelButton());
    EXPECT_EQ(mUnitNameForm->ShownName(), QStringLiteral("Drums"));
    EXPECT_FALSE(mUnitNameForm->CancelButton()->isEnabled());
    EXPECT_TRUE(IsShown());
}

TEST_P(IPCtlrUnitNameFormBehaviour, ANameInUseOnEitherSideIsRefused_CaseSensitively)
{
    MakeForm();
    // A Fennix of the surface and a Lumbra of the Tarvex.
    mSurfaceHolder->GetIPCtlrManager(eIPControllerFennix, 1)->SetTargetHostName("Stage");
    // Names in use are set here as target host names, not unit names, and at both holders.
    Manager(eIPControllerLumbra, 9).SetTargetHostName("Wedge");
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    Settle();
    struct sCase
    {
        const char* mName;
        bool mRefused;
    };
    // The accepted name comes last: it is stored in slot 4, while the refused cases expect that
    // slot's name to be still empty.
    for (const sCase& c : {sCase{"Stage", true}, sCase{"Wedge", true}, sCase{"stage", false}})
    {
        mUnitNameForm->Display();
        Type(QString::fromLatin1(c.mName));
        Press(mUnitNameForm->ApplyButton());
        Pump();
        if (c.mRefused)
        {
            ASSERT_NE(mUnitNameForm->NameNotUniquePopup(), nullptr) << c.mName;
            EXPECT_TRUE(mUnitNameForm->NameNotUniquePopup()->IsDisplaying()) << c.mName;
            EXPECT_TRUE(IsShown()) << c.mName;
            // A refusal puts back the stored name, empty here because slot 4 was never named, and
            // clears the keyboard too.
            EXPECT_EQ(mUnitNameForm->ShownName(), QString()) << c.mName;
            EXPECT_EQ(mUnitNameForm->Keyboard()->GetText(), QString()) << c.mName;
            EXPECT_FALSE(mUnitNameForm->ApplyButton()->isEnabled()) << c.mName;
            EXPECT_STREQ(Manager(eIPControllerLumbra, 4).GetUnitName(), "") << c.mName;
            // Closed so that the next case sees the popup only if its own name is refused.
            mUnitNameForm->NameNotUniquePopup()->Close();
        }
        else
        {
            EXPECT_FALSE(IsShown()) << c.mName;
            EXPECT_STREQ(Manager(eIPControllerLumbra, 4).GetUnitName(), c.mName);
        }
    }
}

TEST_P(IPCtlrUnitNameFormTest, CloseWithAnEditAsksFirst_APressOutsideIsClose)
{
    MakeForm();
    const QPoint inside = mUnitNameForm->FormRect().center();
    QMetaObject::invokeMethod(mUnitNameForm, "ExternalCloseRequest", Q_ARG(QPoint, inside));
    EXPECT_TRUE(IsShown());
    // The form's corner lies at 245, 200 or further in, so 1, 1 is outside it at either scale.
    QMetaObject::invokeMethod(mUnitNameForm, "ExternalCloseRequest", Q_ARG(QPoint, QPoint(1, 1)));
    EXPECT_FALSE(IsShown()); // not dirty: closes at once

    mUnitNameForm->Display();
    Type(QStringLiteral("Keys"));
    cPopupMessage* unsaved = mUnitNameForm->UnsavedChangesPopup();
    Press(mUnitNameForm->CloseButton());
    ASSERT_TRUE(unsaved->IsDisplaying());
    // No action returns to the form with the edit kept; the negative action further down discards
    // the edit and closes.
    mUnitNameForm->PopupResult(unsaved, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(mUnitNameForm->ShownName(), QStringLiteral("Keys"));

    QMetaObject::invokeMethod(mUnitNameForm, "ExternalCloseRequest", Q_ARG(QPoint, QPoint(1, 1)));
    EXPECT_TRUE(unsaved->IsDisplaying());
    mUnitNameForm->PopupResult(unsaved, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(mUnitNameForm->ShownName(), QString());
    // Pumped before the check, so that a name sent by mistake would have arrived.
    Pump();
    EXPECT_STREQ(Manager(eIPControllerLumbra, 4).GetUnitName(), "");
}

TEST_P(IPCtlrUnitNameFormBehaviour, ANameReportReplacesAnUnappliedEdit)
{
    Manager(eIPControllerLumbra, 5).SetUnitName("Bass");
    MakeForm();
    Type(QStringLiteral("Keys"));
    // The edit was typed for slot 4; the report of slot 5's name overwrites it, so "Keys" cannot
    // be applied to the wrong unit.
    mUnitNameForm->SelectedManagerSlotChanged(eIPControllerLumbra, 5);
    Pump();
    Settle();
    EXPECT_EQ(mUnitNameForm->ShownName(), QStringLiteral("Bass"));
    EXPECT_FALSE(mUnitNameForm->IsFormDirty());
}

// Apply used to close the form although the name was never sent.
TEST_P(IPCtlrUnitNameFormBehaviour, AnApplyTheObjectRefusesKeepsTheFormOpenAndDirty)
{
    // The missing holder is sought in vain, as the case means it to be.
    cTraceCapture trace;
    // The trace capture must already exist here, since the failed lookup is traced while the form
    // is being made.
    MakeForm("No Such Holder");
    EXPECT_TRUE(trace.Contains("\"No Such Holder\" not found"));
    Type(QStringLiteral("Keys"));
    Press(mUnitNameForm->ApplyButton());
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(mUnitNameForm->IsFormDirty());
    EXPECT_TRUE(mUnitNameForm->ApplyButton()->isEnabled());
    EXPECT_TRUE(trace.Contains("not sent"));
}

// The form and its questions as designed.
TEST_P(IPCtlrUnitNameFormTest, LayoutAndQuestionsAsDesigned)
{
    MakeForm();
    EXPECT_EQ(mUnitNameForm->objectName(), QStringLiteral("IPCtlrUnitNameForm"));
    EXPECT_TRUE(WidgetMatchesDesign(
        OwnPanel(mUnitNameForm),
        {"mMainPanel", 7, 7, 286, 191, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Unit Name"},
        Scale()));
    const sDesignedWidget designed[] = {
        {"mUnitNameEdit", 40, 60, 200, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mApplySwitch", 20, 140, 100, 30, "MOMENTARY_GREEN", "Apply"},
        {"mCancelSwitch", 160, 140, 100, 30, "MOMENTARY_RED", "Cancel"},
        {"mCloseButton", 225, 1, 60, 30, "MOMENTARY_RED", "Close"},
    };
    // The table holds unscaled design values and the scale is passed beside them, so one table
    // serves both runs.
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mUnitNameForm, widget, Scale()));
    EXPECT_EQ(mUnitNameForm->UnitNameEdit()->GetNumberOfStates(), 1);

    EXPECT_TRUE(ReadsAsDesigned(Showing(mUnitNameForm->BlankNamePopup()), "Unit Name", "Unit Name cannot be blank.",
                                {{"OK", "MOMENTARY_GREEN"}}));
    mUnitNameForm->BlankNamePopup()->Close();
    EXPECT_TRUE(
        ReadsAsDesigned(Showing(mUnitNameForm->UnsavedChangesPopup()), "Unsaved Changes",
                        "Apply/Discard alterations or press Cancel to return.",
                        {{"Apply", "MOMENTARY_GREEN"}, {"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    mUnitNameForm->UnsavedChangesPopup()->Close();
    EXPECT_EQ(mUnitNameForm->UnsavedChangesPopup()->objectName(),
              QStringLiteral("IPCtlrUnitNameFormUnsavedChangesPopup"));

    // A name another slot uses.
    Manager(eIPControllerLumbra, 6).SetTargetHostName("Taken");
    // The name was set after the form was made, so it needs these ticks to become known as taken
    // before Apply is pressed.
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    Settle();
    Type(QStringLiteral("Taken"));
    Press(mUnitNameForm->ApplyButton());
    Pump();
    Settle();
    // This popup is reached through a real refusal because its text contains the refused name.
    EXPECT_TRUE(ReadsAsDesigned(mUnitNameForm->NameNotUniquePopup(), "Unit Name not unique",
                                "Unit Name\nTaken\n is already in use", {{"OK", "MOMENTARY_GREEN"}}));
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrUnitNameFormTest, ::testing::Values(1.0, 1.5));
// A derived fixture does not inherit the instantiation of its base, so this suite needs its own
// line to run.
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrUnitNameFormBehaviour, ::testing::Values(1.0));
