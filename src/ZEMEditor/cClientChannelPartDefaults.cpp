// The application hooks' defaults for the client channel model: the
// program's metering repeater and the gain-reduction histograms.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Root/cSurface.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/Processing/Gate/DynamicsFormSupport.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cHistogramManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMEditor/iClientChannelParts.h"

#include <string>

namespace ClientChannelPartDefaults
{
// The repeater as the application holds it: told of each new mixer
// configuration (on the message-pump thread, where its pages arrive).
class cApplicationMeteringRepeater : public cEditorMeteringRepeater, public iConfigurationFollower
{
public:
    using cEditorMeteringRepeater::cEditorMeteringRepeater;
    void NewMixerConfiguration(bool) override { cEditorMeteringRepeater::NewMixerConfiguration(); }
};

// The histograms as the application holds them: told of new configurations
// on the message-pump thread, rebuilt on the GUI thread.
class cApplicationHistogramManager : public cHistogramManager, public iConfigurationFollower
{
public:
    using cHistogramManager::cHistogramManager;
    void NewMixerConfiguration(bool showRecall) override { cHistogramManager::NewMixerConfiguration(showRecall); }
    void NewInputConfiguration() override { cHistogramManager::NewInputConfiguration(); }
};
}

iConfigurationFollower* iClientChannelParts::CreateMeteringRepeater(const char* name,
                                                                    cNonVolatileStorageManager* storage,
                                                                    const iUIStyles& styles)
{
    if (!storage)
        return nullptr;
    // Built after the surface has laid out its storage: the settings go to
    // their own region, so that no block of the surface moves.
    const std::size_t cursor = storage->GetAllocationCursor();
    storage->SetAllocationCursor(cSurface::cMeteringRepeaterRegion);
    auto* repeater = new ClientChannelPartDefaults::cApplicationMeteringRepeater(name, storage, styles);
    storage->SetAllocationCursor(cursor);
    return repeater;
}

iConfigurationFollower* iClientChannelParts::CreateHistogramManager(const iUIStyles* styles)
{
    // For the touch screen's forms: none without its user interface model.
    if (!styles)
        return nullptr;
    // The engine's name prefix: empty for the program's own system.
    const cDiscovery* discovery = styles->EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* object = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    auto* manager =
        new ClientChannelPartDefaults::cApplicationHistogramManager(object ? object->GetHostPrefix() : std::string());
    // The gate and compressor tabs and the east blocks move their histograms with it.
    DynamicsFormSupport::SetHistogramManager(manager);
    EastZoneShell::SetHistogramManager(manager);
    return manager;
}
