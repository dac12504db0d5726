/*
 * Turns a configured meter bank, or a custom layout, into a list of cSouthMeterBackend strips for
 * a QML page, with a proxy over the list that leaves out hidden strips. Configuration signals lead
 * to Reconfigure, which waits for the builder to be idle before BuildChannelObjectList replaces
 * the strips. Each build stores the meter points first, clears the old strips, then appends new
 * ones, since a strip links itself with those points while it is constructed. mBuilding is set
 * from the request until the build ends, so only one wait is pending at a time.
 */
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QQmlContext>

cSouthMeterDisplay::cSouthMeterDisplay(const cTouchScreenServices& services, int view,
                                       const cSouthMeterConfigData* config, const std::string& surfacePrefix,
                                       QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , cSouthConfigurable(config)
    , mServices(services)
    , mViewIndex(view)
    , mRepeater(UnitObjectName::Join(surfacePrefix, MeteringRepeaterProtocol::cName))
    , mIdleWait(new cBuilderIdleWait(this))
{
    setObjectName(QStringLiteral("SouthMeterDisplay"));
    // BuildChannelObjectList clears mBuilding itself, so the path without a meter configuration
    // clears it here; while it is set, RebuildChannelObjectList returns at once.
    if (const cSouthMeterConfigData* meter = MeterConfig())
        BuildChannelObjectList(meter->GetBank(), meter->GetInputMeterPoint(), meter->GetMixMeterPoint());
    else
        mBuilding = false;
    // Covers the paths on which no list was created; lists already made are kept.
    EnsureLists();
    // The property has to be in the context before setSource loads the page, or the first
    // evaluation of its bindings would not find "_parent".
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthMeterBank.qml")));
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cSouthMeterDisplay::InputConfigChanged, Qt::UniqueConnection);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cSouthMeterDisplay::MixerConfigChanged, Qt::UniqueConnection);
    }
    // Drawn over what lies behind it: the bank leaves the screen's
    // background showing where it has no strips.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

cSouthMeterDisplay::~cSouthMeterDisplay()
{
    // The base class, with the QML page, is destroyed after this body, so the page must not keep
    // reaching for a display that is already partly gone.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    if (mStrips)
    {
        // The network objects go first, while strips and drivers are still whole.
        for (cSouthMeterBackend* strip : mStrips->toList())
            strip->Unregister();
        mStrips->clear();
    }
}

// Null both when there is no configuration and when it belongs to another kind of view, so callers
// have to test the result.
const cSouthMeterConfigData* cSouthMeterDisplay::MeterConfig() const
{
    return dynamic_cast<const cSouthMeterConfigData*>(GetConfig());
}

void cSouthMeterDisplay::EnsureLists()
{
    // The list object is created once and then reused, so the proxy's source stays the same
    // through later rebuilds.
    if (!mStrips)
        mStrips = new QQmlObjectListModel<cSouthMeterBackend>(this);
    if (!mProxy)
    {
        mProxy = new cSouthFXProxy(this);
        mProxy->setSourceModel(mStrips);
    }
}

// Gives an empty list for a missing channel manager and for banks without a fixed set of channels,
// such as the user banks.
QList<cChannel*> cSouthMeterDisplay::ChannelsOfBank(const cTouchScreenServices& services, eSouthMeterBank bank)
{
    iUIChannels* channelModel = services.GetChannels();
    const cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    if (!channels)
        return {};
    switch (bank)
    {
    case eSouthMeterBankInputs:
        return channels->GetVisibleInputChannels();
    case eSouthMeterBankFX:
    {
        QList<cChannel*> list;
        const QList<cChannel*> sends = channels->GetVisibleFXSendChannels();
        // Two passes put mono sends before stereo ones and keep the order within each type: stereo
        // 1, mono 2, stereo 3 becomes mono 2, stereo 1, stereo 3. The returns follow.
        for (eChannelStripType type : {eChannelStripMonoFXSend, eChannelStripStereoFXSend})
            for (cChannel* send : sends)
                if (send && send->GetChannelStripType() == type)
                    list.append(send);
        return list + channels->GetVisibleFXReturnChannels();
    }
    case eSouthMeterBankMixes:
    {
        // FX sends have their place in the FX bank, so both of their types go through the filter
        // here.
        QList<cChannel*> list = channels->GetVisibleMixOutputChannels();
        channels->FilterChannelsByType(list, eChannelStripMonoFXSend);
        channels->FilterChannelsByType(list, eChannelStripStereoFXSend);
        return list;
    }
    default:
        return {};
    }
}

void cSouthMeterDisplay::BuildChannelObjectList(int bank, int inputPoint, int mixPoint)
{
    const iUIMixModel* mix = mServices.GetMixModel();
    // User banks take their layout from the custom metering client, with eSouthMeterBankUser1 as
    // layout 0. A bank outside both ranges creates nothing and leaves the present strips alone.
    if (bank >= eSouthMeterBankUser1 && bank <= eSouthMeterBankUser4)
    {
        cCustomMeteringManagerClient* custom = mix ? mix->GetCustomMeteringManagerClient() : nullptr;
        if (custom)
        {
            // This runs again on each build of a user bank. Without the unique connection, every
            // rebuild would add another call of the slot for each change.
            connect(custom, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cSouthMeterDisplay::CustomMeterBankChanged, Qt::UniqueConnection);
            CreateChannelList(custom->GetLayout(UBYTE(bank - eSouthMeterBankUser1)), eMeterType(inputPoint),
                              eMeterType(mixPoint));
        }
        else
            CreateChannelList(tLayout(), eMeterType(inputPoint), eMeterType(mixPoint));
    }
    else if (bank >= eSouthMeterBankInputs && bank <= eSouthMeterBankMixes)
        CreateChannelList(ChannelsOfBank(mServices, eSouthMeterBank(bank)), eMeterType(inputPoint),
                          eMeterType(mixPoint));
    mBuilding = false;
}

void cSouthMeterDisplay::CreateChannelList(const QList<cChannel*>& channels, eMeterType inputPoint, eMeterType mixPoint)
{
    // The points must be stored before the loop, because each new strip reads them from the
    // display while linking.
    setInputMeterPoint(inputPoint);
    setMixMeterPoint(mixPoint);
    if (mStrips)
        ClearChannelList();
    EnsureLists();
    // The count before the append is the strip's position and part of its drivers' names. Null
    // channels leave no gap: for channel, null, channel the positions are 0 and 1.
    for (cChannel* channel : channels)
        if (channel)
            mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
}

void cSouthMeterDisplay::CreateChannelList(const tLayout& layout, eMeterType inputPoint, eMeterType mixPoint)
{
    setInputMeterPoint(inputPoint);
    setMixMeterPoint(mixPoint);
    if (mStrips)
        ClearChannelList();
    EnsureLists();
    iUIChannels* channelModel = mServices.GetChannels();
    const cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    // Counts every entry, including those skipped below, just as built does, so the traced number
    // of left-out entries matches the loop.
    int keys = 0;
    for (const QList<sChannelStripKey>& row : layout)
        keys += row.size();
    if (keys > cMaxLayoutStrips)
        KV_ERR("Custom meter layout of %d strips: the %d after the first %d are left out", keys,
               keys - cMaxLayoutStrips, cMaxLayoutStrips);
    int built = 0;
    for (const QList<sChannelStripKey>& row : layout)
    {
        for (const sChannelStripKey& key : row)
        {
            if (built == cMaxLayoutStrips)
                return;
            ++built;
            // Such an entry gives neither strip nor spacer, yet it still uses up one place of the
            // limit.
            if (key.mType > eChannelStripMIDI)
                continue;
            // A key that finds no valid channel becomes a spacer one strip wide, which keeps the
            // following strips in their places.
            cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
            if (channel && channel->IsValid())
                mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
            else
                mStrips->append(new cSouthMeterBackend(new cChannelSpacerObject(1.0), this));
        }
    }
}

void cSouthMeterDisplay::ClearChannelList()
{
    if (!mStrips)
        return;
    // The copy is needed because the model is emptied before the strips are scheduled for
    // deletion.
    const QList<cSouthMeterBackend*> strips = mStrips->toList();
    // The old strips live on until the event loop deletes them, while new strips of the same view
    // may reuse names such as "meter_view_0_meter_0" straight away. Destroying the network objects
    // now frees those names.
    for (cSouthMeterBackend* strip : strips)
        strip->Unregister();
    mStrips->clear();
    // Later, once QML has let go of the rows.
    for (cSouthMeterBackend* strip : strips)
        strip->deleteLater();
}

// The bank and points are captured by value and used when the wait ends. The callback ignores its
// flag, so the build runs whatever the wait reports.
void cSouthMeterDisplay::RebuildChannelObjectList(eSouthMeterBank bank, eMeterType inputPoint, eMeterType mixPoint)
{
    if (mBuilding)
        return;
    mBuilding = true;
    // The builder may still hold links naming the old strips' objects: the
    // old strips go, and the new ones come, once it has worked them off.
    mIdleWait->Request("south meter bank", cBuilderWaitLimitMs, [this, bank, inputPoint, mixPoint](bool) {
        BuildChannelObjectList(bank, inputPoint, mixPoint);
    });
}

void cSouthMeterDisplay::SetChannels(int view, const tLayout& layout)
{
    // The view index is part of the driver names, so it has to change before any strip is made.
    // The meter points stay as last set.
    mViewIndex = view;
    ClearChannelList();
    EnsureLists();
    iUIChannels* channelModel = mServices.GetChannels();
    const cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    for (const QList<sChannelStripKey>& row : layout)
        for (const sChannelStripKey& key : row)
        {
            cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
            if (channel)
                mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
            else
                mStrips->append(new cSouthMeterBackend(new cChannelSpacerObject(1.0), this));
        }
}

void cSouthMeterDisplay::RebuildChannelObjectList(const tLayout& layout)
{
    // Moving to the next view index gives the new drivers fresh names: after view 2, the first
    // strip uses "meter_view_3_meter_0" instead of "meter_view_2_meter_0".
    SetChannels(mViewIndex + 1, layout);
}

void cSouthMeterDisplay::Reconfigure()
{
    const cSouthMeterConfigData* meter = MeterConfig();
    if (!meter)
    {
        KV_ERR("Unexpected data type");
        return;
    }
    RebuildChannelObjectList(meter->GetBank(), meter->GetInputMeterPoint(), meter->GetMixMeterPoint());
}

void cSouthMeterDisplay::InputConfigChanged()
{
    const cSouthMeterConfigData* meter = MeterConfig();
    if (meter && meter->ContainsInputs())
        Reconfigure();
}

void cSouthMeterDisplay::MixerConfigChanged()
{
    const cSouthMeterConfigData* meter = MeterConfig();
    // Every bank except the pure input bank may hold mixer channels, user banks included, so all
    // of those rebuild.
    if (meter && meter->GetBank() != eSouthMeterBankInputs)
        Reconfigure();
}

// The index counts from the first user bank, so 0 matches eSouthMeterBankUser1. Changes to a
// layout not on show are ignored, and the layout passed in is unused because the rebuild fetches
// it again.
void cSouthMeterDisplay::CustomMeterBankChanged(QList<QList<sChannelStripKey>>, UBYTE index)
{
    const cSouthMeterConfigData* meter = MeterConfig();
    if (meter && meter->GetBank() == eSouthMeterBankUser1 + index)
        Reconfigure();
}

void cSouthMeterDisplay::setInputMeterPoint(eMeterType point)
{
    // An unchanged point emits nothing, so a rebuild with the same settings does not disturb
    // listeners.
    if (point == mInputMeterPoint)
        return;
    mInputMeterPoint = point;
    Q_EMIT InputMeterPointChanged(point);
}

void cSouthMeterDisplay::setMixMeterPoint(eMeterType point)
{
    if (point == mMixMeterPoint)
        return;
    mMixMeterPoint = point;
    Q_EMIT MixMeterPointChanged(point);
}

// The signal carries no value; it is emitted on showing and on hiding alike, and a listener has to
// read the visibility itself.
void cSouthMeterDisplay::showEvent(QShowEvent* event)
{
    Q_EMIT quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cSouthMeterDisplay::hideEvent(QHideEvent* event)
{
    Q_EMIT quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
