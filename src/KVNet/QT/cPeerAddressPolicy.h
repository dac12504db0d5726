#pragma once

// Who may open a KVNet connection to this program: loopback, this machine's
// own addresses, units the program found by discovery, and units it is
// connecting to (recorded before each attempt). A setting, off by default,
// accepts peers from anywhere. Addresses compare as IPv4.

#include <QHostAddress>
#include <QList>
#include <QMutex>

#include <map>

class cPeerAddressPolicy
{
public:
    // The settings key that accepts peers from anywhere (false unless set).
    static constexpr const char* cAcceptFromAnywhereKey = "KVNet/AcceptPeersFromAnywhere";

    void SetAcceptFromAnywhere(bool accept);
    bool AcceptFromAnywhere() const;
    void ExpectPeer(const QHostAddress& address);
    void ForgetExpectedPeer(const QHostAddress& address);

    // Checks against the machine's addresses and the program's multi-finder as they are now.
    bool IsPeerAllowed(const QHostAddress& peer) const;

    // The rule itself: an IPv4 peer is allowed when it is loopback or one of the listed addresses.
    static bool IsAllowed(const QHostAddress& peer, const QList<QHostAddress>& trusted);
    // The IPv4 value of an address (an IPv4-mapped IPv6 form included); false for other addresses.
    static bool ToIPv4(const QHostAddress& address, quint32* ipv4);

private:
    mutable QMutex mMutex;
    std::map<quint32, int> mExpected;
    bool mAcceptFromAnywhere = false;
};
