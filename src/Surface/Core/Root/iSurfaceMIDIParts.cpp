/*
 * Builds the two MIDI objects the surface root asks for: a thin part that passes scene filter
 * calls on to a name and colour manager, and the MIDI manager together with its strip matcher.
 * Each factory returns a new object that the caller owns.
 */
#include "Surface/Core/Root/iSurfaceMIDIParts.h"

#include "ZEMCommon/cNameColourManager.h"
#include "Surface/Core/Root/cSurfaceMIDIManager.h"
#include "Surface/Core/Strips/cMIDIStripMatcher.h"
#include "ZEMCommon/Audio/ChannelTypes.h"

#include <memory>

namespace
{
// The surface's hold on its MIDI strips' name and colour manager.
class cSurfaceNameColourPart : public iSurfaceNameColourPart
{
public:
    // The manager's name and its number of strips both come from the MIDI entry of the channel
    // type table, so a change there changes this object too.
    explicit cSurfaceNameColourPart(cNonVolatileStorageManager& storage)
        : mManager(Type().mNameColourManager, UBYTE(Type().mCount), cMIDIStripColour, "", storage, 1)
    {
    }

    void ResetUpdateFilters() override { mManager.ResetUpdateFilters(); }
    void SetSceneUpdateFilter(UBYTE channel, bool update) override { mManager.SetSceneUpdateFilter(channel, update); }
    void SetChannelRecallFilter(UBYTE channel, bool safe) override { mManager.SetChannelRecallFilter(channel, safe); }

private:
    // Their strips' LCD colour until the user sets another.
    static constexpr UBYTE cMIDIStripColour = 7;
    // The table must hold an entry for MIDI strips, since the result of the search is dereferenced
    // at once.
    static const ChannelTypes::sChannelType& Type() { return *ChannelTypes::Find(eChannelStripMIDI); }

    cNameColourManager mManager;
};
} // namespace

iSurfaceNameColourPart* iSurfaceMIDIParts::CreateNameColourManager(cNonVolatileStorageManager& storage)
{
    return new cSurfaceNameColourPart(storage);
}

iSurfacePart* iSurfaceMIDIParts::CreateSurfaceMIDIManager()
{
    return new cSurfaceMIDIManager(std::make_unique<cMasterMIDIStripMatcher>());
}
