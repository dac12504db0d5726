#pragma once

// The driver of one motor-fader board (one bank of strips): the position each
// fader must move to, which faders must move, the board's fader calibration in
// battery-backed storage, the calibration run and the surface lock. Each
// fader is a continuous controller (SurfacePanelProtocol::cMotorFaderPattern,
// numbered across the surface from 1) through which the strips and the
// on-screen surface read and write its position.
//
// Offline no board answers: positions and flags are kept and read back, but
// no fader moves.
//
// Threads: positions and flags are written on the message pump and read by
// the board exchange under the bus manager; the recursive mutex guards the
// writers and the exchange's copy of the flags.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "Surface/Core/Root/cSurfacePanelSettings.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <QRecursiveMutex>

#include <memory>
#include <vector>

class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;

// One flag per fader: bit i & 7 of byte i / 8.
struct sMoveFlags
{
    static constexpr int cNumberOfFlags = 32;
    UBYTE mBytes[cNumberOfFlags / 8] = {};

    // False for a fader at or beyond 32.
    bool Test(UBYTE fader) const;
    // Ignored for a fader at or beyond 32.
    void Set(UBYTE fader, bool on);
    void SetAll();
};

// The calibration of one fader: the measured raw position of each of the
// five points and the targets of the three middle points.
struct sFaderCalibrationRecord
{
    static constexpr int cSize = 8;
    UBYTE mBytes[cSize];

    // Every point mapped to itself.
    static sFaderCalibrationRecord Default();
    // The byte of a point's measured raw position (points 0 to 4).
    static int RawIndex(UBYTE point);
    bool operator==(const sFaderCalibrationRecord& other) const;
};

// One fader of a board: its position travels as 0 (bottom, off) to 255.
class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char* name, cMotorFaderUSBDriver* board, UBYTE index);
    ~cMotorFaderDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    // A value above the top is taken as the top.
    void WriteControllerValue(UWORD value) override;

    UBYTE GetIndex() const { return mIndex; }

private:
    cMotorFaderUSBDriver* mBoard;
    UBYTE mIndex;
};

class cMotorFaderUSBDriver : public cUSBDriverBase, public iSurfaceLockablePart, public iFaderCalibrationDriver
{
public:
    static constexpr UBYTE cPort = 32;
    static constexpr int cMaxFaders = sMoveFlags::cNumberOfFlags;
    static constexpr int cNumberOfPositions = 64;
    static constexpr UBYTE cNumberOfCalibrationPoints = 5;
    static constexpr UWORD cStartSentinel = 0x1669;
    static constexpr UWORD cEndSentinel = 0x1426;

    cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager,
                         cNonVolatileStorageManager& storage, eBank bank);
    ~cMotorFaderUSBDriver() override;

    // Fader indexes count from 0 on this board; an index at or beyond the
    // number of faders reads 0 or false and changes nothing.
    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE position);
    void SetMotorFaderMoveFlag(UBYTE fader, bool move);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE raw);
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool move);
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool sent);
    static bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags);

    // The servo settings; the board transfer that would carry them is not
    // part of this driver, so the writes do nothing.
    void D128Numerator(ULONG numerator) { mD128Numerator = SLONG(numerator); }
    void Kp(int value) { mKp = value; }
    void Ki(int value) { mKi = value; }
    void Kd(int value) { mKd = value; }
    void WritePIDSettings() {}
    void WriteFaderCalibration(UBYTE) {}

    // Unlocking moves every fader to its position again.
    void SetSurfaceLock(bool locked) override;
    bool GetSurfaceLock() const { return mSurfaceLocked; }

    void EnterFaderCalibration() override;
    void Calibrate(eFaderCalibrationPoint point) override;
    void CancelFaderCalibration() override;
    void ExitFaderCalibration() override;
    // One point of one fader's stored record; refused with a trace for a
    // fader at or beyond the number of faders or a point above 4.
    void SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE raw);
    bool IsInCalibrationMode() const { return mCalibrationMode; }

    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetNumberOfFaders() const { return mNumberOfFaders; }
    cMotorFaderDriver* GetFader(UBYTE fader) const;
    // The stored record of a fader (battery-backed); null beyond the faders.
    const sFaderCalibrationRecord* GetCalibrationRecord(UBYTE fader) const;
    SLONG GetD128Numerator() const { return mD128Numerator; }
    int GetKp() const { return mKp; }
    int GetKi() const { return mKi; }
    int GetKd() const { return mKd; }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage, const char* name);
    // Stores raw as point's measured position of a record, with the point's
    // target for the middle points.
    static void StorePoint(sFaderCalibrationRecord& record, UBYTE point, UBYTE raw);

    mutable QRecursiveMutex mMutex;
    UBYTE mNumberOfFaders = 0;
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaders;
    UBYTE mPositions[cNumberOfPositions] = {};
    UBYTE mCalibrationPositions[cMaxFaders] = {};
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    UWORD* mStartGuard = nullptr;
    sFaderCalibrationRecord* mRecords = nullptr;
    UWORD* mEndGuard = nullptr;
    std::vector<sFaderCalibrationRecord> mSavedRecords;
    SLONG mD128Numerator = 220;
    SLONG mKp = 4;
    SLONG mKi = 30;
    SLONG mKd = 2;
    bool mSurfaceLocked = false;
    bool mCalibrationMode = false;
};
