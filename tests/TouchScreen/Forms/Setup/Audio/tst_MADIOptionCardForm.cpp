#include "cAudioFormsWorld.h"
#include "cMADISetupStandIn.h"

#include "../DesignedLayout.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardForm.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QTest>

#include <memory>
#include <string>

namespace MADIFormWorld
{
// The card number counts from 1 with two digits, so the form for port 0 looks for "01".
constexpr char cSetupName[] = "MADI Set-up Option Card, 01";
} // namespace MADIFormWorld

class MADIOptionCardForm : public cAudioFormsWorld
{
protected:
    void SetUp() override
    {
        cAudioFormsWorld::SetUp();
        mSetup = std::make_unique<cMADISetupStandIn>(MADIFormWorld::cSetupName);
        // Set before the form exists, so that mode 3 is what the form reads when it links.
        mSetup->mBytes[MADIProtocol::P_AUX_BNC_MODE - PARAMETER_BASE] = 3;
        mView = new cMADIOptionCardForm(0, mForm, &mServices, mForm);
        mView->show();
        // The view is deleted before the card object it is linked to. mView is a QPointer, so if a
        // parent has already deleted the form, this deletes null, which does nothing.
        mBeforeWorldGoes = [this] {
            delete mView.data();
            mSetup.reset();
        };
        ASSERT_TRUE(BuilderIdle());
        Settle();
        // Drops what arrived while linking, so that a test counts only its own messages.
        mSetup->ClearReceived();
    }
    void FromCard(UWORD method, UBYTE value)
    {
        mSetup->Publish(method, {value});
        Pump();
        Settle();
    }
    // Ticks until the switch objects have sent what changed.
    void Ticks()
    {
        // An unwanted message would go out on a tick; without these, a check that nothing was sent
        // would pass too early.
        for (int i = 0; i < 3; ++i)
            Tick();
        Settle();
        Pump();
    }
    int Button(int block) const { return int(mView->GetInputRoutingButton(block)->GetStateProperty()); }

    std::unique_ptr<cMADISetupStandIn> mSetup;
    QPointer<cMADIOptionCardForm> mView;
};

// What is drawn or placed, at both scales; the behaviour at one.
class MADIOptionCardFormDrawn : public MADIOptionCardForm
{
};

TEST_P(MADIOptionCardForm, RedundancyFromTheCardHidesTheRoutingAndKeepsItsButtons)
{
    EXPECT_EQ(mView->GetSetupObjectName(), MADIFormWorld::cSetupName);
    // 0x05 has bits 0 and 2 set, and bit n is the button of block n, so buttons 0 and 2 are on.
    FromCard(MADIProtocol::P_INPUT_ROUTING, 0x05);
    ASSERT_TRUE(PumpUntil([&] { return Button(0) == 1; }));
    const std::vector<int> expected{1, 0, 1, 0, 0, 0, 0, 0};
    for (int block = 0; block < 8; ++block)
        EXPECT_EQ(Button(block), expected[size_t(block)]) << block;
    FromCard(MADIProtocol::P_ENABLE_REDUNDANT, 1);
    ASSERT_TRUE(PumpUntil([&] { return mView->GetInputRoutingPanel()->isHidden(); }));
    FromCard(MADIProtocol::P_ENABLE_REDUNDANT, 0);
    ASSERT_TRUE(PumpUntil([&] { return !mView->GetInputRoutingPanel()->isHidden(); }));
    // Hiding the panel must not reset the buttons, so button 2 is still on when it comes back.
    EXPECT_EQ(Button(2), 1);
    Ticks();
    EXPECT_TRUE(mSetup->ReceivedWith(MADIProtocol::P_INPUT_ROUTING).empty());
    EXPECT_TRUE(mSetup->ReceivedWith(MADIProtocol::P_ENABLE_REDUNDANT).empty());
}

TEST_P(MADIOptionCardForm, ARoutingButtonSendsTheWholeByteOnTheNextTick)
{
    cSwitchWidget* button = mView->GetInputRoutingButton(1);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    // Button 1 sets bit 1 and the other bits are 0, which gives 0x02.
    ASSERT_TRUE(PumpUntil([&] { return mSetup->LastByte(MADIProtocol::P_INPUT_ROUTING) == 0x02; }));
    EXPECT_EQ(mSetup->ReceivedWith(MADIProtocol::P_INPUT_ROUTING).size(), 1u);
}

TEST_P(MADIOptionCardForm, TheAuxBNCListShowsTheCardsModeAndSendsAChoice)
{
    cListSelectionWidget* list = mView->GetAuxBNCModeList();
    // Mode 3 sits in row 2, since the rows skip mode 2. Row and mode are therefore different
    // numbers and have to be translated both ways.
    ASSERT_TRUE(PumpUntil([&] { return list->CurrentIndex() == 2; }));
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("Word Clock Out"));
    EXPECT_EQ(list->Count(), 3);
    // Modes 0, 1 and 3 in that order; "Word Clock In" is not offered.
    EXPECT_EQ(ItemTexts(list), (QStringList{"In 1 Thru", "Out 1 Mirror", "Word Clock Out"}));
    // Row 1 is mode 1. It also moves the list away from row 0, so the return to row 0 below can
    // only come from the card's mode 2.
    list->SetCurrentIndex(1);
    ASSERT_TRUE(PumpUntil([&] { return mSetup->LastByte(MADIProtocol::P_AUX_BNC_MODE) == 1; }));

    // A mode the list does not offer shows the first row and is left as the
    // card has it.
    mSetup->ClearReceived();
    cTraceCapture capture;
    FromCard(MADIProtocol::P_AUX_BNC_MODE, 2);
    ASSERT_TRUE(PumpUntil([&] { return list->CurrentIndex() == 0; }));
    Ticks();
    // Showing row 0 for an unlisted mode must not send mode 0, which would overwrite the card's
    // setting.
    EXPECT_TRUE(mSetup->ReceivedWith(MADIProtocol::P_AUX_BNC_MODE).empty());
    EXPECT_TRUE(capture.Contains("Unknown aux BNC mode 2"));
}

TEST_P(MADIOptionCardFormDrawn, TheFormShowsNoneOfItsLayoutsPlaceholderColours)
{
    const QImage picture = mView->grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("SetupAudioGallery"), QStringLiteral("MADIForm%1").arg(Suffix())));
    int placeholder = 0;
    // Each pixel is compared with the two placeholder colours, with a tolerance of 4, and a match
    // adds 1.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor c = picture.pixelColor(x, y);
            placeholder += ColourProbe::Near(c, QColor(201, 99, 99), 4) || ColourProbe::Near(c, QColor(99, 99, 201), 4);
        }
    EXPECT_EQ(placeholder, 0);
}

// The status's "Link 1" and "Link 2" tabs are short tabs: 100 design pixels
// each, 6 apart, from the left of their bar; not each as wide as its label
// with the bar's spare width spread between them.
TEST_P(MADIOptionCardFormDrawn, TheLinkTabsAreShortTabsSideBySideFromTheLeft)
{
    // These two checks end the test before the calls below would go through a null pointer.
    ASSERT_NE(mView->GetStatusTabs(), nullptr);
    ASSERT_NE(mView->GetStatusTabs()->GetTabBar(), nullptr);
    const QList<cStyledTab*>& tabs = mView->GetStatusTabs()->GetTabBar()->GetShownTabs();
    ASSERT_EQ(tabs.size(), 2);
    const double scale = GetParam();
    // The casts cut off fractions: at scale 1.5 the values are 150, 15 and 22, the last from 22.5.
    ExpectFixedTabsSideBySide({tabs[0], tabs[1]}, int(100 * scale), int(10 * scale), int(15 * scale));
}

TEST_P(MADIOptionCardForm, ASurfacePortNamesTheSurfacesSetupObject)
{
    mServices.SetPrefixes(QStringLiteral("tarvex/"), QStringLiteral("desk/"));
    // Port 3 takes the second prefix and port 2 the first, and the number in the name is the port
    // plus one.
    cMADIOptionCardForm surface(3, mForm, &mServices, nullptr);
    cMADIOptionCardForm tarvex(2, mForm, &mServices, nullptr);
    EXPECT_EQ(surface.GetSetupObjectName(), "desk/MADI Set-up Option Card, 04");
    EXPECT_EQ(tarvex.GetSetupObjectName(), "tarvex/MADI Set-up Option Card, 03");
    // The form's own objects carry the port counted from 1, and no unit prefix.
    for (const char* port : {"1", "3", "4"})
        for (const char* name : {"MADI Redundancy Switch, Port ", "MADI Input Routing Switch Driver, Port ",
                                 "MADI Aux BNC Mode Driver, Port ", "MADI Aux BNC Mode Combo, Port ",
                                 "MADI Option Card Status Net Object, Port "})
        {
            // Port "1" is the fixture's own form, created without a prefix; "3" and "4" are the
            // two forms above.
            const std::string full = std::string(name) + port;
            EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle(full.c_str())) << full;
        }
    // A host name too long for a prefix: traced, nothing linked, never cut.
    mServices.SetPrefixes(QStringLiteral("a-host-name-far-too-long/"), QString());
    cTraceCapture capture;
    cMADIOptionCardForm refused(1, mForm, &mServices, nullptr);
    EXPECT_TRUE(refused.GetSetupObjectName().empty());
    // The trace's wording is left open; it only has to print something.
    EXPECT_FALSE(capture.Printed().empty());
    // Clears the prefixes again before the fixture is torn down.
    mServices.SetPrefixes(QString(), QString());
}

// Scales are given per suite, so the drawing tests need a class of their own to run at 1.5 as
// well.
INSTANTIATE_TEST_SUITE_P(Scale, MADIOptionCardForm, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, MADIOptionCardFormDrawn, ::testing::Values(1.0, 1.5));
