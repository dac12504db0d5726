#pragma once

// A fresh registry router (and default system builder) for each test; the
// test drives delivery itself with Pump().

#include <gtest/gtest.h>

#include <vector>

class cKVNetMessage;
class cNetObject;
struct sSubscribeRecord;

class cRouterFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers everything queued, including what delivery queues.
    static void Pump();
    // Posts a tick to the router and delivers it (and what follows).
    static void Tick();
    // Sends a raw message from handle 0xFFFF into the queue.
    static void Post(unsigned short destination, unsigned short method, const unsigned char* payload = nullptr,
                     int length = 0, unsigned short source = 0xFFFF, unsigned short connection = 0);
    // Asks informer to inform subscriber (in this process) of sourceMethod on
    // destinationMethod, posted from the subscriber, and delivers it; with
    // sync the current value comes at once.
    static void Subscribe(const cNetObject& informer, const cNetObject& subscriber, unsigned short destinationMethod,
                          unsigned short sourceMethod, bool sync = false);
    // Posts a subscription record to the informer's handle and delivers it.
    static void Subscribe(unsigned short informer, const sSubscribeRecord& record, unsigned short source = 0xFFFF);
    // Makes message a subscription carrying record; its addressing is the caller's.
    static void SetSubscribe(cKVNetMessage& message, const sSubscribeRecord& record);

    // The subscriber of SubscribeFromAnotherConnection: a handle on a
    // connection of another unit.
    static constexpr unsigned short cOtherConnection = 7;
    static constexpr unsigned short cOtherSubscriberHandle = 0x1234;
    // Subscribes that subscriber to informer's sourceMethod on
    // destinationMethod, with sync, and gives what the network installed by
    // the caller has been sent (sent, its record) on destinationMethod, each
    // message checked to be addressed to that subscriber there.
    static std::vector<cKVNetMessage> SubscribeFromAnotherConnection(const std::vector<cKVNetMessage>& sent,
                                                                     unsigned short informer,
                                                                     unsigned short destinationMethod,
                                                                     unsigned short sourceMethod);

    bool mWithBuilder = true;
};
