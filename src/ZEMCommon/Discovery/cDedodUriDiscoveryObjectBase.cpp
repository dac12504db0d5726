/*
 * Runs the engine-rack enquiry as a table-driven state machine, then keeps a local copy of the
 * rack's configuration and assignments. Each event looks up the next state and an action in FSM,
 * and the action stores the answer and asks the next question. After a zero boot status the object
 * links to the core-ready parameter, and a non-zero core-ready byte makes the remaining links. The
 * first mixer configuration to arrive over them completes the enquiry; later ones are reported as
 * changes. Requests to the rack go the other way and leave the stored configurations alone until
 * the rack sends new ones.
 */
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObjectBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace
{
struct sDedodUriSocketCounts
{
    int mInputs;
    int mOutputs;
};

// Input and output sockets of the engine rack models 1..5; every other type 64 and 32.
constexpr sDedodUriSocketCounts cDedodUriSocketCounts[] = {
    {32, 16}, {48, 24}, {64, 32}, {32, 16}, {48, 24},
};
constexpr sDedodUriSocketCounts cDedodUriDefaultSocketCounts = {64, 32};

const sDedodUriSocketCounts& DedodUriSocketCounts(int unitType)
{
    // The range test keeps the index inside the five-entry table: type 5 reads entry 4 (48 in, 24
    // out), while types 0 and 6 fall through to 64 in, 32 out.
    if (unitType >= 1 && unitType <= 5)
        return cDedodUriSocketCounts[unitType - 1];
    return cDedodUriDefaultSocketCounts;
}

// Engine objects the discovery links to once the rack's audio core exists.
constexpr const char* cDedodUriChannelSelectorManager = ChannelSelectorProtocol::cManagerName;
constexpr const char* cDedodUriChannelMapper = ChannelMapperProtocol::cName;
constexpr const char* cDedodUriMIDIManager = MIDIManagerProtocol::cName;
constexpr UWORD cDedodUriChannelSelectorParameter = PARAMETER_BASE;
constexpr UWORD cDedodUriIdentificationMixerConfiguration = YKIdentificationProtocol::P_MIXER_CONFIGURATION;
constexpr UWORD cDedodUriIdentificationInputConfiguration = YKIdentificationProtocol::P_INPUT_STEREO_CONFIGURATION;
constexpr UWORD cDedodUriIdentificationCoreReady = YKIdentificationProtocol::P_CORE_READY;
// First of 64 consecutive mapper parameters, one per mix; the signal generator family below is
// laid out the same way, and the link loops add the mix number to these bases.
constexpr UWORD cDedodUriMapperFirstTalkBack = ParameterFamily::Base(ChannelMapperProtocol::eTalkbackAssign);
constexpr UWORD cDedodUriMapperFirstSigGen = ParameterFamily::Base(ChannelMapperProtocol::eSignalGeneratorAssign);
constexpr UWORD cDedodUriMIDIChannelParameter = MIDIManagerProtocol::P_CHANNEL;
}

// clang-format off
const cDedodUriDiscoveryObjectBase::sTransition cDedodUriDiscoveryObjectBase::FSM[eNumberOfStates][eNumberOfEvents] = {
    /* 0 find answer    */ {{eWaitingForUnitType, eActionStoreIdAskUnitType},
                            {eRetryingFind, eActionNothing},
                            {eWaitingForFind, eActionError}},
    /* 1 retry          */ {{eRetryingFind, eActionError},
                            {eRetryingFind, eActionError},
                            {eWaitingForFind, eActionFind}},
    /* 2 unit type      */ {{eWaitingForVersionString, eActionStoreUnitTypeCheckUnit},
                            {eWaitingForUnitType, eActionAskUnitType},
                            {eWaitingForUnitType, eActionError}},
    /* 3 version string */ {{eWaitingForUnitName, eActionStoreVersionAskUnitName},
                            {eWaitingForVersionString, eActionNothing},
                            {eWaitingForVersionString, eActionError}},
    /* 4 unit name      */ {{eWaitingForNetworkSettings, eActionStoreUnitNameAskNetworkSettings},
                            {eWaitingForUnitName, eActionNothing},
                            {eWaitingForUnitName, eActionError}},
    /* 5 network        */ {{eWaitingForDSPVersion, eActionStoreNetworkSettingsAskDSPVersion},
                            {eWaitingForNetworkSettings, eActionNothing},
                            {eWaitingForNetworkSettings, eActionError}},
    /* 6 DSP version    */ {{eWaitingForBootStatus, eActionStoreDSPVersionAskBootStatus},
                            {eWaitingForDSPVersion, eActionNothing},
                            {eWaitingForDSPVersion, eActionError}},
    /* 7 boot status    */ {{eDone, eActionStoreBootStatusFinish},
                            {eWaitingForBootStatus, eActionNothing},
                            {eWaitingForBootStatus, eActionError}},
    /* 8 done           */ {{eDone, eActionError},
                            {eDone, eActionError},
                            {eDone, eActionError}},
};
// clang-format on

cDedodUriDiscoveryObjectBase::cDedodUriDiscoveryObjectBase(const char* name, const char* hostPrefix,
                                                           bool wantChannelSelector, unsigned attemptsAllowed,
                                                           bool findNow)
    : cDiscoveryObjectBase(name, hostPrefix, cIdentificationName, cNumberOfParameters, true,
                           {eWaitingForBootStatus, eDone, cRetryTicks, attemptsAllowed})
    , mWantChannelSelector(wantChannelSelector)
{
    // The find comes last, when the members of this class have been initialised. With findNow
    // false the constructor asks nothing.
    if (findNow)
        FindYKBoxIdentification();
}

cDedodUriDiscoveryObjectBase::~cDedodUriDiscoveryObjectBase()
{
    // Covers derived classes that do not unregister themselves. For a class that does, such as
    // cDedodUriDiscoveryObject, this is a second call on the same object.
    Unregister();
}

// ---------------------------------------------------------------------------
// The question sequence

void cDedodUriDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    // This object's own parameters are picked out first. Talkback takes offsets 4 to 67 from
    // PARAMETER_BASE and the signal generator 68 to 131, so PARAMETER_BASE + 70 is the signal
    // generator assignment of mix 2. The upper bounds are exclusive, which keeps both array
    // indexes within 0 to 63.
    const UWORD method = message.mMethod;
    if (method == P_MIXER_CONFIGURATION)
    {
        HandleMixerConfiguration(message);
    }
    else if (method == P_INPUT_CONFIGURATION)
    {
        HandleInputConfiguration(message);
    }
    else if (method == P_CORE_READY)
    {
        HandleCoreReady(message);
    }
    else if (method >= P_FIRST_TALKBACK_ASSIGN && method < P_FIRST_TALKBACK_ASSIGN + cNumberOfMixes)
    {
        // The origin is checked before the payload, and the payload before byte 0 is read; a
        // message failing either test leaves the held value as it was.
        if (IsFromUnitConnection(message) && RequirePayload(message, 1, "Talkback assignment"))
            mTalkBackAssigns[method - P_FIRST_TALKBACK_ASSIGN] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    }
    else if (method >= P_FIRST_SIG_GEN_ASSIGN && method < P_FIRST_SIG_GEN_ASSIGN + cNumberOfMixes)
    {
        if (IsFromUnitConnection(message) && RequirePayload(message, 1, "Signal generator assignment"))
            mSigGenAssigns[method - P_FIRST_SIG_GEN_ASSIGN] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    }
    else if (method == P_CHANNEL_SELECTOR_INSTANCE)
    {
        if (IsFromUnitConnection(message) && RequirePayload(message, 1, "Channel selector instance"))
            mChannelSelectorInstance = message.GetDataBufferUBYTE(0);
    }
    else
    {
        // Whatever has no branch above is left to the base class, including P_MIDI_CHANNEL, which
        // is linked along with the other parameters below.
        cDiscoveryObjectBase::EntrypointMessage(message);
    }
}

// Only the unit type is asked again: a refused later question leaves the
// sequence waiting until the answer time-out.
bool cDedodUriDiscoveryObjectBase::ReasksOnRefusal() const
{
    // Agrees with FSM, where the unit type row is the only one that uses eActionAskUnitType.
    return GetState() == eWaitingForUnitType;
}

void cDedodUriDiscoveryObjectBase::ProcessEvent(eEvent event, const cKVNetMessage* answer)
{
    // The transition is looked up before EnterState, because the lookup depends on the current
    // state. The new state is entered before the action runs, so a state change made by the action
    // is not overwritten. For example, an answer in eWaitingForDSPVersion enters
    // eWaitingForBootStatus, stores the DSP version and asks for the boot status.
    const sTransition transition = FSM[GetState()][event];
    EnterState(transition.mNextState);
    // Actions shared with other discovery objects are dealt with here; a true result means nothing
    // is left for the switch.
    if (RunCommonAction(transition.mAction, answer))
        return;

    switch (transition.mAction)
    {
    case eActionAskUnitType:
        AskIdentification(M_GET_BOX_TYPE);
        break;
    // The store actions dereference answer without a test. FSM uses them only in its first column,
    // the answer event, so any new entry must keep to that. The type is stored before CheckUnit,
    // which takes no answer and can judge only what is held.
    case eActionStoreUnitTypeCheckUnit:
        StoreUnitType(*answer);
        CheckUnit();
        break;
    case eActionStoreNetworkSettingsAskDSPVersion:
        StoreNetworkSettings(*answer);
        AskIdentification(M_GET_DSP_VERSION);
        break;
    case eActionStoreDSPVersionAskBootStatus:
        mDSPVersion = AnswerText(*answer, cMaxAnswerTextLength);
        AskIdentification(M_GET_BOOT_STATUS);
        break;
    case eActionStoreBootStatusFinish:
        StoreBootStatus(*answer);
        Finish();
        break;
    default:
        TraceUnhandledAction(transition.mAction);
        break;
    }
}

void cDedodUriDiscoveryObjectBase::ActionTick()
{
    // ConnectionCanceled only sets an atomic flag, so that any thread may call it; the enquiry
    // itself is ended here, on the tick. In eDone the flag has no effect, and a cancelled tick
    // skips the base class's tick work.
    if (GetState() != eDone && mCancelled)
    {
        KV_TRACE("%s - enquiry cancelled", GetName());
        GiveUp();
        return;
    }
    cDiscoveryObjectBase::ActionTick();
}

void cDedodUriDiscoveryObjectBase::CheckUnit()
{
    // The next question is asked only when the unit type and version are accepted; after a failed
    // check this method sends nothing more.
    if (CheckUnitTypeAndVersion(&IsTarvexUnitType))
        AskIdentification(M_GET_VERSION_STRING);
}

void cDedodUriDiscoveryObjectBase::Finish()
{
    // A non-zero boot status completes the enquiry at once, without any links. mAudioCoreLinksMade
    // then stays false, so AcceptConfigurationMessage refuses every configuration message.
    if (GetBootStatus() != 0)
    {
        // The rack reports a hardware failure and builds no audio core.
        SendInitialEnquiryCompleteMessage();
        return;
    }
    // Set before the link is made, since HandleCoreReady ignores a core-ready message that arrives
    // while this is false. Completion is not reported here: it waits for the first mixer
    // configuration.
    mWaitingForAudioCore = true;
    CreateAssignmentsUtility(RemotePath(cIdentificationName).c_str(), cDedodUriIdentificationCoreReady, GetName(),
                             P_CORE_READY, false, 0, 1);
}

// ---------------------------------------------------------------------------
// After the enquiry

bool cDedodUriDiscoveryObjectBase::AcceptConfigurationMessage(const cKVNetMessage& message, const char* what) const
{
    // Both tests apply to mixer and input configurations alike: the message must come over the
    // rack's connection, and the links must already have been requested by this object's own
    // enquiry.
    if (!IsFromUnitConnection(message))
    {
        KV_ERR("%s - %s from connection %d is not from the rack - ignored", GetName(), what, message.mConnectionId);
        return false;
    }
    if (!mAudioCoreLinksMade)
    {
        KV_ERR("%s - %s before the rack's audio core was linked - ignored", GetName(), what);
        return false;
    }
    return true;
}

void cDedodUriDiscoveryObjectBase::HandleCoreReady(const cKVNetMessage& message)
{
    if (!IsFromUnitConnection(message) || !RequirePayload(message, 1, "Core ready"))
        return;
    if (!mWaitingForAudioCore)
    {
        KV_ERR("%s - core ready before the enquiry asked for it - ignored", GetName());
        return;
    }
    // Zero means the core does not exist yet. The wait stays in place, so a later non-zero byte
    // still makes the links.
    if (message.GetDataBufferUBYTE(0) == 0)
        return;
    CreateAssignmentsAfterAudioCoreCreated();
}

void cDedodUriDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    // Set before any link is made, so that a configuration arriving as soon as its link exists is
    // not refused by AcceptConfigurationMessage.
    mAudioCoreLinksMade = true;
    const char* self = GetName();
    if (mWantChannelSelector)
        CreateAssignmentsUtility(RemotePath(cDedodUriChannelSelectorManager).c_str(), cDedodUriChannelSelectorParameter,
                                 self, P_CHANNEL_SELECTOR_INSTANCE, false, 0, 1);
    // The input configuration is linked before the mixer configuration, because the first mixer
    // configuration completes the enquiry.
    const std::string identification = RemotePath(cIdentificationName);
    CreateAssignmentsUtility(identification.c_str(), cDedodUriIdentificationInputConfiguration, self,
                             P_INPUT_CONFIGURATION, false, 0, 1);
    CreateAssignmentsUtility(identification.c_str(), cDedodUriIdentificationMixerConfiguration, self,
                             P_MIXER_CONFIGURATION, false, 0, 1);
    const std::string mapper = RemotePath(cDedodUriChannelMapper);
    // One link per mix, with the same offset on both sides: mix 5 joins the mapper's fifth
    // parameter after its talkback base to PARAMETER_BASE + 9 here, and in the next loop its
    // signal generator assignment to PARAMETER_BASE + 73. The casts are needed because adding an
    // int to a UWORD gives an int.
    for (int k = 0; k < cNumberOfMixes; ++k)
        CreateAssignmentsUtility(mapper.c_str(), static_cast<UWORD>(cDedodUriMapperFirstTalkBack + k), self,
                                 static_cast<UWORD>(P_FIRST_TALKBACK_ASSIGN + k), true, 0, 1);
    for (int k = 0; k < cNumberOfMixes; ++k)
        CreateAssignmentsUtility(mapper.c_str(), static_cast<UWORD>(cDedodUriMapperFirstSigGen + k), self,
                                 static_cast<UWORD>(P_FIRST_SIG_GEN_ASSIGN + k), true, 0, 1);
    CreateAssignmentsUtility(RemotePath(cDedodUriMIDIManager).c_str(), cDedodUriMIDIChannelParameter, self,
                             P_MIDI_CHANNEL, true, 0, 1);
}

void cDedodUriDiscoveryObjectBase::HandleMixerConfiguration(const cKVNetMessage& message)
{
    if (!AcceptConfigurationMessage(message, "mixer configuration"))
        return;
    cKVNetReader reader(message);
    // A payload shorter than the eleven-byte record is reported and dropped whole: neither the
    // flag nor the pending first configuration is touched.
    if (!reader.Require(sMixerConfigurationSettings::cWireLength))
    {
        reader.Complete("Mixer configuration");
        return;
    }
    // Read into a local, so that the held configuration can be compared with it and survives an
    // unusable record.
    sMixerConfigurationSettings received;
    const bool usable = received.Read(reader);
    // Any non-zero byte sets the flag (the rack sends 255 on sync-up).
    mMixerConfigurationFlag = reader.Remaining() > 0 && reader.Byte() != 0;
    const bool changed = usable && received != mMixerConfiguration;
    if (changed)
    {
        // Stored and passed to ConfigurationStored before the owner is told, so an owner reacting
        // to the report finds the new values in place.
        mMixerConfiguration = received;
        ConfigurationStored();
    }
    // The first message completes the enquiry instead of being reported as a new configuration,
    // even if its record was unusable or equal to the one held. The flag is cleared before the
    // call, so the completion is sent once. Later messages are all reported, and changed tells
    // whether the record was replaced.
    if (mFirstConfigurationPending)
    {
        mFirstConfigurationPending = false;
        SendInitialEnquiryCompleteMessage();
        return;
    }
    SendNewMixerConfigurationMessage(changed);
}

void cDedodUriDiscoveryObjectBase::HandleInputConfiguration(const cKVNetMessage& message)
{
    if (!AcceptConfigurationMessage(message, "input configuration"))
        return;
    cKVNetReader reader(message);
    // Read directly into the member, and a false result ends the handling. There is no comparison
    // with the old values, so a repeated identical configuration is stored and reported again.
    if (!mInputConfiguration.Read(reader))
        return;
    ConfigurationStored();
    // Until the first mixer configuration arrives the input configuration is only stored; the
    // owner can fetch it when the completion is reported.
    if (!mFirstConfigurationPending)
        SendNewInputConfigurationMessage();
}

// ---------------------------------------------------------------------------
// Requests and getters

void cDedodUriDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings& settings,
                                                                    bool flag)
{
    if (!IsIdentificationFound())
    {
        KV_ERR("%s - mixer configuration not sent: the rack has not been found", GetName());
        return;
    }
    // Eleven record bytes and one flag byte, twelve in all, the layout HandleMixerConfiguration
    // reads. The message length is set before the writer is built on it. mMixerConfiguration is
    // not changed here; it follows when the rack sends its configuration back.
    constexpr UWORD length = sMixerConfigurationSettings::cWireLength + 1;
    mOutMessage.SetLength(length);
    cKVNetWriter writer(mOutMessage);
    settings.Write(writer);
    writer.Byte(flag ? 1 : 0);
    SendToIdentification(M_SET_MIXER_CONFIGURATION, length);
}

void cDedodUriDiscoveryObjectBase::SendInputConfigurationSetMessage(const sInputConfigurationSettings& settings)
{
    if (!IsIdentificationFound())
    {
        KV_ERR("%s - input configuration not sent: the rack has not been found", GetName());
        return;
    }
    // As with the mixer configuration, the held copy stays as it is until HandleInputConfiguration
    // receives one.
    mOutMessage.SetLength(sInputConfigurationSettings::cWireLength);
    cKVNetWriter writer(mOutMessage);
    settings.Write(writer);
    SendToIdentification(M_SET_INPUT_CONFIGURATION, sInputConfigurationSettings::cWireLength);
}

void cDedodUriDiscoveryObjectBase::SendSyncFSMessage()
{
    // Unlike the configuration requests, this one and the next are dropped without a report when
    // the rack has not been found.
    if (!IsIdentificationFound())
        return;
    SendToIdentification(M_SYNC_FS, 0);
}

void cDedodUriDiscoveryObjectBase::LoadVirtualDravexDevice(UBYTE device)
{
    if (!IsIdentificationFound())
        return;
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(0, device);
    SendToIdentification(M_LOAD_VIRTUAL_DRAVEX_DEVICE, 1);
}

void cDedodUriDiscoveryObjectBase::SetTalkBackAssign(UBYTE mix, bool assigned)
{
    // A UBYTE can reach 255 but the array holds 64 entries, so mixes 64 and above are refused
    // before the write.
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("%s - talkback assignment of mix %d out of range", GetName(), mix);
        return;
    }
    // The local copy changes at once, so GetTalkBackAssign returns the new value without waiting
    // for the rack. The parameter informed is the one linked to the mapper: for mix 10,
    // PARAMETER_BASE + 14.
    mTalkBackAssigns[mix] = assigned;
    InformByte(static_cast<UWORD>(P_FIRST_TALKBACK_ASSIGN + mix), assigned ? 1 : 0);
}

void cDedodUriDiscoveryObjectBase::SetSigGenAssign(UBYTE mix, bool assigned)
{
    if (mix >= cNumberOfMixes)
    {
        KV_ERR("%s - signal generator assignment of mix %d out of range", GetName(), mix);
        return;
    }
    // Same order as for talkback, on the second parameter block: mix 10 informs PARAMETER_BASE +
    // 78.
    mSigGenAssigns[mix] = assigned;
    InformByte(static_cast<UWORD>(P_FIRST_SIG_GEN_ASSIGN + mix), assigned ? 1 : 0);
}

UBYTE cDedodUriDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    // Asking without a channel selector is reported but still answered. The value is 0 until the
    // rack sends an instance number, so 0 alone does not prove that one has arrived.
    if (!mWantChannelSelector)
        KV_ERR("Getting instance nummber without asking for a chann el selector to be created");
    return mChannelSelectorInstance;
}

int cDedodUriDiscoveryObjectBase::GetNumberOfInputSockets() const
{
    // Worked out from the unit type held at the time of the call, so the result can differ before
    // and after the unit type answer is stored.
    return DedodUriSocketCounts(GetUnitType()).mInputs;
}

int cDedodUriDiscoveryObjectBase::GetNumberOfOutputSockets() const
{
    return DedodUriSocketCounts(GetUnitType()).mOutputs;
}
