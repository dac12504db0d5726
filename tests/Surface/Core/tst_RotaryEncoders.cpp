/*
 * Builds the rotary board for a console model chosen through the settings and checks which
 * rotaries exist, their encoders, ranges and enables, and how encoder movement becomes values.
 * Movement is injected with WriteRotaryDelta() under an encoder number; a later read or tick of
 * the rotary on that encoder takes it, scales it and clamps it to the range. The console id must
 * be stored before the hardware discovery is constructed, and the discovery before the board,
 * which refers to it. Unit types 8 to 10 are full-size and 11 to 13 compact, where one
 * multi-controller replaces a band's two rotaries.
 */
#include "Common/Qt/SettingsKeys.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cMultiCCDriverChild.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cRotaryDriver.h"
#include "Surface/Core/Panel/cRotaryUSBDriver.h"
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"
#include "Surface/Core/Panel/iSurfaceRotaryParts.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "Surface/Core/Panel/cZEMMultiContinuousControllerDriver.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RotaryEncoderTesting
{
using tRotary = cRotaryUSBDriver;
using tNamedEncoders = std::vector<std::pair<std::string, int>>;

// Call this before constructing a cSurfaceHardwareDiscovery, as the stored id decides the model.
// The sandbox call comes first so that the write does not reach the real settings, and sync()
// writes the id out before it is read elsewhere.
void SetConsoleId(int unitType)
{
    cTemporaryDataRoot::UseSandboxedSettings();
    QSettings settings;
    settings.setValue(QLatin1String(gSettingsKeyConsoleID), unitType);
    settings.sync();
}

// A rotary board for one model, with a null bus manager.
class RotaryBoard : public cRouterFixture
{
protected:
    // The board goes before the discovery it was built on. The console id is removed so that the
    // next test does not inherit this model.
    void TearDown() override
    {
        mBoard.reset();
        mDiscovery.reset();
        Pump();
        QSettings().remove(QLatin1String(gSettingsKeyConsoleID));
        cRouterFixture::TearDown();
    }
    // To call this again in one test, reset mBoard and pump first. Otherwise the discovery would
    // be replaced under the old board, and the new board would be built while the old one's names
    // are still registered.
    void Build(int unitType)
    {
        SetConsoleId(unitType);
        mDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(nullptr);
        mBoard = std::make_unique<tRotary>(*mDiscovery, nullptr, nullptr);
        Pump();
    }
    // Needs a known model: for an unknown one GetValueRotary() returns null, and this would
    // dereference it.
    cRotaryDriver& Value(tRotary::eValueRotary rotary) { return *mBoard->GetValueRotary(rotary); }

    std::unique_ptr<cSurfaceHardwareDiscovery> mDiscovery;
    std::unique_ptr<tRotary> mBoard;
};

bool IsRegistered(const std::string& name)
{
    // 0xFFFF is the handle the lookup gives for a name nobody has registered.
    return gRegistryRouter->LookupHandle(name.c_str()) != 0xFFFF;
}

// A driver without a network object yields an empty name, so it shows up as a mismatch in the
// comparison instead of a crash.
std::string ObjectName(const cAudioDriver& driver)
{
    return driver.GetAudioObject() ? driver.GetAudioObject()->GetName() : std::string();
}

// Every rotary of the board other than the strips, in build order, with its
// encoder (a compact surface's band multi-controllers by their own name).
tNamedEncoders SectionRotaries(const tRotary& board)
{
    // The order here has to match Golden(), since the two lists are compared position by position.
    // A full-size board gives 8 + 8 + 14 = 30 entries and a compact one 8 + 4 + 14 = 26.
    tNamedEncoders rotaries;
    for (int rotary = 0; rotary < tRotary::eNumberOfValueRotaries; ++rotary)
    {
        const cRotaryDriver* driver = board.GetValueRotary(tRotary::eValueRotary(rotary));
        rotaries.emplace_back(ObjectName(*driver), driver->GetEncoder());
    }
    for (int band = 0; band < tRotary::cNumberOfPEQBands; ++band)
    {
        // Null on a full-size board, where the band has two rotaries of its own: frequency first,
        // then width.
        if (const cZEMMultiContinuousControllerDriver* multi = board.GetPEQFrequencyWidthRotary(band))
        {
            rotaries.emplace_back(multi->GetName(), multi->GetEncoder());
            continue;
        }
        for (const cRotaryDriver* driver : {board.GetPEQFrequencyRotary(band), board.GetPEQWidthRotary(band)})
            rotaries.emplace_back(ObjectName(*driver), driver->GetEncoder());
    }
    for (int section = 0; section < tRotary::eNumberOfSections; ++section)
    {
        for (int soft = 0; soft < tRotary::cNumberOfSoftRotaries; ++soft)
        {
            const cRotaryWithDeltaDriver* driver = board.GetSoftRotary(tRotary::eSection(section), soft);
            rotaries.emplace_back(ObjectName(*driver), driver->GetEncoder());
        }
        const cRotaryWithDeltaAndInformWatchDriver* tft = board.GetTFTRotary(tRotary::eSection(section));
        rotaries.emplace_back(ObjectName(*tft), tft->GetEncoder());
    }
    return rotaries;
}

// In the order of eValueRotary, because SectionRotaries() walks that enumeration.
const std::vector<std::string> cSectionNames = {
    "Control Surface Preamp Gain Rotary", "Control Surface Preamp Trim Rotary", "Control Surface HPF Rotary",
    "Control Surface LPF Rotary",         "Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LM Gain Rotary",
    "Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HF Gain Rotary",
};
const std::vector<std::string> cBands = {"LF", "LM", "HM", "HF"};
const std::vector<std::string> cSoftNames = {"Soft Upper 1", "Soft Upper 2", "Soft Upper 3",
                                             "Soft Lower 1", "Soft Lower 2", "Soft Lower 3"};

// The golden list of a model from its encoder numbers: the eight value
// rotaries, the band rotaries (two per band full-size, one compact), the
// processing soft and TFT rotaries, then the settings ones.
tNamedEncoders Golden(bool compact, const std::vector<int>& encoders)
{
    std::vector<std::string> names = cSectionNames;
    for (const std::string& band : cBands)
    {
        const std::string name = "Control Surface PEQ " + band + " Freq Width Rotary";
        if (compact)
            names.push_back(name);
        else
        {
            // On a full-size board the separate frequency and width rotaries carry the names that
            // the two children have on a compact one.
            names.push_back(name + " - Child 01");
            names.push_back(name + " - Child 02");
        }
    }
    for (const std::string section : {"Processing", "Settings"})
    {
        for (const std::string& soft : cSoftNames)
            names.push_back("Control Surface " + section + " " + soft + " Rotary");
        names.push_back("Control Surface " + section + " TFT Rotary");
    }
    // A wrong table length is reported here, and the loop below stops at the shorter list so that
    // it never reads past either. A fatal assertion is not possible in a function that returns a
    // value.
    EXPECT_EQ(names.size(), encoders.size());
    tNamedEncoders golden;
    for (size_t index = 0; index < names.size() && index < encoders.size(); ++index)
        golden.emplace_back(names[index], encoders[index]);
    return golden;
}

struct sModelCase
{
    int mUnitType;
    bool mCompact;
    // Strip encoders, strip 1 first.
    std::vector<int> mStripEncoders;
    // One encoder for each name in Golden(): 30 numbers for a full-size model, 26 for a compact
    // one.
    std::vector<int> mSectionEncoders;
};

// Both ends are included: Run(42, 61) gives 20 encoders.
std::vector<int> Run(int first, int last)
{
    std::vector<int> run;
    for (int encoder = first; encoder <= last; ++encoder)
        run.push_back(encoder);
    return run;
}

// The first list is taken by value and extended, so the caller's list is unchanged. Join(Run(30,
// 49), Run(54, 61)) gives 28 strips and leaves out encoders 50 to 53.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Read it in the order of Golden(): preamp gain, trim, HPF and LPF on 26 to 29, the four gains on
// 23, 18, 21 and 16, then frequency and width band by band, then seven numbers for each section.
const std::vector<int> cFullSizeSection = {26, 27, 28, 29, 23, 18, 21, 16, 24, 22, 19, 25, 14, 20, 17,
                                           15, 10, 11, 12, 13, 7,  8,  9,  3,  4,  5,  6,  0,  1,  2};
// The missing rotaries, on 40, are the preamp gain, trim, HPF and LPF and the six settings soft
// rotaries. The two TFT rotaries sit on 1 and 0.
const std::vector<int> cBrevixSection = {40, 40, 40, 40, 6,  8, 2,  4,  7,  9,  3,  5,  12,
                                         13, 14, 15, 10, 11, 1, 40, 40, 40, 40, 40, 40, 0};
// Here the whole processing section is on 40, and the settings section has the soft encoders 12 to
// 15, 10 and 11 and the TFT encoder 1.
const std::vector<int> cUlmixSection = {40, 40, 40, 40, 6,  8,  2,  4,  7,  9,  3,  5,  40,
                                        40, 40, 40, 40, 40, 40, 12, 13, 14, 15, 10, 11, 1};

class RotaryModels : public RotaryBoard, public ::testing::WithParamInterface<sModelCase>
{
};

TEST_P(RotaryModels, EveryRotaryOfTheModelOnItsEncoder)
{
    const sModelCase& c = GetParam();
    Build(c.mUnitType);
    // Fatal, because the loop below indexes the expected encoders by strip number.
    ASSERT_EQ(mBoard->GetNumberOfStrips(), c.mStripEncoders.size());
    EXPECT_EQ(mBoard->GetNumberOfStrips(), mDiscovery->GetTotalNumberOfStrips());
    EXPECT_EQ(mBoard->IsCompact(), c.mCompact);

    for (UBYTE strip = 0; strip < mBoard->GetNumberOfStrips(); ++strip)
    {
        const cZEMMultiContinuousControllerDriver* rotary = mBoard->GetStripRotary(strip);
        char name[64];
        std::snprintf(name, sizeof(name), "Control Surface Channel Rotary %02d", strip + 1);
        EXPECT_STREQ(rotary->GetName(), name);
        EXPECT_EQ(rotary->GetEncoder(), c.mStripEncoders[strip]) << name;
        EXPECT_EQ(rotary->GetCount(), tRotary::cStripRotaryChildren);
        // Child names count from 1, so "Child 07" is child index 6.
        EXPECT_TRUE(IsRegistered(std::string(name) + " - Child 07"));
        // The compact models park their missing rotaries on 40, which no
        // strip may use.
        if (c.mCompact)
            EXPECT_NE(rotary->GetEncoder(), 40);
    }
    // One past the last strip has to give null and not an entry outside the table.
    EXPECT_EQ(mBoard->GetStripRotary(mBoard->GetNumberOfStrips()), nullptr);

    const tNamedEncoders rotaries = SectionRotaries(*mBoard);
    // Compares names, encoders and order at once. Several entries may share encoder 40, yet each
    // still has to be registered under its own name, which the loop below checks.
    EXPECT_EQ(rotaries, Golden(c.mCompact, c.mSectionEncoders));
    for (const auto& rotary : rotaries)
        EXPECT_TRUE(IsRegistered(rotary.first)) << rotary.first;
    // The compact list holds the band multi-controllers by their own names, so one of their
    // children is checked here separately.
    if (c.mCompact)
        EXPECT_TRUE(IsRegistered("Control Surface PEQ HF Freq Width Rotary - Child 02"));
}

// The strip lists give 20, 28 and 36 strips for the full-size models and 12, 20 and 24 for the
// compact ones. Encoder 65, the last strip of unit type 10, is the highest the board accepts, and
// no compact strip goes above 39.
INSTANTIATE_TEST_SUITE_P(Models, RotaryModels,
                         ::testing::Values(sModelCase{8, false, Run(42, 61), cFullSizeSection},
                                           sModelCase{9, false, Join(Run(30, 49), Run(54, 61)), cFullSizeSection},
                                           sModelCase{10, false, Run(30, 65), cFullSizeSection},
                                           sModelCase{11, true, Run(28, 39), cUlmixSection},
                                           sModelCase{12, true, Run(16, 35), cUlmixSection},
                                           sModelCase{13, true, Run(16, 39), cBrevixSection}));

// Scale and clamp.

struct sScaleCase
{
    UWORD mLower;
    UWORD mUpper;
    // With a level range the lower end reads as 0. From 0x8500 a delta of -3 is clamped to 0x8500,
    // which then travels as 0.
    bool mLevelType;
    UWORD mStart;
    SBYTE mDelta;
    UWORD mScale;
    UWORD mRead; // the value as it travels
};

class RotaryScale : public RotaryBoard, public ::testing::WithParamInterface<sScaleCase>
{
};

TEST_P(RotaryScale, OneReadMovesByDeltaTimesScaleWithinTheRange)
{
    const sScaleCase& c = GetParam();
    Build(8);
    cRotaryDriver& rotary = Value(tRotary::ePreAmpGainRotary);
    rotary.WriteControllerRange(c.mLower, c.mUpper, c.mLevelType);
    // The preamp gain is built disabled and would ignore the delta. Enabling also drops pending
    // movement, so it has to come before the delta is written.
    rotary.SetEnabled(true);
    rotary.WriteControllerValue(c.mStart);
    EXPECT_EQ(rotary.GetRotaryScaleFactor(), c.mScale);

    // The movement is stored on the board under the encoder number, and the read on the next line
    // is what applies and clears it.
    mBoard->WriteRotaryDelta(rotary.GetEncoder(), c.mDelta);
    EXPECT_EQ(rotary.ReadControllerValue(), c.mRead);
    EXPECT_EQ(mBoard->GetRotaryDelta(rotary.GetEncoder()), 0) << "the delta is taken once";
}

// The scale is the width of the range times 3 / 256: 14080 * 3 / 256 = 165, and 0x8500 + 165 =
// 0x85A5. The sum must be formed in more than 16 bits before clamping: 0xBB00 + 127 * 165 is
// 68827, which in 16 bits would wrap to 3291 and end at the lower limit instead of at 0xBC00.
INSTANTIATE_TEST_SUITE_P(Table, RotaryScale,
                         ::testing::Values(
                             // Preamp gain: 14080 wide, 165 a detent.
                             sScaleCase{0x8500, 0xBC00, false, 0x8500, 1, 165, 0x85A5},
                             sScaleCase{0x8500, 0xBC00, false, 0x8500, -3, 165, 0x8500},
                             sScaleCase{0x8500, 0xBC00, true, 0x8500, -3, 165, 0},
                             sScaleCase{0x8500, 0xBC00, false, 0xBB00, 127, 165, 0xBC00},
                             // A soft rotary's full range is capped at 256 a detent.
                             sScaleCase{0, 0xFFFF, false, 0x8000, -128, 256, 0},
                             sScaleCase{0, 0xFFFF, false, 0xFF00, 127, 256, 0xFFFF},
                             sScaleCase{0, 0xFFFF, false, 0x1000, 2, 256, 0x1200},
                             // Narrow ranges move at least one step a detent.
                             sScaleCase{0, 74, false, 10, 5, 1, 15}, sScaleCase{0, 42, false, 0, 1, 1, 1},
                             // Width: 6272 * 3 / 256 = 73.5 rounds up.
                             sScaleCase{0, 6272, false, 100, -1, 74, 26}, sScaleCase{0, 0, false, 0, 1, 1, 0}));

// Traced: 42 * 3 / 256 is about 0.49, which rounds to 0 and is raised to 1. 12800 gives exactly
// 150. 21845 gives just under 256 and rounds up to it, while 0xFFFF would give about 768 and is
// capped.
TEST(RotaryScaleFactor, RoundedWithinOneTo256)
{
    EXPECT_EQ(RotaryScaleFactorForRange(0), 1);
    EXPECT_EQ(RotaryScaleFactorForRange(42), 1);
    EXPECT_EQ(RotaryScaleFactorForRange(14080), 165);
    EXPECT_EQ(RotaryScaleFactorForRange(12800), 150);
    EXPECT_EQ(RotaryScaleFactorForRange(21845), 256);
    EXPECT_EQ(RotaryScaleFactorForRange(0xFFFF), 256);
}

TEST_F(RotaryBoard, DisablingDropsThePendingMovement)
{
    Build(10);
    cRotaryDriver& gain = Value(tRotary::ePreAmpGainRotary);
    gain.WriteControllerValue(0x9000);

    // Disabled (as built): the value stays and the movement is left pending.
    mBoard->WriteRotaryDelta(gain.GetEncoder(), 4);
    EXPECT_EQ(gain.ReadControllerValue(), 0x9000);
    EXPECT_EQ(mBoard->GetRotaryDelta(gain.GetEncoder()), 4);

    mBoard->WriteRotaryDelta(gain.GetEncoder(), 4);
    mBoard->EnablePreAmpGainControl(true);
    EXPECT_EQ(gain.ReadControllerValue(), 0x9000) << "enabling drops what came while disabled";
    // Nothing reads the rotary between this and the disable, so the detent is still pending when
    // the disable has to drop it.
    mBoard->WriteRotaryDelta(gain.GetEncoder(), 1);
    mBoard->EnablePreAmpGainControl(false);
    EXPECT_EQ(mBoard->GetRotaryDelta(gain.GetEncoder()), 0);
}

TEST_F(RotaryBoard, DeltaRotariesReportTheMovementThenApplyIt)
{
    Build(8);
    // No enable call is needed before this one moves, unlike the preamp gain.
    cRotaryWithDeltaDriver& soft = *mBoard->GetSoftRotary(tRotary::eProcessingSection, 0);
    soft.WriteControllerValue(0x1000);
    mBoard->WriteRotaryDelta(soft.GetEncoder(), -2);
    // Reading the delta takes it off the board but keeps it for the next value read, so the delta
    // has to be read before the value. The value then drops by 2 * 256, from 0x1000 to 0x0E00, and
    // a second read finds nothing left to apply.
    EXPECT_EQ(soft.ReadControllerDelta(), -2);
    EXPECT_EQ(mBoard->GetRotaryDelta(soft.GetEncoder()), 0);
    EXPECT_EQ(soft.ReadControllerValue(), 0x1000 - 2 * 256);
    EXPECT_EQ(soft.ReadControllerValue(), 0x1000 - 2 * 256) << "applied once";
    soft.WriteControllerDelta(50);
    EXPECT_EQ(soft.ReadControllerValue(), 0x1000 - 2 * 256) << "a written delta does nothing";

    cRotaryWithDeltaAndInformWatchDriver& tft = *mBoard->GetTFTRotary(tRotary::eSettingsSection);
    tft.SetEnabled(false);
    tft.WriteControllerValue(0x100);
    mBoard->WriteRotaryDelta(tft.GetEncoder(), 3);
    // The movement is reported even while the rotary is disabled, so a listener to deltas hears it
    // although the value stands still.
    EXPECT_EQ(tft.ReadControllerDelta(), 3);
    EXPECT_EQ(tft.ReadControllerValue(), 0x100) << "disabled: reported but not applied";
    EXPECT_EQ(tft.ReadControllerTouched(), 0);
}

// Encoders run from 0 to 65, so 66 is the first one refused. Reads outside the range give 0,
// writes leave a trace, and 65 still works as the last valid index.
TEST_F(RotaryBoard, EncoderIndexesAboveTheBoardAreRefused)
{
    Build(8);
    cTraceCapture traces;
    EXPECT_EQ(mBoard->GetRotaryDelta(66), 0);
    EXPECT_EQ(mBoard->GetRotaryDelta(255), 0);
    mBoard->ResetRotaryDelta(66);
    mBoard->WriteRotaryDelta(66, 5);
    EXPECT_TRUE(traces.Contains("Encoder 66 out of range"));
    mBoard->WriteRotaryDelta(65, 5);
    EXPECT_EQ(mBoard->GetRotaryDelta(65), 5);
}

TEST_F(RotaryBoard, LockIsKeptAndTheExchangeRunsOncePerKick)
{
    Build(9);
    // USBSetup() returns true once for each time mKicked is set: the flag starts set, the first
    // call uses it up, and the second finds nothing to do.
    EXPECT_TRUE(mBoard->USBSetup()) << "kicked at construction";
    EXPECT_FALSE(mBoard->USBSetup());
    mBoard->mKicked = true;
    EXPECT_TRUE(mBoard->USBSetup());

    // A locked surface turns nothing: what was pending and what comes are dropped.
    cRotaryDriver& hpf = Value(tRotary::eHPFRotary);
    mBoard->EnableHPFControls(true);
    hpf.WriteControllerValue(20000);
    // This movement is pending when the lock comes and the 3 below arrives during it. Neither may
    // show after unlocking, when one detent has to move the value by exactly one scale step from
    // 20000.
    mBoard->WriteRotaryDelta(hpf.GetEncoder(), 2);
    mBoard->SetSurfaceLock(true);
    EXPECT_TRUE(mBoard->GetSurfaceLock());
    mBoard->WriteRotaryDelta(hpf.GetEncoder(), 3);
    EXPECT_EQ(hpf.ReadControllerValue(), 20000);
    mBoard->SetSurfaceLock(false);
    EXPECT_FALSE(mBoard->GetSurfaceLock());
    mBoard->WriteRotaryDelta(hpf.GetEncoder(), 1);
    EXPECT_EQ(hpf.ReadControllerValue(), 20000 + hpf.GetRotaryScaleFactor());
}

// Group enables: which rotaries move after each enable call, from all
// disabled. Order: preamp gain, trim, HPF, LPF, gains LF LM HM HF,
// frequencies LF LM HM HF, widths LF LM HM HF.
// One character per rotary, '1' where it moves.
using tEnables = std::string;

struct sEnableCase
{
    const char* mName;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the board passed in.
    void (*mCall)(tRotary&);
    // Sixteen characters, in the order given above, compared with what Enabled() returns.
    tEnables mEnabled;
};

class RotaryEnables : public RotaryBoard, public ::testing::WithParamInterface<std::pair<int, sEnableCase>>
{
protected:
    // Whether a rotary moves on a detent.
    bool Moves(cRotaryDriver& rotary)
    {
        // Starting 100 above the lower end leaves room for a detent upwards, so a still value
        // means a disabled rotary and not a clamped one. It also keeps off the lower end, where a
        // level range reads as 0.
        rotary.WriteControllerValue(rotary.GetLower() + 100);
        mBoard->WriteRotaryDelta(rotary.GetEncoder(), 1);
        const bool moved = rotary.ReadControllerValue() != rotary.GetLower() + 100;
        // A disabled rotary leaves its delta pending. On a compact board several rotaries share
        // encoder 40, so the leftover has to be cleared before the next one is tried.
        mBoard->ResetRotaryDelta(rotary.GetEncoder());
        return moved;
    }
    bool Moves(cZEMMultiContinuousControllerDriver& rotary, UBYTE child)
    {
        cMultiCCDriverChild& driver = *rotary.GetChild(child);
        driver.WriteControllerValue(driver.GetLower() + 100);
        // Selects the child, since only the selected one takes the movement. The message is handed
        // straight to the entry point, so no pump is needed before the delta is written.
        cKVNetMessage select;
        select.SetLength(1);
        select.SetDataBufferUBYTE(0, child);
        select.mMethod = M_MULTI_CC_SELECTED_INDEX;
        rotary.EntrypointMessage(select);
        mBoard->WriteRotaryDelta(rotary.GetEncoder(), 1);
        const bool moved = rotary.ReadControllerValue(child) != driver.GetLower() + 100;
        mBoard->ResetRotaryDelta(rotary.GetEncoder());
        return moved;
    }
    // Builds the string by trying every rotary in turn: eight value rotaries, then the four
    // frequencies, then the four widths. The bands are walked once per ring, not both rings per
    // band, to keep that order.
    tEnables Enabled()
    {
        tEnables enabled;
        for (int rotary = 0; rotary < tRotary::eNumberOfValueRotaries; ++rotary)
            enabled += Moves(Value(tRotary::eValueRotary(rotary))) ? '1' : '0';
        for (int ring = 0; ring < 2; ++ring)
        {
            for (int band = 0; band < tRotary::cNumberOfPEQBands; ++band)
            {
                // The ring number doubles as the child index here: child 0 is the frequency and
                // child 1 the width.
                if (cZEMMultiContinuousControllerDriver* multi = mBoard->GetPEQFrequencyWidthRotary(band))
                    enabled += Moves(*multi, UBYTE(ring)) ? '1' : '0';
                else
                    enabled +=
                        Moves(ring == 0 ? *mBoard->GetPEQFrequencyRotary(band) : *mBoard->GetPEQWidthRotary(band))
                            ? '1'
                            : '0';
            }
        }
        return enabled;
    }
    void DisableAll()
    {
        mBoard->EnablePreAmpGainControl(false);
        mBoard->EnablePreAmpTrimControl(false);
        mBoard->EnableHPFControls(false);
        mBoard->EnableLPFControls(false);
        // Also switches off the LF and HF gains and widths, which have enables of their own, so no
        // further calls are needed for them.
        mBoard->EnablePEQControls(false);
    }
};

TEST_P(RotaryEnables, EachCallEnablesItsGroup)
{
    const int unitType = GetParam().first;
    const sEnableCase& c = GetParam().second;
    Build(unitType);
    DisableAll();
    // Without an all-off start, a rotary that was already on would look as if the call had enabled
    // it.
    ASSERT_EQ(Enabled(), tEnables(16, '0'));
    c.mCall(*mBoard);
    EXPECT_EQ(Enabled(), c.mEnabled) << c.mName;
}

// Read the strings in groups of four. "0000 0110 1111 0110" for the EQ means no preamp or filter
// rotary, the LM and HM gains, all four frequencies, and the LM and HM widths.
const sEnableCase cEnableCases[] = {
    {"preamp gain", [](tRotary& b) { b.EnablePreAmpGainControl(true); }, "1000000000000000"},
    {"preamp trim", [](tRotary& b) { b.EnablePreAmpTrimControl(true); }, "0100000000000000"},
    {"HPF", [](tRotary& b) { b.EnableHPFControls(true); }, "0010000000000000"},
    {"LPF", [](tRotary& b) { b.EnableLPFControls(true); }, "0001000000000000"},
    // The whole EQ leaves the LF and HF gains and widths to their own enables.
    {"PEQ", [](tRotary& b) { b.EnablePEQControls(true); }, "0000011011110110"},
    {"PEQ and the outer bands",
     [](tRotary& b) {
         b.EnablePEQControls(true);
         b.EnablePEQLFGainControl(true);
         b.EnablePEQHFGainControl(true);
         b.EnablePEQLFWidthControl(true);
         b.EnablePEQHFWidthControl(true);
     },
     "0000111111111111"},
    {"PEQ off after everything on",
     [](tRotary& b) {
         b.EnablePreAmpGainControl(true);
         b.EnablePEQControls(true);
         b.EnablePEQLFGainControl(true);
         b.EnablePEQHFGainControl(true);
         b.EnablePEQLFWidthControl(true);
         b.EnablePEQHFWidthControl(true);
         // Off reaches further than on: it also disables the four outer-band rotaries that
         // EnablePEQControls(true) leaves alone. The preamp gain is not part of the EQ and stays
         // on.
         b.EnablePEQControls(false);
     },
     "1000000000000000"},
    {"HF width alone", [](tRotary& b) { b.EnablePEQHFWidthControl(true); }, "0000000000000001"},
};

// Pairs each of the eight calls with a full-size model, 8, and a compact one, 13, so that both
// forms of the band rotaries go through the same expectations.
std::vector<std::pair<int, sEnableCase>> EnableCases()
{
    std::vector<std::pair<int, sEnableCase>> cases;
    for (int unitType : {8, 13})
        for (const sEnableCase& c : cEnableCases)
            cases.emplace_back(unitType, c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FullSizeAndCompact, RotaryEnables, ::testing::ValuesIn(EnableCases()));

TEST_F(RotaryBoard, StripRotaryMovesOnlyItsSelectedChild)
{
    Build(12);
    cZEMMultiContinuousControllerDriver& strip = *mBoard->GetStripRotary(0);
    cMultiCCDriverChild& level = *strip.GetChild(2);
    cMultiCCDriverChild& trim = *strip.GetChild(0);
    EXPECT_EQ(level.GetLower(), 0x5800);
    EXPECT_TRUE(level.IsLevelType());
    EXPECT_EQ(strip.GetChild(1)->GetUpper(), 74);
    EXPECT_EQ(strip.GetChild(6)->GetUpper(), 0xFFFF);
    // Written before the movement, within the child's own range of 0x6800 to 0x9800, so that an
    // unchanged value can be told from a clamped one.
    trim.WriteControllerValue(0x8000);
    level.WriteControllerValue(0x7000);

    const UBYTE selectLevel = 2;
    Post(strip.GetHandle(), M_MULTI_CC_SELECTED_INDEX, &selectLevel, 1);
    Pump();
    mBoard->WriteRotaryDelta(strip.GetEncoder(), 2);
    // Reading the unselected child first shows that it does not use up the delta: both detents are
    // still there for child 2 on the next line.
    EXPECT_EQ(strip.ReadControllerValue(0), 0x8000) << "not selected: the delta stays";
    EXPECT_EQ(strip.ReadControllerValue(2), 0x7000 + 2 * level.GetRotaryScaleFactor());
    EXPECT_EQ(mBoard->GetRotaryDelta(strip.GetEncoder()), 0);

    strip.SetNumberOfLEDBarLEDs(2, 9);
    // The children are numbered 0 to 6, so index 7 names none of them, and the call must leave
    // child 2 as it was.
    strip.SetNumberOfLEDBarLEDs(7, 9);
    EXPECT_EQ(level.GetNumberOfLEDBarLEDs(), 9);
}

// The ranges the board gives: every strip rotary's children 0 to 5, and each
// PEQ band's frequency and width, full-size (two rotaries) and compact (the
// two children of one).
TEST_F(RotaryBoard, EveryStripChildAndPEQBandHasItsRange)
{
    struct sRange
    {
        UWORD mLower;
        UWORD mUpper;
    };
    // Indexed by child number. Child 6 is left out because its range differs: its upper end is
    // 0xFFFF, as the strip test above checks.
    const sRange children[6] = {{0x6800, 0x9800}, {0, 74},          {0x5800, 0x8A00},
                                {0x5800, 0x8A00}, {0x5800, 0x8A00}, {0x5800, 0x8A00}};
    const sRange frequencies[4] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
    const sRange width = {0, 6272};
    for (int unitType : {8, 12})
    {
        SCOPED_TRACE(testing::Message() << "unit type " << unitType);
        // The first board has to be gone, and its removal pumped through, before the second one
        // registers the same rotary names.
        mBoard.reset();
        mDiscovery.reset();
        Pump();
        Build(unitType);
        for (UBYTE strip = 0; strip < mBoard->GetNumberOfStrips(); ++strip)
            for (int child = 0; child < 6; ++child)
            {
                const cMultiCCDriverChild& c = *mBoard->GetStripRotary(strip)->GetChild(UBYTE(child));
                EXPECT_EQ(c.GetLower(), children[child].mLower) << "strip " << strip + 1 << " child " << child;
                EXPECT_EQ(c.GetUpper(), children[child].mUpper) << "strip " << strip + 1 << " child " << child;
                // Children 0 and 1 have plain ranges; from 2 on they are level ranges, whose lower
                // end travels as 0.
                EXPECT_EQ(c.IsLevelType(), child >= 2) << "strip " << strip + 1 << " child " << child;
            }
        for (int band = 0; band < 4; ++band)
        {
            // Set on the compact model, where the band's frequency is child 0 and its width child
            // 1. On the full-size model it is null and the two separate rotaries are checked
            // instead.
            if (const cZEMMultiContinuousControllerDriver* multi = mBoard->GetPEQFrequencyWidthRotary(band))
            {
                EXPECT_EQ(multi->GetChild(0)->GetLower(), frequencies[band].mLower) << "band " << band;
                EXPECT_EQ(multi->GetChild(0)->GetUpper(), frequencies[band].mUpper) << "band " << band;
                EXPECT_EQ(multi->GetChild(1)->GetLower(), width.mLower) << "band " << band;
                EXPECT_EQ(multi->GetChild(1)->GetUpper(), width.mUpper) << "band " << band;
                continue;
            }
            EXPECT_EQ(mBoard->GetPEQFrequencyRotary(band)->GetLower(), frequencies[band].mLower) << "band " << band;
            EXPECT_EQ(mBoard->GetPEQFrequencyRotary(band)->GetUpper(), frequencies[band].mUpper) << "band " << band;
            EXPECT_EQ(mBoard->GetPEQWidthRotary(band)->GetLower(), width.mLower) << "band " << band;
            EXPECT_EQ(mBoard->GetPEQWidthRotary(band)->GetUpper(), width.mUpper) << "band " << band;
        }
    }
}

TEST_F(RotaryBoard, HookBuildsTheBoardOnTheKeyAndLEDDriver)
{
    // The id has to be stored before the discovery on the next line is constructed.
    SetConsoleId(13);
    cSurfaceHardwareDiscovery discovery(nullptr);
    cUSBManager processing("", "");
    iSurfaceRotaryParts factory;
    cSwitchLEDUSBDriver keys(discovery, &processing, true);
    std::unique_ptr<iSurfaceLockablePart> part(factory.CreateRotaryDriver(&discovery, processing, &keys));
    // The factory hands back the general lockable interface. The cast checks that the rotary board
    // is behind it and gives access to the rest of its methods.
    auto* board = dynamic_cast<tRotary*>(part.get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetSwitchLEDDriver(), &keys);
    // The same 24 strips as Run(16, 39) in the model table.
    EXPECT_EQ(board->GetNumberOfStrips(), 24);

    part->SetSurfaceLock(true);
    EXPECT_TRUE(board->GetSurfaceLock());
    // Destroyed by hand so that the pump can deal with the removal while the key driver, the bus
    // manager and the discovery still exist.
    part.reset();
    Pump();
}

TEST_F(RotaryBoard, UnknownModelBuildsNoRotaries)
{
    // Outside the models 8 to 13 of the table.
    SetConsoleId(14);
    cUSBManager processing("", "");
    iSurfaceRotaryParts factory;
    // Capturing has to start before the board is created, as the message comes from its
    // construction.
    cTraceCapture traces;
    std::unique_ptr<iSurfaceLockablePart> part(factory.CreateRotaryDriver(nullptr, processing, nullptr));
    auto* board = dynamic_cast<tRotary*>(part.get());
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(traces.Contains("Unknown Surface Type"));
    EXPECT_EQ(board->GetNumberOfStrips(), 0);
    EXPECT_EQ(board->GetValueRotary(tRotary::ePreAmpGainRotary), nullptr);
    // With no rotaries built, the enable calls have to pass over the null entries without touching
    // them.
    board->EnablePEQControls(true);
    board->EnablePreAmpGainControl(true);
    EXPECT_FALSE(gRegistryRouter->LookupHandle("Control Surface Settings TFT Rotary") != 0xFFFF);
}

// End to end: a board reply's movement reaches whoever listens to the rotary.
TEST_F(RotaryBoard, MovementReachesTheSubscribersOnTheNextTick)
{
    Build(10);
    cProbeObject listener("Preamp gain listener", 1);
    cRotaryDriver& gain = Value(tRotary::ePreAmpGainRotary);
    Subscribe(*gain.GetAudioObject(), listener, PARAMETER_BASE, M_CONTINUOUS_CONTROLLER_VALUE);
    mBoard->EnablePreAmpGainControl(true);
    gain.WriteControllerValue(0x8500);
    // Lets the written value reach the listener first. After the clear, one message can then only
    // come from the movement.
    Tick();
    Tick();
    listener.ClearReceived();

    mBoard->WriteRotaryDelta(gain.GetEncoder(), 1);
    Tick();
    const std::vector<cKVNetMessage> heard = listener.ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(heard.size(), 1u);
    // The start value 0x8500 plus one detent of 165, sent as a 16-bit value.
    EXPECT_EQ(heard[0].GetDataBufferUWORD(0), 0x85A5);
}

// Every rotary but a screen rotary rests from the ticks until its encoder
// moves; a move, a new selection of a strip rotary's child and a value from
// the network each reach the subscribers.
TEST_F(RotaryBoard, AnUnmovedRotaryRestsFromTheTicks_EveryKindOfChangeWakesIt)
{
    // A full-size model and a compact one. Exactly one of the two band checks below adds a rotary
    // for each, so four rotaries are followed on both.
    for (const int unitType : {10, 12})
    {
        SCOPED_TRACE(unitType);
        Build(unitType);
        mBoard->EnablePreAmpGainControl(true);
        mBoard->EnablePEQControls(true);
        cZEMMultiContinuousControllerDriver& strip = *mBoard->GetStripRotary(0);
        std::vector<std::pair<cAudioDriver*, UBYTE>> rotaries = {
            {&Value(tRotary::ePreAmpGainRotary), Value(tRotary::ePreAmpGainRotary).GetEncoder()},
            {mBoard->GetSoftRotary(tRotary::eProcessingSection, 1),
             mBoard->GetSoftRotary(tRotary::eProcessingSection, 1)->GetEncoder()},
            {strip.GetChild(0), strip.GetEncoder()},
        };
        if (cRotaryDriver* width = mBoard->GetPEQWidthRotary(2))
            rotaries.emplace_back(width, width->GetEncoder());
        if (cZEMMultiContinuousControllerDriver* band = mBoard->GetPEQFrequencyWidthRotary(2))
            rotaries.emplace_back(band->GetChild(0), band->GetEncoder());
        // One listener hears all the rotaries under the same method, so it can tell that something
        // was sent but not by which rotary.
        cProbeObject probe("Rotary listener", 1);
        // A soft rotary's move is heard as its movement, the others' as a value.
        for (const auto& rotary : rotaries)
            for (const UWORD method : {M_CONTINUOUS_CONTROLLER_VALUE, M_CONTINUOUS_CONTROLLER_DELTA})
                Subscribe(*rotary.first->GetAudioObject(), probe, PARAMETER_BASE, method);
        // Three ticks give pending changes time to go out. After that no followed rotary may still
        // be ticked, and it has to be woken by the next change.
        auto expectRest = [&](const char* after) {
            for (int tick = 0; tick < 3; ++tick)
                Tick();
            for (const auto& rotary : rotaries)
                EXPECT_FALSE(gRegistryRouter->IsTicked(rotary.first->GetAudioObject()))
                    << rotary.first->GetAudioObject()->GetName() << " after " << after;
        };
        expectRest("the start");

        for (const auto& rotary : rotaries)
        {
            SCOPED_TRACE(rotary.first->GetAudioObject()->GetName());
            probe.ClearReceived();
            // On unit type 12 the preamp gain and this soft rotary share encoder 40, so either of
            // them may take the movement. The check below therefore asks only that something was
            // heard.
            mBoard->WriteRotaryDelta(rotary.second, 1);
            for (int tick = 0; tick < 3; ++tick)
                Tick();
            EXPECT_FALSE(probe.Received().empty()) << "a move";
        }
        expectRest("a move");

        // A strip rotary's move goes to the child selected.
        cMultiCCDriverChild& level = *strip.GetChild(2);
        level.WriteControllerValue(0x7000);
        const UBYTE selectLevel = 2;
        Post(strip.GetHandle(), M_MULTI_CC_SELECTED_INDEX, &selectLevel, 1);
        Pump();
        mBoard->WriteRotaryDelta(strip.GetEncoder(), 1);
        Tick();
        // The range 0x5800 to 0x8A00 is 12800 wide, so one detent is 150: 0x7000 becomes 28822.
        // One tick has to be enough, although the strip was at rest before the selection.
        EXPECT_EQ(level.GetValue(), 0x7000 + level.GetRotaryScaleFactor());
        expectRest("a selection");

        probe.ClearReceived();
        cRotaryDriver& gainDriver = Value(tRotary::ePreAmpGainRotary);
        cNetObject& gain = *gainDriver.GetAudioObject();
        // The sum is formed as int, so it may pass 0xFFFF before it is halved.
        const UWORD middle = UWORD((gainDriver.GetLower() + gainDriver.GetUpper()) / 2);
        // High byte first: 0x9000 would travel as 0x90, 0x00.
        const unsigned char value[] = {UBYTE(middle >> 8), UBYTE(middle)};
        Post(gain.GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE, value, 2, probe.GetHandle());
        Pump();
        EXPECT_EQ(gainDriver.GetValue(), middle);
        expectRest("a value from the network");

        // The next round's Build() replaces the discovery, so this board has to go first and its
        // names have to be released.
        mBoard.reset();
        Pump();
    }
}
}
