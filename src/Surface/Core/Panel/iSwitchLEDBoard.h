#pragma once

// What a panel key needs of the key/LED board: the level of one key in the
// board's switch image and one LED of its LED image. The board driver and the
// offline board implement it.

#include "KVNet/Core/KVTypes.h"

class cNetObject;

class iSwitchLEDBoard
{
public:
    // An LED byte of cNoLED marks a key without an LED.
    static constexpr UWORD cNoLED = 0xFFFF;

    virtual ~iSwitchLEDBoard() = default;

    // True while the key at switchByte/switchMask is held down.
    virtual bool GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const = 0;
    virtual void SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit) = 0;
    // Has watcher woken on every change of the key's level, for a key's
    // object that rests from ticks between changes; false for a board whose
    // keys change unseen, whose keys are then read on every tick.
    virtual bool WatchKey(UBYTE /*switchByte*/, UBYTE /*switchMask*/, cNetObject* /*watcher*/) { return false; }
    virtual void DropKeyWatch(cNetObject* /*watcher*/) {}
};
