/*
 * Builds the holder of the 32 IP controller managers through the factory hook and looks at it from
 * outside, by registered name and by message. Slots 0 to 15 are the Lumbra managers and 16 to 31
 * the Fennix ones, a flat numbering which the recall filter shares. The storage is a file in a
 * temporary folder and has to outlive the holder that is built on it.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cIPCtlrSurfaceManager.h"
#include "Surface/Core/Root/iSurfaceIPCtlrParts.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

class IPCtlrSurfaceManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("Surface.sram"), 0x80000, false, true);
    }
    void TearDown() override
    {
        // The holder was given a reference to the storage, so it goes first.
        mHolder.reset();
        mStorage.reset();
        cRouterFixture::TearDown();
    }
    // Through the root's hook, as the surface builds it.
    cIPCtlrSurfaceManagerHolder& Build()
    {
        // The factory is a local and is gone when this returns; the holder does not depend on it
        // and is owned by mHolder from here on.
        iSurfaceIPCtlrParts parts;
        iSurfaceIPCtlrHolderPart* part = parts.CreateIPCtlrHolder(*mStorage);
        auto* holder = dynamic_cast<cIPCtlrSurfaceManagerHolder*>(part);
        EXPECT_NE(holder, nullptr);
        mHolder.reset(holder);
        Pump();
        return *mHolder;
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cIPCtlrSurfaceManagerHolder> mHolder;
};

TEST_F(IPCtlrSurfaceManagerTest, HookBuildsTheHolderWithItsManagersInOrder)
{
    cIPCtlrSurfaceManagerHolder& holder = Build();
    EXPECT_STREQ("Surface IP Ctlr Manager Holder", holder.GetName());
    // Starting from the holder's own handle also proves that the holder registered before its
    // first manager. Each later handle must then be greater than the one before.
    UWORD previous = holder.GetHandle();
    for (int slot = 0; slot < 32; ++slot)
    {
        const bool fennix = slot >= 16;
        char name[64];
        // Manager names count from 01 within their kind, while the helper names below count from
        // 0. Slot 17 is "Surface Fennix Manager 02" and its helper carries "1 1".
        std::snprintf(name, sizeof(name), "Surface %s Manager %02d", fennix ? "Fennix" : "Lumbra", slot % 16 + 1);
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        ASSERT_NE(KVNet::cNoHandle, handle) << name;
        EXPECT_GT(handle, previous) << name;
        previous = handle;
        cIPCtlrManagerBase* manager =
            holder.GetIPCtlrManager(fennix ? eIPControllerFennix : eIPControllerLumbra, UBYTE(slot % 16));
        ASSERT_NE(nullptr, manager);
        EXPECT_STREQ("Metering Repeater", manager->GetMeteringRepeaterName());
        std::snprintf(name, sizeof(name), "Surface IP Controler %d %d Soft Assignement Helper", fennix ? 1 : 0,
                      slot % 16);
        EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name)) << name;
    }
    // The LCD-view key of every layer is built by the slot's own factory.
    const cIPCtlrManagerBase* lumbra = holder.GetIPCtlrManager(eIPControllerLumbra, 0);
    EXPECT_NE(nullptr, dynamic_cast<const cIPCtlrLCDViewSoftControl*>(lumbra->GetSoftSwitchControl(18)));
    const cIPCtlrManagerBase* fennix = holder.GetIPCtlrManager(eIPControllerFennix, 15);
    EXPECT_NE(nullptr, dynamic_cast<const cIPCtlrLCDViewSoftControl*>(fennix->GetSoftSwitchControl(22)));
    EXPECT_NE(nullptr, fennix->GetLCDScreenManager(7));

    // Destroying the holder must take its managers along: their names are no longer found in the
    // registry.
    mHolder.reset();
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle("Surface Fennix Manager 16"));
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle("Surface IP Ctlr Manager Holder"));
}

TEST_F(IPCtlrSurfaceManagerTest, RootsRecallFilterReachesEachSlot)
{
    cIPCtlrSurfaceManagerHolder& holder = Build();
    iSurfaceIPCtlrHolderPart& part = holder;
    sIPControllersSceneSafeRecallFilter filter;
    // Index 18 in the flat numbering is Fennix slot 2, the one slot this filter protects.
    filter.mController[16 + 2] = true;
    part.SetRecallFilter(filter);
    part.MixerConfigurationChanged(false);
    part.InputConfigurationChanged();

    cProbeObject probe("IP Surface Probe", 4);
    Pump();
    // Asks a manager for its current store in the probe's name, so the reply comes back to the
    // probe. The probe may hold earlier replies, hence the last one is taken, and its bytes are
    // copied out. An empty array means that no reply came.
    const auto statusOf = [&](const cIPCtlrManagerBase& manager) {
        Post(manager.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, probe.GetHandle());
        Pump();
        const auto replies = probe.ReceivedWith(M_REPLY_OK);
        return replies.empty()
                   ? QByteArray()
                   : QByteArray(reinterpret_cast<const char*>(replies.back().Data()), replies.back().mLength);
    };
    QByteArray status = statusOf(*holder.GetIPCtlrManager(eIPControllerFennix, 2));
    ASSERT_GT(status.size(), 6);
    // Byte 5 carries the brightness level. The size check above makes sure that it is there.
    status[5] = 0;
    // Both slots are sent the same store with brightness 0. Slot 1 is not in the filter and takes
    // it; slot 2 is, and keeps its level of 2.
    for (UBYTE slot : {1, 2})
        Post(holder.GetIPCtlrManager(eIPControllerFennix, slot)->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
             reinterpret_cast<const unsigned char*>(status.constData()), status.size());
    Pump();
    EXPECT_EQ(0, holder.GetIPCtlrManager(eIPControllerFennix, 1)->GetBrightnessLevel());
    EXPECT_EQ(2, holder.GetIPCtlrManager(eIPControllerFennix, 2)->GetBrightnessLevel());
}
