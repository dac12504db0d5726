/*
 * Builds the server-side worker around the accepted socket and passes it to the base class, which
 * gets the thread priority with it; nothing else is added here.
 */
#include "KVNet/QT/cServerConnectionThreadController.h"

#include "KVNet/QT/cServerConnectionThreadWorker.h"

cServerConnectionThreadController::cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor,
                                                                     int handshakeTimeoutMs)
    : cConnectionThreadControllerBase(QThread::NormalPriority, new cServerConnectionThreadWorker(
                                                                   connectionId, socketDescriptor, handshakeTimeoutMs))
{
}
