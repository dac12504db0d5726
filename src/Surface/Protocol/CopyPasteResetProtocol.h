#pragma once

// Copy, paste and reset's wire contract: the names of the surface objects
// that take part and the methods by which the surface's keys and the touch
// screen ask for a task and learn of its end. A request is [target, channel
// strip type, channel number]; a task's end is [task, target, channel strip
// type, channel number]; a refusal is one byte (1 copy, 3 paste, 5 reset
// refused). The tasks count from 1: copy, paste, reset.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

namespace CopyPasteResetProtocol
{
// The objects' class constants point at these (inline: one object wherever
// the header is included).
// Runs the tasks.
inline constexpr char cManagerName[] = "Copy Paste Reset Manager";
// Turns the Copy, Paste and Reset keys with a strip's keys into requests.
inline constexpr char cSwitchInterpreterName[] = "Copy Paste Reset Switch Interpreter";
// Holds a channel's mix assignments as one status.
inline constexpr char cMixAssignmentsManagerName[] = "Mix Assignments Copy Paste Reset Manager";

// "Copy Paste Reset Manager"'s parameters.
namespace Manager
{
enum eParameter : UWORD
{
    P_COPY = 0,     // request
    P_PASTE = 1,    // request
    P_RESET = 2,    // request
    P_COMPLETE = 3, // informed: a task's end
    P_REFUSED = 4,  // informed: a refusal
    cNumberOfParameters = 11,
};
}

// "Copy Paste Reset Switch Interpreter"'s parameters.
namespace SwitchInterpreter
{
enum eParameter : UWORD
{
    P_FIRST_REQUEST = 0, // copy, paste, reset: sent on to the manager's requests
    P_COPY_KEY = 3,
    P_PASTE_KEY = 4,
    P_RESET_KEY = 5,
    P_SELECT_KEY = 21,
    P_MIX_KEY = 22,
    P_SELECTED_CHANNEL = 23,
    P_PENDING_TASK = 24, // informed: the task pending, 0 when none
    P_TARGET_REQUEST = 26,
    cNumberOfParameters = 27,
};
}

template<typename tParameter>
constexpr UWORD Method(tParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

// The manager's request method of a task (1 copy, 2 paste, 3 reset).
constexpr UWORD RequestMethod(int task)
{
    return UWORD(Method(Manager::P_COPY) + task - 1);
}

// A copy, paste or reset request.
struct sRequest
{
    static constexpr int cLength = 3;

    UBYTE mTarget = 0;
    UBYTE mChannelType = 0;
    UBYTE mChannelNumber = 0;

    void Write(cKVNetWriter& writer) const
    {
        writer.Byte(mTarget);
        writer.Byte(mChannelType);
        writer.Byte(mChannelNumber);
    }
    void Read(cKVNetReader& reader)
    {
        mTarget = reader.Byte();
        mChannelType = reader.Byte();
        mChannelNumber = reader.Byte();
    }
};

// A task's end: the task, then the request it ran.
struct sComplete
{
    static constexpr int cLength = 1 + sRequest::cLength;

    UBYTE mTask = 0;
    sRequest mRequest;

    void Write(cKVNetWriter& writer) const
    {
        writer.Byte(mTask);
        mRequest.Write(writer);
    }
    void Read(cKVNetReader& reader)
    {
        mTask = reader.Byte();
        mRequest.Read(reader);
    }
};
}
