// One animation frame of a blocking south pull-out over a full-screen form:
// the slide's group moved on by one 16 ms step and the repaint it asks for
// waited for. With the fade, the dimming layer's "Alpha" changes each frame
// and the whole form is repainted under it; beside it, in the same run, the
// same slide on the same blocking layer without the fade, where only the
// popup's band is repainted. At scales 1 and 1.5. The goal: a frame under
// 5 ms, a quarter of a 20 ms tick.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/PullOuts/cFormPullOutMenu.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QAbstractAnimation>

#include <benchmark/benchmark.h>

#include <memory>

namespace PullOutBenchDetail
{
constexpr int cFrameMs = 16;

// A full-screen form with a panel over all of it.
class cPanelForm : public cFormBase
{
public:
    explicit cPanelForm(QSize size)
        : cFormBase(nullptr)
    {
        resize(size);
        auto* panel = new cStyledPanel(this);
        panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
        panel->setGeometry(QRect(QPoint(0, 0), size));
    }
};

// The same slide on the same blocking layer, the layer's "Alpha" left alone.
class cUnfadedPullOut : public cFormPullOutMenu
{
public:
    explicit cUnfadedPullOut(cFormBase* form)
        : cFormPullOutMenu(form, SOUTH, false)
        , mOwner(form)
    {
    }

protected:
    void AddToLayer() override { mOwner->AddToLocalLayer(this, geometry(), UI_LAYER_3, true); }
    void RemoveFromLayer() override { mOwner->RemoveFromLocalLayer(this); }

private:
    cFormBase* mOwner;
};

struct sRig
{
    sRig(double scale, bool fade)
    {
        cScreenScaling::SetScalingFactor(scale);
        const QSize screen(int(1024 * scale), int(768 * scale));
        mForm = new cPanelForm(screen);
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, screen);
        mHolder->setAttribute(Qt::WA_DontShowOnScreen);
        mHolder->AboutToShowForm();
        mHolder->show();
        auto* menu = new cStyledPanel(nullptr);
        menu->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
        menu->resize(int(600 * scale), int(200 * scale));
        mPopup = fade ? new cFormPullOutMenu(mForm, cPopupMenuBase::SOUTH, true) : new cUnfadedPullOut(mForm);
        mPopup->SetMenuContainer(menu);
        mPopup->Open();
        // Paused, the group is moved by the frames below alone, not by
        // Qt's animation timer while events are processed.
        mPopup->GetCurrentAnimation()->pause();
        SettleGui();
    }
    ~sRig()
    {
        mPopup->ForceClose();
        delete mForm;
        mHolder.reset();
        cScreenScaling::SetScalingFactor(1.0);
    }
    cFormBase* mForm;
    std::unique_ptr<cFormHolder> mHolder;
    cPopupMenuBase* mPopup;
};

void Frames(benchmark::State& state, bool fade)
{
    sRig rig(state.range(0) / 10.0, fade);
    QAbstractAnimation* group = rig.mPopup->GetCurrentAnimation();
    int time = 0;
    for (auto _ : state)
    {
        // Round the slide short of its end, so that the group keeps running.
        time = (time + cFrameMs) % cPopupMenuBase::cAnimationMs;
        group->setCurrentTime(time);
        SettleGui();
    }
    state.counters["scale"] = state.range(0) / 10.0;
}
} // namespace PullOutBenchDetail

static void BM_PullOutFrameWithFade(benchmark::State& state)
{
    PullOutBenchDetail::Frames(state, true);
}
BENCHMARK(BM_PullOutFrameWithFade)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

static void BM_PullOutFrameWithoutFade(benchmark::State& state)
{
    PullOutBenchDetail::Frames(state, false);
}
BENCHMARK(BM_PullOutFrameWithoutFade)->Arg(10)->Arg(15)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cProjectFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunGuiBenchmarks(argc, argv);
    UninstallProjectGraphics();
    cProjectFontManager::Cleanup();
    return result;
}
