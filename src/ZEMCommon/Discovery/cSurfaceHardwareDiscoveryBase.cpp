/*
 * Answers layout questions about a surface from one constant table with a row per model.
 * SetUnitType picks the row and copies its counts; the bank getters then read that row through
 * BankRow, while soft key and analogue input counts depend on the unit type itself. Bank switcher
 * names depend on the bank alone, so even a bank the model lacks has one.
 */
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include "KVNet/Core/cTrace.h"

namespace
{
using sSurfaceModelRow = cSurfaceHardwareDiscoveryBase::sModelRow;

constexpr UBYTE cSurfaceNoBank = cSurfaceHardwareDiscoveryBase::cBankAbsent;

// Strips are numbered from 0 across the surface.
// clang-format off
constexpr sSurfaceModelRow cSurfaceModels[] = {
    {eUnitTypeZEM120Surface, 2, 20, false, {{true, 0, 11, 12, 0}, {false, 0, 0, 0, cSurfaceNoBank}, {true, 12, 19, 8, 1}}},
    {eUnitTypeZEM168Surface, 3, 28, true, {{true, 0, 11, 12, 0}, {true, 12, 19, 8, 1}, {true, 20, 27, 8, 2}}},
    {eUnitTypeZEM216Surface, 3, 36, true, {{true, 0, 11, 12, 0}, {true, 12, 23, 12, 1}, {true, 24, 35, 12, 2}}},
    {eUnitTypeUlmixSurface, 1, 12, false, {{true, 0, 11, 12, 0}, {false, 0, 0, 0, cSurfaceNoBank}, {false, 0, 0, 0, cSurfaceNoBank}}},
    {eUnitTypeZandrelSurface, 2, 20, false, {{true, 0, 11, 12, 0}, {false, 0, 0, 0, cSurfaceNoBank}, {true, 12, 19, 8, 1}}},
    {eUnitTypeBrevixSurface, 2, 24, true, {{true, 0, 11, 12, 0}, {false, 0, 0, 0, cSurfaceNoBank}, {true, 12, 23, 12, 1}}},
};
// clang-format on

constexpr const char* cSurfaceBankSwitcherNames[] = {
    "Channel Left Bank Switcher",
    "Channel Middle Bank Switcher",
    "Channel Right Bank Switcher",
};

constexpr int cSurfaceSmallModelSoftKeys = 19;
constexpr int cSurfaceSoftKeys = 26;
constexpr int cSurfaceSmallModelAnalogueInputs = 6;
constexpr int cSurfaceAnalogueInputs = 8;
}

// Starts on the first row so that mModel is never null, even before SetUnitType; the bank list
// stays empty until then.
cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
    : mModel(&cSurfaceModels[0])
    , mNumberOfBanks(cSurfaceModels[0].mNumberOfBanks)
    , mTotalNumberOfStrips(cSurfaceModels[0].mTotalNumberOfStrips)
    , mSoftRotaries(false)
{
}

cSurfaceHardwareDiscoveryBase::~cSurfaceHardwareDiscoveryBase() = default;

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType type)
{
    // Stored even when no row matches: type 14 is then reported by GetUnitType while the strips
    // still come from the model held.
    mUnitType = type;
    for (const sSurfaceModelRow& row : cSurfaceModels)
    {
        if (row.mUnitType == type)
        {
            mModel = &row;
            mNumberOfBanks = row.mNumberOfBanks;
            mTotalNumberOfStrips = row.mTotalNumberOfStrips;
            mSoftRotaries = row.mSoftRotaries;
            break;
        }
    }
    // Only the first call fills the list, left to right. For the 120 model it becomes left and
    // right, as its middle bank is absent.
    if (!mBankList.empty())
        return;
    for (int bank = 0; bank < cNumberOfBankPositions; ++bank)
        if (mModel->mBanks[bank].mPresent)
            mBankList.push_back(static_cast<eBank>(bank));
}

// Null only for a value outside 0 to 2; an absent bank still yields its row, with zero strips. The
// row lies in the static table, so the pointer stays valid.
const cSurfaceHardwareDiscoveryBase::sBankRow* cSurfaceHardwareDiscoveryBase::BankRow(eBank bank) const
{
    if (bank < eBankLeft || bank > eBankRight)
    {
        KV_ERR("Unknown Bank %d", static_cast<int>(bank));
        return nullptr;
    }
    return &mModel->mBanks[bank];
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    const sBankRow* row = BankRow(bank);
    return row ? row->mNumberOfStrips : 0;
}

// 0 is also the answer for an absent or unknown bank, so only the strip count tells those from the
// left bank. On the 168 model the right bank gives 20 and, with 8 strips, ends at 27.
UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    const sBankRow* row = BankRow(bank);
    return row ? row->mFirstStrip : 0;
}

bool cSurfaceHardwareDiscoveryBase::IsKeltSurface() const
{
    return IsCompactSurfaceUnitType(mUnitType);
}

// Goes by unit type, not by size: type 13 has 24 strips yet gets 19 keys, and an unset type gets
// 26.
int cSurfaceHardwareDiscoveryBase::GetNumberOfSoftKeys() const
{
    return IsKeltSurface() ? cSurfaceSmallModelSoftKeys : cSurfaceSoftKeys;
}

int cSurfaceHardwareDiscoveryBase::GetNumberOfAnalogueInputs() const
{
    return IsKeltSurface() ? cSurfaceSmallModelAnalogueInputs : cSurfaceAnalogueInputs;
}

// Returns null without a trace, leaving the caller to report it.
const char* cSurfaceHardwareDiscoveryBase::LocalBankSwitcherName(eBank bank)
{
    if (bank < eBankLeft || bank > eBankRight)
        return nullptr;
    return cSurfaceBankSwitcherNames[bank];
}

const char* cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    const char* name = LocalBankSwitcherName(bank);
    if (!name)
    {
        KV_ERR("Unknown Bank %d", static_cast<int>(bank));
        return "";
    }
    return name;
}
