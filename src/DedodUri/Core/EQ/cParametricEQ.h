#pragma once

// The audio object of one parametric equaliser of 1, 2, 4 or 8 bands (the
// four-band EQs of inputs, mixes and FX returns, the input low-pass filter,
// the gate side-chain filter, the talkback filter). It keeps, in
// battery-backed storage, each band's settings and the coefficient words the
// front end computed for it, hands the words to its driver and is what scenes
// store and recall. It computes no filter itself except its defaults: a
// restore or a start only copies stored words to the processor.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Core/EQ/sEqualiserBandStore.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"

class cKVNetReader;
class cKVNetWriter;
class cNonVolatileStorageManager;
class cParametricEQDriver;

// The shape of one equaliser: band count, scale divisor S, sample period T
// and rate fs of its filters, word multiplier M, and two construction flags.
struct sParametricEQSetup
{
    UBYTE mBands = 4;
    double mScale = 1.0;
    double mSamplePeriod = 1.0 / 96000.0;
    double mSampleRate = 96000.0;
    ULONG mMultiplier = 0x10000000;
    // Load the defaults at construction whatever is stored.
    bool mForceDefaults = false;
    // The input low-pass filter: the processor has a bypass word of its own.
    bool mHasLPFBypass = false;
};

class cParametricEQ : public cBlockAudioObject
{
public:
    static constexpr UWORD M_EQ_BAND_SET = EqualiserProtocol::M_EQ_BAND_SET;
    static constexpr UWORD M_EQ_ALL_BANDS = EqualiserProtocol::M_EQ_ALL_BANDS;
    static constexpr UWORD M_EQ_BYPASS = EqualiserProtocol::M_EQ_BYPASS;
    static constexpr UWORD cNumberOfParameters = 3;
    static constexpr int cMaxBands = 8;

    enum eBandType : UBYTE
    {
        eBell = 0,
        eLowShelf = 1,
        eHighShelf = 2,
        eLowPass = 3,
        eHighPass = 4,
        eNotch = 5,
    };

    static constexpr UWORD cFirstSentinel = 0xBDB1;
    static constexpr UWORD cSecondSentinel = 0xABCF;
    static constexpr int cWordsPerBand = EqualiserProtocol::cCoefficientsPerBand;
    // The DSP word scale; any other multiplier is the FPGA's, whose words get 8 added.
    static constexpr ULONG cDSPMultiplier = 0x7FFFFF;
    static constexpr ULONG cFPGAMultiplier = 0x10000000;
    static constexpr UWORD cDefaultWidth = 2688; // 10.5
    static constexpr double cFlatBellWidth = 2.41;
    static constexpr double cButterworthQ = 0.707106781187;

    cParametricEQ(const char* name, const sParametricEQSetup& setup, cParametricEQDriver* driver,
                  cNonVolatileStorageManager& storage);
    ~cParametricEQ() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, back to the defaults.
    void Reset();

    const sParametricEQSetup& GetSetup() const { return mSetup; }
    int GetNumberOfBands() const { return mSetup.mBands; }
    // A band as it travels (words and settings); band must be below the band count.
    EqualiserProtocol::sBandRecord GetBand(int band) const;
    UBYTE GetBypass() const { return *mBypass; }

    // trunc(coefficient x multiplier) as a two's complement word, saturated
    // to the 32-bit range; 8 more (the nearest multiple of 16 once the FPGA
    // drops the low 4 bits) when rounding.
    static ULONG CoefficientWord(double coefficient, ULONG multiplier, bool rounding);
    // The five words of a section as a live band sends them: rounded for the FPGA only.
    static void CoefficientWords(const double (&coefficients)[cWordsPerBand], ULONG multiplier,
                                 ULONG (&words)[cWordsPerBand]);

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override;
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaults(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void LoadDefaults();
    // Stores a band and writes its words.
    void TakeBand(int band, const EqualiserProtocol::sBandRecord& values);
    void SendBand(int band);
    void SendLPFBypass();
    // The whole stored state to the processor: the low-pass bypass, then every band.
    void SendAll();
    void WriteAllBands(cKVNetWriter& writer) const;
    void InformBypassAndAllBands();

    void HandleBandSet(const cKVNetMessage& message);
    void HandleAllBands(const cKVNetMessage& message);
    void HandleBypass(const cKVNetMessage& message);

    sParametricEQSetup mSetup;
    cParametricEQDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    sEqualiserBandStore mBands;
    UBYTE* mBypass = nullptr;
    UWORD* mSentinel2 = nullptr;
};
