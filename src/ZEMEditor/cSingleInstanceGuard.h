#pragma once

// Makes sure that only one copy of the program runs on the desktop: a
// one-byte shared-memory segment under a fixed key marks a running copy. A
// segment left behind by a crashed copy is taken over, not obeyed.

#include <QSharedMemory>
#include <QString>

class cSingleInstanceGuard
{
public:
    static constexpr const char* cProgramKey = "QirvoVantorRunning";

    explicit cSingleInstanceGuard(const QString& key = QLatin1String(cProgramKey));
    ~cSingleInstanceGuard();
    cSingleInstanceGuard(const cSingleInstanceGuard&) = delete;
    cSingleInstanceGuard& operator=(const cSingleInstanceGuard&) = delete;

    // True when another copy holds the key; otherwise this copy now holds it.
    bool IsAnotherInstanceRunning();
    // Lets go of the segment.
    void Release();

private:
    QSharedMemory mSegment;
    bool mOwner = false;
};
