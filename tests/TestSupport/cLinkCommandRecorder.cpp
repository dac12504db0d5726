/*
 * Chains itself in as the system builder's link command observer and keeps a copy of each command
 * it is told of. The constructor remembers the observer it displaces, every command is passed on
 * to that one, and the destructor puts it back. The kept commands are turned into text only when
 * asked for, either as queued or as seen from one object.
 */
#include "cLinkCommandRecorder.h"

#include "KVNet/Core/cSyscall.h"

#include <algorithm>
#include <cstdio>

cLinkCommandRecorder::cLinkCommandRecorder()
    : mBuilder(gSystemBuilder)
    , mPrevious(gSystemBuilder ? gSystemBuilder->GetLinkCommandObserver() : nullptr)
{
    // mPrevious is read before this call; read after it, it would be this recorder, and forwarding
    // would never end.
    if (mBuilder)
        mBuilder->SetLinkCommandObserver(this);
}

cLinkCommandRecorder::~cLinkCommandRecorder()
{
    // The pointers are compared before mBuilder is used, since the global builder may have been
    // replaced meanwhile. An observer installed after this one is left in place.
    if (mBuilder && mBuilder == gSystemBuilder && mBuilder->GetLinkCommandObserver() == this)
        mBuilder->SetLinkCommandObserver(mPrevious);
}

void cLinkCommandRecorder::LinkCommandQueued(const sParameterLinkingCommand& command)
{
    mCommands.push_back(command);
    if (mPrevious)
        mPrevious->LinkCommandQueued(command);
}

std::string cLinkCommandRecorder::Line(const sParameterLinkingCommand& command)
{
    char methods[64];
    std::snprintf(methods, sizeof(methods), " 0x%X -> ", command.mSourceMethod);
    char tail[96];
    std::snprintf(tail, sizeof(tail), " 0x%X sync %d remove %d bidirectional %d", command.mDestinationMethod,
                  command.mSync, command.mRemove, command.mBidirectional);
    return command.mSourcePath + std::string(methods) + command.mDestinationPath + tail;
}

std::vector<std::string> cLinkCommandRecorder::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(mCommands.size());
    for (const sParameterLinkingCommand& command : mCommands)
        lines.push_back(Line(command));
    return lines;
}

// A command from A 4160 to B 4096, bidirectional 0 and sync 0, reads "4160 -> B 4096 nosync" for A
// and "4096 <- A 4160 nosync" for B. One with the remote at both ends is listed once, from its
// source side.
std::vector<std::string> cLinkCommandRecorder::LinksOf(const std::string& remote) const
{
    std::vector<std::string> lines;
    for (const sParameterLinkingCommand& command : mCommands)
    {
        const bool fromRemote = remote == command.mSourcePath;
        if (!fromRemote && remote != command.mDestinationPath)
            continue;
        const UWORD own = fromRemote ? command.mSourceMethod : command.mDestinationMethod;
        const UWORD other = fromRemote ? command.mDestinationMethod : command.mSourceMethod;
        const char* way = command.mBidirectional ? " <-> " : fromRemote ? " -> " : " <- ";
        lines.push_back(std::to_string(own) + way + (fromRemote ? command.mDestinationPath : command.mSourcePath) +
                        " " + std::to_string(other) + (command.mSync == 0 ? " nosync" : "") +
                        (command.mRemove != 0 ? " remove" : ""));
    }
    // The order is that of text, not of numbers: "10 ..." comes before "9 ...".
    std::sort(lines.begin(), lines.end());
    return lines;
}
