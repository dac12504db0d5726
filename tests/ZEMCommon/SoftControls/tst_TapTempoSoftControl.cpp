/*
 * Checks how cTapTempoSoftControl turns the time between two key presses into a delay time and
 * sends it to the global tap or to one side of an FX unit. Probe objects under the names of the
 * real receivers collect what the control sends, and a clock held by the fixture sets the time of
 * a press. Build() prepares the unit's reported values, creates the control and pumps the router
 * until its links have settled. After that the tests tap the key or post parameter messages to the
 * control, as a linked object would, and read the probes, the recorder and the control's state.
 */
#include "AES-Standards/ParameterConversions.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"
#include "ZEMCommon/SoftControls/cTapTempoSoftControl.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TapTempoTest
{
class cLEDLog : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours colour) override { mColours.push_back(colour); }
    std::vector<eRGBLEDColours> mColours;
};

// Reads messages as a list of 16-bit values. A message that is not two bytes long becomes 0xFFFF,
// a value no test expects, so a wrong length fails the comparison instead of being skipped.
std::vector<UWORD> Words(const std::vector<cKVNetMessage>& messages)
{
    std::vector<UWORD> words;
    for (const cKVNetMessage& message : messages)
        words.push_back(message.mLength == 2 ? message.GetDataBufferUWORD(0) : UWORD(0xFFFF));
    return words;
}

constexpr UBYTE cUnit = 2; // "FX Manager 03"

class TapTempoSoftControl : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The name prefix is empty here, so the helpers give the plain "FX Manager 03" under which
        // the probe below is registered.
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Surface Soft Control Assignement Helper", "", "Metering Repeater", "Surface MIDI Manager",
            "Surface Scene Manager", sMixerConfigurationSettings(), sInputConfigurationSettings());
        mGlobalTap = std::make_unique<cProbeObject>("FX Global Tap Tempo", 4);
        mFXUnit = std::make_unique<cProbeObject>("FX Manager 03", 64);
        mMetering = std::make_unique<cProbeObject>("Metering Repeater", 4);
    }
    void TearDown() override
    {
        // The control goes first because it was given a plain pointer to the helpers and links to
        // the probes. The last Pump() lets messages that are still queued be handled before the
        // router is taken down.
        mControl.reset();
        mFXUnit.reset();
        mGlobalTap.reset();
        mMetering.reset();
        mHelpers.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // The unit's effect as the FX manager reports it when the key links to it.
    // Its link, lock and BPM switches are off.
    void Build(bool global, bool leftSide, bool ledPosition, eIFXDSPProgType effect = IFX_EMPTY_RACK_PROG)
    {
        // Value 0 of the unit is its program type. It has to be in place before the control is
        // created, because the control takes it over when it links to the unit.
        mFXUnit->SetOwnValue(0, UWORD(effect));
        SwitchOff(cFXTapUtility::GetTapDelayLinkedParameter(effect, cUnit), effect, cFXTapUtility::IsTapDelayLinked);
        SwitchOff(cFXTapUtility::GetTapDelayLockedToGlobalParameter(effect, cUnit), effect,
                  cFXTapUtility::IsTapDelayLockedToGlobal);
        SwitchOff(cFXTapUtility::GetTapDelayBPMModeParameter(effect, cUnit), effect,
                  cFXTapUtility::IsTapDelayInBPMMode);
        Pump();
        mControl = std::make_unique<cTapTempoSoftControl>("Surface Soft Switch Control 4 : Function ID 12",
                                                          cTapTempoSoftSetting(global, cUnit, leftSide, eRGBLEDRed), 4,
                                                          ledPosition, &mLEDs, mHelpers.get(), [this] { return mNow; });
        // One round is not enough: the program type has to arrive first, and the control then
        // makes the links that belong to that effect, whose values need further rounds.
        for (int i = 0; i < 4; ++i)
            Pump();
    }
    // Finds a word that the effect reads as "off", since effects may differ in which value means
    // on. It starts at 0 and takes the first word for which isOn is false: if 0 already means off,
    // 0 is stored, otherwise 1 is tried next. The limit of 0xFFFF ends the search before the word
    // could wrap round to 0.
    void SwitchOff(UWORD method, eIFXDSPProgType effect, bool (*isOn)(eIFXDSPProgType, UWORD))
    {
        // Method 0 means that the effect has no such switch, so there is nothing to store.
        if (method == 0)
            return;
        UWORD word = 0;
        while (isOn(effect, word) && word < 0xFFFF)
            ++word;
        // The probe counts its values from 0, so the base is taken off the method number.
        mFXUnit->SetOwnValue(UWORD(method - PARAMETER_BASE), word);
    }
    void TapAt(std::int64_t ms)
    {
        // The clock is set before the press, because the control reads it through the function
        // passed in Build(). Press and release share the same time, so the interval runs from
        // press to press.
        mNow = ms;
        mControl->SwitchStateChanged(true);
        mControl->SwitchStateChanged(false);
        Pump();
    }
    void Send(UWORD parameter, UWORD word)
    {
        // The high byte goes first: 0x9F40 is sent as 0x9F, 0x40.
        const UBYTE bytes[2] = {UBYTE(word >> 8), UBYTE(word & 0xFF)};
        Post(mControl->GetHandle(), UWORD(PARAMETER_BASE + parameter), bytes, 2);
        Pump();
    }
    std::vector<UWORD> SentToGlobal() const { return Words(mGlobalTap->ReceivedWith(PARAMETER_BASE)); }
    // Takes the full method number, base included, as cFXTapUtility returns it.
    std::vector<UWORD> SentToUnit(UWORD method) const { return Words(mFXUnit->ReceivedWith(method)); }

    std::int64_t mNow = 0;
    cLEDLog mLEDs;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cProbeObject> mGlobalTap;
    std::unique_ptr<cProbeObject> mFXUnit;
    std::unique_ptr<cProbeObject> mMetering;
    std::unique_ptr<cTapTempoSoftControl> mControl;
};

// A tap program whose left time has the format, or the empty rack when none has.
eIFXDSPProgType TapProgramWithFormat(int format)
{
    // The order decides which program is used when several have the format. The tests that need a
    // program compare the result with the empty rack, so a missing format is noticed.
    for (eIFXDSPProgType type : {IFX_TWO_TAP_DELAY_PROG, IFX_TWO_TAP_DELAY_SUB_TS_PROG, IFX_STEREO_DELAY_PROG,
                                 IFX_BUCKET_BRIGADE_PROG, IFX_STEREO_BEAT_DELAY_PROG})
    {
        if (cFXTapUtility::GetTapDelayParameterFormat(type, true) == format)
            return type;
    }
    return IFX_EMPTY_RACK_PROG;
}

TEST_F(TapTempoSoftControl, GlobalKey_FirstPressOnlyRecords_SecondSendsTheInterval)
{
    Build(true, true, false);
    TapAt(10'000);
    EXPECT_TRUE(SentToGlobal().empty());
    // 10,500 - 10,000 = 500 ms. The press at 10,000 had nothing to measure from and was just
    // remembered.
    TapAt(10'500);
    EXPECT_EQ(std::vector<UWORD>{500}, SentToGlobal());
    // Each tap measures from the one before.
    TapAt(11'250);
    EXPECT_EQ((std::vector<UWORD>{500, 750}), SentToGlobal());
}

// On a 16-bit clock 70,000 ms would come out as 4,464 ms, a valid time; here
// the pause is too long and starts a new sequence.
TEST_F(TapTempoSoftControl, ALongPauseIsNotWrapped_ItStartsANewSequence)
{
    Build(true, true, false);
    TapAt(1'000);
    TapAt(71'000);
    // This pause is 200,000 - 71,000 = 129,000 ms, again too long. The press still counts as the
    // start of a new sequence, so the next one at 200,400 gives 400 ms.
    TapAt(200'000);
    EXPECT_TRUE(SentToGlobal().empty());
    TapAt(200'400);
    EXPECT_EQ(std::vector<UWORD>{400}, SentToGlobal());
}

TEST_F(TapTempoSoftControl, IntervalsAgainstTheLimits)
{
    using tLimits = cTapTempoSoftControl::sTapLimits;
    // The limits are given as minimum and maximum in milliseconds and the format of the value to
    // send.
    const tLimits plain{5, 2000, IFX_FORMAT_RAW};
    const tLimits linear{5, 2000, cTapTempoSoftControl::cLinearMsFormat};
    const tLimits time{5, 2000, cTapTempoSoftControl::cTimeMsFormat};
    struct sRow
    {
        std::int64_t mInterval;
        tLimits mLimits;
        bool mSent;
        UWORD mValue;
    };
    // An interval a little above the maximum is lowered to it, up to 1.2 * 2000 = 2400 ms, while
    // one below the minimum is refused and not raised. In the linear format 500 becomes 500 * 16 =
    // 0x1F40, and with the top bit flipped 0x9F40. The time format takes seconds, hence 0.5. For
    // 70,000 ms with a maximum of 50,000 the margin ends at 60,000, so it is refused as well.
    const sRow rows[] = {
        {500, plain, true, 500},
        {2300, plain, true, 2000}, // within 1.2 x the maximum: the maximum
        {2400, plain, true, 2000}, // exactly 1.2 x
        {2401, plain, false, 0},
        {2500, plain, false, 0},
        {4, plain, false, 0},
        {5, plain, true, 5},
        {70'000, plain, false, 0},
        {70'000, tLimits{5, 50'000, IFX_FORMAT_RAW}, false, 0}, // beyond any 16-bit value
        {-3, plain, false, 0},
        {500, linear, true, 0x9F40},
        {2300, linear, true, UWORD((2000 << 4) ^ 0x8000)},
        {500, time, true, TimeToUWORD(0.5)},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.mInterval) + " format " + std::to_string(row.mLimits.mFormat));
        UWORD value = 0;
        EXPECT_EQ(row.mSent, cTapTempoSoftControl::ValueForInterval(row.mInterval, row.mLimits, value));
        // After a refusal the output value is not looked at, as it means nothing then.
        if (row.mSent)
            EXPECT_EQ(row.mValue, value);
    }

    const tLimits global = cTapTempoSoftControl::GlobalLimits();
    EXPECT_EQ(5, global.mMinimumMs);
    EXPECT_EQ(2700, global.mMaximumMs);
}

TEST_F(TapTempoSoftControl, EffectLimitsInMilliseconds)
{
    const eIFXDSPProgType linear = TapProgramWithFormat(cTapTempoSoftControl::cLinearMsFormat);
    ASSERT_NE(IFX_EMPTY_RACK_PROG, linear);
    const cTapTempoSoftControl::sTapLimits limits = cTapTempoSoftControl::EffectLimits(linear, true);
    // Linear words count sixteenths of a millisecond above 0x8000, so 0x9F40 gives (0x9F40 -
    // 0x8000) / 16 = 500 ms. This is the reverse of the conversion used for sending.
    EXPECT_EQ((cFXTapUtility::GetTapDelayParameterMax(linear, true) - 0x8000) / 16, limits.mMaximumMs);
    EXPECT_EQ((cFXTapUtility::GetTapDelayParameterMin(linear, true) - 0x8000) / 16, limits.mMinimumMs);

    const eIFXDSPProgType time = TapProgramWithFormat(cTapTempoSoftControl::cTimeMsFormat);
    // The linear format is required above, but this one is checked just when one of the listed
    // programs uses it.
    if (time != IFX_EMPTY_RACK_PROG)
    {
        const cTapTempoSoftControl::sTapLimits timeLimits = cTapTempoSoftControl::EffectLimits(time, true);
        // Seconds are turned into milliseconds and the fraction is dropped, not rounded.
        EXPECT_EQ(std::int64_t(UWORDToTime(cFXTapUtility::GetTapDelayParameterMax(time, true)) * 1000),
                  timeLimits.mMaximumMs);
    }
}

TEST_F(TapTempoSoftControl, UnitKey_SendsOnItsSideInTheEffectsFormat)
{
    const eIFXDSPProgType effect = TapProgramWithFormat(cTapTempoSoftControl::cLinearMsFormat);
    ASSERT_NE(IFX_EMPTY_RACK_PROG, effect);
    Build(false, false, false, effect);
    EXPECT_EQ(effect, mControl->GetUnitType()) << "the program type is synced at build";
    const UWORD right = cFXTapUtility::GetTapDelayParameter(effect, cUnit, false);
    const UWORD left = cFXTapUtility::GetTapDelayParameter(effect, cUnit, true);
    ASSERT_NE(0, right);

    TapAt(1'000);
    TapAt(1'500);
    // The 500 ms between the presses arrive as the linear word 0x9F40 on the right-hand method,
    // because the key was built for the right side.
    EXPECT_EQ(std::vector<UWORD>{0x9F40}, SentToUnit(right));
    // An effect may use one method for both sides. The left one can be expected to be silent just
    // when it is a different method.
    if (left != right)
        EXPECT_TRUE(SentToUnit(left).empty());
    EXPECT_TRUE(SentToGlobal().empty());
}

TEST_F(TapTempoSoftControl, UnitKey_WithoutATapEffect_IgnoresPresses)
{
    Build(false, true, false, IFX_CLASSIC_REVERB_PROG);
    TapAt(1'000);
    TapAt(1'500);
    // Without a tap effect the first press is not even remembered, so it cannot serve as a
    // starting point if a tap effect is loaded later.
    EXPECT_FALSE(mControl->IsFirstTapSeen());
    // The unit may still receive messages below the parameter base, so the check is on parameter
    // methods and not on an empty list.
    for (const cKVNetMessage& message : mFXUnit->Received())
        EXPECT_LT(message.mMethod, PARAMETER_BASE) << "no time reaches the unit";
    EXPECT_TRUE(SentToGlobal().empty());
}

// A new effect removes the old effect's links, makes its own, and the next
// press starts a new tap sequence.
TEST_F(TapTempoSoftControl, ANewEffectRelinksAndForgetsTheLastTap)
{
    const eIFXDSPProgType first = TapProgramWithFormat(cTapTempoSoftControl::cLinearMsFormat);
    ASSERT_NE(IFX_EMPTY_RACK_PROG, first);
    Build(false, true, false, first);
    TapAt(1'000);
    EXPECT_TRUE(mControl->IsFirstTapSeen());

    // Created after Build(), so it holds the commands of the effect change and not those of the
    // first linking.
    cLinkCommandRecorder recorder;
    // The second effect must differ from the first, because receiving the same type again does
    // nothing.
    const eIFXDSPProgType second = first == IFX_STEREO_DELAY_PROG ? IFX_TWO_TAP_DELAY_PROG : IFX_STEREO_DELAY_PROG;
    Send(cTapTempoSoftControl::eProgramType, UWORD(second));
    EXPECT_EQ(second, mControl->GetUnitType());
    EXPECT_FALSE(mControl->IsFirstTapSeen());
    ASSERT_FALSE(recorder.Commands().empty());
    bool making = false;
    for (const sParameterLinkingCommand& command : recorder.Commands())
    {
        // Once a link has been made the flag stays set, so a removal that comes later in the list
        // fails the check.
        if (!command.mRemove)
            making = true;
        EXPECT_FALSE(making && command.mRemove) << "every removal comes before the new links";
    }
    const std::string own = mControl->GetName();
    const UWORD leftMethod = cFXTapUtility::GetTapDelayParameter(second, cUnit, true);
    char target[64];
    // The expected line names the control's own left-time method, the unit's method and the two
    // flags. It is compared as the beginning of a recorded line, so text after the remove flag
    // does not matter.
    std::snprintf(target, sizeof target, " 0x1002 -> FX Manager 03 0x%X sync 0 remove 0", leftMethod);
    const std::string newLeft = own + target;
    bool found = false;
    for (const std::string& line : recorder.Lines())
        found = found || line.rfind(newLeft, 0) == 0;
    EXPECT_TRUE(found) << newLeft;

    // The same type again changes nothing.
    recorder.Clear();
    Send(cTapTempoSoftControl::eProgramType, UWORD(second));
    EXPECT_TRUE(recorder.Commands().empty());
}

TEST_F(TapTempoSoftControl, LockedToGlobalSendsToTheGlobalTapInMilliseconds)
{
    Build(false, true, false, IFX_BUCKET_BRIGADE_PROG);
    const UWORD lock = cFXTapUtility::GetTapDelayLockedToGlobalParameter(IFX_BUCKET_BRIGADE_PROG, cUnit);
    ASSERT_NE(0, lock);
    // Build() left the lock off, so this message is what turns it on, as if the unit had reported
    // the change.
    Send(cTapTempoSoftControl::eLockedToGlobal, 1);
    ASSERT_TRUE(mControl->IsLockedToGlobal());
    TapAt(1'000);
    TapAt(1'500);
    // Although the key was built for a unit, the lock sends the time to the global tap, and as
    // plain milliseconds: 500 rather than the word in the effect's format.
    EXPECT_EQ(std::vector<UWORD>{500}, SentToGlobal());
}

TEST_F(TapTempoSoftControl, UnitLED_LitAtOrBelowTheMeterThreshold_OnItsSide)
{
    Build(false, true, true, IFX_TWO_TAP_DELAY_PROG);
    // Meter words are offset by 0x8000. The threshold itself still lights the key and one step
    // above it does not, which the next two messages test.
    const UWORD atThreshold = UWORD(0x8000 + cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_TWO_TAP_DELAY_PROG));
    Send(cTapTempoSoftControl::eLeftMeter, atThreshold);
    EXPECT_TRUE(mControl->GetLEDState());
    Send(cTapTempoSoftControl::eLeftMeter, UWORD(atThreshold + 1));
    EXPECT_FALSE(mControl->GetLEDState());
    // The other side's meter does not drive a left-side key.
    Send(cTapTempoSoftControl::eRightMeter, atThreshold);
    EXPECT_FALSE(mControl->GetLEDState());

    // An effect without a tap meter leaves the key dark.
    Send(cTapTempoSoftControl::eLeftMeter, atThreshold);
    ASSERT_TRUE(mControl->GetLEDState());
    Send(cTapTempoSoftControl::eProgramType, UWORD(IFX_CLASSIC_REVERB_PROG));
    EXPECT_FALSE(mControl->GetLEDState()) << "turned off when the effect changes";
    // The value that lit the key before has no effect now, as the new effect has no tap meter to
    // follow.
    Send(cTapTempoSoftControl::eLeftMeter, atThreshold);
    EXPECT_FALSE(mControl->GetLEDState());
}

TEST_F(TapTempoSoftControl, GlobalLED_FollowsTheGlobalTapMeter)
{
    Build(true, true, true);
    // The key is lit at the threshold word and dark at 0x8000, which is the meter word with an
    // offset of zero.
    const UWORD atThreshold = UWORD(0x8000 + cFXTapUtility::GetGlobalTapMeterOnThreshold());
    Send(cTapTempoSoftControl::eGlobalMeter, atThreshold);
    EXPECT_TRUE(mControl->GetLEDState());
    Send(cTapTempoSoftControl::eGlobalMeter, 0x8000);
    EXPECT_FALSE(mControl->GetLEDState());
}

TEST_F(TapTempoSoftControl, LEDLinksWithoutHelpersAreTraced)
{
    cTraceCapture capture;
    // Built by hand with the LED position on and no helpers. Setting a unit type then asks for the
    // LED links, which need the helpers for the names, and the control has to report this instead
    // of using the null pointer.
    cTapTempoSoftControl control("Tap", cTapTempoSoftSetting(false, cUnit, true, eRGBLEDRed), 0, true, &mLEDs, nullptr,
                                 [] { return std::int64_t(0); });
    control.SetUnitType(IFX_TWO_TAP_DELAY_PROG);
    EXPECT_TRUE(capture.Contains("SoftControlAssignmentHelpers is NULL"));
    Pump();
}

TEST_F(TapTempoSoftControl, ShortParameterMessagesAreRefused)
{
    Build(false, true, false, IFX_BUCKET_BRIGADE_PROG);
    cTraceCapture capture;
    const UBYTE one = 1;
    // Parameters are two bytes long. Had this single byte been taken as 1 it would have switched
    // the lock on, as the lock test does with a full word. The empty message after it must
    // likewise leave the linked state as Build() set it, which is off.
    Post(mControl->GetHandle(), PARAMETER_BASE + cTapTempoSoftControl::eLockedToGlobal, &one, 1);
    Post(mControl->GetHandle(), PARAMETER_BASE + cTapTempoSoftControl::eLinked, nullptr, 0);
    Pump();
    EXPECT_FALSE(mControl->IsLockedToGlobal());
    EXPECT_FALSE(mControl->IsLinked());
    EXPECT_EQ(IFX_BUCKET_BRIGADE_PROG, mControl->GetUnitType());
}
} // namespace TapTempoTest
