#pragma once

#include "KVNet/Core/KVTypes.h"

// What the polarity asks of the channel mapper: patch a socket again.
class iOutputPolarityPatching
{
public:
    virtual ~iOutputPolarityPatching() = default;
    virtual void NewLocalOutputPolarity(UBYTE socket) = 0;
    virtual void NewDravex1Polarity(UBYTE socket) = 0;
    virtual void NewDravex2Polarity(UBYTE socket) = 0;
};
