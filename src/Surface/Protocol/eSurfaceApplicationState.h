#pragma once

// The application state that a control surface reports about itself, and the
// detail that comes with a failed connection to its engine rack.

enum eSurfaceApplicationState : int
{
    SAS_INITIALISING = 0,
    SAS_CONNECTING_TO_DEDODURI = 1,
    SAS_SURFACE_HARDWARE_FAILURE = 2,
    SAS_CONNECTED_OK = 3,
    SAS_CONNECTION_FAILED = 4,
    SAS_CONNECTION_CANCELED = 5,
    SAS_LOST_COMMS = 6,
    SAS_SAFE_SHUTDOWN = 7,
};

enum eSurfaceConnectionFailedSubTypes : int
{
    SCFST_NO_DETAIL = 0,
    SCFST_DEDODURI_CONNECTION_TIMEOUT_OR_CANCELLED = 1,
    SCFST_DEDODURI_HARDWARE_FAILURE = 2,
    SCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH = 3,
    SCFST_DEDODURI_UNIT_TYPE_INVALID = 4,
};
