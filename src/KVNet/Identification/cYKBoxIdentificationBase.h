#pragma once

// Base of every unit's identification object: the first object a connecting
// peer looks for. Answers the questions every unit answers the same way (boot
// status, version, unit name, MIDI channel, number of connections) and leaves
// the unit type and the network settings to the derived class.

#include "KVNet/Core/cNetObject.h"

class cYKBoxIdentificationBase : public cNetObject
{
public:
    // Identification commands.
    enum eMethod : UWORD
    {
        M_GET_BOX_TYPE = 256,
        M_GET_BOOT_STATUS = 257,
        M_GET_VERSION_STRING = 258,
        M_GET_UNIT_NAME = 259,
        M_SET_UNIT_NAME = 260,
        M_GET_NETWORK_SETTINGS = 261,
        M_SET_NETWORK_SETTINGS = 262,
    };
    enum eParameter : UWORD
    {
        P_MIDI_CHANNEL = PARAMETER_BASE + 0,
        P_NUMBER_OF_CONNECTIONS = PARAMETER_BASE + 1,
    };

    static constexpr int cUnitNameLength = 16;
    static constexpr int cVersionStringLength = 18;
    // DHCP flag and three blank-padded 16-character address texts.
    static constexpr int cNetworkSettingsLength = 49;
    static constexpr int cAddressTextLength = 16;

    // Decides whether a message from a connection other than the local system
    // may change the unit's name or network settings. With none installed only
    // the local system may; whoever connects this program to a unit installs a
    // check that accepts that unit's connection.
    using tSettingsSenderCheck = bool (*)(UWORD connectionId);
    static void SetSettingsSenderCheck(tSettingsSenderCheck check);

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
    void SendReplyText(const cKVNetMessage& request, const char* text);
    // True when the sender of message may change the unit's settings.
    static bool MayChangeSettings(const cKVNetMessage& message);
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
