#pragma once

// The audio core with its default parts (the objects the engine really
// builds) on a bus manager without a device, its own storage file and
// identification. Stop and Start take it down and build it again on the same
// storage, as a restart does.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <memory>

class cDefaultAudioCoreFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mBus.reset(new cUSBManager("/nonexistent/kv_tarvex", "Version 2.9"));
        mDSP.reset(new cDSPManager(mBus.get()));
        Start();
    }
    void TearDown() override
    {
        Stop();
        mDSP.reset();
        mBus.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Start()
    {
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("AudioCore.sram"), 0x100000, false, true));
        mIdentification.reset(new cYKIdentification(nullptr, *mStorage));
        mCore.reset(new cAudioCoreQZ(mBus.get(), mDSP.get(), *mStorage, nullptr, nullptr, nullptr, false,
                                     mIdentification.get(), &mParts));
        Pump();
    }
    void Stop()
    {
        mCore.reset();
        mIdentification.reset();
        mStorage.reset();
        Pump();
    }

    QTemporaryDir mTemp;
    cAudioCorePartFactory mParts;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cDSPManager> mDSP;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mIdentification;
    std::unique_ptr<cAudioCoreQZ> mCore;
};
