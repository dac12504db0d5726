#pragma once

// The audio object of one input channel's stereo image ("Stereo Image Input
// Channel %02d"): a width (0..100) and a mode that set how the channel mixes
// its own signal with its stereo partner's, kept in battery-backed storage,
// written through the stereo image's driver and stored by scenes as a
// status record (version 1).

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"

class cKVNetWriter;
class cNonVolatileStorageManager;
class cStereoImageDriver;
class iMixerConfigurationSource;

// The modes in the order of the "Stereo Image Mode" list.
enum eStereoImageMode : UBYTE
{
    eStereoImageLR = 0,      // "L / R"
    eStereoImageRL = 1,      // "R / L"
    eStereoImageLPolR = 2,   // "L -Pol / R"
    eStereoImageRPolL = 3,   // "R -Pol / L"
    eStereoImageMono = 4,    // "Mono"
    eStereoImageLL = 5,      // "L / L"
    eStereoImageRR = 6,      // "R / R"
    eStereoImageMidSide = 7, // "M / S"
    cNumberOfStereoImageModes = 8,
};

class cStereoImage : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_WIDTH = ParameterFamily::Base(StereoImageProtocol::eWidth), // word, 0..100
        P_MODE = ParameterFamily::Base(StereoImageProtocol::eMode),   // UBYTE eStereoImageMode
    };
    static constexpr UWORD cNumberOfParameters = StereoImageProtocol::cNumberOfParameters;

    static constexpr UWORD cFirstSentinel = 0x2B55;
    static constexpr UWORD cSecondSentinel = 0x9771;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 4;
    static constexpr UWORD cDefaultWidth = 100;

    // input: the 0-based channel number; configuration: where the input
    // stereo configuration is read (null: the channel is taken as mono).
    cStereoImage(const char* name, UBYTE input, cStereoImageDriver* driver, cNonVolatileStorageManager& storage,
                 const iMixerConfigurationSource* configuration);
    ~cStereoImage() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, back to the defaults.
    void Reset();
    // Re-reads whether the channel's pair is stereo; a pair linked or
    // unlinked starts again from the defaults.
    void NewInputStereoConfiguration();

    UWORD GetWidth() const { return *mWidth; }
    UBYTE GetMode() const { return *mMode; }
    bool IsInStereoPair() const { return mInStereoPair; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override;

private:
    bool ReadStereoPair() const;
    void LoadDefaults();
    // Processor step: both words from the stored width and mode.
    void SendWords();

    cStereoImageDriver* mDriver;
    UBYTE mInput;
    const iMixerConfigurationSource* mConfiguration;
    bool mInStereoPair = false;

    UWORD* mSentinel1 = nullptr;
    UWORD* mWidth = nullptr;
    UBYTE* mMode = nullptr;
    UWORD* mSentinel2 = nullptr;

    friend struct sStereoImageParameters;
};
