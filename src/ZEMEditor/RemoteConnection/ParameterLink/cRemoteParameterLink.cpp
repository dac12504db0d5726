/*
 * Composes link commands from an object's name and hands them to the system builder; the link
 * families derive from this class. CreateAssignments stores the prefixes and the direction, then
 * calls the family's virtual methods, which read that state through the helpers here. A helper
 * builds the unit's path and the local path, FillPaths copies them into a command, and the Queue
 * methods stamp parameter numbers on that command and submit it. One command can therefore be
 * reused for many parameters of the same object pair. Both paths have to be filled before Queue is
 * called, because it compares them.
 */
#include "cRemoteParameterLink.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cstdio>
#include <cstring>

namespace RemoteParameterLinkPaths
{
// One byte of the command's path buffer is kept for the terminating zero.
constexpr size_t cMaxPathCharacters = sParameterLinkingCommand::cPathSize - 1;
constexpr int cNameBufferSize = 64;

// An overlong path is traced and cut to fit, not refused, so the link still goes on with the
// shortened name. The target has to be a buffer of cPathSize bytes.
void CopyPath(const std::string& path, char* target, const char* truncatedText)
{
    if (path.size() >= cMaxPathCharacters)
        KV_ERR("%s", truncatedText);
    const size_t length = path.size() < cMaxPathCharacters ? path.size() : cMaxPathCharacters;
    std::memcpy(target, path.data(), length);
    // memcpy copies no terminator, and Queue later reads the path with strcmp.
    target[length] = '\0';
}
}

// The global builder is read once, here. A family constructed while it is null keeps the null
// pointer, and Queue then drops each of its links with a trace.
cRemoteParameterLink::cRemoteParameterLink()
    : mSystemBuilder(gSystemBuilder)
{
}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateAssignments(const std::string& dedodUriPrefix, const std::string& surfacePrefix,
                                             bool localIsMaster)
{
    // All three values have to be stored before the virtual calls below, since the families pick
    // paths, direction and surface links from them. A repeated call overwrites them.
    mDedodUriPrefix = dedodUriPrefix;
    // "/" is what an empty surface host name plus "/" gives: no surface.
    mSurfacePrefix = surfacePrefix == "/" ? std::string() : surfacePrefix;
    mLocalIsMaster = localIsMaster;
    CreateStaticAssignments();
    CreateInitialInputAndMixerConfigAssignments();
}

std::string cRemoteParameterLink::NumberedName(const char* format, int index)
{
    char name[RemoteParameterLinkPaths::cNameBufferSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format needs exactly one integer conversion. snprintf cuts a result longer than 63
    // characters instead of overrunning the buffer.
    std::snprintf(name, sizeof name, format, index + 1);
#pragma GCC diagnostic pop
    return name;
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* name, sParameterLinkingCommand& command,
                                                           bool onDedodUri)
{
    // This only traces. With an empty prefix both paths come out as the bare name, and Queue then
    // rejects the command as a link to itself.
    if (!onDedodUri && mSurfacePrefix.empty())
        KV_ERR("Remote surface not specified");
    // With the prefix "unit/" and the name "LED Brightness" the source is "unit/LED Brightness"
    // and the destination "LED Brightness"; a local master turns the two round.
    std::string remote = Prefix(onDedodUri) + name;
    std::string local = name;
    StringToParamLinkingCommand(remote, local, command);
}

void cRemoteParameterLink::CreateSourceAndDestForLinkParam(const char* format, sParameterLinkingCommand& command,
                                                           UBYTE index, bool onDedodUri)
{
    CreateSourceAndDestForLinkParam(NumberedName(format, index).c_str(), command, onDedodUri);
}

void cRemoteParameterLink::StringToParamLinkingCommand(std::string& source, std::string& destination,
                                                       sParameterLinkingCommand& command)
{
    // The caller's own strings are exchanged, so they must not be read afterwards as remote and
    // local.
    if (mLocalIsMaster)
        source.swap(destination);
    FillPaths(source, destination, command);
}

void cRemoteParameterLink::MakeSlaveLinkCreateSourceAndDestForLinkParam(const char* name,
                                                                        sParameterLinkingCommand& command,
                                                                        bool onDedodUri)
{
    if (!onDedodUri && mSurfacePrefix.empty())
        KV_ERR("Remote surface not specified");
    FillPaths(Prefix(onDedodUri) + name, name, command);
}

void cRemoteParameterLink::FillPaths(const std::string& source, const std::string& destination,
                                     sParameterLinkingCommand& command)
{
    RemoteParameterLinkPaths::CopyPath(source, command.mSourcePath,
                                       "Source Path name truncated due to a possible buffer overflow");
    RemoteParameterLinkPaths::CopyPath(destination, command.mDestinationPath,
                                       "Destination Path name truncated due to a possible buffer overflow");
}

void cRemoteParameterLink::Queue(sParameterLinkingCommand& command, UWORD parameter, bool bidirectional)
{
    // Only the two parameter numbers change here; paths and flags stay as the caller left them,
    // which lets QueueRange and QueueList reuse one command.
    command.mSourceMethod = parameter;
    command.mDestinationMethod = parameter;
    if (std::strcmp(command.mSourcePath, command.mDestinationPath) == 0)
    {
        KV_ERR("Link of %s to itself not queued", command.mSourcePath);
        return;
    }
    if (!mSystemBuilder)
    {
        KV_ERR("No system builder: link of %s not queued", command.mSourcePath);
        return;
    }
    mSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

void cRemoteParameterLink::QueueRange(sParameterLinkingCommand& command, UWORD first, UWORD last, bool bidirectional)
{
    // Both ends are included, and first above last queues nothing. The counter is wider than
    // UWORD, so a range ending at the highest UWORD value still terminates.
    for (unsigned parameter = first; parameter <= last; ++parameter)
        Queue(command, static_cast<UWORD>(parameter), bidirectional);
}

void cRemoteParameterLink::QueueList(sParameterLinkingCommand& command, std::initializer_list<UWORD> parameters,
                                     bool bidirectional)
{
    for (UWORD parameter : parameters)
        Queue(command, parameter, bidirectional);
}

void cRemoteParameterLink::LinkRange(const char* name, bool onDedodUri, UWORD first, UWORD last, UBYTE sync)
{
    sParameterLinkingCommand command;
    command.mSync = sync;
    CreateSourceAndDestForLinkParam(name, command, onDedodUri);
    QueueRange(command, first, last);
}

void cRemoteParameterLink::LinkList(const char* name, bool onDedodUri, std::initializer_list<UWORD> parameters,
                                    UBYTE sync)
{
    sParameterLinkingCommand command;
    command.mSync = sync;
    CreateSourceAndDestForLinkParam(name, command, onDedodUri);
    QueueList(command, parameters);
}

void cRemoteParameterLink::QueueRuns(sParameterLinkingCommand& command, std::initializer_list<sLinkRun> runs,
                                     UBYTE sync, bool bidirectional)
{
    for (const sLinkRun& run : runs)
    {
        // Whatever flag the caller had set is overwritten, and the command leaves with the flag of
        // the last run.
        command.mSync = run.mSync ? sync : 0;
        QueueRange(command, run.mFirst, run.mLast, bidirectional);
    }
}

void cRemoteParameterLink::LinkRuns(const std::string& name, bool onDedodUri, std::initializer_list<sLinkRun> runs,
                                    UBYTE sync)
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
    QueueRuns(command, runs, sync);
}
