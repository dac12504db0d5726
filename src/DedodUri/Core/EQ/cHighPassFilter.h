#pragma once

// The audio object of one input's high-pass filter ("Highpass Filter Input
// Channel %02d"): two cascaded biquads whose ten coefficient words the front
// end computes, with the frequency word, the slope type and the bypass, kept
// in battery-backed storage and stored by scenes. The bypass is a processor
// word of its own, so bypassing never changes the coefficients.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"

class cHighPassFilterDriver;
class cKVNetWriter;
class cNonVolatileStorageManager;

class cHighPassFilter : public cBlockAudioObject
{
public:
    static constexpr UWORD M_HPF_SET = EqualiserProtocol::M_HPF_SET;
    static constexpr UWORD cNumberOfParameters = 1;
    static constexpr int cNumberOfWords = EqualiserProtocol::cHPFWords;

    // The slopes, in the order of the touch screen's "HPF Type" list.
    enum eType : UBYTE
    {
        eButterworth12 = 0,
        eButterworth18 = 1,
        eButterworth24 = 2,
        eBessel18 = 3,
        cNumberOfTypes = 4,
    };

    static constexpr UWORD cFirstSentinel = 0xB2B1;
    static constexpr UWORD cSecondSentinel = 0xDCBA;
    static constexpr UWORD cDefaultFrequency = 21398; // 100 Hz
    // The filter stops here: words at or above half the sample rate would make unstable sections.
    static constexpr UWORD cHighestFrequencyWord = 56622; // 20 kHz
    static constexpr double cSampleRate = 96000.0;

    cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& storage);
    ~cHighPassFilter() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, back to the defaults.
    void Reset();

    EqualiserProtocol::sHPFRecord GetRecord() const;

    // The two sections of a type at a frequency word, each as b0, b1, b2, c1,
    // c2 divided by scale. A type without a design (traced) gives flat sections.
    static void Design(UWORD frequency, UBYTE type, double scale, double (&sections)[2][5]);
    // The ten words of a type: per section b2, b1, b0, c2, c1, each trunc(c x 2^28) + 8.
    static void Words(UWORD frequency, UBYTE type, double scale, ULONG (&words)[cNumberOfWords]);

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return EqualiserProtocol::cHPFStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaults(); }

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void LoadDefaults();
    void SendWords();
    void SendBypass();
    void InformRecord();

    cHighPassFilterDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    ULONG* mWords = nullptr;
    UWORD* mFrequency = nullptr;
    UBYTE* mType = nullptr;
    UBYTE* mBypass = nullptr;
    UWORD* mSentinel2 = nullptr;
};
