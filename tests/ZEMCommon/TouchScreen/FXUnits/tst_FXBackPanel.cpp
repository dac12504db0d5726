// The FX unit's rear view on the real patching model: the controls follow
// the unit's present patch, the change check decides Apply and Cancel, Apply
// patches through the model, and each effect gets its rear look.

#include "FXPanelWorld.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/cTraceCapture.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"

#include <QScrollBar>

#include <cmath>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <tuple>

namespace FXBackPanelTest
{
// The panel as the test reads it.
struct sShown
{
    // Entry positions, counted from 0 and meaningful only within their own list. Position 4 is
    // "Stereo Aux" in the system list but "Mono Aux" in the insert list, because the first opens
    // with one FX bus entry and the second with two input entries.
    int mPatchingType;
    int mSystemIndex;
    int mInsertIndex;
    // Channel numbers count from 0 as the model does, so number 4 is the fifth mono group.
    UWORD mSystemNumber;
    UWORD mInsertNumber;
};

// Takes a snapshot of the controls at the moment of the call. Call it again after each change,
// since a stored result doesn't follow the panel. The values are listed in the order of the fields
// of sShown and must stay in that order.
sShown Shown(const cFXUniversalBackPanel& panel)
{
    return {panel.mPatchingTypeList->CurrentIndex(), panel.mSystemFXChannelTypeList->CurrentIndex(),
            panel.mInsertFXChannelTypeList->CurrentIndex(), panel.mSystemFXChannelNumberRepresenter->GetSelectedData(),
            panel.mInsertFXChannelNumberRepresenter->GetSelectedData()};
}

// Apply, Cancel and their crosses as "AC" flags: enabled, then shown.
std::string Buttons(const cFXUniversalBackPanel& panel)
{
    // Five characters, as in "A- x-": Apply enabled, Cancel disabled, the cross beside Apply
    // shown, the one beside Cancel hidden. One comparison thus checks both buttons and both
    // crosses together.
    std::string flags;
    flags += panel.mApplyButton->isEnabled() ? 'A' : '-';
    flags += panel.mCancelButton->isEnabled() ? 'C' : '-';
    flags += ' ';
    // isVisibleTo asks whether the cross would show if the panel were shown, so the answer is
    // right even in tests that leave the panel itself hidden.
    flags += panel.mApplyCross->isVisibleTo(&panel) ? 'x' : '-';
    flags += panel.mCancelCross->isVisibleTo(&panel) ? 'x' : '-';
    return flags;
}

std::string Describe(sAudioSource source)
{
    // Written as "type/number", so the right half of the third stereo aux reads "15/5". A failed
    // comparison then prints something readable instead of raw bytes of the struct.
    return std::to_string(int(source.mSourceType)) + "/" + std::to_string(source.mSourceNumber);
}
} // namespace FXBackPanelTest

using namespace FXBackPanelTest;

class FXBackPanel : public cFXPanelWorldFixture
{
protected:
    void SetUp() override
    {
        // The counts go in ahead of the base SetUp. They bound the numbers the tests may use: the
        // change check patches mono group number 5, which needs six groups because numbers start
        // at 0.
        mConfiguration.mMixer.mNumberOfMonoGroups = 6;
        mConfiguration.mMixer.mNumberOfStereoGroups = 2;
        mConfiguration.mMixer.mNumberOfMonoAuxes = 4;
        mConfiguration.mMixer.mNumberOfStereoAuxes = 2;
        mConfiguration.mMixer.mNumberOfMonoMatrices = 2;
        mConfiguration.mMixer.mNumberOfStereoMatrices = 1;
        cFXPanelWorldFixture::SetUp();
    }
    void TearDown() override
    {
        // The panels were constructed with the form and the context of the world, so they have to
        // go while both still exist. Swapping these two lines would destroy panels after the
        // things they refer to.
        mPanels.clear();
        cFXPanelWorldFixture::TearDown();
    }
    cFXUniversalBackPanel& Make(int unit = 2)
    {
        // The vector owns the panels. A reference returned earlier stays valid when a later call
        // grows the vector, because only the pointers move, but it dangles after mPanels.clear().
        mPanels.push_back(std::make_unique<cFXUniversalBackPanel>(mForm.get(), Unit(unit), Context()));
        Flush();
        return *mPanels.back();
    }
    // The numbers reach their value boxes through the pump and back.
    void Flush()
    {
        // One round carries a number out and the second brings the reply back. With a single round
        // a test could read the panel half updated.
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    }
    void Choose(cListSelectionWidget* list, int index)
    {
        // Selects in code instead of by touch, then waits until the panel has reacted, so that the
        // caller can read visibility and button states straight away.
        list->SetCurrentIndex(index);
        Flush();
    }
    void Number(cUserControlDataRepresenter* representer, UWORD value)
    {
        // Sets the number at the representer, the same object Shown() reads, and lets Flush carry
        // it on to the value box.
        representer->SetSelectedData(value);
        Flush();
    }
    void Press(cSwitchWidget* button)
    {
        // Emits the signal itself, which passes by mouse handling and the enabled state. A
        // disabled Apply would therefore still act here, so tests that care about the enabled
        // state compare Buttons() separately.
        emit button->Released();
        Flush();
    }
    void Toggle(cSwitchWidget* button, UBYTE state)
    {
        button->SetState(state);
        Flush();
    }
    std::pair<std::string, std::string> Inputs(int unit) const
    {
        // Receive points 0 and 1 are the unit's inputs 1 and 2. A mono source on both gives an
        // equal pair such as "8/10" and "8/10", a stereo one gives neighbours such as "15/0" and
        // "15/1".
        return {Describe(SourceOf(Unit(unit)->GetAudioReceivePoint(0))),
                Describe(SourceOf(Unit(unit)->GetAudioReceivePoint(1)))};
    }

    std::vector<std::unique_ptr<cFXUniversalBackPanel>> mPanels;
};

TEST_F(FXBackPanel, ThePanelIsNamedSizedAndShowsThePresentPatchOfItsUnit)
{
    // Done before the panel is made, so the panel's very first reading of the unit already finds
    // nothing patched.
    PatchInputs(Unit(2), nullptr, nullptr);
    cFXUniversalBackPanel& panel = Make(2);
    // The name counts units from 1: the unit with index 2 is called 3.
    EXPECT_EQ(QStringLiteral("FXControlUnitBackPanelBase: 3"), panel.objectName());
    EXPECT_EQ(QStringLiteral("FXBackPanel"), panel.mHelpKey);
    EXPECT_EQ(cFXGUIIdentity::GetFXSize(), panel.size());
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));

    // Unpatched: "Unassigned", both kinds of controls hidden, nothing to do.
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED, Shown(panel).mPatchingType);
    EXPECT_FALSE(panel.mInsertFXChannelTypeList->isVisibleTo(&panel));
    EXPECT_FALSE(panel.mSystemFXChannelTypeList->isVisibleTo(&panel));
    EXPECT_EQ("-- --", Buttons(panel));

    // The insert B send of input channel 5.
    cChannel* input5 = Channel(eChannelStripInput, 5);
    // The same send point feeds both inputs. That is one mono channel on both sides, which the
    // panel must not take for dual mono, hence the switch state 0 expected below.
    PatchInputs(Unit(2), input5->GetInsertSendPoint(cChannel::INSERT_POINT_B),
                input5->GetInsertSendPoint(cChannel::INSERT_POINT_B));
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_INSERT, Shown(panel).mPatchingType);
    EXPECT_EQ(1, Shown(panel).mInsertIndex);
    EXPECT_EQ(5, Shown(panel).mInsertNumber);
    EXPECT_TRUE(panel.mDualMonoSwitch->isVisibleTo(&panel));
    EXPECT_EQ(0u, panel.mDualMonoSwitch->GetStateProperty());

    // The right side of stereo aux 2 (source (15, 5)) on input 1.
    PatchInputs(Unit(2), Send(eAudioSourceStereoAuxOutput, 5), Send(eAudioSourceStereoAuxOutput, 5));
    // Stereo sources are numbered by side, two to a channel: 5 / 2 gives channel number 2, and the
    // remainder 1 marks the right side. The panel shows the channel, so the side does not appear
    // in the number.
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN, Shown(panel).mPatchingType);
    EXPECT_EQ(4, Shown(panel).mSystemIndex);
    EXPECT_EQ(2, Shown(panel).mSystemNumber);
    EXPECT_TRUE(panel.mViewOutputsSwitch->isVisibleTo(&panel));

    // Its own FX send bus: the first entry, no number, caption or description.
    PatchInputs(Unit(2), Send(eAudioSourceFXSend, 2), Send(eAudioSourceFXSend, 2));
    // Send number 2 belongs to the unit with index 2. The bus entry is fixed by the unit, so there
    // is no channel left to choose and the number controls are hidden.
    EXPECT_EQ(0, Shown(panel).mSystemIndex);
    EXPECT_FALSE(panel.mSystemFXChannelNumber->isVisibleTo(&panel));
    EXPECT_FALSE(panel.mSystemFXChannelNumberLabel->isVisibleTo(&panel));
    EXPECT_FALSE(panel.mSystemFXInputDescription->isVisibleTo(&panel));
    EXPECT_EQ("-- --", Buttons(panel));
}

// Names are listened to for the channels a unit is patched to, and only
// for them: an unpatched unit's panel neither starts nor, when it goes,
// stops listening for a channel that is not there.
TEST_F(FXBackPanel, AnUnpatchedSideListensToNoNames_FromTheFirstCheckToThePanelsEnd)
{
    // Capturing starts before the panel exists, so that messages from its construction and first
    // change check are included.
    cTraceCapture trace;
    PatchInputs(Unit(2), nullptr, nullptr);
    Make(2);
    // Patching and unpatching once makes the panel take up a channel and let it go again, which
    // covers the change from a real channel to none as well as the unpatched start.
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 1), Send(eAudioSourceMonoGroupOutput, 1));
    PatchInputs(Unit(2), nullptr, nullptr);
    Flush();
    // The panel is destroyed before the trace is examined, because its destructor is one of the
    // places that must not ask for a channel that isn't there.
    mPanels.clear();
    EXPECT_FALSE(trace.Contains("Unhandled channel strip type")) << trace.Printed();
    // The colour reader's own spelling.
    EXPECT_FALSE(trace.Contains("Unhandeled channel strip type")) << trace.Printed();
}

// The panel's three lists, entry by entry, and its fixed captions and labels.
TEST_F(FXBackPanel, ListsCaptionsAndLabelsReadTheirTexts)
{
    PatchInputs(Unit(2), nullptr, nullptr);
    cFXUniversalBackPanel& panel = Make(2);
    // The text can be read here only for the selected item, so each entry is selected in turn. The
    // list is left on its last entry, and whatever the panel does on a selection happens for every
    // step.
    const auto entries = [&](cListSelectionWidget* list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->Count(); ++i)
        {
            Choose(list, i);
            texts.push_back(list->GetSelectedItemText().toStdString());
        }
        return texts;
    };
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    EXPECT_EQ((std::vector<std::string>{"Input Ins A", "Input Ins B", "Mono Group", "Stereo Group", "Mono Aux",
                                        "Stereo Aux", "Main", "Mono Matrix", "Stereo Matrix"}),
              entries(panel.mInsertFXChannelTypeList));
    EXPECT_EQ(QStringLiteral("Channel Number"), panel.mInsertFXChannelNumberLabel->GetText());
    EXPECT_EQ(QStringLiteral("Dual Mono"), panel.mDualMonoSwitch->GetLabelText());
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
    // The first entry depends on the unit. Index 2 lies among the eight mono FX sends, so it reads
    // "Mono FX3 Bus", while index 11 in a later test reads "Stereo FX12 Bus".
    EXPECT_EQ((std::vector<std::string>{"Mono FX3 Bus", "Mono Group", "Stereo Group", "Mono Aux", "Stereo Aux", "Main",
                                        "Mono Matrix", "Stereo Matrix", "Direct Output"}),
              entries(panel.mSystemFXChannelTypeList));
    EXPECT_EQ(QStringLiteral("Channel Number"), panel.mSystemFXChannelNumberLabel->GetText());
    EXPECT_EQ(QStringLiteral("Patch From"), panel.mPatchFromLabel->GetText());
    EXPECT_EQ(QStringLiteral("Configuration changed, please press Apply"), panel.mConfigurationChangedText->GetText());
    EXPECT_EQ(QStringLiteral("Output Targets"), panel.mOutputTargetsTitle->GetText());
    EXPECT_EQ(QStringLiteral("Apply"), panel.mApplyButton->GetLabelText());
    EXPECT_EQ(QStringLiteral("Cancel"), panel.mCancelButton->GetLabelText());
    EXPECT_EQ(QStringLiteral("Unassign"), panel.mUnassignOutputsButton->GetLabelText());
    EXPECT_EQ(QStringLiteral("View Outputs"), panel.mViewOutputsSwitch->GetLabelText());
    // The patching type list is walked last, since every step in it switches the panel to another
    // patching type and would disturb checks that rely on the type chosen before.
    EXPECT_EQ((std::vector<std::string>{"Unassigned", "Insert", "Mix->Return"}), entries(panel.mPatchingTypeList));
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED);
}

// The question "Unassign" asks: its title, two lines naming the unit, and
// "Yes" (positive) before "No" (negative).
// The entries of the three lists' list boxes: selected, normal, touched and
// inactive styles in that order.
TEST_F(FXBackPanel, TheListsEntriesUseTheFourListStyles)
{
    PatchInputs(Unit(2), nullptr, nullptr);
    cFXUniversalBackPanel& panel = Make(2);
    // The font manager's own object is fetched, because the styles are compared with it by pointer
    // further down. An equal font held in another object would not pass.
    const sFont* arial12 = cProjectFontManager::ArialFont(cFontManager::Instance(), 12, false);
    ASSERT_NE(arial12, nullptr);
    EXPECT_EQ(arial12->mFont.family(), QStringLiteral("Arial"));
    const struct
    {
        const char* name;
        cListSelectionWidget* list;
    } lists[] = {
        {"patching type", panel.mPatchingTypeList},
        {"system FX channel type", panel.mSystemFXChannelTypeList},
        {"insert FX channel type", panel.mInsertFXChannelTypeList},
    };
    for (const auto& l : lists)
    {
        const cListboxWidget* box = l.list->GetUserControl();
        ASSERT_NE(box, nullptr) << l.name;
        const struct
        {
            const char* which;
            // The style is held by reference, so the table describes the list box's own styles at
            // the time of the checks.
            const sFontStyle& style;
            const sFont* font;
            QColor colour;
        } styles[] = {
            {"selected", box->GetSelectedFontStyle(), arial12, QColor(29, 29, 29)},
            {"normal", box->GetNormalFontStyle(), arial12, QColor(209, 211, 212)},
            {"touched", box->GetTouchedFontStyle(), arial12, QColor(29, 29, 29)},
            {"inactive", box->GetInactiveFontStyle(), nullptr, QColor(255, 0, 0)},
        };
        for (const auto& s : styles)
        {
            // Compares addresses. For the inactive style the expected font is null, so a font set
            // there would fail as well.
            EXPECT_EQ(s.style.mFont, s.font) << l.name << " " << s.which;
            // This has to stop the test, because the next line dereferences the colour pointer.
            ASSERT_NE(s.style.mColour, nullptr) << l.name << " " << s.which;
            EXPECT_EQ(*s.style.mColour, s.colour) << l.name << " " << s.which;
        }
    }
}

TEST_F(FXBackPanel, TheUnassignQuestionNamesItsUnit)
{
    // The holder the FX screen hands its panels: the question stands in its layer.
    cFormHolder holder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(1024, 768));
    cFXUniversalBackPanel& panel = Make(2);
    // The popup's layer is supplied by the holder, so it is handed over before the popup is read
    // and its buttons are pressed.
    panel.SetFormHolder(&holder);
    cPopupMessage* popup = panel.mUnassignOutputsPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(QStringLiteral("Unassign Outputs?"), PopupTexts::Title(popup));
    EXPECT_EQ((QStringList{"Unassign all outputs from FX Unit 3.", "Continue?"}), PopupTexts::Lines(popup));
    EXPECT_EQ((QStringList{"Yes", "No"}), PopupTexts::ButtonLabels(popup));
    const QList<cSwitchWidget*> buttons = PopupTexts::Buttons(popup);
    ASSERT_EQ(2, buttons.size());
    // "No" is second in the row and must give the negative result; "Yes" is first and must give
    // the positive one. Checking both catches labels and results that were swapped against each
    // other.
    EXPECT_EQ(std::vector<eMessageResult>{MESSAGE_RESULT_NEGATIVE_ACTION}, PopupTexts::Press(popup, buttons[1]));
    EXPECT_EQ(std::vector<eMessageResult>{MESSAGE_RESULT_POSITIVE_ACTION}, PopupTexts::Press(popup, buttons[0]));
    // The holder is a local variable and is destroyed at the end of this body, before TearDown
    // runs. The panel was given its address, so it must be destroyed here, while the holder is
    // still alive.
    mPanels.clear();
}

TEST_F(FXBackPanel, APatchingTypeAlwaysStartsAtItsFirstEntry)
{
    cFXUniversalBackPanel& panel = Make();
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    // Entry 4 is chosen only to leave the insert list away from its start. After the trip through
    // "Mix->Return" it must read entry 0 again, which shows that the old position is not kept.
    Choose(panel.mInsertFXChannelTypeList, 4);
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
    EXPECT_EQ(0, Shown(panel).mSystemIndex);
    EXPECT_FALSE(panel.mInsertFXChannelTypeList->isVisibleTo(&panel));
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    EXPECT_EQ(0, Shown(panel).mInsertIndex);
    EXPECT_EQ(QStringLiteral("Input Ins A"), panel.mInsertFXChannelTypeList->GetSelectedItemText());
}

TEST_F(FXBackPanel, TheFXSendBusEntryFollowsTheMixerConfiguration_AnUnavailableBusCannotBeApplied)
{
    // 8 mono and 4 stereo FX sends: unit 12 has the fourth stereo one.
    PatchInputs(Unit(11), nullptr, nullptr);
    // Unit index 11 less the 8 mono sends gives 3, the fourth stereo send. It exists with four
    // stereo sends but not with two, when only indices 0 to 9 have a bus.
    cFXUniversalBackPanel& panel = Make(11);
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
    EXPECT_EQ(QStringLiteral("Stereo FX12 Bus"), panel.mSystemFXChannelTypeList->GetSelectedItemText());
    EXPECT_EQ("AC --", Buttons(panel));

    mConfiguration.mMixer.mNumberOfStereoFXSends = 2;
    // Changing the count alone tells nobody. This call announces the new configuration, and the
    // list is rebuilt in response.
    mHolder->NewMixerConfiguration();
    Pump();
    Settle();
    // Rebuilt and synchronised again: the unit is unpatched.
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED, Shown(panel).mPatchingType);
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
    EXPECT_EQ(QStringLiteral("Bus Unavailable"), panel.mSystemFXChannelTypeList->GetSelectedItemText());
    // The unavailable bus keeps its place in the list under another text. The other entries
    // therefore keep their positions, which the panel and these tests use to identify the channel
    // type.
    EXPECT_EQ(9, panel.mSystemFXChannelTypeList->Count());
    // A bus the configuration lacks is no proposal to apply.
    EXPECT_EQ("-C x-", Buttons(panel));
}

TEST_F(FXBackPanel, DualMonoCopiesTheNumbers_StereoTypesHideIt)
{
    cFXUniversalBackPanel& panel = Make();
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Number(panel.mInsertFXChannelNumberRepresenter, 7);
    // Switching dual mono on copies the single number into both boxes, so 7 appears left and
    // right. Numbers meant for the two sides must be entered after this step or they are
    // overwritten.
    Toggle(panel.mDualMonoSwitch, 1);
    EXPECT_EQ(7, panel.mInsertFXDualMonoLeftChannelNumberRepresenter->GetSelectedData());
    EXPECT_EQ(7, panel.mInsertFXDualMonoRightChannelNumberRepresenter->GetSelectedData());
    EXPECT_FALSE(panel.mInsertFXChannelNumber->isVisibleTo(&panel));
    EXPECT_TRUE(panel.mInsertFXDualMonoRightChannelNumber->isVisibleTo(&panel));

    Number(panel.mInsertFXDualMonoLeftChannelNumberRepresenter, 3);
    Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, 9);
    // Back in single mode the left number survives: with 3 on the left and 9 on the right, the
    // single box reads 3.
    Toggle(panel.mDualMonoSwitch, 0);
    EXPECT_EQ(3, panel.mInsertFXChannelNumberRepresenter->GetSelectedData());

    // The stereo group entry hides dual mono even while the switch is on.
    Toggle(panel.mDualMonoSwitch, 1);
    Choose(panel.mInsertFXChannelTypeList, 3);
    EXPECT_FALSE(panel.mDualMonoSwitch->isVisibleTo(&panel));
    EXPECT_FALSE(panel.mInsertFXDualMonoRightChannelNumber->isVisibleTo(&panel));
    EXPECT_TRUE(panel.mInsertFXChannelNumber->isVisibleTo(&panel));
    // Returning to a mono type brings the dual mono boxes back without touching the switch. The
    // stereo entry only hid them and left the switch's state alone.
    Choose(panel.mInsertFXChannelTypeList, 2);
    EXPECT_TRUE(panel.mDualMonoSwitch->isVisibleTo(&panel));
    EXPECT_TRUE(panel.mInsertFXDualMonoRightChannelNumber->isVisibleTo(&panel));
}

TEST_F(FXBackPanel, TheChangeCheckComparesTheProposalWithThePresentPatch)
{
    cFXUniversalBackPanel& panel = Make();
    // Reads both keys from the panel at each call, so the same function serves all the cases of
    // the table.
    const auto keys = [&panel] {
        return std::make_pair(panel.GetInsertFXLeftChannelKey(), panel.GetInsertFXRightChannelKey());
    };
    using tKeys = std::pair<sChannelStripKey, sChannelStripKey>;

    // "Unassigned" with only input 2 still patched: Apply repairs it.
    PatchInputs(Unit(2), nullptr, Send(eAudioSourceMonoAuxOutput, 1));
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED, Shown(panel).mPatchingType);
    // The lists follow input 1, which is empty, and so show "Unassigned". Input 2 disagrees with
    // that, so Apply has work to do, while Cancel stays off because the lists already show what
    // the sync gives.
    EXPECT_EQ("A- x-", Buttons(panel));
    PatchInputs(Unit(2), nullptr, nullptr);

    struct sInsertCase
    {
        const char* mWhat;
        int mEntry;
        bool mDualMono;
        UWORD mNumber;
        UWORD mRight;
        tKeys mKeys;
    };
    // Channels 6 and 7 are a linked pair, so choosing either one proposes 6 on the left and 7 on
    // the right. A single mono group or a stereo aux has the same key on both sides, because one
    // strip serves both.
    const sInsertCase cases[] = {
        {"mono group alone", 2, false, 3, 0, {{eChannelStripMonoGroup, 3}, {eChannelStripMonoGroup, 3}}},
        {"mono groups in dual mono", 2, true, 3, 4, {{eChannelStripMonoGroup, 3}, {eChannelStripMonoGroup, 4}}},
        {"linked input, left", 0, false, 6, 0, {{eChannelStripInput, 6}, {eChannelStripInput, 7}}},
        {"linked input, right", 0, false, 7, 0, {{eChannelStripInput, 6}, {eChannelStripInput, 7}}},
        {"stereo aux", 5, false, 1, 0, {{eChannelStripStereoAux, 1}, {eChannelStripStereoAux, 1}}},
    };
    for (const sInsertCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
        Choose(panel.mInsertFXChannelTypeList, c.mEntry);
        // The switch is set before the numbers, since turning it on copies the single number into
        // both boxes. Entered the other way round, 3 and 4 would be replaced by that number.
        Toggle(panel.mDualMonoSwitch, c.mDualMono ? 1 : 0);
        if (c.mDualMono)
        {
            Number(panel.mInsertFXDualMonoLeftChannelNumberRepresenter, c.mNumber);
            Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, c.mRight);
        }
        else
            Number(panel.mInsertFXChannelNumberRepresenter, c.mNumber);
        const tKeys shown = keys();
        // Compared with == inside EXPECT_TRUE, with type and number streamed by hand, so that a
        // failure names the key it found.
        EXPECT_TRUE(shown.first == c.mKeys.first) << int(shown.first.mType) << "/" << int(shown.first.mNumber);
        EXPECT_TRUE(shown.second == c.mKeys.second) << int(shown.second.mType) << "/" << int(shown.second.mNumber);
        EXPECT_EQ("AC --", Buttons(panel));
        // Goes back to "Unassigned" so that the next case starts from the first entry again. The
        // unit stays unpatched throughout the loop, which is why every proposal enables both Apply
        // and Cancel.
        Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED);
    }
    // The stereo aux insert proposes (24, 2) and (24, 3).
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Choose(panel.mInsertFXChannelTypeList, 5);
    Number(panel.mInsertFXChannelNumberRepresenter, 1);
    // Stereo aux number 1 covers sources 1 * 2 = 2 on the left and 3 on the right, and this call
    // returns the left one.
    EXPECT_EQ("24/2", Describe(panel.GetSelectedInsertFXAudioSource(false, true)));

    // "Mix->Return" to mono group 4 with input 2 on group 5: apply to fix it.
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 4), Send(eAudioSourceMonoGroupOutput, 5));
    // Entry 1 is the mono group type. The lists are taken from input 1, and the group 5 on input 2
    // shows up only as a difference that Apply can settle.
    EXPECT_EQ(1, Shown(panel).mSystemIndex);
    EXPECT_TRUE(panel.mConfigurationChangedText->isVisibleTo(&panel));
    EXPECT_EQ("A- x-", Buttons(panel));

    // Left side of a stereo group beside a mono aux: the present patch is
    // faulty; the proposal equal to it leaves both buttons off.
    PatchInputs(Unit(2), Send(eAudioSourceStereoGroupOutput, 0), Send(eAudioSourceMonoAuxOutput, 0));
    // Here the crosses of both buttons show, although Apply remains enabled: input 1 has the left
    // half of a stereo group while input 2 has something unrelated instead of the right half.
    EXPECT_EQ("A- xx", Buttons(panel));

    // The patch equal to the proposal after a sync: both off.
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 2), Send(eAudioSourceMonoGroupOutput, 2));
    EXPECT_EQ("-- --", Buttons(panel));
    EXPECT_FALSE(panel.mConfigurationChangedText->isVisibleTo(&panel));

    // A configuration change leaves two groups; group 4 is proposed.
    mConfiguration.mMixer.mNumberOfMonoGroups = 2;
    // The new count was not announced, so the lists are not rebuilt and the panel notices it in
    // the check this number sets off. With two groups only numbers 0 and 1 exist, so number 3 is
    // unavailable.
    Number(panel.mSystemFXChannelNumberRepresenter, 3);
    EXPECT_EQ(QStringLiteral("Unavailable"), panel.mSystemFXInputDescription->GetText());
    EXPECT_EQ("-C x-", Buttons(panel));
}

TEST_F(FXBackPanel, BothInsertDescriptionsAreRefreshed_EvenWhenTheLeftChannelIsUnavailable)
{
    cFXUniversalBackPanel& panel = Make();
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Choose(panel.mInsertFXChannelTypeList, 2);
    Toggle(panel.mDualMonoSwitch, 1);
    Number(panel.mInsertFXDualMonoLeftChannelNumberRepresenter, 4);
    Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, 1);
    cUINameColourManager* names = mHolder->GetUINameColourManager();
    EXPECT_EQ(names->GetName(eChannelStripMonoGroup, 1), panel.mInsertFXInputRightDescription->GetText());
    // Group 5 (number 4) leaves the configuration; the right one changes to 2.
    mConfiguration.mMixer.mNumberOfMonoGroups = 4;
    // Only the right number changes, yet the left description must change too. Four groups leave
    // numbers 0 to 3, so 4 on the left has vanished while 2 on the right is fine. Stopping at the
    // first unavailable side would leave the right name outdated.
    Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, 2);
    EXPECT_EQ(QStringLiteral("Unavailable"), panel.mInsertFXInputLeftDescription->GetText());
    EXPECT_EQ(names->GetName(eChannelStripMonoGroup, 2), panel.mInsertFXInputRightDescription->GetText());
    EXPECT_EQ("-C x-", Buttons(panel));
}

TEST_F(FXBackPanel, ARenameReachesTheDescriptionOnTheGUIThreadOnly)
{
    cFXUniversalBackPanel& panel = Make();
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 1), Send(eAudioSourceMonoGroupOutput, 1));
    const sChannelStripKey group(eChannelStripMonoGroup, 1);
    // A precondition: the panel must be on exactly this group, or the rename below would not
    // concern it and the later checks would prove nothing.
    ASSERT_TRUE(panel.GetSystemFXChannelKey() == group);
    cUINameColourManager* names = mHolder->GetUINameColourManager();
    EXPECT_TRUE(names->GetNameListeners(group).contains(&panel));
    // Kept so that the text can be compared after the worker has finished but before any event is
    // processed.
    const QString before = panel.mSystemFXInputDescription->GetText();

    // Renamed and told on a worker thread: nothing of the panel is touched there.
    std::thread worker([&panel, names, group] {
        names->SetName(group, QStringLiteral("Drums"));
        // Calls the listener directly from the worker, as a rename from another thread would. The
        // panel may only queue the update here, because Qt widgets must not be touched outside the
        // GUI thread.
        panel.NameChanged(group, QStringLiteral("Drums"));
    });
    worker.join();
    // join() runs no events on this thread, so a changed text at this point could only have been
    // written by the worker itself.
    EXPECT_EQ(before, panel.mSystemFXInputDescription->GetText());
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return panel.mSystemFXInputDescription->GetText() == QStringLiteral("Drums");
    }));

    // A panel gone before the queued call is not touched.
    std::thread late([&panel, group] { panel.NameChanged(group, QStringLiteral("Late")); });
    // Joining first makes sure the call has been made before the panel is destroyed. Settle() then
    // gives anything still queued the chance to run against a panel that no longer exists.
    late.join();
    // The conversion to the listener base is done while the panel still lives. Afterwards the
    // pointer serves only as an address to look for in the listener list and is never
    // dereferenced.
    const cNameChangeListener* gone = &panel;
    mPanels.clear();
    Settle();
    EXPECT_FALSE(names->GetNameListeners(group).contains(const_cast<cNameChangeListener*>(gone)));
}

TEST_F(FXBackPanel, ApplyPatchesThroughTheModel)
{
    cFXUniversalBackPanel& panel = Make();
    // Insert A of mono input channel 10, no dual mono: a standard insert.
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Number(panel.mInsertFXChannelNumberRepresenter, 10);
    Press(panel.mApplyButton);
    EXPECT_EQ(std::make_pair(std::string("8/10"), std::string("8/10")), Inputs(2));
    // An insert is a loop: the channel's insert send feeds the unit, and the unit's output feeds
    // the insert return of the same channel. Checking the inputs alone would miss the second half.
    EXPECT_EQ(Unit(2)->GetAudioSendPoint(0),
              Channel(eChannelStripInput, 10)->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint());
    // After Apply the panel has synchronised with the new patch, so proposal and patch are equal
    // and there is nothing left to apply or cancel.
    EXPECT_EQ("-- --", Buttons(panel));

    // Mono groups 3 and 4 in dual mono.
    Choose(panel.mInsertFXChannelTypeList, 2);
    // The panel is still on "Insert" after the previous Apply, so only the entry, the switch and
    // the numbers need setting, in that order because the switch overwrites both numbers.
    Toggle(panel.mDualMonoSwitch, 1);
    Number(panel.mInsertFXDualMonoLeftChannelNumberRepresenter, 3);
    Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, 4);
    Press(panel.mApplyButton);
    EXPECT_EQ(std::make_pair(std::string("21/3"), std::string("21/4")), Inputs(2));
    EXPECT_TRUE(Unit(2)->IsFXDualMonoInsert());

    // An input entry with dual mono on whose left number is half of a linked
    // pair: a standard insert of that channel, the right number ignored.
    Choose(panel.mInsertFXChannelTypeList, 0);
    Toggle(panel.mDualMonoSwitch, 1);
    Number(panel.mInsertFXDualMonoLeftChannelNumberRepresenter, 6);
    Number(panel.mInsertFXDualMonoRightChannelNumberRepresenter, 2);
    Press(panel.mApplyButton);
    // Input 6 brings its linked partner 7 to input 2, unlike the unlinked channel 10 above, which
    // went to both inputs. The 2 entered on the right appears nowhere.
    EXPECT_EQ(std::make_pair(std::string("8/6"), std::string("8/7")), Inputs(2));

    // "Mix->Return" after the insert: the insert return is freed in the same step.
    cAudioReceivePoint* insertReturn = Channel(eChannelStripInput, 6)->GetInsertReturnPoint(cChannel::INSERT_POINT_A);
    // Establishes that the unit really feeds this insert return now. Without it the check after
    // the next Apply could pass although nothing had been freed.
    ASSERT_EQ(Unit(2)->GetAudioSendPoint(0), insertReturn->GetSendPoint());
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
    Choose(panel.mSystemFXChannelTypeList, 4);
    Number(panel.mSystemFXChannelNumberRepresenter, 0);
    Press(panel.mApplyButton);
    // Stereo aux number 0 covers sources 0 and 1, so its left half goes to input 1 and its right
    // half to input 2.
    EXPECT_EQ(std::make_pair(std::string("15/0"), std::string("15/1")), Inputs(2));
    EXPECT_NE(Unit(2)->GetAudioSendPoint(0), insertReturn->GetSendPoint());
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN, Shown(panel).mPatchingType);

    // Its FX send bus.
    Choose(panel.mSystemFXChannelTypeList, 0);
    // The bus entry takes its number from the unit, index 2, and not from the number box, which is
    // hidden for this entry.
    Press(panel.mApplyButton);
    EXPECT_EQ(std::make_pair(std::string("29/2"), std::string("29/2")), Inputs(2));

    // "Unassigned".
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_UNASSIGNED);
    Press(panel.mApplyButton);
    EXPECT_EQ(std::make_pair(std::string("20/0"), std::string("20/0")), Inputs(2));
    // Unpatched, it feeds its FX return again.
    EXPECT_EQ(eAudioTargetFXReturnSource, Unit(2)->GetAudioTargetForFirstAudioSendPoint().mTargetType);
    EXPECT_EQ("-- --", Buttons(panel));
}

TEST_F(FXBackPanel, AMixReturnOfAnUnexpectedSourceIsRefusedBeforeAnythingIsUnpatched)
{
    cFXUniversalBackPanel& panel = Make();
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 1), Send(eAudioSourceMonoGroupOutput, 1));
    // A list without entries proposes no source (type 20).
    panel.mSystemFXChannelTypeList->RemoveAndDeleteAllItems();
    // Capturing begins only now, so the message found below comes from pressing Apply and not from
    // emptying the list.
    cTraceCapture trace;
    // Press() works whatever state the button is in, so this reaches the refusal inside Apply even
    // if the panel has disabled it.
    Press(panel.mApplyButton);
    EXPECT_TRUE(trace.Contains("Unhandled eAudioSourceType 20"));
    // The old patch is still in place on both inputs. Had Apply unpatched first and looked at the
    // source afterwards, the unit would have ended up with nothing.
    EXPECT_EQ(std::make_pair(std::string("12/1"), std::string("12/1")), Inputs(2));
}

TEST_F(FXBackPanel, UnassigningTheOutputsAsksFirst_TheOutputsViewListsTheTargets)
{
    cFXUniversalBackPanel& panel = Make();
    PatchInputs(Unit(2), Send(eAudioSourceMonoGroupOutput, 1), Send(eAudioSourceMonoGroupOutput, 1));
    // Output 1 feeds unit 6 as well.
    PatchInputs(Unit(5), Unit(2)->GetAudioSendPoint(0), Unit(2)->GetAudioSendPoint(0));
    // Makes sure there is a target besides the unit's own return, so that the "No" and "Yes"
    // answers below have something visible to keep or remove.
    ASSERT_EQ(Unit(2)->GetAudioSendPoint(0), Unit(5)->GetAudioReceivePoint(0)->GetSendPoint());
    Toggle(panel.mViewOutputsSwitch, 1);
    EXPECT_TRUE(panel.mOutputsOverlay->isVisibleTo(&panel));
    // Compared with the model's own description instead of a fixed text, so the check is about the
    // view following the model and not about the wording.
    EXPECT_EQ(Unit(2)->GetAudioSendPoint(0)->GetConcatenatedReceivePointDescriptions(),
              panel.mOutputTargets[0]->GetText());
    // Scrolled sideways, opened again: back at the left edge.
    panel.mOutputsScrollArea->horizontalScrollBar()->setValue(300);
    // Closing and opening again is what must reset the scroll position. The target texts are far
    // wider than the scroll area, so the view could really have been moved.
    Toggle(panel.mViewOutputsSwitch, 0);
    EXPECT_FALSE(panel.mOutputsOverlay->isVisibleTo(&panel));
    Toggle(panel.mViewOutputsSwitch, 1);
    EXPECT_EQ(0, panel.mOutputsScrollArea->horizontalScrollBar()->value());

    // "No" keeps them; "Yes" unpatches every target of both outputs.
    panel.ActionPopupResult(panel.mUnassignOutputsPopup, MESSAGE_RESULT_NEGATIVE_ACTION);
    // The answer was handed to the panel directly, with the popup given as the sender to tell
    // which question it belongs to. Nothing has to be opened on screen for that.
    Flush();
    EXPECT_EQ(Unit(2)->GetAudioSendPoint(0), Unit(5)->GetAudioReceivePoint(0)->GetSendPoint());
    panel.ActionPopupResult(panel.mUnassignOutputsPopup, MESSAGE_RESULT_POSITIVE_ACTION);
    Flush();
    // Both inputs of unit 6 were fed by the same output, so a "Yes" that removed just one target
    // per output would leave one of them patched.
    EXPECT_EQ(eAudioSourceNone, SourceOf(Unit(5)->GetAudioReceivePoint(0)).mSourceType);
    EXPECT_EQ(eAudioSourceNone, SourceOf(Unit(5)->GetAudioReceivePoint(1)).mSourceType);
    // What the outputs feed now (the model gives an unpatched output its FX
    // return again), as the view shows it.
    EXPECT_EQ(Unit(2)->GetAudioSendPoint(0)->GetConcatenatedReceivePointDescriptions(),
              panel.mOutputTargets[0]->GetText());
    // The sync closed the view.
    EXPECT_FALSE(panel.mOutputsOverlay->isVisibleTo(&panel));
}

TEST_F(FXBackPanel, AUserWithoutThePatchbayRightCannotPressAnything)
{
    cFXUniversalBackPanel& panel = Make();
    mForm->show();
    panel.show();
    EXPECT_FALSE(panel.mPermissionOverlay->GetBlockingEnabled());
    // The right is withdrawn while the panel is open, and the overlay must react at once. No
    // Flush() stands between the change and the check.
    mPermissions.Set(eUserPermissionOutputAndFXPatchbay, false);
    EXPECT_TRUE(panel.mPermissionOverlay->GetBlockingEnabled());
    // The overlay has to cover the whole panel, because a control sticking out from under it could
    // still be pressed.
    EXPECT_EQ(panel.rect(), panel.mPermissionOverlay->geometry());
    mPermissions.Set(eUserPermissionOutputAndFXPatchbay, true);
    EXPECT_FALSE(panel.mPermissionOverlay->GetBlockingEnabled());
}

namespace FXBackPanelTest
{
// The first program of a unit type; IFX_NUM_PROG_TYPES when none has it.
eIFXDSPProgType ProgramOf(eFXUnitType type)
{
    // Several programs may share a unit type, and the lowest one wins. Callers must test for the
    // end value IFX_NUM_PROG_TYPES before recalling, since it is not a program.
    for (int program = 0; program < IFX_MUTE_PROG; ++program)
        if (cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mUnitType == type)
            return eIFXDSPProgType(program);
    return IFX_NUM_PROG_TYPES;
}
} // namespace FXBackPanelTest

// Program changes come through the engine's FX managers.
class FXBackPanelLooks : public FXBackPanel
{
protected:
    void SetUp() override
    {
        // Set before the chain of SetUp calls, because the world is built at its end, in
        // cFXPanelWorldFixture::SetUp(), after FXBackPanel::SetUp() has filled in the counts.
        mWithEngine = true;
        FXBackPanel::SetUp();
    }
};

// Each effect's two rear pictures and its two text styles, type by type.
TEST_F(FXBackPanelLooks, EveryEffectsRearPicturesAndStyles_AreItsOwn)
{
    cFXUniversalBackPanel& panel = Make(2);
    cFXImages* images = mHolder->GetFXImages();
    cFXGUIFontManager* f = cFXGUIFontManager::Instance();
    using tGetter = QImage (cFXImages::*)();
    const struct
    {
        int type;
        // Pointers to the two getters of one look. The macro below builds both names from one
        // word: FX_REAR(Echo) gives GetEchoBackpanelSystemFXBackground and
        // GetEchoBackpanelInsertFXBackground.
        tGetter system, insert;
        // The styles don't always go by the effect's name. Types 31 and 34 have pictures of their
        // own but share the delay's styles, and type 35 uses the delay's label style in both
        // roles.
        const sFontStyle *name, *label;
    } rows[] = {
#define FX_REAR(W) &cFXImages::Get##W##BackpanelSystemFXBackground, &cFXImages::Get##W##BackpanelInsertFXBackground
        {1, FX_REAR(TQR1), &f->mTQRNameStyle, &f->mTQRLabelStyle},
        {3, FX_REAR(ModulatorFlanger), &f->mFlangerBackNameStyle, &f->mFlangerLabelStyle},
        {4, FX_REAR(ModulatorChorus), &f->mChorusNameStyle, &f->mChorusLabelStyle},
        {5, FX_REAR(ModulatorDoubler), &f->mDoublerNameStyle, &f->mDoublerLabelStyle},
        {7, FX_REAR(DigitalDelaySubTs), &f->mDelayNameStyle, &f->mDelayLabelStyle},
        {22, FX_REAR(DigitalDelaySubTs), &f->mDelayNameStyle, &f->mDelayLabelStyle},
        {8, FX_REAR(ModulatorSymph), &f->mSymphonicBackNameStyle, &f->mSymphonicLabelStyle},
        {9, FX_REAR(SubHarmonic), &f->mSubHarmonicBackNameStyle, &f->mSubHarmonicNameStyle},
        {10, FX_REAR(GatedVerb), &f->mGatedVerbNameStyle, &f->mGatedVerbLabelStyle},
        {12, FX_REAR(ModulatorPhaser), &f->mPhaserNameStyle, &f->mPhaserLabelStyle},
        {19, FX_REAR(VocalShift), &f->mVocalShiftNameStyle, &f->mVocalShiftLabelStyle},
        {20, FX_REAR(PitchDoubler), &f->mPitchDoublerNameStyle, &f->mPitchDoublerLabelStyle},
        {21, FX_REAR(DeEsser), &f->mDeEsserNameStyle, &f->mDeEsserLabelStyle},
        {23, FX_REAR(RotarySpeaker), &f->mRotatorNameStyle, &f->mRotatorLabelStyle},
        {24, FX_REAR(Transient), &f->mTransientNameStyle, &f->mTransientLabelStyle},
        {25, FX_REAR(DynamicEQ), &f->mDynamicEQNameStyle, &f->mDynamicEQLabelStyle},
        {26, FX_REAR(MultiBCompFour), &f->mMultiBandCompNameStyle, &f->mMultiBandCompLabelStyle},
        {27, FX_REAR(MultiBCompThree), &f->mMultiBandCompNameStyle, &f->mMultiBandCompLabelStyle},
        {29, FX_REAR(Distortion), &f->mDistortionNameStyle, &f->mDistortionLabelStyle},
        {31, FX_REAR(TapeDelay), &f->mDelayNameStyle, &f->mDelayLabelStyle},
        {32, FX_REAR(BucketBrigade), &f->mBucketBrigadeNameStyle, &f->mBucketBrigadeLabelStyle},
        {33, FX_REAR(BeatDelay), &f->mStereoTapDelayNameStyle, &f->mStereoTapDelayLabelStyle},
        {34, FX_REAR(Echo), &f->mDelayNameStyle, &f->mDelayLabelStyle},
        {35, FX_REAR(Dimension), &f->mDelayLabelStyle, &f->mDelayLabelStyle},
#undef FX_REAR
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.type);
        const eIFXDSPProgType program = ProgramOf(eFXUnitType(row.type));
        ASSERT_NE(IFX_NUM_PROG_TYPES, program);
        RecallEngine(2, program, "Rear");
        // Confirms that the recall really changed the unit. Otherwise the comparisons would run
        // against the look of the row before and report a misleading error.
        ASSERT_EQ(row.type, int(Unit(2)->GetSFXUnitType().mUnitType));
        EXPECT_EQ((images->*row.system)(), panel.GetSystemFXBackground());
        EXPECT_EQ((images->*row.insert)(), panel.GetInsertFXBackground());
        // Styles are compared by address, so another effect's style fails even if it looks the
        // same. The pictures above are compared by content.
        EXPECT_EQ(row.name, &panel.GetBackPaneReceivePointNameStyle());
        EXPECT_EQ(row.label, &panel.GetBackPanelTextLabelStyle());
    }
}

TEST_F(FXBackPanelLooks, EachEffectGetsItsRearPicturesAndStyles_AProgramChangeRestylesAtOnce)
{
    cFXUniversalBackPanel& panel = Make(2);
    cFXImages* images = mHolder->GetFXImages();
    cFXGUIFontManager* fonts = cFXGUIFontManager::Instance();
    // Returns false both when no program has the type and when the unit did not end up with it.
    // The loop below skips such types, while the named effects after it require success.
    const auto recall = [&](eFXUnitType type) {
        const eIFXDSPProgType program = ProgramOf(type);
        if (program == IFX_NUM_PROG_TYPES)
            return false;
        RecallEngine(2, program, "Look");
        return Unit(2)->GetSFXUnitType().mUnitType == type;
    };

    // Types without rear pictures: the null unit's in all three roles.
    for (eFXUnitType type :
         {FX_UNIT_EMPTY_RACK, FX_UNIT_DIGITAL_DELAY, FX_UNIT_TREMELO, FX_UNIT_GATED_RESONATOR, FX_UNIT_SPEAKER_MATRIX,
          FX_UNIT_FX_V3_TEST, FX_UNIT_SDRAM_TEST, FX_UNIT_OVERDRIVE, FX_UNIT_CHANNEL_MODEL})
    {
        SCOPED_TRACE(int(type));
        if (!recall(type))
            continue;
        EXPECT_EQ(images->GetNullFXUnitBackground(), panel.GetSystemFXBackground());
        EXPECT_EQ(images->GetNullFXUnitBackground(), panel.GetInsertFXBackground());
        EXPECT_EQ(images->GetNullFXUnitBackground(), panel.GetExpandedIOBackground());
        EXPECT_EQ(&cFontManager::Instance()->mWhite12, &panel.GetBackPaneReceivePointNameStyle());
    }
    // Stereo delay and the two-tap delay share theirs; expanded I/O is the
    // system picture.
    ASSERT_TRUE(recall(FX_UNIT_STEREO_DELAY));
    EXPECT_EQ(images->GetDigitalDelaySubTsBackpanelSystemFXBackground(), panel.GetSystemFXBackground());
    EXPECT_EQ(images->GetDigitalDelaySubTsBackpanelInsertFXBackground(), panel.GetInsertFXBackground());
    EXPECT_EQ(panel.GetSystemFXBackground(), panel.GetExpandedIOBackground());
    EXPECT_EQ(&fonts->mDelayNameStyle, &panel.GetBackPaneReceivePointNameStyle());
    ASSERT_TRUE(recall(FX_UNIT_TWO_TAP_DIGITAL_DELAY));
    EXPECT_EQ(images->GetDigitalDelaySubTsBackpanelInsertFXBackground(), panel.GetInsertFXBackground());
    ASSERT_TRUE(recall(FX_UNIT_STEREO_TAP_DELAY));
    EXPECT_EQ(images->GetBeatDelayBackpanelSystemFXBackground(), panel.GetSystemFXBackground());
    EXPECT_EQ(&fonts->mStereoTapDelayLabelStyle, &panel.GetBackPanelTextLabelStyle());
    ASSERT_TRUE(recall(FX_UNIT_DIMENSION));
    EXPECT_EQ(&fonts->mDelayLabelStyle, &panel.GetBackPaneReceivePointNameStyle());
    EXPECT_EQ(&fonts->mDelayLabelStyle, &panel.GetBackPanelTextLabelStyle());
    ASSERT_TRUE(recall(FX_UNIT_SUB_HARMONIC_SYNTH));
    EXPECT_EQ(&fonts->mSubHarmonicBackNameStyle, &panel.GetBackPaneReceivePointNameStyle());
    EXPECT_EQ(&fonts->mSubHarmonicNameStyle, &panel.GetBackPanelTextLabelStyle());

    // Chorus to echo with the rear view on "Mix->Return": new look, same controls.
    ASSERT_TRUE(recall(FX_UNIT_CHORUS));
    PatchInputs(Unit(2), Send(eAudioSourceMonoAuxOutput, 2), Send(eAudioSourceMonoAuxOutput, 2));
    // Entry 6, "Mono Matrix", is chosen but not applied, while the patch on mono aux would be
    // entry 3. Finding 6 after the program change shows that restyling does not synchronise the
    // controls and lose the user's pending choice.
    Choose(panel.mSystemFXChannelTypeList, 6);
    ASSERT_TRUE(recall(FX_UNIT_ECHO));
    EXPECT_EQ(images->GetEchoBackpanelSystemFXBackground(), panel.GetSystemFXBackground());
    EXPECT_EQ(&fonts->mDelayNameStyle, &panel.GetBackPaneReceivePointNameStyle());
    EXPECT_EQ(cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN, Shown(panel).mPatchingType);
    EXPECT_EQ(6, Shown(panel).mSystemIndex);
}

class FXBackPanelPictures : public FXBackPanelLooks, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    // Goes into the picture names, so that the runs at the two scales don't overwrite each other's
    // files.
    QString Suffix() const { return GetParam() == 1.0 ? QStringLiteral("_1") : QStringLiteral("_1.5"); }
    // Unit 2 running a program of each unit type in turn, the first of each:
    // what to do with it. How many types there were.
    int EachUnitType(const std::function<void(int type)>& look)
    {
        std::set<int> types;
        for (int program = 0; program < IFX_MUTE_PROG; ++program)
        {
            const int type = int(cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mUnitType);
            // insert() reports false in its second member for a type already seen, so later
            // programs of the same type are skipped and each type is looked at once.
            if (!types.insert(type).second)
                continue;
            RecallEngine(2, eIFXDSPProgType(program), "Look");
            SCOPED_TRACE("unit type " + std::to_string(type));
            look(type);
        }
        // Returned so that the caller can check that enough types were covered; a loop that found
        // none would otherwise pass in silence.
        return int(types.size());
    }
    QImage Render(QWidget& widget)
    {
        widget.show();
        Flush();
        QImage image(widget.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents. Filling it gives pixels that the widget fails to
        // paint a fixed colour, which matters for a panel that declares itself opaque and gets no
        // background drawn for it.
        image.fill(Qt::black);
        widget.render(&image);
        return image;
    }
};

TEST_P(FXBackPanelPictures, TheControlsSitOnTheirDesignPlaces_AndEachPatchingTypeIsPictured)
{
    cFXUniversalBackPanel& panel = Make(2);
    // The design size is 790 x 272 at scale 1 and becomes 1185 x 408 at 1.5.
    EXPECT_EQ(QSize(int(std::lround(790 * Scale())), int(std::lround(272 * Scale()))), panel.size());
    struct sPlace
    {
        QWidget* mWidget;
        QRect mDesign;
    };
    // Design coordinates at scale 1, each relative to the parent widget, so the places inside the
    // outputs overlay start near 0 again. Some rectangles occur twice on purpose: the system and
    // insert type lists take turns in one spot, as do the single number and the left dual mono
    // number.
    const sPlace places[] = {
        {panel.mPatchingTypeList, {26, 23, 160, 31}},
        {panel.mReceivePointName, {18, 82, 176, 30}},
        {panel.mApplyButton, {633, 23, 100, 40}},
        {panel.mCancelButton, {633, 70, 100, 40}},
        {panel.mApplyCross, {605, 34, 20, 20}},
        {panel.mCancelCross, {605, 81, 20, 20}},
        {panel.mPatchFromLabel, {221, 55, 120, 30}},
        {panel.mSystemFXChannelTypeList, {221, 80, 164, 31}},
        {panel.mSystemFXChannelNumberLabel, {221, 121, 164, 22}},
        {panel.mSystemFXChannelNumber, {265, 145, 76, 45}},
        {panel.mSystemFXInputDescription, {221, 196, 164, 22}},
        {panel.mUnassignOutputsButton, {441, 153, 110, 30}},
        {panel.mConfigurationChangedText, {229, 234, 340, 33}},
        {panel.mInsertFXChannelTypeList, {221, 80, 164, 31}},
        {panel.mInsertFXChannelNumberLabel, {415, 40, 160, 22}},
        {panel.mInsertFXChannelNumber, {457, 64, 76, 45}},
        {panel.mDualMonoSwitch, {248, 150, 110, 30}},
        {panel.mInsertFXDualMonoLeftChannelNumber, {457, 64, 76, 45}},
        {panel.mInsertFXDualMonoRightChannelNumber, {457, 150, 76, 45}},
        {panel.mInsertFXInputLeftDescription, {415, 115, 160, 22}},
        {panel.mInsertFXInputRightDescription, {415, 201, 160, 22}},
        {panel.mViewOutputsSwitch, {441, 80, 110, 30}},
        {panel.mOutputsOverlay, {100, 0, 300, 272}},
        {panel.mOutputsPanel, {5, 5, 290, 262}},
        {panel.mOutputsScrollArea, {60, 5, 220, 242}},
        {panel.mOutputTargetsTitle, {5, 5, 200, 20}},
        {panel.mOutputLabels[0], {10, 33, 50, 80}},
        {panel.mOutputTargets[0], {0, 28, 1940, 80}},
        {panel.mOutputLabels[1], {10, 118, 50, 80}},
        {panel.mOutputTargets[1], {0, 113, 1940, 80}},
    };
    for (const sPlace& place : places)
    {
        const QRect& d = place.mDesign;
        EXPECT_EQ(cFXGUIIdentity::GetResizedRect(d.x(), d.y(), d.width(), d.height()), place.mWidget->geometry())
            << place.mWidget->metaObject()->className() << " at " << d.x() << "," << d.y();
    }
    // The picture inside the cross must have the scaled size too: 20 pixels at scale 1, 30 at 1.5.
    // The geometry check above would not notice a small picture in a larger widget.
    const int cross = int(std::lround(20 * Scale()));
    EXPECT_EQ(QSize(cross, cross), panel.mApplyCross->GetPixmap().size());

    // "Unassigned" over the null unit's system picture, filled to the edges.
    PatchInputs(Unit(2), nullptr, nullptr);
    QImage picture = Render(panel);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FXBackPanels"), QStringLiteral("Unassigned") + Suffix()));

    // "Insert" over an echo's insert picture, dual mono on.
    RecallEngine(2, ProgramOf(FX_UNIT_ECHO), "Echo");
    Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
    Choose(panel.mInsertFXChannelTypeList, 2);
    Toggle(panel.mDualMonoSwitch, 1);
    picture = Render(panel);
    // scaled() ignores the aspect ratio by default, so the expected picture is stretched to the
    // panel's size just as the panel has to fill itself to the edges.
    const QImage insert = mHolder->GetFXImages()->GetEchoBackpanelInsertFXBackground().scaled(panel.size());
    // A corner the controls leave free shows the stretched insert picture.
    EXPECT_EQ(insert.pixel(insert.width() - 3, insert.height() - 3),
              picture.pixel(picture.width() - 3, picture.height() - 3));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FXBackPanels"), QStringLiteral("InsertDualMono") + Suffix()));

    // "Mix->Return" of a chorus with the outputs view open.
    RecallEngine(2, ProgramOf(FX_UNIT_CHORUS), "Chorus");
    PatchInputs(Unit(2), Send(eAudioSourceStereoAuxOutput, 2), Send(eAudioSourceStereoAuxOutput, 3));
    Toggle(panel.mViewOutputsSwitch, 1);
    picture = Render(panel);
    const QImage system = mHolder->GetFXImages()->GetModulatorChorusBackpanelSystemFXBackground().scaled(panel.size());
    EXPECT_EQ(system.pixel(system.width() - 3, system.height() - 3),
              picture.pixel(picture.width() - 3, picture.height() - 3));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FXBackPanels"), QStringLiteral("MixReturnOutputs") + Suffix()));

    // Expanded I/O (the multiband units are standard; the pictures of the
    // remaining looks are written per type).
    for (eFXUnitType type : {FX_UNIT_TQR, FX_UNIT_DYNAMIC_EQ4, FX_UNIT_BUCKET_BRIGADE, FX_UNIT_SPEAKER_MATRIX})
    {
        // A type that no program offers is left out here, since these pictures are for looking at
        // and have no expected contents.
        const eIFXDSPProgType program = ProgramOf(type);
        if (program == IFX_NUM_PROG_TYPES)
            continue;
        RecallEngine(2, program, "Look");
        picture = Render(panel);
        EXPECT_TRUE(
            Gallery::Save(picture, QStringLiteral("FXBackPanels"), QStringLiteral("Type%1").arg(int(type)) + Suffix()));
    }
}

// Runs every parameterised test of this fixture once at each scale, including the ones defined
// below this line.
INSTANTIATE_TEST_SUITE_P(Scales, FXBackPanelPictures, ::testing::Values(1.0, 1.5));

// Each effect's rear writes its captions in its own label style: the
// channel-number captions of the system patch and of the insert stand on one
// line within their boxes in every effect's style.
TEST_P(FXBackPanelPictures, EveryEffectsChannelNumberCaptionsStandOnOneLineInTheirBoxes)
{
    cFXUniversalBackPanel& panel = Make(2);
    panel.show();
    // Returns an empty text when the caption fits and otherwise the needed and available sizes, so
    // a failed comparison shows the numbers. The height limit is one and a half boxes: in a box 22
    // high, up to 33 passes, which allows one slightly tall line but not two lines of 20.
    const auto misfit = [&panel](const cTextDisplay* caption) {
        QString shown;
        QRect area, needed;
        EXPECT_TRUE(caption->isVisibleTo(&panel));
        EXPECT_TRUE(caption->ShownText(&shown, &area, &needed));
        EXPECT_EQ(shown, QStringLiteral("Channel Number"));
        // A wrapped caption needs two lines' height.
        return needed.width() > area.width() || needed.height() > area.height() * 3 / 2
                   ? std::to_string(needed.width()) + " x " + std::to_string(needed.height()) + " in " +
                         std::to_string(area.width()) + " x " + std::to_string(area.height())
                   : std::string();
    };
    EachUnitType([&](int) {
        Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_INSERT);
        EXPECT_EQ(misfit(panel.mInsertFXChannelNumberLabel), "");
        Choose(panel.mPatchingTypeList, cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN);
        // Entry 1 is needed because the panel starts the type at entry 0, the FX bus, where the
        // number caption is hidden and the visibility check would fail.
        Choose(panel.mSystemFXChannelTypeList, 1);
        EXPECT_EQ(misfit(panel.mSystemFXChannelNumberLabel), "");
    });
}

// Each effect's rear writes its names and captions in its own styles, and
// each reads on that effect's rear pictures: fed or not ("Bus Unavailable"),
// on the mix return and on the insert.
TEST_P(FXBackPanelPictures, EveryEffectsRearTextsReadOnItsOwnPictures)
{
    cFXUniversalBackPanel& panel = Make(2);
    // The window is shown as well as the panel, because a child widget is not visible on screen
    // while its window is hidden.
    panel.window()->show();
    panel.show();
    const int types = EachUnitType([&](int type) {
        for (int patching :
             {cFXControlUnitBackPanelBase::PATCHING_MIX_RETURN, cFXControlUnitBackPanelBase::PATCHING_INSERT})
        {
            Choose(panel.mPatchingTypeList, patching);
            // Paints at once instead of waiting for the event loop, so the check that follows sees
            // this effect with this patching type.
            panel.repaint();
            // Faults of kind Fit are passed over, which leaves legibility to decide this test.
            // ADD_FAILURE lets the loops go on, so one run lists the unreadable texts of all
            // effects.
            for (const sTextMisfit& misfit : cTextFitCheck::Check({&panel}, {}, eTextCheck::FitAndLegibility))
                if (misfit.mFault != eTextFault::Fit)
                    ADD_FAILURE() << misfit.Describe().toStdString();
        }
        // Saved after the inner loop, so the picture shows the insert side, the last patching type
        // chosen.
        EXPECT_TRUE(Gallery::Save(Render(panel), QStringLiteral("FXBackPanels"),
                                  QStringLiteral("Rear%1").arg(type) + Suffix()));
    });
    // Guards against an empty success: if the program table yielded only a few types, the loop
    // above would find little to complain about.
    EXPECT_GT(types, 20);
}
