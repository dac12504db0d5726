/*
 * Drives the form that edits one controller's DHCP switch, address, subnet mask and gateway.
 * Settings put into a slot's manager reach the form through a network settings manager once the
 * slot is selected and the messages are pumped. An edit makes the form dirty; Apply then asks one
 * of two questions, and a Yes sends the settings back to the slot's manager, where the cases read
 * them after another Pump. Closing with an edit asks a third question. The cases hand the answers
 * to the form directly, so a question can be answered again without pressing its button.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrNetworkForm.h"

#include "cIPCtlrPagesWorld.h"

#include "../DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QHostAddress>

namespace
{
constexpr ULONG cAddress = 0xC000020A; // 192.0.2.10
constexpr ULONG cMask = 0xFFFFFF00;
// Written a byte to a pair of digits: C0 is 192, 00 is 0, 02 is 2 and 01 is 1, so 192.0.2.1.
constexpr ULONG cGateway = 0xC0000201;

class IPCtlrNetworkFormTest : public cIPCtlrPagesWorld
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 600); }
    void TearDown() override
    {
        // The form was given the settings manager as a raw pointer, so it must go before the
        // manager does. Both go before the world they were built on.
        delete mNetworkForm;
        mManager.reset();
        cIPCtlrPagesWorld::TearDown();
    }
    // The Tarvex side's form on Fennix slot 2 (a fixed address), shown.
    void MakeForm(const char* holder = IPControllerProtocol::cHolderName)
    {
        // The device's values are set before the settings manager exists, and the Pump after its
        // creation lets the two exchange messages before the form selects the slot.
        Manager(eIPControllerFennix, 2).SetNetworkSettings(false, cAddress, cMask, cGateway);
        mManager = std::make_unique<cIPCtlrUINetworkSettingsManager>(
            cIPCtlrUINetworkSettingsManager::cDedodUriObjectName, holder);
        Pump();
        mNetworkForm = new cIPCtlrNetworkForm(mServices.GetStyles(), mForm, mManager.get(), nullptr);
        // The selection is passed to the form by hand. The Pump and Settle after it bring the
        // slot's values in before the form is displayed.
        mNetworkForm->SelectedManagerSlotChanged(eIPControllerFennix, 2);
        Pump();
        Settle();
        mFormHolder->AboutToShowForm();
        mNetworkForm->Display();
        Settle();
    }
    static void Press(cSwitchWidget* button) { QMetaObject::invokeMethod(button, "Released"); }
    // The index is 0 for the address, 1 for the mask and 2 for the gateway. A failed ASSERT here
    // leaves this helper but not the calling case, which then carries on.
    void TypeAddress(int index, const char* address)
    {
        Press(mNetworkForm->AddressButton(index));
        ASSERT_TRUE(mNetworkForm->Keyboard()->isVisible());
        mNetworkForm->Keyboard()->SetAddress(QHostAddress(QLatin1String(address)));
        mNetworkForm->HostAddressKeyboardResult(mNetworkForm->Keyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_FALSE(mNetworkForm->Keyboard()->isVisible());
    }
    QString Shown(int index) const { return mNetworkForm->AddressButton(index)->GetLabelText(); }
    bool IsShown() const { return mNetworkForm->isVisible(); }

    std::unique_ptr<cIPCtlrUINetworkSettingsManager> mManager;
    // Not owned by a smart pointer; TearDown deletes it.
    cIPCtlrNetworkForm* mNetworkForm = nullptr;
};
} // namespace

namespace
{
// The cases of IPCtlrNetworkFormTest whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class IPCtlrNetworkFormBehaviour : public IPCtlrNetworkFormTest
{
};
} // namespace

TEST_P(IPCtlrNetworkFormTest, TheDevicesSettingsAreShown_SwitchingDHCPOnAsksFirst)
{
    MakeForm();
    EXPECT_EQ(Shown(0), QStringLiteral("192.0.2.10"));
    EXPECT_EQ(Shown(1), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(Shown(2), QStringLiteral("192.0.2.1"));
    EXPECT_FALSE(mNetworkForm->ApplyButton()->isEnabled());
    // A 364 by 334 form centred on the 790 by 600 page starts at (426 / 2, 266 / 2), which is
    // (213, 133). At 1.5 the halves are 319.5 and 199.5, expected as 319 and 200, so each scale
    // has its own literal.
    EXPECT_EQ(mNetworkForm->FormRect().topLeft(), Scale() == 1.0 ? QPoint(213, 133) : QPoint(319, 200));
    EXPECT_EQ(mNetworkForm->size(), QSize(At(364), At(334)));
    EXPECT_TRUE(Gallery::Save(mWindowLayer.mWindow.grab(), QStringLiteral("IPCtlrSetup"),
                              QStringLiteral("NetworkSettings") + Suffix()));

    // DHCP on: the addresses are disabled, and Apply asks "Enable DHCP?".
    mNetworkForm->DHCPButton()->SetState(1);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(mNetworkForm->AddressButton(index)->isEnabled()) << index;
    EXPECT_TRUE(mNetworkForm->ApplyButton()->isEnabled());
    Press(mNetworkForm->ApplyButton());
    // Switching DHCP on brings up its own question in place of the ordinary one, never both.
    ASSERT_TRUE(mNetworkForm->EnableDHCPPopup()->IsDisplaying());
    EXPECT_FALSE(mNetworkForm->ApplyPopup()->IsDisplaying());
    // No leaves the form open with the edit in it, so the Yes that follows can still send it.
    mNetworkForm->PopupResult(mNetworkForm->EnableDHCPPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_TRUE(IsShown());
    mNetworkForm->PopupResult(mNetworkForm->EnableDHCPPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    // Read from the slot's manager and not from the form, which shows that the setting went all
    // the way out.
    EXPECT_TRUE(Manager(eIPControllerFennix, 2).GetDHCP());
    EXPECT_FALSE(IsShown());

    // Reopened: the applied values, clean.
    mNetworkForm->Display();
    EXPECT_TRUE(mNetworkForm->DHCPButton()->GetIsOn());
    EXPECT_FALSE(mNetworkForm->ApplyButton()->isEnabled());
    // Cancel is tied to an edit just as Apply is: with nothing changed there is nothing to
    // restore.
    EXPECT_FALSE(mNetworkForm->CancelButton()->isEnabled());
}

TEST_P(IPCtlrNetworkFormBehaviour, AnAddressTypedOnTheKeyboardIsAskedAboutThenSent)
{
    MakeForm();
    TypeAddress(0, "192.0.2.99");
    EXPECT_EQ(Shown(0), QStringLiteral("192.0.2.99"));
    EXPECT_TRUE(mNetworkForm->IsFormDirty());
    Press(mNetworkForm->ApplyButton());
    ASSERT_TRUE(mNetworkForm->ApplyPopup()->IsDisplaying());
    EXPECT_FALSE(mNetworkForm->EnableDHCPPopup()->IsDisplaying());
    mNetworkForm->PopupResult(mNetworkForm->ApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Pump();
    EXPECT_EQ(Manager(eIPControllerFennix, 2).GetIPAddress(), 0xC0000263u);
    EXPECT_FALSE(IsShown());

    // Cancel restores the device's values.
    mNetworkForm->Display();
    TypeAddress(2, "10.1.1.1");
    Press(mNetworkForm->CancelButton());
    // The gateway returns to the value the device holds. The address applied before did not touch
    // it.
    EXPECT_EQ(Shown(2), QStringLiteral("192.0.2.1"));
    EXPECT_FALSE(mNetworkForm->IsFormDirty());
}

TEST_P(IPCtlrNetworkFormTest, CloseWithAnEditAsksFirst_APressOutsideIsClose)
{
    MakeForm();
    TypeAddress(1, "255.255.0.0");
    cPopupMessage* unsaved = mNetworkForm->UnsavedChangesPopup();
    // A press inside the form is no request to close, so even with an edit no question comes up.
    QMetaObject::invokeMethod(mNetworkForm, "ExternalCloseRequest", Q_ARG(QPoint, mNetworkForm->FormRect().center()));
    EXPECT_FALSE(unsaved->IsDisplaying());
    QMetaObject::invokeMethod(mNetworkForm, "ExternalCloseRequest", Q_ARG(QPoint, QPoint(1, 1)));
    ASSERT_TRUE(unsaved->IsDisplaying());
    // The three answers map to the question's buttons: no action is Cancel, the positive one Apply
    // and the negative one Discard.
    mNetworkForm->PopupResult(unsaved, MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Shown(1), QStringLiteral("255.255.0.0"));

    // Apply leads to the confirmation; the form stays.
    mNetworkForm->PopupResult(unsaved, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mNetworkForm->ApplyPopup()->IsDisplaying());
    EXPECT_TRUE(IsShown());
    // The confirmation is closed without an answer, so nothing has been sent when the edit is
    // discarded next.
    mNetworkForm->ApplyPopup()->Close();

    mNetworkForm->PopupResult(unsaved, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(IsShown());
    // Discarding puts the device's mask back into the button at once, although the form is already
    // hidden.
    EXPECT_EQ(Shown(1), QStringLiteral("255.255.255.0"));
    Pump();
    // Checked after a Pump, so that a mask sent by mistake would have arrived by now.
    EXPECT_EQ(Manager(eIPControllerFennix, 2).GetMask(), cMask);
}

TEST_P(IPCtlrNetworkFormBehaviour, SettingsTheDeviceReportsReplaceAnEdit)
{
    MakeForm();
    TypeAddress(0, "192.0.2.99");
    // Changes the settings behind the form's back while an address is being edited. 0x0A000001 is
    // 10.0.0.1.
    Manager(eIPControllerFennix, 2).SetNetworkSettings(true, 0x0A000001, cMask, cGateway);
    mNetworkForm->SelectedManagerSlotChanged(eIPControllerFennix, 2);
    Pump();
    Settle();
    EXPECT_EQ(Shown(0), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(mNetworkForm->DHCPButton()->GetIsOn());
    // The reported DHCP state disables the address buttons just as switching it on by hand does.
    EXPECT_FALSE(mNetworkForm->AddressButton(0)->isEnabled());
    EXPECT_FALSE(mNetworkForm->IsFormDirty());
}

// Yes used to close the form although the settings were never sent.
TEST_P(IPCtlrNetworkFormBehaviour, AnApplyTheManagerRefusesKeepsTheFormOpenAndDirty)
{
    // The missing holder is sought in vain, as the case means it to be.
    cTraceCapture trace;
    // With a holder name that does not exist the form still opens and takes edits; the Apply is
    // what fails.
    MakeForm("No Such Holder");
    EXPECT_TRUE(trace.Contains("\"No Such Holder\" not found"));
    TypeAddress(0, "192.0.2.99");
    Press(mNetworkForm->ApplyButton());
    mNetworkForm->PopupResult(mNetworkForm->ApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(IsShown());
    // The edit is kept after the refusal, so it can be applied again without typing it anew.
    EXPECT_TRUE(mNetworkForm->IsFormDirty());
    EXPECT_TRUE(mNetworkForm->ApplyButton()->isEnabled());
    EXPECT_TRUE(trace.Contains("not sent"));
}

// The form and its three questions as designed.
TEST_P(IPCtlrNetworkFormTest, LayoutAndQuestionsAsDesigned)
{
    MakeForm();
    EXPECT_EQ(mNetworkForm->objectName(), QStringLiteral("IPCtlrNetworkForm"));
    EXPECT_TRUE(WidgetMatchesDesign(
        OwnPanel(mNetworkForm),
        {"mMainPanel", 7, 7, 351, 321, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "Network Settings"},
        Scale()));
    // Places and sizes are design units at scale 1.0; the case's scale is passed along with each,
    // so one table serves both scales.
    const sDesignedWidget designed[] = {
        {"mDHCPLabel", 30, 50, 120, 30, nullptr, "DHCP Enabled"},
        {"mDHCPButton", 170, 50, 50, 30, "LATCHING_GREY_GREEN", nullptr},
        {"mIPAddressLabel", 30, 100, 120, 30, nullptr, "IP Address"},
        {"mIPAddressEdit", 170, 100, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mSubnetMaskLabel", 30, 150, 120, 30, nullptr, "Subnet Mask"},
        {"mSubnetMaskEdit", 170, 150, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mGatewayLabel", 30, 200, 120, 30, nullptr, "Gateway"},
        {"mGatewayEdit", 170, 200, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mApplyButton", 50, 270, 100, 30, "MOMENTARY_GREEN", "Apply"},
        {"mCancelButton", 170, 270, 100, 30, "MOMENTARY_RED", "Cancel"},
        {"mCloseButton", 289, 1, 60, 30, "MOMENTARY_RED", "Close"},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(mNetworkForm, widget, Scale()));
    EXPECT_EQ(mNetworkForm->DHCPButton()->GetNumberOfStates(), 2);

    // Shared by two questions. The DHCP one puts a line about the router in front of it.
    const char* const changes = "This will update the selected device's network settings.\n"
                                "It will reconnect automatically when finished.\n\nContinue?";
    EXPECT_TRUE(ReadsAsDesigned(Showing(mNetworkForm->ApplyPopup()), "Apply Changes?", changes,
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    mNetworkForm->ApplyPopup()->Close();
    // The joined string is a temporary that lives until the whole statement ends, so its character
    // pointer stays valid during the check.
    EXPECT_TRUE(
        ReadsAsDesigned(Showing(mNetworkForm->EnableDHCPPopup()), "Enable DHCP?",
                        (std::string("Ensure your DHCP router or access point is connected.\n") + changes).c_str(),
                        {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    mNetworkForm->EnableDHCPPopup()->Close();
    EXPECT_TRUE(
        ReadsAsDesigned(Showing(mNetworkForm->UnsavedChangesPopup()), "Unsaved Changes",
                        "Apply/Discard alterations or press Cancel to return.",
                        {{"Apply", "MOMENTARY_GREEN"}, {"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    mNetworkForm->UnsavedChangesPopup()->Close();
    EXPECT_EQ(mNetworkForm->UnsavedChangesPopup()->objectName(),
              QStringLiteral("IPCtlrNetworkFormUnsavedChangesPopup"));
}

INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrNetworkFormTest, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, IPCtlrNetworkFormBehaviour, ::testing::Values(1.0));
