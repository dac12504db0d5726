#pragma once

// One option shared by every equaliser of a kind ("Input Type PEQ
// Attributes", "Mix Type PEQ Attributes"): whether their four bands may each
// sweep the full 20 Hz to 20 kHz range. The front ends of that kind follow it;
// it survives restarts in battery-backed storage and scenes store it.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "KVNet/Core/cNetObject.h"

class cNonVolatileStorageManager;

class cPEQAttributesNetObject : public cNetObject, public iAudioCorePart
{
public:
    static constexpr UWORD P_ALLOW_FULL_RANGE = PARAMETER_BASE + 0;
    static constexpr UWORD cNumberOfParameters = 1;
    static constexpr UWORD cFirstSentinel = 0xC011;
    static constexpr UWORD cSecondSentinel = 0xABBA;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 2;

    cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& storage, bool allowFullRange);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetAllowFullRange() const { return *mAllowFullRange != 0; }

private:
    void SetStatus(const cKVNetMessage& message);
    void SetAllowFullRange(bool allow);
    void InformFlag();

    bool mDefault;
    UWORD* mSentinel1 = nullptr;
    UBYTE* mAllowFullRange = nullptr;
    UWORD* mSentinel2 = nullptr;
};
