#pragma once

// The user interface's mirror of the global scene safes ("UI Scene Safe
// Manager Name"): it receives the engine's filter in seven parts
// (P_INPUT_PART to P_OTHER_PART) from "Scene safe manager" and the surface's
// (P_SURFACE_FILTER) from "Surface Scene Safe Manager", writes them into the cells' global-safe aspect, and on
// Apply reads the cells back and sends all eight parts to both managers,
// which store them and relay them to their other subscribers.
//
// While the cells are given back (cUISceneSafeManager), what would be
// written into them waits in the current filters and goes in when they are
// made again.
//
// Threads: parts arrive on the message-pump thread under the dispatch lock
// and only fill the received filters; applying them to the cells is queued to
// the GUI thread, which owns the cells and the current filters. The GUI-thread
// calls take the dispatch lock where they touch the received filters or send.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <QObject>

#include <string>

class cSystemBuilder;
class cUISceneSafeManager;
class iUIStyles;

class cUISceneSafeNetObject : public cNetObject
{
public:
    static constexpr const char* cObjectName = "UI Scene Safe Manager Name";
    static constexpr UWORD cNumberOfParameters = 8;
    // Its parameters: the engine filter's parts, then the surface filter.
    enum eParameter : UWORD
    {
        P_INPUT_PART = PARAMETER_BASE,
        P_MIX_PART,
        P_FX_PART,
        P_FX_SEND_PART,
        P_FX_RETURN_PART,
        P_DCA_PART,
        P_OTHER_PART,
        P_SURFACE_FILTER,
    };

    // On the GUI thread. Every existing cell's global safe is Off until the
    // managers' filters arrive.
    // styles: the discovery the engine's and the surface's names and the
    // engine's configuration are read from; it outlives the object; builder:
    // where the links are queued.
    cUISceneSafeNetObject(const char* name, cUISceneSafeManager* manager, const iUIStyles& styles,
                          cSystemBuilder* builder);
    ~cUISceneSafeNetObject() override;

    // Links this object both ways with the two managers, which answer with
    // their present filters.
    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;

    // Apply: the cells become both current filters, sent as all eight parts.
    void InformBackend();
    // Cancel: the current filters are written into the cells again.
    void UpdateUIFromFilter();
    void UpdateFilterFromUI();
    // Whether an existing cell differs from the current filters.
    bool IsDirty();
    // Refits the engine filters to the discovered configuration and rewrites
    // the cells.
    void NewMixerConfiguration();
    // After a received engine part: once the whole filter has come, a
    // received filter that differs from the current one replaces it and is
    // written into the cells.
    void UpdateUIIfRequired();
    // After a received surface filter: the same for the surface's.
    void UpdateSurfaceUIIfRequired();

    const cDedodUriSceneSafesOrRecallFilter& GetCurrentEngineFilter() const { return mCurrentEngineFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetCurrentSurfaceFilter() const { return mCurrentSurfaceFilter; }
    // The engine's mixer configuration as its discovery object holds it.
    static sMixerConfigurationSettings EngineMixer(const iUIStyles& styles);
    static std::string EngineManagerName(const iUIStyles& styles);
    static std::string SurfaceManagerName(const iUIStyles& styles);

private:
    void ReceiveEnginePart(cKVNetMessage& message);
    void ReceiveSurfaceFilter(const cKVNetMessage& message);
    void QueueOnGuiThread(void (cUISceneSafeNetObject::*step)());
    void FitEngineFilters();
    // The current filters into the cells' global-safe aspect, or owed until
    // the cells are made again.
    void WriteEngineToCells();
    void WriteSurfaceToCells();
    void WriteOwed();

    cDedodUriSceneSafesOrRecallFilter mCurrentEngineFilter;
    cDedodUriSceneSafesOrRecallFilter mReceivedEngineFilter;
    cSurfaceSceneSafesOrRecallFilter mCurrentSurfaceFilter;
    cSurfaceSceneSafesOrRecallFilter mReceivedSurfaceFilter;
    cUISceneSafeManager* const mManager;
    const iUIStyles& mStyles;
    cSystemBuilder* mBuilder;
    bool mEngineFilterComplete = false;
    bool mEngineWriteOwed = false;
    bool mSurfaceWriteOwed = false;
    // Lives on the GUI thread: the queued steps run in its context and go
    // with the object.
    QObject mGuiContext;
};
