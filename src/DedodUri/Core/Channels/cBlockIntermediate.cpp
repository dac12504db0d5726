/*
 * Relays a block's parameters between an audio object and its subscribers while keeping the last
 * value of each. A table lists the carried methods; an incoming value is checked for length,
 * cached and passed on, and a new subscriber is answered from the cache. Methods outside the table
 * go to cNetObject.
 */
#include "DedodUri/Core/Channels/cBlockIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cstring>

// The table is kept by pointer, not copied, so it must outlive the object. Each carried method has
// to lie within numberOfParameters, because the cache has one place for each parameter.
cBlockIntermediate::cBlockIntermediate(const char* name, UWORD numberOfParameters,
                                       const sBlockIntermediateParameter* parameters, int count,
                                       const char* audioObject, const char* partner)
    : cNetObject(name, numberOfParameters, false, false)
    , mParameters(parameters)
    , mCount(count)
    , mCache(numberOfParameters)
{
    for (int i = 0; i < mCount; ++i)
    {
        // A method below PARAMETER_BASE wraps to a large index and fails the same test as one that
        // is too high.
        const UWORD index = static_cast<UWORD>(mParameters[i].mMethod - PARAMETER_BASE);
        if (index < mCache.size())
            mCache[index].assign(static_cast<size_t>(CachedSize(mParameters[i])), 0);
        else
            KV_ERR("%s - carried parameter %d beyond its %d parameters", name, index, numberOfParameters);
    }
    // Each carried parameter is linked under the same method number at both ends. A null name
    // leaves out that set of links.
    if (audioObject)
        for (int i = 0; i < mCount; ++i)
            CreateAssignmentsUtility(audioObject, mParameters[i].mMethod, name, mParameters[i].mMethod, true, 0, 1);
    if (partner)
        for (int i = 0; i < mCount; ++i)
            CreateAssignmentsUtility(name, mParameters[i].mMethod, partner, mParameters[i].mMethod, false, 0, 0);
}

cBlockIntermediate::~cBlockIntermediate()
{
    // Unregisters while the cache still exists.
    Unregister();
}

int cBlockIntermediate::CachedSize(const sBlockIntermediateParameter& parameter)
{
    return parameter.mWire == eBlockWire::Record ? parameter.mRecordSize : BlockWireSize(parameter.mWire);
}

const sBlockIntermediateParameter* cBlockIntermediate::Find(UWORD method) const
{
    for (int i = 0; i < mCount; ++i)
        if (mParameters[i].mMethod == method)
            return &mParameters[i];
    return nullptr;
}

void cBlockIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const sBlockIntermediateParameter* parameter = Find(message.mMethod);
    if (!parameter)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    std::vector<UBYTE>& cached = mCache[message.mMethod - PARAMETER_BASE];
    // A value shorter than its form is neither kept nor relayed; a longer one
    // (a record's own form of a value) is kept by its leading bytes and relayed whole.
    if (!message.Covers(0, static_cast<int>(cached.size())))
    {
        KV_ERR("%s - parameter %d needs %d bytes, got %d: refused", GetName(), message.mMethod - PARAMETER_BASE,
               static_cast<int>(cached.size()), message.mLength);
        return;
    }
    if (!cached.empty())
        std::memcpy(cached.data(), message.Data(), cached.size());
    // Only the cached copy is normalised; subscribers receive the message as it came.
    if (parameter->mWire == eBlockWire::Bool)
        cached[0] = BoolToUBYTE(UBYTEToBool(cached[0]));
    InformOtherObjects(message);
}

// Answers with the cached bytes, which are zeros until a first value arrives. The lookup uses this
// object's own method number, while the reply carries the subscriber's.
void cBlockIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!Find(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const std::vector<UBYTE>& cached = mCache[sourceMethod - PARAMETER_BASE];
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(static_cast<UWORD>(cached.size()));
    if (!cached.empty())
        std::memcpy(mOutMessage.Data(), cached.data(), cached.size());
    SyscallSendMessage(mOutMessage);
}

const std::vector<UBYTE>& cBlockIntermediate::GetCached(UWORD method) const
{
    // Static, so the reference returned for an unknown method stays valid after the call.
    static const std::vector<UBYTE> cNone;
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    return index < mCache.size() ? mCache[index] : cNone;
}

// Changes the cache without informing anyone. Records are refused, since they have no single
// value.
void cBlockIntermediate::SetCachedValue(UWORD method, SLONG value)
{
    const sBlockIntermediateParameter* parameter = Find(method);
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    if (!parameter || parameter->mWire == eBlockWire::Record || index >= mCache.size() || mCache[index].empty())
    {
        KV_ERR("%s - parameter %d is not cached as a value: refused", GetName(), int(index));
        return;
    }
    std::vector<UBYTE>& cached = mCache[index];
    if (parameter->mWire == eBlockWire::Bool)
        value = value != 0 ? 1 : 0;
    if (cached.size() == 2)
    {
        // High byte first: 300 is stored as 1 and 44. A one-byte parameter would keep only the 44.
        cached[0] = static_cast<UBYTE>(value >> 8);
        cached[1] = static_cast<UBYTE>(value);
    }
    else if (cached.size() == 1)
    {
        cached[0] = static_cast<UBYTE>(value);
    }
}

// Values come back unsigned: -1 stored in two bytes reads as 65535. The result is also 0 for an
// unknown method or a cache entry of any other size.
SLONG cBlockIntermediate::GetCachedValue(UWORD method) const
{
    const std::vector<UBYTE>& cached = GetCached(method);
    if (cached.size() == 1)
        return cached[0];
    if (cached.size() == 2)
        return (cached[0] << 8) | cached[1];
    return 0;
}
