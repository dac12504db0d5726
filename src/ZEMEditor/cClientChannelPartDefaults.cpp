// The application hooks' defaults for the client channel model: the
// program's metering repeater.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Root/cSurface.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMEditor/iClientChannelParts.h"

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
}

iConfigurationFollower* iClientChannelParts::CreateMeteringRepeater(const char* name,
                                                                    cNonVolatileStorageManager* storage)
{
    if (!storage)
        return nullptr;
    // Built after the surface has laid out its storage: the settings go to
    // their own region, so that no block of the surface moves.
    const std::size_t cursor = storage->GetAllocationCursor();
    storage->SetAllocationCursor(cSurface::cMeteringRepeaterRegion);
    auto* repeater = new ClientChannelPartDefaults::cApplicationMeteringRepeater(name, storage);
    storage->SetAllocationCursor(cursor);
    return repeater;
}
