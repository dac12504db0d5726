/*
 * Builds the service objects the audio core asks for and returns them as raw interface pointers to
 * newly allocated objects, which the caller has to delete. Most creators construct one concrete
 * class and let it convert to its part interface. The name/colour manager is the exception: it
 * does not implement that interface, so a small adapter owns it and forwards the calls. The
 * storage manager is passed on by reference and has to exist before these creators run.
 */
#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"

#include "DedodUri/Core/Services/cEngineMeteringRepeater.h"
#include "DedodUri/Core/Services/cMeterLevelTodBConvertLookup.h"
#include "DedodUri/Core/Services/cMeteringDriver.h"
#include "DedodUri/Core/Services/cMeteringSourcesGlobal.h"
#include "ZEMCommon/cNameColourManager.h"
#include "ZEMCommon/cZerodBInput.h"

namespace
{
// The audio core's hold on a name/colour manager: the manager itself knows
// nothing of the core, so that other owners (the surface) build it as it is.
class cAudioCoreNameColourPart : public iAudioCoreNameColourManager
{
public:
    // Takes ownership of the manager, which must come from new and must not be null, since the
    // forwarding methods call it without a check.
    explicit cAudioCoreNameColourPart(cNameColourManager* manager)
        : mManager(manager)
    {
    }
    ~cAudioCoreNameColourPart() override { delete mManager; }
    // Copying is ruled out because two adapters holding the same pointer would both delete it.
    cAudioCoreNameColourPart(const cAudioCoreNameColourPart&) = delete;
    cAudioCoreNameColourPart& operator=(const cAudioCoreNameColourPart&) = delete;

    void SetChannelName(UBYTE channel, const char* name) override { mManager->SetChannelName(channel, name); }
    const char* GetChannelName(UBYTE channel) override { return mManager->GetChannelName(channel); }
    void SetChannelColour(UBYTE channel, UBYTE colour) override { mManager->SetChannelColour(channel, colour); }
    UBYTE GetChannelColour(UBYTE channel) override { return mManager->GetChannelColour(channel); }
    void ResetUpdateFilters() override { mManager->ResetUpdateFilters(); }
    // Needs its own override like the other calls: the interface's default is an empty body, so
    // without it the flag would be dropped silently.
    void SetChannelRecallFilter(UBYTE channel, bool filter) override
    {
        mManager->SetChannelRecallFilter(channel, filter);
    }
    void SetRecallFilters(const iNameColourFilter& filter) override { mManager->SetRecallFilters(filter); }
    void SetUpdateFilters(const iNameColourFilter& filter) override { mManager->SetUpdateFilters(filter); }

private:
    cNameColourManager* mManager;
};
}

iAudioCoreNameColourManager* iAudioCoreServiceParts::CreateNameColourManager(const char* name, UBYTE channels,
                                                                             UBYTE defaultColour, const char* prefix,
                                                                             cNonVolatileStorageManager& storage,
                                                                             UBYTE flag)
{
    // Deleting the returned part through its interface also deletes the inner manager, so the
    // caller has one pointer to look after.
    return new cAudioCoreNameColourPart(new cNameColourManager(name, channels, defaultColour, prefix, storage, flag));
}

iAudioCorePart* iAudioCoreServiceParts::CreateMeterLevelLookup()
{
    return new cMeterLevelTodBConvertLookup;
}

iAudioCorePart* iAudioCoreServiceParts::CreateMeteringDriver(const char* name, cUSBManager* bus)
{
    return new cMeteringDriver(name, bus);
}

iAudioCorePart* iAudioCoreServiceParts::CreateMeteringSourcesGlobal(cNonVolatileStorageManager& storage)
{
    return new cMeteringSourcesGlobal(storage);
}

iAudioCoreMeteringRepeater* iAudioCoreServiceParts::CreateMeteringRepeater(const char* name, bool ownStorage,
                                                                           UWORD parameters)
{
    return new cEngineMeteringRepeater(name, ownStorage, parameters);
}

iAudioCorePart* iAudioCoreServiceParts::CreateZerodBInput(const char* name)
{
    return new cAudioCorePartOf<cZerodBInput>(name);
}
