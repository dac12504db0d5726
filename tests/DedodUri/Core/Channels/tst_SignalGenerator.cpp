/*
 * Checks the signal generator by reading back the words it writes to the Y memory of one DSP core.
 * Type, frequency, level and mute go in as messages or as one status record; out come a pair of
 * level words, the sine oscillator words or ten filter words, depending on the type. Tests drain
 * earlier writes, send, and then compare either the exact sequence or the last word per address.
 * Some expected values are calculated here on their own, while others come from the manager's
 * static functions and so prove which words are sent, not their arithmetic.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cSignalGeneratorDriver.h"
#include "DedodUri/Core/Channels/cSignalGeneratorManager.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

// "Signal Generator Manager" on monitor DSP core 1 of a DSP manager whose
// rings the tests read back.
class SignalGenerator : public cPlainBlockFixture
{
protected:
    using tManager = cSignalGeneratorManager;
    using tWrites = std::vector<std::pair<ULONG, SLONG>>;

    static constexpr double cPi = 3.14159265358979323846;
    // 2 to the power 23, the factor between a fraction and its 24-bit word: 0x400000 is 0.5.
    static constexpr double cScale = 8388608.0;

    // The fixed noise filters, word by word as the generator's DSP program takes them.
    static constexpr SLONG cWhiteNoiseFilter[10] = {0, 0, 0, 0, 0x400000, 0, 0, 0, 0, 0x40000};
    // The index is the offset from address 2222, so the order of the entries matters and the last
    // one lands on 2231.
    static constexpr SLONG cPinkNoiseFilter[10] = {-32856,  22558,    751617,  3436312, 55419,
                                                   2445537, -5013141, -225231, 486856,  2568122};

    // Internal levels count in 1/256 dB, so -7680 is 30 dB below 0.
    static SLONG LevelWord(SWORD internal) { return COEFF_LOOKUP.GetCoeffSd23(internal, 0, 0); }
    // The band-pass words worked out here: the constant-peak band-pass of the
    // audio EQ cookbook at Q = 1/0.22936, every coefficient halved, the
    // numerator negated, and the output gain 10^1.95 / sqrt(f) / 32.
    static void CookbookBandPass(double f, double (&words)[10])
    {
        const double w0 = 2.0 * cPi * f / 96000.0;
        // 0.22936 is 1/Q, which makes this the usual sin(w0) / 2Q.
        const double alpha = std::sin(w0) * 0.22936 / 2.0;
        const double a0 = 1.0 + alpha;
        // Clears the array first because words 1 and 5 to 8 are not set below and are expected to
        // be zero.
        for (double& word : words)
            word = 0.0;
        words[0] = -alpha / a0 / 2.0;
        words[2] = -(1.0 - alpha) / a0 / 2.0;
        // Before halving, this term approaches 2 at low frequencies. Halved it stays below 1 and
        // fits a signed 24-bit fraction.
        words[3] = 2.0 * std::cos(w0) / a0 / 2.0;
        words[4] = alpha / a0 / 2.0;
        // Falls with the square root of the frequency: about 0.51 at 30 Hz and 0.088 at 1 kHz.
        // Without the division by 32 the low end would exceed 1.
        words[9] = std::pow(10.0, 1.95) / std::sqrt(f) / 32.0;
        for (double& word : words)
            word *= cScale;
    }

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        mBus.reset(new cUSBManager("", ""));
        mDSP.reset(new cDSPManager(mBus.get()));
        cDSPM5637x* core = mDSP->GetMonitorDSP(1);
        // Empties the core's ring before the driver exists, so that commands from building the
        // managers do not mix with the generator's.
        core->GetDriver()->DrainCommands(core->GetCoreIndex());
        Build();
    }
    void TearDown() override
    {
        // Reverse order of construction: the driver uses a core of the DSP manager, which in turn
        // was built on the bus.
        mDriver.reset();
        mDSP.reset();
        mBus.reset();
        cPlainBlockFixture::TearDown();
    }
    void Build()
    {
        mDriver.reset();
        OpenStorage();
        mDriver.reset(new cSignalGeneratorDriver(mDSP->GetMonitorDSP(1), *mStorage));
        Pump();
    }
    tManager& Manager() { return *mDriver->GetManager(); }
    // Every Y write of the core since the last call, in order.
    tWrites TakeWrites()
    {
        tWrites writes;
        cDSPM5637x* core = mDSP->GetMonitorDSP(1);
        for (const sDSPCommand& command : core->GetDriver()->DrainCommands(core->GetCoreIndex()))
        {
            // The upper byte of the 24-bit command is the kind and the lower 16 bits are the
            // address. A command of another kind fails here and does not pass unnoticed as an odd
            // address.
            EXPECT_EQ(command.mCommand & 0xFF0000, cDSPM5637x::cWriteY);
            writes.emplace_back(command.mCommand - cDSPM5637x::cWriteY, SLONG(command.mData));
        }
        return writes;
    }
    // The last word written to each address.
    std::map<ULONG, SLONG> TakeLastWords()
    {
        // Later writes replace earlier ones, so the order is lost. This suits tests that care
        // about the final state and not about the path to it.
        std::map<ULONG, SLONG> words;
        for (const auto& write : TakeWrites())
            words[write.first] = write.second;
        return words;
    }
    // The noise level at 2233 is written before the oscillator level at 2232, the reverse of the
    // parameter order.
    static tWrites GainWrites(SLONG oscillator, SLONG noise) { return {{2233, noise}, {2232, oscillator}}; }
    static tWrites FilterWrites(const SLONG (&words)[10])
    {
        tWrites writes;
        for (int i = 0; i < 10; ++i)
            writes.emplace_back(2222 + i, words[i]);
        return writes;
    }
    static tWrites Join(tWrites a, const tWrites& b)
    {
        // The first list is taken by value, so extending it leaves the caller's copy alone.
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    void Subscribe()
    {
        SubscribeAll(Manager(), *mSender, tManager::cNumberOfParameters);
        SubscribeAll(Manager(), *mOther, tManager::cNumberOfParameters);
        ClearProbes();
    }

    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cSignalGeneratorDriver> mDriver;
};

TEST_F(SignalGenerator, FirstStart_A440HzSineAtTheDefaultLevel)
{
    mDriver.reset();
    RemoveStorage();
    TakeWrites();
    Build();
    const std::map<ULONG, SLONG> words = TakeLastWords();
    // The default word 31249 is 0x7A11. There are 4608 steps to an octave starting at 4 Hz, so
    // 31249 / 4608 is about 6.78 octaves, or 440.03 Hz.
    const double f = 4.0 * std::pow(2.0, 31249.0 / 4608.0);
    EXPECT_NEAR(f, 440.03, 0.005);
    // Truncated, not rounded, because the comparison below is exact.
    const SLONG cosWord = SLONG(std::trunc(std::cos(2.0 * cPi * f / 96000.0) * cScale));
    const SLONG sinWord = SLONG(std::trunc(std::sin(2.0 * cPi * f / 96000.0) * cScale));
    EXPECT_EQ(words.at(71), cosWord);
    EXPECT_EQ(words.at(70), sinWord);
    EXPECT_LT(cosWord, 8388608);
    // The angle per sample is about 0.0288 rad, so the cosine is some 0.000415 below 1. That is
    // roughly 3480 counts, within the 4000 allowed.
    EXPECT_GT(cosWord, 8388608 - 4000);
    EXPECT_NEAR(sinWord / cScale, 0.0288, 0.0001);
    EXPECT_EQ(words.at(69), 0);
    EXPECT_EQ(words.at(68), 0x555555);
    EXPECT_EQ(words.at(2232), LevelWord(-7680));
    EXPECT_GT(words.at(2232), 0);
    EXPECT_EQ(words.at(2233), 0);
    // Version, type, two frequency bytes, two level bytes, mute. The level here is the internal
    // one: 0xE200 as a signed word is -7680.
    EXPECT_EQ(Ask(Manager(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 0, 0x7A, 0x11, 0xE2, 0x00, 0}}));
    // The level reads back as +10/256 dB.
    cProbeObject late("Late generator subscriber", 4);
    // The level parameter uses another scale than the record: -7680 + 7690 + 0x8000 gives 0x800A.
    SubscribeAll(Manager(), late, 4, true);
    EXPECT_EQ(Heard(late), (std::vector<sHeard>{{tManager::P_SIGNAL_TYPE, {0}},
                                                {tManager::P_FREQUENCY, {0x7A, 0x11}},
                                                {tManager::P_LEVEL, {0x80, 0x0A}},
                                                {tManager::P_MUTE, {0}}}));
}

TEST_F(SignalGenerator, SineToPinkNoise_MovesTheLevelAndWritesThePinkFilter)
{
    Subscribe();
    TakeWrites();
    const SLONG level = LevelWord(-7680);
    Send(Manager(), tManager::P_SIGNAL_TYPE, {2});
    // The level pair comes first, with the oscillator at zero and the noise path taking over the
    // level, and the filter words follow.
    EXPECT_EQ(TakeWrites(), Join(GainWrites(0, level), FilterWrites(cPinkNoiseFilter)));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tManager::P_SIGNAL_TYPE, {2}}}));
    EXPECT_TRUE(Heard(*mSender).empty());
    // The frequency of pink noise is stored and relayed but writes nothing.
    Send(Manager(), tManager::P_FREQUENCY, {0x90, 0x00});
    EXPECT_TRUE(TakeWrites().empty());
    EXPECT_EQ(Manager().GetFrequency(), 0x9000);
    EXPECT_EQ(Heard(*mOther).back(), (sHeard{tManager::P_FREQUENCY, {0x90, 0x00}}));
    // White noise has its own fixed filter.
    Send(Manager(), tManager::P_SIGNAL_TYPE, {1});
    // The level pair is sent again although pink and white noise share the same path, since a
    // change of type writes it regardless.
    EXPECT_EQ(TakeWrites(), Join(GainWrites(0, level), FilterWrites(cWhiteNoiseFilter)));
    // Back to the sine: the oscillator words of the stored frequency.
    Send(Manager(), tManager::P_SIGNAL_TYPE, {0});
    SLONG cosWord = 0;
    SLONG sinWord = 0;
    tManager::OscillatorWords(0x9000, cosWord, sinWord);
    // The frequency sent during pink noise was kept and takes effect here. The sequence is part of
    // the check: 69, 70, 71 and then 68.
    EXPECT_EQ(TakeWrites(), Join(GainWrites(level, 0), {{69, 0}, {70, sinWord}, {71, cosWord}, {68, 0x555555}}));
}

TEST_F(SignalGenerator, UnknownType_IsTracedAndWritesOnlyTheNoiseLevel)
{
    TakeWrites();
    cTraceCapture capture;
    Send(Manager(), tManager::P_SIGNAL_TYPE, {9});
    EXPECT_TRUE(capture.Contains("Unknown SignalType = 9"));
    // Any type other than the sine puts the level on the noise path, so type 9 still moves it
    // there but has no filter to write.
    EXPECT_EQ(TakeWrites(), GainWrites(0, LevelWord(-7680)));
    Send(Manager(), tManager::P_FREQUENCY, {0x80, 0x00});
    // A frequency change chooses its words by type as well, so the same unknown type is traced a
    // second time.
    EXPECT_EQ(capture.CountPrinted("Unknown SignalType = 9"), 2);
    EXPECT_TRUE(TakeWrites().empty());
}

TEST_F(SignalGenerator, BandPassWords_MatchTheCookbookBandPass)
{
    // 30 Hz to 20 kHz; words above 20 kHz are computed at 20 kHz, since above
    // half the sample rate the filter would be unstable.
    const struct
    {
        UWORD mWord;
        // Zero means the expected frequency is taken from the word itself. The last two rows name
        // 20 kHz because their words stand for about 44.9 and 76.4 kHz.
        double mHz;
    } cases[] = {
        {UWORD(FreqToUWORD(30.0)), 0},
        {UWORD(FreqToUWORD(100.0)), 0},
        {31249, 0},
        {UWORD(FreqToUWORD(1000.0)), 0},
        {UWORD(FreqToUWORD(5000.0)), 0},
        {UWORD(FreqToUWORD(15000.0)), 0},
        {UWORD(FreqToUWORD(20000.0)), 0},
        {62000, 20000.0},
        {65535, 20000.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        tManager::tFilterWords words;
        tManager::BandPassWords(c.mWord, words);
        double expected[10];
        CookbookBandPass(c.mHz ? c.mHz : UWORDToFreq(c.mWord), expected);
        // One count of tolerance allows for the conversion of the fractions to whole words.
        for (int i = 0; i < 10; ++i)
            EXPECT_NEAR(words[i], expected[i], 1.0) << "word " << i;
        // Stable: the poles inside the unit circle.
        EXPECT_LT(std::abs(double(words[2]) * 2.0 / cScale), 1.0);
    }
    // The band-pass type writes them, and so does a frequency change on it.
    Send(Manager(), tManager::P_SIGNAL_TYPE, {3});
    // Drops the level and filter writes of the type change, so the frequency change is checked
    // alone.
    TakeWrites();
    Send(Manager(), tManager::P_FREQUENCY, {0x80, 0x00});
    tManager::tFilterWords words;
    tManager::BandPassWords(0x8000, words);
    // A frequency change writes the ten filter words and leaves the level pair untouched.
    EXPECT_EQ(TakeWrites(), FilterWrites(words));
}

TEST_F(SignalGenerator, Levels_KeepOffAsOffAndNeverWrapToFullScale)
{
    // The internal level is the word - 0x8000 - 7690, so 7692 gives -32766. Word 3000 would give
    // -37458, which wraps to a loud 28078 in 16 bits; hence everything up to 7691 is held at off,
    // and off is reported as 7691.
    const struct
    {
        UWORD mWord;
        SWORD mInternal;
        UWORD mReported;
    } cases[] = {
        {0, GAIN_OFF, 7691},
        {1, GAIN_OFF, 7691},
        // 2..7690 would be below off: off, not a wrapped full-scale tone.
        {2, GAIN_OFF, 7691},
        {3000, GAIN_OFF, 7691},
        {7689, GAIN_OFF, 7691},
        {7690, GAIN_OFF, 7691},
        {7691, GAIN_OFF, 7691},
        {7692, -32766, 7692},
        {0x8000, -7690, 0x8000},
        {0x8000 + 7690, 0, 0x8000 + 7690},
        {0xFFFF, 32767 - 7690, 0xFFFF},
    };
    Subscribe();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWord);
        TakeWrites();
        ClearProbes();
        Send(Manager(), tManager::P_LEVEL, {UBYTE(c.mWord >> 8), UBYTE(c.mWord)});
        EXPECT_EQ(Manager().GetInternalLevel(), c.mInternal);
        EXPECT_EQ(tManager::ReportedLevel(Manager().GetInternalLevel()), c.mReported);
        // The type is still the default sine, so the level goes to the oscillator and the noise
        // path stays at zero.
        EXPECT_EQ(TakeWrites(), GainWrites(LevelWord(c.mInternal), 0));
        // Subscribers get the word as it was sent, not the reported one: 3000 is relayed as 3000
        // although it reads back as 7691.
        EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{tManager::P_LEVEL, {UBYTE(c.mWord >> 8), UBYTE(c.mWord)}}}));
    }
    // Off must be true silence, a gain word of exactly zero.
    EXPECT_EQ(LevelWord(GAIN_OFF), 0);
    // An off level reported back is off again.
    EXPECT_EQ(tManager::InternalLevel(UWORDToGain(7691)), GAIN_OFF);
}

TEST_F(SignalGenerator, Mute_ZeroesBothLevelsAndUnmuteRestoresTheTypesPath)
{
    Send(Manager(), tManager::P_SIGNAL_TYPE, {3});
    TakeWrites();
    Send(Manager(), tManager::P_MUTE, {1});
    EXPECT_EQ(TakeWrites(), GainWrites(0, 0));
    // Muted: level changes are kept but not written.
    Send(Manager(), tManager::P_LEVEL, {0x80, 0x00});
    EXPECT_TRUE(TakeWrites().empty());
    Send(Manager(), tManager::P_MUTE, {0});
    // The level is the one sent while muted: 0x8000 gives -7690. It returns on the noise path
    // because the type is band-pass.
    EXPECT_EQ(TakeWrites(), GainWrites(0, LevelWord(-7690)));
}

TEST_F(SignalGenerator, StatusRecords_ApplyAllFourAndInformThemInOrder)
{
    Subscribe();
    TakeWrites();
    // Band-pass at 1 kHz, level word 0x8000 (internal -7690, 0xE1F6), unmuted.
    const UWORD frequency = UWORD(FreqToUWORD(1000.0));
    const std::vector<UBYTE> record = {1, 3, UBYTE(frequency >> 8), UBYTE(frequency), 0xE1, 0xF6, 0};
    Send(Manager(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Manager().GetSignalType(), 3);
    EXPECT_EQ(Manager().GetInternalLevel(), -7690);
    tManager::tFilterWords words;
    tManager::BandPassWords(frequency, words);
    const tWrites gain = GainWrites(0, LevelWord(-7690));
    // The level pair and the filter are each written twice, and the first round already carries
    // the new level and frequency. The record is therefore stored in full before anything is
    // written.
    EXPECT_EQ(TakeWrites(), Join(Join(Join(gain, FilterWrites(words)), gain), FilterWrites(words)));
    // A record is told to the sender too, one message per parameter, with the level as word 0x8000
    // and not as the record's 0xE1F6.
    EXPECT_EQ(Heard(*mSender), (std::vector<sHeard>{{tManager::P_SIGNAL_TYPE, {3}},
                                                    {tManager::P_FREQUENCY, {UBYTE(frequency >> 8), UBYTE(frequency)}},
                                                    {tManager::P_LEVEL, {0x80, 0x00}},
                                                    {tManager::P_MUTE, {0}}}));
    EXPECT_EQ(Ask(Manager(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, record}));

    cTraceCapture capture;
    ClearProbes();
    // Two records that must be refused: one of full length with version 2, and one with the right
    // version but too few bytes. Applying either would show as writes or messages.
    Send(Manager(), M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 1});
    Send(Manager(), M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    EXPECT_TRUE(capture.Contains("Mismatched version numbers"));
    EXPECT_TRUE(Heard(*mOther).empty());
    EXPECT_TRUE(TakeWrites().empty());
    // A recall with filter applies the generator after its trace.
    Send(Manager(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0x7A, 0x11, 0xE2, 0x00, 1});
    EXPECT_TRUE(capture.Contains("Signal Generator should not be store in a patch"));
    EXPECT_TRUE(Manager().GetMute());
    // The record selects the sine, whose level sits at 2232, and mute holds that word at zero.
    EXPECT_EQ(TakeLastWords().at(2232), 0);
    // Defaults and tracking are not the generator's.
    Send(Manager(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(capture.Contains("Unknown Method: 12"));
    EXPECT_EQ(Ask(Manager(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).mMethod, M_REPLY_FAIL);
    // Still muted, so the refused request for defaults changed nothing.
    EXPECT_TRUE(Manager().GetMute());
}

TEST_F(SignalGenerator, Restart_KeepsTheStoredSettings)
{
    Send(Manager(), tManager::P_SIGNAL_TYPE, {2});
    Send(Manager(), tManager::P_LEVEL, {0x90, 0x00});
    Build();
    EXPECT_EQ(Manager().GetSignalType(), 2);
    // Word 0x9000 minus 0x8000 minus 7690 is -3594. The restart must restore this internal value
    // without converting it again.
    EXPECT_EQ(Manager().GetInternalLevel(), 0x1000 - 7690);
    const std::map<ULONG, SLONG> words = TakeLastWords();
    EXPECT_EQ(words.at(2233), LevelWord(0x1000 - 7690));
    EXPECT_EQ(words.at(2232), 0);
    for (ULONG i = 0; i < 10; ++i)
        EXPECT_EQ(words.at(2222 + i), cPinkNoiseFilter[i]) << i;
    // The stored layout: sentinel, type (4), frequency, level, mute, sentinel.
    mDriver.reset();
    OpenStorage();
    // Reopened storage hands out memory from the start, so these sizes and their order must match
    // the manager's own allocations. A field added or resized there shifts each read after it.
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tManager::cFirstSentinel);
    EXPECT_EQ(*static_cast<SLONG*>(mStorage->AllocateBBSRAM(4)), 2);
    // This test never sends a frequency, so the default is what was stored.
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tManager::cDefaultFrequency);
    EXPECT_EQ(*static_cast<SWORD*>(mStorage->AllocateBBSRAM(2)), 0x1000 - 7690);
    EXPECT_EQ(*static_cast<UBYTE*>(mStorage->AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), tManager::cSecondSentinel);
}

TEST_F(SignalGenerator, AudioCoreHook_BuildsTheGeneratorOnTheGivenCore)
{
    mDriver.reset();
    iAudioCoreChannelParts parts;
    std::unique_ptr<iAudioCorePart> part(parts.CreateSignalGenerator(mDSP->GetMonitorDSP(1), *mStorage));
    // The factory returns the general part interface, so the cast checks that the hook built this
    // driver and gives access to its manager.
    auto* driver = dynamic_cast<cSignalGeneratorDriver*>(part.get());
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver->GetManager()->GetName(), "Signal Generator Manager");
    EXPECT_FALSE(TakeWrites().empty());
}
