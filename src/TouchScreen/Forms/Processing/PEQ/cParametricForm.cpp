/*
 * Builds the four-band PEQ page for a channel or an FX unit and ties its boxes, switches and graph
 * to the surface's channel selector lite. The constructor lays out and scales the widgets, adds
 * the drivers, and then makes the links, as each step uses what the one before made. Box and graph
 * link to the same selector parameter, so a change in one reaches the other through it. A channel
 * change relinks only the meter and refreshes stereo, filter bands, help, permission and rotaries.
 * The FX kind has no options menu and no filter curve links.
 */
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cComboBoxSwitchDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "TouchScreen/Forms/Processing/PEQ/cPEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Graphs/EQUserControlVisibilityManager.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QFont>

#include <cmath>

namespace ParametricFormDetail
{
using namespace ChannelSelectorProtocol;

constexpr char cContext[] = "cParametricForm";
constexpr int cValueFont = 1;
constexpr int cLabelFont = 14;
// The index is the band number throughout this form. It picks the name, style, range and column
// here and is added to selector, graph and copy/paste bases below, so these tables must all keep
// the order LF, LM, HM, HF.
constexpr const char* cBandNames[cParametricForm::cNumberOfBands] = {"LF", "LM", "HM", "HF"};
constexpr const char* cBandStyles[cParametricForm::cNumberOfBands] = {"PEQ_BAND_1", "PEQ_BAND_2", "PEQ_BAND_3",
                                                                      "PEQ_BAND_4"};
// The frequency word ranges the boxes are built with; the engine's range
// (P_BAND1_FREQUENCY_RANGE, five on per band) replaces them once linked.
constexpr UWORD cFrequencyRanges[cParametricForm::cNumberOfBands][2] = {
    {10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
// The limits lie 3840 either side of 32768, the middle of the 16-bit word: 32768 - 3840 = 28928
// and 32768 + 3840 = 36608. Moving one limit alone would shift the centre of the box's travel.
constexpr UWORD cGainLower = 28928;
constexpr UWORD cGainUpper = 36608;
constexpr int cBandColumns[cParametricForm::cNumberOfBands] = {140, 270, 400, 530};
constexpr int cBypassColumns[cParametricForm::cNumberOfBands] = {140, 270, 410, 540};
constexpr int cBoxRows[3] = {30, 80, 130};
// The position here is the second index of mBoxes, which the rest of the form reaches through
// eBandValue. Names, rows and that enum have to stay in the same order.
constexpr const char* cBoxNames[3] = {"Frequency", "Width", "Gain"};

// The graph driver's parameters for the form's bands.
namespace Graph = EqualiserProtocol::PEQGraphDriver;
constexpr UWORD cGraphBypass = Graph::cBypass;
// Each block base is the parameter of band 0, and the band number is added to it: the gain of band
// 2 is cGraphGains + 2. The band count passed in has to be the one the graph is built for.
constexpr UWORD cGraphGains = Graph::BlockBase(Graph::eGain, cParametricForm::cNumberOfBands);
constexpr UWORD cGraphFrequencies = Graph::BlockBase(Graph::eFrequency, cParametricForm::cNumberOfBands);
constexpr UWORD cGraphWidths = Graph::BlockBase(Graph::eWidth, cParametricForm::cNumberOfBands);
constexpr UWORD cGraphTypes = Graph::BlockBase(Graph::eType, cParametricForm::cNumberOfBands);
constexpr UWORD cGraphBandBypasses = Graph::BlockBase(Graph::eBandBypass, cParametricForm::cNumberOfBands);
constexpr UWORD cGraphFrequencyRanges = Graph::BlockBase(Graph::eFrequencyRange, cParametricForm::cNumberOfBands);
// The filter curves' drivers.
constexpr UWORD cHPFBypass = ParameterFamily::Base(EqualiserProtocol::HPFGraphDriver::eBypass);
constexpr UWORD cHPFFrequency = ParameterFamily::Base(EqualiserProtocol::HPFGraphDriver::eFrequency);
constexpr UWORD cHPFType = ParameterFamily::Base(EqualiserProtocol::HPFGraphDriver::eType);
constexpr UWORD cLPFBypass = ParameterFamily::Base(EqualiserProtocol::LPFGraphDriver::eBypass);
constexpr UWORD cLPFFrequency = ParameterFamily::Base(EqualiserProtocol::LPFGraphDriver::eFrequency);
constexpr UWORD cSelectorHPFType = P_HPF_TYPE;

// The selector keeps the values of a band together, one group after another. The gain of band 2 is
// P_BAND1_Q + 2 * cValuesPerBand + 2, with cGainOffset as the last term.
UWORD BandParameter(int band, int offset)
{
    return UWORD(P_BAND1_Q + cValuesPerBand * band + offset);
}
constexpr int cWidthOffset = 0;
constexpr int cFrequencyOffset = 1;
constexpr int cGainOffset = 2;
constexpr int cRangeOffset = 3;
constexpr int cBypassOffset = 4;

// Rounded and Cut differ when the scaled size has a fraction: at a factor of 1.5, 55 units are
// 82.5, which gives 83 here and 82 from Cut. Parts that must line up need the same one of the two.
int Rounded(double units)
{
    return int(std::lround(units * cScreenScaling::GetScalingFactor()));
}
int Cut(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}

// The band is added to the LF target, so this relies on the gain targets of the four bands
// following one another in band order in both groups.
eCopyPasteResetTarget BandTarget(bool fxUnit, int band)
{
    return eCopyPasteResetTarget((fxUnit ? CPR_TARGET_FX_PEQ_LF_GAIN : CPR_TARGET_PEQ_LF_GAIN) + band);
}

// Makes a single link and quietly does nothing when either name is empty, so callers need not test
// the result of the name helpers. It takes no lock itself; CreateStaticAssignments already holds
// it.
void Link(const std::string& source, UWORD sourceParameter, const std::string& destination, UWORD destinationParameter,
          bool bothWays)
{
    if (source.empty() || destination.empty())
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(source, sourceParameter),
                          ParameterLink::AtMethod(destination, destinationParameter), bothWays, ParameterLink::cSync}},
                        ParameterLink::cLink);
}
} // namespace ParametricFormDetail

cParametricForm::cParametricForm(cTouchScreenServices& services, bool fxUnit, QWidget* parent)
    : cFormBase(parent)
    , mFXUnit(fxUnit)
    , mServices(services)
    , mSetupPanelSize(int(250 * cScreenScaling::GetScalingFactor()), int(380 * cScreenScaling::GetScalingFactor()))
{
    using namespace ParametricFormDetail;
    // Attached before any child is made: CreateUI later asks for its styles through StylesFor,
    // which is given only this widget.
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("%1ParametricForm").arg(fxUnit ? QStringLiteral("FX") : QStringLiteral("Channel")));
    mHelpKey = QStringLiteral("PEQ");
    CreateDesignerLayout();
    // Scales what CreateDesignerLayout has placed in unscaled units. Whatever CreateUI adds
    // afterwards is not covered and has to use Cut, Rounded or the geometry of a widget already
    // scaled.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(Cut(790), Cut(560));
    CreateUI();
    // The options menu needs the graph, which it sets and connects to, so it comes after CreateUI.
    // An FX form has no menu and fixes the fill mode in CreateUI.
    if (!mFXUnit)
        CreateSetupMenuPopup();
    CreateStaticAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cParametricForm::ChangeChannel);
        // The signal reports only later changes, so the current channel is applied by hand. This
        // needs the meter driver and the permission block, both made by CreateUI.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
    else
        UpdatePermissionsBlocks();
}

cParametricForm::~cParametricForm()
{
    // Network objects leave the registry under the dispatch lock; the
    // wrappers go with their widgets.
    cSyscallPollLocker lock;
    // These drivers are made with plain new and point at the visibility managers, which are given
    // this form as an argument. Deleting them here, in the destructor body, comes before QObject
    // deletes the form's children.
    for (cUserControlVisibilityDriver*& driver : mVisibilityDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

// The first "%s" becomes the kind of form and the second the band: "%s PEQ %s Gain TFT Edit Box"
// with HM gives "Channel PEQ HM Gain TFT Edit Box". The kind keeps a channel form and an FX form
// apart; two forms of the same kind would build the same names.
std::string cParametricForm::DriverName(const char* pattern, const char* band) const
{
    return ProcessingNetNames::Format(pattern, mFXUnit ? "FX Unit" : "Channel", band);
}

// Returns null for a band outside 0 to 3 or a value outside 0 to 2. The band getters below test
// their index in the same way, so callers can pass an unchecked number but must test the pointer.
cValueWidget* cParametricForm::GetBox(int band, eBandValue value) const
{
    return band >= 0 && band < cNumberOfBands && value >= 0 && value < 3 ? mBoxes[band][value] : nullptr;
}

cUserControlDriverWrapper* cParametricForm::GetFrequencyDriver(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mFrequencyDrivers[band] : nullptr;
}

cUserControlDriverWrapper* cParametricForm::GetGainDriver(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mGainDrivers[band] : nullptr;
}

cUserControlDataRepresenter* cParametricForm::GetWidthDriver(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mWidthDrivers[band] : nullptr;
}

cSwitchWidget* cParametricForm::GetBypassSwitch(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mBypass[band] : nullptr;
}

cCPRHighlightWidget* cParametricForm::GetBandHighlight(int band) const
{
    return band >= 0 && band < cNumberOfBands ? mBandHighlights[band] : nullptr;
}

// Works in unscaled units of a 790 by 560 page and sets no styles or drivers. CreateUI relies on
// all these widgets being there and already scaled.
void cParametricForm::CreateDesignerLayout()
{
    using namespace ParametricFormDetail;
    resize(790, 560);
    setStyleSheet(QStringLiteral("color: rgb(208, 208, 208); font: 13pt \"Arial\";"));
    QFont bandFont(QStringLiteral("Swis721 BlkCn BT"));
    bandFont.setPointSize(13);

    mGraph = new cParametricWidget(this);
    mGraph->setObjectName(QStringLiteral("mPEQGraph"));
    mGraph->setGeometry(10, 10, 748, 334);
    mGraph->setMinimumWidth(350);
    mMeter = new cStereoReadyMeterContainer(this);
    mMeter->setObjectName(QStringLiteral("mPEQOutputMeter"));
    mMeter->setGeometry(764, 10, 16, 334);
    mMeter->setMinimumWidth(16);
    mBandPanel = new cStyledPanel(this);
    mBandPanel->setObjectName(QStringLiteral("mInOutComponentPanel"));
    mBandPanel->setGeometry(10, 350, 770, 200);
    mBandPanel->setMinimumHeight(200);
    mBandPanel->setFont(bandFont);

    for (int side = 0; side < 2; ++side)
    {
        // Only the outer bands can change type, so there are two switches: side 0 belongs to band
        // 0 and side 1 to band 3.
        mTypeSwitch[side] = new cSwitchWidget(mBandPanel);
        mTypeSwitch[side]->setObjectName(side == 0 ? QStringLiteral("mLFBandTypeSwitch")
                                                   : QStringLiteral("mHFBandTypeSwitch"));
        mTypeSwitch[side]->setGeometry(side == 0 ? 50 : 650, 40, 46, 106);
        mTypeSwitch[side]->setFont(bandFont);
    }
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        // The hidden bypass switches first: the boxes lie over them.
        mBypass[band] = new cSwitchWidget(mBandPanel);
        mBypass[band]->setObjectName(QStringLiteral("m%1BandBypassSwitch").arg(QLatin1String(cBandNames[band])));
        mBypass[band]->setGeometry(cBypassColumns[band], 20, band == 0 ? 81 : 80, band == 0 ? 141 : 140);
        for (int value = 0; value < 3; ++value)
        {
            auto* box = new cValueWidget(mBandPanel);
            box->setObjectName(QStringLiteral("m%1Band%2TextField")
                                   .arg(QLatin1String(cBandNames[band]), QLatin1String(cBoxNames[value])));
            box->setGeometry(cBandColumns[band], cBoxRows[value], 80, 40);
            box->setFont(bandFont);
            mBoxes[band][value] = box;
        }
    }
}

void cParametricForm::CreateUI()
{
    using namespace ParametricFormDetail;
    const sFontStyle& valueFont = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cValueFont);
    cExternalControllerManager* manager = mServices.GetControllers();
    mBandPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    mInOutSwitch = new cSwitchWidget(mBandPanel);
    mInOutSwitch->setObjectName(QStringLiteral("InOutSwitch"));
    mInOutSwitch->SetInverted(true);
    // This switch is made after the scaling pass, so its size and place are scaled here.
    mInOutSwitch->setFixedSize(Cut(55), Cut(30));
    mInOutSwitch->move(Cut(14), Cut(160));
    SetSwitchWidgetStyleAndFonts(mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mInOutSwitch->SetLabelText(QCoreApplication::translate(cContext, "Out"),
                               QCoreApplication::translate(cContext, "In"));

    mGraphHighlight = new cCPRHighlightWidget(this, mFXUnit ? CPR_TARGET_FX_PEQ : CPR_TARGET_PEQ, QString(), QString(),
                                              QColor(0, 0, 0, 0));
    mGraphHighlight->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    // The graph has its scaled geometry by now; taken before the scaling pass, the highlight would
    // cover the wrong area.
    mGraphHighlight->setGeometry(mGraph->geometry());
    mListenHighlight = new cListenHighlightWidget(this, MONITOR_PEQ, QCoreApplication::translate(cContext, "Listen"));
    mListenHighlight->setGeometry(mGraph->geometry());
    iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager();
    iUIListenManager* listen = mServices.GetListenManager();
    // Either manager may be absent. The highlights are made all the same, so later code can use
    // their pointers without a test; they are just not connected.
    if (copyPaste)
        copyPaste->ConnectCPRHighlightWidget(mGraphHighlight);
    if (listen)
        listen->ConnectListenHighlightWidget(mListenHighlight);

    for (int band = 0; band < cNumberOfBands; ++band)
    {
        auto* highlight =
            new cCPRHighlightWidget(mBandPanel, BandTarget(mFXUnit, band), QString(), QString(), QColor(0, 0, 0, 0));
        highlight->setObjectName(QStringLiteral("CPR%1BandHighlightWidget").arg(QLatin1String(cBandNames[band])));
        // The highlight frames the gain box with 5 pixels on each side, and this margin is not
        // scaled. At a factor of 1 the LF box at 140, 130 with 80 by 40 gets a highlight at 135,
        // 125 with 90 by 50.
        highlight->setGeometry(mBoxes[band][eGain]->geometry().adjusted(-5, -5, 5, 5));
        highlight->SetIndicatorIconSize(QSize(Rounded(120), Rounded(20)));
        highlight->SetFontStyle(cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cLabelFont));
        highlight->SetImageOffset(0);
        highlight->SetRoundedCornerFlags(6);
        if (copyPaste)
            copyPaste->ConnectCPRHighlightWidget(highlight);
        mBandHighlights[band] = highlight;
    }

    // The outer bands' type switches and the boxes they show and hide.
    const char* switchNames[2] = {"%s PEQ Low Shelf Switch", "%s PEQ High Shelf Switch"};
    const char* visibilityNames[2] = {"%s PEQ Low Shelf Visibility Manager", "%s PEQ High Shelf Visibility Manager"};
    const char* switchStyles[2] = {"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH"};
    for (int side = 0; side < 2; ++side)
    {
        // Side 0 gives band 0 and side 1 gives band 3, the last one.
        const int band = side == 0 ? 0 : cNumberOfBands - 1;
        mTypeSwitch[side]->SetStyle(QString::fromLatin1(switchStyles[side]), false);
        mTypeDrivers[side] = new cEQTypeSwitchDriverWrapper(mTypeSwitch[side], DriverName(switchNames[side]).c_str(),
                                                            side == 0 ? cEQTypeSwitchDriver::eEQFrequencyLow
                                                                      : cEQTypeSwitchDriver::eEQFrequencyHigh);
        mVisibility[side] = new cEQUserControlVisibilityManager(manager, this);
        // The manager gets its boxes and highlight before the driver exists, so the first value to
        // arrive through the driver finds them set.
        mVisibility[side]->Init(mBoxes[band][eFrequency], mBoxes[band][eWidth], mBoxes[band][eGain],
                                mBandHighlights[band]);
        cSyscallPollLocker lock;
        mVisibilityDrivers[side] =
            new cUserControlVisibilityDriver(mVisibility[side], DriverName(visibilityNames[side]).c_str());
    }

    for (int band = 0; band < cNumberOfBands; ++band)
    {
        for (cValueWidget* box : mBoxes[band])
        {
            // The boxes are initialised and styled before their drivers are made, since the
            // drivers below take them as their controls. The connection signal of all twelve goes
            // to one slot, which finds the band from the sender.
            box->Init(valueFont, cValueWidgetBase::eDisplayStyle(1));
            box->SetCustomStyle(QString::fromLatin1(cBandStyles[band]));
            box->setFixedSize(Rounded(80), Rounded(40));
            connect(box, &cUserControl::ConnectionChanged, this, &cParametricForm::GraphRepresentedTextFieldSelected);
        }
        mFrequencyDrivers[band] = new cUserControlDriverWrapper(
            &gFormatFreqHz, mBoxes[band][eFrequency],
            DriverName("%s PEQ %s Freq TFT Edit Box", cBandNames[band]).c_str(), cFrequencyRanges[band][0],
            cFrequencyRanges[band][1], false, manager, cUserControl::ABSOLUTE);
        mGainDrivers[band] = new cUserControlDriverWrapper(
            &gFormatGainOneDP, mBoxes[band][eGain], DriverName("%s PEQ %s Gain TFT Edit Box", cBandNames[band]).c_str(),
            cGainLower, cGainUpper, false, manager, cUserControl::ABSOLUTE);
        // Width uses a table of represented values in place of the word range and number format
        // that frequency and gain are given.
        mWidthDrivers[band] = new cUserControlDataRepresenter(
            mBoxes[band][eWidth], DriverName("%s PEQ %s Width TFT Edit Box", cBandNames[band]).c_str(),
            cProjectUIUtility::GetPEQWidthRepresentedData(), manager, cUserControl::ABSOLUTE, false, nullptr);
        // The cast gives all three pointers one type, which the braced list needs. The parent of a
        // driver is cast to a value widget without a check, so this holds only while a wrapper is
        // parented to the box it was made with. A driver without an interpreter is skipped.
        for (cUserControlDriverWrapper* driver : {mFrequencyDrivers[band], mGainDrivers[band],
                                                  static_cast<cUserControlDriverWrapper*>(mWidthDrivers[band])})
            if (cKVCCValueInterpreterQObject* interpreter = driver->GetValueInterpreter())
                static_cast<cValueWidget*>(driver->parent())->ConnectToValueInterpreter(interpreter);
        SetSwitchWidgetStyleAndFonts(mBypass[band], QStringLiteral("LATCHING_GREY_GREEN"));
        mBypass[band]->SetInverted(true);
        mBypassDrivers[band] = new cSwitchControlDriverWrapper(
            mBypass[band], DriverName("%s PEQ %s Band Bypass Switch", cBandNames[band]).c_str());
        // Hidden, the switch still has its driver, and CreateStaticAssignments links it to the
        // selector like the visible controls.
        mBypass[band]->hide();
    }
    {
        cSyscallPollLocker lock;
        mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, DriverName("%s PEQ In Out Switch").c_str());
    }

    // The filter names are passed for both kinds of form, but only the channel kind links them in
    // CreateStaticAssignments.
    mGraph->Init(DriverName("%s PEQ Graph Widget").c_str(),
                 mFXUnit ? cParametricWidget::ePEQModeFourBands : cParametricWidget::ePEQModeChannel,
                 DriverName("%s HPF Graph Widget").c_str(), DriverName("%s LPF Graph Widget").c_str());
    if (mFXUnit)
        mGraph->SetFillSeparateCurves(true);
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);
    if (!mFXUnit)
        connect(this, &cParametricForm::RequestHPFGraphBandSelection, mGraph,
                &cParametricWidget::ExternalSelectHPFBand);

    mMeter->Init(-12288, 0);
    // Mono is only the starting state; ChangeChannel sets it from the channel and links the meter
    // driver, which has no source until then.
    mMeter->SetStereo(false);
    mMeter->ShowScaleNumbers(true);
    mMeterDriver = new cStereoReadyMeterDriverWrapper(mMeter, DriverName("%s PEQ Out Meter").c_str());

    new cLibraryForm(this, mServices, mFXUnit ? eLibraryTypeFXPEQ : eLibraryTypePEQ);
    CreatePermissionsBlocks();
}

void cParametricForm::CreateSetupMenuPopup()
{
    mSetupMenu = new cFormContextMenu(mSetupPanelSize, this,
                                      QCoreApplication::translate(ParametricFormDetail::cContext, "PEQ Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(
        QCoreApplication::translate(ParametricFormDetail::cContext, "Global Input Channels\nPEQ Options"));
    mSetupMenu->mHelpKey = QStringLiteral("PEQOptions");
    SetContextMenu(mSetupMenu);
    mOptions = new cPEQOptionsForm(mServices, mSetupMenu->GetMenuPanel());
    AddChildForm(mOptions);
    mOptions->setGeometry(0, 0, mSetupPanelSize.width(), mSetupPanelSize.height());
    mOptions->show();
    // The options form sends its first signal from its own constructor, before the connection
    // below can exist. The starting value therefore has to be read from it; the connection carries
    // the later changes.
    mGraph->SetFillSeparateCurves(mOptions->GetFillCurves());
    connect(mOptions, &cPEQOptionsForm::FillCurvesOptionChanged, mGraph, &cParametricWidget::SetFillSeparateCurves);
}

// Links everything but the meter, once for the life of the form. The links name the selector and
// not a channel, so a new selection brings new values through the same links. Every driver and the
// graph must exist before this runs.
void cParametricForm::CreateStaticAssignments()
{
    using namespace ParametricFormDetail;
    // Looked up before the lock below is taken, because the lookup takes and releases the lock
    // itself.
    const std::string selector = ProcessingNetNames::SelectorLite(mServices.GetStyles());
    const std::string graph = DriverName("%s PEQ Graph Widget");
    cSyscallPollLocker lock;
    for (int band = 0; band < cNumberOfBands; ++band)
    {
        const UWORD width = BandParameter(band, cWidthOffset);
        const UWORD frequency = BandParameter(band, cFrequencyOffset);
        const UWORD gain = BandParameter(band, cGainOffset);
        const UWORD range = BandParameter(band, cRangeOffset);
        const UWORD bypass = BandParameter(band, cBypassOffset);
        mWidthDrivers[band]->Link(ParameterLink::AtMethod(selector, width), 0, true);
        mFrequencyDrivers[band]->Link(ParameterLink::AtMethod(selector, frequency), 0, true);
        // The range only comes in: it sets the limits of the box, and the graph gets it one way
        // further down. Neither can change it.
        mFrequencyDrivers[band]->LinkRange(ParameterLink::AtMethod(selector, range), 0);
        mGainDrivers[band]->Link(ParameterLink::AtMethod(selector, gain), 0, true);
        mBypassDrivers[band]->Link(ParameterLink::AtMethod(selector, bypass), 0, 1);
        // This second link to the same selector parameter is what joins graph and box. For band 2
        // the selector's P_BAND1_Q + 2 * cValuesPerBand + 2 meets cGraphGains + 2, and a change at
        // either end travels through the selector to the other.
        Link(selector, gain, graph, UWORD(cGraphGains + band), true);
        Link(selector, frequency, graph, UWORD(cGraphFrequencies + band), true);
        Link(selector, width, graph, UWORD(cGraphWidths + band), true);
        Link(selector, bypass, graph, UWORD(cGraphBandBypasses + band), true);
        Link(selector, range, graph, UWORD(cGraphFrequencyRanges + band), false);
    }
    mInOutDriver->Link(ParameterLink::AtMethod(selector, P_PEQ_IN), 0, 1);
    // Index 0 is the low side and belongs to band 1 of the protocol, index 1 is the high side and
    // belongs to band 4. The visibility drivers listen to the same two parameters, so the boxes
    // shown follow the type.
    mTypeDrivers[0]->Link(ParameterLink::AtMethod(selector, P_BAND1_TYPE), 0, 1);
    mTypeDrivers[1]->Link(ParameterLink::AtMethod(selector, P_BAND4_TYPE), 0, 1);
    mVisibilityDrivers[0]->Link(ParameterLink::AtMethod(selector, P_BAND1_TYPE), 0);
    mVisibilityDrivers[1]->Link(ParameterLink::AtMethod(selector, P_BAND4_TYPE), 0);
    // The graph only receives the type; the switches are what change it. The entries are band 0
    // and band 3 of the type block, and the two inner ones get no link.
    Link(selector, P_BAND1_TYPE, graph, cGraphTypes, false);
    Link(selector, P_BAND4_TYPE, graph, UWORD(cGraphTypes + cNumberOfBands - 1), false);
    Link(selector, P_PEQ_IN, graph, cGraphBypass, true);
    if (mFXUnit)
        return;
    const std::string hpf = DriverName("%s HPF Graph Widget");
    const std::string lpf = DriverName("%s LPF Graph Widget");
    // The filter frequencies go both ways, so the graph can change them. The in state and the type
    // flow to the graph only.
    Link(selector, P_HPF_FREQUENCY, hpf, cHPFFrequency, true);
    Link(selector, P_HPF_IN, hpf, cHPFBypass, false);
    Link(selector, cSelectorHPFType, hpf, cHPFType, false);
    Link(selector, P_LPF_FREQUENCY, lpf, cLPFFrequency, true);
    Link(selector, P_LPF_IN, lpf, cLPFBypass, false);
}

void cParametricForm::CreatePermissionsBlocks()
{
    // The input EQ permission is just a start value: UpdatePermissionsBlocks, called at the end,
    // applies the one for the channel's strip type. The block comes first because the rotary
    // release is given its pointer.
    mPermissionBlock = new cPermissionBlockingWidget(this, this, eUserPermissionInputEQ);
    // A blocked user cannot go on turning a band: the rotary lets go on a
    // channel change (below), a permission or a user change.
    mRotaryRelease = new cPageRotaryRelease(this, mPermissionBlock, mServices.GetControllers());
    UpdatePermissionsBlocks();
}

void cParametricForm::ChangeChannel(cChannel* channel)
{
    // A null channel or one without any PEQ leaves the form on the channel it had, links and
    // permission included. Either kind of PEQ is accepted, whichever kind of form this is.
    if (channel == nullptr || (!channel->HasPEQ() && !channel->HasFXUnitPEQ()))
        return;
    mChannel = channel;
    mMeter->SetStereo(channel->IsStereo());
    // The meter is the one part not fed by the selector, so it is linked afresh to the post-PEQ
    // point of each channel.
    cGUIMeteringUtility::LinkToMeteringRepeater(*mMeterDriver, channel->GetPostPEQMeterPoint());
    // Only a true input counts here; an FX return gets neither the input help nor the filter
    // bands.
    const bool input = channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
    mHelpSubKey = input ? QStringLiteral("PEQInput") : QString();
    if (!mFXUnit)
    {
        // The graph may have no such band, so the pointer is tested before use.
        if (cHPFBand* hpf = mGraph->GetPreampHPFBand())
            hpf->SetVisible(input);
        if (cLPFBand* lpf = mGraph->GetPreampLPFBand())
            lpf->SetVisible(input);
    }
    // The permission goes first, because the rotary release works with the same block and should
    // see the state for the new channel.
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

void cParametricForm::UpdatePermissionsBlocks()
{
    if (mPermissionBlock == nullptr)
        return;
    // Until a channel with a PEQ has been selected, the permission is looked up for the type
    // eChannelStripNone.
    const eChannelStripType type = mChannel ? mChannel->GetChannelStripType() : eChannelStripNone;
    ChannelTypes::Guard(*mPermissionBlock, ChannelTypes::PermissionsOf(type).mPEQ);
}

void cParametricForm::UpdateTFTConnectedControls()
{
    if (mRotaryRelease)
        mRotaryRelease->Update();
}

// Moves the graph's selection to the band of the box that has just been connected; a disconnect
// leaves the selection alone. It depends on sender(), so it works only when called by a box's
// signal. In a direct call sender() is null, which matches no box.
void cParametricForm::GraphRepresentedTextFieldSelected(bool connected)
{
    if (!connected)
        return;
    for (int band = 0; band < cNumberOfBands; ++band)
        for (cValueWidget* box : mBoxes[band])
            if (box == sender())
            {
                // All three boxes of a band give the same number: frequency, width or gain of LM
                // each select band 1.
                emit RequestPEQGraphBandSelection(UBYTE(band));
                return;
            }
}
