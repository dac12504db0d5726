/*
 * Checks the surface drivers for Dravex analogue inputs, digital inputs and digital outputs, which
 * all sit on one link driver. A setting made on one of them is read back from the link driver; an
 * analogue gain is split into a code for the link and a trim for a gain mapper, which the fixture
 * replaces with a recorder. The last test builds the same drivers through the surface card factory
 * instead. In both setups the link driver is created first and released last, since the others
 * hold a pointer to it.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cDravexDriver.h"
#include "ZEMCommon/cDravexNetObject.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Banks/cSurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Hardware/cSurfaceDravexIODrivers.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"

#include <gtest/gtest.h>

namespace SurfaceDravexIOTest
{
class cRecordingMapper : public iPreampGainMapper
{
public:
    void SetDedodUriInputGain(UBYTE, SWORD) override {}
    // Keeps the calls in order, so a test can check how often and in what sequence trims were
    // sent, not only the last value.
    void SetDravexInputGain(UBYTE input, SWORD gain) override { mGains.emplace_back(input, gain); }
    std::vector<std::pair<int, int>> mGains;
};
} // namespace SurfaceDravexIOTest

class SurfaceDravexIO : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        cOptionCardFixture::SetUp();
        mLink.reset(new cDravexDriver(mBus.get(), "Surface Dravex NetObject", *mStorage, 0, 12, true, false));
        mAnalogue.reset(new cSurfaceDravexAnalogueInputDriver(mLink.get(), *mStorage, &mMapper));
        mDigitalIn.reset(new cSurfaceDravexDigitalInputDriver(mLink.get(), *mStorage));
        mDigitalOut.reset(new cSurfaceDravexDigitalOutputDriver(mLink.get(), *mStorage));
        // Drops whatever the drivers sent while being built, so each test counts only its own
        // calls.
        mMapper.mGains.clear();
    }
    void TearDown() override
    {
        // Reverse order of creation: the three drivers go before the link driver they point to,
        // and that one before the fixture's bus and storage.
        mDigitalOut.reset();
        mDigitalIn.reset();
        mAnalogue.reset();
        mLink.reset();
        cOptionCardFixture::TearDown();
    }

    // Declared ahead of the drivers because the analogue driver keeps its address; members are
    // destroyed in reverse order, so the recorder outlives it.
    SurfaceDravexIOTest::cRecordingMapper mMapper;
    std::unique_ptr<cDravexDriver> mLink;
    std::unique_ptr<cSurfaceDravexAnalogueInputDriver> mAnalogue;
    std::unique_ptr<cSurfaceDravexDigitalInputDriver> mDigitalIn;
    std::unique_ptr<cSurfaceDravexDigitalOutputDriver> mDigitalOut;
};

TEST_F(SurfaceDravexIO, GainTable_CodeToTheLinkTrimToTheChannelMap)
{
    struct sCase
    {
        GAIN mGain;
        UBYTE mCode;
        SWORD mTrim;
    };
    // Gains and trims count 256 to the dB. Requests are limited to 0-60 dB first, and the trim
    // covers what the code cannot: 0 dB and 4 dB share code 72, and their trims of -2048 and -1024
    // differ by exactly those 4 dB.
    const sCase cases[] = {
        {6912, 20, 0},      // 27 dB
        {1024, 72, -1024},  // 4 dB
        {14976, 119, 1536}, // 58.5 dB
        {16000, 119, 2048}, // above 60 dB: 60 dB
        {-300, 72, -2048},  // below 0 dB: 0 dB
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mGain);
        mMapper.mGains.clear();
        mAnalogue->SetGain(7, c.mGain);
        EXPECT_EQ(mLink->GetMicPreGainCode(7), c.mCode);
        ASSERT_EQ(mMapper.mGains.size(), 1u);
        EXPECT_EQ(mMapper.mGains[0], std::make_pair(7, int(c.mTrim)));
    }
    mMapper.mGains.clear();
    // Inputs run from 0 to 31; a gain for input 32 must not reach the mapper.
    mAnalogue->SetGain(32, 6912);
    EXPECT_TRUE(mMapper.mGains.empty());
}

TEST_F(SurfaceDravexIO, MuteAndUnmute_ThroughTheTrim_AndAllTrimsAfterADeviceChange)
{
    mAnalogue->SetGain(5, 1024);
    mMapper.mGains.clear();
    // Muting sends the trim -32767 and leaves the stored gain alone, so unmuting can send back the
    // -1024 that belongs to 4 dB.
    mAnalogue->MuteInput(5);
    mAnalogue->UnMuteInput(5);
    EXPECT_EQ(mMapper.mGains, (std::vector<std::pair<int, int>>{{5, -32767}, {5, -1024}}));
    mMapper.mGains.clear();
    // A device change sends the trims of all 32 inputs again, in input order, so index 5 is input
    // 5.
    mAnalogue->DravexDeviceStatusChanged();
    ASSERT_EQ(mMapper.mGains.size(), 32u);
    EXPECT_EQ(mMapper.mGains[5].second, -1024);
}

TEST_F(SurfaceDravexIO, ObjectsNamesAndRange_PadAndBypassReachTheLink)
{
    // Indexes start at 0 but names count from 1, so the last of the 32 inputs is called Number 32
    // and index 32 is already out of range.
    ASSERT_NE(mAnalogue->GetAnalogueInput(31), nullptr);
    EXPECT_STREQ(mAnalogue->GetAnalogueInput(31)->GetName(), "Surface Dravex Analogue Input, Number 32");
    EXPECT_EQ(mAnalogue->GetAnalogueInput(32), nullptr);
    EXPECT_TRUE(mTrace.Contains("Invalid Port Number 32"));
    ASSERT_NE(mDigitalIn->GetFerrunDigitalInput(15), nullptr);
    EXPECT_STREQ(mDigitalIn->GetFerrunDigitalInput(15)->GetName(), "Surface Dravex Digital Input, Number 16");
    EXPECT_EQ(mDigitalOut->GetFerrunDigitalOutput(16), nullptr);

    // The preamps handed their stored state (pad and phantom off) over when built.
    EXPECT_EQ(mLink->GetPadPhantomByte(0), 0x00);
    // Phantom power on input 1 appears as bit 2 of the first byte.
    mAnalogue->SetPhPwr(1, 1);
    EXPECT_EQ(mLink->GetPadPhantomByte(0), 0x04);
    mDigitalIn->SetSRCBypass(3, true);
    EXPECT_TRUE(mLink->GetSRCBypassFlag(3));
    mDigitalOut->SetSampleRate(2, eDigitalOutput48k);
    EXPECT_EQ(mLink->GetDigitalOutputRate(2), 2);
}

// The surface root's hooks build the drivers on its own link driver.
TEST_F(SurfaceDravexIO, SurfaceHooks_BuildTheDriversOnTheLinkPart)
{
    // The fixture's own set has to go first: the link object is looked up by name below, and the
    // factory builds one under the same name.
    mDigitalOut.reset();
    mDigitalIn.reset();
    mAnalogue.reset();
    mLink.reset();
    iSurfaceCardParts factory;
    std::unique_ptr<iSurfaceDravexDriverPart> link(
        factory.CreateDravexDriver(*mBus, "Surface Dravex NetObject", *mStorage, nullptr, 12, true, false));
    ASSERT_NE(link, nullptr);
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> map(
        new cSurfaceChannelMapperUSBDriver(mBus.get(), *mStorage, nullptr));
    std::unique_ptr<iSurfaceDravexAnalogueInputPart> analogue(
        factory.CreateDravexAnalogueInputDriver(link.get(), *mStorage, map.get()));
    std::unique_ptr<iSurfaceDravexSocketsPart> digitalIn(factory.CreateDravexDigitalInputDriver(link.get(), *mStorage));
    std::unique_ptr<iSurfaceDravexSocketsPart> digitalOut(
        factory.CreateDravexDigitalOutputDriver(link.get(), *mStorage));
    // The factory hands out interfaces only, so the concrete drivers are reached by casts, and the
    // link driver through its registered net object.
    auto* analogueDriver = dynamic_cast<cSurfaceDravexAnalogueInputDriver*>(analogue.get());
    auto* inDriver = dynamic_cast<cSurfaceDravexDigitalInputDriver*>(digitalIn.get());
    auto* outDriver = dynamic_cast<cSurfaceDravexDigitalOutputDriver*>(digitalOut.get());
    ASSERT_TRUE(analogueDriver && inDriver && outDriver);
    auto* netObject = dynamic_cast<cDravexNetObject*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("Surface Dravex NetObject")));
    ASSERT_NE(netObject, nullptr);
    cDravexDriver* linkObject = netObject->GetDriver();
    ASSERT_NE(linkObject, nullptr);

    analogueDriver->SetGain(3, 1024);
    EXPECT_EQ(linkObject->GetMicPreGainCode(3), 72);
    EXPECT_EQ(analogueDriver->GetTrim(3), -1024);
    inDriver->SetSRCBypass(4, true);
    EXPECT_TRUE(linkObject->GetSRCBypassFlag(4));
    outDriver->SetSampleRate(5, eDigitalOutput48k);
    EXPECT_EQ(linkObject->GetDigitalOutputRate(5), 2);
    analogue->DravexDeviceStatusChanged(); // the trims reach the surface map (no expander: dropped)

    // Without a link part the drivers keep their state alone.
    std::unique_ptr<iSurfaceDravexSocketsPart> alone(factory.CreateDravexDigitalInputDriver(nullptr, *mStorage));
    ASSERT_NE(alone, nullptr);
    // The drivers are released before the map and the link they were given. The fixture's own
    // pointers are already empty, so its TearDown() has nothing left to release for them.
    analogue.reset();
    digitalIn.reset();
    digitalOut.reset();
    alone.reset();
    map.reset();
    link.reset();
}
