// The two-tap and stereo delay panels: a millisecond a step of an endless
// rotary on the logarithmic time word (never wrapping below the range), the
// tap windows of each program, the link switch taking the right-hand time
// controls out of use, and a storm of external-controller steps on the
// message pump while a panel goes without the lock.

#include "FXControlUnitTestSupport.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cInfiniteDeltaDriver.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include <atomic>
#include <cmath>
#include <thread>

namespace FXLinkedDelayPanelsTest
{
using namespace FXControlUnitTest;
using L = cFXLinkedDelayControls;

constexpr UWORD cLowest = 22038;
constexpr UWORD cTwoTapHighest = 36543;
constexpr UWORD cStereoHighest = 38317;

// The time word's scale written out: word 1 is 1 us, 65536 / 11 words a decade.
double Milliseconds(UWORD word)
{
    return 1e-3 * std::pow(10.0, (double(word) - 1.0) * 11.0 / 65536.0);
}

L& DelayControls(cFXControlUnitBase* panel)
{
    if (auto* twoTap = qobject_cast<cDigitalDelaySubTsControlUnit*>(panel))
        return twoTap->GetDelayControls();
    return static_cast<cStereoDelayControlUnit*>(panel)->GetDelayControls();
}
} // namespace FXLinkedDelayPanelsTest

using namespace FXLinkedDelayPanelsTest;

TEST(FXLinkedDelaySteps, OneStepIsAMillisecondOnTheTimeWord_AndNeverWrapsBelowTheRange)
{
    // The words the table names, against the scale written out.
    const struct
    {
        UWORD mWord;
        double mMs;
    } scale[] = {{22038, 5.0},    {22509, 6.0},    {31584, 200.0}, {33954, 500.0},
                 {36543, 1359.7}, {38208, 2587.7}, {38317, 2699.1}};
    for (const auto& row : scale)
    {
        EXPECT_NEAR(row.mMs, Milliseconds(row.mWord), 0.1) << row.mWord;
        EXPECT_NEAR(row.mMs, UWORDToTime(row.mWord) * 1000.0, 0.1) << row.mWord;
    }

    const struct
    {
        UWORD mWord;
        int mDelta;
        UWORD mUpper;
        UWORD mExpected;
    } steps[] = {
        {cLowest, 1, cStereoHighest, 22509},
        {31584, -1, cStereoHighest, 31571},
        {31584, 1, cStereoHighest, 31596},
        {38208, 1, cStereoHighest, 38208}, // a word spans more than 1 ms here
        {cLowest, -1, cStereoHighest, cLowest},
        {33954, -32768, cStereoHighest, cLowest},
        // 5.0004 ms less 5 ms would wrap the word past the top.
        {22039, -5, cStereoHighest, cLowest},
        {22039, -5, cTwoTapHighest, cLowest},
        {36000, 32767, cTwoTapHighest, cTwoTapHighest},
    };
    for (const auto& row : steps)
        EXPECT_EQ(row.mExpected, L::SteppedWord(row.mWord, row.mDelta, cLowest, row.mUpper))
            << row.mWord << " " << row.mDelta;
    EXPECT_GT(L::SteppedWord(38208, 2, cLowest, cStereoHighest), 38208);
    EXPECT_EQ(cStereoHighest, L::SteppedWord(38300, 50, cLowest, cStereoHighest));
}

class FXLinkedDelayPanels : public cFXControlUnitFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXControlUnitFixture::SetUp();
        RecallEngine(cUnit, eIFXDSPProgType(GetParam()), GetParam() == 10 ? "TwoTapDelaySubTs" : "StereoDelay");
        BuildPanel(cUnit);
        Pump();
        Settle();
        Tick();
    }
    bool Stereo() const { return GetParam() == 20; }
    UWORD Highest() const { return Stereo() ? cStereoHighest : cTwoTapHighest; }
    static cFXManagerNetObject* Manager()
    {
        return static_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 04")));
    }
    void Deliver()
    {
        Settle();
        Pump();
        Tick();
        Pump();
        Settle();
    }
    void Press(const char* slot, long stamp)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(mPanel, slot, Qt::DirectConnection, Q_ARG(long, stamp))) << slot;
        Deliver();
    }
};

TEST_P(FXLinkedDelayPanels, TapsInsideTheWindowPostTheirWord_ASlightlySlowTapTheLongest_OnTheTappedSideOnly)
{
    cFXManagerNetObject* manager = Manager();
    ASSERT_NE(nullptr, manager);
    const UWORD right = manager->GetParameterWord(7);
    const UWORD left = manager->GetParameterWord(5);
    long stamp = 2000000;
    Press("LeftTapPressed", stamp);
    EXPECT_EQ(left, manager->GetParameterWord(5));
    const struct
    {
        long mInterval;
        UWORD mWord; // 0: unchanged since the row before
    } rows[] = {
        {500, 33954},
        {4, 0},
        {Stereo() ? 3000L : 1500L, Highest()},
        {1700, Stereo() ? TimeToUWORD(1.7) : UWORD(0)},
        {Stereo() ? 3300L : 1700L, 0},
        {500, 33954},
    };
    UWORD expected = left;
    for (const auto& row : rows)
    {
        stamp += row.mInterval;
        Press("LeftTapPressed", stamp);
        if (row.mWord != 0)
            expected = row.mWord;
        EXPECT_EQ(expected, manager->GetParameterWord(5)) << row.mInterval;
    }
    EXPECT_EQ(right, manager->GetParameterWord(7));
    // The right side's first tap is a first tap, whatever the left did.
    Press("RightTapPressed", stamp + 10);
    EXPECT_EQ(right, manager->GetParameterWord(7));
    Press("RightTapPressed", stamp + 510);
    EXPECT_EQ(33954, manager->GetParameterWord(7));
    EXPECT_EQ(1, DelayControls(mPanel).GetTapState(L::SIDE_RIGHT).mFirstTapSeen);
}

TEST_P(FXLinkedDelayPanels, AnEndlessRotaryStepsTheShownTime_AndTheLinkTakesTheRightHandControlsOutOfUse)
{
    cFXManagerNetObject* manager = Manager();
    L& controls = DelayControls(mPanel);
    Press("LeftTapPressed", 100);
    Press("LeftTapPressed", 300); // 200 ms
    const UWORD tapped = manager->GetParameterWord(5);
    ASSERT_NEAR(200.0, Milliseconds(tapped), 0.1);
    auto* listener = dynamic_cast<cDeltaChangeListener*>(mPanel);
    ASSERT_NE(nullptr, listener);
    listener->DeltaChanged(controls.mEndless[L::SIDE_LEFT], 1);
    Deliver();
    const UWORD stepped = manager->GetParameterWord(5);
    // One word is about 0.08 ms here; the step truncates.
    EXPECT_NEAR(1.0, Milliseconds(stepped) - Milliseconds(tapped), 0.1);
    listener->DeltaChanged(controls.mEndless[L::SIDE_LEFT], 0);
    Deliver();
    EXPECT_EQ(stepped, manager->GetParameterWord(5));

    const UWORD right = manager->GetParameterWord(7);
    controls.mLinkSwitch->SetState(1);
    Deliver();
    EXPECT_FALSE(controls.mEndless[L::SIDE_RIGHT]->isEnabled());
    EXPECT_FALSE(controls.mTapButtons[L::SIDE_RIGHT]->isEnabled());
    EXPECT_FALSE(controls.mMeters[L::SIDE_RIGHT]->isEnabled());
    EXPECT_TRUE(controls.mTapButtons[L::SIDE_LEFT]->isEnabled());
    EXPECT_EQ(0x8010, manager->GetParameterWord(6));
    EXPECT_EQ(right, manager->GetParameterWord(7));
    // A reset keeps the link's look.
    mPanel->ResetControlUnit();
    EXPECT_FALSE(controls.mEndless[L::SIDE_RIGHT]->isEnabled());
    controls.mLinkSwitch->SetState(0);
    Deliver();
    EXPECT_TRUE(controls.mEndless[L::SIDE_RIGHT]->isEnabled());
    EXPECT_TRUE(controls.mTapButtons[L::SIDE_RIGHT]->isEnabled());
    EXPECT_EQ(right, manager->GetParameterWord(7));
    // The mode switch stands on the two-tap panel only, bound on both.
    EXPECT_EQ(!Stereo(), !controls.mModeSwitch->isHidden());
    EXPECT_EQ(QStringLiteral("FXForm %1 4 ParamControl 5").arg(Stereo() ? "Stereo Delay" : "2Tap Digital Delay"),
              NetName(controls.mWrappers[4]))
        << NetName(controls.mWrappers[4]).toStdString();
}

TEST_P(FXLinkedDelayPanels, ExternalStepsOnThePumpWhileThePanelGoesWithoutTheLock)
{
    const std::string name = std::string(mPanel->GetControlUnitName()) + " 4 DelayLeftDeltaDriver";
    const UWORD handle = gRegistryRouter->LookupHandle(name.c_str());
    ASSERT_NE(KVNet::cNoHandle, handle) << name;
    cKVCCValueInterpreterQObject* interpreter = DelayControls(mPanel).mWrappers[5]->GetValueInterpreter();
    const UWORD before = interpreter->GetValue();
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread pump([&] {
        const UBYTE up[2] = {0x00, 0x01};
        while (!stop.load())
        {
            Post(handle, M_INFINITE_DELTA, up, 2);
            Pump();
            ++rounds;
        }
    });
    // Steps reach the shown time through the pump.
    EXPECT_TRUE(WaitUntil([&] { return rounds.load() > 50 && interpreter->GetValue() != before; }));
    // The FX screen may drop a hidden panel without holding the lock.
    delete mPanel;
    mPanel = nullptr;
    const int after = rounds.load();
    EXPECT_TRUE(WaitUntil([&] { return rounds.load() > after + 50; }));
    stop = true;
    pump.join();
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name.c_str()));
}

// The tap keys write their times in the dark figures of their styles: each
// figure and its units read on their key at 4.5 : 1 or more.
TEST_P(FXLinkedDelayPanels, TheTapKeysTimesReadOnTheKeys)
{
    L& controls = DelayControls(mPanel);
    mForm->show();
    mPanel->show();
    Deliver();
    const QImage picture = Rendered(mPanel);
    for (cValueWidget* key : controls.mTapButtons)
    {
        const auto texts = ValueTextsReading(picture, mPanel, key);
        for (const auto& text : texts)
            EXPECT_GE(text.second, 4.5) << "\"" << text.first.toStdString() << "\"";
        EXPECT_GE(texts.size(), 2u) << "a time and its units";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPanels, FXLinkedDelayPanels, ::testing::Values(10, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 10 ? std::string("TwoTap") : std::string("Stereo");
                         });
