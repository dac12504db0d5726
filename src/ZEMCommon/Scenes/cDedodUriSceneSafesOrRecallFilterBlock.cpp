// The engine filter's scene-file block, as scene files, show archives and
// the scene-update screen keep it.

#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/SceneSafeBuses.h"
#include "ZEMCommon/Scenes/SceneSafeFileBlock.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <iterator>
#include <memory>

namespace DedodUriFilterBlock
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;

// Passed to each SceneSafeFileBlock helper called below, so the version, data and closing checks
// of one block all go by the same kind.
constexpr const char* cKind = "DedodUri";

// This also sizes cDataLength. An entry missing from that table would be zero-initialised without
// a compile error, so raising cFileVersion means adding the new length there too.
constexpr int cNumberOfVersions = tFilter::cFileVersion;

// What versions 1 to 7 hold per record: one routing byte R and one
// membership byte D where version 8 holds a flag per bus and per DCA.
constexpr int OldInputLength(int version)
{
    // The extra byte from version 4 on is the preamp model flag, which ParseInput reads between
    // the stereo image and the HPF.
    return version >= 4 ? 15 : 14;
}
constexpr int cOldMixLength = 12;
constexpr int cOldFXSendLength = 5;
constexpr int cOldFXReturnLength = 6;
constexpr int cOldDCALength = 4;
constexpr int OldOtherLength(int version)
{
    // Version 6 gave virtual soundcheck its own byte. Before that, one byte covered the three
    // patchbays and virtual soundcheck together.
    const int patchbays = version >= 6 ? 2 : 1;
    // Version 1 has a single byte here, which ParseOther skips. From version 2 on there is one
    // flag per port, and the step from 3065 to 3067 in the table fixes the port count at 3.
    const int ioPorts = version >= 2 ? sDedodUriOtherSceneSafeRecallFilter::cNumberOfIOPorts : 1;
    const int flags7To12 = 6;
    const int sampleRate = version >= 3 ? 1 : 0;
    return patchbays + ioPorts + flags7To12 + sampleRate;
}
constexpr int OldDataLength(int version)
{
    // Versions 1 and 2 hold only the first half of the sockets. Going to version 3 adds 65 bytes:
    // 64 sockets and the sample rate flag.
    const int sockets = version >= 3 ? tFilter::cNumberOfSockets : tFilter::cNumberOfSockets / 2;
    const int ipControllers = version >= 5 ? int(sizeof(sIPControllersSceneSafeRecallFilter)) : 0;
    const int dynamics = version >= 7 ? int(sizeof(sDynamicsProcessorsSceneSafeRecallFilter)) : 0;
    // The final 1 is the closing byte. The version byte and the mixer configuration are not
    // counted, because they are written ahead of this data as separate pieces.
    return tFilter::cNumberOfInputs * OldInputLength(version) + tFilter::cNumberOfMixes * cOldMixLength +
           int(sizeof(tFilter::mFX)) + tFilter::cNumberOfFXSends * cOldFXSendLength +
           tFilter::cNumberOfFXReturns * cOldFXReturnLength + tFilter::cNumberOfDCAs * cOldDCALength +
           OldOtherLength(version) + sockets + ipControllers + dynamics + 1;
}

// The reader's table, by version; the record sizes above must add up to it.
constexpr int cDataLength[cNumberOfVersions + 1] = {0, 3065, 3067, 3132, 3260, 3292, 3293, 3357, 76735};
// A change to a record count or to one of the structs measured with sizeof stops the build here,
// before old files could be read out of step. For example, version 5 must exceed version 4 by
// exactly the IP controller record, 3292 - 3260 = 32 bytes.
static_assert(OldDataLength(1) == cDataLength[1] && OldDataLength(2) == cDataLength[2] &&
                  OldDataLength(3) == cDataLength[3] && OldDataLength(4) == cDataLength[4] &&
                  OldDataLength(5) == cDataLength[5] && OldDataLength(6) == cDataLength[6] &&
                  OldDataLength(7) == cDataLength[7],
              "old block lengths are the sums of their records");
// The 1 is the closing byte, which leaves 76734 flag bytes for VisitVersion8 to hand out.
static_assert(tFilter::cFileFlagsLength + 1 == cDataLength[8], "a version-8 block holds every flag once");

// Calls flags(pointer, count) for every run of flags of a version-8 block, in
// file order, and channel(record) for the channel part an input and an FX
// return share (its message order).
template<class Filter, class Flags, class Channel>
void VisitVersion8(Filter& filter, Flags&& flags, Channel&& channel)
{
    // Filter is const when writing and non-const when reading, so both directions share this one
    // sequence and cannot drift apart. The order of the calls is the file format: moving one
    // changes what existing version 8 files mean, even though their length still matches.
    for (auto& input : filter.mInputs)
    {
        // The shared part comes first, through the base class both record types derive from. Only
        // the flags that an input has and an FX return lacks follow it.
        channel(input);
        flags(&input.mTrim, 1);
        flags(&input.mStereoImage, 1);
        flags(&input.mPreampModel, 1);
        flags(&input.mHPF, 1);
        flags(&input.mInsert, 1);
        flags(&input.mPEQ, 1);
        flags(&input.mGate, 1);
        flags(&input.mComp, 1);
        flags(&input.mDelay, 1);
        flags(&input.mDirectOut, 1);
    }
    for (auto& mix : filter.mMixes)
    {
        // The mix flags are named one at a time, so their file order is set here and does not
        // depend on how the struct is laid out.
        flags(&mix.mGain, 1);
        flags(&mix.mMute, 1);
        flags(&mix.mImageControls, 1);
        SceneSafeFlags::VisitSendTriples(flags, mix.mSendOn, mix.mSendLevel, mix.mSendPan, cSceneSafeNumberOfBuses);
        SceneSafeFlags::VisitSendTriples(flags, mix.mMatrixSendOn, mix.mMatrixSendLevel, mix.mMatrixSendPan,
                                         cSceneSafeNumberOfBuses);
        flags(&mix.mMainOn, 1);
        flags(&mix.mIEMWedge, 1);
        flags(mix.mDCA, cSceneSafeNumberOfDCAs);
        flags(mix.mMuteGroup, cSceneSafeNumberOfMuteGroups);
        flags(&mix.mNameColour, 1);
        flags(&mix.mExternalInputTrim, 1);
        flags(&mix.mInsert, 1);
        flags(&mix.mPEQ, 1);
        flags(&mix.mComp, 1);
        flags(&mix.mDelay, 1);
        flags(&mix.mGEQ, 1);
        flags(&mix.mSendSourceSelect, 1);
    }
    // The remaining records are written in member order, byte for byte.
    for (auto& fx : filter.mFX)
        flags(SceneSafeFlags::Bytes(fx), int(sizeof fx));
    // From here on, records visited through Bytes take their layout from the struct itself.
    // Reordering or adding a member in one of them changes the file format, and a pure reordering
    // is not caught by the length assertions.
    for (auto& fxSend : filter.mFXSends)
        flags(SceneSafeFlags::Bytes(fxSend), int(sizeof fxSend));
    // An FX return has nothing beyond the shared channel part in the file, so no further flags
    // follow as they do for an input.
    for (auto& fxReturn : filter.mFXReturns)
        channel(fxReturn);
    for (auto& dca : filter.mDCAs)
        flags(SceneSafeFlags::Bytes(dca), int(sizeof dca));
    flags(SceneSafeFlags::Bytes(filter.mOther), int(sizeof filter.mOther));
    for (auto& socket : filter.mSockets)
        flags(SceneSafeFlags::Bytes(socket), int(sizeof socket));
    flags(SceneSafeFlags::Bytes(filter.mIPControllers), int(sizeof filter.mIPControllers));
    flags(SceneSafeFlags::Bytes(filter.mDynamicsProcessors), int(sizeof filter.mDynamicsProcessors));
}

// Spreads one old membership byte D over each DCA and mute group flag of a record. It overwrites,
// so it has to run before ParseDCA adds the memberships held by the DCA records.
void SetMemberships(bool (&dca)[cSceneSafeNumberOfDCAs], bool (&muteGroup)[cSceneSafeNumberOfMuteGroups], bool value)
{
    std::fill(std::begin(dca), std::end(dca), value);
    std::fill(std::begin(muteGroup), std::end(muteGroup), value);
}

// ORs value into membership index (DCA 0..23, mute group 0..7 as 24..31).
void OrMembership(bool (&dca)[cSceneSafeNumberOfDCAs], bool (&muteGroup)[cSceneSafeNumberOfMuteGroups], int index,
                  bool value)
{
    // Index 5 picks dca[5], while index 26 picks muteGroup[2], since 26 - 24 = 2. A flag that is
    // already set stays set whatever value is.
    bool& flag = index < cSceneSafeNumberOfDCAs ? dca[index] : muteGroup[index - cSceneSafeNumberOfDCAs];
    flag = flag || value;
}

// Adds a bus's routing byte to a channel that already holds its own. A false value changes
// nothing, so either side is enough to set the three flags.
void OrSends(sInputSceneSafeRecallFilterBase& channel, int bus, bool value)
{
    channel.mSendLevel[bus] = channel.mSendLevel[bus] || value;
    channel.mSendOn[bus] = channel.mSendOn[bus] || value;
    channel.mSendPan[bus] = channel.mSendPan[bus] || value;
}

// Overwrites, unlike OrSends. It is meant for FX returns while their own records are still unread:
// the latest mix or FX send to name a bus decides, and ParseFXReturn then ORs the return's own
// routing on top.
void SetSends(sInputSceneSafeRecallFilterBase& channel, int bus, bool value)
{
    channel.mSendLevel[bus] = value;
    channel.mSendOn[bus] = value;
    channel.mSendPan[bus] = value;
}

// The same rule as for a channel, applied to a mix as the source. The matrix send flags are left
// alone; ParseMix handles those itself.
void OrSends(sMixSceneSafeRecallFilter& mix, int bus, bool value)
{
    mix.mSendLevel[bus] = mix.mSendLevel[bus] || value;
    mix.mSendOn[bus] = mix.mSendOn[bus] || value;
    mix.mSendPan[bus] = mix.mSendPan[bus] || value;
}

// Parses the flags of versions 1 to 7 into a cleared filter whose stored
// configuration is the block's, applying each record's side effects on the
// records read before it as it is read.
class cOldVersionParser
{
public:
    // The parser keeps references, so the reader and the filter must outlive it. The filter's
    // mixer configuration must already be filled in, because ParseFXSend looks up buses in it.
    cOldVersionParser(cKVNetReader& reader, tFilter& filter, int version)
        : mReader(reader)
        , mFilter(filter)
        , mVersion(version)
    {
    }

    // Reads the records strictly in file order. That order also decides the result, since a later
    // record may OR into earlier ones or preset ones still to come. Reading two groups in another
    // order would change the flags as well as misplace the bytes. The end of the data is not
    // checked here; ReadFromDevice does that afterwards with CheckEnd.
    void Parse()
    {
        for (sInputSceneSafeRecallFilter& input : mFilter.mInputs)
            ParseInput(input);
        for (int mix = 0; mix < tFilter::cNumberOfMixes; ++mix)
            ParseMix(mix);
        for (sFXSceneSafeRecallFilter& fx : mFilter.mFX)
        {
            fx.mUnit = Flag();
            fx.mFXPEQ = Flag();
        }
        for (int fx = 0; fx < tFilter::cNumberOfFXSends; ++fx)
            ParseFXSend(fx);
        for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturns)
            ParseFXReturn(fxReturn);
        for (int dca = 0; dca < tFilter::cNumberOfDCAs; ++dca)
            ParseDCA(dca);
        ParseOther();
        // For versions 1 and 2 the upper half of the sockets is not in the block and keeps the
        // cleared value.
        const int sockets = mVersion >= 3 ? tFilter::cNumberOfSockets : tFilter::cNumberOfSockets / 2;
        for (int socket = 0; socket < sockets; ++socket)
            mFilter.mSockets[socket].mSafe = Flag();
        // Blocks older than version 5 have no IP controller flags, and those older than version 7
        // no dynamics flags. The records then stay cleared and no byte is consumed.
        if (mVersion >= 5)
            SceneSafeFlags::ReadRecord(mReader, mFilter.mIPControllers);
        if (mVersion >= 7)
            SceneSafeFlags::ReadRecord(mReader, mFilter.mDynamicsProcessors);
    }

private:
    // Each call consumes one byte, so the order of the calls in the methods below is the old file
    // layout.
    bool Flag() { return UBYTEToBool(mReader.Byte()); }

    // R reaches every bus the channel routes or sends to, its main and IEM/wedge.
    static void SetRouting(sInputSceneSafeRecallFilterBase& channel, bool routing)
    {
        // Plain assignment is enough, because inputs are read first and no mix or FX send has
        // contributed to them yet.
        for (bool* flags : {channel.mGroupRouting, channel.mSendLevel, channel.mSendOn, channel.mSendPan})
            std::fill(flags, flags + cSceneSafeNumberOfBuses, routing);
        channel.mMainOn = routing;
        channel.mIEMWedge = routing;
    }

    // Reads 15 bytes from version 4 on and 14 before. R and D sit in the middle of the record, so
    // they are held in locals and spread over the arrays once the whole record has been read.
    void ParseInput(sInputSceneSafeRecallFilter& input)
    {
        input.mGain = Flag();
        input.mMute = Flag();
        input.mImageControls = Flag();
        const bool routing = Flag();
        const bool memberships = Flag();
        input.mNameColour = Flag();
        input.mTrim = Flag();
        input.mStereoImage = Flag();
        // The version test must stay on the left. Below version 4 it stops Flag() from running,
        // which would otherwise take the HPF byte and shift everything after it.
        input.mPreampModel = mVersion >= 4 && Flag();
        input.mHPF = Flag();
        input.mInsert = Flag();
        input.mPEQ = Flag();
        // Old blocks have one byte for gate and compressor together, so both flags receive the
        // same value.
        input.mGate = input.mComp = Flag();
        input.mDelay = Flag();
        input.mDirectOut = Flag();
        SetRouting(input, routing);
        SetMemberships(input.mDCA, input.mMuteGroup, memberships);
    }

    // The mix's index doubles as its bus number. Its R byte therefore works in two directions: it
    // marks what this mix sends, and it marks what other channels send to this bus.
    void ParseMix(int bus)
    {
        sMixSceneSafeRecallFilter& mix = mFilter.mMixes[bus];
        mix.mGain = Flag();
        mix.mMute = Flag();
        mix.mImageControls = Flag();
        const bool routing = Flag();
        const bool memberships = Flag();
        mix.mNameColour = Flag();
        mix.mExternalInputTrim = Flag();
        mix.mInsert = Flag();
        mix.mPEQ = Flag();
        mix.mComp = Flag();
        mix.mDelay = Flag();
        mix.mGEQ = Flag();
        // Old blocks have no byte of their own for the send source select, so it follows R.
        mix.mSendSourceSelect = routing;

        // The inputs already carry their own R, so this mix may only add to it. With input R = 0
        // and mix 5 R = 1, only bus 5 of that input is set; with input R = 1 and mix 5 R = 0, bus
        // 5 stays set.
        for (sInputSceneSafeRecallFilter& input : mFilter.mInputs)
        {
            input.mGroupRouting[bus] = input.mGroupRouting[bus] || routing;
            OrSends(input, bus, routing);
        }
        // The FX returns have not been read yet, so their flags for this bus can simply be
        // assigned. ParseFXReturn ORs its own R in later.
        for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturns)
        {
            fxReturn.mGroupRouting[bus] = routing;
            SetSends(fxReturn, bus, routing);
        }
        // Only mixes already read are touched, because a later mix fills its whole send arrays
        // from its own R below and would wipe anything put there now. The result is lopsided: the
        // flag from mix 3 to bus 5 is R3 or R5, while the flag from mix 5 to bus 3 is R5 alone.
        for (int source = 0; source < bus; ++source)
        {
            sMixSceneSafeRecallFilter& earlier = mFilter.mMixes[source];
            OrSends(earlier, bus, routing);
            earlier.mMatrixSendLevel[bus] = earlier.mMatrixSendLevel[bus] || routing;
            earlier.mMatrixSendOn[bus] = earlier.mMatrixSendOn[bus] || routing;
            earlier.mMatrixSendPan[bus] = earlier.mMatrixSendPan[bus] || routing;
        }
        // Covers every bus, including this mix's own number. Mixes parsed after this one may still
        // set single entries through the loop above.
        for (bool* flags :
             {mix.mSendLevel, mix.mSendOn, mix.mSendPan, mix.mMatrixSendLevel, mix.mMatrixSendOn, mix.mMatrixSendPan})
            std::fill(flags, flags + cSceneSafeNumberOfBuses, routing);
        mix.mMainOn = routing;
        mix.mIEMWedge = routing;
        SetMemberships(mix.mDCA, mix.mMuteGroup, memberships);
    }

    // Takes all five bytes before anything can return early, so the reader stays in step even for
    // an FX send that has no bus.
    void ParseFXSend(int fx)
    {
        sFXSendSceneSafeRecallFilter& fxSend = mFilter.mFXSends[fx];
        fxSend.mGain = Flag();
        fxSend.mMute = Flag();
        const bool routing = Flag();
        const bool memberships = Flag();
        fxSend.mNameColour = Flag();
        fxSend.mIEMWedge = routing;
        fxSend.mSendSourceSelect = routing;
        SetMemberships(fxSend.mDCA, fxSend.mMuteGroup, memberships);

        const sMixerConfigurationSettings& config = mFilter.mMixerConfiguration;
        int bus;
        // The bus is found through the stored mixer configuration and not through the position in
        // the file. If that configuration has no bus for this FX send, its own flags are kept and
        // no channel's sends are touched. bus is only valid when FindBus returns true.
        if (!SceneSafeBuses::FindBus(config, config.GetChannelStripKeyFromFXNumber(static_cast<UBYTE>(fx)), bus))
            return;
        for (sInputSceneSafeRecallFilter& input : mFilter.mInputs)
            OrSends(input, bus, routing);
        // Replaces what ParseMix put in the returns' send flags for this bus, so here the FX
        // send's R wins over the mix's. mGroupRouting keeps the mix's value.
        for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturns)
            SetSends(fxReturn, bus, routing);
        // Unlike ParseMix, this covers all mixes and not just the lower numbered ones, since every
        // mix record has been read by now.
        for (sMixSceneSafeRecallFilter& mix : mFilter.mMixes)
            OrSends(mix, bus, routing);
    }

    // ORs where ParseInput assigns, because the mixes and FX sends have already left their routing
    // in this record. If mix 5 had R = 1 and this return has R = 0, mGroupRouting[5] stays set and
    // buses no mix marked stay clear.
    void ParseFXReturn(sFXReturnSceneSafeRecallFilter& fxReturn)
    {
        fxReturn.mGain = Flag();
        fxReturn.mMute = Flag();
        fxReturn.mImageControls = Flag();
        const bool routing = Flag();
        const bool memberships = Flag();
        fxReturn.mNameColour = Flag();
        for (bool* flags : {fxReturn.mGroupRouting, fxReturn.mSendLevel, fxReturn.mSendOn, fxReturn.mSendPan})
        {
            for (int bus = 0; bus < cSceneSafeNumberOfBuses; ++bus)
                flags[bus] = flags[bus] || routing;
        }
        // No earlier record writes to these two flags of a return, so they need no OR.
        fxReturn.mMainOn = routing;
        fxReturn.mIEMWedge = routing;
        SetMemberships(fxReturn.mDCA, fxReturn.mMuteGroup, memberships);
    }

    // Here the membership byte comes first, ahead of the gain. It applies to the channels assigned
    // to this DCA and not to the DCA itself: a set byte in record 26 turns on mute group 2 in
    // every input, FX return, FX send and mix. The channels' own D bytes are already spread, so
    // the OR can only add.
    void ParseDCA(int index)
    {
        const bool membership = Flag();
        sDCASceneSafeRecallFilter& dca = mFilter.mDCAs[index];
        dca.mGain = Flag();
        dca.mMute = Flag();
        dca.mNameColour = Flag();
        for (sInputSceneSafeRecallFilter& input : mFilter.mInputs)
            OrMembership(input.mDCA, input.mMuteGroup, index, membership);
        for (sFXReturnSceneSafeRecallFilter& fxReturn : mFilter.mFXReturns)
            OrMembership(fxReturn.mDCA, fxReturn.mMuteGroup, index, membership);
        for (sFXSendSceneSafeRecallFilter& fxSend : mFilter.mFXSends)
            OrMembership(fxSend.mDCA, fxSend.mMuteGroup, index, membership);
        for (sMixSceneSafeRecallFilter& mix : mFilter.mMixes)
            OrMembership(mix.mDCA, mix.mMuteGroup, index, membership);
    }

    // Takes 8 bytes in version 1, 10 in version 2, 11 in versions 3 to 5 and 12 from version 6 on,
    // as OldOtherLength counts them.
    void ParseOther()
    {
        sDedodUriOtherSceneSafeRecallFilter& other = mFilter.mOther;
        if (mVersion >= 6)
        {
            other.mInputPatchbay = other.mInsertPatchbay = other.mOutputPatchbay = Flag();
            other.mVirtualSoundcheck = Flag();
        }
        else
        {
            other.mInputPatchbay = other.mInsertPatchbay = other.mOutputPatchbay = other.mVirtualSoundcheck = Flag();
        }
        if (mVersion >= 2)
        {
            for (bool& port : other.mIOPort)
                port = Flag();
        }
        else
        {
            // The single byte of version 1 is passed over without being interpreted, and the port
            // flags stay cleared. The skip is still needed to keep the flags after it aligned.
            mReader.Skip(1);
        }
        other.mOutputPolarity = Flag();
        other.mTalkbackHPF = Flag();
        other.mGanging = Flag();
        other.mQOStereo = Flag();
        other.mGlobalDirectOutputSource = Flag();
        other.mFXGlobalTap = Flag();
        // As with the preamp model, the version test comes first so that versions 1 and 2 consume
        // no byte here.
        other.mExoOutputSampleRate = mVersion >= 3 && Flag();
    }

    cKVNetReader& mReader;
    tFilter& mFilter;
    const int mVersion;
};
}

// Counts the flags and the closing byte. Zero stands for a version this code does not know,
// including 0 and anything above cFileVersion. ReadFromDevice passes this function to ReadVersion,
// which delivers the length along with the version.
int cDedodUriSceneSafesOrRecallFilter::GetFileDataLength(int version)
{
    return version >= 1 && version <= DedodUriFilterBlock::cNumberOfVersions ? DedodUriFilterBlock::cDataLength[version]
                                                                             : 0;
}

// Writes the version byte, the mixer configuration and then the flags with their closing byte, the
// order in which ReadFromDevice takes them. It stops at the first failure, and pieces already
// written are not taken back.
bool cDedodUriSceneSafesOrRecallFilter::WriteToDevice(QIODevice& device) const
{
    const char version = static_cast<char>(cFileVersion);
    if (!SceneSafeFileBlock::Write(device, DedodUriFilterBlock::cKind, &version, 1) ||
        !mMixerConfiguration.WriteToDevice(device))
        return false;
    // The flags are collected in memory and go out in one write. The buffer has exactly the
    // version 8 length, so the 76734 flags and the closing byte fill it completely.
    QByteArray data(GetFileDataLength(cFileVersion), '\0');
    cKVNetWriter writer(reinterpret_cast<UBYTE*>(data.data()), data.size());
    DedodUriFilterBlock::VisitVersion8(
        *this, [&writer](const auto* flags, int count) { SceneSafeFlags::Write(writer, flags, count); },
        [&writer](const sInputSceneSafeRecallFilterBase& channel) { channel.WriteMessage(writer); });
    writer.Byte(cFileClosingByte);
    return SceneSafeFileBlock::Write(device, DedodUriFilterBlock::cKind, data.constData(), data.size());
}

// On any failure the filter keeps its former contents, configuration included, because only the
// last step assigns to it.
bool cDedodUriSceneSafesOrRecallFilter::ReadFromDevice(QIODevice& device)
{
    using namespace DedodUriFilterBlock;
    int version = 0;
    int length = 0;
    if (!SceneSafeFileBlock::ReadVersion(device, cKind, &GetFileDataLength, version, length))
        return false;

    // Everything is parsed into a scratch value (too large for the stack) and
    // taken only when the whole block has passed its checks.
    const std::unique_ptr<cDedodUriSceneSafesOrRecallFilter> scratch(new cDedodUriSceneSafesOrRecallFilter);
    // The configuration has to be in place before the flags are parsed, as the old parser uses it
    // to find the bus of each FX send.
    if (!scratch->mMixerConfiguration.ReadFromDevice(device))
    {
        KV_ERR("DedodUri Scene Safes Or Recall Filter holds no sound mixer configuration - DedodUri scene safes block "
               "refused");
        return false;
    }
    QByteArray data;
    if (!SceneSafeFileBlock::ReadData(device, cKind, version, length, data))
        return false;

    // The reader is given one byte less than the data, so no flag can be taken from the closing
    // byte. For version 1 it covers 3064 of the 3065 bytes; CheckEnd receives the whole array.
    cKVNetReader reader(reinterpret_cast<const UBYTE*>(data.constData()), length - 1);
    // Only the current version goes through VisitVersion8. If cFileVersion is raised, version 8
    // blocks would fall to the old parser unless this test changes with it.
    if (version == cFileVersion)
    {
        VisitVersion8(
            *scratch, [&reader](auto* flags, int count) { SceneSafeFlags::Read(reader, flags, count); },
            [&reader](sInputSceneSafeRecallFilterBase& channel) { channel.ReadMessage(reader); });
    }
    else
    {
        cOldVersionParser(reader, *scratch, version).Parse();
    }
    // This must precede the assignment below: a block that fails at its very end is refused as a
    // whole.
    if (!SceneSafeFileBlock::CheckEnd(reader, data, cFileClosingByte, cKind))
        return false;
    *this = *scratch;
    return true;
}

// The operator form returns only the device. A caller that needs to know whether the block was
// written calls WriteToDevice.
QIODevice& operator<<(QIODevice& device, const cDedodUriSceneSafesOrRecallFilter& filter)
{
    filter.WriteToDevice(device);
    return device;
}

// If the block is refused, filter is left as it was. The outcome is only reported by
// ReadFromDevice itself.
QIODevice& operator>>(QIODevice& device, cDedodUriSceneSafesOrRecallFilter& filter)
{
    filter.ReadFromDevice(device);
    return device;
}
