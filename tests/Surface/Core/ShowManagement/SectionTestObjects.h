/*
 * Plays the far end of a section's requests, steered by public members. EntrypointMessage sorts
 * what arrives: requests are counted, kept in mLast and answered, messages worth checking are
 * copied to mReceived, and the rest goes to cNetObject. Because AnswerWith replies to mLast, a
 * test can keep the object silent and answer later by itself.
 */
#pragma once

// A live network object for the show-section tests: it answers get status
// with its status (or refuses it, or stays silent), answers the IP-controller
// host-name requests with its names, and records every set status, command
// and parameter message it is sent.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/ShowManagement/cStatusArchiverRestorers.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace SectionTesting
{
using tBytes = std::vector<UBYTE>;

// The payload is a copy, so it can be examined after the message itself is gone.
struct sReceived
{
    UWORD mMethod;
    tBytes mPayload;
};

class cSectionLiveObject : public cNetObject
{
public:
    enum class eAnswer : UBYTE
    {
        eStatus,
        eRefuse,
        eSilent,
    };

    explicit cSectionLiveObject(const char* name, UWORD parameters = 0)
        : cNetObject(name, parameters, false, false)
    {
    }
    ~cSectionLiveObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            ++mGetRequests;
            // Kept in all three answer modes, so a test can still reply to a request that was
            // ignored, or see who sent it.
            mLast = message;
            if (mAnswer == eAnswer::eStatus)
                AnswerWith(mStatus);
            else if (mAnswer == eAnswer::eRefuse)
                ReplyFail(message);
            return;
        }
        if (message.mMethod == cIPCtlrArchiverRestorer::cGetHostNameMethod)
        {
            ++mNameRequests;
            mLast = message;
            // Makes one index into mHostNames from two payload bytes: 1 and 2 give
            // cManagersPerKind + 2. The result cannot be negative, so the default mSilentName of
            // -1 silences nothing.
            const int name = message.GetDataBufferUBYTE(0) * cIPCtlrArchiverRestorer::cManagersPerKind +
                             message.GetDataBufferUBYTE(1);
            if (name == mSilentName)
                return;
            // QList::value gives an empty array for an index outside the list, so an unset name is
            // answered as an empty string and not with a failure.
            const QByteArray text = mHostNames.value(name);
            // The extra byte is the closing zero that QByteArray keeps behind its data: "AB" is
            // sent as 3 bytes, an empty name as 1.
            AnswerWith(tBytes(text.constData(), text.constData() + text.size() + 1));
            return;
        }
        // With the default of 0 parameters this range is empty and no message counts as a
        // parameter.
        const bool parameter =
            message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + GetNumberOfParameters();
        if (parameter || message.mMethod >= 256 || message.mMethod == M_ALL_SET_CURRENT_STORE ||
            message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
        {
            mReceived.push_back({message.mMethod, tBytes(message.Data(), message.Data() + message.mLength)});
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    // Replies to the last request with payload.
    void AnswerWith(const tBytes& payload)
    {
        // Needs a request in mLast, since the reply is addressed from it. A test that answers by
        // hand must let one arrive first.
        PrepareReply(mLast, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            mOutMessage.SetDataBufferUBYTE(static_cast<int>(i), payload[i]);
        SyscallSendMessage(mOutMessage);
    }
    // The payloads of the set status requests received.
    std::vector<tBytes> SetStatuses() const
    {
        std::vector<tBytes> statuses;
        for (const sReceived& received : mReceived)
            if (received.mMethod == M_ALL_SET_CURRENT_STORE)
                statuses.push_back(received.mPayload);
        return statuses;
    }

    eAnswer mAnswer = eAnswer::eStatus;
    tBytes mStatus;
    int mGetRequests = 0;
    QList<QByteArray> mHostNames;
    int mSilentName = -1;
    int mNameRequests = 0;
    cKVNetMessage mLast;
    std::vector<sReceived> mReceived;
};
} // namespace SectionTesting
