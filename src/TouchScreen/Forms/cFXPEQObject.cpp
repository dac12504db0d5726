/*
 * Builds a four-band EQ panel out of Qt widgets and ties it to an engine object through named
 * links. The public constructors first settle the name prefix, then CreateUI makes the widgets,
 * the highlights and the drivers in that order, because each stage uses pointers stored by the one
 * before. SetFXUnit picks the unit and its channel, and CreateAssignments turns those two into
 * links, or takes the same links away again. Show, Hide and the graph switch change only
 * visibility and which box a hardware controller holds; they leave the links alone.
 */
#include "TouchScreen/Forms/cFXPEQObject.h"

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphs/EQUserControlVisibilityManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <cmath>

namespace FXPEQObjectDetail
{
namespace Graph = EqualiserProtocol::PEQGraphDriver;

// The tables below are indexed by band, from the lowest (0) to the highest (3), so their order
// must match the band order of the engine parameters that Block computes.
constexpr int cBands = cFXPEQObject::cNumberOfBands;
constexpr int cValueFont = 1;
constexpr int cHighlightFont = 14;
constexpr const char* cBandNames[cBands] = {"LF", "LM", "HM", "HF"};
constexpr const char* cBandStyles[cBands] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3", "PEQ_BAND_4"};
// Left edges of the band panels in unscaled units. The panels are 90 wide and 100 apart, which
// leaves a gap of 10.
constexpr int cBandColumns[cBands] = {180, 280, 380, 480};
// Indexed by eBandValue, so frequency is on top, width in the middle and gain at the bottom. With
// boxes 40 high the last one ends at 135, inside the panel height of 140.
constexpr int cBoxRows[3] = {5, 50, 95};
// The order each band's boxes are made in, which is also their stacking.
constexpr cFXPEQObject::eBandValue cBoxOrder[cBands][3] = {
    {cFXPEQObject::eFrequency, cFXPEQObject::eGain, cFXPEQObject::eWidth},
    {cFXPEQObject::eWidth, cFXPEQObject::eFrequency, cFXPEQObject::eGain},
    {cFXPEQObject::eWidth, cFXPEQObject::eFrequency, cFXPEQObject::eGain},
    {cFXPEQObject::eFrequency, cFXPEQObject::eGain, cFXPEQObject::eWidth}};
// Lower and upper limit of each band's frequency in raw control units. Neighbouring bands overlap:
// the lowest reaches 26007 while the next already starts at 14420.
constexpr UWORD cFrequencyRanges[cBands][2] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
// The gain limits lie evenly around 32768, with 3840 on either side.
constexpr UWORD cGainLower = 28928;
constexpr UWORD cGainUpper = 36608;
// The intermediate numbers its settings as the graph's driver does, so
// parameter n links to parameter n.
constexpr UWORD cInOut = Graph::cBypass;
// Parameters of one kind sit next to each other, one per band, so band 2 of a block is the block's
// base plus 2. The band is not checked here; callers pass 0 to cBands - 1.
UWORD Block(Graph::eBlock block, int band)
{
    return UWORD(Graph::BlockBase(block, cBands) + band);
}

// Sizes are rounded to the nearest pixel while positions are cut by the function below. At a
// scaling of 1.25, a width of 55 becomes 68.75 and gives 69, but a position of 14 becomes 17.5 and
// gives 17.
int Rounded(double units)
{
    return int(std::lround(units * cScreenScaling::GetScalingFactor()));
}
int Cut(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}
QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}
// The switch belongs to its Qt parent, so the caller keeps a plain pointer and does not delete it.
cSwitchWidget* MakeLatchingSwitch(QWidget* parent, const char* objectName, int x, int y)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(Rounded(55), Rounded(30));
    button->move(Cut(x), Cut(y));
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    return button;
}
} // namespace FXPEQObjectDetail

// Common part of both public constructors. It creates no widgets, because the driver names need
// the prefix that the delegating constructor sets afterwards.
cFXPEQObject::cFXPEQObject(const cTouchScreenServices& services, cFormBase* form)
    : cColouredWidget(form, QColor(0, 0, 0, 0))
    , mServices(services)
    , mForm(form)
{
    setFixedSize(FXPEQObjectDetail::Rounded(700), FXPEQObjectDetail::Rounded(256));
    // May be null; Show and DisconnectWidgets test it before use.
    mControllerManager = services.GetControllers();
}

cFXPEQObject::cFXPEQObject(const cTouchScreenServices& services, cFormBase* form, const char* name)
    : cFXPEQObject(services, form)
{
    // Must come before CreateUI, which builds the driver names from it. A null name counts as
    // empty and gives the prefix " FX".
    mNamePrefix = KVNetName::Format("%s FX", name ? name : "");
    CreateUI();
    // Hide hides the children and frees the controllers, while Qt's hide hides the panel itself.
    // Show brings back only the children, so the owner has to make the panel visible as well.
    Hide();
    hide();
}

cFXPEQObject::cFXPEQObject(const cTouchScreenServices& services, cFormBase* form, UBYTE fxUnit)
    : cFXPEQObject(services, form)
{
    // The prefix counts from one: unit 0 gives "FX 1". It is fixed here and does not follow a
    // later SetFXUnit.
    mNamePrefix = KVNetName::Format("FX %d", int(fxUnit) + 1);
    CreateUI();
    // Needs the highlights and drivers from CreateUI. If the unit is refused, the panel is
    // complete but stays unbound.
    SetFXUnit(fxUnit);
    Hide();
    hide();
}

cFXPEQObject::~cFXPEQObject()
{
    delete mVisibility[0];
    delete mVisibility[1];
    // Network objects leave the registry under the dispatch lock.
    cSyscallPollLocker lock;
    delete mVisibilityDrivers[0];
    delete mVisibilityDrivers[1];
}

std::string cFXPEQObject::DriverName(const char* pattern, const char* band) const
{
    // The pattern must hold two %s when a band is given and one when it is not. With the prefix
    // "FX 1" and band "LF", "%s PEQ %s Freq TFT Edit Box" gives "FX 1 PEQ LF Freq TFT Edit Box".
    return band ? KVNetName::Format(pattern, mNamePrefix.c_str(), band)
                : KVNetName::Format(pattern, mNamePrefix.c_str());
}

std::string cFXPEQObject::GetIntermediateName() const
{
    if (mFXUnit == cNoFXUnit)
        return std::string();
    // The return's channel number is the unit's.
    const int number = mChannel ? int(mChannel->GetChannelStripKey().mNumber) : int(mFXUnit);
    // The stored number is 0-based and the engine's name is 1-based, so number 0 is written as 1.
    // The result depends on mFXUnit and mChannel as they are at the time of the call.
    return UnitObjectName::Make(FXHostPrefixes::EnginePrefix(mServices.GetStyles()).c_str(),
                                EqualiserProtocol::cFXReturnPEQIntermediatePattern, number + 1);
}

cStyledPanel* cFXPEQObject::GetBandPanel(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mBandPanels[band] : nullptr;
}

cValueWidget* cFXPEQObject::GetBox(int band, eBandValue value) const
{
    // The value is range-checked too, since an enum can carry an integer cast from outside its
    // three names.
    return band >= 0 && band < cNumberOfBands && value >= 0 && value < 3 ? mBoxes[band][value] : nullptr;
}

cStyledPanel* cFXPEQObject::GetTypePanel(int side) const
{
    return side == 0 || side == 1 ? mTypePanels[side] : nullptr;
}

cSwitchWidget* cFXPEQObject::GetTypeSwitch(int side) const
{
    return side == 0 || side == 1 ? mTypeSwitches[side] : nullptr;
}

cCPRHighlightWidget* cFXPEQObject::GetHighlight(int index) const
{
    return index >= 0 && index < cNumberOfHighlights ? mHighlights[index] : nullptr;
}

void cFXPEQObject::CreateUI()
{
    using namespace FXPEQObjectDetail;
    const sFontStyle& valueFont = mServices.GetStyles().TouchScreenFonts()->Style(cValueFont);

    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("mFXPEQBackground"));
    mBackground->setGeometry(Scaled(5, 5, 690, 246));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    // The graph shares its area with the band and type panels. Those are created later and so
    // stack above it, and GraphModeSwitchChanged shows either the graph or the panels.
    mGraph = new cParametricWidget(mBackground);
    mGraph->setObjectName(QStringLiteral("mFXPEQGraph"));
    mGraph->setGeometry(Scaled(125, 10, 500, 226));

    // Pointers to the two members let one loop fill both: side 0 is the input meter on the left,
    // side 1 the output meter on the right.
    cStereoReadyMeterContainer** meters[2] = {&mInMeter, &mOutMeter};
    for (int side = 0; side < 2; ++side)
    {
        auto* meter = new cStereoReadyMeterContainer(mBackground);
        meter->setObjectName(side == 0 ? QStringLiteral("mFXPEQInMeter") : QStringLiteral("mFXPEQOutMeter"));
        meter->setGeometry(Scaled(side == 0 ? 83 : 650, 17, 16, 212));
        meter->ShowScaleNumbers(true);
        *meters[side] = meter;
    }

    for (int band = 0; band < cBands; ++band)
    {
        auto* panel = new cStyledPanel(mBackground);
        panel->setObjectName(QStringLiteral("m%1BandPanel").arg(QLatin1String(cBandNames[band])));
        panel->setGeometry(Scaled(cBandColumns[band], 53, 90, 140));
        mBandPanels[band] = panel;
        // Only the creation order differs between bands. The row and the array slot come from the
        // value itself, so a width box is in the middle row even where it is made first.
        for (eBandValue value : cBoxOrder[band])
        {
            auto* box = new cValueWidget(panel);
            box->setObjectName(QStringLiteral("m%1Box%2").arg(QLatin1String(cBandNames[band])).arg(int(value)));
            box->setGeometry(Scaled(5, cBoxRows[value], 80, 40));
            box->Init(valueFont, cValueWidgetBase::eDisplayStyle(0));
            box->SetCustomStyle(QLatin1String(cBandStyles[band]));
            // Fixes the minimum and maximum size as well, which setGeometry leaves open.
            box->setFixedSize(Rounded(80), Rounded(40));
            mBoxes[band][value] = box;
        }
    }

    const char* typeStyles[2] = {"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH"};
    for (int side = 0; side < 2; ++side)
    {
        auto* panel = new cStyledPanel(mBackground);
        panel->setObjectName(side == 0 ? QStringLiteral("mLFTypePanel") : QStringLiteral("mHFTypePanel"));
        panel->setGeometry(Scaled(side == 0 ? 113 : 580, 66, 56, 116));
        panel->SetStyle(QStringLiteral("TRANSPARENT"), false);
        auto* typeSwitch = new cSwitchWidget(panel);
        typeSwitch->setObjectName(side == 0 ? QStringLiteral("mLFTypeSwitch") : QStringLiteral("mHFTypeSwitch"));
        typeSwitch->setGeometry(Scaled(5, 5, 46, 106));
        typeSwitch->SetStyle(QLatin1String(typeStyles[side]), false);
        mTypePanels[side] = panel;
        mTypeSwitches[side] = typeSwitch;
    }

    mGraphModeSwitch = MakeLatchingSwitch(mBackground, "mGraphModeSwitch", 14, 14);
    mGraphModeSwitch->SetLabelText(QCoreApplication::translate(UITr::cCommon, "Graph", "Button label"),
                                   QCoreApplication::translate(UITr::cCommon, "Param", "Button label"));
    // The signal covers later changes only; the first visibility is set when Show calls the slot
    // directly.
    connect(mGraphModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXPEQObject::GraphModeSwitchChanged);

    mInOutSwitch = MakeLatchingSwitch(mBackground, "mInOutSwitch", 14, 108);
    // The parameter linked to this switch is the graph protocol's bypass, whose sense is opposite
    // to "In", hence the inversion.
    mInOutSwitch->SetInverted(true);
    mInOutSwitch->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    {
        // The driver is a network object and is created under the dispatch lock. The braces
        // release the lock before the rest of the setup runs.
        cSyscallPollLocker lock;
        mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, DriverName("%s PEQ In Out Switch").c_str());
    }

    // Highlights come before drivers because the visibility managers made in CreateDrivers are
    // handed the gain highlights of the outer bands.
    CreateHighlights();
    CreateDrivers();

    // CreateAssignments addresses the graph by this same name, so the two patterns must stay
    // identical or the links will miss it.
    mGraph->Init(DriverName("%s PEQ Graph Widget").c_str(), cParametricWidget::ePEQModeFourBands, nullptr, nullptr);
    mGraph->SetFillSeparateCurves(true);

    for (int side = 0; side < 2; ++side)
    {
        cStereoReadyMeterContainer* meter = side == 0 ? mInMeter : mOutMeter;
        meter->Init(-12288, 0);
        auto* driver = new cStereoReadyMeterDriverWrapper(
            meter, DriverName(side == 0 ? "%s PEQ In Meter" : "%s PEQ Out Meter").c_str());
        driver->SetStereo(true);
        (side == 0 ? mInMeterDriver : mOutMeterDriver) = driver;
    }

    // Created last, so that it stacks above the controls already placed on the background.
    mPermissionBlock = new cPermissionBlockingWidget(mBackground, mForm, eUserPermissionFXParameters);
}

void cFXPEQObject::CreateHighlights()
{
    using namespace FXPEQObjectDetail;
    iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    const sFontStyle& font = mServices.GetStyles().TouchScreenFonts()->Style(cHighlightFont);
    const QColor transparent(0, 0, 0, 0);

    // A child of the graph, so it appears and disappears with it. The target passed here is a
    // placeholder that SetTarget replaces on the next line.
    auto* graph = new cCPRHighlightWidget(mGraph, eCopyPasteResetTarget(0), QString(), QString(), transparent);
    graph->SetTarget(CPR_TARGET_FX_PEQ);
    graph->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    // Copies the graph's size once, so the graph must already have its geometry.
    graph->setFixedSize(mGraph->size());
    mHighlights[0] = graph;

    const int grow = Cut(8);
    auto* modeSwitch =
        new cCPRHighlightWidget(mBackground, eCopyPasteResetTarget(0), QString(), QString(), transparent);
    modeSwitch->SetTarget(CPR_TARGET_FX_PEQ);
    modeSwitch->setObjectName(QStringLiteral("CPRGraphSwitchHighlightWidget"));
    // Grows the switch's rectangle by 8 units on each side: at scaling 1, a switch at 14, 14 of 55
    // by 30 gives a highlight at 6, 6 of 71 by 46.
    modeSwitch->setGeometry(mGraphModeSwitch->geometry().adjusted(-grow, -grow, grow, grow));
    modeSwitch->SetIndicatorIconSize(QSize(Rounded(120), Rounded(20)));
    modeSwitch->SetFontStyle(font);
    modeSwitch->SetImageOffset(0);
    mHighlights[1] = modeSwitch;

    const int bandGrow = Cut(5);
    for (int band = 0; band < cBands; ++band)
    {
        auto* highlight =
            new cCPRHighlightWidget(mBandPanels[band], eCopyPasteResetTarget(0), QString(), QString(), transparent);
        // Relies on the four gain targets being consecutive and in band order, starting with the
        // lowest band.
        highlight->SetTarget(eCopyPasteResetTarget(CPR_TARGET_FX_PEQ_LF_GAIN + band));
        highlight->setObjectName(QStringLiteral("CPR%1GainHighlightWidget").arg(QLatin1String(cBandNames[band])));
        // The gain box at 5, 95 of 80 by 40 grows to 0, 90 of 90 by 50 at scaling 1, which spans
        // the panel's full width and ends at its bottom edge.
        highlight->setGeometry(mBoxes[band][eGain]->geometry().adjusted(-bandGrow, -bandGrow, bandGrow, bandGrow));
        highlight->SetIndicatorIconSize(QSize(Rounded(120), Rounded(20)));
        highlight->SetFontStyle(font);
        highlight->SetImageOffset(0);
        // A band's gain can only be reset.
        highlight->mHideOnCopy = true;
        highlight->mHideOnPaste = true;
        highlight->SetRoundedCornerFlags(6);
        mHighlights[2 + band] = highlight;
    }
    // Without a manager the highlights still exist, so code that walks mHighlights needs no null
    // test; they are just not connected.
    if (copyPaste)
        for (cCPRHighlightWidget* highlight : mHighlights)
            copyPaste->ConnectCPRHighlightWidget(highlight);
}

void cFXPEQObject::CreateDrivers()
{
    using namespace FXPEQObjectDetail;
    const char* switchNames[2] = {"%s PEQ Low Shelf Switch", "%s PEQ High Shelf Switch"};
    const char* visibilityNames[2] = {"%s PEQ Low Shelf Visibility Manager", "%s PEQ High Shelf Visibility Manager"};
    // Side 0 serves band 0 and side 1 the highest band. It reads boxes and highlights but no band
    // driver, so it may run before makeBand for the same band.
    auto makeType = [&](int side) {
        const int band = side == 0 ? 0 : cBands - 1;
        mTypeDrivers[side] = new cEQTypeSwitchDriverWrapper(mTypeSwitches[side], DriverName(switchNames[side]).c_str(),
                                                            side == 0 ? cEQTypeSwitchDriver::eEQFrequencyLow
                                                                      : cEQTypeSwitchDriver::eEQFrequencyHigh);
        mVisibility[side] = new cEQUserControlVisibilityManager(mControllerManager, nullptr);
        mVisibility[side]->Init(mBoxes[band][eFrequency], mBoxes[band][eWidth], mBoxes[band][eGain],
                                mHighlights[2 + band]);
        // Held to the end of the lambda, so it covers the creation of the visibility driver but
        // not of the two objects above.
        cSyscallPollLocker lock;
        mVisibilityDrivers[side] =
            new cUserControlVisibilityDriver(mVisibility[side], DriverName(visibilityNames[side]).c_str());
    };
    auto makeBand = [&](int band) {
        mBandPanels[band]->SetStyle(QStringLiteral("TRANSPARENT"), false);
        // Created with the fixed limits from the table; CreateAssignments additionally links the
        // range to the engine.
        mFrequencyDrivers[band] = new cUserControlDriverWrapper(
            &gFormatFreqHz, mBoxes[band][eFrequency],
            DriverName("%s PEQ %s Freq TFT Edit Box", cBandNames[band]).c_str(), cFrequencyRanges[band][0],
            cFrequencyRanges[band][1], false, mControllerManager, cUserControl::ABSOLUTE);
        mGainDrivers[band] = new cUserControlDriverWrapper(
            &gFormatGainOneDP, mBoxes[band][eGain], DriverName("%s PEQ %s Gain TFT Edit Box", cBandNames[band]).c_str(),
            cGainLower, cGainUpper, false, mControllerManager, cUserControl::ABSOLUTE);
        // The representer writes into the box's own text.
        mWidthDrivers[band] = new cUserControlDataRepresenter(
            mBoxes[band][eWidth], DriverName("%s PEQ %s Width TFT Edit Box", cBandNames[band]).c_str(),
            cProjectUIUtility::GetPEQWidthRepresentedData(), mControllerManager, cUserControl::ABSOLUTE, false,
            nullptr);
        // Frequency and gain boxes get their text from the driver's value interpreter, so they are
        // connected to it here; width is left out because its representer writes the text itself.
        // The cast requires each driver's parent to be the box it was created with.
        for (cUserControlDriverWrapper* driver : {mFrequencyDrivers[band], mGainDrivers[band]})
            if (cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter())
                static_cast<cValueWidget*>(driver->parent())->ConnectToValueInterpreter(interpreter);
    };
    makeType(0);
    makeBand(0);
    makeBand(1);
    makeBand(2);
    makeType(1);
    makeBand(3);
}

void cFXPEQObject::SetFXUnit(UBYTE fxUnit)
{
    // Tested before anything is unlinked, so a refused unit leaves the present binding as it was.
    // Valid units are 0 to 15.
    if (fxUnit >= 16)
    {
        KV_ERR("FX return PEQ: no FX unit %d", int(fxUnit));
        return;
    }
    // The old links must go while mFXUnit and mChannel still describe the old unit, because
    // CreateAssignments derives the engine name from them. Once they are overwritten, the removal
    // would address the new unit's links.
    if (mFXUnit != cNoFXUnit)
        CreateAssignments(255);
    mFXUnit = fxUnit;
    iUIChannels* channelModel = mServices.GetChannels();
    cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    // Null when there is no channel model, no manager or no such channel. The engine name then
    // falls back to the unit number, so the controls can still be linked.
    mChannel = channels ? channels->GetChannel(eChannelStripFXReturn, fxUnit) : nullptr;
    if (mChannel)
        for (cCPRHighlightWidget* highlight : mHighlights)
            highlight->SetChannelLocked(mChannel->GetChannelStripKey());
    else
        KV_ERR("FX return PEQ: no FX return channel for FX unit %d; meters and highlights left alone", int(fxUnit) + 1);
    // Last, since it reads both the unit and the channel set above.
    CreateAssignments(0);
}

// Making and removing run through the same calls with a different flag, so a link added here is
// also removed without a second list.
void cFXPEQObject::CreateAssignments(UBYTE remove)
{
    using namespace FXPEQObjectDetail;
    const std::string intermediate = GetIntermediateName();
    if (intermediate.empty())
        return;
    // Points into the string above, which has to live until the links are done.
    const char* name = intermediate.c_str();
    const std::string graph = DriverName("%s PEQ Graph Widget");
    // The graph numbers its parameters as the engine object does, so one number serves both ends.
    // With bothWays false the graph follows the engine but does not write back.
    auto toGraph = [&](UWORD parameter, bool bothWays) {
        ParameterLink::Make({{ParameterLink::AtMethod(name, parameter), ParameterLink::AtMethod(graph, parameter),
                              bothWays, ParameterLink::cSync}},
                            remove);
    };
    auto band = [&](int b) {
        // The range first, so the value lands inside it.
        mFrequencyDrivers[b]->LinkRange(ParameterLink::AtMethod(name, Block(Graph::eFrequencyRange, b)), remove);
        mFrequencyDrivers[b]->Link(ParameterLink::AtMethod(name, Block(Graph::eFrequency, b)), remove, true);
        mWidthDrivers[b]->Link(ParameterLink::AtMethod(name, Block(Graph::eWidth, b)), remove, true);
        mGainDrivers[b]->Link(ParameterLink::AtMethod(name, Block(Graph::eGain, b)), remove, true);
    };
    auto type = [&](int side) {
        const UWORD parameter = Block(Graph::eType, side == 0 ? 0 : cBands - 1);
        mTypeDrivers[side]->Link(ParameterLink::AtMethod(name, parameter), remove, 1);
        // Follows the same parameter as the type switch, so the band's visibility manager is
        // driven by the type whoever changes it.
        mVisibilityDrivers[side]->Link(ParameterLink::AtMethod(name, parameter), remove);
    };

    mInOutDriver->Link(ParameterLink::AtMethod(name, cInOut), remove, 1);
    band(0);
    type(0);
    for (int b = 1; b < cBands; ++b)
        band(b);
    type(1);
    for (int b = 0; b < cBands; ++b)
    {
        // The range is linked ahead of the values here as well, and one way, since the graph has
        // no part in setting it; the three values can be dragged or followed and go both ways.
        toGraph(Block(Graph::eFrequencyRange, b), false);
        toGraph(Block(Graph::eFrequency, b), true);
        toGraph(Block(Graph::eWidth, b), true);
        toGraph(Block(Graph::eGain, b), true);
        // Only the outer bands have a type. The lowest band's is linked within the loop and the
        // highest band's after it.
        if (b == 0)
            toGraph(Block(Graph::eType, 0), false);
    }
    toGraph(Block(Graph::eType, cBands - 1), false);
    toGraph(cInOut, true);

    // Unlinking needs no channel, but linking does, as the meter points before and after the EQ
    // come from it.
    if (remove)
    {
        mInMeterDriver->UnlinkMeters();
        mOutMeterDriver->UnlinkMeters();
    }
    else if (mChannel)
    {
        cGUIMeteringUtility::LinkToMeteringRepeater(*mInMeterDriver, mChannel->GetFXUnitPreEQMeterPoint());
        cGUIMeteringUtility::LinkToMeteringRepeater(*mOutMeterDriver, mChannel->GetFXUnitPostEQMeterPoint());
    }
}

void cFXPEQObject::GraphModeSwitchChanged()
{
    // Any non-zero state means graph mode. Show calls this too, so it must work from the switch's
    // state alone and not assume that the state has just changed.
    const bool graphMode = mGraphModeSwitch->GetStateProperty() != 0;
    // The boxes are about to disappear with their panels, so no hardware controller may stay
    // attached to one of them.
    if (graphMode)
        DisconnectWidgets();
    for (cStyledPanel* panel : mBandPanels)
        panel->setVisible(!graphMode);
    for (cStyledPanel* panel : mTypePanels)
        panel->setVisible(!graphMode);
    mGraph->setVisible(graphMode);
    cDrawingUtility::Update(mBackground);
}

void cFXPEQObject::Show()
{
    // Drops whichever widget is connected at the moment, even one outside this panel;
    // DisconnectWidgets releases only the panel's own boxes.
    if (mControllerManager)
        mControllerManager->DisconnectCurrentWidget();
    mInOutSwitch->show();
    mInMeter->show();
    mOutMeter->show();
    // Picks the graph or the panels from the switch, which Hide does not reset, so the last mode
    // comes back.
    GraphModeSwitchChanged();
}

void cFXPEQObject::Hide()
{
    // Frees the boxes before they are hidden, so a controller does not go on editing a value that
    // nobody sees.
    DisconnectWidgets();
    mInOutSwitch->hide();
    mInMeter->hide();
    mOutMeter->hide();
    mGraph->hide();
    for (cStyledPanel* panel : mBandPanels)
        panel->hide();
    for (cStyledPanel* panel : mTypePanels)
        panel->hide();
}

// Offers each of the twelve boxes to the manager without asking which one is connected. CreateUI
// must have filled mBoxes by then.
void cFXPEQObject::DisconnectWidgets()
{
    if (!mControllerManager)
        return;
    for (auto& band : mBoxes)
        for (cValueWidget* box : band)
            mControllerManager->DisconnectThisWidget(box);
}
