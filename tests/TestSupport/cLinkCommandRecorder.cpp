#include "cLinkCommandRecorder.h"

#include "KVNet/Core/cSyscall.h"

#include <cstdio>

cLinkCommandRecorder::cLinkCommandRecorder()
    : mBuilder(gSystemBuilder)
    , mPrevious(gSystemBuilder ? gSystemBuilder->GetLinkCommandObserver() : nullptr)
{
    if (mBuilder)
        mBuilder->SetLinkCommandObserver(this);
}

cLinkCommandRecorder::~cLinkCommandRecorder()
{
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
