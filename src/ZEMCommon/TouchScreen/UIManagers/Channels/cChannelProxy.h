#pragma once

// One stable object per channel strip of the mixer configuration, for views
// that build their rows once (the scene-safes models): a proxy stands for a
// strip key and follows whichever channel holds that key now, passing on its
// name and its receive-point updates. A proxy list holds the proxies of one
// strip type, as many as the configuration has, and keeps each proxy while
// its index stays in use; the proxy manager holds one list per strip type.
//
// Threads: built and reconfigured on the GUI thread; new proxies live on the
// application object's thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class cChannel;
class cChannelManager;
class cSocket;

class cChannelProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)

public:
    cChannelProxy(sChannelStripKey key, cChannelManager* channels, const sMixerConfigurationSettings& mixer,
                  QObject* parent = nullptr);
    ~cChannelProxy() override;
    cChannelProxy(const cChannelProxy&) = delete;
    cChannelProxy& operator=(const cChannelProxy&) = delete;

    sChannelStripKey GetKey() const { return mKey; }
    // The channel that holds the key now, or null.
    cChannel* GetChannel() const { return mChannel; }
    // The channel's name; empty without a channel.
    QString name() const;
    bool IsValid() const;
    bool IsLeftHandSide() const;
    bool IsStereo() const;
    cSocket* GetPreampSocket() const;
    cChannel* GetPairedChannel() const;
    // 0 without a channel.
    UBYTE GetMixOutputNumber() const;
    // The key's type and number (from 0), not the user's name: "Input 0".
    // Without a channel, the type's name from the channel type table.
    QString GetConsistentUniqueName() const;
    bool IsConsistent() const;

public slots:
    void MixerConfigChanged(sMixerConfigurationSettings MixerConfig);

signals:
    void nameChanged(QString Name);
    void ReceivePointUpdated();

private:
    void Disconnect();

    const sChannelStripKey mKey;
    cChannelManager* const mChannels;
    cChannel* mChannel = nullptr;
    // What the proxy listens to now: the channel's name and receive points,
    // and a stereo mix's partner's receive points.
    std::array<QMetaObject::Connection, 3> mConnections;
};

class cChannelProxyList
{
public:
    cChannelProxyList(eChannelStripType type, int size, cChannelManager* channels,
                      const sMixerConfigurationSettings& mixer);
    ~cChannelProxyList();
    cChannelProxyList(const cChannelProxyList&) = delete;
    cChannelProxyList& operator=(const cChannelProxyList&) = delete;

    void MixerConfigChanged(const sMixerConfigurationSettings& mixer);

    using tConstIterator = std::vector<cChannelProxy*>::const_iterator;
    tConstIterator constBegin() const { return mProxies.cbegin(); }
    tConstIterator constEnd() const { return mProxies.cbegin() + mCount; }
    eChannelStripType GetType() const { return mType; }
    int GetSize() const { return int(mProxies.size()); }
    int GetCount() const { return mCount; }
    // Null beyond the count.
    cChannelProxy* GetProxy(int index) const;

private:
    const eChannelStripType mType;
    cChannelManager* const mChannels;
    int mCount = 0;
    std::vector<cChannelProxy*> mProxies;
};

class cChannelProxyManager
{
public:
    static constexpr int cNumberOfLists = 14;

    cChannelProxyManager(cChannelManager* channels, const sMixerConfigurationSettings& mixer);
    virtual ~cChannelProxyManager();
    cChannelProxyManager(const cChannelProxyManager&) = delete;
    cChannelProxyManager& operator=(const cChannelProxyManager&) = delete;

    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer);
    // The list of the strip type; the empty list for a type without one.
    const cChannelProxyList& GetProxies(eChannelStripType type) const;
    const cChannelProxyList& GetProxiesInternal(eChannelStripType type) const { return GetProxies(type); }

private:
    std::vector<cChannelProxyList*> mLists;
};
