#pragma once

// The key/LED board of a surface without boards: tests and the offline
// surface set key levels in its switch image and read back the LEDs that the
// keys lit.

#include "Surface/Core/Panel/cKeyWatchers.h"
#include "Surface/Core/Panel/iSwitchLEDBoard.h"

#include <map>
#include <utility>

class cOfflineSwitchLEDBoard : public iSwitchLEDBoard
{
public:
    // Bytes of the board's switch image; keys beyond it never read as held.
    static constexpr int cSwitchBytes = 52;

    bool GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const override;
    void SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit) override;
    bool WatchKey(UBYTE switchByte, UBYTE switchMask, cNetObject* watcher) override;
    void DropKeyWatch(cNetObject* watcher) override;

    void SetSwitchLevel(UBYTE switchByte, UBYTE switchMask, bool down);
    // An LED never set reads as dark.
    bool IsLedLit(UWORD ledByte, UBYTE ledMask) const;
    int GetLedWrites() const { return mLedWrites; }

private:
    UBYTE mSwitches[cSwitchBytes] = {};
    std::map<std::pair<UWORD, UBYTE>, bool> mLeds;
    int mLedWrites = 0;
    cKeyWatchers mKeyWatchers;
};
