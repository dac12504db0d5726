// The IP-controller quick setup page's rebuild on a configuration change,
// in a shown window: the input ranges' frames and tabs, the FX frame and the
// mix ranges' frames built anew with their drag sources (inputs, FX sends
// and returns, mixes: about 300), every strip receiver of the six layers
// refreshed from the UI manager, laid out, and the old frames deleted.
// Beside it, in the same iterations, as many plain QWidgets built in the
// same shape (a plain source of a source's size holding as many plain
// widgets as a source has, in grids of 16 columns, and a plain strip for
// each receiver's strip rebuilt), laid out, and the previous set deleted.
// Goals: a rebuild under 200 ms and within 2x of the plain widgets.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrStripAssignForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace IPCtlrQuickSetupBenchDetail
{
constexpr double cGoalMs = 200.0;
constexpr double cRatioGoal = 2.0;
constexpr int cColumns = 16;
constexpr int cPerRange = 32;

// What a rebuild leaves for the event loop: the layouts' requests, the new
// widgets' showing and the old frames' deletion.
void LayOutAndDelete()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rebuilt frames' drag sources.
QList<cChannelStripDragSource*> Sources(const cIPCtlrStripAssignForm& form)
{
    QList<cChannelStripDragSource*> sources = form.GetFxFrame()->GetStrips();
    for (const cStripDragSourcesFrame* frame : form.GetInputFrames())
        if (frame)
            sources += frame->GetStrips();
    for (const cStripDragSourcesFrame* frame : form.GetMixFrames())
        if (frame)
            sources += frame->GetStrips();
    return sources;
}

// The widgets a source is made of, itself included.
int WidgetsPerSource(const QList<cChannelStripDragSource*>& sources)
{
    return sources.isEmpty() ? 1 : 1 + sources.first()->findChildren<QWidget*>().size();
}

// A plain widget holding parts - 1 plain widgets.
QWidget* PlainPart(QWidget* parent, QSize size, int parts)
{
    auto* part = new QWidget(parent);
    part->setFixedSize(size);
    auto* layout = new QVBoxLayout(part);
    for (int i = 1; i < parts; ++i)
        layout->addWidget(new QWidget(part));
    return part;
}

// Pages of 32 plain sources in grids of 16 columns, as the ranges are, each
// source a plain widget holding as many plain widgets as a real one; and a
// row of as many plain strips as the receivers rebuilt, each of the widgets
// of a source's strip.
QWidget* PlainSources(QWidget* parent, int count, QSize size, int widgetsPerSource, int strips)
{
    auto* sources = new QWidget(parent);
    auto* pages = new QVBoxLayout(sources);
    for (int first = 0; first < count; first += cPerRange)
    {
        auto* page = new QWidget(sources);
        auto* grid = new QGridLayout(page);
        for (int i = first; i < count && i < first + cPerRange; ++i)
        {
            grid->addWidget(PlainPart(page, size, widgetsPerSource), (i - first) / cColumns, (i - first) % cColumns);
        }
        pages->addWidget(page);
    }
    auto* row = new QWidget(sources);
    auto* receivers = new QHBoxLayout(row);
    for (int i = 0; i < strips; ++i)
        receivers->addWidget(PlainPart(row, size, widgetsPerSource - 1));
    pages->addWidget(row);
    sources->show();
    return sources;
}
} // namespace IPCtlrQuickSetupBenchDetail

using namespace IPCtlrQuickSetupBenchDetail;

static void BM_QuickSetupRebuildBesidePlainWidgets(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cBenchUIConfiguration configuration;
        cProjectUIUtility::SetConfigurationSource(&configuration);
        cProjectUIUtility::Init();
        cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
        holder->InitialEnquiryComplete("", "");
        cTouchScreenServices services;
        services.SetUIManagerHolder(holder);
        DrainBenchTicksAndEvents();
        auto window = std::make_unique<QWidget>();
        window->resize(cIPCtlrStripAssignForm::cWidth, cIPCtlrStripAssignForm::cHeight);
        auto* form = new cIPCtlrStripAssignForm(services, true, window.get());
        window->show();
        DrainBenchTicksAndEvents();
        const QSize size = form->GetInputFrames().value(0) && !form->GetInputFrames()[0]->GetStrips().isEmpty()
                               ? form->GetInputFrames()[0]->GetStrips().first()->size()
                               : QSize(42, 90);
        auto plainWindow = std::make_unique<QWidget>();
        plainWindow->resize(window->size());
        plainWindow->show();
        // Each change shows every receiver anew: its strip is built again.
        const int refreshed = 2 * cIPCtlrStripAssignForm::cLayers * form->GetNumberOfStrips();
        QWidget* plain = nullptr;
        double rebuild = 0;
        double plainSeconds = 0;
        int sources = 0;
        int widgets = 1;
        for (auto _ : state)
        {
            double start = ThreadCpuSeconds();
            form->InputConfigurationChanged();
            form->MixerConfigurationChanged();
            LayOutAndDelete();
            rebuild += ThreadCpuSeconds() - start;
            const QList<cChannelStripDragSource*> made = Sources(*form);
            sources = made.size();
            widgets = WidgetsPerSource(made);

            start = ThreadCpuSeconds();
            delete plain;
            plain = PlainSources(plainWindow.get(), sources, size, widgets, refreshed);
            LayOutAndDelete();
            plainSeconds += ThreadCpuSeconds() - start;
        }
        const double iterations = double(state.iterations());
        const double rebuildMs = iterations > 0 ? 1000.0 * rebuild / iterations : 0.0;
        const double plainMs = iterations > 0 ? 1000.0 * plainSeconds / iterations : 0.0;
        const double ratio = plainMs > 0 ? rebuildMs / plainMs : 0.0;
        state.counters["sources"] = sources;
        state.counters["receivers_rebuilt"] = refreshed;
        state.counters["widgets"] = sources * widgets + refreshed * (widgets - 1);
        state.counters["rebuild_ms"] = rebuildMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = rebuildMs < cGoalMs && ratio <= cRatioGoal ? 1 : 0;
        plainWindow.reset();
        window.reset();
        DrainBenchTicksAndEvents();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::CleanUp();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_QuickSetupRebuildBesidePlainWidgets)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
