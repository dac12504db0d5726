// The USB audio page's play list filled as the surface sends it: 2,000
// titles added one by one through the page (each shortened to the list's
// width, numbered, the list updated once per event-loop turn), beside the
// same 2,000 entries appended to the page's list without repainting and one
// update, in the same run; both then drawn. The page stands on the UI manager holder. The goal: within 2x of
// the bare list.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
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

// Titles as a key's play folder holds them, and titles too wide for the
// list, which each get an ellipsis.
QString Title(int i, bool wide)
{
    return wide ? QStringLiteral("/USB/Play/Recording of the evening show at the main hall, take %1.wav").arg(i)
                : QStringLiteral("Show %1.wav").arg(i, 4, 10, QLatin1Char('0'));
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace USBAudioListBenchDetail

static void BM_PlayListTitlesBesideBareList(benchmark::State& state)
{
    const bool wide = state.range(0) != 0;
    using namespace USBAudioListBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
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
        auto* form = new cUSBAudioManagerForm(services, nullptr);
        cUIServices::Attach(form, &services);
        form->setAttribute(Qt::WA_DontShowOnScreen);
        form->show();
        cZEMListboxWidget& list = *form->GetPlayList();
        SettleGui();
        for (auto _ : state)
        {
            form->ClearPlayList();
            SettleGui();
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < cTitles; ++i)
                form->AddFileToPlayList(Title(i, wide));
            SettleGui();
            page += Seconds(start);
            form->ClearPlayList();
            SettleGui();
            start = std::chrono::steady_clock::now();
            for (int i = 0; i < cTitles; ++i)
                list.AddItemLater(new cUSBAudioFileListWidgetPainter(QFileInfo(Title(i, wide)), UWORD(i)));
            list.UpdateList();
            SettleGui();
            bare += Seconds(start);
        }
        delete form;
        DrainBenchTicksAndEvents();
    }
    cUIManagerHolder::DeleteInstance();
    DrainBenchTicksAndEvents();
    cProjectUIUtility::CleanUp();
    cProjectUIUtility::SetConfigurationSource(nullptr);
    UninitialiseSyscall();
    const double iterations = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double ratio = bare > 0 ? page / bare : 0;
    state.counters["titles"] = cTitles;
    state.counters["page_ms"] = page / iterations * 1000;
    state.counters["bare_ms"] = bare / iterations * 1000;
    state.counters["ratio"] = ratio;
    state.counters["goal_met"] = ratio > 0 && ratio <= cRatioGoal ? 1 : 0;
    state.SetLabel(wide ? "titles too wide, each elided" : "titles that fit");
}
BENCHMARK(BM_PlayListTitlesBesideBareList)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchIterations(5));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
