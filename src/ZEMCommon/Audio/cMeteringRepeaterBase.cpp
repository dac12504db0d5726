/*
 * Turns pages of meter words into ramped meters with held peaks and informs subscribers of what
 * changed. A page enters at EntrypointMessage, HandlePage keeps a copy and passes the page on, and
 * TakePage gives it to the function that knows its columns. From there words go through RampMeter
 * into the records, or raw, to the Inform functions, which compare with mCarried before sending.
 * When pages stop while meters are still moving, ActionTick takes the kept copies again until they
 * settle. The peak indicators and the selected channel's meters are derived from the records
 * afterwards, so they depend on the pages taken before. mOutMessage is one shared buffer: address
 * it, fill it and send it before anything else uses it.
 */
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/MeterLinks.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <algorithm>
#include <cstring>

namespace MeteringRepeaterLayout
{
// Input page 1 carries these types per input, in column order.
constexpr int cInputPage1Types[5] = {2, 1, 3, 4, 5};
// Where each FX DSP word 0..13 goes: (odd unit, record A..G).
constexpr int cFXWordOdd[14] = {0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
// Read together with cFXWordOdd: word 9 has odd 1 and record 4, so on DSP 2 it belongs to unit 2 *
// 2 + 1 = 5, record 4.
constexpr int cFXWordRecord[14] = {0, 1, 2, 0, 1, 2, 3, 4, 3, 4, 5, 6, 5, 6};
// The stride of a DSP's block in the page and in the methods. Only the first 14 words have an
// entry in the two tables above, so words 14 and 15 must not be looked up there.
constexpr int cFXWordsPerDSP = 16;
constexpr int cFXOutputWordsPerDSP = 20;
constexpr int cFXDSPs = 8;
constexpr int cFXOutputs = cFXDSPs * cFXOutputWordsPerDSP;
// Page offsets of the DSP page, in SWORDs: monitor meters, RTA, FX units, FX outputs.
constexpr int cRTAOffset = 32;
// Two RTA levels of 31 bands each follow word 32: 32 + 2 * 31 = 94.
constexpr int cFXOffset = 94;
// 94 + 8 * 16 = 222. With 160 outputs the last word read is 381, so the page must hold at least
// 764 bytes.
constexpr int cFXOutputOffset = cFXOffset + cFXDSPs * cFXWordsPerDSP;
// In bytes: 31 bands of two bytes and one byte for the peak band.
constexpr UWORD cRTASummaryLength = 63;
// Index of a dynamics type among the ramped ones, -1 for a raw one.
int DynamicsIndex(int type)
{
    // The three ranges are packed without gaps into indexes 0 to 9: 47..50 give 0..3, 55..58 give
    // 4..7, 63 and 64 give 8 and 9. A new ramped type needs a further index and room in mDynamics.
    if (type >= 47 && type <= 50)
        return type - 47;
    if (type >= 55 && type <= 58)
        return type - 51;
    if (type == 63 || type == 64)
        return type - 55;
    // Types between the ranges, such as 51 to 54, have no record; RepeatDynamicsPage sends their
    // values unramped.
    return -1;
}
}

constexpr UWORD cMeteringRepeaterBase::cPageLength[];

// Without ownsSettings no defaults are loaded here; the ballistics then have to come from
// elsewhere, for instance through TakeBallisticsStorage.
cMeteringRepeaterBase::cMeteringRepeaterBase(const char* name, bool ownsSettings, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mRTASummary(MeteringRepeaterLayout::cRTASummaryLength)
{
    // One entry per method, counted from PARAMETER_BASE. A method past the end still goes out, but
    // TakeCarried cannot remember it, so it is sent on every call.
    mCarried.resize(numberOfParameters);
    // The summary has a message of its own whose address stays the same, so ProcessRTA only fills
    // in data and source.
    mRTASummary.mConnectionId = KVNet::cNoConnection;
    mRTASummary.mDestination = KVNet::cNoHandle;
    mRTASummary.mSource = GetHandle();
    mRTASummary.mMethod = P_RTA_SUMMARY;
    if (ownsSettings)
        LoadDefaults();
}

cMeteringRepeaterBase::~cMeteringRepeaterBase()
{
    // Runs while the members still exist, as they are destroyed after this body.
    Unregister();
}

// The settings are reached through pointers so that they can live in non-volatile storage. A null
// pointer selects the object's own member for that setting alone. Storage passed in must outlive
// this object.
void cMeteringRepeaterBase::SetBallisticsSettings(SWORD* attack, SWORD* decay, UWORD* hold)
{
    mAttack = attack ? attack : &mOwnAttack;
    mDecay = decay ? decay : &mOwnDecay;
    mHold = hold ? hold : &mOwnHold;
}

// Puts the three settings in battery-backed storage between two sentinels. If the sentinels do not
// hold the expected words, the contents are not taken over: the defaults are stored first and the
// sentinels after them, so that they vouch for values already written.
void cMeteringRepeaterBase::TakeBallisticsStorage(cNonVolatileStorageManager& storage, UWORD firstSentinel,
                                                  UWORD secondSentinel)
{
    mFirstSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    auto* attack = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    auto* decay = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    auto* hold = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSecondSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Must come before the check, because LoadDefaults writes through these pointers.
    SetBallisticsSettings(attack, decay, hold);
    if (!storage.AreSentinelsCorrect(mFirstSentinel, firstSentinel, mSecondSentinel, secondSentinel, GetName()))
    {
        LoadDefaults();
        *mFirstSentinel = firstSentinel;
        *mSecondSentinel = secondSentinel;
    }
}

// Changes the settings without telling subscribers; a caller with subscribers to update has to
// inform them, as EntrypointMessage does.
void cMeteringRepeaterBase::LoadDefaults()
{
    *mAttack = cDefaultAttack;
    *mDecay = cDefaultDecay;
    *mHold = cDefaultHold;
    MeterDisplayPeakReset();
}

// Links the source's page parameters to this object's page methods, or removes the links. Both
// sides number their pages in the same order: the source's PARAMETER_BASE + 1 goes to
// P_PAGE_INPUT_1, the next to the next.
void cMeteringRepeaterBase::CreateAssignments(const char* source, bool remove, bool datagram)
{
    // Without a builder no link is made or removed, and the caller gets no result to tell it so.
    if (!gSystemBuilder)
    {
        KV_ERR("No system builder for the meter pages of %s", source);
        return;
    }
    for (UWORD i = 0; i < cNumberOfPages; ++i)
    {
        sParameterLinkingCommand command = CreateLinkingCommand(source, UWORD(PARAMETER_BASE + 1 + i), GetName(),
                                                                UWORD(P_PAGE_INPUT_1 + i), false, remove ? 1 : 0, 0);
        command.mDatagram = datagram ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

// Moves the value one step towards the new one and keeps the peak. The decay is added, so it is a
// negative number: with -100, a value of -1000 heading for -1250 goes to -1100, -1200 and then
// stops at -1250. Steps are per call, so the speed follows the rate of pages, or of ticks once the
// pages have stopped.
void cMeteringRepeaterBase::RampMeter(sMeteringData& record, SWORD value) const
{
    const int attack = *mAttack;
    const int decay = *mDecay;
    if (record.mValue < value)
        record.mValue = attack == cImmediateAttack ? value : SWORD(std::min<int>(record.mValue + attack, value));
    else
        record.mValue = decay == cImmediateDecay ? value : SWORD(std::max<int>(record.mValue + decay, value));
    // The peak follows the incoming value, not the ramped one, so during a slow attack it may
    // stand above mValue. A value equal to the peak does not restart the hold.
    if (record.mPeak < value)
    {
        record.mPeak = value;
        record.mHoldCounter = *mHold;
    }
    else if (record.mHoldCounter != 0 && --record.mHoldCounter == 0)
    {
        // With a hold of 3 the peak drops on the third call after it was set, if nothing higher
        // came. A hold of 0 leaves the counter at 0, so this branch is not reached and the peak
        // stays until it is exceeded or reset.
        record.mPeak = value;
        record.mHoldCounter = *mHold;
    }
}

// Lowers the peaks only; ramped values and hold counters stay. The next value above cFloor sets a
// new peak and with it a new hold count.
void cMeteringRepeaterBase::MeterDisplayPeakReset()
{
    auto reset = [](sMeteringData* records, int count) {
        for (int i = 0; i < count; ++i)
            records[i].mPeak = cFloor;
    };
    // The two-dimensional arrays are walked as one run of records, so their sizes are taken from
    // the arrays themselves.
    reset(&mInput[0][0], int(sizeof(mInput) / sizeof(sMeteringData)));
    reset(&mMix[0][0], int(sizeof(mMix) / sizeof(sMeteringData)));
    reset(mMonitor, cMonitorMeters);
    reset(&mRTA[0][0], 2 * cRTABands);
    reset(&mFX[0][0], cFXUnits * cFXRecords);
    reset(&mDynamics[0][0], int(sizeof(mDynamics) / sizeof(sMeteringData)));
    // The next pages (or, without them, the pages kept) lift the peaks again.
    StirPages();
}

// Asks for the kept pages to be taken again, so that a changed selection or a peak reset shows
// even when no new page comes. The work is done later, by ActionTick.
void cMeteringRepeaterBase::StirPages()
{
    mUnsettled.fill(true);
    WakeTicks();
}

// The measure of load: HandlePage leaves pages out by it and ActionTick puts off taking them
// again.
ULONG cMeteringRepeaterBase::MessagesWaiting() const
{
    return SyscallGetNumberOfMessagesInBuffer();
}

// ---------------------------------------------------------------------------
// Selection

void cMeteringRepeaterBase::ClearSelection()
{
    // At most one of the three flags is set at a time, since the Select functions start from here.
    // The number goes to 0 so that it remains a valid index.
    mInputSelected = mMixSelected = mFXUnitSelected = mSelectedStereo = false;
    mSelectedNumber = 0;
    StirPages();
}

// The old selection is cleared before the check, so a refused input leaves nothing selected.
void cMeteringRepeaterBase::SelectInput(int input, bool stereo)
{
    ClearSelection();
    // A stereo selection also needs input + 1, which ProcessSelectedChannelMetering reads as the
    // partner; the last input is therefore accepted only as mono.
    if (input < 0 || input + (stereo ? 1 : 0) >= cInputs)
    {
        KV_ERR("%s - Selected input out of range: %d", GetName(), input);
        return;
    }
    mInputSelected = true;
    mSelectedNumber = UBYTE(input);
    mSelectedStereo = stereo;
}

void cMeteringRepeaterBase::SelectMix(int mix, bool stereo)
{
    ClearSelection();
    if (mix < 0 || mix + (stereo ? 1 : 0) >= cMixes)
    {
        KV_ERR("%s - Selected mix out of range: %d", GetName(), mix);
        return;
    }
    mMixSelected = true;
    mSelectedNumber = UBYTE(mix);
    mSelectedStereo = stereo;
}

// Leaves the selection mono; SelectSwitchedChannel sets the stereo flag itself afterwards.
void cMeteringRepeaterBase::SelectFXUnit(int unit)
{
    ClearSelection();
    if (unit < 0 || unit >= cFXUnits)
    {
        KV_ERR("%s - Selected FX unit out of range: %d", GetName(), unit);
        return;
    }
    mFXUnitSelected = true;
    mSelectedNumber = UBYTE(unit);
}

// Also moves the PAFL peaks back to the monitor meters. A refused pair changes neither the indexes
// nor the block.
void cMeteringRepeaterBase::SetMonitorIndexes(UBYTE first, UBYTE second)
{
    if (first >= cMonitorMeters || second >= cMonitorMeters)
    {
        KV_ERR("%s - Monitor meter out of range: %d, %d", GetName(), first, second);
        return;
    }
    mMonitorIndex[0] = first;
    mMonitorIndex[1] = second;
    mPAFLPeakInMixBlock = false;
    StirPages();
}

// The indexes and the block they refer to are changed together, as each block has its own limit.
// ProcessSelectedChannelMetering indexes with them unchecked.
void cMeteringRepeaterBase::SetPAFLPeakIndexes(bool mixBlock, UBYTE first, UBYTE second)
{
    if (!mixBlock)
    {
        SetMonitorIndexes(first, second);
        return;
    }
    if (first >= cMixes || second >= cMixes)
    {
        KV_ERR("%s - PAFL mix meter out of range: %d, %d", GetName(), first, second);
        return;
    }
    mMonitorIndex[0] = first;
    mMonitorIndex[1] = second;
    mPAFLPeakInMixBlock = true;
    StirPages();
}

// Low numbers address pairs of monitor meters, the others pairs in the mix block. There a stereo
// bus counts twice, as it takes two mix channels. With 4 mono groups, 2 mono FX sends, 6 mono
// auxes, 2 stereo groups, 1 stereo FX send, 3 stereo auxes and 3 main channels, the left index is
// 12 + 12 + 3 + 2 * number = 27 + 2 * number.
void cMeteringRepeaterBase::AssignPAFLPeakIndexes(UBYTE number, const sMixerConfigurationSettings& mixer)
{
    if (number < cMonitorPAFLNumbers)
    {
        const UBYTE left = UBYTE(cMonitorPAFLStride * number);
        SetPAFLPeakIndexes(false, left, UBYTE(left + 1));
        return;
    }
    // The PAFL buses follow the groups, FX sends, auxes and mains in the mix order.
    const UBYTE left =
        UBYTE(mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes +
              2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes) +
              mixer.GetNumberOfMainMixChannels() + 2 * number);
    SetPAFLPeakIndexes(true, left, UBYTE(left + 1));
}

// False means only that the message was too short and nothing changed. A channel out of range
// gives true, with the selection cleared.
bool cMeteringRepeaterBase::SelectSwitchedChannel(const cKVNetMessage& message,
                                                  const sMixerConfigurationSettings& mixer,
                                                  const sInputConfigurationSettings& inputs)
{
    if (message.mLength < cChannelSelectLength)
    {
        KV_ERR("%s - Channel select too short: %d bytes", GetName(), message.mLength);
        return false;
    }
    // The strip type, the strip's number (not needed here), its channel.
    cKVNetReader in(message);
    const UBYTE type = in.Byte();
    in.Skip(1);
    const UBYTE number = in.Byte();
    switch (type)
    {
    case eChannelStripInput:
        SelectInput(number, inputs.IsInputStereo(number));
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        SelectMix(number, mixer.IsMixChannelStereo(number));
        break;
    case eChannelStripFXReturn:
        SelectFXUnit(number);
        // SelectFXUnit sets the flag only for a unit in range, so a refused unit is not marked
        // stereo.
        mSelectedStereo = mFXUnitSelected;
        break;
    default:
        // Nothing of these is metered as the selection; the number is kept.
        ClearSelection();
        // Harmless as an index, because ProcessSelectedChannelMetering uses the number only under
        // one of the three flags, all clear here.
        mSelectedNumber = number;
        mSelectedStereo = type == eChannelStripStereoIEM;
        break;
    }
    // The selected channel's gate and compressor gain reductions restart.
    for (const UWORD method : {UWORD(P_SELECTED_FIRST), UWORD(P_SELECTED_FIRST + 2)})
    {
        AddressInform(method, 3);
        mOutMessage.SetDataBufferSWORD(0, 0);
        // The third byte is 1 here and 0 in InformRaw, which tells a restart from a value. It also
        // makes the carried bytes differ, so a following reduction of 0 is still sent.
        mOutMessage.SetDataBufferUBYTE(2, 1);
        // Sent even if the same bytes were carried last, so that selecting the same channel again
        // restarts too.
        InformOut(true);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Records

sMeteringData* cMeteringRepeaterBase::Record(int type, int number)
{
    // The limit depends on the type, so this check comes before the arrays are indexed. Null also
    // results for a raw type, which has no record.
    if (number < 0 || number >= cMeteringUtility::GetMaxNumberWithinType(eMeterType(type)))
        return nullptr;
    if (type >= 1 && type <= 7)
        return &mInput[type - 1][number];
    // Mix types start at 10: type 15 is mMix[5], the row used for the PAFL peaks.
    if (type >= 10 && type <= 17)
        return &mMix[type - 10][number];
    const int dynamics = MeteringRepeaterLayout::DynamicsIndex(type);
    if (dynamics >= 0)
        return &mDynamics[dynamics][number];
    if (type == eMeterRTAFirstLevel || type == eMeterRTASecondLevel)
        return &mRTA[type - eMeterRTAFirstLevel][number];
    return nullptr;
}

// Shares the lookup of Record, which changes nothing, and returns the record as const again.
const sMeteringData* cMeteringRepeaterBase::GetMeteringRecord(int type, int number) const
{
    return const_cast<cMeteringRepeaterBase*>(this)->Record(type, number);
}

const sMeteringData* cMeteringRepeaterBase::GetFXRecord(int unit, int record) const
{
    if (unit < 0 || unit >= cFXUnits || record < 0 || record >= cFXRecords)
        return nullptr;
    return &mFX[unit][record];
}

// ---------------------------------------------------------------------------
// Informing

void cMeteringRepeaterBase::AddressInform(UWORD method, UWORD length)
{
    // Set anew each time because SendCurrent leaves a single receiver's connection and handle in
    // the shared message.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
}

// Tells whether a value has to go out, and if so remembers it as the last one carried. A caller
// that gets true must send, or subscribers miss the change.
bool cMeteringRepeaterBase::TakeCarried(UWORD method, UBYTE length, ULONG bytes, bool always)
{
    const UWORD index = UWORD(method - PARAMETER_BASE);
    // A method below the base wraps to a large index in the subtraction, hence the separate
    // comparison.
    if (method < PARAMETER_BASE || index >= mCarried.size())
        return true;
    sCarried& carried = mCarried[index];
    // The length is part of the comparison: one byte 0 and a pair of zero words pack to the same
    // bits.
    if (carried.mLength == length && carried.mBytes == bytes && !always)
        return false;
    carried.mLength = length;
    carried.mBytes = bytes;
    return true;
}

// For a message already filled in mOutMessage. One of more than four bytes does not fit mCarried
// and is sent without comparison.
void cMeteringRepeaterBase::InformOut(bool always)
{
    const UWORD length = mOutMessage.mLength;
    ULONG bytes = 0;
    // The first byte goes to the top. InformPoint, InformRaw and InformByte pack in the same way,
    // and SendCurrent unpacks by it: value -256 with peak 0 is 0xFF000000.
    for (int i = 0; i < length && i < 4; ++i)
        bytes |= ULONG(mOutMessage.Data()[i]) << (24 - 8 * i);
    if (length > 4 || TakeCarried(mOutMessage.mMethod, UBYTE(length), bytes, always))
        InformOtherObjects(mOutMessage);
}

void cMeteringRepeaterBase::InformPoint(UWORD method, SWORD value, SWORD peak)
{
    // Compared before the message is built, so an unchanged meter costs no message.
    if (!TakeCarried(method, 4, ULONG(UWORD(value)) << 16 | UWORD(peak), false))
        return;
    AddressInform(method, 4);
    mOutMessage.SetDataBufferSWORD(0, value);
    mOutMessage.SetDataBufferSWORD(2, peak);
    InformOtherObjects(mOutMessage);
}

void cMeteringRepeaterBase::InformRamped(UWORD method, sMeteringData& record, SWORD value)
{
    // The record has to be ramped even when nothing is sent, as its hold counter runs on calls.
    RampMeter(record, value);
    // Short of the value, or a peak above it that its hold will drop: the
    // meter moves at the next page, whether it comes or is taken as unchanged.
    if (record.mValue != value || (record.mPeak != value && record.mHoldCounter != 0))
        mMoving = true;
    InformPoint(method, record.mValue, record.mPeak);
}

void cMeteringRepeaterBase::InformRaw(UWORD method, SWORD value)
{
    // A gain reduction's history takes one column per value: every page that
    // comes gives one, changed or not; a page taken again gives only changes.
    if (!TakeCarried(method, 3, ULONG(UWORD(value)) << 16, mPageCame))
        return;
    AddressInform(method, 3);
    mOutMessage.SetDataBufferSWORD(0, value);
    mOutMessage.SetDataBufferUBYTE(2, 0);
    InformOtherObjects(mOutMessage);
}

void cMeteringRepeaterBase::InformByte(UWORD method, UBYTE value)
{
    if (!TakeCarried(method, 1, ULONG(value) << 24, false))
        return;
    AddressInform(method, 1);
    mOutMessage.SetDataBufferUBYTE(0, value);
    InformOtherObjects(mOutMessage);
}

// Sends the record as it stands. Its page has already ramped it, and a second ramp would move it
// twice for one page.
void cMeteringRepeaterBase::InformSelected(UWORD method, const sMeteringData& record)
{
    InformPoint(method, record.mValue, record.mPeak);
}

// The state is kept apart from mCarried because UpdateNewObject answers from it, also for an
// indicator that has never changed.
void cMeteringRepeaterBase::UpdateIndicator(bool& state, UWORD method, bool on)
{
    if (state == on)
        return;
    state = on;
    InformByte(method, on ? 1 : 0);
}

void cMeteringRepeaterBase::InformOtherObjectsOfMeteringBallisctics()
{
    InformSubscribersUWORD(P_ATTACK, GainToUWORD(*mAttack));
    InformSubscribersUWORD(P_DECAY, GainToUWORD(*mDecay));
    InformSubscribersUWORD(P_HOLD, *mHold);
}

// The values are fixed, so once a method is remembered in mCarried its repeats are held back
// there.
void cMeteringRepeaterBase::SendSilenceMetering()
{
    InformPoint(P_SILENCE_METER, cFloor, cFloor);
    InformByte(P_SILENCE_INDICATOR, 0);
}

// ---------------------------------------------------------------------------
// Messages

void cMeteringRepeaterBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        HandleRecall(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // LoadDefaults informs nobody, so the new settings are sent from here.
        LoadDefaults();
        InformOtherObjectsOfMeteringBallisctics();
        return;
    default:
        break;
    }
    // Page methods are consecutive, so the offset from the first is the page number used as index
    // from here on.
    if (message.mMethod >= P_PAGE_INPUT_1 && message.mMethod < P_PAGE_INPUT_1 + cNumberOfPages)
    {
        HandlePage(message, message.mMethod - P_PAGE_INPUT_1);
        return;
    }
    if (HandleParameter(message))
        return;
    // The base class gets the message first, so that a subscription has been dealt with before its
    // current value is sent.
    cNetObject::EntrypointMessage(message);
    sSubscribeRecord record;
    if (MeterLinks::UnsyncedSubscription(message, record))
        SendCurrent(record.mConnectionId, record.mHandle, record.mDestinationMethod, record.mSourceMethod);
}

// Sends one receiver the last content known for a method. False means there was none, and nothing
// was sent.
bool cMeteringRepeaterBase::SendCurrent(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const UBYTE* bytes = nullptr;
    UBYTE carried[4];
    UWORD length = 0;
    const UWORD index = UWORD(sourceMethod - PARAMETER_BASE);
    const int page = int(sourceMethod) - int(P_PAGE_INPUT_1);
    // The summary and the pages are tested before mCarried, which holds at most four bytes per
    // method and could not reproduce them.
    if (sourceMethod == P_RTA_SUMMARY)
    {
        bytes = mSentSummary.data();
        length = UWORD(mSentSummary.size());
    }
    else if (page >= 0 && page < cNumberOfPages)
    {
        // A repeater that mirrors this one's pages starts from the last of each.
        if (mHavePage[std::size_t(page)])
        {
            bytes = mLastPage[std::size_t(page)].Data();
            length = mLastPage[std::size_t(page)].mLength;
        }
    }
    else if (sourceMethod >= PARAMETER_BASE && index < mCarried.size())
    {
        for (int i = 0; i < 4; ++i)
            carried[i] = UBYTE(mCarried[index].mBytes >> (24 - 8 * i));
        bytes = carried;
        length = mCarried[index].mLength;
    }
    // Reached with 0 for a page that never came, a summary not sent yet, a method without a
    // carried value or one outside all ranges.
    if (length == 0)
        return false;
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(length);
    std::memcpy(mOutMessage.Data(), bytes, length);
    SyscallSendMessage(mOutMessage);
    return true;
}

// True means the message is dealt with, including one found malformed; it then does not reach the
// base class.
bool cMeteringRepeaterBase::HandleParameter(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_ATTACK:
    case P_DECAY:
    case P_HOLD:
    {
        cKVNetReader reader(message);
        const UWORD word = reader.Word();
        // Checked before anything is stored, so an incomplete message leaves the setting as it
        // was.
        if (!reader.Complete(GetName()))
            return true;
        if (message.mMethod == P_ATTACK)
            *mAttack = UWORDToGain(word);
        else if (message.mMethod == P_DECAY)
            *mDecay = UWORDToGain(word);
        else
            *mHold = word;
        InformOtherObjects(message);
        // Running counters still hold the old count. Dropping the peaks lets the next value above
        // cFloor take the new one; a peak set under a hold of 0 would otherwise not fall by
        // itself.
        if (message.mMethod == P_HOLD)
            MeterDisplayPeakReset();
        return true;
    }
    case P_RESET_PEAKS:
        MeterDisplayPeakReset();
        InformOtherObjects(message);
        return true;
    case P_PAFL_NUMBER:
    {
        cKVNetReader reader(message);
        const UBYTE number = reader.Byte();
        if (reader.Complete(GetName()))
            SetPAFLNumber(number);
        return true;
    }
    case P_CHANNEL_SELECT_SWITCH:
        ChannelSelectSwitchPressed(message);
        return true;
    default:
        return false;
    }
}

void cMeteringRepeaterBase::ReplyStatus(const cKVNetMessage& request)
{
    // One version byte and three words make 7 bytes. HandleRecall reads them in this order, so a
    // change here needs the same change there and a new version.
    PrepareReply(request, 7);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    writer.Word(GainToUWORD(*mAttack));
    writer.Word(GainToUWORD(*mDecay));
    writer.Word(*mHold);
    SyscallSendMessage(mOutMessage);
}

// All or nothing: the version is compared before the rest is interpreted, and the three words are
// read and checked before the first is stored.
void cMeteringRepeaterBase::HandleRecall(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Surface Metering Repeater - Mismatch version numbers");
        return;
    }
    const UWORD attack = reader.Word();
    const UWORD decay = reader.Word();
    const UWORD hold = reader.Word();
    if (!reader.Complete(GetName()))
        return;
    *mAttack = UWORDToGain(attack);
    *mDecay = UWORDToGain(decay);
    *mHold = hold;
    MeterDisplayPeakReset();
    InformOtherObjectsOfMeteringBallisctics();
}

void cMeteringRepeaterBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    // Indicators are answered from their states, since one that was never switched has nothing in
    // mCarried but is known to be off. The FX states are read as one run over both rows, so offset
    // cFXUnits + 2 is mFXPeak[1][2]; the second group of methods must directly follow the first.
    bool indicator = false;
    bool isIndicator = true;
    if (sourceMethod >= P_INPUT_PEAK_INDICATOR && sourceMethod < P_INPUT_PEAK_INDICATOR + cInputs)
        indicator = mInputPeak[sourceMethod - P_INPUT_PEAK_INDICATOR];
    else if (sourceMethod >= P_MIX_PEAK_INDICATOR && sourceMethod < P_MIX_PEAK_INDICATOR + cMixes)
        indicator = mMixPeak[sourceMethod - P_MIX_PEAK_INDICATOR];
    else if (sourceMethod >= P_FX_PEAK_INDICATOR_1 && sourceMethod < P_FX_PEAK_INDICATOR_1 + 2 * cFXUnits)
        indicator = (&mFXPeak[0][0])[sourceMethod - P_FX_PEAK_INDICATOR_1];
    else
        isIndicator = false;
    if (isIndicator)
    {
        SendUBYTE(connectionId, handle, destinationMethod, indicator ? 1 : 0);
        return;
    }
    switch (sourceMethod)
    {
    case P_ATTACK:
        SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mAttack));
        return;
    case P_DECAY:
        SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mDecay));
        return;
    case P_HOLD:
        SendUWORD(connectionId, handle, destinationMethod, *mHold);
        return;
    default:
        // The base class is asked only when there is no content to send yet.
        if (!SendCurrent(connectionId, handle, destinationMethod, sourceMethod))
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

// ---------------------------------------------------------------------------
// Pages

void cMeteringRepeaterBase::HandlePage(cKVNetMessage& message, int page)
{
    // The page functions read at fixed offsets without checking, so a short page is refused here,
    // before it can replace the kept one.
    if (message.mLength < cPageLength[page])
    {
        KV_ERR("%s - Meter page %d too short: %d bytes, %d needed", GetName(), page, message.mLength,
               cPageLength[page]);
        return;
    }
    // Kept even if the page is not processed now: ActionTick takes it later, and SendCurrent gives
    // it to new subscribers.
    cKVNetMessage& kept = mLastPage[std::size_t(page)];
    kept.SetLength(message.mLength);
    std::memcpy(kept.Data(), message.Data(), message.mLength);
    mHavePage[std::size_t(page)] = true;
    mPageTick[std::size_t(page)] = mTicks;
    const ULONG waiting = MessagesWaiting();
    // Decided at page 0 and kept for the pages after it, so a round is skipped as a whole. The
    // limit in the next statement can still leave out a single page.
    if (page == 0)
        mSkip = waiting > cSkipQueueLength;
    const bool process = !mSkip && waiting <= cDropQueueLength;
    if (!process)
        ++mDroppedPages;
    // Passed on unprocessed and before any decision takes effect, so receivers of the pages get
    // those left out here too.
    InformOtherObjects(message);
    // True only around this call; it makes InformRaw send unchanged values as well, which
    // ActionTick's repeats do not.
    mPageCame = true;
    TakePage(message, page, process);
    mPageCame = false;
    // The ticks watch for the pages to stop while meters still move.
    WakeTicks();
}

// Stands in for the page stream once it stops. A kept page is taken again when it has been quiet
// for cQuietTicks and is still unsettled, until its ramps and holds have run out.
void cMeteringRepeaterBase::ActionTick()
{
    const bool woken = TakeWake();
    ++mTicks;
    // Pages taken again are not counted as dropped: under a long queue they wait.
    const bool queueLong = MessagesWaiting() > cSkipQueueLength;
    bool watching = false;
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        const std::size_t p = std::size_t(page);
        if (!mHavePage[p])
            continue;
        // The page is still recent, so its successor is expected to move the meters; taking it
        // here as well would ramp them too fast.
        if (mTicks - mPageTick[p] < cQuietTicks)
        {
            watching = true;
            continue;
        }
        if (!mUnsettled[p])
            continue;
        if (queueLong)
        {
            watching = true;
            continue;
        }
        // The skip belonged to the round that page 0 opened; pages arriving from now on are judged
        // by the queue alone.
        if (page == 0)
            mSkip = false;
        TakePage(mLastPage[p], page, true);
        watching = watching || mUnsettled[p];
    }
    // Rests only when no page is recent, unsettled or put off. A wake seen at the start grants one
    // more tick; later HandlePage or StirPages wakes the ticks again.
    if (!watching && !woken)
        RestFromTicks();
}

void cMeteringRepeaterBase::TakePage(cKVNetMessage& message, int page, bool process)
{
    // Collects over the whole page: a single InformRamped that has not arrived is enough to keep
    // the page unsettled.
    mMoving = false;
    switch (page)
    {
    case 0:
        if (process)
            RepeatMeteringInputMetering1(message);
        break;
    case 1:
        if (process)
            RepeatMeteringInputMetering2(message);
        // Also runs for a page left out, working from the records as they are. Input indicators
        // wait for the second input page, although the types they test come with the first.
        UpdateInputPeakIndicators();
        break;
    case 2:
        if (process)
            RepeatMeteringMixMetering(message);
        UpdateMixPeakIndicators();
        SendSilenceMetering();
        break;
    case 3:
        if (process)
            RepeatDSPMetering(message);
        UpdateFXPeakIndicators();
        break;
    case 4:
        if (process)
            RepeatDynamicsMetering1(message);
        break;
    default:
        if (process)
            RepeatDynamicsMetering2(message);
        // Done with the last page, when the records of the earlier pages of the round are up to
        // date.
        ProcessSelectedChannelMetering();
        break;
    }
    // A page not taken is still to be taken.
    mUnsettled[std::size_t(page)] = mMoving || !process;
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering1(cKVNetMessage& message)
{
    // Five words per input. Input 2, column 1 is word 2 * 5 + 1 = 11 at byte 22; the column table
    // makes it type 1, kept in mInput[0][2].
    constexpr int columns = 5;
    for (int i = 0; i < cInputs; ++i)
        for (int c = 0; c < columns; ++c)
        {
            const int type = MeteringRepeaterLayout::cInputPage1Types[c];
            InformRamped(cMeteringUtility::GetInputParamPoint(eMeterType(type), UBYTE(i)), mInput[type - 1][i],
                         message.GetDataBufferSWORD((i * columns + c) * 2));
        }
}

void cMeteringRepeaterBase::RepeatMeteringInputMetering2(cKVNetMessage& message)
{
    // Two ramped words, then two raw ones. Input 3 starts at byte 24, with its raw values at bytes
    // 28 and 30.
    constexpr int columns = 4;
    const bool selected = mInputSelected;
    for (int i = 0; i < cInputs; ++i)
    {
        const int at = i * columns * 2;
        InformRamped(cMeteringUtility::GetInputParamPoint(eMeterInputPostGateSidechain, UBYTE(i)), mInput[5][i],
                     message.GetDataBufferSWORD(at));
        InformRamped(cMeteringUtility::GetInputParamPoint(eMeterInputPostCompressorSidechain, UBYTE(i)), mInput[6][i],
                     message.GetDataBufferSWORD(at + 2));
        const SWORD raw1 = message.GetDataBufferSWORD(at + 4);
        const SWORD raw2 = message.GetDataBufferSWORD(at + 6);
        InformRaw(cMeteringUtility::GetInputParamPoint(eMeterInputRaw1, UBYTE(i)), raw1);
        // Raw values are not kept in a record, so the selected input's copies must go out here;
        // ProcessSelectedChannelMetering could not find them later.
        if (selected && i == mSelectedNumber)
            InformRaw(7367, raw1);
        InformRaw(cMeteringUtility::GetInputParamPoint(eMeterInputRaw2, UBYTE(i)), raw2);
        if (selected && i == mSelectedNumber)
            InformRaw(7369, raw2);
    }
}

void cMeteringRepeaterBase::RepeatMeteringMixMetering(cKVNetMessage& message)
{
    // Eight ramped types from 10 up, then one raw word: for mix 2 that is word 2 * 9 + 8 = 26 at
    // byte 52.
    constexpr int columns = 9;
    for (int m = 0; m < cMixes; ++m)
    {
        for (int c = 0; c < 8; ++c)
            InformRamped(cMeteringUtility::GetMixParamPoint(eMeterType(10 + c), UBYTE(m)), mMix[c][m],
                         message.GetDataBufferSWORD((m * columns + c) * 2));
        const SWORD raw = message.GetDataBufferSWORD((m * columns + 8) * 2);
        InformRaw(cMeteringUtility::GetMixParamPoint(eMeterMixRaw, UBYTE(m)), raw);
        // The method is shared with an input's second raw value. As only one selection flag is set
        // at a time, the two do not mix.
        if (mMixSelected && m == mSelectedNumber)
            InformRaw(7369, raw);
    }
}

void cMeteringRepeaterBase::RepeatDSPMetering(cKVNetMessage& message)
{
    using namespace MeteringRepeaterLayout;
    for (int k = 0; k < cMonitorMeters; ++k)
        InformRamped(UWORD(cMeteringUtility::cFirstMonitorPoint + k), mMonitor[k], message.GetDataBufferSWORD(2 * k));
    ProcessRTA(message);
    for (int dsp = 0; dsp < cFXDSPs; ++dsp)
        for (int word = 0; word < cFXWordsPerDSP; ++word)
        {
            const UWORD method = UWORD(cMeteringUtility::cFirstFXUnitPoint + cFXWordsPerDSP * dsp + word);
            // These words belong to no unit; their methods carry a fixed 0, and the page is not
            // read.
            if (word >= 14)
            {
                InformPoint(method, 0, 0);
                continue;
            }
            // DSP 3, word 12 gives unit 2 * 3 + 1 = 7, record 5, read from page word 94 + 48 + 12
            // = 154.
            const int unit = 2 * dsp + cFXWordOdd[word];
            InformRamped(method, mFX[unit][cFXWordRecord[word]],
                         message.GetDataBufferSWORD(2 * (cFXOffset + cFXWordsPerDSP * dsp + word)));
        }
    for (int k = 0; k < cFXOutputs; ++k)
        InformRaw(UWORD(cMeteringUtility::cFirstFXOutputPoint + k),
                  message.GetDataBufferSWORD(2 * (cFXOutputOffset + k)));
}

void cMeteringRepeaterBase::ProcessRTA(const cKVNetMessage& message)
{
    using namespace MeteringRepeaterLayout;
    int peakBand = 0;
    SWORD highest = 0;
    for (int b = 0; b < cRTABands; ++b)
    {
        sMeteringData& first = mRTA[0][b];
        sMeteringData& second = mRTA[1][b];
        InformRamped(UWORD(cMeteringUtility::cFirstRTAFirstLevel + b), first,
                     message.GetDataBufferSWORD(2 * (cRTAOffset + b)));
        InformRamped(UWORD(cMeteringUtility::cFirstRTASecondLevel + b), second,
                     message.GetDataBufferSWORD(2 * (cRTAOffset + cRTABands + b)));
        // Taken from the ramped values, after both calls above, so the summary moves with the
        // ballistics.
        const SWORD summary = std::max(first.mValue, second.mValue);
        mRTASummary.SetDataBufferSWORD(2 * b, summary);
        // Band 0 sets the start, because levels may lie below the initial 0. On equal levels the
        // lower band stays the peak.
        if (b == 0 || summary > highest)
        {
            highest = summary;
            peakBand = b;
        }
    }
    InformByte(P_RTA_PEAK_BAND, UBYTE(peakBand));
    mRTASummary.SetDataBufferUBYTE(2 * cRTABands, UBYTE(peakBand));
    mRTASummary.mSource = GetHandle();
    const UBYTE* summary = mRTASummary.Data();
    // The summary is too long for mCarried, so it has its own last copy, which SendCurrent also
    // reads.
    if (mSentSummary.size() == mRTASummary.mLength && std::equal(mSentSummary.begin(), mSentSummary.end(), summary))
        return;
    mSentSummary.assign(summary, summary + mRTASummary.mLength);
    InformOtherObjects(mRTASummary);
}

void cMeteringRepeaterBase::RepeatDynamicsMetering1(cKVNetMessage& message)
{
    // Types 47 to 56 here and 57 to 64 on the second page; the ramped run 55 to 58 is split across
    // the two.
    RepeatDynamicsPage(message, 47, 10);
}

void cMeteringRepeaterBase::RepeatDynamicsMetering2(cKVNetMessage& message)
{
    RepeatDynamicsPage(message, 57, 8);
}

// The column number gives the type, and the type decides between ramped and raw. On the second
// page, unit 1 and type 63 are column 6: word 1 * 8 + 6 = 14, byte 28, record index 8.
void cMeteringRepeaterBase::RepeatDynamicsPage(const cKVNetMessage& message, int firstType, int columns)
{
    for (int u = 0; u < cDynamicsUnits; ++u)
        for (int c = 0; c < columns; ++c)
        {
            const int type = firstType + c;
            const UWORD method = cMeteringUtility::GetDynamcisParamPoint(eMeterType(type), UBYTE(u));
            const SWORD value = message.GetDataBufferSWORD((u * columns + c) * 2);
            const int index = MeteringRepeaterLayout::DynamicsIndex(type);
            if (index >= 0)
                InformRamped(method, mDynamics[index][u], value);
            else
                InformRaw(method, value);
        }
}

// ---------------------------------------------------------------------------
// Indicators and the selected channel

void cMeteringRepeaterBase::UpdateInputPeakIndicators()
{
    for (int i = 0; i < cInputs; ++i)
    {
        bool on = false;
        // Stops at the first peak found. Types 6 and 7, the sidechain meters, do not light the
        // indicator.
        for (int type = 1; type <= 5 && !on; ++type)
            on = PeakAbove(mInput[type - 1][i]);
        UpdateIndicator(mInputPeak[i], UWORD(P_INPUT_PEAK_INDICATOR + i), on);
    }
}

void cMeteringRepeaterBase::UpdateMixPeakIndicators()
{
    for (int m = 0; m < cMixes; ++m)
    {
        // Mix types 10, 12, 13 and 15; the other rows have no part in the indicator.
        const bool on =
            PeakAbove(mMix[0][m]) || PeakAbove(mMix[2][m]) || PeakAbove(mMix[3][m]) || PeakAbove(mMix[5][m]);
        UpdateIndicator(mMixPeak[m], UWORD(P_MIX_PEAK_INDICATOR + m), on);
    }
}

void cMeteringRepeaterBase::UpdateFXPeakIndicators()
{
    for (int u = 0; u < cFXUnits; ++u)
    {
        const sMeteringData* r = mFX[u];
        // Records 0 and 1 feed the first indicator and 3 to 6 the second; record 2 feeds neither.
        UpdateIndicator(mFXPeak[0][u], UWORD(P_FX_PEAK_INDICATOR_1 + u), PeakAbove(r[0]) || PeakAbove(r[1]));
        UpdateIndicator(mFXPeak[1][u], UWORD(P_FX_PEAK_INDICATOR_2 + u),
                        PeakAbove(r[3]) || PeakAbove(r[4]) || PeakAbove(r[5]) || PeakAbove(r[6]));
    }
}

// Sends copies of the selected channel's records on fixed methods, so a receiver need not know
// which channel is selected. The Select functions have made sure that n, and n + 1 for a stereo
// input or mix, are in range.
void cMeteringRepeaterBase::ProcessSelectedChannelMetering()
{
    const int n = mSelectedNumber;
    const bool stereo = mSelectedStereo;
    // The three status meters of the selection (first, second, third), either side.
    bool status[3] = {};
    // The selected channel's record on the first method, its partner's on the second.
    auto pair = [&](const auto& records, UWORD first, UWORD second, int flag) {
        InformSelected(first, records[n]);
        bool on = PeakAbove(records[n]);
        if (stereo)
        {
            InformSelected(second, records[n + 1]);
            on = on || PeakAbove(records[n + 1]);
        }
        // A negative flag sends the meters without touching a status; otherwise a peak on either
        // side sets it.
        if (flag >= 0)
            status[flag] = status[flag] || on;
    };
    auto larger = [&](const sMeteringData(&records)[128], UWORD method) {
        // Worked on a copy, so that merging the two sides leaves the channel's own record as it
        // was.
        sMeteringData record = records[n];
        if (stereo)
        {
            record.mValue = std::max(record.mValue, records[n + 1].mValue);
            record.mPeak = std::max(record.mPeak, records[n + 1].mPeak);
        }
        InformSelected(method, record);
    };
    if (mInputSelected)
    {
        pair(mInput[0], 7377, 7378, 0);
        pair(mInput[2], 7373, 7374, 1);
        pair(mInput[3], 7371, 7372, 2);
        pair(mInput[4], 7379, 7380, -1);
        larger(mInput[5], 7368);
        larger(mInput[6], 7370);
    }
    else if (mMixSelected)
    {
        pair(mMix[0], 7377, 7378, 0);
        pair(mMix[2], 7373, 7374, 1);
        pair(mMix[4], 7371, 7372, 2);
        pair(mMix[3], 7375, 7376, -1);
        // One method for the whole mix: the partner's record is not looked at, even when the
        // selection is stereo.
        InformSelected(7370, mMix[7][n]);
    }
    else if (mFXUnitSelected)
        status[1] = PeakAbove(mFX[n][5]) || PeakAbove(mFX[n][6]);
    // Sent without a selection too: the three are then 0, which clears what an earlier selection
    // lit.
    InformByte(P_SELECTED_STATUS_FLAG + 0, status[0] ? 1 : 0);
    InformByte(P_SELECTED_STATUS_FLAG + 1, status[1] ? 1 : 0);
    InformByte(P_SELECTED_STATUS_FLAG + 2, status[2] ? 1 : 0);
    // The PAFL meters of a mix bus are its type-15 mix meters.
    const sMeteringData* pafl = mPAFLPeakInMixBlock ? mMix[5] : mMonitor;
    // The setters have checked the indexes against the limit of the block chosen above.
    InformByte(P_SELECTED_STATUS_FLAG + 3, PeakAbove(pafl[mMonitorIndex[0]]) ? 1 : 0);
    InformByte(P_SELECTED_STATUS_FLAG + 4, PeakAbove(pafl[mMonitorIndex[1]]) ? 1 : 0);
    // Taken from the monitor meters whichever block the PAFL peaks use.
    InformByte(P_SELECTED_STATUS_FLAG + 5, PeakAbove(mMonitor[2]) ? 1 : 0);
}
