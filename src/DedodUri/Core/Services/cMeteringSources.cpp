#include "DedodUri/Core/Services/cMeteringSources.h"

#include "DedodUri/Core/Services/cMeterLevelTodBConvertLookup.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/MeterLinks.h"

#include <cstring>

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
        sSubscribeRecord record;
        if (MeterLinks::UnsyncedSubscription(message, record))
            UpdateNewObject(record.mConnectionId, record.mHandle, record.mDestinationMethod, record.mSourceMethod);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE enable = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    const bool enabled = enable != 0;
    if (enabled && !mEnabled)
    {
        // The pages come again, every one of them: what was sent before the
        // stop may be out of date for a subscriber that relied on it.
        for (auto& sent : mSent)
            sent.clear();
        MarkPages(cAllPages);
    }
    mEnabled = enabled;
}

void cMeteringSources::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int page = int(sourceMethod) - int(P_FIRST_PAGE);
    if (page < 0 || page >= cNumberOfPages)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (mEnabled)
        SendPageTo(page, connectionId, handle, destinationMethod);
}

void cMeteringSources::SendPageTo(int page, UWORD connectionId, UWORD handle, UWORD method)
{
    BuildPage(page);
    // The others hear of a page that moved since they were sent it at the next tick.
    if (DiffersFromSent(page))
        MarkPages(1u << page);
    cKVNetMessage message(mPage);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cMeteringSources::RawMeterChanged(int index)
{
    const int page = PageOfRawMeter(index);
    if (page >= 0)
        MarkPages(1u << page);
}

void cMeteringSources::MarkPages(unsigned pages)
{
    if ((mChangedPages.fetch_or(pages) & pages) != pages)
        WakeTicks();
}

int cMeteringSources::PageOfRawMeter(int index)
{
    using namespace MeteringSourcesPages;
    // Made once from the page layouts: a raw value's page in one look.
    static const auto pages = [] {
        std::array<signed char, cMeteringDriver::cRawMeters> table;
        table.fill(-1);
        auto mark = [&table](int first, int end, int page) {
            for (int k = first; k < end; ++k)
                table[std::size_t(k)] = static_cast<signed char>(page);
        };
        for (int page = 0; page < cNumberOfPages; ++page)
        {
            if (page == cDSPPageIndex)
            {
                for (const auto& run : cDSPRuns)
                    mark(run[0], run[1], page);
                continue;
            }
            const sPageLayout& layout = *cLayouts[page];
            for (int c = 0; c < layout.mColumns; ++c)
            {
                const int first = layout.mBase + layout.mBlock[c] * layout.mBlockSize;
                mark(first, first + layout.mChannels, page);
            }
        }
        return table;
    }();
    return index >= 0 && index < cMeteringDriver::cRawMeters ? pages[std::size_t(index)] : -1;
}

void cMeteringSources::ActionTick()
{
    const bool woken = TakeWake();
    const unsigned pages = mEnabled ? mChangedPages.exchange(0) : 0;
    if (pages != 0)
        GetMeters(pages);
    else if (!woken)
        // Until a raw value changes, the pages are re-enabled or a page's
        // subscriber comes: each of them wakes the object.
        RestFromTicks();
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

bool cMeteringSources::DiffersFromSent(int page) const
{
    const std::vector<UBYTE>& sent = mSent[page];
    return sent.size() != mPage.mLength || std::memcmp(sent.data(), mPage.Data(), sent.size()) != 0;
}

void cMeteringSources::GetMeters(unsigned pages)
{
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        // A page nobody listens to would be built for nothing; a new
        // subscriber is sent it when it comes.
        if ((pages & (1u << page)) == 0 || GetNumberOfInformListItems(UWORD(P_FIRST_PAGE + page)) == 0)
            continue;
        BuildPage(page);
        if (!DiffersFromSent(page))
            continue;
        mSent[page].assign(mPage.Data(), mPage.Data() + mPage.mLength);
        InformOtherObjects(mPage);
    }
}
