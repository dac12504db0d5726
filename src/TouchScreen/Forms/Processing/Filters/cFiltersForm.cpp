/*
 * Builds a page with a curve above two panels and ties its widgets to the selected channel's
 * filter parameters. The constructor works in a fixed sequence: plain geometry, scaling, widgets
 * with their drivers, then the parameter links, and each step uses pointers that an earlier one
 * filled. After that, values travel through the links, and the graph gets the same parameters as
 * the controls. The Qt signals between the graph and the value boxes carry only the focus, in both
 * directions. A request for the rotary from outside the form is granted or dropped by the form's
 * visibility and its permission overlay.
 */
#include "TouchScreen/Forms/Processing/Filters/cFiltersForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace FiltersFormDetail
{
namespace CSP = ChannelSelectorProtocol;
namespace HPFGraph = EqualiserProtocol::HPFGraphDriver;
namespace LPFGraph = EqualiserProtocol::LPFGraphDriver;

constexpr char cHPFInSwitchName[] = "Preamp HPF In Switch";
constexpr char cLPFInSwitchName[] = "Preamp LPF In Switch";
constexpr char cHPFFrequencyName[] = "Preamp Form Preamp HPF Freq Textfield";
constexpr char cLPFFrequencyName[] = "Preamp Form Preamp LPF Freq Textfield";
constexpr char cHPFTypeName[] = "Preamp HPF Type Select";
// Each graph name is used twice, in the graph's Init and as a link destination in
// CreateStaticAssignments, so both must keep using the same constant.
constexpr char cHPFGraphName[] = "Filters Form Preamp HPF Graph";
constexpr char cLPFGraphName[] = "Filters Form Preamp LPF Graph";
// The high-pass type (slope): the parameter after the high-pass in switch.
constexpr UWORD cHPFTypeMethod = CSP::P_HPF_IN + 1;

constexpr int cPanelTitleFont = 1;
constexpr int cLabelFont = 4;
constexpr int cValueFont = 25;

// The list is driven by index, so the row order carries meaning: "24dB Butterworth" is the third
// row and stands for index 2. Inserting or moving a row changes what the later indexes select. The
// strings are only marked here and get translated when CreateUI adds them.
const char* const cHPFTypes[] = {
    QT_TRANSLATE_NOOP("cFiltersForm", "12dB Butterworth"),
    QT_TRANSLATE_NOOP("cFiltersForm", "18dB Butterworth"),
    QT_TRANSLATE_NOOP("cFiltersForm", "24dB Butterworth"),
    QT_TRANSLATE_NOOP("cFiltersForm", "18dB Bessel"),
};

using ProcessingPageParts::Font;
using ProcessingPageParts::Scaled;

// The enumerator is the index into the protocol's table, and the family's mBase serves as the
// method number on the graph object. The index is used as it comes, so pass only enumerators that
// have a table entry.
UWORD HPFGraphMethod(HPFGraph::eFamily family)
{
    return HPFGraph::cFamilies[family].mBase;
}

// The low-pass graph has its own enum and table, so an enumerator of the high-pass graph does not
// convert to this parameter.
UWORD LPFGraphMethod(LPFGraph::eFamily family)
{
    return LPFGraph::cFamilies[family].mBase;
}
} // namespace FiltersFormDetail

// BuildLayout sets unscaled coordinates, so the scaling pass has to follow it and come before
// CreateUI, which puts its own sizes through Scaled. The links come last because they need the
// drivers that CreateUI makes.
cFiltersForm::cFiltersForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("FiltersForm"));
    mHelpKey = QStringLiteral("Filters");
    BuildLayout();
    setFixedSize(FiltersFormDetail::Scaled(790), FiltersFormDetail::Scaled(560));
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateUI();
    // The remove flag is 0, so this call makes the links.
    CreateStaticAssignments(0);
}

cFiltersForm::~cFiltersForm() = default;

// Coordinates are those of an unscaled 790 by 560 page. The left panel ends at 10 + 382 = 392 and
// the right one runs from 398 to 780, which gives a gap of 6 and a margin of 10. Widgets inside a
// panel are placed relative to that panel.
void cFiltersForm::BuildLayout()
{
    mFiltersGraph = new cParametricWidget(this);
    mFiltersGraph->setGeometry(10, 10, 770, 334);
    mHPFPanel = new cStyledPanel(this);
    mHPFPanel->setObjectName(QStringLiteral("mHPFPanel"));
    mHPFPanel->setGeometry(10, 350, 382, 200);
    mLPFPanel = new cStyledPanel(this);
    mLPFPanel->setObjectName(QStringLiteral("mLPFPanel"));
    mLPFPanel->setGeometry(398, 350, 382, 200);
    mHPFValue = new cValueWidget(mHPFPanel);
    mHPFValue->setObjectName(QStringLiteral("mHPFValue"));
    // This rectangle will hold the box together with its label: CreateUI reads it back after
    // scaling and gives it to the label's holder.
    mHPFValue->setGeometry(90, 45, 80, 64);
    // Only an empty holder at this point; CreateUI puts the slope list into it.
    mHPFTypeCombo = new cLabeledComponent(mHPFPanel);
    mHPFTypeCombo->setGeometry(40, 125, 180, 55);
    mHPFInSwitch = new cSwitchWidget(mHPFPanel);
    mHPFInSwitch->setObjectName(QStringLiteral("mHPFInSwitch"));
    mHPFInSwitch->setGeometry(265, 72, 55, 30);
    mLPFValue = new cValueWidget(mLPFPanel);
    mLPFValue->setObjectName(QStringLiteral("mLPFValue"));
    mLPFValue->setGeometry(90, 45, 80, 64);
    mLPFInSwitch = new cSwitchWidget(mLPFPanel);
    mLPFInSwitch->setObjectName(QStringLiteral("mLPFInSwitch"));
    mLPFInSwitch->setGeometry(265, 72, 55, 30);
}

// Must run once, after the scaling pass, because it reads scaled geometry back from the widgets.
// It makes the drivers but no links, so the controls show defaults until CreateStaticAssignments.
void cFiltersForm::CreateUI()
{
    using namespace FiltersFormDetail;
    cExternalControllerManager* controllers = mServices.GetControllers();

    // 1. Panels.
    const auto titled = [](cStyledPanel* panel, const char* title) {
        panel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
        panel->SetFont(Font(cPanelTitleFont), false);
        // The height is narrowed to UBYTE, so the scaled 32 must not exceed 255, which holds for
        // scale factors below 8.
        panel->SetTitle(QCoreApplication::translate("cUICommonTr", title), UBYTE(Scaled(32)), Qt::Horizontal,
                        Qt::AlignCenter);
    };
    titled(mHPFPanel, QT_TRANSLATE_NOOP("cUICommonTr", "HPF"));
    titled(mLPFPanel, QT_TRANSLATE_NOOP("cUICommonTr", "LPF"));

    // 2. In switches, lit with "In" while the parameter is 0 (filter in).
    for (cSwitchWidget* inSwitch : {mHPFInSwitch, mLPFInSwitch})
    {
        SetSwitchWidgetStyleAndFonts(inSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
        inSwitch->SetInverted(true);
        inSwitch->setFixedSize(Scaled(55), Scaled(30));
        inSwitch->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    }

    // 3. Value boxes, each labelled "Freq" where the Designer put it.
    for (cValueWidget* value : {mHPFValue, mLPFValue})
    {
        // Read before Init hands the box to the label, then given to the label, so that the pair
        // stands where the bare box was. Of the 64 unscaled units of height the box takes 40,
        // which leaves 24 for the text.
        const QRect place = value->geometry();
        auto* labelled = new cLabeledComponent(value->parentWidget());
        labelled->Init(QCoreApplication::translate("cUICommonTr", "Freq", "Processing control"), Font(cLabelFont),
                       value, 0, LABEL_ABOVE);
        labelled->setGeometry(place);
        value->setFixedSize(Scaled(80), Scaled(40));
        value->Init(Font(cValueFont), cValueWidgetBase::eDisplayStyle(1));
    }

    // 4. The graph: the two pass filters alone.
    mFiltersGraph->Init(nullptr, cParametricWidget::ePEQModeFilters, cHPFGraphName, cLPFGraphName);
    mFiltersGraph->SetUseAltFreqValues(true);
    mFiltersGraph->SetFillSeparateCurves(true);
    // These connections run both ways. Picking a curve asks the matching value box to connect to
    // the rotary, and a box that reports a connection asks the graph to select its curve. A change
    // to one direction has to allow for the signal coming back by the other.
    connect(mFiltersGraph, &cParametricWidget::HPFBandSelected, this, &cFiltersForm::HPFGraphBandSelected);
    connect(mFiltersGraph, &cParametricWidget::LPFBandSelected, this, &cFiltersForm::LPFGraphBandSelected);
    connect(this, &cFiltersForm::RequestHPFGraphBandSelection, mFiltersGraph,
            &cParametricWidget::ExternalSelectHPFBand);
    connect(this, &cFiltersForm::RequestLPFGraphBandSelection, mFiltersGraph,
            &cParametricWidget::ExternalSelectLPFBand);
    connect(mHPFValue, &cUserControl::ConnectionChanged, this, &cFiltersForm::GraphRepresentedTextFieldSelected);
    connect(mLPFValue, &cUserControl::ConnectionChanged, this, &cFiltersForm::GraphRepresentedTextFieldSelected);

    // 5. and 6. Drivers.
    mHPFInDriver = new cSwitchControlDriverWrapper(mHPFInSwitch, cHPFInSwitchName);
    mLPFInDriver = new cSwitchControlDriverWrapper(mLPFInSwitch, cLPFInSwitchName);
    // Both drivers receive the address of this object. It is static so that the address stays
    // valid after CreateUI returns.
    static const cKVCCFormat frequencyFormat(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    // The frequency words are logarithmic: the two decades from 20 Hz to 2 kHz take 41314 - 10699
    // = 30615 steps, and the decade from 2 kHz to 20 kHz takes 56622 - 41314 = 15308, about half.
    // The two boxes therefore share the lower limit and differ only in the upper one.
    mHPFFrequencyDriver =
        new cUserControlDriverWrapper(&frequencyFormat, mHPFValue, cHPFFrequencyName, cLowestFrequency,
                                      cHighestHPFFrequency, false, controllers, cUserControl::ABSOLUTE);
    mLPFFrequencyDriver =
        new cUserControlDriverWrapper(&frequencyFormat, mLPFValue, cLPFFrequencyName, cLowestFrequency,
                                      cHighestLPFFrequency, false, controllers, cUserControl::ABSOLUTE);
    // A driver may have no interpreter, in which case its box is left without one.
    for (auto pair : {std::make_pair(mHPFValue, mHPFFrequencyDriver), std::make_pair(mLPFValue, mLPFFrequencyDriver)})
        if (cKVCCValueInterpreterQObject* interpreter = pair.second->GetValueInterpreter())
            pair.first->ConnectToValueInterpreter(interpreter);

    // 7. The slope list.
    mHPFTypeList = ProcessingPageParts::MakeListSelection(this);
    mHPFTypeList->setObjectName(QStringLiteral("HPFTypeList"));
    for (const char* type : cHPFTypes)
        mHPFTypeList->AddItem(QCoreApplication::translate("cFiltersForm", type, "HPF Type"), true);
    mHPFTypeCombo->Init(QCoreApplication::translate("cFiltersForm", "Slope"), Font(cLabelFont), mHPFTypeList, 0,
                        LABEL_ABOVE);
    if (mHPFTypeList->GetPopup() != nullptr)
        mHPFTypeList->GetPopup()->mHelpKey = QStringLiteral("HPFTypeSelect");
    // Shows the first slope until the link delivers the channel's own. The driver does not exist
    // yet, so this default cannot go out through it as a change.
    mHPFTypeList->SetCurrentIndex(0);
    mHPFTypeDriver = new cListboxControlDriverWrapper(mHPFTypeList->GetUserControl(), cHPFTypeName, controllers,
                                                      cListboxControlDriverWrapper::INDEX_DRIVER);

    // 8. The "EQ" permission covers the whole form.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionInputEQ);
    mRotaryRelease = new cPageRotaryRelease(this, mPermissionOverlay, controllers);

    // 9. and 10. Highlights over the panels.
    const QRect hpf(QPoint(0, 0), mHPFPanel->size());
    const QRect lpf(QPoint(0, 0), mLPFPanel->size());
    mHPFHighlight = ProcessingPageParts::MakeCPRHighlight(mHPFPanel, CPR_TARGET_HPF, "HPFHighlightCPR", hpf);
    mLPFHighlight = ProcessingPageParts::MakeCPRHighlight(mLPFPanel, CPR_TARGET_LPF, "LPFHighlightCPR", lpf);
    mHPFListen = ProcessingPageParts::MakeListenHighlight(mHPFPanel, MONITOR_HPF, hpf);
    mLPFListen = ProcessingPageParts::MakeListenHighlight(mLPFPanel, MONITOR_LPF, lpf);
}

// The flag goes unchanged into each link, so the same rows serve for making and for removing. A
// link added here needs no second list for its removal.
void cFiltersForm::CreateStaticAssignments(UBYTE remove)
{
    using namespace FiltersFormDetail;
    mSelectorName = ProcessingPageParts::SelectorLiteName(this);
    // Without a name no link is made at all, and the controls stay at their defaults.
    if (mSelectorName.empty())
        return; // traced by the name builder
    // Points into mSelectorName, so that string must not change until the last row is built.
    const char* selector = mSelectorName.c_str();
    // Held to the end of the function, so the links of both filters are queued under one lock.
    cSyscallPollLocker lock;
    using ParameterLink::AtMethod;
    // Each filter's controls, then its graph, which follows the selected channel.
    mHPFInDriver->Link(AtMethod(selector, CSP::P_HPF_IN), remove, 1);
    mHPFFrequencyDriver->Link(AtMethod(selector, CSP::P_HPF_FREQUENCY), remove, true);
    mHPFTypeDriver->Link(AtMethod(selector, cHPFTypeMethod), remove);
    // The in parameter goes straight to the graph's bypass. No conversion is needed, because 0
    // means the filter is in and thus not bypassed.
    ParameterLink::Make(
        {
            {AtMethod(selector, CSP::P_HPF_IN), AtMethod(cHPFGraphName, HPFGraphMethod(HPFGraph::eBypass)), false},
            {AtMethod(selector, CSP::P_HPF_FREQUENCY), AtMethod(cHPFGraphName, HPFGraphMethod(HPFGraph::eFrequency))},
            {AtMethod(selector, cHPFTypeMethod), AtMethod(cHPFGraphName, HPFGraphMethod(HPFGraph::eType)), false},
        },
        remove);
    mLPFInDriver->Link(AtMethod(selector, CSP::P_LPF_IN), remove, 1);
    mLPFFrequencyDriver->Link(AtMethod(selector, CSP::P_LPF_FREQUENCY), remove, true);
    // Two rows against the high-pass filter's three, as the low-pass has no slope control on this
    // form.
    ParameterLink::Make(
        {
            {AtMethod(selector, CSP::P_LPF_IN), AtMethod(cLPFGraphName, LPFGraphMethod(LPFGraph::eBypass)), false},
            {AtMethod(selector, CSP::P_LPF_FREQUENCY), AtMethod(cLPFGraphName, LPFGraphMethod(LPFGraph::eFrequency))},
        },
        remove);
}

// The mark covers the time after AboutToShowForm in which isVisible() can still be false. A
// blocking overlay overrules both: a visible form whose overlay blocks gets no rotary.
bool cFiltersForm::MayTakeRotary() const
{
    return (isVisible() || mMarkedShown) && !mRotaryRelease->Blocking();
}

void cFiltersForm::TryToTFTConnectFilter(bool lowPass)
{
    // A refused request is dropped and not remembered, so showing the form later does not carry it
    // out.
    if (!MayTakeRotary())
        return;
    (lowPass ? mLPFValue : mHPFValue)->PublicRequestConnection();
}

void cFiltersForm::AboutToShowForm()
{
    // Set before the base class runs, so that whatever the base call sets off already finds the
    // form marked as shown.
    mMarkedShown = true;
    cFormBase::AboutToShowForm();
}

// The open slope list lies over the filters' curve: the page's bubbles
// would lie on it and point at what it hides. The list's own show in any
// case.
bool cFiltersForm::HelpKeysOnPath() const
{
    // A list that does not exist counts as closed, so the result is then true.
    return !(mHPFTypeList && mHPFTypeList->IsPopupShown());
}

void cFiltersForm::AboutToHideForm()
{
    // Once the mark is gone, isVisible() alone decides, so a form still on screen can take the
    // rotary until it is really hidden.
    mMarkedShown = false;
    cFormBase::AboutToHideForm();
}

// Asks for the rotary without consulting MayTakeRotary, unlike TryToTFTConnectFilter, as the
// choice was made on the form's own graph.
void cFiltersForm::HPFGraphBandSelected()
{
    mHPFValue->PublicRequestConnection();
}

void cFiltersForm::LPFGraphBandSelected()
{
    mLPFValue->PublicRequestConnection();
}

// Works only as a slot: the box is identified by sender(), which is null in a direct call, and
// then neither signal is emitted. When mLPFValue reports true, the low-pass curve is requested. A
// report of false is ignored, so letting go of a box does not change the graph's selection from
// here.
void cFiltersForm::GraphRepresentedTextFieldSelected(bool Connected)
{
    if (!Connected)
        return;
    if (sender() == mHPFValue)
        emit RequestHPFGraphBandSelection();
    else if (sender() == mLPFValue)
        emit RequestLPFGraphBandSelection();
}
