// The north-west and north-east corners' toolbars over the holder's channel
// model: what they show, their underlays and frame by probe, the permission
// overlay, and the surface's spill-mode flag through the switch driver.

#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/Toolbars/cChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/Toolbars/cMixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Black at alpha 64 over an opaque colour.
QColor UnderOverlay(QColor base)
{
    // Black adds nothing, so each component keeps (255 - 64) / 255 of its value: 200 becomes 149.8
    // and rounds to 150.
    const auto mix = [](int c) { return int(std::lround(c * (255 - 64) / 255.0)); };
    return QColor(mix(base.red()), mix(base.green()), mix(base.blue()));
}

// The probe sends a word; the switch reads its first byte.
constexpr UWORD cSpillOn = 0x0101;

// Gives the colour as text, so that a failed probe prints what was found.
std::string Name(const QColor& colour)
{
    return colour.name().toStdString();
}
} // namespace

class ChannelIndicationToolbars : public cShellPopupFixture
{
protected:
    // Takes a double because the spill fill has half units in its design. Halves round away from
    // zero: at scale 1.0, 10.5 gives 11, and at 1.5 it is 15.75 and gives 16.
    int Round(double design) const { return int(std::lround(design * Scale())); }
    // The toolbar drawn alone, on black.
    static QImage Picture(QWidget* toolbar)
    {
        // Work still pending has to be done first, or the picture could show the state before the
        // last change.
        Settle();
        return ShellPopups::Render(toolbar);
    }
};

// Follows the toolbar from no channel to an input and then a main channel, checking texts,
// underlay rectangles and drawn colours at each stage.
TEST_P(ChannelIndicationToolbars, TheNorthWestToolbarShowsTheSelectedChannelOnItsColour)
{
    // Made with nothing selected, it shows at once: empty, on dark grey.
    cChannelIndicationToolbarWidget toolbar(mServices, mForm);
    EXPECT_FALSE(toolbar.isHidden());
    EXPECT_EQ(toolbar.size(), QSize(At(112), At(55)));
    EXPECT_TRUE(toolbar.GetNameLabel()->GetText().isEmpty());
    EXPECT_TRUE(toolbar.GetTypeLabel()->GetText().isEmpty());
    EXPECT_TRUE(toolbar.GetNameUnderlay()->isHidden());

    // Having no channel clears the toolbar to its grey but does not hide it.
    toolbar.ChangeChannel(nullptr);
    EXPECT_FALSE(toolbar.isHidden());
    QImage picture = Picture(&toolbar);
    EXPECT_EQ(ColourProbe::Describe(picture.pixelColor(At(56), At(27))), ColourProbe::Describe(QColor(45, 45, 45)));
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("NorthWestNone") + Suffix()));

    cChannel* input = Channel(eChannelStripInput, 2);
    // The selection is made on the holder, not on the toolbar, so this also tests that the toolbar
    // follows the holder's model.
    mHolder->SetCurrentlySelectedChannel(input);
    Settle();
    ASSERT_EQ(toolbar.GetChannel(), input);
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), input->GetName());
    // The channel asked for by index 2 is shown to the user as number 3.
    EXPECT_EQ(toolbar.GetTypeLabel()->GetText(), QStringLiteral("Ip 3"));
    // The least underlay width is 66 % of the toolbar, cut to a whole number: 73.92 gives 73 at
    // scale 1.0 and 110.88 gives 110 at 1.5. The left edge uses that cut width: (112 - 2 - 73) *
    // 0.5 = 18.5 gives 18, and (168 - 3 - 110) * 0.5 = 27.5 gives 27.
    const int least = int(112 * Scale() * 0.66);
    const int x = int((112 * Scale() - 2 * Scale() - least) * 0.5);
    EXPECT_EQ(toolbar.GetNameUnderlay()->geometry(), QRect(x, At(4), least, At(20)));
    EXPECT_EQ(toolbar.GetTypeUnderlay()->geometry(), QRect(x, At(27), least, At(22)));
    // The expected rectangle above is computed, so a fixed one at scale 1.0 catches an error in
    // the formula itself.
    if (Scale() == 1.0)
        EXPECT_EQ(toolbar.GetNameUnderlay()->geometry(), QRect(18, 4, 73, 20));

    // Three places are probed. (3, 52) lies left of and below both underlays, on the bare panel.
    // The other two lie 3 inside an underlay's left edge, at heights 14 and 38, which fall within
    // the name's and the type's underlay.
    picture = Picture(&toolbar);
    const QColor colour = input->GetQColour();
    // Panel, then an underlay's edge area away from the text.
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(At(3), At(52)), colour, 2))
        << Name(picture.pixelColor(At(3), At(52)));
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(x + At(3), At(14)), UnderOverlay(colour), 3))
        << Name(picture.pixelColor(x + At(3), At(14)));
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(x + At(3), At(38)), UnderOverlay(colour), 3));
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("NorthWestInput") + Suffix()));

    // A long name widens its underlay past the least width; a name with
    // markup is shown as written.
    mHolder->GetUINameColourManager()->SetName(input->GetChannelStripKey(), QStringLiteral("<b>WWWWWW"));
    Settle();
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), QStringLiteral("<b>WWWWWW"));
    // Only growth is checked, since the exact width depends on the font.
    EXPECT_GT(toolbar.GetNameUnderlay()->width(), least);

    // A main channel shows its description until its number string changes.
    cChannel* main = Channel(eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    toolbar.ChangeChannel(main);
    EXPECT_EQ(toolbar.GetTypeLabel()->GetText(), cProjectUIUtility::GetMainChannelTypeDescription(0));
    // The call goes straight to the toolbar, so only its own reaction is tested: the description
    // gives way to the short type name followed by the number.
    toolbar.ChannelNumberStringChanged(QStringLiteral("1"));
    EXPECT_EQ(toolbar.GetTypeLabel()->GetText(),
              cProjectUIUtility::GetChannelTypeShortName(eChannelStripMain, true) + QStringLiteral(" 1"));
}

TEST_P(ChannelIndicationToolbars, APressOpensTheNameAndColourPopupUnlessThePermissionIsWithheld)
{
    // The channel is selected before the toolbar exists, so the toolbar has to pick up the current
    // selection as it is built.
    mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 0));
    Settle();
    cChannelIndicationToolbarWidget toolbar(mServices, mForm);
    toolbar.show();
    ASSERT_NE(toolbar.GetChannel(), nullptr);
    QTest::mouseClick(&toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(At(50), At(30)));
    cNameAndColourPopup* popup = toolbar.GetNameAndColourPopup();
    ASSERT_TRUE(popup->IsDisplayed());
    EXPECT_EQ(popup->GetChannel(), toolbar.GetChannel());
    EXPECT_EQ(popup->height(), At(512));

    // A DCA the user may not name closes the popup and blocks the touch.
    mPermissions.Withhold(eUserPermissionDCANameAndColour);
    // The permission is already withheld when the DCA reaches the toolbar, so changing the channel
    // is what closes the open popup and turns the blocking on.
    cChannel* dca = Channel(eChannelStripDCA, 0);
    ASSERT_NE(dca, nullptr);
    toolbar.ChangeChannel(dca);
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_TRUE(toolbar.GetPermissionBlockingWidget()->GetBlockingEnabled());
    QTest::mousePress(&toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(At(50), At(30)));
    QTest::mouseRelease(&toolbar, Qt::LeftButton, Qt::NoModifier, QPoint(At(50), At(30)));
    EXPECT_FALSE(popup->IsDisplayed());
    // The press and its release together give one message, not one each.
    EXPECT_EQ(mForm->mPermissionMessages, 1);

    // The permission asked for follows the type of the channel. The one for inputs was not
    // withheld, so the blocking is lifted again although the DCA permission is still missing.
    toolbar.ChangeChannel(Channel(eChannelStripInput, 1));
    EXPECT_EQ(toolbar.GetPermissionBlockingWidget()->GetPermission(), eUserPermissionInputNameAndColour);
    EXPECT_FALSE(toolbar.GetPermissionBlockingWidget()->GetBlockingEnabled());
    popup->Close();
}

TEST(ChannelIndicationPermissions, EachStripTypeIsGuardedByItsNameAndColourPermission)
{
    using ChannelIndication::NameAndColourPermission;
    // Several strip types share one permission. A type without one must give nullopt, so that the
    // caller can tell "no permission applies" from a real permission; the casts reach this through
    // plain numbers.
    const std::pair<eChannelStripType, std::optional<eUserPermissions>> rows[] = {
        {eChannelStripInput, eUserPermissionInputNameAndColour},
        {eChannelStripStereoGroup, eUserPermissionInputNameAndColour},
        {eChannelStripMonoAux, eUserPermissionMixNameAndColour},
        {eChannelStripMain, eUserPermissionMixNameAndColour},
        {eChannelStripStereoMatrix, eUserPermissionMixNameAndColour},
        {eChannelStripMonoFXSend, eUserPermissionFXNameAndColour},
        {eChannelStripFXReturn, eUserPermissionFXNameAndColour},
        {eChannelStripDCA, eUserPermissionDCANameAndColour},
        {eChannelStripMonoWedge, eUserPermissionAudioSettings},
        {eChannelStripStereoIEM, eUserPermissionAudioSettings},
        {eChannelStripMIDI, eUserPermissionMIDINameAndColour},
        {eChannelStripType(9), std::nullopt},
        {eChannelStripNone, std::nullopt},
        {eChannelStripType(40), std::nullopt},
    };
    // EXPECT lets the loop go on after a mismatch, and the printed number tells which row failed.
    for (const auto& row : rows)
        EXPECT_EQ(NameAndColourPermission(row.first), row.second) << "strip type " << int(row.first);
}

TEST_P(ChannelIndicationToolbars, TheNorthEastToolbarFramesADCASpillWhileTheSurfacesSpillModeIsOn)
{
    // The probe plays the surface's part and is set up before the toolbar, so that the spill-mode
    // driver has an object to read from.
    cProbeObject surface(BankSwitcherManagerProtocol::cName, BankSwitcherManagerProtocol::cNumberOfParameters);
    Pump();
    cMixChannelIndicationToolbarWidget toolbar(mServices, nullptr, QString());
    Pump();
    EXPECT_FALSE(toolbar.isHidden());
    // The frame shows as a border 2.5 units wide around the fill: 10.5 - 8 on the left, 3.5 - 1 at
    // the top, and (8 + 98) - (10.5 + 93) on the right.
    EXPECT_EQ(toolbar.GetSpillFrame()->geometry(), QRect(Round(8), Round(1), Round(98), Round(51)));
    EXPECT_EQ(toolbar.GetSpillFill()->geometry(), QRect(Round(10.5), Round(3.5), Round(93), Round(46)));
    if (Scale() == 1.0)
        EXPECT_EQ(toolbar.GetSpillFill()->geometry(), QRect(11, 4, 93, 46));

    // A main mix: "Main" alone on its underlay.
    mHolder->SetCurrentMixChannel(Channel(eChannelStripMain, 0));
    Settle();
    EXPECT_FALSE(toolbar.GetMainLabel()->isHidden());
    EXPECT_TRUE(toolbar.GetNameLabel()->isHidden());
    const int least = int(112 * Scale() * 0.66);
    // The label starts 2 units in, so its offset is added after centring: int(18.5) + 2 = 20 at
    // scale 1.0. The rounding of the two terms is kept separate.
    EXPECT_EQ(toolbar.GetMainUnderlay()->geometry(),
              QRect(int((112 * Scale() - 2 * Scale() - least) * 0.5) + At(2), At(15), least, At(24)));
    if (Scale() == 1.0)
        EXPECT_EQ(toolbar.GetMainUnderlay()->geometry(), QRect(20, 15, 73, 24));
    QImage picture = Picture(&toolbar);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("NorthEastMain") + Suffix()));

    cChannel* aux = Channel(eChannelStripMonoAux, 1);
    mHolder->SetCurrentMixChannel(aux);
    Settle();
    // The labels take turns: a main mix shows only "Main", and any other mix shown here uses the
    // name label instead.
    EXPECT_TRUE(toolbar.GetMainLabel()->isHidden());
    EXPECT_EQ(toolbar.GetNameLabel()->GetText(), aux->GetName());
    EXPECT_EQ(toolbar.GetSpillFill()->GetColour(), aux->GetQColour());

    // The frame needs both: a DCA spilled and the surface's spill mode on,
    // in either order.
    EXPECT_TRUE(toolbar.GetSpillFrame()->isHidden());
    mHolder->SetCurrentSpillChannel(Channel(eChannelStripDCA, 2));
    Settle();
    EXPECT_TRUE(toolbar.GetSpillFrame()->isHidden());
    // The change has two stages to pass: Pump() brings the surface's value to the driver, and
    // Settle() then lets the toolbar act on it.
    surface.SetOwnValue(BankSwitcherManagerProtocol::P_SPILL_MODE, cSpillOn);
    Pump();
    Settle();
    EXPECT_TRUE(toolbar.GetSpillActiveDriver()->GetValue());
    EXPECT_FALSE(toolbar.GetSpillFrame()->isHidden());
    picture = Picture(&toolbar);
    // With the frame from 8 and the fill from 10.5, an x of 9 falls on the red border. At scale
    // 1.5 that is 14, between the frame's 12 and the fill's 16. The next probe, at 14, lies on the
    // bare fill, left of the underlay, and the one at 24 lies on the underlay.
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(Round(9), At(26)), QColor(255, 0, 0), 2))
        << Name(picture.pixelColor(Round(9), At(26)));
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(Round(14), At(40)), aux->GetQColour(), 2));
    EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(Round(24), At(44)), UnderOverlay(aux->GetQColour()), 3))
        << Name(picture.pixelColor(Round(24), At(44)));
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("NorthEastSpill") + Suffix()));

    // The spill mode is still on here, so the frame goes only because the spilled channel is not a
    // DCA.
    mHolder->SetCurrentSpillChannel(Channel(eChannelStripMonoGroup, 0));
    Settle();
    EXPECT_TRUE(toolbar.GetSpillFrame()->isHidden());
    // The mode is turned off before the DCA returns, so its return alone must not bring the frame
    // back; turning the mode on again does.
    surface.SetOwnValue(BankSwitcherManagerProtocol::P_SPILL_MODE, 0);
    Pump();
    mHolder->SetCurrentSpillChannel(Channel(eChannelStripDCA, 2));
    Settle();
    EXPECT_TRUE(toolbar.GetSpillFrame()->isHidden());
    surface.SetOwnValue(BankSwitcherManagerProtocol::P_SPILL_MODE, cSpillOn);
    Pump();
    Settle();
    EXPECT_FALSE(toolbar.GetSpillFrame()->isHidden());

    // Without a mix neither label may remain, or the toolbar would go on naming the last one.
    mHolder->SetCurrentMixChannel(nullptr);
    Settle();
    EXPECT_TRUE(toolbar.GetNameLabel()->isHidden());
    EXPECT_TRUE(toolbar.GetMainLabel()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Scales, ChannelIndicationToolbars, ::testing::Values(1.0, 1.5));
