/*
 * Brings up the monitor and FX DSP cores entirely within the constructor: it steps the boot state,
 * builds drivers and core handles, then writes constant tables, delay and FX settings and a check
 * word before starting the bus. The manager owns the drivers, cores and diagnostics and hands out
 * cores by index. Later writes deliberately land on top of loaded tables, so the order of the
 * set-up steps matters.
 */
#include "DedodUri/Core/Processors/cDSPManager.h"

#include "DedodUri/Core/Processors/DSPConstTables.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDspDiagnosticManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

namespace
{
// One word of a set-up list; mYSpace true sends it to Y memory, false to X memory.
struct sDSPMemoryWrite
{
    bool mYSpace;
    ULONG mAddress;
    ULONG mValue;
};

// PFL delay set-up of each monitor core, in write order.
constexpr sDSPMemoryWrite cPFLDelayWrites[2][10] = {
    {{true, 2218, 0x7FFFFF},
     {true, 2219, 0x7FFFFF},
     {false, 4176, 1},
     {false, 4177, 1},
     {false, 4178, 1},
     {false, 4179, 1},
     {false, 4168, 0x2000},
     {false, 4169, 0x2000},
     {false, 4170, 0x4000},
     {false, 4171, 0x4000}},
    {{true, 2218, 0x7FFFFF},
     {true, 2219, 0x7FFFFF},
     {false, 4176, 1},
     {false, 4177, 1},
     {false, 4178, 1},
     {false, 4179, 1},
     {false, 4168, 0x30000},
     {false, 4169, 0x34000},
     {false, 4170, 0x32000},
     {false, 4171, 0x36000}},
};

// Memory-area pointers of the two FX units of a core, X 73 to 86.
constexpr ULONG cFXAreaFirstAddress = 73;
constexpr ULONG cFXAreaPointers[14] = {0x2000, 0x4000, 0x4000, 0xC80, 0xD80, 0x1000, 0x1000,
                                       0x2000, 0x6000, 0x8000, 0xD00, 0xDC0, 0x1800, 0x8000};
constexpr ULONG cDSPCheckAddress = 300;
constexpr ULONG cDSPCheckWord = 0x555555;
}

// The boot steps come first, before any driver exists to carry memory writes.
cDSPManager::cDSPManager(cUSBManager* bus, tAnalyserInitialiser analyserInitialiser)
    : cUSBDriverBase(bus)
{
    ProgramDSPs();

    mMonitorDriver = new cUSBDriverDSP(bus, cMonitorDSPAddress);
    mMonitorCores[0] = new cDSPM5637x(mMonitorDriver, 0);
    mMonitorCores[1] = new cDSPM5637x(mMonitorDriver, 1);

    mMonitorCores[0]->LoadXMemConst(MONITOR_DSP_CORE0_XMEM_CONST_TABLE, 0, DSPConstTables::cConstTableWords);
    // Y tables start at address 11, so 128 words fill Y 11 to 138, while the X tables fill X 0 to
    // 127.
    mMonitorCores[0]->LoadYMemConst(MONITOR_DSP_CORE0_YMEM_CONST_TABLE, 11, DSPConstTables::cConstTableWords);
    // The initialiser is optional and gets monitor core 0 only, after its tables are loaded, so
    // what it writes there is not overwritten by them.
    if (analyserInitialiser)
        analyserInitialiser(mMonitorCores[0]);
    InitialsiePFLDelay(0);

    mMonitorCores[1]->LoadXMemConst(MONITOR_DSP_CORE1_XMEM_CONST_TABLE, 0, DSPConstTables::cConstTableWords);
    mMonitorCores[1]->LoadYMemConst(MONITOR_DSP_CORE1_YMEM_CONST_TABLE, 11, DSPConstTables::cConstTableWords);
    InitialsiePFLDelay(1);

    for (int d = 0; d < cNumberOfFXDrivers; ++d)
        mFXDrivers[d] = new cUSBDriverDSP(bus, static_cast<UBYTE>(cFirstFXDSPAddress + d));
    // Two cores share a driver: index 3 becomes core 1 of driver 1. The drivers must therefore
    // exist before this loop.
    for (int i = 0; i < cNumberOfFXCores; ++i)
        mFXCores[i] = new cDSPM5637x(mFXDrivers[i / 2], static_cast<UBYTE>(i & 1));

    for (cDSPM5637x* core : mFXCores)
    {
        core->LoadXMemConst(FX_DSP_XMEM_CONST_TABLE, 0, DSPConstTables::cConstTableWords);
        core->LoadYMemConst(FX_DSP_YMEM_CONST_TABLE, 11, DSPConstTables::cConstTableWords);
    }
    // Must follow the table loads: the area pointers at X 73 to 86 lie inside the table's range X
    // 0 to 127 and would otherwise be overwritten.
    InitialiseFxDSPS();

    // Y 300 lies above the constant tables, so the check word replaces none of their words.
    for (cDSPM5637x* core : mMonitorCores)
        core->WriteULONGYMem(cDSPCheckAddress, cDSPCheckWord);
    for (cDSPM5637x* core : mFXCores)
        core->WriteULONGYMem(cDSPCheckAddress, cDSPCheckWord);

    USBStart();

    // Built last because it is handed both core arrays, which must be filled by then.
    mDiagnostics = new cDspDiagnosticManager("DSP Diagnostic Manager", mMonitorCores, mFXCores);
}

cDSPManager::~cDSPManager()
{
    // Diagnostics go first as they were given the cores, and each set of cores goes before its
    // drivers because a core keeps a plain pointer to a driver it does not own.
    delete mDiagnostics;
    for (cDSPM5637x*& core : mMonitorCores)
    {
        delete core;
        core = nullptr;
    }
    delete mMonitorDriver;
    for (cDSPM5637x*& core : mFXCores)
    {
        delete core;
        core = nullptr;
    }
    for (cUSBDriverDSP*& driver : mFXDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

// An index out of range is traced and gives null, so callers must check the result.
cDSPM5637x* cDSPManager::GetMonitorDSP(UBYTE n) const
{
    if (n < cNumberOfMonitorCores)
        return mMonitorCores[n];
    KV_ERR("DSPNumber = %d, out of range!", n);
    return nullptr;
}

cDSPM5637x* cDSPManager::GetFxDSP(UBYTE n) const
{
    if (n < cNumberOfFXCores)
        return mFXCores[n];
    KV_ERR("DSPNumber = %d, out of range!", n);
    return nullptr;
}

void cDSPManager::ProgramDSPs()
{
    mBootFlagA = 0;
    mBootFlagB = 0;
    mBootCounter = 0;
    // Both loops make the same call and differ only in the count they run to. The counter carries
    // over, so the second continues where the first stopped.
    while (mBootCounter < cBootFirstStep)
        ProgramDSPsTranaction();
    while (mBootCounter < cBootLastStep)
        ProgramDSPsTranaction();
    // A failed flush is only traced; the constructor carries on with the set-up. Without a device
    // there is nothing to flush.
    if (mDevice && !mDevice->Flush())
    {
        KV_ERR("Flush failed");
        return;
    }
}

// The first two calls after a reset set the flags and leave the counter alone; the third brings it
// to 1. Reaching a count of n thus takes n + 2 calls.
void cDSPManager::ProgramDSPsTranaction()
{
    // No program transfer without a device: the transactions only step the boot state.
    if (!mBootFlagA)
        mBootFlagA = 1;
    else if (!mBootFlagB)
        mBootFlagB = 1;
    else
        ++mBootCounter;
}

void cDSPManager::DelayQueueTransaction(eDSPQueueCommand command) {}

void cDSPManager::InitialsiePFLDelay(UBYTE monitorCore)
{
    cDSPM5637x* core = GetMonitorDSP(monitorCore);
    // The null return also guards the table below, which has rows for cores 0 and 1 only.
    if (!core)
        return;
    for (const sDSPMemoryWrite& write : cPFLDelayWrites[monitorCore])
    {
        if (write.mYSpace)
            core->WriteULONGYMem(write.mAddress, write.mValue);
        else
            core->WriteULONGXMem(write.mAddress, write.mValue);
    }
}

void cDSPManager::InitialiseFxDSPS()
{
    for (int i = 0; i < cNumberOfFXCores; ++i)
    {
        cDSPM5637x* core = mFXCores[i];
        if (!core)
            continue;
        core->WriteULONGXMem(512, 3);
        // The second core of each driver, the odd index, gets 0x78 and the first gets 0x70; all
        // other words are the same for every FX core.
        core->WriteULONGXMem(513, (i & 1) ? 0x78 : 0x70);
        for (int w = 0; w < 14; ++w)
            core->WriteULONGXMem(cFXAreaFirstAddress + w, cFXAreaPointers[w]);
    }
}
