/*
 * Carries one controller's network settings and unit name between a page and the manager holder
 * that answers for the controller. Selecting a device stores its model and slot and sends a get
 * request; the reply enters EntrypointMessage, is read completely, stored under the lock and
 * announced by a signal. The setters go the other way: they check the input, store it and send it
 * behind the model and slot bytes. They address whichever device was selected last, so the
 * selection has to come first.
 */
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMutexLocker>

#include <vector>

namespace
{
// The IPv4 address of text; false when text is none.
bool IPControllerAddressFromText(const QString& text, ULONG& address)
{
    // setAddress also takes IPv6 texts such as "::1", so the protocol is checked too. Blanks
    // around the text are tolerated, and address stays untouched on failure.
    QHostAddress host;
    if (!host.setAddress(text.trimmed()) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    address = host.toIPv4Address();
    return true;
}

QString IPControllerAddressText(ULONG address)
{
    return QHostAddress(quint32(address)).toString();
}

void IPControllerAppendLong(std::vector<UBYTE>& payload, ULONG value)
{
    // Shifting sends the most significant byte first whatever the machine's byte order: 0xC0A80001
    // is appended as C0, A8, 00, 01.
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.push_back(UBYTE(value >> shift));
}
} // namespace

cIPCtlrSlotClient::cIPCtlrSlotClient(const char* name, const std::string& holderPath)
    : cServerClient(name, 0, holderPath)
{
}

void cIPCtlrSlotClient::SelectSlot(eIPControllerManagerType type, UBYTE slot, UWORD getMethod)
{
    if (!IsServerFound())
    {
        KV_ERR("SetSelectedDevice before SeekObject Complete");
        return;
    }
    {
        // The lock covers only the assignment and is free again before the request goes out.
        QMutexLocker lock(&mMutex);
        mType = type;
        mSlot = slot;
    }
    SendToServer(getMethod, {UBYTE(type), slot}, "SetSelectedDevice before SeekObject Complete");
}

std::vector<UBYTE> cIPCtlrSlotClient::SlotAddress() const
{
    // Both bytes are copied under one lock, so they belong to the same selection even if another
    // one is being made.
    QMutexLocker lock(&mMutex);
    return {UBYTE(mType), mSlot};
}

bool cIPCtlrSlotClient::IsReply(cKVNetMessage& message, const char* failure)
{
    if (!IsServerFound())
    {
        cServerClient::EntrypointMessage(message);
        return false;
    }
    // Replies to get and set requests share this check, so the failure text is traced for either
    // kind.
    if (message.mMethod != M_REPLY_OK)
    {
        KV_ERR("%s", failure);
        return false;
    }
    return true;
}

cIPCtlrUINetworkSettingsManager::cIPCtlrUINetworkSettingsManager(const char* name, const std::string& holderPath)
    : cIPCtlrSlotClient(name, holderPath)
{
}

cIPCtlrUINetworkSettingsManager::~cIPCtlrUINetworkSettingsManager()
{
    // Called while the object is still whole, before its members and bases are destroyed.
    Unregister();
}

void cIPCtlrUINetworkSettingsManager::SetSelectedDevice(eIPControllerManagerType type, UBYTE slot)
{
    SelectSlot(type, slot, IPControllerProtocol::M_GET_NETWORK_SETTINGS);
}

bool cIPCtlrUINetworkSettingsManager::SetNetworkSettings(bool dhcp, const QString& ipAddress, const QString& subnetMask,
                                                         const QString& defaultGateway)
{
    // Nothing is stored for a holder that cannot be told.
    if (!IsServerFound())
    {
        KV_ERR("SetNetworkSettings before SeekObject Complete");
        return false;
    }
    ULONG address = 0;
    ULONG mask = 0;
    ULONG gateway = 0;
    // All three texts are parsed into locals before anything is stored, so one bad text leaves the
    // previous settings complete.
    if (!IPControllerAddressFromText(ipAddress, address) || !IPControllerAddressFromText(subnetMask, mask) ||
        !IPControllerAddressFromText(defaultGateway, gateway))
    {
        KV_ERR("SetNetworkSettings: \"%.20s\", \"%.20s\", \"%.20s\" are not all IPv4 addresses - refused",
               qPrintable(ipAddress), qPrintable(subnetMask), qPrintable(defaultGateway));
        return false;
    }
    // The payload is 15 bytes: model, slot, the DHCP flag, then address, mask and gateway with
    // four bytes each.
    std::vector<UBYTE> payload = SlotAddress();
    payload.push_back(UBYTE(dhcp ? 1 : 0));
    {
        QMutexLocker lock(&mMutex);
        mDHCP = dhcp;
        mIPAddress = address;
        mSubnetMask = mask;
        mDefaultGateway = gateway;
    }
    IPControllerAppendLong(payload, address);
    IPControllerAppendLong(payload, mask);
    IPControllerAppendLong(payload, gateway);
    return SendToServer(IPControllerProtocol::M_SET_NETWORK_SETTINGS, payload,
                        "SetNetworkSettings before SeekObject Complete");
}

void cIPCtlrUINetworkSettingsManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsReply(message, "StoreNetworkSettings Failure"))
        return;
    // The reply holds the same values in the same order, but without the model and slot. They are
    // read into locals because only Complete tells whether the message was long enough; a short
    // one changes nothing.
    cKVNetReader in(message);
    const bool dhcp = in.Byte() != 0;
    const ULONG address = in.Long();
    const ULONG mask = in.Long();
    const ULONG gateway = in.Long();
    if (!in.Complete("IP controller network settings"))
        return;
    {
        QMutexLocker lock(&mMutex);
        mDHCP = dhcp;
        mIPAddress = address;
        mSubnetMask = mask;
        mDefaultGateway = gateway;
    }
    // Emitted after the lock is released: a directly connected slot may call the getters, which
    // take the same non-recursive mutex.
    Q_EMIT UpdateNetworkSettings(dhcp, IPControllerAddressText(address), IPControllerAddressText(mask),
                                 IPControllerAddressText(gateway));
}

bool cIPCtlrUINetworkSettingsManager::GetDHCP() const
{
    QMutexLocker lock(&mMutex);
    return mDHCP;
}

ULONG cIPCtlrUINetworkSettingsManager::GetIPAddress() const
{
    QMutexLocker lock(&mMutex);
    return mIPAddress;
}

ULONG cIPCtlrUINetworkSettingsManager::GetSubnetMask() const
{
    QMutexLocker lock(&mMutex);
    return mSubnetMask;
}

ULONG cIPCtlrUINetworkSettingsManager::GetDefaultGateway() const
{
    QMutexLocker lock(&mMutex);
    return mDefaultGateway;
}

cIPCtlrUnitNameNetObject::cIPCtlrUnitNameNetObject(const char* name, const std::string& holderPath)
    : cIPCtlrSlotClient(name, holderPath)
{
}

cIPCtlrUnitNameNetObject::~cIPCtlrUnitNameNetObject()
{
    Unregister();
}

void cIPCtlrUnitNameNetObject::SetSelectedDevice(eIPControllerManagerType type, UBYTE slot)
{
    SelectSlot(type, slot, IPControllerProtocol::M_GET_UNIT_NAME);
}

bool cIPCtlrUnitNameNetObject::SetUnitName(const QString& name)
{
    if (!IsServerFound())
    {
        KV_ERR("SetUnitName before SeekObject Complete");
        return false;
    }
    // The limit counts bytes of the encoded name, not characters, so the cut comes after the
    // conversion.
    const QByteArray cut = name.toLocal8Bit().left(cNameLength);
    std::vector<UBYTE> payload = SlotAddress();
    {
        QMutexLocker lock(&mMutex);
        mUnitName = cut;
    }
    payload.insert(payload.end(), cut.constData(), cut.constData() + cut.size());
    // The terminating zero comes on top of the cut: a full 16-byte name makes a payload of 2 + 16
    // + 1 = 19 bytes.
    payload.push_back(0);
    return SendToServer(IPControllerProtocol::M_SET_UNIT_NAME, payload, "SetUnitName before SeekObject Complete");
}

void cIPCtlrUnitNameNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsReply(message, "StoreUnitName Failure"))
        return;
    cKVNetReader in(message);
    const char* text = in.String();
    if (!in.Complete("IP controller unit name"))
        return;
    // The text is copied into a byte array only after Complete has accepted the message.
    const QByteArray name = QByteArray(text).left(cNameLength);
    {
        QMutexLocker lock(&mMutex);
        mUnitName = name;
    }
    Q_EMIT UnitNameChanged(QString::fromLatin1(name));
}

QByteArray cIPCtlrUnitNameNetObject::GetUnitName() const
{
    QMutexLocker lock(&mMutex);
    return mUnitName;
}
