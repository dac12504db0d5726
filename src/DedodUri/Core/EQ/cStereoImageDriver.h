#pragma once

// Hardware side of one input channel's stereo image: owns the stereo image's
// audio object and turns width and mode into the channel's two gain words on
// the FPGA input processor: the input word (the channel's own signal) and the
// contribution word (its stereo partner's). Without a processor nothing is
// written; the object's state still changes.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cStereoImage;
class iMixerConfigurationSource;

class cStereoImageDriver : public cAudioDriver
{
public:
    // The longest width; a wider one is written as this.
    static constexpr UWORD cMaximumWidth = 100;

    // left: the channel is the left member of its pair (even 0-based number).
    cStereoImageDriver(const char* name, UBYTE input, bool left, cNonVolatileStorageManager& storage,
                       cFPGAAudioProc* processor, UWORD inputAddress, UWORD contributionAddress,
                       const iMixerConfigurationSource* configuration);
    ~cStereoImageDriver() override;

    // Back to the defaults, no longer safe.
    void Reset();
    void SetRecallFilter(bool safe);
    // The input stereo configuration changed.
    void NewInputStereoConfiguration();

    // Writes the two words for a width and a mode.
    void SetStereoImage(UWORD width, UBYTE mode);

    // The input and contribution words of one side for a width (0..100) and a
    // known mode.
    static void Words(bool left, UWORD width, UBYTE mode, ULONG& inputWord, ULONG& contributionWord);

    cStereoImage* GetStereoImage() const { return mStereoImage; }
    bool IsLeft() const { return mLeft; }

private:
    bool mLeft;
    cFPGAAudioProc* mProcessor;
    UWORD mInputAddress;
    UWORD mContributionAddress;
    cStereoImage* mStereoImage = nullptr;
};
