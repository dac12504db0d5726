// The PEQ tab and its options panel on the holder's real channel model and
// preferences client, linked to stand-ins of the surface's channel selector
// lite, of the engine's PEQ attribute objects and of the surface's
// preferences manager: what the selector reports reaches the boxes, the
// graph and the visibility; what the controls send reaches the selector.

#include "ProcessingTabWorld.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Processing/PEQ/cPEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace PEQFormsTests
{
using namespace ChannelSelectorProtocol;
using ProcessingTabWorld::cSelectorStandIn;

class PEQWorld : public ProcessingTabWorld::cTabFixture
{
protected:
    void MakeServers() override
    {
        mSelector = std::make_unique<cSelectorStandIn>(cLiteName, 131);
        // One parameter is enough for the attribute objects: the full range flag at
        // PARAMETER_BASE.
        mInputAttributes = std::make_unique<cSelectorStandIn>(cPEQOptionsForm::cInputAttributesName, 1);
        mMixAttributes = std::make_unique<cSelectorStandIn>(cPEQOptionsForm::cMixAttributesName, 1);
        mPreferences = std::make_unique<cSelectorStandIn>(PreferencesManagerProtocol::cName, 32);
    }
    void TearDown() override
    {
        delete mTab.data();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mInputAttributes.reset();
            mMixAttributes.reset();
            mPreferences.reset();
        }
        cTabFixture::TearDown();
    }
    // Builds the channel variant or, with fxUnit, the FX one, and returns once links and first
    // values have been exchanged. It overwrites mTab without deleting the old tab, so a test that
    // wants a second one deletes the first.
    void Make(bool fxUnit)
    {
        mTab = new cParametricForm(mServices, fxUnit, mForm);
        mForm->AddChildForm(mTab);
        mTab->move(At(10), At(10));
        mTab->show();
        Exchange();
    }
    // Joins the first two bytes, high byte first: {125, 0} gives 125 * 256 = 32000. A payload
    // shorter than a word gives 0xFFFF, which differs from the value the tests look for.
    static UWORD Word(const std::vector<UBYTE>& payload)
    {
        return payload.size() >= 2 ? UWORD(payload[0] << 8 | payload[1]) : 0xFFFF;
    }

    std::unique_ptr<cSelectorStandIn> mSelector;
    std::unique_ptr<cSelectorStandIn> mInputAttributes;
    std::unique_ptr<cSelectorStandIn> mMixAttributes;
    std::unique_ptr<cSelectorStandIn> mPreferences;
    // Clears itself when the tab is deleted, by a test or by its parent, so TearDown cannot delete
    // it twice.
    QPointer<cParametricForm> mTab;
};

INSTANTIATE_TEST_SUITE_P(Scales, PEQWorld, ::testing::Values(1.0, 1.5));

// The cases whose checks do not depend on the scale (the form's links, what
// it sends, follows and asks): at the design scale only.
class PEQWorldAtDesignScale : public PEQWorld
{
};
// Tests named on the derived class are a suite of their own: they take this list and not
// PEQWorld's, so they run once.
INSTANTIATE_TEST_SUITE_P(DesignScale, PEQWorldAtDesignScale, ::testing::Values(1.0));

TEST_P(PEQWorldAtDesignScale, BandTypesShowAndHideTheBoxesAndTheGraphFollows)
{
    Make(false);
    struct sRow
    {
        UWORD mMethod;
        int mBand;
        UBYTE mType;
        // Expected visibility of the width box; the frequency box is expected in every row.
        bool mWidth;
        // Expected visibility of the gain box, and also whether the band's highlight is enabled,
        // since a band without gain has none to highlight.
        bool mGain;
        // The switch counts its positions differently from the type numbers: shelf 0, bell 1, pass
        // 2 on both bands, while a pass filter is type 4 on the low band and 3 on the high one.
        UBYTE mSwitchState;
    };
    // Order matters: each band starts on a pass filter, which hides width and gain, so later rows
    // prove that the boxes come back and not just that they were never hidden.
    const sRow rows[] = {
        {P_BAND1_TYPE, 0, 4, false, false, 2}, // high pass
        {P_BAND1_TYPE, 0, 0, true, true, 1},   // bell
        {P_BAND1_TYPE, 0, 1, false, true, 0},  // low shelf
        {P_BAND4_TYPE, 3, 3, false, false, 2}, // low pass
        {P_BAND4_TYPE, 3, 2, false, true, 0},  // high shelf
        {P_BAND4_TYPE, 3, 0, true, true, 1},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "band " << row.mBand << " type " << int(row.mType));
        mSelector->SetByte(row.mMethod, row.mType);
        Exchange();
        // isVisible is true only when the parents are shown too, so these checks rely on the show
        // in Make.
        EXPECT_TRUE(mTab->GetBox(row.mBand, cParametricForm::eFrequency)->isVisible());
        EXPECT_EQ(mTab->GetBox(row.mBand, cParametricForm::eWidth)->isVisible(), row.mWidth);
        EXPECT_EQ(mTab->GetBox(row.mBand, cParametricForm::eGain)->isVisible(), row.mGain);
        EXPECT_EQ(mTab->GetBandHighlight(row.mBand)->isEnabled(), row.mGain);
        EXPECT_EQ(mTab->GetGraph()->GetEQType(UBYTE(row.mBand)), row.mType);
        cSwitchWidget* typeSwitch = row.mBand == 0 ? mTab->GetLowTypeSwitch() : mTab->GetHighTypeSwitch();
        EXPECT_EQ(typeSwitch->GetStateProperty(), row.mSwitchState);
    }
}

TEST_P(PEQWorldAtDesignScale, BandValuesGoBothWaysAndTheRangeFollowsTheEngine)
{
    Make(false);
    // The bands as built: the Part's ranges, gain +-15 dB, widths 0 to 6272.
    const UWORD ranges[4][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_EQ(mTab->GetFrequencyDriver(band)->GetControllerRangeLower(), ranges[band][0]);
        EXPECT_EQ(mTab->GetFrequencyDriver(band)->GetControllerRangeUpper(), ranges[band][1]);
        // Gain is a word centred on 32768 with 256 steps to the dB: 32768 - 15 * 256 = 28928, and
        // 32768 + 15 * 256 = 36608.
        EXPECT_EQ(mTab->GetGainDriver(band)->GetControllerRangeLower(), 28928);
        EXPECT_EQ(mTab->GetGainDriver(band)->GetControllerRangeUpper(), 36608);
        EXPECT_EQ(mTab->GetWidthDriver(band)->GetMin(), 0);
        EXPECT_EQ(mTab->GetWidthDriver(band)->GetMax(), 6272);
    }
    // Full range from the engine: five bytes, two words read.
    for (int band = 0; band < 4; ++band)
        mSelector->Set(UWORD(P_BAND1_FREQUENCY_RANGE + 5 * band),
                       {UBYTE(10699 >> 8), UBYTE(10699 & 0xFF), UBYTE(56622 >> 8), UBYTE(56622 & 0xFF), 7});
    // 10699 travels as bytes 41, 203 and 56622 as 221, 46; the fifth byte, 7, must not disturb
    // either limit. These are band 0's own lower and band 3's own upper limit, so the change shows
    // in the other limits.
    Exchange();
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        EXPECT_EQ(mTab->GetFrequencyDriver(band)->GetControllerRangeLower(), 10699);
        EXPECT_EQ(mTab->GetFrequencyDriver(band)->GetControllerRangeUpper(), 56622);
        EXPECT_EQ(mTab->GetGraph()->GetFreqRangeMin(UBYTE(band)), 10699);
        EXPECT_EQ(mTab->GetGraph()->GetFreqRangeMax(UBYTE(band)), 56622);
    }
    // A gain from the engine reaches the box's driver and the graph; one set
    // on the driver reaches the selector.
    mSelector->SetWord(UWORD(P_BAND1_GAIN + 10), 32768 + 6 * 256);
    // Parameters repeat every 5 per band, so + 10 is band 2. The word sent is 34304, and the graph
    // keeps the gain relative to the centre: 1536, or 6 dB.
    Exchange();
    EXPECT_EQ(mTab->GetGraph()->GetGraphGain(2), 6 * 256);
    // Drops whatever the tab sent while starting up or answering the values above, so the list
    // holds the effect of the next call.
    mSelector->ClearWrites();
    // 32768 - 768 = 32000, or -3 dB, on band 1; it must therefore arrive at the gain parameter +
    // 5.
    mTab->GetGainDriver(1)->PostContinuousControllerValue(32768 - 3 * 256);
    Exchange();
    const auto writes = mSelector->Writes(UWORD(P_BAND1_GAIN + 5));
    // Must stop the test here: back() on an empty list is undefined. The last write is the one
    // compared, as a control may send more than one.
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(Word(writes.back()), 32768 - 3 * 256);
    // The EQ in/out switch: inverted, 1 on the selector is "out".
    mSelector->SetByte(P_PEQ_IN, 1);
    Exchange();
    EXPECT_TRUE(mTab->GetGraph()->IsBypassed());
    EXPECT_EQ(mTab->GetInOutSwitch()->GetStateProperty(), 1u);
}

TEST_P(PEQWorldAtDesignScale, ARotaryOnABandBoxSelectsItsGraphBand)
{
    Make(false);
    QSignalSpy selections(mTab.data(), &cParametricForm::RequestPEQGraphBandSelection);
    // Emitting the box's own signal stands for a rotary being attached, so no controller manager
    // takes part.
    emit mTab->GetBox(2, cParametricForm::eGain)->ConnectionChanged(true);
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections[0][0].value<UBYTE>(), 2);
    EXPECT_EQ(mTab->GetGraph()->SelectedBand(), 2);
    emit mTab->GetBox(0, cParametricForm::eWidth)->ConnectionChanged(false);
    // Called by name and not through a signal, so there is no sending box from which a band could
    // be told.
    QMetaObject::invokeMethod(mTab.data(), "GraphRepresentedTextFieldSelected", Q_ARG(bool, true));
    EXPECT_EQ(selections.size(), 1) << "a release, or a sender that is no box, selects nothing";
}

TEST_P(PEQWorldAtDesignScale, TheChannelMovesCurvesHelpTagAndPermissions)
{
    Make(false);
    struct sRow
    {
        eChannelStripType mType;
        UBYTE mNumber;
        // False means the tab must stay on the channel it had before the selection.
        bool mChanged;
        bool mFilterCurves;
        const char* mHelp;
        bool mBlockEnabled;
        eUserPermissions mPermission;
    };
    // The rows build on each other. The DCA row expects the FX return's permission because that
    // channel is kept, and the last row picks input 4 to show that the tab still moves on
    // afterwards.
    const sRow rows[] = {
        {eChannelStripInput, 0, true, true, "PEQInput", true, eUserPermissionInputEQ},
        {eChannelStripMonoGroup, 0, true, false, "", true, eUserPermissionInputEQ},
        {eChannelStripMonoAux, 0, true, false, "", true, eUserPermissionMixPEQ},
        {eChannelStripMain, 0, true, false, "", true, eUserPermissionMixPEQ},
        {eChannelStripFXReturn, 0, true, false, "", true, eUserPermissionFXParameters},
        {eChannelStripDCA, 0, false, false, "", true, eUserPermissionFXParameters}, // no PEQ: kept
        {eChannelStripInput, 4, true, true, "PEQInput", true, eUserPermissionInputEQ},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << int(row.mType) << "/" << int(row.mNumber));
        cChannel* channel = Channel(row.mType, row.mNumber);
        ASSERT_NE(channel, nullptr);
        // Taken before Select, as the row that changes nothing is compared with it.
        cChannel* before = mTab->GetChannel();
        Select(channel);
        EXPECT_EQ(mTab->GetChannel(), row.mChanged ? channel : before);
        EXPECT_EQ(mTab->GetGraph()->GetPreampHPFBand()->IsVisible(), row.mFilterCurves);
        EXPECT_EQ(mTab->GetGraph()->GetPreampLPFBand()->IsVisible(), row.mFilterCurves);
        EXPECT_EQ(mTab->mHelpSubKey, QString::fromLatin1(row.mHelp));
        EXPECT_EQ(mTab->GetPermissionBlock()->GetPermission(), row.mPermission);
    }
}

TEST_P(PEQWorldAtDesignScale, ABlockedUserLosesTheRotaryOnChannelChangeAndOnPermissionChange)
{
    Make(true);
    cExternalControllerManager* manager = mHolder->GetExternalControllerManager();
    ASSERT_NE(manager, nullptr);
    cValueWidget* box = mTab->GetBox(1, cParametricForm::eFrequency);
    // Puts the rotary on the LM frequency box through its driver name, with the value at
    // PARAMETER_BASE and the range two above it. The ASSERT leaves only the lambda, so a failed
    // attach is reported but the test runs on.
    const auto attach = [&] {
        manager->ConnectWidget(box, "FX Unit PEQ LM Freq TFT Edit Box", PARAMETER_BASE, PARAMETER_BASE + 2,
                               cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
        Exchange();
        ASSERT_EQ(manager->GetAttachedWidget(), box);
    };
    Select(Channel(eChannelStripInput, 0));
    attach();
    // Put straight into the set and not through Set, so that the channel change that follows is
    // what makes the tab look at the permission.
    mPermissions.mDenied.insert(eUserPermissionFXParameters);
    Select(Channel(eChannelStripFXReturn, 0));
    EXPECT_EQ(manager->GetAttachedWidget(), nullptr) << "blocked FX return: the rotary lets go";
    EXPECT_TRUE(mTab->GetPermissionBlock()->GetBlockingEnabled());

    // Second case: the permission is given back, the box is attached again, and then it is
    // withdrawn with the channel left as it is.
    mPermissions.Set(eUserPermissionFXParameters, true);
    Exchange();
    attach();
    mPermissions.Set(eUserPermissionFXParameters, false);
    Exchange();
    EXPECT_EQ(manager->GetAttachedWidget(), nullptr) << "a permission withdrawn while the box is held";
}

TEST_P(PEQWorldAtDesignScale, FXVariantHasNoFilterCurvesNoOptionsAndItsOwnNames)
{
    Make(true);
    EXPECT_EQ(mTab->objectName(), QString("FXParametricForm"));
    EXPECT_EQ(mTab->GetGraph()->Mode(), cParametricWidget::ePEQModeFourBands);
    EXPECT_EQ(mTab->GetSetupMenu(), nullptr);
    // The first placeholder takes the variant's prefix and the second the band, so both variants
    // share one pattern without sharing driver names.
    EXPECT_EQ(mTab->DriverName("%s PEQ %s Gain TFT Edit Box", "HF"), "FX Unit PEQ HF Gain TFT Edit Box");
    EXPECT_EQ(mTab->GetBandHighlight(0)->GetTarget(), CPR_TARGET_FX_PEQ_LF_GAIN);
    EXPECT_EQ(mTab->GetGraphHighlight()->GetTarget(), CPR_TARGET_FX_PEQ);
    // + 15 is band 3, and 50000 lies inside that band's starting range of 41314 to 56622.
    mSelector->SetWord(UWORD(P_BAND1_FREQUENCY + 15), 50000);
    Exchange();
    EXPECT_EQ(mTab->GetGraph()->GetGraphFreq(3), 50000);
}

TEST_P(PEQWorld, FullRangeOffIsConfirmedAndAppliesWhatThePressAsked)
{
    Make(false);
    cPEQOptionsForm* options = mTab->GetOptionsForm();
    ASSERT_NE(options, nullptr);
    // The input switch is enabled only for channels of the input kind, so one is selected before
    // the presses.
    Select(Channel(eChannelStripInput, 0));
    cSwitchWidget* input = options->GetInputFullRangeSwitch();
    // The three switches with their captions, the panel with its title.
    const struct
    {
        const cSwitchWidget* mSwitch;
        const char* mCaption;
    } switches[] = {
        {options->GetFillCurvesSwitch(), "Fill Curves"},
        {input, "Input Full\nRange Enabled"},
        {options->GetMixFullRangeSwitch(), "Mix Full\nRange Enabled"},
    };
    for (const auto& row : switches)
    {
        // At scale 1.5 the width 55 becomes 82.5, so the rounding used matters; the height 30
        // becomes exactly 45.
        EXPECT_EQ(row.mSwitch->size(), QSize(cZEMScreenScaling::ScaleRounded(55), At(30))) << row.mCaption;
        EXPECT_TRUE(HasSwitchLook(row.mSwitch, QStringLiteral("LATCHING_GREY_GREEN"))) << row.mCaption;
        // The parent's own rectangle is handed back as the design at scale 1.0, so this compares
        // the caption and not the position.
        EXPECT_TRUE(WidgetMatchesDesign(row.mSwitch->parentWidget(),
                                        {row.mCaption, row.mSwitch->parentWidget()->x(),
                                         row.mSwitch->parentWidget()->y(), row.mSwitch->parentWidget()->width(),
                                         row.mSwitch->parentWidget()->height(), nullptr, row.mCaption},
                                        1.0));
    }
    EXPECT_EQ(options->GetFullRangePanel()->GetTitleText(), QStringLiteral("20-20kHz Mode"));
    EXPECT_EQ(options->GetFullRangePanel()->GetBaseStyle(),
              QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mInputAttributes->SetByte(PARAMETER_BASE, 1);
    Exchange();
    // The question belongs to turning the switch off; from an off state the press below would open
    // no popup.
    ASSERT_TRUE(input->GetIsOn());
    // Sends both halves of a click straight to the switch. The release carries NoButton because
    // that argument lists the buttons still down. Exchange then lets the popup or the new value
    // come through.
    const auto press = [&](cSwitchWidget* target) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        Exchange();
    };
    // "No": stays on and sends nothing.
    mInputAttributes->ClearWrites();
    press(input);
    ASSERT_TRUE(options->GetConfirmationPopup()->IsDisplaying());
    EXPECT_TRUE(ReadsAsDesigned(options->GetConfirmationPopup(), "20-20kHz PEQ Range",
                                "Disabling this option will force bands into range immediately.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    // While the question is open the switch still shows on; only the answer may change it.
    EXPECT_TRUE(input->GetIsOn());
    // Hands the answer to the form directly, in place of a click on the popup's button.
    options->ActionPopupResult(options->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Exchange();
    EXPECT_TRUE(input->GetIsOn());
    EXPECT_TRUE(mInputAttributes->Writes(PARAMETER_BASE).empty());
    // "Yes": off, and 0 reaches the attributes object.
    press(input);
    options->ActionPopupResult(options->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Exchange();
    EXPECT_FALSE(input->GetIsOn());
    ASSERT_FALSE(mInputAttributes->Writes(PARAMETER_BASE).empty());
    EXPECT_EQ(mInputAttributes->Writes(PARAMETER_BASE).back(), std::vector<UBYTE>{0});
    // Off: a press turns it on at once.
    press(input);
    // No answer is given here, so being on already shows that turning on needs no confirmation.
    EXPECT_TRUE(input->GetIsOn());
    // The network turns it off while the question is open: "Yes" still means
    // off (the opposite of the state shown would turn it back on).
    press(input);
    mInputAttributes->SetByte(PARAMETER_BASE, 0);
    Exchange();
    ASSERT_FALSE(input->GetIsOn());
    mInputAttributes->ClearWrites();
    options->ActionPopupResult(options->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Exchange();
    EXPECT_FALSE(input->GetIsOn());
    // Writing nothing is accepted too, as the value is already 0; a single 1 among the writes
    // would fail.
    for (const auto& write : mInputAttributes->Writes(PARAMETER_BASE))
        EXPECT_EQ(write, std::vector<UBYTE>{0});
}

TEST_P(PEQWorldAtDesignScale, FullRangeSwitchesFollowTheChannelKind)
{
    Make(false);
    cPEQOptionsForm* options = mTab->GetOptionsForm();
    struct sRow
    {
        eChannelStripType mType;
        bool mInput;
        bool mMix;
    };
    // Input and mix kinds alternate, so every row has to flip both switches. An FX return counts
    // as input and the main channel as mix.
    const sRow rows[] = {{eChannelStripInput, true, false},
                         {eChannelStripMonoAux, false, true},
                         {eChannelStripFXReturn, true, false},
                         {eChannelStripMain, false, true}};
    for (const sRow& row : rows)
    {
        Select(Channel(row.mType, 0));
        EXPECT_EQ(options->GetInputFullRangeSwitch()->isEnabled(), row.mInput) << int(row.mType);
        EXPECT_EQ(options->GetMixFullRangeSwitch()->isEnabled(), row.mMix) << int(row.mType);
    }
    // A disabled switch that is on asks nothing.
    mInputAttributes->SetByte(PARAMETER_BASE, 1);
    // The value is set to on first and the aux selected after it, so the switch is on and disabled
    // when the press arrives.
    Select(Channel(eChannelStripMonoAux, 0));
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(options->GetInputFullRangeSwitch(), &event);
    EXPECT_FALSE(options->GetConfirmationPopup()->IsDisplaying());
    // The panel is blocked for a user without "Audio Settings"; Fill Curves not.
    mPermissions.Set(eUserPermissionAudioSettings, false);
    Exchange();
    EXPECT_TRUE(options->GetPermissionBlock()->GetBlockingEnabled());
    EXPECT_EQ(options->GetPermissionBlock()->GetPermission(), eUserPermissionAudioSettings);
    EXPECT_TRUE(options->GetFillCurvesSwitch()->isEnabled());
}

TEST_P(PEQWorldAtDesignScale, FillCurvesBothWaysThroughThePreference)
{
    Make(false);
    cPEQOptionsForm* options = mTab->GetOptionsForm();
    QSignalSpy fills(options, &cPEQOptionsForm::FillCurvesOptionChanged);
    const UWORD preference =
        UWORD(PARAMETER_BASE + PreferencesManagerProtocol::sPreference::FillPEQGraphSeparateCurves);
    // Pins the number on the wire: an entry added ahead of this one in the preference list would
    // shift it and fail here.
    ASSERT_EQ(preference, 4101);
    // From the surface's preferences manager (off first: the client may have
    // started either way).
    mPreferences->SetByte(preference, 0);
    Exchange();
    EXPECT_FALSE(options->GetFillCurvesSwitch()->GetIsOn());
    // The step to off may have emitted too; cleared, so that the list holds the change to on.
    fills.clear();
    mPreferences->SetByte(preference, 1);
    Exchange();
    EXPECT_TRUE(options->GetFillCurvesSwitch()->GetIsOn());
    ASSERT_FALSE(fills.isEmpty());
    EXPECT_TRUE(fills.back()[0].toBool());
    // From the switch: the preference goes out as 4101.
    mPreferences->ClearWrites();
    options->GetFillCurvesSwitch()->SetState(0);
    Exchange();
    // The list still ends with the earlier true, so this fails if the switch emits nothing as well
    // as if it emits the wrong value.
    EXPECT_FALSE(fills.back()[0].toBool());
    ASSERT_FALSE(mPreferences->Writes(preference).empty());
    EXPECT_EQ(mPreferences->Writes(preference).back(), std::vector<UBYTE>{0});
}

TEST_P(PEQWorld, Pictures)
{
    Make(false);
    Select(Channel(eChannelStripInput, 0));
    // Type 0 is the bell, which shows the width and gain boxes, so the picture has all three boxes
    // on this band; the gain of 5 dB bends its curve.
    mSelector->SetByte(P_BAND1_TYPE, 0);
    mSelector->SetWord(P_BAND1_GAIN, 32768 + 5 * 256);
    Exchange();
    const QImage tab = KeyboardWorld::Render(mTab);
    EXPECT_EQ(tab.size(), QSize(int(790 * Scale()), int(560 * Scale())));
    EXPECT_TRUE(Gallery::HasContent(tab));
    // The band panel and the meter where the layout puts them.
    EXPECT_EQ(mTab->GetGraph()->geometry(), QRect(At(10), At(10), At(748), At(334)));
    EXPECT_EQ(mTab->GetMeter()->geometry(), QRect(At(764), At(10), At(16), At(334)));
    EXPECT_EQ(mTab->GetBandPanel()->geometry(), QRect(At(10), At(350), At(770), At(200)));
    // The band panel's controls, in design units inside the panel: the type
    // switches, each band's frequency, width and gain boxes, and the hidden
    // bypass switches under them.
    const QWidget* panel = mTab->GetBandPanel();
    const int columns[4] = {140, 270, 400, 530};
    // Same as the box columns for the first two bands, but 10 further right for the last two.
    const int bypassColumns[4] = {140, 270, 410, 540};
    const char* bandNames[4] = {"LF", "LM", "HM", "HF"};
    std::vector<sPlacedWidget> placed = {
        {mTab->GetLowTypeSwitch(), {"low type switch", 50, 40, 46, 106, nullptr, nullptr}},
        {mTab->GetHighTypeSwitch(), {"high type switch", 650, 40, 46, 106, nullptr, nullptr}},
    };
    const cParametricForm::eBandValue values[3] = {cParametricForm::eFrequency, cParametricForm::eWidth,
                                                   cParametricForm::eGain};
    const int rows[3] = {30, 80, 130};
    for (int band = 0; band < 4; ++band)
    {
        for (int value = 0; value < 3; ++value)
            placed.push_back({mTab->GetBox(band, values[value]),
                              {bandNames[band], columns[band], rows[value], 80, 40, nullptr, nullptr}});
        // The first band's bypass switch is one unit larger each way, 81 by 141, than the other
        // three.
        placed.push_back(
            {mTab->GetBypassSwitch(band),
             {bandNames[band], bypassColumns[band], 20, band == 0 ? 81 : 80, band == 0 ? 141 : 140, nullptr, nullptr}});
    }
    for (const sPlacedWidget& p : placed)
    {
        EXPECT_TRUE(WidgetMatchesDesign(p.mWidget, p.mDesign, Scale())) << p.mDesign.mX << "," << p.mDesign.mY;
        // A missing widget has been given to the design check above; the guard keeps the parent
        // check from going through a null pointer.
        if (p.mWidget != nullptr)
            EXPECT_EQ(p.mWidget->parentWidget(), panel) << p.mDesign.mName;
    }
    EXPECT_TRUE(Gallery::Save(tab, QStringLiteral("PEQ"), QStringLiteral("ChannelPEQ") + Suffix()));
    const QImage options = KeyboardWorld::Render(mTab->GetOptionsForm());
    EXPECT_TRUE(Gallery::HasContent(options));
    EXPECT_TRUE(Gallery::Save(options, QStringLiteral("PEQ"), QStringLiteral("PEQOptions") + Suffix()));
    // The channel tab has to go before Make replaces the pointer; its options form was rendered
    // before this.
    delete mTab.data();
    Make(true);
    Select(Channel(eChannelStripFXReturn, 0));
    const QImage fx = KeyboardWorld::Render(mTab);
    EXPECT_TRUE(Gallery::HasContent(fx));
    EXPECT_TRUE(Gallery::Save(fx, QStringLiteral("PEQ"), QStringLiteral("FXUnitPEQ") + Suffix()));
}

// The static links as the form's tables give them, in each variant: a band b's
// boxes and bypass at 4137 + 5b to 4141 + 5b of the selector lite, the range
// one way to the frequency driver's controller range, the graph's own
// parameters, and in the channel variant the filter curves.
TEST_P(PEQWorldAtDesignScale, LinksEveryControlAndTheGraphToTheSelectorParameters)
{
    // Builds the list of links as text, one per line: for the channel variant and b = 0 the first
    // is "4137 <-> Channel PEQ LF Width TFT Edit Box 4096". A two-way arrow means values also go
    // back to the selector.
    const auto expected = [](const std::string& prefix, bool filters) {
        const char* bands[4] = {"LF", "LM", "HM", "HF"};
        std::vector<std::string> lines;
        const auto add = [&lines](int parameter, const char* way, const std::string& driver, int method) {
            lines.push_back(std::to_string(parameter) + way + driver + " " + std::to_string(method));
        };
        const std::string graph = prefix + " PEQ Graph Widget";
        for (int b = 0; b < 4; ++b)
        {
            const std::string band = prefix + " PEQ " + bands[b];
            add(4137 + 5 * b, " <-> ", band + " Width TFT Edit Box", 4096);
            add(4138 + 5 * b, " <-> ", band + " Freq TFT Edit Box", 4096);
            add(4139 + 5 * b, " <-> ", band + " Gain TFT Edit Box", 4096);
            add(4140 + 5 * b, " -> ", band + " Freq TFT Edit Box", 4098);
            add(4141 + 5 * b, " <-> ", band + " Band Bypass Switch", 4096);
            // The graph takes its values in blocks of four methods, one per band: gain from 4102,
            // frequency from 4106, width from 4110, bypass from 4122 and range from 4126. The
            // selector instead groups by band, so b steps by 5 on one side and by 1 on the other.
            add(4139 + 5 * b, " <-> ", graph, 4102 + b);
            add(4138 + 5 * b, " <-> ", graph, 4106 + b);
            add(4137 + 5 * b, " <-> ", graph, 4110 + b);
            add(4141 + 5 * b, " <-> ", graph, 4122 + b);
            add(4140 + 5 * b, " -> ", graph, 4126 + b);
        }
        add(4157, " <-> ", prefix + " PEQ In Out Switch", 4096);
        add(4158, " <-> ", prefix + " PEQ Low Shelf Switch", 4096);
        add(4158, " -> ", prefix + " PEQ Low Shelf Visibility Manager", 4096);
        add(4159, " <-> ", prefix + " PEQ High Shelf Switch", 4096);
        add(4159, " -> ", prefix + " PEQ High Shelf Visibility Manager", 4096);
        // Types exist for the outer bands only, so of the block from 4114 to 4117 just the first
        // and last are linked.
        add(4158, " -> ", graph, 4114);
        add(4159, " -> ", graph, 4117);
        add(4157, " <-> ", graph, 4099);
        if (filters)
        {
            add(4099, " <-> ", prefix + " HPF Graph Widget", 4098);
            add(4100, " -> ", prefix + " HPF Graph Widget", 4097);
            add(4101, " -> ", prefix + " HPF Graph Widget", 4099);
            add(4102, " <-> ", prefix + " LPF Graph Widget", 4097);
            add(4103, " -> ", prefix + " LPF Graph Widget", 4096);
        }
        // Sorted as text, so the order of the add calls is free; the recorder's list has to come
        // in the same order for the comparison to hold.
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    for (const bool fxUnit : {false, true})
    {
        SCOPED_TRACE(fxUnit ? "FX unit" : "channel");
        // Null and harmless on the first pass; on the second it removes the channel tab.
        delete mTab.data();
        // Lets the old tab's departure finish before the recorder starts, so its traffic is not
        // taken for the new tab's.
        Exchange();
        // Has to exist before Make, which is where the links are made, and is new on each pass so
        // the variants do not mix.
        cLinkCommandRecorder recorder;
        Make(fxUnit);
        EXPECT_EQ(recorder.LinksOf(cLiteName), expected(fxUnit ? "FX Unit" : "Channel", !fxUnit));
    }
}
} // namespace PEQFormsTests
