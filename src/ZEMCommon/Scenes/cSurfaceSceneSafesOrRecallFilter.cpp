/*
 * Carries the surface's scene-safe or recall-filter flags, one byte each, to and from network
 * messages and the filter block of a scene file. Comparing, merging and copying treat the filter
 * object as a flat run of flag bytes. Messages and files share one layout up to the soft rotaries,
 * whose page pairs come in opposite order. File blocks are versioned: writing uses the newest
 * version, while reading accepts older ones, parses into a scratch filter and takes it over once
 * the end has been checked.
 */
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/SceneSafeFileBlock.h"

#include <QByteArray>
#include <QIODevice>

namespace SurfaceFilterBlock
{
using tFilter = cSurfaceSceneSafesOrRecallFilter;
using tRotaries = sSoftRotarySceneSafeRecallFilters;

constexpr const char* cKind = "Surface";

// A new file version needs its own entry in cDataLength. A forgotten one would be zero, and the
// second static_assert would stop the build.
constexpr int cNumberOfVersions = tFilter::cFileVersion;

// What a block of each version holds, in file order; the reader's table below
// must be their sum.
constexpr int DataLength(int version)
{
    // The sums by version: 96; plus 8 own sockets, 104; plus 2 I/O ports, 106; plus 2 outputs and
    // 32 expander sockets, 140; plus 32 for the IP controllers, 172. Version 6 replaces the single
    // rotary flag with six, giving 177, closing byte included.
    const int ioPorts = version >= 3 ? sSurfaceOtherSceneSafeRecallFilters::cNumberOfIOPorts : 0;
    const int banks = sSurfaceOtherSceneSafeRecallFilters::cNumberOfBanks + 1;
    const int oldRotaries = version <= 5 ? 1 : 0;
    const int outputs = version >= 4 ? 2 : 0;
    const int strips = tFilter::cNumberOfSoftkeys * int(sizeof(sSoftkeySceneSafeRecallFilters)) +
                       tFilter::cNumberOfMIDIStrips * int(sizeof(sMIDIStripSceneSafeRecallFilters));
    const int sockets =
        (version >= 2 ? tFilter::cNumberOfOwnSockets : 0) + (version >= 4 ? tFilter::cNumberOfExpanderSockets : 0);
    const int ipControllers = version >= 5 ? int(sizeof(sIPControllersSceneSafeRecallFilter)) : 0;
    const int rotaries = version >= 6 ? int(sizeof(tRotaries)) : 0;
    return ioPorts + banks + oldRotaries + outputs + strips + sockets + ipControllers + rotaries + 1;
}

constexpr int cDataLength[cNumberOfVersions + 1] = {0, 96, 104, 106, 140, 172, 177};
static_assert(DataLength(1) == cDataLength[1] && DataLength(2) == cDataLength[2] && DataLength(3) == cDataLength[3] &&
                  DataLength(4) == cDataLength[4] && DataLength(5) == cDataLength[5] && DataLength(6) == cDataLength[6],
              "block lengths are the sums of their records");
static_assert(cDataLength[cNumberOfVersions] == tFilter::cMessageLength + 1, "a version-6 block holds every flag once");

// Everything before the soft rotaries travels in member order, in messages
// and files alike.
constexpr int cLeadingLength = tFilter::cMessageLength - int(sizeof(tRotaries));

// The soft rotaries as pairs of page flags: settings page first in messages,
// processing page first in files.
template<class Rotaries, class Visit>
void VisitRotaryPairs(Rotaries& rotaries, bool settingsFirst, Visit&& visit)
{
    // Rotaries is const when writing; when reading, visit receives a bool& and assigns to it.
    for (int page = 0; page < tRotaries::cNumberOfPages; ++page)
    {
        visit(settingsFirst ? rotaries.mSettingsPage[page] : rotaries.mProcessingPage[page]);
        visit(settingsFirst ? rotaries.mProcessingPage[page] : rotaries.mSettingsPage[page]);
    }
}

void Write(const tFilter& filter, cKVNetWriter& writer, bool settingsFirst)
{
    // Of 176 flags, 170 go out in member order and the six rotary flags follow in pairs.
    // Reordering the members before mSoftRotaries would change both formats.
    SceneSafeFlags::Write(writer, SceneSafeFlags::Bytes(filter), cLeadingLength);
    VisitRotaryPairs(filter.mSoftRotaries, settingsFirst, [&writer](bool flag) { writer.Byte(BoolToUBYTE(flag)); });
}

// Parses the flags of any version into a cleared filter.
void Parse(cKVNetReader& reader, tFilter& filter, int version)
{
    const auto flag = [&reader]() { return UBYTEToBool(reader.Byte()); };
    const auto flags = [&reader](auto& records, int count) {
        SceneSafeFlags::Read(reader, SceneSafeFlags::Bytes(records), count * int(sizeof records[0]));
    };
    sSurfaceOtherSceneSafeRecallFilters& other = filter.mOther;
    // The statements from here on must keep the order of the terms in DataLength. The block has no
    // field marks, so one flag read out of turn shifts all that follow.
    if (version >= 3)
        flags(other.mIOPort, sSurfaceOtherSceneSafeRecallFilters::cNumberOfIOPorts);
    flags(other.mStripAssigns, sSurfaceOtherSceneSafeRecallFilters::cNumberOfBanks);
    other.mSurfaceIllumination = flag();
    // The version test comes first so that the byte is consumed in versions 1 to 5 alone. In
    // version 6 the output polarity flag stands at this position.
    const bool allRotaries = version <= 5 && flag();
    if (version >= 4)
    {
        other.mOutputPolarity = flag();
        other.mExoOutputSampleRate = flag();
    }
    flags(filter.mSoftkeys, tFilter::cNumberOfSoftkeys);
    flags(filter.mMIDIStrips, tFilter::cNumberOfMIDIStrips);
    if (version >= 2)
        flags(filter.mOwnSockets, tFilter::cNumberOfOwnSockets);
    if (version >= 4)
        flags(filter.mExpanderSockets, tFilter::cNumberOfExpanderSockets);
    if (version >= 5)
        SceneSafeFlags::ReadRecord(reader, filter.mIPControllers);
    // Older blocks hold one flag for all rotaries, and it is copied to each page: a version-5
    // block with it set gives six set flags.
    if (version >= 6)
        VisitRotaryPairs(filter.mSoftRotaries, false, [&flag](bool& page) { page = flag(); });
    else
        VisitRotaryPairs(filter.mSoftRotaries, false, [allRotaries](bool& page) { page = allRotaries; });
}
}

int cSurfaceSceneSafesOrRecallFilter::GetFileDataLength(int version)
{
    // A version outside 1 to 6 gives 0 and never reaches the table. ReadFromDevice passes this
    // function on as its length lookup.
    return version >= 1 && version <= SurfaceFilterBlock::cNumberOfVersions ? SurfaceFilterBlock::cDataLength[version]
                                                                            : 0;
}

bool cSurfaceSceneSafesOrRecallFilter::AreAnyFiltersSet() const
{
    return SceneSafeFlags::AnySet(SceneSafeFlags::Bytes(*this), cMessageLength);
}

void cSurfaceSceneSafesOrRecallFilter::Or(const cSurfaceSceneSafesOrRecallFilter& other)
{
    SceneSafeFlags::Or(SceneSafeFlags::Bytes(*this), SceneSafeFlags::Bytes(other), cMessageLength);
}

bool cSurfaceSceneSafesOrRecallFilter::operator==(const cSurfaceSceneSafesOrRecallFilter& other) const
{
    // A new member must be counted in cMessageLength, or filters that differ in it alone would
    // compare equal. SceneFile::SameFile depends on this through HasSameRecallFilters.
    return std::memcmp(this, &other, cMessageLength) == 0;
}

bool cSurfaceSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message,
                                                                                 UWORD& position) const
{
    // Checked before the writer gets a pointer into the payload. On failure position has not
    // moved; on success it advances by 176, for example from 10 to 186.
    if (!message.Covers(position, cMessageLength))
    {
        KV_ERR("Surface scene safes of %d bytes at offset %d beyond a payload of %d bytes - not written",
               cMessageLength, position, message.mLength);
        return false;
    }
    cKVNetWriter writer(message.Data() + position, cMessageLength);
    SurfaceFilterBlock::Write(*this, writer, true);
    position = static_cast<UWORD>(position + cMessageLength);
    return true;
}

bool cSurfaceSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                   UWORD& position)
{
    if (!message.Covers(position, cMessageLength))
    {
        KV_ERR("Surface scene safes of %d bytes at offset %d beyond a payload of %d bytes - ignored", cMessageLength,
               position, message.mLength);
        return false;
    }
    cKVNetReader reader(message.Data() + position, cMessageLength);
    // The filter is filled in place without a scratch copy, because after the length check nothing
    // here can refuse the message.
    SceneSafeFlags::Read(reader, SceneSafeFlags::Bytes(*this), SurfaceFilterBlock::cLeadingLength);
    // The argument true selects the message order and must match the writing side; with false, the
    // two flags of each page would be exchanged.
    SurfaceFilterBlock::VisitRotaryPairs(mSoftRotaries, true,
                                         [&reader](bool& page) { page = UBYTEToBool(reader.Byte()); });
    position = static_cast<UWORD>(position + cMessageLength);
    return true;
}

bool cSurfaceSceneSafesOrRecallFilter::WriteToDevice(QIODevice& device) const
{
    const char version = static_cast<char>(cFileVersion);
    // Write fills the first 176 bytes and the closing byte takes the last. The version goes out
    // ahead of them, because a reader needs it to know how much to fetch.
    QByteArray data(GetFileDataLength(cFileVersion), '\0');
    cKVNetWriter writer(reinterpret_cast<UBYTE*>(data.data()), data.size());
    SurfaceFilterBlock::Write(*this, writer, false);
    writer.Byte(cFileClosingByte);
    return SceneSafeFileBlock::Write(device, SurfaceFilterBlock::cKind, &version, 1) &&
           SceneSafeFileBlock::Write(device, SurfaceFilterBlock::cKind, data.constData(), data.size());
}

bool cSurfaceSceneSafesOrRecallFilter::ReadFromDevice(QIODevice& device)
{
    using SurfaceFilterBlock::cKind;
    int version = 0;
    int length = 0;
    QByteArray data;
    // The version decides the length, and the length decides how much ReadData takes from the
    // device. False here makes ReadScene refuse the whole scene.
    if (!SceneSafeFileBlock::ReadVersion(device, cKind, &GetFileDataLength, version, length) ||
        !SceneSafeFileBlock::ReadData(device, cKind, version, length, data))
        return false;
    cSurfaceSceneSafesOrRecallFilter scratch;
    // The closing byte is kept out of the reader's range so that Parse cannot take it for a flag:
    // version 1 gives it 95 of 96 bytes.
    cKVNetReader reader(reinterpret_cast<const UBYTE*>(data.constData()), length - 1);
    SurfaceFilterBlock::Parse(reader, scratch, version);
    if (!SceneSafeFileBlock::CheckEnd(reader, data, cFileClosingByte, cKind))
        return false;
    *this = scratch;
    return true;
}

// The result is dropped here too; StoreRecallFilters calls WriteToDevice directly to get it.
QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    filter.WriteToDevice(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    filter.ReadFromDevice(device);
    return device;
}
