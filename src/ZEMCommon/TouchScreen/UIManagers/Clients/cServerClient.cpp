/*
 * Finds one server by its path and keeps its connection and handle, which then address each
 * command and identify the server's messages. The constructor starts the search, FoundObject
 * stores the answer and raises mFound, and sending and sender checks depend on that flag.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <cstring>

cServerClient::cServerClient(const char* name, int numberOfParameters, const std::string& serverPath, bool onTick)
    : cSeekObject(name, numberOfParameters, onTick, 0)
    , mServerPath(serverPath)
{
    if (mServerPath.empty())
        KV_ERR("%s: no server to seek", name);
    else
        SeekObject(mServerPath.c_str());
}

void cServerClient::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // The first good answer wins; later answers and those for other names are ignored.
    if (IsServerFound() || !name || mServerPath != name)
        return;
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
    {
        KV_ERR("%s: \"%s\" not found", GetName(), name);
        return;
    }
    mServerConnection = connectionId;
    mServerHandle = handle;
    // Stored after both ids with release order, so a thread that reads true through IsServerFound
    // also sees the ids.
    mFound.store(true, std::memory_order_release);
    // Called after the flag is up, so an override can already use SendToServer.
    ServerFound();
}

bool cServerClient::IsFromServer(const cKVNetMessage& message) const
{
    return IsServerFound() && message.mConnectionId == mServerConnection && message.mSource == mServerHandle;
}

bool cServerClient::SendToServer(UWORD method, const std::vector<UBYTE>& payload, const char* refusal)
{
    if (!IsServerFound())
    {
        KV_ERR("%s", refusal);
        return false;
    }
    cKVNetMessage message(UWORD(payload.size()));
    // An empty vector may give a null pointer, which memcpy must not receive even for zero bytes.
    if (!payload.empty())
        std::memcpy(message.Data(), payload.data(), payload.size());
    message.mConnectionId = mServerConnection;
    message.mDestination = mServerHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    return true;
}

void cServerClient::LinkServerParameters(UWORD count)
{
    if (mServerPath.empty())
        return;
    // Both ends are given by name, so the links need not wait for FoundObject.
    for (UWORD n = 0; n < count; ++n)
        ParameterLink::Make(
            {{ParameterLink::AtMethod(mServerPath, UWORD(PARAMETER_BASE + n)),
              ParameterLink::AtMethod(GetName(), UWORD(PARAMETER_BASE + n)), false, ParameterLink::cSync}},
            ParameterLink::cLink);
}
