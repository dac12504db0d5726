/*
 * Holds key levels in a byte image and LED states in a map, and tells the key watchers which bits
 * each level write changed, with no hardware behind any of it.
 */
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
    const UBYTE before = mSwitches[switchByte];
    if (down)
        mSwitches[switchByte] = UBYTE(before | switchMask);
    else
        mSwitches[switchByte] = UBYTE(before & ~switchMask);
    // The XOR leaves only the bits that changed: setting mask 0x05 over a byte of 0x01 reports
    // 0x04, and pressing a key that is already held reports 0.
    mKeyWatchers.KeyChanged(switchByte, UBYTE(before ^ mSwitches[switchByte]));
}

bool cOfflineSwitchLEDBoard::IsLedLit(UWORD ledByte, UBYTE ledMask) const
{
    const auto found = mLeds.find({ledByte, ledMask});
    return found != mLeds.end() && found->second;
}

bool cOfflineSwitchLEDBoard::WatchKey(UBYTE switchByte, UBYTE switchMask, cNetObject* watcher)
{
    mKeyWatchers.Watch(switchByte, switchMask, watcher);
    return true;
}

void cOfflineSwitchLEDBoard::DropKeyWatch(cNetObject* watcher)
{
    mKeyWatchers.Drop(watcher);
}
