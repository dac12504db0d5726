#pragma once

// "Surface MIDI Manager": the surface's MIDI manager. It hears the system's
// MIDI from the engine's "MIDI Manager" (linked both ways on 4097 and 4098)
// and hands every byte to the MIDI strip matcher, which drives the surface's
// MIDI strips, before its own parsing sees it. Parsing, running status,
// system exclusive and parameters are the base's.

#include "Common/MIDI/cMIDIManager.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"

#include <memory>

// What the surface MIDI manager needs of the MIDI strip matcher.
class iSurfaceMIDIStripMatcher
{
public:
    virtual ~iSurfaceMIDIStripMatcher() = default;
    virtual void ProcessByte(UBYTE byte) = 0;
};

class cSurfaceMIDIManager : public cMIDIManager, public iSurfacePart
{
public:
    static constexpr const char* cObjectName = SurfaceMIDIProtocol::cManagerName;
    static constexpr UWORD cNumberOfParameters = 3;

    // matcher: owned, deleted before the base; without one the bytes go to
    // the parser alone.
    explicit cSurfaceMIDIManager(std::unique_ptr<iSurfaceMIDIStripMatcher> matcher = nullptr);
    ~cSurfaceMIDIManager() override;

    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(cKVNetMessage& message) override;

    iSurfaceMIDIStripMatcher* GetStripMatcher() const { return mStripMatcher.get(); }

private:
    std::unique_ptr<iSurfaceMIDIStripMatcher> mStripMatcher;
};
