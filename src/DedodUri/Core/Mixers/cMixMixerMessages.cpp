/*
 * Takes the network messages of the mix mixer and answers requests for its values. Store methods
 * are handled directly; a parameter is decoded into family, bus and index, applied, spread to the
 * gang, sent to MIDI and reported, in that order. The setters follow one pattern: write the record
 * and that of a stereo partner, flag the change, refresh gains derived from it, then let
 * SetThisMixsGains send the result. AnswerValue is the reading side and converts stored values
 * back to the form in which they arrive.
 */
#include "DedodUri/Core/Mixers/cMixMixer.h"

#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

namespace
{
// Plain position to stored form, with the position in the high byte and 0 in the low one: 0x7F
// becomes 0x7F00. Only the low byte of the argument survives, so 0x0123 becomes 0x2300.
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
        SetStatus(mRecords, message, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // The payload length is checked before byte 0 is read; a message that is too short changes
        // nothing.
        if (RequirePayload(message, 1, "Mix Mixer tracking changes"))
            SetTrackingChanges(UBYTEToBool(message.GetDataBufferUBYTE(0), GetName(), "tracking changes"));
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    // Numbers below PARAMETER_BASE that match no case above belong to the base class.
    if (message.mMethod >= PARAMETER_BASE)
        HandleParameter(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cMixMixer::HandleParameter(cKVNetMessage& message)
{
    const auto decoded = ParameterFamily::Decode<MixMixerProtocol::eFamily>(message.mMethod);
    const eParameter family = decoded.mAddress.mFamily;
    // Raw gains and the muted-by-DCA state are results of the mixer's own calculation. They can be
    // read through AnswerValue but not set, so a write is left to the base class like an unknown
    // number.
    if (!decoded || family == MixMixerProtocol::eRawGain || family == MixMixerProtocol::eMutedByDCA)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // This one check covers the later steps as well: ApplyParameter, the gang copies and the MIDI
    // feedback all read the payload without testing its length.
    if (!RequirePayload(message, ParameterFamily::PayloadSize(family), cName))
        return;
    const UBYTE bus = decoded.mAddress.mBus;
    const UBYTE index = decoded.mAddress.mIndex;
    cKVNetReader reader(message);
    // Applied before anything is reported. The received message stays unchanged throughout,
    // because each of the later steps reads or forwards the same payload.
    ApplyParameter(family, bus, index, reader);
    SpreadToGang(family, bus, index, message);
    SendMIDIFeedback(family, bus, index, message);
    InformOtherObjects(message);
}

// Stores one value, for the addressed bus and again for each gang member. StoreFader and others
// index the records without a range check, so bus and index must be in range on arrival. Reading
// moves the reader on, so each call needs a fresh one.
void cMixMixer::ApplyParameter(eParameter family, UBYTE bus, UBYTE index, cKVNetReader& reader)
{
    const UBYTE s = bus;
    const UBYTE d = index;
    // A switch byte other than 0 or 1 is traced with this object and the switch.
    const auto on = [this, &reader](const char* parameter) { return UBYTEToBool(reader.Byte(), GetName(), parameter); };
    switch (family)
    {
    case MixMixerProtocol::eFader:
        StoreFader(bus, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eMute:
        SetMainMute(bus, on("mute"));
        return;
    case MixMixerProtocol::eMainOn:
        SetMainOnSwitch(bus, on("main on"));
        return;
    case MixMixerProtocol::eMainMonoOn:
        SetMainMonoOnSwitch(bus, on("main mono on"));
        return;
    case MixMixerProtocol::eImageControl1:
        // Image controls and divergence go in as plain positions, since their setters do the
        // shift. The aux and matrix pans below are shifted here, because SetAuxPan and
        // SetMatrixPan expect the stored form. Mixing the two up would shift twice or not at all.
        SetImageControl(1, bus, reader.Word());
        return;
    case MixMixerProtocol::eImageControl2:
        SetImageControl(2, bus, reader.Word());
        return;
    case MixMixerProtocol::eLCRModeSetting:
        SetLCRMode(bus, eLCRMode(reader.Byte()));
        return;
    case MixMixerProtocol::eDivergence:
        SetDivergence(bus, reader.Word());
        return;
    case MixMixerProtocol::eLFESend:
        SetLFESend(bus, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eNonLFELevel:
        SetNonLFELevel(bus, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eAuxOn:
        SetAuxOnSwitch(s, d, on("aux on"));
        return;
    case MixMixerProtocol::eAuxPre:
        SetAuxPreSwitch(s, d, on("aux pre"));
        return;
    case MixMixerProtocol::eAuxGain:
        SetAuxGain(s, d, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eAuxPan:
        SetAuxPan(mRecords, s, d, MixPositionWord(reader.Word()), true);
        return;
    case MixMixerProtocol::eMatrixOn:
        SetMatrixOnSwitch(s, d, on("matrix on"));
        return;
    case MixMixerProtocol::eMatrixPre:
        SetMatrixPreSwitch(s, d, on("matrix pre"));
        return;
    case MixMixerProtocol::eMatrixGain:
        SetMatrixGain(s, d, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eMatrixPan:
        SetMatrixPan(mRecords, s, d, MixPositionWord(reader.Word()), true);
        return;
    case MixMixerProtocol::ePAFL:
        SetPAFLState(bus, index, on("PAFL"));
        return;
    case MixMixerProtocol::eDCAAssign:
        // The index is the DCA, and SetDCAGroupAssign takes it before the bus.
        SetDCAGroupAssign(index, bus, on("DCA assign"));
        return;
    case MixMixerProtocol::eMainPAFLLeft:
    case MixMixerProtocol::eMainPAFLRight:
        // Here the bus is the number of a main, counted from 0, and not a mix bus; the index is
        // the PAFL pair.
        SetMainPAFLGain(family == MixMixerProtocol::eMainPAFLRight, bus, index, UWORDToGain(reader.Word()));
        return;
    case MixMixerProtocol::eWedge:
        SetWedgeMember(bus, on("wedge"));
        return;
    case MixMixerProtocol::eIEM:
        SetIEMMember(bus, on("IEM"));
        return;
    case MixMixerProtocol::eAllAuxOn:
    case MixMixerProtocol::eAllMatrixOn:
    case MixMixerProtocol::eAllAuxPre:
    case MixMixerProtocol::eAllMatrixPre:
        // For these four families the bus is the destination whose switches are set in all its
        // sources.
        SetAllSwitches(family, bus, on("all switches"));
        return;
    case MixMixerProtocol::eOutputBalance:
        SetOutputBalance(bus, reader.Word());
        return;
    default:
        return;
    }
}

// Maps a parameter to the gang link that governs it. Families without a case, such as LCR mode,
// PAFL, wedge, IEM and output balance, are never spread.
bool cMixMixer::GangFlag(eParameter family, const sChannelGang& gang) const
{
    switch (family)
    {
    case MixMixerProtocol::eFader:
        return gang.IsLinked(sChannelGang::eLinkFader);
    case MixMixerProtocol::eMute:
        return gang.IsLinked(sChannelGang::eLinkMute);
    case MixMixerProtocol::eImageControl1:
    case MixMixerProtocol::eImageControl2:
    case MixMixerProtocol::eDivergence:
    case MixMixerProtocol::eAuxPan:
    case MixMixerProtocol::eMatrixPan:
        return gang.IsLinked(sChannelGang::eLinkPanAndImage);
    case MixMixerProtocol::eMainOn:
    case MixMixerProtocol::eMainMonoOn:
    case MixMixerProtocol::eLFESend:
    case MixMixerProtocol::eNonLFELevel:
    case MixMixerProtocol::eAuxOn:
    case MixMixerProtocol::eAuxPre:
    case MixMixerProtocol::eAuxGain:
    case MixMixerProtocol::eMatrixOn:
    case MixMixerProtocol::eMatrixPre:
    case MixMixerProtocol::eMatrixGain:
    case MixMixerProtocol::eDCAAssign:
        return gang.IsLinked(sChannelGang::eLinkRouting);
    default:
        return false;
    }
}

// Repeats a received change on the other members of the bus's gang. It calls ApplyParameter and
// not HandleParameter, so a member's change does not spread again and sends no MIDI feedback.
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
        // Gang members are strip numbers within one strip type and have to be turned into mix
        // buses before they can index the records.
        const UBYTE memberBus = mConfiguration.GetNumberOfMixChannel(eChannelStripType(gang->mStripType), member);
        // The addressed bus is itself a member and has already been set, so it is skipped along
        // with strips that have no mix bus.
        if (memberBus == sMixerConfigurationSettings::cNoMix || memberBus >= cNumberOfMixes || memberBus == bus)
            continue;
        // A new reader for each member, because the previous one has already moved past the value.
        cKVNetReader reader(message);
        ApplyParameter(family, memberBus, index, reader);
        // The member's report carries the received payload as it came.
        mOutMessage = message;
        // The copied message still carries the number of the addressed bus; it is renumbered so
        // that subscribers see the change on the member.
        mOutMessage.mMethod = ParameterFamily::Method(family, memberBus, index);
        // Connection, destination and source of the original sender are replaced, so the report
        // goes out as this object's own.
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mSource = GetHandle();
        InformOtherObjects(mOutMessage);
    }
}

void cMixMixer::SendMIDIFeedback(eParameter family, UBYTE bus, UBYTE index, const cKVNetMessage& message)
{
    // A bad switch byte was traced as it was applied; read as on here too.
    if (!mMIDIManager)
        return;
    switch (family)
    {
    case MixMixerProtocol::eFader:
        mMIDIManager->SendMixMainGain(bus, message.GetDataBufferUWORD(0));
        break;
    case MixMixerProtocol::eMute:
        mMIDIManager->SendMixMute(bus, message.GetDataBufferUBYTE(0) != 0);
        break;
    case MixMixerProtocol::eMainOn:
        mMIDIManager->SendMixMainOn(bus, message.GetDataBufferUBYTE(0) != 0);
        break;
    case MixMixerProtocol::eAuxGain:
    case MixMixerProtocol::eMatrixGain:
        // Aux and matrix levels share one MIDI call; the destination index tells them apart.
        mMIDIManager->SendMixSendGain(bus, index, message.GetDataBufferUWORD(0));
        break;
    case MixMixerProtocol::eDCAAssign:
        mMIDIManager->SendMixDCAGroupAssign(bus, index, message.GetDataBufferUBYTE(0) != 0);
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

// Writes the gain without comparing it, so callers that want to skip equal values go through
// StoreFader.
void cMixMixer::SetMainGain(UBYTE b, GAIN gain)
{
    // Only a left bus takes its partner along. With a stereo pair on 4 and 5, a call for 4 writes
    // both records, and a call for 5 writes 5 alone.
    const bool partner = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMainGain.Set(gain);
        Flag(UBYTE(i), cFlagLevels);
    }
    // Each half needs its own output write because their balance gains differ, while the single
    // SetThisMixsGains below covers the sends of both.
    SetMixGain(b);
    if (partner)
        SetMixGain(UBYTE(b + 1));
    SetThisMixsGains(b);
}

// Track is false for changes from MIDI, which are then not flagged. The records are written first,
// since both gain calculations read the mute from them.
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
    // The main switch has no part in the output gain, so the tracked path only refreshes the
    // sends.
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

// The right half follows for stereo groups only, the one kind of pair whose feed to the mains
// depends on this switch.
void cMixMixer::SetMainMonoOnSwitch(UBYTE b, bool on)
{
    const bool partner = IsStereoGroupLeft(b) && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (partner ? 1 : 0); ++i)
    {
        mRecords[i].mMainMonoOn = on;
        Flag(UBYTE(i), cFlagRouting);
    }
    SetThisMixsGains(b);
}

// Control 1 selects the first image control and any other value the second. The position is plain
// and is shifted here.
void cMixMixer::SetImageControl(int control, UBYTE b, UWORD position)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        sPanXFade& pan = control == 1 ? mRecords[i].mImageControl1 : mRecords[i].mImageControl2;
        pan.Set(MixPositionWord(position));
        Flag(UBYTE(i), cFlagImage);
    }
    // Must come before SetThisMixsGains, which reads the image gains from the record and would
    // otherwise send the old ones.
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

// The mode changes how the position is split over the mains, so the image gains are rebuilt as for
// a move. The change itself is flagged as routing.
void cMixMixer::SetLCRMode(UBYTE b, eLCRMode mode)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mLCRMode = mode;
        Flag(UBYTE(i), cFlagRouting);
    }
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

void cMixMixer::SetDivergence(UBYTE b, UWORD position)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mDivergence = MixPositionWord(position);
        Flag(UBYTE(i), cFlagImage);
    }
    SetImageControlGains(mRecords, b, stereo);
    SetThisMixsGains(b);
}

// No image gains to rebuild: CalculateSendGain adds the LFE send directly, so refreshing the sends
// is enough.
void cMixMixer::SetLFESend(UBYTE b, GAIN gain)
{
    const bool stereo = mRecords[b].IsStereoLeft() && b + 1 < cNumberOfMixes;
    for (int i = b; i <= b + (stereo ? 1 : 0); ++i)
    {
        mRecords[i].mLFESend = gain;
        Flag(UBYTE(i), cFlagLevels);
    }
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

// Common store of the on and pre switches of aux and matrix sends. It writes up to four cells: a
// stereo group on 8 and 9 into a stereo aux on 20 and 21 sets [8][20], [8][21], [9][20] and
// [9][21].
void cMixMixer::StoreSendSwitch(bool matrix, bool pre, UBYTE s, UBYTE d, bool on)
{
    const eMixType type = mRecords[d].mMixType;
    // The pair is completed only from its left bus. Addressing the right bus of a destination
    // changes that bus alone.
    const bool pairDestination =
        d + 1 < cNumberOfMixes &&
        (matrix ? type == eMixStereoMatrixLeft : type == eMixStereoAuxLeft || type == eMixStereoFXSendLeft);
    const bool partner = matrix ? HasMatrixPartner(mRecords, s) : mRecords[s].IsStereoLeft() && s + 1 < cNumberOfMixes;
    // There is one flag per destination, so d is added to the base. The pre switch shares the flag
    // of the level, and the on switch has its own.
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
    // Called once, after both halves are stored, because it calculates the right half from its own
    // record.
    SetThisMixsGains(s);
}

// Send levels follow the same pair rules as the switches in StoreSendSwitch. Equal values are not
// skipped here; SetRawGain later drops the gains that did not change.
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

// Membership is only recorded and flagged. It enters no gain calculation here, so nothing is
// recalculated.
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

// Sets the balance of a stereo output from its left bus b. The left gain is kept in the record of
// b and the right one in b + 1, the places where SetMixGain looks for them.
void cMixMixer::SetOutputBalance(UBYTE b, UWORD word)
{
    sMixAttributes& record = mRecords[b];
    // Only the low byte is kept: 0x0140 is stored as 0x40.
    record.mOutputBalance = UBYTE(word);
    GAIN left = record.mOutputBalanceGainL;
    // The 0 is a placeholder for the lookup when there is no right bus; it is never stored.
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

// Level of one main in one side of a PAFL pair, used while that pair is in default main mode. The
// value is kept even for mains and pairs outside the present configuration, which send nothing.
void cMixMixer::SetMainPAFLGain(bool right, UBYTE m, UBYTE p, GAIN gain)
{
    if (m >= cNumberOfMains || p >= cNumberOfPAFLBuses)
        return;
    (right ? mMainPAFLRightGain : mMainPAFLLeftGain)[m][p] = gain;
    if (m >= GetNumberOfMainBuses() || p >= mConfiguration.mNumberOfPAFLs)
        return;
    const int source = mFirstMain + m;
    // Left and right buses alternate: with mFirstPAFL at 60, the right side of pair 1 is 60 + 2 +
    // 1 = 63.
    const int destination = mFirstPAFL + 2 * p + (right ? 1 : 0);
    if (source >= cNumberOfMixes || destination >= cNumberOfMixes)
        return;
    // Whether the new level is heard is left to CalculatePAFLGain, so this call is right even
    // while the pair carries something else.
    SetSourceGains(UBYTE(source), UBYTE(destination), CalculateTotalMainGain(UBYTE(source)));
}

// Sets one switch for destination d in its possible sources: the buses below the first matrix for
// a matrix, or below the first mono aux otherwise.
void cMixMixer::SetAllSwitches(eParameter family, UBYTE d, bool on)
{
    const bool matrix = family == MixMixerProtocol::eAllMatrixOn || family == MixMixerProtocol::eAllMatrixPre;
    const bool pre = family == MixMixerProtocol::eAllAuxPre || family == MixMixerProtocol::eAllMatrixPre;
    const UBYTE end = matrix ? mFirstMatrix : mFirstMonoAux;
    const UWORD base = matrix ? (pre ? cMatrixPreBase : cMatrixOnBase) : (pre ? cAuxPreBase : cAuxOnBase);
    for (UBYTE s = 0; s < end && s < cNumberOfMixes; ++s)
    {
        const sMixAttributes& record = mRecords[s];
        const bool current =
            matrix ? (pre ? record.mMatrixPre[d] : record.mMatrixOn[d]) : (pre ? record.mAuxPre[d] : record.mAuxOn[d]);
        // Sources already in the wanted state cost no recalculation and no report. A right half
        // that was set along with its left bus a step earlier is also passed over here, so the
        // report for the left one stands for the pair.
        if (current == on)
            continue;
        StoreSendSwitch(matrix, pre, s, d, on);
        InformSubscribersUBYTE(UWORD(base + 64 * s + d), BoolToUBYTE(on));
    }
}

// ---- Reading values ----

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // AnswerValue sends the reply itself. A false means the method is none of its values, and the
    // base class gets the request.
    if (!AnswerValue(connectionId, handle, destinationMethod, sourceMethod))
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Returns true once a value has been sent. All replies use the form in which the parameter is
// received, so a value that was read can be written back.
bool cMixMixer::AnswerValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD method)
{
    const auto decoded = ParameterFamily::Decode<MixMixerProtocol::eFamily>(method);
    if (!decoded)
        return false;
    const UBYTE b = decoded.mAddress.mBus;
    const UBYTE i = decoded.mAddress.mIndex;
    const sMixAttributes& record = mRecords[b];
    const auto byte = [&](bool value) { SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(value)); };
    const auto gain = [&](GAIN value) { SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(value)); };
    // Undoes MixPositionWord: 0x7F00 goes out as 0x7F. A low byte left by a fade is cut off.
    const auto position = [&](UWORD word) { SendUWORD(connectionId, handle, destinationMethod, UWORD(word >> 8)); };
    switch (decoded.mAddress.mFamily)
    {
    case MixMixerProtocol::eRawGain:
        // For a raw gain the bus is the source and the index the destination.
        gain(mRawGain[b][i]);
        return true;
    case MixMixerProtocol::eFader:
        gain(record.mMainGain.mCurrent);
        return true;
    case MixMixerProtocol::eMute:
        byte(record.mMute);
        return true;
    case MixMixerProtocol::eMainOn:
        byte(record.mMainOn);
        return true;
    case MixMixerProtocol::eMainMonoOn:
        byte(record.mMainMonoOn);
        return true;
    case MixMixerProtocol::eImageControl1:
        position(record.mImageControl1.mCurrent);
        return true;
    case MixMixerProtocol::eImageControl2:
        position(record.mImageControl2.mCurrent);
        return true;
    case MixMixerProtocol::eLCRModeSetting:
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(record.mLCRMode));
        return true;
    case MixMixerProtocol::eDivergence:
        position(record.mDivergence);
        return true;
    case MixMixerProtocol::eLFESend:
        gain(record.mLFESend);
        return true;
    case MixMixerProtocol::eNonLFELevel:
        gain(record.mNonLFELevel);
        return true;
    case MixMixerProtocol::eAuxOn:
        byte(record.mAuxOn[i]);
        return true;
    case MixMixerProtocol::eAuxPre:
        byte(record.mAuxPre[i]);
        return true;
    case MixMixerProtocol::eAuxGain:
        gain(record.mAuxGain[i].mCurrent);
        return true;
    case MixMixerProtocol::eAuxPan:
        position(record.mAuxPan[i].mCurrent);
        return true;
    case MixMixerProtocol::eMatrixOn:
        byte(record.mMatrixOn[i]);
        return true;
    case MixMixerProtocol::eMatrixPre:
        byte(record.mMatrixPre[i]);
        return true;
    case MixMixerProtocol::eMatrixGain:
        gain(record.mMatrixGain[i].mCurrent);
        return true;
    case MixMixerProtocol::eMatrixPan:
        position(record.mMatrixPan[i].mCurrent);
        return true;
    case MixMixerProtocol::ePAFL:
        byte(record.mPAFL[i]);
        return true;
    case MixMixerProtocol::eDCAAssign:
        byte(record.mDCAGroupAssign[i]);
        return true;
    case MixMixerProtocol::eMutedByDCA:
        // Not kept in the record but asked for at the time of the request.
        byte(IsChannelMutedByDCA(b));
        return true;
    case MixMixerProtocol::eWedge:
        byte(record.mWedgeMember);
        return true;
    case MixMixerProtocol::eIEM:
        byte(record.mIEMMember);
        return true;
    case MixMixerProtocol::eOutputBalance:
        // The output balance is stored as a plain byte, so it goes out without the shift used for
        // the other positions.
        SendUWORD(connectionId, handle, destinationMethod, record.mOutputBalance);
        return true;
    default:
        // Reached by families without a stored value to report here, such as the commands that set
        // all switches of a destination.
        return false;
    }
}
