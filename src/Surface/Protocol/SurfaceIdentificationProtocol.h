#pragma once

// The surface's identification object "Surface Identification": its name, the
// numbers it adds to the common identification questions (KVNet/Protocol),
// the unit-type texts it answers with and its application-state record.

#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "Surface/Protocol/eSurfaceApplicationState.h"

namespace SurfaceIdentificationProtocol
{
constexpr char cObjectName[] = "Surface Identification";
constexpr UWORD cNumberOfParameters = 7;

// The unit's factory network settings (DHCP off).
constexpr char cDefaultIPAddress[] = "192.168.1.71";
constexpr char cDefaultSubnetMask[] = "255.255.255.0";
constexpr char cDefaultGateway[] = "192.168.1.254";

// Board versions: each a NUL-terminated text in cBoardVersionLength + 1 bytes.
constexpr UWORD M_GET_PROCESSING_BOARD_VERSION = 263;
constexpr UWORD M_GET_DIGITAL_AUDIO_BOARD_VERSION = 264;
constexpr UWORD M_GET_MOTOR_FADER_LEFT_VERSION = 265;
constexpr UWORD M_GET_MOTOR_FADER_MID_VERSION = 266;
constexpr UWORD M_GET_MOTOR_FADER_RIGHT_VERSION = 267;
// One byte: non-zero quits the program after the shutdown.
constexpr UWORD M_START_SAFE_SHUTDOWN = 268;

// Two bytes: eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes.
constexpr UWORD P_APPLICATION_STATE = PARAMETER_BASE + 2;
// A shutdown byte and the engine rack's host name (a NUL-terminated text of at
// most cHostNameLength characters); a sync-up answer carries the name alone.
constexpr UWORD P_DEDODURI_HOST_NAME = PARAMETER_BASE + 3;
constexpr UWORD P_CONNECTION_CANCEL = PARAMETER_BASE + 4;
// One byte: non-zero while the surface is locked.
constexpr UWORD P_SURFACE_LOCK = PARAMETER_BASE + 5;
// One byte: the expander device position.
constexpr UWORD P_LOAD_OFFLINE_DRAVEX_DEVICE = PARAMETER_BASE + 6;

constexpr int cHostNameLength = 16;
constexpr int cBoardVersionLength = 12;

// The unit-type word that begins the answer to M_GET_BOX_TYPE, for unit types
// cFirstUnitType on, in order; then a blank and the version text.
constexpr int cFirstUnitType = 8;
constexpr const char* cBoxTypeTexts[] = {
    "ZEM120Surface", "ZEM168Surface", "ZEM216Surface", "UlmixSurface", "ZandrelSurface", "BrevixSurface",
};
constexpr int cLastUnitType = cFirstUnitType + int(sizeof cBoxTypeTexts / sizeof cBoxTypeTexts[0]) - 1;
constexpr char cUnknownBoxType[] = "ZEMUnknownSurface";

// The application-state record of P_APPLICATION_STATE.
struct sApplicationStateRecord
{
    static constexpr int cLength = 2;

    UBYTE mState = SAS_INITIALISING;
    UBYTE mConnectionFailedSubType = SCFST_NO_DETAIL;

    void Write(cKVNetWriter& writer) const
    {
        writer.Byte(mState);
        writer.Byte(mConnectionFailedSubType);
    }
    bool Read(cKVNetReader& reader)
    {
        mState = reader.Byte();
        mConnectionFailedSubType = reader.Byte();
        return !reader.Failed();
    }
};
}
