/*
 * Checks two link paths for length, traces an error for each one too long to go through whole, and
 * hands the link to the system builder's utility either way.
 */
#include "ZEMEditor/RemoteConnection/RemoteConnectionLinks.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace RemoteConnectionLinks
{
namespace
{
// One less than the cPathSize - 1 characters a command keeps, so a path that exactly fills the
// command is traced as well.
constexpr std::size_t cLongestWholePath = sParameterLinkingCommand::cPathSize - 2;

void WarnWhenCut(const std::string& path, const char* text)
{
    if (path.size() > cLongestWholePath)
        KV_ERR("%s", text);
}
} // namespace

void Queue(const std::string& sourcePath, UWORD sourceMethod, const std::string& destinationPath,
           UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync)
{
    WarnWhenCut(sourcePath, "Source Path name truncated due to a possible buffer overflow");
    WarnWhenCut(destinationPath, "Destination Path name truncated due to a possible buffer overflow");
    // The command keeps at most cPathSize - 1 characters of each path.
    CreateAssignmentsUtility(sourcePath.c_str(), sourceMethod, destinationPath.c_str(), destinationMethod,
                             bidirectional, remove, sync);
}
} // namespace RemoteConnectionLinks
