#pragma once

// A request to link (or unlink) one object's parameter to another's, by name.

#include "KVTypes.h"

#include <string>

// The unit's host name in front of an object path ("host/name"), or "" for a local name.
std::string HostPartOfPath(const char* path);

struct sParameterLinkingCommand;

// Called when an object of a command cannot be found; the command is then dropped.
using tObjectNotFoundHandler = void (*)(const sParameterLinkingCommand& command, const char* name, UWORD connectionId,
                                        UWORD handle);

struct sParameterLinkingCommand
{
    static constexpr int cPathSize = 128;

    UWORD mSourceMethod = 0;
    UWORD mDestinationMethod = 0;
    char mSourcePath[cPathSize] = {};
    char mDestinationPath[cPathSize] = {};
    UBYTE mDatagram = 0;
    UBYTE mSync = 0;
    UBYTE mRemove = 0;
    UBYTE mBidirectional = 0;
    tObjectNotFoundHandler mNotFoundHandler = nullptr;

    // Both methods as one word: destination in the high half, source in the low.
    void SetLinkWord(ULONG linkWord)
    {
        mSourceMethod = static_cast<UWORD>(linkWord & 0xFFFF);
        mDestinationMethod = static_cast<UWORD>(linkWord >> 16);
    }
    void SetSourcePath(const char* path);
    void SetDestinationPath(const char* path);
};

sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                                              UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync);
// Builds a command and queues it on the system builder.
void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceMethod, const char* destinationPath,
                              UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync);
