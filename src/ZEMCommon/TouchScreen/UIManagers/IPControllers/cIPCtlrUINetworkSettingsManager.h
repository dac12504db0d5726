#pragma once

// The IP-controller device page's access to one controller's network
// settings (DHCP or a fixed IPv4 address, mask and gateway) and to its unit
// name, through one side's IP-controller manager holder, which answers for
// the manager in the chosen slot. The page builds one of each per side.
//
// Each object seeks its holder once; requests before it is found are
// refused with a trace. An address text that is no IPv4 address refuses the
// whole setting (nothing is stored or sent).
//
// Threads: the setters run on the GUI thread and only queue their message;
// replies arrive on the message pump, where the signals are emitted. The
// stored values are guarded by the object's own lock.

#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <string>
#include <vector>

// The controller a page chose on one side's holder, which every request
// addresses by model and slot.
class cIPCtlrSlotClient : public cServerClient
{
public:
    cIPCtlrSlotClient(const char* name, const std::string& holderPath);

protected:
    // Stores the choice and asks the holder for its values with getMethod;
    // before the holder is found, only the trace.
    void SelectSlot(eIPControllerManagerType type, UBYTE slot, UWORD getMethod);
    // The model and slot bytes that begin every request.
    std::vector<UBYTE> SlotAddress() const;
    // True for a reply the object takes; before the find the message goes
    // to the seek, and any other method after it is traced with failure.
    bool IsReply(cKVNetMessage& message, const char* failure);

    // Guards the choice and the values the derived class stores.
    mutable QMutex mMutex;

private:
    eIPControllerManagerType mType = eIPControllerLumbra;
    UBYTE mSlot = 0;
};

class cIPCtlrUINetworkSettingsManager : public QObject, public cIPCtlrSlotClient
{
    Q_OBJECT
public:
    static constexpr char cDedodUriObjectName[] = "IPCtlr DedodUri UI Network Manager";
    static constexpr char cSurfaceObjectName[] = "IPCtlr Surface UI Network Manager";

    cIPCtlrUINetworkSettingsManager(const char* name, const std::string& holderPath);
    ~cIPCtlrUINetworkSettingsManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Chooses the controller and asks for its settings.
    void SetSelectedDevice(eIPControllerManagerType type, UBYTE slot);
    // False when refused (not IPv4 texts, or the holder not yet found):
    // nothing is stored or sent then.
    bool SetNetworkSettings(bool dhcp, const QString& ipAddress, const QString& subnetMask,
                            const QString& defaultGateway);

    bool GetDHCP() const;
    // Host order.
    ULONG GetIPAddress() const;
    ULONG GetSubnetMask() const;
    ULONG GetDefaultGateway() const;

Q_SIGNALS:
    void UpdateNetworkSettings(bool DHCPEnabled, QString IPAddress, QString SubnetMask, QString DefaultGateway);

private:
    bool mDHCP = false;
    ULONG mIPAddress = 0;
    ULONG mSubnetMask = 0;
    ULONG mDefaultGateway = 0;
};

class cIPCtlrUnitNameNetObject : public QObject, public cIPCtlrSlotClient
{
    Q_OBJECT
public:
    static constexpr char cDedodUriObjectName[] = "IPCtlr DedodUri UI Unit Name NetObject";
    static constexpr char cSurfaceObjectName[] = "IPCtlr Surface UI Unit Name NetObject";
    static constexpr int cNameLength = IPControllerProtocol::cUnitNameLength;

    cIPCtlrUnitNameNetObject(const char* name, const std::string& holderPath);
    ~cIPCtlrUnitNameNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Chooses the controller and asks for its unit name.
    void SetSelectedDevice(eIPControllerManagerType type, UBYTE slot);
    // Sends the name in the local 8-bit encoding, cut to 16 bytes; false
    // (nothing stored or sent) before the holder is found.
    bool SetUnitName(const QString& name);

    QByteArray GetUnitName() const;

Q_SIGNALS:
    void UnitNameChanged(QString UnitName);

private:
    QByteArray mUnitName;
};
