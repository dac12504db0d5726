#pragma once

// The audio object of one input's preamp model ("Preamp Model Input Channel
// %02d"): a two-stage valve emulation after the preamp. Nine user settings
// (mode, in/out, two valve types, harmonic gain, drive, bias, grid resonance
// and output trim) become sixteen coefficient words: two four-term
// waveshaping polynomials, clip levels, stage gains and the trims that
// cross-fade between the dry path and the model. Kept in battery-backed
// storage and in scenes (status record version 1). It always informs: the
// input container never switches its informing off.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"

class cKVNetWriter;
class cNonVolatileStorageManager;
class cPreampModelDriver;

// The sixteen words of the model, as written.
struct sPreampModelWords
{
    SLONG mStage1[4];
    SLONG mStage2[4];
    SLONG mStage1HiGain;
    SLONG mStage2HiGain;
    SLONG mHarmonicGain;
    SLONG mClipHigh;
    SLONG mClipLow;
    SLONG mHFTrim;
    SLONG mInTrim;
    SLONG mOutTrim;
};

// The settings the words are worked out from.
struct sPreampModelSettings
{
    UBYTE mMode;
    UBYTE mIn;
    UBYTE mStage1ValveType;
    UWORD mHarmonicGain; // gain word
    UBYTE mStage2ValveType;
    UBYTE mHiDrive;
    UWORD mStage2Bias;
    UWORD mHF;      // gain word
    UWORD mOutTrim; // gain word
};

class cPreampModel : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_MODE = ParameterFamily::Base(PreampModelProtocol::eMode), // byte: 0 no model, 1 the two-stage valve model
        P_IN = ParameterFamily::Base(PreampModelProtocol::eIn),     // byte: non-zero puts the model in circuit
        P_STAGE1_VALVE_TYPE = ParameterFamily::Base(PreampModelProtocol::eStage1ValveType), // byte: 0 or another
        P_HARMONIC_GAIN = ParameterFamily::Base(PreampModelProtocol::eHarmonicGain),        // gain word, -9..+9 dB
        P_STAGE2_VALVE_TYPE = ParameterFamily::Base(PreampModelProtocol::eStage2ValveType), // byte: 0, 1 or 2
        P_HI_DRIVE = ParameterFamily::Base(PreampModelProtocol::eHiDrive), // byte: non-zero: the hi-drive clip tables
        P_STAGE2_BIAS = ParameterFamily::Base(PreampModelProtocol::eStage2Bias), // word: 0..22, into the clip tables
        P_HF = ParameterFamily::Base(PreampModelProtocol::eHF),                  // gain word: grid resonance
        P_OUT_TRIM = ParameterFamily::Base(PreampModelProtocol::eOutTrim),       // gain word
    };
    static constexpr UWORD cNumberOfParameters = PreampModelProtocol::cNumberOfParameters;

    enum eMode : UBYTE
    {
        eModeNone = 0,
        eModeValve = 1,
    };

    static constexpr UWORD cFirstSentinel = 0x3176;
    static constexpr UWORD cSecondSentinel = 0x2398;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 14;
    // The harmonic gain the model works with: -9..+9 dB. Far outside (off is
    // the lowest word) the stage gain would grow past any coefficient word.
    static constexpr UWORD cLowestHarmonicGain = 0x7700;
    static constexpr UWORD cHighestHarmonicGain = 0x8900;
    // The harmonic gain mode 1 loads as its default (-5.09 dB).
    static constexpr UWORD cValveHarmonicGain = 31464;
    static constexpr UWORD cHighestStage2Bias = 22;

    cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage);
    ~cPreampModel() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Mode 0 and the defaults, told and written.
    void LoadDefaults();
    // The defaults of the current mode, told and written.
    void LoadDefaultsByCurrentType();
    // No longer safe, then mode 0 and the defaults.
    void Reset();
    // Works the words out from the settings and writes them.
    void UpdatePreampModel();

    // The owner's settings: each marks the model changed, is stored and
    // written, and is told to no one. A bias past the clip tables is refused
    // and a harmonic gain outside -9..+9 dB limited, as from a message.
    void NewMode(UBYTE mode);
    void NewIn(UBYTE in);
    void NewStage1ValveType(UBYTE type);
    void NewHarmonicGain(UWORD gain);
    void NewStage2ValveType(UBYTE type);
    void NewHiDrive(UBYTE hiDrive);
    void NewStage2Bias(UWORD bias);
    void NewHF(UWORD gain);
    void NewOutTrim(UWORD gain);

    sPreampModelSettings GetSettings() const;
    // The words of a set of settings; an unknown mode is traced here.
    static sPreampModelWords CalculateWords(const sPreampModelSettings& settings);
    // The power-series words of a*T1(x - e) + b*T2(x - e) + c*T3(x - e) + d*T4(x - e),
    // the x term scaled by f, without the constant term, each x 2^28.
    static void CalculatePolyCoeffs(SLONG& w0, SLONG& w1, SLONG& w2, SLONG& w3, double a, double b, double c, double d,
                                    double e, double f);

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaultsByCurrentType(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    bool StoredStateIsValid() const;
    void LoadSettingDefaults(UWORD harmonicGain);
    void InformObjectsOfNewSettings();
    // Harmonic gains outside -9..+9 dB are limited to it, with a trace.
    UWORD LimitedHarmonicGain(UWORD word) const;
    void ReceiveHarmonicGain(const cKVNetMessage& message, SLONG value);
    template<typename tValue>
    void NewSetting(tValue* setting, tValue value);

    cPreampModelDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    UBYTE* mMode = nullptr;
    UBYTE* mIn = nullptr;
    UBYTE* mStage1ValveType = nullptr;
    UWORD* mHarmonicGain = nullptr;
    UBYTE* mStage2ValveType = nullptr;
    UBYTE* mHiDrive = nullptr;
    UWORD* mStage2Bias = nullptr;
    UWORD* mHF = nullptr;
    UWORD* mOutTrim = nullptr;
    UWORD* mSentinel2 = nullptr;

    friend struct sPreampModelParameters;
};
