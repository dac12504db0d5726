// The scene-safe manager's setters: single flags of one item (and of its
// stereo partner), whole routings, and whole channels.

#include "DedodUri/Core/Scenes/cSceneSafeManager.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeBuses.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace SceneSafeManagerFlags
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;

// Where a member of a record lies, in bytes, and how many flags it holds.
struct sRange
{
    int mByte;
    int mCount;
};

// Turns a member pointer into the byte range that Fill expects, by measuring how far the member
// lies from the start of a probe record. The member's size doubles as its flag count because a
// flag takes one byte, so an array member yields a range over all its elements.
template<class Record, class Member>
sRange Range(Member Record::*member)
{
    // One probe exists per pair of record and member type and is reused on later calls. Only its
    // addresses matter, not its contents.
    static const Record probe{};
    const UBYTE* field = reinterpret_cast<const UBYTE*>(&(probe.*member));
    return {int(field - SceneSafeFlags::Bytes(probe)), int(sizeof(Member))};
}

// Writes count neighbouring one-byte flags from byte onwards. A range that does not lie wholly
// inside the record is ignored without a trace, so a neighbouring record is not touched. With byte
// 3 and count 290, flags 3 to 292 change and 293 keeps its value.
template<class Record>
void Fill(Record& record, int byte, int count, bool flag)
{
    if (byte >= 0 && count >= 0 && byte + count <= int(sizeof(Record)))
        std::memset(SceneSafeFlags::Bytes(record) + byte, flag ? 1 : 0, std::size_t(count));
}

// The send triple (level, on, pan) of every channel record towards bus.
template<class Record>
void SetSends(Record& record, int bus, bool flag)
{
    // SetFXSendAllRoutingSafe can step one bus past the one it looked up, so a bus outside the
    // arrays is skipped here rather than by each caller.
    if (bus < 0 || bus >= cSceneSafeNumberOfBuses)
        return;
    record.mSendLevel[bus] = flag;
    record.mSendOn[bus] = flag;
    record.mSendPan[bus] = flag;
}

// The send triple towards bus in every input and every FX return.
void SetChannelSends(tFilter& safes, int bus, bool flag)
{
    // Mixes are left to the callers, because which of them take part differs: SetMixAllRoutingSafe
    // goes on to all mixes, SetFXSendAllRoutingSafe only to the groups.
    for (sInputSceneSafeRecallFilter& input : safes.mInputs)
        SetSends(input, bus, flag);
    for (sFXReturnSceneSafeRecallFilter& fxReturn : safes.mFXReturns)
        SetSends(fxReturn, bus, flag);
}

// Membership of DCA 0..23, then of mute group 0..7 as 24..31.
template<class Record>
void SetMembership(Record& record, int dca, bool flag)
{
    // Mute groups have an array of their own, so the DCA count is taken off first: with 24 DCAs,
    // dca 26 lands in mMuteGroup[2]. Any other number changes nothing.
    if (dca >= 0 && dca < cSceneSafeNumberOfDCAs)
        record.mDCA[dca] = flag;
    else if (dca >= cSceneSafeNumberOfDCAs && dca < cSceneSafeNumberOfDCAsAndMuteGroups)
        record.mMuteGroup[dca - cSceneSafeNumberOfDCAs] = flag;
}

// Channel routing: group routing to the DCA and mute-group flags.
constexpr int cChannelRoutingFirst = 3;
// Bytes 3 to 292. The same pair of constants serves the input and the FX return records, so both
// must keep their routing members at these offsets; moving a member in either record means
// revisiting them.
constexpr int cChannelRoutingCount = 290;
// A mix's routing: its sends to the mute-group flags.
constexpr int cMixRoutingFirst = 8;
// Bytes 8 to 425 of the mix record.
constexpr int cMixRoutingCount = 418;
// Bytes 0 to 7, which end where the routing begins. SetMixChannelAllSafe fills the two ranges one
// after the other, so this count has to agree with cMixRoutingFirst.
constexpr int cMixMasterCount = 8;

// Accepts 0 to count - 1 and traces anything else, with what naming the kind of item in the trace.
bool InRange(const char* what, int item, int count)
{
    if (item >= 0 && item < count)
        return true;
    KV_ERR("Scene safe manager: %s %d out of range", what, item);
    return false;
}
}

namespace SafeFlags = SceneSafeManagerFlags;

// A per-item setter: the flags of one member of the item's record.
#define SCENE_SAFE_ITEM_SETTER(Function, Record, Member, SetFlags)                                                     \
    void cSceneSafeManager::Function(int item, bool flag)                                                              \
    {                                                                                                                  \
        const SafeFlags::sRange range = SafeFlags::Range(&Record::Member);                                             \
        SetFlags(item, flag, range.mByte, range.mCount);                                                               \
    }

// Common path of the per-item input setters. It writes straight into the live safes and informs
// nobody, so publishing is up to the caller. Pairing works one way only: with inputs 4 and 5 as a
// stereo pair, setting 4 changes both, while setting 5 changes 5 alone.
void cSceneSafeManager::SetInputFlags(int input, bool flag, int byte, int count)
{
    if (!SafeFlags::InRange("input", input, SafeFlags::tFilter::cNumberOfInputs))
        return;
    SafeFlags::Fill(mSafes->mInputs[input], byte, count, flag);
    // The right member of a stereo pair follows the left.
    if (input % 2 == 0 && CurrentInputConfiguration().IsInputStereo(UBYTE(input)))
        SafeFlags::Fill(mSafes->mInputs[input + 1], byte, count, flag);
}

// Works like SetInputFlags, but the mixer configuration alone decides whether mix is the left half
// of a pair; there is no test for an even number.
void cSceneSafeManager::SetMixFlags(int mix, bool flag, int byte, int count)
{
    if (!SafeFlags::InRange("mix", mix, SafeFlags::tFilter::cNumberOfMixes))
        return;
    SafeFlags::Fill(mSafes->mMixes[mix], byte, count, flag);
    // The second condition keeps a left half in the last position from writing past the end of the
    // mixes.
    if (CurrentMixerConfiguration().IsMixChannelStereoLHS(UBYTE(mix)) && mix + 1 < SafeFlags::tFilter::cNumberOfMixes)
        SafeFlags::Fill(mSafes->mMixes[mix + 1], byte, count, flag);
}

// An FX send has a single record even when it is stereo, so there is no partner to follow. Its
// second side shows up only as a second bus in SetFXSendAllRoutingSafe.
void cSceneSafeManager::SetFXSendFlags(int fx, bool flag, int byte, int count)
{
    if (SafeFlags::InRange("FX send", fx, SafeFlags::tFilter::cNumberOfFXSends))
        SafeFlags::Fill(mSafes->mFXSends[fx], byte, count, flag);
}

// FX returns are paired by position, 0 with 1 and 2 with 3, without asking the configuration.
// Setting an even one changes both, setting an odd one changes only itself.
void cSceneSafeManager::SetFXReturnFlags(int fxReturn, bool flag, int byte, int count)
{
    if (!SafeFlags::InRange("FX return", fxReturn, SafeFlags::tFilter::cNumberOfFXReturns))
        return;
    SafeFlags::Fill(mSafes->mFXReturns[fxReturn], byte, count, flag);
    if (fxReturn % 2 == 0)
        SafeFlags::Fill(mSafes->mFXReturns[fxReturn + 1], byte, count, flag);
}

// DCAs and mute groups share this array and have no partners.
void cSceneSafeManager::SetDCAFlags(int dca, bool flag, int byte, int count)
{
    if (SafeFlags::InRange("DCA", dca, SafeFlags::tFilter::cNumberOfDCAs))
        SafeFlags::Fill(mSafes->mDCAs[dca], byte, count, flag);
}

// Counts through both preamp blocks, the rack's first and then the expander's. Unlike the flag
// setters above it publishes its area at once, so its callers have nothing left to inform.
void cSceneSafeManager::SetSocket(int socket, bool flag)
{
    if (!SafeFlags::InRange("socket", socket, SafeFlags::tFilter::cNumberOfSockets))
        return;
    mSafes->mSockets[socket].mSafe = flag;
    InformArea(P_OTHER_AREA);
}

// Per-item setters of inputs.
SCENE_SAFE_ITEM_SETTER(SetInputGainSceneSafe, sInputSceneSafeRecallFilter, mGain, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputMuteSceneSafe, sInputSceneSafeRecallFilter, mMute, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputImageControlsSceneSafe, sInputSceneSafeRecallFilter, mImageControls, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputNameColourSceneSafe, sInputSceneSafeRecallFilter, mNameColour, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputTrimSceneSafe, sInputSceneSafeRecallFilter, mTrim, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputStereoImageSceneSafe, sInputSceneSafeRecallFilter, mStereoImage, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputPreampModelSceneSafe, sInputSceneSafeRecallFilter, mPreampModel, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputHPFSceneSafe, sInputSceneSafeRecallFilter, mHPF, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputInsertSceneSafe, sInputSceneSafeRecallFilter, mInsert, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputPEQSceneSafe, sInputSceneSafeRecallFilter, mPEQ, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputGateSceneSafe, sInputSceneSafeRecallFilter, mGate, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputCompSceneSafe, sInputSceneSafeRecallFilter, mComp, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputDelaySceneSafe, sInputSceneSafeRecallFilter, mDelay, SetInputFlags)
SCENE_SAFE_ITEM_SETTER(SetInputDirectOutSceneSafe, sInputSceneSafeRecallFilter, mDirectOut, SetInputFlags)

void cSceneSafeManager::SetInputAllRoutingSceneSafe(int input, bool flag)
{
    // Covers the flags in the input's own record, and through SetInputFlags those of its stereo
    // partner. Nothing in the mixes or FX sends changes.
    SetInputFlags(input, flag, SafeFlags::cChannelRoutingFirst, SafeFlags::cChannelRoutingCount);
}

// Per-item setters of mixes.
SCENE_SAFE_ITEM_SETTER(SetMixExternalInputTrimSafe, sMixSceneSafeRecallFilter, mExternalInputTrim, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixInsertSafe, sMixSceneSafeRecallFilter, mInsert, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixPEQSafe, sMixSceneSafeRecallFilter, mPEQ, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixCompSafe, sMixSceneSafeRecallFilter, mComp, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixGEQSafe, sMixSceneSafeRecallFilter, mGEQ, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixGainSafe, sMixSceneSafeRecallFilter, mGain, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixMuteSafe, sMixSceneSafeRecallFilter, mMute, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixImageControlsSafe, sMixSceneSafeRecallFilter, mImageControls, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixDelaySafe, sMixSceneSafeRecallFilter, mDelay, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetMixNameColourSafe, sMixSceneSafeRecallFilter, mNameColour, SetMixFlags)
SCENE_SAFE_ITEM_SETTER(SetSendSourceSelectSafe, sMixSceneSafeRecallFilter, mSendSourceSelect, SetMixFlags)

void cSceneSafeManager::SetMixAllRoutingSafe(int mix, bool flag)
{
    // SetMixFlags checks this too, but the steps after it look mix up in the configuration and use
    // it as an array index, so they need the check as well.
    if (!SafeFlags::InRange("mix", mix, SafeFlags::tFilter::cNumberOfMixes))
        return;
    SetMixFlags(mix, flag, SafeFlags::cMixRoutingFirst, SafeFlags::cMixRoutingCount);
    const sMixerConfigurationSettings configuration = CurrentMixerConfiguration();
    // A stereo mix takes up two neighbouring buses: with mix 6 as a left half the loop handles 6
    // and 7, with a mono mix 6 only 6. The type is read once from mix and holds for both.
    const int buses = configuration.IsMixChannelStereoLHS(UBYTE(mix)) ? 2 : 1;
    const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(UBYTE(mix));
    for (int bus = mix; bus < mix + buses && bus < SafeFlags::tFilter::cNumberOfMixes; ++bus)
    {
        // The flags for what feeds a mix sit in the records of the sources, and the mix type
        // decides in which member: group routing in inputs and FX returns, send triples in inputs,
        // FX returns and mixes, or matrix sends in mixes alone.
        if (SceneSafeBuses::IsGroup(type))
        {
            for (sInputSceneSafeRecallFilter& input : mSafes->mInputs)
                input.mGroupRouting[bus] = flag;
            for (sFXReturnSceneSafeRecallFilter& fxReturn : mSafes->mFXReturns)
                fxReturn.mGroupRouting[bus] = flag;
        }
        else if (SceneSafeBuses::IsSendBus(type))
        {
            SafeFlags::SetChannelSends(*mSafes, bus, flag);
            for (sMixSceneSafeRecallFilter& source : mSafes->mMixes)
                SafeFlags::SetSends(source, bus, flag);
        }
        else if (SceneSafeBuses::IsMatrix(type))
        {
            for (sMixSceneSafeRecallFilter& source : mSafes->mMixes)
            {
                source.mMatrixSendLevel[bus] = flag;
                source.mMatrixSendOn[bus] = flag;
                source.mMatrixSendPan[bus] = flag;
            }
        }
        else if (type != eChannelStripMain)
        {
            // A main does not get here, as it has no source flags to set in this loop. For any
            // other unknown type the work stops, with the mix's own routing flags already changed.
            KV_ERR("Unhandled Channel Type for Mix Channel %d", mix);
            return;
        }
    }
}

// Per-item setters of FX sends.
SCENE_SAFE_ITEM_SETTER(SetFXSendGainSafe, sFXSendSceneSafeRecallFilter, mGain, SetFXSendFlags)
SCENE_SAFE_ITEM_SETTER(SetFXSendMuteSafe, sFXSendSceneSafeRecallFilter, mMute, SetFXSendFlags)
SCENE_SAFE_ITEM_SETTER(SetFXSendNameAndColourSafe, sFXSendSceneSafeRecallFilter, mNameColour, SetFXSendFlags)
SCENE_SAFE_ITEM_SETTER(SetFXSendSendSourceSelectSafe, sFXSendSceneSafeRecallFilter, mSendSourceSelect, SetFXSendFlags)

void cSceneSafeManager::SetFXSendAllRoutingSafe(int fx, bool flag)
{
    if (!SafeFlags::InRange("FX send", fx, SafeFlags::tFilter::cNumberOfFXSends))
        return;
    // The send's own flags are set before its bus is looked up, so they change even if FindBus
    // finds no bus and the sources are left alone.
    sFXSendSceneSafeRecallFilter& record = mSafes->mFXSends[fx];
    record.mIEMWedge = flag;
    std::fill(std::begin(record.mDCA), std::end(record.mDCA), flag);
    std::fill(std::begin(record.mMuteGroup), std::end(record.mMuteGroup), flag);

    const sMixerConfigurationSettings configuration = CurrentMixerConfiguration();
    const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(UBYTE(fx));
    int bus;
    if (!SceneSafeBuses::FindBus(configuration, key, bus))
        return;
    // A stereo FX send owns the bus found and the one after it, so bus 20 would mean 20 and 21.
    const int buses = key.mType == eChannelStripStereoFXSend ? 2 : 1;
    for (int b = bus; b < bus + buses; ++b)
    {
        SafeFlags::SetChannelSends(*mSafes, b, flag);
        for (int mix = 0; mix < SafeFlags::tFilter::cNumberOfMixes; ++mix)
        {
            // Of the mixes, only groups have their sends towards an FX bus changed here.
            if (SceneSafeBuses::IsGroup(configuration.GetChannelStripTypeFromMixNumber(UBYTE(mix))))
                SafeFlags::SetSends(mSafes->mMixes[mix], b, flag);
        }
    }
}

// Per-item setters of FX returns.
SCENE_SAFE_ITEM_SETTER(SetFXReturnGainSafe, sFXReturnSceneSafeRecallFilter, mGain, SetFXReturnFlags)
SCENE_SAFE_ITEM_SETTER(SetFXReturnMuteSafe, sFXReturnSceneSafeRecallFilter, mMute, SetFXReturnFlags)
SCENE_SAFE_ITEM_SETTER(SetFXReturnImageControlsSafe, sFXReturnSceneSafeRecallFilter, mImageControls, SetFXReturnFlags)
SCENE_SAFE_ITEM_SETTER(SetFXReturnNameAndColourSafe, sFXReturnSceneSafeRecallFilter, mNameColour, SetFXReturnFlags)

void cSceneSafeManager::SetFXReturnAllRoutingSafe(int fxReturn, bool flag)
{
    SetFXReturnFlags(fxReturn, flag, SafeFlags::cChannelRoutingFirst, SafeFlags::cChannelRoutingCount);
}

// Per-item setters of DCAs and mute groups.
SCENE_SAFE_ITEM_SETTER(SetDCAGainSafe, sDCASceneSafeRecallFilter, mGain, SetDCAFlags)
SCENE_SAFE_ITEM_SETTER(SetDCAMuteSafe, sDCASceneSafeRecallFilter, mMute, SetDCAFlags)
SCENE_SAFE_ITEM_SETTER(SetDCANameAndColourSafe, sDCASceneSafeRecallFilter, mNameColour, SetDCAFlags)

void cSceneSafeManager::SetDCAAllRoutingSafe(int dca, bool flag)
{
    // Membership is kept in each channel's record and not in the DCA's own, so this walks inputs,
    // FX returns, mixes and FX sends. The caller has to publish those areas.
    if (!SafeFlags::InRange("DCA", dca, SafeFlags::tFilter::cNumberOfDCAs))
        return;
    for (sInputSceneSafeRecallFilter& input : mSafes->mInputs)
        SafeFlags::SetMembership(input, dca, flag);
    for (sFXReturnSceneSafeRecallFilter& fxReturn : mSafes->mFXReturns)
        SafeFlags::SetMembership(fxReturn, dca, flag);
    for (sMixSceneSafeRecallFilter& mix : mSafes->mMixes)
        SafeFlags::SetMembership(mix, dca, flag);
    for (sFXSendSceneSafeRecallFilter& fx : mSafes->mFXSends)
        SafeFlags::SetMembership(fx, dca, flag);
}

void cSceneSafeManager::SetPreampSafe(int socket, bool flag)
{
    // SetSocket would accept the expander's numbers too, so the narrower check has to come first:
    // socket 70 would otherwise change the expander's preamp 6.
    if (SafeFlags::InRange("preamp", socket, cNumberOfPreamps))
        SetSocket(socket, flag);
}

void cSceneSafeManager::SetDravexPreampSafe(int socket, bool flag)
{
    // Checked before the shift, so that the trace shows the caller's number. Expander preamp 5
    // becomes socket 69.
    if (SafeFlags::InRange("expander preamp", socket, cNumberOfPreamps))
        SetSocket(cNumberOfPreamps + socket, flag);
}

void cSceneSafeManager::SetInputChannelAllSceneSafe(int input, bool flag)
{
    // Fills the record from its first byte to its last, which also takes in flags that have no
    // setter of their own.
    SetInputFlags(input, flag, 0, int(sizeof(sInputSceneSafeRecallFilter)));
    InformArea(P_INPUT_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetMixChannelAllSafe(int mix, bool flag)
{
    // The master bytes 0 to 7 go first, then the routing from byte 8 on, then three members by
    // name. Each step repeats the range check and the stereo handling for itself.
    SetMixFlags(mix, flag, 0, SafeFlags::cMixMasterCount);
    SetMixAllRoutingSafe(mix, flag);
    SetMixDelaySafe(mix, flag);
    SetMixNameColourSafe(mix, flag);
    SetSendSourceSelectSafe(mix, flag);
    // Sends and group routing towards the mix lie in the input and FX return records, so those two
    // areas are published along with the mixes.
    for (UWORD area : {P_INPUT_AREA, P_FX_RETURN_AREA, P_MIX_AREA})
        InformArea(area);
    // All channels are recomputed, not just this mix, because flags in other channels' records may
    // have changed as well. It has to follow the last flag written.
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXSendChannelAllSafe(int fx, bool flag)
{
    SetFXSendGainSafe(fx, flag);
    SetFXSendMuteSafe(fx, flag);
    SetFXSendAllRoutingSafe(fx, flag);
    SetFXSendNameAndColourSafe(fx, flag);
    SetFXSendSendSourceSelectSafe(fx, flag);
    // The mixes are included because groups hold sends towards the FX bus.
    for (UWORD area : {P_INPUT_AREA, P_FX_SEND_AREA, P_FX_RETURN_AREA, P_MIX_AREA})
        InformArea(area);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXReturnChannelAllSafe(int fxReturn, bool flag)
{
    // The whole record is filled, and for an even number that of the next FX return too.
    SetFXReturnFlags(fxReturn, flag, 0, int(sizeof(sFXReturnSceneSafeRecallFilter)));
    InformArea(P_FX_RETURN_AREA);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetDCAChannelAllSafe(int dca, bool flag)
{
    SetDCAGainSafe(dca, flag);
    SetDCAMuteSafe(dca, flag);
    SetDCAAllRoutingSafe(dca, flag);
    SetDCANameAndColourSafe(dca, flag);
    // The routing step changes membership flags in four kinds of channel, so their areas go out
    // together with the DCA's own.
    for (UWORD area : {P_INPUT_AREA, P_MIX_AREA, P_FX_SEND_AREA, P_FX_RETURN_AREA, P_DCA_AREA})
        InformArea(area);
    UpdateAllChannelSafes();
}

#undef SCENE_SAFE_ITEM_SETTER
