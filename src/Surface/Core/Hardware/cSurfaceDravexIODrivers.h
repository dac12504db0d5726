#pragma once

// The inputs and outputs of the expander on the surface's own link port: 32
// preamps (gain code and pad and phantom power to the link driver, the trim
// of each gain to the surface channel map), 16 digital inputs (SRC bypass to
// the link driver) and 16 digital outputs (sample rate to the link driver).

#include "ZEMCommon/cAnalogueInputDriverBase.h"
#include "ZEMCommon/cDigitalInputDriverBase.h"
#include "ZEMCommon/cDigitalOutputDriverBase.h"
#include "Surface/Core/Hardware/iSurfaceCardParts.h"

#include <memory>
#include <vector>

class cAnalogueInput;
class cFerrunDigitalInput;
class cFerrunDigitalOutput;
class cNonVolatileStorageManager;
class iDravexIODriver;
class iPreampGainMapper;

class cSurfaceDravexAnalogueInputDriver : public cAnalogueInputDriverBase, public iSurfaceDravexAnalogueInputPart
{
public:
    static constexpr int cNumberOfInputs = 32;
    static constexpr SWORD cMutedGain = -32767;
    static constexpr SWORD cStartTrim = -2048;

    cSurfaceDravexAnalogueInputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage,
                                      iPreampGainMapper* mapper);
    ~cSurfaceDravexAnalogueInputDriver() override;

    void SetGain(UBYTE input, GAIN gain) override;
    void SetPad(UBYTE input, UBYTE on) override;
    void SetPhPwr(UBYTE input, UBYTE on) override;
    void MuteInput(UBYTE input) override;
    void UnMuteInput(UBYTE input) override;
    void SetHardwareOffline(bool offline) override;
    cAnalogueInput* GetAnalogueInput(UBYTE input) const override;
    // Every trim to the channel map again, input 0 first.
    void DravexDeviceStatusChanged() override;
    void SetRecallFilter(UBYTE socket, bool safe) override { cAnalogueInputDriverBase::SetRecallFilter(socket, safe); }
    bool USBSetup() override { return false; }

    SWORD GetTrim(UBYTE input) const { return input < cNumberOfInputs ? mTrims[input] : 0; }

private:
    iDravexIODriver* mLink;
    iPreampGainMapper* mMapper;
    SWORD mTrims[cNumberOfInputs];
    std::vector<std::unique_ptr<cAnalogueInput>> mInputs;
};

class cSurfaceDravexDigitalInputDriver : public cDigitalInputDriverBase, public iSurfaceDravexSocketsPart
{
public:
    static constexpr int cNumberOfInputs = 16;

    cSurfaceDravexDigitalInputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage);
    ~cSurfaceDravexDigitalInputDriver() override;

    void SetSRCBypass(UBYTE input, bool on) override;
    cFerrunDigitalInput* GetFerrunDigitalInput(UBYTE input) const override;
    void SetRecallFilter(UBYTE socket, bool safe) override { cDigitalInputDriverBase::SetRecallFilter(socket, safe); }

private:
    iDravexIODriver* mLink;
    std::vector<std::unique_ptr<cFerrunDigitalInput>> mInputs;
};

class cSurfaceDravexDigitalOutputDriver : public cDigitalOutputDriverBase, public iSurfaceDravexSocketsPart
{
public:
    static constexpr int cNumberOfOutputs = 16;

    cSurfaceDravexDigitalOutputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage);
    ~cSurfaceDravexDigitalOutputDriver() override;

    void SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate) override;
    cFerrunDigitalOutput* GetFerrunDigitalOutput(UBYTE output) const override;
    void SetRecallFilter(UBYTE socket, bool safe) override { cDigitalOutputDriverBase::SetRecallFilter(socket, safe); }

private:
    iDravexIODriver* mLink;
    std::vector<std::unique_ptr<cFerrunDigitalOutput>> mOutputs;
};
