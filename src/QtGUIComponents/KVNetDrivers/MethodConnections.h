#pragma once

// Connections for objects made by the thousand (drivers, back ends, the
// routing screen's send rows), made by meta-method rather than by member
// pointer and the sender's highest signal first. Qt keeps a functor object
// beside each connection made by member pointer and none beside one made
// by method. A sender's table of connected signals is as long as its
// highest connected signal, and a table outgrown by a later connection is
// kept until the sender next emits: connected highest first, a sender that
// never emits (a back end no screen has linked yet) holds one table, not
// two. Either way the connections are the same automatic connections.

#include <QMetaMethod>
#include <QObject>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace MethodConnections
{
// A signal of the sender and the signal or slot of the receiver it reaches.
using tPair = std::pair<QMetaMethod, QMetaMethod>;

// Connects each pair's signal of sender to its method of receiver.
template<std::size_t tCount>
void Connect(const QObject* sender, const std::array<tPair, tCount>& pairs, const QObject* receiver)
{
    std::array<const tPair*, tCount> order{};
    for (std::size_t i = 0; i < tCount; ++i)
        order[i] = &pairs[i];
    // A signal's method index grows with its signal index, base classes' first.
    std::stable_sort(order.begin(), order.end(), [](const tPair* left, const tPair* right) {
        return left->first.methodIndex() > right->first.methodIndex();
    });
    for (const tPair* pair : order)
        QObject::connect(sender, pair->first, receiver, pair->second);
}
} // namespace MethodConnections
