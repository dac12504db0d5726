/*
 * Builds and runs the control panels of the four- and three-band compressors from one code path,
 * steered by a constant layout record. Construction creates the widgets, places them, binds them
 * to parameter drivers and then connects signals, each step relying on the one before. A changed
 * value travels from its driver through a slot to the meters and the graph. In link and relative
 * mode a press on a band control hands over to one hidden control, whose changes are posted to
 * that kind of control in the panel's bands. Array positions run without gaps while engine band
 * numbers may skip, so the two are converted in both directions.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompressorControlUnits.h"

#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandGraphRecords.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandPanelParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompSPlanePEQBand.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QMouseEvent>

#include <algorithm>
#include <array>

using tBoxImage = QImage (cFXImages::*)();

// What differs between the four- and the three-band panel.
struct sMBCompPanelLayout
{
    eFXUnitType mType;
    const char* mHelpKey;
    tBoxImage mBackground;
    int mBands;
    int mCrossovers;
    // The engine's band number of each band: listen point 12 + number,
    // meter types 36/40 + number, name numbers number + 1.
    int mBandNumbers[cMultiBCompressorControlUnitBase::cMaxBands];
    // A std::array, not a plain one: gcc's bounds check at -O1 takes a
    // plain array of member-function pointers, indexed in a loop, for out
    // of bounds with a nonsense index.
    std::array<tBoxImage, cMultiBCompressorControlUnitBase::cMaxBands> mBoxes;
    // The x positions are indexed by band or crossover position, not by engine number. The
    // three-band record fills its spare places with 0, which the loops do not reach.
    int mHeaderX[cMultiBCompressorControlUnitBase::cMaxBands];
    int mCrossoverX[cMultiBCompressorControlUnitBase::cMaxCrossovers];
    // The band panels' x and the face's rows that place their controls.
    const int* mPanelX;
    const FXPanelFaces::sControl* mFace;
    cMultiBCompWidget::eMBCBandNumber mGraphBands;
    // Chooses between the kept graph style record and one made afresh for the panel.
    bool mKeepStyle;
    // Formats for the names of the two hidden controls. The panels use different texts, so they
    // belong to the layout.
    const char* mLinkName;
    const char* mRelName;
};

namespace MultiBCompressorControlUnits
{
using FXBandPanelParts::LinkMeter;
using FXBandPanelParts::Resized;
using FXBandPanelParts::SetGeometry;
using FXBandPanelParts::Step;
using tUnit = cMultiBCompressorControlUnitBase;
// Named once because the knee switch uses each text twice: as its label and when the font is
// fitted to both.
constexpr const char* cHardKnee = "Hard Knee";
constexpr const char* cSoftKnee = "Soft Knee";

// clang-format off
const sMBCompPanelLayout cFourBands = {
    FX_UNIT_MULTI_BAND_COMP_FOUR, "FXMBCFour", &cFXImages::GetMultiBCompFourFXUnitBackground, 4, 3,
    {0, 1, 2, 3},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompLMAttackBox,
     &cFXImages::GetMultiBCompHMAttackBox, &cFXImages::GetMultiBCompHFAttackBox},
    {138, 285, 431, 578}, {210, 357, 503}, FXPanelFaces::cMultiBandCompFourBandX, FXPanelFaces::cMultiBandCompFour,
    cMultiBCompWidget::eMBCFourBand, false, "%s FX:%d Link TFT Control", "%s FX:%d Rel TFT Control"};
// The third band has engine number 3, not 2. Its listen point is therefore 12 + 3 = 15, its meter
// types are 39 and 43, and its meter names carry the number 4. The -1 and the null image fill the
// unused fourth place.
const sMBCompPanelLayout cThreeBands = {
    FX_UNIT_MULTI_BAND_COMP_THREE, "FXMBCThree", &cFXImages::GetMultiBCompThreeFXUnitBackground, 3, 2,
    {0, 1, 3, -1},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompMFAttackBox,
     &cFXImages::GetMultiBCompHFAttackBox, nullptr},
    {177, 359, 542, 0}, {267, 448, 0}, FXPanelFaces::cMultiBandCompThreeBandX, FXPanelFaces::cMultiBandCompThree,
    cMultiBCompWidget::eMBCThreeBand, true, "%s FX:%d Link Control", "%s FX:%d Rel Control"};
// clang-format on

// Parameter bounds of the kinds that link and relative editing clamp to.
constexpr UWORD cThresholdLower = 0x7D20, cThresholdUpper = 0x8120;
constexpr UWORD cGainLower = 0x7F40, cGainUpper = 0x8240;
constexpr UWORD cRatioLower = 0x8000, cRatioUpper = 0x8340;
constexpr UWORD cAttackLower = 0x39A7, cAttackUpper = 0x7F79;
constexpr UWORD cReleaseLower = 0x6D5C, cReleaseUpper = 0x92A5;

// Meter limits at 256 steps per dB, the scale ThresholdGain also produces: -18688 is -73 dB and
// 512 is +2 dB. The focused meter shows the narrower span from -27 to -12 dB.
constexpr GAIN cThresholdMeterMin = -18688;
constexpr GAIN cThresholdMeterMax = 512;
constexpr GAIN cFocusedMeterMin = -6912;
constexpr GAIN cFocusedMeterMax = -3072;
constexpr int cThresholdType = 36;
constexpr int cGainType = 40;
// The graph's method numbers count on from here by array position, whereas its meter types count
// by engine band number.
constexpr UWORD cGraphMethod = 256;
constexpr int cListenPoint = 12;
constexpr int cGainStepsPerDB = 256;
// Number of states each hidden switch steps through; the slope state is cast directly to the slope
// mode.
constexpr UBYTE cSlopeStates = 3;
constexpr UBYTE cTypeStates = 6;

const QColor cBlack(0, 0, 0, 255);
const QColor cLinkActive(255, 200, 0, 255);
const QColor cLabelActive(255, 255, 255, 255);

// Releases a control from the external controller by asking the manager directly. A panel that has
// no manager has nothing to release, so the call does nothing.
void Detach(const cFXControlUnitBase* panel, QObject* control)
{
    if (cExternalControllerManagerBase* manager = FXControlUnitParts::ControllerManager(panel))
        manager->DisconnectThisWidget(control);
}

// Makes one redirecting value widget for a band. The redirecting type is needed because link and
// relative mode hand its mouse events to a hidden control.
cFXMouseRedirectingValueWidget* MakeBandValue(const cFXGUIFontManager* fonts, sValueWidgetImages* images,
                                              QWidget* parent)
{
    auto* widget = new cFXMouseRedirectingValueWidget(fonts->mMultiBandCompValueStyle, fonts->mMultiBandCompUnitsStyle,
                                                      images, parent);
    FXBandPanelParts::SetFixedSizePolicy(widget);
    return widget;
}

// The active colour given here is the one shown while the label is set active; TypeStateChanged
// switches that state for the labels of the attack and release box.
cTextDisplay* MakeBoxLabel(const cFXGUIFontManager* fonts, const QString& text, QColor active, QWidget* parent)
{
    auto* label = new cTextDisplay(text, fonts->mMultiBandCompLinkLabelStyle, parent);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->SetActiveColour(active);
    return label;
}

} // namespace MultiBCompressorControlUnits

cMultiBCompressorControlUnitBase::cMultiBCompressorControlUnitBase(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                                   const sMBCompPanelLayout& layout,
                                                                   const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, layout.mType, context)
    , mLayout(layout)
{
    mHelpKey = QString::fromLatin1(layout.mHelpKey);
    // The panel can be built without an image store. Here and in CreateComponents each image is
    // fetched only after a test, so the widgets exist either way and layout and signals need no
    // special case.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap((images->*layout.mBackground)());
    // The order is fixed: layout needs the widgets, the drivers bind to them, and
    // LinkSignalsAndInit reads values through the drivers.
    CreateComponents();
    LayoutComponents();
    CreateControls();
    LinkSignalsAndInit();
}

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                                   const sFXUnitContext& context)
    : cMultiBCompressorControlUnitBase(name, parent, fxUnit, MultiBCompressorControlUnits::cFourBands, context)
{
}

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parent,
                                                                     cFXUnit* fxUnit, const sFXUnitContext& context)
    : cMultiBCompressorControlUnitBase(name, parent, fxUnit, MultiBCompressorControlUnits::cThreeBands, context)
{
}

cMultiBCompressorControlUnitBase::~cMultiBCompressorControlUnitBase()
{
    // Frees only the array of pointers. The image widgets in it are children of the panel, and Qt
    // deletes them with their parent.
    delete[] mAttackReleaseBox;
    mAttackReleaseBox = nullptr;
    // The listen drivers are deleted under the same poll lock that CreateControls holds while
    // making them.
    cSyscallPollLocker lock;
    for (cFXListenSwitchWidgetDriver*& driver : mListenDriver)
    {
        delete driver;
        driver = nullptr;
    }
}

int cMultiBCompressorControlUnitBase::GetBandCount() const
{
    return mLayout.mBands;
}

int cMultiBCompressorControlUnitBase::GetCrossoverCount() const
{
    return mLayout.mCrossovers;
}

// Converts an array position to the engine's band number, or -1 outside the layout. In the
// three-band panel position 2 gives 3.
int cMultiBCompressorControlUnitBase::BandNumber(int band) const
{
    return band >= 0 && band < mLayout.mBands ? mLayout.mBandNumbers[band] : -1;
}

// Inverse of BandNumber, found by search because the numbers may have gaps. In the three-band
// panel 3 gives position 2, while 2 belongs to no band and gives -1.
int cMultiBCompressorControlUnitBase::BandIndex(int bandNumber) const
{
    for (int b = 0; b < mLayout.mBands; ++b)
        if (mLayout.mBandNumbers[b] == bandNumber)
            return b;
    return -1;
}

// Limits the step to 0 to 52, so the graph's ratio table is not asked for an entry it does not
// have.
UWORD cMultiBCompressorControlUnitBase::RatioIndex(UWORD ratioWord)
{
    return UWORD(std::clamp(FXBandPanelParts::Step(ratioWord), 0, cMultiBCompWidget::cNumberOfRatios - 1));
}

// Scales a threshold step to 256 units per dB. A step of 18 gives 4608, the value the graph places
// at 0 dBFS.
SWORD cMultiBCompressorControlUnitBase::ThresholdGain(UWORD thresholdWord)
{
    return SWORD(MultiBCompressorControlUnits::cGainStepsPerDB * FXBandPanelParts::Step(thresholdWord));
}

// Adds the offset as a signed int before limiting, so a sum below 0 or above 0xFFFF does not wrap.
// A gain at 0x8230 moved by +0x20 stops at 0x8240; moving back by the same amount then gives
// 0x8220, so a band that has hit its limit loses its old distance to the others.
void cMultiBCompressorControlUnitBase::SetToRelativeValue(cUserControlDriverWrapper* driver, int offset, UWORD lower,
                                                          UWORD upper)
{
    if (driver != nullptr)
        driver->PostContinuousControllerValue(
            cFXProgramDefine::RangeLimitValue(int(FXBandPanelParts::Value(driver)) + offset, lower, upper));
}

void cMultiBCompressorControlUnitBase::CreateComponents()
{
    using namespace MultiBCompressorControlUnits;
    cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    cFXImages* images = mContext.mImages;
    cGraphicsFactory* graphics = mContext.Styles().Graphics();
    const sFontStyle& label = fonts->mMultiBandCompSwitchStyle;
    const int bands = mLayout.mBands;

    // Set before layout and signals, because LayoutGraph reads the graph mode and the link and
    // relative slots compare with the last values.
    mLargeGraphMode = false;
    mLastLinkValue = 0;
    mLastLinkValueValid = false;
    mLastRelValue = 0;

    // The names in their fonts and the dynamic EQ's white: their styles'
    // black all but vanishes into the face's dark green-grey.
    const QColor* white = fonts->mDynamicEQNameStyle.mColour;
    const sFontStyle nameFont(fonts->mMultiBandCompNameStyle.mFont, white);
    const sFontStyle libraryFont(fonts->mMultiBandCompLibraryStyle.mFont, white);
    mReceivePointNameDisplay = FXControlUnitParts::MakeReceivePointDisplay(this, nameFont);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(this, libraryFont, &mLibraryScrollerDriver);
    FXControlUnitParts::KeepNamesWhole(mReceivePointNameDisplay, nameFont, mLibraryScroller, libraryFont);

    // Slope and type each use a pair: a hidden switch that holds the parameter's state and a
    // visible momentary button that shows its name. A press on the button advances the hidden
    // switch.
    mSlopeSwitch = new cUserControlSwitch(cSlopeStates, this);
    mSlopeSwitch->hide();
    mSlopeButton = new cSwitchWidget(this);
    if (images != nullptr)
        mSlopeButton->SetSwitchImages(images->GetMBCGreyGreenMomentrySwitch());
    mSlopeButton->SetMomentary(true);
    mSlopeButton->setObjectName(QStringLiteral("SlopeButton"));
    mSlopeButton->SetFonts(label, label);
    mTypeSwitch = new cUserControlSwitch(cTypeStates, this);
    mTypeSwitch->hide();
    mTypeButton = new cSwitchWidget(this);
    if (images != nullptr)
        mTypeButton->SetSwitchImages(images->GetMBCGreyGreenMomentrySwitch());
    mTypeButton->SetMomentary(true);
    mTypeButton->setObjectName(QStringLiteral("TypeButton"));
    mTypeButton->SetFonts(label, label);
    mKneeSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyGreenLatchingSwitch() : nullptr, this);
    mKneeSwitch->SetFonts(label, label);
    mKneeSwitch->SetLabelText(QLatin1String(cHardKnee), QLatin1String(cSoftKnee));
    mBypassSwitch = new cUserControlSwitch(images != nullptr ? images->GetMBCGreyRedLatchingSwitch() : nullptr, this);
    mBypassSwitch->SetFonts(label, label);
    mBypassSwitch->SetLabelText(QStringLiteral("Bypass"), QStringLiteral("Bypass"));
    mTrimControl = new cValueWidget(fonts->mMultiBandCompValueStyle, fonts->mMultiBandCompUnitsStyle,
                                    images != nullptr ? images->GetMBCTrimTFTControlImages() : nullptr, this);
    FXBandPanelParts::SetFixedSizePolicy(mTrimControl);

    // Sized by the layout's band count and released in the destructor.
    mAttackReleaseBox = new cImageWidget*[size_t(bands)];
    for (int b = 0; b < bands; ++b)
    {
        mAttackReleaseBox[b] = new cImageWidget(this);
        if (images != nullptr)
            mAttackReleaseBox[b]->SetImage((images->*mLayout.mBoxes[b])(), cImageWidget::SCALE_MODE_STRETCH);
    }
    // Sibling widgets stack in the order they are created, later ones on top. This and the
    // following loops therefore also decide what covers what, and moving one can hide a control or
    // take its mouse presses.
    for (int b = 0; b < bands; ++b)
        mBandHeaderArea[b] = new cTransparentMouseWidget(this);
    for (int b = 0; b < bands; ++b)
        mBandPanel[b] = new cTransparentMouseWidget(this);
    for (int b = 0; b < bands; ++b)
    {
        // The switch is a child of the header area, so its position in LayoutComponents is
        // relative to that area.
        mListenSwitch[b] = new cSwitchWidget(mBandHeaderArea[b]);
        if (images != nullptr)
            mListenSwitch[b]->SetSwitchImages(images->GetMBCPFLSwitch());
    }
    for (int c = 0; c < mLayout.mCrossovers; ++c)
    {
        mCrossoverControl[c] =
            new cValueWidget(fonts->mMultiBandCompValueStyle, fonts->mMultiBandCompUnitsStyle,
                             images != nullptr ? images->GetMBCFrequencyTFTControlImages() : nullptr, this);
        FXBandPanelParts::SetFixedSizePolicy(mCrossoverControl[c]);
    }
    for (int b = 0; b < bands; ++b)
        mBandInSwitch[b] =
            new cUserControlSwitch(images != nullptr ? images->GetMBCInSwitch() : nullptr, mBandPanel[b]);
    // One image set serves both gain and ratio; the threshold control has its own square set.
    sValueWidgetImages* small = images != nullptr ? images->GetMBCSmallTFTControlImages() : nullptr;
    for (int b = 0; b < bands; ++b)
        mBandGainControl[b] = MakeBandValue(fonts, small, mBandPanel[b]);
    for (int b = 0; b < bands; ++b)
        mBandRatioControl[b] = MakeBandValue(fonts, small, mBandPanel[b]);
    for (int b = 0; b < bands; ++b)
        mBandThresholdControl[b] =
            MakeBandValue(fonts, images != nullptr ? images->GetMBCSquareTFTControlImages() : nullptr, mBandPanel[b]);
    for (int b = 0; b < bands; ++b)
    {
        // Meter types count by engine band number and names by that number plus one, so the third
        // band of the three-band panel reads type 39 under number 4.
        mBandThresholdMeter[b] =
            new cFXThresholdMeterWidget(cThresholdMeterMin, cThresholdMeterMax, graphics, mBandPanel[b]);
        LinkMeter(this, mBandThresholdMeter[b], "%s FX:%d Thresh Meter %d", BandNumber(b) + 1,
                  cThresholdType + BandNumber(b));
    }
    for (int b = 0; b < bands; ++b)
    {
        // A child of the threshold control, so it is drawn on top of the value. It listens to the
        // same meter type as the wide meter, under another name and with a narrower range.
        mBandThresholdFocusedMeter[b] =
            new cFXThresholdFocusedMeterWidget(cFocusedMeterMin, cFocusedMeterMax, graphics, mBandThresholdControl[b]);
        LinkMeter(this, mBandThresholdFocusedMeter[b], "%s FX:%d ThrshFoc Meter %d", BandNumber(b) + 1,
                  cThresholdType + BandNumber(b));
    }
    // The labels and the two time controls are children of the attack and release box, so hiding
    // the box of an inactive band hides them with it.
    for (int b = 0; b < bands; ++b)
        mAttackReleaseLinkLabel[b] = MakeBoxLabel(fonts, QStringLiteral("Link"), cLinkActive, mAttackReleaseBox[b]);
    for (int b = 0; b < bands; ++b)
        mAttackLabel[b] = MakeBoxLabel(fonts, QStringLiteral("Attack"), cLabelActive, mAttackReleaseBox[b]);
    for (int b = 0; b < bands; ++b)
        mReleaseLabel[b] = MakeBoxLabel(fonts, QStringLiteral("Release"), cLabelActive, mAttackReleaseBox[b]);
    sValueWidgetImages* attackRel = images != nullptr ? images->GetMBCAttackRelTFTControlImages() : nullptr;
    for (int b = 0; b < bands; ++b)
        mBandAttackControl[b] = MakeBandValue(fonts, attackRel, mAttackReleaseBox[b]);
    for (int b = 0; b < bands; ++b)
        mBandReleaseControl[b] = MakeBandValue(fonts, attackRel, mAttackReleaseBox[b]);

    const FXBandPanelParts::sTapMeters tapMeters = FXBandPanelParts::MakeTapMeters(this);
    mLeftTapMeterFrame = tapMeters.mLeftFrame;
    mRightTapMeterFrame = tapMeters.mRightFrame;
    mLeftTapMeter = tapMeters.mLeft;
    mRightTapMeter = tapMeters.mRight;
    char name[FXBandPanelParts::cNameSize];

    for (int b = 0; b < bands; ++b)
    {
        // Created after the panel's controls so that it lies above them and can dim the whole
        // band.
        mBandPanelFade[b] = new cImageWidget(mBandPanel[b]);
        if (images != nullptr)
            mBandPanelFade[b]->SetImage(images->GetMBCBandPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        // The fade covers the controls, so without this attribute it would take their presses and
        // a dimmed band could not be selected or switched back in.
        mBandPanelFade[b]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int b = 0; b < bands; ++b)
    {
        mAttackReleasePanelFade[b] = new cImageWidget(mAttackReleaseBox[b]);
        if (images != nullptr)
            mAttackReleasePanelFade[b]->SetImage(images->GetMBCAttackRelPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        mAttackReleasePanelFade[b]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    mLinkButton = new cSwitchWidget(this);
    if (images != nullptr)
        mLinkButton->SetSwitchImages(images->GetMBCLinkSwitch());
    mLinkButton->setObjectName(QStringLiteral("LinkButton"));
    mRelButton = new cSwitchWidget(this);
    if (images != nullptr)
        mRelButton->SetSwitchImages(images->GetMBCRelativeSwitch());
    mRelButton->setObjectName(QStringLiteral("RelButton"));
    // Created after the band panels and before the graph: in large mode it covers what lies behind
    // it, and the graph is drawn on top of it.
    mLargeGraphBackground = new cImageWidget(this);
    if (images != nullptr)
        mLargeGraphBackground->SetImage(images->GetMultiBCompLargeGraphBackground(), cImageWidget::SCALE_MODE_STRETCH);

    const bool graphNamed = FXBandPanelParts::UnitName(name, "%s %d Meter Netobject", this);
    // The four-band panel uses this fresh record; the three-band panel has mKeepStyle set and
    // takes the kept one.
    const sGraphStyleData freshStyle = FXBandGraphRecords::MBCStyle(mContext.Styles());
    const sGraphStyleData* style =
        mLayout.mKeepStyle ? &FXBandGraphRecords::KeptMBCStyle(mContext.Styles()) : &freshStyle;
    mGraph = new cMultiBCompWidget(name, mLayout.mGraphBands, style, &FXBandGraphRecords::MBCLines(), this);
    // The graph exists in either case, but its meters are linked only if the shared name was
    // formed. The third band of the three-band panel gets type 40 + 3 = 43 and method 256 + 2 =
    // 258.
    if (graphNamed)
        for (int b = 0; b < bands; ++b)
            FXBandPanelParts::LinkGraphMeter(this, name, eMeterType(cGainType + BandNumber(b)),
                                             UWORD(cGraphMethod + b));
    mGraphModeArea = new cTransparentMouseWidget(this);

    // This control and mRelControl stay hidden. They give the external controller and redirected
    // mouse events one target that stands for a whole row of band controls.
    mLinkControl =
        new cFXMouseRedirectingValueWidget(fonts->mMultiBandCompValueStyle, cValueWidgetBase::eDisplayStyle(0), this);
    mLinkControl->hide();
    mRelControl =
        new cFXMouseRedirectingValueWidget(fonts->mMultiBandCompValueStyle, cValueWidgetBase::eDisplayStyle(0), this);
    mRelControl->hide();
    // A hidden control whose name does not fit gets no driver: the modes
    // then drive nothing rather than an object under a cut name.
    if (FXBandPanelParts::UnitName(name, mLayout.mLinkName, this))
        mLinkControlDriver =
            new cUserControlDriverWrapper(&gFormatDontInterpret, mLinkControl, name, 0, 0xFFFF, false,
                                          FXControlUnitParts::ControllerManager(this), cUserControl::ABSOLUTE);
    // The driver starts with the full word range, since the kind of parameter is not known yet.
    // SetActiveControl posts the narrower range when a band control is pressed.
    if (FXBandPanelParts::UnitName(name, mLayout.mRelName, this))
        mRelControlDriver =
            new cUserControlDriverWrapper(&gFormatDontInterpret, mRelControl, name, 0, 0xFFFF, false,
                                          FXControlUnitParts::ControllerManager(this), cUserControl::ABSOLUTE);
}

void cMultiBCompressorControlUnitBase::LayoutComponents()
{
    using namespace MultiBCompressorControlUnits;
    SetGeometry(mGraphModeArea, 684, 0, 106, 40);
    SetGeometry(mLargeGraphBackground, 99, 36, 581, 235);
    LayoutGraph();
    SetGeometry(mLibraryScroller, 685, 180, 99, 20);
    SetGeometry(mReceivePointNameDisplay, 685, 205, 99, 28);
    SetGeometry(mSlopeButton, 12, 5, 75, 27);
    SetGeometry(mTypeButton, 12, 48, 75, 27);
    SetGeometry(mKneeSwitch, 12, 90, 75, 27);
    {
        // Either state's name on one line, in one size.
        const sFontStyle& label = mContext.Styles().FXFonts()->mMultiBandCompSwitchStyle;
        mKneeSwitch->GetLabel()->SetTextWrapMode(Qt::TextSingleLine);
        FXControlUnitParts::ResizeNow(mKneeSwitch);
        // The font is fitted to both texts together, so the size does not change when the knee
        // switches. The fonts are set afterwards because they come from the result of this fit.
        mKneeLabelFit.Apply(label, {mKneeSwitch->GetLabel()}, {QLatin1String(cHardKnee), QLatin1String(cSoftKnee)});
        mKneeSwitch->SetFonts(mKneeLabelFit.InColour(label), mKneeLabelFit.InColour(label));
    }
    // Only the width and height of this rectangle are used, as the inset of the button's content;
    // the position is the button's own.
    const QRect linkInset = Resized(687, 41, 5, 5);
    mLinkButton->SetOffsets(linkInset.width(), linkInset.height());
    SetGeometry(mLinkButton, 687, 41, 47, 35);
    const QRect relInset = Resized(736, 41, 5, 5);
    mRelButton->SetOffsets(relInset.width(), relInset.height());
    SetGeometry(mRelButton, 736, 41, 47, 35);
    SetGeometry(mBypassSwitch, 698, 238, 75, 27);
    const FXPanelFaces::sControl& trim = mLayout.mFace[FXPanelFaces::cMultiBandCompTrim];
    SetGeometry(mTrimControl, trim.mX, trim.mY, trim.mWidth, trim.mHeight);
    const QRect inTopLeft = Resized(6, 14, 10, 10);
    const QRect inBottomRight = Resized(46, 41, 10, 2);
    for (int b = 0; b < mLayout.mBands; ++b)
    {
        // The boxes of all bands share one place at the left edge. SetActiveBand keeps just one of
        // them visible.
        SetGeometry(mAttackReleaseBox[b], 2, 132, 93, 138);
        SetGeometry(mBandHeaderArea[b], mLayout.mHeaderX[b], 0, 63, 35);
        const int panelX = mLayout.mPanelX[b];
        SetGeometry(mBandPanel[b], panelX, FXPanelFaces::cMultiBandCompBandY, 138, 94);
        // Each control at its row's place of the face, inside its band's panel.
        const auto inPanel = [this, b, panelX](QWidget* widget, int k) {
            const FXPanelFaces::sControl& control = FXPanelFaces::MultiBandCompBandControl(mLayout.mFace, b, k);
            // The face table holds positions relative to the whole panel, while Qt places a child
            // relative to its parent, so the origin of the band panel is subtracted.
            SetGeometry(widget, control.mX - panelX, control.mY - FXPanelFaces::cMultiBandCompBandY, control.mWidth,
                        control.mHeight);
        };
        SetGeometry(mListenSwitch[b], 30, 10, 30, 17);
        mBandInSwitch[b]->SetOffsets(inTopLeft.height(), inBottomRight.width(), inBottomRight.height(),
                                     inTopLeft.width());
        inPanel(mBandInSwitch[b], FXPanelFaces::cMultiBandCompIn);
        inPanel(mBandGainControl[b], FXPanelFaces::cMultiBandCompGain);
        inPanel(mBandRatioControl[b], FXPanelFaces::cMultiBandCompRatio);
        inPanel(mBandThresholdControl[b], FXPanelFaces::cMultiBandCompThreshold);
        inPanel(mBandThresholdMeter[b], FXPanelFaces::cMultiBandCompMeter);
        // Leaves a border of 2 on each side of the 138 by 94 panel: 2 + 134 + 2 and 2 + 90 + 2.
        SetGeometry(mBandPanelFade[b], 2, 2, 134, 90);
        SetGeometry(mBandThresholdFocusedMeter[b], 45, 5, 4, 34);
        SetGeometry(mAttackReleaseLinkLabel[b], 5, 12, 25, 15);
        SetGeometry(mAttackLabel[b], 9, 35, 75, 15);
        SetGeometry(mBandAttackControl[b], 9, 50, 75, 27);
        SetGeometry(mReleaseLabel[b], 9, 84, 75, 15);
        SetGeometry(mBandReleaseControl[b], 9, 99, 75, 27);
        // Leaves a border of 3 on each side of the 93 by 138 box, so its frame stays undimmed.
        SetGeometry(mAttackReleasePanelFade[b], 3, 3, 87, 132);
    }
    for (int c = 0; c < mLayout.mCrossovers; ++c)
        SetGeometry(mCrossoverControl[c], mLayout.mCrossoverX[c], 5, 65, 27);
    FXBandPanelParts::LayoutTapMeters({mLeftTapMeterFrame, mRightTapMeterFrame, mLeftTapMeter, mRightTapMeter}, 757,
                                      101);
}

// Switches between a graph height of 128 and 227. The large one ends at 40 + 227 = 267, inside the
// background that reaches 36 + 235 = 271. It is called from the first layout and again on each
// toggle.
void cMultiBCompressorControlUnitBase::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mLargeGraphMode);
    mGraph->setGeometry(FXBandPanelParts::Resized(103, 40, 573, mLargeGraphMode ? 227 : 128));
}

void cMultiBCompressorControlUnitBase::CreateControls()
{
    using namespace MultiBCompressorControlUnits;
    const int bands = mLayout.mBands;
    {
        // The inner scope limits the poll lock to the creation of the listen drivers; the bindings
        // below run without it.
        cSyscallPollLocker lock;
        for (int b = 0; b < bands; ++b)
            mListenDriver[b] = FXBandPanelParts::MakeListenDriver(this, mListenSwitch[b], cListenPoint + BandNumber(b));
    }
    using FXBandPanelParts::ParamNameFits;
    // Both helpers return null when the parameter's name does not fit, so a driver member can be
    // null and code that uses it has to allow for that.
    auto bindSwitch = [this](UWORD cc, cUserControlSwitch* control) {
        return ParamNameFits(this, cc) ? FXControlUnitParts::BindSwitch(this, cc, control) : nullptr;
    };
    auto value = [this](UWORD cc, cValueWidgetBase* control) -> cUserControlDriverWrapper* {
        if (!ParamNameFits(this, cc))
            return nullptr;
        const cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
        return FXControlUnitParts::BindReadout(this, cc, control, fonts->mMultiBandCompValueStyle,
                                               fonts->mMultiBandCompUnitsStyle);
    };
    // Parameter numbers run on from a base by array position, not by engine band number. This
    // holds for the crossovers and for the band parameters below.
    for (int c = 0; c < mLayout.mCrossovers; ++c)
        mCrossoverDriver[c] = value(UWORD(CC_CROSSOVER + c), mCrossoverControl[c]);
    for (int b = 0; b < bands; ++b)
        mBandInDriver[b] = bindSwitch(UWORD(CC_BAND_IN + b), mBandInSwitch[b]);
    for (int b = 0; b < bands; ++b)
        mBandGainDriver[b] = value(UWORD(CC_GAIN + b), mBandGainControl[b]);
    for (int b = 0; b < bands; ++b)
    {
        // Skipping leaves this band's ratio driver unassigned, while the other bands still get
        // theirs.
        if (!ParamNameFits(this, UWORD(CC_RATIO + b)))
            continue;
        const std::string name = FXControlUnitParts::ParamControlName(this, UWORD(CC_RATIO + b));
        // The ratio shows entries of a table instead of a computed number, so it needs a
        // representer rather than the readout binding used for the other values. It is linked to
        // the unit in a step of its own.
        mBandRatioDriver[b] = new cUserControlDataRepresenter(
            mBandRatioControl[b], name.c_str(), cFXGUIIdentity::GetMBCRatioRepresentedData(),
            FXControlUnitParts::ControllerManager(this), cUserControl::ABSOLUTE, true, nullptr);
        FXControlUnitParts::LinkToUnit(this, UWORD(CC_RATIO + b), mBandRatioDriver[b]);
    }
    for (int b = 0; b < bands; ++b)
        mBandThresholdDriver[b] = value(UWORD(CC_THRESHOLD + b), mBandThresholdControl[b]);
    mSlopeDriver = bindSwitch(CC_SLOPE, mSlopeSwitch);
    mTrimDriver = value(CC_TRIM, mTrimControl);
    mTypeDriver = bindSwitch(CC_TYPE, mTypeSwitch);
    mKneeDriver = bindSwitch(CC_KNEE, mKneeSwitch);
    mBypassDriver = bindSwitch(CC_BYPASS, mBypassSwitch);
    for (int b = 0; b < bands; ++b)
        mBandAttackDriver[b] = value(UWORD(CC_ATTACK + b), mBandAttackControl[b]);
    for (int b = 0; b < bands; ++b)
        mBandReleaseDriver[b] = value(UWORD(CC_RELEASE + b), mBandReleaseControl[b]);
}

// Connects each driver's value signal to one slot and hands it the driver's position. The lambda
// copies i and slot, so it does not depend on the loop or on the array after the call. Drivers
// without an interpreter are skipped.
void cMultiBCompressorControlUnitBase::FollowValues(cUserControlDriverWrapper* const* drivers, int count,
                                                    void (cMultiBCompressorControlUnitBase::*slot)(int))
{
    for (int i = 0; i < count; ++i)
        if (cKVCCValueInterpreterQObject* interpreter = FXBandPanelParts::Interpreter(drivers[i]))
            connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, [this, slot, i] { (this->*slot)(i); });
}

void cMultiBCompressorControlUnitBase::LinkSignalsAndInit()
{
    const int bands = mLayout.mBands;
    using tSelf = cMultiBCompressorControlUnitBase;
    connect(mGraphModeArea, &cTransparentMouseWidget::Pressed, this, &tSelf::ToggleGraphMode);
    // The visible button only advances the hidden switch. The name on the button changes later,
    // when the switch reports its new state.
    connect(mSlopeButton, &cSwitchWidget::Pressed, mSlopeSwitch, &cUserControlSwitch::AdvanceState);
    // Queued, so the slot runs from the event loop after the signal's sender has returned, and
    // reads the state that holds by then.
    connect(mSlopeSwitch, &cUserControlSwitch::StateChangedSignal, this, &tSelf::SlopeStateChanged,
            Qt::QueuedConnection);
    connect(mTypeButton, &cSwitchWidget::Pressed, mTypeSwitch, &cUserControlSwitch::AdvanceState);
    connect(mTypeSwitch, &cUserControlSwitch::StateChangedSignal, this, &tSelf::TypeStateChanged, Qt::QueuedConnection);

    // A press anywhere in a band selects it, before the press's own slot.
    auto select = [this](int b) { return [this, b] { SetActiveBand(UBYTE(b)); }; };
    for (int b = 0; b < bands; ++b)
        connect(mBandHeaderArea[b], &cTransparentMouseWidget::Pressed, this, select(b));
    for (int b = 0; b < bands; ++b)
        connect(mListenSwitch[b], &cSwitchWidget::Pressed, this, select(b));
    for (int b = 0; b < bands; ++b)
        connect(mBandPanel[b], &cTransparentMouseWidget::Pressed, this, select(b));
    for (int b = 0; b < bands; ++b)
        connect(mBandInSwitch[b], &cUserControlSwitch::Pressed, this, select(b));
    // Attack and release are left out: their box is visible only for the band that is already
    // active.
    for (auto* controls : {&mBandGainControl, &mBandRatioControl, &mBandThresholdControl})
        for (int b = 0; b < bands; ++b)
            connect((*controls)[b], &cValueWidgetBase::Pressed, this, select(b));

    // Passes the engine band number, which SetActiveControl turns back into an array position with
    // BandIndex. Passing b itself would pick no band for position 2 of the three-band panel.
    auto pressed = [this](eMBCActiveControl kind, int b) {
        return [this, kind, b] { SetActiveControl(kind, static_cast<signed char>(BandNumber(b))); };
    };
    const std::pair<eMBCActiveControl, cFXMouseRedirectingValueWidget* const*> kinds[] = {
        {eMBCActiveAttack, mBandAttackControl}, {eMBCActiveRelease, mBandReleaseControl},
        {eMBCActiveGain, mBandGainControl},     {eMBCActiveThreshold, mBandThresholdControl},
        {eMBCActiveRatio, mBandRatioControl},
    };
    // Connected after the select slots. Qt calls the slots of a signal in the order of connection,
    // so the band is already active when its control becomes the active one.
    for (const auto& kind : kinds)
        for (int b = 0; b < bands; ++b)
            connect(kind.second[b], &cValueWidgetBase::Pressed, this, pressed(kind.first, b));

    for (int b = 0; b < bands; ++b)
        connect(mBandInSwitch[b], &cUserControlSwitch::StateChangedSignal, this, [this, b] { BlockBand(b); });
    // Bypass dims the whole panel, so its signal gets one connection per band.
    for (int b = 0; b < bands; ++b)
        connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, [this, b] { BlockBand(b); });
    // The signals report only later changes, so the fades and the graph are brought into line with
    // the present states here.
    for (int b = 0; b < bands; ++b)
        BlockBand(b);

    connect(mLinkButton, &cSwitchWidget::Pressed, this, &tSelf::LinkPressed);
    connect(mRelButton, &cSwitchWidget::Pressed, this, &tSelf::RelativePressed);
    connect(mLinkControl, &cUserControl::ConnectionChanged, this, &tSelf::LinkRelConectionChanged);
    connect(mRelControl, &cUserControl::ConnectionChanged, this, &tSelf::LinkRelConectionChanged);
    // The driver is missing if its name did not fit; the mode button still works, but no change
    // can arrive.
    if (mLinkControlDriver != nullptr)
        connect(mLinkControlDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &tSelf::LinkedControlChange);
    if (mRelControlDriver != nullptr)
        connect(mRelControlDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &tSelf::RelativeControlChange);
    // Passes press, release and move on to a hidden control, so a drag that starts on a band
    // control turns the hidden one. SetControlMode decides which band controls redirect at all.
    auto redirect = [](cFXMouseRedirectingValueWidget* from, cFXMouseRedirectingValueWidget* to) {
        using tW = cFXMouseRedirectingValueWidget;
        connect(from, &tW::RedirectingMousePressEvent, to, &tW::RedirectedMousePressEvent);
        connect(from, &tW::RedirectingMouseReleaseEvent, to, &tW::RedirectedMouseReleaseEvent);
        connect(from, &tW::RedirectingMouseMoveEvent, to, &tW::RedirectedMouseMoveEvent);
    };
    for (int b = 0; b < bands; ++b)
        for (cFXMouseRedirectingValueWidget* control :
             {mBandAttackControl[b], mBandReleaseControl[b], mBandGainControl[b], mBandThresholdControl[b],
              mBandRatioControl[b]})
            redirect(control, mLinkControl);
    // Attack and release are not connected to the relative control, since relative mode does not
    // cover them.
    for (int b = 0; b < bands; ++b)
        for (cFXMouseRedirectingValueWidget* control :
             {mBandGainControl[b], mBandThresholdControl[b], mBandRatioControl[b]})
            redirect(control, mRelControl);

    SlopeStateChanged();
    TypeStateChanged();
    // SetActiveBand returns at once for the band that is already active. Starting from 1 makes the
    // call for band 0 run in full, which hides the other boxes.
    mActiveBand = 1;
    SetActiveBand(0);
    // The same device: beginning in link mode makes the change to normal run in full, which turns
    // redirection off, resets both buttons and hides the link labels.
    mControlMode = eMBCControlLink;
    mActiveControl = eMBCActiveNone;
    SetControlMode(eMBCControlNormal);

    // Here and below a kind is first followed and then fed once by hand, so the graph and meters
    // show the present values without waiting for a change.
    FollowValues(mBandThresholdDriver, bands, &tSelf::ThresholdChanged);
    for (int b = 0; b < bands; ++b)
        ThresholdChanged(b);
    FollowValues(mCrossoverDriver, mLayout.mCrossovers, &tSelf::FrequencyChanged);
    // Each call stores only the crossover it names, so the graph needs one call per crossover to
    // get its first frequencies.
    for (int c = 0; c < mLayout.mCrossovers; ++c)
        FeedCrossovers(c);
    FollowValues(mBandGainDriver, bands, &tSelf::GainChanged);
    for (int b = 0; b < bands; ++b)
        GainChanged(b);
    // The ratio drivers are held under a derived pointer type, and an array of those does not
    // convert to an array of base pointers. The copy may be local because FollowValues keeps no
    // reference to it.
    cUserControlDriverWrapper* ratios[cMaxBands] = {};
    std::copy(std::begin(mBandRatioDriver), std::end(mBandRatioDriver), ratios);
    FollowValues(ratios, bands, &tSelf::RatioChanged);
    for (int b = 0; b < bands; ++b)
        RatioChanged(b);
}

void cMultiBCompressorControlUnitBase::SetActiveBand(UBYTE band)
{
    // Ignores a repeated selection, which avoids hiding and showing the same box, and a band the
    // layout does not have.
    if (band == mActiveBand || int(band) >= mLayout.mBands)
        return;
    for (int b = 0; b < mLayout.mBands; ++b)
        mAttackReleaseBox[b]->hide();
    mActiveBand = band;
    mAttackReleaseBox[band]->show();
}

// Shows a band as inactive if it is switched out or the whole unit is bypassed. The graph gets the
// two states separately, because it handles bypass in its views and the band switch in the
// response.
void cMultiBCompressorControlUnitBase::BlockBand(int band)
{
    const bool in = mBandInSwitch[band]->GetCurrentState() != 0;
    const bool bypass = mBypassSwitch->GetCurrentState() != 0;
    mBandPanelFade[band]->setVisible(bypass || !in);
    mAttackReleasePanelFade[band]->setVisible(bypass || !in);
    mGraph->SetBypass(bypass);
    mGraph->SetMBCBandIn(UBYTE(band), in);
}

void cMultiBCompressorControlUnitBase::SlopeStateChanged()
{
    const UBYTE slope = mSlopeSwitch->GetCurrentState();
    mSlopeButton->SetLabelText(cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode(slope)));
    mGraph->SetMBCSlopeMode(eMBCompSlopeMode(slope));
}

// Some types fix their own timing. For those the attack and release labels go inactive and the
// controls are disabled, in every band, since another band's box may be shown next.
void cMultiBCompressorControlUnitBase::TypeStateChanged()
{
    const sMBCType type = cFXGUIIdentity::GetMBCType(mTypeSwitch->GetCurrentState());
    const bool timed = type.mTimeControlsActive != 0;
    mTypeButton->SetLabelText(type.mMBCTypeName, type.mMBCTypeName);
    for (auto* labels : {&mAttackReleaseLinkLabel, &mAttackLabel, &mReleaseLabel})
        for (int b = 0; b < mLayout.mBands; ++b)
            (*labels)[b]->SetActive(timed);
    for (auto* controls : {&mBandAttackControl, &mBandReleaseControl})
        for (int b = 0; b < mLayout.mBands; ++b)
            (*controls)[b]->setEnabled(timed);
}

// Sends one converted value to both meters and the graph, so the three show the same threshold.
void cMultiBCompressorControlUnitBase::ThresholdChanged(int band)
{
    const SWORD threshold = ThresholdGain(FXBandPanelParts::Value(mBandThresholdDriver[band]));
    mBandThresholdMeter[band]->SetThreshold(threshold);
    mBandThresholdFocusedMeter[band]->SetThreshold(threshold);
    mGraph->SetThreshold(UBYTE(band), threshold);
}

void cMultiBCompressorControlUnitBase::FrequencyChanged(int crossover)
{
    FeedCrossovers(crossover);
}

// Hands over the words of all crossovers together with the one that moved, because the graph keeps
// the moved one apart from its neighbours. The layout's crossover count picks the three- or
// two-word form.
void cMultiBCompressorControlUnitBase::FeedCrossovers(int which)
{
    using FXBandPanelParts::Value;
    const auto param = cMultiBCompWidget::eMBCFreqParam(which);
    if (mLayout.mCrossovers == cMaxCrossovers)
        mGraph->SetFourBandFreqs(param, Value(mCrossoverDriver[0]), Value(mCrossoverDriver[1]),
                                 Value(mCrossoverDriver[2]));
    else
        mGraph->SetThreeBandFreqs(param, Value(mCrossoverDriver[0]), Value(mCrossoverDriver[1]));
}

void cMultiBCompressorControlUnitBase::GainChanged(int band)
{
    mGraph->SetGain(UBYTE(band), cFXProgramDefine::GetFromOffsetHalved(FXBandPanelParts::Value(mBandGainDriver[band])));
}

void cMultiBCompressorControlUnitBase::RatioChanged(int band)
{
    // Sends a table index rather than the word; the graph looks the ratio up itself.
    mGraph->SetRatio(UBYTE(band), RatioIndex(FXBandPanelParts::Value(mBandRatioDriver[band])));
}

void cMultiBCompressorControlUnitBase::ToggleGraphMode()
{
    mLargeGraphMode = !mLargeGraphMode;
    if (mLargeGraphMode)
    {
        // The large graph takes the place of the band panels, so their controls give up the
        // external controller together with the two hidden ones. Attack and release are not in the
        // list: their box ends at x = 95, left of the graph background at 99. Going back to the
        // small graph reconnects nothing.
        for (auto* controls : {&mBandGainControl, &mBandThresholdControl, &mBandRatioControl})
            for (int b = 0; b < mLayout.mBands; ++b)
                (*controls)[b]->PublicRequestDisconnection();
        mLinkControl->PublicRequestDisconnection();
        mRelControl->PublicRequestDisconnection();
    }
    LayoutGraph();
}

// Entering a mode asks for its hidden control's attachment; leaving it
// leaves the control detached (SetControlMode detached it).
void cMultiBCompressorControlUnitBase::LinkPressed()
{
    // A second press leaves the mode. A press while relative mode is on goes straight to link,
    // since the two exclude each other.
    SetControlMode(mControlMode == eMBCControlLink ? eMBCControlNormal : eMBCControlLink);
    if (mControlMode == eMBCControlLink)
        mLinkControl->PublicToggleConnection();
}

void cMultiBCompressorControlUnitBase::RelativePressed()
{
    SetControlMode(mControlMode == eMBCControlRelative ? eMBCControlNormal : eMBCControlRelative);
    if (mControlMode == eMBCControlRelative)
        mRelControl->PublicToggleConnection();
}

// Moves the panel between normal, link and relative editing. It first clears what the old mode
// held, then sets which controls redirect, and last updates the buttons and labels. The new mode
// starts with no active kind; the next press on a band control chooses it.
void cMultiBCompressorControlUnitBase::SetControlMode(eMBCControlMode mode)
{
    using MultiBCompressorControlUnits::Detach;
    if (mode == mControlMode)
        return;
    // Both hidden controls are released whatever the old mode was, so no attachment survives the
    // change.
    Detach(this, mLinkControl);
    Detach(this, mRelControl);
    mActiveControl = eMBCActiveNone;
    SetAllControlsDisplayAsDisconnectedFromExternalControl();
    mControlMode = mode;
    const bool link = mode == eMBCControlLink;
    const bool relative = mode == eMBCControlRelative;
    for (int b = 0; b < mLayout.mBands; ++b)
    {
        // Attack and release redirect in link mode only; gain, threshold and ratio do so in both
        // modes.
        mBandAttackControl[b]->SetMouseRedirectingEnabled(link);
        mBandReleaseControl[b]->SetMouseRedirectingEnabled(link);
        mBandGainControl[b]->SetMouseRedirectingEnabled(link || relative);
        mBandThresholdControl[b]->SetMouseRedirectingEnabled(link || relative);
        mBandRatioControl[b]->SetMouseRedirectingEnabled(link || relative);
    }
    // Crossovers and trim have no counterpart in other bands to link with, so in either mode they
    // give up the external controller.
    if (link || relative)
    {
        for (int c = 0; c < mLayout.mCrossovers; ++c)
            Detach(this, mCrossoverControl[c]);
        Detach(this, mTrimControl);
    }
    // Relative mode cannot move the time controls, so any direct attachment they have ends here.
    if (relative)
        for (int b = 0; b < mLayout.mBands; ++b)
        {
            Detach(this, mBandAttackControl[b]);
            Detach(this, mBandReleaseControl[b]);
        }
    mLinkButton->SetState(link ? 1 : 0);
    mRelButton->SetState(relative ? 1 : 0);
    for (int b = 0; b < mLayout.mBands; ++b)
        mAttackReleaseLinkLabel[b]->setVisible(link);
}

// Finds the driver of one kind of control by array position, not engine band number. The result is
// null for no kind, or when the driver was not made because its name did not fit.
cUserControlDriverWrapper* cMultiBCompressorControlUnitBase::KindDriver(eMBCActiveControl kind, int band) const
{
    switch (kind)
    {
    case eMBCActiveAttack:
        return mBandAttackDriver[band];
    case eMBCActiveRelease:
        return mBandReleaseDriver[band];
    case eMBCActiveThreshold:
        return mBandThresholdDriver[band];
    case eMBCActiveGain:
        return mBandGainDriver[band];
    case eMBCActiveRatio:
        return mBandRatioDriver[band];
    case eMBCActiveNone:
        break;
    }
    return nullptr;
}

cFXMouseRedirectingValueWidget* cMultiBCompressorControlUnitBase::KindControl(eMBCActiveControl kind, int band) const
{
    switch (kind)
    {
    case eMBCActiveAttack:
        return mBandAttackControl[band];
    case eMBCActiveRelease:
        return mBandReleaseControl[band];
    case eMBCActiveThreshold:
        return mBandThresholdControl[band];
    case eMBCActiveGain:
        return mBandGainControl[band];
    case eMBCActiveRatio:
        return mBandRatioControl[band];
    case eMBCActiveNone:
        break;
    }
    return nullptr;
}

// Gives the limits that edits of a kind are held to. No kind gives 0 for both, a range that would
// force any value to 0, so a caller must check the kind before it posts.
void cMultiBCompressorControlUnitBase::KindBounds(eMBCActiveControl kind, UWORD& lower, UWORD& upper)
{
    using namespace MultiBCompressorControlUnits;
    switch (kind)
    {
    case eMBCActiveAttack:
        lower = cAttackLower, upper = cAttackUpper;
        return;
    case eMBCActiveRelease:
        lower = cReleaseLower, upper = cReleaseUpper;
        return;
    case eMBCActiveThreshold:
        lower = cThresholdLower, upper = cThresholdUpper;
        return;
    case eMBCActiveGain:
        lower = cGainLower, upper = cGainUpper;
        return;
    case eMBCActiveRatio:
        lower = cRatioLower, upper = cRatioUpper;
        return;
    case eMBCActiveNone:
        break;
    }
    lower = upper = 0;
}

// Makes the hidden control of the current mode stand for the pressed kind. It takes over that
// kind's range and the pressed band's value, gets the external controller, and the kind's controls
// in all bands are shown as connected. In normal mode it only clears the previous choice.
void cMultiBCompressorControlUnitBase::SetActiveControl(eMBCActiveControl control, signed char band)
{
    const bool link = mControlMode == eMBCControlLink;
    const bool relative = mControlMode == eMBCControlRelative;
    const bool timed = control == eMBCActiveAttack || control == eMBCActiveRelease;
    // Attack in relative mode becomes no kind, while attack in link mode and gain in either mode
    // stay as they are.
    const eMBCActiveControl kind = link || (relative && !timed) ? control : eMBCActiveNone;
    // Cleared before the early returns below, so a press that cannot be served leaves no older
    // kind active.
    mActiveControl = eMBCActiveNone;
    SetAllControlsDisplayAsDisconnectedFromExternalControl();
    const int index = BandIndex(band);
    if (kind == eMBCActiveNone || index < 0)
        return;
    cFXMouseRedirectingValueWidget* target = link ? mLinkControl : mRelControl;
    cUserControlDriverWrapper* targetDriver = link ? mLinkControlDriver : mRelControlDriver;
    if (targetDriver == nullptr)
        return;
    UWORD lower = 0;
    UWORD upper = 0;
    KindBounds(kind, lower, upper);
    // The pressed band supplies the starting value, so taking hold of the control does not make it
    // jump.
    const UWORD value = FXBandPanelParts::Value(KindDriver(kind, index));
    if (link)
    {
        // Remembers the starting value so that its own echo from the driver is not mistaken for an
        // edit and copied to the other bands.
        mLastLinkValue = value;
        mLastLinkValueValid = true;
    }
    else
        mLastRelValue = value;
    // Range and value go out before the connection is requested, so the controller is asked for
    // only once the control stands for the new kind.
    targetDriver->PostContinuousControllerRangeAndValue(lower, upper, value);
    target->PublicRequestConnection();
    for (int b = 0; b < mLayout.mBands; ++b)
        KindControl(kind, b)->DisplayAsConnectedToExternalControl();
    // Set last. Until then a change of the hidden control finds no active kind and posts nothing
    // to the bands.
    mActiveControl = kind;
}

void cMultiBCompressorControlUnitBase::LinkedControlChange()
{
    if (mControlMode != eMBCControlLink)
        return;
    const UWORD value = FXBandPanelParts::Value(mLinkControlDriver);
    // Ignores the echo of the starting value. The first different value ends this check, so coming
    // back to the start later counts as an edit: from 0x8000 to 0x8010 and back posts both words.
    if (mLastLinkValueValid && value == mLastLinkValue)
        return;
    mLastLinkValueValid = false;
    UWORD lower = 0;
    UWORD upper = 0;
    KindBounds(mActiveControl, lower, upper);
    const UWORD clamped = cFXProgramDefine::RangeLimitValue(value, lower, upper);
    if (mActiveControl == eMBCActiveNone)
        return;
    // Every band gets the same word, the pressed one included, so differences between the bands
    // are gone after the first linked edit.
    for (int b = 0; b < mLayout.mBands; ++b)
        FXBandPanelParts::Post(KindDriver(mActiveControl, b), clamped);
}

// Turns the movement of the hidden control into a signed step and adds it to each band's own
// value, which keeps their differences until one reaches a limit. Moving from 0x8000 to 0x8020
// adds 32 to each band.
void cMultiBCompressorControlUnitBase::RelativeControlChange()
{
    if (mControlMode != eMBCControlRelative)
        return;
    const UWORD value = FXBandPanelParts::Value(mRelControlDriver);
    const int offset = int(value) - int(mLastRelValue);
    if (offset == 0)
        return;
    // Stored before the kind is checked, so movement without a suitable active kind is used up and
    // does not appear as a jump in a later edit.
    mLastRelValue = value;
    if (mActiveControl != eMBCActiveThreshold && mActiveControl != eMBCActiveGain && mActiveControl != eMBCActiveRatio)
        return;
    UWORD lower = 0;
    UWORD upper = 0;
    KindBounds(mActiveControl, lower, upper);
    for (int b = 0; b < mLayout.mBands; ++b)
        SetToRelativeValue(KindDriver(mActiveControl, b), offset, lower, upper);
}

// Acts on a lost connection only. Without the external controller the hidden control stands for
// nothing, so the kind is cleared and the band controls lose their connected look.
void cMultiBCompressorControlUnitBase::LinkRelConectionChanged(bool ConnectedToExternalControl)
{
    if (ConnectedToExternalControl)
        return;
    mActiveControl = eMBCActiveNone;
    SetAllControlsDisplayAsDisconnectedFromExternalControl();
}

// Resets the five kinds in all bands instead of tracking which one was marked. It changes only the
// display; releasing the controller itself is done elsewhere.
void cMultiBCompressorControlUnitBase::SetAllControlsDisplayAsDisconnectedFromExternalControl()
{
    for (auto* controls :
         {&mBandAttackControl, &mBandReleaseControl, &mBandGainControl, &mBandThresholdControl, &mBandRatioControl})
        for (int b = 0; b < mLayout.mBands; ++b)
            (*controls)[b]->DisplayAsDisconnectedFromExternalControl();
}
