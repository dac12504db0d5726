/*
 * Runs the surface's enquiry from a table: each event picks the next state and an action, which
 * typically stores the answer and asks the next question, until the boot status ends the sequence.
 * A boot status of 0 links this object to the surface's host name and application state, and a
 * connected state then adds the PAFL and lock links. Parameter messages count only when they come
 * from the surface's connection. The setters change a value under the dispatch lock and inform
 * subscribers, while the requests go straight to the identification object.
 */
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "ZEMCommon/Discovery/cRemoteSurfaceHardwareDiscovery.h"

#include <cstring>

namespace
{
// Indexed by the state's number, so the order must match eSurfaceApplicationState; a text added or
// left out in the middle would shift the ones after it.
constexpr const char* cSurfaceApplicationStateTexts[] = {
    "SAS_INITIALISING", "SAS_CONNECTING_TO_DEDODURI", "SAS_SURFACE_HARDWARE_FAILURE",
    "SAS_CONNECTED_OK", "SAS_CONNECTION_FAILED",      "SAS_CONNECTION_CANCELED",
    "SAS_LOST_COMMS",   "SAS_SAFE_SHUTDOWN",
};
constexpr char cSurfaceUnknownStateText[] = "Unknown or Invalid State";

struct sSurfaceSocketCounts
{
    int mAnalogueInputs;
    int mAnalogueOutputs;
    int mDigitalInputs;
    int mDigitalOutputs;
};
constexpr sSurfaceSocketCounts cSurfaceSmallModelSockets = {6, 6, 2, 2};
constexpr sSurfaceSocketCounts cSurfaceSockets = {8, 8, 4, 6};

// Surface objects the discovery links to.
constexpr const char* cSurfaceBankSwitcherManager = BankSwitcherManagerProtocol::cName;
constexpr UWORD cSurfaceBankSwitcherPAFLNumber =
    BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_PAFL_BUS);
constexpr UWORD cSurfaceIdentificationApplicationState = SurfaceIdentificationProtocol::P_APPLICATION_STATE;
constexpr UWORD cSurfaceIdentificationHostName = SurfaceIdentificationProtocol::P_DEDODURI_HOST_NAME;
constexpr UWORD cSurfaceIdentificationLock = SurfaceIdentificationProtocol::P_SURFACE_LOCK;

const sSurfaceSocketCounts& SurfaceSocketCounts(int unitType)
{
    // Tests a range, so the small models must stay next to each other in eUnitType. A type outside
    // the range, a new one included, gets the larger counts.
    const bool small = unitType >= eUnitTypeUlmixSurface && unitType <= eUnitTypeBrevixSurface;
    return small ? cSurfaceSmallModelSockets : cSurfaceSockets;
}
}

// clang-format off
const cSurfaceDiscoveryObjectBase::sTransition cSurfaceDiscoveryObjectBase::FSM[eNumberOfStates][eNumberOfEvents] = {
    /* 0 find answer     */ {{eWaitingForUnitType, eActionStoreIdAskUnitType},
                             {eRetryingFind, eActionNothing},
                             {eWaitingForFind, eActionError}},
    /* 1 retry           */ {{eRetryingFind, eActionError},
                             {eRetryingFind, eActionError},
                             {eWaitingForFind, eActionFind}},
    /* 2 unit type       */ {{eWaitingForVersionString, eActionStoreUnitTypeCheckUnit},
                             {eWaitingForUnitType, eActionAskAgain},
                             {eWaitingForUnitType, eActionError}},
    /* 3 version string  */ {{eWaitingForUnitName, eActionStoreVersionAskUnitName},
                             {eWaitingForVersionString, eActionNothing},
                             {eWaitingForVersionString, eActionError}},
    /* 4 unit name       */ {{eWaitingForNetworkSettings, eActionStoreUnitNameAskNetworkSettings},
                             {eWaitingForUnitName, eActionNothing},
                             {eWaitingForUnitName, eActionError}},
    /* 5 network         */ {{eWaitingForProcessingBoardVersion, eActionStoreNetworkSettingsAskProcessingBoard},
                             {eWaitingForNetworkSettings, eActionNothing},
                             {eWaitingForNetworkSettings, eActionError}},
    /* 6 processing      */ {{eWaitingForDigitalAudioBoardVersion, eActionStoreProcessingBoardAskDigitalAudioBoard},
                             {eWaitingForProcessingBoardVersion, eActionAskAgain},
                             {eWaitingForProcessingBoardVersion, eActionError}},
    /* 7 digital audio   */ {{eWaitingForMotorFaderLeftVersion, eActionStoreDigitalAudioBoardAskMotorFaderLeft},
                             {eWaitingForDigitalAudioBoardVersion, eActionAskAgain},
                             {eWaitingForDigitalAudioBoardVersion, eActionError}},
    /* 8 fader left      */ {{eWaitingForMotorFaderMiddleVersion, eActionStoreMotorFaderLeftAskMiddle},
                             {eWaitingForMotorFaderLeftVersion, eActionAskAgain},
                             {eWaitingForMotorFaderLeftVersion, eActionError}},
    /* 9 fader middle    */ {{eWaitingForMotorFaderRightVersion, eActionStoreMotorFaderMiddleAskRight},
                             {eWaitingForMotorFaderMiddleVersion, eActionAskAgain},
                             {eWaitingForMotorFaderMiddleVersion, eActionError}},
    /* 10 fader right    */ {{eWaitingForBootStatus, eActionStoreMotorFaderRightAskBootStatus},
                             {eWaitingForMotorFaderRightVersion, eActionAskAgain},
                             {eWaitingForMotorFaderRightVersion, eActionError}},
    /* 11 boot status    */ {{eDone, eActionStoreBootStatusFinish},
                             {eWaitingForBootStatus, eActionNothing},
                             {eWaitingForBootStatus, eActionError}},
    /* 12 done           */ {{eDone, eActionError},
                             {eDone, eActionError},
                             {eDone, eActionError}},
};
// clang-format on

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* hostPrefix,
                                                         unsigned attemptsAllowed, bool findNow)
    : cDiscoveryObjectBase(name, hostPrefix, cIdentificationName, cNumberOfParameters, true,
                           {eWaitingForBootStatus, eDone, cRetryTicks, attemptsAllowed})
    , mHardware(new cRemoteSurfaceHardwareDiscovery(GetHostPrefix()))
{
    // Comes last, when the model description exists, because the enquiry started here later writes
    // the accepted unit type into it.
    if (findNow)
        FindYKBoxIdentification();
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    // Called at this level too, so that no message is dispatched here once mHardware and the
    // stored texts are being destroyed.
    Unregister();
}

cSurfaceHardwareDiscoveryBase* cSurfaceDiscoveryObjectBase::GetSurfaceHardwareDiscovery() const
{
    // The object stays owned here: the pointer dies with this discovery object, which a new
    // Connect deletes.
    return mHardware.get();
}

// ---------------------------------------------------------------------------
// The question sequence

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    // Only the four linked parameters are handled here. Everything else, the answers to the
    // enquiry's questions included, goes to the base, which turns answers into events for
    // ProcessEvent.
    switch (message.mMethod)
    {
    case P_APPLICATION_STATE:
        HandleApplicationState(message);
        break;
    case P_DEDODURI_HOST_NAME:
        HandleDedodUriHostName(message);
        break;
    case P_PAFL_NUMBER:
        // The sender is checked before the payload, and a failure of either keeps the old number.
        // A received number is only stored, not sent on to subscribers as SetPAFLNumber does, so
        // it is not echoed.
        if (AcceptSurfaceMessage(message, "PAFL number") && RequirePayload(message, 1, "PAFL number"))
            mPAFLNumber = message.GetDataBufferUBYTE(0);
        break;
    case P_SURFACE_LOCK:
        if (AcceptSurfaceMessage(message, "surface lock") && RequirePayload(message, 1, "Surface lock"))
            mSurfaceLock = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
        break;
    }
}

// The unit type and every board version are asked again when refused.
bool cSurfaceDiscoveryObjectBase::ReasksOnRefusal() const
{
    const int state = GetState();
    // The range covers the five board version states, 6 to 10, and relies on their consecutive
    // numbers. It has to agree with the FSM rows that hold eActionAskAgain, so a new question that
    // may be repeated needs both places changed.
    return state == eWaitingForUnitType ||
           (state >= eWaitingForProcessingBoardVersion && state <= eWaitingForMotorFaderRightVersion);
}

void cSurfaceDiscoveryObjectBase::ProcessEvent(eEvent event, const cKVNetMessage* answer)
{
    // Example: in state 6 (processing board) eReplyOK gives state 7 and the action that stores the
    // text and asks for the digital audio board. eReplyFail gives state 6 again with
    // eActionAskAgain, which repeats the question.
    const sTransition transition = FSM[GetState()][event];
    // The state is set before the action because the action may send the next question and start a
    // new wait, and because Finish reports completion when GetState must already give eDone.
    EnterState(transition.mNextState);
    // Shared actions end here. The actions below that dereference answer stand only in the
    // eReplyOK column of the table, so that event must always come with an answer.
    if (RunCommonAction(transition.mAction, answer))
        return;

    switch (transition.mAction)
    {
    case eActionAskAgain:
        // The base remembers the method asked last, so this one action serves the unit type and
        // all board versions. Counting the refusals is the base's task.
        AskIdentification(GetMethodAsked());
        break;
    case eActionStoreUnitTypeCheckUnit:
        StoreUnitType(*answer);
        // Must follow the store, since the check reads the stored unit type. It also asks the next
        // question itself, but only when the unit passes.
        CheckFirmwareVersion();
        break;
    case eActionStoreNetworkSettingsAskProcessingBoard:
        StoreNetworkSettings(*answer);
        AskIdentification(M_GET_PROCESSING_BOARD_VERSION);
        break;
    case eActionStoreProcessingBoardAskDigitalAudioBoard:
        mProcessingBoardVersion = AnswerText(*answer, cBoardVersionLength);
        AskIdentification(M_GET_DIGITAL_AUDIO_BOARD_VERSION);
        break;
    case eActionStoreDigitalAudioBoardAskMotorFaderLeft:
        mDigitalAudioBoardVersion = AnswerText(*answer, cBoardVersionLength);
        AskIdentification(M_GET_MOTOR_FADER_LEFT_VERSION);
        break;
    case eActionStoreMotorFaderLeftAskMiddle:
        // The three fader versions are kept in the order they are asked: index 0 left, 1 middle, 2
        // right.
        mMotorFaderVersions[0] = AnswerText(*answer, cBoardVersionLength);
        AskIdentification(M_GET_MOTOR_FADER_MIDDLE_VERSION);
        break;
    case eActionStoreMotorFaderMiddleAskRight:
        mMotorFaderVersions[1] = AnswerText(*answer, cBoardVersionLength);
        AskIdentification(M_GET_MOTOR_FADER_RIGHT_VERSION);
        break;
    case eActionStoreMotorFaderRightAskBootStatus:
        mMotorFaderVersions[2] = AnswerText(*answer, cBoardVersionLength);
        AskIdentification(M_GET_BOOT_STATUS);
        break;
    case eActionStoreBootStatusFinish:
        // Finish reads the stored boot status, so the store has to come first.
        StoreBootStatus(*answer);
        Finish();
        break;
    default:
        TraceUnhandledAction(transition.mAction);
        break;
    }
}

void cSurfaceDiscoveryObjectBase::CheckFirmwareVersion()
{
    // On false the base has already ended the enquiry and reported why, so no further question may
    // be sent.
    if (!CheckUnitTypeAndVersion(&IsSurfaceUnitType))
        return;
    // Set only after the check, so the model description does not take on the type of a refused
    // unit.
    mHardware->SetSurfaceUnitType(GetUnitType());
    AskIdentification(M_GET_VERSION_STRING);
}

void cSurfaceDiscoveryObjectBase::Finish()
{
    // Any value but 0 still completes the enquiry but makes no links, and mSurfaceLinked stays
    // false, so later host names and application states are ignored. The same holds for a
    // malformed boot status answer: the initial 16 then remains.
    if (GetBootStatus() == 0)
    {
        // Set before the links are made, because the surface sends its host name when a link is
        // made and the handlers refuse values while this is false.
        mSurfaceLinked = true;
        const std::string identification = RemotePath(cIdentificationName);
        CreateAssignmentsUtility(identification.c_str(), cSurfaceIdentificationHostName, GetName(),
                                 P_DEDODURI_HOST_NAME, true, 0, 1);
        CreateAssignmentsUtility(identification.c_str(), cSurfaceIdentificationApplicationState, GetName(),
                                 P_APPLICATION_STATE, false, 0, 1);
    }
    SendInitialEnquiryCompleteMessage();
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    // Called for each accepted SAS_CONNECTED_OK report, so it can run more than once on the same
    // object. The PAFL link names the surface's bank switcher manager first and this object
    // second; the lock link names them the other way round, with this object's parameter first.
    CreateAssignmentsUtility(RemotePath(cSurfaceBankSwitcherManager).c_str(), cSurfaceBankSwitcherPAFLNumber, GetName(),
                             P_PAFL_NUMBER, true, 0, 1);
    CreateAssignmentsUtility(GetName(), P_SURFACE_LOCK, RemotePath(cIdentificationName).c_str(),
                             cSurfaceIdentificationLock, true, 0, 0);
}

// ---------------------------------------------------------------------------
// After the enquiry

bool cSurfaceDiscoveryObjectBase::AcceptSurfaceMessage(const cKVNetMessage& message, const char* what) const
{
    // The parameter handlers start with this test, so a message from another connection is traced
    // and changes nothing.
    if (IsFromUnitConnection(message))
        return true;
    KV_ERR("%s - %s from connection %d is not from the surface - ignored", GetName(), what, message.mConnectionId);
    return false;
}

void cSurfaceDiscoveryObjectBase::HandleApplicationState(const cKVNetMessage& message)
{
    if (!AcceptSurfaceMessage(message, "application state"))
        return;
    cKVNetReader reader(message);
    SurfaceIdentificationProtocol::sApplicationStateRecord record;
    record.Read(reader);
    // The record's fields may be used only after this check, which shows whether the payload held
    // the complete record.
    if (!reader.Complete("Application state"))
        return;
    // A state that arrives during the enquiry, or after one that ended with a boot status other
    // than 0, must neither create links nor reach the application.
    if (!mSurfaceLinked)
    {
        KV_ERR("%s - application state before the enquiry linked it - ignored", GetName());
        return;
    }
    mApplicationState = static_cast<eSurfaceApplicationState>(record.mState);
    mFailureSubType = static_cast<eSurfaceConnectionFailedSubTypes>(record.mConnectionFailedSubType);
    // The links are requested before the application is told, so they are already under way when
    // it reacts to the connected state. There is no comparison with the previous state: a repeated
    // report is passed on again.
    if (mApplicationState == SAS_CONNECTED_OK)
        SurfaceIEQCreateAssignemnts();
    SurfacesConnectionState(mApplicationState, mFailureSubType);
}

bool cSurfaceDiscoveryObjectBase::IsValidHostName(const char* name, int length)
{
    // A length of 0 is accepted, so an empty name can be used to clear the host name. 16
    // characters still pass, 17 do not.
    if (!name || length < 0 || length > cHostNameLength)
        return false;
    for (int i = 0; i < length; ++i)
    {
        const char c = name[i];
        // Bytes above 0x7F are refused whether char is signed or not: they are either negative, so
        // below 0x20, or above 0x7E. The slash is refused because it separates the host name from
        // the object name in a remote path.
        if (c < 0x20 || c > 0x7E || c == '/')
            return false;
    }
    return true;
}

// The surface sends its engine-rack host name as a text at offset 0 when a
// link is made, and relays a changed name in the form it was written in:
// a flag byte (0 or 1), then the text. A text never starts with 0 or 1.
void cSurfaceDiscoveryObjectBase::HandleDedodUriHostName(const cKVNetMessage& message)
{
    if (!AcceptSurfaceMessage(message, "engine host name"))
        return;
    if (!mSurfaceLinked)
    {
        KV_ERR("%s - engine host name before the enquiry linked it - ignored", GetName());
        return;
    }
    int offset = 0;
    // Example: the bytes 0, 'R', '1', 0 start with a flag and have a text at 1, so the name is
    // "R1". For 'R', '1', 0 the first byte is above 1 and the offset stays 0. A single 0 byte is
    // too short for the flagged form and reads as an empty name. The flag's value is not used
    // here.
    if (message.Covers(0, 2) && message.GetDataBufferUBYTE(0) <= 1 && message.HasStringAt(1))
        offset = 1;
    // Has to hold before strlen below, which would otherwise run past the end of the payload.
    if (!message.HasStringAt(offset))
    {
        KV_ERR("%s - engine host name of %d bytes without a terminator refused", GetName(), message.mLength);
        return;
    }
    const char* name = message.GetDataBufferString(offset);
    const int length = static_cast<int>(std::strlen(name));
    if (!IsValidHostName(name, length))
    {
        KV_ERR("%s - engine host name of %d bytes is no host name - refused", GetName(), length);
        return;
    }
    mDedodUriHostName.assign(name, static_cast<std::size_t>(length));
    // The name the surface reports replaces any target requested earlier, so after a report both
    // names agree.
    mTargetDedodUriHostName = mDedodUriHostName;
    mDedodUriHostNameKnown = true;
}

// ---------------------------------------------------------------------------
// Requests

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE number)
{
    cSyscallPollLocker lock;
    // Stored before subscribers are informed, and both under the dispatch lock, so the
    // message-pump thread does not handle a message between the two steps.
    mPAFLNumber = number;
    InformByte(P_PAFL_NUMBER, number);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool locked)
{
    cSyscallPollLocker lock;
    mSurfaceLock = locked;
    // Reaches the surface through the lock link, which exists only after
    // SurfaceIEQCreateAssignemnts has run; before that the value is merely kept here.
    InformByte(P_SURFACE_LOCK, locked ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::SetTargetDedodUriHostName(const char* name, bool shutDown)
{
    // A null name gets length -1, which IsValidHostName refuses, so null and malformed names take
    // the same way out before the lock is taken.
    const int length = name ? static_cast<int>(std::strlen(name)) : -1;
    if (!IsValidHostName(name, length))
    {
        KV_ERR("%s - target engine host name is no host name - not sent", GetName());
        return;
    }
    cSyscallPollLocker lock;
    // Two bytes more than the text: the flag in front and the terminator behind. "Rack1" gives 7
    // bytes: the flag at 0, the text at 1 to 5 and the NUL at 6. This is the flagged form that
    // HandleDedodUriHostName also accepts.
    cKVNetMessage inform(static_cast<UWORD>(length + 2));
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_DEDODURI_HOST_NAME;
    inform.SetDataBufferUBYTE(0, shutDown ? 1 : 0);
    inform.SetDataBufferString(1, name);
    InformOtherObjects(inform);
    // Only the target changes here; mDedodUriHostName keeps the last name reported until the
    // surface sends a new one.
    mTargetDedodUriHostName.assign(name, static_cast<std::size_t>(length));
}

void cSurfaceDiscoveryObjectBase::SendToSurfaceIdentification(UWORD method, const UBYTE* payload, UWORD length)
{
    // Until the find is answered there is no connection or handle to send to, so the request is
    // dropped with a trace and not kept for later.
    if (!IsIdentificationFound())
    {
        KV_ERR("%s - method %d not sent: the surface has not been found", GetName(), method);
        return;
    }
    // The length is set first so that the buffer can hold the copy. mOutMessage is shared with the
    // base's sending, so it must be filled and sent without another request in between; callers on
    // other threads therefore need the dispatch lock.
    mOutMessage.SetLength(length);
    // RequestCanceledConnection passes a null payload with length 0, and memcpy must not be given
    // a null pointer even for 0 bytes.
    if (length)
        std::memcpy(mOutMessage.Data(), payload, length);
    SendToIdentification(method, length);
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection()
{
    SendToSurfaceIdentification(M_CANCEL_CONNECTION, nullptr, 0);
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool flag)
{
    KV_DIAG("Start Surface Shutdown");
    const UBYTE value = flag ? 1 : 0;
    SendToSurfaceIdentification(M_START_SAFE_SHUTDOWN, &value, 1);
}

void cSurfaceDiscoveryObjectBase::LoadVirtualDravexDevice(UBYTE device)
{
    // Returns silently when no surface has been found, whereas SendToSurfaceIdentification would
    // trace an error for it.
    if (!IsIdentificationFound())
        return;
    SendToSurfaceIdentification(M_LOAD_VIRTUAL_DRAVEX_DEVICE, &device, 1);
}

// ---------------------------------------------------------------------------
// Getters

const char* cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(int state)
{
    // The reported state comes from a message and is cast to the enum, so its range is checked
    // before it is used as an index.
    if (state >= SAS_INITIALISING && state <= SAS_SAFE_SHUTDOWN)
        return cSurfaceApplicationStateTexts[state];
    return cSurfaceUnknownStateText;
}

const char* cSurfaceDiscoveryObjectBase::GetReportedSurfaceApplicationStateDescription() const
{
    return GetSurfaceApplicationStateDescription(mApplicationState);
}

int cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueInputSockets() const
{
    // Worked out from the unit type at each call, so the four socket counts can change when the
    // unit type answer arrives.
    return SurfaceSocketCounts(GetUnitType()).mAnalogueInputs;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueOutputSockets() const
{
    return SurfaceSocketCounts(GetUnitType()).mAnalogueOutputs;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfDigitalInputSockets() const
{
    return SurfaceSocketCounts(GetUnitType()).mDigitalInputs;
}

int cSurfaceDiscoveryObjectBase::GetNumberOfDigitalOutputSockets() const
{
    return SurfaceSocketCounts(GetUnitType()).mDigitalOutputs;
}
