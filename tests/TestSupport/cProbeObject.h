#pragma once

// A network object for tests: records every message it is given, keeps one
// value per parameter (answering sync requests with it), relays parameter
// changes to its subscribers, and logs its ticks and tocks.

#include "KVNet/Core/cNetObject.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class cProbeObject : public cNetObject
{
public:
    cProbeObject(const char* name, UWORD numberOfParameters = 4, bool scanned = false, bool tockScanned = false,
                 std::vector<std::string>* scanLog = nullptr);
    ~cProbeObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;
    void ActionTock() override;

    // Changes a parameter as if from its own driver: every subscriber hears it.
    void SetOwnValue(UWORD parameter, UWORD value);
    // Sends a parameter message to another object.
    void SendValue(UWORD connectionId, UWORD handle, UWORD method, UWORD value);

    UWORD Value(UWORD parameter) const { return mValues.at(parameter); }
    const std::vector<cKVNetMessage>& Received() const { return mReceived; }
    // Received messages with the given method.
    std::vector<cKVNetMessage> ReceivedWith(UWORD method) const;
    void ClearReceived() { mReceived.clear(); }

    using cNetObject::mOutMessage;

private:
    std::vector<cKVNetMessage> mReceived;
    std::vector<UWORD> mValues;
    std::vector<std::string>* mScanLog;
};

// A stand-in for a server holding none of its records yet: a link to one of
// its record parameters gets nothing at once (the probe's word would be no
// record of the server's); its other parameters answer with their word.
class cRecordServerStandIn : public cProbeObject
{
public:
    cRecordServerStandIn(const char* name, UWORD parameters, std::function<bool(UWORD)> isRecord)
        : cProbeObject(name, parameters)
        , mIsRecord(std::move(isRecord))
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (!mIsRecord(sourceMethod))
            cProbeObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }

private:
    std::function<bool(UWORD)> mIsRecord;
};
