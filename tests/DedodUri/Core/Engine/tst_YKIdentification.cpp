/*
 * Drives one identification object through network messages and checks its replies, what it tells
 * subscribers, what it passes to the engine, and what it keeps in its storage file. The fixture
 * builds it over a real storage file in a temporary directory, with a recording class standing in
 * for both the engine root and the audio core. Ask sends a message to the object and Subscribe
 * makes a probe receive a parameter. Calling Build again on the same file acts as a restart.
 * Changes reach the recorder as an audio core only after SetACQZ.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cAskFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records what the identification asks of the engine root and the audio core.
class cRecordingEngine : public iYKIdentificationRoot, public iYKIdentificationAudioCore
{
public:
    UBYTE GetBootStatus() const override { return mBootStatus; }
    // Each call adds an entry, so the size of the list counts the calls and its contents give
    // their arguments.
    void SceneManagerNewMixerConfiguration(bool skip) override { mSceneRescans.push_back(skip); }
    void SyncFS() override { ++mSyncs; }
    // Receives the configuration that was replaced; the one now in force is read from the
    // identification.
    void NewMixerConfiguration(const sMixerConfigurationSettings& old) override { mOldMixer.push_back(old); }
    void NewInputStereoConfiguration(const sInputConfigurationSettings& old) override { mOldInput.push_back(old); }
    void LoadOfflineDravexDevice(UBYTE position) override { mDevices.push_back(position); }

    UBYTE mBootStatus = 0;
    std::vector<bool> mSceneRescans;
    int mSyncs = 0;
    std::vector<sMixerConfigurationSettings> mOldMixer;
    std::vector<sInputConfigurationSettings> mOldInput;
    std::vector<UBYTE> mDevices;
};

// Adds to the asking fixture a second probe, so that tests can tell the sender of a message from
// the other subscribers.
class YKIdentification : public cAskFixture
{
protected:
    void SetUp() override
    {
        cAskFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Points both settings formats into the temporary directory, so that the tests neither
        // read nor change the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.path());
        // The identification takes its unit type from this key when it is built, so a leftover
        // value would change the box type replies.
        QSettings().remove("Setup/TarvexID");
        mAsker.reset(new cProbeObject("identification asker", 7));
        mOther.reset(new cProbeObject("identification other", 7));
        Build();
    }
    void TearDown() override
    {
        // The identification works on the storage by reference and therefore goes first.
        mIdentification.reset();
        mStorage.reset();
        mAsker.reset();
        mOther.reset();
        cRouterFixture::TearDown();
    }
    // Also serves as a restart: the old identification goes before the storage it refers to, and
    // the new one reads the same file again.
    void Build()
    {
        mIdentification.reset();
        mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x100000, false, true));
        mIdentification.reset(new cYKIdentification(&mEngine, *mStorage));
        Pump();
    }
    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }
    cNetObject& Asked() override { return *mIdentification; }

    // A mixer configuration in its wire order, with the trailing skip flag.
    static std::vector<UBYTE> Wire(const sMixerConfigurationSettings& c, UBYTE skip)
    {
        // Twelve bytes. The main mix mode is at index 8 here, whereas the stored block has it at
        // index 6, so the two layouts must not be mixed up.
        return {c.mNumberOfMonoGroups,          c.mNumberOfStereoGroups,   c.mNumberOfMonoFXSends,
                c.mNumberOfStereoFXSends,       c.mNumberOfMonoAuxes,      c.mNumberOfStereoAuxes,
                c.mNumberOfMonoMatrices,        c.mNumberOfStereoMatrices, UBYTE(c.mMainMixMode),
                UBYTE(c.mMainLRStereo ? 1 : 0), c.mNumberOfPAFLs,          skip};
    }

    QTemporaryDir mRoot;
    cRecordingEngine mEngine;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cProbeObject> mOther;
};

TEST_F(YKIdentification, FirstStart_DefaultConfigurationsAtTheirStoredPlaces)
{
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), sMixerConfigurationSettings::Default());
    EXPECT_EQ(mIdentification->GetInputStereoConfiguration(), sInputConfigurationSettings());
    EXPECT_STREQ(mIdentification->GetName(), "YK Box Identification");

    QFile file(StoragePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.read(96);
    const UBYTE* b = reinterpret_cast<const UBYTE*>(bytes.constData());
    // Both marker words are stored with the low byte first: 25300 is 0x62D4, so byte 0 is 0xD4 and
    // byte 1 is 0x62. The eleven configuration bytes start at offset 8.
    EXPECT_EQ(b[0] | b[1] << 8, 25300);
    EXPECT_EQ(std::vector<UBYTE>(b + 8, b + 19), (std::vector<UBYTE>{10, 0, 0, 0, 10, 0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(b[88] | b[89] << 8, 4639);
}

// Sends a change, the same configuration again, and a change written as a parameter, to separate
// what depends on a difference from what happens each time.
TEST_F(YKIdentification, MixerConfiguration_AppliedInformedAndPassedOn)
{
    Subscribe(*mOther, cYKIdentification::P_MIXER_CONFIGURATION, false);
    mIdentification->SetACQZ(&mEngine);
    sMixerConfigurationSettings next = sMixerConfigurationSettings::Default();
    next.mNumberOfStereoAuxes = 4;

    // A trailing 255 reaches the root as skip = true, a trailing 0 as false.
    Ask(cYKIdentification::M_SET_MIXER_CONFIGURATION, Wire(next, 255));
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), next);
    ASSERT_EQ(mEngine.mOldMixer.size(), 1u);
    EXPECT_EQ(mEngine.mOldMixer[0], sMixerConfigurationSettings::Default());
    EXPECT_EQ(mEngine.mSceneRescans, std::vector<bool>{true});
    // The command is passed on as the parameter, to everyone.
    ASSERT_EQ(mOther->ReceivedWith(cYKIdentification::P_MIXER_CONFIGURATION).size(), 1u);

    // The same configuration again: informed, nothing rebuilt.
    Ask(cYKIdentification::M_SET_MIXER_CONFIGURATION, Wire(next, 0));
    EXPECT_EQ(mEngine.mOldMixer.size(), 1u);
    EXPECT_EQ(mOther->ReceivedWith(cYKIdentification::P_MIXER_CONFIGURATION).size(), 2u);

    // A parameter write from a subscriber with a trailing 0: the scenes are rescanned, no echo.
    Subscribe(*mAsker, cYKIdentification::P_MIXER_CONFIGURATION, false);
    next.mNumberOfMonoGroups = 2;
    Ask(cYKIdentification::P_MIXER_CONFIGURATION, Wire(next, 0));
    // The repeated configuration added no entry, so there are two for three messages.
    EXPECT_EQ(mEngine.mSceneRescans, (std::vector<bool>{true, false}));
    // The asker is now a subscriber and the writer at once; an accepted write is not sent back to
    // its writer.
    EXPECT_TRUE(mAsker->ReceivedWith(cYKIdentification::P_MIXER_CONFIGURATION).empty());

    // It survives a restart.
    Build();
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), next);
}

// Sends one message with a value out of range and one that is too short. Neither may change
// anything or reach the audio core.
TEST_F(YKIdentification, InvalidMixerConfiguration_KeptAndTheKeptOneToldToAll)
{
    Subscribe(*mAsker, cYKIdentification::P_MIXER_CONFIGURATION, false);
    Subscribe(*mOther, cYKIdentification::P_MIXER_CONFIGURATION, false);
    mIdentification->SetACQZ(&mEngine);
    sMixerConfigurationSettings bad = sMixerConfigurationSettings::Default();
    bad.mNumberOfMonoFXSends = 17;
    cTraceCapture trace;
    Ask(cYKIdentification::P_MIXER_CONFIGURATION, Wire(bad, 0));
    // Five bytes, where a full message has twelve.
    Ask(cYKIdentification::M_SET_MIXER_CONFIGURATION, std::vector<UBYTE>(5, 1));
    EXPECT_TRUE(trace.Contains("Not a valid mixer configuration"));
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), sMixerConfigurationSettings::Default());
    EXPECT_TRUE(mEngine.mOldMixer.empty());
    for (cProbeObject* probe : {mAsker.get(), mOther.get()})
    {
        const auto informs = probe->ReceivedWith(cYKIdentification::P_MIXER_CONFIGURATION);
        // One inform per refused message. Unlike after an accepted write, the sender gets it too,
        // so that its own view returns to the configuration in force.
        ASSERT_EQ(informs.size(), 2u);
        // The inform ends in 255, not in the 0 that the refused message carried.
        EXPECT_EQ(std::vector<UBYTE>(informs[0].Data(), informs[0].Data() + informs[0].mLength),
                  Wire(sMixerConfigurationSettings::Default(), 255));
    }
}

TEST_F(YKIdentification, InputStereoConfiguration)
{
    Subscribe(*mOther, cYKIdentification::P_INPUT_STEREO_CONFIGURATION, false);
    // One byte per pair of inputs: index 3 covers inputs 6 and 7, counted from 0.
    std::vector<UBYTE> pairs(64, 0);
    pairs[3] = 1;
    Ask(cYKIdentification::M_SET_INPUT_STEREO_CONFIGURATION, pairs);
    EXPECT_TRUE(mIdentification->GetInputStereoConfiguration().IsInputStereo(7));
    EXPECT_EQ(mOther->ReceivedWith(cYKIdentification::P_INPUT_STEREO_CONFIGURATION).size(), 1u);
    EXPECT_TRUE(mEngine.mOldInput.empty()); // no audio core yet

    mIdentification->SetACQZ(&mEngine);
    Ask(cYKIdentification::P_INPUT_STEREO_CONFIGURATION, pairs);
    ASSERT_EQ(mEngine.mOldInput.size(), 1u); // told even when nothing changed
    // The old configuration already has the pair set, because the first message was stored
    // although no audio core was attached.
    EXPECT_TRUE(mEngine.mOldInput[0].IsInputStereo(6));

    cTraceCapture trace;
    Ask(cYKIdentification::P_INPUT_STEREO_CONFIGURATION, std::vector<UBYTE>(10, 1));
    // Byte 0 of the short message was 1; input 0 staying mono shows that no part of it was
    // applied.
    EXPECT_FALSE(mIdentification->GetInputStereoConfiguration().IsInputStereo(0));
    EXPECT_EQ(mEngine.mOldInput.size(), 1u);
}

// Subscribing with true asks for the current value at once, so each parameter answers before
// anything has changed.
TEST_F(YKIdentification, SyncAnswersAndCoreReady)
{
    Subscribe(*mAsker, cYKIdentification::P_CORE_READY, true);
    Subscribe(*mAsker, cYKIdentification::P_MIXER_CONFIGURATION, true);
    Subscribe(*mAsker, cYKIdentification::P_INPUT_STEREO_CONFIGURATION, true);
    auto ready = mAsker->ReceivedWith(cYKIdentification::P_CORE_READY);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].GetDataBufferUBYTE(0), 0);
    const auto mixer = mAsker->ReceivedWith(cYKIdentification::P_MIXER_CONFIGURATION);
    ASSERT_EQ(mixer.size(), 1u);
    EXPECT_EQ(std::vector<UBYTE>(mixer[0].Data(), mixer[0].Data() + mixer[0].mLength),
              Wire(sMixerConfigurationSettings::Default(), 255));
    EXPECT_EQ(mAsker->ReceivedWith(cYKIdentification::P_INPUT_STEREO_CONFIGURATION)[0].mLength, 64);

    // Attaching the audio core is what turns the ready parameter from 0 to 1.
    mIdentification->SetACQZ(&mEngine);
    Pump();
    ready = mAsker->ReceivedWith(cYKIdentification::P_CORE_READY);
    // The probe was not cleared, so the earlier answer is still the first of the two.
    ASSERT_EQ(ready.size(), 2u);
    EXPECT_EQ(ready[1].GetDataBufferUBYTE(0), 1);

    Ask(cYKIdentification::M_LOAD_OFFLINE_DRAVEX_DEVICE, {3});
    Ask(cYKIdentification::M_SYNC_FS);
    EXPECT_EQ(mEngine.mDevices, std::vector<UBYTE>{3});
    EXPECT_EQ(mEngine.mSyncs, 1);
}

TEST_F(YKIdentification, Answers_BoxTypeNetworkSettingsDSPVersion)
{
    Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
    // The explicit length keeps the terminator in the expected string: 17 characters of name, 19
    // of version and the zero byte make 37.
    EXPECT_EQ(LastReply(), std::string("ZEMKorrabDedoduri V1.52 - Rev. 35214\0", 37));

    const char* const boxTypes[] = {"ZEMGristoDedoduri", "ZEMFenvelDedoduri", "ZEMKorrabDedoduri",
                                    "ZEMZolbinDedoduri", "ZEMYvrakDedoduri",  "ZEMWexlorDedoduri"};
    // Unit types count from 1 and the table from 0, hence type - 1. Types 0 and 7, tested below,
    // lie just outside this range.
    for (int type = 1; type <= 6; ++type)
    {
        mIdentification->SetUnitType(type);
        Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
        EXPECT_EQ(LastReply(), std::string(boxTypes[type - 1]) + " V1.52 - Rev. 35214" + '\0') << type;
    }

    mIdentification->SetUnitType(7);
    cTraceCapture trace;
    Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
    EXPECT_EQ(LastReply(), std::string("ZEMUnknownDedoduri V1.52 - Rev. 35214\0", 38));
    EXPECT_TRUE(trace.Contains("Unknown UnitType: 7"));
    mIdentification->SetUnitType(0);
    Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
    EXPECT_EQ(LastReply(), std::string("ZEMUnknownDedoduri V1.52 - Rev. 35214\0", 38));
    EXPECT_TRUE(trace.Contains("Unknown UnitType: 0"));

    Ask(cYKBoxIdentificationBase::M_GET_NETWORK_SETTINGS);
    const std::string settings = LastReply();
    // One leading byte and three fields of 16: 1 + 3 * 16 = 49. The addresses are padded with
    // spaces and carry no terminator.
    ASSERT_EQ(settings.size(), 49u);
    EXPECT_EQ(settings[0], '\0');
    EXPECT_EQ(settings.substr(1, 16), "192.168.1.70    ");
    EXPECT_EQ(settings.substr(17, 16), "255.255.255.0   ");
    EXPECT_EQ(settings.substr(33, 16), "192.168.1.254   ");

    mIdentification->SetDSPVersion("No Device and more");
    Ask(cYKIdentification::M_GET_DSP_VERSION);
    // The version is cut to 12 characters and a zero byte follows, 13 in all.
    EXPECT_EQ(LastReply(), std::string("No Device an\0", 13));

    // Changed without a rebuild: the status is fetched from the root when it is asked for.
    mEngine.mBootStatus = 4;
    Ask(cYKBoxIdentificationBase::M_GET_BOOT_STATUS);
    EXPECT_EQ(LastReply(), std::string(1, '\x04'));
}

TEST_F(YKIdentification, UnitTypeFromSettings)
{
    QSettings().setValue("Setup/TarvexID", 6);
    // The key is read during construction, so the new value needs a rebuilt identification to
    // show.
    Build();
    Ask(cYKBoxIdentificationBase::M_GET_BOX_TYPE);
    EXPECT_EQ(LastReply(), std::string("ZEMWexlorDedoduri V1.52 - Rev. 35214\0", 37));
    QSettings().remove("Setup/TarvexID");
}

// Damages one byte of a stored configuration while the markers around it stay valid, so the value
// check alone has to find it.
TEST_F(YKIdentification, CorruptStoredConfiguration_ReplacedByTheDefault)
{
    sMixerConfigurationSettings next = sMixerConfigurationSettings::Default();
    next.mNumberOfMonoMatrices = 4;
    ASSERT_TRUE(mIdentification->SetMixerConfiguration(next));
    // Both are released before the file is edited, so no open storage works on it meanwhile.
    mIdentification.reset();
    mStorage.reset();
    {
        // Main mix mode 9, sentinels intact.
        QFile file(StoragePath());
        // ReadWrite keeps the existing contents; opening for writing alone would empty the file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The configuration starts at offset 8 and the mode is its byte 6, which makes offset 14.
        file.seek(8 + 6);
        const char mode = 9;
        file.write(&mode, 1);
    }
    // Starts before Build, because the message is printed while the identification loads.
    cTraceCapture trace;
    Build();
    EXPECT_TRUE(trace.Contains("Stored mixer configuration is corrupt"));
    // One bad field discards the whole block: the valid change to the mono matrices is gone as
    // well.
    EXPECT_EQ(mIdentification->GetMixerConfiguration(), sMixerConfigurationSettings::Default());
}
