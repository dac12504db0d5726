#pragma once

// The whole default audio core for a benchmark: the engine's own parts on a
// bus manager without a device, with its own storage file and
// identification. Built and taken down on the calling thread, which pumps
// what either queues.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <QTemporaryDir>

#include <memory>

class cBenchAudioCore
{
public:
    cBenchAudioCore()
        : mBus("/nonexistent/kv_tarvex", "Version 2.9")
        , mDSP(&mBus)
        , mStorage(mRoot.filePath("AudioCore.sram"), 0x100000, true, true)
        , mIdentification(nullptr, mStorage)
    {
        mCore.reset(
            new cAudioCoreQZ(&mBus, &mDSP, mStorage, nullptr, nullptr, nullptr, false, &mIdentification, &mParts));
        mIdentification.SetACQZ(mCore.get());
        gRegistryRouter->SyscallPoll();
    }
    ~cBenchAudioCore()
    {
        mIdentification.SetACQZ(nullptr);
        mCore.reset();
        gRegistryRouter->SyscallPoll();
    }
    cBenchAudioCore(const cBenchAudioCore&) = delete;
    cBenchAudioCore& operator=(const cBenchAudioCore&) = delete;

    QTemporaryDir mRoot;
    cUSBManager mBus;
    cDSPManager mDSP;
    cNonVolatileStorageManager mStorage;
    cYKIdentification mIdentification;
    cAudioCorePartFactory mParts;
    std::unique_ptr<cAudioCoreQZ> mCore;
};
