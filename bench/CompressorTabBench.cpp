// The compressor tab's first show with cold caches: a new skin cache, the
// tab built (every panel, control, driver and meter, its links queued) and
// its first frame painted. Beside it, in the same iteration, a plain QWidget
// tree of as many children showing the same pictures, each file loaded
// afresh from the same resources, painted the same way. The goals: within 2x of the plain
// tree and under 150 ms ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace CompressorTabBenchDetail
{
// The tab's time divided by the plain tree's time; it is held against the averages over all
// iterations, not against each one.
constexpr double cGoalRatio = 2.0;
constexpr double cGoalMilliseconds = 150.0;

// Makes and destroys the image caches on request. Each Create call returns a raw pointer that the
// caller gives back to the matching Delete call; nothing is kept here.
class cBenchImageCaches : public iUIImageCaches
{
public:
    // Called for its side effect of bringing the instance into being; the result is not needed.
    void InitImageManager() override { cImageManager::Instance(); }
    cRotaryImages* CreateRotaryImages() override { return new cRotaryImages; }
    void DeleteRotaryImages(cRotaryImages* images) override { delete images; }
    cCompImages* CreateCompImages() override { return new cCompImages; }
    void DeleteCompImages(cCompImages* images) override { delete images; }
};

void Paint(QWidget* widget)
{
    // Rendering goes into an image of the widget's own size, so no screen is read back. The pixels
    // are never looked at, hence the call that stops the optimiser from dropping the work.
    widget->show();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// As many children as the tab has, showing the skin's pictures (each file
// loaded once, afresh), laid over one another as the panels are.
QWidget* PlainTree(int children)
{
    std::vector<QPixmap> pictures;
    pictures.reserve(CompSkinFiles::cFileCount);
    // Loading through QImage goes round Qt's global pixmap cache, which QPixmap's own file loading
    // would consult; otherwise the second iteration would find the pictures ready.
    for (const CompSkinFiles::sFile& file : CompSkinFiles::cFiles)
        pictures.push_back(QPixmap::fromImage(QImage(QStringLiteral(":/") + QString::fromLatin1(file.mPath))));
    // The top widget has no parent, so the caller must delete it; the labels are its children and
    // go with it.
    auto* top = new QWidget();
    top->resize(790, 560);
    for (int i = 0; i < children; ++i)
    {
        // With more children than files the pictures repeat from the first one, sharing the pixmap
        // already loaded.
        const int file = i % CompSkinFiles::cFileCount;
        auto* label = new QLabel(top);
        label->setPixmap(pictures[std::size_t(file)]);
        // Spreads the labels without randomness, so each run paints the same scene: child 100
        // lands at x = 700 % 700 = 0 and y = 1100 % 500 = 100. Sizes are capped at 200 each way.
        label->setGeometry((i * 7) % 700, (i * 11) % 500, std::min(CompSkinFiles::cFiles[file].mWidth, 200),
                           std::min(CompSkinFiles::cFiles[file].mHeight, 200));
    }
    return top;
}
} // namespace CompressorTabBenchDetail

static void BM_CompressorTabFirstShow(benchmark::State& state)
{
    using namespace CompressorTabBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchUIConfiguration configuration;
        cBenchImageCaches caches;
        // The configuration and the cache factory are in place before the holder is created and
        // initialised. Both are locals that are only pointed to, so they must be detached again
        // before this block ends.
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder::SetUIImageCaches(&caches);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->Init();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        // Work queued by the start-up is finished here, so that it is not charged to the first
        // tab.
        DrainBenchTicksAndEvents();
        double tabSeconds = 0.0;
        double plainSeconds = 0.0;
        int children = 0;
        QElapsedTimer timer;
        for (auto _ : state)
        {
            state.PauseTiming();
            // Without fresh caches only the first iteration would be a first show. The renewal
            // itself is not timed.
            holder->RecreateImageCaches();
            state.ResumeTiming();
            // The benchmark's own time covers the tab and the plain tree together; this timer
            // separates them, and the counters below are built from it.
            timer.start();
            auto* tab = new cCompressorForm(services, nullptr);
            Paint(tab);
            tabSeconds += double(timer.nsecsElapsed()) * 1e-9;
            // Counts nested widgets too, as findChildren searches the whole tree. The tab's time
            // has already been taken, and the plain tree needs this number, so the order of the
            // two is fixed.
            children = tab->findChildren<QWidget*>().size();
            timer.start();
            QWidget* plain = PlainTree(children);
            Paint(plain);
            plainSeconds += double(timer.nsecsElapsed()) * 1e-9;
            state.PauseTiming();
            delete plain;
            delete tab;
            // Finishes what the deletions left queued before timing resumes.
            DrainBenchTicksAndEvents();
            state.ResumeTiming();
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double tabMs = 1000.0 * tabSeconds / n;
        const double plainMs = 1000.0 * plainSeconds / n;
        const double ratio = plainMs > 0.0 ? tabMs / plainMs : 0.0;
        state.counters["tab_ms"] = tabMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        state.counters["children"] = children;
        // Both conditions must hold: 120 ms against 70 ms is a ratio of 1.71 and gives 1, while
        // 160 ms gives 0 however slow the plain tree is.
        state.counters["goal_met"] = (ratio <= cGoalRatio && tabMs < cGoalMilliseconds) ? 1 : 0;
        // The holder goes while its configuration and caches are still registered, and only then
        // are the two pointers cleared.
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_CompressorTabFirstShow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The application object comes first because fonts and pixmaps need it. The result is kept so
    // that the graphics and fonts can be taken down, in reverse order, before returning.
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
