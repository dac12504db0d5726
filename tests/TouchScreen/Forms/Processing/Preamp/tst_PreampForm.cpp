// The preamp tab on the holder's real channel model, linked to stand-ins of
// the surface's channel selector lite, the engine's "PreAmp Option Manager"
// and "Channel Mapper": the option's confirmations (and what a "Yes"
// applies when the network moved the switch meanwhile), the one gain press
// a confirmation frees, the channel rules (help tag, permissions, menu,
// links), the stereo image's width, the valve model panel, the pictures.

#include "../TableChecks.h"
#include "../PEQ/ProcessingTabWorld.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QMouseEvent>

#include <memory>

namespace PreampFormTests
{
using namespace ChannelSelectorProtocol;
using ProcessingTabWorld::cSelectorStandIn;

class PreampWorld : public ProcessingTabWorld::cTabFixture
{
protected:
    void MakeServers() override
    {
        mSelector = std::make_unique<cSelectorStandIn>(cLiteName, 131);
        mOptions = std::make_unique<cSelectorStandIn>(cPreampForm::cPreampOptionManagerName, 128);
        mMapper = std::make_unique<cSelectorStandIn>(cPreampForm::cChannelMapperName, 1024);
    }
    void SetUp() override
    {
        // The base set-up has to come first: the holder, the services and the parent form used in
        // the next lines are its members.
        cTabFixture::SetUp();
        // Input 0 is selected before the form is built, so each test starts on an input channel
        // whose option is the parameter at PARAMETER_BASE. Tests that need another channel select
        // it themselves.
        mHolder->SetCurrentlySelectedChannel(Channel(eChannelStripInput, 0));
        mTab = new cPreampForm(mServices, mForm);
        mForm->AddChildForm(mTab);
        mTab->move(At(10), At(10));
        mTab->show();
        // This exchange lets the new form's links come up before the test body reads or writes
        // anything.
        Exchange();
    }
    void TearDown() override
    {
        // The form goes first, while its servers still exist. The QPointer is null if the form has
        // already been destroyed, and deleting null does nothing.
        delete mTab.data();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mOptions.reset();
            mMapper.reset();
        }
        cTabFixture::TearDown();
    }
    // Press and release as the mouse would, straight to the widget.
    bool Press(QWidget* widget)
    {
        // sendEvent delivers at once and to this widget whatever lies over it, so the form needs
        // no real pointer position. The point is in the widget's own coordinates. The last button
        // argument is the set still held after the event: left for the press, none for the
        // release.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        const bool pressTaken = QCoreApplication::sendEvent(widget, &press) && press.isAccepted();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The release is sent even when the press was stopped by a question. The gain test depends
        // on the pair, as one press and release together use up the freed edit.
        QCoreApplication::sendEvent(widget, &release);
        Exchange();
        return pressTaken;
    }
    static QString Text(cPopupMessage* popup, const char* name)
    {
        // Without a popup or a label of that name the result is an empty string, so a text check
        // fails with a readable message instead of dereferencing null.
        auto* label = popup ? popup->findChild<cTextDisplay*>(QString::fromLatin1(name)) : nullptr;
        return label ? label->GetText() : QString();
    }
    void Answer(eMessageResult result)
    {
        // A fatal assertion in a helper returns from the helper alone. With no popup open the
        // failure is recorded, nothing is answered, and the test body carries on.
        ASSERT_NE(mTab->GetBlockedPopup(), nullptr);
        // The answer goes straight to the form's handler together with the popup the form is
        // holding, so no button inside the popup has to be found and pressed.
        mTab->ActionPopupResult(mTab->GetBlockedPopup(), result);
        Exchange();
    }
    void SetOption(UBYTE value)
    {
        // This is the option of input 0 only. The options of the inputs follow one another, so
        // input 1 has PARAMETER_BASE + 1.
        mOptions->SetByte(PARAMETER_BASE, value);
        Exchange();
    }

    std::unique_ptr<cSelectorStandIn> mSelector;
    std::unique_ptr<cSelectorStandIn> mOptions;
    std::unique_ptr<cSelectorStandIn> mMapper;
    // A guarded pointer rather than an owning one: it turns null when the form is destroyed by any
    // route, its parent included, so tear-down cannot delete it twice.
    QPointer<cPreampForm> mTab;
};

// Each PreampWorld test runs once per value. Expected sizes are therefore design units times
// Scale(): a width of 790 stays 790 at 1.0 and becomes 1185 at 1.5.
INSTANTIATE_TEST_SUITE_P(Scales, PreampWorld, ::testing::Values(1.0, 1.5));

// The cases whose checks do not depend on the scale (the form's links, what
// it sends, follows and asks): at the design scale only.
class PreampWorldAtDesignScale : public PreampWorld
{
};
// Parameters are not inherited from the base suite's instantiation, so the derived suite needs its
// own or its tests would have no value to run with.
INSTANTIATE_TEST_SUITE_P(DesignScale, PreampWorldAtDesignScale, ::testing::Values(1.0));

// The steps build on each other. The first Yes leaves 48V on, which is why the next question is
// about turning it off, and that second Yes leaves it off for the last press.
TEST_P(PreampWorldAtDesignScale, WithTheOptionSet48VAsksAndYesAppliesWhatThePressAsked)
{
    SetOption(1);
    // Checked fatally, because without the option a press raises no question and the popup checks
    // below would have nothing to look at.
    ASSERT_TRUE(mTab->IsPreampOptionSet());
    cSwitchWidget* phantom = mTab->GetPhantomSwitch();
    ASSERT_FALSE(phantom->GetIsOn());
    Press(phantom);
    cPopupMessage* popup = mTab->GetBlockedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup, "Title Label"), QString("Warning: Preamp 48V"));
    EXPECT_EQ(Text(popup, "Message Label Line 1"), QString("Preamp on Surface is disabled."));
    EXPECT_EQ(Text(popup, "Message Label Line 2"), QString("Turn 48V on?"));
    EXPECT_FALSE(phantom->GetIsOn()) << "the press itself changes nothing";
    // Cleared once the question is up, so the emptiness check after the No covers exactly what the
    // answer sent. It is not cleared again: the first write found later must come from the second
    // press and its Yes.
    mSelector->ClearWrites();
    Answer(MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(phantom->GetIsOn());
    EXPECT_TRUE(mSelector->Writes(P_PHANTOM).empty());
    Press(phantom);
    Answer(MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(phantom->GetIsOn());
    ASSERT_FALSE(mSelector->Writes(P_PHANTOM).empty());
    // The value sent is the state that was asked for, 1 for on, and only the last write is
    // compared, so repeated writes of the same state would pass too.
    EXPECT_EQ(mSelector->Writes(P_PHANTOM).back(), std::vector<UBYTE>{1});
    // Asked "off"; the network turns it off and on again meanwhile; "Yes"
    // still means off.
    Press(phantom);
    EXPECT_EQ(Text(mTab->GetBlockedPopup(), "Message Label Line 2"), QString("Turn 48V off?"));
    // While the question stays open the switch goes from 1 to 0 and back to 1. An exchange after
    // each byte makes the form see both moves instead of only the final value.
    mSelector->SetByte(P_PHANTOM, 0);
    Exchange();
    mSelector->SetByte(P_PHANTOM, 1);
    Exchange();
    Answer(MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(phantom->GetIsOn());
    // Pad likewise.
    Press(mTab->GetPadSwitch());
    EXPECT_EQ(Text(mTab->GetBlockedPopup(), "Title Label"), QString("Warning: Preamp Pad"));
    Answer(MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mTab->GetPadSwitch()->GetIsOn());
    // Option off: no question.
    SetOption(0);
    Press(phantom);
    EXPECT_EQ(mTab->GetBlockedPopup(), nullptr);
}

// The allowance is traced through the steps: true after the Yes, still true after the 48V press
// and its No, false after the gain's own press and release.
TEST_P(PreampWorldAtDesignScale, AConfirmedGainFreesOnePressAndReleaseOnly)
{
    SetOption(1);
    cValueWidget* gain = mTab->GetGainBox();
    Press(gain);
    ASSERT_NE(mTab->GetBlockedPopup(), nullptr);
    EXPECT_EQ(Text(mTab->GetBlockedPopup(), "Message Label Line 2"), QString("Modify Preamp Gain?"));
    Answer(MESSAGE_RESULT_POSITIVE_ACTION);
    // A Yes for the gain gives leave to edit, whereas a Yes for 48V or Pad moves the switch at
    // once.
    EXPECT_TRUE(mTab->IsGainEditAllowed());
    // The freed press does not pass a 48V press unconfirmed.
    Press(mTab->GetPhantomSwitch());
    EXPECT_NE(mTab->GetBlockedPopup(), nullptr);
    EXPECT_FALSE(mTab->GetPhantomSwitch()->GetIsOn());
    // This No belongs to the 48V question. An answer may touch only the control it was asked for,
    // so the gain's allowance has to survive it.
    Answer(MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_TRUE(mTab->IsGainEditAllowed());
    // This press is let through by the allowance, so no Answer follows it. Using it up is what
    // makes the next press ask again.
    Press(gain);
    EXPECT_FALSE(mTab->IsGainEditAllowed()) << "spent by the gain's press and release";
    Press(gain);
    EXPECT_NE(mTab->GetBlockedPopup(), nullptr) << "the following press asks again";
}

// The freed gain lasts until the form is hidden or the channel changes.
TEST_P(PreampWorldAtDesignScale, AConfirmedGainEndsWhenTheFormHidesOrTheChannelChanges)
{
    SetOption(1);
    cValueWidget* gain = mTab->GetGainBox();
    // Shared by both halves of the test. The fatal assertions need a function returning void, and
    // a failing one leaves only the lambda, not the test.
    const auto confirm = [&] {
        Press(gain);
        ASSERT_NE(mTab->GetBlockedPopup(), nullptr);
        Answer(MESSAGE_RESULT_POSITIVE_ACTION);
        ASSERT_TRUE(mTab->IsGainEditAllowed());
    };
    confirm();
    // The hide and show hooks are called directly, so the loss of the allowance is tied to the
    // hook and not to the widget's visibility.
    mTab->AboutToHideForm();
    EXPECT_FALSE(mTab->IsGainEditAllowed()) << "hidden";
    mTab->AboutToShowForm();
    Press(gain);
    ASSERT_NE(mTab->GetBlockedPopup(), nullptr) << "shown again, the gain asks again";
    Answer(MESSAGE_RESULT_NEGATIVE_ACTION);

    // The No just above left no allowance, so this confirmation starts from nothing and the loss
    // checked next is due to the channel change alone.
    confirm();
    Select(Channel(eChannelStripInput, 2));
    EXPECT_FALSE(mTab->IsGainEditAllowed()) << "another channel";
}

TEST_P(PreampWorldAtDesignScale, TheChannelSetsHelpTagPermissionMenuAndOptionLinks)
{
    EXPECT_EQ(mTab->mHelpKey, QString("Preamp"));
    EXPECT_EQ(mTab->GetPreampBlock()->GetPermission(), eUserPermissionPreamp);
    // Input 1's option on its own parameter.
    Select(Channel(eChannelStripInput, 1));
    // Input 0's option is not set in this test, so a set option can only have come from input 1's
    // own parameter.
    mOptions->SetByte(PARAMETER_BASE + 1, 1);
    Exchange();
    EXPECT_TRUE(mTab->IsPreampOptionSet());
    struct sRow
    {
        eChannelStripType mType;
        const char* mHelp;
        eUserPermissions mPermission;
    };
    // A mono group takes the help of an external input but keeps the preamp permission, while an
    // aux and the main need the mix permission. The input comes last on purpose: it shows that
    // everything changes back, and it leaves an input selected for the menu check below.
    const sRow rows[] = {{eChannelStripMonoGroup, "ExtIn", eUserPermissionPreamp},
                         {eChannelStripMonoAux, "ExtIn", eUserPermissionMixExtIp},
                         {eChannelStripMain, "ExtIn", eUserPermissionMixExtIp},
                         {eChannelStripInput, "Preamp", eUserPermissionPreamp}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(int(row.mType));
        Select(Channel(row.mType, 0));
        EXPECT_EQ(mTab->mHelpKey, QString::fromLatin1(row.mHelp));
        EXPECT_EQ(mTab->GetPreampBlock()->GetPermission(), row.mPermission);
        EXPECT_EQ(mTab->GetSetupMenu()->isEnabled(), row.mType == eChannelStripInput) << "inputs only";
    }
    // Without "Control Setup" the menu is off for an input too.
    mPermissions.Set(eUserPermissionControlSetup, false);
    Exchange();
    EXPECT_FALSE(mTab->GetSetupMenu()->isEnabled());
    mPermissions.Set(eUserPermissionControlSetup, true);
    Exchange();
    // An FX send keeps the previous channel.
    cChannel* before = mTab->GetChannel();
    if (cChannel* send = Channel(eChannelStripMonoFXSend, 0))
    {
        Select(send);
        EXPECT_EQ(mTab->GetChannel(), before);
    }
    // A mix channel: the option's links are gone, the filter with them.
    Select(Channel(eChannelStripMonoGroup, 0));
    mOptions->SetByte(PARAMETER_BASE + 1, 0);
    Exchange();
    Press(mTab->GetPhantomSwitch());
    EXPECT_EQ(mTab->GetBlockedPopup(), nullptr);
}

TEST_P(PreampWorldAtDesignScale, StereoImageWidthAndTheValveModel)
{
    // The stereo image belongs to stereo channels, so the pairing of input 4 is asserted before
    // anything is read from the panel.
    cChannel* pair = Channel(eChannelStripInput, 4);
    ASSERT_TRUE(pair->IsStereo());
    Select(pair);
    EXPECT_TRUE(mTab->GetStereoImagePanel()->isVisibleTo(mTab));
    struct sRow
    {
        int mMode;
        bool mWidth;
    };
    // The numbers are positions in the mode list: 0 is "L / R" and 7 is "M / S", which have a
    // width, while 4, 5 and 6 are "Mono", "L / L" and "R / R", which have none.
    for (const sRow& row : {sRow{0, true}, sRow{4, false}, sRow{5, false}, sRow{6, false}, sRow{7, true}})
    {
        // There is no exchange after the index is set, so the form itself must show or hide the
        // width box at once, without waiting for the server.
        mTab->GetStereoImageMode()->SetCurrentIndex(row.mMode);
        // isVisibleTo asks whether the box would show if the tab did, so the result does not
        // depend on the test's window being on screen.
        EXPECT_EQ(mTab->GetWidthBox()->isVisibleTo(mTab), row.mWidth) << row.mMode;
    }
    Select(Channel(eChannelStripInput, 0));
    EXPECT_FALSE(mTab->GetStereoImageMode()->isVisibleTo(mTab));
    // The valve model from the selector: the skinned panel instead of the
    // empty one; the In switch lights the LED.
    EXPECT_FALSE(mTab->GetSkinnedModelPanel()->isVisibleTo(mTab));
    // Parameter 4111 is the one linked to the model's mode control, one way from the selector to
    // the form. A value of 1 exchanges the empty panel for the skinned one.
    mSelector->SetByte(4111, 1);
    Exchange();
    EXPECT_TRUE(mTab->GetSkinnedModelPanel()->isVisibleTo(mTab));
    EXPECT_FALSE(mTab->GetEmptyModelPanel()->isVisibleTo(mTab));
    // The mode byte is still 1 here, so the panel disappears because of the channel's type and not
    // because the model was switched off.
    Select(Channel(eChannelStripMonoAux, 0));
    EXPECT_FALSE(mTab->GetSkinnedModelPanel()->isVisibleTo(mTab)) << "inputs only";
}

TEST_P(PreampWorld, ABlockedUserLosesTheRotaryOnTheStereoImageAndTheSocketBox)
{
    cExternalControllerManager* manager = mHolder->GetExternalControllerManager();
    ASSERT_NE(manager, nullptr);
    // Attaches a box to the external controller and reports whether it really holds it. The
    // callers assert this, as a box that was never attached would make the loss check pass without
    // proving anything.
    const auto attach = [&](cUserControl* box, const char* driver) {
        manager->ConnectWidget(box, driver, PARAMETER_BASE, PARAMETER_BASE + 2,
                               cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
        Exchange();
        return manager->GetAttachedWidget() == box;
    };
    Select(Channel(eChannelStripInput, 4));
    ASSERT_TRUE(attach(mTab->GetWidthBox(), "Preamp Stereo Image Width Textfield"));
    mPermissions.Set(eUserPermissionPreamp, false);
    Exchange();
    EXPECT_EQ(manager->GetAttachedWidget(), nullptr) << "the preamp right withdrawn while the width is held";
    // The preamp right is restored before the socket box is attached, so the second loss can only
    // come from the patchbay right.
    mPermissions.Set(eUserPermissionPreamp, true);
    ASSERT_TRUE(attach(mTab->GetSocketField(), "Preamp Socket Driver"));
    mPermissions.Set(eUserPermissionInputPatchbay, false);
    Exchange();
    EXPECT_EQ(manager->GetAttachedWidget(), nullptr) << "the patchbay right withdrawn while the socket box is held";
}

TEST_P(PreampWorld, TheVirtualSoundCheckButtonNeedsModeTwo)
{
    EXPECT_FALSE(mTab->GetVirtualSoundCheckButton()->isVisibleTo(mTab));
    // The button is hidden both at the mapper's starting value and at 1, so a mode that is merely
    // non-zero is not enough to show it.
    mMapper->SetByte(cPreampForm::cVirtualSoundCheckModeParameter, 1);
    Exchange();
    EXPECT_FALSE(mTab->GetVirtualSoundCheckButton()->isVisibleTo(mTab));
    // With the button hidden the source list keeps its designed height on the panel, the same 60
    // units that the layout table below expects.
    EXPECT_EQ(mTab->GetSourceSelectMono()->y(), At(60));
}

TEST_P(PreampWorld, Pictures)
{
    // The model is switched on before rendering; otherwise the picture would hold the empty panel
    // and the background colour check would find nothing.
    mSelector->SetByte(4111, 1);
    Exchange();
    const QImage tab = KeyboardWorld::Render(mTab);
    // The tab is 790 by 560 in design units, which gives 1185 by 840 pixels at a scale of 1.5.
    EXPECT_EQ(tab.size(), QSize(int(790 * Scale()), int(560 * Scale())));
    EXPECT_TRUE(Gallery::HasContent(tab));
    EXPECT_TRUE(Gallery::Save(tab, QStringLiteral("Preamp"), QStringLiteral("PreampValveModel") + Suffix()));
    // The valve model's background placeholder where the panel lies.
    EXPECT_TRUE(ColourProbe::Near(tab.pixelColor(At(500 + 140), At(146 + 12)),
                                  ProjectStandIns::StandInColour("PreampModel/Background.png")));
    Select(Channel(eChannelStripMonoAux, 0));
    const QImage extIn = KeyboardWorld::Render(mTab);
    EXPECT_TRUE(Gallery::HasContent(extIn));
    EXPECT_TRUE(Gallery::Save(extIn, QStringLiteral("Preamp"), QStringLiteral("ExtIn") + Suffix()));
}
// The titled panels' titles stand out from their grey-blue title bars, as
// every other text of the form from what lies under it.
TEST_P(PreampWorld, EveryTextReadsAgainstWhatLiesUnderIt)
{
    // Recording has to be on before the window is painted, since a text painted earlier would not
    // be in the record.
    PaintedTexts::SwitchOn();
    QWidget* window = mForm->window();
    window->show();
    window->update();
    const auto* title = mTab->findChild<cStyledPanel*>(QStringLiteral("Source Select"));
    ASSERT_NE(title, nullptr);
    // Waits for the panel's title to be recorded, which proves that a paint has taken place.
    // Checking sooner could find no texts at all and pass without comparing any.
    ASSERT_TRUE(WaitUntil([title]() { return !PaintedTexts::Of(title).isEmpty(); }));
    QStringList faint;
    // The check covers the whole window and also reports texts that do not fit. Only the contrast
    // faults are collected here, and all of them are listed in one failure message.
    for (const sTextMisfit& misfit : cTextFitCheck::Check({window}, {}, eTextCheck::FitAndLegibility))
        if (misfit.mFault == eTextFault::Contrast)
            faint << misfit.Describe();
    EXPECT_TRUE(faint.isEmpty()) << faint.join(QLatin1Char('\n')).toStdString();
}
// The layout, the value ranges and the stereo image modes as built.
TEST_P(PreampWorld, PanelsControlsRangesAndModesAsBuilt)
{
    // Panels on the form and controls in their panels, in design units; a
    // captioned control's place is its caption's.
    const char* titled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    // A titled panel goes by its title.
    const auto panel = [this](const char* name) { return mTab->findChild<cStyledPanel*>(QLatin1String(name)); };
    // The numbers are x, y, width and height. Neighbouring panels stand 6 units apart: 10 + 484 =
    // 494 against 500 across, and 10 + 130 = 140 against 146 down. The lower panels end together
    // at 550, as 146 + 404 and 428 + 122 both show.
    ExpectPlacedAsDesigned(
        {
            {panel("Source Select"), {"SourceSelectPanel", 10, 10, 484, 130, titled, "Source Select"}},
            {mTab->GetPreampOptionPanel(), {"PreampOptionPanel", 500, 10, 280, 130, nullptr, nullptr}},
            {mTab->GetEmptyModelPanel(), {"PreAmpModelPanel", 500, 146, 280, 404, "DEFAULT", nullptr}},
            {panel("Trim"), {"TrimPanel", 351, 146, 143, 404, titled, "Trim"}},
            {mTab->GetPreampPanel(), {"PreampPanel", 10, 146, 335, 276, nullptr, nullptr}},
            {mTab->GetStereoImagePanel(), {"StereoImagePanel", 10, 428, 335, 122, nullptr, nullptr}},
            {mTab->GetSourceSelectMono(), {"SourceSelectMono", 10, 60, 200, 35, nullptr, nullptr}},
            {mTab->GetApplyButton(), {"ApplyButton", 350, 40, 100, 30, "MOMENTARY_GREEN", "Apply"}},
            {mTab->GetCancelButton(), {"CancelButton", 350, 80, 100, 30, "MOMENTARY_RED", "Cancel"}},
            {mTab->GetSocketLabel(), {"SocketLabel", 190, 40, 160, 15, nullptr, nullptr}},
            {mTab->GetSocketField(), {"SocketField", 230, 60, 80, 40, nullptr, nullptr}},
            {mTab->GetPreampOnSurfaceButton(),
             {"PreampOnSurfaceButton", 60, 61, 160, 30, "LATCHING_GREY_GREEN", "Preamp On Surface"}},
        },
        Scale());
    EXPECT_TRUE(MatchesDesign(panel("Trim"), {"TrimMeter", 115, 50, 16, 331, nullptr, nullptr}, Scale()));

    // Captioned controls: a switch fills its place below its caption; a value
    // box ends at the foot of its place; the mode list is 35 high at its top.
    ExpectPlacedAsDesigned(
        {
            {mTab->GetPhantomSwitch(), {"48VSwitch", 201, 50, 80, 60, nullptr, nullptr}},
            {mTab->GetPadSwitch(), {"PadSwitch", 201, 210, 80, 60, nullptr, nullptr}},
            {mTab->GetSceneSafeSwitch(), {"SceneSafeSwitch", 40, 50, 100, 60, nullptr, "Safe"}},
            {mTab->GetSRCBypassSwitch(), {"SRCBypassSwitch", 169, 50, 141, 60, nullptr, nullptr}},
            {mTab->GetStereoImageMode(), {"StereoImageMode", 30, 40, 120, 35, nullptr, nullptr}},
        },
        Scale());
    // For value boxes the foot is compared instead of the top: 124 + 62 = 186 units, or 279 pixels
    // at a scale of 1.5. Their height is left open, since only the foot of the place is fixed.
    const struct
    {
        const QWidget* mBox;
        int mX, mBottom, mWidth;
        const char* mName;
    } boxes[] = {
        {mTab->GetTrimBox(), 20, 124 + 62, 80, "TrimValue"},
        {mTab->GetGainBox(), 201, 124 + 62, 80, "GainValue"},
        {mTab->GetWidthBox(), 201, 40 + 62, 80, "StereoImageWidthValue"},
    };
    for (const auto& box : boxes)
    {
        EXPECT_NEAR(box.mBox->x(), box.mX * Scale(), DesignedPlaceSlack(Scale())) << box.mName;
        EXPECT_NEAR(box.mBox->width(), box.mWidth * Scale(), DesignedPlaceSlack(Scale())) << box.mName;
        // QRect::bottom() is top + height - 1, so one is added to get the edge just below the box,
        // which is what y plus height means in the design numbers.
        EXPECT_NEAR(box.mBox->geometry().bottom() + 1, box.mBottom * Scale(), DesignedPlaceSlack(Scale())) << box.mName;
    }
    // The switches' looks.
    const struct
    {
        const cSwitchWidget* mSwitch;
        const char* mStyle;
    } looks[] = {
        {mTab->GetPhantomSwitch(), "LATCHING_GREY_RED"},
        {mTab->GetPadSwitch(), "LATCHING_GREY_GREEN"},
        {mTab->GetSceneSafeSwitch(), "LATCHING_GREY_BLUE"},
        {mTab->GetSRCBypassSwitch(), "LATCHING_GREY_GREEN"},
    };
    for (const auto& look : looks)
        EXPECT_TRUE(HasSwitchLook(look.mSwitch, QLatin1String(look.mStyle))) << look.mStyle;
    EXPECT_EQ(mTab->GetSceneSafeSwitch()->GetLabelText(), QStringLiteral("Safe"));

    // The value ranges, in words.
    ExpectDriverRanges(mTab, {{"Preamp Form Preamp Gain Textfield", 0x8500, 0xBC00},
                              {"Preamp Form Preamp Trim Textfield", 0x6800, 0x9800},
                              {"Preamp Model Grid Resonance Control", 0x8000, 0x8600},
                              {"Preamp Model Stage 2 Bias Rotary", 0, 22},
                              {"Preamp Model Harmonic Control", 0x7700, 0x8900},
                              {"Preamp Model Out Trim Control", 0x6800, 0x8C00}});

    // The stereo image modes, in list order.
    ExpectListEntries(mTab->GetStereoImageMode(),
                      {"L / R", "R / L", "L -Pol / R", "R -Pol / L", "Mono", "L / L", "R / R", "M / S"});
}

// The source lists and the stereo image list show their entry once, in
// their own text, and open their drop-down on the tab's layers: a list never
// given its drop-down drew its list box over its own text and opened nothing.
TEST_P(PreampWorld, TheListsShowTheirEntryOnce_AndOpenTheirDropDown)
{
    // Takes the form through a stereo channel and back to input 0 before the lists are examined,
    // so they are checked after a change of channel and with the mono list showing.
    Select(Channel(eChannelStripStereoAux, 0));
    Select(Channel(eChannelStripInput, 0));
    for (cListSelectionWidget* list :
         {mTab->GetSourceSelectMono(), mTab->GetSourceSelectStereo(), mTab->GetStereoImageMode()})
    {
        const std::string name = list->objectName().toStdString();
        ASSERT_NE(list->GetPopup(), nullptr) << name;
        // While a list is closed, its list box must hang somewhere other than on the list itself
        // and must not be visible on the tab.
        EXPECT_NE(list->GetUserControl()->parentWidget(), list) << name << ": its list box lies on the closed list";
        EXPECT_FALSE(list->GetUserControl()->isVisibleTo(mTab)) << name;
    }
    cListSelectionWidget* source = mTab->GetVisibleSourceSelect();
    ASSERT_EQ(source, mTab->GetSourceSelectMono());
    const QString shown = source->GetSelectedItemText();
    ASSERT_FALSE(shown.isEmpty());
    // Collects only texts that are visible within the list and not empty, so hidden labels do not
    // count. The fatal size check that follows also makes the access to the first element valid.
    const std::vector<cTextDisplay*> texts = [source] {
        std::vector<cTextDisplay*> found;
        for (cTextDisplay* text : source->findChildren<cTextDisplay*>())
            if (text->isVisibleTo(source) && !text->GetText().isEmpty())
                found.push_back(text);
        return found;
    }();
    ASSERT_EQ(texts.size(), 1u) << "one text on the closed list";
    EXPECT_EQ(texts[0]->GetText(), shown);

    EXPECT_TRUE(Gallery::Save(KeyboardWorld::Render(source->parentWidget()), QStringLiteral("Preamp"),
                              QStringLiteral("SourceSelect") + Suffix()));

    Press(source);
    ASSERT_TRUE(source->GetPopup()->IsDisplayed()) << "a press opens the drop-down";
    EXPECT_TRUE(source->GetUserControl()->isVisibleTo(source->GetPopup()));
    EXPECT_EQ(source->GetUserControl()->GetNumberOfItems(), 14);
    // Closed again so that both directions are checked and no drop-down is left open for
    // tear-down.
    source->CloseListBox();
    EXPECT_FALSE(source->GetPopup()->IsDisplayed());
}

// The static links as the form's parameter table gives them: every control to
// its parameter of the selector lite, both ways with sync, the model's mode
// one way; and the virtual sound-check mode from the engine's mapper.
TEST_P(PreampWorldAtDesignScale, LinksEveryControlToItsSelectorParameter)
{
    // The form from SetUp made its links before any recorder existed. It is removed and its
    // departure exchanged first, and a new one is built while the recorder listens, so the record
    // holds the links of one fresh form.
    delete mTab.data();
    Exchange();
    cLinkCommandRecorder recorder;
    mTab = new cPreampForm(mServices, mForm);
    mForm->AddChildForm(mTab);
    Exchange();
    // Each entry is the selector's parameter, the direction, the driver's name and the driver's
    // own parameter. The whole vector is compared, so a missing, extra or reordered link fails.
    // Parameter 4107 appears twice: one way to the exponent switcher and both ways to the pad
    // switch.
    EXPECT_EQ(recorder.LinksOf(cLiteName), (std::vector<std::string>{
                                               "4096 <-> Preamp Rozodid AvoviRuved Switch 4096",
                                               "4097 <-> Preamp Stereo Image Width Textfield 4096",
                                               "4098 <-> Preamp Stereo Image Mode Select 4096",
                                               "4104 <-> Preamp Form Preamp Gain Textfield 4096",
                                               "4105 <-> Preamp Form Preamp Trim Textfield 4096",
                                               "4106 <-> Preamp Form Preamp 48V Switch 4096",
                                               "4107 -> Preamp Form Preamp Pad Exponent Switcher 4096",
                                               "4107 <-> Preamp Pad Switch 4096",
                                               "4108 <-> Preamp Form Preamp Polarity Switch 4096",
                                               "4110 <-> Preamp Form Preamp SRC Bypass Switch 4096",
                                               "4111 -> Preamp Model Mode Control 4096",
                                               "4112 <-> Preamp Model In Switch 4096",
                                               "4113 <-> Preamp Model Stage 1 Valve Type 4096",
                                               "4114 <-> Preamp Model Grid Resonance Control 4096",
                                               "4115 <-> Preamp Model Stage 2 Valve Type 4096",
                                               "4116 <-> Preamp Model Drive Rotary 4096",
                                               "4117 <-> Preamp Model Stage 2 Bias Rotary 4096",
                                               "4118 <-> Preamp Model Harmonic Control 4096",
                                               "4119 <-> Preamp Model Out Trim Control 4096",
                                           }));
    // Again an exact comparison: this must be the only link that the form makes to the mapper
    // while it is built.
    EXPECT_EQ(recorder.LinksOf(cPreampForm::cChannelMapperName),
              (std::vector<std::string>{"4230 <-> PreampForm Preamp Rozodid AvoviRuved Mode 4096"}));
}
} // namespace PreampFormTests
