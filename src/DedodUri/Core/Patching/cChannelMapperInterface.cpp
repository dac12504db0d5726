// The channel mapper's message interface: the method table, the answers to
// sync requests and the tick that carries out timed external-input switches.
// Every payload is length-checked here before its handler runs; a short one
// is refused whole, traced and not passed on.

#include "DedodUri/Core/Patching/cChannelMapper.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

namespace ChannelMapperInterface
{

using M = cChannelMapper;

using tTableHandler = bool (cChannelMapper::*)(cKVNetMessage&, int&);

// A parameter that carries a whole patch table.
struct sTableMethod
{
    // The lookup returns the first row with a matching method, so a method number must appear in
    // one row only.
    UWORD mMethod;
    // Serves both directions: it sets the smallest payload accepted for the method and, except for
    // the virtual sound check, the number of entries sent to a new subscriber. It therefore has to
    // agree with the count the handler reads and with the length of the stored array.
    UWORD mEntries;
    tTableHandler mHandler;
    bool mFXCheck; // CheckForLongReturnsSendsAndInsertedFX after the handler
};

// In method order.
constexpr sTableMethod cTableMethods[] = {
    {M::eInputChannelsMethod, 128, &M::InputChannelPatch, true},
    {M::eVirtualSoundCheckMethod, 256, &M::VirtualSoundCheckPatch, false},
    {M::eLocalOutputsMethod, 32, &M::LocalOutputPatch, true},
    {M::eInsertReturns1Method, 128, &M::IPChannelInsertReturn1Patch, true},
    {M::eInsertReturns2Method, 128, &M::IPChannelInsertReturn2Patch, true},
    {M::eIOModule1OutputsMethod, 128, &M::IOModule1OutputPatch, true},
    {M::eIOModule2OutputsMethod, 128, &M::IOModule2OutputPatch, true},
    {M::eIOModule3OutputsMethod, 128, &M::IOModule3OutputPatch, true},
    {M::eGVOQOutputsMethod, 512, &M::GVOQOutputPatch, true},
    {M::eDravex1OutputsMethod, 32, &M::Dravex1OutputPatch, true},
    {M::eDravex2OutputsMethod, 32, &M::Dravex2OutputPatch, true},
    {M::eQOOutputsMethod, 40, &M::QOOutputPatch, false},
    {M::eFirstMixExternalInputsMethod, 64, &M::MonoGroupExternalInputPatch, true},
    {M::eFirstMixExternalInputsMethod + 1, 32, &M::StereoGroupExternalInputPatch, true},
    {M::eFirstMixExternalInputsMethod + 2, 64, &M::MonoAuxExternalInputPatch, true},
    {M::eFirstMixExternalInputsMethod + 3, 32, &M::StereoAuxExternalInputPatch, true},
    {M::eMainExternalInputsMethod, 6, &M::MainExternalInputPatch, true},
    {M::eFirstMixExternalInputsMethod + 5, 64, &M::MonoMatrixExternalInputPatch, true},
    {M::eFirstMixExternalInputsMethod + 6, 32, &M::StereoMatrixExternalInputPatch, true},
    {M::eFirstMixInsertReturnsMethod, 64, &M::MonoGroupInsertReturnPatch, true},
    {M::eFirstMixInsertReturnsMethod + 1, 32, &M::StereoGroupInsertReturnPatch, true},
    {M::eFirstMixInsertReturnsMethod + 2, 64, &M::MonoAuxInsertReturnPatch, true},
    {M::eFirstMixInsertReturnsMethod + 3, 32, &M::StereoAuxInsertReturnPatch, true},
    {M::eMainInsertReturnsMethod, 6, &M::MainInsertReturnPatch, true},
    {M::eFirstMixInsertReturnsMethod + 5, 64, &M::MonoMatrixInsertReturnPatch, true},
    {M::eFirstMixInsertReturnsMethod + 6, 32, &M::StereoMatrixInsertReturnPatch, true},
    {M::eRackInputsMethod, 32, &M::RackPatch, true},
    {M::eTalkbackSourceMethod, 1, &M::TalkbackPatch, false},
    {M::eExternalTalkToPAFLMethod, 10, &M::ExternalTalkToPAFLPatch, false},
    {M::eDynamicsUnitInputsMethod, 64, &M::DynamicsUnitPatch, false},
};

// A null result is the normal answer for a method that carries no table; the length check, the
// dispatcher and the answer to a new subscriber all use it to tell the two kinds apart. The
// pointer leads into the constant table and stays valid.
const sTableMethod* FindTableMethod(UWORD method)
{
    // A linear search is enough for a list this short, and it lets the rows stand in any order.
    for (const sTableMethod& entry : cTableMethods)
        if (entry.mMethod == method)
            return &entry;
    return nullptr;
}

// The payload bytes a method needs, or -1 when it takes none (or is not ours).
int RequiredPayload(UWORD method)
{
    // A row with 32 entries needs 32 times the size of one entry, which is a type byte followed by
    // a source number word.
    if (const sTableMethod* table = FindTableMethod(method))
        return table->mEntries * cChannelMapper::cPatchEntryBytes;
    // The range values travel as a 16-bit word although the stored values fit in a byte.
    if (method == M::eRangeStartMethod || method == M::eRangeEndMethod || method == M::eSurfaceHeadphonePAFLMethod)
        return 2;
    // These tests lean on the order of the method enumeration: a method placed inside one of the
    // ranges gets the one-byte minimum as well.
    if ((method >= M::eFirstVirtualInputActiveMethod && method <= M::eVirtualSoundCheckPortMethod) ||
        (method >= M::eFirstTalkbackAssignMethod && method <= M::eLastTalkbackAssignMethod) ||
        method == M::eTalkSwitch1Method || method == M::eTalkSwitch2Method ||
        (method >= M::eFirstSignalGeneratorAssignMethod && method <= M::eLastSignalGeneratorAssignMethod))
        return 1;
    // The negative result makes the caller skip the length check, as that compares only when the
    // requirement is above zero.
    return -1;
}

} // namespace ChannelMapperInterface

// Sorts a message in a fixed order: whole-store commands, methods left to the base class, the
// length check, patch tables, then single values. The length check has to stay ahead of both kinds
// of handler, because they read the payload at fixed offsets.
void cChannelMapper::EntrypointMessage(cKVNetMessage& message)
{
    using namespace ChannelMapperInterface;
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Recalls normally come from the local scene manager; one from a peer is allowed but noted.
        if (message.mConnectionId != 0 && message.mConnectionId != KVNet::cNoConnection)
            KV_TRACE("Channel Mapper recall (method %d) over connection %d", method, message.mConnectionId);
        // The plain recall is carried out whatever the recall filter says. The other form is
        // dropped whole when every filter is set, and otherwise leaves the filtering to the status
        // code through the false flag.
        if (method == M_ALL_SET_CURRENT_STORE)
            SetStatus(message, true);
        else if (!mRecallFilter.AreAllFiltersSet())
            SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    // The talkback-active state and the short return and send flags have numbers in this object's
    // range but are only reported by it, in SendCurrentValue. A message that tries to set one goes
    // to the base class and leaves the stored flags alone.
    if (method < PARAMETER_BASE || method == eTalkbackActiveMethod ||
        (method >= eFirstShortReturnMethod && method <= eLastShortSendMethod) ||
        method > PARAMETER_BASE + cNumberOfParameters - 1)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == eRangeStartLimitsMethod || method == eRangeEndLimitsMethod)
        return; // the range limits are only sent

    const int required = RequiredPayload(method);
    // A payload longer than needed passes; the table handlers read their fixed number of entries
    // and ignore the rest.
    if (required > 0 && message.mLength < required)
    {
        KV_ERR("Channel Mapper method %d: payload of %d bytes, %d needed; refused", method, message.mLength, required);
        return;
    }
    // The table path has already informed the subscribers when it returns true, so going on from
    // here would send the message to them twice.
    if (DispatchPatchMethod(message))
        return;

    // A handler that refuses its message (a value it does not know) keeps it from the other subscribers.
    bool inform = true;
    switch (method)
    {
    case eRangeStartMethod:
        inform = SetVirtualSoundCheckRangeStart(message);
        break;
    case eRangeEndMethod:
        inform = SetVirtualSoundCheckRangeEnd(message);
        break;
    case eVirtualSoundCheckModeMethod:
        inform = SetVirtualSoundCheckMode(message);
        break;
    case eVirtualSoundCheckPortMethod:
        inform = SetVirtualSoundCheckPort(message);
        break;
    case eTalkbackAssignClearMethod:
        TalkbackAssignClear();
        inform = false;
        break;
    case eTalkSwitch1Method:
    case eTalkSwitch2Method:
        // The difference serves as an array index, so the two talk switch methods must have
        // consecutive numbers: the first gives 0, the second 1.
        TalkSwitch(message, method - eTalkSwitch1Method);
        break;
    case eTalkbackResetMethod:
        TalkbackReset();
        inform = false;
        break;
    case eSurfaceHeadphonePAFLMethod:
        SetSurfaceHeadphonePAFLNumber(message);
        inform = false;
        break;
    default:
        // The numbered groups are tested after the single cases, so a method named in a case above
        // is taken there even if its number falls inside a group.
        if (method >= eFirstVirtualInputActiveMethod && method <= eLastVirtualInputActiveMethod)
            inform = SetVirtualInputActiveState(message);
        else if (method >= eFirstTalkbackAssignMethod && method <= eLastTalkbackAssignMethod)
            inform = SetTalkbackAssignState(message);
        else if (method >= eFirstSignalGeneratorAssignMethod && method <= eLastSignalGeneratorAssignMethod)
            inform = SetSignalGeneratorAssignState(message);
        else
        {
            // A parameter no branch claims is left entirely to the base class; returning here
            // keeps it from being forwarded a second time below.
            cNetObject::EntrypointMessage(message);
            return;
        }
        break;
    }
    // Subscribers hear of the change after the handler has run, so one that asks for the value in
    // response gets the new state.
    if (inform)
        InformOtherObjects(message);
}

// The result tells whether the method is a table method, not whether an entry changed. The
// handler's own result is not used, so the message is forwarded even when the table equals the
// stored one.
bool cChannelMapper::DispatchPatchMethod(cKVNetMessage& message)
{
    using namespace ChannelMapperInterface;
    // The handler moves the cursor past what it reads. This is how the virtual sound check takes
    // its inputs and then its outputs from one payload.
    int cursor = 0;
    const sTableMethod* table = FindTableMethod(message.mMethod);
    if (!table)
        return false;
    (this->*table->mHandler)(message, cursor);
    // Runs once for the whole table, after the new entries have been stored, and not per entry.
    if (table->mFXCheck)
        CheckForLongReturnsSendsAndInsertedFX();
    InformOtherObjects(message);
    return true;
}

// The switch state is stored before the talkback logic is told, and the index must be 0 or 1.
void cChannelMapper::TalkSwitch(cKVNetMessage& message, int which)
{
    mTalkbackTalk[which] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    TalkbackTalkChanged();
}

// Starts a delayed switch that ActionTick carries out, so that the source changes while the input
// is muted. A request for a mix whose switch is still running starts the countdown again from the
// full value, and the mute is sent again.
void cChannelMapper::RequestExternalInputChange(UBYTE mix)
{
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("External input change for mix %d refused", mix);
        return;
    }
    mExternalInputChangeState[mix] = eExternalInputMuting;
    mExternalInputChangeCounter[mix] = cExternalInputChangeTicks;
    // ActionTick returns at once while this flag is clear, so a state set without it would wait
    // until some other mix raised it.
    mExternalInputChangePending = true;
}

// Advances each mix by one step per call. With a countdown of 3, the first tick mutes, the third
// moves on to switching, the fourth changes the source and unmutes, and the fifth finds the mix
// idle.
void cChannelMapper::ActionTick()
{
    if (!mExternalInputChangePending)
        return;
    // Cleared before the loop and raised again by each mix that is still busy, so one mix that
    // finishes cannot stop the others.
    mExternalInputChangePending = false;
    for (int m = 0; m < cNumberOfMixes; ++m)
    {
        const UBYTE mix = UBYTE(m);
        switch (mExternalInputChangeState[m])
        {
        case eExternalInputMuting:
            if (mExternalInputChangeCounter[m] == cExternalInputChangeTicks && mAudioCore)
                mAudioCore->MuteExternalInput(mix, cExternalInputMuteLevel);
            // The mute above goes out only while the counter still has its starting value, which
            // makes it a single call at the start of the countdown.
            if (--mExternalInputChangeCounter[m] == 0)
            {
                mExternalInputChangeCounter[m] = cExternalInputChangeTicks;
                mExternalInputChangeState[m] = eExternalInputSwitching;
            }
            mExternalInputChangePending = true;
            break;
        case eExternalInputSwitching:
            --mExternalInputChangeCounter[m];
            // The source must change before the unmute below, or the switch would be audible.
            ChangeExternalInputSource(mix);
            mExternalInputChangeState[m] = eExternalInputIdle;
            if (mAudioCore)
                mAudioCore->UnMuteExternalInput(mix);
            mExternalInputChangePending = true;
            break;
        default:
            break;
        }
    }
}

// The base class answers only when this object has no value for the method, so a new subscriber
// gets one answer.
void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!SendCurrentValue(connectionId, handle, destinationMethod, sourceMethod))
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Returns false when the method has no current value here. The reply is built in the member
// message that range announcements also use, so it has to be filled and sent before anything else
// prepares that message.
bool cChannelMapper::SendCurrentValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using namespace ChannelMapperInterface;
    cKVNetMessage& out = mOutMessage;
    out.mConnectionId = connectionId;
    out.mDestination = handle;
    out.mMethod = destinationMethod;
    out.mSource = GetHandle();
    auto sendSources = [&](const sAudioSource* first, UWORD count, const sAudioSource* second = nullptr,
                           UWORD secondCount = 0) {
        // The length covers both tables. The shared position then makes the second table follow
        // the first without a gap, in the layout the virtual sound check handler reads.
        out.SetLength(UWORD((count + secondCount) * cPatchEntryBytes));
        int position = 0;
        FillInMessageData(first, count, position);
        if (second)
            FillInMessageData(second, secondCount, position);
        SyscallSendMessage(out);
        return true;
    };
    auto sendBytes = [&](std::initializer_list<int> bytes) {
        out.SetLength(UWORD(bytes.size()));
        int position = 0;
        for (int value : bytes)
            out.SetDataBufferUBYTE(position++, UBYTE(value));
        SyscallSendMessage(out);
        return true;
    };
    auto sendByte = [&](bool value) { return sendBytes({BoolToUBYTE(value)}); };
    // High byte first: 300 is sent as 1 and 44.
    auto sendWord = [&](UWORD value) { return sendBytes({value >> 8, value & 0xFF}); };
    const UBYTE start = *mVirtualSoundCheckRangeStart;
    const UBYTE end = *mVirtualSoundCheckRangeEnd;

    // This method also has a row in the table list, but its state lies in two arrays, so it must
    // be answered before the general lookup.
    if (sourceMethod == eVirtualSoundCheckMethod)
        return sendSources(mVirtualInputSources, cNumberOfInputs, mVirtualOutputSources, cNumberOfOutputs);
    if (const sTableMethod* table = FindTableMethod(sourceMethod))
    {
        const sAudioSource* sources = nullptr;
        switch (sourceMethod)
        {
        case eInputChannelsMethod:
            sources = mInputChannelSources;
            break;
        case eLocalOutputsMethod:
            sources = mLocalOutputSources;
            break;
        case eInsertReturns1Method:
            sources = mInputInsertReturn1Sources;
            break;
        case eInsertReturns2Method:
            sources = mInputInsertReturn2Sources;
            break;
        case eIOModule1OutputsMethod:
            sources = mIOModule1OutputSources;
            break;
        case eIOModule2OutputsMethod:
            sources = mIOModule2OutputSources;
            break;
        case eIOModule3OutputsMethod:
            sources = mIOModule3OutputSources;
            break;
        case eGVOQOutputsMethod:
            sources = mGVOQOutputSources;
            break;
        case eDravex1OutputsMethod:
            sources = mDravex1OutputSources;
            break;
        case eDravex2OutputsMethod:
            sources = mDravex2OutputSources;
            break;
        case eQOOutputsMethod:
            sources = mQOOutputSources;
            break;
        case eRackInputsMethod:
            sources = mRackInputSources;
            break;
        case eTalkbackSourceMethod:
            sources = mTalkbackSource;
            break;
        case eExternalTalkToPAFLMethod:
            sources = mExternalTalkToPAFLSources;
            break;
        case eDynamicsUnitInputsMethod:
            sources = mDynamicsUnitInputSources;
            break;
        default:
            // The offset from the start of the block is the mix table number, so offset 3 selects
            // table 3; the method order and the mix table order must stay the same. A new table
            // method outside these blocks needs a case of its own, or it ends up here.
            if (sourceMethod < eFirstMixInsertReturnsMethod)
                sources = MixExternalInputTable(eMixTable(sourceMethod - eFirstMixExternalInputsMethod));
            else
                sources = MixInsertReturnTable(eMixTable(sourceMethod - eFirstMixInsertReturnsMethod));
            break;
        }
        return sendSources(sources, table->mEntries);
    }
    switch (sourceMethod)
    {
    // The start is stored counting from 0 and the end counting from 1, so only the start is
    // adjusted. A stored start of 0 and end of 128 go out as 1 and 128.
    case eRangeStartMethod:
        return sendWord(UWORD(start + 1));
    case eRangeEndMethod:
        return sendWord(end);
    // Low limit, high limit and a closing zero byte, the same five bytes InformRangeLimits
    // announces. The high bytes can be constant zeros because the range values do not exceed 128.
    case eRangeStartLimitsMethod:
        return sendBytes({0, 1, 0, end, 0});
    case eRangeEndLimitsMethod:
        return sendBytes({0, start + 1, 0, cNumberOfInputs, 0});
    case eVirtualSoundCheckModeMethod:
        return sendBytes({*mVirtualSoundCheckModeStored});
    case eVirtualSoundCheckPortMethod:
        return sendBytes({*mVirtualSoundCheckPort});
    case eTalkSwitch1Method:
    case eTalkSwitch2Method:
        return sendByte(mTalkbackTalk[sourceMethod - eTalkSwitch1Method]);
    case eTalkbackActiveMethod:
        return sendByte(GetTalkbackActive());
    default:
        break;
    }
    if (sourceMethod >= eFirstVirtualInputActiveMethod && sourceMethod <= eLastVirtualInputActiveMethod)
        return sendByte(mVirtualInputActive[sourceMethod - eFirstVirtualInputActiveMethod]);
    if (sourceMethod >= eFirstTalkbackAssignMethod && sourceMethod <= eLastTalkbackAssignMethod)
        return sendByte(mTalkbackAssign[sourceMethod - eFirstTalkbackAssignMethod]);
    if (sourceMethod >= eFirstSignalGeneratorAssignMethod && sourceMethod <= eLastSignalGeneratorAssignMethod)
        return sendByte(mSignalGeneratorAssign[sourceMethod - eFirstSignalGeneratorAssignMethod]);
    // The upper bound is the first short send, so the return flags must directly precede the send
    // flags in the method order.
    if (sourceMethod >= eFirstShortReturnMethod && sourceMethod < eFirstShortSendMethod)
        return sendByte(mFXHasShortReturn[sourceMethod - eFirstShortReturnMethod]);
    if (sourceMethod >= eFirstShortSendMethod && sourceMethod <= eLastShortSendMethod)
        return sendByte(mFXHasShortSend[sourceMethod - eFirstShortSendMethod]);
    return false;
}
