/*
 * Moves a channel's mix assignments in and out of a flat byte layout, and sets them to defaults.
 * EntrypointMessage receives get, set and reset requests; a get returns the bytes that GetStatus
 * builds, while set and reset run only for the local manager and end with a surface refresh.
 * GetStatusLength, the Get...Status writers and the Set...Status readers describe the same layouts
 * by hand, so a change to one needs the same change in the others. The layouts carry no counts or
 * markers: their length and order follow from the logical input list and from the strips present
 * at the time of the call. SetInputConfigurationSettings rebuilds that list, which changes the
 * group, aux and FX send layouts.
 */
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

namespace MixAssignmentsCopyPasteReset
{
constexpr int cNumberOfMixIndices = 64;
// Five bytes: version, destination type, destination number, copied type, copied number. The
// status body follows without its own three-byte prefix.
constexpr int cSetHeaderLength = 5;
constexpr UWORD cZeroDB = 0x8000;
constexpr UWORD cFullDivergence = 74;

bool IsAuxOrFXSendType(UBYTE auxType)
{
    // The range test depends on the enumeration keeping the aux and FX send types next to each
    // other.
    return auxType >= eChannelStripMonoAux && auxType <= eChannelStripStereoFXSend;
}

// The channel-type groups whose members take each other's mix assignments.
int CompatibilityGroup(int type)
{
    // Each group with a copyable type has a single layout shared by its members, so a mono group's
    // status can be read straight into a stereo group. Aux and FX send strips share a layout too,
    // yet stay in separate groups and do not mix.
    switch (type)
    {
    case eChannelStripInput:
    case eChannelStripFXReturn:
        return 1;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        return 2;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
        return 3;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return 4;
    case eChannelStripMain:
        return 5;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return 6;
    case eChannelStripDCA:
        return 7;
    default:
        // Zero means no group. AreCompatibleChannelTypes rejects it explicitly, otherwise two
        // ungrouped types would match each other.
        return 0;
    }
}
} // namespace MixAssignmentsCopyPasteReset

using namespace MixAssignmentsCopyPasteReset;

// Appends the fields of a status.
class cMixAssignmentsCopyPasteResetManager::cStatusWriter
{
public:
    void Byte(UBYTE value) { mBytes.push_back(value); }
    void Switch(bool on) { mBytes.push_back(BoolToUBYTE(on)); }
    void Word(UWORD value)
    {
        // High byte first, so 0x8000 is stored as 0x80, 0x00. The reader's Word must use the same
        // order.
        mBytes.push_back(UBYTE(value >> 8));
        mBytes.push_back(UBYTE(value & 0xFF));
    }
    void Send(bool on, UWORD level, UWORD pan)
    {
        // One switch and two words make five bytes per send, which is the factor 5 in
        // GetStatusLength.
        Switch(on);
        Word(level);
        Word(pan);
    }
    std::vector<UBYTE>& Bytes() { return mBytes; }

private:
    std::vector<UBYTE> mBytes;
};

// Reads the fields of a status from a message whose length was checked
// against the layout before the first read.
class cMixAssignmentsCopyPasteResetManager::cStatusReader : public cKVNetReader
{
public:
    using cKVNetReader::cKVNetReader;
    // Counterpart of the writer's Switch; both go through the library's bool and byte conversions.
    bool Switch() { return UBYTEToBool(Byte()); }
};

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(
    iCopyPasteResetChannels* channels, const iCopyPasteResetSystem* system,
    const sInputConfigurationSettings& configuration)
    : cNetObject(cObjectName, 0, false, false)
    , mChannels(channels)
    , mSystem(system)
{
    // Until this runs the list claims 128 inputs that are all number 0, so it has to be filled
    // before a status is built.
    SetInputConfigurationSettings(configuration);
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager()
{
    // Done here, while this class's members still exist; by the time the base destructor runs they
    // are gone.
    Unregister();
}

void cMixAssignmentsCopyPasteResetManager::SetInputConfigurationSettings(
    const sInputConfigurationSettings& configuration)
{
    // Lists the first channel of each stereo pair and both channels of each mono pair. With pair 0
    // stereo and pair 1 mono the list starts 0, 2, 3.
    mLogicalInputs.fill(0);
    int channel = 0;
    int count = 0;
    while (channel < cNumberOfInputs)
    {
        mLogicalInputs[count++] = UBYTE(channel);
        // A stereo pair is left in one step from its even channel, so an odd channel is reached
        // only in a mono pair. At least one channel is consumed per entry, which keeps count
        // within the 128 entries of the array.
        channel += configuration.mPairIsStereo[channel / 2] ? 2 : 1;
    }
    mNumberOfLogicalInputs = count;
}

bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(int type)
{
    // Types accepted here need a layout in GetStatusLength and a branch in both GetStatus and
    // SetStatus, whose default branches treat whatever is left as an aux or FX send.
    return (type >= eChannelStripInput && type <= eChannelStripStereoFXSend) ||
           (type >= eChannelStripMonoMatrix && type <= eChannelStripDCA);
}

bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(int type)
{
    // Reaches further than the copy range, up to main and to stereo IEM, because ResetStatus has
    // defaults for types that have no status layout.
    return (type >= eChannelStripInput && type <= eChannelStripMain) ||
           (type >= eChannelStripMonoMatrix && type <= eChannelStripStereoIEM);
}

bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(int copiedType, int destinationType)
{
    // Either type outside 0 to eChannelStripMIDI is refused before the groups are compared. The
    // copied type comes straight from a message byte.
    if (copiedType < 0 || destinationType < 0 || copiedType > eChannelStripMIDI || destinationType > eChannelStripMIDI)
        return false;
    const int group = CompatibilityGroup(copiedType);
    return group != 0 && group == CompatibilityGroup(destinationType);
}

UBYTE cMixAssignmentsCopyPasteResetManager::MainMixMode() const
{
    // Without a system the mode is eMainMixNone, and a paste to an input then applies only the
    // main assign and the pan.
    return mSystem ? UBYTE(mSystem->GetMixerConfiguration().mMainMixMode) : UBYTE(eMainMixNone);
}

void cMixAssignmentsCopyPasteResetManager::RefrechSurface()
{
    // Called once after a complete paste or reset rather than per setter. With no channels there
    // is nothing to refresh.
    if (mChannels)
        mChannels->RefreshSurface();
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::Collect(eChannelStripType type,
                                                                                            int count) const
{
    tStrips strips;
    if (!mChannels)
        return strips;
    // Numbers without a strip are skipped, so a position in the result is not a channel number:
    // with strips 0 and 3 present, strip 3 is at index 1. Ascending order matters, since statuses
    // are written and read in the order of these lists.
    for (int number = 0; number < count; ++number)
        if (iCopyPasteResetStrip* strip = mChannels->GetChannel(type, UBYTE(number)))
            strips.push_back(strip);
    return strips;
}

namespace MixAssignmentsCopyPasteReset
{
using tStripList = std::vector<iCopyPasteResetStrip*>;
// Keeps the order of the lists and of the strips within each. Only pointers are copied; the strips
// still belong to the channels object.
tStripList Joined(std::initializer_list<tStripList> lists)
{
    tStripList joined;
    for (const tStripList& list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}
} // namespace MixAssignmentsCopyPasteReset

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllInputChannelStrips() const
{
    return Collect(eChannelStripInput, cNumberOfInputs);
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllFXReturnChannelStrips() const
{
    // Sixteen strips are looked up here, while group and aux layouts address 32 FX return indices.
    // ResetAuxChannel maps two of those indices to one FX unit.
    return Collect(eChannelStripFXReturn, 16);
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllGroupChannelStrips() const
{
    // Mono strips come before stereo ones. Aux, FX send and matrix lists follow the same pattern,
    // and that order becomes the byte order of the statuses built from them.
    return Joined({Collect(eChannelStripMonoGroup, 64), Collect(eChannelStripStereoGroup, 64)});
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllAuxChannelStrips() const
{
    return Joined({Collect(eChannelStripMonoAux, 64), Collect(eChannelStripStereoAux, 64)});
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllFXSendChannelStrips() const
{
    return Joined({Collect(eChannelStripMonoFXSend, 16), Collect(eChannelStripStereoFXSend, 16)});
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllMainChannelStrips() const
{
    return Collect(eChannelStripMain, 6);
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllMatrixChannelStrips() const
{
    return Joined({Collect(eChannelStripMonoMatrix, 64), Collect(eChannelStripStereoMatrix, 32)});
}

cMixAssignmentsCopyPasteResetManager::tStrips cMixAssignmentsCopyPasteResetManager::GetAllAudioChannelStrips() const
{
    // This order is the member order of a DCA status, one byte per strip. DCA strips are not in
    // it, so a DCA is never a member of another here.
    return Joined({GetAllInputChannelStrips(), GetAllFXReturnChannelStrips(), GetAllGroupChannelStrips(),
                   GetAllAuxChannelStrips(), GetAllFXSendChannelStrips(), GetAllMainChannelStrips(),
                   GetAllMatrixChannelStrips()});
}

int cMixAssignmentsCopyPasteResetManager::GetStatusLength(int type) const
{
    // Lengths include the three-byte prefix. SetStatus relies on them to reject a short payload,
    // so they must cover what the matching reader consumes.
    switch (type)
    {
    case eChannelStripInput:
    case eChannelStripFXReturn:
        // Fixed whatever the number of sends. The full case of 64 sends takes 3 + 64 + 320 + 13 +
        // 24 = 424 bytes: prefix, group switches, sends, main fields and DCAs.
        return cInputStatusLength;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        // One switch per source. With 128 mono inputs this is 3 + 128 + 32 = 163.
        return 3 + mNumberOfLogicalInputs + cNumberOfFXReturns;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        // With 128 logical inputs, 32 FX returns and 8 group strips this is 3 + 5 * 168 = 843.
        // Adding or removing a group strip changes the length.
        return 3 + 5 * (mNumberOfLogicalInputs + cNumberOfFXReturns + int(GetAllGroupChannelStrips().size()));
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        // FX sends are not counted, because they are not among the senders that the matrix methods
        // walk. With 8 groups, 16 auxes and 1 main this is 3 + 5 * 25 = 128.
        return 3 + 5 * int(GetAllGroupChannelStrips().size() + GetAllAuxChannelStrips().size() +
                           GetAllMainChannelStrips().size());
    case eChannelStripDCA:
        return 3 + int(GetAllAudioChannelStrips().size());
    default:
        return 0;
    }
}

// ---- get status ----

void cMixAssignmentsCopyPasteResetManager::GetInputChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const
{
    // Group switches are written for all 64 indices, whether or not a group exists there, so the
    // sends start at a fixed offset.
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
        out.Switch(strip.GetGroupAssign(UBYTE(mix)));
    // Only indices that are an aux or FX send take space, and no index is stored with them. The
    // fields after the sends therefore move with the number of sends, and the reader has to find
    // the same number.
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
        if (IsAuxOrFXSendType(strip.GetAuxType(UBYTE(mix))))
            out.Send(strip.GetAuxAssign(UBYTE(mix)), strip.GetAuxGain(UBYTE(mix)), strip.GetAuxPan(UBYTE(mix)));
    // The main fields are written in every main mix mode, 13 bytes in all, so the layout does not
    // depend on the mode. SetInputChannelStatus decides which of them apply.
    out.Switch(strip.GetMainAssign());
    out.Switch(strip.GetMainMonoAssign());
    out.Word(strip.GetImageControl1());
    out.Word(strip.GetImageControl2());
    out.Byte(strip.GetLCRMode());
    out.Word(strip.GetDivergence());
    out.Word(strip.GetLFESend());
    out.Word(strip.GetNonLFELevel());
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        out.Switch(strip.GetDCAAssign(UBYTE(dca)));
    // Pads with zeros after the DCA switches. With 16 sends the content ends at 3 + 64 + 80 + 13 +
    // 24 = 184 and the remaining 240 bytes are filler.
    out.Bytes().resize(cInputStatusLength, 0);
}

void cMixAssignmentsCopyPasteResetManager::GetGroupChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const
{
    // Inputs are addressed by the channel number from the logical list, not by the loop index, so
    // a stereo pair contributes one switch through its first channel.
    for (int input = 0; input < mNumberOfLogicalInputs; ++input)
        out.Switch(strip.GetInputAssign(mLogicalInputs[input]));
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
        out.Switch(strip.GetFXReturnAssign(UBYTE(fxReturn)));
}

void cMixAssignmentsCopyPasteResetManager::GetAuxChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const
{
    // Sources follow in the order inputs, FX returns, groups. The values are read from the aux
    // strip itself, with the source given as an argument.
    for (int index = 0; index < mNumberOfLogicalInputs; ++index)
    {
        const UBYTE input = mLogicalInputs[index];
        out.Send(strip.GetInputAuxAssign(input), strip.GetInputAuxGain(input), strip.GetInputAuxPan(input));
    }
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
        out.Send(strip.GetFXReturnAuxAssign(UBYTE(fxReturn)), strip.GetFXReturnAuxGain(UBYTE(fxReturn)),
                 strip.GetFXReturnAuxPan(UBYTE(fxReturn)));
    for (iCopyPasteResetStrip* group : GetAllGroupChannelStrips())
    {
        // Groups are addressed by processing channel number, which need not equal their position
        // in the list.
        const UBYTE processing = group->GetProcessingChannelNumber();
        out.Send(strip.GetGroupAuxAssign(processing), strip.GetGroupAuxGain(processing),
                 strip.GetGroupAuxPan(processing));
    }
}

void cMixAssignmentsCopyPasteResetManager::GetMatrixChannelStatus(iCopyPasteResetStrip& strip, cStatusWriter& out) const
{
    const UBYTE matrix = strip.GetProcessingChannelNumber();
    // Takes the type from the request that GetStatus stored just before calling, so this method
    // depends on that order.
    const bool mono = mLastRequest.mType == eChannelStripMonoMatrix;
    // A matrix's sends are held by the sending strips, so each sender is asked for its values
    // towards this matrix. For a mono matrix the fixed pan cSendPan is written in place of the
    // sender's own, and a paste from mono to stereo then sets that pan.
    for (iCopyPasteResetStrip* sender :
         Joined({GetAllGroupChannelStrips(), GetAllAuxChannelStrips(), GetAllMainChannelStrips()}))
        out.Send(sender->GetMatrixAssign(matrix), sender->GetMatrixGain(matrix),
                 mono ? cSendPan : sender->GetMatrixPan(matrix));
}

void cMixAssignmentsCopyPasteResetManager::GetDCAChannelStatus(UBYTE dca, cStatusWriter& out) const
{
    for (iCopyPasteResetStrip* strip : GetAllAudioChannelStrips())
        out.Switch(strip->GetDCAAssign(dca));
}

std::vector<UBYTE> cMixAssignmentsCopyPasteResetManager::GetStatus(eChannelStripType type, UBYTE number)
{
    // Stored before any check, so it also holds requests that are refused. GetMatrixChannelStatus
    // reads it.
    mLastRequest = sChannelStripKey(type, number);
    if (!CanCopyPasteChannelType(type))
    {
        KV_ERR("Cannot Copy mix assignments for channel type %d", int(type));
        return {};
    }
    // The strip must exist for a DCA too, although its status is gathered from the member strips
    // by number alone.
    iCopyPasteResetStrip* strip = mChannels ? mChannels->GetChannel(type, number) : nullptr;
    if (!strip)
    {
        KV_ERR("No strip for mix assignments of channel type %d number %d", int(type), number);
        return {};
    }
    cStatusWriter out;
    // These three bytes are the prefix that GetStatusPrefixLength counts. Thanks to them a
    // successful status is never empty, so an empty result can stand for failure.
    out.Byte(cStatusVersion);
    out.Byte(UBYTE(type));
    out.Byte(number);
    switch (type)
    {
    case eChannelStripInput:
    case eChannelStripFXReturn:
        GetInputChannelStatus(*strip, out);
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        GetGroupChannelStatus(*strip, out);
        break;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        GetMatrixChannelStatus(*strip, out);
        break;
    case eChannelStripDCA:
        GetDCAChannelStatus(number, out);
        break;
    default:
        GetAuxChannelStatus(*strip, out);
        break;
    }
    // Bytes returns a reference to the writer's member, so without the move the vector would be
    // copied.
    return std::move(out.Bytes());
}

// ---- set status ----

void cMixAssignmentsCopyPasteResetManager::SetInputChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in)
{
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
        strip.SetGroupAssign(in.Switch(), UBYTE(mix));
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
    {
        // The destination's own aux types decide how many sends are read. At most 64 are, which
        // stays within the fixed input length that SetStatus has already checked.
        if (!IsAuxOrFXSendType(strip.GetAuxType(UBYTE(mix))))
            continue;
        // A send is on for any non-zero byte.
        strip.SetAuxAssign(in.Byte() != 0, UBYTE(mix));
        strip.SetAuxGain(in.Word(), UBYTE(mix));
        strip.SetAuxPan(in.Word(), UBYTE(mix));
    }
    // All main fields are read before the mode is looked at. Reading them only where they apply
    // would leave the position short and turn main bytes into DCA switches.
    const bool mainAssign = in.Switch();
    const bool mainMonoAssign = in.Switch();
    const UWORD imageControl1 = in.Word();
    const UWORD imageControl2 = in.Word();
    const UBYTE lcrMode = in.Byte();
    const UWORD divergence = in.Word();
    const UWORD lfeSend = in.Word();
    const UWORD nonLFELevel = in.Word();
    strip.SetMainAssign(mainAssign);
    const UBYTE mode = MainMixMode();
    // LRM applies the mono assign and the pan, 5.1 surround applies the pan and the surround
    // fields, and other modes apply the pan alone. Values that do not apply are dropped, leaving
    // the strip's present settings.
    if (mode == eMainMixLRM)
    {
        strip.SetMainMonoAssign(mainMonoAssign);
        strip.SetMainPan(imageControl1);
    }
    else
    {
        strip.SetMainPan(imageControl1);
        if (mode == eMainMix51Surround)
        {
            strip.SetImageControl2(imageControl2);
            strip.SetMainLCRMode(lcrMode);
            strip.SetMainDivergence(divergence);
            strip.SetMainLFESend(lfeSend);
            strip.SetMainNonLFELevel(nonLFELevel);
        }
    }
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        strip.SetDCAAssign(in.Switch(), UBYTE(dca));
}

void cMixAssignmentsCopyPasteResetManager::SetGroupChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in)
{
    for (int input = 0; input < mNumberOfLogicalInputs; ++input)
        strip.SetInputAssign(in.Switch(), mLogicalInputs[input]);
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
        strip.SetFXReturnAssign(in.Switch(), UBYTE(fxReturn));
}

void cMixAssignmentsCopyPasteResetManager::SetAuxChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in)
{
    for (int index = 0; index < mNumberOfLogicalInputs; ++index)
    {
        const UBYTE input = mLogicalInputs[index];
        // One read per statement keeps the bytes in layout order: switch, gain, pan.
        strip.SetInputAuxAssign(in.Switch(), input);
        strip.SetInputAuxGain(in.Word(), input);
        strip.SetInputAuxPan(in.Word(), input);
    }
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
    {
        strip.SetFXReturnAuxAssign(in.Switch(), UBYTE(fxReturn));
        strip.SetFXReturnAuxGain(in.Word(), UBYTE(fxReturn));
        strip.SetFXReturnAuxPan(in.Word(), UBYTE(fxReturn));
    }
    for (iCopyPasteResetStrip* group : GetAllGroupChannelStrips())
    {
        const UBYTE processing = group->GetProcessingChannelNumber();
        strip.SetGroupAuxAssign(in.Switch(), processing);
        strip.SetGroupAuxGain(in.Word(), processing);
        strip.SetGroupAuxPan(in.Word(), processing);
    }
}

void cMixAssignmentsCopyPasteResetManager::SetMatrixChannelStatus(iCopyPasteResetStrip& strip, cStatusReader& in)
{
    const UBYTE matrix = strip.GetProcessingChannelNumber();
    // The senders must be walked in the order used by GetMatrixChannelStatus, as the status does
    // not name them. The setters act on the senders; the matrix strip only supplies its processing
    // number.
    for (iCopyPasteResetStrip* sender :
         Joined({GetAllGroupChannelStrips(), GetAllAuxChannelStrips(), GetAllMainChannelStrips()}))
    {
        sender->SetMatrixAssign(in.Switch(), matrix);
        sender->SetMatrixGain(in.Word(), matrix);
        sender->SetMatrixPan(in.Word(), matrix);
    }
}

void cMixAssignmentsCopyPasteResetManager::SetDCAChannelStatus(UBYTE dca, cStatusReader& in)
{
    // Every audio strip is written, so members that are off in the copied DCA are also removed
    // from the destination.
    for (iCopyPasteResetStrip* strip : GetAllAudioChannelStrips())
        strip->SetDCAAssign(in.Switch(), dca);
}

bool cMixAssignmentsCopyPasteResetManager::SetStatus(const cKVNetMessage& message)
{
    // The header alone is required first, because the full length is not known until the
    // destination type has been read.
    if (!RequirePayload(message, cSetHeaderLength, "Mix assignments set status"))
        return false;
    cStatusReader in(message);
    if (in.Byte() != cStatusVersion)
    {
        KV_ERR("Version number mismatch");
        return false;
    }
    const auto destinationType = eChannelStripType(in.Byte());
    const UBYTE destinationNumber = in.Byte();
    const int copiedType = in.Byte();
    if (!CanCopyPasteChannelType(destinationType))
    {
        KV_ERR("Cannot Paste mix assignments for channel type %d", int(destinationType));
        return false;
    }
    // The layout is chosen by destination type alone, so this check is what keeps, say, a group's
    // switches from being read as an aux's sends.
    if (!AreCompatibleChannelTypes(copiedType, destinationType))
    {
        KV_ERR("Mix assignments for channel type %d are not compatible with channel type %d", int(destinationType),
               copiedType);
        return false;
    }
    iCopyPasteResetStrip* strip = mChannels ? mChannels->GetChannel(destinationType, destinationNumber) : nullptr;
    if (!strip)
    {
        KV_ERR("No strip for mix assignments of channel type %d number %d", int(destinationType), destinationNumber);
        return false;
    }
    // The whole layout of the destination is checked before any setter runs,
    // so a short status changes nothing rather than half a channel.
    const int needed = cSetHeaderLength + GetStatusLength(destinationType) - GetStatusPrefixLength();
    if (!RequirePayload(message, needed, "Mix assignments status"))
        return false;
    // Four header bytes have been read, so this steps over the fifth, the copied number, which
    // plays no part in the paste.
    in.Skip(cSetHeaderLength - in.Offset());
    switch (destinationType)
    {
    case eChannelStripInput:
    case eChannelStripFXReturn:
        SetInputChannelStatus(*strip, in);
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        SetGroupChannelStatus(*strip, in);
        break;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        SetMatrixChannelStatus(*strip, in);
        break;
    case eChannelStripDCA:
        SetDCAChannelStatus(destinationNumber, in);
        break;
    // Aux and FX send types end up here; CanCopyPasteChannelType has already turned away types
    // without a layout.
    default:
        SetAuxChannelStatus(*strip, in);
        break;
    }
    RefrechSurface();
    return true;
}

// ---- reset status ----

namespace MixAssignmentsCopyPasteReset
{
// The surround image of a channel at its defaults (main mix mode 5).
void ResetSurroundFields(iCopyPasteResetStrip& strip, UBYTE lcrMode)
{
    strip.SetImageControl2(0);
    // Callers pass 0 for stereo inputs and FX returns and 1 for mono inputs.
    strip.SetMainLCRMode(lcrMode);
    strip.SetMainDivergence(cFullDivergence);
    strip.SetMainLFESend(0);
    strip.SetMainNonLFELevel(cZeroDB);
}
} // namespace MixAssignmentsCopyPasteReset

void cMixAssignmentsCopyPasteResetManager::ResetMainRouting(iCopyPasteResetStrip& strip, UBYTE lcrMode)
{
    const UBYTE mode = MainMixMode();
    // Both main assigns are switched on for modes from LR to 5.1 surround and off for a mode
    // outside that range. Gain and pan are reset either way.
    const bool routed = mode >= eMainMixLR && mode <= eMainMix51Surround;
    strip.SetMainAssign(routed);
    strip.SetMainMonoAssign(routed);
    strip.SetMainGain(0);
    strip.SetMainPan(cSendPan);
    if (mode == eMainMix51Surround)
        ResetSurroundFields(strip, lcrMode);
}

void cMixAssignmentsCopyPasteResetManager::ResetInputChannel(iCopyPasteResetStrip& strip)
{
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
    {
        strip.SetGroupAssign(false, UBYTE(mix));
        // Group assigns are cleared at every index, but send values are touched only where an aux
        // or FX send exists. Those sends come out on, with gain 0 and pan cSendPan.
        if (!IsAuxOrFXSendType(strip.GetAuxType(UBYTE(mix))))
            continue;
        strip.SetAuxAssign(true, UBYTE(mix));
        strip.SetAuxGain(0, UBYTE(mix));
        strip.SetAuxPan(cSendPan, UBYTE(mix));
    }
    ResetMainRouting(strip, strip.IsStereo() ? 0 : 1);
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        strip.SetDCAAssign(false, UBYTE(dca));
}

void cMixAssignmentsCopyPasteResetManager::ResetFXReturnChannel(iCopyPasteResetStrip& strip, UBYTE fxReturn)
{
    // FX units in mix-index order: a mono FX send is one unit, a stereo FX
    // send pair one unit.
    int unit = -1;
    bool pairOpen = false;
    for (int mix = 0; mix < cNumberOfMixIndices; ++mix)
    {
        const UBYTE auxType = strip.GetAuxType(UBYTE(mix));
        strip.SetGroupAssign(false, UBYTE(mix));
        // A stereo FX send takes two neighbouring indices, and only the first starts a new unit.
        // Types mono, stereo, stereo, mono give units 0, 1, 1, 2.
        if (auxType == eChannelStripMonoFXSend || (auxType == eChannelStripStereoFXSend && !pairOpen))
            ++unit;
        // Set by the first half of a stereo pair and cleared by the second, so two stereo pairs in
        // a row count as two units. An index of another type clears it as well.
        pairOpen = auxType == eChannelStripStereoFXSend && !pairOpen;
        if (!IsAuxOrFXSendType(auxType))
            continue;
        // The type test is needed because unit keeps its value on later aux indices, which would
        // otherwise count as part of the FX unit before them.
        const bool ownUnit =
            (auxType == eChannelStripMonoFXSend || auxType == eChannelStripStereoFXSend) && unit == fxReturn;
        // Every send goes on except those into the FX unit this return belongs to, so the return
        // does not feed its own unit. In the example above, return 1 has the sends at indices 1
        // and 2 off.
        strip.SetAuxAssign(!ownUnit, UBYTE(mix));
        strip.SetAuxGain(0, UBYTE(mix));
        strip.SetAuxPan(cSendPan, UBYTE(mix));
    }
    ResetMainRouting(strip, 0);
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        strip.SetDCAAssign(false, UBYTE(dca));
}

void cMixAssignmentsCopyPasteResetManager::ResetGroupChannel(iCopyPasteResetStrip& strip)
{
    // A reset group has no sources, whereas a reset aux gets all of its sources switched on.
    for (int input = 0; input < mNumberOfLogicalInputs; ++input)
        strip.SetInputAssign(false, mLogicalInputs[input]);
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
        strip.SetFXReturnAssign(false, UBYTE(fxReturn));
}

void cMixAssignmentsCopyPasteResetManager::ResetAuxChannel(iCopyPasteResetStrip& strip, int ownFXUnit)
{
    for (int index = 0; index < mNumberOfLogicalInputs; ++index)
    {
        const UBYTE input = mLogicalInputs[index];
        strip.SetInputAuxAssign(true, input);
        strip.SetInputAuxGain(0, input);
        strip.SetInputAuxPan(cSendPan, input);
    }
    for (int fxReturn = 0; fxReturn < cNumberOfFXReturns; ++fxReturn)
    {
        // Two FX return indices belong to one unit: for unit 2, indices 4 and 5 are switched off
        // and the others on. An aux passes -1, which no index matches, so all 32 go on.
        strip.SetFXReturnAuxAssign(fxReturn / 2 != ownFXUnit, UBYTE(fxReturn));
        strip.SetFXReturnAuxGain(0, UBYTE(fxReturn));
        strip.SetFXReturnAuxPan(cSendPan, UBYTE(fxReturn));
    }
    for (iCopyPasteResetStrip* group : GetAllGroupChannelStrips())
    {
        const UBYTE processing = group->GetProcessingChannelNumber();
        strip.SetGroupAuxAssign(true, processing);
        strip.SetGroupAuxGain(0, processing);
        strip.SetGroupAuxPan(cSendPan, processing);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMainChannel(UBYTE mainNumber)
{
    const UBYTE mode = MainMixMode();
    // Only the assign that serves this main is switched on; the other keeps its state, so
    // resetting one main does not route strips to another. Gain, pan and, in 5.1 surround, the
    // surround fields are reset whichever assign is used.
    auto routeToMain = [&](iCopyPasteResetStrip& strip, UBYTE lcrMode) {
        if (strip.UsingMainMonoAssign(mainNumber))
            strip.SetMainMonoAssign(true);
        else
            strip.SetMainAssign(true);
        strip.SetMainGain(0);
        strip.SetMainPan(cSendPan);
        if (mode == eMainMix51Surround)
            ResetSurroundFields(strip, lcrMode);
    };
    for (iCopyPasteResetStrip* input : GetAllInputChannelStrips())
        routeToMain(*input, input->IsStereo() ? 0 : 1);
    for (iCopyPasteResetStrip* fxReturn : GetAllFXReturnChannelStrips())
        routeToMain(*fxReturn, 0);
    // Groups are taken off this main while inputs and FX returns are put on it. Their gain and pan
    // are left alone.
    for (iCopyPasteResetStrip* group : GetAllGroupChannelStrips())
    {
        if (group->UsingMainMonoAssign(mainNumber))
            group->SetMainMonoAssign(false);
        else
            group->SetMainAssign(false);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMatrixChannel(iCopyPasteResetStrip& strip)
{
    const UBYTE matrix = strip.GetProcessingChannelNumber();
    // As with the status, the values sit in the senders. The pan is set for mono and stereo
    // matrices alike.
    for (iCopyPasteResetStrip* sender :
         Joined({GetAllGroupChannelStrips(), GetAllAuxChannelStrips(), GetAllMainChannelStrips()}))
    {
        sender->SetMatrixAssign(true, matrix);
        sender->SetMatrixGain(0, matrix);
        sender->SetMatrixPan(cSendPan, matrix);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetDCAChannel(UBYTE dca)
{
    for (iCopyPasteResetStrip* strip : GetAllAudioChannelStrips())
        strip->SetDCAAssign(false, dca);
}

void cMixAssignmentsCopyPasteResetManager::ResetWedgeChannel()
{
    // Wedge and IEM assigns have no channel number, so a reset of one such channel clears the
    // assign on all audio strips.
    for (iCopyPasteResetStrip* strip : GetAllAudioChannelStrips())
        strip->SetWedgeAssign(false);
}

void cMixAssignmentsCopyPasteResetManager::ResetIEMChannel()
{
    for (iCopyPasteResetStrip* strip : GetAllAudioChannelStrips())
        strip->SetIEMAssign(false);
}

bool cMixAssignmentsCopyPasteResetManager::ResetStatus(eChannelStripType type, UBYTE number)
{
    if (!CanResetChannelType(type))
    {
        KV_ERR("Cannot Reset mix assignments for channel type %d", int(type));
        return false;
    }
    // Looked up even for types whose reset uses only the number or nothing at all, so a reset of
    // an absent channel is refused before anything changes.
    iCopyPasteResetStrip* strip = mChannels ? mChannels->GetChannel(type, number) : nullptr;
    if (!strip)
    {
        KV_ERR("No strip for mix assignments of channel type %d number %d", int(type), number);
        return false;
    }
    switch (type)
    {
    case eChannelStripInput:
        ResetInputChannel(*strip);
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        ResetGroupChannel(*strip);
        break;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
        // An aux has no FX unit of its own, so no FX return is left out.
        ResetAuxChannel(*strip, -1);
        break;
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        ResetAuxChannel(*strip, strip->GetFXChannelNumber());
        break;
    case eChannelStripMain:
        ResetMainChannel(number);
        break;
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        ResetMatrixChannel(*strip);
        break;
    case eChannelStripFXReturn:
        ResetFXReturnChannel(*strip, number);
        break;
    case eChannelStripDCA:
        ResetDCAChannel(number);
        break;
    case eChannelStripMonoWedge:
        ResetWedgeChannel();
        break;
    // Takes the types that CanResetChannelType admits and no case names. A type added to that
    // range needs its own case, or it clears the IEM assigns.
    default:
        ResetIEMChannel();
        break;
    }
    RefrechSurface();
    return true;
}

// ---- messages ----

bool cMixAssignmentsCopyPasteResetManager::IsFromLocalManager(const cKVNetMessage& message) const
{
    // The sender must be on the local connection and hold the handle registered under cSenderName.
    // Without a registry router the handle cannot be looked up and the message is refused.
    const bool local = message.mConnectionId == KVNet::cLocalConnection && gRegistryRouter &&
                       gRegistryRouter->LookupHandle(cSenderName) == message.mSource;
    if (!local)
        cYKBoxIdentificationBase::RefuseSender(message, GetName(), "method " + std::to_string(message.mMethod),
                                               "not the copy, paste and reset manager");
    return local;
}

void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
    {
        // Reading is open to other senders too, since a get changes no assignments; the sender
        // check applies to set and reset.
        if (!RequirePayload(message, 2, "Mix assignments get status"))
        {
            ReplyFail(message);
            return;
        }
        cKVNetReader in(message);
        // Type and number are read in separate statements, because C++ does not fix the order in
        // which two reads in one argument list would run.
        const auto type = eChannelStripType(in.Byte());
        const std::vector<UBYTE> status = GetStatus(type, in.Byte());
        if (status.empty())
        {
            ReplyFail(message);
            return;
        }
        // The size fits the 16-bit length: the largest layout is an aux with 128 inputs, 32 FX
        // returns and 128 groups, 3 + 5 * 288 = 1443 bytes.
        PrepareReply(message, UWORD(status.size()));
        for (std::size_t index = 0; index < status.size(); ++index)
            mOutMessage.SetDataBufferUBYTE(int(index), status[index]);
        SyscallSendMessage(mOutMessage);
        return;
    }
    case M_ALL_SET_CURRENT_STORE:
        // The result is dropped because this method has no reply; a refused paste shows up only in
        // the trace.
        if (IsFromLocalManager(message))
            SetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // The sender is checked before the payload, so a message from elsewhere is refused as such
        // whatever its length.
        if (IsFromLocalManager(message) && RequirePayload(message, 2, "Mix assignments reset status"))
        {
            cKVNetReader in(message);
            const auto type = eChannelStripType(in.Byte());
            ResetStatus(type, in.Byte());
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
