#pragma once

// What a control surface model has: its banks of fader strips (left, middle,
// right), the strips of each bank, soft keys, soft rotaries and analogue
// inputs, and the names of its bank switcher objects. Set from the unit type,
// once per object.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Discovery/eUnitType.h"

#include <vector>

enum eBank : int
{
    eBankLeft = 0,
    eBankMiddle = 1,
    eBankRight = 2,
};

class cSurfaceHardwareDiscoveryBase
{
public:
    static constexpr int cNumberOfBankPositions = 3;
    static constexpr UBYTE cBankAbsent = 255;

    struct sBankRow
    {
        bool mPresent;
        UBYTE mFirstStrip;
        UBYTE mLastStrip;
        UBYTE mNumberOfStrips;
        // Position among the banks present, left to right; 255 when absent.
        UBYTE mPosition;
    };
    struct sModelRow
    {
        eUnitType mUnitType;
        UBYTE mNumberOfBanks;
        UBYTE mTotalNumberOfStrips;
        bool mSoftRotaries;
        sBankRow mBanks[cNumberOfBankPositions];
    };

    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase();
    cSurfaceHardwareDiscoveryBase(const cSurfaceHardwareDiscoveryBase&) = delete;
    cSurfaceHardwareDiscoveryBase& operator=(const cSurfaceHardwareDiscoveryBase&) = delete;

    // Types 8..13 select their model; any other type keeps the model held.
    void SetUnitType(eUnitType type);
    eUnitType GetUnitType() const { return mUnitType; }

    const std::vector<eBank>& GetBankList() const { return mBankList; }
    UBYTE GetNumberOfBanks() const { return mNumberOfBanks; }
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    // The first strip of the bank.
    UBYTE GetStripOffsetForBank(eBank bank) const;
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    bool HasSoftRotaries() const { return mSoftRotaries; }
    int GetNumberOfSoftKeys() const;
    int GetNumberOfAnalogueInputs() const;
    // The small surface models (types 11..13).
    bool IsKeltSurface() const;

    // "" (with an error trace) for a bank above 2.
    virtual const char* GetBankSwitcherName(eBank bank) const;

protected:
    // The bank switcher object names, without any host prefix.
    static const char* LocalBankSwitcherName(eBank bank);

private:
    const sBankRow* BankRow(eBank bank) const;

    eUnitType mUnitType = eUnitTypeNone;
    const sModelRow* mModel;
    UBYTE mNumberOfBanks;
    UBYTE mTotalNumberOfStrips;
    bool mSoftRotaries;
    std::vector<eBank> mBankList;
};
