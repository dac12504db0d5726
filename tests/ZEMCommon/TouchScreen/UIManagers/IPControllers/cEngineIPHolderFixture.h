/*
 * Gives a test a working engine side on the router: a storage object over a file in a temporary
 * directory, and a holder built on that storage and on a default mixer configuration. SetUp builds
 * storage before holder, and TearDown takes them down in reverse before the router goes. Tests
 * change a slot through Manager, and read a captured message's bytes through Payload.
 */
#pragma once

// The engine's real IP-controller holder (32 managers on a temporary
// battery-backed store) under a fresh router, for the touch screen's
// IP-controller objects.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class cEngineIPHolderFixture : public cRouterFixture
{
protected:
    class cConfiguration : public iMixerConfigurationSource
    {
    public:
        sMixerConfigurationSettings GetMixerConfiguration() const override
        {
            return sMixerConfigurationSettings::Default();
        }
        sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
    };

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        // The holder is handed this object by reference, so it has to exist first and outlive the
        // holder.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("Engine.sram"), 0x80000, false, true);
        mHolder = std::make_unique<cIPCtlrDedodUriManagerHolder>(IPControllerProtocol::cHolderName, *mStorage,
                                                                 &mConfiguration);
        Pump();
    }
    void TearDown() override
    {
        // Holder before storage, which it refers to. If SetUp stopped at its assertion both
        // pointers are null and the resets do nothing.
        mHolder.reset();
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    cIPCtlrManagerBase& Manager(eIPControllerManagerType type, UBYTE slot)
    {
        return *mHolder->GetIPCtlrManager(type, slot);
    }
    static std::vector<UBYTE> Payload(const cKVNetMessage& message)
    {
        return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cConfiguration mConfiguration;
    std::unique_ptr<cIPCtlrDedodUriManagerHolder> mHolder;
};
