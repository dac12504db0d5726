// The strip screen and brightness objects: each message becomes the driver
// calls it carries, in order; short records are dropped, unterminated texts
// end at the payload, other methods are the base object's.

#include "IPController/Common/cIPCtlrBrightnessDriverBase.h"
#include "IPController/Common/cLCDScreenDriverBase.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace IPCtlrLCDScreenProtocol;

namespace
{
// Stands in for a real strip screen: each setter the net object calls is written to mCalls as one
// line of text, so a test can compare both the values and their order.
class cRecordingScreenDriver : public cLCDScreenDriverBase
{
public:
    explicit cRecordingScreenDriver(const char* name)
        : cLCDScreenDriverBase(name, true)
    {
    }
    // Destroys the net object while this class's overrides are still in place; once this
    // destructor has finished, virtual calls no longer reach them.
    ~cRecordingScreenDriver() override { DestroyAudioObject(); }
    // Lets a test ask for a second net object on a driver that may already have one; the result
    // tells whether it was made.
    bool Rename(const char* name) { return CreateNetObject(name); }

    void SetBorderColour(eIPCtlrLCDBacklightColours c) override { Call("Border", c); }
    void SetMixSendColour(eIPCtlrLCDBacklightColours c) override { Call("MixSend", c); }
    void SetNorthWidgetType(eLCDNorthWidgetType t) override { Call("NorthType", t); }
    // The off image is logged as the value and the on image as the extra text, so off 1 and on 2
    // read "NorthImages 1 2".
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        Call("NorthImages", off, std::to_string(on));
    }
    void SetNorthButtonText(const char* text) override { Text("NorthButtonText", text); }
    void SetNorthButtonWidgetState(bool on) override { Call("NorthState", on); }
    void SetNorthTextWidgetText(const char* text) override { Text("NorthText", text); }
    void SetMidAreaText1(const char* text) override { Text("Mid1", text); }
    void SetMidAreaText2(const char* text) override { Text("Mid2", text); }
    void SetEastWidgetType(eLCDEastWidgetType t) override { Call("EastType", t); }
    void SetEastFaderWidgetValue(UBYTE v) override { Call("EastFader", v); }
    void SetEastMeterWidgetValue(UBYTE v) override { Call("EastMeter", v); }
    void SetSouthWidgetType(eLCDSouthWidgetType t) override { Call("SouthType", t); }
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        Call("SouthImages", off, std::to_string(on));
    }
    void SetSouthButtonText(const char* text) override { Text("SouthButtonText", text); }
    void SetSouthButtonWidgetState(bool on) override { Call("SouthState", on); }
    void SetSouthGainWidgetValue(UBYTE v) override { Call("SouthGain", v); }
    // The parameter is signed, so a payload byte of 0x80 is logged as -128 and 0x7F as 127.
    void SetSouthPanWidgetValue(SBYTE v) override { Call("SouthPan", v); }
    void SetSouthTextWidgetText(const char* text) override { Text("SouthText", text); }

    std::vector<std::string> mCalls;

private:
    // Enums, bytes and bools all convert to int here, so a state of true is logged as 1.
    void Call(const char* what, int value, const std::string& more = std::string())
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(value) + (more.empty() ? "" : " " + more));
    }
    // The quotes keep an empty text visible, as in "Mid2 ''". The text must be non-null and
    // zero-terminated, since it is appended as a C string.
    void Text(const char* what, const char* text) { mCalls.push_back(std::string(what) + " '" + text + "'"); }
};

// Keeps each brightness value it is given, in order, so a dropped message shows up as a missing
// entry.
class cRecordingBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    explicit cRecordingBrightnessDriver(const char* name)
        : cIPCtlrBrightnessDriverBase(name, true)
    {
    }
    ~cRecordingBrightnessDriver() override { DestroyAudioObject(); }
    void SetBrightnessValue(UWORD pwm) override { mValues.push_back(pwm); }
    std::vector<int> mValues;
};

// Builds a payload of leading bytes, text and, unless told otherwise, a closing zero: {1, 1, 2, 1}
// with "Mute" gives 4 + 4 + 1 = 9 bytes. The head is taken by value, so the caller's bytes stay as
// they were.
std::vector<UBYTE> WithText(std::vector<UBYTE> head, const std::string& text, bool terminated = true)
{
    head.insert(head.end(), text.begin(), text.end());
    if (terminated)
        head.push_back(0);
    return head;
}

struct sCase
{
    const char* mWhat;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    std::vector<std::string> mCalls;
};
} // namespace

class LCDScreenObjects : public cRouterFixture
{
protected:
    // The driver is made after the router fixture is set up and, in TearDown, destroyed before it
    // goes, so its net object lives within the fixture's lifetime.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mScreenDriver = std::make_unique<cRecordingScreenDriver>("IP Controller LCD Screen 01");
    }
    void TearDown() override
    {
        mScreenDriver.reset();
        cRouterFixture::TearDown();
    }

    // Posts one message to the screen's net object, pumps it through and returns the calls it
    // caused. The log is cleared first, so calls from an earlier delivery do not count. An empty
    // payload is posted with length 0, and its data pointer may be null.
    std::vector<std::string> Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        mScreenDriver->mCalls.clear();
        Post(mScreenDriver->GetAudioObject()->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
        return mScreenDriver->mCalls;
    }

    std::unique_ptr<cRecordingScreenDriver> mScreenDriver;
};

// A button record holds the type in byte 0, the off and on images in bytes 1 and 2, the state in
// byte 3 and the text from byte 4. A text record has its text straight after the type. For types 2
// and 3 of the south widget the type byte is the whole record.
TEST_F(LCDScreenObjects, EachMessageBecomesItsDriverCallsInOrder)
{
    // Methods as the screen protocol numbers them: parameter n is 4096 + n.
    const sCase cases[] = {
        {"border", 4096, {3}, {"Border 3"}},
        {"mix send", 4097, {7}, {"MixSend 7"}},
        {"north text from byte 1", 4098, WithText({0}, "Ch 1"), {"NorthType 0", "NorthText 'Ch 1'"}},
        {"north button: images, state, then text from byte 4",
         4098,
         WithText({1, 1, 2, 1}, "Mute"),
         {"NorthType 1", "NorthImages 1 2", "NorthState 1", "NorthButtonText 'Mute'"}},
        {"north state", 4099, {0}, {"NorthState 0"}},
        {"a state of 2 is on", 4106, {2}, {"SouthState 1"}},
        {"mid 1", 4100, WithText({}, "Vocals"), {"Mid1 'Vocals'"}},
        {"mid 2", 4101, WithText({}, "-10.0"), {"Mid2 '-10.0'"}},
        {"east type", 4102, {3}, {"EastType 3"}},
        {"east fader full", 4103, {0xFF}, {"EastFader 255"}},
        {"east meter", 4104, {128}, {"EastMeter 128"}},
        {"south gain full", 4107, {0xFF}, {"SouthGain 255"}},
        {"pan hard left", 4108, {0x80}, {"SouthPan -128"}},
        {"pan hard right", 4108, {0x7F}, {"SouthPan 127"}},
        {"south pan bar is one byte", 4105, {3}, {"SouthType 3"}},
        {"south gain bar", 4105, {2}, {"SouthType 2"}},
        {"south text", 4105, WithText({0}, "Aux 3"), {"SouthType 0", "SouthText 'Aux 3'"}},
        {"south button",
         4105,
         WithText({1, 0, 4, 0}, "PAFL"),
         {"SouthType 1", "SouthImages 0 4", "SouthState 0", "SouthButtonText 'PAFL'"}},
        {"unterminated text ends at the payload", 4100, WithText({}, "Drums", false), {"Mid1 'Drums'"}},
        {"unterminated button text",
         4098,
         WithText({1, 0, 1, 1}, "Sel", false),
         {"NorthType 1", "NorthImages 0 1", "NorthState 1", "NorthButtonText 'Sel'"}},
        {"empty mid text", 4101, {}, {"Mid2 ''"}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Deliver(c.mMethod, c.mPayload), c.mCalls) << c.mWhat;
}

// The type still reaches the driver and a trace is left, but the "x" after it is not passed on, as
// its layout is unknown.
TEST_F(LCDScreenObjects, UnknownWidgetTypesPassOnlyTheType)
{
    cTraceCapture trace;
    EXPECT_EQ(Deliver(M_NORTH_WIDGET, WithText({4}, "x")), std::vector<std::string>{"NorthType 4"});
    EXPECT_TRUE(trace.Contains("Unknown North widget type"));
    EXPECT_EQ(Deliver(M_SOUTH_WIDGET, WithText({9}, "x")), std::vector<std::string>{"SouthType 9"});
    EXPECT_TRUE(trace.Contains("Unknown South widget type"));
}

// Even a missing single byte drops the message. An empty mid text is different: it has no required
// bytes and arrives as ''.
TEST_F(LCDScreenObjects, ShortRecordsAreDroppedWithATrace)
{
    cTraceCapture trace;
    EXPECT_TRUE(Deliver(M_BORDER_COLOUR, {}).empty());
    EXPECT_TRUE(Deliver(M_SOUTH_PAN, {}).empty());
    EXPECT_TRUE(Deliver(M_SOUTH_WIDGET, {}).empty());
    // A button record without its state byte: not even the type is passed.
    EXPECT_TRUE(Deliver(M_NORTH_WIDGET, {1, 1, 2}).empty());
    // The type byte says button, but the images and state that must follow are absent.
    EXPECT_TRUE(Deliver(M_SOUTH_WIDGET, {1}).empty());
    // One trace for each of the five deliveries above; more are tolerated.
    EXPECT_GE(trace.CountPrinted("shorter than"), 5);
}

TEST_F(LCDScreenObjects, OtherMethodsAreTheBaseObjects)
{
    // 4109 is one past south pan at 4108, so no setter is called.
    EXPECT_TRUE(Deliver(4109, {1}).empty());
    EXPECT_TRUE(Deliver(NON_PARAMETER_BASE, {1}).empty());
}

TEST_F(LCDScreenObjects, ASecondNameIsRefused_TheFirstObjectStays)
{
    cTraceCapture trace;
    // Kept for comparing identity: the refused second name must leave this very object in place,
    // not an equal one.
    cNetObject* first = mScreenDriver->GetAudioObject();
    EXPECT_FALSE(mScreenDriver->Rename("Another Screen"));
    EXPECT_TRUE(trace.Contains("Driver already has a net object"));
    EXPECT_EQ(mScreenDriver->GetAudioObject(), first);
    EXPECT_STREQ(first->GetName(), "IP Controller LCD Screen 01");

    // A null name makes no net object at all, and the destructor still has to cope with having
    // none.
    cRecordingScreenDriver unnamed(nullptr);
    EXPECT_EQ(unnamed.GetAudioObject(), nullptr);
}

TEST_F(LCDScreenObjects, BrightnessIsABigEndianWord_ShortOrOtherMessagesChangeNothing)
{
    cTraceCapture trace;
    cRecordingBrightnessDriver brightness("IP Controller Brightness Object");
    const UWORD handle = brightness.GetAudioObject()->GetHandle();
    // The same two byte values in both orders: high byte first, 0x04 0x00 is 1024 and 0x00 0x04 is
    // 4. Read the other way round, the results would swap.
    const UBYTE brightest[] = {0x04, 0x00};
    const UBYTE four[] = {0x00, 0x04};
    Post(handle, 4096, brightest, 2);
    Post(handle, 4096, four, 2);
    // Same bytes with a length of 1, so the record is short and dropped; the next post has enough
    // bytes but a method the object does not handle.
    Post(handle, 4096, brightest, 1);
    Post(handle, 4097, brightest, 2);
    // The posts are handled here, so the values can be checked only after this call.
    Pump();
    EXPECT_EQ(brightness.mValues, (std::vector<int>{1024, 4}));
    EXPECT_TRUE(trace.Contains("shorter than"));
}
