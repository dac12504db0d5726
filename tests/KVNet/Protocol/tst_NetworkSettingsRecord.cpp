/*
 * Checks the 49-byte network settings record byte by byte, and the numbers peers use to ask a unit
 * who it is. NetworkSettingsBytes builds the wire image independently of the record's own code, so
 * Write is compared with it and Read is fed from it. A mistake made alike in Write and Read would
 * therefore still show, which a plain round trip would miss.
 */
#include "KVNet/Protocol/UnitIdentificationProtocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using sNetworkSettingsRecord = UnitIdentificationProtocol::sNetworkSettingsRecord;

namespace
{
// Forty-nine bytes: the DHCP byte, then three fields, each blank-padded to sixteen.
std::string NetworkSettingsBytes(char dhcp, const std::string& ip, const std::string& mask, const std::string& gateway)
{
    std::string bytes(1, dhcp);
    // A field may hold at most sixteen characters: the subtraction is unsigned, so seventeen would
    // wrap to a huge count and std::string would throw.
    for (const std::string* field : {&ip, &mask, &gateway})
        bytes += *field + std::string(16 - field->size(), ' ');
    return bytes;
}
}

// Written out by hand: each address blank-padded to 16 bytes, the 16th byte
// always a blank because an address holds at most 15 characters.
TEST(NetworkSettingsRecord, Write_PadsEachAddressWithBlanksTo16Bytes)
{
    sNetworkSettingsRecord settings;
    settings.mDHCP = true;
    sNetworkSettingsRecord::SetAddress(settings.mIPAddress, "192.168.1.71");
    sNetworkSettingsRecord::SetAddress(settings.mSubnetMask, "255.255.255.255");
    sNetworkSettingsRecord::SetAddress(settings.mGateway, "");
    // The buffer has exactly the record's length, so a single byte too many would make the writer
    // fail.
    UBYTE bytes[sNetworkSettingsRecord::cLength];
    cKVNetWriter writer(bytes, sizeof bytes);
    settings.Write(writer);
    ASSERT_FALSE(writer.Failed());
    EXPECT_EQ(writer.Offset(), 49);
    // Each address is given at its full sixteen characters, so the helper adds nothing and the
    // expected blanks can be seen here.
    const std::string expected =
        NetworkSettingsBytes('\x01', "192.168.1.71    ", "255.255.255.255 ", "                ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes), expected);
}

TEST(NetworkSettingsRecord, SetAddress_CutsToFifteenCharacters)
{
    sNetworkSettingsRecord settings;
    // Eighteen characters go in; the last three, F, G and H, are cut off.
    sNetworkSettingsRecord::SetAddress(settings.mGateway, "1234567890ABCDEFGH");
    EXPECT_STREQ(settings.mGateway, "1234567890ABCDE");
    // The gateway still holds fifteen characters from the step above, so the empty result shows
    // that null clears the field.
    sNetworkSettingsRecord::SetAddress(settings.mGateway, nullptr);
    EXPECT_STREQ(settings.mGateway, "");
}

TEST(NetworkSettingsRecord, Read_StopsAtANulDropsThe16thByteAndTrailingBlanks)
{
    struct sCase
    {
        const char* mField;
        const char* mAddress;
    };
    const sCase cases[] = {
        {"10.0.0.1        ", "10.0.0.1"},
        {"10.0.0.1\0"
         "XXXXXXX",
         "10.0.0.1"},
        {"123456789012345Z", "123456789012345"},
        {"  10.0.0.1  1   ", "  10.0.0.1  1"},
        {"                ", ""},
    };
    for (const sCase& c : cases)
    {
        // The explicit length of 16 carries the bytes after an embedded NUL into the record;
        // without it the string would end at the NUL and be padded with blanks, repeating the
        // first case. The field under test sits between two known addresses, so the gateway only
        // comes out right if Read moves on sixteen bytes whatever the mask holds.
        const std::string bytes = NetworkSettingsBytes('\x00', "1.2.3.4", std::string(c.mField, 16), "5.6.7.8");
        cKVNetReader reader(reinterpret_cast<const UBYTE*>(bytes.data()), static_cast<int>(bytes.size()));
        sNetworkSettingsRecord settings;
        ASSERT_TRUE(settings.Read(reader)) << c.mAddress;
        EXPECT_FALSE(settings.mDHCP);
        EXPECT_STREQ(settings.mIPAddress, "1.2.3.4");
        EXPECT_STREQ(settings.mSubnetMask, c.mAddress);
        EXPECT_STREQ(settings.mGateway, "5.6.7.8");
    }
}

TEST(NetworkSettingsRecord, Read_AnyNonZeroDHCPByteIsDHCP_AndAShortRecordFails)
{
    // The value 2 tells a test for non-zero from a comparison with 1.
    std::string bytes = NetworkSettingsBytes('\x02', "1.2.3.4", "", "");
    {
        cKVNetReader reader(reinterpret_cast<const UBYTE*>(bytes.data()), static_cast<int>(bytes.size()));
        sNetworkSettingsRecord settings;
        ASSERT_TRUE(settings.Read(reader));
        EXPECT_TRUE(settings.mDHCP);
    }
    // The reader is told of 48 bytes. Only the gateway's last padding blank is missing, yet Read
    // must fail and not accept the part that is there.
    cKVNetReader reader(reinterpret_cast<const UBYTE*>(bytes.data()), sNetworkSettingsRecord::cLength - 1);
    sNetworkSettingsRecord settings;
    EXPECT_FALSE(settings.Read(reader));
}

// The questions every unit's identification object answers, its two
// parameters and the lengths of its answers, as peers ask for them.
TEST(UnitIdentificationProtocol, QuestionsParametersAndLengths)
{
    namespace UI = UnitIdentificationProtocol;
    const int numbers[][2] = {
        {UI::M_GET_BOX_TYPE, 256},         {UI::M_GET_BOOT_STATUS, 257},   {UI::M_GET_VERSION_STRING, 258},
        {UI::M_GET_UNIT_NAME, 259},        {UI::M_SET_UNIT_NAME, 260},     {UI::M_GET_NETWORK_SETTINGS, 261},
        {UI::M_SET_NETWORK_SETTINGS, 262}, {UI::P_MIDI_CHANNEL, 4096},     {UI::P_NUMBER_OF_CONNECTIONS, 4097},
        {UI::cUnitNameLength, 16},         {UI::cVersionStringLength, 18}, {UI::sNetworkSettingsRecord::cLength, 49},
    };
    // The loop variable is a reference into the array, so its address minus the start gives the
    // row for the message; a copy would break that.
    for (const auto& n : numbers)
        EXPECT_EQ(n[0], n[1]) << "row " << (&n - numbers);
}
