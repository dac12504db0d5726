// Switches, LEDs and meters bound to remote parameters.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMeterNet.h"
#include "QtGUIComponents/KVNetDrivers/cHistogramDriverQObject.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <QEvent>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
class SwitchLed : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        mSwitchWidget.reset(new cSwitchWidget(nullptr));
        mSwitchWidget->resize(40, 20);
        mRemote.reset(new cProbeObject("Remote Mute", 2));
        mWrapper = new cSwitchControlDriverWrapper(mSwitchWidget.get(), "Mute 1");
    }
    void TearDown() override
    {
        mSwitchWidget.reset();
        mRemote.reset();
        DriversFixture::TearDown();
    }
    void SendState(UBYTE state)
    {
        Post(mWrapper->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &state, 1, mRemote->GetHandle());
        Pump();
    }
    std::unique_ptr<cSwitchWidget> mSwitchWidget;
    std::unique_ptr<cProbeObject> mRemote;
    cSwitchControlDriverWrapper* mWrapper = nullptr; // a child of the switch
};
} // namespace

TEST_F(SwitchLed, PressGoesOutOnceOnTheNextTick_RemoteStatesNeverEcho)
{
    EXPECT_EQ(mSwitchWidget->objectName(), QStringLiteral("Mute 1"));
    mRemote->SetOwnValue(0, 0);
    mWrapper->Link(ParameterLink::AtMethod("Remote Mute", 4096), 0, 1);
    Pump();
    Tick();
    mRemote->ClearReceived();

    QTest::mousePress(mSwitchWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(mSwitchWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(mRemote->Received().empty());
    Tick();
    Tick();
    ASSERT_EQ(mRemote->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 1);

    // A remote state shows at once and is not sent back.
    mRemote->ClearReceived();
    SendState(0);
    EXPECT_EQ(mSwitchWidget->mCurrentState, 0);
    Tick();
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());

    // SetSwitchValue: the same state sends nothing, a new one goes on the tick.
    mWrapper->GetDriver()->SetSwitchValue(0);
    Tick();
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());
    mWrapper->GetDriver()->SetSwitchValue(1);
    Tick();
    EXPECT_EQ(mRemote->ReceivedWith(4096).size(), 1u);

    // A state the switch does not take (2 of 2 states) shows as on and is
    // held: the display never sends a value of its own back.
    mRemote->ClearReceived();
    cTraceCapture trace;
    SendState(2);
    EXPECT_EQ(mSwitchWidget->mCurrentState, 1);
    Tick();
    Tick();
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());

    // A delta changes nothing.
    const UBYTE delta[] = {0, 1};
    Post(mWrapper->GetAudioObject()->GetHandle(), M_SWITCH_DELTA, delta, 2);
    Pump();
    EXPECT_EQ(mSwitchWidget->mCurrentState, 1);
}

// An idle switch is off the message pump's tick list: a press, a remote
// state and a value set by the program each put it back, and what it then
// reads goes out as it did while it was ticked on every tick.
TEST_F(SwitchLed, AnIdleSwitchRestsFromTheTicks_EveryKindOfChangeWakesIt)
{
    mRemote->SetOwnValue(0, 0);
    mWrapper->Link(ParameterLink::AtMethod("Remote Mute", 4096), 0, 1);
    Pump();
    cNetObject* object = mWrapper->GetAudioObject();
    ExpectRestsWhenIdle(object, "the link");
    mRemote->ClearReceived();

    QTest::mousePress(mSwitchWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(mSwitchWidget.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    Tick();
    ASSERT_EQ(mRemote->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 1);
    ExpectRestsWhenIdle(object, "a press");

    // A state the switch cannot show is held, never sent back, and it rests.
    mRemote->ClearReceived();
    SendState(2);
    ExpectRestsWhenIdle(object, "a remote state");
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());

    mWrapper->GetDriver()->SetSwitchValue(0);
    Tick();
    ASSERT_EQ(mRemote->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 0);
    ExpectRestsWhenIdle(object, "a set value");
}

TEST_F(SwitchLed, PressedComesBeforeStateChanged_AndOnlyPressedForTheSameState)
{
    std::vector<std::string> order;
    cSwitchWidgetDriver* driver = mWrapper->GetDriver();
    QObject listening;
    QObject::connect(driver, &cSwitchWidgetDriver::Pressed, &listening,
                     [&](UBYTE v) { order.push_back("Pressed " + std::to_string(v)); });
    QObject::connect(driver, &cSwitchWidgetDriver::StateChanged, &listening,
                     [&](UBYTE v) { order.push_back("StateChanged " + std::to_string(v)); });
    QSignalSpy wrapperPressed(mWrapper, &cSwitchControlDriverWrapper::Pressed);
    SendState(1);
    SendState(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Pressed 1", "StateChanged 1", "Pressed 1"}));
    DriversTest::Settle();
    EXPECT_EQ(wrapperPressed.count(), 2);
}

TEST_F(SwitchLed, ADeletedSwitchTakesItsDriverOnce_AndADriverWithoutControlKeepsItsOwnState)
{
    auto* doomed = new cSwitchWidget(nullptr);
    auto* wrapper = new cSwitchControlDriverWrapper(doomed, "Doomed switch");
    wrapper->setParent(nullptr);
    doomed->SignalDeletion();
    EXPECT_EQ(wrapper->GetAudioObject(), nullptr);
    EXPECT_FALSE(NameRegistered("Doomed switch"));
    delete doomed;                                                     // a second notice
    wrapper->Link(ParameterLink::AtMethod("Remote Mute", 4096), 0, 1); // ignored
    delete wrapper;

    cSyscallPollLocker lock;
    cSwitchWidgetDriver bare(static_cast<cSwitchControl*>(nullptr), "Bare switch");
    bare.SetSwitchValue(3);
    EXPECT_EQ(bare.ReadSwitch(), 3);
    bare.WriteSwitch(4);
    EXPECT_EQ(bare.ReadSwitch(), 4);
}

TEST_F(SwitchLed, AnLedShowsTheRemoteStatusAtOnceOnLink)
{
    cLEDWidget led(nullptr);
    cProbeObject status("Remote Status", 1);
    status.SetOwnValue(0, 1); // a word: the LED reads its first byte
    std::unique_ptr<cLEDWidgetDriver> driver;
    {
        cSyscallPollLocker lock;
        driver.reset(new cLEDWidgetDriver(&led, "Status LED"));
    }
    EXPECT_EQ(led.objectName(), QStringLiteral("Status LED"));
    driver->Link(ParameterLink::AtMethod("Remote Status", 4096), 0);
    Pump();
    EXPECT_FALSE(led.GetState()); // the probe's word 1 is bytes 0, 1
    const UBYTE on = 1;
    Post(driver->GetAudioObject()->GetHandle(), M_LED_VALUE, &on, 1);
    Pump();
    EXPECT_TRUE(led.GetState());

    cLEDWidget second(nullptr);
    std::unique_ptr<cLEDWidgetDriver> follower;
    {
        cSyscallPollLocker lock;
        follower.reset(new cLEDWidgetDriver(&second, "Follower LED"));
    }
    follower->Link(ParameterLink::AtMethod("Status LED", 4096), 0); // the LED object answers the sync with its byte
    Pump();
    EXPECT_TRUE(second.GetState());
    cSyscallPollLocker lock;
    driver.reset();
    follower.reset();
}

namespace
{
class Meters : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        mRepeater.reset(new cProbeObject("Metering Repeater", 8));
    }
    void TearDown() override
    {
        mRepeater.reset();
        DriversFixture::TearDown();
    }
    void Level(UWORD parameter, GAIN level)
    {
        mRepeater->SetOwnValue(parameter, UWORD(level));
        Pump();
    }
    std::unique_ptr<cProbeObject> mRepeater;
};
} // namespace

TEST_F(Meters, RelinkResetsTheBallistics_AndUnlinkShowsDisconnected)
{
    cMeterWidget meter(nullptr);
    auto* wrapper = new cMeterWidgetDriverWrapper(&meter, "Strip meter");
    EXPECT_EQ(meter.objectName(), QStringLiteral("Strip meter"));
    EXPECT_EQ(wrapper->objectName(), QStringLiteral("cMeterWidgetDriverWrapper:Strip meter"));

    cTraceCapture trace;
    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4096), 0);
    EXPECT_TRUE(trace.Contains("Don't attempt to Link() before Setup()"));
    EXPECT_FALSE(wrapper->IsLinked());

    meter.Init(-32767, 0, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 0);
    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4096), 0);
    Pump();
    Level(0, -3000);
    cMeterNet* object = wrapper->GetDisplayDriver()->GetMeterObject();
    EXPECT_EQ(object->GetDisplayedValue(), -3000); // the first value: unchanged
    Level(0, -6000);
    EXPECT_EQ(object->GetDisplayedValue(), -3384); // falls 1.5 dB per reading

    // Another source: only it feeds the meter, and its first value jumps.
    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4097), 0);
    Pump();
    Level(0, -100);
    EXPECT_EQ(object->GetDisplayedValue(), -3384);
    Level(1, -9000);
    EXPECT_EQ(object->GetDisplayedValue(), -9000);

    // The same steps again change nothing; others reset the ballistics.
    wrapper->SetAttackAndDecayStep(32767, -384);
    Level(1, -12000);
    EXPECT_EQ(object->GetDisplayedValue(), -9384);
    wrapper->SetAttackAndDecayStep(256, -64);
    Level(1, -20000);
    EXPECT_EQ(object->GetDisplayedValue(), -20000);
    EXPECT_EQ(object->GetDecayStep(), -64);

    wrapper->Unlink();
    Pump();
    EXPECT_FALSE(wrapper->IsLinked());
    Level(1, -1000);
    EXPECT_EQ(object->GetDisplayedValue(), -20000);
    wrapper->Unlink(); // nothing recorded: nothing to do
    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4097), 255);
    EXPECT_FALSE(wrapper->IsLinked());
}

TEST_F(Meters, APeakBelowTheValueReachesTheMeterAsTheValue)
{
    struct cSink : cMeterDriverBase
    {
        void NewMeterValueLog(GAIN level, GAIN peak) override { mShown = {level, peak}; }
        void SetName(const char*) override {}
        bool UseDisplayValueNoBallistics() override { return true; }
        std::pair<GAIN, GAIN> mShown;
    } sink;
    cSyscallPollLocker lock;
    cMeterWidgetDisplayDriver driver(&sink, "Peak sink", 32767, -32767, false, 0);
    const UBYTE valueAndPeak[] = {0xF0, 0x60, 0xE0, 0x00}; // -4000, peak -8192
    Post(driver.GetAudioObject()->GetHandle(), M_METER_VALUE_NO_BALLISTICS, valueAndPeak, 4);
    Pump();
    EXPECT_EQ(sink.mShown, (std::pair<GAIN, GAIN>{-4000, -4000}));
}

TEST_F(Meters, StereoKeepsOrDropsItsLinks)
{
    cStereoReadyMeterContainer container(nullptr);
    container.Init(-32767, 0);
    auto* wrapper = new cStereoReadyMeterDriverWrapper(&container, "Channel 1 ");
    EXPECT_FALSE(wrapper->IsStereo());
    EXPECT_STREQ(wrapper->GetLeftAudioObjectName(), "Channel 1 L-M Ch");
    // The right meter's driver comes with the right meter, at the first stereo.
    EXPECT_FALSE(NameRegistered("Channel 1 R Ch"));
    EXPECT_EQ(wrapper->GetRightDriver(), nullptr);

    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4096), {}, 0,
                  false); // no right address: the left meter only
    Pump();
    EXPECT_TRUE(wrapper->IsLeftLinked());
    EXPECT_FALSE(wrapper->IsRightLinked());

    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4096),
                  ParameterLink::AtMethod("Metering Repeater", 4097), 0, true);
    Pump();
    wrapper->SetStereo(true); // keep links: the right one is made now, with the right meter
    Pump();
    EXPECT_TRUE(container.mStereo);
    EXPECT_TRUE(NameRegistered("Channel 1 R Ch"));
    EXPECT_TRUE(wrapper->IsLeftLinked());
    EXPECT_TRUE(wrapper->IsRightLinked());
    // The container's meters take values without ballistics (4097).
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(4097), 1);
    EXPECT_EQ(mRepeater->GetNumberOfInformListItems(4096), 1);

    // Through the metering utility's interface.
    iStereoReadyMeterDriverWrapper& linkable = *wrapper;
    linkable.Link(ParameterLink::AtMethod("Metering Repeater", 4096),
                  ParameterLink::AtMethod("Metering Repeater", 4097), 0, false);
    Pump();
    wrapper->SetStereo(false);
    EXPECT_FALSE(wrapper->IsLeftLinked());
    EXPECT_FALSE(wrapper->IsRightLinked());
    EXPECT_FALSE(container.mStereo);

    container.SignalDeletion();
    EXPECT_FALSE(NameRegistered("Channel 1 L-M Ch"));
    EXPECT_FALSE(NameRegistered("Channel 1 R Ch"));
    wrapper->Link(ParameterLink::AtMethod("Metering Repeater", 4096),
                  ParameterLink::AtMethod("Metering Repeater", 4097), 0, false); // nothing left to link
}

TEST_F(Meters, AHistogramKeepsTheLast500Values_AndFollowsItsBypass)
{
    cProbeObject bypass("Compressor In", 1);
    bypass.SetOwnValue(0, 0x0100); // the on byte first
    cHistogramDriverQObject histogram(nullptr, "Comp 1 history", 500);
    QSignalSpy enabled(&histogram, &cHistogramDriverQObject::EnabledChanged);
    QSignalSpy cached(&histogram, &cHistogramDriverQObject::CacheUpdated);
    // A histogram widget reads the driver's history and follows its signals.
    cHistogramWidget widget(nullptr);
    widget.resize(100, 30);
    widget.Init(-6400, 0, 500);
    widget.SetHistory(histogram.GetHistory());
    QObject::connect(&histogram, &cHistogramDriverQObject::CacheUpdated, &widget, &cHistogramWidget::CacheUpdated);
    QObject::connect(&histogram, &cHistogramDriverQObject::EnabledChanged, &widget, &cHistogramWidget::EnabledChanged);
    histogram.LinkBypassParameter("Compressor In", 4096, 0);
    histogram.LinkMeteringParameter("Metering Repeater", 4098, 0);
    Pump();
    EXPECT_TRUE(histogram.IsEnabled()); // the sync delivered the state at once
    EXPECT_EQ(enabled.count(), 1);
    const UBYTE on = 1;
    Post(histogram.GetDisplayDriver()->GetAudioObject()->GetHandle(), M_METER_DISPLAY_STATE_TOGGLE, &on, 1);
    Pump();
    EXPECT_EQ(enabled.count(), 1); // no change: no signal

    for (int i = 0; i < 600; ++i)
        Level(2, GAIN(-i));
    DriversTest::Settle();
    EXPECT_EQ(cached.count(), 600);
    const circular_buffer<GAIN>& history = *histogram.GetHistory();
    ASSERT_EQ(history.size(), 500u);
    EXPECT_EQ(history.front(), -100);
    EXPECT_EQ(history.back(), -599);
    histogram.Reset();
    for (size_t k = 0; k < history.size(); ++k)
        ASSERT_EQ(history[k], GAIN_OFF) << k;
}

namespace
{
// Counts the queued calls the histogram drivers are given.
class cQueuedCalls : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && qobject_cast<cHistogramDriverQObject*>(watched))
            ++mCount;
        return false;
    }
    int mCount = 0;
};

// Histories named "Comp 1 history" on, each counting the values it took.
struct sHistories
{
    explicit sHistories(int count)
        : mTaken(std::size_t(count), 0)
    {
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "Comp " + std::to_string(i + 1) + " history";
            mDrivers.emplace_back(new cHistogramDriverQObject(nullptr, name.c_str(), 500));
            int& taken = mTaken[std::size_t(i)];
            QObject::connect(mDrivers.back().get(), &cHistogramDriverQObject::CacheUpdated, [&taken] { ++taken; });
        }
    }
    std::vector<std::unique_ptr<cHistogramDriverQObject>> mDrivers;
    std::vector<int> mTaken;
};
} // namespace

// The program's hundreds of histories fill on every meter tick: the values
// the message-pump thread hands them meanwhile reach the GUI thread in one
// queued call, each history in order; a driver that goes with values not
// taken (the one whose call carries them, or one a listener deletes while
// they are taken) leaves the others theirs.
TEST_F(Meters, HistogramsTakeWhatTheyReceivedInOneCall_InOrder_WhicheverOfThemGoes)
{
    constexpr int cDrivers = 300;
    sHistories histories(cDrivers);
    std::vector<std::unique_ptr<cHistogramDriverQObject>>& drivers = histories.mDrivers;
    const std::vector<int>& cached = histories.mTaken;
    // Values arrive from the pump thread: two a driver, as two ticks.
    const auto tick = [&drivers](int step) {
        std::thread pump([&drivers, step] {
            for (int i = 0; i < cDrivers; ++i)
                drivers[std::size_t(i)]->NewMeterValueLog(GAIN(-100 * step - i), 0);
        });
        pump.join();
    };
    cQueuedCalls calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    tick(1);
    tick(2);
    // The carrier of the call goes first; the tenth deletes the twentieth
    // when it takes its first value.
    drivers[0].reset();
    QObject::connect(drivers[9].get(), &cHistogramDriverQObject::CacheUpdated, [&drivers] { drivers[19].reset(); });
    EXPECT_TRUE(WaitUntil([&cached] { return cached[cDrivers - 1] == 2; }));
    DriversTest::Settle();
    QCoreApplication::instance()->removeEventFilter(&calls);

    EXPECT_EQ(calls.mCount, 1);
    for (int i = 0; i < cDrivers; ++i)
    {
        if (!drivers[std::size_t(i)])
        {
            EXPECT_TRUE(i == 0 || i == 19) << i;
            EXPECT_EQ(cached[std::size_t(i)], 0) << i;
            continue;
        }
        const circular_buffer<GAIN>& history = *drivers[std::size_t(i)]->GetHistory();
        ASSERT_EQ(history.size(), 2u) << i;
        EXPECT_EQ(history[0], GAIN(-100 - i)) << i;
        EXPECT_EQ(history[1], GAIN(-200 - i)) << i;
        EXPECT_EQ(cached[std::size_t(i)], 2) << i;
    }
}

namespace
{
// Lets the GUI thread take its queued calls when the pump delivers to it,
// as it does while the pump goes on with a tick's pages.
class cCallTaker : public cNetObject
{
public:
    cCallTaker()
        : cNetObject("Call taker", 1, false, false)
    {
    }
    ~cCallTaker() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage&) override { QCoreApplication::sendPostedEvents(); }
};
} // namespace

// The values of a tick's pages reach the histories as the pump delivers
// them, a few at a time between its other messages, while the GUI thread
// takes its calls meanwhile: still one queued call a batch of messages the
// pump delivers, each history in order.
TEST_F(Meters, HistogramsTakeAPolledBatchOfValuesInOneCall_InOrder)
{
    constexpr int cDrivers = 4;
    sHistories histories(cDrivers);
    const std::vector<std::unique_ptr<cHistogramDriverQObject>>& drivers = histories.mDrivers;
    const std::vector<int>& cached = histories.mTaken;
    for (int i = 0; i < cDrivers; ++i)
        drivers[std::size_t(i)]->LinkMeteringParameter("Metering Repeater", UWORD(4096 + i), 0);
    Pump();
    DriversTest::Settle();

    cCallTaker taker;
    cQueuedCalls calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    for (int tick = 1; tick <= 2; ++tick)
    {
        for (int i = 0; i < cDrivers; ++i)
        {
            mRepeater->SetOwnValue(UWORD(i), UWORD(GAIN(-100 * tick - i)));
            Post(taker.GetHandle(), 4096);
        }
        Pump();
        EXPECT_EQ(calls.mCount, tick - 1) << "queued by the end of tick " << tick << "'s batch: none taken meanwhile";
        DriversTest::Settle();
        EXPECT_EQ(calls.mCount, tick) << "tick " << tick;
    }
    QCoreApplication::instance()->removeEventFilter(&calls);

    for (int i = 0; i < cDrivers; ++i)
    {
        const circular_buffer<GAIN>& history = *drivers[std::size_t(i)]->GetHistory();
        ASSERT_EQ(history.size(), 2u) << i;
        EXPECT_EQ(history[0], GAIN(-100 - i)) << i;
        EXPECT_EQ(history[1], GAIN(-200 - i)) << i;
        EXPECT_EQ(cached[std::size_t(i)], 2) << i;
    }
}
