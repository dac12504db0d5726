#pragma once

// Base of the objects that find a unit's identification object by name, ask
// it, one question at a time, what the unit is (type, version, name, network
// settings, boot status) and check that the program can work with it. The
// question sequence itself (its table and its own questions) belongs to the
// derived class; this base sends the questions, checks and stores the
// answers, retries a failed find, times out a question that gets no answer,
// limits how often a refused question is asked again and decides on the
// unit's type and version.
//
// Runs on the message-pump thread; callers on other threads hold the dispatch
// lock (SyscallMessagesPollLock) around every call.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "ZEMCommon/Discovery/eUnitType.h"

#include <string>

class cDiscoveryObjectBase : public cNetObject
{
public:
    // Questions every unit's identification object answers (UnitIdentificationProtocol).
    static constexpr UWORD M_GET_BOX_TYPE = UnitIdentificationProtocol::M_GET_BOX_TYPE;
    static constexpr UWORD M_GET_BOOT_STATUS = UnitIdentificationProtocol::M_GET_BOOT_STATUS;
    static constexpr UWORD M_GET_VERSION_STRING = UnitIdentificationProtocol::M_GET_VERSION_STRING;
    static constexpr UWORD M_GET_UNIT_NAME = UnitIdentificationProtocol::M_GET_UNIT_NAME;
    static constexpr UWORD M_SET_UNIT_NAME = UnitIdentificationProtocol::M_SET_UNIT_NAME;
    static constexpr UWORD M_GET_NETWORK_SETTINGS = UnitIdentificationProtocol::M_GET_NETWORK_SETTINGS;
    static constexpr UWORD M_SET_NETWORK_SETTINGS = UnitIdentificationProtocol::M_SET_NETWORK_SETTINGS;
    // This object's own MIDI channel parameter has the identification's number.
    static constexpr UWORD P_MIDI_CHANNEL = UnitIdentificationProtocol::P_MIDI_CHANNEL;

    using sNetworkSettingsRecord = UnitIdentificationProtocol::sNetworkSettingsRecord;

    static constexpr int cHostNameLength = 16;
    static constexpr int cUnitNameLength = UnitIdentificationProtocol::cUnitNameLength;
    static constexpr int cAddressLength = sNetworkSettingsRecord::cAddressLength;
    static constexpr int cAddressFieldLength = sNetworkSettingsRecord::cAddressFieldLength;
    static constexpr int cNetworkSettingsLength = sNetworkSettingsRecord::cLength;
    // Longest version answer kept.
    static constexpr int cMaxVersionStringLength = 255;
    // Longest text answer (type string, DSP and board versions) kept.
    static constexpr int cMaxAnswerTextLength = 127;
    // Boot status held until the unit has answered.
    static constexpr int cBootStatusNotAnswered = 16;
    // A question unanswered for this many ticks (30 s) ends the enquiry with a
    // time-out: an answer lost with its connection must not leave it waiting.
    // As long as the keep-alives take to report a silent unit lost, so that a
    // unit slow to answer on a loaded machine is still waited for.
    static constexpr int cAnswerTimeoutTicks = 1500;
    // A find not answered for this many ticks (2.5 s) is asked again meanwhile.
    static constexpr int cLostFindTicks = 125;
    // A question refused this many times in a row ends the enquiry with a time-out.
    static constexpr int cMaxRefusedAnswers = 5;

    // The states every sequence begins with, in this order; a derived class
    // numbers the states of its own questions from eFirstOwnState.
    enum eCommonState
    {
        eWaitingForFind = 0,
        eRetryingFind = 1,
        eWaitingForUnitType = 2,
        eWaitingForVersionString = 3,
        eWaitingForUnitName = 4,
        eWaitingForNetworkSettings = 5,
        eFirstOwnState = 6,
    };
    // Events of the question sequence.
    enum eEvent
    {
        eReplyOK = 0,
        eReplyFail = 1,
        eRetry = 2,
        eNumberOfEvents
    };

    ~cDiscoveryObjectBase() override;

    // Answers to the sequence's questions, and the MIDI channel.
    void EntrypointMessage(cKVNetMessage& message) override;
    // While the find fails, sends it again every retry period until the
    // attempts allowed are used; a question waiting too long for its answer
    // ends the enquiry with a time-out.
    void ActionTick() override;

    // Requests to the unit's identification object; none waits for an answer.
    // Texts are cut to their field and kept to printable characters.
    void SetUnitName(const char* text);
    void SetNetworkSettings(bool dhcp, const char* ipAddress, const char* subnetMask, const char* gateway);
    // A find of any object on the unit; not part of the enquiry.
    void FindObject(const char* name);

    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();
    void StoreMIDIChannelNumber(const cKVNetMessage& message);

    // Version 1.5 with revision 2, or 1.5 with the letter X.
    static bool IsVersionAccepted(UBYTE major, UBYTE minor, UBYTE revision, bool hasLetter, char letter);
    bool IsFirmwareVersionAccepted() const;
    // The unit type that a unit-type string begins with; eUnitTypeNone when none.
    static eUnitType UnitTypeFromString(const char* text);

    int GetState() const { return mState; }
    unsigned GetAttempts() const { return mAttempts; }
    // True once the unit's type and version passed the check.
    bool IsVersionAccepted() const { return mVersionAccepted; }
    UWORD GetIdentificationConnectionId() const { return mIdentificationConnectionId; }
    UWORD GetIdentificationHandle() const { return mIdentificationHandle; }
    bool IsIdentificationFound() const { return mIdentificationFound; }
    UBYTE GetVersionMajor() const { return mVersionMajor; }
    UBYTE GetVersionMinor() const { return mVersionMinor; }
    UBYTE GetVersionRevision() const { return mVersionRevision; }
    char GetVersionLetter() const { return mVersionLetter; }
    bool HasVersionLetter() const { return mVersionHasLetter; }
    // Null until the unit has answered.
    const char* GetVersionString() const { return mVersionStringReceived ? mVersionString.c_str() : nullptr; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }
    // The host name followed by "/", or "".
    const char* GetHostPrefix() const { return mHostPrefix.c_str(); }
    const char* GetIdentificationObjectName() const { return mIdentificationName.c_str(); }
    int GetBootStatus() const { return mBootStatus; }
    bool GetDHCP() const { return mDHCP; }
    const char* GetIPAddress() const { return mIPAddress.c_str(); }
    const char* GetSubnetMask() const { return mSubnetMask.c_str(); }
    const char* GetGateway() const { return mGateway.c_str(); }
    const char* GetUnitTypeString() const { return mUnitTypeString.c_str(); }
    eUnitType GetUnitType() const { return mUnitType; }
    const char* GetUnitName() const { return mUnitName.c_str(); }

protected:
    // The derived class's sequence as far as this base acts on it.
    struct sSequence
    {
        // The last question's state, and the final state.
        int mBootStatusState;
        int mDoneState;
        // Ticks between two finds.
        UWORD mRetryTicks;
        // Finds made before the enquiry ends with a time-out.
        unsigned mAttemptsAllowed;
    };

    // hostPrefix: the unit's host name (at most 16 characters; "" for this
    // program's own units); every remote object name is written behind it and "/".
    cDiscoveryObjectBase(const char* name, const char* hostPrefix, const char* identificationName,
                         UWORD numberOfParameters, bool scanned, const sSequence& sequence);

    // The actions of the common questions, shared by every sequence table; a
    // derived class numbers its own actions from eFirstOwnAction.
    enum eCommonAction : UBYTE
    {
        eActionNothing,
        eActionError,
        eActionStoreIdAskUnitType,
        eActionFind,
        eActionStoreVersionAskUnitName,
        eActionStoreUnitNameAskNetworkSettings,
        eFirstOwnAction,
    };
    // A cell of a sequence table: the next state, set before the action runs,
    // and the action.
    struct sTransition
    {
        UBYTE mNextState;
        UBYTE mAction;
    };

    virtual void SendChangeBusyMessageMessage(char* text) = 0;
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    // Runs one event through the derived class's table: the next state (set
    // with EnterState before the action runs), then the action.
    virtual void ProcessEvent(eEvent event, const cKVNetMessage* answer) = 0;
    // True when a refused answer in the current state is asked again (at
    // most cMaxRefusedAnswers times in a row).
    virtual bool ReasksOnRefusal() const = 0;

    // Sets the sequence's state; the retry and done states wait for no answer.
    void EnterState(int state);
    // Runs an action of eCommonAction; false for any other.
    bool RunCommonAction(UBYTE action, const cKVNetMessage* answer);
    // Ends the enquiry with a time-out.
    void GiveUp();
    // The unit check on the stored unit type: a type that isOwnType refuses,
    // or a version that is not accepted, ends the enquiry with its report and
    // gives false. Otherwise sets version accepted and gives true.
    bool CheckUnitTypeAndVersion(bool (*isOwnType)(int));

    // The find of the identification object (to the local registry router).
    void FindYKBoxIdentification();
    // Sends a question with an empty payload to the identification object and
    // starts waiting for its answer.
    void AskIdentification(UWORD method);
    UWORD GetMethodAsked() const { return mMethodAsked; }
    // Sends what mOutMessage holds (length bytes) to the identification object.
    void SendToIdentification(UWORD method, UWORD length);
    // Informs the subscribers of a one-byte parameter.
    void InformByte(UWORD method, UBYTE value);

    // True when a parameter message comes from the unit's connection.
    bool IsFromUnitConnection(const cKVNetMessage& message) const;

    // Each checks the answer's form; false (with an error trace) when it is
    // malformed, and nothing is stored.
    bool StoreIdentificationFound(const cKVNetMessage& answer);
    bool StoreUnitType(const cKVNetMessage& answer);
    bool StoreVersionString(const cKVNetMessage& answer);
    bool StoreUnitName(const cKVNetMessage& answer);
    bool StoreNetworkSettings(const cKVNetMessage& answer);
    bool StoreBootStatus(const cKVNetMessage& answer);
    // A NUL-terminated (or payload-bounded) text answer, at most maxLength printable characters.
    static std::string AnswerText(const cKVNetMessage& answer, int maxLength);

    // The remote object's path: host prefix and name.
    std::string RemotePath(const char* objectName) const { return mHostPrefix + objectName; }

    static void TraceUnhandledAction(int action);

private:
    void HandleAnswer(eEvent event, const cKVNetMessage& answer);
    bool IsAnswerWellFormed(const cKVNetMessage& answer) const;
    // True when an answer comes from where the question went: the registry
    // router for the find, the identification object for every other question.
    bool IsAnswerFromAsked(const cKVNetMessage& answer, bool findAnswer) const;
    // Counts one tick of waiting; true when the question has now timed out.
    bool AnswerTimedOut();
    void SendFind();
    void ReaskLostFind();
    // Counts a refusal of the question asked last; true when it may not be asked again.
    bool RefusalLimitReached();
    void ParseVersion(const std::string& text);

    UWORD mIdentificationConnectionId = KVNet::cNoConnection;
    UWORD mIdentificationHandle = KVNet::cNoHandle;
    bool mIdentificationFound = false;
    UBYTE mVersionMajor = 0;
    UBYTE mVersionMinor = 0;
    UBYTE mVersionRevision = 0;
    char mVersionLetter = ' ';
    bool mVersionHasLetter = false;
    std::string mVersionString;
    bool mVersionStringReceived = false;
    UBYTE mMIDIChannel = 0;
    std::string mHostPrefix;
    // The host name held a "/": nothing is sought and the enquiry gives up.
    bool mHostRefused = false;
    std::string mIdentificationName;
    int mBootStatus = cBootStatusNotAnswered;
    bool mDHCP = false;
    std::string mIPAddress;
    std::string mSubnetMask;
    std::string mGateway;
    std::string mUnitTypeString;
    eUnitType mUnitType = eUnitTypeNone;
    std::string mUnitName;

    bool mWaitingForAnswer = false;
    int mAnswerTicks = 0;
    UWORD mMethodAsked = 0;
    int mRefusals = 0;
    int mFindsReasked = 0; // finds asked again whose answers are still to come

    const sSequence mSequence;
    int mState = eWaitingForFind;
    UWORD mRetryCountdown;
    unsigned mAttempts = 1;
    bool mVersionAccepted = false;
};
