// The I/O screen's Inputs grid shown offscreen over the user interface's
// patching model: 1,000 assign() calls on the grid (each a new socket for a
// mono input channel), beside the same 1,000 patches made by SetInputSource
// on the channels themselves. Before each round every input is muted again
// (untimed), so both sides make the same 1,000 changes. The goal: the grid
// within 1.5x of the channels, and no cell rebuilt by an assignment.

#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cQuickInputMatrix.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <memory>
#include <utility>
#include <vector>

namespace IOGridAssignBenchDetail
{
// 1,000 calls over 48 channels make 20 full rounds and 40 calls more, so the first 40 channels are
// patched 21 times and the other eight 20 times.
constexpr int cCalls = 1000;
constexpr int cChannels = 48;

// Answers both questions with default settings, so the model is built the same way on each run.
// WithGrid registers it by address and must clear that address before the object goes.
class cBenchConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings::Default();
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = sInputConfigurationSettings();
        return true;
    }
};

// The Inputs grid, counting its cell builds.
class cCountingInputMatrix : public cQuickInputMatrix
{
public:
    using cQuickInputMatrix::cQuickInputMatrix;
    // Static because the QML engine makes the grid, so the benchmark has no instance to ask
    // beforehand. It adds up over all grids of the process and is not set back, so readers must
    // take a difference.
    static int sCellBuilds;

protected:
    void CreateCells() override
    {
        ++sCellBuilds;
        cQuickInputMatrix::CreateCells();
    }
};
int cCountingInputMatrix::sCellBuilds = 0;

// The import and the element name CountingInputMatrix must match the registration in main, or the
// page cannot be created and Build fails. The functions of zoomArea and confirmPopup have empty
// bodies, so calling them changes nothing on the page.
const char* cPage = R"(
import QtQuick 2.12
import DURizadBench 1.0
Rectangle {
    id: ioRoot
    width: 1024
    height: 768
    property real zoomFactor: 1.0
    Item {
        id: zoomArea
        property point offset: Qt.point(0, 0)
        property point origin: Qt.point(0, 0)
        function zoomToAt(zoom, point) {}
    }
    Item {
        id: columnHeaderClip
        x: 250; width: parent.width - x; height: 100
        Item { id: columnHeaders }
    }
    Item {
        id: rowHeaderClip
        y: 100; width: 250; height: parent.height - y
        Item { id: rowHeaders }
    }
    CountingInputMatrix {
        id: matrix
        x: 250
        y: 100
        cellSize: 50
        columnHeaderSurface: columnHeaders
        rowHeaderSurface: rowHeaders
        Component.onCompleted: updateChildren()
    }
    Item {
        id: confirmPopup
        function showConfirmationMessage(channel, socket) {}
        function showMultipleConfirmationMessage(text) {}
        function hideConfirmation() {}
        function showMessage(title, message, icon, blocking) {}
    }
}
)";

// The holder's model, the grid on its page, and the 1,000 patches.
struct sBench
{
    // Later members hold plain pointers to earlier ones: the configuration is given the mode
    // driver, and the engine's context names the configuration. TearDown therefore releases them
    // from the last to the first.
    std::unique_ptr<cQtSignalSlotSwitchDriver> mModeDriver;
    std::unique_ptr<cIOPatchingConfig> mConfig;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QQuickWindow> mView;
    // Borrowed from the page, which mView owns, so it dangles once TearDown has reset mView.
    cCountingInputMatrix* mMatrix = nullptr;
    QList<cChannel*> mInputs;
    std::vector<std::unique_ptr<cChannelIORow>> mRows;
    // Each entry pairs an index, valid in both mInputs and mRows, with the socket to patch. From
    // one round to the next a channel moves 55 places along the sockets, wrapping at the end: with
    // 32 sockets, channel 2 gets socket 2 at call 2, socket 25 at call 50 and socket 16 at call
    // 98.
    std::vector<std::pair<int, cSocket*>> mCalls;
    cAudioSendPoint* mMuted = nullptr;

    // Needs the holder to exist with its first enquiry complete. On false some members may already
    // be set, so the caller runs TearDown in either case.
    bool Build()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        sIOPatchModel model;
        model.mPoints = holder->GetAudioSendReceivePointManager();
        model.mChannels = holder->GetChannelManager();
        model.mSockets = holder->GetSocketModel()->GetSocketManager();
        model.mPAFL = holder->GetPAFLManager();
        mModeDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mConfig = std::make_unique<cIOPatchingConfig>(model, nullptr, mModeDriver.get());
        mConfig->SetWarnReassign(false);
        mEngine = std::make_unique<QQmlEngine>();
        mView = std::make_unique<QQuickWindow>();
        QQmlContext* context = mEngine->rootContext();
        // The names are set before the page is created so that its bindings find them on their
        // first evaluation. The context does not take ownership of the configuration.
        context->setContextProperty(QStringLiteral("_config"), mConfig.get());
        context->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
        context->setContextProperty(QStringLiteral("_screenScalingFactor"), 1.0);
        QQmlComponent component(mEngine.get());
        // The page's text comes from memory; the URL only gives the engine a base for relative
        // names and a place to show in error messages.
        component.setData(cPage, QUrl(QStringLiteral("qrc:/IOBench/Page.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create(mEngine->rootContext()));
        if (!root)
        {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        // Two parents are needed: the object parent makes the window delete the page, while the
        // item parent puts the page into the scene that the window draws.
        root->setParent(mView.get());
        root->setParentItem(mView->contentItem());
        mView->resize(1024, 768);
        mView->show();
        mMatrix = root->findChild<cCountingInputMatrix*>();
        QCoreApplication::processEvents();
        const QList<cSocket*> sockets = model.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
        mMuted = model.mPoints->GetMutedSourcePoint();
        mInputs = model.mChannels->GetVisibleInputChannels().mid(0, cChannels);
        // Stops here rather than let a later index run past the lists: the calls use channel
        // indices up to 47 and take a remainder by the number of sockets.
        if (!mMatrix || sockets.size() < 2 || mInputs.size() < cChannels)
            return false;
        for (cChannel* input : qAsConst(mInputs))
            mRows.push_back(std::make_unique<cChannelIORow>(input, ePatchingMatrixInputs));
        // Each channel's calls step through the sockets, never repeating the
        // socket it has.
        for (int i = 0; i < cCalls; ++i)
            mCalls.emplace_back(i % cChannels, sockets[(i / cChannels * 7 + i) % sockets.size()]);
        return true;
    }
    // Looks at the last 48 calls, 952 to 999. Being consecutive, they name each channel exactly
    // once, and that is the channel's final call, so a run in which all patches held gives 48.
    int Patched() const
    {
        int patched = 0;
        for (int i = cCalls - cChannels; i < cCalls; ++i)
            patched += mInputs[mCalls[size_t(i)].first]->GetInputSource() == mCalls[size_t(i)].second->GetSendPoint();
        return patched;
    }
    // Puts the inputs back to the muted point with the clock stopped. The drain comes before the
    // clock starts again, so work queued by the muting is not charged to the patches that follow.
    void MuteAll(benchmark::State& state)
    {
        state.PauseTiming();
        for (cChannel* input : qAsConst(mInputs))
            input->SetInputSource(mMuted, mMuted);
        DrainBenchTicksAndEvents();
        state.ResumeTiming();
    }
    // The order matters: the rows and the page go while the channels still exist, the page before
    // its engine, the engine before the configuration its context names, and the configuration
    // before the driver it was given. The last drain handles what the releases queued.
    void TearDown()
    {
        mRows.clear();
        mView.reset();
        mEngine.reset();
        mConfig.reset();
        mModeDriver.reset();
        DrainBenchTicksAndEvents();
    }
};
} // namespace IOGridAssignBenchDetail

// Sets up the model and the grid, lets run do the timing, and takes all down again, also when
// Build fails. The run argument is a plain function pointer, so a lambda passed here can capture
// nothing and gets what it needs through sBench.
static void WithGrid(benchmark::State& state, void (*run)(benchmark::State&, IOGridAssignBenchDetail::sBench&))
{
    using namespace IOGridAssignBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        sBench bench;
        if (bench.Build())
            run(state, bench);
        else
            state.SkipWithError("the grid was not built");
        // The bench holds plain pointers to the holder's channels and sockets, so it is emptied
        // before the holder is deleted.
        bench.TearDown();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        // The registered address is that of a local object, so it is cleared while that object
        // still lives.
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}

static void BM_GridAssign(benchmark::State& state)
{
    WithGrid(state, [](benchmark::State& s, IOGridAssignBenchDetail::sBench& bench) {
        using namespace IOGridAssignBenchDetail;
        // Read after Build has made the page, so the builds of its start are left out and the
        // difference taken below counts those during the rounds.
        const int builds = cCountingInputMatrix::sCellBuilds;
        for (auto _ : s)
        {
            bench.MuteAll(s);
            for (const auto& call : bench.mCalls)
                bench.mMatrix->assign(bench.mRows[size_t(call.first)].get(), call.second, true);
        }
        s.counters["calls"] = cCalls;
        // Cell builds while assigning; those made by the grids' first builds
        // since the program started (the counter works); and the inputs left
        // on the socket of their last call.
        s.counters["cellBuilds"] = cCountingInputMatrix::sCellBuilds - builds;
        // The benchmark library may call the function several times while it settles on an
        // iteration count, with a new grid each time, so this figure can grow between calls.
        s.counters["firstBuilds"] = builds;
        s.counters["patched"] = bench.Patched();
    });
}
BENCHMARK(BM_GridAssign)->Unit(benchmark::kMillisecond);

// Makes the same calls from the same muted start, with the grid's page built and shown here too,
// so the two benchmarks differ in how a patch is asked for.
static void BM_ChannelSetInputSource(benchmark::State& state)
{
    WithGrid(state, [](benchmark::State& s, IOGridAssignBenchDetail::sBench& bench) {
        using namespace IOGridAssignBenchDetail;
        for (auto _ : s)
        {
            bench.MuteAll(s);
            for (const auto& call : bench.mCalls)
                bench.mInputs[call.first]->SetInputSource(call.second->GetSendPoint(), bench.mMuted);
        }
        s.counters["calls"] = cCalls;
    });
}
BENCHMARK(BM_ChannelSetInputSource)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    // Build passes this value to the page's context, so it has to be set before the benchmarks
    // run. The page's own cellSize is written as the same 50.
    cIOScreenCellSize::mIOScreenCellSize = 50;
    cProjectFontManager::Init(1.0f);
    InstallProjectGraphics();
    RegisterIOQmlTypes();
    // Registration has to come before the first page is created, and the module, version and
    // element name are the ones cPage imports and uses.
    qmlRegisterType<IOGridAssignBenchDetail::cCountingInputMatrix>("DURizadBench", 1, 0, "CountingInputMatrix");
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cProjectFontManager::Cleanup();
    return result;
}
