/*
 * Builds the options panel, keeps its fill switch in step with the preferences client and links
 * the two full-range switches to the engine's attribute objects. The selected channel's type
 * decides which full-range switch can be used. Turning one off takes two steps: eventFilter
 * swallows the press, remembers the switch and shows the popup, and ActionPopupResult sets the
 * state once the user agrees. Changes from the network go straight to the switch through its
 * driver and do not pass the popup.
 */
#include "TouchScreen/Forms/Processing/PEQ/cPEQOptionsForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/ProcessingNetNames.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <vector>

// Before C++17 a static constexpr member needs a definition outside the class when it is odr-used,
// for example bound to a reference; from C++17 on these lines are redundant but allowed.
constexpr char cPEQOptionsForm::cInputAttributesName[];
constexpr char cPEQOptionsForm::cMixAttributesName[];
constexpr char cPEQOptionsForm::cInputSwitchName[];
constexpr char cPEQOptionsForm::cMixSwitchName[];

namespace PEQOptionsFormDetail
{
constexpr char cContext[] = "cPEQOptionsForm";
constexpr int cLabelFont = 14;
constexpr int cTitleFont = 1;

// The helpers here are free functions without a tr() of their own, so the context is given by hand
// and has to equal the class name.
QString Tr(const char* source)
{
    return QCoreApplication::translate(cContext, source);
}

// The layout receives the holder, which carries the label and the object name, while the caller
// gets the inner switch. Sizes here are unscaled units; the constructor scales the finished tree.
cSwitchWidget* LabelledSwitch(const iUIStyles& styles, const char* member, const char* label, QWidget* parent,
                              QLayout* layout)
{
    auto* holder = new cLabeledComponent(parent);
    holder->setObjectName(QString::fromLatin1(member));
    auto* button = new cSwitchWidget(holder);
    button->setFixedSize(55, 30);
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    holder->Init(Tr(label), styles.TouchScreenFonts()->Style(cLabelFont), button, 2, LABEL_ABOVE);
    layout->addWidget(holder);
    return button;
}
} // namespace PEQOptionsFormDetail

cPEQOptionsForm::cPEQOptionsForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("PEQOptionsForm"));
    resize(250, 340);
    setWindowTitle(QString());
    CreateUI();
    // Scaling runs once, after CreateUI has made every control in unscaled units. A control added
    // after these two calls would have to scale itself.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mConfirmation = new cPopupMessage(this, PEQOptionsFormDetail::Tr("20-20kHz PEQ Range"),
                                      PEQOptionsFormDetail::Tr("Disabling this option will force bands into range "
                                                               "immediately.\nContinue?"),
                                      PM_YES_NO, QUESTION_ICON, true, true, this, false);
    CreateAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cPEQOptionsForm::ChangeChannel);
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

cPEQOptionsForm::~cPEQOptionsForm()
{
    // The QPointer turns null if the popup was deleted first, so both its life and its display are
    // tested before closing it.
    if (!mConfirmation.isNull() && mConfirmation->IsDisplaying())
        mConfirmation->Close();
}

void cPEQOptionsForm::CreateUI()
{
    using namespace PEQOptionsFormDetail;
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(10);
    column->setContentsMargins(20, 80, 20, 20);
    mFillCurvesSwitch = LabelledSwitch(mServices.GetStyles(), "mFillCurvesSwitch", "Fill Curves", this, column);

    mFullRangePanel = new cStyledPanel(this);
    mFullRangePanel->setObjectName(QStringLiteral("mFullRangePanel"));
    column->addWidget(mFullRangePanel, 1);
    auto* panelColumn = new QVBoxLayout(mFullRangePanel);
    panelColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    panelColumn->setContentsMargins(60, 20, 20, 10);
    mInputFullRangeSwitch = LabelledSwitch(mServices.GetStyles(), "mInputFullRangeSwitch", "Input Full\nRange Enabled",
                                           mFullRangePanel, panelColumn);
    mMixFullRangeSwitch = LabelledSwitch(mServices.GetStyles(), "mMixFullRangeSwitch", "Mix Full\nRange Enabled",
                                         mFullRangePanel, panelColumn);

    mFullRangePanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mFullRangePanel->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cTitleFont), false);
    // The title bar's width is a plain number that the later widget scaling cannot reach, so it is
    // scaled here: at a factor of 1.5 it is 48. It has to fit a UBYTE, which holds up to 255.
    mFullRangePanel->SetTitle(Tr("20-20kHz Mode"), UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Vertical,
                              Qt::AlignHCenter);
    // The block is given the full-range panel only, so the audio settings permission does not
    // govern the fill switch.
    mPermissionBlock = new cPermissionBlockingWidget(mFullRangePanel, this, eUserPermissionAudioSettings);
    mPermissionBlock->SetEnabled(true);

    mInputFullRangeSwitch->installEventFilter(this);
    mMixFullRangeSwitch->installEventFilter(this);

    // The preference as it stands, then both ways through the client.
    const iUIPreferences* settings = mServices.GetPreferences();
    // Without a client the fill switch is connected to nothing, and mFillCurves keeps its default
    // of false.
    cPreferencesManagerClient* preferences = settings ? settings->GetPreferencesManagerClient() : nullptr;
    if (preferences)
    {
        mFillCurves = preferences->GetPreference(PreferencesManagerProtocol::sPreference::FillPEQGraphSeparateCurves);
        connect(mFillCurvesSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetFillPEQGraphSeparateCurves);
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, this,
                &cPEQOptionsForm::SetFillCurves);
    }
    mFillCurvesSwitch->SetState(mFillCurves ? 1 : 0);
    emit FillCurvesOptionChanged(mFillCurves);
}

void cPEQOptionsForm::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    {
        // This lock covers only the making of the drivers. It ends before the Engine calls, which
        // take the lock themselves, and is taken again for the links.
        cSyscallPollLocker lock;
        mInputFullRangeDriver = new cSwitchControlDriverWrapper(mInputFullRangeSwitch, cInputSwitchName);
        mMixFullRangeDriver = new cSwitchControlDriverWrapper(mMixFullRangeSwitch, cMixSwitchName);
    }
    const std::string input = ProcessingNetNames::Engine(mServices.GetStyles(), cInputAttributesName);
    const std::string mix = ProcessingNetNames::Engine(mServices.GetStyles(), cMixAttributesName);
    cSyscallPollLocker lock;
    // An empty name means it was refused; that link is left out and the other one is still made.
    if (!input.empty())
        links.push_back(
            {AtMethod(input, PARAMETER_BASE), AtMethod(cInputSwitchName, PARAMETER_BASE), true, ParameterLink::cSync});
    if (!mix.empty())
        links.push_back(
            {AtMethod(mix, PARAMETER_BASE), AtMethod(cMixSwitchName, PARAMETER_BASE), true, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cPEQOptionsForm::SetFillCurves(bool fillCurves)
{
    mFillCurves = fillCurves;
    // A press on the switch goes to the client, whose change signal comes back here with the
    // switch already right. Setting it only on a difference keeps the two from answering each
    // other; the signal below goes out either way.
    if (mFillCurvesSwitch->GetIsOn() != fillCurves)
        mFillCurvesSwitch->SetState(fillCurves ? 1 : 0);
    emit FillCurvesOptionChanged(fillCurves);
}

void cPEQOptionsForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    const auto kind = channel->GetChannelType();
    // An input or FX return enables the first switch and a mix the second; any other type disables
    // both. A null channel leaves them as they were.
    mInputFullRangeSwitch->setEnabled(kind == cChannel::CHANNEL_TYPE_INPUT || kind == cChannel::CHANNEL_TYPE_FX_RETURN);
    mMixFullRangeSwitch->setEnabled(kind == cChannel::CHANNEL_TYPE_MIX);
}

bool cPEQOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click, so both types are caught;
    // otherwise that press would reach the switch without a question.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return cFormBase::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return cFormBase::eventFilter(watched, event);
    mPendingSwitch = nullptr;
    cSwitchWidget* pressed = watched == mInputFullRangeSwitch ? mInputFullRangeSwitch
                             : watched == mMixFullRangeSwitch ? mMixFullRangeSwitch
                                                              : nullptr;
    // Only an enabled switch that is on is held back. From state 1 the press is swallowed and the
    // switch stays at 1 until the answer; from state 0 the press goes on to the switch and turns
    // it on at once.
    if (pressed && pressed->GetStateProperty() == 1 && pressed->isEnabled())
    {
        mPendingSwitch = pressed;
        mPendingTarget = 0;
        mConfirmation->Display();
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}

void cPEQOptionsForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mConfirmation || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    // The pending pointer is a plain QObject, so the cast is valid only after it has matched one
    // of the two switches. A null pointer matches neither.
    if (mPendingSwitch == mInputFullRangeSwitch || mPendingSwitch == mMixFullRangeSwitch)
        static_cast<cSwitchWidget*>(mPendingSwitch)->SetState(mPendingTarget);
    mPendingSwitch = nullptr;
}
