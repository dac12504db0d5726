#pragma once

// The 16 FX units of the engine for the FX benchmarks: each unit's driver on
// its core (two units a core) with its "FX Manager %02d" from the given
// factory, all on one manual millisecond clock, and the drain of the
// commands the cores were sent.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QTemporaryDir>

#include <memory>

class cFXUnitBank
{
public:
    static constexpr int cUnits = cFXManagerNetObject::cNumberOfFXUnits;

    explicit cFXUnitBank(tFXManagerNetObjectFactory factory = &cFXManagerDriver::CreateFXManagerNetObject)
        : mBus("", "")
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
    {
        mDSP.reset(new cDSPManager(&mBus));
        for (int u = 0; u < cUnits; ++u)
        {
            mDrivers[u].reset(
                new cFXManagerDriver(mDSP->GetFxDSP(UBYTE(u / 2)), UBYTE(u), nullptr, mStorage, nullptr, factory));
            Unit(u).SetClock(&mClock);
        }
        gRegistryRouter->SyscallPoll();
    }
    ~cFXUnitBank()
    {
        for (auto& driver : mDrivers)
            driver.reset();
        gRegistryRouter->SyscallPoll();
    }
    cFXUnitBank(const cFXUnitBank&) = delete;
    cFXUnitBank& operator=(const cFXUnitBank&) = delete;

    cFXManagerNetObject& Unit(int u) { return *static_cast<cFXManagerNetObject*>(mDrivers[u]->GetNetObject()); }
    // Posts (without delivering) word index of unit u as its parameter
    // message: a quarter into the word's range in program, or three quarters.
    void PostQuarterWord(int u, eIFXDSPProgType program, int index, bool threeQuarters)
    {
        const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(program, UWORD(index));
        const int span = range.mMax - range.mMin;
        cKVNetMessage message(2);
        message.mDestination = Unit(u).GetHandle();
        message.mMethod = UWORD(cFXManagerNetObject::P_PARAMETER + index);
        message.SetDataBufferUWORD(0, UWORD(range.mMin + (threeQuarters ? 3 * span / 4 : span / 4)));
        gRegistryRouter->PostLocalMessage(message);
    }
    // The commands every core was sent since the last drain.
    int Drain()
    {
        int commands = 0;
        for (UBYTE c = 0; c < 8; ++c)
        {
            cDSPM5637x* core = mDSP->GetFxDSP(c);
            commands += int(core->GetDriver()->DrainCommands(core->GetCoreIndex()).size());
        }
        return commands;
    }

protected:
    cFXManualClock mClock;

private:
    QTemporaryDir mRoot;
    cUSBManager mBus;
    cNonVolatileStorageManager mStorage;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cFXManagerDriver> mDrivers[cUnits];
};
