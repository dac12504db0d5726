#include "Surface/Core/Panel/cSoftRotaryControlManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <array>

static_assert(cSoftRotaryControlManager::cNumberOfPairs == SoftRotariesProtocol::cNumberOfPagesPerScreen &&
                  cSoftRotaryControlManager::cPairLength ==
                      ParameterFamily::PayloadSize(SoftRotariesProtocol::eProcessingPage) &&
                  sSoftPage::cMessageLength == SoftRotariesProtocol::cSoftPageLength,
              "a parameter per touch-screen page, two soft pages each");

namespace SoftRotaryDefaults
{
using tManager = cSoftRotaryControlManager;
using tPages = std::array<sSoftPage, tManager::cNumberOfPages>;

// The fields a default page sets; the channel fields are all clear.
struct sRow
{
    SLONG mRotaryBlockType;
    SLONG mFollowMode;
    SLONG mFurtherValues[3];
};
constexpr sRow cProcessing[tManager::cNumberOfPages] = {
    {1, 1, {6, 3, 1}}, {3, 1, {6, 2, 1}}, {1, 1, {6, 3, 1}}, {2, 1, {6, 5, 2}}, {3, 1, {6, 2, 1}}, {4, 1, {6, 5, 3}},
};
constexpr sRow cSettings[tManager::cNumberOfPages] = {
    {0, 1, {6, 3, 1}}, {0, 1, {6, 3, 1}}, {0, 1, {6, 3, 1}}, {0, 1, {6, 5, 2}}, {0, 1, {6, 3, 1}}, {0, 1, {6, 5, 2}},
};

tPages Pages(const sRow (&rows)[tManager::cNumberOfPages])
{
    tPages pages;
    for (int page = 0; page < tManager::cNumberOfPages; ++page)
    {
        const sRow& row = rows[page];
        pages[page].mRotaryBlockType = row.mRotaryBlockType;
        pages[page].mFollowMode = row.mFollowMode;
        pages[page].mFurtherValue1 = row.mFurtherValues[0];
        pages[page].mFurtherValue2 = row.mFurtherValues[1];
        pages[page].mFurtherValue3 = row.mFurtherValues[2];
    }
    return pages;
}
} // namespace SoftRotaryDefaults

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager& storage,
                                                     const cSurfaceSceneSafesOrRecallFilter& updateScope)
    : cNetObject(cName, cNumberOfParameters, false, false)
    , mUpdateScope(updateScope)
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mProcessingPages = static_cast<sSoftPage*>(storage.AllocateBBSRAM(sizeof(sSoftPage) * cNumberOfPages));
    mSettingsPages = static_cast<sSoftPage*>(storage.AllocateBBSRAM(sizeof(sSoftPage) * cNumberOfPages));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        LoadDefaults();
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
    mTracking = false;
    mChanges.Reset();
}

cSoftRotaryControlManager::~cSoftRotaryControlManager()
{
    Unregister();
}

const sSoftPage& cSoftRotaryControlManager::DefaultProcessingPage(int page)
{
    static const SoftRotaryDefaults::tPages pages = SoftRotaryDefaults::Pages(SoftRotaryDefaults::cProcessing);
    return pages.at(page);
}

const sSoftPage& cSoftRotaryControlManager::DefaultSettingsPage(int page)
{
    static const SoftRotaryDefaults::tPages pages = SoftRotaryDefaults::Pages(SoftRotaryDefaults::cSettings);
    return pages.at(page);
}

void cSoftRotaryControlManager::LoadDefaults()
{
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        mProcessingPages[page] = DefaultProcessingPage(page);
        mSettingsPages[page] = DefaultSettingsPage(page);
    }
    for (int parameter = 0; parameter < cNumberOfParameters; ++parameter)
        PairFlag(mChanges, parameter) = true;
    InformObjectsOfNewSettings();
}

void cSoftRotaryControlManager::InformObjectsOfNewSettings()
{
    for (int parameter = 0; parameter < cNumberOfParameters; ++parameter)
    {
        mOutMessage.mConnectionId = KVNet::cNoConnection;
        mOutMessage.mDestination = KVNet::cNoHandle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = static_cast<UWORD>(P_PROCESSING_PAIR + parameter);
        WritePair(mOutMessage, PairPages(parameter, mProcessingPages, mSettingsPages));
        InformOtherObjects(mOutMessage);
    }
}

void cSoftRotaryControlManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, false, true, mProcessingPages, mSettingsPages);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, false, false, mProcessingPages, mSettingsPages);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message, mProcessingPages, mSettingsPages);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    const int parameter = message.mMethod - P_PROCESSING_PAIR;
    if (parameter < 0 || parameter >= cNumberOfParameters)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An edit from an east page of the touch screen: taken at once and passed
    // on to the pair's other subscribers as it came.
    const bool taken = parameter < cNumberOfPairs ? SetProcessingSoftPage(message, parameter)
                                                  : SetSettingsSoftPage(message, parameter - cNumberOfPairs);
    if (taken)
        InformOtherObjects(message);
}

void cSoftRotaryControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod < P_PROCESSING_PAIR || sourceMethod >= P_PROCESSING_PAIR + cNumberOfParameters)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    WritePair(mOutMessage, PairPages(sourceMethod - P_PROCESSING_PAIR, mProcessingPages, mSettingsPages));
    SyscallSendMessage(mOutMessage);
}

bool cSoftRotaryControlManager::SetProcessingSoftPage(const cKVNetMessage& message, int pair)
{
    return SetSoftPagePair(message, false, pair);
}

bool cSoftRotaryControlManager::SetSettingsSoftPage(const cKVNetMessage& message, int pair)
{
    return SetSoftPagePair(message, true, pair);
}

bool cSoftRotaryControlManager::SetSoftPagePair(const cKVNetMessage& message, bool settings, int pair)
{
    const char* screen = settings ? "settings" : "processing";
    if (pair < 0 || pair >= cNumberOfPairs)
    {
        KV_ERR("Soft Rotary Control Manager - no %s soft page pair %d - ignored", screen, pair);
        return false;
    }
    if (message.mLength != cPairLength)
    {
        KV_ERR("Soft Rotary Control Manager - a %s soft page pair of %d bytes, not %d - ignored", screen,
               message.mLength, cPairLength);
        return false;
    }
    const int parameter = settings ? cNumberOfPairs + pair : pair;
    sSoftPage* pages = PairPages(parameter, mProcessingPages, mSettingsPages);
    UWORD position = 0;
    for (int page = 0; page < cPagesPerPair; ++page)
        pages[page] = GetSoftPageFromKVNetMessage(message, position);
    PairFlag(mChanges, parameter) = true;
    return true;
}

void cSoftRotaryControlManager::GetStatus(const cKVNetMessage& request, const sSoftPage* processingPages,
                                          const sSoftPage* settingsPages)
{
    PrepareReply(request, cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    UWORD position = 1;
    for (const sSoftPage* pages : {processingPages, settingsPages})
        for (int page = 0; page < cNumberOfPages; ++page)
            AddSoftPageToKVNetMessage(mOutMessage, position, pages[page]);
    SyscallSendMessage(mOutMessage);
}

bool cSoftRotaryControlManager::SetStatus(const cKVNetMessage& message, bool storeMerge, bool ignoreFilter,
                                          sSoftPage* processingPages, sSoftPage* settingsPages)
{
    if (message.mLength != cStatusLength)
    {
        KV_ERR("Soft Rotary Control Manager - a status of %d bytes, not %d - ignored", message.mLength, cStatusLength);
        return false;
    }
    if (message.GetDataBufferUBYTE(0) != cStatusVersion)
    {
        KV_ERR("Soft Rotary Control Manager - Mismatch version numbers");
        return false;
    }
    const sSoftRotarySceneSafeRecallFilters filter = GetSceneSafeRecallFilter(storeMerge);
    UWORD position = 1;
    // Pairs in status order: processing 0..2, then settings 0..2.
    for (int parameter = 0; parameter < cNumberOfParameters; ++parameter)
    {
        sSoftPage pair[cPagesPerPair];
        for (sSoftPage& page : pair)
            page = GetSoftPageFromKVNetMessage(message, position);
        if (!ignoreFilter && PairFlag(filter, parameter))
            continue;
        std::copy(pair, pair + cPagesPerPair, PairPages(parameter, processingPages, settingsPages));
        // A merge fills a scene's copy: what changed live is unaffected, and
        // marking the pairs would make later scenes of the same update keep
        // the current pages instead of their own.
        if (!storeMerge)
            PairFlag(mChanges, parameter) = true;
    }
    if (!storeMerge)
        InformObjectsOfNewSettings();
    return true;
}

sSoftRotarySceneSafeRecallFilters cSoftRotaryControlManager::GetSceneSafeRecallFilter(bool storeMerge) const
{
    if (!storeMerge)
        return mRecallFilter;
    return mTracking ? mChanges : mUpdateScope.mSoftRotaries;
}

void cSoftRotaryControlManager::SetTrackingChanges(const cKVNetMessage& message)
{
    if (message.mLength < 1)
    {
        KV_ERR("Soft Rotary Control Manager - tracking request without its byte - ignored");
        return;
    }
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    mChanges.Reset();
}

void cSoftRotaryControlManager::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTracking && !mChanges.AreAnyFiltersSet())
    {
        ReplyFail(request);
        return;
    }
    sSoftPage processingCopies[cNumberOfPages];
    sSoftPage settingsCopies[cNumberOfPages];
    std::copy(mProcessingPages, mProcessingPages + cNumberOfPages, processingCopies);
    std::copy(mSettingsPages, mSettingsPages + cNumberOfPages, settingsCopies);
    if (!SetStatus(request, true, false, processingCopies, settingsCopies))
    {
        ReplyFail(request);
        return;
    }
    GetStatus(request, processingCopies, settingsCopies);
}

sSoftPage* cSoftRotaryControlManager::PairPages(int parameter, sSoftPage* processingPages, sSoftPage* settingsPages)
{
    if (parameter < cNumberOfPairs)
        return processingPages + parameter * cPagesPerPair;
    return settingsPages + (parameter - cNumberOfPairs) * cPagesPerPair;
}

void cSoftRotaryControlManager::WritePair(cKVNetMessage& message, const sSoftPage* pair)
{
    message.SetLength(cPairLength);
    UWORD position = 0;
    for (int page = 0; page < cPagesPerPair; ++page)
        AddSoftPageToKVNetMessage(message, position, pair[page]);
}
