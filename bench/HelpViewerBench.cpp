// The first press of Help: the touch screen's help viewer reads the help
// file the first time its help is asked for, making its bubbles then (a
// session that never presses Help holds none of them). One iteration makes
// the viewer over the help file this tree writes, as the window makes it,
// and times its first help path and show, the home screen's (the screen's
// tag, the home screen and the south meters), on the GUI thread until the
// bubbles shown are drawn; beside it, the same path shown again once read
// ("again_ms"). The bubbles the file makes are counted ("bubbles").

#include "BenchGuiMain.h"
#include "BenchSmoke.h"
#include "BenchSupport.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"

#include <QStringList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace HelpViewerBenchDetail
{
const QStringList& HomePath()
{
    static const QStringList path = {QStringLiteral("UnifiedScreen"), QStringLiteral("HomeScreen"),
                                     QStringLiteral("SouthMeters")};
    return path;
}

// The window the bubbles lie on, with its layered layout, at the touch
// screen's size.
class cHelpWindow
{
public:
    cHelpWindow()
    {
        mWindow.setAttribute(Qt::WA_DontShowOnScreen);
        mWindow.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mWindow);
        mLayout->SetBaseWidget(new QWidget);
        mWindow.setLayout(mLayout);
        mWindow.show();
        SettleGui();
    }

    QWidget mWindow;
    cLayeredWidgetLayout* mLayout = nullptr;
};

// The path shown and drawn: the GUI thread's processor time, in seconds.
double ShowPath(cHelpViewer& viewer)
{
    const double start = ThreadCpuSeconds();
    viewer.SetHelpPath(HomePath());
    viewer.Show();
    SettleGui();
    return ThreadCpuSeconds() - start;
}
} // namespace HelpViewerBenchDetail

static void BM_FirstHelpPress(benchmark::State& state)
{
    using namespace HelpViewerBenchDetail;
    cHelpWindow window;
    double again = 0.0;
    int bubbles = 0;
    for (auto _ : state)
    {
        auto viewer = std::make_unique<cHelpViewer>(window.mLayout, &window.mWindow);
        viewer->hide();
        state.SetIterationTime(ShowPath(*viewer));
        viewer->Hide();
        SettleGui();
        again += ShowPath(*viewer);
        bubbles = viewer->mHelpBubbles.size();
        viewer->Hide();
        viewer.reset();
        SettleGui();
    }
    if (bubbles == 0)
        state.SkipWithError("the help file made no bubble");
    state.counters["bubbles"] = bubbles;
    state.counters["again_ms"] = again * 1e3 / std::max<double>(1, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstHelpPress)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cFontManager::Init(1.0f);
    cFileLocations::SetFactoryDataFolder(QStringLiteral(VANTOR_FACTORY_DATA_FOLDER));
    return RunGuiBenchmarks(argc, argv);
}
