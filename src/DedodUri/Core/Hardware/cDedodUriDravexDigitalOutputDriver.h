#pragma once

// The 32 AES digital outputs of the expanders on the link; the sample rate
// goes to the link driver (nowhere without a link).

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "ZEMCommon/cDigitalOutputDriverBase.h"

#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class iDravexIODriver;

class cDedodUriDravexDigitalOutputDriver : public cDigitalOutputDriverBase, public iAudioCorePart
{
public:
    static constexpr int cNumberOfOutputs = 32;

    cDedodUriDravexDigitalOutputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage);
    ~cDedodUriDravexDigitalOutputDriver() override;

    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override;
    // Reports "Invalid Port Number %d" and gives null beyond the outputs.
    cFerrunDigitalOutput* GetFerrunDigitalOutput(UBYTE output) const override;

private:
    iDravexIODriver* mLink;
    std::vector<std::unique_ptr<cFerrunDigitalOutput>> mOutputs;
};
