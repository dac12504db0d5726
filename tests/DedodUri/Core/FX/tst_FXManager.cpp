/*
 * Drives one effects unit, or several side by side, through its real driver while a hand-set clock
 * stands in for time. Records and parameter words go in as posted messages and are delivered by
 * pumping. Ticks then move the load or parameter work forward, and the outcome is read back as
 * logged DSP writes, unit state, replies to probe objects and trace text. Draining the write log
 * is part of most sequences, because each expectation covers only what was written since the last
 * drain. The access that keeps certain units from loading together is static and shared by all
 * units, so it is reset before every test.
 */
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/FX/iAudioCoreFXParts.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "DedodUri/Core/Mixers/cMonitorManagerDriver.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "cFXDriverFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace FXManagerTestSupport
{
// A unit that logs what reaches its family routine. With a ramping type set,
// the family is a stand-in: every parameter is applied at once, except that
// type, which spreads its change over the driver's ramp steps as a delay
// family cross-fading its taps does.
class cLoggingFXManager : public cFXManagerNetObject
{
public:
    using cFXManagerNetObject::cFXManagerNetObject;

    // Handed to the driver as its net object factory, which is what makes the cast to
    // cLoggingFXManager in the fixture valid.
    static cFXManagerNetObjectBase* Create(const sFXManagerNetObjectArgs& args)
    {
        return new cLoggingFXManager(args.mName, args.mDriver, args.mFXNum, args.mTapTempo, *args.mStorage,
                                     args.mMonitorManager);
    }

    // A negative value leaves the work to the program's own family. Tests set this only after the
    // unit is loaded, so the load itself runs the real routines.
    int mRampingType = -1;
    std::vector<int> mApplied; // parameter types, in call order
    // One entry for each call that reaches the ramping type, so a test can check the exact
    // sequence of steps.
    std::vector<eRampState> mRampSteps;

protected:
    bool DispatchToFamily(const sIFXCCParameter& parameter) override
    {
        if (mRampingType < 0)
        {
            // The program's own family (or none).
            if (!cFXManagerNetObject::DispatchToFamily(parameter))
                return false;
            mApplied.push_back(parameter.mType);
            return true;
        }
        mApplied.push_back(parameter.mType);
        if (parameter.mType == mRampingType)
        {
            // Each call moves the driver's ramp on by one step, so it must be made exactly once
            // per dispatch. Five dispatches give first step, first wait, second step, second wait
            // and done.
            const eRampState step = GetDriver()->NewOffsetRampState();
            mRampSteps.push_back(step);
            // Returning here leaves the changed mark set, because the clearing below is not
            // reached. The change is reported as handled but not as finished, and the unit comes
            // back to it on the next tick.
            if (step != RAMP_DONE && step != RAMP_NONE)
                return true;
            // The end of a ramp has to bring the unit back towards idle. RAMP_NONE skips this,
            // since no ramp was running, and goes straight to clearing the mark.
            if (step == RAMP_DONE)
                ConditionalIdle();
        }
        ClearParameterChanged(parameter.mType, parameter.mSubType);
        return true;
    }
};

// The first slot of a program with that type (and sub-type when given).
int ManagerSlotOf(eIFXDSPProgType program, int type, int subType = -1)
{
    // Searches upwards, so with a type used by several slots the lowest one wins. A negative
    // sub-type matches any. The result is -1 when the program lacks the type, and callers use the
    // slot as an array index or add it to a method number, so it has to be valid there.
    for (UWORD i = 0; i < cFXManagerNetObject::cNumberOfFXParameters; ++i)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, i);
        if (entry.mType == type && (subType < 0 || entry.mSubType == subType))
            return i;
    }
    return -1;
}

// Stepped parameters count in units of 16 above 0x8000. Step 14 gives 0x80E0, and 300 gives
// 0x92C0. The sum is cut to 16 bits, so steps from 0 to 2047 keep their value.
UWORD ManagerStepWord(int step)
{
    return UWORD(0x8000 + 16 * step);
}

// A status record of a version's length.
struct sFXStatusRecord
{
    UBYTE mVersion = 4;
    UWORD mProgram = 0;
    const char* mName = "Unit";
    // The record does not hold these in one run: words 0 to 23 come before the wet/dry position
    // and words 24 to 47 after it.
    UWORD mWords[48] = {};
    UWORD mPosition = 22;
    UWORD mWetWord = 0x8000;
    UWORD mDryWord = 0x8000;
    // Setting a length cuts the record short on purpose, or gives a length to a version number
    // that has none of its own.
    int mLength = -1; // the version's own length unless set

    // Writes the longest layout and then cuts it, which works because each shorter version is a
    // prefix of it. Version is at byte 0, program at 1, name at 3, the first 24 words at 22,
    // position at 70, the other 24 words at 72, wet at 120 and dry at 122. The cuts at 70, 72, 120
    // and 124 bytes therefore fall exactly between these blocks.
    std::vector<UBYTE> Bytes() const
    {
        std::vector<UBYTE> bytes(124, 0);
        cKVNetWriter writer(bytes.data(), int(bytes.size()));
        writer.Byte(mVersion);
        writer.Word(mProgram);
        UBYTE name[19] = {};
        // At most 18 characters are copied into 19 zeroed bytes, so the last byte stays zero and
        // the name is terminated even when it is cut.
        std::strncpy(reinterpret_cast<char*>(name), mName, 18);
        writer.Bytes(name, 19);
        for (int i = 0; i < 24; ++i)
            writer.Word(mWords[i]);
        writer.Word(mPosition);
        for (int i = 24; i < 48; ++i)
            writer.Word(mWords[i]);
        writer.Word(mWetWord);
        writer.Word(mDryWord);
        // A length of 0 counts as set, since only negative values select the version's own length.
        const int length = mLength >= 0 ? mLength : cFXManagerNetObject::StatusLengthOfVersion(mVersion);
        bytes.resize(size_t(length));
        return bytes;
    }
};
}

using namespace FXManagerTestSupport;

class FXManagerTest : public cFXDriverFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the core and storage that the units are
        // built on. The next call clears the static loading access, so a unit left holding it by
        // an earlier test cannot keep this test's units waiting.
        cFXDriverFixture::SetUp();
        cFXManagerNetObject::CalculateScrubbingAccessLogic();
        mClock.mNow = 1000000;
    }
    void TearDown() override
    {
        // The drivers were built on the fixture's core and storage, so they are destroyed before
        // the base class takes its own things down.
        mUnits.clear();
        cFXDriverFixture::TearDown();
    }

    // Unit's driver on the fixture's core (or none) with a logging net object on the fake clock.
    cLoggingFXManager& Unit(UBYTE unit, bool withCore = true, cMonitorManager* monitor = nullptr,
                            cFXGlobalTapTempo* tempo = nullptr)
    {
        std::unique_ptr<cFXManagerDriver>& driver = mUnits[unit];
        // The old driver has to go first. With a single reset the new driver would be built while
        // the old one for the same unit number still existed, and both would be registered at
        // once.
        driver.reset();
        driver.reset(new cFXManagerDriver(withCore ? mCore.get() : nullptr, unit, tempo, *mStorage, monitor,
                                          &cLoggingFXManager::Create));
        auto& net = *static_cast<cLoggingFXManager*>(driver->GetNetObject());
        // The fake clock is set before anything ticks the unit, so every wait of a load is
        // measured on it from the start.
        net.SetClock(&mClock);
        Pump();
        return net;
    }
    cFXManagerDriver& DriverOf(UBYTE unit) { return *mUnits.at(unit); }

    // Ticks until the unit is idle again (at most 40 ticks of 20 ms).
    void RunLoad(cFXManagerNetObject& unit)
    {
        // Time moves before each tick. One load needs 120 ms and then 80 ms, which is 11 ticks
        // counting the one that starts it, so 40 ticks leave room for two loads in a row. An idle
        // unit still gets one tick. The call returns on the very tick that ends the load, so words
        // that arrived meanwhile are still waiting.
        for (int i = 0; i < 40; ++i)
        {
            mClock.mNow += 20;
            unit.ActionTick();
            // Idle alone is not enough: a program recalled during a load leaves a pending change
            // behind, and its own load has to follow before the unit counts as finished.
            if (unit.GetIFXProgramState() == PROGRAM_IDLE && !unit.IsProgramChangePending())
                return;
        }
        // This marks the test as failed but does not stop it, so the checks after the call still
        // run.
        ADD_FAILURE() << "the load did not end";
    }
    // A unit running program, loaded.
    cLoggingFXManager& Loaded(UBYTE unitNumber, eIFXDSPProgType program, const sFXStatusRecord* record = nullptr)
    {
        cLoggingFXManager& unit = Unit(unitNumber);
        // Lets the blank unit finish its first load, so the record starts a load of its own
        // instead of changing the program in the middle of one.
        RunLoad(unit);
        sFXStatusRecord status = record ? *record : sFXStatusRecord();
        // The program argument overrides whatever the caller's record says, so a record passed in
        // only needs its words filled.
        status.mProgram = UWORD(program);
        Recall(unit, status);
        RunLoad(unit);
        // Drops the DSP words of both loads, and the next line the dispatches they made. What a
        // test sees afterwards comes only from its own steps.
        Writes();
        unit.mApplied.clear();
        return unit;
    }
    // The message is pumped before returning, so the stored state can be checked at once; the DSP
    // work still needs ticks. The default source 0xFFFF belongs to none of the probes, which
    // matters where a sender is left out of the notifications.
    void Recall(const cNetObject& unit, const sFXStatusRecord& record, UWORD method = M_ALL_SET_CURRENT_STORE,
                UWORD connection = 0)
    {
        const std::vector<UBYTE> bytes = record.Bytes();
        Post(unit.GetHandle(), method, bytes.data(), int(bytes.size()), 0xFFFF, connection);
        Pump();
    }
    // Words travel high byte first, so 0x8100 is sent as 0x81, 0x00. The slot is added to the base
    // of the parameter methods.
    void SendWord(const cNetObject& unit, int index, UWORD word, UWORD source = 0xFFFF)
    {
        const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
        Post(unit.GetHandle(), UWORD(cFXManagerNetObject::P_PARAMETER + index), payload, 2, source);
        Pump();
    }
    // Keeps the order of writing, so the front and back of a filtered list are the first and last
    // word written to that memory.
    static std::vector<sFXDSPWord> Only(const std::vector<sFXDSPWord>& words, char memory)
    {
        std::vector<sFXDSPWord> out;
        std::copy_if(words.begin(), words.end(), std::back_inserter(out),
                     [memory](const sFXDSPWord& w) { return w.mMemory == memory; });
        return out;
    }
    static bool Has(const std::vector<sFXDSPWord>& words, const sFXDSPWord& word)
    {
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    // Declared before the units because they keep a pointer to it, and members are destroyed in
    // reverse order.
    cFXManualClock mClock;
    std::map<UBYTE, std::unique_ptr<cFXManagerDriver>> mUnits;
};

// ---------------------------------------------------------------------------
// Program load on the fake clock.

TEST_F(FXManagerTest, Load_BlankUnit_MutesWaits120And80ThenLoadsTheMuteImage)
{
    cLoggingFXManager& unit = Unit(0);
    // Throws away what building the unit wrote, so the first expectation below sees only the first
    // tick.
    Writes();
    EXPECT_EQ(unit.GetStoredProgramType(), IFX_EMPTY_RACK_PROG);
    EXPECT_STREQ(unit.GetFXName(), "Empty Rack");
    EXPECT_EQ(unit.GetStatusVersion(), 2);

    unit.ActionTick(); // the stored program loads on the first tick
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_LOADING);
    // The first tick does no more than close the unit's return. The code follows after the wait,
    // when nothing can be heard of the change.
    EXPECT_EQ(Writes(), (std::vector<sFXDSPWord>{{'Y', 1540, 0}}));

    // One millisecond short of the 120 ms wait, the unit must neither write nor move on; the
    // single millisecond added below reaches the limit exactly.
    mClock.mNow += 119;
    unit.ActionTick();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(unit.GetCodeLoadState(), 1u);

    mClock.mNow += 1;
    // The value the DSP returns for the read of X 512. With 3 read, 2 is written back: bit 0 goes
    // off and bit 1 is kept. After the second wait 2 is read and 3 written, which turns the same
    // bit on again.
    SetReadBack(3);
    unit.ActionTick();
    std::vector<sFXDSPWord> begin = Writes();
    // Stops the test here when words are missing, since the lines below index into the list.
    ASSERT_GE(begin.size(), 3u);
    EXPECT_EQ(begin[1], (sFXDSPWord{'X', 512, 2}));
    EXPECT_EQ(begin[2], (sFXDSPWord{'X', 87, 0x40000}));
    EXPECT_EQ(begin.size(), 3u + 4u * 144u); // and both ramped blocks cleared
    EXPECT_EQ(unit.GetCodeLoadState(), 2u);
    EXPECT_TRUE(cFXManagerNetObject::HoldsScrubbingAccess(0));

    // The second wait is 80 ms and is counted from the tick that ended the first one, again tested
    // one millisecond early.
    mClock.mNow += 79;
    unit.ActionTick();
    EXPECT_TRUE(Writes().empty());

    mClock.mNow += 1;
    SetReadBack(2);
    unit.ActionTick();
    const std::vector<sFXDSPWord> complete = Writes();
    const std::vector<sFXDSPWord> code = Only(complete, 'P');
    // A program image is 1024 words, here from address 2048 up to and including 3071.
    ASSERT_EQ(code.size(), 1024u);
    EXPECT_EQ(code.front(), (sFXDSPWord{'P', 2048, 0}));
    EXPECT_EQ(code.back(), (sFXDSPWord{'P', 3071, 0}));
    // NullConstIni, then the return opens and the program runs again.
    const std::vector<sFXDSPWord> tail(complete.begin() + 1024, complete.end());
    // The order matters as much as the values: constants first, then the return at full level, and
    // last the read of X 512 followed by the write that sets bit 0.
    EXPECT_EQ(tail, (std::vector<sFXDSPWord>{{'X', 2, 0}, {'Y', 1540, 0x7FFFFF}, {'r', 512, 0}, {'X', 512, 3}}));
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_IDLE);
    EXPECT_EQ(unit.GetProgType(), IFX_EMPTY_RACK_PROG);
    // The access is given back in the same tick that ends the load, so a partner that is waiting
    // can go ahead on its next tick.
    EXPECT_FALSE(cFXManagerNetObject::HoldsScrubbingAccess(0));
}

// A load's and the reverb's waits run on the unit's clock. By default that is
// the monotonic system clock, so setting the time back (or on) neither holds
// a loading unit muted nor cuts its waits short.
TEST_F(FXManagerTest, Load_TheUnitsDefaultClockIsMonotonic)
{
    cLoggingFXManager& unit = Unit(0);
    // Passing null takes the fake clock away again and puts the unit back on its default clock.
    unit.SetClock(nullptr);
    const auto steadyMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // The unit's reading is taken between two direct readings. Cutting to whole milliseconds keeps
    // their order, so the inclusive bounds hold even when all three fall in the same millisecond.
    const long long before = steadyMs();
    const long long now = unit.GetNowMs();
    const long long after = steadyMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST_F(FXManagerTest, Load_Unit2WaitsMutedWhileUnit0OfTheNeighbouringCoreLoads)
{
    // The units have no core here, yet their load states still advance, so the waiting can be
    // tested without any DSP words.
    cLoggingFXManager& unit0 = Unit(0, false);
    cLoggingFXManager& unit1 = Unit(1, false);
    cLoggingFXManager& unit2 = Unit(2, false);
    for (cLoggingFXManager* u : {&unit0, &unit1, &unit2})
        u->ActionTick();
    // All three waits are over at the same moment, so the order of the ticks decides: units 0 and
    // 1 take the access first and unit 2 finds it held.
    mClock.mNow += 120;
    unit0.ActionTick();
    unit1.ActionTick(); // the same core: both may load at once
    unit2.ActionTick();
    EXPECT_EQ(unit0.GetCodeLoadState(), 2u);
    EXPECT_EQ(unit1.GetCodeLoadState(), 2u);
    EXPECT_EQ(unit2.GetCodeLoadState(), 1u);

    // Only unit 0 is ticked to its end before unit 2 asks again. One free partner is not enough
    // while the other is still loading.
    mClock.mNow += 80;
    unit0.ActionTick();
    unit2.ActionTick(); // unit 1 still holds the access
    EXPECT_EQ(unit0.GetIFXProgramState(), PROGRAM_IDLE);
    EXPECT_EQ(unit2.GetCodeLoadState(), 1u);
    // With unit 1 done no partner holds the access, and the next tick of unit 2 moves it from
    // waiting to loading.
    unit1.ActionTick();
    unit2.ActionTick();
    EXPECT_EQ(unit2.GetCodeLoadState(), 2u);
    EXPECT_EQ(unit2.GetIFXProgramState(), PROGRAM_LOADING);
}

// The scrubbing partners of every unit: a unit is kept out while either of
// its two partners holds the access, and by no other unit.
TEST_F(FXManagerTest, ScrubbingAccess_EveryUnitIsExcludedByItsTwoPartnersOnly)
{
    // The units form groups of four, made of two pairs that exclude each other. Unit 5, for
    // example, is kept out by 6 and 7 but not by 4, its neighbour in the same pair.
    const UBYTE partnerA[16] = {2, 2, 0, 0, 6, 6, 4, 4, 10, 10, 8, 8, 14, 14, 12, 12};
    const UBYTE partnerB[16] = {3, 3, 1, 1, 7, 7, 5, 5, 11, 11, 9, 9, 15, 15, 13, 13};
    for (UBYTE unit = 0; unit < 16; ++unit)
        for (UBYTE holder = 0; holder < 16; ++holder)
        {
            if (holder == unit)
                continue;
            SCOPED_TRACE(::testing::Message() << "unit " << int(unit) << " beside holder " << int(holder));
            // Each round ends with the unit holding the access, so without this reset the next
            // holder could be refused.
            cFXManagerNetObject::CalculateScrubbingAccessLogic();
            ASSERT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(holder));
            const bool partner = holder == partnerA[unit] || holder == partnerB[unit];
            EXPECT_EQ(cFXManagerNetObject::RequestScrubbingAccess(unit), !partner);
            cFXManagerNetObject::ReleaseScrubbingAccess(holder);
            // For a unit that was refused, this shows that the release lets it in. For the others
            // it is a second request by a unit that already has the access, and that must succeed
            // too.
            EXPECT_TRUE(cFXManagerNetObject::RequestScrubbingAccess(unit));
        }
    cFXManagerNetObject::CalculateScrubbingAccessLogic();
}

TEST_F(FXManagerTest, Load_EveryProgramTypeChangeReloadsTheCode_ARepeatedTypeDoesNot)
{
    // 7 and 8 run one image: the type alone decides.
    cLoggingFXManager& unit = Loaded(3, IFX_FLANGER_PROG);
    sFXStatusRecord record;
    record.mProgram = IFX_CHORUS_PROG;
    Recall(unit, record);
    EXPECT_TRUE(unit.IsProgramChangePending());
    RunLoad(unit);
    std::vector<sFXDSPWord> code = Only(Writes(), 'P');
    ASSERT_EQ(code.size(), 1024u);
    // Unit 3's image starts 1024 words above the 2048 seen for unit 0, so the load address depends
    // on the unit and not on the program alone.
    EXPECT_EQ(code.front().mAddress, 3072u);

    // The same type again with other words starts no load.
    record.mWords[0] = 0x8100;
    Recall(unit, record);
    EXPECT_FALSE(unit.IsProgramChangePending());
    unit.ActionTick();
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_IDLE);
    EXPECT_TRUE(Only(Writes(), 'P').empty());

    // A change and back before the load: reconfigured, but no code.
    record.mProgram = IFX_DOUBLER_PROG;
    Recall(unit, record);
    record.mProgram = IFX_CHORUS_PROG;
    Recall(unit, record);
    // The type is back to the one already running, but the first of the two recalls has marked a
    // change and the second does not take it back.
    EXPECT_TRUE(unit.IsProgramChangePending());
    RunLoad(unit);
    const std::vector<sFXDSPWord> words = Writes();
    EXPECT_TRUE(Only(words, 'P').empty());
    // The return being opened shows that the unit went through the muted sequence and configured
    // itself again, although no code was written.
    EXPECT_TRUE(Has(words, {'Y', 1541, 0x7FFFFF}));
    EXPECT_FALSE(unit.mApplied.empty());
}

TEST_F(FXManagerTest, Load_AChangeDuringALoadFollowsIt_WordsWaitForTheIdleTick)
{
    cLoggingFXManager& unit = Unit(0);
    // Starts the blank unit's own load, so the recall below arrives in the middle of it.
    unit.ActionTick();
    sFXStatusRecord record;
    record.mProgram = IFX_ECHO_PROG;
    Recall(unit, record);
    const int slot = ManagerSlotOf(IFX_ECHO_PROG, 227);
    ASSERT_GE(slot, 0);
    const UWORD word = cFXProgramDefine::GetParameterType(IFX_ECHO_PROG, UWORD(slot)).mMin;
    RunLoad(unit); // the first load ends, the second starts and ends
    EXPECT_EQ(unit.GetProgType(), IFX_ECHO_PROG);

    // A word that arrives while the next program loads waits for the first idle tick.
    record.mProgram = IFX_TAPE_DELAY_PROG;
    Recall(unit, record);
    unit.ActionTick();
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_LOADING);
    // The tape delay is already the stored program, so the word goes to whatever parameter that
    // program has in this slot; only the slot number comes from the echo.
    SendWord(unit, slot, UWORD(word + 1));
    EXPECT_TRUE(unit.IsParameterChanged(UBYTE(slot)));
    RunLoad(unit);
    EXPECT_EQ(unit.GetProgType(), IFX_TAPE_DELAY_PROG);
    EXPECT_TRUE(unit.IsParameterChanged(UBYTE(slot)));
    // Removes the dispatches made by the load itself, so the list below holds just what the idle
    // tick applies.
    unit.mApplied.clear();
    unit.ActionTick();
    EXPECT_FALSE(unit.IsParameterChanged(UBYTE(slot)));
    EXPECT_EQ(unit.mApplied,
              (std::vector<int>{cFXProgramDefine::GetIFXParameter(IFX_TAPE_DELAY_PROG, UWORD(slot)).mType}));
}

TEST_F(FXManagerTest, Tick_AMultiTickParameterStopsThePass_TheRestWaitsForIdle)
{
    cLoggingFXManager& unit = Loaded(0, IFX_BUCKET_BRIGADE_PROG);
    // Set after loading, so from here on each parameter is applied at once except type 203, which
    // takes five ticks.
    unit.mRampingType = 203;
    const int ramping = ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, 203);
    const int later = ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, 204);
    // The pass goes through the slots in rising order. The ramping one has to come first, or the
    // later word would already be applied before the pass stops.
    ASSERT_LT(ramping, later);
    const UWORD min203 = cFXProgramDefine::GetParameterType(eIFXDSPParamType(203)).mMin;
    const UWORD min204 = cFXProgramDefine::GetParameterType(eIFXDSPParamType(204)).mMin;
    SendWord(unit, ramping, UWORD(min203 + 16));
    SendWord(unit, later, UWORD(min204 + 16));

    unit.ActionTick();
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_PARAMETER_LOADING);
    EXPECT_EQ(unit.GetParameterInProgress(), ramping);
    EXPECT_TRUE(unit.IsParameterPending(UBYTE(later)));
    EXPECT_EQ(unit.mApplied, (std::vector<int>{203}));
    // Four more ticks make five dispatches with the one above, which is the whole ramp.
    for (int i = 0; i < 4; ++i)
        unit.ActionTick();
    EXPECT_EQ(unit.mRampSteps, (std::vector<eRampState>{RAMP_FIRST_STEP, RAMP_FIRST_WAIT, RAMP_SECOND_STEP,
                                                        RAMP_SECOND_WAIT, RAMP_DONE}));
    EXPECT_EQ(unit.GetIFXProgramState(), PROGRAM_IDLE);
    // The tick that ends the ramp does not go on with the other slots. The word in the later slot
    // is applied by the tick after it.
    EXPECT_TRUE(unit.IsParameterPending(UBYTE(later)));
    unit.ActionTick();
    EXPECT_FALSE(unit.IsParameterPending(UBYTE(later)));
    EXPECT_EQ(unit.mApplied.back(), 204);
}

TEST_F(FXManagerTest, Load_ProgramsWithoutConfigurationRunTheMuteImageAndKeepTheirType)
{
    for (eIFXDSPProgType program : {IFX_DISTORTION_PROG, IFX_CHANNEL_MODEL_PROG})
    {
        SCOPED_TRACE(int(program));
        cLoggingFXManager& unit = Unit(0);
        RunLoad(unit);
        Writes();
        sFXStatusRecord record;
        record.mProgram = UWORD(program);
        Recall(unit, record);
        // Capturing starts after the blank unit's load, so the traces found below belong to the
        // load of this program.
        cTraceCapture capture;
        RunLoad(unit);
        const std::vector<sFXDSPWord> words = Writes();
        EXPECT_EQ(Only(words, 'P').size(), 1024u);
        // This is the constant the blank unit's mute image writes too, which tells that image
        // apart from a program with constants of its own.
        EXPECT_TRUE(Has(words, {'X', 2, 0}));
        const std::string configuration = std::to_string(cFXProgramDefine::GetDSPConfig(program));
        EXPECT_TRUE(capture.Contains("mFXNum 0 Code = " + configuration + " out of range)"));
        EXPECT_TRUE(capture.Contains("FX 0, mActiveProgramTypeIndex " + std::to_string(program) + " not handled"));
        // The unit goes on reporting the requested type, although what runs is the mute image.
        EXPECT_EQ(unit.GetProgType(), program);
        EXPECT_EQ(unit.GetStoredProgramType(), program);
    }
}

TEST_F(FXManagerTest, Load_TheOverdriveRunsItsOwnConfiguration_AndHandsEveryWordToItsRoutines)
{
    cLoggingFXManager& unit = Unit(0);
    RunLoad(unit);
    Writes();
    sFXStatusRecord record;
    record.mProgram = IFX_OVERDRIVE_PROG;
    Recall(unit, record);
    cTraceCapture capture;
    RunLoad(unit);
    const std::vector<sFXDSPWord> words = Writes();
    EXPECT_EQ(Only(words, 'P').size(), 1024u);
    // The first two texts are the ones a program without a configuration leaves behind. The
    // captured output is printed on failure to show which trace turned up.
    EXPECT_FALSE(capture.Contains("out of range")) << capture.Printed();
    EXPECT_FALSE(capture.Contains("not handled")) << capture.Printed();
    EXPECT_FALSE(capture.Contains("not invalidated")) << capture.Printed();
    EXPECT_EQ(unit.GetProgType(), IFX_OVERDRIVE_PROG);
}

// ---------------------------------------------------------------------------
// Ranging.

TEST_F(FXManagerTest, Ranging_AWordOutsideItsRangeIsStoredClampedAndEchoedToItsSender)
{
    cLoggingFXManager& unit = Loaded(0, IFX_ECHO_PROG);
    cProbeObject sender("Echo Sender", 104);
    const int slot = ManagerSlotOf(IFX_ECHO_PROG, 229);
    const UWORD method = UWORD(cFXManagerNetObject::P_PARAMETER + slot);
    // The sender listens to the very parameter it sets, so an echo reaches it only if the unit
    // decides to tell it.
    Subscribe(unit, sender, method, method);
    // "Mode Select" runs from 32784 to 32880.
    const struct
    {
        UWORD mSent;
        UWORD mStored;
        bool mEchoed;
    } cases[] = {
        {0xFFFF, 32880, true}, {32881, 32880, true},  {32880, 32880, false}, {32879, 32879, false},
        {32785, 32785, false}, {32784, 32784, false}, {32783, 32784, true},  {0, 32784, true},
    };
    // The cases sit on both limits and one word to either side. The range 32784 to 32880 is 0x8010
    // to 0x8070, steps 1 to 7. A word stored as sent gives no echo, because the sender already
    // knows it; a clamped one is sent back so that the sender shows the true value.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mSent);
        sender.ClearReceived();
        SendWord(unit, slot, c.mSent, sender.GetHandle());
        EXPECT_EQ(unit.GetParameterWord(UBYTE(slot)), c.mStored);
        const std::vector<cKVNetMessage> echoed = sender.ReceivedWith(method);
        ASSERT_EQ(echoed.size(), c.mEchoed ? 1u : 0u);
        if (c.mEchoed)
            EXPECT_EQ(echoed[0].GetDataBufferUWORD(0), c.mStored);
    }
}

TEST_F(FXManagerTest, Ranging_GatedVerbKeepsAttackHoldAndReleaseWithin500ms)
{
    struct sCase
    {
        int mAttack, mHold, mRelease, mStored;
        bool mTraced;
    };
    // Release gets what attack and hold leave of 500 ms. With 200 and 200 there are 100 left, so
    // 150 is cut to 100. With 300 and 300 the total is already over, so release becomes 0 and the
    // unit traces it. With 100 and 100, exactly 300 fit and nothing changes.
    const sCase cases[] = {{200, 200, 150, 100, false}, {300, 300, 50, 0, true}, {100, 100, 300, 300, false}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mRelease);
        const int attack = ManagerSlotOf(IFX_GATED_VERB_PROG, IFX_GV_ATTACK_PARAM);
        const int hold = ManagerSlotOf(IFX_GATED_VERB_PROG, IFX_GV_HOLD_PARAM);
        const int release = ManagerSlotOf(IFX_GATED_VERB_PROG, IFX_GV_RELEASE_PARAM);
        sFXStatusRecord record;
        record.mWords[attack] = ManagerStepWord(c.mAttack);
        record.mWords[hold] = ManagerStepWord(c.mHold);
        record.mWords[release] = ManagerStepWord(0);
        cLoggingFXManager& unit = Loaded(0, IFX_GATED_VERB_PROG, &record);
        // Opened after the load, so only the trace caused by the release word counts.
        cTraceCapture capture;
        SendWord(unit, release, ManagerStepWord(c.mRelease));
        EXPECT_EQ(unit.GetParameterWord(UBYTE(release)), ManagerStepWord(c.mStored));
        EXPECT_EQ(capture.Contains("exceeding Gated Verb Total"), c.mTraced);
        if (c.mTraced)
            EXPECT_TRUE(capture.Contains("(Atk=300 Hld=300 Rel=0 ) time of 500ms"));
    }
}

TEST_F(FXManagerTest, Ranging_MultibandCrossover0At200HzPushesBothNeighboursUp)
{
    sFXStatusRecord record;
    const int x0 = ManagerSlotOf(IFX_MULTI_B_COMP_FOUR_PROG, IFX_MULTI_B_COMP_FREQ_0_PARAM);
    const int x1 = ManagerSlotOf(IFX_MULTI_B_COMP_FOUR_PROG, IFX_MULTI_B_COMP_FREQ_1_PARAM);
    const int x2 = ManagerSlotOf(IFX_MULTI_B_COMP_FOUR_PROG, IFX_MULTI_B_COMP_FREQ_2_PARAM);
    ASSERT_TRUE(x0 >= 0 && x1 >= 0 && x2 >= 0);
    // Starts from 100, 300 and 1000 Hz, a spacing the unit accepts as it is; the check after the
    // load confirms this for the middle one.
    record.mWords[x0] = FreqToUWORD(100);
    record.mWords[x1] = FreqToUWORD(300);
    record.mWords[x2] = FreqToUWORD(1000);
    record.mVersion = 4;
    cLoggingFXManager& unit = Loaded(0, IFX_MULTI_B_COMP_FOUR_PROG, &record);
    ASSERT_EQ(unit.GetParameterWord(UBYTE(x1)), FreqToUWORD(300));
    cProbeObject sender("Crossover Sender", 104);
    for (int x : {x0, x1, x2})
        Subscribe(unit, sender, UWORD(cFXManagerNetObject::P_PARAMETER + x),
                  UWORD(cFXManagerNetObject::P_PARAMETER + x));

    SendWord(unit, x0, FreqToUWORD(200), sender.GetHandle());
    // The expected values start from the frequency the word really stands for, since converting
    // 200 Hz to a word and back can shift it slightly.
    const double f0 = UWORDToFreq(FreqToUWORD(200));
    // The top crossover is found first, at 2.414 times 2.414 times the new frequency, and the
    // lower two are worked back from it with 0.414. Because 2.414 times 0.414 is a little under 1,
    // the crossover that was set ends just below 200 Hz itself.
    const double w2 = 2.414 * (2.414 * f0);
    const double w1 = 0.414 * w2;
    EXPECT_EQ(unit.GetParameterWord(UBYTE(x2)), FreqToUWORD(w2));         // 1165.5 Hz
    EXPECT_EQ(unit.GetParameterWord(UBYTE(x1)), FreqToUWORD(w1));         // 482.5 Hz
    EXPECT_EQ(unit.GetParameterWord(UBYTE(x0)), FreqToUWORD(0.414 * w1)); // 199.8 Hz
    for (int x : {x0, x1, x2})
    {
        const std::vector<cKVNetMessage> told = sender.ReceivedWith(UWORD(cFXManagerNetObject::P_PARAMETER + x));
        // Each slot is reported once with its final word, also to the sender, since even the word
        // it sent was changed.
        ASSERT_EQ(told.size(), 1u) << x;
        EXPECT_EQ(told[0].GetDataBufferUWORD(0), unit.GetParameterWord(UBYTE(x))) << x;
        EXPECT_TRUE(unit.IsParameterChanged(UBYTE(x)));
    }
}

TEST_F(FXManagerTest, Ranging_BucketBrigadeNotesFollowTheLeftDelayAndTheMode)
{
    const int left = ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM);
    const int notes[2] = {ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_LEFT_SPARAM),
                          ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_RIGHT_SPARAM)};
    const int mode = ManagerSlotOf(IFX_BUCKET_BRIGADE_PROG, IFX_BBD_BPM_MODE_PARAM);
    sFXStatusRecord record;
    // The delay word is plain milliseconds, while notes and mode count in steps. At 100 ms note
    // step 14 is allowed, which the check after loading relies on.
    record.mWords[left] = 100;
    record.mWords[notes[0]] = ManagerStepWord(14);
    record.mWords[notes[1]] = ManagerStepWord(14);
    record.mWords[mode] = ManagerStepWord(1);
    cLoggingFXManager& unit = Loaded(0, IFX_BUCKET_BRIGADE_PROG, &record);
    ASSERT_EQ(unit.GetParameterWord(UBYTE(notes[1])), ManagerStepWord(14));
    cProbeObject listener("Note Listener", 104);
    const UWORD noteMethod = UWORD(cFXManagerNetObject::P_PARAMETER + notes[1]);
    Subscribe(unit, listener, noteMethod, noteMethod);

    SendWord(unit, left, 1000); // 60 BPM
    EXPECT_EQ(unit.GetParameterWord(UBYTE(left)), 1000);
    // The longer delay lowers the longest note allowed from step 14 to 11, and both channels
    // follow the left delay although only that one was sent.
    EXPECT_EQ(unit.GetParameterWord(UBYTE(notes[0])), ManagerStepWord(11));
    EXPECT_EQ(unit.GetParameterWord(UBYTE(notes[1])), ManagerStepWord(11));
    ASSERT_EQ(listener.ReceivedWith(noteMethod).size(), 1u);
    EXPECT_EQ(listener.ReceivedWith(noteMethod)[0].GetDataBufferUWORD(0), ManagerStepWord(11));

    // A longer note than the delay allows is cut back; milliseconds mode makes both quarters.
    SendWord(unit, notes[0], ManagerStepWord(13));
    EXPECT_EQ(unit.GetParameterWord(UBYTE(notes[0])), ManagerStepWord(11));
    // Leaving the tempo mode resets the notes to step 7 whatever they were before.
    SendWord(unit, mode, ManagerStepWord(0));
    EXPECT_EQ(unit.GetParameterWord(UBYTE(notes[0])), ManagerStepWord(7));
    EXPECT_EQ(unit.GetParameterWord(UBYTE(notes[1])), ManagerStepWord(7));
}

TEST_F(FXManagerTest, Dispatch_LFCutBelow20HzLeavesBand4AFlatBell)
{
    cLoggingFXManager& unit = Loaded(0, IFX_HALL_REVERB_PROG);
    const int slot = ManagerSlotOf(IFX_HALL_REVERB_PROG, IFX_REV_LF_CUT_PARAM);
    ASSERT_GE(slot, 0);
    // 0x29CB and 0x29CA lie next to each other on the two sides of the 20 Hz limit, so the pair
    // shows exactly where the cut switches off.
    SendWord(unit, slot, 0x29CB);
    unit.ActionTick();
    EXPECT_EQ(unit.GetPEQType(4), eFXBiquadButterworthHPF);
    EXPECT_EQ(unit.GetPEQFreq(4), 0x29CB);
    EXPECT_FALSE(unit.IsParameterPending(UBYTE(slot)));

    // Gives the band a gain that is not flat. Otherwise the check for 0x8000 would also pass if
    // switching off the cut left the gain alone.
    unit.SetPEQGain(4, 0x8300);
    SendWord(unit, slot, 0x29CA);
    unit.ActionTick();
    EXPECT_EQ(unit.GetPEQType(4), eFXBiquadBell);
    EXPECT_EQ(unit.GetPEQGain(4), 0x8000);
    // The parameter never reaches the family routine: it is dealt with before the dispatch that
    // the logging unit records.
    EXPECT_TRUE(std::find(unit.mApplied.begin(), unit.mApplied.end(), IFX_REV_LF_CUT_PARAM) == unit.mApplied.end());
}

TEST_F(FXManagerTest, Dispatch_AFixedEntryYieldsItsFixedWordWhateverWasReceived)
{
    for (int p = 0; p < 40; ++p)
    {
        const eIFXDSPProgType program = eIFXDSPProgType(p);
        for (UWORD i = 0; i < 48; ++i)
        {
            const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, i);
            // The slot must also be the one a lookup by type and sub-type finds. If an earlier
            // slot had the same pair, the value read below would come from there.
            if (!entry.IsFixed() || entry.IsEmpty() ||
                cFXProgramDefine::GetParameterIndex(program, entry.mType, entry.mSubType) != i)
                continue;
            SCOPED_TRACE(p);
            cLoggingFXManager& unit = Loaded(0, program);
            const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(entry.mType);
            // Sends the end of the range that differs from the fixed word, so a unit that used the
            // received word would give a wrong value.
            SendWord(unit, i, entry.FixedWord() == range.mMin ? range.mMax : range.mMin);
            unit.ActionTick();
            EXPECT_EQ(unit.GetParameterValue(entry.mType, entry.mSubType), entry.FixedWord());
            // One fixed entry is enough; the search ends at the first one found.
            return;
        }
    }
    GTEST_SKIP() << "no program has a fixed entry";
}

// ---------------------------------------------------------------------------
// Messages and status.

TEST_F(FXManagerTest, Status_Version1Of70Bytes_TakesTheMiddlePositionAndReportsVersion4)
{
    cLoggingFXManager& unit = Unit(0);
    cProbeObject asker("Status Asker", 4);
    sFXStatusRecord record;
    record.mVersion = 1;
    record.mProgram = IFX_ECHO_PROG;
    record.mName = "A name longer than eighteen";
    // All 48 words are filled, but a version 1 record carries only the first 24. The zeros
    // expected in slots 24 to 47 show that nothing beyond its end was taken.
    for (UWORD& w : record.mWords)
        w = 0x8000;
    ASSERT_EQ(record.Bytes().size(), 70u);
    Recall(unit, record);
    EXPECT_EQ(unit.GetWetDryPosition(), 22);
    EXPECT_STREQ(unit.GetFXName(), "A name longer than");
    for (int i = 24; i < 48; ++i)
        EXPECT_EQ(unit.GetParameterWord(UBYTE(i)), 0) << i;
    SWORD dry = 0;
    SWORD wet = 0;
    unit.GetWetDryGains(dry, wet);
    // Neither a position nor gains were in the record, so both gains come from the law at position
    // 22, the middle of 0 to 44.
    EXPECT_EQ(dry, -1024);
    EXPECT_EQ(wet, -1024);

    Post(unit.GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    const std::vector<cKVNetMessage> replies = asker.ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // The reply has the full version 4 length whatever version came in. Its offsets follow the
    // layout of Bytes: position at 70 and wet gain at 120.
    ASSERT_EQ(replies[0].mLength, 124);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 4);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(1), IFX_ECHO_PROG);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(70), 22);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(120), GainToUWORD(-1024));
}

TEST_F(FXManagerTest, Status_GainsComeFromTheLawUpToVersion3AndFromTheRecordInVersion4)
{
    struct sCase
    {
        UBYTE mVersion;
        UWORD mProgram;
        UWORD mPosition;
        SWORD mDry, mWet;
        UWORD mWord30; // word 30 (an empty slot) as read
    };
    // Program 45 reads as "Empty Rack" by the second version's rules.
    const sCase cases[] = {
        {3, IFX_ECHO_PROG, 0, 0, -32767, 0x8123}, {4, IFX_ECHO_PROG, 0, -512, 256, 0x8123}, {4, 45, 44, -32767, 0, 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mVersion) * 100 + c.mProgram);
        cLoggingFXManager& unit = Unit(0);
        sFXStatusRecord record;
        record.mVersion = c.mVersion;
        record.mProgram = c.mProgram;
        record.mPosition = c.mPosition;
        record.mDryWord = GainToUWORD(-512);
        record.mWetWord = GainToUWORD(256);
        record.mWords[30] = 0x8123;
        Recall(unit, record);
        // Starts from a value no case expects, so a gain that was never written cannot pass as 0.
        SWORD dry = 1;
        SWORD wet = 1;
        unit.GetWetDryGains(dry, wet);
        EXPECT_EQ(dry, c.mDry);
        EXPECT_EQ(wet, c.mWet);
        EXPECT_EQ(unit.GetWetDryPosition(), c.mPosition);
        EXPECT_EQ(unit.GetParameterWord(30), c.mWord30);
        EXPECT_EQ(unit.GetStoredProgramType(), c.mProgram < 40 ? eIFXDSPProgType(c.mProgram) : IFX_EMPTY_RACK_PROG);
        EXPECT_EQ(unit.GetStatusVersion(), 4);
    }
}

TEST_F(FXManagerTest, Status_RecalledWordsAreClampedIntoTheirRanges_EmptySlotsKeepTheirs)
{
    cLoggingFXManager& unit = Unit(0);
    sFXStatusRecord record;
    record.mProgram = IFX_ECHO_PROG;
    // 0xFFFF lies at or above every range, so each used slot must end at its own maximum, while an
    // empty slot has no range and keeps the word.
    for (UWORD& w : record.mWords)
        w = 0xFFFF;
    Recall(unit, record);
    for (UBYTE i = 0; i < 48; ++i)
    {
        const bool empty = cFXProgramDefine::GetIFXParameter(IFX_ECHO_PROG, i).IsEmpty();
        EXPECT_EQ(unit.GetParameterWord(i), empty ? 0xFFFF : cFXProgramDefine::GetParameterType(IFX_ECHO_PROG, i).mMax)
            << int(i);
    }
}

TEST_F(FXManagerTest, Status_RefusedRecordsChangeNothing)
{
    struct sCase
    {
        UBYTE mVersion;
        int mLength;
        UWORD mPosition;
        const char* mTrace;
    };
    // The first four records are one byte short of their version. The two unknown versions come at
    // full length, so only the number can be the reason for refusing them. Position 45 is the
    // first one beyond the end, and version 2 is the shortest record that carries a position.
    const sCase cases[] = {{1, 69, 22, "shorter than 70"},
                           {2, 71, 22, "shorter than 72"},
                           {3, 119, 22, "shorter than 120"},
                           {4, 123, 22, "shorter than 124"},
                           {5, 124, 22, "SetStatus unhandled version number: 5"},
                           {0, 124, 22, "SetStatus unhandled version number: 0"},
                           {4, 124, 45, "wet/dry position 45 beyond 44"},
                           {2, 72, 4194, "wet/dry position 4194 beyond 44"}};
    cLoggingFXManager& unit = Unit(0);
    cProbeObject listener("Status Listener", 104);
    Subscribe(unit, listener, cFXManagerNetObject::P_STATUS, cFXManagerNetObject::P_STATUS);
    // All cases run on the same unit, so a change let through by one record would also show in the
    // checks of those after it.
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mTrace);
        sFXStatusRecord record;
        record.mVersion = c.mVersion;
        record.mProgram = IFX_ECHO_PROG;
        record.mLength = c.mLength;
        record.mPosition = c.mPosition;
        cTraceCapture capture;
        Recall(unit, record);
        EXPECT_TRUE(capture.Contains(c.mTrace));
        EXPECT_EQ(unit.GetStoredProgramType(), IFX_EMPTY_RACK_PROG);
        EXPECT_EQ(unit.GetWetDryPosition(), 22);
        EXPECT_FALSE(unit.HasChangedSinceStore());
    }
    // Checked once after the loop: none of the refused records may have told a subscriber about a
    // new status.
    EXPECT_TRUE(listener.ReceivedWith(cFXManagerNetObject::P_STATUS).empty());

    // The position message refuses the same positions.
    const UBYTE position[2] = {0, 45};
    cTraceCapture capture;
    Post(unit.GetHandle(), cFXManagerNetObject::P_WET_DRY, position, 2);
    Pump();
    EXPECT_TRUE(capture.Contains("wet/dry position 45 beyond 44"));
    EXPECT_EQ(unit.GetWetDryPosition(), 22);
}

TEST_F(FXManagerTest, Status_SceneSafeIgnoresMethod14ButNot10_ANetworkRecallIsTraced)
{
    cLoggingFXManager& unit = Unit(0);
    // With the filter on, the same record is ignored by one recall method and taken by the other,
    // so the filter belongs to the method and not to the record.
    unit.SetRecallFilter(true);
    sFXStatusRecord record;
    record.mProgram = IFX_ECHO_PROG;
    Recall(unit, record, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    EXPECT_EQ(unit.GetStoredProgramType(), IFX_EMPTY_RACK_PROG);
    Recall(unit, record, M_ALL_SET_CURRENT_STORE);
    EXPECT_EQ(unit.GetStoredProgramType(), IFX_ECHO_PROG);

    unit.SetRecallFilter(false);
    record.mProgram = IFX_TAPE_DELAY_PROG;
    cTraceCapture capture;
    // The last argument is the connection number, which the unit repeats in its trace.
    Recall(unit, record, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 7);
    EXPECT_EQ(unit.GetStoredProgramType(), IFX_TAPE_DELAY_PROG);
    EXPECT_TRUE(capture.Contains("scene recall (method 14) from connection 7"));
}

TEST_F(FXManagerTest, Status_StoreRequestAfterTrackingOnAnswersNoChangeUntilSomethingChanges)
{
    cLoggingFXManager& unit = Unit(0);
    cProbeObject asker("Store Asker", 4);
    const UBYTE on = 1;
    Post(unit.GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, &on, 1, asker.GetHandle());
    // Posted right behind the tracking request and pumped with it. Nothing has changed in between,
    // so the answer is a failure reply without data.
    Post(unit.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    ASSERT_EQ(asker.ReceivedWith(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_FAIL)[0].mLength, 0);
    EXPECT_TRUE(asker.ReceivedWith(M_REPLY_OK).empty());

    // A single word is enough to count as a change, and the unit then answers with the whole
    // record of 124 bytes, not just that word.
    SendWord(unit, 0, 0x8000);
    Post(unit.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, nullptr, 0, asker.GetHandle());
    Pump();
    ASSERT_EQ(asker.ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(asker.ReceivedWith(M_REPLY_OK)[0].mLength, 124);
}

TEST_F(FXManagerTest, Status_InformsEverySubscriberInOrder_SkippingOnlyTheSenderOf4199)
{
    cLoggingFXManager& unit = Unit(0);
    cProbeObject listener("Order Listener", 104);
    cProbeObject sender("Record Sender", 104);
    for (UWORD m = PARAMETER_BASE; m < PARAMETER_BASE + 104; ++m)
    {
        Subscribe(unit, listener, m, m);
        Subscribe(unit, sender, m, m);
    }
    // Removes anything that arrived while subscribing, so the lists below hold only the effect of
    // the record.
    listener.ClearReceived();
    sender.ClearReceived();
    sFXStatusRecord record;
    record.mProgram = IFX_ECHO_PROG;
    const std::vector<UBYTE> bytes = record.Bytes();
    Post(unit.GetHandle(), cFXManagerNetObject::P_STATUS, bytes.data(), int(bytes.size()), sender.GetHandle());
    Pump();

    // The order is status, type and name, then range and word for each slot, then position and the
    // two gains. That is 3 + 96 + 3 = 102 messages. A listener therefore gets a slot's limits
    // before its word.
    std::vector<UWORD> expected = {cFXManagerNetObject::P_STATUS, cFXManagerNetObject::P_PROGRAM_TYPE,
                                   cFXManagerNetObject::P_NAME};
    for (int i = 0; i < 48; ++i)
    {
        expected.push_back(UWORD(cFXManagerNetObject::P_RANGE + i));
        expected.push_back(UWORD(cFXManagerNetObject::P_PARAMETER + i));
    }
    for (UWORD m : {cFXManagerNetObject::P_WET_DRY, cFXManagerNetObject::P_WET_GAIN, cFXManagerNetObject::P_DRY_GAIN})
        expected.push_back(m);
    std::vector<UWORD> received;
    for (const cKVNetMessage& m : listener.Received())
        received.push_back(m.mMethod);
    EXPECT_EQ(received, expected);
    // The sender is left out of all 102 messages, not only the status it sent.
    EXPECT_TRUE(sender.Received().empty());
    EXPECT_EQ(listener.Received()[0].mLength, 124);

    // A scene recall skips nobody.
    sender.ClearReceived();
    // The recall carries no probe as its source, so the object that was skipped before now gets
    // every message, although the record is the same.
    Recall(unit, record);
    EXPECT_EQ(sender.Received().size(), expected.size());
}

TEST_F(FXManagerTest, Messages_ProgramTypeAndRangesAreNotAccepted_SyncAnswersEachValue)
{
    cLoggingFXManager& unit = Unit(0);
    cProbeObject probe("Sync Probe", 104);
    cTraceCapture capture;
    const UBYTE type[2] = {0, IFX_ECHO_PROG};
    // The program type can be read and subscribed to but not set on its own; the request is traced
    // with its method and length, and the stored program stays.
    Post(unit.GetHandle(), cFXManagerNetObject::P_PROGRAM_TYPE, type, 2);
    Pump();
    EXPECT_EQ(unit.GetStoredProgramType(), IFX_EMPTY_RACK_PROG);
    EXPECT_TRUE(capture.Contains("FXManager control parameters setting - NYI"));
    EXPECT_TRUE(capture.Contains("Method 0x1000, Length 0x2"));

    // Asking for a sync makes the unit send the current value at once. The third argument is the
    // method the probe receives it under, so four different numbers keep the answers apart.
    Subscribe(unit, probe, 4096, cFXManagerNetObject::P_NAME, true);
    Subscribe(unit, probe, 4097, cFXManagerNetObject::P_RANGE + 2, true);
    Subscribe(unit, probe, 4098, cFXManagerNetObject::P_WET_GAIN, true);
    Subscribe(unit, probe, 4099, cFXManagerNetObject::P_MONITOR_SOURCE, true);
    ASSERT_EQ(probe.ReceivedWith(4096).size(), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(probe.ReceivedWith(4096)[0].Data()), "Empty Rack");
    EXPECT_EQ(probe.ReceivedWith(4096)[0].mLength, 19);
    ASSERT_EQ(probe.ReceivedWith(4097).size(), 1u);
    EXPECT_EQ(probe.ReceivedWith(4097)[0].mLength, 5);
    EXPECT_EQ(probe.ReceivedWith(4098)[0].GetDataBufferUWORD(0), GainToUWORD(-1024));
    // The monitor source has no value to send, so the request ends in a trace and the probe hears
    // nothing.
    EXPECT_TRUE(probe.ReceivedWith(4099).empty());
    EXPECT_TRUE(capture.Contains("IFX Method 1065 undefined at this level"));
}

TEST_F(FXManagerTest, Load_AListenOnThisUnitIsDroppedOnEveryLoadStep)
{
    cMonitorManager monitor(nullptr, nullptr, nullptr, nullptr, nullptr);
    cLoggingFXManager& unit = Unit(5, true, &monitor);
    cLoggingFXManager& other = Unit(4, true, &monitor);
    // Both units finish their first loads before any listen is chosen, since a load step would
    // drop it again.
    RunLoad(unit);
    RunLoad(other);
    // Output 1 listens to unit 5, output 0 to unit 4; both reach the units over their links.
    const UBYTE listen5[2] = {13, 5};
    const UBYTE listen4[2] = {12, 4};
    Post(monitor.GetHandle(), cMonitorManager::cSourceMethod + 1, listen5, 2);
    Post(monitor.GetHandle(), cMonitorManager::cSourceMethod, listen4, 2);
    Pump();
    ASSERT_EQ(monitor.GetSource(1).mPoint, 13);

    sFXStatusRecord record;
    record.mProgram = IFX_ECHO_PROG;
    Recall(unit, record);
    unit.ActionTick();
    // The tick only sets the drop going. The monitor manager shows it after the messages have been
    // pumped.
    Pump();
    EXPECT_EQ(monitor.GetSource(1).mPoint, eMonitorSourceNone);
    // The other unit is not loading, so the listen on it has to survive.
    EXPECT_EQ(monitor.GetSource(0).mPoint, 12);

    // A listen chosen while the load runs goes at the next step.
    Post(monitor.GetHandle(), cMonitorManager::cSourceMethod + 1, listen5, 2);
    Pump();
    ASSERT_EQ(monitor.GetSource(1).mPoint, 13);
    // 20 ms is well inside the 120 ms mute wait, so this tick does not advance the load, and still
    // it drops the new listen.
    mClock.mNow += 20;
    unit.ActionTick();
    Pump();
    EXPECT_EQ(monitor.GetSource(1).mPoint, eMonitorSourceNone);
}

TEST_F(FXManagerTest, TapTempo_ALockedBeatDelayFollowsTheGlobalTempoOnItsIdleTick)
{
    cFXGlobalTapTempo tempo(nullptr, "FX Global Tap Tempo", *mStorage);
    cLoggingFXManager& unit = Unit(0, true, nullptr, &tempo);
    const int lock = ManagerSlotOf(IFX_STEREO_BEAT_DELAY_PROG, IFX_LOCK_GLOBAL_PARAM);
    const int left = ManagerSlotOf(IFX_STEREO_BEAT_DELAY_PROG, IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_LEFT_SPARAM);
    const int right = ManagerSlotOf(IFX_STEREO_BEAT_DELAY_PROG, IFX_BEAT_DLY_DELAY_PARAM, IFX_DELAY_RIGHT_SPARAM);
    const int note = ManagerSlotOf(IFX_STEREO_BEAT_DELAY_PROG, IFX_BEAT_DLY_NOTE_PARAM, IFX_DELAY_RIGHT_SPARAM);
    sFXStatusRecord record;
    record.mProgram = IFX_STEREO_BEAT_DELAY_PROG;
    record.mWords[left] = 100;
    record.mWords[right] = 100;
    record.mWords[note] = ManagerStepWord(14);
    record.mWords[lock] = ManagerStepWord(0);
    Recall(unit, record);
    RunLoad(unit);
    // A further call always gives the unit at least one more tick, for words the load has left
    // waiting.
    RunLoad(unit);
    ASSERT_EQ(unit.GetProgType(), IFX_STEREO_BEAT_DELAY_PROG);
    // Sends the tempo in milliseconds, high byte first, so 1000 goes out as 0x03, 0xE8. The fake
    // clock stands still here, as the ramp counts ticks and not time.
    auto setTempo = [&](UWORD ms) {
        const UBYTE payload[2] = {UBYTE(ms >> 8), UBYTE(ms)};
        Post(tempo.GetHandle(), cFXGlobalTapTempo::P_GLOBAL_MS, payload, 2);
        Pump();
        // The delay family cross-fades its taps over several ticks.
        for (int i = 0; i < 10; ++i)
            unit.ActionTick();
    };

    // Lock off: the delays stay.
    setTempo(1000);
    EXPECT_EQ(unit.GetParameterWord(UBYTE(left)), 100);
    // The unit takes note of the new tempo even while the lock is off; it just does not apply it.
    // That is why switching the lock on below needs no new tempo message.
    EXPECT_EQ(unit.GetGlobalTapTempoMs(), 1000);

    // Switching the lock on applies the tempo at once, and the notes follow the left delay.
    SendWord(unit, lock, ManagerStepWord(1));
    unit.ActionTick();
    // The left delay already has its new word after one tick. The right delay and the note are
    // checked only after ten more, when the cross-fade is over.
    EXPECT_EQ(unit.GetParameterWord(UBYTE(left)), 1000);
    for (int i = 0; i < 10; ++i)
        unit.ActionTick();
    EXPECT_EQ(unit.GetParameterWord(UBYTE(right)), 1000);
    EXPECT_EQ(unit.GetParameterWord(UBYTE(note)), ManagerStepWord(11));

    // With the lock still on, a new tempo alone moves both delays.
    setTempo(250);
    EXPECT_EQ(unit.GetParameterWord(UBYTE(left)), 250);
    EXPECT_EQ(unit.GetParameterWord(UBYTE(right)), 250);
}

TEST_F(FXManagerTest, Hook_TheDefaultFactoryBuildsTheNamedUnitOnTheTempoAndTheMonitorManager)
{
    cFXGlobalTapTempo tempo(nullptr, "FX Global Tap Tempo", *mStorage);
    cMonitorManagerDriver monitor(static_cast<iPAFLBussMuting*>(nullptr), nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr);
    iAudioCoreFXParts parts;
    // Builds the unit the way the program does, without the logging factory, so the casts below
    // check which classes really come out.
    std::unique_ptr<iAudioCoreFXManager> part(parts.CreateFXManager(mCore.get(), 2, &tempo, *mStorage, &monitor));
    auto* driver = dynamic_cast<cFXManagerDriver*>(part.get());
    ASSERT_NE(driver, nullptr);
    auto* unit = dynamic_cast<cFXManagerNetObject*>(driver->GetNetObject());
    ASSERT_NE(unit, nullptr);
    // The name counts from one and uses two digits, so unit number 2 becomes 03.
    EXPECT_STREQ(unit->GetName(), "FX Manager 03");
    EXPECT_EQ(unit->GetGlobalTapTempoMs(), tempo.GetGlobalMs());
    // Both listen sources of the monitor manager reach the unit.
    Pump();
    EXPECT_EQ(monitor.GetMonitorManager()->GetNumberOfInformListItems(cMonitorManager::cSourceMethod), 1);
    EXPECT_EQ(monitor.GetMonitorManager()->GetNumberOfInformListItems(cMonitorManager::cSourceMethod + 1), 1);
    // Destroys the unit while the tempo object and the monitor manager it is linked to still
    // exist.
    part.reset();
}
