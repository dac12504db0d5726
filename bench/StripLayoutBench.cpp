// The metering screens' layouts built offscreen with their first paint: the
// input layout (128 strips with main, compressor and gate meters, 25 a row)
// and the mix layout (64 strips, 24 a row), each strip with its network
// meter drivers and links. Beside them, plain QWidget trees of the same
// shape, built and painted the same way: rows of strips, each a body with
// three meter widgets, a number and a name label (the plain sketch); and the
// layout's own widget tree copied in plain QWidgets, widget for widget with
// the geometry the layout gave them (the plain copy). The goal: within 3x of
// the plain copy.

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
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
// One widget of a tree: its parent's place in the list (-1 for the top) and
// its geometry.
struct sNode
{
    int mParent;
    QRect mGeometry;
};

// The visible widgets of a tree, parents before children.
std::vector<sNode> NodesOf(QWidget* top)
{
    std::vector<sNode> nodes{{-1, top->geometry()}};
    std::vector<QWidget*> widgets{top};
    for (size_t i = 0; i < widgets.size(); ++i)
    {
        for (QObject* child : widgets[i]->children())
        {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isHidden())
                continue;
            nodes.push_back({int(i), widget->geometry()});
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
    }
    return made.front();
}

cStripLayoutManager* MeteringLayout(const sShape& shape)
{
    auto* manager = new cStripLayoutManager(false, UBYTE(shape.mPerRow), 0, true, false, false, true, nullptr);
    for (cChannel* channel : shape.mChannels)
        manager->AddStrip(
            new cChannelStripWithMeters(channel, QStringLiteral("Bench"), true, nullptr, 27, 11, manager));
    return manager;
}
} // namespace StripLayoutBenchDetail

static void WithModel(benchmark::State& state, void (*run)(benchmark::State&))
{
    using namespace StripLayoutBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchUIConfiguration configuration;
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

static void BM_MeteringLayout(benchmark::State& state)
{
    WithModel(state, [](benchmark::State& s) {
        using namespace StripLayoutBenchDetail;
        const sShape shape = ShapeOf(int(s.range(0)));
        for (auto _ : s)
        {
            cStripLayoutManager* manager = MeteringLayout(shape);
            Paint(manager);
            s.PauseTiming();
            delete manager;
            DrainBenchTicksAndEvents();
            s.ResumeTiming();
        }
        s.counters["strips"] = shape.mChannels.size();
    });
}
BENCHMARK(BM_MeteringLayout)->ArgName("mix")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_PlainWidgetTree(benchmark::State& state)
{
    WithModel(state, [](benchmark::State& s) {
        using namespace StripLayoutBenchDetail;
        const sShape shape = ShapeOf(int(s.range(0)));
        for (auto _ : s)
        {
            QWidget* tree = PlainTree(shape);
            Paint(tree);
            s.PauseTiming();
            delete tree;
            QCoreApplication::processEvents();
            s.ResumeTiming();
        }
        s.counters["strips"] = shape.mChannels.size();
    });
}
BENCHMARK(BM_PlainWidgetTree)->ArgName("mix")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_PlainCopyOfLayout(benchmark::State& state)
{
    WithModel(state, [](benchmark::State& s) {
        using namespace StripLayoutBenchDetail;
        const sShape shape = ShapeOf(int(s.range(0)));
        cStripLayoutManager* manager = MeteringLayout(shape);
        Paint(manager);
        const std::vector<sNode> nodes = NodesOf(manager);
        delete manager;
        DrainBenchTicksAndEvents();
        for (auto _ : s)
        {
            QWidget* tree = PlainCopy(nodes);
            Paint(tree);
            s.PauseTiming();
            delete tree;
            QCoreApplication::processEvents();
            s.ResumeTiming();
        }
        s.counters["strips"] = shape.mChannels.size();
        s.counters["widgets"] = double(nodes.size());
    });
}
BENCHMARK(BM_PlainCopyOfLayout)->ArgName("mix")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
