#pragma once

// An animation clock that moves only when the test steps it, so that a test
// of an animation or a flick sees the same frames however loaded the machine.
// Installed by the test; it puts the clock back when it goes.

#include <QAnimationDriver>
#include <QCoreApplication>

class cSteppedAnimationDriver : public QAnimationDriver
{
public:
    ~cSteppedAnimationDriver() override { uninstall(); }
    void advance() override { advanceAnimation(); }
    qint64 elapsed() const override { return mElapsed; }
    void Step(qint64 ms)
    {
        mElapsed += ms;
        advance();
    }
    // One step of the clock, with the events before and after it: animations
    // started since the last step join the timer first.
    void Advance(qint64 ms)
    {
        QCoreApplication::processEvents();
        Step(0);
        QCoreApplication::processEvents();
        Step(ms);
        QCoreApplication::processEvents();
    }

protected:
    void start() override
    {
        mElapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 mElapsed = 0;
};
