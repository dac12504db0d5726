/*
 * Pins the object names, parameter tables and command numbers of the objects along an input
 * channel's path, from the analogue input and preamp to the insert, direct output and stereo
 * image, and the names of the name and colour managers. Most tests follow one pattern: a name is
 * built from a channel number, a family table is compared with literal rows, and ExpectRoundTrips
 * runs over the same table. Where a protocol has both a name pattern and a shorter prefix,
 * BeginsWith ties the two together, so that one cannot be edited without the other. No state
 * passes between the tests.
 */
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// With a start position of 0, rfind can only match at the very beginning, so the text is not
// searched any further and a prefix found later gives npos, hence false. An empty prefix matches
// every text. Neither pointer may be null, since std::string is built from the one and searches
// for the other.
bool BeginsWith(const char* text, const char* prefix)
{
    return std::string(text).rfind(prefix, 0) == 0;
}
}

TEST(AnalogueInputProtocol, NamesAndParameters)
{
    EXPECT_EQ(AnalogueInputProtocol::LocalName(4), "DedodUri Analogue Input, Number 04");
    // The number is padded to two digits and counts from 1, so 4 becomes "04" while 33 stays as it
    // is.
    EXPECT_EQ(AnalogueInputProtocol::DravexName(33), "DedodUri Dravex Analogue Input, Number 33");
    EXPECT_TRUE(BeginsWith(AnalogueInputProtocol::cLocalNamePattern, AnalogueInputProtocol::cLocalNamePrefix));
    EXPECT_TRUE(BeginsWith(AnalogueInputProtocol::cDravexNamePattern, AnalogueInputProtocol::cDravexNamePrefix));
    EXPECT_EQ(AnalogueInputProtocol::cNumberOfLocalInputs, 64);
    EXPECT_EQ(AnalogueInputProtocol::cNumberOfDravexInputs, 64);
    // Gain 4097, phantom power 4098, pad 4099; 4096 is none of them.
    const ParameterFamilyChecks::sExpected expected[] = {{0x1001, 1, 2}, {0x1002, 1, 1}, {0x1003, 1, 1}};
    ParameterFamilyChecks::ExpectRows(AnalogueInputProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(AnalogueInputProtocol::cFamilies);
    EXPECT_FALSE(ParameterFamily::Decode<AnalogueInputProtocol::eFamily>(0x1000));
    // The count spans the numbers 4096 to 4099, including 4096, which decodes to no family. It is
    // therefore one more than the three rows, and adding up the rows would give the wrong size.
    EXPECT_EQ(AnalogueInputProtocol::cNumberOfParameters, 4);
}

TEST(PreampOptionProtocol, NameFlagsAndCommands)
{
    EXPECT_STREQ(PreampOptionProtocol::cName, "PreAmp Option Manager");
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 128, 1}};
    ParameterFamilyChecks::ExpectRows(PreampOptionProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(PreampOptionProtocol::cFamilies);
    // Input n's flag, as the input strip links it.
    EXPECT_EQ(ParameterFamily::Method(PreampOptionProtocol::eOnSurface, 7), 0x1000 + 7);
    // The two commands are numbered below 0x1000, where the parameters start, so they cannot be
    // mistaken for one of the flags at 0x1000 to 0x107F.
    EXPECT_EQ(PreampOptionProtocol::cAllOnCommand, 256);
    EXPECT_EQ(PreampOptionProtocol::cAllOffCommand, 257);
    EXPECT_EQ(PreampOptionProtocol::cNumberOfParameters, 128);
}

TEST(PreampModelProtocol, NamesAndParameters)
{
    EXPECT_EQ(PreampModelProtocol::InputChannelName(9), "Preamp Model Input Channel 09");
    EXPECT_STREQ(PreampModelProtocol::cInputChannelIntermediatePattern,
                 "Preamp Model Input Channel %02d - Intermediate");
    EXPECT_TRUE(
        BeginsWith(PreampModelProtocol::cInputChannelNamePattern, PreampModelProtocol::cInputChannelNamePrefix));
    // Nine single parameters without a gap, so the row count equals cNumberOfParameters here. The
    // payload sizes differ from row to row, so exchanging two methods can also change how many
    // bytes a message must carry.
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 1}, {0x1001, 1, 1}, {0x1002, 1, 1}, {0x1003, 1, 2}, {0x1004, 1, 1},
        {0x1005, 1, 1}, {0x1006, 1, 2}, {0x1007, 1, 2}, {0x1008, 1, 2},
    };
    ParameterFamilyChecks::ExpectRows(PreampModelProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(PreampModelProtocol::cFamilies);
    EXPECT_EQ(PreampModelProtocol::cNumberOfParameters, 9);
}

TEST(InsertProtocol, NamesAndParameters)
{
    EXPECT_EQ(InsertProtocol::Input1Name(1), "Insert 1, Input Channel 01");
    // Two digits are a minimum width, not a limit: channel 128 keeps its three digits instead of
    // being cut.
    EXPECT_EQ(InsertProtocol::Input2Name(128), "Insert 2, Input Channel 128");
    // The channel type goes before the word "Channel" and the side after the number, so the three
    // arguments do not appear next to each other in the name.
    EXPECT_EQ(InsertProtocol::MixChannelName("Stereo Aux", 3, "Right"), "Insert, Stereo Aux Channel 03 Right");
    EXPECT_STREQ(InsertProtocol::cInput1IntermediatePattern, "Insert 1, Input Channel %02d - Intermediate");
    EXPECT_STREQ(InsertProtocol::cInput2IntermediatePattern, "Insert 2, Input Channel %02d - Intermediate");
    EXPECT_STREQ(InsertProtocol::cMixChannelIntermediatePattern, "Insert, Mix Channel %02d - Intermediate");
    EXPECT_TRUE(BeginsWith(InsertProtocol::cInput1NamePattern, InsertProtocol::cInput1NamePrefix));
    EXPECT_TRUE(BeginsWith(InsertProtocol::cInput2NamePattern, InsertProtocol::cInput2NamePrefix));
    EXPECT_TRUE(BeginsWith(InsertProtocol::cMixChannelNamePattern, InsertProtocol::cMixChannelNamePrefix));
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 1}, {0x1001, 1, 1}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(InsertProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(InsertProtocol::cFamilies);
}

TEST(DirectOutputProtocol, NamesParametersAndCommands)
{
    EXPECT_EQ(DirectOutputProtocol::InputChannelName(8), "Direct Output, Input Channel 08");
    EXPECT_TRUE(
        BeginsWith(DirectOutputProtocol::cInputChannelNamePattern, DirectOutputProtocol::cInputChannelNamePrefix));
    EXPECT_STREQ(DirectOutputProtocol::cGlobalName, "Global Direct Outputs");
    EXPECT_EQ(DirectOutputProtocol::cNumberOfDirectOutputs, 128);
    // The trim the input strip links is 0x1001.
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 1}, {0x1001, 1, 2}, {0x1002, 1, 1}, {0x1003, 1, 1}, {0x1004, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DirectOutputProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(DirectOutputProtocol::cFamilies);
    EXPECT_EQ(DirectOutputProtocol::cChannelFaderCommand, 256);
    EXPECT_EQ(DirectOutputProtocol::cChannelMuteCommand, 257);
    EXPECT_EQ(DirectOutputProtocol::cPreampGainCommand, 258);
    // The payload depends on the kind of command: a gain takes two bytes, like the trim at 0x1001,
    // and a mute takes one.
    EXPECT_EQ(DirectOutputProtocol::cGainCommandPayload, 2);
    EXPECT_EQ(DirectOutputProtocol::cMuteCommandPayload, 1);
    // The shared settings: tap point 4096, follow fader 4097, follow mute 4098, compensation 4099.
    const ParameterFamilyChecks::sExpected global[] = {{0x1000, 1, 1}, {0x1001, 1, 1}, {0x1002, 1, 1}, {0x1003, 1, 1}};
    // The global object numbers its parameters from 0x1000 again, so a method means something only
    // together with its object: 0x1001 is the two-byte trim on a channel's direct output, but the
    // one-byte follow fader here.
    ParameterFamilyChecks::ExpectRows(DirectOutputProtocol::Global::cFamilies, global);
    ParameterFamilyChecks::ExpectRoundTrips(DirectOutputProtocol::Global::cFamilies);
    EXPECT_EQ(DirectOutputProtocol::Global::cNumberOfParameters, 4);
}

TEST(StereoImageProtocol, NamesAndParameters)
{
    EXPECT_EQ(StereoImageProtocol::InputChannelName(5), "Stereo Image Input Channel 05");
    EXPECT_STREQ(StereoImageProtocol::cInputChannelIntermediatePattern,
                 "Stereo Image Input Channel %02d - Intermediate");
    EXPECT_TRUE(
        BeginsWith(StereoImageProtocol::cInputChannelNamePattern, StereoImageProtocol::cInputChannelNamePrefix));
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}, {0x1001, 1, 1}};
    ParameterFamilyChecks::ExpectRows(StereoImageProtocol::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(StereoImageProtocol::cFamilies);
    // The intermediate: width 4097 and mode 4098 for clients, then the left
    // and the right image's; 4096 is none of them.
    const ParameterFamilyChecks::sExpected intermediate[] = {{0x1001, 1, 2}, {0x1002, 1, 1}, {0x1003, 1, 2},
                                                             {0x1004, 1, 1}, {0x1005, 1, 2}, {0x1006, 1, 1}};
    // Numbers and payloads do not carry over from the channel object: 0x1001 takes one byte there
    // and two here. The three pairs fill 0x1001 to 0x1006, and the count of 7 also includes the
    // undecoded 0x1000.
    ParameterFamilyChecks::ExpectRows(StereoImageProtocol::Intermediate::cFamilies, intermediate);
    ParameterFamilyChecks::ExpectRoundTrips(StereoImageProtocol::Intermediate::cFamilies);
    EXPECT_FALSE(ParameterFamily::Decode<StereoImageProtocol::Intermediate::eFamily>(0x1000));
    EXPECT_EQ(StereoImageProtocol::Intermediate::cNumberOfParameters, 7);
}

TEST(NameColourProtocol, ManagerNamesOfEveryChannelType)
{
    struct sCase
    {
        const char* mName;
        const char* mTypeName;
    };
    const sCase cases[] = {
        {NameColourProtocol::cInputManagerName, "Input"},
        {NameColourProtocol::cMonoGroupManagerName, "Mono Group"},
        {NameColourProtocol::cStereoGroupManagerName, "Stereo Group"},
        {NameColourProtocol::cMonoAuxManagerName, "Mono Aux"},
        {NameColourProtocol::cStereoAuxManagerName, "Stereo Aux"},
        {NameColourProtocol::cMonoFXSendManagerName, "Mono FX Send"},
        {NameColourProtocol::cStereoFXSendManagerName, "Stereo FX Send"},
        {NameColourProtocol::cMainManagerName, "Main"},
        {NameColourProtocol::cMonoMatrixManagerName, "Mono Matrix"},
        {NameColourProtocol::cStereoMatrixManagerName, "Stereo Matrix"},
        {NameColourProtocol::cFXReturnManagerName, "FX Return"},
        {NameColourProtocol::cDCAManagerName, "DCA"},
        {NameColourProtocol::cMonitorManagerName, "Monitor"},
    };
    // This shows that the constants and ManagerName agree, whichever wording both use. EXPECT_EQ
    // compares text here only while ManagerName returns a string object; two plain char pointers
    // would be compared by address.
    for (const sCase& c : cases)
        EXPECT_EQ(c.mName, NameColourProtocol::ManagerName(c.mTypeName));
    // One full literal fixes the wording itself, which the loop above would not notice changing if
    // the constants and the function changed together.
    EXPECT_STREQ(NameColourProtocol::cInputManagerName, "Input Channel Name Colour Manager");
}
