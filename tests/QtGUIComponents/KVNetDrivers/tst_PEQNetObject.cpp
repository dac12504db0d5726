// The parametric-EQ graph's net object against a probe standing for the
// remote EQ, and its QML wrapper.

#include "DriversTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Each test gets a fresh four-band graph object, reached through its wrapper, and a probe object
// that plays the other end. With four bands the methods run from 4096: one bypass for the whole
// EQ, then eight blocks of four, one method per band in each.
class PEQNetObject : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        // The function-local static registers the types once per process, however many tests run
        // SetUp. The comma operator only gives the void call a value to initialise it with.
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true); // the signals' value types
        (void)registered;
        mWrapper.reset(new cPEQQmlDriverWrapper(nullptr, 4, "Channel 1 PEQ Graph"));
        // Borrowed from the wrapper, so it must not be used once mWrapper has been reset.
        mPEQ = mWrapper->driver();
        mRemote.reset(new cProbeObject("Channel 1 PEQ", 40));
    }
    void TearDown() override
    {
        // Both objects go before the base fixture is torn down. Left to the unique_ptr
        // destructors, they would outlive DriversFixture::TearDown().
        mWrapper.reset();
        mRemote.reset();
        DriversFixture::TearDown();
    }
    void Receive(UWORD method, std::vector<UBYTE> payload)
    {
        // The message carries the probe's handle as its sender, so it looks like a change coming
        // from the remote EQ. Pumping here means a test can check the result on its next line.
        Post(mPEQ->GetHandle(), method, payload.data(), static_cast<int>(payload.size()), mRemote->GetHandle());
        Pump();
    }
    std::unique_ptr<cPEQQmlDriverWrapper> mWrapper;
    cPEQNetObject* mPEQ = nullptr;
    std::unique_ptr<cProbeObject> mRemote;
};
} // namespace

TEST_F(PEQNetObject, TheWrapperCreatesOnceWhicheverOfNameAndCountComesFirst)
{
    ASSERT_TRUE(mPEQ);
    // 8 settings for each of 4 bands plus the overall bypass: 8 * 4 + 1 = 33.
    EXPECT_EQ(mPEQ->GetNumberOfParameters(), 33);
    EXPECT_EQ(mPEQ->GainBase(), 4097);
    EXPECT_EQ(mPEQ->FreqBase(), 4101);
    EXPECT_EQ(mPEQ->ConstQBase(), 4113);
    EXPECT_EQ(mPEQ->FreqRangeBase(), 4117);
    // The last band's bypass is also the last parameter: 4096 + 33 - 1 = 4128. A block added or
    // resized anywhere before it would shift this number.
    EXPECT_EQ(mPEQ->BypassBase() + 3, 4128);

    cPEQQmlDriverWrapper nameFirst;
    QSignalSpy driverChanged(&nameFirst, &cPEQQmlDriverWrapper::driverChanged);
    nameFirst.setNetObjectName(QStringLiteral("Name First"));
    EXPECT_EQ(nameFirst.driver(), nullptr); // no bands yet
    nameFirst.setNumberOfBands(2);
    ASSERT_TRUE(nameFirst.driver());
    EXPECT_EQ(nameFirst.driver()->GetNumberOfParameters(), 17);
    // Two properties were set but the driver appeared once, so QML bindings on it are notified
    // once.
    EXPECT_EQ(driverChanged.count(), 1);

    cPEQQmlDriverWrapper countFirst;
    countFirst.setNumberOfBands(3);
    EXPECT_EQ(countFirst.driver(), nullptr);
    countFirst.setNetObjectName(QStringLiteral("Count First"));
    ASSERT_TRUE(countFirst.driver());
    EXPECT_STREQ(countFirst.driver()->GetName(), "Count First");

    // Once made, the name and the count stay.
    cTraceCapture trace;
    // The capture above has to exist before these calls, because the refusals are visible only as
    // trace text and as unchanged values.
    countFirst.setNetObjectName(QStringLiteral("Another"));
    countFirst.setNumberOfBands(5);
    EXPECT_TRUE(trace.Contains("Cannot change net object name once set"));
    EXPECT_TRUE(trace.Contains("Cannot change number of bands once net object has been created"));
    EXPECT_STREQ(countFirst.driver()->GetName(), "Count First");
    EXPECT_EQ(countFirst.driver()->GetBandCount(), 3);
    // A refused rename must not leave a second name behind in the registry either.
    EXPECT_FALSE(NameRegistered("Another"));
}

TEST_F(PEQNetObject, BandCountsBeyondOneByteCreateNothing)
{
    // Narrowed to a byte these would become 0, 44 and 255, two of them plausible counts. The range
    // therefore has to be checked on the full int, before any narrowing.
    for (int count : {256, 300, -1})
    {
        cTraceCapture trace;
        cPEQQmlDriverWrapper wrapper(nullptr, count, "Too Many Bands");
        EXPECT_EQ(wrapper.driver(), nullptr) << count;
        EXPECT_TRUE(trace.Contains("PEQ band count")) << count;
        EXPECT_FALSE(NameRegistered("Too Many Bands"));
    }
    // 255 is the largest count that fits a byte, and it gives 8 * 255 + 1 = 2041 parameters.
    cPEQQmlDriverWrapper most(nullptr, 255, "Most Bands");
    ASSERT_TRUE(most.driver());
    EXPECT_EQ(most.driver()->GetNumberOfParameters(), 8 * 255 + 1);
}

TEST_F(PEQNetObject, RemoteValuesAreStoredAndSignalledWithoutEcho)
{
    Subscribe(*mPEQ, *mRemote, 4097, 4097);
    Subscribe(*mPEQ, *mRemote, 4101, 4101);
    // Drops whatever subscribing itself delivered, so that the emptiness check further down sees
    // only an echo of the values received below.
    mRemote->ClearReceived();
    QSignalSpy freq(mPEQ, &cPEQDriverInterface::FreqChanged);
    QSignalSpy range(mPEQ, &cPEQDriverInterface::FreqRangeChanged);
    QSignalSpy gain(mPEQ, &cPEQDriverInterface::GainChanged);
    QSignalSpy bypass(mPEQ, &cPEQDriverInterface::BypassChanged);
    QSignalSpy fully(mPEQ, &cPEQDriverInterface::FullyBypassedChanged);

    // Big-endian: 0x7530 is 30000. The probe listens to this very method, so sending the value
    // back out would show up in its received list.
    Receive(4101, {0x75, 0x30}); // band 0 frequency
    EXPECT_EQ(mPEQ->GetFreq(0), 30000);
    EXPECT_EQ(freq.count(), 1);
    // Method 4099 is the gain block's base plus band 2. The wire value 0x8100 is stored as 256, a
    // gain having 256 steps to the dB.
    Receive(4097 + 2, {0x81, 0x00}); // band 2 gain: +1 dB
    EXPECT_EQ(mPEQ->GetGain(2), 256);
    ASSERT_EQ(gain.count(), 1);
    // The signal's first argument is the band, not the method number.
    EXPECT_EQ(gain.at(0).at(0).toUInt(), 2u);
    // One message carries both limits, low then high: 0x29CB is 10699 and 0xDD2E is 56622. They
    // are stored together and signalled once.
    Receive(4117, {0x29, 0xCB, 0xDD, 0x2E}); // 10699 to 56622
    EXPECT_EQ(mPEQ->GetFreqMin(0), 10699);
    EXPECT_EQ(mPEQ->GetFreqMax(0), 56622);
    EXPECT_EQ(range.count(), 1);
    Receive(4125 + 1, {1});
    EXPECT_TRUE(mPEQ->IsBypassed(1));
    // A nonzero byte other than 1 also counts as bypassed.
    Receive(4096, {7});
    EXPECT_TRUE(mPEQ->IsFullyBypassed());
    EXPECT_EQ(bypass.count(), 1);
    EXPECT_EQ(fully.count(), 1);
    EXPECT_TRUE(mRemote->Received().empty()); // nothing passed on

    cTraceCapture trace;
    Receive(4113, {0x12, 0x34});
    Receive(4121, {0x12, 0x34});
    EXPECT_TRUE(trace.Contains("PEQ Graph Driver ConstQ. Handling NYI"));
    EXPECT_TRUE(trace.Contains("PEQ Graph Driver QRanges. Handling NYI"));

    // Short payloads are refused and change nothing.
    Receive(4117, {0x00, 0x10});
    Receive(4101, {0x00});
    // 4097 + 3 * 4 = 4109 is band 0's type, after the gain, frequency and width blocks. The
    // payload is empty, so there is no byte to read.
    Receive(4097 + 3 * 4, {});
    EXPECT_EQ(mPEQ->GetFreqMax(0), 56622);
    EXPECT_EQ(mPEQ->GetFreq(0), 30000);
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(freq.count(), 1);
    EXPECT_TRUE(trace.Contains("PEQ band frequency range"));
    EXPECT_TRUE(trace.Contains("PEQ band type"));
}

TEST_F(PEQNetObject, SettersStoreAndSend_IndexesBeyondTheCountAreRefused)
{
    // 4098 and 4118 are band 1's gain and frequency range, the two parameters set below.
    Subscribe(*mPEQ, *mRemote, 4098, 4098);
    Subscribe(*mPEQ, *mRemote, 4118, 4118);
    mRemote->ClearReceived();
    QSignalSpy gain(mPEQ, &cPEQDriverInterface::GainChanged);

    mPEQ->SetBandGain(1, -256);
    mPEQ->SetBandFreqRange(1, 12000, 40000);
    Pump();
    EXPECT_EQ(Values(*mRemote, 4098), std::vector<int>{GainToUWORD(-256)});
    ASSERT_EQ(mRemote->ReceivedWith(4118).size(), 1u);
    // Offset 2 is in bytes: the high limit follows the 16-bit low limit in the same message.
    EXPECT_EQ(mRemote->ReceivedWith(4118)[0].GetDataBufferUWORD(2), 40000);
    EXPECT_EQ(mPEQ->GetGain(1), -256);
    // Signals report changes that arrive from outside or are fixed by linking, so a caller of a
    // setter gets no signal for its own value.
    EXPECT_EQ(gain.count(), 0); // a setter signals nothing

    mRemote->ClearReceived();
    cTraceCapture trace;
    // Bands count from 0, so 4 is the first index past the end.
    mPEQ->SetBandGain(4, 512);
    EXPECT_EQ(mPEQ->GetGain(4), 0);
    Pump();
    EXPECT_TRUE(mRemote->Received().empty());
    // Two, because the refused setter and the getter above each print it. The getter answers 0 for
    // a band that does not exist.
    EXPECT_EQ(trace.CountPrinted("Band index out of range"), 2);

    // Sends the stored values again without any of them changing; the list was cleared above, so
    // the gain found here comes from this call.
    mPEQ->ReSend();
    Pump();
    EXPECT_EQ(Values(*mRemote, 4098), std::vector<int>{GainToUWORD(-256)});
}

TEST_F(PEQNetObject, LinkBandLinksOrFixesEachParameter)
{
    cLinkCommandRecorder recorder;
    QSignalSpy gain(mPEQ, &cPEQDriverInterface::GainChanged);
    QSignalSpy type(mPEQ, &cPEQDriverInterface::TypeChanged);
    QSignalSpy range(mPEQ, &cPEQDriverInterface::FreqRangeChanged);

    // Band 1: everything linked but the gain (fixed at 0, as stored) and the range (fixed).
    mPEQ->LinkBand(gSystemBuilder, 1, "Channel 1 PEQ", 4101, 0, 4102, 4103, 0, 4104, 0, false, 10699, 56622, 0, 0, 0,
                   0);
    // A zero method means "not linked". The targets are band 1's own methods: bypass 4125 + 1 =
    // 0x101E, frequency 4101 + 1 = 0x1006, width 4105 + 1 = 0x100A and type 4109 + 1 = 0x100E. The
    // type link runs one way only, while the other three are bidirectional.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Channel 1 PEQ 0x1005 -> Channel 1 PEQ Graph 0x101E sync 255 remove 0 bidirectional 1",
                  "Channel 1 PEQ 0x1006 -> Channel 1 PEQ Graph 0x1006 sync 255 remove 0 bidirectional 1",
                  "Channel 1 PEQ 0x1007 -> Channel 1 PEQ Graph 0x100A sync 255 remove 0 bidirectional 1",
                  "Channel 1 PEQ 0x1008 -> Channel 1 PEQ Graph 0x100E sync 255 remove 0 bidirectional 0",
              }));
    EXPECT_EQ(gain.count(), 0);
    EXPECT_EQ(type.count(), 0);
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(mPEQ->GetFreqMax(1), 56622);

    // A fixed gain of +2 dB and a fixed type; a linked gain is bidirectional.
    recorder.Clear();
    mPEQ->LinkBand(gSystemBuilder, 2, "Channel 1 PEQ", 0, 0, 0, 0, 0, 0, 0, false, 10699, 56622, 0, 0, 512, 2);
    // The first call fixed the gain at its stored 0 and signalled nothing, so this single signal
    // belongs to the +2 dB (2 * 256 = 512).
    ASSERT_EQ(gain.count(), 1);
    EXPECT_EQ(gain.at(0).at(1).value<GAIN>(), 512);
    EXPECT_EQ(type.count(), 1);
    EXPECT_TRUE(recorder.Lines().empty());
    mPEQ->LinkBand(gSystemBuilder, 3, "Channel 1 PEQ", 0, 0, 0, 0, 4110, 0, 0, false, 0, 0, 0, 0, 0, 0);
    // Only the gain has a method here: source 4110 is 0x100E and band 3's gain is 4097 + 3 =
    // 0x1004.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Channel 1 PEQ 0x100E -> Channel 1 PEQ Graph 0x1004 sync 255 remove 0 bidirectional 1",
              }));

    recorder.Clear();
    // The last argument ends up as the command's remove field, so the same call that links the
    // overall bypass can also take the link away.
    mPEQ->LinkBypass(gSystemBuilder, "Channel 1 PEQ", 4096, 255);
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Channel 1 PEQ 0x1000 -> Channel 1 PEQ Graph 0x1000 sync 255 remove 255 bidirectional 1",
              }));
}

namespace PEQNetObjectTest
{
// A remote EQ numbering its band settings as families, one bus per band.
enum eFamily : int
{
    eBypass,
    eFreq,
    eWidth,
    eGain,
    eType,
    // Counts the families above and has no row of its own in the table.
    cNumberOfFamilies
};
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eBypass, 4100, 4, 1, ParameterFamily::cBus},
    {eFreq,   4104, 4, 2, ParameterFamily::cBus},
    {eWidth,  4108, 4, 2, ParameterFamily::cBus},
    {eGain,   4112, 4, 2, ParameterFamily::cBus},
    {eType,   4116, 4, 1, ParameterFamily::cBus},
};
// clang-format on
constexpr const auto& FamiliesOf(eFamily)
{
    // The argument is unused and only picks the overload by its type. Living in the enum's own
    // namespace lets argument-dependent lookup find it from template code.
    return cFamilies;
}
} // namespace PEQNetObjectTest

TEST_F(PEQNetObject, LinkBandByAddressLinksTheirMethodsAndFixesTheRest)
{
    using namespace PEQNetObjectTest;
    using tAddress = ParameterFamily::sAddress<eFamily>;
    cLinkCommandRecorder recorder;
    QSignalSpy gain(mPEQ, &cPEQDriverInterface::GainChanged);

    sPEQBandLink<eFamily> remote;
    // An address resolves to its row's first method plus the bus, so these become 4100 + 1, 4104 +
    // 1, 4108 + 1 and 4116 + 1. They are the numbers passed by hand in the second call below.
    remote.mBypass = tAddress{eBypass, 1};
    remote.mFreq = tAddress{eFreq, 1};
    remote.mWidth = tAddress{eWidth, 1};
    remote.mType = tAddress{eType, 1};
    sPEQBandSettings fixed;
    // The gain is given no address, so its value comes from the fixed settings instead.
    fixed.mGain = 512;
    mPEQ->LinkBand(gSystemBuilder, 1, "Channel 1 PEQ", remote, 0, fixed);
    // Copied, because the recorder is cleared before the second call.
    const std::vector<std::string> byAddress = recorder.Lines();

    recorder.Clear();
    mPEQ->LinkBand(gSystemBuilder, 1, "Channel 1 PEQ", 4101, 0, 4105, 4109, 0, 4117, 0, false, 0, 0, 0, 0, 512, 0);
    EXPECT_EQ(byAddress, recorder.Lines());
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_EQ(byAddress.size(), 4u);
    ASSERT_EQ(gain.count(), 1); // fixed once, the same value the second time
    EXPECT_EQ(mPEQ->GetGain(1), 512);
}
