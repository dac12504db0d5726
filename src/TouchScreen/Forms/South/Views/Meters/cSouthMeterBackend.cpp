/*
 * Builds the drivers of one meter strip and links them to the sources of the channel it meters.
 * The constructor picks that channel, creates the drivers under names made from view and position,
 * and calls Link, which hands over to one method for each meter or dynamics section. The meter
 * points and the repeater's name come from the display, so the display must have them set before
 * it creates a strip. Unregister takes the network objects away while the drivers live on, and the
 * destructor deletes the drivers. The proxy at the end filters a list of such strips by their
 * "hidden" role.
 */
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterBackend.h"

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

namespace
{
constexpr GAIN cMeterBottom = GAIN(0xD000);
constexpr GAIN cGRMeterBottom = GAIN(0xE700);
constexpr GAIN cAttackStep = 0x7FFF;
constexpr GAIN cMeterDecayStep = GAIN(0xFD00);
constexpr GAIN cGRDecayStep = -32767;

// pattern with "%1" the view, "%2" the strip's position.
QByteArray DriverName(const char* pattern, int view, int position)
{
    // For view 1 and position 3, "meter_view_%1_meter_%2" becomes "meter_view_1_meter_3". Strips
    // of one view therefore need different positions, or their objects would share a name.
    return QString::fromLatin1(pattern).arg(view).arg(position).toLocal8Bit();
}

// The meter point of a strip's main meter for a channel of the strip's type;
// eMeterNone when that type has none.
sMeterPoint MainPoint(const cChannel& channel, eMeterType inputPoint, eMeterType mixPoint, bool right)
{
    // Inputs and mixes use the point type chosen on the display, combined with their own channel
    // number; other strips bring a complete point of their own.
    const eChannelStripType type = channel.GetChannelStripType();
    if (type == eChannelStripInput)
        return {inputPoint, UBYTE(channel.GetChannelNumber())};
    if (ChannelTypes::IsMixStrip(type))
        return {mixPoint, UBYTE(channel.GetChannelNumber())};
    // Any other strip has its own main meter: both sides of a stereo type,
    // only the left of a mono one.
    if (ChannelTypes::Find(type) && (ChannelTypes::IsStereo(type) || !right))
        return channel.GetMainMeterPoint();
    return {};
}

void LinkMeter(sMeterPoint point, const std::string& repeater, cQtSignalSlotMeterDriver* driver, UWORD parameter,
               UBYTE remove)
{
    // Method 0 stands for "nothing to link": it results from an empty point and is treated the
    // same when the lookup returns it.
    const UWORD method = point.mType == eMeterNone ? 0 : cMeteringUtility::GetParamPoint(point);
    if (method == 0 || !driver)
        return;
    // The local keeps the bytes alive while constData() is used in the call below.
    const QByteArray name = driver->netObjectName().toLocal8Bit();
    ParameterLink::Make({{ParameterLink::AtMethod(repeater, method),
                          ParameterLink::AtMethod(name.constData(), parameter), false, ParameterLink::cNoSync}},
                        remove);
}
}

cSouthMeterBackend::cSouthMeterBackend(cChannel* channel, int position, cSouthMeterDisplay* display)
    : QObject(display)
    , mChannel(channel)
    , mDisplay(display)
{
    // The right-hand side of a stereo pair is metered through its left partner, so either side
    // gives the same strip. With channels 5 and 6 paired, a strip made for 6 has mChannel 6 and
    // mMetered 5. A right-hand channel without a partner is metered as itself.
    mMetered = channel;
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        mMetered = channel->GetPairedChannel();
    const int view = display ? display->ViewIndex() : 0;
    // Both main drivers are made even for a mono channel or no channel at all; Link decides
    // whether the right one gets a source.
    mLeftMeter = new cQtSignalSlotMeterDriver(DriverName("meter_view_%1_meter_%2", view, position).constData(),
                                              cMeterBottom, 0, cAttackStep, cMeterDecayStep, false, nullptr);
    mRightMeter = new cQtSignalSlotMeterDriver(DriverName("stereo_meter_view_%1_meter_%2", view, position).constData(),
                                               cMeterBottom, 0, cAttackStep, cMeterDecayStep, false, nullptr);
    // True for a mono channel or a left-hand side. An unpaired right-hand side gets no dynamics
    // drivers, and their pointers stay null.
    const bool leftHand = mMetered && (!mMetered->IsStereo() || mMetered->IsLeftHandSide());
    if (leftHand && mMetered->HasComp())
    {
        mCompGRMeter =
            new cQtSignalSlotMeterDriver(DriverName("meterCompGR_view_%1_meter_%2", view, position).constData(),
                                         cGRMeterBottom, 0, cAttackStep, cGRDecayStep, true, this);
        mCompIn =
            new cQtSignalSlotSwitchDriver(DriverName("compIn_view_%1_meter_%2", view, position).constData(), 50, true);
    }
    if (leftHand && mMetered->HasGate())
    {
        mGateGRMeter =
            new cQtSignalSlotMeterDriver(DriverName("meterGateGR_view_%1_meter_%2", view, position).constData(),
                                         cGRMeterBottom, 0, cAttackStep, cGRDecayStep, true, this);
        mGateIn =
            new cQtSignalSlotSwitchDriver(DriverName("gateIn_view_%1_meter_%2", view, position).constData(), 50, true);
    }
    // With this as the context object, Qt drops the connection when the strip is destroyed, so the
    // lambda cannot run on a dead strip.
    if (mMetered)
        connect(mMetered, &cChannel::isHiddenFXChanged, this, [this] { Q_EMIT hiddenChanged(hidden()); });
    // Linking comes last because it needs the drivers and their object names; 0 makes the links.
    Link(0);
}

// No channel and no drivers are set here, so Link returns at once, Unregister finds nothing to
// destroy and hidden() stays false.
cSouthMeterBackend::cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent)
    : QObject(parent)
    , mSpacer(spacer)
{
    if (spacer)
        spacer->setParent(this);
}

cSouthMeterBackend::~cSouthMeterBackend()
{
    // Pointers of drivers that were not made are null, and deleting null does nothing.
    delete mLeftMeter;
    delete mRightMeter;
    delete mCompGRMeter;
    delete mCompIn;
    delete mGateGRMeter;
    delete mGateIn;
}

QObject* cSouthMeterBackend::unwrap() const
{
    if (mSpacer)
        return mSpacer;
    // This is the channel the strip was made for, which differs from mMetered for a paired
    // right-hand side.
    return mChannel;
}

bool cSouthMeterBackend::hidden() const
{
    return mMetered && mMetered->isHiddenFX();
}

void cSouthMeterBackend::Link(UBYTE remove)
{
    if (!mMetered || mMetered->GetChannelStripType() == eChannelStripNone)
        return;
    LinkLeftMeter(remove);
    if (mMetered->IsStereo() && mMetered->IsLeftHandSide())
        LinkRightMeter(remove);
    // The drivers of a section are made together, so a strip without a compressor or gate skips it
    // here.
    if (mCompGRMeter && mCompIn)
        LinkComp(remove);
    if (mGateGRMeter && mGateIn)
        LinkGate(remove);
}

// A strip type without a main meter point is traced and left unlinked; the right meter has no such
// trace.
void cSouthMeterBackend::LinkLeftMeter(UBYTE remove)
{
    if (!mMetered || !mDisplay)
        return;
    const sMeterPoint point = MainPoint(*mMetered, mDisplay->InputMeterPoint(), mDisplay->MixMeterPoint(), false);
    if (point.mType == eMeterNone)
    {
        KV_ERR("Meter point for this channel strip type not yet linked");
        return;
    }
    LinkMeter(point, mDisplay->GetRepeaterName(), mLeftMeter, M_METER_VALUE_NO_BALLISTICS, remove);
}

void cSouthMeterBackend::LinkRightMeter(UBYTE remove)
{
    // Since mMetered is the left side when Link gets here, its partner supplies the right bar.
    const cChannel* right = mMetered ? mMetered->GetPairedChannel() : nullptr;
    if (!right || !mDisplay)
        return;
    LinkMeter(MainPoint(*right, mDisplay->InputMeterPoint(), mDisplay->MixMeterPoint(), true),
              mDisplay->GetRepeaterName(), mRightMeter, M_METER_VALUE_NO_BALLISTICS, remove);
}

// Needs mCompIn, which Link tests before the call. The gain reduction meter is linked for input
// and mix strips only, the in switch for each type.
void cSouthMeterBackend::LinkComp(UBYTE remove)
{
    if (!mMetered || !mDisplay)
        return;
    const eChannelStripType type = mMetered->GetChannelStripType();
    if (type == eChannelStripInput || ChannelTypes::IsMixStrip(type))
        LinkMeter(mMetered->GetCompGRMeterPoint(), mDisplay->GetRepeaterName(), mCompGRMeter, M_METER_VALUE, remove);
    mCompIn->Link(ParameterLink::AtMethod(mMetered->GetCompIntermediateName(), CompressorProtocol::P_ENABLED), remove,
                  1);
}

// Needs mGateIn, which Link tests before the call. Unlike LinkComp, it links the gain reduction
// meter without looking at the strip type.
void cSouthMeterBackend::LinkGate(UBYTE remove)
{
    if (!mMetered || !mDisplay)
        return;
    LinkMeter(mMetered->GetGateGRMeterPoint(), mDisplay->GetRepeaterName(), mGateGRMeter, M_METER_VALUE, remove);
    mGateIn->Link(
        ParameterLink::AtMethod(mMetered->GetGateIntermediateName(), ParameterFamily::Base(GateProtocol::eEnable)),
        remove, 1);
}

// Keeping the drivers matters because QML may still hold pointers to them through the constant
// properties, while their network objects have to go at once.
void cSouthMeterBackend::Unregister()
{
    for (cQtSignalSlotMeterDriver* meter : {mLeftMeter, mRightMeter, mCompGRMeter, mGateGRMeter})
        if (meter)
            meter->DestroyDriver();
    for (cQtSignalSlotSwitchDriver* state : {mCompIn, mGateIn})
        if (state)
            state->DestroyDriver();
}

cSouthFXProxy::cSouthFXProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // rowCount() has no change signal of its own, so each way the number of rows can change is
    // passed on; otherwise a QML binding to count would go stale.
    connect(this, &QSortFilterProxyModel::rowsInserted, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QSortFilterProxyModel::rowsRemoved, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QSortFilterProxyModel::modelReset, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QSortFilterProxyModel::layoutChanged, this, &cSouthFXProxy::rowCountChanged);
}

bool cSouthFXProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The cast also gives null when no source model is set, and then no row passes.
    const auto* model = qobject_cast<const QQmlObjectListModelBase*>(sourceModel());
    if (!model)
        return false;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // An invalid value means the role or its data is missing. It has to be tested separately,
    // because an empty QVariant converts to false and would pass as "not hidden".
    const QVariant value = model->data(index, model->roleForName(QByteArrayLiteral("hidden")));
    return value.isValid() && !value.toBool();
}
