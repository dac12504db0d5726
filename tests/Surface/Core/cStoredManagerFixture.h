#pragma once

// A fixture for a surface manager that keeps its state in battery-backed
// storage ("Surface.sram"): every message the sender sends starts with what
// the watcher and the sender had before forgotten.

#include "TestSupport/cStoredObjectFixture.h"

#include <vector>

template<typename tManager, typename tWatcher>
class cStoredManagerFixture : public cStoredObjectFixture<tManager, tWatcher>
{
protected:
    cStoredManagerFixture()
        : cStoredObjectFixture<tManager, tWatcher>("Surface.sram", 0x1000)
    {
    }

    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        this->mWatcher->ClearReceived();
        this->mSender->ClearReceived();
        cStoredObjectFixture<tManager, tWatcher>::Send(method, payload);
    }
};
