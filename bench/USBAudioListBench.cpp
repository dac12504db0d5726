// The USB audio page's play list filled as the surface sends it: 2,000
// titles added one by one through the page (each shortened to the list's
// width, numbered and followed by a list update), beside 2,000 entries
// appended to a bare list without repainting and one update, in the same
// run. The page stands on the UI manager holder. The goal: within 2x of
// the bare list.

#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioFileListWidgetPainter.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioManagerForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>

namespace USBAudioListBenchDetail
{
constexpr int cTitles = 2000;
constexpr double cRatioGoal = 2.0;

QString Title(int i)
{
    return QStringLiteral("/USB/Play/Recording of the evening show, take %1.wav").arg(i);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace USBAudioListBenchDetail

static void BM_PlayListTitlesBesideBareList(benchmark::State& state)
{
    using namespace USBAudioListBenchDetail;
    cBenchUIConfiguration configuration;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    cProjectUIUtility::Init();
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    DrainBenchTicksAndEvents();
    cTouchScreenServices services;
    services.SetUIManagerHolder(holder);
    double page = 0;
    double bare = 0;
    {
        auto* form = new cUSBAudioManagerForm(nullptr);
        cUIServices::Attach(form, &services);
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        cZEMListboxWidget list(nullptr);
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.resize(form->GetPlayList()->size());
        list.show();
        SettleGui();
        for (auto _ : state)
        {
            form->ClearPlayList();
            list.RemoveAndDeleteAllItems();
            SettleGui();
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < cTitles; ++i)
                form->AddFileToPlayList(Title(i));
            SettleGui();
            page += Seconds(start);
            start = std::chrono::steady_clock::now();
            for (int i = 0; i < cTitles; ++i)
                list.AddItemLater(new cUSBAudioFileListWidgetPainter(QFileInfo(Title(i)), UWORD(i)));
            list.UpdateList();
            SettleGui();
            bare += Seconds(start);
        }
        list.RemoveAndDeleteAllItems();
        delete form;
        DrainBenchTicksAndEvents();
    }
    cUIManagerHolder::DeleteInstance();
    DrainBenchTicksAndEvents();
    cProjectUIUtility::CleanUp();
    cProjectUIUtility::SetConfigurationSource(nullptr);
    const double iterations = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double ratio = bare > 0 ? page / bare : 0;
    state.counters["titles"] = cTitles;
    state.counters["page_ms"] = page / iterations * 1000;
    state.counters["bare_ms"] = bare / iterations * 1000;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = ratio > 0 && ratio <= cRatioGoal ? 1 : 0;
}
BENCHMARK(BM_PlayListTitlesBesideBareList)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
