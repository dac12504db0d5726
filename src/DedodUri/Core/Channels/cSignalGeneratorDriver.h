#pragma once

// The engine's test-signal generator on monitor DSP core 1: owns "Signal
// Generator Manager" and writes the words it computes to the core's fixed
// Y-memory addresses. Without a core nothing is written.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/KVTypes.h"

class cDSPM5637x;
class cNonVolatileStorageManager;
class cSignalGeneratorManager;

class cSignalGeneratorDriver : public iAudioCorePart
{
public:
    // Y-memory addresses on the core.
    static constexpr ULONG cOscillatorLevelAddress = 2232;
    static constexpr ULONG cNoiseLevelAddress = 2233;
    static constexpr ULONG cOscillatorStateAddress = 68;
    static constexpr ULONG cOscillatorStart = 0x555555;
    static constexpr ULONG cFirstFilterAddress = 2222;
    static constexpr int cNumberOfFilterWords = 10;

    cSignalGeneratorDriver(cDSPM5637x* core, cNonVolatileStorageManager& storage);
    ~cSignalGeneratorDriver() override;
    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

    void NewGainCoeffs(SLONG oscillatorWord, SLONG noiseWord);
    void NewOscCoeffs(SLONG cosWord, SLONG sinWord);
    void NewFilterCoeffs(const SLONG (&words)[cNumberOfFilterWords]);

    cSignalGeneratorManager* GetManager() const { return mManager; }

private:
    void Write(ULONG address, SLONG word);

    cDSPM5637x* mCore;
    cSignalGeneratorManager* mManager = nullptr;
};
