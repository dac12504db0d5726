#pragma once

// The audio object of one digital attenuator: a gain with a polarity switch
// and a mute. It is the trim of every input channel and of every mix
// channel's external input, the talkback level and the level at which
// external talk reaches each PAFL bus. Kept in battery-backed storage, applied
// through its driver and stored by scenes as a status record (version 1).

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"

class cDigitalAttenuatorDriver;
class cKVNetWriter;
class cNonVolatileStorageManager;

class cDigitalAttenuator : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_GAIN = ParameterFamily::Base(DigitalAttenuatorProtocol::eGain),         // gain word
        P_POLARITY = ParameterFamily::Base(DigitalAttenuatorProtocol::ePolarity), // byte, any non-zero inverts
        P_MUTE = ParameterFamily::Base(DigitalAttenuatorProtocol::eMute),         // bool byte
    };
    static constexpr UWORD cNumberOfParameters = DigitalAttenuatorProtocol::cNumberOfParameters;

    static constexpr UWORD cFirstSentinel = 0x5432;
    static constexpr UWORD cSecondSentinel = 0x1122;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 5;

    // forceDefaults: load the defaults whatever the storage holds.
    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver, cNonVolatileStorageManager& storage,
                       bool forceDefaults);
    ~cDigitalAttenuator() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // 0 dB, polarity normal, not muted; every value told.
    void LoadDefaults();
    // No longer safe, then the defaults.
    void Reset();
    // Writes the stored state again (off while muted).
    void Refresh();

    SWORD GetGain() const { return *mGain; }
    bool GetPolarity() const { return *mPolarity != 0; }
    bool GetMute() const { return *mMute != 0; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaults(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void InformAll();
    // Processor steps: a muted attenuator keeps the processor silent.
    void RefreshUnlessMuted();
    void ReceivePolarity(const cKVNetMessage& message, SLONG value);

    cDigitalAttenuatorDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    SWORD* mGain = nullptr;
    UBYTE* mPolarity = nullptr;
    UBYTE* mMute = nullptr;
    UWORD* mSentinel2 = nullptr;

    friend struct sDigitalAttenuatorParameters;
};
