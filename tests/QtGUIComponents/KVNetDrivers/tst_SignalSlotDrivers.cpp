// QML items bound to remote parameters through the signal/slot drivers,
// built and written from QML with no window; remote parameters are probes.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cTraceCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace
{
const char* const cDriversQml = R"(
import QtQml 2.0
import KVDrivers 1.0
QtObject {
    property QtObject button: QtSignalSlotSwitchDriver { netObjectName: "QML Button" }
    property QtObject fader: QtSignalSlotContinuousControllerDriver { netObjectName: "QML Fader" }
    property QtObject meter: QtSignalSlotMeterDriver { netObjectName: "QML Meter" }
}
)";

class QmlSignalSlotDrivers : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
        mEngine.reset(new QQmlEngine);
        QQmlComponent component(mEngine.get());
        component.setData(cDriversQml, QUrl());
        mRoot.reset(component.create());
        ASSERT_TRUE(mRoot) << component.errorString().toStdString();
        mButton = Child<cQtSignalSlotSwitchDriver>("button");
        mFader = Child<cQtSignalSlotContinuousControllerDriver>("fader");
        mMeter = Child<cQtSignalSlotMeterDriver>("meter");
        mRemote.reset(new cProbeObject("Remote", 4));
    }
    void TearDown() override
    {
        mRoot.reset();
        mEngine.reset();
        mRemote.reset();
        DriversFixture::TearDown();
    }
    template<typename T>
    T* Child(const char* property)
    {
        return qobject_cast<T*>(mRoot->property(property).value<QObject*>());
    }
    // Runs a line of QML script against the root object.
    QVariant Qml(const QString& script)
    {
        QQmlExpression expression(mEngine->rootContext(), mRoot.get(), script);
        const QVariant result = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        return result;
    }

    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QObject> mRoot;
    std::unique_ptr<cProbeObject> mRemote;
    cQtSignalSlotSwitchDriver* mButton = nullptr;
    cQtSignalSlotContinuousControllerDriver* mFader = nullptr;
    cQtSignalSlotMeterDriver* mMeter = nullptr;
};
} // namespace

TEST_F(QmlSignalSlotDrivers, SwitchFromQmlGoesOutOnceOnTheNextTick_RemoteChangesSignalEveryWay)
{
    ASSERT_TRUE(mButton);
    EXPECT_TRUE(NameRegistered("QML Button"));
    mButton->Link(ParameterLink::AtMethod("Remote", 4096), 0, 1);
    Pump();
    Tick(); // the first tick only samples
    mRemote->ClearReceived();

    Qml("button.value = true");
    EXPECT_TRUE(mRemote->Received().empty());
    Tick();
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096), std::vector<int>{1});

    QSignalSpy asInt(mButton, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged));
    QSignalSpy asBool(mButton, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged));
    QSignalSpy property(mButton, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy integer(mButton, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    mRemote->ClearReceived();
    const UBYTE state = 3;
    Post(mButton->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &state, 1, mRemote->GetHandle());
    Deliver();
    EXPECT_EQ(asInt.count(), 1);
    EXPECT_EQ(asBool.count(), 1);
    EXPECT_EQ(property.count(), 1);
    EXPECT_EQ(integer.count(), 1);
    EXPECT_EQ(asInt.at(0).at(0).toInt(), 3);
    EXPECT_TRUE(asBool.at(0).at(0).toBool());
    EXPECT_EQ(Qml("button.integerValue").toInt(), 3);
    EXPECT_TRUE(Qml("button.value").toBool()); // above 1 reads as true
    Tick();
    EXPECT_TRUE(Values(*mRemote, 4096).empty()); // no echo
}

// A key pressed and released between two ticks (a touchpad tap) is back at
// the value the last tick read: both changes still go out, one a tick.
TEST_F(QmlSignalSlotDrivers, ChangesBetweenTwoTicksAllGoOut_EvenWhenTheValueIsBackWhereItWas)
{
    ASSERT_TRUE(mButton);
    mButton->Link(ParameterLink::AtMethod("Remote", 4096), 0, 1);
    Pump();
    Tick(); // the first tick only samples
    struct sCase
    {
        const char* mName;
        std::vector<int> mBetweenTicks;
        std::vector<int> mSent;
    };
    const sCase cases[] = {
        // 1 is the other value, 0 the value the case starts from.
        {"tap", {1, 0}, {1, 0}},
        {"press", {1}, {1}},
        {"held key released and pressed again", {1, 0}, {1, 0}},
        // Taps made while the GUI thread was held arrive in one pass: each
        // still counts.
        {"two taps in one tick", {1, 0, 1, 0}, {1, 0, 1, 0}},
        {"three taps in one tick", {1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 0}},
        {"a tap, then a press held", {1, 0, 1}, {1, 0, 1}},
        {"nothing", {}, {}},
    };
    for (const sCase& c : cases)
    {
        // Start from the value the last case left, as the network last read it.
        Tick();
        Tick();
        const int start = mButton->GetIntegerValue();
        mRemote->ClearReceived();
        for (int value : c.mBetweenTicks)
            mButton->SetValue(value == 1 ? 1 - start : start);
        for (int tick = 0; tick < 8; ++tick)
            Tick();
        std::vector<int> expected;
        for (int value : c.mSent)
            expected.push_back(value == 1 ? 1 - start : start);
        EXPECT_EQ(Values(*mRemote, 4096), expected) << c.mName << " from " << start;
    }

    // A tap while the network sets the value the tap ends on still goes out.
    Tick();
    mButton->SetValue(0);
    Tick();
    mRemote->ClearReceived();
    mButton->SetValue(1);
    mButton->SetValue(0);
    const UBYTE off = 0;
    Post(mButton->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &off, 1, mRemote->GetHandle());
    Deliver();
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_EQ(Values(*mRemote, 4096), (std::vector<int>{1, 0}));
}

// Keys pressed between two ticks go out in the order they were pressed, not
// in the order the tick reads their objects (the order they were made).
TEST_F(QmlSignalSlotDrivers, KeysPressedBetweenTwoTicksGoOutInTheOrderPressed)
{
    ASSERT_TRUE(mButton);
    cQtSignalSlotSwitchDriver second("Second Button");
    cQtSignalSlotSwitchDriver third("Third Button");
    // Not read by the tick: its changes hold no other key's back.
    cQtSignalSlotSwitchDriver unticked("Unticked Button", 50, false);
    cQtSignalSlotSwitchDriver* const keys[] = {mButton, &second, &third};
    for (UWORD key = 0; key < 3; ++key)
        keys[key]->Link(ParameterLink::AtMethod("Remote", UWORD(4096 + key)), 0, 1);
    Pump();
    Tick(); // the first tick only samples
    // The keys heard, as "key:value", in the order they arrived.
    const auto heard = [&] {
        std::vector<std::string> order;
        for (const cKVNetMessage& message : mRemote->Received())
            if (message.mMethod >= 4096 && message.mMethod < 4099)
                order.push_back(std::to_string(message.mMethod - 4096) + ":" +
                                std::to_string(message.GetDataBufferUBYTE(0)));
        return order;
    };
    struct sCase
    {
        const char* mName;
        // key:value set between two ticks, in this order.
        std::vector<std::pair<int, int>> mSet;
        std::vector<std::string> mHeard;
    };
    const sCase cases[] = {
        {"the last made first", {{2, 1}, {0, 1}}, {"2:1", "0:1"}},
        {"made order", {{0, 0}, {2, 0}}, {"0:0", "2:0"}},
        {"three backwards", {{2, 1}, {1, 1}, {0, 1}}, {"2:1", "1:1", "0:1"}},
        {"a tap, then another key's", {{1, 0}, {1, 1}, {0, 0}}, {"1:0", "1:1", "0:0"}},
        {"taps of two keys in turn", {{2, 0}, {0, 1}, {2, 1}, {0, 0}}, {"2:0", "0:1", "2:1", "0:0"}},
    };
    for (const sCase& c : cases)
    {
        Tick();
        mRemote->ClearReceived();
        unticked.SetValue(1 - unticked.GetIntegerValue());
        for (const auto& [key, value] : c.mSet)
            keys[key]->SetValue(value);
        for (int tick = 0; tick < 12; ++tick)
            Tick();
        EXPECT_EQ(heard(), c.mHeard) << c.mName;
    }

    // A key whose object is gone holds no other key's change back.
    Tick();
    mRemote->ClearReceived();
    third.SetValue(0);
    third.DestroyDriver();
    mButton->SetValue(1);
    Tick();
    EXPECT_EQ(heard(), (std::vector<std::string>{"0:1"}));
}

// Both value properties read the one value: every change tells both, once
// each, whichever side makes it, and a value that stays tells neither.
TEST_F(QmlSignalSlotDrivers, SwitchValuePropertiesChangeTogether_FromEverySide)
{
    ASSERT_TRUE(mButton);
    QSignalSpy property(mButton, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy integer(mButton, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    const auto fromNetwork = [this](UBYTE value) {
        Post(mButton->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &value, 1, mRemote->GetHandle());
        Deliver();
    };
    const struct
    {
        const char* mName;
        std::function<void()> mChange;
        int mTold;
        int mValue;
    } cases[] = {
        {"an integer", [&] { mButton->SetValue(1); }, 1, 1},
        {"the same integer", [&] { mButton->SetValue(1); }, 0, 1},
        {"off", [&] { mButton->setValue(false); }, 1, 0},
        {"from QML", [&] { Qml("button.integerValue = 2"); }, 1, 2},
        {"from the network", [&] { fromNetwork(0); }, 1, 0},
        {"the same from the network", [&] { fromNetwork(0); }, 0, 0},
        {"on from the network", [&] { fromNetwork(1); }, 1, 1},
    };
    for (const auto& c : cases)
    {
        property.clear();
        integer.clear();
        c.mChange();
        EXPECT_EQ(property.count(), c.mTold) << c.mName;
        EXPECT_EQ(integer.count(), c.mTold) << c.mName;
        EXPECT_EQ(Qml("button.integerValue").toInt(), c.mValue) << c.mName;
    }
}

TEST_F(QmlSignalSlotDrivers, FaderPositionsRangesAndReads)
{
    ASSERT_TRUE(mFader);
    mFader->Link(ParameterLink::AtMethod("Remote", 4096), 0, true);
    Pump();
    Tick();
    mRemote->ClearReceived();

    Qml("fader.setValue(0.5)");
    EXPECT_EQ(mFader->GetNetworkValue(), 32768);
    EXPECT_NEAR(Qml("fader.value").toDouble(), 0.50001, 1e-5);
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096), std::vector<int>{32768});

    // Level type: position 0 is off, which travels as 0 rather than the lower bound.
    mFader->setRange(1280, 15360, true);
    mFader->SetValue(0.0f);
    EXPECT_EQ(mFader->GetNetworkValue(), 0);
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096).back(), 0);

    // A range from QML: the signal, the property, and the stored value stays.
    QSignalSpy range(mFader, &cQtSignalSlotContinuousControllerDriver::rangeChanged);
    mFader->SetNetworkValue(20000);
    Qml("fader.setRange(1280, 15360, false)");
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(Qml("fader.range").toInt(), 14080);
    EXPECT_EQ(Qml("fader.network_value").toInt(), 20000);

    // The read signal once every 50 ticks.
    QSignalSpy reads(mFader, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead);
    for (int i = 0; i < 100; ++i)
        Tick();
    EXPECT_EQ(reads.count(), 2);
}

TEST_F(QmlSignalSlotDrivers, AFaderSetFromQmlWhileARemoteValueIsWritten_GoesOutOnTheNextTick)
{
    ASSERT_TRUE(mFader);
    mFader->Link(ParameterLink::AtMethod("Remote", 4096), 0, true);
    Pump();
    Tick();
    mRemote->ClearReceived();

    // QML sets the fader (as the GUI thread may while the pump writes) just
    // after the remote's 4096 is stored and before it is read back.
    float fromQml = 0.75f;
    QObject::connect(
        mFader, qOverload<int>(&cQtSignalSlotContinuousControllerDriver::ValueChanged), mFader,
        [&](int) {
            if (fromQml >= 0.0f)
                mFader->SetValue(std::exchange(fromQml, -1.0f));
        },
        Qt::DirectConnection);
    const UWORD fader = gRegistryRouter->LookupHandle("QML Fader");
    const UBYTE remoteValue[2] = {0x10, 0x00};
    Post(fader, 4096, remoteValue, 2, mRemote->GetHandle());
    Pump();
    EXPECT_EQ(mFader->GetNetworkValue(), 49151); // 0.75 of 0 to 65535, rounded
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096), std::vector<int>{49151});

    // The same with a range that carries a value.
    fromQml = 0.25f;
    const UBYTE rangeAndValue[7] = {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x20, 0x00};
    Post(fader, 4098, rangeAndValue, 7, mRemote->GetHandle());
    Pump();
    EXPECT_EQ(mFader->GetNetworkValue(), 16384);
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096), (std::vector<int>{49151, 16384}));
}

// Values the pump's thread writes into faders before the GUI thread takes
// them (a link's first value, then the unit's): each fader's listeners hear
// the last value once, in one queued call for them all; a fader deleted
// while its value waits is passed over.
TEST_F(QmlSignalSlotDrivers, FaderValuesWrittenOnThePumpsThread_AreToldOnceEach_TheLastValue)
{
    constexpr int cFaders = 4;
    std::vector<std::unique_ptr<cQtSignalSlotContinuousControllerDriver>> faders;
    std::vector<std::unique_ptr<QSignalSpy>> ints;
    std::vector<std::unique_ptr<QSignalSpy>> floats;
    std::vector<std::unique_ptr<QSignalSpy>> properties;
    for (int i = 0; i < cFaders; ++i)
    {
        faders.emplace_back(std::make_unique<cQtSignalSlotContinuousControllerDriver>());
        cQtSignalSlotContinuousControllerDriver* fader = faders.back().get();
        ints.emplace_back(std::make_unique<QSignalSpy>(
            fader, qOverload<int>(&cQtSignalSlotContinuousControllerDriver::ValueChanged)));
        floats.emplace_back(std::make_unique<QSignalSpy>(
            fader, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged)));
        properties.emplace_back(
            std::make_unique<QSignalSpy>(fader, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged));
    }
    cEventCounter calls(QCoreApplication::instance(), QEvent::MetaCall);
    std::thread pump([&faders] {
        for (int write = 1; write <= 3; ++write)
            for (int i = 0; i < cFaders; ++i)
                faders[std::size_t(i)]->WriteControllerValue(UWORD(1000 * write + i));
    });
    pump.join();
    // Each holds its last value at once; none has told it yet.
    for (int i = 0; i < cFaders; ++i)
    {
        EXPECT_EQ(faders[std::size_t(i)]->GetNetworkValue(), 3000 + i) << i;
        EXPECT_EQ(ints[std::size_t(i)]->count(), 0) << i;
    }
    faders[2].reset();
    EXPECT_TRUE(WaitUntil([&ints] { return ints[3]->count() > 0; }));
    DriversTest::Settle();
    QCoreApplication::instance()->removeEventFilter(&calls);
    EXPECT_EQ(calls.mCount, 1);
    for (int i = 0; i < cFaders; ++i)
    {
        if (i == 2)
            continue;
        const std::size_t f = std::size_t(i);
        ASSERT_EQ(ints[f]->count(), 1) << i;
        EXPECT_EQ(ints[f]->at(0).at(0).toInt(), 3000 + i) << i;
        ASSERT_EQ(floats[f]->count(), 1) << i;
        EXPECT_FLOAT_EQ(floats[f]->at(0).at(0).toFloat(), faders[f]->GetFloatForUWORD(UWORD(3000 + i))) << i;
        EXPECT_EQ(properties[f]->count(), 1) << i;
    }

    // A value written on the fader's own thread is told at once.
    faders[0]->WriteControllerValue(500);
    EXPECT_EQ(ints[0]->count(), 2);
    EXPECT_EQ(ints[0]->at(1).at(0).toInt(), 500);
}

TEST_F(QmlSignalSlotDrivers, MeterPositionsAndAZeroRange)
{
    ASSERT_TRUE(mMeter);
    const UBYTE valueAndPeak[] = {0xE2, 0x00, 0xC4, 0x00}; // -7680, peak -15360
    Post(mMeter->GetAudioObject()->GetHandle(), M_METER_VALUE_NO_BALLISTICS, valueAndPeak, 4);
    Deliver();
    EXPECT_FLOAT_EQ(Qml("meter.value").toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(Qml("meter.peak").toFloat(), 0.5f); // a peak below the value reads as the value

    // A meter whose top is its bottom has nothing to divide: position 0.
    Qml("meter.topOfMeter = meter.bottomOfMeter");
    EXPECT_EQ(Qml("meter.value").toFloat(), 0.0f);
}

TEST_F(QmlSignalSlotDrivers, ResetBallisticsShowsTheNextReadingUnchanged)
{
    ASSERT_TRUE(mMeter);
    Qml("meter.decayStep = -256");       // steps are added: decay is negative
    const UBYTE half[] = {0xE2, 0x00};   // -7680: the first reading shows as it comes
    const UBYTE bottom[] = {0xC4, 0x00}; // -15360, the meter's bottom
    const UWORD meter = mMeter->GetAudioObject()->GetHandle();
    Post(meter, M_METER_VALUE, half, 2);
    Deliver();
    EXPECT_FLOAT_EQ(Qml("meter.value").toFloat(), 0.5f);
    Post(meter, M_METER_VALUE, bottom, 2);
    Deliver();
    EXPECT_FLOAT_EQ(Qml("meter.value").toFloat(), (15360.0f - 7936.0f) / 15360.0f); // one decay step

    Qml("meter.resetMeterBallistics()");
    Post(meter, M_METER_VALUE, bottom, 2);
    Deliver();
    EXPECT_FLOAT_EQ(Qml("meter.value").toFloat(), 0.0f);
}

TEST_F(QmlSignalSlotDrivers, ADriverIsNamedOnce)
{
    QSignalSpy renamed(mFader, &cQtSignalSlotContinuousControllerDriver::NetObjectNameChanged);
    cTraceCapture trace;
    Qml("fader.netObjectName = \"Second Name\"");
    Qml("fader.netObjectName = \"\"");
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_TRUE(trace.Contains("Driver already has a net object"));
    EXPECT_TRUE(NameRegistered("QML Fader"));
    EXPECT_FALSE(NameRegistered("Second Name"));
    EXPECT_EQ(Qml("fader.netObjectName").toString(), QStringLiteral("QML Fader"));

    // A driver built without a name keeps its value locally; naming it later signals once.
    cQtSignalSlotSwitchDriver local;
    QSignalSpy named(&local, &cQtSignalSlotSwitchDriver::netObjectNameChanged);
    local.setValue(true);
    EXPECT_EQ(local.netObjectName(), QString());
    local.setNetObjectNameTicked(QStringLiteral("Late Name"));
    local.setNetObjectNameTicked(QStringLiteral("Later Name"));
    EXPECT_EQ(named.count(), 1);
    local.DestroyDriver();
    EXPECT_FALSE(NameRegistered("Late Name"));
}

TEST_F(QmlSignalSlotDrivers, ListBoxDriverIndexesValuesAndKnobDeltas)
{
    cQtSignalSlotListBoxDriver list("List Driver", {10, 20, 30});
    list.Link(ParameterLink::AtMethod("Remote", 4096), 0, 1);
    Pump();
    Tick();
    mRemote->ClearReceived();

    list.SetCurrentIndex(2);
    Tick();
    EXPECT_EQ(Values(*mRemote, 4096), std::vector<int>{30});
    QSignalSpy values(&list, &cQtSignalSlotListBoxDriver::ValueChanged);
    list.SetValue(25); // not in the list
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(list.GetCurrentIndex(), 2);

    const UBYTE remote = 25;
    Post(list.GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &remote, 1, mRemote->GetHandle());
    Pump();
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    EXPECT_EQ(list.GetPosition(), cQtSignalSlotListBoxDriver::cPositionNotInList);

    struct sDeltaCase
    {
        int deltas;
        int position;
        int index;
    };
    list.SetCurrentIndex(0);
    const UBYTE plusOne[] = {0, 1};
    int sent = 0;
    for (const sDeltaCase& c : {sDeltaCase{3, 18, 0}, sDeltaCase{21, 18 * 7, 0}, sDeltaCase{22, 256, 1}})
    {
        for (; sent < c.deltas; ++sent)
            Post(list.GetAudioObject()->GetHandle(), M_SWITCH_DELTA, plusOne, 2);
        Pump();
        EXPECT_EQ(list.GetPosition(), c.position) << c.deltas;
        EXPECT_EQ(list.GetCurrentIndex(), c.index) << c.deltas;
    }

    // A short delta is refused and moves nothing.
    {
        cTraceCapture trace;
        const UBYTE half[] = {0};
        Post(list.GetAudioObject()->GetHandle(), M_SWITCH_DELTA, half, 1);
        Pump();
        EXPECT_EQ(list.GetPosition(), 256);
        EXPECT_TRUE(trace.Contains("refused"));
    }

    // A fast turn stops at the end instead of wrapping to the other one.
    list.SetCurrentIndex(0);
    list.WriteSwitchDelta(20000);
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    list.WriteSwitchDelta(-20000);
    EXPECT_EQ(list.GetCurrentIndex(), 0);

    // After DestroyDriver the driver is a local value holder.
    list.DestroyDriver();
    EXPECT_FALSE(NameRegistered("List Driver"));
    list.SetCurrentIndex(1);
    EXPECT_EQ(list.GetValue(), 20);
}
