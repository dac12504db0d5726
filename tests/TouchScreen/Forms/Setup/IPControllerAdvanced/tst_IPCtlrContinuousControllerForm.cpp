// The knob and fader function form on the engine's real Lumbra and Fennix
// managers: what each function builds and where Apply sends it, the lists
// and titles, and that opening and closing never change a stored setting.

#include "cIPCtlrAdvancedWorld.h"

#include "../DesignedLayout.h"

#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrContinuousControllerAdvancedSetupForm.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace IPCtlrCCFormTest
{
using Setting = cIPCtlrContinuousControllerSetting;

// Drives the form in the order a user would: open it on a layer and controller, pick a function
// and its channels, then apply, cancel or close. The outcome is compared at up to three places:
// the setting the form builds, the copy the UI manager stores, and the layer data of the engine's
// manager. Layers and controller indices count from zero throughout, while the titles count from
// one. The world starts linked to the Lumbra, and tests on faders link to the Fennix before they
// open the form. Picked channels settle through the message pump, so Exchange comes between a pick
// and reading the result.
class IPCtlrCCForm : public cIPCtlrAdvancedWorld
{
protected:
    // The form is built on mServices and mForm, so the world has to be up first.
    void SetUp() override
    {
        cIPCtlrAdvancedWorld::SetUp();
        mCC =
            std::make_unique<cIPCtlrContinuousControllerAdvancedSetupForm>(mServices, mForm.data(), true, mForm.data());
    }
    // The form goes before the base takes down the mForm and services it was built on.
    void TearDown() override
    {
        mCC.reset();
        cIPCtlrAdvancedWorld::TearDown();
    }
    // The press tells the form which controller to edit and Display then shows it, so the order
    // matters.
    void Open(UBYTE layer, UWORD index)
    {
        mCC->ContinuousControllerWidgetPressed(layer, index);
        mCC->Display();
    }
    // The function is looked up by value because its position depends on the model and on the
    // controller index. If the list lacks it, the assertion fails the test but returns from this
    // helper only; the calling test runs on.
    void Pick(eIPCtlrContinuousControllerFunction function)
    {
        const int index = mCC->GetFunctionList().indexOf(function);
        ASSERT_GE(index, 0);
        mCC->GetFunctionSelect()->SetCurrentIndex(index);
    }
    // The manager hands out a copy, and the smart pointer takes it over so that comparisons do not
    // leak.
    std::unique_ptr<Setting> Stored(UBYTE layer, UWORD index) const
    {
        return std::unique_ptr<Setting>(UI()->GetSoftContinuousControllerSettingCopy(layer, index));
    }
    // Until the engine's manager holds the setting.
    bool EngineHolds(eIPControllerManagerType type, UBYTE layer, UWORD index, const Setting& expected)
    {
        // A setting reaches the engine through the message pump, so each try pumps once. A null
        // layer or setting counts as not there yet; the result is false if the time runs out.
        return WaitUntil([&] {
            Pump();
            const cIPCtlrLayerData* data = Engine(type, 0).GetLayer(layer);
            const Setting* held = data ? data->GetContinuousControllerSetting(UBYTE(index)) : nullptr;
            return held && *held == expected;
        });
    }
    // Keeps the list's order, so a comparison checks the order of the functions as well.
    QStringList Names() const
    {
        QStringList names;
        for (eIPCtlrContinuousControllerFunction f : mCC->GetFunctionList())
            names << QString::fromLatin1(cIPCtlrUIUtility::GetContinuousControllerFunctionName(f));
        return names;
    }

    std::unique_ptr<cIPCtlrContinuousControllerAdvancedSetupForm> mCC;
};

// Each function's pickers offer its channel types, every type in its order:
// a channel picker, or a send and a receive picker.
TEST_P(IPCtlrCCForm, EachFunctionsPickersOfferItsTypesInOrder)
{
    using T = eChannelStripType;
    using L = std::vector<T>;
    const L sends = {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripFXReturn};
    const L matrixSends = {eChannelStripMain, eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
                           eChannelStripStereoAux};
    const L mixes = {eChannelStripMonoGroup,  eChannelStripStereoGroup,  eChannelStripMonoAux,
                     eChannelStripStereoAux,  eChannelStripMonoFXSend,   eChannelStripStereoFXSend,
                     eChannelStripMonoMatrix, eChannelStripStereoMatrix, eChannelStripMain,
                     eChannelStripMonoWedge,  eChannelStripStereoIEM};
    // A row fills either the channel list or both the send and receive lists; an empty list means
    // that picker is not looked at for the function. Level functions are opened on controller 0
    // and pans on 6, because on the Lumbra the main rotaries list the levels and the shift
    // rotaries the pans. The pan rows for sends have stereo receivers only, where the level rows
    // have mono and stereo.
    const struct
    {
        eIPCtlrContinuousControllerFunction mFunction;
        UWORD mController;
        L mChannel;
        L mSend;
        L mReceive;
    } cases[] = {
        {eIPCtlrCCInputLevel, 0, {eChannelStripInput, eChannelStripFXReturn}, {}, {}},
        {eIPCtlrCCMixLevel, 0, mixes, {}, {}},
        {eIPCtlrCCDCALevel, 0, {eChannelStripDCA}, {}, {}},
        {eIPCtlrCCAuxSendLevel, 0, {}, sends, {eChannelStripMonoAux, eChannelStripStereoAux}},
        {eIPCtlrCCFXSendLevel, 0, {}, sends, {eChannelStripMonoFXSend, eChannelStripStereoFXSend}},
        {eIPCtlrCCMatrixSendLevel, 0, {}, matrixSends, {eChannelStripMonoMatrix, eChannelStripStereoMatrix}},
        {eIPCtlrCCPan,
         6,
         {eChannelStripInput, eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripFXReturn},
         {},
         {}},
        {eIPCtlrCCAuxSendPan, 6, {}, sends, {eChannelStripStereoAux}},
        {eIPCtlrCCFXSendPan, 6, {}, sends, {eChannelStripStereoFXSend}},
        {eIPCtlrCCMatrixSendPan, 6, {}, matrixSends, {eChannelStripStereoMatrix}},
    };
    // The expected texts come from the shared name function, so this checks which types are
    // offered and in what order, not their wording.
    const auto names = [](const L& types) {
        QStringList texts;
        for (T type : types)
            texts << cProjectUIUtility::GetChannelTypeFullName(type, true);
        return texts;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mFunction));
        Open(0, c.mController);
        Pick(c.mFunction);
        // Lets the pickers take over the new function before their items are read.
        Exchange();
        if (!c.mChannel.empty())
            EXPECT_EQ(ItemTexts(mCC->GetChannelSelect()->GetTypeSelect()), names(c.mChannel));
        if (!c.mSend.empty())
            EXPECT_EQ(ItemTexts(mCC->GetSendSelect()->GetTypeSelect()), names(c.mSend));
        if (!c.mReceive.empty())
            EXPECT_EQ(ItemTexts(mCC->GetReceiveSelect()->GetTypeSelect()), names(c.mReceive));
        mCC->Close();
    }
}

// On the Lumbra the first six controllers are main rotaries and the next six shift ones, each row
// numbered from one: index 8 is 8 - 6 + 1 = 3, "Rotary (Shift) 3".
TEST_P(IPCtlrCCForm, ListsByModelAndIndex_TitlesCountFromOne)
{
    Open(0, 0);
    EXPECT_EQ(mCC->GetFunctionList().size(), 7);
    EXPECT_EQ(mCC->GetSelectedCCLabelString(), QStringLiteral("Layer 1 - Rotary 1"));
    mCC->Close();
    Open(0, 8);
    EXPECT_EQ(Names(), QStringList({"Unused", "Pan", "Aux Send Pan", "FX Send Pan", "Matrix Send Pan"}));
    EXPECT_EQ(mCC->GetSelectedCCLabelString(), QStringLiteral("Layer 1 - Rotary (Shift) 3"));
    mCC->Close();
    Open(0, 6);
    EXPECT_EQ(mCC->GetSelectedCCLabelString(), QStringLiteral("Layer 1 - Rotary (Shift) 1"));
    mCC->Close();

    Linked(eIPControllerFennix);
    Open(1, 7);
    // A fader takes levels and pans alike: the 7 entries of a main rotary and the 5 of a shift one
    // share "Unused", which gives 7 + 5 - 1 = 11, with Gain left out.
    EXPECT_EQ(mCC->GetFunctionList().size(), 11);
    EXPECT_FALSE(Names().contains(QStringLiteral("Gain")));
    EXPECT_EQ(mCC->GetSelectedCCLabelString(), QStringLiteral("Layer 2 - Fader 8"));
}

// One function with the setting it should build. A second key of type none marks a function with a
// single channel; the test chooses the pickers by that.
struct sCase
{
    eIPCtlrContinuousControllerFunction mFunction;
    sChannelStripKey mFirst;
    sChannelStripKey mSecond;
    UWORD mMinimum;
    UWORD mMaximum;
    bool mLevel;
};

// Runs on the Fennix because its faders list the levels and the pans together, so one kind of
// controller serves for the whole table.
TEST_P(IPCtlrCCForm, EveryFaderFunctionBuildsItsSettingAndApplyReachesTheController)
{
    Linked(eIPControllerFennix);
    const sChannelStripKey none;
    const sCase cases[] = {
        {eIPCtlrCCInputLevel, {eChannelStripInput, 3}, none, 0x5800, 0x8A00, true},
        {eIPCtlrCCMixLevel, {eChannelStripMonoAux, 2}, none, 0x5800, 0x8A00, true},
        {eIPCtlrCCDCALevel, {eChannelStripDCA, 4}, none, 0x5800, 0x8A00, true},
        {eIPCtlrCCAuxSendLevel, {eChannelStripInput, 10}, {eChannelStripMonoAux, 1}, 0x5800, 0x8A00, true},
        {eIPCtlrCCFXSendLevel, {eChannelStripInput, 6}, {eChannelStripMonoFXSend, 1}, 0x5800, 0x8A00, true},
        {eIPCtlrCCMatrixSendLevel, {eChannelStripMonoAux, 1}, {eChannelStripMonoMatrix, 1}, 0x5800, 0x8A00, true},
        {eIPCtlrCCPan, {eChannelStripInput, 7}, none, 0, 74, false},
        {eIPCtlrCCAuxSendPan, {eChannelStripInput, 8}, {eChannelStripStereoAux, 1}, 0, 74, false},
        {eIPCtlrCCFXSendPan, {eChannelStripInput, 9}, {eChannelStripStereoFXSend, 1}, 0, 74, false},
        {eIPCtlrCCMatrixSendPan, {eChannelStripMonoAux, 2}, {eChannelStripStereoMatrix, 1}, 0, 74, false},
        {eIPCtlrCCUnused, none, none, 0, 0xFFFF, false},
    };
    // Levels span -40 dB to +10 dB in 1/256 dB above 0x8000.
    EXPECT_EQ((int(0x5800) - 0x8000) / 256, -40);
    EXPECT_EQ((int(0x8A00) - 0x8000) / 256, 10);
    int n = 0;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mFunction));
        // Eight faders: the cases spread over two layers.
        const UBYTE layer = UBYTE(2 + n / 8);
        // With eleven cases, n = 0 to 7 fill layer 2 and n = 8 to 10 use faders 0 to 2 of layer 3:
        // n = 9 gives layer 2 + 9 / 8 = 3 and fader 9 % 8 = 1. No case overwrites another.
        const UWORD fader = UWORD(n % 8);
        ++n;
        Open(layer, fader);
        Pick(c.mFunction);
        const bool send = c.mSecond.mType != eChannelStripNone;
        if (send)
        {
            // isVisibleTo asks whether the picker would show if the form did, so the answer does
            // not depend on the windows above the form.
            EXPECT_TRUE(mCC->GetSendSelect()->isVisibleTo(mCC.get()));
            EXPECT_FALSE(mCC->GetChannelSelect()->isVisibleTo(mCC.get()));
            mCC->GetSendSelect()->SetSelectedChannelStripKey(c.mFirst);
            mCC->GetReceiveSelect()->SetSelectedChannelStripKey(c.mSecond);
        }
        else if (c.mFunction != eIPCtlrCCUnused)
        {
            EXPECT_TRUE(mCC->GetChannelSelect()->isVisibleTo(mCC.get()));
            EXPECT_FALSE(mCC->GetReceiveSelect()->isVisibleTo(mCC.get()));
            mCC->GetChannelSelect()->SetSelectedChannelStripKey(c.mFirst);
        }
        Exchange();
        const Setting expected(c.mFunction, c.mFirst, c.mSecond, c.mMinimum, c.mMaximum, c.mLevel);
        // Building only reads the controls. The new setting belongs to the caller, and it is
        // compared before Apply so that a wrong build is told apart from a wrong store.
        std::unique_ptr<Setting> built(mCC->BuildNewSettingFromUI());
        EXPECT_TRUE(*built == expected);
        // Made anew in each pass, so the count covers this Apply alone.
        QSignalSpy changed(mCC.get(), &cIPCtlrContinuousControllerAdvancedSetupForm::SettingChanged);
        mCC->Apply();
        EXPECT_EQ(changed.count(), 1);
        EXPECT_FALSE(mCC->IsShown());
        // The UI manager's copy is right as soon as Apply returns, while the engine's is waited
        // for.
        EXPECT_TRUE(*Stored(layer, fader) == expected);
        EXPECT_TRUE(EngineHolds(eIPControllerFennix, layer, fader, expected));
        // Opened again, the form shows the setting unchanged.
        Open(layer, fader);
        EXPECT_FALSE(mCC->IsDirty());
        EXPECT_EQ(mCC->GetFunctionList()[mCC->GetFunctionSelect()->CurrentIndex()], c.mFunction);
        // The form is clean here, so the close button has to close it at once without a question.
        mCC->CloseButtonPressed();
        EXPECT_FALSE(mCC->IsShown());
    }
}

// Neither stored function is in the list of the Lumbra's second main rotary: Gain is not offered
// there and Pan belongs to the shift row. The form has to add the stored one to its list; falling
// back to another entry would make it dirty and could overwrite the setting.
TEST_P(IPCtlrCCForm, AStoredFunctionTheListLacksIsShownByNameAndOpensClean)
{
    const Setting gain(eIPCtlrCCGain, {eChannelStripInput, 2}, {}, 0x8500, 0xBC00, false);
    const Setting pan(eIPCtlrCCPan, {eChannelStripInput, 4}, {}, 0, 74, false);
    for (const Setting* stored : {&gain, &pan})
    {
        UI()->SetContinuousControllerSetting(0, 1, stored);
        Open(0, 1);
        Exchange();
        const int shown = mCC->GetFunctionSelect()->CurrentIndex();
        ASSERT_GE(shown, 0);
        EXPECT_EQ(mCC->GetFunctionList()[shown], stored->GetFunction());
        EXPECT_FALSE(mCC->IsDirty());
        // Closing asks nothing and keeps the stored setting.
        mCC->CloseButtonPressed();
        EXPECT_FALSE(mCC->GetUnsavedPopup()->IsDisplaying());
        EXPECT_FALSE(mCC->IsShown());
        EXPECT_TRUE(*Stored(0, 1) == *stored);
        // Only a user's pick makes it dirty.
        Open(0, 1);
        // Unused is in the list whatever the stored function is, so it works as the user's pick
        // for both settings.
        Pick(eIPCtlrCCUnused);
        EXPECT_TRUE(mCC->IsDirty());
        // Cancel puts the controls back to the stored setting, which is what makes the form clean
        // again before it closes.
        mCC->Cancel();
        EXPECT_FALSE(mCC->IsDirty());
        mCC->Close();
        EXPECT_TRUE(*Stored(0, 1) == *stored);
    }
    // The gain limits use the scale of the levels, 1/256 dB above 0x8000: 0x500 = 1280 and 1280 /
    // 256 = 5 dB, 0x3C00 = 15360 and 15360 / 256 = 60 dB.
    EXPECT_EQ((0x8500 - 0x8000) / 256, 5);
    EXPECT_EQ((0xBC00 - 0x8000) / 256, 60);
}

// Which popup appears depends on IsSelectionValid: a valid edit can still be applied from the
// popup, an invalid one can only be discarded or kept open.
TEST_P(IPCtlrCCForm, CloseWithUnsavedEditsAsksByValidity)
{
    Open(0, 2);
    Pick(eIPCtlrCCInputLevel);
    mCC->GetChannelSelect()->SetSelectedChannelStripKey({eChannelStripInput, 1});
    Exchange();
    ASSERT_TRUE(mCC->IsDirty());
    ASSERT_TRUE(mCC->IsSelectionValid());
    mCC->CloseButtonPressed();
    EXPECT_TRUE(mCC->GetUnsavedPopup()->IsDisplaying());
    EXPECT_TRUE(mCC->IsShown());
    // The popup is closed by hand because the answers below are given by calling ActionPopupResult
    // directly.
    mCC->GetUnsavedPopup()->Close();
    // "Cancel" on the popup leaves the form open; Discard reverts and closes.
    mCC->ActionPopupResult(mCC->GetUnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mCC->IsShown());
    std::unique_ptr<Setting> before = Stored(0, 2);
    mCC->ActionPopupResult(mCC->GetUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mCC->IsShown());
    EXPECT_TRUE(*Stored(0, 2) == *before);

    // A pick of a channel the configuration lacks cannot be applied, also
    // where the stored setting (on the hidden half of a stereo pair) cannot
    // be shown again: no popup offers Apply.
    const Setting hidden(eIPCtlrCCInputLevel, {eChannelStripInput, 5}, {}, 0x5800, 0x8A00, true);
    UI()->SetContinuousControllerSetting(0, 2, &hidden);
    before = Stored(0, 2);
    Open(0, 2);
    Pick(eIPCtlrCCInputLevel);
    // Written straight into the picker's member, past its own selection call. No change is
    // reported that way, so FormControlsChanged has to be called for the form to work out dirty
    // and valid again.
    mCC->GetChannelSelect()->mSelectedChannelStripKey = sChannelStripKey(eChannelStripInput, 250);
    mCC->FormControlsChanged();
    ASSERT_TRUE(mCC->IsDirty());
    ASSERT_FALSE(mCC->IsSelectionValid());
    // The form's own Apply button follows the same validity, so the invalid pick cannot be stored
    // by that way either.
    EXPECT_FALSE(mCC->GetApplySwitch()->isEnabled());
    mCC->CloseButtonPressed();
    EXPECT_FALSE(mCC->GetUnsavedPopup()->IsDisplaying());
    EXPECT_TRUE(mCC->GetInvalidUnsavedPopup()->IsDisplaying());
    mCC->GetInvalidUnsavedPopup()->Close();
    // The invalid popup's Apply result (it has none) is ignored.
    mCC->ActionPopupResult(mCC->GetInvalidUnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mCC->IsShown());
    mCC->ActionPopupResult(mCC->GetInvalidUnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(mCC->IsShown());
    // Neither the ignored Apply nor the discard may have written the invalid channel.
    EXPECT_TRUE(*Stored(0, 2) == *before);
}

TEST_P(IPCtlrCCForm, APressInsideTheFormKeepsItOpen_OutsideClosesAsClose)
{
    Open(0, 3);
    const QRect rect = mCC->geometry();
    // A point in the middle of the 790 by 600 design area, passed through At, lies on the form;
    // (1, 1) in the corner does not. The form has no edits, so the outside press closes it without
    // a popup.
    mCC->ExternalCloseRequest(QPoint(At(790 / 2), At(600 / 2)));
    EXPECT_TRUE(mCC->IsShown()) << rect.x();
    mCC->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(mCC->IsShown());
}

// One scale is enough here: the tests read the form's state and texts, not its pixels.
INSTANTIATE_TEST_SUITE_P(Scales, IPCtlrCCForm, ::testing::Values(1.0));
} // namespace IPCtlrCCFormTest
