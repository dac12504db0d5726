/*
 * Posts a probe's questions to the asked object, pumping before returning, so LastReply can be
 * read straight after.
 */
#include "cAskFixture.h"

#include "KVNet/Core/cKVNetMessage.h"

void cAskFixture::Ask(UWORD method, const std::vector<UBYTE>& payload, UWORD connection, const cProbeObject* from)
{
    // mAsker must exist by now unless from is given.
    from = from ? from : mAsker.get();
    Post(Asked().GetHandle(), method, payload.data(), static_cast<int>(payload.size()), from->GetHandle(), connection);
    Pump();
}

void cAskFixture::AskText(UWORD method, const std::string& payload, UWORD connection)
{
    Ask(method, std::vector<UBYTE>(payload.begin(), payload.end()), connection);
}

std::string cAskFixture::LastReply() const
{
    const auto replies = mAsker->ReceivedWith(M_REPLY_OK);
    if (replies.empty())
        return "<none>";
    const cKVNetMessage& reply = replies.back();
    // Built by length, so null bytes in the payload are kept.
    return std::string(reinterpret_cast<const char*>(reply.Data()), reply.mLength);
}
