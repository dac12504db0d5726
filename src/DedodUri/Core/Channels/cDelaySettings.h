#pragma once

// "Delay Settings": the user's display preferences for delays (units for
// input, mix and PFL delays, and the air temperature that turns a delay into
// a distance) and a mute-on-change preference for each of the three kinds,
// kept in battery-backed storage. The engine stores and relays them; it does
// not use them itself.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/Channels/cPlainBlockObject.h"

class cNonVolatileStorageManager;

// In the order of the user interface's list.
enum eDelayUnits : UBYTE
{
    eDelayUnitsMilliseconds = 0,
    eDelayUnitsMetres = 1,
    eDelayUnitsFeet = 2,
    eDelayUnitsSamples = 3,
};

class cDelaySettings : public cPlainBlockObject, public iAudioCorePart
{
public:
    enum eParameter : UWORD
    {
        P_INPUT_UNITS = PARAMETER_BASE + 0,
        P_INPUT_MUTE_ON_DELAY_CHANGE = PARAMETER_BASE + 1,
        P_MIX_UNITS = PARAMETER_BASE + 2,
        P_MIX_MUTE_ON_DELAY_CHANGE = PARAMETER_BASE + 3,
        P_PFL_UNITS = PARAMETER_BASE + 4,
        P_PFL_MUTE_ON_DELAY_CHANGE = PARAMETER_BASE + 5,
        P_TEMPERATURE = PARAMETER_BASE + 6, // offset binary, 1/256 degree C
    };
    static constexpr UWORD cNumberOfParameters = 7;
    static constexpr UWORD cFirstSentinel = 0xD66A;
    static constexpr UWORD cSecondSentinel = 0x76FE;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 9;
    // 20.0 degrees C.
    static constexpr UWORD cDefaultTemperature = 0x9400;
    static constexpr char cName[] = "Delay Settings";

    explicit cDelaySettings(cNonVolatileStorageManager& storage);
    ~cDelaySettings() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void SetInputUnits(eDelayUnits units);
    void SetInputMuteOnDelayChange(bool mute);
    void SetMixUnits(eDelayUnits units);
    void SetMixMuteOnDelayChange(bool mute);
    void SetPFLUnits(eDelayUnits units);
    void SetPFLMuteOnDelayChange(bool mute);
    void SetTemperature(UWORD temperature);

    SLONG GetInputUnits() const { return *mInputUnits; }
    bool GetInputMuteOnDelayChange() const { return *mInputMute != 0; }
    SLONG GetMixUnits() const { return *mMixUnits; }
    SLONG GetPFLUnits() const { return *mPFLUnits; }
    UWORD GetTemperature() const { return *mTemperature; }
    // The air temperature in degrees C.
    double GetTemperatureCelsius() const { return (SLONG(*mTemperature) - 0x8000) / 256.0; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    // There is no safe flag: a recall with filter sets the settings too.
    void SetStatusIfNotSafed(const cKVNetMessage& message) override { SetStatus(message); }
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadSceneDefaults() override { LoadDefaults(); }

private:
    // A parameter's value as it travels (units and mute flags one byte, the temperature a word).
    UWORD Value(UWORD method) const;
    static bool IsWord(UWORD method) { return method == P_TEMPERATURE; }
    void Store(UWORD method, UWORD value);
    // Stores and informs.
    void Set(UWORD method, UWORD value);
    void Inform(UWORD method);
    void InformAll();

    UWORD* mSentinel1 = nullptr;
    SLONG* mInputUnits = nullptr;
    UBYTE* mInputMute = nullptr;
    SLONG* mMixUnits = nullptr;
    UBYTE* mMixMute = nullptr;
    SLONG* mPFLUnits = nullptr;
    UBYTE* mPFLMute = nullptr;
    UWORD* mTemperature = nullptr;
    UWORD* mSentinel2 = nullptr;
};
