/*
 * Pins how meters, names and colours, MIDI settings and IP controller managers are addressed by
 * the strips, panels and remote links. The metering tests check the family table first and then
 * the helpers that compute positions inside it, such as those for the FX meters. The name and
 * colour tests derive each manager's methods from its channel count, and the IP controller tests
 * do the same from each model's numbers of switches and knobs. Much of the expected data is
 * therefore linked: changing one count moves the methods after it and breaks several tables at
 * once.
 */
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"

#include "TestSupport/ParameterFamilyChecks.h"

#include <gtest/gtest.h>

namespace MRP = MeteringRepeaterProtocol;

TEST(MeteringRepeaterProtocol, Families)
{
    EXPECT_STREQ(MRP::cName, "Metering Repeater");
    // clang-format off
    const ParameterFamilyChecks::sExpected expected[] = {
        {4102, 128, 4}, {4230, 128, 4}, {4358, 128, 4}, {4486, 128, 4}, {4614, 128, 4}, {4742, 128, 4},
        {4870, 128, 4}, {4998, 128, 3}, {5126, 128, 3},
        {5254, 64, 4}, {5318, 64, 4}, {5382, 64, 4}, {5446, 64, 4}, {5510, 64, 4}, {5574, 64, 4},
        {5638, 64, 4}, {5702, 64, 4}, {5766, 64, 3},
        {5830, 32, 4}, {5926, 128, 4},
        {7382, 128, 1}, {7510, 64, 1}, {7574, 6, 1}, {7580, 16, 1}, {7596, 16, 1},
    };
    // clang-format on
    ParameterFamilyChecks::ExpectRows(MRP::cFamilies, expected);
    // The table has gaps, so a number between the first and last family need not decode: 5830 + 32
    // ends at 5862 while the next family starts at 5926, and after 6054 nothing follows until
    // 7382. The rows with a payload of 3 are the gate and compressor reductions, and those with a
    // payload of 1 are flags.
    ParameterFamilyChecks::ExpectRoundTrips(MRP::cFamilies);
    EXPECT_STREQ(MRP::cEngineRepeaterName, "DedodUri Metering Repeater");
}

TEST(MeteringSourcesProtocol, NamesAndGlobalParameters)
{
    EXPECT_STREQ(MeteringSourcesProtocol::cName, "Metering Sources");
    EXPECT_STREQ(MeteringSourcesProtocol::cGlobalName, "Global Metering Sources");
    // As the input and mix strips link them.
    EXPECT_EQ(MeteringSourcesProtocol::Global::P_INPUT_SOURCE, 0x1000);
    EXPECT_EQ(MeteringSourcesProtocol::Global::P_MIX_SOURCE, 4097);
    EXPECT_EQ(MeteringSourcesProtocol::Global::cNumberOfParameters, 2);
    EXPECT_EQ(MeteringSourcesProtocol::Global::cDefaultInputMeterType, 5);
    EXPECT_EQ(MeteringSourcesProtocol::Global::cDefaultMixMeterType, 15);
}

// The points the input, mix and FX return strips link today.
TEST(MeteringRepeaterProtocol, Method_AsTheStripsAddressThem)
{
    // A nonzero index shows that the channel is really added to the base; with 0, a Method that
    // ignored its index would still pass.
    const UBYTE n = 6;
    EXPECT_EQ(ParameterFamily::Method(MRP::eInputPostDelay, n), 4614 + n);
    EXPECT_EQ(ParameterFamily::Method(MRP::eInputPeakIndicator, n), 0x1CD6 + n);
    EXPECT_EQ(ParameterFamily::Method(MRP::eInputGateReduction, n), 0x1386 + n);
    EXPECT_EQ(ParameterFamily::Method(MRP::eInputCompressorReduction, n), 0x1406 + n);
    EXPECT_EQ(ParameterFamily::Method(MRP::eMixCompressorReduction, n), 5766 + n);
    EXPECT_EQ(ParameterFamily::Method(MRP::eFXPeakIndicator1, 3), 7580 + 3);
    // The summary has a number of its own outside the families, so code that sorts incoming
    // methods by Decode has to test for it separately.
    EXPECT_FALSE(ParameterFamily::Decode<MRP::eFamily>(MRP::P_RTA_SUMMARY));
}

// The monitor and FX meters and the peak flags the monitor, aux and FX
// return strips and the bank switcher manager link.
TEST(MeteringRepeaterProtocol, MonitorAndFXMeters_AsTheStripsAddressThem)
{
    using ParameterFamily::Method;
    // The two meters are 16 apart, half of the 32-method monitor family at 5830, which is 0x16C6.
    // The monitor point below falls in the same first half, at offset 2.
    EXPECT_EQ(MRP::PAFLMeter(0), 0x16C6);
    EXPECT_EQ(MRP::PAFLMeter(1), 0x16D6);
    EXPECT_EQ(Method(MRP::eMonitorPoint, 0, 2), 0x16C8);
    // The six status flags start at 7574, or 0x1D96, so these three are flags 3, 4 and 5, the last
    // of which ends the family.
    EXPECT_EQ(Method(MRP::eStatusFlag, MRP::cPAFLLeftPeakFlag), 0x1D99);
    EXPECT_EQ(Method(MRP::eStatusFlag, MRP::cPAFLRightPeakFlag), 0x1D9A);
    EXPECT_EQ(Method(MRP::eStatusFlag, MRP::cMonitorWord2PeakFlag), 0x1D9B);
    EXPECT_EQ(MRP::P_SILENCE_METER, 0x1DBC);
    EXPECT_EQ(ParameterFamily::Base(MRP::eMixPostFader), 0x15C6);
    struct sCase
    {
        UBYTE mUnit;
        UWORD mSend;
        UWORD mReturn;
    };
    // 5926 + 16 (f div 2) + 3 (f mod 2); 0x1730 + 16 (n div 2) + 2 (n mod 2).
    const sCase cases[] = {{0, 5926, 0x1730}, {1, 5929, 0x1732}, {4, 5958, 0x1750}, {15, 6041, 0x17A2}};
    // Two units share a block of 16 methods, and eight blocks make up the 128-method family at
    // 5926. For unit 15 the block is 7: the send meter is 5926 + 112 + 3 = 6041 and the return
    // meter 0x1730 + 0x70 + 2 = 0x17A2. Units 0 and 1 cover both places in a block, 4 a later
    // block and 15 the end.
    for (const sCase& c : cases)
    {
        EXPECT_EQ(MRP::FXSendMeter(c.mUnit), c.mSend) << int(c.mUnit);
        EXPECT_EQ(MRP::FXReturnMeter(c.mUnit), c.mReturn) << int(c.mUnit);
    }
}

// The selected channel's meters the touch screen's repeater adds after the
// surface's 3523 parameters, and where the surface's selection arrives.
TEST(MeteringRepeaterProtocol, SelectedChannelMeters)
{
    EXPECT_EQ(MRP::P_CHANNEL_SELECT_SWITCH, 0x1CD5);
    EXPECT_EQ(MRP::P_SELECTED_COMPRESSOR_SIDECHAIN, 0x1DC3);
    EXPECT_EQ(MRP::P_SELECTED_POST_COMPRESSOR, 0x1DC4);
    EXPECT_EQ(MRP::cTouchScreenNumberOfParameters, 3525);
    // A count is one past the last offset, hence the - 1: 4096 + 3525 - 1 = 7620, which is 0x1DC4.
    // A further meter has to raise the count as well.
    EXPECT_EQ(PARAMETER_BASE + MRP::cTouchScreenNumberOfParameters - 1, MRP::P_SELECTED_POST_COMPRESSOR);
}

TEST(NameColourProtocol, ManagerNamesAndMethods)
{
    EXPECT_EQ(NameColourProtocol::ManagerName("Input"), "Input Channel Name Colour Manager");
    EXPECT_EQ(NameColourProtocol::ManagerName("Stereo Matrix"), "Stereo Matrix Channel Name Colour Manager");
    // As the input strip links input channel n's name and colour.
    const int n = 9;
    EXPECT_EQ(NameColourProtocol::NameMethod(n), 0x1000 + n);
    // All names come first and the colours follow, so the colour offset is the channel count: 128
    // is 0x80. Passing another manager's count would address the wrong parameter.
    EXPECT_EQ(NameColourProtocol::ColourMethod(128, n), 0x1080 + n);
    EXPECT_EQ(NameColourProtocol::cNameLength, 8);
}

// Every engine manager: its name, its channels and its first and last
// colour methods, as the surface's colours, the IP controllers' knobs and
// the remote links address them.
TEST(NameColourProtocol, EveryManager)
{
    using namespace NameColourProtocol;
    // For N channels the first colour is 0x1000 + N and the last method 0x1000 + 2 * N - 1. The
    // DCA manager with 24 channels thus has its colours at 0x1018 to 0x102F.
    struct sExpected
    {
        const char* mName;
        int mChannels;
        UWORD mFirstColour;
        UWORD mLast;
    };
    // clang-format off
    const sExpected expected[cNumberOfManagers] = {
        {"Input Channel Name Colour Manager",          128, 0x1080, 0x10FF},
        {"Mono Group Channel Name Colour Manager",      64, 0x1040, 0x107F},
        {"Stereo Group Channel Name Colour Manager",    32, 0x1020, 0x103F},
        {"Mono Aux Channel Name Colour Manager",        64, 0x1040, 0x107F},
        {"Stereo Aux Channel Name Colour Manager",      32, 0x1020, 0x103F},
        {"Mono FX Send Channel Name Colour Manager",    16, 0x1010, 0x101F},
        {"Stereo FX Send Channel Name Colour Manager",  16, 0x1010, 0x101F},
        {"Main Channel Name Colour Manager",             6, 0x1006, 0x100B},
        {"Mono Matrix Channel Name Colour Manager",     64, 0x1040, 0x107F},
        {"Stereo Matrix Channel Name Colour Manager",   32, 0x1020, 0x103F},
        {"FX Return Channel Name Colour Manager",       16, 0x1010, 0x101F},
        {"DCA Channel Name Colour Manager",             24, 0x1018, 0x102F},
        {"Monitor Channel Name Colour Manager",          2, 0x1002, 0x1003},
    };
    // clang-format on
    for (int m = 0; m < cNumberOfManagers; ++m)
    {
        // The loop number serves as both the enumerator and the row, so the rows must stay in the
        // order of eManager. A row left out at the end would be zero-filled and fail on its null
        // name.
        const auto manager = eManager(m);
        SCOPED_TRACE(expected[m].mName);
        EXPECT_STREQ(Name(manager), expected[m].mName);
        EXPECT_EQ(Channels(manager), expected[m].mChannels);
        EXPECT_EQ(ColourMethod(manager, 0), expected[m].mFirstColour);
        EXPECT_EQ(LastMethod(manager), expected[m].mLast);
    }
    EXPECT_STREQ(cDCAManagerName, "DCA Channel Name Colour Manager");
    // This name lacks the word "Channel", so ManagerName cannot build it from a type name and it
    // needs its own constant.
    EXPECT_STREQ(NameColourManagerNames::cMIDIStripManagerName, "MIDI Strip Name Colour Manager");
}

// The MIDI managers' methods, as the engine, the surface and the discovery
// link them.
TEST(MIDIManagerProtocol, NameAndMethods)
{
    EXPECT_STREQ(MIDIManagerProtocol::cName, "MIDI Manager");
    EXPECT_EQ(MIDIManagerProtocol::P_CHANNEL, 4096);
    EXPECT_EQ(MIDIManagerProtocol::P_OFF_NODE, 4097);
    EXPECT_EQ(MIDIManagerProtocol::P_SECOND_OFF_NODE, 4098);
    EXPECT_EQ(MIDIManagerProtocol::P_TEMPO, 4099);
    EXPECT_EQ(MIDIManagerProtocol::P_SCENE, 4100);
    // Five consecutive methods, 4096 to 4100, so the count also marks the first free number, 4101.
    EXPECT_EQ(MIDIManagerProtocol::cNumberOfEngineParameters, 5);
}

TEST(IPControllerProtocol, ManagerNames)
{
    EXPECT_STREQ(IPControllerProtocol::cLumbraManagerNamePattern, "DedodUri Lumbra Manager %02d");
    EXPECT_STREQ(IPControllerProtocol::cFennixManagerNamePattern, "DedodUri Fennix Manager %02d");
}

TEST(IPControllerProtocol, HolderSlotsAndRequests)
{
    namespace IPC = IPControllerProtocol;
    EXPECT_STREQ(IPC::cHolderName, "DedodUri IP Ctlr Manager Holder");
    EXPECT_EQ(IPC::cSlotsPerModel, 16);
    EXPECT_EQ(IPC::cHolderParameters, 32);
    EXPECT_EQ(IPC::P_LUMBRA_STATUS, 4096);
    // The second model's slots follow the first model's 16, so 4096 + 16 = 4112, and both together
    // fill the holder's 32 parameters.
    EXPECT_EQ(IPC::P_FENNIX_STATUS, 4112);
    EXPECT_EQ(IPC::cStatusFixedLength, 2);
    // The requests are numbered from 256, well below the first status at 4096, so a method number
    // alone tells a request from a parameter.
    EXPECT_EQ(IPC::M_SET_TARGET_HOST_NAME, 256);
    EXPECT_EQ(IPC::M_GET_TARGET_HOST_NAME, 257);
    EXPECT_EQ(IPC::M_SET_NETWORK_SETTINGS, 258);
    EXPECT_EQ(IPC::M_GET_NETWORK_SETTINGS, 259);
    EXPECT_EQ(IPC::M_SET_UNIT_NAME, 260);
    EXPECT_EQ(IPC::M_GET_UNIT_NAME, 261);
    EXPECT_EQ(IPC::M_RESET_MANAGER, 262);
    EXPECT_EQ(IPC::cSlotAddressLength, 2);
    EXPECT_EQ(IPC::cNetworkSettingsLength, 13);
    EXPECT_EQ(IPC::cUnitNameLength, 16);
}

TEST(IPControllerProtocol, ManagerLayoutsPerModel)
{
    namespace IPC = IPControllerProtocol;
    EXPECT_EQ(IPC::cNumberOfLayers, 6);
    EXPECT_EQ(IPC::Method(IPC::P_NUMBER_OF_LAYERS), 4104);
    EXPECT_EQ(IPC::Method(IPC::P_DEFAULT_MIX_CHANNEL), 4105);
    struct sRow
    {
        const IPC::sModelLayout& mLayout;
        int mSwitches, mKnobs, mStrips, mLowerKeys, mLayerKeys, mShift, mSwitchBase, mLEDBase, mKnobBase;
    };
    // Both rows refer to the layout constants instead of copying them. The braced list lives until
    // the loop ends, so binding each row by reference is valid.
    for (const sRow& row : {sRow{IPC::cLumbraLayout, 19, 12, 6, 6, 12, 1, 4145, 4259, 4403},
                            sRow{IPC::cFennixLayout, 23, 8, 8, 8, 16, 0, 4153, 4291, 4445}})
    {
        EXPECT_EQ(row.mLayout.mSwitches, row.mSwitches);
        EXPECT_EQ(row.mLayout.mLEDs, row.mSwitches);
        EXPECT_EQ(row.mLayout.mKnobs, row.mKnobs);
        EXPECT_EQ(row.mLayout.mStrips, row.mStrips);
        // In both models the lower keys start after one row of strips and the layer keys after
        // two: 6 and 12 for six strips, 8 and 16 for eight. The knob count does not follow the
        // strips, as the first model has 12 knobs for six.
        EXPECT_EQ(row.mLayout.mLowerKeyOffset, row.mLowerKeys);
        EXPECT_EQ(row.mLayout.mFirstLayerKey, row.mLayerKeys);
        EXPECT_EQ(int(row.mLayout.mShiftKnobs), row.mShift);
        EXPECT_EQ(row.mLayout.mSwitchSettings, row.mSwitchBase);
        EXPECT_EQ(row.mLayout.mLEDSettings, row.mLEDBase);
        EXPECT_EQ(row.mLayout.mKnobSettings, row.mKnobBase);
        // The LED settings follow the six layers of switch settings.
        EXPECT_EQ(row.mLayout.mLEDSettings, row.mLayout.mSwitchSettings + 6 * row.mSwitches);
    }
}

// The managers' parameters as the remote links and the scenes address them:
// the fixed ones, then each model's ranges.
TEST(IPControllerProtocol, FixedParametersAndEachModelsRanges)
{
    using namespace IPControllerProtocol;
    EXPECT_EQ(Method(P_HOST_NAME), 0x1003);
    EXPECT_EQ(Method(P_CONNECTION_STATE), 0x1004);
    EXPECT_EQ(Method(P_ERROR_STATE), 0x1005);
    EXPECT_EQ(Method(P_UNIT_NAME), 0x1006);
    EXPECT_EQ(Method(P_NETWORK_SETTINGS), 0x1007);
    EXPECT_EQ(Method(P_NUMBER_OF_LAYERS), 0x1008);
    EXPECT_EQ(Method(P_DEFAULT_MIX_CHANNEL), 0x1009);
    EXPECT_EQ(Method(P_CURRENT_LAYER), 0x100A);
    EXPECT_EQ(cNumberOfLayers, 6);

    // The numbers in mFirst are offsets from 0x1000, not methods. The first range starts at 11
    // because the fixed parameters end at 0x100A.
    struct sExpected
    {
        const sModel& mModel;
        UWORD mFirst[cNumberOfRanges];
        UWORD mParameters;
    };
    // clang-format off
    const sExpected expected[] = {
        {cLumbra, {11, 30, 49, 163, 277, 283, 295, 307}, 379},
        {cFennix, {11, 34, 57, 195, 333, 333, 341, 349}, 397},
    };
    // clang-format on
    for (const sExpected& row : expected)
    {
        // A range ends where the next one starts, so the first model's switch settings take 163 -
        // 49 = 114 numbers, six layers of 19. In the second model two neighbouring ranges both
        // start at 333: the earlier one is empty, and a start offset alone does not identify a
        // range there.
        for (int r = 0; r < cNumberOfRanges; ++r)
            EXPECT_EQ(First(row.mModel, eRange(r)), row.mFirst[r]) << "range " << r;
        // The knob settings come last and close the count: 307 + 6 * 12 = 379 and 349 + 6 * 8 =
        // 397.
        EXPECT_EQ(NumberOfParameters(row.mModel), row.mParameters);
    }
    // The first switch, LED and knob settings of a layer.
    EXPECT_EQ(Method(cLumbra, eSwitchSettings, 0), 0x1031);
    EXPECT_EQ(Method(cLumbra, eLEDSettings, 0), 0x10A3);
    EXPECT_EQ(Method(cLumbra, eKnobSettings, 0), 0x1133);
    EXPECT_EQ(Method(cFennix, eSwitchSettings, 0), 0x1039);
    EXPECT_EQ(Method(cFennix, eLEDSettings, 0), 0x10C3);
    EXPECT_EQ(Method(cFennix, eKnobSettings, 0), 0x115D);
    // Settings are stored layer by layer, so the index is knobs per layer times layer plus knob,
    // both from 0. Layer 5, knob 11 gives 71, and 307 + 71 = 378 is the model's last parameter.
    EXPECT_EQ(Method(cLumbra, eKnobSettings, 12 * 5 + 11), 0x1133 + 71);
}
