/*
 * Keeps the manager's settings directly in battery-backed storage: each field points into a region
 * taken by the constructor, so a write through it is already the saved value. A start and an end
 * sentinel frame the regions and decide whether the stored values are kept or replaced by
 * defaults. EncodeStatus and ApplyStatus turn part of the settings into scene status bytes and
 * back, so the two must agree on each byte's position. The surface view, the PAFL bus and the last
 * selected strip and bank stay out of the status.
 */
#include "Surface/Core/Banks/cBankSwitcherManagerSettings.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

#include <cstring>

namespace BankSwitcherManagerSettingsDetail
{
template<class tValue>
tValue* Allocate(cNonVolatileStorageManager& storage, int count = 1)
{
    return static_cast<tValue*>(storage.AllocateBBSRAM(sizeof(tValue) * count));
}

// Where custom rotary i starts in the status.
constexpr int CustomRotaryByte(int i)
{
    // Each rotary takes four bytes: mode, key type, key number, colour. Rotary 0 starts at byte 6
    // and rotary 3 at byte 18, so the last one ends at byte 21, just before the rotary function.
    return 6 + 4 * i;
}
constexpr int cRotaryFunctionByte = 22;
constexpr int cFirstLayerLinkByte = 23;
constexpr int cNoSendsByte = 26;
// Version 1 ends before this byte, at a length of 27; from here on the bytes exist in version 2
// alone.
constexpr int cSpillModeByte = 27;
constexpr int cSpillOrderByte = 28;
constexpr int cSpillLayoutByte = 29;
constexpr int cFirstSpillBankByte = 30;
} // namespace BankSwitcherManagerSettingsDetail

cBankSwitcherManagerSettings::cBankSwitcherManagerSettings(cNonVolatileStorageManager& storage)
{
    using namespace BankSwitcherManagerSettingsDetail;
    // The requests carry a size but no name, so their order and sizes are what tie a field to its
    // region. Moving, adding or resizing one can make later fields read other settings' old bytes.
    mStart = Allocate<UWORD>(storage);
    for (UBYTE*& link : mPAFLLinks)
        link = Allocate<UBYTE>(storage);
    mReserved = Allocate<UBYTE>(storage);
    mShowPeakBand = Allocate<UBYTE>(storage);
    mCustomRotaries = Allocate<sCustomRotary>(storage, cNumberOfCustomRotaries);
    mDisplayValues = Allocate<UBYTE>(storage);
    mRotaryFunction = Allocate<SLONG>(storage);
    mLayerLinks = Allocate<UBYTE>(storage, cNumberOfBanks);
    mNoSendsOnFaders = Allocate<UBYTE>(storage);
    mSurfaceView = Allocate<SLONG>(storage);
    mPAFLBus = Allocate<UBYTE>(storage);
    mLastSelectedStrip = Allocate<UBYTE>(storage);
    mLastSelectedBank = Allocate<SLONG>(storage);
    mSpillMode = Allocate<bool>(storage);
    mSpillOrder = Allocate<eSpillOrder>(storage);
    mSpillLayout = Allocate<eSpillLayout>(storage);
    mSpillBanks = Allocate<bool>(storage, cNumberOfBanks);
    mEnd = Allocate<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mStart, cStartSentinel, mEnd, cEndSentinel, BankSwitcherManagerProtocol::cName))
    {
        // The sentinels follow the defaults, so that they mark a region whose values have been
        // filled in.
        WriteDefaults();
        *mStart = cStartSentinel;
        *mEnd = cEndSentinel;
    }
}

void cBankSwitcherManagerSettings::WriteDefaults()
{
    for (UBYTE* link : mPAFLLinks)
        *link = 0;
    *mReserved = 0;
    *mShowPeakBand = 1;
    std::memset(mCustomRotaries, 0, sizeof(sCustomRotary) * cNumberOfCustomRotaries);
    *mDisplayValues = 1;
    *mRotaryFunction = 0;
    std::memset(mLayerLinks, 0, cNumberOfBanks);
    *mNoSendsOnFaders = 0;
    *mSurfaceView = 0;
    *mPAFLBus = 0;
    *mLastSelectedStrip = 0;
    *mLastSelectedBank = 0;
    *mSpillMode = false;
    *mSpillOrder = eSpillOrderNumerical;
    *mSpillLayout = eSpillLayoutAutomatic;
    // These flags choose the banks in the manual spill layout; the automatic layout does not read
    // them.
    mSpillBanks[0] = true;
    mSpillBanks[1] = true;
    mSpillBanks[2] = false;
}

const cBankSwitcherManagerSettings::sCustomRotary& cBankSwitcherManagerSettings::GetCustomRotary(
    eCustomRotaryId id) const
{
    // An id out of range gives definition 0, so the returned reference always points at a stored
    // entry.
    return mCustomRotaries[id >= 0 && id < cNumberOfCustomRotaries ? id : 0];
}

// Mode 5 with colour 7 is the highest pair accepted. Key type and key number are not looked at
// here.
bool cBankSwitcherManagerSettings::IsValidCustomRotary(UBYTE mode, UBYTE colour)
{
    if (mode < cNumberOfCustomRotaryModes && colour < cNumberOfRotaryColours)
        return true;
    KV_ERR("Custom rotary out of range: mode %d, colour %d", mode, colour);
    return false;
}

eChannelRotaryFunction cBankSwitcherManagerSettings::GetRotaryFunctionFromCustomID(int id)
{
    if (id < 0 || id >= cNumberOfCustomRotaries)
    {
        KV_ERR("Unknown Custom Rotary ID: %d", id);
        return eRotaryFunctionCustom0;
    }
    // Relies on the four custom functions having consecutive values in the order of the ids;
    // GetCustomIDFromRotaryFunction subtracts the same base to go back.
    return static_cast<eChannelRotaryFunction>(eRotaryFunctionCustom0 + id);
}

eCustomRotaryId cBankSwitcherManagerSettings::GetCustomIDFromRotaryFunction(int function)
{
    if (function < eRotaryFunctionCustom0 || function > eRotaryFunctionCustom3)
    {
        KV_ERR("Not a Custom Rotary Function: %d", function);
        return eCustomRotary0;
    }
    return static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
}

bool cBankSwitcherManagerSettings::IsCustomRotarySelected(int id) const
{
    // An id out of range is traced and then compared as custom rotary 0, because the conversion
    // falls back to that function.
    return *mRotaryFunction == GetRotaryFunctionFromCustomID(id);
}

// The order of the pushes is the format. Version, three links, peak band and display values fill
// bytes 0 to 5, the rotaries 6 to 21, the function 22, the layer links 23 to 25, the send option
// 26 and the spill settings 27 to 32, which makes 33 bytes.
std::vector<UBYTE> cBankSwitcherManagerSettings::EncodeStatus() const
{
    std::vector<UBYTE> bytes{cStatusVersion2};
    for (const UBYTE* link : mPAFLLinks)
        bytes.push_back(*link);
    bytes.push_back(*mShowPeakBand);
    bytes.push_back(*mDisplayValues);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const sCustomRotary& rotary = mCustomRotaries[i];
        // Four of the 16 stored bytes are sent: the 32-bit fields are narrowed to one byte each
        // and the padding is left out.
        bytes.insert(bytes.end(),
                     {UBYTE(rotary.mMode), UBYTE(rotary.mKeyType), rotary.mKeyNumber, UBYTE(rotary.mColour)});
    }
    bytes.push_back(UBYTE(*mRotaryFunction));
    bytes.insert(bytes.end(), mLayerLinks, mLayerLinks + cNumberOfBanks);
    bytes.push_back(*mNoSendsOnFaders);
    bytes.push_back(*mSpillMode ? 1 : 0);
    bytes.push_back(UBYTE(*mSpillOrder));
    bytes.push_back(UBYTE(*mSpillLayout));
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        bytes.push_back(mSpillBanks[bank] ? 1 : 0);
    if (int(bytes.size()) != cStatusLength2)
        KV_ERR("Length is wrong %d %d", cStatusLength2, int(bytes.size()));
    return bytes;
}

// Writes only a differing value and tells whether it did, which gives ApplyStatus its change
// flags.
template<class tValue>
bool cBankSwitcherManagerSettings::Store(tValue* field, tValue value)
{
    if (*field == value)
        return false;
    *field = value;
    return true;
}

bool cBankSwitcherManagerSettings::ApplyStatus(const UBYTE* data, int length, sStatusChanges& changes)
{
    using namespace BankSwitcherManagerSettingsDetail;
    // Cleared before the checks, so a refused status reports no changes from an earlier call.
    changes = sStatusChanges();
    // The length test must come first, since an empty status has no version byte to read.
    if (length < 1 || (data[0] != cStatusVersion1 && data[0] != cStatusVersion2))
    {
        KV_ERR("Bank Switcher Manager - Mismatch version numbers");
        return false;
    }
    const bool version2 = data[0] == cStatusVersion2;
    const int expected = version2 ? cStatusLength2 : cStatusLength1;
    if (length != expected)
    {
        KV_ERR("Length is wrong %d %d", expected, length);
        return false;
    }
    // All the rotaries are checked before the first store, so a bad fourth one cannot leave the
    // first three applied.
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        if (!IsValidCustomRotary(data[CustomRotaryByte(i)], data[CustomRotaryByte(i) + 3]))
            return false;

    for (int link = 0; link < 3; ++link)
        changes.mPAFLLinks[link] = Store(mPAFLLinks[link], UBYTE(data[1 + link] ? 1 : 0));
    // Flags are reduced to 0 or 1 before the comparison, so a sent 5 does not count as a change
    // from a stored 1.
    changes.mShowPeakBand = Store(mShowPeakBand, UBYTE(data[4] ? 1 : 0));
    changes.mDisplayValues = Store(mDisplayValues, UBYTE(data[5] ? 1 : 0));
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const UBYTE* bytes = data + CustomRotaryByte(i);
        sCustomRotary& rotary = mCustomRotaries[i];
        // With an equal mode, only the bytes that matter to that mode count: the colour for the
        // three modes below, the key for a send level, nothing for the others. A send level with
        // the same key but another colour is therefore unchanged, and its stored colour stays.
        bool changed = rotary.mMode != bytes[0];
        if (!changed && (rotary.mMode == eCustomRotaryModeDirectOut || rotary.mMode == eCustomRotaryModeHPFFrequency ||
                         rotary.mMode == eCustomRotaryModeCompressorThreshold))
            changed = rotary.mColour != bytes[3];
        else if (!changed && rotary.mMode == eCustomRotaryModeSendLevel)
            changed = rotary.mKeyType != bytes[1] || rotary.mKeyNumber != bytes[2];
        if (!changed)
            continue;
        rotary.mMode = bytes[0];
        rotary.mKeyType = bytes[1];
        rotary.mKeyNumber = bytes[2];
        rotary.mColour = bytes[3];
        changes.mCustomRotaries[i] = true;
    }
    changes.mRotaryFunction = Store(mRotaryFunction, SLONG(data[cRotaryFunctionByte]));
    // Layer links are stored without a report, as sStatusChanges has no flag for them.
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        mLayerLinks[bank] = data[cFirstLayerLinkByte + bank] ? 1 : 0;
    changes.mNoSendsOnFaders = Store(mNoSendsOnFaders, UBYTE(data[cNoSendsByte] ? 1 : 0));
    // A version 1 status leaves the stored spill settings as they are.
    if (!version2)
        return true;
    changes.mSpillMode = Store(mSpillMode, data[cSpillModeByte] != 0);
    // An unknown order or layout is traced and skipped on its own: the setting keeps its value,
    // the rest is still applied and the result is true.
    if (data[cSpillOrderByte] < cNumberOfSpillOrders)
        changes.mSpillOrder = Store(mSpillOrder, static_cast<eSpillOrder>(data[cSpillOrderByte]));
    else
        KV_ERR("Unknown spill order");
    if (data[cSpillLayoutByte] < cNumberOfSpillLayouts)
        changes.mSpillLayout = Store(mSpillLayout, static_cast<eSpillLayout>(data[cSpillLayoutByte]));
    else
        KV_ERR("Unknown spill layout");
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        changes.mSpillBanks[bank] = Store(mSpillBanks + bank, data[cFirstSpillBankByte + bank] != 0);
    return true;
}
