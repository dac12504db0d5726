#pragma once

// "FX Manager %02d": the network object of one FX unit. It keeps the unit's
// program type, name, 48 parameter words and wet/dry setting in battery-backed
// storage, loads the program's DSP image with the return muted when the type
// changes, keeps every word within its type's range and hands changed words
// to the return EQ or to the routine of the program's effect family. Its
// driver (cFXManagerDriver) creates it and writes the DSP.
//
// Threads: the message pump only (messages and the 20 ms tick); waits that
// span ticks run on a monotonic millisecond clock, which tests replace.

#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/MIDI/iMillisecondClock.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "ZEMCommon/cFXProgramDefine.h"

class cFXGlobalTapTempo;
class cKVNetReader;
class cKVNetWriter;
class cMonitorManager;
class cNonVolatileStorageManager;

// The clock the program load's and the reverb's waits are measured on.
using iFXMillisecondClock = iMillisecondClock;
using cFXManualClock = cManualMillisecondClock;

class cFXManagerNetObject : public cFXManagerNetObjectBase
{
public:
    static constexpr int cNumberOfFXUnits = FXUnitProtocol::cNumberOfUnits;
    static constexpr int cNumberOfFXParameters = FXUnitProtocol::cNumberOfSlots;
    static constexpr int cNameLength = FXUnitProtocol::cNameLength;
    static constexpr UWORD cNumberOfParameters = FXUnitProtocol::cNumberOfParameters;

    enum eParameter : UWORD
    {
        P_PROGRAM_TYPE = ParameterFamily::Base(FXUnitProtocol::eProgramType),
        P_NAME = ParameterFamily::Base(FXUnitProtocol::eName),
        P_PARAMETER = ParameterFamily::Base(FXUnitProtocol::eValue), // + index: UWORD word
        P_RANGE = ParameterFamily::Base(FXUnitProtocol::eRange),     // + index: the range record
        P_WET_DRY = ParameterFamily::Base(FXUnitProtocol::eWetDry),
        P_WET_GAIN = ParameterFamily::Base(FXUnitProtocol::eWetGain),
        P_DRY_GAIN = ParameterFamily::Base(FXUnitProtocol::eDryGain),
        P_MONITOR_SOURCE = ParameterFamily::Base(FXUnitProtocol::eMonitorSource), // + output 0 or 1
        P_STATUS = ParameterFamily::Base(FXUnitProtocol::eStatus),
    };
    // The FX program definitions the user interfaces share number the slots alike.
    static_assert(cFXProgramDefine::cFirstValueParameter == P_PARAMETER, "slot values where the units have them");
    static_assert(cFXProgramDefine::cFirstRangeParameter == P_RANGE, "slot ranges where the units have them");

    // The load steps of mCodeLoadState.
    enum eCodeLoadState : ULONG
    {
        eCodeLoadNone = 0,
        eCodeLoadWaitingToBegin = 1,
        eCodeLoadWaitingToComplete = 2,
    };

    static constexpr long long cBeginWaitMs = 120;
    static constexpr long long cCompleteWaitMs = 80;
    static constexpr ULONG cCodeWords = 1024;
    static constexpr ULONG cEvenCodeStart = 2048;
    static constexpr ULONG cOddCodeStart = 3072;
    static constexpr UBYTE cNumberOfCodeImages = 33;
    // The program type that matches no program: nothing is loaded yet.
    static constexpr ULONG cNoActiveProgram = 40;

    static constexpr UWORD cFirstSentinel = 16673;
    static constexpr UWORD cSecondSentinel = 16952;
    static constexpr UBYTE cDefaultStatusVersion = 2;
    static constexpr UBYTE cLatestStatusVersion = 4;
    static constexpr UWORD cDefaultWetDryPosition = 22;
    static constexpr UWORD cMaximumWetDryPosition = 44;
    static constexpr int cRangeLength = sRangeRecord::cLength;

    // The status record: its fields' offsets and the length of each version.
    static constexpr int cStatusProgramOffset = 1;
    static constexpr int cStatusNameOffset = 3;
    static constexpr int cStatusFirstWordsOffset = 22;
    static constexpr int cStatusPositionOffset = 70;
    static constexpr int cStatusSecondWordsOffset = 72;
    static constexpr int cStatusWetGainOffset = 120;
    static constexpr int cStatusDryGainOffset = 122;
    static constexpr UWORD cStatusLength = FXUnitProtocol::cStatusLength;
    // 0 for an unknown version.
    static UWORD StatusLengthOfVersion(UBYTE version);

    cFXManagerNetObject(const char* name, cFXManagerDriver* driver, UBYTE unit, cFXGlobalTapTempo* tempo,
                        cNonVolatileStorageManager& storage, cMonitorManager* monitor);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Null restores the system clock; the clock must outlive the object.
    void SetClock(const iFXMillisecondClock* clock);
    static const iFXMillisecondClock& SystemClock();
    // Now on the unit's clock (the reverb's update wait runs on it).
    long long GetNowMs() const { return NowMs(); }
    // Hands over a word changed since its last hand-over (a reverb model takes
    // the changes made during its wait); nothing when it has not changed.
    void HandOverIfChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType);

    // Program load (the unit's three program states).
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    eIFXProgramState GetIFXProgramState() const override { return mIFXProgramState; }
    void EnableParameterLoadingIfIdle() override;
    void ConditionalIdle() override;
    void ConditionalUnmuteAndIdle() override;
    void RequestParameterChanges();
    void ClearFXMonitorListen();
    static bool RequestScrubbingAccess(UBYTE unit);
    static void ReleaseScrubbingAccess(UBYTE unit);
    static void CalculateScrubbingAccessLogic();
    static bool HoldsScrubbingAccess(UBYTE unit);

    // Parameters: ranging, hand-over and dispatch.
    void ProcessFXParameter(UBYTE index);
    bool ForceParameterIntoRange(UBYTE index);
    UWORD GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType);
    void ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType);
    eIFXDSPParamSubType GetParameterSubType(eIFXDSPParamType type);
    eIFXDSPProgType GetProgType() const { return mActiveProgramTypeIndex; }
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE index);
    // Applies the global tempo to a tempo-locked program (idle tick).
    void UpdateFXGlobalTapTempo();

    // Messages and status.
    void CreateAssignments();
    void GetStatus(const cKVNetMessage& request);
    void CreateStatusMessage(cKVNetMessage& message) const;
    void SetStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle);
    void UpdateCurrentStore(const cKVNetMessage& request);
    void SetTrackingChanges(const cKVNetMessage& message);
    void SetWetDry(cKVNetMessage& message);
    void SetWetGain(cKVNetMessage& message);
    void SetDryGain(cKVNetMessage& message);
    void GetWetDryGains(SWORD& dry, SWORD& wet, UBYTE unused = 0) const;
    void RestoreWetDry() override;
    void ExtractMonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE output);
    void SetRecallFilter(bool filtered) override { mRecallFiltered = filtered; }

    // What tests and the driver read.
    UBYTE GetFXNum() const { return mFXNum; }
    eIFXDSPProgType GetStoredProgramType() const { return eIFXDSPProgType(*mStoredProgramType); }
    eIFXDSPProgType GetRequestedProgramType() const { return mRequestedProgramType; }
    bool IsProgramChangePending() const { return mProgramChangePending; }
    ULONG GetCodeLoadState() const { return mCodeLoadState; }
    UWORD GetParameterWord(UBYTE index) const { return mParameterValues[index]; }
    bool IsParameterChanged(UBYTE index) const { return mParameterChanged[index]; }
    bool IsParameterPending(UBYTE index) const { return mParameterPendingChange[index]; }
    UBYTE GetParameterInProgress() const { return mParameterInProgress; }
    const char* GetFXName() const { return mName; }
    UWORD GetWetDryPosition() const { return *mWetDryPosition; }
    UBYTE GetStatusVersion() const { return *mStatusVersion; }
    bool IsRecallFiltered() const { return mRecallFiltered; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool HasChangedSinceStore() const { return mChangedSinceStore; }
    UWORD GetGlobalTapTempoMs() const { return mGlobalTapTempoMs; }

    // Effect-family parameter routines, one per family (their DSP words are
    // written by the driver). Each is given the entry of the parameter being
    // processed.
    void ProcessRevParameters(const sIFXCCParameter& parameter);
    void ProcessStdDelayParameters(const sIFXCCParameter& parameter);
    void ProcessStdModParameters(const sIFXCCParameter& parameter);
    void ProcessStdDelaySubTsParameters(const sIFXCCParameter& parameter);
    void ProcessSubHarmonicSynthParameters(const sIFXCCParameter& parameter);
    void ProcessGatedVerbParameters(const sIFXCCParameter& parameter);
    void ProcessSpkrMatrixParameters(const sIFXCCParameter& parameter);
    void ProcessStereoDelayParameters(const sIFXCCParameter& parameter);
    void ProcessDeesserParameters(const sIFXCCParameter& parameter);
    void ProcessPitchShiftParameters(const sIFXCCParameter& parameter);
    void ProcessRotarySpeakerParameters(const sIFXCCParameter& parameter);
    void ProcessDynamicEQ4Parameters(const sIFXCCParameter& parameter);
    void ProcessMultiBCompFourParameters(const sIFXCCParameter& parameter);
    void ProcessMultiBCompThreeParameters(const sIFXCCParameter& parameter);
    void ProcessTransientDesignerParameters(const sIFXCCParameter& parameter);
    void ProcessBBDelayParameters(const sIFXCCParameter& parameter);
    void ProcessStereoBeatDelayParameters(const sIFXCCParameter& parameter);
    void ProcessEchoParameters(const sIFXCCParameter& parameter);
    void ProcessTapeDelayParameters(const sIFXCCParameter& parameter);
    void ProcessDimensionParameters(const sIFXCCParameter& parameter);
    // Program 32 ("Overdrive").
    void ProcessOverdriveParameters(const sIFXCCParameter& parameter);

    // The stand-in image of a code number (every image is 1024 words).
    static const ULONG* GetDSPCodeImage(UBYTE code);

protected:
    // The family routine of the active program; false when the program has none.
    virtual bool DispatchToFamily(const sIFXCCParameter& parameter);
    cFXManagerDriver* GetDriver() const { return mDriver; }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    long long NowMs() const { return mClock->NowMs(); }
    // The global tempo in ms; the unit's own copy without a tempo object.
    UWORD ReadGlobalTapTempoMs() const;

    // Program load.
    void HandOverParameter(UBYTE index, eIFXDSPProgType program);
    void RunDSPConfiguration(UBYTE configuration);
    void ProcessPendingParameters(bool stopOnParameterLoading);
    // The return-EQ types every program shares; false for any other type.
    bool ProcessReturnEQParameter(const sIFXCCParameter& parameter, UWORD value);

    // Ranging rules of particular programs.
    bool ForceGatedVerbTimes(UBYTE index, UWORD type);
    bool ForceCrossovers(UBYTE index, UWORD type);
    bool ForceTempoNotes(UBYTE index, const sIFXCCParameter& entry, UWORD delayType, UWORD noteType, UWORD modeType,
                         UWORD leftSubType, UWORD rightSubType);
    // The word limited to the range of its slot in the stored program.
    UWORD LimitedWord(UBYTE index, UWORD word) const;
    // Stores a word the engine chose itself, marks it changed and announces it.
    void StoreAndAnnounce(int index, UWORD word);
    // The index of the first entry of the stored program with the type (and
    // sub-type when given), or -1.
    int FindStoredIndex(UWORD type, int subType = -1) const;

    // Messages.
    void HandleParameterMessage(cKVNetMessage& message);
    void HandleName(cKVNetMessage& message);
    void HandleParameterWord(cKVNetMessage& message, UBYTE index);
    void TraceNotAccepted(const cKVNetMessage& message);
    void Recall(const cKVNetMessage& message);
    // A record's version, program and fields are acceptable (traced when not).
    bool IsStatusAcceptable(const cKVNetMessage& message) const;
    void ReadParameterWords(cKVNetReader& in, int first, int count);
    void StoreRecalledWord(int index, UWORD word);
    void InformStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle);
    void WriteRange(UBYTE index, cKVNetWriter& writer) const;
    // Addresses mOutMessage to a new subscriber, from this object.
    void AddressSyncAnswer(UWORD connectionId, UWORD handle, UWORD method);
    void SendRange(UWORD connectionId, UWORD handle, UWORD method, UBYTE index);
    void InformFromOutMessage(UWORD method, UWORD connectionId, UWORD handle);
    void ApplyWetDryGains();

    cFXManagerDriver* mDriver;
    cFXGlobalTapTempo* mTapTempo;
    cMonitorManager* mMonitorManager;
    const iFXMillisecondClock* mClock;
    UBYTE mFXNum;

    // Battery-backed.
    UWORD* mFirstGuard = nullptr;
    ULONG* mStoredProgramType = nullptr;
    UWORD* mParameterValues = nullptr;
    char* mName = nullptr;
    UWORD* mWetDryPosition = nullptr;
    SWORD* mWetGain = nullptr;
    SWORD* mDryGain = nullptr;
    UBYTE* mStatusVersion = nullptr;
    UWORD* mSecondGuard = nullptr;

    eIFXDSPProgType mRequestedProgramType;
    eIFXDSPProgType mActiveProgramTypeIndex;
    bool mProgramChangePending = true;
    eIFXProgramState mIFXProgramState = PROGRAM_IDLE;
    ULONG mCodeLoadState = eCodeLoadNone;
    long long mCodeLoadTime = 0;
    bool mParameterChanged[cNumberOfFXParameters] = {};
    bool mParameterPendingChange[cNumberOfFXParameters] = {};
    UWORD mParameterSnapshot[cNumberOfFXParameters] = {};
    UBYTE mParameterInProgress = 0;
    UBYTE mMonitorSourcePoint[2] = {};
    UBYTE mMonitorSourceFXNum[2] = {};
    UWORD mGlobalTapTempoMs = 0;
    bool mRecallFiltered = false;
    bool mTrackingChanges = false;
    bool mChangedSinceStore = false;

    static bool mScrubbingAccess[cNumberOfFXUnits];
    static UBYTE mScrubbingPartnerA[cNumberOfFXUnits];
    static UBYTE mScrubbingPartnerB[cNumberOfFXUnits];
    static bool mScrubbingLogicCalculated;
};
