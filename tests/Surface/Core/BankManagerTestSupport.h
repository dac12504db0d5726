#pragma once

// The bank fixture with what a bank switcher manager stands on: an engine
// view, a login, offline strip boards and its store in a temporary folder.

#include "BankTestSupport.h"
#include "ChannelStripFakes.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

class cBankManagerFixture : public cBankFixture
{
protected:
    // boards offline strip boards of four strips each: a display each and
    // the LEDs of all their strips.
    void MakeStripBoards(int boards)
    {
        for (int board = 0; board < boards; ++board)
            mDisplays.push_back(std::make_unique<cOfflineStripDisplayDriver>());
        for (auto& display : mDisplays)
            mDisplayPointers.push_back(display.get());
        mLEDs = std::make_unique<cOfflineStripLEDDriver>(UBYTE(4 * boards), false);
    }
    // A manager of banks on the boards, its store "Surface.sram" of
    // storeBytes in the folder, as after a start of the program.
    cBankSwitcherManager& MakeManager(
        const cBankSwitcherManager::sBankLayout (&banks)[cBankSwitcherManager::cNumberOfBanks], ULONG storeBytes)
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface.sram"), storeBytes, false, true);
        mManager = std::make_unique<cBankSwitcherManager>(&mEngine, mLEDs.get(), mDisplayPointers.data(),
                                                          int(mDisplayPointers.size()), banks, nullptr, nullptr,
                                                          *mStorage, &mPermissions);
        return *mManager;
    }
    // The manager and its store gone, what they queued delivered.
    void DropManager()
    {
        mManager.reset();
        mStorage.reset();
        Pump();
    }

    QTemporaryDir mDir;
    ChannelStripFakes::cFakeEngineView mEngine;
    cFakeSurfacePermissions mPermissions;
    std::vector<std::unique_ptr<cOfflineStripDisplayDriver>> mDisplays;
    std::vector<iStripDisplayDriver*> mDisplayPointers;
    std::unique_ptr<cOfflineStripLEDDriver> mLEDs;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cBankSwitcherManager> mManager;
};
