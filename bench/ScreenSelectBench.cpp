// A screen-select key until its screen is shown: the FX key's message goes
// to the key manager on the message pump, the manager's section reaches a
// window through its queued signal, the window asks the FX or the
// processing handler for its holder and shows it in the main slot, and the
// repaint is waited for; FX and its second press (back to processing)
// alternate. Beside it, in the same run, the window showing the same two
// holders directly. The goal: the key's road under 5 ms, a quarter of a
// 20 ms tick. Forms are coloured stand-ins of the screens' sizes.

#include "BenchMainSlot.h"
#include "BenchProjectGuiMain.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/MenuHandlers/cFXMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/cProcessingMenuHandler.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QPalette>

#include <benchmark/benchmark.h>

#include <memory>

namespace ScreenSelectBenchDetail
{
class cColouredForm : public cFormBase
{
public:
    explicit cColouredForm(QColor colour)
        : cFormBase(nullptr)
    {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
    }
};

// The window's main slot, and the two handlers of the sections shown.
class cBenchWindow : public cBenchMainSlot
{
public:
    explicit cBenchWindow(const cTouchScreenForms& forms)
        : mFX(this, TOUCH_SCREEN_TYPE_UNIFIED, &forms)
        , mProcessing(this, TOUCH_SCREEN_TYPE_UNIFIED, &forms)
    {
        setAttribute(Qt::WA_DontShowOnScreen);
    }
    void SectionChanged(eTFTSwitchStates section)
    {
        ShowForm(section == TFT_STATE_FX ? mFX.GetCurrentForm() : mProcessing.GetCurrentForm(), FORM_POSITION_MAIN);
    }

    cFXMenuHandler mFX;
    cProcessingMenuHandler mProcessing;
};

// The shell's forms: the FX and processing screens' stand-ins.
struct sRig
{
    sRig()
        : mForms(mServices)
    {
        mForms.Add(QString::fromLatin1(ShellForms::cFXForm),
                   [](const cTouchScreenForms::sRequest&) { return new cColouredForm(QColor(40, 90, 160)); });
        mForms.Add(QString::fromLatin1(ShellForms::cProcessingForm),
                   [](const cTouchScreenForms::sRequest&) { return new cColouredForm(QColor(150, 60, 40)); });
        mWindow = std::make_unique<cBenchWindow>(mForms);
        mWindow->SectionChanged(TFT_STATE_PROCESSING);
        mWindow->show();
        SettleGui();
    }
    cTouchScreenServices mServices;
    cTouchScreenForms mForms;
    std::unique_ptr<cBenchWindow> mWindow;
};

void PressFX(UWORD manager)
{
    const UBYTE pressed = 1;
    cKVNetMessage message(1);
    message.SetDataBufferUBYTE(0, pressed);
    message.mDestination = manager;
    message.mMethod = cTFTSwitchRotaryManager::P_FIRST_KEY + TFT_STATE_FX;
    gRegistryRouter->PostLocalMessage(message);
    gRegistryRouter->SyscallPoll();
}
} // namespace ScreenSelectBenchDetail

static void BM_KeyToShownScreen(benchmark::State& state)
{
    using namespace ScreenSelectBenchDetail;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sRig rig;
        std::unique_ptr<cTFTSwitchRotaryManager> manager;
        {
            cSyscallPollLocker lock;
            manager = std::make_unique<cTFTSwitchRotaryManager>(nullptr, APP_TYPE_VANTOR, "");
        }
        cBenchWindow* window = rig.mWindow.get();
        QObject::connect(
            manager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged, window,
            [window](eTFTSwitchStates section) { window->SectionChanged(section); }, Qt::QueuedConnection);
        gRegistryRouter->SyscallPoll();
        manager->SetTFTState(TFT_STATE_PROCESSING);
        SettleGui();
        const UWORD handle = manager->GetHandle();
        for (auto _ : state)
        {
            cFormHolder* before = window->mMain;
            PressFX(handle);
            while (window->mMain == before)
                QCoreApplication::processEvents();
            SettleGui();
        }
        cSyscallPollLocker lock;
        manager.reset();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_KeyToShownScreen)->Unit(benchmark::kMicrosecond);

static void BM_DirectShowForm(benchmark::State& state)
{
    using namespace ScreenSelectBenchDetail;
    sRig rig;
    cBenchWindow* window = rig.mWindow.get();
    bool fx = false;
    for (auto _ : state)
    {
        fx = !fx;
        window->ShowForm(fx ? window->mFX.GetCurrentForm() : window->mProcessing.GetCurrentForm(), FORM_POSITION_MAIN);
        SettleGui();
    }
}
BENCHMARK(BM_DirectShowForm)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cProjectFontManager>(argc, argv);
}
