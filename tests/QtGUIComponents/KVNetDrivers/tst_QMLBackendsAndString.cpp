// The QML control back ends with the hardware rotary's manager, and texts
// travelling through the string driver.

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Supplies the net object name that a back end links to when it attaches. The link commands
// recorded in these tests carry this name as their target, even where no object called "Hardware
// Rotary" has been created.
class cBackendManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Hardware Rotary"; }
};

class QMLBackends : public DriversFixture
{
protected:
    // Posts one byte as the switch value and delivers it before returning, so a caller can check
    // signals and properties on the next line without pumping again.
    void SendSwitch(const cNetObject& object, UBYTE value)
    {
        Post(object.GetHandle(), M_SWITCH_VALUE, &value, 1);
        Deliver();
    }
    cBackendManager mManager;
};
} // namespace

TEST_F(QMLBackends, ListBackendSignalsIndexDescriptionAndValueInOrder)
{
    // Descriptions and values pair up by position: value 2 is the third value, so it selects index
    // 2 and the description "High".
    cQMLListBoxBackend backend("Mode List", {"Low", "Mid", "High"}, {0, 1, 2}, &mManager);
    std::vector<std::string> order;
    QObject listening;
    QObject::connect(&backend, &cQMLListBoxBackend::currentIndexChanged, &listening,
                     [&](int i) { order.push_back("index " + std::to_string(i)); });
    QObject::connect(&backend, &cQMLListBoxBackend::currentDescriptionChanged, &listening,
                     [&](const QString& d) { order.push_back("description " + d.toStdString()); });
    QObject::connect(&backend, &cQMLListBoxBackend::valueChanged, &listening,
                     [&](UBYTE v) { order.push_back("value " + std::to_string(v)); });

    // One received message makes the back end emit the whole trio twice, and the comparison is
    // exact, so a change in the number of rounds or in the order inside a round fails here.
    SendSwitch(*backend.GetDriver()->GetAudioObject(), 2);
    EXPECT_EQ(order, (std::vector<std::string>{"index 2", "description High", "value 2", "index 2", "description High",
                                               "value 2"}));
    EXPECT_EQ(backend.currentDescription(), QStringLiteral("High"));

    order.clear();
    // The capture has to exist before the message is sent, because the trace text is written while
    // the value is being handled.
    cTraceCapture trace;
    // 9 is not among the values 0, 1 and 2. The list then has no selection: index -1 with an empty
    // description, and a line in the trace.
    SendSwitch(*backend.GetDriver()->GetAudioObject(), 9);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order[0], "index -1");
    EXPECT_EQ(order[1], "description ");
    EXPECT_TRUE(trace.Contains("List box index out of range"));

    QSignalSpy descriptions(&backend, &cQMLListBoxBackend::descriptionsChanged);
    // A list equal to the current one emits nothing; only the shorter list that follows counts as
    // a change.
    backend.setDescriptions({"Low", "Mid", "High"});
    EXPECT_EQ(descriptions.count(), 0);
    backend.setDescriptions({"Low", "High"});
    EXPECT_EQ(descriptions.count(), 1);
}

TEST_F(QMLBackends, ToggleAttachesAndDetaches_DisplayOnlyChangesTheHighlight)
{
    // This object plays the hardware knob. It must bear the manager's name, since the link made by
    // the toggle finds its target by that name.
    cProbeObject rotary("Hardware Rotary", 6);
    cQMLListBoxBackend backend("Mode List", {"Low", "Mid", "High"}, {0, 1, 2}, &mManager);
    QSignalSpy connection(&backend, &cQMLUserControl::ConnectionChanged);
    QSignalSpy shown(&backend, &cQMLUserControl::displayAsConnectedChanged);
    cLinkCommandRecorder recorder;

    backend.requestToggleExternalControl();
    EXPECT_TRUE(backend.IsConnected());
    EXPECT_TRUE(backend.IsDisplayedAsConnected());
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{"Mode List 0x1001 -> Hardware Rotary 0x1004 sync 0 remove 0 bidirectional 1"}));
    backend.ConnectedToExternalControl(); // a second time changes nothing
    // Both counts cover the toggle and the repeated call together, so one signal each means that
    // the repeat was recognised as already attached.
    EXPECT_EQ(connection.count(), 1);
    EXPECT_EQ(shown.count(), 1);

    // The knob turns the list through the delta parameter.
    Deliver();
    // The Deliver before this line lets the link take effect first; a knob value changed earlier
    // would have no subscriber yet. The list starts at index 0, and this turn moves it one row, to
    // index 1.
    rotary.SetOwnValue(4, 22); // 22 units of 6: past half a row
    Deliver();
    EXPECT_EQ(backend.currentIndex(), 1);

    backend.requestToggleExternalControl();
    EXPECT_FALSE(backend.IsConnected());
    EXPECT_FALSE(backend.property("displayAsConnected").toBool());
    EXPECT_EQ(connection.count(), 2);

    // This sets only the highlight. displayAsConnected becomes true while the count of
    // ConnectionChanged stays at 2, one for the attach and one for the detach.
    backend.DisplayAsConnectedToExternalControl();
    EXPECT_TRUE(backend.property("displayAsConnected").toBool());
    EXPECT_EQ(connection.count(), 2);
    backend.requestDisconnectExternalControl(); // not attached: nothing
    // The two lines are the link and its removal; the disconnect request on a detached back end
    // has added no third.
    EXPECT_EQ(recorder.Lines().size(), 2u);

    // Without a manager nothing is attached.
    cQMLListBoxBackend alone("Alone List", {"A"}, {0}, nullptr);
    alone.requestToggleExternalControl();
    EXPECT_FALSE(alone.IsConnected());
}

TEST_F(QMLBackends, ContinuousBackendZeroValueAndLifeAfterDestroyDriver)
{
    cQMLContinuousControllerBackend gain("Gain Control", 17408, 35328, false, &mManager);
    // The zero point is a position within the range. The range spans 35328 - 17408 = 17920 and
    // zero lies 15360 above the minimum, at word 32768, which gives about 0.857.
    EXPECT_NEAR(gain.zeroValue(), 15360.0 / 17920.0, 1e-6);
    EXPECT_EQ(gain.Range(), 17920);

    cLinkCommandRecorder recorder;
    gain.requestToggleExternalControl();
    // A continuous control makes two links where the list box makes one: first 0x1002 in one
    // direction, then 0x1000 in both. The vector comparison fixes that order as well.
    EXPECT_EQ(recorder.Lines(), (std::vector<std::string>{
                                    "Gain Control 0x1002 -> Hardware Rotary 0x1002 sync 255 remove 0 bidirectional 0",
                                    "Gain Control 0x1000 -> Hardware Rotary 0x1000 sync 255 remove 0 bidirectional 1",
                                }));
    gain.requestToggleExternalControl();
    // Detaching adds commands of its own, so they are cleared here. The final check for an empty
    // recorder then speaks only for the calls made after this point.
    recorder.Clear();

    QSignalSpy changed(&gain, &cQMLContinuousControllerBackend::ValueChanged);
    gain.SetValue(1.0);
    EXPECT_EQ(gain.NetworkValue(), 35328);
    EXPECT_EQ(changed.count(), 2);

    // Destroying the driver frees the registered name but leaves the back end alive. From then on
    // setters, links and toggles must do nothing, and the getters answer 0.0 instead of reaching
    // for a driver.
    gain.DestroyDriver();
    EXPECT_FALSE(NameRegistered("Gain Control"));
    gain.SetValue(0.5);
    gain.SetNetworkValue(100);
    gain.setRange(0, 10, false);
    gain.Link(ParameterLink::AtMethod("Elsewhere", 4096), 0, true);
    gain.requestToggleExternalControl();
    EXPECT_EQ(gain.Value(), 0.0);
    EXPECT_EQ(gain.zeroValue(), 0.0);
    EXPECT_TRUE(recorder.Lines().empty());
}

// The back end relays its driver's value, value-property and range signals,
// each once: a value set as a network word, a value set as a position, and a
// new range.
TEST_F(QMLBackends, ContinuousBackendRelaysEachDriverSignalOnce)
{
    cQMLContinuousControllerBackend pan("Pan Control", 0, 74, false, &mManager);
    QSignalSpy value(&pan, &cQMLContinuousControllerBackend::ValueChanged);
    QSignalSpy property(&pan, &cQMLContinuousControllerBackend::ValuePropertyChanged);
    QSignalSpy range(&pan, &cQMLContinuousControllerBackend::rangeChanged);

    // 37 is half of the range 0 to 74, so the relayed position is 0.5. One network word gives one
    // value signal and one property signal.
    pan.SetNetworkValue(37);
    ASSERT_EQ(value.count(), 1);
    EXPECT_FLOAT_EQ(value.at(0).at(0).toFloat(), 0.5f);
    EXPECT_EQ(property.count(), 1);
    EXPECT_EQ(range.count(), 0);

    // A position: the position asked, then the stored value's.
    pan.SetValue(1.0);
    // Setting a position adds two value signals to the one already counted, but only one property
    // signal, which is why the two counts differ from here on.
    EXPECT_EQ(value.count(), 3);
    EXPECT_EQ(property.count(), 2);
    EXPECT_EQ(pan.NetworkValue(), 74);

    // A new range is announced by its own signal alone: the property count stays at 2.
    pan.setRange(0, 10, false);
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(pan.Range(), 10);
    EXPECT_EQ(property.count(), 2);
}

namespace
{
class StringDriver : public DriversFixture
{
protected:
    void SetUp() override
    {
        DriversFixture::SetUp();
        mDriver.reset(new cQtSignalSlotStringDriver("Channel Name"));
        mRemote.reset(new cProbeObject("Remote Name", 1));
        Subscribe(*mDriver->GetNetObject(), *mRemote, 4096, 4096);
        // Drops whatever the subscription itself delivered, so that the tests count only messages
        // they caused.
        mRemote->ClearReceived();
    }
    void TearDown() override
    {
        // Both objects go before the base class takes its part down. Left to the fixture's
        // destructor, they would outlive DriversFixture::TearDown.
        mDriver.reset();
        mRemote.reset();
        DriversFixture::TearDown();
    }
    // Posts the bytes with the remote object's handle as the sender, which is what lets a test see
    // whether the driver echoes a text back to its source. The length is bytes.size(), so a
    // terminator travels only if the caller counted it in.
    void Receive(const QByteArray& bytes)
    {
        Post(mDriver->GetNetObject()->GetHandle(), 4096, reinterpret_cast<const UBYTE*>(bytes.constData()),
             bytes.size(), mRemote->GetHandle());
        Deliver();
    }
    std::unique_ptr<cQtSignalSlotStringDriver> mDriver;
    std::unique_ptr<cProbeObject> mRemote;
};
} // namespace

TEST_F(StringDriver, TextsGoOutAtOnceWithTheirUtf8LengthPlusOne)
{
    QSignalSpy changed(mDriver.get(), &cQtSignalSlotStringDriver::ValueChanged);
    const QString text = QStringLiteral("Gr\u00fc\u00dfe Bühne");
    mDriver->SetValue(text);
    // Setting the same text again is no change: there is one signal, and one message reaches the
    // remote object.
    mDriver->SetValue(text);
    EXPECT_EQ(changed.count(), 1);
    Pump();
    const auto received = mRemote->ReceivedWith(4096);
    ASSERT_EQ(received.size(), 1u);
    // The length counts UTF-8 bytes, not characters. This text has 11 characters, three of which
    // take two bytes, so it is 14 bytes long and 15 with the terminator.
    EXPECT_EQ(received[0].mLength, text.toUtf8().size() + 1);
    EXPECT_EQ(QString::fromUtf8(received[0].GetDataBufferString(0)), text);

    // An empty text is a single 0 byte.
    mRemote->ClearReceived();
    mDriver->SetValue(QString());
    Pump();
    ASSERT_EQ(mRemote->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].mLength, 1);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(StringDriver, RemoteTextsArriveWithoutEcho_TooLongTextsAreRefused)
{
    // Five letters and the two bytes of the accented one make 7; the explicit size of 8 takes in
    // the literal's terminator.
    Receive(QByteArray("Vocal\xc3\xa9", 8)); // with its terminator
    EXPECT_EQ(mDriver->GetValue(), QStringLiteral("Vocal\u00e9"));
    Receive(QByteArray("Drums")); // without one: read to the end
    EXPECT_EQ(mDriver->GetValue(), QStringLiteral("Drums"));
    Pump();
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());

    // A new subscriber with sync hears the current text.
    cProbeObject late("Late Name", 1);
    // The last argument asks for a sync, so the late object is sent the stored text although
    // nobody sets it again.
    Subscribe(*mDriver->GetNetObject(), late, 4096, 4096, true);
    ASSERT_EQ(late.ReceivedWith(4096).size(), 1u);
    EXPECT_STREQ(late.ReceivedWith(4096)[0].GetDataBufferString(0), "Drums");

    // 65,534 bytes fit; one more would wrap the 16-bit length.
    cTraceCapture trace;
    // Each letter is one byte in UTF-8, so with the terminator this text needs 65,536 bytes, which
    // a 16-bit length would store as 0. The driver refuses it whole and sends no shortened text.
    mDriver->SetValue(QString(65535, QLatin1Char('a')));
    Pump();
    EXPECT_TRUE(mRemote->ReceivedWith(4096).empty());
    EXPECT_TRUE(trace.Contains("refused"));
    mDriver->SetValue(QString(65534, QLatin1Char('b')));
    Pump();
    ASSERT_EQ(mRemote->ReceivedWith(4096).size(), 1u);
    EXPECT_EQ(mRemote->ReceivedWith(4096)[0].mLength, 65535);
}

TEST_F(StringDriver, WithoutANameTextsStayLocal)
{
    cQtSignalSlotStringDriver local;
    local.SetValue(QStringLiteral("Kept"));
    EXPECT_EQ(local.GetValue(), QStringLiteral("Kept"));
    local.setNetObjectName(QStringLiteral("Named Later"));
    // Opened after the first naming, so the message found can only come from the second attempt.
    // That attempt is turned down and the first name stays.
    cTraceCapture trace;
    local.setNetObjectName(QStringLiteral("Named Twice"));
    EXPECT_TRUE(trace.Contains("Driver already has a net object"));
    EXPECT_EQ(local.netObjectName(), QStringLiteral("Named Later"));
}
