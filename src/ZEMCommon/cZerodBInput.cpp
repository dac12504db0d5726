/*
 * Answers both incoming messages and new subscribers from one constant table, so no received value
 * is ever stored. A differing value is overwritten and passed on; a new subscriber is sent the
 * constant directly.
 */
#include "ZEMCommon/cZerodBInput.h"

// Null for a method outside 4096 to 4100; otherwise the pointer stays valid, as the table is
// static.
const cZerodBInput::sFixedValue* cZerodBInput::FixedValueOf(UWORD method)
{
    static const sFixedValue values[cNumberOfParameters] = {
        {4096, 2, 0x9400}, {4097, 1, 0}, {4098, 1, 1}, {4099, 2, 0x8000}, {4100, 2, 0},
    };
    for (const sFixedValue& value : values)
        if (value.mMethod == method)
            return &value;
    return nullptr;
}

cZerodBInput::cZerodBInput(const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
{
}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

void cZerodBInput::EntrypointMessage(cKVNetMessage& message)
{
    const sFixedValue* fixed = FixedValueOf(message.mMethod);
    if (!fixed)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, fixed->mSize, "Zero dB preamp value"))
        return;
    const UWORD value = fixed->mSize == 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    // For method 4099, 0x8000 ends here and nothing is sent, while 0x1234 goes out as 0x8000.
    if (value == fixed->mValue)
        return;
    cKVNetMessage copy(message);
    if (fixed->mSize == 2)
        copy.SetDataBufferUWORD(0, fixed->mValue);
    else
        copy.SetDataBufferUBYTE(0, static_cast<UBYTE>(fixed->mValue));
    InformOtherObjects(copy);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // The source method picks the value and its width; the destination method only addresses it.
    const sFixedValue* fixed = FixedValueOf(sourceMethod);
    if (!fixed)
        return;
    if (fixed->mSize == 2)
        SendUWORD(connectionId, handle, destinationMethod, fixed->mValue);
    else
        SendUBYTE(connectionId, handle, destinationMethod, static_cast<UBYTE>(fixed->mValue));
}
