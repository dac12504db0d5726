#pragma once

// The engine's hardware bus with a recording device attached, and a fresh
// battery-backed store that a test can reopen as a restart would.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <memory>

class cEngineBusFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mBus.reset(new cUSBManager("/dev/kv_tarvex", "No Device"));
        mBus->AttachDevice(&mDevice);
        OpenStorage();
    }
    void TearDown() override
    {
        mStorage.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    // Whoever holds blocks of the old store must be gone first.
    void OpenStorage()
    {
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x4000, false, true));
    }

    QTemporaryDir mRoot;
    cRecordingUSBDevice mDevice;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
};
