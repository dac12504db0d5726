/*
 * Exercises the gigaVOQ port in its two forms: the option card, which gets its network objects
 * from CreateNetObjects, and the built-in port, which makes its status object itself. Messages are
 * sent to these objects, and the tests then check what a listener hears, what a new subscriber is
 * sent and which bytes reach the recording USB device. Pump is called after objects are built or
 * removed and before they are looked up or subscribed to. The last test builds the built-in port
 * through the engine's and the surface's default factories.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cGigaVOQ.h"
#include "ZEMCommon/cGigaVOQOptionCard.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"

#include <gtest/gtest.h>

class GigaVOQ : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        cOptionCardFixture::SetUp();
        mListener.reset(new cProbeObject("gigaVOQ listener", 4));
    }
    // The card holds a raw pointer to the bus, so it is released before the base fixture takes
    // down its own parts.
    void TearDown() override
    {
        mCard.reset();
        mListener.reset();
        cOptionCardFixture::TearDown();
    }
    cPortBPlusGigaVOQ& BuildCard()
    {
        mCard.reset(new cPortBPlusGigaVOQ(mBus.get(), 0x11, 0x08, 3, "Port B Giga VOQ Status - Port 4"));
        // The index counts from zero while the object's name counts from one: index 3 gives
        // "Option Card, 04".
        mCard->CreateNetObjects(*mStorage, 3);
        Pump();
        return *mCard;
    }
    // What a new subscriber to method is sent.
    std::vector<UBYTE> Synced(const cNetObject& object, UWORD method)
    {
        // The counter gives each subscriber a name of its own, so that repeated calls in one test
        // do not share one.
        const std::string name = "gigaVOQ subscriber " + std::to_string(++mSubscribers);
        cProbeObject subscriber(name.c_str(), 4);
        Pump();
        // The closing true asks for the current value at once; without it the subscriber would
        // hear only later changes.
        Subscribe(object, subscriber, method, method, true);
        const std::vector<cKVNetMessage> got = subscriber.ReceivedWith(method);
        // Anything but exactly one message yields an empty vector, so a missing or a doubled
        // answer fails the caller's comparison.
        return got.size() == 1 ? Bytes(got[0]) : std::vector<UBYTE>{};
    }

    int mSubscribers = 0;
    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cPortBPlusGigaVOQ> mCard;
};

TEST_F(GigaVOQ, LinkStatus_BothUpUntilAUnitReportsThenRelayed)
{
    cPortBPlusGigaVOQ& card = BuildCard();
    cGigaVOQStatus& status = *card.GetStatusObject();
    EXPECT_STREQ(status.GetName(), "Port B Giga VOQ Status - Port 4");
    EXPECT_EQ(Synced(status, GigaVOQProtocol::P_LINK_STATUS), (std::vector<UBYTE>{1, 1, 0}));
    EXPECT_EQ(Synced(status, GigaVOQProtocol::P_RX_REGISTER), (std::vector<UBYTE>{0xFF}));

    Subscribe(status, *mListener, GigaVOQProtocol::P_LINK_STATUS, GigaVOQProtocol::P_LINK_STATUS);
    Send(status, GigaVOQProtocol::P_LINK_STATUS, {1, 0});
    ASSERT_EQ(mListener->ReceivedWith(GigaVOQProtocol::P_LINK_STATUS).size(), 1u);
    // The listener gets the two bytes just as they were sent, whereas a new subscriber gets three.
    EXPECT_EQ(Bytes(mListener->ReceivedWith(GigaVOQProtocol::P_LINK_STATUS)[0]), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Synced(status, GigaVOQProtocol::P_LINK_STATUS), (std::vector<UBYTE>{1, 0, 0}));
    // A short status changes nothing.
    Send(status, GigaVOQProtocol::P_LINK_STATUS, {0});
    EXPECT_EQ(Synced(status, GigaVOQProtocol::P_LINK_STATUS), (std::vector<UBYTE>{1, 0, 0}));
}

TEST_F(GigaVOQ, MACAddress_KeptReversedFromTheLocalSystemOnly)
{
    cPortBPlusGigaVOQ& card = BuildCard();
    cPortBGigaVOQMACAddressNetObject& mac = *card.GetMACAddressObject();
    EXPECT_STREQ(mac.GetName(), "Port B Plus gigaVOQ MAC Address Setup. Option Card, 04");
    EXPECT_EQ(card.GetNetObject(), nullptr);

    // Another connection may not program the card's EEPROM address.
    Send(mac, GigaVOQProtocol::P_MAC_ADDRESS, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 7);
    EXPECT_TRUE(mTrace.Contains("MAC address from connection 7"));
    EXPECT_FALSE(card.IsMacWriteRequested());
    // Three bytes are not a whole address, so no EEPROM write may be requested from them.
    Send(mac, GigaVOQProtocol::P_MAC_ADDRESS, {0x00, 0x1A, 0x2B});
    EXPECT_FALSE(card.IsMacWriteRequested());

    Send(mac, GigaVOQProtocol::P_MAC_ADDRESS, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
    // The byte sent first ends up last. A subscriber is given this stored order, not the order in
    // which the address was sent.
    const tGigaVOQMacAddress reversed = {0x5E, 0x4D, 0x3C, 0x2B, 0x1A, 0x00};
    EXPECT_EQ(card.GetMacAddress(), reversed);
    EXPECT_TRUE(card.IsMacWriteRequested());
    EXPECT_EQ(Synced(mac, GigaVOQProtocol::P_MAC_ADDRESS), std::vector<UBYTE>(reversed.begin(), reversed.end()));
}

TEST_F(GigaVOQ, CardExchange_ProgramRegisterOnceThenRests)
{
    cRecordingUSBDevice& device = AttachDevice();
    cPortBPlusGigaVOQ& card = BuildCard();
    mBus->USBStart();
    ASSERT_EQ(device.mWrites.size(), 1u);
    // The first two bytes are the frame's length, 11, and 0x11 is the select value given to the
    // constructor in BuildCard.
    EXPECT_EQ(device.mWrites[0],
              (std::vector<UBYTE>{0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 0x11, 0x15, 0x00, 0x3F}));
    EXPECT_EQ(card.GetStep(), 1);
    // The register has been written, so another start has nothing to send and the count stays at
    // one.
    mBus->USBStart();
    EXPECT_EQ(device.mWrites.size(), 1u);
}

TEST_F(GigaVOQ, ShortWrite_TracedAndTheDriverGoesOn)
{
    cRecordingUSBDevice& device = AttachDevice();
    device.mFailWrites = true;
    cPortBPlusGigaVOQ& card = BuildCard();
    mBus->USBStart();
    EXPECT_TRUE(mTrace.Contains("Error Tx File ProgRegSPITransaction"));
    // The same step as after a good write: the failure is traced but does not hold the driver
    // back.
    EXPECT_EQ(card.GetStep(), 1);
}

TEST_F(GigaVOQ, BuiltInPort_OwnsItsStatusAndIgnoresTheOfflineSwitch)
{
    cGigaVOQDriver driver(mBus.get(), 0x2B, 0x0011223344556677ull, "Tarvex GigaVOQ Status");
    Pump();
    // No CreateNetObjects call is needed here, since the driver's constructor has already made the
    // status object.
    ASSERT_NE(driver.GetStatusObject(), nullptr);
    EXPECT_STREQ(driver.GetStatusObject()->GetName(), "Tarvex GigaVOQ Status");
    EXPECT_EQ(Synced(*driver.GetStatusObject(), GigaVOQProtocol::P_LINK_STATUS), (std::vector<UBYTE>{1, 1, 0}));
    // The option is accepted without effect: the flag stays clear.
    driver.SetOffline(true);
    EXPECT_FALSE(driver.IsOfflineFlagSet());
    EXPECT_FALSE(driver.USBSetup());
}

// The engine's and the surface's default hooks build the built-in port.
TEST_F(GigaVOQ, DefaultHooks_BuildTheBuiltInPort)
{
    cYKBoxPartFactory engineParts;
    // The factory hands over ownership behind an interface, so the cast below is what proves which
    // driver was built.
    std::unique_ptr<iYKBoxPart> engine(
        engineParts.Hardware().CreateGigaVOQDriver(mBus.get(), 0x2B, 0x0011223344556677ull, "Tarvex GigaVOQ Status"));
    auto* driver = dynamic_cast<cGigaVOQDriver*>(engine.get());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->GetSelect(), 0x2B);
    EXPECT_EQ(driver->GetMacAddress(), 0x0011223344556677ull);

    // Looking a name up in the registry tells whether its object exists, without needing a pointer
    // to it.
    const auto registered = [](const char* name) { return gRegistryRouter->LookupHandle(name) != KVNet::cNoHandle; };
    iSurfaceCardParts surfaceParts;
    std::unique_ptr<iSurfacePart> surface(
        surfaceParts.CreateGigaVOQDriver(*mBus, 0x0A, nullptr, "Surface GigaVOQ Status"));
    ASSERT_NE(surface, nullptr);
    Pump();
    EXPECT_TRUE(registered("Tarvex GigaVOQ Status"));
    EXPECT_TRUE(registered("Surface GigaVOQ Status"));
    // Destroying the part must also remove its status object, and the Pump that follows comes
    // before the name is looked up again.
    surface.reset();
    Pump();
    EXPECT_FALSE(registered("Surface GigaVOQ Status"));
}
