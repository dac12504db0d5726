// The program's UI manager holder: built and initialised at the start with
// the UI utilities and the image caches, given the engine's configuration
// reports on the GUI thread, and deleted with the application; the forms'
// services hand out its external-controller manager for forms to release.

#include "cApplicationTestSupport.h"
#include "TestSupport/WaitUntil.h"

#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "TouchScreen/Core/Dialog/iTouchScreenDialog.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/Dynamics/UIDynamicsRack.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Listen/cUIListenManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cProgramServices.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/iUIManagerParts.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtilityLifeCycle.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ProgramUIManagerHolderTest
{
// Records the utilities' and the image caches' steps in one list.
class cRecordingSteps : public iUIUtilityLifeCycle, public iUIImageCaches
{
public:
    // The calls of both interfaces go into one list, so a test can check their order across the
    // two; separate recorders would lose it.
    void Init() override { mSteps.push_back("utilities Init"); }
    void CleanUp() override { mSteps.push_back("utilities CleanUp"); }
    void InputConfigurationChanged() override { mSteps.push_back("input"); }
    void MixerConfigurationChanged() override { mSteps.push_back("mixer"); }
    void InitImageManager() override { mSteps.push_back("image manager"); }
    cRotaryImages* CreateRotaryImages() override
    {
        // The counter is raised before use, so the first set is logged as 1 and lands in mLive[0]:
        // a set's number is its index plus one.
        mSteps.push_back("create rotary " + std::to_string(++mMade));
        mLive.push_back(new cRotaryImages);
        return mLive.back();
    }
    // Deletes a set handed out by CreateRotaryImages and logs the number it was made with. Null
    // leaves no step in the list.
    void DeleteRotaryImages(cRotaryImages* images) override
    {
        if (!images)
            return;
        // A deleted set leaves the list: a later set may be made at its address.
        for (size_t k = 0; k < mLive.size(); ++k)
        {
            if (mLive[k] == images)
            {
                mSteps.push_back("delete rotary " + std::to_string(k + 1));
                // The slot is emptied, not erased, so the later sets keep their numbers and the
                // list's size still counts every set made. After one remake the list holds null
                // and the second set.
                mLive[k] = nullptr;
            }
        }
        delete images;
    }
    cFXImages* CreateFXImages() override
    {
        mSteps.push_back("create fx");
        return new cFXImages;
    }
    void DeleteFXImages(cFXImages* images) override
    {
        // Null is not logged, and deleting it does nothing.
        if (images)
            mSteps.push_back("delete fx");
        delete images;
    }

    std::vector<std::string> mSteps;
    // Indexed by making order, null once deleted. The recorder does not own the sets; whoever
    // asked for one gives it back through DeleteRotaryImages.
    std::vector<cRotaryImages*> mLive;
    int mMade = 0;
};
} // namespace ProgramUIManagerHolderTest

class ProgramUIManagerHolder : public cProgramFixture
{
protected:
    void TearDown() override
    {
        // The holder and both pointers are static and would otherwise carry over into the next
        // test of the same process. A test may have deleted the holder already, so this call also
        // has to cope with no instance.
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetUIImageCaches(nullptr);
        cUIManagerHolder::SetUIUtilityLifeCycle(nullptr);
        cProgramFixture::TearDown();
    }
};

TEST_F(ProgramUIManagerHolder, HolderRunsUtilitiesThenImageCaches_RemakesThem_DeletesThemBeforeCleanUp)
{
    // Declared before the holder is made and alive until the test ends, because deleting the
    // holder still calls the recorder.
    ProgramUIManagerHolderTest::cRecordingSteps steps;
    cUIManagerHolder::SetUIUtilityLifeCycle(&steps);
    cUIManagerHolder::SetUIImageCaches(&steps);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    EXPECT_EQ(holder->GetRotaryImages(), nullptr);
    holder->Init();
    // An assertion that stops the test, since the next line reads element 0.
    ASSERT_EQ(steps.mLive.size(), 1u);
    EXPECT_EQ(holder->GetRotaryImages(), steps.mLive[0]);
    holder->RecreateImageCaches();
    // Two, although the first set is deleted by now: its slot stays in the list as null.
    ASSERT_EQ(steps.mLive.size(), 2u);
    // Compared with the second slot rather than checked to differ from the old pointer, as the new
    // set may get the freed address.
    EXPECT_EQ(holder->GetRotaryImages(), steps.mLive[1]);
    cUIManagerHolder::DeleteInstance();
    // The whole list is compared, so an extra, missing or swapped step fails. Remaking deletes
    // both old sets before it makes new ones and does not start the image manager again; the last
    // sets go before the utilities' CleanUp. The extra parentheses keep the macro from splitting
    // the list at its commas.
    EXPECT_EQ(steps.mSteps, (std::vector<std::string>{"utilities Init", "image manager", "create rotary 1", "create fx",
                                                      "delete rotary 1", "delete fx", "create rotary 2", "create fx",
                                                      "delete rotary 2", "delete fx", "utilities CleanUp"}));
}

TEST_F(ProgramUIManagerHolder, DefaultPartsBuildTheInitialisedHolder_AndTheirDeletionDeletesIt)
{
    // The test owns the holder only through this interface pointer; the instance looked up below
    // is borrowed and must not be used after parts is reset.
    std::unique_ptr<iUIManagerHolder> parts(
        cApplicationPartFactory::Get().Provider<iUIManagerParts>().CreateUIManagerHolder());
    ASSERT_NE(parts, nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ASSERT_NE(holder, nullptr);
    // Init ran: the fixed lists and the configuration lists exist.
    EXPECT_NE(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    EXPECT_NE(cProjectUIUtility::GetRepresentedData(eChannelStripInput), nullptr);
    ASSERT_NE(holder->GetRotaryImages(), nullptr);
    // The FX catalogue is made at Init and fresh at every rebuild.
    cFXImages* fxImages = holder->GetFXImages();
    ASSERT_NE(fxImages, nullptr);
    sAffinePotImages* knob = fxImages->GetEchoAffinePot();
    ASSERT_NE(knob, nullptr);
    // The dynamics cache: its sets stay until the caches are made anew.
    ASSERT_NE(holder->GetDynamicsImages(), nullptr);
    cSwitchImages* bypass = holder->GetDynamicsImages()->GetOctiveBypassSwitch();
    // A second request returns the same set, so callers may keep the pointer until the caches are
    // remade.
    EXPECT_EQ(bypass, holder->GetDynamicsImages()->GetOctiveBypassSwitch());
    // From here fxImages, knob and bypass may point at deleted sets, so the checks below fetch
    // everything again from the holder.
    parts->RecreateImageCaches();
    EXPECT_NE(holder->GetRotaryImages(), nullptr);
    ASSERT_NE(holder->GetFXImages(), nullptr);
    EXPECT_FALSE(holder->GetFXImages()->GetEchoLogo().isNull());
    ASSERT_NE(holder->GetDynamicsImages(), nullptr);
    EXPECT_FALSE(holder->GetDynamicsImages()->GetOctiveBypassSwitch()->GetUpPixmap(1).isNull());

    // The engine's reports: a mixer report with neither the flag nor a
    // change tells nobody; one from the message-pump thread arrives on the
    // GUI thread.
    ProgramUIManagerHolderTest::cRecordingSteps steps;
    // Swapped in only after Init has run on the real utilities, so the list starts empty and holds
    // nothing but the reports.
    cUIManagerHolder::SetUIUtilityLifeCycle(&steps);
    // Of these four reports the first, with both arguments false, leaves no entry. Either argument
    // alone gives one "mixer", and the input report gives "input", three entries in all.
    parts->NewMixerConfiguration(false, false);
    parts->NewMixerConfiguration(true, false);
    parts->NewMixerConfiguration(false, true);
    parts->NewInputConfiguration();
    std::thread pump([&parts]() { parts->NewMixerConfiguration(false, true); });
    // After the join the report has been made, but this thread has not run its event loop since,
    // so the list must still hold three entries.
    pump.join();
    EXPECT_EQ(steps.mSteps, (std::vector<std::string>{"mixer", "mixer", "input"}));
    // Delivers the waiting report on this thread, which adds the fourth entry.
    QCoreApplication::processEvents();
    EXPECT_EQ(steps.mSteps, (std::vector<std::string>{"mixer", "mixer", "input", "mixer"}));

    // The real life cycle must be back before the holder is deleted. With the recorder still set,
    // CleanUp would only be logged and the default list checked below would survive.
    cUIManagerHolder::SetUIUtilityLifeCycle(&cProjectUIUtilityLifeCycle::Instance());
    parts.reset();
    EXPECT_EQ(cUIManagerHolder::Instance(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    cImageManager::DeleteInstance();
}

// Runs the whole program and inspects it from a timer inside its event loop. The timer only sets
// flags; they are checked after the program has ended.
TEST_F(ProgramUIManagerHolder, HeadlessProgram_HolderInitialisedAtStart_CompletedWithTheEnquiry_GoneAtTheEnd)
{
    // All flags start false, so a run that hits the time limit fails every one of them.
    bool connected = false;
    bool sawImages = false;
    bool sawLists = false;
    bool sawManagers = false;
    bool sawLibraryKey = false;
    bool sawFXRackHeard = false;
    bool sawDynamicsRack = false;
    bool sawRelease = false;
    bool sawFinderAndConnection = false;
    bool sawSelectedChannel = false;
    const cTimeBound bound(cProgramRunLimitMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        cApplication* application = cApplication::Instance();
        if (bound.Passed())
        {
            poll.stop();
            QCoreApplication::quit();
            return;
        }
        // Not ready yet: the timer keeps running and tries again at the next tick. Past this point
        // the checks run once, as the timer is stopped at their end.
        if (!application || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            !application->IsUserInterfaceBuilt())
            return;
        connected = true;
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        sawImages = holder && holder->GetRotaryImages();
        sawLists = cProjectUIUtility::GetRepresentedData(eChannelStripInput) != nullptr;
        // The in-process units' empty prefixes built the enquiry's managers.
        sawManagers = holder && holder->GetUIUserProfileManager() && holder->GetShowManagerClient() &&
                      holder->GetUIOptionCardManager();
        // The surface's Libraries key object: the holder's, and the one the
        // forms' services hand every library popup.
        auto* libraryKey =
            holder ? qobject_cast<cLibraryFormIntermediate*>(holder->GetLibraryFormIntermediate()) : nullptr;
        // Three things must hold: the object has the expected class, the holder is its parent, and
        // the services return that same object, not a second one.
        sawLibraryKey = libraryKey && libraryKey->parent() == holder && application->GetServices() &&
                        application->GetServices()->GetLibraryFormIntermediate() == libraryKey;
        // The FX rack, and the listen manager naming the effects of its units.
        iUIFXRack* rack = holder ? holder->GetFXRack() : nullptr;
        sawFXRackHeard = rack && holder->GetUIListenManager() && rack->ListenView() &&
                         holder->GetUIListenManager()->GetFXRack() == rack->ListenView();
        // The dynamics rack, its clients on the engine's units.
        iUIDynamicsRack* dynamics = holder ? holder->GetDynamicsRack() : nullptr;
        // The index counts from 0 and the name from 1, so client 63 is "Dynamics Unit 64".
        sawDynamicsRack = dynamics && dynamics->GetDynamicsUnitClient(63) &&
                          std::string(dynamics->GetDynamicsUnitClient(63)->UnitName()) == "Dynamics Unit 64";
        // A control lent the surface's rotary is let go when the
        // touch screen asks its services to release it.
        cExternalControllerManager* controllers = holder ? holder->GetExternalControllerManager() : nullptr;
        QWidget* screen =
            application->GetUserInterfaceDialog() ? application->GetUserInterfaceDialog()->Widget() : nullptr;
        if (controllers && screen)
        {
            std::unique_ptr<cQMLContinuousControllerBackend> knob;
            {
                // Held only while the control is built. The control is declared outside this block
                // so that it outlives the lock, which is released before the toggle and the
                // release below.
                cSyscallPollLocker lock;
                knob = std::make_unique<cQMLContinuousControllerBackend>("Program Release Test Knob", 0, 100, false,
                                                                         controllers);
            }
            knob->requestToggleExternalControl();
            const iFormControllerRelease* release = cUIServices::ControllerReleaseFor(screen);
            // Proves that the toggle attached this very control; without it, the empty attachment
            // checked after the release would prove nothing.
            sawRelease = release && release->CurrentObject() == knob.get();
            cFormServices::ReleaseExternalController(screen);
            sawRelease = sawRelease && controllers->GetAttachedWidget() == nullptr;
            // Locks again for the control's destruction. The explicit reset matters: left to the
            // end of the block, the control would be destroyed after this later-declared lock had
            // been released.
            cSyscallPollLocker lock;
            knob.reset();
        }
        // The highlights inside the touch screen find the holder's selected
        // channel and its other channels.
        if (holder && holder->GetChannelManager() && screen)
        {
            cChannel* input = holder->GetChannelManager()->GetChannel(eChannelStripInput, 4);
            // Kept so that the program's own selection can be put back after the check.
            cChannel* before = holder->GetCurrentlySelectedChannel();
            // The holder was fetched through a const pointer, while selecting a channel changes
            // it.
            const_cast<cUIManagerHolder*>(holder)->SetCurrentlySelectedChannel(input);
            const iUIChannel* selected = cUIServices::SelectedChannelFor(screen);
            const iUIChannel* aux = cUIServices::ChannelFor(screen, sChannelStripKey(eChannelStripMonoAux, 0));
            // The lookup starting from the screen widget must give the strip selected just above,
            // input 4, and must also find a strip that is not selected, mono aux 0, which reports
            // itself as a mix channel.
            sawSelectedChannel = input && selected &&
                                 selected->GetStripKey() == sChannelStripKey(eChannelStripInput, 4) &&
                                 selected->HasGate() && aux && aux->GetChannelType() == iUIChannel::MIX_CHANNEL;
            const_cast<cUIManagerHolder*>(holder)->SetCurrentlySelectedChannel(before);
        }
        // The target forms list the program's finder's units; the home
        // screen follows the program's connection.
        const cProgramServices* services = application->GetServices();
        sawFinderAndConnection = services && gMultiUnitFinder && services->GetUnitFinder() == gMultiUnitFinder &&
                                 services->GetConnectionState() && services->GetConnectionState()->GetNotifier();
        // Stopped before the window closes, so that no further tick inspects a program that is
        // shutting down.
        poll.stop();
        application->GetMainWindow()->close();
    });
    // Started before the program because RunProgram returns only when the program ends; the ticks
    // arrive once its event loop runs.
    poll.start(10);
    EXPECT_EQ(RunProgram(*qApp), 0);

    // Read this one first: if it fails, the program never became ready within the limit, and the
    // failures below follow from that.
    EXPECT_TRUE(connected);
    EXPECT_TRUE(sawImages);
    EXPECT_TRUE(sawLists);
    EXPECT_TRUE(sawManagers);
    EXPECT_TRUE(sawLibraryKey);
    EXPECT_TRUE(sawFXRackHeard);
    EXPECT_TRUE(sawDynamicsRack);
    EXPECT_TRUE(sawRelease);
    EXPECT_TRUE(sawFinderAndConnection);
    EXPECT_TRUE(sawSelectedChannel);
    // The program itself must have deleted the holder and cleaned up the lists by the time
    // RunProgram returns, as TearDown has not run yet.
    EXPECT_EQ(cUIManagerHolder::Instance(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
}
