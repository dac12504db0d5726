/*
 * Keeps the global safes shown in the cells in step with the filters of two managers. Incoming
 * parts gather in the received filters on the pump thread, and a queued GUI step copies them out
 * and rewrites the cells only when they differ from the current filters. Apply goes the other way:
 * cells into current filters, current filters into messages, then over the received ones. The
 * constructor makes no links, so nothing is requested from the managers until CreateAssignments
 * runs. A write that finds the cells due only sets a flag, which the manager's CellsMade signal
 * settles.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QMetaObject>

namespace
{

// The engine filter's first seven areas are the parts, in method order.
constexpr int cNumberOfEngineParts = cUISceneSafeNetObject::P_SURFACE_FILTER - cUISceneSafeNetObject::P_INPUT_PART;
// The part index, 0 to 6, is passed straight to the filter as its area number, so each index must
// be a valid area there.
static_assert(cNumberOfEngineParts < cDedodUriSceneSafesOrRecallFilter::cNumberOfAreaMessages,
              "the parts are areas of the engine filter");

// The configuration the engine's discovery object holds, from the copy it
// publishes (never waiting for the dispatch lock); zero before one was found.
sMixerConfigurationSettings DiscoveredMixer(const iUIStyles& styles)
{
    sMixerConfigurationSettings mixer;
    if (const cDiscovery* discovery = styles.EngineDiscoveryIfMade())
        discovery->GetPublishedMixerConfiguration(mixer);
    return mixer;
}
} // namespace

sMixerConfigurationSettings cUISceneSafeNetObject::EngineMixer(const iUIStyles& styles)
{
    return DiscoveredMixer(styles);
}

cUISceneSafeNetObject::cUISceneSafeNetObject(const char* name, cUISceneSafeManager* manager, const iUIStyles& styles,
                                             cSystemBuilder* builder)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mManager(manager)
    , mStyles(styles)
    , mBuilder(builder)
{
    // The connection ends with mGuiContext, its context. As the last member declared it is
    // destroyed first, so WriteOwed cannot run on filters or flags that are already gone.
    QObject::connect(manager, &cUISceneSafeManager::CellsMade, &mGuiContext, [this] { WriteOwed(); });
    // UpdateUIFromFilter fits only the current filter. This call also fits the received one,
    // before CreateAssignments asks for parts to fill it.
    FitEngineFilters();
    UpdateUIFromFilter();
}

cUISceneSafeNetObject::~cUISceneSafeNetObject()
{
    // No part reaches the object (and queues a step) once it starts to go.
    cSyscallPollLocker lock;
    Unregister();
}

std::string cUISceneSafeNetObject::EngineManagerName(const iUIStyles& styles)
{
    // The published prefix is read without the dispatch lock, unlike the surface's below.
    // CreateAssignments skips a manager whose joined name comes out empty.
    const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
    return UnitObjectName::Join(discovery ? discovery->GetPublishedHostPrefix() : std::string(),
                                SceneManagerProtocol::cSafesManagerName);
}

std::string cUISceneSafeNetObject::SurfaceManagerName(const iUIStyles& styles)
{
    // Held until the joined name is built, because both the discovery object and its prefix are
    // read from live state.
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return UnitObjectName::Join(surface ? surface->GetHostPrefix() : "", SurfaceScenesProtocol::cSceneSafeManagerName);
}

void cUISceneSafeNetObject::CreateAssignments()
{
    if (!mBuilder)
    {
        KV_ERR("No system builder: %s not linked", GetName());
        return;
    }
    const std::string engine = EngineManagerName(mStyles);
    const std::string surface = SurfaceManagerName(mStyles);
    // Each link subscribes both ways and asks the manager for its present
    // part at once.
    const auto link = [this](const std::string& source, UWORD sourceMethod, UWORD method) {
        // Skips only this manager: an unusable engine name still lets the surface be linked, and
        // the reverse.
        if (source.empty())
            return;
        mBuilder->AddLinkCommandToList(
            CreateLinkingCommand(source.c_str(), sourceMethod, GetName(), method, true, 0, 1), true);
    };
    // Both enumerations must keep the same order, since one offset serves both sides: part 2 links
    // P_INPUT_AREA + 2 to P_FX_PART.
    for (int part = 0; part < cNumberOfEngineParts; ++part)
        link(engine, UWORD(SceneManagerProtocol::Safes::P_INPUT_AREA + part), UWORD(P_INPUT_PART + part));
    link(surface, SurfaceScenesProtocol::SceneSafes::P_ALL_SAFES, P_SURFACE_FILTER);
}

void cUISceneSafeNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // The range test needs P_INPUT_PART to P_OTHER_PART to stay contiguous. A parameter inserted
    // between them would be taken for an engine part.
    if (message.mMethod >= P_INPUT_PART && message.mMethod <= P_OTHER_PART)
        ReceiveEnginePart(message);
    else if (message.mMethod == P_SURFACE_FILTER)
        ReceiveSurfaceFilter(message);
    else
        cNetObject::EntrypointMessage(message);
}

// The method's distance from P_INPUT_PART is the area, so P_DCA_PART fills area 5. A refused part
// queues no step and does not count towards completeness.
void cUISceneSafeNetObject::ReceiveEnginePart(cKVNetMessage& message)
{
    // A part shorter than its length is refused whole (traced by the reader).
    if (!mReceivedEngineFilter.GetAreaFromKVNetMessage(message.mMethod - P_INPUT_PART, message))
        return;
    // The parts are linked in order with this one last, so its arrival stands for the whole set.
    // The flag is never cleared: from then on a single changed part is enough for an update.
    if (message.mMethod == P_OTHER_PART)
        mEngineFilterComplete = true;
    // One step is queued per accepted part. Steps that run before the set is complete return
    // early, and of the later ones only those that find a difference write the cells.
    QueueOnGuiThread(&cUISceneSafeNetObject::UpdateUIIfRequired);
}

void cUISceneSafeNetObject::ReceiveSurfaceFilter(const cKVNetMessage& message)
{
    UWORD position = 0;
    if (mReceivedSurfaceFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        QueueOnGuiThread(&cUISceneSafeNetObject::UpdateSurfaceUIIfRequired);
}

void cUISceneSafeNetObject::QueueOnGuiThread(void (cUISceneSafeNetObject::*step)())
{
    // The pump must not wait here: it holds the dispatch lock, which the queued steps take on the
    // GUI thread, so a blocking call would deadlock.
    QMetaObject::invokeMethod(
        &mGuiContext, [this, step] { (this->*step)(); }, Qt::QueuedConnection);
}

void cUISceneSafeNetObject::UpdateUIIfRequired()
{
    // A local copy keeps the lock short: the comparison and the cell writes run after it is
    // released.
    cDedodUriSceneSafesOrRecallFilter received;
    {
        cSyscallPollLocker lock;
        if (!mEngineFilterComplete)
            return;
        received = mReceivedEngineFilter;
    }
    // Without this test a repeated, unchanged filter would rewrite the cells and wipe out edits
    // not yet applied.
    if (received == mCurrentEngineFilter)
        return;
    mCurrentEngineFilter = received;
    WriteEngineToCells();
}

// Needs no completeness flag, because the surface's filter arrives whole in one message.
void cUISceneSafeNetObject::UpdateSurfaceUIIfRequired()
{
    cSurfaceSceneSafesOrRecallFilter received;
    {
        cSyscallPollLocker lock;
        received = mReceivedSurfaceFilter;
    }
    if (received == mCurrentSurfaceFilter)
        return;
    mCurrentSurfaceFilter = received;
    WriteSurfaceToCells();
}

void cUISceneSafeNetObject::WriteEngineToCells()
{
    // Assigned on each call, so a write that succeeds also clears an older debt. Only the flag is
    // kept, not the data: several updates missed meanwhile end as one write of the latest current
    // filter.
    mEngineWriteOwed = mManager->AreCellsDue();
    if (!mEngineWriteOwed)
        SafesFilterWalks::WriteEngine(*mManager, mCurrentEngineFilter, cSceneSafeNode::GlobalSafe);
}

void cUISceneSafeNetObject::WriteSurfaceToCells()
{
    mSurfaceWriteOwed = mManager->AreCellsDue();
    if (!mSurfaceWriteOwed)
        SafesFilterWalks::WriteSurface(*mManager, mCurrentSurfaceFilter, cSceneSafeNode::GlobalSafe);
}

void cUISceneSafeNetObject::WriteOwed()
{
    // Goes through the normal write, so the debt stays if the cells are still due.
    if (mEngineWriteOwed)
        WriteEngineToCells();
    if (mSurfaceWriteOwed)
        WriteSurfaceToCells();
}

// The cells are read before the lock is taken, as they belong to the GUI thread. The lock then
// spans the sending and the final copy, so no incoming part can fall between them. An update step
// still queued from before then finds both filters equal and leaves the cells alone.
void cUISceneSafeNetObject::InformBackend()
{
    UpdateFilterFromUI();
    cSyscallPollLocker lock;
    cKVNetMessage message;
    for (int part = 0; part < cNumberOfEngineParts; ++part)
    {
        mCurrentEngineFilter.AddAreaToKVNetMessage(part, message);
        message.mMethod = UWORD(P_INPUT_PART + part);
        InformOtherObjects(message);
    }
    // The message is reused and last held an engine part, so its length is set to the surface
    // filter's before writing starts at position 0.
    message.SetLength(cSurfaceSceneSafesOrRecallFilter::GetMessageLength());
    UWORD position = 0;
    mCurrentSurfaceFilter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position);
    message.mMethod = P_SURFACE_FILTER;
    InformOtherObjects(message);
    // What was sent is the managers' state now: a part they relay later is
    // merged with it, not with the parts from before the Apply.
    mReceivedEngineFilter = mCurrentEngineFilter;
    mReceivedSurfaceFilter = mCurrentSurfaceFilter;
}

void cUISceneSafeNetObject::FitEngineFilters()
{
    // Read once, so that both filters are fitted to the same configuration even if a new one is
    // published meanwhile.
    const sMixerConfigurationSettings mixer = DiscoveredMixer(mStyles);
    mCurrentEngineFilter.FitFilterToMixerConfig(mixer);
    cSyscallPollLocker lock;
    mReceivedEngineFilter.FitFilterToMixerConfig(mixer);
}

void cUISceneSafeNetObject::UpdateUIFromFilter()
{
    // Fitted again because the configuration may have changed since the last fit. This must come
    // before the cells are written from the filter.
    mCurrentEngineFilter.FitFilterToMixerConfig(DiscoveredMixer(mStyles));
    WriteEngineToCells();
    WriteSurfaceToCells();
}

// Overwrites the current filters in place. Afterwards UpdateUIFromFilter can only bring back what
// was read here, no longer the managers' earlier state.
void cUISceneSafeNetObject::UpdateFilterFromUI()
{
    SafesFilterWalks::ReadEngine(*mManager, mCurrentEngineFilter, cSceneSafeNode::GlobalSafe);
    SafesFilterWalks::ReadSurface(*mManager, mCurrentSurfaceFilter, cSceneSafeNode::GlobalSafe);
}

bool cUISceneSafeNetObject::IsDirty()
{
    return SafesFilterWalks::EngineDiffers(*mManager, mCurrentEngineFilter, cSceneSafeNode::GlobalSafe) ||
           SafesFilterWalks::SurfaceDiffers(*mManager, mCurrentSurfaceFilter, cSceneSafeNode::GlobalSafe);
}

// The cells are rewritten from the refitted filters, so edits not yet applied are lost.
void cUISceneSafeNetObject::NewMixerConfiguration()
{
    FitEngineFilters();
    UpdateUIFromFilter();
}
