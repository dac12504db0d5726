/*
 * Turns parameter messages into changes of the bus records and gains, and answers reads of the
 * same parameters. One table maps a method number to a family, a bus and a second index. A write
 * is decoded, checked for its payload, stored by a setter, repeated on ganged buses, sent to the
 * MIDI manager and then reported to other objects. The setters share mRecords: they store the
 * value, often in the right bus of a stereo pair too, and then rebuild the gains that depend on
 * it. Reads use the same decoder and turn the stored value back into its message form.
 */
#include "DedodUri/Core/cMixMixer.h"

#include "DedodUri/Core/cMixMixerSeams.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

// The parameter families, in method order.
enum cMixMixer::eParameter : int
{
    // The decoder returns a table row number that is cast to this type, so a new family goes in at
    // the same place here and in the table.
    eMixParamRawGain,
    eMixParamFader,
    eMixParamMute,
    eMixParamMainOn,
    eMixParamMainMonoOn,
    eMixParamImageControl1,
    eMixParamImageControl2,
    eMixParamLCRMode,
    eMixParamDivergence,
    eMixParamLFESend,
    eMixParamNonLFELevel,
    eMixParamAuxOn,
    eMixParamAuxPre,
    eMixParamAuxGain,
    eMixParamAuxPan,
    eMixParamMatrixOn,
    eMixParamMatrixPre,
    eMixParamMatrixGain,
    eMixParamMatrixPan,
    eMixParamPAFL,
    eMixParamDCAAssign,
    eMixParamMainPAFLLeft,
    eMixParamMainPAFLRight,
    eMixParamMutedByDCA,
    eMixParamWedge,
    eMixParamIEM,
    eMixParamAllAuxOn,
    eMixParamAllMatrixOn,
    eMixParamAllAuxPre,
    eMixParamAllMatrixPre,
    eMixParamOutputBalance,
};

namespace
{
// How a family's index splits into a bus and a second index.
enum eMixParamSplit : int
{
    eMixSplitBus,     // b
    eMixSplitSend,    // 64 s + d: bus s, index d
    eMixSplitRawGain, // 64 d + s: bus s, index d
    eMixSplitTen,     // 10 b + p (and 10 m + p): bus b, index p
    eMixSplitDCA,     // 64 k + b: bus b, index k
};

// One row covers the method numbers from mBase up to, but not including, mBase + mCount.
struct sMixParamFamily
{
    // First method number of the family.
    UWORD mBase;
    UWORD mCount;
    // Size that HandleParameter requires of a write before any setter reads it.
    int mPayload; // bytes
    eMixParamSplit mSplit;
};

// Indexed by eParameter.
constexpr sMixParamFamily cMixParamFamilies[] = {
    {cMixMixer::cRawGainBase, 4096, 2, eMixSplitRawGain}, {cMixMixer::cFaderBase, 64, 2, eMixSplitBus},
    {cMixMixer::cMuteBase, 64, 1, eMixSplitBus},          {cMixMixer::cMainOnBase, 64, 1, eMixSplitBus},
    {cMixMixer::cMainMonoOnBase, 64, 1, eMixSplitBus},    {cMixMixer::cImageControl1Base, 64, 2, eMixSplitBus},
    {cMixMixer::cImageControl2Base, 64, 2, eMixSplitBus}, {cMixMixer::cLCRModeBase, 64, 1, eMixSplitBus},
    {cMixMixer::cDivergenceBase, 64, 2, eMixSplitBus},    {cMixMixer::cLFESendBase, 64, 2, eMixSplitBus},
    {cMixMixer::cNonLFELevelBase, 64, 2, eMixSplitBus},   {cMixMixer::cAuxOnBase, 4096, 1, eMixSplitSend},
    {cMixMixer::cAuxPreBase, 4096, 1, eMixSplitSend},     {cMixMixer::cAuxGainBase, 4096, 2, eMixSplitSend},
    {cMixMixer::cAuxPanBase, 4096, 2, eMixSplitSend},     {cMixMixer::cMatrixOnBase, 4096, 1, eMixSplitSend},
    {cMixMixer::cMatrixPreBase, 4096, 1, eMixSplitSend},  {cMixMixer::cMatrixGainBase, 4096, 2, eMixSplitSend},
    {cMixMixer::cMatrixPanBase, 4096, 2, eMixSplitSend},  {cMixMixer::cPAFLBase, 640, 1, eMixSplitTen},
    {cMixMixer::cDCAAssignBase, 2048, 1, eMixSplitDCA},   {cMixMixer::cMainPAFLLeftBase, 60, 2, eMixSplitTen},
    {cMixMixer::cMainPAFLRightBase, 60, 2, eMixSplitTen}, {cMixMixer::cMutedByDCABase, 64, 1, eMixSplitBus},
    {cMixMixer::cWedgeBase, 64, 1, eMixSplitBus},         {cMixMixer::cIEMBase, 64, 1, eMixSplitBus},
    {cMixMixer::cAllAuxOnBase, 64, 1, eMixSplitBus},      {cMixMixer::cAllMatrixOnBase, 64, 1, eMixSplitBus},
    {cMixMixer::cAllAuxPreBase, 64, 1, eMixSplitBus},     {cMixMixer::cAllMatrixPreBase, 64, 1, eMixSplitBus},
    {cMixMixer::cOutputBalanceBase, 64, 2, eMixSplitBus},
};
constexpr int cMixParamFamilyCount = int(sizeof cMixParamFamilies / sizeof cMixParamFamilies[0]);
// Ties the end of the last family to the parameter count. It does not look at the ranges in
// between, so a changed base or count there needs a check by hand.
static_assert(cMixMixer::cOutputBalanceBase + 64 == PARAMETER_BASE + cMixMixer::cNumberOfParameters,
              "the families cover every parameter");

// The family of a method and its bus and index; false for a method that is not a parameter.
bool MixParamDecode(UWORD method, int& family, UBYTE& bus, UBYTE& index)
{
    for (int f = 0; f < cMixParamFamilyCount; ++f)
    {
        const sMixParamFamily& row = cMixParamFamilies[f];
        // The lower bound needs its own test because the difference is computed as a signed int: a
        // method below the base gives a negative offset, which would pass the count test.
        if (method < row.mBase || method - row.mBase >= row.mCount)
            continue;
        const int i = method - row.mBase;
        family = f;
        switch (row.mSplit)
        {
        case eMixSplitBus:
            bus = UBYTE(i);
            index = 0;
            break;
        case eMixSplitSend:
            // Offset 200 is bus 200 / 64 = 3 and index 200 % 64 = 8.
            bus = UBYTE(i / 64);
            index = UBYTE(i % 64);
            break;
        case eMixSplitRawGain:
            // The bus runs fastest here, so the same offset 200 is bus 8 and index 3.
            bus = UBYTE(i % 64);
            index = UBYTE(i / 64);
            break;
        case eMixSplitTen:
            // Offset 37 is bus 3 and index 7. The main PAFL families have 60 methods, which keeps
            // their bus, a main, within 0 to 5.
            bus = UBYTE(i / 10);
            index = UBYTE(i % 10);
            break;
        case eMixSplitDCA:
            // The index is the DCA group: offset 200 is bus 8 in group 3, and the count of 2048
            // keeps the group within 0 to 31.
            bus = UBYTE(i % 64);
            index = UBYTE(i / 64);
            break;
        }
        return true;
    }
    // The outputs are left untouched here, so a caller may use them only after a true result.
    return false;
}

// Inverse of MixParamDecode, used to find the method number of the same parameter on another bus.
// Both switches have to change together. A send family with bus 3 and index 8 gives base + 64 * 3
// + 8 = base + 200, which decodes to the same pair.
UWORD MixParamMethod(int family, UBYTE bus, UBYTE index)
{
    const sMixParamFamily& row = cMixParamFamilies[family];
    switch (row.mSplit)
    {
    case eMixSplitSend:
        return UWORD(row.mBase + 64 * bus + index);
    case eMixSplitRawGain:
        return UWORD(row.mBase + 64 * index + bus);
    case eMixSplitTen:
        return UWORD(row.mBase + 10 * bus + index);
    case eMixSplitDCA:
        return UWORD(row.mBase + 64 * index + bus);
    default:
        return UWORD(row.mBase + bus);
    }
}

// Moves a position from the low byte to the high byte, the form in which the records keep it: 0x80
// becomes 0x8000. The upper byte of the input is lost in the cast. AnswerValue reverses this with
// a shift to the right.
UWORD MixPositionWord(UWORD position)
{
    return UWORD(position << 8);
}

}

void cMixMixer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mRecords, message, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mRecords, message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The two set requests share SetStatus and differ only in the third argument.
        SetStatus(mRecords, message, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // The payload is checked first because the byte is read straight from the message buffer.
        if (RequirePayload(message, 1, "Mix Mixer tracking changes"))
            SetTrackingChanges(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    // Numbers below the parameter range that no case above handles belong to the base class.
    if (message.mMethod >= PARAMETER_BASE)
        HandleParameter(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cMixMixer::HandleParameter(cKVNetMessage& message)
{
    // Catches a missing or extra row, but not two rows in the wrong order.
    static_assert(cMixParamFamilyCount == eMixParamOutputBalance + 1, "one row per family");
    int family = 0;
    UBYTE bus = 0;
    UBYTE index = 0;
    // Raw gain and muted-by-DCA can be read through AnswerValue but not written, so a write to
    // them goes to the base class just like an unknown method.
    if (!MixParamDecode(message.mMethod, family, bus, index) || family == eMixParamRawGain ||
        family == eMixParamMutedByDCA)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The setters' reads and the MIDI feedback do not test the length themselves, so a message
    // that fails here must not get any further.
    if (!RequirePayload(message, cMixParamFamilies[family].mPayload, cName))
        return;
    cKVNetReader reader(message);
    // The addressed bus is stored first, then its gang. Reports for gang members therefore go out
    // before the received message is passed on. The MIDI feedback sent here covers the addressed
    // bus alone.
    ApplyParameter(eParameter(family), bus, index, reader);
    SpreadToGang(eParameter(family), bus, index, message);
    SendMIDIFeedback(eParameter(family), bus, index, message);
    InformOtherObjects(message);
}

// Takes one value from the reader in the width of the family and hands it to the setter.
// SpreadToGang calls it once per member, each time with a new reader, so that every bus reads the
// payload from its start.
void cMixMixer::ApplyParameter(eParameter family, UBYTE bus, UBYTE index, cKVNetReader& reader)
{
    // For the send families the bus is the source and the index is the destination bus.
    const UBYTE s = bus;
    const UBYTE d = index;
    switch (family)
    {
    case eMixParamFader:
        StoreFader(bus, UWORDToGain(reader.Word()));
        return;
    case eMixParamMute:
        SetMainMute(bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamMainOn:
        SetMainOnSwitch(bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamMainMonoOn:
        SetMainMonoOnSwitch(bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamImageControl1:
        // The raw position is passed on because this setter widens it itself, as SetDivergence
        // does. Widening it here as well would shift the value out: 0x80 would end up as 0.
        SetImageControl(1, bus, reader.Word());
        return;
    case eMixParamImageControl2:
        SetImageControl(2, bus, reader.Word());
        return;
    case eMixParamLCRMode:
        SetLCRMode(bus, eLCRMode(reader.Byte()));
        return;
    case eMixParamDivergence:
        SetDivergence(bus, reader.Word());
        return;
    case eMixParamLFESend:
        SetLFESend(bus, UWORDToGain(reader.Word()));
        return;
    case eMixParamNonLFELevel:
        SetNonLFELevel(bus, UWORDToGain(reader.Word()));
        return;
    case eMixParamAuxOn:
        SetAuxOnSwitch(s, d, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamAuxPre:
        SetAuxPreSwitch(s, d, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamAuxGain:
        SetAuxGain(s, d, UWORDToGain(reader.Word()));
        return;
    case eMixParamAuxPan:
        // The pan setters get the position already widened, unlike the image and divergence
        // setters.
        SetAuxPan(mRecords, s, d, MixPositionWord(reader.Word()), true);
        return;
    case eMixParamMatrixOn:
        SetMatrixOnSwitch(s, d, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamMatrixPre:
        SetMatrixPreSwitch(s, d, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamMatrixGain:
        SetMatrixGain(s, d, UWORDToGain(reader.Word()));
        return;
    case eMixParamMatrixPan:
        SetMatrixPan(mRecords, s, d, MixPositionWord(reader.Word()), true);
        return;
    case eMixParamPAFL:
        SetPAFLState(bus, index, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamDCAAssign:
        // The setter takes the group first, so index and bus change places.
        SetDCAGroupAssign(index, bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamMainPAFLLeft:
    case eMixParamMainPAFLRight:
        SetMainPAFLGain(family == eMixParamMainPAFLRight, bus, index, UWORDToGain(reader.Word()));
        return;
    case eMixParamWedge:
        SetWedgeMember(bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamIEM:
        SetIEMMember(bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamAllAuxOn:
    case eMixParamAllMatrixOn:
    case eMixParamAllAuxPre:
    case eMixParamAllMatrixPre:
        // The bus is a destination here, and the family tells the setter which of the four
        // switches to write.
        SetAllSwitches(family, bus, UBYTEToBool(reader.Byte()));
        return;
    case eMixParamOutputBalance:
        SetOutputBalance(bus, reader.Word());
        return;
    default:
        return;
    }
}

// Names the gang link that decides whether a family is spread. Families that reach the default,
// such as PAFL, wedge, IEM and output balance, stay on the addressed bus whatever the gang links.
bool cMixMixer::GangFlag(eParameter family, const sChannelGang& gang) const
{
    switch (family)
    {
    case eMixParamFader:
        return gang.IsLinked(sChannelGang::eLinkFader);
    case eMixParamMute:
        return gang.IsLinked(sChannelGang::eLinkMute);
    case eMixParamImageControl1:
    case eMixParamImageControl2:
    case eMixParamDivergence:
    case eMixParamAuxPan:
    case eMixParamMatrixPan:
        return gang.IsLinked(sChannelGang::eLinkPanAndImage);
    case eMixParamMainOn:
    case eMixParamMainMonoOn:
    case eMixParamLFESend:
    case eMixParamNonLFELevel:
    case eMixParamAuxOn:
    case eMixParamAuxPre:
    case eMixParamAuxGain:
    case eMixParamMatrixOn:
    case eMixParamMatrixPre:
    case eMixParamMatrixGain:
    case eMixParamDCAAssign:
        return gang.IsLinked(sChannelGang::eLinkRouting);
    default:
        return false;
    }
}

// Repeats a change on the other buses of the gang when the gang links this family. Members are set
// through ApplyParameter and not through HandleParameter, so a member does not spread the change
// again and the gang cannot loop.
void cMixMixer::SpreadToGang(eParameter family, UBYTE bus, UBYTE index, const cKVNetMessage& message)
{
    if (!mGanging || !mGanging->IsMixInGang(bus))
        return;
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetMixGangNumber(bus));
    if (!gang || !GangFlag(family, *gang))
        return;
    for (UBYTE member : gang->mMembers)
    {
        if (member == sChannelGang::cEmptyMember)
            continue;
        // A gang stores channel numbers within its strip type, so each one is turned into a mix
        // number before it can index the records.
        const UBYTE memberBus = mConfiguration.GetNumberOfMixChannel(eChannelStripType(gang->mStripType), member);
        // A channel may have no mix in the present configuration, and the addressed bus has
        // already been stored.
        if (memberBus == sMixerConfigurationSettings::cNoMix || memberBus >= cNumberOfMixes || memberBus == bus)
            continue;
        cKVNetReader reader(message);
        ApplyParameter(family, memberBus, index, reader);
        // The member's report carries the received payload as it came.
        mOutMessage = message;
        // The report needs the member's own method number: an aux gain at base + 200 (bus 3, index
        // 8) becomes base + 64 * 5 + 8 = base + 328 for member bus 5.
        mOutMessage.mMethod = MixParamMethod(family, memberBus, index);
        // The copy still holds the received message's routing. Clearing it and setting the source
        // makes this a report from the mixer itself.
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mSource = GetHandle();
        InformOtherObjects(mOutMessage);
    }
}

// Sends the received payload, not the stored value, so gains go out as the same word that came in.
// The direct buffer reads rely on the payload check in HandleParameter.
void cMixMixer::SendMIDIFeedback(eParameter family, UBYTE bus, UBYTE index, const cKVNetMessage& message)
{
    if (!mMIDIManager)
        return;
    switch (family)
    {
    case eMixParamFader:
        mMIDIManager->SendMixMainGain(bus, message.GetDataBufferUWORD(0));
        break;
    case eMixParamMute:
        mMIDIManager->SendMixMute(bus, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    case eMixParamMainOn:
        mMIDIManager->SendMixMainOn(bus, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    case eMixParamAuxGain:
    case eMixParamMatrixGain:
        // Aux and matrix sends share this call, and the index is the destination bus in both
        // cases.
        mMIDIManager->SendMixSendGain(bus, index, message.GetDataBufferUWORD(0));
        break;
    case eMixParamDCAAssign:
        mMIDIManager->SendMixDCAGroupAssign(bus, index, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        break;
    }
}

// ---- Stores ----

void cMixMixer::StoreFader(UBYTE bus, GAIN gain)
{
    // The same value leaves the bus alone (no recompute, no coefficient).
    if (gain == mRecords[bus].mMainGain.mCurrent)
        return;
    SetMainGain(bus, gain);
}

// Sets the gain of a bus and, if it is the left of a stereo pair, of its right neighbour as well.
// Both records are written and flagged before any gain is rebuilt, so the calculations do not see
// a pair with one old side.
void cMixMixer::SetMainGain(UBYTE b, GAIN gain)
{
    // A left bus in the last place has no neighbour and is handled alone. For a left bus 4 the
    // loop runs over 4 and 5, for a mono bus 4 over 4 only.
    const bool partner = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMainGain.Set(gain);
        Flag(UBYTE(i), cFlagLevels);
    }
    SetMixGain(b);
    if (partner)
        SetMixGain(UBYTE(b + 1));
    SetThisMixsGains(b);
}

// With track false the mute is stored and the gains are rebuilt, but the change is not flagged.
// The parameter route passes true.
void cMixMixer::StoreMute(UBYTE b, bool mute, bool track)
{
    const bool partner = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMute = mute;
        if (track)
            Flag(UBYTE(i), cFlagMute);
    }
    SetMixGain(b);
    if (partner)
        SetMixGain(UBYTE(b + 1));
    SetThisMixsGains(b);
}

void cMixMixer::SetMainMute(UBYTE b, bool mute)
{
    StoreMute(b, mute, true);
}

void cMixMixer::StoreMainOn(UBYTE b, bool on, bool track)
{
    // The parameter copies into a stereo group's right bus only; the MIDI
    // manager into any pair's, and writes both outputs.
    const bool partner = (track ? IsStereoGroupLeft(b) : mRecords[b].IsStereoLeft()) && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMainOn = on;
        if (track)
            Flag(UBYTE(i), cFlagRouting);
    }
    // The tracked route skips this step and goes straight to the gains of the bus.
    if (!track)
    {
        SetMixGain(b);
        if (partner)
            SetMixGain(UBYTE(b + 1));
    }
    SetThisMixsGains(b);
}

void cMixMixer::SetMainOnSwitch(UBYTE b, bool on)
{
    StoreMainOn(b, on, true);
}

void cMixMixer::SetMainMonoOnSwitch(UBYTE b, bool on)
{
    // As with the tracked main-on switch, only a stereo group copies to its right bus. Other pairs
    // keep a mono switch of their own on each side.
    const bool partner = IsStereoGroupLeft(b) && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMainMonoOn = on;
        Flag(UBYTE(i), cFlagRouting);
    }
    SetThisMixsGains(b);
}

void cMixMixer::SetImageControl(int control, UBYTE b, UWORD position)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        // Control 1 selects the first image control, and any other number the second.
        sPanXFade& pan = control == 1 ? mRecords[i].mImageControl1 : mRecords[i].mImageControl2;
        pan.Set(MixPositionWord(position));
        Flag(UBYTE(i), cFlagImage);
    }
    // The image gains are worked out from the records, so this follows the loop, and it comes
    // before the bus gains are rebuilt. One call covers the pair, told by the stereo flag.
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

void cMixMixer::SetLCRMode(UBYTE b, eLCRMode mode)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mLCRMode = mode;
        Flag(UBYTE(i), cFlagRouting);
    }
    // No position has moved, but the image gains are rebuilt for the new mode before the bus
    // gains.
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

void cMixMixer::SetDivergence(UBYTE b, UWORD position)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        // Kept in the same high-byte form as the pans: 0x40 is stored as 0x4000.
        mRecords[i].mDivergence = MixPositionWord(position);
        Flag(UBYTE(i), cFlagImage);
    }
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

void cMixMixer::SetLFESend(UBYTE b, GAIN gain)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mLFESend = gain;
        Flag(UBYTE(i), cFlagLevels);
    }
    // Unlike the divergence and the non-LFE level, the LFE send needs no rebuild of the image
    // gains.
    SetThisMixsGains(b);
}

void cMixMixer::SetNonLFELevel(UBYTE b, GAIN gain)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mNonLFELevel = gain;
        Flag(UBYTE(i), cFlagLevels);
    }
    // The level only enters the 5.1 gains; in the other modes the image
    // gains must not be rebuilt as if the mains were surround.
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

// Writes one of four switches: matrix chooses between aux and matrix sends, pre between the pre
// and the on switch. Stereo sources and stereo destinations multiply, so up to four entries
// change. With source pair 2/3 and stereo aux 10/11, sources 2 and 3 each get entries 10 and 11.
void cMixMixer::StoreSendSwitch(bool matrix, bool pre, UBYTE s, UBYTE d, bool on)
{
    const eMixType type = mRecords[d].mMixType;
    // The destination is a pair only if its left bus is of the kind being written. An aux write
    // whose index points at a stereo matrix bus changes that one entry.
    const bool pairDestination =
        d + 1 < cNumberOfMixes &&
        (matrix ? type == eMixStereoMatrixLeft : type == eMixStereoAuxLeft || type == eMixStereoFXSendLeft);
    // Matrix sends have their own rule for which sources are paired.
    const bool partner = matrix ? HasMatrixPartner(mRecords, s) : mRecords[s].IsStereoLeft() && s + 1 < cNumberOfMixes;
    // The flag is a base number plus the destination. The pre switch shares its flag with the
    // send's gain, and a destination pair is flagged under its left bus.
    const int flag = matrix ? (pre ? cFlagMatrixLevel : cFlagMatrixOn) + d : (pre ? cFlagAuxLevel : cFlagAuxOn) + d;
    for (int i = s; i <= s + (partner ? 1 : 0); ++i)
    {
        sMixAttributes& record = mRecords[i];
        bool* switches = matrix ? (pre ? record.mMatrixPre : record.mMatrixOn) : (pre ? record.mAuxPre : record.mAuxOn);
        switches[d] = on;
        if (pairDestination)
            switches[d + 1] = on;
        Flag(UBYTE(i), flag);
    }
    SetThisMixsGains(s);
}

// Follows the same pairing rules as StoreSendSwitch, so a send's gain and its switches stay alike
// across a stereo source and destination. A change to the rules belongs in both.
void cMixMixer::StoreSendGain(bool matrix, UBYTE s, UBYTE d, GAIN gain)
{
    const eMixType type = mRecords[d].mMixType;
    const bool pairDestination =
        d + 1 < cNumberOfMixes &&
        (matrix ? type == eMixStereoMatrixLeft : type == eMixStereoAuxLeft || type == eMixStereoFXSendLeft);
    const bool partner = matrix ? HasMatrixPartner(mRecords, s) : mRecords[s].IsStereoLeft() && s + 1 < cNumberOfMixes;
    for (int i = s; i <= s + (partner ? 1 : 0); ++i)
    {
        sGainXFade* levels = matrix ? mRecords[i].mMatrixGain : mRecords[i].mAuxGain;
        levels[d].Set(gain);
        if (pairDestination)
            levels[d + 1].Set(gain);
        Flag(UBYTE(i), (matrix ? cFlagMatrixLevel : cFlagAuxLevel) + d);
    }
    SetThisMixsGains(s);
}

void cMixMixer::SetAuxOnSwitch(UBYTE s, UBYTE d, bool on)
{
    StoreSendSwitch(false, false, s, d, on);
}

void cMixMixer::SetAuxPreSwitch(UBYTE s, UBYTE d, bool pre)
{
    StoreSendSwitch(false, true, s, d, pre);
}

void cMixMixer::SetAuxGain(UBYTE s, UBYTE d, GAIN gain)
{
    StoreSendGain(false, s, d, gain);
}

void cMixMixer::SetMatrixOnSwitch(UBYTE s, UBYTE d, bool on)
{
    StoreSendSwitch(true, false, s, d, on);
}

void cMixMixer::SetMatrixPreSwitch(UBYTE s, UBYTE d, bool pre)
{
    StoreSendSwitch(true, true, s, d, pre);
}

void cMixMixer::SetMatrixGain(UBYTE s, UBYTE d, GAIN gain)
{
    StoreSendGain(true, s, d, gain);
}

// Membership is only stored and flagged here. No gain is rebuilt, unlike in the setters above.
void cMixMixer::SetWedgeMember(UBYTE b, bool on)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mWedgeMember = on;
        Flag(UBYTE(i), cFlagMonitor);
    }
}

void cMixMixer::SetIEMMember(UBYTE b, bool on)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mIEMMember = on;
        Flag(UBYTE(i), cFlagMonitor);
    }
}

// One balance yields two gains that live in different records: the left gain in bus b and the
// right gain in bus b + 1. The position itself is kept in bus b only. Both buses then need their
// gains rebuilt.
void cMixMixer::SetOutputBalance(UBYTE b, UWORD word)
{
    sMixAttributes& record = mRecords[b];
    // Only the low byte is kept, without the shift used for positions: 0x0140 is stored as 0x40.
    record.mOutputBalance = UBYTE(word);
    GAIN left = record.mOutputBalanceGainL;
    // The last bus has no neighbour to read from, so a zero stands in for the right gain.
    GAIN right = b + 1 < cNumberOfMixes ? mRecords[b + 1].mOutputBalanceGainR : GAIN(0);
    mPanLookup.GetBalanceGains(left, right, record.mOutputBalance);
    record.mOutputBalanceGainL = left;
    SetMixGain(b);
    SetThisMixsGains(b);
    if (b + 1 >= cNumberOfMixes)
    {
        // The last bus has no right partner: what lies past the records is
        // the storage's end guard, and writing it would reset every record
        // at the next start.
        KV_ERR("%s - output balance of bus %d has no right bus", cName, b);
        return;
    }
    mRecords[b + 1].mOutputBalanceGainR = right;
    SetMixGain(UBYTE(b + 1));
    SetThisMixsGains(UBYTE(b + 1));
}

void cMixMixer::SetMainPAFLGain(bool right, UBYTE m, UBYTE p, GAIN gain)
{
    // The decoder lets through mains 0 to 5 and PAFL buses 0 to 9, so both are checked against the
    // table sizes before the write.
    if (m >= cNumberOfMains || p >= cNumberOfPAFLBuses)
        return;
    (right ? mMainPAFLRightGain : mMainPAFLLeftGain)[m][p] = gain;
    // A gain for a main or PAFL bus outside the present configuration is kept in the table, but
    // there is no route to update.
    if (m >= GetNumberOfMainBuses() || p >= mConfiguration.mNumberOfPAFLs)
        return;
    const int source = mFirstMain + m;
    // Each PAFL bus takes two mixes, left then right. If the first were mix 40, the right side of
    // PAFL 2 would be 40 + 2 * 2 + 1 = 45.
    const int destination = mFirstPAFL + 2 * p + (right ? 1 : 0);
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return;
    SetSourceGains(UBYTE(source), UBYTE(destination), CalculateTotalMainGain(UBYTE(source)));
}

// Sets one switch of destination d on all the sources that can feed it, and reports each change as
// if the single parameter had been written.
void cMixMixer::SetAllSwitches(eParameter family, UBYTE d, bool on)
{
    const bool matrix = family == eMixParamAllMatrixOn || family == eMixParamAllMatrixPre;
    const bool pre = family == eMixParamAllAuxPre || family == eMixParamAllMatrixPre;
    // Matrix sends take sources up to the first matrix, aux sends only up to the first mono aux.
    const UBYTE end = matrix ? mFirstMatrix : mFirstMonoAux;
    const UWORD base = matrix ? (pre ? cMatrixPreBase : cMatrixOnBase) : (pre ? cAuxPreBase : cAuxOnBase);
    for (UBYTE s = 0; s < end && s < cNumberOfMixes; ++s)
    {
        const sMixAttributes& record = mRecords[s];
        const bool current =
            matrix ? (pre ? record.mMatrixPre[d] : record.mMatrixOn[d]) : (pre ? record.mAuxPre[d] : record.mAuxOn[d]);
        // Sources that already match cause no work and no report. When a left source is changed,
        // StoreSendSwitch sets its right partner too, so the loop then finds the partner matching
        // and reports the left one only.
        if (current == on)
            continue;
        StoreSendSwitch(matrix, pre, s, d, on);
        // Uses the decoder's send layout: source 3 and destination 8 give base + 200.
        InformSubscribersUBYTE(UWORD(base + 64 * s + d), BoolToUBYTE(on));
    }
}

// ---- Reading values ----

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A method that AnswerValue does not answer is left to the base class.
    if (!AnswerValue(connectionId, handle, destinationMethod, sourceMethod))
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Sends the present value of one parameter to the asking object, in the form a write would use. It
// returns true only when something was sent, and the caller relies on that to avoid a second
// answer.
bool cMixMixer::AnswerValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD method)
{
    int family = 0;
    UBYTE b = 0;
    UBYTE i = 0;
    if (!MixParamDecode(method, family, b, i))
        return false;
    const sMixAttributes& record = mRecords[b];
    const auto byte = [&](bool value) { SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(value)); };
    const auto gain = [&](GAIN value) { SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(value)); };
    // Brings a stored position back to its message form: 0x8000 is sent as 0x80.
    const auto position = [&](UWORD word) { SendUWORD(connectionId, handle, destinationMethod, UWORD(word >> 8)); };
    switch (family)
    {
    case eMixParamRawGain:
        // Raw gains lie outside the records in a table indexed by bus first, although their method
        // numbers run through the buses fastest. The decoder has already put the two in order.
        gain(mRawGain[b][i]);
        return true;
    case eMixParamFader:
        gain(record.mMainGain.mCurrent);
        return true;
    case eMixParamMute:
        byte(record.mMute);
        return true;
    case eMixParamMainOn:
        byte(record.mMainOn);
        return true;
    case eMixParamMainMonoOn:
        byte(record.mMainMonoOn);
        return true;
    case eMixParamImageControl1:
        position(record.mImageControl1.mCurrent);
        return true;
    case eMixParamImageControl2:
        position(record.mImageControl2.mCurrent);
        return true;
    case eMixParamLCRMode:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(record.mLCRMode));
        return true;
    case eMixParamDivergence:
        position(record.mDivergence);
        return true;
    case eMixParamLFESend:
        gain(record.mLFESend);
        return true;
    case eMixParamNonLFELevel:
        gain(record.mNonLFELevel);
        return true;
    case eMixParamAuxOn:
        byte(record.mAuxOn[i]);
        return true;
    case eMixParamAuxPre:
        byte(record.mAuxPre[i]);
        return true;
    case eMixParamAuxGain:
        gain(record.mAuxGain[i].mCurrent);
        return true;
    case eMixParamAuxPan:
        position(record.mAuxPan[i].mCurrent);
        return true;
    case eMixParamMatrixOn:
        byte(record.mMatrixOn[i]);
        return true;
    case eMixParamMatrixPre:
        byte(record.mMatrixPre[i]);
        return true;
    case eMixParamMatrixGain:
        gain(record.mMatrixGain[i].mCurrent);
        return true;
    case eMixParamMatrixPan:
        position(record.mMatrixPan[i].mCurrent);
        return true;
    case eMixParamPAFL:
        byte(record.mPAFL[i]);
        return true;
    case eMixParamDCAAssign:
        byte(record.mDCAGroupAssign[i]);
        return true;
    case eMixParamMutedByDCA:
        // Worked out at the time of the request and not read from a field of the record.
        byte(IsChannelMutedByDCA(b));
        return true;
    case eMixParamWedge:
        byte(record.mWedgeMember);
        return true;
    case eMixParamIEM:
        byte(record.mIEMMember);
        return true;
    case eMixParamOutputBalance:
        // The balance is stored without a shift, so it must not go through the position helper,
        // which would turn it into 0.
        SendUWORD(connectionId, handle, destinationMethod, record.mOutputBalance);
        return true;
    default:
        // The main PAFL gains and the four all-send switches decode but have no case here, so a
        // request for them goes on to the base class.
        return false;
    }
}
