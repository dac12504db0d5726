#pragma once

// The 32 AES digital inputs of the expanders on the link; the converter
// bypass goes to the link driver (nowhere without a link).

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "ZEMCommon/cDigitalInputDriverBase.h"

#include <memory>
#include <vector>

class cNonVolatileStorageManager;
class iDravexIODriver;

class cDedodUriDravexDigitalInputDriver : public cDigitalInputDriverBase, public iAudioCorePart
{
public:
    static constexpr int cNumberOfInputs = 32;

    cDedodUriDravexDigitalInputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage);
    ~cDedodUriDravexDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool on) override;
    // Reports "Invalid Port Number %d" and gives null beyond the inputs.
    cFerrunDigitalInput* GetFerrunDigitalInput(UBYTE input) const override;

private:
    iDravexIODriver* mLink;
    std::vector<std::unique_ptr<cFerrunDigitalInput>> mInputs;
};
