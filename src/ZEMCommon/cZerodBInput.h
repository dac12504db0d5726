#pragma once

// "Zero dB Mic-Pre": stands in the patch for a source without a preamp, so
// that preamp controls linked to it show fixed values. A message carrying
// another value reaches the other subscribers with the fixed one instead.

#include "KVNet/Core/cNetObject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 5;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    struct sFixedValue
    {
        UWORD mMethod;
        int mSize;
        UWORD mValue;
    };
    static const sFixedValue* FixedValueOf(UWORD method);
};
