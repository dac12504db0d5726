#pragma once

// The surface-wide strip settings of "Bank Switcher Manager", kept in
// battery-backed storage: the PAFL links, the RTA peak band, the four custom
// rotary definitions, the encoder rotary function, the bank layer links, the
// LCD and send options, the PAFL bus, the last selected strip and the spill
// options. It fills a lost region with the defaults and reads and writes the
// scene status, whose length and values are checked before anything is
// applied.
//
// Threads: message pump only.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <vector>

class cNonVolatileStorageManager;
enum eSpillOrder : SLONG;
enum eSpillLayout : SLONG;

class cBankSwitcherManagerSettings
{
public:
    static constexpr UWORD cStartSentinel = 0xA21F;
    static constexpr UWORD cEndSentinel = 0xF8AD;
    static constexpr int cNumberOfBanks = 3;
    static constexpr UBYTE cStatusVersion1 = 1;
    static constexpr UBYTE cStatusVersion2 = 2;
    static constexpr int cStatusLength1 = 27;
    static constexpr int cStatusLength2 = 33;
    static constexpr int cNumberOfCustomRotaryModes = 6;
    static constexpr int cNumberOfRotaryColours = 8;
    static constexpr int cNumberOfSpillOrders = 2;
    static constexpr int cNumberOfSpillLayouts = 2;

    // A custom rotary definition as stored: 16 bytes.
    struct sCustomRotary
    {
        SLONG mMode;
        SLONG mKeyType;
        UBYTE mKeyNumber;
        UBYTE mPadding[3];
        SLONG mColour;
    };
    static_assert(sizeof(sCustomRotary) == 16, "a stored custom rotary definition is 16 bytes");

    // What a status changed, so that the manager informs and passes on.
    struct sStatusChanges
    {
        bool mPAFLLinks[3] = {};
        bool mShowPeakBand = false;
        bool mDisplayValues = false;
        bool mCustomRotaries[cNumberOfCustomRotaries] = {};
        bool mRotaryFunction = false;
        bool mNoSendsOnFaders = false;
        bool mSpillMode = false;
        bool mSpillOrder = false;
        bool mSpillLayout = false;
        bool mSpillBanks[cNumberOfBanks] = {};
    };

    explicit cBankSwitcherManagerSettings(cNonVolatileStorageManager& storage);

    // The PAFL links: 0 PAFL to select, 1 input PAFL to mix, 2 mix PAFL to mix.
    bool GetPAFLLink(int link) const { return link >= 0 && link < 3 && *mPAFLLinks[link]; }
    bool GetShowPeakBand() const { return *mShowPeakBand; }
    bool GetDisplayParameterValues() const { return *mDisplayValues; }
    const sCustomRotary& GetCustomRotary(eCustomRotaryId id) const;
    eChannelRotaryFunction GetRotaryFunction() const { return static_cast<eChannelRotaryFunction>(*mRotaryFunction); }
    bool GetLayerLink(int bank) const { return bank >= 0 && bank < cNumberOfBanks && mLayerLinks[bank]; }
    bool GetNoSendsOnFaders() const { return *mNoSendsOnFaders; }
    eSurfaceView GetSurfaceView() const { return static_cast<eSurfaceView>(*mSurfaceView); }
    UBYTE GetPAFLBus() const { return *mPAFLBus; }
    bool GetSpillMode() const { return *mSpillMode; }
    eSpillOrder GetSpillOrder() const { return *mSpillOrder; }
    eSpillLayout GetSpillLayout() const { return *mSpillLayout; }
    // The stored spill settings, which the spill manager reads and changes in place.
    bool* SpillModeField() { return mSpillMode; }
    eSpillOrder* SpillOrderField() { return mSpillOrder; }
    eSpillLayout* SpillLayoutField() { return mSpillLayout; }
    bool* SpillBanksField() { return mSpillBanks; }
    bool GetSpillBank(int bank) const { return bank >= 0 && bank < cNumberOfBanks && mSpillBanks[bank]; }

    // Single settings as the manager's parameters change them; each gives
    // whether the stored value changed.
    bool SetPAFLLink(int link, bool on) { return link >= 0 && link < 3 && Put(mPAFLLinks[link], UBYTE(on ? 1 : 0)); }
    bool SetShowPeakBand(bool on) { return Put(mShowPeakBand, UBYTE(on ? 1 : 0)); }
    bool SetDisplayParameterValues(bool on) { return Put(mDisplayValues, UBYTE(on ? 1 : 0)); }
    bool SetRotaryFunction(UBYTE function) { return Put(mRotaryFunction, SLONG(function)); }
    bool SetLayerLink(int bank, bool on)
    {
        return bank >= 0 && bank < cNumberOfBanks && Put(mLayerLinks + bank, UBYTE(on ? 1 : 0));
    }
    bool SetNoSendsOnFaders(bool on) { return Put(mNoSendsOnFaders, UBYTE(on ? 1 : 0)); }
    bool SetSurfaceView(UBYTE view) { return Put(mSurfaceView, SLONG(view)); }
    bool SetPAFLBus(UBYTE bus) { return Put(mPAFLBus, bus); }
    void SetLastSelectedStrip(UBYTE strip, int bank)
    {
        *mLastSelectedStrip = strip;
        *mLastSelectedBank = bank;
    }
    UBYTE GetLastSelectedStrip() const { return *mLastSelectedStrip; }
    int GetLastSelectedBank() const { return *mLastSelectedBank; }
    // Mode, key and colour, the key's padding unchanged; the caller checks
    // them (IsValidCustomRotary).
    void SetCustomRotary(eCustomRotaryId id, UBYTE mode, UBYTE keyType, UBYTE keyNumber, UBYTE colour)
    {
        if (id < 0 || id >= cNumberOfCustomRotaries)
            return;
        sCustomRotary& rotary = mCustomRotaries[id];
        rotary.mMode = mode;
        rotary.mKeyType = keyType;
        rotary.mKeyNumber = keyNumber;
        rotary.mColour = colour;
    }

    // Custom rotary definitions are checked: false (traced) for a mode above
    // 5 or a colour above 7.
    static bool IsValidCustomRotary(UBYTE mode, UBYTE colour);

    static eChannelRotaryFunction GetRotaryFunctionFromCustomID(int id);
    static eCustomRotaryId GetCustomIDFromRotaryFunction(int function);
    bool IsCustomRotarySelected(int id) const;

    // Version 2, 33 bytes.
    std::vector<UBYTE> EncodeStatus() const;
    // Versions 1 (27 bytes) and 2 (33 bytes). A status of another version or
    // length, or with a custom rotary out of range, is refused whole
    // (traced, nothing changed).
    bool ApplyStatus(const UBYTE* data, int length, sStatusChanges& changes);

private:
    template<class tValue>
    static bool Store(tValue* field, tValue value);
    template<class tValue>
    static bool Put(tValue* field, tValue value)
    {
        const bool changed = *field != value;
        *field = value;
        return changed;
    }
    void WriteDefaults();

    UWORD* mStart;
    // Three regions of one byte each.
    UBYTE* mPAFLLinks[3];
    UBYTE* mReserved;
    UBYTE* mShowPeakBand;
    sCustomRotary* mCustomRotaries;
    UBYTE* mDisplayValues;
    SLONG* mRotaryFunction;
    UBYTE* mLayerLinks;
    UBYTE* mNoSendsOnFaders;
    SLONG* mSurfaceView;
    UBYTE* mPAFLBus;
    UBYTE* mLastSelectedStrip;
    SLONG* mLastSelectedBank;
    bool* mSpillMode;
    eSpillOrder* mSpillOrder;
    eSpillLayout* mSpillLayout;
    bool* mSpillBanks;
    UWORD* mEnd;
};
