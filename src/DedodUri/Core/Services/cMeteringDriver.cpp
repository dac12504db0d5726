/*
 * Polls meter values over the bus in a fixed round of input, mix, dynamics and DSP phases.
 * USBSetup sends the requests of the current phase, and USBReturn then reads the answers and moves
 * to the next phase, so the two must alternate and agree on the number of blocks. Each value read
 * passes through StoreRaw into one flat table, and a changed value makes the metering sources mark
 * its page.
 */
#include "DedodUri/Core/Services/cMeteringDriver.h"

#include "DedodUri/Core/Services/cMeteringSources.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>
#include <vector>

namespace MeteringDriverRequests
{
constexpr UBYTE cInputBank = 0x60;
constexpr UBYTE cMixBank = 0x80;
constexpr UBYTE cDynamicsBank = 0xA0;
constexpr UBYTE cInputProcessor = 0x68;
constexpr UBYTE cMixProcessor = 0x88;
constexpr UBYTE cDynamicsProcessor = 0xA8;
// Bit 0x4000 selects inputs 64..127.
constexpr UWORD cInputAddresses[18] = {0x00E2, 0x40E2, 0x00E1, 0x40E1, 0x00E7, 0x40E7, 0x00E8, 0x40E8, 0x00E0,
                                       0x40E0, 0x00E3, 0x40E3, 0x00E5, 0x40E5, 0x00E4, 0x40E4, 0x00E6, 0x40E6};
// The order here fixes where values land: answer i goes to cMixBase + 64 * i, so the fourth
// address, 0x00E2, fills raw entries 1344..1407. Reordering the list would swap columns in the
// meter pages.
constexpr UWORD cMixAddresses[9] = {0x00E0, 0x80E0, 0x80E1, 0x00E2, 0x80E3, 0x00E4, 0x00E1, 0x80E2, 0x00E3};
constexpr UWORD cDynamicsAddresses[18] = {0x00E0, 0x80E0, 0x00E1, 0x80E1, 0x00E2, 0x80E2, 0x00E3, 0x80E3, 0x00E4,
                                          0x80E4, 0x00E5, 0x80E5, 0x00E6, 0x80E6, 0x00E7, 0x80E7, 0x00E8, 0x80E8};
constexpr UBYTE cDSPRequest[cMeteringDriver::cDSPRequestLength] = {0x00, 0x03, 0x08};
// Words of each DSP block that are kept: monitor DSPs 0..15 and 16..77, FX DSPs 0..15 and 16..35.
constexpr int cMonitorExtraWords = 62;
constexpr int cFXExtraWords = 20;
constexpr int cFirstWords = 16;
}

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager* bus)
    : cUSBDriverBase(bus)
    , mSources(std::make_unique<cMeteringSources>(name, this, bus))
{
    AddDriver(cBusPort, cKickInterval);
}

cMeteringDriver::~cMeteringDriver()
{
    // Done in the body, while mRaw and mSources still exist, because USBReturn uses both.
    RemoveDriver();
}

void cMeteringDriver::Send(const UBYTE* data, int length)
{
    // Without a device nothing is sent. A short write is only traced, and the caller carries on
    // with its remaining requests.
    if (mDevice && mDevice->Write(data, length) != length)
        KV_ERR("Error Tx File");
}

void cMeteringDriver::ToggleProcessingBank(UBYTE bank)
{
    // The bank constants have a zero low nibble, so the OR just fills it in: 0x60 gives 0x6D.
    const UBYTE request[cToggleLength] = {
        0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, 0x5F, 0x01, 0x00, UBYTE(bank | 0x0D),
        0x00, 0xE3, 0x00, 0x00, 0x00, 0x00, 0x00};
    Send(request, cToggleLength);
}

void cMeteringDriver::RequestBlocks(UBYTE processor, const UWORD* addresses, int count)
{
    // Bytes after the listed ones start as zero. The buffer is reused for every address, and only
    // bytes 12 and 13 change, low byte first: 0x40E2 is sent as E2 40.
    UBYTE request[cRequestLength] = {0x01, 0x90, 0x02, 0x00, 0x00, 0x01, 0x86, 0x5F, 0x00, 0x00, processor, 0x00};
    for (int i = 0; i < count; ++i)
    {
        request[12] = UBYTE(addresses[i]);
        request[13] = UBYTE(addresses[i] >> 8);
        Send(request, cRequestLength);
    }
}

void cMeteringDriver::GetInputProcessingMeters()
{
    using namespace MeteringDriverRequests;
    ToggleProcessingBank(cInputBank);
    // Two answers of 64 values make one column of 128 inputs, so 18 requests give nine columns.
    // USBReturn must read the same number.
    RequestBlocks(cInputProcessor, cInputAddresses, 18);
}

void cMeteringDriver::GetMixProcessingMeters()
{
    using namespace MeteringDriverRequests;
    ToggleProcessingBank(cMixBank);
    RequestBlocks(cMixProcessor, cMixAddresses, 9);
}

void cMeteringDriver::GetDynamicsProcessingMeters()
{
    using namespace MeteringDriverRequests;
    ToggleProcessingBank(cDynamicsBank);
    RequestBlocks(cDynamicsProcessor, cDynamicsAddresses, 18);
}

void cMeteringDriver::GetDSPMeters()
{
    Send(MeteringDriverRequests::cDSPRequest, cDSPRequestLength);
    mKicked = false;
}

bool cMeteringDriver::USBSetup()
{
    // The flag stays set through the first three phases and is cleared by GetDSPMeters, so one
    // kick carries a whole round of four exchanges.
    if (!mKicked)
        return false;
    switch (mPhase)
    {
    case eInputPhase:
        GetInputProcessingMeters();
        break;
    case eMixPhase:
        GetMixProcessingMeters();
        break;
    case eDynamicsPhase:
        GetDynamicsProcessingMeters();
        break;
    case eDSPPhase:
        GetDSPMeters();
        break;
    }
    return true;
}

void cMeteringDriver::ExtractFDSPMeterData(const UBYTE* data, ULONG* destination, int count)
{
    for (int k = 0; k < count; ++k)
    {
        // The first three bytes of an entry are skipped. Bytes 01 02 03 after them give 0x010203,
        // or 66051.
        const UBYTE* entry = data + 6 * k;
        destination[k] = ULONG(entry[3]) << 16 | ULONG(entry[4]) << 8 | ULONG(entry[5]);
    }
}

void cMeteringDriver::StoreRaw(int index, ULONG value)
{
    // An unchanged value marks no page, which lets the sources rest while the meters are steady.
    if (mRaw[index] == value)
        return;
    // Stored before the sources are told, since a page built on that notice reads this table. The
    // index is not checked here; SetRawMeter checks it for outside callers.
    mRaw[index] = value;
    mSources->RawMeterChanged(index);
}

void cMeteringDriver::ReadBlocks(int base, int count)
{
    UBYTE answer[cAnswerLength];
    ULONG values[cEntriesPerAnswer];
    for (int i = 0; i < count; ++i)
    {
        // A short answer leaves zeros, never the previous answer's bytes.
        std::memset(answer, 0, sizeof(answer));
        if (mDevice)
            mDevice->Read(answer, cAnswerLength);
        // Two leading bytes are skipped; 2 + 64 * 6 is exactly the 386 bytes of an answer.
        ExtractFDSPMeterData(answer + 2, values, cEntriesPerAnswer);
        for (int k = 0; k < cEntriesPerAnswer; ++k)
            StoreRaw(base + cEntriesPerAnswer * i + k, values[k]);
    }
}

void cMeteringDriver::ReadDSPAnswer()
{
    using namespace MeteringDriverRequests;
    // 880 words are ten blocks of 88: two monitor DSPs, then eight FX DSPs.
    std::vector<UBYTE> answer(cDSPAnswerWords * 4, 0);
    if (mDevice)
        mDevice->Read(answer.data(), int(answer.size()));
    // These words are 32-bit and little-endian, unlike the FPGA entries. word(2, 0), the first FX
    // word, starts at byte 704.
    auto word = [&](int dsp, int index) {
        const UBYTE* p = answer.data() + 4 * (dsp * cDSPBlockWords + index);
        return ULONG(p[0]) | ULONG(p[1]) << 8 | ULONG(p[2]) << 16 | ULONG(p[3]) << 24;
    };
    for (int w = 0; w < cFirstWords; ++w)
    {
        StoreRaw(cMonitorDSP0Base + w, word(0, w));
        StoreRaw(cMonitorDSP1Base + w, word(1, w));
    }
    for (int w = 0; w < cMonitorExtraWords; ++w)
    {
        StoreRaw(cMonitorDSP0ExtraBase + w, word(0, cFirstWords + w));
        StoreRaw(cMonitorDSP1ExtraBase + w, word(1, cFirstWords + w));
    }
    // FX blocks follow the two monitor blocks, hence 2 + fx. The last extra word goes to 2012 + 20
    // * 7 + 19 = 2171, just below cDynamicsBase.
    for (int fx = 0; fx < 8; ++fx)
    {
        for (int w = 0; w < cFirstWords; ++w)
            StoreRaw(cFXDSPBase + cFirstWords * fx + w, word(2 + fx, w));
        for (int w = 0; w < cFXExtraWords; ++w)
            StoreRaw(cFXDSPExtraBase + cFXExtraWords * fx + w, word(2 + fx, cFirstWords + w));
    }
}

void cMeteringDriver::USBReturn()
{
    switch (mPhase)
    {
    case eInputPhase:
        ReadBlocks(cInputBase, 18);
        mPhase = eMixPhase;
        break;
    case eMixPhase:
        ReadBlocks(cMixBase, 9);
        mPhase = eDynamicsPhase;
        break;
    case eDynamicsPhase:
        ReadBlocks(cDynamicsBase, 18);
        mPhase = eDSPPhase;
        break;
    case eDSPPhase:
        ReadDSPAnswer();
        // The next round starts with the inputs, but USBSetup holds it back until mKicked is set
        // again.
        mPhase = eInputPhase;
        break;
    }
}
