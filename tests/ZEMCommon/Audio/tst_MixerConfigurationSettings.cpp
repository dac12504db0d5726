/*
 * Checks how a mixer configuration record turns its strip counts and main mode into a row of bus
 * numbers, which records it accepts, and how it travels as a message block and as a file. The
 * layout tests ask for bus, strip and side in both directions, so forward and reverse lookups have
 * to agree. A mono strip takes one bus and a stereo strip two, and the blocks follow one another
 * in a fixed order. The refusal tests compare whole records, because a refused message block
 * leaves the record alone while a damaged file can put the default in its place.
 */
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cTraceCapture.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <string>

namespace
{
// Starts from the default record, so the mains begin at bus 20 behind ten mono groups and ten mono
// auxes, whatever mode is passed in. Tests that use it can therefore write bus numbers as 20 plus
// the position among the mains.
sMixerConfigurationSettings MixerConfigWith(eMainMixMode mode, bool lrStereo)
{
    sMixerConfigurationSettings s = sMixerConfigurationSettings::Default();
    s.mMainMixMode = mode;
    s.mMainLRStereo = lrStereo;
    return s;
}

// Quotes real text and leaves a null pointer bare, so that an empty side name (a mono strip) and a
// null one (no strip on that bus) compare as different strings. It also keeps std::string from
// being built on a null pointer.
std::string MixerConfigText(const char* text)
{
    return text ? std::string("\"") + text + "\"" : std::string("null");
}

// Gives the exact bytes of the file form by streaming into a memory device. The buffer works
// directly on the local array, which is complete as soon as the stream operator returns.
QByteArray MixerConfigFileBytes(const sMixerConfigurationSettings& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    buffer << s;
    return bytes;
}

// Passes on the result of ReadFromDevice and leaves s as that call left it, so a caller can check
// both the answer and what became of the record. The bytes are copied because QBuffer wants a
// pointer to a non-const array.
bool MixerConfigReadBytes(sMixerConfigurationSettings& s, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return s.ReadFromDevice(buffer);
}
}

// The default has 10 mono groups on buses 0 to 9, 10 mono auxes on 10 to 19, a stereo main pair on
// 20 and 21 and a PAFL pair on 22 and 23, which makes 24 mixes.
TEST(MixerConfigurationSettings, DefaultLayout_MixNumbersStripsAndSides)
{
    const sMixerConfigurationSettings s = sMixerConfigurationSettings::Default();
    EXPECT_TRUE(s.IsValid());
    EXPECT_EQ(s.GetNumberOfMixes(), 24);
    struct sRow
    {
        UBYTE mMix;
        eChannelStripType mType;
        UBYTE mNumber;
        const char* mName;
        const char* mSide;
        bool mStereo;
        bool mLeft;
    };
    // The rows take the first and last bus of each block, where an offset wrong by one would show.
    // Buses 22 and 23 are counted as mixes yet answer as no strip, just like 24, which lies past
    // the end. Both main buses give strip number 0, since a stereo strip has one number for its
    // two sides.
    const sRow rows[] = {
        {0, eChannelStripMonoGroup, 0, "Mono Group", "", false, false},
        {9, eChannelStripMonoGroup, 9, "Mono Group", "", false, false},
        {10, eChannelStripMonoAux, 0, "Mono Aux", "", false, false},
        {19, eChannelStripMonoAux, 9, "Mono Aux", "", false, false},
        {20, eChannelStripMain, 0, "Main", "Left", true, true},
        {21, eChannelStripMain, 0, "Main", "Right", true, false},
        {22, eChannelStripNone, 0, nullptr, nullptr, false, false},
        {23, eChannelStripNone, 0, nullptr, nullptr, false, false},
        {24, eChannelStripNone, 0, nullptr, nullptr, false, false},
    };
    cTraceCapture capture;
    for (const sRow& r : rows)
    {
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(r.mMix), r.mType) << int(r.mMix);
        EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(r.mMix), r.mNumber) << int(r.mMix);
        EXPECT_EQ(MixerConfigText(s.GetChannelStripTypeNameFromMixNumber(r.mMix)), MixerConfigText(r.mName))
            << int(r.mMix);
        EXPECT_EQ(MixerConfigText(s.GetChannelStripStereoSideNameFromMixNumber(r.mMix)), MixerConfigText(r.mSide))
            << int(r.mMix);
        EXPECT_EQ(s.IsMixChannelStereo(r.mMix), r.mStereo) << int(r.mMix);
        EXPECT_EQ(s.IsMixChannelStereoLHS(r.mMix), r.mLeft) << int(r.mMix);
    }
    EXPECT_TRUE(capture.Contains("MixChannel = 22 Not found!"));
    // Aux 3 sits at 10 groups + 3 = 13, and the key lookup further down goes back from 13 to the
    // same aux.
    EXPECT_EQ(s.GetNumberOfMixChannel(eChannelStripMonoAux, 3), 13);
    EXPECT_EQ(s.GetNumberOfMixChannel(sChannelStripKey(eChannelStripMain, 0)), 20);
    // Auxes run from 0 to 9. Without a range check aux 10 would come out as 10 + 10 = 20, the left
    // main bus, so 255 has to mark it as having no bus.
    EXPECT_EQ(s.GetNumberOfMixChannel(eChannelStripMonoAux, 10), 255);
    EXPECT_EQ(s.GetChannelStripKeyFromMixNumber(13), sChannelStripKey(eChannelStripMonoAux, 3));
}

// Gives each block at least one strip, so that a block left out of the sum or put in the wrong
// place shifts the buses behind it. Each row is looked up from strip to bus and back again.
TEST(MixerConfigurationSettings, EveryBlockInBusOrder)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoGroups = 2;
    s.mNumberOfStereoGroups = 1;
    s.mNumberOfMonoFXSends = 2;
    s.mNumberOfMonoAuxes = 2;
    s.mNumberOfStereoFXSends = 1;
    s.mNumberOfStereoAuxes = 2;
    // This mode reserves four buses, 14 to 17, so main strip 3 has a bus number here although the
    // mode has three active mains.
    s.mMainMixMode = eMainMixLCR;
    s.mMainLRStereo = false;
    // Each PAFL takes two buses, so two of them fill 18 to 21 and push the matrices to 22. The
    // total is 2+2+2+2+2+4+4+4+2+2 = 26.
    s.mNumberOfPAFLs = 2;
    s.mNumberOfMonoMatrices = 2;
    s.mNumberOfStereoMatrices = 1;
    // types 2 (0,1), 3 (2,3), 6 (4,5), 4 (6,7), 7 (8,9), 5 (10..13), 8 (14..17), PAFL (18..21), 10 (22,23), 11 (24,25)
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
        UBYTE mMix;
    } rows[] = {
        {eChannelStripMonoGroup, 1, 1}, {eChannelStripStereoGroup, 0, 2},  {eChannelStripMonoFXSend, 1, 5},
        {eChannelStripMonoAux, 0, 6},   {eChannelStripStereoFXSend, 0, 8}, {eChannelStripStereoAux, 1, 12},
        {eChannelStripMain, 3, 17},     {eChannelStripMonoMatrix, 1, 23},  {eChannelStripStereoMatrix, 0, 24},
    };
    for (const auto& r : rows)
    {
        // A stereo strip answers with its left bus: stereo aux 1 is the block start 10 plus 2
        // times 1, giving 12.
        EXPECT_EQ(s.GetBusNumberForMix(r.mType, r.mNumber), r.mMix) << r.mType;
        EXPECT_EQ(s.GetNumberOfMixChannel(r.mType, r.mNumber), r.mMix) << r.mType;
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(r.mMix), r.mType) << int(r.mMix);
        EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(r.mMix), r.mNumber) << int(r.mMix);
    }
    EXPECT_EQ(s.GetNumberOfMixes(), 26);
    EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(19), eChannelStripNone);
    EXPECT_EQ(MixerConfigText(s.GetChannelStripStereoSideNameFromMixNumber(25)), "\"Right\"");
    // Bus 14 is the first main bus, but with the main pair unlinked it counts as a mono strip. Its
    // side name is then empty and not null, because the strip does exist.
    EXPECT_EQ(MixerConfigText(s.GetChannelStripStereoSideNameFromMixNumber(14)), "\"\"");
    EXPECT_FALSE(s.IsMixChannelStereo(14));
}

// Surround uses six main buses, 20 to 25. With stereo mains the first two and the last two are
// pairs, and a pair carries the number of its left bus.
TEST(MixerConfigurationSettings, SurroundMains_StripNumbersSidesAndValidStrips)
{
    const sMixerConfigurationSettings s = MixerConfigWith(eMainMix51Surround, true);
    const UBYTE first = s.GetBusNumberForMix(eChannelStripMain, 0);
    EXPECT_EQ(first, 20);
    // Indexed by position from the first main bus. Position 1 is the right side of strip 0 and
    // position 5 the right side of strip 4, so strip numbers 1 and 5 do not occur.
    const UBYTE strips[] = {0, 0, 2, 3, 4, 4};
    const char* sides[] = {"Left", "Right", "", "", "Left", "Right"};
    const bool left[] = {true, false, false, false, true, false};
    const bool stereo[] = {true, true, false, false, true, true};
    for (int p = 0; p < 6; ++p)
    {
        const UBYTE mix = static_cast<UBYTE>(first + p);
        EXPECT_EQ(s.GetChannelStripTypeNumberFromMixNumber(mix), strips[p]) << p;
        EXPECT_STREQ(s.GetChannelStripStereoSideNameFromMixNumber(mix), sides[p]) << p;
        EXPECT_EQ(s.IsMixChannelStereoLHS(mix), left[p]) << p;
        EXPECT_EQ(s.IsMixChannelStereo(mix), stereo[p]) << p;
    }
    for (UBYTE n = 0; n < 8; ++n)
        EXPECT_EQ(s.IsMainChannelStripNumberValid(n), n == 0 || n == 2 || n == 3 || n == 4) << int(n);
    // The channel count stays at six buses although just four strip numbers are valid, so it
    // cannot serve as an upper limit for a loop over strips.
    EXPECT_EQ(s.GetNumberOfChannels(eChannelStripMain), 6);

    // Unlinked, each of the six buses is a strip of its own: bus 21 becomes strip 1, and strip 5
    // becomes valid.
    const sMixerConfigurationSettings mono = MixerConfigWith(eMainMix51Surround, false);
    EXPECT_EQ(mono.GetChannelStripTypeNumberFromMixNumber(21), 1);
    EXPECT_STREQ(mono.GetChannelStripStereoSideNameFromMixNumber(20), "");
    EXPECT_TRUE(mono.IsMainChannelStripNumberValid(5));
}

// These modes keep a fourth main bus that is reserved but not active. The bus lookup still gives
// strip 3 its number, 20 + 3 = 23, while the existence check denies it, so a caller who needs a
// usable strip has to ask DoesMixChannelExist. The total is 20 + 4 + 2 = 26 mixes.
TEST(MixerConfigurationSettings, FourBusModesHaveThreeActiveMains)
{
    for (eMainMixMode mode : {eMainMixLRMsum, eMainMixLRM, eMainMixLCR})
    {
        const sMixerConfigurationSettings s = MixerConfigWith(mode, true);
        EXPECT_EQ(s.GetNumberOfMainMixChannels(), 4);
        EXPECT_EQ(s.GetNumberOfActiveMainMixChannels(), 3);
        EXPECT_EQ(s.GetNumberOfMixChannel(eChannelStripMain, 3), 23);
        EXPECT_FALSE(s.DoesMixChannelExist(eChannelStripMain, 3));
        EXPECT_TRUE(s.DoesMixChannelExist(eChannelStripMain, 2));
        EXPECT_EQ(s.GetNumberOfChannels(eChannelStripMain), 3);
        EXPECT_EQ(s.GetNumberOfMixes(), 26);
    }
}

// A mode outside the known values adds no main buses and prints a report. The record still passes
// IsValid, which looks at the sizes, but not IsUsable, which also wants a known mode.
TEST(MixerConfigurationSettings, UnknownMainModeCountsNoMains)
{
    sMixerConfigurationSettings s = MixerConfigWith(static_cast<eMainMixMode>(6), true);
    s.mNumberOfMonoMatrices = 2;
    cTraceCapture capture;
    EXPECT_EQ(s.GetNumberOfMainMixChannels(), 0);
    EXPECT_EQ(s.GetNumberOfActiveMainMixChannels(), 0);
    EXPECT_TRUE(capture.Contains("Unknown Main Mix Mode"));
    // Matrices begin right after the PAFL pair that follows the auxes.
    EXPECT_EQ(s.GetBusNumberForMix(eChannelStripMonoMatrix, 0), 22);
    EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(20), eChannelStripNone);
    EXPECT_TRUE(s.IsValid());
    EXPECT_FALSE(s.IsUsable());
}

// Two separate limits apply, 16 FX sends in all and 64 mixes in all, and a record has to meet
// both.
TEST(MixerConfigurationSettings, ValidityLimits)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoFXSends = 10;
    s.mNumberOfStereoFXSends = 7;
    // 10 mono and 7 stereo sends need just 10 + 14 = 24 buses, so the refusal comes from the 17
    // sends and not from the mix total. With 6 stereo sends the count is exactly 16 and passes.
    EXPECT_LT(s.GetNumberOfMixes(), 64);
    EXPECT_FALSE(s.IsValid());
    s.mNumberOfStereoFXSends = 6;
    EXPECT_TRUE(s.IsValid());

    sMixerConfigurationSettings full;
    full.mMainMixMode = eMainMixLR;
    // A record built without Default() starts with zero counts, so 62 groups and the two main
    // buses make exactly 64. One group more goes over the limit.
    full.mNumberOfMonoGroups = 62;
    EXPECT_EQ(full.GetNumberOfMixes(), 64);
    EXPECT_TRUE(full.IsValid());
    full.mNumberOfMonoGroups = 63;
    EXPECT_FALSE(full.IsValid());
    // No wrap in eight bits.
    sMixerConfigurationSettings huge;
    // 128 stereo groups need 256 buses. Held in a byte that sum would become 0 and pass as a
    // small, valid mixer.
    huge.mNumberOfStereoGroups = 128;
    EXPECT_EQ(huge.GetNumberOfMixes(), 256);
    EXPECT_FALSE(huge.IsValid());
}

// An odd count passes the size limits of IsValid, so IsUsable is the check that has to catch it.
// Each case is then packed and unpacked to show that reading applies the stricter check.
TEST(MixerConfigurationSettings, OddMonoCountIsNotUsable)
{
    // A stereo block after an odd mono block would start on an odd bus, and
    // every stereo rule of the mixers takes its left bus to be even.
    using tSet = void (*)(sMixerConfigurationSettings&);
    const tSet odd[] = {
        [](sMixerConfigurationSettings& s) { s.mNumberOfMonoGroups = 11; },
        [](sMixerConfigurationSettings& s) { s.mNumberOfMonoFXSends = 1; },
        [](sMixerConfigurationSettings& s) { s.mNumberOfMonoAuxes = 9; },
        [](sMixerConfigurationSettings& s) { s.mNumberOfMonoMatrices = 3; },
    };
    for (std::size_t i = 0; i < sizeof odd / sizeof *odd; ++i)
    {
        sMixerConfigurationSettings s = sMixerConfigurationSettings::Default();
        odd[i](s);
        EXPECT_TRUE(s.IsValid()) << i;
        EXPECT_FALSE(s.IsUsable()) << i;

        cKVNetMessage message(11);
        s.PackKVNetMessage(message, 0);
        sMixerConfigurationSettings read = sMixerConfigurationSettings::Default();
        // Set to true beforehand, so that the false expected below must have been written by the
        // unpacking. The packed record differs from the default in one count, hence an unchanged
        // target proves that nothing was taken over.
        bool ok = true;
        cTraceCapture capture;
        read.UnpackKVNetMessage(message, 0, &ok);
        EXPECT_FALSE(ok) << i;
        EXPECT_EQ(read, sMixerConfigurationSettings::Default()) << i;
    }
    // Stereo counts may be odd.
    sMixerConfigurationSettings s = sMixerConfigurationSettings::Default();
    s.mNumberOfStereoGroups = 3;
    s.mNumberOfStereoMatrices = 1;
    EXPECT_TRUE(s.IsUsable());
}

// FX numbers run through the mono sends first and the stereo sends after them, with one number for
// each stereo strip and not one for each bus. With 4 mono and 2 stereo sends, stereo send 1 is 4 +
// 1 = 5 and the last number in use is 5.
TEST(MixerConfigurationSettings, FXNumbersAndKeys)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoFXSends = 4;
    s.mNumberOfStereoFXSends = 2;
    EXPECT_EQ(s.GetFXNumberFromChannelStripKey(sChannelStripKey(eChannelStripMonoFXSend, 3)), 3);
    EXPECT_EQ(s.GetFXNumberFromChannelStripKey(sChannelStripKey(eChannelStripStereoFXSend, 1)), 5);
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(2), sChannelStripKey(eChannelStripMonoFXSend, 2));
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(5), sChannelStripKey(eChannelStripStereoFXSend, 1));
    // Numbers past the last send give an empty key, and 255 does the same, so it must not be
    // reduced to a valid send by arithmetic in a byte.
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(6), sChannelStripKey());
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(255), sChannelStripKey());
    cTraceCapture capture;
    // The 0 returned for a strip that is not an FX send is also the number of the first send. The
    // caller cannot tell the two apart from the result, just from the printed report.
    EXPECT_EQ(s.GetFXNumberFromChannelStripKey(sChannelStripKey(eChannelStripMonoAux, 1)), 0);
    EXPECT_TRUE(capture.Contains("Asking for FX Number for a channel that isn't FX Send"));
}

// Some types are answered silently and others with a printed report. The silent ones come first,
// so that the capture can be checked for being empty before anything is printed.
TEST(MixerConfigurationSettings, UnsupportedTypesGiveNeutralResultsWithTheirReports)
{
    const sMixerConfigurationSettings s = sMixerConfigurationSettings::Default();
    cTraceCapture capture;
    EXPECT_EQ(s.GetNumberOfChannels(eChannelStripMonoWedge), 255);
    EXPECT_EQ(s.GetNumberOfChannels(eChannelStripStereoIEM), 255);
    EXPECT_EQ(s.GetNumberOfMixChannel(eChannelStripMonoWedge, 0), 255);
    EXPECT_FALSE(s.DoesMixChannelExist(eChannelStripNone, 0));
    EXPECT_FALSE(s.DoesMixChannelExist(eChannelStripStereoIEM, 0));
    EXPECT_TRUE(capture.Printed().empty()) << capture.Printed();

    EXPECT_EQ(s.GetNumberOfChannels(eChannelStripDCA), 255);
    EXPECT_TRUE(capture.Contains("Not Valid Function for this type of channel: 13"));
    EXPECT_EQ(s.GetNumberOfMixChannel(eChannelStripInput, 0), 255);
    // The text is counted over the whole capture: one report from the DCA query and one from the
    // input query.
    EXPECT_EQ(capture.CountPrinted("Not Valid Function for this type of channel"), 2);
    // The failure value here is 0 and not 255, and 0 is also the bus of the first mono group, so
    // callers have to pass a type that has buses.
    EXPECT_EQ(s.GetBusNumberForMix(eChannelStripFXReturn, 0), 0);
    EXPECT_TRUE(capture.Contains("Asked for a bus for an invalid channel strip type: 12"));
    EXPECT_FALSE(s.DoesMixChannelExist(eChannelStripInput, 0));
    EXPECT_TRUE(capture.Contains("Checking Mix exists for unhandled type 1"));
}

// Walks the record as raw bytes, so a field forgotten in the comparison shows up by its index.
// This relies on the eleven fields taking one byte each without padding, and a new field needs the
// loop limit raised.
TEST(MixerConfigurationSettings, EqualityCoversEveryField)
{
    const sMixerConfigurationSettings base = sMixerConfigurationSettings::Default();
    for (int field = 0; field < 11; ++field)
    {
        sMixerConfigurationSettings other = base;
        // Flipping the lowest bit changes each byte for certain and still leaves a bool at 0 or 1.
        reinterpret_cast<UBYTE*>(&other)[field] ^= 1;
        EXPECT_TRUE(other != base) << field;
        EXPECT_FALSE(other == base) << field;
    }
    EXPECT_TRUE(sMixerConfigurationSettings::Default() == base);
}

// Both calls return the offset behind the record, 5 + 11 = 16, so that further data can follow in
// the same message. The start at 5 shows that the bytes are placed relative to the given offset.
TEST(MixerConfigurationSettings, WireForm_LayoutAndRoundTrip)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoGroups = 2;
    s.mNumberOfStereoGroups = 1;
    s.mNumberOfMonoFXSends = 4;
    s.mNumberOfStereoFXSends = 3;
    s.mNumberOfMonoAuxes = 6;
    s.mNumberOfStereoAuxes = 5;
    s.mNumberOfMonoMatrices = 8;
    s.mNumberOfStereoMatrices = 1;
    s.mMainMixMode = eMainMixLRM;
    s.mMainLRStereo = true;
    s.mNumberOfPAFLs = 2;
    ASSERT_TRUE(s.IsUsable());
    cKVNetMessage message(20);
    EXPECT_EQ(s.PackKVNetMessage(message, 5), 16);
    // In this form the mono matrices come before the stereo ones, and the main mode before the
    // stereo flag. The file form has both pairs the other way round.
    const UBYTE expected[] = {2, 1, 4, 3, 6, 5, 8, 1, 3, 1, 2};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(5 + i), expected[i]) << i;
    sMixerConfigurationSettings back;
    bool ok = false;
    EXPECT_EQ(back.UnpackKVNetMessage(message, 5, &ok), 16);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back, s);
}

// A refused block clears the flag and leaves the record as it was. The returned offset still moves
// on by eleven, so a caller must look at the flag and not at the offset to notice the failure.
TEST(MixerConfigurationSettings, WireForm_ShortOrUnusableBlocksAreRefused)
{
    const sMixerConfigurationSettings current = sMixerConfigurationSettings::Default();
    cTraceCapture capture;
    {
        cKVNetMessage message(10);
        sMixerConfigurationSettings s = current;
        bool ok = true;
        EXPECT_EQ(s.UnpackKVNetMessage(message, 0, &ok), 11);
        EXPECT_FALSE(ok);
        EXPECT_EQ(s, current);
        EXPECT_TRUE(capture.Contains("beyond a payload of 10 bytes"));
    }
    struct sBad
    {
        int mOffset;
        UBYTE mValue;
    };
    // 200 mono groups; 17 FX sends; main mode 9.
    const sBad bad[] = {{0, 200}, {2, 17}, {8, 9}};
    for (const sBad& b : bad)
    {
        cKVNetMessage message(11);
        current.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(b.mOffset, b.mValue);
        sMixerConfigurationSettings s = current;
        bool ok = true;
        s.UnpackKVNetMessage(message, 0, &ok);
        EXPECT_FALSE(ok) << b.mOffset;
        EXPECT_EQ(s, current) << b.mOffset;
    }
    // One report for each spoilt record. The short message above fails on its length before its
    // content is judged and adds none, although it shares the capture.
    EXPECT_EQ(capture.CountPrinted("Not a valid mixer configuration"), 3);
}

// The identification sends the record with a trailing scene-rescan byte: a
// record read from a stream must take its eleven bytes and no more.
TEST(MixerConfigurationSettings, WireForm_ReadTakesElevenBytesAndLeavesWhatFollows)
{
    // Differs from the default in the main mode and the stereo flag, so the comparison after
    // reading cannot succeed on a default record.
    const sMixerConfigurationSettings sent = MixerConfigWith(eMainMixLCR, false);
    UBYTE bytes[12];
    cKVNetWriter writer(bytes, sizeof bytes);
    sent.Write(writer);
    writer.Byte(255);
    ASSERT_FALSE(writer.Failed());

    cKVNetReader reader(bytes, sizeof bytes);
    sMixerConfigurationSettings received;
    ASSERT_TRUE(received.Read(reader));
    EXPECT_EQ(received, sent);
    EXPECT_EQ(reader.Offset(), 11);
    EXPECT_EQ(reader.Byte(), 255);

    // Eleven bytes do not fit in ten: nothing past the writer's end is touched.
    UBYTE small[11];
    small[10] = 0x5A;
    cKVNetWriter smallWriter(small, 10);
    sent.Write(smallWriter);
    EXPECT_TRUE(smallWriter.Failed());
    EXPECT_EQ(small[10], 0x5A);
}

// The file form has 13 bytes: a version byte of 1, the eleven fields and a closing sentinel of
// 0x17.
TEST(MixerConfigurationSettings, FileForm_LayoutAndRoundTrip)
{
    sMixerConfigurationSettings s;
    s.mNumberOfMonoGroups = 2;
    s.mNumberOfStereoGroups = 1;
    s.mNumberOfMonoFXSends = 4;
    s.mNumberOfStereoFXSends = 3;
    s.mNumberOfMonoAuxes = 6;
    s.mNumberOfStereoAuxes = 5;
    s.mMainLRStereo = true;
    s.mMainMixMode = eMainMix51Surround;
    s.mNumberOfStereoMatrices = 2;
    s.mNumberOfMonoMatrices = 4;
    s.mNumberOfPAFLs = 1;
    const QByteArray bytes = MixerConfigFileBytes(s);
    // The length is passed explicitly so that the comparison covers exactly 13 bytes. After the
    // six group, FX and aux counts come the stereo flag, the main mode, the stereo matrices, the
    // mono matrices and the PAFLs.
    EXPECT_EQ(bytes, QByteArray("\x01\x02\x01\x04\x03\x06\x05\x01\x05\x02\x04\x01\x17", 13));
    sMixerConfigurationSettings back;
    EXPECT_TRUE(MixerConfigReadBytes(back, bytes));
    EXPECT_EQ(back, s);
}

// Separates two kinds of failure. A wrong version or a short file is noticed before the record is
// touched, while a wrong sentinel or an unusable content replaces the record with the default. A
// caller who gets false may therefore hold either the old values or the default.
TEST(MixerConfigurationSettings, FileForm_BadVersionShortFileSentinelAndContent)
{
    sMixerConfigurationSettings current;
    current.mNumberOfMonoGroups = 8;
    current.mMainMixMode = eMainMixLR;
    const QByteArray good = MixerConfigFileBytes(current);
    cTraceCapture capture;

    // Unknown version: untouched.
    QByteArray version2 = good;
    version2[0] = 2;
    sMixerConfigurationSettings s = current;
    // The target has 4 mono groups, the file 8 and the default 10, so each possible outcome of a
    // read can be told from the others.
    s.mNumberOfMonoGroups = 4;
    const sMixerConfigurationSettings before = s;
    EXPECT_FALSE(MixerConfigReadBytes(s, version2));
    EXPECT_EQ(s, before);
    EXPECT_TRUE(capture.Contains("Invalid Mixer Configuration Settings Version: 2"));

    // Cut short (or empty): untouched.
    EXPECT_FALSE(MixerConfigReadBytes(s, good.left(7)));
    EXPECT_FALSE(MixerConfigReadBytes(s, QByteArray()));
    EXPECT_EQ(s, before);
    EXPECT_TRUE(capture.Contains("cut short: 6 of 12 bytes"));

    // Wrong sentinel: reported, and the record falls back to the default.
    QByteArray badSentinel = good;
    // One above the expected sentinel, 0x17 or 23. The fields in front of it are good, yet they
    // are not kept.
    badSentinel[12] = 24;
    EXPECT_FALSE(MixerConfigReadBytes(s, badSentinel));
    EXPECT_TRUE(capture.Contains("Unexpected Mixer Configuration Data sentinel: 24"));
    EXPECT_EQ(s, sMixerConfigurationSettings::Default());

    // Counts that would overrun the bus tables: the default as well.
    QByteArray tooMany = good;
    tooMany[2] = char(100); // stereo groups
    // The sentinel case left the default in s, so without this reset the next check would pass
    // even if the read did nothing.
    s = before;
    EXPECT_FALSE(MixerConfigReadBytes(s, tooMany));
    EXPECT_EQ(s, sMixerConfigurationSettings::Default());
    EXPECT_EQ(capture.CountPrinted("replaced by the default configuration"), 2);
}

// Writing is tested with one record of distinct values, reading with one changed field at a time.
// The two forms order their fields differently, so each has its own column in the table.
TEST(MixerConfigurationSettings, WireAndFileForms_EveryFieldAtItsOwnByte)
{
    // Every field a value of its own, so that two fields swapped show.
    sMixerConfigurationSettings distinct;
    distinct.mNumberOfMonoGroups = 10;
    distinct.mNumberOfStereoGroups = 11;
    distinct.mNumberOfMonoFXSends = 12;
    distinct.mNumberOfStereoFXSends = 13;
    distinct.mNumberOfMonoAuxes = 14;
    distinct.mNumberOfStereoAuxes = 15;
    distinct.mMainMixMode = eMainMix51Surround;
    distinct.mMainLRStereo = true;
    distinct.mNumberOfStereoMatrices = 16;
    distinct.mNumberOfMonoMatrices = 17;
    distinct.mNumberOfPAFLs = 18;
    cKVNetMessage message(11);
    // Packing does not judge the record: these counts need far more than 64 buses and are written
    // all the same. The limits apply when reading.
    distinct.PackKVNetMessage(message, 0);
    const UBYTE wire[] = {10, 11, 12, 13, 14, 15, 17, 16, 5, 1, 18};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), wire[i]) << i;
    EXPECT_EQ(MixerConfigFileBytes(distinct), QByteArray("\x01\x0A\x0B\x0C\x0D\x0E\x0F\x01\x05\x10\x11\x12\x17", 13));

    // Reading only takes usable records, which cannot hold eleven distinct
    // values; so each field in turn gets a value that no other field of the
    // base record holds, and must come back in that field alone.
    sMixerConfigurationSettings base;
    // With each count at 2 the record needs 32 buses. Raising one count to 6 adds at most 8 buses
    // and keeps the mono counts even and the FX sends within 16, so each changed record stays
    // usable.
    base.mNumberOfMonoGroups = base.mNumberOfStereoGroups = base.mNumberOfMonoFXSends = 2;
    base.mNumberOfStereoFXSends = base.mNumberOfMonoAuxes = base.mNumberOfStereoAuxes = 2;
    base.mNumberOfStereoMatrices = base.mNumberOfMonoMatrices = base.mNumberOfPAFLs = 2;
    base.mMainMixMode = eMainMixLRMsum;
    base.mMainLRStereo = true;
    ASSERT_TRUE(base.IsUsable());
    // The wire offset counts from the start of the record and the file byte from the start of the
    // file, so the first six fields differ by the version byte alone. Behind them the order
    // changes: the mono matrices, for example, are at 6 on the wire and at 10 in the file.
    struct sField
    {
        const char* mName;
        int mWireOffset;
        int mFileByte;
        UBYTE mValue;
        void (*mSet)(sMixerConfigurationSettings&, UBYTE);
    };
    const sField fields[] = {
        {"mono groups", 0, 1, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfMonoGroups = v; }},
        {"stereo groups", 1, 2, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfStereoGroups = v; }},
        {"mono FX sends", 2, 3, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfMonoFXSends = v; }},
        {"stereo FX sends", 3, 4, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfStereoFXSends = v; }},
        {"mono auxes", 4, 5, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfMonoAuxes = v; }},
        {"stereo auxes", 5, 6, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfStereoAuxes = v; }},
        {"mono matrices", 6, 10, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfMonoMatrices = v; }},
        {"stereo matrices", 7, 9, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfStereoMatrices = v; }},
        {"main mode", 8, 8, 3,
         [](sMixerConfigurationSettings& s, UBYTE v) { s.mMainMixMode = static_cast<eMainMixMode>(v); }},
        {"main LR stereo", 9, 7, 0, [](sMixerConfigurationSettings& s, UBYTE v) { s.mMainLRStereo = v != 0; }},
        {"PAFLs", 10, 11, 6, [](sMixerConfigurationSettings& s, UBYTE v) { s.mNumberOfPAFLs = v; }},
    };
    cKVNetMessage baseMessage(11);
    base.PackKVNetMessage(baseMessage, 0);
    const QByteArray baseFile = MixerConfigFileBytes(base);
    for (const sField& f : fields)
    {
        SCOPED_TRACE(f.mName);
        sMixerConfigurationSettings changed = base;
        f.mSet(changed, f.mValue);
        ASSERT_TRUE(changed.IsUsable());
        ASSERT_NE(changed, base);

        // Three bytes of lead plus eleven of record fill the message to its last byte, so a record
        // written or read one byte too far would not fit.
        cKVNetMessage packed(14);
        EXPECT_EQ(changed.PackKVNetMessage(packed, 3), 14);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(packed.GetDataBufferUBYTE(3 + i),
                      i == f.mWireOffset ? f.mValue : baseMessage.GetDataBufferUBYTE(i))
                << i;
        sMixerConfigurationSettings fromWire = base;
        bool ok = false;
        EXPECT_EQ(fromWire.UnpackKVNetMessage(packed, 3, &ok), 14);
        EXPECT_TRUE(ok);
        EXPECT_EQ(fromWire, changed);

        QByteArray expectedFile = baseFile;
        // The expected file is the base file with one byte exchanged. Comparing it whole also
        // shows that version, sentinel and the other ten fields stay as they were.
        expectedFile[f.mFileByte] = static_cast<char>(f.mValue);
        EXPECT_EQ(MixerConfigFileBytes(changed), expectedFile);
        sMixerConfigurationSettings fromFile = base;
        EXPECT_TRUE(MixerConfigReadBytes(fromFile, expectedFile));
        EXPECT_EQ(fromFile, changed);
    }
}
