#include "DedodUri/Core/Hardware/iYKBoxHardwareParts.h"

#include "ZEMCommon/cGigaVOQ.h"
#include "DedodUri/Core/Engine/iYKBoxExpanderStatus.h"
#include "ZEMCommon/cDravexStatusManager.h"

namespace YKBoxHardwareParts
{
// The expander status manager as a part the engine root owns; the audio core
// and the root find the manager behind the part by its type.
class cYKBoxDravexStatusManager : public cDravexStatusManager, public iYKBoxExpanderStatus
{
public:
    cYKBoxDravexStatusManager(cDravexStatusManagerParent* parent, const char* name)
        : cDravexStatusManager(parent, name)
    {
    }
    void CreateAssignments(const char* expanderObject) override
    {
        cDravexStatusManager::CreateAssignments(expanderObject);
    }
};
} // namespace YKBoxHardwareParts

iYKBoxExpanderStatus* iYKBoxHardwareParts::CreateExpanderStatusManager(cDravexStatusManagerParent* parent,
                                                                       const char* name)
{
    return new YKBoxHardwareParts::cYKBoxDravexStatusManager(parent, name);
}

iYKBoxPart* iYKBoxHardwareParts::CreateGigaVOQDriver(cUSBManager* bus, UBYTE slot, unsigned long long macAddress,
                                                     const char* name)
{
    return new cYKBoxPartOf<cGigaVOQDriver>(bus, slot, macAddress, name);
}
