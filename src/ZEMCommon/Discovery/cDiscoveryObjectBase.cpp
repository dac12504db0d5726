/*
 * Runs the enquiry that finds a unit's identification object through the router and then questions
 * it for unit type, version, name, network settings and boot status. Replies enter through
 * EntrypointMessage; HandleAnswer drops strays, turns malformed ones into refusals and hands the
 * rest to ProcessEvent as events. ActionTick supplies the time: it paces new finds, asks lost ones
 * again and ends the enquiry when attempts or patience run out. Both sides share mState, the
 * method last asked and the tick and refusal counters. The find answer must be stored before any
 * question is sent, because it supplies the connection and handle that questions go to.
 */
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"

#include <cstring>

namespace
{
struct sDiscoveryUnitTypePrefix
{
    const char* mPrefix;
    eUnitType mType;
};

// The first prefix that a unit-type string begins with gives its type: the
// identifications' unit-type words, each unit type in its own order.
constexpr const char* const* cDiscoveryRackTypes = YKIdentificationProtocol::cBoxTypeTexts;
constexpr const char* const* cDiscoverySurfaceTypes = SurfaceIdentificationProtocol::cBoxTypeTexts;
static_assert(eUnitTypeGristoTarvex == YKIdentificationProtocol::cFirstUnitType &&
                  eUnitTypeZEM120Surface == SurfaceIdentificationProtocol::cFirstUnitType,
              "a unit type and the identification's unit-type word share their number");
// The search runs from the top and compares only the length of each prefix, so an entry that
// begins with another entry's text must stand before it, or it is never reached.
constexpr sDiscoveryUnitTypePrefix cDiscoveryUnitTypePrefixes[] = {
    // An older rack names no model.
    {"ZEMDedoduri", eUnitTypeKorrabTarvex},
    {cDiscoveryRackTypes[0], eUnitTypeGristoTarvex},
    {cDiscoveryRackTypes[1], eUnitTypeFenvelTarvex},
    {cDiscoveryRackTypes[2], eUnitTypeKorrabTarvex},
    {cDiscoveryRackTypes[3], eUnitTypeZolbinTarvex},
    {cDiscoveryRackTypes[4], eUnitTypeYvrakTarvex},
    {cDiscoveryRackTypes[5], eUnitTypeWexlorTarvex},
    {YKIdentificationProtocol::cUnknownBoxType, eUnitTypeUnknownTarvex},
    {cDiscoverySurfaceTypes[0], eUnitTypeZEM120Surface},
    {cDiscoverySurfaceTypes[1], eUnitTypeZEM168Surface},
    {cDiscoverySurfaceTypes[2], eUnitTypeZEM216Surface},
    {cDiscoverySurfaceTypes[3], eUnitTypeUlmixSurface},
    {cDiscoverySurfaceTypes[4], eUnitTypeZandrelSurface},
    {cDiscoverySurfaceTypes[5], eUnitTypeBrevixSurface},
    {SurfaceIdentificationProtocol::cUnknownBoxType, eUnitTypeUnknownSurface},
};

// A remote unit that does not answer, or answers wrongly, fails through
// itself: only the program's own in-process unit doing so is an error of
// the program.
#define DISCOVERY_FAULT(...)                                                                                           \
    do                                                                                                                 \
    {                                                                                                                  \
        if (mHostPrefix.empty())                                                                                       \
            KV_ERR(__VA_ARGS__);                                                                                       \
        else                                                                                                           \
            KV_UNIT_FAULT(__VA_ARGS__);                                                                                \
    } while (false)

// Bytes from 0x80 up fail whether char is signed or not: as negative values they miss the lower
// bound, as positive ones the upper.
bool DiscoveryIsPrintable(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

// A plain range test does not depend on the locale and, unlike isdigit, is defined for a negative
// char.
bool DiscoveryIsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool DiscoveryIsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// At most maxLength printable characters of text, without trailing blanks.
std::string DiscoveryCleanText(const char* text, int maxLength)
{
    // The limit counts characters kept, not characters read: "A", a control byte and "B" with
    // maxLength 2 give "AB". Null text gives an empty string.
    std::string result;
    for (int i = 0; text && text[i] != '\0' && static_cast<int>(result.size()) < maxLength; ++i)
        if (DiscoveryIsPrintable(text[i]))
            result.push_back(text[i]);
    // Trimming comes after the cut, so "AB CD" with maxLength 3 is first "AB " and then "AB".
    // Leading blanks stay.
    while (!result.empty() && result.back() == ' ')
        result.pop_back();
    return result;
}
}

// The retry countdown starts full, so the first repeated find waits as long as the later ones. No
// find is sent from here.
cDiscoveryObjectBase::cDiscoveryObjectBase(const char* name, const char* hostPrefix, const char* identificationName,
                                           UWORD numberOfParameters, bool scanned, const sSequence& sequence)
    : cNetObject(name, numberOfParameters, scanned, false)
    , mIdentificationName(identificationName ? identificationName : "")
    , mSequence(sequence)
    , mRetryCountdown(sequence.mRetryTicks)
{
    // The prefix names a connection: it is used as given, cut to a host name's length.
    if (hostPrefix && hostPrefix[0] != '\0')
    {
        mHostPrefix.assign(hostPrefix, strnlen(hostPrefix, cHostNameLength));
        // A path's first "/" ends its host name: one inside the name would
        // send every find behind the prefix to another host, or name objects
        // that no unit has. No unit is sought under it.
        if (mHostPrefix.find('/') != std::string::npos)
        {
            KV_ERR("%s - host name \"%s\" holds a \"/\": refused, no unit is sought", GetName(), mHostPrefix.c_str());
            // The flag makes SendFind send nothing, and the next ActionTick ends the enquiry
            // through GiveUp, so the timeout is reported from there and not from the constructor.
            mHostRefused = true;
        }
        // "rack1" is kept as "rack1/". A refused name gets its "/" too, so an empty mHostPrefix
        // means that no host was given, which is what DISCOVERY_FAULT tests.
        mHostPrefix.push_back('/');
    }
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    Unregister();
}

void cDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
        HandleAnswer(eReplyOK, message);
        break;
    case M_REPLY_FAIL:
        HandleAnswer(eReplyFail, message);
        break;
    case P_MIDI_CHANNEL:
        // The received value is only stored. SetMIDIChannelNumber is the way that also informs
        // other objects, so a value that came in this way is not passed on again.
        StoreMIDIChannelNumber(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// ---------------------------------------------------------------------------
// The sequence

void cDiscoveryObjectBase::HandleAnswer(eEvent event, const cKVNetMessage& answer)
{
    // An answer that arrives while the object waits to retry is still taken as a find answer, so a
    // late success is not lost.
    const bool findAnswer = mState == eWaitingForFind || mState == eRetryingFind;
    // The answer to a find that was asked again, after the first answer came.
    if (mFindsReasked > 0 && answer.mSource == KVNet::cRouterHandle && mState != eWaitingForFind)
    {
        --mFindsReasked;
        KV_DIAG("%s - second answer %d to the find of \"%s%s\" ignored", GetName(), answer.mMethod, mHostPrefix.c_str(),
                mIdentificationName.c_str());
        return;
    }
    if (!IsAnswerFromAsked(answer, findAnswer))
    {
        DISCOVERY_FAULT("%s - answer %d from connection %d, handle %d is not from the unit asked - ignored", GetName(),
                        answer.mMethod, answer.mConnectionId, answer.mSource);
        return;
    }
    // A malformed answer becomes a refusal before the limit is tested, so it counts towards that
    // limit and is not offered for storing as a good answer.
    if (event == eReplyOK && !IsAnswerWellFormed(answer))
        event = eReplyFail;
    // RefusalLimitReached increments its counter, so it must stay last in this condition: refusals
    // are then counted only in states that ask again. At the limit the enquiry ends without going
    // through ProcessEvent.
    if (event == eReplyFail && ReasksOnRefusal() && RefusalLimitReached())
    {
        GiveUp();
        return;
    }
    ProcessEvent(event, &answer);
}

// Tests the content against what the present state asked for. States without a rule here, such as
// those waiting for version or unit name, accept any length, so their store methods must cope with
// an empty answer.
bool cDiscoveryObjectBase::IsAnswerWellFormed(const cKVNetMessage& answer) const
{
    bool wellFormed = true;
    // A usable find answer holds a two-byte handle that is neither the router's own nor above
    // cMaxHandles.
    if (mState == eWaitingForFind)
        wellFormed = answer.Covers(0, 2) && answer.GetDataBufferUWORD(0) != KVNet::cRouterHandle &&
                     answer.GetDataBufferUWORD(0) <= KVNet::cMaxHandles;
    else if (mState == eWaitingForUnitType)
        wellFormed = answer.HasStringAt(0);
    else if (mState == eWaitingForNetworkSettings)
        wellFormed = answer.Covers(0, cNetworkSettingsLength);
    else if (mState == mSequence.mBootStatusState)
        wellFormed = answer.Covers(0, 1);
    if (!wellFormed)
        DISCOVERY_FAULT(
            "%s - malformed answer of %d bytes in state %d from connection %d, handle %d - taken as refused", GetName(),
            answer.mLength, mState, answer.mConnectionId, answer.mSource);
    return wellFormed;
}

void cDiscoveryObjectBase::EnterState(int state)
{
    mState = state;
    // In these two states no answer is outstanding, so AnswerTimedOut must not count ticks; a flag
    // left set could end the enquiry during the pause between finds.
    if (mState == eRetryingFind || mState == mSequence.mDoneState)
        mWaitingForAnswer = false;
}

// Returns false for an action it does not know, so that the caller can handle it. The storing
// actions dereference answer, which is null for eRetry; a sequence must therefore not pair them
// with that event.
bool cDiscoveryObjectBase::RunCommonAction(UBYTE action, const cKVNetMessage* answer)
{
    switch (action)
    {
    case eActionNothing:
        break;
    case eActionError:
        KV_ERR("ACTION_ERROR");
        break;
    case eActionStoreIdAskUnitType:
        // Storing comes first, since AskIdentification sends to the connection and handle that
        // this call sets.
        StoreIdentificationFound(*answer);
        AskIdentification(M_GET_BOX_TYPE);
        break;
    case eActionFind:
        FindYKBoxIdentification();
        break;
    case eActionStoreVersionAskUnitName:
        StoreVersionString(*answer);
        AskIdentification(M_GET_UNIT_NAME);
        break;
    case eActionStoreUnitNameAskNetworkSettings:
        StoreUnitName(*answer);
        AskIdentification(M_GET_NETWORK_SETTINGS);
        break;
    default:
        return false;
    }
    return true;
}

// One step of time. A finished enquiry ignores it, a refused host ends at once, a pause between
// finds counts down, and in other states an outstanding answer is timed.
void cDiscoveryObjectBase::ActionTick()
{
    if (mState == mSequence.mDoneState)
        return;
    if (mHostRefused)
    {
        GiveUp();
        return;
    }
    if (mState == eRetryingFind)
    {
        // Tested before the countdown: once the allowed attempts are used and the last find has
        // failed, the enquiry ends on the next tick without another pause.
        if (mAttempts >= mSequence.mAttemptsAllowed)
        {
            DISCOVERY_FAULT("%s - \"%s%s\" not found in %u attempts", GetName(), GetHostPrefix(),
                            GetIdentificationObjectName(), mAttempts);
            GiveUp();
            return;
        }
        // With mRetryTicks of 3 the count goes 2, 1, 0 and the third tick sends the find. The
        // count is refilled before the event, ready for the next pause, and mRetryTicks must be at
        // least 1.
        if (--mRetryCountdown == 0)
        {
            mRetryCountdown = mSequence.mRetryTicks;
            ProcessEvent(eRetry, nullptr);
            ++mAttempts;
        }
        return;
    }
    if (AnswerTimedOut())
        GiveUp();
}

void cDiscoveryObjectBase::GiveUp()
{
    // The state changes before the message goes out, so whoever receives it finds the enquiry
    // already done, and later ticks return early instead of reporting again.
    EnterState(mSequence.mDoneState);
    SendConnectionTimeoutMessage();
}

// The type is checked first, because StoreUnitType parses a version only for a type it knows. Each
// failure ends the enquiry with its own message; success leaves the state alone, so the caller
// continues the sequence.
bool cDiscoveryObjectBase::CheckUnitTypeAndVersion(bool (*isOwnType)(int))
{
    if (!isOwnType(GetUnitType()))
    {
        EnterState(mSequence.mDoneState);
        SendUnitTypeInvalidMessage();
        return false;
    }
    if (!IsFirmwareVersionAccepted())
    {
        EnterState(mSequence.mDoneState);
        SendVersionMismatchMessage();
        return false;
    }
    mVersionAccepted = true;
    return true;
}

// ---------------------------------------------------------------------------
// Questions

void cDiscoveryObjectBase::FindYKBoxIdentification()
{
    // Refusals are counted per question: repeating a find keeps the count, while coming from
    // another method starts again at 0.
    if (mMethodAsked != M_REG_FIND_OBJECT)
        mRefusals = 0;
    mMethodAsked = M_REG_FIND_OBJECT;
    mWaitingForAnswer = true;
    mAnswerTicks = 0;
    SendFind();
}

void cDiscoveryObjectBase::SendFind()
{
    // Nothing is sent for a refused host. The waiting flag may already be set, but ActionTick
    // gives up before it would look at it.
    if (mHostRefused)
        return;
    const std::string path = RemotePath(mIdentificationName.c_str());
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = KVNet::cRouterHandle;
    mOutMessage.mMethod = M_REG_FIND_OBJECT;
    // The length includes the terminating zero, so a path of 20 characters is sent as 21 bytes.
    mOutMessage.SetLength(static_cast<UWORD>(path.size() + 1));
    mOutMessage.SetDataBufferString(0, path.c_str());
    SyscallSendMessage(mOutMessage);
}

void cDiscoveryObjectBase::ReaskLostFind()
{
    DISCOVERY_FAULT("%s - no answer to the find of \"%s%s\" in %d ticks - asked again", GetName(), mHostPrefix.c_str(),
                    mIdentificationName.c_str(), cLostFindTicks);
    // Counts the extra answer that may now come, for HandleAnswer to drop. mAnswerTicks is not
    // reset, so the overall time limit still runs from the first find.
    ++mFindsReasked;
    SendFind();
}

void cDiscoveryObjectBase::AskIdentification(UWORD method)
{
    // Asking the same method again keeps its refusal count, otherwise a unit that goes on refusing
    // would never reach the limit.
    if (method != mMethodAsked)
        mRefusals = 0;
    mMethodAsked = method;
    mWaitingForAnswer = true;
    mAnswerTicks = 0;
    SendToIdentification(method, 0);
}

// A caller with data fills mOutMessage first and passes the same length here. The address is valid
// only after StoreIdentificationFound has succeeded, so the setters test mIdentificationFound
// before calling.
void cDiscoveryObjectBase::SendToIdentification(UWORD method, UWORD length)
{
    mOutMessage.mConnectionId = mIdentificationConnectionId;
    mOutMessage.mDestination = mIdentificationHandle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
    SyscallSendMessage(mOutMessage);
}

bool cDiscoveryObjectBase::AnswerTimedOut()
{
    if (!mWaitingForAnswer)
        return false;
    // The tick is counted before the comparison: with a limit of N, the first N - 1 ticks return
    // false and the Nth ends the wait. On that last tick a lost find is no longer repeated.
    if (++mAnswerTicks < cAnswerTimeoutTicks)
    {
        // A find is answered at once, by this router or the unit's: one not
        // answered in 2.5 s was lost on its way and is asked again, while a
        // unit slow to answer is still waited for to the end.
        if (mState == eWaitingForFind && mAnswerTicks % cLostFindTicks == 0)
            ReaskLostFind();
        return false;
    }
    // Clearing the flag keeps later ticks from reporting the same timeout again.
    mWaitingForAnswer = false;
    DISCOVERY_FAULT("%s - no answer to method %d from \"%s%s\" in %d ticks - enquiry given up", GetName(), mMethodAsked,
                    mHostPrefix.c_str(), mIdentificationName.c_str(), cAnswerTimeoutTicks);
    return true;
}

bool cDiscoveryObjectBase::RefusalLimitReached()
{
    // With cMaxRefusedAnswers of N, the first N - 1 refusals let the question be asked again and
    // the Nth ends the enquiry.
    if (++mRefusals < cMaxRefusedAnswers)
        return false;
    mWaitingForAnswer = false;
    DISCOVERY_FAULT("%s - method %d refused %d times by \"%s%s\" - enquiry given up", GetName(), mMethodAsked,
                    mRefusals, mHostPrefix.c_str(), mIdentificationName.c_str());
    return true;
}

bool cDiscoveryObjectBase::IsAnswerFromAsked(const cKVNetMessage& answer, bool findAnswer) const
{
    // The router answers a find, and its connection is not compared because that connection is
    // itself part of the result: it becomes the unit's connection.
    if (findAnswer)
        return answer.mSource == KVNet::cRouterHandle;
    // Both connection and handle must match, so an answer from another object on the same
    // connection is turned away. IsFromUnitConnection is the looser test, for messages from any
    // object there.
    return mIdentificationFound && answer.mConnectionId == mIdentificationConnectionId &&
           answer.mSource == mIdentificationHandle;
}

bool cDiscoveryObjectBase::IsFromUnitConnection(const cKVNetMessage& message) const
{
    return mIdentificationFound && message.mConnectionId == mIdentificationConnectionId;
}

// ---------------------------------------------------------------------------
// Answers

std::string cDiscoveryObjectBase::AnswerText(const cKVNetMessage& answer, int maxLength)
{
    std::string raw;
    cKVNetReader in(answer);
    // Reading stops at the end of the payload, at a zero or after maxLength bytes, so a text
    // without a terminator is accepted. The limit applies before cleaning here: "AB", a control
    // byte and "CD" with maxLength 3 give "AB".
    for (int i = 0; in.Remaining() > 0 && i < maxLength; ++i)
    {
        const char c = static_cast<char>(in.Byte());
        if (c == '\0')
            break;
        raw.push_back(c);
    }
    return DiscoveryCleanText(raw.c_str(), maxLength);
}

bool cDiscoveryObjectBase::StoreIdentificationFound(const cKVNetMessage& answer)
{
    // These checks repeat those of IsAnswerWellFormed, which applies them only in eWaitingForFind;
    // an answer taken in eRetryingFind is checked here for the first time.
    if (!RequirePayload(answer, 2, "Identification find answer"))
        return false;
    const UWORD handle = answer.GetDataBufferUWORD(0);
    if (handle == KVNet::cRouterHandle || handle > KVNet::cMaxHandles)
    {
        DISCOVERY_FAULT("%s - find answer with invalid handle %d refused", GetName(), handle);
        return false;
    }
    // The connection comes from the message header but the handle from its data, because the
    // sender is the router and mSource would name that instead of the unit.
    mIdentificationConnectionId = answer.mConnectionId;
    mIdentificationHandle = handle;
    mIdentificationFound = true;
    return true;
}

// The comparison is case-sensitive and ignores what follows the prefix: "ZEMDedoduri V1.52" gives
// eUnitTypeKorrabTarvex. Null or unmatched text gives eUnitTypeNone.
eUnitType cDiscoveryObjectBase::UnitTypeFromString(const char* text)
{
    if (!text)
        return eUnitTypeNone;
    for (const sDiscoveryUnitTypePrefix& entry : cDiscoveryUnitTypePrefixes)
        if (std::strncmp(text, entry.mPrefix, std::strlen(entry.mPrefix)) == 0)
            return entry.mType;
    return eUnitTypeNone;
}

bool cDiscoveryObjectBase::StoreUnitType(const cKVNetMessage& answer)
{
    if (!answer.HasStringAt(0))
    {
        DISCOVERY_FAULT("%s - unit type answer of %d bytes without a terminator refused", GetName(), answer.mLength);
        return false;
    }
    mUnitTypeString = AnswerText(answer, cMaxAnswerTextLength);
    const eUnitType type = UnitTypeFromString(mUnitTypeString.c_str());
    if (type == eUnitTypeNone)
    {
        DISCOVERY_FAULT("Connection to unknown unit type '%s' is not supported", mUnitTypeString.c_str());
        // The answer was readable, so this counts as stored. mUnitType and the version keep their
        // earlier values, and CheckUnitTypeAndVersion judges by those.
        return true;
    }
    mUnitType = type;
    ParseVersion(mUnitTypeString);
    return true;
}

// The version stands behind the last capital V: digit, '.', digit, then a
// digit (the revision) or a letter. Any other form is refused, and the
// version stays as it was, so the check that follows refuses the unit.
void cDiscoveryObjectBase::ParseVersion(const std::string& text)
{
    const std::size_t v = text.rfind('V');
    // The size test must come first, as it guarantees that v + 4 is a valid index: "V1.5" has 4
    // characters and is refused, "V1.52" has the 5 needed. Characters after the fifth are not
    // looked at.
    if (v == std::string::npos || text.size() < v + 5 || !DiscoveryIsDigit(text[v + 1]) || text[v + 2] != '.' ||
        !DiscoveryIsDigit(text[v + 3]) || !(DiscoveryIsDigit(text[v + 4]) || DiscoveryIsLetter(text[v + 4])))
    {
        DISCOVERY_FAULT("%s - unit type '%s' carries no version of the form V1.52 - refused", GetName(), text.c_str());
        return;
    }
    // "V1.52" gives major 1, minor 5 and revision 2; "V1.5X" gives the same major and minor with
    // letter X.
    mVersionMajor = static_cast<UBYTE>(text[v + 1] - '0');
    mVersionMinor = static_cast<UBYTE>(text[v + 3] - '0');
    if (DiscoveryIsLetter(text[v + 4]))
    {
        // mVersionRevision is left as it was, so mVersionHasLetter must be read first to know
        // which of the two counts.
        mVersionLetter = text[v + 4];
        mVersionHasLetter = true;
    }
    else
    {
        mVersionRevision = static_cast<UBYTE>(text[v + 4] - '0');
        mVersionHasLetter = false;
    }
}

bool cDiscoveryObjectBase::IsVersionAccepted(UBYTE major, UBYTE minor, UBYTE revision, bool hasLetter, char letter)
{
    if (major != 1 || minor != 5)
        return false;
    // Only 1.52 and 1.5X pass. 1.51, 1.5A and a lower-case 1.5x are refused, and so is 1.62 by the
    // test above.
    return hasLetter ? letter == 'X' : revision == 2;
}

bool cDiscoveryObjectBase::IsFirmwareVersionAccepted() const
{
    return IsVersionAccepted(mVersionMajor, mVersionMinor, mVersionRevision, mVersionHasLetter, mVersionLetter);
}

bool cDiscoveryObjectBase::StoreVersionString(const cKVNetMessage& answer)
{
    // The answer carries no terminator: its length (low 8 bits) bounds it.
    const int length = answer.mLength & 0xFF;
    // The string has its full size before the bytes are written into it. A length of 0 still
    // leaves &raw[0] valid, at the terminator, and a zero byte inside the answer ends the text
    // early at c_str().
    std::string raw(std::size_t(length), '\0');
    cKVNetReader in(answer);
    in.Bytes(reinterpret_cast<UBYTE*>(&raw[0]), length);
    mVersionString = DiscoveryCleanText(raw.c_str(), cMaxVersionStringLength);
    mVersionStringReceived = true;
    return true;
}

bool cDiscoveryObjectBase::StoreUnitName(const cKVNetMessage& answer)
{
    mUnitName = AnswerText(answer, cUnitNameLength);
    return true;
}

bool cDiscoveryObjectBase::StoreNetworkSettings(const cKVNetMessage& answer)
{
    cKVNetReader reader(answer);
    sNetworkSettingsRecord settings;
    settings.Read(reader);
    // The record is read into a local and checked as a whole before a member changes, so an
    // incomplete answer leaves all four earlier settings in place.
    if (!reader.Complete("Network settings answer"))
        return false;
    mDHCP = settings.mDHCP;
    mIPAddress = DiscoveryCleanText(settings.mIPAddress, cAddressLength);
    mSubnetMask = DiscoveryCleanText(settings.mSubnetMask, cAddressLength);
    mGateway = DiscoveryCleanText(settings.mGateway, cAddressLength);
    return true;
}

bool cDiscoveryObjectBase::StoreBootStatus(const cKVNetMessage& answer)
{
    if (!RequirePayload(answer, 1, "Boot status answer"))
        return false;
    mBootStatus = answer.GetDataBufferUBYTE(0);
    return true;
}

// ---------------------------------------------------------------------------
// Requests

void cDiscoveryObjectBase::SetUnitName(const char* text)
{
    // The cleaned name is kept even when it cannot be sent; a later M_GET_UNIT_NAME answer
    // overwrites it through StoreUnitName.
    mUnitName = DiscoveryCleanText(text, cUnitNameLength);
    if (!mIdentificationFound)
    {
        KV_ERR("%s - unit name not sent: the unit has not been found", GetName());
        return;
    }
    mOutMessage.SetLength(cUnitNameLength + 1);
    // mOutMessage is reused for every request, so the field is cleared first to remove old bytes.
    // The name has at most cUnitNameLength characters, which leaves the last byte zero as
    // terminator.
    std::memset(mOutMessage.Data(), 0, cUnitNameLength + 1);
    std::memcpy(mOutMessage.Data(), mUnitName.data(), mUnitName.size());
    SendToIdentification(M_SET_UNIT_NAME, cUnitNameLength + 1);
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const char* ipAddress, const char* subnetMask,
                                              const char* gateway)
{
    // The members take the cleaned values first and the record is filled from them, so the
    // settings kept here and those sent start from the same text. As with the name, they change
    // even if the unit has not been found.
    mDHCP = dhcp;
    mIPAddress = DiscoveryCleanText(ipAddress, cAddressLength);
    mSubnetMask = DiscoveryCleanText(subnetMask, cAddressLength);
    mGateway = DiscoveryCleanText(gateway, cAddressLength);
    if (!mIdentificationFound)
    {
        KV_ERR("%s - network settings not sent: the unit has not been found", GetName());
        return;
    }
    sNetworkSettingsRecord settings;
    settings.mDHCP = dhcp;
    sNetworkSettingsRecord::SetAddress(settings.mIPAddress, mIPAddress.c_str());
    sNetworkSettingsRecord::SetAddress(settings.mSubnetMask, mSubnetMask.c_str());
    sNetworkSettingsRecord::SetAddress(settings.mGateway, mGateway.c_str());
    // The length is set before the writer is attached, and the same length is passed on when
    // sending.
    mOutMessage.SetLength(cNetworkSettingsLength);
    cKVNetWriter writer(mOutMessage);
    settings.Write(writer);
    SendToIdentification(M_SET_NETWORK_SETTINGS, cNetworkSettingsLength);
}

// Sends a find outside the enquiry: mMethodAsked, the waiting flag and the counters stay
// untouched, so this request is neither timed nor repeated by ActionTick.
void cDiscoveryObjectBase::FindObject(const char* name)
{
    const std::string path = RemotePath(name ? name : "");
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = KVNet::cRouterHandle;
    mOutMessage.mMethod = M_REG_FIND_OBJECT;
    mOutMessage.SetLength(static_cast<UWORD>(path.size() + 1));
    mOutMessage.SetDataBufferString(0, path.c_str());
    SyscallSendMessage(mOutMessage);
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannel = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    InformByte(P_MIDI_CHANNEL, mMIDIChannel);
}

void cDiscoveryObjectBase::InformByte(UWORD method, UBYTE value)
{
    // A message of its own is used, so a request being prepared in mOutMessage is not disturbed.
    cKVNetMessage inform(1);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = method;
    inform.SetDataBufferUBYTE(0, value);
    InformOtherObjects(inform);
}

void cDiscoveryObjectBase::StoreMIDIChannelNumber(const cKVNetMessage& message)
{
    // A message without the one data byte leaves the earlier channel in place.
    if (!RequirePayload(message, 1, "MIDI channel"))
        return;
    mMIDIChannel = message.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::TraceUnhandledAction(int action)
{
    KV_ERR("Unhandle action in YK identification object, %d", action);
}
