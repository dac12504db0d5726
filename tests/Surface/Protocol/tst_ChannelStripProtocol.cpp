#include "Surface/Protocol/ChannelStripProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace CSP = ChannelStripProtocol;

// The strip names the surface's channels, soft keys, copy/paste and scene
// manager use today.
TEST(ChannelStripProtocol, Names)
{
    struct sCase
    {
        std::string mName;
        const char* mExpected;
    };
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
