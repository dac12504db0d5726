// The metering path as the program builds it offline: the engine's metering
// driver without a device and its "Metering Sources", the engine's repeater
// and the program's "Metering Repeater" on its pages, and meters (the network
// objects of meter widgets) on the program's meter points. With no value
// changing nothing is sent and every object rests from the ticks; a value
// that changes reaches its meter at the next tick, and a meter linked later
// is given its current value at once.

#include "TestSupport/cMessageTally.h"
#include "TestSupport/cRouterFixture.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "DedodUri/Core/Services/cMeteringSources.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <memory>

namespace MeteringAtRestTest
{
// Mix 3's post-fader meter: its raw value, and its point on the repeaters.
constexpr int cMix = 3;
constexpr int cRaw = cMeteringDriver::cMixBase + 5 * 64 + cMix;
const UWORD cPoint = cMeteringUtility::GetParamPoint(eMeterType(15), cMix);
// Far more ticks than any meter takes to settle from full scale (85 falls
// of 1.5 dB, a peak held for 25).
constexpr int cTickBound = 2000;
}

using namespace MeteringAtRestTest;

class MeteringAtRest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mBus = std::make_unique<cUSBManager>("", "");
        mDriver = std::make_unique<cMeteringDriver>(MeteringSourcesProtocol::cName, mBus.get());
        mEngine = std::make_unique<cEngineMeteringRepeater>(MeteringRepeaterProtocol::cEngineRepeaterName, true, 3523);
        mEngine->CreateAssignments(MeteringSourcesProtocol::cName, 0, false);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        mProgram = std::make_unique<cEditorMeteringRepeater>(MeteringRepeaterProtocol::cName, mStorage.get(), mStyles);
        mProgram->CreateAssignments(MeteringSourcesProtocol::cName, false, true);
        Pump();
        // A meter as a widget's driver makes it (the default attack and
        // decay), and one that falls more slowly than the repeater's meters.
        mMeter = std::make_unique<cMeterNet>("Mix 3 Meter", nullptr, 32767, -384, false, 0);
        mSlowMeter = std::make_unique<cMeterNet>("Mix 3 Slow Meter", nullptr, 32767, -100, false, 0);
        Subscribe(*mProgram, *mMeter, M_METER_VALUE, cPoint);
        Subscribe(*mProgram, *mSlowMeter, M_METER_VALUE, cPoint);
    }
    void TearDown() override
    {
        mSlowMeter.reset();
        mMeter.reset();
        mProgram.reset();
        mStorage.reset();
        mEngine.reset();
        mDriver.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    bool AnyTicked() const
    {
        for (cNetObject* object : {static_cast<cNetObject*>(mDriver->GetSources()),
                                   static_cast<cNetObject*>(mEngine.get()), static_cast<cNetObject*>(mProgram.get()),
                                   static_cast<cNetObject*>(mMeter.get()), static_cast<cNetObject*>(mSlowMeter.get())})
            if (gRegistryRouter->IsTicked(object))
                return true;
        return false;
    }
    // Ticks until every metering object rests; false when that takes more than the bound.
    bool TickUntilAtRest()
    {
        for (int i = 0; i < cTickBound; ++i)
        {
            Tick();
            if (i >= 2 && !AnyTicked())
                return true;
        }
        return false;
    }
    // Messages sent by the sources, the repeaters or the meters.
    std::size_t MeteringMessages(const cMessageTally& tally) const
    {
        const UWORD senders[] = {mDriver->GetSources()->GetHandle(), mEngine->GetHandle(), mProgram->GetHandle(),
                                 mMeter->GetHandle(), mSlowMeter->GetHandle()};
        return tally.Count([&](const cMessageTally::sDelivery& d) {
            return std::find(std::begin(senders), std::end(senders), d.mSource) != std::end(senders);
        });
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cEngineMeteringRepeater> mEngine;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    const cProcessStyles mStyles{};
    std::unique_ptr<cEditorMeteringRepeater> mProgram;
    std::unique_ptr<cMeterNet> mMeter;
    std::unique_ptr<cMeterNet> mSlowMeter;
};

TEST_F(MeteringAtRest, NothingChangingSendsNothingAndEveryObjectRests)
{
    ASSERT_TRUE(TickUntilAtRest());
    EXPECT_EQ(mMeter->GetDisplayedValue(), cMeterOff);
    cMessageTally tally;
    for (int i = 0; i < 100; ++i)
        Tick();
    EXPECT_EQ(MeteringMessages(tally), 0u) << "no meter message over 100 ticks offline";
    EXPECT_FALSE(AnyTicked());
}

TEST_F(MeteringAtRest, AChangeArrivesAtTheNextTickAndTheMetersFallToRestAfterIt)
{
    ASSERT_TRUE(TickUntilAtRest());
    mDriver->SetRawMeter(cRaw, 0x200000); // 0 dB
    Tick();
    // From the floor the repeaters rise 40 dB a page, the meter as it is told.
    EXPECT_EQ(mMeter->GetDisplayedValue(), -32767 + 10240) << "at the next tick";
    ASSERT_TRUE(TickUntilAtRest());
    EXPECT_EQ(mMeter->GetDisplayedValue(), 0) << "the rise goes on without pages";
    EXPECT_EQ(mSlowMeter->GetDisplayedValue(), 0);

    mDriver->SetRawMeter(cRaw, 0);
    Tick();
    EXPECT_EQ(mMeter->GetDisplayedValue(), -384);
    ASSERT_TRUE(TickUntilAtRest());
    EXPECT_EQ(mMeter->GetDisplayedValue(), cMeterOff);
    EXPECT_EQ(mSlowMeter->GetDisplayedValue(), cMeterOff) << "a slower meter falls on after the repeater's rest";
}

TEST_F(MeteringAtRest, AMeterLinkedLaterGetsTheCurrentValueAtOnce)
{
    mDriver->SetRawMeter(cRaw, 0x200000);
    ASSERT_TRUE(TickUntilAtRest());
    cMeterNet late("Mix 3 Late Meter", nullptr, 32767, -384, false, 0);
    Subscribe(*mProgram, late, M_METER_VALUE, cPoint);
    EXPECT_EQ(late.GetDisplayedValue(), 0) << "without a tick, and without sync";
}
