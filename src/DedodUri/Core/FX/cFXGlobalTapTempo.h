#pragma once

// "FX Global Tap Tempo": the tempo, as a delay in milliseconds, that the
// tempo-locked FX programs follow. The surface's tap key and the FX rack set
// it on method 4096; each FX unit reads it on its idle tick. It also drives
// the tempo meter of monitor DSP core 1. The tempo and the switch of method
// 4097 survive restarts in battery-backed storage.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"

class cDSPM5637x;
class cNonVolatileStorageManager;

// Scene methods 10, 11, 14, 15 and 18 as every block answers them: the
// status record is the tempo (big-endian word) and the switch byte.
class cFXGlobalTapTempo : public cPlainBlockObject, public iAudioCorePart
{
public:
    enum eMethod : UWORD
    {
        P_GLOBAL_MS = ParameterFamily::Base(FXGlobalTapTempoProtocol::eGlobalMs),
        P_GLOBAL_SWITCH = ParameterFamily::Base(FXGlobalTapTempoProtocol::eGlobalSwitch),
    };

    static constexpr UWORD cNumberOfParameters = FXGlobalTapTempoProtocol::cNumberOfParameters;
    static constexpr UWORD cDefaultMs = FXGlobalTapTempoProtocol::cDefaultMs;
    static constexpr UWORD cStatusLength = FXGlobalTapTempoProtocol::cStatusLength;
    // The two meter words on monitor DSP core 1 (Y memory).
    static constexpr ULONG cMeterAddressFirst = 4608;
    static constexpr ULONG cMeterAddressSecond = 4609;
    static constexpr UWORD cFirstSentinel = 0x4261;
    static constexpr UWORD cSecondSentinel = 0x6529;

    cFXGlobalTapTempo(cDSPM5637x* core, const char* name, cNonVolatileStorageManager& storage);
    ~cFXGlobalTapTempo() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The FX units read it on every idle tick.
    UWORD GetGlobalMs() const { return *mGlobalMs; }
    bool GetGlobalSwitch() const { return *mGlobalSwitch != 0; }

    void SetGlobalMs(const cKVNetMessage& message);
    void SetGlobalMsFromBPM(UWORD bpm);
    // The MIDI timing clock's tempo is not followed.
    void SetGlobalBPMFromMIDI(UWORD) {}
    // Writes the tempo meter words for the current tempo.
    void SetMeterCoeff();

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    void SetGlobalSwitch(const cKVNetMessage& message);
    void StoreGlobalMs(UWORD ms);

    cDSPM5637x* mDSP;
    UWORD* mFirstGuard = nullptr;
    UWORD* mGlobalMs = nullptr;
    UBYTE* mGlobalSwitch = nullptr;
    UWORD* mSecondGuard = nullptr;
};
