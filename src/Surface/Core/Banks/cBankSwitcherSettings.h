#pragma once

// The battery-backed strip assignment of one fader bank: for every layer and
// strip the channel shown there (a strip configuration), and for every strip
// the layer it is frozen on. It fills a lost region with the bank's default
// assignment and reads and writes the assignment in the bank's message forms
// (all configurations, the visible ones, and the scene status), checking
// every length before anything is changed.
//
// Threads: message pump only (the bank's handlers).

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <functional>
#include <vector>

class cNonVolatileStorageManager;

enum eBank : int;

class cBankSwitcherSettings
{
public:
    static constexpr UWORD cStartSentinel = 0xC0ED;
    static constexpr UWORD cEndSentinel = 0xBABF;
    static constexpr UBYTE cNotFrozen = 255;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UBYTE cNumberOfInputs = 128;

    // One stored configuration: the type in 32 bits, the number, 3 bytes of padding.
    struct sStoredConfig
    {
        SLONG mType;
        UBYTE mNumber;
        UBYTE mPadding[3];
    };
    static_assert(sizeof(sStoredConfig) == 8, "a stored strip configuration is 8 bytes");

    enum eStatusResult
    {
        eStatusRefused,
        eStatusUnchanged,
        eStatusChanged,
    };

    // Takes the bank's four regions; a region found lost is cleared (nothing
    // frozen, every configuration none) and stays marked lost until
    // WriteDefaultsIfLost.
    cBankSwitcherSettings(cNonVolatileStorageManager& storage, eBank bank, UBYTE strips, UBYTE layers);

    // At the initial enquiry: a lost region gets the bank's default
    // assignment and its sentinels. pairsWithNext tells whether input n and
    // n + 1 form a stereo pair (the pair takes one strip). True when written.
    bool WriteDefaultsIfLost(const std::function<bool(UBYTE input)>& pairsWithNext);
    bool IsLost() const { return mLost; }

    UBYTE GetNumberOfStrips() const { return mStrips; }
    UBYTE GetNumberOfLayers() const { return mLayers; }
    // Configurations outside the bank read as none.
    sStripConfig Get(UBYTE layer, UBYTE strip) const;
    void Set(UBYTE layer, UBYTE strip, sStripConfig config);
    // All configurations in entry order (layer by layer).
    std::vector<sStripConfig> GetAll() const;

    UBYTE GetFrozenLayer(UBYTE strip) const;
    bool IsFrozen(UBYTE strip) const { return GetFrozenLayer(strip) != cNotFrozen; }
    void SetFrozenLayer(UBYTE strip, UBYTE layer);
    void UnfreezeAll();
    // The configuration a strip shows on a layer: its frozen layer's when frozen.
    sStripConfig GetShown(UBYTE layer, UBYTE strip) const;

    // L × S [type, number] pairs in entry order.
    std::vector<UBYTE> EncodeAll() const;
    // The same pairs as shown (frozen strips their frozen layer's), with
    // hidden configurations sent as [0, 0].
    std::vector<UBYTE> EncodeVisible(const std::function<bool(const sStripConfig&)>& hidden) const;
    // Takes L × S pairs; false (traced, nothing changed) for any other length.
    bool DecodeAll(const UBYTE* data, int length);

    // The scene status: version, strip count, L × S pairs.
    std::vector<UBYTE> EncodeStatus() const;
    // A status of c strips: each strip keeps its layer (l·c + s goes to
    // l·S + s; strips beyond c are cleared, beyond S dropped); a stored type
    // 9 is taken as 8. Refused (traced, nothing changed) for another version
    // or a length other than 2 + 2·L·c.
    eStatusResult ApplyStatus(const UBYTE* data, int length);

private:
    sStoredConfig& Entry(UBYTE layer, UBYTE strip) { return mConfigs[layer * mStrips + strip]; }
    const sStoredConfig& Entry(UBYTE layer, UBYTE strip) const { return mConfigs[layer * mStrips + strip]; }
    void WriteDefaults(const std::function<bool(UBYTE input)>& pairsWithNext);
    static sStoredConfig Stored(sStripConfig config);
    static sStripConfig FromStored(const sStoredConfig& stored);

    eBank mBank;
    UBYTE mStrips;
    UBYTE mLayers;
    UWORD* mStartSentinel;
    sStoredConfig* mConfigs;
    UBYTE* mFrozenLayers;
    UWORD* mEndSentinel;
    bool mLost = false;
};
