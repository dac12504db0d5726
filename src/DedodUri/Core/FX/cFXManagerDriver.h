#pragma once

// The DSP side of one FX unit: where its program, coefficients, ramped words,
// return mute and wet/dry gains lie in its FX core's X, Y and P memory, and
// the primitive writes that the program load, the return EQ and the effect
// families make there. Each FX core carries two units, an even and an odd
// one, whose maps differ. Runs on the message-pump thread only.

#include "DedodUri/Core/FX/iAudioCoreFXParts.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <cstdint>
#include <initializer_list>

class cDSPM5637x;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cFXManagerNetObject;
class cMonitorManager;
class cNonVolatileStorageManager;

// Step of the offset ramp a family spreads over several ticks.
enum eRampState : UBYTE
{
    RAMP_FIRST_STEP = 1,  // write the first half of the change
    RAMP_FIRST_WAIT = 2,  // wait one tick
    RAMP_SECOND_STEP = 3, // write the second half of the change
    RAMP_SECOND_WAIT = 4, // wait one tick
    RAMP_DONE = 5,        // end the ramp: ConditionalIdle or ConditionalUnmuteAndIdle
    RAMP_NONE = 6,        // no ramp possible (loading, or an error): write the change at once
};

// Program state of a unit's network object.
enum eIFXProgramState : UBYTE
{
    PROGRAM_IDLE = 0,
    PROGRAM_LOADING = 1,
    // A parameter change spread over several ticks is in progress.
    PROGRAM_PARAMETER_LOADING = 2,
};

// One preset return-EQ band: gain word, frequency word, Q word (Q x 256), type.
struct sPEQValues
{
    UWORD mGain;
    UWORD mFrequency;
    UWORD mQ;
    eFXBiquadType mType;
};

// ---------------------------------------------------------------------------
// What the driver and its unit's network object agree on.
//
// cFXManagerNetObject ("FX Manager %02d") derives from cFXManagerNetObjectBase
// and implements its program-state and wet/dry operations; the base keeps
// the unit's 12 return-EQ bands (their setters and the coefficient writes),
// so every family reaches them as members of the network object.
// The driver creates its network object through a factory; the default one,
// cFXManagerDriver::CreateFXManagerNetObject, is defined with
// cFXManagerNetObject. Tests hand the driver a stand-in factory.
// ---------------------------------------------------------------------------

class cFXManagerNetObjectBase : public cNetObject
{
public:
    static constexpr int cNumberOfPEQBands = 12;
    // X block through which a band's five words reach the DSP program: the
    // words go to +1 to +5, then the band's own address to +0 hands them over.
    static constexpr ULONG cBiquadStagingAddress = 0xB00;
    static constexpr double cPEQSampleRate = 48000.0;
    // Gains are computed within +-15 dB (1/256 dB).
    static constexpr SWORD cPEQGainLimit = 3840;
    // Band values at construction: 0 dB, 1 kHz, Q 2.41, bell.
    static constexpr UWORD cPEQStartGain = 0x8000;
    static constexpr UWORD cPEQStartFrequency = 0x8F63;
    static constexpr UWORD cPEQStartQ = 0x269;

    // Every band is set to its start values and written once.
    cFXManagerNetObjectBase(const char* name, UWORD numberOfParameters, cFXManagerDriver& driver);
    ~cFXManagerNetObjectBase() override = default;

    // Program state (the program-load state machine).
    virtual eIFXProgramState GetIFXProgramState() const = 0;
    // PROGRAM_IDLE becomes PROGRAM_PARAMETER_LOADING; other states stay.
    virtual void EnableParameterLoadingIfIdle() = 0;
    // PROGRAM_PARAMETER_LOADING becomes PROGRAM_IDLE (and the return is unmuted).
    virtual void ConditionalIdle() = 0;
    virtual void ConditionalUnmuteAndIdle() = 0;
    // Hands the stored dry and wet gains to cFXManagerDriver::WetDry.
    virtual void RestoreWetDry() = 0;
    // Scene safe: scene recalls (method 14) are then ignored.
    virtual void SetRecallFilter(bool filtered) = 0;

    // Return EQ. A band above 11 is traced and nothing changes.
    void SetPEQGain(UBYTE band, UWORD word);
    void SetPEQFreq(UBYTE band, UWORD word);
    void SetPEQQ(UBYTE band, UWORD word);
    void SetPEQType(UBYTE band, eFXBiquadType type);
    // Sets the four fields of band from table[band], refreshing after each.
    void ConfigureOnePEQ(const sPEQValues* table, UBYTE band);
    void ConfigureEightPEQs(const sPEQValues* table);
    // table holds 12 bands.
    void ConfigurePEQs(const sPEQValues* table);
    // What a program load of DSP configuration n sets: its eight-band preset,
    // the two bands of the gated programs (8 and 9), or nothing.
    void ConfigurePEQsForDSPConfig(UBYTE configuration);
    // Computes band n and hands it to the DSP through the staging block.
    void RefreshFXPEQBand(UBYTE band);

    // b0, b1, b2, -a1, -a2 of one band as c1 to c5, each divided by the
    // type's divisor; false (traced) for a type above 16.
    static bool CalculateFXPEQCoeffs(const eFXBiquadType& type, const double& gain, const double& frequency,
                                     const double& q, double& c1, double& c2, double& c3, double& c4, double& c5);
    // The eight-band preset of DSP configuration n, or null when it has none.
    static const sPEQValues* GetEightBandPreset(UBYTE configuration);

    // A band's stored fields; a band above 11 reads as band 11.
    UWORD GetPEQGain(UBYTE band) const { return PEQBand(band).mGain; }
    UWORD GetPEQFreq(UBYTE band) const { return PEQBand(band).mFrequency; }
    UWORD GetPEQQ(UBYTE band) const { return PEQBand(band).mQ; }
    eFXBiquadType GetPEQType(UBYTE band) const { return PEQBand(band).mType; }
    ULONG GetPEQTargetAddress(UBYTE band) const { return PEQBand(band).mTargetAddress; }

private:
    struct sFXPEQBand
    {
        UWORD mGain;
        UWORD mFrequency;
        UWORD mQ;
        eFXBiquadType mType;
        ULONG mTargetAddress;
    };
    const sFXPEQBand& PEQBand(UBYTE band) const
    {
        return mPEQBands[band < cNumberOfPEQBands ? band : cNumberOfPEQBands - 1];
    }
    // Stores one field of a band and refreshes it; a band above 11 is traced.
    template<typename tField>
    void SetPEQField(UBYTE band, const char* field, tField sFXPEQBand::*member, tField value);

    cDSPM5637x* mPEQDSP;
    sFXPEQBand mPEQBands[cNumberOfPEQBands];
    ULONG mBiquadStagingAddress = cBiquadStagingAddress;
};

// What the driver hands the factory of its network object.
struct sFXManagerNetObjectArgs
{
    const char* mName;
    cFXManagerDriver* mDriver;
    cDSPM5637x* mDSP;
    UBYTE mFXNum;
    cFXGlobalTapTempo* mTapTempo;
    cNonVolatileStorageManager* mStorage;
    cMonitorManager* mMonitorManager;
};
using tFXManagerNetObjectFactory = cFXManagerNetObjectBase* (*)(const sFXManagerNetObjectArgs& args);

// ---------------------------------------------------------------------------

class cFXManagerDriver : public cAudioDriver, public iAudioCoreFXManager
{
public:
    static constexpr int cNumberOfFXUnits = 16;
    static constexpr ULONG cCodeLength = 1024;
    // Shared by both units of a core: bit 0 while the even unit's program runs, bit 1 the odd unit's.
    static constexpr ULONG cCodeUpdateStatusAddress = 512;
    static constexpr ULONG cReturnOpenWord = 0x7FFFFF;
    static constexpr SWORD cGainOff = -32767;
    // Positions 0 to 44 of the wet/dry law.
    static constexpr int cNumberOfWetDryPositions = 45;

    // Builds the map of unit (0 to 15) on its core, bypasses wet/dry and
    // creates "FX Manager %02d" (unit + 1) through the factory.
    cFXManagerDriver(cDSPM5637x* dsp, UBYTE unit, cFXGlobalTapTempo* tempo, cNonVolatileStorageManager& storage,
                     cMonitorManager* monitor, tFXManagerNetObjectFactory factory = &CreateFXManagerNetObject);
    ~cFXManagerDriver() override;

    // The default factory: a cFXManagerNetObject (defined with it).
    static cFXManagerNetObjectBase* CreateFXManagerNetObject(const sFXManagerNetObjectArgs& args);

    // Bypassed, the unit is fully wet; unbypassed, the net object's stored gains apply.
    void BypassWetDry(bool bypass) override;
    // Gains in 1/256 dB; nothing is written while bypassed.
    void WetDry(SWORD dry, SWORD wet);
    // Dry gain law[position], wet gain law[44 - position]; a position above 44 is traced and refused.
    static bool GetWetDryLawGains(UWORD position, SWORD& dry, SWORD& wet);
    void SetRecallFilter(bool filtered);

    void LoadDSPCode(const ULONG* words, ULONG start, ULONG count);
    // X 512 read synchronously; 0 without a core.
    ULONG GetDSPFXCodeUpdateStatus();
    void SetDSPFXCodeUpdateStatus(ULONG status);
    // Stops unit's program (clears its bit of X 512) and points it at its external memory.
    void BeginDSPFXCodeUpdate(UBYTE unit);
    // Starts unit's program again (sets its bit).
    void EndDSPFXCodeUpdate(UBYTE unit);
    void MuteDSPFXReturn();
    void UnMuteDSPFXReturn();
    // Nothing in the system calls the two send-source operations.
    void SetSendAssignment(UBYTE first, UBYTE second);
    void SetSendUnassigned();
    eRampState NewOffsetRampState();
    void InvalidateSubTsMode();
    void CleanRampedMemory();

    cFXManagerNetObjectBase* GetNetObject() const { return mNetObject; }
    cDSPM5637x* GetDSP() const { return mDSP; }
    UBYTE GetFXNum() const { return mFXNum; }
    bool IsWetDryBypassed() const { return mWetDryBypassed; }
    bool IsOddUnit() const { return (mFXNum & 1) != 0; }
    // P address of the unit's 1024-word program: 2048 even, 3072 odd.
    ULONG GetCodeStart() const { return IsOddUnit() ? 3072 : 2048; }
    eRampState GetRampState() const { return mRampState; }
    ULONG GetYParamBlock() const { return mYParamBlock; }
    ULONG GetRampBlock() const { return mRampBlock; }
    ULONG GetXParamBlock() const { return mXParamBlock; }
    ULONG GetRampBlock2() const { return mRampBlock2; }
    ULONG GetReturnMuteWord() const { return mReturnMuteWord; }
    ULONG GetDryGainWord() const { return mDryGainWord; }
    ULONG GetWetGainWord() const { return mWetGainWord; }
    ULONG GetProgramInitWord() const { return mProgramInitWord; }
    ULONG GetYTableBlock() const { return mYTableBlock; }
    // Memory-area pointer n, 1 to 7; 0 for any other n.
    ULONG GetMemArea(int n) const;
    ULONG GetSDRAMStart() const { return mSDRAMStart; }
    ULONG GetSDRAMEnd() const { return mSDRAMEnd; }
    ULONG GetSDRAMStartWord() const { return mSDRAMStartWord; }
    // X words of the unit's two send sources.
    ULONG GetSendSourceWord(int n) const { return 513 + 2 * ULONG(mFXNum) + ULONG(n); }

    // Reverb parameter wait (milliseconds) and the sub-rate delay's divider.
    std::int64_t mParameterStateTime = 0;
    bool mSubTsSwitchPending = false;
    UBYTE mSubTsMode = 0xFF;

private:
    void WriteX(ULONG address, ULONG value);
    void WriteY(ULONG address, ULONG value);

    cDSPM5637x* mDSP;
    bool mWetDryBypassed = true;
    UBYTE mFXNum;
    int mRampBlockLength = 144;
    ULONG mYParamBlock = 0;
    ULONG mRampBlock = 0;
    ULONG mXParamBlock = 0;
    ULONG mRampBlock2 = 0;
    ULONG mReturnMuteWord = 0;
    ULONG mDryGainWord = 0;
    ULONG mWetGainWord = 0;
    ULONG mCodeUpdateStatusWord = cCodeUpdateStatusAddress;
    ULONG mProgramInitWord = 0;
    ULONG mYTableBlock = 0;
    ULONG mMemArea1 = 0;
    ULONG mMemArea2 = 0;
    ULONG mMemArea3 = 0;
    ULONG mMemArea4 = 0;
    ULONG mMemArea5 = 0;
    ULONG mMemArea6 = 0;
    ULONG mMemArea7 = 0;
    ULONG mSDRAMStart = 0;
    ULONG mSDRAMEnd = 0;
    ULONG mSDRAMStartWord = 0;
    eRampState mRampState = RAMP_FIRST_STEP;
    cFXManagerNetObjectBase* mNetObject = nullptr;

    // ---- two-tap delays, stereo delay and beat delay ----
public:
    // Program 6 ("TwoTapDelay") and program 10 ("TwoTapDelaySubTs"). A time
    // change made while the unit is idle cross-fades between the program's
    // two tap sets over the five ramp steps; during a program load both sets
    // are written at once.
    void StdDelayTime();
    void StdDelayRegen();
    void StdDelayOutputWidth();
    void StdDelayConstIni();
    void StdDelaySubTsTime();
    void StdDelaySubTsRegen();
    void StdDelaySubTsOutputWidth();
    void StdDelaySubTsConstIni();
    // Program 20 ("StereoDelay") and program 35 ("Delay", the beat delay),
    // which share one configuration and one word layout.
    void StereoDelayTime();
    void StereoDelayRegen();
    void StereoDelayOutputWidth();
    void StereoDelayConstIni();
    // Recomputes every word of program 35 (return EQ, width, regeneration, times).
    void StereoBeatDelayParamChanged();
    void StereoBeatDelayConstIni();

    // The delay width and regeneration tables, shared by every delay family.
    static constexpr int cNumberOfDelaySteps = 20;
    // The longest tap of the stereo delays: 2.7 s at 48 kHz.
    static constexpr ULONG cMaximumStereoDelaySamples = 129600;
    // The step of a step word: (word - 0x8000) / 16, truncated toward zero.
    static int ParameterStep(UWORD word);
    // Samples of a time word: trunc(UWORDToTime(word) x 1000 x 48) in double precision.
    static ULONG TimeWordSamples(UWORD word);
    // Coefficients of the width pair of a "Delay Width" step (1 to 20). A step
    // beyond a table takes its nearest end, with a trace (StepTableIndex).
    static void GetDelayWidthCoeffs(int step, SLONG& first, SLONG& second);
    // Gain (1/256 dB) of regeneration-table entry index (0 to 19), and the
    // coefficient of a "Delay Regen" step (1 to 20).
    static SWORD GetDelayRegenGain(int index);
    static SLONG GetDelayRegenCoeff(int step);

    // The two sides of a tempo delay (beat and bucket-brigade delays): with
    // "BPM/MS MODE" step 0 each side's milliseconds, otherwise each side's
    // note of the tempo of the left time; with the link on, right = left.
    struct sTapDelayWords
    {
        UWORD mMs;
        UWORD mNote;
    };
    static void GetTapDelayPair(UWORD bpmModeWord, UWORD linkWord, sTapDelayWords leftWords, sTapDelayWords rightWords,
                                ULONG& left, ULONG& right);

    // What a family routine reads and acknowledges of its unit's words
    // (null, 0 and nothing without an "FX Manager %02d").
    cFXManagerNetObject* GetFamilyNetObject() const;
    UWORD GetFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const;
    void ClearFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const;

private:
    // The Y words of one program's two tap sets and their cross-fade words.
    struct sDelayTapSets
    {
        ULONG mFirstLeft;
        ULONG mFirstRight;
        ULONG mSecondLeft;
        ULONG mSecondRight;
        ULONG mFadeLeft;
        ULONG mFadeRight;
    };
    // Programs 20 and 35: first set P+1 and P+4, second set P+2 and P+5, cross-fades R+0 and R+1.
    static constexpr sDelayTapSets cStereoDelayTapSets = {1, 4, 2, 5, 0, 1};
    // Writes ramp step s of a tap-set cross-fade; a side that is not to be
    // written keeps its words. True when the caller goes on to its copies and
    // flags (steps 2, 4, 5 and 6).
    bool WriteDelayTapSets(eRampState s, const sDelayTapSets& sets, ULONG left, ULONG right, bool writeLeft = true,
                           bool writeRight = true);
    // R+rampWord and the next word = the width pair of the step of widthWord;
    // R+rampWord = the regeneration coefficient of the step of regenWord.
    void WriteDelayWidth(ULONG rampWord, UWORD widthWord);
    void WriteDelayRegen(ULONG rampWord, UWORD regenWord);
    // Both flags off, then first when the mode's order holds, else second.
    void WriteDelayTapOrder(ULONG first, ULONG second, ULONG left, ULONG right, UWORD modeWord);
    // X[mProgramInitWord] = 0, XP+0 = the unit's parity, XP+1 = mRampBlock2,
    // then the given words from XP+2 on: the start of every delay configuration.
    void WriteDelayXParameters(std::initializer_list<ULONG> fromXP2);
    // The divider of the sub-rate delay for an offset in samples.
    static UBYTE SubTsDivider(ULONG offset);
    // Consecutive words from address on (skipped without a core).
    void WriteXWords(ULONG address, std::initializer_list<ULONG> words);
    void WriteYWords(ULONG address, std::initializer_list<ULONG> words);

    // ---- bucket-brigade delay, echo, tape delay; empty, bypass and memory-test programs ----
public:
    // Program 34 ("Bucket Brigade"), program 36 ("Echo") and program 38
    // ("Tape Delay"): each change of a parameter recomputes every word of the
    // program at once, without the tap-set cross-fade.
    void BBDelayParamChanged();
    void BBDelayConstIni();
    void EchoParamChanged();
    void EchoConstIni();
    void TapeDelayParamChanged();
    void TapeDelayConstIni();
    // Programs without effect parameters: "Empty Rack" and "FX V3 Rack",
    // "Bypass", and the four tests of the unit's external delay memory.
    void NullConstIni();
    void BypassConstIni();
    void SDRAMTestConstIni();
    void SDRAMTestV2ConstIni();
    void SDRAMTestV3ConstIni();
    void SDRAMTestV4ConstIni();

    // Coefficient of a bucket-brigade "Delay Regen" step (1 to 27): the delay
    // regeneration table, then 0 dB to +2.5 dB, which all give unity.
    static SLONG GetBBDelayRegenCoeff(int step);
    // Level word of an "Input Gain" or "Echo Volume" step (-15 to 15):
    // trunc(level x fullScale), the level in single precision.
    static ULONG GetEchoLevelWord(int step, float fullScale);
    // Smoothing coefficient of a tape "Ramp Speed" of that many milliseconds.
    static ULONG GetTapeRampCoeff(int ms);
    // Feedback coefficient of an echo "Intensity" step (1 to 32).
    static ULONG GetEchoIntensityCoeff(int step);
    // Delay of an echo head in samples: trunc(k x A + c) milliseconds, A the
    // "Repeat Rate" step less 100, as a 16-bit number, times 48.
    static ULONG GetEchoHeadSamples(int rate, int head);
    // Echo R+13 of a "Repeat Rate" step: trunc((0.5 - 0.003 A) x (2^23 - 1)).
    static ULONG GetEchoRateWord(int rate);

private:
    // Entry (step - first) of a step table of count entries whose steps begin
    // at first. A step beyond the table takes the nearest end, with a trace
    // naming the table.
    static int StepTableIndex(int step, int first, int count, const char* table);
    // Acknowledges every word of the unit's program except those of the given types.
    void ClearFamilyProgramParameters(eIFXDSPProgType program, std::initializer_list<eIFXDSPParamType> except) const;
    // Samples of one tap: trunc(ms x 48), or in tempo mode the note (step)
    // of the given tempo.
    static ULONG TapDelaySamples(bool tempoMode, UWORD bpm, UWORD msWord, UWORD noteWord);
    // True when samples fit the unit's delay memory (2.7 s); otherwise the
    // tap keeps its word, with a trace naming it.
    bool IsTapWithinDelayMemory(ULONG samples, const char* program, const char* tap) const;
    // The words every memory test starts with: the init word, XP+0 the
    // unit's parity, XP+1 = 0, XP+2 the region start, XP+3 unity, then
    // zeros to XP+(zerosTo).
    void WriteSDRAMTestHead(ULONG start, ULONG zerosTo);

    // ---- dynamic EQ and multiband compressors ----
public:
    // Program 28 ("Dynamic EQ 4"): four bands, each a band of the return EQ
    // (0 to 3) driven by a detector record of 21 Y words.
    void DynEQ4ConstIni();
    // Width, Frequency, Cut/Boost, Above/Below and Release of one band.
    void DynEQSetCutBoostAndEQ(eIFXDSPParamSubType band);
    void DynEQSetThreshold(eIFXDSPParamSubType band);
    // Band In of the four bands, Bypass and the output trim.
    void DynEQSetEQInBypassTrim();
    void DynEQSetSideChain();
    // "DynEQ4 Band 0" to "DynEQ4 Band 3" give 0 to 3; anything else band 0, with a trace.
    static UBYTE DynEQGetBand(eIFXDSPParamSubType subType);

    // Programs 29 ("MultiBC Four") and 30 ("MultiBCThree"): compressor bands
    // in the same records, crossovers on the 12 return-EQ bands.
    void MultiBCompConstIni();
    void MultiBCompSetThreshold(eIFXDSPParamSubType band);
    void MultiBCompSetRatio(eIFXDSPParamSubType band);
    // Make-up gain and Band In of one band.
    void MultiBCompSetGain(eIFXDSPParamSubType band);
    // The detector words of one band from its attack, release and the detector type.
    void MultiBCompSetAttackReleaseType(eIFXDSPParamSubType band);
    // The three-band program leaves record 2 alone.
    void MultiBCompSetSoftKnee(bool fourBands);
    void MultiBCompSetBypassed();
    void MultiBCompSetTrim();
    void MultiBCompSetSlope();
    // The crossover of "Freq 0", "Freq 1" (or "Freq 2") onto its return-EQ bands.
    void MultiBCompFourSetFrequency(eIFXDSPParamType type);
    void MultiBCompThreeSetFrequency(eIFXDSPParamType type);
    // "MultiBC Band 0" to "MultiBC Band 3" give 0 to 3; anything else band 0, with a trace.
    static UBYTE MultiBCompGetBand(eIFXDSPParamSubType subType);

    static constexpr ULONG cDynamicsBandRecordLength = 21;
    // Threshold word of a step k (dB, 18 is 0 dB): ln(10^((256k - 4608) / 5120)) / 16 as a 24-bit fraction.
    static SLONG GetDynamicsThresholdWord(int step);
    // Slope of a "Cut/Boost" step (0 to 48, 24 neutral) and Q word (1/256)
    // of a "Width" step (0 to 32); a step beyond its table takes the nearest end.
    static SLONG GetDynEQSlopeWord(int step);
    static UWORD GetDynEQQ(int step);
    // Ratio word of a "Ratio" step (0 to 52), nearest end beyond the table.
    static SLONG GetMultiBCompRatioWord(int step);
    // Coefficient of a half-dB step less offset (1/256 dB): trims and make-up gains.
    static ULONG GetDynamicsGainCoeff(int halfDBStep, int offset);
    // One-pole coefficient of a time word at 12000 updates a second, and the
    // per-sample recovery covering 40 dB in that time; both saturate at 0x7FFFFF.
    static ULONG ConvertTimeToExpCoeff(UWORD timeWord);
    static ULONG ConvertTimeToLinReleaseCoeff(UWORD timeWord);

    // The family's trace for a type it does not handle is followed by this:
    // the entry's change flag is cleared when the unit's program has it.
    void ClearUnhandledFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const;

private:
    ULONG DynamicsBandRecord(UBYTE band) const { return mYTableBlock + cDynamicsBandRecordLength * band; }
    // Band of a sub-type among four from first; anything else band 0, traced by routine.
    static UBYTE DynamicsBand(eIFXDSPParamSubType subType, eIFXDSPParamSubType first, const char* routine);
    // The four band records of a configuration: words as given, offset 18
    // the band's working area (mMemArea2 + 64 x band).
    void WriteDynamicsBandRecords(const ULONG (&words)[cDynamicsBandRecordLength]);
    // The crossover of type onto its four return-EQ bands; another type is traced.
    void SetMultiBCompFrequency(eIFXDSPParamType type, bool fourBands);

    // ---- modulation effects, phaser, dimension chorus ----
public:
    // Programs 7 "Flanger", 8 "Chorus", 9 "Doubler", 11 "Tremolo" and 12 (the
    // symphonic "Chorus"): a delay tap swept by an LFO around a pre-delay,
    // with an auto-pan. The rate, depth and pre-delay tables are chosen by the
    // parameter's sub-type. Every routine writes its words at once.
    void StdModLFOSpeed();
    // type: "ModLFOSelct" (34), or "PhasrLFOSel" (68) for the phaser.
    void StdModLFOSelector(eIFXDSPParamType type);
    void StdModManualLFO();
    void StdModLFOPhaseSplit();
    void StdModPan();
    void StdModMultiVoice();
    void StdModDelayPtrs();
    void StdModRegen();
    void StdModModeType();
    void StdModConstIni();
    void StdTremConstIni();
    // Program 16 "Phaser": two all-pass chains swept by the modulation LFO.
    void PhaserModFiltersAB();
    void PhaserDepthOffset();
    void PhaserDistortionGain();
    void PhaserModConstIni();
    // Program 39 "Dimension Chorus": fixed modes and a direct-signal switch.
    void DimensionModeChanged();
    void DimensionDirectSignalChanged();
    void DimensionConstIni();

    // The sine form of an LFO rate in Hz (the oscillator's turn per sample)
    // and the phase increment of the same rate.
    static SLONG GetModSineForm(float hz);
    static ULONG GetModLFOIncrement(float hz);
    // The family's step tables (steps 1 to 20). A step beyond a table takes
    // its nearest end, with a trace; a sub-type without a table is traced and
    // gives the program's fallback (0.05 Hz, 14 samples).
    static float GetModLFORate(eIFXDSPParamSubType subType, int step);
    static float GetModPanRate(int step);
    static ULONG GetModDepth(eIFXDSPParamSubType subType, int step);
    static ULONG GetDoublerPredelay(int step);
    static SLONG GetModRegenCoeff(int step);
    // R+10 of a "Manual LFO" word (0 to 256): (1 - v / 256)^2 of full scale.
    static ULONG GetManualLFOWord(UWORD word);
    // R+13 and R+14 of a "PhaserDepth" step and a "PhasrOffSet" step; a pair
    // beyond the program's range is pulled back. Full depth at offset 0
    // gives 0x7FFFFF: one more would read as -1.0 to the program.
    static void GetPhaserDepthOffsetWords(int depthStep, int offsetStep, ULONG& depthWord, SLONG& offsetWord);

private:
    // Word and sub-type of the first slot of a type in the unit's program,
    // acknowledged; mFound is false (word 0, nothing cleared) when the
    // program has no such slot or the unit has no "FX Manager %02d".
    struct sFamilySlotWord
    {
        bool mFound;
        eIFXDSPParamSubType mSubType;
        UWORD mWord;
    };
    sFamilySlotWord TakeFamilyParameter(eIFXDSPParamType type) const;
    // The X words every modulation configuration starts with, and the start
    // of its two oscillators in both memories.
    void WriteModulationXParameters();
    void WriteModulationOscillators();

    // ---- reverbs ----
public:
    // Programs 2 "Classic", 3 "Hall", 4 "EMT" and 5 "Room" (configuration 2).
    // A change of a reflection model's parameter on a running program mutes
    // the return, waits 160 ms (the unit's other changes wait with it),
    // writes the whole model and opens the return again; during a program
    // load the model is written at once. The other routines write at once.
    static constexpr std::int64_t cReverbUpdateWaitMs = 160;
    // A tap at or beyond this delay is silenced; a silenced group leader is parked at 8189.
    static constexpr ULONG cReverbTapLimit = 8190;
    static constexpr int cNumberOfReverbTaps = 28; // slots 7 to 34

    // True while a reflection model must not yet be written (starts the wait when idle).
    bool ParameterStateMachineIsWaiting();
    void Decay();
    void Levels();
    void EchoTimes();
    void Shape();
    void RefDetail();
    void DecayDiffusion();
    void SourceDiffusion();
    void RevModulation();
    void RevConstIni();
    void ReflectionModelPlate();
    void ReflectionModelHall();
    void ReflectionModelEMT();
    void ReflectionModelRoom();
    // Y[delayAddress] = delay and Y[gainAddress] = gain below the tap limit, else 0 to both.
    void SizeLimitedLoad(ULONG delayAddress, ULONG gainAddress, ULONG delay, SLONG gain);

    // What one reflection model writes: diffuser lengths, tap slots 7 to 34 and tank lengths.
    struct sReverbTap
    {
        bool mUsed;
        ULONG mDelay;
        SLONG mGain;
    };
    struct sReverbModelWords
    {
        ULONG mDiffusers[4];
        sReverbTap mTaps[cNumberOfReverbTaps];
        ULONG mTank[4];
        int mNumberOfLeaders; // slots 7, 19 and 29 lead; "EMT" has only the first two
    };
    // Size step 1 to 10 (nearest end beyond), pre-delay step in ms, "Decay Delay" step in ms.
    static sReverbModelWords GetPlateModelWords(int sizeStep, int predelayStep);
    static sReverbModelWords GetHallModelWords(int sizeStep, int predelayStep);
    static sReverbModelWords GetRoomModelWords(int sizeStep, int predelayStep);
    static sReverbModelWords GetEMTModelWords(int predelayStep, int decayDelayStep);
    // A fraction as the program takes it: trunc(x x 2^23) in single precision,
    // one step more negative; 0 stays 0.
    static SLONG GetReverbFraction(double x);
    // R+42 and R+43 of a "Mod Speed" and a "Mod Depth" step (1 to 20, nearest end beyond).
    static SLONG GetReverbSpeedWord(int step);
    static ULONG GetReverbDepthWord(int step);
    // The three gains (1/256 dB) of a "Shape" step (1 to 20, nearest end beyond).
    static void GetReverbShapeGains(int step, SWORD (&gains)[3]);

private:
    // Runs one model: waits while it must (nothing read or cleared), then
    // reads and acknowledges its two parameters (taking changes made during
    // the wait), and writes the words model(first, second) gives with the
    // unit's program held still.
    using tReverbModelOf = sReverbModelWords (*)(int first, int second);
    void RunReflectionModel(eIFXDSPParamType firstType, eIFXDSPParamSubType firstSubType, eIFXDSPParamType secondType,
                            eIFXDSPParamSubType secondSubType, tReverbModelOf model);
    // The step of a parameter, acknowledged.
    int TakeReverbStep(eIFXDSPParamType type, eIFXDSPParamSubType subType);

    // ---- pitch shifters, de-esser, overdrive ----
public:
    // Programs 25 "VocalShift" and 26 "PitchDoubler": a left and a right voice
    // shifted by a pitch factor, each with its own delay, level and LFO.
    void PitchShiftConstIni();
    void PitchShiftFactorChange();
    void PitchShiftDelayChange(eIFXDSPParamSubType subType);
    void PitchShiftLevelChange(eIFXDSPParamSubType subType);
    void PitchShiftOutputWidth();
    void PitchShiftLFOSpeedChange(eIFXDSPParamSubType subType);
    // Program 21 "Deesser": both channels from their reduction, filter and
    // response, channel 2 following channel 1 while linked.
    void DeesserParameterChange();
    void DeesserConstIni();
    // Program 32 "Overdrive": configuration 25 and the routines of its
    // drive channels, emphasis and filters.
    void OverdriveConstIni();
    void OverdriveMultiplierChange(eIFXDSPParamSubType subType);
    void OverdriveBiasChange(eIFXDSPParamSubType subType);
    void OverdriveSymmetryChange(eIFXDSPParamSubType subType);
    void OverdriveFiltersChange(eIFXDSPParamSubType subType);
    void OverdriveEmphasisChange(eIFXDSPParamSubType subType);

    static constexpr int cPitchWindowLength = 64;
    // Factor word of a shift in cents: trunc((2^(cents / 1200) - 1) x 8192).
    static SLONG GetPitchFactorWord(double cents);
    // The cross-fade window: a raised cosine rising from 0 toward full scale.
    static void GetPitchWindow(ULONG (&words)[cPitchWindowLength]);
    // Threshold word of a "Reduction " step (0 to 40) and response word of a
    // "Response" step (1 to 20); a step beyond its table takes the nearest end.
    static ULONG GetDeesserThresholdWord(int reductionStep);
    static ULONG GetDeesserResponseWord(int responseStep);
    // The five words of the overdrive's constant-Q bell (Q 2.5, every
    // coefficient divided by 8), the second feedback coefficient first.
    static void GetOverdriveBellWords(double gaindB, double hz, SLONG (&words)[5]);

private:
    // Y[mRampBlock + first] onward = the bell words, in order.
    void WriteOverdriveBell(ULONG first, const SLONG (&words)[5]);

    // ---- sub-harmonic synth, transient designer, speaker matrix ----
public:
    // Program 13 "Sub Harmonic Synth": the two levels and the phase (which
    // also moves return-EQ band 5).
    void SubHarmonicLevelsPhaseType();
    void SubHarmonicSynthConstIni();
    // Coefficient of a "SubHarmLev" step (1 to 20, nearest end beyond).
    static SLONG GetSubHarmonicLevelCoeff(int step);

    // Program 31 "Transient": any change recomputes both channels in single
    // precision. The component routines are pure: a step or switch in, the
    // values of a channel out (s0 to s8 of an attack or sustain set).
    void TransientDesignerParamChanged();
    void TransientDesignerConstIni();
    static void TransientDesignerPrePostGain(short& step, float& gain);
    static void TransientDesignerAttackGain(short& step, float (&s)[9]);
    static void TransientDesignerHandleSustainAttackSignal(short& step, float (&s)[9]);
    static void TransientDesignerSustainGain(short& step, float& gain, float& base);
    static void TransientDesignerTranConst(bool& in, float& t1, float& t2);

    // Program 17 "SpkrMatrix". The crossover routines apply their filter
    // only while the crossover is on; off, bands 0 to 7 stay flat.
    void SpkrMatrixConstIni();
    void SpkrMatrixInputType();
    void SpkrMatrixCoefType();
    void SpkrMatrixDelayOffset(eIFXDSPParamSubType subType);
    void SpkrMatrixChannelMutes(eIFXDSPParamSubType subType);
    void SpkrMatrixXoverSwitch();
    void SpkrMatrixXoverLeftRight();
    void SpkrMatrixXoverSubHighPass();
    void SpkrMatrixXoverSubLowPass();

    // The crossover presets: eight return-EQ bands each, all at 0 dB.
    enum eSpkrMatrixPreset : UBYTE
    {
        SPKR_MATRIX_PEQ_VALUES_XOVER_OFF = 0,
        SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_LOW = 1,
        SPKR_MATRIX_PEQ_VALUES_XOVER_LIMIT_OFF_HIGH = 2,
        SPKR_MATRIX_PEQ_VALUES_CASE0 = 3, // alignments 0 to 5: CASE0 + alignment
        SPKR_MATRIX_PEQ_VALUES_CASE5 = 8,
    };
    static const sPEQValues* GetSpkrMatrixPreset(eSpkrMatrixPreset preset);
    // Bands first to first + count - 1 of unit's return EQ take the same
    // entries of preset (gain, frequency, Q, type in that order).
    static void FXConfigurePEQs(cFXManagerNetObjectBase* unit, const sPEQValues* preset, UBYTE first, UBYTE count);

private:
    // One crossover path: its alignment and frequency, the bands it owns, and
    // whether it is the low-pass (off from 20 kHz up) or a high-pass (off below 15 Hz).
    void SetSpkrMatrixCrossover(eIFXDSPParamType alignmentType, eIFXDSPParamType frequencyType, UBYTE firstBand,
                                UBYTE bandCount, bool lowPass);

    // ---- gated reverb, gated resonator, rotary speaker ----
public:
    // Programs 14 "GatedVerb" and 15 "GatedRes" (DSP code 9): 128 taps whose
    // gains follow an attack, hold and release envelope of at most 500 ms;
    // the reverb's taps lie at fixed delays, the resonator's are evenly
    // spaced by "GR Freq". Every routine rewrites its whole block at once.
    void GatedVerbPreDelay();
    void GatedVerbReflectionWeights();
    void GatedVerbWidth();
    void GatedVerbDiffusion();
    void GatedResonatorFreq();
    void GatedVerbConstIni();
    void GatedResonatorConstIni();

    static constexpr int cNumberOfGatedTaps = 128;
    static constexpr int cGatedEnvelopeMs = 500;
    struct sGatedTapGains
    {
        SLONG mFirst[cNumberOfGatedTaps];
        SLONG mSecond[cNumberOfGatedTaps];
    };
    // Attack, hold and release (ms) fitted into 500 ms: the excess comes off
    // the release first, then the hold, then the attack.
    static void FitGatedEnvelope(int& attackMs, int& holdMs, int& releaseMs);
    // The tap gains of a "GV Ref Patt" step (above 3 and below 0: pattern 0)
    // under the envelope of times that already fit.
    static void GetGatedTapGains(int patternStep, int attackMs, int holdMs, int releaseMs, sGatedTapGains& gains);
    // The resonator's 128 tap delays (P+14 onward) of a "GR Freq" step (0 to 100, nearest end beyond).
    static void GetGatedResonatorDelays(int step, ULONG (&delays)[cNumberOfGatedTaps]);

    // Program 27 "Rotator" (configuration 20): a rotating loudspeaker.
    // Each routine reads and acknowledges its parameters and writes at once.
    void RotarySpeakerSpeedControl();
    void RotarySpeakerMainsChange();
    void RotarySpeakerMainsWeightChange();
    void RotarySpeakerBalanceChange();
    void RotarySpeakerWidthChange();
    void RotarySpeakerBackPanelChange();
    void RotarySpeakerDiffuserChange();
    void RotarySpeakerMicrophonesChange();
    void RotarySpeakerMicrophoneSeparationChange();
    void RotarySpeakerDriveChange();
    void RotarySpeakerConstIni();

    // P+1 of a "Speed" step (1 to 20, nearest end beyond).
    static SLONG GetRotarySpeedWord(int step);
    // R+26 and R+27 of a "Balance" step (0 to 40, nearest end beyond).
    static void GetRotaryBalanceWords(int step, ULONG& first, ULONG& second);
    // R+30 to R+36 of a "Drive" step (850 to 1000) with the drive on or bypassed.
    static void GetRotaryDriveWords(int driveStep, bool driveOn, SLONG (&words)[7]);
};
