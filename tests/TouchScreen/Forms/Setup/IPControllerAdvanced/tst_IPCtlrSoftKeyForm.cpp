// The key function form on the engine's real Lumbra and Fennix managers:
// every function from a stored setting through the form to the switch and
// LED settings at the controller, the lists, titles and the layer list, and
// that opening and closing never change a stored setting.

#include "cIPCtlrAdvancedWorld.h"

#include "../DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cCustomMIDIForm.h"
#include "TouchScreen/Forms/Keyboards/cHexKeyboardForm.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cCustomMIDISoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cInvertLEDForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrSoftKeyAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cLayerSelectSubForm.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace IPCtlrSoftKeyFormTest
{
// Holds one key form, built for the Tarvex side, on top of the engine world. Tests write a setting
// through the UI manager, open the key, work the form, and then compare either the manager's copy
// (Stored) or the engine's own data (EngineHolds).
class IPCtlrSoftKeyForm : public cIPCtlrAdvancedWorld
{
protected:
    void SetUp() override
    {
        cIPCtlrAdvancedWorld::SetUp();
        mKey = std::make_unique<cIPCtlrSoftKeyAdvancedSetupForm>(mServices, mForm.data(), true, mForm.data());
    }
    void TearDown() override
    {
        // The form is destroyed before the world whose services and parent widget it was given.
        mKey.reset();
        cIPCtlrAdvancedWorld::TearDown();
    }
    void Open(UBYTE layer, UWORD index)
    {
        // Choosing the key comes first, as it loads the setting and sets the title; Display then
        // shows the form. Layer and index both count from 0.
        mKey->SwitchWidgetPressed(layer, index);
        mKey->Display();
        Exchange();
    }
    void Pick(eSoftFunction function)
    {
        // The function is found by value because its row differs by side. indexOf gives -1 for a
        // function the side does not list. The ASSERT returns from this helper alone, so the test
        // goes on after a failed pick.
        const int index = mKey->GetFunctionList().indexOf(function);
        ASSERT_GE(index, 0);
        mKey->GetFunctionSelect()->SetCurrentIndex(index);
    }
    std::unique_ptr<cSoftSetting> Stored(UBYTE layer, UWORD index) const
    {
        // The manager hands out a copy that the caller must delete, hence the unique_ptr.
        return std::unique_ptr<cSoftSetting>(UI()->GetSoftSwitchSettingCopy(layer, index));
    }
    // Until the engine's manager holds the setting as the key's switch and LED.
    bool EngineHolds(UBYTE layer, UWORD index, const cSoftSetting& expected)
    {
        // The layer and both settings are fetched afresh on each poll, since pumping may replace
        // them. A missing one counts as not yet there instead of being dereferenced. It reads the
        // first Lumbra manager, so it suits tests that leave Lumbra linked.
        return WaitUntil([&] {
            Pump();
            const cIPCtlrLayerData* data = Engine(eIPControllerLumbra, 0).GetLayer(layer);
            const cSoftSetting* sw = data ? data->GetSoftSwitchSetting(index) : nullptr;
            const cSoftSetting* led = data ? data->GetSoftLEDSetting(index) : nullptr;
            return sw && led && *sw == expected && *led == expected;
        });
    }
    QStringList Names(const cIPCtlrSoftKeyAdvancedSetupForm& form) const
    {
        QStringList names;
        // List order is kept, so comparing the result checks the order of the entries as well as
        // their names.
        for (eSoftFunction f : form.GetFunctionList())
            names << QString::fromLatin1(GetSoftFunctionName(f));
        return names;
    }

    std::unique_ptr<cIPCtlrSoftKeyAdvancedSetupForm> mKey;
};

TEST_P(IPCtlrSoftKeyForm, ListsBySide_TitlesByModelAndKey)
{
    // The surface side has 17 functions. Taking out Sel and Mix leaves the 15 of the Tarvex side
    // in the same order.
    const QStringList surface = {"Unused",       "Mute",           "Sel",        "Mix",           "PAFL",
                                 "PAFL Clear",   "Scene Controls", "Tap Tempo",  "Custom MIDI",   "Talkback Assign",
                                 "Mute Group",   "Level Up",       "Level Down", "Send Level Up", "Send Level Down",
                                 "Layer Change", "LCD View"};
    QStringList tarvex = surface;
    tarvex.removeAll(QStringLiteral("Sel"));
    tarvex.removeAll(QStringLiteral("Mix"));
    EXPECT_EQ(Names(*mKey), tarvex);
    // The Tarvex side offers a single scene mode against the surface's seven, which is why a
    // stored scene go has no entry of its own there.
    EXPECT_EQ(mKey->GetSceneControl()->GetModeSelect()->Count(), 1);
    cIPCtlrSoftKeyAdvancedSetupForm surfaceForm(mServices, mForm.data(), false, mForm.data());
    EXPECT_EQ(Names(surfaceForm), surface);
    EXPECT_EQ(surfaceForm.GetSceneControl()->GetModeSelect()->Count(), 7);

    struct sTitle
    {
        UBYTE mLayer;
        UWORD mIndex;
        const char* mText;
    };
    // Lumbra keys run in blocks of six: upper strip keys 0 to 5, lower 6 to 11, layer keys 12 to
    // 17, then the view key at 18. Index 11 is therefore lower key 11 - 6 + 1 = 6. The view key's
    // title carries no layer.
    const sTitle lumbra[] = {{0, 0, "Layer 1 - Upper Strip Key 1"},  {0, 6, "Layer 1 - Lower Strip Key 1"},
                             {2, 11, "Layer 3 - Lower Strip Key 6"}, {0, 12, "Layer 1 - Layer Key 1"},
                             {5, 17, "Layer 6 - Layer Key 6"},       {0, 18, "View Key"}};
    for (const sTitle& t : lumbra)
    {
        mKey->SwitchWidgetPressed(t.mLayer, t.mIndex);
        // The test pins the end of the label, leaving whatever stands before it open.
        EXPECT_TRUE(mKey->GetSelectedSwitchLabelString().endsWith(QLatin1String(t.mText))) << t.mText;
    }
    // Fennix has eight strips, so the same index means another key: 7 is upper key 8 here but
    // lower key 2 on Lumbra. Lower keys start at 8, layer keys at 16, and the view key is 16 + 6 =
    // 22. The form must take the model into account at each key press.
    Linked(eIPControllerFennix);
    const sTitle fennix[] = {{1, 7, "Layer 2 - Upper Strip Key 8"},
                             {0, 8, "Layer 1 - Lower Strip Key 1"},
                             {0, 16, "Layer 1 - Layer Key 1"},
                             {0, 22, "View Key"}};
    for (const sTitle& t : fennix)
    {
        mKey->SwitchWidgetPressed(t.mLayer, t.mIndex);
        EXPECT_TRUE(mKey->GetSelectedSwitchLabelString().endsWith(QLatin1String(t.mText))) << t.mText;
    }
}

// Each stored setting is shown under its list entry, opens clean, rebuilds
// unchanged and, applied, reaches the controller as switch and LED.
TEST_P(IPCtlrSoftKeyForm, EveryFunctionRoundTripsFromTheStoredSettingToTheController)
{
    const sChannelStripKey input3(eChannelStripInput, 3);
    const std::vector<UBYTE> press = {0x90, 0x3C, 0x7F};
    const std::vector<UBYTE> release = {0x80, 0x3C, 0x00};
    // mListed is the list entry that should be selected, which is not always the function stored:
    // the On variants appear under Mute and Mute Group with the LED inverted.
    struct sCase
    {
        std::shared_ptr<cSoftSetting> mSetting;
        eSoftFunction mListed;
        eRGBLEDColours mColour;
    };
    // The order matters to the end of the test, which takes the scene recall by its position,
    // cases[8].
    const sCase cases[] = {
        {std::make_shared<cUnusedSoftSetting>(eRGBLEDOff), eSoftFunctionUnused, eRGBLEDOff},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMute, input3, eRGBLEDRed), eSoftFunctionMute,
         eRGBLEDRed},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionOn, input3, eRGBLEDGreen), eSoftFunctionMute,
         eRGBLEDGreen},
        {std::make_shared<cPAFLSoftSetting>(sChannelStripKey(eChannelStripMonoAux, 2), eRGBLEDYellow, 3, false),
         eSoftFunctionPAFL, eRGBLEDYellow},
        {std::make_shared<cLevelSoftSetting>(eSoftFunctionLevelUp, sChannelStripKey(eChannelStripDCA, 4), 0, 0x8A00,
                                             eRGBLEDGreen),
         eSoftFunctionLevelUp, eRGBLEDGreen},
        {std::make_shared<cSendLevelSoftSetting>(eSoftFunctionSendLevelDown, sChannelStripKey(eChannelStripInput, 6),
                                                 sChannelStripKey(eChannelStripMonoAux, 1), 0, 0x8A00, eRGBLEDGreen),
         eSoftFunctionSendLevelDown, eRGBLEDGreen},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionTalkbackAssign,
                                                    sChannelStripKey(eChannelStripMonoGroup, 1), eRGBLEDBlue),
         eSoftFunctionTalkbackAssign, eRGBLEDBlue},
        {std::make_shared<cTapTempoSoftSetting>(false, 5, false, eRGBLEDYellow), eSoftFunctionTapTempo, eRGBLEDYellow},
        {std::make_shared<cSceneRecallSoftSetting>(4, eRGBLEDGreen), eSoftFunctionSceneControl, eRGBLEDGreen},
        {std::make_shared<cCustomMIDISoftSetting>(press, release, eRGBLEDWhite), eSoftFunctionCustomMIDI, eRGBLEDWhite},
        {std::make_shared<cPAFLClearSoftSetting>(7, false, eRGBLEDYellow), eSoftFunctionPAFLClear, eRGBLEDYellow},
        {std::make_shared<cIPCtlrLayerSoftSetting>(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen), eSoftFunctionIPCtlrLayer,
         eRGBLEDGreen},
        {std::make_shared<cIPCtlrLCDViewSoftSetting>(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite),
         eSoftFunctionIPCtlrLCDView, eRGBLEDWhite},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMuteGroup, sChannelStripKey(eChannelStripDCA, 25),
                                                    eRGBLEDRed),
         eSoftFunctionMuteGroup, eRGBLEDRed},
        {std::make_shared<cChannelBasedSoftSetting>(eSoftFunctionMuteGroupOn, sChannelStripKey(eChannelStripDCA, 26),
                                                    eRGBLEDGreen),
         eSoftFunctionMuteGroup, eRGBLEDGreen},
    };
    // The layer case stores layer index 2, which the form can show only if its layer list is long
    // enough. The count reaches that list through events, so the test waits for it before opening
    // a key.
    UI()->SetNumberOfLayers(4);
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return mKey->GetLayerSelect()->GetNumberOfLayers() == 4;
    }));
    UWORD key = 0;
    for (const sCase& c : cases)
    {
        const cSoftSetting& stored = *c.mSetting;
        SCOPED_TRACE(int(stored.GetFunction()));
        EXPECT_EQ(stored.GetLEDColour(), c.mColour);
        // The setting is stored before the key is opened, because the form reads it at the key
        // press.
        UI()->SetSoftSwitchSetting(1, key, &stored);
        Open(1, key);
        EXPECT_EQ(mKey->GetSelectedFunction(), c.mListed);
        // Inversion is not stored as a flag; the form derives it from the function being one of
        // the two On variants.
        EXPECT_EQ(mKey->GetInvertLED()->GetLEDInvertState(),
                  stored.GetFunction() == eSoftFunctionOn || stored.GetFunction() == eSoftFunctionMuteGroupOn);
        EXPECT_TRUE(mKey->IsSelectionValid());
        // The form hands over a new object that the caller owns.
        std::unique_ptr<cSoftSetting> built(mKey->BuildNewSoftkeySettingFromUI());
        EXPECT_TRUE(*built == stored);
        // The colour is compared by itself, so the check does not depend on whether operator==
        // looks at it.
        EXPECT_EQ(built->GetLEDColour(), c.mColour);
        // Called by hand to make the form compare its controls with the stored setting again. As
        // both are equal, it must stay clean.
        mKey->FormControlsChanged();
        EXPECT_FALSE(mKey->IsDirty());
        // Apply closes the form even when nothing was changed.
        mKey->Apply();
        EXPECT_FALSE(mKey->IsShown());
        EXPECT_TRUE(EngineHolds(1, key, stored));
        // Each case gets its own key on layer 1. The modulus keeps the index within Lumbra's 19
        // keys, 0 to 18; the 15 cases use 0 to 14.
        key = UWORD((key + 1) % 19);
    }
    // The recall of scene index 4 shows scene number 5.
    UI()->SetSoftSwitchSetting(0, 0, cases[8].mSetting.get());
    // Layer 0 was not touched by the loop, so this key holds just the recall stored above.
    Open(0, 0);
    EXPECT_EQ(mKey->GetSceneControl()->mSelectedPatch, 5);
    EXPECT_EQ(mKey->GetSceneControl()->GetMode(), SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
}

// Mute and On are one list entry, and the invert switch decides which is built: off gives Mute
// with a red LED, on gives On with a green one, both for the same channel.
TEST_P(IPCtlrSoftKeyForm, InvertLEDPicksTheOnVariantAndItsColour)
{
    const sChannelStripKey input2(eChannelStripInput, 2);
    Open(0, 3);
    Pick(eSoftFunctionMute);
    mKey->GetChannelSelect()->SetSelectedChannelStripKey(input2);
    Exchange();
    std::unique_ptr<cSoftSetting> built(mKey->BuildNewSoftkeySettingFromUI());
    EXPECT_TRUE(*built == cChannelBasedSoftSetting(eSoftFunctionMute, input2, eRGBLEDRed));
    mKey->GetInvertLED()->SetLEDInvertState(true);
    built.reset(mKey->BuildNewSoftkeySettingFromUI());
    EXPECT_TRUE(*built == cChannelBasedSoftSetting(eSoftFunctionOn, input2, eRGBLEDGreen));
    // The invert state was set from code, so the form is told by hand to work out its dirty state
    // and the Apply switch before they are read.
    mKey->FormControlsChanged();
    ASSERT_TRUE(mKey->IsDirty());
    EXPECT_TRUE(mKey->GetApplySwitch()->isEnabled());
    mKey->Apply();
    EXPECT_TRUE(EngineHolds(0, 3, cChannelBasedSoftSetting(eSoftFunctionOn, input2, eRGBLEDGreen)));
}

TEST_P(IPCtlrSoftKeyForm, AKeyWithoutASettingShowsUnusedNotThePreviousKey)
{
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, sChannelStripKey(eChannelStripInput, 1), eRGBLEDRed);
    UI()->SetSoftSwitchSetting(0, 0, &mute);
    Open(0, 0);
    ASSERT_EQ(mKey->GetSelectedFunction(), eSoftFunctionMute);
    // The form has now shown a mute with its channel, so anything left over from it would be
    // visible at the next key.
    mKey->Close();
    // No layer 7: the manager has no setting for the key.
    Open(6, 0);
    // With nothing to load the form falls back to Unused, and no function's frame may remain on
    // show.
    EXPECT_EQ(mKey->GetSelectedFunction(), eSoftFunctionUnused);
    EXPECT_TRUE(mKey->GetShownFrames().isEmpty());
}

TEST_P(IPCtlrSoftKeyForm, AStoredFunctionTheSideLacksIsShownByNameAndOpensClean)
{
    // Sel is missing from the Tarvex list. The form has to show it all the same, because falling
    // back to another entry would make the form dirty and could overwrite the stored setting.
    const cChannelBasedSoftSetting sel(eSoftFunctionSel, sChannelStripKey(eChannelStripInput, 4), eRGBLEDGreen);
    UI()->SetSoftSwitchSetting(0, 2, &sel);
    Open(0, 2);
    EXPECT_EQ(mKey->GetSelectedFunction(), eSoftFunctionSel);
    mKey->FormControlsChanged();
    EXPECT_FALSE(mKey->IsDirty());
    // Nothing was edited, so closing raises no popup and leaves the manager's setting as it was.
    mKey->CloseButtonPressed();
    EXPECT_FALSE(mKey->GetUnsavedPopup()->IsDisplaying());
    EXPECT_FALSE(mKey->IsShown());
    EXPECT_TRUE(*Stored(0, 2) == sel);
    // The next key's list is the side's own again.
    Open(0, 3);
    // The extra entry belongs to the key that needed it. indexOf gives -1 once another key is
    // open, so the user cannot choose Sel from there.
    EXPECT_EQ(mKey->GetFunctionList().indexOf(eSoftFunctionSel), -1);

    // A scene go the side's scene list lacks opens clean; once edited the
    // form builds a recall.
    const cSceneGoSoftSetting go(true, eRGBLEDGreen);
    UI()->SetSoftSwitchSetting(0, 4, &go);
    Open(0, 4);
    // The scene control cannot represent a go on this side, yet a form that has not been edited
    // must not count that as a change.
    EXPECT_FALSE(mKey->IsDirty());
    mKey->CloseButtonPressed();
    EXPECT_TRUE(*Stored(0, 4) == go);
    Open(0, 4);
    // Scene numbers shown count from 1 and stored ones from 0, so choosing 3 builds a recall of
    // index 3 - 1 = 2. The edit replaces the go with a recall.
    mKey->GetSceneControl()->SetSelectedPatch(3);
    mKey->FormControlsChanged();
    EXPECT_TRUE(mKey->IsDirty());
    std::unique_ptr<cSoftSetting> built(mKey->BuildNewSoftkeySettingFromUI());
    EXPECT_TRUE(*built == cSceneRecallSoftSetting(2, eRGBLEDGreen));
}

TEST_P(IPCtlrSoftKeyForm, ACustomMIDIMessageOverFifteenBytesCannotBeApplied)
{
    // A known setting is stored first, so the last line can show that nothing of the refused
    // message was written.
    const cUnusedSoftSetting unused(eRGBLEDOff);
    UI()->SetSoftSwitchSetting(0, 5, &unused);
    Open(0, 5);
    Pick(eSoftFunctionCustomMIDI);
    // Fifteen bytes is the longest message accepted, so this is the edge case that must still be
    // valid.
    mKey->GetCustomMIDI()->SetPressMIDIString(std::vector<UBYTE>(15, 0x7F));
    Exchange();
    mKey->FormControlsChanged();
    EXPECT_TRUE(mKey->IsSelectionValid());
    // Sixteen bytes in the release editor's text.
    QStringList sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << QStringLiteral("7F");
    // The text goes straight into the release editor, as typing would put it. The press message is
    // still the valid one, so one message over the limit is enough to block the whole setting.
    mKey->GetCustomMIDI()->GetReleaseMIDIBox()->GetKeypad()->GetTextEdit()->setText(sixteen.join(QLatin1Char(',')));
    mKey->FormControlsChanged();
    ASSERT_TRUE(mKey->IsDirty());
    EXPECT_FALSE(mKey->IsSelectionValid());
    EXPECT_FALSE(mKey->GetApplySwitch()->isEnabled());
    // Apply checks validity itself and does not rely on the switch being disabled: called
    // directly, it leaves the form open.
    mKey->Apply();
    EXPECT_TRUE(mKey->IsShown());
    // An invalid change gets its own popup in place of the usual unsaved one, as there is nothing
    // that could be applied.
    mKey->CloseButtonPressed();
    EXPECT_TRUE(mKey->GetInvalidUnsavedPopup()->IsDisplaying());
    mKey->GetInvalidUnsavedPopup()->Close();
    // On this popup a positive result goes back to the form, while a negative one discards the
    // change and closes. On the ordinary unsaved popup a positive result applies instead.
    mKey->ActionPopupResult(mKey->GetInvalidUnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mKey->IsShown());
    mKey->ActionPopupResult(mKey->GetInvalidUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mKey->IsShown());
    EXPECT_TRUE(*Stored(0, 5) == unused);
}

TEST_P(IPCtlrSoftKeyForm, UnsavedChangesOfferApplyDiscardOrStay)
{
    const cUnusedSoftSetting unused(eRGBLEDOff);
    UI()->SetSoftSwitchSetting(0, 6, &unused);
    Open(0, 6);
    Pick(eSoftFunctionIPCtlrLCDView);
    ASSERT_TRUE(mKey->IsDirty());
    // The middle of the form's area, 790 / 2 by 600 / 2, counts as inside, so the request is
    // ignored. The point (1, 1) below counts as outside and asks about the change.
    mKey->ExternalCloseRequest(QPoint(At(790 / 2), At(600 / 2)));
    EXPECT_FALSE(mKey->GetUnsavedPopup()->IsDisplaying());
    mKey->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mKey->GetUnsavedPopup()->IsDisplaying());
    EXPECT_EQ(mKey->GetUnsavedPopup()->objectName(), QStringLiteral("Close"));
    mKey->GetUnsavedPopup()->Close();
    // No action leaves the form open with its change still pending.
    mKey->ActionPopupResult(mKey->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mKey->IsShown());
    // Another popup's result is ignored.
    cPopupMessage* other = mKey->GetInvalidUnsavedPopup();
    // A null popup must not be taken for the form's own; if it were, the positive result would
    // apply the change and close the form.
    mKey->ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mKey->IsShown());
    mKey->ActionPopupResult(other, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mKey->IsShown());
    // The negative result drops the change, so the manager still has the unused setting.
    mKey->ActionPopupResult(mKey->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mKey->IsShown());
    EXPECT_TRUE(*Stored(0, 6) == unused);

    // The same edit again, this time answered with apply: the form closes and the new setting
    // arrives at the engine.
    Open(0, 6);
    Pick(eSoftFunctionIPCtlrLCDView);
    mKey->CloseButtonPressed();
    mKey->GetUnsavedPopup()->Close();
    mKey->ActionPopupResult(mKey->GetUnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(mKey->IsShown());
    EXPECT_TRUE(EngineHolds(0, 6, cIPCtlrLCDViewSoftSetting(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite)));
}

// Each function's channel picker offers its type list, every type in its
// order: A for Mute, Sel, Mix and the levels, B with the mute groups after it
// for PAFL, C for Talkback Assign.
TEST_P(IPCtlrSoftKeyForm, EachFunctionsPickerOffersItsTypeListInOrder)
{
    // A surface form is needed here, since Sel is not in the list of the fixture's Tarvex form and
    // its lookup would fail.
    cIPCtlrSoftKeyAdvancedSetupForm surfaceForm(mServices, mForm.data(), false, mForm.data());
    using T = eChannelStripType;
    const std::vector<T> b = {eChannelStripDCA,         eChannelStripInput,        eChannelStripMonoGroup,
                              eChannelStripStereoGroup, eChannelStripMonoAux,      eChannelStripStereoAux,
                              eChannelStripMain,        eChannelStripMonoMatrix,   eChannelStripStereoMatrix,
                              eChannelStripMonoFXSend,  eChannelStripStereoFXSend, eChannelStripFXReturn};
    // List A is the twelve types of B followed by two more, so B's order is a prefix of A's. C is
    // written out separately with seven types.
    std::vector<T> a = b;
    a.push_back(eChannelStripMonoWedge);
    a.push_back(eChannelStripStereoIEM);
    const std::vector<T> c = {eChannelStripMonoGroup,   eChannelStripStereoGroup, eChannelStripMonoAux,
                              eChannelStripStereoAux,   eChannelStripMain,        eChannelStripMonoMatrix,
                              eChannelStripStereoMatrix};
    // Names come from the shared utility, so for the channel types this test pins which are
    // offered and in what order, not their wording.
    const auto texts = [](const std::vector<T>& types) {
        QStringList names;
        for (T type : types)
            names << cProjectUIUtility::GetChannelTypeFullName(type, true);
        return names;
    };
    // mWithMutes says which picker to read. PAFL has a separate one whose list ends in Mute Group,
    // a text added after the channel types: 12 + 1 = 13 entries.
    const struct
    {
        eSoftFunction mFunction;
        bool mWithMutes;
        QStringList mTypes;
    } cases[] = {
        {eSoftFunctionMute, false, texts(a)},
        {eSoftFunctionSel, false, texts(a)},
        {eSoftFunctionLevelDown, false, texts(a)},
        {eSoftFunctionPAFL, true, texts(b) << QStringLiteral("Mute Group")},
        {eSoftFunctionTalkbackAssign, false, texts(c)},
    };
    for (const auto& kase : cases)
    {
        const int index = surfaceForm.GetFunctionList().indexOf(kase.mFunction);
        ASSERT_GE(index, 0) << int(kase.mFunction);
        // Selecting the function makes the form fill the picker, so the types are read after the
        // exchange. The same picker serves several functions and must be refilled for each.
        surfaceForm.GetFunctionSelect()->SetCurrentIndex(index);
        Exchange();
        const cChannelSelectForm* picker =
            kase.mWithMutes ? static_cast<const cChannelSelectForm*>(surfaceForm.GetChannelWithMutesSelect())
                            : surfaceForm.GetChannelSelect();
        EXPECT_EQ(ItemTexts(picker->GetTypeSelect()), kase.mTypes) << int(kase.mFunction);
        EXPECT_EQ(picker->GetTypeLabel()->GetText(), QStringLiteral("Channel Type")) << int(kase.mFunction);
    }
}

TEST_P(IPCtlrSoftKeyForm, TheReceiveTypeChoosesTheSendSources)
{
    Open(0, 7);
    Pick(eSoftFunctionSendLevelUp);
    cChannelSelectForm* send = mKey->GetSendSelect();
    cChannelSelectForm* receive = mKey->GetReceiveSelect();
    // The receive side is set first because its type decides which source types the send picker
    // offers. A mono aux takes inputs but not the main.
    receive->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 1));
    Exchange();
    EXPECT_TRUE(send->HasChannelStripType(eChannelStripInput));
    EXPECT_FALSE(send->HasChannelStripType(eChannelStripMain));
    send->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripInput, 9));
    Exchange();
    // An input survives a change to an FX send, not to a matrix.
    receive->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripMonoFXSend, 1));
    Exchange();
    // An FX send takes inputs as well, so the chosen channel, input 9, is kept.
    EXPECT_EQ(send->mSelectedChannelStripKey, sChannelStripKey(eChannelStripInput, 9));
    // A matrix is fed from the main and not from inputs, so the picker's list changes and input 9
    // can no longer stand. The test requires that the selection leaves the input type, not which
    // channel replaces it.
    receive->SetSelectedChannelStripKey(sChannelStripKey(eChannelStripStereoMatrix, 1));
    Exchange();
    EXPECT_TRUE(send->HasChannelStripType(eChannelStripMain));
    EXPECT_FALSE(send->HasChannelStripType(eChannelStripInput));
    EXPECT_NE(send->mSelectedChannelStripKey.mType, eChannelStripInput);
}

TEST_P(IPCtlrSoftKeyForm, TheLayerListFollowsTheControllerAndReportsOnlyUserPicks)
{
    cLayerSelectSubForm* layers = mKey->GetLayerSelect();
    // The spy is connected before the first change, so it also counts reports caused by new layer
    // counts, setters and Reset.
    QSignalSpy picks(layers, &cLayerSelectSubForm::FormControlsChanged);
    // Waits on the number of rows in the list widget, which follows the manager's count after
    // pumping and Qt events.
    const auto Await = [&](int count) {
        return WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return layers->GetLayerSelect()->Count() == count;
        });
    };
    UI()->SetNumberOfLayers(6);
    ASSERT_TRUE(Await(6));
    layers->SetSelectedLayerIndex(4);
    EXPECT_EQ(layers->GetSelectedLayerIndex(), 4);
    // Index 4 no longer exists with two layers, so the selection falls back to 0, shown as 1.
    UI()->SetNumberOfLayers(2);
    ASSERT_TRUE(Await(2));
    EXPECT_EQ(layers->GetSelectedLayerIndex(), 0);
    EXPECT_EQ(layers->GetLayerSelect()->GetSelectedItemText(), QStringLiteral("1"));
    UI()->SetNumberOfLayers(4);
    ASSERT_TRUE(Await(4));
    layers->SetSelectedLayerIndex(3);
    // Row 3 is already current, so choosing it again is no change and must not be reported.
    layers->GetLayerSelect()->SetCurrentIndex(3);
    EXPECT_EQ(layers->GetLayerSelect()->GetSelectedItemText(), QStringLiteral("4"));
    layers->Reset();
    EXPECT_EQ(layers->GetSelectedLayerIndex(), 0);
    // Nothing so far was a user's choice: three layer counts, two setter calls, a repeated row and
    // a reset all stay silent.
    EXPECT_EQ(picks.count(), 0);
    // A pick by hand.
    layers->GetLayerSelect()->SetCurrentIndex(2);
    // A move to another row of the list is reported exactly once, and the index follows it.
    EXPECT_EQ(picks.count(), 1);
    EXPECT_EQ(layers->GetSelectedLayerIndex(), 2);
}

// Runs the tests at scale 1.0. The fixture is parameterised, so without this line none of them
// would run.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrSoftKeyForm, ::testing::Values(1.0));
} // namespace IPCtlrSoftKeyFormTest
