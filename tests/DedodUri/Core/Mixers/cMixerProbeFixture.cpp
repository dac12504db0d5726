/*
 * Carries messages between a test and the mixer it probes, and turns the answers into lists that
 * compare easily. Send posts from the sender, or from the probe when there is no sender, and pumps
 * the router before it returns. Reports then move from the probe to a pending list, from which
 * TakeReports or a derived fixture takes them. System replies stay out of that list and are read
 * with Answer, which has to come before the reports are taken.
 */
#include "cMixerProbeFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstdio>

void cMixerProbeFixture::MakeListenerAndSender(const std::string& name, UWORD numberOfParameters)
{
    mProbe.reset(new cProbeObject((name + " listener").c_str(), numberOfParameters));
    mSender.reset(new cProbeObject((name + " sender").c_str(), numberOfParameters));
}

void cMixerProbeFixture::RemoveProbesAndStopRouter()
{
    // The pump delivers what the removed probes left queued, and needs the router still running.
    mSender.reset();
    mProbe.reset();
    Pump();
    cRouterFixture::TearDown();
}

void cMixerProbeFixture::Watch(const std::vector<UWORD>& methods, cProbeObject* subscriber)
{
    cProbeObject& to = subscriber ? *subscriber : *mProbe;
    for (UWORD method : methods)
        Subscribe(ProbedObject(), to, method, method);
    // Subscribing may already have brought messages in, so both probes and the pending list start
    // empty from here.
    to.ClearReceived();
    mProbe->ClearReceived();
    mPendingReports.clear();
}

std::vector<std::pair<UWORD, UWORD>> cMixerProbeFixture::TakeReportsOf(cProbeObject& probe)
{
    std::vector<std::pair<UWORD, UWORD>> reports;
    for (const cKVNetMessage& message : probe.Received())
    {
        // System messages such as replies are no parameter reports. They are skipped here and lost
        // with the clear below.
        if (message.mMethod < PARAMETER_BASE)
            continue;
        // A switch arrives as one byte and a level as a word. An empty payload reads as 0, so it
        // cannot be told from a real 0 in this list.
        const UWORD value = message.mLength >= 2   ? message.GetDataBufferUWORD(0)
                            : message.mLength == 1 ? message.Data()[0]
                                                   : 0;
        reports.emplace_back(message.mMethod, value);
    }
    probe.ClearReceived();
    return reports;
}

std::vector<std::pair<UWORD, UWORD>>& cMixerProbeFixture::PendingReports()
{
    Pump();
    const std::vector<std::pair<UWORD, UWORD>> received = TakeReportsOf(*mProbe);
    // Earlier leftovers stay in front, which keeps the whole list oldest first.
    mPendingReports.insert(mPendingReports.end(), received.begin(), received.end());
    return mPendingReports;
}

std::vector<std::pair<UWORD, UWORD>> cMixerProbeFixture::TakeReports()
{
    std::vector<std::pair<UWORD, UWORD>> reports;
    reports.swap(PendingReports());
    return reports;
}

void cMixerProbeFixture::Send(UWORD method, const std::vector<UBYTE>& payload)
{
    const cProbeObject& from = mSender ? *mSender : *mProbe;
    Post(ProbedObject().GetHandle(), method, payload.data(), static_cast<int>(payload.size()), from.GetHandle());
    Pump();
}

void cMixerProbeFixture::ExpectStatusAnsweredOverAnotherConnection(const std::vector<UBYTE>& expected)
{
    constexpr UWORD cConnection = 7;
    constexpr UWORD cAsker = 0x1234;
    mProbe->ClearReceived();
    cInstalledRecordingNetwork network(cConnection + 1);
    Post(ProbedObject().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, cAsker, cConnection);
    Pump();
    // Stops here unless exactly one message went out, because the next line indexes it.
    ASSERT_EQ(network.mSent.size(), 1u);
    const cKVNetMessage& reply = network.mSent[0];
    EXPECT_EQ(reply.mConnectionId, cConnection);
    EXPECT_EQ(reply.mDestination, cAsker);
    EXPECT_EQ(reply.mSource, ProbedObject().GetHandle());
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(std::vector<UBYTE>(reply.Data(), reply.Data() + reply.mLength), expected);
    EXPECT_TRUE(mProbe->Received().empty());
}

std::vector<UBYTE> cMixerProbeFixture::Answer(UWORD method) const
{
    std::vector<UBYTE> bytes;
    for (const cKVNetMessage& message : mProbe->Received())
        if (message.mMethod == method)
            bytes.assign(message.Data(), message.Data() + message.mLength);
    return bytes;
}

void cMixerProbeFixture::ExpectSwitchByteChecked(UWORD method, UBYTE bad, const char* object, const char* what,
                                                 const std::function<bool()>& stored)
{
    SCOPED_TRACE(what);
    {
        // This capture ends with its block, so the check for no complaint covers the two good
        // bytes alone. The switch is left off, which means that the bad byte must be what turns it
        // on below.
        cTraceCapture trace;
        SendByte(method, 1);
        SendByte(method, 0);
        EXPECT_FALSE(stored());
        EXPECT_FALSE(trace.Contains("Bad conversion"));
    }
    cTraceCapture trace;
    SendByte(method, bad);
    EXPECT_TRUE(stored());
    char expected[160];
    // A bad byte of 2 is expected as "value 0x2", followed by the object's name in quotes and the
    // switch's name.
    std::snprintf(expected, sizeof(expected), "Bad conversion to boolean for UBYTE with value 0x%X (\"%s\" %s)",
                  unsigned(bad), object, what);
    EXPECT_TRUE(trace.Contains(expected)) << expected;
}
