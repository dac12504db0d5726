// The touch screen's soft keys against the surface's real "Surface Soft
// Controls": order and once-only sending, equal settings, the index checks,
// and that no reader ever holds a setting being replaced (the tick waits
// for neither lock and skips while a setting is being replaced; getters
// hand out copies), also with a pump thread replacing settings meanwhile.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Root/cSurfaceSoftControlManager.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/SoftControls/cUISoftControlManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace UISoftControlManagerTest
{
using tManager = cUISoftControlManager;

// A setting whose comparison can be held at a gate (the comparison runs
// under the manager's settings lock), and that knows which of its kind are
// alive.
class cGateSoftSetting : public cSoftSetting
{
public:
    explicit cGateSoftSetting(eRGBLEDColours colour)
        : cSoftSetting(eSoftFunctionTapTempo, colour, SoftFunctionSet(eSoftFunctionTapTempo))
    {
        Live(this, true);
    }
    cGateSoftSetting(const cGateSoftSetting& other)
        : cSoftSetting(other)
    {
        Live(this, true);
    }
    ~cGateSoftSetting() override { Live(this, false); }
    cSoftSetting* CreateNewCopy() const override { return new cGateSoftSetting(*this); }
    bool operator==(const cSoftSetting& other) const override
    {
        {
            std::unique_lock<std::mutex> lock(sGate.mMutex);
            ++sGate.mEntered;
            sGate.mChanged.wait(lock, [] { return sGate.mOpen; });
        }
        return dynamic_cast<const cGateSoftSetting*>(&other) && cSoftSetting::operator==(other);
    }

    static bool IsAlive(const cSoftSetting* setting)
    {
        std::lock_guard<std::mutex> lock(sGate.mMutex);
        return sGate.mLive.count(setting) != 0;
    }
    static void SetGate(bool open)
    {
        std::lock_guard<std::mutex> lock(sGate.mMutex);
        sGate.mOpen = open;
        sGate.mEntered = 0;
        sGate.mChanged.notify_all();
    }
    static int Entered()
    {
        std::lock_guard<std::mutex> lock(sGate.mMutex);
        return sGate.mEntered;
    }

private:
    struct sGateState
    {
        std::mutex mMutex;
        std::condition_variable mChanged;
        bool mOpen = true;
        int mEntered = 0;
        std::set<const cSoftSetting*> mLive;
    };
    static void Live(const cSoftSetting* setting, bool alive)
    {
        std::lock_guard<std::mutex> lock(sGate.mMutex);
        if (alive)
            sGate.mLive.insert(setting);
        else
            sGate.mLive.erase(setting);
    }
    static sGateState sGate;
};
cGateSoftSetting::sGateState cGateSoftSetting::sGate;

std::vector<UBYTE> Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    std::vector<UBYTE> bytes;
    for (int i = 0; i < message.mLength; ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}
}

using namespace UISoftControlManagerTest;

class UISoftControlManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mProbe = std::make_unique<cProbeObject>("Soft Control Probe", tManager::cNumberOfParameters);
        mClient = std::make_unique<cProbeObject>("Other Soft Control Client", 4);
    }
    void TearDown() override
    {
        mUI.reset();
        mSurface.reset();
        mStorage.reset();
        mClient.reset();
        mProbe.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // withSurface: "Surface Soft Controls" first, then the model linked to it.
    void Build(bool withSurface)
    {
        if (withSurface)
        {
            mStorage =
                std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x1000, false, true);
            mSurface = std::make_unique<cSurfaceSoftControlManager>(*mStorage, mScope, UBYTE(26), nullptr);
        }
        mUI = std::make_unique<tManager>(tManager::cObjectName, "");
        Settle();
        for (UWORD method = tManager::SwitchMethod(0); method < tManager::SwitchMethod(tManager::cNumberOfParameters);
             ++method)
            Subscribe(*mUI, *mProbe, method, method);
        Pump();
    }
    // Lets the system builder make (or give up) every queued link, and the
    // surface work off what it queued.
    void Settle() const
    {
        Pump();
        for (int tick = 0; tick < 400 && gSystemBuilder && gSystemBuilder->IsBusy(); ++tick)
            Tick();
        for (int tick = 0;
             tick < 60 && mSurface && (mSurface->GetQueuedSwitchSettings() || mSurface->GetQueuedLEDSettings()); ++tick)
            Tick();
    }
    // The model's parameter messages the probe heard, in order.
    std::vector<UWORD> SentMethods() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mProbe->Received())
            if (message.mMethod >= tManager::SwitchMethod(0) &&
                message.mMethod < tManager::SwitchMethod(tManager::cNumberOfParameters))
                methods.push_back(message.mMethod);
        return methods;
    }
    void SendFromClient(UWORD method, const cSoftSetting& setting)
    {
        const std::vector<UBYTE> bytes = Packed(setting);
        Post(mUI->GetHandle(), method, bytes.data(), int(bytes.size()), mClient->GetHandle());
        Pump();
    }

    QTemporaryDir mRoot;
    cSurfaceSceneSafesOrRecallFilter mScope;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSoftControlManager> mSurface;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cProbeObject> mClient;
    std::unique_ptr<tManager> mUI;
};

TEST_F(UISoftControlManager, SwitchThreeSwitchOneThenLEDThreeAreSentInThatOrder_OnceEach_AndReachTheSurface)
{
    Build(true);
    const cSceneRecallSoftSetting switch3(3, eRGBLEDRed);
    const cSceneRecallSoftSetting led3(33, eRGBLEDGreen);
    const cSceneRecallSoftSetting first1(10, eRGBLEDBlue);
    const cSceneRecallSoftSetting switch1(1, eRGBLEDBlue);
    QSignalSpy switches(mUI.get(), &tManager::SwitchSettingChanged);
    QSignalSpy leds(mUI.get(), &tManager::LEDSettingChanged);
    mProbe->ClearReceived();

    mUI->SetSoftSwitchSetting(3, &switch3);
    mUI->SetSoftLEDSetting(3, &led3);
    mUI->SetSoftSwitchSetting(1, &first1);
    mUI->SetSoftSwitchSetting(1, &switch1);
    EXPECT_EQ(switches.count(), 3);
    EXPECT_EQ(leds.count(), 1);
    EXPECT_TRUE(SentMethods().empty()) << "nothing before the tick";
    Tick();
    EXPECT_EQ(SentMethods(),
              (std::vector<UWORD>{tManager::SwitchMethod(3), tManager::SwitchMethod(1), tManager::LEDMethod(3)}));
    ASSERT_EQ(mProbe->ReceivedWith(tManager::SwitchMethod(1)).size(), 1u);
    Settle();
    EXPECT_TRUE(mSurface->GetSetting(3) == switch3);
    EXPECT_TRUE(mSurface->GetSetting(1) == switch1) << "the latest";
    EXPECT_TRUE(mSurface->GetSetting(cSurfaceSoftControlManager::cNumberOfSoftKeys + 3) == led3);
    EXPECT_TRUE(*mUI->GetSoftSwitchSetting(1) == switch1);

    // An equal set sends and signals nothing.
    mProbe->ClearReceived();
    mUI->SetSoftSwitchSetting(3, &switch3);
    Tick();
    EXPECT_TRUE(SentMethods().empty());
    EXPECT_EQ(switches.count(), 3);
}

TEST_F(UISoftControlManager, ReceivedSettingsAreStoredAndRelayed_AnEqualOneDiscardedSilently)
{
    Build(true);
    QSignalSpy switches(mUI.get(), &tManager::SwitchSettingChanged);
    const cSceneRecallSoftSetting scene(42, eRGBLEDCyan);
    SendFromClient(tManager::SwitchMethod(7), scene);
    EXPECT_EQ(switches.count(), 1);
    EXPECT_TRUE(*mUI->GetSoftSwitchSetting(7) == scene);
    EXPECT_EQ(mProbe->ReceivedWith(tManager::SwitchMethod(7)).size(), 1u) << "relayed";
    Settle();
    EXPECT_TRUE(mSurface->GetSetting(7) == scene) << "relayed to the surface too";

    mProbe->ClearReceived();
    SendFromClient(tManager::SwitchMethod(7), scene);
    EXPECT_EQ(switches.count(), 1) << "equal: discarded without a signal";
    EXPECT_EQ(mProbe->ReceivedWith(tManager::SwitchMethod(7)).size(), 1u) << "and still relayed";
    Tick();
    EXPECT_EQ(SentMethods().size(), 1u) << "a received setting is not sent back";

    // A payload that does not read as a setting is refused; the stored one stays.
    cTraceCapture capture;
    const UBYTE broken[] = {UBYTE(eSoftFunctionSceneRecall)};
    Post(mUI->GetHandle(), tManager::LEDMethod(2), broken, 1, mClient->GetHandle());
    Pump();
    EXPECT_TRUE(capture.Contains("not read"));
    EXPECT_EQ(mUI->GetSoftLEDSetting(2)->GetFunction(), eSoftFunctionUnused);
}

TEST_F(UISoftControlManager, StartsUnused_AnIndexOf26IsRefused)
{
    Build(false);
    for (UWORD index = 0; index < tManager::cNumberOfSoftKeys; ++index)
        for (const auto& setting : {mUI->GetSoftSwitchSetting(index), mUI->GetSoftLEDSetting(index)})
        {
            ASSERT_NE(setting, nullptr);
            EXPECT_EQ(setting->GetFunction(), eSoftFunctionUnused);
            EXPECT_EQ(setting->GetLEDColour(), eRGBLEDOff);
        }
    cTraceCapture capture;
    const cSceneRecallSoftSetting scene(1, eRGBLEDRed);
    EXPECT_EQ(mUI->GetSoftSwitchSetting(26), nullptr);
    EXPECT_EQ(mUI->GetSoftLEDSetting(26), nullptr);
    mUI->SetSoftSwitchSetting(26, &scene);
    mUI->SetSoftLEDSetting(26, &scene);
    Tick();
    EXPECT_EQ(capture.CountPrinted("Soft switch index 26 greater than total number of soft switches 26"), 2);
    EXPECT_EQ(capture.CountPrinted("Soft LED index 26 greater than total number of soft switches 26"), 2);
    EXPECT_TRUE(SentMethods().empty());
}

// While a set holds the settings lock (its comparison is held at the gate),
// the tick sends nothing: it would pack settings that may be replaced under
// it. Once the set is done, the next tick sends both keys.
TEST_F(UISoftControlManager, TheTickSkipsWhileASettingIsBeingReplaced)
{
    Build(false);
    const cGateSoftSetting gate(eRGBLEDRed);
    mUI->SetSoftSwitchSetting(5, &gate);
    Tick();
    const cSceneRecallSoftSetting scene(9, eRGBLEDBlue);
    mUI->SetSoftSwitchSetting(1, &scene);
    mProbe->ClearReceived();

    cGateSoftSetting::SetGate(false);
    const cSceneRecallSoftSetting other(8, eRGBLEDWhite);
    std::thread replacing([&] { mUI->SetSoftSwitchSetting(5, &other); });
    const bool held = WaitUntil([] { return cGateSoftSetting::Entered() > 0; });
    if (held)
        Tick();
    const std::vector<UWORD> sentWhileHeld = SentMethods();
    cGateSoftSetting::SetGate(true);
    replacing.join();
    ASSERT_TRUE(held);
    EXPECT_TRUE(sentWhileHeld.empty());
    Tick();
    EXPECT_EQ(SentMethods(), (std::vector<UWORD>{tManager::SwitchMethod(1), tManager::SwitchMethod(5)}));
}

// A getter's setting is the caller's: a message replacing the stored one
// leaves it alive.
TEST_F(UISoftControlManager, AGottenSettingOutlivesItsReplacement)
{
    Build(false);
    const cGateSoftSetting gate(eRGBLEDGreen);
    mUI->SetSoftLEDSetting(4, &gate);
    const std::unique_ptr<cSoftSetting> got = mUI->GetSoftLEDSetting(4);
    ASSERT_NE(got, nullptr);
    SendFromClient(tManager::LEDMethod(4), cSceneRecallSoftSetting(12, eRGBLEDRed));
    EXPECT_EQ(mUI->GetSoftLEDSetting(4)->GetFunction(), eSoftFunctionSceneRecall);
    EXPECT_TRUE(cGateSoftSetting::IsAlive(got.get()));
    EXPECT_EQ(got->GetLEDColour(), eRGBLEDGreen);
}

// A pump thread replaces settings by messages and ticks while this thread
// reads and sets them. Every setting read is whole: one of the two that
// were ever stored (a freed or half-replaced one would not compare equal,
// and the sanitised build stops on any use after free).
TEST_F(UISoftControlManager, APumpThreadReplacingSettingsNeverLeavesAReaderWithAFreedOne)
{
    Build(false);
    const cSceneRecallSoftSetting a(100, eRGBLEDRed);
    const cSceneRecallSoftSetting b(200, eRGBLEDBlue);
    const std::vector<UBYTE> bytesA = Packed(a);
    const std::vector<UBYTE> bytesB = Packed(b);
    mUI->SetSoftSwitchSetting(0, &a);
    mUI->SetSoftLEDSetting(0, &a);
    Tick();
    constexpr int cRounds = 1500;
    std::atomic<bool> done{false};
    std::thread pump([&] {
        for (int round = 0; round < cRounds; ++round)
        {
            const std::vector<UBYTE>& bytes = round % 2 ? bytesA : bytesB;
            Post(mUI->GetHandle(), tManager::SwitchMethod(0), bytes.data(), int(bytes.size()), mClient->GetHandle());
            Post(mUI->GetHandle(), tManager::LEDMethod(0), bytes.data(), int(bytes.size()), mClient->GetHandle());
            Pump();
            Tick();
        }
        done = true;
    });
    int reads = 0;
    int whole = 0;
    while (!done || reads < 100)
    {
        const std::unique_ptr<cSoftSetting> sw = mUI->GetSoftSwitchSetting(0);
        const std::unique_ptr<cSoftSetting> led = mUI->GetSoftLEDSetting(0);
        whole += (*sw == a || *sw == b) && (*led == a || *led == b) ? 1 : 0;
        ++reads;
        mUI->SetSoftSwitchSetting(0, reads % 2 ? &a : &b);
    }
    pump.join();
    EXPECT_EQ(whole, reads);
}
