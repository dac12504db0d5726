#pragma once

// The surface's own bank switcher manager on a fresh store, for pages that
// follow its PAFL bus and selection: banks without strips, each under its
// own name, and past its initial enquiry, as the surface root leaves it
// before any page is built (so the selection it syncs is there).

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"

#include <QString>

#include <memory>

class cStriplessBankSwitcher
{
public:
    explicit cStriplessBankSwitcher(const QString& storePath)
        : mStorage(std::make_unique<cNonVolatileStorageManager>(storePath, 0x10000, false, true))
    {
        const cBankSwitcherManager::sBankLayout banks[cBankSwitcherManager::cNumberOfBanks] = {
            {"Channel Left Bank Switcher", 0, 0},
            {"Channel Middle Bank Switcher", 0, 0},
            {"Channel Right Bank Switcher", 0, 0}};
        mManager =
            std::make_unique<cBankSwitcherManager>(nullptr, nullptr, nullptr, 0, banks, nullptr, nullptr, *mStorage);
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
    }

private:
    // The manager goes before its store.
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cBankSwitcherManager> mManager;
};
