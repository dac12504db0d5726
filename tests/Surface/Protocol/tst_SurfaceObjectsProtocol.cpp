#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"

#include <gtest/gtest.h>

#include <string>

// The surface's objects that the engine, the strips, the IP controllers and
// the surface's scenes address by name.
TEST(SurfaceObjectsProtocol, Names)
{
    EXPECT_STREQ(SurfaceMIDIProtocol::cManagerName, "Surface MIDI Manager");
    EXPECT_STREQ(SurfaceMIDIProtocol::cStripNameColourManagerName, "MIDI Strip Name Colour Manager");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cLumbraManagerNamePattern, "Surface Lumbra Manager %02d");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cFennixManagerNamePattern, "Surface Fennix Manager %02d");
}

TEST(SurfaceInputsProtocol, Names)
{
    namespace SIP = SurfaceInputsProtocol;
    EXPECT_EQ(SIP::AnalogueInputName(1), "Surface Analogue Input, Number 01");
    EXPECT_EQ(SIP::DravexAnalogueInputName(32), "Surface Dravex Analogue Input, Number 32");
    EXPECT_STREQ(SIP::cDravexDigitalInputNamePattern, "Surface Dravex Digital Input, Number %02d");
    EXPECT_STREQ(SIP::cDravexDigitalOutputNamePattern, "Surface Dravex Digital Output, Number %02d");
    EXPECT_EQ(SIP::DigitalInputName(2), "Surface Digital Input, Number 02");
    // Each prefix is its pattern before the number.
    const char* const pairs[][2] = {
        {SIP::cAnalogueInputNamePattern, SIP::cAnalogueInputNamePrefix},
        {SIP::cDigitalInputNamePattern, SIP::cDigitalInputNamePrefix},
        {SIP::cDravexAnalogueInputNamePattern, SIP::cDravexAnalogueInputNamePrefix},
        {SIP::cDravexDigitalInputNamePattern, SIP::cDravexDigitalInputNamePrefix},
        {SIP::cDravexDigitalOutputNamePattern, SIP::cDravexDigitalOutputNamePrefix},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(std::string(pair[1]) + "%02d", pair[0]);
}

// The output polarities as the remote links address them: the 14 sockets,
// then the 32 expander outputs.
TEST(SurfaceInputsProtocol, OutputPolarity)
{
    namespace OP = SurfaceInputsProtocol::OutputPolarity;
    EXPECT_STREQ(OP::cName, "Surface Output Socket Polarity");
    EXPECT_EQ(OP::OutputMethod(0), 0x1000);
    EXPECT_EQ(OP::OutputMethod(OP::cNumberOfOutputs - 1), 0x100D);
    EXPECT_EQ(OP::DravexOutputMethod(0), 0x100E);
    EXPECT_EQ(OP::DravexOutputMethod(OP::cNumberOfDravexOutputs - 1), 0x102D);
}
