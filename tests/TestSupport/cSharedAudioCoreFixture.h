#pragma once

// The audio core of cDefaultAudioCoreFixture (its default parts on a bus
// manager without a device, its own storage file and identification, on a
// registry router and system builder of its own), built once for the tests
// of a suite instead of once per test: building and taking down the engine's
// objects is most of what a user interface test on the engine costs.
//
// Each test gets the engine in the state it was in when the suite's world was
// first set up. After a test the engine is kept only when it is back in that
// state: its storage holds the same bytes (every object keeps its values
// there), the router holds the same objects (what the test made is gone) and
// nothing is queued or being built. Otherwise the whole engine and its router
// are taken down, and the next test builds them afresh on an empty storage.
// Stop and Start take the engine down and build it again on the same storage,
// as a restart does; a test that restarts the engine leaves it to be rebuilt.
//
// A world whose own set-up changes the engine does that set-up only while
// WorldIsNew() and then calls RememberKnownState(), so that the state it
// reaches is the one later tests get.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cRouterFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class cSharedAudioCoreFixture : public cRouterFixture
{
    struct sWorld
    {
        QTemporaryDir mTemp;
        cAudioCorePartFactory mParts;
        std::unique_ptr<cUSBManager> mBus;
        std::unique_ptr<cDSPManager> mDSP;
        std::unique_ptr<cNonVolatileStorageManager> mStorage;
        std::unique_ptr<cYKIdentification> mIdentification;
        std::unique_ptr<cAudioCoreQZ> mCore;
        bool mBuilt = false;
        // The state a test gets, once the world's set-up has reached it.
        bool mKnown = false;
        QByteArray mKnownStorage;
        int mKnownObjects = 0;
    };
    static std::unique_ptr<sWorld>& Slot()
    {
        static std::unique_ptr<sWorld> world;
        return world;
    }
    static sWorld& World()
    {
        std::unique_ptr<sWorld>& world = Slot();
        if (!world)
            world = std::make_unique<sWorld>();
        return *world;
    }

protected:
    // The suite's last test has gone: so does its engine, and the next suite
    // starts on a router of its own.
    static void TearDownTestSuite()
    {
        if (Slot())
            TakeDown(*Slot());
        Slot().reset();
    }
    void SetUp() override
    {
        sWorld& world = World();
        mWorldIsNew = !world.mKnown;
        if (world.mBuilt)
            return;
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mBus.reset(new cUSBManager("/nonexistent/kv_tarvex", "Version 2.9"));
        mDSP.reset(new cDSPManager(mBus.get()));
        Start();
        world.mBuilt = true;
        RememberKnownState();
    }
    void TearDown() override
    {
        Pump();
        if (!InKnownState())
            TakeDown(World());
    }
    // Whether this test's world was built for it (its own set-up of the
    // engine is still to be done) rather than handed on.
    bool WorldIsNew() const { return mWorldIsNew; }
    // The engine as it stands is the state every later test of the suite gets.
    void RememberKnownState()
    {
        sWorld& world = World();
        Pump();
        world.mKnown = world.mStorage && world.mStorage->HasStorage();
        world.mKnownStorage = StorageBytes();
        world.mKnownObjects = gRegistryRouter->GetNumberOfObjects();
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
        World().mKnown = false;
        mCore.reset();
        mIdentification.reset();
        mStorage.reset();
        Pump();
    }

    sWorld& mWorld = World();
    QTemporaryDir& mTemp = mWorld.mTemp;
    cAudioCorePartFactory& mParts = mWorld.mParts;
    std::unique_ptr<cUSBManager>& mBus = mWorld.mBus;
    std::unique_ptr<cDSPManager>& mDSP = mWorld.mDSP;
    std::unique_ptr<cNonVolatileStorageManager>& mStorage = mWorld.mStorage;
    std::unique_ptr<cYKIdentification>& mIdentification = mWorld.mIdentification;
    std::unique_ptr<cAudioCoreQZ>& mCore = mWorld.mCore;

private:
    QByteArray StorageBytes() const
    {
        QFile file(mTemp.filePath("AudioCore.sram"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool InKnownState() const
    {
        const sWorld& world = mWorld;
        return world.mBuilt && world.mKnown && world.mCore && gRegistryRouter &&
               gRegistryRouter->GetNumberOfObjects() == world.mKnownObjects &&
               gRegistryRouter->GetNumberOfMessagesInBuffer() == 0 && !cBuilderIdleWait::SystemBuilderBusy() &&
               StorageBytes() == world.mKnownStorage;
    }
    // Everything the engine was, as cDefaultAudioCoreFixture takes it down,
    // and its storage file with it.
    static void TakeDown(sWorld& world)
    {
        if (!world.mBuilt)
            return;
        world.mCore.reset();
        world.mIdentification.reset();
        world.mStorage.reset();
        Pump();
        world.mDSP.reset();
        world.mBus.reset();
        Pump();
        UninitialiseSyscall();
        QDir(world.mTemp.path()).removeRecursively();
        QDir().mkpath(world.mTemp.path());
        world.mBuilt = false;
        world.mKnown = false;
    }

    bool mWorldIsNew = true;
};
