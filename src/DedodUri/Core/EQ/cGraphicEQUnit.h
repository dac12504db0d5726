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
        P_BYPASS = ParameterFamily::Base(EqualiserProtocol::GEQ::eBypass),
        P_SETTINGS = EqualiserProtocol::GEQ::P_SETTINGS,
        P_TYPE = ParameterFamily::Base(EqualiserProtocol::GEQ::eType),
        P_BAND_COEFFICIENTS = ParameterFamily::Base(EqualiserProtocol::GEQ::eBandCoefficients),
        P_FIRST_BAND_RECORD = ParameterFamily::Base(EqualiserProtocol::GEQ::eBandRecord),
        P_FIRST_FADER = ParameterFamily::Base(EqualiserProtocol::GEQ::eFader),
    };
    static constexpr UWORD cNumberOfParameters = EqualiserProtocol::GEQ::cNumberOfParameters;

    static constexpr UWORD cFirstSentinel = 0x3726;
    static constexpr UWORD cSecondSentinel = 0xB142;
    static constexpr UBYTE cStatusVersion = 1;
    // A band as it travels: fader word and the five words, b0 first.
    static constexpr int cBandLength = EqualiserProtocol::GEQ::cBandLength;
    // The same five words with the band number before them.
    static constexpr int cBandCoefficientsLength = EqualiserProtocol::GEQ::cBandCoefficientsLength;
    // Bypass, type, then every band.
    static constexpr int cSettingsLength = EqualiserProtocol::GEQ::cSettingsLength;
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
