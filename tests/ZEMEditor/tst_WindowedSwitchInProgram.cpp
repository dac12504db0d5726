// The touch screen switched to a window of its own and back in the headless
// program with all its own parts (the whole engine, the surface, the touch
// screen), as the System page's Apply switches it: the touch screen built
// anew comes back where the user was.

#include "TestSupport/cTraceCapture.h"
#include "cApplicationTestSupport.h"

#include "Common/Qt/SettingsKeys.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Scenes/cScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/cShowSelectForm.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WindowedSwitchInProgramTest
{
// Turns of the poll between a step and the look at what it did: the
// program's queued work (the keys' state signalled back, the screens made)
// is done well within them.
constexpr int cSettleTurns = 40;

cUserInterfaceDialog* Dialog()
{
    cApplication* application = cApplication::Instance();
    return application ? dynamic_cast<cUserInterfaceDialog*>(application->GetUserInterfaceDialog()) : nullptr;
}

// What the touch screen shows: its screen (the TFT state), the channel it
// shows and whether the form of that screen is on it.
std::string Shown(const char* formName)
{
    cUserInterfaceDialog* dialog = Dialog();
    if (!dialog)
        return "no touch screen";
    const cChannel* channel = dialog->GetCurrentChannel();
    bool formShown = false;
    for (const cFormBase* form : dialog->findChildren<cFormBase*>(QString::fromLatin1(formName)))
        formShown = formShown || form->isVisible();
    return "screen " + std::to_string(int(dialog->GetCurrentTFTState())) + ", channel " +
           (channel ? channel->GetName().toStdString() : std::string("none")) + ", " + formName +
           (formShown ? " shown" : " not shown");
}
} // namespace WindowedSwitchInProgramTest

class WindowedSwitchInProgram : public cProgramFixture
{
protected:
    void SetUp() override
    {
        cProgramFixture::SetUp();
        cApplicationPartFactory::Install(nullptr);
        QSettings().setValue(QLatin1String(gSettingsKeyWindowedTouchscreen), false);
    }
};

// On Ip 3's processing, on the scenes and on the meters screen, the touch
// screen is switched to its own window and back: each time the new touch
// screen shows the screen the old one showed, with the same channel; and the
// program says the mode changed once the new touch screen is there.
TEST_F(WindowedSwitchInProgram, TheTouchScreenBuiltAnewShowsTheScreenAndChannelTheOldOneShowed)
{
    using namespace WindowedSwitchInProgramTest;
    struct sCase
    {
        eTFTSwitchStates mScreen;
        const char* mForm;
    };
    const std::vector<sCase> cases = {
        {TFT_STATE_PROCESSING, "ProcessingForm"},
        {TFT_STATE_SCENES, "ScenesTabForm"},
        {TFT_STATE_METERS, "ParentMeteringForm"},
    };
    cTraceCapture capture;
    std::vector<std::string> before;
    std::vector<std::string> windowed;
    std::vector<std::string> docked;
    std::vector<std::string> announced;
    std::size_t index = 0;
    int phase = 0;
    int turns = 0;
    bool connected = false;
    const auto step = [&]() {
        cApplication* application = cApplication::Instance();
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cUserInterfaceDialog* dialog = Dialog();
        if (index == cases.size() || !application || !holder || !dialog ||
            application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !dialog->IsUserInterfaceShown() || SystemBuilderBusy() ||
            ++turns < cSettleTurns)
            return;
        if (!connected)
        {
            connected = true;
            // What the mode's change finds when it is told.
            QObject::connect(application, &cApplication::windowedTouchScreenChanged, qApp, [&, application]() {
                const QWidget* widget =
                    application->GetUserInterfaceDialog() ? application->GetUserInterfaceDialog()->Widget() : nullptr;
                const bool inItsWindow = widget && widget->window() != application->GetMainWindow();
                announced.push_back(widget && inItsWindow == application->windowedTouchScreen()
                                        ? "the new touch screen"
                                        : "the touch screen on its way out");
            });
        }
        const sCase& now = cases[index];
        turns = 0;
        switch (phase++)
        {
        case 0:
        {
            // Asked for until it holds: the start's own deselection may
            // come after a selection made at once.
            const cChannel* selected = holder->GetCurrentlySelectedChannel();
            if (!selected || selected->GetChannelStripKey() != sChannelStripKey(eChannelStripInput, 2))
                holder->SelectChannel({eChannelStripInput, 2});
            if (dialog->GetCurrentTFTState() != now.mScreen)
                dialog->SetTFTState(now.mScreen);
            if (!selected || selected->GetChannelStripKey() != sChannelStripKey(eChannelStripInput, 2) ||
                dialog->GetCurrentTFTState() != now.mScreen)
                phase = 0;
            return;
        }
        case 1:
            before.push_back(Shown(now.mForm));
            application->setTouchscreenSettings(true, application->windowedTouchScreenSize());
            return;
        case 2:
            windowed.push_back(Shown(now.mForm));
            application->setTouchscreenSettings(false, application->windowedTouchScreenSize());
            return;
        default:
            docked.push_back(Shown(now.mForm));
            phase = 0;
            if (++index == cases.size())
                CloseProgram();
            return;
        }
    };
    const int result = RunProgramPolled(step, cWholeEngineRunLimitMs);

    EXPECT_EQ(result, 0);
    ASSERT_EQ(index, cases.size()) << capture.Printed().substr(0, 4000);
    const std::vector<std::string> expected = {
        "screen 0, channel 3, ProcessingForm shown",
        "screen 4, channel 3, ScenesTabForm shown",
        "screen 1, channel 3, ParentMeteringForm shown",
    };
    EXPECT_EQ(before, expected);
    EXPECT_EQ(windowed, expected);
    EXPECT_EQ(docked, expected);
    EXPECT_EQ(announced, std::vector<std::string>(2 * cases.size(), "the new touch screen"));
}

// Scenes > Import, its show chooser opened and cancelled, as a user looks
// for a show to import from and changes their mind; then the touch screen is
// switched to its own window and back: the import page goes with the old
// touch screen, its chooser with it, and the program runs on to a clean
// close.
TEST_F(WindowedSwitchInProgram, AfterTheImportsShowChooserWasOpenedAndCancelled_TheOldTouchScreenGoesCleanly)
{
    using namespace WindowedSwitchInProgramTest;
    cTraceCapture capture;
    std::vector<std::string> steps;
    int turns = 0;
    const auto step = [&]() {
        cApplication* application = cApplication::Instance();
        cUserInterfaceDialog* dialog = Dialog();
        if (!application || !dialog || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt() || !dialog->IsUserInterfaceShown() || SystemBuilderBusy() ||
            ++turns < cSettleTurns)
            return;
        auto* scenes = dialog->findChild<cScenesTabForm*>();
        auto* import = scenes ? qobject_cast<cSceneImportForm*>(scenes->GetPage(cScenesTabForm::PAGE_IMPORT)) : nullptr;
        // Shown, it lies on the page's layer, outside the page.
        auto* chooser = dialog->findChild<cShowSelectForm*>();
        turns = 0;
        switch (steps.size())
        {
        case 0:
            dialog->SetTFTState(TFT_STATE_SCENES);
            steps.push_back("scenes");
            return;
        case 1:
            if (!scenes || !scenes->isVisible())
                return;
            scenes->GetTabWidget()->RequestTabChange(scenes->GetTab(cScenesTabForm::PAGE_IMPORT));
            steps.push_back("import");
            return;
        case 2:
            if (!import || !import->isVisible())
                return;
            import->LoadShowButtonPressed();
            steps.push_back("chooser");
            return;
        case 3:
            if (!chooser || !chooser->isVisible())
                return;
            chooser->CancelButtonPressed();
            steps.push_back("cancelled");
            return;
        case 4:
            if (chooser && chooser->isVisible())
                return;
            application->setTouchscreenSettings(true, application->windowedTouchScreenSize());
            steps.push_back("windowed");
            return;
        case 5:
            application->setTouchscreenSettings(false, application->windowedTouchScreenSize());
            steps.push_back("docked");
            return;
        default:
            CloseProgram();
            return;
        }
    };
    EXPECT_EQ(RunProgramPolled(step, cWholeEngineRunLimitMs), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"scenes", "import", "chooser", "cancelled", "windowed", "docked"}))
        << capture.Printed().substr(0, 4000);
}
