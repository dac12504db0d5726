#pragma once

// "Main PAFL Gains": the left and the right level at which each main bus
// feeds each PAFL bus while the mains are listened to, kept in battery-backed
// storage. The mix mixer links every parameter to its own and applies the
// levels; this object only stores, relays and recalls the gain words.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cNonVolatileStorageManager;

class cMainPAFLGains : public cNetObject, public iAudioCorePart
{
public:
    static constexpr int cNumberOfMains = MainPAFLGainsProtocol::cNumberOfMains;
    static constexpr int cNumberOfPAFLBuses = MainPAFLGainsProtocol::cNumberOfPAFLBuses;
    static constexpr int cGainsPerSide = cNumberOfMains * cNumberOfPAFLBuses;
    static constexpr int cNumberOfParameters = 2 * cGainsPerSide;
    // Main r on bus b is parameter r * 10 + b of its side.
    static constexpr UWORD cFirstLeftMethod = ParameterFamily::Base(MainPAFLGainsProtocol::eLeft);
    static constexpr UWORD cFirstRightMethod = ParameterFamily::Base(MainPAFLGainsProtocol::eRight);
    static constexpr UBYTE cStatusVersion = 1;
    // The version, then per bus and main the left and the right word.
    static constexpr int cStatusLength = 1 + 2 * cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 0xCBCB;
    static constexpr UWORD cSecondSentinel = 0xBEBE;

    explicit cMainPAFLGains(cNonVolatileStorageManager& storage);
    ~cMainPAFLGains() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // 0 (off) for a main or bus that does not exist.
    UWORD GetMainPAFLLeftGain(UBYTE main, UBYTE bus) const;
    UWORD GetMainPAFLRightGain(UBYTE main, UBYTE bus) const;
    // Store the word as it is; out-of-range numbers are traced and ignored.
    void SetMainPAFLLeftGain(UBYTE main, UBYTE bus, UWORD word);
    void SetMainPAFLRightGain(UBYTE main, UBYTE bus, UWORD word);

    // Sends the status record to the asker with method 2.
    void GetStatus(const cKVNetMessage& request);
    // Applies a whole status record and reports every word; false (after a
    // trace, nothing changed) for another version or a short record.
    bool SetStatus(const cKVNetMessage& message);
    // Every word to every subscriber, bus by bus, left before right.
    void InformObjectsOfNewSettings();

private:
    // One main bus in storage: its ten left words, then its ten right words.
    struct sMainBusGains
    {
        UWORD mLeft[cNumberOfPAFLBuses];
        UWORD mRight[cNumberOfPAFLBuses];
    };

    static bool IsGain(UBYTE main, UBYTE bus) { return main < cNumberOfMains && bus < cNumberOfPAFLBuses; }
    // The stored word of parameter 0..119.
    UWORD& ParameterWord(int parameter) const;
    void StoreFromMessage(const cKVNetMessage& message);

    UWORD* mFirstGuard = nullptr;
    sMainBusGains* mGains = nullptr;
    UWORD* mSecondGuard = nullptr;
};
