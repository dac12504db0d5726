#pragma once

// The rules of the application's two state machines, as data: which requested
// state each current state accepts, what a state reported by the surface asks
// of the touch screen, and how each connection failure is traced.

#include "Surface/Protocol/eSurfaceApplicationState.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"

namespace ApplicationStates
{
constexpr int cNumberOfStates = 8;

// Bit n set: a request for state n is allowed. Indexed by the current state.
constexpr unsigned char cSurfaceAllowedRequests[cNumberOfStates] = {
    /* 0 */ (1u << 1) | (1u << 2) | (1u << 3) | (1u << 7),
    /* 1 */ (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7),
    /* 2 */ (1u << 6) | (1u << 7),
    /* 3 */ (1u << 6) | (1u << 7),
    /* 4 */ (1u << 6) | (1u << 7),
    /* 5 */ (1u << 6) | (1u << 7),
    /* 6 */ (1u << 6) | (1u << 7),
    /* 7 */ 0,
};

// From 0 a connection failure is also shown: an enquiry may fail before the
// other unit's enquiry has moved the touch screen on, and the failure must
// not be lost.
constexpr unsigned char cTouchscreenAllowedRequests[cNumberOfStates] = {
    /* 0 */ (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5) | (1u << 7),
    /* 1 */ (1u << 2) | (1u << 5) | (1u << 6) | (1u << 7),
    /* 2 */ (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7),
    /* 3 */ (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7),
    /* 4 */ (1u << 6) | (1u << 7),
    /* 5 */ (1u << 6) | (1u << 7),
    /* 6 */ (1u << 6) | (1u << 7),
    /* 7 */ 0,
};

// Both states must lie in 0..7.
constexpr bool IsRequestAllowed(const unsigned char (&allowed)[cNumberOfStates], int current, int requested)
{
    return (allowed[current] >> requested) & 1u;
}
constexpr bool IsSurfaceRequestAllowed(int current, int requested)
{
    return IsRequestAllowed(cSurfaceAllowedRequests, current, requested);
}
constexpr bool IsTouchscreenRequestAllowed(int current, int requested)
{
    return IsRequestAllowed(cTouchscreenAllowedRequests, current, requested);
}

// The touch-screen failure shown for a connection failure that the surface
// reports (SAS_CONNECTION_FAILED), by the surface's subtype 0..4.
constexpr eTouchScreenConnectionFailedSubTypes cSurfaceReportedFailures[] = {
    TSCFST_INVALID_STATE,
    TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED,
    TSCFST_SURFACE_REPORTS_DEDODURI_HARDWARE_FAILURE,
    TSCFST_SURFACE_REPORTS_DEDODURI_FIRMWARE_VERSION_MISMATCH,
    TSCFST_SURFACE_REPORTS_DEDODURI_UNIT_TYPE_INVALID,
};
constexpr int cNumberOfSurfaceReportedFailures =
    static_cast<int>(sizeof cSurfaceReportedFailures / sizeof cSurfaceReportedFailures[0]);

// What a state reported by the surface asks of the touch screen.
struct sSurfaceReportAction
{
    enum eKind
    {
        eNothing,
        eRequest,
        eUnhandledSubType,
        eUnhandledState,
    };
    eKind mKind;
    eTouchScreenApplicationState mState;
    eTouchScreenConnectionFailedSubTypes mSubType;
    // The surface reports lost comms: remembered for the lost-comms screen.
    bool mSurfaceReportsLostComms;
};

constexpr sSurfaceReportAction SurfaceReportAction(int state, int subType)
{
    switch (state)
    {
    case SAS_CONNECTED_OK:
        return {sSurfaceReportAction::eRequest, TSAS_CONNECTING_TO_DEDODURI, TSCFST_INVALID_STATE, false};
    case SAS_CONNECTION_FAILED:
        if (subType < 0 || subType >= cNumberOfSurfaceReportedFailures)
            return {sSurfaceReportAction::eUnhandledSubType, TSAS_INITIALISING, TSCFST_INVALID_STATE, false};
        return {sSurfaceReportAction::eRequest, TSAS_CONNECTION_FAILED, cSurfaceReportedFailures[subType], false};
    case SAS_LOST_COMMS:
        return {sSurfaceReportAction::eRequest, TSAS_LOST_COMMS, TSCFST_INVALID_STATE, true};
    case SAS_SAFE_SHUTDOWN:
        return {sSurfaceReportAction::eRequest, TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE, false};
    case SAS_INITIALISING:
    case SAS_CONNECTING_TO_DEDODURI:
    case SAS_SURFACE_HARDWARE_FAILURE:
    case SAS_CONNECTION_CANCELED:
        return {sSurfaceReportAction::eNothing, TSAS_INITIALISING, TSCFST_INVALID_STATE, false};
    default:
        return {sSurfaceReportAction::eUnhandledState, TSAS_INITIALISING, TSCFST_INVALID_STATE, false};
    }
}

// How a connection failure is traced: "ConnectionFailed - " and the name,
// followed by what the kind of arguments adds.
enum eFailureTraceArguments
{
    eNoArguments,         // nothing
    eHardwareFailureCode, // ": %d", the discovery object's hardware-failure code
    eFirmwareVersion,     // ": %d.%d %s", the version's two bytes and "BETA" or ""
    eUnitType,            // ": %d", the unit type
};
struct sFailureTrace
{
    const char* mName;
    eFailureTraceArguments mArguments;
    // Whose discovery object the arguments come from.
    bool mFromSurface;
};
// Indexed by eTouchScreenConnectionFailedSubTypes.
constexpr sFailureTrace cFailureTraces[] = {
    {"TSCFST_INVALID_STATE", eNoArguments, false},
    {"TSCFST_SURFACE_CONNECTION_TIMEOUT", eNoArguments, true},
    {"TSCFST_SURFACE_HARDWARE_FAILURE", eHardwareFailureCode, true},
    {"TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH", eFirmwareVersion, true},
    {"TSCFST_SURFACE_UNIT_TYPE_INVALID", eUnitType, true},
    {"TSCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED", eNoArguments, false},
    {"TSCFST_DEDODURI_HARDWARE_FAILURE", eHardwareFailureCode, false},
    {"TSCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH", eFirmwareVersion, false},
    {"TSCFST_DEDODURI_UNIT_TYPE_INVALID", eUnitType, false},
    {"TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED", eNoArguments, false},
    {"TSCFST_SURFACE_REPORTS_DEDODURI_HARDWARE_FAILURE", eNoArguments, false},
    {"TSCFST_SURFACE_REPORTS_DEDODURI_FIRMWARE_VERSION_MISMATCH", eNoArguments, false},
    {"TSCFST_SURFACE_REPORTS_DEDODURI_UNIT_TYPE_INVALID", eNoArguments, false},
};
constexpr int cNumberOfFailureTraces = static_cast<int>(sizeof cFailureTraces / sizeof cFailureTraces[0]);
}
