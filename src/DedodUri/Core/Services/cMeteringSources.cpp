#include "DedodUri/Core/Services/cMeteringSources.h"

#include "DedodUri/Core/Services/cMeterLevelTodBConvertLookup.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "KVNet/Core/cKVNetReader.h"

namespace MeteringSourcesPages
{
constexpr int cMaxColumns = 10;

// A page of channels (or units) by columns: column c of channel i is raw
// entry mBase + mBlock[c] * mBlockSize + i, read with shift mShift[c].
struct sPageLayout
{
    int mBase;
    int mBlockSize;
    int mChannels;
    int mColumns;
    int mBlock[cMaxColumns];
    int mShift[cMaxColumns];
};

constexpr sPageLayout cInput1 = {cMeteringDriver::cInputBase, 128, 128, 5, {0, 1, 2, 3, 4}, {6, 6, 6, 6, 6}};
constexpr sPageLayout cInput2 = {cMeteringDriver::cInputBase, 128, 128, 4, {5, 6, 7, 8}, {6, 6, 8, 8}};
constexpr sPageLayout cMix = {cMeteringDriver::cMixBase,  64, 64, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8},
                              {6, 6, 6, 6, 6, 6, 6, 6, 8}};
constexpr sPageLayout cDynamics1 = {cMeteringDriver::cDynamicsBase, 64, 64, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                    {6, 6, 6, 6, 8, 8, 8, 8, 6, 6}};
constexpr sPageLayout cDynamics2 = {cMeteringDriver::cDynamicsBase, 64, 64, 8, {10, 11, 12, 13, 14, 15, 16, 17},
                                    {6, 6, 8, 8, 8, 8, 6, 6}};

// The DSP page: two runs of the raw table, all shift 6; the second monitor
// DSP's words 16..77 are not sent.
constexpr int cDSPRuns[2][2] = {{cMeteringDriver::cMonitorDSP0Base, cMeteringDriver::cMonitorDSP1ExtraBase},
                                {cMeteringDriver::cFXDSPBase, cMeteringDriver::cDynamicsBase}};
constexpr int cDSPShift = 6;
constexpr int cDSPPageIndex = 3;

const sPageLayout* const cLayouts[cMeteringSources::cNumberOfPages] = {&cInput1, &cInput2,    &cMix,
                                                                       nullptr,  &cDynamics1, &cDynamics2};

int PageLength(int page)
{
    if (page == cDSPPageIndex)
        return 2 * ((cDSPRuns[0][1] - cDSPRuns[0][0]) + (cDSPRuns[1][1] - cDSPRuns[1][0]));
    return 2 * cLayouts[page]->mChannels * cLayouts[page]->mColumns;
}
}

cMeteringSources::cMeteringSources(const char* name, cMeteringDriver* driver, cUSBManager* bus)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mDriver(driver)
    , mBus(bus)
{
    mPage.mConnectionId = KVNet::cNoConnection;
    mPage.mDestination = KVNet::cNoHandle;
}

cMeteringSources::~cMeteringSources()
{
    Unregister();
}

void cMeteringSources::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_ENABLE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE enable = reader.Byte();
    if (reader.Complete(GetName()))
        mEnabled = enable != 0;
}

void cMeteringSources::ActionTick()
{
    if (mEnabled)
        GetMeters();
}

void cMeteringSources::BuildPage(int page)
{
    using namespace MeteringSourcesPages;
    const ULONG* raw = mDriver->RawMeters();
    mPage.SetLength(UWORD(PageLength(page)));
    mPage.mSource = GetHandle();
    mPage.mMethod = UWORD(P_FIRST_PAGE + page);
    UBYTE* out = mPage.Data();
    auto put = [&out](ULONG level) {
        const SWORD value = cMeterLevelTodBConvertLookup::GetdBFromMeter(level);
        *out++ = UBYTE(UWORD(value) >> 8);
        *out++ = UBYTE(value);
    };
    if (page == cDSPPageIndex)
    {
        for (const auto& run : cDSPRuns)
            for (int k = run[0]; k < run[1]; ++k)
                put(raw[k] >> cDSPShift);
        return;
    }
    const sPageLayout& layout = *cLayouts[page];
    for (int i = 0; i < layout.mChannels; ++i)
        for (int c = 0; c < layout.mColumns; ++c)
            put(raw[layout.mBase + layout.mBlock[c] * layout.mBlockSize + i] >> layout.mShift[c]);
}

void cMeteringSources::GetMeters()
{
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        // A page nobody listens to would be built for nothing.
        if (GetNumberOfInformListItems(UWORD(P_FIRST_PAGE + page)) == 0)
            continue;
        BuildPage(page);
        InformOtherObjects(mPage);
    }
}
