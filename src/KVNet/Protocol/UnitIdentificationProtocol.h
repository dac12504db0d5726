#pragma once

// What every unit's identification object answers the same way: its method
// and parameter numbers, the lengths of its answers and the network-settings
// record. The engine's and the surface's identification objects add numbers
// of their own above these (DedodUri/Protocol, Surface/Protocol).

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

namespace UnitIdentificationProtocol
{
// Questions; each is answered with M_REPLY_OK.
constexpr UWORD M_GET_BOX_TYPE = 256;
constexpr UWORD M_GET_BOOT_STATUS = 257;
constexpr UWORD M_GET_VERSION_STRING = 258;
constexpr UWORD M_GET_UNIT_NAME = 259;
constexpr UWORD M_SET_UNIT_NAME = 260;
constexpr UWORD M_GET_NETWORK_SETTINGS = 261;
constexpr UWORD M_SET_NETWORK_SETTINGS = 262;

constexpr UWORD P_MIDI_CHANNEL = PARAMETER_BASE + 0;
constexpr UWORD P_NUMBER_OF_CONNECTIONS = PARAMETER_BASE + 1;

// The unit name: sixteen characters, or fewer and a NUL.
constexpr int cUnitNameLength = 16;
// The version answer: its characters without a NUL.
constexpr int cVersionStringLength = 18;

// The network settings: a DHCP byte and the IP address, subnet mask and
// gateway as texts of at most 15 characters, each blank-padded to 16 bytes.
struct sNetworkSettingsRecord
{
    static constexpr int cLength = 49;
    static constexpr int cAddressFieldLength = 16;
    static constexpr int cAddressLength = 15;

    bool mDHCP = false;
    char mIPAddress[cAddressLength + 1] = {};
    char mSubnetMask[cAddressLength + 1] = {};
    char mGateway[cAddressLength + 1] = {};

    void Write(cKVNetWriter& writer) const
    {
        writer.Byte(mDHCP ? 1 : 0);
        WriteAddress(writer, mIPAddress);
        WriteAddress(writer, mSubnetMask);
        WriteAddress(writer, mGateway);
    }
    // Each field up to its first NUL, at most 15 characters (the 16th byte is
    // dropped), without trailing blanks. False (the reader failed) when the
    // payload is shorter than the record.
    bool Read(cKVNetReader& reader)
    {
        mDHCP = reader.Byte() != 0;
        ReadAddress(reader, mIPAddress);
        ReadAddress(reader, mSubnetMask);
        ReadAddress(reader, mGateway);
        return !reader.Failed();
    }

    // Sets a field from a text, cut to 15 characters.
    static void SetAddress(char (&field)[cAddressLength + 1], const char* text)
    {
        int length = 0;
        for (; text && length < cAddressLength && text[length] != '\0'; ++length)
            field[length] = text[length];
        for (int i = length; i <= cAddressLength; ++i)
            field[i] = '\0';
    }

private:
    static void WriteAddress(cKVNetWriter& writer, const char* text)
    {
        int length = 0;
        for (; text && length < cAddressLength && text[length] != '\0'; ++length)
            writer.Byte(static_cast<UBYTE>(text[length]));
        for (; length < cAddressFieldLength; ++length)
            writer.Byte(' ');
    }
    static void ReadAddress(cKVNetReader& reader, char (&field)[cAddressLength + 1])
    {
        UBYTE bytes[cAddressFieldLength];
        reader.Bytes(bytes, cAddressFieldLength);
        int length = 0;
        for (; length < cAddressLength && bytes[length] != '\0'; ++length)
            field[length] = static_cast<char>(bytes[length]);
        while (length > 0 && field[length - 1] == ' ')
            --length;
        for (int i = length; i <= cAddressLength; ++i)
            field[i] = '\0';
    }
};
}
