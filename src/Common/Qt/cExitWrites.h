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

#include <QtGlobal>

#include <functional>
#include <string>

QT_BEGIN_NAMESPACE
class QSettings;
QT_END_NAMESPACE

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
// they were registered in); the number of writes run. The writes that store
// settings share one settings object (WriteSettings), so that the settings
// file is written once, after the last write, however many store theirs.
int WriteAll();

// Stores settings: on the thread running WriteAll, in the settings object
// its writes share; anywhere else, in a settings object of its own, written
// to the file when write returns.
void WriteSettings(const std::function<void(QSettings& settings)>& write);

// Work a user asked for that is still under way when the program is asked to
// quit (a library being stored): the quit lets it finish before anything is
// stopped. Registered while this object lives; underWay tells, on the GUI
// thread, what is still under way, or an empty text when nothing is.
class cUnfinishedWork
{
public:
    explicit cUnfinishedWork(std::function<std::string()> underWay);
    ~cUnfinishedWork();
    cUnfinishedWork(const cUnfinishedWork&) = delete;
    cUnfinishedWork& operator=(const cUnfinishedWork&) = delete;

    std::string UnderWay() const { return mUnderWay(); }

private:
    std::function<std::string()> mUnderWay;
};

// Waits until no registered work is under way and every message posted by
// then has been delivered (what that work sent has arrived), at most
// timeoutMs. False when the time ran out: each work still under way is
// traced as an error, given up. Called on the GUI thread, without the
// dispatch lock, while the message pump and the ticks still run.
bool FinishUnfinishedWork(int timeoutMs);
} // namespace ExitWrites
