/*
 * Checks the programs that carry no effect: empty racks, bypass and the SDRAM tests. One function
 * builds the ordered writes expected of a program's configuration, and it serves two routes:
 * calling the configuration routine directly, and loading the program through the unit, where the
 * configuration is cut out of the load's writes. The remaining tests cover the SDRAM region given
 * to each unit and show that parameter words are stored without causing DSP writes.
 */
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXFamilyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace FXEmptyProgramsTestSupport
{
// What the configuration of a program without effect writes, in order.
std::vector<sFXDSPWord> ExpectedConfiguration(eIFXDSPProgType program, const cFXManagerDriver& d)
{
    const ULONG x = d.GetXParamBlock();
    const ULONG y = d.GetYParamBlock();
    std::vector<sFXDSPWord> words = {{'X', d.GetProgramInitWord(), 0}};
    if (program == IFX_EMPTY_RACK_PROG || program == IFX_FX_V3_RACK_PROG || program == IFX_BYPASS_PROG)
        return words;
    // The V4 test works in the unit's own region, while the three older ones start at 0x40000 on
    // any unit.
    const ULONG start = program == IFX_SDRAM_TEST_V4_PROG ? d.GetSDRAMStart() : 0x40000;
    // The last offset of the run of zeros that begins at x + 4. For V4 it is 11, because x + 12
    // and x + 13 hold the region's bounds and the closing zero at x + 14 is added separately.
    const ULONG lastZero = program == IFX_SDRAM_TEST_PROG      ? 8
                           : program == IFX_SDRAM_TEST_V2_PROG ? 7
                           : program == IFX_SDRAM_TEST_V3_PROG ? 13
                                                               : 11;
    const ULONG yWords = program == IFX_SDRAM_TEST_V4_PROG ? 4 : program == IFX_SDRAM_TEST_V3_PROG ? 3 : 2;
    // The lowest bit tells the even from the odd unit: unit 5 gives 1, unit 0 gives 0.
    words.push_back({'X', x, ULONG(d.GetFXNum() & 1)});
    words.push_back({'X', x + 1, 0});
    words.push_back({'X', x + 2, start});
    words.push_back({'X', x + 3, 0x7FFFFF});
    for (ULONG n = 4; n <= lastZero; ++n)
        words.push_back({'X', x + n, 0});
    if (program == IFX_SDRAM_TEST_V4_PROG)
    {
        words.push_back({'X', x + 12, start});
        // The end is inclusive: a region of 0x40000 words from 0x40000 ends at 0x7FFFF.
        words.push_back({'X', x + 13, start + 0x3FFFF});
        words.push_back({'X', x + 14, 0});
    }
    words.push_back({'Y', y, 1});
    for (ULONG n = 1; n < yWords; ++n)
        words.push_back({'Y', y + n, 0});
    return words;
}

constexpr eIFXDSPProgType cEmptyPrograms[] = {
    IFX_EMPTY_RACK_PROG,    IFX_FX_V3_RACK_PROG,    IFX_BYPASS_PROG,        IFX_SDRAM_TEST_PROG,
    IFX_SDRAM_TEST_V2_PROG, IFX_SDRAM_TEST_V3_PROG, IFX_SDRAM_TEST_V4_PROG,
};
}

using namespace FXEmptyProgramsTestSupport;

class FXEmptyProgramsTest : public cFXFamilyFixture
{
protected:
    // The writes of a load between its program code and the opening of the return.
    std::vector<sFXDSPWord> ConfigurationOfLoad(const std::vector<sFXDSPWord>& load) const
    {
        // The search runs backwards, and base() of the reverse iterator points just past the word
        // found. The result is therefore the first write after the last code word.
        const auto lastCode =
            std::find_if(load.rbegin(), load.rend(), [](const sFXDSPWord& w) { return w.mMemory == 'P'; }).base();
        // The range stops before the write that opens the return. Were that write absent, the
        // range would run to the end of the load and the comparison would show the surplus words.
        const auto unmute = std::find(lastCode, load.end(), sFXDSPWord{'Y', mDriver->GetReturnMuteWord(), 0x7FFFFF});
        return std::vector<sFXDSPWord>(lastCode, unmute);
    }
};

TEST_F(FXEmptyProgramsTest, ConstIni_WordsOfEachRoutine_OnAnEvenAndAnOddUnit)
{
    struct sRoutine
    {
        eIFXDSPProgType mProgram;
        void (cFXManagerDriver::*mConstIni)();
    };
    // "FX V3 Rack" has no row here; its configuration is checked by the load test below.
    const sRoutine routines[] = {
        {IFX_EMPTY_RACK_PROG, &cFXManagerDriver::NullConstIni},
        {IFX_BYPASS_PROG, &cFXManagerDriver::BypassConstIni},
        {IFX_SDRAM_TEST_PROG, &cFXManagerDriver::SDRAMTestConstIni},
        {IFX_SDRAM_TEST_V2_PROG, &cFXManagerDriver::SDRAMTestV2ConstIni},
        {IFX_SDRAM_TEST_V3_PROG, &cFXManagerDriver::SDRAMTestV3ConstIni},
        {IFX_SDRAM_TEST_V4_PROG, &cFXManagerDriver::SDRAMTestV4ConstIni},
    };
    for (UBYTE unit : {UBYTE(0), UBYTE(5)})
    {
        cFXManagerDriver& d = Build(unit);
        Writes();
        // All routines run on the same driver one after another. Reading Writes() after each call
        // keeps their words apart.
        for (const sRoutine& r : routines)
        {
            SCOPED_TRACE(testing::Message() << "unit " << int(unit) << ", program " << int(r.mProgram));
            (d.*r.mConstIni)();
            EXPECT_EQ(Writes(), ExpectedConfiguration(r.mProgram, d));
        }
    }
    // Without a core nothing is written.
    cFXManagerDriver& none = Build(2, false);
    Writes();
    none.SDRAMTestV4ConstIni();
    none.NullConstIni();
    EXPECT_TRUE(Writes().empty());
}

TEST_F(FXEmptyProgramsTest, SDRAMTestV4_EveryUnitTestsItsOwnRegion)
{
    struct sCase
    {
        UBYTE mUnit;
        ULONG mStart;
        ULONG mEnd;
    };
    // The start is (unit mod 4 + 1) * 0x40000. Unit 6 gives 3 * 0x40000 = 0xC0000 and unit 9 gives
    // 2 * 0x40000 = 0x80000; the end lies 0x3FFFF further on.
    const sCase cases[] = {
        {6, 0xC0000, 0xFFFFF},
        {0, 0x40000, 0x7FFFF},
        {3, 0x100000, 0x13FFFF},
        // Units 8 to 15 by u mod 4 as well: a fixed 0x40000 would test the
        // memory of unit 8 or 12, on the same core and possibly running.
        {9, 0x80000, 0xBFFFF},
        {13, 0x80000, 0xBFFFF},
        {14, 0xC0000, 0xFFFFF},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mUnit));
        cFXManagerDriver& d = Build(c.mUnit);
        Writes();
        cTraceCapture trace;
        d.SDRAMTestV4ConstIni();
        const std::vector<sFXDSPWord> w = Writes();
        const ULONG x = d.GetXParamBlock();
        // The start has to appear twice, at x + 2 and again at x + 12 beside the end. Just these
        // words are looked up; their order is covered by the configuration test.
        EXPECT_NE(std::find(w.begin(), w.end(), sFXDSPWord{'X', x + 2, c.mStart}), w.end());
        EXPECT_NE(std::find(w.begin(), w.end(), sFXDSPWord{'X', x + 12, c.mStart}), w.end());
        EXPECT_NE(std::find(w.begin(), w.end(), sFXDSPWord{'X', x + 13, c.mEnd}), w.end());
        // Unit numbers above 7 must be accepted as they are, without falling into the driver's
        // complaint about the number.
        EXPECT_FALSE(trace.Contains("invalid fx num"));
    }
}

TEST_F(FXEmptyProgramsTest, Load_RunsEachProgramsConfigurationAfterItsCode)
{
    for (UBYTE unit : {UBYTE(5), UBYTE(9)})
    {
        MakeUnit(unit);
        for (eIFXDSPProgType program : cEmptyPrograms)
        {
            SCOPED_TRACE(testing::Message() << "unit " << int(unit) << ", program " << int(program));
            // From a delay program, so that every load brings its code.
            Recall(IFX_STEREO_DELAY_PROG, {});
            const std::vector<sFXDSPWord> load = Recall(program, {});
            const auto code =
                std::count_if(load.begin(), load.end(), [](const sFXDSPWord& w) { return w.mMemory == 'P'; });
            // Programs without an effect still bring a full block of 1024 code words, so nothing
            // of the previous program's code in that block is left.
            EXPECT_EQ(code, 1024);
            const auto first =
                std::find_if(load.begin(), load.end(), [](const sFXDSPWord& w) { return w.mMemory == 'P'; });
            // Stops the test here if no code was written, because the next line dereferences the
            // iterator.
            ASSERT_NE(first, load.end());
            EXPECT_EQ(first->mAddress, mDriver->GetCodeStart());
            EXPECT_EQ(ConfigurationOfLoad(load), ExpectedConfiguration(program, *mDriver));
        }
    }
    // "Empty Rack" on unit 5: the mute code at P 3072, then X 3 = 0 only.
    MakeUnit(5);
    // Loads an effect first, so that the empty rack is a real change of program and brings its
    // code.
    Recall(IFX_ECHO_PROG, {});
    const std::vector<sFXDSPWord> load = Recall(IFX_EMPTY_RACK_PROG, {});
    EXPECT_EQ(ConfigurationOfLoad(load), (std::vector<sFXDSPWord>{{'X', 3, 0}}));
    EXPECT_EQ(std::find_if(load.begin(), load.end(), [](const sFXDSPWord& w) { return w.mMemory == 'P'; })->mAddress,
              3072u);
}

TEST_F(FXEmptyProgramsTest, ParameterWords_AreStoredAndReported_ButReachNoDSPWord)
{
    MakeUnit(4);
    for (eIFXDSPProgType program : {IFX_FX_V3_RACK_PROG, IFX_SDRAM_TEST_V4_PROG, IFX_BYPASS_PROG})
    {
        SCOPED_TRACE(int(program));
        Recall(program, {});
        // The word differs from program to program, so a value left by an earlier pass cannot be
        // taken for the new one.
        const UWORD word = UWORD(1000 + program);
        // High byte first.
        const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
        Post(mNet->GetHandle(), UWORD(cFXManagerNetObject::P_PARAMETER + 5), payload, 2);
        Pump();
        // Starts after the recall and the delivery of the word, so it covers the ticks in which
        // the unit would handle the parameter.
        cTraceCapture trace;
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_TRUE(TickUnit().empty()) << tick;
        // The word has to be consumed even though it has no effect; left pending, it would keep
        // the unit from settling.
        EXPECT_FALSE(mNet->IsParameterPending(5));
        EXPECT_EQ(mNet->GetIFXProgramState(), PROGRAM_IDLE);
        EXPECT_FALSE(trace.Contains("not handled"));
        cKVNetMessage status(cFXManagerNetObject::cStatusLength);
        mNet->CreateStatusMessage(status);
        // What the status reports is what is stored; "FX V3 Rack" keeps the
        // word in a slot of its own (empty slots are ranged by the manager).
        EXPECT_EQ(status.GetDataBufferUWORD(cFXManagerNetObject::cStatusFirstWordsOffset + 2 * 5),
                  mNet->GetParameterWord(5));
        if (program == IFX_FX_V3_RACK_PROG)
            EXPECT_EQ(mNet->GetParameterWord(5), word);
    }
}
