#pragma once

// A router fixture with the surface audio bus, one recording device of type
// tDevice attached to it, and the surface store "Surface.sram" in a
// temporary folder.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

template<typename tDevice = cRecordingUSBDevice>
class cSurfaceBusFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mBus.AttachDevice(&mDevice);
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Surface.sram"), 0x2000, false, true));
    }
    void TearDown() override
    {
        mStorage.reset();
        cRouterFixture::TearDown();
    }
    static bool IsRegistered(const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; }

    QTemporaryDir mRoot;
    tDevice mDevice;
    cUSBManager mBus{"Surface Audio Bus", "1.0"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
};
