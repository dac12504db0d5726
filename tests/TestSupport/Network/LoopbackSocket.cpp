/*
 * Binds a TCP socket to loopback with port 0, so that the system picks a free one, and leaves the
 * descriptor for the caller to close.
 */
#include "TestSupport/Network/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int BoundLoopbackSocket(bool reusable, quint16& port)
{
    port = 0;
    const int bound = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (bound < 0)
        return -1;
    const int reuse = reusable ? 1 : 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The order matters: the reuse option has to be set before bind, and getsockname can read the
    // chosen port only after it.
    if (::setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        ::bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(bound);
        return -1;
    }
    port = ntohs(address.sin_port);
    return bound;
}
