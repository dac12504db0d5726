#pragma once

// A whole FX unit for the effect-family tests: the driver on the recording
// core of cFXDriverFixture with its real "FX Manager %02d" on a fake
// millisecond clock. A program is loaded by recalling a status record, a
// word is changed by the parameter message, and time passes by the unit's
// 20 ms tick, so each test reads back exactly what the family wrote.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "cFXDriverFixture.h"

#include <initializer_list>
#include <utility>
#include <vector>

class cFXFamilyTestClock : public iFXMillisecondClock
{
public:
    long long NowMs() const override { return mNow; }
    long long mNow = 5000000;
};

// One parameter word of a program, by type and sub-type.
struct sFXSlotWord
{
    eIFXDSPParamType mType;
    eIFXDSPParamSubType mSubType;
    UWORD mWord;
};

// Expected DSP writes, in order.
class cExpectedFXWrites
{
public:
    cExpectedFXWrites& Block(char memory, ULONG address, std::initializer_list<ULONG> words)
    {
        for (ULONG word : words)
            mWords.push_back({memory, address++, word});
        return *this;
    }
    std::vector<sFXDSPWord> mWords;
};

class cFXFamilyFixture : public cFXDriverFixture
{
public:
    static constexpr ULONG cUnityWord = 0x7FFFFF;

    static UWORD StepWord(int step) { return UWORD(0x8000 + 16 * step); }
    static ULONG CoeffOf(SWORD gain) { return ULONG(COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0)); }
    // The first slot of program with that type and sub-type, or -1.
    static int SlotIndex(eIFXDSPProgType program, eIFXDSPParamType type, eIFXDSPParamSubType subType)
    {
        for (UWORD i = 0; i < cFXProgramDefine::cNumParameters; ++i)
        {
            const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, i);
            if (entry.mType == type && entry.mSubType == subType)
                return i;
        }
        return -1;
    }
    // The last word written to an address, or -1.
    static long long LastWrite(const std::vector<sFXDSPWord>& words, char memory, ULONG address)
    {
        long long last = -1;
        for (const sFXDSPWord& w : words)
            if (w.mMemory == memory && w.mAddress == address)
                last = w.mWord;
        return last;
    }
    // The Y writes among words, in order.
    static std::vector<sFXDSPWord> YWrites(const std::vector<sFXDSPWord>& words)
    {
        std::vector<sFXDSPWord> y;
        for (const sFXDSPWord& w : words)
            if (w.mMemory == 'Y')
                y.push_back(w);
        return y;
    }
    // How many writes went to first..last of the memory.
    static int CountWrites(const std::vector<sFXDSPWord>& words, char memory, ULONG first, ULONG last)
    {
        int count = 0;
        for (const sFXDSPWord& w : words)
            if (w.mMemory == memory && w.mAddress >= first && w.mAddress <= last)
                ++count;
        return count;
    }
    // Each address's last Y word in words is the expected one (-1: none written).
    static void ExpectLastY(const std::vector<sFXDSPWord>& words,
                            std::initializer_list<std::pair<ULONG, long long>> expected)
    {
        for (const auto& e : expected)
            EXPECT_EQ(LastWrite(words, 'Y', e.first), e.second) << "Y 0x" << std::hex << e.first;
    }

    // What a configuration starts with: the init word, the unit's parity,
    // mRampBlock2, then the given words from XP+2 on.
    static cExpectedFXWrites ConfigurationHead(const cFXManagerDriver& d, const std::vector<ULONG>& fromXP2)
    {
        cExpectedFXWrites e;
        e.Block('X', d.GetProgramInitWord(), {0})
            .Block('X', d.GetXParamBlock(), {ULONG(d.GetFXNum() & 1), d.GetRampBlock2()});
        ULONG address = d.GetXParamBlock() + 2;
        for (ULONG word : fromXP2)
            e.mWords.push_back({'X', address++, word});
        return e;
    }
    // XP+2 to XP+12 of most configurations: mMemArea1 to mMemArea7, then zeros.
    static std::vector<ULONG> MemAreasThenZeros(const cFXManagerDriver& d)
    {
        std::vector<ULONG> words;
        for (int n = 1; n <= 7; ++n)
            words.push_back(d.GetMemArea(n));
        words.resize(11, 0);
        return words;
    }

protected:
    void SetUp() override
    {
        cFXDriverFixture::SetUp();
        cFXManagerNetObject::CalculateScrubbingAccessLogic();
    }

    // Unit with its own "FX Manager" on the fake clock, its blank program loaded.
    cFXManagerNetObject& MakeUnit(UBYTE unit = 0)
    {
        mDriver.reset();
        mDriver.reset(new cFXManagerDriver(mCore.get(), unit, nullptr, *mStorage, nullptr));
        mNet = static_cast<cFXManagerNetObject*>(mDriver->GetNetObject());
        mNet->SetClock(&mClock);
        Pump();
        TickUntilIdle();
        Writes();
        return *mNet;
    }
    void TickUntilIdle()
    {
        for (int i = 0; i < 40; ++i)
        {
            mClock.mNow += 20;
            mNet->ActionTick();
            if (mNet->GetIFXProgramState() == PROGRAM_IDLE && !mNet->IsProgramChangePending())
                return;
        }
        ADD_FAILURE() << "the unit did not become idle";
    }
    // Recalls program with every word at its type's minimum except the given
    // ones, and runs the load (none when the unit runs program already); what
    // it wrote.
    std::vector<sFXDSPWord> Recall(eIFXDSPProgType program, const std::vector<sFXSlotWord>& given)
    {
        UWORD words[cFXProgramDefine::cNumParameters];
        for (UWORD i = 0; i < cFXProgramDefine::cNumParameters; ++i)
            words[i] = cFXProgramDefine::GetParameterType(program, i).mMin;
        for (const sFXSlotWord& w : given)
        {
            const int slot = SlotIndex(program, w.mType, w.mSubType);
            EXPECT_GE(slot, 0) << "type " << w.mType;
            if (slot >= 0)
                words[slot] = w.mWord;
        }
        std::vector<UBYTE> record(cFXManagerNetObject::cStatusLength, 0);
        const auto put = [&record](int offset, UWORD word) {
            record[size_t(offset)] = UBYTE(word >> 8);
            record[size_t(offset) + 1] = UBYTE(word);
        };
        record[0] = cFXManagerNetObject::cLatestStatusVersion;
        put(cFXManagerNetObject::cStatusProgramOffset, UWORD(program));
        record[cFXManagerNetObject::cStatusNameOffset] = 'T';
        for (int i = 0; i < 24; ++i)
        {
            put(cFXManagerNetObject::cStatusFirstWordsOffset + 2 * i, words[i]);
            put(cFXManagerNetObject::cStatusSecondWordsOffset + 2 * i, words[24 + i]);
        }
        put(cFXManagerNetObject::cStatusPositionOffset, cFXManagerNetObject::cDefaultWetDryPosition);
        put(cFXManagerNetObject::cStatusWetGainOffset, 0x8000);
        put(cFXManagerNetObject::cStatusDryGainOffset, 0x8000);
        Post(mNet->GetHandle(), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
        Pump();
        TickUntilIdle();
        EXPECT_EQ(mNet->GetProgType(), program);
        return Writes();
    }
    // Sends one word to its slot; the next tick applies it.
    void Send(eIFXDSPProgType program, eIFXDSPParamType type, eIFXDSPParamSubType subType, UWORD word)
    {
        const int slot = SlotIndex(program, type, subType);
        EXPECT_GE(slot, 0);
        const UBYTE payload[2] = {UBYTE(word >> 8), UBYTE(word)};
        Post(mNet->GetHandle(), UWORD(cFXManagerNetObject::P_PARAMETER + slot), payload, 2);
        Pump();
    }
    // One 20 ms tick of the unit; what it wrote.
    std::vector<sFXDSPWord> TickUnit()
    {
        mClock.mNow += 20;
        mNet->ActionTick();
        return Writes();
    }
    // Sends one word and runs the tick that applies it; what that tick wrote.
    std::vector<sFXDSPWord> Change(eIFXDSPProgType program, eIFXDSPParamType type, eIFXDSPParamSubType subType,
                                   UWORD word)
    {
        Send(program, type, subType, word);
        return TickUnit();
    }
    ULONG P(int n) const { return mDriver->GetYParamBlock() + ULONG(n); }
    ULONG R(int n) const { return mDriver->GetRampBlock() + ULONG(n); }

    cFXFamilyTestClock mClock;
    cFXManagerNetObject* mNet = nullptr;
};
