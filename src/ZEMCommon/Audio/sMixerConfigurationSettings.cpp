/*
 * Lays out the mixer's buses as consecutive blocks computed from a handful of counts, and
 * translates between bus numbers and channel strips. BlockStart adds up block sizes to go from
 * strip to bus, and FindBlock subtracts the same sizes to go from bus to strip, so the two
 * directions agree. The layout is not stored: changing a count moves the blocks behind it. Stereo
 * sides are told by the parity of the bus number, which depends on the even mono counts that
 * IsUsable demands. Both readers make that check before they accept a record.
 */
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/RecordAtOffset.h"

#include <QIODevice>

#include <type_traits>

// A new member trips this check. It then also has to be added by hand to operator==, to the wire
// functions and to the device functions, each of which lists the members one by one.
static_assert(sizeof(sMixerConfigurationSettings) == 11, "the record is stored as its eleven bytes");
static_assert(std::is_trivially_copyable<sMixerConfigurationSettings>::value, "the record is copied bytewise");

namespace
{
// Buses reserved for the mains in one main mix mode, and how many main strips are in use there.
// The two differ where a mode reserves four buses but uses three.
struct sMainMixModeInfo
{
    UBYTE mMainBuses;
    UBYTE mActiveMains;
};
// Indexed directly by the main mix mode, so the order of entries must follow the enum values. Each
// bus count is even, which keeps the stereo blocks behind the mains on even buses.
constexpr sMainMixModeInfo cMainMixModes[] = {{0, 0}, {2, 2}, {4, 3}, {4, 3}, {4, 3}, {6, 6}};
constexpr int cNumberOfMainMixModes = sizeof cMainMixModes / sizeof cMainMixModes[0];

struct sStripTypeName
{
    eChannelStripType mType;
    const char* mName;
};
constexpr sStripTypeName cStripTypeNames[] = {
    {eChannelStripMonoGroup, "Mono Group"},
    {eChannelStripStereoGroup, "Stereo Group"},
    {eChannelStripMonoAux, "Mono Aux"},
    {eChannelStripStereoAux, "Stereo Aux"},
    {eChannelStripMonoFXSend, "Mono FX"},
    {eChannelStripStereoFXSend, "Stereo FX"},
    {eChannelStripMain, "Main"},
    {eChannelStripMonoMatrix, "Mono Matrix"},
    {eChannelStripStereoMatrix, "Stereo Matrix"},
    {eChannelStripMonoWedge, "Mono Wedge"},
    {eChannelStripStereoIEM, "Stereo IEM"},
};

// Strip type of each block, in bus order (the PAFL block has none).
constexpr eChannelStripType cBlockTypes[] = {
    eChannelStripMonoGroup,    eChannelStripStereoGroup,  eChannelStripMonoFXSend, eChannelStripMonoAux,
    eChannelStripStereoFXSend, eChannelStripStereoAux,    eChannelStripMain,       eChannelStripNone,
    eChannelStripMonoMatrix,   eChannelStripStereoMatrix,
};

// Mains belong to neither this group nor the mono one below, because their pairing depends on
// mMainLRStereo. Callers handle eChannelStripMain separately.
bool MixerConfigIsStereoStripType(eChannelStripType type)
{
    return type == eChannelStripStereoGroup || type == eChannelStripStereoAux || type == eChannelStripStereoFXSend ||
           type == eChannelStripStereoMatrix || type == eChannelStripStereoIEM;
}

bool MixerConfigIsMonoStripType(eChannelStripType type)
{
    return type == eChannelStripMonoGroup || type == eChannelStripMonoAux || type == eChannelStripMonoFXSend ||
           type == eChannelStripMonoMatrix || type == eChannelStripMonoWedge;
}
}

sMixerConfigurationSettings sMixerConfigurationSettings::Default()
{
    sMixerConfigurationSettings settings;
    // Both mono counts set here are even, as IsUsable requires; an odd default would itself be
    // refused when read back.
    settings.mNumberOfMonoGroups = 10;
    settings.mNumberOfMonoAuxes = 10;
    settings.mMainMixMode = eMainMixLR;
    settings.mMainLRStereo = true;
    settings.mNumberOfPAFLs = 1;
    return settings;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode mode)
{
    // The mode may come from a received byte, so it is checked before it indexes the table. An
    // unknown mode counts as having no main buses.
    if (mode >= cNumberOfMainMixModes)
    {
        KV_ERR("Unknown Main Mix Mode");
        return 0;
    }
    return cMainMixModes[mode].mMainBuses;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const
{
    return GetNumberOfMainMixChannels(mMainMixMode);
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    if (mMainMixMode >= cNumberOfMainMixModes)
    {
        KV_ERR("Unknown Main Mix Mode");
        return 0;
    }
    return cMainMixModes[mMainMixMode].mActiveMains;
}

bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= GetNumberOfActiveMainMixChannels())
        return false;
    // With the mains linked, 1 and 5 are the right sides of strips 0 and 4 and have no strip of
    // their own. With six active mains that leaves 0, 2, 3 and 4; with three active it leaves 0
    // and 2.
    return !mMainLRStereo || (number != 1 && number != 5);
}

// Width of a block in buses, not strips: a stereo strip or a PAFL takes two. The mains use the
// reserved bus count, not the active one, so that the blocks behind them start in the right place.
// Results are kept to one byte, which assumes counts that have passed IsUsable.
UBYTE sMixerConfigurationSettings::BlockSize(int block) const
{
    switch (block)
    {
    case eBlockMonoGroups:
        return mNumberOfMonoGroups;
    case eBlockStereoGroups:
        return static_cast<UBYTE>(2 * mNumberOfStereoGroups);
    case eBlockMonoFXSends:
        return mNumberOfMonoFXSends;
    case eBlockMonoAuxes:
        return mNumberOfMonoAuxes;
    case eBlockStereoFXSends:
        return static_cast<UBYTE>(2 * mNumberOfStereoFXSends);
    case eBlockStereoAuxes:
        return static_cast<UBYTE>(2 * mNumberOfStereoAuxes);
    case eBlockMains:
        return GetNumberOfMainMixChannels();
    case eBlockPAFLs:
        return static_cast<UBYTE>(2 * mNumberOfPAFLs);
    case eBlockMonoMatrices:
        return mNumberOfMonoMatrices;
    case eBlockStereoMatrices:
        return static_cast<UBYTE>(2 * mNumberOfStereoMatrices);
    default:
        return 0;
    }
}

// First bus of a block, the sum of the sizes before it. With 8 mono groups and 2 stereo groups,
// the mono FX sends start at 8 + 4 = 12.
UBYTE sMixerConfigurationSettings::BlockStart(int block) const
{
    UBYTE start = 0;
    for (int b = 0; b < block; ++b)
        start = static_cast<UBYTE>(start + BlockSize(b));
    return start;
}

// Walks the blocks, taking off each size until the rest falls inside one. With 8 mono groups and 2
// stereo groups, mix 9 leaves 1 after the first block, so it is position 1 of the stereo groups.
// Empty blocks are passed over because no remainder is below 0. For a mix beyond the last block
// the outputs stay unset, so callers must test the result first.
bool sMixerConfigurationSettings::FindBlock(UBYTE mix, int& block, UBYTE& position) const
{
    UBYTE remainder = mix;
    for (int b = 0; b < eNumberOfBlocks; ++b)
    {
        const UBYTE size = BlockSize(b);
        if (remainder < size)
        {
            block = b;
            position = remainder;
            return true;
        }
        remainder = static_cast<UBYTE>(remainder - size);
    }
    return false;
}

// Folds the right bus of a linked main pair onto the strip of its left bus: positions 0 and 1 give
// strip 0, 4 and 5 give strip 4. Positions 2 and 3 are not paired and keep their numbers.
UBYTE sMixerConfigurationSettings::MainStripNumber(UBYTE position) const
{
    if (!mMainLRStereo)
        return position;
    if (position == 1)
        return 0;
    if (position == 5)
        return 4;
    return position;
}

UWORD sMixerConfigurationSettings::GetNumberOfMixes() const
{
    // Summed as int and returned as UWORD rather than through the one-byte BlockStart. Even with
    // each count at 255 and six mains the total is 1020 + 6 + 2550 = 3576, so an oversized record
    // shows its true size to IsValid instead of wrapping to a small one.
    return static_cast<UWORD>(mNumberOfMonoGroups + mNumberOfMonoFXSends + mNumberOfMonoAuxes +
                              GetNumberOfMainMixChannels() + mNumberOfMonoMatrices +
                              2 * (mNumberOfStereoGroups + mNumberOfStereoFXSends + mNumberOfStereoAuxes +
                                   mNumberOfPAFLs + mNumberOfStereoMatrices));
}

UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type)
    {
    case eChannelStripMonoGroup:
        return mNumberOfMonoGroups;
    case eChannelStripStereoGroup:
        return mNumberOfStereoGroups;
    case eChannelStripMonoAux:
        return mNumberOfMonoAuxes;
    case eChannelStripStereoAux:
        return mNumberOfStereoAuxes;
    case eChannelStripMonoFXSend:
        return mNumberOfMonoFXSends;
    case eChannelStripStereoFXSend:
        return mNumberOfStereoFXSends;
    // Active mains, whereas GetNumberOfMixChannel works with the reserved main buses. In a mode
    // with four buses and three active mains this gives 3.
    case eChannelStripMain:
        return GetNumberOfActiveMainMixChannels();
    case eChannelStripMonoMatrix:
        return mNumberOfMonoMatrices;
    case eChannelStripStereoMatrix:
        return mNumberOfStereoMatrices;
    // Wedges and IEMs have no block in this layout. The 255 is not a real count and would let
    // nearly any number pass a range test, so the callers below sort these types out before using
    // it.
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return 255;
    default:
        KV_ERR("Not Valid Function for this type of channel: %d", static_cast<int>(type));
        return 255;
    }
}

// Left bus of a stereo strip, or the single bus of a mono one. With 8 mono groups, stereo group 1
// is on bus 8 + 2 * 1 = 10 and its right side on 11. The number is not checked against the count,
// so one that is too high lands in a later block; GetNumberOfMixChannel does the check.
UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    int block;
    bool stereo = false;
    switch (type)
    {
    case eChannelStripMonoGroup:
        block = eBlockMonoGroups;
        break;
    case eChannelStripStereoGroup:
        block = eBlockStereoGroups;
        stereo = true;
        break;
    case eChannelStripMonoFXSend:
        block = eBlockMonoFXSends;
        break;
    case eChannelStripMonoAux:
        block = eBlockMonoAuxes;
        break;
    case eChannelStripStereoFXSend:
        block = eBlockStereoFXSends;
        stereo = true;
        break;
    case eChannelStripStereoAux:
        block = eBlockStereoAuxes;
        stereo = true;
        break;
    case eChannelStripMain:
        block = eBlockMains;
        break;
    case eChannelStripMonoMatrix:
        block = eBlockMonoMatrices;
        break;
    case eChannelStripStereoMatrix:
        block = eBlockStereoMatrices;
        stereo = true;
        break;
    default:
        KV_ERR("Asked for a bus for an invalid channel strip type: %d", static_cast<int>(type));
        return 0;
    }
    return static_cast<UBYTE>(BlockStart(block) + (stereo ? 2 * number : number));
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    UBYTE count;
    switch (type)
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        count = GetNumberOfChannels(type);
        break;
    case eChannelStripMain:
        // Main numbers are bus positions here, so the right side of a linked pair and a reserved
        // but inactive bus are also accepted. DoesMixChannelExist is stricter and stops at the
        // active count.
        count = GetNumberOfMainMixChannels();
        break;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return cNoMix;
    default:
        KV_ERR("Not Valid Function for this type of channel");
        return cNoMix;
    }
    if (number >= count)
        return cNoMix;
    return GetBusNumberForMix(type, number);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    switch (type)
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        // For mains this tests the active count only. It still accepts 1 and 5 when the mains are
        // linked; IsMainChannelStripNumberValid is the test that leaves them out.
        return number < GetNumberOfChannels(type);
    case eChannelStripNone:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return false;
    default:
        KV_ERR("Checking Mix exists for unhandled type %d", static_cast<int>(type));
        return false;
    }
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    int block;
    UBYTE position;
    // eChannelStripNone has two causes: a mix beyond the layout, and a PAFL bus, whose block has
    // no strip type.
    if (!FindBlock(mix, block, position))
        return eChannelStripNone;
    return cBlockTypes[block];
}

// The number alone is ambiguous, as 0 also stands for a PAFL bus or a mix beyond the layout, so
// read it together with the type. Both buses of a stereo strip give the same number: positions 2
// and 3 of a stereo block are strip 1.
UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const
{
    int block;
    UBYTE position;
    if (!FindBlock(mix, block, position))
        return 0;
    const eChannelStripType type = cBlockTypes[block];
    if (type == eChannelStripNone)
        return 0;
    if (type == eChannelStripMain)
        return MainStripNumber(position);
    return MixerConfigIsStereoStripType(type) ? static_cast<UBYTE>(position / 2) : position;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    // Each half looks the mix up for itself. Where there is no strip they yield eChannelStripNone
    // and 0, which equals a default sChannelStripKey.
    return sChannelStripKey(GetChannelStripTypeFromMixNumber(mix), GetChannelStripTypeNumberFromMixNumber(mix));
}

// FX numbers run through the mono sends first and then the stereo sends, counting strips and not
// buses. With 2 mono sends, stereo send 1 is FX 3. GetChannelStripKeyFromFXNumber is the inverse
// and must keep the same order.
UBYTE sMixerConfigurationSettings::GetFXNumberFromChannelStripKey(sChannelStripKey key) const
{
    if (key.mType == eChannelStripMonoFXSend)
        return key.mNumber;
    if (key.mType == eChannelStripStereoFXSend)
        return static_cast<UBYTE>(mNumberOfMonoFXSends + key.mNumber);
    KV_ERR("Asking for FX Number for a channel that isn't FX Send");
    return 0;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromFXNumber(UBYTE fx) const
{
    if (fx < mNumberOfMonoFXSends)
        return sChannelStripKey(eChannelStripMonoFXSend, fx);
    if (fx < mNumberOfMonoFXSends + mNumberOfStereoFXSends)
        return sChannelStripKey(eChannelStripStereoFXSend, static_cast<UBYTE>(fx - mNumberOfMonoFXSends));
    return sChannelStripKey();
}

const char* sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    const eChannelStripType type = GetChannelStripTypeFromMixNumber(mix);
    for (const sStripTypeName& entry : cStripTypeNames)
    {
        if (entry.mType == type)
            return entry.mName;
    }
    // Reached for PAFL buses as well as for mixes beyond the layout, since eChannelStripNone has
    // no entry in the table. Callers have to expect a null pointer.
    KV_ERR("MixChannel = %d Not found!", mix);
    return nullptr;
}

const char* sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    int block;
    UBYTE position;
    if (!FindBlock(mix, block, position))
        return nullptr;
    const eChannelStripType type = cBlockTypes[block];
    if (MixerConfigIsMonoStripType(type))
        return "";
    // Parity of the whole bus number works because each stereo block starts on an even bus. With 7
    // mono groups the first stereo group would start on bus 7 and its left side would be called
    // "Right", which is why IsUsable refuses odd mono counts.
    if (MixerConfigIsStereoStripType(type))
        return (mix % 2 == 0) ? "Left" : "Right";
    if (type == eChannelStripMain)
    {
        if (!mMainLRStereo)
            return "";
        if (position == 0 || position == 4)
            return "Left";
        if (position == 1 || position == 5)
            return "Right";
        return "";
    }
    // Only PAFL buses get this far; they share the null result with mixes beyond the layout.
    return nullptr;
}

// True for either side of a stereo strip. With linked mains, positions 0, 1, 4 and 5 qualify,
// because MainStripNumber folds them onto strips 0 and 4. PAFL buses give false although they come
// in twos.
bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    int block;
    UBYTE position;
    if (!FindBlock(mix, block, position))
        return false;
    const eChannelStripType type = cBlockTypes[block];
    if (MixerConfigIsStereoStripType(type))
        return true;
    if (type == eChannelStripMain && mMainLRStereo)
    {
        const UBYTE strip = MainStripNumber(position);
        return strip == 0 || strip == 4;
    }
    return false;
}

bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    int block;
    UBYTE position;
    if (!FindBlock(mix, block, position))
        return false;
    const eChannelStripType type = cBlockTypes[block];
    // Depends on the same even block starts as GetChannelStripStereoSideNameFromMixNumber. The
    // mains use their position in the block instead, since only some of their buses are paired.
    if (MixerConfigIsStereoStripType(type))
        return mix % 2 == 0;
    if (type == eChannelStripMain && mMainLRStereo)
        return position == 0 || position == 4;
    return false;
}

// Checks the size limits only. FX sends are counted as strips, a stereo send counting once, while
// the mixes are counted as buses, where it counts twice.
bool sMixerConfigurationSettings::IsValid() const
{
    const UWORD fxSends = static_cast<UWORD>(mNumberOfMonoFXSends + mNumberOfStereoFXSends);
    return fxSends <= cMaxFXSends && GetNumberOfMixes() <= cMaxMixes;
}

// The full condition for accepting a record from outside: a main mode within the table, even mono
// counts for the parity tests, and the size limits. The mode is tested first, so that an unknown
// one ends the check before IsValid looks it up.
bool sMixerConfigurationSettings::IsUsable() const
{
    const bool monoCountsEven = mNumberOfMonoGroups % 2 == 0 && mNumberOfMonoFXSends % 2 == 0 &&
                                mNumberOfMonoAuxes % 2 == 0 && mNumberOfMonoMatrices % 2 == 0;
    return mMainMixMode < cNumberOfMainMixModes && monoCountsEven && IsValid();
}

bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings& other) const
{
    return mNumberOfMonoGroups == other.mNumberOfMonoGroups && mNumberOfStereoGroups == other.mNumberOfStereoGroups &&
           mNumberOfMonoFXSends == other.mNumberOfMonoFXSends &&
           mNumberOfStereoFXSends == other.mNumberOfStereoFXSends && mNumberOfMonoAuxes == other.mNumberOfMonoAuxes &&
           mNumberOfStereoAuxes == other.mNumberOfStereoAuxes && mMainMixMode == other.mMainMixMode &&
           mMainLRStereo == other.mMainLRStereo && mNumberOfStereoMatrices == other.mNumberOfStereoMatrices &&
           mNumberOfMonoMatrices == other.mNumberOfMonoMatrices && mNumberOfPAFLs == other.mNumberOfPAFLs;
}

// The order of these bytes is the wire format and must match Read. It is not the order used on a
// device, where the main mode and the linked flag, and the two matrix counts, are swapped and
// stand in other places.
void sMixerConfigurationSettings::Write(cKVNetWriter& writer) const
{
    writer.Byte(mNumberOfMonoGroups);
    writer.Byte(mNumberOfStereoGroups);
    writer.Byte(mNumberOfMonoFXSends);
    writer.Byte(mNumberOfStereoFXSends);
    writer.Byte(mNumberOfMonoAuxes);
    writer.Byte(mNumberOfStereoAuxes);
    writer.Byte(mNumberOfMonoMatrices);
    writer.Byte(mNumberOfStereoMatrices);
    writer.Byte(mMainMixMode);
    writer.Byte(BoolToUBYTE(mMainLRStereo));
    writer.Byte(mNumberOfPAFLs);
}

bool sMixerConfigurationSettings::Read(cKVNetReader& reader)
{
    const int offset = reader.Offset();
    // Filled apart from the live record, so neither a short payload nor an unusable configuration
    // changes the one in use. The reader is asked about failure once, after the last byte.
    sMixerConfigurationSettings received;
    received.mNumberOfMonoGroups = reader.Byte();
    received.mNumberOfStereoGroups = reader.Byte();
    received.mNumberOfMonoFXSends = reader.Byte();
    received.mNumberOfStereoFXSends = reader.Byte();
    received.mNumberOfMonoAuxes = reader.Byte();
    received.mNumberOfStereoAuxes = reader.Byte();
    received.mNumberOfMonoMatrices = reader.Byte();
    received.mNumberOfStereoMatrices = reader.Byte();
    received.mMainMixMode = static_cast<eMainMixMode>(reader.Byte());
    received.mMainLRStereo = UBYTEToBool(reader.Byte());
    received.mNumberOfPAFLs = reader.Byte();
    if (reader.Failed())
    {
        KV_ERR("Mixer configuration at offset %d beyond a payload of %d bytes", offset, reader.Length());
        return false;
    }
    if (!received.IsUsable())
    {
        KV_ERR("Not a valid mixer configuration: %d mixes, %d FX sends, main mode %d", received.GetNumberOfMixes(),
               received.mNumberOfMonoFXSends + received.mNumberOfStereoFXSends, received.mMainMixMode);
        return false;
    }
    *this = received;
    return true;
}

UWORD sMixerConfigurationSettings::PackKVNetMessage(cKVNetMessage& message, UWORD offset) const
{
    return PackRecordAt(*this, message, offset, "Mixer configuration");
}

UWORD sMixerConfigurationSettings::UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset, bool* ok)
{
    return UnpackRecordAt(*this, message, offset, ok);
}

bool sMixerConfigurationSettings::WriteToDevice(QIODevice& device) const
{
    const char version = static_cast<char>(cFileVersion);
    // cFileLength includes the version byte, which is written on its own, hence the - 1. The
    // sentinel comes last and lets ReadFromDevice notice a record whose bytes are out of step.
    const char data[cFileLength - 1] = {
        static_cast<char>(mNumberOfMonoGroups),
        static_cast<char>(mNumberOfStereoGroups),
        static_cast<char>(mNumberOfMonoFXSends),
        static_cast<char>(mNumberOfStereoFXSends),
        static_cast<char>(mNumberOfMonoAuxes),
        static_cast<char>(mNumberOfStereoAuxes),
        static_cast<char>(BoolToUBYTE(mMainLRStereo)),
        static_cast<char>(mMainMixMode),
        static_cast<char>(mNumberOfStereoMatrices),
        static_cast<char>(mNumberOfMonoMatrices),
        static_cast<char>(mNumberOfPAFLs),
        static_cast<char>(cFileSentinel),
    };
    // A partial write counts as a failure, but bytes that have already gone out are not taken
    // back.
    const bool written = device.write(&version, 1) == 1 && device.write(data, sizeof data) == sizeof data;
    if (!written)
        KV_ERR("Mixer Configuration Settings not written: %s", qPrintable(device.errorString()));
    return written;
}

// A false result has two meanings for the record. If the version is absent or unknown or the data
// is cut short, it keeps its old values; if a complete record has a wrong sentinel or is unusable,
// it is replaced by Default().
bool sMixerConfigurationSettings::ReadFromDevice(QIODevice& device)
{
    char version = 0;
    if (device.read(&version, 1) != 1)
    {
        KV_ERR("Mixer Configuration Settings missing");
        return false;
    }
    // Compared as UBYTE because char may be signed, in which case a version of 128 or more would
    // turn negative. On a mismatch only this one byte has been consumed.
    if (static_cast<UBYTE>(version) != cFileVersion)
    {
        KV_ERR("Invalid Mixer Configuration Settings Version: %d", static_cast<UBYTE>(version));
        return false;
    }
    UBYTE data[cFileLength - 1] = {};
    // Read in one call, so a device that delivers only part of the bytes at once is treated as cut
    // short. An error returns -1, which the message reports as 0 bytes.
    const qint64 got = device.read(reinterpret_cast<char*>(data), sizeof data);
    if (got != static_cast<qint64>(sizeof data))
    {
        KV_ERR("Mixer Configuration Settings cut short: %d of %d bytes", static_cast<int>(got < 0 ? 0 : got),
               static_cast<int>(sizeof data));
        return false;
    }
    sMixerConfigurationSettings read;
    read.mNumberOfMonoGroups = data[0];
    read.mNumberOfStereoGroups = data[1];
    read.mNumberOfMonoFXSends = data[2];
    read.mNumberOfStereoFXSends = data[3];
    read.mNumberOfMonoAuxes = data[4];
    read.mNumberOfStereoAuxes = data[5];
    // Indexes follow WriteToDevice: the linked flag comes before the main mode, and stereo
    // matrices before mono ones.
    read.mMainLRStereo = UBYTEToBool(data[6]);
    read.mMainMixMode = static_cast<eMainMixMode>(data[7]);
    read.mNumberOfStereoMatrices = data[8];
    read.mNumberOfMonoMatrices = data[9];
    read.mNumberOfPAFLs = data[10];
    bool sound = true;
    if (data[11] != cFileSentinel)
    {
        KV_ERR("Unexpected Mixer Configuration Data sentinel: %d", data[11]);
        sound = false;
    }
    else if (!read.IsUsable())
    {
        KV_ERR("Not a valid mixer configuration: %d mixes, %d FX sends, main mode %d", read.GetNumberOfMixes(),
               read.mNumberOfMonoFXSends + read.mNumberOfStereoFXSends, read.mMainMixMode);
        sound = false;
    }
    if (!sound)
    {
        KV_ERR("Mixer Configuration Settings replaced by the default configuration");
        *this = Default();
        return false;
    }
    *this = read;
    return true;
}

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    settings.WriteToDevice(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings)
{
    // The result is dropped, so the caller cannot tell a stored configuration from the default one
    // that may have replaced it. Use ReadFromDevice where that matters.
    settings.ReadFromDevice(device);
    return device;
}
