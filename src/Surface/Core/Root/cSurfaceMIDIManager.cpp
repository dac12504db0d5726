/*
 * Puts a strip matcher in front of the MIDI parser: every byte, single or from a network message,
 * goes to the matcher in order of arrival and then on to the base class. The matcher is optional
 * and owned here.
 */
#include "Surface/Core/Root/cSurfaceMIDIManager.h"

#include "KVNet/Core/cKVNetMessage.h"

cSurfaceMIDIManager::cSurfaceMIDIManager(std::unique_ptr<iSurfaceMIDIStripMatcher> matcher)
    : cMIDIManager(cObjectName, nullptr, cNumberOfParameters)
    , mStripMatcher(std::move(matcher))
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    mStripMatcher.reset();
}

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    if (mStripMatcher)
        mStripMatcher->ProcessByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    if (mStripMatcher)
    {
        const UBYTE* bytes = message.Data();
        for (int i = 0; i < message.mLength; ++i)
            mStripMatcher->ProcessByte(bytes[i]);
    }
    cMIDIManager::OffNodeMessage(message);
}
