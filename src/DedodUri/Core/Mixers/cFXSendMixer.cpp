/*
 * Keeps the settings of the FX sends in battery-backed storage and turns them into the gains its
 * driver writes. Messages, MIDI calls and the DCA object follow one path: a setter stores the new
 * value, then the send gain and PAFL gains are recomputed from the stored state, so storing has to
 * come first. DCA levels, mutes and PAFLs pushed from outside are held in ordinary members and
 * folded in during that calculation. Gain and switch messages are passed on to other objects once
 * applied, while the MIDI entry points and the PAFL cancel, stash and restore calls report to
 * subscribers themselves.
 */
#include "DedodUri/Core/Mixers/cFXSendMixer.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"
#include "DedodUri/Core/Mixers/GainSum.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

#include <algorithm>
#include <cstring>

void cFXSendMixer::sFXSendAttributes::Reset()
{
    // Every byte of the stored block, padding too, is zeroed.
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    // The zeroed gain would mean level 0, which the driver writes as 0 dB, so off has to be set
    // explicitly.
    mGain.Set(GAIN_OFF);
}

cFXSendMixer::cFXSendMixer(cNonVolatileStorageManager& storage, cFXSendMixerDriver* driver, iPAFLArbiter* dcas,
                           const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                           const cDedodUriSceneSafesOrRecallFilter& updateFilter,
                           const sMixerConfigurationSettings& configuration)
    : cNetObject(FXSendMixerProtocol::cName, cNumberOfParameters, true, false)
    , mDriver(driver)
    , mDCAs(dcas)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mConfiguration(configuration)
    , mChanges(new sFXSendSceneSafeRecallFilter[cNumberOfFXSends])
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttributes = static_cast<sFXSendAttributes*>(storage.AllocateBBSRAM(cNumberOfFXSends * sizeof(sFXSendAttributes)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // With both sentinels intact the stored settings are taken over as they are. Otherwise every
    // send is reset and the sentinels are written last, so a reset cut short is still recognised
    // as bad storage at the next start.
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        for (int send = 0; send < cNumberOfFXSends; ++send)
            mAttributes[send].Reset();
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
    // The DCA gains have no initialiser, so they must be filled before the first words are
    // calculated. Off means that a send stored as assigned to a DCA stays silent until that DCA's
    // level is pushed.
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), GAIN_OFF);
    std::fill(std::begin(mAFLMode), std::end(mAFLMode), true);
    // This calls back into the driver while the driver is still being constructed, so what its
    // setters read must already be set up.
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
        WriteSendWords(send);
}

cFXSendMixer::~cFXSendMixer()
{
    Unregister();
}

// A bus must fit the stored array and also exist in the current configuration, which is read
// afresh on each call because it is updated in place. With mNumberOfPAFLs at 4, bus 4 is refused
// although each send has room for 10.
bool cFXSendMixer::IsPAFLBus(UBYTE bus) const
{
    return bus < cNumberOfPAFLBuses && bus < mConfiguration.mNumberOfPAFLs;
}

// ---------------------------------------------------------------------------
// Messages

void cFXSendMixer::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    // Both set requests apply the record at offset 0 to the live attributes. They differ in the
    // ignoreFilter argument alone: true here, false for the if-not-safed request.
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mAttributes, message, false, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mAttributes, message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mAttributes, message, false, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
    {
        cKVNetReader reader(message);
        const UBYTE on = reader.Byte();
        if (reader.Complete("FX send tracking changes"))
            SetTrackingChanges(UBYTEToBool(on, GetName(), "tracking changes"));
        return;
    }
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    // The parameter families are consecutive ranges tested by their bases. Levels are taken out
    // first because they carry a word, whereas the remaining settable families carry one byte.
    if (method >= cGainMethodBase && method < cMuteMethodBase)
    {
        HandleGain(message, UBYTE(method - cGainMethodBase));
        return;
    }
    // Muted-by-DCA is this object's own report: a message to it is refused there.
    const bool mutedByDCA = method >= cMutedByDCAMethodBase && method < cWedgeMethodBase;
    if (method < cMuteMethodBase || method >= cIEMMethodBase + cNumberOfFXSends || mutedByDCA)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every other parameter carries one switch byte; any byte but 0 is on,
    // one but 0 or 1 traced.
    cKVNetReader reader(message);
    const UBYTE on = reader.Byte();
    if (!reader.Complete("FX send switch"))
        return;
    HandleSwitch(method, UBYTEToBool(on, GetName(), "switch"));
    InformOtherObjects(message);
}

void cFXSendMixer::HandleGain(const cKVNetMessage& message, UBYTE send)
{
    cKVNetReader reader(message);
    const UWORD word = reader.Word();
    if (!reader.Complete("FX send level"))
        return;
    SetMainGain(send, UWORDToGain(word));
    // SetMainGain does not touch the change record, so the flag is set here.
    MarkChange(send, cGainFlag);
    if (mMIDI)
        mMIDI->SendFXSendGain(send, word);
    InformOtherObjects(message);
}

// Expects a method from the mute base up to the end of the IEM range, with muted-by-DCA already
// excluded by EntrypointMessage. Each branch therefore tests an upper bound alone, and the array
// indexes derived below are in range without further checks.
void cFXSendMixer::HandleSwitch(UWORD method, bool on)
{
    if (method < cPAFLMethodBase)
    {
        SetMainMute(UBYTE(method - cMuteMethodBase), on);
    }
    else if (method < cDCAAssignMethodBase)
    {
        // PAFL parameters run bus by bus within a send: index 37 is send 3, bus 7.
        const int index = method - cPAFLMethodBase;
        SetPAFLState(UBYTE(index / cNumberOfPAFLBuses), UBYTE(index % cNumberOfPAFLBuses), on);
    }
    else if (method < cMutedByDCAMethodBase)
    {
        // Assignments run the other way round, send by send within a DCA: index 37 is DCA 2, send
        // 5.
        const int index = method - cDCAAssignMethodBase;
        const UBYTE dca = UBYTE(index / cNumberOfFXSends);
        const UBYTE send = UBYTE(index % cNumberOfFXSends);
        SetDCAGroupAssign(dca, send, on);
        if (mMIDI)
            mMIDI->SendFXSendDCAGroupAssign(send, dca, on);
    }
    else
    {
        const bool iem = method >= cIEMMethodBase;
        const UBYTE send = UBYTE(method - (iem ? cIEMMethodBase : cWedgeMethodBase));
        (iem ? mAttributes[send].mIEM : mAttributes[send].mWedge) = on;
        // Wedge and IEM share one flag. Neither enters a gain, so no word is written; they are
        // read when a PAFL on bus 0 is selected or restored.
        MarkChange(send, cWedgeIEMFlag);
    }
}

// Answers a new link with the current value of the parameter. The index arithmetic must mirror
// HandleSwitch, or a peer would be shown another send's state.
void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sFXSendAttributes* a = mAttributes;
    if (sourceMethod >= cGainMethodBase && sourceMethod < cMuteMethodBase)
    {
        SendUWORD(connectionId, handle, destinationMethod,
                  GainToUWORD(a[sourceMethod - cGainMethodBase].mGain.mCurrent));
        return;
    }
    if (sourceMethod >= cMutedByDCAMethodBase && sourceMethod < cWedgeMethodBase)
    {
        // This state is derived and not stored, so it is recalculated and goes out as a subscriber
        // report.
        InformMutedByDCA(UBYTE(sourceMethod - cMutedByDCAMethodBase));
        return;
    }
    bool value = false;
    if (sourceMethod >= cMuteMethodBase && sourceMethod < cPAFLMethodBase)
    {
        value = a[sourceMethod - cMuteMethodBase].mMute;
    }
    else if (sourceMethod >= cPAFLMethodBase && sourceMethod < cDCAAssignMethodBase)
    {
        const int index = sourceMethod - cPAFLMethodBase;
        value = a[index / cNumberOfPAFLBuses].mPAFL[index % cNumberOfPAFLBuses];
    }
    else if (sourceMethod >= cDCAAssignMethodBase && sourceMethod < cMutedByDCAMethodBase)
    {
        const int index = sourceMethod - cDCAAssignMethodBase;
        value = a[index % cNumberOfFXSends].mDCAAssign[index / cNumberOfFXSends];
    }
    else if (sourceMethod >= cWedgeMethodBase && sourceMethod < cIEMMethodBase)
    {
        value = a[sourceMethod - cWedgeMethodBase].mWedge;
    }
    else if (sourceMethod >= cIEMMethodBase && sourceMethod < cIEMMethodBase + cNumberOfFXSends)
    {
        value = a[sourceMethod - cIEMMethodBase].mIEM;
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, value ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Setters

void cFXSendMixer::SetMainGain(UBYTE send, GAIN gain)
{
    // A running cross-fade of the send ends here.
    mAttributes[send].mGain.Set(gain);
    WriteSendWord(send);
    // Taps on buses that listen before the fader do not depend on the level, so they are left as
    // they are.
    WritePAFLOnAFLBuses(send);
}

// The mute acts through CalculateTotalGain, so it silences the send and its after-fader taps,
// while a pre-fader tap goes on being heard.
void cFXSendMixer::SetMainMute(UBYTE send, bool mute)
{
    mAttributes[send].mMute = mute;
    MarkChange(send, cMuteFlag);
    WriteSendWord(send);
    WritePAFLOnAFLBuses(send);
    if (mMIDI)
        mMIDI->SendFXSendMute(send, mute);
}

void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    mAttributes[send].mDCAAssign[dca] = on;
    // DCA flags follow the three fixed ones, so DCA 5 sets flag 8.
    MarkChange(send, cFirstDCAFlag + dca);
    InformMutedByDCA(send);
    WriteSendWord(send);
    // Both taps are written whatever their mode, because an assignment can change whether the send
    // is heard at all: joining a DCA that is being listened to opens a pre-fader tap too.
    WritePAFL(send, 0);
    WritePAFL(send, 1);
    // GetGlobalPAFLActive counts a listened DCA only while some send is assigned to it, so an
    // assignment can change its answer.
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS();
}

// Selects or drops one send on one PAFL bus. An unavailable bus or an unchanged state ends the
// call early, so a repeated selection does not cancel the other PAFLs again. No change flag is
// set, as the change record has none for PAFL.
void cFXSendMixer::SetPAFLState(UBYTE send, UBYTE bus, bool on)
{
    sFXSendAttributes& a = mAttributes[send];
    if (!IsPAFLBus(bus) || a.mPAFL[bus] == on)
        return;
    if (on && mDCAs)
    {
        if (bus == 0)
            mDCAs->ControlMonitorChannels(a.mWedge, a.mIEM);
        // An output-side selection: the bus's stashed output PAFLs are dropped.
        mDCAs->CancelPAFLs(false, bus);
        mDCAs->CancelPAFLOverride(bus);
    }
    // The flag is set after the arbiter's cancels. This object's own CancelPAFLs clears the bus
    // for all sends, so a callback during them would wipe a selection stored earlier.
    a.mPAFL[bus] = on;
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS(bus);
    WritePAFL(send, bus);
}

void cFXSendMixer::MIDISetMainGain(UBYTE send, UWORD word)
{
    // The setters index the stored array unchecked, so numbers arriving from MIDI have to be
    // tested here.
    if (send >= cNumberOfFXSends)
    {
        KV_ERR("MIDI level of FX send %d, which does not exist", send);
        return;
    }
    SetMainGain(send, UWORDToGain(word));
    // No network message exists to be passed on in this case, so subscribers are told directly.
    InformSubscribersUWORD(UWORD(cGainMethodBase + send), word);
}

void cFXSendMixer::MIDISetMainMute(UBYTE send, bool mute)
{
    if (send >= cNumberOfFXSends)
    {
        KV_ERR("MIDI mute of FX send %d, which does not exist", send);
        return;
    }
    SetMainMute(send, mute);
    InformSubscribersUBYTE(UWORD(cMuteMethodBase + send), mute);
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE send, bool on)
{
    if (dca >= cNumberOfDCAs || send >= cNumberOfFXSends)
    {
        KV_ERR("MIDI assignment of FX send %d to DCA %d, which does not exist", send, dca);
        return;
    }
    SetDCAGroupAssign(dca, send, on);
    // The inverse of the split in HandleSwitch: DCA 2 and send 5 give 4288 + 2 * 16 + 5 = 4325.
    InformSubscribersUBYTE(UWORD(cDCAAssignMethodBase + dca * cNumberOfFXSends + send), on);
}

// The record is addressed as an array of bytes, so flag must stay within 0 to 34, the last one
// being DCA 31. The byte is set whether or not tracking is on.
void cFXSendMixer::MarkChange(UBYTE send, int flag)
{
    SceneSafeFlags::Bytes(mChanges[send])[flag] = 1;
}

// ---------------------------------------------------------------------------
// Levels

GAIN cFXSendMixer::CalculateTotalGain(UBYTE send) const
{
    if (send >= cNumberOfFXSends)
        return GAIN_OFF;
    const sFXSendAttributes& a = mAttributes[send];
    if (a.mMute)
        return GAIN_OFF;
    // The DCA arrays are passed whole; the send's assignments select which entries count.
    return GainSum::AddDCAs(a.mGain.mCurrent, a.mDCAAssign, mDCAGain, mDCAMute);
}

GAIN cFXSendMixer::CalculatePAFLGain(UBYTE send, UBYTE bus) const
{
    if (send >= cNumberOfFXSends || bus >= cNumberOfPAFLBuses || mPAFLBusMuted[bus])
        return GAIN_OFF;
    const sFXSendAttributes& a = mAttributes[send];
    // A send is heard if it is selected itself or belongs to a DCA selected on this bus. The loop
    // stops at the first such DCA, since one is enough.
    bool listened = a.mPAFL[bus];
    for (int dca = 0; dca < cNumberOfDCAs && !listened; ++dca)
        listened = mDCAPAFL[dca][bus] && a.mDCAAssign[dca];
    if (!listened)
        return GAIN_OFF;
    // After the fader the tap hears the total gain, so a muted send is silent there. Before the
    // fader it gets level 0, whatever the fader, mute and DCAs say.
    return mAFLMode[bus] ? CalculateTotalGain(send) : GAIN(0);
}

// Looks at DCA mutes alone: the send's own mute and a DCA whose level is off do not count.
bool cFXSendMixer::IsMutedByDCA(UBYTE send) const
{
    if (send >= cNumberOfFXSends)
        return false;
    const sFXSendAttributes& a = mAttributes[send];
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        if (a.mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return false;
}

void cFXSendMixer::WriteSendWord(UBYTE send)
{
    mDriver->SetFXSendGain(send, CalculateTotalGain(send));
}

void cFXSendMixer::WritePAFL(UBYTE send, UBYTE bus)
{
    // Selections on buses 2 and up are still stored and reported, but have no tap to write.
    if (bus < cNumberOfPAFLTaps)
        mDriver->SetFXSendPAFL(send, bus, CalculatePAFLGain(send, bus));
}

void cFXSendMixer::WritePAFLOnAFLBuses(UBYTE send)
{
    for (UBYTE bus = 0; bus < cNumberOfPAFLTaps; ++bus)
        if (mAFLMode[bus])
            WritePAFL(send, bus);
}

void cFXSendMixer::WritePAFLOfEverySend(UBYTE bus)
{
    if (bus >= cNumberOfPAFLTaps)
        return;
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
        WritePAFL(send, bus);
}

void cFXSendMixer::WriteSendWords(UBYTE send)
{
    // The driver also calls this from outside with a unit number, so the range is checked here.
    if (send >= cNumberOfFXSends)
        return;
    WritePAFL(send, 0);
    WritePAFL(send, 1);
    WriteSendWord(send);
}

void cFXSendMixer::NewMixerConfiguration()
{
    // Only the sends' own settings and stashes are cleared. DCA levels, mutes and PAFLs stay as
    // last pushed but have no effect until a send is assigned again; the AFL modes and bus mutes
    // stay in force.
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        mAttributes[send].Reset();
        std::fill(std::begin(mStash[send]), std::end(mStash[send]), false);
        WriteSendWords(send);
    }
}

// ---------------------------------------------------------------------------
// DCA and PAFL side

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, GAIN gain)
{
    if (dca >= cNumberOfDCAs)
        return;
    // Stored even when no send is assigned, so that a later assignment picks up the right level.
    mDCAGain[dca] = gain;
    RefreshSendsOfDCA(dca, false);
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= cNumberOfDCAs)
        return;
    mDCAMute[dca] = mute;
    RefreshSendsOfDCA(dca, true);
}

// Listening selections are unaffected by a DCA's level or mute, so the after-fader taps are the
// only ones rewritten. The muted-by-DCA report is needed for a mute alone, because a level does
// not enter it.
void cFXSendMixer::RefreshSendsOfDCA(UBYTE dca, bool muteChanged)
{
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        if (!mAttributes[send].mDCAAssign[dca])
            continue;
        WriteSendWord(send);
        WritePAFLOnAFLBuses(send);
        if (muteChanged)
            InformMutedByDCA(send);
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (dca >= cNumberOfDCAs || !IsPAFLBus(bus))
        return;
    mDCAPAFL[dca][bus] = on;
    // Sends outside the DCA simply get their present gain again.
    WritePAFLOfEverySend(bus);
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
        return;
    mAFLMode[bus] = afl;
    WritePAFLOfEverySend(bus);
}

void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
        return;
    // The selections themselves are kept, so unmuting the bus brings the same sends back.
    mPAFLBusMuted[bus] = mute;
    WritePAFLOfEverySend(bus);
}

// Clears the bus for sends and DCAs alike. With force, a 0 is also reported for sends that were
// not selected, which corrects a control showing a stale state.
void cFXSendMixer::CancelPAFLs(UBYTE bus, bool force)
{
    if (bus >= cNumberOfPAFLBuses)
        return;
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
        mDCAPAFL[dca][bus] = false;
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        bool& pafl = mAttributes[send].mPAFL[bus];
        if (!pafl && !force)
            continue;
        pafl = false;
        InformSubscribersUBYTE(UWORD(cPAFLMethodBase + send * cNumberOfPAFLBuses + bus), 0);
    }
    // One pass after all flags are cleared also silences sends that were heard through a DCA
    // alone.
    WritePAFLOfEverySend(bus);
}

// DCA selections are not stashed or cleared, so a send can still be heard through its DCA
// afterwards.
void cFXSendMixer::StashAndClearMixPAFLS(UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
        return;
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        bool& pafl = mAttributes[send].mPAFL[bus];
        // Unselected sends are recorded too, so a second stash without a restore between replaces
        // the first completely.
        mStash[send][bus] = pafl;
        if (!pafl)
            continue;
        pafl = false;
        InformSubscribersUBYTE(UWORD(cPAFLMethodBase + send * cNumberOfPAFLBuses + bus), 0);
        WritePAFL(send, bus);
    }
}

// The stash stays as it is until the next stash overwrites it.
void cFXSendMixer::RestoreMixPAFLS(UBYTE bus)
{
    if (bus >= cNumberOfPAFLBuses)
        return;
    for (UBYTE send = 0; send < cNumberOfFXSends; ++send)
    {
        sFXSendAttributes& a = mAttributes[send];
        const bool was = a.mPAFL[bus];
        const bool now = mStash[send][bus];
        // The stashed state replaces the present one outright: if send 3 was stashed and send 5
        // selected since, 3 comes on and 5 goes off, both reported.
        a.mPAFL[bus] = now;
        const UWORD method = UWORD(cPAFLMethodBase + send * cNumberOfPAFLBuses + bus);
        if (now)
        {
            if (bus == 0 && mDCAs)
                mDCAs->ControlMonitorChannels(a.mWedge, a.mIEM);
            InformSubscribersUBYTE(method, 1);
            WritePAFL(send, bus);
        }
        else if (was)
        {
            // A selection made since the stash goes as well, and is reported,
            // so that no control is left showing it.
            InformSubscribersUBYTE(method, 0);
            WritePAFL(send, bus);
        }
    }
}

// A bus is active when a send is selected on it, or when a selected DCA has at least one send
// assigned; a selected but empty DCA does not count. Muting the bus makes no difference to the
// answer.
bool cFXSendMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    if (bus >= cNumberOfPAFLBuses)
        return false;
    for (int send = 0; send < cNumberOfFXSends; ++send)
        if (mAttributes[send].mPAFL[bus])
            return true;
    for (int dca = 0; dca < cNumberOfDCAs; ++dca)
    {
        if (!mDCAPAFL[dca][bus])
            continue;
        for (int send = 0; send < cNumberOfFXSends; ++send)
            if (mAttributes[send].mDCAAssign[dca])
                return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Reports

void cFXSendMixer::InformMutedByDCA(UBYTE send)
{
    // Recalculated over all DCAs, so a send in two muted DCAs still reports 1 after one of them is
    // unmuted.
    InformSubscribersUBYTE(UWORD(cMutedByDCAMethodBase + send), IsMutedByDCA(send));
}
