/*
 * Keeps the last written state apart from the enable flag, so a value written while the LED is
 * disabled reaches the board once SetEnabled redraws it.
 */
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"

#include "Surface/Core/Panel/iSwitchLEDBoard.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, iSwitchLEDBoard* board, UWORD ledByte, UBYTE ledMask)
    : cLEDBaseDriver(name)
    , mBoard(board)
    , mLedByte(ledByte)
    , mLedMask(ledMask)
{
    if (mBoard)
        mBoard->SetLedValue(mLedByte, mLedMask, false);
}

cSurfaceLEDDriver::~cSurfaceLEDDriver() = default;

void cSurfaceLEDDriver::WriteLed(UBYTE value)
{
    mLit = value != 0;
    if (mEnabled && mBoard)
        mBoard->SetLedValue(mLedByte, mLedMask, mLit);
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    // Disabling needs this explicit dark write, because WriteLed sends nothing from then on.
    if (mBoard)
        mBoard->SetLedValue(mLedByte, mLedMask, mLit && mEnabled);
}
