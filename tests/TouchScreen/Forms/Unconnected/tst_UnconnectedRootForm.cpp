// The connection-failed screen: the texts and states of every failure, what
// the discovery objects decide (Choose Tarvex, Network Settings, the units'
// network objects), its places at two scales, the recovery buttons' forms
// built once, the boot-status texts, and the two questions answered through
// the shell.

#include "UnconnectedPowerQuestions.h"
#include "cUnconnectedFixture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/cFirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/cSelectTargetForms.h"
#include "TouchScreen/Forms/Unconnected/cUnconnectedRootForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using R = cUnconnectedRootForm;

// Matches the whole text exactly, and stops at the first display that has it. The search goes down
// through every level under the form and takes hidden displays too, so a false means the text was
// not built at all, not merely that it is out of sight.
bool HasText(const QWidget* form, const QString& text)
{
    for (const cTextDisplay* display : form->findChildren<cTextDisplay*>())
        if (display->GetText() == text)
            return true;
    return false;
}
} // namespace

// Holds one connection-failed screen at a time. Text and Shown read mForm without a check, so a
// test calls Show before either of them; the units are connected before Show, since the form
// settles its states from them as it is made.
class UnconnectedRootForm : public cUnconnectedFixture
{
protected:
    // The form's destructor still unregisters its counters with the registry router, so the form
    // goes while the base fixture stands.
    void TearDown() override
    {
        // Form first, then holder: a Qt parent deletes its children, so a holder that had become
        // the form's parent and went first would delete a form that mForm still owns.
        mForm.reset();
        mHolder.reset();
        cUnconnectedFixture::TearDown();
    }
    // In a full-screen holder, as the shell shows it; the form goes before its holder.
    R& Show(int subType)
    {
        // A second Show destroys the form of the first, so references and sub-form pointers taken
        // from that one are dead. The loops below take them anew in each pass.
        mForm.reset();
        mHolder.reset();
        // Made by its name, with the failure handed over as a property. The parent is null, so the
        // form belongs to mForm alone.
        cFormBase* made = mForms.Make(QString::fromLatin1(UnconnectedForms::cConnectionFailedForm), nullptr,
                                      {{QStringLiteral("subType"), subType}});
        mForm.reset(qobject_cast<R*>(made));
        EXPECT_NE(mForm, nullptr);
        // The holder takes its size from the form, so it can only be made after it.
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm.get(), mForm->size());
        mHolder->AboutToShowForm();
        return *mForm;
    }
    QString Text(R::eText text) const { return mForm->GetText(text)->GetText(); }
    // Asks for the button's own hidden flag. isVisible would also need the holder to be on the
    // screen, and would read false for a button that is merely waiting for its window.
    bool Shown(R::eButton button) const { return !mForm->GetButton(button)->isHidden(); }

    // Left to the members' own destruction the holder, declared last, would go first; Show and
    // TearDown therefore reset the two by hand in the other order.
    std::unique_ptr<R> mForm;
    std::unique_ptr<cFormHolder> mHolder;
};

// Both units stay connected for the whole table, so whatever differs between two rows comes from
// the sub type alone.
TEST_F(UnconnectedRootForm, EachFailureHasItsTitleAndStates)
{
    // The surface keeps the default boot status, which row 2 shows as "Hardware okay". The Tarvex
    // gets 6, which row 6 shows as "Failed to connect to surface audio board"; the other rows have
    // texts that do not depend on it.
    ConnectSurface();
    ConnectTarvex(6);
    // The two flags say what the form counts as connected for that failure, not whether the
    // fixture connected the unit: in row 1 the surface's objects are there, yet it counts as lost.
    struct sCase
    {
        int mSubType;
        const char* mTitle;
        const char* mSurfaceState;
        bool mSurfaceConnected;
        const char* mTarvexState;
        bool mTarvexConnected;
    };
    // Rows 1, 3 and 4 drop the surface, and rows 5, 7, 8 and 13 drop the Tarvex. In rows 9 to 12
    // it is the surface that reports trouble with the Tarvex, and both units still count as
    // connected.
    const sCase cases[] = {
        {0, "Unknown error", "Connected", true, "Connected", true},
        {1, "Connection to Surface failed", "Touchscreen connection to Surface timed out.", false, "Connected", true},
        {2, "Surface hardware failure", "Hardware okay", true, "Connected", true},
        {3, "Version mismatch with Surface", "Touchscreen Firmware mismatch with Surface.", false, "Connected", true},
        {4, "Invalid Surface type", "Invalid Surface Unit Type: BrevixSurface V1.52 - Rev. 35214", false, "Connected",
         true},
        {5, "Connection to Tarvex failed", "Connected", true, "Touchscreen connection to Tarvex timed out.", false},
        {6, "Tarvex hardware failure", "Connected", true, "Failed to connect to surface audio board", true},
        {7, "Version mismatch with Tarvex", "Connected", true, "Touchscreen Firmware mismatch with Tarvex.", false},
        {8, "Invalid Tarvex type", "Connected", true, "Invalid Tarvex Unit Type: ZEMKorrabDedoduri V1.52 - Rev. 35214",
         false},
        {9, "Surface's connection to Tarvex failed", "Surface reports connection to Tarvex timed out.", true,
         "Connected", true},
        {10, "Tarvex hardware failure", "Surface reports Tarvex Hardware Failure.", true, "Connected", true},
        {11, "Version mismatch with Tarvex", "Surface reports Firmware mismatch with Tarvex.", true, "Connected", true},
        {12, "Invalid Tarvex type", "Surface reports Invalid Tarvex Unit Type.", true, "Connected", true},
        {13, "Connection canceled", "Connected", true, "Connection Canceled", false},
        {14, "Unknown error", "Connected", true, "Connected", true},
    };
    // Made before the first Show, as the forms log their titles while they are being set up.
    cTraceCapture trace;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mSubType);
        Show(c.mSubType);
        EXPECT_EQ(Text(R::eTitle), QLatin1String(c.mTitle));
        EXPECT_EQ(Text(R::eSurfaceState), QLatin1String(c.mSurfaceState));
        EXPECT_EQ(Text(R::eTarvexState), QLatin1String(c.mTarvexState));
        EXPECT_EQ(mForm->SurfaceCountsAsConnected(), c.mSurfaceConnected);
        EXPECT_EQ(mForm->TarvexCountsAsConnected(), c.mTarvexConnected);
        // One connected unit is enough for this button. No row here loses both; that case is in
        // the test without discovery objects.
        EXPECT_EQ(Shown(R::eNetworkSettings), c.mSurfaceConnected || c.mTarvexConnected);
        // Only a failure of the surface's own hardware takes the choice away. A timed-out surface,
        // as in row 1, keeps it here because its discovery objects are still present.
        EXPECT_EQ(Shown(R::eChooseTarvex), c.mSubType != 2);
        // A network object exists exactly for a unit that counts as connected, so row 5 has the
        // surface's and not the Tarvex's.
        EXPECT_EQ(mForm->GetSurfaceNetwork().Exists(), c.mSurfaceConnected);
        EXPECT_EQ(mForm->GetTarvexNetwork().Exists(), c.mTarvexConnected);
        for (R::eButton hidden : {R::eChooseSurface, R::eChangeUser, R::eHelp})
            EXPECT_FALSE(Shown(hidden));
        EXPECT_TRUE(Shown(R::eFirmware) && Shown(R::eDiagnostics) && Shown(R::ePowerDown) && Shown(R::eRestart));
        EXPECT_TRUE(trace.Logged(c.mTitle, EventLogger::eHistory));
    }
}

TEST_F(UnconnectedRootForm, WithoutDiscoveryObjectsNothingIsConnected)
{
    // This failure would have a surface text of its own, but with no discovery object "Not
    // Connected" takes its place.
    Show(TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED);
    EXPECT_EQ(Text(R::eSurfaceState), QStringLiteral("Not Connected"));
    EXPECT_EQ(Text(R::eTarvexState), QStringLiteral("Not Connected"));
    EXPECT_TRUE(Text(R::eTarvexTarget).isEmpty());
    EXPECT_FALSE(Shown(R::eChooseTarvex));
    EXPECT_FALSE(Shown(R::eNetworkSettings));
    // No counter may be made for a unit that is not there.
    EXPECT_FALSE(mForm->GetSurfaceNetwork().mCounter || mForm->GetTarvexNetwork().mCounter);

    cTraceCapture trace;
    // Called directly, since the button is hidden. The handler has to cope with having neither
    // unit: it logs the reason and builds no sub-form.
    mForm->NetworkSettingsPressed();
    EXPECT_TRUE(trace.Contains("No valid network settings managers"));
    EXPECT_EQ(mForm->GetSubForm(R::eNetworkSettings), nullptr);
}

TEST_F(UnconnectedRootForm, AFoundSurfaceWithoutAnAcceptedVersionOffersNoTarvexChoice)
{
    // The false leaves the surface found, but with no accepted version. No Tarvex is connected at
    // all.
    ConnectSurface(false);
    Show(TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED);
    EXPECT_TRUE(mForm->SurfaceCountsAsConnected());
    // Counting as connected is not enough for the Tarvex choice: it also needs the surface's
    // version to have been accepted.
    EXPECT_FALSE(Shown(R::eChooseTarvex));
    // The surface's unit-name counter is registered while the screen lives.
    EXPECT_NE(gRegistryRouter->LookupHandle("Surface UI Unit Name Manager"), 0xFFFF);
    mForm.reset();
    // 0xFFFF is the router's answer for a name nobody holds, so destroying the form must have
    // taken the counter out. A name left behind would outlive the screen.
    EXPECT_EQ(gRegistryRouter->LookupHandle("Surface UI Unit Name Manager"), 0xFFFF);
}

TEST_F(UnconnectedRootForm, PlacesAtEachScale_WithPictures)
{
    ConnectSurface();
    ConnectTarvex();
    struct sScale
    {
        double mFactor;
        QRect mTitle;
        QRect mVersion;
        QRect mPowerDown;
        QRect mRestart;
        QRect mBack;
    };
    // Written out rather than computed, because halves here end on the even number: at 1.5 the
    // left of Power Down, 237, gives 355.5 and sits at 356, while that of Restart, 607, gives
    // 910.5 and sits at 910. The units' labels further down are truncated instead.
    const sScale scales[] = {
        {1.0, QRect(312, 30, 400, 30), QRect(774, 35, 200, 30), QRect(237, 669, 180, 30), QRect(607, 669, 180, 30),
         QRect(894, 678, 75, 30)},
        {1.5, QRect(468, 45, 600, 45), QRect(1161, 52, 300, 45), QRect(356, 1004, 270, 45), QRect(910, 1004, 270, 45),
         QRect(1341, 1017, 112, 45)},
    };
    for (const sScale& scale : scales)
    {
        SCOPED_TRACE(scale.mFactor);
        // Set before Show, so that each form is laid out from the start at this factor.
        SetScale(scale.mFactor);
        // The places must not depend on the failure, so every sub type of the table above is shown
        // and its picture kept.
        for (int subType = 0; subType <= 14; ++subType)
        {
            R& form = Show(subType);
            EXPECT_EQ(form.GetText(R::eTitle)->geometry(), scale.mTitle);
            EXPECT_EQ(form.GetText(R::eVersion)->geometry(), scale.mVersion);
            EXPECT_EQ(form.GetButton(R::ePowerDown)->geometry(), scale.mPowerDown);
            EXPECT_EQ(form.GetButton(R::eRestart)->geometry(), scale.mRestart);
            // The factor's dot becomes an underscore in the name: sub type 3 at 1.5 is saved as
            // ConnectionFailed_3_1_5, and at 1.0 as ConnectionFailed_3_1.
            EXPECT_TRUE(Gallery::Save(mHolder->grab(), QStringLiteral("Unconnected"),
                                      QStringLiteral("ConnectionFailed_%1_%2")
                                          .arg(subType)
                                          .arg(QString::number(scale.mFactor).replace('.', '_'))));
        }
        // The two units' labels and values, every one at its design place:
        // left, top and width times the factor, truncated; 30 high.
        const struct
        {
            // Design places at scale 1.0. The height is left out because it is 30 for all of them.
            R::eText mText;
            int mLeft, mTop, mWidth;
            const char* mLabel; // null for a value
        } texts[] = {
            {R::eSurfaceTargetLabel, 280, 205, 140, "Target Surface:"},
            {R::eSurfaceStateLabel, 280, 235, 140, "State:"},
            {R::eSurfaceFirmwareLabel, 280, 265, 140, "Firmware:"},
            {R::eSurfaceTarget, 425, 205, 350, nullptr},
            {R::eSurfaceState, 425, 235, 350, nullptr},
            {R::eSurfaceFirmware, 425, 265, 350, nullptr},
            {R::eTarvexTargetLabel, 280, 365, 140, "Target Tarvex:"},
            {R::eTarvexStateLabel, 280, 395, 140, "State:"},
            {R::eTarvexFirmwareLabel, 280, 425, 140, "Firmware:"},
            {R::eTarvexTarget, 425, 365, 350, nullptr},
            {R::eTarvexState, 425, 395, 350, nullptr},
            {R::eTarvexFirmware, 425, 425, 350, nullptr},
        };
        // The conversion to int drops the fraction: a top of 205 at 1.5 is 307.5 and becomes 307,
        // and a left of 425 becomes 637. Rounding here would be one pixel off.
        const auto scaled = [&](int value) { return int(value * scale.mFactor); };
        for (const auto& text : texts)
        {
            // The form left over from the loop, sub type 14, stands for all of them here.
            const cTextDisplay* shown = mForm->GetText(text.mText);
            ASSERT_NE(shown, nullptr) << int(text.mText);
            EXPECT_EQ(shown->geometry(), QRect(scaled(text.mLeft), scaled(text.mTop), scaled(text.mWidth), scaled(30)))
                << int(text.mText);
            // A value's text depends on the units and the failure, so only its place is checked.
            if (text.mLabel)
                EXPECT_EQ(shown->GetText(), QString::fromLatin1(text.mLabel)) << int(text.mText);
        }

        // The sub-form is built on this press, at the scale in force, so its Back button is
        // checked once for each factor.
        mForm->FirmwareVersionsPressed();
        cUnconnectedSubForm* firmware = mForm->GetSubForm(R::eFirmware);
        ASSERT_NE(firmware, nullptr);
        EXPECT_EQ(firmware->GetBackButton()->geometry(), scale.mBack);
        // The widget library drops the class prefix of an object name.
        EXPECT_EQ(firmware->objectName(), QStringLiteral("UnconnectedSubForm Firmware"));
    }
}

// Each recovery button opens its real form, on the screen as the program's
// maker builds it: the Tarvex choice, both units' network settings (the
// Tarvex's under its heading), the firmware versions asking only for a
// restart, and the event logs in their detailed view. Each sub-form is
// built once; Back hides it.
TEST_F(UnconnectedRootForm, EachRecoveryButtonOpensItsForm_BuiltOnce_BackHidesIt)
{
    ConnectSurface();
    ConnectTarvex();
    // A failure that leaves both units connected, so that all four recovery buttons have something
    // to open.
    R& form = Show(TSCFST_INVALID_STATE);
    // Needed for the isVisible checks below: a widget is visible only when all its ancestors are.
    mHolder->show();
    // Listens from before the first sub-form is built, for the check on too long names at the end.
    cTraceCapture trace;
    // Pressed twice while open: the second press must neither build another form nor close the
    // first.
    form.ChooseTarvexPressed();
    form.ChooseTarvexPressed();
    cUnconnectedSubForm* tarvex = form.GetSubForm(R::eChooseTarvex);
    ASSERT_NE(tarvex, nullptr);
    EXPECT_NE(qobject_cast<cSelectTargetTarvexFormParent*>(tarvex->GetContent()), nullptr);
    EXPECT_EQ(tarvex->GetTitle()->GetText(), QStringLiteral("Select Target Tarvex"));
    // One widget lies between the sub-form and its content; the position checked next is relative
    // to that widget.
    EXPECT_EQ(tarvex->GetContent()->parentWidget()->parentWidget(), tarvex);
    EXPECT_EQ(tarvex->GetContent()->pos(), QPoint((1024 - tarvex->GetContent()->width()) / 2, 60));
    EXPECT_TRUE(tarvex->isVisible());
    // Back acts on Released, whereas the recovery buttons act on Pressed.
    emit tarvex->GetBackButton()->Released();
    EXPECT_FALSE(tarvex->isVisible());
    form.ChooseTarvexPressed();
    EXPECT_TRUE(tarvex->isVisible());
    // The same pointer after Back and another press shows that the form was hidden and kept, not
    // made again.
    EXPECT_EQ(form.GetSubForm(R::eChooseTarvex), tarvex);
    emit tarvex->GetBackButton()->Released();

    struct sButton
    {
        R::eButton mButton;
        // The handler itself, called for the second opening; the first goes through the button's
        // signal, which also proves that the two are connected.
        void (R::*mPress)();
        const char* mTitle;
        const char* mContent;
        // The two units' network forms, one above the other, are taller
        // than the screen.
        bool mScrolls;
    };
    const sButton buttons[] = {
        {R::eNetworkSettings, &R::NetworkSettingsPressed, "Surface Network Settings", "cNetworkFormParent", true},
        {R::eFirmware, &R::FirmwareVersionsPressed, "Firmware", "cFirmwareUpdateForm", false},
        {R::eDiagnostics, &R::EventLogsPressed, "Diagnostics", "cEventLogForm", false},
    };
    for (const sButton& button : buttons)
    {
        SCOPED_TRACE(button.mTitle);
        // As a touch presses it.
        emit form.GetButton(button.mButton)->Pressed();
        cUnconnectedSubForm* opened = form.GetSubForm(button.mButton);
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_EQ(opened->GetTitle()->GetText(), QLatin1String(button.mTitle));
        // Compares the object's most derived class name, so a subclass would not pass as
        // qobject_cast would let it.
        EXPECT_STREQ(opened->GetContent()->metaObject()->className(), button.mContent);
        EXPECT_TRUE(opened->GetContent()->isVisibleTo(opened));
        // Centred under the title, clear of Back: taller content scrolls there.
        QWidget* shown =
            opened->GetScrollArea() ? static_cast<QWidget*>(opened->GetScrollArea()) : opened->GetContent();
        EXPECT_EQ(opened->GetScrollArea() != nullptr, button.mScrolls);
        // Mapped into the sub-form's coordinates, as the content's own geometry is relative to a
        // parent further down and could not be compared with the title or Back.
        const QRect frame(shown->mapTo(opened, QPoint(0, 0)), shown->size());
        // One pixel is allowed because centres are whole numbers, and an odd and an even width
        // cannot share one exactly.
        EXPECT_NEAR(frame.center().x(), opened->rect().center().x(), 1);
        EXPECT_GE(frame.top(), opened->GetTitle()->geometry().bottom());
        EXPECT_FALSE(frame.intersects(opened->GetBackButton()->geometry()))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // In the fonts the program starts with, every text fits its box:
        // "Copy Logs To USB Key" on one line in its button among them.
        const QList<sTextMisfit> misfits = cTextFitCheck::Check({opened}, {});
        EXPECT_TRUE(misfits.isEmpty()) << misfits.size() << " do not fit, the first: "
                                       << (misfits.isEmpty() ? std::string() : misfits[0].Describe().toStdString());
        EXPECT_TRUE(Gallery::Save(opened->grab(), QStringLiteral("Unconnected"),
                                  QStringLiteral("Recovery_") + QLatin1String(button.mContent)));
        emit opened->GetBackButton()->Released();
        EXPECT_FALSE(opened->isVisible());
        (form.*button.mPress)();
        // Opened again after Back, it must be the sub-form built on the first press.
        EXPECT_EQ(form.GetSubForm(button.mButton), opened);
        EXPECT_TRUE(opened->isVisible());
        // Hidden before the next button's turn, so that one sub-form is open at a time.
        emit opened->GetBackButton()->Released();
    }

    auto* network = qobject_cast<cNetworkFormParent*>(form.GetSubForm(R::eNetworkSettings)->GetContent());
    ASSERT_NE(network, nullptr);
    EXPECT_NE(network->GetFirstNetworkForm(), nullptr);
    EXPECT_NE(network->GetSecondNetworkForm(), nullptr);
    EXPECT_TRUE(HasText(network, QStringLiteral("Tarvex Network Settings")));
    // Neither unit's form covers the other's controls, and all of both can
    // be scrolled into view.
    EXPECT_FALSE(network->GetFirstNetworkForm()->geometry().intersects(network->GetSecondNetworkForm()->geometry()));
    const QScrollArea* scroll = form.GetSubForm(R::eNetworkSettings)->GetScrollArea();
    ASSERT_NE(scroll, nullptr);
    // The scroll range is what does not fit: content 900 high in a viewport of 600 would need 300.
    // Less than that and the lowest controls of the second unit could not be reached.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), network->height() - scroll->viewport()->height());

    // With no unit connected Update asks only for the restart.
    auto* firmware = qobject_cast<cFirmwareUpdateForm*>(form.GetSubForm(R::eFirmware)->GetContent());
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->objectName(), QStringLiteral("FirmwareUpdateForm"));

    // Every showing switches the event log to its detailed view.
    cEventLogForm* events = form.GetEventLogForm();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(form.GetSubForm(R::eDiagnostics)->GetContent(), events);
    EXPECT_EQ(events->GetFormType(), EVENT_FORM_TYPE_DETAILED);
    // Changed by hand while the sub-form is hidden, so the next press has something to switch
    // back; the view is set on each press and not only when the form is built.
    events->ChangeFormType(EVENT_FORM_TYPE_HISTORY);
    form.EventLogsPressed();
    EXPECT_EQ(events->GetFormType(), EVENT_FORM_TYPE_DETAILED);
    // Its clients are registered under names of their own, none too long.
    EXPECT_FALSE(trace.Contains("too long")) << trace.Printed();
    EXPECT_NE(gRegistryRouter->LookupHandle("Diagnostics Event Log Processing TouchScreen Event Log Client"), 0xFFFF);
}

// The network settings show the one unit that counts as connected alone.
TEST_F(UnconnectedRootForm, TheNetworkSettingsOfOneConnectedUnitShowItAlone)
{
    // mSurface tells which unit is left: true for the surface, false for the Tarvex. The other
    // one's network object must then be missing.
    struct sCase
    {
        bool mSurface;
        int mSubType;
    };
    // The Tarvex timed out: the surface alone; the surface timed out: the Tarvex alone.
    const sCase cases[] = {{true, TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED},
                           {false, TSCFST_SURFACE_CONNECTION_TIMEOUT}};
    // Both are connected, so it is the failure alone that drops one of them.
    ConnectSurface();
    ConnectTarvex();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mSubType);
        R& form = Show(c.mSubType);
        ASSERT_EQ(form.GetSurfaceNetwork().Exists(), c.mSurface);
        ASSERT_EQ(form.GetTarvexNetwork().Exists(), !c.mSurface);
        form.NetworkSettingsPressed();
        ASSERT_NE(form.GetSubForm(R::eNetworkSettings), nullptr);
        auto* network = qobject_cast<cNetworkFormParent*>(form.GetSubForm(R::eNetworkSettings)->GetContent());
        ASSERT_NE(network, nullptr);
        EXPECT_NE(network->GetFirstNetworkForm(), nullptr);
        // The lone unit takes the first place whichever it is, so the second stays null for the
        // Tarvex as well.
        EXPECT_EQ(network->GetSecondNetworkForm(), nullptr);
        // The heading belongs to the second place, so a Tarvex shown alone goes without it.
        EXPECT_FALSE(HasText(network, QStringLiteral("Tarvex Network Settings")));
    }
}

TEST_F(UnconnectedRootForm, AYesDisablesAllButDiagnosticsAndActsThroughTheShell)
{
    ConnectSurface();
    R& form = Show(TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED);
    ExpectThePowerQuestions(form.GetShutDownPopup(), form.GetRestartPopup());
    form.ShutDownPressed();
    form.ShutDownPressed();
    // Two presses, one entry: a question already open is not shown a second time.
    EXPECT_EQ(mGlobalLayer.mShown, std::vector<QWidget*>{form.GetShutDownPopup()});
    // A No changes nothing, and the button stays ready for another try.
    form.ActionPopupResult(form.GetShutDownPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_TRUE(form.GetButton(R::ePowerDown)->isEnabled());

    form.RestartPressed();
    form.ActionPopupResult(form.GetRestartPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // Restart goes to the shell's computer restart, which is counted apart from its mRestarts.
    EXPECT_EQ(mShell.mComputerRestarts, 1);
    EXPECT_EQ(mShell.mShutDowns + mShell.mRestarts, 0);
    for (R::eButton off : {R::ePowerDown, R::eRestart, R::eChooseSurface, R::eChooseTarvex, R::eNetworkSettings,
                           R::eFirmware, R::eChangeUser})
        EXPECT_FALSE(form.GetButton(off)->isEnabled()) << off;
    // Diagnostics stays usable after the Yes, and the next press still builds its sub-form.
    EXPECT_TRUE(form.GetButton(R::eDiagnostics)->isEnabled());
    EXPECT_TRUE(form.GetButton(R::eHelp)->isEnabled());
    form.EventLogsPressed();
    EXPECT_NE(form.GetSubForm(R::eDiagnostics), nullptr);

    // Called directly, as the button is disabled by now. The handlers do not look at that state,
    // so a second Yes still reaches the shell.
    form.ShutDownPressed();
    form.ActionPopupResult(form.GetShutDownPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mShell.mShutDowns, 1);
}

// Needs no fixture: GetErrorString is static and works without a form or any unit.
TEST(UnconnectedErrorStrings, EveryBootStatusHasItsText)
{
    // The numbers run from 0 to 16 with a gap at 15, which has no text of its own and is tried
    // below.
    const std::pair<int, const char*> texts[] = {
        {0, "Hardware okay"},
        {1, "Failed to connect to DSP board"},
        {2, "Failed to connect to left motor faders"},
        {3, "Failed to connect to middle motor faders"},
        {4, "Failed to connect to right motor faders"},
        {5, "Failed to connect to surface processing board"},
        {6, "Failed to connect to surface audio board"},
        {7, "Failed to program Mixer FPGA"},
        {8, "Failed to program GigaVOQ FPGA"},
        {9, "Failed to program Dravex FPGA"},
        {10, "Failed to program audio slave FPGA"},
        {11, "Failed to program DSP FX FPGA"},
        {12, "Failed to program routing FPGA"},
        {13, "Failed to program DSPs"},
        {14, "USB audio link failure"},
        {16, "Hardware state unknown"},
    };
    for (const auto& [status, text] : texts)
        EXPECT_EQ(cUnconnectedRootForm::GetErrorString(status), QLatin1String(text)) << status;
    // The gap in the list, the first number past its end, and a negative one: all three get the
    // fallback text.
    for (int unhandled : {15, 17, -1})
    {
        // A new capture for each number, so each has to log the failure itself and cannot pass on
        // an earlier one's line.
        cTraceCapture trace;
        EXPECT_EQ(cUnconnectedRootForm::GetErrorString(unhandled), QStringLiteral("Unhandled boot failure"));
        EXPECT_TRUE(trace.Contains("Unhandled boot failure"));
    }
}
