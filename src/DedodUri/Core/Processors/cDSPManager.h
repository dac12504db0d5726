#pragma once

// Owner of the five DSP command drivers and the ten DSP cores (two monitor
// cores, eight FX cores of two FX units each): boots them, loads their
// constant tables, initialises the PFL delays and the FX cores, and hands the
// cores to the drivers that use them.

#include "DedodUri/Hardware/cUSBDriverBase.h"

class cDSPM5637x;
class cDspDiagnosticManager;
class cUSBDriverDSP;

enum eDSPQueueCommand : int
{
    eDSPQueueNoCommand = 0,
};

class cDSPManager : public cUSBDriverBase
{
public:
    static constexpr int cNumberOfMonitorCores = 2;
    static constexpr int cNumberOfFXCores = 8;
    static constexpr int cNumberOfFXDrivers = 4;
    static constexpr UBYTE cMonitorDSPAddress = 97;
    static constexpr UBYTE cFirstFXDSPAddress = 98;
    static constexpr UWORD cBootFirstStep = 2048;
    static constexpr UWORD cBootLastStep = 4096;

    // Writes the analyser's initial words to a monitor core; the engine passes
    // its analyser set-up, tests and builds without one pass none.
    using tAnalyserInitialiser = void (*)(cDSPM5637x* core);

    explicit cDSPManager(cUSBManager* bus, tAnalyserInitialiser analyserInitialiser = nullptr);
    ~cDSPManager() override;

    // The engine root stops building when this is not 0.
    ULONG GetErrorCode() const { return mErrorCode; }

    // Null (traced) for a core number beyond the cores.
    cDSPM5637x* GetMonitorDSP(UBYTE n) const;
    cDSPM5637x* GetFxDSP(UBYTE n) const;

    void ProgramDSPs();
    void ProgramDSPsTranaction();
    void DelayQueueTransaction(eDSPQueueCommand command);
    void InitialsiePFLDelay(UBYTE monitorCore);
    void InitialiseFxDSPS();

    bool USBSetup() override { return false; }

    UWORD GetBootCounter() const { return mBootCounter; }
    cDspDiagnosticManager* GetDiagnostics() const { return mDiagnostics; }
    cUSBDriverDSP* GetMonitorDriver() const { return mMonitorDriver; }
    // FX driver i (0-3) is the driver at address 98 + i.
    cUSBDriverDSP* GetFXDriver(int i) const { return i >= 0 && i < cNumberOfFXDrivers ? mFXDrivers[i] : nullptr; }

private:
    ULONG mErrorCode = 0;
    UBYTE mBootFlagA = 0;
    UBYTE mBootFlagB = 0;
    UWORD mBootCounter = 0;
    cUSBDriverDSP* mMonitorDriver = nullptr;
    cDSPM5637x* mMonitorCores[cNumberOfMonitorCores] = {};
    cUSBDriverDSP* mFXDrivers[cNumberOfFXDrivers] = {};
    cDSPM5637x* mFXCores[cNumberOfFXCores] = {};
    cDspDiagnosticManager* mDiagnostics = nullptr;
};
