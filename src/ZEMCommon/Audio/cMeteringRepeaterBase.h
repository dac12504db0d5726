#pragma once

// Takes the six meter pages of "Metering Sources" and re-informs every meter
// as a parameter of its own (a meter point), after meter ballistics and peak
// hold, so that a widget subscribes to exactly one meter. Also derives the
// peak indicators, the RTA summary and the meters of the selected channel.
// The engine, the surface and the touch screen each derive their repeater
// from this class and set the selection state.
//
// A meter point is informed only when what it would carry differs from what
// it last carried (a raw point, a gain reduction, at every page that comes),
// and a new subscriber is sent its current value at once.
// Pages come only when a meter changes, so the repeater keeps the last page of
// each kind: when one has not come for a few ticks while its meters still
// fall or hold a peak, the ticks go on with it as if it had come again. With
// every meter at rest it rests from the ticks until a page or a setting
// wakes it.

#include "KVNet/Core/cNetObject.h"

#include <array>
#include <vector>

class cNonVolatileStorageManager;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

struct sMeteringData
{
    SWORD mValue = -32767;
    SWORD mPeak = -32767;
    UWORD mHoldCounter = 0;
};

class cMeteringRepeaterBase : public cNetObject
{
public:
    enum eParameter : UWORD
    {
        P_PAGE_INPUT_1 = PARAMETER_BASE + 0,
        P_PAGE_INPUT_2 = PARAMETER_BASE + 1,
        P_PAGE_MIX = PARAMETER_BASE + 2,
        P_PAGE_DSP = PARAMETER_BASE + 3,
        P_PAGE_DYNAMICS_1 = PARAMETER_BASE + 4,
        P_PAGE_DYNAMICS_2 = PARAMETER_BASE + 5,
        P_RTA_SUMMARY = 5862,
        P_RTA_PEAK_BAND = 5925,
        P_SELECTED_FIRST = 7367,
        P_SELECTED_LAST = 7380,
        P_CHANNEL_SELECT_SWITCH = 7381,
        P_INPUT_PEAK_INDICATOR = 7382,
        P_MIX_PEAK_INDICATOR = 7510,
        P_SELECTED_STATUS_FLAG = 7574,
        P_FX_PEAK_INDICATOR_1 = 7580,
        P_FX_PEAK_INDICATOR_2 = 7596,
        P_SILENCE_METER = 7612,
        P_SILENCE_INDICATOR = 7613,
        P_ATTACK = 7614,
        P_DECAY = 7615,
        P_HOLD = 7616,
        P_RESET_PEAKS = 7617,
        P_PAFL_NUMBER = 7618,
    };

    static constexpr int cNumberOfPages = 6;
    static constexpr int cInputs = 128;
    static constexpr int cMixes = 64;
    static constexpr int cFXUnits = 16;
    static constexpr int cDynamicsUnits = 64;
    static constexpr int cMonitorMeters = 32;
    static constexpr int cRTABands = 31;
    // Records per FX unit: A, B, C, D, E, F, G.
    static constexpr int cFXRecords = 7;
    // Page lengths in bytes, in page order.
    static constexpr UWORD cPageLength[cNumberOfPages] = {1280, 1024, 1152, 764, 1280, 1024};

    // Ballistics defaults: 40 dB rise and 1.5 dB fall per update, 25 updates of hold.
    static constexpr SWORD cDefaultAttack = 10240;
    static constexpr SWORD cDefaultDecay = -384;
    static constexpr UWORD cDefaultHold = 25;
    static constexpr SWORD cImmediateAttack = 0x7FFF;
    static constexpr SWORD cImmediateDecay = -32767;
    static constexpr SWORD cFloor = -32767;
    // -3 dB: a peak above it lights an indicator.
    static constexpr SWORD cPeakThreshold = -768;
    // Router queue lengths above which pages are skipped.
    static constexpr ULONG cSkipQueueLength = 15000;
    static constexpr ULONG cDropQueueLength = 25000;
    static constexpr UBYTE cStatusVersion = 1;
    // PAFL numbers below this read the monitor meters, 16 entries apart.
    static constexpr UBYTE cMonitorPAFLNumbers = 2;
    static constexpr int cMonitorPAFLStride = 16;
    // The surface's selected channel: type, a byte of the strip control, number.
    static constexpr int cChannelSelectLength = 3;

    cMeteringRepeaterBase(const char* name, bool ownsSettings, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    // Ticks after which a page that has not come again is taken as unchanged:
    // a unit that sends every page at every tick never gets that far.
    static constexpr ULONG cQuietTicks = 3;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    virtual void SetPAFLNumber(UBYTE number) {}
    virtual void RepeatMeteringInputMetering1(cKVNetMessage& message);
    virtual void RepeatMeteringInputMetering2(cKVNetMessage& message);
    virtual void RepeatMeteringMixMetering(cKVNetMessage& message);
    virtual void ChannelSelectSwitchPressed(cKVNetMessage& message) {}

    void LoadDefaults();
    // Queues the six links from the source's pages to this object's.
    void CreateAssignments(const char* source, bool remove, bool datagram);
    void RampMeter(sMeteringData& record, SWORD value) const;
    void MeterDisplayPeakReset();
    void InformOtherObjectsOfMeteringBallisctics();
    void SendSilenceMetering();

    SWORD GetAttack() const { return *mAttack; }
    SWORD GetDecay() const { return *mDecay; }
    UWORD GetHold() const { return *mHold; }
    ULONG GetDroppedPages() const { return mDroppedPages; }

    // Records by meter type and number within the type; null for a raw point,
    // an unknown type or a number beyond the type.
    const sMeteringData* GetMeteringRecord(int type, int number) const;
    const sMeteringData* GetFXRecord(int unit, int record) const;
    bool GetInputPeakIndicator(int input) const { return mInputPeak[input]; }
    bool GetMixPeakIndicator(int mix) const { return mMixPeak[mix]; }

    // The selection the derived class follows; a number beyond its kind is
    // refused with a trace and clears the selection.
    void SelectInput(int input, bool stereo);
    void SelectMix(int mix, bool stereo);
    void SelectFXUnit(int unit);
    void ClearSelection();
    bool IsMixSelected() const { return mMixSelected; }
    bool IsInputSelected() const { return mInputSelected; }
    bool IsFXReturnSelected() const { return mFXUnitSelected; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    void SetMonitorIndexes(UBYTE first, UBYTE second);
    // The PAFL peak flags read the monitor block (mixBlock false, as at
    // construction) or the mix block at these entries; entries beyond the
    // block are refused with a trace and the previous choice stays.
    void SetPAFLPeakIndexes(bool mixBlock, UBYTE first, UBYTE second);
    // PAFL bus number's peak meters: the monitor meters for the first
    // numbers, else the mix meters after the groups, FX sends, auxes and
    // mains of the configuration (formed in 8 bits, refused when outside).
    void AssignPAFLPeakIndexes(UBYTE number, const sMixerConfigurationSettings& mixer);
    bool IsPAFLPeakInMixBlock() const { return mPAFLPeakInMixBlock; }
    UBYTE GetPAFLPeakIndex(int side) const { return mMonitorIndex[side != 0 ? 1 : 0]; }

protected:
    // Takes the three ballistics settings from battery-backed storage, between
    // two sentinel words; loads the defaults and writes the sentinels when
    // they do not hold (a new file, another layout).
    void TakeBallisticsStorage(cNonVolatileStorageManager& storage, UWORD firstSentinel, UWORD secondSentinel);
    // Follows the surface's selected channel (method 7381) in the engine's
    // configurations and restarts the selected channel's gain-reduction
    // meters; false, traced, for a short message.
    bool SelectSwitchedChannel(const cKVNetMessage& message, const sMixerConfigurationSettings& mixer,
                               const sInputConfigurationSettings& inputs);
    // The router's queue length; a stand-in in tests.
    virtual ULONG MessagesWaiting() const;
    // Addresses mOutMessage from this object to every subscriber of method.
    void AddressInform(UWORD method, UWORD length);
    // Informs mOutMessage (addressed by AddressInform, its payload written)
    // when its payload differs from what its method last carried, or always.
    void InformOut(bool always = false);
    // Points the settings at the derived class's storage.
    void SetBallisticsSettings(SWORD* attack, SWORD* decay, UWORD* hold);

    void RepeatDSPMetering(cKVNetMessage& message);
    void RepeatDynamicsMetering1(cKVNetMessage& message);
    void RepeatDynamicsMetering2(cKVNetMessage& message);
    void ProcessSelectedChannelMetering();

    bool mMixSelected = false;
    bool mInputSelected = false;
    bool mFXUnitSelected = false;
    UBYTE mSelectedNumber = 0;
    bool mSelectedStereo = false;
    UBYTE mMonitorIndex[2] = {0, 1};
    bool mPAFLPeakInMixBlock = false;

private:
    void HandlePage(cKVNetMessage& message, int page);
    // The meters of a page (when process) and what follows them.
    void TakePage(cKVNetMessage& message, int page, bool process);
    // Every kind of page is gone through again at the next quiet tick (peaks
    // reset, the selection moved).
    void StirPages();
    // Sends a new subscriber what the parameter last carried; false for a
    // parameter that carries nothing kept here.
    bool SendCurrent(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod);
    bool HandleParameter(cKVNetMessage& message);
    void HandleRecall(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);
    void InformPoint(UWORD method, SWORD value, SWORD peak);
    void InformRamped(UWORD method, sMeteringData& record, SWORD value);
    void InformRaw(UWORD method, SWORD value);
    void InformByte(UWORD method, UBYTE value);
    void InformSelected(UWORD method, const sMeteringData& record);
    void UpdateIndicator(bool& state, UWORD method, bool on);
    void UpdateInputPeakIndicators();
    void UpdateMixPeakIndicators();
    void UpdateFXPeakIndicators();
    void ProcessRTA(const cKVNetMessage& message);
    // A dynamics page of columns types from firstType, one row per unit.
    void RepeatDynamicsPage(const cKVNetMessage& message, int firstType, int columns);
    sMeteringData* Record(int type, int number);
    static bool PeakAbove(const sMeteringData& record) { return record.mPeak > cPeakThreshold; }

    // Input types 1..7, mix types 10..17, dynamics types 47..50, 55..58, 63, 64.
    sMeteringData mInput[7][cInputs];
    sMeteringData mMix[8][cMixes];
    sMeteringData mMonitor[cMonitorMeters];
    sMeteringData mRTA[2][cRTABands];
    sMeteringData mFX[cFXUnits][cFXRecords];
    sMeteringData mDynamics[10][cDynamicsUnits];

    SWORD mOwnAttack = cDefaultAttack;
    SWORD mOwnDecay = cDefaultDecay;
    UWORD mOwnHold = cDefaultHold;
    SWORD* mAttack = &mOwnAttack;
    SWORD* mDecay = &mOwnDecay;
    UWORD* mHold = &mOwnHold;

    UWORD* mFirstSentinel = nullptr;
    UWORD* mSecondSentinel = nullptr;

    bool mSkip = false;
    ULONG mDroppedPages = 0;
    bool mInputPeak[cInputs] = {};
    bool mMixPeak[cMixes] = {};
    bool mFXPeak[2][cFXUnits] = {};
    cKVNetMessage mRTASummary;
    // The summary's bytes last informed (empty: none yet).
    std::vector<UBYTE> mSentSummary;

    // What each parameter last carried: its first four payload bytes as one
    // big-endian number (zeros beyond its length) and its length (0: nothing yet).
    struct sCarried
    {
        ULONG mBytes = 0;
        UBYTE mLength = 0;
    };
    std::vector<sCarried> mCarried;
    // True when method is to carry these now: they differ from what it
    // carried, or always; they are what it carries from then on.
    bool TakeCarried(UWORD method, UBYTE length, ULONG bytes, bool always);

    // The last page of each kind, the tick it came at, and whether its meters
    // have yet to settle on it (a fall, a held peak) or it is to be gone
    // through again for another reason.
    std::array<cKVNetMessage, cNumberOfPages> mLastPage;
    std::array<bool, cNumberOfPages> mHavePage = {};
    std::array<ULONG, cNumberOfPages> mPageTick = {};
    std::array<bool, cNumberOfPages> mUnsettled = {};
    ULONG mTicks = 0;
    // Set by a ramp that leaves its meter short of the page's value.
    bool mMoving = false;
    // While a page that came (not one taken again) is gone through.
    bool mPageCame = false;
};
