#pragma once

// Function 12: the tap tempo key. The time between two presses becomes the
// delay of one FX unit's tap delay (its left or right side) or the FX rack's
// global tap tempo. On an LED position the key follows the tap meter of the
// unit's effect, or the global tap meter. The unit's effect, learnt from its
// program type, decides which of its parameters take a tapped time.
//
// Taps are timed on a monotonic clock: changes of the wall clock do not
// disturb a tap sequence, and intervals are never cut to 16 bits.

#include "ZEMCommon/SoftControls/cSoftControl.h"

#include <cstdint>
#include <functional>

class cSoftControlAssignmentHelpers;
class cTapTempoSoftSetting;
class QElapsedTimer;
enum eIFXDSPProgType : int;

class cTapTempoSoftControl : public cSoftControl
{
public:
    // Parameters (method = 4096 + parameter).
    enum eParameter : UWORD
    {
        eProgramType = 0,
        eLinked = 1,
        eLeftTime = 2,
        eRightTime = 3,
        eLeftMeter = 4,
        eRightMeter = 5,
        eLockedToGlobal = 6,
        eBPMMode = 7,
        eGlobalTime = 8,
        eGlobalMeter = 9,
        eNumberOfParameters = 10,
    };

    // The global tap meter: monitor DSP word 7, number 0.
    static constexpr int cGlobalMeterType = 46;
    // The FX units' left and right tap meters.
    static constexpr int cLeftTapMeterType = 31;
    static constexpr int cRightTapMeterType = 32;
    // The parameter formats whose limits and values are not plain milliseconds.
    static constexpr int cLinearMsFormat = 6;
    static constexpr int cTimeMsFormat = 13;

    // Milliseconds on a monotonic clock.
    using tClock = std::function<std::int64_t()>;

    // What a tapped interval may be and how it is sent.
    struct sTapLimits
    {
        std::int64_t mMinimumMs = 0;
        std::int64_t mMaximumMs = 0;
        // eIFXDSPParamFormat; anything but 6 and 13 sends milliseconds.
        int mFormat = 1;
    };

    // clock: null times taps on the process's monotonic clock.
    cTapTempoSoftControl(const char* name, const cTapTempoSoftSetting& setting, UWORD index, bool ledPosition,
                         cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers, tClock clock = nullptr);
    ~cTapTempoSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // A press taps; a release does nothing.
    void SwitchStateChangedAction(bool pressed) override;

    // A new program type of the FX unit: the old type's links go, the new
    // type's links are made.
    void SetUnitType(eIFXDSPProgType type);
    // Informs the parameter the key sends on with a value.
    void SendDelayMessage(UWORD value);

    // The global tap tempo's limits, in milliseconds.
    static sTapLimits GlobalLimits();
    // The limits of an effect's delay time on one side, in milliseconds.
    static sTapLimits EffectLimits(eIFXDSPProgType type, bool left);
    // The value to send for an interval, or false when the interval is
    // outside the limits. Up to 1.2 times the maximum counts as the maximum.
    static bool ValueForInterval(std::int64_t intervalMs, const sTapLimits& limits, UWORD& value);

    eIFXDSPProgType GetUnitType() const { return mUnitType; }
    bool IsLinked() const { return mLinked; }
    bool IsLockedToGlobal() const { return mLockedToGlobal; }
    bool IsInBPMMode() const { return mBPMMode; }
    bool IsFirstTapSeen() const { return mFirstTapSeen; }
    const char* GetGlobalTapName() const { return mGlobalTapName; }
    const char* GetFXUnitName() const { return mFXUnitName; }

private:
    void CreateBuildAssignments();
    void CreateRemoveTypeAssignments(UBYTE remove);
    void CreateRemoveLEDAssignments(UBYTE remove);
    void CreateRemoveSwitchAssignments(UBYTE remove);
    void CreateRemoveLinkedAssignment(UBYTE remove);
    void CreateRemoveLockedToGlobalAssignment(UBYTE remove);
    void CreateRemoveBPMModeAssignment(UBYTE remove);
    // Links (own name, 4096 + parameter) to (FX unit, method) one way, when
    // the method is not 0.
    void LinkToFXUnit(UWORD parameter, UWORD method, UBYTE remove);
    // The time goes to the global tap tempo.
    bool SendsGlobal() const { return mGlobal || mLockedToGlobal; }
    bool IsLeftSideParam() const { return mLeftSide || mLinked || mBPMMode; }
    std::int64_t Now() const;
    void MeterReceived(UWORD word, bool global);

    cSoftControlAssignmentHelpers* mHelpers;
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
    char mGlobalTapName[cSoftControl::cNameSize * 2] = {};
    char mFXUnitName[cSoftControl::cNameSize * 2] = {};
    eIFXDSPProgType mUnitType;
    bool mLinked = false;
    bool mLockedToGlobal = false;
    bool mBPMMode = false;
    bool mFirstTapSeen = false;
    std::int64_t mLastTapMs = 0;
    tClock mClock;
    // Used when no clock is given.
    std::unique_ptr<QElapsedTimer> mMonotonic;
};
