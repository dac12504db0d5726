/*
 * Implements a network object whose traffic a test can read back. Incoming messages are recorded
 * first, then parameter changes are stored and relayed to subscribers, while other methods are
 * either dropped or left to the base class. SetOwnValue reaches the subscribers by the same relay
 * without an incoming message.
 */
#include "cProbeObject.h"

#include "KVNet/Core/cSyscall.h"

cProbeObject::cProbeObject(const char* name, UWORD numberOfParameters, bool scanned, bool tockScanned,
                           std::vector<std::string>* scanLog)
    : cNetObject(name, numberOfParameters, scanned, tockScanned)
    , mValues(numberOfParameters, 0)
    , mScanLog(scanLog)
{
}

cProbeObject::~cProbeObject()
{
    // Unregisters while the members still exist, because they are destroyed once this body ends.
    Unregister();
}

void cProbeObject::EntrypointMessage(cKVNetMessage& message)
{
    mReceived.push_back(message);
    if (message.mMethod >= PARAMETER_BASE)
    {
        const UWORD parameter = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
        // A parameter past the last value, or a payload shorter than one word, stays in the record
        // but is neither stored nor relayed. With 4 parameters, PARAMETER_BASE + 3 is the last one
        // stored.
        if (parameter < mValues.size() && message.mLength >= 2)
        {
            mValues[parameter] = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return;
    }
    if (message.mMethod >= NON_PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        return;
    cNetObject::EntrypointMessage(message);
}

void cProbeObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // A source method outside the object's parameters makes at() throw instead of sending a wrong
    // value.
    SendValue(connectionId, handle, destinationMethod, mValues.at(sourceMethod - PARAMETER_BASE));
}

void cProbeObject::ActionTick()
{
    if (mScanLog)
        mScanLog->push_back(std::string("tick ") + GetName());
}

void cProbeObject::ActionTock()
{
    if (mScanLog)
        mScanLog->push_back(std::string("tock ") + GetName());
}

void cProbeObject::SetOwnValue(UWORD parameter, UWORD value)
{
    // Stored before the subscribers are informed, so that a value asked for in response is already
    // the new one. An unknown parameter throws here, before anything is sent.
    mValues.at(parameter) = value;
    cKVNetMessage message(2);
    message.mConnectionId = KVNet::cNoConnection;
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = static_cast<UWORD>(PARAMETER_BASE + parameter);
    message.SetDataBufferUWORD(0, value);
    InformOtherObjects(message);
}

void cProbeObject::SendValue(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    SendUWORD(connectionId, handle, method, value);
}

std::vector<cKVNetMessage> cProbeObject::ReceivedWith(UWORD method) const
{
    std::vector<cKVNetMessage> result;
    for (const cKVNetMessage& message : mReceived)
        if (message.mMethod == method)
            result.push_back(message);
    return result;
}
