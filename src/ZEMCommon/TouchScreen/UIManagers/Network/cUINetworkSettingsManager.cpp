/*
 * Reads a unit's settings from its discovery object at each call, so a getter shows whatever that
 * object holds at the moment. A change runs through one path: all addresses are checked, the
 * settings are handed to the unit under the poll lock, and for a Tarvex the surface is then given
 * its new target. The signal comes last, when both have been dealt with.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include <QByteArray>
#include <QStringList>

cUINetworkSettingsManager::cUINetworkSettingsManager(cDiscoveryObjectBase* unit, bool isTarvex, QObject* parent,
                                                     iRemoteUnits* units)
    : QObject(parent)
    , mUnit(unit)
    , mIsTarvex(isTarvex)
    , mUnits(units)
{
}

bool cUINetworkSettingsManager::GetDHCP() const
{
    return mUnit->GetDHCP();
}

QString cUINetworkSettingsManager::GetIPAddress() const
{
    return QString::fromLatin1(mUnit->GetIPAddress());
}

QString cUINetworkSettingsManager::GetSubnetMask() const
{
    return QString::fromLatin1(mUnit->GetSubnetMask());
}

QString cUINetworkSettingsManager::GetGateway() const
{
    return QString::fromLatin1(mUnit->GetGateway());
}

// The kind comes from the flag given at construction; the unit itself is not asked.
QString cUINetworkSettingsManager::GetDefaultIPAddress() const
{
    return QString::fromLatin1(mIsTarvex ? YKIdentificationProtocol::cDefaultIPAddress
                                         : SurfaceIdentificationProtocol::cDefaultIPAddress);
}

QString cUINetworkSettingsManager::GetDefaultSubnetMask() const
{
    return QString::fromLatin1(mIsTarvex ? YKIdentificationProtocol::cDefaultSubnetMask
                                         : SurfaceIdentificationProtocol::cDefaultSubnetMask);
}

QString cUINetworkSettingsManager::GetDefaultGateway() const
{
    return QString::fromLatin1(mIsTarvex ? YKIdentificationProtocol::cDefaultGateway
                                         : SurfaceIdentificationProtocol::cDefaultGateway);
}

QString cUINetworkSettingsManager::GetUnitName() const
{
    return QString::fromLatin1(mUnit->GetUnitName());
}

void cUINetworkSettingsManager::SetUnitName(QString name)
{
    // Encoding comes before the cut, so the limit counts bytes and not characters: where the local
    // encoding is UTF-8, ten "é" make 20 bytes and eight of them are kept.
    const QByteArray bytes = name.toLocal8Bit().left(cMaxUnitNameLength);
    cSyscallPollLocker dispatch;
    mUnit->SetUnitName(bytes.constData());
}

bool cUINetworkSettingsManager::IsDottedIPv4(const QString& text)
{
    if (text.size() > cMaxAddressLength)
        return false;
    // Empty parts are kept by the split, so "1..2.3" fails on its empty second part and "1.2.3.4."
    // on having five parts.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts)
    {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Digits are checked one by one because toInt() alone would also take a sign or
        // surrounding blanks, such as "+1".
        for (const QChar c : part)
        {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // Three digits at most reach this point, so the number cannot overflow; "010" counts as
        // 10, "256" is refused.
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

void cUINetworkSettingsManager::SetNetworkSettings(bool dhcp, QString ipAddress, QString subnetMask, QString gateway)
{
    // All three are checked before anything is sent, so a bad gateway also holds back a good
    // address.
    for (const QString* address : {&ipAddress, &subnetMask, &gateway})
    {
        // With DHCP on, "" passes but "abc" is still refused; with DHCP off both are refused.
        if (!IsDottedIPv4(*address) && !(dhcp && address->isEmpty()))
        {
            KV_ERR("Network settings of %s not sent: \"%s\" is no dotted IPv4 address", mUnit->GetName(),
                   qPrintable(address->left(64)));
            return;
        }
    }
    {
        // The lock ends with this block, so slots connected directly to the signal below do not
        // run under it.
        cSyscallPollLocker dispatch;
        mUnit->SetNetworkSettings(dhcp, ipAddress.toLatin1().constData(), subnetMask.toLatin1().constData(),
                                  gateway.toLatin1().constData());
    }
    if (!mIsTarvex)
        return;
    iRemoteUnits* units = mUnits ? mUnits : cUIManagerHolder::GetRemoteUnits();
    if (!units)
        KV_ERR("Unable to obtain remote connection manager");
    // The remote connection lends its units' discovery objects for reading;
    // re-targeting the surface is the one change made through them here.
    auto* surface = const_cast<cSurfaceDiscoveryObjectBase*>(
        dynamic_cast<const cSurfaceDiscoveryObjectBase*>(units ? units->GetRemoteSurfaceDiscoveryObject() : nullptr));
    // Under DHCP the new address is not known here, so the unit's name is the target; otherwise it
    // is the address just sent.
    const QByteArray target = dhcp ? QByteArray(mUnit->GetUnitName()) : ipAddress.toLatin1();
    // Without a connected surface only this step is left out; the signal is emitted all the same.
    if (surface)
        surface->SetTargetDedodUriHostName(target.constData(), false);
    emit IPAddressChanged(dhcp ? QString::fromUtf8(target) : ipAddress);
}
