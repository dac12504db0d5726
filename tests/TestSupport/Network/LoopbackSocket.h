#pragma once

// A TCP socket bound to a port of loopback that the system chose, never
// listening: its descriptor (-1 when none could be bound) and port. With
// reusable set, a listener that asks for address reuse may bind the port
// beside it; without, nothing else may.

#include <QtGlobal>

int BoundLoopbackSocket(bool reusable, quint16& port);
