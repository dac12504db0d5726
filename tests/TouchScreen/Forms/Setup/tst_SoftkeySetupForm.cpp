// The soft-key tab on the holder's soft-control manager: every function's
// stored setting shown and rebuilt unchanged, the pickers' names, Apply and
// Cancel, the unsaved-changes questions, keys the form cannot show, and a
// stored setting arriving under a question.

#include "../cFormsWorldFixture.h"

#include "DesignedLayout.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSoftkeySetupForm.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SoftkeySetupFormTest
{
using tSetting = std::shared_ptr<cSoftSetting>;

// Fixture for the soft-key tab. A test puts settings into the holder's soft-control manager with
// Store, makes the form with Build, moves between keys with SelectKey, works the real widgets, and
// then compares what the form shows or builds with what the manager holds. Store needs no form, so
// a test may fill keys before or after Build.
class SoftkeySetupForm : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    // In design units. The button panel checked below starts at 7 and is 488 high, so it ends at
    // 495, inside this height of 502.
    QSize FormDesignSize() const override { return QSize(770, 502); }
    void SetUp() override
    {
        // The base goes first because mHolder, read a few lines down, belongs to it.
        cFormsWorldFixture::SetUp();
        // The utility is reached through static calls, so its state is shared across the process.
        // This Init is paired with the CleanUp in TearDown.
        cProjectUIUtility::Init();
        cProjectUIUtility::InputConfigurationChanged();
        cProjectUIUtility::MixerConfigurationChanged();
        mSoft = mHolder->GetUISoftControlManager();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a null manager. TearDown still runs.
        ASSERT_NE(mSoft, nullptr);
    }
    void TearDown() override
    {
        // The form goes before the utility is cleaned up and before the base takes the world down,
        // so its destructor still finds both. If Build was not called, or the form is already
        // gone, the pointer is null and the delete does nothing.
        delete mKeys.data();
        cProjectUIUtility::CleanUp();
        cFormsWorldFixture::TearDown();
    }
    // softKeys is the number of keys the form is told the surface has. With 19, keys 0 to 18 count
    // as present and higher ones get the inactive label.
    void Build(int softKeys = 26)
    {
        mKeys = new cSoftkeySetupForm(mServices, nullptr, softKeys);
        // Changing a widget's parent hides it, so show() has to come after this line. From here
        // mForm also owns the form as a Qt child.
        mKeys->setParent(mForm);
        mForm->AddChildForm(mKeys);
        mKeys->show();
        Settle();
    }
    void Store(UWORD key, const cSoftSetting& setting)
    {
        // The setting goes in by address and callers pass temporaries. Those live until the
        // calling statement ends, so they are still there while Deliver runs.
        mSoft->SetSoftSwitchSetting(key, &setting);
        Deliver();
    }
    // The pickers' boxes take their values through their drivers.
    static void Deliver()
    {
        // Pump and Settle take turns, so work that settling sets off in one round can be carried
        // on by the next. A test that reads the controls after a single pass could see them half
        // updated.
        for (int round = 0; round < 3; ++round)
        {
            Pump();
            Settle();
        }
    }
    // Goes through the list, as a user's choice does, so the form may answer with a question
    // instead of changing keys. In that case the list shows the new key while GetEditedKey still
    // gives the old one.
    void SelectKey(int key)
    {
        mKeys->GetSoftkeyList()->SetSelectedIndex(key);
        Deliver();
    }
    std::unique_ptr<cSoftSetting> Built() const
    {
        // The form hands back a new object that the caller must free. It is built from the
        // controls as they stand and nothing is stored, so a test can compare it with the stored
        // setting.
        return std::unique_ptr<cSoftSetting>(mKeys->BuildNewSoftkeySettingFromUI());
    }
    // Sends a real press and release, so the button's own handling runs. The enabled check comes
    // first because Qt drops mouse input on a disabled widget, and the test would then fail later
    // with no hint of the cause. A fatal failure here leaves this helper, not the calling test.
    static void Click(QWidget* widget)
    {
        ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
        Settle();
    }
    // Finds the button by its visible text and clicks the first match. The popup must already be
    // displaying. Deliver follows the click because an answer can load another key, whose pickers
    // need the extra rounds.
    static void Press(cPopupMessage* popup, const char* label)
    {
        ASSERT_TRUE(popup->IsDisplaying()) << popup->objectName().toStdString();
        for (cSwitchWidget* button : popup->findChildren<cSwitchWidget*>())
            if (button->GetLabelText() == QLatin1String(label))
            {
                Click(button);
                Deliver();
                return;
            }
        // Reached when no button carried the label, since a match returns from inside the loop.
        FAIL() << "no button " << label;
    }
    // An edit on the shown Mute key: its Invert LED switch.
    void ToggleInvert()
    {
        // Mute and On share one row of the function list and differ in this switch. A stored Mute
        // with it flipped is built as On, which is how the tests below recognise an applied edit.
        // A second toggle takes the edit back.
        Click(mKeys->GetInvertLEDForm()->GetInvertLEDSwitch());
        Deliver();
    }

    // Borrowed from the holder and not deleted here.
    cUISoftControlManager* mSoft = nullptr;
    // Becomes null by itself when the form is destroyed, for instance along with its parent.
    QPointer<cSoftkeySetupForm> mKeys;
};

// The index counts from zero: input 1 is index 0 and input 2 is index 1.
const sChannelStripKey cInput1(eChannelStripInput, 0);
const sChannelStripKey cInput2(eChannelStripInput, 1);

// Runs each setting through the form and back: store it, show it, build it again from the
// controls, compare. A field that the form fails to show or to read back makes the two unequal.
TEST_P(SoftkeySetupForm, EveryFunctionShowsItsStoredSettingAndRebuildsItUnchanged)
{
    struct sCase
    {
        tSetting mStored;
        // The row in the function list, not the function's value. Several functions can share a
        // row: scene recall, go and control are all at 8.
        int mPosition;
        // Stated apart from the stored setting because the row alone does not fix the function,
        // and because a setting may be rebuilt under another function value and still compare
        // equal.
        int mBuiltFunction;
    };
    const sCase cases[] = {
        {std::make_shared<cUnusedSoftSetting>(eRGBLEDOff), 0, eSoftFunctionUnused},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, cInput1, eRGBLEDRed), 1, eSoftFunctionMute},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionOn, cInput2, eRGBLEDRed), 1, eSoftFunctionOn},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionSel, cInput2, eRGBLEDGreen), 2, eSoftFunctionSel},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMix, cInput1, eRGBLEDBlue), 3, eSoftFunctionMix},
        {std::make_shared<cPAFLSoftSetting>(cInput2, eRGBLEDYellow, 1, false), 4, eSoftFunctionPAFL},
        // Following the surface's PAFL number: the flag survives the round trip.
        {std::make_shared<cPAFLSoftSetting>(cInput2, eRGBLEDYellow, 1, true), 4, eSoftFunctionPAFL},
        {std::make_shared<cPAFLComboSoftSetting>(cInput1, ePAFLComboMixPAFL, UWORD(41), eRGBLEDYellow, 2, true), 6,
         eSoftFunctionSelMixPAFLScene},
        {std::make_shared<cPAFLClearSoftSetting>(1, false, eRGBLEDYellow), 5, eSoftFunctionPAFLClear},
        {std::make_shared<cPAFLComboSoftSetting>(cInput1, ePAFLComboMixPAFL, UWORD(41), eRGBLEDYellow, 0, false), 6,
         eSoftFunctionSelMixPAFLScene},
        // Without a scene: shown with "No Scene", rebuilt as 18 with 0xFFFF, equal.
        {std::make_shared<cPAFLComboSoftSetting>(cInput1, ePAFLComboSelPAFL, eRGBLEDYellow, 0, false), 6,
         eSoftFunctionSelMixPAFLScene},
        {std::make_shared<cSpillsSoftSetting>(eRGBLEDMagenta), 7, eSoftFunctionDCASpillActive},
        {std::make_shared<cSceneRecallSoftSetting>(UWORD(9), eRGBLEDGreen), 8, eSoftFunctionSceneRecall},
        {std::make_shared<cSceneGoSoftSetting>(true, eRGBLEDGreen), 8, eSoftFunctionSceneGo},
        {std::make_shared<cSceneControlSoftSetting>(eSceneControlNext, eRGBLEDGreen), 8, eSoftFunctionSceneControl},
        {std::make_shared<cTapTempoSoftSetting>(false, 3, false, eRGBLEDYellow), 9, eSoftFunctionTapTempo},
        {std::make_shared<cCustomMIDISoftSetting>(std::vector<UBYTE>{0x90, 0x40, 0x7F},
                                                  std::vector<UBYTE>{0x80, 0x40, 0x00}, eRGBLEDWhite),
         10, eSoftFunctionCustomMIDI},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionTalkbackAssign, sChannelStripKey(eChannelStripMain, 0),
                                                    eRGBLEDGreen),
         11, eSoftFunctionTalkbackAssign},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMuteGroupOn, sChannelStripKey(eChannelStripDCA, 26),
                                                    eRGBLEDRed),
         12, eSoftFunctionMuteGroupOn},
        {std::make_shared<cLevelSoftSetting>(eSoftFunctionLevelUp, cInput1, UWORD(0), UWORD(0x7000), eRGBLEDGreen), 13,
         eSoftFunctionLevelUp},
        {std::make_shared<cLevelSoftSetting>(eSoftFunctionLevelDown, cInput2, UWORD(0x6000), UWORD(0x7800),
                                             eRGBLEDGreen),
         14, eSoftFunctionLevelDown},
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelUp, cInput1,
                                                 sChannelStripKey(eChannelStripMonoAux, 0), UWORD(0), UWORD(0x7000),
                                                 eRGBLEDBlue),
         15, eSoftFunctionSendLevelUp},
        {std::make_shared<cSendLevelSoftSetting>(
             eSoftFunctionSendLevelDown, sChannelStripKey(eChannelStripMonoGroup, 0),
             sChannelStripKey(eChannelStripMonoMatrix, 0), UWORD(0), UWORD(0x7000), eRGBLEDBlue),
         16, eSoftFunctionSendLevelDown},
    };
    // One form serves the whole table, so each case starts with the controls as the case before
    // left them. A value left over from an earlier function would show up as a mismatch.
    Build();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(GetSoftFunctionName(c.mStored->GetFunction()));
        // Moving to key 5 first means key 4 is stored while it is not shown, and choosing it
        // afterwards is a real change that loads it. The move raises no question because the
        // previous case ended without unsaved changes.
        SelectKey(5);
        Store(4, *c.mStored);
        SelectKey(4);
        EXPECT_EQ(mKeys->GetFunctionList()->CurrentIndex(), c.mPosition);
        const std::unique_ptr<cSoftSetting> built = Built();
        EXPECT_EQ(int(built->GetFunction()), c.mBuiltFunction);
        EXPECT_TRUE(*built == *c.mStored);
        // Merely showing a setting must not count as an edit. Otherwise leaving an untouched key
        // would bring up the unsaved-changes question.
        EXPECT_FALSE(mKeys->HasUnsavedChanges());
        EXPECT_FALSE(mKeys->GetApplyButton()->isEnabled());
    }
}

// The function list, position by position: its text and the function value
// it stands for.
TEST_P(SoftkeySetupForm, TheFunctionListInItsOrder)
{
    Build();
    // The index in this table is the row, and the number is the function value behind it. The two
    // orders differ: row 5 is PAFL Clear with value 15, while row 6 has value 6.
    const std::pair<int, const char*> functions[] = {
        {0, "Unused"},
        {2, "Mute"},
        {3, "Sel"},
        {4, "Mix"},
        {5, "PAFL"},
        {15, "PAFL Clear"},
        {6, "Sel Mix PAFL Scene"},
        {23, "DCA Spill Active"},
        {16, "Scene Controls"},
        {12, "Tap Tempo"},
        {14, "Custom MIDI"},
        {11, "Talkback Assign"},
        {21, "Mute Group"},
        {7, "Level Up"},
        {8, "Level Down"},
        {9, "Send Level Up"},
        {10, "Send Level Down"},
    };
    const QStringList texts = ItemTexts(mKeys->GetFunctionList());
    // Fatal because the loop reads rows 0 to 16, and a shorter list would be read past its end.
    ASSERT_EQ(texts.size(), 17);
    for (int position = 0; position < 17; ++position)
    {
        EXPECT_EQ(texts[position], QLatin1String(functions[position].second)) << position;
        // "Scene Controls" stands for the scene family (go 16, control 17):
        // either value selects the scene sub-form and builds by its mode.
        if (position == 8)
            EXPECT_TRUE(cSoftkeySetupForm::FunctionAt(position) == eSoftFunction(16) ||
                        cSoftkeySetupForm::FunctionAt(position) == eSoftFunction(17));
        else
            EXPECT_EQ(int(cSoftkeySetupForm::FunctionAt(position)), functions[position].first) << position;
    }
}

// Each function's picker offers its type set, every type in its order,
// under its title: the channel set for Mute, the talkback set for Talkback
// Assign, the receive set and the set of sends to an aux or FX send for
// Send Level Up.
TEST_P(SoftkeySetupForm, EachFunctionsPickersOfferTheirTypeSetsInOrder)
{
    Build();
    using T = eChannelStripType;
    const std::vector<T> channel = {eChannelStripDCA,         eChannelStripInput,        eChannelStripMonoGroup,
                                    eChannelStripStereoGroup, eChannelStripMonoAux,      eChannelStripStereoAux,
                                    eChannelStripMain,        eChannelStripMonoMatrix,   eChannelStripStereoMatrix,
                                    eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripFXReturn};
    const std::vector<T> talkback = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                                     eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                                     eChannelStripStereoMatrix};
    const std::vector<T> receive = {eChannelStripMonoAux,      eChannelStripStereoAux,  eChannelStripMonoFXSend,
                                    eChannelStripStereoFXSend, eChannelStripMonoMatrix, eChannelStripStereoMatrix};
    const std::vector<T> sendToAux = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup,
                                      eChannelStripFXReturn};
    const struct
    {
        int mPosition;
        const cChannelSelectForm* mPicker;
        // A reference to one of the vectors above, which outlive this table.
        const std::vector<T>& mTypes;
        const char* mTitle;
    } cases[] = {
        {1, mKeys->GetChannelPicker(), channel, "Channel Type"},
        {11, mKeys->GetChannelPicker(), talkback, "Channel Type"},
        {15, mKeys->GetReceivePicker(), receive, "Receive Channel Type"},
        {15, mKeys->GetSendPicker(), sendToAux, "Send Channel Type"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        // Changing the row is enough to set up the pickers; no key is stored. Rows 1 and 11 use
        // the same picker widget, so its type list has to be filled anew when the function
        // changes.
        mKeys->GetFunctionList()->SetCurrentIndex(c.mPosition);
        Settle();
        // The expected names come from the same utility that names channel types elsewhere, so the
        // test pins which types appear and in what order, not their wording.
        QStringList expected;
        for (T type : c.mTypes)
            expected << cProjectUIUtility::GetChannelTypeFullName(type, true);
        EXPECT_EQ(ItemTexts(c.mPicker->GetTypeSelect()), expected);
        EXPECT_EQ(c.mPicker->GetTypeLabel()->GetText(), QLatin1String(c.mTitle));
    }
}

TEST_P(SoftkeySetupForm, ThePickersCarryTheirNamesAndOnlyTheFunctionsFramesShow)
{
    Build();
    EXPECT_EQ(mKeys->GetChannelPicker()->objectName(), "SoftkeySetupForm Channel");
    // The names are compared letter for letter, including the capital K and the trailing space in
    // the second one.
    EXPECT_EQ(mKeys->GetChannelWithMutesPicker()->objectName(), "SoftKeySetupForm Channel w Mute Grp ");
    EXPECT_EQ(mKeys->GetSendPicker()->objectName(), "SoftkeySetupForm Send");
    EXPECT_EQ(mKeys->GetReceivePicker()->objectName(), "SoftkeySetupForm Receive");
    EXPECT_EQ(mKeys->GetFrames().size(), 12);
    // isVisibleTo asks whether a frame would be seen if the form were, so the answer does not
    // depend on the windows above it. The names are sorted because the order of GetFrames does not
    // matter here; expected lists must therefore be alphabetical.
    const auto shown = [&] {
        QStringList names;
        for (const QWidget* frame : mKeys->GetFrames())
            if (frame->isVisibleTo(mKeys))
                names << frame->objectName();
        names.sort();
        return names;
    };
    EXPECT_EQ(shown(), QStringList{});
    mKeys->GetFunctionList()->SetCurrentIndex(1);
    Settle();
    EXPECT_EQ(shown(), (QStringList{"ChannelSelectFrame", "InvertLEDFrame"}));
    mKeys->GetFunctionList()->SetCurrentIndex(15);
    Settle();
    // Row 15 needs two channels and a level range. The two frames of row 1 must be gone, not just
    // joined by the new ones.
    EXPECT_EQ(shown(), (QStringList{"MinMaxGainFrame", "ReceiveChannelSelectFrame", "SendChannelSelectFrame"}));
}

TEST_P(SoftkeySetupForm, ApplyStoresTheEditAsSwitchAndLEDSettingAndCancelReloads)
{
    Store(2, cChannelBasedSoftSetting(eSoftFunctionMute, cInput1, eRGBLEDRed));
    Build();
    SelectKey(2);
    ToggleInvert();
    EXPECT_TRUE(mKeys->HasUnsavedChanges());
    EXPECT_TRUE(mKeys->GetResetButton()->isEnabled());
    // The reset button is the form's Cancel. It loads the stored Mute again, so the invert switch
    // goes back to off.
    Click(mKeys->GetResetButton());
    EXPECT_FALSE(mKeys->HasUnsavedChanges());
    EXPECT_FALSE(mKeys->GetInvertLEDForm()->GetLEDInvertState());

    // Starts from the reloaded state, so this one toggle turns the invert on and the edit reads as
    // On.
    ToggleInvert();
    Click(mKeys->GetApplyButton());
    // A key has a switch setting and an LED setting in the manager. One Apply must write both, or
    // the key would do one thing and light for another.
    EXPECT_EQ(int(mSoft->GetSoftSwitchSetting(2)->GetFunction()), eSoftFunctionOn);
    EXPECT_EQ(int(mSoft->GetSoftLEDSetting(2)->GetFunction()), eSoftFunctionOn);
    EXPECT_FALSE(mKeys->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mKeys->GetResetButton()->isEnabled());
}

// The passages build on each other. Cancel leaves key 2 edited, so the next move asks again;
// Discard leaves key 2 stored as Mute, so it can be edited afresh for Apply.
TEST_P(SoftkeySetupForm, LeavingAnEditedKeyAsksFirst)
{
    Store(2, cChannelBasedSoftSetting(eSoftFunctionMute, cInput1, eRGBLEDRed));
    Store(3, cChannelBasedSoftSetting(eSoftFunctionSel, cInput2, eRGBLEDGreen));
    Build();
    // Cancel: back on the edited key, nothing reloaded.
    SelectKey(2);
    ToggleInvert();
    SelectKey(3);
    ASSERT_TRUE(mKeys->GetUnsavedChangesPopup()->IsDisplaying());
    Press(mKeys->GetUnsavedChangesPopup(), "Cancel");
    EXPECT_EQ(mKeys->GetSoftkeyList()->GetSelectedIndex(), 2);
    EXPECT_TRUE(mKeys->GetInvertLEDForm()->GetLEDInvertState());
    // Discard: on to the new key with its stored setting.
    SelectKey(3);
    Press(mKeys->GetUnsavedChangesPopup(), "Discard");
    EXPECT_EQ(mKeys->GetEditedKey(), 3);
    EXPECT_EQ(mKeys->GetFunctionList()->CurrentIndex(), 2);
    EXPECT_EQ(int(mSoft->GetSoftSwitchSetting(2)->GetFunction()), eSoftFunctionMute);
    EXPECT_FALSE(mKeys->HasUnsavedChanges());
    // Apply: stored on the old key, then on.
    SelectKey(2);
    // These checks are fatal because the Apply passage means nothing unless key 2 is loaded
    // unedited. Discard wrote nothing, so it must show its stored Mute with the invert off.
    ASSERT_EQ(mKeys->GetEditedKey(), 2);
    ASSERT_FALSE(mKeys->GetInvertLEDForm()->GetLEDInvertState());
    ToggleInvert();
    ASSERT_TRUE(mKeys->HasUnsavedChanges());
    SelectKey(3);
    Press(mKeys->GetUnsavedChangesPopup(), "Apply");
    EXPECT_EQ(int(mSoft->GetSoftSwitchSetting(2)->GetFunction()), eSoftFunctionOn);
    EXPECT_EQ(mKeys->GetEditedKey(), 3);

    // An invalid channel only lets the edit be discarded or resumed.
    SelectKey(2);
    // Key 2 now holds On from the Apply above. Moving to row 15 changes its function and brings in
    // the receive and send pickers.
    mKeys->GetFunctionList()->SetCurrentIndex(15);
    Settle();
    // One invalid picker is enough for the other question, which has a Return button to go back to
    // the edited key.
    if (!mKeys->GetReceivePicker()->IsSelectionValid() || !mKeys->GetSendPicker()->IsSelectionValid())
    {
        SelectKey(3);
        EXPECT_TRUE(mKeys->GetInvalidUnsavedChangesPopup()->IsDisplaying());
        Press(mKeys->GetInvalidUnsavedChangesPopup(), "Return");
        EXPECT_EQ(mKeys->GetSoftkeyList()->GetSelectedIndex(), 2);
    }
}

TEST_P(SoftkeySetupForm, AStoredSettingArrivingUnderTheQuestionWaitsForTheAnswer)
{
    Store(2, cChannelBasedSoftSetting(eSoftFunctionMute, cInput1, eRGBLEDRed));
    Store(3, cChannelBasedSoftSetting(eSoftFunctionSel, cInput2, eRGBLEDGreen));
    Build();
    SelectKey(2);
    ToggleInvert();
    // The list now shows key 3 while the form still edits key 2. The rest of the test depends on
    // this split.
    SelectKey(3);
    ASSERT_TRUE(mKeys->GetUnsavedChangesPopup()->IsDisplaying());
    // The surface changes key 3 while the list shows it but the form edits key 2.
    Store(3, cChannelBasedSoftSetting(eSoftFunctionMix, cInput2, eRGBLEDBlue));
    EXPECT_EQ(mKeys->GetFunctionList()->CurrentIndex(), 1) << "key 2's edit must stay in the controls";
    // Apply must write to the edited key 2, not to key 3 that the list shows. Only then is key 3
    // loaded, from the manager as it is now, so the function list ends on row 3, Mix, and not on
    // the Sel stored at the start.
    Press(mKeys->GetUnsavedChangesPopup(), "Apply");
    // Key 2 kept its own edit, key 3 its new setting.
    EXPECT_EQ(int(mSoft->GetSoftSwitchSetting(2)->GetFunction()), eSoftFunctionOn);
    EXPECT_EQ(int(mSoft->GetSoftSwitchSetting(3)->GetFunction()), eSoftFunctionMix);
    EXPECT_EQ(mKeys->GetFunctionList()->CurrentIndex(), 3);
}

TEST_P(SoftkeySetupForm, KeysBeyondTheSurfaceAndFunctionsTheFormCannotShow)
{
    Store(20, cIPCtlrLayerSoftSetting(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen));
    // Each showing of the key with the IP controller's function the form has no row for says so.
    cTraceCapture unknown;
    // The trace capture is made before the form so that it catches what the form prints from the
    // start. With 19 keys, 18 is the last one present, and both sides of that edge are tried
    // below.
    Build(19);
    SelectKey(20);
    // Not dirty until edited; the label names what the key does.
    EXPECT_FALSE(mKeys->HasUnsavedChanges());
    EXPECT_TRUE(mKeys->GetInactiveLabel()->isVisibleTo(mKeys));
    EXPECT_EQ(mKeys->GetInactiveLabel()->GetText(),
              QString(cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunctionIPCtlrLayer)));
    // Nothing was stored on key 21 in this test, so the label gives the general text. Key 20 has a
    // function and shows its name instead.
    SelectKey(21);
    EXPECT_EQ(mKeys->GetInactiveLabel()->GetText(), "Softkey unavailable for current surface.");
    SelectKey(18);
    EXPECT_FALSE(mKeys->GetInactiveLabel()->isVisibleTo(mKeys));

    // An edit of the foreign key is an unsaved change; Cancel is allowed.
    SelectKey(20);
    mKeys->GetFunctionList()->SetCurrentIndex(7);
    Settle();
    EXPECT_TRUE(mKeys->HasUnsavedChanges());
    EXPECT_TRUE(mKeys->GetResetButton()->isEnabled());
    // Key 20 was selected twice, with keys 21 and 18 in between, and each showing prints one
    // message. Picking row 7 adds none.
    EXPECT_EQ(unknown.CountPrinted("Unknown Softkey function: 19"), 2);
}

// Adds nothing to the fixture. A suite of its own lets these tests run at other scales without
// repeating the behaviour tests there.
class SoftkeySetupFormPictures : public SoftkeySetupForm
{
};

TEST_P(SoftkeySetupFormPictures, ThePanelsAndButtonsSitWhereTheDesignPutsThem)
{
    Build();
    const QWidget* panel = mKeys->GetApplyButton()->parentWidget();
    EXPECT_EQ(panel->geometry(), QRect(At(7), At(7), At(640), At(488)));
    EXPECT_EQ(mKeys->GetApplyButton()->geometry(), QRect(At(212), At(433), At(100), At(30)));
    EXPECT_EQ(mKeys->GetResetButton()->geometry(), QRect(At(328), At(433), At(100), At(30)));
    // Draws the form into an image directly, so it need not be uncovered on the screen.
    const QImage picture = mKeys->grab().toImage();
    // Both start disabled: the dark face inside its grey ring.
    for (const cSwitchWidget* button : {mKeys->GetApplyButton(), mKeys->GetResetButton()})
    {
        // A button's geometry is relative to its panel, while the picture has the form's origin.
        // Adding the panel's position brings the two together.
        const QRect place = button->geometry().translated(panel->pos());
        EXPECT_EQ(QColor(picture.pixel(place.center() + QPoint(0, At(10)))), QColor(47, 46, 48));
        bool ring = false;
        // Looks down the first four pixel rows at the middle of the button's top edge. One row in
        // the ring's colour is enough, so its exact offset and thickness may differ between
        // scales.
        for (int row = 0; row < 4; ++row)
            ring = ring || QColor(picture.pixel(place.topLeft() + QPoint(At(50), row))) == QColor(88, 89, 91);
        EXPECT_TRUE(ring) << button->objectName().toStdString();
    }
    // The checks above are not fatal, so the picture is saved even when a colour is wrong and can
    // be looked at.
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("SetupGallery"), QStringLiteral("SoftkeySetup%1").arg(Suffix())));
}

// A control shown whole: no widget between it and the form cuts any of it
// off.
::testing::AssertionResult ShownWhole(const QWidget* widget, const QWidget* form)
{
    // The widget's rectangle is carried up through its parents and must fit inside each in turn,
    // the form included. For example, a box at top 30 and 20 high covers rows 30 to 49; in a frame
    // 45 high, whose last row is 44, it is reported as cut. The form must be an ancestor of the
    // widget, or the walk ends at the topmost parent without having checked it.
    QRect place = widget->rect();
    for (const QWidget* inner = widget; inner != form && inner->parentWidget() != nullptr;
         inner = inner->parentWidget())
    {
        // pos() is relative to the parent, so this puts the rectangle into the coordinates of the
        // outer widget tested next.
        place.translate(inner->pos());
        const QWidget* outer = inner->parentWidget();
        if (!outer->rect().contains(place))
            return ::testing::AssertionFailure()
                   << widget->objectName().toStdString() << " at " << place.top() << ".." << place.bottom()
                   << " cut by " << outer->objectName().toStdString() << " of height " << outer->height();
    }
    return ::testing::AssertionSuccess();
}

// Every channel picker's type list and number box show whole, their lower
// edges too, in each function that shows them.
TEST_P(SoftkeySetupFormPictures, ThePickersTypeListsAndNumberBoxesShowWhole)
{
    Build();
    // Row 1 shows the single channel picker, row 15 the receive and send pickers.
    for (int function : {1, 15})
    {
        SCOPED_TRACE(testing::Message() << "function entry " << function);
        mKeys->GetFunctionList()->SetCurrentIndex(function);
        Settle();
        int pickers = 0;
        for (const cChannelSelectForm* picker : mKeys->findChildren<cChannelSelectForm*>())
        {
            // findChildren also returns the pickers in hidden frames, which this function does not
            // use.
            if (!picker->isVisibleTo(mKeys))
                continue;
            ++pickers;
            EXPECT_TRUE(ShownWhole(picker->GetTypeSelect(), mKeys));
            EXPECT_TRUE(ShownWhole(picker->GetNumberEdit(), mKeys));
        }
        // Without this count the test would pass with no picker visible, since nothing would have
        // been checked.
        EXPECT_GT(pickers, 0);
    }
}

// The custom MIDI strings' keypads keep their Apply and Cancel at 80 x 40
// design units once the form is scaled, inside the keypad's width: scaled a
// second time with the form they ran past its right edge.
TEST_P(SoftkeySetupFormPictures, TheCustomMIDIKeypadsActionButtonsAreScaledOnce)
{
    Build();
    const QList<cCustomMIDIForm*> editors = mKeys->findChildren<cCustomMIDIForm*>();
    // Fatal so that the loop below cannot pass by having nothing to run over.
    ASSERT_FALSE(editors.isEmpty());
    for (const cCustomMIDIForm* editor : editors)
    {
        const cHexKeyboardForm* keypad = editor->GetKeypad();
        SCOPED_TRACE(editor->objectName().toStdString());
        ASSERT_EQ(keypad->GetActionButtons().size(), 2);
        int width = 0;
        for (const cSwitchWidget* button : keypad->GetActionButtons())
        {
            // At scale 1.5 a button must be 120 by 60. Scaling twice would give 180 by 90.
            EXPECT_EQ(button->minimumSize(), QSize(int(80 * GetParam()), int(40 * GetParam())))
                << button->objectName().toStdString();
            width += button->minimumWidth();
        }
        // The two widths add up to 160 at scale 1 and 240 at 1.5. The keypad must be wider than
        // that, which leaves some room beside the buttons.
        EXPECT_LT(width, keypad->width());
    }
}

// The behaviour at one scale; the pictures and geometry at both.
INSTANTIATE_TEST_SUITE_P(Scale1, SoftkeySetupForm, ::testing::Values(1.0));
// Tests registered on the derived fixture are not covered by the base fixture's instantiation, so
// they need this one. GetParam() gives the scale.
INSTANTIATE_TEST_SUITE_P(Scales, SoftkeySetupFormPictures, ::testing::Values(1.0, 1.5));
} // namespace SoftkeySetupFormTest
