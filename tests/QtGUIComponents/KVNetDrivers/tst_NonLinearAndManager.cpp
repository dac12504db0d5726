// Non-linear controls over the table 0, 100, 400, 900, and the external
// controller manager's link commands.

#include "DriversTestSupport.h"

#include "AES-Standards/cNonLinearLookup.h"
#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cNonLinearContCntrDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Entries rise strictly and unevenly, so an index and its value cannot be confused: index 2 is
// 400, two thirds of the travel but less than half of 900.
const UWORD cTable[] = {0, 100, 400, 900};

// One fader driven through the lookup. The remote object listens to the value (4096) and the index
// (4100), so a test can tell which of the two went out; the range goes to a separate object on
// 4098.
class NonLinear : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        mFader.UpdateToPos(0.0f);
        mRemoteObject.reset(new cProbeObject("Remote ratio", 6));
        mOtherObject.reset(new cProbeObject("Other", 6));
        mWrapper.reset(new cUserControlDriverWrapper(&gFormatNoUnits, &mFader, "Ratio", &mLookup, nullptr));
        Subscribe(*mWrapper->GetAudioObject(), *mRemoteObject, 4096, M_NON_LINEAR_CC_VALUE);
        Subscribe(*mWrapper->GetAudioObject(), *mRemoteObject, 4100, M_NON_LINEAR_CC_LINEAR_VALUE);
        Subscribe(*mWrapper->GetAudioObject(), *mOtherObject, 4098, M_NON_LINEAR_CC_RANGE);
        // Without this tick the driver's first sampling would fall into the tests' own ticks.
        Tick(); // samples
    }
    void TearDown() override
    {
        // The wrapper goes first, while the fader, the lookup and the subscribed objects it works
        // with still exist; the base fixture is torn down last.
        mWrapper.reset();
        mRemoteObject.reset();
        mOtherObject.reset();
        DriversFixture::TearDown();
    }
    // Posts a 16-bit value high byte first, so 1000 travels as 0x03 0xE8. It carries the remote's
    // handle as sender, and delivers without ticking, so a test can look at the state before the
    // next tick sends anything.
    void Receive(UWORD method, UWORD value)
    {
        const UBYTE bytes[] = {UBYTE(value >> 8), UBYTE(value)};
        Post(mWrapper->GetAudioObject()->GetHandle(), method, bytes, 2, mRemoteObject->GetHandle());
        Deliver();
    }
    // The wrapper hands out its driver only as a value interpreter; the cast gives access to the
    // non-linear calls and yields null if another kind of driver was built.
    cNonLinearContCntrDriver* Driver() const
    {
        return dynamic_cast<cNonLinearContCntrDriver*>(mWrapper->GetValueInterpreter());
    }

    // The 3 is the last index, not the number of entries. The lookup and the fader are declared
    // before the wrapper, so they also outlive it when members are destroyed in reverse order.
    const cNonLinearLookup mLookup{cTable, 3};
    cFaderWidget mFader{nullptr};
    std::unique_ptr<cProbeObject> mRemoteObject;
    std::unique_ptr<cProbeObject> mOtherObject;
    std::unique_ptr<cUserControlDriverWrapper> mWrapper;
};
} // namespace

TEST_F(NonLinear, ReceivedLinearAndNonLinearValues)
{
    struct sCase
    {
        UWORD mMethod;
        UWORD mReceived;
        UWORD mNonLinear;
        UWORD mLinear;
        float mPosition;
    };
    // The position is the index divided by the last index: 250 lies between 100 (index 1) and 400
    // (index 2), so it takes index 2 and position 2/3, while the value itself stays 250.
    const sCase cases[] = {
        {4100, 2, 400, 2, 2.0f / 3},   // an index: its entry
        {4100, 9, 900, 3, 1.0f},       // beyond the table: the last entry
        {4096, 250, 250, 2, 2.0f / 3}, // between entries: kept, the index of the entry not below
        {4096, 0, 0, 0, 0.0f},         {4096, 1000, 900, 3, 1.0f}, // above the last entry
        {4096, 100, 100, 1, 1.0f / 3},
    };
    // All cases run on the same driver without a reset, so each must fully replace the state left
    // by the one before; the last leaves 100 at index 1.
    for (const sCase& c : cases)
    {
        Receive(c.mMethod, c.mReceived);
        EXPECT_EQ(Driver()->GetNonLinearValue(), c.mNonLinear) << c.mMethod << " " << c.mReceived;
        EXPECT_EQ(Driver()->GetLinearValue(), c.mLinear) << c.mMethod << " " << c.mReceived;
        EXPECT_NEAR(mFader.GetPosition(), c.mPosition, 1e-6) << c.mMethod << " " << c.mReceived;
    }
    EXPECT_EQ(mWrapper->GetValueInterpreter()->GetValue(), 100); // the text shows the parameter value
}

TEST_F(NonLinear, AReceivedValueSendsOnlyTheOtherOneOnTheNextTick)
{
    Receive(4096, 250);
    // Cleared after the delivery, so that what is counted below comes from the tick alone. The
    // method that was received must stay silent, or two linked controls would keep answering each
    // other.
    mRemoteObject->ClearReceived();
    Tick();
    EXPECT_TRUE(Values(*mRemoteObject, 4096).empty());
    EXPECT_EQ(Values(*mRemoteObject, 4100), (std::vector<int>{2}));
    Receive(4100, 3);
    mRemoteObject->ClearReceived();
    Tick();
    EXPECT_EQ(Values(*mRemoteObject, 4096), (std::vector<int>{900}));
    EXPECT_TRUE(Values(*mRemoteObject, 4100).empty());
}

TEST_F(NonLinear, ADragSnapsToAnIndexAndSendsBoth)
{
    // Half the travel is 0.5 * 3 = 1.5, which goes to index 2. The fader is then moved on to 2/3,
    // so it shows the entry that was sent and not the point where the drag ended.
    mFader.SetCurrentPos(0.5f); // emits PositionChanged as a drag does
    Tick();
    EXPECT_EQ(Values(*mRemoteObject, 4100), (std::vector<int>{2}));
    EXPECT_EQ(Values(*mRemoteObject, 4096), (std::vector<int>{400}));
    EXPECT_NEAR(mFader.GetPosition(), 2.0f / 3, 1e-6);
}

// An idle non-linear control is off the message pump's tick list: a drag, a
// received value and a value the program sets each put it back, and what
// changed then goes out as it did while it was read on every tick.
TEST_F(NonLinear, AnIdleControlRestsFromTheTicks_EveryKindOfChangeWakesIt)
{
    cNetObject* object = mWrapper->GetAudioObject();
    ExpectRestsWhenIdle(object, "the start");

    mFader.SetCurrentPos(1.0f);
    Tick();
    EXPECT_EQ(Values(*mRemoteObject, 4100), (std::vector<int>{3}));
    EXPECT_EQ(Values(*mRemoteObject, 4096), (std::vector<int>{900}));
    ExpectRestsWhenIdle(object, "a drag");

    Receive(4096, 100);
    mRemoteObject->ClearReceived();
    Tick();
    EXPECT_EQ(Values(*mRemoteObject, 4100), (std::vector<int>{1}));
    EXPECT_NEAR(mFader.GetPosition(), 1.0f / 3, 1e-6);
    ExpectRestsWhenIdle(object, "a received value");

    mRemoteObject->ClearReceived();
    // Unlike a received value, one set by the program has no sender that already knows it, so both
    // the index and its entry go out.
    Driver()->SetAndFlushLinearValueToNonLinearValue(2);
    Tick();
    EXPECT_EQ(Values(*mRemoteObject, 4100), (std::vector<int>{2}));
    EXPECT_EQ(Values(*mRemoteObject, 4096), (std::vector<int>{400}));
    ExpectRestsWhenIdle(object, "a value set by the program");
}

TEST_F(NonLinear, TouchedIsRefused_RangesArePassedOn_ShortPayloadsRefused)
{
    // The capture must exist before the messages are delivered, since the refusals show up only as
    // traces and as an unchanged value.
    cTraceCapture trace;
    Post(mWrapper->GetAudioObject()->GetHandle(), M_NON_LINEAR_CC_TOUCHED, nullptr, 0);
    // Bytes 2 and 3 hold the upper limit, 0x0384 = 900, which is read back below at offset 2.
    const UBYTE range[] = {0, 0, 3, 0x84, 0};
    Post(mWrapper->GetAudioObject()->GetHandle(), M_NON_LINEAR_CC_RANGE, range, 5, mRemoteObject->GetHandle());
    // One byte where the value needs two: the message is dropped whole and the value stays 0.
    const UBYTE half[] = {1};
    Post(mWrapper->GetAudioObject()->GetHandle(), M_NON_LINEAR_CC_VALUE, half, 1);
    Deliver();
    EXPECT_TRUE(trace.Contains("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"));
    ASSERT_EQ(mOtherObject->ReceivedWith(4098).size(), 1u);
    EXPECT_EQ(mOtherObject->ReceivedWith(4098)[0].GetDataBufferUWORD(2), 900);
    EXPECT_EQ(Driver()->GetNonLinearValue(), 0);
    EXPECT_TRUE(trace.Contains("Non-linear controller value"));

    // A sync link on the span and the limits answers at once.
    cProbeObject asker("Asker", 6);
    // The last argument asks for the sync. The test neither delivers nor ticks before it checks;
    // the answers carry the top of each scale at offset 2: 900 for the values, 3 for the indexes.
    Subscribe(*mWrapper->GetAudioObject(), asker, 4098, M_NON_LINEAR_CC_RANGE, true);
    Subscribe(*mWrapper->GetAudioObject(), asker, 4101, M_NON_LINEAR_CC_LINEAR_RANGE, true);
    ASSERT_EQ(asker.ReceivedWith(4098).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(4098)[0].GetDataBufferUWORD(2), 900);
    ASSERT_EQ(asker.ReceivedWith(4101).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(4101)[0].GetDataBufferUWORD(2), 3);
}

namespace
{
// Supplies the name of the object at the far end of the manager's links; a probe object of the
// same name can stand there as the rotary.
class cProbeControllerManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Surface Rotary"; }
};

class ExternalController : public DriversFixture
{
protected:
    cProbeControllerManager mManager;
};
} // namespace

TEST_F(ExternalController, LinksInOrder_AThenB_AbsoluteWithSync_DeltaWithout)
{
    cProbeObject rotary("Surface Rotary", 6);
    // The widgets are declared before their wrappers, so each wrapper is destroyed while its
    // widget still exists.
    cFaderWidget a(nullptr);
    cRotaryWidget b(nullptr);
    cUserControlDriverWrapper wrapperA(&gFormatNoUnits, &a, "Control A", 0, 100, false, &mManager,
                                       cUserControl::ABSOLUTE);
    cUserControlDriverWrapper wrapperB(&gFormatNoUnits, &b, "Control B", 0, 100, false, &mManager, cUserControl::DELTA);
    QSignalSpy aChanged(&a, &cUserControl::ConnectionChanged);
    QSignalSpy bChanged(&b, &cUserControl::ConnectionChanged);
    cLinkCommandRecorder recorder;

    a.PublicRequestConnection(); // ignored: attaching by touch is off
    EXPECT_TRUE(recorder.Commands().empty());
    wrapperA.GetValueInterpreter()->ConnectionRequested();
    EXPECT_TRUE(a.IsControlConnected());
    // B is not attached, so the toggle attaches it. The manager holds one widget at a time and
    // therefore releases A first.
    wrapperB.GetValueInterpreter()->ToggleConnection();
    EXPECT_FALSE(a.IsControlConnected());
    EXPECT_TRUE(b.IsControlConnected());
    // For A the range (0x1002) is linked before the value (0x1000), and the release repeats the
    // same pair with remove set and sync cleared. B has a single delta link (0x1004) and asks for
    // no sync. A's removals come before B's link, so the rotary is not tied to both.
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{
                                    "Control A 0x1002 -> Surface Rotary 0x1002 sync 255 remove 0 bidirectional 0",
                                    "Control A 0x1000 -> Surface Rotary 0x1000 sync 255 remove 0 bidirectional 1",
                                    "Control A 0x1002 -> Surface Rotary 0x1002 sync 0 remove 255 bidirectional 0",
                                    "Control A 0x1000 -> Surface Rotary 0x1000 sync 0 remove 255 bidirectional 1",
                                    "Control B 0x1004 -> Surface Rotary 0x1004 sync 0 remove 0 bidirectional 1",
                                }));
    // A changed twice, attached and released; B only once.
    EXPECT_EQ(aChanged.count(), 2);
    EXPECT_EQ(bChanged.count(), 1);

    // Made by the builder: the rotary's turns reach B's delta method and move it.
    Deliver();
    b.UpdateToPos(0.5f);
    rotary.SetOwnValue(4, 20); // +20 units on a range of 100
    Deliver();
    EXPECT_NEAR(b.GetPosition(), 0.7f, 1e-6);

    // Attaching B again releases and remakes its links.
    recorder.Clear();
    // Two commands, one removal and one new link, as a range method of 0 adds no range link. The
    // widget reports both steps, which takes its count from 1 to 3.
    mManager.ConnectWidget(&b, "Control B", 4100, 0, cExternalControllerManagerBase::DELTA_CONTROL);
    EXPECT_EQ(recorder.Lines().size(), 2u);
    EXPECT_EQ(bChanged.count(), 3);

    // Disconnecting A, which is not attached, is traced and changes nothing.
    cTraceCapture trace;
    recorder.Clear();
    mManager.DisconnectWidget(&a);
    EXPECT_TRUE(trace.Contains("Attempt to disconnect widget which is not currently connected"));
    EXPECT_TRUE(recorder.Commands().empty());
    EXPECT_EQ(mManager.GetAttachedWidget(), &b);
}

TEST_F(ExternalController, ForgetsAWidgetWhoseDriverOrWidgetGoes_AndKeepsItsOwnName)
{
    auto* fader = new cFaderWidget(nullptr);
    auto* wrapper = new cUserControlDriverWrapper(&gFormatNoUnits, fader, "Short lived", 0, 10, false, &mManager,
                                                  cUserControl::ABSOLUTE);
    std::string name = "Caller's name";
    mManager.ConnectWidget(fader, name.c_str(), 4096, 4098, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    // Both texts have 13 characters, so the assignment writes over the buffer the manager was
    // given; the old name survives only if the manager made its own copy.
    name.assign("Overwritten!!");
    EXPECT_EQ(mManager.GetAttachedName(), "Caller's name");

    cLinkCommandRecorder recorder;
    // Without a parent the wrapper is not deleted along with another object, so it outlives the
    // fader and is deleted by hand below.
    wrapper->setParent(nullptr);
    fader->SignalDeletion(); // the driver goes: the manager forgets the widget silently
    EXPECT_EQ(mManager.GetAttachedWidget(), nullptr);
    EXPECT_TRUE(mManager.GetAttachedName().empty());
    EXPECT_TRUE(recorder.Commands().empty());
    delete fader;
    delete wrapper;

    cFaderWidget* other = new cFaderWidget(nullptr);
    // No driver wrapper here, so only the widget's own destruction can make the manager forget it.
    // The 4096 is the widget's method; the rotary's side follows from the control type and is 4100
    // for this one.
    mManager.ConnectWidget(other, "Other", 4096, 0, static_cast<cExternalControllerManagerInterface::eControlType>(1));
    EXPECT_EQ(mManager.GetDestinationMethod(), 4100);
    delete other; // destroyed while attached
    EXPECT_EQ(mManager.GetAttachedWidget(), nullptr);

    // A queued request from another thread.
    cFaderWidget third(nullptr);
    mManager.ConnectWidget(&third, "Third", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    // The queued call only posts an event, even from the same thread. The slot runs when Settle
    // processes events, so the widget has to live until then.
    QMetaObject::invokeMethod(&mManager, "DisconnectWidget", Qt::QueuedConnection, Q_ARG(QObject*, &third));
    DriversTest::Settle();
    EXPECT_EQ(mManager.GetAttachedWidget(), nullptr);
    EXPECT_FALSE(third.IsControlConnected());
}
