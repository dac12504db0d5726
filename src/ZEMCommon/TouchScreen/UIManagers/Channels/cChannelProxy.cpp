/*
 * Gives user interface code objects that stay bound to a strip key while the channel behind that
 * key changes with the mixer configuration. A new configuration goes from the manager to its lists
 * and from each list to its proxies, which look up their channel again and move their signal
 * connections to it. The lists also create and delete proxies, so that there is one for each strip
 * of their type up to a fixed size. Getters forward to the current channel and give an empty
 * answer when there is none.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"

#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QThread>

namespace
{
// The strip type of no channel: its list stays empty.
constexpr eChannelStripType cNoProxyType = eChannelStripType(9);
} // namespace

// ---------------------------------------------------------------------------
// cChannelProxy

cChannelProxy::cChannelProxy(sChannelStripKey key, cChannelManager* channels, const sMixerConfigurationSettings& mixer,
                             QObject* parent)
    : QObject(parent)
    , mKey(key)
    , mChannels(channels)
{
    // Takes the first channel by the same path as later changes. Signals emitted during this call
    // reach nobody, since no receiver can be connected yet, so a new user has to read name()
    // itself.
    MixerConfigChanged(mixer);
}

cChannelProxy::~cChannelProxy()
{
    Disconnect();
}

void cChannelProxy::Disconnect()
{
    // The handles are not reset. Disconnecting one that was never made or is already gone does
    // nothing and returns false, so this can run repeatedly.
    for (QMetaObject::Connection& connection : mConnections)
        disconnect(connection);
}

void cChannelProxy::MixerConfigChanged(sMixerConfigurationSettings MixerConfig)
{
    // Uses the configuration passed in, not the lookup that reads the engine's own, so all proxies
    // of one change work from the same record.
    cChannel* channel = mChannels ? mChannels->GetChannel(mKey, MixerConfig) : nullptr;
    // A main follows its strip number only.
    if (channel && mKey.mType == eChannelStripMain && channel->GetChannelStripTypeNumber() != mKey.mNumber)
        channel = nullptr;
    // With the same channel as before, the connections stay and no signal is emitted; changes
    // within the channel arrive through its own signals.
    if (channel == mChannel)
        return;
    // Every connection made to the former channel and its partner goes,
    // whatever their stereo state is now.
    Disconnect();
    mChannel = channel;
    // Losing the channel emits no signal. From here on the getters give their empty answers.
    if (!channel)
        return;
    // By method (see MethodConnections): a program holds a proxy for every
    // routing row and strip.
    static const QMetaMethod channelName = QMetaMethod::fromSignal(QOverload<QString>::of(&cChannel::NameChanged));
    // The channel's signal carries a cChannel* that the proxy's own signal does not take; Qt
    // allows a receiver with fewer arguments.
    static const QMetaMethod channelPoint =
        QMetaMethod::fromSignal(QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated));
    static const QMetaMethod ownName = QMetaMethod::fromSignal(&cChannelProxy::nameChanged);
    static const QMetaMethod ownPoint = QMetaMethod::fromSignal(&cChannelProxy::ReceivePointUpdated);
    mConnections[0] = connect(channel, channelName, this, ownName);
    emit nameChanged(channel->GetName());
    mConnections[1] = connect(channel, channelPoint, this, ownPoint, Qt::UniqueConnection);
    cChannel* partner = channel->GetPairedChannel();
    // A mix also relays its partner's receive point updates. There is no stereo test, so the
    // connection still fits when the pair turns stereo or mono while this channel stays.
    if (channel->GetChannelType() == cChannel::CHANNEL_TYPE_MIX && partner)
        mConnections[2] = connect(partner, channelPoint, this, ownPoint, Qt::UniqueConnection);
    emit ReceivePointUpdated();
}

QString cChannelProxy::name() const
{
    return mChannel ? mChannel->GetName() : QString();
}

bool cChannelProxy::IsValid() const
{
    return mChannel && mChannel->IsValid();
}

bool cChannelProxy::IsLeftHandSide() const
{
    return mChannel && mChannel->IsLeftHandSide();
}

bool cChannelProxy::IsStereo() const
{
    return mChannel && mChannel->IsStereo();
}

cSocket* cChannelProxy::GetPreampSocket() const
{
    return mChannel ? mChannel->GetPreampSocket() : nullptr;
}

cChannel* cChannelProxy::GetPairedChannel() const
{
    // Mono channels can have a partner too, since channels are paired by position and not by
    // stereo state. Ask IsStereo before treating the two as one strip.
    return mChannel ? mChannel->GetPairedChannel() : nullptr;
}

UBYTE cChannelProxy::GetMixOutputNumber() const
{
    return mChannel ? mChannel->GetMixOutputNumber() : 0;
}

// The number always comes from the key, so the text keeps it even with no channel: input key 4
// gives "Input 4". Only the type part has a fallback, the type table's name, and it stays empty
// for a type without a row.
QString cChannelProxy::GetConsistentUniqueName() const
{
    QString type;
    if (mChannel)
        type = mChannel->GetChannelType() == cChannel::CHANNEL_TYPE_INPUT ? QStringLiteral("Input")
                                                                          : mChannel->GetChannelTypeName();
    else if (const ChannelTypes::sChannelType* row = ChannelTypes::Find(mKey.mType))
        type = QString::fromLatin1(row->mName);
    return QStringLiteral("%1 %2").arg(type).arg(int(mKey.mNumber));
}

// A proxy without a channel counts as consistent. The result is false when the channel now reports
// another key than the one this proxy was made for.
bool cChannelProxy::IsConsistent() const
{
    return !mChannel || mChannel->GetChannelStripKey() == mKey;
}

// ---------------------------------------------------------------------------
// cChannelProxyList

cChannelProxyList::cChannelProxyList(eChannelStripType type, int size, cChannelManager* channels,
                                     const sMixerConfigurationSettings& mixer)
    : mType(type)
    , mChannels(channels)
    , mProxies(std::size_t(size > 0 ? size : 0), nullptr)
{
    // The vector already has its final length, with null in each slot; this call creates the
    // proxies the configuration needs. A negative size is treated as 0.
    MixerConfigChanged(mixer);
}

cChannelProxyList::~cChannelProxyList()
{
    for (cChannelProxy*& proxy : mProxies)
    {
        delete proxy;
        proxy = nullptr;
    }
}

cChannelProxy* cChannelProxyList::GetProxy(int index) const
{
    // Bounded by the proxies in use, not by the list's size, so slots that are still null are
    // refused as well.
    return index >= 0 && index < mCount ? mProxies[std::size_t(index)] : nullptr;
}

void cChannelProxyList::MixerConfigChanged(const sMixerConfigurationSettings& mixer)
{
    if (mType == cNoProxyType)
        return;
    // The configuration sizes the mix buses and the monitors; of every other
    // type there are always all its strips.
    const ChannelTypes::sChannelType* row = ChannelTypes::Find(mType);
    // A type without a row is sized by the configuration. That keeps the next line from reading
    // row->mCount through a null pointer.
    const bool configured = !row || ChannelTypes::IsMixBus(mType) || row->mBuses == ChannelTypes::eMonitorMixes;
    int wanted = configured ? mixer.GetNumberOfChannels(mType) : row->mCount;
    // The list's size bounds it (255 is a configuration's "no such type").
    if (wanted > GetSize())
        wanted = wanted == 255 ? 0 : GetSize();

    // Going from 8 to 12 strips updates 0 to 7 and creates 8 to 11; going back updates 0 to 7 and
    // deletes 8 to 11. Proxies that stay keep their address, so connections made to them survive.
    const int kept = wanted < mCount ? wanted : mCount;
    for (int i = 0; i < kept; ++i)
        mProxies[std::size_t(i)]->MixerConfigChanged(mixer);
    for (int i = mCount; i < wanted; ++i)
    {
        auto* proxy = new cChannelProxy(sChannelStripKey(mType, UBYTE(i)), mChannels, mixer);
        // Puts the proxy on the application's thread whichever thread applies the change. It was
        // created without a parent because Qt does not move an object that has one.
        if (QCoreApplication::instance())
            proxy->moveToThread(QCoreApplication::instance()->thread());
        mProxies[std::size_t(i)] = proxy;
    }
    for (int i = wanted; i < mCount; ++i)
    {
        // Deleted at once, so a pointer obtained from GetProxy for such an index must not be used
        // after the change.
        delete mProxies[std::size_t(i)];
        mProxies[std::size_t(i)] = nullptr;
    }
    // Set last, because the loops above need the old count to tell kept, new and surplus proxies
    // apart.
    mCount = wanted;
}

// ---------------------------------------------------------------------------
// cChannelProxyManager

namespace
{
struct sProxyListSize
{
    eChannelStripType mType;
    // The upper limit for the list, not the number of proxies it holds; that follows the
    // configuration or the type table.
    int mSize;
};
// The lists in order; the last, of no type, stays empty and answers for
// every type without a list of its own.
constexpr sProxyListSize cProxyLists[cChannelProxyManager::cNumberOfLists] = {
    {eChannelStripInput, 128},       {eChannelStripFXReturn, 32},
    {eChannelStripMonoGroup, 64},    {eChannelStripStereoGroup, 64},
    {eChannelStripMonoAux, 64},      {eChannelStripStereoAux, 64},
    {eChannelStripMonoFXSend, 16},   {eChannelStripStereoFXSend, 32},
    {eChannelStripMain, 6},          {eChannelStripMonoMatrix, 64},
    {eChannelStripStereoMatrix, 64}, {eChannelStripDCA, 24},
    {eChannelStripMIDI, 32},         {cNoProxyType, 0},
};
} // namespace

cChannelProxyManager::cChannelProxyManager(cChannelManager* channels, const sMixerConfigurationSettings& mixer)
{
    for (const sProxyListSize& list : cProxyLists)
        mLists.push_back(new cChannelProxyList(list.mType, list.mSize, channels, mixer));
}

cChannelProxyManager::~cChannelProxyManager()
{
    for (cChannelProxyList* list : mLists)
        delete list;
}

void cChannelProxyManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer)
{
    // Leaves out the last list, which has no type and never holds a proxy.
    for (int i = 0; i < cNumberOfLists - 1; ++i)
        mLists[std::size_t(i)]->MixerConfigChanged(mixer);
}

const cChannelProxyList& cChannelProxyManager::GetProxies(eChannelStripType type) const
{
    for (cChannelProxyList* list : mLists)
        if (list->GetType() == type)
            return *list;
    // Types without an entry, such as the wedge and the IEM, get the empty last list, so callers
    // always receive a valid reference. This relies on that entry staying last in the table.
    return *mLists.back();
}
