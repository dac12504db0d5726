#pragma once

// "PreAmp Option Discovery": the surface's copy of the rack's per-input
// option that puts an input's preamp trim on the surface (so that the
// surface's gain controls stay off for it). Every option is set until the
// rack says otherwise.
//
// Threads: message pump only.

#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"

class cSurface;

class cPreAmpOptionDiscovery : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cObjectName = "PreAmp Option Discovery";
    static constexpr const char* cRackObjectName = PreampOptionProtocol::cName;
    static constexpr UWORD cNumberOfInputs = PreampOptionProtocol::cNumberOfInputs;

    // root may be null (nobody is told of changes then).
    cPreAmpOptionDiscovery(const char* rackPrefix, cSurface* root);
    ~cPreAmpOptionDiscovery() override;

    // Links each input's option from the rack's manager behind rackPrefix.
    void CreateAssignments(const char* rackPrefix);
    void EntrypointMessage(cKVNetMessage& message) override;

    // False for an input beyond the inputs.
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;

private:
    cSurface* mRoot;
    bool mOptions[cNumberOfInputs];
};
