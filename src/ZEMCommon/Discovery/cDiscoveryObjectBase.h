#pragma once

// Base of the objects that find a unit's identification object by name, ask
// it, one question at a time, what the unit is (type, version, name, network
// settings, boot status) and check that the program can work with it. The
// question sequence itself belongs to the derived class; this base sends the
// questions, checks and stores the answers, times out a question that gets no
// answer and limits how often a refused question is asked again.
//
// Runs on the message-pump thread; callers on other threads hold the dispatch
// lock (SyscallMessagesPollLock) around every call.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "ZEMCommon/Discovery/eUnitType.h"

#include <string>

class cDiscoveryObjectBase : public cNetObject
{
public:
    // Questions every unit's identification object answers: its own numbers.
    static constexpr UWORD M_GET_BOX_TYPE = cYKBoxIdentificationBase::M_GET_BOX_TYPE;
    static constexpr UWORD M_GET_BOOT_STATUS = cYKBoxIdentificationBase::M_GET_BOOT_STATUS;
    static constexpr UWORD M_GET_VERSION_STRING = cYKBoxIdentificationBase::M_GET_VERSION_STRING;
    static constexpr UWORD M_GET_UNIT_NAME = cYKBoxIdentificationBase::M_GET_UNIT_NAME;
    static constexpr UWORD M_SET_UNIT_NAME = cYKBoxIdentificationBase::M_SET_UNIT_NAME;
    static constexpr UWORD M_GET_NETWORK_SETTINGS = cYKBoxIdentificationBase::M_GET_NETWORK_SETTINGS;
    static constexpr UWORD M_SET_NETWORK_SETTINGS = cYKBoxIdentificationBase::M_SET_NETWORK_SETTINGS;
    static constexpr UWORD P_MIDI_CHANNEL = cYKBoxIdentificationBase::P_MIDI_CHANNEL;

    static constexpr int cHostNameLength = 16;
    static constexpr int cUnitNameLength = 16;
    static constexpr int cAddressLength = 15;
    static constexpr int cAddressFieldLength = 16;
    static constexpr int cNetworkSettingsLength = 49;
    // Longest version answer kept.
    static constexpr int cMaxVersionStringLength = 255;
    // Longest text answer (type string, DSP and board versions) kept.
    static constexpr int cMaxAnswerTextLength = 127;
    // Boot status held until the unit has answered.
    static constexpr int cBootStatusNotAnswered = 16;
    // A question unanswered for this many ticks (5 s) ends the enquiry with a
    // time-out: an answer lost with its connection must not leave it waiting.
    static constexpr int cAnswerTimeoutTicks = 250;
    // A question refused this many times in a row ends the enquiry with a time-out.
    static constexpr int cMaxRefusedAnswers = 5;

    // hostPrefix: the unit's host name (at most 16 characters; "" for this
    // program's own units); every remote object name is written behind it and "/".
    cDiscoveryObjectBase(const char* name, const char* hostPrefix, const char* identificationName,
                         UWORD numberOfParameters, bool scanned);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;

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
    virtual void SendChangeBusyMessageMessage(char* text) = 0;
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    // The find of the identification object (to the local registry router).
    void FindYKBoxIdentification();
    // Sends a question with an empty payload to the identification object and
    // starts waiting for its answer.
    void AskIdentification(UWORD method);
    // Stops waiting for an answer (the sequence reached a state that asks nothing).
    void StopWaitingForAnswer() { mWaitingForAnswer = false; }
    // Counts one tick of waiting; true when the question has now timed out.
    bool AnswerTimedOut();
    // Counts a refusal of the question asked last; true when it may not be asked again.
    bool RefusalLimitReached();
    UWORD GetMethodAsked() const { return mMethodAsked; }

    // True when an answer comes from where the question went: the registry
    // router for the find, the identification object for every other question.
    bool IsAnswerFromAsked(const cKVNetMessage& answer, bool findAnswer) const;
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

    static void TraceActionError();
    static void TraceUnhandledAction(int action);

private:
    void SendToIdentification(UWORD method, UWORD length);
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
};
