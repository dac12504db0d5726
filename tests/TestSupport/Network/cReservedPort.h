#pragma once

// A loopback port kept for a listener that another program opens later (a
// program the test starts, told the port): a socket bound to it that never
// listens holds it for the object's life, so that no other test's listener
// or outgoing connection is given the port meanwhile, as one merely found
// free and let go could be. The socket asks for address reuse, as a
// QTcpServer's listener does on Unix, which may then bind the port beside it
// and listen; a listener that does not ask for reuse cannot take it.

#include <QtGlobal>

class cReservedPort
{
public:
    cReservedPort();
    ~cReservedPort();
    cReservedPort(const cReservedPort&) = delete;
    cReservedPort& operator=(const cReservedPort&) = delete;

    // 0 when no socket could be bound.
    quint16 Port() const { return mPort; }

private:
    int mSocket = -1;
    quint16 mPort = 0;
};
