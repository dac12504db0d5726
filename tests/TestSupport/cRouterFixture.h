#pragma once

// A fresh registry router (and default system builder) for each test; the
// test drives delivery itself with Pump().

#include <gtest/gtest.h>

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

    bool mWithBuilder = true;
};
