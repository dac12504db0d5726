/*
 * Builds and runs the control face of one dynamics unit: a multiband compressor graph and a
 * dynamic EQ graph, each with its own page of controls, and an overview that shows both. The
 * constructor makes all parts in a fixed order and then applies page, stereo, bypass and type
 * once, as later signals will. Controls reach the unit through drivers linked by network name,
 * while side-chain choices go through mDynamicsUnitClient. The mode buttons lead to
 * LayoutGraphsByMode, and mTFTGraphMode records which band or crossover the external control
 * holds.
 */
#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlFormParts.h"
#include "TouchScreen/Forms/Dynamics/cDynamicsSideChainSelectPopup.h"
#include "TouchScreen/Forms/Pickers/SideChainSources.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsThresholdMeterWidget.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cTransparentMouseWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Qt finds a translation by this context together with the source text, so both must match the
// translation files; otherwise the English source is shown.
constexpr char cFormContext[] = "cOctiveControlForm";
// The unit's name in Arial 13 light grey (the project's style 30, at index
// 29): it is read against the dark side panel.
constexpr int cUnitNameFont = 29;
constexpr int cInsertBypassedFont = 12;
// The side-chain source in Arial 10 light grey: its whole line, the feet of
// its letters too, stands in the key's 14-unit-high text box.
constexpr int cSideChainFont = 17;
constexpr int cMeteringRepeaterValue = 0;
constexpr int cInMeterType = 63;
constexpr int cOutMeterType = 64;
// The value boxes' value in Arial 11 and its units in Arial 9, both white: the
// value the larger of the two, as on the FX units' faces.
constexpr int cValueFontEntry = 37;
constexpr int cUnitsFontEntry = 19;

QString Tr(const char* text)
{
    return QCoreApplication::translate(cFormContext, text);
}

int Truncated(int value)
{
    // Cuts the fraction off: 13 at a scale of 1.5 is 19.5 and gives 19.
    return int(value * cScreenScaling::GetScalingFactor());
}

// The grids both graphs draw.
const unsigned short cFineFreqLines[] = {10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                         26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                         41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int cFineGainLines[] = {-12, -6, 6, 12};
// These positions carry the legends 100, 1k and 10k. They lie about 15308 apart, so each decade
// takes the same width and the scale is logarithmic: 20 stands at 10699, and 10699 further on, a
// factor of five, stands 100 at 21398.
const unsigned short cMajorFreqLines[] = {21398, 36707, 52014};
const int cMajorGainLines[] = {0};

const sGraphLegend* FreqLegends()
{
    static const sGraphLegend legends[] = {
        {10699, QStringLiteral("20")},  {16791, QStringLiteral("50")},  {21398, QStringLiteral("100")},
        {26007, QStringLiteral("200")}, {32098, QStringLiteral("500")}, {36707, QStringLiteral("1k")},
        {41314, QStringLiteral("2k")},  {47406, QStringLiteral("5k")},  {52014, QStringLiteral("10k")},
    };
    return legends;
}
const sGraphLegend* GainLegends()
{
    static const sGraphLegend legends[] = {
        {-12, QStringLiteral("-12")}, {-6, QStringLiteral("-6")}, {0, QStringLiteral("0")},
        {6, QStringLiteral("6")},     {12, QStringLiteral("12")},
    };
    return legends;
}
// The numbers after the arrays are their lengths and must change with them. The multiband graph
// takes all 27 fine frequency lines, the dynamic EQ graph the first 26, without 52014, which is
// still among its major lines. The legends count 9 and 5. All of it is static because the graphs
// are given pointers to it.
const sGainFreqGraphLineDataWithLegend* LineData(bool dynEQ)
{
    static const sGainFreqGraphLineData multiband(cFineFreqLines, cFineGainLines, cMajorFreqLines, cMajorGainLines, 27,
                                                  4, 3, 1);
    static const sGainFreqGraphLineData dynamicEQ(cFineFreqLines, cFineGainLines, cMajorFreqLines, cMajorGainLines, 26,
                                                  4, 3, 1);
    static const sGainFreqGraphLineDataWithLegend multibandLegend(&multiband, FreqLegends(), GainLegends(), 9, 5);
    static const sGainFreqGraphLineDataWithLegend dynamicEQLegend(&dynamicEQ, FreqLegends(), GainLegends(), 9, 5);
    return dynEQ ? &dynamicEQLegend : &multibandLegend;
}
// The caller gets a new object. DynEQStyle keeps one for all forms, while each form makes its own
// for the multiband graph and deletes it in its destructor.
sGraphStyleData* MakeStyle(const sFont& font)
{
    return new sGraphStyleData(font, 0, 3, 1, 0, QColor(0, 70, 80), QColor(0, 89, 99), QColor(0, 0, 0, 0),
                               QColor(0, 145, 160));
}
// Made once, with the fonts of the first form that asks.
const sGraphStyleData* DynEQStyle(const iUIStyles& styles)
{
    static const sGraphStyleData* style = MakeStyle(styles.Fonts()->mScaledFont10);
    return style;
}

// Null when there is no controller manager, and whatever the manager reports otherwise, so callers
// can compare it with their controls directly.
QObject* AttachedWidget(const cTouchScreenServices& services)
{
    cExternalControllerManager* manager = services.GetControllers();
    return manager ? manager->GetAttachedWidget() : nullptr;
}
} // namespace

namespace OctiveControlFormParts
{
// May return null, and the helpers below accept that: they give an empty picture or a null image
// set, and the form is built without pictures. The static flag keeps the message to one for the
// whole process, though this runs for each picture.
cDynamicsImages* Images(const iUIImages* pictures)
{
    cDynamicsImages* images = pictures ? pictures->GetDynamicsImages() : nullptr;
    static bool traced = false;
    if (!images && !traced)
    {
        traced = true;
        KV_ERR("No dynamics image cache: the Skarn forms draw without pictures");
    }
    return images;
}
QImage Picture(cDynamicsImages* images, QImage (cDynamicsImages::*getter)())
{
    // The getter is a pointer to a member function, so one helper serves all pictures and the null
    // test stands in one place.
    return images ? (images->*getter)() : QImage();
}
cSwitchImages* Switch(cDynamicsImages* images, cSwitchImages* (cDynamicsImages::*getter)())
{
    return images ? (images->*getter)() : nullptr;
}
sValueWidgetImages* ValueBox(cDynamicsImages* images, sValueWidgetImages* (cDynamicsImages::*getter)())
{
    return images ? (images->*getter)() : nullptr;
}
// The rectangle is used as it is, so callers scale it first, mostly with Scaled.
cImageWidget* Image(cDynamicsImages* images, QWidget* parent, QImage (cDynamicsImages::*getter)(), QRect rect)
{
    auto* widget = new cImageWidget(parent);
    widget->SetImage(Picture(images, getter), cImageWidget::SCALE_MODE_STRETCH);
    widget->setGeometry(rect);
    return widget;
}
// A widget that draws nothing. With mouse set it serves as a press area over a picture; without
// it, it only holds other widgets in place.
cColouredWidget* Transparent(QWidget* parent, bool mouse)
{
    auto* widget = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    widget->SetMouseReportingEnabled(mouse);
    return widget;
}
void SetImage(cDynamicsImages* images, cImageWidget* widget, QImage (cDynamicsImages::*getter)())
{
    widget->SetImage(Picture(images, getter), cImageWidget::SCALE_MODE_STRETCH);
}
cUserControlSwitch* ImageSwitch(cDynamicsImages* images, QWidget* parent, cSwitchImages* (cDynamicsImages::*getter)())
{
    return new cUserControlSwitch(Switch(images, getter), parent);
}
QRect Scaled(int x, int y, int w, int h)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, w, h);
}
unsigned short Word(const cUserControlDriverWrapper* driver)
{
    // 0 stands for a missing driver or interpreter, so a caller cannot tell that from a real value
    // of 0.
    return driver && driver->GetValueInterpreter() ? driver->GetValueInterpreter()->GetValue() : 0;
}
const sFontStyle& ValueFont()
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cValueFontEntry);
}
const sFontStyle& UnitsFont()
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(cUnitsFontEntry);
}
} // namespace OctiveControlFormParts

using namespace OctiveControlFormParts;

cDynamicsImages* cOctiveControlForm::DynamicsImages() const
{
    return Images(mServices.GetImages());
}

// The order of the steps matters. The side panels must exist before the labels and switches placed
// in them, the band controls before they are laid out and connected, and the graphs, panels, mode
// buttons and listen highlights before the closing calls, which use them without null checks. A
// null unit is allowed: the form then takes index 0 and its controls stay unlinked.
cOctiveControlForm::cOctiveControlForm(const cTouchScreenServices& services, const char* name, cFormBase* parentForm,
                                       cDynamicsUnitClient* unit, bool stereo)
    : cFormBase(parentForm)
    , mServices(services)
    , mUnitIndex(unit ? unit->mUnitIndex : 0)
    , mStereo(stereo)
    , mDynamicsUnitClient(unit)
{
    // 1. The base, named by the unit.
    const int written = std::snprintf(mName, sizeof mName, "%s: Unit: %d", name ? name : "", int(mUnitIndex) + 1);
    // snprintf returns the length the full text needs, so a result of the buffer size or more
    // means the name was cut. The second test leaves room for the longest suffix that the form's
    // network objects add. A name that is too long is only traced. With the insert name "A" and
    // index 4 the result is "A: Unit: 5".
    if (written < 0 || written >= int(sizeof mName) || written + int(std::strlen(cLongestSuffix)) > cNetObjectNameLimit)
        KV_ERR("Form name \"%s\" too long for its network objects (%d + %d of %d characters)", name ? name : "",
               written, int(std::strlen(cLongestSuffix)), cNetObjectNameLimit);
    setObjectName(QStringLiteral("OctiveControlForm: %1").arg(QString::fromLatin1(mName)));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Tells Qt not to clear the area before painting, so the form has to cover itself; the
    // background picture below fills its whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mHelpKey = QStringLiteral("SkarnControlForm");
    const double s = cScreenScaling::GetScalingFactor();
    // Has to come before the background is made, which takes its place from rect(). At a scale of
    // 1.25 the form is 987 by 700, the half pixel being cut off.
    setFixedSize(int(790 * s), int(560 * s));

    // 2.
    mBackground = Image(DynamicsImages(), this, &cDynamicsImages::GetOctiveBackground, rect());
    mBackground->show();
    // 0 means that the external control holds nothing on the graphs. In the hover mode below, 1
    // drags the gain and 0 the frequency.
    mTFTGraphMode = 0;
    mDynEQHoverTextMode = 1;

    CreateGraphs();       // 3.-5.
    CreateFramePanels();  // 6.-7.
    CreateUnitControls(); // 8.
    CreateMultiBCompComponents();
    CreateDynEQ4Components();
    LayoutMultiBCompComponents();
    LayoutDynEQ4Components();
    CreateMultiBCompControls();
    CreateDynEQ4Controls();
    LinkMultiBCompSignalsAndInit();
    ConnectDynEQ4SignalsAndInitStates();

    // 10.-11. Unassign and its question.
    mUnassignPopup = new cPopupMessage(parentForm, Tr("Unassign?"),
                                       Tr("Unassign inserted Skarn.\nAll settings will be reset.\n\nContinue?"),
                                       PM_YES_NO, QUESTION_ICON, true, true, this, false);
    // The popup stays open after an answer until ActionPopupResult closes it.
    mUnassignPopup->SetSelfClosing(false);
    mUnassignPopup->SetExternalCloseAllowed(true);
    mUnassignSwitch = Transparent(mOverviewSidePanel, true);
    mUnassignSwitch->setObjectName(QStringLiteral("mUnassignSwitch"));
    mUnassignSwitch->setGeometry(Scaled(17, 58, 82, 32));
    connect(mUnassignSwitch, &cColouredWidget::Released, this, &cOctiveControlForm::UnassignPressed);

    // 12.-13. The labels; the master trim placed in the side panel.
    const cProjectFontManager* projectFonts = services.GetStyles().ProjectFonts();
    mUnitNameLabel = new cTextDisplay(QString(), projectFonts->mStyles[cUnitNameFont], mOverviewSidePanel);
    mUnitNameLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mUnitNameLabel->setGeometry(Scaled(20, 36, 76, 14));
    mMasterTrimCaption->setGeometry(Scaled(33, 136, 50, 21));
    mMasterTrimControl->setGeometry(Scaled(33, 162, 50, 29));
    mInsertBypassedLabel = new cTextDisplay(QString(), projectFonts->mStyles[cInsertBypassedFont], this);
    mInsertBypassedLabel->setObjectName(QStringLiteral("mInsertBypassedLabel"));
    mInsertBypassedLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mInsertBypassedLabel->setGeometry(Scaled(10, 195, 95, 36));

    // 14.-15. The side-chain source button and its popup.
    mSideChainSwitch = Transparent(mOverviewSidePanel, true);
    mSideChainSwitch->setObjectName(QStringLiteral("mSideChainSwitch"));
    mSideChainSwitch->setFixedSize(Truncated(90), Truncated(50));
    mSideChainImage =
        Image(DynamicsImages(), mSideChainSwitch, &cDynamicsImages::GetOctiveSideChain, Scaled(0, 0, 90, 50));
    // Lets presses on the picture fall through to the switch below, whose release opens the popup.
    mSideChainImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSideChainSourceLabel =
        new cTextDisplay(SideChainSources::SelfKeyedText(),
                         services.GetStyles().TouchScreenFonts()->Style(cSideChainFont), mSideChainImage);
    mSideChainSourceLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mSideChainSourceLabel->setGeometry(Scaled(3, 33, 84, 14));
    mSideChainSelectPopup = new cDynamicsSideChainSelectPopup(mServices, mName, this);
    mSideChainSelectPopup->setParent(this);
    mSideChainSelectPopup->hide();
    mSideChainSelectPopup->SetDynamicsUnit(mDynamicsUnitClient);
    mSideChainSelectPopup->setObjectName(QStringLiteral("Compressor Sidechain Select Popup"));
    connect(mSideChainSelectPopup, &cDynamicsSideChainSelectPopup::SelectedSourceText, mSideChainSourceLabel,
            &cTextDisplay::SetText);
    // Comes after the connection, so that the label receives the source the unit has now.
    mSideChainSelectPopup->NotifySourceText();
    cZEMScreenScaling::ScaleWidget(mSideChainSelectPopup);
    cZEMScreenScaling::ScaleWidgetUIChildren(mSideChainSelectPopup);
    connect(mSideChainSwitch, &cColouredWidget::Released, mSideChainSelectPopup,
            [this](QPoint) { mSideChainSelectPopup->Display(); });

    // 16. The sixteen per-band switches and the unit's source.
    for (int band = 0; band < cBands; ++band)
        for (cSwitchWidget* widget : {mSideChainMBCBandSwitch[band], mSideChainDynEQBandSwitch[band],
                                      mSideChainMBCBandWideSwitch[band], mSideChainDynEQBandWideSwitch[band]})
            connect(widget, &cSwitchWidget::Pressed, this, &cOctiveControlForm::UpdateSideChainBands);
    if (mDynamicsUnitClient)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::NetworkSelectedSource, this,
                &cOctiveControlForm::SetTargetSideChainSettings);
    // The signal reports only later changes, so the switches are set once by hand.
    SetTargetSideChainSettings();

    CreateModeSwitches(); // 17.-18.

    // 19. The drag-mode indicator of the dynamic-EQ page.
    mDynEQDragModeImage =
        Image(DynamicsImages(), mDynEQLowerPanel, &cDynamicsImages::GetDynEQFreqTFTInactive, Scaled(13, 0, 90, 63));
    mDynEQDragModeArea = Transparent(mDynEQDragModeImage, true);
    mDynEQDragModeArea->setGeometry(mDynEQDragModeImage->rect());
    connect(mDynEQDragModeArea, &cColouredWidget::Pressed, this, [this](QPoint) { DynEQDragModePressed(); });

    CreateListenHighlights(); // 20.

    // 21. The band the external control holds now, and from now on.
    ShowTFTConnectedGraphVisuals(AttachedWidget(mServices));
    if (cExternalControllerManager* manager = mServices.GetControllers())
    {
        connect(manager, &cExternalControllerManagerInterface::ConnectedToExternalControlSignal, this,
                &cOctiveControlForm::TFTConnectionEstablished);
        connect(manager, &cExternalControllerManagerInterface::DisconnectedFromExternalControlSignal, this,
                &cOctiveControlForm::TFTConnectionRemoved);
    }

    // 22.
    mGraphModeButtons->SetSelectedButtonIndex(GRAPH_OVERVIEW);
    // Connected after the first selection, so that selection does not lay the form out by itself;
    // the call below does it once. qOverload picks the version of the signal that carries the
    // index.
    connect(mGraphModeButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cOctiveControlForm::LayoutGraphsByMode);
    LayoutGraphsByMode(GRAPH_OVERVIEW);

    // 23.-24.
    UpdateToCurrentDynamicsTFTGraphMode();
    UpdateToCurrentDynamicsDynEQHoverTextMode(false);
    // Needs the listen highlights, which it updates for each band. It also corrects mStereo, since
    // a unit with an odd index cannot be stereo whatever the caller passed.
    SetDynamicsUnitStereo(mStereo);
    SetDynamicsUnitBypassed();
    // The frequency and cut/boost controls are never seen, but the external control attaches to
    // them when a band is dragged on the graph, so they are hidden and not left out.
    for (int band = 0; band < cBands; ++band)
    {
        mDynEQBandFrequencyControl[band]->hide();
        mDynEQBandCutBoostControl[band]->hide();
    }
    if (mDynamicsUnitClient)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::DynamicsTypeChanged, this,
                &cOctiveControlForm::DynamicsTypeChanged);
    DynamicsTypeChanged();
}

// Closes open popups first, because the unassign question was made on the parent form and not on
// this one. The multiband style belongs to this form alone, while the dynamic EQ style is shared
// by all forms and stays.
cOctiveControlForm::~cOctiveControlForm()
{
    ClosePopups();
    delete mMultiBCompStyle;
}

void cOctiveControlForm::CreateGraphs()
{
    using ParameterLink::AtMethod;
    // The rows are gathered for both graphs and linked in one call at the end. Each graph takes
    // four meters at the points 256 to 259 of its own network object: for band 2 the multiband
    // graph links meter type 53 and the dynamic EQ graph type 61, both to point 258.
    std::vector<ParameterLink::sRow> links;
    // 3. The multiband graph and its four gain-reduction meters.
    char name[cNetObjectNameLimit + 1];
    std::snprintf(name, sizeof name, "%s Meter Netobject", mName);
    mMultiBCompStyle = MakeStyle(mServices.GetStyles().Fonts()->mScaledFont8);
    mMultiBCompGraph = new cDynamicsMultiBCompWidget(this, this, DynamicsImages(), *mServices.GetStyles().Fonts(), name,
                                                     mMultiBCompStyle, LineData(false), mBackground);
    for (int i = 0; i < cBands; ++i)
        links.push_back(
            {AtMethod(MeteringRepeaterProtocol::cName, cMeteringUtility::GetParamPoint(eMeterType(51 + i), mUnitIndex)),
             AtMethod(name, UWORD(256 + i)), false, ParameterLink::cNoSync});
    // 4. The dynamic-EQ graph.
    std::snprintf(name, sizeof name, "%s DynEQ Meter Netobject", mName);
    mDynEQGraph = new cDynamicsDynEQWidget(this, DynamicsImages(), *mServices.GetStyles().Fonts(), name,
                                           DynEQStyle(mServices.GetStyles()), LineData(true), mBackground);
    for (int i = 0; i < cBands; ++i)
        links.push_back(
            {AtMethod(MeteringRepeaterProtocol::cName, cMeteringUtility::GetParamPoint(eMeterType(59 + i), mUnitIndex)),
             AtMethod(name, UWORD(256 + i)), false, ParameterLink::cNoSync});

    // 5. The slope switch and the hidden three-state switch behind it.
    mSlopeSwitch = new cSwitchWidget(mMultiBCompGraph);
    mSlopeSwitch->SetSwitchImages(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveSlopeSwitch));
    mSlopeSwitch->SetMomentary(false);
    const sFontStyle& slopeFont = mServices.GetStyles().FXFonts()->mDynamicEQSwitchStyle;
    mSlopeSwitch->SetFonts(slopeFont, slopeFont);
    mSlopeSwitch->setGeometry(Scaled(5, 212, 80, 26));
    // Holds the real slope state. The visible switch only has a pressed look, so each press moves
    // this one on to the next of its three states, and the form reacts to that change.
    mSlopeStateSwitch = new cUserControlSwitch(UBYTE(3), mMultiBCompGraph);
    mSlopeStateSwitch->hide();
    connect(mSlopeSwitch, &cSwitchWidget::Pressed, mSlopeStateSwitch, &cUserControlSwitch::AdvanceState);
    // Queued, so the handler runs from the event loop after the switch has finished changing its
    // state, and not in the middle of the press.
    connect(mSlopeStateSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cOctiveControlForm::MultiBCompSlopeStateChanged, Qt::QueuedConnection);
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cOctiveControlForm::CreateFramePanels()
{
    // 6. Presses on the overview's graphs pick their page.
    mMultiBCompGraphRedirect = Transparent(this, true);
    mMultiBCompGraphRedirect->setObjectName(QStringLiteral("MultiBandGraphArea"));
    mMultiBCompGraphRedirect->setGeometry(Scaled(115, 5, 670, 270));
    mDynEQGraphRedirect = Transparent(this, true);
    mDynEQGraphRedirect->setObjectName(QStringLiteral("DynamicEQGraphArea"));
    mDynEQGraphRedirect->setGeometry(Scaled(115, 285, 670, 270));
    connect(mMultiBCompGraphRedirect, &cColouredWidget::Pressed, this,
            [this](QPoint) { MBCGraphMouseRedirectionPressed(); });
    connect(mDynEQGraphRedirect, &cColouredWidget::Pressed, this,
            [this](QPoint) { DynEqGraphMouseRedirectionPressed(); });
    // 7.
    mOverviewSidePanel =
        Image(DynamicsImages(), mBackground, &cDynamicsImages::GetOctiveOverviewSidePanel, Scaled(0, 218, 116, 308));
    // Shares its place with the dynamic EQ side panel, as the two lower panels share theirs.
    // LayoutGraphsByMode hides them all before it shows one page, so they never stand over each
    // other.
    mMultiBCompSidePanel = Transparent(mBackground, false);
    mMultiBCompSidePanel->setGeometry(Scaled(0, 199, 116, 149));
    mDynEQSidePanel = Transparent(mBackground, false);
    mDynEQSidePanel->setGeometry(Scaled(0, 199, 116, 149));
    mMultiBCompLowerPanel =
        Image(DynamicsImages(), mBackground, &cDynamicsImages::GetOctiveMBC4LowerPanel, Scaled(0, 348, 790, 212));
    mDynEQLowerPanel =
        Image(DynamicsImages(), mBackground, &cDynamicsImages::GetOctiveDynEQLowerPanel, Scaled(0, 348, 790, 212));
}

void cOctiveControlForm::CreateUnitControls()
{
    // 8. Bypass, a child of the form itself.
    mBypassSwitch = new cUserControlSwitch(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveBypassSwitch), this);
    mBypassSwitch->setGeometry(Scaled(17, 509, 84, 30));
    mBypassDriver = BindPoint(OCTIVE_BYPASS, mBypassSwitch, cUserControl::ABSOLUTE);
    mBypassSwitch->SetStateMapForLinearOffsetParam(
        cDynamicsProgramDefines::GetParameterTypeForParamPoint(OCTIVE_BYPASS));
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, &cOctiveControlForm::SetDynamicsUnitBypassed);
}

void cOctiveControlForm::CreateModeSwitches()
{
    // 17. The large overview switch lies under the two page switches.
    auto modeSwitch = [this](cSwitchImages* (cDynamicsImages::*getter)(), QRect rect) {
        auto* widget = new cSwitchWidget(mBackground);
        widget->SetSwitchImages(Switch(DynamicsImages(), getter));
        widget->setGeometry(rect);
        return widget;
    };
    // Siblings made later lie on top, so the order of these three lines keeps the page switches
    // reachable: the overview switch spans 22 to 194 down, and the other two take 74 to 129 and
    // 129 to 184 inside it.
    mOverviewModeSwitch = modeSwitch(&cDynamicsImages::GetOctiveOverallModeSwitch, Scaled(0, 22, 116, 172));
    mMultiBCompModeSwitch = modeSwitch(&cDynamicsImages::GetOctiveMBC4ModeSwitch, Scaled(15, 74, 86, 55));
    mDynEQModeSwitch = modeSwitch(&cDynamicsImages::GetOctiveDynEQModeSwitch, Scaled(15, 129, 86, 55));
    mOverviewModeSwitch->setObjectName(QStringLiteral("OverviewModeSwitch"));
    mGraphModeButtons = new cRadioButtonContainer(mBackground);
    // The order of adding gives the button indices, and these are compared with GRAPH_OVERVIEW,
    // GRAPH_MULTIBAND and GRAPH_DYNEQ, so it must follow the same order.
    mGraphModeButtons->AddButton(mOverviewModeSwitch);
    mGraphModeButtons->AddButton(mMultiBCompModeSwitch);
    mGraphModeButtons->AddButton(mDynEQModeSwitch);
    mDynamicsLibraryPanelCanShow = true;
    // 18. The band-in switches of both side panels.
    for (int band = 0; band < cBands; ++band)
    {
        // Rows of 34 from the top margin of 5: band 1 stands at 39 and band 3 at 107.
        // DynamicsTypeChanged writes the same 39 out when it puts band 1 back in its four-band
        // place, so the two must be changed together.
        const QRect place = Scaled(0, 5 + 34 * band, 98, 34);
        mMultiBCompBandInSwitch[band]->setGeometry(place);
        mDynEQBandInSwitch[band]->setGeometry(place);
    }
}

void cOctiveControlForm::CreateListenHighlights()
{
    // 20. One listen highlight over each band column.
    iUIListenManager* listen = mServices.GetListenManager();
    const double s = cScreenScaling::GetScalingFactor();
    const QSize icon(qRound(240 * s), qRound(40 * s));
    for (int band = 0; band < cBands; ++band)
    {
        for (bool dynEQ : {false, true})
        {
            QWidget* column = dynEQ ? static_cast<QWidget*>(mDynEQBandColumn[band]) : mMultiBCompBandColumn[band];
            // The multiband bands take the points 16 to 19 and the dynamic EQ bands 20 to 23, so
            // band 3 of the dynamic EQ is point 23.
            const auto point = eMonitorSourcePoint((dynEQ ? 20 : 16) + band);
            auto* highlight = new cListenHighlightWidget(column, point, Tr("Listen"));
            highlight->setFixedSize(column->size());
            highlight->SetIndicatorIconSize(icon);
            if (listen)
                listen->ConnectListenHighlightWidget(highlight);
            (dynEQ ? mDynEQBandListen : mMultiBCompBandListen)[band] = highlight;
        }
    }
}

// Ties one control to one parameter of the unit. The parameter's table entry supplies the format
// and the range, and the driver's network name ends in the point number plus one, so point 0
// becomes "Dyn ParamControl 1". The name starts with mName, which keeps the drivers of different
// units apart.
cUserControlDriverWrapper* cOctiveControlForm::BindPoint(eOctiveParamPoint point, cUserControl* control,
                                                         cUserControl::eContinuousControllerType kind)
{
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    const std::string name = FormatObjectName("%s Dyn ParamControl %d", mName, int(point) + 1);
    auto* driver =
        new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(type.mFormat)), control,
                                      name.c_str(), type.mMin, type.mMax, false, mServices.GetControllers(), kind);
    LinkToUnit(driver, point);
    return driver;
}

void cOctiveControlForm::LinkToUnit(cUserControlDriverWrapper* driver, eOctiveParamPoint point)
{
    // Without a unit the control keeps its driver and its local range but follows nothing.
    if (!mDynamicsUnitClient)
        return;
    char target[cDynamicsUnitClient::cLinkNameSize] = {};
    mDynamicsUnitClient->GetCCNameToLinkTo(target, UWORD(point));
    // The range is linked first and the value second. Both use the same target object and differ
    // only in the parameter that the client names for the point.
    driver->LinkRange(ParameterLink::AtMethod(target, mDynamicsUnitClient->GetCCRangeParamToLinkTo(UWORD(point))), 0);
    driver->Link(ParameterLink::AtMethod(target, mDynamicsUnitClient->GetCCValueParamToLinkTo(UWORD(point))), 0, true);
}

// A negative index leaves the number out of the name: −1 gives "Right In Meter" after mName, while
// 2 would add " 2". The unit is passed in because the right meter of a stereo pair reads the unit
// after this one.
cMeterWidgetDriverWrapper* cOctiveControlForm::LinkMeter(cMeterWidget* meter, const char* suffix, int index,
                                                         int meterType, int unit)
{
    char name[cNetObjectNameLimit + 1];
    if (index < 0)
        std::snprintf(name, sizeof name, "%s %s", mName, suffix);
    else
        std::snprintf(name, sizeof name, "%s %s %d", mName, suffix, index);
    auto* driver = new cMeterWidgetDriverWrapper(meter, name);
    driver->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                         cMeteringUtility::GetParamPoint(eMeterType(meterType), UBYTE(unit))),
                 UBYTE(cMeteringRepeaterValue));
    return driver;
}

// The frame's public operations.

void cOctiveControlForm::SetInsertIn(bool state)
{
    mInsertBypassedLabel->SetText(state ? Tr("Insert Bypassed") : QString());
}

void cOctiveControlForm::SetDynamicsLibraryPanelCanShow()
{
    if (!mDynamicsLibraryPanelCanShow)
        mDynamicsLibraryPanelCanShow = true;
}

// Does its work only on the change from allowed to hidden; a repeated call returns at once. Popups
// left open would otherwise stay over a panel that may no longer be used.
void cOctiveControlForm::SetDynamicsLibraryPanelMustHide()
{
    if (!mDynamicsLibraryPanelCanShow)
        return;
    mDynamicsLibraryPanelCanShow = false;
    ClosePopups();
    SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChain);
}

// Tests the pointers as well as the state, and closes only what is on display, so it can be called
// at any time, from the destructor too.
void cOctiveControlForm::ClosePopups()
{
    if (mUnassignPopup && mUnassignPopup->IsDisplaying())
        mUnassignPopup->Close();
    if (mSideChainSelectPopup && mSideChainSelectPopup->IsDisplaying())
        mSideChainSelectPopup->Close();
}

// The popups are closed by hand, because the unassign question was made on the parent form and
// would not go away with this one.
void cOctiveControlForm::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    ClosePopups();
    SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChain);
}

void cOctiveControlForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Answers of other popups are ignored. The question is closed whatever the answer was; only
    // result 0 goes on to unassign the unit and then reset it, and without a client nothing more
    // happens.
    if (popup != mUnassignPopup)
        return;
    mUnassignPopup->Close();
    if (int(result) == 0 && mDynamicsUnitClient)
    {
        mDynamicsUnitClient->FullyUnassign();
        mDynamicsUnitClient->ResetUnit();
    }
}

void cOctiveControlForm::UnassignPressed()
{
    mUnassignPopup->Display();
}

// Graph modes.

void cOctiveControlForm::ReleaseBindableControls()
{
    // Takes the external control off every value control of both pages. A page change hides some
    // of them, and the external control would otherwise go on moving a value nobody sees. A new
    // value control that can be attached has to be added to this list.
    QList<cUserControl*> controls;
    controls << mMasterTrimControl;
    for (cValueWidget* control : mMultiBCompFrequencyControl)
        controls << control;
    for (int band = 0; band < cBands; ++band)
        controls << mMultiBCompGainControl[band] << mMultiBCompThresholdControl[band] << mMultiBCompRatioControl[band];
    controls << mMultiBCompLinkControl << mMultiBCompRelControl;
    for (int band = 0; band < cBands; ++band)
        controls << mMultiBCompAttackControl[band] << mMultiBCompReleaseControl[band];
    for (int band = 0; band < cBands; ++band)
        controls << mDynEQBandCutBoostControl[band] << mDynEQBandThresholdControl[band]
                 << mDynEQBandFrequencyControl[band] << mDynEQBandWidthControl[band];
    for (cUserControl* control : controls)
        control->PublicRequestDisconnection();
}

// Each page change starts from the same state: help closed, the external control released, all
// panels hidden and no band selected. The chosen case then places and shows only what its page
// needs. An unknown mode is traced and leaves the panels hidden.
void cOctiveControlForm::LayoutGraphsByMode(UBYTE GraphMode)
{
    cFormServices::HideHelp(this);
    SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChain);
    ReleaseBindableControls();
    for (QWidget* panel : std::initializer_list<QWidget*>{mOverviewSidePanel, mMultiBCompSidePanel, mDynEQSidePanel,
                                                          mMultiBCompLowerPanel, mDynEQLowerPanel})
        panel->hide();
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
    mDynEQGraph->SelectBand(nullptr);

    const bool overview = GraphMode == GRAPH_OVERVIEW;
    switch (GraphMode)
    {
    case GRAPH_OVERVIEW:
        mMultiBCompGraph->setGeometry(Scaled(116, 10, 665, 260));
        mDynEQGraph->setGeometry(Scaled(116, 290, 665, 260));
        mMultiBCompGraph->show();
        mDynEQGraph->show();
        mMultiBCompGraph->SetDrawDragPoints(false);
        mDynEQGraph->SetDrawDragPoints(false);
        mSlopeSwitch->hide();
        // One side-chain switch serves all three pages, so it changes its parent with the page.
        // The overview has it at (13, 227) in the side panel, the other two pages at (13, 97) in
        // their lower panel.
        mSideChainSwitch->setParent(mOverviewSidePanel);
        mSideChainSwitch->move(Truncated(13), Truncated(227));
        mOverviewSidePanel->show();
        mHelpSubKey = QStringLiteral("Skarn-OverviewMode");
        break;
    case GRAPH_MULTIBAND:
        mMultiBCompGraph->setGeometry(Scaled(116, 10, 665, 320));
        mMultiBCompGraph->show();
        mDynEQGraph->hide();
        mMultiBCompGraph->SetDrawDragPoints(true);
        mDynEQGraph->SetDrawDragPoints(false);
        mSlopeSwitch->show();
        mSideChainSwitch->setParent(mMultiBCompLowerPanel);
        mSideChainSwitch->move(Truncated(13), Truncated(97));
        mMultiBCompSidePanel->show();
        mMultiBCompLowerPanel->show();
        mHelpSubKey = QStringLiteral("Skarn-MBCMode");
        break;
    case GRAPH_DYNEQ:
        mDynEQGraph->setGeometry(Scaled(116, 10, 665, 320));
        // The slope switch is a child of this graph and disappears with it, so this case does not
        // touch it.
        mMultiBCompGraph->hide();
        mDynEQGraph->show();
        mMultiBCompGraph->SetDrawDragPoints(false);
        mDynEQGraph->SetDrawDragPoints(true);
        mSideChainSwitch->setParent(mDynEQLowerPanel);
        mSideChainSwitch->move(Truncated(13), Truncated(97));
        mDynEQSidePanel->show();
        mDynEQLowerPanel->show();
        mHelpSubKey = QStringLiteral("Skarn-DynEQMode");
        // The controls were released above, so the picture goes back to the inactive one for the
        // current drag mode: gain for 1, frequency otherwise.
        SetImage(DynamicsImages(), mDynEQDragModeImage,
                 mDynEQHoverTextMode == 1 ? &cDynamicsImages::GetDynEQGainTFTInactive
                                          : &cDynamicsImages::GetDynEQFreqTFTInactive);
        break;
    default:
        KV_ERR("Unhandled GraphMode: %d", int(GraphMode));
        return;
    }
    // setParent() hides a widget in Qt, so the switch has to be shown again after the move.
    mSideChainSwitch->show();
    mMultiBCompGraphRedirect->setVisible(overview);
    mDynEQGraphRedirect->setVisible(overview);
    mBypassSwitch->setVisible(overview);
    mInsertBypassedLabel->setVisible(overview);
    // The areas must lie over the graphs to catch presses in the overview. On the other pages they
    // are hidden, and their place in the stack does not matter.
    mMultiBCompGraphRedirect->raise();
    mDynEQGraphRedirect->raise();
}

void cOctiveControlForm::MBCGraphMouseRedirectionPressed()
{
    // Goes through the buttons and does not lay out the page directly, so the pressed button and
    // the page stay in step; the selection signal then calls LayoutGraphsByMode.
    mGraphModeButtons->SetSelectedButtonIndex(GRAPH_MULTIBAND);
}

void cOctiveControlForm::DynEqGraphMouseRedirectionPressed()
{
    mGraphModeButtons->SetSelectedButtonIndex(GRAPH_DYNEQ);
}

// The unit's type.

void cOctiveControlForm::DynamicsTypeChanged()
{
    // Read before the switch because both cases hand the crossover positions to the graph along
    // with the number of bands. Each is 0 while its driver has no value interpreter.
    UWORD crossovers[3];
    for (int k = 0; k < 3; ++k)
        crossovers[k] = Word(mMultiBCompFrequencyDriver[k]);
    // Without a unit the form draws the four-band face.
    const eDynamicsType type = mDynamicsUnitClient ? mDynamicsUnitClient->mDynamicsType.load() : DYN_TYPE_MBC_FOUR;
    switch (type)
    {
    case DYN_TYPE_MBC_FOUR:
        mMultiBCompGraph->SetNumberOfActiveBands(false, crossovers[0], crossovers[1], crossovers[2]);
        mMultiBCompModeSwitch->SetSwitchImages(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveMBC4ModeSwitch));
        mMultiBCompBandInSwitch[1]->SetSwitchImages(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveLMSwitch));
        mMultiBCompBandInSwitch[1]->setGeometry(Scaled(0, 39, 98, 34));
        SetImage(DynamicsImages(), mMultiBCompLowerPanel, &cDynamicsImages::GetOctiveMBC4LowerPanel);
        mMultiBCompLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
        for (int band = 0; band < cBands; ++band)
            mMultiBCompBandColumn[band]->setGeometry(Scaled(120 + 166 * band, 0, 158, 200));
        // Undoes the hiding done for three bands, since a unit can change its type either way
        // while the form lives.
        mMultiBCompBandInSwitch[2]->show();
        mMultiBCompBandColumn[2]->show();
        break;
    case DYN_TYPE_MBC_THREE:
    {
        mMultiBCompGraph->SetNumberOfActiveBands(true, crossovers[0], crossovers[1], crossovers[2]);
        mMultiBCompModeSwitch->SetSwitchImages(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveMBC3ModeSwitch));
        mMultiBCompBandInSwitch[1]->SetSwitchImages(Switch(DynamicsImages(), &cDynamicsImages::GetOctiveMFSwitch));
        mMultiBCompBandInSwitch[1]->setGeometry(Scaled(0, 56, 98, 34));
        SetImage(DynamicsImages(), mMultiBCompLowerPanel, &cDynamicsImages::GetOctiveMBC3LowerPanel);
        mMultiBCompLowerPanel->setGeometry(Scaled(0, 348, 790, 212));
        // Three bands use the columns 0, 1 and 3, spread 203 apart at 165, 368 and 571. The 0 for
        // band 2 only fills the array and is never read. With four bands the columns stand 166
        // apart, from 120 to 618.
        const int x[cBands] = {165, 368, 0, 571};
        for (int band : {0, 1, 3})
            mMultiBCompBandColumn[band]->setGeometry(Scaled(x[band], 0, 158, 200));
        mMultiBCompBandInSwitch[2]->hide();
        mMultiBCompBandColumn[2]->hide();
        // Band 2 and the middle crossover have no place on the three-band face, so their controls
        // are released in case the external control holds one of them.
        for (cUserControl* control : std::initializer_list<cUserControl*>{
                 mMultiBCompGainControl[2], mMultiBCompRatioControl[2], mMultiBCompThresholdControl[2],
                 mMultiBCompAttackControl[2], mMultiBCompReleaseControl[2], mMultiBCompFrequencyControl[1]})
            control->PublicRequestDisconnection();
        break;
    }
    default:
        KV_ERR("Unhandled eDynamicsType: %d", int(type));
        break;
    }
}

// Stereo.

void cOctiveControlForm::LayoutMeter(cColouredWidget* panel, cMeterWidget* meter, QRect rect, int left, int right)
{
    panel->setGeometry(rect);
    const int w = panel->width(), h = panel->height();
    // A QRect made from two points includes both corners. At a scale of 1 a stereo panel 10 wide
    // with margins 2 and 2 gives a meter from 2 to 8, which is 7 wide; margins 1 and 3, or the
    // mono panel of 11 with 2 and 3, give 7 as well. The height of 77 leaves rows 2 to 74.
    meter->setGeometry(QRect(QPoint(left, 2), QPoint(w - right, h - 3)));
}

// A stereo unit is a pair: an even index and the one after it. Index 4 on a stereo channel reads
// "Skarn: 5/6", while index 5 is forced to mono and reads "Skarn: 6". Callers may therefore pass
// the channel's state as it is, and may repeat the call, since it only places and links what the
// state needs.
void cOctiveControlForm::SetDynamicsUnitStereo(bool stereo)
{
    mStereo = (mUnitIndex % 2 == 1) ? false : stereo;
    const int number = int(mUnitIndex) + 1;
    mUnitNameLabel->SetText(mStereo ? Tr("Skarn: %1/%2").arg(number).arg(number + 1) : Tr("Skarn: %1").arg(number));
    if (mStereo)
    {
        LayoutMeter(mInMeterLeftPanel, mInMeterLeft, Scaled(8, 125, 10, 77), 2, 2);
        LayoutMeter(mInMeterRightPanel, mInMeterRight, Scaled(18, 125, 10, 77), 1, 3);
        LayoutMeter(mOutMeterLeftPanel, mOutMeterLeft, Scaled(88, 125, 10, 77), 2, 2);
        LayoutMeter(mOutMeterRightPanel, mOutMeterRight, Scaled(98, 125, 10, 77), 1, 3);
        // The right meters are linked the first time the form is stereo and stay linked; mono only
        // hides their panels. The unit number plus one stays in range because only an even index
        // can get here.
        if (!mInMeterRightDriver)
            mInMeterRightDriver = LinkMeter(mInMeterRight, "Right In Meter", -1, cInMeterType, mUnitIndex + 1);
        if (!mOutMeterRightDriver)
            mOutMeterRightDriver = LinkMeter(mOutMeterRight, "Right Out Meter", -1, cOutMeterType, mUnitIndex + 1);
    }
    else
    {
        LayoutMeter(mInMeterLeftPanel, mInMeterLeft, Scaled(13, 125, 11, 77), 2, 3);
        LayoutMeter(mOutMeterLeftPanel, mOutMeterLeft, Scaled(92, 125, 11, 77), 2, 3);
    }
    mInMeterRightPanel->setVisible(mStereo);
    mOutMeterRightPanel->setVisible(mStereo);
    // The listen highlights get the corrected mStereo and not the argument, so an odd unit listens
    // in mono as well.
    for (int band = 0; band < cBands; ++band)
    {
        mMultiBCompBandListen[band]->SetDynamicsUnit(mUnitIndex, mStereo);
        mDynEQBandListen[band]->SetDynamicsUnit(mUnitIndex, mStereo);
    }
}

// The side chain.

void cOctiveControlForm::SetTargetSideChainSettings()
{
    const sChannelStripKey key = mDynamicsUnitClient ? mDynamicsUnitClient->GetSideChainKey() : sChannelStripKey{};
    // A source counts only if its key has a type and, for a mix bus, if that channel exists. A key
    // that points to a bus no longer there is thus treated as no source.
    bool valid = key.mType != eChannelStripNone;
    if (valid && ChannelTypes::IsMixBus(key.mType))
        valid = SideChainSources::MixChannelExists(key);
    for (int band = 0; band < cBands; ++band)
    {
        // The defaults for a form without a unit. Without a valid source the self-keyed values
        // stay true too, whatever the unit has stored, because a band can then listen only to
        // itself. The wide values do not depend on the source and are read whenever there is a
        // unit.
        bool mbcSelf = true, dynEQSelf = true, mbcWide = true, dynEQWide = true;
        if (mDynamicsUnitClient)
        {
            if (valid)
            {
                mbcSelf = mDynamicsUnitClient->mSideChainMBCSelfKeyed[band].load();
                dynEQSelf = mDynamicsUnitClient->mSideChainDynEQSelfKeyed[band].load();
            }
            mbcWide = mDynamicsUnitClient->mSideChainMBCWide[band].load();
            dynEQWide = mDynamicsUnitClient->mSideChainDynEQWide[band].load();
        }
        // Only the self-keyed switches are blocked without a source, and a blocker is shown over
        // each; the wide switches stay usable.
        mSideChainMBCBandSwitch[band]->setEnabled(valid);
        mSideChainDynEQBandSwitch[band]->setEnabled(valid);
        mSideChainMBCBandBlocker[band]->setVisible(!valid);
        mSideChainDynEQBandBlocker[band]->setVisible(!valid);
        // State 0 means self-keyed or wide and state 1 the opposite. UpdateSideChainBands and the
        // getters below read the switches the same way, so the coding has to change everywhere at
        // once.
        mSideChainMBCBandSwitch[band]->SetState(mbcSelf ? 0 : 1);
        mSideChainDynEQBandSwitch[band]->SetState(dynEQSelf ? 0 : 1);
        mSideChainMBCBandWideSwitch[band]->SetState(mbcWide ? 0 : 1);
        mSideChainDynEQBandWideSwitch[band]->SetState(dynEQWide ? 0 : 1);
    }
    if (valid)
        SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChain);
}

// The way back from SetTargetSideChainSettings: a press on any of the sixteen switches reads them
// all and sends the whole set. The key the unit has now is sent along, so the source itself does
// not change.
void cOctiveControlForm::UpdateSideChainBands()
{
    if (!mDynamicsUnitClient)
        return;
    bool mbcSelf[cBands], dynEQSelf[cBands], mbcWide[cBands], dynEQWide[cBands];
    for (int band = 0; band < cBands; ++band)
    {
        mbcSelf[band] = mSideChainMBCBandSwitch[band]->GetStateProperty() == 0;
        dynEQSelf[band] = mSideChainDynEQBandSwitch[band]->GetStateProperty() == 0;
        mbcWide[band] = mSideChainMBCBandWideSwitch[band]->GetStateProperty() == 0;
        dynEQWide[band] = mSideChainDynEQBandWideSwitch[band]->GetStateProperty() == 0;
    }
    mDynamicsUnitClient->SetSideChainChannel(mbcSelf, dynEQSelf, mbcWide, dynEQWide,
                                             mDynamicsUnitClient->GetSideChainKey());
}

void cOctiveControlForm::SideChainSelfKeyedPressed()
{
    // Changes the picture only; the unit is told nothing here.
    SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChainActive);
}

void cOctiveControlForm::SideChainSelfKeyedReleased()
{
    SetImage(DynamicsImages(), mSideChainImage, &cDynamicsImages::GetOctiveSideChain);
}

// A band outside 0 to 3 answers true, the same self-keyed default the form shows without a unit.
// The wide getter does likewise, and the setters ignore such a band.
bool cOctiveControlForm::IsSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType band) const
{
    return band < 0 || band >= cBands || mSideChainMBCBandSwitch[band]->GetStateProperty() == 0;
}
bool cOctiveControlForm::IsSelectedMBCBandWide(eOctiveMBCBandSubType band) const
{
    return band < 0 || band >= cBands || mSideChainMBCBandWideSwitch[band]->GetStateProperty() == 0;
}
void cOctiveControlForm::SetSelectedMBCBandSelfKeyed(eOctiveMBCBandSubType band, bool selfKeyed)
{
    if (band >= 0 && band < cBands)
        mSideChainMBCBandSwitch[band]->SetState(selfKeyed ? 0 : 1);
}
void cOctiveControlForm::SetSelectedMBCBandWide(eOctiveMBCBandSubType band, bool wide)
{
    if (band >= 0 && band < cBands)
        mSideChainMBCBandWideSwitch[band]->SetState(wide ? 0 : 1);
}
// These four mirror the multiband ones above for the dynamic EQ switches, with the same coding and
// the same answer of true for a band out of range.
bool cOctiveControlForm::IsSelectedDynEQBandSelfKeyed(eOctiveDynEQBandSubType band) const
{
    return band < 0 || band >= cBands || mSideChainDynEQBandSwitch[band]->GetStateProperty() == 0;
}
bool cOctiveControlForm::IsSelectedDynEQBandWide(eOctiveDynEQBandSubType band) const
{
    return band < 0 || band >= cBands || mSideChainDynEQBandWideSwitch[band]->GetStateProperty() == 0;
}
void cOctiveControlForm::SetSelectedDynEQBandSelfKeyed(eOctiveDynEQBandSubType band, bool selfKeyed)
{
    if (band >= 0 && band < cBands)
        mSideChainDynEQBandSwitch[band]->SetState(selfKeyed ? 0 : 1);
}
void cOctiveControlForm::SetSelectedDynEQBandWide(eOctiveDynEQBandSubType band, bool wide)
{
    if (band >= 0 && band < cBands)
        mSideChainDynEQBandWideSwitch[band]->SetState(wide ? 0 : 1);
}

// The external control.

void cOctiveControlForm::ShowTFTConnectedGraphVisuals(QObject* widget)
{
    // Turns the attached widget into one code: 0 for none, 1 to 4 for a multiband gain, 5 for all
    // bands at once, 6 to 8 for a crossover and 9 to 12 for a dynamic EQ band. Only controls of
    // the page on show count, so a multiband gain attached while the dynamic EQ page is open gives
    // 0. The mode buttons are tested for null and the overview is assumed until they are made.
    const UBYTE mode = mGraphModeButtons ? mGraphModeButtons->GetSelectedIndex() : UBYTE(GRAPH_OVERVIEW);
    int code = 0;
    if (widget && mode == GRAPH_MULTIBAND)
    {
        for (int band = 0; band < cBands; ++band)
            if (widget == mMultiBCompGainControl[band])
                code = 1 + band;
        for (int k = 0; k < 3; ++k)
            if (widget == mMultiBCompFrequencyControl[k])
                code = 6 + k;
        // The link and rel controls stand for all bands together, but only while the control mode
        // is not the normal one and the active control is the gain.
        if ((widget == mMultiBCompLinkControl || widget == mMultiBCompRelControl) &&
            mMultiBCompControlMode != MBC_CONTROL_NORMAL && mMultiBCompActiveControl == MBC_ACTIVE_GAIN)
            code = 5;
    }
    else if (mode == GRAPH_DYNEQ)
    {
        // This branch runs for a null widget too, because the drag-mode picture has to go back to
        // inactive when the external control lets go. The loop condition then skips the
        // comparison.
        bool frequency = false, cutBoost = false;
        for (int band = 0; widget && band < cBands; ++band)
        {
            if (widget == mDynEQBandFrequencyControl[band])
            {
                code = 9 + band;
                frequency = true;
            }
            if (widget == mDynEQBandCutBoostControl[band])
            {
                code = 9 + band;
                cutBoost = true;
            }
        }
        // The active picture needs both sides to agree: a frequency control in mode 0 or a
        // cut/boost control in mode 1. In the other cases the inactive picture of the current mode
        // is shown.
        if (frequency && mDynEQHoverTextMode == 0)
            SetImage(DynamicsImages(), mDynEQDragModeImage, &cDynamicsImages::GetDynEQFreqTFTActive);
        else if (cutBoost && mDynEQHoverTextMode == 1)
            SetImage(DynamicsImages(), mDynEQDragModeImage, &cDynamicsImages::GetDynEQGainTFTActive);
        else
            SetImage(DynamicsImages(), mDynEQDragModeImage,
                     mDynEQHoverTextMode == 1 ? &cDynamicsImages::GetDynEQGainTFTInactive
                                              : &cDynamicsImages::GetDynEQFreqTFTInactive);
    }
    else if (widget && mode != GRAPH_OVERVIEW)
        KV_ERR("Unhandled GraphMode: %d", int(mode));
    // The graphs are updated only when the code changes; the picture above is set each time, since
    // the drag mode may have changed under the same code.
    if (code != mTFTGraphMode)
    {
        mTFTGraphMode = code;
        UpdateToCurrentDynamicsTFTGraphMode();
    }
}

// Shows the code on the graphs. Each range also clears what the other ranges may have set, so at
// most one kind of highlight is lit: code 3 selects multiband band 2, code 7 lights the second
// crossover, and code 11 selects dynamic EQ band 2. A code out of range clears everything and is
// traced.
void cOctiveControlForm::UpdateToCurrentDynamicsTFTGraphMode()
{
    const int code = mTFTGraphMode;
    if (code >= 0 && code <= 5)
    {
        if (code == 0)
            mMultiBCompGraph->DeSelectTFTBand();
        else if (code == 5)
            mMultiBCompGraph->SelectAllTFTBands();
        else
            mMultiBCompGraph->SelectTFTBand(eOctiveDynEQBandSubType(code - 1));
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->DeSelectTFTBand();
    }
    else if (code >= 6 && code <= 8)
    {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(code == 6, code == 7, code == 8);
        mDynEQGraph->DeSelectTFTBand();
    }
    else if (code >= 9 && code <= 12)
    {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->SelectTFTBand(eOctiveDynEQBandSubType(code - 9));
    }
    else
    {
        mMultiBCompGraph->DeSelectTFTBand();
        mMultiBCompGraph->SetFreqsTFTActive(false, false, false);
        mDynEQGraph->DeSelectTFTBand();
        KV_ERR("Unhandeled TFTGraphMode: %d", code);
    }
}

void cOctiveControlForm::TFTConnectionEstablished()
{
    // The signal reaches each form, hidden ones as well. A hidden form drops its highlight and
    // does not look up the widget.
    if (IsFormShown())
        ShowTFTConnectedGraphVisuals(AttachedWidget(mServices));
    else
        TFTConnectionRemoved();
}

void cOctiveControlForm::TFTConnectionRemoved()
{
    // With nothing lit there is nothing to clear, and the graphs are not updated again.
    if (mTFTGraphMode == 0)
        return;
    mTFTGraphMode = 0;
    UpdateToCurrentDynamicsTFTGraphMode();
}

// Applies the drag mode to the graph and the picture, then moves the external control to the
// matching control of the same band. With code 10 and mode 0 that is the frequency control of band
// 1, with mode 1 its cut/boost control.
void cOctiveControlForm::UpdateToCurrentDynamicsDynEQHoverTextMode(bool useSelectedBand)
{
    switch (mDynEQHoverTextMode)
    {
    case 0:
        mDynEQGraph->SetDragModeIsGain(false);
        SetImage(DynamicsImages(), mDynEQDragModeImage, &cDynamicsImages::GetDynEQFreqTFTInactive);
        break;
    case 1:
        mDynEQGraph->SetDragModeIsGain(true);
        SetImage(DynamicsImages(), mDynEQDragModeImage, &cDynamicsImages::GetDynEQGainTFTInactive);
        break;
    default:
        KV_ERR("Unhandeled HoverTextMode: %d", mDynEQHoverTextMode);
        return;
    }
    int band = mTFTGraphMode - 9;
    if (band < 0 || band >= cBands)
    {
        // With no dynamic EQ band attached, the band last selected on the graph can stand in. The
        // constructor passes false, so that opening a form does not take the external control away
        // from something else.
        if (!useSelectedBand)
            return;
        band = int(mDynEQGraph->GetLastSelectedBand());
        if (band < 0 || band >= cBands)
            return;
    }
    cUserControl* proxy = mDynEQHoverTextMode == 0 ? static_cast<cUserControl*>(mDynEQBandFrequencyControl[band])
                                                   : mDynEQBandCutBoostControl[band];
    // Asks only if the control is not attached already. The picture was set to inactive above;
    // ShowTFTConnectedGraphVisuals makes it active once the connection is reported.
    if (AttachedWidget(mServices) != proxy)
        proxy->PublicRequestConnection();
}

void cOctiveControlForm::SetDynamicsUnitBypassed()
{
    // Any state but 0 counts as bypassed. The graphs learn it first, and then the block of each
    // band is worked out again on both pages. The switch calls this on each change, and the
    // constructor once for the state at the start.
    const bool bypassed = mBypassSwitch->GetCurrentState() != 0;
    mMultiBCompGraph->SetBypass(bypassed);
    mDynEQGraph->SetBypass(bypassed);
    for (int band = 0; band < cBands; ++band)
        MultiBCompBlockBand(band);
    for (int band = 0; band < cBands; ++band)
        BlockDynEQ4Band(band);
}

void cOctiveControlForm::SetStatusWarning()
{
    SetMultiBCompControlMode(MBC_CONTROL_NORMAL);
}

QWidget* cOctiveControlForm::GetOverviewSidePanel() const
{
    return mOverviewSidePanel;
}
QWidget* cOctiveControlForm::GetMultiBCompSidePanel() const
{
    return mMultiBCompSidePanel;
}
QWidget* cOctiveControlForm::GetDynEQSidePanel() const
{
    return mDynEQSidePanel;
}
QWidget* cOctiveControlForm::GetMultiBCompLowerPanel() const
{
    return mMultiBCompLowerPanel;
}
QWidget* cOctiveControlForm::GetDynEQLowerPanel() const
{
    return mDynEQLowerPanel;
}
QWidget* cOctiveControlForm::GetDynEQDragModeArea() const
{
    return mDynEQDragModeArea;
}
