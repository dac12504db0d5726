/*
 * Fixes how channel strips are named and how their parameters are numbered. A strip has 54 shared
 * parameters from 4096 and its kind's own ones from 4150, so a number from 4150 up means something
 * only together with the kind of strip. Aux and group continue behind the mix parameters, at 4409.
 * The family tables are checked row by row through ParameterFamilyChecks, then by where they end,
 * and last by decoding single methods back to family, bus and index.
 */
#include "Surface/Protocol/ChannelStripProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace CSP = ChannelStripProtocol;

// The strip names the surface's channels, soft keys, copy/paste and scene
// manager use today.
TEST(ChannelStripProtocol, Names)
{
    struct sCase
    {
        // A std::string, so that the names built by the functions stay alive in the table and
        // EXPECT_EQ compares text; with two const char* members it would compare addresses.
        std::string mName;
        const char* mExpected;
    };
    // The number is padded to at least two digits but not cut: 5 gives "05" and 128 gives "128".
    const sCase cases[] = {
        {CSP::InputName(5), "Surface Strip, Input Channel 05"},
        {CSP::InputName(128), "Surface Strip, Input Channel 128"},
        {CSP::MixName("Main", 6), "Surface Strip, Mix Channel Main 06"},
        {CSP::MixName("Stereo Group", 1), "Surface Strip, Mix Channel Stereo Group 01"},
        {CSP::MixName("Stereo IEM", 1), "Surface Strip, Mix Channel Stereo IEM 01"},
        {CSP::FXSendName(false, 3), "Surface Strip, FX Send Mono Channel 03"},
        {CSP::FXSendName(true, 2), "Surface Strip, FX Send Stereo Channel 02"},
        {CSP::FXReturnName(4), "Surface Strip, FX Return Channel 04"},
        {CSP::DCAName(3), "Surface Strip, DCA Group 03"},
        {CSP::MIDIName(32), "Surface Strip, MIDI 32"},
        {CSP::cUnusedName, "Surface Strip, Unused Channel"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mName, c.mExpected);
    // Ties the stem to the pattern, so a name built by appending the number to one equals a name
    // formatted with the other.
    EXPECT_EQ(std::string(CSP::cMIDINameStem) + "%02d", CSP::cMIDINamePattern);
}

TEST(ChannelStripProtocol, SharedParameters)
{
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        UWORD mLiteral;
    };
    const sCase cases[] = {
        {"main level", CSP::Method(CSP::P_MAIN_LEVEL), 4096},
        {"mute", CSP::Method(CSP::P_MUTE), 4099},
        {"PAFL", CSP::Method(CSP::P_PAFL), 4114},
        {"first DCA assign", CSP::Method(CSP::P_FIRST_DCA_ASSIGN), 4117},
        {"IEM assign", CSP::Method(CSP::P_IEM_ASSIGN), 4142},
        {"name", CSP::Method(CSP::P_NAME), 4144},
        {"colour", CSP::Method(CSP::P_COLOUR), 4145},
        {"mix LED flash", CSP::Method(CSP::P_MIX_FLASH), 4149},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mMethod, c.mLiteral) << c.mWhat;
    // Each kind's own parameters begin after the shared ones.
    EXPECT_EQ(CSP::cNumberOfBaseParameters, 54);
}

// Each kind's own parameters as the strips number them and the engine, the
// soft keys and the MIDI manager link them.
TEST(ChannelStripProtocol, KindFamiliesAndRoundTrips)
{
    using ParameterFamilyChecks::ExpectRoundTrips;
    using ParameterFamilyChecks::ExpectRows;
    // clang-format off
    const ParameterFamilyChecks::sExpected shared[] = {
        {4096, 1, 2}, {4097, 1, 1}, {4098, 1, 1}, {4099, 1, 1}, {4100, 1, 2}, {4101, 1, 2}, {4102, 1, 1},
        {4103, 1, 2}, {4104, 1, 2}, {4105, 1, 2}, {4106, 1, 4}, {4107, 1, 4}, {4108, 1, 2}, {4109, 1, 1},
        {4110, 1, 2}, {4111, 1, 1}, {4112, 1, 1}, {4113, 1, 1}, {4114, 1, 1}, {4115, 1, 1}, {4116, 1, 1},
        {4117, 24, 1}, {4141, 1, 1}, {4142, 1, 1}, {4143, 1, 2}, {4144, 1, 8}, {4145, 1, 1}, {4146, 1, 1},
        {4147, 1, 2}, {4148, 1, 1}, {4149, 1, 1},
    };
    // In each row the first number is where a family starts and the second how many methods it
    // takes: 4150 + 64 = 4214 starts the next row. The third has no part in the numbering, as the
    // shared row {4144, 1, 8} is followed by 4145.
    const ParameterFamilyChecks::sExpected input[] = {
        {4150, 64, 1}, {4214, 64, 1}, {4278, 64, 1}, {4342, 64, 2}, {4406, 64, 2}, {4470, 1, 2}, {4471, 1, 1},
        {4472, 1, 2}, {4473, 1, 2},
    };
    const ParameterFamilyChecks::sExpected mix[] = {
        {4150, 64, 1}, {4214, 64, 1}, {4278, 64, 2}, {4342, 64, 2}, {4406, 1, 1}, {4407, 1, 2}, {4408, 1, 1},
    };
    // Starts at 4409, where the mix table ends (4408 + 1), because aux strips carry the mix
    // parameters too. A parameter added to the mix table shifts this table and the group's.
    const ParameterFamilyChecks::sExpected aux[] = {
        {4409, 128, 1}, {4537, 128, 1}, {4665, 128, 2}, {4793, 128, 2}, {4921, 32, 1}, {4953, 32, 1},
        {4985, 32, 2}, {5017, 32, 2}, {5049, 64, 1}, {5113, 64, 1}, {5177, 64, 2}, {5241, 64, 2},
    };
    const ParameterFamilyChecks::sExpected group[] = {
        {4409, 128, 1}, {4537, 32, 1}, {4569, 64, 1}, {4633, 64, 1}, {4697, 64, 2}, {4761, 64, 2},
    };
    const ParameterFamilyChecks::sExpected fxReturn[] = {
        {4150, 64, 1}, {4214, 64, 1}, {4278, 64, 1}, {4342, 64, 2}, {4406, 64, 2},
    };
    const ParameterFamilyChecks::sExpected midi[] = {
        {4150, 1, 15}, {4151, 10, 16}, {4161, 3, 1}, {4164, 10, 1}, {4174, 1, 2}, {4175, 1, 2}, {4176, 1, 2},
        {4177, 4, 2}, {4181, 6, 1},
    };
    // clang-format on
    ExpectRows(CSP::cFamilies, shared);
    ExpectRows(CSP::Input::cFamilies, input);
    ExpectRows(CSP::Mix::cFamilies, mix);
    ExpectRows(CSP::Aux::cFamilies, aux);
    ExpectRows(CSP::Group::cFamilies, group);
    ExpectRows(CSP::FXReturn::cFamilies, fxReturn);
    ExpectRows(CSP::MIDI::cFamilies, midi);
    ExpectRoundTrips(CSP::cFamilies);
    ExpectRoundTrips(CSP::Input::cFamilies);
    ExpectRoundTrips(CSP::Mix::cFamilies);
    ExpectRoundTrips(CSP::Aux::cFamilies);
    ExpectRoundTrips(CSP::Group::cFamilies);
    ExpectRoundTrips(CSP::FXReturn::cFamilies);
    ExpectRoundTrips(CSP::MIDI::cFamilies);

    // Where each kind's parameters end: its network object's size.
    struct sEnd
    {
        const char* mWhat;
        long mEnd;
        long mLiteral;
    };
    // An end is one past the last method, so it equals the last row's start plus its count: for
    // MIDI 4181 + 6 = 4187, for aux 5241 + 64 = 5305.
    const sEnd ends[] = {
        {"input", ParameterFamily::End(CSP::Input::cFamilies), 4474},
        {"mix", CSP::Mix::cEnd, 4409},
        {"aux", ParameterFamily::End(CSP::Aux::cFamilies), 5305},
        {"group", ParameterFamily::End(CSP::Group::cFamilies), 4825},
        {"FX return", ParameterFamily::End(CSP::FXReturn::cFamilies), 4470},
        {"MIDI", ParameterFamily::End(CSP::MIDI::cFamilies), 4187},
    };
    for (const sEnd& e : ends)
        EXPECT_EQ(e.mEnd, e.mLiteral) << e.mWhat;

    // A key's state and press, and a DCA assignment, decode to their bus.
    const auto press = ParameterFamily::Decode<CSP::MIDI::eFamily>(4184);
    // Fatal, unlike the checks below, because the address means nothing when the decoding failed.
    ASSERT_TRUE(press);
    EXPECT_EQ(press.mAddress.mFamily, CSP::MIDI::eKeyState);
    // 4184 lies 3 into the run that starts at 4181. With two methods to a bus that is bus 1, index
    // 1 (1 * 2 + 1 = 3).
    EXPECT_EQ(press.mAddress.mBus, 1);
    EXPECT_EQ(press.mAddress.mIndex, 1);
    const auto dca = ParameterFamily::Decode<CSP::eFamily>(4140);
    ASSERT_TRUE(dca);
    EXPECT_EQ(dca.mAddress.mFamily, CSP::eDCAAssign);
    // 4140 - 4117 = 23, the last of the 24 assignments.
    EXPECT_EQ(dca.mAddress.mBus, 23);
    // One past the shared parameters: 4150 belongs to a kind's own table, so the shared one must
    // refuse it.
    EXPECT_FALSE(ParameterFamily::Decode<CSP::eFamily>(4150));
}
