/*
 * These tests drive the on-screen switch driver against a router fixture and read the outcome from
 * a probe object subscribed to it. Values enter either through the driver's own setters or as a
 * message posted to its net object. Pump delivers pending messages, while Tick also makes the
 * driver send what it has queued, so checks placed between the two tell an immediate relay from a
 * queued send. The last test needs no router and compares colour lookups with a table.
 */
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Post and both id arguments of Subscribe use this one number, so whatever reaches a probe is
// found under the id that Values asks for.
constexpr UWORD cSwitch = 4096;

// Takes the first data byte of each matching message, in the order the probe returns them.
// Comparing whole lists checks count, order and content together: {1, 0} fails on a lost, extra or
// swapped message.
std::vector<int> Values(const cProbeObject& probe)
{
    std::vector<int> values;
    for (const cKVNetMessage& message : probe.ReceivedWith(cSwitch))
        values.push_back(message.GetDataBufferUBYTE(0));
    return values;
}

class SwitchNonPollingDriver : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mDriver.reset(new cQtSignalSlotSwitchNonPollingDriver("Editor Qml Key"));
        mProbe.reset(new cProbeObject("Probe"));
        Pump();
        Subscribe(*mDriver->GetNetObject(), *mProbe, cSwitch, cSwitch);
        // Drops anything that arrived during setup, so each test's expected list starts from
        // empty.
        mProbe->ClearReceived();
    }
    void TearDown() override
    {
        // Released here because the members would otherwise outlive the base TearDown and be
        // destroyed only with the fixture object.
        mProbe.reset();
        mDriver.reset();
        cRouterFixture::TearDown();
    }
    std::unique_ptr<cQtSignalSlotSwitchNonPollingDriver> mDriver;
    std::unique_ptr<cProbeObject> mProbe;
};
} // namespace

TEST_F(SwitchNonPollingDriver, APressAndReleaseWithinOneTickBothGoOutOnTheNextTick)
{
    QSignalSpy changed(mDriver.get(), &cQtSignalSlotSwitchNonPollingDriver::valuePropertyChanged);
    mDriver->setValue(true);
    mDriver->setValue(false);
    EXPECT_EQ(changed.count(), 2);
    Pump();
    // Pumping alone must not flush the queue; both values wait for the tick, and the later one
    // does not replace the earlier.
    EXPECT_TRUE(Values(*mProbe).empty());
    Tick();
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{1, 0}));

    // The value it has queues nothing and tells nobody.
    mProbe->ClearReceived();
    mDriver->setValue(false);
    EXPECT_EQ(changed.count(), 2);
    Tick();
    EXPECT_TRUE(Values(*mProbe).empty());

    // Integers beyond a byte are refused.
    cTraceCapture trace;
    // Cut down to a byte, 256 would become 0 and -1 would become 255, so a missing range check
    // could pass unnoticed for the first but not for the second.
    mDriver->setIntegerValue(256);
    mDriver->setIntegerValue(-1);
    EXPECT_EQ(trace.CountPrinted("Value out of range"), 2);
    EXPECT_EQ(mDriver->getIntegerValue(), 0);
    mDriver->setIntegerValue(200);
    Tick();
    // This is the first tick since the refused values, so a list of just 200 also shows that they
    // queued nothing.
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{200}));
}

// With nothing queued the key's object is off the message pump's tick list:
// a value set on screen and one from the network each put it back for the
// tick that sends it.
TEST_F(SwitchNonPollingDriver, RestsFromTheTicksWhileNothingIsQueued_EveryValueWakesIt)
{
    cNetObject* object = mDriver->GetNetObject();
    // Two ticks leave room for a last send before the tick list is checked; the text names the
    // preceding step if the check fails.
    auto expectRest = [&](const char* after) {
        Tick();
        Tick();
        EXPECT_FALSE(gRegistryRouter->IsTicked(object)) << "after " << after;
    };
    expectRest("the start");
    mDriver->setValue(true);
    mDriver->setValue(false);
    Tick();
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{1, 0}));
    expectRest("a press and a release");

    mProbe->ClearReceived();
    const UBYTE on = 1;
    // The probe is given as the sender, which is why it sees nothing until the tick.
    Post(object->GetHandle(), cSwitch, &on, 1, mProbe->GetHandle());
    Pump();
    EXPECT_TRUE(Values(*mProbe).empty());
    Tick();
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{1}));
    expectRest("a value from the network");
}

TEST_F(SwitchNonPollingDriver, ANetworkValueIsRelayedAtOnceAndSentToAllOnTheNextTick)
{
    // A second subscriber that is not the sender shows both deliveries: one from the relay and one
    // from the tick, hence {1, 1} at the end.
    cProbeObject other("Other");
    Pump();
    Subscribe(*mDriver->GetNetObject(), other, cSwitch, cSwitch);
    other.ClearReceived();

    const UBYTE on = 1;
    Post(mDriver->GetNetObject()->GetHandle(), cSwitch, &on, 1, mProbe->GetHandle());
    Pump();
    EXPECT_TRUE(mDriver->getValue());
    EXPECT_TRUE(Values(*mProbe).empty()); // not back to its sender yet
    EXPECT_EQ(Values(other), (std::vector<int>{1}));
    Tick();
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{1}));
    EXPECT_EQ(Values(other), (std::vector<int>{1, 1}));
}

TEST_F(SwitchNonPollingDriver, APolledSwitchTakesTheValueOnceAndSendsNothingBack)
{
    cQtSignalSlotSwitchDriver surfaceKey("Surface Key");
    Pump();
    cNetObject& key = *surfaceKey.GetAudioObject();
    Subscribe(key, *mDriver->GetNetObject(), cSwitch, cSwitch);
    // With the subscription above, this closes a circle between key and driver, in which a value
    // sent back on arrival would go round endlessly.
    Subscribe(*mDriver->GetNetObject(), key, cSwitch, cSwitch);
    Tick();
    mProbe->ClearReceived();

    surfaceKey.SetValue(1);
    Tick(); // the key sends its value; the driver relays it at once
    Tick(); // the driver sends it to all, the key among them, which keeps it
    // Two ticks more than the exchange needs: an echo would show up as a third entry in the
    // probe's list.
    Tick();
    Tick();
    EXPECT_TRUE(mDriver->getValue());
    EXPECT_EQ(surfaceKey.GetIntegerValue(), 1);
    // Relayed at once and sent again on the tick, then quiet: no echo loop.
    EXPECT_EQ(Values(*mProbe), (std::vector<int>{1, 1}));
}

TEST_F(SwitchNonPollingDriver, ValuesBeforeNamingStayLocal_ASecondNameIsRefused)
{
    cQtSignalSlotSwitchNonPollingDriver unnamed;
    QSignalSpy named(&unnamed, &cQtSignalSlotSwitchNonPollingDriver::netObjectNameChanged);
    unnamed.setValue(true);
    EXPECT_TRUE(unnamed.getValue());
    unnamed.setNetObjectName(QString());
    EXPECT_EQ(unnamed.GetNetObject(), nullptr);
    unnamed.setNetObjectName(QStringLiteral("Editor Qml Late Key"));
    // One signal for two calls: the null name before it created no net object and announced
    // nothing.
    EXPECT_EQ(named.count(), 1);
    Pump();
    cProbeObject probe("Late Probe");
    Pump();
    // The extra true argument, absent from the other subscriptions, brings the current value at
    // once, with no Pump or Tick in between.
    Subscribe(*unnamed.GetNetObject(), probe, cSwitch, cSwitch, true);
    EXPECT_EQ(Values(probe), (std::vector<int>{1})); // the sync-up gives the value
    probe.ClearReceived();
    Tick();
    EXPECT_TRUE(Values(probe).empty()); // the value set before naming was never queued

    cTraceCapture trace;
    unnamed.setNetObjectName(QStringLiteral("Editor Qml Other Key"));
    EXPECT_TRUE(trace.Contains("Driver already has a net object"));
    EXPECT_EQ(unnamed.netObjectName(), "Editor Qml Late Key");
    EXPECT_EQ(named.count(), 1);
}

TEST(QmlGeneralUtility, BacklightColoursAndTheirTextColours)
{
    const cQmlGeneralUtility utility;
    struct sColour
    {
        int mValue;
        QColor mBacklight;
        QColor mText;
    };
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Shared by 0, 8 and -1, but the text colour tells them apart: white for 0, black for the
    // values on either side of the 0 to 7 range.
    const QColor off(45, 45, 45);
    const sColour colours[] = {
        {0, off, white},
        {1, QColor(186, 49, 59), white},
        {2, QColor(26, 153, 77), black},
        {3, QColor(242, 231, 95), black},
        {4, QColor(4, 65, 153), white},
        {5, QColor(160, 45, 152), white},
        {6, QColor(73, 200, 206), black},
        {7, QColor(230, 231, 232), black},
        {8, off, black},
        {-1, off, black},
    };
    for (const sColour& c : colours)
    {
        EXPECT_EQ(utility.getLCDColor(c.mValue), c.mBacklight) << c.mValue;
        EXPECT_EQ(utility.getTextColorForLCDColor(c.mValue), c.mText) << c.mValue;
        EXPECT_EQ(utility.getTextColorForLCDColor(c.mValue).alpha(), 255) << c.mValue;
    }
}
