#include "Surface/Core/Root/iSurfaceMIDIParts.h"

#include "Surface/Core/Root/cSurfaceMIDIManager.h"
#include "Surface/Core/Strips/cMIDIStripMatcher.h"

#include <memory>

iSurfacePart* iSurfaceMIDIParts::CreateSurfaceMIDIManager()
{
    return new cSurfaceMIDIManager(std::make_unique<cMasterMIDIStripMatcher>());
}
