// Vantor's desktop program.
//
// Threads, and the only channels between them:
// - the GUI thread runs the Qt event loop, the launcher, the application
//   object's state machines and every widget and QML view;
// - the message-pump thread (cSyscallThread) delivers the router's queue and
//   is the only thread that runs network objects' handlers, ticks and tocks;
//   the discovery objects report from it, and the application turns each
//   report into a queued state request for the GUI thread;
// - the action-tick thread (cActionTickDriver) only posts ticks to the queue;
// - the connection and lost-comms threads of the network connection report
//   lost comms and disconnects, which the application records under its own
//   mutex and turns into queued state requests;
// - the event logger's thread files every trace it is given.
// Any other thread that touches network objects holds the dispatch lock
// (cSyscallPollLocker).

#include "ZEMEditor/ProgramStart.h"

int main(int argc, char* argv[])
{
    return VantorMain(argc, argv);
}
