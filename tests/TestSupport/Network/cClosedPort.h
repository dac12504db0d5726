#pragma once

// A port on loopback where nothing listens, held for the object's life by a
// socket bound to it that never listens: a connect to it is refused, and no
// other program's listener can take the port up meanwhile. A port merely
// found free and let go can be taken by a test running beside this one,
// whose server then answers in place of the refusal.

#include <QtGlobal>

class cClosedPort
{
public:
    cClosedPort();
    ~cClosedPort();
    cClosedPort(const cClosedPort&) = delete;
    cClosedPort& operator=(const cClosedPort&) = delete;

    // 0 when no socket could be bound.
    quint16 Port() const { return mPort; }

private:
    int mSocket = -1;
    quint16 mPort = 0;
};
