// A second process for the transport's tests: a full KVNet peer with its own
// router, pump thread, connection manager and server, or one side of
// discovery, or a bare client. It reports on standard output, one line per
// event, and takes commands on standard input.
//
//   serve <port> [bind address]      KVNet peer with the object "Peer Probe"; READY <port>
//        stdin: value <param> <value> | bye | quit
//   findme <find string> <unit name> <port>   discovery responder; READY <port>
//   find <find string> <port> <ms>   broadcasts the find; FOUND <name> <address>, or NOTFOUND
//   connect <address> <port> <ms>    opens a TCP connection, says HELLO; CLOSED or OPEN after <ms>

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "KVNet/QT/cConnectionBase.h"
#include "KVNet/QT/cFindMe.h"
#include "KVNet/QT/cKVNetTCPServer.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cUnitFinder.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace
{
void Say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    // Standard output is fully buffered when it is a pipe, so without the flush a parent process
    // waiting for READY would not see the line.
    std::fflush(stdout);
}

// Parameters relay to subscribers; 256 (param, value) changes a value as the object itself.
class cPeerProbe : public cNetObject
{
public:
    explicit cPeerProbe(const char* name)
        : cNetObject(name, 4, false, false)
    {
    }
    // Unregisters while this class is still whole; once the base destructor runs, a virtual call
    // would no longer reach the overrides here.
    ~cPeerProbe() override { Unregister(); }

    // Parameter messages are taken first, then method 256, and only what neither these nor the
    // filter below them catch goes on to the base class. A parameter above 3 or a payload under
    // two bytes is dropped without a line of output.
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
        {
            const UWORD parameter = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
            if (parameter < 4 && message.mLength >= 2)
            {
                mValues[parameter] = message.GetDataBufferUWORD(0);
                Say(QStringLiteral("PARAM %1 %2 FROM %3")
                        .arg(parameter)
                        .arg(mValues[parameter])
                        .arg(message.mConnectionId));
                // The value is stored before it is passed on, so a subscriber added afterwards
                // gets the same value from UpdateNewObject.
                InformOtherObjects(message);
            }
            return;
        }
        if (message.mMethod == 256 && message.mLength >= 4)
        {
            // The payload is two words, the parameter at byte 0 and the value at byte 2, hence the
            // check for four bytes.
            SetOwnValue(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2));
            return;
        }
        if (message.mMethod >= NON_PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            return;
        cNetObject::EntrypointMessage(message);
    }

    // Sends the current value to one subscriber, addressed by its own method number, while
    // sourceMethod says which value of this object is meant. PARAMETER_BASE + 2 sends mValues[2];
    // the mask keeps the array index within 0 to 3 for other numbers too.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mValues[(sourceMethod - PARAMETER_BASE) & 3]);
        SyscallSendMessage(mOutMessage);
    }

    // Reached by method 256 and by the value command on standard input. It builds a message that
    // names no connection and no destination, with this object as the source, because the change
    // starts here and was not received from a peer. A parameter above 3 is ignored.
    void SetOwnValue(UWORD parameter, UWORD value)
    {
        if (parameter >= 4)
            return;
        mValues[parameter] = value;
        cKVNetMessage message(2);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = static_cast<UWORD>(PARAMETER_BASE + parameter);
        message.SetDataBufferUWORD(0, value);
        InformOtherObjects(message);
    }

private:
    UWORD mValues[4] = {0, 0, 0, 0};
};

int Serve(QCoreApplication& application, const QStringList& args)
{
    const UWORD port = static_cast<UWORD>(args.value(0).toUInt());
    const QHostAddress bind(args.value(1, QStringLiteral("127.0.0.1")));
    // Instances are allowed before Instance is called, and the teardown goes the other way: delete
    // first, then disallow.
    cNetworkConnection::AllowInstanceOf(true);
    cNetworkConnection::InstallNetworkInitialiser();
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    cNetworkConnection* manager = cNetworkConnection::Instance();
    manager->InitialiseLostComms();
    // No context object is given, so Qt runs the lambda directly in the thread that emits the
    // signal. The line ends in 1 for an error and 0 otherwise.
    QObject::connect(manager, &cNetworkConnection::ConnectionDisconnected,
                     [](UWORD id, std::string host, bool error, QAbstractSocket::SocketError) {
                         Say(QStringLiteral("DISCONNECTED %1 %2").arg(id).arg(error ? 1 : 0));
                     });
    QObject::connect(manager, &cNetworkConnection::NumberOfConnectionsChanged,
                     [](UBYTE count) { Say(QStringLiteral("CONNECTIONS %1").arg(count)); });
    cSyscallThread pump;
    pump.StartSyscall();
    cPeerProbe* probe = nullptr;
    {
        // The pump is already running beside this thread, so the probe is created, changed and
        // deleted with this lock held.
        cSyscallPollLocker lock;
        probe = new cPeerProbe("Peer Probe");
    }
    auto* server = new cKVNetTCPServer(nullptr, port, bind);
    if (!server->isListening())
    {
        Say(QStringLiteral("FAILED listen"));
        return 2;
    }
    // Reports the port the server gives, not the argument, which is 0 when missing or not a
    // number.
    Say(QStringLiteral("READY %1").arg(server->serverPort()));

    QSocketNotifier input(0, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[1024];
        const ssize_t n = ::read(0, buffer, sizeof(buffer));
        // Zero means the other end closed the pipe, so the peer also ends when its parent does. A
        // closed pipe stays readable and the notifier would keep firing, so it is switched off
        // before quitting.
        if (n <= 0)
        {
            input.setEnabled(false);
            application.quit();
            return;
        }
        pending.append(buffer, static_cast<int>(n));
        int end = 0;
        // One read may bring several lines or part of one. After "value 1 5\nby" the first line is
        // carried out and "by" stays in pending until the rest arrives.
        while ((end = pending.indexOf('\n')) >= 0)
        {
            const QString line = QString::fromLatin1(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("quit"))
            {
                input.setEnabled(false);
                application.quit();
                return;
            }
            if (words.value(0) == QLatin1String("value") && words.size() == 3)
            {
                cSyscallPollLocker lock;
                // Base 0 lets the prefix decide: 0x10 is 16, 010 is octal 8, and text that is no
                // number gives 0.
                probe->SetOwnValue(static_cast<UWORD>(words[1].toUInt(nullptr, 0)),
                                   static_cast<UWORD>(words[2].toUInt(nullptr, 0)));
                Say(QStringLiteral("SET %1").arg(words[1]));
            }
            else if (words.value(0) == QLatin1String("bye"))
            {
                // Asks for every id from 1 to 70 to be disconnected without looking up which are
                // in use. Unlike quit, this leaves the process running and listening.
                for (UWORD id = 1; id <= 70; ++id)
                    manager->DisconnectConnectionID(id);
            }
        }
    });
    const int result = application.exec();
    // The server has no parent and is deleted by hand, first of all, so that no connection is
    // accepted during the teardown. The pump is stopped before the manager is deleted, and the
    // probe goes before UninitialiseSyscall because its destructor still unregisters it.
    delete server;
    pump.QuitSyscallAndWait();
    manager->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    {
        cSyscallPollLocker lock;
        delete probe;
    }
    UninitialiseSyscall();
    return result;
}

int FindMe(QCoreApplication& application, const QStringList& args)
{
    cFindMe findMe(args.value(0), args.value(1), static_cast<UWORD>(args.value(2).toUInt()),
                   QHostAddress(QHostAddress::AnyIPv4), nullptr);
    if (!findMe.IsBound())
        return 2;
    Say(QStringLiteral("READY %1").arg(findMe.GetPort()));
    QSocketNotifier input(0, QSocketNotifier::Read);
    // Whatever arrives on standard input ends the responder, the closing of the pipe included. The
    // bytes are not read, so the notifier would fire again if it were left enabled.
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        input.setEnabled(false);
        application.quit();
    });
    return application.exec();
}

int Find(QCoreApplication& application, const QStringList& args)
{
    cUnitFinder::sNetwork network;
    network.mPort = static_cast<UWORD>(args.value(1).toUInt());
    network.mPeriodMs = 200;
    cUnitFinder finder(args.value(0), network, nullptr);
    Say(QStringLiteral("SOCKETS %1").arg(finder.NumberOfSockets()));
    // The first of two events decides the result: a unit found gives exit code 0, the timer below
    // gives 1. The locals captured by reference outlive both, as the event loop runs inside this
    // function.
    QObject::connect(&finder, &cUnitFinder::UnitFound, [&](sUnit unit) {
        Say(QStringLiteral("FOUND %1 %2 %3").arg(unit.mUnitName, unit.mAddress.toString(), unit.mFindString));
        application.exit(0);
    });
    QTimer::singleShot(args.value(2).toInt(), [&] {
        Say(QStringLiteral("NOTFOUND"));
        application.exit(1);
    });
    return application.exec();
}

int Connect(QCoreApplication& application, const QStringList& args)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(args.value(0)), static_cast<quint16>(args.value(1).toUInt()));
    // Bounded for a loaded machine: a connection that is made returns at once.
    if (!socket.waitForConnected(30000))
    {
        Say(QStringLiteral("NOCONNECT"));
        return 1;
    }
    // The four bytes are wrapped by WriteUtilFrame into the eight that are sent.
    const UBYTE hello[4] = {0x01, 0x03, 0x00, 0x01};
    UBYTE frame[8];
    cConnectionBase::WriteUtilFrame(hello, 4, frame);
    socket.write(reinterpret_cast<const char*>(frame), 8);
    socket.flush();
    bool closed = false;
    // Declared after the socket and so destroyed before it, which cuts the connection to the
    // lambda. Otherwise the socket's destructor, closing an open connection, could emit
    // disconnected and write to closed after its lifetime.
    QObject listening;
    QObject::connect(&socket, &QTcpSocket::disconnected, &listening, [&] {
        closed = true;
        application.quit();
    });
    QTimer::singleShot(args.value(2).toInt(), &application, &QCoreApplication::quit);
    application.exec();
    // The state is checked as well because the peer may have closed before the lambda was
    // connected; closed then stays false although the socket is down. Both outcomes return 0, so
    // the caller has to read the line.
    Say(closed || socket.state() != QAbstractSocket::ConnectedState ? QStringLiteral("CLOSED")
                                                                    : QStringLiteral("OPEN"));
    return 0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // The program name and then the mode are taken off, so value(0) in each mode's function is its
    // own first argument. Without arguments the mode is empty and ends at the unknown mode message
    // with code 2.
    QStringList args = application.arguments().mid(1);
    const QString mode = args.value(0);
    args = args.mid(1);
    if (mode == QLatin1String("serve"))
        return Serve(application, args);
    if (mode == QLatin1String("findme"))
        return FindMe(application, args);
    if (mode == QLatin1String("find"))
        return Find(application, args);
    if (mode == QLatin1String("connect"))
        return Connect(application, args);
    std::fprintf(stderr, "unknown mode\n");
    return 2;
}
