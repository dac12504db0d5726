/*
 * Shows the selected channel's delay and a bypass notice by linking local controls to the engine's
 * parameters. Init builds the controls, then the driver object, then the fixed temperature link,
 * and finally follows the channel signals. ChangeChannel removes the links of the old channel and
 * makes those of the new one through CreateDynamicAssignments, which works on mChannel.
 * Temperature and units arrive as messages at the driver, which passes them to the panel, and the
 * panel adjusts the value interpreter of the delay control. Creation and deletion of network
 * objects and links here run under cSyscallPollLocker.
 */
#include "TouchScreen/Forms/Processing/Overview/cDelayOverviewForm.h"

#include "DedodUri/Protocol/DelayProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanels.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

namespace DelayOverviewFormDetail
{
constexpr int cNoticeStyle = 44;
constexpr int cValueStyle = 25;
// The largest 16-bit value, used as the upper end of the delay control's range, which starts at 0.
constexpr UWORD cDelayUpper = 65535;

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// Gets the prefix by cutting the known object name off the end of the full name: with 20
// characters in all and a name of 14, the first 6 remain.
std::string EnginePrefixOf(const QWidget* panel)
{
    // The engine's prefix is what stands before the settings object's name.
    const std::string settings = OverviewPanels::EngineObjectName(panel, DelayUnits::cSettingsObject);
    // For an empty full name the unsigned subtraction wraps to a huge count, and substr(0, count)
    // of an empty string is still empty.
    return settings.substr(0, settings.size() - std::char_traits<char>::length(DelayUnits::cSettingsObject));
}
} // namespace DelayOverviewFormDetail

// The 2 is the number of parameters and must match P_TEMPERATURE and P_UNITS, which are numbered
// consecutively from PARAMETER_BASE.
cDelayOverviewFormDriver::cDelayOverviewFormDriver(const char* name, cDelayOverviewForm* panel)
    : cNetObject(name, 2, false, false)
    , mPanel(panel)
{
}

cDelayOverviewFormDriver::~cDelayOverviewFormDriver()
{
    // Done in this destructor, while the object is still a complete cDelayOverviewFormDriver and
    // its EntrypointMessage override is still in force.
    Unregister();
}

// Handles the two linked parameters and leaves other methods to cNetObject. A handled method
// returns even if its payload is refused, so the base class does not see it too.
void cDelayOverviewFormDriver::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == P_TEMPERATURE)
    {
        cKVNetReader reader(message);
        const UWORD word = reader.Word();
        // The value read above is used only once Complete has accepted the payload.
        if (reader.Complete("delay overview temperature"))
            mPanel->SetTemperature(DelayUnits::TemperatureOfWord(word));
        return;
    }
    if (message.mMethod == P_UNITS)
    {
        cKVNetReader reader(message);
        const UBYTE units = reader.Byte();
        if (reader.Complete("delay overview units"))
            mPanel->SetUnits(units);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cDelayOverviewForm::cDelayOverviewForm(const cTouchScreenServices& services, bool isInput, QWidget* parent)
    : cOverviewBlockPanel(services, "DelayOverviewForm", 120, isInput ? cHalfHeight : cFullHeight, parent)
    , mIsInput(isInput)
{
}

cDelayOverviewForm::~cDelayOverviewForm()
{
    cSyscallPollLocker lock;
    // The driver holds a plain pointer to this panel, so it must go before the panel's widgets,
    // which the base destructors delete later.
    delete mDriver;
    mDriver = nullptr;
}

// The order matters: the driver's messages end in SetTemperature and SetUnits, which dereference
// mDelayWrapper, so CreateUI has to come first. CreateAssignments needs the driver's name and does
// nothing without a driver.
void cDelayOverviewForm::Init(QString prefix)
{
    CreateUI(prefix);
    {
        cSyscallPollLocker lock;
        mDriver = new cDelayOverviewFormDriver(OverviewPanels::DriverName(prefix, "Delay Overview Form Driver").c_str(),
                                               this);
    }
    CreateAssignments();
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cDelayOverviewForm::ChangeChannel);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cDelayOverviewForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cDelayOverviewForm::InputConfigurationChanged);
        // A channel selected before the connections were made sends no further signal, so the
        // current selection is fetched once by hand. Null is accepted here.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

void cDelayOverviewForm::CreateUI(const QString& prefix)
{
    using namespace DelayOverviewFormDetail;
    BuildPanel(prefix, QCoreApplication::translate("cDelayOverviewForm", "Delay"));
    mBypassedText =
        new cTextDisplay(QCoreApplication::translate("cDelayOverviewForm", "Bypassed", "Processing control"),
                         Style(mServices.GetStyles(), cNoticeStyle), GetPanel());
    mBypassedText->setObjectName(QStringLiteral("BypassedTextDisplay"));
    // Design units: 14 + 92 + 14 fills the panel width of 120. On the half-height panel the notice
    // ends at 37 + 25 = 62, just above the value box at 68.
    mBypassedText->setGeometry(14, mIsInput ? 37 : 71, 92, 25);

    mDelayValue = new cValueWidget(Style(mServices.GetStyles(), cValueStyle), QSize(92, 25),
                                   cValueWidgetBase::ALWAYS_INACTIVE_BOX, GetPanel());
    mDelayValue->setObjectName(QStringLiteral("DelayTextField"));
    mDelayValue->setGeometry(14, mIsInput ? 68 : 136, 92, 25);
    OverviewPanels::LetTouchesThrough(mDelayValue);

    // Never shown as a control: the switch holds the linked bypass state, and BypassChanged turns
    // that state into the notice.
    mBypassSwitch = new cSwitchWidget(this);
    mBypassSwitch->hide();

    cSyscallPollLocker lock;
    // Starts with the format of table entry 0, which stays in use until a valid units message
    // arrives.
    mDelayWrapper = new cUserControlDriverWrapper(gDelayUnitsTable[0].mFormat, mDelayValue,
                                                  OverviewPanels::DriverName(prefix, "Delay TextField").c_str(), 0,
                                                  cDelayUpper, false, nullptr, cUserControl::ABSOLUTE);
    if (cKVCCValueInterpreterQObject* interpreter = mDelayWrapper->GetValueInterpreter())
        mDelayValue->ConnectToValueInterpreter(interpreter);
    mBypassWrapper =
        new cSwitchControlDriverWrapper(mBypassSwitch, OverviewPanels::DriverName(prefix, "Delay Bypass").c_str());
    // Queued, so the slot runs later from the event loop and not inside the switch's state change.
    connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this, &cDelayOverviewForm::BypassChanged,
            Qt::QueuedConnection);
    // Sets the notice to match the switch's initial state, as no change signal has been sent yet.
    BypassChanged();
}

// Links the air temperature, which does not depend on the channel. It is therefore made once from
// Init and is not part of the links that move with the selection.
void cDelayOverviewForm::CreateAssignments()
{
    const std::string settings = OverviewPanels::EngineObjectName(this, DelayUnits::cSettingsObject);
    if (settings.empty() || mDriver == nullptr)
        return;
    cSyscallPollLocker lock;
    ParameterLink::Make({{ParameterLink::AtMethod(settings, DelayUnits::cTemperatureParameter),
                          ParameterLink::AtMethod(mDriver->GetName(), cDelayOverviewFormDriver::P_TEMPERATURE), false,
                          ParameterLink::cSync}},
                        ParameterLink::cLink);
}

void cDelayOverviewForm::SetTemperature(float degrees)
{
    // The speed of sound is handed over as the interpreter's exponent, so a temperature change
    // alters how the delay is displayed and not the delay value itself.
    if (cKVCCValueInterpreterQObject* interpreter = mDelayWrapper->GetValueInterpreter())
        interpreter->SetExponent(cChannelDelayWidget::SpeedOfSound(degrees));
}

void cDelayOverviewForm::SetUnits(UBYTE units)
{
    // The byte comes from a message and is used as an array index, so valid values run from 0 to
    // cDelayUnitCount - 1.
    if (units >= cDelayUnitCount)
    {
        KV_ERR("Delay units %d outside the table: the delay keeps its units", int(units));
        return;
    }
    if (cKVCCValueInterpreterQObject* interpreter = mDelayWrapper->GetValueInterpreter())
        interpreter->SetFormat(gDelayUnitsTable[units].mFormat);
}

// Inputs are named by channel number and mixes by mix output number. Both count from 0 while the
// object names count from 1, so input 0 becomes unit 1. A null channel or another type gives an
// empty name, which callers take as nothing to link.
std::string cDelayOverviewForm::DelayObjectName(const cChannel* channel) const
{
    using namespace DelayOverviewFormDetail;
    if (channel == nullptr)
        return std::string();
    const std::string prefix = EnginePrefixOf(this);
    if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
        return UnitObjectName::Make(prefix.c_str(), DelayProtocol::cInputChannelIntermediatePattern,
                                    channel->GetChannelNumber() + 1);
    if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX)
        return UnitObjectName::Make(prefix.c_str(), DelayProtocol::cMixChannelIntermediatePattern,
                                    int(channel->GetMixOutputNumber()) + 1);
    return std::string();
}

// Makes the links of mChannel when remove is 0 and takes the same links away when it is 1. To
// remove links, mChannel must still be the old channel.
void cDelayOverviewForm::CreateDynamicAssignments(UBYTE remove)
{
    const std::string delay = DelayObjectName(mChannel);
    const std::string settings = OverviewPanels::EngineObjectName(this, DelayUnits::cSettingsObject);
    // This also covers a null mChannel, whose delay name is empty, so the dereference below is
    // reached only with a channel.
    if (delay.empty() || settings.empty() || mDriver == nullptr)
        return;
    // Inputs and mixes have separate unit settings, so the units link has to move with the channel
    // as well.
    const UWORD units = mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ? DelayUnits::cInputUnitsParameter
                                                                                   : DelayUnits::cMixUnitsParameter;
    cSyscallPollLocker lock;
    mDelayWrapper->Link(ParameterLink::AtMethod(delay.c_str(), DelayProtocol::cFamilies[DelayProtocol::eDelay].mBase),
                        remove, true);
    mBypassWrapper->Link(ParameterLink::AtMethod(delay.c_str(), DelayProtocol::cFamilies[DelayProtocol::eBypass].mBase),
                         remove, 1);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(settings, units),
          ParameterLink::AtMethod(mDriver->GetName(), cDelayOverviewFormDriver::P_UNITS), false, ParameterLink::cSync}},
        remove);
}

// A channel this panel cannot show is ignored and the previous one stays linked. Choosing the same
// channel again does nothing, which avoids needless relinking.
void cDelayOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasDelays() || channel->IsFXSend() || channel == mChannel)
        return;
    if (channel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT &&
        channel->GetChannelType() != cChannel::CHANNEL_TYPE_MIX)
        return;
    // Unlinking comes before the assignment because CreateDynamicAssignments derives the object
    // names from mChannel.
    if (mChannel != nullptr)
        CreateDynamicAssignments(1);
    mChannel = channel;
    CreateDynamicAssignments(0);
}

void cDelayOverviewForm::BypassChanged()
{
    // Reads the switch's present state, so several queued calls in a row all settle on the latest
    // value.
    mBypassedText->setVisible(mBypassSwitch->GetStateProperty() != 0);
}

// Drops the shown channel only if it is of the given type. With mChannel null afterwards,
// ChangeChannel accepts even the same channel again and links it afresh.
void cDelayOverviewForm::ForgetChannel(int channelType)
{
    if (mChannel == nullptr || mChannel->GetChannelType() != channelType)
        return;
    // The links go before the channel is forgotten: left in place, the next
    // selection would link a second delay object to the same controls.
    CreateDynamicAssignments(1);
    mChannel = nullptr;
}

void cDelayOverviewForm::InputConfigurationChanged()
{
    ForgetChannel(cChannel::CHANNEL_TYPE_INPUT);
}

// A change of the mixer configuration affects a shown mix only; a shown input keeps its links.
void cDelayOverviewForm::MixerConfigurationChanged()
{
    ForgetChannel(cChannel::CHANNEL_TYPE_MIX);
}
