// Permission and soft-key names, the password value, and the UI manager
// holder driving the UI utilities' life cycle.

#include "UITextsTestSupport.h"

#include "Common/Qt/cEncryption.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtilityLifeCycle.h"

#include <QTextCodec>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
QString PermissionName(int value)
{
    return cProjectUIUtility::GetUserPermissionName(static_cast<eUserPermissions>(value));
}
QString PermissionDescription(int value)
{
    return cProjectUIUtility::GetUserPermissionDescription(static_cast<eUserPermissions>(value));
}
QString SoftkeyName(int value)
{
    return cProjectUIUtility::GetSoftkeyFunctionName(static_cast<eSoftFunction>(value));
}

TEST(ProjectUINames, EveryPermissionHasItsNameAndDescription)
{
    // clang-format off
    const std::vector<std::pair<const char*, const char*>> permissions = {
        {"Audio Settings", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\nGlobal Direct Output source\nAudio Sync settings"},
        {"Control Setup", "Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\nDisplay Parameter Values On LCD\nNo Sends On Faders\nLayer Link\nMIDI Channel setup\nPreamp on Surface setup\nCustom Meter setup\nSpills setup"},
        {"Show Manager", "Show Store, Recall and management"},
        {"Library Manager", "Library Store and management"},
        {"Configuration", "Bus configuration\nNetwork setup"},
        {"Utility", "Date and Time setup\nFirmware update"},
        {"Rotary Function Keys", "Gain, Pan, Custom key access"},
        {"Sel keys", "Strip Sel key access"},
        {"Mix keys", "Strip Mix key access"},
        {"Name and Colour", "Name and Colour edit"},
        {"Preamp", "Gain, Pad, 48V settings\nStereo Imaging"},
        {"Trim", "Trim and Polarity settings"},
        {"EQ", "Input Filter settings\nInput and Group PEQ settings\nGroup GEQ settings"},
        {"Dynamics", "Input Gate settings\nInput and Group Compressor settings"},
        {"Delay", "Input and Group Delay settings"},
        {"Input Ganging", "Input and Group Ganging setup"},
        {"Name and Colour", "Name and Colour edit"},
        {"Ext Ip", "Preamp settings"},
        {"PEQ", "Aux, Main and Matrix PEQ settings"},
        {"GEQ", "Aux, Main and Matrix GEQ settings"},
        {"Compressor", "Aux, Main and Matrix Compressor settings"},
        {"Delay", "Aux, Main and Matrix Delay settings"},
        {"Mix Ganging", "Aux, Main and Matrix Ganging setup"},
        {"Name and Colour", "Name and Colour edit"},
        {"DCA Option", "Force DCA fader to 0dB"},
        {"Name and Colour", "FX Send and Return Name and Colour edit"},
        {"Parameters", "FX parameter screen access\nFX Unit PEQ"},
        {"Channel Routing", "Input and Mix ON and Pre/Post assignment\nAux source setup"},
        {"Assignments", "DCA Assignments"},
        {"Channel Pan", "Input and Group to Main mix Pan settings"},
        {"Input Patchbay", "Channel source patching"},
        {"Output and FX Patchbay", "Output socket and port patching\nInsert assignment\nFX patching\nI/O Port patching\nMONITOR Port patching\nQO Stereo Linking"},
        {"Libraries", "Library Store/Recall"},
        {"Scene Edit", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\nCrossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options"},
        {"Scene Store", "Store scene\nNew scene\nUpdate scene range"},
        {"Scene Recall", "Go\nUndo Go"},
        {"MIDI", "MIDI settings"},
        {"Name and Colour", "Name and Colour edit"},
        {"Language", "Change UI language"},
        {"Assignment", "Mute Group Assignments"},
        {"Remote Setup", "Push settings from Vantor"},
        {"Rozodid AvoviRuved", "Rozodid AvoviRuved settings and controls"},
        {"Setup", "IP Controller configuration and settings"},
        {"Simulator", "IP Controller Simulator controls"},
    };
    // clang-format on
    ASSERT_EQ(permissions.size(), 44u);
    cRecordingTranslator translator;
    for (int value = 0; value < 44; ++value)
    {
        SCOPED_TRACE(value);
        translator.Clear();
        EXPECT_EQ(PermissionName(value), permissions[value].first);
        EXPECT_EQ(PermissionDescription(value), permissions[value].second);
        ASSERT_EQ(translator.Lookups().size(), 2u);
        EXPECT_EQ(translator.Lookups()[0].mContext, "User Permission Names");
        EXPECT_EQ(translator.Lookups()[1].mContext, "User Permission Descriptions");
        EXPECT_EQ(translator.Lookups()[1].mComment, "");
        EXPECT_EQ(translator.Lookups()[1].mCount, -1);
    }

    cTraceCapture traces;
    EXPECT_EQ(PermissionName(44), "");
    EXPECT_EQ(PermissionDescription(-1), "");
    EXPECT_TRUE(traces.Contains("Unknown user permission 44"));
    EXPECT_TRUE(traces.Contains("Unknown user permission -1"));
}

TEST(ProjectUINames, EverySoftKeyFunctionHasItsName)
{
    const std::vector<const char*> names = {"Unused",
                                            "On",
                                            "Mute",
                                            "Sel",
                                            "Mix",
                                            "PAFL",
                                            "Sel Mix PAFL Scene",
                                            "Level Up",
                                            "Level Down",
                                            "Send Level Up",
                                            "Send Level Down",
                                            "Talkback Assign",
                                            "Tap Tempo",
                                            "Scene Controls",
                                            "Custom MIDI",
                                            "PAFL Clear",
                                            "Scene Controls",
                                            "Scene Controls",
                                            "",
                                            "Layer Change",
                                            "LCD View",
                                            "Mute Group",
                                            "Mute Group On",
                                            "DCA Spill Active"};
    cRecordingTranslator translator;
    cTraceCapture traces;
    for (int value = 0; value < 24; ++value)
        EXPECT_EQ(SoftkeyName(value), names[value]) << value;
    EXPECT_EQ(translator.Find("Tap Tempo").mContext, "Softkey function names");
    EXPECT_EQ(SoftkeyName(24), "");
    EXPECT_EQ(SoftkeyName(-1), "");
    EXPECT_TRUE(traces.Contains("Unknown Softkey Function 18"));
    EXPECT_TRUE(traces.Contains("Unknown Softkey Function 24"));
    EXPECT_TRUE(traces.Contains("Unknown Softkey Function -1"));
}

ULONG Scrambled(const char* sixteen)
{
    return cEncryption::EncryptPassword(sixteen);
}

TEST(ProjectUINames, PasswordValueFromSixteenBytes)
{
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(""), Scrambled("                "));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("secret"), Scrambled("secret          "));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("secret "), cProjectUIUtility::EncryptPassword("secret"));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(" secret"), Scrambled(" secret         "));
    EXPECT_NE(cProjectUIUtility::EncryptPassword(" secret"), cProjectUIUtility::EncryptPassword("secret"));
    EXPECT_EQ(cProjectUIUtility::EncryptPassword("0123456789abcdef"), Scrambled("0123456789abcdef"));

    // Sixteen characters, one of two bytes in the local encoding: its first
    // sixteen bytes count, the last character is cut.
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QString wide = QString::fromUtf8("abcdefghijklmn\xC3\xA9z");
    ASSERT_EQ(wide.size(), 16);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(wide), Scrambled("abcdefghijklmn\xC3\xA9"));
    QTextCodec::setCodecForLocale(previous);

    // Too long: refused, and neither the text nor any value is traced.
    cTraceCapture traces;
    const QString tooLong = QStringLiteral("hunter2hunter2xyz");
    ASSERT_EQ(tooLong.size(), 17);
    EXPECT_EQ(cProjectUIUtility::EncryptPassword(tooLong), 0u);
    const ULONG value = cProjectUIUtility::EncryptPassword(QStringLiteral("hunter2"));
    EXPECT_TRUE(traces.Contains("Password is too long!"));
    EXPECT_FALSE(traces.Contains("hunter2"));
    EXPECT_FALSE(traces.Contains(std::to_string(value)));
    EXPECT_EQ(traces.CountPrinted("ERROR"), 1);
    EXPECT_EQ(tooLong, QStringLiteral("hunter2hunter2xyz"));
}

// What the holder asks of the UI utilities, in order.
class cRecordingLifeCycle : public iUIUtilityLifeCycle
{
public:
    void Init() override { mCalls.push_back("Init"); }
    void CleanUp() override { mCalls.push_back("CleanUp"); }
    void InputConfigurationChanged() override { mCalls.push_back("Input"); }
    void MixerConfigurationChanged() override
    {
        // The other managers do not exist yet when the handlers run.
        mCalls.push_back(cUIManagerHolder::Instance() && cUIManagerHolder::Instance()->GetUIUserProfileManager()
                             ? "Mixer after managers"
                             : "Mixer");
    }
    std::vector<std::string> mCalls;
};

class UIManagerHolderLifeCycleTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetUIUtilityLifeCycle(nullptr);
        cRouterFixture::TearDown();
    }
};

TEST_F(UIManagerHolderLifeCycleTest, HolderDrivesTheUtilitiesInOrder)
{
    cRecordingLifeCycle utilities;
    cUIManagerHolder::SetUIUtilityLifeCycle(&utilities);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    holder->InitialEnquiryComplete("", "");
    holder->NewInputConfiguration();
    holder->NewMixerConfiguration();
    cUIManagerHolder::DeleteInstance();
    // On the initial enquiry the handlers run before the managers exist.
    EXPECT_EQ(utilities.mCalls,
              (std::vector<std::string>{"Init", "Input", "Mixer", "Input", "Mixer after managers", "CleanUp"}));
}

TEST_F(UIManagerHolderLifeCycleTest, ProjectUtilitiesComeAndGoWithTheHolder)
{
    cStandInConfiguration configuration;
    configuration.mMixer.mMainMixMode = eMainMixLR;
    configuration.mMixer.mMainLRStereo = true;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    cUIManagerHolder::SetUIUtilityLifeCycle(&cProjectUIUtilityLifeCycle::Instance());
    cUIManagerHolder::CreateInstance()->Init();
    ASSERT_NE(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    cUIManagerHolder::Instance()->NewMixerConfiguration();
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(1), "Main (LR)");
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    cProjectUIUtility::SetConfigurationSource(nullptr);
}
} // namespace
