/*
 * Passes colours to one nibble of the board through Show, which tolerates a null board, and
 * remembers the last colour written so that enabling the LED again can restore it.
 */
#include "Surface/Core/Panel/cSurfaceRGBLEDDriver.h"

#include "Surface/Core/Panel/iPanelLEDBoard.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char* name, iPanelLEDBoard* board, UWORD ledByte, bool upperNibble)
    : cLEDBaseDriver(name)
    , mBoard(board)
    , mLedByte(ledByte)
    , mUpperNibble(upperNibble)
{
    Show(0);
}

cSurfaceRGBLEDDriver::~cSurfaceRGBLEDDriver() = default;

void cSurfaceRGBLEDDriver::Show(UBYTE colour)
{
    if (mBoard)
        mBoard->SetRGBLEDValue(mLedByte, mUpperNibble, static_cast<eRGBLEDColours>(colour));
}

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = colour;
    // While disabled only the stored colour changes.
    if (mEnabled)
        Show(mColour);
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    Show(mEnabled ? mColour : 0);
}
