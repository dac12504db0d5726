#pragma once

// The audio object of one mix channel's 28-band graphic EQ ("Graphic EQ, %s
// Channel %02d %s"): fader positions, type, bypass and the bands' biquad
// words in battery-backed storage. Fader moves only mark bands; once per
// action tick the unit corrects the gains for what neighbouring bells add,
// computes the words of the bands whose gain changed, writes them and tells
// them (as band records, which the front end hands to a stereo partner, and
// as band-coefficient records for the response graph). Scenes store and
// recall it as a status record (version 1) whose words are used as they are.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Core/EQ/GraphicEQConsts.h"
#include "DedodUri/Core/EQ/cGraphicEQCalculation.h"

class cGraphicEQDriver;
class cKVNetReader;
class cKVNetWriter;
class cNonVolatileStorageManager;

class cGraphicEQUnit : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_BYPASS = PARAMETER_BASE + 0,            // bool byte
        P_SETTINGS = PARAMETER_BASE + 1,          // settings record
        P_TYPE = PARAMETER_BASE + 2,              // UBYTE eGEQType
        P_BAND_COEFFICIENTS = PARAMETER_BASE + 3, // band-coefficient record (told, not taken)
        P_FIRST_BAND_RECORD = PARAMETER_BASE + 4, // + band: band record
        P_FIRST_FADER = PARAMETER_BASE + 32,      // + band: fader (gain) word
    };
    static constexpr UWORD cNumberOfParameters = 60;

    static constexpr UWORD cFirstSentinel = 0x3726;
    static constexpr UWORD cSecondSentinel = 0xB142;
    static constexpr UBYTE cStatusVersion = 1;
    // A band as it travels: fader word and the five words, b0 first.
    static constexpr int cBandLength = 2 + 4 * GraphicEQ::cWordsPerBand;
    // The same five words with the band number before them.
    static constexpr int cBandCoefficientsLength = 1 + 4 * GraphicEQ::cWordsPerBand;
    // Bypass, type, then every band.
    static constexpr int cSettingsLength = 2 + GraphicEQ::cNumberOfBands * cBandLength;
    // Version, every band, bypass, type.
    static constexpr int cStatusLength = 1 + GraphicEQ::cNumberOfBands * cBandLength + 2;
    // The temporary bypass of a type change ends on this many ticks more.
    static constexpr int cTempBypassTicks = 9;

    using tBandWords = cGraphicEQCalculation::tBandWords;

    cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cGraphicEQUnit() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, back to the defaults with the type reset.
    void Reset();
    // Hardware offline (scene preview): the settings held on entering come
    // back on leaving, told but not written (the processor kept them).
    void SetOffline(bool offline);

    UWORD GetFader(int band) const { return mFaders[band]; }
    const ULONG* GetWords(int band) const { return mWords + GraphicEQ::cWordsPerBand * band; }
    bool GetBypass() const { return *mBypass != 0; }
    UBYTE GetType() const { return *mType; }
    bool IsTempBypassed() const { return mTempBypass; }
    bool IsRecomputePending() const { return mRecomputePending; }
    const cGraphicEQCalculation& GetCalculation() const { return mCalculation; }

    // The settings record of the current state.
    void WriteSettings(cKVNetWriter& writer) const;

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    // Method 12: the defaults, keeping the type.
    void LoadDefaultsOfCurrentType() override;

private:
    // What the offline copy holds.
    struct sOfflineCopy
    {
        ULONG mWords[GraphicEQ::cNumberOfBands * GraphicEQ::cWordsPerBand];
        UWORD mFaders[GraphicEQ::cNumberOfBands];
        UBYTE mBypass;
        UBYTE mType;
    };

    void AllocateStorage(cNonVolatileStorageManager& storage);
    void LoadDefaults(bool resetType);
    void TakeOfflineCopy();

    void SetBypass(const cKVNetMessage& message);
    void SetGraphic(const cKVNetMessage& message);
    void SetType(const cKVNetMessage& message);
    void SetBandFaderAndCoeffAndInform(const cKVNetMessage& message, int band);
    void SetFader(const cKVNetMessage& message, int band);

    void StoreBypass(UBYTE bypass);
    void StoreType(UBYTE type);
    void StartTempBypass();
    void CalculateNewCoeffs();
    void WriteBand(int band);
    void WriteAllBands();
    void InformBand(int band);
    void InformSettings();
    // The words of a band read from a record.
    static void ReadWords(cKVNetReader& reader, tBandWords& words);
    void StoreWords(int band, const tBandWords& words);
    bool WordsDiffer(int band, const tBandWords& words) const;

    cGraphicEQDriver* mDriver;
    cGraphicEQCalculation mCalculation;
    bool mRecomputePending = false;
    bool mTempBypass = false;
    int mTempBypassTicks = 0;
    sOfflineCopy mOfflineCopy = {};

    UWORD* mSentinel1 = nullptr;
    ULONG* mWords = nullptr;
    UWORD* mFaders = nullptr;
    UBYTE* mBypass = nullptr;
    UBYTE* mType = nullptr;
    UWORD* mSentinel2 = nullptr;
};
