#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"

bool cOfflineSwitchLEDBoard::GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const
{
    return switchByte < cSwitchBytes && (mSwitches[switchByte] & switchMask) != 0;
}

void cOfflineSwitchLEDBoard::SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit)
{
    mLeds[{ledByte, ledMask}] = lit;
    ++mLedWrites;
}

void cOfflineSwitchLEDBoard::SetSwitchLevel(UBYTE switchByte, UBYTE switchMask, bool down)
{
    if (switchByte >= cSwitchBytes)
        return;
    if (down)
        mSwitches[switchByte] = UBYTE(mSwitches[switchByte] | switchMask);
    else
        mSwitches[switchByte] = UBYTE(mSwitches[switchByte] & ~switchMask);
}

bool cOfflineSwitchLEDBoard::IsLedLit(UWORD ledByte, UBYTE ledMask) const
{
    const auto found = mLeds.find({ledByte, ledMask});
    return found != mLeds.end() && found->second;
}
