#pragma once

// The audio object of one channel compressor: seven models, 27 parameters,
// a status record for scenes, every value kept in battery-backed storage and
// applied to the FPGA through the compressor's driver.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Core/EQ/sEqualiserBandStore.h"
#include "DedodUri/Protocol/CompressorProtocol.h"

class cCompressorDriver;
class cKVNetReader;
class cKVNetWriter;
class cNonVolatileStorageManager;

class cCompressor : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_THRESHOLD = CompressorProtocol::P_THRESHOLD,
        P_KNEE = CompressorProtocol::P_KNEE,
        P_RATIO = CompressorProtocol::P_RATIO,
        P_ATTACK = CompressorProtocol::P_ATTACK,
        P_RELEASE = CompressorProtocol::P_RELEASE,
        P_MAKEUP_RANGE = CompressorProtocol::P_MAKEUP_RANGE,
        P_MAKEUP = CompressorProtocol::P_MAKEUP,
        P_ENABLED = CompressorProtocol::P_ENABLED,
        P_MODEL = CompressorProtocol::P_MODEL,
        P_OPTO_ATTACK_STATE = CompressorProtocol::P_OPTO_ATTACK_STATE,
        P_OPTO_RECOVERY_STATE = CompressorProtocol::P_OPTO_RECOVERY_STATE,
        P_OPTO_BURN = CompressorProtocol::P_OPTO_BURN,
        P_OPTO_TRANSIENT = CompressorProtocol::P_OPTO_TRANSIENT,
        P_DUCK_DEPTH = CompressorProtocol::P_DUCK_DEPTH,
        P_DUCK_HOLD = CompressorProtocol::P_DUCK_HOLD,
        P_A76_RATIO_STATE = CompressorProtocol::P_A76_RATIO_STATE,
        P_A76_ATTACK = CompressorProtocol::P_A76_ATTACK,
        P_A76_RELEASE = CompressorProtocol::P_A76_RELEASE,
        P_A76_AB_STATE = CompressorProtocol::P_A76_AB_STATE,
        P_INPUT_GAIN = CompressorProtocol::P_INPUT_GAIN,
        P_OUTPUT_GAIN = CompressorProtocol::P_OUTPUT_GAIN,
        P_WET_GAIN = CompressorProtocol::P_WET_GAIN,
        P_DRY_GAIN = CompressorProtocol::P_DRY_GAIN,
        P_PARALLEL = CompressorProtocol::P_PARALLEL,
        P_SIDE_CHAIN_BYPASS = CompressorProtocol::P_SIDE_CHAIN_BYPASS,
        P_SIDE_CHAIN_BANDS = CompressorProtocol::P_SIDE_CHAIN_BANDS,
        M_COMPRESSOR_SIDE_CHAIN_BAND_SET = CompressorProtocol::M_COMPRESSOR_SIDE_CHAIN_BAND_SET,
    };
    static constexpr UWORD cNumberOfParameters = CompressorProtocol::cNumberOfParameters;

    static constexpr int cNumberOfBands = CompressorProtocol::cNumberOfBands;
    static constexpr int cCoefficientsPerBand = CompressorProtocol::cCoefficientsPerBand;
    static constexpr int cBandRecordLength = CompressorProtocol::sBandRecord::cLength;
    static constexpr int cAllBandsLength = CompressorProtocol::cAllBandsLength;
    static constexpr int cStatusLength = CompressorProtocol::sStatusRecord::cLength;

    static constexpr UWORD cFirstSentinel = 38008;
    static constexpr UWORD cSecondSentinel = 14025;

    cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cCompressor() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Global defaults (manual RMS), written to the driver and informed.
    void Reset();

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

    // Make-up gain limits of a model, 1/256 dB.
    static void MakeupLimits(SLONG type, SWORD& minimum, SWORD& maximum);
    // The status record of a model's defaults, as method 12 loads them (an
    // unknown model gives Manual RMS with the global time constants).
    static CompressorProtocol::sStatusRecord ModelDefaults(SLONG type);

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    // Defaults of the current model (method 12).
    void LoadDefaultsOfCurrentType() override;

private:
    using sBandValues = CompressorProtocol::sBandRecord;

    void AllocateStorage(cNonVolatileStorageManager& storage);
    bool StoredStateIsValid() const;
    void LoadGlobalDefaults();
    void LoadSideChainDefaults();

    // Message handlers; the parameters go through the compressor's parameter table.
    void HandleModel(const cKVNetMessage& message, SLONG model);
    void HandleAllBands(const cKVNetMessage& message, SLONG);
    void HandleOneBand(const cKVNetMessage& message, SLONG);

    // Driver steps.
    void UpdateComp();
    void ApplyWetDry();
    void SendMakeupGain();
    void SendThreshold();
    void SendRatio();
    void SendKnee();
    void SendRelease();
    void SendInputGain();
    void SendDuckDepth();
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
    void Inform(UWORD method);
    // The reports of the make-up range and of both side-chain bands.
    void WriteMakeupRange(cKVNetWriter& writer) const;
    void WriteAllBands(cKVNetWriter& writer) const;

    // A stored band as it travels.
    sBandValues Band(int band) const;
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
    sEqualiserBandStore mSideChainBands;
    UBYTE* mSideChainBypass = nullptr;
    UWORD* mSentinel2 = nullptr;

    ULONG mReleaseCoefficient = 0;
    ULONG mAttackCoefficient = 0;
    ULONG mDuckHoldSamples = 0;

    friend struct sCompressorParameters;
};
