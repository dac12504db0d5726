#pragma once

// "Tarvex PSU Status": the power-good flags of the two supplies as the user
// interface shows them. Only messages change them; the driver reads the pins
// into flags of its own.

#include "KVNet/Core/cNetObject.h"

class cPSUStatusMonitor : public cNetObject
{
public:
    static constexpr UWORD cSupply1Method = 4096;
    static constexpr UWORD cSupply2Method = 4097;

    cPSUStatusMonitor();
    ~cPSUStatusMonitor() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    bool GetPowerGood(int supply) const { return mPowerGood[supply != 0]; }

private:
    bool mPowerGood[2] = {false, false};
};
