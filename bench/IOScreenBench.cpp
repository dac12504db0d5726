// The I/O screen in its widget on the shared QML engine, every I/O port
// fitted with a 64-channel card: the time from making the widget to its
// first frame and to all four pages loaded with their header cells, beside a widget of as many plain
// Rectangles in a Repeater as the screen holds items, in the same run. The
// goal: the screen within 2x of the rectangles; the item count is reported.

#include "BenchSmoke.h"
#include "BenchGuiMain.h"
#include "BenchSupport.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/IO/cCellQueue.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixWidget.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

#include <memory>

namespace IOScreenBenchDetail
{

// Supplies fixed default settings, so that the screen's content does not depend on stored ones. It
// is registered by address for the length of the benchmark.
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

// Raises a flag held by its maker when the widget is painted with content. It keeps a reference
// and a plain pointer, so the flag and the widget must outlive the events it watches.
class cPaintWatcher : public QObject
{
public:
    cPaintWatcher(bool& framed, QQuickWidget* widget)
        : mFramed(framed)
        , mWidget(widget)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint before the root object exists would show an empty widget, so it does not count.
        // The filter runs ahead of the widget's own handling and passes the event on, so the paint
        // still takes place.
        if (event->type() == QEvent::Paint && mWidget->rootObject())
            mFramed = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool& mFramed;
    QQuickWidget* mWidget;
};

// The items of the visual tree under root, root included.
int CountItems(QQuickItem* root)
{
    // A null root counts as 0, which lets callers ask before a widget has content. The walk
    // follows visual children, so items made by a Repeater are included: a root with two children,
    // one of which has a child, gives 4.
    if (!root)
        return 0;
    int count = 1;
    for (QQuickItem* child : root->childItems())
        count += CountItems(child);
    return count;
}

// A Loader's item property stays null until its content is there, so loaded ones are counted and
// four are needed. The class is matched by name because Qt has no public header for it.
bool AllPagesReady(QQuickItem* root)
{
    if (!root)
        return false;
    int ready = 0;
    for (QQuickItem* item : root->findChildren<QQuickItem*>())
        if (item->inherits("QQuickLoader") && qvariant_cast<QObject*>(item->property("item")) != nullptr)
            ++ready;
    return ready >= 4;
}

// Times one widget: to its first frame and to ready (ready() true).
template<class tMake, class tReady>
void TimeWidget(tMake make, tReady ready, double& firstFrameMs, double& readyMs, int& items)
{
    // The host stands outside the measured time, which starts just before make() is called. The
    // host is also the widget's parent, but the widget is deleted first and so leaves the host's
    // children before the host goes.
    QWidget host;
    host.resize(1024, 768);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QQuickWidget> widget(make(&host));
    // The first frame: the widget's first paint with its content there.
    bool framed = false;
    cPaintWatcher watcher(framed, widget.get());
    widget->installEventFilter(&watcher);
    host.show();
    // -1 marks that no frame has come yet, and it stays if none arrives before the time runs out.
    firstFrameMs = -1;
    // The limit of 20 seconds keeps a widget that never gets ready from hanging the run; its ready
    // time then comes out at about 20,000 ms.
    while (timer.elapsed() < 20000)
    {
        // Short turns of up to 5 ms return here often, so the times are read soon after the flag
        // or the ready state changes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (framed && firstFrameMs < 0)
            firstFrameMs = double(timer.nsecsElapsed()) / 1e6;
        // Readiness is asked for only after the first frame, so the ready time is never below the
        // first-frame time.
        if (firstFrameMs >= 0 && ready(widget.get()))
            break;
    }
    readyMs = double(timer.nsecsElapsed()) / 1e6;
    // Counted after the ready time is taken, so the walk costs nothing in the figures, and before
    // the reset, which destroys the items.
    items = CountItems(widget->rootObject());
    widget.reset();
}
} // namespace IOScreenBenchDetail

// In each round the screen is timed first, because its item count sets how many rectangles the
// second widget gets. The inner block makes the local objects go before the system is shut down.
static void BM_IOScreenBesideRectangles(benchmark::State& state)
{
    using namespace IOScreenBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        // The types are registered before any widget is made, since QML that names an unknown type
        // does not load.
        RegisterKVNetDriversQmlTypes();
        cQuickPinchZoom::RegisterQmlTypes();
        cQMLEngineManager::Instance();
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        // The cards are reported and the events drained before the first widget is made, so the
        // timed rounds do not include the model's handling of them.
        for (UBYTE slot = 0; slot < cUIOptionCardManager::cNumberOfSlots; ++slot)
            holder->GetUIOptionCardManager()->OptionCardIDReceived(slot, OptionCardProtocol::cIdDante);
        DrainBenchTicksAndEvents();
        sIOScreenServices services;
        services.mModel.mPoints = holder->GetAudioSendReceivePointManager();
        services.mModel.mChannels = holder->GetChannelManager();
        services.mModel.mSockets = holder->GetSocketModel()->GetSocketManager();
        services.mModel.mPAFL = holder->GetPAFLManager();
        services.mCards = holder->GetUIOptionCardManager();
        double screenFrame = 0, screenReady = 0, rectFrame = 0, rectReady = 0;
        int items = 0, rectItems = 0;
        int rounds = 0;
        for (auto _ : state)
        {
            double frame = 0, ready = 0;
            // Loaded pages alone are not enough, as header cells still wait in the queue after
            // that. A queue that was never made counts as empty.
            TimeWidget([&services](QWidget* host) { return new cPatchingMatrixWidget(services, host); },
                       [](QQuickWidget* widget) {
                           // Ready once the grids' header cells, made between events, are all there.
                           return AllPagesReady(widget->rootObject()) &&
                                  (!cCellQueue::IfMade() || cCellQueue::IfMade()->IsEmpty());
                       },
                       frame, ready, items);
            screenFrame += frame;
            screenReady += ready;
            // The template ends in .qml, and Qt replaces just the X letters, so the suffix stays.
            // The file is removed when this object goes at the end of the round, which is after
            // the widget has loaded it.
            QTemporaryFile file(QDir::tempPath() + QStringLiteral("/IOScreenBenchXXXXXX.qml"));
            file.open();
            // The root Item and the Repeater are items too, so two are taken off: a screen of
            // 5,000 items gives 4,998 rectangles and again 5,000 in all. Division in QML keeps
            // fractions, so rectangle 250 stands at x 500, y 5.
            file.write(QStringLiteral("import QtQuick 2.12\nItem { width: 1024; height: 768; Repeater { model: %1; "
                                      "Rectangle { x: index % 100 * 10; y: index / 100 * 2; width: 8; height: 8; "
                                      "color: \"#808080\" } } }")
                           .arg(items - 2)
                           .toUtf8());
            // Closing writes out what is buffered, so the engine reads the whole text.
            file.close();
            const QUrl url = QUrl::fromLocalFile(file.fileName());
            const int expected = items;
            // Uses the same timing and the same host size as the screen. It is ready when the
            // visual tree has reached the screen's item count, and frame and ready are overwritten
            // with the new times.
            TimeWidget(
                [&url](QWidget* host) {
                    auto* widget = new QQuickWidget(cQQuickWidgetWithOwnContext::GetQmlEngine(), host);
                    widget->resize(1024, 768);
                    widget->setSource(url);
                    return widget;
                },
                [expected](QQuickWidget* widget) { return CountItems(widget->rootObject()) >= expected; }, frame, ready,
                rectItems);
            rectFrame += frame;
            rectReady += ready;
            ++rounds;
            DrainBenchTicksAndEvents();
        }
        // Without a finished round there is nothing to average, and the division would be by zero.
        if (rounds > 0)
        {
            state.counters["screen_first_frame_ms"] = screenFrame / rounds;
            state.counters["screen_ready_ms"] = screenReady / rounds;
            state.counters["rects_first_frame_ms"] = rectFrame / rounds;
            state.counters["rects_ready_ms"] = rectReady / rounds;
            state.counters["items"] = items;
            state.counters["rect_items"] = rectItems;
            // Compares ready times, not first frames: 300 ms against 200 ms gives 1.5 and meets
            // the goal. A ratio of 0 stands for no usable measurement and fails it.
            const double ratio = rectReady > 0 ? screenReady / rectReady : 0;
            state.counters["ratio"] = ratio;
            state.counters["goal_met"] = ratio > 0 && ratio <= 2.0 ? 1 : 0;
        }
        // The holder goes first and the drain handles what that queued while the QML engine
        // manager is still there. The configuration source is cleared last, before its local
        // object ends.
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cQMLEngineManager::DeleteInstance();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_IOScreenBesideRectangles)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// Scaling, cell size, fonts and graphics are set up before the run because the widgets are made
// inside it. They are released only afterwards, and the run's result becomes the exit status.
int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cIOScreenCellSize::mIOScreenCellSize = 50;
    cProjectFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cProjectFontManager::Cleanup();
    return result;
}
