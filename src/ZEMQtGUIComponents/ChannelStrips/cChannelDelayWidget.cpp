/*
 * Builds a tile with a channel's type, number and name, its delay value and an In/Out switch, and
 * links the two controls to the channel's front end in the engine. The interface has to be built
 * first, since it makes the driver wrappers that the linking step uses. Just input and mix
 * channels get wrappers; for others the tile still shows its widgets, but they stay unlinked.
 * Later changes of temperature or unit go to the value's interpreter and leave the link as it is.
 */
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"

#include "DedodUri/Protocol/DelayProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Controls/sProjectCCFormat.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>

namespace
{
// The samples format: the count with " S".
const cKVCCFormat cDelaySamplesFormat(cKVCCFormat::DELAY_TIME_SAMPLES, cKVCCFormat::TWO_DECIMAL_PLACES, false);

// The touch screen's 9-point and 12-point white styles.
constexpr int cDelayValueFontEntry = 32;
constexpr int cDelayNameFontEntry = 25;

// Rounds to the nearest pixel: 55 design pixels at a scale of 1.25 are 68.75, so 69.
int DelayRounded(double designPixels)
{
    return int(std::lround(designPixels * cScreenScaling::GetScalingFactor()));
}

const sFontStyle& DelayStyle(int entry)
{
    return cTouchScreenFontManager::Instance()->Style(entry);
}

// Measured with the same font entry the name display is made with; another font would cut the name
// too early or too late.
QString ElidedDelayName(const QString& name, int width)
{
    return QFontMetrics(DelayStyle(cDelayNameFontEntry).mFont->mFont).elidedText(name, Qt::ElideRight, width);
}

// From the copy the engine's discovery publishes: read without the dispatch
// lock, and never through an object the message-pump thread may replace.
std::string DelayEnginePrefix()
{
    // Without a discovery object the prefix is empty.
    const cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    return discovery ? discovery->GetPublishedHostPrefix() : std::string();
}
} // namespace

// The position in this table is the unit number callers pass, so the order must match the lists
// that offer the units: 2 selects feet.
const sDelayUnitFormat gDelayUnitFormats[cDelayUnitCount] = {
    {QStringLiteral("Milliseconds (ms)"), &cProjectCCFormatDelayMilliseconds},
    {QStringLiteral("Metres (m)"), &cProjectCCFormatDelayMetres},
    {QStringLiteral("Feet (ft)"), &cProjectCCFormatDelayFeet},
    {QStringLiteral("Samples (S)"), &cDelaySamplesFormat},
};

// The size is fixed first because CreateUI lays everything out from width() and height(). The name
// signal is connected last, when the name display it updates exists. A null channel still gives a
// tile, with empty texts and no links.
cChannelDelayWidget::cChannelDelayWidget(UBYTE DelayUnits, float Temperature, QSize Size, cChannel* Channel,
                                         cExternalControllerManagerBase* Controllers, QWidget* Parent)
    : QWidget(Parent)
    , mChannel(Channel)
{
    setFixedSize(Size);
    CreateUI(DelayUnits, Temperature, Controllers);
    CreateAssignments(0);
    if (mChannel)
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelDelayWidget::ChannelNameChanged);
}

cChannelDelayWidget::~cChannelDelayWidget() = default;

// At 20 degrees this gives about 343.42.
double cChannelDelayWidget::SpeedOfSound(float Temperature)
{
    return double(331.3f + 0.606f * Temperature);
}

// False for a null channel, as is IsMix, so a true result from either also tells the caller that
// the channel can be used.
bool cChannelDelayWidget::IsInput() const
{
    return mChannel && mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT;
}

bool cChannelDelayWidget::IsMix() const
{
    return mChannel && mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX;
}

QString cChannelDelayWidget::TypeLabelText() const
{
    if (!mChannel)
        return QString();
    const eChannelStripType type = mChannel->GetChannelStripType();
    const int n = mChannel->GetChannelStripTypeNumber();
    // Main channels have their own descriptions, looked up by the number as it stands, counted
    // from 0.
    if (type == eChannelStripMain)
        return cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(n));
    // The stored number counts from 0 and a stereo input shows both sides: 4 gives "5/6" in stereo
    // and "5" in mono. A stereo mix shows a single number.
    const QString number =
        IsInput() && mChannel->IsStereo()
            ? QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                          "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                  .arg(n + 1)
                  .arg(n + 2)
            : QString::number(n + 1);
    // Both arguments are filled in by one call, so a percent sign in the type name is not taken
    // for a place marker.
    return QCoreApplication::translate("cChannelDelayWidget", "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(type, true), number);
}

void cChannelDelayWidget::CreateUI(UBYTE DelayUnits, float Temperature, cExternalControllerManagerBase* Controllers)
{
    const int W = width();
    const int H = height();
    const int n = mChannel ? mChannel->GetChannelStripTypeNumber() : 0;
    const QString stereo = mChannel && mChannel->IsStereo() ? QStringLiteral("Stereo") : QString();

    // Made first so that it lies beneath the other children; Qt stacks later siblings on top.
    mBackground = new cStyledPanel(this);
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mBackground->setGeometry(0, 0, W, H);

    mValueWidget = new cValueWidget(this);
    mValueWidget->Init(DelayStyle(cDelayValueFontEntry), cValueWidgetBase::eDisplayStyle(1));
    mValueWidget->setFixedSize(DelayRounded(70), DelayRounded(40));
    mValueWidget->SetMousePressRedirect(false);
    mValueWidget->SetMouseReleaseRedirect(false);

    // Settled before the table is indexed: a unit of 4 or more would read past its end, so it
    // falls back to entry 0.
    const UBYTE units = DelayUnits < cDelayUnitCount ? DelayUnits : 0;
    if (DelayUnits >= cDelayUnitCount)
        KV_ERR("Delay unit %d out of range, milliseconds shown", DelayUnits);
    if (IsInput() || IsMix())
    {
        // Control names count from 1. For a mix, the strip type goes in as a number and the
        // channel has two digits, so number 4 becomes "05" here but "5" in the switch's name
        // below.
        const std::string name = IsInput() ? KVNetName::Format("Input Channel %d Delay TextField", n + 1)
                                           : KVNetName::Format("%d Channel %02d Delay TextField",
                                                               int(mChannel->GetChannelStripType()), n + 1);
        mValueDriverWrapper = new cUserControlDriverWrapper(
            gDelayUnitFormats[units].mFormat, mValueWidget, name.c_str(), 0,
            IsInput() ? cInputDelayMaximum : cMixDelayMaximum, false, Controllers, cUserControl::DELTA);
        // The interpreter's exponent carries the speed of sound here, not a power. It is set
        // before the value widget is connected, and SetTemperature replaces it later.
        if (cKVCCValueInterpreterQObject* interpreter = mValueDriverWrapper->GetValueInterpreter())
        {
            interpreter->SetExponent(SpeedOfSound(Temperature));
            mValueWidget->ConnectToValueInterpreter(interpreter);
        }
    }
    else
        KV_ERR("Channel is not of type Input or Mix Output!");
    mValueWidget->SetDynamicName(QStringLiteral("%1DelayValueChannel").arg(stereo), UBYTE(n + 1));

    // Nine tenths of the tile's width, used both to shorten the name and as the width of the
    // labelled block, so the shortened name fits it.
    const int J = int(W * 0.9);
    mNameDisplay = new cTextDisplay(ElidedDelayName(mChannel ? mChannel->GetName() : QString(), J),
                                    DelayStyle(cDelayNameFontEntry), nullptr);
    mTypeLabel = new cTextDisplay(TypeLabelText(), DelayStyle(cDelayValueFontEntry), nullptr);
    // Two nested blocks make one column: the inner one has the type above the name, and the outer
    // one puts that pair above the value.
    auto* inner = new cLabeledComponent(nullptr);
    inner->Init(mTypeLabel, mNameDisplay, 2, LABEL_ABOVE);
    mLabeledComponent = new cLabeledComponent(this);
    mLabeledComponent->Init(inner, mValueWidget, 2, LABEL_ABOVE);
    // Centred: a width of 200 gives a block of 180 starting at 10. The block reaches down to 85%
    // of the height while the switch starts at 70%, so the switch is made after it to lie on top.
    mLabeledComponent->setGeometry(W / 2 - J / 2, int(H * 0.05), J, int(H * 0.8));

    mBypassSwitch = new cSwitchWidget(this);
    mBypassSwitch->SetPressActivated(false);
    mBypassSwitch->SetMousePressRedirect(false);
    mBypassSwitch->SetMouseReleaseRedirect(false);
    SetSwitchWidgetStyleAndFonts(mBypassSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBypassSwitch->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
    // The parameter is a bypass but the switch speaks of the delay, so its sense is turned round:
    // bypass on goes with "Out".
    mBypassSwitch->SetInverted(true);
    mBypassSwitch->setFixedSize(DelayRounded(55), DelayRounded(30));
    mBypassSwitch->move(W / 2 - mBypassSwitch->width() / 2, int(H * 0.7));
    if (IsInput() || IsMix())
    {
        const std::string name = IsInput() ? KVNetName::Format("Input Channel %d Delay Bypass Switch", n + 1)
                                           : KVNetName::Format("%d Channel %d Delay Bypass Switch",
                                                               int(mChannel->GetChannelStripType()), n + 1);
        mBypassDriverWrapper = new cSwitchControlDriverWrapper(mBypassSwitch, name.c_str());
    }
    else
        KV_ERR("Channel is not of type Input or Mix Output!");
    mBypassSwitch->SetDynamicName(QStringLiteral("%1BypassChannel").arg(stereo), UBYTE(n + 1));
}

// The two kinds take their number from different sources: inputs from the strip type number, mixes
// from the mix output number. Both count from 0, so 1 is added. Any other channel, or none, gives
// an empty name, at which CreateAssignments stops.
std::string cChannelDelayWidget::FrontEndName() const
{
    if (IsInput())
        return UnitObjectName::Make(DelayEnginePrefix().c_str(), DelayProtocol::cInputChannelIntermediatePattern,
                                    int(mChannel->GetChannelStripTypeNumber()) + 1);
    if (IsMix())
        return UnitObjectName::Make(DelayEnginePrefix().c_str(), DelayProtocol::cMixChannelIntermediatePattern,
                                    int(mChannel->GetMixOutputNumber()) + 1);
    return std::string();
}

void cChannelDelayWidget::CreateAssignments(UBYTE Remove)
{
    // Also catches a null channel, which the side check below would dereference.
    if (!IsInput() && !IsMix())
    {
        KV_ERR("Cannot Create Assignment. Channel is not of type Input or Mix Output!");
        return;
    }
    // A stereo pair is linked through its left channel; a tile on the right one links nothing.
    if (!mChannel->IsLeftHandSide())
    {
        KV_ERR("Input delay widget trying to link RHS of stereo channel.");
        return;
    }
    const std::string frontEnd = FrontEndName();
    if (frontEnd.empty())
        return; // traced by the name builder
    using DelayProtocol::cFamilies;
    // A wrapper is missing if CreateUI made none. The value and the switch get the same Remove
    // flag, so they are linked or unlinked together.
    if (mValueDriverWrapper)
        mValueDriverWrapper->Link(ParameterLink::AtMethod(frontEnd.c_str(), cFamilies[DelayProtocol::eDelay].mBase),
                                  Remove, true);
    if (mBypassDriverWrapper)
        mBypassDriverWrapper->Link(ParameterLink::AtMethod(frontEnd.c_str(), cFamilies[DelayProtocol::eBypass].mBase),
                                   Remove, 1);
}

// Does nothing for a tile without a value driver. A change of unit does not touch the speed set
// here.
void cChannelDelayWidget::SetTemperature(float Temperature)
{
    if (mValueDriverWrapper && mValueDriverWrapper->GetValueInterpreter())
        mValueDriverWrapper->GetValueInterpreter()->SetExponent(SpeedOfSound(Temperature));
}

// Unlike CreateUI, which falls back to milliseconds, a bad index here keeps the unit in use. Just
// the display format changes, not the delay itself.
void cChannelDelayWidget::DelayUnitsChanged(UBYTE Index)
{
    if (Index >= cDelayUnitCount)
    {
        KV_ERR("Delay unit %d out of range, unit kept", Index);
        return;
    }
    if (mValueDriverWrapper && mValueDriverWrapper->GetValueInterpreter())
        mValueDriverWrapper->GetValueInterpreter()->SetFormat(gDelayUnitFormats[Index].mFormat);
}

void cChannelDelayWidget::ChannelNameChanged(QString NewName)
{
    // The block's width is the one used when the tile was built, so a new name is shortened to the
    // same limit as the first.
    mNameDisplay->SetText(ElidedDelayName(NewName, mLabeledComponent->width()));
}
