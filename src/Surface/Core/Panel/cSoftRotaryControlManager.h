#pragma once

// "Soft Rotaries Control Manager": the twelve soft pages of the east zone's
// soft rotaries (six of the processing screen, six of the settings screen),
// kept in battery-backed storage and published in pairs, one parameter per
// east page of the touch screen. It takes part in scene store, recall and
// update under the soft-rotary flags of the surface recall filter.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Panel/iSurfaceRotaryParts.h"
#include "Surface/Protocol/sSoftPage.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

class cSoftRotaryControlManager : public cNetObject, public iSurfaceSoftRotaryPart
{
public:
    static constexpr const char* cName = SoftRotariesProtocol::cName;
    // Pages of one screen, and the pairs they form.
    static constexpr int cNumberOfPages = 6;
    static constexpr int cNumberOfPairs = sSoftRotarySceneSafeRecallFilters::cNumberOfPages;
    static constexpr int cPagesPerPair = cNumberOfPages / cNumberOfPairs;

    // Parameters: one per pair, the processing screen's first.
    static constexpr UWORD P_PROCESSING_PAIR = ParameterFamily::Base(SoftRotariesProtocol::eProcessingPage);
    static constexpr UWORD P_SETTINGS_PAIR = ParameterFamily::Base(SoftRotariesProtocol::eSettingsPage);
    static constexpr UWORD cNumberOfParameters = SoftRotariesProtocol::cNumberOfParameters;

    static constexpr UWORD cPairLength = cPagesPerPair * sSoftPage::cMessageLength;
    // The status: the version byte, then the six processing and the six settings pages.
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 1 + 2 * cNumberOfPages * sSoftPage::cMessageLength;

    static constexpr UWORD cFirstSentinel = 21021;
    static constexpr UWORD cSecondSentinel = 8980;

    // updateScope: the surface scene manager's update filter, whose
    // soft-rotary flags say which pairs a scene update takes from the current
    // pages; it must outlive the manager.
    cSoftRotaryControlManager(cNonVolatileStorageManager& storage, const cSurfaceSceneSafesOrRecallFilter& updateScope);
    ~cSoftRotaryControlManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The surface root's, before recalls.
    void SetRecallFilter(const sSoftRotarySceneSafeRecallFilters& filter) override { mRecallFilter = filter; }

    // Writes the default pages, marks every pair changed and announces them.
    void LoadDefaults();
    // Announces every pair as it stands.
    void InformObjectsOfNewSettings();

    // Two pages from the start of a 28-byte message into processing or
    // settings pair 0..2, which is marked changed. False (traced, nothing
    // changed) for another length or pair.
    bool SetProcessingSoftPage(const cKVNetMessage& message, int pair);
    bool SetSettingsSoftPage(const cKVNetMessage& message, int pair);
    // Replies to the requester with the status of the given pages.
    void GetStatus(const cKVNetMessage& request, const sSoftPage* processingPages, const sSoftPage* settingsPages);
    // Applies a whole status to the given pages, each pair only where the
    // filter lets it (or always with ignoreFilter). A live recall marks the
    // pairs it wrote and announces every pair; a store merge (into copies)
    // leaves both alone. False, with nothing changed, for a status of
    // another length or version.
    bool SetStatus(const cKVNetMessage& message, bool storeMerge, bool ignoreFilter, sSoftPage* processingPages,
                   sSoftPage* settingsPages);
    // Method 18: tracking on or off, the changes forgotten.
    void SetTrackingChanges(const cKVNetMessage& message);
    // Method 15: the stored status of the scene being updated, answered with
    // the scene's new status, or "unchanged" (method 3) when tracking saw no
    // change. The live pages and the change flags stay as they are.
    void UpdateCurrentStore(const cKVNetMessage& request);

    // The filter a status is applied under: the recall filter for a recall;
    // for a scene-update merge the pairs changed since tracking started, or
    // the update scope when nothing is tracked. A set flag keeps the pair.
    sSoftRotarySceneSafeRecallFilters GetSceneSafeRecallFilter(bool storeMerge) const;

    const sSoftPage& GetProcessingPage(int page) const { return mProcessingPages[page]; }
    const sSoftPage& GetSettingsPage(int page) const { return mSettingsPages[page]; }
    const sSoftRotarySceneSafeRecallFilters& GetRecallFilter() const { return mRecallFilter; }
    // The pairs changed since tracking last started.
    const sSoftRotarySceneSafeRecallFilters& GetChanges() const { return mChanges; }
    bool IsTrackingChanges() const { return mTracking; }

    static const sSoftPage& DefaultProcessingPage(int page);
    static const sSoftPage& DefaultSettingsPage(int page);

private:
    bool SetSoftPagePair(const cKVNetMessage& message, bool settings, int pair);
    // The screen's pages of parameter 0..5 and the first page of its pair.
    static sSoftPage* PairPages(int parameter, sSoftPage* processingPages, sSoftPage* settingsPages);
    // The flag of parameter 0..5's pair.
    template<class tFlags>
    static auto& PairFlag(tFlags& flags, int parameter)
    {
        return parameter < cNumberOfPairs ? flags.mProcessingPage[parameter]
                                          : flags.mSettingsPage[parameter - cNumberOfPairs];
    }
    // The 28-byte message of a pair.
    static void WritePair(cKVNetMessage& message, const sSoftPage* pair);

    const cSurfaceSceneSafesOrRecallFilter& mUpdateScope;
    sSoftRotarySceneSafeRecallFilters mRecallFilter;
    sSoftRotarySceneSafeRecallFilters mChanges;
    bool mTracking = false;

    UWORD* mFirstGuard = nullptr;
    sSoftPage* mProcessingPages = nullptr;
    sSoftPage* mSettingsPages = nullptr;
    UWORD* mSecondGuard = nullptr;
};
