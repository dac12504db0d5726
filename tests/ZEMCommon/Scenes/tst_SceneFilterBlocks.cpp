/*
 * Checks how a scene's recall filter is stored: a version byte, a 13-byte mixer configuration, one
 * byte per flag and the closing byte 0x86. Version 8 blocks are written and read by the filter
 * itself, while sOldBlock builds blocks of versions 1 to 7 by hand to test their conversion on
 * reading. The helpers move blocks through in-memory devices, and the refusal tests compare the
 * filter with its state before the read. The last tests repeat the round trip through
 * cDedodUriScene and through a whole scene file, where a damaged filter must leave the held scene
 * unchanged.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/SceneSafeTestConfig.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

// Named, not anonymous: the helpers share a unity batch with other tests.
namespace FilterBlockTest
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;

// The flags alone take 76,734 bytes, so filters are kept on the heap and not on the test's stack.
// The caller owns the result.
std::unique_ptr<tFilter> NewFilter()
{
    return std::make_unique<tFilter>();
}

// The expectation does not stop the test, so after a failed write the caller still gets whatever
// reached the buffer.
QByteArray WriteBlock(const tFilter& filter)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(filter.WriteToDevice(buffer));
    return bytes;
}

// Reads bytes into filter; the device's position afterwards in position.
bool ReadBlock(tFilter& filter, QByteArray bytes, qint64* position = nullptr)
{
    // QBuffer needs a byte array it may modify, which is why bytes is passed by value and the
    // caller's block stays as it was.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool read = filter.ReadFromDevice(buffer);
    if (position)
        *position = buffer.pos();
    return read;
}

// Gives the configuration exactly as it is embedded in a block, so expected blocks can be put
// together without a filter.
QByteArray ConfigurationFileForm(const sMixerConfigurationSettings& config)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    config.WriteToDevice(buffer);
    return bytes;
}

void Scramble(tFilter& filter, unsigned seed)
{
    // The same seed gives the same flags in each run, so a failure can be repeated. Different
    // seeds give filters that can be told apart.
    std::mt19937 random(seed);
    UBYTE* bytes = SceneSafeFlags::Bytes(filter);
    for (int i = 0; i < tFilter::cImageLength; ++i)
    {
        // The configuration lies in the middle of the image and is not made of flags, so its range
        // is left out and callers set it themselves. The flags get 0 or 1 and nothing else,
        // because other byte values are not valid for a bool.
        if (i < tFilter::cImageConfigurationOffset || i >= tFilter::cImageMixesOffset)
            bytes[i] = static_cast<UBYTE>(random() & 1);
    }
}

// The flags of a version-8 block, counted from the first flag byte (after
// the version byte and the configuration).
constexpr int cFirstFlag = 1 + sMixerConfigurationSettings::cFileLength;

// A block of versions 1 to 7 built record by record as those versions lay
// them out: one routing byte R and one membership byte D per channel.
struct sOldBlock
{
    // Offsets within an old record.
    enum eInput
    {
        // The names end at byte 7 because the meaning of the later bytes depends on the version:
        // byte 8 is the preamp model from version 4 on and the HPF before that.
        eInGain,
        eInMute,
        eInImage,
        eInRouting,
        eInMemberships,
        eInNameColour,
        eInTrim,
        eInStereoImage
    };
    // These twelve names cover the whole mix record, which has 12 bytes in each old version.
    enum eMix
    {
        eMixGain,
        eMixMute,
        eMixImage,
        eMixRouting,
        eMixMemberships,
        eMixNameColour,
        eMixExternalTrim,
        eMixInsert,
        eMixPEQ,
        eMixComp,
        eMixDelay,
        eMixGEQ
    };
    enum eFXSend
    {
        eSendGain,
        eSendMute,
        eSendRouting,
        eSendMemberships,
        eSendNameColour
    };
    enum eFXReturn
    {
        eRetGain,
        eRetMute,
        eRetImage,
        eRetRouting,
        eRetMemberships,
        eRetNameColour
    };
    enum eDCA
    {
        eDCAMembership,
        eDCAGain,
        eDCAMute,
        eDCANameColour
    };

    // With fill 0 a test sets single bytes and sees their effect alone; with fill 1 it sees which
    // flags a version can reach at all. The closing byte is not filled and stays valid.
    explicit sOldBlock(int version, UBYTE fill = 0, sMixerConfigurationSettings config = {})
        : mVersion(version)
        , mConfig(config)
    {
        const auto records = [fill](std::vector<std::vector<UBYTE>>& area, int count, int length) {
            area.assign(count, std::vector<UBYTE>(length, fill));
        };
        // The extra byte from version 4 on is the preamp model, inserted at offset 8, so
        // everything behind it moves up by one.
        records(mInputs, 128, version >= 4 ? 15 : 14);
        records(mMixes, 64, 12);
        records(mFX, 16, 2);
        records(mFXSends, 16, 5);
        records(mFXReturns, 32, 6);
        records(mDCAs, 32, 4);
        // The sum gives 8 bytes for version 1, 10 for version 2, 11 for versions 3 to 5 and 12 for
        // versions 6 and 7.
        mOther.assign((version >= 6 ? 2 : 1) + (version >= 2 ? 3 : 1) + 6 + (version >= 3 ? 1 : 0), fill);
        // Areas a version does not have get length 0 and so add nothing to the block; the sockets
        // grow from 64 to 128 with version 3.
        mSockets.assign(version >= 3 ? 128 : 64, fill);
        mIPControllers.assign(version >= 5 ? 32 : 0, fill);
        mDynamics.assign(version >= 7 ? 64 : 0, fill);
    }

    // The bytes after the configuration, closing byte included.
    QByteArray Data() const
    {
        QByteArray bytes;
        const auto add = [&bytes](const std::vector<UBYTE>& record) {
            bytes.append(reinterpret_cast<const char*>(record.data()), int(record.size()));
        };
        // The order of both lists is the order in the file. It matters beyond the offsets, since
        // records read later can change flags that earlier ones set.
        for (const auto* area : {&mInputs, &mMixes, &mFX, &mFXSends, &mFXReturns, &mDCAs})
        {
            for (const std::vector<UBYTE>& record : *area)
                add(record);
        }
        for (const auto* record : {&mOther, &mSockets, &mIPControllers, &mDynamics})
            add(*record);
        bytes.append(static_cast<char>(mClosing));
        return bytes;
    }

    // Only the version byte and the configuration come before the data, the same start as in
    // version 8, so one reader can look at the version first.
    QByteArray Bytes() const
    {
        return QByteArray(1, static_cast<char>(mVersion)) + ConfigurationFileForm(mConfig) + Data();
    }

    int mVersion;
    sMixerConfigurationSettings mConfig;
    std::vector<std::vector<UBYTE>> mInputs, mMixes, mFX, mFXSends, mFXReturns, mDCAs;
    std::vector<UBYTE> mOther, mSockets, mIPControllers, mDynamics;
    // Tests of a damaged old block overwrite this byte in the finished bytes.
    UBYTE mClosing = 0x86;
};

// Taking the array by reference keeps its size in the type, so a flag array of any length can be
// passed without a count.
template<int N>
int CountSet(const bool (&flags)[N])
{
    int count = 0;
    for (bool flag : flags)
        count += flag ? 1 : 0;
    return count;
}

TEST(SceneFilterBlocks, BlockLengthsAreTheSumsOfTheRecords)
{
    // Version 8: every record of the value once, one byte per flag.
    const tFilter* f = nullptr;
    // f is used inside sizeof alone, which does not evaluate its operand, so the null pointer is
    // never followed.
    const int flags = int(sizeof f->mInputs + sizeof f->mMixes + sizeof f->mFX + sizeof f->mFXSends +
                          sizeof f->mFXReturns + sizeof f->mDCAs + sizeof f->mOther + sizeof f->mSockets +
                          sizeof f->mIPControllers + sizeof f->mDynamicsProcessors);
    EXPECT_EQ(76734, flags);
    EXPECT_EQ(flags, tFilter::cFileFlagsLength);
    // GetFileDataLength counts what follows the configuration: the flags and the closing byte,
    // 76,735 for version 8. The version byte and the configuration are not part of it.
    EXPECT_EQ(flags + 1, tFilter::GetFileDataLength(8));
    auto filter = NewFilter();
    EXPECT_EQ(1 + 13 + flags + 1, WriteBlock(*filter).size());

    // Older versions: the records as those versions lay them out.
    for (int version = 1; version <= 7; ++version)
    {
        SCOPED_TRACE(version);
        // Version 1, for example, has 1,792 + 768 + 32 + 80 + 192 + 128 bytes of records, then 8,
        // 64 and the closing byte: 3,065. Version 7 comes to 3,357.
        EXPECT_EQ(sOldBlock(version).Data().size(), tFilter::GetFileDataLength(version));
    }
    // 0 stands for a version that is not known, on either side of the range 1 to 8.
    EXPECT_EQ(0, tFilter::GetFileDataLength(0));
    EXPECT_EQ(0, tFilter::GetFileDataLength(9));
}

TEST(SceneFilterBlocks, ClearedFilterIsWrittenAsVersionConfigurationZerosAndClosingByte)
{
    auto filter = NewFilter();
    filter->mMixerConfiguration = SceneSafeTestConfig(4, 2, 2, 2);
    const QByteArray bytes = WriteBlock(*filter);
    // 1 + 13 + 76,734 + 1. An assertion, because the fixed positions below would be out of range
    // in a shorter block.
    ASSERT_EQ(76749, bytes.size());
    EXPECT_EQ(8, bytes.at(0));
    EXPECT_EQ(ConfigurationFileForm(filter->mMixerConfiguration), bytes.mid(1, 13));
    EXPECT_EQ(23, bytes.at(13)); // the configuration's sentinel
    EXPECT_EQ(QByteArray(76734, '\0'), bytes.mid(cFirstFlag, 76734));
    // The cast is needed because QByteArray holds char: where char is signed, a plain 0x86 would
    // not compare equal.
    EXPECT_EQ(char(0x86), bytes.at(bytes.size() - 1));
}

TEST(SceneFilterBlocks, Version8PutsEachFlagAtItsFilePosition)
{
    // Each case sets one flag in a clear filter, so its place in the file can be read off without
    // disturbance from the others.
    struct sCase
    {
        const char* mName;
        std::function<void(tFilter&)> mSet;
        int mFlag; // counted from the first flag byte
    };
    // Positions are area start plus record number times record length plus offset. An input takes
    // 304 bytes, so the mixes start at 128 * 304 = 38,912; with 429 bytes each they end at 66,368,
    // where the FX begin. Sends are stored bus by bus as on, level, pan: input bus 1 has 67 + 3,
    // 67 + 4 and 67 + 5. Of the 32 DCA records the first 24 are DCAs and the last 8 mute groups,
    // so mute group 8 is index 31.
    const sCase cases[] = {
        {"input 0 gain comes first, before the processing flags", [](tFilter& f) { f.mInputs[0].mGain = true; }, 0},
        {"input 0 group routing bus 2", [](tFilter& f) { f.mInputs[0].mGroupRouting[2] = true; }, 3 + 2},
        {"input 0 send on bus 1", [](tFilter& f) { f.mInputs[0].mSendOn[1] = true; }, 67 + 3},
        {"input 0 send level bus 1", [](tFilter& f) { f.mInputs[0].mSendLevel[1] = true; }, 67 + 4},
        {"input 0 send pan bus 1", [](tFilter& f) { f.mInputs[0].mSendPan[1] = true; }, 67 + 5},
        {"input 0 mute group 1", [](tFilter& f) { f.mInputs[0].mMuteGroup[0] = true; }, 261 + 24},
        {"input 0 name and colour", [](tFilter& f) { f.mInputs[0].mNameColour = true; }, 293},
        {"input 0 trim after the channel part", [](tFilter& f) { f.mInputs[0].mTrim = true; }, 294},
        {"input 0 direct out last", [](tFilter& f) { f.mInputs[0].mDirectOut = true; }, 303},
        {"input 1 gain", [](tFilter& f) { f.mInputs[1].mGain = true; }, 304},
        {"mix 0 gain", [](tFilter& f) { f.mMixes[0].mGain = true; }, 38912},
        {"mix 0 send level bus 5", [](tFilter& f) { f.mMixes[0].mSendLevel[5] = true; }, 38912 + 3 + 15 + 1},
        {"mix 0 matrix send on bus 0", [](tFilter& f) { f.mMixes[0].mMatrixSendOn[0] = true; }, 38912 + 195},
        {"mix 0 DCA 1", [](tFilter& f) { f.mMixes[0].mDCA[0] = true; }, 38912 + 389},
        {"mix 0 name and colour", [](tFilter& f) { f.mMixes[0].mNameColour = true; }, 38912 + 421},
        {"mix 0 external input trim", [](tFilter& f) { f.mMixes[0].mExternalInputTrim = true; }, 38912 + 422},
        {"mix 0 GEQ", [](tFilter& f) { f.mMixes[0].mGEQ = true; }, 38912 + 427},
        {"mix 0 send source select", [](tFilter& f) { f.mMixes[0].mSendSourceSelect = true; }, 38912 + 428},
        {"mix 1 gain", [](tFilter& f) { f.mMixes[1].mGain = true; }, 38912 + 429},
        {"FX 1 PEQ", [](tFilter& f) { f.mFX[1].mFXPEQ = true; }, 66368 + 3},
        {"FX send 0 IEM/wedge", [](tFilter& f) { f.mFXSends[0].mIEMWedge = true; }, 66400 + 2},
        {"FX send 15 source select", [](tFilter& f) { f.mFXSends[15].mSendSourceSelect = true; }, 66991},
        {"FX return 0 gain", [](tFilter& f) { f.mFXReturns[0].mGain = true; }, 66992},
        {"FX return 1 send on bus 0", [](tFilter& f) { f.mFXReturns[1].mSendOn[0] = true; }, 66992 + 294 + 67},
        {"DCA 0 gain", [](tFilter& f) { f.mDCAs[0].mGain = true; }, 76400},
        {"mute group 8 name", [](tFilter& f) { f.mDCAs[31].mNameColour = true; }, 76400 + 95},
        {"input patchbay", [](tFilter& f) { f.mOther.mInputPatchbay = true; }, 76496},
        {"expander output sample rate", [](tFilter& f) { f.mOther.mExoOutputSampleRate = true; }, 76509},
        {"expander socket 0", [](tFilter& f) { f.mSockets[64].mSafe = true; }, 76510 + 64},
        {"second IP controller model 1", [](tFilter& f) { f.mIPControllers.mController[16] = true; }, 76638 + 16},
        {"dynamics processor 64", [](tFilter& f) { f.mDynamicsProcessors.mProcessor[63] = true; }, 76733},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        auto filter = NewFilter();
        c.mSet(*filter);
        const QByteArray bytes = WriteBlock(*filter);
        // The whole flag area is compared, so a flag written twice or a neighbour set by mistake
        // fails as well.
        QByteArray expected(76734, '\0');
        expected[c.mFlag] = 1;
        EXPECT_EQ(expected, bytes.mid(cFirstFlag, 76734));

        // Reading back guards the other direction: a reader whose order differs from the writer's
        // would put the flag elsewhere.
        auto read = NewFilter();
        EXPECT_TRUE(ReadBlock(*read, bytes));
        EXPECT_TRUE(*read == *filter);
    }
}

TEST(SceneFilterBlocks, Version8ReadsBackEqualIncludingTheConfiguration)
{
    auto filter = NewFilter();
    // The configuration is set after this because Scramble leaves it untouched.
    Scramble(*filter, 7);
    filter->mMixerConfiguration = SceneSafeTestConfig(6, 4, 2, 3, 2, 1, eMainMixLCR);
    auto read = NewFilter();
    qint64 position = 0;
    // The extra bytes stand for whatever follows the block in a larger file. The reader must stop
    // at 76,749 and leave them for the next reader.
    EXPECT_TRUE(ReadBlock(*read, WriteBlock(*filter) + "tail", &position));
    EXPECT_TRUE(*read == *filter);
    EXPECT_EQ(76749, position);
}

TEST(SceneFilterBlocks, AnyVersion8BlockWritesBackByteForByte)
{
    // The reverse of the test above: it starts from bytes and not from a filter, so a byte that
    // the reader drops or merges shows up in what is written back.
    for (unsigned seed : {1u, 2u, 3u})
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        QByteArray bytes = QByteArray(1, 8) + ConfigurationFileForm(SceneSafeTestConfig(2, 4, 1, 2, 2, 1));
        // Flag bytes are kept to 0 and 1, since a bool could not give back another value.
        for (int i = 0; i < tFilter::cFileFlagsLength; ++i)
            bytes.append(static_cast<char>(random() & 1));
        bytes.append(char(0x86));
        auto filter = NewFilter();
        ASSERT_TRUE(ReadBlock(*filter, bytes));
        EXPECT_EQ(bytes, WriteBlock(*filter));
    }
}

TEST(SceneFilterBlocks, RefusedBlocksChangeNothing)
{
    auto stored = NewFilter();
    // stored is what the filter holds and other is what the blocks contain. They differ in flags
    // and configuration, so a read that copies a part before it fails is noticed.
    Scramble(*stored, 3);
    stored->mMixerConfiguration = SceneSafeTestConfig(2, 2, 0, 1);
    auto other = NewFilter();
    Scramble(*other, 4);
    other->mMixerConfiguration = SceneSafeTestConfig(4, 0, 2, 0);
    const QByteArray good = WriteBlock(*other);
    QByteArray badSentinel = good;
    // Byte 13 is the last byte of the configuration, whose proper value is 23.
    badSentinel[13] = 24;
    QByteArray badClosing = good;
    badClosing[good.size() - 1] = char(0x92);
    QByteArray badOldClosing = sOldBlock(5).Bytes();
    badOldClosing[badOldClosing.size() - 1] = 0;

    struct sCase
    {
        const char* mName;
        QByteArray mBytes;
        const char* mTrace;
        qint64 mPosition; // -1: not checked
    };
    // The cases follow the order in which a block is checked: version, configuration, length,
    // closing byte. After a bad version one byte has been consumed. The cut at 40,000 leaves
    // 40,000 - 14 = 39,986 of the 76,735 data bytes, and all of them are read before the refusal.
    const sCase cases[] = {
        {"empty", QByteArray(), "Truncated SceneSafesOrRecallFilter", 0},
        {"version 0", QByteArray(1, 0) + good.mid(1), "Invalid DedodUri Scene Safes Or Recall Filter Version: 0", 1},
        {"version 9", QByteArray(1, 9) + good.mid(1), "Invalid DedodUri Scene Safes Or Recall Filter Version: 9", 1},
        {"cut in the configuration", good.left(8), "Mixer Configuration Settings cut short", -1},
        {"configuration sentinel", badSentinel, "Unexpected Mixer Configuration Data sentinel: 24", -1},
        {"cut in the flags", good.left(40000), "Truncated SceneSafesOrRecallFilter: 39986 of 76735", 40000},
        {"closing byte missing", good.left(good.size() - 1), "Truncated SceneSafesOrRecallFilter", -1},
        {"closing byte wrong", badClosing, "Unexpected DedodUri Scene Safes Data length: 0 (closing byte 0x92)", -1},
        {"version 3 cut short", sOldBlock(3).Bytes().left(3000), "Truncated SceneSafesOrRecallFilter", -1},
        {"version 5 closing byte wrong", badOldClosing, "Unexpected DedodUri Scene Safes Data length", -1},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Each case starts from a fresh copy of stored, so a change made by one case cannot affect
        // the next.
        auto filter = NewFilter();
        *filter = *stored;
        cTraceCapture trace;
        qint64 position = 0;
        EXPECT_FALSE(ReadBlock(*filter, c.mBytes, &position));
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_TRUE(*filter == *stored);
        if (c.mPosition >= 0)
        {
            EXPECT_EQ(c.mPosition, position);
        }
    }
}

TEST(SceneFilterBlocks, UnwritableDeviceIsReported)
{
    auto filter = NewFilter();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A buffer opened for reading refuses writes, which stands in for a device that fails.
    buffer.open(QIODevice::ReadOnly);
    cTraceCapture trace;
    EXPECT_FALSE(filter->WriteToDevice(buffer));
    EXPECT_TRUE(trace.Contains("not written"));
}

TEST(SceneFilterBlocks, OldInputRecordsSpreadTheirRoutingAndMembershipBytes)
{
    // Version 7, input 5: R set, D clear, everything else clear.
    sOldBlock block(7);
    // Bytes are set in record 5 alone; the check of input 4 further down would catch a record
    // length that is off by one.
    std::vector<UBYTE>& input = block.mInputs[5];
    input[sOldBlock::eInRouting] = 1;
    input[sOldBlock::eInTrim] = 1;
    input[8] = 1;  // preamp model, from version 4 on
    input[12] = 1; // the dynamics byte: gate and compressor
    auto filter = NewFilter();
    ASSERT_TRUE(ReadBlock(*filter, block.Bytes()));

    const sInputSceneSafeRecallFilter& in = filter->mInputs[5];
    // The one R byte becomes 64 flags in each of the four bus arrays, plus main on and IEM/wedge.
    EXPECT_EQ(64, CountSet(in.mGroupRouting));
    EXPECT_EQ(64, CountSet(in.mSendLevel));
    EXPECT_EQ(64, CountSet(in.mSendOn));
    EXPECT_EQ(64, CountSet(in.mSendPan));
    EXPECT_TRUE(in.mMainOn && in.mIEMWedge);
    // D feeds the DCA and mute-group flags and is independent of R, so these stay clear here.
    EXPECT_EQ(0, CountSet(in.mDCA) + CountSet(in.mMuteGroup));
    EXPECT_TRUE(in.mTrim && in.mPreampModel && in.mGate && in.mComp);
    EXPECT_FALSE(in.mGain || in.mHPF || in.mDelay || in.mStereoImage);
    EXPECT_FALSE(filter->mInputs[4].AreAnyFiltersSet());

    // Before version 4 there is no preamp-model byte: byte 8 is the HPF.
    sOldBlock version3(3);
    // Byte 8 was the preamp model in the version 7 block above. The same filter is read into
    // again, so flags of the first block must not linger either.
    version3.mInputs[0][8] = 1;
    version3.mInputs[0][sOldBlock::eInMemberships] = 1;
    ASSERT_TRUE(ReadBlock(*filter, version3.Bytes()));
    EXPECT_TRUE(filter->mInputs[0].mHPF);
    EXPECT_FALSE(filter->mInputs[0].mPreampModel);
    // One D byte covers 24 DCAs and 8 mute groups, 32 flags together.
    EXPECT_EQ(32, CountSet(filter->mInputs[0].mDCA) + CountSet(filter->mInputs[0].mMuteGroup));
    EXPECT_EQ(0, CountSet(filter->mInputs[0].mGroupRouting));
}

TEST(SceneFilterBlocks, OldRecordsApplyTheirSideEffectsInFileOrder)
{
    // Mono groups 0..3, mono FX sends 4 and 5 (FX numbers 0 and 1), stereo FX
    // send 6/7 (FX number 2), stereo auxes from bus 8.
    const sMixerConfigurationSettings config = SceneSafeTestConfig(4, 2, 1, 2);
    // Everything starts at 0, so each flag found set below comes from one of the few bytes set
    // here.
    sOldBlock block(7, 0, config);
    block.mMixes[3][sOldBlock::eMixRouting] = 1; // a group
    block.mMixes[3][sOldBlock::eMixMemberships] = 1;
    block.mMixes[5][sOldBlock::eMixRouting] = 1;     // mono FX send FX number 1
    // The value is 0 already and is written out to make the point: for a mono FX send a clear R is
    // an action, since it overwrites the sends of the FX returns.
    block.mFXSends[1][sOldBlock::eSendRouting] = 0;  // ... whose record then sets the FX returns' sends to 0
    block.mFXSends[2][sOldBlock::eSendRouting] = 1;  // stereo FX send at bus 6
    block.mFXSends[9][sOldBlock::eSendRouting] = 1;  // FX number 9 does not exist: no side effects
    block.mFXReturns[2][sOldBlock::eRetRouting] = 1; // ORed into what the mixes left
    // Record 26 is 24 DCAs plus 2, so it maps to mMuteGroup[2].
    block.mDCAs[26][sOldBlock::eDCAMembership] = 1;  // mute group 3, everywhere
    auto filter = NewFilter();
    ASSERT_TRUE(ReadBlock(*filter, block.Bytes()));
    EXPECT_TRUE(filter->mMixerConfiguration == config);

    // Mix 3's R reaches every input's group routing and sends at bus 3 (ORed).
    const sInputSceneSafeRecallFilter& input = filter->mInputs[17];
    EXPECT_TRUE(input.mGroupRouting[3] && input.mSendLevel[3] && input.mSendOn[3] && input.mSendPan[3]);
    // Mix 5 is a mono FX send, and its R reaches the group routing in the same way as that of a
    // group.
    EXPECT_TRUE(input.mGroupRouting[5]);
    // FX send 2 (bus 6) ORs the sends only; mix 6 had R clear.
    EXPECT_TRUE(input.mSendLevel[6] && input.mSendOn[6] && input.mSendPan[6]);
    EXPECT_FALSE(input.mGroupRouting[6]);
    // Group routing is set at buses 3 and 5 by the mix records. The sends have bus 6 in addition,
    // from FX send 2, which makes three. Bus 5 stays set on the inputs although FX send 1 has R
    // clear.
    EXPECT_EQ(2, CountSet(input.mGroupRouting));
    EXPECT_EQ(3, CountSet(input.mSendPan));

    // The mixes set the FX returns at their bus; FX send 1 (bus 5) then sets
    // their sends at 5 back to 0; the group routing at 5 stays.
    const sFXReturnSceneSafeRecallFilter& fxReturn = filter->mFXReturns[7];
    EXPECT_TRUE(fxReturn.mGroupRouting[3] && fxReturn.mSendOn[3]);
    EXPECT_TRUE(fxReturn.mGroupRouting[5]);
    EXPECT_FALSE(fxReturn.mSendLevel[5] || fxReturn.mSendOn[5] || fxReturn.mSendPan[5]);
    EXPECT_TRUE(fxReturn.mSendOn[6]);
    // The own R of FX return 7 is clear. It sets no main on, but it does not wipe what the mixes
    // left either.
    EXPECT_FALSE(fxReturn.mMainOn);
    // FX return 2's own R ORs over everything.
    EXPECT_EQ(64, CountSet(filter->mFXReturns[2].mSendOn));
    EXPECT_TRUE(filter->mFXReturns[2].mMainOn);

    // Mix records below bus 3 got the six send flags at 3 ORed; records above
    // it were read later and set their arrays from their own R.
    const sMixSceneSafeRecallFilter& mix0 = filter->mMixes[0];
    // Mix 0 was already read when mix 3 was applied, so the flags stay. Swapping the order of the
    // mix records would lose them.
    EXPECT_TRUE(mix0.mSendLevel[3] && mix0.mSendOn[3] && mix0.mSendPan[3]);
    EXPECT_TRUE(mix0.mMatrixSendLevel[3] && mix0.mMatrixSendOn[3] && mix0.mMatrixSendPan[3]);
    // An FX send touches the ordinary sends at its bus, not the matrix sends.
    EXPECT_FALSE(mix0.mMatrixSendOn[6]);
    EXPECT_TRUE(mix0.mSendOn[6]); // FX send 2 ORs the sends of every mix at its bus
    // Mix 4 comes after mix 3 and its clear R overwrites the whole array, so the flag set at bus 3
    // is gone.
    EXPECT_FALSE(filter->mMixes[4].mSendOn[3]);
    EXPECT_EQ(64, CountSet(filter->mMixes[3].mMatrixSendPan));
    EXPECT_TRUE(filter->mMixes[3].mSendSourceSelect && filter->mMixes[3].mMainOn);
    EXPECT_EQ(32, CountSet(filter->mMixes[3].mDCA) + CountSet(filter->mMixes[3].mMuteGroup));

    // FX-send records take R for IEM/wedge and source select.
    EXPECT_TRUE(filter->mFXSends[2].mIEMWedge && filter->mFXSends[2].mSendSourceSelect);
    // FX number 9 is beyond the three FX sends of this configuration. Its own record is still
    // converted, but no bus belongs to it, so the inputs are left alone.
    EXPECT_TRUE(filter->mFXSends[9].mIEMWedge);
    EXPECT_FALSE(filter->mInputs[0].mSendOn[9]);

    // The DCA record's M ORs its own membership into every kind of record.
    EXPECT_TRUE(filter->mInputs[127].mMuteGroup[2]);
    EXPECT_TRUE(filter->mFXReturns[31].mMuteGroup[2]);
    EXPECT_TRUE(filter->mFXSends[0].mMuteGroup[2]);
    EXPECT_TRUE(filter->mMixes[63].mMuteGroup[2]);
    // The neighbouring mute group stays clear: the byte sets one membership, not the whole array.
    EXPECT_FALSE(filter->mMixes[63].mMuteGroup[1]);
}

TEST(SceneFilterBlocks, OldOtherFlagsFollowTheirVersion)
{
    // Every byte 1: what a version does not hold stays clear.
    struct sCase
    {
        int mVersion;
        bool mIOPorts, mExoSampleRate, mExpanderSockets, mIPControllers, mDynamics;
    };
    // Versions 5 and 6 expect the same here because they differ in how the patchbay bytes are
    // split, which the second loop checks.
    const sCase cases[] = {
        {1, false, false, false, false, false}, {2, true, false, false, false, false},
        {3, true, true, true, false, false},    {4, true, true, true, false, false},
        {5, true, true, true, true, false},     {6, true, true, true, true, false},
        {7, true, true, true, true, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mVersion);
        auto filter = NewFilter();
        cTraceCapture trace;
        ASSERT_TRUE(ReadBlock(*filter, sOldBlock(c.mVersion, 1).Bytes()));
        const sDedodUriOtherSceneSafeRecallFilter& other = filter->mOther;
        EXPECT_TRUE(other.mInputPatchbay && other.mInsertPatchbay && other.mOutputPatchbay && other.mVirtualSoundcheck);
        EXPECT_TRUE(other.mOutputPolarity && other.mTalkbackHPF && other.mGanging && other.mQOStereo &&
                    other.mGlobalDirectOutputSource && other.mFXGlobalTap);
        // In version 1, mIOPort stays clear even with every byte set.
        EXPECT_EQ(c.mIOPorts ? 3 : 0, CountSet(other.mIOPort));
        EXPECT_EQ(c.mExoSampleRate, other.mExoOutputSampleRate);
        // Socket 63 is the last that all old versions hold. Sockets 64 to 127 are in the file from
        // version 3 on.
        EXPECT_TRUE(filter->mSockets[63].mSafe);
        EXPECT_EQ(c.mExpanderSockets, filter->mSockets[64].mSafe && filter->mSockets[127].mSafe);
        EXPECT_EQ(c.mIPControllers ? 32 : 0, CountSet(filter->mIPControllers.mController));
        EXPECT_EQ(c.mDynamics ? 64 : 0, CountSet(filter->mDynamicsProcessors.mProcessor));
        EXPECT_EQ(c.mVersion >= 4, filter->mInputs[0].mPreampModel);
    }

    // Versions 1 to 5 keep one byte for the patchbays and virtual soundcheck,
    // versions 6 and 7 one for the patchbays and one for virtual soundcheck.
    for (int version : {5, 6})
    {
        SCOPED_TRACE(version);
        sOldBlock block(version);
        // With one byte set, version 5 spreads it to virtual soundcheck as well, while version 6
        // takes that flag from a byte of its own, which is 0 here.
        block.mOther[0] = 1;
        auto filter = NewFilter();
        ASSERT_TRUE(ReadBlock(*filter, block.Bytes()));
        EXPECT_TRUE(filter->mOther.mInputPatchbay && filter->mOther.mOutputPatchbay);
        EXPECT_EQ(version == 5, filter->mOther.mVirtualSoundcheck);
    }
}

TEST(DedodUriScene, CarriesItsFilterThroughResetCopyAndItsBlock)
{
    auto scene = std::make_unique<cDedodUriScene>();
    // A new scene must start with clear flags, since the equality checks below would not notice a
    // value left over in both scenes.
    EXPECT_FALSE(scene->mRecallFilter.mInputs[0].AreAnyFiltersSet());
    const sMixerConfigurationSettings config = SceneSafeTestConfig(2, 2, 1, 1);
    scene->mRecallFilter.mMixerConfiguration = config;
    scene->mRecallFilter.mDCAs[3].mMute = true;
    scene->mHeader.SetName("Verse");

    QByteArray bytes;
    {
        // The inner block ends the buffer's life before bytes is examined and opened again for
        // reading.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(scene->StoreRecallFilters(buffer));
    }
    EXPECT_EQ(76749, bytes.size());

    // The scene is created through the base interface. The cast shows that it has the same
    // concrete type; empty keeps the ownership and read just points into it.
    std::unique_ptr<cScene> empty = scene->CreateEmptyScene();
    auto* read = dynamic_cast<cDedodUriScene*>(empty.get());
    ASSERT_NE(nullptr, read);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_TRUE(read->RestoreRecallFilters(buffer));
    }
    // The configuration takes part in the comparison, so it has to travel in the block along with
    // the flags.
    EXPECT_TRUE(read->mRecallFilter == scene->mRecallFilter);

    auto copy = std::make_unique<cDedodUriScene>();
    copy->CopyRecallFilters(*scene);
    EXPECT_TRUE(copy->mRecallFilter == scene->mRecallFilter);

    // Reset through the base clears the flags and keeps the configuration.
    cScene& base = *scene;
    // The base reference checks that Reset reaches the filter of the derived scene. The
    // configuration is not a filter flag, so it has to outlast the reset.
    base.Reset();
    EXPECT_STREQ("", scene->mHeader.mName);
    EXPECT_FALSE(scene->mRecallFilter.mDCAs[3].mMute);
    EXPECT_TRUE(scene->mRecallFilter.mMixerConfiguration == config);
}

TEST(DedodUriScene, SceneFileKeepsTheFilterAndRefusesADamagedOne)
{
    auto scene = std::make_unique<cDedodUriScene>();
    scene->mHeader.SetName("Chorus");
    scene->mRecallFilter.mMixerConfiguration = SceneSafeTestConfig(4, 2, 1, 2);
    scene->mRecallFilter.mInputs[40].mSendPan[9] = true;
    const UBYTE status[] = {1, 2, 3};
    ASSERT_TRUE(scene->mData.AddRecord("Input 1", status, sizeof status));
    QByteArray file;
    {
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(SceneFile::WriteScene(buffer, *scene));
    }
    // Scene version, header version and header block, then the filter block.
    const int filterStart = 1 + 1 + SceneFile::cHeaderBlockLength;
    // The version byte at the start and the closing byte 76,748 further on pin down where the
    // block lies, so that the damage below hits the byte it is meant for.
    ASSERT_EQ(8, file.at(filterStart));
    ASSERT_EQ(char(0x86), file.at(filterStart + 76749 - 1));

    // Takes the file by value, so one file can be read several times and damaged copies do not
    // affect it.
    const auto read = [](QByteArray bytes, cDedodUriScene& into) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return SceneFile::ReadScene(buffer, into);
    };
    auto loaded = std::make_unique<cDedodUriScene>();
    ASSERT_TRUE(read(file, *loaded));
    EXPECT_TRUE(loaded->mRecallFilter == scene->mRecallFilter);
    EXPECT_TRUE(loaded->mData == scene->mData);

    // A damaged filter block refuses the whole scene: the one held stays.
    QByteArray damaged = file;
    // Damaging the last byte of the block means that all flags have been read by the time the
    // error is found.
    damaged[filterStart + 76749 - 1] = 0;
    auto kept = std::make_unique<cDedodUriScene>();
    kept->mHeader.SetName("Kept");
    kept->mRecallFilter.mOther.mGanging = true;
    cTraceCapture trace;
    EXPECT_FALSE(read(damaged, *kept));
    EXPECT_TRUE(trace.Contains("Unexpected DedodUri Scene Safes Data length"));
    // The header comes before the filter in the file, so an unchanged name shows that nothing is
    // applied to the scene until the filter has been accepted.
    EXPECT_STREQ("Kept", kept->mHeader.mName);
    EXPECT_TRUE(kept->mRecallFilter.mOther.mGanging);
    // This flag is set in the file and not in kept, so it would reveal a filter that was copied in
    // part.
    EXPECT_FALSE(kept->mRecallFilter.mInputs[40].mSendPan[9]);
}
} // namespace FilterBlockTest
