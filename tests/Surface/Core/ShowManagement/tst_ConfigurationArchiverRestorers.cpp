/*
 * Checks how the mixer, input and MIDI sections of a show move settings between an engine and
 * files in a show folder. A fake engine supplies the values for Archive and records what Restore
 * sends back, so a test can compare a file byte for byte or set the sent values against the stored
 * ones. Damaged files get different answers: the mixer reader returns a zero record and a false
 * flag, the input section resends the engine's own settings, and the MIDI section leaves the
 * channel alone. The last test asks the program's own engine instead of the fake.
 */
#include "Surface/Core/ShowManagement/cConfigurationArchiverRestorers.h"

#include "ShowTestFiles.h"

#include "TestSupport/cTraceCapture.h"

#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace ConfigurationArchiverRestorersTests
{
// The engine as the sections see it; absent answers every call with false.
class cFakeEngine : public iShowEngineConfiguration
{
public:
    // Fills settings even when mPresent is false, so only the return value tells the caller that
    // they do not count. A section that ignored the result would write a file, which the test
    // without an engine would notice.
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return mPresent;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return mPresent;
    }
    bool SendInputConfiguration(const sInputConfigurationSettings& settings) override
    {
        // A refused send leaves no record, so the size of mSentInput is the number of accepted
        // sends.
        if (mPresent)
            mSentInput.push_back(settings);
        return mPresent;
    }
    bool GetMIDIChannelNumber(UBYTE& channel) const override
    {
        channel = mMIDIChannel;
        return mPresent;
    }
    bool SetMIDIChannelNumber(UBYTE channel) override
    {
        // A refused set changes neither the channel nor the count.
        if (mPresent)
        {
            mMIDIChannel = channel;
            ++mMIDISets;
        }
        return mPresent;
    }

    bool mPresent = true;
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
    std::vector<sInputConfigurationSettings> mSentInput;
    // The table of MIDI cases expects this 5 wherever a recall may not set anything. It is not 0,
    // so a recall that wrongly set 0 would show.
    UBYTE mMIDIChannel = 5;
    // Needed beside the channel, because the value alone cannot tell a set to the same number from
    // no set at all.
    int mMIDISets = 0;
};

class ConfigurationSections : public ShowTestFiles::cShowFolderFixture<>
{
protected:
    QByteArray Read(const char* relativePath) const
    {
        return ShowTestFiles::ReadFile(mShow.absoluteFilePath(relativePath));
    }
    void Write(const char* relativePath, const QByteArray& content) const
    {
        ShowTestFiles::WriteFile(mShow.absoluteFilePath(relativePath), content);
    }
    // Builds the text form of the input file: the version on the first line, then one value per
    // line, each ended by a newline. Values are int, so a test can write a number that no byte
    // holds, and their count is free, so it can write too few lines.
    static QByteArray InputConfigurationText(int version, const std::vector<int>& values)
    {
        QByteArray text = QByteArray::number(version) + '\n';
        for (int value : values)
            text += QByteArray::number(value) + '\n';
        return text;
    }

    // Sections work on this very object and not on a snapshot: tests change it between Archive and
    // Restore of the same section and expect the change to count.
    cFakeEngine mEngine;
};

// ---------------------------------------------------------------------------
// Mixer configuration

TEST_F(ConfigurationSections, MixConfig_IsThirteenBytes_AndExtractsAsStored)
{
    // Two different numbers, so a reader that swapped these fields would fail the comparison at
    // the end.
    mEngine.mMixer.mNumberOfStereoAuxes = 2;
    mEngine.mMixer.mNumberOfMonoMatrices = 4;
    cMixConfigurationArchiverRestorer section(mEngine);
    section.Archive(mShow);
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNone);
    const QByteArray file = Read("MixConfig/MixConfig.dat");
    // Has to stop the test on failure, since front() and back() need a non-empty array. Byte 0 is
    // the version and byte 12 the closing sentinel.
    ASSERT_EQ(file.size(), 13);
    EXPECT_EQ(static_cast<UBYTE>(file.front()), 1);
    EXPECT_EQ(static_cast<UBYTE>(file.back()), 23);

    // Starts as the opposite of the expected result, so the call itself has to write it. The test
    // of damaged forms starts it at true for the same reason.
    bool sound = false;
    const sMixerConfigurationSettings read =
        cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(mShow, sound);
    EXPECT_TRUE(sound);
    EXPECT_EQ(read, mEngine.mMixer);
}

// Every damaged form extracts as the all-zero configuration and says so: the
// zero record passes IsValid, so only the flag keeps the engine's buses.
TEST_F(ConfigurationSections, MixConfig_DamagedFormsExtractAsZero_NotSound)
{
    cMixConfigurationArchiverRestorer(mEngine).Archive(mShow);
    const QByteArray good = Read("MixConfig/MixConfig.dat");
    // The changed copies each break one rule of the good file: byte 0 goes from 1 to 2, byte 12
    // from 23 to 24, and the length from 13 to 12 or 14.
    QByteArray version2 = good;
    version2[0] = 2;
    QByteArray badSentinel = good;
    badSentinel[12] = 24;
    const struct
    {
        const char* mName;
        QByteArray mContent;
        bool mPresent;
    } cases[] = {
        {"missing", QByteArray(), false}, {"version 2", version2, true},         {"short", good.left(12), true},
        {"long", good + 'x', true},       {"wrong sentinel", badSentinel, true}, {"empty", QByteArray(), true},
    };
    for (const auto& c : cases)
    {
        // Needed before the first case too: the file written by Archive above is still there and
        // would make "missing" read a good one.
        QFile::remove(mShow.absoluteFilePath("MixConfig/MixConfig.dat"));
        if (c.mPresent)
            Write("MixConfig/MixConfig.dat", c.mContent);
        cTraceCapture trace;
        bool sound = true;
        const sMixerConfigurationSettings read =
            cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(mShow, sound);
        EXPECT_FALSE(sound) << c.mName;
        EXPECT_EQ(read, sMixerConfigurationSettings()) << c.mName;
        EXPECT_FALSE(trace.Printed().empty()) << c.mName;
    }
}

TEST_F(ConfigurationSections, Sections_WithoutEngine_WriteNothingAndSayWhy)
{
    mEngine.mPresent = false;
    cMixConfigurationArchiverRestorer mix(mEngine);
    cInputConfigurationArchiverRestorer input(mEngine);
    cMIDISettingsArchiverRestorer midi(mEngine);
    for (cArchiverRestorerBase* section : std::vector<cArchiverRestorerBase*>{&mix, &input, &midi})
    {
        section->Archive(mShow);
        EXPECT_EQ(section->GetArchiveFailure(), eSectionFailure::eObjectUnfound);
        // Done is reported after a failure as well, so it says only that the attempt has ended.
        // Whether anything was stored has to be read from GetArchiveFailure.
        EXPECT_TRUE(section->IsArchiveDone());
    }
    // AllEntries lists folders too, so a section may not leave even an empty folder behind.
    EXPECT_TRUE(mShow.entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ConfigurationSections, UnwritableSectionFolder_IsTracedAndRecorded)
{
    // A plain file takes the name MixConfig, so the folder of that name cannot be created.
    Write("MixConfig", "a file where the folder goes");
    cMixConfigurationArchiverRestorer section(mEngine);
    cTraceCapture trace;
    section.Archive(mShow);
    EXPECT_TRUE(trace.Contains("Unable to create path"));
    EXPECT_EQ(section.GetArchiveFailure(), eSectionFailure::eNotWritten);

    // mkpath makes a directory of the last part as well. The MIDI folder therefore exists, but
    // MIDISettings.dat cannot be opened for writing, which reaches the step after the one that
    // failed above.
    ASSERT_TRUE(QDir().mkpath(mShow.absoluteFilePath("MIDI/MIDISettings.dat")));
    cMIDISettingsArchiverRestorer midi(mEngine);
    midi.Archive(mShow);
    EXPECT_TRUE(trace.Contains("Could not write to file"));
    EXPECT_EQ(midi.GetArchiveFailure(), eSectionFailure::eNotWritten);
}

// ---------------------------------------------------------------------------
// Input configuration

TEST_F(ConfigurationSections, InputConfig_RoundTrip_SendsExactlyTheStoredBytes)
{
    // Gives 0, 1, 2, 0 and so on. The 2 matters: a section that treated the values as true or
    // false would turn it into 1.
    for (int n = 0; n < cNumberOfInputPairs; ++n)
        mEngine.mInput.mPairIsStereo[n] = static_cast<UBYTE>(n % 3);
    cInputConfigurationArchiverRestorer section(mEngine);
    section.Archive(mShow);
    const QByteArray text = Read("InputConfig/InputConfig.dat");
    // One version line and 64 pair lines make 65 newlines.
    EXPECT_EQ(text.count('\n'), 65);
    EXPECT_TRUE(text.startsWith("1\n0\n1\n2\n0\n"));

    const sInputConfigurationSettings stored = mEngine.mInput;
    // Cleared after the copy is taken, because a recall that cannot use its file sends the
    // engine's current settings. Without this, such a fallback would send the expected values too.
    mEngine.mInput = sInputConfigurationSettings();
    section.Restore(mShow, 8);
    ASSERT_EQ(mEngine.mSentInput.size(), 1u);
    EXPECT_EQ(mEngine.mSentInput[0], stored);
    EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNone);
}

TEST_F(ConfigurationSections, InputConfig_ValueAboveAByte_KeepsItsLowByte)
{
    std::vector<int> values(cNumberOfInputPairs, 0);
    values[3] = 300;
    Write("InputConfig/InputConfig.dat", InputConfigurationText(1, values));
    cInputConfigurationArchiverRestorer section(mEngine);
    section.Restore(mShow, 8);
    ASSERT_EQ(mEngine.mSentInput.size(), 1u);
    // 300 - 256 = 44. The value does not count as damage here, while a MIDI channel of 300 is
    // refused.
    EXPECT_EQ(mEngine.mSentInput[0].mPairIsStereo[3], 44);
}

// A show without a sound input configuration still has the engine confirm
// one, so the recall waiting for that goes on: the current one is sent again.
TEST_F(ConfigurationSections, InputConfig_MissingOrDamaged_ResendsTheCurrentOne)
{
    // Only the first and the last pair are set, while the files below hold 1 on their value lines.
    // Settings taken from a file, even from its first 30 values, would therefore differ from the
    // current ones.
    mEngine.mInput.mPairIsStereo[0] = 1;
    mEngine.mInput.mPairIsStereo[63] = 1;
    const std::vector<int> full(cNumberOfInputPairs, 1);
    const std::vector<int> cut(30, 1);
    const struct
    {
        const char* mName;
        QByteArray mContent;
    } cases[] = {
        {"missing", QByteArray()},
        {"version 2", InputConfigurationText(2, full)},
        {"cut short", InputConfigurationText(1, cut)},
        {"lines beyond", InputConfigurationText(1, full) + "1\n"},
        {"too long", InputConfigurationText(1, full) + QByteArray(4096, '\n')},
    };
    for (const auto& c : cases)
    {
        QFile::remove(mShow.absoluteFilePath("InputConfig/InputConfig.dat"));
        // Empty content stands for no file at all, so an empty file is not among these cases.
        if (!c.mContent.isEmpty())
            Write("InputConfig/InputConfig.dat", c.mContent);
        // The engine is shared by the cases, so without this the count would be 2 in the second
        // one.
        mEngine.mSentInput.clear();
        cTraceCapture trace;
        cInputConfigurationArchiverRestorer section(mEngine);
        section.Restore(mShow, 8);
        ASSERT_EQ(mEngine.mSentInput.size(), 1u) << c.mName;
        EXPECT_EQ(mEngine.mSentInput[0], mEngine.mInput) << c.mName;
        // The resend succeeds and the failure is still recorded, so a caller can tell the fallback
        // from a real recall.
        EXPECT_EQ(section.GetRestoreFailure(), eSectionFailure::eNotRead) << c.mName;
        EXPECT_FALSE(trace.Printed().empty()) << c.mName;
    }
}

// ---------------------------------------------------------------------------
// MIDI settings

TEST_F(ConfigurationSections, MIDISettings_ArchiveWritesVersion2AndTheChannel)
{
    mEngine.mMIDIChannel = 9;
    cMIDISettingsArchiverRestorer section(mEngine);
    section.Archive(mShow);
    EXPECT_EQ(Read("MIDI/MIDISettings.dat"), QByteArray("2\n9\n"));
    // Moved away from 9, so a Restore that did nothing would fail the check.
    mEngine.mMIDIChannel = 0;
    section.Restore(mShow, 8);
    EXPECT_EQ(mEngine.mMIDIChannel, 9);
}

// One file text and the result its recall must have. mName becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct sMIDIFileCase
{
    const char* mName;
    const char* mText; // null: no file
    bool mSet;
    int mChannel; // after the recall; the engine starts at 5
};

class MIDISettingsRestore : public ConfigurationSections, public ::testing::WithParamInterface<sMIDIFileCase>
{
};

TEST_P(MIDISettingsRestore, SetsOnlyAChannelFromASoundFile)
{
    const sMIDIFileCase& c = GetParam();
    // Null and empty text differ: null writes nothing, so even the MIDI folder is absent, while ""
    // writes an empty file.
    if (c.mText)
        Write("MIDI/MIDISettings.dat", c.mText);
    cTraceCapture trace;
    cMIDISettingsArchiverRestorer section(mEngine);
    section.Restore(mShow, 8);
    EXPECT_EQ(mEngine.mMIDISets, c.mSet ? 1 : 0);
    EXPECT_EQ(mEngine.mMIDIChannel, c.mChannel);
    EXPECT_EQ(section.GetRestoreFailure(), c.mSet ? eSectionFailure::eNone : eSectionFailure::eNotRead);
    if (!c.mSet)
        EXPECT_FALSE(trace.Printed().empty());
    if (!c.mText)
        EXPECT_TRUE(trace.Contains("Could not open file"));
}

// The version decides how 12 is read: version 1 turns it into 0 but keeps 11, and version 2 keeps
// 12. An unknown version, a missing or unreadable channel, or one above 255 leaves the engine at 5
// with no set counted.
INSTANTIATE_TEST_SUITE_P(
    Files, MIDISettingsRestore,
    ::testing::Values(sMIDIFileCase{"Version1Channel12BecomesZero", "1\n12\n", true, 0},
                      sMIDIFileCase{"Version1Channel11", "1\n11\n", true, 11},
                      sMIDIFileCase{"Version2Channel12", "2\n12\n", true, 12},
                      sMIDIFileCase{"Version3", "3\n4\n", false, 5}, sMIDIFileCase{"NoFolder", nullptr, false, 5},
                      sMIDIFileCase{"ChannelNotANumber", "2\nx\n", false, 5},
                      sMIDIFileCase{"ChannelAboveAByte", "2\n300\n", false, 5},
                      sMIDIFileCase{"NoChannelLine", "2\n", false, 5}, sMIDIFileCase{"Empty", "", false, 5}),
    [](const ::testing::TestParamInfo<sMIDIFileCase>& info) { return std::string(info.param.mName); });

// ---------------------------------------------------------------------------
// The program's own engine

TEST(ShowEngineConfiguration, CurrentEngine_WithoutDiscovery_RefusesEveryCall)
{
    // Opened before the engine is asked for, so the message is caught whether it comes from
    // CurrentEngine or from a later call.
    cTraceCapture trace;
    iShowEngineConfiguration& engine = iShowEngineConfiguration::CurrentEngine();
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings input;
    UBYTE channel = 0;
    EXPECT_FALSE(engine.GetMixerConfiguration(mixer));
    EXPECT_FALSE(engine.GetInputConfiguration(input));
    EXPECT_FALSE(engine.SendInputConfiguration(input));
    EXPECT_FALSE(engine.GetMIDIChannelNumber(channel));
    EXPECT_FALSE(engine.SetMIDIChannelNumber(3));
    EXPECT_TRUE(trace.Contains("No engine discovery object"));
}
} // namespace ConfigurationArchiverRestorersTests
