#pragma once

// Handle of one DSP core: turns X, Y and P memory reads and writes into
// command words on the core's ring of its DSP command driver.

#include "KVNet/Core/KVTypes.h"

class cUSBDriverDSP;

class cDSPM5637x
{
public:
    // Command word bits ORed onto the memory address.
    static constexpr ULONG cWriteX = 0x500000;
    static constexpr ULONG cWriteY = 0x100000;
    static constexpr ULONG cWriteP = 0x180000;
    static constexpr ULONG cReadX = 0x700000;
    static constexpr ULONG cReadY = 0x300000;
    static constexpr ULONG cReadP = 0x380000;
    // Memory addresses are below this.
    static constexpr ULONG cAddressLimit = 0x10000;

    cDSPM5637x(cUSBDriverDSP* driver, UBYTE coreIndex);

    // An address of 0x10000 or more is traced and nothing is queued.
    void WriteULONGXMem(ULONG address, ULONG value);
    void WriteULONGYMem(ULONG address, ULONG value);
    void WriteULONGPMem(ULONG address, ULONG value);

    // Queues the read, polls the bus and returns the driver's last read-back word.
    ULONG ReadULONGXMem(ULONG address);
    ULONG ReadULONGYMem(ULONG address);
    ULONG ReadULONGPMem(ULONG address);

    // count words of the table to consecutive addresses; out-of-range words are skipped.
    void LoadXMemConst(const ULONG* table, ULONG address, UWORD count);
    void LoadYMemConst(const ULONG* table, ULONG address, UWORD count);
    void LoadPMemConst(const ULONG* table, ULONG address, UWORD count);

    cUSBDriverDSP* GetDriver() const { return mDriver; }
    UBYTE GetCoreIndex() const { return mCoreIndex; }

private:
    void Write(ULONG command, ULONG address, ULONG value, const char* space);
    ULONG Read(ULONG command, ULONG address);

    cUSBDriverDSP* mDriver;
    UBYTE mCoreIndex;
};
