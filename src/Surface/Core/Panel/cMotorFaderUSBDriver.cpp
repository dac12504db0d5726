/*
 * Holds the positions of a bank's motor faders, tracks which of them have a move to send, and runs
 * a five-point calibration. Controllers reach a position through cMotorFaderDriver; setting one
 * raises the fader's move flag and wakes its object. Calibration has its own positions and flags,
 * and the mode selects which flag set USBSetup copies into the sent flags. The live calibration
 * records lie in the storage manager's memory and are edited in place, so a copy of the earlier
 * ones is kept for cancelling.
 */
#include "Surface/Core/Panel/cMotorFaderUSBDriver.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace MotorFaderUSBDriverTables
{
constexpr const char* cFaderNameFormat = SurfacePanelProtocol::cMotorFaderPattern;
constexpr const char* cStorageName = "Motor Fader Calibration";

// Byte of each point's measured raw position, and of its target (0: none).
constexpr int cRawIndex[cMotorFaderUSBDriver::cNumberOfCalibrationPoints] = {0, 1, 3, 5, 7};
// Points 0 and 4 have no target byte, so their 255 and 0 in cTargets are not written to a record.
constexpr int cTargetIndex[cMotorFaderUSBDriver::cNumberOfCalibrationPoints] = {0, 2, 4, 6, 0};
constexpr UBYTE cTargets[cMotorFaderUSBDriver::cNumberOfCalibrationPoints] = {255, 196, 124, 62, 0};
}

bool sMoveFlags::Test(UBYTE fader) const
{
    // The range test comes first so that a large index does not read past the array. Fader 10 is
    // bit 2 of byte 1.
    return fader < cNumberOfFlags && (mBytes[fader / 8] & (1u << (fader & 7))) != 0;
}

void sMoveFlags::Set(UBYTE fader, bool on)
{
    if (fader >= cNumberOfFlags)
        return;
    const UBYTE bit = UBYTE(1u << (fader & 7));
    mBytes[fader / 8] = on ? UBYTE(mBytes[fader / 8] | bit) : UBYTE(mBytes[fader / 8] & ~bit);
}

void sMoveFlags::SetAll()
{
    std::memset(mBytes, 0xFF, sizeof(mBytes));
}

sFaderCalibrationRecord sFaderCalibrationRecord::Default()
{
    // Each inner point's raw equals its target here (196 and 196, 124 and 124, 62 and 62), between
    // the ends 255 and 0.
    return {{255, 196, 196, 124, 124, 62, 62, 0}};
}

int sFaderCalibrationRecord::RawIndex(UBYTE point)
{
    return point < cMotorFaderUSBDriver::cNumberOfCalibrationPoints ? MotorFaderUSBDriverTables::cRawIndex[point] : -1;
}

bool sFaderCalibrationRecord::operator==(const sFaderCalibrationRecord& other) const
{
    return std::memcmp(mBytes, other.mBytes, cSize) == 0;
}

cMotorFaderDriver::cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* board, UBYTE index)
    : cContinuousControllerDriver(name, 0, 255, true, true)
    , mBoard(board)
    , mIndex(index)
{
    // The position changes only through the board's setter, which wakes the
    // fader's object: it rests from ticks between changes.
    if (cContinuousController* controller = GetController())
        controller->RestWhenUnchanged();
}

cMotorFaderDriver::~cMotorFaderDriver() = default;

UWORD cMotorFaderDriver::ReadControllerValue()
{
    return mBoard->GetMotorFaderScaleValue(mIndex);
}

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    // The position is a byte: a larger value must not wrap to the bottom.
    mBoard->SetMotorFaderScaleValue(mIndex, UBYTE(std::min<UWORD>(value, 255)));
}

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager,
                                           cNonVolatileStorageManager& storage, eBank bank)
    : cUSBDriverBase(manager)
{
    using namespace MotorFaderUSBDriverTables;
    const UBYTE strips = discovery.GetNumberOfStripsForBank(bank);
    mNumberOfFaders = UBYTE(std::min<int>(strips, cMaxFaders));
    if (strips > cMaxFaders)
        KV_ERR("Bank %d has %d strips, the board drives %d", int(bank), strips, cMaxFaders);

    AllocateStorage(storage, cStorageName);
    // Sized here because entering calibration assigns these by index.
    mSavedRecords.assign(mNumberOfFaders, sFaderCalibrationRecord::Default());

    const int offset = discovery.GetStripOffsetForBank(bank);
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        char name[64];
        // Names count from 1 and run on across banks: with a strip offset of 12, fader 0 gets
        // number 13.
        std::snprintf(name, sizeof(name), cFaderNameFormat, offset + 1 + fader);
        mFaders.push_back(std::make_unique<cMotorFaderDriver>(name, this, fader));
    }
    AddDriver(cPort, 1);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    RemoveDriver();
}

void cMotorFaderUSBDriver::AllocateStorage(cNonVolatileStorageManager& storage, const char* name)
{
    mStartGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Room for cMaxFaders is requested whatever the bank holds, so the request does not vary with
    // the strip count.
    mRecords =
        static_cast<sFaderCalibrationRecord*>(storage.AllocateBBSRAM(sizeof(sFaderCalibrationRecord) * cMaxFaders));
    mEndGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // On a guard mismatch the faders in use get default records. The guards are written last, so a
    // reset that is cut short does not leave both of them correct.
    if (!storage.AreSentinelsCorrect(mStartGuard, cStartSentinel, mEndGuard, cEndSentinel, name))
    {
        for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
            mRecords[fader] = sFaderCalibrationRecord::Default();
        *mStartGuard = cStartSentinel;
        *mEndGuard = cEndSentinel;
    }
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    return fader < mNumberOfFaders ? mPositions[fader] : UBYTE(0);
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE position)
{
    if (fader >= mNumberOfFaders)
        return;
    {
        // The old and new positions are not compared: setting the same value again still requests
        // a move, which ExitFaderCalibration relies on.
        QMutexLocker lock(&mMutex);
        mPositions[fader] = position;
        mMoveFlags.Set(fader, true);
        mMoveSentFlags.Set(fader, false);
    }
    // Waking comes after the locked block, so this call no longer holds mMutex while the object is
    // woken.
    if (fader < mFaders.size() && mFaders[fader])
        mFaders[fader]->WakeAudioObject();
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool move)
{
    if (fader >= mNumberOfFaders)
        return;
    QMutexLocker lock(&mMutex);
    mMoveFlags.Set(fader, move);
    // A new request makes the sent mark out of date; withdrawing one leaves the mark as it was.
    if (move)
        mMoveSentFlags.Set(fader, false);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    return fader < mNumberOfFaders && mMoveFlags.Test(fader);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE raw)
{
    if (fader >= mNumberOfFaders)
        return;
    QMutexLocker lock(&mMutex);
    mCalibrationPositions[fader] = raw;
    mCalibrationMoveFlags.Set(fader, true);
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    return fader < mNumberOfFaders ? mCalibrationPositions[fader] : UBYTE(0);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move)
{
    if (fader >= mNumberOfFaders)
        return;
    QMutexLocker lock(&mMutex);
    mCalibrationMoveFlags.Set(fader, move);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    return fader < mNumberOfFaders && mCalibrationMoveFlags.Test(fader);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    return fader < mNumberOfFaders && mMoveSentFlags.Test(fader);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool sent)
{
    if (fader >= mNumberOfFaders)
        return;
    QMutexLocker lock(&mMutex);
    mMoveSentFlags.Set(fader, sent);
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags)
{
    return flags && flags->Test(fader);
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    QMutexLocker lock(&mMutex);
    mSurfaceLocked = locked;
    // USBSetup starts nothing while locked, so unlocking requests a move of every fader to its
    // current position.
    if (!locked)
        mMoveFlags.SetAll();
}

// Stores the measured raw and, for the three inner points, the target beside it. Point 1 with raw
// 201 gives byte 1 = 201 and byte 2 = 196; point 4 writes byte 7 only.
void cMotorFaderUSBDriver::StorePoint(sFaderCalibrationRecord& record, UBYTE point, UBYTE raw)
{
    using namespace MotorFaderUSBDriverTables;
    record.mBytes[cRawIndex[point]] = raw;
    if (cTargetIndex[point] != 0)
        record.mBytes[cTargetIndex[point]] = cTargets[point];
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    bool restart = false;
    {
        QMutexLocker lock(&mMutex);
        restart = mCalibrationMode;
        mCalibrationMode = true;
    }
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
    {
        // Entering again restarts the run: the records saved at the first
        // entry stay, or a cancel would bring back the defaults instead of
        // the calibration the board had.
        if (!restart)
            mSavedRecords[fader] = mRecords[fader];
        // This must follow the copy above, which would otherwise save the defaults.
        mRecords[fader] = sFaderCalibrationRecord::Default();
        SetMotorFaderCalibrationScaleValue(fader, mSavedRecords[fader].mBytes[sFaderCalibrationRecord::RawIndex(0)]);
    }
}

// Takes each fader's current calibration position as the raw of this point, then requests a move
// to the next one. Positions set between two calls are therefore what the second call stores.
void cMotorFaderUSBDriver::Calibrate(eFaderCalibrationPoint point)
{
    const UBYTE p = UBYTE(point);
    if (p >= cNumberOfCalibrationPoints)
        return;
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        StorePoint(mRecords[fader], p, mCalibrationPositions[fader]);
    // Point 4 is the last: RawIndex(5) would give -1, which must not be used as a subscript below.
    if (p + 1 >= cNumberOfCalibrationPoints)
        return;
    // On to the next point, where the fader was before this calibration.
    const int next = sFaderCalibrationRecord::RawIndex(UBYTE(p + 1));
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetMotorFaderCalibrationScaleValue(fader, mSavedRecords[fader].mBytes[next]);
}

// Puts back the records only; calibration mode stays on until ExitFaderCalibration.
void cMotorFaderUSBDriver::CancelFaderCalibration()
{
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        mRecords[fader] = mSavedRecords[fader];
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    {
        QMutexLocker lock(&mMutex);
        mCalibrationMode = false;
    }
    // Writing each position back onto itself raises its move flag, so the faders are asked to
    // leave their calibration positions for their normal ones.
    for (UBYTE fader = 0; fader < mNumberOfFaders; ++fader)
        SetMotorFaderScaleValue(fader, mPositions[fader]);
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE raw)
{
    if (fader >= mNumberOfFaders || UBYTE(point) >= cNumberOfCalibrationPoints)
    {
        KV_ERR("Fader %d, calibration point %d out of range - ignored", fader, int(point));
        return;
    }
    // Changes the live record directly, in or out of calibration mode. The saved copy is
    // untouched, so a later cancel overwrites this value.
    StorePoint(mRecords[fader], UBYTE(point), raw);
}

bool cMotorFaderUSBDriver::USBSetup()
{
    // A kick that arrives under surface lock is not used up: mKicked stays set for the first pass
    // after unlocking.
    if (!mKicked || mSurfaceLocked)
        return false;
    mKicked = false;
    QMutexLocker lock(&mMutex);
    // Copies the set for the current mode; the move flags themselves stay raised until a setter
    // lowers them.
    mMoveSentFlags = mCalibrationMode ? mCalibrationMoveFlags : mMoveFlags;
    return true;
}

void cMotorFaderUSBDriver::USBReturn() {}

cMotorFaderDriver* cMotorFaderUSBDriver::GetFader(UBYTE fader) const
{
    return fader < mFaders.size() ? mFaders[fader].get() : nullptr;
}

const sFaderCalibrationRecord* cMotorFaderUSBDriver::GetCalibrationRecord(UBYTE fader) const
{
    // The pointer leads to the live record, so its contents follow later calibration steps.
    return fader < mNumberOfFaders ? &mRecords[fader] : nullptr;
}
