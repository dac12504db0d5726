#include "TouchScreen/Core/NetObjects/cShowRecallActivationClient.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ShowRecallActivationProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include <string>
#include <vector>

cShowRecallActivationClient::cShowRecallActivationClient(QObject* parent)
    : QObject(parent)
    , cNetObject(cObjectName, cNumberOfParameters, false, false)
{
}

cShowRecallActivationClient::~cShowRecallActivationClient()
{
    Unregister();
}

void cShowRecallActivationClient::CreateAssignments(const char* prefix)
{
    using namespace ShowRecallActivationProtocol;
    const std::string enginePrefix = prefix ? prefix : "";
    TouchScreenNetObjectLinks::Link(enginePrefix, cName, P_SHOW_RECALL_COMPLETE, GetName(), P_COMPLETE, true, false);
    TouchScreenNetObjectLinks::Link(enginePrefix, cName, P_SHOW_RECALL_PENDING, GetName(), P_PENDING, true, true);
}

void cShowRecallActivationClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_PENDING:
        if (!RequirePayload(message, 1, "Show recall pending"))
            return;
        if (UBYTEToBool(message.GetDataBufferUBYTE(0)))
            ShowRecallActivationPending();
        break;
    case P_COMPLETE:
        if (!RequirePayload(message, 1, "Show recall complete"))
            return;
        if (UBYTEToBool(message.GetDataBufferUBYTE(0)) && mRecallActive.exchange(false))
            emit ShowRecallComplete();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cShowRecallActivationClient::ShowRecallActivationPending()
{
    if (mPending.exchange(true))
        return;
    mRecallActive = true;
    emit ShowRecallPending();
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    if (!mPending.exchange(false))
        return;
    cSyscallPollLocker lock;
    InformSubscribersBytes(P_PENDING, {});
}
