// The loopback ports the network tests hold: one where nothing may listen,
// and one kept for a program's listener that the test starts later.

#include "TestSupport/Network/cClosedPort.h"
#include "TestSupport/Network/cReservedPort.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace
{
// Whether a socket that does not ask for address reuse may bind the port.
bool PlainBindTakes(quint16 port)
{
    QTcpSocket probe;
    return probe.bind(QHostAddress(QHostAddress::LocalHost), port, QAbstractSocket::DontShareAddress);
}
} // namespace

TEST(LoopbackPorts, AReservedPortTakesAListenerThatAsksForReuse_AndNoOtherWhileHeld)
{
    const cReservedPort reserved;
    ASSERT_NE(0, reserved.Port());
    EXPECT_FALSE(PlainBindTakes(reserved.Port()));
    {
        // What a program told the port does: a QTcpServer listens on it,
        // and a client reaches it there.
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress(QHostAddress::LocalHost), reserved.Port()))
            << listener.errorString().toStdString();
        QTcpSocket client;
        client.connectToHost(QHostAddress(QHostAddress::LocalHost), reserved.Port());
        EXPECT_TRUE(client.waitForConnected(10000)) << client.errorString().toStdString();
        EXPECT_TRUE(listener.waitForNewConnection(10000));
    }
    // The listener gone, the port is still held.
    EXPECT_FALSE(PlainBindTakes(reserved.Port()));
}

TEST(LoopbackPorts, AClosedPortRefusesConnectionsAndTakesNoListener)
{
    const cClosedPort closed;
    ASSERT_NE(0, closed.Port());
    QTcpServer listener;
    EXPECT_FALSE(listener.listen(QHostAddress(QHostAddress::LocalHost), closed.Port()));
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), closed.Port());
    EXPECT_FALSE(client.waitForConnected(10000));
    EXPECT_EQ(QAbstractSocket::ConnectionRefusedError, client.error());
}
