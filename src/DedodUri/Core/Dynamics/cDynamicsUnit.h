#pragma once

// One insertable dynamics processor ("Dynamics Unit %02d"): a multiband
// compressor (four or three bands) and a four-band dynamic EQ with per-band
// keying, an input trim and a bypass, held as 60 parameter points in
// battery-backed storage. It answers the control side and the scenes, keeps
// its stereo partner in step while it is the left-hand unit of a stereo pair,
// and turns changed points into processor words one tick at a time, under a
// temporary mute or bypass where a change would click.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"

#include <array>

class cFPGADynProc;
class cKVNetWriter;
class cNonVolatileStorageManager;
class iDynamicsPatching;
class iMixerConfigurationSource;
struct sOctiveParamAddressList;

class cDynamicsUnit : public cBlockAudioObject
{
public:
    static constexpr int cNumberOfPoints = DynamicsUnitProtocol::cNumberOfPoints;
    static constexpr int cNumberOfBands = 4;
    static constexpr UWORD cNumberOfParameters = DynamicsUnitProtocol::cNumberOfParameters;

    enum eParameter : UWORD
    {
        P_STATUS = ParameterFamily::Base(DynamicsUnitProtocol::eStatus),
        P_TYPE = ParameterFamily::Base(DynamicsUnitProtocol::eType), // UBYTE eDynamicsType
        P_SIDE_CHAIN = ParameterFamily::Base(DynamicsUnitProtocol::eSideChain),
        P_UNUSED = DynamicsUnitProtocol::P_UNUSED,
        P_RESET = DynamicsUnitProtocol::P_RESET,                       // type 0 and its defaults
        P_STATUS_COMING = DynamicsUnitProtocol::P_STATUS_COMING,       // empty, informed only
        P_POINT = ParameterFamily::Base(DynamicsUnitProtocol::ePoint), // + point: UWORD
        P_RANGE = ParameterFamily::Base(DynamicsUnitProtocol::eRange), // + point: the range record
    };

    static constexpr UWORD cFirstSentinel = 9095;
    static constexpr UWORD cSecondSentinel = 29477;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = DynamicsUnitProtocol::cStatusLength;
    static constexpr UWORD cSideChainLength = DynamicsUnitProtocol::cSideChainLength;
    static constexpr UWORD cRangeLength = sRangeRecord::cLength;
    static constexpr ULONG cUnity = 0x10000000;

    // The tick counts after which a deferred crossover write, a temporary
    // bypass and a temporary band-0/1 mute end.
    static constexpr int cCrossoverTicks = 8;
    static constexpr int cTemporaryTicks = 18;

    // The four flag arrays of the side-chain settings, one entry per band.
    enum eSideChainFlags
    {
        eCompressorSelfKey,
        eDynamicEQSelfKey,
        eCompressorFilterOff,
        eDynamicEQFilterOff,
        eNumberOfFlagArrays
    };

    // processor: null when there is none (the words are then not written);
    // patching: null until the channel mapper is built; configuration: where
    // the mixer and input stereo configurations are read (null: defaults).
    cDynamicsUnit(UBYTE number, const char* name, cFPGADynProc* processor, iDynamicsPatching* patching,
                  const iMixerConfigurationSource* configuration, cNonVolatileStorageManager& storage);
    ~cDynamicsUnit() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Set once by the manager; a second partner is refused.
    void SetPairedUnit(cDynamicsUnit* partner);
    void SetStereoMode(bool stereo);
    void RefreshSideChainSource();
    void PushAllUnitSettings();

    UBYTE GetNumber() const { return mNumber; }
    bool IsLeftHand() const { return mLeftHand; }
    bool IsStereo() const { return mStereo; }
    bool IsRightHandInStereo() const { return mRightHandInStereo; }
    bool IsLeftHandInStereo() const { return mLeftHandInStereo; }
    cDynamicsUnit* GetPairedUnit() const { return mPartner; }
    int GetType() const { return *mType; }
    UWORD GetPoint(int point) const { return mPoints[point]; }
    bool GetFlag(int array, int band) const { return mFlags[array][band] != 0; }
    bool IsPending(int point) const { return mPending[point]; }
    bool IsTemporaryBypassRunning() const { return mTemporaryBypass; }
    bool IsTemporaryMuteRunning() const { return mTemporaryMute; }
    bool IsCrossoverWritePending() const { return mCrossoverPending; }
    int GetCrossoverCounter() const { return mCrossoverCounter; }
    // True when no write is pending and nothing counts down: the unit then
    // rests from the ticks.
    bool IsSettled() const;

    // The coefficients (b0, b1, b2, c1, c2) of one crossover's four sections
    // in a slope mode (0, 1 the low branch; 2, 3 the high); false for an unknown mode.
    static bool CrossoverCoefficients(int mode, double frequency, double (&sections)[4][5]);

    // Two-state words are off within 15 of 0x8000.
    static bool IsOn(UWORD word) { return word < 0x8000 - 15 || word > 0x8000 + 15; }
    // The position of a step word (steps of 16 from 0x8000).
    static int Step(UWORD word) { return (static_cast<int>(word) - 0x8000) / 16; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    void SetStatusIfNotSafed(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override;

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void ClearTickState();
    void MarkAllPending();

    // Messages.
    void HandlePoint(const cKVNetMessage& message, int point);
    void HandleSideChainRecord(const cKVNetMessage& message);
    void SetType(int type);
    void ApplyStatus(const cKVNetMessage& message, bool asParameter);
    void SendStatusComingWarning();
    void LoadDefaults();
    void StartTemporaryBypass();
    // Counts a running temporary bypass or mute on; true on the tick it ends.
    static bool TemporaryRunsOut(bool& running, int& counter);

    // Points and their range.
    void StorePoint(int point, UWORD word);
    bool ForcePointIntoRange(int point);
    bool ForceCrossovers(int point);
    void StoreNeighbourCrossover(int point, double oldFrequency, double newFrequency);
    double Frequency(int point) const;
    bool IsThreeBand() const { return *mType == 1; }

    // Informs.
    void InformPoint(int point);
    void InformRange(int point);
    void InformType();
    void InformSideChain();
    void InformAllSettings();
    void WriteSideChain(cKVNetWriter& writer) const;
    void WriteRange(int point, UBYTE (&record)[cRangeLength]) const;

    // Partner keeping.
    void TakeSideChainFrom(const cDynamicsUnit& left);
    void TakeTypeFrom(int type);
    void TakePointFrom(int point, UWORD word);

    // Processor words (each routine clears the pending flags of the points it uses).
    void FlushParamToDriver(int point);
    void WriteWord(int slot, ULONG word);
    void WriteBiquad(int slot, const double (&coefficients)[5]);
    void WriteTrim();
    void WriteCompressorThreshold(int band);
    void WriteCompressorGains();
    void WriteCompressorRatio(int band);
    void WriteCrossoversAndSlope();
    void WriteCrossoverBiquads();
    void WriteCompressorBallistics();
    void WriteSoftKnee();
    void WriteDynamicEQBand(int band);
    void WriteDynamicEQThreshold(int band);
    void WriteDynamicEQBandIn();
    void WriteBypass();
    void WriteStereo();
    void WriteCompressorSideChainFilters();
    void WriteDynamicEQSideChainFilter(int band);
    // The band filter of dynamic-EQ band b at its frequency and width.
    void DynamicEQBandFilter(int band, double (&coefficients)[5]) const;

    UBYTE mNumber;
    bool mLeftHand;
    cFPGADynProc* mProcessor;
    const sOctiveParamAddressList* mAddresses = nullptr;
    iDynamicsPatching* mPatching;
    const iMixerConfigurationSource* mConfiguration;

    cDynamicsUnit* mPartner = nullptr;
    bool mStereo = false;
    bool mRightHandInStereo = false;
    bool mLeftHandInStereo = false;

    std::array<bool, cNumberOfPoints> mPending{};
    bool mTypeChanged = false;

    bool mCrossoverPending = false;
    int mCrossoverCounter = 0;
    bool mTemporaryBypass = false;
    int mTemporaryBypassCounter = 0;
    bool mTemporaryMute = false;
    int mTemporaryMuteCounter = 0;
    bool mAllBandsOut = false;
    bool mFirstSlope = true;

    // Battery-backed fields, in allocation order.
    UWORD* mSentinel1 = nullptr;
    UBYTE* mVersion = nullptr;
    SLONG* mType = nullptr;
    std::array<UBYTE*, eNumberOfFlagArrays> mFlags{}; // cNumberOfBands bytes each
    SLONG* mKeyStripType = nullptr;
    UBYTE* mKeyStripNumber = nullptr;
    UWORD* mPoints = nullptr;
    UWORD* mSentinel2 = nullptr;
};
