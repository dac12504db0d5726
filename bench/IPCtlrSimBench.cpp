// One tick of the simulated Fennix's screens: eight strip screens each given
// all 13 of their parameters, delivered by the router to the screen objects,
// handed to the GUI thread and drawn with the whole simulator, beside the
// same messages delivered to eight bare objects and an empty view drawn, in
// the same run (processor time of the GUI thread, which is also the pump).
// Goal: the pump's work under a quarter of a 20 ms tick, and a frame under
// 20 ms.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimStripBackends.h"
#include "IPController/Sim/SimCommon/cIPCtlrSimWidget.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>
#include <QQuickWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrSimBenchDetail
{
using namespace IPCtlrLCDScreenProtocol;
// Sets the number of bare receivers and the messages counter. The simulator's side takes its
// handles from the widget's own strips, so the comparison relies on the widget having this many.
constexpr int cScreens = 8;
constexpr int cTicksPerRound = 20;

// A receiver that only reads what it is sent.
class cBareScreen : public cNetObject
{
public:
    explicit cBareScreen(const char* name)
        : cNetObject(name, cNumberOfParameters, false, false)
    {
    }
    // Unregisters while the object is still a complete cBareScreen. Once the base destructor runs,
    // a message could no longer reach the override below.
    ~cBareScreen() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mLength > 0)
            mSum += message.GetDataBufferUBYTE(0);
    }
    // Keeps the byte read from being without effect, and later shows whether messages arrived at
    // all. Being unsigned, it may wrap without harm.
    unsigned mSum = 0;
};

// Sizes the message to end just after the text's terminating zero, then writes the text. "Mute" at
// offset 4 gives a length of 4 + 4 + 1 = 9.
void Text(cKVNetMessage& message, int offset, const char* text)
{
    message.SetLength(UWORD(offset + int(std::strlen(text)) + 1));
    message.SetDataBufferString(offset, text);
}

// The 13 parameters of one screen for a tick.
std::vector<cKVNetMessage> Messages(UWORD handle, int tick, int strip)
{
    std::vector<cKVNetMessage> messages;
    // Every message starts with a length of 1, so a fill that writes one byte need not set it.
    // Fills with text replace the length through Text.
    auto add = [&](UWORD method, auto fill) {
        cKVNetMessage message(16);
        // Connection 0: this system's own objects.
        message.mConnectionId = 0;
        message.mDestination = handle;
        message.mSource = KVNet::cNoHandle;
        message.mMethod = method;
        message.SetLength(1);
        fill(message);
        messages.push_back(message);
    };
    // Moves by 13 per tick and 31 per strip, wrapping at 256: tick 10 on strip 2 gives 130 + 62 =
    // 192, and tick 20 on strip 0 gives 260, which wraps to 4. The level thus differs from one
    // tick to the next.
    const UBYTE v = UBYTE((tick * 13 + strip * 31) & 0xFF);
    // Runs from Ch 1 to Ch 48 and starts again: on strip 0, tick 47 gives Ch 48 and tick 48 gives
    // Ch 1.
    const std::string name = "Ch " + std::to_string((tick + strip) % 48 + 1);
    add(M_BORDER_COLOUR, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(1 + tick % 7)); });
    // Depends on the strip alone, so this screen receives the same value in every tick, unlike the
    // border colour above.
    add(M_MIX_SEND_COLOUR, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(1 + strip % 7)); });
    add(M_NORTH_WIDGET, [&](cKVNetMessage& m) {
        // Comes first because it extends the message to 9 bytes. Until then the length is 1, and
        // bytes 1 to 3 written below would lie beyond it.
        Text(m, 4, "Mute");
        m.SetDataBufferUBYTE(0, 1);
        m.SetDataBufferUBYTE(1, 0);
        m.SetDataBufferUBYTE(2, 1);
        m.SetDataBufferUBYTE(3, UBYTE(tick & 1));
    });
    add(M_NORTH_BUTTON_STATE, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(tick & 1)); });
    add(M_MID_TEXT_1, [&](cKVNetMessage& m) { Text(m, 0, name.c_str()); });
    add(M_MID_TEXT_2, [&](cKVNetMessage& m) { Text(m, 0, std::to_string(int(v) - 128).c_str()); });
    add(M_EAST_TYPE, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, eLCDEastLevel); });
    add(M_EAST_FADER, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, v); });
    add(M_EAST_METER, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(255 - v)); });
    add(M_SOUTH_WIDGET, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, eLCDSouthPan); });
    add(M_SOUTH_BUTTON_STATE, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(tick & 1)); });
    add(M_SOUTH_GAIN, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, v); });
    // The signed offset from the middle, stored as a byte: 192 gives 64, while 100 gives -28,
    // which is stored as 228.
    add(M_SOUTH_PAN, [&](cKVNetMessage& m) { m.SetDataBufferUBYTE(0, UBYTE(v - 128)); });
    return messages;
}

// Queues one tick for all the handles, 8 times 13 = 104 messages for eight screens. The lock
// covers the whole batch and is released on return, before the caller polls the router.
void Send(const std::vector<UWORD>& handles, int tick)
{
    cSyscallPollLocker lock;
    for (int strip = 0; strip < int(handles.size()); ++strip)
        for (cKVNetMessage& message : Messages(handles[size_t(strip)], tick, strip))
            SyscallSendMessage(message);
}
} // namespace IPCtlrSimBenchDetail

static void BM_FennixScreensTick(benchmark::State& state)
{
    using namespace IPCtlrSimBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        // QML types have to be registered before any QML that uses them is loaded, so this
        // precedes the engine and the widget.
        RegisterKVNetDriversQmlTypes();
        cQMLEngineManager::Instance();
        auto fennix = std::make_unique<cIPCtlrSimWidget>(eIPCtlrSimFennix, QSize(640, 400), 1.0f,
                                                         QStringLiteral("Bench Fennix "), nullptr, nullptr);
        fennix->resize(640, 400);
        DrainBenchTicksAndEvents();
        if (!fennix->rootObject())
            state.SkipWithError("the simulator's QML did not load");
        std::vector<UWORD> screens;
        for (cIPCtlrSimChannelStripBackend* strip : fennix->GetChannelStrips()->toList())
            screens.push_back(strip->GetLCDScreenDriver()->GetAudioObject()->GetHandle());

        // Held by pointer so that the registered receivers keep their addresses when the vector
        // grows.
        std::vector<std::unique_ptr<cBareScreen>> bare;
        std::vector<UWORD> bareHandles;
        for (int n = 0; n < cScreens; ++n)
        {
            bare.push_back(std::make_unique<cBareScreen>(("Bench Bare Screen " + std::to_string(n)).c_str()));
            bareHandles.push_back(bare.back()->GetHandle());
        }
        // An empty view: the clear colour only.
        QQuickWidget empty(cQQuickWidgetWithOwnContext::GetQmlEngine(), nullptr);
        empty.setResizeMode(QQuickWidget::SizeRootObjectToView);
        empty.resize(640, 400);
        empty.show();
        DrainBenchTicksAndEvents();

        // The tick count carries on across rounds, so the contents keep changing and the sums can
        // be divided by it at the end.
        double pumpSeconds = 0, frameSeconds = 0, barePumpSeconds = 0, emptyFrameSeconds = 0;
        int ticks = 0;
        for (auto _ : state)
        {
            double round = 0;
            for (int i = 0; i < cTicksPerRound; ++i, ++ticks)
            {
                // Processor time of this thread, so waiting does not count. From here to delivered
                // is the pump's share: building, queuing and delivering the messages.
                const double start = ThreadCpuSeconds();
                Send(screens, ticks);
                gRegistryRouter->SyscallPoll();
                const double delivered = ThreadCpuSeconds();
                // Lets updates handed over through the event loop arrive before the frame is
                // grabbed. The grab renders at once, which puts the drawing inside the measured
                // span.
                QCoreApplication::processEvents();
                fennix->grabFramebuffer();
                const double drawn = ThreadCpuSeconds();
                pumpSeconds += delivered - start;
                frameSeconds += drawn - delivered;
                round += drawn - start;

                // The same tick again for the bare receivers and the empty view. It goes into sums
                // of its own and not into round, so the reported iteration time is the simulator's
                // alone.
                const double bareStart = ThreadCpuSeconds();
                Send(bareHandles, ticks);
                gRegistryRouter->SyscallPoll();
                const double bareDelivered = ThreadCpuSeconds();
                QCoreApplication::processEvents();
                empty.grabFramebuffer();
                barePumpSeconds += bareDelivered - bareStart;
                emptyFrameSeconds += ThreadCpuSeconds() - bareDelivered;
            }
            // Manual time is given in seconds, here the mean of one tick: a round of 0.08 s over
            // 20 ticks is reported as 4000 microseconds.
            state.SetIterationTime(round / cTicksPerRound);
        }
        // No ticks are counted when the loop was skipped, hence the guard. Otherwise 0.4 s over
        // 200 ticks is 2 ms, which the tick counter below shows as 10 %.
        const double pumpMs = ticks ? pumpSeconds / ticks * 1000.0 : 0;
        const double frameMs = ticks ? frameSeconds / ticks * 1000.0 : 0;
        const double barePumpMs = ticks ? barePumpSeconds / ticks * 1000.0 : 0;
        state.counters["pump_ms"] = pumpMs;
        state.counters["frame_ms"] = frameMs;
        state.counters["bare_pump_ms"] = barePumpMs;
        state.counters["empty_frame_ms"] = ticks ? emptyFrameSeconds / ticks * 1000.0 : 0;
        state.counters["messages"] = double(cScreens * cNumberOfParameters);
        state.counters["ratio"] = barePumpMs > 0 ? pumpMs / barePumpMs : 0;
        state.counters["tick_%"] = pumpMs / 20.0 * 100.0;
        // Whether the screens took the messages: the last tick's texts and the bare receivers' bytes.
        const cQtSignalSlotLCDScreenDriver* last = fennix->GetChannelStrips()->toList().back()->GetLCDScreenDriver();
        // The border colour byte is between 1 and 7, so a single delivered tick is enough to lift
        // the sum above zero. The driver belongs to the widget and must be read before the reset
        // below.
        const bool delivered = !last->midAreaText1().isEmpty() && bare.back()->mSum > 0;
        state.counters["delivered"] = delivered ? 1 : 0;
        state.counters["goal_met"] = delivered && pumpMs < 5.0 && frameMs < 20.0 ? 1 : 0;

        // The widget and the receivers go first, while the router is still up for the receivers to
        // unregister from. The drain then runs what their destruction posted, before the QML
        // engine is deleted.
        fennix.reset();
        bare.clear();
        DrainBenchTicksAndEvents();
        cQMLEngineManager::DeleteInstance();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_FennixScreensTick)->UseManualTime()->Iterations(BenchIterations(10))->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    InstallProjectGraphics();
    // The result is kept so that the graphics are uninstalled after the last benchmark and while
    // the application object still exists.
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    return result;
}
