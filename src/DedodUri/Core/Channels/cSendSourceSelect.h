#pragma once

// "Send Source Select, %s %02d %s": the point of the input channels at which
// the sends to one mix bus are taken, kept in battery-backed storage and
// handed to the input mixer through the driver. The selects of spare buses
// ("Unused") only store: their driver is never called.

#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"

class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

class cSendSourceSelect : public cPlainBlockObject
{
public:
    static constexpr UWORD P_TAP_POINT = PARAMETER_BASE + 0; // UBYTE eInputChannelSourcePoint
    static constexpr UWORD cNumberOfParameters = 1;
    static constexpr UWORD cFirstSentinel = 0xA125;
    static constexpr UWORD cSecondSentinel = 0x3210;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 2;
    static constexpr eInputChannelSourcePoint cDefaultTapPoint = eInputSourcePostDelay;

    cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver, cNonVolatileStorageManager& storage,
                      bool storeOnly);
    ~cSendSourceSelect() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // None of these informs.
    void SetSource(eInputChannelSourcePoint point);
    void LoadDefaults();
    // No longer safe, back to the default.
    void Reset();
    void InformObjectsOfNewSettings();

    SLONG GetTapPoint() const { return *mTapPoint; }
    bool IsStoreOnly() const { return mStoreOnly; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadSceneDefaults() override;

private:
    // Stores the tap point and hands it on (unless store-only).
    void Apply(SLONG point);

    cSendSourceSelectDriver* mDriver;
    bool mStoreOnly;
    UWORD* mSentinel1 = nullptr;
    SLONG* mTapPoint = nullptr;
    UWORD* mSentinel2 = nullptr;
};
