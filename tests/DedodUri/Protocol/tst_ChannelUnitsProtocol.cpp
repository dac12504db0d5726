#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "DedodUri/Protocol/SideChainSourceProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

#include <string>

TEST(DelayProtocol, NamesAndParameters)
{
    EXPECT_EQ(DelayProtocol::InputChannelName(7), "Delay, Input Channel 07");
    EXPECT_EQ(DelayProtocol::InputChannelName(128), "Delay, Input Channel 128");
    EXPECT_EQ(DelayProtocol::MixChannelName("Stereo Aux", 2, "Left"), "Mix Delay, Stereo Aux Channel 02 Left");
    EXPECT_EQ(DelayProtocol::PFLLeftName(1), "PFL 01 Delay Left");
    EXPECT_STREQ(DelayProtocol::cPFLRightNamePattern, "PFL %02d Delay Right");
    EXPECT_STREQ(DelayProtocol::cMixChannelIntermediatePattern, "Delay, Mix Channel %02d - Intermediate");
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}, {0x1001, 1, 1}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DelayProtocol::cFamilies, expected);
    EXPECT_EQ(DelayProtocol::cNumberOfParameters, 3);
}

TEST(DigitalAttenuatorProtocol, NamesAndParameters)
{
    EXPECT_EQ(DigitalAttenuatorProtocol::InputChannelName(12), "Digital Attenuator Input Channel 12");
    EXPECT_EQ(DigitalAttenuatorProtocol::MixChannelName("Mono Group", 8, ""),
              "Digital Attenuator, Mono Group Channel 08 ");
    EXPECT_EQ(DigitalAttenuatorProtocol::TalkToPAFLName(2), "External Talk To PAFL Digital Attenuator 02");
    EXPECT_STREQ(DigitalAttenuatorProtocol::cTalkbackName, "Talkback Digital Attenuator");
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}, {0x1001, 1, 1}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(DigitalAttenuatorProtocol::cFamilies, expected);
    EXPECT_EQ(DigitalAttenuatorProtocol::cNumberOfParameters, 3);
}

TEST(GateProtocol, NamesAndParameters)
{
    EXPECT_EQ(GateProtocol::InputChannelName(3), "Gate, Input Channel 03");
    EXPECT_EQ(GateProtocol::InputChannelIntermediateName(64), "Gate, Input Channel 64 - Intermediate");
    EXPECT_STREQ(GateProtocol::cSideChainFilterNamePattern, "SCF Gate, Input Channel %02d");
    EXPECT_STREQ(GateProtocol::cSideChainSourceNamePattern, "Gate side chain source, Input Channel %02d");
    EXPECT_STREQ(GateProtocol::cSideChainSelectPattern, "SC Select Gate, Input Channel %02d - Intermediate");
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 1}, {0x1001, 1, 2}, {0x1002, 1, 2}, {0x1003, 1, 2}, {0x1004, 1, 2}, {0x1005, 1, 2}, {0x1006, 1, 1},
    };
    ParameterFamilyChecks::ExpectRows(GateProtocol::cFamilies, expected);
    // The enable switch, as the input strip links it on the intermediate.
    EXPECT_EQ(ParameterFamily::Base(GateProtocol::eEnable), 0x1006);
}

TEST(SignalGeneratorAndSceneProtocols, Names)
{
    EXPECT_STREQ(SignalGeneratorProtocol::cName, "Signal Generator Manager");
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 1}, {0x1001, 1, 2}, {0x1002, 1, 2}, {0x1003, 1, 1}};
    ParameterFamilyChecks::ExpectRows(SignalGeneratorProtocol::cFamilies, expected);
    EXPECT_STREQ(SceneManagerProtocol::cName, "DedodUri Scene Manager");
    EXPECT_STREQ(SceneManagerProtocol::cSafesManagerName, "Scene safe manager");
    EXPECT_EQ(SceneManagerProtocol::P_RECALL, 4096);
    EXPECT_EQ(SceneManagerProtocol::P_RECALL_WITHOUT_CURRENT, 4098);
    // What a remote program follows.
    EXPECT_EQ(SceneManagerProtocol::P_UPDATE_STATUS, 0x1009);
    EXPECT_EQ(SceneManagerProtocol::P_PREVIEW_MODE, 0x100B);

    // The global safes, as the strips and the remote links address them.
    namespace Safes = SceneManagerProtocol::Safes;
    EXPECT_EQ(Safes::P_INPUT_AREA, 0x1001);
    EXPECT_EQ(Safes::P_OTHER_AREA, 0x1007);
    EXPECT_EQ(Safes::Method(Safes::P_INPUT_ALL_SAFE, 5), 0x1008 + 5);
    EXPECT_EQ(Safes::P_MIX_ALL_SAFE, 4232);
    EXPECT_EQ(Safes::P_FX_SEND_ALL_SAFE, 0x10C8);
    EXPECT_EQ(Safes::P_FX_RETURN_ALL_SAFE, 0x10D8);
    EXPECT_EQ(Safes::P_DCA_ALL_SAFE, 0x10F8);
    EXPECT_EQ(Safes::P_PREAMP_SAFE, 0x1118);
    EXPECT_EQ(Safes::P_DRAVEX_PREAMP_SAFE, 0x1158);
    EXPECT_EQ(Safes::P_END - PARAMETER_BASE, 408);
}

TEST(EqualiserProtocol, Names)
{
    struct sCase
    {
        const char* mPattern;
        const char* mName;
    };
    const sCase cases[] = {
        {EqualiserProtocol::cInputPEQNamePattern, "Parametric EQ, Input Channel %02d"},
        {EqualiserProtocol::cInputPEQIntermediatePattern, "Parametric EQ, Input Channel %02d - Intermediate"},
        {EqualiserProtocol::cMixPEQNamePattern, "Parametric EQ, %s Channel %02d %s"},
        {EqualiserProtocol::cMixPEQIntermediatePattern, "Parametric EQ, Mix Channel %02d - Intermediate"},
        {EqualiserProtocol::cFXReturnPEQLeftNamePattern, "Parametric EQ, FX Return Left %02d"},
        {EqualiserProtocol::cFXReturnPEQRightNamePattern, "Parametric EQ, FX Return Right %02d"},
        {EqualiserProtocol::cFXReturnPEQIntermediatePattern, "Parametric EQ, FX Return %02d - Intermediate"},
        {EqualiserProtocol::cMixGEQNamePattern, "Graphic EQ, %s Channel %02d %s"},
        {EqualiserProtocol::cMixGEQIntermediatePattern, "Graphic EQ, Mix Channel %02d - Intermediate"},
        {EqualiserProtocol::cHPFNamePattern, "Highpass Filter Input Channel %02d"},
        {EqualiserProtocol::cHPFIntermediatePattern, "Highpass Filter Input Channel %02d - Intermediate"},
        {EqualiserProtocol::cLPFNamePattern, "Lowpass Filter Input Channel %02d"},
        {EqualiserProtocol::cLPFIntermediatePattern, "Lowpass Filter Input Channel %02d - Intermediate"},
        {EqualiserProtocol::cTalkbackHPFName, "Talkback Highpass Filter"},
        {EqualiserProtocol::cTalkbackHPFIntermediateName, "Talkback Highpass Filter - Intermediate"},
    };
    for (const sCase& c : cases)
        EXPECT_STREQ(c.mPattern, c.mName);
    // Each mix channel name begins with its prefix.
    EXPECT_EQ(std::string(EqualiserProtocol::cMixPEQNamePattern).rfind(EqualiserProtocol::cPEQNamePrefix, 0), 0u);
    EXPECT_EQ(std::string(EqualiserProtocol::cMixGEQNamePattern).rfind(EqualiserProtocol::cGEQNamePrefix, 0), 0u);
}

// The parametric EQ and the filter blocks on it, as the remote links link
// them: the band set, then all bands and the bypass.
TEST(EqualiserProtocol, ParametricEQAndHighPassParameters)
{
    namespace EP = EqualiserProtocol;
    const ParameterFamilyChecks::sExpected peq[] = {{0x1000, 1, 31}, {0x1001, 1, 117}, {0x1002, 1, 1}};
    ParameterFamilyChecks::ExpectRows(EP::PEQ::cFamilies, peq);
    EXPECT_EQ(EP::M_EQ_BAND_SET, 0x1000);
    EXPECT_EQ(EP::M_EQ_BYPASS, 0x1002);
    EXPECT_EQ(EP::AllBandsLength(1), 30);

    const ParameterFamilyChecks::sExpected hpf[] = {{0x1000, 1, 44}};
    ParameterFamilyChecks::ExpectRows(EP::HPF::cFamilies, hpf);
    EXPECT_EQ(EP::M_HPF_SET, 0x1000);
    // The intermediate's frequency is what the input strip links.
    const ParameterFamilyChecks::sExpected intermediate[] = {
        {0x1000, 1, 44}, {0x1001, 1, 1}, {0x1002, 1, 2}, {0x1003, 1, 1}};
    ParameterFamilyChecks::ExpectRows(EP::HPFIntermediate::cFamilies, intermediate);
    EXPECT_EQ(EP::HPFIntermediate::cNumberOfParameters, 4);
}

TEST(EqualiserProtocol, GraphicEQParameters)
{
    namespace GEQ = EqualiserProtocol::GEQ;
    const ParameterFamilyChecks::sExpected expected[] = {
        {0x1000, 1, 1}, {0x1002, 1, 1}, {0x1003, 1, 21}, {0x1004, 28, 22}, {0x1020, 28, 2}};
    ParameterFamilyChecks::ExpectRows(GEQ::cFamilies, expected);
    ParameterFamilyChecks::ExpectRoundTrips(GEQ::cFamilies);
    // The band records the remote links take, and the settings between the
    // bypass and the type (longer than a family's payload says).
    EXPECT_EQ(ParameterFamily::Method(GEQ::eBandRecord, 27), 0x101F);
    EXPECT_EQ(GEQ::P_SETTINGS, 0x1001);
    EXPECT_FALSE(ParameterFamily::Decode<GEQ::eFamily>(GEQ::P_SETTINGS));
    EXPECT_EQ(GEQ::cSettingsLength, 618);
    EXPECT_EQ(GEQ::cNumberOfParameters, 60);
}

TEST(SideChainSourceProtocol, Parameters)
{
    const ParameterFamilyChecks::sExpected expected[] = {{0x1000, 1, 2}};
    ParameterFamilyChecks::ExpectRows(SideChainSourceProtocol::cFamilies, expected);
    EXPECT_EQ(SideChainSourceProtocol::cNumberOfParameters, 1);
}
