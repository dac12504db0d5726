#pragma once

// The processor's reset-request pins as the engine root reads them once at
// start: byte 0 asks for the stored data (battery-backed memory, data folder
// and scenes) to be cleared, byte 1 for the user profiles to be reset. The
// desktop has no such pins, so the record starts clear and stays clear.

#include "KVNet/Core/KVTypes.h"

class ciMX6GPIO
{
public:
    static constexpr int cClearStoredDataByte = 0;
    static constexpr int cResetUserProfilesByte = 1;
    static constexpr int cNumberOfBytes = 4;

    bool IsClearStoredDataSet() const { return mBytes[cClearStoredDataByte] != 0; }
    bool IsResetUserProfilesSet() const { return mBytes[cResetUserProfilesByte] != 0; }

    UBYTE mBytes[cNumberOfBytes] = {};
};
