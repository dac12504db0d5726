/*
 * Decides whether a connecting peer is let in by comparing its IPv4 value with a list of trusted
 * addresses. IsPeerAllowed rebuilds that list on each call and hands it to the static IsAllowed,
 * which needs no lock. The mutex guards the expected peers and the accept-from-anywhere switch, so
 * setters and checks may run on different threads.
 */
#include "KVNet/QT/cPeerAddressPolicy.h"

#include "KVNet/QT/cMultiUnitFinder.h"

#include <QNetworkInterface>

bool cPeerAddressPolicy::ToIPv4(const QHostAddress& address, quint32* ipv4)
{
    bool ok = false;
    const quint32 value = address.toIPv4Address(&ok);
    if (ok && ipv4)
        *ipv4 = value;
    return ok;
}

void cPeerAddressPolicy::SetAcceptFromAnywhere(bool accept)
{
    QMutexLocker lock(&mMutex);
    mAcceptFromAnywhere = accept;
}

bool cPeerAddressPolicy::AcceptFromAnywhere() const
{
    QMutexLocker lock(&mMutex);
    return mAcceptFromAnywhere;
}

void cPeerAddressPolicy::ExpectPeer(const QHostAddress& address)
{
    quint32 ipv4 = 0;
    if (!ToIPv4(address, &ipv4))
        return;
    QMutexLocker lock(&mMutex);
    ++mExpected[ipv4];
}

void cPeerAddressPolicy::ForgetExpectedPeer(const QHostAddress& address)
{
    quint32 ipv4 = 0;
    if (!ToIPv4(address, &ipv4))
        return;
    QMutexLocker lock(&mMutex);
    auto it = mExpected.find(ipv4);
    // Attempts are counted per address: after two ExpectPeer calls the first forget leaves 1 and
    // the entry stays, the second reaches 0 and erases it.
    if (it != mExpected.end() && --it->second <= 0)
        mExpected.erase(it);
}

bool cPeerAddressPolicy::IsAllowed(const QHostAddress& peer, const QList<QHostAddress>& trusted)
{
    quint32 ipv4 = 0;
    if (!ToIPv4(peer, &ipv4))
        return false;
    // The top byte decides: 0x7F000001 >> 24 is 127, so the whole 127 block counts as loopback.
    if ((ipv4 >> 24) == 127)
        return true;
    for (const QHostAddress& address : trusted)
    {
        quint32 other = 0;
        if (ToIPv4(address, &other) && other == ipv4)
            return true;
    }
    return false;
}

bool cPeerAddressPolicy::IsPeerAllowed(const QHostAddress& peer) const
{
    QList<QHostAddress> trusted = QNetworkInterface::allAddresses();
    {
        // The lock ends with this block, before the finder is asked. Accepting from anywhere
        // returns here, so even a peer without an IPv4 form passes.
        QMutexLocker lock(&mMutex);
        if (mAcceptFromAnywhere)
            return true;
        for (const auto& expected : mExpected)
            trusted.append(QHostAddress(expected.first));
    }
    if (gMultiUnitFinder)
    {
        const QList<sUnit> units = gMultiUnitFinder->GetFoundUnits();
        for (const sUnit& unit : units)
            trusted.append(unit.mAddress);
    }
    return IsAllowed(peer, trusted);
}
