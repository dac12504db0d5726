#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtMath>

namespace
{
// -48 dB to 0 dB.
constexpr GAIN cMainMeterMinimum = -12288;
constexpr GAIN cMainMeterMaximum = 0;
// Gain reduction: -25 dB to 0, its scale offset by +18 dB.
constexpr GAIN cGRMeterMinimum = -6400;
constexpr GAIN cGRMeterOffset = 4608;
// The strip's meter scale, -30 dB to +18 dB, and the reduction shown: 0 to -20 dB.
constexpr int cScaleMinimum = -7680;
constexpr int cScaleMaximum = 4608;
constexpr int cGRSpan = -5120;
// What the gain-reduction meters follow: their processor's switch.
constexpr UWORD cCompressorSwitch = CompressorProtocol::P_ENABLED;
constexpr UWORD cGateSwitch = ParameterFamily::Base(GateProtocol::eEnable);
}

cChannelStripWithMeters::cChannelStripWithMeters(cChannel* channel, QString name, bool showTypePrefix,
                                                 cMeteringSourcesSlaveQObject* sources, int minimumWidth,
                                                 int meterWidth, QWidget* parent)
    : cChannelStripWidget(channel, false, false, showTypePrefix, true, Qt::Vertical, minimumWidth, parent, false)
    , mMeterWidth(meterWidth)
{
    Init(name, sources);
}

cChannelStripWithMeters::cChannelStripWithMeters(sChannelStripKey key, cChannelManager* channels, QString name,
                                                 bool showTypePrefix, cMeteringSourcesSlaveQObject* sources,
                                                 int minimumWidth, int meterWidth, QWidget* parent)
    : cChannelStripWidget(key, channels, false, false, showTypePrefix, true, Qt::Vertical, minimumWidth, parent, false)
    , mMeterWidth(meterWidth)
{
    Init(name, sources);
}

QString cChannelStripWithMeters::DriverName(const QString& prefix, const QString& keyText, const char* meter)
{
    QString keys = keyText;
    keys.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString name = QStringLiteral("%1 %2 %3 ").arg(prefix, keys, QLatin1String(meter));
    if (name.toLocal8Bit().size() > cLongestDriverName)
    {
        KV_ERR("Meter driver name \"%s\" is longer than %d characters: no driver", name.toLocal8Bit().constData(),
               cLongestDriverName);
        return QString();
    }
    return name;
}

cMeterWidget* cChannelStripWithMeters::NewGRMeter(const QString& name, const char* meter,
                                                  cMeterWidgetDriverWrapper*& driver)
{
    auto* widget = new cMeterWidget(GetPanel());
    // Without its overlay before its pictures are fetched: fetched once.
    widget->DisableOverlay(true);
    widget->Init(cGRMeterMinimum, 0, cMeterWidget::METER_STYLE_GR, nullptr, cGRMeterOffset);
    const QString driverName = DriverName(name, GetKeyText(), meter);
    if (!driverName.isEmpty())
    {
        driver = new cMeterWidgetDriverWrapper(widget, driverName.toLocal8Bit().constData());
        driver->SetAttackAndDecayStep(32767, -32767);
    }
    return widget;
}

void cChannelStripWithMeters::Init(const QString& name, cMeteringSourcesSlaveQObject* sources)
{
    const double s = cScreenScaling::GetScalingFactor();
    if (HasChannel())
        mChannel = GetShownChannel();
    if (GetShownKey().mType == eChannelStripNone || !PanelLayout())
        return;
    auto* row = new QHBoxLayout();
    row->setSpacing(int(s));
    row->setContentsMargins(0, int(3 * s), 0, 0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (mChannel)
    {
        mMeters = new cStereoReadyMeterContainer(GetPanel());
        mMeters->setFixedWidth(mMeterWidth);
        row->addWidget(mMeters, 1);
        mMeters->Init(cMainMeterMinimum, cMainMeterMaximum);
        const QString mainName = DriverName(name, GetKeyText(), "Main Meter");
        if (!mainName.isEmpty())
        {
            mMainMeterDriver = new cStereoReadyMeterDriverWrapper(mMeters, mainName.toLocal8Bit().constData());
            mMainMeterDriver->SetStereo(mChannel->IsStereo());
        }
        if (mChannel->HasComp() || mChannel->HasGate())
        {
            auto* column = new QVBoxLayout();
            column->setSpacing(int(2 * s));
            column->setContentsMargins(0, int(5 * s), 0, 0);
            row->addLayout(column, 0);
            mGRSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            column->addItem(mGRSpacer);
            mCompGRMeter = NewGRMeter(name, "Comp GR Meter", mCompGRMeterDriver);
            mCompGRMeter->setMinimumSize(0, int(62 * s));
            mCompGRMeter->setFixedWidth(int(6 * s));
            column->addWidget(mCompGRMeter);
            column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
            if (mChannel->HasGate())
            {
                mGateGRMeter = NewGRMeter(name, "Gate GR Meter", mGateGRMeterDriver);
                mGateGRMeter->setFixedSize(qRound(6 * s), qRound(6 * s));
                column->addWidget(mGateGRMeter);
            }
            column->setStretch(2, 1);
        }
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(1, 1);
    PanelLayout()->insertLayout(0, row, 1);
    if (!mChannel)
        return;
    if (sources)
    {
        if (mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT)
            LinkMainMeter({sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::eInputMeters),
                           UBYTE(mChannel->GetChannelNumber())});
        else if (mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX)
            LinkMainMeter({sources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::eMixMeters),
                           UBYTE(mChannel->GetChannelNumber())});
        connect(sources, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
                &cChannelStripWithMeters::ChangeMeteringSourceType);
    }
    else
        LinkMainMeter(mChannel->GetMainMeterPoint());
    LinkGRMeters();
}

void cChannelStripWithMeters::LinkMainMeter(sMeterPoint point)
{
    if (mMainMeterDriver)
        cGUIMeteringUtility::LinkToMeteringRepeater(*mMainMeterDriver, point);
}

void cChannelStripWithMeters::UnlinkMainMeter()
{
    if (mMainMeterDriver)
        mMainMeterDriver->UnlinkMeters();
}

void cChannelStripWithMeters::LinkGRMeters()
{
    if (!mChannel)
        return;
    const char* repeater = cGUIMeteringUtility::cMeteringRepeaterName;
    if (mCompGRMeterDriver)
    {
        mCompGRMeterDriver->Link(
            ParameterLink::AtMethod(repeater, cMeteringUtility::GetParamPoint(mChannel->GetCompGRMeterPoint())), 0);
        if (const char* compressor = mChannel->GetCompIntermediateName())
            ParameterLink::Make(
                {{ParameterLink::AtMethod(compressor, cCompressorSwitch),
                  ParameterLink::AtMethod(mCompGRMeterDriver->GetObjectName(), M_METER_DISPLAY_STATE_TOGGLE), false,
                  ParameterLink::cSync}},
                ParameterLink::cLink);
    }
    if (mGateGRMeterDriver)
    {
        mGateGRMeterDriver->Link(
            ParameterLink::AtMethod(repeater, cMeteringUtility::GetParamPoint(mChannel->GetGateGRMeterPoint())), 0);
        if (const char* gate = mChannel->GetGateIntermediateName())
            ParameterLink::Make(
                {{ParameterLink::AtMethod(gate, cGateSwitch),
                  ParameterLink::AtMethod(mGateGRMeterDriver->GetObjectName(), M_METER_DISPLAY_STATE_TOGGLE), false,
                  ParameterLink::cSync}},
                ParameterLink::cLink);
    }
}

void cChannelStripWithMeters::ChangeMeteringSourceType(eMeterType NewSourcePoint,
                                                       cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    if (!mChannel)
        return;
    const bool input = mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT &&
                       MeterLocation == cMeteringSourcesSlaveQObject::eInputMeters;
    const bool mix = mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX &&
                     MeterLocation == cMeteringSourcesSlaveQObject::eMixMeters;
    if (!input && !mix)
        return;
    UnlinkMainMeter();
    LinkMainMeter({NewSourcePoint, UBYTE(mChannel->GetChannelNumber())});
}

void cChannelStripWithMeters::SetDynamicName(QString name, UBYTE index)
{
    if (mMeters)
        mMeters->SetDynamicNames(name + QStringLiteral("LeftMeter"), name + QStringLiteral("RightMeter"), index);
    if (mCompGRMeter)
        mCompGRMeter->SetDynamicName(name + QStringLiteral("CompGRMeter"), index);
    if (mGateGRMeter)
        mGateGRMeter->SetDynamicName(name + QStringLiteral("GateGRMeter"), index);
    cChannelStripWidget::SetDynamicName(name, index);
}

QSize cChannelStripWithMeters::minimumSizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(int(27 * s), int(200 * s));
}

QSize cChannelStripWithMeters::sizeHint() const
{
    return minimumSizeHint();
}

void cChannelStripWithMeters::resizeEvent(QResizeEvent* event)
{
    cChannelStripWidget::resizeEvent(event);
    // The gain-reduction column follows the height alone.
    if (!mGRSpacer || !mCompGRMeter || event->oldSize().height() == height())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int span = UWORD(int(height() - 98 * s));
    const int zero = cScaleUtility::GetHeightFromGain(0, cScaleMinimum, cScaleMaximum, span);
    const int reduced = cScaleUtility::GetHeightFromGain(cGRSpan, cScaleMinimum, cScaleMaximum, span);
    mGRSpacer->changeSize(0, int(span - zero - 6 * s), QSizePolicy::Minimum, QSizePolicy::Minimum);
    mCompGRMeter->setFixedHeight(int(zero - reduced + 2 * s));
    if (QLayout* body = PanelLayout())
        body->invalidate();
}
