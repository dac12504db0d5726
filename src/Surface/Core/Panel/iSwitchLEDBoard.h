#pragma once

// What a panel key needs of the key/LED board: the level of one key in the
// board's switch image and one LED of its LED image. The board driver and the
// offline board implement it.

#include "KVNet/Core/KVTypes.h"

class iSwitchLEDBoard
{
public:
    // An LED byte of cNoLED marks a key without an LED.
    static constexpr UWORD cNoLED = 0xFFFF;

    virtual ~iSwitchLEDBoard() = default;

    // True while the key at switchByte/switchMask is held down.
    virtual bool GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const = 0;
    virtual void SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit) = 0;
};
