#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "Surface/Protocol/SceneImportProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "Surface/Protocol/SouthAreaProtocol.h"
#include "Surface/Protocol/TalkbackSettingsProtocol.h"

#include <gtest/gtest.h>

#include <iterator>

// The four custom rotaries, what each can control, and where their
// definitions lie on the bank switcher manager.
TEST(CustomRotaryProtocol, RotariesModesAndDefinitions)
{
    namespace CR = CustomRotaryProtocol;
    const int numbers[][2] = {
        {cNumberOfCustomRotaries, 4},
        {eCustomRotary0, 0},
        {eCustomRotary1, 1},
        {eCustomRotary2, 2},
        {eCustomRotary3, 3},
        {eCustomRotaryModeOff, 0},
        {eCustomRotaryModeDirectOut, 1},
        {eCustomRotaryModeSendLevel, 2},
        {eCustomRotaryModeHPFFrequency, 3},
        {eCustomRotaryModeCompressorThreshold, 4},
        {eCustomRotaryModeChannelLevel, 5},
        // Mode, channel strip type, channel number, colour.
        {CR::cDefinitionLength, 4},
        {CR::Method(eCustomRotary0), 4109},
        {CR::Method(eCustomRotary1), 4110},
        {CR::Method(eCustomRotary2), 4111},
        {CR::Method(eCustomRotary3), 4112},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n[0], n[1]) << "row " << std::distance(numbers, &n);
}

// Opening another show and copying its scenes: two commands, their results
// and one header parameter for each of the show's 500 scenes.
TEST(SceneImportProtocol, CommandsResultsAndHeaders)
{
    namespace SI = SceneImportProtocol;
    EXPECT_STREQ(SI::cName, "Scene Import Manager");
    const int numbers[][2] = {
        {SI::cNumberOfScenes, 500},
        {SI::cNumberOfParameters, 505},
        {SI::sNumbers::eLoadShow, 4096},
        {SI::sNumbers::eLoadResult, 4097},
        {SI::sNumbers::eLoadFinished, 4098},
        {SI::sNumbers::eImport, 4099},
        {SI::sNumbers::eImportResult, 4100},
        {SI::sNumbers::eFirstHeader, 4101},
        {SI::HeaderMethod(0), 4101},
        {SI::HeaderMethod(250), 4351},
        {SI::HeaderMethod(499), 4600},
        // Source and destination scene, a word each.
        {SI::cImportLength, 4},
        {eLoadShowOK, 0},
        {eLoadShowDiskError, 1},
        {eLoadShowInvalidVersion, 2},
        {eImportSceneOK, 0},
        {eImportSceneDiskError, 1},
        {eImportSceneLocked, 2},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n[0], n[1]) << "row " << std::distance(numbers, &n);
}

// The ten keys beside the touch screen in the order of the screens they
// choose, each with its LED, and the two screens' encoders.
TEST(ScreenSelectKeysProtocol, KeysAndLEDsInTheirScreensOrder)
{
    namespace SSK = ScreenSelectKeysProtocol;
    ASSERT_EQ(SSK::cNumberOfKeys, 10);
    const char* const keys[SSK::cNumberOfKeys][2] = {
        {"Control Surface Processing Switch", "Control Surface Processing LED"},
        {"Control Surface Meters Switch", "Control Surface Meters LED"},
        {"Control Surface FX Switch", "Control Surface FX LED"},
        {"Control Surface IO Switch", "Control Surface IO LED"},
        {"Control Surface Scenes Switch", "Control Surface Scenes LED"},
        {"Control Surface Ganging Switch", "Control Surface Ganging LED"},
        {"Control Surface Setup Tarvex Switch", "Control Surface Setup Tarvex LED"},
        {"Control Surface Setup Surface Switch", "Control Surface Setup Surface LED"},
        {"Control Surface Setup Utility Switch", "Control Surface Setup Utility LED"},
        {"Control Surface Routing Switch", "Control Surface Routing LED"},
    };
    for (int state = 0; state < SSK::cNumberOfKeys; ++state)
    {
        EXPECT_STREQ(SSK::cSwitchNames[state], keys[state][0]) << "state " << state;
        EXPECT_STREQ(SSK::cLEDNames[state], keys[state][1]) << "state " << state;
    }
    EXPECT_EQ(SSK::P_STATE, 4096);
    EXPECT_STREQ(SSK::cProcessingTFTRotaryName, "Control Surface Processing TFT Rotary");
    EXPECT_STREQ(SSK::cSettingsTFTRotaryName, "Control Surface Settings TFT Rotary");
}

// The South area's two stored view lists and the keys that step through them.
TEST(SouthAreaProtocol, ViewListsAndViewModeKeys)
{
    namespace SA = SouthAreaProtocol;
    EXPECT_STREQ(SA::cProcessingManagerName, "South Processing Config Manager");
    EXPECT_STREQ(SA::cSettingsManagerName, "South Settings Config Manager");
    EXPECT_EQ(SA::P_VIEW_LIST, 4096);
    EXPECT_EQ(SA::cViewListVersion, 1);
    EXPECT_STREQ(SA::cProcessingViewSwitchName, "Control Surface Processing View Switch");
    EXPECT_STREQ(SA::cSettingsViewSwitchName, "Control Surface Settings View Switch");
    EXPECT_EQ(SA::P_SWITCH, 4096);
}

TEST(TalkbackSettingsProtocol, NameAndLatching)
{
    EXPECT_STREQ(TalkbackSettingsProtocol::cName, "Talkback Settings");
    EXPECT_EQ(TalkbackSettingsProtocol::P_LATCHING, 4096);
}
