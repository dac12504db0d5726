#pragma once

// "Signal Generator Manager": the engine's test signal, a sine oscillator or
// white, pink or band-pass noise, with its frequency, level and mute kept in
// battery-backed storage and turned into the words of monitor DSP core 1
// through its driver.
//
// The level travels as a gain word and is kept 7690/256 dB (30.04 dB) lower,
// the headroom of the generator's output stage; off stays off.

#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"

class cNonVolatileStorageManager;
class cSignalGeneratorDriver;

class cSignalGeneratorManager : public cPlainBlockObject
{
public:
    enum eParameter : UWORD
    {
        P_SIGNAL_TYPE = ParameterFamily::Base(SignalGeneratorProtocol::eSignalType), // UBYTE eSignalType
        P_FREQUENCY = ParameterFamily::Base(SignalGeneratorProtocol::eFrequency),    // frequency word
        P_LEVEL = ParameterFamily::Base(SignalGeneratorProtocol::eLevel),            // gain word
        P_MUTE = ParameterFamily::Base(SignalGeneratorProtocol::eMute),              // bool byte
    };
    enum eSignalType : SLONG
    {
        eSine = 0,
        eWhiteNoise = 1,
        ePinkNoise = 2,
        eBandPassNoise = 3,
    };
    static constexpr UWORD cNumberOfParameters = SignalGeneratorProtocol::cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 0xEFEF;
    static constexpr UWORD cSecondSentinel = 0xAAAA;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 7;
    static constexpr UWORD cDefaultFrequency = 31249; // 440.03 Hz
    static constexpr SWORD cDefaultLevel = -7680;
    static constexpr SLONG cLevelOffset = 7690;
    static constexpr double cSampleRate = 96000.0;
    // The band-pass is computed at most here (the frequency word is kept as sent).
    static constexpr double cHighestBandPassFrequency = 20000.0;
    static constexpr int cNumberOfFilterWords = 10;
    using tFilterWords = SLONG[cNumberOfFilterWords];

    cSignalGeneratorManager(cSignalGeneratorDriver* driver, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // What methods 4096..4099 do, without relaying.
    void ProcessSignalType(SLONG type);
    void ProcessFrequencyControl(UWORD frequency);
    void ProcessGainControl(UWORD gainWord);
    void ProcessMuteControl(bool mute);

    SLONG GetSignalType() const { return *mSignalType; }
    UWORD GetFrequency() const { return *mFrequency; }
    SWORD GetInternalLevel() const { return *mLevel; }
    bool GetMute() const { return *mMute != 0; }

    // The stored level of a gain: 30.04 dB lower, off below off.
    static SWORD InternalLevel(SWORD gain);
    // The gain word a stored level is reported as.
    static UWORD ReportedLevel(SWORD internal);
    // The oscillator's cosine and sine words for a frequency word.
    static void OscillatorWords(UWORD frequency, SLONG& cosWord, SLONG& sinWord);
    // The band-pass filter words for a frequency word.
    static void BandPassWords(UWORD frequency, tFilterWords& words);
    static const tFilterWords& WhiteNoiseWords();
    static const tFilterWords& PinkNoiseWords();

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    // A scene may hold the generator but must not skip it by safes.
    void SetStatusIfNotSafed(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;

private:
    void LoadDefaults();
    void OnGainChange();
    void OnSignalTypeChange();
    void OnFrequencyChange();
    void OnMute();
    void TraceUnknownType() const;

    cSignalGeneratorDriver* mDriver;
    UWORD* mSentinel1 = nullptr;
    SLONG* mSignalType = nullptr;
    UWORD* mFrequency = nullptr;
    SWORD* mLevel = nullptr;
    UBYTE* mMute = nullptr;
    UWORD* mSentinel2 = nullptr;
};
