/*
 * Describes the insert's three parameters to the common block front end and links a stereo
 * partner's bypass and level to this one.
 */
#include "DedodUri/Core/Channels/cInsertIntermediate.h"

#include "DedodUri/Core/Channels/cInsertNetObject.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace
{
// In link order.
constexpr sBlockIntermediateParameter cInsertIntermediateParameters[] = {
    {cInsertNetObject::P_ASSIGNED, eBlockWire::Bool, 0},
    {cInsertNetObject::P_BYPASS, eBlockWire::Bool, 0},
    {cInsertNetObject::P_LEVEL, eBlockWire::Byte, 0},
};
}

cInsertIntermediate::cInsertIntermediate(const char* name, const char* insert, const char* partnerInsert)
    : cBlockIntermediate(name, cInsertNetObject::cNumberOfParameters, cInsertIntermediateParameters, insert, nullptr)
{
    // Both links use the same method number at each end, so bypass drives bypass and level drives
    // level.
    if (!partnerInsert)
        return;
    // One way, with the current value sent at once.
    for (UWORD method : {cInsertNetObject::P_BYPASS, cInsertNetObject::P_LEVEL})
        CreateAssignmentsUtility(name, method, partnerInsert, method, false, 0, 1);
}
