// A 16-channel block dragged across a bank's six layers of eight strip
// receivers: every move runs the hover's space test from the slot under
// the pointer, which clears and lights the slots the block would fill down
// the chain, and repaints what changed. Beside it, the same number of moves
// on a plain bank of 48 labels with a picture and a name, each move calling
// update() on as many of them as the layers changed highlights, and
// repainting. Goals: a move under a quarter of a
// 20 ms tick, and within 2x of the plain moves.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace LayerDragBenchDetail
{
constexpr int cLayers = 6;
constexpr int cStrips = 8;
constexpr int cBlock = 16;
constexpr double cMoveGoalMs = 20.0 / 4;
constexpr double cRatioGoal = 2.0;

class cBank
{
public:
    cBank()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHost = std::make_unique<QWidget>();
        auto* rows = new QVBoxLayout(mHost.get());
        cLayerWidget* next = nullptr;
        for (int layer = cLayers - 1; layer >= 0; --layer)
        {
            next = mLayers[size_t(layer)] = new cLayerWidget(next, mHost.get());
            for (int strip = 0; strip < cStrips; ++strip)
            {
                const sChannelStripKey key(eChannelStripInput, UBYTE(layer * cStrips + strip));
                next->AddStrip(UBYTE(strip), new cChannelStripDropReceiver(eBankLeft, UBYTE(layer), UBYTE(strip), key,
                                                                           nullptr, 60, next));
            }
        }
        for (cLayerWidget* layer : mLayers)
            rows->addWidget(layer);
        mHost->resize(800, 6 * 110);
        mHost->show();
        mHost->repaint();
    }
    ~cBank()
    {
        mHost.reset();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // The pointer over each slot in turn, top layer to bottom; returns the
    // highlights changed.
    int Move(int slot)
    {
        const int before = Lit();
        cLayerWidget* layer = mLayers[size_t(slot / cStrips)];
        layer->DoLayersHaveSpace(layer->GetReceiver(UBYTE(slot % cStrips)), cBlock);
        QCoreApplication::sendPostedEvents();
        return before + Lit();
    }

private:
    int Lit() const
    {
        int lit = 0;
        for (cLayerWidget* layer : mLayers)
            for (int strip = 0; strip < cStrips; ++strip)
                lit += layer->GetReceiver(UBYTE(strip))->GetHighlight()->isHidden() ? 0 : 1;
        return lit;
    }

    cBenchUIConfiguration mConfiguration;
    std::unique_ptr<QWidget> mHost;
    std::array<cLayerWidget*, cLayers> mLayers{};
};

class cPlainBank
{
public:
    cPlainBank()
    {
        QPixmap picture(60, 80);
        picture.fill(Qt::darkGray);
        mHost = std::make_unique<QWidget>();
        for (int i = 0; i < cLayers * cStrips; ++i)
        {
            // A picture and a name, as a strip shows.
            auto* widget = new QLabel(mHost.get());
            widget->setGeometry((i % cStrips) * 64, (i / cStrips) * 110, 60, 100);
            widget->setPixmap(picture);
            auto* name = new QLabel(QStringLiteral("Ip %1").arg(i + 1), widget);
            name->setGeometry(0, 80, 60, 20);
            mWidgets.push_back(widget);
        }
        mHost->resize(800, 6 * 110);
        mHost->show();
        mHost->repaint();
    }
    void Move(int slot, int updates)
    {
        for (int i = 0; i < updates; ++i)
            mWidgets[size_t((slot + i) % mWidgets.size())]->update();
        QCoreApplication::sendPostedEvents();
    }

private:
    std::unique_ptr<QWidget> mHost;
    std::vector<QLabel*> mWidgets;
};
} // namespace LayerDragBenchDetail

using namespace LayerDragBenchDetail;

static void BM_BlockDragAcrossSixLayersBesidePlainUpdates(benchmark::State& state)
{
    cBank bank;
    cPlainBank plain;
    // Both windows exposed before the first move.
    SettleGui();
    double layers = 0;
    double plainSeconds = 0;
    double moves = 0;
    for (auto _ : state)
    {
        for (int slot = 0; slot < cLayers * cStrips; ++slot)
        {
            QElapsedTimer timer;
            timer.start();
            const int changed = bank.Move(slot);
            layers += double(timer.nsecsElapsed()) / 1e9;
            timer.restart();
            plain.Move(slot, changed);
            plainSeconds += double(timer.nsecsElapsed()) / 1e9;
            moves += 1;
        }
    }
    const double moveMs = moves > 0 ? 1000.0 * layers / moves : 0.0;
    const double plainMs = moves > 0 ? 1000.0 * plainSeconds / moves : 0.0;
    const double ratio = plainMs > 0 ? moveMs / plainMs : 0.0;
    state.counters["move_ms"] = moveMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = moveMs < cMoveGoalMs && ratio <= cRatioGoal ? 1 : 0;
}
BENCHMARK(BM_BlockDragAcrossSixLayersBesidePlainUpdates)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(10));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
