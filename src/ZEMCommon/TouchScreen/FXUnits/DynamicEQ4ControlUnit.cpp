/*
 * Builds the control panel of the four-band dynamic EQ and keeps its graph in step with the unit's
 * parameters. The constructor creates the widgets, lays them out, binds them to parameters and
 * then connects the signals, and each stage uses what the one before it made. A changed parameter
 * arrives as a word, is reduced to a step, converted by a table or formula and handed to the graph
 * and, for thresholds, to the meters. A drag on the graph takes the opposite way, through
 * FrequencyDraged to the band's frequency driver. Two pages share the band columns, and a large
 * graph can cover them.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"

#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandGraphRecords.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandPanelParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXPageLabel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QImage>

#include <algorithm>
#include <iterator>

namespace DynamicEQ4ControlUnit
{
using FXBandPanelParts::LinkMeter;
using FXBandPanelParts::Resized;
using FXBandPanelParts::SetGeometry;
using FXBandPanelParts::Step;

constexpr int cBands = cDynamicEQ4ControlUnit::cBands;
// Per-band columns step right by this many design units.
constexpr int cColumn = 131;

// Gain slope by cut/boost step: 24 is flat, above it boosts by 1 - 1/r of
// the ratio list, below it cuts by the mirror entry.
constexpr int cCutBoostSteps = 49;
constexpr int cFlatStep = 24;
const double cRatios[cFlatStep] = {1.04, 1.08, 1.12, 1.16, 1.2, 1.26, 1.32, 1.4, 1.5, 1.6, 1.7, 1.8,
                                   2.0,  2.3,  2.6,  3,    3.5, 4,    5,    6,   8,   12,  18,  25};
// Fills the table from the middle outwards; entry 24 keeps its initial 0. The ratio 2.0 is the
// 13th in the list, so step 37 gets 1 - 1/2 = 0.5 and step 11 gets -0.5. The ends, steps 48 and 0,
// reach 0.96 and -0.96 with the ratio 25.
struct sGainSlopes
{
    double mEntries[cCutBoostSteps] = {};
    sGainSlopes()
    {
        for (int i = 1; i <= cFlatStep; ++i)
        {
            mEntries[cFlatStep + i] = 1.0 - 1.0 / cRatios[i - 1];
            mEntries[cFlatStep - i] = -mEntries[cFlatStep + i];
        }
    }
};
const sGainSlopes cGainSlopes;

// Q x 256 by width step.
constexpr int cWidthSteps = 33;
// Step 5 holds 256, a Q of 1.0, and step 20 holds 512, a Q of 2.0. The ends are about 0.58 and 12.
const UWORD cWidthQ[cWidthSteps] = {148, 161, 179, 204, 230,  256,  281,  307,  320,  332,  345,
                                    358, 371, 384, 396, 409,  422,  455,  473,  493,  512,  549,
                                    588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

// The graph takes the threshold in dBFS, 18 dB below the control's figure.
constexpr int cThresholdOffsetDB = 18;
constexpr int cGainStepsPerDB = 256;

// Meters, in 1/256 dB.
constexpr GAIN cThresholdMeterMin = -18176;
// The threshold meters run from -71 dB to +2 dB.
constexpr GAIN cThresholdMeterMax = 512;
constexpr GAIN cFocusedMeterMin = -6912;
// The focused meter shows a narrower window of the same signal, -27 to -12 dB.
constexpr GAIN cFocusedMeterMax = -3072;
constexpr GAIN cCutMeterMin = -8448;
// The cut and boost meters of a band are linked to the same meter type and divide its range
// between them: the cut meter takes -33 to about -18.1 dB, the boost meter -18 to -3 dB.
constexpr GAIN cCutMeterMax = -4646;
constexpr GAIN cBoostMeterMin = -4608;
constexpr GAIN cBoostMeterMax = -768;
constexpr GAIN cScaleOffset = 4608;
// The first band's number; the band index is added, so thresholds use 36 to 39, gains 40 to 43,
// graph methods 256 to 259 and listen points 12 to 15. The bands must therefore stay consecutive
// in these ranges.
constexpr int cThresholdType = 36;
constexpr int cGainType = 40;
constexpr UWORD cGraphMethod = 256;
constexpr int cListenPoint = 12;

const QColor cBlack(0, 0, 0, 255);

eMeterType MeterType(int type)
{
    return eMeterType(type);
}

cValueWidget* MakeValueWidget(const cFXGUIFontManager* fonts, sValueWidgetImages* images, QWidget* parent)
{
    auto* widget = new cValueWidget(fonts->mDynamicEQValueStyle, fonts->mDynamicEQUnitsStyle, images, parent);
    FXBandPanelParts::SetFixedSizePolicy(widget);
    return widget;
}

cUserControlSwitch* MakeSwitch(cSwitchImages* images, QWidget* parent)
{
    return new cUserControlSwitch(images, parent);
}

} // namespace DynamicEQ4ControlUnit

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                               const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_DYNAMIC_EQ4, context)
{
    mHelpKey = QStringLiteral("FXDynamicEQ4");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetDynamicEQFXUnitBackground());
    // The order matters: layout and binding dereference the widgets made here, and the connections
    // at the end need the drivers made by CreateControls.
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ConnectSignalsAndInitStates();
}

cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit()
{
    // The listen drivers are deleted under the same poll lock they were created under. The loop
    // takes each pointer by reference, so the member itself becomes null.
    cSyscallPollLocker lock;
    for (cFXListenSwitchWidgetDriver*& driver : mListenDriver)
    {
        delete driver;
        driver = nullptr;
    }
}

// Words beyond the table are held at its end entries, so a step above 48 gives the strongest boost
// and one below 0 the strongest cut.
double cDynamicEQ4ControlUnit::GainSlope(UWORD cutBoostWord)
{
    using namespace DynamicEQ4ControlUnit;
    return cGainSlopes.mEntries[std::clamp(Step(cutBoostWord), 0, cCutBoostSteps - 1)];
}

int cDynamicEQ4ControlUnit::WidthQ(UWORD widthWord)
{
    using namespace DynamicEQ4ControlUnit;
    return cWidthQ[std::clamp(Step(widthWord), 0, cWidthSteps - 1)];
}

// At width step 0 the first band becomes a low shelf and the last a high shelf. The two inner
// bands remain bells at that step, with the narrow end of the Q table's index, 148/256.
cDynEQBand::eDynEQBandType cDynamicEQ4ControlUnit::WidthType(int band, UWORD widthWord)
{
    if (FXBandPanelParts::Step(widthWord) == 0 && band == 0)
        return cDynEQBand::DYN_EQ_BAND_LOW_SHELF;
    if (FXBandPanelParts::Step(widthWord) == 0 && band == cBands - 1)
        return cDynEQBand::DYN_EQ_BAND_HIGH_SHELF;
    return cDynEQBand::DYN_EQ_BAND_BELL;
}

// Step 10 gives (2560 - 4608) / 256 = -8 dBFS, and step 18 gives 0 dBFS.
double cDynamicEQ4ControlUnit::ThresholdDBFS(UWORD thresholdWord)
{
    using namespace DynamicEQ4ControlUnit;
    return (cGainStepsPerDB * FXBandPanelParts::Step(thresholdWord) - cThresholdOffsetDB * cGainStepsPerDB) *
           0.00390625;
}

// Leaves out the 18 dB offset, since the meters are marked in the control's own figures. Step 2
// gives 512, the top of the threshold meter, while ThresholdDBFS gives -16 for it.
SWORD cDynamicEQ4ControlUnit::ThresholdMeter(UWORD thresholdWord)
{
    return SWORD(DynamicEQ4ControlUnit::cGainStepsPerDB * FXBandPanelParts::Step(thresholdWord));
}

// Page 0 is the threshold page and page 1 the filter page, in the order the buttons are added to
// the selector.
UBYTE cDynamicEQ4ControlUnit::GetParamPage() const
{
    return mPageSelector->GetSelectedIndex();
}

// The order of creation is also the stacking order, because Qt puts a later sibling above an
// earlier one. The fades must follow the controls they dim, the graph must follow the columns it
// covers when large, and the click area comes last.
void cDynamicEQ4ControlUnit::CreateComponents()
{
    using namespace DynamicEQ4ControlUnit;
    cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    cFXImages* images = mContext.mImages;
    cGraphicsFactory* graphics = mContext.Styles().Graphics();
    const sFontStyle& label = fonts->mDynamicEQSwitchStyle;

    mReceivePointNameDisplay = FXControlUnitParts::MakeReceivePointDisplay(this, fonts->mDynamicEQNameStyle);
    mLibraryScroller =
        FXControlUnitParts::MakeLibraryScroller(this, fonts->mDynamicEQLibraryStyle, &mLibraryScrollerDriver);
    FXControlUnitParts::KeepNamesWhole(mReceivePointNameDisplay, fonts->mDynamicEQNameStyle, mLibraryScroller,
                                       fonts->mDynamicEQLibraryStyle);

    // The image store may be null; the widgets are then still created, with null images or none
    // set, so the later stages find every pointer filled.
    mSideChainSwitch = MakeSwitch(images != nullptr ? images->GetDynamicEQGreySwitch() : nullptr, this);
    mSideChainSwitch->SetFonts(label, label, label);
    mSideChainSwitch->SetLabelText(QStringLiteral("Parallel"), QStringLiteral("Cascade"));
    // The band In and release keys' dark faces take their labels in the
    // switch style's font and the panel's white (their styles' black and mid
    // grey all but vanish into them); switched off, in the switch style.
    const sFontStyle onDarkFace(label.mFont, fonts->mDynamicEQLabelStyle.mColour);
    for (int b = 0; b < cBands; ++b)
    {
        mBandInSwitch[b] = MakeSwitch(images != nullptr ? images->GetDynamicEQInSwitch() : nullptr, this);
        mBandInSwitch[b]->SetFonts(onDarkFace, onDarkFace, label);
        mBandInSwitch[b]->SetLabelText(QStringLiteral("In"), QStringLiteral("In"));
    }
    mBypassSwitch = MakeSwitch(images != nullptr ? images->GetDynamicEQGreyRedSwitch() : nullptr, this);
    mBypassSwitch->SetFonts(label, label, label);
    mBypassSwitch->SetLabelText(QStringLiteral("Bypass"), QStringLiteral("Bypass"));
    for (int b = 0; b < cBands; ++b)
    {
        mBandReleaseSwitch[b] = MakeSwitch(images != nullptr ? images->GetDynamicEQReleaseSwitch() : nullptr, this);
        mBandReleaseSwitch[b]->SetFonts(onDarkFace, onDarkFace, label);
        mBandReleaseSwitch[b]->SetLabelText(QStringLiteral("Std9"), QStringLiteral("Fast9"));
    }
    for (int b = 0; b < cBands; ++b)
        mBandAboveBelowSwitch[b] =
            MakeSwitch(images != nullptr ? images->GetDynamicEQAboveBelowSwitch() : nullptr, this);
    for (int b = 0; b < cBands; ++b)
    {
        mBandPotMarks[b] = new cImageWidget(this);
        // The marks are decoration and let presses through to what lies beneath them.
        mBandPotMarks[b]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int b = 0; b < cBands; ++b)
    {
        mBandCutBoostControl[b] = new cRotaryWidget(this);
        if (images != nullptr)
            mBandCutBoostControl[b]->SetAffinePotImages(images->GetDynamicEQTFTControlAffinePot(), false);
    }
    for (int b = 0; b < cBands; ++b)
        if (images != nullptr)
            mBandPotMarks[b]->SetImage(images->GetDynamicEQPotMarks(), cImageWidget::SCALE_MODE_STRETCH);
    for (int b = 0; b < cBands; ++b)
        mBandThresholdControl[b] =
            MakeValueWidget(mContext.Styles().FXFonts(),
                            images != nullptr ? images->GetDynamicEQSquareTFTControlImages() : nullptr, this);
    for (int b = 0; b < cBands; ++b)
    {
        mListenSwitch[b] = new cSwitchWidget(this);
        if (images != nullptr)
            mListenSwitch[b]->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
        mListenSwitch[b]->SetFonts(label, label, label);
        mListenSwitch[b]->SetLabelText(QStringLiteral("Listen"), QStringLiteral("Listen"));
    }
    for (int b = 0; b < cBands; ++b)
        mBandFrequencyControl[b] = MakeValueWidget(
            mContext.Styles().FXFonts(), images != nullptr ? images->GetDynamicEQTFTControlImages() : nullptr, this);
    for (int b = 0; b < cBands; ++b)
        mBandWidthControl[b] = MakeValueWidget(
            mContext.Styles().FXFonts(), images != nullptr ? images->GetDynamicEQTFTControlImages() : nullptr, this);
    for (int b = 0; b < cBands; ++b)
    {
        mBandThresholdMeter[b] = new cFXThresholdMeterWidget(cThresholdMeterMin, cThresholdMeterMax, graphics, this);
        // The name counts bands from 1 while the meter type counts from 0, hence b + 1 beside
        // cThresholdType + b.
        LinkMeter(this, mBandThresholdMeter[b], "%s FX:%d Threshold Meter %d", b + 1, cThresholdType + b);
    }
    for (int b = 0; b < cBands; ++b)
    {
        // A child of the threshold control, so it moves, hides and shows along with it and needs
        // no line of its own in SetParamPageVisible.
        mBandThresholdFocusedMeter[b] =
            new cFXThresholdFocusedMeterWidget(cFocusedMeterMin, cFocusedMeterMax, graphics, mBandThresholdControl[b]);
        LinkMeter(this, mBandThresholdFocusedMeter[b], "%s FX:%d ThrshFoc Meter %d", b + 1, cThresholdType + b);
    }
    for (int b = 0; b < cBands; ++b)
        mBandCutMeterFrame[b] = new cColouredWidget(this, cBlack);
    // The frame is the meter's parent, so hiding the frame hides the meter too.
    for (int b = 0; b < cBands; ++b)
        mBandCutMeter[b] = new cMeterWidget(mBandCutMeterFrame[b]);
    for (int b = 0; b < cBands; ++b)
    {
        mBandCutMeter[b]->SetAlignment(cBasicMeterWidget::eAlignment(1));
        mBandCutMeter[b]->Init(cCutMeterMin, cCutMeterMax, cMeterWidget::METER_STYLE_GREEN_INVERTED, nullptr,
                               cScaleOffset);
        LinkMeter(this, mBandCutMeter[b], "%s FX:%d Cut Meter %d", b + 1, cGainType + b);
    }
    for (int b = 0; b < cBands; ++b)
        mBandBoostMeterFrame[b] = new cColouredWidget(this, cBlack);
    for (int b = 0; b < cBands; ++b)
        mBandBoostMeter[b] = new cMeterWidget(mBandBoostMeterFrame[b]);
    for (int b = 0; b < cBands; ++b)
    {
        mBandBoostMeter[b]->SetAlignment(cBasicMeterWidget::eAlignment(1));
        mBandBoostMeter[b]->Init(cBoostMeterMin, cBoostMeterMax, cMeterWidget::METER_STYLE_RED, nullptr, cScaleOffset);
        LinkMeter(this, mBandBoostMeter[b], "%s FX:%d Boost Meter %d", b + 1, cGainType + b);
    }
    mTrimControl = MakeValueWidget(mContext.Styles().FXFonts(),
                                   images != nullptr ? images->GetDynamicEQSmallTFTControlImages() : nullptr, this);
    // The band columns' names, in the face's text colour, under the fades
    // and the graph made below.
    {
        using namespace FXPanelFaces;
        const QImage face = mBackgroundPixmap.toImage();
        // Samples the middle of the panel's background to pick a text colour suited to it. A null
        // background counts as black.
        const QColor ground = face.isNull() ? QColor(Qt::black) : face.pixelColor(face.width() / 2, face.height() / 2);
        for (int b = 0; b < cBands; ++b)
            for (int i = cDynamicEQ4ColumnRows; i < int(std::size(cDynamicEQ4)); ++i)
                if (cDynamicEQ4[i].mLabel[0] != '\0')
                    mPageLabels.emplace_back(
                        new cFXPageLabel(cDynamicEQ4[i], cDynamicEQ4PageLabelPixels, TextColour(ground), this), b);
    }

    mThreshPageSwitch = new cSwitchWidget(this);
    mFilterPageSwitch = new cSwitchWidget(this);
    mThreshPageSwitch->setObjectName(QStringLiteral("ThreshPage"));
    mFilterPageSwitch->setObjectName(QStringLiteral("FilterPage"));
    for (cSwitchWidget* page : {mThreshPageSwitch, mFilterPageSwitch})
    {
        if (images != nullptr)
            page->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
        page->SetFonts(label, label, label);
    }
    mThreshPageSwitch->SetLabelText(QStringLiteral("Thresh"), QStringLiteral("Thresh"));
    mFilterPageSwitch->SetLabelText(QStringLiteral("Filter"), QStringLiteral("Filter"));
    mPageSelector = new cRadioButtonContainer(this);
    mPageSelector->AddButton(mThreshPageSwitch);
    mPageSelector->AddButton(mFilterPageSwitch);
    // Selected before the signal is connected, so this choice does not reach the slot; the direct
    // call below sets up the first page instead.
    mPageSelector->SetSelectedButtonIndex(0);
    connect(mPageSelector, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cDynamicEQ4ControlUnit::SetParamPageVisible);
    // The threshold meters and the page labels have to exist by now, since this call places the
    // former and shows or hides the latter.
    SetParamPageVisible(0);

    const FXBandPanelParts::sTapMeters tapMeters = FXBandPanelParts::MakeTapMeters(this);
    mLeftTapMeterFrame = tapMeters.mLeftFrame;
    mRightTapMeterFrame = tapMeters.mRightFrame;
    mLeftTapMeter = tapMeters.mLeft;
    mRightTapMeter = tapMeters.mRight;
    char name[FXBandPanelParts::cNameSize];

    for (int b = 0; b < cBands; ++b)
    {
        mBandPanelFade[b] = new cImageWidget(this);
        if (images != nullptr)
            mBandPanelFade[b]->SetImage(images->GetDynamicEQPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        // A faded band still takes mouse presses: the fade lies over the controls but passes them
        // on.
        mBandPanelFade[b]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mLargeGraphBackground = new cImageWidget(this);
    if (images != nullptr)
        mLargeGraphBackground->SetImage(images->GetDynamicEQLargeGraphBackground(), cImageWidget::SCALE_MODE_STRETCH);

    // Writes the graph's network name into the buffer and reports whether that worked. The graph
    // is created in either case, as the rest of the panel dereferences it; the meter links are
    // made on success alone.
    const bool graphNamed = FXBandPanelParts::UnitName(name, "%s DynEQ %d Meter Netobject", this);
    mGraph =
        new cDynEQWidget(this, name, cDynEQWidget::DYN_EQ_MODE_NORMAL,
                         &FXBandGraphRecords::DynEQStyle(mContext.Styles()), &FXBandGraphRecords::DynEQScale(), this);
    if (graphNamed)
        for (int b = 0; b < cBands; ++b)
            FXBandPanelParts::LinkGraphMeter(this, name, MeterType(cGainType + b), UWORD(cGraphMethod + b));

    // Made last and so on top of its siblings; pressing it switches the graph's size.
    mGraphModeArea = new cTransparentMouseWidget(this);
}

void cDynamicEQ4ControlUnit::LayoutComponents()
{
    using namespace DynamicEQ4ControlUnit;
    SetGeometry(mGraphModeArea, 0, 0, 130, 80);
    SetGeometry(mLargeGraphBackground, 133, 3, 523, 266);
    LayoutGraph();
    SetGeometry(mLibraryScroller, 5, 86, 124, 30);
    SetGeometry(mReceivePointNameDisplay, 5, 61, 124, 20);
    const auto place = [](QWidget* widget, const FXPanelFaces::sControl& control) {
        SetGeometry(widget, control.mX, control.mY, control.mWidth, control.mHeight);
    };
    place(mTrimControl, FXPanelFaces::cDynamicEQ4[FXPanelFaces::cDynamicEQ4Trim]);
    SetGeometry(mSideChainSwitch, 30, 143, 73, 28);
    SetGeometry(mThreshPageSwitch, 30, 190, 73, 28);
    SetGeometry(mFilterPageSwitch, 30, 230, 73, 28);
    // The first four rows of the face table are the In switches, each with a full position of its
    // own, so no column offset is added.
    for (int b = 0; b < cBands; ++b)
        place(mBandInSwitch[b], FXPanelFaces::cDynamicEQ4[b]);
    SetGeometry(mBypassSwitch, 687, 226, 73, 28);
    using namespace FXPanelFaces;
    for (int b = 0; b < cBands; ++b)
    {
        // The face table describes the first band's column; the others lie 131, 262 and 393 design
        // units to the right.
        const int dx = cColumn * b;
        const auto column = [dx](QWidget* widget, int row) {
            const sControl& control = cDynamicEQ4[row];
            SetGeometry(widget, control.mX + dx, control.mY, control.mWidth, control.mHeight);
        };
        SetGeometry(mBandPanelFade[b], 137 + dx, 153, 123, 113);
        column(mBandReleaseSwitch[b], cDynamicEQ4Release);
        column(mBandCutBoostControl[b], cDynamicEQ4CutBoost);
        SetGeometry(mBandPotMarks[b], 206 + dx, 155, 53, 52);
        column(mBandAboveBelowSwitch[b], cDynamicEQ4AboveBelow);
        column(mBandCutMeterFrame[b], cDynamicEQ4CutMeter);
        column(mBandBoostMeterFrame[b], cDynamicEQ4BoostMeter);
        column(mBandThresholdControl[b], cDynamicEQ4Threshold);
        // Has no column offset because the coordinates are relative to its parent, the threshold
        // control.
        SetGeometry(mBandThresholdFocusedMeter[b], 42, 5, 4, 34);
        column(mBandFrequencyControl[b], cDynamicEQ4Frequency);
        column(mBandWidthControl[b], cDynamicEQ4Width);
        column(mListenSwitch[b], cDynamicEQ4Listen);
        // The cut and boost meters fill their frames less 2 pixels a side.
        for (QWidget* meter : {static_cast<QWidget*>(mBandCutMeter[b]), static_cast<QWidget*>(mBandBoostMeter[b])})
        {
            // Read after the frames were placed above, so this is their final size. These are real
            // pixels and not design units, so the border stays 2 pixels wide whatever the scaling.
            const QSize frame = meter->parentWidget()->size();
            meter->setGeometry(2, 2, frame.width() - 4, frame.height() - 4);
        }
    }
    for (const auto& label : mPageLabels)
        label.first->Place(cColumn * label.second);
    LayoutThresholdMeters();
    FXBandPanelParts::LayoutTapMeters({mLeftTapMeterFrame, mRightTapMeterFrame, mLeftTapMeter, mRightTapMeter}, 746,
                                      137);
}

void cDynamicEQ4ControlUnit::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mLargeGraphMode);
    // Switches between 140 and 262 design units in height. The larger size reaches over the band
    // columns, and the graph's resize rebuilds its scale.
    mGraph->setGeometry(FXBandPanelParts::Resized(137, 5, 515, mLargeGraphMode ? 262 : 140));
}

// The threshold meter is visible on both pages but has a different place on each, so it is moved
// rather than hidden. The page is asked of the selector, not passed in.
void cDynamicEQ4ControlUnit::LayoutThresholdMeters()
{
    using namespace DynamicEQ4ControlUnit;
    const bool thresh = mPageSelector->GetSelectedIndex() == 0;
    const FXPanelFaces::sControl& meter = FXPanelFaces::cDynamicEQ4[thresh ? FXPanelFaces::cDynamicEQ4ThreshPageMeter
                                                                           : FXPanelFaces::cDynamicEQ4FilterPageMeter];
    for (int b = 0; b < cBands; ++b)
        SetGeometry(mBandThresholdMeter[b], meter.mX + cColumn * b, meter.mY, meter.mWidth, meter.mHeight);
}

void cDynamicEQ4ControlUnit::CreateControls()
{
    using FXBandPanelParts::ParamNameFits;
    auto rotary = [this](UWORD cc, cValueWidgetBase* control) -> cUserControlDriverWrapper* {
        // A parameter whose name does not fit gets no driver, and its pointer is null from here
        // on.
        if (!ParamNameFits(this, cc))
            return nullptr;
        const cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
        return FXControlUnitParts::BindReadout(this, cc, control, fonts->mDynamicEQValueStyle,
                                               fonts->mDynamicEQUnitsStyle);
    };
    auto bindSwitch = [this](UWORD cc, cUserControlSwitch* control) {
        return ParamNameFits(this, cc) ? FXControlUnitParts::BindSwitch(this, cc, control) : nullptr;
    };
    // The parameter codes of a group are consecutive, so the band index is added to the first one.
    for (int b = 0; b < cBands; ++b)
        mBandReleaseDriver[b] = bindSwitch(UWORD(CC_RELEASE + b), mBandReleaseSwitch[b]);
    for (int b = 0; b < cBands; ++b)
        mBandAboveBelowDriver[b] = bindSwitch(UWORD(CC_ABOVE_BELOW + b), mBandAboveBelowSwitch[b]);
    for (int b = 0; b < cBands; ++b)
        if (ParamNameFits(this, UWORD(CC_CUT_BOOST + b)))
            mBandCutBoostDriver[b] =
                FXControlUnitParts::BindRotary(this, UWORD(CC_CUT_BOOST + b), mBandCutBoostControl[b]);
    for (int b = 0; b < cBands; ++b)
        mBandThresholdDriver[b] = rotary(UWORD(CC_THRESHOLD + b), mBandThresholdControl[b]);
    for (int b = 0; b < cBands; ++b)
        mBandFrequencyDriver[b] = rotary(UWORD(CC_FREQUENCY + b), mBandFrequencyControl[b]);
    for (int b = 0; b < cBands; ++b)
    {
        if (!ParamNameFits(this, UWORD(CC_WIDTH + b)))
            continue;
        // The outer bands have a shelf at width step 0, as in WidthType, and take a different set
        // of value texts from the inner ones.
        const bool shelf = b == 0 || b == cBands - 1;
        const std::string name = FXControlUnitParts::ParamControlName(this, UWORD(CC_WIDTH + b));
        mBandWidthDriver[b] = new cUserControlDataRepresenter(
            mBandWidthControl[b], name.c_str(),
            shelf ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                  : cFXGUIIdentity::GetDynEQ4WidthRepresentedData(),
            FXControlUnitParts::ControllerManager(this), cUserControl::ABSOLUTE, true, nullptr);
        FXControlUnitParts::LinkToUnit(this, UWORD(CC_WIDTH + b), mBandWidthDriver[b]);
    }
    mTrimDriver = rotary(CC_TRIM, mTrimControl);
    mSideChainDriver = bindSwitch(CC_SIDE_CHAIN, mSideChainSwitch);
    for (int b = 0; b < cBands; ++b)
        mBandInDriver[b] = bindSwitch(UWORD(CC_BAND_IN + b), mBandInSwitch[b]);
    {
        // Taken once around all four, matching the lock in the destructor.
        cSyscallPollLocker lock;
        for (int b = 0; b < cBands; ++b)
            mListenDriver[b] =
                FXBandPanelParts::MakeListenDriver(this, mListenSwitch[b], DynamicEQ4ControlUnit::cListenPoint + b);
    }
    mBypassDriver = bindSwitch(CC_BYPASS, mBypassSwitch);
}

// Connects first and then pushes the current values once, because a signal reports later changes
// only and the graph would otherwise start with its own defaults.
void cDynamicEQ4ControlUnit::ConnectSignalsAndInitStates()
{
    connect(mGraphModeArea, &cTransparentMouseWidget::Pressed, this, &cDynamicEQ4ControlUnit::ToggleGraphMode);
    for (int b = 0; b < cBands; ++b)
        connect(mBandInSwitch[b], &cUserControlSwitch::StateChangedSignal, this, [this, b] { BlockBand(b); });
    // Bypass affects the fade of all four bands, so each band is evaluated again when it changes.
    for (int b = 0; b < cBands; ++b)
        connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, [this, b] { BlockBand(b); });
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDynamicEQ4ControlUnit::Bypass);
    using tSlot = void (cDynamicEQ4ControlUnit::*)(int);
    // Calls the given member with the band index whenever that band's value changes. A driver
    // without an interpreter is skipped and its band simply gets no updates.
    auto follow = [this](cUserControlDriverWrapper* const(&drivers)[cBands], tSlot slot) {
        for (int b = 0; b < cBands; ++b)
            if (cKVCCValueInterpreterQObject* interpreter = FXBandPanelParts::Interpreter(drivers[b]))
                connect(interpreter, &cValueInterpreterQObject::ValueChanged, this,
                        [this, slot, b] { (this->*slot)(b); });
    };
    follow(mBandAboveBelowDriver, &cDynamicEQ4ControlUnit::AboveBelowChanged);
    follow(mBandCutBoostDriver, &cDynamicEQ4ControlUnit::CutBoostChanged);
    follow(mBandFrequencyDriver, &cDynamicEQ4ControlUnit::FrequencyChanged);
    // follow takes an array of base-class pointers, and an array of another pointer type does not
    // convert to that; the pointers are copied and still name the same drivers.
    cUserControlDriverWrapper* widths[cBands] = {};
    std::copy(std::begin(mBandWidthDriver), std::end(mBandWidthDriver), widths);
    follow(widths, &cDynamicEQ4ControlUnit::WidthChanged);
    follow(mBandThresholdDriver, &cDynamicEQ4ControlUnit::ThresholdChanged);

    for (int b = 0; b < cBands; ++b)
        BlockBand(b);
    mGraph->SetBypass(mBypassSwitch->GetCurrentState() != 0);
    for (int b = 0; b < cBands; ++b)
        AboveBelowChanged(b);
    for (int b = 0; b < cBands; ++b)
        CutBoostChanged(b);
    for (int b = 0; b < cBands; ++b)
        FrequencyChanged(b);
    for (int b = 0; b < cBands; ++b)
        WidthChanged(b);
    for (int b = 0; b < cBands; ++b)
        ThresholdChanged(b);
}

// The fade covers a band that is switched out or bypassed. The graph is told the In state alone,
// since it keeps the bypass separately and combines the two itself: In with bypass on is sent as
// in, yet drawn grey.
void cDynamicEQ4ControlUnit::BlockBand(int band)
{
    const bool in = mBandInSwitch[band]->GetCurrentState() != 0;
    mBandPanelFade[band]->setVisible(!in || mBypassSwitch->GetCurrentState() != 0);
    mGraph->SetEQBandIn(band, in);
}

void cDynamicEQ4ControlUnit::Bypass()
{
    mGraph->SetBypass(mBypassSwitch->GetCurrentState() != 0);
}

void cDynamicEQ4ControlUnit::AboveBelowChanged(int band)
{
    // Step 0 of the switch means above the threshold; other steps mean below.
    mGraph->SetAboveBelow(band, FXBandPanelParts::Step(FXBandPanelParts::Value(mBandAboveBelowDriver[band])) == 0);
}

void cDynamicEQ4ControlUnit::CutBoostChanged(int band)
{
    mGraph->SetRatioG(band, GainSlope(FXBandPanelParts::Value(mBandCutBoostDriver[band])));
}

void cDynamicEQ4ControlUnit::FrequencyChanged(int band)
{
    // The frequency word needs no conversion, as the graph's axis works in the same words.
    mGraph->SetFreq(band, FXBandPanelParts::Value(mBandFrequencyDriver[band]));
}

void cDynamicEQ4ControlUnit::WidthChanged(int band)
{
    const UWORD word = FXBandPanelParts::Value(mBandWidthDriver[band]);
    // One width word sets both type and Q. They go over in one call, so the graph marks its
    // response stale once, after both are stored.
    mGraph->SetEQTypeAndQ(band, WidthType(band, word), WidthQ(word));
}

void cDynamicEQ4ControlUnit::ThresholdChanged(int band)
{
    const UWORD word = FXBandPanelParts::Value(mBandThresholdDriver[band]);
    // The meters get the control's own figure in 1/256 dB and the graph the one 18 dB lower in
    // dBFS, both from the same word.
    mBandThresholdMeter[band]->SetThreshold(ThresholdMeter(word));
    mBandThresholdFocusedMeter[band]->SetThreshold(ThresholdMeter(word));
    mGraph->SetThreshdBFS(band, ThresholdDBFS(word));
}

// Hides the page being left before showing the other, and asks the left page's value controls to
// disconnect so that hidden ones do not hold on. The switches and meters need no such request
// here.
void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE ParamPage)
{
    const bool filter = ParamPage != 0;
    // Generic because the arrays hold pointers to different widget classes; inside the loop they
    // convert to QWidget.
    auto show = [](auto& widgets, bool visible) {
        for (QWidget* widget : widgets)
            widget->setVisible(visible);
    };
    auto letGo = [](auto& controls) {
        for (cUserControl* control : controls)
            control->PublicRequestDisconnection();
    };
    if (filter)
    {
        show(mBandReleaseSwitch, false);
        show(mBandCutBoostControl, false);
        show(mBandPotMarks, false);
        show(mBandAboveBelowSwitch, false);
        // Hiding the frames takes the cut and boost meters inside them along.
        show(mBandCutMeterFrame, false);
        show(mBandBoostMeterFrame, false);
        show(mBandThresholdControl, false);
        letGo(mBandCutBoostControl);
        letGo(mBandThresholdControl);
        show(mBandFrequencyControl, true);
        show(mBandWidthControl, true);
        show(mListenSwitch, true);
    }
    else
    {
        show(mBandFrequencyControl, false);
        show(mBandWidthControl, false);
        show(mListenSwitch, false);
        letGo(mBandFrequencyControl);
        letGo(mBandWidthControl);
        show(mBandReleaseSwitch, true);
        show(mBandCutBoostControl, true);
        show(mBandPotMarks, true);
        show(mBandAboveBelowSwitch, true);
        show(mBandCutMeterFrame, true);
        show(mBandBoostMeterFrame, true);
        show(mBandThresholdControl, true);
    }
    for (const auto& label : mPageLabels)
        label.first->setVisible(label.first->Page() ==
                                (filter ? FXPanelFaces::cFilterPage : FXPanelFaces::cThreshPage));
    // LayoutThresholdMeters dereferences the meters, so it is left out as long as they have not
    // been created.
    if (mBandThresholdMeter[0] != nullptr)
        LayoutThresholdMeters();
}

void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
    mLargeGraphMode = !mLargeGraphMode;
    // The enlarged graph lies over the band columns, so the controls of both pages are asked to
    // disconnect, whichever page is showing. Shrinking the graph uncovers them and has nothing to
    // release.
    if (mLargeGraphMode)
    {
        // Handled apart from the three value groups below, because an initializer list of array
        // pointers needs one common type and these are rotary widgets.
        for (cUserControl* control : mBandCutBoostControl)
            control->PublicRequestDisconnection();
        for (auto* controls : {&mBandThresholdControl, &mBandFrequencyControl, &mBandWidthControl})
            for (cUserControl* control : *controls)
                control->PublicRequestDisconnection();
    }
    LayoutGraph();
}

// Called by the graph on each drag move. The band already holds the new frequency, so this just
// passes the word to the parameter; a resulting value change comes back through FrequencyChanged.
void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD freq)
{
    // Checked before the index is used on the driver array; a wrong index is traced and posts
    // nothing.
    if (band < 0 || band >= cBands)
    {
        DebugErrTrace("ZEMCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit", __LINE__,
                      "virtual void cDynamicEQ4ControlUnit::FrequencyDraged(int, UWORD)", "Unhandled Band Index: %d",
                      band);
        return;
    }
    FXBandPanelParts::Post(mBandFrequencyDriver[band], freq);
}
