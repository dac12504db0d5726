#pragma once

// The controller of a connection a peer opened to our server (thread priority Normal).

#include "KVNet/QT/cConnectionThreadControllerBase.h"

class cServerConnectionThreadController : public cConnectionThreadControllerBase
{
    Q_OBJECT
public:
    cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor, int handshakeTimeoutMs);
};
