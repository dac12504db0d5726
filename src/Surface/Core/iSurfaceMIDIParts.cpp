/*
 * Builds the surface's MIDI manager on the heap, handing it ownership of a new strip matcher.
 */
#include "Surface/Core/iSurfaceMIDIParts.h"

#include "Surface/Core/cMIDIStripMatcher.h"
#include "Surface/Core/cSurfaceMIDIManager.h"

#include <memory>

iSurfacePart* iSurfaceMIDIParts::CreateSurfaceMIDIManager()
{
    return new cSurfaceMIDIManager(std::make_unique<cMasterMIDIStripMatcher>());
}
