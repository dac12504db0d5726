#pragma once

// The surface's scene controller ("Scene Manager Intermediate") as a probe
// that records what the scene client sends it: a new link to its scene
// positions, a record, gets nothing at once; its other parameters answer with
// their word.

#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TestSupport/cProbeObject.h"

#include <memory>

namespace SceneControllerStandIn
{
inline std::unique_ptr<cRecordServerStandIn> Make()
{
    namespace SMI = SceneManagerIntermediateProtocol;
    return std::make_unique<cRecordServerStandIn>(SMI::cName, SMI::cNumberOfParameters, [](UWORD method) {
        return method == SMI::Method(SMI::sNumbers::POSITIONS_PARAMETER);
    });
}
} // namespace SceneControllerStandIn
