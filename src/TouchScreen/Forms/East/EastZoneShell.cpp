/*
 * Answers the east blocks' requests by starting from the asking object and finding what hosts it.
 * For the soft-rotary manager and the processing tab an installed shell takes precedence; without
 * one, the object's global layer is cast to the touch-screen dialog and asked instead. The help
 * comes from the window and the prefixes from the object's services, whether or not a shell is
 * installed. The front-end names are built on the engine prefix. Shell and histogram manager are
 * held in file-wide pointers that own nothing.
 */
#include "TouchScreen/Forms/East/EastZoneShell.h"

#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QPointer>

namespace
{
iEastZoneShell* gShell = nullptr;
// A QPointer turns null when the manager is destroyed, so HistogramManager() needs no reset call.
// The plain shell pointer has no such guard: pass null to Install() before an installed shell is
// destroyed.
QPointer<cHistogramManager> gHistogramManager;

// Gives null both when no layer is found and when the layer is another kind of window, so callers
// need one check.
cUserInterfaceDialog* DialogOf(const QObject* object)
{
    return dynamic_cast<cUserInterfaceDialog*>(cUIServices::GlobalLayerFor(object));
}
} // namespace

namespace EastZoneShell
{
void Install(iEastZoneShell* shell)
{
    gShell = shell;
}

cTFTSoftRotaryManager* SoftRotaryManagerFor(const QObject* object, eTouchScreenType type)
{
    if (gShell != nullptr)
        return gShell->SoftRotaryManager(type);
    // Both touch-screen types have the one dialog in this program.
    cUserInterfaceDialog* dialog = DialogOf(object);
    return dialog != nullptr ? dialog->GetSoftRotaryManager() : nullptr;
}

void ChangeProcessingTab(const QObject* object, int processingState)
{
    if (gShell != nullptr)
    {
        gShell->ChangeProcessingTab(processingState);
        return;
    }
    if (cUserInterfaceDialog* dialog = DialogOf(object))
        dialog->ChangeProccessingTab(processingState);
}

iOverrideHelpTags* HelpFor(const QObject* object)
{
    // The window carries the help itself, or keeps it as a child.
    iFormGlobalLayer* window = cUIServices::GlobalLayerFor(object);
    if (auto* help = dynamic_cast<iOverrideHelpTags*>(window))
        return help;
    // findChild needs a QObject, which the layer interface is cast across to. Help nested deeper
    // than a direct child is not found.
    auto* windowObject = dynamic_cast<QObject*>(window);
    return windowObject ? windowObject->findChild<cTouchScreenHelp*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SetHistogramManager(cHistogramManager* manager)
{
    gHistogramManager = manager;
}

cHistogramManager* HistogramManager()
{
    return gHistogramManager.data();
}

std::string EnginePrefix(const QObject* object)
{
    const cTouchScreenServices* services = cTouchScreenServices::Of(object);
    return services != nullptr ? services->GetEnginePrefix().toStdString() : std::string();
}

std::string SurfacePrefix(const QObject* object)
{
    const cTouchScreenServices* services = cTouchScreenServices::Of(object);
    return services != nullptr ? services->GetSurfacePrefix().toStdString() : std::string();
}

std::string CompressorFrontEnd(const QObject* object, const cChannel* channel)
{
    if (channel == nullptr || !channel->HasComp() || !(channel->isInput() || channel->isMixOutput()))
        return std::string();
    // Channel numbers count from zero and the names from one, so channel 0 is named with 1.
    return UnitObjectName::Make(EnginePrefix(object).c_str(),
                                channel->isInput() ? CompressorProtocol::cInputChannelIntermediatePattern
                                                   : CompressorProtocol::cMixChannelIntermediatePattern,
                                channel->GetChannelNumber() + 1);
}

std::string GateFrontEnd(const QObject* object, const cChannel* channel)
{
    if (channel == nullptr || !channel->isInput())
        return std::string();
    return UnitObjectName::Make(EnginePrefix(object).c_str(), GateProtocol::cInputChannelIntermediatePattern,
                                channel->GetChannelNumber() + 1);
}
} // namespace EastZoneShell
