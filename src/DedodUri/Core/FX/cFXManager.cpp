#include "DedodUri/Core/FX/cFXManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <algorithm>
#include <cstring>

namespace FXManagerDetail
{
constexpr const char* cMonitorManagerName = MonitorManagerProtocol::cName;
constexpr UBYTE cSyncNow = 255;
constexpr UWORD cStepZero = 0x8000;
constexpr int cStepSize = 16;
// A switch word within 15 of 0x8000 is off.
constexpr UWORD cSwitchOffLow = 0x7FF1;
constexpr UWORD cSwitchOffHigh = 0x800F;
// Quarter-note step of a tempo note.
constexpr int cQuarterNoteStep = 7;
// The gated reverb's attack, hold and release together last at most this (ms steps).
constexpr int cGatedVerbTotalSteps = 500;
// A crossover keeps this ratio to its neighbours.
constexpr double cCrossoverRatioUp = 2.414;
constexpr double cCrossoverRatioDown = 0.414;
// The first FX-unit listen point of the monitor manager and the last.
constexpr UBYTE cFirstFXListenPoint = 12;
constexpr UBYTE cLastFXListenPoint = 15;

// The scrubbing access of unit u is excluded by these two units: the units
// of the neighbouring core of its pair of cores.
constexpr UBYTE cPartnerA[cFXManagerNetObject::cNumberOfFXUnits] = {2,  2,  0, 0, 6,  6,  4,  4,
                                                                    10, 10, 8, 8, 14, 14, 12, 12};
constexpr UBYTE cPartnerB[cFXManagerNetObject::cNumberOfFXUnits] = {3,  3,  1, 1, 7,  7,  5,  5,
                                                                    11, 11, 9, 9, 15, 15, 13, 13};

// The program images are data supplied with the DSP programs; this build
// carries a zero-filled stand-in of the right size for each of them.
const ULONG cCodeImageStandIn[cFXManagerNetObject::cCodeWords] = {};

UWORD StepWord(int step)
{
    return UWORD(cStepZero + cStepSize * step);
}

bool IsFXListenPoint(UBYTE point)
{
    return point >= cFirstFXListenPoint && point <= cLastFXListenPoint;
}

// The longest tempo note that a delay of that many ms allows.
int MaximumNoteForDelay(UWORD ms)
{
    return cFXTapUtility::GetMaximumNoteForBPM(cFXTapUtility::MsToBPMQuaterNote(ms));
}
}

bool cFXManagerNetObject::mScrubbingAccess[cNumberOfFXUnits] = {};
UBYTE cFXManagerNetObject::mScrubbingPartnerA[cNumberOfFXUnits] = {};
UBYTE cFXManagerNetObject::mScrubbingPartnerB[cNumberOfFXUnits] = {};
bool cFXManagerNetObject::mScrubbingLogicCalculated = false;

cFXManagerNetObjectBase* cFXManagerDriver::CreateFXManagerNetObject(const sFXManagerNetObjectArgs& args)
{
    return new cFXManagerNetObject(args.mName, args.mDriver, args.mFXNum, args.mTapTempo, *args.mStorage,
                                   args.mMonitorManager);
}

UWORD cFXManagerNetObject::StatusLengthOfVersion(UBYTE version)
{
    switch (version)
    {
    case 1:
        return cStatusPositionOffset;
    case 2:
        return cStatusSecondWordsOffset;
    case 3:
        return cStatusWetGainOffset;
    case 4:
        return cStatusLength;
    default:
        return 0;
    }
}

cFXManagerNetObject::cFXManagerNetObject(const char* name, cFXManagerDriver* driver, UBYTE unit,
                                         cFXGlobalTapTempo* tempo, cNonVolatileStorageManager& storage,
                                         cMonitorManager* monitor)
    : cFXManagerNetObjectBase(name, cNumberOfParameters, *driver)
    , mDriver(driver)
    , mTapTempo(tempo)
    , mMonitorManager(monitor)
    , mClock(&SystemClock())
    , mFXNum(unit)
    , mRequestedProgramType(IFX_EMPTY_RACK_PROG)
    , mActiveProgramTypeIndex(eIFXDSPProgType(cNoActiveProgram))
{
    if (!mScrubbingLogicCalculated)
        CalculateScrubbingAccessLogic();
    AllocateStorage(storage);
    mGlobalTapTempoMs = ReadGlobalTapTempoMs();
    std::fill(std::begin(mParameterChanged), std::end(mParameterChanged), true);
    CreateAssignments();
    ApplyWetDryGains();
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    Unregister();
    // A unit taken down in the middle of a load must not keep its neighbours waiting.
    if (mFXNum < cNumberOfFXUnits)
        ReleaseScrubbingAccess(mFXNum);
}

void cFXManagerNetObject::AllocateStorage(cNonVolatileStorageManager& storage)
{
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredProgramType = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mParameterValues = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD) * cNumberOfFXParameters));
    mName = static_cast<char*>(storage.AllocateBBSRAM(cNameLength));
    mWetDryPosition = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mWetGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mDryGain = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mStatusVersion = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        *mStoredProgramType = IFX_EMPTY_RACK_PROG;
        std::fill(mParameterValues, mParameterValues + cNumberOfFXParameters, UWORD(0));
        std::memset(mName, 0, cNameLength);
        // The empty rack's name, clipped to what the stored name holds.
        const sIFXDSPProgramType empty = cFXProgramDefine::GetFXProgramType(IFX_EMPTY_RACK_PROG);
        std::memcpy(mName, empty.mName, std::min<std::size_t>(std::strlen(empty.mName), cNameLength - 1));
        *mWetDryPosition = cDefaultWetDryPosition;
        SWORD dry = 0;
        SWORD wet = 0;
        cFXManagerDriver::GetWetDryLawGains(cDefaultWetDryPosition, dry, wet);
        *mWetGain = wet;
        *mDryGain = dry;
        *mStatusVersion = cDefaultStatusVersion;
    }
    *mFirstGuard = cFirstSentinel;
    *mSecondGuard = cSecondSentinel;
    // Whatever the storage held, the name stays a terminated text and the
    // type one the engine knows.
    mName[cNameLength - 1] = '\0';
    if (*mStoredProgramType >= cNoActiveProgram)
        *mStoredProgramType = IFX_EMPTY_RACK_PROG;
}

void cFXManagerNetObject::SetClock(const iFXMillisecondClock* clock)
{
    mClock = clock ? clock : &SystemClock();
}

const iFXMillisecondClock& cFXManagerNetObject::SystemClock()
{
    return iMillisecondClock::System();
}

const ULONG* cFXManagerNetObject::GetDSPCodeImage(UBYTE code)
{
    return code < cNumberOfCodeImages ? FXManagerDetail::cCodeImageStandIn : nullptr;
}

// ---------------------------------------------------------------------------
// Scrubbing access: the units of neighbouring cores share the external delay
// memory bus, so only one core of each pair loads at a time.

void cFXManagerNetObject::CalculateScrubbingAccessLogic()
{
    for (int u = 0; u < cNumberOfFXUnits; ++u)
    {
        mScrubbingPartnerA[u] = FXManagerDetail::cPartnerA[u];
        mScrubbingPartnerB[u] = FXManagerDetail::cPartnerB[u];
        mScrubbingAccess[u] = false;
    }
    mScrubbingLogicCalculated = true;
}

bool cFXManagerNetObject::RequestScrubbingAccess(UBYTE unit)
{
    if (unit >= cNumberOfFXUnits)
        return false;
    if (!mScrubbingAccess[mScrubbingPartnerA[unit]] && !mScrubbingAccess[mScrubbingPartnerB[unit]])
        mScrubbingAccess[unit] = true;
    return mScrubbingAccess[unit];
}

void cFXManagerNetObject::ReleaseScrubbingAccess(UBYTE unit)
{
    if (unit < cNumberOfFXUnits)
        mScrubbingAccess[unit] = false;
}

bool cFXManagerNetObject::HoldsScrubbingAccess(UBYTE unit)
{
    return unit < cNumberOfFXUnits && mScrubbingAccess[unit];
}

// ---------------------------------------------------------------------------
// Program states and the load.

void cFXManagerNetObject::EnableParameterLoadingIfIdle()
{
    if (mIFXProgramState == PROGRAM_IDLE)
        mIFXProgramState = PROGRAM_PARAMETER_LOADING;
}

void cFXManagerNetObject::ConditionalIdle()
{
    if (mIFXProgramState == PROGRAM_PARAMETER_LOADING)
        mIFXProgramState = PROGRAM_IDLE;
}

void cFXManagerNetObject::ConditionalUnmuteAndIdle()
{
    if (mIFXProgramState != PROGRAM_PARAMETER_LOADING)
        return;
    mIFXProgramState = PROGRAM_IDLE;
    mDriver->UnMuteDSPFXReturn();
}

void cFXManagerNetObject::ActionTick()
{
    switch (mIFXProgramState)
    {
    case PROGRAM_PARAMETER_LOADING:
        ProcessFXParameter(mParameterInProgress);
        return;
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        return;
    case PROGRAM_IDLE:
        break;
    }
    if (mProgramChangePending)
    {
        mRequestedProgramType = GetStoredProgramType();
        for (UBYTE i = 0; i < cNumberOfFXParameters; ++i)
        {
            mParameterChanged[i] = true;
            HandOverParameter(i, mRequestedProgramType);
        }
        LoadFXDSPProgram();
        mProgramChangePending = false;
        return;
    }
    UpdateFXGlobalTapTempo();
    RequestParameterChanges();
    ProcessPendingParameters(true);
}

void cFXManagerNetObject::HandOverParameter(UBYTE index, eIFXDSPProgType program)
{
    if (!cFXProgramDefine::GetIFXParameter(program, index).IsEmpty())
    {
        mParameterPendingChange[index] = true;
        mParameterSnapshot[index] = mParameterValues[index];
    }
    else
        mParameterPendingChange[index] = false;
    mParameterChanged[index] = false;
}

void cFXManagerNetObject::RequestParameterChanges()
{
    for (UBYTE i = 0; i < cNumberOfFXParameters; ++i)
        if (mParameterChanged[i])
            HandOverParameter(i, mRequestedProgramType);
}

void cFXManagerNetObject::ProcessPendingParameters(bool stopOnParameterLoading)
{
    for (UBYTE i = 0; i < cNumberOfFXParameters; ++i)
    {
        if (!mParameterPendingChange[i])
            continue;
        ProcessFXParameter(i);
        if (stopOnParameterLoading && mIFXProgramState == PROGRAM_PARAMETER_LOADING)
        {
            mParameterInProgress = i;
            return;
        }
    }
}

void cFXManagerNetObject::ClearFXMonitorListen()
{
    if (!mMonitorManager)
        return;
    for (UBYTE output = 0; output < 2; ++output)
        if (FXManagerDetail::IsFXListenPoint(mMonitorSourcePoint[output]) && mMonitorSourceFXNum[output] == mFXNum)
            mMonitorManager->ClearFXMonitorListen(mFXNum, eMonitorSourcePoint(mMonitorSourcePoint[output]), output);
}

void cFXManagerNetObject::LoadFXDSPProgram()
{
    if (mIFXProgramState == PROGRAM_IDLE)
    {
        mIFXProgramState = PROGRAM_LOADING;
        mCodeLoadTime = NowMs();
        mCodeLoadState = eCodeLoadWaitingToBegin;
        mDriver->MuteDSPFXReturn();
    }
    ClearFXMonitorListen();
    const long long elapsed = NowMs() - mCodeLoadTime;
    switch (mCodeLoadState)
    {
    case eCodeLoadWaitingToBegin:
        if (elapsed >= cBeginWaitMs && RequestScrubbingAccess(mFXNum))
        {
            mDriver->BeginDSPFXCodeUpdate(mFXNum);
            mDriver->CleanRampedMemory();
            mCodeLoadState = eCodeLoadWaitingToComplete;
            mCodeLoadTime = NowMs();
        }
        break;
    case eCodeLoadWaitingToComplete:
        if (elapsed >= cCompleteWaitMs)
        {
            CompleteLoadFXDSPProgram();
            mCodeLoadState = eCodeLoadNone;
        }
        break;
    default:
        KV_ERR("mCodeLoadState: %d  is an invalid state", int(mCodeLoadState));
        break;
    }
}

namespace FXManagerDetail
{
// Configurations 26 and 27, the distortion's and the channel model's (and
// numbers beyond the table), have no routine.
bool HasConfigurationRoutine(ULONG configuration)
{
    return configuration < ULONG(cFXProgramDefine::cNumConfigurations) && configuration != 26 && configuration != 27;
}
}

void cFXManagerNetObject::CompleteLoadFXDSPProgram()
{
    ULONG configuration = cFXProgramDefine::GetDSPConfig(mRequestedProgramType);
    // A program the engine has no configuration for runs the mute image with
    // its configuration: its own code would run on the previous program's words.
    const bool runsMute = !FXManagerDetail::HasConfigurationRoutine(configuration);
    if (runsMute)
        KV_ERR("mFXNum %d Code = %d out of range)", int(mFXNum), int(configuration));
    if (mRequestedProgramType != mActiveProgramTypeIndex)
    {
        mActiveProgramTypeIndex = mRequestedProgramType;
        ULONG code = runsMute ? cFXProgramDefine::GetDSPCode(IFX_MUTE_PROG)
                              : cFXProgramDefine::GetDSPCode(mActiveProgramTypeIndex);
        if (code == 5)
            mDriver->InvalidateSubTsMode();
        if (code >= cNumberOfCodeImages)
        {
            KV_ERR("mFXNum %d Code = %d out of range)", int(mFXNum), int(code));
            code = 0;
        }
        mDriver->LoadDSPCode(GetDSPCodeImage(UBYTE(code)), mDriver->GetCodeStart(), cCodeWords);
    }
    if (runsMute)
        configuration = cFXProgramDefine::GetDSPConfig(IFX_MUTE_PROG);
    RunDSPConfiguration(UBYTE(configuration));
    ProcessPendingParameters(false);
    mDriver->UnMuteDSPFXReturn();
    mDriver->EndDSPFXCodeUpdate(mFXNum);
    ReleaseScrubbingAccess(mFXNum);
    mIFXProgramState = PROGRAM_IDLE;
}

void cFXManagerNetObject::RunDSPConfiguration(UBYTE configuration)
{
    ConfigurePEQsForDSPConfig(configuration);
    switch (configuration)
    {
    case 0:
        mDriver->NullConstIni();
        break;
    case 1:
        mDriver->BypassConstIni();
        break;
    case 2:
        mDriver->RevConstIni();
        break;
    case 3:
        mDriver->StdDelayConstIni();
        break;
    case 5:
        mDriver->StdDelaySubTsConstIni();
        break;
    case 18:
        mDriver->StereoDelayConstIni();
        break;
    case 30:
        mDriver->StereoBeatDelayConstIni();
        break;
    case 14:
        mDriver->SDRAMTestConstIni();
        break;
    case 15:
        mDriver->SDRAMTestV2ConstIni();
        break;
    case 16:
        mDriver->SDRAMTestV3ConstIni();
        break;
    case 17:
        mDriver->SDRAMTestV4ConstIni();
        break;
    case 28:
        mDriver->TapeDelayConstIni();
        break;
    case 29:
        mDriver->BBDelayConstIni();
        break;
    case 31:
        mDriver->EchoConstIni();
        break;
    case 22:
        mDriver->DynEQ4ConstIni();
        break;
    case 23:
    case 24:
        mDriver->MultiBCompConstIni();
        break;
    case 12:
    case 13:
        mDriver->PitchShiftConstIni();
        break;
    case 19:
        mDriver->DeesserConstIni();
        break;
    case 4:
        mDriver->StdModConstIni();
        break;
    case 6:
        mDriver->StdTremConstIni();
        break;
    case 10:
        mDriver->PhaserModConstIni();
        break;
    case 32:
        mDriver->DimensionConstIni();
        break;
    case 7:
        mDriver->SubHarmonicSynthConstIni();
        break;
    case 11:
        mDriver->SpkrMatrixConstIni();
        break;
    case 21:
        mDriver->TransientDesignerConstIni();
        break;
    case 8:
        mDriver->GatedVerbConstIni();
        break;
    case 9:
        mDriver->GatedResonatorConstIni();
        break;
    case 20:
        mDriver->RotarySpeakerConstIni();
        break;
    case 25:
        mDriver->OverdriveConstIni();
        break;
    default:
        // A family without its configuration routine yet writes nothing here.
        break;
    }
}

// ---------------------------------------------------------------------------
// Parameters: dispatch.

UWORD cFXManagerNetObject::GetParameterValue(eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    const UBYTE index = cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
    const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, index);
    return entry.IsFixed() ? entry.FixedWord() : mParameterSnapshot[index];
}

void cFXManagerNetObject::ClearParameterChanged(eIFXDSPParamType type, eIFXDSPParamSubType subType)
{
    mParameterPendingChange[cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType)] = false;
}

eIFXDSPParamSubType cFXManagerNetObject::GetParameterSubType(eIFXDSPParamType type)
{
    for (UWORD i = 0; i < cNumberOfFXParameters; ++i)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, i);
        if (entry.mType == type)
            return entry.mSubType;
    }
    KV_ERR("SubType not found");
    return IFX_SUBTYPE_NOT_FOUND_SPARAM;
}

void cFXManagerNetObject::ProcessFXParameter(UBYTE index)
{
    if (index >= cNumberOfFXParameters)
        return;
    const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(mActiveProgramTypeIndex, index);
    const UWORD value = entry.IsFixed() ? entry.FixedWord() : mParameterSnapshot[index];
    if (ProcessReturnEQParameter(entry, value))
    {
        mParameterPendingChange[index] = false;
        return;
    }
    if (!DispatchToFamily(entry))
    {
        KV_ERR("FX %d, mActiveProgramTypeIndex %d not handled", int(mFXNum), int(mActiveProgramTypeIndex));
        mParameterPendingChange[index] = false;
        return;
    }
    switch (mIFXProgramState)
    {
    case PROGRAM_PARAMETER_LOADING:
        return;
    case PROGRAM_IDLE:
    case PROGRAM_LOADING:
        if (mParameterPendingChange[index])
        {
            mParameterPendingChange[index] = false;
            KV_ERR("mParameterPendingChange not invalidated, %s, Index: %d  Type: %d, SubType: %d",
                   mIFXProgramState == PROGRAM_IDLE ? "PROGRAM_IDLE" : "PROGRAM_LOADING", int(index), int(entry.mType),
                   int(entry.mSubType));
        }
        return;
    }
    KV_ERR("Unhandled State: %d", int(mIFXProgramState));
}

bool cFXManagerNetObject::ProcessReturnEQParameter(const sIFXCCParameter& parameter, UWORD value)
{
    const bool isProgram6 = mActiveProgramTypeIndex == IFX_TWO_TAP_DELAY_PROG;
    const bool isProgram20 = mActiveProgramTypeIndex == IFX_STEREO_DELAY_PROG;
    // Slopes are steps of -1 dB, the bell of the sub-harmonic input +1 dB.
    const UWORD slope = GainToUWORD(GAIN(-256 * cFXManagerDriver::ParameterStep(value)));
    switch (parameter.mType)
    {
    case IFX_NULL_PARAM:
    case IFX_TEST_PARAM:
        break;
    case IFX_REV_HF_DECAY_PARAM:
    case IFX_PHASER_LPF_FREQ_PARAM:
        SetPEQFreq(2, value);
        break;
    case IFX_REV_HF_CUT_PARAM:
        SetPEQFreq(3, value);
        break;
    case IFX_REV_LF_CUT_PARAM:
        // Below 20 Hz the cut is off: band 4 becomes a flat bell.
        if (value < 0x29CB)
        {
            SetPEQGain(4, GAIN_WORD_0DB);
            SetPEQType(4, eFXBiquadBell);
        }
        else
        {
            SetPEQFreq(4, value);
            SetPEQType(4, eFXBiquadButterworthHPF);
        }
        break;
    case IFX_REV_LF_XOVER_PARAM:
    case IFX_GV_LF_CUT_PARAM:
        SetPEQFreq(0, value);
        break;
    case IFX_REV_HF_SLOPE_PARAM:
        SetPEQGain(2, slope);
        break;
    case IFX_REV_COLOUR_FREQ_PARAM:
    case IFX_GV_HF_CUT_PARAM:
    case IFX_PHASER_HPF_FREQ_PARAM:
        SetPEQFreq(1, value);
        break;
    case IFX_DLY_INPUT_ALIAS_PARAM:
        SetPEQFreq(mActiveProgramTypeIndex == IFX_TWO_TAP_DELAY_SUB_TS_PROG ? 2 : 0, value);
        break;
    case IFX_DLY_IN_HPF_PARAM:
        SetPEQFreq(isProgram6 ? 1 : 0, value);
        break;
    case IFX_DLY_IN_LPF_PARAM:
        SetPEQFreq(isProgram6 ? 2 : 1, value);
        break;
    case IFX_DLY_DAMP_FREQ_PARAM:
        SetPEQFreq(isProgram20 ? 2 : 3, value);
        break;
    case IFX_DLY_DAMP_SLOPE_PARAM:
        SetPEQGain(isProgram20 ? 2 : 3, slope);
        break;
    case IFX_SUB_HARM_IP_BELL_GAIN_PARAM:
        SetPEQGain(0, GainToUWORD(GAIN(256 * cFXManagerDriver::ParameterStep(value))));
        break;
    case IFX_SUB_HARM_HARMONIC_FREQ_PARAM:
        SetPEQFreq(6, value);
        break;
    default:
        return false;
    }
    return true;
}

bool cFXManagerNetObject::DispatchToFamily(const sIFXCCParameter& parameter)
{
    switch (mActiveProgramTypeIndex)
    {
    case IFX_EMPTY_RACK_PROG:
    case IFX_BYPASS_PROG:
    case IFX_FX_V3_RACK_PROG:
    case IFX_SDRAM_TEST_PROG:
    case IFX_SDRAM_TEST_V2_PROG:
    case IFX_SDRAM_TEST_V3_PROG:
    case IFX_SDRAM_TEST_V4_PROG:
        // Programs without parameters: their words are dropped.
        mParameterPendingChange[cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, parameter.mType,
                                                                    parameter.mSubType)] = false;
        return true;
    case IFX_CLASSIC_REVERB_PROG:
    case IFX_HALL_REVERB_PROG:
    case IFX_EMT_REVERB_PROG:
    case IFX_ROOM_REVERB_PROG:
        ProcessRevParameters(parameter);
        return true;
    case IFX_TWO_TAP_DELAY_PROG:
        ProcessStdDelayParameters(parameter);
        return true;
    case IFX_FLANGER_PROG:
    case IFX_CHORUS_PROG:
    case IFX_DOUBLER_PROG:
    case IFX_TREMOLO_PROG:
    case IFX_SYMPH_CHORUS_PROG:
    case IFX_PHASER_PROG:
        ProcessStdModParameters(parameter);
        return true;
    case IFX_TWO_TAP_DELAY_SUB_TS_PROG:
        ProcessStdDelaySubTsParameters(parameter);
        return true;
    case IFX_SUB_HARMONIC_SYNTH_PROG:
        ProcessSubHarmonicSynthParameters(parameter);
        return true;
    case IFX_GATED_VERB_PROG:
    case IFX_GATED_RES_PROG:
        ProcessGatedVerbParameters(parameter);
        return true;
    case IFX_SPKR_MATRIX_PROG:
        ProcessSpkrMatrixParameters(parameter);
        return true;
    case IFX_STEREO_DELAY_PROG:
        ProcessStereoDelayParameters(parameter);
        return true;
    case IFX_DEESSER_PROG:
        ProcessDeesserParameters(parameter);
        return true;
    case IFX_VOCAL_SHIFT_PROG:
    case IFX_PITCH_DOUBLER_PROG:
        ProcessPitchShiftParameters(parameter);
        return true;
    case IFX_ROTATOR_PROG:
        ProcessRotarySpeakerParameters(parameter);
        return true;
    case IFX_DYN_EQ4_PROG:
        ProcessDynamicEQ4Parameters(parameter);
        return true;
    case IFX_MULTI_B_COMP_FOUR_PROG:
        ProcessMultiBCompFourParameters(parameter);
        return true;
    case IFX_MULTI_B_COMP_THREE_PROG:
        ProcessMultiBCompThreeParameters(parameter);
        return true;
    case IFX_TRANSIENT_DESIGNER_PROG:
        ProcessTransientDesignerParameters(parameter);
        return true;
    case IFX_BUCKET_BRIGADE_PROG:
        ProcessBBDelayParameters(parameter);
        return true;
    case IFX_STEREO_BEAT_DELAY_PROG:
        ProcessStereoBeatDelayParameters(parameter);
        return true;
    case IFX_ECHO_PROG:
        ProcessEchoParameters(parameter);
        return true;
    case IFX_TAPE_DELAY_PROG:
        ProcessTapeDelayParameters(parameter);
        return true;
    case IFX_DIMENSION_CHORUS_PROG:
        ProcessDimensionParameters(parameter);
        return true;
    case IFX_OVERDRIVE_PROG:
        ProcessOverdriveParameters(parameter);
        return true;
    default:
        // Distortion and channel model (and unknown types) have no routine.
        return false;
    }
}

// The effect families' parameter routines live beside their DSP words, one
// file per family (cFXManagerDriverReverb.cpp, cFXManagerDriverDelay.cpp and
// so on). The words of a program without a routine (distortion, channel
// model) are traced and dropped by ProcessFXParameter.

// ---------------------------------------------------------------------------
// Parameters: ranging.

int cFXManagerNetObject::FindStoredIndex(UWORD type, int subType) const
{
    const eIFXDSPProgType program = GetStoredProgramType();
    for (UWORD i = 0; i < cNumberOfFXParameters; ++i)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, i);
        if (entry.mType == type && (subType < 0 || entry.mSubType == subType))
            return i;
    }
    return -1;
}

void cFXManagerNetObject::StoreAndAnnounce(int index, UWORD word)
{
    mParameterValues[index] = word;
    mParameterChanged[index] = true;
    InformOtherObjectsOfNewFXParameterSetting(UBYTE(index));
}

UWORD cFXManagerNetObject::LimitedWord(UBYTE index, UWORD word) const
{
    // An empty slot has no range: its word is kept (and reported) as it came.
    const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(GetStoredProgramType(), index);
    if (entry.IsEmpty())
        return word;
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(entry.mType);
    return cFXProgramDefine::RangeLimitValue(word, range.mMin, range.mMax);
}

bool cFXManagerNetObject::ForceParameterIntoRange(UBYTE index)
{
    if (index >= cNumberOfFXParameters)
        return false;
    const eIFXDSPProgType program = GetStoredProgramType();
    const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, index);
    const UWORD old = mParameterValues[index];
    mParameterValues[index] = LimitedWord(index, old);
    bool changed = mParameterValues[index] != old;
    switch (program)
    {
    case IFX_GATED_VERB_PROG:
        if (entry.mType == IFX_GV_ATTACK_PARAM || entry.mType == IFX_GV_HOLD_PARAM ||
            entry.mType == IFX_GV_RELEASE_PARAM)
            changed = ForceGatedVerbTimes(index, UWORD(entry.mType)) || changed;
        break;
    case IFX_MULTI_B_COMP_FOUR_PROG:
    case IFX_MULTI_B_COMP_THREE_PROG:
        if (entry.mType == IFX_MULTI_B_COMP_FREQ_0_PARAM || entry.mType == IFX_MULTI_B_COMP_FREQ_1_PARAM ||
            entry.mType == IFX_MULTI_B_COMP_FREQ_2_PARAM)
            changed = ForceCrossovers(index, UWORD(entry.mType)) || changed;
        break;
    case IFX_BUCKET_BRIGADE_PROG:
        changed = ForceTempoNotes(index, entry, IFX_BBD_DELAY_PARAM, IFX_BBD_NOTE_PARAM, IFX_BBD_BPM_MODE_PARAM,
                                  IFX_BB_DELAY_LEFT_SPARAM, IFX_BB_DELAY_RIGHT_SPARAM) ||
                  changed;
        break;
    case IFX_STEREO_BEAT_DELAY_PROG:
        changed = ForceTempoNotes(index, entry, IFX_BEAT_DLY_DELAY_PARAM, IFX_BEAT_DLY_NOTE_PARAM,
                                  IFX_BEAT_DLY_BPM_MODE_PARAM, IFX_DELAY_LEFT_SPARAM, IFX_DELAY_RIGHT_SPARAM) ||
                  changed;
        break;
    default:
        break;
    }
    return changed;
}

bool cFXManagerNetObject::ForceGatedVerbTimes(UBYTE index, UWORD type)
{
    const int attack = FindStoredIndex(IFX_GV_ATTACK_PARAM);
    const int hold = FindStoredIndex(IFX_GV_HOLD_PARAM);
    const int release = FindStoredIndex(IFX_GV_RELEASE_PARAM);
    if (attack < 0 || hold < 0 || release < 0)
        return false;
    const int step = cFXManagerDriver::ParameterStep(mParameterValues[index]);
    const int total = cFXManagerDriver::ParameterStep(mParameterValues[attack]) +
                      cFXManagerDriver::ParameterStep(mParameterValues[hold]) +
                      cFXManagerDriver::ParameterStep(mParameterValues[release]);
    const int excess = total - FXManagerDetail::cGatedVerbTotalSteps;
    if (excess <= 0)
        return false;
    if (excess <= step)
    {
        mParameterValues[index] = FXManagerDetail::StepWord(step - excess);
        return true;
    }
    mParameterValues[index] = FXManagerDetail::cStepZero;
    KV_ERR("%s exceeding Gated Verb Total", cFXProgramDefine::GetParameterType(eIFXDSPParamType(type)).mName);
    KV_ERR("(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated",
           cFXManagerDriver::ParameterStep(mParameterValues[attack]),
           cFXManagerDriver::ParameterStep(mParameterValues[hold]),
           cFXManagerDriver::ParameterStep(mParameterValues[release]));
    return true;
}

namespace FXManagerDetail
{
// The word of a crossover frequency within its type's range.
UWORD CrossoverWord(double hz, UWORD type)
{
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(eIFXDSPParamType(type));
    if (hz >= UWORDToFreq(range.mMax))
        return range.mMax;
    if (hz <= UWORDToFreq(range.mMin))
        return range.mMin;
    return FreqToUWORD(hz);
}

double CrossoverMinimum(UWORD type)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(eIFXDSPParamType(type)).mMin);
}

double CrossoverMaximum(UWORD type)
{
    return UWORDToFreq(cFXProgramDefine::GetParameterType(eIFXDSPParamType(type)).mMax);
}
}

bool cFXManagerNetObject::ForceCrossovers(UBYTE index, UWORD type)
{
    const int x[3] = {FindStoredIndex(IFX_MULTI_B_COMP_FREQ_0_PARAM), FindStoredIndex(IFX_MULTI_B_COMP_FREQ_1_PARAM),
                      FindStoredIndex(IFX_MULTI_B_COMP_FREQ_2_PARAM)};
    double f[3] = {};
    for (int k = 0; k < 3; ++k)
        if (x[k] >= 0)
            f[k] = UWORDToFreq(mParameterValues[x[k]]);
    // A neighbour is stored and announced only when its word changes.
    auto moveNeighbour = [&](int k, double hz) {
        const UWORD word = FXManagerDetail::CrossoverWord(hz, UWORD(IFX_MULTI_B_COMP_FREQ_0_PARAM + k));
        if (word != mParameterValues[x[k]])
            StoreAndAnnounce(x[k], word);
    };
    const int edited = type - IFX_MULTI_B_COMP_FREQ_0_PARAM;
    const double own = f[edited];
    double target = own;
    if (edited == 0 && x[1] >= 0 && f[1] < FXManagerDetail::cCrossoverRatioUp * f[0])
    {
        double w1 = std::min(FXManagerDetail::cCrossoverRatioUp * f[0],
                             FXManagerDetail::CrossoverMaximum(IFX_MULTI_B_COMP_FREQ_1_PARAM));
        if (x[2] >= 0 && f[2] < FXManagerDetail::cCrossoverRatioUp * w1)
        {
            const double w2 = std::min(FXManagerDetail::cCrossoverRatioUp * w1,
                                       FXManagerDetail::CrossoverMaximum(IFX_MULTI_B_COMP_FREQ_2_PARAM));
            w1 = std::min(FXManagerDetail::cCrossoverRatioDown * w2, w1);
            if (w2 != f[2])
                moveNeighbour(2, w2);
        }
        if (w1 != f[1])
            moveNeighbour(1, w1);
        target = std::min(FXManagerDetail::cCrossoverRatioDown * w1, f[0]);
    }
    else if (edited == 1)
    {
        if (x[0] >= 0 && f[0] > FXManagerDetail::cCrossoverRatioDown * f[1])
        {
            const double w0 = std::max(FXManagerDetail::cCrossoverRatioDown * f[1],
                                       FXManagerDetail::CrossoverMinimum(IFX_MULTI_B_COMP_FREQ_0_PARAM));
            if (w0 != f[0])
                moveNeighbour(0, w0);
            target = std::max(FXManagerDetail::cCrossoverRatioUp * w0, f[1]);
        }
        else if (x[2] >= 0 && f[2] < FXManagerDetail::cCrossoverRatioUp * f[1])
        {
            const double w2 = std::min(FXManagerDetail::cCrossoverRatioUp * f[1],
                                       FXManagerDetail::CrossoverMaximum(IFX_MULTI_B_COMP_FREQ_2_PARAM));
            if (w2 != f[2])
                moveNeighbour(2, w2);
            target = std::min(FXManagerDetail::cCrossoverRatioDown * w2, f[1]);
        }
    }
    else if (edited == 2 && x[1] >= 0 && f[1] > FXManagerDetail::cCrossoverRatioDown * f[2])
    {
        double w1 = std::max(FXManagerDetail::cCrossoverRatioDown * f[2],
                             FXManagerDetail::CrossoverMinimum(IFX_MULTI_B_COMP_FREQ_1_PARAM));
        if (x[0] >= 0 && f[0] > FXManagerDetail::cCrossoverRatioDown * w1)
        {
            const double w0 = std::max(FXManagerDetail::cCrossoverRatioDown * w1,
                                       FXManagerDetail::CrossoverMinimum(IFX_MULTI_B_COMP_FREQ_0_PARAM));
            w1 = std::max(FXManagerDetail::cCrossoverRatioUp * w0, w1);
            if (w0 != f[0])
                moveNeighbour(0, w0);
        }
        if (w1 != f[1])
            moveNeighbour(1, w1);
        target = std::max(FXManagerDetail::cCrossoverRatioUp * w1, f[2]);
    }
    // The edited crossover last; its word moves only when its frequency does.
    if (target == own)
        return false;
    const UWORD word = FXManagerDetail::CrossoverWord(target, type);
    if (word == mParameterValues[index])
        return false;
    mParameterValues[index] = word;
    return true;
}

bool cFXManagerNetObject::ForceTempoNotes(UBYTE index, const sIFXCCParameter& entry, UWORD delayType, UWORD noteType,
                                          UWORD modeType, UWORD leftSubType, UWORD rightSubType)
{
    const int leftDelay = FindStoredIndex(delayType, leftSubType);
    const int notes[2] = {FindStoredIndex(noteType, leftSubType), FindStoredIndex(noteType, rightSubType)};
    if (entry.mType == delayType && entry.mSubType == leftSubType)
    {
        const int longest = FXManagerDetail::MaximumNoteForDelay(mParameterValues[index]);
        for (int note : notes)
            if (note >= 0 && cFXManagerDriver::ParameterStep(mParameterValues[note]) > longest)
                StoreAndAnnounce(note, FXManagerDetail::StepWord(longest));
        return false;
    }
    if (entry.mType == modeType)
    {
        // Milliseconds mode: both notes return to quarter notes.
        if (cFXManagerDriver::ParameterStep(mParameterValues[index]) == 0)
            for (int note : notes)
                if (note >= 0 && mParameterValues[note] != FXManagerDetail::StepWord(FXManagerDetail::cQuarterNoteStep))
                    StoreAndAnnounce(note, FXManagerDetail::StepWord(FXManagerDetail::cQuarterNoteStep));
        return false;
    }
    if (entry.mType == noteType && leftDelay >= 0)
    {
        const int longest = FXManagerDetail::MaximumNoteForDelay(mParameterValues[leftDelay]);
        if (cFXManagerDriver::ParameterStep(mParameterValues[index]) > longest)
        {
            mParameterValues[index] = FXManagerDetail::StepWord(longest);
            return true;
        }
    }
    return false;
}

void cFXManagerNetObject::InformOtherObjectsOfNewFXParameterSetting(UBYTE index)
{
    if (index >= cNumberOfFXParameters)
        return;
    mOutMessage.SetLength(cRangeLength);
    cKVNetWriter writer(mOutMessage);
    WriteRange(index, writer);
    InformFromOutMessage(UWORD(P_RANGE + index), KVNet::cNoConnection, KVNet::cNoHandle);
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, mParameterValues[index]);
    InformFromOutMessage(UWORD(P_PARAMETER + index), KVNet::cNoConnection, KVNet::cNoHandle);
}

UWORD cFXManagerNetObject::ReadGlobalTapTempoMs() const
{
    return mTapTempo ? mTapTempo->GetGlobalMs() : mGlobalTapTempoMs;
}

void cFXManagerNetObject::UpdateFXGlobalTapTempo()
{
    const UWORD globalMs = ReadGlobalTapTempoMs();
    const bool changed = globalMs != mGlobalTapTempoMs;
    mGlobalTapTempoMs = globalMs;
    const eIFXDSPProgType program = mActiveProgramTypeIndex;
    if (!cFXTapUtility::HasGlobalLockParameter(program))
        return;
    const UBYTE lock = cFXProgramDefine::GetParameterIndex(program, IFX_LOCK_GLOBAL_PARAM, IFX_NO_SPARAM);
    const UWORD lockWord = mParameterValues[lock];
    if (lockWord >= FXManagerDetail::cSwitchOffLow && lockWord <= FXManagerDetail::cSwitchOffHigh)
        return;
    if (!changed && !mParameterChanged[lock])
        return;
    const UWORD minimum = cFXTapUtility::GetGlobalMsParameterMin(program);
    const UWORD maximum = cFXTapUtility::GetGlobalMsParameterMax(program);
    const UWORD ms = cFXProgramDefine::RangeLimitValue(mGlobalTapTempoMs, minimum, maximum);
    const UBYTE sides[2] = {cFXTapUtility::GetGlobalMsLeftParameterIndex(program),
                            cFXTapUtility::GetGlobalMsRightParameterIndex(program)};
    for (int side = 0; side < 2; ++side)
    {
        const UBYTE index = sides[side];
        if (ms == mParameterValues[index])
            continue;
        mParameterValues[index] = ms;
        mParameterChanged[index] = true;
        // The left delay also limits both tempo notes.
        if (side == 0)
            ForceParameterIntoRange(index);
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mParameterValues[index]);
        InformFromOutMessage(UWORD(P_PARAMETER + index), KVNet::cNoConnection, KVNet::cNoHandle);
    }
}

// ---------------------------------------------------------------------------
// Messages.

void cFXManagerNetObject::CreateAssignments()
{
    for (UBYTE output = 0; output < 2; ++output)
        CreateAssignmentsUtility(FXManagerDetail::cMonitorManagerName, UWORD(cMonitorManager::cSourceMethod + output),
                                 GetName(), UWORD(P_MONITOR_SOURCE + output), true, 0, FXManagerDetail::cSyncNow);
}

void cFXManagerNetObject::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        Recall(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFiltered)
            Recall(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfParameters)
        HandleParameterMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cFXManagerNetObject::Recall(const cKVNetMessage& message)
{
    // Scene recalls come from this unit's own scene manager; one from a
    // connection is let through, as the transport allows, and kept on record.
    if (message.mConnectionId != KVNet::cLocalConnection)
        KV_TRACE("%s: scene recall (method %d) from connection %d", GetName(), int(message.mMethod),
                 int(message.mConnectionId));
    SetStatus(message, KVNet::cNoConnection, KVNet::cNoHandle);
}

void cFXManagerNetObject::HandleParameterMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_NAME)
        HandleName(message);
    else if (method >= P_PARAMETER && method < P_PARAMETER + cNumberOfFXParameters)
        HandleParameterWord(message, UBYTE(method - P_PARAMETER));
    else if (method == P_WET_DRY)
        SetWetDry(message);
    else if (method == P_WET_GAIN)
        SetWetGain(message);
    else if (method == P_DRY_GAIN)
        SetDryGain(message);
    else if (method == P_MONITOR_SOURCE || method == P_MONITOR_SOURCE + 1)
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(method - P_MONITOR_SOURCE));
    else if (method == P_STATUS)
        SetStatus(message, message.mConnectionId, message.mSource);
    else
    {
        // The program type, the ranges and the rest are the engine's to set.
        TraceNotAccepted(message);
        InformOtherObjects(message);
    }
}

void cFXManagerNetObject::TraceNotAccepted(const cKVNetMessage& message)
{
    KV_ERR("FXManager control parameters setting - NYI");
    KV_ERR("Method 0x%X, Length 0x%X", unsigned(message.mMethod), unsigned(message.mLength));
}

void cFXManagerNetObject::HandleName(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, GetName()))
        return;
    const int length = std::min(int(message.mLength), cNameLength - 1);
    const char* text = reinterpret_cast<const char*>(message.Data());
    std::memset(mName, 0, cNameLength);
    std::strncpy(mName, text, size_t(length));
    mChangedSinceStore = true;
    InformOtherObjects(message);
}

void cFXManagerNetObject::HandleParameterWord(cKVNetMessage& message, UBYTE index)
{
    if (!RequirePayload(message, 2, GetName()))
        return;
    const UWORD word = message.GetDataBufferUWORD(0);
    if (word != mParameterValues[index])
    {
        mParameterValues[index] = word;
        mParameterChanged[index] = true;
    }
    mChangedSinceStore = true;
    if (ForceParameterIntoRange(index))
    {
        // The corrected word goes back to its sender as well.
        message.SetDataBufferUWORD(0, mParameterValues[index]);
        message.mConnectionId = KVNet::cNoConnection;
    }
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetWetDry(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, GetName()))
        return;
    const UWORD position = message.GetDataBufferUWORD(0);
    // The position indexes the 45 steps of the wet/dry law.
    if (position > cMaximumWetDryPosition)
    {
        KV_ERR("%s: wet/dry position %d beyond %d - refused", GetName(), int(position), int(cMaximumWetDryPosition));
        return;
    }
    *mWetDryPosition = position;
    mChangedSinceStore = true;
    ApplyWetDryGains();
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetWetGain(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, GetName()))
        return;
    *mWetGain = UWORDToGain(message.GetDataBufferUWORD(0));
    mChangedSinceStore = true;
    ApplyWetDryGains();
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetDryGain(cKVNetMessage& message)
{
    if (!RequirePayload(message, 2, GetName()))
        return;
    *mDryGain = UWORDToGain(message.GetDataBufferUWORD(0));
    mChangedSinceStore = true;
    ApplyWetDryGains();
    InformOtherObjects(message);
}

void cFXManagerNetObject::GetWetDryGains(SWORD& dry, SWORD& wet, UBYTE) const
{
    dry = *mDryGain;
    wet = *mWetGain;
}

void cFXManagerNetObject::RestoreWetDry()
{
    ApplyWetDryGains();
}

void cFXManagerNetObject::ApplyWetDryGains()
{
    mDriver->WetDry(*mDryGain, *mWetGain);
}

void cFXManagerNetObject::ExtractMonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE output)
{
    if (output > 1 || !RequirePayload(message, 1, GetName()))
        return;
    cKVNetReader in(message);
    const UBYTE point = in.Byte();
    const UBYTE fx = in.Remaining() > 0 ? in.Byte() : UBYTE(0);
    mMonitorSourcePoint[output] = point;
    mMonitorSourceFXNum[output] = FXManagerDetail::IsFXListenPoint(point) ? fx : UBYTE(0);
}

// ---------------------------------------------------------------------------
// Status.

void cFXManagerNetObject::CreateStatusMessage(cKVNetMessage& message) const
{
    message.SetLength(cStatusLength);
    cKVNetWriter writer(message);
    writer.Byte(*mStatusVersion);
    writer.Word(UWORD(*mStoredProgramType));
    writer.Bytes(reinterpret_cast<const UBYTE*>(mName), cNameLength);
    for (int i = 0; i < cNumberOfFXParameters / 2; ++i)
        writer.Word(mParameterValues[i]);
    writer.Word(*mWetDryPosition);
    for (int i = cNumberOfFXParameters / 2; i < cNumberOfFXParameters; ++i)
        writer.Word(mParameterValues[i]);
    writer.Word(GainToUWORD(*mWetGain));
    writer.Word(GainToUWORD(*mDryGain));
}

void cFXManagerNetObject::GetStatus(const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    CreateStatusMessage(mOutMessage);
    SyscallSendMessage(mOutMessage);
}

void cFXManagerNetObject::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTrackingChanges && !mChangedSinceStore)
        ReplyFail(request);
    else
        GetStatus(request);
}

void cFXManagerNetObject::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, GetName()))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceStore = false;
}

bool cFXManagerNetObject::IsStatusAcceptable(const cKVNetMessage& message) const
{
    if (!RequirePayload(message, 1, GetName()))
        return false;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    const UWORD length = StatusLengthOfVersion(version);
    if (length == 0)
    {
        KV_ERR("SetStatus unhandled version number: %d", int(version));
        return false;
    }
    if (!RequirePayload(message, length, GetName()))
        return false;
    if (version > 1)
    {
        cKVNetReader in(message);
        in.Skip(cStatusPositionOffset);
        const UWORD position = in.Word();
        if (position > cMaximumWetDryPosition)
        {
            KV_ERR("%s: status with wet/dry position %d beyond %d - refused", GetName(), int(position),
                   int(cMaximumWetDryPosition));
            return false;
        }
    }
    return true;
}

void cFXManagerNetObject::StoreRecalledWord(int index, UWORD word)
{
    // Recalled words are limited as received ones are: the families index
    // step tables with them.
    const UWORD limited = LimitedWord(UBYTE(index), word);
    if (mProgramChangePending || limited != mParameterValues[index])
    {
        mParameterValues[index] = limited;
        mParameterChanged[index] = true;
    }
}

void cFXManagerNetObject::ReadParameterWords(cKVNetReader& in, int first, int count)
{
    for (int i = 0; i < count; ++i)
        StoreRecalledWord(first + i, in.Word());
}

void cFXManagerNetObject::SetStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle)
{
    if (!IsStatusAcceptable(message))
        return;
    // The record's fields in order, each version adding to the one before.
    cKVNetReader in(message);
    const UBYTE recordVersion = in.Byte();
    UBYTE version = recordVersion;
    ULONG program = in.Word();
    if (program >= cNoActiveProgram)
    {
        program = IFX_EMPTY_RACK_PROG;
        version = 2;
    }
    if (program != *mStoredProgramType)
        mProgramChangePending = true;
    *mStoredProgramType = program;

    std::memset(mName, 0, cNameLength);
    char name[cNameLength];
    in.Bytes(reinterpret_cast<UBYTE*>(name), cNameLength);
    // The stored bytes need not end in a NUL: the name is what comes before
    // the first, at most one short of the field.
    std::memcpy(mName, name, strnlen(name, cNameLength - 1));

    const int half = cNumberOfFXParameters / 2;
    ReadParameterWords(in, 0, half);
    // A first-version record has no position: the middle of the law.
    *mWetDryPosition = recordVersion == 1 ? cDefaultWetDryPosition : in.Word();
    if (version >= 3)
        ReadParameterWords(in, half, half);
    else
    {
        const UWORD empty = cFXProgramDefine::GetParameterType(IFX_NULL_PARAM).mMin;
        for (int i = half; i < cNumberOfFXParameters; ++i)
            StoreRecalledWord(i, empty);
    }

    // A locked program takes the global tempo again on its next idle tick.
    const eIFXDSPProgType stored = GetStoredProgramType();
    if (cFXTapUtility::HasGlobalLockParameter(stored))
    {
        const UBYTE lock = cFXProgramDefine::GetParameterIndex(stored, IFX_LOCK_GLOBAL_PARAM, IFX_NO_SPARAM);
        if (mParameterValues[lock] < FXManagerDetail::cSwitchOffLow ||
            mParameterValues[lock] > FXManagerDetail::cSwitchOffHigh)
            mParameterChanged[lock] = true;
    }

    if (version == 4)
    {
        const UWORD wet = in.Word();
        *mWetGain = UWORDToGain(wet);
        *mDryGain = UWORDToGain(in.Word());
    }
    else
    {
        SWORD dry = 0;
        SWORD wet = 0;
        cFXManagerDriver::GetWetDryLawGains(*mWetDryPosition, dry, wet);
        *mDryGain = dry;
        *mWetGain = wet;
    }
    *mStatusVersion = cLatestStatusVersion;
    ApplyWetDryGains();
    InformStatus(message, connectionId, handle);
    mChangedSinceStore = true;
}

void cFXManagerNetObject::InformFromOutMessage(UWORD method, UWORD connectionId, UWORD handle)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = handle;
    mOutMessage.mMethod = method;
    InformOtherObjects(mOutMessage);
}

void cFXManagerNetObject::WriteRange(UBYTE index, cKVNetWriter& writer) const
{
    const sIFXDSPParameterType range = cFXProgramDefine::GetParameterType(GetStoredProgramType(), index);
    sRangeRecord{range.mMin, range.mMax, 0}.Write(writer);
}

void cFXManagerNetObject::InformStatus(const cKVNetMessage& message, UWORD connectionId, UWORD handle)
{
    cKVNetMessage copy(message);
    copy.mMethod = P_STATUS;
    copy.mConnectionId = connectionId;
    copy.mSource = handle;
    InformOtherObjects(copy);

    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(0, UWORD(*mStoredProgramType));
    InformFromOutMessage(P_PROGRAM_TYPE, connectionId, handle);
    mOutMessage.SetLength(cNameLength);
    cKVNetWriter(mOutMessage).Bytes(reinterpret_cast<const UBYTE*>(mName), cNameLength);
    InformFromOutMessage(P_NAME, connectionId, handle);
    for (UBYTE i = 0; i < cNumberOfFXParameters; ++i)
    {
        mOutMessage.SetLength(cRangeLength);
        cKVNetWriter writer(mOutMessage);
        WriteRange(i, writer);
        InformFromOutMessage(UWORD(P_RANGE + i), connectionId, handle);
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mParameterValues[i]);
        InformFromOutMessage(UWORD(P_PARAMETER + i), connectionId, handle);
    }
    const UWORD words[3] = {*mWetDryPosition, GainToUWORD(*mWetGain), GainToUWORD(*mDryGain)};
    for (int k = 0; k < 3; ++k)
    {
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, words[k]);
        InformFromOutMessage(UWORD(P_WET_DRY + k), connectionId, handle);
    }
}

void cFXManagerNetObject::AddressSyncAnswer(UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
}

void cFXManagerNetObject::SendRange(UWORD connectionId, UWORD handle, UWORD method, UBYTE index)
{
    AddressSyncAnswer(connectionId, handle, method);
    mOutMessage.SetLength(cRangeLength);
    cKVNetWriter writer(mOutMessage);
    WriteRange(index, writer);
    SyscallSendMessage(mOutMessage);
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_PARAMETER && sourceMethod < P_PARAMETER + cNumberOfFXParameters)
    {
        SendUWORD(connectionId, handle, destinationMethod, mParameterValues[sourceMethod - P_PARAMETER]);
        return;
    }
    if (sourceMethod >= P_RANGE && sourceMethod < P_RANGE + cNumberOfFXParameters)
    {
        SendRange(connectionId, handle, destinationMethod, UBYTE(sourceMethod - P_RANGE));
        return;
    }
    switch (sourceMethod)
    {
    case P_PROGRAM_TYPE:
        SendUWORD(connectionId, handle, destinationMethod, UWORD(*mStoredProgramType));
        return;
    case P_WET_DRY:
        SendUWORD(connectionId, handle, destinationMethod, *mWetDryPosition);
        return;
    case P_WET_GAIN:
        SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mWetGain));
        return;
    case P_DRY_GAIN:
        SendUWORD(connectionId, handle, destinationMethod, GainToUWORD(*mDryGain));
        return;
    case P_NAME:
    case P_STATUS:
        AddressSyncAnswer(connectionId, handle, destinationMethod);
        if (sourceMethod == P_NAME)
        {
            mOutMessage.SetLength(cNameLength);
            cKVNetWriter(mOutMessage).Bytes(reinterpret_cast<const UBYTE*>(mName), cNameLength);
        }
        else
            CreateStatusMessage(mOutMessage);
        SyscallSendMessage(mOutMessage);
        return;
    default:
        KV_ERR("IFX Method %X undefined at this level", unsigned(sourceMethod));
        return;
    }
}
