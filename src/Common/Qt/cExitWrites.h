#pragma once

// What the program writes when it ends, in one place: each owner of a file or
// setting that is stored at the end of a run registers its write here for as
// long as it lives, and the program writes them all at once, in a fixed
// order, as soon as the user asks it to quit, before anything is torn down.
// An owner still writes in its destructor as well (a test run, a restart);
// writing twice stores the same thing.
//
// Owners may register and go from any thread; WriteAll runs each write on
// the calling thread (the GUI thread) while no owner can go.

#include <functional>

namespace ExitWrites
{
// The order of the writes: the touch screen's state, the on-screen surface's
// bank, the units' battery-backed stores, the main window's geometry, then
// the event log, so that what the writes before it traced is filed too.
enum class eOrder
{
    eTouchScreenState,
    eSelectedBank,
    eStores,
    eWindowGeometry,
    eEventLog,
};

// One registered write: registered while this object lives.
class cExitWrite
{
public:
    cExitWrite(eOrder order, std::function<void()> write);
    ~cExitWrite();
    cExitWrite(const cExitWrite&) = delete;
    cExitWrite& operator=(const cExitWrite&) = delete;

    eOrder Order() const { return mOrder; }
    void Write() const { mWrite(); }

private:
    eOrder mOrder;
    std::function<void()> mWrite;
};

// Runs every registered write in the order above (among equals, the order
// they were registered in); the number of writes run.
int WriteAll();
} // namespace ExitWrites
