// The processing type watchers: one signal per change, emitted on the
// message pump and received on the GUI thread; and the EQ boxes shown by
// band type, states 0 to 5 as a table, 6 and anything before set-up ignored.

#include "GraphTestSupport.h"

#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Graphs/EQUserControlVisibilityManager.h"
#include "ZEMQtGUIComponents/Graphs/ProcessingTypeWatchers.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <thread>

namespace TypeWatcherTests
{
// Starts a watcher, sends it types through the message pump and reads them back by getter, by Qt
// property and by counting its change signals.
class TypeWatchers : public GraphTest::cGraphFixture
{
protected:
    // Sends the type as a one-byte payload to the watcher's handle, then pumps, so that the
    // message has been handled before the caller's next check.
    static void SendType(const cNetObject& watcher, UBYTE type)
    {
        Post(watcher.GetHandle(), cTypeWatcherObject::cTypeMethod, &type, 1);
        Pump();
    }
};

TEST_F(TypeWatchers, EachWatcherStartsAtItsValueAndSignalsOncePerChange)
{
    // Parent of the three watchers, which are deleted with it when the test ends.
    QObject owner;
    auto* compressor = new cCompressorTypeWatcher("Processing Comp Type Watcher", &owner);
    auto* gate = new cGateTypeWatcher("Processing Gate Type Watcher", &owner);
    auto* preamp = new cPreampModelTypeWatcher("Preamp Model Mode Control", &owner);
    EXPECT_EQ(compressor->GetCompressorType(), eCompressManualRMS);
    // The property gives the enum as a plain number, so eCompressManualRMS reads as 1. The first
    // type sent below is that same 1 and must raise no signal.
    EXPECT_EQ(compressor->property("compressorType").toInt(), 1);
    EXPECT_EQ(gate->property("gateType").toInt(), 0);
    EXPECT_EQ(preamp->property("preampModelType").toInt(), 0);

    QSignalSpy compressorChanged(compressor, &cCompressorTypeWatcher::compressorTypeChanged);
    QSignalSpy gateChanged(gate, &cGateTypeWatcher::gateTypeChanged);
    QSignalSpy preampChanged(preamp, &cPreampModelTypeWatcher::preampModelTypeChanged);
    SendType(*compressor, 1);
    EXPECT_EQ(compressorChanged.count(), 0) << "1 is the starting value";
    SendType(*compressor, 5);
    EXPECT_EQ(compressorChanged.count(), 1);
    EXPECT_EQ(compressor->property("compressorType").toInt(), 5);
    // The gate starts at 0, so the first 1 is a change and the repeat is not: two messages, one
    // signal.
    SendType(*gate, 1);
    SendType(*gate, 1);
    EXPECT_EQ(gateChanged.count(), 1);
    SendType(*preamp, 200);
    EXPECT_EQ(preamp->GetPreampModelType(), 200) << "taken as it comes";
    EXPECT_EQ(preampChanged.count(), 1);

    // Sent with no payload at all. Besides the traced error, the gate must keep the 1 it was given
    // above.
    cTraceCapture trace;
    Post(gate->GetHandle(), cTypeWatcherObject::cTypeMethod);
    Pump();
    EXPECT_TRUE(trace.Contains("ERROR")) << "an empty payload is refused";
    EXPECT_EQ(gate->GetGateType(), eGateType(1));
}

TEST_F(TypeWatchers, TheLinkBringsTheCurrentValueAndTheSignalReachesTheGuiThreadQueued)
{
    cProbeObject selector("Control Surface Channel Selector Lite", 80);
    // The two bytes of 0x0300 differ, so the type read at the end shows which of them the one-byte
    // link took.
    selector.SetOwnValue(75, 0x0300);
    cCompressorTypeWatcher watcher("East Page 1 Input Comp Type Watcher", nullptr);
    QThread* received = nullptr;
    int count = 0;
    // Context object of the connection. It lives on the test's thread, so a signal emitted on the
    // pump's thread is queued and the lambda runs here, which also lets it write the locals
    // without a lock.
    QObject receiver;
    QObject::connect(&watcher, &cCompressorTypeWatcher::compressorTypeChanged, &receiver, [&] {
        received = QThread::currentThread();
        ++count;
    });
    watcher.Link(ParameterLink::AtMethod(selector.GetName(), 4171), 0, 1);

    cSyscallThread pump;
    pump.StartSyscall();
    // The queued call runs only when this thread processes events, so the condition does that
    // itself on each try; merely sleeping would never see the count rise.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return count == 1;
    }));
    // The pump is stopped first and events are run once more, so a second signal still in the
    // queue would raise the count to 2 and be noticed.
    pump.QuitSyscallAndWait();
    QCoreApplication::processEvents();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(received, QThread::currentThread());
    EXPECT_EQ(watcher.GetCompressorType(), eCompress16T) << "the first byte of the selector's word";
}

// Three value boxes and a highlight on a shown form, switched by the manager under test. The boxes
// are children of the form and go with it.
class EQVisibility : public GraphTest::cGraphFixture
{
protected:
    void SetUp() override
    {
        GraphTest::cGraphFixture::SetUp();
        ProgramFonts::Start();
        mFrequency = new cValueWidget(&mForm);
        mWidth = new cValueWidget(&mForm);
        mGain = new cValueWidget(&mForm);
        mHighlight = new cCPRHighlightWidget(&mForm, CPR_TARGET_NONE, QString(), QString(), QColor(Qt::red));
        mForm.show();
    }
    void TearDown() override
    {
        // Deleted while the fonts are still up. A deleted child leaves its parent's list, so the
        // form does not delete it again.
        delete mHighlight;
        ProgramFonts::Stop();
        GraphTest::cGraphFixture::TearDown();
    }
    // As the visibility driver does: from the message pump.
    void SetState(UBYTE state)
    {
        // Joined at once, so the captured state outlives the thread and whatever the call posted
        // is already queued when the events are run. The further rounds pick up events posted
        // while handling earlier ones.
        std::thread pump([&] { mManager.SetState(state); });
        pump.join();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Puts the whole state in one string: frequency, width and gain in that order, then the
    // highlight. "S-S on" means that only the width box is hidden and the highlight is enabled.
    std::string Shown() const
    {
        std::string shown;
        for (QWidget* box :
             {static_cast<QWidget*>(mFrequency), static_cast<QWidget*>(mWidth), static_cast<QWidget*>(mGain)})
            shown += box->isHidden() ? '-' : 'S';
        shown += mHighlight->isEnabled() ? " on" : " off";
        return shown;
    }

    QWidget mForm;
    cValueWidget* mFrequency;
    cValueWidget* mWidth;
    cValueWidget* mGain;
    cCPRHighlightWidget* mHighlight;
    // Declared after the form, so it is destroyed before the form and the boxes it was given.
    cEQUserControlVisibilityManager mManager{nullptr, nullptr};
};

TEST_F(EQVisibility, TheBandTypeShowsItsBoxesAndNothingBeforeSetUpOrAboveFive)
{
    // After Init a 3 gives "S-- off", so the unchanged "SSS on" shows that the early state had no
    // effect.
    SetState(3);
    EXPECT_EQ(Shown(), "SSS on") << "before Init";
    mManager.Init(mFrequency, mWidth, mGain, mHighlight);
    struct sRow
    {
        UBYTE mState;
        const char* mShown;
    };
    // Order matters, as each row starts from what the one before left. The 3 repeated before the 6
    // sets "S-- off", which the ignored 6 must leave standing.
    const sRow rows[] = {
        {0, "SSS on"},  {1, "S-S on"}, {2, "S-S on"},  {3, "S-- off"},
        {4, "S-- off"}, {5, "SSS on"}, {3, "S-- off"}, {6, "S-- off"},
    };
    for (const sRow& row : rows)
    {
        SetState(row.mState);
        EXPECT_EQ(Shown(), row.mShown) << "state " << int(row.mState);
    }
}
} // namespace TypeWatcherTests
