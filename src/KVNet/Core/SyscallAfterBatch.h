#pragma once

// Work a delivery leaves for when the poll delivering it has delivered the
// batch it took from the router's queue (what had come by then): run once,
// on the polling thread, in the order given, between deliveries. A receiver
// of many messages a batch can so hand their effect on in one go rather
// than one at a time. False, and nothing kept, when the calling thread is
// not polling: the caller does its work now.

#include <functional>

bool SyscallAfterPolledBatch(std::function<void()> work);
// True on a thread delivering a batch it polled, between its deliveries.
bool SyscallPollingBatch();
