#pragma once

// The audio object of one channel compressor: seven models, 27 parameters,
// a status record for scenes, every value kept in battery-backed storage and
// applied to the FPGA through the compressor's driver.

#include "DedodUri/Core/cAudioObject.h"
#include "DedodUri/Core/eCompressType.h"

class cCompressorDriver;
class cNonVolatileStorageManager;

class cCompressor : public cAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_THRESHOLD = PARAMETER_BASE + 0,
        P_KNEE = PARAMETER_BASE + 1,
        P_RATIO = PARAMETER_BASE + 2,
        P_ATTACK = PARAMETER_BASE + 3,
        P_RELEASE = PARAMETER_BASE + 4,
        P_MAKEUP_RANGE = PARAMETER_BASE + 5,
        P_MAKEUP = PARAMETER_BASE + 6,
        P_ENABLED = PARAMETER_BASE + 7,
        P_MODEL = PARAMETER_BASE + 8,
        P_OPTO_ATTACK_STATE = PARAMETER_BASE + 9,
        P_OPTO_RECOVERY_STATE = PARAMETER_BASE + 10,
        P_OPTO_BURN = PARAMETER_BASE + 11,
        P_OPTO_TRANSIENT = PARAMETER_BASE + 12,
        P_DUCK_DEPTH = PARAMETER_BASE + 13,
        P_DUCK_HOLD = PARAMETER_BASE + 14,
        P_A76_RATIO_STATE = PARAMETER_BASE + 15,
        P_A76_ATTACK = PARAMETER_BASE + 16,
        P_A76_RELEASE = PARAMETER_BASE + 17,
        P_A76_AB_STATE = PARAMETER_BASE + 18,
        P_INPUT_GAIN = PARAMETER_BASE + 19,
        P_OUTPUT_GAIN = PARAMETER_BASE + 20,
        P_WET_GAIN = PARAMETER_BASE + 21,
        P_DRY_GAIN = PARAMETER_BASE + 22,
        P_PARALLEL = PARAMETER_BASE + 23,
        P_SIDE_CHAIN_BYPASS = PARAMETER_BASE + 24,
        P_SIDE_CHAIN_BANDS = PARAMETER_BASE + 25,
        M_COMPRESSOR_SIDE_CHAIN_BAND_SET = PARAMETER_BASE + 26,
    };
    static constexpr UWORD cNumberOfParameters = 27;

    static constexpr int cNumberOfBands = 2;
    static constexpr int cCoefficientsPerBand = 5;
    static constexpr int cBandRecordLength = 29;
    static constexpr int cAllBandsLength = 2 * cBandRecordLength + 1;
    static constexpr int cStatusLength = 96;
    static constexpr int cStatusLengthVersion1 = 82;
    static constexpr UBYTE cStatusVersion = 2;

    static constexpr UWORD cFirstSentinel = 38008;
    static constexpr UWORD cSecondSentinel = 14025;

    cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cCompressor() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Global defaults (manual RMS), written to the driver and informed.
    void Reset();
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }

    // The status record (version 2, 96 bytes) into buffer.
    void GetStatus(UBYTE (&buffer)[cStatusLength]) const;

    // Read-back of the stored values.
    SLONG GetCompressType() const { return *mCompressType; }
    bool GetEnabled() const { return *mEnabled != 0; }
    SWORD GetThreshold() const { return *mThreshold; }
    UWORD GetAttack() const { return *mAttack; }
    UWORD GetRelease() const { return *mRelease; }
    UWORD GetRatio() const { return *mRatio; }
    SWORD GetMakeupGain() const { return *mMakeupGain; }
    bool GetKnee() const { return *mKnee != 0; }
    UBYTE GetSideChainBypass() const { return *mSideChainBypass; }
    UBYTE GetA76RatioState() const { return *mA76RatioState; }
    UWORD GetDuckHold() const { return *mDuckHold; }
    SWORD GetDuckDepth() const { return *mDuckDepth; }
    bool IsChanged() const { return mChanged; }

    // Make-up gain limits of a model, 1/256 dB.
    static void MakeupLimits(SLONG type, SWORD& minimum, SWORD& maximum);

private:
    // A band as it travels in messages and status records.
    struct sBandValues
    {
        ULONG mCoefficients[cCoefficientsPerBand];
        SWORD mGain;
        UWORD mFrequency;
        UWORD mQuality;
        UBYTE mType;
        UBYTE mConstantQ;
        UBYTE mBypass;
    };

    void AllocateStorage(cNonVolatileStorageManager& storage);
    bool StoredStateIsValid() const;
    void LoadGlobalDefaults();
    void LoadSideChainDefaults();
    void LoadDefaultsByCurrentType();

    // Message handlers.
    void HandleParameter(cKVNetMessage& message);
    void HandleMakeupGain(cKVNetMessage& message);
    void HandleModel(cKVNetMessage& message);
    void HandleAllBands(cKVNetMessage& message);
    void HandleOneBand(cKVNetMessage& message);
    void SetStatus(cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);

    // Driver steps.
    void UpdateComp();
    void ApplyWetDry();
    void SendMakeupGain();
    void SendThreshold();
    void SendRatio();
    void SetAutoAttackReleaseHoldAndDelay();
    void SetReleaseTimeCoeffByType();
    void SendExpAttack();
    void SendAttackState();
    void SendRecoveryState();
    void SendAmplifier76Attack();
    void SendAmplifier76Release();
    void SendAmplifier76RatioSettingsAndAttackRelease();
    void SendDuckHold();
    void SendBandCoefficients(int band);

    // Informs every subscriber (the sender of nothing) of one of the object's own values.
    void UpdateFrontEnd();
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length);
    void InformOwnByte(UWORD method, UBYTE value);
    void InformOwnWord(UWORD method, UWORD value);
    void InformOwnGain(UWORD method, SWORD gain);
    void InformMakeupRange();
    void InformAllBands();
    // Builds the payload a parameter reports (its sync-up answer); 0 for none.
    UWORD BuildParameterPayload(UWORD method, UBYTE* payload) const;

    void ReadBand(const cKVNetMessage& message, int offset, sBandValues& band) const;
    void WriteBand(int band, UBYTE* payload) const;
    // Stores a band; true when anything of it changed.
    bool StoreBand(int band, const sBandValues& values, bool& coefficientsChanged);
    SWORD ClampMakeup(SLONG type, SWORD gain) const;
    bool TypeInRange() const;

    cCompressorDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    UBYTE* mEnabled = nullptr;
    SWORD* mThreshold = nullptr;
    UWORD* mRelease = nullptr;
    UWORD* mAttack = nullptr;
    UWORD* mRatio = nullptr;
    SWORD* mMakeupGain = nullptr;
    UBYTE* mKnee = nullptr;
    SLONG* mCompressType = nullptr;
    SWORD* mWetGain = nullptr;
    SWORD* mDryGain = nullptr;
    UBYTE* mParallel = nullptr;
    UBYTE* mAttackState = nullptr;
    UBYTE* mRecoveryState = nullptr;
    UBYTE* mOptoBurn = nullptr;
    UBYTE* mOptoTransient = nullptr;
    SWORD* mDuckDepth = nullptr;
    UWORD* mDuckHold = nullptr;
    UBYTE* mA76RatioState = nullptr;
    UWORD* mA76Attack = nullptr;
    UWORD* mA76Release = nullptr;
    UBYTE* mA76ABState = nullptr;
    SWORD* mInputGain = nullptr;
    SWORD* mOutputGain = nullptr;
    ULONG* mSideChainCoefficients = nullptr;
    SWORD* mSideChainGains = nullptr;
    UWORD* mSideChainFrequencies = nullptr;
    UWORD* mSideChainQualities = nullptr;
    UBYTE* mSideChainTypes = nullptr;
    UBYTE* mSideChainConstantQ = nullptr;
    UBYTE* mSideChainBandBypass = nullptr;
    UBYTE* mSideChainBypass = nullptr;
    UWORD* mSentinel2 = nullptr;

    ULONG mReleaseCoefficient = 0;
    ULONG mAttackCoefficient = 0;
    ULONG mDuckHoldSamples = 0;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
