/*
 * Writes the traces of the parameter table engine; these functions only report, and the refusing
 * or skipping is done by the table code that calls them.
 */
#include "DedodUri/Core/Channels/cBlockParameterTable.h"

#include "KVNet/Core/cTrace.h"

namespace BlockParameters
{
void TraceRefused(const char* block, const char* name, SLONG value)
{
    KV_ERR("%s - %s out of range = %d, refused", block, name, static_cast<int>(value));
}

void TraceModelOutOfRange(const char* modelName, SLONG model)
{
    KV_ERR("%s out of range = %d", modelName, static_cast<int>(model));
}

void TraceNotReadable(const char* name, UWORD method)
{
    // The number shown counts from PARAMETER_BASE, unlike the full method number in
    // TraceReportTooLong.
    KV_ERR("%s - Cannot by read (%d)", name, method - PARAMETER_BASE);
}

void TraceReportTooLong(const char* block, UWORD method)
{
    KV_ERR("%s - the report of method %d does not fit its buffer, not sent", block, method);
}
}
