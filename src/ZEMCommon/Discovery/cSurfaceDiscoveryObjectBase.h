#pragma once

// Discovery of a control surface: finds "Surface Identification" (retrying a
// failed find), asks the common questions and the versions of the surface's
// boards, checks that the unit is a surface of the right version, and then
// follows the surface's application state, the engine-rack host name it
// uses, the PAFL number and the surface lock. Owns the description of the
// surface model.

#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"

#include <memory>

class cRemoteSurfaceHardwareDiscovery;
class cSurfaceHardwareDiscoveryBase;

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    // Requests to the surface's identification object (SurfaceIdentificationProtocol).
    enum eMethod : UWORD
    {
        M_GET_PROCESSING_BOARD_VERSION = SurfaceIdentificationProtocol::M_GET_PROCESSING_BOARD_VERSION,
        M_GET_DIGITAL_AUDIO_BOARD_VERSION = SurfaceIdentificationProtocol::M_GET_DIGITAL_AUDIO_BOARD_VERSION,
        M_GET_MOTOR_FADER_LEFT_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_LEFT_VERSION,
        M_GET_MOTOR_FADER_MIDDLE_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_MID_VERSION,
        M_GET_MOTOR_FADER_RIGHT_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_RIGHT_VERSION,
        M_START_SAFE_SHUTDOWN = SurfaceIdentificationProtocol::M_START_SAFE_SHUTDOWN,
        // Parameters of the surface's identification object written directly.
        M_CANCEL_CONNECTION = SurfaceIdentificationProtocol::P_CONNECTION_CANCEL,
        M_LOAD_VIRTUAL_DRAVEX_DEVICE = SurfaceIdentificationProtocol::P_LOAD_OFFLINE_DRAVEX_DEVICE,
    };
    // This object's own parameters.
    enum eParameter : UWORD
    {
        P_APPLICATION_STATE = PARAMETER_BASE + 2,
        P_DEDODURI_HOST_NAME = PARAMETER_BASE + 3,
        P_PAFL_NUMBER = PARAMETER_BASE + 5,
        P_SURFACE_LOCK = PARAMETER_BASE + 6,
    };
    // The surface's own states, after the common ones.
    enum eState
    {
        eWaitingForProcessingBoardVersion = eFirstOwnState,
        eWaitingForDigitalAudioBoardVersion,
        eWaitingForMotorFaderLeftVersion,
        eWaitingForMotorFaderMiddleVersion,
        eWaitingForMotorFaderRightVersion,
        eWaitingForBootStatus,
        eDone,
        eNumberOfStates
    };

    static constexpr const char* cIdentificationName = SurfaceIdentificationProtocol::cObjectName;
    static constexpr UWORD cNumberOfParameters = 7;
    static constexpr UWORD cRetryTicks = 5;
    static constexpr int cBoardVersionLength = SurfaceIdentificationProtocol::cBoardVersionLength;
    static constexpr const char* cHostNameNotFound = "NameNotFound";

    cSurfaceDiscoveryObjectBase(const char* name, const char* hostPrefix, unsigned attemptsAllowed, bool findNow);
    ~cSurfaceDiscoveryObjectBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Take the dispatch lock themselves.
    void SetPAFLNumber(UBYTE number);
    void SetSurfaceLock(bool locked);
    // Tells the surface which engine rack to use; with shutDown set it shuts
    // down after storing the name. A name that is no host name is refused.
    void SetTargetDedodUriHostName(const char* name, bool shutDown);
    // Requests to the surface's identification object; callers off the
    // message-pump thread hold the dispatch lock.
    void RequestCanceledConnection();
    void StartSurfaceSafeShutdown(bool flag);
    void LoadVirtualDravexDevice(UBYTE device);

    static const char* GetSurfaceApplicationStateDescription(int state);
    const char* GetReportedSurfaceApplicationStateDescription() const;

    eSurfaceApplicationState GetApplicationState() const { return mApplicationState; }
    eSurfaceConnectionFailedSubTypes GetConnectionFailedSubType() const { return mFailureSubType; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    bool IsDedodUriHostNameKnown() const { return mDedodUriHostNameKnown; }
    const char* GetDedodUriHostName() const { return mDedodUriHostName.c_str(); }
    const char* GetTargetDedodUriHostName() const { return mTargetDedodUriHostName.c_str(); }
    const char* GetProcessingBoardVersion() const { return mProcessingBoardVersion.c_str(); }
    const char* GetDigitalAudioBoardVersion() const { return mDigitalAudioBoardVersion.c_str(); }
    const char* GetMotorFaderLeftVersion() const { return mMotorFaderVersions[0].c_str(); }
    const char* GetMotorFaderMiddleVersion() const { return mMotorFaderVersions[1].c_str(); }
    const char* GetMotorFaderRightVersion() const { return mMotorFaderVersions[2].c_str(); }
    cSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery() const;
    int GetNumberOfAnalogueInputSockets() const;
    int GetNumberOfAnalogueOutputSockets() const;
    int GetNumberOfDigitalInputSockets() const;
    int GetNumberOfDigitalOutputSockets() const;

    // An engine-rack host name this program accepts: at most 16 printable
    // characters and no "/" (it becomes the prefix of object paths).
    static bool IsValidHostName(const char* name, int length);

protected:
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;

private:
    enum eAction : UBYTE
    {
        eActionAskAgain = eFirstOwnAction,
        eActionStoreUnitTypeCheckUnit,
        eActionStoreNetworkSettingsAskProcessingBoard,
        eActionStoreProcessingBoardAskDigitalAudioBoard,
        eActionStoreDigitalAudioBoardAskMotorFaderLeft,
        eActionStoreMotorFaderLeftAskMiddle,
        eActionStoreMotorFaderMiddleAskRight,
        eActionStoreMotorFaderRightAskBootStatus,
        eActionStoreBootStatusFinish,
    };
    // Next state and action per state and event.
    static const sTransition FSM[eNumberOfStates][eNumberOfEvents];

    void ProcessEvent(eEvent event, const cKVNetMessage* answer) override;
    bool ReasksOnRefusal() const override;
    void CheckFirmwareVersion();
    void Finish();
    void SurfaceIEQCreateAssignemnts();
    void HandleApplicationState(const cKVNetMessage& message);
    void HandleDedodUriHostName(const cKVNetMessage& message);
    bool AcceptSurfaceMessage(const cKVNetMessage& message, const char* what) const;
    void SendToSurfaceIdentification(UWORD method, const UBYTE* payload, UWORD length);

    eSurfaceApplicationState mApplicationState = SAS_INITIALISING;
    eSurfaceConnectionFailedSubTypes mFailureSubType = SCFST_NO_DETAIL;
    UBYTE mPAFLNumber = 0;
    bool mSurfaceLock = false;
    bool mDedodUriHostNameKnown = false;
    std::string mDedodUriHostName = cHostNameNotFound;
    std::string mTargetDedodUriHostName;
    std::string mProcessingBoardVersion;
    std::string mDigitalAudioBoardVersion;
    std::string mMotorFaderVersions[3];
    std::unique_ptr<cRemoteSurfaceHardwareDiscovery> mHardware;
    // Set when this object's own enquiry linked the surface's state and host
    // name: what arrives on those parameters before then is not for it.
    bool mSurfaceLinked = false;
};
