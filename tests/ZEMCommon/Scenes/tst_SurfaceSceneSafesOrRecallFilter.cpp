/*
 * Checks that a surface scene's safe or recall flags keep their exact byte positions in KVNet
 * messages and in scene files of versions 1 to 6. The flags travel two ways: through the Add and
 * Get calls at a moving position in a message, and through WriteToDevice and ReadFromDevice as a
 * block of version byte, flags and closing byte. Blocks of older versions are built by hand, so
 * reading is compared with a layout that does not come from the filter's own code. The last two
 * tests put the filter inside a cSurfaceScene and then a whole scene file. Refused input must
 * leave the receiving filter as it was.
 */
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>

// Named, not anonymous: the helpers share a unity batch with other tests.
namespace SurfaceFilterTest
{
using tSurfaceFilter = cSurfaceSceneSafesOrRecallFilter;

// A failed write is recorded by EXPECT_TRUE but does not stop the test, so the caller still gets
// whatever bytes were written.
QByteArray WriteSurfaceBlock(const tSurfaceFilter& filter)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(filter.WriteToDevice(buffer));
    return bytes;
}

// The bytes are taken by value because QBuffer needs a modifiable array; the caller's block stays
// untouched and can be read again. The result is returned unchecked, since some tests expect a
// refusal.
bool ReadSurfaceBlock(tSurfaceFilter& filter, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return filter.ReadFromDevice(buffer);
}

// A block of any version built field by field as that version lays it out.
struct sSurfaceBlock
{
    // The order of the field calls is the layout itself, so moving one shifts every later offset.
    // Version 6 gives 2+4+2+26+64+8+32+32+6 = 176 flag bytes, plus the version byte and the
    // closing byte, 178 in all.
    sSurfaceBlock(int version, char fill)
    {
        mBytes.append(static_cast<char>(version));
        // The start is noted before the bytes are appended, so it is an index into mBytes that
        // counts the version byte: "io ports" starts at 1 in version 3, not at 0.
        const auto field = [this, fill](const char* name, int length) {
            mStart[name] = mBytes.size();
            mBytes.append(QByteArray(length, fill));
        };
        if (version >= 3)
            field("io ports", 2);
        field("banks and illumination", 4);
        // Up to version 5 a single byte stands for all the soft rotaries, and it sits before the
        // soft keys. Version 6 drops it and has six separate flags near the end instead.
        if (version <= 5)
            field("soft rotaries byte", 1);
        if (version >= 4)
            field("polarity and sample rate", 2);
        field("soft keys", 26);
        field("MIDI strips", 64);
        if (version >= 2)
            field("own sockets", 8);
        if (version >= 4)
            field("expander sockets", 32);
        if (version >= 5)
            field("IP controllers", 32);
        if (version >= 6)
            field("soft rotaries", 6);
        field("closing", 1);
        // Overwrites the fill, so the block ends in a valid closing byte whatever value the flags
        // were given.
        mBytes[mBytes.size() - 1] = char(0x92);
    }
    // The index counts from the start of the named field. A name that this version does not hold
    // makes at() throw, so a test cannot quietly set a byte of some other field.
    void Set(const char* name, int index, char value) { mBytes[mStart.at(name) + index] = value; }

    QByteArray mBytes;
    std::map<std::string, int> mStart;
};

// Taking the array by reference lets N be deduced from the member, so the count follows the
// array's declared size.
template<int N>
int CountSurfaceFlags(const bool (&flags)[N])
{
    int count = 0;
    for (bool flag : flags)
        count += flag ? 1 : 0;
    return count;
}

TEST(SurfaceSceneSafesOrRecallFilter, BlockLengthsAreTheSumsOfTheRecords)
{
    // The 40 I/O records are the 8 own sockets and the 32 expander sockets. The sum holds only
    // while the records are plain flag bytes without padding, which the message and file positions
    // below depend on.
    const int records = int(sizeof(sSurfaceOtherSceneSafeRecallFilters) + 26 * sizeof(sSoftkeySceneSafeRecallFilters) +
                            32 * sizeof(sMIDIStripSceneSafeRecallFilters) + 40 * sizeof(sIOSceneSafeRecallFilter) +
                            sizeof(sIPControllersSceneSafeRecallFilter) + sizeof(sSoftRotarySceneSafeRecallFilters));
    EXPECT_EQ(176, records);
    EXPECT_EQ(records, tSurfaceFilter::GetMessageLength());
    EXPECT_EQ(1 + records + 1, WriteSurfaceBlock(tSurfaceFilter()).size());
    for (int version = 1; version <= 6; ++version)
    {
        SCOPED_TRACE(version);
        // GetFileDataLength leaves out the version byte but includes the closing byte, hence the 1
        // taken off the whole block.
        EXPECT_EQ(sSurfaceBlock(version, 0).mBytes.size() - 1, tSurfaceFilter::GetFileDataLength(version));
    }
    // Version 1 holds 4 + 1 + 26 + 64 flag bytes and the closing byte, 96 together. Version 7 is
    // unknown and gives 0.
    EXPECT_EQ(96, tSurfaceFilter::GetFileDataLength(1));
    EXPECT_EQ(0, tSurfaceFilter::GetFileDataLength(7));
}

TEST(SurfaceSceneSafesOrRecallFilter, ClearedFilterIsWrittenAsVersionZerosAndClosingByte)
{
    EXPECT_EQ(QByteArray(1, 6) + QByteArray(176, '\0') + QByteArray(1, char(0x92)),
              WriteSurfaceBlock(tSurfaceFilter()));
}

// Sets one flag at a time and requires exactly one byte to change in each form. An exchange of two
// neighbouring flags would survive a plain round trip, but not this check.
TEST(SurfaceSceneSafesOrRecallFilter, EachFlagHasItsMessageAndFilePosition)
{
    struct sCase
    {
        const char* mName;
        std::function<void(tSurfaceFilter&)> mSet;
        // Counted from the first flag as well; the message loop adds 1 because the payload there
        // starts at byte 1.
        int mMessage;
        int mFile; // counted from the first flag
    };
    // Positions follow from the field lengths: soft key 26 is 8 + 25 = 33, and controller 16 is
    // 138 + 16 = 154. The rotary pages differ between the two forms: a message has settings before
    // processing in each pair, a file has them the other way round, so settings page 1 is 170 in a
    // message and 171 in a file.
    const sCase cases[] = {
        {"I/O port 4", [](tSurfaceFilter& f) { f.mOther.mIOPort[0] = true; }, 0, 0},
        {"right bank", [](tSurfaceFilter& f) { f.mOther.mStripAssigns[2] = true; }, 4, 4},
        {"expander sample rate", [](tSurfaceFilter& f) { f.mOther.mExoOutputSampleRate = true; }, 7, 7},
        {"soft key 26", [](tSurfaceFilter& f) { f.mSoftkeys[25].mSafe = true; }, 33, 33},
        {"MIDI strip 1 name", [](tSurfaceFilter& f) { f.mMIDIStrips[0].mNameColour = true; }, 35, 35},
        {"own socket 1", [](tSurfaceFilter& f) { f.mOwnSockets[0].mSafe = true; }, 98, 98},
        {"expander socket 32", [](tSurfaceFilter& f) { f.mExpanderSockets[31].mSafe = true; }, 137, 137},
        {"Fennix 1", [](tSurfaceFilter& f) { f.mIPControllers.mController[16] = true; }, 154, 154},
        {"settings page 1", [](tSurfaceFilter& f) { f.mSoftRotaries.mSettingsPage[0] = true; }, 170, 171},
        {"processing page 1", [](tSurfaceFilter& f) { f.mSoftRotaries.mProcessingPage[0] = true; }, 171, 170},
        {"settings page 3", [](tSurfaceFilter& f) { f.mSoftRotaries.mSettingsPage[2] = true; }, 174, 175},
        {"processing page 3", [](tSurfaceFilter& f) { f.mSoftRotaries.mProcessingPage[2] = true; }, 175, 174},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        tSurfaceFilter filter;
        c.mSet(filter);

        // One byte ahead of the payload plus 176 flags fill the message exactly, so a correct
        // write moves the position from 1 to 177.
        cKVNetMessage message(177);
        UWORD position = 1;
        EXPECT_TRUE(filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position));
        EXPECT_EQ(177, position);
        for (int i = 1; i < 177; ++i)
            EXPECT_EQ(i == 1 + c.mMessage ? 1 : 0, message.GetDataBufferUBYTE(i)) << i;

        const QByteArray file = WriteSurfaceBlock(filter);
        QByteArray expected(176, '\0');
        expected[c.mFile] = 1;
        EXPECT_EQ(expected, file.mid(1, 176));

        // Both readers start from a cleared filter, so equality shows that the flag came from the
        // bytes and that the rotary swap is undone on reading.
        tSurfaceFilter fromMessage, fromFile;
        position = 1;
        EXPECT_TRUE(fromMessage.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position));
        EXPECT_EQ(177, position);
        EXPECT_TRUE(fromMessage == filter);
        EXPECT_TRUE(ReadSurfaceBlock(fromFile, file));
        EXPECT_TRUE(fromFile == filter);
    }
}

TEST(SurfaceSceneSafesOrRecallFilter, AnyVersion6BlockWritesBackByteForByte)
{
    // The fixed seed gives the same 20 blocks on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round)
    {
        QByteArray bytes(1, 6);
        // The flags are bools, so the random bytes are kept to 0 and 1, the values that a bool
        // writes back unchanged.
        for (int i = 0; i < 176; ++i)
            bytes.append(static_cast<char>(random() & 1));
        bytes.append(char(0x92));
        tSurfaceFilter filter;
        ASSERT_TRUE(ReadSurfaceBlock(filter, bytes));
        EXPECT_EQ(bytes, WriteSurfaceBlock(filter));
    }
}

TEST(SurfaceSceneSafesOrRecallFilter, ShortPayloadsAreRefused)
{
    tSurfaceFilter filter;
    filter.mSoftkeys[3].mSafe = true;
    const tSurfaceFilter before = filter;
    // From position 1 a message of 176 bytes has room for 175, one short of the payload. Both
    // directions must refuse it without moving the position or touching the filter, and each
    // prints its own trace.
    cKVNetMessage message(176);
    UWORD position = 1;
    cTraceCapture trace;
    EXPECT_FALSE(filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position));
    EXPECT_FALSE(filter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position));
    EXPECT_EQ(1, position);
    EXPECT_TRUE(filter == before);
    EXPECT_EQ(2, trace.CountPrinted("Surface scene safes of 176 bytes at offset 1"));
}

TEST(SurfaceSceneSafesOrRecallFilter, OldVersionsClearWhatTheyDoNotHold)
{
    // Version 1 with every byte set: 96 bytes.
    sSurfaceBlock version1(1, 1);
    ASSERT_EQ(97, version1.mBytes.size());
    // The same filter takes all four reads below. It is full of flags after version 1, so any flag
    // that a later read fails to clear shows up.
    tSurfaceFilter filter;
    ASSERT_TRUE(ReadSurfaceBlock(filter, version1.mBytes));
    EXPECT_EQ(0, CountSurfaceFlags(filter.mOther.mIOPort));
    EXPECT_FALSE(filter.mOther.mOutputPolarity || filter.mOther.mExoOutputSampleRate);
    for (const auto& socket : filter.mOwnSockets)
        EXPECT_FALSE(socket.mSafe);
    for (const auto& socket : filter.mExpanderSockets)
        EXPECT_FALSE(socket.mSafe);
    EXPECT_FALSE(filter.mIPControllers.AreAnyFiltersSet());
    EXPECT_EQ(3, CountSurfaceFlags(filter.mOther.mStripAssigns));
    EXPECT_TRUE(filter.mOther.mSurfaceIllumination && filter.mSoftkeys[25].mSafe && filter.mMIDIStrips[31].mNameColour);
    // The one rotary byte of version 1 spreads to all six flags.
    EXPECT_TRUE(filter.mSoftRotaries.AreAllFiltersSet());

    // Version 5 with S = 1 and nothing else: all six rotary flags, and the IP
    // controllers are read.
    sSurfaceBlock version5(5, 0);
    version5.Set("soft rotaries byte", 0, 1);
    version5.Set("IP controllers", 31, 1);
    version5.Set("own sockets", 7, 1);
    ASSERT_TRUE(ReadSurfaceBlock(filter, version5.mBytes));
    EXPECT_TRUE(filter.mSoftRotaries.AreAllFiltersSet());
    EXPECT_TRUE(filter.mIPControllers.mController[31]);
    EXPECT_TRUE(filter.mOwnSockets[7].mSafe);
    int setFlags = 0;
    // Counts over the filter's raw bytes to catch flags outside the fields checked above: six
    // rotaries, one IP controller and one own socket make 8. Anything left from the version 1 read
    // would raise the count.
    for (int i = 0; i < 176; ++i)
        setFlags += SceneSafeFlags::Bytes(filter)[i] != 0 ? 1 : 0;
    EXPECT_EQ(6 + 1 + 1, setFlags);

    // Version 3 brings the I/O ports; version 4 the outputs and the expander.
    sSurfaceBlock version3(3, 0);
    version3.Set("io ports", 1, 1);
    version3.Set("own sockets", 0, 1);
    ASSERT_TRUE(ReadSurfaceBlock(filter, version3.mBytes));
    EXPECT_TRUE(filter.mOther.mIOPort[1] && filter.mOwnSockets[0].mSafe);
    sSurfaceBlock version4(4, 0);
    // Index 1 is the sample rate and index 0 the polarity, so the polarity must stay false at the
    // end.
    version4.Set("polarity and sample rate", 1, 1);
    version4.Set("expander sockets", 0, 1);
    ASSERT_TRUE(ReadSurfaceBlock(filter, version4.mBytes));
    EXPECT_TRUE(filter.mOther.mExoOutputSampleRate && filter.mExpanderSockets[0].mSafe);
    EXPECT_FALSE(filter.mOther.mOutputPolarity);
}

// The stored filter and the offered blocks have different flags set, so both a partly applied read
// and a filter cleared before the checks would break the final comparison.
TEST(SurfaceSceneSafesOrRecallFilter, RefusedBlocksChangeNothing)
{
    tSurfaceFilter stored;
    stored.mMIDIStrips[4].mMIDI = true;
    stored.mSoftRotaries.mSettingsPage[1] = true;
    tSurfaceFilter other;
    other.mOther.mSurfaceIllumination = true;
    const QByteArray good = WriteSurfaceBlock(other);
    QByteArray badClosing = good;
    badClosing[good.size() - 1] = char(0x86);
    // Version 2 with every flag set, so that an old block accepted despite its closing byte would
    // visibly change the filter.
    QByteArray badOldClosing = sSurfaceBlock(2, 1).mBytes;
    badOldClosing[badOldClosing.size() - 1] = 0;

    struct sCase
    {
        const char* mName;
        QByteArray mBytes;
        const char* mTrace;
    };
    // The trace counts leave out the version byte: the first 100 bytes hold 99 of the 177 that
    // must follow it, and the first 177 hold 176.
    const sCase cases[] = {
        {"empty", QByteArray(), "Truncated SceneSafesOrRecallFilter"},
        {"version 0", QByteArray(1, 0) + good.mid(1), "Invalid Surface Scene Safes Or Recall Filter Version: 0"},
        {"version 7", QByteArray(1, 7) + good.mid(1), "Invalid Surface Scene Safes Or Recall Filter Version: 7"},
        {"cut in the flags", good.left(100), "Truncated SceneSafesOrRecallFilter: 99 of 177"},
        {"closing byte missing", good.left(177), "Truncated SceneSafesOrRecallFilter: 176 of 177"},
        {"closing byte wrong", badClosing, "Unexpected Surface Scene Safes Data length: 0 (closing byte 0x86)"},
        {"version 2 closing byte wrong", badOldClosing, "Unexpected Surface Scene Safes Data length"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        tSurfaceFilter filter = stored;
        cTraceCapture trace;
        EXPECT_FALSE(ReadSurfaceBlock(filter, c.mBytes));
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_TRUE(filter == stored);
    }
}

TEST(SurfaceSceneSafesOrRecallFilter, OrEqualityAndAnySet)
{
    tSurfaceFilter a, b;
    EXPECT_FALSE(a.AreAnyFiltersSet());
    EXPECT_TRUE(a == b);
    a.mSoftRotaries.mProcessingPage[2] = true;
    b.mOther.mIOPort[0] = true;
    EXPECT_TRUE(a.AreAnyFiltersSet());
    EXPECT_TRUE(a != b);
    // Or changes the left filter in place; its own flag must survive beside the one it takes over.
    a.Or(b);
    EXPECT_TRUE(a.mSoftRotaries.mProcessingPage[2] && a.mOther.mIOPort[0]);
    a.Reset();
    EXPECT_FALSE(a.AreAnyFiltersSet());
}

TEST(SurfaceScene, CarriesItsFilterThroughResetCopyAndItsBlock)
{
    cSurfaceScene scene;
    scene.mRecallFilter.mMIDIStrips[2].mMIDI = true;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(scene.StoreRecallFilters(buffer));
    }
    // The scene comes back as a cScene pointer, so the cast also checks that an empty copy of a
    // surface scene is itself a surface scene.
    std::unique_ptr<cScene> empty = scene.CreateEmptyScene();
    auto* read = dynamic_cast<cSurfaceScene*>(empty.get());
    ASSERT_NE(nullptr, read);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(read->RestoreRecallFilters(buffer));
    }
    EXPECT_TRUE(read->mRecallFilter == scene.mRecallFilter);

    cSurfaceScene copy;
    copy.CopyRecallFilters(scene);
    EXPECT_TRUE(copy.mRecallFilter == scene.mRecallFilter);
    // Reset is called through the base type, as code that knows only cScene would do, and must
    // still clear the surface filter.
    static_cast<cScene&>(scene).Reset();
    EXPECT_FALSE(scene.mRecallFilter.AreAnyFiltersSet());
}

TEST(SurfaceScene, SceneFileKeepsTheFilterAndRefusesADamagedOne)
{
    cSurfaceScene scene;
    scene.mHeader.SetName("Intro");
    scene.mRecallFilter.mSoftRotaries.mSettingsPage[0] = true;
    QByteArray file;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(SceneFile::WriteScene(buffer, scene));
    }
    // Two single bytes and the header block come before the filter, whose version byte is
    // therefore at this index. Flag 171 behind it is settings page 1 in file order.
    const int filterStart = 1 + 1 + SceneFile::cHeaderBlockLength;
    ASSERT_EQ(6, file.at(filterStart));
    EXPECT_EQ(1, file.at(filterStart + 1 + 171));

    const auto read = [](QByteArray bytes, cSurfaceScene& into) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return SceneFile::ReadScene(buffer, into);
    };
    cSurfaceScene loaded;
    ASSERT_TRUE(read(file, loaded));
    EXPECT_TRUE(loaded.mRecallFilter == scene.mRecallFilter);

    QByteArray damaged = file;
    // Only the filter's version byte changes, so the refusal must come from the filter block and
    // reach the caller through ReadScene.
    damaged[filterStart] = 7;
    cSurfaceScene kept;
    kept.mRecallFilter.mSoftkeys[0].mSafe = true;
    cTraceCapture trace;
    EXPECT_FALSE(read(damaged, kept));
    EXPECT_TRUE(trace.Contains("Invalid Surface Scene Safes Or Recall Filter Version: 7"));
    EXPECT_TRUE(kept.mRecallFilter.mSoftkeys[0].mSafe);
    EXPECT_FALSE(kept.mRecallFilter.mSoftRotaries.mSettingsPage[0]);
}
} // namespace SurfaceFilterTest
