#pragma once

// Connections for objects made by the thousand (drivers, back ends, text
// displays, sockets, the routing screen's send rows), made by meta-method
// rather than by member pointer and the sender's highest signal first. Qt
// keeps a functor object beside each connection made by member pointer and
// none beside one made by method. A sender's table of connected signals is
// as long as its highest connected signal, and a table outgrown by a later
// connection is kept until the sender next emits: connected highest first,
// a sender that never emits (a back end no screen has linked yet) holds one
// table, not two. Either way the connections are the same connections, of
// the type each link gives (automatic unless it says otherwise).

#include <QMetaMethod>
#include <QObject>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstddef>

namespace MethodConnections
{
// A signal of the sender, the signal or slot of the receiver it reaches, and
// how it is reached.
struct sLink
{
    QMetaMethod mSignal;
    QMetaMethod mMethod;
    Qt::ConnectionType mType = Qt::AutoConnection;
};

// Connects each of the count links' signal of sender to its method of receiver.
inline void Connect(const QObject* sender, const sLink* links, std::size_t count, const QObject* receiver)
{
    QVarLengthArray<const sLink*, 16> order;
    for (std::size_t i = 0; i < count; ++i)
        order.append(&links[i]);
    // A signal's method index grows with its signal index, base classes' first.
    std::stable_sort(order.begin(), order.end(), [](const sLink* left, const sLink* right) {
        return left->mSignal.methodIndex() > right->mSignal.methodIndex();
    });
    for (const sLink* link : order)
        QObject::connect(sender, link->mSignal, receiver, link->mMethod, link->mType);
}

template<std::size_t tCount>
void Connect(const QObject* sender, const std::array<sLink, tCount>& links, const QObject* receiver)
{
    Connect(sender, links.data(), tCount, receiver);
}
} // namespace MethodConnections
