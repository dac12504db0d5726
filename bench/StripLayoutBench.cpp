// The metering screens' layouts built offscreen with their first paint: the
// input layout (128 strips with main, compressor and gate meters, 25 a row)
// and the mix layout (64 mono mix strips with main and compressor meters, 24
// a row), each strip with its network meter drivers and links. Beside them,
// in the same iterations, plain QWidget trees of the same shape built and
// painted the same way: the layout's own widget tree copied in plain
// QWidgets, widget for widget with the geometry the layout gave them (the
// plain copy), and rows of strips, each a body with three meter widgets, a
// number and a name label (the plain sketch). The goal: within 3x of the
// plain copy ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <QRect>

#include <memory>
#include <vector>

namespace StripLayoutBenchDetail
{
constexpr int cWidth = 1024;
constexpr double cGoalRatio = 3.0;
constexpr int cHeight = 600;

// The layout's shape: strips per row, and the channels shown.
struct sShape
{
    int mPerRow;
    QList<cChannel*> mChannels;
};

sShape ShapeOf(int layout)
{
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    return layout == 0 ? sShape{25, channels->GetVisibleInputChannels()}
                       : sShape{24, channels->GetVisibleMixOutputChannels()};
}

void Paint(QWidget* widget)
{
    widget->resize(cWidth, cHeight);
    widget->show();
    QImage image(cWidth, cHeight, QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

QWidget* PlainStrip(QWidget* parent, int number)
{
    auto* strip = new QWidget(parent);
    strip->setFixedWidth(27);
    auto* body = new QVBoxLayout(strip);
    auto* meters = new QHBoxLayout();
    for (int i = 0; i < 3; ++i)
    {
        auto* meter = new QWidget(strip);
        meter->setAutoFillBackground(true);
        meters->addWidget(meter);
    }
    body->addLayout(meters, 1);
    body->addWidget(new QLabel(QString::number(number), strip));
    body->addWidget(new QLabel(QStringLiteral("Name"), strip));
    return strip;
}

QWidget* PlainTree(const sShape& shape)
{
    auto* top = new QWidget();
    auto* rows = new QVBoxLayout(top);
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < shape.mChannels.size(); ++i)
    {
        if (i % shape.mPerRow == 0)
        {
            auto* rowWidget = new QWidget(top);
            row = new QHBoxLayout(rowWidget);
            rows->addWidget(rowWidget, 1);
        }
        row->addWidget(PlainStrip(row->parentWidget(), i + 1));
    }
    return top;
}
// One widget of a tree: its parent's place in the list (-1 for the top), its
// geometry and whether it is hidden.
struct sNode
{
    int mParent;
    QRect mGeometry;
    bool mHidden;
};

// The widgets of a tree, parents before children; hidden ones too (a mono
// strip's right meter), which are built and polished but not drawn.
std::vector<sNode> NodesOf(QWidget* top)
{
    std::vector<sNode> nodes{{-1, top->geometry(), false}};
    std::vector<QWidget*> widgets{top};
    for (size_t i = 0; i < widgets.size(); ++i)
    {
        for (QObject* child : widgets[i]->children())
        {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr)
                continue;
            nodes.push_back({int(i), widget->geometry(), widget->isHidden()});
            widgets.push_back(widget);
        }
    }
    return nodes;
}

QWidget* PlainCopy(const std::vector<sNode>& nodes)
{
    std::vector<QWidget*> made(nodes.size(), nullptr);
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        made[i] = new QWidget(nodes[i].mParent < 0 ? nullptr : made[size_t(nodes[i].mParent)]);
        made[i]->setGeometry(nodes[i].mGeometry);
        made[i]->setAutoFillBackground(true);
        if (nodes[i].mHidden)
            made[i]->hide();
    }
    return made.front();
}

cStripLayoutManager* MeteringLayout(const sShape& shape)
{
    auto* manager = new cStripLayoutManager(false, UBYTE(shape.mPerRow), 0, true, false, false, true,
                                            cUIManagerHolder::Instance()->GetChannelManager(), nullptr);
    for (cChannel* channel : shape.mChannels)
        manager->AddStrip(
            new cChannelStripWithMeters(channel, QStringLiteral("Bench"), true, nullptr, 27, 11, manager));
    return manager;
}
} // namespace StripLayoutBenchDetail

// The engine's configurations for the layouts: every input pair mono, and
// the 64 mix buses as 64 mono mix strips (groups, auxes, left and right
// mains and matrices).
class cSixtyFourMixes : public cBenchUIConfiguration
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = sMixerConfigurationSettings();
        settings.mNumberOfMonoGroups = 16;
        settings.mNumberOfMonoAuxes = 30;
        settings.mMainMixMode = eMainMixLR;
        settings.mMainLRStereo = false;
        settings.mNumberOfMonoMatrices = 16;
        return true;
    }
};

static void WithModel(benchmark::State& state, void (*run)(benchmark::State&))
{
    using namespace StripLayoutBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cSixtyFourMixes configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        DrainBenchTicksAndEvents();
        run(state);
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}

// One layout's build and first paint, then in the same iteration the plain
// copy of its widget tree and the plain sketch of its shape, each timed on
// the GUI thread's processor clock. "layout_ms", "copy_ms" and "sketch_ms"
// per build; "ratio" is the layout over the plain copy, "sketch_ratio" over
// the sketch; "goal_met" 1 when the ratio is within the goal.
static void BM_MeteringLayoutBesidePlainTrees(benchmark::State& state)
{
    WithModel(state, [](benchmark::State& s) {
        using namespace StripLayoutBenchDetail;
        const sShape shape = ShapeOf(int(s.range(0)));
        std::vector<sNode> nodes;
        {
            // Process-wide caches (pixmaps, fonts, styles) are made by the
            // first strips the program shows, long before these screens.
            cStripLayoutManager* first = MeteringLayout(shape);
            Paint(first);
            nodes = NodesOf(first);
            delete first;
            delete PlainTree(shape);
            DrainBenchTicksAndEvents();
        }
        double layout = 0;
        double copy = 0;
        double sketch = 0;
        for (auto _ : s)
        {
            layout += CpuSecondsToMake(s, [&shape] {
                cStripLayoutManager* manager = MeteringLayout(shape);
                Paint(manager);
                return manager;
            });
            copy += CpuSecondsToMake(s, [&nodes] {
                QWidget* copied = PlainCopy(nodes);
                Paint(copied);
                return copied;
            });
            sketch += CpuSecondsToMake(s, [&shape] {
                QWidget* sketched = PlainTree(shape);
                Paint(sketched);
                return sketched;
            });
        }
        const double n = s.iterations() > 0 ? double(s.iterations()) : 1.0;
        const double layoutMs = 1000.0 * layout / n;
        const double copyMs = 1000.0 * copy / n;
        const double sketchMs = 1000.0 * sketch / n;
        const double ratio = copyMs > 0 ? layoutMs / copyMs : 0.0;
        s.counters["strips"] = shape.mChannels.size();
        s.counters["widgets"] = double(nodes.size());
        s.counters["layout_ms"] = layoutMs;
        s.counters["copy_ms"] = copyMs;
        s.counters["sketch_ms"] = sketchMs;
        s.counters["ratio"] = ratio;
        s.counters["sketch_ratio"] = sketchMs > 0 ? layoutMs / sketchMs : 0.0;
        s.counters["goal_met"] = ratio > 0 && ratio <= cGoalRatio ? 1 : 0;
    });
}
BENCHMARK(BM_MeteringLayoutBesidePlainTrees)->ArgName("mix")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
