/*
 * Tests the metering path from raw device values to the pages subscribers receive, and separately
 * the stored choice of metering source. A raw value is shifted down to a level, looked up as dB,
 * and placed by channel and column in one of six pages. Raw values enter through SetRawMeter or
 * through a fake bus device that the driver reads in a four-phase cycle. Pages go out on router
 * ticks, so a test changes a value, ticks, and then looks at what a probe received. The source
 * choice lives in a storage file that is closed and reopened to act as a restart.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Services/cMeterLevelTodBConvertLookup.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "DedodUri/Core/Services/cMeteringSources.h"
#include "DedodUri/Core/Services/cMeteringSourcesGlobal.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// ---------------------------------------------------------------------------
// Meter-to-dB table

TEST(MeterLevelLookup, TableHitsItsFixedPointsAndTheIdealCurve)
{
    // Entries are dB in steps of 1/256, so -1531 is about -5.98 dB. Half the index is about 6 dB
    // less: entry 4096 lies 1536 steps lower, which is exactly 6 dB.
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(8192), -1531);
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(4096), -3067);
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(16382), 14);
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(6), -17602);
    // The first entry of the two lowest curves sits where its curve joins the
    // previous one, a little further from the ideal than the rest (0.30 and 0.13 dB).
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(7), -17174);
    EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(63), -12333);
    // Starts at 1 because each entry is compared with the one before it, and because log10(0) has
    // no finite value.
    for (int i = 1; i < cMeterLevelTodBConvertLookup::cEntries; ++i)
    {
        const SWORD entry = cMeterLevelTodBConvertLookup::Entry(i);
        ASSERT_GE(entry, cMeterLevelTodBConvertLookup::Entry(i - 1)) << "not monotone at " << i;
        // These two skip the tolerance check only; the order check above has already covered them.
        // Entry 7 is -17174 against an ideal of about -17251, which is 77 steps or 0.30 dB.
        if (i == 7 || i == 63)
            continue;
        const double ideal = 256.0 * 20.0 * std::log10(i / 16384.0);
        // 0.12 dB is 30.72 steps. For i = 8192 the ideal is about -1541.3 and the entry is -1531,
        // some 10 steps off.
        ASSERT_LE(std::fabs(entry - ideal), 0.12 * 256) << "entry " << i << " is " << entry << ", ideal " << ideal;
    }
}

// The seven fixed entries one by one, then each curve at both of its ends,
// where a curve taken one entry too far or too short still lies within the
// tolerance of the ideal line above.
TEST(MeterLevelLookup, FixedEntriesAndEveryCurvesEndsHoldTheirValues)
{
    // The pairs 6 and 7, 62 and 63, 510 and 511, 4094 and 4095 are each the last entry before a
    // join and the first one after it.
    const std::pair<int, SWORD> cases[] = {
        {0, -32767},  {1, -21551},  {2, -20038},  {3, -19109},  {4, -18497},   {5, -18025},   {6, -17602}, {7, -17174},
        {62, -12397}, {63, -12333}, {510, -7736}, {511, -7683}, {4094, -3109}, {4095, -3068}, {16382, 14}, {16383, 14},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cMeterLevelTodBConvertLookup::Entry(c.first), c.second) << "entry " << c.first;
}

// A level is halved to find its entry: 16384 reads entry 8192 and gives -1531, and 0x7FFF reads
// entry 16383 and gives 14. From 0x8000 up the result is exactly 0 instead of a table value.
TEST(MeterLevelLookup, LevelsIndexEveryOtherEntryAndSaturateAtZerodB)
{
    const std::pair<ULONG, SWORD> cases[] = {
        {0, -32767}, {16384, -1531}, {0x7FFF, 14}, {0x8000, 0}, {0xFFFFFF, 0}, {0x2000, -3067},
    };
    for (const auto& k : cases)
        EXPECT_EQ(cMeterLevelTodBConvertLookup::GetdBFromMeter(k.first), k.second) << k.first;
}

// ---------------------------------------------------------------------------
// Pages

class MeteringSources : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The driver gets a plain pointer to the bus, so the bus is built before it and released
        // after it.
        mBus = std::make_unique<cUSBManager>("", "");
        mDriver = std::make_unique<cMeteringDriver>("Metering Sources", mBus.get());
        mProbe = std::make_unique<cProbeObject>("page probe", 2);
        // Each page is received under the same number as the property it comes from, so
        // LastPage(0x1001) finds the first page.
        for (UWORD page = 0; page < cMeteringSources::cNumberOfPages; ++page)
            Subscribe(Sources(), *mProbe, UWORD(0x1001 + page), UWORD(0x1001 + page));
        Pump();
    }
    void TearDown() override
    {
        mProbe.reset();
        mDriver.reset();
        mBus.reset();
        cRouterFixture::TearDown();
    }
    cMeteringSources& Sources() { return *mDriver->GetSources(); }
    // The last page received on method, or an empty message.
    cKVNetMessage LastPage(UWORD method) const
    {
        const auto pages = mProbe->ReceivedWith(method);
        return pages.empty() ? cKVNetMessage() : pages.back();
    }
    // Sets the property by a one-byte message through the router and pumps, so the new state holds
    // on return.
    void Enable(UBYTE on)
    {
        Post(Sources().GetHandle(), cMeteringSources::P_ENABLE, &on, 1);
        Pump();
    }

    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cProbeObject> mProbe;
};

// The driver puts itself on the bus when constructed, which the first two checks show. With no
// device attached the raw values stay zero even after a kick, and zero reads as entry 0, -32767.
TEST_F(MeteringSources, WithoutADeviceEveryValueOfEveryPageIsTheFloor)
{
    EXPECT_EQ(mBus->GetNumberOfDrivers(), 1);
    EXPECT_EQ(mBus->GetDriverPort(0), cMeteringDriver::cBusPort);
    mBus->KickerTick();
    Tick();
    // A length is channels * columns * 2 bytes: 128 * 5 * 2 = 1280 for the first input page, 64 *
    // 9 * 2 = 1152 for the mixes, 64 * 10 * 2 = 1280 for the first dynamics page. The DSP page is
    // one column of 94 + 288 = 382 values, so 764 bytes.
    const UWORD lengths[cMeteringSources::cNumberOfPages] = {1280, 1024, 1152, 764, 1280, 1024};
    for (int page = 0; page < cMeteringSources::cNumberOfPages; ++page)
    {
        const cKVNetMessage message = LastPage(UWORD(0x1001 + page));
        ASSERT_EQ(message.mLength, lengths[page]) << page;
        for (int at = 0; at < message.mLength; at += 2)
            ASSERT_EQ(message.GetDataBufferSWORD(at), -32767) << "page " << page << " byte " << at;
    }
}

TEST_F(MeteringSources, InjectedRawValuesLandAtTheirChannelAndColumn)
{
    // One raw value serves both shifts, and the two results differ (0 and -3067), so a block given
    // the wrong shift fails on its value even if it lands in the right place.
    constexpr ULONG fullScale = 0x200000; // level 0x8000 at shift 6, 0x2000 (entry 4096) at shift 8
    struct sCase
    {
        int mRaw;
        UWORD mPage;
        int mChannel;
        int mColumns;
        int mColumn;
        SWORD mExpected;
    };
    // The block number picks page and column. Input blocks 0 to 4 are the columns of page 0x1001,
    // so block 7 is column 7 - 5 = 2 of 0x1002; dynamics block 12 is column 12 - 10 = 2 of 0x1006.
    const sCase cases[] = {
        // Input block 0 (type 2) and 4 at shift 6, block 7 on page 2 at shift 8.
        {cMeteringDriver::cInputBase + 0 * 128 + 5, 0x1001, 5, 5, 0, 0},
        {cMeteringDriver::cInputBase + 4 * 128 + 127, 0x1001, 127, 5, 4, 0},
        {cMeteringDriver::cInputBase + 6 * 128 + 9, 0x1002, 9, 4, 1, 0},
        {cMeteringDriver::cInputBase + 7 * 128 + 3, 0x1002, 3, 4, 2, -3067},
        // Mix block 7 at shift 6, block 8 at shift 8.
        {cMeteringDriver::cMixBase + 7 * 64 + 63, 0x1003, 63, 9, 7, 0},
        {cMeteringDriver::cMixBase + 8 * 64 + 2, 0x1003, 2, 9, 8, -3067},
        // Dynamics blocks: 3 at shift 6, 4 at shift 8, 9 at shift 6; page 2: 12 at shift 8, 17 at shift 6.
        {cMeteringDriver::cDynamicsBase + 3 * 64 + 1, 0x1005, 1, 10, 3, 0},
        {cMeteringDriver::cDynamicsBase + 4 * 64 + 1, 0x1005, 1, 10, 4, -3067},
        {cMeteringDriver::cDynamicsBase + 9 * 64 + 60, 0x1005, 60, 10, 9, 0},
        {cMeteringDriver::cDynamicsBase + 12 * 64 + 7, 0x1006, 7, 8, 2, -3067},
        {cMeteringDriver::cDynamicsBase + 17 * 64 + 0, 0x1006, 0, 8, 7, 0},
        // DSP page: entries 1728..1821 then 1884..2171, one column.
        {1728, 0x1004, 0, 1, 0, 0},
        {1821, 0x1004, 93, 1, 0, 0},
        {1884, 0x1004, 94, 1, 0, 0},
        {2171, 0x1004, 381, 1, 0, 0},
    };
    for (const sCase& k : cases)
    {
        SCOPED_TRACE(k.mRaw);
        mDriver->SetRawMeter(k.mRaw, fullScale);
        Tick();
        const cKVNetMessage page = LastPage(k.mPage);
        // The columns of one channel lie side by side. Channel 127, column 4 of 5 is at byte (127
        // * 5 + 4) * 2 = 1278, the last value of the 1280-byte page.
        const int at = (k.mChannel * k.mColumns + k.mColumn) * 2;
        EXPECT_EQ(page.GetDataBufferSWORD(at), k.mExpected);
        // Counts the values off the floor. Where the previous case used the same page, a count of
        // one also proves that its meter, zeroed at the end of that pass, has dropped back.
        int lifted = 0;
        for (int b = 0; b < page.mLength; b += 2)
            lifted += page.GetDataBufferSWORD(b) != -32767;
        EXPECT_EQ(lifted, 1) << "one raw value moves one meter";
        mDriver->SetRawMeter(k.mRaw, 0);
    }
    // The second monitor DSP's long block is not sent.
    for (int raw = cMeteringDriver::cMonitorDSP1ExtraBase; raw < cMeteringDriver::cFXDSPBase; ++raw)
        mDriver->SetRawMeter(raw, fullScale);
    // The last case set entry 2171 back to zero, so this tick has a change to send on the DSP
    // page. The page read below is therefore one built after the long block was filled.
    Tick();
    const cKVNetMessage dsp = LastPage(0x1004);
    for (int b = 0; b < dsp.mLength; b += 2)
        ASSERT_EQ(dsp.GetDataBufferSWORD(b), -32767) << b;
}

// Enabling again sends each page once although no raw value has changed, so subscribers do not
// have to wait for a meter to move.
TEST_F(MeteringSources, EnableStopsAndRestartsAllSixPages)
{
    Enable(0);
    mProbe->ClearReceived();
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());
    Enable(1);
    Tick();
    EXPECT_EQ(mProbe->Received().size(), size_t(cMeteringSources::cNumberOfPages));

    cTraceCapture trace;
    Post(Sources().GetHandle(), cMeteringSources::P_ENABLE);
    Pump();
    EXPECT_TRUE(Sources().IsEnabled()) << "an empty enable message changes nothing";
}

// Nothing changing, nothing is built or sent and the sources leave the
// ticks; one raw value that moves brings its page alone at the next tick.
TEST_F(MeteringSources, OnlyAChangedPageIsSentAndTheSourcesRestBetweenChanges)
{
    // Being ticked is how the sources show that they have work: they leave the ticks when nothing
    // changes and return when a raw value does.
    auto ticked = [&] { return gRegistryRouter->IsTicked(&Sources()); };
    Tick();
    Tick();
    mProbe->ClearReceived();
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_TRUE(mProbe->Received().empty()) << "no value changed";
    EXPECT_FALSE(ticked());

    // Block 5, channel 3: the value sits at byte (3 * 9 + 5) * 2 = 64 of page 0x1003.
    const int raw = cMeteringDriver::cMixBase + 5 * 64 + 3; // mix 3's post-fader meter
    mDriver->SetRawMeter(raw, 0x200000);
    Tick();
    ASSERT_EQ(mProbe->Received().size(), 1u);
    EXPECT_EQ(mProbe->Received()[0].mMethod, 0x1003);
    EXPECT_EQ(mProbe->Received()[0].GetDataBufferSWORD((3 * 9 + 5) * 2), 0);

    // A raw value that moves too little to change its dB reading sends nothing.
    mProbe->ClearReceived();
    // 0x200001 shifted by 6 is still 0x8000, so the reading stays at 0 dB and the page equals the
    // one already sent. The second call repeats the raw value and is no change at all.
    mDriver->SetRawMeter(raw, 0x200001);
    mDriver->SetRawMeter(raw, 0x200001);
    Tick();
    EXPECT_TRUE(mProbe->Received().empty());
    Tick();
    EXPECT_FALSE(ticked());
}

// The sources must be at rest before the late probe joins, otherwise its page could come from a
// pending tick and not from the subscription itself.
TEST_F(MeteringSources, ANewSubscriberGetsItsPageAtOnce)
{
    Tick();
    mDriver->SetRawMeter(cMeteringDriver::cInputBase + 2 * 128 + 9, 0x200000); // input 9, column 2
    Tick();
    Tick();
    ASSERT_FALSE(gRegistryRouter->IsTicked(&Sources()));
    cProbeObject late("late page probe", 1);
    Subscribe(Sources(), late, PARAMETER_BASE, 0x1001);
    const auto pages = late.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(pages.size(), 1u) << "without a tick, and without sync";
    ASSERT_EQ(pages[0].mLength, 1280);
    EXPECT_EQ(pages[0].GetDataBufferSWORD((9 * 5 + 2) * 2), 0);
    mProbe->ClearReceived();
    Tick();
    EXPECT_TRUE(mProbe->Received().empty()) << "the others had that page already";
}

// A bus device that records requests and answers each read with a set pattern.
class cMeteringTestDevice : public iUSBDevice
{
public:
    int Write(const UBYTE* data, int length) override
    {
        mWrites.emplace_back(data, data + length);
        return length;
    }
    int Read(UBYTE* data, int length) override
    {
        // The length alone tells the kind of answer: cAnswerLength is a block answer, anything
        // else is filled as a DSP answer.
        std::fill(data, data + length, 0);
        if (length == cMeteringDriver::cAnswerLength)
        {
            // Entry k (from byte 2, 6 bytes each) carries 0x010000 * read + k in its last three bytes.
            for (int k = 0; k < cMeteringDriver::cEntriesPerAnswer; ++k)
            {
                // The value goes out most significant byte first with its middle byte left zero.
                // Entry 5 of read 1 is 01 00 05, which the raw table must show as 0x010005.
                data[2 + 6 * k + 3] = UBYTE(mReads);
                data[2 + 6 * k + 5] = UBYTE(k);
            }
        }
        else
        {
            // DSP answer: word w of the 880 is w, little-endian.
            for (int w = 0; w < length / 4; ++w)
            {
                // Words run up to 879, so two bytes are needed: word 827 is 0x033B and goes out as
                // 3B 03 00 00.
                data[4 * w] = UBYTE(w);
                data[4 * w + 1] = UBYTE(w >> 8);
            }
        }
        // Counted after the fill, so the first answer carries read number 0. The 45 block reads of
        // one cycle stay far below 256, where the single byte would wrap.
        ++mReads;
        return length;
    }
    bool Flush() override { return true; }
    bool GetPortPin(UBYTE) override { return false; }
    const char* ErrorText() const override { return ""; }

    std::vector<std::vector<UBYTE>> mWrites;
    int mReads = 0;
};

class MeteringDriver : public cRouterFixture
{
};

// One kick lasts for a full cycle. Each USBSetup that returns true is paired with a USBReturn;
// after the fourth pair the phase is back at the inputs and USBSetup returns false.
TEST_F(MeteringDriver, OneKickRunsTheFourPhasesIntoTheRawTable)
{
    cMeteringTestDevice device;
    cUSBManager bus("", "");
    // The bus gets a pointer to a local object. Declaring device, bus and driver in this order
    // destroys them in reverse, so each outlives its user.
    bus.AttachDevice(&device);
    cMeteringDriver driver("Metering Sources", &bus);
    EXPECT_FALSE(driver.USBSetup()) << "nothing is asked until kicked";
    driver.mKicked = true;
    int exchanges = 0;
    while (driver.USBSetup())
    {
        driver.USBReturn();
        ++exchanges;
    }
    EXPECT_EQ(exchanges, 4);
    EXPECT_EQ(driver.GetPhase(), cMeteringDriver::eInputPhase);

    // Three bank toggles with 18 + 9 + 18 block requests, then the DSP request.
    ASSERT_EQ(device.mWrites.size(), size_t(1 + 18 + 1 + 9 + 1 + 18 + 1));
    const std::vector<UBYTE> toggle = {0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, 0x5F, 0x01,
                                       0x00, 0x6D, 0x00, 0xE3, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(device.mWrites[0], toggle);
    // Of the 49 writes, 0 is the input toggle and 1 to 18 its requests, 19 the mix toggle and 20
    // to 28 its requests, 29 the dynamics toggle and 30 to 47 its requests, and 48 the DSP
    // request. Writes 2 and 21 are thus the second requests of their phases.
    EXPECT_EQ(device.mWrites[19][10], 0x8D);
    EXPECT_EQ(device.mWrites[29][10], 0xAD);
    const std::vector<UBYTE>& second = device.mWrites[2];
    ASSERT_EQ(second.size(), size_t(cMeteringDriver::cRequestLength));
    const std::vector<UBYTE> head = {0x01, 0x90, 0x02, 0x00, 0x00, 0x01, 0x86,
                                     0x5F, 0x00, 0x00, 0x68, 0x00, 0xE2, 0x40};
    EXPECT_EQ(std::vector<UBYTE>(second.begin(), second.begin() + 14), head);
    EXPECT_EQ(device.mWrites[21][10], 0x88);
    EXPECT_EQ(device.mWrites[21][12], 0xE0);
    EXPECT_EQ(device.mWrites[21][13], 0x80);
    EXPECT_EQ(device.mWrites.back(), (std::vector<UBYTE>{0x00, 0x03, 0x08}));
    // Every block request asks for its block's address, in order, after its phase's toggle.
    const UWORD addresses[] = {
        0x00E2, 0x40E2, 0x00E1, 0x40E1, 0x00E7, 0x40E7, 0x00E8, 0x40E8, 0x00E0,
        0x40E0, 0x00E3, 0x40E3, 0x00E5, 0x40E5, 0x00E4, 0x40E4, 0x00E6, 0x40E6, // inputs
        0x00E0, 0x80E0, 0x80E1, 0x00E2, 0x80E3, 0x00E4, 0x00E1, 0x80E2, 0x00E3, // mixes
        0x00E0, 0x80E0, 0x00E1, 0x80E1, 0x00E2, 0x80E2, 0x00E3, 0x80E3, 0x00E4,
        0x80E4, 0x00E5, 0x80E5, 0x00E6, 0x80E6, 0x00E7, 0x80E7, 0x00E8, 0x80E8, // dynamics
    };
    const UBYTE processors[] = {0x68, 0x88, 0xA8};
    size_t write = 0;
    // Counts block requests only, while write also counts the toggles: after the inputs block is
    // 18 and write is 19.
    int block = 0;
    for (int phase = 0; phase < 3; ++phase)
    {
        ++write; // the bank toggle
        for (int request = 0; request < (phase == 1 ? 9 : 18); ++request, ++write, ++block)
        {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", request " << request);
            const std::vector<UBYTE>& asked = device.mWrites[write];
            ASSERT_EQ(asked.size(), size_t(cMeteringDriver::cRequestLength));
            EXPECT_EQ(asked[10], processors[phase]);
            // The address is sent low byte first, so E2 40 in bytes 12 and 13 is 0x40E2.
            EXPECT_EQ(UWORD(asked[12] | asked[13] << 8), addresses[block]);
        }
    }
    EXPECT_EQ(block, 45);

    // Answer r fills 64 values of its block; the last answer of the dynamics is read 44.
    EXPECT_EQ(driver.GetRawMeter(0), 0x000000u);
    // The top byte is the read number and the low byte the entry. Mix block 8 is read 18 + 8 = 26
    // (0x1A) and its entry 63 is 0x3F; dynamics block 17 is read 27 + 17 = 44 (0x2C).
    EXPECT_EQ(driver.GetRawMeter(64 + 5), 0x010005u);
    EXPECT_EQ(driver.GetRawMeter(cMeteringDriver::cMixBase + 64 * 8 + 63), 0x1A003Fu);
    EXPECT_EQ(driver.GetRawMeter(cMeteringDriver::cDynamicsBase + 64 * 17 + 1), 0x2C0001u);
    // DSP words by block of 88: monitor DSP 1 word 20, FX DSP 7 words 0 and 35.
    EXPECT_EQ(driver.GetRawMeter(cMeteringDriver::cMonitorDSP1ExtraBase + 4), ULONG(88 + 20));
    // The monitor DSPs take blocks 0 and 1, so FX DSP 7 is block 9 and starts at word 792. Its
    // first 16 words go to the base range and the next 20 to the extra range, where word 35 is
    // entry 35 - 16 = 19 of its group.
    EXPECT_EQ(driver.GetRawMeter(cMeteringDriver::cFXDSPBase + 16 * 7), ULONG(88 * 9));
    EXPECT_EQ(driver.GetRawMeter(cMeteringDriver::cFXDSPExtraBase + 20 * 7 + 19), ULONG(88 * 9 + 35));
}

// A read cycle that brings new values wakes the sources: their pages follow
// at the next tick, and nothing at the tick after.
TEST_F(MeteringDriver, ReadValuesThatChangeBringTheirPagesAtTheNextTick)
{
    cMeteringTestDevice device;
    cUSBManager bus("", "");
    bus.AttachDevice(&device);
    cMeteringDriver driver("Metering Sources", &bus);
    cProbeObject probe("page probe", 6);
    for (UWORD page = 0; page < cMeteringSources::cNumberOfPages; ++page)
        Subscribe(*driver.GetSources(), probe, UWORD(PARAMETER_BASE + page), UWORD(0x1001 + page));
    Tick();
    Tick();
    ASSERT_FALSE(gRegistryRouter->IsTicked(driver.GetSources()));
    probe.ClearReceived();
    driver.mKicked = true;
    // Runs the whole cycle by hand with no tick in between, so the changes of all four phases go
    // out together at the one tick that follows.
    while (driver.USBSetup())
        driver.USBReturn();
    Tick();
    EXPECT_EQ(probe.Received().size(), size_t(cMeteringSources::cNumberOfPages));
    probe.ClearReceived();
    Tick();
    EXPECT_TRUE(probe.Received().empty());
}

// ---------------------------------------------------------------------------
// Global metering sources

class MeteringSourcesGlobal : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // If this fails, SetUp ends with mGlobal still empty. The test body is then skipped, but
        // TearDown runs and resets empty pointers, which does nothing.
        ASSERT_TRUE(mRoot.isValid());
        mProbe = std::make_unique<cProbeObject>("sources probe", 2);
        Build();
    }
    void TearDown() override
    {
        mGlobal.reset();
        mStorage.reset();
        mProbe.reset();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // The sources object is built on the storage, so it goes first, and the storage goes
        // before the same file is opened again. What a second Build finds comes from the file and
        // not from memory.
        mGlobal.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("sources.sram"), 0x100, false, true);
        mGlobal = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
        Pump();
    }
    // A record is version, input source, mix source, one byte each. An empty vector posts length
    // 0, and its data pointer may be null.
    void Recall(std::vector<UBYTE> record)
    {
        Post(mGlobal->GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
        Pump();
    }
    void SubscribeBoth()
    {
        Subscribe(*mGlobal, *mProbe, PARAMETER_BASE, cMeteringSourcesGlobal::P_INPUT_SOURCE, true);
        Subscribe(*mGlobal, *mProbe, PARAMETER_BASE + 1, cMeteringSourcesGlobal::P_MIX_SOURCE, true);
    }

    // Each test gets its own fixture object and so its own directory, which is why the first Build
    // finds nothing stored. Declared first, it is removed after the storage is gone.
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMeteringSourcesGlobal> mGlobal;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(MeteringSourcesGlobal, FreshStorageTakesPostDelayAndPostFaderAndKeepsChoices)
{
    EXPECT_EQ(mGlobal->GetInputSource(), 5);
    EXPECT_EQ(mGlobal->GetMixSource(), 15);
    SubscribeBoth();
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE).back().GetDataBufferUBYTE(0), 5)
        << "a new subscriber hears the current value";
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 1).back().GetDataBufferUBYTE(0), 15);

    const UBYTE mix = 12;
    Post(mGlobal->GetHandle(), cMeteringSourcesGlobal::P_MIX_SOURCE, &mix, 1);
    Pump();
    EXPECT_EQ(mGlobal->GetMixSource(), 12);
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE + 1).back().GetDataBufferUBYTE(0), 12);

    // A stored input source 1 is read as 2 at the next start.
    const UBYTE input = 1;
    Post(mGlobal->GetHandle(), cMeteringSourcesGlobal::P_INPUT_SOURCE, &input, 1);
    Pump();
    // The running object keeps the 1 it was sent. The change to 2 happens when stored data is
    // read, so it takes the Build below to show it.
    EXPECT_EQ(mGlobal->GetInputSource(), 1);
    Build();
    EXPECT_EQ(mGlobal->GetInputSource(), 2);
    EXPECT_EQ(mGlobal->GetMixSource(), 12);
}

TEST_F(MeteringSourcesGlobal, StatusAndRecallOfEachVersion)
{
    cProbeObject asker("asker", 1);
    Post(mGlobal->GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    const auto replies = asker.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mLength, 3);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1), 5);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(2), 15);

    SubscribeBoth();
    mProbe->ClearReceived();
    // Input goes from 5 to 2 and is informed once; mix is 15 already, so its subscriber hears
    // nothing.
    Recall({1, 1, 15});
    EXPECT_EQ(mGlobal->GetInputSource(), 2) << "a version-1 record's input source 1 recalls as 2";
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(mProbe->ReceivedWith(PARAMETER_BASE + 1).empty()) << "an unchanged source is not informed";
    // In a version-2 record the same input byte 1 stays 1, so the version byte decides whether it
    // is translated.
    Recall({2, 1, 16});
    EXPECT_EQ(mGlobal->GetInputSource(), 1);
    EXPECT_EQ(mGlobal->GetMixSource(), 16);

    cTraceCapture trace;
    Recall({3, 4, 17});
    EXPECT_TRUE(trace.Contains("Metering sources global version mismatch"));
    // Two bytes are one short of a version-2 record. Its input source 4 is not taken over either:
    // a short record changes nothing, as the final values 1 and 16 show.
    Recall({2, 4});
    Recall({});
    EXPECT_EQ(mGlobal->GetInputSource(), 1);
    EXPECT_EQ(mGlobal->GetMixSource(), 16);
}
