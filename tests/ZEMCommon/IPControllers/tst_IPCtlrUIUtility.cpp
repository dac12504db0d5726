/*
 * Checks the static helpers that the user interface uses to build soft keys, choose knob
 * functions, name and colour them, and decide which channels to show. The helpers reach the
 * channel model through one shared static pointer, which the fixture sets before each test and
 * clears afterwards. Tests alter the model's known channels and configurations in place, and later
 * calls must reflect the change. Most cases are tables of inputs and expected results, with trace
 * captures confirming that invalid values are reported as well as refused.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// The user interface's channel model: knows the channels listed, and the
// engine runs the mixer and input configurations given.
class cFakeUIChannelModel : public iIPCtlrUIChannelModel
{
public:
    // Knowledge is held per type and number, and the set starts empty, so every channel is unknown
    // until a test calls Know.
    bool KnowsChannel(sChannelStripKey channel) const override
    {
        return mKnown.count({int(channel.mType), int(channel.mNumber)}) != 0;
    }
    // Depends on the order of the enum: everything from mono group to main counts as a mix. That
    // takes in the FX sends but not the matrices, whose values come after main.
    bool IsMixChannel(sChannelStripKey channel) const override
    {
        return channel.mType >= eChannelStripMonoGroup && channel.mType <= eChannelStripMain;
    }
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInputs;
        return true;
    }
    void Know(sChannelStripKey channel) { mKnown.insert({int(channel.mType), int(channel.mNumber)}); }

    std::set<std::pair<int, int>> mKnown;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

const sChannelStripKey cInput0(eChannelStripInput, 0);
// A default constructed key stands for no channel, and as a second channel for no mix.
const sChannelStripKey cNone;
} // namespace

class IPCtlrUIUtility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Two mono groups, four mono auxes and two mono FX sends exist here; counts not set keep
        // their defaults. The visibility tests take their limits from these numbers.
        mModel.mMixer.mNumberOfMonoGroups = 2;
        mModel.mMixer.mNumberOfMonoAuxes = 4;
        mModel.mMixer.mNumberOfMonoFXSends = 2;
        mModel.mMixer.mMainMixMode = eMainMixMode(1);
        cIPCtlrUIUtility::SetChannelModel(&mModel);
    }
    // The pointer is static and would otherwise outlive mModel, which is destroyed with the
    // fixture after each test.
    void TearDown() override { cIPCtlrUIUtility::SetChannelModel(nullptr); }

    cFakeUIChannelModel mModel;
};

TEST_F(IPCtlrUIUtility, CreateSoftSetting_FunctionsAndTheirColours)
{
    // mFunction is what is asked for and mMade is what must come back. A request that cannot be
    // met gives an unused key with its LED off.
    const struct
    {
        eSoftFunction mFunction;
        sChannelStripKey mChannel;
        sChannelStripKey mSecond;
        eSoftFunction mMade;
        eRGBLEDColours mColour;
    } cases[] = {
        {eSoftFunctionMute, cInput0, cNone, eSoftFunctionMute, eRGBLEDRed},
        {eSoftFunctionSel, cInput0, cNone, eSoftFunctionSel, eRGBLEDGreen},
        {eSoftFunctionMix, cInput0, cNone, eSoftFunctionMix, eRGBLEDBlue},
        {eSoftFunctionPAFL, cInput0, cNone, eSoftFunctionPAFL, eRGBLEDYellow},
        // No PAFL key for a stereo IEM or a wedge.
        {eSoftFunctionPAFL, {eChannelStripStereoIEM, 0}, cNone, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionPAFL, {eChannelStripMonoWedge, 1}, cNone, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionLevelDown, cInput0, cNone, eSoftFunctionLevelDown, eRGBLEDGreen},
        {eSoftFunctionSendLevelUp, cInput0, {eChannelStripMonoAux, 1}, eSoftFunctionSendLevelUp, eRGBLEDGreen},
        // A send needs a destination, and the main mix is none.
        {eSoftFunctionSendLevelUp, cInput0, {eChannelStripMain, 0}, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionSendLevelDown, cInput0, cNone, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionSendLevelDown, cInput0, {eChannelStripMonoAux, 1}, eSoftFunctionSendLevelDown, eRGBLEDGreen},
        // The functions no key of a channel is made for.
        {eSoftFunctionOn, cInput0, cNone, eSoftFunctionUnused, eRGBLEDOff},
        {eSoftFunctionSelMixPAFL, cInput0, cNone, eSoftFunctionUnused, eRGBLEDOff},
        // No channel: always unused.
        {eSoftFunctionMute, cNone, cNone, eSoftFunctionUnused, eRGBLEDOff},
    };
    {
        // The block ends this capture before the next one is created further down, so the tap
        // tempo message is looked for on its own.
        cTraceCapture invalid;
        for (const auto& c : cases)
        {
            std::unique_ptr<cSoftSetting> setting(
                cIPCtlrUIUtility::CreateSoftSetting(c.mFunction, c.mChannel, c.mSecond, 1));
            // Even refused requests must return an object, and the lines below dereference it.
            ASSERT_NE(setting, nullptr);
            EXPECT_EQ(setting->GetFunction(), c.mMade) << c.mFunction;
            EXPECT_EQ(setting->GetLEDColour(), c.mColour) << c.mFunction;
        }
        EXPECT_TRUE(invalid.Contains("Invalid channel based soft key function: 1"));
        EXPECT_TRUE(invalid.Contains("Invalid channel based soft key function: 6"));
    }
    std::unique_ptr<cSoftSetting> pafl(cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionPAFL, cInput0, cNone, 1));
    auto* paflKey = dynamic_cast<cPAFLSoftSetting*>(pafl.get());
    ASSERT_NE(paflKey, nullptr);
    // The last argument of CreateSoftSetting comes back as the PAFL number.
    EXPECT_EQ(paflKey->GetPAFLNumber(), 1);
    EXPECT_FALSE(paflKey->GetFollowSurface());
    std::unique_ptr<cSoftSetting> level(cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionLevelUp, cInput0, cNone, 0));
    // The cast is to a reference, so a setting of another type throws and fails the test instead
    // of yielding null.
    EXPECT_EQ(dynamic_cast<cLevelSoftSetting&>(*level).GetMaximumLevel(), 0x8A00);

    cTraceCapture trace;
    std::unique_ptr<cSoftSetting> tap(cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionTapTempo, cInput0, cNone, 0));
    EXPECT_EQ(tap->GetFunction(), eSoftFunctionUnused);
    EXPECT_TRUE(trace.Contains("Invalid channel based soft key function: 12"));
}

TEST_F(IPCtlrUIUtility, TalkbackKey_OnlyForKnownMixChannelsThatAreNoFXSend)
{
    const sChannelStripKey aux(eChannelStripMonoAux, 1);
    const sChannelStripKey fx(eChannelStripMonoFXSend, 0);
    const sChannelStripKey stereoFX(eChannelStripStereoFXSend, 0);
    // Makes a new key on every call, so the result reflects what the model knows at that moment.
    auto made = [](sChannelStripKey channel) {
        std::unique_ptr<cSoftSetting> setting(
            cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionTalkbackAssign, channel, cNone, 0));
        return setting->GetFunction();
    };
    // Asked before Know, then again after it: the same aux goes from unused to a talkback key,
    // which shows that the model's answer decides.
    EXPECT_EQ(made(aux), eSoftFunctionUnused) << "not known to the channel model";
    mModel.Know(aux);
    mModel.Know(fx);
    mModel.Know(stereoFX);
    // The input is made known so that its refusal can only come from its not being a mix channel.
    // The FX sends pass both model queries and have to be refused by type.
    mModel.Know(cInput0);
    EXPECT_EQ(made(aux), eSoftFunctionTalkbackAssign);
    EXPECT_EQ(made(fx), eSoftFunctionUnused);
    EXPECT_EQ(made(stereoFX), eSoftFunctionUnused);
    EXPECT_EQ(made(cInput0), eSoftFunctionUnused);
}

TEST_F(IPCtlrUIUtility, ChannelLevelFunctionType)
{
    // Without a mix the channel's own type picks the level function; with one, the mix type picks
    // the send. A mono group alone has a mix level, but into a mono matrix it has a matrix send
    // level.
    const struct
    {
        sChannelStripKey mChannel;
        sChannelStripKey mMix;
        eIPCtlrContinuousControllerFunction mFunction;
    } cases[] = {
        {{eChannelStripDCA, 3}, cNone, eIPCtlrCCDCALevel},
        {{eChannelStripStereoMatrix, 0}, cNone, eIPCtlrCCMixLevel},
        {{eChannelStripFXReturn, 0}, cNone, eIPCtlrCCInputLevel},
        {cInput0, cNone, eIPCtlrCCInputLevel},
        {{eChannelStripStereoIEM, 0}, cNone, eIPCtlrCCMixLevel},
        {cNone, cNone, eIPCtlrCCUnused},
        {cInput0, {eChannelStripStereoAux, 0}, eIPCtlrCCAuxSendLevel},
        {cInput0, {eChannelStripMonoFXSend, 0}, eIPCtlrCCFXSendLevel},
        {{eChannelStripMonoGroup, 0}, {eChannelStripMonoMatrix, 0}, eIPCtlrCCMatrixSendLevel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(c.mChannel, c.mMix), c.mFunction)
            << c.mChannel.mType << " into " << c.mMix.mType;
    cTraceCapture trace;
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType({eChannelStripType(9), 0}, cNone), eIPCtlrCCUnused);
    EXPECT_TRUE(trace.Contains("Invalid Channel Level Type"));
    // The main mix is valid as a channel but not as a send destination, so it is traced with its
    // type value, 8, and gives the unused function.
    EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(cInput0, {eChannelStripMain, 0}), eIPCtlrCCUnused);
    EXPECT_TRUE(trace.Contains("Invalid Mix Type: 8"));
}

// Every channel type's own level, and an input's send level into every mix
// type: the types that have none give the unused function.
TEST_F(IPCtlrUIUtility, ChannelLevelFunctionType_EveryChannelTypeAndEveryMixType)
{
    cTraceCapture trace;
    // Each row is a channel type and the value of the function expected for it. The row {13, 3},
    // for example, says that type 13 has function 3, the DCA level.
    const int ownLevel[][2] = {{0, 0}, {1, 1},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 2}, {8, 2},
                               {9, 0}, {10, 2}, {11, 2}, {12, 1}, {13, 3}, {14, 2}, {15, 2}, {16, 0}};
    for (const auto& row : ownLevel)
        EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType({eChannelStripType(row[0]), 0}, cNone), row[1])
            << "channel type " << row[0];
    // The channel stays an input while the mix type varies: types 4 and 5 give the aux send, 6 and
    // 7 the FX send, 10 and 11 the matrix send, and the rest give 0, unused.
    const int sendLevel[][2] = {{1, 0}, {2, 0},  {3, 0},  {4, 4},  {5, 4},  {6, 5},  {7, 5}, {8, 0},
                                {9, 0}, {10, 6}, {11, 6}, {12, 0}, {13, 0}, {14, 0}, {15, 0}};
    for (const auto& row : sendLevel)
        EXPECT_EQ(cIPCtlrUIUtility::GetChannelLevelFunctionType(cInput0, {eChannelStripType(row[0]), 0}), row[1])
            << "mix type " << row[0];
}

TEST_F(IPCtlrUIUtility, PanShift_ByFunctionAndChannel)
{
    const sChannelStripKey fxReturn(eChannelStripFXReturn, 2);
    const sChannelStripKey aux(eChannelStripMonoAux, 0);
    const sChannelStripKey group(eChannelStripStereoGroup, 0);
    // This is the same request as the first row of the table below, which succeeds once the
    // channel is known.
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(fxReturn, eIPCtlrCCFXSendLevel, eIPCtlrCCShiftPan),
              eIPCtlrCCUnused)
        << "unknown to the channel model";
    for (sChannelStripKey channel : {fxReturn, aux, group, cInput0})
        mModel.Know(channel);
    // The shifted function depends on the level function and the channel together. A group has a
    // pan beneath its mix level but an aux does not, though the aux does have one beneath its
    // matrix send.
    const struct
    {
        sChannelStripKey mChannel;
        eIPCtlrContinuousControllerFunction mFunction;
        eIPCtlrContinuousControllerFunction mShifted;
    } cases[] = {
        {fxReturn, eIPCtlrCCFXSendLevel, eIPCtlrCCFXSendPan},
        {aux, eIPCtlrCCFXSendLevel, eIPCtlrCCUnused},
        {cInput0, eIPCtlrCCInputLevel, eIPCtlrCCPan},
        {group, eIPCtlrCCMixLevel, eIPCtlrCCPan},
        {aux, eIPCtlrCCMixLevel, eIPCtlrCCUnused},
        {group, eIPCtlrCCAuxSendLevel, eIPCtlrCCAuxSendPan},
        {aux, eIPCtlrCCMatrixSendLevel, eIPCtlrCCMatrixSendPan},
        {fxReturn, eIPCtlrCCMatrixSendLevel, eIPCtlrCCUnused},
        {cInput0, eIPCtlrCCGain, eIPCtlrCCUnused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(c.mChannel, c.mFunction, eIPCtlrCCShiftPan), c.mShifted)
            << c.mChannel.mType << " function " << c.mFunction;
    // With the shift itself unused, the level function makes no difference.
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(cInput0, eIPCtlrCCInputLevel, eIPCtlrCCShiftUnused),
              eIPCtlrCCUnused);
    cTraceCapture trace;
    // Pan is not a level, so there is nothing to shift from, and the call is traced as well as
    // refused.
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(cInput0, eIPCtlrCCPan, eIPCtlrCCShiftPan), eIPCtlrCCUnused);
    EXPECT_TRUE(trace.Contains("Invalid Channel level type"));
    EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType(cInput0, eIPCtlrCCInputLevel, eIPControllerCCShiftFunction(2)),
              eIPCtlrCCUnused);
    EXPECT_TRUE(trace.Contains("Invalid Selected CC Shift Function Type: 2"));
}

// The pan under each level knob, for a known channel of every type: the
// types each level function has a pan for, and nothing for the others.
TEST_F(IPCtlrUIUtility, PanShift_EveryLevelFunctionForEveryChannelType)
{
    // Every type is made known first, so an unused result in the loops below comes from the
    // table's rule and not from the model.
    for (int type = 1; type <= 15; ++type)
        mModel.Know({eChannelStripType(type), 0});
    // mTypes lists the channel types that get mShifted; all others must get unused. For the aux
    // send level, type 12 gives the aux send pan and type 4 gives nothing. The input level has a
    // pan whatever the type, since that row lists all fifteen.
    const struct
    {
        eIPCtlrContinuousControllerFunction mFunction;
        eIPCtlrContinuousControllerFunction mShifted;
        std::set<int> mTypes;
    } rows[] = {
        {eIPCtlrCCUnused, eIPCtlrCCUnused, {}},
        {eIPCtlrCCInputLevel, eIPCtlrCCPan, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {eIPCtlrCCMixLevel, eIPCtlrCCPan, {2, 3}},
        {eIPCtlrCCDCALevel, eIPCtlrCCUnused, {}},
        {eIPCtlrCCAuxSendLevel, eIPCtlrCCAuxSendPan, {1, 2, 3, 12}},
        {eIPCtlrCCFXSendLevel, eIPCtlrCCFXSendPan, {1, 2, 3, 12}},
        {eIPCtlrCCMatrixSendLevel, eIPCtlrCCMatrixSendPan, {2, 3, 4, 5, 8}},
        {eIPCtlrCCGain, eIPCtlrCCUnused, {}},
    };
    for (const auto& row : rows)
        for (int type = 1; type <= 15; ++type)
            EXPECT_EQ(cIPCtlrUIUtility::GetCCShiftFunctionType({eChannelStripType(type), 0}, row.mFunction,
                                                               eIPCtlrCCShiftPan),
                      row.mTypes.count(type) ? row.mShifted : eIPCtlrCCUnused)
                << "function " << row.mFunction << " channel type " << type;
}

TEST_F(IPCtlrUIUtility, NamesAndColours)
{
    // The position in the array is the function's numeric value, so a reordered enum would show up
    // here.
    const char* const functions[] = {
        "Unused",         "Input Level",   "Mix Level",         "DCA Level",
        "Aux Send Level", "FX Send Level", "Matrix Send Level", "Pan",
        "Aux Send Pan",   "FX Send Pan",   "Matrix Send Pan",   "Gain",
    };
    for (int function = 0; function < 12; ++function)
        EXPECT_STREQ(cIPCtlrUIUtility::GetContinuousControllerFunctionName(function), functions[function]) << function;
    EXPECT_STREQ(cIPCtlrUIUtility::GetCCShiftFunctionName(0), "Unused");
    EXPECT_STREQ(cIPCtlrUIUtility::GetCCShiftFunctionName(1), "Pan");
    cTraceCapture trace;
    // One past the last function gives an empty string and a trace message, so callers can display
    // the result without a null check.
    EXPECT_STREQ(cIPCtlrUIUtility::GetContinuousControllerFunctionName(12), "");
    EXPECT_TRUE(trace.Contains("Unknown Fader Function 12"));
    EXPECT_STREQ(cIPCtlrUIUtility::GetCCShiftFunctionName(2), "");
    EXPECT_TRUE(trace.Contains("Invalid eIPControllerCCShiftFunction type: 2"));

    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDRed), QColor(255, 69, 74));
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDCyan), QColor(78, 205, 196));
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDWhite), QColor(225, 225, 225));
    // Off and a value outside the enum share the same dark grey, so an unknown colour looks like
    // an unlit LED.
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDOff), QColor(30, 30, 30));
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDColours(9)), QColor(30, 30, 30));
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDBlue).alpha(), 255);
}

// The screen colour of every LED colour value.
TEST_F(IPCtlrUIUtility, EveryLEDColourHasItsScreenColour)
{
    // Indexed by LED colour value. The last entry, for 8, lies beyond white at 7 and repeats the
    // colour for off, as -1 does below.
    const QColor colours[] = {QColor(30, 30, 30),    QColor(255, 69, 74),   QColor(46, 204, 113),
                              QColor(245, 215, 110), QColor(68, 108, 179),  QColor(200, 80, 200),
                              QColor(78, 205, 196),  QColor(225, 225, 225), QColor(30, 30, 30)};
    for (int value = 0; value < 9; ++value)
        EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDColours(value)), colours[value]) << value;
    EXPECT_EQ(cIPCtlrUIUtility::GetQColour(eRGBLEDColours(-1)), QColor(30, 30, 30));
}

TEST_F(IPCtlrUIUtility, Visibility_FollowsEngineConfiguration)
{
    // Pair 2 covers inputs 4 and 5. Once it is stereo, input 4 stands for both and input 5 is
    // hidden, while input 7 in the mono pair 3 stays visible.
    mModel.mInputs.mPairIsStereo[2] = 1;
    const struct
    {
        sChannelStripKey mChannel;
        bool mVisible;
    } cases[] = {
        {{eChannelStripInput, 4}, true},
        {{eChannelStripInput, 5}, false},
        {{eChannelStripInput, 7}, true},
        {{eChannelStripInput, 128}, false},
        {{eChannelStripMonoGroup, 1}, true},
        {{eChannelStripMonoGroup, 2}, false},
        {{eChannelStripStereoGroup, 0}, false},
        {{eChannelStripMain, 0}, true},
        {{eChannelStripFXReturn, 31}, true},
        {{eChannelStripDCA, 32}, false},
        {{eChannelStripStereoIEM, 1}, true},
        {{eChannelStripMonoWedge, 2}, false},
        {cNone, false},
        {{eChannelStripMIDI, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cIPCtlrUIUtility::ChannelIsVisible(c.mChannel), c.mVisible)
            << c.mChannel.mType << "/" << int(c.mChannel.mNumber);

    // A setting is visible only when both its channels are. Input 0 is, but the mixer has only
    // auxes 0 to 3, so the whole setting is hidden.
    const cSendLevelSoftSetting send(eSoftFunctionSendLevelUp, cInput0, {eChannelStripMonoAux, 9}, 0, 0x8A00,
                                     eRGBLEDGreen);
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(send)) << "aux 9 does not exist";
    const cChannelBasedSoftSetting mute(eSoftFunctionMute, {eChannelStripInput, 5}, eRGBLEDRed);
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(mute));

    // A second key that names no channel does not hide the setting; one that names a missing aux
    // does.
    EXPECT_TRUE(cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(
        cIPCtlrContinuousControllerSetting(eIPCtlrCCInputLevel, cInput0, cNone, 0, 0xFFFF, false)));
    EXPECT_FALSE(cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(cIPCtlrContinuousControllerSetting(
        eIPCtlrCCAuxSendLevel, cInput0, {eChannelStripMonoAux, 9}, 0, 0xFFFF, false)));
}

// Each kind of strip at its last number and one past it, with a configuration
// that holds some of every mix type.
TEST_F(IPCtlrUIUtility, Visibility_EveryStripTypeAtItsLastNumberAndOnePast)
{
    // Adds to the counts from SetUp so that every mix type has at least one strip.
    mModel.mMixer.mNumberOfStereoGroups = 1;
    mModel.mMixer.mNumberOfStereoAuxes = 1;
    mModel.mMixer.mNumberOfStereoFXSends = 1;
    mModel.mMixer.mNumberOfMonoMatrices = 2;
    mModel.mMixer.mNumberOfStereoMatrices = 1;
    // For types with a configured count, mLast is that count minus one: four mono auxes give 3.
    // Type 8 ends at 1 under the main mix mode set in SetUp, and inputs reach 127 because no pair
    // is stereo here.
    const struct
    {
        int mType;
        int mLast; // -1: no number of the type is a strip
    } rows[] = {
        {0, -1}, {1, 127}, {2, 1},  {3, 0},   {4, 3},   {5, 0},  {6, 1},  {7, 0},   {8, 1},
        {9, -1}, {10, 1},  {11, 0}, {12, 31}, {13, 31}, {14, 1}, {15, 1}, {16, -1},
    };
    for (const auto& row : rows)
    {
        // Types with no strips skip this check, and the one below then tests number 0, since -1
        // plus one is 0.
        if (row.mLast >= 0)
            EXPECT_TRUE(cIPCtlrUIUtility::ChannelIsVisible({eChannelStripType(row.mType), UBYTE(row.mLast)}))
                << "type " << row.mType << " number " << row.mLast;
        EXPECT_FALSE(cIPCtlrUIUtility::ChannelIsVisible({eChannelStripType(row.mType), UBYTE(row.mLast + 1)}))
            << "type " << row.mType << " number " << row.mLast + 1;
    }
}
