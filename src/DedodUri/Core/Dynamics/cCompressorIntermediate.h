#pragma once

// Front end of one channel compressor (an input or mix channel's
// intermediate, named in CompressorProtocol). It relays the
// compressor's parameters between the control side, the compressor and, for a
// stereo channel, the right-hand member's compressor; it owns the two-band
// side-chain filter as the user sees it (frequency, type and switches of each
// band), works out each band's biquad at 96 kHz and sends it to the
// compressors as a band record; and it answers the controls' range questions.
//
// The side-chain controls (4123 to 4135) are dropped until the compressor's
// side-chain bypass has arrived once (the link's sync brings it), so that a
// control cannot overwrite bands the front end has not yet heard.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/cNetObject.h"

class cKVNetWriter;

class cCompressorIntermediate : public cNetObject, public iAudioCorePart
{
public:
    enum eParameter : UWORD
    {
        P_THRESHOLD = PARAMETER_BASE + 0,
        P_KNEE = PARAMETER_BASE + 1,
        P_RATIO = PARAMETER_BASE + 2,
        P_GAIN_RANGE = PARAMETER_BASE + 5,
        P_ENABLE = PARAMETER_BASE + 7,
        P_TYPE = PARAMETER_BASE + 8,
        P_PARALLEL = PARAMETER_BASE + 23,
        // From the compressor.
        P_COMPRESSOR_SIDE_CHAIN_BYPASS = PARAMETER_BASE + 24,
        M_COMPRESSOR_SIDE_CHAIN_ALL_SET = PARAMETER_BASE + 25,
        M_COMPRESSOR_SIDE_CHAIN_BAND_SET = PARAMETER_BASE + 26,
        // The side chain as the control side sees it.
        P_SIDE_CHAIN_BYPASS = PARAMETER_BASE + 27,
        P_BAND_GAIN = PARAMETER_BASE + 28,      // + band
        P_BAND_FREQUENCY = PARAMETER_BASE + 30, // + band
        P_BAND_Q = PARAMETER_BASE + 32,         // + band
        P_BAND_TYPE = PARAMETER_BASE + 34,      // + band: 0 low-pass, 1 high-pass
        P_BAND_CONSTANT_Q = PARAMETER_BASE + 36,
        P_BAND_BYPASS = PARAMETER_BASE + 38,
        P_BAND_FREQUENCY_RANGE = PARAMETER_BASE + 40,
        P_BAND_Q_RANGE = PARAMETER_BASE + 42,
    };
    static constexpr UWORD cNumberOfParameters = 44;
    static constexpr int cNumberOfBands = 2;
    // The relayed compressor parameters 4096..4119.
    static constexpr int cNumberOfRelayed = 24;

    static constexpr int cBandRecordLength = 31;
    static constexpr int cAllBandsLength = 59;
    static constexpr int cRangeRecordLength = 5;
    // Band gains are kept within +-15 dB.
    static constexpr SWORD cLargestBandGain = 3840;
    // Coefficients are worked out at 20 kHz at most (a word at or above half
    // the sample rate would give an unstable section); the word itself is kept.
    static constexpr UWORD cHighestCoefficientFrequencyWord = 56622;
    static constexpr double cLowestLowPassFrequency = 40.0;

    // One side-chain band as the front end keeps it.
    struct sBand
    {
        SWORD mGain = 0; // 1/256 dB
        UWORD mFrequency = 0;
        UWORD mQ = 0;
        UBYTE mType = 0;
        UBYTE mConstantQ = 0;
        UBYTE mBypass = 0;
    };

    // compressor: the compressor's audio object; partner: the right-hand
    // member's compressor, or null for a mono channel.
    cCompressorIntermediate(const char* name, const char* compressor, const char* partner);
    ~cCompressorIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const sBand& GetBand(int band) const { return mBands[band]; }
    UBYTE GetSideChainBypass() const { return mSideChainBypass; }
    bool IsSynchronised() const { return mSynchronised; }
    // The cached value of a relayed parameter (4096..4119).
    UWORD GetCached(UWORD method) const;

    // The five fixed-point words (b0, b1, b2, c1, c2) of a band.
    static void BandWords(const sBand& band, bool sideChainBypass, SLONG (&words)[5]);

private:
    void Relay(const cKVNetMessage& message);
    void CompressorBypass(const cKVNetMessage& message);
    void CompressorAllBands(const cKVNetMessage& message);
    void CompressorOneBand(const cKVNetMessage& message);
    void ControlBypass(const cKVNetMessage& message);
    void ControlBand(const cKVNetMessage& message);
    void Recompute(int band);

    void InformBand(int band, const sBand& previous, bool all);
    // The value a sync-up of method gets; false when it has none.
    bool Report(UWORD method, cKVNetWriter& writer) const;

    UWORD mRelayed[cNumberOfRelayed] = {};
    sBand mBands[cNumberOfBands];
    UBYTE mSideChainBypass = 0;
    bool mSynchronised = false;
};
