/*
 * Keeps a local copy of the engine's patch tables and answers questions about source capabilities
 * from it. Messages from the linked engine parameters arrive at EntrypointMessage, HandleParameter
 * sorts them by method number, and UpdateTable compares a whole table with the stored one. A
 * changed entry is announced through AboutToChangeSource while the old source is still stored, and
 * through HaveChangedSource once the new one is in place; the derived class uses that pair to take
 * preamp links down and put them up again. The capability queries read the same arrays, together
 * with the expander card status. Accepted messages are finally handed to InformOtherObjects.
 */
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"

#include "ZEMCommon/cZerodBInput.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <cstdio>
#include <string>

namespace ChannelMapperDiscoveryDetail
{
// The strip type of each mix table, in table order.
constexpr eChannelStripType cMixTableTypes[cChannelMapperBase::eNumberOfMixTables] = {
    eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,      eChannelStripStereoAux,
    eChannelStripMain,      eChannelStripMonoMatrix,  eChannelStripStereoMatrix,
};

// One link from the engine's channel mapper to this object.
struct sLinkRow
{
    // The two sides number the same table differently. The engine has the mix externals at 4242 to
    // 4248 and the mix inserts at 4249 to 4255, while here the inserts come first, at 4239 to
    // 4245, and the externals follow at 4246 to 4252.
    UWORD mEngineMethod;
    // Has to be a number that HandleParameter recognises; any other falls into its default branch,
    // where no table is updated.
    UWORD mOwnMethod;
};

// The links after the four leading ones and the 128 virtual flags, in queue order.
constexpr sLinkRow cTableLinks[] = {
    {4230, 4228}, {4233, 4230}, {4234, 4231}, {4232, 4229}, {4238, 4235}, {4239, 4236}, {4240, 4237}, {4241, 4238},
    {4249, 4239}, {4250, 4240}, {4251, 4241}, {4252, 4242}, {4253, 4243}, {4254, 4244}, {4255, 4245}, {4242, 4246},
    {4243, 4247}, {4244, 4248}, {4245, 4249}, {4246, 4250}, {4247, 4251}, {4248, 4252},
};
// Two higher than the local first flag, so input 5 is method 4107 on the engine and 4105 here.
constexpr UWORD cEngineFirstVirtualFlag = 4102;

// Elements of the surface's own sockets as the engine receives them.
constexpr int cSurfaceAnalogueInputs = 8;
// Elements 8 to 11 lie between the analogue inputs and the expander, and the preamp and converter
// queries answer false for them.
constexpr int cSurfaceExpanderFirst = 12;
// Inclusive, which makes 32 expander elements, or four cards of eight.
constexpr int cSurfaceExpanderLast = 43;
// A count, so the highest local element with a preamp is 63; the expander limits are last elements
// and are compared with <= instead.
constexpr int cLocalMicPres = 64;
constexpr int cRackExpanderLast = 31;
constexpr int cInputsPerCard = 8;

// The three preamp parameters the zero-dB object holds fixed: gain, phantom
// power, pad (its methods 4096..4098 to the preamp's 4097..4099).
constexpr int cZerodBLinks = 3;
} // namespace ChannelMapperDiscoveryDetail

// ---- the patch copy --------------------------------------------------------------

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, const iSurfaceEngineView* engine,
                                                 const cDravexStatusManager* surfaceExpanders,
                                                 const cDravexStatusManager* rackExpanders)
    : cChannelMapperBase(name, cNumberOfParameters, false)
    , mEngine(engine)
    , mSurfaceExpanders(surfaceExpanders)
    , mRackExpanders(rackExpanders)
{
    // The output table is filled with consecutive virtual sound-check feeds, output i taking feed
    // i. HandleParameter has no method that changes it.
    for (int i = 0; i < cNumberOfOutputs; ++i)
        mVirtualOutputs[i] = sAudioSource(eAudioSourceVirtualSoundCheckFeed, UWORD(i));
    // The flag array has no initialiser of its own, so it must be set before a query reads it. A
    // flag of 1 makes HasChannelGotTrim look at the patched input rather than the virtual source.
    for (UBYTE& flag : mVirtualFlags)
        flag = 1;
    // The inherited pointers are aimed at the arrays of this very object. A member-wise copy of
    // the object would therefore still refer to the tables of the one it was copied from.
    mInputChannelSource = mInputSources;
    mVirtualInputSource = mVirtualSources;
    mInputInsertASource = mInsert1Sources;
    mInputInsertBSource = mInsert2Sources;
    for (int table = 0; table < eNumberOfMixTables; ++table)
    {
        mExternalSource[table] = mMixExternals[table];
        mInsertSource[table] = mMixInserts[table];
    }
    mOutputSource = mVirtualOutputs;
    mVirtualInputFlags = mVirtualFlags;
    // The range is stored with a zero-based start and an end one past the last input, so 0 and 128
    // cover the 128 inputs.
    mVirtualRangeStart = 0;
    mVirtualRangeEnd = 128;
    mVirtualSoundCheckMode = eVirtualSoundCheckOff;
    CopyMixerConfiguration();
    CopyInputStereoConfiguration();
    // Linking comes last, when the tables, flags and range already hold their starting values.
    CreateAssignments();
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    // The derived destructor has already run by now, so the pure virtual VirtualSoundCheckUpdated
    // hooks no longer have an implementation to reach.
    Unregister();
}

std::string cChannelMapperDiscovery::GetEnginePrefix() const
{
    return mEngine ? mEngine->GetEnginePrefix() : std::string();
}

void cChannelMapperDiscovery::CopyMixerConfiguration()
{
    // The engine fills a local record, which is copied over only on success. With no engine, or
    // when the call fails, the previous configuration stays in force.
    sMixerConfigurationSettings settings;
    if (mEngine && mEngine->GetEngineMixerConfiguration(settings))
        mMixerConfiguration = settings;
}

void cChannelMapperDiscovery::CopyInputStereoConfiguration()
{
    // Works like CopyMixerConfiguration: a failed read leaves the stored input configuration
    // untouched.
    sInputConfigurationSettings settings;
    if (mEngine && mEngine->GetEngineInputConfiguration(settings))
        mInputConfiguration = settings;
}

void cChannelMapperDiscovery::CreateAssignments()
{
    using namespace ChannelMapperDiscoveryDetail;
    // The engine's prefix is part of the target name, so the links are tied to the engine that
    // mEngine describes at construction.
    const std::string mapper = GetEnginePrefix() + ChannelMapperProtocol::cName;
    // The engine's parameter is the source of the link and this object's parameter the
    // destination; the 0 is the remove argument, meaning that the link is made.
    const auto link = [&](UWORD engineMethod, UWORD ownMethod) {
        CreateAssignmentsUtility(mapper.c_str(), engineMethod, GetName(), ownMethod, true, 0, 1);
    };
    // The four leading parameters, 4096 to 4099, have the same number on both sides and need no
    // row in the table.
    for (UWORD method = eInputSourcesMethod; method <= eRangeEndMethod; ++method)
        link(method, method);
    for (UWORD input = 0; input < cNumberOfInputs; ++input)
        link(UWORD(cEngineFirstVirtualFlag + input), UWORD(eFirstVirtualFlagMethod + input));
    for (const sLinkRow& row : cTableLinks)
        link(row.mEngineMethod, row.mOwnMethod);
}

void cChannelMapperDiscovery::EntrypointMessage(cKVNetMessage& message)
{
    // HandleParameter returns true when a message was taken in, even if its values equalled the
    // stored ones. A short payload or an unknown method returns false and is not passed on from
    // here.
    if (HandleParameter(message))
        InformOtherObjects(message);
}

bool cChannelMapperDiscovery::HandleParameter(cKVNetMessage& message)
{
    using ChannelMapperDiscoveryDetail::cMixTableTypes;
    const UWORD method = message.mMethod;
    // The 128 flags occupy methods 4100 to 4227, so the input is found by subtraction: method 4105
    // is input 5. The range test also guarantees that the index fits the flag array.
    if (method >= eFirstVirtualFlagMethod && method < eFirstVirtualFlagMethod + cNumberOfInputs)
    {
        if (!RequirePayload(message, 1, "Virtual sound-check flag"))
            return false;
        const UBYTE input = UBYTE(method - eFirstVirtualFlagMethod);
        // Any non-zero byte is stored as 1. The flag is written before the hook runs, so whoever
        // the hook tells can already query the new state.
        mVirtualFlags[input] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
        VirtualSoundCheckUpdated(input);
        return true;
    }
    // Inserts and externals are two adjacent runs of seven methods, which lets one test cover
    // both. Method 4248, for example, is external table 2, the mono auxes; 4241 is the insert
    // table of the same mixes.
    if (method >= eFirstMixInsertMethod && method < eFirstMixExternalMethod + eNumberOfMixTables)
    {
        const bool external = method >= eFirstMixExternalMethod;
        const int table = method - (external ? eFirstMixExternalMethod : eFirstMixInsertMethod);
        sAudioSource* entries = external ? mMixExternals[table] : mMixInserts[table];
        return UpdateTable(message, entries, cMixTableSize[table],
                           external ? ePatchEventMixExternalInput : ePatchEventMixInsertReturn, cMixTableTypes[table]);
    }
    switch (method)
    {
    case eInputSourcesMethod:
        // The length is checked here although UpdateTable checks it again. NewIPChannelPatch
        // returns nothing, and its override tells the bank switcher unconditionally, so a short
        // message has to be stopped before the call. The output tables below follow the same
        // pattern.
        if (!TableComplete(message, cNumberOfInputs))
            return false;
        NewIPChannelPatch(message);
        return true;
    case eVirtualSourcesMethod:
        // The last argument makes UpdateTable report each changed entry through
        // VirtualSoundCheckUpdated as well, since the change hooks of the derived class do nothing
        // for this event.
        return UpdateTable(message, mVirtualSources, cNumberOfInputs, ePatchEventVirtualSoundCheck, eChannelStripNone,
                           true);
    case eRangeStartMethod:
        if (!RequirePayload(message, 2, "Virtual sound-check range start"))
            return false;
        // The wire counts from one.
        mVirtualRangeStart = UBYTE(message.GetDataBufferUWORD(0) - 1);
        VirtualSoundCheckUpdated();
        return true;
    case eRangeEndMethod:
        if (!RequirePayload(message, 2, "Virtual sound-check range end"))
            return false;
        // Kept without subtracting one, unlike the start: inputs 1 to 16 on the wire become start
        // 0 and end 16.
        mVirtualRangeEnd = UBYTE(message.GetDataBufferUWORD(0) & 0xFF);
        VirtualSoundCheckUpdated();
        return true;
    case eVirtualModeMethod:
        if (!RequirePayload(message, 1, "Virtual sound-check mode"))
            return false;
        mVirtualSoundCheckMode = static_cast<eVirtualSoundCheckMode>(message.GetDataBufferUBYTE(0));
        VirtualSoundCheckUpdated();
        return true;
    case eLocalOutputsMethod:
        if (!TableComplete(message, cNumberOfLocalOutputs))
            return false;
        NewLocalOutputPatch(message);
        return true;
    case eInsertReturn1Method:
        return UpdateTable(message, mInsert1Sources, cNumberOfInputs, ePatchEventInsertReturn1, eChannelStripNone);
    case eInsertReturn2Method:
        return UpdateTable(message, mInsert2Sources, cNumberOfInputs, ePatchEventInsertReturn2, eChannelStripNone);
    case eGVOQOutputsMethod:
        if (!TableComplete(message, cNumberOfGVOQOutputs))
            return false;
        NewGVOQOutputPatch(message);
        return true;
    case eDravex1OutputsMethod:
        if (!TableComplete(message, cNumberOfDravexOutputs))
            return false;
        NewDravex1OutputPatch(message);
        return true;
    case eDravex2OutputsMethod:
        if (!TableComplete(message, cNumberOfDravexOutputs))
            return false;
        NewDravex2OutputPatch(message);
        return true;
    case eQOOutputsMethod:
        if (!TableComplete(message, cNumberOfQOOutputs))
            return false;
        NewQOOutputPatch(message);
        return true;
    default:
        // The call names cNetObject directly and so bypasses an override in cChannelMapperBase.
        // Returning false keeps EntrypointMessage from forwarding the message a second time
        // itself.
        cNetObject::EntrypointMessage(message);
        return false;
    }
}

bool cChannelMapperDiscovery::TableComplete(const cKVNetMessage& message, int entries) const
{
    // The minimum is three bytes an entry: 384 for the 128 inputs, 1536 for the 512 GVOQ outputs.
    // A longer payload is accepted and its surplus bytes are not read.
    if (message.mLength >= entries * cSourceBytes)
        return true;
    KV_ERR("%s: patch table of method %u needs %d bytes, payload has %u; ignored", GetName(),
           static_cast<unsigned>(message.mMethod), entries * cSourceBytes, static_cast<unsigned>(message.mLength));
    return false;
}

bool cChannelMapperDiscovery::UpdateTable(const cKVNetMessage& message, sAudioSource* table, int entries,
                                          ePatchEvent event, eChannelStripType type, bool virtualSoundCheck)
{
    // Checking the whole length first is what makes the update all or nothing, because the loop
    // stores entries as it reads them.
    if (!TableComplete(message, entries))
        return false;
    static_assert(cSourceBytes == 3, "a source is its type byte and its number word");
    cKVNetReader in(message);
    for (int i = 0; i < entries; ++i)
    {
        // The type goes into a local before the number is read. With both reads as arguments of
        // one constructor call, C++ would not fix their order, and the reader depends on byte
        // before word.
        const auto sourceType = static_cast<eAudioSourceType>(in.Byte());
        const sAudioSource incoming(sourceType, in.Word());
        // The entry has been read in full by this point, so skipping it leaves the reader at the
        // start of the next one. Unchanged entries run no hooks, which spares their links when the
        // engine sends a table with a single change.
        if (incoming == table[i])
            continue;
        // The order matters: the hooks get the table and an index, not the old and new source. The
        // first call must see the old entry so that its links can be removed, the second the new
        // entry so that they can be made.
        AboutToChangeSource(event, table, UWORD(i), type);
        table[i] = incoming;
        HaveChangedSource(event, table, UWORD(i), type);
        if (virtualSoundCheck)
            VirtualSoundCheckUpdated(UBYTE(i));
    }
    return true;
}

void cChannelMapperDiscovery::NewIPChannelPatch(cKVNetMessage& message)
{
    // The strip type is a placeholder here, as in the output tables; the change hooks use it only
    // for the mix tables.
    UpdateTable(message, mInputSources, cNumberOfInputs, ePatchEventInputChannel, eChannelStripNone);
}

void cChannelMapperDiscovery::NewLocalOutputPatch(cKVNetMessage& message)
{
    UpdateTable(message, mLocalOutputs, cNumberOfLocalOutputs, ePatchEventLocalOutput, eChannelStripNone);
}

void cChannelMapperDiscovery::NewGVOQOutputPatch(cKVNetMessage& message)
{
    UpdateTable(message, mGVOQOutputs, cNumberOfGVOQOutputs, ePatchEventGVOQOutput, eChannelStripNone);
}

void cChannelMapperDiscovery::NewDravex1OutputPatch(cKVNetMessage& message)
{
    UpdateTable(message, mDravex1Outputs, cNumberOfDravexOutputs, ePatchEventDravex1Output, eChannelStripNone);
}

void cChannelMapperDiscovery::NewDravex2OutputPatch(cKVNetMessage& message)
{
    UpdateTable(message, mDravex2Outputs, cNumberOfDravexOutputs, ePatchEventDravex2Output, eChannelStripNone);
}

void cChannelMapperDiscovery::NewQOOutputPatch(cKVNetMessage& message)
{
    UpdateTable(message, mQOOutputs, cNumberOfQOOutputs, ePatchEventQOOutput, eChannelStripNone);
}

sAudioSource cChannelMapperDiscovery::GetVirtualSoundCheckSource(UBYTE input) const
{
    // An input beyond the table yields a default-constructed source instead of reading past the
    // array.
    return input < cNumberOfInputs ? mVirtualSources[input] : sAudioSource();
}

void cChannelMapperDiscovery::SetInputChannelSource(UBYTE input, const sAudioSource& source)
{
    if (input >= cNumberOfInputs)
    {
        KV_ERR("%s: input %u out of range; ignored", GetName(), static_cast<unsigned>(input));
        return;
    }
    mInputSources[input] = source;
    // The parameter is the table as a whole, so a change to one input still sends 384 bytes. The
    // layout is the one UpdateTable reads: input 5 has its type at byte 15 and its number at bytes
    // 16 and 17.
    cKVNetMessage message(UWORD(cNumberOfInputs * cSourceBytes));
    message.mMethod = eInputSourcesMethod;
    // Marks this object as the sender of the message.
    message.mSource = GetHandle();
    for (int i = 0; i < cNumberOfInputs; ++i)
    {
        message.SetDataBufferUBYTE(i * cSourceBytes, static_cast<UBYTE>(mInputSources[i].mSourceType));
        message.SetDataBufferUWORD(i * cSourceBytes + 1, mInputSources[i].mSourceNumber);
    }
    InformOtherObjects(message);
}

// ---- queries ----------------------------------------------------------------------

bool cChannelMapperDiscovery::ExpanderCardIs(const cDravexStatusManager* status, UBYTE device, int element,
                                             bool analogue) const
{
    // Negative elements are refused before the division, and a device that is not connected counts
    // as having no card of either kind.
    if (!status || element < 0 || !status->IsDeviceConnected(device))
        return false;
    // The element counts from the start of the expander, not of the socket: GVOQ element 20
    // arrives here as 8 and falls on card 1, and element 31 falls on card 3.
    const UBYTE card = UBYTE(element / ChannelMapperDiscoveryDetail::cInputsPerCard);
    return analogue ? status->IsAnalogueInputCard(device, card) : status->IsDigitalInputCard(device, card);
}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource& source) const
{
    using namespace ChannelMapperDiscoveryDetail;
    // Source numbers count from zero, so 0 to 63 are the local preamps.
    const int element = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case eAudioSourceDedodUriInput:
        return element < cLocalMicPres;
    case eAudioSourceGVOQInput:
        // The surface's own analogue inputs are fixed and need no card status. Past them the
        // answer depends on the card fitted, so it can change without a change in the patch.
        if (element < cSurfaceAnalogueInputs)
            return true;
        return element >= cSurfaceExpanderFirst && element <= cSurfaceExpanderLast &&
               ExpanderCardIs(mSurfaceExpanders, 0, element - cSurfaceExpanderFirst, true);
    case eAudioSourceDravex1Input:
    case eAudioSourceDravex2Input:
        // Both racks share one status manager, the first as device 0 and the second as device 1.
        return element <= cRackExpanderLast &&
               ExpanderCardIs(mRackExpanders, source.mSourceType == eAudioSourceDravex1Input ? 0 : 1, element, true);
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasAudioSourceGotTrim(const sAudioSource& source)
{
    // A trim does not depend on the hardware behind the source; it is enough that something is
    // patched.
    return source.mSourceType != eAudioSourceNone;
}

bool cChannelMapperDiscovery::HasAudioSourceGotSRCBypass(const sAudioSource& source) const
{
    using namespace ChannelMapperDiscoveryDetail;
    const int element = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case eAudioSourceDravex1Input:
    case eAudioSourceDravex2Input:
        // The same card lookup as for the preamp, but asking for a digital card. An analogue card
        // and the fixed inputs 0 to 7 therefore give false.
        return element <= cRackExpanderLast &&
               ExpanderCardIs(mRackExpanders, source.mSourceType == eAudioSourceDravex1Input ? 0 : 1, element, false);
    case eAudioSourceGVOQInput:
        return element >= cSurfaceExpanderFirst && element <= cSurfaceExpanderLast &&
               ExpanderCardIs(mSurfaceExpanders, 0, element - cSurfaceExpanderFirst, false);
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::HasChannelGotMicPre(eAudioChannelType type, UBYTE channel) const
{
    // The header declares the channel kinds without enumerators, hence the casts from the
    // constants. A mix is judged by its external input, and kinds other than mix and input answer
    // false.
    if (type == static_cast<eAudioChannelType>(ChannelMapperChannel::cMix))
        return HasAudioSourceGotMicPre(GetExternalAudioSourceFromMixNumber(channel));
    if (type != static_cast<eAudioChannelType>(ChannelMapperChannel::cInput) || channel >= cNumberOfInputs)
        return false;
    // While the virtual input is active, the channel reports no preamp even if its patched source
    // has one.
    if (VirtualInputActive(channel))
        return false;
    return HasAudioSourceGotMicPre(mInputSources[channel]);
}

bool cChannelMapperDiscovery::HasChannelGotTrim(eAudioChannelType type, UBYTE channel) const
{
    if (type == static_cast<eAudioChannelType>(ChannelMapperChannel::cMix))
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(channel));
    if (type != static_cast<eAudioChannelType>(ChannelMapperChannel::cInput) || channel >= cNumberOfInputs)
        return false;
    // The trim follows whichever source the flag selects: the patched input for 1, the virtual
    // sound-check source for 0.
    return HasAudioSourceGotTrim(mVirtualFlags[channel] ? mInputSources[channel] : mVirtualSources[channel]);
}

bool cChannelMapperDiscovery::HasChannelGotSRCBypass(eAudioChannelType type, UBYTE channel) const
{
    if (type == static_cast<eAudioChannelType>(ChannelMapperChannel::cMix))
        return HasAudioSourceGotSRCBypass(GetExternalAudioSourceFromMixNumber(channel));
    if (type != static_cast<eAudioChannelType>(ChannelMapperChannel::cInput) || channel >= cNumberOfInputs)
        return false;
    // Judged by the patched input whatever the virtual flag holds.
    return HasAudioSourceGotSRCBypass(mInputSources[channel]);
}

// ---- the surface's patch copy -----------------------------------------------------

cMorvashChannelMapperDiscovery::cMorvashChannelMapperDiscovery(const char* name, const iSurfaceEngineView* engine,
                                                               const cDravexStatusManager* surfaceExpanders,
                                                               const cDravexStatusManager* rackExpanders,
                                                               iChannelMapperBankSwitcher* bankSwitcher)
    : cChannelMapperDiscovery(name, engine, surfaceExpanders, rackExpanders)
    , mBankSwitcher(bankSwitcher)
    , mZerodBInput(std::make_unique<cZerodBInput>(cZerodBName))
{
}

cMorvashChannelMapperDiscovery::~cMorvashChannelMapperDiscovery()
{
    // Called here as well as in the base destructor, because the hooks of this class and the
    // zero-dB object still exist at this point and are gone by the time the base one runs.
    Unregister();
}

void cMorvashChannelMapperDiscovery::SetChannelSelector(iSurfacePart* channelSelector)
{
    // The cast crosses from one interface to another, which works only if the object implements
    // both. A failed cast or a null argument also clears a selector set earlier, but only the
    // failed cast is traced.
    mSelector = dynamic_cast<iChannelMapperSelector*>(channelSelector);
    if (channelSelector && !mSelector)
        KV_ERR("%s: the channel selector takes no patch updates", GetName());
}

void cMorvashChannelMapperDiscovery::NewIPChannelPatch(cKVNetMessage& message)
{
    // The base call runs the per-entry hooks first. The bank switcher is then told once for the
    // table, when the new sources are stored, and it is told even if no entry differed.
    cChannelMapperDiscovery::NewIPChannelPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewIPChannelPatch);
}

void cMorvashChannelMapperDiscovery::NewLocalOutputPatch(cKVNetMessage& message)
{
    cChannelMapperDiscovery::NewLocalOutputPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewLocalOutputPatch);
}

void cMorvashChannelMapperDiscovery::NewGVOQOutputPatch(cKVNetMessage& message)
{
    cChannelMapperDiscovery::NewGVOQOutputPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewGVOQOutputPatch);
}

void cMorvashChannelMapperDiscovery::NewDravex1OutputPatch(cKVNetMessage& message)
{
    cChannelMapperDiscovery::NewDravex1OutputPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewDravex1OutputPatch);
}

void cMorvashChannelMapperDiscovery::NewDravex2OutputPatch(cKVNetMessage& message)
{
    cChannelMapperDiscovery::NewDravex2OutputPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewDravex2OutputPatch);
}

void cMorvashChannelMapperDiscovery::NewQOOutputPatch(cKVNetMessage& message)
{
    cChannelMapperDiscovery::NewQOOutputPatch(message);
    TellBankSwitcher(&iChannelMapperBankSwitcher::NewQOOutputPatch);
}

void cMorvashChannelMapperDiscovery::TellBankSwitcher(void (iChannelMapperBankSwitcher::*news)())
{
    // Takes the notification as a member pointer so that the null check stands in one place for
    // the six patch messages.
    if (mBankSwitcher)
        (mBankSwitcher->*news)();
}

void cMorvashChannelMapperDiscovery::VirtualSoundCheckUpdated()
{
    // The form without an input is used when the range or the mode changes, as these can affect
    // more than one input at a time.
    if (mSelector)
        mSelector->UpdateInputPreAmp();
    if (mBankSwitcher)
        mBankSwitcher->UpdateInputPreAmps();
}

void cMorvashChannelMapperDiscovery::VirtualSoundCheckUpdated(UBYTE input)
{
    // Runs for a single flag or a changed virtual source, so that only the input concerned is
    // refreshed.
    if (mSelector)
        mSelector->UpdateInputPreAmp(input);
    if (mBankSwitcher)
        mBankSwitcher->UpdateInputPreAmp(input);
}

void cMorvashChannelMapperDiscovery::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    // A remove of 1 takes the links down and 0 makes them. The receivers are given just the input
    // number, so a source they look up in this copy has to be the old one on removal and the new
    // one on making.
    if (mBankSwitcher)
        mBankSwitcher->LinkInputPreAmp(input, remove);
    if (mSelector)
        mSelector->LinkInputPreAmp(input, remove);
}

void cMorvashChannelMapperDiscovery::LinkExternalInput(UBYTE mixNumber, UBYTE remove)
{
    if (mBankSwitcher)
        mBankSwitcher->LinkExternalInput(mixNumber, remove);
    if (mSelector)
        mSelector->LinkMixPreAmp(mixNumber, remove);
}

void cMorvashChannelMapperDiscovery::LinkMixExternalInputs(eChannelStripType type, UWORD index, UBYTE remove)
{
    const sMixerConfigurationSettings& mixer = GetMixerConfiguration();
    // The index is tested before it is narrowed to a byte, otherwise 256 would pass as mix 0.
    // Entries for mixes that the current configuration lacks are stored in the table but get no
    // links.
    if (index > 0xFF || !mixer.DoesMixChannelExist(type, UBYTE(index)))
        return;
    // Turns the index within its type into the number counted over the mixes, which is what
    // LinkExternalInput takes.
    const UBYTE mix = mixer.GetNumberOfMixChannel(type, UBYTE(index));
    LinkExternalInput(mix, remove);
    // A stereo mix has one table entry but takes two consecutive mix numbers: one numbered 10
    // links 10 and 11.
    if (mixer.IsMixChannelStereo(mix))
        LinkExternalInput(UBYTE(mix + 1), remove);
}

void cMorvashChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, sAudioSource* /*table*/, UWORD index,
                                                         eChannelStripType type)
{
    switch (event)
    {
    case ePatchEventInputChannel:
        LinkInputMicPre(UBYTE(index), 1);
        break;
    case ePatchEventMixExternalInput:
        LinkMixExternalInputs(type, index, 1);
        break;
    // Insert returns need no removal, since their zero-dB links are made and dropped again within
    // HaveChangedSource. The other events listed have no links to undo here.
    case ePatchEventVirtualSoundCheck:
    case ePatchEventInsertReturn1:
    case ePatchEventInsertReturn2:
    case ePatchEventLocalOutput:
    case ePatchEventMixInsertReturn:
    case ePatchEventGVOQOutput:
    case ePatchEventDravex1Output:
    case ePatchEventDravex2Output:
    case ePatchEventQOOutput:
        break;
    default:
        KV_ERR("Unknown patching event!");
        break;
    }
}

void cMorvashChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index,
                                                       eChannelStripType type)
{
    switch (event)
    {
    case ePatchEventInputChannel:
        LinkInputMicPre(UBYTE(index), 0);
        break;
    case ePatchEventInsertReturn1:
    case ePatchEventInsertReturn2:
        // An emptied insert return has no preamp to set, so it is left alone.
        if (table[index].mSourceType != eAudioSourceNone)
        {
            // The link is made and removed at once: making it passes the fixed values on, and
            // removing it leaves the preamp free to be changed afterwards.
            LinkMicPreToZerodB(table[index], 0);
            LinkMicPreToZerodB(table[index], 1);
        }
        break;
    case ePatchEventMixInsertReturn:
    {
        const sMixerConfigurationSettings& mixer = GetMixerConfiguration();
        const sAudioSource source = table[index];
        if (index > 0xFF || !mixer.DoesMixChannelExist(type, UBYTE(index)) || source.mSourceType == eAudioSourceNone)
            break;
        LinkMicPreToZerodB(source, 0);
        LinkMicPreToZerodB(source, 1);
        if (mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(type, UBYTE(index))))
        {
            // The table holds just the left source of a stereo mix. The right side is taken as the
            // next element of the same type, so a left source of 4 also sets 5.
            const sAudioSource right(source.mSourceType, UWORD(source.mSourceNumber + 1));
            LinkMicPreToZerodB(right, 0);
            LinkMicPreToZerodB(right, 1);
        }
        break;
    }
    case ePatchEventMixExternalInput:
        LinkMixExternalInputs(type, index, 0);
        break;
    case ePatchEventVirtualSoundCheck:
    case ePatchEventLocalOutput:
    case ePatchEventGVOQOutput:
    case ePatchEventDravex1Output:
    case ePatchEventDravex2Output:
    case ePatchEventQOOutput:
        break;
    default:
        KV_ERR("Unknown patching event! Event = %d", static_cast<int>(event));
        break;
    }
}

void cMorvashChannelMapperDiscovery::LinkMicPreToZerodB(const sAudioSource& source, UBYTE remove)
{
    using namespace ChannelMapperDiscoveryDetail;
    // Sources of other types are left untouched, so callers can pass an insert source without
    // checking its type first.
    if (source.mSourceType != eAudioSourceGVOQInput)
        return;
    const int element = source.mSourceNumber;
    char preamp[64];
    // Preamp names count from one: element 0 is analogue input 1, and expander elements 12 to 43
    // become inputs 1 to 32 through the subtraction of 11. Elements 8 to 11 have no preamp name
    // and return without a link.
    if (element < cSurfaceAnalogueInputs)
        std::snprintf(preamp, sizeof(preamp), "%s", SurfaceInputsProtocol::AnalogueInputName(element + 1).c_str());
    else if (element >= cSurfaceExpanderFirst && element <= cSurfaceExpanderLast)
        std::snprintf(preamp, sizeof(preamp), "%s",
                      SurfaceInputsProtocol::DravexAnalogueInputName(element - 11).c_str());
    else
        return;
    // The preamp's parameters sit one higher than those of the zero-dB object, hence the extra 1
    // on the destination: 4096 drives 4097, 4097 drives 4098 and 4098 drives 4099. Making and
    // removing must use the same pairs for the removal to match.
    for (int k = 0; k < cZerodBLinks; ++k)
        CreateAssignmentsUtility(cZerodBName, UWORD(PARAMETER_BASE + k), preamp, UWORD(PARAMETER_BASE + 1 + k), true,
                                 remove, 1);
}
