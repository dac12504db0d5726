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
#include "ZEMCommon/Discovery/eSurfaceApplicationState.h"

class iSurfaceApplication;

class cSurfaceIdentification : public cYKBoxIdentificationBase
{
public:
    enum eSurfaceMethod : UWORD
    {
        M_GET_PROCESSING_BOARD_VERSION = 263,
        M_GET_DIGITAL_AUDIO_BOARD_VERSION = 264,
        M_GET_MOTOR_FADER_LEFT_VERSION = 265,
        M_GET_MOTOR_FADER_MID_VERSION = 266,
        M_GET_MOTOR_FADER_RIGHT_VERSION = 267,
        M_START_SAFE_SHUTDOWN = 268,
    };
    enum eSurfaceParameter : UWORD
    {
        P_APPLICATION_STATE = PARAMETER_BASE + 2,
        P_DEDODURI_HOST_NAME = PARAMETER_BASE + 3,
        P_CONNECTION_CANCEL = PARAMETER_BASE + 4,
        P_SURFACE_LOCK = PARAMETER_BASE + 5,
        P_LOAD_OFFLINE_DRAVEX_DEVICE = PARAMETER_BASE + 6,
    };

    static constexpr const char* cObjectName = "Surface Identification";
    static constexpr UWORD cNumberOfParameters = 7;
    static constexpr int cHostNameLength = 16;
    static constexpr int cBoardVersionLength = 12;
    static constexpr int cAddressLength = 15;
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

    bool GetDHCP() const { return mDHCP; }
    const char* GetIPAddress() const { return mIPAddress; }
    const char* GetSubnetMask() const { return mSubnetMask; }
    const char* GetGateway() const { return mGateway; }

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
    static void CopyAddressField(const cKVNetMessage& message, int offset, char* destination);

    iSurfaceApplication* mApplication;
    int mUnitType;
    UBYTE mBootStatus = cBootStatusUnknown;
    UBYTE mApplicationState = SAS_INITIALISING;
    UBYTE mConnectionFailedSubType = SCFST_NO_DETAIL;
    char mDedodUriHostName[cHostNameLength + 1] = {};
    char mBoardVersions[eNumberOfBoards][cBoardVersionLength + 1] = {};
    bool mDHCP = false;
    char mIPAddress[cAddressLength + 1] = {};
    char mSubnetMask[cAddressLength + 1] = {};
    char mGateway[cAddressLength + 1] = {};
    bool mSurfaceLock = false;
};
