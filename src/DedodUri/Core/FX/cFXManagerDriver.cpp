/*
 * Places one of the two FX units sharing a DSP core in that core's memory and carries out the
 * writes made there. The constructor picks an address map by the unit's parity, and later writes
 * take their addresses from the members it filled. Control comes from the unit's network object,
 * which holds the wet/dry gains and the program state that the ramp stepping follows. A program
 * load is bracketed by clearing and setting the unit's bit in a status word shared with its
 * neighbour.
 */
#include "DedodUri/Core/FX/cFXManagerDriver.h"

#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <string>

namespace FXManagerDriverMap
{
// One parity's words; the even unit's column first, then the odd unit's.
struct sUnitMap
{
    ULONG mYParamBlock;
    ULONG mRampBlock;
    ULONG mXParamBlock;
    ULONG mRampBlock2;
    ULONG mReturnMuteWord;
    ULONG mDryGainWord;
    ULONG mWetGainWord;
    ULONG mProgramInitWord;
    // The dynamics programs put four 21-word band records here: 84 words, within the 128 that
    // separate 0x500 from the odd unit's 0x580.
    ULONG mYTableBlock;
    // The same pointers the core start-up writes to X 73-79 (even) and X 80-86 (odd).
    ULONG mMemArea[7];
    ULONG mSDRAMStartWord;
};

// Indexed by unit & 1 and filled by position, so reordering the fields of sUnitMap means
// reordering both rows.
constexpr sUnitMap cUnitMaps[2] = {
    {0x200,
     0x800,
     0x240,
     0x920,
     1540,
     1550,
     1551,
     2,
     0x500,
     {0x2000, 0x4000, 0x4000, 0x0C80, 0x0D80, 0x1000, 0x1000},
     87},
    {0x290,
     0x890,
     0x270,
     0x9B0,
     1541,
     1552,
     1553,
     3,
     0x580,
     {0x2000, 0x6000, 0x8000, 0x0D00, 0x0DC0, 0x1800, 0x8000},
     88},
};

// External delay memory: four regions of 0x20000 words, chosen by unit mod 4,
// so the four units that exclude each other from it never share one.
constexpr ULONG cSDRAMRegionStart[4] = {0x40000, 0x80000, 0xC0000, 0x100000};
constexpr ULONG cSDRAMRegionLength = 0x20000;

// Dry gain at position p, wet gain at 44 - p (1/256 dB).
constexpr SWORD cWetDryLaw[cFXManagerDriver::cNumberOfWetDryPositions] = {
    0,     -25,   -51,   -102,  -128,  -204,  -256,  -307,  -332,  -358,  -409,  -460,  -512,  -563,  -614,
    -665,  -716,  -768,  -793,  -832,  -896,  -960,  -1024, -1088, -1152, -1280, -1536, -1792, -2048, -2304,
    -2560, -2816, -3072, -3328, -3584, -3840, -4096, -4352, -4608, -4864, -5120, -5632, -6144, -7680, -32767,
};

// Send-source words: 352 + source, or 26 for none.
constexpr ULONG cSendSourceBase = 352;
constexpr ULONG cSendSourceUnassigned = 26;
}

cFXManagerDriver::cFXManagerDriver(cDSPM5637x* dsp, UBYTE unit, cFXGlobalTapTempo* tempo,
                                   cNonVolatileStorageManager& storage, cMonitorManager* monitor,
                                   tFXManagerNetObjectFactory factory)
    : mDSP(dsp)
    , mFXNum(unit)
{
    using namespace FXManagerDriverMap;
    const sUnitMap& map = cUnitMaps[unit & 1];
    mYParamBlock = map.mYParamBlock;
    mRampBlock = map.mRampBlock;
    mXParamBlock = map.mXParamBlock;
    mRampBlock2 = map.mRampBlock2;
    mReturnMuteWord = map.mReturnMuteWord;
    mDryGainWord = map.mDryGainWord;
    mWetGainWord = map.mWetGainWord;
    mProgramInitWord = map.mProgramInitWord;
    mYTableBlock = map.mYTableBlock;
    mMemArea1 = map.mMemArea[0];
    mMemArea2 = map.mMemArea[1];
    mMemArea3 = map.mMemArea[2];
    mMemArea4 = map.mMemArea[3];
    mMemArea5 = map.mMemArea[4];
    mMemArea6 = map.mMemArea[5];
    mMemArea7 = map.mMemArea[6];
    mSDRAMStartWord = map.mSDRAMStartWord;
    // Unit 5 takes entry 1, so its region runs from 0x80000 up to, but not including, 0xA0000.
    mSDRAMStart = cSDRAMRegionStart[unit % 4];
    mSDRAMEnd = mSDRAMStart + cSDRAMRegionLength;
    // An out-of-range unit is traced and construction goes on; & 1 and % 4 keep both table lookups
    // in bounds.
    if (unit >= cNumberOfFXUnits)
        KV_ERR("FX unit %d out of range", unit);

    mCodeUpdateStatusWord = cCodeUpdateStatusAddress;
    mWetDryBypassed = true;
    // Needs the gain addresses copied above. mNetObject is still null here, which the bypass
    // branch never touches.
    BypassWetDry(true);

    const std::string name = FXUnitProtocol::ManagerName(unit + 1);
    // mName points into the local string, so it is valid only until this constructor returns.
    const sFXManagerNetObjectArgs args = {name.c_str(), this, dsp, unit, tempo, &storage, monitor};
    // The factory receives this driver with its map complete, but mNetObject stays null until the
    // call returns, so GetNetObject gives null during it.
    mNetObject = factory ? factory(args) : nullptr;
    if (!mNetObject)
        KV_ERR("%s not created", name.c_str());
    SetAudioObject(mNetObject);
}

cFXManagerDriver::~cFXManagerDriver()
{
    // Cleared before the teardown, so a driver call arriving meanwhile finds null and skips the
    // object.
    mNetObject = nullptr;
    DestroyAudioObject();
}

// Without a core the write is dropped silently, so callers need no check of their own.
void cFXManagerDriver::WriteX(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGXMem(address, value);
}

void cFXManagerDriver::WriteY(ULONG address, ULONG value)
{
    if (mDSP)
        mDSP->WriteULONGYMem(address, value);
}

void cFXManagerDriver::BypassWetDry(bool bypass)
{
    // Must be set before RestoreWetDry runs: that hands the stored gains to WetDry, which returns
    // early while this flag is true.
    mWetDryBypassed = bypass;
    if (bypass)
    {
        // Fully wet: a unit on a send/return bus returns only its effect.
        WriteY(mDryGainWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(cGainOff, 0, 0)));
        WriteY(mWetGainWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(0, 0, 0)));
    }
    else if (mNetObject)
    {
        mNetObject->RestoreWetDry();
    }
}

void cFXManagerDriver::WetDry(SWORD dry, SWORD wet)
{
    if (mWetDryBypassed)
        return;
    WriteY(mDryGainWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(dry, 0, 0)));
    WriteY(mWetGainWord, ULONG(COEFF_LOOKUP.GetCoeffSd23(wet, 0, 0)));
}

// Position 10 gives dry -409 (about -1.6 dB) and wet entry 34, -3584 (-14 dB); the middle
// position, 22, gives -1024 (-4 dB) to both. On refusal dry and wet keep the caller's values.
bool cFXManagerDriver::GetWetDryLawGains(UWORD position, SWORD& dry, SWORD& wet)
{
    // The position comes from the network and from stored records: it must
    // not index past the law.
    if (position >= cNumberOfWetDryPositions)
    {
        KV_ERR("Wet/dry position %d out of range (0 to %d)", position, cNumberOfWetDryPositions - 1);
        return false;
    }
    dry = FXManagerDriverMap::cWetDryLaw[position];
    wet = FXManagerDriverMap::cWetDryLaw[cNumberOfWetDryPositions - 1 - position];
    return true;
}

void cFXManagerDriver::SetRecallFilter(bool filtered)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filtered);
}

// Does not stop the running program itself; BeginDSPFXCodeUpdate and EndDSPFXCodeUpdate do the
// bracketing.
void cFXManagerDriver::LoadDSPCode(const ULONG* words, ULONG start, ULONG count)
{
    if (!mDSP || !words)
        return;
    for (ULONG i = 0; i < count; ++i)
        mDSP->WriteULONGPMem(start + i, words[i]);
}

ULONG cFXManagerDriver::GetDSPFXCodeUpdateStatus()
{
    return mDSP ? mDSP->ReadULONGXMem(mCodeUpdateStatusWord) : 0;
}

void cFXManagerDriver::SetDSPFXCodeUpdateStatus(ULONG status)
{
    WriteX(mCodeUpdateStatusWord, status);
}

void cFXManagerDriver::BeginDSPFXCodeUpdate(UBYTE unit)
{
    if (!mDSP)
        return;
    // Read-modify-write without a lock: both units of the core run on the
    // message-pump thread.
    const ULONG status = GetDSPFXCodeUpdateStatus() & ~(ULONG(1) << (unit & 1));
    // Only this unit's bit goes: for an odd unit a status of 3 becomes 1, and the even unit's
    // program keeps running. The bit is cleared before the external memory pointer is written.
    SetDSPFXCodeUpdateStatus(status);
    WriteX(mSDRAMStartWord, mSDRAMStart);
}

void cFXManagerDriver::EndDSPFXCodeUpdate(UBYTE unit)
{
    if (!mDSP)
        return;
    // (unit & 1) + 1 is 1 for even and 2 for odd, the same bit that the begin step cleared.
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | ULONG((unit & 1) + 1));
}

void cFXManagerDriver::MuteDSPFXReturn()
{
    WriteY(mReturnMuteWord, 0);
}

void cFXManagerDriver::UnMuteDSPFXReturn()
{
    // The largest positive 24-bit fraction, just below 1.0.
    WriteY(mReturnMuteWord, cReturnOpenWord);
}

void cFXManagerDriver::SetSendAssignment(UBYTE first, UBYTE second)
{
    // For unit 3 the two words are X 519 and 520; source 4 is stored as 356.
    WriteX(GetSendSourceWord(0), FXManagerDriverMap::cSendSourceBase + first);
    WriteX(GetSendSourceWord(1), FXManagerDriverMap::cSendSourceBase + second);
}

void cFXManagerDriver::SetSendUnassigned()
{
    WriteX(GetSendSourceWord(0), FXManagerDriverMap::cSendSourceUnassigned);
    WriteX(GetSendSourceWord(1), FXManagerDriverMap::cSendSourceUnassigned);
}

// Each call advances the ramp one step, so call it once per tick. Starting from idle, successive
// calls return steps 1, 2, 3, 4 and 5.
eRampState cFXManagerDriver::NewOffsetRampState()
{
    if (!mNetObject)
        return RAMP_NONE;
    switch (mNetObject->GetIFXProgramState())
    {
    case PROGRAM_IDLE:
        // Leaves the idle state, so that the next call continues the ramp instead of starting it
        // again.
        mNetObject->EnableParameterLoadingIfIdle();
        mRampState = RAMP_FIRST_STEP;
        return RAMP_FIRST_STEP;
    case PROGRAM_LOADING:
        return RAMP_NONE;
    case PROGRAM_PARAMETER_LOADING:
        switch (mRampState)
        {
        case RAMP_FIRST_STEP:
            mRampState = RAMP_FIRST_WAIT;
            return RAMP_FIRST_WAIT;
        case RAMP_FIRST_WAIT:
            mRampState = RAMP_SECOND_STEP;
            return RAMP_SECOND_STEP;
        case RAMP_SECOND_STEP:
            mRampState = RAMP_SECOND_WAIT;
            return RAMP_SECOND_WAIT;
        case RAMP_SECOND_WAIT:
            // mRampState is left as it is: further calls keep returning RAMP_DONE until the caller
            // makes the network object idle again.
            return RAMP_DONE;
        default:
            KV_ERR("Invalid RampState %d", int(mRampState));
            return RAMP_NONE;
        }
    default:
        KV_ERR("Unknown State");
        return RAMP_NONE;
    }
}

void cFXManagerDriver::InvalidateSubTsMode()
{
    // 0xFF is also the member's initial value, so this restores the state of a new driver.
    mSubTsMode = 0xFF;
    mSubTsSwitchPending = false;
}

void cFXManagerDriver::CleanRampedMemory()
{
    // At 144 (0x90) words the blocks meet exactly: the even unit's 0x800 block ends where the odd
    // unit's 0x890 begins, and 0x920 likewise runs up to 0x9B0. A longer length would zero the
    // neighbour's words.
    for (int i = 0; i < mRampBlockLength; ++i)
    {
        WriteY(mRampBlock + ULONG(i), 0);
        WriteX(mRampBlock + ULONG(i), 0);
        WriteY(mRampBlock2 + ULONG(i), 0);
        WriteX(mRampBlock2 + ULONG(i), 0);
    }
}

// n counts from 1 while the map's array counts from 0: area 2 is 0x4000 for an even unit and
// 0x6000 for an odd one.
ULONG cFXManagerDriver::GetMemArea(int n) const
{
    switch (n)
    {
    case 1:
        return mMemArea1;
    case 2:
        return mMemArea2;
    case 3:
        return mMemArea3;
    case 4:
        return mMemArea4;
    case 5:
        return mMemArea5;
    case 6:
        return mMemArea6;
    case 7:
        return mMemArea7;
    default:
        return 0;
    }
}
