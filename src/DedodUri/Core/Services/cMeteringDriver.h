#pragma once

// Hardware-bus driver of the engine's meters: asks the FPGA input, mix and
// dynamics processors and the DSPs for their meter values, one phase per
// exchange, and keeps the raw values that "Metering Sources" turns into
// pages. Without a bus device it is never polled and every value stays 0.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <memory>

class cMeteringSources;

class cMeteringDriver : public cUSBDriverBase, public iAudioCorePart
{
public:
    enum ePhase : UBYTE
    {
        eInputPhase = 0,
        eMixPhase = 1,
        eDynamicsPhase = 2,
        eDSPPhase = 3,
    };

    static constexpr UBYTE cBusPort = 17;
    static constexpr UBYTE cKickInterval = 1;

    // Where each processor's blocks start in the raw table, and its size.
    static constexpr int cInputBase = 0;
    static constexpr int cMixBase = 1152;
    static constexpr int cMonitorDSP0Base = 1728;
    static constexpr int cMonitorDSP1Base = 1744;
    static constexpr int cMonitorDSP0ExtraBase = 1760;
    static constexpr int cMonitorDSP1ExtraBase = 1822;
    static constexpr int cFXDSPBase = 1884;
    static constexpr int cFXDSPExtraBase = 2012;
    static constexpr int cDynamicsBase = 2172;
    static constexpr int cRawMeters = 3324;

    static constexpr int cToggleLength = 18;
    static constexpr int cRequestLength = 400;
    static constexpr int cAnswerLength = 386;
    static constexpr int cEntriesPerAnswer = 64;
    static constexpr int cDSPRequestLength = 3;
    static constexpr int cDSPAnswerWords = 880;
    static constexpr int cDSPBlockWords = 88;

    cMeteringDriver(const char* name, cUSBManager* bus);
    ~cMeteringDriver() override;

    void SetOffline(bool offline) override {}
    bool USBSetup() override;
    void USBReturn() override;

    void ToggleProcessingBank(UBYTE bank);
    void GetInputProcessingMeters();
    void GetMixProcessingMeters();
    void GetDynamicsProcessingMeters();
    void GetDSPMeters();
    // count 24-bit big-endian values from the 6-byte entries of an answer.
    static void ExtractFDSPMeterData(const UBYTE* data, ULONG* destination, int count);

    ULONG GetRawMeter(int index) const { return index >= 0 && index < cRawMeters ? mRaw[index] : 0; }
    // Where a transport (or a test) puts values the processors would report.
    void SetRawMeter(int index, ULONG value)
    {
        if (index >= 0 && index < cRawMeters)
            StoreRaw(index, value);
    }
    const ULONG* RawMeters() const { return mRaw; }
    ePhase GetPhase() const { return mPhase; }
    cMeteringSources* GetSources() const { return mSources.get(); }

private:
    // Sends the meter requests of one processor for the given block addresses.
    void RequestBlocks(UBYTE processor, const UWORD* addresses, int count);
    void Send(const UBYTE* data, int length);
    // Reads count answers into consecutive blocks of 64 values from base.
    void ReadBlocks(int base, int count);
    void ReadDSPAnswer();
    // Writes a raw value; a change tells the sources, which build its page.
    void StoreRaw(int index, ULONG value);

    ePhase mPhase = eInputPhase;
    ULONG mRaw[cRawMeters] = {};
    std::unique_ptr<cMeteringSources> mSources;
};
