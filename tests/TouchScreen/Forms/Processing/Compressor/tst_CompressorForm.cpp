// The compressor tab in the processing world: the panels each model shows, a
// model change while hidden applied at the next show, the side-chain filter
// panel and its SCF button, the parallel path, channel changes and
// permissions; the skinned panels with their LEDs, needles, legends, radio
// buttons and hit areas; pictures of every model at both scales.

#include "../Gate/cDynamicsWorld.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "../TableChecks.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "KVNet/Controls/cMeterNet.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompMeterWidgets.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "Surface/Protocol/DynamicsSelectorParameters.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <utility>
#include <vector>

namespace
{
using namespace ColourProbe;
using eForm = cCompressorForm;

// Each case starts with a new form on the base fixture's world and takes its scale as the
// parameter. Places are written in design units and pass through At() or ScaledAt() before they
// meet a real widget.
class CompressorForm : public cDynamicsWorldFixture
{
protected:
    // The base comes first because the form needs mServices. show() makes the widget visible, but
    // the form does not follow model changes until AboutToShowForm(), so a case that changes the
    // model calls that, or Show(), first.
    void SetUp() override
    {
        cDynamicsWorldFixture::SetUp();
        mComp = new cCompressorForm(mServices, nullptr);
        mComp->show();
        Settle();
    }
    // The form goes before the world it was built on. A case may have deleted it already: the
    // QPointer is then null, and deleting null does nothing.
    void TearDown() override
    {
        delete mComp.data();
        cDynamicsWorldFixture::TearDown();
    }
    // A press on whatever lies at a design point of a widget.
    void ClickAt(QWidget* parent, QPoint design)
    {
        const QPoint at = ScaledAt(design.x(), design.y());
        QWidget* target = parent->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(parent, at));
        Settle();
    }
    QPoint ScaledAt(int x, int y) const { return QPoint(At(x), At(y)); }
    // Writes the model as the channel selector would and lets the events run, so the form hears of
    // it over its link and not by a direct call.
    void SetType(UBYTE type)
    {
        mSelector->SetByte(CompSelector::cType, type);
        Settle();
    }
    // AboutToShowForm() comes first, so that the type written next is applied at once instead of
    // being held back.
    void Show(UBYTE type)
    {
        mComp->AboutToShowForm();
        SetType(type);
    }
    static QColor FileColour(CompSkinFiles::eFile file) { return CompSkinFiles::FileColour(file); }
    // Whether a picture widget shows exactly that file of the skins.
    static bool ShowsFile(const cImageWidget* widget, CompSkinFiles::eFile file)
    {
        const QImage picture(QStringLiteral(":/") + QString::fromLatin1(CompSkinFiles::cFiles[file].mPath));
        return !picture.isNull() &&
               cPictureWork::Converted(widget->GetPixmap().toImage(), QImage::Format_ARGB32_Premultiplied) ==
                   cPictureWork::Converted(picture, QImage::Format_ARGB32_Premultiplied);
    }
    // The picture must be a grab of the whole form, since the design point counts from the form's
    // top left corner.
    QColor PixelAt(const QImage& picture, QPoint design) const
    {
        return picture.pixelColor(At(design.x()), At(design.y()));
    }

    // A QPointer, so that it turns null by itself when a case deletes the form to build another.
    QPointer<cCompressorForm> mComp;
};

// What the form does whatever the scale (the model it follows while hidden,
// the channels and users it follows, its radio group, its switches' legends,
// its links): at the design scale only. Sizes, places, pictures and touches
// on the designed places are checked at each scale by CompressorForm's own
// cases.
class CompressorFormBehaviour : public CompressorForm
{
};

// What a model shows: the standard panel, the skinned background, the four
// model panels, the side-chain filter panel, the SCF indicator, the two
// watermarks and the ducker logo, then the in/out label.
struct sVisible
{
    // The rows of the table fill these by position, so a new field must go into every row at the
    // same place.
    bool mStandard, mSkinned, m16T, m16VU, mOpto, m76, mSideChain, mSCF, mPeak, mRMS, mDucker;
    const char* mLabel;
};
} // namespace

// Every CompressorForm case runs twice, at 1.0 and 1.5. The derived fixture is a suite of its own
// and needs its own instantiation below, or its cases would never run.
INSTANTIATE_TEST_SUITE_P(Scales, CompressorForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, CompressorFormBehaviour, ::testing::Values(1.0));

// Drives one form through all the types in turn, so each row also shows that the panels of the row
// before were put away. Types 0, 1 and 5 share the standard panel and differ in watermark, logo
// and label.
TEST_P(CompressorForm, EachModelShowsItsPanels)
{
    EXPECT_EQ(mComp->objectName(), QString("CompressorForm"));
    EXPECT_EQ(mComp->mHelpKey, QString("Compressor"));
    EXPECT_EQ(mComp->size(), QSize(At(790), At(560)));
    EXPECT_EQ(mComp->GetCompressorType(), 1) << "the watcher holds Manual RMS until a value arrives";
    mComp->AboutToShowForm();
    // Types 3 and 4 expect no side-chain panel because their SCF button starts off; they show the
    // indicator instead. Type 6 has neither. Type 7 is no model: it must hide every model panel
    // and leave a trace, while the parallel and in/out panels stay.
    struct sCase
    {
        int mType;
        sVisible mVisible;
    } const cases[] = {
        {0, {true, false, false, false, false, false, true, false, true, false, false, "Comp"}},
        {3, {false, true, true, false, false, false, false, true, false, false, false, "Comp"}},
        {1, {true, false, false, false, false, false, true, false, false, true, false, "Comp"}},
        {2, {false, false, false, false, true, false, true, false, false, false, false, "Comp"}},
        {4, {false, true, false, true, false, false, false, true, false, false, false, "Comp"}},
        {5, {true, false, false, false, false, false, true, false, false, false, true, "Ducker"}},
        {6, {false, true, false, false, false, true, false, false, false, false, false, "Comp"}},
        {7, {false, false, false, false, false, false, false, false, false, false, false, "Comp"}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mType);
        // A new capture for each row, so the trace of type 7 can only be found in its own row.
        cTraceCapture traces;
        SetType(UBYTE(c.mType));
        EXPECT_EQ(mComp->GetCompressorType(), c.mType);
        const sVisible& v = c.mVisible;
        EXPECT_EQ(mComp->Standard().mPanel->isVisible(), v.mStandard);
        EXPECT_EQ(mComp->GetSkinnedBackground()->isVisible(), v.mSkinned);
        EXPECT_EQ(mComp->Panel16T().mPanel->isVisible(), v.m16T);
        EXPECT_EQ(mComp->Panel16VU().mPanel->isVisible(), v.m16VU);
        EXPECT_EQ(mComp->PanelOpto().mPanel->isVisible(), v.mOpto);
        EXPECT_EQ(mComp->Panel76().mPanel->isVisible(), v.m76);
        EXPECT_EQ(mComp->SideChain().mPanel->isVisible(), v.mSideChain);
        EXPECT_EQ(mComp->InOut().mSCFIndicator->isVisible(), v.mSCF);
        EXPECT_EQ(mComp->Standard().mManualPeak->isVisible(), v.mPeak);
        EXPECT_EQ(mComp->Standard().mManualRMS->isVisible(), v.mRMS);
        EXPECT_EQ(mComp->Standard().mDuckerLogo->isVisible(), v.mDucker);
        EXPECT_EQ(mComp->InOut().mInOutLabel->GetText(), QString(v.mLabel));
        EXPECT_EQ(traces.Contains("Unhandled compressor type: 7"), c.mType == 7);
        EXPECT_TRUE(mComp->Parallel().mPanel->isVisible());
        // The compressor and the ducker lay out the same controls differently: the ducker moves
        // the threshold and the hold, narrows the graph from 260 to 220 design units, and shows
        // the depth in place of the knee switch.
        if (c.mType == 5 || c.mType == 0)
        {
            const bool ducker = c.mType == 5;
            EXPECT_EQ(mComp->Standard().mThreshold->pos(), ducker ? ScaledAt(60, 315) : ScaledAt(380, 207));
            EXPECT_EQ(mComp->Standard().mHold->pos(), ducker ? ScaledAt(350, 160) : ScaledAt(18, 10));
            EXPECT_EQ(mComp->Standard().mGraph->geometry().topLeft(), ducker ? ScaledAt(53, 85) : ScaledAt(53, 110));
            // The width is the difference of two scaled edges, not a scaled width. At 1.5 the
            // edges 53 and 313 fall on 79.5 and 469.5, so each is rounded on its own.
            EXPECT_EQ(mComp->Standard().mGraph->width(), ducker ? At(273) - At(53) : At(313) - At(53));
            EXPECT_EQ(mComp->Standard().mDepth->isVisible(), ducker);
            EXPECT_EQ(mComp->Standard().mKnee->isVisible(), !ducker);
        }
        EXPECT_TRUE(mComp->InOut().mPanel->isVisible());
        // Only the real models are saved as pictures; type 7 has no panel of its own to show.
        if (c.mType <= 6)
            EXPECT_TRUE(Gallery::Save(Grab(mComp), "TouchScreenGallery",
                                      QString("CompressorForm_Type%1").arg(c.mType) + Suffix()));
    }
}

// The panels and their controls where the layout puts them (the compressor
// layout of the standard panel), and the value boxes' ranges in words.
TEST_P(CompressorForm, PanelsControlsAndRangesAsDesigned)
{
    Show(0);
    const char* grey = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
    const eForm::sStandard& standard = mComp->Standard();
    const eForm::sSideChain& sideChain = mComp->SideChain();
    const eForm::sParallel& parallel = mComp->Parallel();
    const eForm::sInOut& inOut = mComp->InOut();
    // Rows that use parentWidget() check the component around a switch, which carries the object
    // name and the legend; the switch inside is measured afterwards. Controls that never show
    // together share a place: gain and depth at 380, 300, the two watermarks, and each live
    // parallel box with its fixed twin.
    ExpectPlacedAsDesigned(
        {
            {standard.mPanel, {"CompPanel", 296, 10, 484, 385, grey, nullptr}},
            {parallel.mPanel, {"CompParallelPathComponentPanel", 10, 401, 231, 149, grey, nullptr}},
            {inOut.mPanel, {"InOutComponentPanel", 247, 401, 533, 149, grey, nullptr}},
            {sideChain.mPanel, {"SideChainFilterPanel", 10, 10, 280, 385, grey, nullptr}},
            // The side-chain panel.
            {sideChain.mSourceButton->parentWidget(),
             {"SideChainSourceCombo", 30, 5, 220, 55, nullptr, "Side Chain Source"}},
            {sideChain.mInOutSwitch->parentWidget(), {"SCInOutLEDSwitch", 105, 70, 70, 60, nullptr, "Filter"}},
            {sideChain.mGraph, {"SCFDisplayWin", 10, 130, 262, 180, nullptr, nullptr}},
            {sideChain.mHPFBox, {"SCFHPTextField", 30, 325, 80, 40, nullptr, nullptr}},
            {sideChain.mLPFBox, {"SCFLPTextField", 170, 325, 80, 40, nullptr, nullptr}},
            // The standard panel.
            {standard.mSideChainMeter, {"SideChainOutputMeter", 30, 110, 16, 260, nullptr, nullptr}},
            {standard.mGraph, {"CompGraph", 53, 110, 260, 260, nullptr, nullptr}},
            {standard.mGainReductionMeter, {"GainReductionMeter", 320, 110, 16, 260, nullptr, nullptr}},
            {standard.mOutputMeter, {"CompressorOutputMeter", 338, 110, 16, 260, nullptr, nullptr}},
            {standard.mKnee, {"CompKneeLEDSwitch", 380, 20, 82, 60, nullptr, "Soft Knee"}},
            {standard.mRatio, {"CompRatioTextField", 380, 113, 82, 62, nullptr, "Ratio"}},
            {standard.mThreshold, {"CompThresholdTextField", 380, 207, 82, 62, nullptr, "Threshold"}},
            {standard.mGain, {"CompGainTextField", 380, 300, 82, 62, nullptr, "Gain"}},
            {standard.mDepth, {"CompDepthTextField", 380, 300, 82, 62, nullptr, "Depth"}},
            {standard.mAttackReleasePanel, {"mCompAttackReleaseComponentPanel", 20, 10, 347, 85, "DEFAULT", nullptr}},
            {standard.mHold, {"CompHoldTextField", 18, 10, 82, 62, nullptr, "Hold"}},
            {standard.mAttack, {"CompAttackTextField", 140, 20, 82, 62, nullptr, "Attack"}},
            {standard.mRelease, {"CompReleaseTextField", 260, 20, 82, 62, nullptr, "Release"}},
            {standard.mManualPeak, {"Manual Peak watermark", 17, 12, 85, 60, nullptr, nullptr}},
            {standard.mManualRMS, {"Manual RMS watermark", 17, 12, 85, 60, nullptr, nullptr}},
            {standard.mDuckerLogo, {"Ducker logo", 30, 20, 200, 40, nullptr, nullptr}},
            // The parallel path.
            {parallel.mSwitch->parentWidget(), {"ParallelSwitch", 60, 10, 111, 55, nullptr, "Parallel Path"}},
            {parallel.mDry, {"ParallelDryTextField", 40, 70, 70, 65, nullptr, "Dry"}},
            {parallel.mWet, {"ParallelWetTextField", 120, 70, 71, 65, nullptr, "Wet"}},
            {parallel.mDryFixed, {"ParallelDryDisabledTextField", 40, 70, 70, 65, nullptr, "Dry"}},
            {parallel.mWetFixed, {"ParallelWetDisabledTextField", 120, 70, 71, 65, nullptr, "Wet"}},
            // The in/out panel.
            {inOut.mHistogram, {"HistogramMeter", 83, 30, 305, 60, nullptr, nullptr}},
            {inOut.mInOutSwitch->parentWidget(), {"InOutLEDSwitch", 433, 30, 70, 60, nullptr, "Comp"}},
            {inOut.mSCFIndicator, {"SCF indicator", 12, 45, 59, 34, nullptr, nullptr}},
            {inOut.mSCFButton, {"SCF button", 2, 2, 55, 30, "LATCHING_GREY_GREEN", "SCF"}},
            {inOut.mLibraryButton, {"Library Button", 180, 104, 110, 30, "MOMENTARY_GREEN", "Library"}},
        },
        Scale());
    // The width goes through ScaleRounded() and the height through At(), the two ways the switches
    // are sized, so the expected size has to mix them as well.
    const QSize switchSize(cZEMScreenScaling::ScaleRounded(55), At(30));
    EXPECT_EQ(sideChain.mInOutSwitch->size(), switchSize);
    EXPECT_EQ(standard.mKneeSwitch->size(), switchSize);
    EXPECT_EQ(inOut.mInOutSwitch->size(), switchSize);
    EXPECT_EQ(sideChain.mSourceButton->size(), QSize(At(200), At(30)));
    // At 1.5 the width of 111 would be 166.5, which no widget can have, so the check allows the
    // slack of a designed place.
    EXPECT_NEAR(parallel.mSwitch->width(), 111 * Scale(), DesignedPlaceSlack(Scale()));
    EXPECT_EQ(parallel.mSwitch->height(), At(30));
    EXPECT_EQ(parallel.mSwitch->GetLabelText(), QStringLiteral("Off"));
    EXPECT_TRUE(HasSwitchLook(parallel.mSwitch, QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(sideChain.mSourceButton, QStringLiteral("MOMENTARY_DEFAULT")));
    EXPECT_TRUE(HasSwitchLook(sideChain.mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(standard.mKneeSwitch, QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(inOut.mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN")));

    // The bounds are raw parameter words. For the gain words 0x8000 is 0 dB and 256 is 1 dB: the
    // threshold runs from 0x5200, -46 dB, to 0x9200, +18 dB, and the gain from 0x6E00, -18 dB, to
    // the same top.
    ExpectDriverRanges(mComp, {{"Comp Side Chain HPF TFT Edit Box", 10699, 47406},
                               {"Comp Side Chain LPF TFT Edit Box", 22611, 56622},
                               {"Comp Attack Edit Box", 8801, 32633},
                               {"Comp Release Edit Box", 27996, 37541},
                               {"Comp Threshold Gain Edit Box", 0x5200, 0x9200},
                               {"Comp Gain Edit Box", 0x6E00, 0x9200},
                               {"Comp Depth Edit Box", 0x8000, 0xBC00},
                               {"Comp Hold Edit Box", 23832, 39912}});
}

// Hidden here means that AboutToShowForm() has not been called. The widget itself is visible since
// SetUp(), which is why the standard panel of type 1 can still be seen after type 3 has arrived.
TEST_P(CompressorFormBehaviour, AModelChangeWhileHiddenWaitsForTheNextShow)
{
    SetType(3);
    EXPECT_EQ(mComp->GetCompressorType(), 1);
    EXPECT_TRUE(mComp->Standard().mPanel->isVisible());
    // The type received in the meantime is taken up here, with no new value from the selector.
    mComp->AboutToShowForm();
    EXPECT_EQ(mComp->GetCompressorType(), 3);
    EXPECT_TRUE(mComp->Panel16T().mPanel->isVisible());
}

// Follows one button state through several models. Types 3 and 4 obey the SCF button, types 0, 1
// and 2 show the filter panel whatever it says, and type 6 never shows it. The order of the steps
// matters, since each relies on the button as the last one left it.
TEST_P(CompressorForm, TheSCFButtonOpensTheFilterPanelOverThe16TAndTheVU_The76HidesIt)
{
    Show(0);
    EXPECT_TRUE(mComp->IsSideChainPanelShown());
    SetType(3);
    EXPECT_FALSE(mComp->SideChain().mPanel->isVisible()) << "the SCF button is off";
    cSwitchWidget* scf = mComp->InOut().mSCFButton;
    // Latches the button on. The change to type 4 keeps that state, so the panel stays open
    // without another press.
    QTest::mouseClick(scf, Qt::LeftButton, Qt::NoModifier, scf->rect().center());
    Settle();
    EXPECT_TRUE(scf->GetIsOn());
    EXPECT_TRUE(mComp->SideChain().mPanel->isVisible());
    SetType(4);
    EXPECT_TRUE(mComp->SideChain().mPanel->isVisible()) << "still on";
    // Off: the filter boxes let go of the rotary.
    QSignalSpy highPass(mComp->SideChain().mHPFBox, &cUserControl::DisconnectionRequested);
    // Both spies start just before the button goes off, so a count of one means that closing the
    // panel asks each filter box to let go exactly once.
    QSignalSpy lowPass(mComp->SideChain().mLPFBox, &cUserControl::DisconnectionRequested);
    QTest::mouseClick(scf, Qt::LeftButton, Qt::NoModifier, scf->rect().center());
    Settle();
    EXPECT_FALSE(mComp->SideChain().mPanel->isVisible());
    EXPECT_EQ(highPass.count(), 1);
    EXPECT_EQ(lowPass.count(), 1);
    // Cleared so that the next count is the model change's alone. The panel is already closed by
    // now, yet type 6 still asks the box to let go.
    highPass.clear();
    SetType(6);
    EXPECT_EQ(highPass.count(), 1) << "the 76 frees them too";
    SetType(1);
    EXPECT_TRUE(mComp->SideChain().mPanel->isVisible()) << "shown again whatever the button says";
    // From an open panel this time: type 1 had shown it, so the 76 has something to hide.
    SetType(6);
    EXPECT_FALSE(mComp->SideChain().mPanel->isVisible());
    EXPECT_FALSE(mComp->IsSideChainPanelShown());
    SetType(2);
    EXPECT_TRUE(mComp->SideChain().mPanel->isVisible());

    // The indicator: yellow while the filter is in, grey while it is out.
    SetType(3);
    // The parameter is a bypass, so 0 puts the filter in and lights the indicator, and 1 takes it
    // out.
    mSelector->SetByte(CompSelector::cSideChainBypass, 0);
    Settle();
    QImage picture = Grab(mComp);
    // A point in form units: the in/out panel's origin, plus the indicator's place in it, plus an
    // offset of 57, 16. That lies just inside the right edge of its 59 by 34 area. The form is
    // grabbed again after each change, because a grab is a still picture.
    const QPoint indicator(247 + 12 + 57, 401 + 45 + 16);
    EXPECT_EQ(Describe(PixelAt(picture, indicator)), Describe(QColor(255, 255, 0)));
    mSelector->SetByte(CompSelector::cSideChainBypass, 1);
    Settle();
    picture = Grab(mComp);
    EXPECT_EQ(Describe(PixelAt(picture, indicator)), Describe(QColor(180, 180, 180)));
}

// With the path off, live boxes give way to fixed ones that state what is heard: nothing of the
// dry signal, and the wet one at 0 dB.
TEST_P(CompressorFormBehaviour, ParallelPathOffShowsTheFixedEndsOfTheLaw)
{
    Show(0);
    mSelector->SetByte(CompSelector::cParallel, 0);
    Settle();
    EXPECT_FALSE(mComp->Parallel().mDry->isVisible());
    EXPECT_TRUE(mComp->Parallel().mDryFixed->isVisible());
    EXPECT_TRUE(mComp->Parallel().mWetFixed->isVisible());
    EXPECT_TRUE(mComp->Parallel().mDryFixedBox->GetText().startsWith("-Inf"))
        << mComp->Parallel().mDryFixedBox->GetText().toStdString();
    EXPECT_TRUE(mComp->Parallel().mWetFixedBox->GetText().startsWith("0"))
        << mComp->Parallel().mWetFixedBox->GetText().toStdString();
    mSelector->SetByte(CompSelector::cParallel, 1);
    Settle();
    // Waits, because the switch's value may reach the panel some events after Settle() returns.
    EXPECT_TRUE(WaitUntil([&]() { return mComp->Parallel().mDry->isVisible(); }));
    EXPECT_FALSE(mComp->Parallel().mDryFixed->isVisible());
    // Off again: the live boxes let go of the rotary.
    QSignalSpy wet(mComp->Parallel().mWetBox, &cUserControl::DisconnectionRequested);
    // The spy was made after the path came on, so the one request counted belongs to this
    // switching off.
    mSelector->SetByte(CompSelector::cParallel, 0);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return wet.count() == 1; }));
}

// Each strip type asks for its own right: inputs and groups for the input dynamics, main and aux
// for the mix compressor. Only the input sets a help sub key. A change of channel must bring the
// permission and the help along with it.
TEST_P(CompressorFormBehaviour, ChannelsWithACompressorAreFollowed_WithTheirPermission)
{
    struct sCase
    {
        eChannelStripType mType;
        UBYTE mNumber;
        eUserPermissions mPermission;
        const char* mHelp;
    } const cases[] = {
        {eChannelStripInput, 0, eUserPermissionInputDynamics, "CompressorInput"},
        {eChannelStripMain, 0, eUserPermissionMixCompressor, ""},
        {eChannelStripMonoGroup, 0, eUserPermissionInputDynamics, ""},
        {eChannelStripMonoAux, 0, eUserPermissionMixCompressor, ""},
    };
    for (const sCase& c : cases)
    {
        cChannel* channel = Channel(c.mType, c.mNumber);
        // A strip type that the test world does not hold gives null, and its row is left out.
        if (!channel)
            continue;
        SCOPED_TRACE(int(c.mType));
        mComp->ChangeChannel(channel);
        EXPECT_EQ(mComp->GetChannel(), channel);
        EXPECT_EQ(mComp->GetPermissionBlock()->GetPermission(), c.mPermission);
        EXPECT_EQ(mComp->mHelpSubKey, QString(c.mHelp));
    }
    // The last channel the loop found. Neither a DCA nor a null channel may replace it, so the
    // form keeps showing a channel that has a compressor.
    cChannel* kept = mComp->GetChannel();
    mComp->ChangeChannel(Channel(eChannelStripDCA, 0));
    mComp->ChangeChannel(nullptr);
    EXPECT_EQ(mComp->GetChannel(), kept);
    // A stereo input shows two output bars, both still linked to the repeater.
    cChannel* stereo = Channel(eChannelStripInput, 4);
    // The checks that follow mean something only for a stereo channel, so the case stops if input
    // 4 is none.
    ASSERT_NE(stereo, nullptr);
    ASSERT_TRUE(stereo->IsStereo());
    mComp->ChangeChannel(stereo);
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsStereo());
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsLeftLinked());
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsRightLinked());
    // Back on a mono input only the left bar is left in use, and it must still be linked after the
    // pair is taken apart.
    mComp->ChangeChannel(Channel(eChannelStripInput, 0));
    EXPECT_FALSE(mComp->GetOutputMeterDriver()->IsStereo());
    EXPECT_TRUE(mComp->GetOutputMeterDriver()->IsLeftLinked());
}

// Checks the loop in both directions: a selector word reaches the box and the graph, and a drag on
// the box reaches the selector. The second half covers the hand-over of the rotary between a box
// and its point on the graph.
TEST_P(CompressorForm, ABoxMovedSetsTheSelector_ASelectorValueMovesBoxAndGraph_PointsAndBoxesHandTheRotaryOver)
{
    Show(0);
    // Gains are counted in 1/256 dB, so -20 dB is -5120 before it is turned into an unsigned word.
    const UWORD minus20 = GainToUWORD(-20 * 256);
    mSelector->SetWord(CompSelector::cThreshold, minus20);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return mComp->Standard().mThresholdBox->GetText().contains("-20.0"); }))
        << mComp->Standard().mThresholdBox->GetText().toStdString();
    // The graph holds its threshold as a float in dB, so it is compared within 0.1.
    EXPECT_NEAR(mComp->Standard().mGraph->GetThreshold(), -20.0f, 0.1f);
    DragUp(mComp->Standard().mThresholdBox);
    Settle();
    EXPECT_GT(mSelector->LastWord(CompSelector::cThreshold), int(minus20)) << "dragged up, a higher threshold";

    // A box the rotary took asks the graph for its point; a point asks for its box.
    qRegisterMetaType<cCompressorGraphWidget::eCompDragPoint>();
    QSignalSpy requests(mComp.data(), &cCompressorForm::RequestGraphDragPointSelection);
    // The point numbers are the graph's enum values. The depth box is tested too, although type 0
    // does not show it: the hand-over does not depend on the box being visible.
    struct sPair
    {
        cValueWidget* mBox;
        int mPoint;
    } const pairs[] = {{mComp->Standard().mDepthBox, 0},
                       {mComp->Standard().mThresholdBox, 1},
                       {mComp->Standard().mRatioBox, 2},
                       {mComp->Standard().mGainBox, 3}};
    for (const sPair& p : pairs)
    {
        SCOPED_TRACE(p.mPoint);
        // The box's signal is raised by hand, as if the rotary had just been connected to it, so
        // no hardware is needed.
        emit p.mBox->ConnectionChanged(true);
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(int(requests.back()[0].value<cCompressorGraphWidget::eCompDragPoint>()), p.mPoint);
        // Made inside the loop, so only this point's request is counted. One point must ask its
        // box once, not set box and graph asking each other in turn.
        QSignalSpy asked(p.mBox, &cUserControl::ConnectionRequested);
        mComp->GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint(p.mPoint));
        EXPECT_EQ(asked.count(), 1);
    }
    // Only a gained connection is passed on to the graph. A lost one must leave the count as it
    // is, or the graph would mark the point of a box that no longer has the rotary.
    const int before = requests.count();
    emit mComp->Standard().mThresholdBox->ConnectionChanged(false);
    EXPECT_EQ(requests.count(), before) << "losing the rotary asks nothing";
}

// Three ways to become blocked while holding the rotary: the right is taken away, another user
// logs in, or the channel changes to one that asks for a different right.
TEST_P(CompressorFormBehaviour, ABlockedUserLosesTheRotaryOnChannelPermissionAndUserChange)
{
    Show(0);
    // An input, so the form asks for the input dynamics right in the first steps, whatever channel
    // it began on.
    mComp->ChangeChannel(Channel(eChannelStripInput, 0));
    cValueWidget* box = mComp->Standard().mThresholdBox;
    const char* driver = "Comp Threshold Gain Edit Box";
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] { mPermissions.Set(eUserPermissionInputDynamics, false); }));
    // The right is given back, so that the next release can only come from the change of user.
    mPermissions.Set(eUserPermissionInputDynamics, true);
    // As the expected results show, the list given to LogIn() names the rights the user lacks.
    // Without the input dynamics the box must let go on an input.
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] { mPermissions.LogIn({eUserPermissionInputDynamics}, 2); }));
    // A mix asks for the mix compressor right (20), an input for 13.
    mPermissions.LogIn({eUserPermissionMixCompressor}, 1);
    // This user lacks only the mix compressor right, so going from one input to another keeps the
    // rotary; the main strip asks for that right, and there it is lost.
    EXPECT_FALSE(RotaryReleasedWhen(box, driver, [&] { mComp->ChangeChannel(Channel(eChannelStripInput, 1)); }));
    EXPECT_TRUE(RotaryReleasedWhen(box, driver, [&] { mComp->ChangeChannel(Channel(eChannelStripMain, 0)); }));
}

// Levels go through the metering repeater, as in use, until the last part, which drives the strips
// directly to check each threshold.
TEST_P(CompressorForm, The16TSwitchSwapsTheStripSource_AndItsLEDsFollowTheLevels)
{
    Show(3);
    const eForm::s16T& panel = mComp->Panel16T();
    EXPECT_TRUE(panel.mInputLED->GetState());
    EXPECT_FALSE(panel.mOutputLED->GetState());
    // The two levels light different numbers of LEDs, so the strip shows which one it follows: -20
    // dB is -5120 and lights 11, while -2 dB is -512 and lights all 19.
    mRepeater->SetLevel(DynamicsMeters::cCompInput, -20 * 256);
    mRepeater->SetLevel(DynamicsMeters::cCompOutput, -2 * 256);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mLevelStrip->GetLEDIndex() == 11; }))
        << panel.mLevelStrip->GetLEDIndex();
    panel.mInputOutputSwitch->SetState(1);
    Settle();
    EXPECT_FALSE(panel.mInputLED->GetState());
    EXPECT_TRUE(panel.mOutputLED->GetState());
    // The output level is sent again after the swap, so that the strip receives one from its new
    // source.
    mRepeater->SetLevel(DynamicsMeters::cCompOutput, -2 * 256);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mLevelStrip->GetLEDIndex() == 19; }))
        << panel.mLevelStrip->GetLEDIndex();
    panel.mInputOutputSwitch->SetState(0);
    Settle();
    EXPECT_TRUE(panel.mInputLED->GetState());

    // The knee switch: the standard panel's follows; the threshold LEDs use the band.
    mSelector->SetWord(CompSelector::cThreshold, GainToUWORD(0));
    // One parameter drives the knee switches of both panels, so the hidden standard panel has to
    // follow as well.
    mSelector->SetByte(CompSelector::cKnee, 1);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mKneeSwitch->GetIsOn() && mComp->Standard().mKneeSwitch->GetIsOn(); }));
    EXPECT_EQ(panel.mThresholdMeter->GetStoredThreshold(), -4608);
    EXPECT_TRUE(panel.mThresholdMeter->GetKnee());
    // Exactly the stored threshold, the 0 dB one less 18 dB. With the knee on that is the middle
    // of the band and orange; without it, it would be green.
    mRepeater->SetLevel(DynamicsMeters::cCompInput, -4608);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mThresholdLEDs[1]->GetState(); })) << "orange in the knee";
    EXPECT_FALSE(panel.mThresholdLEDs[0]->GetState());
    EXPECT_TRUE(Gallery::Save(Grab(mComp), "TouchScreenGallery", "CompressorForm_16T_Levels" + Suffix()));

    // The two strips' LED thresholds, entry by entry: a level at LED k's
    // threshold lights k + 1 LEDs, one below it k.
    const struct
    {
        cCompStripLEDWidgetDriver* mStrip;
        std::vector<GAIN> mThresholds;
    } strips[] = {
        {panel.mLevelStrip,
         {-14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632, -5376, -5120, -4864, -4608, -4352, -4096,
          -3584, -3072, -2048, -512}},
        {panel.mGainReductionStrip, {-10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256}},
    };
    // The list leaves out the table's floor entry, so k is the LED's own index. On the level strip
    // k = 10 is -5120: it lights 11, and -5121 lights 10. At k = 0 the lower level lights none.
    for (const auto& strip : strips)
        for (std::size_t k = 0; k < strip.mThresholds.size(); ++k)
        {
            // Given straight to the strip, past the repeater and the meter's ballistics, so the
            // result can be read at once without waiting for the level to climb.
            strip.mStrip->NewMeterValueLog(strip.mThresholds[k], 0);
            EXPECT_EQ(strip.mStrip->GetLEDIndex(), k + 1) << strip.mThresholds[k];
            strip.mStrip->NewMeterValueLog(GAIN(strip.mThresholds[k] - 1), 0);
            EXPECT_EQ(strip.mStrip->GetLEDIndex(), k) << strip.mThresholds[k] - 1;
        }
}

// Choosing one button must release the other two and change the needle with them. The panel starts
// on gain reduction.
TEST_P(CompressorFormBehaviour, The16VUButtonsActAsOneRadioGroup)
{
    Show(4);
    const eForm::s16VU& panel = mComp->Panel16VU();
    EXPECT_TRUE(panel.mGainReductionNeedle->isVisible());
    EXPECT_EQ(panel.mGainButton->GetStateProperty(), 1u);
    // Pressed twice on purpose: a second press on the chosen button must leave it in, where a
    // plain latching switch would go out.
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(panel.mOutputButton, Qt::LeftButton, Qt::NoModifier, panel.mOutputButton->rect().center());
    Settle();
    EXPECT_EQ(panel.mInputButton->GetStateProperty(), 0u);
    EXPECT_EQ(panel.mOutputButton->GetStateProperty(), 1u);
    EXPECT_EQ(panel.mGainButton->GetStateProperty(), 0u);
    EXPECT_TRUE(panel.mOutputNeedle->isVisible());
    EXPECT_FALSE(panel.mInputNeedle->isVisible());
    EXPECT_FALSE(panel.mGainReductionNeedle->isVisible());
    mRepeater->SetLevel(DynamicsMeters::cCompOutput, 0);
    Settle();
    // The needle moves step by step under its ballistics, so the check waits for any frame above
    // the first and names none.
    EXPECT_TRUE(WaitUntil([&]() { return panel.mOutputNeedle->GetFrame() > 0; }));
    // The threshold LEDs: below while under the threshold less 18 dB.
    mSelector->SetWord(CompSelector::cThreshold, GainToUWORD(0));
    // -30 dB is -7680, well under the stored threshold of -4608, so only the lower LED may be lit.
    mRepeater->SetLevel(DynamicsMeters::cCompInput, -30 * 256);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mBelowLED->GetState() && !panel.mAboveLED->GetState(); }));
}

// The legends are separate pictures, so each check compares the widget with the skin file expected
// for that state. The meter switch is local to the panel; attack, burn and in/out come through the
// selector, and their checks wait.
TEST_P(CompressorFormBehaviour, OptoLegendsFollowTheirSwitches)
{
    Show(2);
    const eForm::sOpto& panel = mComp->PanelOpto();
    cCompImages* images = mHolder->GetCompImages();
    ASSERT_NE(images, nullptr);
    // The starting state, with the meter switch at 0: the output needle shows, and the input
    // legend has its On picture. State 1 turns both round.
    EXPECT_TRUE(panel.mOutputNeedle->isVisible());
    EXPECT_TRUE(ShowsFile(panel.mInputLegend, CompSkinFiles::OptoInputOn));
    panel.mMeterSwitch->SetState(1);
    Settle();
    EXPECT_TRUE(panel.mInputNeedle->isVisible());
    EXPECT_FALSE(panel.mOutputNeedle->isVisible());
    EXPECT_TRUE(ShowsFile(panel.mInputLegend, CompSkinFiles::OptoInputOff));
    mSelector->SetByte(CompSelector::cOptoAttack, 1);
    mSelector->SetByte(CompSelector::cOptoBurn, 1);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mAttackLegend, CompSkinFiles::OptoMedLit); }));
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mBurnLegend, CompSkinFiles::OptoBurnOn); }));
    // The in/out switch lights the panel.
    mSelector->SetByte(CompSelector::cIn, 0);
    Settle();
    // The same background widget swaps its picture with the in/out state, so the whole panel goes
    // dark and is lit again.
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mPanel, CompSkinFiles::OptoBackgroundOff); }));
    mSelector->SetByte(CompSelector::cIn, 1);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mPanel, CompSkinFiles::OptoBackgroundOn); }));
}

// The Opto's legends stand where the layout puts them, beside the meter
// windows and never over them (TRANSIENT at 390, 140 is under the right
// window's corner when a window is drawn taller than 101), and each window
// still holds its needles whole.
TEST_P(CompressorForm, OptoLegendsLieClearOfTheMeterWindows)
{
    Show(2);
    const eForm::sOpto& panel = mComp->PanelOpto();
    // Legends and windows are placed in the panel's coordinates, so their rectangles can be
    // compared directly. The margin is thin: a window at 39 that is 101 high ends just above 140,
    // where the TRANSIENT legend begins.
    for (const cImageWidget* legend :
         {panel.mInputLegend, panel.mAttackLegend, panel.mRecoveryLegend, panel.mBurnLegend, panel.mTransientLegend})
        for (const cImageWidget* window : {panel.mLeftWindow, panel.mRightWindow})
            EXPECT_FALSE(legend->geometry().intersects(window->geometry()))
                << "legend at " << legend->x() << "," << legend->y() << " over the window at " << window->x() << ","
                << window->y() << " (" << window->width() << " x " << window->height() << ")";
    EXPECT_EQ(panel.mTransientLegend->pos(), QPoint(At(390), At(140)));
    // Needles are children of their window, so the window's rectangle is taken from its own
    // origin. The left window holds the input and output needles, the right one the gain
    // reduction.
    for (const cVUMeterWidget* needle : {panel.mInputNeedle, panel.mOutputNeedle})
        EXPECT_TRUE(QRect(QPoint(), panel.mLeftWindow->size()).contains(needle->geometry()));
    EXPECT_TRUE(QRect(QPoint(), panel.mRightWindow->size()).contains(panel.mGainReductionNeedle->geometry()));
}

// Ratio, look and meter mode together choose the window's picture, the needle's images and its
// offset. The case changes them one after another and checks the result each time, so the steps
// must stay in this order.
TEST_P(CompressorForm, The76HitAreasChooseTheRatio_TheMeterModeChoosesWindowAndNeedle)
{
    Show(6);
    const eForm::s76& panel = mComp->Panel76();
    cCompImages* images = mHolder->GetCompImages();
    // At start: all buttons in, the blue window, the expanded gain-reduction needle.
    EXPECT_EQ(panel.mRatioGroup->GetSelectedIndex(), 0);
    EXPECT_TRUE(panel.mAllOn->isVisible());
    EXPECT_FALSE(panel.mAllOff->isVisible());
    EXPECT_EQ(panel.mGainReductionImages, images->GetAmplifier76VUBlueImages());
    // Offsets are in 1/256 dB: 6144 is 24 dB for the expanded needle of all buttons in, and 4608
    // is 18 dB for a single ratio.
    EXPECT_EQ(panel.mGainReductionOffset, 6144);
    EXPECT_TRUE(panel.mGainReductionNeedle->isVisible());
    EXPECT_TRUE(ShowsFile(panel.mMeterWindow, CompSkinFiles::A76BlueCompound));

    // A press at (464, 160) of the panel: ratio 8, index 2.
    ClickAt(panel.mPanel, {464 + 10, 160 + 10});
    EXPECT_EQ(panel.mRatioGroup->GetSelectedIndex(), 2);
    EXPECT_TRUE(panel.mAllOff->isVisible());
    EXPECT_FALSE(panel.mAllOn->isVisible());
    // The group's index and this array run in opposite ways. The array holds 20, 12, 8, 4 and All
    // from the top down, while the group counts 0 for All, 2 for ratio 8 and 3 for ratio 12. Only
    // ratio 8 has the same number in both.
    EXPECT_TRUE(panel.mRatioButtons[2]->isVisible());
    EXPECT_EQ(panel.mGainReductionImages, images->GetAmplifier76VUSilverImages());
    EXPECT_EQ(panel.mGainReductionOffset, 4608);
    // Looks for the parameter before reading it, as operator[] would add an empty list and back()
    // on that is undefined. With nothing received the value is -1 and the check fails with a plain
    // message.
    EXPECT_EQ(mSelector->mReceived.count(CompSelector::c76Ratio)
                  ? int(mSelector->mReceived[CompSelector::c76Ratio].back()[0])
                  : -1,
              2)
        << "the group's index went to the selector";

    // Meter mode +8 with ratio 12 in the old look.
    ClickAt(panel.mPanel, {464 + 10, 115 + 10});
    // The older look is awaited before the meter button is pressed, so the +8 needle gets its
    // pictures with that look already in force.
    mSelector->SetByte(CompSelector::c76AB, 1);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return panel.mOldLook; }));
    QTest::mouseClick(panel.mMeterButtons[2], Qt::LeftButton, Qt::NoModifier, panel.mMeterButtons[2]->rect().center());
    Settle();
    EXPECT_EQ(panel.mRatioGroup->GetSelectedIndex(), 3);
    EXPECT_TRUE(panel.mOutputPlus8Needle->isVisible());
    EXPECT_FALSE(panel.mOutputNeedle->isVisible());
    EXPECT_FALSE(panel.mGainReductionNeedle->isVisible());
    EXPECT_EQ(panel.mOutputPlus8Images, images->GetAmplifier76VUOldImages());
    // 2560 is 4608 less 2048: the same 18 dB offset lowered by the 8 dB of this mode.
    EXPECT_EQ(panel.mOutputPlus8Offset, 2560);
    EXPECT_TRUE(ShowsFile(panel.mMeterWindow, CompSkinFiles::A76OldCompound));
    EXPECT_TRUE(ShowsFile(panel.mAllOff, CompSkinFiles::A76AllOffOld));

    // A look change while the input knob holds the rotary: its lit legend of the new look.
    panel.mInput->ConnectedToExternalControl();
    // The lit legend means that the knob has the rotary. The look then changes back with the knob
    // still connected, and the legend must stay lit in the silver look and not fall back to its
    // unlit picture.
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mInputLegend, CompSkinFiles::A76InputTextOnOld); }));
    mSelector->SetByte(CompSelector::c76AB, 0);
    Settle();
    EXPECT_TRUE(WaitUntil([&]() { return ShowsFile(panel.mInputLegend, CompSkinFiles::A76InputTextOn); }));
    EXPECT_TRUE(Gallery::Save(Grab(mComp), "TouchScreenGallery", "CompressorForm_76_Silver" + Suffix()));

    // One past the last mode and one past the last ratio: modes run from 0 to 2 and ratios from 0
    // to 4. Both calls must return with a trace, whose text is matched letter by letter.
    cTraceCapture traces;
    mComp->SetAmplifier76VUMode(3);
    EXPECT_TRUE(traces.Contains("Unahndled State: 3"));
    mComp->SetAmplifier76Ratio(5);
    EXPECT_TRUE(traces.Contains("Unahndled Ratio: 5"));
}

// Every model meter's ballistics and every needle's law and offset, as the
// panels' tables give them; the 76's gain-reduction needle changes both with
// the ratio.
TEST_P(CompressorFormBehaviour, TheModelMetersMoveAndReadAsTheirTablesSay)
{
    // Type 6 starts with all buttons in, and the tables' 76 gain-reduction rows are for that
    // state. They are read before the press below changes it.
    Show(6);
    const eForm::s16T& t = mComp->Panel16T();
    const eForm::s16VU& vu = mComp->Panel16VU();
    const eForm::sOpto& opto = mComp->PanelOpto();
    const eForm::s76& a76 = mComp->Panel76();
    // Goes from the wrapper through its display driver to the meter object, where the steps are
    // held, and returns attack and decay as one pair so that a row is compared in one check.
    const auto steps = [](const cMeterWidgetDriverWrapper* wrapper) {
        const cMeterNet* meter = wrapper->GetDisplayDriver()->GetMeterObject();
        return std::make_pair(int(meter->GetAttackStep()), int(meter->GetDecayStep()));
    };
    // Attack is the step upwards and decay the step down, hence the signs. A gain-reduction meter
    // rests at 0 and falls as the reduction deepens, which is why the 16T and 16 VU ones have the
    // larger step in the decay.
    const struct
    {
        const char* mMeter;
        const cMeterWidgetDriverWrapper* mWrapper;
        int mAttack, mDecay;
    } ballistics[] = {
        {"16T level strip", t.mLevelStripDriver, 2048, -294},
        {"16T gain-reduction strip", t.mGainReductionStripDriver, 115, -1318},
        {"16 VU input", vu.mInputDriver, 960, -230},
        {"16 VU output", vu.mOutputDriver, 960, -230},
        {"16 VU gain reduction", vu.mGainReductionDriver, 115, -1318},
        {"Opto input", opto.mInputDriver, 960, -38},
        {"Opto output", opto.mOutputDriver, 960, -38},
        {"Opto gain reduction", opto.mGainReductionDriver, 3072, -3072},
        {"76 output", a76.mOutputNeedleDriver, 307, -128},
        {"76 output +8", a76.mOutputPlus8Driver, 307, -128},
        {"76 gain reduction, all buttons in", a76.mGainReductionDriver, 32767, -128},
    };
    for (const auto& row : ballistics)
        EXPECT_EQ(steps(row.mWrapper), std::make_pair(row.mAttack, row.mDecay)) << row.mMeter;

    using eVU = cVUMeterWidget::eVUType;
    // Input and output needles use the offset law and gain reduction the plain one, all with 4608,
    // which is 18 dB. The 76 with all buttons in is the exception: the expanded law and 6144.
    const struct
    {
        const char* mNeedle;
        const cVUMeterWidget* mWidget;
        eVU mType;
        GAIN mOffset;
    } needles[] = {
        {"16 VU input", vu.mInputNeedle, cVUMeterWidget::VU_TYPE_OFFSET, 4608},
        {"16 VU output", vu.mOutputNeedle, cVUMeterWidget::VU_TYPE_OFFSET, 4608},
        {"16 VU gain reduction", vu.mGainReductionNeedle, cVUMeterWidget::VU_TYPE_PLAIN, 4608},
        {"Opto input", opto.mInputNeedle, cVUMeterWidget::VU_TYPE_OFFSET, 4608},
        {"Opto output", opto.mOutputNeedle, cVUMeterWidget::VU_TYPE_OFFSET, 4608},
        {"Opto gain reduction", opto.mGainReductionNeedle, cVUMeterWidget::VU_TYPE_PLAIN, 4608},
        {"76 gain reduction, all buttons in", a76.mGainReductionNeedle, cVUMeterWidget::VU_TYPE_EXPANDED, 6144},
    };
    for (const auto& row : needles)
    {
        EXPECT_EQ(row.mWidget->GetType(), row.mType) << row.mNeedle;
        EXPECT_EQ(row.mWidget->GetOffset(), row.mOffset) << row.mNeedle;
    }

    // Ratio 8: a single ratio's needle, law and ballistics.
    ClickAt(a76.mPanel, {464 + 10, 160 + 10});
    ASSERT_EQ(a76.mRatioGroup->GetSelectedIndex(), 2);
    EXPECT_EQ(steps(a76.mGainReductionDriver), std::make_pair(64, -256));
    EXPECT_EQ(a76.mGainReductionNeedle->GetType(), cVUMeterWidget::VU_TYPE_PLAIN);
    EXPECT_EQ(a76.mGainReductionNeedle->GetOffset(), 4608);
    // The output needles in their modes: the +8 reads 8 dB lower.
    QTest::mouseClick(a76.mMeterButtons[1], Qt::LeftButton, Qt::NoModifier, a76.mMeterButtons[1]->rect().center());
    Settle();
    EXPECT_EQ(a76.mOutputNeedle->GetType(), cVUMeterWidget::VU_TYPE_OFFSET);
    EXPECT_EQ(a76.mOutputNeedle->GetOffset(), 4608);
    QTest::mouseClick(a76.mMeterButtons[2], Qt::LeftButton, Qt::NoModifier, a76.mMeterButtons[2]->rect().center());
    Settle();
    EXPECT_EQ(a76.mOutputPlus8Needle->GetType(), cVUMeterWidget::VU_TYPE_OFFSET);
    EXPECT_EQ(a76.mOutputPlus8Needle->GetOffset(), 2560);
}

// A single pixel stands for each background, at a point where nothing else is drawn, and is
// compared with the colour noted for that skin file. It is a near match, as scaling may shift a
// colour a little.
TEST_P(CompressorForm, SkinnedPanelsShowTheirPictures)
{
    struct sCase
    {
        int mType;
        QPoint mDesign; // a form point inside the model's background, clear of controls
        CompSkinFiles::eFile mFile;
    } const cases[] = {
        {3, {5 + 20, 35 + 20}, CompSkinFiles::T16Background},
        {4, {5 + 300, 35 + 20}, CompSkinFiles::VU16Background},
        {6, {5 + 150, 35 + 20}, CompSkinFiles::A76Background},
        {2, {296 + 20, 10 + 370}, CompSkinFiles::OptoBackgroundOn},
    };
    mComp->AboutToShowForm();
    // Switched in before the loop, because the Opto row expects the lit background, which depends
    // on the in/out state.
    mSelector->SetByte(CompSelector::cIn, 1);
    for (const sCase& c : cases)
    {
        SetType(UBYTE(c.mType));
        const QImage picture = Grab(mComp);
        EXPECT_TRUE(Near(PixelAt(picture, c.mDesign), FileColour(c.mFile)))
            << c.mType << ": " << Describe(PixelAt(picture, c.mDesign));
        EXPECT_TRUE(Gallery::HasContent(picture));
    }
    // The skinned background shows above the model panels' top edge.
    SetType(3);
    // The model panels begin at 35, so a point at 15 lies above them and can only show the skinned
    // background behind.
    EXPECT_TRUE(Near(PixelAt(Grab(mComp), {5 + 100, 5 + 10}), FileColour(CompSkinFiles::SkinnedBackground)));
}

// The words printed on the 16T, 16 VU and Opto panels show on the panel as
// the form lays it out, and no control of the panel lies over them.
TEST_P(CompressorForm, PrintedLegendsShowClearOfThePanelsControls)
{
    struct sCase
    {
        int mType;
        // The panel getters return different structs, so each row carries a small function that
        // fetches its picture widget. These lambdas capture nothing, which lets them become plain
        // function pointers.
        cImageWidget* (*mPanel)(const cCompressorForm*);
        CompSkinFiles::eFile mFile;
        int mLegends;
    } const cases[] = {
        {3, [](const cCompressorForm* f) -> cImageWidget* { return f->Panel16T().mPanel; },
         CompSkinFiles::T16Background, 5},
        {4, [](const cCompressorForm* f) -> cImageWidget* { return f->Panel16VU().mPanel; },
         CompSkinFiles::VU16Background, 3},
        {2, [](const cCompressorForm* f) -> cImageWidget* { return f->PanelOpto().mPanel; },
         CompSkinFiles::OptoBackgroundOn, 3},
    };
    mComp->AboutToShowForm();
    mSelector->SetByte(CompSelector::cIn, 1);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mType);
        SetType(UBYTE(c.mType));
        cImageWidget* panel = c.mPanel(mComp);
        ASSERT_TRUE(panel->isVisible());
        // Grabs the panel with its children, so anything drawn over the words would show in the
        // picture as well.
        const QImage picture = panel->grab().toImage();
        const QColor ground = FileColour(c.mFile);
        int legends = 0;
        for (const CompSkinFiles::sPrintedLegend& legend : CompSkinFiles::cPrintedLegends)
        {
            // The legends of all panels are in one table, and a row belongs to this panel when its
            // file's path contains the row's panel part.
            if (!QLatin1String(CompSkinFiles::cFiles[c.mFile].mPath).contains(QLatin1String(legend.mPanelPart)))
                continue;
            ++legends;
            SCOPED_TRACE(legend.mText);
            const QRect box(At(legend.mX), At(legend.mY), At(legend.mWidth), At(legend.mHeight));
            // Only direct children, as their geometry is in the panel's coordinates like the box.
            // Those hidden within the panel are passed over, since they cover nothing.
            for (const QWidget* control : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (control->isVisibleTo(panel))
                    EXPECT_FALSE(control->geometry().intersects(box))
                        << control->metaObject()->className() << " " << control->objectName().toStdString();
            // Counts the pixels that stand out from the plain background by a contrast of at least
            // 3. QRect's bottom() and right() are the last row and column inside it, hence the <=
            // in both loops.
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += Contrast(picture.pixelColor(x, y), ground) >= 3 ? 1 : 0;
            // Three such pixels per row on average: a box 20 pixels high needs 60. Stray pixels
            // fall short of that, while lettering passes whatever its exact shape.
            EXPECT_GE(ink, box.height() * 3) << "the words are drawn";
        }
        // Without this count a path part that matched no file would let the loop pass with nothing
        // checked.
        EXPECT_EQ(legends, c.mLegends);
    }
}

namespace
{
// A template because rotaries and switches have drivers of different types. A null driver or one
// without an audio object gives "(none)", so the comparison fails with a readable text and the
// case goes on.
template<typename tDriver>
std::string DriverName(const tDriver* driver)
{
    return driver != nullptr && driver->GetAudioObject() != nullptr ? driver->GetAudioObject()->GetName()
                                                                    : std::string("(none)");
}
// The name is a C string and may be null, which must not reach a std::string.
std::string MeterName(const cMeterWidgetDriverWrapper* driver)
{
    return driver != nullptr && driver->GetObjectName() != nullptr ? driver->GetObjectName() : "(none)";
}
} // namespace

// The 16T, 16 VU and Opto panels' controls: where each stands, the object
// names the panels give them and the names of their drivers.
TEST_P(CompressorForm, TheModelPanelsPlaceAndNameTheirControlsAsDesigned)
{
    // The model panels exist whichever model is shown, so all three are checked under type 0. Only
    // places and names are read, never visibility.
    Show(0);
    const struct
    {
        const QWidget* mWidget;
        // The place within the widget's own parent. Needles that share a window therefore share a
        // place, and the Opto's count from the window, not from the panel. The strips' LEDs stand
        // 18 apart, so LED 18 of the level strip is at 402 + 324 = 726.
        QPoint mDesign;
        // Null: none given, or renamed by the switch driver that drives it.
        const char* mObjectName;
    } places[] = {
        {mComp->Panel16T().mThreshold, {88, 192}, nullptr},
        {mComp->Panel16T().mRatio, {413, 192}, nullptr},
        {mComp->Panel16T().mGain, {634, 192}, nullptr},
        {mComp->Panel16T().mKneeSwitch, {230, 246}, nullptr},
        {mComp->Panel16T().mThresholdLEDs[0], {233, 187}, "ThresholdGreenLED"},
        {mComp->Panel16T().mThresholdLEDs[1], {259, 187}, "ThresholdOrangeLED"},
        {mComp->Panel16T().mThresholdLEDs[2], {285, 187}, "ThresholdRedLED"},
        {mComp->Panel16T().mInputLED, {316, 31}, "InputRedLED"},
        {mComp->Panel16T().mOutputLED, {316, 54}, "OutputRedLED"},
        {mComp->Panel16T().mInputOutputSwitch, {334, 95}, "16TInputOutputSwitch"},
        {mComp->Panel16T().mLevelLEDs[0], {402, 44}, nullptr},
        {mComp->Panel16T().mLevelLEDs[18], {402 + 18 * 18, 44}, nullptr},
        {mComp->Panel16T().mGainReductionLEDs[0], {402, 80}, nullptr},
        {mComp->Panel16T().mGainReductionLEDs[11], {402 + 18 * 11, 80}, nullptr},
        {mComp->Panel16VU().mThreshold, {50, 122}, nullptr},
        {mComp->Panel16VU().mRatio, {192, 109}, nullptr},
        {mComp->Panel16VU().mGain, {359, 122}, nullptr},
        {mComp->Panel16VU().mInputNeedle, {514, 107}, nullptr},
        {mComp->Panel16VU().mOutputNeedle, {514, 107}, nullptr},
        {mComp->Panel16VU().mGainReductionNeedle, {514, 107}, nullptr},
        {mComp->Panel16VU().mBelowLED, {50, 66}, "VUThresholdBelowLED"},
        {mComp->Panel16VU().mAboveLED, {100, 66}, "VUThresholdAboveLED"},
        {mComp->Panel16VU().mInputButton, {514, 254}, "16VUInputSwitch"},
        {mComp->Panel16VU().mOutputButton, {581, 254}, "16VUOutputSwitch"},
        {mComp->Panel16VU().mGainButton, {648, 254}, "16VUGainSwitch"},
        {mComp->PanelOpto().mThreshold, {54, 273}, nullptr},
        {mComp->PanelOpto().mRatio, {204, 273}, nullptr},
        {mComp->PanelOpto().mGain, {355, 273}, nullptr},
        {mComp->PanelOpto().mLeftWindow, {44, 39}, nullptr},
        {mComp->PanelOpto().mRightWindow, {285, 39}, nullptr},
        {mComp->PanelOpto().mInputNeedle, {10, 21}, nullptr},
        {mComp->PanelOpto().mOutputNeedle, {10, 21}, nullptr},
        {mComp->PanelOpto().mGainReductionNeedle, {10, 21}, nullptr},
        {mComp->PanelOpto().mMeterSwitch, {96, 165}, "OptoVUMeterSwitch"},
        {mComp->PanelOpto().mAttackSwitch, {217, 165}, nullptr},
        {mComp->PanelOpto().mRecoverySwitch, {318, 165}, nullptr},
        {mComp->PanelOpto().mBurnSwitch, {407, 209}, nullptr},
        {mComp->PanelOpto().mTransientSwitch, {407, 156}, nullptr},
        // 14 high where their words read on a laptop's screen, their feet
        // where the 8 high ones' were.
        {mComp->PanelOpto().mInputLegend, {45, 151}, nullptr},
        {mComp->PanelOpto().mAttackLegend, {243, 151}, nullptr},
        {mComp->PanelOpto().mRecoveryLegend, {344, 151}, nullptr},
        {mComp->PanelOpto().mBurnLegend, {404, 193}, nullptr},
        {mComp->PanelOpto().mTransientLegend, {390, 140}, nullptr},
    };
    for (const auto& place : places)
    {
        // Stops at a null widget, as the lines after it would read through the pointer.
        ASSERT_NE(place.mWidget, nullptr) << place.mDesign.x() << "," << place.mDesign.y();
        EXPECT_EQ(place.mWidget->pos(), ScaledAt(place.mDesign.x(), place.mDesign.y()))
            << place.mDesign.x() << "," << place.mDesign.y();
        if (place.mObjectName != nullptr)
            EXPECT_EQ(place.mWidget->objectName().toStdString(), place.mObjectName);
    }
    const eForm::s16T& t = mComp->Panel16T();
    const eForm::s16VU& vu = mComp->Panel16VU();
    const eForm::sOpto& opto = mComp->PanelOpto();
    // The links are made to drivers by name, so these texts are compared whole and exactly as the
    // panels give them.
    EXPECT_EQ(DriverName(t.mThresholdDriver), "Comp 16T Threshold Rotary");
    EXPECT_EQ(DriverName(t.mRatioDriver), "Comp 16T Ratio Rotary");
    EXPECT_EQ(DriverName(t.mGainDriver), "Comp 16T Gain Rotary");
    EXPECT_EQ(DriverName(t.mKneeDriver), "Comp 16T Knee Latching Switch");
    EXPECT_EQ(MeterName(t.mLevelStripDriver), "Comp 16T Input Output Strip Meter");
    EXPECT_EQ(MeterName(t.mGainReductionStripDriver), "Comp 16T Gain Reduction Strip Meter");
    EXPECT_EQ(DriverName(vu.mThresholdDriver), "Comp 16 VU Threshold Rotary");
    EXPECT_EQ(DriverName(vu.mRatioDriver), "Comp 16 VU Ratio Rotary");
    EXPECT_EQ(DriverName(vu.mGainDriver), "Comp 16 VU Gain Rotary");
    EXPECT_EQ(MeterName(vu.mInputDriver), "Comp 16 VU Input Meter");
    EXPECT_EQ(MeterName(vu.mOutputDriver), "Comp 16 VU Output Meter");
    EXPECT_EQ(MeterName(vu.mGainReductionDriver), "Comp 16 VU GR Meter");
    EXPECT_EQ(DriverName(opto.mThresholdDriver), "Comp Opto Threshold Rotary");
    EXPECT_EQ(DriverName(opto.mRatioDriver), "Comp Opto Ratio Rotary");
    EXPECT_EQ(DriverName(opto.mGainDriver), "Comp Opto Gain Rotary");
    EXPECT_EQ(MeterName(opto.mInputDriver), "Comp Opto Input Meter");
    EXPECT_EQ(MeterName(opto.mOutputDriver), "Comp Opto Output Meter");
    EXPECT_EQ(MeterName(opto.mGainReductionDriver), "Comp Opto GR Meter");
    EXPECT_EQ(DriverName(opto.mAttackDriver), "Comp Opto Atack State Switch");
    EXPECT_EQ(DriverName(opto.mRecoveryDriver), "Comp Opto Recovery Switch");
    EXPECT_EQ(DriverName(opto.mBurnDriver), "Comp Opto Burn Switch");
    EXPECT_EQ(DriverName(opto.mTransientDriver), "Comp Opto Transient Switch");
    // Sizes are compared in plain design units, which hold only at 1.0. They have to stay last,
    // because the return ends the case at any other scale.
    if (Scale() != 1.0)
        return;
    // The sizes the table gives, at unit scale.
    EXPECT_EQ(t.mKneeSwitch->size(), QSize(89, 64));
    EXPECT_EQ(t.mInputOutputSwitch->size(), QSize(48, 45));
    for (const QWidget* button : {vu.mInputButton, vu.mOutputButton, vu.mGainButton})
        EXPECT_EQ(button->size(), QSize(67, 42));
    for (const QWidget* sw : {opto.mMeterSwitch, opto.mAttackSwitch, opto.mRecoverySwitch})
        EXPECT_EQ(sw->size(), QSize(50, 64));
    for (const QWidget* sw : {opto.mBurnSwitch, opto.mTransientSwitch})
        EXPECT_EQ(sw->size(), QSize(56, 50));
}

// The 76 panel's controls: where each stands, the object names it gives them
// and the names of their drivers.
TEST_P(CompressorForm, The76PanelPlacesAndNamesItsControlsAsDesigned)
{
    Show(0);
    const eForm::s76& p = mComp->Panel76();
    // The ratio pictures for 4 and for All share the place at 464, 205, but the hit area for All
    // lies lower, at 264 beside the all-off picture. The hit areas follow the order of the
    // buttons, from 20 at the top down to All.
    const struct
    {
        const QWidget* mWidget;
        QRect mDesign; // an empty size: the place only
        const char* mObjectName;
    } places[] = {
        {p.mInput, {22, 129, 0, 0}, nullptr},
        {p.mOutput, {183, 129, 0, 0}, nullptr},
        {p.mAttack, {340, 59, 0, 0}, nullptr},
        {p.mRelease, {340, 174, 0, 0}, nullptr},
        {p.mInputLegend, {72, 266, 0, 0}, nullptr},
        {p.mOutputLegend, {224, 266, 0, 0}, nullptr},
        {p.mAttackLegend, {365, 48, 0, 0}, nullptr},
        {p.mReleaseLegend, {360, 276, 0, 0}, nullptr},
        {p.mRatioButtons[0], {464, 70, 67, 45}, "Amplifier76Switch20"},
        {p.mRatioButtons[1], {464, 115, 67, 45}, "Amplifier76Switch12"},
        {p.mRatioButtons[2], {464, 160, 67, 45}, "Amplifier76Switch8"},
        {p.mRatioButtons[3], {464, 205, 67, 45}, "Amplifier76Switch4"},
        {p.mRatioButtons[4], {464, 205, 67, 45}, "Amplifier76SwitchAll"},
        {p.mAllOn, {464, 70, 0, 0}, nullptr},
        {p.mAllOff, {464, 264, 0, 0}, nullptr},
        {p.mHitAreas[0], {464, 70, 67, 45}, nullptr},
        {p.mHitAreas[1], {464, 115, 67, 45}, nullptr},
        {p.mHitAreas[2], {464, 160, 67, 45}, nullptr},
        {p.mHitAreas[3], {464, 205, 67, 45}, nullptr},
        {p.mHitAreas[4], {464, 264, 65, 45}, nullptr},
        {p.mMeterButtons[0], {580, 208, 49, 45}, "Amplifier76GRSwitch"},
        {p.mMeterButtons[1], {629, 208, 49, 45}, "Amplifier76OutSwitch"},
        {p.mMeterButtons[2], {678, 208, 49, 45}, "Amplifier76OutPlus8Switch"},
        {p.mABSwitch, {616, 267, 65, 44}, nullptr}, // renamed by its driver
        {p.mMeterWindow, {559, 73, 0, 0}, nullptr},
        {p.mGainReductionNeedle, {19, 28, 0, 0}, nullptr},
        {p.mOutputNeedle, {19, 28, 0, 0}, nullptr},
        {p.mOutputPlus8Needle, {19, 28, 0, 0}, nullptr},
    };
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.mObjectName != nullptr ? place.mObjectName : "");
        ASSERT_NE(place.mWidget, nullptr) << place.mDesign.x() << "," << place.mDesign.y();
        EXPECT_EQ(place.mWidget->pos(), ScaledAt(place.mDesign.x(), place.mDesign.y()))
            << place.mDesign.x() << "," << place.mDesign.y();
        // Sizes are checked only where the row gives one, and only at 1.0, where design units and
        // pixels are the same. A zero size counts as empty.
        if (Scale() == 1.0 && !place.mDesign.size().isEmpty())
            EXPECT_EQ(place.mWidget->size(), place.mDesign.size()) << place.mDesign.x() << "," << place.mDesign.y();
        if (place.mObjectName != nullptr)
            EXPECT_EQ(place.mWidget->objectName().toStdString(), place.mObjectName);
    }
    EXPECT_EQ(DriverName(p.mInputDriver), "Comp Amplifier 76 Input Rotary");
    EXPECT_EQ(DriverName(p.mOutputDriver), "Comp Amplifier 76 Output Rotary");
    EXPECT_EQ(DriverName(p.mAttackDriver), "Comp Amplifier 76 Attack Rotary");
    EXPECT_EQ(DriverName(p.mReleaseDriver), "Comp Amplifier 76 Release Rotary");
    EXPECT_EQ(DriverName(p.mABDriver), "Comp Amplifier 76 AB Switch");
    EXPECT_EQ(DriverName(p.mRatioDriver), "Comp Amplifier 76 Ratio Switch");
    EXPECT_EQ(MeterName(p.mGainReductionDriver), "Comp Amplifier 76 GR Meter");
    EXPECT_EQ(MeterName(p.mOutputNeedleDriver), "Comp Amplifier 76 Output Meter");
    EXPECT_EQ(MeterName(p.mOutputPlus8Driver), "Comp Amplifier 76 Output Plus 8 Meter");
}

// The form's own links as its tables give them (the model panels' links are
// left to their own table): every control to its parameter of the selector
// lite, the graphs' parameters, and the meters from the metering repeater.
TEST_P(CompressorFormBehaviour, LinksEveryControlGraphAndMeterAsTheTablesGive)
{
    // The fixture's form has linked already, before any recorder was there to hear it. It goes
    // first and the events run out, so only the new form's commands are recorded.
    delete mComp.data();
    Settle();
    cLinkCommandRecorder recorder;
    mComp = new cCompressorForm(mServices, nullptr);
    Settle();
    // Only the drivers this form's tables name.
    const auto ofTheForm = [](std::vector<std::string> lines) {
        const char* drivers[] = {
            "Comp Side Chain HPF TFT Edit Box",
            "Comp Side Chain LPF TFT Edit Box",
            "Comp Attack Edit Box",
            "Comp Release Edit Box",
            "Comp Side Chain In Out Switch",
            "Comp SCF In Panel",
            "Comp Threshold Gain Edit Box",
            "Comp Knee Latching Switch",
            "Comp Ratio Edit Box",
            "Comp Gain Edit Box",
            "Comp In Out Switch",
            "Processing Comp Type Watcher",
            "Comp Depth Edit Box",
            "Comp Hold Edit Box",
            "Comp Parallel Switch",
            "Comp Dry Control",
            "Comp Wet Control",
            "Processing Comp Graph Widget",
            "Processing Comp SCF Graph",
            "Processing Comp GR Meter",
        };
        std::vector<std::string> kept;
        // The name is looked for with a space on each side, so no longer name can match by its
        // beginning or end. The break keeps a line once, even if two names were found in it.
        for (const std::string& line : lines)
            for (const char* driver : drivers)
                if (line.find(std::string(" ") + driver + " ") != std::string::npos)
                {
                    kept.push_back(line);
                    break;
                }
        return kept;
    };
    // A line reads: the selector's parameter, the direction, the driver, the driver's own
    // parameter. One parameter may feed several: 4170 goes both ways to the in/out switch and the
    // graph, but only one way to the gain-reduction meter, which has nothing to send back.
    EXPECT_EQ(ofTheForm(recorder.LinksOf("Control Surface Channel Selector Lite")),
              (std::vector<std::string>{
                  "4160 <-> Comp Side Chain HPF TFT Edit Box 4096",
                  "4160 <-> Processing Comp SCF Graph 4104",
                  "4161 <-> Comp Side Chain LPF TFT Edit Box 4096",
                  "4161 <-> Processing Comp SCF Graph 4105",
                  "4162 <-> Comp Attack Edit Box 4096",
                  "4163 <-> Comp Release Edit Box 4096",
                  "4164 -> Processing Comp SCF Graph 4099",
                  "4164 <-> Comp SCF In Panel 4096",
                  "4164 <-> Comp Side Chain In Out Switch 4096",
                  "4165 <-> Comp Threshold Gain Edit Box 4096",
                  "4165 <-> Processing Comp Graph Widget 4099",
                  "4166 <-> Comp Knee Latching Switch 4096",
                  "4166 <-> Processing Comp Graph Widget 4101",
                  "4167 <-> Comp Ratio Edit Box 4096",
                  "4167 <-> Processing Comp Graph Widget 4100",
                  "4168 -> Comp Gain Edit Box 4098",
                  "4169 <-> Comp Gain Edit Box 4096",
                  "4169 <-> Processing Comp Graph Widget 4098",
                  "4170 -> Processing Comp GR Meter 4102",
                  "4170 <-> Comp In Out Switch 4096",
                  "4170 <-> Processing Comp Graph Widget 4096",
                  "4171 -> Processing Comp Type Watcher 4096",
                  "4171 <-> Processing Comp Graph Widget 4097",
                  "4176 <-> Comp Depth Edit Box 4096",
                  "4176 <-> Processing Comp Graph Widget 4102",
                  "4177 <-> Comp Hold Edit Box 4096",
                  "4178 <-> Processing Comp Graph Widget 4103",
                  "4181 <-> Processing Comp Graph Widget 4104",
                  "4182 <-> Processing Comp Graph Widget 4105",
                  "4183 <-> Processing Comp Graph Widget 4106",
                  "4184 <-> Comp Parallel Switch 4096",
                  "4185 <-> Comp Dry Control 4096",
                  "4186 <-> Comp Wet Control 4096",
              }));
    // The meters, one way without sync, by the repeater's parameter (the
    // output meter's bars under its name: the left alone, as the channel here
    // is mono; the right one is linked when the channel is a pair); the
    // model panels' meters are their own table's.
    std::vector<std::string> meters;
    // The driver's own parameter, a number beginning with 40, is cut out of each line, and the
    // last word is put back. What remains is the repeater's parameter, the driver's name and the
    // sync mode.
    for (const std::string& line : recorder.LinksOf("Metering Repeater"))
        if (line.find(" Processing Comp ") != std::string::npos ||
            line.find(" Comp Side Chain Output Meter ") != std::string::npos)
            meters.push_back(line.substr(0, line.rfind(" 40")) + line.substr(line.rfind(' ')));
    // Only one output bar appears, the left, so the list would grow by a line if the new form
    // began on a stereo channel.
    EXPECT_EQ(meters, (std::vector<std::string>{
                          "7369 -> Processing Comp GR Meter nosync",
                          "7370 -> Comp Side Chain Output Meter nosync",
                          "7371 -> Processing Comp Out MeterL-M Ch nosync",
                      }));
}
