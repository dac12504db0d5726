/*
 * Each memory access becomes one command word, a space's read or write bits ORed with the address,
 * handed to the driver under this handle's core index. Writes return at once, while a read starts
 * the bus itself before fetching its answer. With a null driver, writes vanish and reads give 0.
 */
#include "DedodUri/Core/Processors/cDSPM5637x.h"

#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "KVNet/Core/cTrace.h"

cDSPM5637x::cDSPM5637x(cUSBDriverDSP* driver, UBYTE coreIndex)
    : mDriver(driver)
    , mCoreIndex(coreIndex)
{
}

void cDSPM5637x::Write(ULONG command, ULONG address, ULONG value, const char* space)
{
    // Keeping the address within 16 bits stops it from altering the command bits: X address 0x200
    // becomes 0x500200 for a write.
    if (address >= cAddressLimit)
    {
        KV_ERR("%s - Address out-of-range, %X", space, address);
        return;
    }
    if (mDriver)
        mDriver->SetDSPCommand(address | command, value, mCoreIndex);
}

ULONG cDSPM5637x::Read(ULONG command, ULONG address)
{
    if (!mDriver)
        return 0;
    // The value 0 is only a filler here. The command must be set before USBStart, and the data
    // fetched after it.
    mDriver->SetDSPCommand(address | command, 0, mCoreIndex);
    mDriver->USBStart();
    return mDriver->GetDSPData(mCoreIndex);
}

void cDSPM5637x::WriteULONGXMem(ULONG address, ULONG value)
{
    Write(cWriteX, address, value, "XMem");
}

void cDSPM5637x::WriteULONGYMem(ULONG address, ULONG value)
{
    Write(cWriteY, address, value, "YMem");
}

void cDSPM5637x::WriteULONGPMem(ULONG address, ULONG value)
{
    Write(cWriteP, address, value, "PMem");
}

ULONG cDSPM5637x::ReadULONGXMem(ULONG address)
{
    return Read(cReadX, address);
}

ULONG cDSPM5637x::ReadULONGYMem(ULONG address)
{
    return Read(cReadY, address);
}

ULONG cDSPM5637x::ReadULONGPMem(ULONG address)
{
    return Read(cReadP, address);
}

void cDSPM5637x::LoadXMemConst(const ULONG* table, ULONG address, UWORD count)
{
    // Each word is range-checked by itself, so a table that runs past the limit is still loaded up
    // to it.
    for (UWORD i = 0; i < count; ++i)
        WriteULONGXMem(address + i, table[i]);
}

void cDSPM5637x::LoadYMemConst(const ULONG* table, ULONG address, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
        WriteULONGYMem(address + i, table[i]);
}

void cDSPM5637x::LoadPMemConst(const ULONG* table, ULONG address, UWORD count)
{
    for (UWORD i = 0; i < count; ++i)
        WriteULONGPMem(address + i, table[i]);
}
