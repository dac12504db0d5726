#pragma once

// "DSP Diagnostic Manager": lets a diagnostic client read and write the memory
// of any DSP core. DSP numbers 0-1 are the monitor cores, 2-9 the FX cores;
// memory spaces 0 P, 1 X, 2 Y.

#include "KVNet/Core/cNetObject.h"

class cDSPM5637x;

class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr UWORD cReadMethod = 256;
    static constexpr UWORD cWriteMethod = 257;
    static constexpr int cNumberOfMonitorCores = 2;
    static constexpr int cNumberOfFXCores = 8;
    // The most words one reply can carry: a message payload holds at most
    // 65523 bytes, of which the reply header takes four.
    static constexpr UWORD cMaxReadWords = (65523 - 4) / 4;

    cDspDiagnosticManager(const char* name, cDSPM5637x* const* monitorCores, cDSPM5637x* const* fxCores);
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    // The core of a DSP number, or null (traced) beyond the cores.
    cDSPM5637x* GetCore(UBYTE dspNumber) const;
    void Read(cKVNetMessage& message);
    void Write(cKVNetMessage& message);

    cDSPM5637x* mMonitorCores[cNumberOfMonitorCores];
    cDSPM5637x* mFXCores[cNumberOfFXCores];
};
