#pragma once

// How the dynamics graphs' meter objects limit their repaints: the unit's
// metering sends a graph's four band meters together, so a repaint is asked
// for on every fourth meter message, and only when a value changed since the
// last request. Message-pump thread only.

class cDynamicsMeterDecimator
{
public:
    static constexpr int cMessagesPerRepaint = 4;

    // One meter message that changed a value or not; true when a repaint is due.
    bool Note(bool changed)
    {
        mChanged = mChanged || changed;
        if (++mCount < cMessagesPerRepaint)
            return false;
        mCount = 0;
        const bool due = mChanged;
        mChanged = false;
        return due;
    }

private:
    int mCount = 0;
    bool mChanged = false;
};
