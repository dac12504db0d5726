#pragma once

// Base of the channel blocks that are plain network objects, whose informing
// cannot be switched off: the processing-order and send-source selects, the
// inserts, the output socket polarity and the signal generator. It answers
// the scene methods (see cBlockSceneMethods); those a block does not take
// part in are left to the framework.

#include "DedodUri/Core/Channels/cBlockSceneMethods.h"
#include "KVNet/Core/cNetObject.h"

class cPlainBlockObject : public cNetObject, public cBlockSceneMethods
{
public:
    // sceneMethods: the eSceneMethods the block answers beyond 10, 11 and 14.
    cPlainBlockObject(const char* name, UWORD numberOfParameters, bool ticked, UBYTE sceneMethods);
    ~cPlainBlockObject() override = default;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    // HandleParameter, SetStatus, StatusLength and WriteStatus: see cBlockSceneMethods.
    // Informs every subscriber of one of the block's own values (nobody sent it).
    void InformByte(UWORD method, UBYTE value) { InformSubscribersUBYTE(method, value); }
    void InformWord(UWORD method, UWORD value) { InformSubscribersUWORD(method, value); }
    // Replies M_REPLY_OK with the status record, or with record when given.
    void ReplyStatus(const cKVNetMessage& request, const UBYTE* record = nullptr);
    // The first payload byte of a parameter message; false (traced) when it is missing.
    bool ReadParameterByte(const cKVNetMessage& message, UBYTE& value) const;

private:
    void ReplySceneStatus(const cKVNetMessage& request) final { ReplyStatus(request); }
    void ReplySceneFail(const cKVNetMessage& request) final { ReplyFail(request); }
};
