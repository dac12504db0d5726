#pragma once

// The network settings and the name of one connected unit (the Tarvex or the
// surface), as the network setup forms show and change them. The manager
// keeps nothing but the unit's discovery object, which holds the current
// settings and sends every change to the unit. A change of the Tarvex's
// settings also re-targets the surface to the Tarvex's new address (or its
// name under DHCP) and announces it with IPAddressChanged.
//
// Only dotted IPv4 addresses of at most 15 characters are sent (under DHCP
// an address may also be empty); anything else is traced and nothing is sent,
// so the unit and the surface never disagree about the address.
//
// GUI thread; the discovery objects are called under the dispatch lock.

#include <QObject>
#include <QString>

class cDiscoveryObjectBase;
class iRemoteUnits;

class cUINetworkSettingsManagerBase
{
public:
    virtual ~cUINetworkSettingsManagerBase() = default;
    virtual bool GetDHCP() const = 0;
    virtual QString GetIPAddress() const = 0;
    virtual QString GetSubnetMask() const = 0;
    virtual QString GetGateway() const = 0;
    virtual void SetNetworkSettings(bool dhcp, QString ipAddress, QString subnetMask, QString gateway) = 0;
};

class cUINetworkSettingsManager : public QObject, public cUINetworkSettingsManagerBase
{
    Q_OBJECT

public:
    // The longest address text and unit name a unit keeps.
    static constexpr int cMaxAddressLength = 15;
    static constexpr int cMaxUnitNameLength = 16;

    // unit: borrowed, not null. units: where the Tarvex's manager finds the
    // connected surface; null: the UI manager holder's.
    cUINetworkSettingsManager(cDiscoveryObjectBase* unit, bool isTarvex, QObject* parent = nullptr,
                              iRemoteUnits* units = nullptr);

    bool GetDHCP() const override;
    QString GetIPAddress() const override;
    QString GetSubnetMask() const override;
    QString GetGateway() const override;
    // The unit's factory settings: DHCP off and its kind's addresses.
    bool GetDefaultDHCP() const { return false; }
    QString GetDefaultIPAddress() const;
    QString GetDefaultSubnetMask() const;
    QString GetDefaultGateway() const;
    QString GetUnitName() const;
    // At most 16 bytes of the name in the local 8-bit encoding are sent.
    void SetUnitName(QString name);
    void SetNetworkSettings(bool dhcp, QString ipAddress, QString subnetMask, QString gateway) override;

    bool IsTarvex() const { return mIsTarvex; }
    // True for "a.b.c.d" with each part a number 0 to 255 of 1 to 3 digits.
    static bool IsDottedIPv4(const QString& text);

signals:
    void IPAddressChanged(QString Address);

private:
    cDiscoveryObjectBase* mUnit;
    bool mIsTarvex;
    iRemoteUnits* mUnits;
};
