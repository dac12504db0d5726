// The Network tab on two offline units' discovery objects: the placeholder
// and rebuilds (nothing of a dropped form left on the layer), unit names
// checked before they are sent, the DHCP and Apply confirmations, Reset,
// the two-unit page applying only the unit asked, and the connection count.

#include "../cFormsWorldFixture.h"

#include "DesignedLayout.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cRemoteUnitsStandIn.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cNetworkConnectionCounter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QColor>
#include <QHostAddress>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace NetworkFormsTest
{
using cUnits = cRemoteUnitsStandIn;

// Two units are set up side by side, with a discovery object, a settings manager and a connection
// counter for either of them. A case builds a page on one pair or both through Host or HostSingle,
// works its controls, and compares what the form shows with what the manager holds. The gap
// between those two is what most checks rest on: an edit lives in the form until it is confirmed,
// and the manager keeps the old value until then.
class NetworkForms : public cFormsWorldFixture
{
protected:
    // Each case makes a holder of its own (KeepsHolder stays false): the
    // connection counters a case takes down leave the builder seeking their
    // units' links for about two seconds, which a kept holder would wait out
    // as each case leaves.
    QSize FormDesignSize() const override { return QSize(790, 876); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // No unit is connected here, so neither is ever found: what the
        // settings managers send them is traced as not sent.
        mUnitsNotFound = std::make_unique<cExpectedTraces>(
            std::vector<std::string>{"network settings not sent: the unit has not been found",
                                     "unit name not sent: the unit has not been found"});
        mTarvexUnit = std::make_unique<cSurfaceDiscoveryObject>("Network Test Tarvex", "rack", nullptr, 1, false);
        mSurfaceUnit = std::make_unique<cSurfaceDiscoveryObject>("Network Test Surface", "desk", nullptr, 1, false);
        mUnits.mTarvex = mTarvexUnit.get();
        mUnits.mSurface = mSurfaceUnit.get();
        mTarvex = std::make_unique<cUINetworkSettingsManager>(mTarvexUnit.get(), true, nullptr, &mUnits);
        mSurface = std::make_unique<cUINetworkSettingsManager>(mSurfaceUnit.get(), false, nullptr, &mUnits);
        {
            // The locker is held across both constructors, so polling cannot run between them.
            // Locals go in reverse order, so the lock is released before the trace capture ends.
            cTraceCapture quiet(false);
            cSyscallPollLocker lock;
            mTarvexCounter = std::make_unique<cNetworkConnectionCounter>(
                mTarvexUnit.get(), cNetworkConnectionCounter::cDedodUriObjectName);
            mSurfaceCounter = std::make_unique<cNetworkConnectionCounter>(
                mSurfaceUnit.get(), cNetworkConnectionCounter::cSurfaceObjectName);
        }
        // These are the stored values the cases compare with. The two units differ only in the
        // last part of the address, .20 here and .10 for mTarvex, so a setting that reached the
        // wrong manager would show. DHCP starts off in both.
        mSurface->SetNetworkSettings(false, QStringLiteral("192.168.1.20"), QStringLiteral("255.255.255.0"),
                                     QStringLiteral("192.168.1.1"));
        mTarvex->SetNetworkSettings(false, QStringLiteral("192.168.1.10"), QStringLiteral("255.255.255.0"),
                                    QStringLiteral("192.168.1.1"));
        Pump();
    }
    // Undoes SetUp from the top down: the page, which was given the counters and managers, then
    // the counters, the managers, and last the discovery objects those point at. Another order
    // would leave a live object holding a pointer to a deleted one.
    void TearDown() override
    {
        // The QPointer reads null if no page was hosted or the page has already gone with its
        // parent, and deleting null does nothing, so there is no double delete.
        delete mPage.data();
        Pump();
        {
            // The counters are taken down under the same lock they were made under, so polling
            // does not meet one half destroyed.
            cSyscallPollLocker lock;
            mTarvexCounter.reset();
            mSurfaceCounter.reset();
        }
        mTarvex.reset();
        mSurface.reset();
        mTarvexUnit.reset();
        mSurfaceUnit.reset();
        Pump();
        // Kept until the units, managers and counters are gone, so a "not sent" trace made while
        // they are taken down is still an expected one.
        mUnitsNotFound.reset();
        cFormsWorldFixture::TearDown();
    }
    // Puts a page into the fixture's form and remembers it for TearDown, which deletes only the
    // page held in mPage. A case should therefore host one page and rebuild that one, not host a
    // second.
    void Host(cNetworkFormParent* page)
    {
        mPage = page;
        page->setParent(mForm);
        mForm->AddChildForm(page);
        // Qt hides a widget when its parent changes, so the page has to be shown after setParent;
        // the visibility checks depend on it.
        page->show();
        Settle();
    }
    // Hosts a page for one unit. Either pointer may be null, which is how the cases bring up the
    // placeholder.
    void HostSingle(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager)
    {
        Host(new cNetworkFormParent(cTouchScreenServices::ProcessStyles(), counter, manager, true, nullptr));
    }
    // Asks the page afresh at each call. It gives null while the placeholder stands in, and a
    // different form after a rebuild, so a pointer kept across SetNetworkObjects must not be used.
    cNetworkForm* Form() const { return mPage->GetFirstNetworkForm(); }
    static QString Text(cSwitchWidget* button) { return button->GetLabelText(); }
    // An unsaved edit shows as Apply and Cancel both enabled. Dirty is not the opposite of Clean:
    // with just one of the two enabled both return false, so a half-updated pair fails whichever
    // is expected.
    bool Dirty(cNetworkForm* form) const
    {
        return form->GetApplyButton()->isEnabled() && form->GetCancelButton()->isEnabled();
    }
    bool Clean(cNetworkForm* form) const
    {
        return !form->GetApplyButton()->isEnabled() && !form->GetCancelButton()->isEnabled();
    }
    // The address keypad for one button, given an address and accepted.
    static void EnterAddress(cNetworkForm* form, int index, const char* address)
    {
        // The press has to come first. The form has one keypad for its address buttons and the
        // result call carries no index, so the press is what ties the result to a button. Index 0
        // is the IP address and 2 the gateway.
        QMetaObject::invokeMethod(form->GetAddressButton(index), "Released");
        form->GetAddressKeyboard()->SetAddress(QHostAddress(QLatin1String(address)));
        form->HostAddressKeyboardResult(form->GetAddressKeyboard(), MESSAGE_RESULT_POSITIVE_ACTION);
    }
    // Any state other than 0 counts as on and goes to 0; 0 goes to 1.
    static void Toggle(cSwitchWidget* button) { button->SetState(button->GetStateProperty() ? 0 : 1); }

    // Members are destroyed in reverse order of declaration, so keep this order: should TearDown
    // not get through its resets, the counters still go before the managers, the managers before
    // the units, and this one last.
    std::unique_ptr<cExpectedTraces> mUnitsNotFound;
    // Held by value and declared before the managers, which keep working with its address.
    cUnits mUnits;
    std::unique_ptr<cSurfaceDiscoveryObject> mTarvexUnit;
    std::unique_ptr<cSurfaceDiscoveryObject> mSurfaceUnit;
    std::unique_ptr<cUINetworkSettingsManager> mTarvex;
    std::unique_ptr<cUINetworkSettingsManager> mSurface;
    std::unique_ptr<cNetworkConnectionCounter> mTarvexCounter;
    std::unique_ptr<cNetworkConnectionCounter> mSurfaceCounter;
    // Becomes null by itself when the page is deleted from elsewhere, which TearDown relies on.
    QPointer<cNetworkFormParent> mPage;
};

// The cases of NetworkForms whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class NetworkFormsBehaviour : public NetworkForms
{
};

// First the placeholder is kept for as long as an object is missing, then it is replaced by a
// form, and then that form is replaced by another while it has as much open as possible.
TEST_P(NetworkFormsBehaviour, ThePlaceholderStandsInUntilBothObjectsAreThere_AndARebuildLeavesNothingBehind)
{
    // A manager without a counter: one missing object is enough for the placeholder.
    HostSingle(nullptr, mSurface.get());
    // Held in a QPointer so that its deletion can be seen later; a plain pointer would only
    // dangle.
    QPointer<cUnavailableNetworkForm> unavailable = mPage->GetUnavailableForm();
    ASSERT_TRUE(unavailable);
    EXPECT_EQ(nullptr, Form());
    EXPECT_EQ(QStringLiteral("Network settings unavailable when offline"), unavailable->GetLabel()->GetText());
    // In the touch screen's large message style (entry 33, Arial 24 in
    // white), as the user profiles page says the same.
    const sFontStyle shown = unavailable->GetLabel()->FontStyle();
    const sFontStyle& largeMessage = cTouchScreenFontManager::Instance()->Style(33);
    EXPECT_EQ(shown.mFont, largeMessage.mFont);
    ASSERT_NE(shown.mFont, nullptr);
    EXPECT_EQ(shown.mFont->mFont.family(), QStringLiteral("Arial"));
    ASSERT_NE(shown.mColour, nullptr);
    EXPECT_EQ(*shown.mColour, QColor(Qt::white));
    // Setting no objects again must keep the very same placeholder, hence the comparison of
    // pointers and not of texts.
    mPage->SetNetworkObjects(nullptr, nullptr, true);
    EXPECT_EQ(unavailable.data(), mPage->GetUnavailableForm());

    mPage->SetNetworkObjects(mSurfaceCounter.get(), mSurface.get(), true);
    // The deletion is looked for only after Settle, so one that is put off until events are
    // handled counts too.
    Settle();
    EXPECT_TRUE(unavailable.isNull());
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(QStringLiteral("192.168.1.20"), Text(Form()->GetAddressButton(0)));

    // An edit, an open popup and an open keypad: a rebuild on the same pair
    // drops them all.
    QPointer<cNetworkForm> old = Form();
    EnterAddress(Form(), 2, "192.168.1.254");
    EXPECT_TRUE(Dirty(Form()));
    QMetaObject::invokeMethod(Form()->GetApplyButton(), "Released");
    QPointer<cPopupMessage> popup = Form()->GetApplyPopup();
    EXPECT_TRUE(popup->IsDisplaying());
    QMetaObject::invokeMethod(Form()->GetAddressButton(0), "Released");
    // Shows that the layer does hold something before the rebuild; without this the empty check
    // afterwards would prove nothing.
    EXPECT_FALSE(mPage->GetLocalLayerWidgets().isEmpty());
    mPage->SetNetworkObjects(mSurfaceCounter.get(), mSurface.get(), true);
    Settle();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(mPage->GetLocalLayerWidgets().isEmpty());
    EXPECT_EQ(QStringLiteral("192.168.1.1"), Text(Form()->GetAddressButton(2)));
    EXPECT_TRUE(Clean(Form()));
}

// The form's panels, controls and questions as designed.
TEST_P(NetworkForms, LayoutAndQuestionsAsDesigned)
{
    HostSingle(mSurfaceCounter.get(), mSurface.get());
    cNetworkForm* form = Form();
    ASSERT_NE(form, nullptr);
    const char* const panel = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    // Titled panels take their titles as their names.
    const sDesignedWidget panels[] = {
        {"IP Settings", 7, 7, 416, 488, panel, "IP Settings"},
        {"Unit Name", 429, 7, 334, 224, panel, "Unit Name"},
        {"Connections", 429, 237, 334, 258, panel, "Connections"},
    };
    // Only direct children are searched, so a widget deeper inside a panel that happened to bear
    // the same name is not taken for the panel.
    for (const sDesignedWidget& designed : panels)
        EXPECT_TRUE(WidgetMatchesDesign(
            form->findChild<cStyledPanel*>(QLatin1String(designed.mName), Qt::FindDirectChildrenOnly), designed,
            Scale()));
    // Places do not share one origin: taken from the form's corner, mConnectionCountLabel (40 to
    // 230 across, 120 to 150 down) would overlap mDDHCPLabel (80 to 200, 130 to 160). The settings
    // rows are 60 apart, at 130, 190, 250 and 310.
    const sDesignedWidget designed[] = {
        // Designed 101 x 31; the fixed height every switch has makes it 30 high.
        {"mResetButton", 165, 60, 101, 30, "MOMENTARY_RED", "Reset"},
        {"mDDHCPLabel", 80, 130, 120, 30, nullptr, "DHCP Enabled"},
        {"mDHCPButton", 220, 130, 45, 30, "LATCHING_GREY_GREEN", nullptr},
        {"mIPAddressLabel", 80, 190, 120, 30, nullptr, "IP Address"},
        {"mIPAddressEdit", 220, 190, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mSubnetMaskLabel", 80, 250, 120, 30, nullptr, "Subnet Mask"},
        {"mSubnetMaskEdit", 220, 250, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mGatewayLabel", 80, 310, 120, 30, nullptr, "Gateway"},
        {"mGatewayEdit", 220, 310, 150, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mApplyButton", 101, 386, 100, 30, "MOMENTARY_GREEN", "Apply"},
        {"mCancelButton", 217, 386, 100, 30, "MOMENTARY_RED", "Cancel"},
        {"mUnitNameEdit", 81, 105, 170, 30, "TEXT_EDIT_BUTTON", nullptr},
        {"mConnectionCountLabel", 40, 120, 190, 30, nullptr, "Number of connections:"},
        {"mConnectionCountText", 254, 120, 40, 30, nullptr, nullptr},
    };
    for (const sDesignedWidget& widget : designed)
        EXPECT_TRUE(MatchesDesign(form, widget, Scale()));

    // Shared by the two questions that can follow Apply, so their closing words cannot drift apart
    // here.
    const char* const reboot = "These changes will not come into effect\nuntil you reboot your units.\nContinue?";
    EXPECT_TRUE(ReadsAsDesigned(form->GetApplyPopup(), "Apply Changes?", reboot,
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    // The joined string is a temporary that lives until the end of the full expression, so the
    // pointer from c_str() is good for the whole call.
    EXPECT_TRUE(ReadsAsDesigned(form->GetDHCPPopup(), "Enable DHCP?",
                                (std::string("Ensure your DHCP router or access point is connected.\nTimeout will "
                                             "occur after 5 minutes.\n") +
                                 reboot)
                                    .c_str(),
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    EXPECT_TRUE(ReadsAsDesigned(form->GetBlankNamePopup(), "Unit Name", "Unit Name cannot be blank.",
                                {{"OK", "MOMENTARY_GREEN"}}));
    EXPECT_TRUE(
        ReadsAsDesigned(form->GetInvalidNamePopup(), "Unit Name", "Invalid Unit Name.", {{"OK", "MOMENTARY_GREEN"}}));
    // Both popups have the title "Unit Name"; the object names are what tells them apart.
    EXPECT_EQ(form->GetBlankNamePopup()->objectName(), QStringLiteral("BlankUnitNamePopup"));
    EXPECT_EQ(form->GetInvalidNamePopup()->objectName(), QStringLiteral("InvalidUnitNamePopup"));
}

// A unit name takes its own path: the keyboard's result is checked and sent at once, without
// Apply. A refused name raises a popup over the keyboard, which stays open for another try.
TEST_P(NetworkFormsBehaviour, AUnitNameIsCheckedBeforeItIsSent_AndNeverTouchesApply)
{
    HostSingle(mSurfaceCounter.get(), mSurface.get());
    cKeyboardForm* keyboard = Form()->GetUnitNameKeyboard();
    // Pairs a text with the popup it must raise. Only the empty text is "blank"; a dot, a slash, a
    // tab, digits alone and a hexadecimal number are all "invalid".
    const struct
    {
        const char* mName;
        cPopupMessage* mPopup;
    } refused[] = {
        {"", Form()->GetBlankNamePopup()},        {"my.desk", Form()->GetInvalidNamePopup()},
        {"12345", Form()->GetInvalidNamePopup()}, {"0x1F", Form()->GetInvalidNamePopup()},
        {"a/b", Form()->GetInvalidNamePopup()},   {"ab\tc", Form()->GetInvalidNamePopup()},
    };
    const QString before = mSurface->GetUnitName();
    for (const auto& name : refused)
    {
        QMetaObject::invokeMethod(Form()->GetUnitNameButton(), "Released");
        ASSERT_TRUE(keyboard->IsOpen()) << name.mName;
        keyboard->SetText(QString::fromLatin1(name.mName));
        Form()->UnitNameKeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_TRUE(name.mPopup->IsDisplaying()) << name.mName;
        EXPECT_TRUE(keyboard->IsOpen()) << name.mName;
        EXPECT_EQ(before, mSurface->GetUnitName()) << name.mName;
        // The refusal leaves popup and keyboard open, so both are closed before the next name;
        // otherwise the next round's open checks could pass on what this one left.
        name.mPopup->Close();
        Form()->UnitNameKeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
        EXPECT_FALSE(keyboard->IsOpen());
    }

    // The keyboard cuts a text to 16 characters; the check refuses longer ones too.
    EXPECT_FALSE(cNetworkForm::IsValidUnitName(QStringLiteral("SeventeenLetters_")));
    // The limit is met from both sides: "SeventeenLetters_" has 17 characters and is refused,
    // "Sixteen_Letters1" has 16 and is accepted.
    EXPECT_TRUE(cNetworkForm::IsValidUnitName(QStringLiteral("Sixteen_Letters1")));
    EXPECT_FALSE(cNetworkForm::IsValidUnitName(QStringLiteral("desk:1")));

    QMetaObject::invokeMethod(Form()->GetUnitNameButton(), "Released");
    // Letters, a digit, an underscore and a hyphen together make a valid name. It reaches the
    // manager and the button straight away, and the form stays clean because a name is no pending
    // edit.
    keyboard->SetText(QStringLiteral("Desk_2-B"));
    Form()->UnitNameKeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(QStringLiteral("Desk_2-B"), mSurface->GetUnitName());
    EXPECT_EQ(QStringLiteral("Desk_2-B"), Text(Form()->GetUnitNameButton()));
    EXPECT_TRUE(Clean(Form()));
}

// The steps build on one another: DHCP is switched on and confirmed, the later edits are measured
// against that new stored state, and Reset then takes it back to off.
TEST_P(NetworkForms, DHCPAndAddressesWaitForTheConfirmation_ResetLoadsTheDefaults)
{
    HostSingle(mSurfaceCounter.get(), mSurface.get());
    cNetworkForm* form = Form();
    Toggle(form->GetDHCPButton());
    // With DHCP on, none of the three addresses can be edited by hand.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(form->GetAddressButton(i)->isEnabled()) << i;
    EXPECT_TRUE(Dirty(form));
    // Back to the stored state, so the form is clean again: it compares values and does not merely
    // note that something was touched.
    Toggle(form->GetDHCPButton());
    EXPECT_TRUE(form->GetAddressButton(0)->isEnabled());
    EXPECT_TRUE(Clean(form));

    // Switching DHCP on asks "Enable DHCP?"; No keeps the edit, Yes sends it
    // with the addresses as they stand.
    Toggle(form->GetDHCPButton());
    QMetaObject::invokeMethod(form->GetApplyButton(), "Released");
    EXPECT_TRUE(form->GetDHCPPopup()->IsDisplaying());
    EXPECT_FALSE(form->GetApplyPopup()->IsDisplaying());
    form->GetDHCPPopup()->Close();
    // The result is handed to the page together with the popup, which tells it which form and
    // question were answered. After No the edit is still there, so the same popup can be answered
    // again with Yes below.
    mPage->ActionPopupResult(form->GetDHCPPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mSurface->GetDHCP());
    EXPECT_TRUE(Dirty(form));
    mPage->ActionPopupResult(form->GetDHCPPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mSurface->GetDHCP());
    EXPECT_EQ(QStringLiteral("192.168.1.20"), mSurface->GetIPAddress());
    EXPECT_TRUE(Clean(form));

    // With DHCP on in the unit an Apply asks "Apply Changes?".
    Toggle(form->GetDHCPButton());
    QMetaObject::invokeMethod(form->GetApplyButton(), "Released");
    EXPECT_TRUE(form->GetApplyPopup()->IsDisplaying());
    // Closed without handing over a result, so nothing is sent; the toggle after it brings the
    // form back to the stored DHCP on.
    form->GetApplyPopup()->Close();
    Toggle(form->GetDHCPButton());

    // A gateway edited and edited back is no change; Reset is none until Apply.
    EnterAddress(form, 2, "10.1.1.1");
    EXPECT_TRUE(Dirty(form));
    EnterAddress(form, 2, "192.168.1.1");
    EXPECT_TRUE(Clean(form));
    QMetaObject::invokeMethod(form->GetResetButton(), "Released");
    // Form and manager differ on purpose here: the form already shows the default address and DHCP
    // off, while the manager still has DHCP on.
    EXPECT_EQ(mSurface->GetDefaultIPAddress(), Text(form->GetAddressButton(0)));
    EXPECT_EQ(0u, form->GetDHCPButton()->GetStateProperty());
    EXPECT_TRUE(mSurface->GetDHCP());
    // The answer is given without the popup having been shown; the result alone makes the page
    // send the form's values.
    mPage->ActionPopupResult(form->GetApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mSurface->GetDHCP());
    EXPECT_EQ(mSurface->GetDefaultIPAddress(), mSurface->GetIPAddress());
    EXPECT_EQ(mSurface->GetDefaultGateway(), mSurface->GetGateway());

    // A count the unit reports.
    const UBYTE three = 3;
    // Posts one byte to the counter's handle, standing in for a report from the unit. The text
    // follows only once the message has been handled, so the wait keeps pumping until "3" appears.
    Post(mSurfaceCounter->GetHandle(), cNetworkConnectionCounter::P_NUMBER_OF_CONNECTIONS, &three, 1);
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return form->GetConnectionCountText()->GetText() == QLatin1String("3");
    }));
    // Taken last, so the picture shows the default addresses and a connection count of 3.
    EXPECT_TRUE(Gallery::Save(mPage->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("Network%1").arg(Suffix())));
}

// Both forms hold an edit at once, so applying one must leave the other's edit pending and its
// manager unchanged.
TEST_P(NetworkForms, TheTwoUnitPageAppliesOnlyTheUnitAsked_WithItsKeyboardsInTheirPlaces)
{
    // The order of the pairs decides the forms: mSurface comes first and becomes NetworkForm1,
    // mTarvex second and becomes NetworkForm2.
    Host(new cNetworkFormParent(cTouchScreenServices::ProcessStyles(), mSurfaceCounter.get(), mSurface.get(),
                                mTarvexCounter.get(), mTarvex.get(), QStringLiteral("Tarvex Network Settings"), true,
                                nullptr));
    cNetworkForm* surface = mPage->GetFirstNetworkForm();
    cNetworkForm* tarvex = mPage->GetSecondNetworkForm();
    ASSERT_TRUE(surface && tarvex);
    EXPECT_EQ(QStringLiteral("NetworkForm1"), surface->objectName());
    EXPECT_EQ(QStringLiteral("NetworkForm2"), tarvex->objectName());
    EXPECT_EQ(nullptr, mPage->GetUnavailableForm());

    EnterAddress(surface, 0, "192.168.1.21");
    EnterAddress(tarvex, 0, "192.168.1.11");
    // The popup belongs to the second form, and that alone selects the unit: .11 is stored in
    // mTarvex, while mSurface keeps .20 and its form stays dirty with .21.
    mPage->ActionPopupResult(tarvex->GetApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("192.168.1.11"), mTarvex->GetIPAddress());
    EXPECT_EQ(QStringLiteral("192.168.1.20"), mSurface->GetIPAddress());
    EXPECT_TRUE(Dirty(surface));
    EXPECT_TRUE(Clean(tarvex));

    // The left edge is given per scale and not multiplied: 145 x 1.5 would be 217.5, not 401. The
    // tops, 430 and 65, are the same at both scales.
    const int x = Scale() == 1.0 ? 145 : 401;
    // Reads the place from the page's layer list. A keyboard that is not on the layer gives (-1,
    // -1), which matches neither expected place, so the failure shows it was missing and not
    // merely misplaced.
    const auto placed = [this](QWidget* keyboard) {
        for (const sLayeredWidgetDetail& shown : mPage->GetLocalLayerWidgets())
            if (shown.mWidget == keyboard)
                return shown.mGeometry.topLeft();
        return QPoint(-1, -1);
    };
    QMetaObject::invokeMethod(tarvex->GetUnitNameButton(), "Released");
    EXPECT_EQ(QPoint(x, 430), placed(tarvex->GetUnitNameKeyboard()));
    // Closed before the other form's keyboard is opened, so the two are never up together.
    tarvex->UnitNameKeyboardResult(tarvex->GetUnitNameKeyboard(), MESSAGE_RESULT_NO_ACTION);
    QMetaObject::invokeMethod(surface->GetUnitNameButton(), "Released");
    EXPECT_EQ(QPoint(x, 65), placed(surface->GetUnitNameKeyboard()));
    surface->UnitNameKeyboardResult(surface->GetUnitNameKeyboard(), MESSAGE_RESULT_NO_ACTION);
}

// Help shows the bubbles of what the page shows: the offline line's on the
// placeholder, the settings' on a unit's form, which shows also when the
// unit comes while the page is up (or when it is laid out with no unit).
TEST_P(NetworkFormsBehaviour, TheHelpPathFollowsWhatThePageShows_AUnitsFormShowsOnAShownPage)
{
    const QStringList offline{QStringLiteral("Network"), QStringLiteral("NetworkUnavailable")};
    const QStringList settings{QStringLiteral("Network"), QStringLiteral("NetworkSettings")};
    HostSingle(nullptr, nullptr);
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mPage));
    mPage->SetNetworkObjects(mSurfaceCounter.get(), mSurface.get(), true);
    Settle();
    ASSERT_NE(nullptr, Form());
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(settings, cTouchScreenHelp::BuildHelpPath(mPage));
    // Losing the counter alone brings the placeholder back. The path is read without Settle, so
    // the swap must be done when SetNetworkObjects returns.
    mPage->SetNetworkObjects(nullptr, mSurface.get(), true);
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mPage));

    // Laid out with no unit behind it: what is typed there goes nowhere.
    mPage->ShowConnectedLayout();
    Settle();
    ASSERT_NE(nullptr, Form());
    EXPECT_TRUE(Form()->isVisible());
    EXPECT_EQ(nullptr, mPage->GetUnavailableForm());
    EXPECT_EQ(settings, cTouchScreenHelp::BuildHelpPath(mPage));
    EnterAddress(Form(), 0, "10.0.0.1");
    mPage->ActionPopupResult(Form()->GetApplyPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(QStringLiteral("192.168.1.20"), mSurface->GetIPAddress());
    // Leaving the layout without a unit must work like losing a unit: the placeholder is made
    // again and is visible on the page already shown.
    mPage->SetNetworkObjects(nullptr, nullptr, true);
    EXPECT_EQ(offline, cTouchScreenHelp::BuildHelpPath(mPage));
    ASSERT_NE(nullptr, mPage->GetUnavailableForm());
    EXPECT_TRUE(mPage->GetUnavailableForm()->isVisible());
}

// The three cases of NetworkForms run twice, at 1.0 and at 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, NetworkForms, ::testing::Values(1.0, 1.5));
// The derived fixture is a suite of its own to GoogleTest and does not take over the values above;
// without this line its three cases would not run at all.
INSTANTIATE_TEST_SUITE_P(DesignScale, NetworkFormsBehaviour, ::testing::Values(1.0));
} // namespace NetworkFormsTest
