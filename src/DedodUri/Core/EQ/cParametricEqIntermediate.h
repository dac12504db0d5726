#pragma once

// Front end of one parametric equaliser ("... - Intermediate"): what the
// control side talks to. It keeps each band's settings in musical units,
// turns every change into the band's coefficient words and sends them with
// the settings as a band-set record to the audio object (and the right-hand
// member's of a stereo channel). It also tells each band's frequency range
// (normal, or 20 Hz to 20 kHz while its attributes object allows it) and Q
// range. Client changes are taken only once the audio object's bypass has
// first arrived, so nothing computed from the empty start values reaches it.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/EQ/cParametricEQ.h"
#include "KVNet/Core/cNetObject.h"

class cParametricEqIntermediate : public cNetObject, public iAudioCorePart
{
public:
    static constexpr UWORD M_EQ_BAND_SET = cParametricEQ::M_EQ_BAND_SET;
    static constexpr UWORD M_EQ_ALL_BANDS = cParametricEQ::M_EQ_ALL_BANDS;
    static constexpr UWORD M_EQ_BYPASS = cParametricEQ::M_EQ_BYPASS;
    // The bypass as clients see it.
    static constexpr UWORD M_EQ_CLIENT_BYPASS = PARAMETER_BASE + 3;
    static constexpr UWORD M_EQ_FULL_RANGE = PARAMETER_BASE + 5;
    static constexpr UWORD cFirstBandFamily = PARAMETER_BASE + 6;

    // The per-band families; family k of band n is cFirstBandFamily + k x bands + n.
    enum eFamily : int
    {
        eGain,
        eFrequency,
        eWidth,
        eType,
        eConstantQ,
        eBandBypass,
        eFrequencyRange,
        eQRange,
        cNumberOfFamilies
    };

    static constexpr SWORD cLargestGain = 3840;           // 15 dB
    static constexpr UWORD cLowestFrequencyWord = 10699;  // 20 Hz
    static constexpr UWORD cHighestFrequencyWord = 56622; // 20 kHz
    // A low-pass band is never computed below this.
    static constexpr double cLowestLowPassHz = 40.0;

    // One band's settings as the front end keeps them.
    struct sBand
    {
        SWORD mGain = 0;
        UWORD mFrequency = 0;
        UWORD mWidth = 0;
        UBYTE mType = 0;
        UBYTE mConstantQ = 0;
        UBYTE mBypass = 0;
    };
    // An inclusive range of words, as the range records carry it.
    struct sRange
    {
        UWORD mLower;
        UWORD mUpper;
    };

    // audioObject: the equaliser (the left one of a stereo channel); partner:
    // the right-hand one or null; attributes: the attributes object or null.
    // setup.mHasLPFBypass: the processor bypasses the band itself (the input
    // low-pass filter), so a bypassed band keeps its real words.
    cParametricEqIntermediate(const char* name, const sParametricEQSetup& setup, const char* audioObject,
                              const char* partner, const char* attributes, bool widthTable = true);
    ~cParametricEqIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UWORD Method(eFamily family, int band) const
    {
        return static_cast<UWORD>(cFirstBandFamily + family * mSetup.mBands + band);
    }
    const sBand& GetBand(int band) const { return mBands[band]; }
    UBYTE GetBypass() const { return mBypass; }
    bool IsReady() const { return mReady; }
    bool IsFullRange() const { return mFullRange; }

    // The five coefficients of a band (b0, b1, b2, c1, c2), flat when bypassed.
    static void BandCoefficients(const sBand& band, bool flat, const sParametricEQSetup& setup, bool widthTable,
                                 double (&c)[cParametricEQ::cWordsPerBand]);
    // A band's normal frequency range; {0, 0} (traced) for a band count without ranges.
    static sRange NormalRange(int bands, int band);

private:
    void RefreshBand(int band);
    void RefreshAllBands();
    void SetAllowFullFreqRange(UBYTE allow);
    sRange FrequencyRange(int band) const;

    void HandleBandSet(const cKVNetMessage& message);
    void HandleAllBands(const cKVNetMessage& message);
    void HandleBypassFromAudioObject(const cKVNetMessage& message);
    void HandleClientBypass(const cKVNetMessage& message);
    bool HandleBandFamily(cKVNetMessage& message);

    // Informs every subscriber of a value of the front end's own.
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length);
    void InformRange(UWORD method, const sRange& range);
    // Informs the band's settings, type first.
    void InformBandSettings(int band);
    void Answer(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length);

    sParametricEQSetup mSetup;
    bool mWidthTable;
    bool mFullRange = false;
    bool mReady = false;
    UBYTE mBypass = 0;
    sBand mBands[cParametricEQ::cMaxBands];
};
