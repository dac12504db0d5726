#pragma once

// The surface's ten screen-select keys and their LEDs on an offline board
// (key n at switch byte n, its LED at byte 20 + n) and the "Bank Switcher
// Manager" they tell, for tests of the touch screen's key manager.

#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

class cScreenSelectPanelFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        for (int key = 0; key < ScreenSelectKeysProtocol::cNumberOfKeys; ++key)
        {
            mKeys.push_back(std::make_unique<cSwitchDriver>(ScreenSelectKeysProtocol::cSwitchNames[key], &mBoard,
                                                            UBYTE(key), 1, UWORD(100 + key), 1, false, false, false,
                                                            0));
            mLEDs.push_back(
                std::make_unique<cSurfaceLEDDriver>(ScreenSelectKeysProtocol::cLEDNames[key], &mBoard, 20 + key, 1));
        }
        mBankSwitcher = std::make_unique<cProbeObject>(BankSwitcherManagerProtocol::cName,
                                                       BankSwitcherManagerProtocol::cNumberOfParameters);
        Pump();
        Tick(); // the keys' first tick only samples
    }
    // The key manager (or its window) goes first.
    void TearDownPanel()
    {
        Pump();
        mKeys.clear();
        mLEDs.clear();
        mBankSwitcher.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Delivers what the GUI thread and the pump pass each other until nothing is left.
    static void Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            QCoreApplication::processEvents();
            Pump();
        }
    }
    void SetKey(eTFTSwitchStates key, bool down)
    {
        mBoard.SetSwitchLevel(UBYTE(key), 1, down);
        Tick();
        Settle();
    }
    void Press(eTFTSwitchStates key)
    {
        SetKey(key, true);
        SetKey(key, false);
    }
    std::vector<int> LitLEDs() const
    {
        std::vector<int> lit;
        for (size_t led = 0; led < mLEDs.size(); ++led)
            if (mLEDs[led]->IsLit())
                lit.push_back(int(led));
        return lit;
    }

    cOfflineSwitchLEDBoard mBoard;
    std::vector<std::unique_ptr<cSwitchDriver>> mKeys;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mLEDs;
    std::unique_ptr<cProbeObject> mBankSwitcher;
};
