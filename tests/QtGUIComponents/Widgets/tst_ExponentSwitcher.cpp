/*
 * Checks that a byte posted to a switcher's handle changes the dB text an interpreter makes for a
 * pad. The fixture builds both, collects the emitted texts in mTexts and clears them after
 * construction, so a test sees only what its own messages cause. Send posts the payload and
 * returns once the router is pumped and the widgets have settled.
 */
#include "QtGUIComponents/Widgets/Values/cKVCCExponentSwitcher.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ExponentSwitcherTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mInterpreter = new cKVCCValueInterpreterQObject(32768 - 2560, &mFormat, nullptr);
        QObject::connect(mInterpreter, &cValueInterpreterQObject::ValueTextChanged,
                         [this](QString text) { mTexts.push_back(text.toStdString()); });
        // By the expected texts 256 steps make 1 dB: 2560 below 32768 reads -10.0 in state 0, and
        // the -5120.0 of state 1 lowers that by 20 to -30.0.
        mSwitcher = new cKVCCExponentSwitcher("Test Pad Exponent Switcher", mInterpreter, 0.0, -5120.0, nullptr);
        WidgetTest::Settle();
        mTexts.clear();
    }
    void TearDown() override
    {
        // The switcher was given the interpreter's pointer, so it goes first, and both go before
        // the router.
        delete mSwitcher;
        delete mInterpreter;
        cRouterFixture::TearDown();
    }
    void Send(const std::vector<unsigned char>& payload)
    {
        Post(mSwitcher->GetHandle(), 4096, payload.data(), static_cast<int>(payload.size()));
        Pump();
        WidgetTest::Settle();
    }

    const cKVCCFormat mFormat{cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false};
    cKVCCValueInterpreterQObject* mInterpreter = nullptr;
    cKVCCExponentSwitcher* mSwitcher = nullptr;
    std::vector<std::string> mTexts;
};

TEST_F(ExponentSwitcherTest, SwitchesThePadExponentOnce)
{
    Send({1});
    // A repeated state gives no second text.
    Send({1});
    EXPECT_EQ(mTexts, (std::vector<std::string>{"-30.0"}));
    Send({2}); // stored, nothing new on screen
    EXPECT_EQ(mSwitcher->GetState(), 2);
    EXPECT_EQ(mTexts.size(), 1u);
    Send({0});
    EXPECT_EQ(mTexts, (std::vector<std::string>{"-30.0", "-10.0"}));
}

TEST_F(ExponentSwitcherTest, ShortMessageIsRefusedAndTraced)
{
    Send({1});
    cTraceCapture trace;
    // An empty payload has no state byte, so the 1 stored before must stay.
    Send({});
    EXPECT_EQ(mSwitcher->GetState(), 1);
    EXPECT_TRUE(trace.Contains("Exponent switch state"));
}

TEST_F(ExponentSwitcherTest, LinksOneWayWithSync)
{
    cLinkCommandRecorder recorder;
    mSwitcher->Link(ParameterLink::AtMethod("West Preamp Pad", 0x1003), 0);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_EQ(recorder.Lines()[0],
              "West Preamp Pad 0x1003 -> Test Pad Exponent Switcher 0x1000 sync 1 remove 0 bidirectional 0");
}
} // namespace
