#pragma once

// "Surface Identification": the surface's identification object. Besides the
// common questions it answers the surface's unit type, boot status, board
// versions and network settings, keeps the engine rack's host name in its
// file, follows the application state for linked peers, carries the surface
// lock and passes shutdown and connection-cancel requests to the application.
//
// Threads: requests arrive on the message pump under the dispatch lock;
// ApplicationStateChanged is called from the GUI thread and takes the lock.

#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"

class iSurfaceApplication;

class cSurfaceIdentification : public cYKBoxIdentificationBase
{
public:
    // The numbers of SurfaceIdentificationProtocol.
    enum eSurfaceMethod : UWORD
    {
        M_GET_PROCESSING_BOARD_VERSION = SurfaceIdentificationProtocol::M_GET_PROCESSING_BOARD_VERSION,
        M_GET_DIGITAL_AUDIO_BOARD_VERSION = SurfaceIdentificationProtocol::M_GET_DIGITAL_AUDIO_BOARD_VERSION,
        M_GET_MOTOR_FADER_LEFT_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_LEFT_VERSION,
        M_GET_MOTOR_FADER_MID_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_MID_VERSION,
        M_GET_MOTOR_FADER_RIGHT_VERSION = SurfaceIdentificationProtocol::M_GET_MOTOR_FADER_RIGHT_VERSION,
        M_START_SAFE_SHUTDOWN = SurfaceIdentificationProtocol::M_START_SAFE_SHUTDOWN,
    };
    enum eSurfaceParameter : UWORD
    {
        P_APPLICATION_STATE = SurfaceIdentificationProtocol::P_APPLICATION_STATE,
        P_DEDODURI_HOST_NAME = SurfaceIdentificationProtocol::P_DEDODURI_HOST_NAME,
        P_CONNECTION_CANCEL = SurfaceIdentificationProtocol::P_CONNECTION_CANCEL,
        P_SURFACE_LOCK = SurfaceIdentificationProtocol::P_SURFACE_LOCK,
        P_LOAD_OFFLINE_DRAVEX_DEVICE = SurfaceIdentificationProtocol::P_LOAD_OFFLINE_DRAVEX_DEVICE,
    };

    static constexpr const char* cObjectName = SurfaceIdentificationProtocol::cObjectName;
    static constexpr UWORD cNumberOfParameters = SurfaceIdentificationProtocol::cNumberOfParameters;
    static constexpr int cHostNameLength = SurfaceIdentificationProtocol::cHostNameLength;
    static constexpr int cBoardVersionLength = SurfaceIdentificationProtocol::cBoardVersionLength;
    static constexpr int cAddressLength = sNetworkSettingsRecord::cAddressLength;
    // Boot status until the application has set it: hardware state unknown.
    static constexpr UBYTE cBootStatusUnknown = 16;

    cSurfaceIdentification(iSurfaceApplication* application, int unitType);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetBootStatus(UBYTE bootStatus) { mBootStatus = bootStatus; }
    int GetUnitType() const { return mUnitType; }

    void SetProcessingBoardVersion(const char* version);
    void SetDigitalAudioBoardVersion(const char* version);
    void SetMotorFaderLeftVersion(const char* version);
    void SetMotorFaderMidVersion(const char* version);
    void SetMotorFaderRightVersion(const char* version);
    const char* GetBoardVersion(int board) const;

    // Stores the state and informs the linked peers; takes the dispatch lock.
    void ApplicationStateChanged(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    eSurfaceApplicationState GetApplicationState() const;
    eSurfaceConnectionFailedSubTypes GetConnectionFailedSubType() const;

    void StartSafeShutdown(bool quit);
    void SetDedoduriHostName(cKVNetMessage& message);
    // The engine rack's host name; "" for this program's own engine.
    const char* GetDedodUriHostName() const { return mDedodUriHostName; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

    void LoadDedodUriHostName();
    void ReadDedodUriHostNameFromFile();
    void WriteDedodUriHostNameToFile();
    void LoadNetworkSettings();
    void ReadNetworkSettingsFromFile();
    void InitialiseToDefaultNetworkSettings();
    // The settings stay in memory: nothing writes the interfaces file.
    void WriteNetworkSettingsToFile() {}

    bool GetDHCP() const { return mNetworkSettings.mDHCP; }
    const char* GetIPAddress() const { return mNetworkSettings.mIPAddress; }
    const char* GetSubnetMask() const { return mNetworkSettings.mSubnetMask; }
    const char* GetGateway() const { return mNetworkSettings.mGateway; }

    // The unit-type word of a surface type, or null for another type.
    static const char* BoxTypeText(int unitType);

protected:
    void GetBoxType(const cKVNetMessage& request) override;
    UBYTE GetBootStatus() override { return mBootStatus; }
    void SetNetworkSettingsFromMessage(cKVNetMessage& message) override;
    void GetNetworkSettings(cKVNetMessage& request) override;

private:
    enum eBoard
    {
        eProcessingBoard,
        eDigitalAudioBoard,
        eMotorFaderLeft,
        eMotorFaderMid,
        eMotorFaderRight,
        eNumberOfBoards
    };

    void SetBoardVersion(eBoard board, const char* version);
    void SendBoardVersion(const cKVNetMessage& request, eBoard board);
    void SetSurfaceLock(const cKVNetMessage& message);
    void LoadOfflineDravexDevice(const cKVNetMessage& message);
    void SendStateBytes(UWORD connectionId, UWORD handle, UWORD method);
    SurfaceIdentificationProtocol::sApplicationStateRecord ApplicationStateRecord() const;

    iSurfaceApplication* mApplication;
    int mUnitType;
    UBYTE mBootStatus = cBootStatusUnknown;
    UBYTE mApplicationState = SAS_INITIALISING;
    UBYTE mConnectionFailedSubType = SCFST_NO_DETAIL;
    char mDedodUriHostName[cHostNameLength + 1] = {};
    char mBoardVersions[eNumberOfBoards][cBoardVersionLength + 1] = {};
    sNetworkSettingsRecord mNetworkSettings;
    bool mSurfaceLock = false;
};
