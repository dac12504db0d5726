#pragma once

// Base of every unit's identification object: the first object a connecting
// peer looks for. Answers the questions every unit answers the same way (boot
// status, version, unit name, MIDI channel, number of connections) and leaves
// the unit type and the network settings to the derived class.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"

#include <string>
#include <vector>

class cYKBoxIdentificationBase : public cNetObject
{
public:
    // Identification commands (UnitIdentificationProtocol).
    enum eMethod : UWORD
    {
        M_GET_BOX_TYPE = UnitIdentificationProtocol::M_GET_BOX_TYPE,
        M_GET_BOOT_STATUS = UnitIdentificationProtocol::M_GET_BOOT_STATUS,
        M_GET_VERSION_STRING = UnitIdentificationProtocol::M_GET_VERSION_STRING,
        M_GET_UNIT_NAME = UnitIdentificationProtocol::M_GET_UNIT_NAME,
        M_SET_UNIT_NAME = UnitIdentificationProtocol::M_SET_UNIT_NAME,
        M_GET_NETWORK_SETTINGS = UnitIdentificationProtocol::M_GET_NETWORK_SETTINGS,
        M_SET_NETWORK_SETTINGS = UnitIdentificationProtocol::M_SET_NETWORK_SETTINGS,
    };
    enum eParameter : UWORD
    {
        P_MIDI_CHANNEL = UnitIdentificationProtocol::P_MIDI_CHANNEL,
        P_NUMBER_OF_CONNECTIONS = UnitIdentificationProtocol::P_NUMBER_OF_CONNECTIONS,
    };
    using sNetworkSettingsRecord = UnitIdentificationProtocol::sNetworkSettingsRecord;

    static constexpr int cUnitNameLength = UnitIdentificationProtocol::cUnitNameLength;
    static constexpr int cVersionStringLength = UnitIdentificationProtocol::cVersionStringLength;
    static constexpr int cNetworkSettingsLength = sNetworkSettingsRecord::cLength;
    static constexpr int cAddressTextLength = sNetworkSettingsRecord::cAddressFieldLength;

    // Decides whether a message from a connection other than the local system
    // may change the unit's name or network settings. With none installed only
    // the local system may; whoever connects this program to a unit installs a
    // check that accepts that unit's connection.
    using tSettingsSenderCheck = bool (*)(UWORD connectionId);
    static void SetSettingsSenderCheck(tSettingsSenderCheck check);
    // The connections of the units this program is connected to, as the
    // connection to them sets them once they are reached, pulling or pushing
    // (empty once it closes): each may change what its unit owns here, such
    // as the show name, the users and the IP controllers' names, whatever
    // the installed check says.
    static void SetConnectedUnitConnections(const std::vector<UWORD>& connections);
    // True when the sender of message may change the unit's settings: the
    // local system, a connected unit's connection, or a connection the
    // installed check accepts.
    static bool MayChangeSettings(const cKVNetMessage& message);
    // The same check for a change owner was asked for (what names it); a
    // sender that may not is at fault, not this program, and its refusal is
    // logged as such: "<owner>: <what> from connection <c> refused (handle <h>)".
    static bool MayChangeSettings(const cKVNetMessage& message, const char* owner, const char* what);
    static bool MayChangeSettings(const cKVNetMessage& message, const char* owner, const std::string& what)
    {
        return MayChangeSettings(message, owner, what.c_str());
    }
    // Refuses message, which its sender may not send (whatever check owner
    // made): "<owner>: <what> from connection <c> refused (handle <h>)",
    // followed by ": <why>" when why is given. From another connection it is
    // logged as that sender's fault, not this program's; from an object of
    // this process as an error. Always false.
    static bool RefuseSender(const cKVNetMessage& message, const char* owner, const char* what,
                             const char* why = nullptr);
    static bool RefuseSender(const cKVNetMessage& message, const char* owner, const std::string& what,
                             const char* why = nullptr)
    {
        return RefuseSender(message, owner, what.c_str(), why);
    }

    cYKBoxIdentificationBase(const char* name, UWORD numberOfParameters);
    ~cYKBoxIdentificationBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Sets the name from a text of at most 16 characters (more are cut),
    // without trailing blanks and with every character outside printable
    // ASCII removed, then writes the name file.
    void SetUnitName(const char* text);
    const char* GetUnitName() const { return mUnitName; }
    void WriteUnitNameToFile();
    void ReadUnitNameFromFile();

    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    UBYTE GetNumberOfConnections() const { return mNumberOfConnections; }

protected:
    virtual void GetBoxType(const cKVNetMessage& request) = 0;
    virtual UBYTE GetBootStatus() = 0;
    virtual void SetNetworkSettingsFromMessage(cKVNetMessage& message) = 0;
    virtual void GetNetworkSettings(cKVNetMessage& request) = 0;

    // Sends M_REPLY_OK with the payload back to the asker of request.
    void SendReply(const cKVNetMessage& request, const UBYTE* payload, UWORD length);
    void SendNetworkSettingsReply(const cKVNetMessage& request, const sNetworkSettingsRecord& settings);
    void SendReplyText(const cKVNetMessage& request, const char* text);
    // True when the payload is a well-formed network-settings record.
    static bool IsValidNetworkSettingsRecord(const cKVNetMessage& message);

private:
    void HandleSetUnitName(const cKVNetMessage& message);
    void HandleSetNetworkSettings(cKVNetMessage& message);
    void HandleMIDIChannel(const cKVNetMessage& message);

    char mUnitName[cUnitNameLength + 1];
    UBYTE mMIDIChannel = 0;
    UBYTE mNumberOfConnections = 0;
};
