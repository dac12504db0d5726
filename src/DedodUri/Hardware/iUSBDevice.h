#pragma once

// The byte-stream device of a unit's hardware bus. The desktop system opens
// none, so every bus manager runs without one; a transport to real hardware
// (or a test's recording stand-in) implements this and is attached to the
// manager before its drivers are built.

#include "KVNet/Core/KVTypes.h"

class iUSBDevice
{
public:
    virtual ~iUSBDevice() = default;

    // Bytes written, or -1 on failure.
    virtual int Write(const UBYTE* data, int length) = 0;
    // Bytes read (at most length), or -1 on failure.
    virtual int Read(UBYTE* data, int length) = 0;
    virtual bool Flush() = 0;
    // The device's state of a port pin.
    virtual bool GetPortPin(UBYTE pin) = 0;
    // Text of the last failure, for error reports.
    virtual const char* ErrorText() const = 0;
};
